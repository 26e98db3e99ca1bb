#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

#include "classlib/CDC.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CExtRibbonGalleryWnd, CExtToolBoxWnd)

namespace {

// The shortest gallery item the painter's size gives.
const LONG kMinItemHeight = 22;

}  // namespace

CExtRibbonGalleryWnd::CExtRibbonGalleryWnd()
    : m_pGalleryButton(NULL), m_dwGalleryFlags(FLAG_NO_WHEEL), m_bInplaceScrollEnabled(false) {
  m_sizeIconMargins = CSize(3, 3);
}

CExtRibbonGalleryWnd::~CExtRibbonGalleryWnd() {}

CExtRibbonGalleryPopupMenuWnd* CExtRibbonGalleryWnd::GetHostPopup() const {
  HWND hWnd = GetSafeHwnd();
  HWND hWndParent = hWnd != NULL ? ::GetParent(hWnd) : NULL;
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd)))
    return NULL;
  return static_cast<CExtRibbonGalleryPopupMenuWnd*>(pParent);
}

bool CExtRibbonGalleryWnd::IsPopupOpenFromRibbon() const {
  if (!IsInplaceGallery() || m_pGalleryButton == NULL) return false;
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(m_pGalleryButton);
  if (pPage == NULL) return false;
  const INT nIndex = pPage->FindButtonIndex(m_pGalleryButton);
  // The page's tracked button is the one whose popup opening set it.
  return nIndex >= 0 &&
         (pPage->GetPendingTrackIndex() == nIndex || pPage->m_nBtnIdxMenuTracking == nIndex);
}

bool CExtRibbonGalleryWnd::IsInplaceGallery() const {
  return (m_dwGalleryFlags & FLAG_INPLACE) != 0;
}

bool CExtRibbonGalleryWnd::OnScrollButtonClick(INT nButton, bool bPressed) {
  if (nButton != CExtRibbonGalleryInplaceScrollBar::BUTTON_MENU || bPressed ||
      m_pGalleryButton == NULL)
    return false;
  m_pGalleryButton->OpenPopup(CPoint(-32767, -32767), false, false);
  return true;
}

// Items ---------------------------------------------------------------------------------

HFONT CExtRibbonGalleryWnd::GetItemFont(TOOLBOX_ITEM_DATA* pItem) {
  HFONT hFont = g_PaintManager->GetGalleryItemStyle(this, LPARAM(pItem));
  return hFont != NULL ? hFont : CExtToolBoxWnd::GetItemFont(pItem);
}

CSize CExtRibbonGalleryWnd::MeasureItem(TOOLBOX_ITEM_DATA* pItem, CDC& dc) {
  SIZE size = {-1, -1};
  g_PaintManager->GetGalleryItemSpacing(size, this, 0, 0, LPARAM(pItem));
  if (size.cx < 0 || size.cy < 0) return CExtToolBoxWnd::MeasureItem(pItem, dc);
  if (size.cx > 0 && size.cy > 0) size.cy = std::max(size.cy, kMinItemHeight);
  return CSize(size);
}

bool CExtRibbonGalleryWnd::IsCutInPlace(const RECT& rcItem) {
  if (!IsInplaceGallery() || ::IsRectEmpty(&rcItem)) return false;
  const CRect rcView = GetViewRect();
  return rcItem.top < rcView.top || rcItem.bottom > rcView.bottom;
}

void CExtRibbonGalleryWnd::PaintItemContent(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, CDC& dc) {
  // The strip in the ribbon is a row or two high and its scroll steps end
  // where a record's top meets the view's top: an item cut at the bottom
  // showed as half an item after every step, so only whole records show
  // (the tool box paints every record in the view).
  if (IsCutInPlace(rc)) return;
  if (g_PaintManager->DrawGalleryItem(dc, rc, this, LPARAM(pItem))) return;
  CExtToolBoxWnd::PaintItemContent(pItem, rc, dc);
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtRibbonGalleryWnd::HitTest(INT x, INT y) {
  TOOLBOX_ITEM_DATA* pItem = CExtToolBoxWnd::HitTest(x, y);
  return pItem != NULL && IsCutInPlace(GetItemRect(pItem)) ? NULL : pItem;
}

void CExtRibbonGalleryWnd::PaintBackground(CDC& dc, const RECT& rc) {
  // The painter always fills the gallery (the window colour in the classic
  // looks), so the tool box's background is never needed under it.
  g_PaintManager->DrawGalleryBackground(dc, rc, false, this);
}

bool CExtRibbonGalleryWnd::SetGroupExpanded(TOOLBOX_ITEM_DATA* pItem, INT /*nAction*/,
                                            bool bUpdate, bool bRevealSelection) {
  return CExtToolBoxWnd::SetGroupExpanded(pItem, EXPAND_EXPAND, bUpdate, bRevealSelection);
}

bool CExtRibbonGalleryWnd::SetAllGroupsExpanded(INT /*nAction*/, bool bUpdate,
                                                bool bRevealSelection) {
  return CExtToolBoxWnd::SetAllGroupsExpanded(EXPAND_EXPAND, bUpdate, bRevealSelection);
}

void CExtRibbonGalleryWnd::SetFocusSafe() {
  if (IsInplaceGallery()) CExtToolBoxWnd::SetFocusSafe();
}

bool CExtRibbonGalleryWnd::CanShowTips() {
  if (CExtToolBoxWnd::CanShowTips()) return true;
  if (m_hWndEditor != NULL || GetSafeHwnd() == NULL || !CExtPopupMenuWnd::IsMenuTracking()) return false;
  // Deviation: the tool box hovers only while no menu is tracked, which would leave a gallery shown in a menu without any hover; the menu that holds the gallery does not count.
  CWnd* pRoot = CWnd::FromHandlePermanent(::GetAncestor(m_hWnd, GA_ROOT));
  const bool bInTrackedMenu = pRoot != NULL && (pRoot == CExtPopupMenuWnd::GetTrackedMenu() ||
                                                pRoot == CExtPopupMenuWnd::g_TrackingState.GetKeyboardFocusPopup());
  return bInTrackedMenu && CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, false);
}

// Scrolling -------------------------------------------------------------------------------

bool CExtRibbonGalleryWnd::InitAfterCreate() {
  if (!CExtToolBoxWnd::InitAfterCreate()) return false;
  // The strip's bar shows from the start: its menu button opens the popup.
  return !IsInplaceGallery() || CreateScrollBarCtrl();
}

bool CExtRibbonGalleryWnd::CreateScrollBarCtrl() {
  if (!IsInplaceGallery()) return CExtToolBoxWnd::CreateScrollBarCtrl();
  if (m_wndInplaceScrollBar.GetSafeHwnd() != NULL) return true;
  m_wndInplaceScrollBar.m_nSide = 3;
  if (!m_wndInplaceScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN,
                                    CRect(0, 0, 0, 0), this, 1))
    return false;
  EnableScrollBars(SB_VERT, false);
  CalcViewRect(true, NULL);
  return true;
}

CScrollBar* CExtRibbonGalleryWnd::GetScrollBarCtrl(int nBar) const {
  if (IsInplaceGallery() && nBar == SB_VERT && m_wndInplaceScrollBar.GetSafeHwnd() != NULL)
    return const_cast<CExtRibbonGalleryInplaceScrollBar*>(&m_wndInplaceScrollBar);
  return CExtToolBoxWnd::GetScrollBarCtrl(nBar);
}

CRect CExtRibbonGalleryWnd::GetViewRect() {
  CRect rcView = CExtToolBoxWnd::GetViewRect();
  RECT rc = rcView;
  g_PaintManager->AdjustGalleryLayout(rc, this);
  return CRect(rc);
}

bool CExtRibbonGalleryWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  if ((m_dwGalleryFlags & FLAG_NO_WHEEL) != 0) return false;
  return CExtToolBoxWnd::HandleMouseWheel(nFlags, zDelta, point);
}

void CExtRibbonGalleryWnd::UpdateScrollBars() {
  CExtToolBoxWnd::UpdateScrollBars();
  PostRefreshToBar();
}

bool CExtRibbonGalleryWnd::ScrollByOffset(int dx, int dy, bool bDoScroll) {
  const bool bResult = CExtToolBoxWnd::ScrollByOffset(dx, dy, bDoScroll);
  PostRefreshToBar();
  return bResult;
}

// The in-place bar is never disabled or hidden: its menu button opens the
// popup even when there is nothing to scroll (a disabled child window
// would pass its clicks to the gallery). Nothing to scroll is an empty
// range, which disables the up and down buttons.
bool CExtRibbonGalleryWnd::IsScrollEnabled(bool bHorz) {
  if (!IsInplaceGallery() || bHorz || m_wndInplaceScrollBar.GetSafeHwnd() == NULL)
    return CExtToolBoxWnd::IsScrollEnabled(bHorz);
  return m_bInplaceScrollEnabled;
}

void CExtRibbonGalleryWnd::EnableScrollBars(int nBar, bool bEnable) {
  if (!IsInplaceGallery() || m_wndInplaceScrollBar.GetSafeHwnd() == NULL ||
      (nBar != SB_VERT && nBar != 3)) {
    CExtToolBoxWnd::EnableScrollBars(nBar, bEnable);
    return;
  }
  if (nBar == 3) CExtToolBoxWnd::EnableScrollBars(SB_HORZ, bEnable);
  if (!bEnable && m_bInplaceScrollEnabled) {
    if (GetScrollPosEx(SB_VERT, false) != 0) ScrollToPosition(GetScrollPosition().x, 0);
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    m_wndInplaceScrollBar.SetScrollInfo(&si, TRUE);
  }
  m_bInplaceScrollEnabled = bEnable;
  PostRefreshToBar();
}

void CExtRibbonGalleryWnd::PostRefreshToBar() {
  if (IsInplaceGallery() && m_wndInplaceScrollBar.GetSafeHwnd() != NULL)
    m_wndInplaceScrollBar.PostMessage(CExtRibbonGalleryInplaceScrollBar::g_nMsgRefresh);
}

// Messages ---------------------------------------------------------------------------------

LRESULT CExtRibbonGalleryWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_RBUTTONDOWN:
      // The gallery button's menu of the ribbon bar; the press is taken.
      if (m_pGalleryButton != NULL) {
        try {
          CExtRibbonBar::TrackButtonContextMenuFrom(m_pGalleryButton, m_hWnd, UINT(wParam),
                                                    CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        } catch (CException* e) {
          AfxProcessWndProcException(e, NULL);
          e->Delete();
        } catch (const std::bad_alloc&) {
        }
        return 0;
      }
      break;
    default:
      break;
  }
  return CExtToolBoxWnd::WindowProc(message, wParam, lParam);
}

// Notifications ------------------------------------------------------------------------------

namespace {

// The page a gallery without a button reports to: the page of its popup.
CExtRibbonPage* PopupPage(CExtRibbonGalleryPopupMenuWnd* pPopup) {
  return pPopup != NULL ? pPopup->GetGalleryMainPage() : NULL;
}

}  // namespace

void CExtRibbonGalleryWnd::OnItemInvoked(TOOLBOX_ITEM_DATA* pItem) {
  CExtToolBoxWnd::OnItemInvoked(pItem);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemInvoked(this, pPopup, pItem);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemInvoked(this, pPopup, NULL, pItem);
}

void CExtRibbonGalleryWnd::OnItemInserted(TOOLBOX_ITEM_DATA* pItem) {
  CExtToolBoxWnd::OnItemInserted(pItem);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemInserted(this, pPopup, pItem);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemInserted(this, pPopup, NULL, pItem);
}

void CExtRibbonGalleryWnd::OnItemRemoved(TOOLBOX_ITEM_DATA* pItem) {
  CExtToolBoxWnd::OnItemRemoved(pItem);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemRemoved(this, pPopup, pItem);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemRemoved(this, pPopup, NULL, pItem);
}

void CExtRibbonGalleryWnd::OnItemExpandedChanged(TOOLBOX_ITEM_DATA* pOld,
                                                 TOOLBOX_ITEM_DATA* pNew) {
  CExtToolBoxWnd::OnItemExpandedChanged(pOld, pNew);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemExpanded(this, pPopup, pOld, pNew);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemExpanded(this, pPopup, NULL, pOld, pNew);
}

void CExtRibbonGalleryWnd::OnItemSelectionChanged(TOOLBOX_ITEM_DATA* pOld,
                                                  TOOLBOX_ITEM_DATA* pNew) {
  CExtToolBoxWnd::OnItemSelectionChanged(pOld, pNew);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemSelected(this, pPopup, pOld, pNew);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemSelected(this, pPopup, NULL, pOld, pNew);
}

void CExtRibbonGalleryWnd::OnItemHoverChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) {
  CExtToolBoxWnd::OnItemHoverChanged(pOld, pNew);
  CExtRibbonGalleryPopupMenuWnd* pPopup = GetHostPopup();
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnGalleryItemHovered(this, pPopup, pOld, pNew);
  else if (CExtRibbonPage* pPage = PopupPage(pPopup))
    pPage->OnGalleryItemHovered(this, pPopup, NULL, pOld, pNew);
}
