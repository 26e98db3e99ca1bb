// CExtTMWI<>: the MDI document tab strip; CExtTabMdiWnd.
#include "uilib/dialogs/CExtTabMdiWnd.h"

#include "classlib/CMDIFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windowsx.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// The MDI client's border is this wide, except toward the strip.
const INT kClientBorder = 2;

// Grows rc by n on the given side (0 top, 1 bottom, 2 left, 3 right).
void GrowSide(CRect& rc, INT nSide, INT n) {
  switch (nSide) {
    case 0: rc.top -= n; break;
    case 1: rc.bottom += n; break;
    case 2: rc.left -= n; break;
    case 3: rc.right += n; break;
    default: break;  // no side: unchanged
  }
}

}  // namespace

template <class TBase>
CExtTMWI<TBase>::CExtTMWI()
    : CExtHookSink(true),
      m_nSyncFlags(0),
      m_rcClientMarginsA(0, 0, 0, 0),
      m_rcClientMarginsB(0, 0, 0, 0) {
  this->m_nFrameFlags |= CExtTabWnd::FRAME_SKIP_LAYOUT_QUERY;
}

template <class TBase>
CExtTMWI<TBase>::~CExtTMWI() {}

// Attributes -------------------------------------------------------------------------------

template <class TBase>
bool CExtTMWI<TBase>::IsMdiTabStrip() const {
  return true;
}

template <class TBase>
HWND CExtTMWI<TBase>::GetMdiFrameHwnd() const {
  return this->m_hWnd != NULL ? ::GetParent(this->m_hWnd) : NULL;
}

template <class TBase>
HWND CExtTMWI<TBase>::GetMdiClientHwnd() const {
  const HWND hWndFrame = GetMdiFrameHwnd();
  if (hWndFrame == NULL) return NULL;
  CWnd* pFrame = CWnd::FromHandlePermanent(hWndFrame);
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
    return static_cast<CMDIFrameWnd*>(pFrame)->m_hWndMDIClient;
  for (HWND hWnd = ::GetWindow(hWndFrame, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    char szClass[512] = "";
    ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
    for (char* p = szClass; *p != '\0'; ++p) *p = char(std::tolower((unsigned char)*p));
    if (std::strstr(szClass, "mdiclient") != NULL) return hWnd;
  }
  return NULL;
}

template <class TBase>
INT CExtTMWI<TBase>::FindItemForChild(HWND hWndChild, INT nStartAfter, bool bFilterA,
                                      bool bFilterB) const {
  return this->FindItemByLParam(reinterpret_cast<LPARAM>(hWndChild), nStartAfter, bFilterA,
                                bFilterB);
}

template <class TBase>
HWND CExtTMWI<TBase>::ChildOfItem(const TAB_ITEM_INFO* pTii) const {
  const HWND hWndChild = reinterpret_cast<HWND>(pTii->GetLParam());
  return hWndChild != NULL && ::IsWindow(hWndChild) ? hWndChild : NULL;
}

template <class TBase>
bool CExtTMWI<TBase>::IsSyncOrDragRunning() const {
  return (m_nSyncFlags & SYNC_RUNNING) != 0 || (this->m_nTrackingFlags & 0x01) != 0;
}

template <class TBase>
bool CExtTMWI<TBase>::IsCustomizeMode() const {
  return CExtTabWnd::IsInCustomizeMode(this->m_hWnd);
}

template <class TBase>
INT CExtTMWI<TBase>::ClientSideFacingStrip() const {
  if (this->m_hWnd == NULL || (this->GetStyle() & WS_VISIBLE) == 0) return -1;
  return INT(this->GetOrientation());
}

template <class TBase>
void CExtTMWI<TBase>::AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii,
                                               DWORD& dwStyle) const {
  if (this->m_hWnd == NULL) return;
  const HWND hWndChild = ChildOfItem(pTii);
  if (hWndChild == NULL) return;
  const LONG_PTR nStyle = ::GetWindowLongPtrA(hWndChild, GWL_STYLE);
  if ((nStyle & WS_VISIBLE) != 0)
    dwStyle &= ~DWORD(CExtTabWnd::ITEM_HIDDEN);
  else
    dwStyle |= CExtTabWnd::ITEM_HIDDEN;
  if ((nStyle & WS_DISABLED) != 0)
    dwStyle |= CExtTabWnd::ITEM_DISABLED;
  else
    dwStyle &= ~DWORD(CExtTabWnd::ITEM_DISABLED);
}

template <class TBase>
CExtCmdIcon* CExtTMWI<TBase>::GetItemIcon(const TAB_ITEM_INFO* pTii) {
  m_iconItem.Empty();
  const HWND hWndChild = ChildOfItem(pTii);
  if (hWndChild == NULL) return NULL;
  HICON hIcon = reinterpret_cast<HICON>(::SendMessageA(hWndChild, WM_GETICON, ICON_SMALL, 0));
  if (hIcon == NULL)
    hIcon = reinterpret_cast<HICON>(::SendMessageA(hWndChild, WM_GETICON, ICON_BIG, 0));
  if (hIcon == NULL)
    hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(hWndChild, GCLP_HICONSM));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(hWndChild, GCLP_HICON));
  if (hIcon == NULL) return NULL;
  // The handle stays with the child; the strip keeps a 16 x 16 copy.
  m_iconItem.AssignFromIconHandle(hIcon, true);
  if (!m_iconItem.IsEmpty() && m_iconItem.GetSize() != CSize(16, 16))
    m_iconItem.Scale(CSize(16, 16));
  return m_iconItem.IsEmpty() ? NULL : &m_iconItem;
}

template <class TBase>
LPCTSTR CExtTMWI<TBase>::GetItemText(const TAB_ITEM_INFO* pTii) {
  // One string serves every strip: the text is used before the next call.
  static CString s_sText;
  s_sText.Empty();
  const HWND hWndChild = ChildOfItem(pTii);
  if (hWndChild == NULL) return s_sText;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
  if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pWnd);
    if (CDocument* pDoc = pFrame->GetActiveDocument()) s_sText = pDoc->GetTitle();
    if (s_sText.IsEmpty()) s_sText = pFrame->GetTitle();
    if (!s_sText.IsEmpty() && pFrame->m_nWindow > 0) {
      char szNumber[16];
      std::snprintf(szNumber, sizeof(szNumber), ":%d", pFrame->m_nWindow);
      s_sText += szNumber;
    }
  }
  if (s_sText.IsEmpty()) CWnd::FromHandle(hWndChild)->GetWindowText(s_sText);
  return s_sText;
}

// Creation and synchronisation -------------------------------------------------------------

template <class TBase>
BOOL CExtTMWI<TBase>::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                             DWORD dwWindowStyle, DWORD dwTabStyle, CCreateContext* pContext) {
  if (!TBase::Create(pParentWnd, rcWnd, nDlgCtrlID, dwWindowStyle, dwTabStyle, pContext))
    return FALSE;
  const HWND hWndClient = GetMdiClientHwnd();
  if (hWndClient != NULL && !IsWindowHooked(hWndClient) && !HookWindow(hWndClient, false, true)) {
    TRACE("MDI tab strip: the MDI client could not be hooked\n");
    this->DestroyWindow();
    return FALSE;
  }
  this->SetTimer(TIMER_SYNC, kSyncElapse);
  return TRUE;
}

template <class TBase>
void CExtTMWI<TBase>::SyncWithMdiChildren() {
  if (IsSyncOrDragRunning()) return;
  const HWND hWndFrame = GetMdiFrameHwnd();
  const HWND hWndClient = GetMdiClientHwnd();
  if (hWndFrame == NULL || hWndClient == NULL) return;
  m_nSyncFlags |= SYNC_RUNNING;

  const HWND hWndActive =
      reinterpret_cast<HWND>(::SendMessageA(hWndClient, WM_MDIGETACTIVE, 0, 0));
  if (hWndActive != NULL) {
    // Close follows the active child's system menu.
    bool bCanClose = false;
    if (HMENU hSysMenu = ::GetSystemMenu(hWndActive, FALSE)) {
      const UINT nState = ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
      bCanClose = nState != UINT(-1) && (nState & (MF_DISABLED | MF_GRAYED)) == 0;
    }
    this->ModifyStripStyle(bCanClose ? 0 : DWORD(CExtTabWnd::STYLE_ENABLED_CLOSE),
                           bCanClose ? DWORD(CExtTabWnd::STYLE_ENABLED_CLOSE) : 0, false);
    // New children join at the end, oldest first: from the bottom of the
    // client's Z-order up.
    for (HWND hWnd = ::GetWindow(hWndClient, GW_CHILD) != NULL
                         ? ::GetWindow(::GetWindow(hWndClient, GW_CHILD), GW_HWNDLAST)
                         : NULL;
         hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
      if ((::GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD) == 0) continue;
      if (FindItemForChild(hWnd, -1, false, false) < 0)
        this->InsertItemWithIconHandle(NULL, NULL, false, 0, -1, reinterpret_cast<LPARAM>(hWnd),
                                       false);
    }
    const INT nActive = FindItemForChild(hWndActive, -1, false, false);
    if (nActive >= 0) this->SelectItem(nActive, true, false);
  }
  // Children gone without telling the client lose their items even when no
  // child is left to be active.
  for (INT i = this->GetItemCount() - 1; i >= 0; --i) {
    TAB_ITEM_INFO* pTii = this->GetItem(i);
    const HWND hWndChild = reinterpret_cast<HWND>(pTii->GetLParam());
    if (!::IsWindow(hWndChild))
      this->RemoveItems(i, 1, false);
    else
      pTii->VisibleSet((::GetWindowLongPtrA(hWndChild, GWL_STYLE) & WS_VISIBLE) != 0);
  }
  m_nSyncFlags &= BYTE(~SYNC_RUNNING);
  UpdateStripState();
}

template <class TBase>
void CExtTMWI<TBase>::UpdateStripState() {
  if (this->m_hWnd == NULL) return;
  const bool bWasVisible = (this->GetStyle() & WS_VISIBLE) != 0;
  ShowOrHideStrip();
  const bool bVisible = (this->GetStyle() & WS_VISIBLE) != 0;
  if (bVisible != bWasVisible) {
    CWnd* pFrame = CWnd::FromHandlePermanent(GetMdiFrameHwnd());
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
      static_cast<CFrameWnd*>(pFrame)->DelayRecalcLayout(TRUE);
  }
  this->RefreshStrip(bVisible);
}

template <class TBase>
void CExtTMWI<TBase>::ShowOrHideStrip() {
  if (this->m_hWnd == NULL) return;
  CWnd* pFrameWnd = CWnd::FromHandlePermanent(GetMdiFrameHwnd());
  CFrameWnd* pFrame = pFrameWnd != NULL && pFrameWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                          ? static_cast<CFrameWnd*>(pFrameWnd)
                          : NULL;
  const bool bHide = this->GetItemCount() == 0 ||
                     (pFrame != NULL && (CExtControlBar::IsFrameInPrintPreview(pFrame) ||
                                         CExtControlBar::HasInPlaceActiveItem(pFrame)));
  const bool bVisible = (this->GetStyle() & WS_VISIBLE) != 0;
  if (bHide) {
    if (bVisible)
      this->SetWindowPos(NULL, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOSENDCHANGING | SWP_NOOWNERZORDER | SWP_NOZORDER |
                             SWP_NOMOVE | SWP_NOSIZE);
    this->m_nIndexVisFirst = this->m_nIndexVisLast = -1;
    return;
  }
  if (!bVisible) {
    this->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOOWNERZORDER | SWP_NOZORDER |
                           SWP_NOMOVE | SWP_NOSIZE);
    if (HWND hWndClient = GetMdiClientHwnd())
      ::SetWindowPos(hWndClient, NULL, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER | SWP_NOZORDER | SWP_NOMOVE |
                         SWP_NOSIZE);
  }
}

template <class TBase>
void CExtTMWI<TBase>::OnItemInserted(INT nIndex, TAB_ITEM_INFO* pTii) {
  TBase::OnItemInserted(nIndex, pTii);
  if (!IsSyncOrDragRunning() && this->GetItemCount() == 1) UpdateStripState();
}

template <class TBase>
void CExtTMWI<TBase>::OnItemsRemoving(INT nIndex, INT nCount, bool bBefore) {
  TBase::OnItemsRemoving(nIndex, nCount, bBefore);
  if (!bBefore && !IsSyncOrDragRunning() && this->GetItemCount() == 0) UpdateStripState();
}

template <class TBase>
void CExtTMWI<TBase>::OnAllItemsRemoving(bool bBefore) {
  TBase::OnAllItemsRemoving(bBefore);
  if (bBefore && !IsSyncOrDragRunning()) UpdateStripState();
}

// Selection and the mouse --------------------------------------------------------------

template <class TBase>
void CExtTMWI<TBase>::ReframeMdiClient() const {
  if (HWND hWndClient = GetMdiClientHwnd())
    ::SetWindowPos(hWndClient, NULL, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                       SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
}

template <class TBase>
bool CExtTMWI<TBase>::NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery) {
  if (IsCustomizeMode()) return false;
  const bool bResult = TBase::NotifySelectionChange(nOldIndex, nNewIndex, bQuery);
  if (!bQuery && !IsSyncOrDragRunning()) {
    const TAB_ITEM_INFO* pTii = this->GetItem(nNewIndex);
    const HWND hWndChild = pTii != NULL ? ChildOfItem(pTii) : NULL;
    const HWND hWndClient = GetMdiClientHwnd();
    if (hWndChild != NULL && hWndClient != NULL)
      ::SendMessageA(hWndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWndChild), 0);
  }
  ReframeMdiClient();
  return bResult;
}

template <class TBase>
bool CExtTMWI<TBase>::StartPushTracking(UINT nMouseButton, INT nHit) {
  if (IsCustomizeMode()) return false;
  return TBase::StartPushTracking(nMouseButton, nHit);
}

template <class TBase>
bool CExtTMWI<TBase>::UpdateHoverHit(INT nHit) {
  if (IsCustomizeMode()) return false;
  return TBase::UpdateHoverHit(nHit);
}

template <class TBase>
bool CExtTMWI<TBase>::HandleItemClick(INT nIndex, bool bPressed, UINT nMouseButton,
                                      UINT nKeyFlags) {
  if (nMouseButton != CExtTabWnd::MOUSE_LEFT || IsCustomizeMode()) return false;
  return TBase::HandleItemClick(nIndex, bPressed, nMouseButton, nKeyFlags);
}

template <class TBase>
bool CExtTMWI<TBase>::HandleButtonClick(INT nHit, bool bPressed, UINT nMouseButton,
                                        UINT nKeyFlags) {
  if (nMouseButton != CExtTabWnd::MOUSE_LEFT || IsCustomizeMode()) return false;
  const bool bWasPushed = this->m_nPushedHit == nHit;
  const bool bResult = TBase::HandleButtonClick(nHit, bPressed, nMouseButton, nKeyFlags);
  if (bPressed || !bWasPushed) return bResult;
  const DWORD dwStyle = this->GetStripStyle();
  UINT nCommand = 0;
  if (nHit == CExtTabWnd::HIT_CLOSE && (dwStyle & CExtTabWnd::STYLE_ENABLED_CLOSE) != 0)
    nCommand = SC_CLOSE;
  else if (nHit == CExtTabWnd::HIT_HELP && (dwStyle & CExtTabWnd::STYLE_ENABLED_HELP) != 0)
    nCommand = SC_CONTEXTHELP;
  const TAB_ITEM_INFO* pTii = this->GetSelectedItem();
  const HWND hWndChild = pTii != NULL ? ChildOfItem(pTii) : NULL;
  if (nCommand == 0 || hWndChild == NULL) return bResult;
  POINT pt = {0, 0};
  ::GetCursorPos(&pt);
  this->PostMessage(WM_CANCELMODE);
  ::PostMessageA(hWndChild, WM_SYSCOMMAND, nCommand, MAKELPARAM(pt.x, pt.y));
  return bResult;
}

// The strip's own messages ------------------------------------------------------------

template <class TBase>
void CExtTMWI<TBase>::PaintNcFrame() {
  CRect rcWindow, rcClient;
  this->GetWindowRect(&rcWindow);
  this->GetClientRect(&rcClient);
  this->ClientToScreen(&rcClient);
  if (rcWindow == rcClient) return;
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  CWindowDC dcWindow(this);
  dcWindow.ExcludeClipRect(&rcClient);
  CExtMemoryDC dc(&dcWindow, &rcWindow);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  dc.FillSolidRect(&rcWindow, pPM->ColorByIndex(COLOR_BTNFACE, this, 0));
  // The side toward the MDI client shows no line.
  static const INT kTowardClient[] = {1, 0, 3, 2};
  CRect rcFrame(rcWindow);
  GrowSide(rcFrame, kTowardClient[this->GetOrientation()], kClientBorder);
  pPM->DrawTabClientFrame(dc, rcFrame, this, 0);
}

template <class TBase>
LRESULT CExtTMWI<TBase>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_WINDOWPOSCHANGING:
      reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_FRAMECHANGED;
      break;
    case WM_NCCALCSIZE: {
      if ((this->GetStyle() & WS_VISIBLE) != 0) {
        RECT* prc = reinterpret_cast<RECT*>(lParam);  // rgrc[0] leads NCCALCSIZE_PARAMS
        CRect rc(*prc);
        rc.DeflateRect(kClientBorder, kClientBorder);
        static const INT kTowardClient[] = {1, 0, 3, 2};
        GrowSide(rc, kTowardClient[this->GetOrientation()], kClientBorder);
        *prc = rc;
      }
      return 0;
    }
    case WM_NCPAINT:
      PaintNcFrame();
      return 0;
    case WM_CONTEXTMENU: {
      if (IsCustomizeMode() || CExtTabWnd::IsInContextHelpMode(this->m_hWnd)) return 0;
      CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      if (pt.x == -1 && pt.y == -1) ::GetCursorPos(&pt);
      this->TrackFrameContextMenu(GetMdiFrameHwnd(), pt,
                                  CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_MDI_TABS);
      return 0;
    }
    case WM_TIMER:
      if (wParam != TIMER_SYNC) break;
      this->KillTimer(TIMER_SYNC);
      if ((m_nSyncFlags & SYNC_RUNNING) == 0) SyncWithMdiChildren();
      return 0;
    default:
      break;
  }
  return TBase::WindowProc(message, wParam, lParam);
}

// The hooked MDI client ----------------------------------------------------------------

template <class TBase>
void CExtTMWI<TBase>::OnMdiClientNcCalcSize() {}

template <class TBase>
void CExtTMWI<TBase>::OnMdiClientNcAreaPaint(CDC& /*dc*/, const CRect& /*rcBackground*/,
                                             const CRect& /*rcClient*/,
                                             const CRect& /*rcInner*/) {}

template <class TBase>
void CExtTMWI<TBase>::PaintMdiClientNcArea(HWND hWndClient) {
  CRect rcWindow, rcClient;
  ::GetWindowRect(hWndClient, &rcWindow);
  ::GetClientRect(hWndClient, &rcClient);
  ::MapWindowPoints(hWndClient, NULL, reinterpret_cast<POINT*>(&rcClient), 2);
  if (rcWindow == rcClient) return;
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  CRect rcArea(rcWindow);
  rcArea.DeflateRect(m_rcClientMarginsA);
  CWindowDC dcWindow(CWnd::FromHandle(hWndClient));
  dcWindow.ExcludeClipRect(&rcClient);
  CExtMemoryDC dc(&dcWindow, &rcWindow);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  dc.FillSolidRect(&rcArea, pPM->ColorByIndex(COLOR_BTNFACE, this, 0));
  if (rcArea != rcClient) {
    CRect rcInner(rcArea);
    rcInner.DeflateRect(m_rcClientMarginsB);
    OnMdiClientNcAreaPaint(dc, rcArea, rcClient, rcInner);
  }
  CRect rcFrame(rcArea);
  GrowSide(rcFrame, ClientSideFacingStrip(), kClientBorder);
  pPM->DrawTabClientFrame(dc, rcFrame, this, 0);
}

template <class TBase>
bool CExtTMWI<TBase>::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                      WPARAM& wParam, LPARAM& lParam) {
  if (this->m_hWnd == NULL || hWndHooked != GetMdiClientHwnd())
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  switch (nMessage) {
    case WM_WINDOWPOSCHANGING:
      reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_FRAMECHANGED;
      return false;
    case WM_NCCALCSIZE: {
      OnMdiClientNcCalcSize();
      RECT* prc = reinterpret_cast<RECT*>(lParam);  // rgrc[0] leads NCCALCSIZE_PARAMS
      CRect rc(*prc);
      rc.DeflateRect(kClientBorder, kClientBorder);
      GrowSide(rc, ClientSideFacingStrip(), kClientBorder);
      rc.DeflateRect(m_rcClientMarginsA);
      rc.DeflateRect(m_rcClientMarginsB);
      *prc = rc;
      lResult = 0;
      return true;
    }
    case WM_NCPAINT:
      PaintMdiClientNcArea(hWndHooked);
      lResult = 0;
      return true;
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE: {
      const INT nIndex = FindItemForChild(reinterpret_cast<HWND>(wParam), -1, false, false);
      if (nIndex >= 0) {
        // The strip follows the client here; the selection must not
        // activate the child again.
        const BYTE nOldFlags = m_nSyncFlags;
        m_nSyncFlags |= SYNC_RUNNING;
        if (nMessage == WM_MDIDESTROY)
          this->RemoveItems(nIndex, 1, true);
        else
          this->SelectItem(nIndex, true, true);
        m_nSyncFlags = nOldFlags;
      }
      this->PostMessage(WM_TIMER, TIMER_SYNC, 0);
      return false;
    }
    case WM_MDICREATE:
    case WM_MDIREFRESHMENU:
      this->PostMessage(WM_TIMER, TIMER_SYNC, 0);
      return false;
    default:
      return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  }
}

template class CExtTMWI<CExtTabWnd>;

// CExtTabMdiWnd ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtTabMdiWnd, CExtTabWnd)

CExtTabMdiWnd::CExtTabMdiWnd() {}
CExtTabMdiWnd::~CExtTabMdiWnd() {}
