// CExtTabWnd: measuring items, the layout of items, reserved area and
// buttons, scrolling, the frame layout protocol, system changes and
// painting through the installed painter.
#include "uilib/dialogs/CExtTabWnd.h"

#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>

namespace {

// Rectangles seen along the strip's axis and across it.
INT AlongStart(const CRect& rc, bool bHorz) { return bHorz ? rc.left : rc.top; }
INT AlongEnd(const CRect& rc, bool bHorz) { return bHorz ? rc.right : rc.bottom; }
INT CrossStart(const CRect& rc, bool bHorz) { return bHorz ? rc.top : rc.left; }
INT AlongLength(const CRect& rc, bool bHorz) { return bHorz ? rc.Width() : rc.Height(); }
INT AlongOf(const CSize& size, bool bHorz) { return bHorz ? size.cx : size.cy; }
INT CrossOf(const CSize& size, bool bHorz) { return bHorz ? size.cy : size.cx; }

CRect AxisRect(bool bHorz, INT nAlongStart, INT nAlongEnd, INT nCrossStart, INT nCrossEnd) {
  return bHorz ? CRect(nAlongStart, nCrossStart, nAlongEnd, nCrossEnd)
               : CRect(nCrossStart, nAlongStart, nCrossEnd, nAlongEnd);
}

void SetAlong(CRect& rc, bool bHorz, INT nStart, INT nEnd) {
  if (bHorz) {
    rc.left = nStart;
    rc.right = nEnd;
  } else {
    rc.top = nStart;
    rc.bottom = nEnd;
  }
}

void OffsetAlong(CRect& rc, bool bHorz, INT nOffset) {
  rc.OffsetRect(bHorz ? nOffset : 0, bHorz ? 0 : nOffset);
}

void SetAlongLength(CSize& size, bool bHorz, INT nLength) {
  (bHorz ? size.cx : size.cy) = nLength;
}

// A DC of the screen for measuring outside any window.
class CScreenDC : public CDC {
 public:
  CScreenDC() { Attach(::GetDC(NULL)); }
  ~CScreenDC() override {
    HDC hDC = Detach();
    if (hDC != NULL) ::ReleaseDC(NULL, hDC);
  }
};

}  // namespace

// Measuring ----------------------------------------------------------------------------

CSize CExtTabWnd::TAB_ITEM_INFO::Measure(CDC* pDC) {
  CScreenDC* pScreenDC = pDC == NULL ? new CScreenDC : NULL;
  CDC& dc = pDC != NULL ? *pDC : *pScreenDC;
  const DWORD dwStyle = GetItemStyle();
  // Vertical strips measure with the horizontal font and turn the result.
  CFont* pFont = m_pWndTab->GetTabFont((dwStyle & ITEM_SELECTED) != 0, ORIENT_TOP);
  const LPCTSTR lpszText = GetText();
  m_sizeText = CExtPaintManager::MeasureTextRect(
                   dc, static_cast<HFONT>(pFont->GetSafeHandle()), lpszText, DT_SINGLELINE)
                   .Size();
  if (m_pWndTab->MeasuresBothFonts()) {
    CFont* pOther = m_pWndTab->GetTabFont((dwStyle & ITEM_SELECTED) == 0, ORIENT_TOP);
    const CSize sizeOther = CExtPaintManager::MeasureTextRect(
                                dc, static_cast<HFONT>(pOther->GetSafeHandle()), lpszText,
                                DT_SINGLELINE)
                                .Size();
    m_sizeText.cx = std::max(m_sizeText.cx, sizeOther.cx);
    m_sizeText.cy = std::max(m_sizeText.cy, sizeOther.cy);
  }
  m_sizeIcon = GetIconSize();

  CSize size;
  if (m_pWndTab->IsHorizontal()) {
    size.cx = m_sizeIcon.cx + (m_sizeIcon.cx > 0 ? 3 : 0) + m_sizeText.cx + 7;
    size.cy = std::max(m_sizeText.cy, m_sizeIcon.cy) + 4;
  } else {
    // Vertical text needs room before and after its run.
    m_sizeText.cx += 10;
    m_sizeText.cy += 2;
    size.cx = std::max(m_sizeText.cy + 2, m_sizeIcon.cx) + 4;
    size.cy = m_sizeIcon.cy + (m_sizeIcon.cy > 0 ? 3 : 0) + m_sizeText.cx + 17;
  }
  const bool bHorz = m_pWndTab->IsHorizontal();
  if (AlongOf(size, bHorz) < kMinItemLength) SetAlongLength(size, bHorz, kMinItemLength);
  if (bHorz)
    size.cy = std::max<LONG>(size.cy, kMinItemThickness);
  else
    size.cx = std::max<LONG>(size.cx, kMinItemThickness);
  m_pWndTab->AdjustItemSize(this, &dc, size);
  m_sizeMeasured = size;
  delete pScreenDC;
  return size;
}

// Layout ----------------------------------------------------------------------------------

void CExtTabWnd::GetStripRect(RECT* pRect) {
  if (!m_rcForcedLayout.IsRectEmpty())
    *pRect = m_rcForcedLayout;
  else
    GetClientRect(pRect);
}

void CExtTabWnd::UpdateLayout() {
  if (m_hWnd == NULL || (m_nStateFlags & STATE_LAYOUT_DIRTY) == 0) return;
  m_nStateFlags &= ~BYTE(STATE_LAYOUT_DIRTY | STATE_SOME_SHORTENED);
  m_rcTabItemsArea.SetRectEmpty();
  m_rcTabNearBorderArea.SetRectEmpty();
  m_nIndexVisFirst = m_nIndexVisLast = -1;
  CRect rcClient;
  GetStripRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  m_rcTabItemsArea = rcClient;

  CClientDC dc(this);
  const bool bLaidOut = GuardLook([&] {
    if (IsMultiRowLayout()) {
      LayoutMultiRow(dc, rcClient);
      return;
    }
    const bool bHorz = IsHorizontal();
    INT nLargestCross = 0;
    MeasureItems(dc, nLargestCross);

    INT nMarginBefore = 0, nMarginAfter = 0, nMarginAcross = 0;
    GetStripMargins(nMarginBefore, nMarginAfter, nMarginAcross);
    CSize sizeButton(0, 0);
    GetButtonSize(sizeButton, dc, nLargestCross);
    const INT nButtonExtent = AlongOf(sizeButton, bHorz);
    const INT nButtons = CalcButtonsExtent(nButtonExtent, kButtonGap) + nMarginAfter;
    const INT h = std::max<INT>(nLargestCross, kMinItemThickness);

    // Across the axis: the items at the strip's outer edge, the rest of the
    // client area reserved.
    CRect& rcItems = m_rcTabItemsArea;
    CRect& rcReserved = m_rcTabNearBorderArea;
    switch (GetOrientation()) {
      case ORIENT_TOP:
        rcItems.top = rcClient.top + nMarginAcross;
        rcItems.bottom = std::min<INT>(rcItems.top + h, rcClient.bottom);
        if (rcItems.bottom < rcClient.bottom)
          rcReserved.SetRect(rcClient.left, rcItems.bottom, rcClient.right, rcClient.bottom);
        break;
      case ORIENT_BOTTOM:
        rcItems.bottom = rcClient.bottom - nMarginAcross;
        rcItems.top = std::max<INT>(rcItems.bottom - h, rcClient.top);
        if (rcItems.top > rcClient.top)
          rcReserved.SetRect(rcClient.left, rcClient.top, rcClient.right, rcItems.top);
        break;
      case ORIENT_LEFT:
        rcItems.left = rcClient.left + nMarginAcross;
        rcItems.right = std::min<INT>(rcItems.left + h, rcClient.right);
        if (rcItems.right < rcClient.right)
          rcReserved.SetRect(rcItems.right, rcClient.top, rcClient.right, rcClient.bottom);
        break;
      case ORIENT_RIGHT:
        rcItems.right = rcClient.right - nMarginAcross;
        rcItems.left = std::max<INT>(rcItems.right - h, rcClient.left);
        if (rcItems.left > rcClient.left)
          rcReserved.SetRect(rcClient.left, rcClient.top, rcItems.left, rcClient.bottom);
        break;
    }
    SetAlong(rcItems, bHorz, AlongStart(rcClient, bHorz) + nMarginBefore,
             AlongEnd(rcClient, bHorz) - nButtons);
    const INT nItemsLength = AlongLength(rcItems, bHorz);
    m_nScrollMaxPos = std::max(0, m_nItemsExtent - nItemsLength);
    m_nScrollPos = std::min(std::max(m_nScrollPos, 0), m_nScrollMaxPos);

    // Equal lengths when the items do not fit (or always).
    if ((m_dwTabWndStyle & STYLE_EQUAL_LENGTHS) != 0 && !IsGroupedMode() &&
        m_nVisibleItemCount > 0 &&
        (HasScrollRange() || (m_dwTabWndStyle & STYLE_FULL_WIDTH) != 0)) {
      INT nLength = nItemsLength / m_nVisibleItemCount;
      if (nLength <= kMinItemLength) nLength = kMinItemLength;
      for (INT i = 0; i < GetItemCount(); ++i) {
        TAB_ITEM_INFO* pTii = m_arrItems[i];
        if (!pTii->IsVisible()) continue;
        if (AlongOf(pTii->m_sizeMeasured, bHorz) > nLength) {
          pTii->m_nLayoutFlags |= TAB_ITEM_INFO::LAYOUT_SHORTENED;
          m_nStateFlags |= STATE_SOME_SHORTENED;
        }
        SetAlongLength(pTii->m_sizeMeasured, bHorz, nLength);
      }
    }

    // Buttons from the far end, centred across the items.
    CRect rcFirst(0, 0, sizeButton.cx, sizeButton.cy);
    const INT nFarEdge = AlongEnd(rcClient, bHorz) - nMarginAfter - 2;
    const INT nCrossOffset =
        CrossStart(rcItems, bHorz) +
        ((bHorz ? rcItems.Height() : rcItems.Width()) - CrossOf(sizeButton, bHorz)) / 2;
    rcFirst.OffsetRect(bHorz ? nFarEdge - sizeButton.cx : nCrossOffset,
                       bHorz ? nCrossOffset : nFarEdge - sizeButton.cy);
    LayoutButtons(rcFirst, nButtonExtent, kButtonGap);

    PlaceItems();
  });
  if (!bLaidOut) {
    // A look that failed leaves an empty strip rather than a half layout.
    m_rcTabItemsArea.SetRectEmpty();
    m_rcTabNearBorderArea.SetRectEmpty();
    m_nIndexVisFirst = m_nIndexVisLast = -1;
    m_nScrollPos = m_nScrollMaxPos = 0;
    CRect rcNone(0, 0, 0, 0);
    LayoutButtons(rcNone, 0, 0);
    for (CRect* prc : {&m_rcBtnPrev, &m_rcBtnNext, &m_rcBtnHome, &m_rcBtnEnd, &m_rcBtnHelp,
                       &m_rcBtnClose, &m_rcBtnTabList})
      prc->SetRectEmpty();
  }
}

void CExtTabWnd::MeasureItems(CDC& dc, INT& nLargestCross) {
  const bool bHorz = IsHorizontal();
  const INT nCount = GetItemCount();
  nLargestCross = 0;
  for (INT i = 0; i < nCount; ++i) m_arrItems[i]->m_nLayoutFlags = 0;
  auto MeasureOne = [&](TAB_ITEM_INFO* pTii) {
    const CSize size = pTii->Measure(&dc);
    nLargestCross = std::max<INT>(nLargestCross, CrossOf(size, bHorz));
    return AlongOf(size, bHorz);
  };

  if (!IsGroupedMode()) {
    m_nItemsExtent = 0;
    for (INT i = 0; i < nCount; ++i)
      if (m_arrItems[i]->IsVisible()) m_nItemsExtent += MeasureOne(m_arrItems[i]);
    return;
  }

  m_nItemsExtent = 10;
  if ((m_dwTabWndStyle & STYLE_GROUPED_EXPAND_ITEMS) != 0) {
    bool bFirst = true;
    for (INT i = 0; i < nCount; ++i) {
      TAB_ITEM_INFO* pTii = m_arrItems[i];
      if (!pTii->IsVisible()) continue;
      if (pTii->IsGroupStart() && !bFirst) m_nItemsExtent += kGroupGap;
      m_nItemsExtent += MeasureOne(pTii);
      bFirst = false;
    }
    return;
  }

  // Groups as wholes: the active item at full length, the others as icons.
  bool bFirstMeasured = true;
  for (INT i = 0; i < nCount;) {
    if (!m_arrItems[i]->IsVisible()) {
      ++i;
      continue;
    }
    INT nEnd = i + 1;
    while (nEnd < nCount && !m_arrItems[nEnd]->IsGroupStart()) ++nEnd;
    INT nFull = 0, nShort = 0;
    for (INT j = i; j < nEnd; ++j) {
      TAB_ITEM_INFO* pTii = m_arrItems[j];
      const INT nLength = MeasureOne(pTii);
      nFull = std::max(nFull, nLength);
      if (AlongOf(pTii->m_sizeIcon, bHorz) > 0)
        nShort = std::max<INT>(nShort, nLength - pTii->m_sizeText.cx - 3);
    }
    m_nItemsExtent += nFull + (nEnd - i - 1) * nShort;
    if (m_arrItems[i]->IsGroupStart() && !bFirstMeasured) m_nItemsExtent += kGroupGap;
    bFirstMeasured = false;
    for (INT j = i; j < nEnd; ++j) {
      TAB_ITEM_INFO* pTii = m_arrItems[j];
      INT nLength = pTii->IsInGroupActive() ? nFull : nShort;
      // An inactive item without an icon has no icon-only form: it keeps its
      // own length (with the short one it would be a sliver or nothing).
      if (!pTii->IsInGroupActive() && AlongOf(pTii->m_sizeIcon, bHorz) <= 0) {
        nLength = AlongOf(pTii->m_sizeMeasured, bHorz);
        m_nItemsExtent += nLength - nShort;
      }
      SetAlongLength(pTii->m_sizeMeasured, bHorz, nLength);
    }
    i = nEnd;
  }
}

void CExtTabWnd::PlaceItems() {
  const bool bHorz = IsHorizontal();
  const bool bGrouped = IsGroupedMode();
  const INT nItemsStart = AlongStart(m_rcTabItemsArea, bHorz);
  const INT nItemsLength = AlongLength(m_rcTabItemsArea, bHorz);
  const INT nCrossStart = CrossStart(m_rcTabItemsArea, bHorz);
  INT p = 0;
  bool bFirstPlaced = true;
  for (INT i = 0; i < GetItemCount(); ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (!pTii->IsVisible()) continue;
    if (bGrouped && pTii->IsGroupStart() && !bFirstPlaced) p += kGroupGap;
    bFirstPlaced = false;
    const INT nLength = AlongOf(pTii->m_sizeMeasured, bHorz);
    pTii->m_rcItem = AxisRect(bHorz, p, p + nLength, nCrossStart,
                              nCrossStart + CrossOf(pTii->m_sizeMeasured, bHorz));
    p += nLength;
    const INT nClientNear = AlongStart(pTii->m_rcItem, bHorz) + nItemsStart - m_nScrollPos;
    const INT nClientFar = nClientNear + nLength;
    if (m_nIndexVisFirst < 0 && nClientFar >= 0) m_nIndexVisFirst = i;
    if (nClientNear <= nItemsLength + 8) m_nIndexVisLast = i;
  }
  if (m_nIndexVisFirst < 0 || m_nIndexVisLast < 0)
    m_nIndexVisFirst = m_nIndexVisLast = -1;
  else if (m_nIndexVisLast < m_nIndexVisFirst)
    m_nIndexVisLast = m_nIndexVisFirst;
}

void CExtTabWnd::LayoutMultiRow(CDC& dc, const CRect& rcClient) {
  const bool bHorz = IsHorizontal();
  const INT nCount = GetItemCount();
  for (INT i = 0; i < nCount; ++i) m_arrItems[i]->m_nLayoutFlags = 0;
  CSize sizeButton(0, 0);
  GetButtonSize(sizeButton, dc, kMinItemThickness);
  const INT nButtons = CalcButtonsExtent(AlongOf(sizeButton, bHorz), kButtonGap);
  const INT nAvailable = AlongLength(rcClient, bHorz) - nButtons;
  const INT nExtra = QueryExtraLayoutSpace();

  // Rows: fill each while the next item fits.
  CRect& rcItems = m_rcTabItemsArea;
  INT nCrossGrowth = 0;
  INT nRowLength = 0, nRowCross = 0;
  bool bRowHasItems = false;
  TAB_ITEM_INFO* pLastPlaced = NULL;
  m_nItemsExtent = 0;
  for (INT i = 0; i < nCount; ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (!pTii->IsVisible()) continue;
    const CSize size = pTii->Measure(&dc);
    const INT nLength = AlongOf(size, bHorz), nCross = CrossOf(size, bHorz);
    m_nItemsExtent += nLength;
    if (bRowHasItems && nRowLength + nLength > nAvailable) {
      pLastPlaced->m_nLayoutFlags |= TAB_ITEM_INFO::LAYOUT_ROW_END;
      nCrossGrowth += std::max(nRowCross, nCross) + nExtra;
      nRowLength = nRowCross = 0;
      bRowHasItems = false;
    }
    nRowLength += nLength;
    nRowCross = std::max(nRowCross, nCross);
    bRowHasItems = true;
    pLastPlaced = pTii;
  }
  // The last row counts too, whether or not the strip's last item shows.
  if (bRowHasItems) nCrossGrowth += nRowCross;

  INT nMarginBefore = 0, nMarginAfter = 0, nMarginAcross = 0;
  GetStripMargins(nMarginBefore, nMarginAfter, nMarginAcross);
  const INT nCrossFrom = CrossStart(rcClient, bHorz);
  rcItems = AxisRect(bHorz, AlongStart(rcClient, bHorz) + nMarginBefore,
                     AlongEnd(rcClient, bHorz) - (nButtons + nMarginAfter), nCrossFrom,
                     nCrossFrom + nCrossGrowth);
  m_nScrollPos = m_nScrollMaxPos = 0;

  // Place the rows, each as thick as its thickest item.
  INT nRowCrossStart = nCrossFrom + nMarginAcross;
  INT p = 0;
  nRowCross = 0;
  for (INT i = 0; i < nCount; ++i) {
    TAB_ITEM_INFO* pTii = m_arrItems[i];
    if (!pTii->IsVisible()) continue;
    const INT nLength = AlongOf(pTii->m_sizeMeasured, bHorz);
    const INT nCross = CrossOf(pTii->m_sizeMeasured, bHorz);
    pTii->m_rcItem = AxisRect(bHorz, p, p + nLength, nRowCrossStart, nRowCrossStart + nCross);
    p += nLength;
    nRowCross = std::max(nRowCross, nCross);
    if (m_nIndexVisFirst < 0) m_nIndexVisFirst = i;
    m_nIndexVisLast = i;
    if ((pTii->m_nLayoutFlags & TAB_ITEM_INFO::LAYOUT_ROW_END) != 0) {
      nRowCrossStart += nRowCross + nExtra;
      nRowCross = 0;
      p = 0;
    }
  }

  CRect rcFirst(0, 0, sizeButton.cx, sizeButton.cy);
  const INT nFarEdge = AlongEnd(rcClient, bHorz) - nMarginAfter - 2;
  const INT nCrossOffset = CrossStart(rcItems, bHorz) +
                           ((bHorz ? rcItems.Height() : rcItems.Width()) -
                            CrossOf(sizeButton, bHorz)) / 2;
  rcFirst.OffsetRect(bHorz ? nFarEdge - sizeButton.cx : nCrossOffset,
                     bHorz ? nCrossOffset : nFarEdge - sizeButton.cy);
  LayoutButtons(rcFirst, AlongOf(sizeButton, bHorz), kButtonGap);
}

INT CExtTabWnd::CalcButtonsExtent(INT nButtonExtent, INT nGap) {
  const DWORD dwStyle = m_dwTabWndStyle;
  INT n = 0;
  if ((dwStyle & STYLE_SHOW_CLOSE) != 0) ++n;
  if ((dwStyle & STYLE_SHOW_HELP) != 0) ++n;
  if ((dwStyle & STYLE_SHOW_TAB_LIST) != 0) ++n;
  if ((dwStyle & STYLE_EQUAL_LENGTHS) == 0 && !IsMultiRowLayout()) {
    n += 2;  // Previous and Next, even when they hide while the items fit
    if ((dwStyle & STYLE_SHOW_HOME) != 0) ++n;
    if ((dwStyle & STYLE_SHOW_END) != 0) ++n;
  }
  return n == 0 ? 0 : nGap + n * (nButtonExtent + nGap);
}

void CExtTabWnd::LayoutButtons(CRect& rcFirst, INT nButtonExtent, INT nGap) {
  for (CRect* prc : {&m_rcBtnPrev, &m_rcBtnNext, &m_rcBtnHome, &m_rcBtnEnd, &m_rcBtnHelp,
                     &m_rcBtnClose, &m_rcBtnTabList})
    prc->SetRectEmpty();
  const bool bHorz = IsHorizontal();
  const bool bMultiRow = IsMultiRowLayout();
  const DWORD dwStyle = m_dwTabWndStyle;
  CRect rc = rcFirst;
  auto Take = [&](CRect& rcButton) {
    rcButton = rc;
    OffsetAlong(rc, bHorz, -(nButtonExtent + nGap));
  };
  if ((dwStyle & STYLE_SHOW_CLOSE) != 0) Take(m_rcBtnClose);
  if ((dwStyle & STYLE_SHOW_TAB_LIST) != 0) Take(m_rcBtnTabList);
  if ((dwStyle & STYLE_SHOW_HELP) != 0) Take(m_rcBtnHelp);
  m_dwTabWndStyle &= ~DWORD(STYLE_ENABLED_PREV | STYLE_ENABLED_NEXT | STYLE_ENABLED_HOME |
                            STYLE_ENABLED_END);
  if ((dwStyle & STYLE_EQUAL_LENGTHS) != 0 ||
      (!HasScrollRange() && ((dwStyle & STYLE_AUTOHIDE_SCROLL) != 0 || bMultiRow)))
    return;
  if ((dwStyle & STYLE_SHOW_END) != 0 && !bMultiRow) Take(m_rcBtnEnd);
  Take(m_rcBtnNext);
  Take(m_rcBtnPrev);
  if ((dwStyle & STYLE_SHOW_HOME) != 0 && !bMultiRow) Take(m_rcBtnHome);
  if (HasScrollRange()) {
    if (m_nScrollPos > 0) m_dwTabWndStyle |= STYLE_ENABLED_PREV | STYLE_ENABLED_HOME;
    if (m_nScrollPos < m_nScrollMaxPos) m_dwTabWndStyle |= STYLE_ENABLED_NEXT | STYLE_ENABLED_END;
  }
}

CRect CExtTabWnd::GetButtonRect(INT nHitCode) const {
  switch (nHitCode) {
    case HIT_PREV: return m_rcBtnPrev;
    case HIT_NEXT: return m_rcBtnNext;
    case HIT_HELP: return m_rcBtnHelp;
    case HIT_CLOSE: return m_rcBtnClose;
    case HIT_TAB_LIST: return m_rcBtnTabList;
    case HIT_HOME: return m_rcBtnHome;
    case HIT_END: return m_rcBtnEnd;
    default: return CRect(0, 0, 0, 0);
  }
}

CRect CExtTabWnd::ItemClientRect(const TAB_ITEM_INFO* pTii) const {
  CRect rc = pTii->m_rcItem;
  OffsetAlong(rc, IsHorizontal(), AlongStart(m_rcTabItemsArea, IsHorizontal()) - m_nScrollPos);
  return rc;
}

void CExtTabWnd::MeasureForRect(RECT* pRectOut, const RECT& rc) {
  // Measured for rc whatever the last layout was.
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  m_rcForcedLayout = rc;
  UpdateLayout();
  m_rcForcedLayout.SetRectEmpty();
  if (m_nVisibleItemCount > 0)
    *pRectOut = m_rcTabItemsArea;
  else
    ::SetRectEmpty(pRectOut);
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
}

// Metrics ------------------------------------------------------------------------------------

CFont* CExtTabWnd::GetTabFont(bool bSelected, INT nOrientation) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const DWORD dwOrientation = nOrientation < 0 ? GetOrientation() : DWORD(nOrientation);
  const bool bBold = bSelected && (m_dwTabWndStyle & STYLE_BOLD_SELECTION) != 0 &&
                     !IsGroupedMode();
  if (dwOrientation <= ORIENT_BOTTOM) return bBold ? &pPM->m_FontBold : &pPM->m_FontNormal;
  if ((m_dwTabWndStyle & STYLE_INVERT_VERT_FONT) != 0)
    return bBold ? &pPM->m_FontBoldVertX : &pPM->m_FontNormalVertX;
  return bBold ? &pPM->m_FontBoldVert : &pPM->m_FontNormalVert;
}

void CExtTabWnd::GetStripMargins(INT& nMarginBefore, INT& nMarginAfter, INT& nMarginAcross) {
  g_PaintManager->GetTabStripMargins(this, nMarginBefore, nMarginAfter, nMarginAcross);
}

void CExtTabWnd::GetButtonSize(CSize& size, CDC& /*dc*/, INT /*nLargestCrossExtent*/) {
  const INT c = ::MulDiv(::GetSystemMetrics(SM_CXSMSIZE), 3, 4);
  const INT r = ::MulDiv(::GetSystemMetrics(SM_CYSMSIZE), 3, 4);
  const INT nSide = std::max(12, std::min(c, r) + 1);
  size = CSize(nSide, nSide);
}

INT CExtTabWnd::GetOuterGap(DWORD dwOrientation) {
  INT nGap = 0;
  if (g_PaintManager->GetTabStripOuterGap(nGap, dwOrientation, this)) return nGap;
  return dwOrientation <= ORIENT_RIGHT ? INT(kDefaultOuterGap) : 0;
}

void CExtTabWnd::AdjustItemSize(TAB_ITEM_INFO* pTii, CDC* pDC, CSize& size) {
  g_PaintManager->AdjustTabItemSize(this, pTii, *pDC, size);
}

INT CExtTabWnd::QueryExtraLayoutSpace() { return 0; }
bool CExtTabWnd::MeasuresBothFonts() const {
  return (m_dwTabWndStyle & STYLE_MEASURE_BOTH_FONTS) != 0;
}
bool CExtTabWnd::IsMultiRowLayout() const { return (m_dwTabWndStyle & STYLE_MULTI_ROW) != 0; }
bool CExtTabWnd::HasScrollRange() const { return m_nScrollMaxPos > 0; }
bool CExtTabWnd::IsSmoothScrolling() const { return m_nSmoothScrollDistance != 0; }

// Scrolling -------------------------------------------------------------------------------

bool CExtTabWnd::EnsureVisible(INT nIndex, bool bUpdate) {
  bool bResult = true;
  if (HasScrollRange()) {
    const TAB_ITEM_INFO* pTii = GetItem(nIndex);
    if (pTii == NULL || !pTii->IsVisible()) {
      bResult = false;
    } else {
      const bool bHorz = IsHorizontal();
      const INT nNear = AlongStart(pTii->m_rcItem, bHorz) - m_nScrollPos;
      const INT nFar = AlongEnd(pTii->m_rcItem, bHorz) - m_nScrollPos;
      const INT nArea = AlongLength(m_rcTabItemsArea, bHorz);
      INT nPos = m_nScrollPos;
      if (nFar > nArea + kEnsureVisibleGap) {
        nPos += nFar - nArea - kEnsureVisibleGap;
        nPos += std::min<INT>(m_nScrollMaxPos - nPos, kEnsureVisibleGap);
      }
      if (nNear < 0) {
        const INT v = nNear + m_nScrollPos;
        nPos = v - std::min<INT>(v, kEnsureVisibleGap);
      }
      m_nScrollPos = std::max(0, std::min(nPos, m_nScrollMaxPos));
    }
  }
  RefreshStrip(bUpdate);
  return bResult;
}

void CExtTabWnd::ScrollItems(INT nStep, bool bSmooth) {
  if (!HasScrollRange() || m_rcTabItemsArea.IsRectEmpty() || m_nVisibleItemCount == 0) return;
  if (!bSmooth) {
    const INT nPos = std::max(0, std::min(m_nScrollPos + nStep, m_nScrollMaxPos));
    if (nPos == m_nScrollPos) return;
    m_nScrollPos = nPos;
    RefreshStrip(true);
    return;
  }
  if (nStep < 0 ? m_nScrollPos == 0 : m_nScrollPos == m_nScrollMaxPos) return;
  if ((m_dwTabWndStyle & STYLE_SCROLL_BY_PAGE) != 0) {
    const INT nPage = AlongLength(m_rcTabItemsArea, IsHorizontal());
    m_nSmoothScrollDistance = nStep < 0 ? -nPage : nPage;
  } else {
    m_nSmoothScrollDistance = nStep < 0 ? -m_nScrollPos : m_nScrollMaxPos - m_nScrollPos;
  }
  if (m_hWnd != NULL) SetTimer(TIMER_SMOOTH_SCROLL, kSmoothScrollElapse);
}

void CExtTabWnd::OnSmoothScrollTimer() {
  const INT nStep = std::max<INT>(-kSmoothScrollStep,
                                  std::min<INT>(m_nSmoothScrollDistance, kSmoothScrollStep));
  ScrollItems(nStep, false);
  if (m_nSmoothScrollDistance > 0)
    m_nSmoothScrollDistance = std::max<INT>(0, m_nSmoothScrollDistance - kSmoothScrollStep);
  else
    m_nSmoothScrollDistance = std::min<INT>(0, m_nSmoothScrollDistance + kSmoothScrollStep);
  if (m_nSmoothScrollDistance == 0) KillTimer(TIMER_SMOOTH_SCROLL);
}

void CExtTabWnd::StopSmoothScroll() {
  m_nSmoothScrollDistance = 0;
  if (m_hWnd != NULL) KillTimer(TIMER_SMOOTH_SCROLL);
}

// Frame layout ------------------------------------------------------------------------------

LRESULT CExtTabWnd::OnSizeParent(WPARAM, LPARAM lParam) {
  AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  if (::IsRectEmpty(&pLayout->rect)) {
    if (pLayout->hDWP != NULL)
      SetWindowPos(NULL, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    return 0;
  }
  ShowOrHideStrip();
  if ((GetStyle() & WS_VISIBLE) == 0) return 0;
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  m_rcForcedLayout = pLayout->rect;
  UpdateLayout();
  m_rcForcedLayout.SetRectEmpty();
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
  const CRect rcItems = m_rcTabItemsArea;
  if (rcItems.IsRectEmpty() || rcItems.Width() <= 0 || rcItems.Height() <= 0) return 0;

  DWORD dwOrientation = GetOrientation();
  CWnd* pParent = GetParent();
  if ((dwOrientation == ORIENT_LEFT || dwOrientation == ORIENT_RIGHT) && pParent != NULL &&
      (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
    dwOrientation = dwOrientation == ORIENT_LEFT ? ORIENT_RIGHT : ORIENT_LEFT;
  CRect rcTaken(pLayout->rect);
  INT nTaken = 0;
  switch (dwOrientation) {
    case ORIENT_TOP:
      nTaken = rcItems.Height() + GetOuterGap(ORIENT_TOP);
      rcTaken.bottom = rcTaken.top + nTaken;
      pLayout->rect.top += nTaken;
      pLayout->sizeTotal.cy += nTaken;
      break;
    case ORIENT_BOTTOM:
      nTaken = rcItems.Height() + GetOuterGap(ORIENT_BOTTOM) + 2;
      rcTaken.top = rcTaken.bottom - nTaken;
      pLayout->rect.bottom -= nTaken;
      pLayout->sizeTotal.cy += nTaken;
      break;
    case ORIENT_LEFT:
      nTaken = rcItems.Width() + GetOuterGap(ORIENT_LEFT);
      rcTaken.right = rcTaken.left + nTaken;
      pLayout->rect.left += nTaken;
      pLayout->sizeTotal.cx += nTaken;
      break;
    case ORIENT_RIGHT:
      nTaken = rcItems.Width() + GetOuterGap(ORIENT_RIGHT) + 2;
      rcTaken.left = rcTaken.right - nTaken;
      pLayout->rect.right -= nTaken;
      pLayout->sizeTotal.cx += nTaken;
      break;
  }
  if (pLayout->hDWP != NULL) {
    AfxRepositionWindow(pLayout, m_hWnd, &rcTaken);
    SetWindowPos(NULL, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    RefreshStrip(true);
  }
  return 0;
}

// Painting -----------------------------------------------------------------------------------

void CExtTabWnd::PaintBuffered(CDC& dc, const CRect& rcClient) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  // A look of another class measures differently.
  if (pPM->GetRuntimeClass() != m_pPaintManagerClass) {
    m_pPaintManagerClass = pPM->GetRuntimeClass();
    m_nStateFlags |= STATE_LAYOUT_DIRTY;
  }
  UpdateLayout();
  CExtMemoryDC dcMem(&dc, &rcClient,
                     CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
  GuardLook([&] { DrawStrip(dcMem, rcClient); });
  pPM->OnPaintSessionComplete(this, 0);
}

void CExtTabWnd::DrawStrip(CDC& dc, const CRect& rcClient) {
  const bool bHorz = IsHorizontal();
  const bool bGrouped = IsGroupedMode();
  const DWORD dwOrientation = GetOrientation();
  PaintStripBackground(dc, rcClient, m_rcTabItemsArea, m_rcTabNearBorderArea, dwOrientation,
                       bGrouped);
  const bool bTopLeft = dwOrientation == ORIENT_TOP || dwOrientation == ORIENT_LEFT;

  if (m_nVisibleItemCount > 0 && m_nIndexVisFirst >= 0) {
    // Items are clipped to their area, one pixel more along the axis and
    // toward the page so that a selected item joins the page's edge.
    CRect rcClip = m_rcTabItemsArea;
    if (bHorz)
      rcClip.InflateRect(1, bGrouped ? 1 : 0);
    else
      rcClip.InflateRect(bGrouped ? 1 : 0, 1);
    switch (dwOrientation) {
      case ORIENT_TOP: ++rcClip.bottom; break;
      case ORIENT_BOTTOM: --rcClip.top; break;
      case ORIENT_LEFT: ++rcClip.right; break;
      case ORIENT_RIGHT: --rcClip.left; break;
    }
    HDC hDC = dc.GetSafeHdc();
    POINT pts[2] = {{rcClip.left, rcClip.top}, {rcClip.right, rcClip.bottom}};
    ::LPtoDP(hDC, pts, 2);
    HRGN hRgnClip = ::CreateRectRgn(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    if (hRgnClip == NULL) return;
    CExtDcClipScope scopeClip(hDC);
    HRGN hRgnOld = ::CreateRectRgn(0, 0, 0, 0);
    if (hRgnOld != NULL && ::GetClipRgn(hDC, hRgnOld) == 1)
      ::CombineRgn(hRgnClip, hRgnClip, hRgnOld, RGN_AND);
    if (hRgnOld != NULL) ::DeleteObject(hRgnOld);
    ::SelectClipRgn(hDC, hRgnClip);
    auto PaintOne = [&](INT i) {
      TAB_ITEM_INFO* pTii = m_arrItems[i];
      const DWORD dwStyle = pTii->GetItemStyle();
      if ((dwStyle & ITEM_HIDDEN) != 0) return;
      const CRect rcItem = ItemClientRect(pTii);
      if (!dc.RectVisible(&rcItem)) return;
      const bool bSelected = (dwStyle & ITEM_SELECTED) != 0;
      CExtCmdIcon* pIcon = GetItemIcon(pTii);
      if (pIcon == NULL) pIcon = &pTii->m_icon;
      // A group's inactive items are laid out icon-only; the looks' padding
      // would otherwise show a sliver of their text, so they get none.
      const bool bIconOnly = bGrouped && (m_dwTabWndStyle & STYLE_GROUPED_EXPAND_ITEMS) == 0 &&
                             (m_dwTabWndStyle & STYLE_HIDE_ICONS) == 0 &&
                             (dwStyle & ITEM_IN_GROUP_ACTIVE) == 0 &&
                             AlongOf(pTii->m_sizeIcon, bHorz) > 0;
      PaintItem(dc, m_rcTabItemsArea, i, pTii, bTopLeft, bHorz, bSelected,
                (m_dwTabWndStyle & STYLE_CENTERED_TEXT) != 0, bGrouped,
                (dwStyle & ITEM_IN_GROUP_ACTIVE) != 0,
                (m_dwTabWndStyle & STYLE_INVERT_VERT_FONT) != 0, rcItem, pTii->m_sizeText,
                GetTabFont(bSelected), bIconOnly ? _T("") : pTii->GetText(), pIcon);
      ::SelectClipRgn(hDC, hRgnClip);
    };
    // Notebook tabs slant over their neighbours: the selected one comes
    // last so that it lies on top.
    const INT nOnTop = IsOneNoteTabStrip() ? m_nSelIndex : -1;
    for (INT i = m_nIndexVisFirst; i <= m_nIndexVisLast && i < GetItemCount(); ++i)
      if (i != nOnTop) PaintOne(i);
    if (nOnTop >= m_nIndexVisFirst && nOnTop <= m_nIndexVisLast && nOnTop < GetItemCount())
      PaintOne(nOnTop);
    ::DeleteObject(hRgnClip);
  }

  CPoint ptCursor(-32000, -32000);
  if (m_hWnd != NULL && ::GetCursorPos(&ptCursor)) ScreenToClient(&ptCursor);
  static const INT kButtonOrder[] = {HIT_PREV, HIT_NEXT,  HIT_HELP, HIT_CLOSE,
                                     HIT_TAB_LIST, HIT_HOME, HIT_END};
  for (INT nHit : kButtonOrder) {
    const CRect rcButton = GetButtonRect(nHit);
    if (rcButton.IsRectEmpty() || !dc.RectVisible(&rcButton)) continue;
    const bool bEnabled = IsButtonEnabled(nHit);
    PaintStripButton(dc, rcButton, nHit, bTopLeft, bHorz, bEnabled,
                     bEnabled && rcButton.PtInRect(ptCursor), IsButtonPushed(nHit), bGrouped);
  }
}

void CExtTabWnd::PaintStripBackground(CDC& dc, const CRect& rcClient,
                                      const CRect& rcTabItemsArea,
                                      const CRect& rcTabNearBorderArea, DWORD dwOrientation,
                                      bool bGroupedMode) {
  g_PaintManager->DrawTabStripBackground(dc, rcClient, rcTabItemsArea, rcTabNearBorderArea,
                                         dwOrientation, bGroupedMode, this, 0);
}

void CExtTabWnd::PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex,
                           TAB_ITEM_INFO* pTii, bool bTopLeft, bool bHorizontal, bool bSelected,
                           bool bCenteredText, bool bGroupedMode, bool bInGroupActive,
                           bool bInvertedVerticalText, const CRect& rcItem,
                           const CSize& sizeText, CFont* pFont, LPCTSTR lpszText,
                           CExtCmdIcon* pIcon) {
  if ((pTii->GetItemStyle() & ITEM_CENTERED_TEXT) != 0) bCenteredText = true;
  const COLORREF kTheme = COLORREF(-1);
  g_PaintManager->DrawTabItem(dc, rcTabItemsArea, bTopLeft, bHorizontal, bSelected,
                              bCenteredText, bGroupedMode, bInGroupActive,
                              bInvertedVerticalText, rcItem, sizeText.cx, sizeText.cy,
                              static_cast<HFONT>(pFont->GetSafeHandle()), lpszText, pIcon, this,
                              nIndex, kTheme, kTheme, kTheme, kTheme, kTheme);
}

void CExtTabWnd::PaintStripButton(CDC& dc, const CRect& rcButton, INT nHitCode, bool bTopLeft,
                                  bool bHorizontal, bool bEnabled, bool bHover, bool bPushed,
                                  bool bGroupedMode) {
  g_PaintManager->DrawTabStripButton(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled,
                                     bHover, bPushed, bGroupedMode, this, 0, false);
}

// Messages of layout and painting ----------------------------------------------------------

bool CExtTabWnd::HandleLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT& lResult) {
  if (message == CExtControlBar::g_nMsgQueryRepositionCalcEffect) {
    CExtControlBar::RepositionQuery_t* pQuery =
        reinterpret_cast<CExtControlBar::RepositionQuery_t*>(wParam);
    if ((m_nFrameFlags & FRAME_SKIP_LAYOUT_QUERY) != 0 && pQuery != NULL &&
        pQuery->IsQueryPass() && pQuery->m_pWndParent != NULL &&
        pQuery->m_pWndParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
      pQuery->SetQueryExclusion(true);
    lResult = 0;
    return true;
  }
  switch (message) {
    case WM_SIZEPARENT:
      if ((m_nStateFlags & STATE_FRAME_LAYOUT) == 0) return false;
      lResult = OnSizeParent(wParam, lParam);
      return true;
    case WM_PAINT: {
      CPaintDC dc(this);
      CRect rcClient;
      GetClientRect(&rcClient);
      if (!rcClient.IsRectEmpty()) PaintBuffered(dc, rcClient);
      lResult = 0;
      return true;
    }
    case WM_PRINTCLIENT: {
      CRect rcClient;
      GetClientRect(&rcClient);
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC != NULL && !rcClient.IsRectEmpty()) PaintBuffered(*pDC, rcClient);
      lResult = 1;
      return true;
    }
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW:
      lResult = DefWindowProc(message, wParam, lParam);
      if ((GetStyle() & WS_VISIBLE) == 0) return true;
      if (message != WM_SHOWWINDOW) HideTips();
      m_nStateFlags |= STATE_LAYOUT_DIRTY;
      UpdateLayout();
      Invalidate(TRUE);
      UpdateWindow();
      return true;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED:
      lResult = DefWindowProc(message, wParam, lParam);
      g_PaintManager.RelaySystemChange(this, g_PaintManager.GetManager(), message, wParam,
                                       lParam);
      if (message == WM_SETTINGCHANGE) m_nStateFlags |= STATE_LAYOUT_DIRTY;
      if (message == WM_SETTINGCHANGE || message == WM_SYSCOLORCHANGE) Invalidate();
      return true;
    case WM_TIMER:
      if (wParam != TIMER_SMOOTH_SCROLL) return false;
      OnSmoothScrollTimer();
      lResult = 0;
      return true;
    default:
      return false;
  }
}
