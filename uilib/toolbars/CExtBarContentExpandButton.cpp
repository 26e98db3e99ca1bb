// CExtBarContentExpandButton: measuring, painting, the tip and the popup of
// the chevron.
#include "uilib/toolbars/CExtBarContentExpandButton.h"

#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CExtBarContentExpandButton, CExtBarButton)

namespace {

const UINT kIdleMessage = 0xE001;  // AFX_IDS_IDLEMESSAGE
const UINT kStringToolbarOptions = 30045;
const UINT kStringShowHidePanels = 30009;
// The row-layout flag the chevron adds to its alignment.
const UINT kAlignRowLayout = 0x10000;

bool IsLiveBar(const CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->GetSafeHwnd() != NULL && ::IsWindow(pBar->GetSafeHwnd());
}

CString LoadLibraryString(UINT nId, LPCTSTR lpszFallback) {
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, nId) || strText.IsEmpty()) strText = lpszFallback;
  return strText;
}

}  // namespace

CExtBarContentExpandButton::CExtBarContentExpandButton(CExtToolControlBar* pBar)
    : CExtBarButton(pBar, g_nChevronCmdId, 0) {
  EnableAnimation(false);
}

bool CExtBarContentExpandButton::IsEmptyChevron() const {
  return m_arrHidden.GetSize() == 0 &&
         (m_pBar == NULL || (m_pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_BAR_MENU) == 0);
}

CSize CExtBarContentExpandButton::MeasureButton(CDC& dc, const SIZE& sizeDefault,
                                                bool bHorizontal) {
  CSize size(0, 0);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || !pPM->GetContentExpandButtonSize(size, this, bHorizontal, &dc, this))
    size = bHorizontal ? CSize(g_nDropDownPartExtent, sizeDefault.cy)
                       : CSize(sizeDefault.cx, g_nDropDownPartExtent);
  m_size = size;
  return m_size;
}

void CExtBarContentExpandButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                              bool bChildrenFlag) {
  if (!IsPaintNeeded(dc)) return;
  if (PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (m_rcButton.IsRectEmpty()) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bEnabled = !IsDisabledItem() || bCustomizing;
  const bool bEmpty = IsEmptyChevron();
  bool bPushed = false, bHot = false;
  if (!bEmpty) {
    bPushed = bEnabled && IsCheckedOrPressed() && !bCustomizing;
    bHot = bEnabled && !bCustomizing && IsHotState() && !CExtToolControlBar::g_bButtonMenuOpen &&
           !CExtPopupMenuWnd::IsMenuTracking();
  }
  pPM->DrawContentExpandButton(dc, m_rcButton, IsHorizontalLayout(), m_arrHidden.GetSize() == 0,
                               bEnabled && !bEmpty, bPushed, bHot, this, 0, !bHot && !bPushed);
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

UINT CExtBarContentExpandButton::GetTrackAlignment() const {
  UINT nAlign = CExtBarButton::GetTrackAlignment();
  if (m_pBar != NULL && m_pBar->UsesChevronAlignFlag())
    nAlign |= kAlignRowLayout;
  else
    nAlign &= ~kAlignRowLayout;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM != NULL && pPM->IsContentExpandButtonJoined()) nAlign = (nAlign & ~0x30u) | 0x20u;
  return nAlign;
}

void CExtBarContentExpandButton::HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) {
  if (m_pBar != NULL && m_pBar->IsCustomizeModeActive()) return;
  CExtBarButton::HandleHover(point, bEnter, bSuppressTips);
}

void CExtBarContentExpandButton::HandleClick(CPoint point, bool bDown) {
  if (!IsLiveBar(m_pBar) || m_pBar->IsCustomizeModeActive() || !bDown) return;
  CExtToolControlBar::g_bMenuTrackByKeyboard = 0;
  OpenPopup(point, false, false);
}

INT_PTR CExtBarContentExpandButton::QueryTip(CPoint /*point*/, TOOLINFO* pTI) const {
  if (pTI == NULL) return -1;
  pTI->rect = CalcPaintRect();
  pTI->uId = UINT_PTR(kIdleMessage);
  pTI->hwnd = m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL;
  const CString strText = LoadLibraryString(kStringToolbarOptions, "Where are buttons?");
  // The framework frees the text with free().
  const size_t nBytes = size_t(strText.GetLength()) + 1;
  char* psz = static_cast<char*>(std::malloc(nBytes));
  if (psz != NULL) {
    std::memcpy(psz, LPCTSTR(strText), nBytes);
    pTI->lpszText = psz;
  } else {
    pTI->lpszText = LPSTR_TEXTCALLBACK;
  }
  return INT_PTR(kIdleMessage);
}

void CExtBarContentExpandButton::FillPopup(CExtPopupMenuWnd* pPopup, CExtToolControlBar* pBar) {
  // The hidden buttons, never starting with a separator.
  const INT nCountBefore = pPopup->GetItemCount();
  for (INT_PTR i = 0; i < m_arrHidden.GetSize(); ++i) {
    CExtBarButton* pTBB = m_arrHidden[i];
    if (pTBB == NULL) continue;
    if (pTBB->IsSeparatorItem() && pPopup->GetItemCount() == 0) continue;
    pTBB->InsertIntoMenu(pPopup);
  }
  if ((pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_ROW_LAYOUT) != 0) {
    pPopup->RemoveSeparators();
    pPopup->WrapRows(true, 0, -1);
  }
  const bool bBarMenu = !pBar->IsFixedMode() &&
                        (pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_BAR_MENU) != 0;
  if (pPopup->GetItemCount() > nCountBefore && bBarMenu) pPopup->InsertCommand(0, -1);

  // The frame's bars.
  CFrameWnd* pFrame = bBarMenu ? pBar->GetDockSiteFrame() : NULL;
  if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
    CExtControlBar::POPUP_MENU_EVENT_DATA data(
        CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_CHEVRON_MENU_BEFORE_BARS, pPopup, pBar, NULL,
        WM_NCLBUTTONDOWN, this);
    if (!data.SendToFrame(false)) {
      CExtPopupMenuWnd* pSub = new CExtPopupMenuWnd;
      if (!pPopup->InsertSubMenu(pSub, -1,
                                 LoadLibraryString(kStringShowHidePanels, "&Show/hide panels"))) {
        delete pSub;
      } else {
        const INT nItem = pPopup->GetItemCount() - 1;
        CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nItem);
        mi.SetChildCombine(true);
        mi.SetRowEnd(true);
        if (!mi.IsCompact()) {
          mi.SetCompact(true);
          mi.SetIcon(CExtCmdIcon());
        }
        CExtDockBar::FillBarsPopupMenu(pFrame, pSub,
                                       CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_CHEVRON_BARS_SUBMENU,
                                       pBar, WM_NCLBUTTONDOWN, this);
        if (pSub->GetItemCount() == 0) pPopup->RemoveItem(nItem);
      }
    }
    data.SendToFrame(true);
  }

  // The bar's "Add or Remove Buttons".
  if ((pBar->m_nCustomizeFlags & CExtToolControlBar::CUSTOMIZE_ALLOWED) != 0 &&
      pBar->GetOwnerCustomizeSite() != NULL)
    CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, pBar);
}

UINT CExtBarContentExpandButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->IsCustomizeModeActive() || IsDisabledItem()) return UINT(-1);
  if (CExtToolControlBar::g_bButtonMenuOpen && pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) == this)
    return UINT(-1);
  if (IsEmptyChevron()) return UINT(-1);
  const HWND hWndBar = pBar->GetSafeHwnd();

  const BYTE bMenuOpenBefore = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpenBefore;
  if (pBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pBar->GetTopLevelParent()) pTop->SetActiveWindow();
  }

  DWORD dwFlags = GetTrackAlignment() | CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS;
  if (IsOnRibbon()) dwFlags |= 0x100900u;
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : hWndBar;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndTarget)) {
    delete pPopup;
    return UINT(-1);
  }
  pPopup->SetTrackFlags(dwFlags);

  CExtControlBar::POPUP_MENU_EVENT_DATA data(CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_CHEVRON_MENU,
                                             pPopup, pBar, NULL, WM_NCLBUTTONDOWN, this);
  if (!data.SendToFrame(false) && ::IsWindow(hWndBar)) FillPopup(pPopup, pBar);
  data.SendToFrame(true);

  if (pPopup->GetItemCount() == 0 || !::IsWindow(hWndBar)) {
    delete pPopup;
    return UINT(-1);
  }
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  CPoint ptScreen = point;
  pBar->ClientToScreen(&ptScreen);
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  if (CExtToolControlBar::g_bMenuTrackByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SHOW_ALL;
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  const int nIndex = pBar->FindButtonIndex(this);
  pBar->SetTrackedButton(nIndex);
  pPopup->SetCmdReceiverHWND(hWndBar);
  if (!pPopup->TrackAtPoint(dwFlags, ptScreen.x, ptScreen.y, &rcExclude, pBar,
                            &CExtToolControlBar::PaintTrackedButtonCallback, NULL, true)) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return UINT(-1);
  }
  if (!::IsWindow(hWndBar)) return UINT(-1);
  if (CExtCustomizeSite* pSite = pBar->GetOwnerCustomizeSite()) pSite->SetActiveBar(pBar);
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  pBar->SetTrackedButton(nIndex);
  return UINT(-1);
}
