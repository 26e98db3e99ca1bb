#include "uilib/toolbars/CExtBarButton.h"

#include "classlib/CStdControls.h"
#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CExtBarButton, CObject)

namespace {

// Node flags a button mirrors.
const DWORD kNodeContainer = 0x00000004;
const DWORD kNodeSplit = 0x00000040;
const DWORD kNodeAutoChange = 0x00000080;
const DWORD kNodeKeepHorizontal = 0x00000100;
const DWORD kNodeHidden = 0x00000400;
const DWORD kNodeCtrlWhenVertical = 0x00040000;

}  // namespace

// CExtBarButton

CExtBarButton::CExtBarButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtAnimationClient(pBar, true, false, 0, 10, 20),
      m_pBar(pBar),
      m_pParentButton(NULL),
      m_nCmdIdBasic(nCmdID),
      m_nCmdIdEffective(nCmdID),
      m_nStyle(nStyle),
      m_size(0, 0),
      m_rcButton(0, 0, 0, 0),
      m_nLayoutFlags(LAYOUT_VISIBLE),
      m_nBehaviourFlags(0),
      m_pNodeBasic(NULL),
      m_pNodeActive(NULL),
      m_pCtrl(NULL),
      m_hMenu(NULL) {
  if (nCmdID == 0)
    m_nStyle |= STYLE_SEPARATOR;
  else
    m_nStyle &= ~UINT(STYLE_SEPARATOR);
}

CExtBarButton::~CExtBarButton() {
  if (m_hMenu != NULL && (m_nBehaviourFlags & BEHAVIOUR_OWNS_MENU) != 0)
    ::DestroyMenu(m_hMenu);
  m_hMenu = NULL;
  m_arrChildren.RemoveAll();
}

bool CExtBarButton::CanShowCtrl() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return false;
  return m_pBar->AreButtonCtrlsShown(const_cast<CExtBarButton*>(this));
}

void CExtBarButton::SyncCtrlWindow() {
  if (m_pCtrl == NULL || !CanShowCtrl() || m_pCtrl->GetSafeHwnd() == NULL) return;
  const bool bShow = HasVisibleBit() && (!IsVerticalLayout() || ShowsCtrlWhenVertical()) &&
                     (m_nStyle & STYLE_HIDDEN) == 0;
  if (bShow) {
    CRect rcCtrl;
    m_pCtrl->GetWindowRect(&rcCtrl);
    m_pBar->ScreenToClient(&rcCtrl);
    CRect rcNew(m_rcButton.TopLeft(), rcCtrl.Size());
    if (IsVerticalLayout())
      rcNew.OffsetRect((m_rcButton.Width() - rcCtrl.Width()) / 2, 0);
    else
      rcNew.OffsetRect(0, (m_rcButton.Height() - rcCtrl.Height()) / 2);
    if (rcNew != rcCtrl)
      m_pCtrl->SetWindowPos(NULL, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  m_pCtrl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  m_pCtrl->EnableWindow(!IsDisabledItem());
  if (m_pCtrl->IsKindOf(RUNTIME_CLASS(CButton))) {
    const WPARAM nCheck = IsCheckedOrPressed() ? 1 : IsIndeterminateItem() ? 2 : 0;
    m_pCtrl->SendMessage(BM_SETCHECK, nCheck, 0);
  }
}

void CExtBarButton::AssignBar(CExtToolControlBar* pBar) {
  m_pBar = pBar;
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) m_arrChildren[i]->AssignBar(pBar);
}

bool CExtBarButton::UsesLargeIcon() const {
  return !IsSeparatorItem() && m_pBar != NULL && m_pBar->AreIconsLarge();
}

bool CExtBarButton::IsScreenTipEnabled() const {
  return !IsSeparatorItem() && m_pBar != NULL && m_pBar->AreScreenTipsShown();
}

bool CExtBarButton::IsTipShortcutShown() const {
  return !IsSeparatorItem() && m_pBar != NULL && m_pBar->AreTipShortcutsShown();
}

void CExtBarButton::AssignCommandId(UINT nCmdID, bool bEffectiveOnly, bool bRecalc) {
  const bool bChanged = bRecalc && m_nCmdIdEffective != nCmdID;
  m_nCmdIdEffective = nCmdID;
  if (!bEffectiveOnly) {
    m_nCmdIdBasic = nCmdID;
    if (nCmdID == 0)
      m_nStyle |= STYLE_SEPARATOR;
    else
      m_nStyle &= ~UINT(STYLE_SEPARATOR);
  }
  if (!bChanged || m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return;
  m_pBar->Invalidate(TRUE);
  if (CFrameWnd* pFrame = m_pBar->GetParentFrame())
    pFrame->RecalcLayout(TRUE);
  else
    m_pBar->RequestFrameRecalc();
}

bool CExtBarButton::ReadTwoWayFlag(DWORD dwNodeFlag, BYTE nOwnBit) const {
  if (m_pNodeActive != NULL) return (m_pNodeActive->GetFlags() & dwNodeFlag) != 0;
  return (m_nBehaviourFlags & nOwnBit) != 0;
}

bool CExtBarButton::ChangeTwoWayFlag(DWORD dwNodeFlag, BYTE nOwnBit, bool bSet) {
  if (m_pNodeActive != NULL) m_pNodeActive->ModifyFlags(bSet ? dwNodeFlag : 0, bSet ? 0 : dwNodeFlag);
  const BYTE nOld = m_nBehaviourFlags;
  m_nBehaviourFlags = BYTE(bSet ? (m_nBehaviourFlags | nOwnBit) : (m_nBehaviourFlags & ~nOwnBit));
  return nOld != m_nBehaviourFlags;
}

bool CExtBarButton::IsSplitDropDown() const { return ReadTwoWayFlag(kNodeSplit, BEHAVIOUR_SPLIT); }

void CExtBarButton::SetSplitDropDown(bool bSet) {
  if (ChangeTwoWayFlag(kNodeSplit, BEHAVIOUR_SPLIT, bSet)) SyncCtrlWindow();
}

bool CExtBarButton::IsAutoChangeCommand() const {
  return ReadTwoWayFlag(kNodeAutoChange, BEHAVIOUR_AUTO_CHANGE);
}

void CExtBarButton::SetAutoChangeCommand(bool bSet) {
  if (ChangeTwoWayFlag(kNodeAutoChange, BEHAVIOUR_AUTO_CHANGE, bSet)) SyncCtrlWindow();
}

bool CExtBarButton::KeepsHorizontalLayout() const {
  if (m_pBar != NULL && (m_pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT) != 0)
    return true;
  return ReadTwoWayFlag(kNodeKeepHorizontal, BEHAVIOUR_KEEP_HORIZONTAL);
}

void CExtBarButton::SetKeepsHorizontalLayout(bool bSet) {
  if (ChangeTwoWayFlag(kNodeKeepHorizontal, BEHAVIOUR_KEEP_HORIZONTAL, bSet)) SyncCtrlWindow();
}

bool CExtBarButton::ShowsCtrlWhenVertical() const {
  return ReadTwoWayFlag(kNodeCtrlWhenVertical, BEHAVIOUR_CTRL_WHEN_VERTICAL);
}

void CExtBarButton::SetShowsCtrlWhenVertical(bool bSet) {
  ChangeTwoWayFlag(kNodeCtrlWhenVertical, BEHAVIOUR_CTRL_WHEN_VERTICAL, bSet);
  SyncCtrlWindow();
}

void CExtBarButton::AttachControl(CWnd* pCtrl, bool bCtrlDeletesItself) {
  if (m_pCtrl != NULL) {
    if (::IsWindow(m_pCtrl->GetSafeHwnd())) m_pCtrl->DestroyWindow();
    if ((m_nLayoutFlags & LAYOUT_CTRL_DELETES_ITSELF) == 0) delete m_pCtrl;
  }
  m_pCtrl = pCtrl;
  m_nLayoutFlags = BYTE(bCtrlDeletesItself ? (m_nLayoutFlags | LAYOUT_CTRL_DELETES_ITSELF)
                                           : (m_nLayoutFlags & ~LAYOUT_CTRL_DELETES_ITSELF));
}

void CExtBarButton::AssignStyleBits(UINT nStyle) {
  const bool bWasPressed = IsCheckedOrPressed();
  const bool bPressed = (nStyle & (STYLE_CHECKED | STYLE_PRESSED)) != 0;
  const bool bLook = bWasPressed != bPressed;
  const int nKind = bPressed ? ANIMATION_PRESSED : ANIMATION_RELEASED;
  bool bCaptured = false;
  if (bLook) {
    LockSnapshots();
    if (GetSnapshot(true).IsEmpty()) bCaptured = CaptureSiteAndAnimate(false, nKind);
  }
  m_nStyle = nStyle;
  if ((m_nStyle & STYLE_PRESSED) == 0) m_nBehaviourFlags &= BYTE(~BEHAVIOUR_ARROW_PRESSED);
  OnStyleChanged();
  if (IsSeparatorItem()) m_nCmdIdBasic = m_nCmdIdEffective = 0;
  SyncCtrlWindow();
  SyncHiddenToNode();
  if (bLook) {
    if (bCaptured) CaptureSiteAndAnimate(true, nKind);
    UnlockSnapshots();
  }
}

void CExtBarButton::ChangeStyleBits(UINT nAdd, UINT nRemove) {
  AssignStyleBits((m_nStyle | nAdd) & ~nRemove);
}

void CExtBarButton::SetVerticalLayout(bool bVertical) {
  m_nLayoutFlags = BYTE(bVertical ? (m_nLayoutFlags | LAYOUT_VERTICAL)
                                  : (m_nLayoutFlags & ~LAYOUT_VERTICAL));
}

bool CExtBarButton::GetWrap(int nMode) const {
  const BYTE nBit = nMode == 0 ? 0x01 : nMode == 1 ? 0x02 : 0x04;
  return (m_nLayoutFlags & nBit) != 0;
}

void CExtBarButton::SetWrap(int nMode, bool bWrap) {
  const BYTE nBit = nMode == 0 ? 0x01 : nMode == 1 ? 0x02 : 0x04;
  m_nLayoutFlags = BYTE(bWrap ? (m_nLayoutFlags | nBit) : (m_nLayoutFlags & ~nBit));
}

void CExtBarButton::SetVisibleBit(bool bVisible) {
  m_nLayoutFlags = BYTE(bVisible ? (m_nLayoutFlags | LAYOUT_VISIBLE)
                                 : (m_nLayoutFlags & ~LAYOUT_VISIBLE));
  SyncCtrlWindow();
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) m_arrChildren[i]->SetVisibleBit(bVisible);
}

void CExtBarButton::SetHotState(bool bHot) {
  bool bCaptured = false;
  const int nKind = bHot ? ANIMATION_HOVER_ON : ANIMATION_HOVER_OFF;
  if (!IsSnapshotLocked() && bHot != IsHotState()) {
    LockSnapshots();
    ClearSnapshots();
    bCaptured = CaptureSiteAndAnimate(false, nKind);
    if (!bCaptured) UnlockSnapshots();
  }
  m_nLayoutFlags = BYTE(bHot ? (m_nLayoutFlags | LAYOUT_HOVER) : (m_nLayoutFlags & ~LAYOUT_HOVER));
  OnStyleChanged();
  if (bCaptured) {
    CaptureSiteAndAnimate(true, nKind);
    UnlockSnapshots();
  }
  SyncCtrlWindow();
}

void CExtBarButton::SetArrowPressed(bool bPressed) {
  m_nBehaviourFlags = BYTE(bPressed ? (m_nBehaviourFlags | BEHAVIOUR_ARROW_PRESSED)
                                    : (m_nBehaviourFlags & ~BEHAVIOUR_ARROW_PRESSED));
}

CExtCmdItem* CExtBarButton::FindCmdItem() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL || IsSeparatorItem()) return NULL;
  LPCTSTR strProfileName = m_pBar->GetCmdProfileName();
  if (strProfileName == NULL) return NULL;
  return g_CmdManager->FindCommand(strProfileName, m_nCmdIdEffective);
}

CString CExtBarButton::CaptionText() const {
  if (IsSeparatorItem()) return CString();
  const CExtCmdItem* pCmdItem = FindCmdItem();
  if (m_pNodeActive != NULL) return m_pNodeActive->GetToolbarText(pCmdItem);
  if (pCmdItem == NULL) return CString();
  CString strText = pCmdItem->m_sToolbarText;
  const int nTab = strText.Find('\t');
  if (nTab >= 0) strText = strText.Left(nTab);
  return strText;
}

void CExtBarButton::PlaceAt(const RECT& rc) {
  if (CExtAnimationSite* pSite = GetSite()) pSite->StopClientAnimation(this);
  ClearSnapshots();
  SetTargetRect(&rc);
  m_rcButton = rc;
  if (m_pCtrl != NULL) SyncCtrlWindow();
}

CRect CExtBarButton::DropDownArea() const {
  CRect rc = m_rcButton;
  const bool bHorizontal =
      KeepsHorizontalLayout() || m_pBar == NULL || !m_pBar->IsVertDocked();
  if (!bHorizontal) {
    rc.top = rc.bottom - g_nDropDownPartExtent;
    return rc;
  }
  bool bRtl = false;
  if (m_pBar != NULL && m_pBar->GetSafeHwnd() != NULL) {
    HWND hWnd = m_pBar->m_pDockBar != NULL ? m_pBar->GetSafeHwnd() : ::GetParent(m_pBar->GetSafeHwnd());
    bRtl = hWnd != NULL && (::GetWindowLongA(m_pBar->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    if (!bRtl && hWnd != NULL) bRtl = (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  }
  if (bRtl)
    rc.right = rc.left + g_nDropDownPartExtent;
  else
    rc.left = rc.right - g_nDropDownPartExtent;
  return rc;
}

void CExtBarButton::AttachMenu(HMENU hMenu, bool bFromFirstSubMenu, bool bOwned) {
  if (m_hMenu != NULL && (m_nBehaviourFlags & BEHAVIOUR_OWNS_MENU) != 0) ::DestroyMenu(m_hMenu);
  m_hMenu = hMenu;
  if (hMenu == NULL) return;
  if (m_pBar != NULL && m_pBar->GetSafeHwnd() != NULL) {
    if (LPCTSTR strProfile = m_pBar->GetCmdProfileName())
      g_CmdManager->LoadCommandsFromMenuHandle(strProfile, hMenu, false, true, true);
  }
  m_nLayoutFlags = BYTE(bFromFirstSubMenu ? (m_nLayoutFlags | LAYOUT_MENU_FROM_FIRST_SUB)
                                          : (m_nLayoutFlags & ~LAYOUT_MENU_FROM_FIRST_SUB));
  ChangeStyleBits(0, STYLE_DISABLED);
  m_nBehaviourFlags = BYTE(bOwned ? (m_nBehaviourFlags | BEHAVIOUR_OWNS_MENU)
                                  : (m_nBehaviourFlags & ~BEHAVIOUR_OWNS_MENU));
}

void CExtBarButton::SetAppendMdiWindowList(bool bAppend) {
  m_nBehaviourFlags = BYTE(bAppend ? (m_nBehaviourFlags | BEHAVIOUR_MDI_WINDOW_LIST)
                                   : (m_nBehaviourFlags & ~BEHAVIOUR_MDI_WINDOW_LIST));
}

bool CExtBarButton::HasPopupMenu(bool /*bCustomizeMode*/) const {
  if (m_hMenu != NULL || IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton))) return true;
  return m_pNodeActive != NULL &&
         ((m_pNodeActive->GetFlags() & kNodeContainer) != 0 || m_pNodeActive->GetChildCount() > 0);
}

CString CExtBarButton::StripMnemonics(const CString& strText) {
  CString strOut;
  const int nLength = strText.GetLength();
  for (int i = 0; i < nLength; ++i) {
    const TCHAR ch = strText[i];
    if (ch != '&') {
      strOut += ch;
    } else if (i + 1 < nLength && strText[i + 1] == '&') {
      strOut += '&';
      ++i;
    }
  }
  return strOut;
}

CSize CExtBarButton::MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) {
  if (KeepsHorizontalLayout()) bHorizontal = true;
  if (m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL &&
      !(IsVerticalLayout() && !ShowsCtrlWhenVertical())) {
    CRect rcCtrl;
    m_pCtrl->GetWindowRect(&rcCtrl);
    m_size = CSize(rcCtrl.Width(), std::max<int>(rcCtrl.Height(), sizeDefault.cy));
    return m_size;
  }
  CSize size(sizeDefault);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (IsSeparatorItem()) {
    (bHorizontal ? size.cx : size.cy) = 6;
  } else {
    if (m_pNodeActive == NULL && FindCmdItem() == NULL) {
      m_size = size;
      return m_size;
    }
    CSize sizeContent(0, 0);
    const CExtCmdIcon* pIcon = FindIcon();
    if (pIcon != NULL && !pIcon->IsEmpty()) {
      sizeContent = pIcon->GetSize();
      if (UsesLargeIcon()) {
        sizeContent.cx *= 2;
        sizeContent.cy *= 2;
      }
    }
    const CString strText = StripMnemonics(CaptionText());
    if (!strText.IsEmpty()) {
      CRect rcText(0, 0, 0, 0);
      dc.DrawText(strText, &rcText, DT_CALCRECT | DT_SINGLELINE);
      if (bHorizontal)
        sizeContent = CSize(sizeContent.cx + rcText.Width() + 6,
                            std::max<int>(sizeContent.cy, rcText.Height()));
      else
        sizeContent = CSize(std::max<int>(sizeContent.cx, rcText.Height()),
                            sizeContent.cy + rcText.Width() + 3);
    }
    size.cx = std::max<int>(size.cx, sizeContent.cx + 6);
    size.cy = std::max<int>(size.cy, sizeContent.cy + 6);
    if (pPM != NULL) pPM->AdjustBarButtonSize(this, size);
  }
  if (!IsSeparatorItem() && HasPopupMenu() && (m_pBar == NULL || !m_pBar->HidesDropDownArrows()))
    (bHorizontal ? size.cx : size.cy) += g_nDropDownPartExtent;
  if (pPM != NULL) {
    CSize sizeExtra(0, 0);
    pPM->GetBarButtonExtraSize(sizeExtra, this);
    if (bHorizontal) {
      size.cx += sizeExtra.cx;
      size.cy = std::max(size.cy, sizeExtra.cy);
    } else {
      size.cx = std::max(size.cx, sizeExtra.cx);
      size.cy += sizeExtra.cy;
    }
  }
  m_size = size;
  return m_size;
}

CExtCmdIcon* CExtBarButton::FindIcon() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return NULL;
  LPCTSTR strProfile = m_pBar->GetCmdProfileName();
  if (strProfile == NULL) return NULL;
  if (INT(m_nCmdIdEffective) <= 0) return NULL;
  const CExtCustomizeCmdTreeNode* pNode = CommandNode();
  if (pNode != NULL && (pNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_AUTO_CHANGE) == 0) {
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, m_nCmdIdEffective);
    // The node answers by its display style (NULL: no icon on the bar);
    // buttons only paint and measure with the icon it owns.
    return const_cast<CExtCmdIcon*>(pNode->GetToolbarIcon(pCmdItem));
  }
  return g_CmdManager->FindCommandIcon(strProfile, m_nCmdIdEffective);
}

CExtCmdIcon* CExtBarButton::FindIconOrEmpty() const {
  static CExtCmdIcon s_iconEmpty;
  CExtCmdIcon* pIcon = FindIcon();
  return pIcon != NULL ? pIcon : &s_iconEmpty;
}

CWnd* CExtBarButton::CommandTarget() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return NULL;
  CWnd* pOwner = m_pBar->GetOwner();
  return pOwner != NULL ? pOwner : m_pBar->GetParent();
}

bool CExtBarButton::IsHorizontalLayout() const {
  if (m_pBar == NULL) return true;
  if ((m_pBar->m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0) return true;
  if ((m_pBar->m_nToolBarFlags & CExtToolControlBar::FLAG_PANEL_LAYOUT) != 0) return true;
  return KeepsHorizontalLayout();
}

bool CExtBarButton::IsPaintNeeded(CDC& dc) const {
  return HasVisibleBit() && (m_nStyle & STYLE_HIDDEN) == 0 && dc.RectVisible(&m_rcButton);
}

void CExtBarButton::UpdateParentChain(CDC& dc) {
  std::vector<CExtBarButton*> chain;
  for (CExtBarButton* p = m_pParentButton; p != NULL; p = p->GetParentButton()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->RenderButton(dc, false, false, false);
}

void CExtBarButton::DrawChildButtons(CDC& dc, bool bChildrenOnly) {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    CExtBarButton* pChild = m_arrChildren[i];
    if (pChild->HasVisibleBit() && (pChild->StyleBits() & STYLE_HIDDEN) == 0)
      pChild->RenderButton(dc, false, !bChildrenOnly, false);
  }
}

void CExtBarButton::DrawButtonDefault(CDC& dc) { RenderButton(dc, false, false, false); }

void CExtBarButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                 bool bChildrenFlag) {
  if (!IsPaintNeeded(dc)) return;
  if (PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (m_pCtrl != NULL && !(IsVerticalLayout() && !ShowsCtrlWhenVertical())) return;
  if (m_rcButton.IsRectEmpty() || !HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0 ||
      !dc.RectVisible(&m_rcButton))
    return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bPushed = IsCheckedOrPressed() && !bCustomizing;
  const bool bEnabled = !IsDisabledItem() || bCustomizing;
  bool bHover = IsHotState() && !bCustomizing;
  if (m_pBar == NULL || !m_pBar->KeepsHoverWhileMenuOpen()) {
    if (CExtToolControlBar::g_bButtonMenuOpen || CExtPopupMenuWnd::IsMenuTracking())
      bHover = false;
    else if (HasTrackingMark())
      bHover = true;
  }
  const bool bIndeterminate = IsIndeterminateItem() && !bCustomizing;
  const CString strCaption = CaptionText();
  std::unique_ptr<CExtCmdIcon> pLarge;
  CExtCmdIcon* pIcon = FindPaintIcon(pLarge);
  const bool bHorizontal = IsHorizontalLayout();
  CFont* pFont = m_pBar != NULL ? m_pBar->GetBarFont(!bHorizontal, true) : NULL;
  const bool bDropDown = HasPopupMenu() && (m_pBar == NULL || !m_pBar->HidesDropDownArrows());
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(this, bHorizontal, m_rcButton, strCaption, pIcon, true, bHover, bPushed,
            bIndeterminate, bEnabled, true, false, false, 9,
            pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL, bDropDown, 0,
            !(bEnabled && (bHover || bPushed)));
  if ((m_nBehaviourFlags & BEHAVIOUR_SPLIT) != 0) {
    info.m_bSeparatedDropDown = true;
    if ((m_nBehaviourFlags & BEHAVIOUR_ARROW_PRESSED) != 0 && bPushed && !bCustomizing)
      info.m_bDropDownPushed = true;
  }
  info.m_lParam = QueryPaintValue(dc);
  info.m_bChecked = (m_nStyle & STYLE_CHECKED) != 0;
  pPM->DrawPushButton(dc, info);
  DrawCustomizeSelection(dc, pPM);
  pLarge.reset();
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

CExtCmdIcon* CExtBarButton::FindPaintIcon(std::unique_ptr<CExtCmdIcon>& pLarge) const {
  CExtCmdIcon* pIcon = FindIcon();
  if (pIcon == NULL || pIcon->IsEmpty() || !UsesLargeIcon()) return pIcon;
  pLarge.reset(new CExtCmdIcon);
  const CSize sizeIcon = pIcon->GetSize();
  return pLarge->AssignScaled(*pIcon, CSize(sizeIcon.cx * 2, sizeIcon.cy * 2)) ? pLarge.get()
                                                                               : pIcon;
}

void CExtBarButton::DrawCustomizeSelection(CDC& dc, CExtPaintManager* pPM) const {
  if (pPM == NULL || m_pBar == NULL || !m_pBar->IsCustomizeModeActive()) return;
  CExtCustomizeSite* pSite = m_pBar->GetOwnerCustomizeSite();
  if (pSite != NULL && pSite->GetExclusiveContext() != NULL &&
      pSite->GetExclusiveContext() == m_pNodeActive)
    pPM->DrawCustomizeSelectionFrame(dc, m_rcButton);
}

int CExtBarButton::QueryPaintValue(CDC& dc) const {
  return m_pBar != NULL ? m_pBar->QueryButtonPaintValue(&dc, const_cast<CExtBarButton*>(this)) : -1;
}

bool CExtBarButton::IsBarAccepting() const {
  return m_pBar != NULL && m_pBar->AcceptsButton(const_cast<CExtBarButton*>(this));
}

bool CExtBarButton::IsCustomizable() const {
  return !IsSeparatorItem() && (m_pCtrl == NULL || m_pCtrl->GetSafeHwnd() == NULL) &&
         m_pNodeActive != NULL;
}

void CExtBarButton::SyncHiddenToNode() {
  if (m_pBar == NULL || m_pNodeActive == NULL) return;
  const bool bHidden = (m_nStyle & STYLE_HIDDEN) != 0;
  m_pNodeActive->ModifyFlags(bHidden ? kNodeHidden : 0, bHidden ? 0 : kNodeHidden);
}

void CExtBarButton::RepaintButton(bool bUpdateNow) {
  if (m_pBar == NULL || !HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0) return;
  m_pBar->InvalidateButtonArea(m_pBar->FindButtonIndex(this));
  if (bUpdateNow && m_pBar->GetSafeHwnd() != NULL) m_pBar->UpdateWindow();
}

bool CExtBarButton::IsAncestorOf(const CExtBarButton* pTBB, bool bDirectOnly) const {
  if (pTBB == NULL) return false;
  for (const CExtBarButton* p = pTBB->GetParentButton(); p != NULL; p = p->GetParentButton()) {
    if (p == this) return true;
    if (bDirectOnly) break;
  }
  return false;
}

CExtBarButton* CExtBarButton::GetChild(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetChildCount()) return NULL;
  return m_arrChildren[nIndex];
}

bool CExtBarButton::SetChild(int nIndex, CExtBarButton* pChild) {
  if (pChild != NULL) pChild->SetParentButton(NULL);
  if (nIndex < 0 || nIndex >= GetChildCount()) return false;
  m_arrChildren[nIndex] = pChild;
  if (pChild != NULL) pChild->SetParentButton(this);
  return true;
}

void CExtBarButton::InsertChild(int nIndex, CExtBarButton* pChild) {
  if (pChild == NULL) return;
  pChild->SetParentButton(NULL);
  if (nIndex < 0 || nIndex > GetChildCount()) nIndex = GetChildCount();
  m_arrChildren.InsertAt(nIndex, pChild);
  pChild->SetParentButton(this);
}

int CExtBarButton::RemoveChildren(int nIndex, int nCount, bool bDelete) {
  const int nChildren = GetChildCount();
  if (nCount == 0 || nIndex < 0 || nIndex >= nChildren) return 0;
  if (nCount < 0 || nIndex + nCount > nChildren) nCount = nChildren - nIndex;
  if (bDelete) {
    for (int i = nIndex; i < nIndex + nCount; ++i) {
      CExtBarButton* pChild = m_arrChildren[i];
      if (CExtAnimationSite* pSite = pChild->GetSite()) pSite->RemoveClient(pChild, false);
      delete pChild;
    }
  }
  m_arrChildren.RemoveAt(nIndex, nCount);
  return nCount;
}

int CExtBarButton::FindChild(const CExtBarButton* pChild) const {
  if (pChild == NULL) return -1;
  for (int i = 0; i < GetChildCount(); ++i)
    if (m_arrChildren[i] == pChild) return i;
  return -1;
}

bool CExtBarButton::IsOnRibbon() const {
  // Looked up by name: the ribbon sits above the tool bars.
  static const CRuntimeClass* s_pRibbonPage = CRuntimeClass::FromName("CExtRibbonPage");
  return m_pBar != NULL && s_pRibbonPage != NULL && m_pBar->IsKindOf(s_pRibbonPage);
}

CObject* CExtBarButton::GetRibbonNode() const {
  static const CRuntimeClass* s_pRibbonNode = CRuntimeClass::FromName("CExtRibbonNode");
  CObject* pNode = reinterpret_cast<CObject*>(m_pNodeActive);
  return pNode != NULL && s_pRibbonNode != NULL && pNode->IsKindOf(s_pRibbonNode) ? pNode : NULL;
}

INT CExtBarButton::GetRibbonLevelValue(INT nLevel) const {
  const CObject* pNode = GetRibbonNode();
  return pNode != NULL ? static_cast<const CExtRibbonNode*>(pNode)->GetLevelValue(nLevel)
                       : GetDefaultRibbonLevelValue();
}

void CExtBarButton::CalcRibbonContentRect(RECT& rcMargins) const {
  g_PaintManager->CalcRibbonGroupMargins(rcMargins, const_cast<CExtBarButton*>(this));
}

bool CExtBarButton::IsRibbonLeaf() const {
  return HasVisibleBit() && (m_nStyle & STYLE_HIDDEN) == 0 && !IsSeparatorItem() &&
         GetChildCount() == 0;
}

CRect CExtBarButton::CalcRibbonLayoutRect() const {
  CRect rc = CalcPaintRect();
  // Looked up by name: the ribbon sits above the tool bars.
  static const CRuntimeClass* s_pGroup = CRuntimeClass::FromName("CExtRibbonButtonGroup");
  static const CRuntimeClass* s_pToolGroup = CRuntimeClass::FromName("CExtRibbonButtonToolGroup");
  const CExtBarButton* pParent = GetParentButton();
  if (!IsRibbonLeaf() || pParent == NULL || pParent->GetParentButton() != NULL || s_pGroup == NULL ||
      !pParent->IsKindOf(s_pGroup) || (s_pToolGroup != NULL && pParent->IsKindOf(s_pToolGroup)))
    return rc;
  const int nSelf = pParent->FindChild(this);
  if (nSelf < 0) return rc;
  // Forward from the button itself, backward from the sibling before it.
  for (int nStep : {1, -1}) {
    for (int i = nStep > 0 ? nSelf : nSelf - 1; i >= 0 && i < pParent->GetChildCount(); i += nStep) {
      const CExtBarButton* pSibling = pParent->GetChild(i);
      if (pSibling == NULL || !pSibling->IsRibbonLeaf()) continue;
      if (pSibling->GetWrap(2)) break;
      const CRect rcSibling = pSibling->CalcPaintRect();
      rc.left = std::min(rc.left, rcSibling.left);
      rc.right = std::max(rc.right, rcSibling.right);
    }
  }
  return rc;
}

CSize CExtBarButton::CalcRibbonSize(CDC& dc, INT nLevel) {
  CSize size(0, 0);
  if (!HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0) return size;
  if (CExtPaintManager* pPM = g_PaintManager.GetManager()) pPM->CalcRibbonButtonSize(size, dc, nLevel, this);
  return size;
}

namespace {

CExtRibbonNode* RibbonNodeOf(const CExtBarButton* pTBB) {
  return static_cast<CExtRibbonNode*>(pTBB->GetRibbonNode());
}

}  // namespace

void CExtBarButton::SetRibbonLevelValue(INT nValue, INT nWhich) {
  if (CExtRibbonNode* pNode = RibbonNodeOf(this)) pNode->SetLevelValue(nValue, nWhich);
}

INT CExtBarButton::GetRibbonSizeForLevel(INT nLevel, BYTE* pnFlag) const {
  if (pnFlag != NULL) *pnFlag = 0;
  const CExtRibbonNode* pNode = RibbonNodeOf(this);
  return pNode != NULL ? pNode->GetSizeForLevel(nLevel, pnFlag) : 2;
}

void CExtBarButton::ScanRibbonSizeLevels(INT& nLower, INT& nUpper) const {
  INT nPrevSize = 32761;
  BYTE nPrevFlag = 0;
  for (INT nLevel = 10; nLevel >= 0; --nLevel) {
    BYTE nFlag = 0;
    const INT nSize = GetRibbonSizeForLevel(nLevel, &nFlag);
    if (nSize != nPrevSize || nFlag != nPrevFlag) {
      nLower = std::min(nLower, nLevel);
      nUpper = std::max(nUpper, nLevel);
    }
    nPrevSize = nSize;
    nPrevFlag = nFlag;
  }
  for (int i = 0; i < GetChildCount(); ++i)
    if (const CExtBarButton* pChild = GetChild(i)) pChild->ScanRibbonSizeLevels(nLower, nUpper);
}

bool CExtBarButton::RibbonSizeForLevelFlag(INT nVisualLevel) const {
  BYTE nFlag = 0;
  GetRibbonSizeForLevel(nVisualLevel, &nFlag);
  return nFlag != 0;
}

INT CExtBarButton::GetRibbonVisualLevel() const {
  const CExtRibbonNode* pNode = RibbonNodeOf(this);
  return pNode != NULL ? pNode->GetVisualLevel() : 10;
}

bool CExtBarButton::SetRibbonVisualLevel(INT nVisualLevel) {
  CExtRibbonNode* pNode = RibbonNodeOf(this);
  return pNode != NULL && pNode->SetVisualLevel(nVisualLevel);
}

INT CExtBarButton::GetRibbonLayoutParam() const {
  const CExtRibbonNode* pNode = RibbonNodeOf(this);
  return pNode != NULL ? pNode->GetLayoutParam() : 10;
}

bool CExtBarButton::SetRibbonLayoutParam(INT nParam) {
  if (CExtRibbonNode* pNode = RibbonNodeOf(this)) pNode->SetLayoutParam(nParam);
  return false;
}

void CExtBarButton::LayoutRibbonContent(CDC& dc) {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    CExtBarButton* pChild = m_arrChildren[i];
    if (pChild->HasVisibleBit() && (pChild->StyleBits() & STYLE_HIDDEN) == 0)
      pChild->LayoutRibbonContent(dc);
  }
}

INT CExtBarButton::GetRibbonSpacing(bool /*bHorizontal*/) const { return 2; }

// CExtAnimationClient overrides

bool CExtBarButton::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                           int eAnimationKind) {
  if (pDC != NULL && m_pBar != NULL) {
    if (IsNonClientAnimation())
      m_pBar->PaintNcArea(*pDC);
    else
      m_pBar->PaintClientBackground(*pDC);
    RenderButton(*pDC, true, false, false);
  }
  return CExtAnimationClient::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

bool CExtBarButton::PaintFrame(CDC* pDC) {
  if (GetSite() == NULL && m_pBar != NULL) SetSite(m_pBar);
  const bool bPainted = CExtAnimationClient::PaintFrame(pDC);
  if (bPainted && pDC != NULL) DrawChildButtons(*pDC, true);
  return bPainted;
}

const CExtAnimationParameters* CExtBarButton::QueryAnimationParameters(int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  return pPM != NULL ? pPM->GetAnimationParameters(eAnimationKind,
                                                   const_cast<CExtBarButton*>(this))
                     : NULL;
}
