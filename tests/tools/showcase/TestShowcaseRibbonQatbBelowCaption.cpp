// "Place Quick Access Toolbar below the Ribbon", picked by a right click on
// a quick access button and a click on the command in its context menu,
// leaves no outline of the toolbar in the frame's caption beside the File
// button: where either part of the toolbar's band lay, the caption shows,
// row by row, what it shows just right of it. In the Office 2007 looks that
// draw the ribbon into the frame's caption (release 3 draws the band only
// while the toolbar is below the ribbon).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseHighlightHelpers.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

using showcase_fixtures::ItemCenter;
using showcase_fixtures::Raise;
using showcase_fixtures::ShowcaseTest;
using showcase_fixtures::ShownMenu;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

// The command of the quick access toolbar's context menu.
const UINT kPlaceBelow = 30515;
// Columns left out at the frame's left edge: its border and rounded corner.
const int kCornerClearance = 8;
// Rows left out at the frame's top: its edge.
const int kTopEdgeRows = 2;

// The frame's top rows as its window device context holds them, once what
// is owed is painted.
struct CaptionPicture {
  explicit CaptionPicture(HWND hWnd, int nRows) {
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    cx = rc.Width();
    cy = std::min<int>(nRows, rc.Height());
    testing_support::DibSurface surface(cx, cy);
    const HDC hdc = ::GetDCEx(hWnd, NULL, DCX_WINDOW | DCX_CACHE);
    ::BitBlt(surface.dc(), 0, 0, cx, cy, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hdc);
    ::GdiFlush();
    for (int y = 0; y < cy; ++y)
      for (int x = 0; x < cx; ++x) pixels.push_back(surface.Pixel(x, y));
  }
  COLORREF At(int x, int y) const { return pixels[size_t(y) * cx + x]; }
  int cx = 0, cy = 0;
  std::vector<COLORREF> pixels;
};

class ShowcaseQatbBelowCaptionTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(ShowcaseQatbBelowCaptionTest, PlacedBelowTheToolbarLeavesNoOutlineInTheCaption) {
  ASSERT_TRUE(showcase::InstallLook(GetParam()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }));
  ASSERT_TRUE(Raise(m_hWndRibbon));
  CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
  ASSERT_TRUE(bar.IsInFrameCaption());
  ASSERT_TRUE(bar.IsQatbAboveRibbon());
  auto* pPM = dynamic_cast<CExtPaintManagerOffice2007_Impl*>(g_PaintManager.GetManager());
  ASSERT_NE(nullptr, pPM);

  // Where the band would lie at its least width: its left part from the
  // frame's left edge, its right part after it, the right part's height;
  // all but the File button, which may stand over the band.
  const CSize sizeLeft = pPM->m_bmpRibbonFrameQatbLeftActive.GetSize();
  const CSize sizeRight = pPM->m_bmpRibbonFrameQatbRightActive.GetSize();
  CRect rcFrame;
  ::GetWindowRect(m_hWndRibbon, &rcFrame);
  CRect rcFile = bar.GetFileButton()->CalcPaintRect();
  bar.ClientToScreen(&rcFile);
  rcFile.OffsetRect(-rcFrame.left, -rcFrame.top);
  CPoint ptClient(0, 0);
  bar.ClientToScreen(&ptClient);
  // Clear of the frame's rounded corner and border.
  const int xFrom = ptClient.x - rcFrame.left + kCornerClearance;
  const int xTo = sizeLeft.cx + sizeRight.cx;
  const int nRows = pPM->ScaleForDpi(std::max<int>(sizeLeft.cy, sizeRight.cy), 1);
  ASSERT_LT(xFrom, xTo);

  // The toolbar's context menu by a right click on its Save button; the
  // command by a click.
  const int nSave = bar.FindButtonByCommand(ID_SC_SAVE);
  ASSERT_GE(nSave, 0);
  ASSERT_GE(bar.FindQatbButton(bar.GetButton(nSave)), 0);
  input::Click(showcase_ribbon::ButtonCenter(bar, bar.GetButton(nSave)), true);
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "no context menu";
  CExtPopupMenuWnd* pMenu = ShownMenu();
  INT nItem = -1;
  for (INT i = 0; i < pMenu->GetItemCount() && nItem < 0; ++i)
    if (pMenu->GetItemAt(i).GetCmdID() == kPlaceBelow) nItem = i;
  ASSERT_GE(nItem, 0) << "the menu offers to place the toolbar below";
  input::Click(ItemCenter(pMenu, nItem));
  ASSERT_TRUE(WaitFor([&] { return !bar.IsQatbAboveRibbon() && !CExtPopupMenuWnd::IsMenuTracking(); }));

  // Row by row, the band's place shows what lies just right of it.
  const CaptionPicture picture(m_hWndRibbon, nRows);
  const int xRef = xTo + 2;
  ASSERT_LT(xRef + 4, picture.cx);
  int nDiffering = 0;
  std::string sFirst;
  // Below the frame's top edge, whose two lines shade towards its corner.
  for (int y = kTopEdgeRows; y < picture.cy; ++y) {
    // The reference is caption, not a letter of the title.
    ASSERT_EQ(picture.At(xRef, y), picture.At(xRef + 4, y)) << "row " << y;
    for (int x = xFrom; x < xTo; ++x) {
      if (rcFile.PtInRect(CPoint(x, y)) || picture.At(x, y) == picture.At(xRef, y)) continue;
      if (nDiffering++ < 40) sFirst += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  EXPECT_EQ(0, nDiffering) << "pixels of an outline in the caption, the first at" << sFirst;
  EXPECT_TRUE(Close());
}

// The Office 2007 looks with a File button in the caption.
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseQatbBelowCaptionTest, ::testing::Range(7, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
