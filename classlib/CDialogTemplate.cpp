// Dialog templates in memory: measuring, copying and changing the font.
#include "classlib/CDialogTemplate.h"

#include <cstring>

namespace {

// Fixed headers of the two template formats and their items.
const UINT kHeaderSize = 18;        // DLGTEMPLATE
const UINT kHeaderSizeEx = 26;      // DLGTEMPLATEEX
const UINT kItemSize = 18;          // DLGITEMTEMPLATE
const UINT kItemSizeEx = 24;        // DLGITEMTEMPLATEEX

UINT AlignDword(UINT n) { return (n + 3) & ~3u; }

// Reads words with bounds: every step checks it stays inside cbMax.
class Reader {
 public:
  Reader(const BYTE* p, UINT cbMax) : m_p(p), m_cbMax(cbMax) {}
  bool Ok() const { return m_bOk; }
  UINT Pos() const { return m_nPos; }
  void Seek(UINT n) {
    if (n > m_cbMax)
      m_bOk = false;
    else
      m_nPos = n;
  }
  WORD Word() {
    if (m_nPos + 2 > m_cbMax) {
      m_bOk = false;
      return 0;
    }
    WORD w;
    std::memcpy(&w, m_p + m_nPos, 2);
    m_nPos += 2;
    return w;
  }
  // A name or ordinal: 0, 0xFFFF + ordinal, or a NUL-terminated wide string.
  void SkipSzOrOrd() {
    WORD w = Word();
    if (w == 0xFFFF)
      Word();
    else if (w != 0)
      SkipWideStringRest();
  }
  void SkipWideString() {
    if (Word() != 0)
      SkipWideStringRest();
  }
  void SkipWideStringRest() {
    while (m_bOk && Word() != 0) {
    }
  }

 private:
  const BYTE* m_p;
  UINT m_cbMax;
  UINT m_nPos = 0;
  bool m_bOk = true;
};

// Walks the header up to the font field; returns the reader there.
Reader ReadHeader(const DLGTEMPLATE* pTemplate, UINT cbMax) {
  const BYTE* p = reinterpret_cast<const BYTE*>(pTemplate);
  Reader r(p, cbMax);
  r.Seek(CDialogTemplate::IsDialogEx(pTemplate) ? kHeaderSizeEx : kHeaderSize);
  r.SkipSzOrOrd();   // menu
  r.SkipSzOrOrd();   // class
  r.SkipWideString();  // title
  return r;
}

WORD ItemCount(const DLGTEMPLATE* pTemplate) {
  const BYTE* p = reinterpret_cast<const BYTE*>(pTemplate);
  WORD w;
  std::memcpy(&w, p + (CDialogTemplate::IsDialogEx(pTemplate) ? 16 : 8), 2);
  return w;
}

}  // namespace

// Static helpers ------------------------------------------------------------------

DWORD CDialogTemplate::GetStyle(const DLGTEMPLATE* pTemplate) {
  DWORD dw;
  std::memcpy(&dw, reinterpret_cast<const BYTE*>(pTemplate) + (IsDialogEx(pTemplate) ? 12 : 0), 4);
  return dw;
}

DWORD CDialogTemplate::GetExStyle(const DLGTEMPLATE* pTemplate) {
  DWORD dw;
  std::memcpy(&dw, reinterpret_cast<const BYTE*>(pTemplate) + (IsDialogEx(pTemplate) ? 8 : 4), 4);
  return dw;
}

BOOL CDialogTemplate::HasFont(const DLGTEMPLATE* pTemplate) {
  return (GetStyle(pTemplate) & DS_SETFONT) != 0;
}

UINT CDialogTemplate::GetFontSizeFieldOffset(const DLGTEMPLATE* pTemplate, UINT cbMax) {
  Reader r = ReadHeader(pTemplate, cbMax);
  return r.Ok() ? r.Pos() : 0;
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName,
                              WORD& nFontSize) {
  if (!HasFont(pTemplate))
    return FALSE;
  Reader r = ReadHeader(pTemplate, 0x10000);
  nFontSize = r.Word();
  if (IsDialogEx(pTemplate)) {
    r.Word();  // weight
    r.Word();  // italic, character set
  }
  UINT nFace = r.Pos();
  r.SkipWideString();
  if (!r.Ok())
    return FALSE;
  const BYTE* p = reinterpret_cast<const BYTE*>(pTemplate) + nFace;
  strFaceName = reinterpret_cast<LPCWSTR>(p);
  return TRUE;
}

UINT CDialogTemplate::GetTemplateSize(const DLGTEMPLATE* pTemplate, UINT cbMax) {
  BOOL bEx = IsDialogEx(pTemplate);
  Reader r = ReadHeader(pTemplate, cbMax);
  if (HasFont(pTemplate)) {
    r.Word();
    if (bEx) {
      r.Word();
      r.Word();
    }
    r.SkipWideString();
  }
  WORD nItems = ItemCount(pTemplate);
  for (WORD i = 0; i < nItems && r.Ok(); i++) {
    r.Seek(AlignDword(r.Pos()));
    r.Seek(r.Pos() + (bEx ? kItemSizeEx : kItemSize));
    r.SkipSzOrOrd();  // class
    r.SkipSzOrOrd();  // title
    WORD cbExtra = r.Word();
    // The extended format counts the creation data's size word itself not;
    // the classic one counts it.
    if (bEx)
      r.Seek(r.Pos() + cbExtra);
    else if (cbExtra >= 2)
      r.Seek(r.Pos() + cbExtra - 2);
  }
  return r.Ok() ? r.Pos() : 0;
}

// CDialogTemplate -------------------------------------------------------------------

CDialogTemplate::CDialogTemplate(const DLGTEMPLATE* pTemplate)
    : m_hTemplate(NULL), m_dwTemplateSize(0), m_bSystemFont(FALSE) {
  if (pTemplate != NULL)
    SetTemplate(pTemplate);
}

CDialogTemplate::CDialogTemplate(HGLOBAL hGlobal)
    : m_hTemplate(NULL), m_dwTemplateSize(0), m_bSystemFont(FALSE) {
  if (hGlobal == NULL)
    return;
  const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(::GlobalLock(hGlobal));
  if (pTemplate != NULL) {
    SetTemplate(pTemplate, GetTemplateSize(pTemplate, (UINT)::GlobalSize(hGlobal)));
    ::GlobalUnlock(hGlobal);
  }
}

CDialogTemplate::~CDialogTemplate() {
  if (m_hTemplate != NULL)
    ::GlobalFree(m_hTemplate);
}

BOOL CDialogTemplate::SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb) {
  if (cb == 0)
    cb = GetTemplateSize(pTemplate);
  if (cb == 0)
    return FALSE;
  HGLOBAL hNew = ::GlobalAlloc(GPTR, cb);
  if (hNew == NULL)
    return FALSE;
  std::memcpy(hNew, pTemplate, cb);
  if (m_hTemplate != NULL)
    ::GlobalFree(m_hTemplate);
  m_hTemplate = hNew;
  m_dwTemplateSize = cb;
  return TRUE;
}

BOOL CDialogTemplate::Load(LPCSTR lpDialogTemplateID) {
  HINSTANCE hInst = ::GetModuleHandleA(NULL);
  HRSRC hRsrc = ::FindResourceA(hInst, lpDialogTemplateID, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  if (hRsrc == NULL)
    return FALSE;
  HGLOBAL hRes = ::LoadResource(hInst, hRsrc);
  const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(::LockResource(hRes));
  if (pTemplate == NULL)
    return FALSE;
  UINT cbRes = (UINT)::SizeofResource(hInst, hRsrc);
  UINT cb = GetTemplateSize(pTemplate, cbRes);
  return cb != 0 && SetTemplate(pTemplate, cb);
}

HGLOBAL CDialogTemplate::Detach() {
  HGLOBAL h = m_hTemplate;
  m_hTemplate = NULL;
  m_dwTemplateSize = 0;
  return h;
}

BOOL CDialogTemplate::HasFont() const {
  return m_hTemplate != NULL && HasFont(static_cast<const DLGTEMPLATE*>(m_hTemplate));
}

BOOL CDialogTemplate::GetFont(CString& strFaceName, WORD& nFontSize) const {
  return m_hTemplate != NULL &&
         GetFont(static_cast<const DLGTEMPLATE*>(m_hTemplate), strFaceName, nFontSize);
}

BOOL CDialogTemplate::SetFont(LPCSTR lpFaceName, WORD nFontSize) {
  if (m_hTemplate == NULL || lpFaceName == NULL)
    return FALSE;
  const DLGTEMPLATE* pOld = static_cast<const DLGTEMPLATE*>(m_hTemplate);
  BOOL bEx = IsDialogEx(pOld);
  UINT nFontOffset = GetFontSizeFieldOffset(pOld, m_dwTemplateSize);
  if (nFontOffset == 0)
    return FALSE;
  // Where the old font attributes end and the first item starts.
  Reader r(reinterpret_cast<const BYTE*>(pOld), m_dwTemplateSize);
  r.Seek(nFontOffset);
  if (HasFont(pOld)) {
    r.Word();
    if (bEx) {
      r.Word();
      r.Word();
    }
    r.SkipWideString();
  }
  if (!r.Ok())
    return FALSE;
  UINT nItemsOld = AlignDword(r.Pos());
  if (nItemsOld > m_dwTemplateSize)
    nItemsOld = m_dwTemplateSize;
  UINT cbItems = m_dwTemplateSize - nItemsOld;

  int cchFace = ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, NULL, 0);
  if (cchFace <= 0)
    return FALSE;
  UINT cbFont = 2 + (bEx ? 4 : 0) + (UINT)cchFace * 2;
  UINT nItemsNew = AlignDword(nFontOffset + cbFont);
  UINT cbNew = nItemsNew + cbItems;
  HGLOBAL hNew = ::GlobalAlloc(GPTR, cbNew);
  if (hNew == NULL)
    return FALSE;
  BYTE* pNew = static_cast<BYTE*>(hNew);
  std::memcpy(pNew, pOld, nFontOffset);
  BYTE* pFont = pNew + nFontOffset;
  std::memcpy(pFont, &nFontSize, 2);
  pFont += 2;
  if (bEx) {
    // Keep the old weight, italic and character set when there were some.
    WORD wWeight = FW_NORMAL;
    WORD wItalicCharset = MAKEWORD(0, DEFAULT_CHARSET);
    if (HasFont(pOld)) {
      std::memcpy(&wWeight, reinterpret_cast<const BYTE*>(pOld) + nFontOffset + 2, 2);
      std::memcpy(&wItalicCharset, reinterpret_cast<const BYTE*>(pOld) + nFontOffset + 4, 2);
    }
    std::memcpy(pFont, &wWeight, 2);
    std::memcpy(pFont + 2, &wItalicCharset, 2);
    pFont += 4;
  }
  ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, reinterpret_cast<LPWSTR>(pFont), cchFace);
  std::memcpy(pNew + nItemsNew, reinterpret_cast<const BYTE*>(pOld) + nItemsOld, cbItems);
  // The template now has a font.
  DWORD dwStyle = GetStyle(reinterpret_cast<const DLGTEMPLATE*>(pNew)) | DS_SETFONT;
  std::memcpy(pNew + (bEx ? 12 : 0), &dwStyle, 4);

  ::GlobalFree(m_hTemplate);
  m_hTemplate = hNew;
  m_dwTemplateSize = cbNew;
  return TRUE;
}

BOOL CDialogTemplate::SetSystemFont(WORD nFontSize) {
  char szFace[LF_FACESIZE] = "System";
  WORD nDefSize = 10;
  HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  if (hFont == NULL)
    hFont = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
  LOGFONTA lf;
  if (hFont != NULL && ::GetObjectA(hFont, sizeof(lf), &lf) != 0) {
    lstrcpynA(szFace, lf.lfFaceName, LF_FACESIZE);
    HDC hDC = ::GetDC(NULL);
    int nHeight = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    nDefSize = (WORD)::MulDiv(nHeight, 72, ::GetDeviceCaps(hDC, LOGPIXELSY));
    ::ReleaseDC(NULL, hDC);
  }
  if (nFontSize == 0)
    nFontSize = nDefSize;
  m_bSystemFont = TRUE;
  return SetFont(szFace, nFontSize);
}

void CDialogTemplate::GetSizeInDialogUnits(SIZE* pSize) const {
  pSize->cx = pSize->cy = 0;
  if (m_hTemplate == NULL)
    return;
  const BYTE* p = static_cast<const BYTE*>(m_hTemplate);
  BOOL bEx = IsDialogEx(reinterpret_cast<const DLGTEMPLATE*>(p));
  short cx, cy;
  std::memcpy(&cx, p + (bEx ? 22 : 14), 2);
  std::memcpy(&cy, p + (bEx ? 24 : 16), 2);
  pSize->cx = cx;
  pSize->cy = cy;
}

void CDialogTemplate::GetSizeInPixels(SIZE* pSize) const {
  GetSizeInDialogUnits(pSize);
  // Dialog units of the template's font.
  CString strFace;
  WORD nSize = 0;
  int cxChar = LOWORD(::GetDialogBaseUnits());
  int cyChar = HIWORD(::GetDialogBaseUnits());
  if (GetFont(strFace, nSize)) {
    HDC hDC = ::GetDC(NULL);
    HFONT hFont = ::CreateFontA(-::MulDiv(nSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 72), 0, 0, 0,
                                FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, strFace);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    TEXTMETRICA tm;
    ::GetTextMetricsA(hDC, &tm);
    SIZE size;
    ::GetTextExtentPoint32A(hDC, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &size);
    cxChar = (size.cx / 26 + 1) / 2;
    cyChar = tm.tmHeight;
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(NULL, hDC);
  }
  pSize->cx = ::MulDiv(pSize->cx, cxChar, 4);
  pSize->cy = ::MulDiv(pSize->cy, cyChar, 8);
}
