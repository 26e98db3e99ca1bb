// CExtPopupMenuWnd: menus built from a customizable command tree: the popup
// from the node's children, one item from one node, the node kinds whose
// drop-downs come later, and the callbacks fields and drop-down lists of
// such menus call.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "classlib/CDC.h"
#include "classlib/CStdControls.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

typedef CExtCustomizeCmdTreeNode Node;

bool IsRecentFileId(UINT nCmdID) { return nCmdID >= 0xE110 && nCmdID <= 0xE11F; }

Node* NodeOfCookie(LPARAM lParamCookie) { return reinterpret_cast<Node*>(lParamCookie); }

CExtCustomizeSite* SiteOf(const CWnd* pWnd) {
  return pWnd != NULL ? CExtCustomizeSite::LookupSiteForWindow(pWnd->GetSafeHwnd()) : NULL;
}

}  // namespace

// The popup ----------------------------------------------------------------------------------

bool CExtPopupMenuWnd::BuildFromCmdTree(HWND hWndCmdReceiver, CExtCustomizeCmdTreeNode* pNode,
                                        bool bTopLevel) {
  m_pNode = pNode;
  if (hWndCmdReceiver != NULL) m_hWndCmdReceiver = hWndCmdReceiver;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWndCmdReceiver);
  const bool bCustomize = pSite != NULL && pSite->IsCustomizeMode();
  FillFromMenu(NULL);
  if (pNode == NULL) return true;
  if (bTopLevel) {
    m_nPopupFlags |= POPUP_TOP_LEVEL;
    m_pWndParentMenu = NULL;
  } else {
    m_nPopupFlags &= BYTE(~POPUP_TOP_LEVEL);
  }

  INT nRecentFilesPos = -1;
  INT nPos = 0;
  for (int nChild = 0; nChild < pNode->GetChildCount(); ++nChild) {
    Node* pChild = pNode->GetChildAt(nChild);
    if ((pChild->GetFlags() & Node::FLAG_BEGIN_GROUP) != 0) {
      MENUITEMDATA separator(this);
      separator.SetCmdReceiver(m_hWndCmdReceiver);
      separator.SetIndex(nPos);
      separator.MeasureItem();
      InsertItemData(nPos, separator);
      ++nPos;
    }
    if (!bCustomize && IsRecentFileId(pChild->GetCmdId(false))) {
      if (nRecentFilesPos < 0) nRecentFilesPos = nPos;
      continue;
    }
    MENUITEMDATA mi(this);
    mi.SetCmdReceiver(m_hWndCmdReceiver);
    // A record that cannot be filled from its node is used as far as the
    // fill went.
    mi.UpdateFromCmdTreeNode(m_hWndCmdReceiver, pChild, nPos, this);
    if (!mi.IsSeparator()) {
      const CExtCmdItem* pCmdItem = NULL;
      if (mi.IsPopup()) {
        if (CExtPopupMenuWnd* pSubMenu = mi.GetSubMenu()) {
          pSubMenu->m_hWndCmdReceiver = m_hWndCmdReceiver;
          pSubMenu->BuildFromCmdTree(m_hWndCmdReceiver, pChild, false);
          pSubMenu->m_pWndParentMenu = this;
        }
      } else {
        pCmdItem = g_CmdManager->FindCommand(lpszProfile, mi.GetCmdID());
        if (pCmdItem != NULL) mi.SetAccelText(pCmdItem->m_sAccelText);
      }
      mi.SetTextOnly(pChild->GetMenuText(pCmdItem));
      mi.UpdateMnemonic();
      mi.MeasureItem();
    }
    InsertItemData(nPos, mi);
    ++nPos;
  }

  if (nRecentFilesPos >= 0) {
    INT nInserted = 0;
    InsertRecentFiles(nRecentFilesPos, &nInserted);
    if (nInserted > 0) {
      RecalcItemsLayout();
      return true;
    }
    // The separators around a placeholder that gave no file would stand
    // side by side: one goes.
    const INT nCount = GetItemCount();
    if (nRecentFilesPos > 0 && nRecentFilesPos < nCount - 1 &&
        m_arrItems[nRecentFilesPos].IsSeparator() && m_arrItems[nRecentFilesPos - 1].IsSeparator())
      m_arrItems.RemoveAt(nRecentFilesPos);
  }
  RecalcItemsLayout();
  return true;
}

// The node kinds whose drop-downs come later ---------------------------------------------------

// A date field's drop-down calendar: CExtPopupMenuWndDateField.cpp.

// A combo field's drop-down list: CExtPopupMenuWndComboField.cpp.

// A colour item's drop-down colour grid: CExtPopupMenuWndColorItem.cpp.

// An undo or redo item's drop-down list of actions: CExtPopupMenuWndUndoRedo.cpp.

// One item ------------------------------------------------------------------------------------

void CExtPopupMenuWnd::MENUITEMDATA::BindNodeField(CExtCustomizeCmdTreeNode* pNode) {
  SetInplaceEdit(&pNode->GetFieldText(), &CExtPopupMenuWnd::FieldValidateCallback,
                 &CExtPopupMenuWnd::FieldCommitCallback, &CExtPopupMenuWnd::FieldHookCallback,
                 reinterpret_cast<LPARAM>(pNode), pNode->GetFieldWidth());
  EnableInplaceEdit((pNode->GetFlags() & Node::FLAG_FIELD_READ_ONLY) == 0);
  SetDisplayed(true);
  MeasureItem();
}

bool CExtPopupMenuWnd::MENUITEMDATA::UpdateFromCmdTreeNode(HWND hWndCmdReceiver,
                                                           CExtCustomizeCmdTreeNode* pNode,
                                                           INT nIndex,
                                                           CExtPopupMenuWnd* pParentPopup) {
  m_nIndex = nIndex;
  if (pNode == NULL) return false;
  if (hWndCmdReceiver != NULL) m_hWndCmdReceiver = hWndCmdReceiver;
  if (pNode->OnQueryNodeOption(this, hWndCmdReceiver, nIndex, pParentPopup)) return true;
  const DWORD dwFlags = pNode->GetFlags();
  if ((dwFlags & Node::FLAG_DEFAULT_ITEM) != 0) SetFlag(m_nFlags1, F1_DEFAULT, true);
  if ((dwFlags & Node::FLAG_TALL_ITEM) != 0) SetTall(true);
  SetDescriptionText(pNode->GetAuxText());
  const CString sCaption(pNode->GetAuxText2());
  // The kinds whose drop-downs come later are the popup's steps.
  CExtPopupMenuWnd* pStepOwner = pParentPopup != NULL ? pParentPopup : m_pOwner;

  if ((dwFlags & Node::FLAG_TEXT_FIELD) != 0) {
    if ((dwFlags & (Node::FLAG_DATE_FIELD | Node::FLAG_COMBO_FIELD)) != 0) {
      if (pStepOwner == NULL) return UpdateFromCmdTreeNodeAsCommand(hWndCmdReceiver, pNode, NULL);
      return (dwFlags & Node::FLAG_DATE_FIELD) != 0
                 ? pStepOwner->BuildDateFieldItem(*this, hWndCmdReceiver, pNode)
                 : pStepOwner->BuildComboFieldItem(*this, hWndCmdReceiver, pNode);
    }
    m_nCmdID = pNode->GetCmdId(false);
    m_pCmdNode = pNode;
    SetText(pNode->GetMenuText(GetCmdItem()));
    if (CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWndCmdReceiver))
      pSite->PrepareFieldText(NULL, pNode, pNode->GetFieldText());
    m_sAccelText.Empty();
    BindNodeField(pNode);
    return true;
  }
  if ((dwFlags & Node::FLAG_COLOR) != 0) {
    if (pStepOwner == NULL) return UpdateFromCmdTreeNodeAsCommand(hWndCmdReceiver, pNode, NULL);
    return pStepOwner->BuildColorItem(*this, hWndCmdReceiver, pNode);
  }
  if ((dwFlags & Node::FLAG_UNDO_REDO) != 0) {
    if (pStepOwner == NULL) return UpdateFromCmdTreeNodeAsCommand(hWndCmdReceiver, pNode, NULL);
    return pStepOwner->BuildUndoRedoItem(*this, hWndCmdReceiver, pNode);
  }
  if ((dwFlags & Node::FLAG_CONTAINER) != 0 || pNode->GetChildCount() > 0) {
    CreateSubMenu();
    m_pSubMenu->SetCaptionText(sCaption);
    m_pSubMenu->m_pNode = pNode;
    m_nCmdID = ID_SUBMENU;
    m_pCmdNode = pNode;
    SetText(pNode->GetMenuText());
    MeasureItem();
    return true;
  }
  return UpdateFromCmdTreeNodeAsCommand(hWndCmdReceiver, pNode, pParentPopup);
}

bool CExtPopupMenuWnd::MENUITEMDATA::UpdateFromCmdTreeNodeAsCommand(
    HWND hWndCmdReceiver, CExtCustomizeCmdTreeNode* pNode, CExtPopupMenuWnd* pParentPopup) {
  if (pNode == NULL) return false;
  if (hWndCmdReceiver != NULL) m_hWndCmdReceiver = hWndCmdReceiver;
  if (pNode->GetCmdId(true) == 0) {
    m_nCmdID = 0;
    m_sText.Empty();
    MeasureItem();
    return true;
  }
  // A field runs the command it was made for.
  const UINT nCmdID =
      (pNode->GetFlags() & Node::FLAG_ANY_FIELD) != 0 ? pNode->GetCmdId(false) : pNode->GetCmdId(true);
  if (!CExtCmdManager::IsCommandIdValid(nCmdID)) return false;
  m_nCmdID = nCmdID;
  m_pCmdNode = pNode;
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(GetProfileName(), nCmdID);
  SetText(pNode->GetMenuText(pCmdItem));
  m_sAccelText = pCmdItem != NULL ? pCmdItem->m_sAccelText : CString();
  pNode->OnPrepareItemPopup(this, hWndCmdReceiver, m_nIndex, pParentPopup);
  UpdateMnemonic();
  MeasureItem();
  return true;
}

// Field callbacks ----------------------------------------------------------------------------

bool CExtPopupMenuWnd::FieldValidateCallback(CWnd* pEdit, LPARAM lParamCookie,
                                             CString& sTextBefore, CString& sTextAfter) {
  CExtCustomizeSite* pSite = SiteOf(pEdit);
  if (pSite == NULL) return true;
  return pSite->VerifyFieldText(NULL, NodeOfCookie(lParamCookie), sTextBefore, sTextAfter);
}

void CExtPopupMenuWnd::FieldCommitCallback(CWnd* pEdit, LPARAM lParamCookie,
                                           const CString& sText) {
  CExtCustomizeSite* pSite = SiteOf(pEdit);
  Node* pNode = NodeOfCookie(lParamCookie);
  if (pSite == NULL || pNode == NULL) return;
  pSite->SetFieldText(NULL, pNode, pNode->GetFieldText(), sText);
}

bool CExtPopupMenuWnd::FieldHookCallback(LRESULT& lResult, UINT message, WPARAM wParam,
                                         LPARAM lParam, CWnd* pEdit, LPARAM lParamCookie) {
  // The site look-up below asks the edit itself first: that question is
  // never the site's to see.
  if (message == CExtCustomizeSite::g_nMsgQueryCustomizeSite) return false;
  const HWND hWndEdit = pEdit != NULL ? pEdit->GetSafeHwnd() : NULL;
  if (hWndEdit == NULL || (::GetWindowLongA(hWndEdit, GWL_STYLE) & WS_VISIBLE) == 0) return false;
  CExtCustomizeSite* pSite = SiteOf(pEdit);
  if (pSite == NULL) return false;
  return pSite->HookFieldEditorMessage(lResult, message, wParam, lParam, pEdit,
                                       NodeOfCookie(lParamCookie), NULL);
}

// Calendar callbacks --------------------------------------------------------------------------

bool CExtPopupMenuWnd::CalendarInitCallback(CExtDatePickerWnd& wndPicker, LPARAM lParamCookie) {
  CExtCustomizeSite* pSite = SiteOf(&wndPicker);
  if (pSite == NULL) return false;
  return pSite->InitDatePickerPopup(NULL, NodeOfCookie(lParamCookie), &wndPicker);
}

bool CExtPopupMenuWnd::CalendarSelectionCallback(
    const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection, LPARAM lParamCookie) {
  if (pSelection == NULL) return false;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(pSelection->m_hWndSender);
  if (pSite == NULL) return false;
  return pSite->OnDatePickerSelection(NULL, NodeOfCookie(lParamCookie), pSelection);
}

// List callbacks ------------------------------------------------------------------------------

bool CExtPopupMenuWnd::ListFillCallback(CListBox& wndListBox, LPARAM lParamCookie) {
  CExtCustomizeSite* pSite = SiteOf(&wndListBox);
  if (pSite == NULL) return false;
  return pSite->InitPopupListBoxContent(NULL, NodeOfCookie(lParamCookie), wndListBox);
}

bool CExtPopupMenuWnd::ListEventCallback(CListBox& wndListBox, LPARAM lParamCookie,
                                         UINT nEvent) {
  CExtCustomizeSite* pSite = SiteOf(&wndListBox);
  if (pSite == NULL) return false;
  Node* pNode = NodeOfCookie(lParamCookie);
  switch (nEvent) {
    case 0: return pSite->OnPopupListBoxSelChange(NULL, pNode, wndListBox);
    case 1: return pSite->OnPopupListBoxSelAccept(NULL, pNode, wndListBox);
    case 2: return pSite->OnPopupListBoxSelCancel(NULL, pNode, wndListBox);
    case 3: return pSite->OnPopupListBoxClosed(NULL, pNode, wndListBox);
    default: return false;
  }
}

namespace {

bool HasStrings(const CListBox& wndListBox) {
  return (::GetWindowLongA(wndListBox.GetSafeHwnd(), GWL_STYLE) & LBS_HASSTRINGS) != 0;
}

CExtPaintManager* PainterOfList(CListBox& wndListBox) {
  CExtPmBridge* pBridge = dynamic_cast<CExtPmBridge*>(&wndListBox);
  CExtPaintManager* pPM = pBridge != NULL ? pBridge->GetBridgePaintManager() : NULL;
  return pPM != NULL ? pPM : g_PaintManager.GetManager();
}

}  // namespace

bool CExtPopupMenuWnd::ListDrawItemCallback(CListBox& wndListBox, LPARAM lParamCookie,
                                            LPDRAWITEMSTRUCT pDIS) {
  CExtCustomizeSite* pSite = SiteOf(&wndListBox);
  if (pSite == NULL || pDIS == NULL) return false;
  Node* pNode = NodeOfCookie(lParamCookie);
  if (pSite->DrawPopupListBoxItem(NULL, pNode, wndListBox, pDIS)) return true;
  if (!HasStrings(wndListBox)) return false;
  const int nCount = wndListBox.GetCount();
  if (INT(pDIS->itemID) < 0 || INT(pDIS->itemID) >= nCount) return true;
  CExtPaintManager* pPM = PainterOfList(wndListBox);
  const HDC hDC = pDIS->hDC;
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  const CRect rcItem(pDIS->rcItem);
  if ((pDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcErase(rcItem);
    if (INT(pDIS->itemID) == nCount - 1) {
      CRect rcClient;
      ::GetClientRect(wndListBox.GetSafeHwnd(), &rcClient);
      rcErase.bottom = rcClient.bottom;
    }
    ::SetBkColor(hDC, pPM->ColorByIndex(COLOR_WINDOW));
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcErase, NULL, 0, NULL);
    ::SetBkColor(hDC, pPM->ColorByIndex(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcItem, NULL, 0, NULL);
  }
  CString sText;
  wndListBox.GetText(INT(pDIS->itemID), sText);
  if (!sText.IsEmpty()) {
    const CSize sizeMargins = pSite->GetListItemTextMargins(NULL, pNode);
    CRect rcText(rcItem);
    rcText.DeflateRect(sizeMargins.cx, sizeMargins.cy);
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF clrOld =
        ::SetTextColor(hDC, pPM->ColorByIndex(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    ::DrawTextA(hDC, sText, -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SetTextColor(hDC, clrOld);
    ::SetBkMode(hDC, nOldMode);
  }
  if ((pDIS->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(hDC, &rcItem);
  return true;
}

bool CExtPopupMenuWnd::ListMeasureItemCallback(CListBox& wndListBox, LPARAM lParamCookie,
                                               LPMEASUREITEMSTRUCT pMIS) {
  CExtCustomizeSite* pSite = SiteOf(&wndListBox);
  if (pSite == NULL || pMIS == NULL) return false;
  Node* pNode = NodeOfCookie(lParamCookie);
  if (pSite->MeasurePopupListBoxItem(NULL, pNode, wndListBox, pMIS)) return true;
  if (!HasStrings(wndListBox)) return false;
  pMIS->itemWidth = 10;
  pMIS->itemHeight = 10;
  if (INT(pMIS->itemID) < 0 || INT(pMIS->itemID) >= wndListBox.GetCount()) return true;
  CString sText;
  wndListBox.GetText(INT(pMIS->itemID), sText);
  if (sText.IsEmpty()) return true;
  CExtPaintManager* pPM = PainterOfList(wndListBox);
  CWindowDC dc(NULL);
  CRect rcText = CExtPaintManager::MeasureTextRect(
      dc, static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle()), sText, DT_SINGLELINE);
  const CSize sizeMargins = pSite->GetListItemTextMargins(NULL, pNode);
  rcText.InflateRect(sizeMargins.cx, sizeMargins.cy);
  pMIS->itemWidth = UINT(rcText.Width());
  pMIS->itemHeight = UINT(rcText.Height());
  return true;
}
