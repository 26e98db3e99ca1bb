// CExtControlBar: the records that cross subsystems (layout queries, menu
// events), the library's layout pass and the frame docking set-up.
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

// RepositionQuery_t ------------------------------------------------------------------

CExtControlBar::RepositionQuery_t::RepositionQuery_t(UINT nFlag, CWnd* pWndParent,
                                                     UINT nIDFirst, UINT nIDLast,
                                                     UINT nIDLeftOver, RECT* pRectParam,
                                                     const RECT* pRectClient, bool bStretch)
    : m_nMode(static_cast<WORD>(nFlag & MODE_FLAG_MASK)),
      m_pWndParent(pWndParent),
      m_nIDFirst(nIDFirst),
      m_nIDLast(nIDLast),
      m_nIDLeftOver(nIDLeftOver),
      m_pRectParam(pRectParam),
      m_pRectClient(pRectClient),
      m_nFlags(bStretch ? 0x01 : 0) {}

// POPUP_MENU_EVENT_DATA ---------------------------------------------------------------

CExtControlBar::POPUP_MENU_EVENT_DATA::POPUP_MENU_EVENT_DATA(
    SHORT nHelperNotificationType, CExtPopupMenuWnd* pPopupMenuWnd, CWnd* pWndEventSrc,
    const POINT* pPtScreen, UINT nMsgID, CObject* pObjectSrc)
    : m_nHelperNotificationType(nHelperNotificationType),
      m_pPopupMenuWnd(pPopupMenuWnd),
      m_pWndEventSrc(pWndEventSrc),
      m_nMsgID(nMsgID),
      m_pObjectSrc(pObjectSrc),
      m_pWndFrame(NULL),
      m_nFlags(0),
      m_ptScreen(-1, -1) {
  if (pPtScreen != NULL) m_ptScreen = *pPtScreen;
  if (m_ptScreen.x < 0 || m_ptScreen.y < 0) {
    if (!::GetCursorPos(&m_ptScreen)) m_ptScreen = CPoint(0, 0);
  }
}

CExtControlBar::POPUP_MENU_EVENT_DATA::~POPUP_MENU_EVENT_DATA() {}

bool CExtControlBar::POPUP_MENU_EVENT_DATA::IsBarsMenuType() const {
  return (m_nHelperNotificationType >= TYPE_DOCKBAR_CTX &&
          m_nHelperNotificationType <= TYPE_MENUBAR_CTX) ||
         m_nHelperNotificationType == TYPE_NC_OPTIONS_BARS_SUBMENU ||
         m_nHelperNotificationType == TYPE_CHEVRON_BARS_SUBMENU;
}

CWnd* CExtControlBar::POPUP_MENU_EVENT_DATA::FindTarget() const {
  if (m_pWndEventSrc == NULL || m_pWndEventSrc->GetSafeHwnd() == NULL) return NULL;
  if (m_pWndEventSrc->IsKindOf(RUNTIME_CLASS(CControlBar))) {
    CFrameWnd* pDockSite = static_cast<CControlBar*>(m_pWndEventSrc)->m_pDockSite;
    if (pDockSite != NULL) return pDockSite;
  }
  CFrameWnd* pFrame = m_pWndEventSrc->GetParentFrame();
  if (pFrame != NULL && (pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ||
                         pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))) {
    CFrameWnd* pOuter = pFrame->GetParentFrame();
    if (pOuter != NULL) pFrame = pOuter;
  }
  if (pFrame != NULL) return pFrame;
  return m_pWndEventSrc->GetParent();
}

bool CExtControlBar::POPUP_MENU_EVENT_DATA::SendToFrame(bool bAfter) {
  if (bAfter)
    m_nFlags |= FLAG_AFTER;
  else
    m_nFlags &= ~BYTE(FLAG_AFTER);
  m_pWndFrame = FindTarget();
  if (m_pWndFrame == NULL) return false;
  return ::SendMessageA(m_pWndFrame->GetSafeHwnd(), g_nMsgConstructPopupMenu,
                        reinterpret_cast<WPARAM>(this), 0) != 0;
}

// The layout pass ----------------------------------------------------------------------

void CExtControlBar::ArrangeChildBars(CWnd* pParent, UINT nIDFirst, UINT nIDLast,
                                      UINT nIDLeftOver, UINT nFlag, RECT* pRectParam,
                                      const RECT* pRectClient, bool bStretch) {
  if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return;
  const HWND hWndParent = pParent->GetSafeHwnd();
  const UINT nMode = nFlag & ~UINT(CWnd::reposNoPosLeftOver);
  const bool bQuery = nMode == CWnd::reposQuery;
  AFX_SIZEPARENTPARAMS layout = {};
  layout.bStretch = bStretch ? TRUE : FALSE;
  if (pRectClient != NULL)
    layout.rect = *pRectClient;
  else
    ::GetClientRect(hWndParent, &layout.rect);
  layout.hDWP = bQuery ? NULL : ::BeginDeferWindowPos(8);

  HWND hWndLeftOver = NULL;
  for (HWND hWndChild = ::GetTopWindow(hWndParent); hWndChild != NULL;
       hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    const UINT nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
    if (nID == nIDLeftOver) {
      hWndLeftOver = hWndChild;
      continue;
    }
    if (CWnd::FromHandlePermanent(hWndChild) == NULL) continue;
    RepositionQuery_t query(nMode, pParent, nIDFirst, nIDLast, nIDLeftOver, pRectParam,
                            pRectClient, bStretch);
    ::SendMessageA(hWndChild, g_nMsgQueryRepositionCalcEffect, reinterpret_cast<WPARAM>(&query),
                   0);
    if (bQuery && query.IsQueryExclusion()) continue;
    if (nID >= nIDFirst && nID <= nIDLast)
      ::SendMessageA(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  }

  if (bQuery) {
    if (pRectParam != NULL) {
      if (bStretch) {
        *pRectParam = layout.rect;
      } else {
        pRectParam->left = pRectParam->top = 0;
        pRectParam->right = layout.sizeTotal.cx;
        pRectParam->bottom = layout.sizeTotal.cy;
      }
    }
    return;
  }
  if (nIDLeftOver != 0 && hWndLeftOver != NULL) {
    CRect rect(layout.rect);
    if (nMode == CWnd::reposExtra && pRectParam != NULL) {
      rect.left += pRectParam->left;
      rect.top += pRectParam->top;
      rect.right -= pRectParam->right;
      rect.bottom -= pRectParam->bottom;
    }
    if ((nFlag & CWnd::reposNoPosLeftOver) == 0) {
      CWnd* pLeftOver = CWnd::FromHandle(hWndLeftOver);
      pLeftOver->CalcWindowRect(&rect);
      AfxRepositionWindow(&layout, hWndLeftOver, &rect);
    }
  }
  if (layout.hDWP != NULL) ::EndDeferWindowPos(layout.hDWP);
}

// Frame docking set-up ----------------------------------------------------------------

bool CExtControlBar::InstallOuterDockBar(UINT nDockBarID, DWORD dwStyle, CFrameWnd* pFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return false;
  DWORD dwSideStyle = 0;
  if (!g_mapDockSideStyles.Lookup(nDockBarID, dwSideStyle)) dwSideStyle = 0;
  if ((dwSideStyle & dwStyle & CBRS_ALIGN_ANY) == 0) return false;
  CControlBar* pExisting = pFrame->GetControlBar(nDockBarID);
  if (pExisting != NULL && pExisting->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar))) return true;
  if (pExisting != NULL) {
    // The class library's dock bar makes room for the library's one.
    pFrame->RemoveControlBar(pExisting);
    pExisting->m_pDockSite = NULL;
    const BOOL bAutoDelete = pExisting->m_bAutoDelete;
    pExisting->DestroyWindow();
    if (!bAutoDelete) delete pExisting;
  }
  CExtDockOuterBar* pOuter = new CExtDockOuterBar;
  return AfxCreateOrDelete(pOuter, [&] {
           return pOuter->Create(
               pFrame, dwSideStyle | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
               nDockBarID);
         }) != FALSE;
}

bool CExtControlBar::FrameEnableDocking(CFrameWnd* pFrame, DWORD dwDockStyle,
                                        bool bLibraryFloatingFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return false;
  pFrame->EnableDocking(dwDockStyle);
  static const UINT kSides[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                AFX_IDW_DOCKBAR_RIGHT};
  for (UINT nID : kSides) {
    // The first side that is not asked for, or not made, ends the set-up.
    if (!InstallOuterDockBar(nID, dwDockStyle, pFrame)) return false;
  }
  if (bLibraryFloatingFrame) pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(CExtMiniDockFrameWnd);
  return true;
}
