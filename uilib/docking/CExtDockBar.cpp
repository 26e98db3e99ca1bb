// CExtDockBar: the window class, creation on the frame edge, the part in the
// frame's layout, the row layout and painting.
#include "uilib/docking/CExtDockBar.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDockBar, CDockBar)

namespace {
constexpr char kDockBarClassName[] = "Vantrex-DockBar";

// The edge of rc next to a dock bar of the side, collapsed to zero thickness.
CRect CollapseToSide(CRect rc, UINT nSideID, bool bMirror) {
  switch (nSideID) {
    case AFX_IDW_DOCKBAR_TOP:
      rc.bottom = rc.top;
      break;
    case AFX_IDW_DOCKBAR_BOTTOM:
      rc.top = rc.bottom;
      break;
    case AFX_IDW_DOCKBAR_LEFT:
      if (bMirror)
        rc.left = rc.right;
      else
        rc.right = rc.left;
      break;
    case AFX_IDW_DOCKBAR_RIGHT:
      if (bMirror)
        rc.right = rc.left;
      else
        rc.left = rc.right;
      break;
    default:
      break;
  }
  return rc;
}
}  // namespace

BEGIN_MESSAGE_MAP(CExtDockBar, CDockBar)
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CExtDockBar::CExtDockBar(int nRing)
    : m_nLayoutFlags(0),
      m_nRing(nRing),
      m_pOuter(NULL),
      m_pInner(NULL),
      m_rcInnerEdge(0, 0, 0, 0),
      m_pAutoHideArea(NULL),
      m_nPropagationGuard(0) {
  RegisterDockBarClass();
  RegisterBridge();
}

CExtDockBar::~CExtDockBar() {
  UnregisterBridge();
  Unlink();
}

bool CExtDockBar::RegisterDockBarClass() {
  return ExtRegisterWndClass(kDockBarClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

void CExtDockBar::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDockBar::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDockBar::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDockBar::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

BOOL CExtDockBar::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterDockBarClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kDockBarClassName;
  return TRUE;
}

void CExtDockBar::PreSubclassWindow() {}

BOOL CExtDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  if (!CDockBar::Create(pParentWnd, dwStyle, nID)) return FALSE;
  // A new dock bar lies on its frame edge with no thickness until the next
  // layout gives it its rows.
  CRect rcParent;
  pParentWnd->GetClientRect(&rcParent);
  const CRect rc = CollapseToSide(rcParent, nID, false);
  SetWindowPos(NULL, rc.left, rc.top, rc.Width(), rc.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  EnableToolTips();
  return TRUE;
}

BOOL CExtDockBar::DestroyWindow() {
  ReleaseBars();
  return CDockBar::DestroyWindow();
}

bool CExtDockBar::IsHorz() const {
  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(m_hWnd));
  return nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CExtDockBar::HasNoEntries() const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars.GetData()[i] != NULL) return false;
  return true;
}

void CExtDockBar::ReleaseBars() {
  if (m_hWnd == NULL) return;
  SuspendDynamicLayout(true);
  for (INT_PTR i = m_arrBars.GetSize() - 2; i >= 1; --i) {
    CControlBar* pBar = GetDockedControlBar(static_cast<int>(i));
    if (pBar != NULL) {
      pBar->m_pDockBar = NULL;
      CFrameWnd* pSite = pBar->m_pDockSite;
      if (pSite != NULL && pBar->GetSafeHwnd() != NULL &&
          ::GetParent(pBar->m_hWnd) != pSite->GetSafeHwnd())
        pBar->SetParent(pSite);
    }
    m_arrBars.RemoveAt(i);
  }
  SuspendDynamicLayout(false);
}

void CExtDockBar::Unlink() {
  if (m_pOuter != NULL && m_pOuter->m_pInner == this) m_pOuter->m_pInner = NULL;
  if (m_pInner != NULL && m_pInner->m_pOuter == this) m_pInner->m_pOuter = NULL;
  m_pOuter = m_pInner = NULL;
}

LRESULT CExtDockBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
      return 0;
    case WM_HELPHITTEST:
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_CANCELMODE: {
      const LRESULT lResult = CDockBar::WindowProc(message, wParam, lParam);
      CWinApp* pApp = AfxGetApp();
      if ((pApp == NULL || !pApp->m_bHelpMode) &&
          !CExtControlBar::IsInContextHelpMode(m_hWnd))
        CExtPopupMenuWnd::CancelMenuTracking();
      CWnd::CancelToolTips();
      return lResult;
    }
    case WM_DESTROY:
      ReleaseBars();
      Unlink();
      break;
    case WM_NCDESTROY:
      Unlink();
      break;
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if ((lParam & (PRF_CLIENT | PRF_ERASEBKGND)) != 0) {
        const int nSaved = pDC->SaveDC();
        if ((lParam & PRF_NONCLIENT) != 0) {
          CRect rcWnd;
          GetWindowRect(&rcWnd);
          CPoint ptClient(0, 0);
          ClientToScreen(&ptClient);
          pDC->OffsetViewportOrg(ptClient.x - rcWnd.left, ptClient.y - rcWnd.top);
        }
        DoPaint(pDC);
        pDC->RestoreDC(nSaved);
      }
      if ((lParam & PRF_CHILDREN) != 0)
        CExtPaintManager::RenderWindowToDc(m_hWnd, WM_PRINT, pDC->GetSafeHdc(), lParam, true);
      return 1;
    }
    default:
      break;
  }
  return CDockBar::WindowProc(message, wParam, lParam);
}

LRESULT CExtDockBar::OnSizeParent(WPARAM, LPARAM lParam) {
  if (IsDynamicLayoutSuspended()) return 0;
  AFX_SIZEPARENTPARAMS* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  const BOOL bLayoutQuery = m_bLayoutQuery;
  const CRect rectLayout = m_rectLayout;
  m_bLayoutQuery = lpLayout->hDWP == NULL;
  m_rectLayout = lpLayout->rect;
  HWND hWndParent = ::GetParent(m_hWnd);
  const bool bMirror = hWndParent != NULL &&
                       (::GetWindowLongA(hWndParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  PlaceInParentLayout(lpLayout, bMirror);
  m_bLayoutQuery = bLayoutQuery;
  m_rectLayout = rectLayout;

  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(m_hWnd));
  if ((m_dwStyle & CBRS_ALIGN_ANY) == 0 || nID == AFX_IDW_DOCKBAR_FLOAT) return 0;
  if (lpLayout->hDWP != NULL) Invalidate(TRUE);
  // The edge the next ring starts from.
  CRect rcEdge = CollapseToSide(CRect(lpLayout->rect), nID, bMirror);
  CFrameWnd* pSite = m_pDockSite != NULL ? m_pDockSite : GetParentFrame();
  if (pSite != NULL) pSite->ClientToScreen(&rcEdge);
  m_rcInnerEdge = rcEdge;
  return 0;
}

int CExtDockBar::GetBarMinLength(CControlBar* pBar, bool bHorz) {
  if (pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
    CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
    if (!pExtBar->IsFixedSizeBar()) return bHorz ? pExtBar->GetMinWidth() : pExtBar->GetMinHeight();
  }
  return CDockBar::GetBarMinLength(pBar, bHorz);
}

bool CExtDockBar::CanWrapBar(CControlBar* pBar) {
  // Resizable bars share their row instead of wrapping.
  return !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ||
         static_cast<CExtControlBar*>(pBar)->IsFixedSizeBar();
}

CSize CExtDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  const CSize size = CDockBar::CalcFixedLayout(bStretch, bHorz);
  if (!m_bLayoutQuery) PropagateDynamicLayout();
  return size;
}

void CExtDockBar::DoPaint(CDC* pDC) {
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  {
    CExtMemoryDC dc(pDC, &rcClient,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    g_PaintManager->DrawDockBarBackground(dc, rcClient, this);
  }
  g_PaintManager->OnPaintSessionComplete(this);
}

void CExtDockBar::DrawBorders(CDC* pDC, CRect& rect) {
  CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO info(this, 0, m_dwStyle, rect);
  g_PaintManager->DrawControlBarBorders(*pDC, info);
}

void CExtDockBar::DrawGripper(CDC* /*pDC*/, const CRect& /*rect*/) {}

// Dynamic layout ------------------------------------------------------------------------

void CExtDockBar::SuspendDynamicLayout(bool bSuspend) {
  if (bSuspend)
    m_nLayoutFlags |= 0x01;
  else
    m_nLayoutFlags &= ~BYTE(0x01);
}

void CExtDockBar::PropagateDynamicLayout() {
  if (IsDynamicLayoutSuspended() || (m_nPropagationGuard & 0x01) != 0) return;
  m_nPropagationGuard |= 0x01;
  for (int i = 1; i < m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) || !pBar->IsVisible())
      continue;
    CExtControlBar* pExtBar = static_cast<CExtControlBar*>(pBar);
    if (pExtBar->IsFixedSizeBar() || pExtBar->IsFixedSizeLayout()) continue;
    // A container bar's inner dock bar shares its area again.
    for (HWND hWnd = ::GetWindow(pBar->m_hWnd, GW_CHILD); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
      CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
      if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)))
        static_cast<CExtDockDynBar*>(pChild)->PropagateDynamicLayout();
    }
  }
  m_nPropagationGuard &= ~BYTE(0x01);
}

void CExtDockBar::RecalcDynamicLayout() {
  if (IsDynamicLayoutSuspended()) return;
  for (int i = 1; i < m_arrBars.GetSize(); ++i) {
    CControlBar* pBar = GetDockedControlBar(i);
    if (pBar == NULL || !pBar->IsVisible() || pBar->GetSafeHwnd() == NULL) continue;
    for (HWND hWnd = ::GetWindow(pBar->m_hWnd, GW_CHILD); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
      CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
      if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtDockDynBar)))
        static_cast<CExtDockDynBar*>(pChild)->RecalcDynamicLayout();
    }
  }
}

CExtDynAutoHideArea* CExtDockBar::AutoHideAreaOfSide() { return m_pAutoHideArea; }

void CExtDockBar::ForwardToAutoHideAreaA() {
  if (m_nRing == 0 && m_pAutoHideArea != NULL) m_pAutoHideArea->ForwardToSliderA();
}

void CExtDockBar::ForwardToAutoHideAreaB() {
  if (m_nRing == 0 && m_pAutoHideArea != NULL) m_pAutoHideArea->ForwardToSliderB();
}
