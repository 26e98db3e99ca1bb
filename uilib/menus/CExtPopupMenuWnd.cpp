#include "uilib/menus/CExtPopupMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtPopupMenuWnd, CExtPopupBaseWnd)

// MENUITEMDATA -------------------------------------------------------------------

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(CExtPopupMenuWnd* pOwner)
    : m_pSubMenu(NULL),
      m_nCmdID(0),
      m_nIconAreaWidth(0),
      m_nFlags1(0),
      m_pOwner(pOwner) {}

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(const MENUITEMDATA& other)
    : m_pSubMenu(other.m_pSubMenu),
      m_nCmdID(other.m_nCmdID),
      m_sText(other.m_sText),
      m_nIconAreaWidth(other.m_nIconAreaWidth),
      m_nFlags1(other.m_nFlags1),
      m_pOwner(other.m_pOwner) {}

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::MENUITEMDATA::operator=(
    const MENUITEMDATA& other) {
  if (this == &other) return *this;
  m_pSubMenu = other.m_pSubMenu;
  m_nCmdID = other.m_nCmdID;
  m_sText = other.m_sText;
  m_nIconAreaWidth = other.m_nIconAreaWidth;
  m_nFlags1 = other.m_nFlags1;
  m_pOwner = other.m_pOwner;
  return *this;
}

// The sub-menu belongs to the item's popup, not to the record.
CExtPopupMenuWnd::MENUITEMDATA::~MENUITEMDATA() {}

void CExtPopupMenuWnd::MENUITEMDATA::SetSubMenu(CExtPopupMenuWnd* pSubMenu) {
  m_pSubMenu = pSubMenu;
  m_nCmdID = ID_SUBMENU;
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
      m_rcContent(0, 0, 0, 0) {}

CExtPopupMenuWnd::~CExtPopupMenuWnd() { RemoveAllItems(); }

void CExtPopupMenuWnd::RemoveAllItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    delete m_arrItems[i].m_pSubMenu;
  m_arrItems.RemoveAll();
}

bool CExtPopupMenuWnd::InitTopLevel(HWND hWndCmdReceiver) {
  RemoveAllItems();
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
