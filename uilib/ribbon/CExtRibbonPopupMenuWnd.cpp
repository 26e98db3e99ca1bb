#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

IMPLEMENT_DYNCREATE(CExtRibbonPopupMenuWnd, CExtPopupControlMenuWnd)

namespace {

// The id and style of the page window inside the popup.
const UINT kPageId = 0xE805;
const DWORD kPageStyle = 0x56002034;

// The page object behind a window handle, when it is a live ribbon page.
CExtRibbonPage* PageOf(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonPage)) ? static_cast<CExtRibbonPage*>(pWnd)
                                                                     : NULL;
}

// The window or one of its ancestors is a popup window of the library.
bool IsInsideLibraryPopup(HWND hWnd) {
  for (; hWnd != NULL; hWnd = ::GetAncestor(hWnd, GA_PARENT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtPopupBaseWnd))) return true;
  }
  return false;
}

// Posts WM_CLOSE to the popup of every popup copy from the page up its
// parent links, so that the whole chain of ribbon popups closes.
void ClosePopupChain(CExtRibbonPage* pPage) {
  // A chain is short; the bound only guards against a looping link.
  for (int nDepth = 0; pPage != NULL && nDepth < 32; ++nDepth) {
    if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) == 0) return;
    const HWND hWndPopup = ::GetParent(pPage->GetSafeHwnd());
    if (hWndPopup != NULL) ::PostMessageA(hWndPopup, WM_CLOSE, 0, 0);
    pPage = PageOf(pPage->m_hWndParentPage);
  }
}

}  // namespace

CExtRibbonPopupMenuWnd::CExtRibbonPopupMenuWnd(HWND hWndOwnerPage, CExtBarButton* pGroupButton,
                                               CExtBarButton* pTabButton)
    : CExtHookSpy(false),
      m_pGroupButton(pGroupButton),
      m_pTabButton(pTabButton),
      m_nOpeningIndex(-1),
      m_bReleasedFromTracking(false) {
  m_page.m_hWndOwnerPage = hWndOwnerPage;
  m_page.m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_COPY;
  // Escape closes the popup rather than reaching the page.
  m_dwControlFlags |= 1;
  if (CExtRibbonPage* pOwner = GetOwnerPage()) m_nOpeningIndex = pOwner->m_nBtnIdxMenuTracking;
}

CExtRibbonPopupMenuWnd::~CExtRibbonPopupMenuWnd() {
  UnregisterSpy();
  CExtRibbonPage* pOwner = GetOwnerPage();
  if (pOwner != NULL && pOwner->m_pGroupPopup == this) pOwner->m_pGroupPopup = NULL;
  if (pOwner != NULL && pOwner->m_pPagePopup == this) pOwner->m_pPagePopup = NULL;
}

CExtRibbonPage* CExtRibbonPopupMenuWnd::GetOwnerPage() const { return PageOf(m_page.m_hWndOwnerPage); }

void CExtRibbonPopupMenuWnd::ForgetOwnerPage(CExtRibbonPage* pPage) {
  // The page may have lost its window already (it goes as it is destroyed).
  if (pPage == NULL || (pPage->m_pGroupPopup != this && pPage->m_pPagePopup != this)) return;
  m_page.m_hWndOwnerPage = m_page.m_hWndParentPage = NULL;
  m_pGroupButton = m_pTabButton = NULL;
}

void CExtRibbonPopupMenuWnd::ReleaseFromTracking() {
  if (CExtPopupMenuWnd::g_TrackingState.GetTopMenu() != this) return;
  CExtPopupMenuWnd::g_TrackingState.ForgetPopup(this);
  m_bReleasedFromTracking = true;
}

CExtRibbonPopupMenuWnd* CExtRibbonPopupMenuWnd::ReleasedHolderOf(CExtRibbonPage* pPage) {
  if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return NULL;
  CWnd* pHolder = CWnd::FromHandlePermanent(::GetParent(pPage->GetSafeHwnd()));
  if (pHolder == NULL || !pHolder->IsKindOf(RUNTIME_CLASS(CExtRibbonPopupMenuWnd))) return NULL;
  auto* pPopup = static_cast<CExtRibbonPopupMenuWnd*>(pHolder);
  return pPopup->m_bReleasedFromTracking ? pPopup : NULL;
}

CExtRibbonButtonGroup* CExtRibbonPopupMenuWnd::OpeningGroup() const {
  CExtRibbonPage* pOwner = GetOwnerPage();
  if (pOwner == NULL || m_pGroupButton == NULL || pOwner->ButtonAt(m_nOpeningIndex) != m_pGroupButton)
    return NULL;
  if (!m_pGroupButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) return NULL;
  return static_cast<CExtRibbonButtonGroup*>(m_pGroupButton);
}

HWND CExtRibbonPopupMenuWnd::CreateInnerControl(const RECT* prcControl) {
  const CRect rc = prcControl != NULL ? CRect(*prcControl) : CRect(0, 0, 0, 0);
  if (!m_page.Create(NULL, this, kPageId, kPageStyle)) return NULL;
  // The page's buttons send their commands to, and ask their states of,
  // the page's owner: the window the popup was opened for (the frame),
  // not the popup, which handles no command and would leave every button
  // disabled once asked.
  CWnd* pOwner = GetOwner();
  if (pOwner == NULL) pOwner = GetParent();
  if (pOwner != NULL) m_page.SetOwner(pOwner);
  m_page.SetWindowPos(NULL, rc.left, rc.top, rc.Width(), rc.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  m_page.PlaceButtons();
  m_page.RunCmdUIUpdate(true);
  return m_page.GetSafeHwnd();
}

void CExtRibbonPopupMenuWnd::GetContentMargins(RECT& rcMargins) const {
  ::SetRectEmpty(&rcMargins);
  g_PaintManager->GetRibbonPopupMargins(rcMargins, const_cast<CExtRibbonPage*>(&m_page));
}

BOOL CExtRibbonPopupMenuWnd::DestroyWindow() {
  UnregisterSpy();
  if (GetSafeHwnd() != NULL) {
    if (CExtRibbonButtonGroup* pGroup = OpeningGroup()) pGroup->SetPopupOpen(false);
  }
  // Released from the tracking, the popup is a plain window: the menu's
  // closing would fade it and end the tracking of the menu shown now.
  if (m_bReleasedFromTracking) return GetSafeHwnd() != NULL && ::DestroyWindow(m_hWnd);
  return CExtPopupControlMenuWnd::DestroyWindow();
}

LRESULT CExtRibbonPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A popup chain closes with WM_CLOSE (a command run in its page). The
  // tracked popup closes as a menu does, ending the tracking, which
  // destroys and deletes it: destroyed alone, it would leave the tracking
  // holding a popup without a window, which eats every click after.
  if (message == WM_CLOSE && CExtPopupMenuWnd::g_TrackingState.GetTopMenu() == this)
    return CExtPopupControlMenuWnd::WindowProc(WM_CANCELMODE, 0, 0);
  if (message == WM_CREATE) {
    // The popup's commands belong to the profile of the page that opened it.
    if (CExtRibbonPage* pOwner = GetOwnerPage())
      if (LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pOwner->GetSafeHwnd()))
        g_CmdManager->BindWindowToProfile(strProfile, m_hWnd);
    RegisterSpy();
    if (CExtRibbonButtonGroup* pGroup = OpeningGroup()) pGroup->SetPopupOpen(true);
  } else if (message == WM_DESTROY) {
    CExtRibbonPage* pOwner = GetOwnerPage();
    // A group popup opened over a released page popup takes it along.
    if (CExtRibbonPopupMenuWnd* pHolder = !IsWholePagePopup() ? ReleasedHolderOf(pOwner) : NULL)
      ::PostMessageA(pHolder->GetSafeHwnd(), WM_CLOSE, 0, 0);
    if (pOwner != NULL && !IsWholePagePopup()) {
      if (m_pGroupButton != NULL) {
        m_pGroupButton->SetHotState(false);
        m_pGroupButton->ChangeStyleBits(0, CExtBarButton::STYLE_PRESSED);
        CRect rc = m_pGroupButton->CalcPaintRect();
        pOwner->InvalidateRect(&rc);
      } else {
        pOwner->Invalidate();
      }
      pOwner->FlushPendingMenuTrack(false);
      // The tracked menu is this popup only while its own window goes: that
      // ends the tracking after the window is gone, not from inside it.
      if (CExtPopupMenuWnd::g_TrackingState.GetTopMenu() != this) CExtPopupMenuWnd::CancelMenuTracking();
      CExtToolControlBar::CancelAllButtonTracking();
      if (pOwner->m_nBtnIdxMenuTracking >= 0 && pOwner->m_nBtnIdxMenuTracking == m_nOpeningIndex)
        pOwner->SetTrackedButton(-1);
      pOwner->SendMessage(WM_CANCELMODE);
    }
    if (CExtRibbonButtonGroup* pGroup = OpeningGroup()) pGroup->SetPopupOpen(false);
    UnregisterSpy();
    g_CmdManager->UnbindWindow(m_hWnd);
  }
  return CExtPopupControlMenuWnd::WindowProc(message, wParam, lParam);
}

// Menu hooks ----------------------------------------------------------------------------------

bool CExtRibbonPopupMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  const HWND hWndOwn = m_hWnd;
  if (hWndOwn != NULL && IsSpyRegistered()) {
    POINT ptScreen = {x, y};
    ::ClientToScreen(hWndOwn, &ptScreen);
    MSG msg;
    ::memset(&msg, 0, sizeof(msg));
    msg.hwnd = ::WindowFromPoint(ptScreen);
    msg.message = nMessage;
    msg.lParam = MAKELPARAM(ptScreen.x, ptScreen.y);
    msg.pt = ptScreen;
    if (msg.hwnd != NULL) ::ScreenToClient(msg.hwnd, &msg.pt);
    if (FilterClickMessage(msg)) {
      bNoEat = false;
      return true;
    }
    // Closed by the filter (the popup may be gone): the click goes on.
    if (!::IsWindow(hWndOwn) || !IsSpyRegistered()) {
      bNoEat = true;
      return false;
    }
  }
  return CExtPopupControlMenuWnd::OnHookMouseClick(nMessage, x, y, bNoEat);
}

bool CExtRibbonPopupMenuWnd::OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) {
  if (pMHS != NULL && IsSpyRegistered()) {
    MSG msg;
    ::memset(&msg, 0, sizeof(msg));
    msg.hwnd = pMHS->hwnd;
    msg.message = WM_MOUSEWHEEL;
    msg.lParam = MAKELPARAM(pMHS->pt.x, pMHS->pt.y);
    if (IsClosingWheel(msg)) {
      FilterWheelMessage(msg);
      bNoEat = true;
      return false;
    }
  }
  return CExtPopupControlMenuWnd::OnHookMouseWheel(nMessage, pMHS, bNoEat);
}

bool CExtRibbonPopupMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags,
                                            bool& bNoEat) {
  if (IsSpyRegistered()) {
    MSG msg;
    ::memset(&msg, 0, sizeof(msg));
    msg.hwnd = ::GetFocus();
    msg.message = (nKeyFlags & 0x8000) != 0 ? WM_KEYUP : WM_KEYDOWN;
    msg.wParam = nVirtualKey;
    msg.lParam = MAKELPARAM(nRepeatCount, nKeyFlags);
    // Eaten, the popup may be gone: nothing of it is used after.
    if (FilterKeyMessage(msg)) {
      bNoEat = false;
      return true;
    }
  }
  return CExtPopupControlMenuWnd::OnHookKeyboard(nVirtualKey, nRepeatCount, nKeyFlags, bNoEat);
}

// Spy -----------------------------------------------------------------------------------------

bool CExtRibbonPopupMenuWnd::IsOwnMessage(const MSG& msg) const {
  return msg.hwnd != NULL && (msg.hwnd == m_hWnd || ::IsChild(m_hWnd, msg.hwnd));
}

bool CExtRibbonPopupMenuWnd::HasOpenGroupPopup() const {
  const CExtRibbonPopupMenuWnd* pGroupPopup = m_page.m_pGroupPopup;
  return pGroupPopup != NULL && pGroupPopup != this && pGroupPopup->GetSafeHwnd() != NULL;
}

bool CExtRibbonPopupMenuWnd::IsInsideWholePagePopup() const {
  // A chain is short; the bound only guards against a looping link.
  CExtRibbonPage* pPage = PageOf(m_page.m_hWndParentPage);
  for (int nDepth = 0; pPage != NULL && nDepth < 32; ++nDepth) {
    if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) != 0) return true;
    pPage = PageOf(pPage->m_hWndParentPage);
  }
  return false;
}

void CExtRibbonPopupMenuWnd::CloseFromSpy() {
  if (GetSafeHwnd() != NULL) DestroyWindow();
  CExtToolControlBar::CancelAllButtonTracking();
}

bool CExtRibbonPopupMenuWnd::IsClosingWheel(const MSG& msg) const {
  if (GetSafeHwnd() == NULL || IsOwnMessage(msg)) return false;
  return !CExtPopupMenuWnd::IsMenuTracking() || !IsInsideLibraryPopup(msg.hwnd);
}

bool CExtRibbonPopupMenuWnd::FilterWheelMessage(MSG& msg) {
  if (!IsClosingWheel(msg)) return false;
  // Closed through a posted cancel: the spy's wheel run goes on after this
  // filter, and the tracking would delete the popup together with its window.
  ::PostMessageA(m_hWnd, WM_CANCELMODE, 0, 0);
  CExtToolControlBar::CancelAllButtonTracking();
  return false;
}

bool CExtRibbonPopupMenuWnd::FilterClickMessage(MSG& msg) {
  if (GetSafeHwnd() == NULL || IsOwnMessage(msg)) return false;
  if (IsWholePagePopup() ? HasOpenGroupPopup() : IsInsideWholePagePopup()) return false;
  CExtRibbonPage* pOwner = GetOwnerPage();
  const UINT nMessage = msg.message;
  // A press soon after the one that opened the popup comes as a double
  // click (through the menu's hook): it is a press all the same.
  const bool bPress = nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONDBLCLK;
  if (pOwner != NULL && msg.hwnd == pOwner->GetSafeHwnd() && (bPress || nMessage == WM_LBUTTONUP)) {
    // The owner page's tracked button: the group that opened the popup lies
    // on the owner page, the main page unless that is a popup copy itself.
    const int nOpen = pOwner->m_nBtnIdxMenuTracking;
    const bool bOverOpen = nOpen >= 0 && pOwner->ButtonIndexAt(msg.pt.x, msg.pt.y) == nOpen;
    if (bOverOpen && nMessage == WM_LBUTTONUP) return false;
    // A double click on the tab whose page pops up goes on to the tab, which
    // toggles the collapsed ribbon.
    const bool bTabDoubleClick = bOverOpen && nMessage == WM_LBUTTONDBLCLK && IsWholePagePopup();
    CloseFromSpy();
    // The press that closes the popup must not open it again.
    return bOverOpen && !bTabDoubleClick;
  }
  if (CExtPopupMenuWnd::IsMenuTracking() && IsInsideLibraryPopup(msg.hwnd)) return false;
  CloseFromSpy();
  return false;
}

bool CExtRibbonPopupMenuWnd::FilterKeyMessage(MSG& msg) {
  if (GetSafeHwnd() == NULL) return false;
  if (msg.hwnd != NULL && ::IsChild(m_hWnd, msg.hwnd)) return false;
  if (msg.wParam == VK_ESCAPE) {
    // The popups up the chain close; this one goes at once, through the
    // menu's own closing.
    ClosePopupChain(PageOf(m_page.m_hWndParentPage));
    if (GetSafeHwnd() != NULL) DestroyWindow();
    return true;
  }
  if (IsWholePagePopup() && HasOpenGroupPopup()) {
    CExtRibbonPage& page = m_page.m_pGroupPopup->m_page;
    if (page.GetSafeHwnd() == NULL) return false;
    page.FilterFrameKeyboard(&msg);
    return true;
  }
  if (!IsWholePagePopup() && IsInsideWholePagePopup()) return false;
  if (msg.hwnd != m_hWnd && CExtPopupMenuWnd::IsMenuTracking() && IsInsideLibraryPopup(msg.hwnd))
    return false;
  m_page.SetMenuTrackPending(true);
  m_page.FilterFrameKeyboard(&msg);
  return true;
}

UINT CExtRibbonPopupMenuWnd::OpenGroupPopup(CExtRibbonButtonGroup* pGroup, CPoint point,
                                            bool bSelectFirst, bool /*bNoAnimation*/) {
  const UINT kNothing = UINT(-1);
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pGroup);
  if (pPage == NULL || pPage->GetSafeHwnd() == NULL || pPage->IsCustomizeModeActive()) return kNothing;
  if (pGroup->IsDisabledItem() && !pGroup->CanTrackMenu()) return kNothing;
  if (CWnd* pCtrl = pGroup->AttachedControl()) {
    pCtrl->SendMessage(CExtToolControlBar::g_nMsgContinueTrackMenu, WPARAM(pGroup), bSelectFirst ? 1 : 0);
    return kNothing;
  }
  if (!pGroup->HasPopupMenu()) return kNothing;
  CExtRibbonNode* pNode = pGroup->RibbonNode();
  if (pNode == NULL) return kNothing;
  const int nIndex = pPage->FindButtonIndex(pGroup);
  if (CExtToolControlBar::g_bButtonMenuOpen && pPage->m_nBtnIdxMenuTracking == nIndex) return kNothing;
  // Deviation: the group popup is tracked as a menu, so tracking it would close the page popup that shows this page (the tracked menu); the page popup leaves the tracking first and stays under its group popup, which closes it as it goes.
  if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) != 0) {
    CWnd* pHolder = CWnd::FromHandlePermanent(::GetParent(pPage->GetSafeHwnd()));
    if (pHolder != NULL && pHolder->IsKindOf(RUNTIME_CLASS(CExtRibbonPopupMenuWnd)))
      static_cast<CExtRibbonPopupMenuWnd*>(pHolder)->ReleaseFromTracking();
  }
  const BYTE bMenuOpen = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpen;
  CRect rcScreen = pGroup->CalcPaintRect();
  pPage->ClientToScreen(&rcScreen);
  pPage->ClientToScreen(&point);
  // Tracked as a menu, not nested: the menu tracking owns and deletes the popup, so no page keeps one between openings.
  const DWORD dwFlags = pGroup->GetTrackAlignment() | (0x188100 & ~DWORD(TMF_NESTED));
  pPage->SetTrackedButton(nIndex);

  // One group popup per page. A shown one belongs to the menu tracking,
  // which deletes it as it closes: it is let go, and a new one is made.
  if (pPage->m_pGroupPopup != NULL) {
    pPage->m_pGroupPopup->ForgetOwnerPage(pPage);
    pPage->m_pGroupPopup = NULL;
  }
  auto* pPopup = new CExtRibbonPopupMenuWnd(pPage->GetSafeHwnd(), pGroup, NULL);
  pPopup->m_nOpeningIndex = nIndex;
  pPopup->m_page.m_nRibbonPageFlags &= BYTE(~CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT);
  pPopup->m_page.m_hWndParentPage = pPage->GetSafeHwnd();
  CWnd* pTarget = pGroup->CommandTarget();
  bool bDone = pPopup->InitTopLevel(pTarget != NULL ? pTarget->GetSafeHwnd() : pPage->GetSafeHwnd());
  if (bDone) {
    auto* pRoot = new CExtRibbonNode;
    CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pNode);
    if (pCopy != NULL) pRoot->InsertChild(NULL, pCopy);
    // The popup copy owns the root from here.
    bDone = pCopy != NULL && pPopup->m_page.SetButtonsFromNode(pRoot);
    if (pCopy == NULL) delete pRoot;
  }
  if (bDone) {
    CExtRibbonPage& page = pPopup->m_page;
    page.ApplyVisualLevel(NULL, 10, true, false, true);
    CClientDC dc(pPage);
    CSize size = page.MeasureGroupRow(dc, 0, 0, true);
    size.cy = page.GetPageBodyHeight(NULL);
    if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) == 0 &&
        !g_PaintManager->IsRibbonGroupCollapsed(&page))
      size.cy -= pPage->GetGroupCaptionHeight(pGroup);
    pPopup->m_sizeControl = size;
    pPage->m_pGroupPopup = pPopup;
    bDone = pPopup->TrackAtPoint(dwFlags, point.x, point.y, &rcScreen, pPage, NULL, NULL, true);
    if (!bDone) pPage->m_pGroupPopup = NULL;
  }
  if (!bDone) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return kNothing;
  }
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  pPage->SetTrackedButton(nIndex);
  if (bSelectFirst) pPopup->SelectFirstPageButton();
  return kNothing;
}

int CExtRibbonPopupMenuWnd::SelectFirstPageButton() {
  if (m_page.GetSafeHwnd() == NULL) return -1;
  int nFirst = m_page.OnKeyNavigate(VK_TAB, -1);
  // A page without keyboard navigation options starts at its first leaf.
  if (nFirst < 0) {
    CPtrArray arrLeafs;
    m_page.CollectLeafButtons(arrLeafs);
    if (arrLeafs.GetSize() > 0) nFirst = m_page.FindButtonIndex(static_cast<CExtBarButton*>(arrLeafs[0]));
  }
  if (nFirst < 0) return -1;
  m_page.SetPendingTrackIndex(nFirst);
  m_page.SetMenuTrackPending(true);
  m_page.UpdateKeyboardHighlight(true);
  return nFirst;
}
