// Drop-down lists of cells: their size, what a confirmed item does to the
// cell, a cell that goes while its list is open, item measuring, and the
// values other editors store as text.

#include "tests/uilib/grid/GridLoopTestSupport.h"

#include "classlib/COleDateTime.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include "uilib/painters/CExtPaintManager.h"

namespace {

using namespace grid_loop_tests;
using testing_support::WaitFor;
typedef CExtGridCell C;

// A click on a row of a list, posted.
void PostClick(CExtPopupInplaceListBox& list, int nItem) {
  CRect rc;
  list.GetItemRect(nItem, &rc);
  const LPARAM lPoint = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
  list.PostMessage(WM_MOUSEMOVE, 0, lPoint);  // hover selects the row
  list.PostMessage(WM_LBUTTONUP, 0, lPoint);
}

// A cell whose list holds three strings; the test steers the list from its
// callbacks while the popup's own loop runs.
class CDropCell : public CExtGridCellStringDM {
 public:
  explicit CDropCell(CExtGridDataProvider* pDP = NULL) : CExtGridCellStringDM(pDP) {}
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  std::vector<const char*> m_items{"one", "bad", "three"};
  std::function<void(CExtPopupInplaceListBox&)> m_fnInit;
  std::function<void()> m_fnAfterSelEndOK;
  int* m_pnClosed = NULL;
  CSize* m_pSizeControl = NULL;

  HRESULT ParseText(LPCSTR sText) const override {
    return sText != NULL && std::string(sText) == "bad" ? E_INVALIDARG : S_OK;
  }
  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi) override {
    for (const char* s : m_items) wndListBox.AddString(s);
    if (m_pSizeControl != NULL) *m_pSizeControl = wndListBox.GetPopup()->m_sizeControl;
    if (m_fnInit) m_fnInit(wndListBox);
    return CExtGridCellStringDM::InitDropDownList(wndListBox, tcsi);
  }
  bool OnDropDownSelEndOK(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi) override {
    const bool b = CExtGridCellStringDM::OnDropDownSelEndOK(wndListBox, tcsi);
    if (m_fnAfterSelEndOK) m_fnAfterSelEndOK();  // may destroy this cell
    return b;
  }
  bool OnDropDownClosed(TrackCellStateInfo_t& tcsi) override {
    if (m_pnClosed != NULL) ++*m_pnClosed;
    return CExtGridCellStringDM::OnDropDownClosed(tcsi);
  }
};

struct DropFixture : CLoopFixture {
  explicit DropFixture(LONG nColumnWidth = 80) {
    CExtGridCellHeader header;
    header.SetExtent(nColumnWidth);
    m_grid.SetCellRange(1, 0, &header, 1, 1, 0, -1, false);
    CDropCell cell;
    cell.SetText("start");
    cell.ModifyStyle(C::__EGCS_BUTTON_DROPDOWN);
    m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
    m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
    m_grid.RedrawAfterLayout();
  }
  CDropCell& Drop() { return *static_cast<CDropCell*>(m_grid.GetCell(1, 1)); }
  // Opens the list of cell (1, 1) the way its drop-down button does; the
  // keys were queued before.
  bool Track(C::TrackCellStateInfo_t*& pOut) {
    CRect rcCell, rcInner;
    LONG nVc = -1, nVr = -1;
    m_grid.CalcCellRects(1, 1, 0, 0, &rcCell, &rcInner, &nVc, &nVr);
    m_pTcsi.reset(new C::TrackCellStateInfo_t(Drop(), m_grid, rcCell, rcInner, nVc, nVr, 1, 1, 0, 0));
    pOut = m_pTcsi.get();
    return Drop().TrackDropDown(*m_pTcsi);
  }
  std::unique_ptr<C::TrackCellStateInfo_t> m_pTcsi;
};

TEST(GridDropDown, TheListIsAtLeastTheCellWideLessThePopupMargins) {
  for (const LONG nWidth : {300L, 80L}) {
    DropFixture fx(nWidth);
    CSize sizeControl(0, 0);
    fx.Drop().m_pSizeControl = &sizeControl;
    CRect rcMargins(0, 0, 0, 0);
    {
      CExtPopupListBoxMenuWnd probe;
      probe.GetContentMargins(rcMargins);
    }
    // The popup's loop runs inside TrackDropDown: the list is steered by
    // messages posted while it is made.
    fx.Drop().m_fnInit = [](CExtPopupInplaceListBox& list) { list.PostMessage(WM_CANCELMODE); };
    C::TrackCellStateInfo_t* pTcsi = NULL;
    EXPECT_FALSE(fx.Track(pTcsi)) << nWidth;  // cancelled
    EXPECT_EQ(CSize(std::max<LONG>(150, nWidth - rcMargins.left - rcMargins.right), 100), sizeControl) << nWidth;
    EXPECT_EQ(0, pTcsi->m_nStateFlags & C::__TCSI_SEL_END_OK);
    EXPECT_EQ(NULL, C::g_GridCellWithOpenPopup);
    EXPECT_EQ("start", fx.Text(1, 1));
  }
}

TEST(GridDropDown, AConfirmedItemIsStoredUnlessTheCellRejectsItButTheListClosesEitherWay) {
  struct Case {
    int nItem;
    const char* expected;
  } kCases[] = {{0, "one"}, {1, "start"}, {2, "three"}};
  for (const Case& c : kCases) {
    DropFixture fx;
    int nClosed = 0;
    fx.Drop().m_pnClosed = &nClosed;
    fx.Drop().m_fnInit = [&](CExtPopupInplaceListBox& list) {
      list.SetCurSel(0);
      PostClick(list, c.nItem);
    };
    C::TrackCellStateInfo_t* pTcsi = NULL;
    EXPECT_TRUE(fx.Track(pTcsi)) << c.expected;
    EXPECT_EQ(c.expected, fx.Text(1, 1));
    EXPECT_EQ(c.nItem, pTcsi->m_nItemNoConfirmed);
    EXPECT_EQ(0, pTcsi->m_nItemNoInitial);
    EXPECT_EQ(C::__TCSI_SEL_END_OK, pTcsi->m_nStateFlags & C::__TCSI_SEL_END_OK);
    EXPECT_EQ(1, nClosed) << c.expected;
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  }
}

TEST(GridDropDown, ACellDestroyedInsideItsConfirmationIsNotTouchedAgain) {
  DropFixture fx;
  int nClosed = 0;
  fx.Drop().m_pnClosed = &nClosed;
  fx.Drop().m_fnInit = [](CExtPopupInplaceListBox& list) { PostClick(list, 2); };
  fx.Drop().m_fnAfterSelEndOK = [&]() { fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false); };
  C::TrackCellStateInfo_t* pTcsi = NULL;
  EXPECT_TRUE(fx.Track(pTcsi));
  EXPECT_EQ(0, nClosed);
  EXPECT_EQ(NULL, C::g_GridCellWithOpenPopup);
}

TEST(GridDropDown, ItemsMeasureTheirTextAndAnEmptyOne12By12) {
  DropFixture fx;
  std::vector<CSize> sizes;
  fx.Drop().m_items = {"", "a longer item"};
  fx.Drop().m_fnInit = [&](CExtPopupInplaceListBox& list) {
    C::TrackCellStateInfo_t& tcsi = *fx.m_pTcsi;
    for (int i = 0; i < list.GetCount(); ++i) {
      MEASUREITEMSTRUCT mis = {};
      mis.CtlType = ODT_LISTBOX;
      mis.itemID = UINT(i);
      EXPECT_TRUE(fx.Drop().MeasureDropDownItem(list, tcsi, &mis));
      sizes.push_back(CSize(mis.itemWidth, mis.itemHeight));
    }
    // Owner-drawn rows reach the cell through the list.
    CRect rcItem;
    list.GetItemRect(1, &rcItem);
    EXPECT_EQ(sizes.size() == 2 ? sizes[1].cy : 0, rcItem.Height());
    list.GetPopup()->SendMessage(WM_CANCELMODE);
  };
  C::TrackCellStateInfo_t* pTcsi = NULL;
  fx.Track(pTcsi);
  ASSERT_EQ(2u, sizes.size());
  EXPECT_EQ(CSize(12, 12), sizes[0]);
  CWindowDC dc(NULL);
  CFont* pOld = dc.SelectObject(&g_PaintManager->m_FontNormal);
  const CSize sizeText = dc.GetTextExtent("a longer item");
  dc.SelectObject(pOld);
  EXPECT_EQ(CSize(sizeText.cx + 4, sizeText.cy + 2), sizes[1]);
}

TEST(GridDropDown, EditedValuesAreStoredAsText) {
  CLoopFixture fx;
  C& cell = fx.Cell(0, 0);
  const CRect rc(0, 0, 1, 1);
  struct Case {
    double lfSeconds;
    const char* expected;
  } kDurations[] = {{-1.5, "-2"}, {1.4, "1"}, {1.5, "2"}, {0.0, "0"}};
  for (const Case& c : kDurations) {
    cell.ApplyInplaceDuration(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, c.lfSeconds / 86400.0, 0, 0, true);
    EXPECT_EQ(c.expected, fx.Text(0, 0)) << c.lfSeconds;
  }
  cell.ApplyInplaceIPAddress(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, 0xC0A80A01, true);
  EXPECT_EQ("192.168.10.1", fx.Text(0, 0));
  cell.ApplyInplaceSliderPos(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, -7, true);
  EXPECT_EQ("-7", fx.Text(0, 0));
  cell.ApplyInplaceSliderPos(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, 9, false);  // not saved
  EXPECT_EQ("-7", fx.Text(0, 0));
  // Verifying: any text while editing goes on; at the end the cell's parse.
  CDropCell strict;
  EXPECT_TRUE(strict.VerifyInplaceText(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, "bad", false));
  EXPECT_FALSE(strict.VerifyInplaceText(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, "bad", true));
  EXPECT_TRUE(strict.VerifyInplaceDuration(NULL, fx.m_grid, 0, 0, 0, 0, 0, 0, rc, rc, -1.0, true));
}

}  // namespace
