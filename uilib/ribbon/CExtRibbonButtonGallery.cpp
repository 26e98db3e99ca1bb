#include "uilib/ribbon/CExtRibbonButtonGallery.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtRibbonButtonGallery, CExtRibbonButton)

namespace {

// The in-place gallery's height before scaling, and what is added after.
const INT kInplaceHeight = 52;
const INT kInplaceExtraHeight = 8;

// Track flags of the gallery popup besides the alignment: every item shown,
// owner-drawn items, no animation, the expand effect forced.
const DWORD kPopupTrackFlags = 0x108900;
const DWORD kSelectFirst = 0x40;

// The over-gallery point OpenPopup takes.
const LONG kOverGallery = -32767;

// The button's gallery node; null for another node.
CExtRibbonNodeGallery* GalleryNode(const CExtBarButton* pTBB) {
  CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode();
  if (pNode == NULL || !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGallery))) return NULL;
  return static_cast<CExtRibbonNodeGallery*>(pNode);
}

}  // namespace

CExtRibbonButtonGallery::CExtRibbonButtonGallery(CExtToolControlBar* pBar, UINT nCmdID,
                                                 UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle), m_nGalleryFlags(0) {
  m_wndGallery.m_pGalleryButton = this;
  m_wndGallery.m_dwGalleryFlags |= CExtRibbonGalleryWnd::FLAG_INPLACE;
}

CExtRibbonButtonGallery::~CExtRibbonButtonGallery() {
  if (AttachedControl() == &m_wndGallery) AttachControl(NULL, true);
  if (m_wndGallery.GetSafeHwnd() != NULL) m_wndGallery.DestroyWindow();
}

// In-place gallery -------------------------------------------------------------------------

bool CExtRibbonButtonGallery::CreateInplaceGallery() {
  CExtToolControlBar* pBar = OwnerBar();
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || m_wndGallery.GetSafeHwnd() != NULL ||
      !HasWidthRule())
    return false;
  if (!m_wndGallery.Create(pBar, CRect(0, 0, 0, 0), CommandId(),
                           WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           CExtRibbonGalleryWnd::STYLE_GALLERY))
    return false;
  CWnd* pOwner = pBar->GetOwner();
  if (pOwner == NULL) pOwner = pBar->GetParent();
  m_wndGallery.SetOwner(pOwner);
  AttachControl(&m_wndGallery, true);
  OnInitGalleryContent(m_wndGallery, NULL);
  return true;
}

bool CExtRibbonButtonGallery::HasWidthRule() const {
  const CExtRibbonNodeGallery* pNode = GalleryNode(this);
  if (pNode == NULL) return false;
  const CExtRibbonNode::CLayoutRules& arrRules = pNode->GetLayoutRulesConst();
  for (INT_PTR i = 0; i < arrRules.GetSize(); ++i)
    if (CExtRibbonNode::RuleSize(arrRules[i]) > 2) return true;
  return false;
}

bool CExtRibbonButtonGallery::HasInplaceGallery() const {
  const CExtRibbonPage* pPage = GetRibbonPage(this);
  // Deviation: a gallery window still to be made counts too; the popup measures its page before the window can exist, and held the gallery one small button tall.
  if (pPage != NULL && pPage->IsGroupPopupCopy()) return m_wndGallery.GetSafeHwnd() != NULL || HasWidthRule();
  const CExtBarButton* pTop = this;
  for (const CExtBarButton* p = this; p != NULL; p = p->GetParentButton()) {
    if (!p->HasVisibleBit() || (p->StyleBits() & STYLE_HIDDEN) != 0) return false;
    pTop = p;
  }
  if (pTop != this && pTop->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
      static_cast<const CExtRibbonButtonGroup*>(pTop)->IsCollapsed())
    return false;
  return GetRibbonLevelValue(0) > 2;
}

CExtRibbonGalleryWnd* CExtRibbonButtonGallery::GetGalleryWnd() { return &m_wndGallery; }

void CExtRibbonButtonGallery::OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery,
                                                   CExtRibbonGalleryPopupMenuWnd* pPopup) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnInitGalleryContent(wndGallery, pPopup, this);
}

void CExtRibbonButtonGallery::SetPopupOpen(bool bOpen) {
  if (bOpen)
    m_nGalleryFlags |= FLAG_POPUP_OPEN;
  else
    m_nGalleryFlags &= BYTE(~FLAG_POPUP_OPEN);
  RepaintButton(false);
  if (!bOpen) SetHotState(false);
  if (m_wndGallery.GetSafeHwnd() != NULL) {
    m_wndGallery.Invalidate(TRUE);
    m_wndGallery.m_wndInplaceScrollBar.Invalidate(TRUE);
  }
}

// Button overrides ---------------------------------------------------------------------------

void CExtRibbonButtonGallery::AssignBar(CExtToolControlBar* pBar) {
  CExtRibbonButton::AssignBar(pBar);
  if (CommandId() != 0) CreateInplaceGallery();
}

CSize CExtRibbonButtonGallery::CalcRibbonSize(CDC& dc, INT nLevel) {
  const INT nSize = GetRibbonLevelValue(0);
  if (HasInplaceGallery() && nSize > 2) {
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    return CSize(pPM->ScaleForDpi(nSize, 0),
                 pPM->ScaleForDpi(kInplaceHeight, 1) + kInplaceExtraHeight);
  }
  return CExtRibbonButton::CalcRibbonSize(dc, nLevel);
}

void CExtRibbonButtonGallery::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                           bool bChildrenFlag) {
  if (HasInplaceGallery()) return;
  CExtRibbonButton::RenderButton(dc, bRepaintParents, bPaintChildren, bChildrenFlag);
}

bool CExtRibbonButtonGallery::IsCheckedOrPressed() const {
  return IsPopupOpen() || CExtRibbonButton::IsCheckedOrPressed();
}

bool CExtRibbonButtonGallery::HasPopupMenu(bool bCustomizeMode) const {
  return GalleryNode(this) != NULL || CExtRibbonButton::HasPopupMenu(bCustomizeMode);
}

bool CExtRibbonButtonGallery::IsInvalidateSuppressed() const {
  if (!HasInplaceGallery() || m_wndGallery.GetSafeHwnd() == NULL ||
      !m_wndGallery.IsWindowVisible())
    return false;
  const_cast<CExtRibbonGalleryWnd&>(m_wndGallery).Invalidate(TRUE);
  return true;
}

void CExtRibbonButtonGallery::LayoutRibbonContent(CDC& dc) {
  CExtRibbonButton::LayoutRibbonContent(dc);
  CreateInplaceGallery();
  if (m_wndGallery.GetSafeHwnd() == NULL) return;
  if (!HasInplaceGallery()) {
    m_wndGallery.ShowWindow(SW_HIDE);
    return;
  }
  const CRect rc = CalcPaintRect();
  m_wndGallery.MoveWindow(&rc, TRUE);
  m_wndGallery.ShowWindow(SW_SHOWNOACTIVATE);
}

UINT CExtRibbonButtonGallery::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = OwnerBar();
  CExtRibbonNodeGallery* pNode = GalleryNode(this);
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pBar->IsCustomizeModeActive() ||
      (IsDisabledItem() && !CanTrackMenu()) || !HasPopupMenu() || pNode == NULL)
    return UINT(-1);
  const INT nIndex = pBar->FindButtonIndex(this);
  if (CExtToolControlBar::g_bButtonMenuOpen && pBar->m_nBtnIdxMenuTracking == nIndex)
    return UINT(-1);
  const BYTE bMenuOpenBefore = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpenBefore;
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget = pTarget != NULL ? pTarget->GetSafeHwnd() : pBar->GetSafeHwnd();

  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const bool bOverGallery = point.x == kOverGallery && point.y == kOverGallery &&
                            GetRibbonLevelValue(0) > 2 && m_wndGallery.GetSafeHwnd() != NULL &&
                            m_wndGallery.IsWindowVisible();
  CRect rcExclude = CalcPaintRect();
  if (bOverGallery) point = rcExclude.TopLeft();
  pBar->ClientToScreen(&rcExclude);
  pBar->ClientToScreen(&point);

  DWORD dwFlags = GetTrackAlignment() | kPopupTrackFlags;
  if (bSelectFirst) dwFlags |= kSelectFirst;
  (void)bNoAnimation;  // the popup never animates (kPopupTrackFlags)
  pBar->SetTrackedButton(nIndex);

  CExtRibbonGalleryPopupMenuWnd* pPopup =
      new CExtRibbonGalleryPopupMenuWnd(pBar->GetSafeHwnd(), this);
  pPopup->m_sizeControl = pNode->m_sizePopupGalleryControl;
  pPopup->m_sizeControlMin = pNode->m_sizePopupGalleryControlMin;
  pPopup->m_sizeControlMax = pNode->m_sizePopupGalleryControlMax;
  CRect rcBorders(0, 0, 0, 0);
  pPM->GetMenuBorderMetrics(rcBorders, pPopup);
  if (bOverGallery) {
    pPopup->m_sizeControl.cx = rcExclude.Width();
    point.x -= rcBorders.left;
    point.y -= rcBorders.top;
  } else {
    pPopup->m_sizeControl.cx += ::GetSystemMetrics(SM_CXVSCROLL);
  }
  pPopup->m_sizeControl.cx += rcBorders.left + rcBorders.right;

  bool bTracked = false;
  if (pPopup->InitTopLevel(hWndTarget) && pPopup->BuildFromCmdTree(hWndTarget, pNode, true)) {
    pPopup->ApplyControlSizeLimits();
    CExtPaintManager::PumpPaintMessagesAll(false, false, true);
    if (bOverGallery)
      bTracked = pPopup->TrackAtPoint(dwFlags, point.x, point.y, NULL, NULL, NULL, NULL, true);
    else
      bTracked = pPopup->TrackAtPoint(dwFlags, point.x, point.y, &rcExclude, pBar,
                                      &CExtToolControlBar::PaintTrackedButtonCallback, NULL, true);
  }
  if (!bTracked) {
    delete pPopup;
    CExtToolControlBar::CancelAllButtonTracking();
    return UINT(-1);
  }
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  if (::IsWindow(pBar->GetSafeHwnd())) pBar->SetTrackedButton(nIndex);
  return UINT(-1);
}

// Notifications --------------------------------------------------------------------------------

void CExtRibbonButtonGallery::OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery,
                                                   CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                   Item* pItem) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemInvoked(pGallery, pPopup, this, pItem);
}

void CExtRibbonButtonGallery::OnGalleryItemInserted(CExtRibbonGalleryWnd* pGallery,
                                                    CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                    Item* pItem) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemInserted(pGallery, pPopup, this, pItem);
}

void CExtRibbonButtonGallery::OnGalleryItemRemoved(CExtRibbonGalleryWnd* pGallery,
                                                   CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                   Item* pItem) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemRemoved(pGallery, pPopup, this, pItem);
}

void CExtRibbonButtonGallery::OnGalleryItemExpanded(CExtRibbonGalleryWnd* pGallery,
                                                    CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                    Item* pOld, Item* pNew) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemExpanded(pGallery, pPopup, this, pOld, pNew);
}

void CExtRibbonButtonGallery::OnGalleryItemSelected(CExtRibbonGalleryWnd* pGallery,
                                                    CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                    Item* pOld, Item* pNew) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemSelected(pGallery, pPopup, this, pOld, pNew);
}

void CExtRibbonButtonGallery::OnGalleryItemHovered(CExtRibbonGalleryWnd* pGallery,
                                                   CExtRibbonGalleryPopupMenuWnd* pPopup,
                                                   Item* pOld, Item* pNew) {
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->OnGalleryItemHovered(pGallery, pPopup, this, pOld, pNew);
}
