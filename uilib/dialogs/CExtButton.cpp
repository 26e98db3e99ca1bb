#include "uilib/dialogs/CExtButton.h"

#include <ctype.h>

#include "classlib/CMDIFrameWnd.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtToolControlBar.h"

CWnd* g_pButtonPaintedIntoMenu = NULL;

namespace {

// Track flags the button adds to its popup: a button's drop-down.
const DWORD kTrackButtonDropDown = 0x20;

// The size of the image a check-type button generates for its state.
enum { kCheckImageWidth = 24, kCheckImageHeight = 16 };

// The dock code of a dock bar's id for the popup placement.
DWORD DockCodeOfBar(CExtControlBar* pBar) {
  switch (pBar->GetDockSideId()) {
    case AFX_IDW_DOCKBAR_LEFT:
      return 1;
    case AFX_IDW_DOCKBAR_RIGHT:
      return 3;
    case AFX_IDW_DOCKBAR_BOTTOM:
      return 6;
    default:
      // Top and floating bars drop their menus below.
      return 4;
  }
}

bool IsControlBar(CWnd* pWnd) {
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar));
}

}  // namespace

IMPLEMENT_DYNCREATE(CExtButton, CButton)

BEGIN_MESSAGE_MAP(CExtButton, CButton)
  ON_WM_CAPTURECHANGED()
  ON_WM_SETCURSOR()
  ON_WM_KILLFOCUS()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_ENABLE()
  ON_WM_CANCELMODE()
  ON_WM_SIZE()
  ON_WM_ACTIVATEAPP()
  ON_REGISTERED_MESSAGE(CExtControlBar::g_nMsgPutToPopupMenu, OnPutToPopupMenu)
  ON_WM_SYSCOLORCHANGE()
  ON_WM_SETTINGCHANGE()
  ON_WM_DISPLAYCHANGE()
  ON_WM_THEMECHANGED()
END_MESSAGE_MAP()

// Construction ----------------------------------------------------------------------

CExtButton::CExtButton()
    : CExtAnimationSingleton(true, 0, 10, 20),
      m_nMenuAlignment(4),
      m_nMenuItemsLeftOffset(0),
      m_nTipStyle(4),
      m_dwButtonOptions(OPTION_MNEMONIC | OPTION_MNEMONIC_DROP_DOWN),
      m_dwContentAlignment(ALIGN_HCENTER | ALIGN_VCENTER),
      m_nButtonType(BS_PUSHBUTTON),
      m_nCheck(0),
      m_dwButtonState(STATE_FOCUS_RECT | STATE_BORDER),
      m_dwMenuOptions(0),
      m_nPressedPart(PART_NONE),
      m_hCursor(NULL),
      m_clrBackground(COLORREF(-1)),
      m_clrTextDisabled(COLORREF(-1)),
      m_clrTextNormal(COLORREF(-1)),
      m_clrTextHover(COLORREF(-1)),
      m_clrTextPressed(COLORREF(-1)),
      m_bToolTipActive(false),
      m_bBalloonShown(false),
      m_nCheckStateImage(-1),
      m_nKeyClicked(0) {
  EnableToolTips(TRUE);
}

CExtButton::~CExtButton() {
  RemoveClient(this, false);
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
  m_menu.DestroyMenu();
}

bool CExtButton::IsCheckType(int nButtonType) {
  switch (nButtonType) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

bool CExtButton::IsRadioType(int nButtonType) {
  return nButtonType == BS_RADIOBUTTON || nButtonType == BS_AUTORADIOBUTTON;
}

// Animation -------------------------------------------------------------------------

bool CExtButton::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                        int eAnimationKind) {
  // The snapshot shows the button as it paints itself now.
  if (pDC != NULL && pDC->GetSafeHdc() != NULL) PaintBuffered(*pDC, false, false);
  return CExtAnimationSingleton::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

const CExtAnimationParameters* CExtButton::QueryAnimationParameters(int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return NULL;
  CExtButton* pThis = const_cast<CExtButton*>(this);
  return pPM->GetAnimationParameters(eAnimationKind, static_cast<CButton*>(pThis),
                                     static_cast<const CExtAnimationClient*>(this));
}

void CExtButton::RefreshForPaintManager(CExtPaintManager* pPM) {
  m_icon.DiscardGeneratedImages();
  // The generated check image is in the old painter's colours.
  m_iconCheckState.Empty();
  m_nCheckStateImage = -1;
  CExtAnimationSingleton::RefreshForPaintManager(pPM);
}

HWND CExtButton::GetSiteWindow() const { return m_hWnd; }

// Overrideables ---------------------------------------------------------------------

bool CExtButton::IsEffectivelyEnabled() {
  // A button on an ActiveX control in design mode would count as enabled;
  // the library hosts no ActiveX controls, so the window's own state holds.
  return GetSafeHwnd() != NULL && IsWindowEnabled() != FALSE;
}

bool CExtButton::HasDropDownMenu() const { return m_menu.GetSafeHmenu() != NULL; }

int CExtButton::GetTipMaxWidth(LPCTSTR) { return 250; }

void CExtButton::GetButtonText(CString& strText) { GetWindowText(strText); }

HFONT CExtButton::GetButtonFont() { return CExtControlPaint::GetWindowFont(m_hWnd); }

CExtPopupMenuTipWnd* CExtButton::GetTipWnd() {
  if (m_nTipStyle == 0) return NULL;
  return CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
}

void CExtButton::ShowTip(CExtPopupMenuTipWnd* pTip, const RECT& rcScreen) {
  if (pTip == NULL || !m_bToolTipActive || m_strToolTipText.IsEmpty()) return;
  pTip->SetText(m_strToolTipText);
  pTip->SetStyle(m_nTipStyle);
  pTip->Show(this, rcScreen);
}

bool CExtButton::MatchesMnemonic(UINT nChar) {
  if ((m_dwButtonOptions & OPTION_MNEMONIC) == 0 || !::IsWindow(GetSafeHwnd())) return false;
  if (::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0) return false;
  const UINT nKey = GetMnemonicKey();
  return nKey != 0 && nKey == nChar;
}

UINT CExtButton::GetMnemonicKey() {
  if (!::IsWindow(GetSafeHwnd())) return 0;
  CString strText;
  GetWindowText(strText);
  const int nAmpersand = strText.Find('&');
  if (nAmpersand < 0 || nAmpersand + 1 >= strText.GetLength()) return 0;
  return UINT(toupper(static_cast<unsigned char>(strText[nAmpersand + 1])));
}

// Hit testing -----------------------------------------------------------------------

void CExtButton::GetPartRects(RECT& rcMain, RECT& rcDropDown) {
  GetClientRect(&rcMain);
  ::SetRectEmpty(&rcDropDown);
  if ((m_dwButtonState & STATE_SPLIT) == 0) return;
  const int nWidth = int(CExtPaintManager::g_GlyphSet[CExtPaintManager::GLYPH_DROP_ARROW].m_nWidth) +
                     DROP_DOWN_GLYPH_MARGIN;
  rcDropDown = rcMain;
  rcDropDown.left = rcMain.right - nWidth;
  if (rcDropDown.left < rcMain.left) rcDropDown.left = rcMain.left;
  rcMain.right = rcDropDown.left;
}

int CExtButton::PartFromPoint(POINT ptClient) {
  RECT rcMain, rcDropDown;
  GetPartRects(rcMain, rcDropDown);
  if (::PtInRect(&rcMain, ptClient)) return PART_MAIN;
  if ((m_dwButtonState & STATE_SPLIT) != 0 && ::PtInRect(&rcDropDown, ptClient))
    return PART_DROP_DOWN;
  return PART_NONE;
}

int CExtButton::PartFromCursor() {
  POINT pt;
  if (GetSafeHwnd() == NULL || !::GetCursorPos(&pt) || ::WindowFromPoint(pt) != m_hWnd)
    return PART_NONE;
  if ((m_dwButtonState & STATE_SPLIT) == 0) return PART_MAIN;
  ScreenToClient(&pt);
  return PartFromPoint(pt);
}

// Clicks ----------------------------------------------------------------------------

bool CExtButton::BeginPressTracking() {
  const int nPart = PartFromCursor();
  if (nPart == PART_NONE) return false;
  {
    AnimationBracket bracket(*this, ANIM_PRESSED);
    m_nPressedPart = nPart;
    m_dwButtonState |= STATE_HOVER | STATE_PUSHED | STATE_TRACKING;
    if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
    Invalidate();
  }
  return true;
}

void CExtButton::HandleClick(bool bByKeyboard, bool bDropDownPart) {
  HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL) return;
  const bool bSplit = (m_dwButtonState & STATE_SPLIT) != 0;
  switch (m_nButtonType) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
      if (!bSplit || bDropDownPart) {
        if (TrackDropDownMenu(bByKeyboard)) return;
        // A button with a menu never clicks from its menu part, even when
        // the menu could not be shown.
        if (HasDropDownMenu()) return;
      }
      break;
    default:
      if (!IsCheckType(m_nButtonType)) return;
      SendMessage(BM_SETCHECK, SendMessage(BM_GETCHECK, 0, 0) == 0 ? 1 : 0, 0);
      break;
  }
  const HWND hWnd = m_hWnd;
  ::SendMessage(hWndParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                reinterpret_cast<LPARAM>(hWnd));
  if (::IsWindow(hWnd)) ::InvalidateRect(hWnd, NULL, TRUE);
}

bool CExtButton::PlayClick() {
  const HWND hWnd = m_hWnd;
  const bool bOwner = !IsSnapshotLocked();
  if (bOwner) {
    LockSnapshots();
    m_dwButtonState |= STATE_PUSHED;
    CaptureSiteAndAnimate(false, ANIM_PRESSED);
    Invalidate();
    UpdateWindow();
    m_dwButtonState &= BYTE(~STATE_PUSHED);
  }
  HandleClick(true, (m_dwButtonOptions & OPTION_MNEMONIC_DROP_DOWN) != 0);
  if (bOwner) {
    if (::IsWindow(hWnd)) CaptureSiteAndAnimate(true, ANIM_HOVER_BEGIN);
    UnlockSnapshots();
  }
  return true;
}

// Drop-down menu --------------------------------------------------------------------

HWND CExtButton::FindMenuReceiver(DWORD& dwAlignment) const {
  CWnd* pWnd = GetParent();
  if (!IsControlBar(pWnd)) return pWnd->GetSafeHwnd();
  // On a bar the menu opens away from the dock side, and the bar's frame
  // receives the commands.
  bool bDockCodeTaken = false;
  while (IsControlBar(pWnd)) {
    CExtControlBar* pBar = static_cast<CExtControlBar*>(pWnd);
    if (!bDockCodeTaken && pBar->m_pDockBar != NULL) {
      dwAlignment = (dwAlignment & ~CExtPopupMenuWnd::TMF_ALIGN_MASK) | DockCodeOfBar(pBar);
      bDockCodeTaken = true;
    }
    pWnd = pWnd->GetParent();
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
      return pWnd->GetParent()->GetSafeHwnd();
  }
  return pWnd->GetSafeHwnd();
}

bool CExtButton::TrackDropDownMenu(bool bByKeyboard) {
  if (!HasDropDownMenu()) return false;
  const HWND hWnd = m_hWnd;
  g_CmdManager->LoadCommandsFromMenuHandle(g_CmdManager->FindProfileNameOfWindow(hWnd),
                                           m_menu.GetSafeHmenu());
  DWORD dwFlags = m_nMenuAlignment;
  const HWND hWndReceiver = FindMenuReceiver(dwFlags);
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  pPopup->SetItemsLeftOffset(m_nMenuItemsLeftOffset);
  // A menu without items is not shown.
  if (!pPopup->InitTopLevel(hWndReceiver) ||
      !pPopup->BuildFromMenu(hWndReceiver, &m_menu, true, true, false) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return true;
  }
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  const CPoint ptAnchor = rcWindow.CenterPoint();
  SetFocus();
  dwFlags |= kTrackButtonDropDown;
  if (bByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  CObject* pCookie = static_cast<CButton*>(this);
  if ((m_dwButtonState & STATE_SELECT_COMMAND) == 0) {
    if (!pPopup->TrackAtPoint(dwFlags, ptAnchor.x, ptAnchor.y, &rcWindow, pCookie,
                              &CExtButton::PaintButtonIntoMenuCallback, NULL, true))
      delete pPopup;
    return true;
  }

  // Select-command mode: the chosen command becomes the button's.
  UINT nCmdID = 0;
  dwFlags |= CExtPopupMenuWnd::TMF_DO_MODAL | CExtPopupMenuWnd::TMF_NO_CMD_UI;
  if (!pPopup->TrackAtPoint(dwFlags, ptAnchor.x, ptAnchor.y, &rcWindow, pCookie,
                            &CExtButton::PaintButtonIntoMenuCallback, &nCmdID, true)) {
    delete pPopup;
    return true;
  }
  if (nCmdID == 0 || !::IsWindow(hWnd)) return true;
  SetDlgCtrlID(int(nCmdID));
  if ((m_dwMenuOptions & MENU_OPTION_TAKE_COMMAND_LOOK) != 0) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
    if (CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, nCmdID))
      SetWindowText(pCmdItem->m_sToolbarText.IsEmpty() ? pCmdItem->m_sMenuText
                                                       : pCmdItem->m_sToolbarText);
    if (CExtCmdIcon* pIcon = g_CmdManager->FindCommandIcon(lpszProfile, nCmdID))
      m_icon.AssignFrom(*pIcon);
    else
      m_icon.Empty();
    Invalidate();
    UpdateWindow();
  }
  HWND hWndParent = ::GetParent(hWnd);
  if (hWndParent != NULL)
    ::SendMessage(hWndParent, WM_COMMAND, MAKEWPARAM(nCmdID, BN_CLICKED),
                  reinterpret_cast<LPARAM>(hWnd));
  if (::IsWindow(hWnd)) ::InvalidateRect(hWnd, NULL, TRUE);
  return true;
}

bool CExtButton::InsertIntoPopupMenu(CExtPopupMenuWnd* pPopup) {
  if (!HasDropDownMenu() || pPopup == NULL) return false;
  const HWND hWndReceiver = pPopup->GetCmdReceiverHWND();
  CExtPopupMenuWnd* pSubMenu = new CExtPopupMenuWnd;
  if (!pSubMenu->InitTopLevel(hWndReceiver) ||
      !pSubMenu->BuildFromMenu(hWndReceiver, &m_menu, true, true, false)) {
    delete pSubMenu;
    return false;
  }
  CString strText;
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
      g_CmdManager->FindProfileNameOfWindow(m_hWnd), UINT(GetDlgCtrlID()));
  if (pCmdItem != NULL) strText = pCmdItem->m_sMenuText;
  if (strText.IsEmpty()) GetWindowText(strText);
  if (!pPopup->InsertSubMenu(pSubMenu, -1, strText, &m_icon)) {
    delete pSubMenu;
    return false;
  }
  return true;
}

void CExtButton::PaintButtonIntoMenuCallback(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                             const RECT& rcExcludeArea, INT) {
  CObject* pObject = static_cast<CObject*>(pCookie);
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CExtButton)) ||
      ::IsRectEmpty(&rcExcludeArea))
    return;
  CExtButton* pButton = static_cast<CExtButton*>(static_cast<CButton*>(pObject));
  if (pButton->GetSafeHwnd() == NULL || popup.GetSafeHwnd() == NULL) return;
  POINT ptButton = {0, 0}, ptMenu = {0, 0};
  ::ClientToScreen(pButton->m_hWnd, &ptButton);
  ::ClientToScreen(popup.m_hWnd, &ptMenu);
  POINT ptOld;
  ::SetViewportOrgEx(dc.GetSafeHdc(), ptButton.x - ptMenu.x, ptButton.y - ptMenu.y, &ptOld);
  g_pButtonPaintedIntoMenu = pButton;
  pButton->PaintButton(dc, true, true);
  g_pButtonPaintedIntoMenu = NULL;
  ::SetViewportOrgEx(dc.GetSafeHdc(), ptOld.x, ptOld.y, NULL);
}

// Tips ------------------------------------------------------------------------------

void CExtButton::CreateToolTipIfNeeded() {
  if (m_wndToolTip.GetSafeHwnd() != NULL || GetSafeHwnd() == NULL) return;
  if (m_wndToolTip.Create(this)) m_wndToolTip.Activate(FALSE);
}

void CExtButton::HideTip() {
  if (!m_bBalloonShown) return;
  m_bBalloonShown = false;
  if (CExtPopupMenuTipWnd* pTip = GetTipWnd()) pTip->Hide();
}

void CExtButton::SetTooltipText(LPCTSTR lpszText, bool bActivate) {
  CWnd::CancelToolTips();
  m_strToolTipText = lpszText != NULL ? lpszText : "";
  if (GetTipWnd() != NULL) {
    m_bToolTipActive = bActivate;
    return;
  }
  CreateToolTipIfNeeded();
  if (m_wndToolTip.GetSafeHwnd() == NULL) return;
  if (m_wndToolTip.GetToolCount() == 0) {
    RECT rc;
    GetClientRect(&rc);
    m_wndToolTip.AddTool(this, m_strToolTipText, &rc, 1);
  }
  m_wndToolTip.UpdateTipText(m_strToolTipText, this, 1);
  m_wndToolTip.SetMaxTipWidth(m_strToolTipText.Find('\r') >= 0
                                  ? GetTipMaxWidth(m_strToolTipText)
                                  : -1);
  m_bToolTipActive = bActivate;
  m_wndToolTip.Activate(bActivate);
}

void CExtButton::ActivateTooltip(bool bActivate) {
  m_bToolTipActive = bActivate;
  if (GetTipWnd() != NULL) return;
  if (m_wndToolTip.GetSafeHwnd() != NULL && m_wndToolTip.GetToolCount() > 0)
    m_wndToolTip.Activate(bActivate);
}

INT_PTR CExtButton::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  CWnd* pParent = GetParent();
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)))
    return CButton::OnToolHitTest(point, pTI);
  // The bar's tip of the button's place becomes the button's own.
  CString strTip;
  if (CExtControlPaint::QueryToolBarTip(this, pParent, point, pTI, strTip) &&
      (m_wndToolTip.GetSafeHwnd() == NULL || !m_wndToolTip.IsWindowVisible())) {
    CExtButton* pThis = const_cast<CExtButton*>(this);
    pThis->SetTooltipText(strTip, true);
    pThis->ActivateTooltip(true);
  }
  return -1;
}

// Painting --------------------------------------------------------------------------

CExtCmdIcon* CExtButton::PrepareCheckImage(bool bChecked) {
  const int nWanted = !bChecked ? 0 : IsRadioType(m_nButtonType) ? 2 : 1;
  if (nWanted == m_nCheckStateImage && !m_iconCheckState.IsEmpty()) return &m_iconCheckState;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  m_iconCheckState.Empty();
  switch (nWanted) {
    case 1:
      m_iconCheckState.CreateCheckMarkIcon(pPM, COLORREF(-1), COLORREF(-1), kCheckImageWidth,
                                           kCheckImageHeight);
      break;
    case 2:
      m_iconCheckState.CreateRadioDotIcon(pPM, COLORREF(-1), COLORREF(-1), kCheckImageWidth,
                                          kCheckImageHeight);
      break;
    default:
      m_iconCheckState.CreateTransparentIcon(pPM, COLORREF(-1), kCheckImageWidth,
                                             kCheckImageHeight);
      break;
  }
  m_nCheckStateImage = nWanted;
  return &m_iconCheckState;
}

void CExtButton::PaintBuffered(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) {
  // A running cross-fade paints its frame instead of the button.
  if (PaintFrame(&dc)) return;
  RECT rc;
  GetClientRect(&rc);
  CExtMemoryDC surface(&dc, &rc, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
  PaintButton(surface, bTransparentBackground, bHonourRightToLeft);
}

void CExtButton::PaintButton(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const DWORD dwStyle = GetStyle();

  CString strText;
  GetButtonText(strText);
  bool bFocus = (m_dwButtonState & STATE_FOCUS_RECT) != 0 && ::GetFocus() == m_hWnd;
  const bool bDefault = m_nButtonType == BS_DEFPUSHBUTTON;
  bool bPushed = (m_dwButtonState & STATE_PUSHED) != 0;
  const bool bEnabled = IsEffectivelyEnabled();
  bool bFlat = (dwStyle & BS_FLAT) != 0;
  const bool bHover = (m_dwButtonState & STATE_HOVER) != 0 && !CExtPopupMenuWnd::IsMenuTracking();
  bool bChecked = false;
  CExtCmdIcon* pIcon = &m_icon;

  if (IsCheckType(m_nButtonType)) {
    bChecked = SendMessage(BM_GETCHECK, 0, 0) != 0;
    if ((dwStyle & BS_PUSHLIKE) != 0) {
      bPushed = bPushed || bChecked;
    } else {
      bFocus = false;
      bFlat = true;
      if (m_icon.IsEmpty())
        pIcon = PrepareCheckImage(bChecked);
      else
        bPushed = bPushed || bChecked;
    }
  }
  if (IsControlBar(GetParent())) {
    bFocus = false;
    bFlat = true;
  }

  bool bPainterBackground = false;
  if (!bTransparentBackground) {
    // Painters see that this button is rendering its parent's background.
    CObject* const pOldMarker = CExtPaintManager::g_pRenderingParentBackground;
    CExtPaintManager::g_pRenderingParentBackground = this;
    bPainterBackground = CExtControlPaint::PaintBackground(pPM, dc, this, rcClient,
                                                           m_clrBackground, bHover || bPushed);
    CExtPaintManager::g_pRenderingParentBackground = pOldMarker;
  }

  HFONT hFont = GetButtonFont();
  HFONT hOwnedFont = NULL;
  if (pPM->QueryButtonTextFont(&hFont, static_cast<CButton*>(this))) {
    hOwnedFont = hFont;
  } else {
    hOwnedFont = CExtControlPaint::CreateDerivedFont(hFont, bDefault ? FW_BOLD : 0);
    if (hOwnedFont != NULL) hFont = hOwnedFont;
  }

  // The record's alignment: horizontal centre or end, vertical centre.
  UINT nAlignFlags = 0;
  switch (m_dwContentAlignment & (ALIGN_HCENTER | ALIGN_RIGHT)) {
    case ALIGN_HCENTER:
      nAlignFlags |= 1;
      break;
    case ALIGN_RIGHT:
      nAlignFlags |= 2;
      break;
    default:
      break;
  }
  if ((m_dwContentAlignment & ALIGN_VCENTER) != 0) nAlignFlags |= 8;

  const bool bSplit = (m_dwButtonState & STATE_SPLIT) != 0;
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(static_cast<CButton*>(this), true, rcClient, strText, pIcon, bFlat, bHover, bPushed,
            false, bEnabled, (m_dwButtonState & STATE_BORDER) != 0, bFocus, bDefault,
            nAlignFlags, hFont, HasDropDownMenu(), 0,
            bTransparentBackground || bPainterBackground);
  info.m_bSeparatedDropDown = bSplit;
  if (bSplit && m_nPressedPart == PART_DROP_DOWN && bPushed) {
    info.m_bPushed = false;
    info.m_bDropDownPushed = true;
  }
  info.m_bChecked = bChecked;
  info.m_clrTextDisabled = m_clrTextDisabled;
  info.m_clrTextNormal = m_clrTextNormal;
  info.m_clrTextHover = m_clrTextHover;
  info.m_clrTextPushed = m_clrTextPressed;
  info.m_clrBackground = m_clrBackground;
  info.m_bForceRightToLeft = bHonourRightToLeft && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  info.m_bMultiLine = (dwStyle & BS_MULTILINE) != 0;
  pPM->DrawPushButton(dc, info);
  pPM->OnPaintSessionComplete(static_cast<CButton*>(this));
  if (hOwnedFont != NULL) ::DeleteObject(hOwnedFont);
}

void CExtButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  if (pDC != NULL) PaintBuffered(*pDC, false, false);
}

// Window procedure ------------------------------------------------------------------

void CExtButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  const DWORD dwStyle = GetStyle();
  m_nButtonType = int(dwStyle & BS_TYPEMASK);
  // The check state is read while the system still keeps it for the type.
  m_nCheck = int(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0));
  // Owner-drawn from now on; the type is the object's. The style is set
  // directly: a window still being created answers no messages yet.
  ::SetWindowLongPtr(m_hWnd, GWL_STYLE, LONG_PTR((dwStyle & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW));
  ::InvalidateRect(m_hWnd, NULL, TRUE);

  DWORD dwHorz = ALIGN_HCENTER, dwVert = ALIGN_VCENTER;
  switch (dwStyle & BS_CENTER) {
    case BS_LEFT:
      dwHorz = ALIGN_LEFT;
      break;
    case BS_RIGHT:
      dwHorz = ALIGN_RIGHT;
      break;
    default:
      break;
  }
  switch (dwStyle & BS_VCENTER) {
    case BS_TOP:
      dwVert = ALIGN_TOP;
      break;
    case BS_BOTTOM:
      dwVert = ALIGN_BOTTOM;
      break;
    default:
      break;
  }
  m_dwContentAlignment = dwHorz | dwVert;
  PostMessage(WM_ENABLE, IsEffectivelyEnabled() ? TRUE : FALSE, 0);
  ResetAnimation();
}

BOOL CExtButton::PreTranslateMessage(MSG* pMsg) {
  if (!CExtPopupMenuWnd::IsMenuTracking() && GetTipWnd() == NULL) {
    CreateToolTipIfNeeded();
    if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.RelayEvent(pMsg);
  }
  if (pMsg->hwnd == m_hWnd && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
      (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE)) {
    if (!IsEffectivelyEnabled() || !IsWindowVisible()) return TRUE;
    const bool bDown = pMsg->message == WM_KEYDOWN;
    if (pMsg->wParam == VK_RETURN) {
      if (bDown) HandleClick(true, false);
    } else if (bDown) {
      if ((m_dwButtonState & STATE_TRACKING) == 0) {
        AnimationBracket bracket(*this, ANIM_PRESSED);
        m_dwButtonState |= STATE_PUSHED | STATE_TRACKING | STATE_KEY_PRESSED;
        Invalidate();
      }
    } else {
      {
        AnimationBracket bracket(*this, ANIM_RELEASED);
        m_dwButtonState &=
            BYTE(~(STATE_HOVER | STATE_PUSHED | STATE_TRACKING | STATE_KEY_PRESSED));
        Invalidate();
      }
      HandleClick(true, false);
    }
    return TRUE;
  }
  if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
      UINT(pMsg->wParam) == m_nKeyClicked && (pMsg->lParam & (LPARAM(1) << 30)) == 0)
    m_nKeyClicked = 0;  // a new press of the key begins
  if ((pMsg->message == WM_KEYUP || pMsg->message == WM_SYSKEYUP) &&
      (m_dwButtonOptions & OPTION_MNEMONIC) != 0 && MatchesMnemonic(UINT(pMsg->wParam))) {
    // One press, one click: a press the dialog manager has already clicked
    // with BM_CLICK is not clicked again on its release.
    if (UINT(pMsg->wParam) == m_nKeyClicked) {
      m_nKeyClicked = 0;
      return CButton::PreTranslateMessage(pMsg);
    }
    const HWND hWnd = m_hWnd;
    PlayClick();
    // The key goes on to normal processing.
    if (!::IsWindow(hWnd)) return FALSE;
  }
  return CButton::PreTranslateMessage(pMsg);
}

LRESULT CExtButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_UPDATEUISTATE:
      return 0;
    case BM_GETCHECK:
      return m_nCheck;
    case BM_SETCHECK:
      m_nCheck = int(wParam);
      Invalidate();
      return 0;
    case BM_SETSTYLE:
      // The window stays owner-drawn; only the object's type changes.
      m_nButtonType = int(wParam & BS_TYPEMASK);
      Invalidate();
      return 0;
    case BM_CLICK:
      // Clicked here rather than by default processing: the platform's click
      // is a press and release at the cursor, which the state machine takes
      // for no click at all, so a program's BM_CLICK would click nothing.
      if (IsEffectivelyEnabled() && IsWindowVisible()) {
        // Sent while the button's mnemonic key is down: the dialog manager
        // answering that key, whose release must not click a second time.
        const UINT nKey = GetMnemonicKey();
        const bool bKeyCode = (nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z');
        m_nKeyClicked = bKeyCode && ::GetKeyState(int(nKey)) < 0 ? nKey : 0;
        PlayClick();
      }
      return 0;
    case WM_NOTIFY:
      CExtControlPaint::RaiseShownTip(m_wndToolTip, lParam);
      break;
    case WM_TIMER:
      if (OnAnimationTimer(UINT(wParam))) return 0;
      break;
    case WM_MOUSEMOVE: {
      CWnd* pParent = GetParent();
      if (CExtToolControlBar::g_bButtonMenuOpen && pParent != NULL &&
          pParent->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) {
        TrackDropDownMenu(false);
        return 0;
      }
      break;
    }
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC != NULL) PaintBuffered(*pDC, false, false);
      return 1;
    }
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
    case BM_SETSTATE:
    case BM_SETIMAGE:
    case WM_LBUTTONDBLCLK: {
      const LRESULT lResult = CButton::WindowProc(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) Invalidate();
      return lResult;
    }
    default:
      if (message == CExtToolControlBar::g_nMsgContinueTrackMenu) {
        TrackDropDownMenu(lParam != 0);
        return 1;
      }
      if (message == CExtPopupMenuWnd::g_nMsgPrepareMenu ||
          message == CExtPopupMenuWnd::g_nMsgPopupNext ||
          message == CExtPopupMenuWnd::g_nMsgPopupPrev ||
          message == CExtPopupMenuWnd::g_nMsgNotifyMenuExpanded ||
          message == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed ||
          message == CExtPopupMenuWnd::g_nMsgPopupDrawItem ||
          message == CExtPopupMenuWnd::g_nMsgPopupDrawLeftArea) {
        HWND hWndParent = ::GetParent(m_hWnd);
        return hWndParent != NULL ? ::SendMessage(hWndParent, message, wParam, lParam) : 0;
      }
      break;
  }
  return CButton::WindowProc(message, wParam, lParam);
}

LRESULT CExtButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT lResult = CButton::DefWindowProc(message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
    case WM_SETTEXT:
    case WM_WINDOWPOSCHANGED:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_CLICK:
    case BM_SETIMAGE:
      if (::IsWindow(m_hWnd)) Invalidate();
      break;
    default:
      break;
  }
  return lResult;
}

// Mouse -----------------------------------------------------------------------------

void CExtButton::OnMouseMove(UINT, CPoint) {
  if ((m_dwButtonState & STATE_KEY_PRESSED) != 0) return;
  Default();
  const int nPart = PartFromCursor();
  const bool bTracking = (m_dwButtonState & STATE_TRACKING) != 0;
  bool bOver = bTracking ? (nPart != PART_NONE && nPart == m_nPressedPart) : nPart != PART_NONE;
  if (bOver)
    bOver = CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true, false);
  if (bOver) {
    if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
    if ((m_dwButtonState & STATE_HOVER) != 0) return;
    AnimationBracket bracket(*this, ANIM_HOVER_BEGIN);
    m_dwButtonState |= STATE_HOVER;
    const bool bPushed = bTracking && ::GetKeyState(VK_LBUTTON) < 0;
    if (bPushed)
      m_dwButtonState |= STATE_PUSHED;
    else
      m_dwButtonState &= BYTE(~STATE_PUSHED);
    bracket.SetKindAfter(bPushed ? ANIM_PRESSED : ANIM_HOVER_BEGIN);
  } else {
    AnimationBracket bracket(*this, ANIM_HOVER_END);
    const bool bWasPushed = (m_dwButtonState & STATE_PUSHED) != 0;
    m_dwButtonState &= BYTE(~(STATE_HOVER | STATE_PUSHED));
    if (!bTracking && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    bracket.SetKindAfter(bWasPushed ? ANIM_RELEASED : ANIM_HOVER_END);
    // The tip goes with the mouse.
    HideTip();
  }
  if (!::IsWindow(m_hWnd)) return;
  Invalidate();
  CExtPopupMenuTipWnd* pTip = GetTipWnd();
  if (pTip != NULL && bOver && m_bToolTipActive && !m_strToolTipText.IsEmpty() &&
      !CExtPopupMenuWnd::IsMenuTracking()) {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    ShowTip(pTip, rcWindow);
    // Shown, or waiting for its delay over this button.
    m_bBalloonShown = pTip->IsShown() || !pTip->GetTarget().IsRectEmpty();
  }
}

void CExtButton::OnLButtonDown(UINT, CPoint) {
  if ((m_dwButtonState & STATE_KEY_PRESSED) != 0) return;
  const HWND hWnd = m_hWnd;
  Default();
  if (!::IsWindow(hWnd) || !IsWindowEnabled()) return;
  // A button in an inactive MDI child frame activates that frame first.
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
    CMDIChildWnd* pChild = static_cast<CMDIChildWnd*>(pFrame);
    CMDIFrameWnd* pMdiFrame = pChild->GetMDIFrame();
    if (pMdiFrame != NULL && pMdiFrame->MDIGetActive() != pChild) pChild->MDIActivate();
    if (!::IsWindow(hWnd)) return;
  }
  if (::GetFocus() != hWnd) SetFocus();
  if (::IsWindow(hWnd)) BeginPressTracking();
}

void CExtButton::OnLButtonDblClk(UINT, CPoint) {
  if ((m_dwButtonState & STATE_KEY_PRESSED) != 0) return;
  Default();
  if (::IsWindow(m_hWnd)) BeginPressTracking();
}

void CExtButton::OnLButtonUp(UINT, CPoint) {
  if ((m_dwButtonState & STATE_KEY_PRESSED) != 0) return;
  const bool bWasPushed = (m_dwButtonState & STATE_PUSHED) != 0;
  const bool bWasTracking = (m_dwButtonState & STATE_TRACKING) != 0;
  bool bClick = false;
  int nPart = PART_NONE;
  {
    AnimationBracket bracket(*this, (bWasPushed || bWasTracking) ? ANIM_RELEASED : ANIM_HOVER_END);
    nPart = PartFromCursor();
    bClick = bWasPushed && bWasTracking && nPart == m_nPressedPart;
    m_dwButtonState &= BYTE(~(STATE_HOVER | STATE_PUSHED | STATE_TRACKING));
    m_nPressedPart = PART_NONE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  if (!::IsWindow(m_hWnd)) return;
  Invalidate();
  if (bClick && IsEffectivelyEnabled() && IsWindowVisible())
    HandleClick(false, (m_dwButtonState & STATE_SPLIT) != 0 && nPart == PART_DROP_DOWN);
}

void CExtButton::OnCancelMode() {
  Default();
  const bool bActive = (m_dwButtonState & (STATE_PUSHED | STATE_TRACKING)) != 0;
  {
    AnimationBracket bracket(*this, bActive ? ANIM_RELEASED : ANIM_HOVER_END);
    m_dwButtonState &=
        BYTE(~(STATE_HOVER | STATE_PUSHED | STATE_TRACKING | STATE_KEY_PRESSED));
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  HideTip();
  if (::IsWindow(m_hWnd)) Invalidate();
}

void CExtButton::OnCaptureChanged(CWnd*) {
  Default();
  if (::GetCapture() != m_hWnd &&
      (m_dwButtonState & (STATE_HOVER | STATE_PUSHED | STATE_TRACKING | STATE_KEY_PRESSED)) != 0)
    SendMessage(WM_CANCELMODE, 0, 0);
}

void CExtButton::OnKillFocus(CWnd*) {
  Default();
  if (::IsWindow(m_hWnd)) SendMessage(WM_CANCELMODE, 0, 0);
}

void CExtButton::OnActivateApp(BOOL bActive, DWORD) {
  Default();
  if (!bActive) SendMessage(WM_CANCELMODE, 0, 0);
}

BOOL CExtButton::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_hCursor != NULL) {
    ::SetCursor(m_hCursor);
    return TRUE;
  }
  return BOOL(Default());
}

// Painting messages -----------------------------------------------------------------

void CExtButton::OnPaint() {
  const DWORD dwType = GetStyle() & BS_TYPEMASK;
  if (dwType == BS_OWNERDRAW || dwType == BS_USERBUTTON) {
    // The system asks the parent to draw the item, which reflects the
    // request back to DrawItem.
    Default();
    return;
  }
  CPaintDC dc(this);
  PaintBuffered(dc, false, false);
}

BOOL CExtButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CExtButton::OnEnable(BOOL) {
  Default();
  CClientDC dc(this);
  PaintBuffered(dc, false, false);
}

void CExtButton::OnSize(UINT, int, int) {
  ResetAnimation();
  Default();
}

// System changes --------------------------------------------------------------------

void CExtButton::OnSysColorChange() {
  Default();
  g_PaintManager.BroadcastSysColorChange(this);
  g_CmdManager.HandleSysColorChange(g_PaintManager.GetManager(), this);
}

void CExtButton::OnSettingChange(UINT uFlags, LPCSTR lpszSection) {
  Default();
  g_PaintManager.BroadcastSettingChange(this, uFlags, lpszSection);
  g_CmdManager.HandleSettingChange(g_PaintManager.GetManager(), this, uFlags, lpszSection);
}

void CExtButton::OnDisplayChange(UINT nDepthBPP, int cx, int cy) {
  Default();
  g_PaintManager.BroadcastDisplayChange(this, INT(nDepthBPP), cx, cy);
  g_CmdManager.HandleDisplayChange(g_PaintManager.GetManager(), this, INT(nDepthBPP), cx, cy);
}

LRESULT CExtButton::OnThemeChanged() {
  const LRESULT lResult = Default();
  const MSG* pMsg = GetCurrentMessage();
  g_PaintManager.BroadcastThemeChange(this, pMsg->wParam, pMsg->lParam);
  g_CmdManager.HandleThemeChanged(g_PaintManager.GetManager(), this, pMsg->wParam, pMsg->lParam);
  return lResult;
}

LRESULT CExtButton::OnPutToPopupMenu(WPARAM wParam, LPARAM) {
  return InsertIntoPopupMenu(reinterpret_cast<CExtPopupMenuWnd*>(wParam)) ? 1 : 0;
}
