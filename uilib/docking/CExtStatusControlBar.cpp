#include "uilib/docking/CExtStatusControlBar.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

IMPLEMENT_DYNCREATE(CExtStatusControlBar, CStatusBar)

namespace {

const INT kColorBackground = 1000;
const INT kColor1010 = 1010;

}  // namespace

CExtStatusControlBar::CExtStatusControlBar()
    : m_mapPaneED(10),
      m_nTipStyle(4),
      m_nStatusBarOptions(OPTION_PAINTER_DRAWING | OPTION_HIDE_DISABLED_TEXT),
      m_nDefaultTextFormat(DT_SINGLELINE | DT_VCENTER),
      m_clrStatusBk(COLORREF(-1)),
      m_clrStatus1010(COLORREF(-1)),
      m_clrPaneRect(COLORREF(-1)),
      m_clrPaneTextNormal(::GetSysColor(COLOR_BTNTEXT)),
      m_clrPaneTextDisabled(::GetSysColor(COLOR_BTNSHADOW)) {
  m_mapPaneED.InitHashTable(17, FALSE);
  RegisterBridge();
}

CExtStatusControlBar::~CExtStatusControlBar() {
  UnregisterBridge();
  RemoveAllPaneControls();
  m_mapPaneED.RemoveAll();
}

void CExtStatusControlBar::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtStatusControlBar::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtStatusControlBar::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtStatusControlBar::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

// Pane extra data ---------------------------------------------------------------------------

CExtStatusControlBar::_ED_* CExtStatusControlBar::FindPaneED(INT nIndex) const {
  if (nIndex < 0 || nIndex >= GetPaneCount()) return NULL;
  auto& map = const_cast<CMap<UINT, UINT, _ED_, const _ED_&>&>(m_mapPaneED);
  _ED_ ed;
  if (!map.Lookup(GetItemID(nIndex), ed)) return NULL;
  return &map[GetItemID(nIndex)];
}

CExtStatusControlBar::_ED_* CExtStatusControlBar::PaneEDForUpdate(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetPaneCount()) return NULL;
  _ED_* pED = FindPaneED(nIndex);
  if (pED != NULL) return pED;
  _ED_& ed = m_mapPaneED[GetItemID(nIndex)];
  ed.m_nTextFormat = m_nDefaultTextFormat;
  return &ed;
}

UINT CExtStatusControlBar::GetPaneTextFormat(INT nIndex) const {
  const _ED_* pED = GetSafeHwnd() != NULL ? FindPaneED(nIndex) : NULL;
  return pED != NULL ? pED->m_nTextFormat : m_nDefaultTextFormat;
}

CString CExtStatusControlBar::GetPaneTipText(INT nIndex) const {
  const _ED_* pED = FindPaneED(nIndex);
  return pED != NULL ? pED->m_strTipText : CString();
}

bool CExtStatusControlBar::SetPaneTextFormat(INT nIndex, UINT nTextFormat) {
  _ED_* pED = PaneEDForUpdate(nIndex);
  if (pED == NULL) return false;
  pED->m_nTextFormat = nTextFormat;
  return true;
}

bool CExtStatusControlBar::SetPaneTipText(INT nIndex, LPCSTR lpszTipText) {
  _ED_* pED = PaneEDForUpdate(nIndex);
  if (pED == NULL) return false;
  pED->m_strTipText = lpszTipText != NULL ? lpszTipText : "";
  return true;
}

bool CExtStatusControlBar::SetPaneKind(INT nIndex, INT nKind) {
  _ED_* pED = PaneEDForUpdate(nIndex);
  if (pED == NULL) return false;
  pED->m_nKind = nKind;
  return true;
}

INT CExtStatusControlBar::GetPaneKind(INT nIndex) const {
  if (GetSafeHwnd() == NULL || nIndex < 0 || nIndex >= GetPaneCount()) return PANE_KIND_RIGHT;
  const _ED_* pED = FindPaneED(nIndex);
  if (pED != NULL && pED->m_nKind != 0) return pED->m_nKind;
  return GetItemID(nIndex) == 0 ? PANE_KIND_MAIN : PANE_KIND_RIGHT;
}

// Embedded controls ---------------------------------------------------------------------------

bool CExtStatusControlBar::AddPaneControl(HWND hWnd, UINT nPaneID, bool bAutoDestroy) {
  if (GetSafeHwnd() == NULL || hWnd == NULL || !::IsWindow(hWnd) ||
      ::GetParent(hWnd) != m_hWnd || CommandToIndex(nPaneID) < 0)
    return false;
  _STATUSBAR_PANE_CTRL_* pRecord = new _STATUSBAR_PANE_CTRL_;
  pRecord->m_hWnd = hWnd;
  pRecord->m_nID = nPaneID;
  pRecord->m_bAutoDestroy = bAutoDestroy;
  m_arrPaneControls.Add(pRecord);
  RepositionPaneControls(true);
  return true;
}

bool CExtStatusControlBar::RemovePaneControl(UINT nPaneID) {
  for (INT_PTR i = 0; i < m_arrPaneControls.GetSize(); ++i) {
    _STATUSBAR_PANE_CTRL_* pRecord = m_arrPaneControls[i];
    if (pRecord->m_nID != nPaneID) continue;
    if (pRecord->m_hWnd != NULL && ::IsWindow(pRecord->m_hWnd)) {
      ::ShowWindow(pRecord->m_hWnd, SW_HIDE);
      if (pRecord->m_bAutoDestroy) {
        CWnd* pWnd = CWnd::FromHandlePermanent(pRecord->m_hWnd);
        if (pWnd != NULL)
          pWnd->DestroyWindow();
        else
          ::DestroyWindow(pRecord->m_hWnd);
      }
    }
    delete pRecord;
    m_arrPaneControls.RemoveAt(i);
    return true;
  }
  return false;
}

void CExtStatusControlBar::RemoveAllPaneControls() {
  std::vector<UINT> ids;
  for (INT_PTR i = 0; i < m_arrPaneControls.GetSize(); ++i)
    ids.push_back(m_arrPaneControls[i]->m_nID);
  for (UINT nID : ids) RemovePaneControl(nID);
}

CRect CExtStatusControlBar::PaneRectForDrawing(INT nIndex) const {
  CRect rc;
  GetItemRect(nIndex, &rc);
  if (nIndex != GetPaneCount() - 1 || GetSafeHwnd() == NULL) return rc;
  UINT nID = 0, nStyle = 0;
  int cxWidth = 0;
  GetPaneInfo(nIndex, nID, nStyle, cxWidth);
  if ((nStyle & SBPS_STRETCH) != 0) {
    CRect rcClient;
    GetClientRect(&rcClient);
    rc.right = rcClient.right;
    if ((GetStyle() & SBARS_SIZEGRIP) != 0)
      rc.right -= ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXSMICON);
  } else {
    rc.right = rc.left + cxWidth + 3 * ::GetSystemMetrics(SM_CXEDGE);
  }
  // The grip's column stays clear: a pane reaching into it would lose its
  // right border under the grip and an embedded control would cover the grip.
  const int nReserve = GetSizeGripReserve();
  if (nReserve > 0) {
    CRect rcClient;
    GetClientRect(&rcClient);
    rc.right = std::min<LONG>(rc.right, rcClient.right - nReserve);
  }
  return rc;
}

int CExtStatusControlBar::GetSizeGripReserve() const {
  if (SizeGripApplies()) return ::GetSystemMetrics(SM_CXVSCROLL);
  return CStatusBar::GetSizeGripReserve();
}

void CExtStatusControlBar::RepositionPaneControls(bool bRedraw) {
  if (GetSafeHwnd() == NULL) return;
  const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);
  HDWP hDWP = ::BeginDeferWindowPos(int(m_arrPaneControls.GetSize()));
  for (INT_PTR i = 0; i < m_arrPaneControls.GetSize(); ++i) {
    const _STATUSBAR_PANE_CTRL_* pRecord = m_arrPaneControls[i];
    const INT nIndex = CommandToIndex(pRecord->m_nID);
    if (nIndex < 0 || pRecord->m_hWnd == NULL || !::IsWindow(pRecord->m_hWnd)) continue;
    CRect rc = PaneRectForDrawing(nIndex);
    if ((GetPaneStyle(nIndex) & SBPS_NOBORDERS) != 0 || UsesPaneSeparators())
      rc.DeflateRect(cxEdge, 1);
    else
      rc.DeflateRect(cxEdge, cxEdge);
    const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOCOPYBITS;
    if (hDWP != NULL)
      hDWP = ::DeferWindowPos(hDWP, pRecord->m_hWnd, NULL, rc.left, rc.top, rc.Width(),
                              rc.Height(), nFlags);
    else
      ::SetWindowPos(pRecord->m_hWnd, NULL, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
  }
  if (hDWP != NULL) ::EndDeferWindowPos(hDWP);
  if (bRedraw) {
    Invalidate(TRUE);
    UpdateWindow();
  }
}

// Queries -----------------------------------------------------------------------------------

INT CExtStatusControlBar::PaneFromPoint(INT x, INT y) const {
  if (GetSafeHwnd() == NULL || GetPaneCount() == 0) return -1;
  POINT ptScreen = {x, y};
  ::ClientToScreen(m_hWnd, &ptScreen);
  HWND hWndUnder = ::WindowFromPoint(ptScreen);
  if (hWndUnder != m_hWnd && !::IsChild(m_hWnd, hWndUnder)) return -1;
  for (INT i = 0; i < GetPaneCount(); ++i) {
    CRect rc;
    GetItemRect(i, &rc);
    if (rc.PtInRect(CPoint(x, y))) return i;
  }
  return -1;
}

bool CExtStatusControlBar::UsesPaneSeparators() const {
  if ((m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0) {
    CExtPaintManager* pPM = const_cast<CExtStatusControlBar*>(this)->GetBridgePaintManager();
    return pPM != NULL &&
           pPM->StatusBarUsesPaneSeparators(const_cast<CExtStatusControlBar*>(this));
  }
  return (m_nStatusBarOptions & OPTION_PANE_SEPARATORS) != 0;
}

CExtPopupMenuTipWnd* CExtStatusControlBar::GetPaneTipWnd() const {
  if (m_nTipStyle == 0) return NULL;
  return CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
}

void CExtStatusControlBar::ShowPaneTip(CExtPopupMenuTipWnd* pTipWnd, const RECT& rcScreen,
                                       LPCSTR lpszText) {
  if (pTipWnd == NULL || lpszText == NULL || lpszText[0] == '\0') return;
  pTipWnd->SetText(lpszText);
  pTipWnd->SetStyle(m_nTipStyle);
  pTipWnd->Show(this, rcScreen);
}

COLORREF CExtStatusControlBar::GetPaneTextColor(INT /*nIndex*/) const { return COLORREF(-1); }

bool CExtStatusControlBar::IsSizeGripVisible() const {
  // No application-wide switch that forbids resizing exists in the library
  // yet; with one, the grip would hide here.
  HWND hWndParent = GetSafeHwnd() != NULL ? ::GetParent(m_hWnd) : NULL;
  if (hWndParent == NULL) return true;
  return (::GetWindowLongA(hWndParent, GWL_STYLE) & WS_THICKFRAME) != 0;
}

bool CExtStatusControlBar::SizeGripApplies() const {
  HWND hWndParent = GetSafeHwnd() != NULL ? ::GetParent(m_hWnd) : NULL;
  if (hWndParent == NULL || ::IsZoomed(hWndParent)) return false;
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForWindow(areas, CWnd::FromHandle(hWndParent));
  MINMAXINFO mmi = {};
  mmi.ptMaxSize.x = areas.m_rcMonitor.Width();
  mmi.ptMaxSize.y = areas.m_rcMonitor.Height();
  mmi.ptMaxPosition.x = areas.m_rcMonitor.left;
  mmi.ptMaxPosition.y = areas.m_rcMonitor.top;
  mmi.ptMaxTrackSize = mmi.ptMaxSize;
  mmi.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
  mmi.ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
  if (::SendMessageA(hWndParent, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi)) != 0)
    return false;
  return mmi.ptMinTrackSize.x < mmi.ptMaxSize.x || mmi.ptMinTrackSize.y < mmi.ptMaxSize.y;
}

// Colours -----------------------------------------------------------------------------------

void CExtStatusControlBar::UpdateColors() {
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM == NULL) return;
  const COLORREF clrBk = pPM->ColorByIndex(kColorBackground, this);
  if (clrBk != m_clrStatusBk) {
    m_clrStatusBk = clrBk;
    if (GetSafeHwnd() != NULL) DefWindowProc(SB_SETBKCOLOR, 0, LPARAM(m_clrStatusBk));
  }
  m_clrStatus1010 = pPM->ColorByIndex(kColor1010, this);
  m_clrPaneTextNormal = pPM->ColorByIndex(COLOR_BTNTEXT, this);
  m_clrPaneTextDisabled = pPM->ColorByIndex(COLOR_BTNSHADOW, this);
  m_clrPaneRect = (m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0
                      ? pPM->ColorByIndex(COLOR_BTNSHADOW, this)
                      : m_clrStatusBk;
}

// Painting ----------------------------------------------------------------------------------

void CExtStatusControlBar::DrawBackground(CDC* pDC, const RECT& rc) {
  CExtPaintManager* pPM = GetBridgePaintManager();
  const bool bPainter = (m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0;
  if (bPainter && pPM != NULL && pPM->DrawStatusBarBackground(*pDC, rc, this)) return;
  if (!(bPainter && pPM != NULL && pPM->IsWindowBackgroundThemed(this) &&
        pPM->DrawWindowBackground(true, *pDC, this)))
    pDC->FillSolidRect(&rc, m_clrStatusBk);
  if (!bPainter && GetSafeHwnd() != NULL)
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
}

void CExtStatusControlBar::DrawPaneBorderHook(CDC* pDC, INT nIndex, const RECT& rc) {
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM != NULL) pPM->DrawStatusBarPaneBorder(*pDC, rc, nIndex, this);
}

void CExtStatusControlBar::DrawPane(CDC* pDC, INT nIndex, const RECT& rc, UINT nStyle,
                                    HICON hIcon, LPCSTR lpszText, UINT nTextFormat) {
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM == NULL) return;
  const bool bPainter = (m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0;
  bool bBorder = true;
  if (bPainter) {
    CExtCmdIcon icon;
    if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, true);
    if (pPM->DrawStatusBarPaneContent(*pDC, rc, nIndex, lpszText, hIcon != NULL ? &icon : NULL,
                                      nStyle, nTextFormat, this))
      return;
    CRect rcText = rc;
    if (!icon.IsEmpty()) {
      const CSize size = icon.GetSize();
      icon.PaintState(pPM, pDC->GetSafeHdc(), rc.left + 1,
                      rc.top + (rc.bottom - rc.top - size.cy) / 2, size.cx, size.cy, 0);
      rcText.left = rc.left + size.cx + 1;
    }
    const bool bDisabled = (nStyle & SBPS_DISABLED) != 0;
    const bool bText = lpszText != NULL && lpszText[0] != '\0';
    if (bText && (!bDisabled || (m_nStatusBarOptions & OPTION_HIDE_DISABLED_TEXT) == 0)) {
      rcText.DeflateRect(2, 0);
      if (!rcText.IsRectEmpty()) {
        COLORREF clrText = GetPaneTextColor(nIndex);
        if (clrText == COLORREF(-1) && bDisabled) clrText = m_clrPaneTextDisabled;
        const COLORREF clrOld =
            clrText != COLORREF(-1) ? pDC->SetTextColor(clrText) : COLORREF(-1);
        pDC->DrawText(lpszText, -1, &rcText, nTextFormat);
        if (clrText != COLORREF(-1)) pDC->SetTextColor(clrOld);
      }
    }
    bBorder = !UsesPaneSeparators();
  }
  if (bBorder && ((nIndex == 0 && (m_nStatusBarOptions & OPTION_BORDER_PANE_0) != 0) ||
                  (nIndex != 0 && (nStyle & SBPS_NOBORDERS) == 0))) {
    CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO info(this, 2, 0, rc);
    pPM->DrawControlBarBorders(*pDC, info);
  }
  if (!bPainter && g_PaintManagerHolder.m_UxTheme.IsAppThemedSafe()) {
    CRect rcFrame = rc;
    rcFrame.DeflateRect(1, 1);
    CBrush brush;
    brush.CreateSolidBrush(m_clrStatusBk);
    pDC->FrameRect(&rcFrame, &brush);
  }
}

void CExtStatusControlBar::DrawSizeGrip(CDC* pDC, const RECT& rc) {
  if ((m_nStatusBarOptions & OPTION_PAINTER_DRAWING) == 0) pDC->FillSolidRect(&rc, m_clrStatusBk);
  if (!IsSizeGripVisible()) return;
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM == NULL) return;
  CRect rcGrip = rc;
  rcGrip.OffsetRect(-1, -1);
  pPM->DrawSizeGripper(*pDC, rcGrip, this);
}

void CExtStatusControlBar::DrawPaneSeparator(CDC* pDC, INT nIndex, const RECT& rcPrevious,
                                             const RECT& rc) {
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM == NULL) return;
  CRect rcGap(rcPrevious.right, rc.top, rc.left, rc.bottom);
  if (pPM->DrawStatusBarPaneSeparator(*pDC, rcGap, nIndex - 1, nIndex, this)) return;
  rcGap.DeflateRect(0, 1);
  pPM->DrawSeparator(*pDC, rcGap, false, true, this);
}

void CExtStatusControlBar::DoPaint(CDC* pDC) {
  if (pDC == NULL || GetSafeHwnd() == NULL) return;
  UpdateColors();
  CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtMemoryDC dc(pDC, &rcClient);
  UpdateAllPanes(TRUE, FALSE);
  DrawBackground(&dc, CRect(0, 0, rcClient.Width(), rcClient.Height()));
  CRect rcGrip(0, 0, 0, 0);
  if (SizeGripApplies()) {
    rcGrip.SetRect(rcClient.right - ::GetSystemMetrics(SM_CXVSCROLL), rcClient.top,
                   rcClient.right, rcClient.bottom);
    dc.ExcludeClipRect(&rcGrip);
  }
  CExtPaintManager* pPM = GetBridgePaintManager();
  const bool bPainter = (m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0;
  const int nSaved = dc.SaveDC();
  if (bPainter && pPM != NULL) {
    dc.SelectObject(&pPM->m_FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_clrPaneTextNormal);
  }
  const bool bSeparators = bPainter && UsesPaneSeparators();
  CRect rcPrevious(0, 0, 0, 0);
  for (INT i = 0; i < GetPaneCount(); ++i) {
    const CRect rcPane = PaneRectForDrawing(i);
    const UINT nStyle = GetPaneStyle(i);
    HICON hIcon = (m_nStatusBarOptions & OPTION_NO_PANE_ICONS) == 0
                      ? reinterpret_cast<HICON>(DefWindowProc(SB_GETICON, WPARAM(i), 0))
                      : NULL;
    const CString strText = GetPaneText(i);
    DrawPaneBorderHook(&dc, i, rcPane);
    DrawPane(&dc, i, rcPane, nStyle, hIcon, strText.IsEmpty() ? NULL : (LPCSTR)strText,
             GetPaneTextFormat(i));
    if (bSeparators && i > 0) DrawPaneSeparator(&dc, i, rcPrevious, rcPane);
    rcPrevious = rcPane;
  }
  dc.RestoreDC(nSaved);
  if (!rcGrip.IsRectEmpty()) {
    dc.SelectClipRgn(NULL);
    DrawSizeGrip(&dc, rcGrip);
  }
}

void CExtStatusControlBar::DrawBorders(CDC* pDC, CRect& rect) {
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pDC == NULL || pPM == NULL) return;
  CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO info(this, 1, m_dwStyle, rect);
  pPM->DrawControlBarBorders(*pDC, info);
}

// Tips, menus, messages ---------------------------------------------------------------------

INT_PTR CExtStatusControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (CExtPopupMenuWnd::IsMenuTracking() || GetSafeHwnd() == NULL || m_nTipStyle != 0)
    return -1;
  const INT nIndex = PaneFromPoint(point.x, point.y);
  if (nIndex < 0) return -1;
  const UINT nID = GetItemID(nIndex);
  if (pTI != NULL) {
    CRect rc;
    GetItemRect(nIndex, &rc);
    pTI->hwnd = m_hWnd;
    pTI->uId = nID;
    pTI->rect = rc;
    const CString strTip = GetPaneTipText(nIndex);
    if (strTip.IsEmpty()) {
      pTI->lpszText = LPSTR_TEXTCALLBACKA;
    } else {
      // The tool-tip machinery frees the copy.
      char* psz = static_cast<char*>(::malloc(size_t(strTip.GetLength()) + 1));
      if (psz != NULL) std::memcpy(psz, (LPCSTR)strTip, size_t(strTip.GetLength()) + 1);
      pTI->lpszText = psz != NULL ? psz : LPSTR_TEXTCALLBACKA;
    }
  }
  return INT_PTR(nID);
}

void CExtStatusControlBar::PostNcDestroy() {
  RemoveAllPaneControls();
  CStatusBar::PostNcDestroy();
}

void CExtStatusControlBar::OnContextMenu(CPoint ptScreen) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) return;
  if (CExtControlBar::IsInContextHelpMode(m_hWnd)) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
    pFrame = pFrame->GetParentFrame();
  if (pFrame == NULL) {
    Default();
    return;
  }
  CWnd* pOwner = GetOwner();
  HWND hWndReceiver = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(m_hWnd);
  if (ptScreen.x == -1 && ptScreen.y == -1 && !::GetCursorPos(&ptScreen)) ptScreen = CPoint(0, 0);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWndReceiver) ||
      !CExtDockBar::FillBarsPopupMenu(pFrame, pPopup,
                                      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_STATUSBAR_CTX,
                                      this, WM_CONTEXTMENU, NULL) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  ::SetFocus(hWndReceiver);
  if (!pPopup->TrackAtPoint(0x800, ptScreen.x, ptScreen.y)) delete pPopup;
}

LRESULT CExtStatusControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool bPainter = (m_nStatusBarOptions & OPTION_PAINTER_DRAWING) != 0;
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CStatusBar::WindowProc(message, wParam, lParam);
      if (lResult == -1) return -1;
      EnableToolTips(TRUE);
      ModifyStyle(0, WS_CLIPCHILDREN);
      ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS |
                         SWP_NOSENDCHANGING);
      UpdateColors();
      return lResult;
    }
    case WM_PAINT:
      if (!bPainter) break;
      {
        CPaintDC dc(this);
        DoPaint(&dc);
      }
      return 0;
    case WM_ERASEBKGND:
      if (bPainter) return TRUE;
      break;
    case WM_NCPAINT: {
      if (!bPainter) break;
      UpdateColors();
      CWindowDC dc(this);
      CRect rcWindow, rcClient;
      GetWindowRect(&rcWindow);
      GetClientRect(&rcClient);
      ClientToScreen(&rcClient);
      rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
      rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
      dc.ExcludeClipRect(&rcClient);
      DrawBorders(&dc, rcWindow);
      return 0;
    }
    case WM_NCHITTEST: {
      const LRESULT lBase = CStatusBar::WindowProc(message, wParam, lParam);
      const bool bVisible = IsSizeGripVisible();
      if (bVisible && SizeGripApplies()) {
        CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        ScreenToClient(&pt);
        CRect rcClient;
        GetClientRect(&rcClient);
        CRect rcCorner(rcClient.right - ::GetSystemMetrics(SM_CXVSCROLL),
                       rcClient.bottom - ::GetSystemMetrics(SM_CYVSCROLL), rcClient.right,
                       rcClient.bottom);
        if (rcCorner.PtInRect(pt))
          return (GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
      }
      if (!bVisible && lBase != HTCLIENT) return HTCLIENT;
      return lBase;
    }
    case WM_NCLBUTTONDOWN:
      // The corner sizes the parent, as its own border would.
      if ((wParam == HTBOTTOMRIGHT || wParam == HTBOTTOMLEFT) && ::GetParent(m_hWnd) != NULL) {
        ::SendMessageA(::GetParent(m_hWnd), WM_NCLBUTTONDOWN, wParam, lParam);
        return 0;
      }
      break;
    case WM_SIZE: {
      const LRESULT lResult = CStatusBar::WindowProc(message, wParam, lParam);
      RepositionPaneControls(true);
      return lResult;
    }
    case WM_MOUSEMOVE: {
      const LRESULT lResult = CStatusBar::WindowProc(message, wParam, lParam);
      if (CExtPopupMenuWnd::IsMenuTracking()) return lResult;
      CExtPopupMenuTipWnd* pTip = GetPaneTipWnd();
      if (pTip == NULL) return lResult;
      const INT nIndex = PaneFromPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
      const CString strTip = nIndex >= 0 ? GetPaneTipText(nIndex) : CString();
      if (!strTip.IsEmpty()) {
        CRect rc;
        GetItemRect(nIndex, &rc);
        ClientToScreen(&rc);
        ShowPaneTip(pTip, rc, strTip);
      }
      return lResult;
    }
    case WM_CANCELMODE:
      CExtPopupMenuWnd::CancelMenuTracking();
      CancelToolTips();
      break;
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CStatusBar::WindowProc(message, wParam, lParam);
      g_PaintManagerHolder.RelaySystemChange(this, GetBridgePaintManager(), message, wParam,
                                             lParam);
      UpdateColors();
      return lResult;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      if (!bPainter) break;
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC == NULL) return 1;
      if (message == WM_PRINT && (lParam & PRF_NONCLIENT) != 0) {
        CRect rcWindow, rcClient;
        GetWindowRect(&rcWindow);
        GetClientRect(&rcClient);
        ClientToScreen(&rcClient);
        rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
        rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
        const int nSaved = pDC->SaveDC();
        pDC->ExcludeClipRect(&rcClient);
        DrawBorders(pDC, rcWindow);
        pDC->RestoreDC(nSaved);
      }
      if ((lParam & (PRF_CLIENT | PRF_ERASEBKGND)) != 0 || message == WM_PRINTCLIENT) {
        CRect rcWindow, rcClient;
        GetWindowRect(&rcWindow);
        GetClientRect(&rcClient);
        ClientToScreen(&rcClient);
        const int nSaved = pDC->SaveDC();
        if (message == WM_PRINT)
          pDC->OffsetViewportOrg(rcClient.left - rcWindow.left, rcClient.top - rcWindow.top);
        DoPaint(pDC);
        pDC->RestoreDC(nSaved);
      }
      if ((lParam & PRF_CHILDREN) != 0)
        CExtPaintManager::RenderWindowToDc(m_hWnd, message, pDC->GetSafeHdc(), lParam, true);
      return 1;
    }
    default:
      break;
  }
  return CStatusBar::WindowProc(message, wParam, lParam);
}
