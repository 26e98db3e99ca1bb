#include "uilib/dialogs/CExtCheckBox.h"

#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

IMPLEMENT_DYNCREATE(CExtCheckBox, CExtButton)

CExtCheckBox::CExtCheckBox() {}

CExtCheckBox::~CExtCheckBox() {}

int CExtCheckBox::CalcBoxState(int nCheck, BYTE dwButtonState, bool bEnabled) {
  const int nBase = (nCheck == 1 || nCheck == 2) ? nCheck : 0;
  if (!bEnabled) return BOX_DISABLED + nBase;
  const bool bTracking = (dwButtonState & STATE_TRACKING) != 0;
  if ((dwButtonState & STATE_HOVER) != 0) return (bTracking ? BOX_PRESSED : BOX_HOT) + nBase;
  // Space held over a box the mouse has left still shows the press.
  if ((dwButtonState & STATE_KEY_PRESSED) != 0) return BOX_PRESSED + nBase;
  return (bTracking ? BOX_HOT : BOX_NORMAL) + nBase;
}

bool CExtCheckBox::AfterPaintCheckBox(CDC&, const RECT&, int) { return false; }

void CExtCheckBox::HandleClick(bool bByKeyboard, bool bDropDownPart) {
  if (!IsCheckType(m_nButtonType)) {
    CExtButton::HandleClick(bByKeyboard, bDropDownPart);
    return;
  }
  const int nStates = (m_nButtonType == BS_3STATE || m_nButtonType == BS_AUTO3STATE) ? 3 : 2;
  const int nCheck = int(SendMessage(BM_GETCHECK, 0, 0));
  SendMessage(BM_SETCHECK, WPARAM(((nCheck < 0 ? 0 : nCheck) + 1) % nStates), 0);
  const HWND hWnd = m_hWnd;
  HWND hWndParent = ::GetParent(hWnd);
  if (hWndParent == NULL) return;
  ::SendMessage(hWndParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                reinterpret_cast<LPARAM>(hWnd));
  if (::IsWindow(hWnd)) ::InvalidateRect(hWnd, NULL, TRUE);
}

void CExtCheckBox::PaintButton(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) {
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & BS_PUSHLIKE) != 0) {
    CExtButton::PaintButton(dc, bTransparentBackground, bHonourRightToLeft);
    return;
  }
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  CString strText;
  GetButtonText(strText);
  const int nCheck = int(SendMessage(BM_GETCHECK, 0, 0));
  bool bFocus = ::GetFocus() == m_hWnd && (m_dwButtonState & STATE_FOCUS_RECT) != 0;
  const bool bPushedOrChecked = (m_dwButtonState & STATE_PUSHED) != 0 || nCheck != 0;
  const bool bEnabled = IsEffectivelyEnabled();
  const bool bHover = (m_dwButtonState & STATE_HOVER) != 0 && !CExtPopupMenuWnd::IsMenuTracking();
  CWnd* pParent = GetParent();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtControlBar))) bFocus = false;

  // Unlike a push button, a hovered or pressed box keeps the themed
  // background.
  bool bPainterBackground = false;
  if (!bTransparentBackground)
    bPainterBackground =
        CExtControlPaint::PaintBackground(pPM, dc, this, rcClient, m_clrBackground);

  HFONT hFont = GetButtonFont();
  HFONT hOwnedFont = NULL;
  if (pPM->QueryButtonTextFont(&hFont, static_cast<CButton*>(this))) {
    hOwnedFont = hFont;
  } else {
    hOwnedFont = CExtControlPaint::CreateDerivedFont(
        hFont, m_nButtonType == BS_DEFPUSHBUTTON ? FW_BOLD : 0);
    if (hOwnedFont != NULL) hFont = hOwnedFont;
  }

  const bool bTextLeft = (dwStyle & BS_LEFTTEXT) != 0 || (GetExStyle() & WS_EX_RIGHT) != 0;
  // BS_CENTER and BS_VCENTER are both bits of their pair.
  UINT nAlign = 0;
  switch (dwStyle & BS_CENTER) {
    case BS_CENTER:
      nAlign = ALIGN_HCENTER;
      break;
    case BS_RIGHT:
      nAlign = ALIGN_RIGHT;
      break;
    default:
      nAlign = ALIGN_LEFT;
      break;
  }
  switch (dwStyle & BS_VCENTER) {
    case BS_BOTTOM:
      nAlign |= ALIGN_BOTTOM;
      break;
    case BS_TOP:
      nAlign |= ALIGN_TOP;
      break;
    default:
      nAlign |= ALIGN_VCENTER;
      break;
  }

  const int nBoxState = CalcBoxState(nCheck, m_dwButtonState, bEnabled);
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.Init(static_cast<CButton*>(this), nBoxState, bTextLeft, (dwStyle & BS_MULTILINE) != 0,
            rcClient, strText, bHover, bPushedOrChecked, bEnabled, bFocus, nAlign, hFont,
            bTransparentBackground || bPainterBackground);
  info.m_clrTextDisabled = m_clrTextDisabled;
  info.m_clrTextNormal = m_clrTextNormal;
  info.m_clrTextHover = m_clrTextHover;
  info.m_clrTextPushed = m_clrTextPressed;
  info.m_clrBackground = m_clrBackground;
  // Radio types get the radio mark: a box with a check mark would tell the
  // user it can be cleared on its own.
  if (IsRadioType(m_nButtonType))
    pPM->DrawRadioBoxControl(dc, info);
  else
    pPM->DrawCheckBoxControl(dc, info);
  AfterPaintCheckBox(dc, info.m_rcGlyph, nBoxState);
  pPM->OnPaintSessionComplete(static_cast<CButton*>(this));
  if (hOwnedFont != NULL) ::DeleteObject(hOwnedFont);
}
