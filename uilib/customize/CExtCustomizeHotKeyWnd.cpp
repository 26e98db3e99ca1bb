#include "uilib/customize/CExtCustomizeHotKeyWnd.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"

IMPLEMENT_DYNCREATE(CExtCustomizeHotKeyWnd, CEdit)

namespace {

bool IsDown(int nVirtualKey) { return (::GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }

bool SameChord(const ACCEL& a, const ACCEL& b) {
  return a.fVirt == b.fVirt && a.key == b.key && a.cmd == b.cmd;
}

}  // namespace

CExtCustomizeHotKeyWnd::CExtCustomizeHotKeyWnd()
    : m_nHotKeyOptions(0), m_nDefaultModifiers(0), m_accel() {}

void CExtCustomizeHotKeyWnd::SetChord(const ACCEL& accel) {
  m_accel = accel;
  m_accel.cmd = 0;
  UpdateChordText();
}

void CExtCustomizeHotKeyWnd::EmptyChord() {
  m_accel = ACCEL();
  UpdateChordText();
}

void CExtCustomizeHotKeyWnd::GetEmptyChordText(CString& strText) const { strText.Empty(); }

void CExtCustomizeHotKeyWnd::GetChordText(CString& strText) const {
  if (IsEmptyChord()) {
    GetEmptyChordText(strText);
    return;
  }
  CExtCustomizeSite::CCmdKeyInfo key(m_accel);
  CExtCustomizeSite::FormatKeyChordText(strText, key);
}

bool CExtCustomizeHotKeyWnd::IsClearKey(const ACCEL& accel) const {
  if ((accel.fVirt & (FSHIFT | FCONTROL | FALT)) != 0) return false;
  return accel.key == VK_BACK || accel.key == VK_ESCAPE || accel.key == VK_DELETE;
}

bool CExtCustomizeHotKeyWnd::AcceptChord(const ACCEL&, const ACCEL&) { return true; }
void CExtCustomizeHotKeyWnd::OnChordChanged() {}
void CExtCustomizeHotKeyWnd::OnChordCompleted() {}

bool CExtCustomizeHotKeyWnd::IsAcceptedKey(UINT nKey) const {
  if ((nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z')) return true;
  switch (nKey) {
    case VK_SPACE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_INSERT: case VK_DELETE:
      return true;
    default:
      break;
  }
  return (nKey >= 0xBA && nKey <= 0xC0) || (nKey >= 0xDB && nKey <= 0xDE);
}

bool CExtCustomizeHotKeyWnd::IsRejectedKey(UINT nKey) const {
  return nKey == VK_PAUSE || nKey == VK_PRINT || nKey == VK_NUMLOCK;
}

void CExtCustomizeHotKeyWnd::UpdateChordText() {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return;
  CString strText;
  GetChordText(strText);
  SetRedraw(FALSE);
  CEdit::WindowProc(EM_SETSEL, 0, -1);
  CEdit::WindowProc(EM_SCROLLCARET, 0, 0);
  CEdit::WindowProc(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
  const int nLength = strText.GetLength();
  CEdit::WindowProc(EM_SETSEL, nLength, nLength);
  CEdit::WindowProc(EM_SCROLLCARET, 0, 0);
  SetRedraw(TRUE);
  ::InvalidateRect(m_hWnd, NULL, TRUE);
}

BOOL CExtCustomizeHotKeyWnd::PreTranslateMessage(MSG* pMsg) {
  const UINT message = pMsg->message;
  if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN &&
      message != WM_SYSKEYUP)
    return CEdit::PreTranslateMessage(pMsg);
  const UINT nKey = UINT(pMsg->wParam);
  if (IsRejectedKey(nKey)) return TRUE;
  if (::GetFocus() != m_hWnd) return CEdit::PreTranslateMessage(pMsg);
  if (message == WM_KEYUP || message == WM_SYSKEYUP) return TRUE;
  const bool bAlt = IsDown(VK_MENU), bCtrl = IsDown(VK_CONTROL), bShift = IsDown(VK_SHIFT);
  if (nKey == VK_TAB && (m_nHotKeyOptions & OPTION_CAPTURE_TAB) == 0) {
    if (bAlt || bCtrl) return TRUE;
    if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_NEXTDLGCTL, bShift ? 1 : 0, 0);
    return TRUE;
  }
  const ACCEL accelOld = m_accel;
  ACCEL accelNew = {};
  if (nKey >= VK_SHIFT && nKey <= VK_MENU) {
    accelNew.key = 0;
  } else {
    accelNew.fVirt = FVIRTKEY;
    accelNew.key = WORD(nKey);
  }
  if (bCtrl) accelNew.fVirt |= FCONTROL;
  if (bAlt) accelNew.fVirt |= FALT;
  if (bShift) accelNew.fVirt |= FSHIFT;
  if (!bCtrl && !bAlt && !bShift && m_nDefaultModifiers != 0 && IsAcceptedKey(accelNew.key))
    accelNew.fVirt |= m_nDefaultModifiers;
  if (IsClearKey(accelNew)) accelNew = ACCEL();
  if (SameChord(accelOld, accelNew)) return TRUE;
  if (AcceptChord(accelOld, accelNew)) {
    m_accel = accelNew;
    UpdateChordText();
    OnChordChanged();
    if (accelNew.key != 0) OnChordCompleted();
  } else {
    m_accel = accelOld;
  }
  return TRUE;
}

LRESULT CExtCustomizeHotKeyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Keys come through PreTranslateMessage only.
  if (message >= WM_KEYDOWN && message <= 0x108) return 0;
  switch (message) {
    case EM_UNDO: case WM_CUT: case WM_COPY: case WM_PASTE: case WM_CLEAR:
      return 0;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
      if (::GetFocus() != m_hWnd) SetFocus();
      return 0;
    case WM_CONTEXTMENU:
      return 0;
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}
