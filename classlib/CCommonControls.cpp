// Wrappers of the common controls.
#include "classlib/CCommonControls.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CIPAddressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

// CSpinButtonCtrl ---------------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(UPDOWN_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel) {
  return (BOOL)SendMessage(UDM_SETACCEL, (WPARAM)nAccel, (LPARAM)pAccel);
}

UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const {
  return (UINT)SendMessage(UDM_GETACCEL, (WPARAM)nAccel, (LPARAM)pAccel);
}

int CSpinButtonCtrl::SetBase(int nBase) { return (int)SendMessage(UDM_SETBASE, (WPARAM)nBase, 0); }

UINT CSpinButtonCtrl::GetBase() const { return (UINT)SendMessage(UDM_GETBASE, 0, 0); }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)pWndBuddy->GetSafeHwnd(), 0));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY, 0, 0));
}

int CSpinButtonCtrl::SetPos(int nPos) {
  return (int)(short)LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0)));
}

int CSpinButtonCtrl::GetPos() const { return (int)SendMessage(UDM_GETPOS, 0, 0); }

int CSpinButtonCtrl::SetPos32(int nPos) { return (int)SendMessage(UDM_SETPOS32, 0, (LPARAM)nPos); }

int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
  return (int)SendMessage(UDM_GETPOS32, 0, (LPARAM)lpbError);
}

void CSpinButtonCtrl::SetRange(short nLower, short nUpper) {
  SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower));
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  SendMessage(UDM_SETRANGE32, (WPARAM)nLower, (LPARAM)nUpper);
}

DWORD CSpinButtonCtrl::GetRange() const { return (DWORD)SendMessage(UDM_GETRANGE, 0, 0); }

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  const DWORD dwRange = GetRange();
  lower = (short)HIWORD(dwRange);
  upper = (short)LOWORD(dwRange);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
}

// CIPAddressCtrl ----------------------------------------------------------------

BOOL CIPAddressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // The class is registered only by this group of the common controls.
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_INTERNET_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(WC_IPADDRESSA, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CIPAddressCtrl::IsBlank() const { return (BOOL)SendMessage(IPM_ISBLANK, 0, 0); }

int CIPAddressCtrl::GetAddress(DWORD& dwAddress) const {
  dwAddress = 0;
  return (int)SendMessage(IPM_GETADDRESS, 0, (LPARAM)&dwAddress);
}

int CIPAddressCtrl::GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const {
  DWORD dwAddress = 0;
  const int nFilled = GetAddress(dwAddress);
  nField0 = (BYTE)FIRST_IPADDRESS(dwAddress);
  nField1 = (BYTE)SECOND_IPADDRESS(dwAddress);
  nField2 = (BYTE)THIRD_IPADDRESS(dwAddress);
  nField3 = (BYTE)FOURTH_IPADDRESS(dwAddress);
  return nFilled;
}

void CIPAddressCtrl::SetAddress(DWORD dwAddress) { SendMessage(IPM_SETADDRESS, 0, (LPARAM)dwAddress); }

void CIPAddressCtrl::SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3) {
  SetAddress((DWORD)MAKEIPADDRESS(nField0, nField1, nField2, nField3));
}

void CIPAddressCtrl::SetFieldRange(int nField, BYTE nLower, BYTE nUpper) {
  SendMessage(IPM_SETRANGE, (WPARAM)nField, (LPARAM)MAKEIPRANGE(nLower, nUpper));
}

void CIPAddressCtrl::ClearAddress() { SendMessage(IPM_CLEARADDRESS, 0, 0); }

void CIPAddressCtrl::SetFieldFocus(WORD nField) { SendMessage(IPM_SETFOCUS, (WPARAM)nField, 0); }

// CSliderCtrl -------------------------------------------------------------------

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(TRACKBAR_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetLineSize() const { return (int)SendMessage(TBM_GETLINESIZE, 0, 0); }

int CSliderCtrl::SetLineSize(int nSize) {
  return (int)SendMessage(TBM_SETLINESIZE, 0, (LPARAM)nSize);
}

int CSliderCtrl::GetPageSize() const { return (int)SendMessage(TBM_GETPAGESIZE, 0, 0); }

int CSliderCtrl::SetPageSize(int nSize) {
  return (int)SendMessage(TBM_SETPAGESIZE, 0, (LPARAM)nSize);
}

int CSliderCtrl::GetRangeMax() const { return (int)SendMessage(TBM_GETRANGEMAX, 0, 0); }

int CSliderCtrl::GetRangeMin() const { return (int)SendMessage(TBM_GETRANGEMIN, 0, 0); }

void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
  nMin = GetRangeMin();
  nMax = GetRangeMax();
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) {
  SendMessage(TBM_SETRANGEMIN, (WPARAM)bRedraw, (LPARAM)nMin);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) {
  SendMessage(TBM_SETRANGEMAX, (WPARAM)bRedraw, (LPARAM)nMax);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  SetRangeMin(nMin, FALSE);
  SetRangeMax(nMax, bRedraw);
}

void CSliderCtrl::GetSelection(int& nMin, int& nMax) const {
  nMin = (int)SendMessage(TBM_GETSELSTART, 0, 0);
  nMax = (int)SendMessage(TBM_GETSELEND, 0, 0);
}

void CSliderCtrl::SetSelection(int nMin, int nMax) {
  SendMessage(TBM_SETSELSTART, FALSE, (LPARAM)nMin);
  SendMessage(TBM_SETSELEND, TRUE, (LPARAM)nMax);
}

void CSliderCtrl::GetChannelRect(LPRECT lprc) const {
  SendMessage(TBM_GETCHANNELRECT, 0, (LPARAM)lprc);
}

void CSliderCtrl::GetThumbRect(LPRECT lprc) const {
  SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)lprc);
}

int CSliderCtrl::GetPos() const { return (int)SendMessage(TBM_GETPOS, 0, 0); }

void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, (LPARAM)nPos); }

UINT CSliderCtrl::GetNumTics() const { return (UINT)SendMessage(TBM_GETNUMTICS, 0, 0); }

int CSliderCtrl::GetTic(int nTic) const { return (int)SendMessage(TBM_GETTIC, (WPARAM)nTic, 0); }

BOOL CSliderCtrl::SetTic(int nTic) { return (BOOL)SendMessage(TBM_SETTIC, 0, (LPARAM)nTic); }

void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, (WPARAM)nFreq, 0); }

void CSliderCtrl::ClearSel(BOOL bRedraw) { SendMessage(TBM_CLEARSEL, (WPARAM)bRedraw, 0); }

void CSliderCtrl::ClearTics(BOOL bRedraw) { SendMessage(TBM_CLEARTICS, (WPARAM)bRedraw, 0); }

// CToolTipCtrl ------------------------------------------------------------------

namespace {

// The record size every common-controls version accepts (no reserved
// field of the newest version).
const UINT kToolInfoSize = TTTOOLINFOA_V2_SIZE;

// The longest text the control gives back through TTM_GETTEXT.
const int kMaxTipText = 80;

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  const BOOL bResult =
      CWnd::CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, NULL, WS_POPUP | TTS_ALWAYSTIP | dwStyle,
                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                     pParentWnd->GetSafeHwnd(), NULL, NULL);
  if (bResult)
    SetOwner(pParentWnd);
  return bResult;
}

void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
  ZeroMemory(&ti, sizeof(ti));
  ti.cbSize = kToolInfoSize;
  const HWND hWnd = pWnd->GetSafeHwnd();
  if (nIDTool == 0) {
    ti.hwnd = ::GetParent(hWnd);
    ti.uFlags = TTF_IDISHWND;
    ti.uId = (UINT_PTR)hWnd;
  } else {
    ti.hwnd = hWnd;
    ti.uId = nIDTool;
  }
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  TCHAR szText[kMaxTipText + 1] = {0};
  ti.lpszText = szText;
  SendMessage(TTM_GETTEXT, kMaxTipText + 1, (LPARAM)&ti);
  str = szText;
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO* pToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
  if (pToolInfo == NULL)
    return FALSE;
  FillInToolInfo(*pToolInfo, pWnd, nIDTool);
  return (BOOL)SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)pToolInfo);
}

void CToolTipCtrl::SetToolInfo(TOOLINFO* pToolInfo) {
  SendMessage(TTM_SETTOOLINFO, 0, (LPARAM)pToolInfo);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}

int CToolTipCtrl::GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT, 0, 0); }

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const {
  return (int)SendMessage(TTM_GETDELAYTIME, (WPARAM)dwDuration, 0);
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
  SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, (LPARAM)nDelay);
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
  SendMessage(TTM_SETDELAYTIME, (WPARAM)dwDuration, MAKELPARAM(iTime, 0));
}

int CToolTipCtrl::GetMaxTipWidth() const { return (int)SendMessage(TTM_GETMAXTIPWIDTH, 0, 0); }

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
  return (int)SendMessage(TTM_SETMAXTIPWIDTH, 0, (LPARAM)iWidth);
}

COLORREF CToolTipCtrl::GetTipBkColor() const {
  return (COLORREF)SendMessage(TTM_GETTIPBKCOLOR, 0, 0);
}

void CToolTipCtrl::SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, (WPARAM)clr, 0); }

COLORREF CToolTipCtrl::GetTipTextColor() const {
  return (COLORREF)SendMessage(TTM_GETTIPTEXTCOLOR, 0, 0);
}

void CToolTipCtrl::SetTipTextColor(COLORREF clr) {
  SendMessage(TTM_SETTIPTEXTCOLOR, (WPARAM)clr, 0);
}

void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, (WPARAM)bActivate, 0); }

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
    return FALSE;
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  if (lpRectTool != NULL) {
    ti.rect = *lpRectTool;
  } else if (nIDTool != 0) {
    ::GetClientRect(pWnd->GetSafeHwnd(), &ti.rect);
  }
  // No TTF_SUBCLASS: the owner relays the tool's mouse messages (RelayEvent).
  ti.hinst = AfxGetResourceHandle();
  ti.lpszText = const_cast<LPTSTR>(lpszText);
  return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  // A string resource id is passed as the text with the resource module.
  return AddTool(pWnd, MAKEINTRESOURCE(nIDText), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  SendMessage(TTM_DELTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const {
  TTHITTESTINFO hti;
  ZeroMemory(&hti, sizeof(hti));
  hti.ti.cbSize = kToolInfoSize;
  hti.hwnd = pWnd->GetSafeHwnd();
  hti.pt = pt;
  if (!SendMessage(TTM_HITTEST, 0, (LPARAM)&hti))
    return FALSE;
  if (lpToolInfo != NULL)
    *lpToolInfo = hti.ti;
  return TRUE;
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.hinst = AfxGetResourceHandle();
  ti.lpszText = const_cast<LPTSTR>(lpszText);
  SendMessage(TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
  UpdateTipText(MAKEINTRESOURCE(nIDText), pWnd, nIDTool);
}

void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE, 0, 0); }

void CToolTipCtrl::Pop() { SendMessage(TTM_POP, 0, 0); }
