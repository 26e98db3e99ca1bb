#include "uilib/toolbars/CExtBarMdiButtons.h"

#include "classlib/CDC.h"
#include "classlib/CMDIFrameWnd.h"
#include "classlib/CMenu.h"
#include "resources/ResourceIds.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CExtBarMdiDocButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtBarMdiRightButton, CExtBarMdiDocButton)

namespace {

// The MDI client of the bar's frame.
HWND MdiClientOf(const CExtToolControlBar* pBar) {
  if (pBar == NULL) return NULL;
  CWnd* pOwner = pBar->GetOwner();
  if (pOwner != NULL && pOwner->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
    return static_cast<CMDIFrameWnd*>(pOwner)->m_hWndMDIClient;
  if (pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)))
    return static_cast<const CExtMenuControlBar*>(pBar)->FindMdiClient();
  return NULL;
}

CExtMenuControlBar* MenuBarOf(CExtToolControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar))
             ? static_cast<CExtMenuControlBar*>(pBar)
             : NULL;
}

// SC_CLOSE is in the window's system menu, neither greyed nor disabled.
bool IsCloseEnabled(HWND hWnd) {
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu == NULL || !::IsMenu(hSysMenu)) return false;
  const UINT nState = ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
  return nState != UINT(-1) && (nState & (MF_GRAYED | MF_DISABLED)) == 0;
}

// The short name of a command string ("prompt\nname"): the part after its
// last line feed.
CString ShortNameOf(UINT nStringId) {
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, nStringId)) return CString();
  const int nLineFeed = strText.ReverseFind('\n');
  return nLineFeed >= 0 ? strText.Mid(nLineFeed + 1) : strText;
}

// The command of the profile for a system command of the window, registered
// from the window's system menu (or the command's own string) when missing.
bool EnsureSystemCommand(HWND hWnd, UINT nCmdID) {
  LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(hWnd);
  if (strProfile == NULL) return false;
  if (g_CmdManager->FindCommand(strProfile, nCmdID) != NULL) return true;
  CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(strProfile, nCmdID);
  if (pCmdItem == NULL) return false;
  char szText[256] = {0};
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu != NULL && ::GetMenuStringA(hSysMenu, nCmdID, szText, 255, MF_BYCOMMAND) > 0)
    pCmdItem->m_sMenuText = szText;
  else
    pCmdItem->m_sMenuText = ShortNameOf(nCmdID == SC_CONTEXTHELP ? IDS_EXT_CONTEXT_HELP
                                                                 : 0xEF00 + ((nCmdID - 0xF000) >> 4));
  return true;
}

}  // namespace

// CExtBarMdiDocButton -------------------------------------------------------------------

CExtBarMdiDocButton::CExtBarMdiDocButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle), m_dwMdiFlags(FLAG_DBLCLK_CLOSES), m_hWndMdiChild(NULL) {}

void CExtBarMdiDocButton::AssignStyleBits(UINT nStyle) {
  CExtBarButton::AssignStyleBits(nStyle & ~UINT(STYLE_DISABLED));
}

void CExtBarMdiDocButton::ChangeStyleBits(UINT nAdd, UINT nRemove) {
  CExtBarButton::ChangeStyleBits(nAdd & ~UINT(STYLE_DISABLED), nRemove | STYLE_DISABLED);
}

HWND CExtBarMdiDocButton::GetMdiChild() const {
  if (m_hWndMdiChild != NULL && ::IsWindow(m_hWndMdiChild)) return m_hWndMdiChild;
  const HWND hWndClient = MdiClientOf(m_pBar);
  if (hWndClient == NULL || !::IsWindow(hWndClient)) return NULL;
  const HWND hWnd = reinterpret_cast<HWND>(::SendMessageA(hWndClient, WM_MDIGETACTIVE, 0, 0));
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  if ((::GetWindowLongA(hWnd, GWL_STYLE) & WS_VISIBLE) == 0) {
    CWnd* pOwner = m_pBar != NULL ? m_pBar->GetOwner() : NULL;
    if (pOwner == NULL || !pOwner->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return NULL;
    CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
    if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) &&
        static_cast<CMDIChildWnd*>(pChild)->m_bPseudoInactive)
      return NULL;
  }
  return hWnd;
}

void CExtBarMdiDocButton::SetMdiChild(HWND hWnd) {
  if (hWnd == m_hWndMdiChild) return;
  m_hWndMdiChild = hWnd;
  m_icon.Empty();
}

void CExtBarMdiDocButton::LoadWindowIcon(HWND hWnd) const {
  m_icon.Empty();
  if (hWnd == NULL) return;
  HICON hIcon = reinterpret_cast<HICON>(
      ::SendMessageA(hWnd, CExtControlBar::g_nMsgQueryIcon, 0, 0));
  if (hIcon == NULL)
    hIcon = reinterpret_cast<HICON>(::SendMessageA(hWnd, WM_GETICON, ICON_SMALL, 0));
  if (hIcon == NULL)
    hIcon = reinterpret_cast<HICON>(::SendMessageA(hWnd, WM_GETICON, ICON_BIG, 0));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(hWnd, GCLP_HICONSM));
  if (hIcon == NULL) hIcon = reinterpret_cast<HICON>(::GetClassLongPtrA(hWnd, GCLP_HICON));
  if (hIcon == NULL) return;
  CExtCmdIcon icon;
  icon.AssignFromIconHandle(hIcon, true);
  if (icon.IsEmpty()) return;
  if (!m_icon.AssignScaled(icon, CSize(16, 16))) m_icon.AssignCopyOf(icon);
}

CExtCmdIcon* CExtBarMdiDocButton::FindIcon() const {
  if (m_hWndMdiChild != NULL && ::IsWindow(m_hWndMdiChild) && !m_icon.IsEmpty()) return &m_icon;
  const HWND hWnd = GetMdiChild();
  if (hWnd != m_hWndMdiChild) m_hWndMdiChild = NULL;
  LoadWindowIcon(hWnd);
  return m_icon.IsEmpty() ? NULL : &m_icon;
}

CSize CExtBarMdiDocButton::MeasureButton(CDC&, const SIZE&, bool) {
  const CExtCmdIcon* pIcon = FindIcon();
  if (pIcon == NULL || pIcon->IsEmpty())
    m_size = CSize(19, 19);
  else
    m_size = pIcon->GetSize() + CSize(3, 3);
  return m_size;
}

CWnd* CExtBarMdiDocButton::CommandTarget() const {
  const HWND hWnd = GetMdiChild();
  if (hWnd == NULL) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  return pWnd != NULL ? pWnd : CWnd::FromHandle(hWnd);
}

bool CExtBarMdiDocButton::OnDblClick(CPoint point) {
  if (IsDisabledItem() || (m_dwMdiFlags & FLAG_DBLCLK_CLOSES) == 0) return true;
  const HWND hWnd = GetMdiChild();
  if (hWnd != NULL && IsCloseEnabled(hWnd)) {
    CPoint ptScreen = point;
    if (m_pBar != NULL) m_pBar->ClientToScreen(&ptScreen);
    ::PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(ptScreen.x, ptScreen.y));
  }
  return true;
}

UINT CExtBarMdiDocButton::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  CExtMenuControlBar* pMenuBar = MenuBarOf(m_pBar);
  if (pMenuBar == NULL) return CExtBarButton::OpenPopup(point, bSelectFirst, bNoAnimation);
  if (pMenuBar->GetSafeHwnd() == NULL || pMenuBar->IsCustomizeModeActive()) return UINT(-1);
  const int nIndex = pMenuBar->FindButtonIndex(this);
  if (CExtToolControlBar::g_bButtonMenuOpen && nIndex >= 0 &&
      nIndex == pMenuBar->m_nBtnIdxMenuTracking)
    return UINT(-1);
  const HWND hWnd = GetMdiChild();
  if (hWnd == NULL) return UINT(-1);
  CExtToolControlBar::CancelAllButtonTracking();
  if (pMenuBar->IsInFloatingFrame()) {
    if (CWnd* pTop = pMenuBar->GetTopLevelParent()) pTop->SetActiveWindow();
    if (CFrameWnd* pFloating = pMenuBar->GetParentFrame())
      pFloating->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  const bool bRtl = (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  DWORD dwAlign = 4;
  switch (pMenuBar->GetDockSideId()) {
    case AFX_IDW_DOCKBAR_LEFT: dwAlign = bRtl ? 3 : 1; break;
    case AFX_IDW_DOCKBAR_RIGHT: dwAlign = bRtl ? 1 : 3; break;
    case AFX_IDW_DOCKBAR_BOTTOM: dwAlign = 6; break;
    default: break;
  }
  if (bNoAnimation) dwAlign |= CExtPopupMenuWnd::TMF_NO_ANIMATION;
  CRect rcButton = CalcPaintRect();
  pMenuBar->ClientToScreen(&rcButton);
  const CPoint ptCentre = rcButton.CenterPoint();
  pMenuBar->SetTrackedButton(nIndex);
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL) pWnd = CWnd::FromHandle(hWnd);
  const bool bOpened = pMenuBar->OpenSystemMenu(pWnd, &ptCentre, bSelectFirst, &rcButton, dwAlign,
                                                (m_dwMdiFlags & FLAG_DBLCLK_CLOSES) == 0);
  if (bOpened)
    pMenuBar->m_nMenuTracking |= CExtMenuControlBar::TRACKING_SYSTEM_MENU;
  else
    pMenuBar->m_nMenuTracking &= BYTE(~CExtMenuControlBar::TRACKING_SYSTEM_MENU);
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  return UINT(-1);
}

bool CExtBarMdiDocButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  const HWND hWnd = GetMdiChild();
  if (pPopup == NULL || hWnd == NULL) return false;
  const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
  if (hSysMenu == NULL || !::IsMenu(hSysMenu)) return false;
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_ACTIVE_DOCUMENT) || strText.IsEmpty())
    strText = "Active document";
  if (!pPopup->InsertCommand(CExtPopupMenuWnd::MENUITEMDATA::ID_SUBMENU, -1, strText,
                             FindIconOrEmpty()))
    return false;
  const INT nItem = pPopup->GetItemCount() - 1;
  if (CExtPopupMenuWnd* pSub = pPopup->GetItemSubMenu(nItem)) {
    pSub->BuildFromMenu(hWnd, CMenu::FromHandle(hSysMenu), false, false);
    pSub->SetItemsCmdReceiver(hWnd);
  }
  if ((pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_ROW_LAYOUT) != 0)
    pPopup->GetItemAt(nItem).SetChildCombine(true);
  pPopup->InsertCommand(0, -1);
  return true;
}

// CExtBarMdiRightButton -------------------------------------------------------------------

CExtBarMdiRightButton::CExtBarMdiRightButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarMdiDocButton(pBar, nCmdID, nStyle) {}

CSize CExtBarMdiRightButton::MeasureButton(CDC&, const SIZE& sizeDefault, bool bHorizontal) {
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  CExtMenuControlBar* pMenuBar = MenuBarOf(m_pBar);
  if (pMenuBar == NULL ||
      (pMenuBar->CalcMdiRightButtonsLayout(layout, this, bHorizontal) &
       CExtMenuControlBar::MdiRightButtonsLayout_t::VALID) == 0) {
    m_size = CSize(1, 1);
    return m_size;
  }
  m_size = CSize(layout.m_cxTotal, layout.m_cyTotal);
  if (bHorizontal)
    m_size.cy = std::max(m_size.cy, LONG(sizeDefault.cy));
  else
    m_size.cx = std::max(m_size.cx, LONG(sizeDefault.cx));
  return m_size;
}

UINT CExtBarMdiRightButton::CaptionCommandAt(CPoint point, CRect* prc) const {
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  CExtMenuControlBar* pMenuBar = MenuBarOf(m_pBar);
  if (pMenuBar == NULL ||
      (pMenuBar->CalcMdiRightButtonsLayout(layout, const_cast<CExtBarMdiRightButton*>(this),
                                           IsHorizontalLayout()) &
       CExtMenuControlBar::MdiRightButtonsLayout_t::VALID) == 0)
    return 0;
  const struct {
    const CRect& rc;
    UINT nCmd;
  } parts[] = {{layout.m_rcHelp, SC_CONTEXTHELP},
               {layout.m_rcRestore, SC_RESTORE},
               {layout.m_rcMinimize, SC_MINIMIZE},
               {layout.m_rcRestoreMaxOnly, SC_MAXIMIZE},
               {layout.m_rcClose, SC_CLOSE}};
  for (const auto& part : parts) {
    if (!part.rc.IsRectEmpty() && part.rc.PtInRect(point)) {
      if (prc != NULL) *prc = part.rc;
      return part.nCmd;
    }
  }
  return 0;
}

void CExtBarMdiRightButton::ClickCaptionButton(CPoint point) {
  if (m_pBar == NULL || m_pBar->IsCustomizeModeActive()) return;
  const UINT nCmd = CaptionCommandAt(point);
  const HWND hWnd = GetMdiChild();
  if (nCmd == 0 || hWnd == NULL) return;
  CPoint ptScreen = point;
  m_pBar->ClientToScreen(&ptScreen);
  if (nCmd == SC_MAXIMIZE) {
    // The maximize-only box of a maximized document restores it.
    const HWND hWndClient = ::GetParent(hWnd);
    if (hWndClient != NULL)
      ::PostMessageA(hWndClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hWnd), 0);
    return;
  }
  if (nCmd == SC_RESTORE || nCmd == SC_MINIMIZE) {
    // Hidden before the document changes, not at the menu bar's rebuild.
    SetVisibleBit(false);
    CExtBarButton* pDocButton = m_pBar->ButtonAt(0);
    if (pDocButton != NULL && pDocButton->IsKindOf(RUNTIME_CLASS(CExtBarMdiDocButton)) &&
        pDocButton->HasVisibleBit())
      pDocButton->SetVisibleBit(false);
    m_pBar->Invalidate();
  }
  ::SendMessageA(hWnd, WM_SYSCOMMAND, nCmd, MAKELPARAM(ptScreen.x, ptScreen.y));
}

void CExtBarMdiRightButton::HandleClick(CPoint point, bool bDown) {
  if (bDown) return;
  ClickCaptionButton(point);
}

INT_PTR CExtBarMdiRightButton::QueryTip(CPoint point, TOOLINFO* pTI) const {
  CRect rcPart;
  UINT nToolId = 0;
  switch (CaptionCommandAt(point, &rcPart)) {
    case SC_CONTEXTHELP: nToolId = IDS_EXT_CONTEXT_HELP; break;
    case SC_RESTORE: nToolId = IDS_EXT_SC_RESTORE; break;
    case SC_MINIMIZE: nToolId = IDS_EXT_SC_MINIMIZE; break;
    case SC_MAXIMIZE: nToolId = IDS_EXT_SC_MAXIMIZE; break;
    case SC_CLOSE: nToolId = IDS_EXT_SC_CLOSE; break;
    default: return -1;
  }
  if (pTI != NULL) {
    pTI->rect = rcPart;
    pTI->uId = UINT_PTR(nToolId);
    pTI->hwnd = m_pBar != NULL ? m_pBar->GetSafeHwnd() : NULL;
    // The tip shows the command's short name; the framework frees it with
    // free().
    const CString strText = ShortNameOf(nToolId);
    const size_t nBytes = size_t(strText.GetLength()) + 1;
    char* psz = static_cast<char*>(std::malloc(nBytes));
    if (psz != NULL) {
      std::memcpy(psz, LPCTSTR(strText), nBytes);
      pTI->lpszText = psz;
    } else {
      pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
  }
  return INT_PTR(nToolId);
}

int CExtBarMdiRightButton::QueryHelpId(CPoint point) { return int(QueryTip(point, NULL)); }

bool CExtBarMdiRightButton::InsertIntoMenu(CExtPopupMenuWnd* pPopup) {
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  CExtMenuControlBar* pMenuBar = MenuBarOf(m_pBar);
  if (pPopup == NULL || pMenuBar == NULL ||
      (pMenuBar->CalcMdiRightButtonsLayout(layout, this, IsHorizontalLayout()) &
       CExtMenuControlBar::MdiRightButtonsLayout_t::VALID) == 0)
    return false;
  const HWND hWnd = layout.m_pWnd->GetSafeHwnd();
  using L = CExtMenuControlBar::MdiRightButtonsLayout_t;
  UINT arrCmds[5];
  int nCmds = 0;
  if ((layout.m_nFlags & L::HELP) != 0) arrCmds[nCmds++] = SC_CONTEXTHELP;
  if ((layout.m_nFlags & L::MINIMIZE_BOX) != 0) {
    arrCmds[nCmds++] = SC_MINIMIZE;
    arrCmds[nCmds++] = SC_RESTORE;
  }
  if ((layout.m_nFlags & L::MAXIMIZE_BOX) != 0)
    arrCmds[nCmds++] = (layout.m_nFlags & L::MINIMIZE_BOX) != 0 ? SC_MAXIMIZE : SC_RESTORE;
  if ((layout.m_nFlags & L::CLOSE_ENABLED) != 0) arrCmds[nCmds++] = SC_CLOSE;
  const INT nCount = pPopup->GetItemCount();
  // A menu without items gets no leading separator.
  if (nCount > 0 && !pPopup->GetItemAt(nCount - 1).IsSeparator()) pPopup->InsertCommand(0, -1);
  bool bAdded = false;
  for (int i = 0; i < nCmds; ++i)
    if (EnsureSystemCommand(hWnd, arrCmds[i]) &&
        pPopup->InsertCommand(arrCmds[i], -1, NULL, NULL, hWnd))
      bAdded = true;
  return bAdded;
}

void CExtBarMdiRightButton::RenderButton(CDC& dc, bool, bool, bool) {
  if (m_rcButton.IsRectEmpty() || !HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0) return;
  CExtMenuControlBar::MdiRightButtonsLayout_t layout;
  CExtMenuControlBar* pMenuBar = MenuBarOf(m_pBar);
  if (pMenuBar == NULL ||
      (pMenuBar->CalcMdiRightButtonsLayout(layout, this, IsHorizontalLayout()) &
       CExtMenuControlBar::MdiRightButtonsLayout_t::VALID) == 0)
    return;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL) return;
  CPoint ptCursor(-1, -1);
  if (::GetCursorPos(&ptCursor)) m_pBar->ScreenToClient(&ptCursor);
  const struct {
    const CRect& rc;
    UINT nCmd;
  } parts[] = {{layout.m_rcHelp, SC_CONTEXTHELP},
               {layout.m_rcMinimize, SC_MINIMIZE},
               {layout.m_rcRestore, SC_RESTORE},
               {layout.m_rcRestoreMaxOnly, SC_MAXIMIZE},
               {layout.m_rcClose, SC_CLOSE}};
  const bool bEnabled = IsEnabledItem();
  for (const auto& part : parts) {
    if (part.rc.IsRectEmpty()) continue;
    const bool bOver = part.rc.PtInRect(ptCursor) != FALSE;
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(this, true, part.rc, NULL, NULL, true, IsHotState() && bOver,
              (m_nStyle & STYLE_PRESSED) != 0 && bOver, false, bEnabled, true, false, false, 5,
              NULL, false, part.nCmd, false);
    pPM->DrawPushButton(dc, info);
  }
}
