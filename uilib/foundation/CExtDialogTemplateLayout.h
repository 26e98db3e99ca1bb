#pragma once
// CExtDialogTemplateLayout: where the parts of a dialog template lie, found by
// a walk that never reads past the template's size. Templates that come from
// resources are untrusted: the resource dialogs check them with Parse before
// they give them to the system, and rebuild them with the font helpers below.
//
// Both platform forms are read: DLGTEMPLATE and the extended DLGTEMPLATEEX
// (word 0xFFFF at offset 2). Copies are GMEM_FIXED blocks, so the pointer is
// also the handle and GlobalFree releases them.

#include <windows.h>

#include <string>
#include <vector>

class CExtDialogTemplateLayout {
 public:
  struct Item {
    size_t nOffset;  // DWORD-aligned start of the item
    size_t nSize;    // bytes up to the end of its creation data
  };

// Operations
  // False for a template that is truncated, names more items than it holds,
  // or has an unterminated string; the layout is then empty.
  bool Parse(const void* pTemplate, size_t nSize);

  // Parse for a template of unknown size, trusting the caller that the memory
  // holds a whole template (templates the program built itself); false when
  // it is malformed within the first megabyte.
  bool ParseTrusted(const void* pTemplate) { return Parse(pTemplate, 0x100000); }

  // A new copy of the parsed template with its font set to the face and
  // point size (DS_SETFONT added); null when the allocation fails or the face
  // is empty. Weight, italic and character set of an extended template are
  // kept when it had a font.
  HGLOBAL CopyWithFont(const void* pTemplate, const wchar_t* pszFace, WORD nPointSize) const;
  // A plain copy of the parsed template.
  HGLOBAL Copy(const void* pTemplate) const;

// Attributes
  bool IsExtended() const { return m_bExtended; }
  bool HasFont() const { return m_bHasFont; }
  const std::wstring& GetFontFace() const { return m_strFace; }
  WORD GetFontPointSize() const { return m_nPointSize; }
  DWORD GetStyle() const { return m_dwStyle; }
  // Offset of the extended style: 8 in an extended template, 4 otherwise.
  size_t GetExStyleOffset() const { return m_bExtended ? 8 : 4; }
  size_t GetTotalSize() const { return m_nTotalSize; }
  const std::vector<Item>& GetItems() const { return m_items; }

 private:
  void Reset();

  bool m_bExtended = false;
  bool m_bHasFont = false;
  DWORD m_dwStyle = 0;
  std::wstring m_strFace;
  WORD m_nPointSize = 0;
  WORD m_nFontWeight = 0;
  BYTE m_nFontItalic = 0;
  BYTE m_nFontCharset = 0;
  size_t m_nFontOffset = 0;  // where the font block starts, or would start
  size_t m_nTotalSize = 0;
  std::vector<Item> m_items;
};
