// The panel bar: sizing from its child window, placing the child, handing
// the focus on and painting the background around the child.
#include "uilib/toolbars/CExtPanelControlBar.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtPanelControlBar, CExtToolControlBar)

CExtPanelControlBar::CExtPanelControlBar() : m_rcChildMargins(5, 5, 5, 5) {
  m_nToolBarFlags |= FLAG_PANEL_LAYOUT;
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_ALLOWED);
  m_nOwnershipFlags &= BYTE(~OWNERSHIP_CUSTOMIZABLE);
}

CExtPanelControlBar::~CExtPanelControlBar() {}

HWND CExtPanelControlBar::GetChildHwnd() const {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return NULL;
  return ::GetWindow(m_hWnd, GW_CHILD);
}

// Sizes -----------------------------------------------------------------------------

CSize CExtPanelControlBar::GetChildSize() const {
  const HWND hWndChild = GetChildHwnd();
  CRect rc(0, 0, 0, 0);
  if (hWndChild == NULL || !::GetWindowRect(hWndChild, &rc)) return CSize(0, 0);
  return rc.Size();
}

CSize CExtPanelControlBar::CalcChildAreaSize(int /*nMode*/) {
  const CSize sizeChild = GetChildSize();
  const CRect rcMargins = GetChildMargins();
  return CSize(sizeChild.cx + rcMargins.left + rcMargins.right,
               sizeChild.cy + rcMargins.top + rcMargins.bottom);
}

CSize CExtPanelControlBar::QueryContentSize(int nMode) { return CalcChildAreaSize(nMode); }

CSize CExtPanelControlBar::CalcLayoutByMode(DWORD /*dwMode*/, int /*nLength*/) {
  CSize size(0, 0);
  if (!IsInFloatingFrame()) {
    size = CSize(2, 2);
    bool bCaptionOnTop = false;
    if (QueryGripper(&bCaptionOnTop)) {
      const CRect rcCaption = GetCaptionRect();
      if (bCaptionOnTop)
        size.cy = rcCaption.Height() + 2;
      else
        size.cx = rcCaption.Width() + 2;
    }
  }
  if (IsHorzDocked()) {
    size += QueryContentSize(CONTENT_DOCKED_HORZ);
    m_sizeDockedH = size;
    m_nNcWidth = size.cx;
  } else if (IsVertDocked()) {
    size += QueryContentSize(CONTENT_DOCKED_VERT);
    m_sizeDockedV = size;
    m_nNcHeight = size.cy;
  } else if (IsInFloatingFrame()) {
    size += QueryContentSize(CONTENT_FLOATING);
    m_sizeFloated = size;
  } else {
    size += CSize(20, 20);
  }
  if (IsFixedMode() || m_pDockSite == NULL) {
    if (IsHorzDocked())
      size.cy += 4;
    else
      size.cx += 4;
  }
  return size;
}

CSize CExtPanelControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  const CSize size = CalcLayoutByMode((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0), -1);
  RefreshNcFrame();
  return size;
}

CSize CExtPanelControlBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  if (nLength == -1 && (dwMode & (LM_MRUWIDTH | LM_COMMIT)) == 0 &&
      (dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZDOCK) != 0);
  return CalcLayoutByMode(dwMode, nLength);
}

int CExtPanelControlBar::GetMinWidth() const {
  return const_cast<CExtPanelControlBar*>(this)->QueryContentSize(CONTENT_DOCKED_HORZ).cx;
}

int CExtPanelControlBar::GetMinHeight() const {
  return const_cast<CExtPanelControlBar*>(this)->QueryContentSize(CONTENT_DOCKED_VERT).cy;
}

CSize CExtPanelControlBar::GetFloatingMinSize() const {
  return const_cast<CExtPanelControlBar*>(this)->QueryContentSize(CONTENT_FLOATING);
}

CSize CExtPanelControlBar::GetMinSize() const {
  return const_cast<CExtPanelControlBar*>(this)->QueryContentSize(
      IsHorzDocked() ? CONTENT_DOCKED_HORZ : CONTENT_DOCKED_VERT);
}

// There are no buttons to ask.
int CExtPanelControlBar::QueryHelpHit(int /*x*/, int /*y*/) const { return -1; }

// The child -------------------------------------------------------------------------

void CExtPanelControlBar::RepositionChild(bool bRedraw) {
  const HWND hWndChild = GetChildHwnd();
  if (hWndChild == NULL) return;
  CRect rcTarget;
  GetClientRect(&rcTarget);
  const CRect rcMargins = GetChildMargins();
  rcTarget.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  CRect rcChild;
  ::GetWindowRect(hWndChild, &rcChild);
  ScreenToClient(&rcChild);
  if (rcChild.TopLeft() == rcTarget.TopLeft()) return;
  ::MoveWindow(hWndChild, rcTarget.left, rcTarget.top, rcChild.Width(), rcChild.Height(),
               bRedraw ? TRUE : FALSE);
}

// Messages --------------------------------------------------------------------------

LRESULT CExtPanelControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      CPaintDC dc(this);
      DoPaint(&dc);
      return 0;
    }
    case WM_SIZE: {
      const LRESULT lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      RepositionChild(true);
      return lResult;
    }
    case WM_WINDOWPOSCHANGED: {
      // The control bar's handling (its caption and frame refresh); the
      // tool bar's button placement has nothing to place here.
      const LRESULT lResult = CExtControlBar::WindowProc(message, wParam, lParam);
      RepositionChild(true);
      return lResult;
    }
    case WM_SETFOCUS: {
      const LRESULT lResult = CExtToolControlBar::WindowProc(message, wParam, lParam);
      const HWND hWndChild = GetChildHwnd();
      if (hWndChild != NULL && ::GetFocus() != hWndChild && !::IsChild(hWndChild, ::GetFocus()))
        ::SetFocus(hWndChild);
      return lResult;
    }
    default:
      break;
  }
  return CExtToolControlBar::WindowProc(message, wParam, lParam);
}

void CExtPanelControlBar::DoPaint(CDC* pDC) {
  if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const HWND hWndChild = GetChildHwnd();
  // The child paints itself: leaving it out of the clip keeps the copy of
  // the background from flashing over it. The clip is restored, not
  // dropped, so that a caller's own clip (a printed or partial paint)
  // survives.
  const int nSavedDC = hWndChild != NULL ? pDC->SaveDC() : 0;
  if (hWndChild != NULL) CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  {
    CExtMemoryDC dc(pDC, NULL, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    bool bPainted = false;
    if (pPM != NULL && pPM->IsWindowBackgroundThemed(this))
      bPainted = pPM->DrawWindowBackground(true, dc, this);
    if (!bPainted)
      dc.FillSolidRect(&rcClient, pPM != NULL ? pPM->ColorByIndex(1000, this)
                                              : ::GetSysColor(COLOR_3DFACE));
    // Copied back while the child is still left out of the clip.
    dc.CommitToTarget(true);
  }
  if (nSavedDC != 0) pDC->RestoreDC(nSavedDC);
}
