#include "uilib/dialogs/CExtEdit.h"

#include <commctrl.h>
#include <stdlib.h>
#include <string.h>

#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/painters/CExtWindowCover.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// The themed context menu: the commands in order, 0 a separator, with the
// text shown when neither the profile nor the resources have one.
struct EditMenuRow {
  UINT nCmdID;
  LPCSTR lpszFallback;
};
const EditMenuRow kEditMenu[] = {
    {ID_EDIT_UNDO, "&Undo"},  {0, NULL},
    {ID_EDIT_CUT, "Cu&t"},    {ID_EDIT_COPY, "&Copy"},
    {ID_EDIT_PASTE, "&Paste"}, {ID_EDIT_CLEAR, "Cl&ear"},
    {0, NULL},                {ID_EDIT_SELECT_ALL, "Select &All"},
};

// Track flags of the context menu: modal, with item-painting notifications.
const DWORD kContextMenuTrackFlags = 0x880;

// The control-colour kinds the edit answers: message boxes, edits, statics
// (read-only and disabled edits ask with the static kind).
bool IsEditColorKind(UINT nCtlColor) {
  return nCtlColor == CTLCOLOR_MSGBOX || nCtlColor == CTLCOLOR_EDIT ||
         nCtlColor == CTLCOLOR_STATIC;
}

COLORREF PainterColor(CObject* pSource, INT nIndex) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  return pPM != NULL ? pPM->ColorByIndex(nIndex, pSource) : ::GetSysColor(nIndex);
}

// The menu text of a command from the resources: the part after the last
// line break of its string, tabs as blanks and without carriage returns.
CString MenuTextFromResources(UINT nCmdID) {
  CString strText;
  if (!CExtResourceManagerHolder::GetManager()->LoadStringById(strText, nCmdID)) return CString();
  strText.Replace('\t', ' ');
  strText.Remove('\r');
  strText.Trim();
  const int nBreak = strText.ReverseFind('\n');
  if (nBreak >= 0) {
    strText = strText.Mid(nBreak + 1);
    strText.Trim();
  }
  return strText;
}

}  // namespace

// CExtEditBase ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtEditBase, CEdit)

BEGIN_MESSAGE_MAP(CExtEditBase, CEdit)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CExtEditBase::CExtEditBase()
    : m_dwEditOptions(EDIT_OPTION_COMMANDS),
      m_clrBack(COLORREF(-1)),
      m_clrBackBrush(COLORREF(-1)),
      m_clrText(COLORREF(-1)) {
  EnableToolTips(TRUE);
}

CExtEditBase::~CExtEditBase() {
  if (m_brushBack.GetSafeHandle() != NULL) m_brushBack.DeleteObject();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
}

bool CExtEditBase::IsEffectivelyEnabled() {
  // As for push buttons: the library hosts no ActiveX controls, so no design
  // mode makes an edit count as enabled; the window's own state holds.
  return GetSafeHwnd() != NULL && IsWindowEnabled() != FALSE;
}

int CExtEditBase::GetTipMaxWidth() { return 250; }

void CExtEditBase::GetSelection(int& nStart, int& nEnd) const {
  DWORD dwStart = 0, dwEnd = 0;
  ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                 reinterpret_cast<LPARAM>(&dwEnd));
  nStart = int(dwStart);
  nEnd = int(dwEnd);
}

HBRUSH CExtEditBase::CtlColor(CDC* pDC, UINT nCtlColor) {
  if (!IsEditColorKind(nCtlColor)) return NULL;
  const bool bEnabled = IsEffectivelyEnabled();
  CObject* pSource = static_cast<CEdit*>(this);
  const COLORREF clrText = m_clrText != COLORREF(-1)
                               ? m_clrText
                               : PainterColor(pSource, bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const COLORREF clrBack =
      m_clrBack != COLORREF(-1)
          ? m_clrBack
          : PainterColor(pSource, (IsReadOnly() || !bEnabled) ? COLOR_BTNFACE : COLOR_WINDOW);
  pDC->SetBkColor(clrBack);
  pDC->SetTextColor(clrText);
  if (clrBack != m_clrBackBrush || m_brushBack.GetSafeHandle() == NULL) {
    if (m_brushBack.GetSafeHandle() != NULL) m_brushBack.DeleteObject();
    m_brushBack.CreateSolidBrush(clrBack);
    m_clrBackBrush = clrBack;
  }
  return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

bool CExtEditBase::IsEditCommandEnabled(UINT nID) {
  int nStart = 0, nEnd = 0;
  GetSelection(nStart, nEnd);
  const bool bSelection = nStart != nEnd;
  const bool bReadOnly = IsReadOnly();
  switch (nID) {
    case ID_EDIT_UNDO:
      return SendMessage(EM_CANUNDO, 0, 0) != 0 && !bReadOnly;
    case ID_EDIT_CUT:
    case ID_EDIT_CLEAR:
      return bSelection && !bReadOnly;
    case ID_EDIT_COPY:
      return bSelection;
    case ID_EDIT_PASTE:
      return ::IsClipboardFormatAvailable(CF_TEXT) && !bReadOnly;
    case ID_EDIT_SELECT_ALL: {
      const int nLength = GetWindowTextLength();
      const bool bAllSelected = nStart == 0 && nEnd >= nLength;
      return nLength > 0 && !bAllSelected;
    }
    default:
      return false;
  }
}

BOOL CExtEditBase::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                            AFX_CMDHANDLERINFO* pHandlerInfo) {
  const bool bEditCommand = nID == ID_EDIT_UNDO || nID == ID_EDIT_CUT || nID == ID_EDIT_COPY ||
                            nID == ID_EDIT_PASTE || nID == ID_EDIT_CLEAR ||
                            nID == ID_EDIT_SELECT_ALL;
  if ((m_dwEditOptions & EDIT_OPTION_COMMANDS) == 0 || !bEditCommand || pHandlerInfo != NULL ||
      GetSafeHwnd() == NULL)
    return CEdit::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  if (nCode == int(CN_UPDATE_COMMAND_UI)) {
    CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
    if (pCmdUI == NULL) return FALSE;
    pCmdUI->Enable(IsEditCommandEnabled(nID));
    return TRUE;
  }
  if (nCode != CN_COMMAND) return CEdit::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  switch (nID) {
    case ID_EDIT_UNDO:
      SendMessage(EM_UNDO, 0, 0);
      break;
    case ID_EDIT_CUT:
      SendMessage(WM_CUT, 0, 0);
      break;
    case ID_EDIT_COPY:
      SendMessage(WM_COPY, 0, 0);
      break;
    case ID_EDIT_PASTE:
      SendMessage(WM_PASTE, 0, 0);
      break;
    case ID_EDIT_CLEAR:
      SendMessage(WM_CLEAR, 0, 0);
      break;
    default:  // ID_EDIT_SELECT_ALL
      SendMessage(EM_SETSEL, 0, -1);
      SendMessage(EM_SCROLLCARET, 0, 0);
      break;
  }
  return TRUE;
}

void CExtEditBase::CreateToolTipIfNeeded() {
  if (m_wndToolTip.GetSafeHwnd() != NULL || GetSafeHwnd() == NULL) return;
  if (m_wndToolTip.Create(this)) m_wndToolTip.Activate(FALSE);
}

void CExtEditBase::SetTooltipText(LPCTSTR lpszText, bool bActivate) {
  if (lpszText == NULL || *lpszText == '\0') return;
  CreateToolTipIfNeeded();
  CExtControlPaint::SetSingleToolText(m_wndToolTip, this, lpszText, GetTipMaxWidth(), bActivate);
}

void CExtEditBase::ActivateTooltip(bool bActivate) {
  if (m_wndToolTip.GetSafeHwnd() != NULL && m_wndToolTip.GetToolCount() > 0)
    m_wndToolTip.Activate(bActivate);
}

INT_PTR CExtEditBase::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  // An edit on a tool bar sits in a host window of the bar.
  CWnd* pBar = GetParent();
  if (pBar != NULL && !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) pBar = pBar->GetParent();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return CEdit::OnToolHitTest(point, pTI);
  CString strTip;
  if (CExtControlPaint::QueryToolBarTip(this, pBar, point, pTI, strTip) &&
      (m_wndToolTip.GetSafeHwnd() == NULL || !m_wndToolTip.IsWindowVisible())) {
    CExtEditBase* pThis = const_cast<CExtEditBase*>(this);
    pThis->SetTooltipText(strTip, true);
    pThis->ActivateTooltip(true);
  }
  return -1;
}

BOOL CExtEditBase::PreTranslateMessage(MSG* pMsg) {
  if (!CExtPopupMenuWnd::IsMenuTracking()) {
    CreateToolTipIfNeeded();
    if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.RelayEvent(pMsg);
  }
  return CEdit::PreTranslateMessage(pMsg);
}

LRESULT CExtEditBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) CExtControlPaint::RaiseShownTip(m_wndToolTip, lParam);
  return CEdit::WindowProc(message, wParam, lParam);
}

bool CExtEditBase::TrackContextMenu(CPoint ptScreen) {
  const HWND hWnd = m_hWnd;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
  if (lpszProfile == NULL) return false;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(hWnd)) {
    delete pPopup;
    return false;
  }
  for (const EditMenuRow& row : kEditMenu) {
    CExtPopupMenuWnd::MENUITEMDATA mi(pPopup);
    if (row.nCmdID != 0) {
      CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, row.nCmdID);
      if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(lpszProfile, row.nCmdID);
      if (pCmdItem == NULL) continue;
      if (pCmdItem->m_sMenuText.IsEmpty()) pCmdItem->m_sMenuText = MenuTextFromResources(row.nCmdID);
      if (pCmdItem->m_sMenuText.IsEmpty()) pCmdItem->m_sMenuText = row.lpszFallback;
      pCmdItem->SetAlwaysVisible(true);
      mi.SetCmdID(row.nCmdID);
      mi.SetText(pCmdItem->m_sMenuText);
      // The popup does not ask its receiver for command states: the rules
      // of the edit commands decide here.
      mi.Enable(IsEditCommandEnabled(row.nCmdID));
    }
    pPopup->InsertItemData(-1, mi);
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  CPoint ptClient(ptScreen);
  ScreenToClient(&ptClient);
  if (!rcClient.PtInRect(ptClient)) {
    // Asked by the keyboard: the menu opens at the middle of the edit.
    ptScreen = rcClient.CenterPoint();
    ClientToScreen(&ptScreen);
  }
  SetFocus();
  if (!pPopup->TrackAtPoint(kContextMenuTrackFlags, ptScreen.x, ptScreen.y, NULL,
                            static_cast<CObject*>(static_cast<CEdit*>(this)), NULL, NULL, true)) {
    delete pPopup;
    return false;
  }
  if (::IsWindow(hWnd))
    ::RedrawWindow(hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW |
                       RDW_FRAME);
  return true;
}

void CExtEditBase::OnContextMenu(CWnd*, CPoint point) {
  const HWND hWnd = m_hWnd;
  if ((m_dwEditOptions & EDIT_OPTION_COMMANDS) != 0 && TrackContextMenu(point)) return;
  if (::IsWindow(hWnd)) Default();
}

// CExtEdit --------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtEdit, CExtEditBase)

CExtEdit::CExtEdit() : m_bMouseOver(false), m_bPrinting(false) {}

CExtEdit::~CExtEdit() {}

void CExtEdit::RedrawNcFrame() {
  if (GetSafeHwnd() == NULL) return;
  RedrawWindow(NULL, NULL,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW |
                   RDW_FRAME);
}

void CExtEdit::PaintEditFrame(RECT rcFrame, CDC* pDC) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || GetSafeHwnd() == NULL) return;
  CExtPaintManager::EDIT_FRAME_DRAW_INFO info;
  const bool bFocus = ::GetFocus() == m_hWnd && !CExtPopupMenuWnd::IsMenuTracking();
  info.Init(static_cast<CEdit*>(this), rcFrame, true, m_bMouseOver, IsEffectivelyEnabled(), bFocus,
            IsReadOnly());
  if (pDC != NULL) {
    pPM->DrawEditFrame(*pDC, info);
    return;
  }
  CClientDC dc(this);
  pPM->DrawEditFrame(dc, info);
}

HWND CExtEdit::FindJoinedSpin(bool& bRight) const {
  HWND hWndSpin = ::GetWindow(m_hWnd, GW_HWNDNEXT);
  if (hWndSpin == NULL) return NULL;
  char szClass[32] = "";
  ::GetClassNameA(hWndSpin, szClass, int(sizeof(szClass)));
  if (lstrcmpiA(szClass, UPDOWN_CLASSA) != 0) return NULL;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(hWndSpin, GWL_STYLE));
  if ((dwStyle & UDS_AUTOBUDDY) == 0 || (dwStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0)
    return NULL;
  bRight = (dwStyle & UDS_ALIGNRIGHT) != 0;
  return hWndSpin;
}

void CExtEdit::PaintNcFrame(CDC* pWindowDC) {
  if (pWindowDC == NULL || pWindowDC->GetSafeHdc() == NULL) return;
  const HDC hDC = pWindowDC->GetSafeHdc();
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  if (rcWindow == rcClient) return;

  const DWORD dwStyle = GetStyle();
  const bool bVert = (dwStyle & WS_VSCROLL) != 0, bHorz = (dwStyle & WS_HSCROLL) != 0;
  const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL), cyScroll = ::GetSystemMetrics(SM_CYHSCROLL);
  CObject* pSource = static_cast<CEdit*>(this);
  if (bVert && bHorz)
    pWindowDC->FillSolidRect(rcClient.right, rcClient.bottom, cxScroll, cyScroll,
                             PainterColor(pSource, COLOR_WINDOW));
  CRect rcKept(rcClient);
  if (bVert) rcKept.right += cxScroll;
  if (bHorz) rcKept.bottom += cyScroll;

  CRect rcFrame(rcWindow);
  bool bSpinRight = true;
  const HWND hWndSpin = FindJoinedSpin(bSpinRight);
  RECT rcSpinClient = {0, 0, 0, 0};
  if (hWndSpin != NULL) {
    ::GetClientRect(hWndSpin, &rcSpinClient);
    const int cxSpin = rcSpinClient.right - rcSpinClient.left;
    if (bSpinRight) {
      rcFrame.right += cxSpin;
      rcKept.right += cxSpin;
    } else {
      rcFrame.left -= cxSpin;
      rcKept.left -= cxSpin;
    }
  }

  // The system draws the scroll bars: into the printing context, or into
  // its own window context.
  if (bVert || bHorz) {
    if (m_bPrinting)
      CEdit::DefWindowProc(WM_PRINT, reinterpret_cast<WPARAM>(hDC), PRF_NONCLIENT);
    else
      CEdit::DefWindowProc(WM_NCPAINT, 1, 0);
  }
  {
    CExtDcClipScope clip(hDC);
    pWindowDC->ExcludeClipRect(&rcKept);
    CRect rcEditFrame(rcFrame);
    rcEditFrame.DeflateRect(3, 3);
    PaintEditFrame(rcEditFrame, pWindowDC);
  }
  if (hWndSpin == NULL) return;

  // The spin's part of the one frame, painted into the spin's window.
  const COLORREF clrFrame =
      PainterColor(pSource, (IsReadOnly() || !IsWindowEnabled()) ? COLOR_BTNFACE : COLOR_WINDOW);
  HDC hSpinDC = ::GetWindowDC(hWndSpin);
  if (hSpinDC == NULL) return;
  {
    CDC* pSpinDC = CDC::FromHandle(hSpinDC);
    CRect rcSpinWindow;
    ::GetWindowRect(hWndSpin, &rcSpinWindow);
    rcSpinWindow.OffsetRect(-rcSpinWindow.left, -rcSpinWindow.top);
    CRect rcSpinKept(rcSpinClient);
    POINT ptSpinClient = {0, 0};
    ::ClientToScreen(hWndSpin, &ptSpinClient);
    RECT rcSpinScreen;
    ::GetWindowRect(hWndSpin, &rcSpinScreen);
    rcSpinKept.OffsetRect(ptSpinClient.x - rcSpinScreen.left, ptSpinClient.y - rcSpinScreen.top);
    if ((::GetWindowLongPtr(hWndSpin, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0)
      rcSpinKept.OffsetRect(-3, 0);
    CExtDcClipScope clip(hSpinDC);
    pSpinDC->ExcludeClipRect(&rcSpinKept);
    pSpinDC->FillSolidRect(&rcSpinWindow, clrFrame);
    if (bSpinRight)
      rcSpinWindow.left -= rcClient.Width();
    else
      rcSpinWindow.right += rcClient.Width();
    rcSpinWindow.DeflateRect(3, 3);
    PaintEditFrame(rcSpinWindow, pSpinDC);
  }
  ::ReleaseDC(hWndSpin, hSpinDC);
}

void CExtEdit::OnHoverTimer() {
  POINT pt;
  if (!::GetCursorPos(&pt) || !IsWindowVisible()) return;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  bool bOver = m_bMouseOver;
  if (rcWindow.PtInRect(pt)) {
    // Under a tip or another window the flag keeps its value.
    if (::WindowFromPoint(pt) == m_hWnd) bOver = true;
  } else {
    KillTimer(ID_TIMER_HOVER);
    bOver = false;
  }
  if (bOver == m_bMouseOver) return;
  m_bMouseOver = bOver;
  RedrawNcFrame();
}

void CExtEdit::PrintWindow(HDC hDC, bool bWindowCoordinates, LPARAM lParamFlags) {
  CDC* pDC = CDC::FromHandle(hDC);
  if (pDC == NULL) return;
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  // WM_PRINTCLIENT draws at the client origin, WM_PRINT at the window's.
  CRect rcSurface(rcWindow);
  if (!bWindowCoordinates) {
    rcSurface.SetRect(0, 0, rcClient.Width(), rcClient.Height());
    rcClient = rcSurface;
  }
  CExtMemoryDC surface(pDC, &rcSurface,
                       CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
  if (bWindowCoordinates && (lParamFlags & PRF_NONCLIENT) != 0) {
    m_bPrinting = true;
    PaintNcFrame(&surface);
    m_bPrinting = false;
  }
  if ((lParamFlags & PRF_CLIENT) != 0) {
    // The platform's edit prints its text at the client origin.
    const int nSaved = surface.SaveDC();
    surface.OffsetViewportOrg(rcClient.left, rcClient.top);
    surface.IntersectClipRect(0, 0, rcClient.Width(), rcClient.Height());
    CEdit::DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.GetSafeHdc()),
                         PRF_CLIENT | PRF_ERASEBKGND);
    surface.RestoreDC(nSaved);
  }
}

LRESULT CExtEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      if (HIWORD(lParam) == WM_MOUSEMOVE) {
        POINT pt;
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        if (::GetCursorPos(&pt) && rcWindow.PtInRect(pt)) {
          SetTimer(ID_TIMER_HOVER, HOVER_PERIOD, NULL);
          OnHoverTimer();
        }
      }
      break;
    case WM_TIMER:
      if (wParam == ID_TIMER_HOVER) {
        OnHoverTimer();
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT lResult = CExtEditBase::WindowProc(message, wParam, lParam);
      RedrawNcFrame();
      return lResult;
    }
    case WM_NCPAINT: {
      // Deviation: under a painter switch's cover the frame is painted once, at the switch's end.
      if (CExtWindowCover::IsPaintDeferred(m_hWnd)) return 0;
      CWindowDC dc(this);
      PaintNcFrame(&dc);
      return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT:
      PrintWindow(reinterpret_cast<HDC>(wParam), message == WM_PRINT, lParam);
      return 1;
    default:
      break;
  }
  return CExtEditBase::WindowProc(message, wParam, lParam);
}
