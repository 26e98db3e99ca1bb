// A grid window of 1,000,000 rows of their own heights, scrolled by pixel,
// with a header row, a header column and one column of keys: paged to the
// end, hit-tested there, then sorted with a whole column selected. Every
// step must cost about what the rows cost once: a watchdog ends the run when
// the whole journey takes longer than any linear cost could, so that a
// return to cost by the square of the rows fails rather than hangs.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/CExtGridCellLayers.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

// A row header with its own height and the number of its row before sorting.
class CMillionRowHeaderCell : public CExtGCE<CExtGridCell> {
  DECLARE_SERIAL(CMillionRowHeaderCell)
 public:
  explicit CMillionRowHeaderCell(CExtGridDataProvider* pDataProvider = NULL) : CExtGCE<CExtGridCell>(pDataProvider) {}
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  void Assign(const CExtGridCell& other) override {
    CExtGCE<CExtGridCell>::Assign(other);
    if (other.IsKindOf(RUNTIME_CLASS(CMillionRowHeaderCell)))
      m_nId = static_cast<const CMillionRowHeaderCell&>(other).m_nId;
  }
  LONG m_nId = -1;
};

// An integer key, as the number cells give their values.
class CMillionKeyCell : public CExtGridCell {
  DECLARE_SERIAL(CMillionKeyCell)
 public:
  explicit CMillionKeyCell(CExtGridDataProvider* pDataProvider = NULL) : CExtGridCell(pDataProvider) {}
  void GetVariant(VARIANT& var) const override {
    ::VariantClear(&var);
    var.vt = VT_I4;
    var.lVal = m_nValue;
  }
  void Assign(const CExtGridCell& other) override {
    CExtGridCell::Assign(other);
    if (other.IsKindOf(RUNTIME_CLASS(CMillionKeyCell))) m_nValue = static_cast<const CMillionKeyCell&>(other).m_nValue;
  }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  LONG m_nValue = 0;
};

IMPLEMENT_SERIAL(CMillionRowHeaderCell, CExtGridCell, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMillionKeyCell, CExtGridCell, VERSIONABLE_SCHEMA | 1)

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;
typedef CExtScrollItemWnd SIW;

const LONG kRows = 1000000;
// Far above the journey's linear cost in a debug build under load, far
// below what a cost by the square of the rows would take.
const DWORD kWatchdogMs = 600000;

LONG HeightOf(LONG nId) { return 12 + nId % 23; }
LONG KeyOf(LONG nId) { return LONG((LONGLONG(nId) * 7919) % 1000003); }

// Ends the process when the scope is not left in time.
class CWatchdog {
 public:
  explicit CWatchdog(DWORD dwMs) : m_dwMs(dwMs), m_hDone(::CreateEventA(NULL, TRUE, FALSE, NULL)) {
    m_hThread = ::CreateThread(NULL, 0, &CWatchdog::Run, this, 0, NULL);
  }
  ~CWatchdog() {
    ::SetEvent(m_hDone);
    if (m_hThread != NULL) {
      ::WaitForSingleObject(m_hThread, INFINITE);
      ::CloseHandle(m_hThread);
    }
    ::CloseHandle(m_hDone);
  }

 private:
  static DWORD WINAPI Run(LPVOID pParam) {
    CWatchdog* pThis = static_cast<CWatchdog*>(pParam);
    if (::WaitForSingleObject(pThis->m_hDone, pThis->m_dwMs) == WAIT_TIMEOUT) {
      std::fprintf(stderr, "the million-row journey did not end within %lu ms: some step costs more than linear\n",
                   (unsigned long)pThis->m_dwMs);
      std::fflush(stderr);
      ::TerminateProcess(::GetCurrentProcess(), 3);
    }
    return 0;
  }
  DWORD m_dwMs;
  HANDLE m_hDone;
  HANDLE m_hThread;
};

LONG IdOfRow(CExtGridWnd& grid, LONG nRow) {
  CExtGridCell* pCell = grid.GetCell(0, nRow, -1, 0);
  return pCell != NULL && pCell->IsKindOf(RUNTIME_CLASS(CMillionRowHeaderCell))
             ? static_cast<CMillionRowHeaderCell*>(pCell)->m_nId
             : -1;
}

// The last row ends where the plain sum of every height puts it, and a
// click in it hits it.
void ExpectLastRowAtTheEnd(CExtGridWnd& grid, LONGLONG nTotal) {
  LONG nFirst = 0, nLast = -1, yFirst = 0;
  grid.CalcVisibleRowRange(nFirst, nLast, yFirst);
  ASSERT_EQ(kRows - 1, nLast);
  const CRect rcView = grid.GetViewRect();
  CRect rcCell;
  ASSERT_TRUE(grid.CalcCellRects(0, kRows - 1, 0, 0, &rcCell, NULL, NULL, NULL));
  EXPECT_EQ(LONGLONG(rcView.top) + nTotal - grid.GetScrollPosition().y, LONGLONG(rcCell.bottom));
  EXPECT_EQ(HeightOf(IdOfRow(grid, kRows - 1)), rcCell.Height());
  for (LONG nBack : {0, 1, 5}) {
    CRect rc;
    ASSERT_TRUE(grid.CalcCellRects(0, kRows - 1 - nBack, 0, 0, &rc, NULL, NULL, NULL));
    CExtGridHitTestInfo ht(rc.CenterPoint());
    grid.HitTest(ht, false, false);
    EXPECT_EQ(kRows - 1 - nBack, ht.m_nRowNo);
    EXPECT_EQ(0, ht.m_nColNo);
    EXPECT_NE(0u, ht.m_dwAreaFlags & HT::AREA_INNER);
  }
}

TEST(GridMillionRows, PagesToTheEndHitTestsAndSortsWithAWholeColumnSelected) {
  CWatchdog watchdog(kWatchdogMs);
  CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(MakeGrid(grid, host, 400, 300, SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_PIXEL << 2) |
                                                 G::GRID_FOCUS_CELLS | G::GRID_MULTI_AREA));
  grid.SetColumnCount(1, false);
  grid.SetRowCount(kRows, false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterColumnCountLeft(1, false);
  CExtGridCellHeader header;
  header.SetText("Key");
  grid.SetCellRange(0, 0, &header, 1, 1, 0, -1, false);
  LONGLONG nTotal = 0;
  for (LONG r = 0; r < kRows; ++r) {
    auto* pHeader = static_cast<CMillionRowHeaderCell*>(grid.GetCell(0, r, -1, 0, RUNTIME_CLASS(CMillionRowHeaderCell)));
    auto* pKey = static_cast<CMillionKeyCell*>(grid.GetCell(0, r, 0, 0, RUNTIME_CLASS(CMillionKeyCell)));
    ASSERT_TRUE(pHeader != NULL && pKey != NULL);
    pHeader->m_nId = r;
    pHeader->SetExtent(HeightOf(r), 0);
    pKey->m_nValue = KeyOf(r);
    nTotal += HeightOf(r);
  }
  grid.UpdateScrollBars();
  EXPECT_EQ(nTotal, grid.GetScrollTotalSize().cy);

  // Page down from the top, then to the end.
  grid.SetFocusedCell(CPoint(0, 0), true, true, true, false);
  for (int i = 0; i < 3; ++i) grid.SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_GT(grid.GetFocusedCell().y, 20);
  EXPECT_GT(grid.GetScrollPosition().y, 0);
  grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  ExpectLastRowAtTheEnd(grid, nTotal);

  // The whole key column selected, the focus on one row, sorted by key.
  const LONG nFocusRow = 123457;
  grid.SetFocusedCell(CPoint(0, nFocusRow), false, false, false, false);
  grid.SelectRange(CRect(0, 0, 0, kRows - 1), true, false, false);
  ASSERT_EQ(1, grid.GetSelectionAreaCount());
  CExtGridDataSortOrder order;
  order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, true));
  ASSERT_TRUE(grid.ApplySortOrder(false, order, false, false, true));

  // The keys are in order and each row kept its own header and height.
  std::vector<LONG> arrRowOfId(size_t(kRows), -1);
  LONG nPrevKey = -1;
  bool bRowsIntact = true;
  for (LONG r = 0; r < kRows; ++r) {
    const LONG nId = IdOfRow(grid, r);
    const LONG nKey = static_cast<CMillionKeyCell*>(grid.GetCell(0, r))->m_nValue;
    if (nId < 0 || nKey != KeyOf(nId) || nKey <= nPrevKey || arrRowOfId[size_t(nId)] != -1) {
      ADD_FAILURE() << "row " << r << ": id " << nId << ", key " << nKey << " after " << nPrevKey;
      bRowsIntact = false;
      break;
    }
    arrRowOfId[size_t(nId)] = r;
    nPrevKey = nKey;
  }
  ASSERT_TRUE(bRowsIntact);
  // The focus and every selected row went with their data: one area per
  // row, in the order of the rows before the sort.
  EXPECT_EQ(CPoint(0, arrRowOfId[size_t(nFocusRow)]), grid.GetFocusedCell());
  ASSERT_EQ(kRows, grid.GetSelectionAreaCount());
  for (LONG i = 0; i < kRows; ++i) {
    const CRect rc = grid.GetSelectionArea(false, i);
    if (rc != CRect(0, arrRowOfId[size_t(i)], 0, arrRowOfId[size_t(i)])) {
      ADD_FAILURE() << "area " << i << " is (" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom
                    << "), its row went to " << arrRowOfId[size_t(i)];
      break;
    }
  }
  // The heights moved with their rows; the end is where the sum puts it.
  EXPECT_EQ(nTotal, grid.GetScrollTotalSize().cy);
  grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  ExpectLastRowAtTheEnd(grid, nTotal);
}

}  // namespace
