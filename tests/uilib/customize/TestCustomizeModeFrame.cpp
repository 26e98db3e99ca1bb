// What customize mode does to the frame around the form: a bar whose
// chevron hides buttons has a row of its own while customizing and is back
// in its row and place afterwards; the form opens centred on the frame.

#include <gtest/gtest.h>

#include <vector>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/toolbars/CExtBarContentExpandButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using Site = CExtCustomizeSite;

CRect ScreenRectOfWindow(const CWnd* pWnd) {
  CRect rc;
  ::GetWindowRect(pWnd->GetSafeHwnd(), &rc);
  return rc;
}

}  // namespace

TEST(CustomizeModeFrame, ABarWithHiddenButtonsHasARowOfItsOwnOnlyWhileCustomizing) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  CFrameWnd* pFrame = world.m_pFrame;
  CExtToolControlBar* pStandard = world.m_pBar;
  // A second bar of many buttons in Standard's row, too long for it: its
  // last buttons go behind its chevron.
  auto* pWide = new CExtToolControlBar;
  pWide->m_bAutoDelete = TRUE;
  std::vector<UINT> ids;
  for (int i = 0; i < 10; ++i)
    for (UINT nID : {CustomizeWorld::kA, CustomizeWorld::kB, CustomizeWorld::kC, CustomizeWorld::kD})
      ids.push_back(nID);
  ASSERT_TRUE(pWide->Create("Wide", pFrame, CustomizeWorld::kBarID + 1) &&
              pWide->InitButtonsFromIds(ids.data(), int(ids.size())));
  pWide->EnableDocking(CBRS_ALIGN_ANY);
  CRect rcStandard = ScreenRectOfWindow(pStandard);
  rcStandard.OffsetRect(rcStandard.Width(), 0);
  pFrame->DockControlBar(pWide, pStandard->m_pDockBar, &rcStandard);
  pFrame->RecalcLayout();
  ASSERT_TRUE(world.m_pSite->RegisterBar(pWide));
  pFrame->RecalcLayout();
  ASSERT_EQ(ScreenRectOfWindow(pStandard).top, ScreenRectOfWindow(pWide).top) << "one row";
  ASSERT_NE(nullptr, pWide->GetChevronButton());
  ASSERT_GT(pWide->GetChevronButton()->HiddenButtons().GetSize(), 0) << "buttons behind the chevron";
  const CRect rcStandardBefore = ScreenRectOfWindow(pStandard), rcWideBefore = ScreenRectOfWindow(pWide);
  const CPtrArray& arrRows = pStandard->m_pDockBar->m_arrBars;
  const std::vector<void*> rowsBefore(arrRows.GetData(), arrRows.GetData() + arrRows.GetSize());

  CRect rcWideMeanwhile;
  INT_PTR nHiddenMeanwhile = -1;
  std::string stuck;
  {
    const Watchdog watchdog("customize mode does not end");
    world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
                [&] {
                  rcWideMeanwhile = ScreenRectOfWindow(pWide);
                  nHiddenMeanwhile = pWide->GetChevronButton()->HiddenButtons().GetSize();
                  world.m_pSite->EndCustomize();
                }}},
              &stuck);
  }
  EXPECT_EQ("", stuck);
  EXPECT_GE(rcWideMeanwhile.top, rcStandardBefore.bottom) << "a row of its own while customizing";
  EXPECT_EQ(0, nHiddenMeanwhile) << "with every button shown";
  EXPECT_EQ(rcStandardBefore, ScreenRectOfWindow(pStandard));
  EXPECT_EQ(rcWideBefore, ScreenRectOfWindow(pWide)) << "back in Standard's row, where it was";
  EXPECT_EQ(rowsBefore, std::vector<void*>(arrRows.GetData(), arrRows.GetData() + arrRows.GetSize()));
}

TEST(CustomizeModeFrame, TheFormOpensCentredOnItsFrame) {
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  // A frame away from the screen's corner, larger than the form.
  world.m_pFrame->SetWindowPos(NULL, 150, 120, 860, 700, SWP_NOZORDER);
  CRect rcForm;
  std::string stuck;
  {
    const Watchdog watchdog("customize mode does not end");
    world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
                [&] {
                  ::GetWindowRect(world.FormHwnd(), &rcForm);
                  world.m_pSite->EndCustomize();
                }}},
              &stuck);
  }
  EXPECT_EQ("", stuck);
  const CPoint ptFrame = ScreenRectOfWindow(world.m_pFrame).CenterPoint();
  EXPECT_LE(std::abs(rcForm.CenterPoint().x - ptFrame.x), 1) << rcForm.left << "," << rcForm.top;
  EXPECT_LE(std::abs(rcForm.CenterPoint().y - ptFrame.y), 1) << rcForm.left << "," << rcForm.top;
}
