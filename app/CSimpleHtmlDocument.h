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

class CSimpleHtmlDocument {
 public:
  enum e_BlockKind { BLOCK_TEXT, BLOCK_PARAGRAPH, BLOCK_HEADING };

  // A word, or a line break when bBreak is set.
  struct Item {
    bool bBreak;
    bool bSpaceBefore;  // white space separated it from the word before
    std::string strWord;
  };
  struct Block {
    e_BlockKind eKind;
    std::vector<Item> items;
  };
  // One line of the layout: the words of one font at their x positions.
  struct Run {
    int x;
    std::string strText;
  };
  struct Line {
    int y;        // top, in document coordinates
    int cy;       // height
    bool bHeading;
    std::vector<Run> runs;
  };
  // Fonts and spacing of the layout.
  struct Metrics {
    HFONT hFontBody;
    HFONT hFontHeading;
    int nMargin;  // around the whole page
  };

// Attributes
  std::string m_strBackground;  // the body's background attribute
  std::vector<Block> m_blocks;

// Operations
  void Parse(const char* pszHtml, size_t nLength);
  // Lines for a page cxWidth wide, measured in hDC; returns the height of
  // the whole page including its margins.
  int Layout(HDC hDC, const Metrics& metrics, int cxWidth, std::vector<Line>& lines) const;
  // The words of the document, one line per block and per break, the way a
  // reader would copy them.
  std::string GetText() const;

  // "res://<module>/#2/#<id>": the module and the bitmap id; false for any
  // other address.
  static bool ParseBitmapAddress(const std::string& strAddress, std::string& strModule,
                                 UINT& nBitmapId);

 private:
  Block& CurrentBlock(e_BlockKind eKind);
  void AddText(const std::string& strText);
  void HandleTag(const std::string& strTag);

  bool m_bOpenBlock = false;
  bool m_bPendingSpace = false;
};
