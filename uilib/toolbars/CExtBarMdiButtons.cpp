#include "uilib/toolbars/CExtBarMdiButtons.h"

#include "classlib/CDC.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

#include <algorithm>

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
    // FIXME: a pseudo-inactive CMDIChildWnd is refused too once the class
    // library's MDI children keep that flag.
    CWnd* pOwner = m_pBar != NULL ? m_pBar->GetOwner() : NULL;
    if (pOwner == NULL || !pOwner->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return NULL;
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
