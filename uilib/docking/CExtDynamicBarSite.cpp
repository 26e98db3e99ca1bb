#include "uilib/docking/CExtDynamicBarSite.h"

#include "uilib/dialogs/CExtTabPageContainerWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynamicControlBar.h"
#include "uilib/docking/CExtDynamicTabbedControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

const UINT CExtDynamicBarSite::g_nMsgFindDynamicBarSite =
    ::RegisterWindowMessageA("CExtDynamicBarSite::g_nMsgFindDynamicBarSite");

// CExtDynamicMDIChildWnd ------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtDynamicMDIChildWnd, CMDIChildWnd)

CExtDynamicMDIChildWnd::CExtDynamicMDIChildWnd(CExtDynamicControlBar* pBar)
    : m_pBar(pBar), m_hMenuOwned(NULL), m_hAccelOwned(NULL) {}

CExtDynamicMDIChildWnd::~CExtDynamicMDIChildWnd() { TakeMenuAndKeys(NULL, NULL); }

void CExtDynamicMDIChildWnd::TakeMenuAndKeys(HMENU hMenu, HACCEL hAccel) {
  if (m_hMenuOwned != NULL && m_hMenuOwned != hMenu && ::IsMenu(m_hMenuOwned))
    ::DestroyMenu(m_hMenuOwned);
  if (m_hAccelOwned != NULL && m_hAccelOwned != hAccel) ::DestroyAcceleratorTable(m_hAccelOwned);
  if (m_hMenuShared == m_hMenuOwned && m_hMenuOwned != hMenu) m_hMenuShared = NULL;
  if (m_hAccelTable == m_hAccelOwned && m_hAccelOwned != hAccel) m_hAccelTable = NULL;
  m_hMenuOwned = hMenu;
  m_hAccelOwned = hAccel;
}

LRESULT CExtDynamicMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Closing the document hides the bar in its state; the bar takes its
      // content back and destroys this frame.
      if (m_pBar != NULL && ::IsWindow(m_pBar->GetSafeHwnd())) {
        m_pBar->SetDynamicState(m_pBar->GetDynamicState(), false);
        return 0;
      }
      break;
    case WM_DESTROY:
      // The content window belongs to the bar: it goes back before this
      // frame's children are destroyed.
      if (m_pBar != NULL && ::IsWindow(m_pBar->GetSafeHwnd())) {
        const HWND hWndContent = m_pBar->GetContentWindow();
        if (hWndContent != NULL && ::IsChild(m_hWnd, hWndContent)) {
          ::ShowWindow(hWndContent, SW_HIDE);
          ::SetParent(hWndContent, m_pBar->m_hWnd);
        }
      }
      break;
    default:
      break;
  }
  return CMDIChildWnd::WindowProc(message, wParam, lParam);
}

void CExtDynamicMDIChildWnd::PostNcDestroy() { delete this; }

// CExtDynamicBarSite ----------------------------------------------------------------------

CExtDynamicBarSite::CExtDynamicBarSite()
    : m_pFrame(NULL), m_hWndMdiClient(NULL), m_nDocMode(DOC_MODE_QUERY),
      m_pTabPageContainer(NULL) {}

CExtDynamicBarSite::~CExtDynamicBarSite() {}

bool CExtDynamicBarSite::Install(CFrameWnd* pFrame, CExtTabPageContainerWnd* pTabPageContainer) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || FindSite(pFrame->m_hWnd) != NULL)
    return false;
  m_pFrame = pFrame;
  m_pTabPageContainer = pTabPageContainer;
  m_nDocMode = DOC_MODE_QUERY;
  return HookWindow(pFrame->m_hWnd);
}

int CExtDynamicBarSite::GetDocumentMode() {
  if (m_nDocMode != DOC_MODE_QUERY) return m_nDocMode;
  m_hWndMdiClient = NULL;
  if (m_pFrame == NULL || m_pFrame->GetSafeHwnd() == NULL) return DOC_MODE_NONE;
  if (m_pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    m_hWndMdiClient = static_cast<CMDIFrameWnd*>(m_pFrame)->m_hWndMDIClient;
    m_nDocMode = m_hWndMdiClient != NULL ? DOC_MODE_MDI : DOC_MODE_NONE;
    return m_nDocMode;
  }
  if (m_pTabPageContainer == NULL) {
    // The frame's main pane, when it is a tab page container.
    CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST));
    if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CExtTabPageContainerWnd)))
      m_pTabPageContainer = static_cast<CExtTabPageContainerWnd*>(pPane);
  }
  m_nDocMode = m_pTabPageContainer != NULL ? DOC_MODE_TAB_PAGES : DOC_MODE_NONE;
  return m_nDocMode;
}

CMDIChildWnd* CExtDynamicBarSite::CreateDocumentFrameObject(CExtDynamicControlBar* pBar) {
  return new CExtDynamicMDIChildWnd(pBar);
}

void CExtDynamicBarSite::OnBarDetached(UINT nBarCmdID) { m_arrLeftBarIds.Add(nBarCmdID); }

CExtDynamicControlBar* CExtDynamicBarSite::FindBarByContent(HWND hWnd) const {
  if (hWnd == NULL) return NULL;
  for (POSITION pos = m_mapBars.GetStartPosition(); pos != NULL;) {
    CExtDynamicControlBar* pBar = NULL;
    BYTE nValue = 0;
    m_mapBars.GetNextAssoc(pos, pBar, nValue);
    if (pBar != NULL && pBar->m_hWndContent == hWnd) return pBar;
  }
  return NULL;
}

bool CExtDynamicBarSite::OnTabPageContainerClickedButton(INT nHit, bool bPressed,
                                                         UINT /*nMouseButton*/,
                                                         UINT /*nKeyFlags*/) {
  CExtTabPageContainerWnd* pContainer = GetTabPageContainer();
  if (nHit != CExtTabWnd::HIT_CLOSE || bPressed || pContainer == NULL) return true;
  const INT nSel = pContainer->GetSelectedPageIndex();
  CExtDynamicControlBar* pBar = nSel >= 0 ? FindBarByContent(pContainer->GetPageHwnd(nSel)) : NULL;
  if (pBar == NULL) return true;
  pBar->SetDynamicState(pBar->GetDynamicState(), false);
  return false;
}

bool CExtDynamicBarSite::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                         WPARAM& wParam, LPARAM& lParam) {
  if (nMessage == g_nMsgFindDynamicBarSite && wParam != 0) {
    *reinterpret_cast<CExtDynamicBarSite**>(wParam) = this;
    lResult = 0;
    return true;
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

CExtDynamicBarSite* CExtDynamicBarSite::FindSite(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  CFrameWnd* pFrame = NULL;
  if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    pFrame = static_cast<CFrameWnd*>(pWnd);
  else if (pWnd != NULL && (pWnd->IsKindOf(RUNTIME_CLASS(CExtDynamicControlBar)) ||
                            pWnd->IsKindOf(RUNTIME_CLASS(CExtDynamicTabbedControlBar))))
    pFrame = static_cast<CExtControlBar*>(pWnd)->m_pDockSite;
  else if (pWnd != NULL)
    pFrame = pWnd->GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
    pFrame = pFrame->GetParentFrame();
  CExtDynamicBarSite* pSite = NULL;
  if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
    ::SendMessageA(pFrame->m_hWnd, g_nMsgFindDynamicBarSite, reinterpret_cast<WPARAM>(&pSite), 0);
    if (pSite != NULL) return pSite;
  }
  for (HWND h = hWnd; h != NULL; h = ::GetParent(h)) {
    ::SendMessageA(h, g_nMsgFindDynamicBarSite, reinterpret_cast<WPARAM>(&pSite), 0);
    if (pSite != NULL) return pSite;
  }
  return NULL;
}

CExtDynamicBarSite* CExtDynamicBarSite::FindForTabPageContainer(
    CExtTabPageContainerWnd* pContainer) {
  return pContainer != NULL ? FindSite(pContainer->GetSafeHwnd()) : NULL;
}

CExtTabPageContainerWnd* CExtDynamicBarSite::GetTabPageContainer() {
  if (m_nDocMode == DOC_MODE_QUERY) GetDocumentMode();
  return m_pTabPageContainer;
}

HWND CExtDynamicBarSite::GetActiveMdiChild(bool* pbMaximized, CWnd** ppActiveFrame) {
  if (pbMaximized != NULL) *pbMaximized = false;
  if (ppActiveFrame != NULL) *ppActiveFrame = NULL;
  if (m_nDocMode == DOC_MODE_QUERY) GetDocumentMode();
  if (m_hWndMdiClient == NULL || !::IsWindow(m_hWndMdiClient)) return NULL;
  BOOL bMaximized = FALSE;
  HWND hWndActive = reinterpret_cast<HWND>(
      ::SendMessageA(m_hWndMdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
  if (hWndActive == NULL) return NULL;
  if (pbMaximized != NULL) *pbMaximized = bMaximized != FALSE;
  CWnd* pActive = CWnd::FromHandlePermanent(hWndActive);
  if (pActive != NULL && pActive->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
    // A hidden pseudo-inactive child is no active frame.
    if (static_cast<CMDIChildWnd*>(pActive)->m_bPseudoInactive &&
        (::GetWindowLongA(hWndActive, GWL_STYLE) & WS_VISIBLE) == 0) {
      if (pbMaximized != NULL) *pbMaximized = false;
    } else if (ppActiveFrame != NULL) {
      *ppActiveFrame = pActive;
    }
  }
  return hWndActive;
}

void CExtDynamicBarSite::DetachBar(CExtDynamicControlBar* pBar, bool bDestroying,
                                   bool bNoRingCompaction) {
  if (pBar == NULL) return;
  const int nMode = GetDocumentMode();
  // The document window holding the content goes first.
  const HWND hWndContent = pBar->m_hWndContent;
  if (pBar->m_pDockSite != NULL && pBar->m_pDockBar != NULL && hWndContent != NULL &&
      ::IsWindow(hWndContent) && ::GetParent(hWndContent) != pBar->m_hWnd) {
    if (nMode == DOC_MODE_MDI || nMode == DOC_MODE_TABBED_MDI) {
      CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(hWndContent));
      if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd)))
        pParent->DestroyWindow();
    } else if (nMode == DOC_MODE_TAB_PAGES && m_pTabPageContainer != NULL) {
      for (INT i = 0; i < m_pTabPageContainer->GetPageCount(); ++i) {
        if (m_pTabPageContainer->GetPageHwnd(i) == hWndContent) {
          m_pTabPageContainer->RemovePages(i, 1, true);
          break;
        }
      }
    }
  }
  BYTE nValue = 0;
  if (bDestroying || pBar->m_pDockBar == NULL) {
    if (!m_mapBars.Lookup(pBar, nValue)) return;
    m_mapBars.RemoveKey(pBar);
    if (pBar->m_pDockBar == NULL) return;
    CDockBar* pDockBar = pBar->m_pDockBar;
    const int nPos = pDockBar->FindBar(pBar);
    if (nPos > 0) pDockBar->m_arrBars.RemoveAt(nPos);
    if (m_pFrame != NULL) m_pFrame->RemoveControlBar(pBar);
    CFrameWnd* pFloat = pBar->GetParentFrame();
    pBar->m_pDockSite = NULL;
    pBar->m_pDockBar = NULL;
    // A bar whose window is going already is not destroyed again (nor the
    // floating frame that may be taking it down).
    if (!bDestroying) {
      if (pFloat != NULL && pFloat->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFloat->DestroyWindow();
      else
        pBar->DestroyWindow();
    }
    return;
  }
  if (m_pFrame == NULL || !m_mapBars.Lookup(pBar, nValue)) return;
  CWnd* pFloat = NULL;
  if (pBar->IsInFloatingFrame()) {
    pFloat = pBar->GetParentFrame();
  } else if (pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))) {
    if (pBar->IsAutoHidden()) {
      if (CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(pBar))
        pSlider->SendMessage(WM_CANCELMODE);
      if (CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(pBar))
        pArea->RestoreBar(pBar, true);
    }
    if (pBar->m_pDockBar != NULL && pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar))) {
      if (CExtDynTabControlBar* pContainer = pBar->GetTabbedContainer()) {
        if (pContainer->GetBarTabIndex(pBar) != pContainer->GetTabStrip()->GetSelectedIndex())
          pContainer->SelectPage(pBar);
        pContainer->RemoveSelectedTab();
      }
    }
    if (pBar->m_pDockBar != NULL && pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
      static_cast<CExtDockBar*>(pBar->m_pDockBar)->RemoveBarFromRows(pBar, -1, 0, false);
  } else {
    pBar->m_pDockBar->RemoveControlBar(pBar);
  }
  m_pFrame->RemoveControlBar(pBar);
  if (pBar->m_pDockBar != NULL) {
    const int nPos = pBar->m_pDockBar->FindBar(pBar);
    if (nPos > 0) pBar->m_pDockBar->m_arrBars.RemoveAt(nPos);
  }
  pBar->m_pDockSite = NULL;
  pBar->m_pDockBar = NULL;
  m_mapBars.RemoveKey(pBar);
  if ((pBar->m_nDynamicFlags & CExtDynamicControlBar::DYN_FLAG_NO_DETACH_NOTIFY) == 0)
    OnBarDetached(static_cast<UINT>(pBar->GetDlgCtrlID()));
  if (pFloat != NULL)
    pFloat->DestroyWindow();
  else
    pBar->DestroyWindow();
  if (!bNoRingCompaction) CExtDockBar::CompactRings(m_pFrame);
}
