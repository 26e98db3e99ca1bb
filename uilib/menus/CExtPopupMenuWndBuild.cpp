// CExtPopupMenuWnd: building a popup menu from menu resources and handles,
// command by command, with the application's recent files and with the
// windows of an MDI frame; the export back to a menu handle; the predicates
// sub-menus take from their parent; closing a chain of open popups.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "classlib/CMDIFrameWnd.h"
#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

// The recent-file placeholder range of a menu resource.
bool IsRecentFileId(UINT nCmdID) { return nCmdID >= 0xE110 && nCmdID <= 0xE11F; }

const UINT kFirstMdiChildId = 0xFF00;
const UINT kMoreWindowsId = 0xFF09;
const INT kMaxListedMdiChildren = 9;

// A library string, or the English text when no language has it.
CString LibraryString(UINT nStringId, LPCTSTR lpszEnglish) {
  CString sText;
  if (!g_ResourceManager->LoadStringById(sText, nStringId)) sText = lpszEnglish;
  return sText;
}

// The command item of the id in the profile (null: the default profile),
// made when missing.
CExtCmdItem* FindOrCreateCommand(LPCTSTR lpszProfile, UINT nCmdID) {
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(lpszProfile, nCmdID);
  if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(lpszProfile, nCmdID);
  return pCmdItem;
}

// The name a recent file is listed under: the name alone for a file in the
// current directory, else its path.
CString RecentFileDisplayName(const CString& sPath, const CString& sCurDir) {
  if (sPath.IsEmpty()) return CString();
  CString sDir(sCurDir);
  if (!sDir.IsEmpty() && sDir[sDir.GetLength() - 1] != '\\') sDir += '\\';
  if (!sDir.IsEmpty() && sPath.GetLength() > sDir.GetLength() &&
      sPath.Left(sDir.GetLength()).CompareNoCase(sDir) == 0) {
    const CString sRest = sPath.Mid(sDir.GetLength());
    if (sRest.Find('\\') < 0) return sRest;
  }
  return sPath;
}

}  // namespace

BYTE CExtPopupMenuWnd::g_bCheckActiveMdiChild = 0;

// Predicates a sub-menu takes from its parent ----------------------------------------

bool CExtPopupMenuWnd::IsCustomizeMode() const {
  if ((m_dwTrackFlags & TMF_CUSTOMIZE) != 0) return true;
  return m_pWndParentMenu != NULL && m_pWndParentMenu->IsCustomizeMode();
}

bool CExtPopupMenuWnd::IsContextHelpMode() const {
  if ((m_dwTrackFlags & TMF_CONTEXT_HELP) != 0) return true;
  return m_pWndParentMenu != NULL && m_pWndParentMenu->IsContextHelpMode();
}

CExtCustomizeSite* CExtPopupMenuWnd::GetCustomizeSite() const {
  if (m_pCustomizeSite != NULL) return m_pCustomizeSite;
  return m_pWndParentMenu != NULL ? m_pWndParentMenu->GetCustomizeSite() : NULL;
}

bool CExtPopupMenuWnd::IsRibbonFileMenu() const {
  if (IsTopLevel() && (m_dwTrackFlags & TMF_RIBBON_APP_MENU) != 0) return true;
  return m_pWndParentMenu != NULL && m_pWndParentMenu->IsTopLevel() &&
         (m_pWndParentMenu->m_dwTrackFlags & TMF_RIBBON_APP_MENU) != 0;
}

bool CExtPopupMenuWnd::IsRibbonFileMenuChild() const {
  if ((m_dwTrackFlags & TMF_RESIZABLE) != 0) return true;
  return m_pWndParentMenu != NULL && m_pWndParentMenu->IsTopLevel() &&
         (m_pWndParentMenu->m_dwTrackFlags & TMF_RIBBON_APP_MENU) != 0;
}

void CExtPopupMenuWnd::SetCaptionText(LPCTSTR lpszText) {
  m_sCaption = lpszText != NULL ? lpszText : "";
  m_sizeCaption = CSize(0, 0);
}

// The tracking state of one run ------------------------------------------------------

void CExtPopupMenuWnd::ResetTrackingState() {
  PrepareAnimation();
  m_nExcludeBits &= BYTE(~EXCLUDE_AREA_JOINED);
  m_nPopupFlags &= BYTE(~POPUP_FLAGS_RESET);
  m_dwTrackFlags = 0;
  m_nScrollPos = 0;
  // The item rectangles kept from the last run lie where it had scrolled.
  ResetCachedItemRects();
  m_nExpandRowHoverCounter = 0;
  m_nCurIndex = -1;
  m_nTimerItem = -1;
  m_nHoverItem = -1;
  for (CRect& rc : m_arrAreaRects) rc.SetRectEmpty();
  m_nScrollDirection = 0;
  m_nJointSide = 0;
  SetPaintCookie(NULL, NULL, false);
}

// Filling -----------------------------------------------------------------------------

bool CExtPopupMenuWnd::InitTopLevel(HWND hWndCmdReceiver) {
  if (GetItemCount() > 0) RemoveItem(-1);
  if (m_pWndParentMenu != NULL) return false;
  m_nPopupFlags |= POPUP_TOP_LEVEL;
  m_sizeContent = CSize(1, 1);
  m_pWndParentMenu = NULL;
  m_hWndCmdReceiver = hWndCmdReceiver;
  return true;
}

bool CExtPopupMenuWnd::LoadMenuResource(HWND hWndCmdReceiver, UINT nMenuResourceID, bool bPopupMenu,
                                        bool bNoRefToCmdMngr) {
  CMenu menu;
  if (!g_ResourceManager->LoadMenuById(&menu, nMenuResourceID)) return false;
  const bool bBuilt = BuildFromMenu(hWndCmdReceiver, &menu, bPopupMenu, true, bNoRefToCmdMngr);
  menu.DestroyMenu();
  return bBuilt;
}

bool CExtPopupMenuWnd::BuildFromMenu(HWND hWndCmdReceiver, CMenu* pMenu, bool bPopupMenu,
                                     bool bTopLevel, bool bNoRefToCmdMngr) {
  if (hWndCmdReceiver != NULL) m_hWndCmdReceiver = hWndCmdReceiver;
  HMENU hMenu = pMenu != NULL ? pMenu->GetSafeHmenu() : NULL;
  if (hMenu == NULL || !::IsMenu(hMenu)) return false;
  if (bPopupMenu) {
    hMenu = ::GetSubMenu(hMenu, 0);
    if (hMenu == NULL || !::IsMenu(hMenu)) return false;
  }
  if (!bNoRefToCmdMngr) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
    if (!g_CmdManager->LoadCommandsFromMenuHandle(lpszProfile, hMenu, false, true, true))
      return false;
  }
  return FillFromMenu(CMenu::FromHandle(hMenu), bTopLevel, bNoRefToCmdMngr);
}

bool CExtPopupMenuWnd::FillFromMenu(CMenu* pMenu, bool bTopLevel, bool bNoRefToCmdMngr) {
  // Empty the popup; the children close first.
  for (INT i = 0; i < GetItemCount(); ++i) DeleteSubMenuOf(m_arrItems[i]);
  m_arrItems.RemoveAll();
  m_nCurIndex = -1;
  HMENU hMenu = pMenu != NULL ? pMenu->GetSafeHmenu() : NULL;
  if (hMenu == NULL) return true;

  if (bTopLevel) {
    m_nPopupFlags |= POPUP_TOP_LEVEL;
    m_pWndParentMenu = NULL;
  } else {
    m_nPopupFlags &= BYTE(~POPUP_TOP_LEVEL);
  }
  INT nRecentFilesPos = -1;
  const INT nCount = ::GetMenuItemCount(hMenu);
  for (INT nPos = 0; nPos < nCount; ++nPos) {
    if (IsRecentFileId(::GetMenuItemID(hMenu, nPos))) {
      if (nRecentFilesPos < 0) nRecentFilesPos = GetItemCount();
      continue;
    }
    MENUITEMDATA mi(this);
    mi.SetCmdReceiver(m_hWndCmdReceiver);
    // A record that cannot be read is still used as the read left it.
    mi.UpdateFromMenuItem(m_hWndCmdReceiver, hMenu, nPos, bNoRefToCmdMngr);
    if (mi.IsSeparator() && GetItemCount() > 0 && m_arrItems[GetItemCount() - 1].IsSeparator())
      continue;
    if (mi.IsPopup() && mi.GetSubMenu() != NULL) {
      CExtPopupMenuWnd* pChild = mi.GetSubMenu();
      pChild->m_hWndCmdReceiver = m_hWndCmdReceiver;
      pChild->FillFromMenu(CMenu::FromHandle(::GetSubMenu(hMenu, nPos)), false, bNoRefToCmdMngr);
      pChild->m_pWndParentMenu = this;
    }
    m_arrItems.Add(mi);
    m_arrItems[GetItemCount() - 1].SetIndex(GetItemCount() - 1);
  }
  if (nRecentFilesPos >= 0 && !bNoRefToCmdMngr) {
    INT nInserted = 0;
    if (!InsertRecentFiles(nRecentFilesPos, &nInserted)) return false;
    if (nInserted > 0 && !InsertCommand(0, nRecentFilesPos + nInserted)) return false;
  }
  RecalcItemsLayout();
  return true;
}

bool CExtPopupMenuWnd::InsertRecentFiles(INT nPos, INT* pnInserted) {
  *pnInserted = 0;
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL) return true;
  char szCurDir[MAX_PATH + 1] = "";
  ::GetCurrentDirectoryA(MAX_PATH, szCurDir);
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
  const UINT nFiles = pApp->m_nRecentFiles < 16 ? pApp->m_nRecentFiles : 16;
  for (UINT n = 1; n <= nFiles; ++n) {
    const CString sName = RecentFileDisplayName(pApp->m_strRecentFiles[n - 1], szCurDir);
    if (sName.IsEmpty()) continue;
    const UINT nCmdID = 0xE10F + n;
    CExtCmdItem* pCmdItem = FindOrCreateCommand(lpszProfile, nCmdID);
    if (pCmdItem == NULL) return false;
    if (n > 9)
      pCmdItem->m_sMenuText.Format("%d&%d %s", n / 10, n % 10, LPCTSTR(sName));
    else
      pCmdItem->m_sMenuText.Format("&%d %s", n, LPCTSTR(sName));
    CString sFormat;
    pCmdItem->m_sToolbarText.Format(LibraryString(IDS_EXT_MENU_RECENT_FILE, "Recent file %d"), n);
    if (g_ResourceManager->LoadStringById(sFormat, IDS_EXT_MENU_RECENT_FILE_TIP))
      pCmdItem->m_sTipTool.Format(sFormat, n, LPCTSTR(sName));
    else
      pCmdItem->m_sTipTool.Format("Recent file %d (\"%s\")", n, LPCTSTR(sName));
    pCmdItem->m_sTipStatus = pCmdItem->m_sTipTool;
    if (!InsertCommand(nCmdID, nPos + *pnInserted)) return false;
    ++*pnInserted;
  }
  return true;
}

// Single inserts ------------------------------------------------------------------------

bool CExtPopupMenuWnd::InsertCommand(UINT nCmdID, INT nPos, LPCTSTR lpszText,
                                     const CExtCmdIcon* pIcon, HWND hWndCmdReceiver) {
  if (nPos > GetItemCount()) return false;
  MENUITEMDATA mi(this);
  mi.SetCmdReceiver(hWndCmdReceiver != NULL ? hWndCmdReceiver : m_hWndCmdReceiver);
  if (nCmdID == MENUITEMDATA::ID_SUBMENU) {
    mi.SetPopup(nPos, lpszText, pIcon != NULL ? *pIcon : CExtCmdIcon());
  } else if (nCmdID != 0) {
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
        g_CmdManager->FindProfileNameOfWindow(mi.GetCmdReceiver()), nCmdID);
    if (pCmdItem == NULL || !mi.UpdateFromCmdItem(pCmdItem, nPos)) return false;
  } else {
    mi.MeasureItem();
  }
  InsertAndLayOut(nPos, mi);
  return true;
}

bool CExtPopupMenuWnd::InsertCommandWithHIcon(UINT nCmdID, INT nPos, LPCTSTR lpszText, HICON hIcon,
                                              HWND hWndCmdReceiver) {
  CExtCmdIcon icon;
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, true);
  return InsertCommand(nCmdID, nPos, lpszText, &icon, hWndCmdReceiver);
}

bool CExtPopupMenuWnd::InsertItemDirect(UINT nCmdID, INT nPos, LPCTSTR lpszText,
                                        LPCTSTR lpszAccelText, const CExtCmdIcon* pIcon,
                                        INT nCheckKind, HWND hWndCmdReceiver) {
  if (nPos > GetItemCount()) return false;
  MENUITEMDATA mi(this);
  mi.SetCmdReceiver(hWndCmdReceiver != NULL ? hWndCmdReceiver : m_hWndCmdReceiver);
  mi.SetUnbound(true);
  if (nCmdID == MENUITEMDATA::ID_SUBMENU) {
    mi.SetPopup(nPos, lpszText, pIcon != NULL ? *pIcon : CExtCmdIcon());
  } else if (nCmdID != 0) {
    mi.SetCmdID(nCmdID);
    mi.SetIndex(nPos);
    mi.SetTextOnly(lpszText);
    mi.SetAccelText(lpszAccelText);
    mi.UpdateMnemonic();
    if (pIcon != NULL) mi.SetIcon(*pIcon);
    switch (nCheckKind) {
      case 1: mi.Check(true); break;
      case 2: mi.SetIndeterminate(true); break;
      case 3: mi.SetRadio(true); break;
      default: break;
    }
    mi.MeasureItem();
  } else {
    mi.MeasureItem();
  }
  InsertAndLayOut(nPos, mi);
  return true;
}

bool CExtPopupMenuWnd::InsertItemDirectWithHIcon(UINT nCmdID, INT nPos, LPCTSTR lpszText,
                                                 LPCTSTR lpszAccelText, HICON hIcon, INT nCheckKind,
                                                 HWND hWndCmdReceiver) {
  CExtCmdIcon icon;
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, true);
  return InsertItemDirect(nCmdID, nPos, lpszText, lpszAccelText, &icon, nCheckKind,
                          hWndCmdReceiver);
}

bool CExtPopupMenuWnd::InsertSubMenu(CExtPopupMenuWnd* pPopup, INT nPos, LPCTSTR lpszText,
                                     const CExtCmdIcon* pIcon) {
  if (pPopup == NULL || nPos > GetItemCount()) return false;
  MENUITEMDATA mi(this);
  mi.SetCmdReceiver(m_hWndCmdReceiver);
  pPopup->m_nPopupFlags &= BYTE(~POPUP_TOP_LEVEL);
  mi.SetPopup(nPos, lpszText, pIcon != NULL ? *pIcon : CExtCmdIcon(), pPopup);
  InsertAndLayOut(nPos, mi);
  return true;
}

bool CExtPopupMenuWnd::InsertSubMenuWithHIcon(CExtPopupMenuWnd* pPopup, INT nPos, LPCTSTR lpszText,
                                              HICON hIcon) {
  CExtCmdIcon icon;
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, true);
  return InsertSubMenu(pPopup, nPos, lpszText, &icon);
}

void CExtPopupMenuWnd::InsertItemData(INT nPos, const MENUITEMDATA& mi) {
  const INT nCount = GetItemCount();
  if (nPos < 0 || nPos > nCount) nPos = nCount;
  m_arrItems.InsertAt(nPos, mi);
  // The record is assigned into a slot the array made for it; what it
  // keeps of the slot's previous tip and indents is dropped.
  MENUITEMDATA& inserted = m_arrItems[nPos];
  inserted.SetTipText(NULL);
  inserted.SetIndents(-1, -1, -1, -1);
  inserted.SetOwner(this);
  if (inserted.GetSubMenu() != NULL) inserted.GetSubMenu()->m_pWndParentMenu = this;
}

void CExtPopupMenuWnd::InsertAndLayOut(INT nPos, const MENUITEMDATA& mi) {
  InsertItemData(nPos, mi);
  // A sub-menu is laid out by its parent, which lays out its children too.
  CExtPopupMenuWnd* pLayoutOwner = this;
  if (!IsTopLevel() && m_pWndParentMenu != NULL) pLayoutOwner = m_pWndParentMenu;
  pLayoutOwner->RecalcItemsLayout();
}

// Removing --------------------------------------------------------------------------------

void CExtPopupMenuWnd::DeleteSubMenuOf(MENUITEMDATA& mi) {
  CExtPopupMenuWnd* pChild = mi.IsPopup() ? mi.GetSubMenu() : NULL;
  if (pChild == NULL) return;
  pChild->m_hWndCmdReceiver = m_hWndCmdReceiver;
  // A sub-menu that goes with its item closes at once: its fade would mark
  // this popup as fading and end the tracking of the whole menu.
  pChild->m_nFadeOutStepCount = -1;
  pChild->DestroyPopupChain();
  pChild->FillFromMenu(NULL);
  mi.DestroySubMenu();
}

bool CExtPopupMenuWnd::RemoveItem(INT nIndex) {
  if (nIndex < 0) {
    FillFromMenu(NULL);
    RecalcItemsLayout();
    return true;
  }
  if (nIndex >= GetItemCount()) return false;
  DeleteSubMenuOf(m_arrItems[nIndex]);
  m_arrItems.RemoveAt(nIndex);
  m_nCurIndex = -1;
  RecalcItemsLayout();
  return true;
}

INT CExtPopupMenuWnd::RemoveSeparators() {
  INT nRemoved = 0;
  for (INT i = 0; i < GetItemCount();) {
    if (m_arrItems[i].IsSeparator()) {
      m_arrItems.RemoveAt(i);
      ++nRemoved;
    } else {
      ++i;
    }
  }
  m_nCurIndex = -1;
  if (nRemoved > 0) RecalcItemsLayout();
  return nRemoved;
}

// The window list of an MDI frame -------------------------------------------------------

bool CExtPopupMenuWnd::InsertMdiWindowList(CWnd* pFrame) {
  HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : m_hWndCmdReceiver;
  CMDIFrameWnd* pMdiFrame = NULL;
  for (; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
      pMdiFrame = static_cast<CMDIFrameWnd*>(pWnd);
      break;
    }
  }
  if (pMdiFrame == NULL || !::IsWindow(pMdiFrame->m_hWndMDIClient)) return false;
  if (GetItemCount() > 0 && !m_arrItems[GetItemCount() - 1].IsSeparator() && !InsertCommand(0, -1))
    return false;

  const HWND hWndClient = pMdiFrame->m_hWndMDIClient;
  HWND hWndActive = reinterpret_cast<HWND>(::SendMessage(hWndClient, WM_MDIGETACTIVE, 0, 0));
  if (hWndActive != NULL && !::IsWindowVisible(hWndActive)) hWndActive = NULL;
  LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(pMdiFrame->m_hWnd);
  INT nListed = 0;
  bool bMore = false;
  for (UINT nCmdID = kFirstMdiChildId;; ++nCmdID) {
    HWND hWndChild = ::GetDlgItem(hWndClient, INT(nCmdID));
    if (hWndChild == NULL) break;
    if (!::IsWindowVisible(hWndChild)) continue;
    if (nListed == kMaxListedMdiChildren) {
      bMore = true;
      break;
    }
    ++nListed;
    CExtCmdItem* pCmdItem = FindOrCreateCommand(lpszProfile, nCmdID);
    if (pCmdItem == NULL) return false;
    CString sWindowText;
    CWnd::FromHandle(hWndChild)->GetWindowText(sWindowText);
    pCmdItem->m_sMenuText.Format("&%d %s", nListed, LPCTSTR(sWindowText));
    pCmdItem->m_sToolbarText = pCmdItem->m_sMenuText;
    CString sFormat;
    if (g_ResourceManager->LoadStringById(sFormat, IDS_EXT_MENU_MDI_WINDOW_TIP))
      pCmdItem->m_sTipTool.Format(sFormat, LPCTSTR(sWindowText));
    else
      pCmdItem->m_sTipTool.Format("Document \"%s\"", LPCTSTR(sWindowText));
    pCmdItem->m_sTipStatus = pCmdItem->m_sTipTool;
    const bool bActive = hWndChild == hWndActive;
    pCmdItem->SetRadioChecked(bActive);
    if (!InsertCommand(nCmdID, -1, NULL, NULL, pMdiFrame->m_hWnd)) return false;
    MENUITEMDATA& mi = m_arrItems[GetItemCount() - 1];
    if (g_bCheckActiveMdiChild)
      mi.Check(bActive);
    else
      mi.SetRadio(bActive);
  }
  if (bMore) {
    if (!InsertCommand(0, -1)) return false;
    CExtCmdItem* pCmdItem = FindOrCreateCommand(lpszProfile, kMoreWindowsId);
    if (pCmdItem == NULL) return false;
    pCmdItem->m_sMenuText = LibraryString(IDS_EXT_MENU_MORE_WINDOWS, "More Windows");
    pCmdItem->m_sToolbarText = pCmdItem->m_sMenuText;
    pCmdItem->m_sTipTool =
        LibraryString(IDS_EXT_MENU_MORE_WINDOWS_TIP, "Manage opened document windows");
    pCmdItem->m_sTipStatus = pCmdItem->m_sTipTool;
    if (!InsertCommand(kMoreWindowsId, -1, NULL, NULL, pMdiFrame->m_hWnd)) return false;
  }
  RecalcItemsLayout();
  return true;
}

// Export --------------------------------------------------------------------------------

HMENU CExtPopupMenuWnd::ExportToMenuHandle(bool bDeep) const {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return NULL;
  // Old systems copy a sub-menu when it is appended; the original is ours
  // to destroy.
  OSVERSIONINFOA osvi = {};
  osvi.dwOSVersionInfoSize = sizeof(osvi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ::GetVersionExA(&osvi);
#pragma GCC diagnostic pop
  const bool bOldSystem = osvi.dwPlatformId == VER_PLATFORM_WIN32_NT && osvi.dwMajorVersion <= 4;
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsSeparator()) {
      menu.AppendMenu(MF_SEPARATOR);
      continue;
    }
    CString sText(mi.GetText());
    if (mi.GetAccelText()[0] != '\0') {
      sText += '\t';
      sText += mi.GetAccelText();
    }
    if (mi.IsPopup()) {
      HMENU hSubMenu = bDeep && mi.GetSubMenu() != NULL ? mi.GetSubMenu()->ExportToMenuHandle(true)
                                                        : ::CreatePopupMenu();
      if (hSubMenu == NULL || !::IsMenu(hSubMenu)) continue;
      menu.AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(hSubMenu), sText);
      if (bOldSystem) ::DestroyMenu(hSubMenu);
      continue;
    }
    menu.AppendMenu(MF_STRING, mi.GetCmdID(), sText);
  }
  return menu.Detach();
}

void CExtPopupMenuWnd::FreeGraphicResources() {
  // The base's frames only: the menu's own end-of-animation steps (focus,
  // shadow window) are not for a popup that is closing.
  CExtPopupBaseWnd::FreeAnimationFrames();
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) KillTimer(ID_TIMER_ANIMATION);
  m_ShadowMain.Reset();
  m_ShadowExcludeArea.Reset();
}

// Closing a chain --------------------------------------------------------------------

void CExtPopupMenuWnd::DestroyPopupChain(bool bChildrenOnly) {
  CWnd* pWndMain = AfxGetMainWnd();
  CExtControlBar::SendStatusMessage(pWndMain != NULL ? pWndMain->GetSafeHwnd() : NULL,
                                    AFX_IDS_IDLEMESSAGE);
  if (!IsCustomizeMode()) {
    if (m_wndTip.IsShown()) m_wndTip.Hide();
    FreeGraphicResources();
    ReleaseKeyboardFocus();
  }
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    mi.SetSelected(false);
    CExtPopupMenuWnd* pChild = mi.IsPopup() ? mi.GetSubMenu() : NULL;
    if (pChild != NULL && pChild->GetSafeHwnd() != NULL) pChild->DestroyPopupChain();
  }
  m_nCurIndex = -1;
  m_nHoverItem = -1;
  if (bChildrenOnly) return;
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd) && !IsFadeOutEnabled()) {
    if (m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
  }
  const bool bNotifyBars = CExtToolControlBar::g_bButtonMenuOpen && IsTopLevel() &&
                           !IsCustomizeMode() && !IsFadeOutEnabled();
  // Destroying the window of the tracked menu resets the tracking state,
  // which deletes this popup: nothing of it is used afterwards.
  if (!IsCustomizeMode()) {
    m_nHoverItem = -1;
    if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) DestroyWindow();
  }
  if (bNotifyBars) {
    CExtToolControlBar::BroadcastMenuClosed();
    CExtToolControlBar::CancelAllButtonTracking();
  }
}
