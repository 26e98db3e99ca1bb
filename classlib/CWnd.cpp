// CWnd: handle maps, creation through the hook, subclassing, the window
// procedure and destruction.
#include "classlib/CWnd.h"

#include "classlib/CException.h"
#include "classlib/CHandleMap.h"
#include "classlib/CWinApp.h"

#include <atomic>
#include <cstdio>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

struct CWndHandleTraits {
  static CWnd* NewTemporary(HWND hWnd) {
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    return pWnd;
  }
  // Clear the handle first so that the destructor leaves the window alone.
  static void DeleteTemporary(CWnd* pWnd) {
    pWnd->m_hWnd = NULL;
    delete pWnd;
  }
};
typedef CHandleMap<CWnd, HWND, CWndHandleTraits> CWndHandleMap;

}  // namespace

// Thread state ------------------------------------------------------------------

AFX_THREAD_STATE::AFX_THREAD_STATE()
    : m_lastSentMsg(), m_msgCur(), m_bMsgCurTaken(false), m_pWndInit(NULL), m_hWndInitAttached(NULL),
      m_hHookOldCbtFilter(NULL),
      m_pCurrentWinThread(NULL), m_ptCursorLast(), m_nMsgLast(0), m_hWndToolTip(NULL),
      m_hWndLastHit(NULL), m_nLastHit(-1), m_lastInfo() {}

AFX_THREAD_STATE* AFXAPI AfxGetThreadState() {
  static thread_local AFX_THREAD_STATE state;
  return &state;
}

// Construction ---------------------------------------------------------------------

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd()
    : m_hWnd(NULL), m_hWndOwner(NULL), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(0),
      m_pCtrlSite(NULL), m_pCtrlCont(NULL) {}

namespace {

thread_local AFX_DELETION_WATCH* t_pDeletionWatch = NULL;
// The watches alive on every thread. An object looks for its watch only
// while there are any, so the objects deleted at exit, when a thread's
// storage may be gone, never look.
std::atomic<int> g_nDeletionWatches(0);

}  // namespace

AFX_DELETION_WATCH::AFX_DELETION_WATCH(const CWnd* pWnd)
    : m_pWnd(pWnd), m_bDeleted(FALSE), m_pOuter(t_pDeletionWatch) {
  t_pDeletionWatch = this;
  ++g_nDeletionWatches;
}

AFX_DELETION_WATCH::~AFX_DELETION_WATCH() {
  t_pDeletionWatch = m_pOuter;
  --g_nDeletionWatches;
}

void AFX_DELETION_WATCH::NoteDeleted(const CWnd* pWnd) {
  if (g_nDeletionWatches.load(std::memory_order_relaxed) == 0)
    return;
  for (AFX_DELETION_WATCH* pWatch = t_pDeletionWatch; pWatch != NULL; pWatch = pWatch->m_pOuter)
    if (pWatch->m_pWnd == pWnd)
      pWatch->m_bDeleted = TRUE;
}

CWnd::~CWnd() {
  AFX_DELETION_WATCH::NoteDeleted(this);
  if (m_hWnd != NULL && this != &wndTop && this != &wndBottom && this != &wndTopMost &&
      this != &wndNoTopMost) {
    // The window outlived its object: destroy it now so that no message
    // reaches a deleted object.
    TRACE("CWnd destroyed with its window still alive\n");
    DestroyWindow();
  }
}

// Handle maps ----------------------------------------------------------------------

CWnd* CWnd::FromHandle(HWND hWnd) { return CWndHandleMap::ForThread().FromHandle(hWnd); }

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  return hWnd != NULL ? CWndHandleMap::ForThread().LookupPermanent(hWnd) : NULL;
}

void CWnd::DeleteTempMap() { CWndHandleMap::ForThread().DeleteTemp(); }

BOOL CWnd::Attach(HWND hWndNew) {
  ASSERT(m_hWnd == NULL);
  if (hWndNew == NULL)
    return FALSE;
  CWndHandleMap::ForThread().SetPermanent(hWndNew, this);
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd != NULL) {
    CWndHandleMap& map = CWndHandleMap::ForThread();
    if (map.LookupPermanent(hWnd) == this)
      map.RemoveHandle(hWnd);
    m_hWnd = NULL;
  }
  return hWnd;
}

// Creation hook ------------------------------------------------------------------

namespace {

// The hook sees every window the thread creates while it is installed; only
// the first one after AfxHookWindowCreate belongs to the waiting object.
// Input method windows made behind the program's back are left alone.
LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (code != HCBT_CREATEWND)
    return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
  CWnd* pWndInit = pState->m_pWndInit;
  HWND hWnd = reinterpret_cast<HWND>(wParam);
  if (pWndInit != NULL) {
    char szClass[16] = "";
    ::GetClassNameA(hWnd, szClass, (int)sizeof(szClass));
    if (lstrcmpiA(szClass, "IME") != 0) {
      // Claimed before the object sees its window: a window it creates in
      // PreSubclassWindow must not find this one still waiting.
      pState->m_pWndInit = NULL;
      pState->m_hWndInitAttached = hWnd;
      try {
        pWndInit->Attach(hWnd);
        pWndInit->PreSubclassWindow();
        WNDPROC* ppfnSuper = pWndInit->GetSuperWndProcAddr();
        WNDPROC pfnOld = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
            hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc())));
        if (pfnOld != AfxGetAfxWndProc())
          *ppfnSuper = pfnOld;
      } catch (CException* e) {
        AfxProcessWndProcException(e, NULL);
        e->Delete();
      } catch (...) {
        AfxCoreMessageBox("An unexpected error occurred while a window was created.",
                          MB_OK | MB_ICONSTOP);
      }
    }
  }
  return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}

}  // namespace

void AFXAPI AfxHookWindowCreate(CWnd* pWnd) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pWndInit == pWnd)
    return;
  if (pState->m_hHookOldCbtFilter == NULL) {
    pState->m_hHookOldCbtFilter =
        ::SetWindowsHookExA(WH_CBT, CbtFilterHook, NULL, ::GetCurrentThreadId());
    if (pState->m_hHookOldCbtFilter == NULL)
      AfxThrowMemoryException();
  }
  ASSERT(pState->m_pWndInit == NULL);
  pState->m_pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_hHookOldCbtFilter != NULL) {
    ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
    pState->m_hHookOldCbtFilter = NULL;
  }
  if (pState->m_pWndInit != NULL) {
    pState->m_pWndInit = NULL;
    return FALSE;  // the window was never created
  }
  return TRUE;
}

namespace {

// Ends one creation through the hook: the thread's hook state as it was
// before, and an object whose window the system refused after the hook gave
// it to the object let go of it. A creation hook's refusal frees the window
// without WM_NCDESTROY, which left the object attached to a handle that is
// gone; it is now as an object whose window was never made.
void EndCreationThroughHook(CWnd* pWnd, HWND hWnd, HWND hWndOuter) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  const HWND hWndAttached = pState->m_hWndInitAttached;
  pState->m_hWndInitAttached = hWndOuter;
  if (!AfxUnhookWindowCreate()) {
    pWnd->PostNcDestroy();  // the object was never attached: clean it up as if destroyed
    return;
  }
  // After WM_NCDESTROY pWnd may be deleted (PostNcDestroy): it is only
  // looked up, never touched, until the map shows it still holds the handle.
  if (hWnd == NULL && hWndAttached != NULL && !::IsWindow(hWndAttached) &&
      CWnd::FromHandlePermanent(hWndAttached) == pWnd) {
    *pWnd->GetSuperWndProcAddr() = NULL;  // the next window may be of another class
    pWnd->Detach();
    // Its window went without WM_NCDESTROY: the clean-up that message brings
    // comes here, so that this way of failing ends as the others do.
    pWnd->PostNcDestroy();
  }
}

}  // namespace

HWND AFXAPI AfxCreateWindowThroughHook(CWnd* pWnd, const std::function<HWND()>& fnCreate) {
  // A creation inside this one (a child made in WM_CREATE) puts back the
  // window this one's object was given.
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  const HWND hWndOuter = pState->m_hWndInitAttached;
  pState->m_hWndInitAttached = NULL;
  HWND hWnd = NULL;
  try {
    AfxHookWindowCreate(pWnd);
    hWnd = fnCreate();
  } catch (...) {
    EndCreationThroughHook(pWnd, NULL, hWndOuter);
    throw;
  }
  EndCreationThroughHook(pWnd, hWnd, hWndOuter);
  return hWnd;
}

BOOL AFXAPI AfxCreateOrDelete(CWnd* pWnd, const std::function<BOOL()>& fnCreate) {
  ASSERT(pWnd != NULL);
  AFX_DELETION_WATCH watch(pWnd);
  // Runs while the watch still sees the object go: a window destroyed here
  // may take its object with it.
  const auto freeIfLeft = [&] {
    if (!watch.IsDeleted() && pWnd->GetSafeHwnd() != NULL)
      pWnd->DestroyWindow();
    if (!watch.IsDeleted())
      delete pWnd;
  };
  BOOL bMade = FALSE;
  try {
    bMade = fnCreate();
  } catch (...) {
    freeIfLeft();
    throw;
  }
  if (!bMade)
    freeIfLeft();
  return bMade;
}

// Window procedure ----------------------------------------------------------------

WNDPROC AFXAPI AfxGetAfxWndProc() { return &AfxWndProc; }

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // A window whose object has gone (detached) still has this procedure
  // until it is restored; give it the default behaviour.
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL || pWnd->m_hWnd != hWnd)
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

namespace {

// The result of a message whose handler failed.
LRESULT SettleFailedMessage(const MSG* pMsg) {
  if (pMsg == NULL)
    return 0;
  if (pMsg->message == WM_CREATE)
    return -1;  // the window is not created
  if (pMsg->message == WM_PAINT)
    ::ValidateRect(pMsg->hwnd, NULL);  // or the paint comes back for ever
  return 0;
}

}  // namespace

LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg) {
  LRESULT lResult = SettleFailedMessage(pMsg);
  // A user exception means the user was already told.
  if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
    e->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
  return lResult;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  MSG oldState = pState->m_lastSentMsg;
  pState->m_lastSentMsg.hwnd = hWnd;
  pState->m_lastSentMsg.message = nMsg;
  pState->m_lastSentMsg.wParam = wParam;
  pState->m_lastSentMsg.lParam = lParam;
  LRESULT lResult = 0;
  // No C++ exception may unwind through the system's frames.
  try {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    lResult = AfxProcessWndProcException(e, &pState->m_lastSentMsg);
    e->Delete();
  } catch (...) {
    lResult = SettleFailedMessage(&pState->m_lastSentMsg);
    AfxCoreMessageBox("An unexpected error occurred; the operation was not completed.",
                      MB_OK | MB_ICONEXCLAMATION);
  }
  pState->m_lastSentMsg = oldState;
  return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage() {
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  pState->m_lastSentMsg.time = ::GetMessageTime();
  DWORD dwPos = ::GetMessagePos();
  pState->m_lastSentMsg.pt.x = (short)LOWORD(dwPos);
  pState->m_lastSentMsg.pt.y = (short)HIWORD(dwPos);
  return &pState->m_lastSentMsg;
}

LRESULT CWnd::Default() {
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != NULL)
    return ::CallWindowProcA(m_pfnSuper, m_hWnd, nMsg, wParam, lParam);
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  if (ppfnSuper != NULL && *ppfnSuper != NULL)
    return ::CallWindowProcA(*ppfnSuper, m_hWnd, nMsg, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult))
    lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

// Creation ---------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == NULL) {
    // Child windows get no background brush: they paint their own.
    HBRUSH hbr = (cs.style & WS_CHILD) ? NULL : reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), hbr);
  }
  return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  // A plain window without a parent cannot be a child.
  ASSERT(pParentWnd != NULL || !(dwStyle & WS_CHILD) || m_hWndOwner != NULL);
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>((UINT_PTR)nID), (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>((UINT_PTR)nID), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
  ASSERT(m_hWnd == NULL);
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle;
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // An owned child without a parent: the owner stands in.
  if (cs.hwndParent == NULL && (cs.style & WS_CHILD) && m_hWndOwner != NULL)
    cs.hwndParent = m_hWndOwner;

  const HWND hWnd = AfxCreateWindowThroughHook(this, [&cs] {
    return ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx,
                             cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  });
  if (hWnd == NULL)
    return FALSE;
  ASSERT(hWnd == m_hWnd);
  return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd))
    return FALSE;
  PreSubclassWindow();
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc())));
  if (pfnOld == NULL) {
    Detach();
    return FALSE;
  }
  if (pfnOld != AfxGetAfxWndProc() && *ppfnSuper == NULL)
    *ppfnSuper = pfnOld;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
  if (hWndControl == NULL)
    return FALSE;
  return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  if (*ppfnSuper != NULL) {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppfnSuper));
    *ppfnSuper = NULL;
  }
  return Detach();
}

void CWnd::PreSubclassWindow() {}

// Destruction ------------------------------------------------------------------

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == NULL)
    return FALSE;
  CWnd* pWnd = FromHandlePermanent(m_hWnd);
  HWND hWndOrig = m_hWnd;
  BOOL bResult = ::DestroyWindow(m_hWnd);
  // A permanent object was detached by WM_NCDESTROY and may already be
  // deleted (PostNcDestroy); only a temporary or foreign one is still ours.
  if (pWnd == NULL && m_hWnd == hWndOrig)
    Detach();
  return bResult;
}

void CWnd::OnNcDestroy() {
  // Let the previous procedure see the last message, then give the window
  // its procedure back before the object lets go of it.
  Default();
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_hWndLastHit == m_hWnd)
    pState->m_hWndLastHit = NULL;
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  if (*ppfnSuper != NULL) {
    WNDPROC pfnCurrent = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    if (pfnCurrent == AfxGetAfxWndProc())
      ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppfnSuper));
    *ppfnSuper = NULL;
  }
  // The application's main window has gone: the application has no
  // window to run for any more.
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL && pThread->m_pMainWnd == this) {
    pThread->m_pMainWnd = NULL;
    if (pThread == AfxGetApp())
      ::PostQuitMessage(0);
  }
  Detach();
  PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

void CWnd::OnFinalRelease() {}

// Window classes ---------------------------------------------------------------

BOOL AFXAPI AfxRegisterClass(WNDCLASSA* lpWndClass) {
  WNDCLASSA wndcls;
  if (::GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
    return TRUE;
  return ::RegisterClassA(lpWndClass) != 0;
}

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                  HICON hIcon) {
  // One name per combination of attributes, kept per thread.
  static thread_local char s_szName[96];
  HINSTANCE hInst = AfxGetInstanceHandle();
  if (hCursor == NULL && hbrBackground == NULL && hIcon == NULL)
    std::snprintf(s_szName, sizeof(s_szName), "Vx:%p:%x", (void*)hInst, nClassStyle);
  else
    std::snprintf(s_szName, sizeof(s_szName), "Vx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle,
                  (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
  WNDCLASSA wndcls = {};
  if (::GetClassInfoA(hInst, s_szName, &wndcls))
    return s_szName;
  wndcls.style = nClassStyle;
  wndcls.lpfnWndProc = ::DefWindowProcA;
  wndcls.hInstance = hInst;
  wndcls.hIcon = hIcon;
  wndcls.hCursor = hCursor;
  wndcls.hbrBackground = hbrBackground;
  wndcls.lpszClassName = s_szName;
  if (!AfxRegisterClass(&wndcls))
    AfxThrowResourceException();
  return s_szName;
}

