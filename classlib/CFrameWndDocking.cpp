// CFrameWnd docking: the dock bars of the sides, the list of control bars,
// showing bars, and the status prompt.
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"

#include <commctrl.h>

namespace {
struct DockSide {
  UINT nID;
  DWORD dwAlign;  // the CBRS_ALIGN_* bit of the side
  DWORD dwStyle;  // the dock bar's bar style
};
// In the order in which sides take their space in the layout.
const DockSide kDockSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, CBRS_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, CBRS_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, CBRS_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, CBRS_RIGHT},
};
}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
  for (const DockSide& side : kDockSides) {
    if ((dwDockStyle & side.dwAlign) == 0 || GetControlBar(side.nID) != NULL) continue;
    CDockBar* pDockBar = new CDockBar;
    if (!AfxCreateOrDelete(pDockBar, [&] {
          return pDockBar->Create(
              this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | side.dwStyle,
              side.nID);
        })) {
      TRACE("frame: a dock bar could not be made\n");
      return;
    }
  }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
  CDockBar* pDockBar = NULL;
  if (nDockBarID != 0) {
    pDockBar = static_cast<CDockBar*>(GetControlBar(nDockBarID));
  } else {
    for (const DockSide& side : kDockSides) {
      if ((pBar->m_dwDockStyle & side.dwAlign) == 0) continue;
      pDockBar = static_cast<CDockBar*>(GetControlBar(side.nID));
      if (pDockBar != NULL) break;
    }
  }
  if (pDockBar == NULL || !pDockBar->IsDockBar()) return;
  DockControlBar(pBar, pDockBar, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) {
  if (pBar == NULL || pDockBar == NULL) return;
  // A bar docked here belongs to this frame from now on.
  if (pBar->m_pDockSite != this) {
    if (pBar->m_pDockSite != NULL) pBar->m_pDockSite->RemoveControlBar(pBar);
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
  }
  pDockBar->DockControlBar(pBar, lpRect);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  CFrameWnd* pFrame = pBar->GetDockingFrame();
  if (pFrame == NULL) pFrame = this;
  if (bDelay) {
    pBar->DelayShow(bShow);
    pFrame->DelayRecalcLayout();
  } else {
    pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                       SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                           (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    pBar->DelayShow(bShow);  // nothing stays pending
    if (bShow || !pBar->IsFloating()) pFrame->RecalcLayout(FALSE);
  }
  // A floating frame shows while it holds a visible bar.
  if (pBar->IsFloating() && pBar->m_pDockBar != NULL) {
    CFrameWnd* pMiniFrame = pBar->m_pDockBar->GetParentFrame();
    const int nVisible = pBar->m_pDockBar->GetDockedVisibleCount();
    if (pMiniFrame != NULL && pMiniFrame != this) {
      if (bShow && nVisible > 0)
        pMiniFrame->ShowWindow(SW_SHOWNA);
      else if (!bShow && nVisible == 0)
        pMiniFrame->ShowWindow(SW_HIDE);
    }
  }
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
  if (nID == 0) return NULL;
  for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
    if (pBar->GetSafeHwnd() != NULL && static_cast<UINT>(::GetDlgCtrlID(pBar->m_hWnd)) == nID)
      return pBar;
  }
  return NULL;
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
  if (pBar != NULL && m_listControlBars.Find(pBar) == NULL) m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
  if (POSITION pos = m_listControlBars.Find(pBar)) m_listControlBars.RemoveAt(pos);
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle) {
  CRuntimeClass* pClass =
      m_pFloatingFrameClass != NULL ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
  CObject* pObject = pClass->CreateObject();
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
    delete pObject;
    return NULL;
  }
  CMiniDockFrameWnd* pFrame = static_cast<CMiniDockFrameWnd*>(pObject);
  // A frame that fails cleans itself up with its window.
  return pFrame->Create(this, dwStyle) ? pFrame : NULL;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint ptScreen, DWORD dwStyle) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  CDockBar* pOldDockBar = pBar->m_pDockBar;
  // A bar alone in its floating frame only moves that frame.
  if (pOldDockBar != NULL && pOldDockBar->m_bFloating && pOldDockBar->GetDockedCount() == 1) {
    if (CFrameWnd* pOldFrame = pOldDockBar->GetParentFrame())
      pOldFrame->SetWindowPos(NULL, ptScreen.x, ptScreen.y, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (pBar->m_pDockContext != NULL) pBar->m_pDockContext->m_ptMRUFloatPos = ptScreen;
    return;
  }
  if (pBar->m_pDockContext != NULL && pOldDockBar != NULL && !pOldDockBar->m_bFloating)
    pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(::GetDlgCtrlID(pOldDockBar->m_hWnd));
  CMiniDockFrameWnd* pFrame = CreateFloatingFrame(dwStyle & CBRS_ALIGN_ANY);
  if (pFrame == NULL) return;
  pFrame->SetWindowPos(NULL, ptScreen.x, ptScreen.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const bool bVisible = pBar->IsWindowVisible() != FALSE;
  DockControlBar(pBar, &pFrame->m_wndDockBar);
  pFrame->RecalcLayout(TRUE);
  if (bVisible) {
    pFrame->ShowWindow(SW_SHOWNA);
    pFrame->UpdateWindow();
  }
  if (pBar->m_pDockContext != NULL) {
    pBar->m_pDockContext->m_ptMRUFloatPos = ptScreen;
    pBar->m_pDockContext->m_dwMRUFloatStyle = dwStyle & CBRS_ALIGN_ANY;
  }
  RecalcLayout();
}

CWnd* CFrameWnd::GetMessageBar() {
  HWND hWnd = ::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR);
  return hWnd != NULL ? CWnd::FromHandle(hWnd) : NULL;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  const UINT nIDLast = m_nIDLastMessage;
  m_nIDLastMessage = static_cast<UINT>(wParam);
  CWnd* pMessageBar = GetMessageBar();
  if (pMessageBar == NULL) return nIDLast;
  CString strMessage;
  LPCSTR lpsz = NULL;
  if (lParam != 0) {
    lpsz = reinterpret_cast<LPCSTR>(lParam);
  } else if (wParam != 0) {
    // A command's string holds the prompt, a newline and its tip: the prompt
    // alone is shown.
    strMessage.LoadString(static_cast<UINT>(wParam));
    const int nNewLine = strMessage.Find('\n');
    if (nNewLine >= 0) strMessage = strMessage.Left(nNewLine);
    lpsz = strMessage;
  }
  ::SendMessageA(pMessageBar->GetSafeHwnd(), SB_SETTEXTA, 0,
                 reinterpret_cast<LPARAM>(lpsz != NULL ? lpsz : ""));
  return nIDLast;
}
