// CExtMiniDockFrameWnd: the floating frame stand-in and its hosted-bar query.
#include "uilib/docking/CExtMiniDockFrameWnd.h"

#include "uilib/docking/CExtControlBar.h"

IMPLEMENT_DYNAMIC(CExtMiniDockFrameWnd, CWnd)

CExtMiniDockFrameWnd::CExtMiniDockFrameWnd() {}
CExtMiniDockFrameWnd::~CExtMiniDockFrameWnd() {}

BOOL CExtMiniDockFrameWnd::IsFrameWnd() const { return TRUE; }

namespace {
CExtControlBar* FindBarBelow(HWND hWndParent) {
  for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      return static_cast<CExtControlBar*>(pWnd);
    if (CExtControlBar* pBar = FindBarBelow(hWnd)) return pBar;
  }
  return NULL;
}
}  // namespace

CExtControlBar* CExtMiniDockFrameWnd::GetHostedBar() {
  if (GetSafeHwnd() == NULL) return NULL;
  return FindBarBelow(m_hWnd);
}
