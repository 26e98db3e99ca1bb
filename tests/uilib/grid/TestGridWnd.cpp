// The grid window's provider, behaviour styles and storage mapping: where a
// cell of each area lives in the provider, which positions have none, and
// how outer counts and inner structure change the provider's series.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridDataProvider.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include "uilib/grid/CExtGridDataProviderMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

typedef CExtGridBaseWnd G;

// The provider's cell at a storage position, made when missing.
CExtGridCell* StorageCell(CExtGridWnd& grid, ULONG nCol, ULONG nRow) {
  return grid.GetDataProvider()->GetCell(nCol, nRow, RUNTIME_CLASS(CExtGridCell));
}

TEST(GridWnd, BehaviourStylesStartAtTheDefaultAndChangeByAddAndRemove) {
  CExtGridWnd grid;
  EXPECT_EQ(0x081E0090u, grid.GetBehaviorStyle());
  EXPECT_EQ(0u, grid.GetBehaviorStyleEx());
  EXPECT_EQ(0x081E0090u, grid.ModifyBehaviorStyle(0x1, 0, false));
  EXPECT_EQ(0x081E0091u, grid.GetBehaviorStyle());
  // A bit both added and removed ends up set; the old style is answered.
  EXPECT_EQ(0x081E0091u, grid.ModifyBehaviorStyle(0x10, 0x10 | 0x1, false));
  EXPECT_EQ(0x081E0090u, grid.GetBehaviorStyle());
  EXPECT_EQ(0u, grid.ModifyBehaviorStyleEx(0x1000, 0, false));
  EXPECT_EQ(0x1000u, grid.GetBehaviorStyleEx());
}

TEST(GridWnd, CellsOfEachAreaLiveAtTheirStoragePosition) {
  CExtGridWnd grid;
  grid.SetColumnCount(2, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(1, false);
  // No outer columns: the header of inner column 1 is storage (1, 0).
  CExtGridCell* pStorage = StorageCell(grid, 1, 0);
  ASSERT_NE(nullptr, pStorage);
  EXPECT_EQ(pStorage, grid.GetColumnHeaderCell(1, 0, RUNTIME_CLASS(CExtGridCell)));
  // One left outer column moves the inner columns one storage column on.
  ASSERT_EQ(0, grid.SetOuterColumnCountLeft(1, false));
  EXPECT_EQ(StorageCell(grid, 2, 0), grid.GetColumnHeaderCell(1, 0, RUNTIME_CLASS(CExtGridCell)));
  // Right outer, bottom outer and inner cells by the same table.
  grid.SetOuterColumnCountRight(2, false);
  grid.SetOuterRowCountBottom(1, false);
  const struct {
    LONG nCol, nRow;
    INT nColType, nRowType;
    ULONG nStorageCol, nStorageRow;
  } kCases[] = {
      {0, 2, -1, 0, 0, 4},  // left outer beside inner row 2: L=1 R=2 T=1 B=1
      {1, 0, 1, 0, 2, 2},   // right outer
      {1, 0, 0, 1, 4, 1},   // bottom outer below inner column 1
      {1, 2, 0, 0, 4, 4},   // inner
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.nCol << "," << c.nRow << " types " << c.nColType << "," << c.nRowType);
    EXPECT_EQ(StorageCell(grid, c.nStorageCol, c.nStorageRow),
              grid.GetCell(c.nCol, c.nRow, c.nColType, c.nRowType, RUNTIME_CLASS(CExtGridCell)));
  }
}

TEST(GridWnd, CornersAndIndexesPastTheCountsHaveNoCell) {
  CExtGridWnd grid;
  grid.SetColumnCount(2, false);
  grid.SetRowCount(2, false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterColumnCountLeft(1, false);
  CRuntimeClass* pRTC = RUNTIME_CLASS(CExtGridCell);
  const struct {
    LONG nCol, nRow;
    INT nColType, nRowType;
  } kNull[] = {
      {0, 0, -1, -1},  // corner
      {2, 0, 0, 0},    // past the inner columns
      {0, 2, 0, 0},    // past the inner rows
      {1, 0, -1, 0},   // past the left outer columns
      {0, 1, 0, -1},   // past the top outer rows
      {0, 0, 1, 0},    // no right outer columns
      {-1, 0, 0, 0},   // negative
      {0, 0, 2, 0},    // no such type
  };
  for (const auto& c : kNull) {
    SCOPED_TRACE(testing::Message() << c.nCol << "," << c.nRow << " types " << c.nColType << "," << c.nRowType);
    EXPECT_EQ(nullptr, grid.GetCell(c.nCol, c.nRow, c.nColType, c.nRowType, pRTC));
  }
  EXPECT_NE(nullptr, grid.GetCell(1, 1, 0, 0, pRTC));
}

TEST(GridWnd, OuterCountsInsertAndRemoveStorageAtTheEndOfTheirBlock) {
  CExtGridWnd grid;
  grid.SetColumnCount(2, false);
  grid.SetRowCount(1, false);
  CExtGridDataProvider& dp = *grid.GetDataProvider();
  // Mark the inner columns by their user value.
  grid.GetCell(0, 0, 0, 0, RUNTIME_CLASS(CExtGridCell))->SetLParam(100);
  grid.GetCell(1, 0, 0, 0, RUNTIME_CLASS(CExtGridCell))->SetLParam(101);
  // 0 -> 2 left outer columns: two storage columns at 0.
  EXPECT_EQ(0, grid.SetOuterColumnCountLeft(2, false));
  ASSERT_EQ(4u, dp.GetColumnCount());
  EXPECT_EQ(100, dp.GetCell(2, 0)->GetLParam());
  // Same count: nothing changes, answer 1.
  EXPECT_EQ(1, grid.SetOuterColumnCountLeft(2, false));
  // Mark the left outer columns, grow to 3, then shrink 3 -> 1: storage
  // columns 1 and 2 go, column 0 stays.
  grid.GetCell(0, 0, -1, 0, RUNTIME_CLASS(CExtGridCell))->SetLParam(10);
  grid.GetCell(1, 0, -1, 0, RUNTIME_CLASS(CExtGridCell))->SetLParam(11);
  EXPECT_EQ(2, grid.SetOuterColumnCountLeft(3, false));
  ASSERT_EQ(5u, dp.GetColumnCount());
  EXPECT_EQ(11, dp.GetCell(1, 0)->GetLParam());
  EXPECT_EQ(100, dp.GetCell(3, 0)->GetLParam());
  EXPECT_EQ(3, grid.SetOuterColumnCountLeft(1, false));
  ASSERT_EQ(3u, dp.GetColumnCount());
  EXPECT_EQ(10, dp.GetCell(0, 0)->GetLParam());
  EXPECT_EQ(100, dp.GetCell(1, 0)->GetLParam());
  EXPECT_EQ(101, dp.GetCell(2, 0)->GetLParam());
  // Right outer rows/columns go after the left block, top before bottom.
  grid.SetOuterColumnCountRight(1, false);
  EXPECT_EQ(100, dp.GetCell(2, 0)->GetLParam());
  grid.SetOuterRowCountBottom(1, false);
  grid.SetOuterRowCountTop(1, false);
  ASSERT_EQ(3u, dp.GetRowCount());
  EXPECT_EQ(100, dp.GetCell(2, 2)->GetLParam());
}

TEST(GridWnd, InnerStructureGoesToTheProviderUnlessTheProviderCounts) {
  CExtGridWnd grid;
  grid.SetOuterColumnCountLeft(1, false);
  EXPECT_TRUE(grid.InsertColumns(0, 3, false));
  EXPECT_EQ(3, grid.GetColumnCount());
  EXPECT_EQ(4u, grid.GetDataProvider()->GetColumnCount());
  EXPECT_FALSE(grid.InsertColumns(5, 1, false));  // past the count
  EXPECT_FALSE(grid.InsertColumns(0, -1, false));
  EXPECT_TRUE(grid.InsertColumns(0, 0, false));
  EXPECT_EQ(2, grid.RemoveColumns(1, 2, false));
  EXPECT_EQ(2u, grid.GetDataProvider()->GetColumnCount());
  EXPECT_EQ(0, grid.RemoveColumns(0, 5, false));  // past the count
  // With the provider counting, structure changes are refused and the
  // counts come from the provider less the outer series.
  grid.GetDataProvider()->InsertColumns(2, 4);
  grid.ModifyScrollItemWndStyleEx(G::GRID_EX_DATA_PROVIDER_COUNTS, 0, false);
  EXPECT_FALSE(grid.InsertColumns(0, 1, false));
  EXPECT_EQ(0, grid.RemoveColumns(0, 1, false));
  EXPECT_EQ(5, grid.GetColumnCount());
  EXPECT_EQ(6u, grid.GetDataProvider()->GetColumnCount());
}

TEST(GridWnd, SetCellRangeStaysWithinOneArea) {
  CExtGridWnd grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(1, false);
  CExtGridCell source;
  source.SetLParam(7);
  EXPECT_TRUE(grid.SetCellRange(1, 1, &source, 2, 2, 0, 0, false));
  EXPECT_EQ(7, grid.GetCell(2, 2)->GetLParam());
  EXPECT_EQ(nullptr, grid.GetCell(0, 0));
  EXPECT_FALSE(grid.SetCellRange(2, 0, &source, 2, 1, 0, 0, false));  // one column past the end
  EXPECT_FALSE(grid.SetCellRange(0, 0, &source, 1, 2, 0, -1, false));  // two rows of one top row
  EXPECT_TRUE(grid.SetCellRange(0, 0, &source, 3, 1, 0, -1, false));
  EXPECT_EQ(7, grid.GetColumnHeaderCell(2)->GetLParam());
  EXPECT_TRUE(grid.SetCellRange(0, 0, &source, 0, 5, 0, 0, false));  // zero count
  // A null source clears.
  EXPECT_TRUE(grid.SetCellRange(1, 1, NULL, 2, 2, 0, 0, false));
  EXPECT_EQ(nullptr, grid.GetCell(2, 2));
}

// A provider with five virtual rows whose data end is reached.
class CFiveRowProvider : public CExtGridDataProviderMemory {
 public:
  ULONG GetVirtualRowCount() const override { return 5; }
  bool IsBeginOfDataReached(bool) const override { return false; }
};

TEST(GridWnd, AVirtualAxisEndsWhereTheProviderSays) {
  typedef CExtScrollItemWnd SIW;
  typedef CExtGridHitTestInfo HT;
  CExtGridWnd grid;
  grid.SetDataProvider(new CFiveRowProvider);
  grid.ModifyScrollItemWndStyle(SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_VIRTUAL << 2), 0, false);
  grid.SetColumnCount(2, false);
  grid.GetDataProvider()->InsertRows(0, 6);
  grid.SetOuterRowCountTop(1, false);  // reserves one of the provider's rows
  EXPECT_EQ(-1, grid.GetRowCount());
  // Five virtual rows less one reserved: rows 0..3 walk, 4 stops; the walk
  // of the top outer area is not stopped.
  EXPECT_FALSE(grid.OnPreWalkRow(3, HT::AREA_INNER));
  EXPECT_TRUE(grid.OnPreWalkRow(4, HT::AREA_INNER));
  EXPECT_FALSE(grid.OnPreWalkRow(4, HT::AREA_TOP | HT::AREA_OUTER));
  // Cells of a virtual axis are addressed up to the provider's count.
  EXPECT_NE(nullptr, grid.GetCell(1, 4, 0, 0, RUNTIME_CLASS(CExtGridCell)));
  EXPECT_EQ(nullptr, grid.GetCell(1, 5, 0, 0, RUNTIME_CLASS(CExtGridCell)));
  // The provider answers for the virtual axis; the other one is at its begin.
  EXPECT_FALSE(grid.IsBeginOfDataReached(false));
  EXPECT_TRUE(grid.IsBeginOfDataReached(true));
}

// Notes the hover changes a cell is told about.
struct CHoverCell : public CExtGridCell {
  using CExtGridCell::CExtGridCell;
  struct Event {
    LONG nCol, nRow;
    bool bEnter, bLeave;
  };
  static std::vector<Event> s_events;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  void OnHoverChange(CExtGridWnd&, const CExtGridHitTestInfo& ht, bool bEnter, bool bLeave) override {
    s_events.push_back({ht.m_nColNo, ht.m_nRowNo, bEnter, bLeave});
  }
};
std::vector<CHoverCell::Event> CHoverCell::s_events;

TEST(GridWnd, CellsHearTheMouseEnterAndLeave) {
  namespace input = testing_support::input;
  typedef CExtScrollItemWnd SIW;
  grid_tests::CGridHost host(true);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200,
                                   SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS,
                                   G::GRID_EX_HOVER_INNER));
  grid.SetColumnCount(3, false);
  grid.SetRowCount(3, false);
  CHoverCell cell;
  ASSERT_TRUE(grid.SetCellRange(0, 0, &cell, 3, 3, 0, 0, false));
  grid.UpdateScrollBars();
  CRect rc11, rc21;
  ASSERT_TRUE(grid.CalcCellRects(1, 1, 0, 0, &rc11, NULL, NULL, NULL));
  ASSERT_TRUE(grid.CalcCellRects(2, 1, 0, 0, &rc21, NULL, NULL, NULL));
  input::MoveTo(grid_tests::ScreenPt(grid, 290, 190));
  testing_support::PumpMessages(50);
  CHoverCell::s_events.clear();
  input::MoveTo(grid_tests::ScreenPt(grid, rc11.CenterPoint().x, rc11.CenterPoint().y));
  ASSERT_TRUE(testing_support::WaitFor([] { return !CHoverCell::s_events.empty(); }));
  // Entering first; moving within the cell tells it neither enter nor leave.
  EXPECT_EQ(1, CHoverCell::s_events[0].nCol);
  EXPECT_EQ(1, CHoverCell::s_events[0].nRow);
  EXPECT_TRUE(CHoverCell::s_events[0].bEnter);
  for (const auto& e : CHoverCell::s_events) EXPECT_FALSE(e.bLeave);
  CHoverCell::s_events.clear();
  input::MoveTo(grid_tests::ScreenPt(grid, rc21.CenterPoint().x, rc21.CenterPoint().y));
  ASSERT_TRUE(testing_support::WaitFor([] { return CHoverCell::s_events.size() >= 2; }));
  // The old cell leaves, then the new one enters.
  EXPECT_EQ(1, CHoverCell::s_events[0].nCol);
  EXPECT_TRUE(CHoverCell::s_events[0].bLeave);
  EXPECT_FALSE(CHoverCell::s_events[0].bEnter);
  EXPECT_EQ(2, CHoverCell::s_events[1].nCol);
  EXPECT_TRUE(CHoverCell::s_events[1].bEnter);
  EXPECT_FALSE(CHoverCell::s_events[1].bLeave);
  input::MoveTo(grid_tests::ScreenPt(grid, 600, 600));
}

TEST(GridWnd, ACellChoosesItsCursorFirstAndPartsAreOnlyForCellsInView) {
  typedef CExtScrollItemWnd SIW;
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 200, 100,
                                   SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS));
  grid.SetColumnCount(2, false);
  grid.SetRowCount(40, false);
  grid.UpdateScrollBars();
  CExtGridCellEx cell;
  cell.SetCellCursor(CExtGridCellEx::CopyCursorHandle(::LoadCursor(NULL, IDC_HAND)));
  ASSERT_TRUE(grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false));
  const HCURSOR hOwn = static_cast<CExtGridCellEx*>(grid.GetCell(1, 1))->GetCellCursor();
  ASSERT_NE(nullptr, hOwn);
  CRect rc;
  ASSERT_TRUE(grid.CalcCellRects(1, 1, 0, 0, &rc, NULL, NULL, NULL));
  CExtGridHitTestInfo ht(rc.CenterPoint());
  grid.HitTest(ht, true, true);
  ASSERT_EQ(1, ht.m_nColNo);
  ASSERT_EQ(1, ht.m_nRowNo);
  ::SetCursor(grid.m_hCursorDefault);
  EXPECT_TRUE(grid.SelectCursor(ht));
  EXPECT_EQ(hOwn, ::GetCursor());
  // A cell without a cursor of its own leaves the choice to the grid.
  ASSERT_TRUE(grid.CalcCellRects(0, 1, 0, 0, &rc, NULL, NULL, NULL));
  CExtGridHitTestInfo htPlain(rc.CenterPoint());
  grid.HitTest(htPlain, true, true);
  EXPECT_TRUE(grid.SelectCursor(htPlain));
  EXPECT_EQ(grid.m_hCursorDefault, ::GetCursor());
  // Part rectangles: only for a cell in view; without a cell only the cell.
  RECT rcCell, rcText;
  EXPECT_FALSE(grid.CalcCellPartRects(0, 39, 0, 0, &rcCell, NULL, NULL, &rcText));
  EXPECT_TRUE(::IsRectEmpty(&rcCell));
  EXPECT_TRUE(grid.CalcCellPartRects(0, 2, 0, 0, &rcCell, NULL, NULL, &rcText));
  EXPECT_FALSE(::IsRectEmpty(&rcCell));
  EXPECT_TRUE(::IsRectEmpty(&rcText));
  EXPECT_TRUE(grid.CalcCellPartRects(1, 1, 0, 0, &rcCell, NULL, NULL, &rcText));
  EXPECT_FALSE(::IsRectEmpty(&rcText));
}

TEST(GridWnd, AChangeOfLookDropsTheGeneratedImagesOfTheProvidersIcons) {
  CExtGridWnd grid;
  testing_support::DibSurface bits(16, 16);
  bits.Fill(RGB(200, 40, 40));
  HBITMAP hBitmap = ::CreateBitmap(16, 16, 1, 32, bits.bits());
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), nullptr, false));
  ::DeleteObject(hBitmap);
  ASSERT_EQ(0, grid.GetDataProvider()->InsertIcon(&icon));
  CExtCmdIcon* pIcon = grid.GetDataProvider()->GetIcon(0);
  pIcon->GenerateDisabledImage(g_PaintManager.GetManager());
  ASSERT_FALSE(pIcon->m_bmpDisabled.IsEmpty());
  grid.RefreshForPaintManager(g_PaintManager.GetManager());
  EXPECT_TRUE(pIcon->m_bmpDisabled.IsEmpty());
  EXPECT_FALSE(pIcon->m_imageNormal.IsEmpty());
}

}  // namespace
