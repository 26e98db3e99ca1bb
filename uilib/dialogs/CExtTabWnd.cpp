#include "uilib/dialogs/CExtTabWnd.h"

IMPLEMENT_DYNAMIC(CExtTabWnd, CWnd)
IMPLEMENT_DYNAMIC(CExtTabMdiWnd, CExtTabWnd)

// TAB_ITEM_INFO ------------------------------------------------------------------

CExtTabWnd::TAB_ITEM_INFO::TAB_ITEM_INFO(CExtTabWnd* pWndTab,
                                         TAB_ITEM_INFO* pPrev,
                                         TAB_ITEM_INFO* pNext,
                                         LPCTSTR lpszText,
                                         const CExtCmdIcon* pIcon,
                                         DWORD dwStyle, LPARAM lParam)
    : m_pWndTab(pWndTab),
      m_dwItemStyle(dwStyle),
      m_sText(lpszText != NULL ? lpszText : ""),
      m_lParam(lParam),
      m_pPrev(pPrev),
      m_pNext(pNext) {
  if (pIcon != NULL && !pIcon->IsEmpty()) m_icon = *pIcon;
  if (m_pPrev != NULL) m_pPrev->m_pNext = this;
  if (m_pNext != NULL) m_pNext->m_pPrev = this;
}

CExtTabWnd::TAB_ITEM_INFO::~TAB_ITEM_INFO() {}

DWORD CExtTabWnd::TAB_ITEM_INFO::GetItemStyle() const {
  DWORD dwStyle = m_dwItemStyle;
  m_pWndTab->AdjustEffectiveItemStyle(this, dwStyle);
  return dwStyle;
}

DWORD CExtTabWnd::TAB_ITEM_INFO::ModifyItemStyle(DWORD dwRemove, DWORD dwAdd) {
  const DWORD dwOld = m_dwItemStyle;
  m_pWndTab->BeforeItemStyleChange(this, dwOld, dwRemove, dwAdd);
  DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
  if (((dwOld ^ dwNew) & ITEM_HIDDEN) != 0)
    m_pWndTab->m_nVisibleItemCount += (dwNew & ITEM_HIDDEN) != 0 ? -1 : 1;
  // The selected item is the active item of its group.
  if ((dwNew & ITEM_SELECTED) != 0) dwNew |= ITEM_IN_GROUP_ACTIVE;
  m_dwItemStyle = dwNew;

  // One active item per group: the item that had the mark before loses it.
  // The walks read and change the neighbours' stored styles directly.
  const bool bBecameActive = ((dwOld ^ dwNew) & ITEM_IN_GROUP_ACTIVE) != 0 &&
                             (dwNew & ITEM_IN_GROUP_ACTIVE) != 0;
  if (!bBecameActive || (m_pPrev == NULL && m_pNext == NULL)) return dwOld;
  if ((dwNew & ITEM_GROUP_START) == 0) {
    for (TAB_ITEM_INFO* p = m_pPrev; p != NULL; p = p->m_pPrev) {
      if ((p->m_dwItemStyle & ITEM_IN_GROUP_ACTIVE) != 0) {
        p->m_dwItemStyle &= ~DWORD(ITEM_IN_GROUP_ACTIVE);
        return dwOld;
      }
      if ((p->m_dwItemStyle & ITEM_GROUP_START) != 0) break;
    }
  }
  for (TAB_ITEM_INFO* p = m_pNext; p != NULL; p = p->m_pNext) {
    if ((p->m_dwItemStyle & ITEM_GROUP_START) != 0) break;
    if ((p->m_dwItemStyle & ITEM_IN_GROUP_ACTIVE) != 0) {
      p->m_dwItemStyle &= ~DWORD(ITEM_IN_GROUP_ACTIVE);
      break;
    }
  }
  return dwOld;
}

const CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::TAB_ITEM_INFO::GetFirstInGroup()
    const {
  const TAB_ITEM_INFO* p = this;
  while (!p->IsGroupStart() && p->m_pPrev != NULL) p = p->m_pPrev;
  return p;
}

const CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::TAB_ITEM_INFO::GetLastInGroup()
    const {
  const TAB_ITEM_INFO* p = this;
  while (p->m_pNext != NULL && !p->m_pNext->IsGroupStart()) p = p->m_pNext;
  return p;
}

INT CExtTabWnd::TAB_ITEM_INFO::GetIndex() const {
  return m_pWndTab->FindItemIndex(this);
}

// CExtTabWnd ---------------------------------------------------------------------

CExtTabWnd::CExtTabWnd()
    : m_dwTabWndStyle(0),
      m_nSelIndex(-1),
      m_nVisibleItemCount(0),
      m_nStateFlags(0x05),
      m_nHoverHit(-1),
      m_nPushedHit(-1) {}

CExtTabWnd::~CExtTabWnd() { RemoveAllItems(); }

DWORD CExtTabWnd::ModifyStripStyle(DWORD dwRemove, DWORD dwAdd,
                                   bool /*bUpdate*/) {
  const DWORD dwOld = m_dwTabWndStyle;
  m_dwTabWndStyle = (dwOld & ~dwRemove) | dwAdd;
  return dwOld;
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::GetItem(INT nIndex) const {
  if (nIndex < 0 || nIndex >= GetItemCount()) return NULL;
  return m_arrItems[nIndex];
}

INT CExtTabWnd::FindItemIndex(const TAB_ITEM_INFO* pTii) const {
  for (INT i = 0; i < GetItemCount(); ++i)
    if (m_arrItems[i] == pTii) return i;
  return -1;
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabWnd::InsertItem(LPCTSTR lpszText,
                                                  const CExtCmdIcon* pIcon,
                                                  DWORD dwItemStyle,
                                                  INT nIndex, LPARAM lParam,
                                                  bool /*bUpdate*/) {
  const INT nCount = GetItemCount();
  if (nIndex < 0 || nIndex > nCount) nIndex = nCount;
  TAB_ITEM_INFO* pPrev = nIndex > 0 ? m_arrItems[nIndex - 1] : NULL;
  TAB_ITEM_INFO* pNext = nIndex < nCount ? m_arrItems[nIndex] : NULL;
  TAB_ITEM_INFO* pTii = new TAB_ITEM_INFO(this, pPrev, pNext, lpszText, pIcon,
                                          dwItemStyle, lParam);
  m_arrItems.InsertAt(nIndex, pTii);
  if (m_nSelIndex >= nIndex) ++m_nSelIndex;
  if (pTii->IsVisible()) ++m_nVisibleItemCount;
  return pTii;
}

void CExtTabWnd::RemoveAllItems() {
  for (INT i = 0; i < GetItemCount(); ++i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
  m_nVisibleItemCount = 0;
  m_nSelIndex = -1;
}

INT CExtTabWnd::SelectItem(INT nIndex, bool /*bEnsureVisible*/,
                           bool /*bUpdate*/) {
  const INT nOld = m_nSelIndex;
  if (!NotifySelectionChange(nOld, nIndex, true)) return nOld;
  m_nSelIndex = nIndex < 0 ? -1 : nIndex;
  if (TAB_ITEM_INFO* pOld = GetItem(nOld)) pOld->ModifyItemStyle(ITEM_SELECTED, 0);
  if (TAB_ITEM_INFO* pNew = GetItem(m_nSelIndex))
    pNew->ModifyItemStyle(0, ITEM_SELECTED);
  NotifySelectionChange(nOld, m_nSelIndex, false);
  return nOld;
}

bool CExtTabWnd::IsMdiTabStrip() const { return false; }

bool CExtTabWnd::IsOneNoteTabStrip() const { return false; }

void CExtTabWnd::AdjustEffectiveItemStyle(const TAB_ITEM_INFO* /*pTii*/,
                                          DWORD& /*dwStyle*/) const {}

void CExtTabWnd::BeforeItemStyleChange(TAB_ITEM_INFO* /*pTii*/,
                                       DWORD /*dwOldStyle*/,
                                       DWORD& /*dwRemove*/,
                                       DWORD& /*dwAdd*/) {}

bool CExtTabWnd::NotifySelectionChange(INT /*nOldIndex*/, INT nNewIndex,
                                       bool bQuery) {
  if (!bQuery) return true;
  const TAB_ITEM_INFO* pTii = GetItem(nNewIndex);
  return pTii == NULL || pTii->IsEnabled();
}

CExtTabMdiWnd::CExtTabMdiWnd() {}
CExtTabMdiWnd::~CExtTabMdiWnd() {}
bool CExtTabMdiWnd::IsMdiTabStrip() const { return true; }
