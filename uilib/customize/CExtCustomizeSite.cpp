#include "uilib/customize/CExtCustomizeSite.h"

#include "classlib/CArray.h"
#include "classlib/CStdControls.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// Every site from its construction to its destruction.
CArray<CExtCustomizeSite*, CExtCustomizeSite*>& LiveSites() {
  static CArray<CExtCustomizeSite*, CExtCustomizeSite*> s_arrSites;
  return s_arrSites;
}

}  // namespace

const UINT CExtCustomizeSite::g_nMsgQueryCustomizeSite =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgQueryCustomizeSite");

CExtCustomizeSite::CExtCustomizeSite()
    : m_pNodeExclusiveContext(NULL),
      m_pNodeResizing(NULL),
      m_pSelectedButton(NULL),
      m_hWndSelectedBar(NULL) {
  LiveSites().Add(this);
}

CExtCustomizeSite::~CExtCustomizeSite() {
  CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = arrSites.GetSize() - 1; i >= 0; --i) {
    if (arrSites[i] == this) arrSites.RemoveAt(i);
  }
}

bool CExtCustomizeSite::IsLiveSite(const CExtCustomizeSite* pSite) {
  const CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = 0; i < arrSites.GetSize(); ++i) {
    if (arrSites[i] == pSite) return true;
  }
  return false;
}

CExtCustomizeSite* CExtCustomizeSite::LookupSiteForWindow(HWND hWnd) {
  // GetParent gives the parent of a child window and the owner of a
  // top-level one, so a popup owned by a frame finds the frame's site.
  for (; hWnd != NULL && ::IsWindow(hWnd); hWnd = ::GetParent(hWnd)) {
    const LRESULT lResult = ::SendMessageA(hWnd, g_nMsgQueryCustomizeSite, 0, 0);
    CExtCustomizeSite* pSite = reinterpret_cast<CExtCustomizeSite*>(lResult);
    if (pSite != NULL && IsLiveSite(pSite)) return pSite;
  }
  return NULL;
}

bool CExtCustomizeSite::IsCustomizeMode() const { return false; }

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetExclusiveContext() const {
  return m_pNodeExclusiveContext;
}

bool CExtCustomizeSite::TrySetExclusiveContext(CExtCustomizeCmdTreeNode* pNode) {
  if (pNode != NULL && m_pNodeExclusiveContext != NULL && m_pNodeExclusiveContext != pNode)
    return false;
  m_pNodeExclusiveContext = pNode;
  return true;
}

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetResizingButton() const { return m_pNodeResizing; }

void CExtCustomizeSite::OnNodeInserted(CExtCustomizeCmdTreeNode*) {}

// Bars ---------------------------------------------------------------------------

bool CExtCustomizeSite::IsBarToggleCommand(UINT) const { return false; }

CExtControlBar* CExtCustomizeSite::GetBarByToggleCommand(UINT) const { return NULL; }

// Fields -------------------------------------------------------------------------

bool CExtCustomizeSite::VerifyFieldText(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                        const CString&, const CString&) {
  return true;
}

void CExtCustomizeSite::PrepareFieldText(CExtBarButton*, CExtCustomizeCmdTreeNode*, CString&) {}

void CExtCustomizeSite::SetFieldText(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                     CString& sFieldText, LPCTSTR lpszNewText) {
  sFieldText = lpszNewText != NULL ? lpszNewText : "";
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  const HWND hWndMenu = pMenu != NULL ? pMenu->GetSafeHwnd() : NULL;
  if (hWndMenu != NULL && ::IsWindow(hWndMenu)) ::PostMessageA(hWndMenu, WM_CANCELMODE, 0, 0);
}

bool CExtCustomizeSite::HookFieldEditorMessage(LRESULT&, UINT, WPARAM, LPARAM, CWnd*,
                                               CExtCustomizeCmdTreeNode*, CExtBarButton*) {
  return false;
}

CExtPopupMenuWnd* CExtCustomizeSite::CreateFieldDropDown(CExtBarButton*,
                                                         CExtCustomizeCmdTreeNode*, HWND) {
  return NULL;
}

// Drop-down lists ------------------------------------------------------------------

bool CExtCustomizeSite::AdjustPopupListBoxStyle(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                DWORD&) {
  return false;
}

void CExtCustomizeSite::GetPopupListBoxSize(CSize& sizeListBox, CExtBarButton*,
                                            CExtCustomizeCmdTreeNode*) {
  sizeListBox = CSize(0, 0);
}

bool CExtCustomizeSite::InitPopupListBoxContent(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                CListBox&) {
  return false;
}

bool CExtCustomizeSite::OnPopupListBoxSelChange(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                CListBox&) {
  return false;
}

bool CExtCustomizeSite::OnPopupListBoxSelAccept(CExtBarButton* pButton,
                                                CExtCustomizeCmdTreeNode* pNode,
                                                CListBox& wndListBox) {
  if (pButton != NULL || pNode == NULL) return false;
  const HWND hWndList = wndListBox.GetSafeHwnd();
  if (hWndList == NULL || (::GetWindowLongA(hWndList, GWL_STYLE) & LBS_HASSTRINGS) == 0)
    return false;
  if (wndListBox.GetCount() <= 0) return false;
  const int nSel = wndListBox.GetCurSel();
  if (nSel < 0) return false;
  CString sText;
  wndListBox.GetText(nSel, sText);
  SetFieldText(NULL, pNode, pNode->GetFieldText(), sText);
  return false;
}

bool CExtCustomizeSite::OnPopupListBoxSelCancel(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                CListBox&) {
  return false;
}

bool CExtCustomizeSite::OnPopupListBoxClosed(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                             CListBox&) {
  return false;
}

bool CExtCustomizeSite::DrawPopupListBoxItem(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                             CListBox&, LPDRAWITEMSTRUCT) {
  return false;
}

bool CExtCustomizeSite::MeasurePopupListBoxItem(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                CListBox&, LPMEASUREITEMSTRUCT) {
  return false;
}

CSize CExtCustomizeSite::GetListItemTextMargins(CExtBarButton*, CExtCustomizeCmdTreeNode*) {
  return CSize(2, 1);
}

// Date fields -------------------------------------------------------------------------

bool CExtCustomizeSite::GetDatePickerPopupLayout(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                 CSize&, DWORD&) {
  return false;
}

bool CExtCustomizeSite::InitDatePickerPopup(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                            CExtDatePickerWnd*) {
  return false;
}

bool CExtCustomizeSite::OnDatePickerSelection(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                              const CExtDatePickerWnd::SELECTION_NOTIFICATION*) {
  return false;
}

// Colour items ---------------------------------------------------------------------------

bool CExtCustomizeSite::GetColorItemColor(CExtBarButton*, CExtCustomizeCmdTreeNode*, COLORREF&,
                                          int) {
  return false;
}

bool CExtCustomizeSite::GetColorDefaultButtonText(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                  CString&) {
  return false;
}

bool CExtCustomizeSite::GetColorCustomButtonText(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                                 CString&) {
  return false;
}

void CExtCustomizeSite::MakeColorItemIcon(CExtBarButton*, CExtCustomizeCmdTreeNode*,
                                          COLORREF clr, CExtCmdIcon& icon) {
  const HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(clr);
  if (hIcon != NULL)
    icon.AssignFromIconHandle(hIcon, false);
  else
    icon.Empty();
}

bool CExtCustomizeSite::OnColorItemChanged(CExtCustomizeCmdTreeNode*, COLORREF) { return false; }

bool CExtCustomizeSite::NotifyColorItemChanged(CExtBarButton*, CExtCustomizeCmdTreeNode* pNode,
                                               bool bNotify, COLORREF clr, LPARAM) {
  return bNotify ? OnColorItemChanged(pNode, clr) : true;
}

bool CExtCustomizeSite::QueryColorItemHook(CExtCustomizeCmdTreeNode*) { return false; }

void CExtCustomizeSite::SetSelectedButton(CExtBarButton* pButton, HWND hWndBar) {
  m_pSelectedButton = pButton;
  m_hWndSelectedBar = pButton != NULL ? hWndBar : NULL;
}

CExtBarButton* CExtCustomizeSite::CreateButtonForNode(CExtToolControlBar* pBar,
                                                      CExtCustomizeCmdTreeNode* pNode) {
  if (pBar == NULL || pNode == NULL) return NULL;
  CExtBarButton* pButton = pBar->CreateBarButton(pNode->GetCmdId(false), 0);
  if (pButton == NULL) return NULL;
  pButton->AssignCommandId(pNode->GetCmdId(true), true, false);
  pButton->AssignBasicNode(pNode);
  pButton->AssignActiveNode(pNode);
  return pButton;
}

CExtCustomizeCmdTreeNode* CExtCustomizeSite::CreateCmdTreeNode(
    UINT nCmdIdBasic, UINT nCmdIdEffective, CExtCustomizeCmdTreeNode* pParentNode, DWORD dwFlags,
    LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu, LPCTSTR lpszTextName, DWORD dwUserData,
    const CExtCmdIcon* pIcon, int nFieldWidth, int nDropDownWidth, int nDropDownHeight) {
  return new CExtCustomizeCmdTreeNode(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags,
                                      lpszTextToolbar, lpszTextMenu, lpszTextName, dwUserData, pIcon,
                                      nFieldWidth, nDropDownWidth, nDropDownHeight);
}
