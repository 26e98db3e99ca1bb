#include "uilib/ribbon/CExtRibbonButton.h"

#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtRibbonButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonDialogLauncher, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonTabPage, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonFile, CExtRibbonButtonGallery)
IMPLEMENT_DYNCREATE(CExtRibbonButtonQuickAccessContentExpand, CExtRibbonButton)

CExtRibbonButton::CExtRibbonButton(CExtToolControlBar* pBar, UINT nCmdID,
                                   UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}
CExtRibbonButton::~CExtRibbonButton() {}

CExtRibbonNode* CExtRibbonButton::RibbonNode() const {
  return static_cast<CExtRibbonNode*>(GetRibbonNode());
}

INT CExtRibbonButton::GetRibbonLevelValue(INT nLevel) const {
  const CExtRibbonNode* pNode = RibbonNode();
  if (pNode == NULL) return GetDefaultRibbonLevelValue();
  const CExtCustomizeCmdTreeNode* pParent = pNode->GetParentNode();
  if (pParent != NULL &&
      (pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeRightButtonsCollection)) ||
       pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection))))
    return 0;
  return CExtBarButton::GetRibbonLevelValue(nLevel);
}

namespace {

// The library's "File" text.
const UINT kStringFile = 30519;
// How far the keyboard's focus cue lies inside a tab's edges.
const int kKeyboardCueInset = 3;
// The page as a ribbon bar, or null.
CExtRibbonBar* RibbonBarOf(CExtRibbonPage* pPage) {
  return pPage != NULL && pPage->IsKindOf(RUNTIME_CLASS(CExtRibbonBar)) ? static_cast<CExtRibbonBar*>(pPage)
                                                                      : NULL;
}

// Buttons made with command id 0 are no separators on the ribbon.
void ClearSeparatorStyle(CExtBarButton* pTBB) {
  pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_SEPARATOR);
}

// Removes style bits without running any command update.
void RemoveStyleBits(CExtBarButton* pTBB, UINT nBits) {
  if ((pTBB->StyleBits() & nBits) != 0) pTBB->ChangeStyleBits(0, nBits);
}

}  // namespace

CString CExtRibbonButton::CaptionText() const {
  if (GetRibbonLevelValue(0) == 0) return CString();
  return CExtBarButton::CaptionText();
}

CRect CExtRibbonButton::DropDownArea() const {
  if (GetRibbonLevelValue(0) != 2) return CExtBarButton::DropDownArea();
  CRect rc(0, 0, 0, 0);
  g_PaintManager->GetRibbonDropDownRect(rc, const_cast<CExtRibbonButton*>(this));
  return rc;
}

CExtCmdIcon* CExtRibbonButton::FindIcon() const {
  CExtRibbonNode* pNode = RibbonNode();
  if (pNode == NULL || (pNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_COLOR) != 0)
    return CExtBarButton::FindIcon();
  CExtRibbonButton* pThis = const_cast<CExtRibbonButton*>(this);
  const bool bLarge = GetRibbonLevelValue(0) == 2;
  CExtCmdIcon& icon = bLarge ? pNode->m_iconLarge : pNode->m_iconSmall;
  const CExtCmdIcon& other = bLarge ? pNode->m_iconSmall : pNode->m_iconLarge;
  if (icon.IsEmpty() && !other.IsEmpty()) {
    CSize size(0, 0);
    g_PaintManager->GetRibbonIconSize(size, pThis, bLarge ? 2 : 0);
    icon.AssignFrom(other);
    icon.Scale(size);
  }
  // A node with neither icon shows its command's icon.
  if (icon.IsEmpty()) return CExtBarButton::FindIcon();
  return &icon;
}

bool CExtRibbonButton::HasPopupMenu(bool /*bCustomizeMode*/) const {
  const CExtCustomizeCmdTreeNode* pNode = CommandNode(true);
  return pNode != NULL && pNode->GetChildCount() > 0;
}

CExtRibbonPage* CExtRibbonButton::GetRibbonPage(const CExtBarButton* pTBB) {
  if (pTBB == NULL) return NULL;
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) return NULL;
  return static_cast<CExtRibbonPage*>(pBar);
}

void CExtRibbonButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                    bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (!IsShownItem() || AttachedControl() != NULL) return;
  if (IsSeparatorItem()) {
    g_PaintManager->DrawRibbonSeparator(dc, this);
    return;
  }
  if (GetChildCount() > 0) {
    if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
    return;
  }
  CExtBarButton::RenderButton(dc, false, false, false);
}

// The derived buttons add nothing to construction yet.
#define VANTREX_RIBBON_BUTTON_CTOR(class_name, base_class_name)             \
  class_name::class_name(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle) \
      : base_class_name(pBar, nCmdID, nStyle) {}                             \
  class_name::~class_name() {}

CExtRibbonButtonDialogLauncher::CExtRibbonButtonDialogLauncher(CExtToolControlBar* pBar,
                                                               UINT nCmdID, UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle) {
  ClearSeparatorStyle(this);
}
CExtRibbonButtonDialogLauncher::~CExtRibbonButtonDialogLauncher() {}
CExtRibbonButtonTabPage::CExtRibbonButtonTabPage(CExtToolControlBar* pBar, UINT nCmdID,
                                                 UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle), m_bSelectedTab(false), m_nTabRowAlpha(255) {
  ClearSeparatorStyle(this);
}
CExtRibbonButtonTabPage::~CExtRibbonButtonTabPage() {}

CString CExtRibbonButtonTabPage::CaptionText() const {
  if (const CExtCustomizeCmdTreeNode* pNode = CommandNode(true)) {
    CString s = pNode->GetToolbarText(NULL, true);
    if (s.IsEmpty()) s = pNode->GetMenuText(NULL);
    if (s.IsEmpty()) s = pNode->GetNameText();
    if (!s.IsEmpty()) return s;
  }
  return CExtBarButton::CaptionText();
}

void CExtRibbonButtonTabPage::RefreshCmdUI(CWnd*, bool, int) {
  RemoveStyleBits(this, STYLE_CHECKED | STYLE_PRESSED | STYLE_DISABLED);
}

CSize CExtRibbonButtonTabPage::MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) {
  CSize size = CExtBarButton::MeasureButton(dc, sizeDefault, bHorizontal);
  size.cx += g_PaintManager->ScaleForDpi(4, 0);
  return size;
}

void CExtRibbonButtonTabPage::ExecuteCommand() {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) {
    CExtRibbonButton::ExecuteCommand();
    return;
  }
  const HWND hWndPage = pPage->GetSafeHwnd();
  const BYTE nOld = pPage->m_nMenuBarOptions2;
  pPage->m_nMenuBarOptions2 |= CExtMenuControlBar::OPTION2_RIBBON_MODE;
  CExtRibbonButton::ExecuteCommand();
  // Restored rather than cleared: a page keeps its ribbon mode raised.
  if (::IsWindow(hWndPage) && CWnd::FromHandlePermanent(hWndPage) == pPage)
    pPage->m_nMenuBarOptions2 = BYTE((pPage->m_nMenuBarOptions2 & ~CExtMenuControlBar::OPTION2_RIBBON_MODE) |
                                     (nOld & CExtMenuControlBar::OPTION2_RIBBON_MODE));
}

void CExtRibbonButtonTabPage::HandleClick(CPoint point, bool bDown) {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return;
  const HWND hWndPage = pPage->GetSafeHwnd();
  CExtRibbonBar* pBar = RibbonBarOf(pPage);
  const bool bTabPopupMode = pBar != NULL && pBar->IsTabPopupMode();
  if (bDown) {
    ExecuteCommand();
    // The command may have rebuilt the page's buttons, this one with them.
    if (!::IsWindow(hWndPage) || pPage->FindButtonIndex(this) < 0) return;
    if (!bTabPopupMode && !pPage->IsRibbonExpanded()) pPage->SetRibbonExpandedRecalc(true);
    return;
  }
  // A keyboard activation (no pointer) shows a collapsed ribbon's page.
  if (point == CPoint(0, 0) && bTabPopupMode) pBar->ShowPageInPopup(this, true);
}

bool CExtRibbonButtonTabPage::OnDblClick(CPoint /*point*/) {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return true;
  const CExtRibbonBar* pBar = RibbonBarOf(pPage);
  if (pBar != NULL && pBar->IsTabPopupMode())
    pPage->SetRibbonExpandedRecalc(!pPage->IsRibbonExpanded());
  else if (pPage->IsRibbonExpanded())
    pPage->SetRibbonExpandedRecalc(false);
  return true;
}

void CExtRibbonButtonTabPage::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                           bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  CExtRibbonPage* pPage = GetRibbonPage(this);
  bool bSelected = IsSelectedTab();
  if (bSelected && pPage != NULL && !pPage->IsRibbonExpanded()) {
    // A collapsed ribbon shows its selected tab only while that tab's page
    // is (or is about to be) shown in a popup.
    const CExtRibbonBar* pBar = RibbonBarOf(pPage);
    const CExtRibbonPopupMenuWnd* pPopup = pBar != NULL ? pBar->m_pPagePopup : NULL;
    const bool bPopupShown = pPopup != NULL && pPopup->GetSafeHwnd() != NULL &&
                             ::IsWindowVisible(pPopup->GetSafeHwnd());
    bSelected = pBar != NULL && pBar->IsTabPopupMode() &&
                (pBar->GetPendingTrackIndex() == pBar->FindButtonIndex(this) || bPopupShown);
  }
  CExtToolControlBar* pBar = OwnerBar();
  CFont* pFont = pBar != NULL ? pBar->GetBarFont(false, false) : NULL;
  HFONT hFont = pFont != NULL && pFont->GetSafeHandle() != NULL
                    ? static_cast<HFONT>(pFont->GetSafeHandle())
                    : static_cast<HFONT>(g_PaintManager->m_FontNormal.GetSafeHandle());
  const CString sCaption = CaptionText();
  // The painter's tab takes the tab's own rectangle (it finds the row
  // through the button), not the row and the tab as two rectangles.
  g_PaintManager->DrawRibbonTabButton(dc, this, bSelected, CalcPaintRect(), hFont, sCaption, FindIcon(),
                                 this, IsHotState(), IsCheckedOrPressed(), IsEnabledItem(),
                                 COLORREF(-1), COLORREF(-1));
  // Deviation: the tab the keyboard is on carries the focus cue; the pressed mark the keyboard gives it is stripped by the tab's command update and the selected tab's picture is the same with the keyboard on it or not, which left a keyboard mode no one could see.
  if (pPage != NULL && pPage->IsMenuTrackPending() && pPage->GetPendingTrackIndex() >= 0 &&
      pPage->GetPendingTrackIndex() == pPage->FindButtonIndex(this)) {
    CRect rcCue = CalcPaintRect();
    const int nInset = g_PaintManager->ScaleForDpi(kKeyboardCueInset, 0);
    rcCue.DeflateRect(nInset, nInset);
    if (!rcCue.IsRectEmpty()) dc.DrawFocusRect(&rcCue);
  }
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

bool CExtRibbonButtonTabPage::IsSelectedTab() const {
  const CExtCustomizeCmdTreeNode* pNode = CommandNode(true);
  if (pNode == NULL || !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPage)))
    return m_bSelectedTab;
  return static_cast<const CExtRibbonNodeTabPage*>(pNode)->IsSelectedPage();
}

BYTE CExtRibbonButtonTabPage::IsTabRowOverflowed() const {
  const CExtRibbonPage* pPage = GetRibbonPage(this);
  return pPage != NULL ? pPage->GetTabSeparatorOpacity(this) : m_nTabRowAlpha;
}

CExtRibbonButtonFile::CExtRibbonButtonFile(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtRibbonButtonGallery(pBar, nCmdID, nStyle), m_nFileFlags(0) {
  ClearSeparatorStyle(this);
}
CExtRibbonButtonFile::~CExtRibbonButtonFile() {}

CExtCustomizeCmdTreeNode* CExtRibbonButtonFile::CommandNode(bool /*bBasic*/) const {
  const CExtRibbonBar* pBar = RibbonBarOf(GetRibbonPage(this));
  return pBar != NULL ? pBar->FindFileNode() : NULL;
}

CExtCmdIcon* CExtRibbonButtonFile::FindIcon() const {
  return m_iconFile.IsEmpty() ? NULL : const_cast<CExtCmdIcon*>(&m_iconFile);
}

CSize CExtRibbonButtonFile::MeasureButton(CDC& dc, const SIZE&, bool) {
  m_nFileFlags &= BYTE(~FILE_MEASURED_BY_BAR);
  CExtRibbonBar* pBar = RibbonBarOf(GetRibbonPage(this));
  if (pBar != NULL && pBar->LayoutFileButtonArea(dc)) {
    m_nFileFlags |= FILE_MEASURED_BY_BAR;
    return GetCustomSize();
  }
  CFont* pFont = OwnerBar() != NULL ? OwnerBar()->GetBarFont(false, true) : NULL;
  HGDIOBJ hOld = pFont != NULL && pFont->GetSafeHandle() != NULL
                     ? ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle())
                     : NULL;
  CRect rc(0, 0, 0, 0);
  dc.DrawText(CaptionText(), &rc, DT_CALCRECT | DT_SINGLELINE);
  if (hOld != NULL) ::SelectObject(dc.GetSafeHdc(), hOld);
  const CSize size(rc.Width() + 16, rc.Height() + 8);
  SetCustomSize(size);
  return size;
}

void CExtRibbonButtonFile::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                        bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  CExtRibbonBar* pBar = RibbonBarOf(GetRibbonPage(this));
  if (pBar == NULL || !pBar->PaintFileButtonArea(dc)) {
    const bool bEnabled = IsEnabledItem();
    CExtToolControlBar* pOwner = OwnerBar();
    CFont* pFont = pOwner != NULL ? pOwner->GetBarFont(false, true) : NULL;
    const CString sCaption = CaptionText();
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    // No source button: the look would add the drop-down arrow of a button with a menu.
    info.Init(NULL, true, CalcPaintRect(), sCaption, NULL, false, bEnabled && IsHotState(),
              bEnabled && IsCheckedOrPressed(), false, bEnabled, true, false, false,
              1 | 8,  // centred along and across
              pFont != NULL ? static_cast<HFONT>(pFont->GetSafeHandle()) : NULL, false, 0, false);
    g_PaintManager->DrawPushButton(dc, info);
  }
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

UINT CExtRibbonButtonFile::OpenPopup(CPoint point, bool bSelectFirst, bool /*bNoAnimation*/) {
  const UINT kNothing = UINT(-1);
  CExtToolControlBar* pBar = OwnerBar();
  CExtCustomizeCmdTreeNode* pNode = CommandNode();
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsCustomizeModeActive() ||
      (IsDisabledItem() && !CanTrackMenu()) || pNode == NULL ||
      !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGallery)) || !HasPopupMenu(false) ||
      CExtToolControlBar::g_bButtonMenuOpen)
    return kNothing;
  auto* pFileNode = static_cast<CExtRibbonNodeGallery*>(pNode);
  const HWND hWndBar = pBar->GetSafeHwnd();
  CExtToolControlBar::CancelAllButtonTracking();
  CExtToolControlBar::g_bButtonMenuOpen = 0;
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  pBar->ClientToScreen(&point);
  DWORD dwFlags = GetTrackAlignment() | 0x108900u;
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  const INT nIndex = pBar->FindButtonIndex(this);
  pBar->SetTrackedButton(nIndex);
  auto* pPopup = new CExtRibbonGalleryPopupMenuWnd(hWndBar, this);
  pPopup->m_nGalleryFlags =
      BYTE((pPopup->m_nGalleryFlags | CExtRibbonGalleryPopupMenuWnd::GALLERY_AT_RIGHT) &
           ~CExtRibbonGalleryPopupMenuWnd::GALLERY_HAS_FOCUS);
  pPopup->m_sizeControl = pFileNode->m_sizePopupGalleryControl;
  pPopup->m_sizeControlMin = pFileNode->m_sizePopupGalleryControlMin;
  pPopup->m_sizeControlMax = pFileNode->m_sizePopupGalleryControlMax;
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : hWndBar;
  rcExclude.bottom -= g_PaintManager->GetRibbonFileButtonOffset(pBar);
  bool bTracked = false;
  if (pPopup->InitTopLevel(hWndTarget) && pPopup->BuildFromCmdTree(hWndTarget, pFileNode, true)) {
    pPopup->ApplyControlSizeLimits();
    // The bar hears the menu too: it answers the Options and Exit buttons the command target does not.
    pPopup->SetNotifyMenuClosedHWND(hWndBar);
    bTracked = pPopup->TrackAtPoint(dwFlags, point.x, point.y, &rcExclude, pBar, NULL, NULL, true);
  }
  if (!bTracked) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return kNothing;
  }
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  if (::IsWindow(hWndBar)) pBar->SetTrackedButton(nIndex);
  return kNothing;
}

CString CExtRibbonButtonFile::CaptionText() const {
  CString s;
  if (!g_ResourceManager->LoadStringById(s, kStringFile) || s.IsEmpty()) s = "File";
  return s;
}

void CExtRibbonButtonFile::RefreshCmdUI(CWnd*, bool, int) {
  RemoveStyleBits(this, STYLE_DISABLED);
}

CExtRibbonButtonQuickAccessContentExpand::CExtRibbonButtonQuickAccessContentExpand(
    CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle) {
  ClearSeparatorStyle(this);
}
CExtRibbonButtonQuickAccessContentExpand::~CExtRibbonButtonQuickAccessContentExpand() {}

void CExtRibbonButtonQuickAccessContentExpand::RefreshCmdUI(CWnd*, bool, int) {
  RemoveStyleBits(this, STYLE_DISABLED);
}

CSize CExtRibbonButtonQuickAccessContentExpand::MeasureButton(CDC& dc, const SIZE&, bool) {
  CExtRibbonBar* pBar = RibbonBarOf(GetRibbonPage(this));
  if (pBar == NULL || !pBar->MeasureQatbExpandButton(dc)) return CSize(0, 0);
  return GetCustomSize();
}

void CExtRibbonButtonQuickAccessContentExpand::RenderButton(CDC& dc, bool bRepaintParents,
                                                            bool bPaintChildren, bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (CExtRibbonBar* pBar = RibbonBarOf(GetRibbonPage(this))) pBar->PaintQatbExpandButton(dc);
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

UINT CExtRibbonButtonQuickAccessContentExpand::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  const UINT kNothing = UINT(-1);
  CExtRibbonPage* pPage = GetRibbonPage(this);
  CExtRibbonBar* pBar = RibbonBarOf(pPage);
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsCustomizeModeActive() ||
      (IsDisabledItem() && !CanTrackMenu()) || !HasPopupMenu(false))
    return kNothing;
  const HWND hWndBar = pBar->GetSafeHwnd();
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  pBar->ClientToScreen(&point);
  DWORD dwFlags = GetTrackAlignment() | CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS | 0x100100u;
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  if (CExtToolControlBar::g_bMenuTrackByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SHOW_ALL;
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  CExtToolControlBar::g_bButtonMenuOpen = 0;
  auto* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->LoadMenuResource(hWndBar, IDR_EXT_MENU_RIBBON_QATB)) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return kNothing;
  }
  CString sCaption;
  if (g_ResourceManager->LoadStringById(sCaption, IDS_EXT_RIBBON_QATB_MENU_CAPTION) && !sCaption.IsEmpty())
    pPopup->SetCaptionText(sCaption);
  pBar->FilterQatbMenu(*pPopup, false, false);
  CSize sizeOffset(0, 0);
  g_PaintManager->GetQuickAccessExpandButtonSize(sizeOffset, NULL, this);
  point.Offset(sizeOffset);
  rcExclude.left += sizeOffset.cx;
  rcExclude.bottom += sizeOffset.cy;
  if (!pPopup->TrackAtPoint(dwFlags, point.x, point.y, &rcExclude, pBar,
                            &CExtToolControlBar::PaintTrackedButtonCallback, NULL, true)) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return kNothing;
  }
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  if (::IsWindow(hWndBar)) pBar->SetTrackedButton(pBar->FindButtonIndex(this));
  return kNothing;
}

bool CExtRibbonButtonDialogLauncher::IsCheckStyleButton() const { return true; }

CSize CExtRibbonButton::MeasureButton(CDC& dc, const SIZE&, bool) { return CalcRibbonSize(dc, -1); }

void CExtRibbonButton::CalcRibbonContentRect(RECT& rcMargins) const {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) {
    CExtBarButton::CalcRibbonContentRect(rcMargins);
    return;
  }
  rcMargins = pPage->GetGroupMargins(const_cast<CExtRibbonButton*>(this));
}

INT CExtRibbonButton::GetRibbonSpacing(bool bHorizontal) const {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return CExtBarButton::GetRibbonSpacing(bHorizontal);
  return pPage->GetButtonSpacing(const_cast<CExtRibbonButton*>(this), bHorizontal ? 1 : 0);
}

void CExtRibbonButton::MeasureTextExtent(SIZE& size, CDC& dc) {
  size.cx = size.cy = 0;
  const CString sCaption = CaptionText();
  if (sCaption.IsEmpty()) return;
  CFont* pFont = OwnerBar() != NULL ? OwnerBar()->GetBarFont(false, true) : NULL;
  HGDIOBJ hOld = pFont != NULL && pFont->GetSafeHandle() != NULL
                     ? ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle())
                     : NULL;
  CRect rc(0, 0, 0, 0);
  dc.DrawText(sCaption, &rc, DT_CALCRECT);
  if (hOld != NULL) ::SelectObject(dc.GetSafeHdc(), hOld);
  CSize sizeMargins(0, 0);
  g_PaintManager->GetRibbonTextMargins(sizeMargins, dc, 2, this);
  size.cx = rc.Width() + sizeMargins.cx;
  size.cy = rc.Height();
}

bool CExtRibbonButtonDialogLauncher::HasVisibleBit() const {
  CExtRibbonButtonDialogLauncher* pThis = const_cast<CExtRibbonButtonDialogLauncher*>(this);
  if (!g_PaintManager->IsDialogLauncherVisible(pThis)) return false;
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return false;
  CExtBarButton* pParent = GetParentButton();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
      !pPage->HasGroupCaption(pParent))
    return false;
  if (pPage->IsGroupPopupCopy() && !g_PaintManager->IsRibbonGroupCollapsed(pPage)) return false;
  return CExtRibbonButton::HasVisibleBit();
}

CSize CExtRibbonButtonDialogLauncher::CalcRibbonSize(CDC& dc, INT) {
  CSize size(0, 0);
  g_PaintManager->GetDialogLauncherSize(size, &dc, this);
  return size;
}

CSize CExtRibbonButtonDialogLauncher::MeasureButton(CDC& dc, const SIZE&, bool) {
  const CSize size = CalcRibbonSize(dc, -1);
  SetCustomSize(size);
  return size;
}

void CExtRibbonButtonDialogLauncher::RenderButton(CDC& dc, bool bRepaintParents,
                                                  bool bPaintChildren, bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  g_PaintManager->DrawDialogLauncher(dc, this);
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}
