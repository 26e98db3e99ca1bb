// CStatusBar: the pane model, its parts in the native status control, the
// idle update of the panes and the bar's height in the frame's layout.
#include "classlib/CStatusBar.h"

#include <commctrl.h>

#include <algorithm>

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// The native control's drawing type of a pane style.
WPARAM NativeType(UINT nStyle) { return WPARAM(nStyle & (SBPS_NOBORDERS | SBPS_POPOUT | SBPS_OWNERDRAW)); }

// The idle update of one pane: Enable clears or sets SBPS_DISABLED, SetCheck
// pops the pane out, SetText replaces its text.
class CStatusCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override {
    m_bEnableChanged = TRUE;
    CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
    const UINT nOld = pBar->GetPaneStyle(int(m_nIndex));
    const UINT nNew = bOn ? (nOld & ~UINT(SBPS_DISABLED)) : (nOld | SBPS_DISABLED);
    if (nNew != nOld) pBar->SetPaneStyle(int(m_nIndex), nNew);
  }
  void SetCheck(int nCheck) override {
    CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
    const UINT nOld = pBar->GetPaneStyle(int(m_nIndex));
    const UINT nNew = nCheck != 0 ? (nOld | SBPS_POPOUT) : (nOld & ~UINT(SBPS_POPOUT));
    if (nNew != nOld) pBar->SetPaneStyle(int(m_nIndex), nNew);
  }
  void SetText(LPCSTR lpszText) override {
    CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
    pBar->SetPaneText(int(m_nIndex), lpszText);
  }
};

}  // namespace

CStatusBar::CStatusBar() {
  m_cxLeftBorder = m_cxRightBorder = 0;
  m_cyTopBorder = m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar() {}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
  m_dwStyle = dwStyle & CBRS_ALL;
  // The frame's layout places the bar: the native control must neither align
  // nor size itself.
  const DWORD dwWndStyle = (dwStyle & ~DWORD(CBRS_ALL)) | dwCtrlStyle | CCS_NOPARENTALIGN |
                           CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  const CRect rect(0, 0, 0, 0);
  return CWnd::Create(STATUSCLASSNAMEA, NULL, dwWndStyle, rect, pParentWnd, nID);
}

CStatusBar::AFX_STATUSPANE* CStatusBar::PaneAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return NULL;
  return const_cast<AFX_STATUSPANE*>(&m_arrPanes.GetData()[nIndex]);
}

int CStatusBar::TextWidth(LPCSTR lpszText) const {
  if (lpszText == NULL || lpszText[0] == '\0') return 0;
  HDC hDC = ::GetDC(NULL);
  HFONT hFont = m_hWnd != NULL ? reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0))
                               : NULL;
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  HGDIOBJ hOld = ::SelectObject(hDC, hFont);
  SIZE size = {};
  ::GetTextExtentPoint32A(hDC, lpszText, int(strlen(lpszText)), &size);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(NULL, hDC);
  return size.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == NULL)) return FALSE;
  m_arrPanes.RemoveAll();
  m_arrPanes.SetSize(nIDCount);
  for (int i = 0; i < nIDCount; ++i) {
    AFX_STATUSPANE& pane = m_arrPanes.GetData()[i];
    pane.nID = lpIDArray[i];
    if (pane.nID != 0) {
      // An indicator shows its string and is as wide as it; a missing string
      // leaves an empty pane.
      if (!pane.strText.LoadString(pane.nID)) pane.strText.Empty();
      pane.cxText = TextWidth(pane.strText);
    } else if (i == 0) {
      pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
    }
  }
  UpdateAllPanes(TRUE, TRUE);
  return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrPanes[i].nID == nIDFind) return i;
  return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
  const AFX_STATUSPANE* pPane = PaneAt(nIndex);
  return pPane != NULL ? pPane->nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
  if (lpRect == NULL) return;
  ::SetRectEmpty(lpRect);
  if (m_hWnd == NULL || PaneAt(nIndex) == NULL) return;
  ::SendMessageA(m_hWnd, SB_GETRECT, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
  const AFX_STATUSPANE* pPane = PaneAt(nIndex);
  nID = pPane != NULL ? pPane->nID : 0;
  nStyle = pPane != NULL ? pPane->nStyle : 0;
  cxWidth = pPane != NULL ? pPane->cxText : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
  AFX_STATUSPANE* pPane = PaneAt(nIndex);
  if (pPane == NULL) return;
  pPane->nID = nID;
  pPane->nStyle = nStyle;
  pPane->cxText = std::max(cxWidth, 0);
  UpdateAllPanes(TRUE, TRUE);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
  const AFX_STATUSPANE* pPane = PaneAt(nIndex);
  return pPane != NULL ? pPane->nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
  AFX_STATUSPANE* pPane = PaneAt(nIndex);
  if (pPane == NULL || pPane->nStyle == nStyle) return;
  const bool bStretchChanged = ((pPane->nStyle ^ nStyle) & SBPS_STRETCH) != 0;
  pPane->nStyle = nStyle;
  UpdateAllPanes(bStretchChanged, TRUE);
}

CString CStatusBar::GetPaneText(int nIndex) const {
  const AFX_STATUSPANE* pPane = PaneAt(nIndex);
  return pPane != NULL ? pPane->strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
  AFX_STATUSPANE* pPane = PaneAt(nIndex);
  if (pPane == NULL) return FALSE;
  if (lpszNewText == NULL) lpszNewText = "";
  if (pPane->strText == lpszNewText) return TRUE;
  pPane->strText = lpszNewText;
  if (bUpdate && m_hWnd != NULL) {
    // Disabled panes show no text in the native control.
    const char* lpszShown = (pPane->nStyle & SBPS_DISABLED) != 0 ? "" : lpszNewText;
    DefWindowProc(SB_SETTEXTA, WPARAM(nIndex) | NativeType(pPane->nStyle),
                  reinterpret_cast<LPARAM>(lpszShown));
  }
  return TRUE;
}

int CStatusBar::GetSizeGripReserve() const {
  if (m_hWnd == NULL || (::GetWindowLongA(m_hWnd, GWL_STYLE) & SBARS_SIZEGRIP) == 0) return 0;
  return ::GetSystemMetrics(SM_CXVSCROLL);
}

void CStatusBar::UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText) {
  if (m_hWnd == NULL) return;
  const int nCount = GetCount();
  if (bUpdateRects) {
    CRect rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    int arrBorders[3] = {};
    DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(arrBorders));
    const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);
    int cxAvail = rcClient.Width() - arrBorders[0] * 2;
    cxAvail -= GetSizeGripReserve();
    // Every pane takes its text width and its margins; the stretching panes
    // share what is left.
    int cxFixed = 0, nStretch = 0;
    for (int i = 0; i < nCount; ++i) {
      cxFixed += m_arrPanes[i].cxText + cxEdge * 4 + (i > 0 ? arrBorders[2] : 0);
      if ((m_arrPanes[i].nStyle & SBPS_STRETCH) != 0) ++nStretch;
    }
    const int cxExtra = std::max(cxAvail - cxFixed, 0);
    CArray<int, int> arrRights;
    arrRights.SetSize(std::max(nCount, 1));
    int x = arrBorders[0], nStretchSeen = 0;
    for (int i = 0; i < nCount; ++i) {
      int cx = m_arrPanes[i].cxText + cxEdge * 4;
      if ((m_arrPanes[i].nStyle & SBPS_STRETCH) != 0) {
        cx += cxExtra / nStretch + (nStretchSeen < cxExtra % nStretch ? 1 : 0);
        ++nStretchSeen;
      }
      if (i > 0) x += arrBorders[2];
      x += cx;
      arrRights[i] = x;
    }
    if (nCount == 0) arrRights[0] = -1;
    DefWindowProc(SB_SETPARTS, WPARAM(std::max(nCount, 1)),
                  reinterpret_cast<LPARAM>(arrRights.GetData()));
  }
  if (bUpdateText) {
    for (int i = 0; i < nCount; ++i) {
      const AFX_STATUSPANE& pane = m_arrPanes[i];
      const char* lpszShown = (pane.nStyle & SBPS_DISABLED) != 0 ? "" : (LPCSTR)pane.strText;
      DefWindowProc(SB_SETTEXTA, WPARAM(i) | NativeType(pane.nStyle),
                    reinterpret_cast<LPARAM>(lpszShown));
    }
  }
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  // The text's height with the native control's borders, and room for a
  // small icon.
  int cyText = 0;
  {
    HDC hDC = ::GetDC(NULL);
    HFONT hFont = m_hWnd != NULL
                      ? reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0))
                      : NULL;
    if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    cyText = tm.tmHeight;
  }
  int arrBorders[3] = {};
  if (m_hWnd != NULL) DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(arrBorders));
  const int cyContent = std::max(cyText, ::GetSystemMetrics(SM_CYSMICON)) +
                        ::GetSystemMetrics(SM_CYEDGE) * 2;
  return CSize(bStretch && bHorz ? 32767 : 0, cyContent + arrBorders[1] * 2 + 2);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHndler*/) {
  CStatusCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = UINT(GetCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = m_arrPanes[int(state.m_nIndex)].nID;
    // A pane without a handler keeps its state: indicators are updated by
    // their handlers only.
    state.DoUpdate(pTarget, FALSE);
  }
}

void CStatusBar::DoPaint(CDC* pDC) {
  if (pDC == NULL || m_hWnd == NULL) return;
  DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case SB_SETTEXTA: {
      // Texts set from outside (the frame's prompts) stay in the pane model.
      AFX_STATUSPANE* pPane = PaneAt(int(wParam & 0xFF));
      if (pPane != NULL) {
        pPane->strText = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        // Disabled panes show no text in the native control.
        if ((pPane->nStyle & SBPS_DISABLED) != 0) lParam = reinterpret_cast<LPARAM>("");
      }
      break;
    }
    case WM_SETTEXT:
      // The window text is the text of pane 0.
      if (GetCount() > 0) {
        SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
      }
      break;
    case WM_SIZE: {
      const LRESULT lResult = CControlBar::WindowProc(message, wParam, lParam);
      UpdateAllPanes(TRUE, FALSE);
      return lResult;
    }
    default:
      break;
  }
  return CControlBar::WindowProc(message, wParam, lParam);
}
