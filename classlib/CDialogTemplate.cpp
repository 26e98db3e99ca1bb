// Dialog templates in memory: measuring, copying and changing the font.
#include "classlib/CDialogTemplate.h"

#include <cstring>

namespace {

// Sizes of the fixed parts of the two template forms.
constexpr size_t kHeaderSize = 18;    // DLGTEMPLATE
constexpr size_t kHeaderExSize = 26;  // DLGTEMPLATEEX
constexpr size_t kItemSize = 18;      // DLGITEMTEMPLATE
constexpr size_t kItemExSize = 24;    // DLGITEMTEMPLATEEX

size_t AlignDword(size_t n) { return (n + 3) & ~size_t(3); }

// Bounded little-endian reads over the template bytes.
class Reader {
 public:
  Reader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}

  bool Word(size_t at, WORD& out) const {
    if (at > m_n || m_n - at < 2) return false;
    std::memcpy(&out, m_p + at, 2);
    return true;
  }
  bool Dword(size_t at, DWORD& out) const {
    if (at > m_n || m_n - at < 4) return false;
    std::memcpy(&out, m_p + at, 4);
    return true;
  }
  // A zero-terminated UTF-16 string starting at `at`; `end` gets the offset
  // after the terminator.
  bool String(size_t at, size_t& end, std::wstring* pText = nullptr) const {
    for (size_t pos = at;; pos += 2) {
      WORD ch;
      if (!Word(pos, ch)) return false;
      if (ch == 0) {
        end = pos + 2;
        return true;
      }
      if (pText != nullptr) pText->push_back(static_cast<wchar_t>(ch));
    }
  }
  // A string-or-ordinal field: 0 (none), 0xFFFF plus an ordinal, or a string.
  bool StringOrOrdinal(size_t at, size_t& end, std::wstring* pText = nullptr,
                       WORD* pOrdinal = nullptr) const {
    WORD first;
    if (!Word(at, first)) return false;
    if (first == 0) {
      end = at + 2;
      return true;
    }
    if (first == 0xFFFF) {
      WORD ordinal;
      if (!Word(at + 2, ordinal)) return false;
      if (pOrdinal != nullptr) *pOrdinal = ordinal;
      end = at + 4;
      return true;
    }
    return String(at, end, pText);
  }

 private:
  const BYTE* m_p;
  size_t m_n;
};

}  // namespace

// CDialogTemplateLayout ----------------------------------------------------------------

void CDialogTemplateLayout::Reset() { *this = CDialogTemplateLayout(); }

bool CDialogTemplateLayout::WalkHeader(const void* pTemplate, size_t nSize) {
  Reset();
  if (pTemplate == nullptr) return false;
  const Reader r(static_cast<const BYTE*>(pTemplate), nSize);

  WORD version = 0, signature = 0;
  if (!r.Word(0, version) || !r.Word(2, signature)) return false;
  const bool bExtended = signature == 0xFFFF;
  if (bExtended && version != 1) return false;
  DWORD dwStyle = 0;
  WORD nItems = 0;
  size_t pos = 0;
  if (bExtended) {
    if (!r.Dword(12, dwStyle) || !r.Word(16, nItems)) return false;
    pos = kHeaderExSize;
  } else {
    if (!r.Dword(0, dwStyle) || !r.Word(8, nItems)) return false;
    pos = kHeaderSize;
  }
  if (pos > nSize) return false;
  // Menu, window class and title.
  if (!r.StringOrOrdinal(pos, pos) || !r.StringOrOrdinal(pos, pos) || !r.String(pos, pos))
    return false;

  // Font
  const size_t nFontOffset = pos;
  if (dwStyle & DS_SETFONT) {
    if (!r.Word(pos, m_nPointSize)) return false;
    pos += 2;
    if (bExtended) {
      WORD weight, italicAndCharset;
      if (!r.Word(pos, weight) || !r.Word(pos + 2, italicAndCharset)) return false;
      m_nFontWeight = weight;
      m_nFontItalic = LOBYTE(italicAndCharset);
      m_nFontCharset = HIBYTE(italicAndCharset);
      pos += 4;
    }
    if (!r.String(pos, pos, &m_strFace)) return false;
    m_bHasFont = true;
  }
  m_bExtended = bExtended;
  m_dwStyle = dwStyle;
  m_nItemCount = nItems;
  m_nFontOffset = nFontOffset;
  m_nHeaderSize = pos;
  m_nTotalSize = pos;
  return true;
}

bool CDialogTemplateLayout::ParseHeader(const void* pTemplate, size_t nSize) {
  if (WalkHeader(pTemplate, nSize)) return true;
  Reset();
  return false;
}

bool CDialogTemplateLayout::Parse(const void* pTemplate, size_t nSize) {
  if (!WalkHeader(pTemplate, nSize)) {
    Reset();
    return false;
  }
  const Reader r(static_cast<const BYTE*>(pTemplate), nSize);
  const size_t nFixed = m_bExtended ? kItemExSize : kItemSize;
  size_t pos = m_nHeaderSize;
  for (WORD i = 0; i < m_nItemCount; ++i) {
    ITEM item = {};
    item.nOffset = AlignDword(pos);
    if (item.nOffset > nSize || nSize - item.nOffset < nFixed) {
      Reset();
      return false;
    }
    // Fixed part: the two forms order their fields differently.
    size_t at = item.nOffset;
    WORD x = 0, y = 0, cx = 0, cy = 0, wID = 0;
    if (m_bExtended) {
      r.Dword(at, item.dwHelpID);
      r.Dword(at + 4, item.dwExStyle);
      r.Dword(at + 8, item.dwStyle);
      at += 12;
    } else {
      r.Dword(at, item.dwStyle);
      r.Dword(at + 4, item.dwExStyle);
      at += 8;
    }
    r.Word(at, x);
    r.Word(at + 2, y);
    r.Word(at + 4, cx);
    r.Word(at + 6, cy);
    if (m_bExtended) {
      r.Dword(at + 8, item.nID);
    } else {
      r.Word(at + 8, wID);
      item.nID = wID;
    }
    item.x = static_cast<short>(x);
    item.y = static_cast<short>(y);
    item.cx = static_cast<short>(cx);
    item.cy = static_cast<short>(cy);
    pos = item.nOffset + nFixed;
    // Class, title, creation data.
    if (!r.StringOrOrdinal(pos, pos, &item.strClass, &item.nClassOrdinal) ||
        !r.StringOrOrdinal(pos, pos, &item.strTitle, &item.nTitleOrdinal) ||
        !r.Word(pos, item.cbData)) {
      Reset();
      return false;
    }
    item.nDataOffset = pos;
    // The dialog manager steps over the data in whole words.
    pos += 2 + (item.cbData & ~1u);
    if (pos > nSize) {
      Reset();
      return false;
    }
    item.nSize = pos - item.nOffset;
    m_items.push_back(item);
  }
  m_nTotalSize = pos;
  return true;
}

HGLOBAL CDialogTemplateLayout::Copy(const void* pTemplate) const {
  if (pTemplate == nullptr || m_nTotalSize == 0) return NULL;
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, m_nTotalSize);
  if (hCopy != NULL) std::memcpy(hCopy, pTemplate, m_nTotalSize);
  return hCopy;
}

HGLOBAL CDialogTemplateLayout::CopyWithFont(const void* pTemplate, const wchar_t* pszFace,
                                            WORD nPointSize, size_t* pnSize) const {
  if (pTemplate == nullptr || m_nTotalSize == 0 || pszFace == nullptr || pszFace[0] == L'\0')
    return NULL;
  const BYTE* pSrc = static_cast<const BYTE*>(pTemplate);
  const size_t nFaceBytes = (std::wcslen(pszFace) + 1) * sizeof(WORD);
  const size_t nFontBytes = 2 + (m_bExtended ? 4 : 0) + nFaceBytes;

  // Header with the new font block, then every item at its aligned place.
  size_t nNewSize = m_nFontOffset + nFontBytes;
  for (const ITEM& item : m_items) nNewSize = AlignDword(nNewSize) + item.nSize;
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, nNewSize);
  if (hCopy == NULL) return NULL;
  BYTE* pDst = static_cast<BYTE*>(hCopy);
  if (pnSize != nullptr) *pnSize = nNewSize;

  std::memcpy(pDst, pSrc, m_nFontOffset);
  const DWORD dwStyle = m_dwStyle | DS_SETFONT;
  std::memcpy(pDst + GetStyleOffset(), &dwStyle, 4);
  size_t pos = m_nFontOffset;
  std::memcpy(pDst + pos, &nPointSize, 2);
  pos += 2;
  if (m_bExtended) {
    const WORD weight = m_bHasFont ? m_nFontWeight : WORD(FW_NORMAL);
    const BYTE italic = m_bHasFont ? m_nFontItalic : 0;
    const BYTE charset = m_bHasFont ? m_nFontCharset : BYTE(DEFAULT_CHARSET);
    std::memcpy(pDst + pos, &weight, 2);
    pDst[pos + 2] = italic;
    pDst[pos + 3] = charset;
    pos += 4;
  }
  for (const wchar_t* p = pszFace;; ++p) {
    const WORD ch = static_cast<WORD>(*p);
    std::memcpy(pDst + pos, &ch, 2);
    pos += 2;
    if (ch == 0) break;
  }
  for (const ITEM& item : m_items) {
    pos = AlignDword(pos);
    std::memcpy(pDst + pos, pSrc + item.nOffset, item.nSize);
    pos += item.nSize;
  }
  return hCopy;
}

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
  CDialogTemplateLayout layout;
  return layout.ParseHeader(pTemplate, cbMax) ? (UINT)layout.GetFontOffset() : 0;
}

BOOL CDialogTemplate::GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName,
                              WORD& nFontSize) {
  CDialogTemplateLayout layout;
  if (!layout.ParseHeader(pTemplate, 0x10000) || !layout.HasFont())
    return FALSE;
  nFontSize = layout.GetFontPointSize();
  strFaceName = layout.GetFontFace().c_str();
  return TRUE;
}

UINT CDialogTemplate::GetTemplateSize(const DLGTEMPLATE* pTemplate, UINT cbMax) {
  CDialogTemplateLayout layout;
  return layout.Parse(pTemplate, cbMax) ? (UINT)layout.GetTotalSize() : 0;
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
  CDialogTemplateLayout layout;
  if (!layout.Parse(m_hTemplate, m_dwTemplateSize))
    return FALSE;
  const int cchFace = ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, NULL, 0);
  if (cchFace <= 1)
    return FALSE;
  std::wstring strFace((size_t)cchFace, L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, lpFaceName, -1, &strFace[0], cchFace);
  size_t cbNew = 0;
  HGLOBAL hNew = layout.CopyWithFont(m_hTemplate, strFace.c_str(), nFontSize, &cbNew);
  if (hNew == NULL)
    return FALSE;
  ::GlobalFree(m_hTemplate);
  m_hTemplate = hNew;
  m_dwTemplateSize = (DWORD)cbNew;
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
