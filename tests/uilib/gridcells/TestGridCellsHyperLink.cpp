// The hyperlink cell with its ways of opening replaced by recorders (no
// test starts a program): which way is tried first for which target, the
// trimmed target and its fallback to the text, clicks and keys, the visited
// colour, the underlined hover font, copies and archives, and the browser
// command line, which holds the target as one quoted argument or is not run.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace gridcells_tests;

typedef CExtGridCellHyperLink Link;

namespace {

// Records each way tried: "<way> <target>" with "!" when errors are to be
// shown; the ways named in m_succeeds succeed.
class CRecordingLink : public Link {
 public:
  std::vector<std::string> m_tried;
  std::string m_succeeds;  // "shortcut", "shell" or "browser"
  bool OpenUrlViaShortcut(LPCSTR s, int, bool b) override { return Try("shortcut", s, b); }
  bool OpenUrlViaShellExecute(LPCSTR s, int, bool b) override { return Try("shell", s, b); }
  bool OpenUrlViaBrowserCommand(LPCSTR s, int, bool b) override { return Try("browser", s, b); }

 private:
  bool Try(const char* way, LPCSTR s, bool bShowErrors) {
    m_tried.push_back(std::string(way) + (bShowErrors ? "! " : " ") + s);
    return m_succeeds == way;
  }
};

// Only the browser path's own steps are replaced: the registered command
// and the start of the line.
class CBrowserLink : public Link {
 public:
  CString m_strRegistered = "\"C:\\web\\browser.exe\" -nohome \"%1\" -tail";
  std::vector<std::string> m_started;
  UINT m_nStartResult = 33;
  std::vector<UINT> m_errors;

 protected:
  bool QueryBrowserCommand(int, CString& strCommand) override {
    strCommand = m_strRegistered;
    return true;
  }
  UINT StartCommandLine(LPCSTR s) override {
    m_started.push_back(s);
    return m_nStartResult;
  }
  void ShowOpenError(UINT nCode) override { m_errors.push_back(nCode); }
};

struct CHiddenGrid {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  CHiddenGrid() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
};

CExtGridHitTestInfo TextHit() {
  CExtGridHitTestInfo ht(CPoint(5, 5));
  ht.m_dwAreaFlags = CExtGridHitTestInfo::AREA_INNER | CExtGridHitTestInfo::PART_TEXT;
  ht.m_nColNo = ht.m_nRowNo = 0;
  return ht;
}

}  // namespace

TEST(GridCellsHyperLink, WebTargetsTryTheBrowserFirstAndOthersTheShortcut) {
  struct Case {
    const char* url;
    const char* text;
    const char* succeeds;
    std::vector<std::string> tried;
  } cases[] = {
      {"", "www.example.org", "browser", {"browser! www.example.org"}},
      {"  http://a.b/c  ", "ignored", "shell",
       {"browser! http://a.b/c", "shortcut! http://a.b/c", "shell! http://a.b/c"}},
      {"FILE:///c:/x.htm", "", "shortcut", {"browser! FILE:///c:/x.htm", "shortcut! FILE:///c:/x.htm"}},
      {"Web.site", "", "browser", {"browser! Web.site"}},
      // A mail link and a path: the shortcut first, never with errors.
      {"mailto:someone@example.org", "", "",
       {"shortcut mailto:someone@example.org", "shell mailto:someone@example.org",
        "browser mailto:someone@example.org"}},
      {"", " C:\\docs\\a.txt ", "shell", {"shortcut C:\\docs\\a.txt", "shell C:\\docs\\a.txt"}},
      {"   ", "wwwx", "", {"shortcut wwwx", "shell wwwx", "browser wwwx"}},  // blank URL: the text
      {"   ", "   ", "shell", {}},                                           // nothing to open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + "|" + c.text);
    CRecordingLink cell;
    cell.m_strURL = c.url;
    cell.SetText(c.text);
    cell.m_succeeds = c.succeeds;
    const CString strTarget = cell.GetLinkTarget();
    if (!strTarget.IsEmpty()) cell.OpenHyperLink(strTarget, Link::VERB_OPEN, true);
    EXPECT_EQ(c.tried, cell.m_tried);
    EXPECT_EQ(!c.tried.empty() && *c.succeeds != 0, cell.IsVisited());
  }
}

TEST(GridCellsHyperLink, ClicksAndKeysOpenUnlessReadOnly) {
  CHiddenGrid g;
  struct Case {
    const char* name;
    bool readOnly;
    UINT button, count;
    DWORD part;
    bool opens;
  } cases[] = {
      {"left click", false, 1, 1, CExtGridHitTestInfo::PART_TEXT, true},
      {"double click", false, 1, 2, CExtGridHitTestInfo::PART_TEXT, true},
      {"right click", false, 2, 1, CExtGridHitTestInfo::PART_TEXT, false},
      {"on a button", false, 1, 1, CExtGridHitTestInfo::PART_BUTTON, false},
      {"on the check", false, 1, 1, CExtGridHitTestInfo::PART_CHECK, false},
      {"read-only", true, 1, 1, CExtGridHitTestInfo::PART_TEXT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingLink cell;
    cell.m_strURL = "mailto:x@y";
    cell.m_succeeds = "shortcut";
    if (c.readOnly) cell.ModifyStyle(CExtGridCell::__EGCS_READ_ONLY);
    CExtGridHitTestInfo ht = TextHit();
    ht.m_dwAreaFlags = CExtGridHitTestInfo::AREA_INNER | c.part;
    cell.OnClick(g.grid, ht, c.button, c.count, 0);
    EXPECT_EQ(c.opens ? 1u : 0u, cell.m_tried.size());
  }
  // Space opens; Enter only while the cell keeps "no editor".
  CRecordingLink cell;
  cell.m_strURL = "mailto:x@y";
  cell.m_succeeds = "shortcut";
  EXPECT_TRUE(cell.OnKey(g.grid, false, ' ', 1, 0));
  EXPECT_TRUE(cell.OnKey(g.grid, false, '\r', 1, 0));
  EXPECT_EQ(2u, cell.m_tried.size());
  cell.ModifyStyle(0, CExtGridCell::__EGCS_NO_INPLACE_CONTROL);
  cell.OnKey(g.grid, false, '\r', 1, 0);
  EXPECT_EQ(2u, cell.m_tried.size());
  EXPECT_EQ(nullptr, cell.CreateInplaceEditor(g.grid, 0, 0, 0, 0, 0, 0, CRect(0, 0, 50, 20), CRect(0, 0, 50, 20),
                                              CRect(0, 0, 50, 20), -1, -1));
}

TEST(GridCellsHyperLink, AnOpenedLinkTakesTheVisitedColourUnlessTurnedOff) {
  CHiddenGrid g;
  CClientDC dc(&g.grid);
  for (const BYTE nUse : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(nUse));
    CRecordingLink cell;
    cell.m_nUseVisitedColor = nUse;
    cell.m_clrVisited = RGB(1, 2, 3);
    cell.SetText("www.a.b");
    cell.m_succeeds = "browser";
    const COLORREF clrBefore = cell.QueryTextColor(g.grid, dc, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_NE(RGB(1, 2, 3), clrBefore);
    cell.OnClick(g.grid, TextHit(), 1, 1, 0);
    ASSERT_TRUE(cell.IsVisited());
    EXPECT_EQ(nUse != 0 ? RGB(1, 2, 3) : clrBefore, cell.QueryTextColor(g.grid, dc, 0, 0, 0, 0, 0, 0, 0, 0));
  }
  // Hovered cells are blue, and underlined while the option is on.
  Link cell;
  EXPECT_EQ(RGB(0, 0, 255), cell.GetTextColor(3));
  EXPECT_NE(nullptr, cell.GetCellCursor());
  const DWORD kHover = CExtGridHitTestInfo::BG_HOVER_COLUMN | CExtGridHitTestInfo::BG_HOVER_ROW;
  for (const DWORD dwFlags : {DWORD(0), kHover}) {
    bool bDestroy = false;
    HFONT hFont = cell.QueryCellFont(g.grid, 0, 0, 0, 0, 0, 0, 0, bDestroy, dwFlags);
    LOGFONTA lf = {};
    if (hFont != NULL) ::GetObjectA(hFont, sizeof lf, &lf);
    EXPECT_EQ(dwFlags == kHover, lf.lfUnderline != 0) << dwFlags;
    EXPECT_EQ(dwFlags == kHover, bDestroy);
    if (bDestroy) ::DeleteObject(hFont);
  }
}

// The constructor's defaults and those of a copy from another cell type
// differ (underline on hover 1 against 0); both are pinned.
TEST(GridCellsHyperLink, CopiesAndArchivesKeepTheLinkAndComeBackUnvisited) {
  Link cell;
  EXPECT_EQ(1, cell.m_nUnderlineOnHover);
  EXPECT_NE(0u, cell.GetStyle() & CExtGridCell::__EGCS_NO_INPLACE_CONTROL);
  cell.SetText("Home");
  cell.m_strURL = "http://example.org/";
  cell.m_clrVisited = RGB(10, 20, 30);
  cell.m_nUnderlineOnHover = 0;
  cell.m_nUseVisitedColor = 0;
  cell.m_nStateFlags = Link::STATE_VISITED;
  CheckArchive(cell, [](const CExtGridCell& a, const CExtGridCell& b) {
    const Link& x = static_cast<const Link&>(a);
    const Link& y = static_cast<const Link&>(b);
    return TextOf(x) == TextOf(y) && x.m_strURL == y.m_strURL && x.m_clrVisited == y.m_clrVisited &&
           x.m_nUnderlineOnHover == y.m_nUnderlineOnHover && x.m_nUseVisitedColor == y.m_nUseVisitedColor &&
           !y.IsVisited();
  });
  std::unique_ptr<CExtGridCell> pClone(cell.Clone());
  const Link* pLink = dynamic_cast<const Link*>(pClone.get());
  ASSERT_NE(nullptr, pLink);
  EXPECT_EQ(cell.m_strURL, pLink->m_strURL);
  EXPECT_EQ(RGB(10, 20, 30), pLink->m_clrVisited);

  CExtGridCellString text;
  text.SetText("plain");
  Link copy;
  copy.m_strURL = "x";
  copy.Assign(text);
  EXPECT_STREQ("plain", TextOf(copy));
  EXPECT_EQ(0, copy.m_nUnderlineOnHover);
  EXPECT_EQ(1, copy.m_nUseVisitedColor);
  EXPECT_EQ(RGB(128, 0, 128), copy.m_clrVisited);
  EXPECT_STREQ("", copy.m_strURL);
}

// Regression: the target was appended unquoted to the registered command,
// so a cell's text could add arguments, and a long one overran the buffer.
TEST(GridCellsHyperLink, TheBrowserCommandHoldsTheTargetAsOneQuotedArgumentOrIsNotRun) {
  const std::string strLong = "http://a/" + std::string(600, 'x');
  struct Case {
    const char* registered;
    std::string target;
    const char* line;  // NULL: nothing run
  } cases[] = {
      {"\"C:\\b.exe\" -nohome \"%1\" -tail", "http://a/b", "\"C:\\b.exe\" -nohome  \"http://a/b\""},
      {"C:\\b.exe %1 -tail", "http://a/b c", "C:\\b.exe  \"http://a/b c\""},
      {"C:\\b.exe", "http://a/b", "C:\\b.exe \"http://a/b\""},
      {"C:\\b.exe \"%1\"", "http://x\" --evil \"y", "C:\\b.exe  \"http://x%22 --evil %22y\""},
      {"C:\\b.exe %1", "http://x\r\ncalc", "C:\\b.exe  \"http://x%0D%0Acalc\""},
      {"C:\\b.exe %1", "http://x\\", "C:\\b.exe  \"http://x\\\\\""},
      {"C:\\b.exe %1", strLong, NULL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.substr(0, 30));
    CBrowserLink cell;
    cell.m_strRegistered = c.registered;
    cell.m_strURL = c.target.c_str();
    EXPECT_EQ(c.line != NULL, cell.OpenUrlViaBrowserCommand(c.target.c_str(), Link::VERB_OPEN, true));
    if (c.line != NULL) {
      ASSERT_EQ(1u, cell.m_started.size());
      EXPECT_EQ(c.line, cell.m_started[0]);
      EXPECT_LT(cell.m_started[0].size(), size_t(Link::COMMAND_LINE_BUFFER));
    } else {
      EXPECT_TRUE(cell.m_started.empty());
    }
    EXPECT_TRUE(cell.m_errors.empty());
  }
  // A failed start shows the error box only when asked.
  CBrowserLink cell;
  cell.m_nStartResult = 2;
  EXPECT_FALSE(cell.OpenUrlViaBrowserCommand("http://a", Link::VERB_OPEN, false));
  EXPECT_TRUE(cell.m_errors.empty());
  EXPECT_FALSE(cell.OpenUrlViaBrowserCommand("http://a", Link::VERB_OPEN, true));
  EXPECT_EQ(std::vector<UINT>{2}, cell.m_errors);
}

TEST(GridCellsHyperLink, ErrorTextsAreTheFixedEnglishOnes) {
  const struct {
    UINT code;
    const char* reason;
  } cases[] = {
      {0, "OS is out of memory or resources."},
      {2, "File was not found."},
      {3, "Path was not found."},
      {5, "OS denied access to the file."},
      {8, "Not enough memory."},
      {11, "EXE file is invalid (must run on other platform or error in its image)."},
      {26, "A sharing violation occurred."},
      {27, "The filename association is incomplete or invalid."},
      {28, "DDE transaction could not be completed due to request timed out."},
      {29, "DDE transaction failed."},
      {30, "DDE transaction was not completed due to other DDE transactions."},
      {31, "There is no application associated with the given filename extension."},
      {32, "DLL was not found."},
      {20, "Unknown Error (20=0x14) occurred."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string("Unable to open hyper link:\n") + c.reason, std::string(Link::FormatOpenError(c.code)));
}

// With the real pointer over a shown grid: the link shows its hand cursor,
// and a cell without a target keeps the grid's.
TEST(GridCellsHyperLink, ThePointerOverALinkShowsTheHandCursor) {
  grid_loop_tests::CLoopFixture fx;
  Link link;
  link.SetText("www.example.org");
  fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(1, 1, &link, 1, 1, 0, 0, false);
  Link empty;
  empty.SetText("   ");
  fx.m_grid.SetCellRange(2, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(2, 1, &empty, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  const Link* pStored = dynamic_cast<const Link*>(fx.m_grid.GetCell(1, 1));
  ASSERT_NE(nullptr, pStored);
  ASSERT_NE(nullptr, pStored->GetCellCursor());
  // The pointer moves by a pixel back and forth until the cursor shows: a
  // pointer already resting there gives the grid no move to answer.
  const auto hoverUntil = [&](POINT pt, const std::function<bool()>& fnShown) {
    int n = 0;
    return testing_support::WaitFor([&] {
      if (fnShown()) return true;
      testing_support::input::MoveTo({pt.x + (n++ % 2), pt.y});
      return false;
    });
  };
  EXPECT_TRUE(hoverUntil(fx.At(1, 1), [&] { return ::GetCursor() == pStored->GetCellCursor(); }));
  const Link* pEmpty = dynamic_cast<const Link*>(fx.m_grid.GetCell(2, 1));
  ASSERT_NE(nullptr, pEmpty);
  EXPECT_TRUE(hoverUntil(fx.At(2, 1), [&] {
    return ::GetCursor() != pEmpty->GetCellCursor() && ::GetCursor() != pStored->GetCellCursor();
  }));
  testing_support::input::MoveTo({700, 560});
}
