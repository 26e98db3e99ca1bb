// CMenu: ownership, the handle map and the item operations.
#include "classlib/CMenu.h"

#include "classlib/CGdiObject.h"
#include "classlib/AfxThreadHandleMap.h"
#include "classlib/CWnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

struct CMenuHandleTraits {
  static CMenu* NewTemporary(HMENU h) {
    CMenu* p = new CMenu;
    p->m_hMenu = h;
    p->m_bTemporary = true;
    return p;
  }
  static void DeleteTemporary(CMenu* p) {
    p->m_hMenu = NULL;
    delete p;
  }
};

namespace {

typedef CHandleMap<CMenu, HMENU, CMenuHandleTraits> CMenuHandleMap;

}  // namespace

// Construction and handles -------------------------------------------------

CMenu::CMenu() : m_hMenu(NULL), m_bTemporary(false) {}

CMenu::~CMenu() {
  if (!m_bTemporary)
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  CMenuHandleMap* pMap = AfxThreadHandleMap<CMenuHandleMap>();
  return pMap != NULL ? pMap->FromHandle(hMenu) : NULL;
}

void PASCAL CMenu::DeleteTempMap() {
  if (CMenuHandleMap* pMap = AfxThreadHandleMap<CMenuHandleMap>())
    pMap->DeleteTemp();
}

BOOL CMenu::Attach(HMENU hMenu) {
  ASSERT(m_hMenu == NULL && !m_bTemporary);
  if (hMenu == NULL || m_bTemporary)
    return FALSE;
  m_hMenu = hMenu;
  if (CMenuHandleMap* pMap = AfxThreadHandleMap<CMenuHandleMap>())
    pMap->SetPermanent(hMenu, this);
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU hMenu = m_hMenu;
  if (!m_bTemporary && hMenu != NULL) {
    CMenuHandleMap* pMap = AfxThreadHandleMap<CMenuHandleMap>();
    if (pMap != NULL && pMap->LookupPermanent(hMenu) == this)
      pMap->RemoveHandle(hMenu);
  }
  m_hMenu = NULL;
  return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
  return Attach(::LoadMenu(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) {
  if (lpMenuTemplate == NULL)
    return FALSE;
  return Attach(::LoadMenuIndirect(lpMenuTemplate));
}

BOOL CMenu::DestroyMenu() {
  // A temporary wrapper borrows the menu: it never destroys it.
  if (m_hMenu == NULL || m_bTemporary)
    return FALSE;
  return ::DestroyMenu(Detach());
}

// Menu items ---------------------------------------------------------------

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::AppendMenu(m_hMenu, nFlags | MF_BITMAP, nIDNewItem,
                      (LPCTSTR)(pBmp != NULL ? pBmp->m_hObject : NULL));
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::InsertMenu(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                      (LPCTSTR)(pBmp != NULL ? pBmp->m_hObject : NULL));
}

BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::ModifyMenu(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                      (LPCTSTR)(pBmp != NULL ? pBmp->m_hObject : NULL));
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  // A submenu destroyed with its item must not stay in the handle map,
  // where a later menu with the same handle value would find its wrapper.
  HMENU hSubMenu = NULL;
  if ((nFlags & MF_BYPOSITION) != 0)
    hSubMenu = ::GetSubMenu(m_hMenu, (int)nPosition);
  if (hSubMenu != NULL) {
    CMenuHandleMap* pMap = AfxThreadHandleMap<CMenuHandleMap>();
    if (pMap != NULL && pMap->LookupTemporary(hSubMenu) != NULL)
      pMap->RemoveHandle(hSubMenu);
  }
  return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
  return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                               const CBitmap* pBmpChecked) {
  return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags,
                              (HBITMAP)(pBmpUnchecked != NULL ? pBmpUnchecked->m_hObject : NULL),
                              (HBITMAP)(pBmpChecked != NULL ? pBmpChecked->m_hObject : NULL));
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) {
  return ::GetMenuDefaultItem(m_hMenu, (UINT)fByPos, gmdiFlags);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) {
  return ::SetMenuDefaultItem(m_hMenu, uItem, (UINT)fByPos);
}

// Queries ------------------------------------------------------------------

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  return ::GetMenuState(m_hMenu, nID, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
  if (lpString == NULL || nMaxCount <= 0)
    return 0;
  return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  // Ask for the length first: item texts have no fixed limit.
  const int nLength = ::GetMenuString(m_hMenu, nIDItem, NULL, 0, nFlags);
  if (nLength <= 0) {
    rString.Empty();
    return 0;
  }
  const int nRet = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(nLength + 1),
                                   nLength + 1, nFlags);
  rString.ReleaseBuffer();
  return nRet;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != NULL ? pWnd->GetSafeHwnd() : NULL,
                          lpRect);
}

// Overridables -------------------------------------------------------------

// A class that makes owner-drawn items overrides both.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) { ASSERT(FALSE); }

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) { ASSERT(FALSE); }
