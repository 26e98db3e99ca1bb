#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtRibbonPage, CExtMenuControlBar)

CExtRibbonPage::CExtRibbonPage()
    : m_nRibbonPageFlags(0),
      m_hWndOwnerPage(NULL),
      m_hWndParentPage(NULL),
      m_pGroupPopup(NULL),
      m_pPagePopup(NULL),
      m_pRibbonRoot(NULL),
      m_pQatbExpandButton(NULL),
      m_nVisualLevelUpper(10),
      m_nVisualLevelLower(10),
      m_nRibbonState(STATE_EXPANDED | STATE_QATB_ABOVE),
      m_nTabSeparatorOpacity(0),
      m_bSiteHooking(false),
      m_pGroupMeasures(NULL),
      m_nSizeDrivenPlacing(0),
      m_nPaintHeldByPopup(-1),
      m_nGroupScrollPos(0),
      m_nGroupScrollRange(0),
      m_rcGroupScrollLeft(0, 0, 0, 0),
      m_rcGroupScrollRight(0, 0, 0, 0),
      m_nGroupScrollHot(0) {
  // The keys move across the ribbon's buttons in both directions.
  m_nToolBarFlags = BYTE((m_nToolBarFlags | FLAG_PARENT_BACKGROUND | FLAG_KEY_NAV_HORZ | FLAG_KEY_NAV_VERT | 0x40) &
                         ~FLAG_UNDOCKED_GRADIENT);
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_ALLOWED);
  m_nMenuBarOptions2 |= OPTION2_RIBBON_MODE;
}

CExtRibbonPage::~CExtRibbonPage() {
  // The popup outlives no page: it is closed, and forgets the page.
  if (m_pGroupPopup != NULL) m_pGroupPopup->ForgetOwnerPage(this);
  m_pGroupPopup = NULL;
  LetGoOfPagePopup();
  ForgetButtonLists();
  ClearButtons();
  ReleaseGroupMeasures();
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) delete m_pRibbonRoot;
  m_pRibbonRoot = NULL;
}

// Button lists ------------------------------------------------------------------------------

namespace {

template <class TArray>
int FindIn(const TArray& arr, const CExtBarButton* pTBB) {
  if (pTBB == NULL) return -1;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (static_cast<const CExtBarButton*>(arr[i]) == pTBB) return int(i);
  return -1;
}

template <class T>
T* At(const CArray<T*, T*>& arr, int nIndex) {
  if (nIndex < 0 || nIndex >= arr.GetSize()) return NULL;
  return arr[nIndex];
}

}  // namespace

int CExtRibbonPage::FindRightButton(const CExtBarButton* pTBB) const {
  return FindIn(m_arrRightButtons, pTBB);
}
CExtBarButton* CExtRibbonPage::GetRightButtonAt(int nIndex) const {
  return At(m_arrRightButtons, nIndex);
}
int CExtRibbonPage::GetRightButtonCount() const { return int(m_arrRightButtons.GetSize()); }

int CExtRibbonPage::FindQatbButton(const CExtBarButton* pTBB) const {
  return FindIn(m_arrQatbButtons, pTBB);
}
CExtBarButton* CExtRibbonPage::GetQatbButtonAt(int nIndex) const {
  return At(m_arrQatbButtons, nIndex);
}
int CExtRibbonPage::GetQatbButtonCount() const { return int(m_arrQatbButtons.GetSize()); }

int CExtRibbonPage::FindTabPageButton(const CExtBarButton* pTBB) const {
  return FindIn(m_arrTabPages, pTBB);
}
CExtRibbonButtonTabPage* CExtRibbonPage::GetTabPageButtonAt(int nIndex) const {
  return At(m_arrTabPages, nIndex);
}
int CExtRibbonPage::GetTabPageButtonCount() const { return int(m_arrTabPages.GetSize()); }

int CExtRibbonPage::FindGroupButton(const CExtBarButton* pTBB) const {
  return FindIn(m_arrGroups, pTBB);
}
CExtRibbonButtonGroup* CExtRibbonPage::GetGroupButtonAt(int nIndex) const {
  return At(m_arrGroups, nIndex);
}
int CExtRibbonPage::GetGroupButtonCount() const { return int(m_arrGroups.GetSize()); }

void CExtRibbonPage::ForgetButtonLists() {
  m_arrGroups.RemoveAll();
  m_arrTabPages.RemoveAll();
  m_arrRightButtons.RemoveAll();
  m_arrQatbButtons.RemoveAll();
  m_pQatbExpandButton = NULL;
}

void CExtRibbonPage::ClassifyButton(CExtBarButton* pTBB) {
  if (pTBB == NULL || pTBB->GetParentButton() != NULL) return;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    m_arrGroups.Add(static_cast<CExtRibbonButtonGroup*>(pTBB));
    return;
  }
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage))) {
    m_arrTabPages.Add(static_cast<CExtRibbonButtonTabPage*>(pTBB));
    return;
  }
  const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
  const CExtCustomizeCmdTreeNode* pParentNode = pNode != NULL ? pNode->GetParentNode() : NULL;
  if (pParentNode == NULL) return;
  if (pParentNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeRightButtonsCollection))) {
    m_arrRightButtons.Add(pTBB);
    return;
  }
  if (!pParentNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection))) return;
  if (m_pQatbExpandButton != NULL) {
    // Later buttons go just before the expand button, which stays last.
    const int nExpand = FindQatbButton(m_pQatbExpandButton);
    m_arrQatbButtons.InsertAt(nExpand >= 0 ? nExpand : m_arrQatbButtons.GetSize(), pTBB);
    return;
  }
  m_arrQatbButtons.Add(pTBB);
  auto* pExpand = new CExtRibbonButtonQuickAccessContentExpand(this);
  // Set before the insertion, which classifies the expand button too.
  m_pQatbExpandButton = pExpand;
  if (!CExtMenuControlBar::InsertButtonObject(0, pExpand, false)) {
    m_pQatbExpandButton = NULL;
    delete pExpand;
    return;
  }
  m_arrQatbButtons.Add(pExpand);
}

bool CExtRibbonPage::InsertButtonObject(int nIndex, CExtBarButton* pTBB, bool bRecalc) {
  if (!CExtMenuControlBar::InsertButtonObject(nIndex, pTBB, bRecalc)) return false;
  ForgetGroupMeasures();
  ClassifyButton(pTBB);
  return true;
}

// Page state ----------------------------------------------------------------------------------

bool CExtRibbonPage::IsRibbonExpanded() const { return (m_nRibbonState & STATE_EXPANDED) != 0; }

void CExtRibbonPage::SetRibbonExpanded(bool bExpanded, bool bRecalc) {
  if (bExpanded == IsRibbonExpanded()) return;
  if (bExpanded)
    m_nRibbonState |= STATE_EXPANDED;
  else
    m_nRibbonState &= BYTE(~STATE_EXPANDED);
  for (int i = 0; i < GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
    if (pGroup == NULL) continue;
    if (!bExpanded)
      pGroup->SetVisibleBit(false);
    else if ((pGroup->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0)
      pGroup->SetVisibleBit(true);
  }
  // An expanded ribbon shows its page itself. The popup is tracked as a
  // menu: ending the tracking destroys and deletes it.
  if (bExpanded && LetGoOfPagePopup()) CExtPopupMenuWnd::CancelMenuTracking();
  if (bRecalc) RecalcRibbonLayout();
}

bool CExtRibbonPage::LetGoOfPagePopup() {
  CExtRibbonPopupMenuWnd* pPopup = m_pPagePopup;
  if (pPopup == NULL) return false;
  const bool bWindow = pPopup->GetSafeHwnd() != NULL;
  pPopup->ForgetOwnerPage(this);
  m_pPagePopup = NULL;
  if (!pPopup->IsReleasedFromTracking()) return bWindow;
  if (bWindow) pPopup->DestroyWindow();
  delete pPopup;
  return false;
}

bool CExtRibbonPage::IsQatbAboveRibbon() const { return (m_nRibbonState & STATE_QATB_ABOVE) != 0; }

void CExtRibbonPage::SetQatbAboveRibbon(bool bAbove, bool bRecalc) {
  if (bAbove == IsQatbAboveRibbon()) return;
  if (bAbove)
    m_nRibbonState |= STATE_QATB_ABOVE;
  else
    m_nRibbonState &= BYTE(~STATE_QATB_ABOVE);
  if (bRecalc) RecalcRibbonLayout();
}

// Metrics ---------------------------------------------------------------------------------------

bool CExtRibbonPage::QueryGripperMetrics() {
  m_cxLeftBorder = m_cyTopBorder = m_cxRightBorder = m_cyBottomBorder = 0;
  m_nSideCaptionWidth = m_nTopCaptionHeight = 0;
  return true;
}

INT CExtRibbonPage::GetQatbHeight() const {
  return g_PaintManager->GetRibbonQuickAccessHeight(const_cast<CExtRibbonPage*>(this));
}

INT CExtRibbonPage::GetQatbBelowHeight() const {
  return IsQatbAboveRibbon() ? 0 : GetQatbHeight();
}

INT CExtRibbonPage::GetPageBodyHeight(CExtBarButton* pTBB) {
  if (IsRibbonExpanded()) {
    CObject* pHelper = pTBB;
    return g_PaintManager->GetRibbonPageBodyHeight(pHelper);
  }
  // The strip left under the tabs, while the quick access row is not below.
  return IsQatbAboveRibbon() ? g_PaintManager->GetRibbonCollapsedPageHeight(this) : 0;
}

INT CExtRibbonPage::GetQatbAlignment() const {
  return g_PaintManager->GetRibbonQuickAccessAlignment(const_cast<CExtRibbonPage*>(this));
}

CRect CExtRibbonPage::GetPageContentMargins() {
  CRect rc(0, 0, 0, 0);
  g_PaintManager->GetRibbonPageMargins(rc, this);
  return rc;
}

CRect CExtRibbonPage::GetGroupMargins(CExtBarButton* pTBB) {
  CRect rc(0, 0, 0, 0);
  g_PaintManager->CalcRibbonGroupMargins(rc, pTBB);
  return rc;
}

INT CExtRibbonPage::GetGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nSide) {
  return g_PaintManager->GetRibbonGroupSpacing(pGroup, nSide);
}

INT CExtRibbonPage::GetButtonSpacing(CExtBarButton*, INT) { return 2; }

bool CExtRibbonPage::HasGroupCaption(CExtBarButton* pGroup) {
  if ((m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0) return true;
  return pGroup != NULL && pGroup->GetParentButton() == NULL;
}

INT CExtRibbonPage::GetGroupCaptionHeight(CExtBarButton* pGroup) {
  if (pGroup == NULL || pGroup->GetParentButton() != NULL) return 0;
  return g_PaintManager->GetRibbonButtonTextHeight(pGroup);
}

bool CExtRibbonPage::IsGroupCaptionAtTop(CExtBarButton* pGroup) {
  return g_PaintManager->IsRibbonGroupCaptionAtTop(pGroup);
}

CRect CExtRibbonPage::GetGroupCaptionRect(CExtBarButton* pGroup) {
  if (pGroup == NULL || !HasGroupCaption(pGroup)) return CRect(0, 0, 0, 0);
  CRect rc = pGroup->CalcPaintRect();
  const INT nHeight = GetGroupCaptionHeight(pGroup);
  if (IsGroupCaptionAtTop(pGroup))
    rc.bottom = rc.top + nHeight;
  else
    rc.top = rc.bottom - nHeight;
  return rc;
}

CRect CExtRibbonPage::GetGroupContentRect(CExtBarButton* pGroup) {
  if (pGroup == NULL) return CRect(0, 0, 0, 0);
  CRect rc = pGroup->CalcPaintRect();
  if (HasGroupCaption(pGroup)) {
    const INT nHeight = GetGroupCaptionHeight(pGroup);
    if (IsGroupCaptionAtTop(pGroup))
      rc.top += nHeight;
    else
      rc.bottom -= nHeight;
  }
  const CRect m = GetGroupMargins(pGroup);
  rc.DeflateRect(m.left, m.top, m.right, m.bottom);
  return rc;
}

void CExtRibbonPage::GetButtonDisplayFlags(CExtBarButton* pTBB, bool* pbCenter, bool* pbSpread,
                                           bool* pbCenterInRows) {
  const CExtCustomizeCmdTreeNode* pNode = pTBB != NULL ? pTBB->CommandNode(false) : NULL;
  const DWORD dwFlags = pNode != NULL ? pNode->GetFlags() : 0;
  if (pbCenter != NULL) *pbCenter = (dwFlags & CExtRibbonNode::FLAG_RIBBON_CENTER_ITEMS) != 0;
  if (pbSpread != NULL) *pbSpread = (dwFlags & CExtRibbonNode::FLAG_RIBBON_SPREAD_ITEMS) != 0;
  if (pbCenterInRows != NULL)
    *pbCenterInRows = (dwFlags & CExtRibbonNode::FLAG_RIBBON_CENTER_IN_ROW) != 0;
}

bool CExtRibbonPage::SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) {
  // Emptying the lists, sets and categories before this comparison would
  // leave the page with its buttons but none of them listed: the shown
  // tree is kept as it is.
  if (pNode != NULL && pNode == m_pRibbonRoot) return true;
  ForgetButtonLists();
  ForgetGroupMeasures();
  RemoveCmdSets(0, -1);
  RemoveAllCategories();
  CExtMenuControlBar::InitButtonsFromIds(NULL, 0);
  const bool bPopupCopy = (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0;
  if (bPopupCopy) delete m_pRibbonRoot;
  m_pRibbonRoot = NULL;
  if (pNode == NULL) return true;
  if (!pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) return false;
  m_pRibbonRoot = static_cast<CExtRibbonNode*>(pNode);
  // The commands join the profile of the window the site customizes (the
  // main page's for a popup copy).
  if (CWnd* pCustomized = GetCustomizedWnd())
    m_pRibbonRoot->RegisterCommandsForWindow(pCustomized->GetSafeHwnd());
  // The buttons enter their lists as they are inserted.
  const bool bDone = (m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0
                         ? m_pRibbonRoot->CExtRibbonNode::CreateButtonTree(this, NULL, false)
                         : m_pRibbonRoot->CreateButtonTree(this, NULL, false);
  if (!bPopupCopy) {
    AddCmdSet(NULL, "Default", true);
    BuildCategoriesFromRibbonTree(m_pRibbonRoot, NULL);
    BuildAllCommandsCategory();
    InstallAccelerators(true);
  }
  ComputeVisualLevelRange();
  return bDone;
}

CExtBarButton* CExtRibbonPage::CreateBarButton(UINT nCmdID, UINT nStyle) {
  return new CExtRibbonButton(this, nCmdID, nStyle);
}

bool CExtRibbonPage::InitButtonsFromIds(const UINT* /*pIDs*/, int /*nCount*/) {
  return SetButtonsFromNode(NULL);
}

CExtCustomizeSite* CExtRibbonPage::GetOwnerCustomizeSite() const {
  CExtRibbonPage* pMain = GetMainRibbonPage();
  if (pMain != NULL && pMain != this) return pMain->GetOwnerCustomizeSite();
  return CExtMenuControlBar::GetOwnerCustomizeSite();
}

void CExtRibbonPage::PreSubclassWindow() {
  CExtMenuControlBar::PreSubclassWindow();
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) return;
  if (LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd))
    g_CmdManager->BindWindowToProfile(strProfile, m_hWnd);
  // The site's hooks stay with its own sink (HookWindow).
  m_bSiteHooking = true;
  EnableCustomization(this, 0x2F);
  m_bSiteHooking = false;
}

LRESULT CExtRibbonPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (HandlePageMessage(message, wParam, lParam, lResult)) return lResult;
  if (message == CExtPopupMenuWnd::g_nMsgNotifyMenuClosed) return OnMenuClosedNotify(wParam, lParam);
  if (message == CExtCustomizeSite::g_nMsgSyncAccelTable) {
    if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) == 0) InstallAccelerators(false);
    return 0;
  }
  if (message == WM_MOUSEACTIVATE && (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) return MA_NOACTIVATE;
  if (message == WM_DESTROY) {
    if (CExtRibbonPage* pParentPage = GetParentRibbonPage()) {
      pParentPage->Invalidate();
      if ((m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0) CExtToolControlBar::CancelAllButtonTracking();
    }
  }
  if (message == WM_SIZE || message == WM_WINDOWPOSCHANGED) {
    // Placements asked while the page is sized or moved are skipped where
    // nothing changed (CExtRibbonPageMeasures.cpp). A page that went
    // meanwhile is not touched again.
    const HWND hWnd = m_hWnd;
    ++m_nSizeDrivenPlacing;
    const LRESULT lResult = CExtMenuControlBar::WindowProc(message, wParam, lParam);
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this) --m_nSizeDrivenPlacing;
    return lResult;
  }
  return CExtMenuControlBar::WindowProc(message, wParam, lParam);
}

bool CExtRibbonPage::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                     WPARAM& wParam, LPARAM& lParam) {
  if (nMessage == CExtPopupMenuWnd::g_nMsgPopupNext || nMessage == CExtPopupMenuWnd::g_nMsgPopupPrev)
    return false;
  // The frame's own handling follows with the raised minimum.
  if (nMessage == WM_GETMINMAXINFO && lParam != 0)
    RaiseFrameMinTrackWidth(hWndHooked, *reinterpret_cast<MINMAXINFO*>(lParam));
  if (nMessage == CExtCustomizeSite::g_nMsgQueryCustomizeSite && hWndHooked == GetSafeHwnd() &&
      CExtControlBar::GetDraggedBar() == NULL) {
    if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = this;
    lResult = 1;
    return true;
  }
  // The windows only the site hooks (its owner) keep the site's handling,
  // so that customization still ends with them.
  if (CExtCustomizeSite::IsWindowHooked(hWndHooked) && !CExtMenuControlBar::IsWindowHooked(hWndHooked))
    return CExtCustomizeSite::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  return CExtMenuControlBar::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}
