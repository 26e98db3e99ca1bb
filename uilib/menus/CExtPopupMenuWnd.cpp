#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>

#include "classlib/CException.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtPopupMenuWnd, CExtPopupBaseWnd)

namespace {

// Layout of the plain menu, in pixels.
enum {
  kIconColumn = 24,    // left of the texts
  kRightMargin = 16,   // right of the texts
  kAccelGap = 24,      // between a text and its accelerator text
  kItemPadding = 8,    // added to the font height
  kSeparatorHeight = 8,
};

}  // namespace

// MENUITEMDATA -------------------------------------------------------------------

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(CExtPopupMenuWnd* pOwner)
    : m_pSubMenu(NULL),
      m_nCmdID(0),
      m_rcOuter{0, 0, 0, 0},
      m_nIconAreaWidth(0),
      m_nFlags1(0),
      m_nFlags2(FLAG2_ENABLED),
      m_pOwner(pOwner) {}

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(const MENUITEMDATA& other)
    : m_pSubMenu(other.m_pSubMenu),
      m_nCmdID(other.m_nCmdID),
      m_sText(other.m_sText),
      m_sAccelText(other.m_sAccelText),
      m_rcOuter(other.m_rcOuter),
      m_nIconAreaWidth(other.m_nIconAreaWidth),
      m_nFlags1(other.m_nFlags1),
      m_nFlags2(other.m_nFlags2),
      m_pOwner(other.m_pOwner) {}

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::MENUITEMDATA::operator=(
    const MENUITEMDATA& other) {
  if (this == &other) return *this;
  m_pSubMenu = other.m_pSubMenu;
  m_nCmdID = other.m_nCmdID;
  m_sText = other.m_sText;
  m_sAccelText = other.m_sAccelText;
  m_rcOuter = other.m_rcOuter;
  m_nIconAreaWidth = other.m_nIconAreaWidth;
  m_nFlags1 = other.m_nFlags1;
  m_nFlags2 = other.m_nFlags2;
  m_pOwner = other.m_pOwner;
  return *this;
}

// The sub-menu belongs to the item's popup, not to the record.
CExtPopupMenuWnd::MENUITEMDATA::~MENUITEMDATA() {}

void CExtPopupMenuWnd::MENUITEMDATA::SetSubMenu(CExtPopupMenuWnd* pSubMenu) {
  m_pSubMenu = pSubMenu;
  m_nCmdID = ID_SUBMENU;
}

void CExtPopupMenuWnd::MENUITEMDATA::Enable(bool bEnable) {
  if (bEnable)
    m_nFlags2 |= FLAG2_ENABLED;
  else
    m_nFlags2 &= BYTE(~FLAG2_ENABLED);
}

void CExtPopupMenuWnd::MENUITEMDATA::SetCompact(bool bCompact) {
  if (bCompact)
    m_nFlags1 |= FLAG1_COMPACT;
  else
    m_nFlags1 &= ~FLAG1_COMPACT;
}

// CExtPopupMenuWnd ---------------------------------------------------------------

CExtPopupMenuWnd::CExtPopupMenuWnd()
    : m_nPopupFlags(0),
      m_dwTrackFlags(0),
      m_hWndCmdReceiver(NULL),
      m_pWndParentMenu(NULL),
      m_rcContent(0, 0, 0, 0),
      m_nCurIndex(-1),
      m_hFont(NULL),
      m_hWndNotifyMenuClosed(NULL),
      m_pCustomizeSite(NULL),
      m_nTrackFlags2(0),
      m_bClosing(false),
      m_bFadingOut(false),
      m_nFadeOutStep(0),
      m_nFadeOutStepCount(g_nFadeOutStepCount),
      m_nFadeOutStepTime(g_nFadeOutStepTime) {}

CExtPopupMenuWnd::~CExtPopupMenuWnd() {
  // Nothing may point at a deleted popup.
  g_TrackingState.ForgetPopup(this);
  g_FocusChangeMap.RemoveKey(this);
  RemoveAllItems();
}

bool CExtPopupMenuWnd::AreWindowsRelated(HWND hWnd1, HWND hWnd2, bool bEnabled, bool bVisible,
                                         bool bNoMenu) {
  if (hWnd1 == NULL || hWnd2 == NULL || !::IsWindow(hWnd1) || !::IsWindow(hWnd2)) return false;
  if (bNoMenu && IsMenuTracking()) return false;
  for (HWND hWnd : {hWnd1, hWnd2}) {
    if (bEnabled && !::IsWindowEnabled(hWnd)) return false;
    if (bVisible && !::IsWindowVisible(hWnd)) return false;
  }
  // Owned popups belong to the tree of their owner.
  return ::GetAncestor(hWnd1, GA_ROOTOWNER) == ::GetAncestor(hWnd2, GA_ROOTOWNER);
}

void CExtPopupMenuWnd::RemoveAllItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    delete m_arrItems[i].m_pSubMenu;
  m_arrItems.RemoveAll();
}

bool CExtPopupMenuWnd::InitTopLevel(HWND hWndCmdReceiver) {
  if (m_hWnd != NULL) return false;
  RemoveAllItems();
  m_nCurIndex = -1;
  if (m_pWndParentMenu != NULL) return false;
  m_nPopupFlags |= POPUP_TOP_LEVEL;
  m_rcContent.SetRect(0, 0, 1, 1);
  m_hWndCmdReceiver = hWndCmdReceiver;
  return true;
}

void CExtPopupMenuWnd::InsertItemData(INT nPos, const MENUITEMDATA& mi) {
  INT nCount = GetItemCount();
  if (nPos < 0 || nPos > nCount) nPos = nCount;
  m_arrItems.InsertAt(nPos, mi);
  MENUITEMDATA& inserted = m_arrItems[nPos];
  inserted.m_pOwner = this;
  if (inserted.m_pSubMenu != NULL) inserted.m_pSubMenu->m_pWndParentMenu = this;
}

bool CExtPopupMenuWnd::IsRightToLeft() const {
  if (m_pWndParentMenu != NULL) return m_pWndParentMenu->IsRightToLeft();
  return CExtPopupBaseWnd::IsRightToLeft();
}

bool CExtPopupMenuWnd::HasDefaultPaintCallback() const {
  return m_pfnPaintCallback == &CExtPopupMenuWnd::PaintCombinedItem;
}

void CExtPopupMenuWnd::GetContentRect(RECT& rcContent) const {
  rcContent = m_rcContent;
}

DWORD CExtPopupMenuWnd::GetTrackFlags() const {
  if (!IsTopLevel()) return m_dwTrackFlags & ~DWORD(TMF_RIBBON_APP_MENU);
  return m_dwTrackFlags;
}

void CExtPopupMenuWnd::SetTrackFlags(DWORD dwTrackFlags) {
  m_dwTrackFlags = dwTrackFlags;
}

INT CExtPopupMenuWnd::GetItemCount() const {
  return static_cast<INT>(m_arrItems.GetSize());
}

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::GetItemAt(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetItemCount()) AfxThrowInvalidArgException();
  return m_arrItems[nIndex];
}

UINT CExtPopupMenuWnd::GetItemCmdID(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetItemCount() ? m_arrItems[nIndex].m_nCmdID : 0;
}

CString CExtPopupMenuWnd::GetItemText(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetItemCount() ? m_arrItems[nIndex].m_sText : CString();
}

bool CExtPopupMenuWnd::IsItemEnabled(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetItemCount() && m_arrItems[nIndex].IsEnabled();
}

void CExtPopupMenuWnd::EnableItem(INT nIndex, bool bEnable) {
  if (nIndex < 0 || nIndex >= GetItemCount()) return;
  m_arrItems[nIndex].Enable(bEnable);
  if (m_hWnd != NULL) Invalidate();
}

bool CExtPopupMenuWnd::IsExpandEffectForced() const {
  for (const CExtPopupMenuWnd* pPopup = this; pPopup != NULL;
       pPopup = pPopup->m_pWndParentMenu) {
    if ((pPopup->m_dwTrackFlags & TMF_FORCE_EXPAND_EFFECT) != 0) return true;
  }
  return false;
}

// FIXME: painting the parent popup's item over the joint comes with the
// popup-menu painting; until then the joint shows the painter's frame only.
void CExtPopupMenuWnd::PaintCombinedItem(LPVOID /*pCookie*/, CDC& /*dc*/,
                                         CExtPopupBaseWnd& /*popup*/,
                                         const RECT& /*rcExcludeArea*/,
                                         INT /*nJointSide*/) {}

bool CExtPopupMenuWnd::BuildFromMenu(HWND hWndCmdRecv, CMenu* pMenu, bool bPopupMenu,
                                     bool /*bTopLevel*/, bool bNoRefToCmdMngr) {
  HMENU hMenu = pMenu != NULL ? pMenu->GetSafeHmenu() : NULL;
  if (hMenu == NULL || !::IsMenu(hMenu)) return false;
  if (bPopupMenu) {
    hMenu = ::GetSubMenu(hMenu, 0);
    if (hMenu == NULL) return false;
  }
  if (hWndCmdRecv != NULL) m_hWndCmdReceiver = hWndCmdRecv;
  if (!bNoRefToCmdMngr && m_hWndCmdReceiver != NULL) {
    LPCTSTR lpszProfile = g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
    if (lpszProfile != NULL)
      g_CmdManager->LoadCommandsFromMenuHandle(lpszProfile, hMenu, false, true, true);
  }
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    char szText[1025] = "";
    MENUITEMINFOA mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    mii.dwTypeData = szText;
    mii.cch = sizeof(szText) - 1;
    if (!::GetMenuItemInfoA(hMenu, UINT(i), TRUE, &mii)) continue;
    MENUITEMDATA mi(this);
    if ((mii.fType & MFT_SEPARATOR) == 0) {
      // FIXME: sub-menus come with the popup-menu work; they are left out.
      if (mii.hSubMenu != NULL) continue;
      CString strText(szText), strAccel;
      const int nTab = strText.ReverseFind('\t');
      if (nTab >= 0) {
        strAccel = strText.Mid(nTab + 1);
        strText = strText.Left(nTab);
      }
      strText.Trim();
      strAccel.Trim();
      mi.SetCmdID(mii.wID);
      mi.SetText(strText);
      mi.SetAccelText(strAccel);
      mi.Enable((mii.fState & (MFS_GRAYED | MFS_DISABLED)) == 0);
    }
    InsertItemData(-1, mi);
  }
  return true;
}

CSize CExtPopupMenuWnd::LayoutItems(HFONT hFont) {
  HDC hDC = ::GetDC(NULL);
  HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
  TEXTMETRICA tm = {};
  ::GetTextMetricsA(hDC, &tm);
  const int nItemHeight = tm.tmHeight + kItemPadding;
  int nTextWidth = 0, nAccelWidth = 0;
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsSeparator()) continue;
    RECT rc = {0, 0, 0, 0};
    ::DrawTextA(hDC, mi.GetText(), -1, &rc, DT_SINGLELINE | DT_CALCRECT);
    nTextWidth = std::max(nTextWidth, int(rc.right));
    rc = RECT{0, 0, 0, 0};
    if (mi.GetAccelText()[0] != '\0') {
      ::DrawTextA(hDC, mi.GetAccelText(), -1, &rc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
      nAccelWidth = std::max(nAccelWidth, int(rc.right));
    }
  }
  ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(NULL, hDC);
  const int cx =
      kIconColumn + nTextWidth + (nAccelWidth > 0 ? kAccelGap + nAccelWidth : 0) + kRightMargin;
  int y = 0;
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    const int cy = mi.IsSeparator() ? int(kSeparatorHeight) : nItemHeight;
    ::SetRect(&mi.m_rcOuter, 0, y, cx, y + cy);
    mi.SetIconAreaWidth(kIconColumn);
    y += cy;
  }
  m_rcContent.SetRect(0, 0, cx, y);
  return CSize(cx, y);
}

// FIXME: the plain layout stands in for the item model's measuring and
// placement: the window is the items' size at the track point, kept inside
// the monitor's work area.
CSize CExtPopupMenuWnd::CalcWindowSize() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  m_hFont = pPM != NULL ? static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle()) : NULL;
  if (m_hFont == NULL) m_hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  return LayoutItems(m_hFont);
}

CRect CExtPopupMenuWnd::CalcWindowPlacement() {
  const CRect rc(m_ptTrack, CalcWindowSize());
  return CExtPaintManager::FitRectToMonitor(rc, true, true);
}

RECT CExtPopupMenuWnd::GetItemRect(INT nIndex) const {
  RECT rc = {0, 0, 0, 0};
  if (nIndex < 0 || nIndex >= GetItemCount()) return rc;
  return m_arrItems[nIndex].GetOuterRect();
}

INT CExtPopupMenuWnd::ItemFromPoint(POINT ptClient) const {
  for (INT i = 0; i < GetItemCount(); ++i) {
    const RECT rc = GetItemRect(i);
    if (::PtInRect(&rc, ptClient)) return i;
  }
  return -1;
}

INT CExtPopupMenuWnd::NextSelectableItem(INT nFrom, INT nStep) const {
  const INT n = GetItemCount();
  for (INT k = 1; k <= n; ++k) {
    const INT i = ((nFrom + nStep * k) % n + n) % n;
    if (m_arrItems[i].IsEnabled()) return i;
  }
  return -1;
}

void CExtPopupMenuWnd::PaintMenu(CDC& dc) {
  RECT rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_MENU));
  HGDIOBJ hOldFont = ::SelectObject(dc.m_hDC, m_hFont);
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    RECT rc = GetItemRect(i);
    if (mi.IsSeparator()) {
      const int y = (rc.top + rc.bottom) / 2 - 1;
      dc.FillSolidRect(rc.left + 2, y, rc.right - rc.left - 4, 1, ::GetSysColor(COLOR_BTNSHADOW));
      dc.FillSolidRect(rc.left + 2, y + 1, rc.right - rc.left - 4, 1,
                       ::GetSysColor(COLOR_BTNHIGHLIGHT));
      continue;
    }
    const bool bSelected = i == m_nCurIndex && mi.IsEnabled();
    if (bSelected) dc.FillSolidRect(&rc, ::GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(::GetSysColor(!mi.IsEnabled() ? COLOR_GRAYTEXT
                                  : bSelected     ? COLOR_HIGHLIGHTTEXT
                                                  : COLOR_MENUTEXT));
    RECT rcText = rc;
    rcText.left += mi.GetIconAreaWidth();
    rcText.right -= kRightMargin;
    ::DrawTextA(dc.m_hDC, mi.GetText(), -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (mi.GetAccelText()[0] != '\0')
      ::DrawTextA(dc.m_hDC, mi.GetAccelText(), -1, &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  }
  dc.SetBkMode(nOldMode);
  ::SelectObject(dc.m_hDC, hOldFont);
}

LRESULT CExtPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      CDC* pDC = BeginPaint(&ps);
      if (pDC != NULL) {
        RECT rcClient;
        GetClientRect(&rcClient);
        CExtMemoryDC dc(pDC, &rcClient);
        PaintMenu(dc);
      }
      EndPaint(&ps);
      return 0;
    }
    case WM_CANCELMODE:
      OnCancelMode();
      return 0;
    case WM_TIMER:
      if (wParam == ID_TIMER_FADE_OUT) {
        OnFadeOutTimer();
        return 0;
      }
      break;
    default:
      break;
  }
  return CExtPopupBaseWnd::WindowProc(message, wParam, lParam);
}

// CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY

CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::RIBBON_FILE_BUTTON_QUERY(
    CExtPopupMenuWnd* pPopup, UINT nButton, CDC* pDC, const RECT& rcButton,
    bool bHover, bool bPressed)
    : m_pPopup(pPopup),
      m_nButton(nButton),
      m_pDC(pDC),
      m_nWidth(0),
      m_rcButton(rcButton),
      m_nFlags(BYTE((bHover ? FLAG_HOVER : 0) | (bPressed ? FLAG_PRESSED : 0))) {}
