#include "uilib/toolbars/CExtToolControlBar.h"

#include "classlib/CDC.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtToolControlBar, CExtControlBar)
IMPLEMENT_DYNCREATE(CExtMenuControlBar, CExtToolControlBar)
IMPLEMENT_DYNCREATE(CExtPanelControlBar, CExtToolControlBar)

const UINT CExtToolControlBar::g_nMsgContinueTrackMenu =
    ::RegisterWindowMessageA("CExtToolControlBar::g_nMsgContinueTrackMenu");
bool CExtToolControlBar::g_bButtonMenuOpen = false;

namespace {

// The tool bars whose windows live on this thread.
template <class Fn>
void ForEachThreadToolBar(Fn fn) {
  const DWORD dwThreadId = ::GetCurrentThreadId();
  // A bar may go while the walk runs: the list is copied first.
  CArray<CExtControlBar*, CExtControlBar*> arrBars;
  arrBars.Copy(CExtControlBar::g_arrAllBars);
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CExtControlBar* pBar = arrBars[i];
    bool bLive = false;
    for (INT_PTR j = 0; j < CExtControlBar::g_arrAllBars.GetSize() && !bLive; ++j)
      bLive = CExtControlBar::g_arrAllBars[j] == pBar;
    if (!bLive || !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) continue;
    const HWND hWnd = pBar->GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd) ||
        ::GetWindowThreadProcessId(hWnd, NULL) != dwThreadId)
      continue;
    fn(static_cast<CExtToolControlBar*>(pBar));
  }
}

// Lets go of the pressed menu button.
void ReleaseTrackedButton(CExtToolControlBar* pBar) {
  if (pBar->m_nBtnIdxMenuTracking < 0) return;
  pBar->SetTrackedButton(-1);
  pBar->Invalidate();
}

}  // namespace

// CExtToolControlBar

void CExtToolControlBar::BroadcastMenuClosed() {
  static bool s_bRunning = false;
  if (s_bRunning) return;
  s_bRunning = true;
  ForEachThreadToolBar(&ReleaseTrackedButton);
  s_bRunning = false;
}

void CExtToolControlBar::CancelAllButtonTracking() {
  g_bButtonMenuOpen = false;
  ForEachThreadToolBar([](CExtToolControlBar* pBar) {
    ReleaseTrackedButton(pBar);
    // The menu bar tracks no button any more.
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
      CExtMenuControlBar* pMenuBar = static_cast<CExtMenuControlBar*>(pBar);
      pMenuBar->m_nPendingTrackIndex = -1;
      pMenuBar->m_nMenuBarFlags &=
          BYTE(~(CExtMenuControlBar::MENU_BAR_TRACKING | CExtMenuControlBar::MENU_BAR_FLAT_TRACKING));
    }
  });
  if (CExtPopupMenuWnd::IsMenuTracking() && !CExtPopupMenuWnd::g_TrackingState.IsResetting()) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    if (pMenu != NULL) ::PostMessageA(pMenu->GetSafeHwnd(), WM_CANCELMODE, 0, 0);
  }
  CWnd::CancelToolTips();
}

bool CExtToolControlBar::IsPointOverTrackedButton(POINT ptScreen) {
  bool bOver = false;
  ForEachThreadToolBar([&](CExtToolControlBar* pBar) {
    const CExtBarButton* pTBB = pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking);
    if (bOver || pTBB == NULL) return;
    CRect rcButton = pTBB->CalcPaintRect();
    ::MapWindowPoints(pBar->GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(&rcButton), 2);
    bOver = rcButton.PtInRect(ptScreen) != FALSE;
  });
  return bOver;
}

CExtToolControlBar::CExtToolControlBar()
    : m_nToolBarFlags(0), m_nBtnIdxMenuTracking(-1) {}

CExtToolControlBar::~CExtToolControlBar() { RemoveAllButtons(); }

CExtBarButton* CExtToolControlBar::ButtonAt(INT nIndex) const {
  if (nIndex < 0 || nIndex >= m_buttons.GetSize())
    return NULL;
  return m_buttons[nIndex];
}

INT CExtToolControlBar::GetButtonIndex(const CExtBarButton* pTBB) const {
  if (pTBB == NULL) return -1;
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    if (m_buttons[i] == pTBB) return static_cast<INT>(i);
  return -1;
}

INT CExtToolControlBar::InsertButton(CExtBarButton* pTBB, INT nPos) {
  if (pTBB == NULL)
    return -1;
  const INT nCount = GetButtonsCount();
  if (nPos < 0 || nPos > nCount)
    nPos = nCount;
  m_buttons.InsertAt(nPos, pTBB);
  return nPos;
}

CFont* CExtToolControlBar::GetBarFont(bool bVert, bool bCreate) {
  if (!bCreate) return NULL;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  HFONT hFont = pPM->GetToolBarFontHandle(bVert, this);
  if (hFont != NULL) return CFont::FromHandle(hFont);
  return bVert ? &pPM->m_FontNormalVert : &pPM->m_FontNormal;
}

void CExtToolControlBar::RemoveAllButtons() {
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    delete m_buttons[i];
  m_buttons.RemoveAll();
  m_nBtnIdxMenuTracking = -1;
}

bool CExtToolControlBar::IsFixedSizeBar() const { return true; }

bool CExtToolControlBar::CollectRowBackgrounds(ChildBackgroundInfo_t* pInfo,
                                               CDC* pDC) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL || !pPM->HasToolBarRightEdge(this)) return false;
  // FIXME: one row for the whole bar; the rows of a wrapped bar come with
  // the tool-bar layout.
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != NULL) GetClientRect(&rcClient);
  CRect rcRow(rcClient.left, rcClient.top, rcClient.right, rcClient.top);
  const INT nCount = GetButtonsCount();
  bool bAny = false;
  for (INT i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (pTBB == NULL || pTBB->IsSeparatorItem()) continue;
    const CRect rcButton = pTBB->CalcPaintRect();
    rcRow.top = bAny ? std::min(rcRow.top, rcButton.top) : rcButton.top;
    rcRow.bottom = bAny ? std::max(rcRow.bottom, rcButton.bottom) : rcButton.bottom;
    bAny = true;
  }
  if (!rcRow.IsRectEmpty()) {
    if (pInfo != NULL) {
      pInfo->m_arrCodes.Add(nCount);
      pInfo->m_arrRects.Add(rcRow);
    }
    if (pDC != NULL) pPM->DrawToolBarRightEdge(*pDC, this, nCount, rcRow);
  }
  return true;
}

// CExtToolControlBar::ChildBackgroundInfo_t

CExtToolControlBar::ChildBackgroundInfo_t::ChildBackgroundInfo_t()
    : m_pBar(NULL), m_pFrame(NULL), m_hWndTarget(NULL) {}

CExtToolControlBar::ChildBackgroundInfo_t::~ChildBackgroundInfo_t() { Empty(); }

void CExtToolControlBar::ChildBackgroundInfo_t::Empty() {
  m_arrRects.RemoveAll();
  m_arrCodes.RemoveAll();
  m_pBar = NULL;
  m_pFrame = NULL;
  m_hWndTarget = NULL;
}

bool CExtToolControlBar::ChildBackgroundInfo_t::Collect(HWND hWnd) {
  Empty();
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  m_hWndTarget = hWnd;
  // Up from the window itself: only a bar floating in a mini frame counts.
  bool bFrameKnown = false;
  for (HWND hWndWalk = hWnd; hWndWalk != NULL; hWndWalk = ::GetParent(hWndWalk)) {
    if (bFrameKnown && hWndWalk == m_pFrame->GetSafeHwnd()) return false;
    if (!bFrameKnown && (::GetWindowLongPtrA(hWndWalk, GWL_STYLE) & WS_CHILD) == 0)
      return false;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndWalk);
    if (pWnd == NULL) continue;
    if (!bFrameKnown) {
      CWnd* pFrame = reinterpret_cast<CWnd*>(pWnd->GetParentFrame());
      if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
        return false;
      m_pFrame = static_cast<CExtMiniDockFrameWnd*>(pFrame);
      bFrameKnown = true;
    }
    if (pWnd->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) {
      if (hWndWalk == hWnd) return false;
      m_pBar = static_cast<CExtToolControlBar*>(pWnd);
      return m_pBar->CollectRowBackgrounds(this, NULL);
    }
  }
  return false;
}

void CExtToolControlBar::ChildBackgroundInfo_t::MapThroughScreen(bool bClient) {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd()) ||
      !::IsWindow(m_hWndTarget))
    return;
  CRect rcTargetWnd;
  ::GetWindowRect(m_hWndTarget, &rcTargetWnd);
  for (INT_PTR i = 0; i < m_arrRects.GetSize(); ++i) {
    CRect& rc = m_arrRects[i];
    ::MapWindowPoints(m_pBar->GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(&rc), 2);
    if (bClient)
      ::MapWindowPoints(NULL, m_hWndTarget, reinterpret_cast<POINT*>(&rc), 2);
    else
      rc.OffsetRect(-rcTargetWnd.left, -rcTargetWnd.top);
  }
}

void CExtToolControlBar::ChildBackgroundInfo_t::MapToClient() { MapThroughScreen(true); }

void CExtToolControlBar::ChildBackgroundInfo_t::MapToWindow() { MapThroughScreen(false); }

void CExtToolControlBar::ChildBackgroundInfo_t::Paint(CDC& dc) {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd()) ||
      !::IsWindow(m_hWndTarget))
    return;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL) return;
  for (INT_PTR i = 0; i < m_arrRects.GetSize(); ++i) {
    if (dc.RectVisible(&m_arrRects[i]))
      pPM->DrawToolBarRightEdge(dc, m_pBar, m_arrCodes[i], m_arrRects[i]);
  }
}

// Bars recognised by run-time class

CExtMenuControlBar::CExtMenuControlBar() : m_nMenuBarFlags(0), m_nPendingTrackIndex(-1) {}

CExtPanelControlBar::CExtPanelControlBar() { m_nToolBarFlags |= FLAG_PANEL_LAYOUT; }
