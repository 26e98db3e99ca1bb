// The field chooser: the list of hidden columns by category, its category
// box, its floating frame and its docked band, and dragging a field onto
// the header or the group-by box with real input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CMenu.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/treegrid/CExtReportGridCategoryComboBox.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridColumnChooserMiniFrameWnd.h"
#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

using grid_loop_tests::RawMouse;
using grid_loop_tests::RawTap;
using testing_support::DibSurface;
using testing_support::WaitFor;

namespace {

typedef CExtReportGridWnd RG;
typedef CExtReportGridColumnChooserWnd Chooser;

// A chooser list that counts its drags and takes the quit message a drag
// posts again before the test's pump would.
class CTestChooser : public Chooser {
 public:
  explicit CTestChooser(RG* pGrid) : Chooser(pGrid) {}
  int m_nDrags = 0;
  int m_nQuitCode = -1;
  void DoItemDrag(const CExtGridHitTestInfo& ht) override {
    ++m_nDrags;
    Chooser::DoItemDrag(ht);
    MSG msg;
    if (::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) m_nQuitCode = int(msg.wParam);
  }
};

class CChooserGrid : public RG {
 public:
  bool m_bTestList = false;
  CWnd* CreateColumnChooserList() override {
    if (!m_bTestList) return RG::CreateColumnChooserList();
    CTestChooser* pList = new CTestChooser(this);
    if (!pList->Create(this, CRect(0, 0, 0, 0), IDC_COLUMN_CHOOSER, 0,
                       WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP))
      return NULL;
    return pList;
  }
  Chooser* List() { return TREEGRID_DOWNCAST(CExtReportGridColumnChooserWnd, GetColumnChooser()); }
  CExtReportGridCategoryComboBox* Box() {
    return TREEGRID_DOWNCAST(CExtReportGridCategoryComboBox, GetCategoryComboBox());
  }
};

std::string ListText(Chooser& list) {
  std::string s;
  for (LONG r = 0; r < list.GetRowCount(); ++r) {
    CExtGridCell* pCell = list.GetCell(0, r, 0, 0);
    CString t;
    if (pCell != NULL) pCell->GetText(t);
    s += std::string(t) + " ";
  }
  return s;
}

std::string Headers(RG& grid) {
  std::string s;
  for (LONG c = 0; c < grid.GetColumnCount(); ++c) {
    CString t;
    grid.GetCell(c, 0, 0, -1)->GetText(t);
    s += std::string(t) + " ";
  }
  return s;
}

std::string Groups(RG& grid) {
  std::string s;
  CExtReportGridSortOrder& order = grid.GetReportSortOrder();
  for (INT i = 0; i < order.GetGroupCount(); ++i) s += std::string(order.GetAt(i)->GetColumnName()) + " ";
  return s;
}

// Columns "Name" and "Size" shown and "Kind", "Date", "Owner" hidden in
// category "Files"; "Colour" and "Tag" hidden in "Marks".
struct Fixture {
  std::unique_ptr<grid_tests::CGridHost> host;
  CChooserGrid grid;
  explicit Fixture(bool bTestList = false, bool bVisible = true) {
    grid.m_bTestList = bTestList;
    host.reset(new grid_tests::CGridHost(bVisible, {60, 60, 700, 520}));
    grid_tests::MakeGrid(grid, *host, 620, 440, 0);
    grid.ModifyBehaviorStyleEx(0, CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, false);
    struct {
      const char* name;
      const char* category;
      bool bActive;
    } kColumns[] = {{"Name", "Files", true},   {"Kind", "Files", false}, {"Size", "Files", true},
                    {"Date", "Files", false},  {"Owner", "Files", false}, {"Colour", "Marks", false},
                    {"Tag", "Marks", false}};
    for (const auto& k : kColumns) {
      CExtReportGridColumn* pColumn = grid.RegisterColumn(k.name, k.category, k.bActive, false);
      if (pColumn != NULL) pColumn->SetExtent(100);
    }
    SelectCategory("Files");
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
  }
  ~Fixture() {
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
  }
  // Picks the entry in the box and tells its parent as the control does.
  void SelectCategory(const char* sCategory) {
    CExtReportGridCategoryComboBox* pBox = grid.Box();
    if (pBox == NULL) return;
    pBox->SetCurSel(pBox->FindStringExact(-1, sCategory));
    pBox->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(pBox->GetDlgCtrlID(), CBN_SELENDOK),
                                   LPARAM(pBox->GetSafeHwnd()));
  }
  void Dock(int nSide, RECT rcExtents = {150, 150, 150, 150}) {
    grid.List()->SetDockedExtents(rcExtents);
    grid.List()->SetDockSide(nSide);
    grid.ShowColumnChooser(true);
  }
};

TEST(ReportChooser, TheGridMakesItsListBoxAndHiddenFrame) {
  Fixture fx;
  Chooser* pList = fx.grid.List();
  ASSERT_NE(nullptr, pList);
  CExtReportGridCategoryComboBox* pBox = fx.grid.Box();
  ASSERT_NE(nullptr, pBox);
  EXPECT_EQ(UINT(RG::IDC_COLUMN_CHOOSER), UINT(pList->GetDlgCtrlID()));
  EXPECT_EQ(257, pBox->GetDlgCtrlID());
  EXPECT_EQ(pList->GetSafeHwnd(), ::GetParent(pBox->GetSafeHwnd()));
  EXPECT_EQ(DWORD(WS_EX_CONTROLPARENT), fx.grid.GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_EQ(DWORD(WS_EX_CONTROLPARENT), pList->GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_EQ(DWORD(CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS),
            pBox->GetStyle() & (CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS));
  // Floating and hidden: the list sits in a hidden chooser frame.
  EXPECT_EQ(AFX_IDW_DOCKBAR_FLOAT, pList->GetDockSide());
  CWnd* pFrame = pList->GetParent();
  ASSERT_NE(nullptr, TREEGRID_DOWNCAST(CExtReportGridColumnChooserMiniFrameWnd, pFrame));
  EXPECT_FALSE(pFrame->IsWindowVisible());
  EXPECT_FALSE(fx.grid.IsColumnChooserVisible());
  char szClass[64] = {};
  ::GetClassNameA(pFrame->GetSafeHwnd(), szClass, sizeof szClass);
  EXPECT_STREQ("Vantrex-ColumnChooser-MiniFrame", szClass);
  CString strCaption;
  pFrame->GetWindowText(strCaption);
  EXPECT_STREQ("Field Chooser", strCaption);
  EXPECT_EQ(fx.host->GetSafeHwnd(), ::GetWindow(pFrame->GetSafeHwnd(), GW_OWNER));
  // The system menu keeps Size, Move and Close only.
  CMenu* pSysMenu = pFrame->GetSystemMenu(FALSE);
  ASSERT_NE(nullptr, pSysMenu);
  std::vector<UINT> ids;
  for (int i = 0; i < int(pSysMenu->GetMenuItemCount()); ++i) ids.push_back(pSysMenu->GetMenuItemID(i) & 0xFFF0);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<UINT>{SC_SIZE, SC_MOVE, SC_CLOSE}), ids);
}

TEST(ReportChooser, ListsTheHiddenUngroupedColumnsOfTheCategorySortedByName) {
  Fixture fx;
  Chooser& list = *fx.grid.List();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* expected;
  } kSteps[] = {
      {"Files selected", [] {}, "Date Kind Owner "},
      {"Marks selected", [&] { fx.SelectCategory("Marks"); }, "Colour Tag "},
      {"Files again", [&] { fx.SelectCategory("Files"); }, "Date Kind Owner "},
      {"Name hidden", [&] { fx.grid.ActivateColumn("Name", "Files", false); }, "Date Kind Name Owner "},
      {"Kind shown", [&] { fx.grid.ActivateColumn("Kind", "Files", true); }, "Date Name Owner "},
      {"grouped by Owner",
       [&] {
         CExtReportGridSortOrder order;
         order.InsertAt(fx.grid.FindColumn("Owner", "Files"), 0, true);
         order.SetGroupCount(1);
         ASSERT_TRUE(fx.grid.SetReportSortOrder(order, false));
       },
       "Date Name "},
      {"ungrouped", [&] { ASSERT_TRUE(fx.grid.SetReportSortOrder(CExtReportGridSortOrder(), false)); },
       "Date Name Owner "},
      {"Date unregistered", [&] { fx.grid.UnregisterColumn(fx.grid.FindColumn("Date", "Files")); }, "Name Owner "},
  };
  for (const Step& k : kSteps) {
    k.act();
    EXPECT_EQ(k.expected, ListText(list)) << k.what;
  }
  // The rows are copies: without the sort arrow, not the registered cells.
  ASSERT_GT(list.GetRowCount(), 0);
  CExtReportGridColumn* pRow = TREEGRID_DOWNCAST(CExtReportGridColumn, list.GetCell(0, 0, 0, 0));
  ASSERT_NE(nullptr, pRow);
  EXPECT_FALSE(fx.grid.IsOwnColumn(pRow));
  EXPECT_EQ(0u, pRow->GetStyle() & CExtGridCell::__EGCS_SORT_ARROW);
}

// The list painted as its window paints it.
std::unique_ptr<DibSurface> PaintList(Chooser& list) {
  CRect rc;
  list.GetClientRect(&rc);
  std::unique_ptr<DibSurface> surface(new DibSurface(rc.Width(), rc.Height()));
  surface->Fill(RGB(1, 2, 3));
  CDC dc;
  dc.Attach(surface->dc());
  list.PaintViewBackground(dc, false);
  list.PaintVisibleItems(dc, false);
  dc.Detach();
  return surface;
}

TEST(ReportChooser, AnEmptyCategoryShowsTheNoFieldsTextCentred) {
  Fixture fx;
  fx.Dock(AFX_IDW_DOCKBAR_LEFT, {200, 150, 150, 150});
  Chooser& list = *fx.grid.List();
  CString strText;
  fx.grid.GetNoFieldsText(strText);
  EXPECT_STREQ("(no fields available)", strText);
  // The shadow, darkened where it would not read on the face.
  const COLORREF clrText =
      CExtColorContrast::ReadableInk(list.GetItemColor(COLOR_BTNSHADOW), list.GetItemColor(COLOR_BTNFACE));
  EXPECT_GE(CExtColorContrast::Ratio(clrText, list.GetItemColor(COLOR_BTNFACE)), CExtColorContrast::kMinReadable);
  struct Case {
    const char* what;
    std::function<void()> act;
    bool bText;
  } kCases[] = {
      {"three hidden fields", [] {}, false},
      {"every field shown", [&] { fx.grid.ActivateColumn(NULL, "Files", true); }, true},
      {"no category", [&] { list.FillFromCategory(NULL); }, true},
  };
  for (const Case& k : kCases) {
    k.act();
    const CRect rcView = list.GetViewRect();
    ASSERT_GT(rcView.Height(), 100);
    std::unique_ptr<DibSurface> s = PaintList(list);
    // The text's pixels, in the middle band of the view (below any row).
    CRect rcBox(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    int n = 0;
    for (int y = rcView.top + rcView.Height() / 3; y < rcView.bottom - rcView.Height() / 3; ++y)
      for (int x = rcView.left; x < rcView.right; ++x)
        if (s->Pixel(x, y) == clrText) {
          ++n;
          rcBox.left = std::min(rcBox.left, LONG(x));
          rcBox.right = std::max(rcBox.right, LONG(x + 1));
          rcBox.top = std::min(rcBox.top, LONG(y));
          rcBox.bottom = std::max(rcBox.bottom, LONG(y + 1));
        }
    EXPECT_EQ(k.bText, n > 20) << k.what << ": " << n;
    if (!k.bText || n == 0) continue;
    // (The platform's centring of a single line may be off by a few pixels.)
    EXPECT_NEAR(rcView.CenterPoint().x, rcBox.CenterPoint().x, 10) << k.what;
    EXPECT_NEAR(rcView.CenterPoint().y, rcBox.CenterPoint().y, 3) << k.what;
    EXPECT_LT(rcBox.Height(), 16) << k.what;
    // Face colour all around the text.
    EXPECT_EQ(list.GetItemColor(COLOR_BTNFACE), s->Pixel(rcView.left + 2, rcView.CenterPoint().y)) << k.what;
  }
}

TEST(ReportChooser, DockedAtEachSideItTakesItsBandOfTheGrid) {
  const RECT rcExtents = {120, 90, 110, 80};
  struct Case {
    int nSide;
    const char* what;
  } kCases[] = {{AFX_IDW_DOCKBAR_LEFT, "left"},
                {AFX_IDW_DOCKBAR_TOP, "top"},
                {AFX_IDW_DOCKBAR_RIGHT, "right"},
                {AFX_IDW_DOCKBAR_BOTTOM, "bottom"}};
  for (const Case& k : kCases) {
    Fixture fx;
    CRect rcClient;
    fx.grid.GetClientRect(&rcClient);
    fx.Dock(k.nSide, rcExtents);
    Chooser* pList = fx.grid.List();
    ASSERT_EQ(fx.grid.GetSafeHwnd(), ::GetParent(pList->GetSafeHwnd())) << k.what;
    EXPECT_TRUE(fx.grid.IsColumnChooserVisible()) << k.what;
    CRect rcBand = rcClient;
    switch (k.nSide) {
      case AFX_IDW_DOCKBAR_LEFT: rcBand.right = rcBand.left + 120; break;
      case AFX_IDW_DOCKBAR_TOP: rcBand.bottom = rcBand.top + 90; break;
      case AFX_IDW_DOCKBAR_RIGHT: rcBand.left = rcBand.right - 110; break;
      default: rcBand.top = rcBand.bottom - 80; break;
    }
    CRect rcList;
    pList->GetWindowRect(&rcList);
    fx.grid.ScreenToClient(&rcList);
    EXPECT_EQ(rcBand, rcList) << k.what;
    // The grid's own cells keep out of the band.
    CRect rcView = fx.grid.GetViewRect(), rcOverlap;
    EXPECT_FALSE(rcOverlap.IntersectRect(&rcView, &rcBand)) << k.what;
    // The box fills the top of the list.
    CRect rcBox;
    fx.grid.Box()->GetWindowRect(&rcBox);
    pList->ScreenToClient(&rcBox);
    EXPECT_EQ(0, rcBox.top) << k.what;
    EXPECT_EQ(0, rcBox.left) << k.what;
    EXPECT_EQ(rcList.Width(), rcBox.Width()) << k.what;
    EXPECT_LE(pList->GetViewRect().top, rcBox.bottom) << k.what;
    EXPECT_GE(pList->GetViewRect().top, rcBox.bottom - 1) << k.what;
    // Hidden, it gives the band back.
    fx.grid.ShowColumnChooser(false);
    EXPECT_FALSE(fx.grid.IsColumnChooserVisible()) << k.what;
    rcView = fx.grid.GetViewRect();
    EXPECT_TRUE(rcOverlap.IntersectRect(&rcView, &rcBand)) << k.what;
  }
  // Extents below 1 are stored as 1.
  Fixture fx;
  fx.grid.List()->SetDockedExtents(CRect(0, -5, 7, 0));
  EXPECT_EQ(CRect(1, 1, 7, 1), CRect(fx.grid.List()->GetDockedExtents()));
}

TEST(ReportChooser, ClosingTheFrameHidesItAndShowingReusesIt) {
  Fixture fx;
  Chooser* pList = fx.grid.List();
  const HWND hList = pList->GetSafeHwnd();
  const HWND hFrame = ::GetParent(hList);
  fx.grid.ShowColumnChooser(true);
  EXPECT_TRUE(::IsWindowVisible(hFrame));
  EXPECT_TRUE(fx.grid.IsColumnChooserVisible());
  // The list fills the frame's client area, also after a resize.
  for (SIZE size : {SIZE{200, 300}, SIZE{260, 340}}) {
    ::SetWindowPos(hFrame, NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcClient, rcList;
    ::GetClientRect(hFrame, &rcClient);
    ::GetWindowRect(hList, &rcList);
    ::ScreenToClient(hFrame, reinterpret_cast<POINT*>(&rcList.left));
    ::ScreenToClient(hFrame, reinterpret_cast<POINT*>(&rcList.right));
    EXPECT_EQ(rcClient, rcList) << size.cx;
    EXPECT_EQ(UINT(RG::IDC_COLUMN_CHOOSER), UINT(::GetDlgCtrlID(hList)));
  }
  struct Case {
    const char* what;
    std::function<void()> close;
  } kCases[] = {
      {"WM_CLOSE", [&] { ::SendMessageA(hFrame, WM_CLOSE, 0, 0); }},
      {"system menu Close", [&] { ::SendMessageA(hFrame, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& k : kCases) {
    k.close();
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(hFrame); })) << k.what;
    EXPECT_TRUE(::IsWindow(hFrame)) << k.what;
    EXPECT_FALSE(fx.grid.IsColumnChooserVisible()) << k.what;
    fx.grid.ShowColumnChooser(true);
    EXPECT_EQ(hList, fx.grid.GetColumnChooser()->GetSafeHwnd()) << k.what;
    EXPECT_EQ(hFrame, ::GetParent(hList)) << k.what;
    EXPECT_TRUE(::IsWindowVisible(hFrame)) << k.what;
  }
}

TEST(ReportChooser, DockingAndFloatingMoveTheListBetweenGridAndFrame) {
  Fixture fx;
  Chooser* pList = fx.grid.List();
  const HWND hList = pList->GetSafeHwnd();
  const HWND hFirstFrame = ::GetParent(hList);
  fx.Dock(AFX_IDW_DOCKBAR_RIGHT);
  EXPECT_EQ(fx.grid.GetSafeHwnd(), ::GetParent(hList));
  EXPECT_FALSE(::IsWindow(hFirstFrame));
  pList->SetDockSide(AFX_IDW_DOCKBAR_FLOAT);
  const HWND hFrame = ::GetParent(hList);
  ASSERT_NE(fx.grid.GetSafeHwnd(), hFrame);
  EXPECT_NE(nullptr, TREEGRID_DOWNCAST(CExtReportGridColumnChooserMiniFrameWnd, CWnd::FromHandlePermanent(hFrame)));
  EXPECT_TRUE(::IsWindowVisible(hFrame));
  EXPECT_EQ(hList, fx.grid.GetColumnChooser()->GetSafeHwnd());
  EXPECT_EQ("Date Kind Owner ", ListText(*pList));
  // The grid takes its floating frame with it.
  fx.grid.DestroyWindow();
  EXPECT_FALSE(::IsWindow(hFrame));
  EXPECT_FALSE(::IsWindow(hList));
}

// Runs the step once from inside the field drag's loop, as soon as a field
// is being dragged (a thread timer the loop pumps looks for it).
class DuringDrag {
 public:
  explicit DuringDrag(std::function<void()> fn) {
    s_fn = std::move(fn);
    m_nId = ::SetTimer(NULL, 0, 10, &Proc);
  }
  ~DuringDrag() {
    ::KillTimer(NULL, m_nId);
    s_fn = nullptr;
  }

 private:
  static void CALLBACK Proc(HWND, UINT, UINT_PTR, DWORD) {
    if (!s_fn || Chooser::g_pDraggedColumn == NULL) return;
    std::function<void()> fn = std::move(s_fn);
    s_fn = nullptr;
    fn();
  }
  static std::function<void()> s_fn;
  UINT_PTR m_nId;
};
std::function<void()> DuringDrag::s_fn;

// A docked chooser of "Files" beside the grid, the group-by box shown, the
// host in front.
struct DragFixture : Fixture {
  CTestChooser* list;
  DragFixture() : Fixture(true) {
    Dock(AFX_IDW_DOCKBAR_LEFT);
    grid.ShowGroupArea(true);
    list = static_cast<CTestChooser*>(grid.List());
    WaitFor([&] {
      ::SetForegroundWindow(host->GetSafeHwnd());
      return ::GetForegroundWindow() == host->GetSafeHwnd();
    });
    ::RedrawWindow(host->GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  POINT Row(LONG nRow) {
    CRect rc;
    list->CalcCellRects(0, nRow, 0, 0, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(*list, rc.left + 30, rc.CenterPoint().y);
  }
  POINT Header(LONG nColumn, LONG dx) {
    CRect rc;
    grid.CalcCellRects(nColumn, 0, 0, -1, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(grid, rc.left + dx, rc.CenterPoint().y);
  }
  POINT GroupBox() {
    CRect rc;
    grid.GetGroupArea()->GetClientRect(&rc);
    return grid_tests::ScreenPt(*grid.GetGroupArea(), rc.left + 40, rc.CenterPoint().y);
  }
  POINT Cells() {
    CRect rc = grid.GetViewRect();
    return grid_tests::ScreenPt(grid, rc.CenterPoint().x, rc.bottom - 20);
  }
  // Presses on the row, drags to the target and runs the step there; then
  // the left button goes up over the target (after the drag ended, with
  // bReleaseAfter).
  void Drag(LONG nRow, POINT ptTo, std::function<void()> fnAtTarget = nullptr, bool bReleaseAfter = false) {
    const POINT ptFrom = Row(nRow);
    DuringDrag during([=] {
      if (fnAtTarget) fnAtTarget();
      if (!bReleaseAfter) RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
    });
    RawMouse(ptFrom, 0);
    RawMouse(ptFrom, MOUSEEVENTF_LEFTDOWN);
    RawMouse({ptFrom.x + 8, ptFrom.y + 2}, 0);
    RawMouse({(ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2}, 0);
    RawMouse(ptTo, 0);
    if (bReleaseAfter) {
      WaitFor([&] { return list->m_nDrags == 1 && Chooser::g_pDraggedColumn == NULL; });
      RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
    }
    WaitFor([&] {
      return list->m_nDrags == 1 && Chooser::g_pDraggedColumn == NULL &&
             (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0 && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
    });
    // A drag that never started leaves no button down for the next case.
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) {
      RawMouse(ptTo, MOUSEEVENTF_LEFTUP);
      WaitFor([&] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; });
    }
  }
  // Below the list's rows.
  POINT ListBottom() {
    CRect rc = list->GetViewRect();
    return grid_tests::ScreenPt(*list, rc.CenterPoint().x, rc.bottom - 10);
  }
};

TEST(ReportChooser, DroppingAFieldShowsOrGroupsItAndTakesItOffTheList) {
  struct Case {
    const char* what;
    int nTarget;  // 0 header, 1 group-by box, 2 the grid's cells
    LONG nColumn, dx;
    const char* headers;
    const char* groups;
    const char* list;
  } kCases[] = {
      {"right half of Name", 0, 0, 70, "Name Kind Size ", "", "Date Owner "},
      {"left half of Name", 0, 0, 20, "Kind Name Size ", "", "Date Owner "},
      {"right half of Size", 0, 1, 70, "Name Size Kind ", "", "Date Owner "},
      {"the group-by box", 1, 0, 0, "Name Size ", "Kind ", "Date Owner "},
      {"the cells", 2, 0, 0, "Name Size ", "", "Date Kind Owner "},
  };
  for (const Case& k : kCases) {
    DragFixture fx;
    ASSERT_EQ("Date Kind Owner ", ListText(*fx.list));
    const POINT ptTo = k.nTarget == 0 ? fx.Header(k.nColumn, k.dx) : k.nTarget == 1 ? fx.GroupBox() : fx.Cells();
    fx.Drag(1, ptTo);
    EXPECT_EQ(1, fx.list->m_nDrags) << k.what;
    EXPECT_EQ(k.headers, Headers(fx.grid)) << k.what;
    EXPECT_EQ(k.groups, Groups(fx.grid)) << k.what;
    EXPECT_EQ(k.list, ListText(*fx.list)) << k.what;
    // (The grid may hold the capture for its hover.)
    EXPECT_NE(fx.list->GetSafeHwnd(), ::GetCapture()) << k.what;
  }
}

TEST(ReportChooser, KeysCancellationAndQuitDropNothingButButtonsDrop) {
  struct Case {
    const char* what;
    std::function<void(DragFixture&)> act;
    bool bDropped;
    int nQuitCode;
  } kCases[] = {
      {"nothing", [](DragFixture&) {}, true, -1},
      {"Shift", [](DragFixture&) { RawTap(VK_SHIFT); }, true, -1},
      {"right button press", [](DragFixture& fx) {
         RawMouse(fx.Header(0, 70), MOUSEEVENTF_RIGHTDOWN);
         // Released away from the header, so that no header menu opens.
         RawMouse(fx.ListBottom(), MOUSEEVENTF_RIGHTUP);
       }, true, -1},
      {"Esc", [](DragFixture&) { RawTap(VK_ESCAPE); }, false, -1},
      {"letter key", [](DragFixture&) { RawTap('A'); }, false, -1},
      {"WM_CANCELMODE posted", [](DragFixture& fx) { fx.list->PostMessage(WM_CANCELMODE); }, false, -1},
      {"WM_CANCELMODE sent", [](DragFixture& fx) { fx.list->SendMessage(WM_CANCELMODE); }, false, -1},
      {"WM_ACTIVATEAPP", [](DragFixture& fx) { fx.host->PostMessage(WM_ACTIVATEAPP, FALSE, 0); }, false, -1},
      {"capture taken", [](DragFixture& fx) { ::SetCapture(fx.host->GetSafeHwnd()); }, false, -1},
      {"WM_KILLFOCUS sent", [](DragFixture& fx) { fx.list->SendMessage(WM_KILLFOCUS); }, false, -1},
      {"WM_SYSCOMMAND", [](DragFixture& fx) { fx.host->PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0); }, false, -1},
      {"WM_QUIT", [](DragFixture&) { ::PostQuitMessage(7); }, false, 7},
  };
  for (const Case& k : kCases) {
    DragFixture fx;
    fx.Drag(1, fx.Header(0, 70), [&] { k.act(fx); }, k.nQuitCode >= 0);
    if (::GetCapture() == fx.host->GetSafeHwnd()) ::ReleaseCapture();
    EXPECT_EQ(1, fx.list->m_nDrags) << k.what;
    EXPECT_EQ(k.bDropped ? "Name Kind Size " : "Name Size ", Headers(fx.grid)) << k.what;
    EXPECT_EQ(k.bDropped ? "Date Owner " : "Date Kind Owner ", ListText(*fx.list)) << k.what;
    EXPECT_EQ("", Groups(fx.grid)) << k.what;
    EXPECT_EQ(k.nQuitCode, fx.list->m_nQuitCode) << k.what;
    // (The grid may hold the capture for its hover.)
    EXPECT_NE(fx.list->GetSafeHwnd(), ::GetCapture()) << k.what;
  }
}

}  // namespace
