#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CustomizeNodeLifetime.h"

#include "classlib/CArray.h"
#include "classlib/CStdControls.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// Every site from its construction to its destruction.
CArray<CExtCustomizeSite*, CExtCustomizeSite*>& LiveSites() {
  static CArray<CExtCustomizeSite*, CExtCustomizeSite*> s_arrSites;
  return s_arrSites;
}

}  // namespace

// Registered at start-up in this order.
const UINT CExtCustomizeSite::g_nMsgQueryCustomizeSite =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgQueryCustomizeSite");
const UINT CExtCustomizeSite::g_nMsgAssignAccelTable =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgAssignAccelTable");
const UINT CExtCustomizeSite::g_nMsgSyncAccelTable =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgSyncAccelTable");
const UINT CExtCustomizeSite::g_nMsgSyncContent =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgSyncContent");
const UINT CExtCustomizeSite::g_nMsgDelayCustomization =
    ::RegisterWindowMessageA("CExtCustomizeSite::g_nMsgDelayCustomization");
CMap<HWND, HWND, CExtCustomizeSite*, CExtCustomizeSite*> CExtCustomizeSite::g_mapHwndToCustomizeSite(10);

CExtCustomizeSite::CExtCustomizeSite()
    : CExtHookSink(true),
      m_nBehaviour(BEHAVIOUR_HOOK_FRAME | BEHAVIOUR_BIND_OWNER),
      m_pNodeExclusiveContext(NULL),
      m_pResizingButton(NULL),
      m_pSelectedButton(NULL),
      m_hWndSelectedBar(NULL),
      m_dwOptions(0),
      m_nState(0),
      m_pFrame(NULL),
      m_hWndMdiClient(NULL),
      m_hWndOwner(NULL),
      m_pMenuBar(NULL),
      m_pNodeToolbarsInitial(NULL),
      m_pNodeToolbarsCurrent(NULL),
      m_pActiveBar(NULL),
      m_pCmdSetForced(NULL),
      m_cfCmdFormat(0),
      m_pDragSource(NULL),
      m_pDragNode(NULL),
      m_pDragNodeBasic(NULL),
      m_dwDragToken(0),
      m_pPopupPrimary(NULL),
      m_pPopupSecondary(NULL),
      m_pNodePopupPrimary(NULL),
      m_pNodePopupSecondary(NULL),
      m_hWndPopupPrimary(NULL),
      m_hWndPopupSecondary(NULL) {
  LiveSites().Add(this);
  RegisterBridge();
}

CExtCustomizeSite::~CExtCustomizeSite() {
  UnregisterBridge();
  ReleaseCustomization();
  UnhookAllWindows();
  CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = arrSites.GetSize() - 1; i >= 0; --i) {
    if (arrSites[i] == this) arrSites.RemoveAt(i);
  }
}

void CExtCustomizeSite::RegisterBridge() { g_PaintManager.AddBridge(this); }

void CExtCustomizeSite::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }

CExtPaintManager* CExtCustomizeSite::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

void customize_nodes::ForgetNodeInBars(const CExtCustomizeCmdTreeNode* pNode) {
  const CArray<CExtCustomizeSite*, CExtCustomizeSite*>& arrSites = LiveSites();
  for (INT_PTR i = 0; i < arrSites.GetSize(); ++i) {
    const CArray<CExtToolControlBar*, CExtToolControlBar*>& arrBars =
        arrSites[i]->GetRegisteredBars();
    for (INT_PTR j = 0; j < arrBars.GetSize(); ++j) {
      CExtToolControlBar* pBar = arrBars[j];
      bool bForgot = false;
      for (int k = 0; k < pBar->CountButtons(); ++k) {
        CExtBarButton* pTBB = pBar->ButtonAt(k);
        if (pTBB == NULL) continue;
        if (pTBB->CommandNode(false) == pNode) {
          pTBB->AssignActiveNode(NULL);
          bForgot = true;
        }
        if (pTBB->CommandNode(true) == pNode) {
          pTBB->AssignBasicNode(NULL);
          bForgot = true;
        }
      }
      if (bForgot && pBar->GetSafeHwnd() != NULL) pBar->Invalidate();
    }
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
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  for (; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CExtCustomizeSite* pSite = NULL;
    if (g_mapHwndToCustomizeSite.Lookup(hWnd, pSite) && IsLiveSite(pSite)) return pSite;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && (pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ||
                         pWnd->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))))
      continue;
    pSite = NULL;
    ::SendMessageA(hWnd, g_nMsgQueryCustomizeSite, reinterpret_cast<WPARAM>(&pSite), 0);
    // A window may answer with anything: only a live site is taken.
    if (pSite == NULL || !IsLiveSite(pSite)) continue;
    if (pWnd == NULL) {
      // A window without a class-library object: only the site that
      // customizes it is believed.
      CWnd* pFrame = pSite->GetCustomizedWnd();
      if (pFrame == NULL || CWnd::FromHandlePermanent(pFrame->GetSafeHwnd()) != pFrame) continue;
    }
    return pSite;
  }
  return NULL;
}

bool CExtCustomizeSite::IsCustomizationEnabled() const {
  return (m_nState & STATE_ENABLED) != 0 && m_dwOptions != 0;
}

bool CExtCustomizeSite::EnableCustomization(CWnd* pFrame, DWORD dwOptions) {
  if ((m_nState & STATE_ENABLED) != 0 || dwOptions == 0 || pFrame == NULL ||
      !::IsWindow(pFrame->GetSafeHwnd()))
    return false;
  const HWND hWndFrame = pFrame->GetSafeHwnd();
  m_pFrame = pFrame;  // The clipboard format is named after the frame.
  if (!RegisterCommandClipboardFormat()) {
    m_pFrame = NULL;
    return false;
  }
  RemoveAllCategories();
  // The site's own commands and the button context menu join the frame's
  // profile: the bars menu, customize mode and command dragging use them.
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(hWndFrame);
  if (!g_CmdManager->LoadCommandsFromMenuResource(strProfile, IDR_EXT_MENU_CUSTOMIZE_CMDS) ||
      !g_CmdManager->LoadCommandsFromMenuResource(strProfile, IDR_EXT_MENU_CUSTOMIZE_BUTTON)) {
    m_pFrame = NULL;
    return false;
  }
  static const UINT kAlwaysVisible[] = {
      ID_EXT_NEW_MENU,         ID_EXT_CUSTOMIZE,        ID_EXT_RESET_TOOLBAR,
      ID_EXT_BTN_RESET,        ID_EXT_BTN_DELETE,       ID_EXT_BTN_NAME,
      ID_EXT_BTN_COPY_IMAGE,   ID_EXT_BTN_PASTE_IMAGE,  ID_EXT_BTN_RESET_IMAGE,
      ID_EXT_BTN_EDIT_IMAGE,   ID_EXT_BTN_CHANGE_IMAGE, ID_EXT_BTN_STYLE_DEFAULT,
      ID_EXT_BTN_STYLE_TEXT_ONLY_ALWAYS, ID_EXT_BTN_STYLE_TEXT_ONLY_IN_MENUS,
      ID_EXT_BTN_STYLE_IMAGE_AND_TEXT,   ID_EXT_BTN_BEGIN_GROUP};
  for (UINT nID : kAlwaysVisible) {
    CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(strProfile, nID);
    if (pCmdItem == NULL) continue;
    // "New Menu" opens a sub-menu.
    if (nID == ID_EXT_NEW_MENU) pCmdItem->SetStateFlag0x100(true);
    pCmdItem->SetAlwaysVisible(true);
  }
  m_dwOptions = dwOptions;
  if ((::GetWindowLongA(hWndFrame, GWL_STYLE) & WS_CHILD) != 0) {
    HWND hWndOwner = ::GetParent(hWndFrame);
    while (hWndOwner != NULL && (::GetWindowLongA(hWndOwner, GWL_STYLE) & WS_CHILD) != 0)
      hWndOwner = ::GetParent(hWndOwner);
    m_hWndOwner = hWndOwner;
    if (hWndOwner != NULL) g_mapHwndToCustomizeSite.SetAt(hWndOwner, this);
  }
  // The frame's tool bars, the menu bar among them.
  if (pFrame->IsFrameWnd()) {
    CFrameWnd* pFrameWnd = static_cast<CFrameWnd*>(pFrame);
    for (POSITION pos = pFrameWnd->m_listControlBars.GetHeadPosition(); pos != NULL;) {
      CControlBar* pBar = static_cast<CControlBar*>(pFrameWnd->m_listControlBars.GetNext(pos));
      if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
        static_cast<CExtControlBar*>(pBar)->AttachToCustomizeSite(this);
    }
  } else {
    for (HWND hWndChild = ::GetWindow(hWndFrame, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
      CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
      if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
        static_cast<CExtControlBar*>(pChild)->AttachToCustomizeSite(this);
    }
  }
  OnCustomizationEnabled();
  // A registered menu bar rebuilds its buttons.
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i]->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
      static_cast<CExtMenuControlBar*>(m_arrBars[i])->RebuildNow(true);
  if ((m_nBehaviour & BEHAVIOUR_HOOK_FRAME) != 0) {
    if (!HookWindow(hWndFrame)) {
      ReleaseCustomization();
      m_pFrame = NULL;
      m_dwOptions = 0;
      return false;
    }
    if (m_hWndOwner != NULL) {
      HookWindow(m_hWndOwner);
      if ((m_nBehaviour & BEHAVIOUR_BIND_OWNER) != 0 && strProfile != NULL)
        g_CmdManager->BindWindowToProfile(strProfile, m_hWndOwner);
    }
  }
  if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
    HWND hWndClient = ::GetDlgItem(hWndFrame, 0xE900);
    if (hWndClient == NULL || !HookWindow(hWndClient)) {
      UnhookAllWindows();
      ReleaseCustomization();
      m_pFrame = NULL;
      m_dwOptions = 0;
      return false;
    }
    m_hWndMdiClient = hWndClient;
  }
  m_nState |= STATE_ENABLED;
  if ((m_dwOptions & OPTION_KEYBOARD_PAGE) != 0) InstallAccelerators(true);
  return true;
}

bool CExtCustomizeSite::RegisterCommandClipboardFormat() {
  if (m_cfCmdFormat != 0) return true;
  if (m_pFrame == NULL) return false;
  // Named after this process, thread and frame: a drop is understood only by
  // the site whose drag made it.
  CString strName;
  strName.Format("Vantrex-Command-%lX-%lX-%lX-%lX", static_cast<unsigned long>(GetLibraryVersion(true)),
                 static_cast<unsigned long>(::GetCurrentProcessId()),
                 static_cast<unsigned long>(::GetCurrentThreadId()),
                 static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(m_pFrame->GetSafeHwnd())));
  m_cfCmdFormat = WORD(::RegisterClipboardFormatA(strName));
  return m_cfCmdFormat != 0;
}

CExtToolControlBar* CExtCustomizeSite::SetActiveBar(CExtToolControlBar* pBar) {
  CExtToolControlBar* pOld = m_pActiveBar;
  m_pActiveBar = pBar != NULL && IsBarRegistered(pBar) ? pBar : NULL;
  return pOld;
}

bool CExtCustomizeSite::IsCommandCustomizable(const CExtCmdItem* pCmdItem) const {
  if (pCmdItem == NULL) return false;
  const UINT nID = pCmdItem->m_nCmdID;
  if (nID >= 0xF000 && nID <= 0xF1EF) return false;  // system commands
  if (nID >= 0xE210 && nID <= 0xE21F) return false;  // the window list
  if (CExtCmdManager::IsMdiWindowListCommandId(nID)) return false;
  if (CExtCmdManager::IsRecentFileCommandId(nID)) return false;
  return true;
}

void CExtCustomizeSite::ReleaseCustomization() {
  ReleaseFrameAccelCopy();
  if (m_hWndOwner != NULL) {
    if ((m_nBehaviour & BEHAVIOUR_BIND_OWNER) != 0) g_CmdManager->UnbindWindow(m_hWndOwner);
    g_mapHwndToCustomizeSite.RemoveKey(m_hWndOwner);
    m_hWndOwner = NULL;
  }
  RevokeDropTargets();
  CloseCustomizePopups();
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CExtToolControlBar* pBar = m_arrBars[i];
    bool bLive = false;
    for (INT_PTR j = 0; j < CExtControlBar::g_arrAllBars.GetSize() && !bLive; ++j)
      bLive = CExtControlBar::g_arrAllBars[j] == pBar;
    if (bLive && pBar->GetOwnerCustomizeSite() == this) pBar->SetOwnerCustomizeSite(NULL);
  }
  m_arrBars.RemoveAll();
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) delete m_arrBarInfo[i];
  m_arrBarInfo.RemoveAll();
  m_arrUserBars.RemoveAll();
  m_mapToggleCmds.RemoveAll();
  m_pMenuBar = NULL;
  delete m_pNodeToolbarsInitial;
  delete m_pNodeToolbarsCurrent;
  m_pNodeToolbarsInitial = m_pNodeToolbarsCurrent = NULL;
  m_pActiveBar = NULL;
  m_pSelectedButton = NULL;
  m_hWndSelectedBar = NULL;
  RemoveAllCategories();
  RemoveCmdSets(0, -1);
  m_arrCustomizeStateBars.RemoveAll();
  m_nState = 0;
}

void CExtCustomizeSite::OnHookedNcDestroy() {
  CExtHookSink::OnHookedNcDestroy();
  ReleaseCustomization();
}

bool CExtCustomizeSite::OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                                        WPARAM& wParam, LPARAM& lParam) {
  if (nMessage == g_nMsgQueryCustomizeSite) {
    if (wParam != 0) *reinterpret_cast<CExtCustomizeSite**>(wParam) = this;
    lResult = 1;
    return true;
  }
  if (hWndHooked == m_hWndOwner && m_hWndOwner != NULL) {
    if (nMessage == WM_CLOSE || nMessage == WM_DESTROY) {
      UnhookAllWindows();
      EndCustomize();
      CExtPopupMenuWnd::PumpPendingMessages(false);
      ReleaseCustomization();
    }
    return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
  }
  const bool bFrame = m_pFrame != NULL && hWndHooked == m_pFrame->GetSafeHwnd();
  if (nMessage == WM_DESTROY) {
    // Whatever the leaving mode posted is handled while the frame lives.
    EndCustomize();
    CExtPopupMenuWnd::PumpPendingMessages(false);
  }
  if (nMessage == CExtPopupMenuWnd::g_nMsgTearOff) {
    AnswerTearOff(wParam);
    lResult = 0;
    return true;
  }
  // Another child may be the active one: its set's keys come.
  if (hWndHooked == m_hWndMdiClient && m_hWndMdiClient != NULL &&
      (nMessage == WM_MDICREATE || nMessage == WM_MDIDESTROY || nMessage == WM_MDIACTIVATE ||
       nMessage == WM_MDINEXT) &&
      (m_dwOptions & OPTION_KEYBOARD_PAGE) != 0)
    InstallAccelerators(true);
  if (nMessage == g_nMsgSyncAccelTable) {
    InstallAccelerators(false);
    lResult = 0;
    return true;
  }
  if (nMessage == g_nMsgDelayCustomization) {
    DoCustomize(false);
    lResult = 1;
    return true;
  }
  // The site's commands and the toggles of the bars; in customize mode too
  // (the Toolbars page shows and hides bars through their commands).
  if (bFrame && nMessage == WM_COMMAND) {
    const UINT nID = LOWORD(wParam);
    if (nID == ID_EXT_CUSTOMIZE) {
      if (!IsCustomizeMode()) DoCustomize(false);
      lResult = 0;
      return true;
    }
    if (nID == ID_EXT_RESET_TOOLBAR) {
      CExtToolControlBar* pBar = GetActiveBar();
      if (pBar != NULL && ResetBarAsk(pBar)) ResetBar(pBar, true);
      lResult = 0;
      return true;
    }
    if (IsBarToggleCommand(nID)) {
      CExtControlBar* pBar = GetBarByToggleCommand(nID);
      CFrameWnd* pDockSite = pBar != NULL ? pBar->GetDockSiteFrame() : NULL;
      if (pDockSite != NULL)
        pDockSite->ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
      lResult = 0;
      return true;
    }
  }
  if (bFrame && IsCustomizeMode()) {
    // In customize mode the frame neither closes nor runs the commands
    // that would leave it.
    bool bSwallow = nMessage == WM_CLOSE ||
                    (nMessage == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
    if (nMessage == WM_COMMAND) {
      const WORD wID = LOWORD(wParam);
      bSwallow = wID == 0xE106 || wID == 0xE107 || wID == 0xE109 || wID == 0xE141 || wID == 0xE145;
    }
    if ((nMessage == WM_NCLBUTTONDOWN || nMessage == WM_NCLBUTTONUP ||
         nMessage == WM_NCLBUTTONDBLCLK || nMessage == WM_NCMOUSEMOVE) &&
        (wParam == HTCLOSE || wParam == HTSYSMENU))
      bSwallow = true;
    if (bSwallow) {
      lResult = 0;
      return true;
    }
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

void CExtCustomizeSite::EndCustomize() {
  if ((m_nState & STATE_ENABLED) == 0) return;
  m_nState &= BYTE(~STATE_CUSTOMIZE_MODE);
  // Wakes the customize loop so that it sees the mode has ended.
  const HWND hWndFrame = m_pFrame != NULL ? m_pFrame->GetSafeHwnd() : NULL;
  if (hWndFrame != NULL && ::IsWindow(hWndFrame)) ::PostMessageA(hWndFrame, WM_NULL, 0, 0);
}

bool CExtCustomizeSite::IsCustomizeMode() const {
  return (m_nState & (STATE_ENABLED | STATE_CUSTOMIZE_MODE)) == (STATE_ENABLED | STATE_CUSTOMIZE_MODE);
}

CExtCustomizeCmdTreeNode* CExtCustomizeSite::GetExclusiveContext() const {
  return m_pNodeExclusiveContext;
}

bool CExtCustomizeSite::TrySetExclusiveContext(CExtCustomizeCmdTreeNode* pNode) {
  if (pNode != NULL && m_pNodeExclusiveContext != NULL && m_pNodeExclusiveContext != pNode)
    return false;
  m_pNodeExclusiveContext = pNode;
  return true;
}

CExtBarButton* CExtCustomizeSite::GetResizingButton() const { return m_pResizingButton; }

void CExtCustomizeSite::OnNodeInserted(CExtCustomizeCmdTreeNode*) {}

// Bars ---------------------------------------------------------------------------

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

bool CExtCustomizeSite::QueryFieldHook(CExtBarButton*, CExtCustomizeCmdTreeNode*, CString&,
                                       CObject*) {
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
  const HWND hWndPrevious = m_hWndSelectedBar;
  m_pSelectedButton = pButton;
  m_hWndSelectedBar = pButton != NULL ? hWndBar : NULL;
  if (hWndPrevious != NULL && ::IsWindow(hWndPrevious) && ::IsWindowVisible(hWndPrevious))
    ::InvalidateRect(hWndPrevious, NULL, TRUE);
}

CExtCustomizeCmdTreeNode* CExtCustomizeSite::CreateCmdTreeNode(
    UINT nCmdIdBasic, UINT nCmdIdEffective, CExtCustomizeCmdTreeNode* pParentNode, DWORD dwFlags,
    LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu, LPCTSTR lpszTextName, DWORD dwUserData,
    const CExtCmdIcon* pIcon, int nFieldWidth, int nDropDownWidth, int nDropDownHeight) {
  return new CExtCustomizeCmdTreeNode(nCmdIdBasic, nCmdIdEffective, pParentNode, dwFlags,
                                      lpszTextToolbar, lpszTextMenu, lpszTextName, dwUserData, pIcon,
                                      nFieldWidth, nDropDownWidth, nDropDownHeight);
}
