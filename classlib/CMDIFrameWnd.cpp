// CMDIFrameWnd and CMDIChildWnd: the MDI client, child creation and
// destruction through it, and the system's MDI default procedures.
#include "classlib/CMDIFrameWnd.h"

#include "classlib/CDocTemplate.h"
#include "classlib/CMenu.h"
#include "classlib/CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

// CMDIFrameWnd ----------------------------------------------------------------------

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL), m_bDestroying(FALSE) {}
CMDIFrameWnd::~CMDIFrameWnd() {}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
  CMenu* pWindowMenu = NULL;
  CMenu* pMenu = GetMenu();
  if (pMenu != NULL) {
    const int nCount = pMenu->GetMenuItemCount();
    if (nCount >= 2)
      pWindowMenu = pMenu->GetSubMenu(nCount - 2);
  }
  return CreateClient(lpcs, pWindowMenu);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT lpcs, CMenu* pWindowMenu) {
  CLIENTCREATESTRUCT ccs;
  ccs.hWindowMenu = pWindowMenu != NULL ? pWindowMenu->GetSafeHmenu() : NULL;
  ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
  // The frame's scroll bars belong to the client, which scrolls the children.
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES |
                        (lpcs->style & (WS_HSCROLL | WS_VSCROLL));
  if ((lpcs->style & (WS_HSCROLL | WS_VSCROLL)) != 0)
    ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0, SWP_FRAMECHANGED);
  m_hWndMDIClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", NULL, dwStyle, 0, 0, 0, 0,
                                      m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST),
                                      AfxGetInstanceHandle(), &ccs);
  if (m_hWndMDIClient == NULL) {
    TRACE("MDI frame: the client window could not be made\n");
    return FALSE;
  }
  ::BringWindowToTop(m_hWndMDIClient);
  return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  BOOL bMaximized = FALSE;
  HWND hWnd = m_hWndMDIClient != NULL
                  ? reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                          reinterpret_cast<LPARAM>(&bMaximized)))
                  : NULL;
  if (pbMaximized != NULL)
    *pbMaximized = hWnd != NULL && bMaximized;
  // Only children made through this layer have a child object to answer.
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
    return NULL;
  CMDIChildWnd* pChild = static_cast<CMDIChildWnd*>(pWnd);
  if (pChild->m_bPseudoInactive && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_VISIBLE) == 0) {
    if (pbMaximized != NULL) *pbMaximized = FALSE;
    return NULL;
  }
  return pChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE,
                 reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

void CMDIFrameWnd::MDIPrev() { ::SendMessageA(m_hWndMDIClient, WM_MDINEXT, 0, 1); }

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* pActive = MDIGetActive();
  if (pActive != NULL)
    return pActive;
  return this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CMDIChildWnd* pActive = MDIGetActive();
  if (pActive != NULL && pActive->RouteCmdWithinFrame(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    // The children's system keys (Ctrl+F4, Ctrl+F6) belong to the client.
    if (m_hWndMDIClient != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    CMDIChildWnd* pActive = MDIGetActive();
    HACCEL hAccel = pActive != NULL ? pActive->GetDefaultAccelerator() : NULL;
    // A template's document shows the template's table as it is now (a
    // program may replace or clear the tables of its templates).
    CDocument* pDoc = pActive != NULL && hAccel == NULL ? pActive->GetActiveDocument() : NULL;
    CDocTemplate* pTemplate = pDoc != NULL ? pDoc->GetDocTemplate() : NULL;
    if (pTemplate != NULL && pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
      hAccel = static_cast<CMultiDocTemplate*>(pTemplate)->m_hAccelTable;
    if (hAccel == NULL) hAccel = GetDefaultAccelerator();
    if (hAccel != NULL && ::TranslateAcceleratorA(m_hWnd, hAccel, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

HMENU CMDIFrameWnd::FindWindowMenu(HMENU hMenu) {
  if (hMenu == NULL || !::IsMenu(hMenu)) return NULL;
  const int nCount = ::GetMenuItemCount(hMenu);
  return nCount >= 2 ? ::GetSubMenu(hMenu, nCount - 2) : NULL;
}

HMENU CMDIFrameWnd::SetMDIMenu(HMENU hMenu) {
  if (m_hWndMDIClient == NULL || m_bDestroying) return NULL;
  const HMENU hMenuOld = reinterpret_cast<HMENU>(
      ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                     reinterpret_cast<LPARAM>(FindWindowMenu(hMenu))));
  ::DrawMenuBar(m_hWnd);
  return hMenuOld;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  CMDIChildWnd* pActive = MDIGetActive();
  if (pActive != NULL) {
    pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
    return;
  }
  const HMENU hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault;
  if (hMenu != NULL) SetMDIMenu(hMenu);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// CMDIChildWnd ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_SIZE()
  ON_WM_WINDOWPOSCHANGED()
  ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivate)
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL), m_bPseudoInactive(FALSE) {}
CMDIChildWnd::~CMDIChildWnd() {}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  return TRUE;
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  if (pParentWnd == NULL) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
      pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
  }
  if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL) {
    TRACE("MDI child: no MDI frame with a client to live in\n");
    PostNcDestroy();
    return FALSE;
  }
  CREATESTRUCT cs = {};
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle | WS_CHILD;
  cs.dwExStyle = WS_EX_MDICHILD;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  cs.cy = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  cs.hwndParent = pParentWnd->m_hWndMDIClient;
  cs.hInstance = AfxGetInstanceHandle();
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  m_strTitle = lpszWindowName != NULL ? lpszWindowName : "";
  // A template's frame shares its menu (a menu the maker set stays); its
  // keys are read from the template when they are needed (PreTranslateMessage
  // of the MDI frame).
  if (pContext != NULL && pContext->m_pNewDocTemplate != NULL &&
      pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)) &&
      m_hMenuShared == NULL)
    m_hMenuShared = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate)->m_hMenuShared;

  MDICREATESTRUCTA mcs;
  mcs.szClass = cs.lpszClass;
  mcs.szTitle = cs.lpszName;
  mcs.hOwner = cs.hInstance;
  mcs.x = cs.x;
  mcs.y = cs.y;
  mcs.cx = cs.cx;
  mcs.cy = cs.cy;
  mcs.style = cs.style & ~DWORD(WS_MAXIMIZE | WS_VISIBLE);
  mcs.lParam = reinterpret_cast<LPARAM>(pContext);
  // The client makes the window; the creation hook gives it to this object
  // before its first message.
  const HWND hWnd = AfxCreateWindowThroughHook(this, [&] {
    return reinterpret_cast<HWND>(
        ::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  });
  if (hWnd == NULL)
    return FALSE;
  // Shown (and maximized) only once it exists, so that its first layout
  // has run when it appears; a new visible child is the active one.
  if ((dwStyle & WS_VISIBLE) != 0) {
    const HWND hWndClient = pParentWnd->m_hWndMDIClient;
    ::ShowWindow(hWnd, SW_SHOW);
    if ((dwStyle & WS_MAXIMIZE) != 0)
      ::SendMessageA(hWndClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(hWnd), 0);
    ::SendMessageA(hWndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
  }
  return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  HWND hWndClient = ::GetParent(m_hWnd);
  CWnd* pFrame = CWnd::FromHandlePermanent(::GetParent(hWndClient));
  if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
    return NULL;
  return static_cast<CMDIFrameWnd*>(pFrame);
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (m_hWnd == NULL)
    return FALSE;
  MDIDestroy();
  return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
  // The MDI default procedure keeps maximized children and the frame's
  // menu bar in step.
  Default();
  CFrameWnd::OnSize(nType, cx, cy);
}

void CMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  Default();
  const HWND hWndClient = ::GetParent(m_hWnd);
  if (lpwndpos == NULL || hWndClient == NULL) return;
  if ((lpwndpos->flags & SWP_HIDEWINDOW) != 0) {
    if (reinterpret_cast<HWND>(::SendMessageA(hWndClient, WM_MDIGETACTIVE, 0, 0)) != m_hWnd)
      return;
    // The next visible and enabled child in the z-order (the one used
    // last) takes over; without one the client keeps this child.
    HWND hWndNext = NULL;
    for (HWND hWnd = ::GetWindow(hWndClient, GW_CHILD); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
      const DWORD dwStyle = DWORD(::GetWindowLongA(hWnd, GWL_STYLE));
      if (hWnd != m_hWnd && ::GetWindow(hWnd, GW_OWNER) == NULL && (dwStyle & WS_VISIBLE) != 0 &&
          (dwStyle & WS_DISABLED) == 0) {
        hWndNext = hWnd;
        break;
      }
    }
    if (hWndNext == NULL) {
      m_bPseudoInactive = TRUE;
      return;
    }
    ::SendMessageA(hWndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWndNext), 0);
    // Leaving a maximized child, the client restores it, which shows it
    // again: it stays hidden.
    if (::IsWindowVisible(m_hWnd))
      ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0 && m_bPseudoInactive) {
    m_bPseudoInactive = FALSE;
    MDIActivate();
  }
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM wParam, LPARAM lParam) {
  // Another child activated: this one is simply inactive now.
  if (reinterpret_cast<HWND>(lParam) != m_hWnd) m_bPseudoInactive = FALSE;
  const LRESULT lResult = Default();
  (void)wParam;
  const BOOL bActivate = reinterpret_cast<HWND>(lParam) == m_hWnd;
  // Deactivated in favour of another child: that child shows its menu.
  if (bActivate || lParam == 0) OnUpdateFrameMenu(bActivate, bActivate ? this : NULL, NULL);
  return lResult;
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt) {
  CMDIFrameWnd* pFrame = GetMDIFrame();
  if (pFrame == NULL) return;
  HMENU hMenu = NULL;
  if (bActivate)
    hMenu = hMenuAlt != NULL ? hMenuAlt
                             : (m_hMenuShared != NULL ? m_hMenuShared : pFrame->m_hMenuDefault);
  else if (pActivateWnd == NULL)
    hMenu = pFrame->m_hMenuDefault;
  if (hMenu != NULL) pFrame->SetMDIMenu(hMenu);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (RouteCmdWithinFrame(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CMDIFrameWnd* pFrame = GetMDIFrame();
  if (pFrame != NULL && pFrame->CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* pApp = AfxGetApp();
  return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
