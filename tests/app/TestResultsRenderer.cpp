// The pane's own renderer of the results page: what it reads from the
// markup, how it lays the words out, and the background address.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "app/CSimpleHtmlDocument.h"
#include "app/CVorlekDlg.h"

// The heap allocations a thread makes through operator new while it counts
// them (only the counting thread's, so that other threads do not disturb
// the figure).
namespace {
thread_local size_t* g_pnAllocations = NULL;
}  // namespace

void* operator new(size_t nSize) {
  if (g_pnAllocations != NULL) ++*g_pnAllocations;
  if (void* p = std::malloc(nSize != 0 ? nSize : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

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
      if (block.nItems > 0)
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
  // Heading, the long line, "after".
  ASSERT_EQ(3u, wide.size());
  EXPECT_TRUE(wide[0].bHeading);
  std::vector<CSimpleHtmlDocument::Run> runs;
  doc.GetLineRuns(hDC, metrics, wide[2], runs);
  ASSERT_EQ(1u, runs.size());
  EXPECT_EQ("after", runs[0].strText);
  EXPECT_GT(narrow.size(), 3u);
  EXPECT_GT(cyNarrow, cyWide);
  // Every word once, in order, within the width on each line.
  std::string strWords;
  for (const CSimpleHtmlDocument::Line& line : narrow) {
    doc.GetLineRuns(hDC, metrics, line, runs);
    ASSERT_FALSE(runs.empty());
    EXPECT_GE(runs.front().x, 4);
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_GT(runs[i].x, runs[i - 1].x);
    for (const CSimpleHtmlDocument::Run& run : runs) strWords += run.strText + " ";
    if (runs.size() > 1) {
      SIZE sz = {0, 0};
      ::SelectObject(hDC, hFont);
      ::GetTextExtentPoint32A(hDC, runs.back().strText.c_str(), int(runs.back().strText.size()), &sz);
      EXPECT_LE(runs.back().x + sz.cx, 90 - 4);
    }
    if (&line != &narrow.front()) {
      EXPECT_GT(line.y, (&line - 1)->y);
    }
  }
  ::DeleteDC(hDC);
  EXPECT_EQ("Heading one two three four five six seven eight nine ten after ", strWords);
}

// A data file with a very long entry gives a results page of many
// megabytes. Reading and laying it out is linear in the page: a watchdog
// far above the linear time (seconds) trips only a cost that grows faster.
TEST(ResultsRenderer, ATwentyMegabytePageIsReadAndLaidOutWithinTheWatchdog) {
  struct Work {
    std::string html;
    size_t nBreaks = 0;
    CSimpleHtmlDocument doc;
    std::vector<CSimpleHtmlDocument::Line> lines;
    std::vector<CSimpleHtmlDocument::Run> lastRuns;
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
    CSimpleHtmlDocument& doc = pWork->doc;
    doc.Parse(pWork->html.data(), pWork->html.size());
    HDC hDC = ::CreateCompatibleDC(NULL);
    HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const CSimpleHtmlDocument::Metrics metrics = {hFont, hFont, 8};
    doc.Layout(hDC, metrics, 380, pWork->lines);
    if (!pWork->lines.empty()) doc.GetLineRuns(hDC, metrics, pWork->lines.back(), pWork->lastRuns);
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
  ASSERT_FALSE(pWork->lastRuns.empty());
  EXPECT_EQ(kLines[(pWork->nBreaks - 1) % 3] == std::string(kLines[2]) ? "contact."
            : kLines[(pWork->nBreaks - 1) % 3] == std::string(kLines[1]) ? "it."
                                                                          : "admired.",
            pWork->lastRuns.back().strText);
  for (size_t i = 1; i < pWork->lines.size(); ++i)
    ASSERT_GT(pWork->lines[i].y, pWork->lines[i - 1].y) << "lines in document order";
}

// The program's whole results page (head, the sections, tail), nTimes over,
// as a data file whose text holds such pages brings it into the page.
std::string RepeatedResultsPages(int nTimes) {
  const char* kBody =
      "The subject feels the need to be appreciated &amp; admired.<br>\n"
      "Wants to be the centre of attention, and is sensitive to it.<br>\n"
      "A restless search for new experience and for contact.<br>\n";
  std::string page;
  for (int i = 0; i < nTimes; ++i) {
    page += i == 0 ? CVorlekDlg::g_pszFirstHead : CVorlekDlg::g_pszLaterHead;
    for (const char* pszHeading : {" ", "General Characteristics (gray table) ", "Your Desired Objective",
                                   "Existing Situation", "Your Restrained Characteristics"})
      page += std::string(CVorlekDlg::MakeSection(pszHeading, kBody));
    page += CVorlekDlg::g_pszTail;
  }
  return page;
}

// What reading and laying out one markup costs: heap allocations, and the
// bytes its records hold per byte of markup.
struct RendererCost {
  size_t nAllocations = 0;
  double bytesPerByte = 0;
  size_t nBlocks = 0, nLines = 0;
};

RendererCost CostOf(const std::string& html) {
  HDC hDC = ::CreateCompatibleDC(NULL);
  HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const CSimpleHtmlDocument::Metrics metrics = {hFont, hFont, 8};
  RendererCost cost;
  CSimpleHtmlDocument doc;
  std::vector<CSimpleHtmlDocument::Line> lines;
  g_pnAllocations = &cost.nAllocations;
  doc.Parse(html.data(), html.size());
  doc.Layout(hDC, metrics, 380, lines);
  g_pnAllocations = NULL;
  ::DeleteDC(hDC);
  const size_t nBytes = doc.m_strText.capacity() + doc.m_strBackground.capacity() +
                        doc.m_items.capacity() * sizeof(CSimpleHtmlDocument::Item) +
                        doc.m_blocks.capacity() * sizeof(CSimpleHtmlDocument::Block) +
                        lines.capacity() * sizeof(CSimpleHtmlDocument::Line);
  cost.bytesPerByte = double(nBytes) / double(html.size());
  cost.nBlocks = doc.m_blocks.size();
  cost.nLines = lines.size();
  return cost;
}

// Pages that repeat the whole results page made the reader's cost grow
// faster than the page: every block and word allocated memory of its own,
// many small and growing pieces whose handling the process heap pays for
// more and more as they pile up. Reading and laying out now take a number
// of allocations that grows with the logarithm of the page (its arrays
// double), each repetition costs the same records, and the records are
// bounded per byte of markup, for the results page and for the densest
// markup there is.
TEST(ResultsRenderer, RepeatedResultsPagesCostTheSameRecordsEachAndNoAllocationsOfTheirOwn) {
  const RendererCost one = CostOf(RepeatedResultsPages(1));
  ASSERT_GT(one.nLines, 10u);
  for (int nTimes : {16, 256, 2048}) {
    SCOPED_TRACE(nTimes);
    const RendererCost many = CostOf(RepeatedResultsPages(nTimes));
    EXPECT_EQ(one.nBlocks * size_t(nTimes), many.nBlocks);
    EXPECT_EQ(one.nLines * size_t(nTimes), many.nLines);
    // A doubling array gives one allocation per doubling of the page.
    EXPECT_LE(many.nAllocations, one.nAllocations + 64);
    EXPECT_LE(many.bytesPerByte, 8.0);
  }
  const struct {
    const char* name;
    const char* unit;
  } kDense[] = {{"one-letter words", "a "}, {"breaks", "<br>"}, {"words and breaks", "a<br>"},
                {"paragraphs", "<p>a</p>"}, {"entities", "&amp;"}};
  for (const auto& dense : kDense) {
    SCOPED_TRACE(dense.name);
    std::string html;
    while (html.size() < (size_t(1) << 20)) html += dense.unit;
    const RendererCost cost = CostOf(html);
    EXPECT_LE(cost.nAllocations, 200u);
    EXPECT_LE(cost.bytesPerByte, 24.0);
  }
}

}  // namespace
