// CExtControlBar: the settings and frame queries that bars share with the
// other windows of a frame's layout.
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"

BYTE CExtControlBar::g_bShowBarTooltips = 1;

const UINT CExtControlBar::g_nMsgQueryRepositionCalcEffect =
    ::RegisterWindowMessageA("CExtControlBar::g_nMsgQueryRepositionCalcEffect");
const UINT CExtControlBar::g_nMsgConstructPopupMenu =
    ::RegisterWindowMessageA("CExtControlBar::g_nMsgConstructPopupMenu");

CExtControlBar::POPUP_MENU_EVENT_DATA::POPUP_MENU_EVENT_DATA(SHORT nHelperNotificationType,
                                                             CWnd* pPopupMenuWnd,
                                                             CWnd* pWndEventSrc,
                                                             const POINT& ptScreen,
                                                             UINT nMsgID,
                                                             CObject* pNcAreaButton)
    : m_nHelperNotificationType(nHelperNotificationType),
      m_pPopupMenuWnd(pPopupMenuWnd),
      m_pWndEventSrc(pWndEventSrc),
      m_ptScreen(ptScreen),
      m_nMsgID(nMsgID),
      m_pNcAreaButton(pNcAreaButton),
      m_bPostNotification(false) {}

HWND CExtControlBar::POPUP_MENU_EVENT_DATA::GetFrameHwnd() const {
  HWND hWndSrc = m_pWndEventSrc->GetSafeHwnd();
  if (hWndSrc == NULL) return NULL;
  CFrameWnd* pFrame = m_pWndEventSrc->GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
      pFrame->GetParentFrame() != NULL)
    pFrame = pFrame->GetParentFrame();
  if (pFrame != NULL) return pFrame->GetSafeHwnd();
  return ::GetAncestor(hWndSrc, GA_ROOT);
}

bool CExtControlBar::POPUP_MENU_EVENT_DATA::SendToFrame(bool bPostNotification) {
  const HWND hWndFrame = GetFrameHwnd();
  if (hWndFrame == NULL) return false;
  m_bPostNotification = bPostNotification;
  return ::SendMessageA(hWndFrame, g_nMsgConstructPopupMenu, reinterpret_cast<WPARAM>(this),
                        0) != 0;
}

// FIXME: bars cannot be dragged until the drag-and-dock engine comes; it
// will record the bar it drags here.
CExtControlBar* CExtControlBar::GetDraggedBar() { return NULL; }

// FIXME: the class library has neither print preview nor documents with OLE
// items yet; no frame can be in either state until they come.
bool CExtControlBar::IsFrameInPrintPreview(CFrameWnd* /*pFrame*/) { return false; }
bool CExtControlBar::HasInPlaceActiveItem(CFrameWnd* /*pFrame*/) { return false; }

LRESULT CExtControlBar::SendStatusMessage(HWND hWnd, UINT nStringId) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return 0;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) nStringId = AFX_IDS_IDLEMESSAGE;
  HWND hWndTarget = hWnd;
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  if (!pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
      (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
    CFrameWnd* pFrame = pWnd->GetParentFrame();
    if (pFrame != NULL) hWndTarget = pFrame->GetSafeHwnd();
  }
  // FIXME: the command's own status-bar text goes straight into the frame's
  // status bar once status bars come with the status-bar work; until then
  // the frame is sent the id.
  return ::SendMessageA(hWndTarget, WM_SETMESSAGESTRING, nStringId, 0);
}

// FIXME: the class library's frames keep no help-mode flag of their own
// yet; the application's flag stands for every frame until they do.
bool CExtControlBar::IsInContextHelpMode(HWND /*hWnd*/) {
  CWinApp* pApp = AfxGetApp();
  return pApp != NULL && pApp->m_bHelpMode;
}
