#include "uilib/dialogs/CExtScrollItemWnd.h"

#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "classlib/CGdiObject.h"
#include "classlib/CStdControls.h"
#include "classlib/CWinApp.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollWndDetail.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CExtScrollItemWnd, CExtScrollWnd)

const char* const CExtScrollItemWnd::g_szClassName = "Vantrex-ScrollItemWindow";

using scroll_detail::ClampPosition;
using scroll_detail::ClampToInt;

namespace {

// A pixel axis scrolls by this many pixels per line.
const int kPixelLine = 3;
// The bar of a virtual axis: its range and the thumb positions that show
// the beginning of the data, the end, and anywhere between.
const int kVirtualTotal = 0x7FFFFFFF;
const int kVirtualThumbBegin = 0;
const int kVirtualThumbEnd = 0x7FFFFFFE;
const int kVirtualThumbBetween = 0x3FFFFFFF;
// The range end of a virtual axis's bar. The range 0 .. INT_MAX holds one
// value more than an int counts, and the platform's page check overflows
// on it (the page becomes negative); one less keeps every marker in range.
const int kVirtualBarMax = INT_MAX - 1;


LONG Along(const CSize& size, bool bHorz) { return bHorz ? size.cx : size.cy; }

}  // namespace

// VIRTUAL_RANGE -------------------------------------------------------------------------

void CExtScrollItemWnd::VIRTUAL_RANGE::CopyHorz(const VIRTUAL_RANGE& other) {
  m_nHorzPos = other.m_nHorzPos;
  m_nHorzLimit = other.m_nHorzLimit;
  m_nHorzPage = other.m_nHorzPage;
  m_nFlags = BYTE((m_nFlags & ~FLAGS_HORZ) | (other.m_nFlags & FLAGS_HORZ));
}

void CExtScrollItemWnd::VIRTUAL_RANGE::CopyVert(const VIRTUAL_RANGE& other) {
  m_nVertPos = other.m_nVertPos;
  m_nVertLimit = other.m_nVertLimit;
  m_nVertPage = other.m_nVertPage;
  m_nFlags = BYTE((m_nFlags & ~FLAGS_VERT) | (other.m_nFlags & FLAGS_VERT));
}

void CExtScrollItemWnd::VIRTUAL_RANGE::ClearHorz() {
  m_nHorzPos = m_nHorzLimit = m_nHorzPage = 0;
  m_nFlags &= BYTE(~FLAGS_HORZ);
}

void CExtScrollItemWnd::VIRTUAL_RANGE::ClearVert() {
  m_nVertPos = m_nVertLimit = m_nVertPage = 0;
  m_nFlags &= BYTE(~FLAGS_VERT);
}

void CExtScrollItemWnd::VIRTUAL_RANGE::Clear() {
  m_nFlags = 0;
  ClearHorz();
  ClearVert();
}

bool CExtScrollItemWnd::VIRTUAL_RANGE::HasSameNumbers(const VIRTUAL_RANGE& other) const {
  return m_nHorzPos == other.m_nHorzPos && m_nHorzLimit == other.m_nHorzLimit &&
         m_nHorzPage == other.m_nHorzPage && m_nVertPos == other.m_nVertPos &&
         m_nVertLimit == other.m_nVertLimit && m_nVertPage == other.m_nVertPage;
}

// Construction and style ----------------------------------------------------------------

CExtScrollItemWnd::CExtScrollItemWnd()
    : m_bStyleFromWindowStyle(true),
      m_bCreatedByCreate(false),
      m_dwScrollItemWndStyle(0),
      m_dwScrollItemWndStyleEx(0) {
  RegisterScrollItemWndClass();
}

CExtScrollItemWnd::~CExtScrollItemWnd() {}

bool CExtScrollItemWnd::RegisterScrollItemWndClass() {
  return ExtRegisterWndClass(g_szClassName, CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

bool CExtScrollItemWnd::Create(CWnd* pParent, const RECT& rc, UINT nID, DWORD dwScrollItemStyle,
                               DWORD dwWindowStyle, CCreateContext* pContext) {
  if (!RegisterScrollItemWndClass()) return false;
  m_bCreatedByCreate = true;
  m_dwScrollItemWndStyle = dwScrollItemStyle;
  if (!CWnd::Create(g_szClassName, NULL, dwWindowStyle, rc, pParent, nID, pContext)) return false;
  if (!RefreshScrolling()) AfxThrowMemoryException();
  return true;
}

BOOL CExtScrollItemWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterScrollItemWndClass() || !CExtScrollWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = g_szClassName;
  return TRUE;
}

void CExtScrollItemWnd::PreSubclassWindow() {
  CExtScrollWnd::PreSubclassWindow();
  if (m_bCreatedByCreate) return;
  if (m_bStyleFromWindowStyle) {
    const DWORD dwStyle = DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE));
    m_dwScrollItemWndStyle = dwStyle & 0xFFFF;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, LONG(dwStyle & ~DWORD(0xFFFF)));
  }
  if (!RefreshScrolling()) AfxThrowMemoryException();
}

CExtScrollItemWnd::SCROLL_TYPE CExtScrollItemWnd::GetHorzScrollType() const {
  return SCROLL_TYPE(GetScrollItemWndStyle() & SCROLL_ITEM_STYLE_HORZ_TYPE_MASK);
}

CExtScrollItemWnd::SCROLL_TYPE CExtScrollItemWnd::GetVertScrollType() const {
  return SCROLL_TYPE((GetScrollItemWndStyle() & SCROLL_ITEM_STYLE_VERT_TYPE_MASK) >> 2);
}

CExtScrollItemWnd::SCROLL_TYPE CExtScrollItemWnd::ScrollTypeOf(bool bHorz) const {
  return bHorz ? GetHorzScrollType() : GetVertScrollType();
}

CExtScrollItemWnd::SCROLL_TYPE CExtScrollItemWnd::SetHorzScrollType(SCROLL_TYPE eType,
                                                                      bool bUpdate) {
  const SCROLL_TYPE eOld = GetHorzScrollType();
  if (eOld != eType)
    ModifyScrollItemWndStyle(DWORD(eType) & SCROLL_ITEM_STYLE_HORZ_TYPE_MASK,
                             SCROLL_ITEM_STYLE_HORZ_TYPE_MASK, bUpdate);
  return eOld;
}

CExtScrollItemWnd::SCROLL_TYPE CExtScrollItemWnd::SetVertScrollType(SCROLL_TYPE eType,
                                                                      bool bUpdate) {
  const SCROLL_TYPE eOld = GetVertScrollType();
  if (eOld != eType)
    ModifyScrollItemWndStyle((DWORD(eType) << 2) & SCROLL_ITEM_STYLE_VERT_TYPE_MASK,
                             SCROLL_ITEM_STYLE_VERT_TYPE_MASK, bUpdate);
  return eOld;
}

bool CExtScrollItemWnd::IsPaintingByColumns() const {
  return (GetScrollItemWndStyle() & SCROLL_ITEM_STYLE_PAINT_BY_COLUMNS) != 0;
}

DWORD CExtScrollItemWnd::GetScrollItemWndStyle() const { return m_dwScrollItemWndStyle; }

DWORD CExtScrollItemWnd::ModifyScrollItemWndStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  const DWORD dwOld = m_dwScrollItemWndStyle;
  if (dwAdd == 0 && dwRemove == 0) return dwOld;
  m_dwScrollItemWndStyle = dwAdd | (dwOld & ~dwRemove);
  if (bUpdate && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return dwOld;
}

DWORD CExtScrollItemWnd::GetScrollItemWndStyleEx() const { return m_dwScrollItemWndStyleEx; }

DWORD CExtScrollItemWnd::ModifyScrollItemWndStyleEx(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  const DWORD dwOld = m_dwScrollItemWndStyleEx;
  if (dwAdd == 0 && dwRemove == 0) return dwOld;
  m_dwScrollItemWndStyleEx = dwAdd | (dwOld & ~dwRemove);
  if (bUpdate && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return dwOld;
}

bool CExtScrollItemWnd::RefreshScrolling() {
  UpdateScrollBars();
  RedrawAfterLayout();
  return true;
}

// Units --------------------------------------------------------------------------------

CSize CExtScrollItemWnd::GetScrollTotalSize() {
  return CSize(GetHorzScrollType() == SCROLL_TYPE_VIRTUAL ? kVirtualTotal : 0,
               GetVertScrollType() == SCROLL_TYPE_VIRTUAL ? kVirtualTotal : 0);
}

CSize CExtScrollItemWnd::GetScrollPageSize(int nDirection) {
  CSize size(0, 0);
  CSize sizeInItems(0, 0);
  bool bItemsAsked = false;
  for (bool bHorz : {true, false}) {
    LONG& n = bHorz ? size.cx : size.cy;
    switch (ScrollTypeOf(bHorz)) {
      case SCROLL_TYPE_NONE:
        break;
      case SCROLL_TYPE_PIXEL: {
        const CRect rcView = GetViewRect();
        n = std::max<LONG>(0, bHorz ? rcView.Width() : rcView.Height());
        break;
      }
      case SCROLL_TYPE_ITEM:
      case SCROLL_TYPE_VIRTUAL:
        if (!bItemsAsked) {
          sizeInItems = GetPageSizeInItems(nDirection);
          bItemsAsked = true;
        }
        n = Along(sizeInItems, bHorz);
        break;
    }
  }
  return size;
}

CSize CExtScrollItemWnd::GetScrollLineSize(int) {
  CSize size(0, 0);
  for (bool bHorz : {true, false}) {
    LONG& n = bHorz ? size.cx : size.cy;
    switch (ScrollTypeOf(bHorz)) {
      case SCROLL_TYPE_NONE:
        n = 0;
        break;
      case SCROLL_TYPE_PIXEL:
        n = kPixelLine;
        break;
      case SCROLL_TYPE_ITEM:
      case SCROLL_TYPE_VIRTUAL:
        n = 1;
        break;
    }
  }
  return size;
}

bool CExtScrollItemWnd::AutoHidesScrollBars(bool bHorz) {
  const DWORD dwKeep =
      bHorz ? SCROLL_ITEM_STYLE_HORZ_KEEP_BAR : SCROLL_ITEM_STYLE_VERT_KEEP_BAR;
  return (GetScrollItemWndStyle() & dwKeep) == 0;
}

bool CExtScrollItemWnd::TracksThumbPosition(bool bHorz) {
  const DWORD dwNoTrack =
      bHorz ? SCROLL_ITEM_STYLE_NO_HORZ_THUMB_TRACK : SCROLL_ITEM_STYLE_NO_VERT_THUMB_TRACK;
  if ((GetScrollItemWndStyle() & dwNoTrack) != 0) return false;
  if (ScrollTypeOf(bHorz) != SCROLL_TYPE_VIRTUAL) return true;
  // Only the themed bar reports a virtual thumb at the ends of its track.
  CScrollBar* pBar = GetScrollBarCtrl(bHorz ? SB_HORZ : SB_VERT);
  return pBar != NULL && pBar->GetSafeHwnd() != NULL &&
         pBar->IsKindOf(RUNTIME_CLASS(CExtScrollBar)) &&
         static_cast<CExtScrollBar*>(pBar)->m_bSkinned;
}

CPoint CExtScrollItemWnd::GetPaintOffset() { return CPoint(0, 0); }

CSize CExtScrollItemWnd::GetItemExtent() { return CSize(0, 0); }

CSize CExtScrollItemWnd::GetPageSizeInItems(int) {
  const CRect rcView = GetViewRect();
  const CSize sizeItem = GetItemExtent();
  auto items = [](LONG nView, LONG nItem) -> LONG {
    if (nItem <= 0) return 0;
    return std::max<LONG>(1, std::max<LONG>(0, nView) / nItem);
  };
  return CSize(items(rcView.Width(), sizeItem.cx), items(rcView.Height(), sizeItem.cy));
}

bool CExtScrollItemWnd::IsBeginOfDataReached(bool bHorz) {
  return ScrollTypeOf(bHorz) != SCROLL_TYPE_VIRTUAL;
}

bool CExtScrollItemWnd::IsEndOfDataReached(bool bHorz) {
  return ScrollTypeOf(bHorz) != SCROLL_TYPE_VIRTUAL;
}

CRect CExtScrollItemWnd::GetVisibleRange() {
  const CSize sizeTotal = GetScrollTotalSize();
  const CSize sizePage = GetPageSizeInItems(0);
  const CPoint ptPos = GetScrollPosition();
  LONGLONG arrRange[4] = {};  // left, top, right, bottom
  for (bool bHorz : {true, false}) {
    const SCROLL_TYPE eType = ScrollTypeOf(bHorz);
    const LONG nTotal = Along(sizeTotal, bHorz);
    const LONGLONG nCount =
        eType == SCROLL_TYPE_NONE ? nTotal : std::min(nTotal, Along(sizePage, bHorz));
    LONGLONG& nFirst = arrRange[bHorz ? 0 : 1];
    LONGLONG& nLast = arrRange[bHorz ? 2 : 3];
    nFirst = bHorz ? ptPos.x : ptPos.y;
    nLast = nFirst + nCount;
    switch (eType) {
      case SCROLL_TYPE_PIXEL:
      case SCROLL_TYPE_ITEM:
        nLast = std::min<LONGLONG>(nLast, LONGLONG(nTotal) - 1);
        nLast = std::max(nLast, nFirst);
        break;
      case SCROLL_TYPE_VIRTUAL:
        // The position is no index: the range starts at 0.
        nLast -= nFirst;
        nFirst = 0;
        break;
      case SCROLL_TYPE_NONE:
        break;
    }
  }
  return CRect(ClampToInt(arrRange[0]), ClampToInt(arrRange[1]), ClampToInt(arrRange[2]),
               ClampToInt(arrRange[3]));
}

// Which bars and where -------------------------------------------------------------------

void CExtScrollItemWnd::GetScrollBarState(CSize sizeClient, CSize& needBars, CSize& range,
                                          CPoint& move, bool bInsideClient) {
  CSize sizeBars(0, 0);
  GetScrollBarSizes(sizeBars);
  const SCROLL_TYPE eHorz = GetHorzScrollType(), eVert = GetVertScrollType();
  const CSize sizeTotal = GetScrollTotalSize();
  const CPoint ptPos = GetScrollPosition();
  range.cx = sizeTotal.cx - sizeClient.cx;
  range.cy = sizeTotal.cy - sizeClient.cy;
  move = ptPos;
  bool bNeedHorz = range.cx > 0;
  if (!bNeedHorz)
    move.x = 0;
  else if (bInsideClient && eVert == SCROLL_TYPE_PIXEL && IsScrollEnabled(true))
    range.cy += sizeBars.cy;
  bool bNeedVert = range.cy > 0;
  if (!bNeedVert) {
    move.y = 0;
  } else if (bInsideClient) {
    if (eHorz == SCROLL_TYPE_PIXEL && IsScrollEnabled(false)) range.cx += sizeBars.cx;
    if (!bNeedHorz && range.cx > 0) {
      bNeedHorz = true;
      if (eVert == SCROLL_TYPE_PIXEL) range.cy += sizeBars.cy;
    }
  }
  if (range.cx > 0 && move.x >= range.cx) move.x = range.cx;
  if (range.cy > 0 && move.y >= range.cy) move.y = range.cy;
  // Only a pixel axis keeps the answer of the pixel computation.
  for (bool bHorz : {true, false}) {
    bool& bNeed = bHorz ? bNeedHorz : bNeedVert;
    LONG& nMove = bHorz ? move.x : move.y;
    switch (ScrollTypeOf(bHorz)) {
      case SCROLL_TYPE_NONE:
        bNeed = false;
        break;
      case SCROLL_TYPE_PIXEL:
        break;
      case SCROLL_TYPE_ITEM:
      case SCROLL_TYPE_VIRTUAL:
        nMove = bHorz ? ptPos.x : ptPos.y;
        break;
    }
  }
  needBars.cx = bNeedHorz ? 1 : 0;
  needBars.cy = bNeedVert ? 1 : 0;
}

void CExtScrollItemWnd::UpdateAxisBar(bool bHorz, bool bNeeded, const CSize& sizeClient,
                                      const CSize& sizeBars, const CSize& range,
                                      bool bBothWereScrollable) {
  const int nAxis = bHorz ? SB_HORZ : SB_VERT;
  CSize sizeTotal = GetScrollTotalSize();
  if (sizeTotal.cx < 0) sizeTotal.cx = INT_MAX;
  if (sizeTotal.cy < 0) sizeTotal.cy = INT_MAX;
  const CSize sizePage = GetScrollPageSize(0);
  const LONG nTotal = Along(sizeTotal, bHorz), nPage = Along(sizePage, bHorz);
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMin = 0;
  LONG nFallbackMax = nTotal;
  switch (ScrollTypeOf(bHorz)) {
    case SCROLL_TYPE_NONE:
      EnableScrollBars(nAxis, false);
      return;
    case SCROLL_TYPE_PIXEL: {
      EnableScrollBars(nAxis, bNeeded);
      if (!bNeeded) return;
      LONGLONG nMax = LONGLONG(Along(GetScrollTotalSize(), bHorz)) - 1;
      if (bBothWereScrollable) nMax += Along(sizeBars, !bHorz);
      si.nMax = ClampToInt(nMax);
      si.nPage = UINT(std::max<LONG>(0, Along(sizeClient, bHorz)));
      nFallbackMax = Along(range, bHorz);
      break;
    }
    case SCROLL_TYPE_ITEM:
      if (nPage >= nTotal) {
        EnableScrollBars(nAxis, false);
        return;
      }
      EnableScrollBars(nAxis, true);
      si.nPage = UINT(std::max<LONG>(0, nPage));
      si.nMax = nTotal - 1;
      break;
    case SCROLL_TYPE_VIRTUAL: {
      const bool bAtBegin = IsBeginOfDataReached(bHorz);
      const bool bAtEnd = IsEndOfDataReached(bHorz);
      if (bAtBegin && bAtEnd) {
        EnableScrollBars(nAxis, false);
        return;
      }
      EnableScrollBars(nAxis, true);
      si.fMask |= SIF_POS;
      si.nPage = UINT(std::max<LONG>(0, nPage));
      si.nMax = kVirtualBarMax;
      si.nPos = bAtBegin ? kVirtualThumbBegin : (bAtEnd ? kVirtualThumbEnd : kVirtualThumbBetween);
      break;
    }
  }
  if (!SetScrollInfoEx(nAxis, &si, true)) SetScrollRangeEx(nAxis, 0, nFallbackMax, true);
}

void CExtScrollItemWnd::UpdateScrollBars() {
  if (GetSafeHwnd() == NULL || m_nUpdateScrollBarsDepth >= 2) return;
  const scroll_detail::DepthScope depth(m_nUpdateScrollBarsDepth);

  CSize sizeClient(0, 0), sizeBars(0, 0);
  bool bInsideClient = true;
  if (!MeasureForScrollBars(sizeClient, sizeBars, bInsideClient)) return;
  // An item axis measures its client in items.
  const SCROLL_TYPE eHorz = GetHorzScrollType(), eVert = GetVertScrollType();
  if (eHorz == SCROLL_TYPE_ITEM || eVert == SCROLL_TYPE_ITEM) {
    const CRect rcRange = GetVisibleRange();
    if (eHorz == SCROLL_TYPE_ITEM) sizeClient.cx = rcRange.right - rcRange.left;
    if (eVert == SCROLL_TYPE_ITEM) sizeClient.cy = rcRange.bottom - rcRange.top;
  }

  const bool bWasHorz = IsScrollEnabled(true), bWasVert = IsScrollEnabled(false);
  CSize needBars(0, 0), range(0, 0);
  CPoint move(0, 0);
  GetScrollBarState(sizeClient, needBars, range, move, bInsideClient);
  if (move != GetScrollPosition()) ScrollToPosition(move.x, move.y);

  UpdateAxisBar(true, needBars.cx != 0, sizeClient, sizeBars, range, bWasHorz && bWasVert);
  UpdateAxisBar(false, needBars.cy != 0, sizeClient, sizeBars, range, bWasHorz && bWasVert);

  ScrollByOffset(0, 0, false);
  CalcViewRect(true, NULL);
  if (bWasHorz != IsScrollEnabled(true) || bWasVert != IsScrollEnabled(false))
    UpdateScrollBars();
}

// Scrolling --------------------------------------------------------------------------------

bool CExtScrollItemWnd::OnScrollCode(UINT nScrollCode, int nPos, bool bDoScroll) {
  const CPoint ptOld = GetScrollPosition();
  LONGLONG x = ptOld.x, y = ptOld.y;
  for (bool bHorz : {true, false}) {
    const BYTE nCode = bHorz ? LOBYTE(nScrollCode) : HIBYTE(nScrollCode);
    if (!bHorz && nCode >= 8) break;
    const int nAxis = bHorz ? SB_HORZ : SB_VERT;
    const bool bVirtual = ScrollTypeOf(bHorz) == SCROLL_TYPE_VIRTUAL;
    LONGLONG& v = bHorz ? x : y;
    switch (nCode) {
      case SB_LINEUP:
        v -= Along(GetScrollLineSize(-1), bHorz);
        break;
      case SB_LINEDOWN:
        v += Along(GetScrollLineSize(1), bHorz);
        break;
      case SB_PAGEUP:
        v -= Along(GetScrollPageSize(-1), bHorz);
        break;
      case SB_PAGEDOWN:
        v += Along(GetScrollPageSize(1), bHorz);
        if (bVirtual && v > INT_MAX) v = INT_MAX;
        break;
      case SB_BOTTOM:
        v = INT_MAX;
        break;
      case SB_TOP:
        v = 0;
        break;
      case SB_THUMBTRACK:
        if (!TracksThumbPosition(bHorz)) return false;
        // fall through
      case SB_THUMBPOSITION: {
        // The bar's 32-bit track position where there is one: the 16-bit
        // position of the message can read 0 near the end of a virtual bar.
        const int nThumb = Uses32BitPositions() ? GetScrollPosEx(nAxis, true) : nPos;
        if (bVirtual)
          v = nThumb != 0 ? INT_MAX : 0;
        else
          v = nThumb;
        break;
      }
      default:
        break;
    }
  }
  const bool bResult =
      ScrollByOffset(ClampToInt(x - ptOld.x), ClampToInt(y - ptOld.y), bDoScroll);
  if (bResult && bDoScroll && (m_nScrollOptions & SCROLL_OPT_UPDATE_AFTER_SCROLL) != 0)
    UpdateView();
  return bResult;
}

bool CExtScrollItemWnd::ScrollByOffset(int dx, int dy, bool bDoScroll) {
  const CPoint ptOld = GetScrollPosition();
  const bool bHorz = IsScrollEnabled(true), bVert = IsScrollEnabled(false);
  const int nLimitX = bHorz ? GetScrollLimitEx(SB_HORZ) : 0;
  const int nLimitY = bVert ? GetScrollLimitEx(SB_VERT) : 0;
  CPoint ptNew = ptOld;
  if (dx != 0 && bHorz) ptNew.x = ClampPosition(LONGLONG(ptOld.x) + dx, nLimitX);
  if (dy != 0 && bVert) ptNew.y = ClampPosition(LONGLONG(ptOld.y) + dy, nLimitY);
  const CSize sizePage = GetScrollPageSize(0);
  if (!UpdateVirtualRange(ptNew.x, ptOld.x, nLimitX, sizePage.cx, ptNew.y, ptOld.y, nLimitY,
                          sizePage.cy, ptNew.x == 0, ptNew.x == nLimitX && nLimitX >= 1,
                          ptNew.y == 0, ptNew.y == nLimitY && nLimitY >= 1))
    return false;
  if (ptNew == ptOld || !bDoScroll) return true;
  const CSize sizeItem = GetItemExtent();
  ScrollContent(ClampToInt((LONGLONG(ptOld.x) - ptNew.x) * sizeItem.cx),
                ClampToInt((LONGLONG(ptOld.y) - ptNew.y) * sizeItem.cy), NULL, NULL);
  if (ptNew.x != ptOld.x) SetScrollPosEx(SB_HORZ, ptNew.x, true);
  if (ptNew.y != ptOld.y) SetScrollPosEx(SB_VERT, ptNew.y, true);
  return true;
}

bool CExtScrollItemWnd::ScrollToItemPosition(int x, int y, bool bApply) {
  const CPoint ptCur = GetScrollPosition();
  // Per axis: new position, previous value and limit; an axis that is not
  // processed counts as position 0 and limit 0.
  int arrNew[2] = {0, 0}, arrOld[2] = {0, 0}, arrLimit[2] = {0, 0};
  for (bool bHorz : {true, false}) {
    const int i = bHorz ? 0 : 1;
    if (!bApply && !IsScrollEnabled(bHorz)) continue;
    const int nAxis = bHorz ? SB_HORZ : SB_VERT;
    const int nWanted = bHorz ? x : y;
    const int nCurrent = bHorz ? ptCur.x : ptCur.y;
    arrLimit[i] = GetScrollLimitEx(nAxis);
    arrNew[i] = ClampPosition(nWanted < 0 ? nCurrent : nWanted, arrLimit[i]);
    arrOld[i] = nWanted < 0 ? 0 : nCurrent;
    if (bApply && arrNew[i] != arrOld[i]) SetScrollPosEx(nAxis, arrNew[i], false);
  }
  const CSize sizePage = GetScrollPageSize(0);
  m_VirtualRange.Clear();
  const bool bResult = UpdateVirtualRange(
      arrNew[0], arrOld[0], arrLimit[0], std::max<LONG>(0, sizePage.cx), arrNew[1], arrOld[1],
      arrLimit[1], std::max<LONG>(0, sizePage.cy), arrNew[0] == 0,
      arrNew[0] == arrLimit[0] && arrLimit[0] >= 1, arrNew[1] == 0,
      arrNew[1] == arrLimit[1] && arrLimit[1] >= 1);
  if (bApply) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return bResult;
}

bool CExtScrollItemWnd::PrepareVirtualRange(const VIRTUAL_RANGE&, const VIRTUAL_RANGE&) {
  return true;
}

bool CExtScrollItemWnd::UpdateVirtualRange(int xPos, int /*xPosOld*/, int xLimit, int xPage,
                                           int yPos, int /*yPosOld*/, int yLimit, int yPage,
                                           bool xAtBegin, bool xAtEnd, bool yAtBegin,
                                           bool yAtEnd) {
  VIRTUAL_RANGE next;
  next.m_nHorzPos = xPos;
  next.m_nHorzLimit = xLimit;
  next.m_nHorzPage = xPage;
  next.m_nVertPos = yPos;
  next.m_nVertLimit = yLimit;
  next.m_nVertPage = yPage;
  // The row partly shown below the last whole one is in view too.
  const SCROLL_TYPE eVert = GetVertScrollType();
  if ((eVert == SCROLL_TYPE_ITEM || eVert == SCROLL_TYPE_VIRTUAL) && IsScrollEnabled(false) &&
      yPos < yLimit)
    next.m_nVertPage = ClampToInt(LONGLONG(yPage) + 1);
  next.m_nFlags = BYTE((xAtBegin ? VIRTUAL_RANGE::FLAG_HORZ_AT_BEGIN : 0) |
                       (xAtEnd ? VIRTUAL_RANGE::FLAG_HORZ_AT_END : 0) |
                       (yAtBegin ? VIRTUAL_RANGE::FLAG_VERT_AT_BEGIN : 0) |
                       (yAtEnd ? VIRTUAL_RANGE::FLAG_VERT_AT_END : 0));
  if (next.HasSameNumbers(m_VirtualRange)) return true;
  if (!PrepareVirtualRange(next, m_VirtualRange)) return false;
  m_VirtualRange = next;
  return true;
}

// Painting --------------------------------------------------------------------------------

void CExtScrollItemWnd::OnPaintScrollContent(CDC& dc) {
  const bool bFocus = HasFocusWithin();
  PaintViewBackground(dc, bFocus);
  PaintVisibleItems(dc, bFocus);
}

void CExtScrollItemWnd::PaintViewBackground(CDC& dc, bool) {
  if (GetSafeHwnd() == NULL || dc.GetSafeHdc() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!dc.RectVisible(&rcClient)) return;
  const CRect rcView = GetViewRect();
  CExtDcBkColorScope bkColor(dc.GetSafeHdc(), ::GetBkColor(dc.GetSafeHdc()));
  if (rcView != rcClient) dc.FillSolidRect(&rcClient, GetItemColor(COLOR_BTNFACE));
  if (dc.RectVisible(&rcView))
    dc.FillSolidRect(&rcView, GetItemColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
}

void CExtScrollItemWnd::PaintVisibleItems(CDC& dc, bool bFocus) {
  if (GetSafeHwnd() == NULL || dc.GetSafeHdc() == NULL) return;
  const CRect rcView = GetViewRect();
  if (!dc.RectVisible(&rcView)) return;
  const CRect rcRange = GetVisibleRange();
  const CSize sizeItem = GetItemExtent();
  if (rcRange.right < rcRange.left || rcRange.bottom < rcRange.top || sizeItem.cx < 1 ||
      sizeItem.cy < 1)
    return;
  const SCROLL_TYPE eHorz = GetHorzScrollType(), eVert = GetVertScrollType();
  auto itemLike = [](SCROLL_TYPE e) {
    return e == SCROLL_TYPE_ITEM || e == SCROLL_TYPE_VIRTUAL;
  };
  if (!itemLike(eHorz) && !itemLike(eVert)) return;
  const bool bByColumns = IsPaintingByColumns() ? itemLike(eHorz) : !itemLike(eVert);

  const HDC hDC = dc.GetSafeHdc();
  CExtDcClipScope clip(hDC);
  dc.IntersectClipRect(&rcView);
  CExtDcTextColorScope textColor(hDC, GetItemColor(COLOR_BTNTEXT));
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  CFont* pFont = GetDefaultFont();
  CExtDcSelectScope font(hDC, pFont != NULL ? pFont->GetSafeHandle() : NULL);

  bool bStop = false;
  int nOrdinal = 0;
  if (bByColumns) {
    LONG x = rcView.left;
    for (int nColumn = rcRange.left; nColumn <= rcRange.right && !bStop; ++nColumn) {
      int nBefore = 0, nAfter = 0;
      const int nWidth = GetColumnExtent(nColumn, &nBefore, &nAfter);
      if (nWidth == 0) continue;
      const CRect rcColumn(x, rcView.top, x + nWidth, rcView.bottom);
      const CRect rcItems(rcColumn.left + nBefore, rcColumn.top, rcColumn.right - nAfter,
                          rcColumn.bottom);
      PaintItemsAlongColumn(dc, 0, rcColumn, rcItems, nOrdinal++, nColumn, rcRange, bStop, 0,
                            bFocus);
      x = rcColumn.right;
    }
  } else {
    LONG y = rcView.top;
    for (int nRow = rcRange.top; nRow <= rcRange.bottom && !bStop; ++nRow) {
      int nBefore = 0, nAfter = 0;
      const int nHeight = GetRowExtent(nRow, &nBefore, &nAfter);
      if (nHeight == 0) continue;
      const CRect rcRow(rcView.left, y, rcView.right, y + nHeight);
      const CRect rcItems(rcRow.left, rcRow.top + nBefore, rcRow.right, rcRow.bottom - nAfter);
      PaintItemsAlongRow(dc, 0, rcRow, rcItems, nOrdinal++, nRow, rcRange, bStop, 0, bFocus);
      y = rcRow.bottom;
    }
  }
}

bool CExtScrollItemWnd::PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow,
                                           const RECT& rcItemArea, int nRowOrdinal, int nRow,
                                           const RECT& rcVisibleRange, bool& bStop,
                                           DWORD dwFlags, bool bFocus) {
  bStop = OnPreWalkRow(nRow, dwFlags);
  if (bStop) return false;
  if (rcRow.right == rcRow.left || rcRow.bottom == rcRow.top || dc.GetSafeHdc() == NULL ||
      !dc.RectVisible(&rcItemArea))
    return false;
  const CRect rcView = GetViewRect();
  LONG x = rcView.left;
  bool bRowStop = false;
  int nOrdinal = 0;
  for (int nColumn = rcVisibleRange.left; nColumn <= rcVisibleRange.right; ++nColumn, ++nOrdinal) {
    int nBefore = 0, nAfter = 0;
    const LONG nRight = x + GetColumnExtent(nColumn, &nBefore, &nAfter);
    // A cell right of the view leaves the left edge where it is: the
    // columns after it are walked without painting.
    if (nRight < rcView.left || x > rcView.right) continue;
    const CRect rcCell(x, rcRow.top, nRight, rcRow.bottom);
    const CRect rcItem(x + nBefore, rcItemArea.top, nRight - nAfter, rcItemArea.bottom);
    PaintItemCell(dc, lReserved, nOrdinal, nRowOrdinal, nColumn, nRow, rcCell, rcItem,
                  rcVisibleRange, bRowStop, bStop, dwFlags, bFocus);
    if (bRowStop || bStop) break;
    x = nRight;
  }
  return false;
}

bool CExtScrollItemWnd::PaintItemsAlongColumn(CDC& dc, LPARAM lReserved, const RECT& rcColumn,
                                              const RECT& rcItemArea, int nColumnOrdinal,
                                              int nColumn, const RECT& rcVisibleRange,
                                              bool& bStop, DWORD dwFlags, bool bFocus) {
  bStop = OnPreWalkColumn(nColumn, dwFlags);
  if (bStop) return false;
  if (rcColumn.right == rcColumn.left || rcColumn.bottom == rcColumn.top ||
      dc.GetSafeHdc() == NULL || !dc.RectVisible(&rcItemArea))
    return false;
  const CRect rcView = GetViewRect();
  // Cells span the column: the row walk's horizontal test passes for all
  // of them, so every row of the visible range is offered.
  const bool bColumnInView = rcColumn.right >= rcView.left && rcColumn.left <= rcView.right;
  LONG y = rcView.top;
  bool bColumnStop = false;
  int nOrdinal = 0;
  for (int nRow = rcVisibleRange.top; nRow <= rcVisibleRange.bottom; ++nRow, ++nOrdinal) {
    int nBefore = 0, nAfter = 0;
    const LONG nBottom = y + GetRowExtent(nRow, &nBefore, &nAfter);
    if (!bColumnInView) continue;
    const CRect rcCell(rcColumn.left, y, rcColumn.right, nBottom);
    const CRect rcItem(rcItemArea.left, y + nBefore, rcItemArea.right, nBottom - nAfter);
    PaintItemCell(dc, lReserved, nColumnOrdinal, nOrdinal, nColumn, nRow, rcCell, rcItem,
                  rcVisibleRange, bStop, bColumnStop, dwFlags, bFocus);
    if (bStop || bColumnStop) break;
    y = nBottom;
  }
  return false;
}

int CExtScrollItemWnd::GetColumnExtent(int, int* pExtraBefore, int* pExtraAfter) {
  if (pExtraBefore != NULL) *pExtraBefore = 0;
  if (pExtraAfter != NULL) *pExtraAfter = 0;
  return 0;
}

int CExtScrollItemWnd::GetRowExtent(int, int* pExtraBefore, int* pExtraAfter) {
  if (pExtraBefore != NULL) *pExtraBefore = 0;
  if (pExtraAfter != NULL) *pExtraAfter = 0;
  return 0;
}

bool CExtScrollItemWnd::OnPreWalkColumn(int, DWORD) { return false; }

bool CExtScrollItemWnd::OnPreWalkRow(int, DWORD) { return false; }

bool CExtScrollItemWnd::PaintItemCell(CDC&, LPARAM, int, int, int, int, const RECT&, const RECT&,
                                      const RECT&, bool&, bool&, DWORD, bool) {
  return false;
}

bool CExtScrollItemWnd::HasFocusWithin() {
  if (GetSafeHwnd() == NULL) return false;
  const HWND hWndFocus = ::GetFocus();
  return hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
}

void CExtScrollItemWnd::PaintFocusRect(CDC& dc, const RECT& rc, LPARAM, LPARAM) {
  if (dc.GetSafeHdc() == NULL) return;
  CExtDcTextColorScope textColor(dc.GetSafeHdc(), GetItemColor(COLOR_HIGHLIGHTTEXT));
  CExtDcBkColorScope bkColor(dc.GetSafeHdc(), RGB(0, 0, 0));
  dc.DrawFocusRect(&rc);
}

COLORREF CExtScrollItemWnd::GetItemColor(int nSysColor) {
  if ((GetScrollItemWndStyleEx() & SCROLL_ITEM_STYLE_EX_PAINTER_COLORS) != 0)
    return g_PaintManager->ColorByIndex(nSysColor, this, 0);
  return ::GetSysColor(nSysColor);
}

CBrush* CExtScrollItemWnd::GetItemBrush(int nKind) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const bool bPainter = (GetScrollItemWndStyleEx() & SCROLL_ITEM_STYLE_EX_PAINTER_COLORS) != 0;
  switch (nKind) {
    case 1:
      return bPainter ? &pPM->m_brushLight50Default : &pPM->m_brushLight50System;
    case 2:
      return bPainter ? &pPM->m_brushLight60Default : &pPM->m_brushLight60System;
    case -1:
      return bPainter ? &pPM->m_brushDark50Default : &pPM->m_brushDark50System;
    case -2:
      return bPainter ? &pPM->m_brushDark40Default : &pPM->m_brushDark40System;
    case -3:
      return bPainter ? &pPM->m_brushDark20Default : &pPM->m_brushDark20System;
    default:
      return bPainter ? &pPM->m_brushLight80Default : &pPM->m_brushLight80System;
  }
}

CFont* CExtScrollItemWnd::GetDefaultFont() { return &g_PaintManager->m_FontNormal; }
