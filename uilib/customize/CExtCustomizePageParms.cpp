#include "uilib/customize/CExtCustomizePageParms.h"

#include "classlib/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CustomizeQuestions.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtCustomizePageParms, CExtResPP)

namespace {

// A switch byte and whether its check box shows it inverted.
struct CheckSwitch {
  UINT nID;
  BYTE* pSwitch;
  bool bInverse;
};

const CheckSwitch kSwitches[] = {
    {IDC_EXT_OPT_FULL_MENUS, &CExtPopupMenuWnd::g_bHideRarelyUsedItems, true},
    {IDC_EXT_OPT_FULL_MENUS_DELAY, &CExtPopupMenuWnd::g_bExpandAfterDelay, false},
    {IDC_EXT_OPT_HIGHLIGHT_RARELY_USED, &CExtPopupMenuWnd::g_bHighlightRarelyUsedItems, false},
    {IDC_EXT_OPT_ANIMATE_EXPANDING, &CExtPopupMenuWnd::g_bAnimateMenuExpanding, false},
    {IDC_EXT_OPT_MENU_SHADOWS, &CExtPopupMenuWnd::g_bShowMenuShadows, false},
    {IDC_EXT_OPT_MENU_LARGE_ICONS, &CExtPopupMenuWnd::g_bUseLargeIcons, false},
    {IDC_EXT_OPT_BAR_LARGE_ICONS, &g_bLargeToolbarIcons, false},
    {IDC_EXT_OPT_MENU_TIPS, &CExtPopupMenuWnd::g_bShowMenuScreenTips, false},
    {IDC_EXT_OPT_BAR_TIPS, &g_bToolbarTips, false},
    {IDC_EXT_OPT_BAR_TIPS_SHORTCUTS, &g_bTipsWithShortcuts, false},
};

// Enables or disables the control only when its state differs.
void EnableIfDiffers(CWnd& wnd, bool bEnable) {
  if (wnd.m_hWnd != NULL && (wnd.IsWindowEnabled() != FALSE) != bEnable) wnd.EnableWindow(bEnable);
}

}  // namespace

CExtCustomizePageParms::CExtCustomizePageParms()
    : CExtResPP(IDD_EXT_CUSTOMIZE_PAGE_OPTIONS, IDS_EXT_CUSTOMIZE_PAGE_OPTIONS), m_nParmsFlags(0) {}

void CExtCustomizePageParms::DoDataExchange(CDataExchange* pDX) {
  CExtResPP::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXT_OPT_ANIMATE_EXPANDING, m_chkAnimateExpanding);
  DDX_Control(pDX, IDC_EXT_OPT_MENU_SHADOWS, m_chkMenuShadows);
  DDX_Control(pDX, IDC_EXT_OPT_HIGHLIGHT_RARELY_USED, m_chkHighlightRarelyUsed);
  DDX_Control(pDX, IDC_EXT_OPT_BAR_TIPS_SHORTCUTS, m_chkBarTipsShortcuts);
  DDX_Control(pDX, IDC_EXT_OPT_BAR_TIPS, m_chkBarTips);
  DDX_Control(pDX, IDC_EXT_OPT_MENU_TIPS, m_chkMenuTips);
  DDX_Control(pDX, IDC_EXT_OPT_MENU_LARGE_ICONS, m_chkMenuLargeIcons);
  DDX_Control(pDX, IDC_EXT_OPT_BAR_LARGE_ICONS, m_chkBarLargeIcons);
  DDX_Control(pDX, IDC_EXT_OPT_FULL_MENUS_DELAY, m_chkFullMenusDelay);
  DDX_Control(pDX, IDC_EXT_OPT_FULL_MENUS, m_chkFullMenus);
  DDX_Control(pDX, IDC_EXT_OPT_MENU_ANIMATION, m_wndAnimation);
}

BOOL CExtCustomizePageParms::OnInitDialog() {
  CExtResPP::OnInitDialog();
  SendMessage(CExtCustomizeSite::g_nMsgSyncContent);
  UpdateControlStates();
  return TRUE;
}

LRESULT CExtCustomizePageParms::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CExtCustomizeSite::g_nMsgSyncContent) return OnSyncContent(wParam, lParam);
  if (message == WM_COMMAND && m_hWnd != NULL) {
    const UINT nID = LOWORD(wParam), nCode = HIWORD(wParam);
    if (nID == IDC_EXT_OPT_MENU_ANIMATION && nCode == CBN_SELENDOK) {
      const int nSel = m_wndAnimation.GetCurSel();
      if ((m_nParmsFlags & PARMS_LIVE) != 0 && nSel >= 0)
        CExtPopupBaseWnd::g_nDefaultAnimationType = nSel;
      return 0;
    }
    if (nID == IDC_EXT_OPT_RESET_USAGE && nCode == BN_CLICKED) {
      if ((m_nParmsFlags & PARMS_LIVE) != 0) OnResetUsageData();
      return 0;
    }
    if (nCode == BN_CLICKED) {
      for (const CheckSwitch& entry : kSwitches) {
        if (entry.nID != nID) continue;
        OnCheckClicked(nID);
        return 0;
      }
    }
  }
  return CExtResPP::WindowProc(message, wParam, lParam);
}

void CExtCustomizePageParms::OnCheckClicked(UINT nID) {
  if ((m_nParmsFlags & PARMS_LIVE) == 0) return;
  for (const CheckSwitch& entry : kSwitches) {
    if (entry.nID != nID) continue;
    const bool bChecked = ::IsDlgButtonChecked(m_hWnd, int(nID)) == BST_CHECKED;
    *entry.pSwitch = BYTE(bChecked != entry.bInverse ? 1 : 0);
  }
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (nID == IDC_EXT_OPT_MENU_LARGE_ICONS || nID == IDC_EXT_OPT_BAR_LARGE_ICONS) {
    if (pSite != NULL) pSite->SetCustomizePopupsState(-2);
    if (nID == IDC_EXT_OPT_BAR_LARGE_ICONS && pSite != NULL) pSite->RecalcFrameLayout();
  }
  if (nID == IDC_EXT_OPT_FULL_MENUS || nID == IDC_EXT_OPT_BAR_TIPS) UpdateControlStates();
}

LRESULT CExtCustomizePageParms::OnSyncContent(WPARAM wParam, LPARAM lParam) {
  m_nParmsFlags &= BYTE(~PARMS_LIVE);
  for (const CheckSwitch& entry : kSwitches) {
    const bool bOn = (*entry.pSwitch != 0) != entry.bInverse;
    ::CheckDlgButton(m_hWnd, int(entry.nID), bOn ? BST_CHECKED : BST_UNCHECKED);
  }
  m_wndAnimation.ResetContent();
  for (INT nType = 0; nType <= 10; ++nType)
    m_wndAnimation.AddString(CExtPopupBaseWnd::GetAnimationTypeName(nType));
  m_wndAnimation.SetCurSel(CExtPopupBaseWnd::g_nDefaultAnimationType);
  m_nParmsFlags |= PARMS_LIVE;
  for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    ::SendMessageA(hWnd, CExtCustomizeSite::g_nMsgSyncContent, wParam, lParam);
  return 1;
}

void CExtCustomizePageParms::UpdateControlStates() {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  const DWORD dwOptions = pSite != NULL ? pSite->GetCustomizeOptions() : 0;
  if ((dwOptions & CExtCustomizeSite::OPTION_LOCK_MENU_OPTIONS) != 0) {
    EnableIfDiffers(m_chkFullMenus, false);
    EnableIfDiffers(m_chkFullMenusDelay, false);
    EnableIfDiffers(m_chkAnimateExpanding, false);
    EnableIfDiffers(m_chkHighlightRarelyUsed, false);
    EnableIfDiffers(m_chkMenuShadows, false);
    if (CWnd* pReset = GetDlgItem(IDC_EXT_OPT_RESET_USAGE)) EnableIfDiffers(*pReset, false);
  } else {
    const bool bDependants = CExtPopupMenuWnd::g_bHideRarelyUsedItems != 0;
    EnableIfDiffers(m_chkFullMenusDelay, bDependants);
    EnableIfDiffers(m_chkAnimateExpanding, bDependants);
  }
  if ((dwOptions & CExtCustomizeSite::OPTION_LOCK_BAR_OPTIONS) != 0) {
    EnableIfDiffers(m_chkMenuLargeIcons, false);
    EnableIfDiffers(m_chkBarLargeIcons, false);
    EnableIfDiffers(m_chkMenuTips, false);
    EnableIfDiffers(m_chkBarTips, false);
    EnableIfDiffers(m_chkBarTipsShortcuts, false);
    EnableIfDiffers(m_wndAnimation, false);
  } else {
    EnableIfDiffers(m_chkBarTipsShortcuts, g_bToolbarTips != 0);
  }
}

void CExtCustomizePageParms::OnResetUsageData() {
  CString strText;
  CExtScopedResourceHandle scope;
  if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_RESET_USAGE_ASK))
    strText =
        "This will delete the record of the commands you've used in this application and restore "
        "the default set of visible commands to the menus and toolbars. It will not undo any "
        "explicit customizations. Are you sure you want to do this?";
  if (customize_questions::MessageBoxCentred(strText, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  scope.Restore();
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd);
  if (strProfile != NULL) g_CmdManager->ClearUsageCounters(strProfile);
}
