#include "uilib/toolbars/CExtToolControlBar.h"

#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtToolControlBar, CExtControlBar)

CSize CExtToolControlBar::g_sizeDefaultButton(23, 22);
BYTE CExtToolControlBar::g_bButtonMenuOpen = 0;
BYTE CExtToolControlBar::g_bMenuTrackByKeyboard = 0;
// Registered in this order when the program starts.
const UINT CExtToolControlBar::g_nMsgTrackButtonMenu =
    ::RegisterWindowMessageA("CExtToolControlBar::g_nMsgTrackButtonMenu");
const UINT CExtToolControlBar::g_nMsgContinueTrackMenu =
    ::RegisterWindowMessageA("CExtToolControlBar::g_nMsgContinueTrackMenu");

BYTE g_bLargeToolbarIcons = 0;
BYTE g_bToolbarTips = 1;
BYTE g_bTipsWithShortcuts = 0;

namespace {

// The tool bars whose windows live (their handles map to them).
template <class Fn>
void ForEachLiveToolBar(Fn fn) {
  // A bar may go while the walk runs: the list is copied first.
  CArray<CExtControlBar*, CExtControlBar*> arrBars;
  arrBars.Copy(CExtControlBar::g_arrAllBars);
  for (INT_PTR i = 0; i < arrBars.GetSize(); ++i) {
    CExtControlBar* pBar = arrBars[i];
    bool bLive = false;
    for (INT_PTR j = 0; j < CExtControlBar::g_arrAllBars.GetSize() && !bLive; ++j)
      bLive = CExtControlBar::g_arrAllBars[j] == pBar;
    if (!bLive || !pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))) continue;
    const HWND hWnd = pBar->GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != pBar) continue;
    fn(static_cast<CExtToolControlBar*>(pBar));
  }
}

}  // namespace

// Static operations

void CExtToolControlBar::BroadcastMenuClosed() {
  static BYTE s_bRunning = 0;
  if (s_bRunning != 0) return;
  s_bRunning = 1;
  ForEachLiveToolBar([](CExtToolControlBar* pBar) { pBar->OnTrackingMenuClosed(); });
  s_bRunning = 0;
}

void CExtToolControlBar::CancelAllButtonTracking(HWND hWndPressedBar) {
  g_bButtonMenuOpen = 0;
  ForEachLiveToolBar([](CExtToolControlBar* pBar) {
    pBar->SetTrackedButton(-1);
    // The menu bar tracks no button any more, and keeps no keyboard
    // selection without a highlighted button.
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))) {
      static_cast<CExtMenuControlBar*>(pBar)->FlushPendingMenuTrack(true);
      static_cast<CExtMenuControlBar*>(pBar)->SetPendingTrackIndex(-1);
    }
  });
  if (CExtPopupMenuWnd::IsMenuTracking() && !CExtPopupMenuWnd::g_TrackingState.IsResetting()) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    // Deviation: a press on a bar inside the tracked menu (the page of a ribbon popup, which is tracked as a menu) is the menu's own input, and closing the menu on it would destroy the button before its release runs the command.
    const HWND hWndMenu = pMenu != NULL ? pMenu->GetSafeHwnd() : NULL;
    const bool bPressInside = hWndPressedBar != NULL && hWndMenu != NULL && ::IsChild(hWndMenu, hWndPressedBar);
    if (pMenu != NULL && !bPressInside) ::PostMessageA(hWndMenu, WM_CANCELMODE, 0, 0);
  }
  CWnd::CancelToolTips();
}

bool CExtToolControlBar::IsPointOverTrackedButton(POINT ptScreen) {
  bool bOver = false;
  ForEachLiveToolBar([&](CExtToolControlBar* pBar) {
    const CExtBarButton* pTBB = pBar->ButtonAt(pBar->m_nBtnIdxMenuTracking);
    if (bOver || pTBB == NULL) return;
    CRect rcButton = pTBB->CalcPaintRect();
    ::MapWindowPoints(pBar->GetSafeHwnd(), NULL, reinterpret_cast<POINT*>(&rcButton), 2);
    bOver = rcButton.PtInRect(ptScreen) != FALSE;
  });
  return bOver;
}

// Construction

CExtToolControlBar::CExtToolControlBar()
    : m_nToolBarFlags(FLAG_BAR_MENU),
      m_nLayoutState(0),
      m_nCustomizeFlags(CUSTOMIZE_ALLOWED),
      m_nBtnIdxMenuTracking(-1),
      m_nBtnIdxPressed(-1),
      m_nBtnIdxHover(-1),
      m_pChevron(NULL),
      m_nCtrlLockCount(0),
      m_pCustomizeSite(NULL),
      m_pDraggedButton(NULL),
      m_pDropTargetButton(NULL),
      m_nDropPosition(0),
      m_pCustomizeRowBefore(NULL),
      m_pCustomizeRowAfter(NULL) {
  ModifyStateFlags(STATE_CAPTION_ON_TOP, 0);
  m_nOwnershipFlags |= OWNERSHIP_CUSTOMIZABLE;
  m_bFixedSizeBar |= 0x01;
  // Hosted controls sit on their buttons: the first one must not be sized
  // to the whole client area on every resize.
  ModifyTrackingFlags(TRACK_CHILD_FOLLOWS, 0);
  m_cxLeftBorder = 1;
  m_cxRightBorder = 1;
  m_cyTopBorder = 0;
  m_cyBottomBorder = 0;
  m_nSideCaptionWidth = 8;
  m_nTopCaptionHeight = 10;
}

CExtToolControlBar::~CExtToolControlBar() {
  // A bar that goes while its site lives leaves the site's records.
  if (m_pCustomizeSite != NULL && CExtCustomizeSite::IsLiveSite(m_pCustomizeSite))
    m_pCustomizeSite->ForgetBar(this);
  ClearButtons();
  for (INT_PTR i = 0; i < g_arrAllBars.GetSize(); ++i) {
    if (g_arrAllBars[i] == this) {
      g_arrAllBars.RemoveAt(i);
      break;
    }
  }
}

int CExtToolControlBar::GetWrapMode() const {
  if (IsFixedMode() || GetSafeHwnd() == NULL || IsInFloatingFrame()) return 2;
  return IsVertDocked() ? 1 : 0;
}

bool CExtToolControlBar::IsFixedSizeBar() const { return true; }

// Button array

CExtBarButton* CExtToolControlBar::ButtonAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_buttons.GetSize()) return NULL;
  return m_buttons[nIndex];
}

int CExtToolControlBar::FindButtonIndex(const CExtBarButton* pTBB) const {
  if (pTBB == NULL) return -1;
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    if (m_buttons[i] == pTBB) return int(i);
  return -1;
}

int CExtToolControlBar::FindButtonByCommand(UINT nCmdID) const {
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    if (m_buttons[i]->CommandId(false) == nCmdID) return int(i);
  return -1;
}

void CExtToolControlBar::ClearButtons() {
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i) StopClientAnimation(m_buttons[i]);
  // A tracked button of any index, 0 included, loses its menu before the
  // buttons go: sparing button 0 would delete it under its open menu.
  if (m_nBtnIdxMenuTracking >= 0) {
    CancelAllButtonTracking();
    CExtPopupMenuWnd::CancelMenuTracking();
  }
  if (m_pChevron != NULL) m_pChevron->HiddenButtons().RemoveAll();
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i) {
    CExtBarButton* pTBB = m_buttons[i];
    RemoveClient(pTBB, false);
    delete pTBB;
  }
  m_buttons.RemoveAll();
  m_pChevron = NULL;
  m_nBtnIdxMenuTracking = m_nBtnIdxPressed = m_nBtnIdxHover = -1;
}

void CExtToolControlBar::RedrawBar() {
  if (GetSafeHwnd() == NULL) return;
  InvalidateRect(NULL, TRUE);
  UpdateWindow();
}

bool CExtToolControlBar::LoadButtonsFromResource(UINT nResourceID, bool bReplace) {
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd());
  if (strProfile == NULL) return false;
  UINT* pIDs = NULL;
  UINT nCount = 0;
  if (!g_CmdManager->LoadCommandsFromToolbarResourceId(strProfile, nResourceID, &pIDs, &nCount,
                                                       bReplace))
    return false;
  const bool bResult = InitButtonsFromIds(pIDs, int(nCount));
  delete[] pIDs;
  return bResult;
}

bool CExtToolControlBar::AddButtonAt(int nIndex, UINT nCmdID, bool bRecalc) {
  const int nCount = CountButtons();
  if (nIndex > nCount) return false;
  if (nIndex < 0) nIndex = nCount;
  if (nIndex == nCount && nCount > 0 &&
      m_buttons[nCount - 1]->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)))
    --nIndex;
  CExtBarButton* pTBB = NULL;
  try {
    pTBB = CreateBarButton(nCmdID, 0);
    if (pTBB == NULL) return false;
    m_buttons.InsertAt(nIndex, pTBB);
  } catch (CException* e) {
    e->Delete();
    delete pTBB;
    return false;
  }
  if (bRecalc) RequestFrameRecalc();
  return true;
}

bool CExtToolControlBar::InsertButtonObject(int nIndex, CExtBarButton* pTBB, bool bRecalc) {
  const int nCount = CountButtons();
  if (pTBB == NULL || nIndex > nCount || FindButtonIndex(pTBB) >= 0) return false;
  if (nIndex < 0) nIndex = nCount;
  if (nIndex == nCount && nCount > 0 &&
      m_buttons[nCount - 1]->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)))
    --nIndex;
  try {
    m_buttons.InsertAt(nIndex, pTBB);
  } catch (CException* e) {
    e->Delete();
    return false;
  }
  if (bRecalc) RequestFrameRecalc();
  return true;
}

bool CExtToolControlBar::DeleteButtonAt(int nIndex, bool bRecalc) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || pTBB->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton))) return false;
  m_buttons.RemoveAt(nIndex);
  for (int i = 0; i < pTBB->GetChildCount(); ++i) {
    const int nChild = FindButtonIndex(pTBB->GetChild(i));
    if (nChild >= 0) m_buttons.RemoveAt(nChild);
  }
  if (m_pChevron != NULL) {
    CArray<CExtBarButton*, CExtBarButton*>& arrHidden = m_pChevron->HiddenButtons();
    for (INT_PTR i = arrHidden.GetSize() - 1; i >= 0; --i)
      if (arrHidden[i] == pTBB) arrHidden.RemoveAt(i);
  }
  RemoveClient(pTBB, false);
  delete pTBB;
  m_nBtnIdxMenuTracking = m_nBtnIdxPressed = m_nBtnIdxHover = -1;
  if (bRecalc) RequestFrameRecalc();
  return true;
}

bool CExtToolControlBar::InitButtonsFromIds(const UINT* pIDs, int nCount) {
  ClearButtons();
  if (pIDs == NULL || nCount <= 0) return true;
  try {
    for (int i = 0; i < nCount; ++i) {
      CExtBarButton* pTBB = CreateBarButton(pIDs[i], 0);
      if (pTBB == NULL) return false;
      m_buttons.InsertAt(IsRtlButtonOrder() ? 0 : m_buttons.GetSize(), pTBB);
    }
    if (CExtBarContentExpandButton* pChevron = CreateChevronButton()) {
      m_pChevron = pChevron;
      m_buttons.Add(pChevron);
    }
  } catch (CException* e) {
    e->Delete();
    return false;
  }
  return true;
}

bool CExtToolControlBar::SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) {
  InitButtonsFromIds(NULL, 0);
  if (pNode == NULL) return true;
  if (m_pCustomizeSite == NULL) return false;
  const bool bRtl = IsRtlButtonOrder();
  for (int i = 0; i < pNode->GetChildCount(); ++i) {
    CExtCustomizeCmdTreeNode* pChild = pNode->GetChildAt(i);
    if ((pChild->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_BEGIN_GROUP) != 0 && i > 0)
      AddButtonAt(bRtl ? 0 : -1, 0, false);
    CExtBarButton* pTBB = m_pCustomizeSite->CreateButtonForNode(this, NULL, pChild);
    if (pTBB == NULL) return false;
    m_buttons.InsertAt(bRtl ? 0 : m_buttons.GetSize(), pTBB);
  }
  EnsureChevronButton();
  return true;
}

bool CExtToolControlBar::EnsureChevronButton() {
  if (m_pChevron != NULL) return true;
  CExtBarContentExpandButton* pChevron = CreateChevronButton();
  if (pChevron == NULL) return false;
  m_pChevron = pChevron;
  m_buttons.Add(pChevron);
  return true;
}

void CExtToolControlBar::GetButtonBounds(int nIndex, RECT& rc) const {
  const CExtBarButton* pTBB = ButtonAt(nIndex);
  rc = pTBB != NULL ? RECT(pTBB->CalcPaintRect()) : RECT{0, 0, 0, 0};
}

bool CExtToolControlBar::AreIconsLarge() const { return g_bLargeToolbarIcons != 0; }
bool CExtToolControlBar::AreScreenTipsShown() const { return g_bToolbarTips != 0; }
bool CExtToolControlBar::AreTipShortcutsShown() const { return g_bTipsWithShortcuts != 0; }

CExtBarButton* CExtToolControlBar::CreateBarButton(UINT nCmdID, UINT nStyle) {
  return new CExtBarButton(this, nCmdID, nStyle);
}

CExtBarContentExpandButton* CExtToolControlBar::CreateChevronButton() {
  if (IsPanelLayout()) return NULL;
  return new CExtBarContentExpandButton(this);
}

int CExtToolControlBar::QueryButtonPaintValue(CDC* /*pDC*/, CExtBarButton* /*pTBB*/) { return -1; }

bool CExtToolControlBar::CollectLeafButtons(CPtrArray& arr) {
  arr.RemoveAll();
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    if (m_buttons[i]->IsRibbonLeaf()) arr.Add(m_buttons[i]);
  return true;
}

void CExtToolControlBar::OnTrackingMenuClosed() {}

void CExtToolControlBar::SyncButtonCtrls() {
  if (GetSafeHwnd() == NULL) return;
  for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i) m_buttons[i]->SyncCtrlWindow();
}

bool CExtToolControlBar::SetOwnerCustomizeSite(CExtCustomizeSite* pSite) {
  m_pCustomizeSite = pSite;
  return (m_nCustomizeFlags & CUSTOMIZE_ALLOWED) != 0 && !IsPanelLayout();
}

int CExtToolControlBar::BarDisplayName(BarNameRecord_t& record) {
  const UINT nID = UINT(GetDlgCtrlID());
  CString strName;
  if (LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(GetSafeHwnd())) {
    if (const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, nID))
      pCmdItem->GetDisplayTextCopy(strName);
  }
  if (strName.IsEmpty()) g_ResourceManager->LoadStringById(strName, nID);
  if (strName.IsEmpty() && GetSafeHwnd() != NULL) GetWindowText(strName);
  if (strName.IsEmpty()) strName.Format("Toolbar #%08X", nID);
  record.m_strName = strName;
  if (record.m_pNode == NULL) return 0;
  record.m_pNode->SetNameText(strName);
  // 1 when the last button made a node: a node pointer does not fit an int
  // in a 64-bit build, and callers only ask whether one was made.
  int nResult = 0;
  const int nCount = CountButtons();
  const bool bRtl = IsRtlButtonOrder();
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = ButtonAt(bRtl ? nCount - 1 - i : i);
    // The chevron belongs to the bar, not to its commands: as a node it would
    // come back as a plain command button after a reset or a load.
    if (pTBB == m_pChevron) continue;
    nResult = pTBB->CreateCmdNodes(m_pCustomizeSite, record.m_pNode) != NULL ? 1 : 0;
  }
  return nResult;
}

UINT CExtToolControlBar::GetButtonStyleAt(int nIndex) const {
  const CExtBarButton* pTBB = ButtonAt(nIndex);
  return pTBB != NULL ? pTBB->StyleBits() : 0;
}

void CExtToolControlBar::SetButtonStyleAt(int nIndex, UINT nStyle) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL || pTBB->StyleBits() == nStyle) return;
  pTBB->AssignStyleBits(nStyle);
  InvalidateButtonArea(nIndex);
}

bool CExtToolControlBar::SetButtonMenuAt(int nIndex, HMENU hMenu, bool bOwned,
                                         bool bFromFirstSubMenu, bool bRecalc) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL) return false;
  pTBB->AttachMenu(hMenu, bFromFirstSubMenu, bOwned);
  if (bRecalc) RequestFrameRecalc();
  return true;
}

bool CExtToolControlBar::SetButtonAppendMdiWindowListAt(int nIndex, bool bAppend) {
  CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL) return false;
  pTBB->SetAppendMdiWindowList(bAppend);
  return true;
}

int CExtToolControlBar::GetNextButtonIndex(int nIndex, bool bForward, bool bSkipDisabled) const {
  const int nCount = CountButtons();
  if (nCount == 0) return -1;
  if (nCount == 1) return 0;
  int i = nIndex;
  for (int nSteps = 0; nSteps < nCount; ++nSteps) {
    i = bForward ? (i + 1) % nCount : (i - 1 + nCount) % nCount;
    if (i == nIndex) return nIndex;
    const CExtBarButton* pTBB = m_buttons[i];
    if (pTBB->IsRibbonLeaf() && (!bSkipDisabled || !pTBB->IsDisabledItem())) return i;
  }
  return nIndex;
}

int CExtToolControlBar::FindButtonByMnemonic(TCHAR chUpper) const {
  static const CRuntimeClass* s_pMdiDoc = CRuntimeClass::FromName("CExtBarMdiDocButton");
  for (int i = 0; i < CountButtons(); ++i) {
    const CExtBarButton* pTBB = m_buttons[i];
    if (pTBB->IsSeparatorItem() || !pTBB->HasVisibleBit() ||
        (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0 ||
        pTBB->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)) ||
        (s_pMdiDoc != NULL && pTBB->IsKindOf(s_pMdiDoc)) || INT(pTBB->CommandId(false)) <= 0 ||
        !CExtCmdManager::IsCommandIdValid(pTBB->CommandId(true)))
      continue;
    const CString strCaption = pTBB->CaptionText();
    const int nAmp = strCaption.Find('&');
    if (nAmp < 0 || nAmp + 1 >= strCaption.GetLength()) continue;
    TCHAR sz[2] = {strCaption[nAmp + 1], 0};
    ::CharUpperA(sz);
    if (sz[0] == chUpper) return i;
  }
  return -1;
}

bool CExtToolControlBar::IsButtonSkipped(int nIndex) const {
  const CExtBarButton* pTBB = ButtonAt(nIndex);
  if (pTBB == NULL) return true;
  if ((pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0) return true;
  const CExtBarButton* pNext = ButtonAt(nIndex + 1);
  return pTBB->IsSeparatorItem() && pNext != NULL &&
         (pNext->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0;
}

LRESULT CExtToolControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lInputResult = 0;
  if (HandleInputMessage(message, wParam, lParam, lInputResult)) return lInputResult;
  switch (message) {
    case WM_NCCALCSIZE:
      if (QueryGripperMetrics()) {
        RECT* pRect = &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
        pRect->left += m_cxLeftBorder;
        pRect->top += m_cyTopBorder;
        pRect->right -= m_cxRightBorder;
        pRect->bottom -= m_cyBottomBorder;
        return 0;
      }
      break;
    case WM_SIZE: {
      const LRESULT lResult = CExtControlBar::WindowProc(message, wParam, lParam);
      if (GetDraggedBar() == this)
        PlaceButtons();
      else
        RequestFrameRecalc();
      return lResult;
    }
    case WM_WINDOWPOSCHANGED: {
      if (m_pCustomizeSite != NULL && m_pCustomizeSite->IsCustomizeMode())
        m_pCustomizeSite->SetSelectedButton(NULL, NULL);
      // A new size is followed by WM_SIZE, which places and repaints the
      // buttons itself: doing both here too only paints the bar twice.
      const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pPos == NULL || (pPos->flags & SWP_NOSIZE) != 0) {
        PlaceButtons();
        RedrawBar();
      }
      break;
    }
    case WM_SETTINGCHANGE: {
      const LRESULT lResult = CExtControlBar::WindowProc(message, wParam, lParam);
      if (IsFixedMode())
        RequestFrameRecalc();
      else if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->DelayRecalcLayout(TRUE);
      return lResult;
    }
    default:
      break;
  }
  return CExtControlBar::WindowProc(message, wParam, lParam);
}
