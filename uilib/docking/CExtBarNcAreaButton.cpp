// The caption buttons of a bar: layout in the caption band, hover and press,
// painting through the painter, clicks and tips.
#include "uilib/docking/CExtBarNcAreaButton.h"

#include <algorithm>
#include <cstring>

#include "classlib/CDC.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtBarNcAreaButton, CObject)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonClose, CExtBarNcAreaButton)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonAutoHide, CExtBarNcAreaButton)
IMPLEMENT_DYNCREATE(CExtBarNcAreaButtonMenu, CExtBarNcAreaButton)

namespace {
// Glyphs of the painter's caption buttons.
enum : UINT { kGlyphClose = 1, kGlyphOptions = 3, kGlyphPin = 10, kGlyphPinPushed = 11 };

CString LoadTipText(UINT nID, const char* lpszFallback) {
  CString strText;
  if (!g_ResourceManager->LoadStringById(strText, nID) || strText.IsEmpty())
    strText = lpszFallback;
  return strText;
}
}  // namespace

CExtBarNcAreaButton::CExtBarNcAreaButton(CExtControlBar* pBar)
    : m_rc(0, 0, 0, 0), m_nState(0), m_pBar(pBar) {}
CExtBarNcAreaButton::~CExtBarNcAreaButton() {
  // A menu still open keeps no callback into a button that is gone.
  if (CExtPopupMenuWnd::IsMenuTracking())
    if (CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu())
      if (pPopup->GetPaintCookieObject() == this) pPopup->SetPaintCookie(NULL, NULL, false);
}

void CExtBarNcAreaButton::PaintForMenuCallback(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                               const RECT& rcExcludeArea, INT /*nJointSide*/) {
  CExtBarNcAreaButton* pButton = static_cast<CExtBarNcAreaButton*>(pCookie);
  if (pButton == NULL || pButton->m_pBar == NULL || pButton->m_pBar->GetSafeHwnd() == NULL ||
      ::IsRectEmpty(&rcExcludeArea))
    return;
  // The button's rectangle is relative to the window showing the caption.
  CWnd* pButtonsWnd = pButton->m_pBar->GetNcButtonsWnd();
  CRect rcWnd;
  (pButtonsWnd != NULL ? pButtonsWnd : static_cast<CWnd*>(pButton->m_pBar))->GetWindowRect(&rcWnd);
  CPoint ptPopup(0, 0);
  popup.ClientToScreen(&ptPopup);
  const CPoint ptOldOrg = dc.GetViewportOrg();
  dc.SetViewportOrg(ptOldOrg + (rcWnd.TopLeft() - ptPopup));
  pButton->m_nState |= STATE_IN_MENU;
  pButton->Paint(&dc);
  pButton->m_nState &= ~BYTE(STATE_IN_MENU);
  dc.SetViewportOrg(ptOldOrg);
}

void CExtBarNcAreaButton::Destroy() { delete this; }

bool CExtBarNcAreaButton::QueryOption() const { return true; }

bool CExtBarNcAreaButton::GetCaptionArea(CRect& rcArea, bool& bOnTop) const {
  rcArea.SetRectEmpty();
  bOnTop = false;
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return false;
  // The bar whose buttons a floating frame shows (its hosted bar, or the
  // sole bar of a container it hosts) has them in the frame's caption (frame
  // window coordinates); other bars of a floating frame have none.
  if (CExtMiniDockFrameWnd* pFrame = CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(m_pBar)) {
    rcArea = pFrame->GetCaptionRect();
    if (rcArea.IsRectEmpty()) return false;
    // The frame's caption band reaches into its border: 2 pixels left, top
    // and bottom, 1 right (room for the caption glyphs).
    rcArea.InflateRect(2, 2, 1, 2);
    bOnTop = true;
    return !rcArea.IsRectEmpty();
  }
  if (m_pBar->IsInFloatingFrame()) return false;
  // An auto-hidden bar has its buttons in the caption of the slider showing it.
  if (m_pBar->IsAutoHidden()) {
    CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(m_pBar);
    if (pSlider == NULL || !m_pBar->QueryGripper(&bOnTop)) return false;
    rcArea = pSlider->GetCaptionRect();
    return !rcArea.IsRectEmpty();
  }
  if (!m_pBar->QueryGripper(&bOnTop)) return false;
  rcArea = m_pBar->GetCaptionRect();
  return !rcArea.IsRectEmpty();
}

void CExtBarNcAreaButton::Layout(CExtBarNcAreaButton* pPrevious) {
  CRect rcArea;
  bool bOnTop = false;
  if (!GetCaptionArea(rcArea, bOnTop)) {
    m_rc.SetRectEmpty();
    return;
  }
  if (bOnTop) {
    RECT rc = {};
    if (g_PaintManager->CalcBarNcButtonRect(rc, rcArea, this,
                                            pPrevious != NULL ? &pPrevious->m_rc : NULL, this)) {
      m_rc = rc;
      return;
    }
    m_rc = rcArea;
    m_rc.DeflateRect(2, 4, 2, 3);
    m_rc.left = m_rc.right - m_rc.Height();
    m_rc.OffsetRect(-1, 0);
    if (pPrevious != NULL) m_rc.OffsetRect(pPrevious->m_rc.left - 3 - m_rc.right, 0);
  } else {
    m_rc = rcArea;
    m_rc.DeflateRect(3, 2);
    m_rc.bottom = m_rc.top + m_rc.Width();
    m_rc.OffsetRect(0, 1);
    if (pPrevious != NULL) m_rc.OffsetRect(0, pPrevious->m_rc.bottom + 3 - m_rc.top);
  }
}

bool CExtBarNcAreaButton::IsDisplayed() const {
  if (m_pBar == NULL || m_pBar->GetSafeHwnd() == NULL) return false;
  // A hidden bar shows its buttons only in the slider showing it.
  if (!m_pBar->IsWindowVisible() &&
      CExtDynAutoHideSlider::FindShowingSlider(m_pBar) == NULL)
    return false;
  CRect rcArea;
  bool bOnTop = false;
  return GetCaptionArea(rcArea, bOnTop);
}

bool CExtBarNcAreaButton::IsBarActive() const {
  return m_pBar != NULL && (m_pBar->GetNcFlags() & CExtControlBar::NC_FOCUSED) != 0;
}

void CExtBarNcAreaButton::PaintDefault(CDC* pDC, UINT nGlyph) {
  if (m_rc.IsRectEmpty() || m_pBar == NULL) return;
  const bool bMenuTracked = CExtPopupMenuWnd::IsMenuTracking();
  const bool bInMenu = (m_nState & STATE_IN_MENU) != 0;
  const bool bEnabled = (m_nState & STATE_DISABLED) == 0;
  const bool bLive = bEnabled && (bInMenu || !bMenuTracked);
  // An auto-hidden bar's buttons sit on the slider's caption and take its
  // active look.
  // (The slider paints its caption while it slides in, before it is visible.)
  const CExtDynAutoHideArea* pArea =
      m_pBar->IsAutoHidden() ? CExtDynAutoHideArea::FindBarTab(m_pBar, NULL) : NULL;
  const CExtDynAutoHideSlider* pSlider = pArea != NULL ? pArea->GetSlider() : NULL;
  const bool bInSlider = pSlider != NULL && pSlider->GetSafeHwnd() != NULL &&
                         pSlider->IsShown() && pSlider->GetBar() == m_pBar;
  const bool bActive = bInSlider ? pSlider->IsFocusInside() : IsBarActive();
  CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO info;
  info.Init(this, m_rc, nGlyph, bLive && (m_nState & STATE_HOVER) != 0,
            bLive && (m_nState & STATE_PRESSED) != 0, bEnabled,
            !m_pBar->IsFixedSizeBar() || bInMenu, bActive && !m_pBar->IsFixedSizeBar(),
            m_pBar->IsInFloatingFrame() ||
                CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(m_pBar) != NULL);
  g_PaintManager->DrawBarNcButton(*pDC, info);
}

void CExtBarNcAreaButton::Paint(CDC* /*pDC*/) {}

UINT CExtBarNcAreaButton::UpdateHoverState(int x, int y) {
  if (m_rc.PtInRect(CPoint(x, y))) {
    m_nState |= STATE_HOVER;
    const bool bPressed = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 &&
                          (::GetKeyState(VK_MBUTTON) & 0x8000) == 0 &&
                          (::GetKeyState(VK_RBUTTON) & 0x8000) == 0;
    if (bPressed)
      m_nState |= STATE_PRESSED;
    else
      m_nState &= ~BYTE(STATE_PRESSED);
    return HTNOWHERE;
  }
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  return HTCLIENT;
}

HCURSOR CExtBarNcAreaButton::GetCursorAt(int x, int y) const {
  return m_rc.PtInRect(CPoint(x, y)) ? CExtControlBar::g_hCursorArrow : NULL;
}

bool CExtBarNcAreaButton::HandleClick(int x, int y) { return m_rc.PtInRect(CPoint(x, y)) != FALSE; }

INT_PTR CExtBarNcAreaButton::QueryTip(int /*x*/, int /*y*/, TOOLINFO* /*pTI*/) const { return -1; }

INT_PTR CExtBarNcAreaButton::FillToolInfo(TOOLINFO* pTI, const CString& strText) const {
  if (pTI == NULL) return -1;
  // The tool belongs to the window that shows the caption, in its client
  // coordinates.
  CWnd* pButtonsWnd = m_pBar->GetNcButtonsWnd();
  if (pButtonsWnd == NULL) return -1;
  CRect rc = m_rc;
  CRect rcWnd, rcClient;
  pButtonsWnd->GetWindowRect(&rcWnd);
  pButtonsWnd->GetClientRect(&rcClient);
  pButtonsWnd->ClientToScreen(&rcClient);
  rc.OffsetRect(rcWnd.left - rcClient.left, rcWnd.top - rcClient.top);
  pTI->rect = rc;
  pTI->hwnd = pButtonsWnd->GetSafeHwnd();
  pTI->uId = static_cast<UINT_PTR>(m_pBar->GetDlgCtrlID());
  // The framework frees the text with free(): it is allocated with malloc.
  const size_t nBytes = static_cast<size_t>(strText.GetLength()) + 1;
  char* psz = static_cast<char*>(::malloc(nBytes));
  if (psz != NULL) {
    std::memcpy(psz, static_cast<LPCSTR>(strText), nBytes);
    pTI->lpszText = psz;
  } else {
    pTI->lpszText = LPSTR_TEXTCALLBACKA;
  }
  return static_cast<INT_PTR>(pTI->uId);
}

// Close ------------------------------------------------------------------------------------

CExtBarNcAreaButtonClose::CExtBarNcAreaButtonClose(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}

bool CExtBarNcAreaButtonClose::IsDisplayed() const {
  if (!CExtBarNcAreaButton::IsDisplayed() || !m_pBar->IsCloseAllowed()) return false;
  // A fixed-size bar shows it only in a floating frame.
  return !m_pBar->IsFixedSizeBar() || m_pBar->IsInFloatingFrame();
}

void CExtBarNcAreaButtonClose::Paint(CDC* pDC) { PaintDefault(pDC, kGlyphClose); }

UINT CExtBarNcAreaButtonClose::UpdateHoverState(int x, int y) {
  const UINT nHit = CExtBarNcAreaButton::UpdateHoverState(x, y);
  return nHit == HTCLIENT ? HTCLIENT : HTMINBUTTON;
}

bool CExtBarNcAreaButtonClose::HandleClick(int x, int y) {
  if (!CExtBarNcAreaButton::HandleClick(x, y)) return false;
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  if (m_pBar->IsFixedSizeBar()) {
    m_pBar->ShowBarViaFrame(false, false, m_pBar->IsCloseActiveTabOnly());
    return true;
  }
  if (m_pBar->IsAutoHidden()) {
    m_pBar->SetAutoHide(false, 0, true, true);
    m_pBar->ShowBarViaFrame(false, false, false);
    return true;
  }
  CFrameWnd* pParentFrame = m_pBar->GetParentFrame();
  if (pParentFrame != NULL && pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
    pParentFrame->ModifyStyle(0x2000 /* FWS_SNAPTOBARS */, 0);
  m_pBar->ShowBarViaFrame(false, false, m_pBar->IsCloseActiveTabOnly());
  return true;
}

INT_PTR CExtBarNcAreaButtonClose::QueryTip(int x, int y, TOOLINFO* pTI) const {
  if (!m_rc.PtInRect(CPoint(x, y))) return -1;
  return FillToolInfo(pTI, LoadTipText(30048, "Hide"));
}

// Auto-hide -----------------------------------------------------------------------------

CExtBarNcAreaButtonAutoHide::CExtBarNcAreaButtonAutoHide(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}

bool CExtBarNcAreaButtonAutoHide::IsDisplayed() const {
  if (!CExtBarNcAreaButton::IsDisplayed() || !m_pBar->IsAutoHideAllowed() ||
      m_pBar->IsFixedSizeBar() || m_pBar->IsInFloatingFrame())
    return false;
  // Only a side whose dock bar has an auto-hide area shows the pin.
  CDockBar* pDockBar = m_pBar->m_pDockBar;
  if (pDockBar == NULL || !pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
      static_cast<CExtDockBar*>(pDockBar)->AutoHideAreaOfSide() == NULL)
    return false;
  CFrameWnd* pParentFrame = m_pBar->GetParentFrame();
  return pParentFrame == NULL || !pParentFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd));
}

void CExtBarNcAreaButtonAutoHide::Layout(CExtBarNcAreaButton* pPrevious) {
  if (!m_pBar->IsAutoHidden()) m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  CExtBarNcAreaButton::Layout(pPrevious);
}

void CExtBarNcAreaButtonAutoHide::Paint(CDC* pDC) {
  PaintDefault(pDC, m_pBar->IsAutoHidden() ? kGlyphPinPushed : kGlyphPin);
}

UINT CExtBarNcAreaButtonAutoHide::UpdateHoverState(int x, int y) {
  const UINT nHit = CExtBarNcAreaButton::UpdateHoverState(x, y);
  return nHit == HTCLIENT ? HTCLIENT : HTMINBUTTON;
}

bool CExtBarNcAreaButtonAutoHide::HandleClick(int x, int y) {
  if (!CExtBarNcAreaButton::HandleClick(x, y)) return false;
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  // A page switches its whole tabbed container.
  CExtControlBar* pTarget = m_pBar;
  if (CExtDynTabControlBar* pContainer = m_pBar->GetTabbedContainer()) pTarget = pContainer;
  pTarget->SetAutoHide(!pTarget->IsAutoHidden());
  return true;
}

INT_PTR CExtBarNcAreaButtonAutoHide::QueryTip(int x, int y, TOOLINFO* pTI) const {
  if (!m_rc.PtInRect(CPoint(x, y))) return -1;
  return FillToolInfo(pTI, LoadTipText(30056, "Auto Hide"));
}

// Options menu --------------------------------------------------------------------------

CExtBarNcAreaButtonMenu::CExtBarNcAreaButtonMenu(CExtControlBar* pBar)
    : CExtBarNcAreaButton(pBar) {}
CExtBarNcAreaButtonMenu::~CExtBarNcAreaButtonMenu() {}

bool CExtBarNcAreaButtonMenu::IsDisplayed() const {
  // Read with the pictures of the caption: the options button stands in
  // every caption that has buttons, not only a fixed-size bar's.
  return CExtBarNcAreaButton::IsDisplayed() && m_pBar->IsNcMenuButtonAllowed();
}

void CExtBarNcAreaButtonMenu::Paint(CDC* pDC) {
  if (m_pBar->IsCustomizeModeActive()) m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  PaintDefault(pDC, kGlyphOptions);
}

UINT CExtBarNcAreaButtonMenu::UpdateHoverState(int x, int y) {
  if (m_pBar->IsCustomizeModeActive()) return HTCLIENT;
  const UINT nHit = CExtBarNcAreaButton::UpdateHoverState(x, y);
  return nHit == HTCLIENT ? HTCLIENT : HTMINBUTTON;
}

CWnd* CExtBarNcAreaButtonMenu::GetOwnerFrame() const {
  CFrameWnd* pFrame = m_pBar->GetDockSiteFrame();
  return pFrame != NULL ? static_cast<CWnd*>(pFrame) : m_pBar->GetParent();
}

bool CExtBarNcAreaButtonMenu::HandleClick(int x, int y) {
  if (!CExtBarNcAreaButton::HandleClick(x, y)) return false;
  m_nState &= ~BYTE(STATE_HOVER | STATE_PRESSED);
  if (m_pBar->IsCustomizeModeActive() || CExtControlBar::IsInContextHelpMode(m_pBar->m_hWnd))
    return true;
  CWnd* pOwner = GetOwnerFrame();
  if (pOwner == NULL) return true;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(pOwner->GetSafeHwnd())) {
    delete pPopup;
    return true;
  }
  CExtControlBar::POPUP_MENU_EVENT_DATA data(
      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_NC_OPTIONS_MENU, pPopup, m_pBar, NULL,
      WM_NCLBUTTONDOWN, this);
  if (!data.SendToFrame(false)) {
    CExtPopupMenuWnd* pSub = new CExtPopupMenuWnd;
    pSub->InitTopLevel(pOwner->GetSafeHwnd());
    CString strText;
    if (!g_ResourceManager->LoadStringById(strText, 30009) || strText.IsEmpty())
      strText = "&Show/hide panels";
    CExtDockBar::FillBarsPopupMenu(m_pBar->GetDockSiteFrame(), pSub,
                                   CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_NC_OPTIONS_BARS_SUBMENU,
                                   m_pBar, WM_NCLBUTTONDOWN, this);
    if (!pPopup->InsertSubMenu(pSub, -1, strText)) delete pSub;
    // A customizable tool bar offers its "Add or Remove Buttons" too.
    if (m_pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) &&
        (static_cast<CExtToolControlBar*>(m_pBar)->m_nCustomizeFlags &
         CExtToolControlBar::CUSTOMIZE_ALLOWED) != 0)
      CExtDockBar::AppendAddRemoveButtonsMenu(pPopup, m_pBar);
  }
  data.SendToFrame(true);
  if (pPopup->GetItemCount() == 0) {
    delete pPopup;
    return true;
  }
  // The button's rectangle is relative to the window showing the caption.
  CRect rcExclude = m_rc;
  CRect rcWnd;
  CWnd* pButtonsWnd = m_pBar->GetNcButtonsWnd();
  (pButtonsWnd != NULL ? pButtonsWnd : static_cast<CWnd*>(m_pBar))->GetWindowRect(&rcWnd);
  rcExclude.OffsetRect(rcWnd.TopLeft());
  rcExclude.InflateRect(1, 1);
  if (CExtControlBar::QueryFocusChangingEnabled(m_pBar, pOwner->GetSafeHwnd()))
    pOwner->SetFocus();
  if (!pPopup->TrackAtPoint(0x824, rcExclude.left, rcExclude.bottom, &rcExclude, this,
                            &CExtBarNcAreaButton::PaintForMenuCallback, NULL, true))
    delete pPopup;
  return true;
}

INT_PTR CExtBarNcAreaButtonMenu::QueryTip(int x, int y, TOOLINFO* pTI) const {
  if (!m_rc.PtInRect(CPoint(x, y))) return -1;
  return FillToolInfo(pTI, LoadTipText(30049, "Options"));
}
