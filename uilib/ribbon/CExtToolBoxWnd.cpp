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
      while (pChild != NULL && bVisibleOnly && (pChild->m_dwFlags & FLAG_VISIBLE) == 0)
        pChild = pChild->m_pNext;
      if (pChild == NULL || nCount == 0) return pChild;
      return pChild->GetRelatedItem(RELATION_SIBLING, nCount, bVisibleOnly);
    }
    case RELATION_SIBLING: {
      TOOLBOX_ITEM_DATA* pItem = this;
      while (nCount != 0) {
        pItem = nCount > 0 ? pItem->m_pNext : pItem->m_pPrev;
        if (pItem == NULL) return NULL;
        if (bVisibleOnly && (pItem->m_dwFlags & FLAG_VISIBLE) == 0) continue;
        nCount += nCount > 0 ? -1 : 1;
      }
      return pItem;
    }
    default:
      return NULL;
  }
}

DWORD CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetFlags() const { return m_dwFlags; }

DWORD CExtToolBoxWnd::TOOLBOX_ITEM_DATA::ModifyFlags(DWORD dwAdd, DWORD dwRemove) {
  const DWORD dwOld = m_dwFlags;
  m_dwFlags = (dwOld & ~dwRemove) | dwAdd;
  return dwOld;
}

INT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetChildCount(bool bVisibleOnly) const {
  INT nCount = 0;
  for (const TOOLBOX_ITEM_DATA* pChild = m_pFirstChild; pChild != NULL; pChild = pChild->m_pNext)
    if (!bVisibleOnly || (pChild->m_dwFlags & FLAG_VISIBLE) != 0) ++nCount;
  return nCount;
}

CExtToolBoxWnd* CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetToolBoxWnd() const { return m_pWnd; }

HFONT CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetFont() {
  return m_pWnd != NULL ? m_pWnd->GetItemFont(this) : NULL;
}

LPARAM CExtToolBoxWnd::TOOLBOX_ITEM_DATA::GetUserData() const { return m_lParam; }

void CExtToolBoxWnd::TOOLBOX_ITEM_DATA::SetUserData(LPARAM lParam) { m_lParam = lParam; }

// CExtToolBoxWnd ------------------------------------------------------------------------

CExtToolBoxWnd::CExtToolBoxWnd() : m_dwToolBoxStyle(STYLE_DEFAULT), m_pRoot(NULL) {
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
  for (TOOLBOX_ITEM_DATA* pChild = m_pRoot->m_pFirstChild; pChild != NULL;) {
    TOOLBOX_ITEM_DATA* pNext = pChild->m_pNext;
    delete pChild;
    pChild = pNext;
  }
  m_pRoot->m_pFirstChild = NULL;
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
