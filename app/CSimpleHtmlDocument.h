#pragma once
// CSimpleHtmlDocument: the markup of the results page, read into blocks of
// words and laid out in lines for a given width. It knows exactly what that
// page uses: the body's background address, paragraphs, level-three
// headings, line breaks and text with the common character entities. Other
// tags are skipped and their text is kept; nothing is ever executed. The
// text is untrusted and any length: a tag without its closing bracket ends
// the text.

#include <windows.h>

#include <string>
#include <vector>

// The document keeps its words in one text and its items, blocks and lines
// in flat arrays of fixed-size records that refer to each other by index: a
// page of any markup, repeated pages included, costs a bounded number of
// bytes per byte of markup and a handful of allocations, so that reading
// and laying it out stay linear (many small, growing allocations per block
// made the process heap's work grow with the page).
class CSimpleHtmlDocument {
 public:
  enum e_BlockKind { BLOCK_TEXT, BLOCK_PARAGRAPH, BLOCK_HEADING };

  // A word, or a line break when bBreak is set; a word's characters are
  // m_strText's from nStart, nLength of them.
  struct Item {
    UINT nStart;
    UINT nLength;
    bool bBreak;
    bool bSpaceBefore;  // white space separated it from the word before
  };
  // The items of a block are m_items' from nFirstItem, nItems of them.
  struct Block {
    e_BlockKind eKind;
    UINT nFirstItem;
    UINT nItems;
  };
  // One line of the layout: the items from nFirstItem up to nEndItem (the
  // words shown and a break that ended the line), of one font.
  struct Line {
    int y;        // top, in document coordinates
    int cy;       // height
    bool bHeading;
    UINT nFirstItem;
    UINT nEndItem;
  };
  // A word of a line at its x position, as it is painted.
  struct Run {
    int x;
    std::string strText;
  };
  // Fonts and spacing of the layout.
  struct Metrics {
    HFONT hFontBody;
    HFONT hFontHeading;
    int nMargin;  // around the whole page
  };

// Attributes
  std::string m_strBackground;  // the body's background attribute
  std::string m_strText;        // the characters of every word, in order
  std::vector<Item> m_items;
  std::vector<Block> m_blocks;

  const char* WordOf(const Item& item) const { return m_strText.data() + item.nStart; }

// Operations
  void Parse(const char* pszHtml, size_t nLength);
  // Lines for a page cxWidth wide, measured in hDC; returns the height of
  // the whole page including its margins.
  int Layout(HDC hDC, const Metrics& metrics, int cxWidth, std::vector<Line>& lines) const;
  // The words of a line the layout made, at the x positions it gave them,
  // measured in hDC with the line's font.
  void GetLineRuns(HDC hDC, const Metrics& metrics, const Line& line, std::vector<Run>& runs) const;
  // The words of the document, one line per block and per break, the way a
  // reader would copy them.
  std::string GetText() const;

  // "res://<module>/#2/#<id>": the module and the bitmap id; false for any
  // other address.
  static bool ParseBitmapAddress(const std::string& strAddress, std::string& strModule,
                                 UINT& nBitmapId);

 private:
  Block& CurrentBlock(e_BlockKind eKind);
  void AddText(const char* pszText, size_t nLength);
  void HandleTag(const char* pszTag, size_t nLength);

  bool m_bOpenBlock = false;
  bool m_bPendingSpace = false;
};
