#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"

IMPLEMENT_DYNAMIC(CExtControlBar, CWnd)
IMPLEMENT_DYNAMIC(CExtStatusControlBar, CWnd)
IMPLEMENT_DYNAMIC(CExtDockOuterBar, CWnd)
IMPLEMENT_DYNAMIC(CExtMiniDockFrameWnd, CWnd)

CExtControlBar::CExtControlBar() {}
CExtControlBar::~CExtControlBar() {}

CExtStatusControlBar::CExtStatusControlBar() {}
CExtStatusControlBar::~CExtStatusControlBar() {}

CExtDockOuterBar::CExtDockOuterBar() {}
CExtDockOuterBar::~CExtDockOuterBar() {}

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
