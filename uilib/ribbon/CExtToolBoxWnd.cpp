#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtToolBoxWnd, CExtScrollWnd)

// CExtToolBoxWnd::TOOLBOX_ITEM_DATA ---------------------------------------------------

CExtToolBoxWnd::TOOLBOX_ITEM_DATA::TOOLBOX_ITEM_DATA(CExtToolBoxWnd* pWnd,
                                                     TOOLBOX_ITEM_DATA* pParent)
    : CExtAnimationClient(pWnd, true, false, 0, 10, 20),
      m_pWnd(pWnd),
      m_pParent(pParent),
      m_pFirstChild(NULL),
      m_pNext(NULL),
      m_pPrev(NULL),
      m_lParam(0),
      m_dwFlags(FLAGS_DEFAULT),
      m_sizeMeasured(0, 0),
      m_nPosX(0),
      m_nPosY(0) {}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA::~TOOLBOX_ITEM_DATA() {
  for (TOOLBOX_ITEM_DATA* pChild = m_pFirstChild; pChild != NULL;) {
    TOOLBOX_ITEM_DATA* pNext = pChild->m_pNext;
    delete pChild;
    pChild = pNext;
  }
}

CExtCmdIcon* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetIcon() {
  return m_pWnd != NULL ? m_pWnd->GetItemIcon(this) : &m_icon;
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetIcon(const CExtCmdIcon& icon) {
  m_icon.AssignFrom(icon);
}

LPCTSTR CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetText() const {
  TOOLBOX_ITEM_DATA* pThis = const_cast<TOOLBOX_ITEM_DATA*>(this);
  return m_pWnd != NULL ? m_pWnd->GetItemText(pThis) : static_cast<LPCTSTR>(m_sText);
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetText(LPCTSTR lpszText) {
  if (m_pWnd != NULL)
    m_pWnd->SetItemText(this, m_sText, lpszText);
  else
    m_sText = lpszText != NULL ? lpszText : _T("");
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::RefreshIcons() {
  m_icon.DiscardGeneratedImages();
  for (TOOLBOX_ITEM_DATA* pChild = m_pFirstChild; pChild != NULL; pChild = pChild->m_pNext)
    if ((pChild->m_dwFlags & FLAG_VISIBLE) != 0) pChild->RefreshIcons();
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
      return PageNeighbour(nRelation == RELATION_PAGE_DOWN, bVisibleOnly);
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

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::PageNeighbour(
    bool bDown, bool bVisibleOnly) {
  if (!bVisibleOnly || m_pParent == NULL || IsGroup() || (m_dwFlags & FLAG_VISIBLE) == 0 ||
      m_pWnd == NULL)
    return this;
  const INT nPage = m_pWnd->GetItemsRect().Height();
  if (nPage <= 0) return this;
  if (nPage < m_sizeMeasured.cy) return GetRelatedItem(RELATION_VERTICAL, bDown ? 1 : -1, true);
  const bool bIcons = InIconGroup();
  const INT nColumn = GetColumnInRow(true);
  // Rows of the group: one visible item each in a list, else the marked
  // rows of icons; a row is its start and answers its top and height.
  auto rowTop = [](TOOLBOX_ITEM_DATA* pStart) { return pStart->m_nPosY; };
  auto rowHeight = [bIcons](TOOLBOX_ITEM_DATA* pStart) {
    if (!bIcons) return INT(pStart->m_sizeMeasured.cy);
    INT nHeight = 0;
    TOOLBOX_ITEM_DATA* pEnd = pStart->RowEnd();
    for (TOOLBOX_ITEM_DATA* pItem = pStart;; pItem = pItem->m_pNext) {
      if ((pItem->m_dwFlags & FLAG_VISIBLE) != 0)
        nHeight = std::max(nHeight, INT(pItem->m_sizeMeasured.cy));
      if (pItem == pEnd) break;
    }
    return nHeight;
  };
  auto nextRow = [bIcons, bDown](TOOLBOX_ITEM_DATA* pStart) -> TOOLBOX_ITEM_DATA* {
    if (!bIcons) return pStart->GetRelatedItem(RELATION_SIBLING, bDown ? 1 : -1, true);
    for (TOOLBOX_ITEM_DATA* pRow = bDown ? pStart->RowEnd()->m_pNext : pStart->m_pPrev;
         pRow != NULL; pRow = bDown ? pRow->RowEnd()->m_pNext : pRow->RowStart()->m_pPrev) {
      TOOLBOX_ITEM_DATA* pRowStart = bDown ? pRow : pRow->RowStart();
      if (StepInRow(pRowStart, 0, true) != NULL) return pRowStart;
      if (!bDown) pRow = pRowStart;
    }
    return NULL;
  };
  TOOLBOX_ITEM_DATA* pStart = bIcons ? RowStart() : this;
  const INT nTop = m_nPosY;
  TOOLBOX_ITEM_DATA* pBest = pStart;
  for (TOOLBOX_ITEM_DATA* pRow = nextRow(pStart); pRow != NULL; pRow = nextRow(pRow)) {
    const bool bWithin = bDown ? rowTop(pRow) + rowHeight(pRow) <= nTop + nPage
                               : rowTop(pRow) >= nTop - nPage;
    if (!bWithin) break;
    pBest = pRow;
  }
  if (pBest == pStart) return this;
  if (!bIcons) return pBest;
  TOOLBOX_ITEM_DATA* pFound = StepInRow(pBest, nColumn, true);
  return pFound != NULL ? pFound : this;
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
  // A hot, selected or pressed change cross-fades from the look before it.
  const DWORD kAnimatedFlags = FLAG_HOT | FLAG_SELECTED | FLAG_PRESSED;
  const bool bSnapshots = ((dwOld ^ dwNew) & kAnimatedFlags) != 0 && !IsSnapshotLocked();
  const int eKind = (dwNew & (FLAG_HOT | FLAG_SELECTED | FLAG_EXPANDED)) != 0 ? 0 : 1;
  if (bSnapshots) {
    LockSnapshots();
    ClearSnapshots();
    const RECT rcTarget = GetTargetRect();
    SetTargetRect(&rcTarget);
    CaptureSiteAndAnimate(false, eKind);
  }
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
  if (bSnapshots) {
    CaptureSiteAndAnimate(true, eKind);
    UnlockSnapshots();
  }
  return dwOld;
}

RECT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetTargetRect() const {
  if (m_pWnd == NULL) return CExtAnimationClient::GetTargetRect();
  return m_pWnd->GetItemRect(const_cast<TOOLBOX_ITEM_DATA*>(this));
}

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect,
                                                               bool bStart, int eAnimationKind) {
  if (pDC != NULL && pDC->GetSafeHdc() != NULL && m_pWnd != NULL && m_pWnd->GetSafeHwnd() != NULL)
    m_pWnd->OnPaintScrollContent(*pDC);
  return CExtAnimationClient::TakeSnapshotAndAnimate(pDC, pRect, bStart, eAnimationKind);
}

const CExtAnimationParameters* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::QueryAnimationParameters(
    int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (m_pWnd == NULL || pPM == NULL) return NULL;
  return pPM->GetAnimationParameters(eAnimationKind, m_pWnd, this, 0);
}

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::PaintAnimationFrame(CDC& dc, const RECT& rc) {
  if (IsSnapshotLocked() || !IsAnimating(GetAnimationKind())) return false;
  if (!::EqualRect(&rc, &m_rcTarget)) {
    // The layout moved the record: its snapshots show another place.
    if (m_pWnd != NULL) m_pWnd->StopClientAnimation(this);
    ClearSnapshots();
    FinishAnimation(GetAnimationKind());
    return false;
  }
  return PaintFrame(&dc);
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
    if (pWnd->m_hWndEditor != NULL) {
      auto* pEditor =
          dynamic_cast<CItemTextEditWnd*>(CWnd::FromHandlePermanent(pWnd->m_hWndEditor));
      if (pEditor != NULL && pEditor->GetItem() == this) pWnd->DestroyItemEditor(pWnd->m_hWndEditor);
    }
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

CSize CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetMeasuredSize() const { return m_sizeMeasured; }

CSize CExtToolBoxWnd::TOOLBOX_ITEM_DATA::Measure(CDC& dc) {
  if (m_pWnd != NULL) m_sizeMeasured = m_pWnd->MeasureItem(this, dc);
  return m_sizeMeasured;
}

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::Paint(CDC& dc, const RECT& rc) {
  if (m_pWnd != NULL) m_pWnd->PaintItemContent(this, rc, dc);
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetPosY(INT nPosY) {
  const INT nOld = m_nPosY;
  m_nPosY = nPosY;
  return nOld;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetPosY() const { return m_nPosY; }

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetPosX(INT nPosX) {
  const INT nOld = m_nPosX;
  m_nPosX = nPosX;
  return nOld;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetPosX() const { return m_nPosX; }

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::NeedsContentExpand() {
  if (m_pParent == NULL || m_pWnd == NULL || !IsVisibleInTree()) return false;
  const DWORD dwStyle = m_pWnd->GetToolBoxStyle();
  if (IsGroup()) {
    if ((dwStyle & STYLE_EXPAND_CAPTION) == 0) return false;
  } else if (InIconGroup() || (dwStyle & STYLE_EXPAND_LIST_ITEM) == 0) {
    return false;
  }
  return IsTextClipped();
}

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::NeedsToolTip() {
  if (m_pParent == NULL || m_pWnd == NULL || !IsVisibleInTree()) return false;
  const LPCTSTR lpszText = GetText();
  if (lpszText == NULL || lpszText[0] == _T('\0')) return false;
  const DWORD dwStyle = m_pWnd->GetToolBoxStyle();
  if (IsGroup()) return (dwStyle & STYLE_TIP_CAPTION) != 0 && IsTextClipped();
  if (InIconGroup()) return (dwStyle & STYLE_TIP_ICON_ITEM) != 0;
  return (dwStyle & STYLE_TIP_LIST_ITEM) != 0 && IsTextClipped();
}

bool CExtToolBoxWnd::TOOLBOX_ITEM_DATA::IsTextClipped() {
  if (m_pParent == NULL || m_pWnd == NULL || !IsVisibleInTree()) return false;
  return m_pWnd->GetItemRect(this).Width() < m_sizeMeasured.cx;
}

// CExtToolBoxWnd ------------------------------------------------------------------------

const char* const CExtToolBoxWnd::g_szClassName = "Vantrex-ToolBoxWnd";

bool CExtToolBoxWnd::RegisterToolBoxWndClass() {
  return ExtRegisterWndClass(g_szClassName,
                             CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS);
}

CExtToolBoxWnd::CExtToolBoxWnd()
    : m_clrBkgnd1(COLORREF(-1)),
      m_clrBkgnd2(COLORREF(-1)),
      m_nGradientDirection(0),
      m_nStateBits(STATE_LAYOUT_NEEDED),
      m_dwToolBoxStyle(STYLE_DEFAULT),
      m_pRoot(NULL),
      m_pItemExpanded(NULL),
      m_pItemCollapsing(NULL),
      m_pItemPressed(NULL),
      m_pItemHot(NULL),
      m_nUpperCaptionsHeight(0),
      m_nLowerCaptionsHeight(0),
      m_nTreeContentHeight(0),
      m_nItemsHeight(0),
      m_nCollapsingItemsHeight(0),
      m_nScrollRepeatCount(0),
      m_nScrollOffset(0),
      m_nScrollLimit(0),
      m_nCollapsingOffset(0),
      m_nCollapsingLimit(0),
      m_nLowerCaptionsTop(0),
      m_rcItems(0, 0, 0, 0),
      m_rcCollapsingItems(0, 0, 0, 0),
      m_rcButtonUp(0, 0, 0, 0),
      m_rcButtonDown(0, 0, 0, 0),
      m_rcCollapsingButtonUp(0, 0, 0, 0),
      m_rcCollapsingButtonDown(0, 0, 0, 0),
      m_nSlideProgress(-1),
      m_hWndEditor(NULL),
      m_ptDragStart(-1, -1),
      m_sizeIconMargins(6, 5) {
  // The scroll window's bridge hears of painter changes; the site needs no
  // second one.
  CExtAnimationSite::UnregisterBridge();
  m_pRoot = new TOOLBOX_ITEM_DATA(this, NULL);
  m_pRoot->m_dwFlags &= ~TOOLBOX_ITEM_DATA::FLAG_VISIBLE;
}

HWND CExtToolBoxWnd::GetSiteWindow() const { return m_hWnd; }

CExtToolBoxWnd::~CExtToolBoxWnd() {
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) DestroyWindow();
  m_pItemExpanded = NULL;
  RemoveAllItems(false);
  delete m_pRoot;
  m_pRoot = NULL;
}

BOOL CExtToolBoxWnd::Create(CWnd* pParentWnd, const RECT& rc, UINT nID, DWORD dwWindowStyle,
                            DWORD dwToolBoxStyle) {
  if (!RegisterToolBoxWndClass()) return FALSE;
  m_dwToolBoxStyle = dwToolBoxStyle;
  m_nStateBits |= STATE_STYLE_GIVEN;
  if (!CWnd::Create(g_szClassName, NULL, dwWindowStyle, rc, pParentWnd, nID)) return FALSE;
  if (!InitAfterCreate()) AfxThrowMemoryException();
  return TRUE;
}

BOOL CExtToolBoxWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterToolBoxWndClass()) return FALSE;
  cs.lpszClass = g_szClassName;
  return CExtScrollWnd::PreCreateWindow(cs);
}

void CExtToolBoxWnd::PreSubclassWindow() {
  CExtScrollWnd::PreSubclassWindow();
  if ((m_nStateBits & STATE_STYLE_GIVEN) != 0) return;
  // A window made elsewhere (a dialog template) carries the tool box style
  // in the low word of its window style.
  const DWORD dwStyle = GetStyle();
  m_dwToolBoxStyle = dwStyle & 0xFFFF;
  ModifyStyle(0xFFFF, 0);
  // No exception here: this may run inside the creation hook of the window;
  // a window without its tip control and bar still works.
  InitAfterCreate();
}

bool CExtToolBoxWnd::InitAfterCreate() {
  if (GetSafeHwnd() == NULL) return false;
  HookSiteWindow(true);
  EnableToolTips(TRUE);
  // The tip window is made when a tip is first wanted (EnsureToolTip): a
  // tool box that is never hovered, as a gallery popup opened and closed
  // from the keyboard, never needs one, and making it (a window of its own
  // with its fonts) was a good part of each gallery popup's opening. The
  // bar is made the same way, when the content first needs it
  // (EnableScrollBars).
  m_nStateBits |= STATE_MADE;
  UpdateToolBox(false, false);
  return true;
}

bool CExtToolBoxWnd::CreateScrollBarCtrl() {
  if (m_wndScrollBar.GetSafeHwnd() != NULL) return true;
  m_wndScrollBar.m_nSide = 3;
  // Deviation: the bar is made when the content is first taller than the view, shown and enabled where the layout puts it; a tool box whose content fits never makes it, and made hidden with the tool box it was then enabled, shown and moved, each a round trip to the window system.
  m_wndScrollBar.UpdateMetrics();
  CRect rc(0, 0, 0, 0);
  GetClientRect(&rc);
  rc.left = std::max(rc.left, rc.right - LONG(m_wndScrollBar.m_nVertBarWidth));
  return m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rc, this, 1) != FALSE;
}

void CExtToolBoxWnd::EnableScrollBars(int nBar, bool bEnable) {
  const bool bVert = nBar == SB_VERT || nBar == 3;
  if (bVert && m_wndScrollBar.GetSafeHwnd() == NULL && GetScrollBarCtrl(SB_VERT) == NULL) {
    // Without its bar the tool box has nothing to hide; the window's own
    // bar is never its bar.
    if (!bEnable || (m_nStateBits & STATE_MADE) == 0 || !CreateScrollBarCtrl()) {
      if (nBar == 3) CExtScrollWnd::EnableScrollBars(SB_HORZ, bEnable);
      return;
    }
  }
  CExtScrollWnd::EnableScrollBars(nBar, bEnable);
}

bool CExtToolBoxWnd::SetScrollInfoEx(int nBar, SCROLLINFO* pInfo, bool bRedraw) {
  // A bar not on the screen yet (the popup it is in still hidden) is
  // painted when it shows: redrawn now it asked for a device context only
  // to find nothing to draw on.
  return CExtScrollWnd::SetScrollInfoEx(nBar, pInfo, bRedraw && IsWindowVisible());
}

void CExtToolBoxWnd::SetScrollPosEx(int nBar, int nPos, bool bRedraw) {
  // The window's own bars are never the tool box's: without its bar window
  // there is no position to keep, and telling the window's own bar one drew
  // that bar's frame.
  if (GetScrollBarCtrl(nBar) == NULL) return;
  CExtScrollWnd::SetScrollPosEx(nBar, nPos, bRedraw);
}

CScrollBar* CExtToolBoxWnd::GetScrollBarCtrl(int nBar) const {
  if (nBar != SB_VERT || GetSafeHwnd() == NULL || m_wndScrollBar.GetSafeHwnd() == NULL)
    return NULL;
  return const_cast<CExtScrollBar*>(&m_wndScrollBar);
}

void CExtToolBoxWnd::UpdateToolBox(bool bUpdateNow, bool bRevealSelection) {
  m_nStateBits |= STATE_LAYOUT_NEEDED;
  if (!bUpdateNow || GetSafeHwnd() == NULL || !IsWindowVisible()) return;
  if ((GetToolBoxStyle() & STYLE_TREE_SCROLL_BAR) != 0) UpdateScrollBars();
  RecalcLayout(bRevealSelection, 0);
  Invalidate(TRUE);
}

DWORD CExtToolBoxWnd::GetToolBoxStyle() const { return m_dwToolBoxStyle; }

DWORD CExtToolBoxWnd::ModifyToolBoxStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  const DWORD dwOld = m_dwToolBoxStyle;
  m_dwToolBoxStyle = (dwOld | dwAdd) & ~dwRemove;
  UpdateToolBox(bUpdate, false);
  return dwOld;
}

CToolTipCtrl& CExtToolBoxWnd::GetToolTipCtrl() {
  EnsureToolTip();
  return m_wndToolTip;
}

bool CExtToolBoxWnd::EnsureToolTip() {
  if (m_wndToolTip.GetSafeHwnd() != NULL) return true;
  if (GetSafeHwnd() == NULL || !m_wndToolTip.Create(this)) return false;
  m_wndToolTip.Activate(TRUE);
  return true;
}

CExtContentExpandWnd& CExtToolBoxWnd::GetContentExpandWnd() { return m_wndContentExpand; }

HWND CExtToolBoxWnd::GetItemEditorHwnd() const { return m_hWndEditor; }

CRect CExtToolBoxWnd::GetItemsRect() const { return m_rcItems; }

void CExtToolBoxWnd::SetScrollOffset(INT nOffset, bool bUpdate) {
  m_nScrollOffset = std::max(0, std::min(nOffset, m_nScrollLimit));
  UpdateToolBox(bUpdate, false);
}

INT CExtToolBoxWnd::GetScrollOffset() const { return m_nScrollOffset; }

INT CExtToolBoxWnd::GetScrollLimit() const { return m_nScrollLimit; }

bool CExtToolBoxWnd::CanScroll(bool bTowardsStart) const {
  return bTowardsStart ? m_nScrollOffset > 0 : m_nScrollOffset < m_nScrollLimit;
}

bool CExtToolBoxWnd::CanScrollSecondary(bool bTowardsStart) const {
  return bTowardsStart ? m_nCollapsingOffset > 0 : m_nCollapsingOffset < m_nCollapsingLimit;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::GetRootItem() { return m_pRoot; }

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::GetExpandedGroup() { return m_pItemExpanded; }

CExtCmdIcon* CExtToolBoxWnd::GetItemIcon(TOOLBOX_ITEM_DATA* pItem) {
  return pItem != NULL ? &pItem->m_icon : NULL;
}

LPCTSTR CExtToolBoxWnd::GetItemText(TOOLBOX_ITEM_DATA* pItem) {
  return pItem != NULL ? static_cast<LPCTSTR>(pItem->m_sText) : _T("");
}

void CExtToolBoxWnd::SetItemText(TOOLBOX_ITEM_DATA*, CString& sTextMember, LPCTSTR lpszText) {
  sTextMember = lpszText != NULL ? lpszText : _T("");
}

CSize CExtToolBoxWnd::GetIconItemMargins(TOOLBOX_ITEM_DATA*) { return m_sizeIconMargins; }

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
  OnItemInserted(pItem);
  UpdateToolBox(bUpdate, true);
  return pItem;
}

CExtToolBoxWnd::TOOLBOX_ITEM_DATA* CExtToolBoxWnd::InsertItem(TOOLBOX_ITEM_DATA* pParent,
                                                              LPCTSTR lpszText, HICON hIcon,
                                                              bool bKeepHandle, INT nPos,
                                                              bool bUpdate) {
  CExtCmdIcon icon;
  if (hIcon != NULL) icon.AssignFromIconHandle(hIcon, bKeepHandle);
  return InsertItem(pParent, lpszText, &icon, nPos, bUpdate);
}

void CExtToolBoxWnd::RemoveAllItems(bool bUpdate) {
  m_pItemExpanded = NULL;
  m_pRoot->RemoveAllChildren();
  UpdateToolBox(bUpdate, false);
}

void CExtToolBoxWnd::RemoveItem(TOOLBOX_ITEM_DATA* pItem, bool bChildrenOnly, bool bUpdate) {
  if (pItem == NULL) return;
  if (bChildrenOnly) {
    pItem->RemoveAllChildren();
  } else {
    if (pItem == m_pRoot) return;  // the root stays; its children go with RemoveAllItems
    pItem->Remove(true);
  }
  UpdateToolBox(bUpdate, true);
}

HFONT CExtToolBoxWnd::GetItemFont(TOOLBOX_ITEM_DATA* pItem) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  const bool bCaption = IsCaption(pItem);
  const DWORD dwBold = bCaption ? STYLE_BOLD_CAPTIONS : STYLE_BOLD_ITEMS;
  CFont& font = (GetToolBoxStyle() & dwBold) != 0 ? pPM->m_FontBold : pPM->m_FontNormal;
  return static_cast<HFONT>(font.GetSafeHandle());
}
