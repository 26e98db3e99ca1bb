#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtToolBoxWnd, CExtScrollWnd)

namespace {

// The colour of the expand glyph's box and sign, a logical colour.
const INT kGlyphInkColor = 1010;

}  // namespace

// CExtToolBoxWnd::TOOLBOX_ITEM_DATA ---------------------------------------------------

CExtToolBoxWnd::TOOLBOX_ITEM_DATA::TOOLBOX_ITEM_DATA(CExtToolBoxWnd* pWnd,
                                                     TOOLBOX_ITEM_DATA* pParent)
    : m_pWnd(pWnd),
      m_pParent(pParent),
      m_pFirstChild(NULL),
      m_pNext(NULL),
      m_pPrev(NULL),
      m_lParam(0),
      m_dwFlags(FLAGS_DEFAULT) {}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA::~TOOLBOX_ITEM_DATA() {
  for (TOOLBOX_ITEM_DATA* pChild = m_pFirstChild; pChild != NULL;) {
    TOOLBOX_ITEM_DATA* pNext = pChild->m_pNext;
    delete pChild;
    pChild = pNext;
  }
}

CExtCmdIcon* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetIcon() { return &m_icon; }

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetIcon(const CExtCmdIcon& icon) {
  m_icon.AssignFrom(icon);
}

LPCTSTR CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetText() const { return m_sText; }

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetText(LPCTSTR lpszText) {
  m_sText = lpszText != NULL ? lpszText : _T("");
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetRelatedItem(
    INT nRelation, INT nCount, bool bVisibleOnly) {
  switch (nRelation) {
    case RELATION_PARENT:
      return m_pParent;
    case RELATION_CHILD: {
      TOOLBOX_ITEM_DATA* pChild = m_pFirstChild;
      while (pChild != NULL && !pChild->IsVisible(bVisibleOnly)) pChild = pChild->m_pNext;
      if (pChild == NULL || nCount == 0) return pChild;
      return pChild->GetRelatedItem(RELATION_SIBLING, nCount, bVisibleOnly);
    }
    case RELATION_SIBLING: {
      TOOLBOX_ITEM_DATA* pItem = this;
      while (nCount != 0) {
        pItem = nCount > 0 ? pItem->m_pNext : pItem->m_pPrev;
        if (pItem == NULL) return NULL;
        if (!pItem->IsVisible(bVisibleOnly)) continue;
        nCount += nCount > 0 ? -1 : 1;
      }
      return pItem;
    }
    case RELATION_FIRST_SIBLING: {
      TOOLBOX_ITEM_DATA* pItem = m_pParent != NULL ? m_pParent->m_pFirstChild : this;
      // No invisible record is answered: null when no sibling is visible.
      while (pItem != NULL && !pItem->IsVisible(bVisibleOnly)) pItem = pItem->m_pNext;
      return pItem;
    }
    case RELATION_LAST_SIBLING: {
      TOOLBOX_ITEM_DATA* pItem = this;
      while (pItem->m_pNext != NULL) pItem = pItem->m_pNext;
      while (pItem != NULL && !pItem->IsVisible(bVisibleOnly)) pItem = pItem->m_pPrev;
      return pItem;
    }
    case RELATION_FIRST_CHILD:
      return m_pFirstChild != NULL ? m_pFirstChild->GetRelatedItem(RELATION_FIRST_SIBLING, 0,
                                                                   bVisibleOnly)
                                   : NULL;
    case RELATION_LAST_CHILD:
      return m_pFirstChild != NULL ? m_pFirstChild->GetRelatedItem(RELATION_LAST_SIBLING, 0,
                                                                   bVisibleOnly)
                                   : NULL;
    case RELATION_VERTICAL: {
      if (nCount == 0 || m_pParent == NULL || IsGroup()) return this;
      TOOLBOX_ITEM_DATA* pFound = VerticalNeighbour(nCount > 0, bVisibleOnly);
      return pFound != NULL ? pFound : this;
    }
    case RELATION_ROW_START:
      return InIconGroup() ? RowStart() : this;
    case RELATION_ROW_END:
      return InIconGroup() ? RowEnd() : this;
    case RELATION_PAGE_UP:
    case RELATION_PAGE_DOWN:
      return this;
    default:
      return NULL;
  }
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::RowStart() {
  TOOLBOX_ITEM_DATA* pItem = this;
  while (pItem->m_pPrev != NULL && (pItem->m_pPrev->m_dwFlags & FLAG_ROW_END) == 0)
    pItem = pItem->m_pPrev;
  return pItem;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::RowEnd() {
  TOOLBOX_ITEM_DATA* pItem = this;
  while (pItem->m_pNext != NULL && (pItem->m_dwFlags & FLAG_ROW_END) == 0) pItem = pItem->m_pNext;
  return pItem;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::StepInRow(
    TOOLBOX_ITEM_DATA* pStart, INT nColumn, bool bVisibleOnly) {
  TOOLBOX_ITEM_DATA* pEnd = pStart->RowEnd();
  TOOLBOX_ITEM_DATA* pFound = NULL;
  for (TOOLBOX_ITEM_DATA* pItem = pStart;; pItem = pItem->m_pNext) {
    if (pItem->IsVisible(bVisibleOnly)) {
      pFound = pItem;
      if (nColumn-- == 0) break;
    }
    if (pItem == pEnd) break;
  }
  return pFound;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetColumnInRow(bool bVisibleOnly) {
  if (!InIconGroup()) return 0;
  INT nColumn = 0;
  for (TOOLBOX_ITEM_DATA* pItem = RowStart(); pItem != this; pItem = pItem->m_pNext)
    if (pItem->IsVisible(bVisibleOnly)) ++nColumn;
  return nColumn;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::VerticalNeighbour(
    bool bDown, bool bVisibleOnly) {
  if ((m_pParent->m_dwFlags & FLAG_LIST_VIEW) != 0)
    return GetRelatedItem(RELATION_SIBLING, bDown ? 1 : -1, bVisibleOnly);
  const INT nColumn = GetColumnInRow(bVisibleOnly);
  // The next or previous row of this group, skipping rows with nothing
  // visible in them.
  TOOLBOX_ITEM_DATA* pRow = bDown ? RowEnd()->m_pNext : RowStart()->m_pPrev;
  while (pRow != NULL) {
    TOOLBOX_ITEM_DATA* pStart = bDown ? pRow : pRow->RowStart();
    TOOLBOX_ITEM_DATA* pFound = StepInRow(pStart, nColumn, bVisibleOnly);
    if (pFound != NULL) return pFound;
    pRow = bDown ? pStart->RowEnd()->m_pNext : pStart->m_pPrev;
  }
  if (m_pWnd == NULL || (m_pWnd->GetToolBoxStyle() & STYLE_KEYS_ACROSS_GROUPS) == 0) return NULL;
  // On to the next or previous visible group with visible items.
  for (TOOLBOX_ITEM_DATA* pGroup = bDown ? m_pParent->m_pNext : m_pParent->m_pPrev; pGroup != NULL;
       pGroup = bDown ? pGroup->m_pNext : pGroup->m_pPrev) {
    if ((pGroup->m_dwFlags & FLAG_VISIBLE) == 0) continue;
    TOOLBOX_ITEM_DATA* pFirst = pGroup->GetRelatedItem(RELATION_FIRST_CHILD, 0, true);
    if (pFirst == NULL) continue;
    if (bDown) {
      TOOLBOX_ITEM_DATA* pFound = pFirst->GetRelatedItem(RELATION_SIBLING, nColumn, true);
      return pFound != NULL ? pFound : pFirst;
    }
    TOOLBOX_ITEM_DATA* pLast = pGroup->GetRelatedItem(RELATION_LAST_CHILD, 0, true);
    TOOLBOX_ITEM_DATA* pStart = (pGroup->m_dwFlags & FLAG_LIST_VIEW) != 0 ? pLast : pLast->RowStart();
    if (!pStart->IsVisible(true)) pStart = pStart->GetRelatedItem(RELATION_SIBLING, 1, true);
    TOOLBOX_ITEM_DATA* pFound =
        pStart != NULL ? pStart->GetRelatedItem(RELATION_SIBLING, nColumn, true) : NULL;
    return pFound != NULL ? pFound : pLast;
  }
  return NULL;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetIndexInParent(bool bVisibleOnly) const {
  if (m_pParent == NULL) return 0;
  INT nIndex = 0;
  for (const TOOLBOX_ITEM_DATA* pItem = m_pParent->m_pFirstChild; pItem != NULL && pItem != this;
       pItem = pItem->m_pNext)
    if (pItem->IsVisible(bVisibleOnly)) ++nIndex;
  return nIndex;
}

DWORD CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetFlags() const { return m_dwFlags; }

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::ClearOnSiblings(
    DWORD dwFlag) {
  for (TOOLBOX_ITEM_DATA* pItem = m_pPrev; pItem != NULL; pItem = pItem->m_pPrev)
    if ((pItem->m_dwFlags & dwFlag) != 0) {
      pItem->m_dwFlags &= ~dwFlag;
      return pItem;
    }
  for (TOOLBOX_ITEM_DATA* pItem = m_pNext; pItem != NULL; pItem = pItem->m_pNext)
    if ((pItem->m_dwFlags & dwFlag) != 0) {
      pItem->m_dwFlags &= ~dwFlag;
      return pItem;
    }
  return NULL;
}

DWORD CExtToolBoxWnd::TOOLBOX_ITEM_DATA::ModifyFlags(DWORD dwAdd, DWORD dwRemove) {
  const DWORD dwOld = m_dwFlags;
  const DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
  m_dwFlags = dwNew;
  const DWORD dwSet = dwNew & ~dwOld, dwCleared = dwOld & ~dwNew;
  CExtToolBoxWnd* pWnd = m_pWnd;
  if ((dwSet & FLAG_SELECTED) != 0) {
    TOOLBOX_ITEM_DATA* pPrevious = ClearOnSiblings(FLAG_SELECTED);
    if (pWnd != NULL) pWnd->OnItemSelectionChanged(pPrevious, this);
  } else if ((dwCleared & FLAG_SELECTED) != 0 && pWnd != NULL) {
    pWnd->OnItemSelectionChanged(this, NULL);
  }
  if ((dwSet & FLAG_EXPANDED) != 0) {
    TOOLBOX_ITEM_DATA* pPrevious = ClearOnSiblings(FLAG_EXPANDED);
    if (pWnd != NULL) pWnd->OnItemExpandedChanged(pPrevious, this);
  } else if ((dwCleared & FLAG_EXPANDED) != 0 && pWnd != NULL) {
    pWnd->OnItemExpandedChanged(this, NULL);
  }
  if (pWnd != NULL) {
    if ((dwNew & FLAG_HOT) != 0) {
      TOOLBOX_ITEM_DATA* pPrevious = pWnd->m_pItemHot;
      if (pPrevious != NULL && pPrevious != this) pPrevious->m_dwFlags &= ~FLAG_HOT;
      pWnd->m_pItemHot = this;
      if (pPrevious != this) pWnd->OnItemHoverChanged(pPrevious, this);
    } else if ((dwCleared & FLAG_HOT) != 0 && pWnd->m_pItemHot == this) {
      pWnd->m_pItemHot = NULL;
    }
  }
  return dwOld;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetChildCount(bool bVisibleOnly) const {
  INT nCount = 0;
  for (const TOOLBOX_ITEM_DATA* pChild = m_pFirstChild; pChild != NULL; pChild = pChild->m_pNext)
    if (pChild->IsVisible(bVisibleOnly)) ++nCount;
  return nCount;
}

CExtToolBoxWnd* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetToolBoxWnd() const { return m_pWnd; }

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetSiblingCount(bool bVisibleOnly) const {
  return m_pParent != NULL ? m_pParent->GetChildCount(bVisibleOnly) : 0;
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::RemoveAllChildren() {
  TOOLBOX_ITEM_DATA* pChild = m_pFirstChild;
  m_pFirstChild = NULL;
  while (pChild != NULL) {
    TOOLBOX_ITEM_DATA* pNext = pChild->m_pNext;
    pChild->m_pPrev = pChild->m_pNext = NULL;
    pChild->Remove(false);
    pChild = pNext;
  }
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::Remove(bool bUnlink) {
  RemoveAllChildren();
  if (m_pWnd != NULL) m_pWnd->OnItemRemoved(this);
  if (m_pParent != NULL && m_pParent->m_pFirstChild == this) m_pParent->m_pFirstChild = m_pNext;
  if (CExtToolBoxWnd* pWnd = m_pWnd) {
    if (pWnd->m_pItemExpanded == this) pWnd->m_pItemExpanded = NULL;
    if (pWnd->m_pItemCollapsing == this) pWnd->m_pItemCollapsing = NULL;
    if (pWnd->m_pItemHot == this) pWnd->m_pItemHot = NULL;
    if (pWnd->m_pItemPressed == this) {
      pWnd->m_pItemPressed = NULL;
      if (pWnd->GetSafeHwnd() != NULL) pWnd->PostMessage(WM_CANCELMODE);
    }
  }
  if (bUnlink) {
    if (m_pPrev != NULL) m_pPrev->m_pNext = m_pNext;
    if (m_pNext != NULL) m_pNext->m_pPrev = m_pPrev;
  }
  m_pPrev = m_pNext = NULL;
  delete this;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetSideOfExpanded() const {
  if ((m_dwFlags & FLAG_EXPANDED) != 0) return 0;
  for (const TOOLBOX_ITEM_DATA* pItem = m_pPrev; pItem != NULL; pItem = pItem->m_pPrev)
    if ((pItem->m_dwFlags & FLAG_EXPANDED) != 0) return -1;
  return 1;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetSelectedChild() {
  for (TOOLBOX_ITEM_DATA* pItem = m_pFirstChild; pItem != NULL; pItem = pItem->m_pNext)
    if ((pItem->m_dwFlags & (FLAG_VISIBLE | FLAG_SELECTED)) == (FLAG_VISIBLE | FLAG_SELECTED))
      return pItem;
  return NULL;
}

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::IsVisibleInTree() const {
  return m_pParent != NULL && (m_dwFlags & FLAG_VISIBLE) != 0 &&
         (m_pParent->m_pParent == NULL || (m_pParent->m_dwFlags & FLAG_VISIBLE) != 0);
}

HFONT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetFont() {
  return m_pWnd != NULL ? m_pWnd->GetItemFont(this) : NULL;
}

LPARAM CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetUserData() const { return m_lParam; }

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetUserData(LPARAM lParam) { m_lParam = lParam; }

// CExtToolBoxWnd ------------------------------------------------------------------------

CExtToolBoxWnd::CExtToolBoxWnd()
    : m_dwToolBoxStyle(STYLE_DEFAULT),
      m_pRoot(NULL),
      m_pItemHot(NULL),
      m_pItemPressed(NULL),
      m_pItemExpanded(NULL),
      m_pItemCollapsing(NULL) {
  m_pRoot = new TOOLBOX_ITEM_DATA(this, NULL);
  m_pRoot->m_dwFlags &= ~TOOLBOX_ITEM_DATA::FLAG_VISIBLE;
}

CExtToolBoxWnd::~CExtToolBoxWnd() { delete m_pRoot; }

DWORD CExtToolBoxWnd::GetToolBoxStyle() const { return m_dwToolBoxStyle; }

DWORD CExtToolBoxWnd::ModifyToolBoxStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  const DWORD dwOld = m_dwToolBoxStyle;
  m_dwToolBoxStyle = (dwOld | dwAdd) & ~dwRemove;
  if (bUpdate && GetSafeHwnd() != NULL) Invalidate();
  return dwOld;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::GetRootItem() { return m_pRoot; }

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::InsertItem(TOOLBOX_ITEM_DATA* pParent,
                                                              LPCTSTR lpszText,
                                                              const CExtCmdIcon* pIcon,
                                                              INT nPos, bool bUpdate) {
  if (pParent == NULL) pParent = m_pRoot;
  TOOLBOX_ITEM_DATA* pItem = new TOOLBOX_ITEM_DATA(this, pParent);
  if (pIcon != NULL && !pIcon->IsEmpty()) pItem->SetIcon(*pIcon);
  pItem->SetText(lpszText);
  TOOLBOX_ITEM_DATA* pBefore =
      nPos >= 0 && pParent->m_pFirstChild != NULL
          ? pParent->m_pFirstChild->GetRelatedItem(TOOLBOX_ITEM_DATA::RELATION_SIBLING, nPos)
          : NULL;
  if (pBefore != NULL) {
    pItem->m_pNext = pBefore;
    pItem->m_pPrev = pBefore->m_pPrev;
    if (pBefore->m_pPrev != NULL) pBefore->m_pPrev->m_pNext = pItem;
    pBefore->m_pPrev = pItem;
    if (pParent->m_pFirstChild == pBefore) pParent->m_pFirstChild = pItem;
  } else if (pParent->m_pFirstChild == NULL) {
    pParent->m_pFirstChild = pItem;
  } else {
    TOOLBOX_ITEM_DATA* pLast = pParent->m_pFirstChild;
    while (pLast->m_pNext != NULL) pLast = pLast->m_pNext;
    pLast->m_pNext = pItem;
    pItem->m_pPrev = pLast;
  }
  if (bUpdate && GetSafeHwnd() != NULL) Invalidate();
  return pItem;
}

void CExtToolBoxWnd::RemoveAllItems(bool bUpdate) {
  m_pRoot->RemoveAllChildren();
  if (bUpdate && GetSafeHwnd() != NULL) Invalidate();
}

void CExtToolBoxWnd::RemoveItem(TOOLBOX_ITEM_DATA* pItem, bool bUpdate) {
  if (pItem == NULL || pItem == m_pRoot) return;
  pItem->Remove(true);
  if (bUpdate && GetSafeHwnd() != NULL) Invalidate();
}

HFONT CExtToolBoxWnd::GetItemFont(TOOLBOX_ITEM_DATA* pItem) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const bool bCaption = pItem != NULL && pItem->m_pParent == m_pRoot;
  const DWORD dwBold = bCaption ? STYLE_BOLD_CAPTIONS : STYLE_BOLD_ITEMS;
  CFont& font = (GetToolBoxStyle() & dwBold) != 0 ? pPM->m_FontBold : pPM->m_FontNormal;
  return static_cast<HFONT>(font.GetSafeHandle());
}

void CExtToolBoxWnd::PaintItemBackground(CDC& dc, TOOLBOX_ITEM_DATA* pItem, const RECT& rc) {
  if (pItem == NULL || ::IsRectEmpty(&rc)) return;
  const DWORD dwExpanded = (GetToolBoxStyle() & STYLE_TREE_MODE) != 0
                               ? TOOLBOX_ITEM_DATA::FLAG_TREE_EXPANDED
                               : TOOLBOX_ITEM_DATA::FLAG_EXPANDED;
  const bool bExpanded = (pItem->GetFlags() & dwExpanded) != 0;
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const CExtPaintManager::INDEXED_GLYPH& glyph =
      *CExtPaintManager::g_StockGlyphs[bExpanded ? CExtPaintManager::STOCK_GLYPH_BOXED_MINUS
                                                 : CExtPaintManager::STOCK_GLYPH_BOXED_PLUS];
  const CSize sizeGlyph(glyph.m_nWidth, glyph.m_nHeight);
  const CRect rcArea = rc;
  const CRect rcGlyph(CPoint(rcArea.left + (rcArea.Width() - sizeGlyph.cx) / 2,
                             rcArea.top + (rcArea.Height() - sizeGlyph.cy) / 2),
                      sizeGlyph);
  // The box's inside in the window colour, then its border and sign.
  CRect rcInside = rcGlyph;
  rcInside.DeflateRect(1, 1);
  dc.FillSolidRect(&rcInside, pPM->ColorByIndex(COLOR_WINDOW, this));
  const COLORREF arrColors[2] = {0, pPM->ColorByIndex(kGlyphInkColor, this)};
  pPM->DrawIndexedGlyph(dc, rcGlyph.left, rcGlyph.top, glyph, arrColors);
}
