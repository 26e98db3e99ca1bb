#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

IMPLEMENT_DYNAMIC(CExtControlBar, CWnd)
IMPLEMENT_DYNAMIC(CExtDockOuterBar, CWnd)
IMPLEMENT_DYNAMIC(CExtMiniDockFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CExtDynAutoHideSlider, CWnd)

const UINT CExtControlBar::g_nMsgPutToPopupMenu =
    ::RegisterWindowMessageA("CExtControlBar::g_nMsgPutToPopupMenu");

// CExtControlBar

CArray<CExtControlBar*, CExtControlBar*> CExtControlBar::g_arrAllBars;

CExtControlBar::CExtControlBar()
    : m_pDockSite(NULL), m_pDockBar(NULL), m_dwStyle(0), m_bFixedMode(false) {
  g_arrAllBars.Add(this);
}

CExtControlBar::~CExtControlBar() {
  for (INT_PTR i = g_arrAllBars.GetSize() - 1; i >= 0; --i) {
    if (g_arrAllBars[i] == this) g_arrAllBars.RemoveAt(i);
  }
}

namespace {
bool IsSideDockBarId(UINT nID) {
  return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_BOTTOM;
}
}  // namespace

UINT CExtControlBar::GetDockSideId() const {
  HWND hWndHolder = m_pDockBar != NULL ? m_pDockBar->GetSafeHwnd()
                                       : ::GetParent(GetSafeHwnd());
  if (hWndHolder == NULL || !::IsWindow(hWndHolder))
    return AFX_IDW_DOCKBAR_FLOAT;
  // FIXME: the holder is taken for a dock bar by its control id until the
  // dock bars come with the docking work.
  const UINT nID = (UINT)::GetDlgCtrlID(hWndHolder);
  return IsSideDockBarId(nID) ? nID : AFX_IDW_DOCKBAR_FLOAT;
}

bool CExtControlBar::IsHorzDocked() const {
  if (m_pDockSite == NULL)
    return (m_dwStyle & 0xAA00) != 0;
  const UINT nID = GetDockSideId();
  return nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CExtControlBar::IsVertDocked() const {
  if (m_pDockSite == NULL)
    return (m_dwStyle & 0x5500) != 0;
  const UINT nID = GetDockSideId();
  return nID == AFX_IDW_DOCKBAR_LEFT || nID == AFX_IDW_DOCKBAR_RIGHT;
}

bool CExtControlBar::IsSideDocked() const {
  return m_pDockSite == NULL || IsSideDockBarId(GetDockSideId());
}

bool CExtControlBar::IsInFloatingFrame() const {
  return m_pDockSite != NULL && !IsSideDockBarId(GetDockSideId()) &&
         GetParentFrame() != NULL;
}

bool CExtControlBar::QueryGripper(bool* pbCaptionOnTop, bool* pbSecond) const {
  if (pbCaptionOnTop != NULL) *pbCaptionOnTop = false;
  if (pbSecond != NULL) *pbSecond = false;
  // FIXME: the sole bar of a floating frame and the pages of a tabbed
  // container show no band either; they come with the docking work.
  if (!::IsWindow(GetSafeHwnd()) || (m_dwStyle & CBRS_GRIPPER) == 0 ||
      IsInFloatingFrame())
    return false;
  if (pbCaptionOnTop != NULL) *pbCaptionOnTop = IsVertDocked();
  if (pbSecond != NULL) *pbSecond = true;
  return true;
}

bool CExtControlBar::IsFixedSizeBar() const { return false; }

CExtDynAutoHideSlider::CExtDynAutoHideSlider() {}
CExtDynAutoHideSlider::~CExtDynAutoHideSlider() {}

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
