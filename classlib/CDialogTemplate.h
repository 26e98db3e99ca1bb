#pragma once
// Dialog templates in memory (DLGTEMPLATE or DLGTEMPLATEEX with their items):
//   CDialogTemplateLayout  the one walker every template reader uses: where
//                          the header, the font and each item lie, found
//                          without reading past the template's size
//   CDialogTemplate        a template copied into global memory, with the
//                          font read and replaced
//
// Templates from resources and from outside are untrusted: a template that
// does not parse within its size is refused, never read past its end.
//
// An item's creation data is a size word followed by that many bytes, in
// both forms: the size does not count its own word. The system's dialog
// manager reads classic templates this way too, whatever older descriptions
// of the classic form say.

#include "classlib/CString.h"

#include <string>
#include <vector>

class CDialogTemplateLayout {
 public:
  struct ITEM {
    size_t nOffset;    // DWORD-aligned start of the item
    size_t nSize;      // bytes up to the end of its creation data
    DWORD dwHelpID;    // extended form only, else 0
    DWORD dwStyle;
    DWORD dwExStyle;
    short x, y, cx, cy;
    DWORD nID;         // a WORD in the classic form
    std::wstring strClass;  // empty for an ordinal class
    WORD nClassOrdinal;     // 0 for a named class
    std::wstring strTitle;  // empty for an ordinal title
    WORD nTitleOrdinal;
    size_t nDataOffset;  // the creation data's size word
    WORD cbData;         // bytes of creation data after the size word
  };

// Operations
  // The whole template: false for a template that is truncated, names more
  // items than it holds, has an unterminated string or an extended header of
  // an unknown version; the layout is then empty.
  bool Parse(const void* pTemplate, size_t nSize);
  // The header up to the end of the font; the items are not walked.
  bool ParseHeader(const void* pTemplate, size_t nSize);
  // Parse for a template of unknown size that the program built itself:
  // the walk is bounded by the first megabyte.
  bool ParseTrusted(const void* pTemplate) { return Parse(pTemplate, 0x100000); }

  // New GMEM_FIXED copies of the parsed template (the pointer is the handle;
  // GlobalFree releases them); NULL when the allocation fails. CopyWithFont
  // sets the face and point size (DS_SETFONT added); an extended template
  // keeps its weight, italic and character set when it had a font. NULL also
  // for an empty face. pnSize gets the new template's size.
  HGLOBAL Copy(const void* pTemplate) const;
  HGLOBAL CopyWithFont(const void* pTemplate, const wchar_t* pszFace, WORD nPointSize,
                       size_t* pnSize = nullptr) const;

// Attributes
  bool IsExtended() const { return m_bExtended; }
  bool HasFont() const { return m_bHasFont; }
  const std::wstring& GetFontFace() const { return m_strFace; }
  WORD GetFontPointSize() const { return m_nPointSize; }
  DWORD GetStyle() const { return m_dwStyle; }
  size_t GetStyleOffset() const { return m_bExtended ? 12 : 0; }
  // Offset of the extended style: 8 in an extended template, 4 otherwise.
  size_t GetExStyleOffset() const { return m_bExtended ? 8 : 4; }
  size_t GetItemCountOffset() const { return m_bExtended ? 16 : 8; }
  // Where the font block starts (the point size), or would start.
  size_t GetFontOffset() const { return m_nFontOffset; }
  // Where the header ends, just past the font block (not aligned).
  size_t GetHeaderSize() const { return m_nHeaderSize; }
  // The whole template up to the end of the last item's creation data.
  size_t GetTotalSize() const { return m_nTotalSize; }
  const std::vector<ITEM>& GetItems() const { return m_items; }

 private:
  void Reset();
  bool WalkHeader(const void* pTemplate, size_t nSize);

  bool m_bExtended = false;
  bool m_bHasFont = false;
  DWORD m_dwStyle = 0;
  WORD m_nItemCount = 0;
  std::wstring m_strFace;
  WORD m_nPointSize = 0;
  WORD m_nFontWeight = 0;
  BYTE m_nFontItalic = 0;
  BYTE m_nFontCharset = 0;
  size_t m_nFontOffset = 0;
  size_t m_nHeaderSize = 0;
  size_t m_nTotalSize = 0;
  std::vector<ITEM> m_items;
};

class CDialogTemplate {
 public:
  explicit CDialogTemplate(const DLGTEMPLATE* pTemplate = NULL);
  explicit CDialogTemplate(HGLOBAL hGlobal);
  ~CDialogTemplate();
  CDialogTemplate(const CDialogTemplate&) = delete;
  CDialogTemplate& operator=(const CDialogTemplate&) = delete;

// Attributes
  HGLOBAL m_hTemplate;
  DWORD m_dwTemplateSize;
  BOOL m_bSystemFont;

  BOOL HasFont() const;
  BOOL GetFont(CString& strFaceName, WORD& nFontSize) const;
  void GetSizeInDialogUnits(SIZE* pSize) const;
  void GetSizeInPixels(SIZE* pSize) const;

// Operations
  // Copies a template; cb 0 measures it (the items included).
  BOOL SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb = 0);
  BOOL Load(LPCSTR lpDialogTemplateID);
  BOOL SetFont(LPCSTR lpFaceName, WORD nFontSize);
  // The system's dialog font; a size of 0 takes the font's own size.
  BOOL SetSystemFont(WORD nFontSize = 0);
  // The template memory, now the caller's (GlobalFree).
  HGLOBAL Detach();

// Static helpers
  static BOOL IsDialogEx(const DLGTEMPLATE* pTemplate) {
    return reinterpret_cast<const WORD*>(pTemplate)[1] == 0xFFFF;
  }
  static DWORD GetStyle(const DLGTEMPLATE* pTemplate);
  static DWORD GetExStyle(const DLGTEMPLATE* pTemplate);
  static BOOL HasFont(const DLGTEMPLATE* pTemplate);
  static BOOL GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName, WORD& nFontSize);
  // Size of the whole template, items included; 0 when it does not parse
  // within cbMax bytes.
  static UINT GetTemplateSize(const DLGTEMPLATE* pTemplate, UINT cbMax = 0x10000);
  // Offset of the font size field (just past the title).
  static UINT GetFontSizeFieldOffset(const DLGTEMPLATE* pTemplate, UINT cbMax = 0x10000);
};
