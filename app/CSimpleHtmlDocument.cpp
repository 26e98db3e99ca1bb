#include "app/CSimpleHtmlDocument.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Words measured once per font are remembered up to this many.
const size_t kMaxCachedWidths = 1 << 16;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The character of an entity ("amp", "#65", "#x41"); 0 when unknown or not
// one byte of the system code page.
char DecodeEntity(const std::string& strName) {
  static const struct {
    const char* name;
    char c;
  } kNamed[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
                {"nbsp", ' '}};
  for (const auto& e : kNamed)
    if (strName == e.name) return e.c;
  if (strName.size() >= 2 && strName[0] == '#') {
    const bool bHex = strName[1] == 'x' || strName[1] == 'X';
    const char* pszDigits = strName.c_str() + (bHex ? 2 : 1);
    if (*pszDigits == '\0') return 0;
    char* pEnd = NULL;
    const unsigned long n = std::strtoul(pszDigits, &pEnd, bHex ? 16 : 10);
    if (*pEnd != '\0' || n == 0 || n > 0xFF) return 0;
    return char(n);
  }
  return 0;
}

// The value of one attribute of a tag's text (pszName in lower case), or
// empty. Read in place: a page may hold a body tag per repeated page.
std::string_view AttributeOf(const char* pszTag, size_t nLength, const char* pszName) {
  const size_t nNameLength = std::strlen(pszName);
  for (size_t nAt = 1; nAt + nNameLength <= nLength; ++nAt) {
    if (!IsSpace(pszTag[nAt - 1])) continue;
    size_t k = 0;
    while (k < nNameLength &&
           std::tolower(static_cast<unsigned char>(pszTag[nAt + k])) == pszName[k])
      ++k;
    if (k < nNameLength) continue;
    size_t i = nAt + nNameLength;
    while (i < nLength && IsSpace(pszTag[i])) ++i;
    if (i >= nLength || pszTag[i] != '=') continue;
    ++i;
    while (i < nLength && IsSpace(pszTag[i])) ++i;
    if (i >= nLength) return std::string_view();
    const char cQuote = pszTag[i];
    if (cQuote == '"' || cQuote == '\'') {
      size_t nEnd = i + 1;
      while (nEnd < nLength && pszTag[nEnd] != cQuote) ++nEnd;
      return std::string_view(pszTag + i + 1, nEnd - i - 1);
    }
    size_t nEnd = i;
    while (nEnd < nLength && !IsSpace(pszTag[nEnd])) ++nEnd;
    return std::string_view(pszTag + i, nEnd - i);
  }
  return std::string_view();
}

}  // namespace

// Parsing -------------------------------------------------------------------------------

CSimpleHtmlDocument::Block& CSimpleHtmlDocument::CurrentBlock(e_BlockKind eKind) {
  if (!m_bOpenBlock || m_blocks.empty()) {
    m_blocks.push_back(Block{eKind, UINT(m_items.size()), 0});
    m_bOpenBlock = true;
    m_bPendingSpace = false;
  }
  return m_blocks.back();
}

void CSimpleHtmlDocument::AddText(const char* pszText, size_t nLength) {
  size_t i = 0;
  while (i < nLength) {
    if (IsSpace(pszText[i])) {
      m_bPendingSpace = true;
      ++i;
      continue;
    }
    size_t nEnd = i;
    while (nEnd < nLength && !IsSpace(pszText[nEnd])) ++nEnd;
    // Leading white space of a block shows nothing.
    const bool bOpen = m_bOpenBlock && !m_blocks.empty();
    const bool bSpace = bOpen && m_bPendingSpace;
    Block& block = CurrentBlock(BLOCK_TEXT);
    // A word split by a tag without white space continues the word, whose
    // characters end the text.
    const UINT nWord = UINT(nEnd - i);
    if (!bSpace && block.nItems > 0 && !m_items.back().bBreak) {
      m_items.back().nLength += nWord;
    } else {
      m_items.push_back(Item{UINT(m_strText.size()), nWord, false, bSpace});
      ++block.nItems;
    }
    m_strText.append(pszText + i, nWord);
    m_bPendingSpace = false;
    i = nEnd;
  }
}

void CSimpleHtmlDocument::HandleTag(const char* pszTag, size_t nLength) {
  size_t nNameEnd = 0;
  while (nNameEnd < nLength && !IsSpace(pszTag[nNameEnd]) && pszTag[nNameEnd] != '/') ++nNameEnd;
  if (nNameEnd == 0 && nLength > 0 && pszTag[0] == '/') {
    nNameEnd = 1;
    while (nNameEnd < nLength && !IsSpace(pszTag[nNameEnd])) ++nNameEnd;
  }
  // The tags acted on have short names; a longer one is skipped unread.
  if (nNameEnd > 5) return;
  const std::string strName = Lower(std::string(pszTag, nNameEnd));
  const bool bHeading = strName.size() == 2 && strName[0] == 'h' && strName[1] >= '1' &&
                        strName[1] <= '6';
  const bool bEndHeading = strName.size() == 3 && strName[0] == '/' && strName[1] == 'h' &&
                           strName[2] >= '1' && strName[2] <= '6';
  if (strName == "p" || bHeading) {
    m_bOpenBlock = false;
    CurrentBlock(bHeading ? BLOCK_HEADING : BLOCK_PARAGRAPH);
  } else if (strName == "/p" || bEndHeading) {
    m_bOpenBlock = false;
  } else if (strName == "br") {
    Block& block = CurrentBlock(BLOCK_TEXT);
    m_items.push_back(Item{UINT(m_strText.size()), 0, true, false});
    ++block.nItems;
    m_bPendingSpace = false;
  } else if (strName == "body") {
    const std::string_view value = AttributeOf(pszTag, nLength, "background");
    m_strBackground.assign(value.data(), value.size());
  }
}

void CSimpleHtmlDocument::Parse(const char* pszHtml, size_t nLength) {
  m_strBackground.clear();
  m_strText.clear();
  m_items.clear();
  m_blocks.clear();
  m_bOpenBlock = false;
  m_bPendingSpace = false;
  // The text between two tags, decoded; its buffer serves every stretch.
  std::string strText;
  size_t i = 0;
  while (i < nLength) {
    const char c = pszHtml[i];
    if (c == '<') {
      AddText(strText.data(), strText.size());
      strText.clear();
      if (nLength - i >= 4 && std::memcmp(pszHtml + i, "<!--", 4) == 0) {
        const char* pEnd = NULL;
        for (size_t j = i + 4; j + 3 <= nLength && pEnd == NULL; ++j)
          if (std::memcmp(pszHtml + j, "-->", 3) == 0) pEnd = pszHtml + j;
        i = pEnd != NULL ? size_t(pEnd - pszHtml) + 3 : nLength;
        continue;
      }
      const void* pClose = std::memchr(pszHtml + i + 1, '>', nLength - i - 1);
      if (pClose == NULL) break;
      const size_t nClose = size_t(static_cast<const char*>(pClose) - pszHtml);
      HandleTag(pszHtml + i + 1, nClose - i - 1);
      i = nClose + 1;
    } else if (c == '&') {
      size_t j = i + 1;
      while (j < nLength && j - i <= 10 && pszHtml[j] != ';' && !IsSpace(pszHtml[j]) &&
             pszHtml[j] != '<' && pszHtml[j] != '&')
        ++j;
      const char cDecoded =
          j < nLength && pszHtml[j] == ';' ? DecodeEntity(std::string(pszHtml + i + 1, j - i - 1))
                                           : 0;
      if (cDecoded != 0) {
        // A non-breaking space is not white space: it separates nothing.
        strText += cDecoded == ' ' && pszHtml[i + 1] == 'n' ? '\xA0' : cDecoded;
        i = j + 1;
      } else {
        strText += c;
        ++i;
      }
    } else {
      strText += c == '\0' ? ' ' : c;
      ++i;
    }
  }
  AddText(strText.data(), strText.size());
}

std::string CSimpleHtmlDocument::GetText() const {
  std::string strText;
  for (const Block& block : m_blocks) {
    std::string strLine;
    for (UINT i = block.nFirstItem; i < block.nFirstItem + block.nItems; ++i) {
      const Item& item = m_items[i];
      if (item.bBreak) {
        strText += strLine + "\n";
        strLine.clear();
        continue;
      }
      if (item.bSpaceBefore && !strLine.empty()) strLine += ' ';
      strLine.append(WordOf(item), item.nLength);
    }
    if (!strLine.empty()) strText += strLine + "\n";
  }
  return strText;
}

bool CSimpleHtmlDocument::ParseBitmapAddress(const std::string& strAddress,
                                             std::string& strModule, UINT& nBitmapId) {
  const std::string strLower = Lower(strAddress);
  if (strLower.compare(0, 6, "res://") != 0) return false;
  const size_t nSlash = strAddress.find('/', 6);
  if (nSlash == std::string::npos || nSlash == 6) return false;
  const std::string strRest = strAddress.substr(nSlash);
  if (strRest.compare(0, 5, "/#2/#") != 0 || strRest.size() <= 5 || strRest.size() > 10)
    return false;
  for (size_t i = 5; i < strRest.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(strRest[i]))) return false;
  const unsigned long nId = std::strtoul(strRest.c_str() + 5, NULL, 10);
  if (nId == 0 || nId > 0xFFFF) return false;
  strModule = strAddress.substr(6, nSlash - 6);
  nBitmapId = UINT(nId);
  return true;
}

// Layout ---------------------------------------------------------------------------------

namespace {

struct FontInfo {
  int cyLine;
  int cxSpace;
};

FontInfo MeasureFont(HDC hDC, HFONT hFont) {
  const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  TEXTMETRICA tm = {};
  ::GetTextMetricsA(hDC, &tm);
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32A(hDC, " ", 1, &sz);
  ::SelectObject(hDC, hOld);
  return FontInfo{tm.tmHeight + tm.tmExternalLeading, sz.cx};
}

}  // namespace

int CSimpleHtmlDocument::Layout(HDC hDC, const Metrics& metrics, int cxWidth,
                                std::vector<Line>& lines) const {
  lines.clear();
  const FontInfo body = MeasureFont(hDC, metrics.hFontBody);
  const FontInfo heading = MeasureFont(hDC, metrics.hFontHeading);
  const int xLeft = metrics.nMargin;
  const int xRight = cxWidth - metrics.nMargin > xLeft ? cxWidth - metrics.nMargin : xLeft + 1;

  int y = metrics.nMargin;
  int nPendingMargin = 0;  // adjoining margins collapse to the largest
  // Words repeat: each is measured once per font. The keys point into the
  // document's text, which stays as it is while the layout runs.
  std::unordered_map<std::string_view, int> widthsBody, widthsHeading;
  for (const Block& block : m_blocks) {
    const bool bHeading = block.eKind == BLOCK_HEADING;
    const FontInfo& font = bHeading ? heading : body;
    const int nMargin = block.eKind == BLOCK_TEXT ? 0 : font.cyLine;
    if (nMargin > nPendingMargin) nPendingMargin = nMargin;
    if (block.nItems == 0) continue;  // margins only

    const HGDIOBJ hOld = ::SelectObject(hDC, bHeading ? metrics.hFontHeading : metrics.hFontBody);
    y += nPendingMargin;
    nPendingMargin = 0;
    // The line being filled: its first item, whether a word is on it yet,
    // and where the next word would start.
    UINT nLineStart = block.nFirstItem;
    bool bWordOnLine = false;
    int x = xLeft;
    auto endLine = [&](UINT nEnd) {
      lines.push_back(Line{y, font.cyLine, bHeading, nLineStart, nEnd});
      nLineStart = nEnd;
      bWordOnLine = false;
      y += font.cyLine;
      x = xLeft;
    };
    std::unordered_map<std::string_view, int>& widths = bHeading ? widthsHeading : widthsBody;
    const UINT nEndItem = block.nFirstItem + block.nItems;
    for (UINT i = block.nFirstItem; i < nEndItem; ++i) {
      const Item& item = m_items[i];
      // A break ends the line, or makes an empty one; a block that ends
      // with a break has no empty line after it.
      if (item.bBreak) {
        endLine(i + 1);
        continue;
      }
      const std::string_view word(WordOf(item), item.nLength);
      auto found = widths.find(word);
      int cxWord = 0;
      if (found != widths.end()) {
        cxWord = found->second;
      } else {
        SIZE sz = {0, 0};
        ::GetTextExtentPoint32A(hDC, word.data(), int(word.size()), &sz);
        cxWord = sz.cx;
        if (widths.size() >= kMaxCachedWidths) widths.clear();
        widths.emplace(word, cxWord);
      }
      const int cxSpace = item.bSpaceBefore && bWordOnLine ? font.cxSpace : 0;
      if (bWordOnLine && x + cxSpace + cxWord > xRight)
        endLine(i);
      else
        x += cxSpace;
      x += cxWord;
      bWordOnLine = true;
    }
    if (bWordOnLine) endLine(nEndItem);
    ::SelectObject(hDC, hOld);
  }
  return y + nPendingMargin + metrics.nMargin;
}

void CSimpleHtmlDocument::GetLineRuns(HDC hDC, const Metrics& metrics, const Line& line,
                                      std::vector<Run>& runs) const {
  runs.clear();
  // The same steps as the layout took for the line.
  const HFONT hFont = line.bHeading ? metrics.hFontHeading : metrics.hFontBody;
  const FontInfo font = MeasureFont(hDC, hFont);
  const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  int x = metrics.nMargin;
  for (UINT i = line.nFirstItem; i < line.nEndItem && i < m_items.size(); ++i) {
    const Item& item = m_items[i];
    if (item.bBreak) continue;
    if (item.bSpaceBefore && !runs.empty()) x += font.cxSpace;
    SIZE sz = {0, 0};
    ::GetTextExtentPoint32A(hDC, WordOf(item), int(item.nLength), &sz);
    runs.push_back(Run{x, std::string(WordOf(item), item.nLength)});
    x += sz.cx;
  }
  ::SelectObject(hDC, hOld);
}
