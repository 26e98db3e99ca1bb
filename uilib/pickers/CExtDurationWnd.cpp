// The duration editor's window: creation, the change notification, the
// keyboard, the mouse, the clipboard and the two child buttons.

#include "uilib/pickers/CExtDurationWnd.h"

#include <cstdlib>
#include <cstring>

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDurationWnd, CWnd)

const char* const CExtDurationWnd::g_lpszClassName = "Vantrex-DurationWnd";
const UINT CExtDurationWnd::g_nMsgChangingNotification =
    ::RegisterWindowMessageA("CExtDurationWnd::g_nMsgChangingNotification");

// CHANGE_NOTIFICATION -------------------------------------------------------------

CExtDurationWnd::CHANGE_NOTIFICATION::CHANGE_NOTIFICATION(BYTE nStage, LPARAM lParamCookie,
                                                          const COleDateTimeSpan& spanOld,
                                                          const COleDateTimeSpan& spanNew)
    : m_nStage(nStage),
      m_lParamCookie(lParamCookie),
      m_dOld(spanOld.m_span),
      m_nOldStatus(int(spanOld.m_status)),
      m_dNew(spanNew.m_span),
      m_nNewStatus(int(spanNew.m_status)) {}

CExtDurationWnd::CHANGE_NOTIFICATION::CHANGE_NOTIFICATION(BYTE nStage, LPARAM lParamCookie,
                                                          const COleDateTime& dtOld,
                                                          const COleDateTime& dtNew)
    : m_nStage(nStage),
      m_lParamCookie(lParamCookie),
      m_dOld(dtOld.m_dt),
      m_nOldStatus(int(dtOld.m_status)),
      m_dNew(dtNew.m_dt),
      m_nNewStatus(int(dtNew.m_status)) {}

COleDateTimeSpan CExtDurationWnd::CHANGE_NOTIFICATION::GetOldSpan() const {
  COleDateTimeSpan span;
  span.m_span = m_dOld;
  span.m_status = COleDateTimeSpan::DateTimeSpanStatus(m_nOldStatus);
  return span;
}
COleDateTimeSpan CExtDurationWnd::CHANGE_NOTIFICATION::GetNewSpan() const {
  COleDateTimeSpan span;
  span.m_span = m_dNew;
  span.m_status = COleDateTimeSpan::DateTimeSpanStatus(m_nNewStatus);
  return span;
}
COleDateTime CExtDurationWnd::CHANGE_NOTIFICATION::GetOldDate() const {
  COleDateTime dt;
  dt.m_dt = m_dOld;
  dt.m_status = COleDateTime::DateTimeStatus(m_nOldStatus);
  return dt;
}
COleDateTime CExtDurationWnd::CHANGE_NOTIFICATION::GetNewDate() const {
  COleDateTime dt;
  dt.m_dt = m_dNew;
  dt.m_status = COleDateTime::DateTimeStatus(m_nNewStatus);
  return dt;
}

// Construction ---------------------------------------------------------------------

CExtDurationWnd::CExtDurationWnd()
    : m_lParamCookie(0),
      m_hWndNotificationTarget(NULL),
      m_nFlags(DWS_SPIN_BUTTON | DWS_DROPDOWN_BUTTON),
      m_rcSpinButton(0, 0, 0, 0),
      m_rcDropDownButton(0, 0, 0, 0),
      m_pFocusedItem(NULL),
      m_pInputItem(NULL),
      m_duration(0.0),
      m_clrBackground(COLORREF(-1)),
      m_clrText(COLORREF(-1)),
      m_nValueStatus(COleDateTime::valid),
      m_nAlignment(ALIGN_LEFT),
      m_nOptions(0) {
  RegisterDurationWndClass();
  RegisterBridge();
}

CExtDurationWnd::~CExtDurationWnd() {
  UnregisterBridge();
  DeleteItems();
}

bool CExtDurationWnd::RegisterDurationWndClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_GLOBALCLASS | CS_DBLCLKS);
}

bool CExtDurationWnd::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                             DWORD dwWindowStyle, CCreateContext* pContext) {
  if (!RegisterDurationWndClass()) return false;
  m_nFlags |= FLAG_CREATED;
  if (!CWnd::Create(g_lpszClassName, NULL, dwWindowStyle, rcWnd, pParentWnd, nDlgCtrlID,
                    pContext))
    return false;
  if (!EnsureFieldsCreated()) AfxThrowMemoryException();
  m_nFlags |= FLAG_ITEMS_BUILT;
  SyncFieldsFromValue();
  RecalcLayout();
  return true;
}

void CExtDurationWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDurationWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDurationWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDurationWnd::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

BOOL CExtDurationWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CWnd::PreCreateWindow(cs);
}

void CExtDurationWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if ((m_nFlags & FLAG_CREATED) != 0) return;
  if (!EnsureFieldsCreated()) AfxThrowMemoryException();
  m_nFlags |= FLAG_ITEMS_BUILT;
  SyncFieldsFromValue();
  RecalcLayout();
}

void CExtDurationWnd::PostNcDestroy() {
  CWnd::PostNcDestroy();
  if ((m_nOptions & OPTION_AUTO_DELETE) != 0) delete this;
}

// Options ------------------------------------------------------------------------

bool CExtDurationWnd::IsSpinButtonShown() const { return (m_nFlags & DWS_SPIN_BUTTON) != 0; }
bool CExtDurationWnd::IsDropDownButtonShown() const { return false; }

void CExtDurationWnd::SetValueStatus(int nStatus) {
  m_nValueStatus = nStatus;
  Refresh(true, true);
}
int CExtDurationWnd::GetValueStatus() const { return m_nValueStatus; }

void CExtDurationWnd::SetReadOnly(bool bReadOnly) {
  if (bReadOnly)
    m_nFlags |= DWS_READ_ONLY;
  else
    m_nFlags &= ~DWS_READ_ONLY;
  Refresh(true, true);
}

void CExtDurationWnd::SetBackgroundColor(COLORREF clr) {
  m_clrBackground = clr;
  if (GetSafeHwnd() != NULL) Invalidate();
}

void CExtDurationWnd::SetTextColor(COLORREF clr) {
  m_clrText = clr;
  if (GetSafeHwnd() != NULL) Invalidate();
}

void CExtDurationWnd::SetAlignment(int nAlignment) {
  m_nAlignment = nAlignment;
  Refresh(true, true);
}

void CExtDurationWnd::SetCarryOver(bool bCarryOver) {
  if (bCarryOver)
    m_nFlags |= DWS_CARRY_OVER;
  else
    m_nFlags &= ~DWS_CARRY_OVER;
}

void CExtDurationWnd::Refresh(bool bValues, bool bRedraw) {
  if ((m_nFlags & FLAG_ITEMS_BUILT) == 0) return;
  if (bValues) {
    SyncFieldsFromValue();
    RecalcLayout();
  }
  if (bRedraw && GetSafeHwnd() != NULL && IsWindowVisible())
    RedrawWindow(NULL, NULL,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

CSize CExtDurationWnd::GetBorderSize() const { return CSize(1, 1); }
int CExtDurationWnd::GetSpinButtonWidth() const { return ::GetSystemMetrics(SM_CYVTHUMB); }
int CExtDurationWnd::GetDropDownButtonWidth() const { return ::GetSystemMetrics(SM_CYVTHUMB); }

HFONT CExtDurationWnd::GetEditorFont() const {
  HFONT hFont = NULL;
  if (GetSafeHwnd() != NULL) {
    hFont = HFONT(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    const HWND hWndParent = ::GetParent(m_hWnd);
    if (hFont == NULL && hWndParent != NULL)
      hFont = HFONT(::SendMessageA(hWndParent, WM_GETFONT, 0, 0));
  }
  if (hFont == NULL) hFont = HFONT(::GetStockObject(DEFAULT_GUI_FONT));
  if (hFont == NULL) hFont = HFONT(::GetStockObject(SYSTEM_FONT));
  return hFont;
}

// Child buttons ----------------------------------------------------------------------

void CExtDurationWnd::CreateSpinButton() {
  if (m_wndSpinButton.GetSafeHwnd() != NULL || GetSafeHwnd() == NULL) return;
  m_wndSpinButton.Create(WS_CHILD | UDS_AUTOBUDDY | UDS_ALIGNRIGHT, CRect(0, 0, 1, 1), this,
                         ID_SPIN_BUTTON);
}

void CExtDurationWnd::CreateDropDownButton() {
  if (m_wndDropDownButton.GetSafeHwnd() != NULL || GetSafeHwnd() == NULL) return;
  m_wndDropDownButton.Create("", WS_CHILD, CRect(0, 0, 1, 1), this, ID_DROPDOWN_BUTTON);
}

void CExtDurationWnd::UpdateSpinButton() {
  if (m_wndSpinButton.GetSafeHwnd() == NULL) return;
  const bool bShow = IsSpinButtonShown() && GetValueStatus() == COleDateTime::valid;
  m_wndSpinButton.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CExtDurationWnd::UpdateDropDownButton() {
  if (m_wndDropDownButton.GetSafeHwnd() == NULL) return;
  m_wndDropDownButton.ShowWindow(IsDropDownButtonShown() ? SW_SHOWNA : SW_HIDE);
}

namespace {

// The editor's background behind its child buttons.
COLORREF EditorBackground(CWnd* pChild) {
  CWnd* pParent = pChild->GetParent();
  auto* pEditor = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDurationWnd))
                      ? static_cast<CExtDurationWnd*>(pParent)
                      : NULL;
  if (pEditor != NULL && pEditor->m_clrBackground != COLORREF(-1)) return pEditor->m_clrBackground;
  if (pEditor != NULL && !pEditor->IsWindowEnabled()) return ::GetSysColor(COLOR_BTNFACE);
  return g_PaintManager->ColorByIndex(COLOR_WINDOW, pEditor);
}

// A one-pixel frame in the editor's background.
LRESULT HandleButtonFrame(CWnd* pChild, UINT message, WPARAM wParam, LPARAM lParam, bool& bDone) {
  bDone = false;
  if (message == WM_NCCALCSIZE) {
    RECT* prc = reinterpret_cast<RECT*>(lParam);
    if (prc != NULL) ::InflateRect(prc, -1, -1);
    bDone = true;
    return 0;
  }
  if (message == WM_NCPAINT) {
    CWindowDC dc(pChild);
    CRect rcWindow;
    pChild->GetWindowRect(&rcWindow);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
    const COLORREF clr = EditorBackground(pChild);
    dc.Draw3dRect(&rcWindow, clr, clr);
    bDone = true;
    return 0;
  }
  (void)wParam;
  return 0;
}

}  // namespace

COLORREF CExtDurationWnd::CExtSpinButton::GetBackgroundColor() { return EditorBackground(this); }

// Errors in the buttons go on to the framework's entry, which reports them.
LRESULT CExtDurationWnd::CExtSpinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  bool bDone = false;
  const LRESULT lResult = HandleButtonFrame(this, message, wParam, lParam, bDone);
  if (bDone) return lResult;
  return CExtSpinWnd::WindowProc(message, wParam, lParam);
}

LRESULT CExtDurationWnd::CExtDropDownButton::WindowProc(UINT message, WPARAM wParam,
                                                        LPARAM lParam) {
  bool bDone = false;
  const LRESULT lResult = HandleButtonFrame(this, message, wParam, lParam, bDone);
  if (bDone) return lResult;
  if (message == WM_PAINT) {
    CPaintDC dc(this);
    PaintDropDown(dc);
    return 0;
  }
  // Printed like the editor, so that a printed editor shows its arrow.
  if (message == WM_PRINTCLIENT) {
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) PaintDropDown(*pDC);
    return 1;
  }
  if (message == WM_ERASEBKGND) return 1;
  return CExtButton::WindowProc(message, wParam, lParam);
}

void CExtDurationWnd::CExtDropDownButton::PaintDropDown(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, EditorBackground(this));
  const bool bHover = (m_dwButtonState & STATE_HOVER) != 0;
  // A press that opened a menu does not stay drawn pressed.
  const bool bPushed =
      (m_dwButtonState & STATE_PUSHED) != 0 && !CExtPopupMenuWnd::IsMenuTracking();
  g_PaintManager->DrawSpinButton(dc, rcClient, false, false, IsWindowEnabled() != FALSE, false,
                                 false, bPushed, bHover, false, this);
}

// Notifications --------------------------------------------------------------------

HWND CExtDurationWnd::GetNotifyTarget() const {
  if (m_hWndNotificationTarget != NULL && ::IsWindow(m_hWndNotificationTarget))
    return m_hWndNotificationTarget;
  return GetSafeHwnd() != NULL ? ::GetParent(m_hWnd) : NULL;
}

bool CExtDurationWnd::NotifyChanging(const COleDateTimeSpan& spanOld,
                                     const COleDateTimeSpan& spanNew) {
  const HWND hWndTarget = GetNotifyTarget();
  if (hWndTarget == NULL) return true;
  CHANGE_NOTIFICATION record(CHANGE_NOTIFICATION::STAGE_CHANGING, m_lParamCookie, spanOld, spanNew);
  return LRESULT(::SendMessageA(hWndTarget, g_nMsgChangingNotification, WPARAM(&record),
                                m_lParamCookie)) >= 0;
}

bool CExtDurationWnd::NotifyChanged(const COleDateTimeSpan& spanOld,
                                    const COleDateTimeSpan& spanNew) {
  const HWND hWndTarget = GetNotifyTarget();
  if (hWndTarget == NULL) return true;
  CHANGE_NOTIFICATION record(CHANGE_NOTIFICATION::STAGE_CHANGED, m_lParamCookie, spanOld, spanNew);
  return LRESULT(::SendMessageA(hWndTarget, g_nMsgChangingNotification, WPARAM(&record),
                                m_lParamCookie)) >= 0;
}

bool CExtDurationWnd::OpenDropDown() { return false; }

// Clipboard --------------------------------------------------------------------------

bool CExtDurationWnd::CopyTextToClipboard(const CString& strText) {
  if (!::OpenClipboard(m_hWnd)) return false;
  bool bDone = false;
  ::EmptyClipboard();
  const size_t nSize = size_t(strText.GetLength()) + 1;
  HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nSize);
  if (hMem != NULL) {
    if (void* p = ::GlobalLock(hMem)) {
      std::memcpy(p, LPCSTR(strText), nSize);
      ::GlobalUnlock(hMem);
      bDone = ::SetClipboardData(CF_TEXT, hMem) != NULL;
    }
    if (!bDone) ::GlobalFree(hMem);
  }
  ::CloseClipboard();
  return bDone;
}

bool CExtDurationWnd::GetClipboardText(CString& strText) {
  strText.Empty();
  if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(m_hWnd)) return false;
  bool bDone = false;
  if (HANDLE hData = ::GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(::GlobalLock(hData))) {
      // The block may lack its terminating zero: read no further than it.
      const size_t nMax = ::GlobalSize(hData);
      size_t n = 0;
      while (n < nMax && p[n] != '\0') ++n;
      strText = CString(p, int(n));
      ::GlobalUnlock(hData);
      bDone = true;
    }
  }
  ::CloseClipboard();
  return bDone;
}

// Keyboard ---------------------------------------------------------------------------

void CExtDurationWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bCtrl = IsModifierDown(VK_CONTROL);
  const bool bShift = IsModifierDown(VK_SHIFT);
  switch (nChar) {
    case VK_TAB:
      if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_NEXTDLGCTL, bShift ? 1 : 0, 0);
      return;
    case VK_F4:
      if (!IsReadOnly()) OpenDropDown();
      return;
    case VK_RIGHT:
    case VK_DECIMAL:
    case VK_DIVIDE:
    case VK_OEM_COMMA:
    case VK_OEM_MINUS:
    case VK_OEM_PERIOD:
    case VK_OEM_2:
      FocusNextField(m_pFocusedItem);
      return;
    case VK_LEFT:
      FocusPrevField(m_pFocusedItem);
      return;
    case VK_HOME:
      FocusFirstField();
      return;
    case VK_END:
      FocusLastField();
      return;
    case VK_UP:
    case VK_DOWN:
      if (!IsReadOnly() && GetValueStatus() == COleDateTime::valid)
        StepFocusedField(nChar == VK_UP ? 1 : -1);
      return;
    default:
      break;
  }
  if ((nChar == 'C' && bCtrl) || (nChar == VK_INSERT && bCtrl)) {
    if (m_pFocusedItem != NULL) CopyTextToClipboard(GetItemText(m_pFocusedItem));
    return;
  }
  if ((nChar == 'V' && bCtrl) || (nChar == VK_INSERT && bShift)) {
    if (IsReadOnly() || m_pFocusedItem == NULL) return;
    CString strText;
    if (!GetClipboardText(strText)) return;
    const LONGLONG n = atol(strText);
    if (n <= 0) return;
    ITEM_INFO* pField = m_pFocusedItem;
    const LONGLONG nUnit = UnitSeconds(pField->m_eType);
    if (nUnit == 0) return;
    const bool bFirst = IsFirstEditableField(pField);
    if ((pField->m_eType == IT_HOUR && n > 23 && !bFirst) ||
        ((pField->m_eType == IT_MINUTE || pField->m_eType == IT_SECOND) && n > 59 && !bFirst))
      return;
    SetDurationTotalSeconds(GetTotalSeconds() - pField->m_nValue * nUnit + n * nUnit);
    return;
  }
  if (nChar == 'C' || nChar == 'V' || nChar == VK_INSERT) return;
  int nDigit = -1;
  if (nChar >= '0' && nChar <= '9') nDigit = int(nChar - '0');
  if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) nDigit = int(nChar - VK_NUMPAD0);
  if (nDigit >= 0 && !IsReadOnly()) {
    OnFieldKey(nDigit);
    return;
  }
  Default();
  (void)nRepCnt;
  (void)nFlags;
}

// Messages ----------------------------------------------------------------------------

LRESULT CExtDurationWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  return HandleMessage(message, wParam, lParam);
}

void CExtDurationWnd::HandleSystemChange(UINT message, WPARAM wParam, LPARAM lParam) {
  g_PaintManager.RelaySystemChange(this, GetBridgePaintManager(), message, wParam, lParam);
}

LRESULT CExtDurationWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT: {
      CRect rcClient;
      GetClientRect(&rcClient);
      if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) PaintEditor(*pDC, rcClient);
      return 1;
    }
    case WM_SIZE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      Refresh(true, true);
      return lResult;
    }
    case WM_SETFOCUS: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      Refresh(false, true);
      return lResult;
    }
    case WM_KILLFOCUS: {
      if (m_pInputItem != NULL) OnFieldInputEnd();
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) Refresh(false, true);
      return lResult;
    }
    case WM_ENABLE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      const BOOL bEnable = IsWindowEnabled() && !IsReadOnly();
      if (m_wndSpinButton.GetSafeHwnd() != NULL) m_wndSpinButton.EnableWindow(bEnable);
      if (m_wndDropDownButton.GetSafeHwnd() != NULL) m_wndDropDownButton.EnableWindow(bEnable);
      Refresh(false, true);
      return lResult;
    }
    case WM_ACTIVATEAPP: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (!wParam && ::IsWindow(m_hWnd)) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_LBUTTONDOWN: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      if (!::IsWindow(m_hWnd)) return lResult;
      const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      if (ITEM_INFO* pItem = ItemFromPoint(pt)) SetFocusedField(pItem);
      if (::GetFocus() != m_hWnd) SetFocus();
      return lResult;
    }
    case WM_MOUSEWHEEL: {
      if (IsReadOnly()) return 0;
      const short nDelta = short(HIWORD(wParam));
      if (nDelta > 0)
        StepFocusedField(1);
      else if (nDelta < 0)
        StepFocusedField(-1);
      return 0;
    }
    case WM_KEYDOWN:
      OnKeyDown(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_NOTIFY: {
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr != NULL && pHdr->idFrom == ID_SPIN_BUTTON && pHdr->code == UINT(UDN_DELTAPOS) &&
          !IsReadOnly()) {
        const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
        StepFocusedField(pUpDown->iDelta < 0 ? 1 : -1);
        if (::IsWindow(m_hWnd) && ::GetFocus() != m_hWnd) SetFocus();
      }
      break;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      HandleSystemChange(message, wParam, lParam);
      Refresh(true, true);
      return lResult;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
