#pragma once
// CDialogTemplate: a dialog template (DLGTEMPLATE or DLGTEMPLATEEX with its
// items) copied into movable global memory, with the font read and
// replaced. Templates from outside are walked with bounds checks: a
// template that does not parse within its size is refused.

#include "classlib/CString.h"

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
