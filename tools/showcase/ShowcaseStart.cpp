#include "tools/showcase/ShowcaseStart.h"

#include "tools/showcase/CMainFrame.h"
#include "tools/showcase/CRibbonFrame.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace showcase {

void ConfigureLibrary() {
  CExtPopupMenuWnd::g_bShowMenuShadows = true;
  CExtPopupMenuWnd::g_bShowMenuScreenTips = true;
  // Menus first show the commands a user picks often; the others come with
  // a click on the chevron at the menu's bottom, highlighted.
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = false;
  CExtPopupMenuWnd::g_bUseMonitorWorkArea = true;
  CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_FADE;
  // A dragged pane shows the docking markers in every look, not only in the
  // one whose default they are (Visual Studio 2005).
  CExtControlBar::g_nDockingStyle = 1;
}

Frames CreateFrames() {
  Frames frames;
  // A frame deletes itself when its window goes, also when its creation
  // fails part way.
  auto* pMain = new CMainFrame;
  if (pMain->CreateFrame(CRect(0, 0, kFrameWidth, kDockingFrameHeight))) {
    frames.pMain = pMain;
    pMain->ShowWindow(SW_SHOW);
    pMain->UpdateWindow();
  }
  auto* pRibbon = new CRibbonFrame;
  if (pRibbon->CreateFrame(CRect(60, 200, 60 + kFrameWidth, 200 + kRibbonFrameHeight))) {
    frames.pRibbon = pRibbon;
    pRibbon->ShowWindow(SW_SHOW);
    pRibbon->UpdateWindow();
  }
  if (frames.pMain != nullptr && frames.pRibbon != nullptr) frames.pMain->m_hWndRibbonFrame = frames.pRibbon->m_hWnd;
  return frames;
}

}  // namespace showcase
