#include "uilib/docking/CExtDynamicControlBar.h"

#include "classlib/CMDIFrameWnd.h"
#include "classlib/CMenu.h"
#include "uilib/dialogs/CExtTabPageContainerWnd.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynamicBarSite.h"
#include "uilib/docking/CExtDynamicTabbedControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {
constexpr DWORD kFwsAddToTitle = 0x8000;  // the frame adds the document's name to its title
}  // namespace

IMPLEMENT_SERIAL(CExtDynamicControlBar, CExtControlBar, VERSIONABLE_SCHEMA | 1)

CExtDynamicControlBar::CExtDynamicControlBar()
    : m_pDynamicSite(NULL),
      m_nDynamicFlags(0),
      m_nMdiMenuResourceID(0),
      m_nMdiAccelTableFlag(0),
      m_nVisibilityFlags(0),
      m_nDynamicState(STATE_DOCKED),
      m_hWndContent(NULL),
      m_nRequestedState(STATE_DOCKED),
      m_nRequestedVisibility(0) {}

CExtDynamicControlBar::~CExtDynamicControlBar() {}

CExtDynamicBarSite* CExtDynamicControlBar::GetSite() {
  if (m_pDynamicSite == NULL) m_pDynamicSite = CExtDynamicBarSite::FindSite(GetSafeHwnd());
  return m_pDynamicSite;
}

HWND CExtDynamicControlBar::GetContentWindow() {
  if (m_hWndContent != NULL && ::IsWindow(m_hWndContent)) return m_hWndContent;
  m_hWndContent = NULL;
  if (m_hWnd != NULL) m_hWndContent = ::GetWindow(m_hWnd, GW_CHILD);
  // An auto-hidden bar that its slider shows has lent the slider its content.
  if (m_hWndContent == NULL && m_hWnd != NULL && IsAutoHidden()) {
    const CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(this);
    if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL)
      m_hWndContent = ::GetWindow(pSlider->GetSafeHwnd(), GW_CHILD);
  }
  return m_hWndContent;
}

// States ----------------------------------------------------------------------------------

int CExtDynamicControlBar::GetDynamicState(bool* pbShown) const {
  if (pbShown != NULL) {
    if (m_nDynamicState == STATE_AUTO_HIDDEN) {
      // Shown while the slider shows it: its content then lives there.
      const CExtDynAutoHideSlider* pSlider =
          m_hWnd != NULL ? CExtDynAutoHideSlider::FindShowingSlider(this) : NULL;
      *pbShown = pSlider != NULL && ::GetWindow(m_hWnd, GW_CHILD) == NULL && IsAutoHidden() &&
                 pSlider->GetSafeHwnd() != NULL && pSlider->IsWindowVisible();
    } else {
      *pbShown = (m_nVisibilityFlags & VISIBILITY_HIDDEN) == 0;
    }
  }
  return m_nDynamicState;
}

void CExtDynamicControlBar::SetStateField(int nState, bool bShow) {
  m_nDynamicState = nState;
  if (bShow)
    m_nVisibilityFlags &= ~VISIBILITY_HIDDEN;
  else
    m_nVisibilityFlags |= VISIBILITY_HIDDEN;
}

bool CExtDynamicControlBar::SetDynamicState(int nState, bool bShow) {
  // Only the four states exist: anything else is refused unstored.
  if (nState < STATE_FLOATING || nState > STATE_AUTO_HIDDEN) return false;
  m_nRequestedState = nState;
  m_nRequestedVisibility = bShow ? 1 : 0;
  if (nState == STATE_AUTO_HIDDEN && !bShow) nState = STATE_DOCKED;
  CFrameWnd* pSite = GetDockSiteFrame();
  switch (nState) {
    case STATE_FLOATING:
      ModifyStateFlags(0, 0x40);
      if (IsAutoHidden()) SetAutoHide(false, 0, false, true);
      LeaveDocumentMode();
      if (!IsInFloatingFrame()) FloatAtLastPosition(CBRS_ALIGN_TOP);
      if (pSite != NULL) pSite->ShowControlBar(this, bShow ? TRUE : FALSE, FALSE);
      break;
    case STATE_DOCKED:
      ModifyStateFlags(0, 0x40);
      LeaveDocumentMode();
      if (IsAutoHidden()) {
        SetAutoHide(false, 0, true, true);
        if (bShow) ToggleBarVisibility(false);
      } else if (bShow) {
        m_nDynamicState = STATE_DOCKED;
        if (!IsVisible()) {
          ToggleBarVisibility(true);
          if (CFrameWnd* pParent = GetParentFrame()) pParent->RecalcLayout();
        }
      } else if (IsVisible()) {
        ToggleBarVisibility(true);
        if (CFrameWnd* pParent = GetParentFrame()) pParent->RecalcLayout();
      }
      break;
    case STATE_DOCUMENT:
      if (GetContentWindow() == NULL) return false;
      ModifyStateFlags(0x40, 0);
      if (IsAutoHidden()) SetAutoHide(false, 0, false, true);
      if (IsVisible()) ToggleBarVisibility(true);
      // The state is known before the document window asks for it.
      m_nDynamicState = STATE_DOCUMENT;
      if (bShow)
        EnterDocumentMode();
      else
        LeaveDocumentMode();
      break;
    case STATE_AUTO_HIDDEN:
      ModifyStateFlags(0, 0x40);
      if (IsAutoHidden()) break;
      LeaveDocumentMode();
      if (IsInFloatingFrame() || GetParentFrame() != pSite)
        DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, false, pSite, false);
      SetAutoHide(true, 0, true, false);
      break;
    default:
      break;
  }
  SetStateField(nState, bShow);
  // The dynamic pages of one tabbed container share states 1 and 3.
  if (nState == STATE_DOCKED || nState == STATE_AUTO_HIDDEN)
    SetPagesState(GetTabbedContainer(), nState, false);
  return true;
}

void CExtDynamicControlBar::OnBarStateApplied(bool bStoring) {
  if (bStoring) return;
  GetContentWindow();
  bool bShown = false;
  if (GetDynamicState(&bShown) == STATE_DOCUMENT && bShown) EnterDocumentMode();
}

// Docking rules ---------------------------------------------------------------------------

void CExtDynamicControlBar::UpdateDrag(const POINT& ptScreen, bool bNoDocking) {
  // A floating dynamic bar is only moved by dragging.
  CExtControlBar::UpdateDrag(ptScreen, m_nDynamicState == STATE_FLOATING ? true : bNoDocking);
}

bool CExtDynamicControlBar::CanDockBeside(const CExtControlBar* pOther) const {
  if (m_nDynamicState != STATE_DOCKED) return false;
  const CExtDynamicControlBar* pDynamic =
      pOther != NULL && pOther->IsKindOf(RUNTIME_CLASS(CExtDynamicControlBar))
          ? static_cast<const CExtDynamicControlBar*>(pOther)
          : NULL;
  return pDynamic == NULL || pDynamic->m_nDynamicState == STATE_DOCKED;
}

bool CExtDynamicControlBar::CanTabWith(const CExtControlBar* pOther) const {
  return CanDockBeside(pOther);
}

bool CExtDynamicControlBar::ShowsAutoHideTab() const { return m_nDynamicState != STATE_DOCUMENT; }

bool CExtDynamicControlBar::ShowsContainerTab() const {
  return m_nDynamicState != STATE_DOCUMENT;
}

CString CExtDynamicControlBar::GetCaptionText() const {
  return m_strCaptionText.IsEmpty() ? CExtControlBar::GetCaptionText() : m_strCaptionText;
}

void CExtDynamicControlBar::InitNcButtons() {
  if (GetNcButtonCount() > 0) return;
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonClose(this));
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonAutoHide(this));
  m_arrNcButtons.Add(new CExtDynamicBarNcAreaButtonMenu(this));
}

void CExtDynamicControlBar::RefreshForPaintManager(CExtPaintManager* pPM) {
  m_icon.DiscardGeneratedImages();
  CExtControlBar::RefreshForPaintManager(pPM);
}

// The state menu --------------------------------------------------------------------------

bool CExtDynamicControlBar::BuildStateMenu(CExtPopupMenuWnd* pPopup, HWND hWndOwner,
                                           CExtBarNcAreaButton* /*pButton*/, LPARAM /*lParam*/) {
  CExtDynamicBarSite* pSite = GetSite();
  if (pPopup == NULL || pSite == NULL) return false;
  const int nDocMode = pSite->GetDocumentMode();
  if (nDocMode == CExtDynamicBarSite::DOC_MODE_NONE) return false;
  INT nFirst = pPopup->GetItemCount();
  if (nFirst > 0) {
    if (!pPopup->GetItemAt(nFirst - 1).IsSeparator()) pPopup->InsertCommand(0, -1);
    nFirst = pPopup->GetItemCount();
    CMenu menu;
    if (g_ResourceManager->LoadMenuById(&menu, ID_STATE_MENU) && menu.GetSafeHmenu() != NULL) {
      HMENU hSub = ::GetSubMenu(menu.GetSafeHmenu(), 0);
      const int nCount = hSub != NULL ? ::GetMenuItemCount(hSub) : 0;
      for (int i = 0; i < nCount; ++i) {
        char szText[1024] = "";
        MENUITEMINFOA mii = {};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING;
        mii.dwTypeData = szText;
        mii.cch = sizeof szText - 1;
        if (!::GetMenuItemInfoA(hSub, i, TRUE, &mii)) continue;
        if ((mii.fType & MFT_SEPARATOR) != 0 || mii.hSubMenu != NULL) continue;
        if (mii.wID == 0 || !CExtCmdManager::IsCommandIdValid(mii.wID)) continue;
        CString strText(szText);
        strText.Remove('\n');
        strText.Remove('\r');
        strText.TrimLeft();
        strText.TrimRight();
        const int nTab = strText.ReverseFind('\t');
        if (nTab >= 0) strText = strText.Left(nTab);
        strText.TrimLeft();
        strText.TrimRight();
        if (!strText.IsEmpty())
          pPopup->InsertItemDirectWithHIcon(mii.wID, -1, strText, NULL, NULL, 0, hWndOwner);
      }
    }
  } else if (!pPopup->LoadMenuResource(hWndOwner, ID_STATE_MENU, true, true)) {
    return false;
  }
  const int s = m_nDynamicState;
  const bool bDockingCommands = (s == 0 || s == 1 || s == 2) && CanToggleDocking();
  for (INT i = pPopup->GetItemCount() - 1; i >= 0; --i) {
    CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(i);
    if (mi.IsSeparator() || mi.IsPopup()) continue;
    const UINT nID = mi.GetCmdID();
    if (nID >= 0xF000 && nID <= 0xF1EF) mi.SetUnbound(true);
    if (i < nFirst) continue;
    bool bChecked = false, bEnabled = false;
    switch (nID) {
      case ID_DOCKABLE: bChecked = s == 1; bEnabled = bDockingCommands; break;
      case ID_FLOATING: bChecked = s == 0; bEnabled = bDockingCommands; break;
      case ID_TABBED_DOCUMENT:
        if (nDocMode == CExtDynamicBarSite::DOC_MODE_MDI) {
          pPopup->RemoveItem(i);
          continue;
        }
        bChecked = s == 2;
        bEnabled = bDockingCommands;
        break;
      case ID_MDI_DOCUMENT:
        if (nDocMode == CExtDynamicBarSite::DOC_MODE_TABBED_MDI ||
            nDocMode == CExtDynamicBarSite::DOC_MODE_TAB_PAGES) {
          pPopup->RemoveItem(i);
          continue;
        }
        bChecked = s == 2;
        bEnabled = bDockingCommands;
        break;
      case ID_AUTO_HIDE:
        bChecked = s == 3;
        bEnabled = (s == 3 || (s == 1 && GetParentFrame() == GetDockSiteFrame())) &&
                   IsAutoHideAllowed();
        break;
      case ID_HIDE: bEnabled = IsCloseAllowed(); break;
      default: break;
    }
    mi.SetUnbound(true);
    mi.Check(bChecked);
    mi.Enable(bEnabled);
  }
  if (!IsCloseAllowed()) {
    for (INT i = pPopup->GetItemCount() - 1; i >= 0; --i) {
      const CExtPopupMenuWnd::MENUITEMDATA& mi = pPopup->GetItemAt(i);
      if (mi.IsSeparator() || mi.IsPopup() || mi.GetCmdID() != SC_CLOSE) continue;
      pPopup->RemoveItem(i);
      if (i > 0 && pPopup->GetItemAt(i - 1).IsSeparator()) pPopup->RemoveItem(i - 1);
    }
  }
  return true;
}

bool CExtDynamicControlBar::InsertIntoMenu(CExtPopupMenuWnd* pPopup, int nPos) {
  if (pPopup == NULL || m_hWnd == NULL) return false;
  return pPopup->InsertCommandWithHIcon(static_cast<UINT>(GetDlgCtrlID()), nPos, NULL, NULL);
}

// Document mode ---------------------------------------------------------------------------

CMDIChildWnd* CExtDynamicControlBar::CreateDocumentFrame() {
  CExtDynamicBarSite* pSite = GetSite();
  return pSite != NULL ? pSite->CreateDocumentFrameObject(this) : NULL;
}

void CExtDynamicControlBar::EnterDocumentMode() {
  const HWND hWndContent = GetContentWindow();
  if (hWndContent == NULL) return;
  CExtDynamicBarSite* pSite = GetSite();
  const HWND hWndParent = ::GetParent(hWndContent);
  if (hWndParent != m_hWnd) {
    CWnd* pParent = CWnd::FromHandlePermanent(hWndParent);
    HWND hWndActive = pSite != NULL ? pSite->GetActiveMdiChild() : NULL;
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd)) &&
        hWndActive != hWndParent && pSite->m_hWndMdiClient != NULL)
      ::SendMessageA(pSite->m_hWndMdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWndParent),
                     0);
    return;
  }
  if (pSite == NULL) return;
  const int nMode = pSite->GetDocumentMode();
  if (nMode == CExtDynamicBarSite::DOC_MODE_NONE) return;
  const CString strText = GetCaptionText();
  if (nMode == CExtDynamicBarSite::DOC_MODE_TAB_PAGES) {
    CExtTabPageContainerWnd* pContainer = pSite->GetTabPageContainer();
    if (pContainer == NULL || pContainer->GetSafeHwnd() == NULL) return;
    ::ShowWindow(hWndContent, SW_HIDE);
    ::SetParent(hWndContent, pContainer->m_hWnd);
    CRect rcPage(0, 0, 0, 0);
    pContainer->RepositionBars(0, 0xFFFF, 0x101, CWnd::reposQuery, &rcPage, NULL, TRUE);
    ::SetWindowPos(hWndContent, HWND_BOTTOM, rcPage.left, rcPage.top, rcPage.Width(),
                   rcPage.Height(), SWP_NOCOPYBITS | SWP_NOACTIVATE);
    pContainer->PageInsert(hWndContent, &m_icon, strText, 0, true);
    if (pContainer->HasCloseButton()) pContainer->EnableCloseButtonCommand(true);
    return;
  }
  bool bMaximized = false;
  const HWND hWndActive = pSite->GetActiveMdiChild(&bMaximized);
  if (hWndActive == NULL) bMaximized = true;
  CMDIChildWnd* pDocFrame = CreateDocumentFrame();
  if (pDocFrame == NULL) return;
  if (pDocFrame->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd)) && !m_icon.IsEmpty())
    static_cast<CExtDynamicMDIChildWnd*>(pDocFrame)->m_icon = m_icon;
  CFrameWnd* pDockSite = GetDockSiteFrame();
  const LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | kFwsAddToTitle;
  if (bMaximized) dwStyle |= WS_MAXIMIZE;
  // The content stays in the bar when no frame is made.
  if (pDockSite == NULL || !pDockSite->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    delete pDocFrame;
    return;
  }
  if (!AfxCreateOrDelete(pDocFrame, [&] {
        return pDocFrame->Create(lpszClass, strText, dwStyle, CFrameWnd::rectDefault,
                                 static_cast<CMDIFrameWnd*>(pDockSite));
      }))
    return;
  pDocFrame->SetWindowText(strText);
  CMDIFrameWnd* pMdiFrame = static_cast<CMDIFrameWnd*>(pDockSite);
  // The bar's menu and keys, loaded for the document frame, which destroys
  // them with itself; else the main frame's. A frame of another class (an
  // override of CreateDocumentFrame) has nothing to free them with and
  // shares the main frame's.
  CExtDynamicMDIChildWnd* pOwner = pDocFrame->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd))
                                        ? static_cast<CExtDynamicMDIChildWnd*>(pDocFrame)
                                        : NULL;
  HMENU hMenu = NULL;
  HACCEL hAccel = NULL;
  if (pOwner != NULL && m_nMdiMenuResourceID != 0) {
    CMenu menu;
    if (g_ResourceManager->LoadMenuById(&menu, m_nMdiMenuResourceID)) hMenu = menu.Detach();
    if (m_nMdiAccelTableFlag != 0)
      hAccel = g_ResourceManager->LoadAcceleratorsById(m_nMdiMenuResourceID);
    pOwner->TakeMenuAndKeys(hMenu, hAccel);
  }
  pDocFrame->m_hMenuShared = hMenu != NULL ? hMenu : pMdiFrame->m_hMenuDefault;
  pDocFrame->m_hAccelTable = hAccel != NULL ? hAccel : pMdiFrame->m_hAccelTable;
  ::ShowWindow(hWndContent, SW_HIDE);
  ::SetParent(hWndContent, pDocFrame->m_hWnd);
  ::SetWindowLongA(hWndContent, GWL_ID, AFX_IDW_PANE_FIRST);
  ::ShowWindow(hWndContent, SW_SHOW);
  pDocFrame->RecalcLayout();
  if (pSite->m_hWndMdiClient != NULL)
    ::SendMessageA(pSite->m_hWndMdiClient, WM_MDIACTIVATE,
                   reinterpret_cast<WPARAM>(pDocFrame->m_hWnd), 0);
  // Made active while it had no menu of its own yet: the frame shows it now.
  if (pDocFrame->m_hMenuShared != NULL) pMdiFrame->OnUpdateFrameMenu(NULL);
}

void CExtDynamicControlBar::LeaveDocumentMode() {
  const HWND hWndContent = m_hWndContent;
  if (hWndContent == NULL || !::IsWindow(hWndContent) || ::GetParent(hWndContent) == m_hWnd)
    return;
  CExtDynamicBarSite* pSite = GetSite();
  const int nMode = pSite != NULL ? pSite->GetDocumentMode() : CExtDynamicBarSite::DOC_MODE_NONE;
  if (nMode == CExtDynamicBarSite::DOC_MODE_NONE) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (nMode != CExtDynamicBarSite::DOC_MODE_TAB_PAGES) {
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(hWndContent));
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtDynamicMDIChildWnd))) {
      // The content comes back before its document frame goes, which would
      // otherwise destroy it with its children.
      ::ShowWindow(hWndContent, SW_HIDE);
      ::SetParent(hWndContent, m_hWnd);
      ::MoveWindow(hWndContent, 0, 0, rcClient.Width(), rcClient.Height(), FALSE);
      ::ShowWindow(hWndContent, SW_SHOW);
      static_cast<CExtDynamicMDIChildWnd*>(pParent)->m_pBar = NULL;
      pParent->DestroyWindow();
    }
    return;
  }
  CExtTabPageContainerWnd* pContainer = pSite->GetTabPageContainer();
  if (pContainer == NULL || pContainer->GetSafeHwnd() == NULL) return;
  // The page holding this bar's content, which is the selected one when the
  // user closes it.
  INT nPage = -1;
  for (INT i = 0; i < pContainer->GetPageCount() && nPage < 0; ++i)
    if (pContainer->GetPageHwnd(i) == hWndContent) nPage = i;
  if (nPage < 0) return;
  pContainer->RemovePages(nPage, 1, false);
  ::ShowWindow(hWndContent, SW_HIDE);
  ::SetParent(hWndContent, m_hWnd);
  ::MoveWindow(hWndContent, 0, 0, rcClient.Width(), rcClient.Height(), FALSE);
  ::ShowWindow(hWndContent, SW_SHOW);
  if (CFrameWnd* pParentFrame = GetParentFrame()) pParentFrame->DelayRecalcLayout();
  if (pContainer->HasCloseButton())
    pContainer->EnableCloseButtonCommand(pContainer->GetPageCount() > 0);
}

// The state archive -----------------------------------------------------------------------

void CExtDynamicControlBar::SerializeState(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(m_nDynamicState) << DWORD(m_nVisibilityFlags) << DWORD(m_nMdiMenuResourceID)
       << DWORD(m_nMdiAccelTableFlag);
    OnBarStateApplied(true);
    return;
  }
  // All four values are read and checked before the bar changes.
  DWORD dwState = 0, dwVisibility = 0, dwMenu = 0, dwAccel = 0;
  ar >> dwState >> dwVisibility >> dwMenu >> dwAccel;
  if (dwState > DWORD(STATE_AUTO_HIDDEN)) AfxThrowArchiveException(CArchiveException::badIndex);
  // The document state needs the content it moves into a document window.
  if (dwState == DWORD(STATE_DOCUMENT) && m_hWnd != NULL && GetContentWindow() == NULL)
    AfxThrowArchiveException(CArchiveException::badIndex);
  m_nMdiMenuResourceID = dwMenu;
  m_nMdiAccelTableFlag = dwAccel;
  if (m_hWnd == NULL) {
    m_nDynamicState = static_cast<int>(dwState);
    m_nVisibilityFlags = static_cast<int>(dwVisibility);
    return;
  }
  // Setting the fields alone left a docked bar that loaded the floating
  // state docked yet reporting floating (and then never docking by a
  // drag): the loaded state moves the bar as the state menu would.
  const bool bShow = (dwVisibility & VISIBILITY_HIDDEN) == 0;
  SetDynamicState(static_cast<int>(dwState), bShow);
  m_nVisibilityFlags = static_cast<int>(dwVisibility & ~DWORD(VISIBILITY_HIDDEN)) |
                       (m_nVisibilityFlags & VISIBILITY_HIDDEN);
  if (!bShow) DelayShow(FALSE);
  OnBarStateApplied(false);
}

// Messages --------------------------------------------------------------------------------

LRESULT CExtDynamicControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtControlBar::WindowProc(message, wParam, lParam);
      if (lResult != -1) {
        if (CExtDynamicBarSite* pSite = GetSite()) pSite->m_mapBars.SetAt(this, 0);
      }
      return lResult;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case ID_DOCKABLE: SetDynamicState(STATE_DOCKED, true); return 0;
        case ID_FLOATING: SetDynamicState(STATE_FLOATING, true); return 0;
        case ID_TABBED_DOCUMENT:
        case ID_MDI_DOCUMENT: SetDynamicState(STATE_DOCUMENT, true); return 0;
        case ID_AUTO_HIDE: SetDynamicState(STATE_AUTO_HIDDEN, true); return 0;
        case ID_HIDE: SetDynamicState(m_nDynamicState, false); return 0;
        default: break;
      }
      break;
    case WM_DESTROY:
      if (CExtDynamicBarSite* pSite = GetSite()) pSite->DetachBar(this, true, false);
      return 0;
    case WM_SHOWWINDOW:
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED: {
      bool bPending = false;
      CFrameWnd* pSite = GetDockSiteFrame();
      if (pSite == NULL || !LookupDeferredRecalcFrame(pSite, bPending)) {
        if (IsVisible())
          m_nVisibilityFlags &= ~VISIBILITY_HIDDEN;
        else if (m_nDynamicState == STATE_FLOATING || m_nDynamicState == STATE_DOCKED)
          m_nVisibilityFlags |= VISIBILITY_HIDDEN;
      }
      break;
    }
    default:
      break;
  }
  return CExtControlBar::WindowProc(message, wParam, lParam);
}

// Caption buttons -------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CExtDynamicBarNcAreaButtonClose, CExtBarNcAreaButtonClose)
IMPLEMENT_DYNCREATE(CExtDynamicBarNcAreaButtonAutoHide, CExtBarNcAreaButtonAutoHide)
IMPLEMENT_DYNCREATE(CExtDynamicBarNcAreaButtonMenu, CExtBarNcAreaButtonMenu)

void CExtDynamicControlBar::SetPagesState(CExtDynTabControlBar* pContainer, int nState,
                                          bool bSkipDocuments) {
  if (pContainer == NULL || pContainer->GetSafeHwnd() == NULL) return;
  for (int i = 0; i < pContainer->GetTabCount(); ++i) {
    CExtControlBar* pPage = pContainer->GetPageBar(i, true);
    if (pPage == NULL || !pPage->IsKindOf(RUNTIME_CLASS(CExtDynamicControlBar))) continue;
    CExtDynamicControlBar* pDynamic = static_cast<CExtDynamicControlBar*>(pPage);
    if (bSkipDocuments && pDynamic->m_nDynamicState == STATE_DOCUMENT) continue;
    pDynamic->m_nDynamicState = nState;
  }
}

namespace {
CExtDynamicControlBar* DynamicBarOf(CExtControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtDynamicControlBar))
             ? static_cast<CExtDynamicControlBar*>(pBar)
             : NULL;
}

// The bar whose state a caption button acts on: the owner, or for a
// tabbed container of dynamic bars its selected page (page 0 when none is
// selected).
CExtDynamicControlBar* StateBarOf(CExtControlBar* pOwner) {
  if (pOwner == NULL || !pOwner->IsKindOf(RUNTIME_CLASS(CExtDynamicTabbedControlBar)))
    return DynamicBarOf(pOwner);
  CExtDynamicTabbedControlBar* pContainer = static_cast<CExtDynamicTabbedControlBar*>(pOwner);
  if (pContainer->GetTabCount() == 0) return NULL;
  const int nSel = pContainer->GetTabStrip()->GetSelectedIndex();
  return DynamicBarOf(pContainer->GetPageBar(nSel >= 0 ? nSel : 0, true));
}
}  // namespace

CExtDynamicBarNcAreaButtonClose::CExtDynamicBarNcAreaButtonClose(CExtControlBar* pBar)
    : CExtBarNcAreaButtonClose(pBar) {}

bool CExtDynamicBarNcAreaButtonClose::HandleClick(int x, int y) {
  CExtDynamicControlBar* pDynamic = DynamicBarOf(m_pBar);
  if (pDynamic == NULL) return CExtBarNcAreaButtonClose::HandleClick(x, y);
  if (!m_rc.PtInRect(CPoint(x, y))) return false;
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  pDynamic->SetDynamicState(pDynamic->GetDynamicState(), false);
  return true;
}

CExtDynamicBarNcAreaButtonAutoHide::CExtDynamicBarNcAreaButtonAutoHide(CExtControlBar* pBar)
    : CExtBarNcAreaButtonAutoHide(pBar) {}

bool CExtDynamicBarNcAreaButtonAutoHide::HandleClick(int x, int y) {
  const bool bResult = CExtBarNcAreaButtonAutoHide::HandleClick(x, y);
  if (!bResult) return false;
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  // The pages of a tabbed container follow it; a bar outside one follows
  // itself, whatever its state.
  CExtDynTabControlBar* pContainer = m_pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))
                                         ? static_cast<CExtDynTabControlBar*>(m_pBar)
                                         : m_pBar->GetTabbedContainer();
  if (pContainer != NULL) {
    CExtDynamicControlBar::SetPagesState(pContainer,
                                         pContainer->IsAutoHidden()
                                             ? CExtDynamicControlBar::STATE_AUTO_HIDDEN
                                             : CExtDynamicControlBar::STATE_DOCKED,
                                         true);
  } else if (CExtDynamicControlBar* pDynamic = DynamicBarOf(m_pBar)) {
    pDynamic->m_nDynamicState = pDynamic->IsAutoHidden() ? CExtDynamicControlBar::STATE_AUTO_HIDDEN
                                                         : CExtDynamicControlBar::STATE_DOCKED;
  }
  return bResult;
}

CExtDynamicBarNcAreaButtonMenu::CExtDynamicBarNcAreaButtonMenu(CExtControlBar* pBar)
    : CExtBarNcAreaButtonMenu(pBar) {}

bool CExtDynamicBarNcAreaButtonMenu::QueryOption() const { return false; }

bool CExtDynamicBarNcAreaButtonMenu::IsDisplayed() const {
  return StateBarOf(m_pBar) != NULL && m_pBar->IsNcMenuButtonAllowed() &&
         !m_pBar->IsFixedSizeBar();
}

bool CExtDynamicBarNcAreaButtonMenu::HandleClick(int x, int y) {
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  CExtDynamicControlBar* B = StateBarOf(m_pBar);
  if (B == NULL) return true;
  if (B->IsCustomizeModeActive() || CExtControlBar::IsInContextHelpMode(B->m_hWnd)) return true;
  if (!m_rc.PtInRect(CPoint(x, y))) return false;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(B->m_hWnd)) {
    delete pPopup;
    return false;
  }
  CExtControlBar::POPUP_MENU_EVENT_DATA data(
      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_DYNAMIC_BAR_MENU, pPopup, m_pBar, NULL,
      WM_NCLBUTTONDOWN, this);
  if (!data.SendToFrame(false) && !B->BuildStateMenu(pPopup, B->m_hWnd, this, 0)) {
    delete pPopup;
    return false;
  }
  data.SendToFrame(true);
  if (pPopup->GetItemCount() == 0) {
    delete pPopup;
    return false;
  }
  // The button's rectangle is relative to the window showing the caption
  // (the floating frame, the slider of an auto-hidden bar, or the bar).
  CRect rcExclude = m_rc;
  CRect rcWnd;
  CWnd* pButtonsWnd = m_pBar->GetNcButtonsWnd();
  (pButtonsWnd != NULL ? pButtonsWnd : static_cast<CWnd*>(m_pBar))->GetWindowRect(&rcWnd);
  rcExclude.OffsetRect(rcWnd.TopLeft());
  m_nState |= STATE_HOVER | STATE_PRESSED;
  // An auto-hidden bar lends its content to the slider showing it: the
  // slider takes the focus instead.
  CWnd* pFocusTaker = B;
  if (B->IsAutoHidden())
    if (CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(B))
      pFocusTaker = pSlider;
  if (CExtControlBar::QueryFocusChangingEnabled(B, pFocusTaker->m_hWnd)) pFocusTaker->SetFocus();
  pFocusTaker->PostMessage(WM_NCPAINT);
  const HWND hWndBar = B->m_hWnd;
  CExtPopupMenuWnd::PumpPendingMessages(true);
  if (!::IsWindow(hWndBar)) {
    delete pPopup;
    return true;
  }
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  rcExclude.InflateRect(1, 1);
  if (!pPopup->TrackAtPoint(0x804, rcExclude.left, rcExclude.bottom, &rcExclude, this,
                            &CExtBarNcAreaButton::PaintForMenuCallback, NULL, true)) {
    delete pPopup;
    m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
    return false;
  }
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  return true;
}
