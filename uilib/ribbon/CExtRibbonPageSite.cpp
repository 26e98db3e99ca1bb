// CExtRibbonPage as its own customize site: the command set and categories
// it builds from its node tree, the state word it adds to the saved state,
// and the popup copies, which answer every field and popup hook, gallery
// notification and closing through the main page.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "resources/ResourceIds.h"

#include "classlib/CArchive.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

namespace {

// The page of a live window, or null.
CExtRibbonPage* LivePage(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))
             ? static_cast<CExtRibbonPage*>(pWnd)
             : NULL;
}

}  // namespace

CString CExtRibbonPage::FormatTabCategory(const CExtCustomizeCmdTreeNode* pNode) {
  CString strText;
  if (pNode != NULL) {
    strText = pNode->GetToolbarText(NULL, true);
    if (strText.IsEmpty()) strText = pNode->GetMenuText(NULL);
  }
  CString strFormat;
  if (!g_ResourceManager->LoadStringById(strFormat, IDS_EXT_RIBBON_TAB_CATEGORY) || strFormat.IsEmpty())
    strFormat = "%s Tab";
  CString strName;
  strName.Format(strFormat, LPCTSTR(strText));
  return strName;
}

// Popup copies ---------------------------------------------------------------------------------

CExtRibbonPage* CExtRibbonPage::GetMainRibbonPage() const {
  const CExtRibbonPage* pPage = this;
  // A chain of popups is short; the bound only stops a cycle of links.
  for (int nDepth = 0; nDepth < 64; ++nDepth) {
    CExtRibbonPage* pOwner = LivePage(pPage->m_hWndOwnerPage);
    if (pOwner == NULL) return NULL;
    if ((pPage->m_nRibbonPageFlags & FLAG_POPUP_COPY) == 0) return const_cast<CExtRibbonPage*>(pPage);
    if ((pOwner->m_nRibbonPageFlags & FLAG_POPUP_COPY) == 0) return pOwner;
    pPage = pOwner;
  }
  return NULL;
}

CExtRibbonPage* CExtRibbonPage::GetParentRibbonPage() const { return LivePage(m_hWndParentPage); }

void CExtRibbonPage::ClosePopupChain() {
  const CExtRibbonPage* pPage = this;
  for (int nDepth = 0; nDepth < 64 && pPage != NULL &&
                       (pPage->m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0;
       ++nDepth) {
    const HWND hWndPopup = pPage->GetSafeHwnd() != NULL ? ::GetParent(pPage->GetSafeHwnd()) : NULL;
    if (hWndPopup != NULL) ::PostMessage(hWndPopup, WM_CLOSE, 0, 0);
    pPage = pPage->GetParentRibbonPage();
  }
}

bool CExtRibbonPage::OnButtonCommand(CExtBarButton* /*pTBB*/) {
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) ClosePopupChain();
  // The button still runs its command.
  return false;
}

LRESULT CExtRibbonPage::OnMenuClosedNotify(WPARAM wParam, LPARAM /*lParam*/) {
  // The button the closing menu leaves the hover on (the File menu lies over
  // the page's buttons) must hear the pointer go, as on any tool bar.
  OnInputMenuClosed();
  if (wParam != 0 && (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) ClosePopupChain();
  if (m_pPagePopup != NULL && ::IsWindow(m_pPagePopup->GetSafeHwnd())) {
    CExtRibbonPopupMenuWnd* pInner = m_pPagePopup->m_page.m_pGroupPopup;
    if (pInner != NULL && ::IsWindow(pInner->GetSafeHwnd()))
      pInner->m_page.OnMenuClosedNotify(wParam, 0);
    else
      m_pPagePopup->m_page.OnMenuClosedNotify(wParam, 0);
  }
  if (m_pGroupPopup != NULL && ::IsWindow(m_pGroupPopup->GetSafeHwnd()))
    m_pGroupPopup->m_page.OnMenuClosedNotify(wParam, 0);
  return 0;
}

// Categories and the state word ---------------------------------------------------------------

void CExtRibbonPage::BuildCategoriesFromRibbonTree(CExtCustomizeCmdTreeNode* pNode,
                                                   LPCTSTR lpszCategory) {
  if (pNode == NULL || (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) return;
  CString strCategory = lpszCategory != NULL ? lpszCategory : "";
  const bool bGroup = pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeGroup));
  if (strCategory.IsEmpty() || bGroup) {
    // A tab page, or a group straight under the root, opens a category.
    if (pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeTabPage)) ||
        (bGroup && pNode->GetParentNode() == m_pRibbonRoot && m_pRibbonRoot != NULL)) {
      strCategory = FormatTabCategory(pNode);
    }
  } else {
    const UINT nCmdID = pNode->GetCmdId(false);
    LPCTSTR strProfile = GetSafeHwnd() != NULL ? g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd()) : NULL;
    const CExtCmdItem* pCmdItem =
        INT(nCmdID) > 0 && strProfile != NULL ? g_CmdManager->FindCommand(strProfile, nCmdID) : NULL;
    if (pCmdItem != NULL &&
        pNode->GetScreenTipInfo(this, static_cast<CExtCustomizeSite*>(this), pCmdItem, NULL, NULL, 0, 0))
      CategoryAppendCommands(strCategory, &nCmdID, 1);
  }
  for (int i = 0; i < pNode->GetChildCount(); ++i)
    BuildCategoriesFromRibbonTree(pNode->GetChildAt(i), strCategory);
}

DWORD CExtRibbonPage::GetPageStateWord() const {
  DWORD dwState = 0;
  if (IsQatbAboveRibbon()) dwState |= 0x1;
  if (IsRibbonExpanded()) dwState |= 0x2;
  return dwState;
}

void CExtRibbonPage::ApplyPageStateWord(DWORD dwState) {
  SetQatbAboveRibbon((dwState & 0x1) != 0, false);
  SetRibbonExpanded((dwState & 0x2) != 0, false);
}

bool CExtRibbonPage::ArchiveCustomizationState(CArchive& ar, bool bRethrow) {
  if (ar.IsStoring()) {
    if (!CExtCustomizeSite::ArchiveCustomizationState(ar, bRethrow)) return false;
    try {
      ar << GetPageStateWord();
    } catch (CException* e) {
      if (bRethrow) throw;
      e->Delete();
      return false;
    }
    return true;
  }
  // The page word follows the site's part: the site's part is kept unapplied
  // until the word was read, so that a state cut off there changes nothing.
  SetCustomizePopupsState(-2);
  try {
    CLoadedStatePtr pState = ReadCustomizationState(ar);
    DWORD dwState = 0;
    ar >> dwState;
    const bool bAllApplied = ApplyCustomizationState(*pState);
    ApplyPageStateWord(dwState);
    if (!bAllApplied) AfxThrowArchiveException(CArchiveException::genericException);
  } catch (CException* e) {
    if (bRethrow) throw;
    e->Delete();
    return false;
  }
  return true;
}

// CExtCustomizeSite overrides -------------------------------------------------------------------

CExtCustomizeSite::CCmdSet* CExtRibbonPage::GetDefaultCmdSet() const {
  return CExtCustomizeSite::GetDefaultCmdSet();
}

// The ribbon always uses its default set.
CExtCustomizeSite::CCmdSet* CExtRibbonPage::FindCmdSetForActiveView() { return GetDefaultCmdSet(); }
CExtCustomizeSite::CCmdSet* CExtRibbonPage::GetForcedCmdSet() const { return GetDefaultCmdSet(); }
CExtCustomizeSite::CCmdSet* CExtRibbonPage::SetForcedCmdSet(CCmdSet* /*pCmdSet*/) { return NULL; }

CWnd* CExtRibbonPage::GetCustomizedWnd() const {
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) {
    CExtRibbonPage* pMain = GetMainRibbonPage();
    return pMain != NULL ? pMain->GetCustomizedWnd() : NULL;
  }
  return GetSafeHwnd() != NULL ? const_cast<CExtRibbonPage*>(this) : NULL;
}

bool CExtRibbonPage::DoDragCommand(CExtCustomizeSite::ICustomizeDropSource*, CExtCustomizeCmdTreeNode*,
                                   CExtCustomizeCmdTreeNode*, const RECT&) {
  // Commands are not dragged out of the ribbon.
  return false;
}

void CExtRibbonPage::OnCustomizationEnabled() { RegisterBar(this); }

// Field and popup hooks: a popup copy answers through its main page.
#define VANTREX_RIBBON_FORWARD(type, name, params, args)      \
  type CExtRibbonPage::name params {                          \
    CExtRibbonPage* pMain = GetMainRibbonPage();              \
    if (pMain != NULL && pMain != this)                       \
      return pMain->name args;                                \
    return CExtCustomizeSite::name args;                      \
  }
// The same, then a popup copy closes its chain.
#define VANTREX_RIBBON_FORWARD_CLOSE(type, name, params, args) \
  type CExtRibbonPage::name params {                           \
    CExtRibbonPage* pMain = GetMainRibbonPage();               \
    type result = pMain != NULL && pMain != this ? pMain->name args                 \
                                                 : CExtCustomizeSite::name args; \
    OnMenuClosedNotify(1, 0);                                  \
    return result;                                             \
  }

VANTREX_RIBBON_FORWARD(CSize, GetListItemTextMargins,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode), (pButton, pNode))
VANTREX_RIBBON_FORWARD(bool, InitPopupListBoxContent,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox),
                       (pButton, pNode, wndListBox))
VANTREX_RIBBON_FORWARD(void, GetPopupListBoxSize,
                       (CSize& sizeListBox, CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode),
                       (sizeListBox, pButton, pNode))
VANTREX_RIBBON_FORWARD(bool, DrawPopupListBoxItem,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox,
                        LPDRAWITEMSTRUCT pDIS),
                       (pButton, pNode, wndListBox, pDIS))
VANTREX_RIBBON_FORWARD(bool, MeasurePopupListBoxItem,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox,
                        LPMEASUREITEMSTRUCT pMIS),
                       (pButton, pNode, wndListBox, pMIS))
VANTREX_RIBBON_FORWARD(bool, OnPopupListBoxSelChange,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox),
                       (pButton, pNode, wndListBox))
VANTREX_RIBBON_FORWARD_CLOSE(bool, OnPopupListBoxSelAccept,
                             (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                              CListBox& wndListBox),
                             (pButton, pNode, wndListBox))
VANTREX_RIBBON_FORWARD_CLOSE(bool, OnPopupListBoxSelCancel,
                             (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                              CListBox& wndListBox),
                             (pButton, pNode, wndListBox))
VANTREX_RIBBON_FORWARD(bool, OnPopupListBoxClosed,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CListBox& wndListBox),
                       (pButton, pNode, wndListBox))
VANTREX_RIBBON_FORWARD(bool, AdjustPopupListBoxStyle,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, DWORD& dwListBoxStyle),
                       (pButton, pNode, dwListBoxStyle))
VANTREX_RIBBON_FORWARD(bool, GetDatePickerPopupLayout,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CSize& sizeCalendarGrid,
                        DWORD& dwDatePickerStyle),
                       (pButton, pNode, sizeCalendarGrid, dwDatePickerStyle))
VANTREX_RIBBON_FORWARD(bool, VerifyFieldText,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                        const CString& sTextBefore, const CString& sTextAfter),
                       (pButton, pNode, sTextBefore, sTextAfter))
VANTREX_RIBBON_FORWARD(void, PrepareFieldText,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sFieldText),
                       (pButton, pNode, sFieldText))
VANTREX_RIBBON_FORWARD(bool, HookFieldEditorMessage,
                       (LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam, CWnd* pEditor,
                        CExtCustomizeCmdTreeNode* pNode, CExtBarButton* pButton),
                       (lResult, message, wParam, lParam, pEditor, pNode, pButton))
VANTREX_RIBBON_FORWARD(CExtPopupMenuWnd*, CreateFieldDropDown,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, HWND hWndCmdReceiver),
                       (pButton, pNode, hWndCmdReceiver))
VANTREX_RIBBON_FORWARD(bool, InitDatePickerPopup,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                        CExtDatePickerWnd* pDatePicker),
                       (pButton, pNode, pDatePicker))
VANTREX_RIBBON_FORWARD(bool, OnDatePickerSelection,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                        const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection),
                       (pButton, pNode, pSelection))
VANTREX_RIBBON_FORWARD(bool, QueryFieldHook,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sText,
                        CObject* pSource),
                       (pButton, pNode, sText, pSource))
VANTREX_RIBBON_FORWARD(void, MakeColorItemIcon,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, COLORREF clr,
                        CExtCmdIcon& icon),
                       (pButton, pNode, clr, icon))
VANTREX_RIBBON_FORWARD(bool, GetColorItemColor,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, COLORREF& clr,
                        int nWhich),
                       (pButton, pNode, clr, nWhich))
VANTREX_RIBBON_FORWARD(bool, OnColorItemChanged, (CExtCustomizeCmdTreeNode* pNode, COLORREF clr),
                       (pNode, clr))
VANTREX_RIBBON_FORWARD(bool, NotifyColorItemChanged,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, bool bNotify,
                        COLORREF clr, LPARAM lParam),
                       (pButton, pNode, bNotify, clr, lParam))
VANTREX_RIBBON_FORWARD(bool, QueryColorItemHook, (CExtCustomizeCmdTreeNode* pNode), (pNode))
VANTREX_RIBBON_FORWARD(bool, GetColorDefaultButtonText,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sText),
                       (pButton, pNode, sText))
VANTREX_RIBBON_FORWARD(bool, GetColorCustomButtonText,
                       (CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode, CString& sText),
                       (pButton, pNode, sText))

// SetFieldText returns nothing: the same forwarding, then the closing.
void CExtRibbonPage::SetFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                  CString& sFieldText, LPCTSTR lpszNewText) {
  if (CExtRibbonPage* pMain = GetMainRibbonPage())
    pMain->SetFieldText(pButton, pNode, sFieldText, lpszNewText);
  else
    CExtCustomizeSite::SetFieldText(pButton, pNode, sFieldText, lpszNewText);
  OnMenuClosedNotify(1, 0);
}

#undef VANTREX_RIBBON_FORWARD
#undef VANTREX_RIBBON_FORWARD_CLOSE

// Gallery notifications -------------------------------------------------------------------------

namespace {

// The main page a popup copy passes a gallery notification to, or null on
// a main page (which keeps the notification for an application).
CExtRibbonPage* GalleryReceiver(const CExtRibbonPage* pPage) {
  if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) == 0) return NULL;
  CExtRibbonPage* pMain = pPage->GetMainRibbonPage();
  return pMain != pPage ? pMain : NULL;
}

}  // namespace

void CExtRibbonPage::OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery,
                                          CExtRibbonGalleryPopupMenuWnd* pPopup,
                                          CExtRibbonButtonGallery* pButton) {
  CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonPopupMenuWnd))) return;
  if (CExtRibbonPage* pMain = GalleryReceiver(this)) pMain->OnInitGalleryContent(wndGallery, pPopup, pButton);
}

void CExtRibbonPage::OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery,
                                          CExtRibbonGalleryPopupMenuWnd* pPopup,
                                          CExtRibbonButtonGallery* pButton, GalleryItem* pItem) {
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) {
    if (CExtRibbonPage* pMain = GalleryReceiver(this))
      pMain->OnGalleryItemInvoked(pGallery, pPopup, pButton, pItem);
    // The popup that holds this page goes, when it still exists.
    const HWND hWndHolder = GetSafeHwnd() != NULL ? ::GetParent(GetSafeHwnd()) : NULL;
    if (hWndHolder != NULL && ::IsWindow(hWndHolder)) ::DestroyWindow(hWndHolder);
  } else if (pPopup == NULL ||
             (pPopup->m_nGalleryFlags & CExtRibbonGalleryPopupMenuWnd::GALLERY_KEY_INPUT) == 0) {
    CWnd* pMenu = pGallery != NULL && pGallery->GetSafeHwnd() != NULL ? pGallery->GetParent() : NULL;
    if (pMenu != NULL && pMenu->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) pMenu->DestroyWindow();
  }
  CExtToolControlBar::CancelAllButtonTracking();
  CExtPopupMenuWnd::CancelMenuTracking();
  CExtToolControlBar::BroadcastMenuClosed();
}

#define VANTREX_RIBBON_GALLERY_FORWARD(name, params, args) \
  void CExtRibbonPage::name params {                       \
    if (CExtRibbonPage* pMain = GalleryReceiver(this)) pMain->name args; \
  }
VANTREX_RIBBON_GALLERY_FORWARD(OnGalleryItemInserted,
                               (CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                CExtRibbonButtonGallery* pButton, GalleryItem* pItem),
                               (pGallery, pPopup, pButton, pItem))
VANTREX_RIBBON_GALLERY_FORWARD(OnGalleryItemRemoved,
                               (CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                CExtRibbonButtonGallery* pButton, GalleryItem* pItem),
                               (pGallery, pPopup, pButton, pItem))
VANTREX_RIBBON_GALLERY_FORWARD(OnGalleryItemExpanded,
                               (CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew),
                               (pGallery, pPopup, pButton, pOld, pNew))
VANTREX_RIBBON_GALLERY_FORWARD(OnGalleryItemSelected,
                               (CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew),
                               (pGallery, pPopup, pButton, pOld, pNew))
VANTREX_RIBBON_GALLERY_FORWARD(OnGalleryItemHovered,
                               (CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                                CExtRibbonButtonGallery* pButton, GalleryItem* pOld, GalleryItem* pNew),
                               (pGallery, pPopup, pButton, pOld, pNew))
#undef VANTREX_RIBBON_GALLERY_FORWARD
