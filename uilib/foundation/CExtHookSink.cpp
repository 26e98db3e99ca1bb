#include "uilib/foundation/CExtHookSink.h"

#include <vector>

// ---------------------------------------------------------------------------
// The chain map
// ---------------------------------------------------------------------------

namespace {

typedef CMap<HWND, HWND, CExtHookSink::HookChains_t*,
             CExtHookSink::HookChains_t*>
    HookChainMap_t;

// Set while the map object exists: a window still subclassed at exit may get
// messages after the map is gone.
bool g_bHookChainMapAlive = false;

class CHookChainMapHolder {
 public:
  CHookChainMapHolder() : m_map(10) { g_bHookChainMapAlive = true; }
  ~CHookChainMapHolder() {
    g_bHookChainMapAlive = false;
    // Windows that outlive the map get their previous procedure back, so
    // that nothing calls into a freed chain.
    POSITION pos = m_map.GetStartPosition();
    while (pos != NULL) {
      HWND hWnd = NULL;
      CExtHookSink::HookChains_t* pChain = NULL;
      m_map.GetNextAssoc(pos, hWnd, pChain);
      if (::IsWindow(hWnd) && pChain->m_pWndProcPrev != NULL)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC,
                            (LONG_PTR)pChain->m_pWndProcPrev);
      delete pChain;
    }
    m_map.RemoveAll();
  }
  HookChainMap_t m_map;
};

HookChainMap_t* HookChainMap() {
  static CHookChainMapHolder g_holder;
  return g_bHookChainMapAlive ? &g_holder.m_map : NULL;
}

// Built when the program starts, like the class library's other globals.
struct CHookChainMapInit {
  CHookChainMapInit() { HookChainMap(); }
} g_hookChainMapInit;

CExtHookSink::HookChains_t* FindChain(HWND hWnd) {
  HookChainMap_t* pMap = HookChainMap();
  CExtHookSink::HookChains_t* pChain = NULL;
  if (hWnd == NULL || pMap == NULL || !pMap->Lookup(hWnd, pChain)) return NULL;
  return pChain;
}

MSG& LastSentMessage() { return AfxGetThreadState()->m_lastSentMsg; }

// Ends a chain at WM_NCDESTROY: the map forgets it, the window gets its
// previous procedure back and self-deleting sinks are deleted. The chain
// itself is freed here unless a dispatch of it is still on the stack.
void TearDownChain(CExtHookSink::HookChains_t* pChain) {
  if (pChain->m_bTornDown) return;
  pChain->m_bTornDown = true;
  HookChainMap_t* pMap = HookChainMap();
  if (pMap != NULL) pMap->RemoveKey(pChain->m_hWnd);
  if (pChain->m_pWndProcPrev != NULL && ::IsWindow(pChain->m_hWnd))
    ::SetWindowLongPtrA(pChain->m_hWnd, GWLP_WNDPROC,
                        (LONG_PTR)pChain->m_pWndProcPrev);
  // The array is emptied before any sink is deleted, so that a deleted
  // sink's destructor finds nothing left to unhook.
  CExtHookSink::HookSinkArray_t arrSinks;
  arrSinks.Copy(pChain->m_arrSinks);
  pChain->m_arrSinks.RemoveAll();
  for (INT_PTR i = 0; i < arrSinks.GetSize(); i++) {
    CExtHookSink* pSink = arrSinks[i];
    if (pSink->IsSelfDeleting()) delete pSink;
  }
  if (pChain->m_nDispatchDepth == 0) delete pChain;
}

// Counts a dispatch of a chain and frees a chain that was torn down under it.
class CDispatchScope {
 public:
  explicit CDispatchScope(CExtHookSink::HookChains_t* pChain)
      : m_pChain(pChain) {
    m_pChain->m_nDispatchDepth++;
  }
  ~CDispatchScope() { Leave(); }
  void Leave() {
    if (m_pChain == NULL) return;
    m_pChain->m_nDispatchDepth--;
    if (m_pChain->m_bTornDown && m_pChain->m_nDispatchDepth == 0)
      delete m_pChain;
    m_pChain = NULL;
  }

 private:
  CExtHookSink::HookChains_t* m_pChain;
};

}  // namespace

// ---------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------

// The walk goes over a copy of the chain taken when the message arrives, and
// skips sinks that have left the chain since: sinks added or removed by a
// sink never make the walk run past the end or skip a live sink. A sink
// added during the walk first sees the next message.
static LRESULT DispatchHookChain(CExtHookSink::HookChains_t* pChain,
                                 UINT nMessage, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = pChain->m_hWnd;
  const bool bNcDestroy = (nMessage == WM_NCDESTROY);
  CExtHookSink* arrLocal[16];
  std::vector<CExtHookSink*> vecHeap;
  CExtHookSink** ppSnapshot = arrLocal;
  const INT_PTR nCount = pChain->m_arrSinks.GetSize();
  if (nCount > INT_PTR(sizeof(arrLocal) / sizeof(arrLocal[0]))) {
    vecHeap.resize(size_t(nCount));
    ppSnapshot = vecHeap.data();
  }
  for (INT_PTR i = 0; i < nCount; i++) ppSnapshot[i] = pChain->m_arrSinks[i];

  CDispatchScope scope(pChain);
  for (INT_PTR i = 0; i < nCount; i++) {
    if (pChain->m_bTornDown) break;
    CExtHookSink* pSink = ppSnapshot[i];
    if (pChain->FindSink(pSink) < 0) continue;
    if (bNcDestroy) {
      if (pSink->IsNcDestroySwallowed())
        pChain->m_nFlags |= CExtHookSink::__EHSF_SWALLOW_NCDESTROY;
      pSink->OnHookedNcDestroy();
      continue;
    }
    LRESULT lResult = 0;
    if (pSink->OnHookedMessage(lResult, hWnd, nMessage, wParam, lParam))
      return lResult;
  }
  if (pChain->m_bTornDown)
    return 0;  // destroyed by a sink while the message was offered
  const WNDPROC pWndProcPrev = pChain->m_pWndProcPrev;
  if (bNcDestroy) {
    const bool bSwallow =
        (pChain->m_nFlags & CExtHookSink::__EHSF_SWALLOW_NCDESTROY) != 0;
    scope.Leave();
    TearDownChain(pChain);
    if (bSwallow) return 0;
  }
  return ::CallWindowProcA(pWndProcPrev, hWnd, nMessage, wParam, lParam);
}

// Installed on every hooked window.
static LRESULT CALLBACK HookChainWndProc(HWND hWnd, UINT nMessage,
                                         WPARAM wParam, LPARAM lParam) {
  MSG& rLastSent = LastSentMessage();
  const MSG msgSaved = rLastSent;
  rLastSent.hwnd = hWnd;
  rLastSent.message = nMessage;
  rLastSent.wParam = wParam;
  rLastSent.lParam = lParam;
  LRESULT lResult = 0;
  try {
    CExtHookSink::HookChains_t* pChain = FindChain(hWnd);
    if (pChain != NULL)
      lResult = DispatchHookChain(pChain, nMessage, wParam, lParam);
  } catch (CException* pException) {
    lResult = AfxProcessWndProcException(pException, &LastSentMessage());
    pException->Delete();
  } catch (...) {
    if (nMessage == WM_PAINT) ::ValidateRect(hWnd, NULL);
    AfxCoreMessageBox(
        "An unexpected error occurred; the operation was not completed.",
        MB_OK | MB_ICONEXCLAMATION);
  }
  LastSentMessage() = msgSaved;
  return lResult;
}

// ---------------------------------------------------------------------------
// HookChains_t
// ---------------------------------------------------------------------------

CExtHookSink::HookChains_t::HookChains_t(HWND hWnd, WNDPROC pWndProcPrev)
    : m_nFlags(0),
      m_hWnd(hWnd),
      m_pWndProcPrev(pWndProcPrev),
      m_nDispatchDepth(0),
      m_bTornDown(false) {}

INT_PTR CExtHookSink::HookChains_t::FindSink(const CExtHookSink* pSink) const {
  for (INT_PTR i = 0; i < m_arrSinks.GetSize(); i++) {
    if (m_arrSinks[i] == pSink) return i;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// CExtHookSink
// ---------------------------------------------------------------------------

CExtHookSink::CExtHookSink(bool bEnableMessageRouting)
    : m_nHookSinkFlags(bEnableMessageRouting ? __EHSF_ROUTE_MESSAGES : 0) {}

CExtHookSink::~CExtHookSink() {
  HookChainMap_t* pMap = HookChainMap();
  if (pMap == NULL) return;
  POSITION pos = pMap->GetStartPosition();
  while (pos != NULL) {
    HWND hWnd = NULL;
    HookChains_t* pChain = NULL;
    pMap->GetNextAssoc(pos, hWnd, pChain);
    const INT_PTR nIndex = pChain->FindSink(this);
    if (nIndex >= 0) pChain->m_arrSinks.RemoveAt(nIndex);
  }
}

bool CExtHookSink::IsSelfDeleting() const { return false; }

LRESULT CExtHookSink::CallOriginalProcWithParams(WPARAM wParam, LPARAM lParam) {
  const MSG& rLastSent = LastSentMessage();
  return CallOriginalProcWithMessage(rLastSent.message, wParam, lParam);
}

LRESULT CExtHookSink::CallOriginalProcWithMessage(UINT nMessage, WPARAM wParam,
                                                  LPARAM lParam) {
  const HWND hWnd = LastSentMessage().hwnd;
  HookChains_t* pChain = FindChain(hWnd);
  if (pChain == NULL || pChain->m_pWndProcPrev == NULL) return 0;
  return ::CallWindowProcA(pChain->m_pWndProcPrev, hWnd, nMessage, wParam,
                           lParam);
}

LRESULT CExtHookSink::CallOriginalProc() {
  const MSG& rLastSent = LastSentMessage();
  return CallOriginalProcWithMessage(rLastSent.message, rLastSent.wParam,
                                     rLastSent.lParam);
}

bool CExtHookSink::OnHookedMessage(LRESULT& lResult, HWND hWndHooked,
                                   UINT nMessage, WPARAM& wParam,
                                   LPARAM& lParam) {
  if (!IsMessageRoutingEnabled()) return false;
  switch (nMessage) {
    case WM_COMMAND:
      return OnHookedCommand(lResult, hWndHooked, HIWORD(wParam),
                             LOWORD(wParam), (HWND)lParam);
    case WM_NOTIFY:
      return OnHookedNotify(lResult, hWndHooked, INT(wParam), (LPNMHDR)lParam);
    case WM_PAINT:
      return OnHookedPaint(lResult, hWndHooked, wParam);
    case WM_ERASEBKGND:
      return OnHookedEraseBackground(lResult, hWndHooked, (HDC)wParam);
    case WM_PRINT:
      return OnHookedPrint(lResult, hWndHooked, (HDC)wParam);
    case WM_NCPAINT:
      return OnHookedNcPaint(lResult, hWndHooked, (HRGN)wParam);
    default:
      return false;
  }
}

bool CExtHookSink::OnHookedCommand(LRESULT&, HWND, WORD, WORD, HWND) {
  return false;
}

bool CExtHookSink::OnHookedNotify(LRESULT&, HWND, INT, LPNMHDR) {
  return false;
}

bool CExtHookSink::OnHookedPaint(LRESULT&, HWND, WPARAM) { return false; }

bool CExtHookSink::OnHookedEraseBackground(LRESULT&, HWND, HDC) {
  return false;
}

bool CExtHookSink::OnHookedPrint(LRESULT&, HWND, HDC) { return false; }

bool CExtHookSink::OnHookedNcPaint(LRESULT&, HWND, HRGN) { return false; }

void CExtHookSink::OnHookedNcDestroy() {}

void CExtHookSink::OnAttached(HWND) {}

void CExtHookSink::OnDetached(HWND) {}

bool CExtHookSink::HookWindow(HWND hWnd, bool bUnhook, bool bAddFirst) {
  if (hWnd == NULL) return false;
  HookChains_t* pChain = FindChain(hWnd);
  if (bUnhook) {
    if (pChain == NULL || pChain->FindSink(this) < 0) return true;
    OnDetached(hWnd);
    // OnDetached may have changed the chain, or destroyed the window and
    // with it the chain: look again.
    pChain = FindChain(hWnd);
    if (pChain == NULL) return true;
    const INT_PTR nIndex = pChain->FindSink(this);
    if (nIndex >= 0) pChain->m_arrSinks.RemoveAt(nIndex);
    if (IsSelfDeleting()) delete this;
    return true;
  }
  HookChainMap_t* pMap = HookChainMap();
  if (pMap == NULL || !::IsWindow(hWnd)) return false;
  if (pChain == NULL) {
    pChain = new HookChains_t(hWnd, NULL);
    ::SetLastError(0);
    const LONG_PTR nPrev =
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)HookChainWndProc);
    if (nPrev == 0 && ::GetLastError() != 0) {
      // A window of another process cannot be subclassed.
      delete pChain;
      return false;
    }
    pChain->m_pWndProcPrev = (WNDPROC)nPrev;
    pMap->SetAt(hWnd, pChain);
  }
  if (pChain->FindSink(this) >= 0) return true;
  if (bAddFirst)
    pChain->m_arrSinks.InsertAt(0, this);
  else
    pChain->m_arrSinks.Add(this);
  OnAttached(hWnd);
  return true;
}

void CExtHookSink::UnhookAllWindows() {
  CList<HWND, HWND> listHwnd;
  CollectHookedWindows(listHwnd);
  // A self-deleting sink is gone after its first unhook (it hooks one
  // window at a time).
  const bool bSelfDeleting = IsSelfDeleting();
  POSITION pos = listHwnd.GetHeadPosition();
  while (pos != NULL) {
    HWND hWnd = listHwnd.GetNext(pos);
    HookWindow(hWnd, true);
    if (bSelfDeleting) return;
  }
}

bool CExtHookSink::IsWindowHooked(HWND hWnd) const {
  const HookChains_t* pChain = FindChain(hWnd);
  return pChain != NULL && pChain->FindSink(this) >= 0;
}

void CExtHookSink::CollectHookedWindows(CList<HWND, HWND>& listHwnd) const {
  listHwnd.RemoveAll();
  HookChainMap_t* pMap = HookChainMap();
  if (pMap == NULL) return;
  POSITION pos = pMap->GetStartPosition();
  while (pos != NULL) {
    HWND hWnd = NULL;
    HookChains_t* pChain = NULL;
    pMap->GetNextAssoc(pos, hWnd, pChain);
    if (pChain->FindSink(this) >= 0) listHwnd.AddTail(hWnd);
  }
}
