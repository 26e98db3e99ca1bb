// CControlBar: bar and window styles, delayed showing, the bar's part in its
// parent's layout and its idle update.
#include "classlib/CControlBar.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

int AFXAPI AfxGetBorder2X() { return ::GetSystemMetrics(SM_CXBORDER) * 2; }
int AFXAPI AfxGetBorder2Y() { return ::GetSystemMetrics(SM_CYBORDER) * 2; }

namespace {
// Room a gripper takes in front of the bar's content.
constexpr int kGripperExtent = 8;
}  // namespace

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
  ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar()
    : m_cxLeftBorder(6), m_cxRightBorder(6), m_cyTopBorder(2), m_cyBottomBorder(2),
      m_cxDefaultGap(2), m_nMRUWidth(32767), m_bAutoDelete(FALSE), m_dwStyle(0),
      m_dwDockStyle(0), m_pDockSite(NULL), m_pDockBar(NULL), m_pDockContext(NULL),
      m_nStateFlags(0) {}

CControlBar::~CControlBar() {
  // A bar whose object goes while its window lives leaves its frame's list;
  // a destroyed window already took it out (OnDestroy).
  if (m_hWnd != NULL && m_pDockSite != NULL) m_pDockSite->RemoveControlBar(this);
  m_pDockSite = NULL;
  CDockContext* pContext = m_pDockContext;
  m_pDockContext = NULL;
  delete pContext;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
  if (m_dwStyle == dwStyle) return;
  const DWORD dwOld = m_dwStyle;
  m_dwStyle = dwStyle;
  // Borders take part in the non-client metrics: a change re-frames.
  if (m_hWnd != NULL && ((dwOld ^ dwStyle) & (CBRS_BORDER_ANY | CBRS_BORDER_3D)) != 0)
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL CControlBar::IsFloating() const {
  if (IsDockBar()) return static_cast<const CDockBar*>(this)->m_bFloating;
  return m_pDockBar != NULL && m_pDockBar->m_bFloating;
}

BOOL CControlBar::IsDockBar() const { return FALSE; }

CFrameWnd* CControlBar::GetDockingFrame() const {
  if (m_pDockSite != NULL) return m_pDockSite;
  CFrameWnd* pFrame = GetParentFrame();
  return pFrame;
}

BOOL CControlBar::IsVisible() const {
  if ((m_nStateFlags & delayHide) != 0) return FALSE;
  if ((m_nStateFlags & delayShow) != 0) return TRUE;
  return m_hWnd != NULL && (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
  m_dwDockStyle = dwDockStyle;
  if (m_pDockContext == NULL) m_pDockContext = new CDockContext(this);
  if (m_hWndOwner == NULL && m_hWnd != NULL) m_hWndOwner = ::GetParent(m_hWnd);
}

void CControlBar::DelayShow(BOOL bShow) {
  m_nStateFlags &= ~UINT(delayHide | delayShow);
  const bool bVisible =
      m_hWnd != NULL && (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if (bShow && !bVisible)
    m_nStateFlags |= delayShow;
  else if (!bShow && bVisible)
    m_nStateFlags |= delayHide;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  // A plain bar has no content size of its own: stretched, it takes the
  // whole length of its side.
  return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

CSize CControlBar::CalcDynamicLayout(int /*nLength*/, DWORD dwMode) {
  return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const {
  const int cx2 = AfxGetBorder2X(), cy2 = AfxGetBorder2Y();
  if ((m_dwStyle & CBRS_BORDER_LEFT) != 0) rect.left += cx2;
  if ((m_dwStyle & CBRS_BORDER_TOP) != 0) rect.top += cy2;
  if ((m_dwStyle & CBRS_BORDER_RIGHT) != 0) rect.right -= cx2;
  if ((m_dwStyle & CBRS_BORDER_BOTTOM) != 0) rect.bottom -= cy2;
  rect.left += m_cxLeftBorder;
  rect.top += m_cyTopBorder;
  rect.right -= m_cxRightBorder;
  rect.bottom -= m_cyBottomBorder;
  // A docked bar with a gripper keeps room for it before its content.
  if ((m_dwStyle & (CBRS_GRIPPER | CBRS_FLOATING)) == CBRS_GRIPPER) {
    if (bHorz)
      rect.left += kGripperExtent;
    else
      rect.top += kGripperExtent;
  }
}

void CControlBar::DoPaint(CDC* pDC) {
  CRect rect;
  GetClientRect(&rect);
  DrawBorders(pDC, rect);
  DrawGripper(pDC, rect);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect) {
  if ((m_dwStyle & CBRS_BORDER_ANY) == 0) return;
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const int cx2 = AfxGetBorder2X(), cy2 = AfxGetBorder2Y();
  // Each border is a shadow line with a highlight line inside it.
  if ((m_dwStyle & CBRS_BORDER_TOP) != 0) {
    pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, clrShadow);
    pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, clrHilite);
    rect.top += cy2;
  }
  if ((m_dwStyle & CBRS_BORDER_BOTTOM) != 0) {
    pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, clrShadow);
    pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, clrHilite);
    rect.bottom -= cy2;
  }
  if ((m_dwStyle & CBRS_BORDER_LEFT) != 0) {
    pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrShadow);
    pDC->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), clrHilite);
    rect.left += cx2;
  }
  if ((m_dwStyle & CBRS_BORDER_RIGHT) != 0) {
    pDC->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), clrShadow);
    pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), clrHilite);
    rect.right -= cx2;
  }
}

void CControlBar::DrawGripper(CDC* pDC, const CRect& rect) {
  if ((m_dwStyle & (CBRS_GRIPPER | CBRS_FLOATING)) != CBRS_GRIPPER) return;
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  if ((m_dwStyle & CBRS_ORIENT_HORZ) != 0)
    pDC->Draw3dRect(rect.left + m_cxLeftBorder, rect.top + m_cyTopBorder, 3,
                    rect.Height() - m_cyTopBorder - m_cyBottomBorder, clrHilite, clrShadow);
  else
    pDC->Draw3dRect(rect.left + m_cyTopBorder, rect.top + m_cxLeftBorder,
                    rect.Width() - m_cyTopBorder - m_cyBottomBorder, 3, clrHilite, clrShadow);
}

DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) {
  DWORD dwStyle = (m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING)) |
                  (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE);
  if ((m_nStateFlags & (delayHide | delayShow)) == 0) return dwStyle;
  const bool bShow = (m_nStateFlags & delayShow) != 0;
  if (bShow)
    dwStyle |= WS_VISIBLE;
  else
    dwStyle &= ~DWORD(WS_VISIBLE);
  // A query only asks what the layout would be; the change waits.
  if (lpLayout != NULL && lpLayout->hDWP != NULL) {
    m_nStateFlags &= ~UINT(delayHide | delayShow);
    lpLayout->hDWP = ::DeferWindowPos(
        lpLayout->hDWP, m_hWnd, NULL, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
            (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
  return dwStyle;
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CWnd::PreCreateWindow(cs)) return FALSE;
  // The bar style lives in m_dwStyle; its bits above the low word are no
  // window style here.
  cs.style &= ~DWORD(CBRS_GRIPPER);
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return TRUE;
}

void CControlBar::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}

INT_PTR CControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  return CWnd::OnToolHitTest(point, pTI);
}

int CControlBar::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) {
  if (Default() == -1) return -1;
  if ((m_dwStyle & CBRS_TOOLTIPS) != 0) EnableToolTips();
  // A bar made as the child of a frame is that frame's bar.
  CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  if (pParent != NULL && pParent->IsFrameWnd()) {
    m_pDockSite = static_cast<CFrameWnd*>(pParent);
    m_pDockSite->AddControlBar(this);
  }
  return 0;
}

void CControlBar::OnDestroy() {
  CFrameWnd* pSite = m_pDockSite;
  if (m_pDockSite != NULL) {
    m_pDockSite->RemoveControlBar(this);
    m_pDockSite = NULL;
  }
  // A destroyed bar leaves its dock bar's rows: a dangling entry would be
  // laid out at the next layout pass.
  if (m_pDockBar != NULL) {
    CPtrArray& arrBars = m_pDockBar->m_arrBars;
    const int nPos = m_pDockBar->FindBar(this);
    if (nPos > 0) {
      arrBars.RemoveAt(nPos);
      if (nPos < arrBars.GetSize() && arrBars[nPos] == NULL && arrBars[nPos - 1] == NULL)
        arrBars.RemoveAt(nPos);
    }
    m_pDockBar = NULL;
    if (pSite != NULL && ::IsWindow(pSite->GetSafeHwnd())) pSite->DelayRecalcLayout();
  }
  Default();
}

void CControlBar::OnPaint() {
  CPaintDC dc(this);
  DoPaint(&dc);
}

void CControlBar::PlaceInParentLayout(AFX_SIZEPARENTPARAMS* lpLayout, bool bMirror) {
  const DWORD dwStyle = RecalcDelayShow(lpLayout);
  if ((dwStyle & WS_VISIBLE) == 0 || (dwStyle & CBRS_ALIGN_ANY) == 0) return;
  CRect rect(lpLayout->rect);
  const CSize sizeAvail = rect.Size();
  DWORD dwMode = lpLayout->bStretch ? LM_STRETCH : 0;
  if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && (m_dwStyle & CBRS_FLOATING) != 0)
    dwMode |= LM_HORZ | LM_MRUWIDTH;
  else if ((dwStyle & CBRS_ORIENT_HORZ) != 0)
    dwMode |= LM_HORZ | LM_HORZDOCK;
  else
    dwMode |= LM_VERTDOCK;
  CSize size = CalcDynamicLayout(-1, dwMode);
  size.cx = std::min<LONG>(size.cx, sizeAvail.cx);
  size.cy = std::min<LONG>(size.cy, sizeAvail.cy);
  if ((dwStyle & CBRS_ORIENT_HORZ) != 0) {
    lpLayout->sizeTotal.cy += size.cy;
    lpLayout->sizeTotal.cx = std::max<LONG>(lpLayout->sizeTotal.cx, size.cx);
    if ((dwStyle & CBRS_ALIGN_TOP) != 0) {
      lpLayout->rect.top += size.cy;
    } else {
      rect.top = rect.bottom - size.cy;
      lpLayout->rect.bottom -= size.cy;
    }
  } else {
    lpLayout->sizeTotal.cx += size.cx;
    lpLayout->sizeTotal.cy = std::max<LONG>(lpLayout->sizeTotal.cy, size.cy);
    bool bLeft = (dwStyle & CBRS_ALIGN_LEFT) != 0;
    if (bMirror) bLeft = !bLeft;
    if (bLeft) {
      lpLayout->rect.left += size.cx;
    } else {
      rect.left = rect.right - size.cx;
      lpLayout->rect.right -= size.cx;
    }
  }
  rect.right = rect.left + size.cx;
  rect.bottom = rect.top + size.cy;
  if (lpLayout->hDWP != NULL) AfxRepositionWindow(lpLayout, m_hWnd, &rect);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
  PlaceInParentLayout(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam), false);
  return 0;
}

LRESULT CControlBar::OnHelpHitTest(WPARAM, LPARAM lParam) {
  const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  const INT_PTR nHit = OnToolHitTest(point, NULL);
  if (nHit != -1) return static_cast<LRESULT>(HID_BASE_COMMAND + nHit);
  const int nID = ::GetDlgCtrlID(m_hWnd);
  return nID != 0 ? static_cast<LRESULT>(HID_BASE_CONTROL + nID) : 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // A delayed show or hide that no layout carried out happens now.
  const bool bVisible = (::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  UINT nShow = 0;
  if ((m_nStateFlags & delayHide) != 0 && bVisible)
    nShow = SWP_HIDEWINDOW;
  else if ((m_nStateFlags & delayShow) != 0 && !bVisible)
    nShow = SWP_SHOWWINDOW;
  m_nStateFlags &= ~UINT(delayShow | delayHide);
  if (nShow != 0)
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   nShow | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Only a bar the user can see updates its items; a docked bar needs a
  // visible dock bar too.
  if ((::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) == 0) return 0;
  if (m_pDockBar != NULL &&
      (::GetWindowLongA(m_pDockBar->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0)
    return 0;
  CWnd* pOwner = GetOwner();
  CWnd* pTarget = pOwner != NULL && pOwner->IsFrameWnd() ? pOwner : GetParentFrame();
  // A bar outside any frame (in a dialog) updates its items through its
  // owner, else its parent: the update handlers take the target only as the
  // command target that routes them, whatever the declared type says.
  if (pTarget == NULL) pTarget = pOwner;
  if (pTarget != NULL) OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(pTarget), static_cast<BOOL>(wParam));
  return 0;
}
