// CFrameWnd and CMiniFrameWnd: frame creation, the view and command routing,
// bar layout and the delayed layout of idle time.
#include "classlib/CFrameWnd.h"

#include "classlib/CControlBar.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CView.h"
#include "classlib/CWinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

// CFrameWnd -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_NCDESTROY()
  ON_WM_SETCURSOR()
  ON_WM_SYSCOMMAND()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
  ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd()
    : m_nWindow(-1), m_nIdleFlags(0), m_rectBorder(0, 0, 0, 0), m_bHelpMode(FALSE),
      m_bAutoMenuEnable(TRUE), m_pFloatingFrameClass(NULL), m_hMenuDefault(NULL),
      m_hAccelTable(NULL), m_nIDLastMessage(0),
      m_pDocument(NULL), m_pViewActive(NULL), m_bInRecalcLayout(FALSE), m_bHelpSysCommandQueued(FALSE) {}

void CFrameWnd::SetHelpMode(BOOL bOn) {
  m_bHelpMode = bOn;
  m_bHelpSysCommandQueued = FALSE;
  if (m_hWnd == NULL) return;
  POINT pt;
  if (::GetCursorPos(&pt) && ::WindowFromPoint(pt) != NULL) {
    HWND hWndUnder = ::WindowFromPoint(pt);
    if (hWndUnder == m_hWnd || ::IsChild(m_hWnd, hWndUnder))
      ::SetCursor(::LoadCursorA(NULL, bOn ? MAKEINTRESOURCEA(32651) /* IDC_HELP */ : IDC_ARROW));
  }
}

BOOL CFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_bHelpMode) {
    ::SetCursor(::LoadCursorA(NULL, MAKEINTRESOURCEA(32651) /* IDC_HELP */));
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  if (m_bHelpMode) {
    switch (nID & 0xFFF0) {
      case SC_SIZE: case SC_MOVE: case SC_MINIMIZE: case SC_MAXIMIZE: case SC_NEXTWINDOW:
      case SC_PREVWINDOW: case SC_CLOSE: case SC_RESTORE: case SC_TASKLIST:
        // Queued once for a help loop to find; met again, no loop took it:
        // help mode ends without carrying the command out.
        if (!m_bHelpSysCommandQueued) {
          m_bHelpSysCommandQueued = TRUE;
          PostMessage(WM_SYSCOMMAND, nID, lParam);
        } else {
          SetHelpMode(FALSE);
        }
        return;
      default:
        break;
    }
  }
  CWnd::OnSysCommand(nID, lParam);
}

CFrameWnd::~CFrameWnd() {
  // Bars that outlive their frame's object must not reach back to it.
  for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
    if (pBar->m_pDockSite == this) pBar->m_pDockSite = NULL;
  }
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle,
                       CCreateContext* pContext) {
  HMENU hMenu = NULL;
  if (lpszMenuName != NULL) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, MAKEINTRESOURCEA(4) /* RT_MENU */);
    hMenu = hInst != NULL ? ::LoadMenuA(hInst, lpszMenuName) : NULL;
    if (hMenu == NULL) {
      TRACE("frame: the menu resource is missing\n");
      PostNcDestroy();
      return FALSE;
    }
  }
  m_strTitle = lpszWindowName != NULL ? lpszWindowName : "";
  const int cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  const int cy = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  // The window owns its menu from now on. When the window is not made,
  // CreateEx has cleaned the object up and a menu the system did not take
  // with a destroyed window is freed here.
  const HWND hWndParent = pParentWnd->GetSafeHwnd();
  if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, cx, cy,
                hWndParent, hMenu, pContext)) {
    if (hMenu != NULL && ::IsMenu(hMenu))
      ::DestroyMenu(hMenu);
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return TRUE;
}

void CFrameWnd::PostNcDestroy() { delete this; }

BOOL CFrameWnd::IsFrameWnd() const { return TRUE; }

CDocument* CFrameWnd::GetActiveDocument() {
  // A view that lost its document shows none, whatever the frame was
  // made with.
  if (m_pViewActive != NULL) return m_pViewActive->GetDocument();
  return m_pDocument;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* pViewOld = m_pViewActive;
  if (pViewNew == pViewOld) return;
  m_pViewActive = pViewNew;
  if (!bNotify) return;
  if (pViewOld != NULL && pViewOld->GetSafeHwnd() != NULL)
    pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
  if (pViewNew != NULL && pViewNew->GetSafeHwnd() != NULL)
    pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (pContext == NULL || pContext->m_pNewViewClass == NULL ||
      !pContext->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CView))) {
    TRACE("frame: no view class to make a view of\n");
    return NULL;
  }
  CObject* pObject = pContext->m_pNewViewClass->CreateObject();
  if (pObject == NULL) return NULL;
  CView* pView = static_cast<CView*>(pObject);
  // A view whose window is not made has its object deleted by CreateEx.
  if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
    TRACE("frame: the view window could not be made\n");
    return NULL;
  }
  return pView;
}

BOOL CFrameWnd::RouteCmdWithinFrame(UINT nID, int nCode, void* pExtra,
                                    AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pViewActive != NULL) {
    if (m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  } else if (m_pDocument != NULL) {
    if (m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  }
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (RouteCmdWithinFrame(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* pApp = AfxGetApp();
  return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (pContext == NULL || pContext->m_pNewViewClass == NULL) return TRUE;
  return CreateView(pContext) != NULL;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
  if (Default() == -1)
    return -1;
  if ((lpcs->style & WS_CHILD) == 0 && m_hMenuDefault == NULL)
    m_hMenuDefault = ::GetMenu(m_hWnd);
  // An MDI child gets its context through the MDI creation record.
  CCreateContext* pContext = NULL;
  if (lpcs->lpCreateParams != NULL) {
    if ((lpcs->dwExStyle & WS_EX_MDICHILD) != 0)
      pContext = reinterpret_cast<CCreateContext*>(
          static_cast<MDICREATESTRUCTA*>(lpcs->lpCreateParams)->lParam);
    else
      pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
  }
  if (pContext != NULL)
    m_pDocument = pContext->m_pCurrentDoc;
  if (!OnCreateClient(lpcs, pContext))
    return -1;
  // The view made for the frame is the one commands go to.
  if (m_pViewActive == NULL) {
    CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
    if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
      SetActiveView(static_cast<CView*>(pPane), FALSE);
  }
  RecalcLayout();
  return 0;
}

void CFrameWnd::OnSize(UINT nType, int, int) {
  if (nType != SIZE_MINIMIZED)
    RecalcLayout();
}

void CFrameWnd::OnClose() { DestroyWindow(); }

void CFrameWnd::OnDestroy() {
  const HMENU hMenu = (GetStyle() & WS_CHILD) == 0 ? ::GetMenu(m_hWnd) : NULL;
  if (hMenu != NULL && m_hMenuDefault != NULL && hMenu != m_hMenuDefault &&
      ::IsMenu(m_hMenuDefault)) {
    // An MDI client that set the menu keeps track of it: it is told too.
    if (IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
      static_cast<CMDIFrameWnd*>(this)->SetMDIMenu(m_hMenuDefault);
    else
      ::SetMenu(m_hWnd, m_hMenuDefault);
  }
  if (IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    CMDIFrameWnd* pMdiFrame = static_cast<CMDIFrameWnd*>(this);
    pMdiFrame->m_bDestroying = TRUE;
    // The documents go before their client: a client destroyed first may
    // still list them in its window menu, and the system's client then
    // reads its freed list of children.
    const HWND hWndClient = pMdiFrame->m_hWndMDIClient;
    for (HWND hWndChild = hWndClient != NULL ? ::GetWindow(hWndClient, GW_CHILD) : NULL;
         hWndChild != NULL && ::DestroyWindow(hWndChild);
         hWndChild = ::GetWindow(hWndClient, GW_CHILD)) {
    }
  }
  Default();
}

void CFrameWnd::OnNcDestroy() {
  // The system destroys the window's menu after this message; one it does
  // not hold is the frame's to free.
  if (m_hMenuDefault != NULL) {
    const HMENU hMenu = (GetStyle() & WS_CHILD) == 0 ? ::GetMenu(m_hWnd) : NULL;
    if (hMenu != m_hMenuDefault && ::IsMenu(m_hMenuDefault)) ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = NULL;
  }
  CWnd::OnNcDestroy();
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR lpszResourceName) {
  HINSTANCE hInst =
      AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(9) /* RT_ACCELERATOR */);
  HACCEL hAccel = hInst != NULL ? ::LoadAcceleratorsA(hInst, lpszResourceName) : NULL;
  if (hAccel == NULL) return FALSE;
  m_hAccelTable = hAccel;
  return TRUE;
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    HACCEL hAccel = GetDefaultAccelerator();
    if (hAccel != NULL && ::TranslateAcceleratorA(m_hWnd, hAccel, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  if (m_hWnd == NULL || (GetStyle() & WS_CHILD) != 0) return;
  const HMENU hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault;
  const HMENU hMenuNow = ::GetMenu(m_hWnd);
  if (hMenuNow != NULL && hMenu != NULL && hMenu != hMenuNow) ::SetMenu(m_hWnd, hMenu);
}

void CFrameWnd::RecalcLayout(BOOL) {
  // A bar that resizes the frame while it is placed must not start a
  // second layout inside the first.
  if (m_bInRecalcLayout)
    return;
  m_bInRecalcLayout = TRUE;
  m_nIdleFlags &= ~UINT(idleLayout | idleNotify);
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify) {
  m_nIdleFlags |= idleLayout | (bNotify ? UINT(idleNotify) : 0u);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  if ((m_nIdleFlags & idleLayout) != 0)
    RecalcLayout((m_nIdleFlags & idleNotify) != 0);
  m_nIdleFlags &= ~UINT(idleMenu | idleTitle);
  return 0;
}

// CMiniFrameWnd ---------------------------------------------------------------------

CMiniFrameWnd::CMiniFrameWnd() {}
CMiniFrameWnd::~CMiniFrameWnd() {}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_TOOLWINDOW;
  cs.style &= ~DWORD(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  return CFrameWnd::PreCreateWindow(cs);
}
