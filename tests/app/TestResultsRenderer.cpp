// The pane's own renderer of the results page: what it reads from the
// markup, how it lays the words out, and the background address.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/CSimpleHtmlDocument.h"

namespace {

TEST(ResultsRenderer, ReadsHeadingsParagraphsBreaksAndText) {
  struct Row {
    const char* name;
    std::string html;
    const char* text;    // one line per block and per break
    const char* kinds;   // T text, P paragraph, H heading, per block
  } rows[] = {
      {"a results section", "<p><h3>Existing Situation</h3>Line one.<br>\nLine two.<br>\n<br></p>",
       "Existing Situation\nLine one.\nLine two.\n\n", "HT"},
      {"white space collapses", "<p>  a \r\n\t b  </p>", "a b\n", "P"},
      {"entities", "<p>&lt;b&gt; &amp; &quot;q&quot; &#65;&#x42; &bogus; &amp</p>",
       "<b> & \"q\" AB &bogus; &amp\n", "P"},
      {"unknown tags keep their text", "<div>in <b>bold</b>er</div>", "in bolder\n", "T"},
      {"comments are skipped", "a<!-- <h3>no</h3> -->b", "ab\n", "T"},
      {"a tag without its end ends the text", "<p>kept<h3 never closed", "kept\n", "P"},
      {"an unclosed comment ends the text", "a<!-- b", "a\n", "T"},
      {"a zero byte is a blank", std::string("a\0b", 3), "a b\n", "T"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CSimpleHtmlDocument doc;
    doc.Parse(r.html.data(), r.html.size());
    EXPECT_EQ(std::string(r.text), doc.GetText());
    std::string kinds;
    for (const CSimpleHtmlDocument::Block& block : doc.m_blocks)
      if (!block.items.empty())
        kinds += block.eKind == CSimpleHtmlDocument::BLOCK_HEADING     ? 'H'
                 : block.eKind == CSimpleHtmlDocument::BLOCK_PARAGRAPH ? 'P'
                                                                       : 'T';
    EXPECT_EQ(std::string(r.kinds), kinds);
  }
}

TEST(ResultsRenderer, TheBodyNamesItsBackgroundBitmap) {
  CSimpleHtmlDocument doc;
  const std::string html =
      "<html>\r\n<body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n<p>x</p>";
  doc.Parse(html.data(), html.size());
  EXPECT_EQ("res://Zandrelquist.exe/#2/#140", doc.m_strBackground);
  std::string module;
  UINT nId = 0;
  ASSERT_TRUE(CSimpleHtmlDocument::ParseBitmapAddress(doc.m_strBackground, module, nId));
  EXPECT_EQ("Zandrelquist.exe", module);
  EXPECT_EQ(140u, nId);
  // Anything but a bitmap resource of a module is no background.
  for (const char* pszAddress :
       {"http://example.org/a.bmp", "res://Zandrelquist.exe/#23/#140", "res:///#2/#140",
        "res://Zandrelquist.exe/#2/#", "res://Zandrelquist.exe/#2/#99999999",
        "res://Zandrelquist.exe/#2/#14x", "file://c:/x.bmp", ""}) {
    SCOPED_TRACE(pszAddress);
    EXPECT_FALSE(CSimpleHtmlDocument::ParseBitmapAddress(pszAddress, module, nId));
  }
}

TEST(ResultsRenderer, WordsWrapWithinTheWidthAndBreaksStartLines) {
  CSimpleHtmlDocument doc;
  const std::string html =
      "<p><h3>Heading</h3>one two three four five six seven eight nine ten<br>\nafter</p>";
  doc.Parse(html.data(), html.size());
  HDC hDC = ::CreateCompatibleDC(NULL);
  HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const CSimpleHtmlDocument::Metrics metrics = {hFont, hFont, 4};
  std::vector<CSimpleHtmlDocument::Line> wide, narrow;
  const int cyWide = doc.Layout(hDC, metrics, 2000, wide);
  const int cyNarrow = doc.Layout(hDC, metrics, 90, narrow);
  ::DeleteDC(hDC);
  // Heading, the long line, "after".
  ASSERT_EQ(3u, wide.size());
  EXPECT_TRUE(wide[0].bHeading);
  EXPECT_EQ("after", wide[2].runs.at(0).strText);
  EXPECT_GT(narrow.size(), 3u);
  EXPECT_GT(cyNarrow, cyWide);
  for (const CSimpleHtmlDocument::Line& line : narrow) {
    ASSERT_FALSE(line.runs.empty());
    EXPECT_GE(line.runs.front().x, 4);
    for (size_t i = 1; i < line.runs.size(); ++i) EXPECT_GT(line.runs[i].x, line.runs[i - 1].x);
    if (&line != &narrow.front()) {
      EXPECT_GT(line.y, (&line - 1)->y);
    }
  }
}

// A data file with a very long entry gives a results page of many
// megabytes. Reading and laying it out is linear in the page: a watchdog
// far above the linear time (seconds) trips only a cost that grows faster.
TEST(ResultsRenderer, ATwentyMegabytePageIsReadAndLaidOutWithinTheWatchdog) {
  struct Work {
    std::string html;
    size_t nBreaks = 0;
    std::vector<CSimpleHtmlDocument::Line> lines;
    std::atomic<bool> bDone{false};
  };
  auto pWork = std::make_shared<Work>();
  const char* kLines[] = {"The subject feels the need to be appreciated &amp; admired.",
                          "Wants to be the centre of attention, and is sensitive to it.",
                          "A restless search for new experience and for contact."};
  pWork->html = "<html><body><p><h3>Your Stress Sources</h3>";
  while (pWork->html.size() < (size_t(20) << 20)) {
    pWork->html += kLines[pWork->nBreaks % 3];
    pWork->html += "<br>\n";
    ++pWork->nBreaks;
  }
  pWork->html += "</p></body></html>";
  std::thread([pWork] {
    CSimpleHtmlDocument doc;
    doc.Parse(pWork->html.data(), pWork->html.size());
    HDC hDC = ::CreateCompatibleDC(NULL);
    HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const CSimpleHtmlDocument::Metrics metrics = {hFont, hFont, 8};
    doc.Layout(hDC, metrics, 380, pWork->lines);
    ::DeleteDC(hDC);
    pWork->bDone = true;
  }).detach();
  // The watchdog: a run over it leaves the worker behind and fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!pWork->bDone && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(pWork->bDone) << "reading and laying out 20 MB took over two minutes";
  // The heading, then at least a line for each break; the last word last.
  ASSERT_GT(pWork->lines.size(), pWork->nBreaks);
  EXPECT_TRUE(pWork->lines.front().bHeading);
  const CSimpleHtmlDocument::Line& last = pWork->lines.back();
  ASSERT_FALSE(last.runs.empty());
  EXPECT_EQ(kLines[(pWork->nBreaks - 1) % 3] == std::string(kLines[2]) ? "contact."
            : kLines[(pWork->nBreaks - 1) % 3] == std::string(kLines[1]) ? "it."
                                                                          : "admired.",
            last.runs.back().strText);
  for (size_t i = 1; i < pWork->lines.size(); ++i)
    ASSERT_GT(pWork->lines[i].y, pWork->lines[i - 1].y) << "lines in document order";
}

}  // namespace
