#include "uilib/toolbars/CExtBarTextFieldButton.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/BarListItemSteps.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtBarTextFieldButton, CExtBarButton)

CExtBarTextFieldButton* CExtBarTextFieldButton::g_pEditingButton = NULL;
CExtBarTextFieldButton::CInPlaceEditWnd* CExtBarTextFieldButton::CInPlaceEditWnd::g_pActiveEdit =
    NULL;

namespace {

typedef CExtPopupInplaceListBox List;

const UINT kIdleMessage = 0xE001;  // AFX_IDS_IDLEMESSAGE

// The text every field is measured by: a row of all the letter heights.
const CString& SampleText() {
  static const CString s_sSample(
      "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789;[]{}\\/=+-_*&^%$#@!~");
  return s_sSample;
}

CFont* BarFont(CExtToolControlBar* pBar) {
  if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
    if (CFont* pFont = pBar->GetBarFont(false, true)) return pFont;
  }
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  return pPM != NULL ? &pPM->m_FontNormal : NULL;
}

// Measures a single line of text with the bar's font.
CSize MeasureLine(CExtToolControlBar* pBar, const CString& sText) {
  return bar_list_items::MeasureLine(BarFont(pBar), sText);
}

// The editor's callbacks: the button answers through its overrideables.
bool VerifyThroughButton(CExtBarTextFieldButton::CInPlaceEditWnd* pEdit, void* pCookie,
                         LPCTSTR sTextOld, LPCTSTR sTextNew) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  return pTBB == NULL || pTBB->VerifyText(pEdit, sTextOld, sTextNew);
}

bool HookThroughButton(LRESULT* pResult, UINT message, WPARAM wParam, LPARAM lParam, CEdit* pEdit,
                       void* pCookie) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  return pTBB != NULL && pTBB->HookEditorMessage(pResult, message, wParam, lParam, pEdit);
}

// The drop-down list's callbacks, cookie the button.
bool ListSelection(List* pList, void* pCookie, int eSelEvent) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  if (pTBB == NULL || pList == NULL) return false;
  switch (eSelEvent) {
    case List::SEL_CHANGE: return pTBB->OnListBoxSelChange(*pList);
    case List::SEL_END_OK: return pTBB->OnListBoxSelAccept(*pList);
    case List::SEL_END_CANCEL: return pTBB->OnListBoxSelCancel(*pList);
    default: return pTBB->OnListBoxClosed(*pList);
  }
}

bool ListInit(List* pList, void* pCookie) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->InitListBoxContent(*pList);
}

bool ListDraw(List* pList, void* pCookie, LPDRAWITEMSTRUCT pDIS) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->DrawListBoxItem(*pList, pDIS);
}

bool ListMeasure(List* pList, void* pCookie, LPMEASUREITEMSTRUCT pMIS) {
  auto* pTBB = static_cast<CExtBarTextFieldButton*>(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->MeasureListBoxItem(*pList, pMIS);
}

}  // namespace

// CExtBarTextFieldButton ------------------------------------------------------------

CExtBarTextFieldButton::CExtBarTextFieldButton(bool bComboField, int nFieldWidth,
                                               CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle),
      m_lParamCookie(0),
      m_dwListBoxStyles(0x50200160),
      m_nDropDownWidth(-2),
      m_nDropDownHeightMax(250),
      m_nFieldWidth(nFieldWidth),
      m_nFieldFlags(bComboField ? FIELD_COMBO : 0),
      m_nEditFlags(0) {}

CExtBarTextFieldButton::~CExtBarTextFieldButton() {
  if (g_pEditingButton == this) g_pEditingButton = NULL;
}

void CExtBarTextFieldButton::SetTextEditable(bool bEditable) {
  m_nEditFlags = BYTE(bEditable ? (m_nEditFlags & ~EDIT_NOT_EDITABLE)
                                : (m_nEditFlags | EDIT_NOT_EDITABLE));
}

CExtCustomizeSite* CExtBarTextFieldButton::GetCustomizeSite() const {
  return m_pBar != NULL ? m_pBar->GetOwnerCustomizeSite() : NULL;
}

bool CExtBarTextFieldButton::IsInBar() const {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd())) return false;
  if (m_pBar->FindButtonIndex(this) < 0) return false;
  return IsKindOf(RUNTIME_CLASS(CExtBarTextFieldButton));
}

int CExtBarTextFieldButton::GetFieldWidth() const {
  return m_pNodeActive != NULL ? m_pNodeActive->GetFieldWidth() : m_nFieldWidth;
}

int CExtBarTextFieldButton::SetFieldWidth(int nFieldWidth) {
  const int nOld = GetFieldWidth();
  CancelEditing();
  m_nFieldWidth = nFieldWidth;
  if (m_pNodeActive != NULL) m_pNodeActive->SetFieldWidth(nFieldWidth);
  return nOld;
}

LPCTSTR CExtBarTextFieldButton::GetFieldText() const {
  auto* pThis = const_cast<CExtBarTextFieldButton*>(this);
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL) return m_sFieldText;
  pSite->PrepareFieldText(pThis, m_pNodeActive, pThis->m_sFieldText);
  if (m_pNodeActive != NULL) m_pNodeActive->GetFieldText() = m_sFieldText;
  return m_sFieldText;
}

bool CExtBarTextFieldButton::SetFieldText(LPCTSTR sText, bool bVerify) {
  if (bVerify) {
    const CString sOld = GetFieldText();
    if (!VerifyText(NULL, sOld, sText != NULL ? sText : "")) return false;
  }
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (m_pNodeActive != NULL) m_pNodeActive->GetFieldText() = m_sFieldText;
    pSite->SetFieldText(this, m_pNodeActive, m_sFieldText, sText);
    if (m_pNodeActive != NULL) m_pNodeActive->GetFieldText() = m_sFieldText;
  } else {
    m_sFieldText = sText != NULL ? sText : "";
  }
  return true;
}

void CExtBarTextFieldButton::AssignActiveNode(CExtCustomizeCmdTreeNode* pNode) {
  CExtBarButton::AssignActiveNode(pNode);
  // Deviation: the button takes the node's text; otherwise its own empty
  // text would overwrite the node's at the next GetFieldText.
  if (pNode != NULL) m_sFieldText = pNode->GetFieldText();
}

CExtCustomizeCmdTreeNode* CExtBarTextFieldButton::CreateCmdNodes(
    CExtCustomizeSite* pSite, CExtCustomizeCmdTreeNode* pParentNode) {
  const int nFieldWidth = GetFieldWidth();
  const CString sFieldText = m_sFieldText;
  CExtCustomizeCmdTreeNode* pNode = CExtBarButton::CreateCmdNodes(pSite, pParentNode);
  // Deviation: the node takes the field's own width and text rather than the
  // command item's width alone, or registering the bar would change the field.
  if (pNode != NULL) {
    pNode->SetFieldWidth(nFieldWidth);
    pNode->GetFieldText() = sFieldText;
  }
  return pNode;
}

CRect CExtBarTextFieldButton::GetDropButtonRect(const RECT& rcButton) const {
  if (!IsComboField()) return CRect(0, 0, 0, 0);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const int nWidth =
      pPM != NULL ? pPM->GetTextFieldDropButtonWidth(const_cast<CExtBarTextFieldButton*>(this)) : 0;
  CRect rc(rcButton);
  rc.left = rc.right - nWidth;
  return rc;
}

CRect CExtBarTextFieldButton::GetEditRect(const RECT& rcButton) const {
  CRect rc(rcButton);
  const CRect rcMargins = GetFieldMargins();
  rc.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  if (IsComboField()) rc.right -= GetDropButtonRect(rcButton).Width();
  return rc;
}

// Editing -----------------------------------------------------------------------------

CWnd* CExtBarTextFieldButton::CreateEditor() {
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd())) return NULL;
  auto* pEdit = new CInPlaceEditWnd(this, &m_sEditText, &VerifyThroughButton, &HookThroughButton,
                                    this);
  if (!AfxCreateOrDelete(pEdit, [pEdit] { return pEdit->Create(); })) {
    m_sEditText.Empty();
    return NULL;
  }
  return pEdit;
}

void CExtBarTextFieldButton::StartEditing() {
  CancelEditing();
  m_sEditText = GetFieldText();
  CWnd* pEdit = CreateEditor();
  if (pEdit == NULL) return;
  AttachControl(pEdit, true);
  RepaintButton(false);
  g_pEditingButton = this;
  RunEditingLoop(pEdit->GetSafeHwnd());
  if (g_pEditingButton == this) g_pEditingButton = NULL;
}

void CExtBarTextFieldButton::RunEditingLoop(HWND hWndEdit) {
  bool bCancelled = false;
  CExtModalLoop loop;
  loop.m_hWndWatched = hWndEdit;
  loop.m_fnFilter = [hWndEdit](const MSG& msg) {
    switch (msg.message) {
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
        return CExtModalLoop::VERDICT_END_KEEP;
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN:
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
        return msg.hwnd != hWndEdit ? CExtModalLoop::VERDICT_END_KEEP
                                    : CExtModalLoop::VERDICT_PUMP;
      default:
        break;
    }
    if (msg.hwnd != hWndEdit) {
      if (msg.message >= WM_KEYDOWN && msg.message <= WM_SYSDEADCHAR)
        return CExtModalLoop::VERDICT_END_KEEP;
      if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MOUSEWHEEL)
        return CExtModalLoop::VERDICT_REMOVE;
    }
    return CExtModalLoop::VERDICT_PUMP;
  };
  // A quit request ends editing as a cancel; the loop posts it again.
  loop.m_fnCancel = [this, &bCancelled] {
    bCancelled = true;
    if (IsInBar()) CancelEditing();
  };
  loop.Run();
  if (!bCancelled && IsInBar() && m_pCtrl != NULL) CancelEditing();
}

void CExtBarTextFieldButton::CommitEditing() {
  // The editor's window goes first: its text is already in the edit text.
  const CString sText = m_sEditText;
  SetFieldText(sText, true);
  if (!IsInBar()) return;
  CancelEditing();
}

void CExtBarTextFieldButton::CancelEditing() {
  if (m_pCtrl != NULL) AttachControl(NULL);
  m_sEditText.Empty();
  if (m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd())) return;
  RepaintButton(false);
  CWnd* pFocus = m_pBar->GetDockSiteFrame();
  if (pFocus == NULL) pFocus = m_pBar->GetParent();
  if (pFocus != NULL && ::IsWindow(pFocus->GetSafeHwnd()) &&
      ::GetFocus() != pFocus->GetSafeHwnd() &&
      (::GetFocus() == NULL || ::IsChild(m_pBar->GetSafeHwnd(), ::GetFocus()) ||
       ::GetFocus() == m_pBar->GetSafeHwnd()))
    pFocus->SetFocus();
}

bool CExtBarTextFieldButton::VerifyText(CInPlaceEditWnd* /*pEdit*/, LPCTSTR sTextOld,
                                        LPCTSTR sTextNew) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL) return true;
  return pSite->VerifyFieldText(this, m_pNodeActive, CString(sTextOld), CString(sTextNew));
}

bool CExtBarTextFieldButton::HookEditorMessage(LRESULT* pResult, UINT message, WPARAM wParam,
                                               LPARAM lParam, CEdit* pEdit) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL || pResult == NULL) return false;
  return pSite->HookFieldEditorMessage(*pResult, message, wParam, lParam, pEdit, m_pNodeActive,
                                       this);
}

// The drop-down list ------------------------------------------------------------------

HWND CExtBarTextFieldButton::CommandTargetHwnd() const {
  CWnd* pTarget = CommandTarget();
  if (pTarget != NULL) return pTarget->GetSafeHwnd();
  return m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL;
}

CExtPopupMenuWnd* CExtBarTextFieldButton::CreateDropDownPopup(bool /*bForTracking*/) {
  const HWND hWndTarget = CommandTargetHwnd();
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite != NULL) {
    if (CExtPopupMenuWnd* pPopup = pSite->CreateFieldDropDown(this, m_pNodeActive, hWndTarget))
      return pPopup;
  }
  DWORD dwStyles = m_dwListBoxStyles;
  if (pSite != NULL) pSite->AdjustPopupListBoxStyle(this, m_pNodeActive, dwStyles);
  auto* pPopup = new CExtPopupListBoxMenuWnd(m_lParamCookie, dwStyles);
  pPopup->m_pCbListBoxSelection = &ListSelection;
  pPopup->m_pSelectionCookie = this;
  pPopup->m_pCbInitListBoxContent = &ListInit;
  pPopup->m_pInitListBoxCookie = this;
  pPopup->m_pCbListBoxItemDraw = &ListDraw;
  pPopup->m_pCbListBoxItemMeasure = &ListMeasure;
  pPopup->m_pListBoxItemCookie = this;
  pPopup->m_sizeControl = GetDropDownSize();
  pPopup->InitTopLevel(hWndTarget);
  return pPopup;
}

CSize CExtBarTextFieldButton::GetDropDownSize() {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    CSize size(0, 0);
    pSite->GetPopupListBoxSize(size, this, m_pNodeActive);
    if (size.cx > 0 && size.cy > 0) return size;
  }
  const INT_PTR nCount = m_arrLbItems.GetSize();
  if ((m_dwListBoxStyles & LBS_HASSTRINGS) != 0 && nCount > 0) {
    const bool bOwnerDrawn = (m_dwListBoxStyles & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    const CSize sizeMargins = bOwnerDrawn ? GetListItemTextMargins() : CSize(0, 0);
    int nWidest = 0, nHeight = 2;
    for (INT_PTR i = 0; i < nCount; ++i) {
      const CString& sItem = m_arrLbItems[i];
      CSize size = MeasureLine(m_pBar, sItem.IsEmpty() ? CString("AaWwPpQqRrWwZz") : sItem);
      size.cx += 2 * sizeMargins.cx;
      size.cy += 2 * sizeMargins.cy;
      nWidest = std::max<int>(nWidest, size.cx);
      nHeight += size.cy;
    }
    bool bCut = false;
    if (nHeight > m_nDropDownHeightMax) {
      nHeight = m_nDropDownHeightMax;
      bCut = true;
    }
    CExtPaintManager* pPM = g_PaintManager.GetManager();
    const int nDropButton = pPM != NULL ? pPM->GetTextFieldDropButtonWidth(this) : 0;
    int nWidth = m_nDropDownWidth;
    if (m_nDropDownWidth == -1) {
      const int nFrame = ::GetSystemMetrics(SM_CXFRAME);
      nWidth = nWidest + 2 * nFrame;
      if (bCut || (m_dwListBoxStyles & LBS_DISABLENOSCROLL) != 0) nWidth += nDropButton + nFrame;
    } else if (m_nDropDownWidth <= 0) {
      // -2, or any other width that is no size: the field's own.
      nWidth = nDropButton + GetFieldWidth();
    }
    return CSize(nWidth, nHeight);
  }
  return CSize(m_nDropDownWidth < 1 ? 150 : m_nDropDownWidth,
               m_nDropDownHeightMax < 1 ? 100 : m_nDropDownHeightMax);
}

bool CExtBarTextFieldButton::InitListBoxContent(CExtPopupInplaceListBox& wndListBox) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->InitPopupListBoxContent(this, m_pNodeActive, wndListBox)) return true;
  }
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return true;
  for (INT_PTR i = 0; i < m_arrLbItems.GetSize(); ++i)
    wndListBox.AddString(m_arrLbItems[i].IsEmpty() ? "" : LPCTSTR(m_arrLbItems[i]));
  if ((m_nFieldFlags & FIELD_SELECT_IN_LIST) != 0 && wndListBox.GetCount() > 0) {
    const CString sText = GetFieldText();
    if (!sText.IsEmpty()) wndListBox.SelectString(-1, sText);
  }
  return true;
}

bool CExtBarTextFieldButton::OnListBoxSelChange(CExtPopupInplaceListBox& wndListBox) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->OnPopupListBoxSelChange(this, m_pNodeActive, wndListBox)) return true;
  }
  const int nSel = wndListBox.GetCurSel();
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) != 0 && nSel >= 0) {
    m_sEditText = bar_list_items::ListItemText(wndListBox, nSel);
    RepaintButton(true);
  }
  return false;
}

bool CExtBarTextFieldButton::OnListBoxSelAccept(CExtPopupInplaceListBox& wndListBox) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->OnPopupListBoxSelAccept(this, m_pNodeActive, wndListBox)) return true;
  }
  const int nSel = wndListBox.GetCurSel();
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) != 0 && nSel >= 0) {
    const HWND hWndList = wndListBox.GetSafeHwnd();
    m_sEditText = bar_list_items::ListItemText(wndListBox, nSel);
    SetFieldText(m_sEditText, true);
    if (::IsWindow(hWndList)) RepaintButton(false);
  }
  return false;
}

bool CExtBarTextFieldButton::OnListBoxSelCancel(CExtPopupInplaceListBox& wndListBox) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->OnPopupListBoxSelCancel(this, m_pNodeActive, wndListBox)) return true;
  }
  RepaintButton(false);
  return false;
}

bool CExtBarTextFieldButton::OnListBoxClosed(CExtPopupInplaceListBox& wndListBox) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnPopupListBoxClosed(this, m_pNodeActive, wndListBox);
}

bool CExtBarTextFieldButton::DrawListBoxItem(CExtPopupInplaceListBox& wndListBox,
                                             LPDRAWITEMSTRUCT pDIS) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->DrawPopupListBoxItem(this, m_pNodeActive, wndListBox, pDIS)) return true;
  }
  return bar_list_items::DrawTextItem(wndListBox, pDIS, this, GetListItemTextMargins(),
                                      BarFont(m_pBar), true);
}

bool CExtBarTextFieldButton::MeasureListBoxItem(CExtPopupInplaceListBox& wndListBox,
                                                LPMEASUREITEMSTRUCT pMIS) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->MeasurePopupListBoxItem(this, m_pNodeActive, wndListBox, pMIS)) return true;
  }
  return bar_list_items::MeasureTextItem(wndListBox, pMIS, GetListItemTextMargins(),
                                         BarFont(m_pBar));
}

CSize CExtBarTextFieldButton::GetListItemTextMargins() {
  return bar_list_items::ListItemMargins(GetCustomizeSite(), this, m_pNodeActive);
}

// CExtBarButton overrides ----------------------------------------------------------------

bool CExtBarTextFieldButton::HasPopupMenu(bool bCustomizeMode) const {
  if (bCustomizeMode) return false;
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return false;
  return (m_pBar->m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0 ||
         KeepsHorizontalLayout();
}

CSize CExtBarTextFieldButton::MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) {
  if (KeepsHorizontalLayout()) bHorizontal = true;
  if (!bHorizontal && !ShowsCtrlWhenVertical())
    return CExtBarButton::MeasureButton(dc, sizeDefault, bHorizontal);
  const CRect rcMargins = GetFieldMargins();
  CFont* pOld = NULL;
  if (CFont* pFont = BarFont(m_pBar)) pOld = dc.SelectObject(pFont);
  CRect rcText(0, 0, 0, 0);
  dc.DrawText(SampleText(), &rcText, DT_CALCRECT | DT_SINGLELINE);
  if (pOld != NULL) dc.SelectObject(pOld);
  m_size = CSize(GetFieldWidth() + rcMargins.left + rcMargins.right,
                 rcText.Height() + 4 + rcMargins.top + rcMargins.bottom);
  return m_size;
}

void CExtBarTextFieldButton::SyncCtrlWindow() {
  if (m_pCtrl == NULL || !::IsWindow(m_pCtrl->GetSafeHwnd())) return;
  const bool bShow = HasVisibleBit() && (m_nStyle & STYLE_HIDDEN) == 0 && !IsVerticalWithoutCtrl();
  if (bShow) {
    const CRect rc = GetEditRect(m_rcButton);
    m_pCtrl->SetWindowPos(NULL, rc.left, rc.top, rc.Width(), rc.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
  m_pCtrl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  m_pCtrl->EnableWindow(!IsDisabledItem());
}

bool CExtBarTextFieldButton::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                                    int eAnimationKind) {
  // An open list keeps the field still.
  if (IsDroppedDown()) return false;
  return CExtBarButton::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

void CExtBarTextFieldButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                          bool bChildrenFlag) {
  if (IsVerticalWithoutCtrl()) {
    CExtBarButton::RenderButton(dc, bRepaintParents, bPaintChildren, bChildrenFlag);
    return;
  }
  if (!IsPaintNeeded(dc)) return;
  if (PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (m_rcButton.IsRectEmpty()) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bCombo = IsComboField();
  const bool bDropped = IsDroppedDown();
  const bool bEditor = m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL;
  bool bEnabled = !IsDisabledItem() || bCustomizing;
  bool bHot = !bCustomizing && (IsHotState() || bEditor || bDropped);
  bool bPushed = !bCustomizing && (bCombo ? bDropped : bEditor);
  if (!bEnabled || (CExtPopupMenuWnd::IsMenuTracking() && !bDropped)) bHot = bPushed = false;
  if (auto* pMenuBar = dynamic_cast<CExtMenuControlBar*>(m_pBar)) {
    if (pMenuBar->IsMenuTrackPending() &&
        pMenuBar->GetPendingTrackIndex() == pMenuBar->FindButtonIndex(this))
      bHot = bEnabled = true;
  }
  const CString sText = bDropped ? m_sEditText : CString(GetFieldText());
  CExtPaintManager::TEXT_FIELD_DRAW_INFO info;
  info.Init(this, sText, m_rcButton, GetEditRect(m_rcButton), bCombo, bHot, bPushed, bEnabled);
  pPM->DrawTextField(dc, info);
  DrawCustomizeSelection(dc, pPM);
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

void CExtBarTextFieldButton::HandleClick(CPoint point, bool bDown) {
  CExtToolControlBar* pBar = m_pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || pBar->IsCustomizeModeActive()) return;
  if (IsVerticalWithoutCtrl()) {
    CExtBarButton::HandleClick(point, bDown);
    return;
  }
  // A disabled field takes no clicks: it could neither edit nor open.
  if (IsDisabledItem()) return;
  const HWND hWndBar = pBar->GetSafeHwnd();
  if (bDown) {
    CExtToolControlBar::CancelAllButtonTracking();
    CExtControlBar::SendStatusMessage(hWndBar, m_nCmdIdBasic);
    return;
  }
  CExtControlBar::SendStatusMessage(hWndBar, kIdleMessage);
  if (!::IsWindow(hWndBar)) return;
  if (IsTextEditable() && GetEditRect(m_rcButton).PtInRect(point)) {
    StartEditing();
    return;
  }
  if (IsComboField() && (!IsTextEditable() || GetDropButtonRect(m_rcButton).PtInRect(point)))
    OpenPopup(point, false, false);
}

void CExtBarTextFieldButton::HandleHover(CPoint /*point*/, bool bEnter, BYTE& bSuppressTips) {
  bSuppressTips = 0;
  CExtToolControlBar* pBar = m_pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || pBar->IsCustomizeModeActive()) return;
  const HWND hWndBar = pBar->GetSafeHwnd();
  if (!CExtControlBar::IsInContextHelpMode(hWndBar) && !CExtPopupMenuWnd::IsMenuTracking()) {
    CExtPopupMenuWnd::ITEM_COVERING_EVENT event(this, bEnter);
    event.Notify();
    bSuppressTips = event.IsTipsSuppressed() ? 1 : 0;
    if (!::IsWindow(hWndBar)) return;
  }
  if (!bEnter) {
    CExtControlBar::SendStatusMessage(hWndBar, kIdleMessage);
    if (::IsWindow(hWndBar) && ::GetCapture() == hWndBar) ::ReleaseCapture();
    return;
  }
  if (CExtToolControlBar::g_bButtonMenuOpen) return;
  UINT nStatusId = kIdleMessage;
  if (!pBar->HidesDropDownArrows() && CExtCmdManager::IsCommandIdValid(m_nCmdIdBasic))
    nStatusId = m_nCmdIdEffective;
  CExtControlBar::SendStatusMessage(hWndBar, nStatusId);
  if (!::IsWindow(hWndBar)) return;
  const bool bEditorVisible = m_pCtrl != NULL && m_pCtrl->GetSafeHwnd() != NULL &&
                              ::IsWindowVisible(m_pCtrl->GetSafeHwnd());
  if (!bEditorVisible) pBar->CExtMouseCaptureSink::SetCapture(hWndBar);
}

UINT CExtBarTextFieldButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = m_pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || pBar->IsCustomizeModeActive())
    return UINT(-1);
  if (!IsComboField() || IsDisabledItem() || IsVerticalWithoutCtrl() || IsDroppedDown())
    return UINT(-1);
  const HWND hWndBar = pBar->GetSafeHwnd();
  CExtToolControlBar::CancelAllButtonTracking();
  CancelEditing();
  if (pBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pBar->GetTopLevelParent()) pTop->SetActiveWindow();
    if (CFrameWnd* pFloating = pBar->GetParentFrame())
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  CExtPopupMenuWnd* pPopup = CreateDropDownPopup(false);
  if (pPopup == NULL) return UINT(-1);
  const CRect rcPaint = CalcPaintRect();
  CRect rcExclude = GetEditRect(rcPaint);
  CRect rcMargins(0, 0, 0, 0);
  pPopup->GetContentMargins(rcMargins);
  rcExclude.InflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  rcExclude.right += GetDropButtonRect(rcPaint).Width() - rcMargins.left;
  pBar->ClientToScreen(&rcExclude);
  CPoint ptScreen(point);
  pBar->ClientToScreen(&ptScreen);
  ChangeStyleBits(STYLE_PRESSED, 0);
  m_nFieldFlags |= FIELD_DROPPED;
  m_sEditText = GetFieldText();
  RepaintButton(false);
  m_nFieldFlags = BYTE(bSelectFirst ? (m_nFieldFlags | FIELD_SELECT_IN_LIST)
                                    : (m_nFieldFlags & ~FIELD_SELECT_IN_LIST));
  pPopup->SetNotifyMenuClosedHWND(hWndBar);
  DWORD dwFlags = GetTrackAlignment() | CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS |
                  CExtPopupMenuWnd::TMF_DO_MODAL;
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  if (!pPopup->TrackAtPoint(dwFlags, ptScreen.x, ptScreen.y, &rcExclude)) delete pPopup;
  if (!::IsWindow(hWndBar) || CWnd::FromHandlePermanent(hWndBar) != pBar || !IsInBar())
    return UINT(-1);
  ChangeStyleBits(0, STYLE_PRESSED);
  m_nFieldFlags &= BYTE(~FIELD_DROPPED);
  RepaintButton(false);
  if ((m_nEditFlags & EDIT_RESTART_AFTER_LIST) != 0 && IsTextEditable()) StartEditing();
  return UINT(-1);
}

bool CExtBarTextFieldButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return false;
  CancelEditing();
  const HWND hWndTarget = CommandTargetHwnd();
  if (IsComboField()) {
    CString sText;
    if (const CExtCmdItem* pCmdItem = FindCmdItem())
      sText = !pCmdItem->m_sMenuText.IsEmpty() ? pCmdItem->m_sMenuText : pCmdItem->m_sToolbarText;
    CExtPopupMenuWnd* pSub = CreateDropDownPopup(true);
    if (pSub == NULL) return false;
    if (!pPopup->InsertSubMenu(pSub, -1, sText, FindIconOrEmpty())) {
      delete pSub;
      return false;
    }
  } else if (!pPopup->InsertCommand(m_nCmdIdEffective, -1, NULL, NULL, hWndTarget)) {
    return false;
  }
  const INT nIndex = pPopup->GetItemCount() - 1;
  CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nIndex);
  if (m_pNodeActive != NULL) {
    mi.SetCmdNode(m_pNodeActive);
    mi.UpdateFromCmdTreeNode(hWndTarget, m_pNodeActive, nIndex, pPopup);
  }
  mi.MeasureItem();
  return true;
}

int CExtBarTextFieldButton::IsInCustomizeEditArea(CPoint point, INT* pnMin, INT* pnMax) const {
  if (!m_rcButton.PtInRect(point)) return 0;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL || m_pNodeActive == NULL ||
      (m_pNodeActive->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_RESIZABLE_FIELD) == 0)
    return 0;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const int nBand = std::max<int>(2, pPM != NULL ? pPM->GetDropMarkerSize().cx / 2 : 2);
  int nEdge = 0;
  if (point.x < m_rcButton.left + nBand)
    nEdge = -1;
  else if (point.x >= m_rcButton.right - nBand)
    nEdge = 1;
  if (nEdge != 0 && (pnMin != NULL || pnMax != NULL)) {
    INT nMin = 0, nMax = 0;
    pSite->GetFieldResizeLimits(const_cast<CExtBarTextFieldButton*>(this), m_pNodeActive, nMin,
                                nMax);
    if (pnMin != NULL) *pnMin = nMin;
    if (pnMax != NULL) *pnMax = nMax;
  }
  return nEdge;
}

bool CExtBarTextFieldButton::SetCustomizeCursor(CPoint point) {
  if (m_pBar != NULL && m_pBar->IsCustomizeModeActive())
    return CExtBarButton::SetCustomizeCursor(point);
  if (IsDisabledItem() || !IsTextEditable() || IsVerticalWithoutCtrl()) return false;
  if (!GetEditRect(m_rcButton).PtInRect(point)) return false;
  ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
  return true;
}

// CInPlaceEditWnd ------------------------------------------------------------------------

CExtBarTextFieldButton::CInPlaceEditWnd::CInPlaceEditWnd(CExtBarTextFieldButton* pTBB,
                                                         CString* pStr,
                                                         pCbVerifyTextInput pCbVerify,
                                                         pCbInplaceEditWndProc pCbWndProc,
                                                         void* pCbCookie)
    : m_pBar(pTBB != NULL ? pTBB->GetBarOf() : NULL),
      m_pButtonClass(pTBB != NULL ? pTBB->GetRuntimeClass() : NULL),
      m_pTBB(pTBB),
      m_pCbVerify(pCbVerify),
      m_pCbWndProc(pCbWndProc),
      m_pCbCookie(pCbCookie),
      m_pStr(pStr),
      m_nFlags(0) {
  g_pActiveEdit = this;
}

CExtBarTextFieldButton::CInPlaceEditWnd::~CInPlaceEditWnd() {
  if (g_pActiveEdit == this) g_pActiveEdit = NULL;
}

bool CExtBarTextFieldButton::CInPlaceEditWnd::Create() {
  if (m_pTBB == NULL || m_pBar == NULL || !::IsWindow(m_pBar->GetSafeHwnd())) return false;
  const CRect rc = m_pTBB->GetEditRect(m_pTBB->CalcPaintRect());
  if (!CEdit::Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rc, m_pBar,
                     m_pTBB->CommandId()))
    return false;
  if (CFont* pFont = BarFont(m_pBar))
    SendMessage(WM_SETFONT, WPARAM(pFont->GetSafeHandle()), TRUE);
  SetWindowText(m_pStr != NULL ? LPCTSTR(*m_pStr) : "");
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET, 0, 0);
  SetFocus();
  if ((m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return true;
}

void CExtBarTextFieldButton::CInPlaceEditWnd::PostNcDestroy() {
  CEdit::PostNcDestroy();
  delete this;
}

bool CExtBarTextFieldButton::CInPlaceEditWnd::IsButtonAlive() const {
  if (m_pBar == NULL || m_pTBB == NULL || !::IsWindow(m_pBar->GetSafeHwnd())) return false;
  const int nIndex = m_pBar->FindButtonIndex(m_pTBB);
  if (nIndex < 0) return false;
  return m_pBar->ButtonAt(nIndex)->GetRuntimeClass() == m_pButtonClass;
}

void CExtBarTextFieldButton::CInPlaceEditWnd::BeginEnding() {
  if (IsEnding()) return;
  m_nFlags |= FLAG_ENDING;
  PostMessage(g_nMsgEndEditing);
}

LRESULT CExtBarTextFieldButton::CInPlaceEditWnd::ProcessVerified(UINT message, WPARAM wParam,
                                                                 LPARAM lParam) {
  const HWND hWndOwn = m_hWnd;
  CString sOld;
  GetWindowText(sOld);
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  SetRedraw(FALSE);
  const LRESULT lResult = CEdit::WindowProc(message, wParam, lParam);
  if (!::IsWindow(hWndOwn)) return lResult;
  CString sNew;
  GetWindowText(sNew);
  const bool bAccepted = m_pCbVerify == NULL || m_pCbVerify(this, m_pCbCookie, sOld, sNew);
  if (!::IsWindow(hWndOwn)) return lResult;
  if (bAccepted) {
    if (m_pStr != NULL) *m_pStr = sNew;
  } else {
    SetWindowText(sOld);
    SetSel(nStart, nEnd);
  }
  SetRedraw(TRUE);
  Invalidate();
  UpdateWindow();
  return lResult;
}

LRESULT CExtBarTextFieldButton::CInPlaceEditWnd::WindowProc(UINT message, WPARAM wParam,
                                                            LPARAM lParam) {
  if (!IsButtonAlive()) return CEdit::WindowProc(message, wParam, lParam);
  if (m_pCbWndProc != NULL) {
    LRESULT lResult = 0;
    if (m_pCbWndProc(&lResult, message, wParam, lParam, this, m_pCbCookie)) return lResult;
    if (!IsButtonAlive()) return 0;
  }
  if (!IsEnding() &&
      (CExtPopupMenuWnd::IsMenuTracking() || CExtControlBar::GetDraggedBar() != NULL))
    BeginEnding();
  CExtBarTextFieldButton* pTBB = m_pTBB;
  // Up, Down and F4 (with or without Alt) commit a combo field's text and
  // open its list.
  const auto opensList = [&] {
    if ((wParam != VK_UP && wParam != VK_DOWN && wParam != VK_F4) || !pTBB->IsComboField())
      return false;
    pTBB->CommitEditing();
    if (pTBB->IsInBar()) pTBB->OpenPopup(CPoint(0, 0), true, false);
    return true;
  };
  switch (message) {
    case WM_NCCALCSIZE: {
      RECT* pRect = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                : reinterpret_cast<RECT*>(lParam);
      pRect->left += 2;
      pRect->top += 2;
      pRect->bottom -= 2;
      return 0;
    }
    case WM_NCPAINT: {
      CRect rcWindow, rcClient;
      GetWindowRect(&rcWindow);
      GetClientRect(&rcClient);
      ClientToScreen(&rcClient);
      if (rcWindow != rcClient) {
        rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
        rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
        if (HDC hDC = ::GetWindowDC(m_hWnd)) {
          ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
          CExtPaintManager* pPM = g_PaintManager.GetManager();
          ::SetBkColor(hDC, pPM != NULL ? pPM->ColorByIndex(COLOR_WINDOW, pTBB)
                                        : ::GetSysColor(COLOR_WINDOW));
          ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcWindow, NULL, 0, NULL);
          ::ReleaseDC(m_hWnd, hDC);
        }
      }
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
      const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
      const bool bAlt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
      if ((wParam == VK_MENU || wParam == VK_ESCAPE) && !bCtrl) {
        pTBB->CancelEditing();
        return 0;
      }
      if (opensList()) return 0;
      if (wParam == VK_RETURN) {
        CString sText;
        GetWindowText(sText);
        if ((m_pCbVerify == NULL || m_pCbVerify(this, m_pCbCookie, sText, sText)) &&
            m_pStr != NULL)
          *m_pStr = sText;
        pTBB->CommitEditing();
        return 0;
      }
      if (bAlt && !bCtrl) {
        pTBB->CancelEditing();
        return 0;
      }
      return ProcessVerified(message, wParam, lParam);
    }
    case WM_SYSKEYDOWN:
      // Keys pressed with Alt come as system keys: Alt+Up, Alt+Down and
      // Alt+F4 open a combo field's list, Alt alone waits for the next key,
      // any other key with Alt ends editing.
      if (opensList()) return 0;
      if (wParam != VK_MENU && (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
        pTBB->CancelEditing();
        return 0;
      }
      break;
    case WM_CHAR:
      return ProcessVerified(message, wParam, lParam);
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
      pTBB->CancelEditing();
      return 0;
    default:
      break;
  }
  if (message == g_nMsgEndEditing) {
    pTBB->CancelEditing();
    return 0;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}

BOOL CExtBarTextFieldButton::CInPlaceEditWnd::PreTranslateMessage(MSG* pMsg) {
  if (!IsButtonAlive() || pMsg == NULL) return CEdit::PreTranslateMessage(pMsg);
  if (!IsEnding() && pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd &&
      (::GetKeyState(VK_MENU) & 0x8000) == 0) {
    const bool bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    UINT nSend = 0;
    bool bSelectAll = false;
    if (bCtrl && !bShift) {
      switch (pMsg->wParam) {
        case VK_INSERT:
        case 'C': nSend = WM_COPY; break;
        case 'V': nSend = WM_PASTE; break;
        case 'X': nSend = WM_CUT; break;
        case 'A': bSelectAll = true; break;
        default: break;
      }
    } else if (bShift && !bCtrl) {
      if (pMsg->wParam == VK_INSERT) nSend = WM_PASTE;
      if (pMsg->wParam == VK_DELETE) nSend = WM_CUT;
    }
    if (nSend != 0) {
      SendMessage(nSend);
      return TRUE;
    }
    if (bSelectAll) {
      SetSel(0, -1);
      SendMessage(EM_SCROLLCARET);
      return TRUE;
    }
  }
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      if (pMsg->hwnd != m_hWnd && !IsEnding()) BeginEnding();
      break;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (pMsg->hwnd == m_hWnd) {
        // Frame accelerators never see the editor's keys.
        ::TranslateMessage(pMsg);
        ::DispatchMessageA(pMsg);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return CEdit::PreTranslateMessage(pMsg);
}
