#include "uilib/toolbars/CExtBarColorButton.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtBarColorButton, CExtBarButton)

namespace {

typedef CExtCustomizeCmdTreeNode Node;

bool IsLiveBar(const CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->GetSafeHwnd() != NULL && ::IsWindow(pBar->GetSafeHwnd());
}

}  // namespace

CExtBarColorButton::CExtBarColorButton()
    : CExtBarButton(NULL, 0, STYLE_SEPARATOR),
      m_clrCurrent(0),
      m_clrDefault(0),
      m_lParamNotify(0),
      m_nOptions(OPTION_DEFAULT_BUTTON | OPTION_CUSTOM_BUTTON),
      m_nIconKind(ICON_SWATCH) {}

CExtBarColorButton::CExtBarColorButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle,
                                       COLORREF clrCurrent, COLORREF clrDefault,
                                       LPARAM lParamNotify, bool bShowDefaultButton,
                                       bool bShowCustomButton, LPCTSTR lpszDefaultButtonText,
                                       LPCTSTR lpszCustomButtonText, int nIconKind)
    : CExtBarButton(pBar, nCmdID, nStyle),
      m_clrCurrent(clrCurrent),
      m_clrDefault(clrDefault),
      m_lParamNotify(lParamNotify),
      m_nOptions(BYTE((bShowDefaultButton ? OPTION_DEFAULT_BUTTON : 0) |
                      (bShowCustomButton ? OPTION_CUSTOM_BUTTON : 0))),
      m_sDefaultButtonText(lpszDefaultButtonText != NULL ? lpszDefaultButtonText : ""),
      m_sCustomButtonText(lpszCustomButtonText != NULL ? lpszCustomButtonText : ""),
      m_nIconKind(nIconKind) {
  CExtBarColorButton::RefreshIcon();
}

CExtBarColorButton::~CExtBarColorButton() {}

CExtCustomizeSite* CExtBarColorButton::SiteForNode() const {
  if (m_pNodeActive == NULL || !IsLiveBar(m_pBar)) return NULL;
  return m_pBar->GetOwnerCustomizeSite();
}

// The icon -----------------------------------------------------------------------------

void CExtBarColorButton::RefreshIcon() {
  if (!IsLiveBar(m_pBar)) return;
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_pBar->GetSafeHwnd());
  if (strProfile == NULL) return;
  CExtCmdIcon icon;
  GenerateIcon(icon);
  g_CmdManager->AssignCommandIcon(strProfile, m_nCmdIdEffective, icon);
}

void CExtBarColorButton::GenerateIcon(CExtCmdIcon& icon) {
  icon.Empty();
  if (CExtCustomizeSite* pSite = SiteForNode()) {
    pSite->MakeColorItemIcon(this, m_pNodeActive, m_clrCurrent, icon);
    if (!icon.IsEmpty()) return;
  }
  HICON hIcon = NULL;
  if (m_nIconKind == ICON_FRAME) {
    hIcon = CExtPaintManager::CreateColorFrameIcon(m_clrCurrent);
  } else if (m_nIconKind == ICON_LETTER) {
    LOGFONT lf = {};
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    const HGDIOBJ hFontPM = pPM != NULL ? pPM->m_FontNormal.GetSafeHandle() : NULL;
    if (hFontPM == NULL || ::GetObject(hFontPM, sizeof(lf), &lf) == 0)
      ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfHeight = ::MulDiv(lf.lfHeight, 3, 2);
    lf.lfWidth = 0;
    lf.lfWeight = 900;
    ::lstrcpynA(lf.lfFaceName, "Times New Roman", LF_FACESIZE);
    const HFONT hFont = ::CreateFontIndirectA(&lf);
    if (hFont != NULL) {
      hIcon = CExtPaintManager::CreateFontColorIcon(m_clrCurrent, hFont);
      ::DeleteObject(hFont);
    }
  } else {
    hIcon = CExtPaintManager::CreateColorSwatchIcon(m_clrCurrent);
  }
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, false);
}

// Colours, value, options and texts ----------------------------------------------------

COLORREF CExtBarColorButton::GetColor(bool bCurrent) const {
  COLORREF clr = bCurrent ? m_clrCurrent : m_clrDefault;
  if (CExtCustomizeSite* pSite = SiteForNode())
    pSite->GetColorItemColor(const_cast<CExtBarColorButton*>(this), m_pNodeActive, clr,
                             bCurrent ? 0 : 1);
  return clr;
}

void CExtBarColorButton::SetColor(COLORREF clr, bool bSelector) {
  if (CExtCustomizeSite* pSite = SiteForNode()) pSite->OnColorItemChanged(m_pNodeActive, clr);
  COLORREF& clrStored = bSelector ? m_clrDefault : m_clrCurrent;
  if (clrStored == clr) return;
  clrStored = clr;
  RefreshIcon();
}

LPARAM CExtBarColorButton::GetNotifyValue() const {
  return m_pNodeActive != NULL ? LPARAM(m_pNodeActive->GetUserData()) : m_lParamNotify;
}

void CExtBarColorButton::SetNotifyValue(LPARAM lParam) {
  if (m_pNodeActive != NULL) m_pNodeActive->SetUserData(DWORD(lParam));
  m_lParamNotify = lParam;
}

bool CExtBarColorButton::IsDefaultColorButtonShown() const {
  if (m_pNodeActive != NULL) return (m_pNodeActive->GetFlags() & Node::FLAG_COLOR_OPTION_1) != 0;
  return (m_nOptions & OPTION_DEFAULT_BUTTON) != 0;
}

void CExtBarColorButton::ShowDefaultColorButton(bool bShow) {
  if (m_pNodeActive != NULL)
    m_pNodeActive->ModifyFlags(bShow ? DWORD(Node::FLAG_COLOR_OPTION_1) : DWORD(0),
                               bShow ? DWORD(0) : DWORD(Node::FLAG_COLOR_OPTION_1));
  m_nOptions = BYTE(bShow ? (m_nOptions | OPTION_DEFAULT_BUTTON)
                          : (m_nOptions & ~OPTION_DEFAULT_BUTTON));
}

bool CExtBarColorButton::IsCustomColorButtonShown() const {
  if (m_pNodeActive != NULL) return (m_pNodeActive->GetFlags() & Node::FLAG_COLOR_OPTION_2) != 0;
  return (m_nOptions & OPTION_CUSTOM_BUTTON) != 0;
}

void CExtBarColorButton::ShowCustomColorButton(bool bShow) {
  if (m_pNodeActive != NULL)
    m_pNodeActive->ModifyFlags(bShow ? DWORD(Node::FLAG_COLOR_OPTION_2) : DWORD(0),
                               bShow ? DWORD(0) : DWORD(Node::FLAG_COLOR_OPTION_2));
  m_nOptions = BYTE(bShow ? (m_nOptions | OPTION_CUSTOM_BUTTON)
                          : (m_nOptions & ~OPTION_CUSTOM_BUTTON));
}

CString CExtBarColorButton::GetDefaultColorButtonText() const {
  CString sText = m_sDefaultButtonText;
  if (CExtCustomizeSite* pSite = SiteForNode())
    pSite->GetColorDefaultButtonText(const_cast<CExtBarColorButton*>(this), m_pNodeActive, sText);
  return sText;
}

void CExtBarColorButton::SetDefaultColorButtonText(LPCTSTR lpszText) {
  m_sDefaultButtonText = lpszText != NULL ? lpszText : "";
}

CString CExtBarColorButton::GetCustomColorButtonText() const {
  CString sText = m_sCustomButtonText;
  if (CExtCustomizeSite* pSite = SiteForNode())
    pSite->GetColorCustomButtonText(const_cast<CExtBarColorButton*>(this), m_pNodeActive, sText);
  return sText;
}

void CExtBarColorButton::SetCustomColorButtonText(LPCTSTR lpszText) {
  m_sCustomButtonText = lpszText != NULL ? lpszText : "";
}

// The popup, the command and the menu ------------------------------------------------------

CExtPopupColorMenuWnd* CExtBarColorButton::CreateColorPopup(HWND hWndTarget) const {
  auto* pPopup = new CExtPopupColorMenuWnd;
  pPopup->InitTopLevel(hWndTarget);
  // The popup reports the choice to the command target itself.
  pPopup->m_hWndNotifyColorChanged = hWndTarget;
  pPopup->m_lParamCookie = GetNotifyValue();
  pPopup->m_nButtonFlags =
      BYTE((IsDefaultColorButtonShown() ? CExtPopupColorMenuWnd::BUTTON_DEFAULT : 0) |
           (IsCustomColorButtonShown() ? CExtPopupColorMenuWnd::BUTTON_CUSTOM : 0));
  pPopup->m_clrDefault = GetColor(false);
  pPopup->m_clrInitial = GetColor(true);
  const CString sDefault = GetDefaultColorButtonText();
  if (!sDefault.IsEmpty()) pPopup->m_sDefaultButtonText = sDefault;
  const CString sCustom = GetCustomColorButtonText();
  if (!sCustom.IsEmpty()) pPopup->m_sCustomButtonText = sCustom;
  pPopup->SetCmdNode(m_pNodeActive);
  return pPopup;
}

UINT CExtBarColorButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->IsCustomizeModeActive() || IsDisabledItem()) return UINT(-1);
  if (CExtToolControlBar::g_bButtonMenuOpen && pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) == this)
    return UINT(-1);
  const HWND hWndBar = pBar->GetSafeHwnd();
  const BYTE bMenuOpenBefore = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  if (pBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pBar->GetTopLevelParent()) pTop->SetActiveWindow();
    if (CFrameWnd* pFloating = pBar->GetParentFrame())
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (!::IsWindow(hWndBar)) return UINT(-1);
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : hWndBar;
  CExtPopupColorMenuWnd* pPopup = CreateColorPopup(hWndTarget);
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpenBefore;
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  CPoint ptScreen = point;
  pBar->ClientToScreen(&ptScreen);
  DWORD dwFlags = GetTrackAlignment();
  dwFlags |= IsOnRibbon() ? DWORD(CExtPopupMenuWnd::TMF_FORCE_EXPAND_EFFECT |
                                  CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS |
                                  CExtPopupMenuWnd::TMF_SHOW_ALL)
                          : DWORD(CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS |
                                  CExtPopupMenuWnd::TMF_COMBINE_BY_PAINTER);
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  if (CExtToolControlBar::g_bMenuTrackByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SHOW_ALL;
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  const int nIndex = pBar->FindButtonIndex(this);
  pBar->SetTrackedButton(nIndex);
  pPopup->SetCmdReceiverHWND(hWndBar);
  // No result variable: the tracking outlives this call and would write the
  // chosen id into a variable that is gone; the popup reports by itself.
  if (pPopup->TrackAtPoint(dwFlags, ptScreen.x, ptScreen.y, &rcExclude, pBar,
                           &CExtToolControlBar::PaintTrackedButtonCallback, NULL, true)) {
    CExtToolControlBar::g_bButtonMenuOpen = 1;
    if (::IsWindow(hWndBar)) pBar->SetTrackedButton(nIndex);
  } else {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
  }
  return UINT(-1);
}

CExtCustomizeCmdTreeNode* CExtBarColorButton::CreateCmdNodes(CExtCustomizeSite* pSite,
                                                             CExtCustomizeCmdTreeNode* pParentNode) {
  const LPARAM lParamNotify = GetNotifyValue();
  const bool bDefaultButton = IsDefaultColorButtonShown();
  const bool bCustomButton = IsCustomColorButtonShown();
  Node* pNode = CExtBarButton::CreateCmdNodes(pSite, pParentNode);
  if (pNode == NULL) return NULL;
  // Deviation: the base node is a plain command's, from which the site would
  // make a plain button when the bar is registered or reset.
  pNode->ModifyFlags(DWORD(Node::FLAG_COLOR));
  pNode->ModifyFlags(bDefaultButton ? DWORD(Node::FLAG_COLOR_OPTION_1) : DWORD(0),
                     bDefaultButton ? DWORD(0) : DWORD(Node::FLAG_COLOR_OPTION_1));
  pNode->ModifyFlags(bCustomButton ? DWORD(Node::FLAG_COLOR_OPTION_2) : DWORD(0),
                     bCustomButton ? DWORD(0) : DWORD(Node::FLAG_COLOR_OPTION_2));
  pNode->SetUserData(DWORD(lParamNotify));
  return pNode;
}

void CExtBarColorButton::ExecuteCommand() {
  CExtToolControlBar* pBar = m_pBar;
  if (!IsLiveBar(pBar) || pBar->OnButtonCommand(this)) return;
  // The colour the button shows: the site's when it supplies one.
  const COLORREF clr = GetColor(true);
  const LPARAM lParam = GetNotifyValue();
  if (CExtCustomizeSite* pSite = m_pNodeActive != NULL ? pBar->GetOwnerCustomizeSite() : NULL) {
    if (pSite->NotifyColorItemChanged(this, m_pNodeActive, true, clr, lParam)) return;
  }
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : NULL;
  if (hWndTarget != NULL && ::IsWindow(hWndTarget))
    ::SendMessageA(hWndTarget, CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally,
                   WPARAM(clr), lParam);
}

bool CExtBarColorButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return false;
  const bool bRows = (pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_ROW_LAYOUT) != 0;
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget =
      pTarget != NULL ? pTarget->GetSafeHwnd() : (m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL);
  if (m_pBar != NULL && m_pBar->m_pDockSite != NULL) {
    // In a frame's docking the item is the node's colour item.
    if (!pPopup->InsertCommandWithHIcon(m_nCmdIdEffective, -1, NULL, NULL, hWndTarget))
      return false;
    const INT nIndex = pPopup->GetItemCount() - 1;
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nIndex);
    if (m_pNodeActive != NULL) {
      mi.UpdateFromCmdTreeNode(m_pBar->m_pDockSite->GetSafeHwnd(), m_pNodeActive,
                               m_pNodeActive->GetOwnIndex(), pPopup);
      mi.SetCmdNode(m_pNodeActive);
    }
    if (bRows) mi.SetChildCombine(true);
    return true;
  }
  CString sText;
  if (const CExtCmdItem* pBasic = FindCmdItemOfBasicId()) sText = pBasic->m_sMenuText;
  CExtPopupColorMenuWnd* pSub = CreateColorPopup(hWndTarget);
  const CExtCmdIcon icon(*FindIconOrEmpty());
  if (!pPopup->InsertSubMenu(pSub, -1, sText, &icon)) {
    delete pSub;
    return false;
  }
  CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(pPopup->GetItemCount() - 1);
  // A sub-menu item is disabled by its own bit.
  mi.Enable(!IsDisabledItem());
  mi.SetPopupDisabled(IsDisabledItem());
  if (bRows) mi.SetChildCombine(true);
  return true;
}
