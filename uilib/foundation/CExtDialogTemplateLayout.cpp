#include "uilib/foundation/CExtDialogTemplateLayout.h"

#include <cstring>

namespace {

// Sizes of the fixed parts of the two template forms.
constexpr size_t kHeaderSize = 18;      // DLGTEMPLATE
constexpr size_t kHeaderExSize = 26;    // DLGTEMPLATEEX
constexpr size_t kItemSize = 18;        // DLGITEMTEMPLATE
constexpr size_t kItemExSize = 24;      // DLGITEMTEMPLATEEX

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
  bool StringOrOrdinal(size_t at, size_t& end) const {
    WORD first;
    if (!Word(at, first)) return false;
    if (first == 0) {
      end = at + 2;
      return true;
    }
    if (first == 0xFFFF) {
      WORD ordinal;
      if (!Word(at + 2, ordinal)) return false;
      end = at + 4;
      return true;
    }
    return String(at, end);
  }

 private:
  const BYTE* m_p;
  size_t m_n;
};

}  // namespace

void CExtDialogTemplateLayout::Reset() { *this = CExtDialogTemplateLayout(); }

bool CExtDialogTemplateLayout::Parse(const void* pTemplate, size_t nSize) {
  Reset();
  if (pTemplate == nullptr) return false;
  const Reader r(static_cast<const BYTE*>(pTemplate), nSize);

  // Header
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
  m_nFontOffset = pos;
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

  // Items
  const size_t nFixed = bExtended ? kItemExSize : kItemSize;
  for (WORD i = 0; i < nItems; ++i) {
    const size_t start = AlignDword(pos);
    if (start > nSize || nSize - start < nFixed) return false;
    pos = start + nFixed;
    if (!r.StringOrOrdinal(pos, pos) || !r.StringOrOrdinal(pos, pos)) return false;
    WORD nExtra = 0;
    if (!r.Word(pos, nExtra)) return false;
    pos += 2 + (nExtra & ~1u);
    if (pos > nSize) return false;
    m_items.push_back({start, pos - start});
  }
  m_bExtended = bExtended;
  m_dwStyle = dwStyle;
  m_nTotalSize = pos;
  return true;
}

HGLOBAL CExtDialogTemplateLayout::Copy(const void* pTemplate) const {
  if (pTemplate == nullptr || m_nTotalSize == 0) return NULL;
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, m_nTotalSize);
  if (hCopy != NULL) std::memcpy(hCopy, pTemplate, m_nTotalSize);
  return hCopy;
}

HGLOBAL CExtDialogTemplateLayout::CopyWithFont(const void* pTemplate, const wchar_t* pszFace,
                                               WORD nPointSize) const {
  if (pTemplate == nullptr || m_nTotalSize == 0 || pszFace == nullptr || pszFace[0] == L'\0')
    return NULL;
  const BYTE* pSrc = static_cast<const BYTE*>(pTemplate);
  const size_t nFaceBytes = (std::wcslen(pszFace) + 1) * sizeof(WORD);
  const size_t nFontBytes = 2 + (m_bExtended ? 4 : 0) + nFaceBytes;

  // Header with the new font block, then every item at its aligned place.
  size_t nNewSize = AlignDword(m_nFontOffset + nFontBytes);
  for (const Item& item : m_items) nNewSize = AlignDword(nNewSize) + item.nSize;
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, nNewSize);
  if (hCopy == NULL) return NULL;
  BYTE* pDst = static_cast<BYTE*>(hCopy);

  std::memcpy(pDst, pSrc, m_nFontOffset);
  const DWORD dwStyle = m_dwStyle | DS_SETFONT;
  std::memcpy(pDst + (m_bExtended ? 12 : 0), &dwStyle, 4);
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
  for (const Item& item : m_items) {
    pos = AlignDword(pos);
    std::memcpy(pDst + pos, pSrc + item.nOffset, item.nSize);
    pos += item.nSize;
  }
  return hCopy;
}
