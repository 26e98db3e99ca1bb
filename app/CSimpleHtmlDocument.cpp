#include "app/CSimpleHtmlDocument.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

// The value of one attribute of a tag's text, or empty.
std::string AttributeOf(const std::string& strTag, const char* pszName) {
  const std::string strLower = Lower(strTag);
  const size_t nNameLength = std::strlen(pszName);
  for (size_t nAt = strLower.find(pszName); nAt != std::string::npos;
       nAt = strLower.find(pszName, nAt + 1)) {
    if (nAt == 0 || !IsSpace(strLower[nAt - 1])) continue;
    size_t i = nAt + nNameLength;
    while (i < strTag.size() && IsSpace(strTag[i])) ++i;
    if (i >= strTag.size() || strTag[i] != '=') continue;
    ++i;
    while (i < strTag.size() && IsSpace(strTag[i])) ++i;
    if (i >= strTag.size()) return std::string();
    const char cQuote = strTag[i];
    if (cQuote == '"' || cQuote == '\'') {
      const size_t nEnd = strTag.find(cQuote, i + 1);
      return strTag.substr(i + 1, nEnd == std::string::npos ? std::string::npos : nEnd - i - 1);
    }
    size_t nEnd = i;
    while (nEnd < strTag.size() && !IsSpace(strTag[nEnd])) ++nEnd;
    return strTag.substr(i, nEnd - i);
  }
  return std::string();
}

}  // namespace

// Parsing -------------------------------------------------------------------------------

CSimpleHtmlDocument::Block& CSimpleHtmlDocument::CurrentBlock(e_BlockKind eKind) {
  if (!m_bOpenBlock || m_blocks.empty()) {
    m_blocks.push_back(Block{eKind, {}});
    m_bOpenBlock = true;
    m_bPendingSpace = false;
  }
  return m_blocks.back();
}

void CSimpleHtmlDocument::AddText(const std::string& strText) {
  size_t i = 0;
  while (i < strText.size()) {
    if (IsSpace(strText[i])) {
      m_bPendingSpace = true;
      ++i;
      continue;
    }
    size_t nEnd = i;
    while (nEnd < strText.size() && !IsSpace(strText[nEnd])) ++nEnd;
    // Leading white space of a block shows nothing.
    const bool bOpen = m_bOpenBlock && !m_blocks.empty();
    const bool bSpace = bOpen && m_bPendingSpace;
    Block& block = CurrentBlock(BLOCK_TEXT);
    // A word split by a tag without white space continues the word.
    if (!bSpace && !block.items.empty() && !block.items.back().bBreak)
      block.items.back().strWord += strText.substr(i, nEnd - i);
    else
      block.items.push_back(Item{false, bSpace, strText.substr(i, nEnd - i)});
    m_bPendingSpace = false;
    i = nEnd;
  }
}

void CSimpleHtmlDocument::HandleTag(const std::string& strTag) {
  size_t nNameEnd = 0;
  while (nNameEnd < strTag.size() && !IsSpace(strTag[nNameEnd]) && strTag[nNameEnd] != '/')
    ++nNameEnd;
  if (nNameEnd == 0 && !strTag.empty() && strTag[0] == '/') {
    nNameEnd = 1;
    while (nNameEnd < strTag.size() && !IsSpace(strTag[nNameEnd])) ++nNameEnd;
  }
  const std::string strName = Lower(strTag.substr(0, nNameEnd));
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
    CurrentBlock(BLOCK_TEXT).items.push_back(Item{true, false, std::string()});
    m_bPendingSpace = false;
  } else if (strName == "body") {
    m_strBackground = AttributeOf(strTag, "background");
  }
}

void CSimpleHtmlDocument::Parse(const char* pszHtml, size_t nLength) {
  m_strBackground.clear();
  m_blocks.clear();
  m_bOpenBlock = false;
  m_bPendingSpace = false;
  std::string strText;
  size_t i = 0;
  while (i < nLength) {
    const char c = pszHtml[i];
    if (c == '<') {
      AddText(strText);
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
      HandleTag(std::string(pszHtml + i + 1, nClose - i - 1));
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
  AddText(strText);
}

std::string CSimpleHtmlDocument::GetText() const {
  std::string strText;
  for (const Block& block : m_blocks) {
    std::string strLine;
    for (const Item& item : block.items) {
      if (item.bBreak) {
        strText += strLine + "\n";
        strLine.clear();
        continue;
      }
      if (item.bSpaceBefore && !strLine.empty()) strLine += ' ';
      strLine += item.strWord;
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

int CSimpleHtmlDocument::Layout(HDC hDC, const Metrics& metrics, int cxWidth,
                                std::vector<Line>& lines) const {
  lines.clear();
  struct FontInfo {
    int cyLine;
    int cxSpace;
  };
  auto measureFont = [hDC](HFONT hFont) {
    const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    SIZE sz = {0, 0};
    ::GetTextExtentPoint32A(hDC, " ", 1, &sz);
    ::SelectObject(hDC, hOld);
    return FontInfo{tm.tmHeight + tm.tmExternalLeading, sz.cx};
  };
  const FontInfo body = measureFont(metrics.hFontBody);
  const FontInfo heading = measureFont(metrics.hFontHeading);
  const int xLeft = metrics.nMargin;
  const int xRight = cxWidth - metrics.nMargin > xLeft ? cxWidth - metrics.nMargin : xLeft + 1;

  int y = metrics.nMargin;
  int nPendingMargin = 0;  // adjoining margins collapse to the largest
  std::vector<Run> runs;
  std::unordered_map<std::string, int> widthsBody, widthsHeading;
  for (const Block& block : m_blocks) {
    const bool bHeading = block.eKind == BLOCK_HEADING;
    const FontInfo& font = bHeading ? heading : body;
    const int nMargin = block.eKind == BLOCK_TEXT ? 0 : font.cyLine;
    if (nMargin > nPendingMargin) nPendingMargin = nMargin;
    if (block.items.empty()) continue;  // margins only

    const HGDIOBJ hOld = ::SelectObject(hDC, bHeading ? metrics.hFontHeading : metrics.hFontBody);
    y += nPendingMargin;
    nPendingMargin = 0;
    // The words of the line being filled; each finished line takes them in
    // one allocation of its own size (a long page has very many lines).
    runs.clear();
    int x = xLeft;
    auto endLine = [&]() {
      Line line{y, font.cyLine, bHeading, {}};
      line.runs.assign(std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
      runs.clear();
      lines.push_back(std::move(line));
      y += font.cyLine;
      x = xLeft;
    };
    std::unordered_map<std::string, int>& widths = bHeading ? widthsHeading : widthsBody;
    for (size_t i = 0; i < block.items.size(); ++i) {
      const Item& item = block.items[i];
      // A break ends the line, or makes an empty one; a block that ends
      // with a break has no empty line after it.
      if (item.bBreak) {
        endLine();
        continue;
      }
      // Words repeat: each is measured once per font.
      auto found = widths.find(item.strWord);
      int cxWord = 0;
      if (found != widths.end()) {
        cxWord = found->second;
      } else {
        SIZE sz = {0, 0};
        ::GetTextExtentPoint32A(hDC, item.strWord.c_str(), int(item.strWord.size()), &sz);
        cxWord = sz.cx;
        if (widths.size() >= kMaxCachedWidths) widths.clear();
        widths.emplace(item.strWord, cxWord);
      }
      const int cxSpace = item.bSpaceBefore && !runs.empty() ? font.cxSpace : 0;
      if (!runs.empty() && x + cxSpace + cxWord > xRight) endLine();
      else x += cxSpace;
      runs.push_back(Run{x, item.strWord});  // a copy: the document keeps its words
      x += cxWord;
    }
    if (!runs.empty()) endLine();
    ::SelectObject(hDC, hOld);
  }
  return y + nPendingMargin + metrics.nMargin;
}
