#include "uilib/toolbars/CExtBarUndoRedoButton.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/BarListItemSteps.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtBarUndoRedoButton, CExtBarButton)

namespace {

typedef CExtPopupInplaceListBox List;

CExtPaintManager* Painter() { return g_PaintManager.GetManager(); }

// The list's items are in the painter's normal font.
CFont* ListFont() {
  CExtPaintManager* pPM = Painter();
  return pPM != NULL ? &pPM->m_FontNormal : NULL;
}

// One line of text in the list's font, measured on a screen DC.
CSize MeasureLine(const CString& sText) { return bar_list_items::MeasureLine(ListFont(), sText); }

// The popup list's callbacks, cookie the button.
CExtBarUndoRedoButton* ButtonOf(void* pCookie) {
  return static_cast<CExtBarUndoRedoButton*>(pCookie);
}

bool ListEvent(List* pList, void* pCookie, int eSelEvent) {
  CExtBarUndoRedoButton* pTBB = ButtonOf(pCookie);
  if (pTBB == NULL || pList == NULL) return false;
  switch (eSelEvent) {
    case List::SEL_CHANGE: return pTBB->OnListSelChange(*pList);
    case List::SEL_END_OK: return pTBB->OnListSelAccept(*pList);
    case List::SEL_END_CANCEL: return pTBB->OnListSelCancel(*pList);
    case List::SEL_DESTROY: return pTBB->OnListClosed(*pList);
    default: return false;
  }
}

bool ListFill(List* pList, void* pCookie) {
  CExtBarUndoRedoButton* pTBB = ButtonOf(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->InitListContent(*pList);
}

bool ListDraw(List* pList, void* pCookie, LPDRAWITEMSTRUCT pDIS) {
  CExtBarUndoRedoButton* pTBB = ButtonOf(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->DrawListItem(*pList, pDIS);
}

bool ListMeasure(List* pList, void* pCookie, LPMEASUREITEMSTRUCT pMIS) {
  CExtBarUndoRedoButton* pTBB = ButtonOf(pCookie);
  return pTBB != NULL && pList != NULL && pTBB->MeasureListItem(*pList, pMIS);
}

bool InfoText(CString& sText, CExtPopupUndoRedoMenuWnd* pPopup, void* pCookie) {
  CExtBarUndoRedoButton* pTBB = ButtonOf(pCookie);
  return pTBB != NULL && pTBB->GetInfoText(sText, pPopup);
}

}  // namespace

CExtBarUndoRedoButton::CExtBarUndoRedoButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle),
      m_lParamCookie(0),
      m_dwListBoxStyles(0x50200168),
      m_nDropDownWidth(-1),
      m_nDropDownHeightMax(250) {}

CExtBarUndoRedoButton::~CExtBarUndoRedoButton() {}

CExtCustomizeSite* CExtBarUndoRedoButton::GetCustomizeSite() const {
  return m_pBar != NULL ? m_pBar->GetOwnerCustomizeSite() : NULL;
}

LPARAM CExtBarUndoRedoButton::GetNotifyValue() const {
  return m_pNodeActive != NULL ? LPARAM(m_pNodeActive->GetUserData()) : m_lParamCookie;
}

void CExtBarUndoRedoButton::SetNotifyValue(LPARAM lParam) {
  if (m_pNodeActive != NULL) m_pNodeActive->SetUserData(DWORD(lParam));
  m_lParamCookie = lParam;
}

// The popup ----------------------------------------------------------------------------

CExtPopupUndoRedoMenuWnd* CExtBarUndoRedoButton::CreateUndoRedoPopup() {
  auto* pPopup = new CExtPopupUndoRedoMenuWnd(GetNotifyValue(), 0x50200168);
  pPopup->m_pCbListBoxSelection = &ListEvent;
  pPopup->m_pSelectionCookie = this;
  pPopup->m_pCbInitListBoxContent = &ListFill;
  pPopup->m_pInitListBoxCookie = this;
  pPopup->m_pCbListBoxItemDraw = &ListDraw;
  pPopup->m_pCbListBoxItemMeasure = &ListMeasure;
  pPopup->m_pListBoxItemCookie = this;
  DWORD dwStyles = m_dwListBoxStyles;
  CExtCustomizeSite* pSite = GetCustomizeSite();
  if (pSite == NULL || !pSite->AdjustPopupListBoxStyle(this, m_pNodeActive, dwStyles))
    dwStyles = m_dwListBoxStyles;
  pPopup->m_dwListBoxStyles = dwStyles;
  pPopup->m_pCbFormatInfoText = &InfoText;
  pPopup->m_pFormatInfoCookie = this;
  pPopup->m_sizeControl = CalcListSize();
  CWnd* pTarget = CommandTarget();
  const HWND hWndTarget =
      pTarget != NULL ? pTarget->GetSafeHwnd() : (m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL);
  pPopup->InitTopLevel(hWndTarget);
  return pPopup;
}

UINT CExtBarUndoRedoButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtToolControlBar* pBar = m_pBar;
  if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || pBar->IsCustomizeModeActive() ||
      IsDisabledItem())
    return UINT(-1);
  if (CExtToolControlBar::g_bButtonMenuOpen && pBar->m_nBtnIdxMenuTracking >= 0 &&
      pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking) == this)
    return UINT(-1);
  const HWND hWndBar = pBar->GetSafeHwnd();
  const BYTE bMenuOpenBefore = CExtToolControlBar::g_bButtonMenuOpen;
  CExtToolControlBar::CancelAllButtonTracking();
  if (pBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pBar->GetTopLevelParent()) pTop->SetActiveWindow();
    if (CFrameWnd* pFloating = pBar->GetParentFrame())
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  CExtPopupUndoRedoMenuWnd* pPopup = CreateUndoRedoPopup();
  if (pPopup == NULL) return UINT(-1);
  pPopup->SetCmdNode(m_pNodeActive);
  CExtToolControlBar::g_bButtonMenuOpen = bMenuOpenBefore;
  CRect rcExclude = CalcPaintRect();
  pBar->ClientToScreen(&rcExclude);
  CPoint ptScreen = point;
  pBar->ClientToScreen(&ptScreen);
  DWORD dwFlags = GetTrackAlignment() | (IsOnRibbon() ? 0x100900u : 0x820u);
  if (bSelectFirst) dwFlags |= CExtPopupMenuWnd::TMF_SELECT_ANY;
  if (CExtToolControlBar::g_bMenuTrackByKeyboard) dwFlags |= CExtPopupMenuWnd::TMF_SHOW_ALL;
  if (bNoAnimation) dwFlags |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  const int nIndex = pBar->FindButtonIndex(this);
  pBar->SetTrackedButton(nIndex);
  pPopup->SetCmdReceiverHWND(hWndBar);
  // No result variable: the tracking outlives this call and would write the
  // chosen id into a variable that is gone; the list reports by itself.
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

// The list's content ----------------------------------------------------------------------

bool CExtBarUndoRedoButton::InitListContent(CExtPopupInplaceListBox& wndListBox) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->InitPopupListBoxContent(this, m_pNodeActive, wndListBox)) return true;
  }
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0) return true;
  for (INT_PTR i = 0; i < m_arrLbItems.GetSize(); ++i)
    wndListBox.AddString(m_arrLbItems[i].IsEmpty() ? "" : LPCTSTR(m_arrLbItems[i]));
  if (wndListBox.GetCount() > 0) wndListBox.SendMessage(LB_SETSEL, TRUE, 0);
  return true;
}

bool CExtBarUndoRedoButton::OnListSelChange(CExtPopupInplaceListBox& wndListBox) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnPopupListBoxSelChange(this, m_pNodeActive, wndListBox);
}

bool CExtBarUndoRedoButton::OnListSelAccept(CExtPopupInplaceListBox& wndListBox) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnPopupListBoxSelAccept(this, m_pNodeActive, wndListBox);
}

bool CExtBarUndoRedoButton::OnListSelCancel(CExtPopupInplaceListBox& wndListBox) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnPopupListBoxSelCancel(this, m_pNodeActive, wndListBox);
}

bool CExtBarUndoRedoButton::OnListClosed(CExtPopupInplaceListBox& wndListBox) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->OnPopupListBoxClosed(this, m_pNodeActive, wndListBox);
}

CSize CExtBarUndoRedoButton::GetListItemTextMargins() {
  return bar_list_items::ListItemMargins(GetCustomizeSite(), this, m_pNodeActive);
}

bool CExtBarUndoRedoButton::DrawListItem(CExtPopupInplaceListBox& wndListBox,
                                         LPDRAWITEMSTRUCT pDIS) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->DrawPopupListBoxItem(this, m_pNodeActive, wndListBox, pDIS)) return true;
  }
  return bar_list_items::DrawTextItem(wndListBox, pDIS, this, GetListItemTextMargins(), ListFont(),
                                      false);
}

bool CExtBarUndoRedoButton::MeasureListItem(CExtPopupInplaceListBox& wndListBox,
                                            LPMEASUREITEMSTRUCT pMIS) {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    if (pSite->MeasurePopupListBoxItem(this, m_pNodeActive, wndListBox, pMIS)) return true;
  }
  return bar_list_items::MeasureTextItem(wndListBox, pMIS, GetListItemTextMargins(), ListFont());
}

CSize CExtBarUndoRedoButton::CalcListSize() {
  if (CExtCustomizeSite* pSite = GetCustomizeSite()) {
    CSize size(0, 0);
    pSite->GetPopupListBoxSize(size, this, m_pNodeActive);
    if (size.cx > 0 && size.cy > 0) return size;
  }
  const INT_PTR nCount = m_arrLbItems.GetSize();
  if ((m_dwListBoxStyles & LBS_HASSTRINGS) == 0 || nCount == 0)
    return CSize(m_nDropDownWidth > 0 ? m_nDropDownWidth : 150,
                 m_nDropDownHeightMax > 0 ? m_nDropDownHeightMax : 100);
  const bool bOwnerDrawn =
      (m_dwListBoxStyles & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  const CSize sizeMargins = bOwnerDrawn ? GetListItemTextMargins() : CSize(0, 0);
  int nWidth = 0, nSum = 0;
  for (INT_PTR i = 0; i < nCount; ++i) {
    const CString& sItem = m_arrLbItems[i];
    CSize size = MeasureLine(sItem.IsEmpty() ? CString("AaWwPpQqRrWwZz") : sItem);
    size.cx += 2 * sizeMargins.cx;
    size.cy += 2 * sizeMargins.cy;
    if (m_nDropDownWidth == -1) nWidth = std::max<int>(nWidth, size.cx);
    nSum += size.cy;
  }
  // Deliberately at least as wide as the information line for every item: short
  // actions would leave "Undo 3 Actions" cut to "Undo 3 …".
  if (m_nDropDownWidth == -1)
    nWidth = std::max<int>(
        nWidth, MeasureLine(CExtPopupUndoRedoMenuWnd::FormatDefaultInfoText(INT(nCount))).cx +
                    2 * sizeMargins.cx);
  const int nFrame = ::GetSystemMetrics(SM_CXFRAME);
  if (m_nDropDownWidth == -1) nWidth += 2 * nFrame;
  int nHeight = nSum + 2;
  if (nHeight > m_nDropDownHeightMax || (m_dwListBoxStyles & LBS_DISABLENOSCROLL) != 0) {
    nHeight = std::min(nHeight, m_nDropDownHeightMax);
    if (m_nDropDownWidth == -1) {
      CExtPaintManager* pPM = Painter();
      nWidth += (pPM != NULL ? pPM->GetTextFieldDropButtonWidth(this) : 0) + nFrame;
    }
  }
  if (m_nDropDownWidth > 0) nWidth = m_nDropDownWidth;
  return CSize(nWidth, nHeight);
}

bool CExtBarUndoRedoButton::GetInfoText(CString& sText, CExtPopupUndoRedoMenuWnd* pPopup) {
  CExtCustomizeSite* pSite = GetCustomizeSite();
  return pSite != NULL && pSite->QueryFieldHook(this, m_pNodeActive, sText, pPopup);
}

// Menus and help -------------------------------------------------------------------------

bool CExtBarUndoRedoButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  if (pPopup == NULL) return false;
  if (!pPopup->InsertCommandWithHIcon(m_nCmdIdEffective, -1, NULL, NULL)) return false;
  const INT nIndex = pPopup->GetItemCount() - 1;
  CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(nIndex);
  // A button outside a frame's docking, or without a node, stays a command
  // item: the undo list needs both.
  CFrameWnd* pDockSite = m_pBar != NULL ? m_pBar->m_pDockSite : NULL;
  if (m_pNodeActive != NULL && pDockSite != NULL) {
    mi.UpdateFromCmdTreeNode(pDockSite->GetSafeHwnd(), m_pNodeActive,
                             m_pNodeActive->GetOwnIndex(), pPopup);
    mi.SetCmdNode(m_pNodeActive);
  }
  mi.SetChildCombine(true);
  return true;
}

int CExtBarUndoRedoButton::QueryHelpId(CPoint /*point*/) { return int(m_nCmdIdEffective); }
