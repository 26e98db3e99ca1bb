// The quick access toolbar page of the ribbon options dialog.

#include "uilib/ribbon/CExtRibbonOptionsQatbPage.h"

#include "uilib/customize/CExtCustomizeForm.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonOptionsDialog.h"

#include <memory>

IMPLEMENT_DYNCREATE(CExtRibbonOptionsPageCustomizeQATB, CExtRibbonOptionsPage)

namespace {

CString LoadText(UINT nId, LPCTSTR lpszEnglish) {
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, nId) || strText.IsEmpty()) strText = lpszEnglish;
  return strText;
}

// The user-added flag of a quick access command node.
const DWORD kUserAdded = CExtRibbonBar::NODE_FLAG_QATB_USER_ADDED;

}  // namespace

// CCommandList --------------------------------------------------------------------------------

bool CExtRibbonOptionsPageCustomizeQATB::CCommandList::DeleteRow(int nRow) {
  if (m_hWnd == NULL || nRow < 0 || nRow >= GetCount() || nRow >= m_arrNodes.GetSize()) return false;
  DeleteString(UINT(nRow));
  m_arrNodes.RemoveAt(nRow);
  return true;
}

bool CExtRibbonOptionsPageCustomizeQATB::CCommandList::SwapRows(int nRowA, int nRowB) {
  const int nCount = GetCount();
  if (m_hWnd == NULL || nRowA < 0 || nRowB < 0 || nRowA >= nCount || nRowB >= nCount ||
      nCount > m_arrNodes.GetSize())
    return false;
  if (nRowA == nRowB) return true;
  if (nRowA > nRowB) std::swap(nRowA, nRowB);
  CString strB;
  GetText(nRowB, strB);
  DeleteString(UINT(nRowB));
  CExtCustomizeCmdTreeNode* pNodeA = m_arrNodes[nRowA];
  m_arrNodes[nRowA] = m_arrNodes[nRowB];
  m_arrNodes[nRowB] = pNodeA;
  // The measuring of the row inserted asks for its node: the array is in
  // its new order first.
  InsertString(nRowA, strB);
  return true;
}

// The page ------------------------------------------------------------------------------------

CExtRibbonOptionsPageCustomizeQATB::CExtRibbonOptionsPageCustomizeQATB()
    : CExtRibbonOptionsPage(IDD), m_pQatbList(NULL) {}

CExtRibbonOptionsPageCustomizeQATB::~CExtRibbonOptionsPageCustomizeQATB() {
  delete m_pQatbList;
  m_pQatbList = NULL;
}

void CExtRibbonOptionsPageCustomizeQATB::DoDataExchange(CDataExchange* pDX) {
  CExtRibbonOptionsPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHOOSE_LABEL, m_labelChoose);
  DDX_Control(pDX, IDC_CATEGORIES, m_comboCategories);
  DDX_Control(pDX, IDC_COMMANDS, m_listCommands);
  DDX_Control(pDX, IDC_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
  DDX_Control(pDX, IDC_TOOLBAR_LABEL, m_labelToolbar);
  DDX_Control(pDX, IDC_TOOLBARS, m_comboToolbars);
  DDX_Control(pDX, IDC_TOOLBAR_COMMANDS, m_listToolbar);
  DDX_Control(pDX, IDC_RESET, m_btnReset);
  DDX_Control(pDX, IDC_MODIFY, m_btnModify);
  DDX_Control(pDX, IDC_MOVE_UP, m_btnMoveUp);
  DDX_Control(pDX, IDC_MOVE_DOWN, m_btnMoveDown);
  DDX_Control(pDX, IDC_BELOW, m_checkBelow);
  DDX_Control(pDX, IDC_KEYBOARD_LABEL, m_labelKeyboard);
  DDX_Control(pDX, IDC_KEYBOARD, m_btnKeyboard);
}

BOOL CExtRibbonOptionsPageCustomizeQATB::OnInitDialog() {
  CExtRibbonOptionsPage::OnInitDialog();
  CString strTitle;
  if (g_ResourceManager->LoadStringById(strTitle, IDS_EXT_RIBBON_QATB_PAGE_TITLE) && !strTitle.IsEmpty())
    m_strPageTitle = strTitle;
  // A single point moves the control without resizing it.
  const struct {
    UINT nId;
    int x1, y1, x2, y2;
  } kAnchors[] = {
      {IDC_CATEGORIES, 0, 0, 50, 0},       {IDC_COMMANDS, 0, 0, 50, 100},
      {IDC_ADD, 50, 50, 50, 50},           {IDC_REMOVE, 50, 50, 50, 50},
      {IDC_TOOLBAR_LABEL, 50, 0, 50, 0},   {IDC_TOOLBARS, 50, 0, 100, 0},
      {IDC_TOOLBAR_COMMANDS, 50, 0, 100, 100}, {IDC_RESET, 50, 100, 50, 100},
      {IDC_MODIFY, 50, 100, 50, 100},      {IDC_MOVE_UP, 100, 50, 100, 50},
      {IDC_MOVE_DOWN, 100, 50, 100, 50},   {IDC_BELOW, 0, 100, 0, 100},
      {IDC_KEYBOARD_LABEL, 0, 100, 0, 100}, {IDC_KEYBOARD, 0, 100, 0, 100},
  };
  for (const auto& a : kAnchors)
    AnchorChildById(a.nId, CSize(a.x1, a.y1), CSize(a.x2, a.y2));
  for (CExtLabel* pLabel : {static_cast<CExtLabel*>(&m_labelChoose), static_cast<CExtLabel*>(&m_labelToolbar),
                            &m_labelKeyboard}) {
    pLabel->SetBkColor(m_clrBackground);
    pLabel->SetTextColor(true, m_clrText);
  }
  for (CExtButton* pButton : {static_cast<CExtButton*>(&m_btnAdd), static_cast<CExtButton*>(&m_btnRemove),
                              static_cast<CExtButton*>(&m_btnReset), static_cast<CExtButton*>(&m_btnModify),
                              static_cast<CExtButton*>(&m_btnMoveUp), static_cast<CExtButton*>(&m_btnMoveDown),
                              static_cast<CExtButton*>(&m_checkBelow), static_cast<CExtButton*>(&m_btnKeyboard)}) {
    pButton->m_clrBackground = m_clrBackground;
    pButton->m_clrTextNormal = pButton->m_clrTextHover = pButton->m_clrTextPressed = m_clrText;
  }
  m_labelToolbar.ShowWindow(SW_HIDE);
  m_comboToolbars.ShowWindow(SW_HIDE);
  m_btnModify.EnableWindow(FALSE);
  m_btnModify.ShowWindow(SW_HIDE);
  m_listCommands.m_nListOptions = BYTE((m_listCommands.m_nListOptions | 0x6) & ~0x9);
  m_listToolbar.m_nListOptions = BYTE(m_listToolbar.m_nListOptions | 0xE);
  return TRUE;
}

BOOL CExtRibbonOptionsPageCustomizeQATB::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nId = LOWORD(wParam), nCode = HIWORD(wParam);
  if (lParam != 0 && nCode == BN_CLICKED) {
    switch (nId) {
      case IDC_ADD: OnAddCommand(); return TRUE;
      case IDC_REMOVE: OnRemoveCommand(); return TRUE;
      case IDC_RESET: OnResetToolbar(); return TRUE;
      case IDC_MOVE_UP: OnMoveUp(); return TRUE;
      case IDC_MOVE_DOWN: OnMoveDown(); return TRUE;
      case IDC_KEYBOARD: OnCustomizeKeyboard(); return TRUE;
      case IDC_MODIFY:
      case IDC_BELOW:
        // The check box applies on OK.
        return TRUE;
      default: break;
    }
  }
  if (lParam != 0 && nCode == CBN_SELENDOK && nId == IDC_CATEGORIES) {
    OnCategoryChanged();
    return TRUE;
  }
  if (lParam != 0 && ((nCode == CBN_SELENDOK && nId == IDC_TOOLBARS) ||
                      (nCode == LBN_SELCHANGE && (nId == IDC_COMMANDS || nId == IDC_TOOLBAR_COMMANDS)))) {
    UpdateButtons();
    return TRUE;
  }
  return CExtRibbonOptionsPage::OnCommand(wParam, lParam);
}

// The page's start ------------------------------------------------------------------------------

void CExtRibbonOptionsPageCustomizeQATB::FillToolbarList() {
  m_listToolbar.RemoveAllNodes();
  if (m_pQatbList == NULL) return;
  for (int i = 0; i < m_pQatbList->GetChildCount();) {
    CExtCustomizeCmdTreeNode* pChild = m_pQatbList->GetChildAt(i);
    const int nBefore = m_listToolbar.GetCount();
    pChild->AddToCommandListBox(&m_listToolbar, -1, true, false);
    // A command that gets no row would put the rows and the copy out of
    // step: it leaves the copy.
    if (m_listToolbar.GetCount() == nBefore) {
      m_pQatbList->RemoveChildren(i, 1);
      continue;
    }
    ++i;
  }
}

bool CExtRibbonOptionsPageCustomizeQATB::OnPageInit() {
  CExtRibbonBar* pBar = GetRibbonBar();
  if (pBar == NULL) return false;
  m_checkBelow.SetCheck(pBar->IsQatbAboveRibbon() ? BST_UNCHECKED : BST_CHECKED);
  m_comboCategories.ResetContent();
  if (CExtRibbonNode* pTabs = pBar->FindTabPageCollectionNode()) {
    for (int i = 0; i < pTabs->GetChildCount(); ++i)
      m_comboCategories.InsertString(i, CExtRibbonPage::FormatTabCategory(pTabs->GetChildAt(i)));
    m_comboCategories.AddString(LoadText(IDS_EXT_ALL_COMMANDS, "All commands"));
    m_comboCategories.SetCurSel(0);
    OnCategoryChanged();
  }
  CExtRibbonNode* pQatb = pBar->FindQatbCollectionNode();
  if (pQatb == NULL) return false;
  CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pQatb);
  if (pCopy == NULL || !pCopy->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection))) {
    delete pCopy;
    return false;
  }
  delete m_pQatbList;
  m_pQatbList = static_cast<CExtRibbonNodeQuickAccessButtonsCollection*>(pCopy);
  // Hidden buttons' commands leave the copy (children and buttons match by
  // position).
  const int nChildren = m_pQatbList->GetChildCount();
  for (int i = nChildren - 1; i >= 0; --i) {
    const CExtBarButton* pTBB = pBar->GetQatbButtonAt(i);
    if (pTBB != NULL && (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0) m_pQatbList->RemoveChildren(i, 1);
  }
  FillToolbarList();
  if (m_listToolbar.GetCount() > 0) m_listToolbar.SetCurSel(0);
  UpdateButtons();
  return true;
}

void CExtRibbonOptionsPageCustomizeQATB::OnCategoryChanged() {
  m_listCommands.RemoveAllNodes();
  CExtRibbonBar* pBar = GetRibbonBar();
  CExtRibbonNode* pTabs = pBar != NULL ? pBar->FindTabPageCollectionNode() : NULL;
  const int nSel = m_comboCategories.GetCurSel();
  if (pTabs == NULL || nSel < 0) {
    UpdateButtons();
    return;
  }
  if (nSel == m_comboCategories.GetCount() - 1) {
    for (int i = 0; i < pTabs->GetChildCount(); ++i)
      pTabs->GetChildAt(i)->AddToCommandListBox(&m_listCommands, -1, true, true);
  } else if (nSel < pTabs->GetChildCount()) {
    pTabs->GetChildAt(nSel)->AddToCommandListBox(&m_listCommands, -1, true, true);
  }
  if (m_listCommands.GetCount() > 0) m_listCommands.SetCurSel(0);
  UpdateButtons();
}

// Buttons -----------------------------------------------------------------------------------------

bool CExtRibbonOptionsPageCustomizeQATB::IsEditedListDefault() {
  CExtRibbonBar* pBar = GetRibbonBar();
  if (pBar == NULL || m_pQatbList == NULL) return false;
  int nChild = 0;
  for (int i = 0; i < pBar->GetQatbButtonCount(); ++i) {
    const CExtBarButton* pTBB = pBar->GetQatbButtonAt(i);
    if (pTBB == NULL || pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonQuickAccessContentExpand))) continue;
    const CExtCustomizeCmdTreeNode* pNode = pTBB->CommandNode(false);
    if (pNode != NULL && (pNode->GetFlags() & kUserAdded) != 0) continue;
    if (nChild >= m_pQatbList->GetChildCount()) return false;
    if (m_pQatbList->GetChildAt(nChild)->GetCmdId(true) != pTBB->CommandId(true)) return false;
    ++nChild;
  }
  return nChild == m_pQatbList->GetChildCount();
}

void CExtRibbonOptionsPageCustomizeQATB::UpdateButtons() {
  if (GetSafeHwnd() == NULL) return;
  CExtRibbonBar* pBar = GetRibbonBar();
  if (m_pQatbList == NULL || pBar == NULL || pBar->FindQatbCollectionNode() == NULL) {
    for (CWnd* pButton : {static_cast<CWnd*>(&m_btnAdd), static_cast<CWnd*>(&m_btnRemove),
                          static_cast<CWnd*>(&m_btnReset), static_cast<CWnd*>(&m_btnMoveUp),
                          static_cast<CWnd*>(&m_btnMoveDown)})
      pButton->EnableWindow(FALSE);
    return;
  }
  const int nSel = m_listToolbar.GetCurSel(), nCount = m_listToolbar.GetCount();
  m_btnMoveUp.EnableWindow(nSel > 0);
  m_btnMoveDown.EnableWindow(nSel >= 0 && nSel < nCount - 1);
  m_btnRemove.EnableWindow(nSel >= 0);
  m_btnAdd.EnableWindow(m_listCommands.GetCurSel() >= 0);
  m_btnReset.EnableWindow(!IsEditedListDefault());
}

void CExtRibbonOptionsPageCustomizeQATB::OnAddCommand() {
  if (GetRibbonBar() == NULL || m_pQatbList == NULL) return;
  const int nChosen = m_listCommands.GetCurSel();
  CExtCustomizeCmdTreeNode* pChosen = nChosen >= 0 ? m_listCommands.GetRowNode(nChosen) : NULL;
  if (pChosen == NULL) return;
  const int nSel = m_listToolbar.GetCurSel();
  const int nPos = nSel >= 0 ? nSel + 1 : m_listToolbar.GetCount();
  CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pChosen);
  if (pCopy == NULL) return;
  if (pCopy->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) {
    CExtRibbonNode::CLayoutRules arrRules;
    arrRules.Add(10);
    static_cast<CExtRibbonNode*>(pCopy)->SetLayoutRules(arrRules);
  }
  pCopy->ModifyFlags(kUserAdded);
  m_pQatbList->InsertChildAt(NULL, pCopy, nPos);
  const int nBefore = m_listToolbar.GetCount();
  pCopy->AddToCommandListBox(&m_listToolbar, nPos, true, false);
  if (m_listToolbar.GetCount() == nBefore) {
    pCopy->RemoveFromParent();
    return;
  }
  m_listToolbar.SetCurSel(nPos);
  UpdateButtons();
}

void CExtRibbonOptionsPageCustomizeQATB::OnRemoveCommand() {
  const int nSel = m_listToolbar.GetCurSel(), nCount = m_listToolbar.GetCount();
  if (nSel < 0 || nCount <= 0 || m_pQatbList == NULL) return;
  if (!m_listToolbar.DeleteRow(nSel)) return;
  if (nSel < m_pQatbList->GetChildCount()) m_pQatbList->RemoveChildren(nSel, 1);
  if (m_listToolbar.GetCount() > 0) m_listToolbar.SetCurSel(std::min(nSel, m_listToolbar.GetCount() - 1));
  UpdateButtons();
}

void CExtRibbonOptionsPageCustomizeQATB::MoveSelected(int nStep) {
  const int nCount = m_listToolbar.GetCount(), nSel = m_listToolbar.GetCurSel();
  const int nTo = nSel + nStep;
  if (m_pQatbList == NULL || nCount < 2 || nSel < 0 || nTo < 0 || nTo >= nCount ||
      nTo >= m_pQatbList->GetChildCount())
    return;
  // The children swap places (the nodes move, not copies of them).
  m_pQatbList->SwapChildren(nSel, nTo);
  m_listToolbar.SwapRows(nSel, nTo);
  m_listToolbar.SetCurSel(nTo);
  m_listToolbar.Invalidate();
  UpdateButtons();
}

void CExtRibbonOptionsPageCustomizeQATB::OnMoveUp() { MoveSelected(-1); }

void CExtRibbonOptionsPageCustomizeQATB::OnMoveDown() { MoveSelected(1); }

void CExtRibbonOptionsPageCustomizeQATB::OnResetToolbar() {
  CExtRibbonBar* pBar = GetRibbonBar();
  CExtRibbonNode* pQatb = pBar != NULL ? pBar->FindQatbCollectionNode() : NULL;
  if (pQatb == NULL || m_pQatbList == NULL) return;
  if (!CExtRibbonBar::ConfirmQatbReset(this)) return;
  if (GetSafeHwnd() == NULL) return;
  CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pQatb);
  if (pCopy == NULL || !pCopy->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection))) {
    delete pCopy;
    return;
  }
  m_listToolbar.RemoveAllNodes();
  delete m_pQatbList;
  m_pQatbList = static_cast<CExtRibbonNodeQuickAccessButtonsCollection*>(pCopy);
  for (int i = m_pQatbList->GetChildCount() - 1; i >= 0; --i)
    if ((m_pQatbList->GetChildAt(i)->GetFlags() & kUserAdded) != 0) m_pQatbList->RemoveChildren(i, 1);
  FillToolbarList();
  if (m_listToolbar.GetCount() > 0) m_listToolbar.SetCurSel(0);
  UpdateButtons();
}

void CExtRibbonOptionsPageCustomizeQATB::OnCustomizeKeyboard() {
  CExtRibbonBar* pBar = GetRibbonBar();
  if (pBar == NULL) return;
  CWnd* pOwner = GetOptionsDialog();
  if (pOwner == NULL) pOwner = GetParent();
  if (pOwner == NULL) return;
  const HWND hWndOwner = pOwner->GetSafeHwnd(), hWndPage = m_hWnd;
  std::unique_ptr<CExtCustomizeForm> pForm(new CExtCustomizeForm);
  pForm->m_nFormFlags &= BYTE(~CExtCustomizeForm::FORM_AUTO_DELETE);
  auto* pKeys = new CExtCustomizePageKeyboard;
  if (LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(pBar->GetSafeHwnd()))
    pKeys->m_strProfileName = strProfile;
  pForm->AddFormPage(pKeys);
  ::EnableWindow(hWndOwner, FALSE);
  const DWORD dwExStyle = g_ResourceManager->IsRightToLeft() ? WS_EX_LAYOUTRTL : 0;
  if (!pForm->Create(pOwner, DWORD(-1), dwExStyle) || pForm->GetSafeHwnd() == NULL) {
    ::EnableWindow(hWndOwner, TRUE);
    return;
  }
  const HWND hWndForm = pForm->GetSafeHwnd();
  bool bQuit = false;
  int nQuitCode = 0;
  try {
    while (::IsWindow(hWndForm) && !bQuit) {
      MSG msg;
      if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) ::WaitMessage();
      while (::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        // What closes the form gives the options dialog back first, so
        // that the activation returns to it.
        if (msg.hwnd == hWndForm &&
            ((msg.message == WM_COMMAND && (LOWORD(msg.wParam) == IDOK || LOWORD(msg.wParam) == IDCANCEL)) ||
             msg.message == WM_DESTROY || msg.message == WM_CLOSE ||
             (msg.message == WM_SYSCOMMAND && (msg.wParam & 0xFFF0) == SC_CLOSE)))
          ::EnableWindow(hWndOwner, TRUE);
        // The message looked at and no other: one queued before it meanwhile
        // (a close posted while this looked at a timer) is looked at next.
        if (!CExtModalLoop::PumpLookedAt(msg, &nQuitCode)) {
          bQuit = true;
          break;
        }
        if (!::IsWindow(hWndForm)) break;
      }
    }
  } catch (CException* e) {
    e->Delete();
  }
  // The quit request belongs to the loop outside: it goes back once, after
  // the page is as it was.
  if (::IsWindow(hWndOwner) && !::IsWindowEnabled(hWndOwner)) ::EnableWindow(hWndOwner, TRUE);
  if (::IsWindow(hWndPage)) {
    if (CWnd* pKeyboard = GetDlgItem(IDC_KEYBOARD)) pKeyboard->SetFocus();
  }
  if (::IsWindow(hWndForm)) pForm->DestroyWindow();
  if (::IsWindow(hWndPage) && ::IsWindow(pBar->GetSafeHwnd())) pBar->InstallAccelerators(false);
  pForm.reset();
  if (bQuit) ::PostQuitMessage(nQuitCode);
}

// OK ------------------------------------------------------------------------------------------------

void CExtRibbonOptionsPageCustomizeQATB::OnApplyPage() {
  CExtRibbonBar* pBar = GetRibbonBar();
  if (pBar == NULL) return;
  const bool bBelow = m_checkBelow.GetCheck() == BST_CHECKED;
  if (bBelow == pBar->IsQatbAboveRibbon()) pBar->OnQatbPlacement(!bBelow);
  if (pBar->FindQatbCollectionNode() == NULL) return;
  const bool bDefaults = IsEditedListDefault();
  for (int i = pBar->GetQatbButtonCount() - 1; i >= 0; --i) {
    CExtBarButton* pTBB = pBar->GetQatbButtonAt(i);
    if (pTBB == NULL || pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonQuickAccessContentExpand)) ||
        pTBB->CommandNode(false) == NULL)
      continue;
    if (pBar->IsUserAddedQatbButton(pTBB))
      pBar->DeleteUserQatbButton(pTBB);
    else if (bDefaults)
      pTBB->ChangeStyleBits(0, CExtBarButton::STYLE_HIDDEN);
    else
      pTBB->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
  }
  if (!bDefaults && m_pQatbList != NULL) {
    for (int i = 0; i < m_pQatbList->GetChildCount(); ++i) {
      CExtCustomizeCmdTreeNode* pChild = m_pQatbList->GetChildAt(i);
      if (!pChild->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) continue;
      CExtCustomizeCmdTreeNode* pCopy = CExtCustomizeCmdTreeNode::CloneBySerialization(pChild);
      if (pCopy == NULL) continue;
      if (!pCopy->IsKindOf(RUNTIME_CLASS(CExtRibbonNode)) ||
          !pBar->AppendUserQatbButton(static_cast<CExtRibbonNode*>(pCopy)))
        delete pCopy;
    }
  }
  pBar->RecalcAfterQatbChange();
}
