// CExtPopupMenuWnd: where the window goes on the screen. The popup is placed
// at the track point against the exclude area (the button or item it drops
// from), kept inside the monitor's work area, flipped to the other side of
// the exclude area when it does not fit, cut and scrolled when it is too
// tall, and, when it is drawn joined to the exclude area, given a window
// region that covers both.

#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupOpenTimes.h"

#include <algorithm>

#include "uilib/painters/CExtPaintManager.h"

namespace {

// Placement codes of the low nibble of the track flags.
enum : INT {
  kPlaceAtPoint = 0,
  kPlaceRight = 1,
  kPlaceBelowCentred = 2,
  kPlaceLeft = 3,
  kPlaceBelow = 4,
  kPlaceCentredVert = 5,
  kPlaceAbove = 6,
};

// Joint sides.
enum : INT { kJointNone = 0, kJointBelow = 1, kJointAbove = 2, kJointLeft = 3, kJointRight = 4 };

// A placement that starts again (flipped, or without the joint) never does
// so more often than this.
const INT kMaxPlacementPasses = 4;


}  // namespace

BYTE CExtPopupMenuWnd::g_bUseMonitorWorkArea = 1;

void CExtPopupMenuWnd::RepaintTopLevelUnder(const RECT& rcScreen) const {
  HWND hWndTop = m_hWndCmdReceiver != NULL ? ::GetAncestor(m_hWndCmdReceiver, GA_ROOT) : NULL;
  if (hWndTop == NULL || !::IsWindowVisible(hWndTop)) return;
  RECT rc = rcScreen;
  ::MapWindowPoints(NULL, hWndTop, reinterpret_cast<POINT*>(&rc), 2);
  ::RedrawWindow(hWndTop, &rc, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

CRect CExtPopupMenuWnd::CalcWindowPlacement(RECT& rcWindow) {
  const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_LAYOUT);
  // Counts the nested restarts below (placement runs on the one UI thread).
  static INT g_nPass = 0;
  struct PassScope {
    PassScope() { ++g_nPass; }
    ~PassScope() { --g_nPass; }
  } pass;
  const bool bMayRestart = g_nPass < kMaxPlacementPasses;

  m_nJointSide = kJointNone;
  m_nPopupFlags &= BYTE(~POPUP_SCROLLING);
  const bool bRightToLeft = IsRightToLeft();
  const CRect rcE = m_rcExcludeArea;
  const bool bExclude = (m_nExcludeBits & EXCLUDE_AREA_GIVEN) != 0;
  const bool bJoined = (m_nExcludeBits & EXCLUDE_AREA_JOINED) != 0;

  // The area: the monitor of the exclude area, of the parent popup's window
  // or of the track point.
  CExtPaintManager::MONITOR_AREAS_t areas;
  if (bExclude)
    CExtPaintManager::GetMonitorInfoForRect(areas, rcE);
  else if (m_pWndParentMenu != NULL && m_pWndParentMenu->GetSafeHwnd() != NULL)
    CExtPaintManager::GetMonitorInfoForWindow(areas, m_pWndParentMenu);
  else
    CExtPaintManager::GetMonitorInfoForPoint(areas, m_ptTrack);
  const CRect rcA = g_bUseMonitorWorkArea ? areas.m_rcWorkArea : areas.m_rcMonitor;
  CSize sizeWnd = CalcWindowSize();
  if (HasTearOffBar()) sizeWnd.cy += GetTearOffBarHeight();
  const INT nShadow = GetShadowSize();
  RECT rcM;
  GetContentMargins(rcM);
  const INT nTopOffset = bJoined ? 0 : nShadow + rcM.top;
  INT nPlace = INT(m_dwTrackFlags & TMF_ALIGN_MASK);
  INT nJoint = 0;

  // A sub-menu keeps the direction of its parent chain.
  if (nPlace == kPlaceAtPoint && !bJoined && m_pWndParentMenu != NULL &&
      m_pWndParentMenu->GetSafeHwnd() != NULL) {
    const CExtPopupMenuWnd* pParent = m_pWndParentMenu;
    const CExtPopupMenuWnd* pGrand = pParent->m_pWndParentMenu;
    if ((pParent->m_dwTrackFlags & TMF_ALIGN_MASK) != 0) {
      const DWORD dwKeep = TMF_ALIGN_MASK | TMF_ROW_LAYOUT | TMF_ROW_LAYOUT_THEMED | TMF_RESIZABLE |
                           TMF_RESIZABLE_VERT_ONLY;
      m_dwTrackFlags = (m_dwTrackFlags & dwKeep) | (pParent->m_dwTrackFlags & ~dwKeep);
    } else if (pGrand != NULL && pGrand->GetSafeHwnd() != NULL) {
      CRect rcParent, rcGrand;
      ::GetWindowRect(pParent->m_hWnd, &rcParent);
      ::GetWindowRect(pGrand->m_hWnd, &rcGrand);
      nPlace = rcParent.CenterPoint().x < rcGrand.CenterPoint().x ? kPlaceLeft : kPlaceRight;
    }
  }

  CRect rc(m_ptTrack, sizeWnd);

  // A joined menu overlaps the exclude area by one pixel.
  if (bJoined) {
    switch (nPlace) {
      case kPlaceBelow:
        rc.OffsetRect(0, -1);
        nJoint = 1;
        break;
      case kPlaceRight:
        rc.OffsetRect(-1, 0);
        nJoint = 1;
        break;
      case kPlaceAbove:
        nJoint = -(nShadow + 1);
        rc.OffsetRect(0, nShadow + 1);
        break;
      case kPlaceLeft:
        if (!bRightToLeft || IsTopLevel()) {
          nJoint = -(nShadow + 1);
          rc.OffsetRect(nShadow + 1, 0);
        }
        break;
      default: break;
    }
  }
  if (bRightToLeft && (nPlace == kPlaceBelow || nPlace == kPlaceAbove))
    rc.OffsetRect(rcE.right + rc.left + nShadow - rc.right - rcE.left, 0);

  // The sub-menus of a ribbon application menu cover its content window.
  CSize sizeFixed(0, 0);
  HWND hWndFixed = NULL;
  if (GetRibbonAppMenuFixedContent(sizeFixed, hWndFixed) && hWndFixed != NULL &&
      ::IsWindow(hWndFixed)) {
    CRect rcFixed;
    ::GetWindowRect(hWndFixed, &rcFixed);
    rc.SetRect(rcFixed.left, rcFixed.top,
               rcFixed.left + std::max(LONG(sizeWnd.cx), sizeFixed.cx) - nShadow,
               rcFixed.top + std::max(LONG(sizeWnd.cy), sizeFixed.cy) - nShadow);
    m_rcContent.SetRect(0, 0, rc.Width() - nShadow, rc.Height() - nShadow);
    rcWindow = rc;
    return rc;
  }

  // Vertical fit.
  if (rc.bottom > rcA.bottom) {
    if (bExclude) {
      rc.OffsetRect(0, (bJoined ? nShadow : 0) + rcE.Height() + nTopOffset - rc.Height());
      if (rc.bottom > rcA.bottom) rc.OffsetRect(0, rcA.bottom - rc.bottom);
    } else if (rc.bottom > rcA.bottom) {
      // Opens upward from the point.
      rc.OffsetRect(0, -rc.Height());
    }
  }
  if (rc.top < rcA.top) rc.OffsetRect(0, rcA.top - rc.top);

  // Horizontal fit: a sub-menu flips to the other side of its item.
  if (rc.right > rcA.right) {
    if (!IsTopLevel() && bExclude) rc.OffsetRect(rcE.left - rcE.right - rc.Width(), 0);
    if (rc.right > rcA.right) {
      if (bExclude)
        rc.OffsetRect(rcA.right - rc.right, 0);
      else
        rc.OffsetRect(-rc.Width(), 0);
    }
  }
  if (rc.left < rcA.left) {
    if (!IsTopLevel() && bExclude) rc.OffsetRect(rcE.Width() + rc.Width(), 0);
    if (rc.left < rcA.left) rc.OffsetRect(rcA.left - rc.left, 0);
  }

  // The popup keeps off the exclude area.
  CRect rcOverlap;
  if ((bExclude || bJoined) && (rcOverlap.IntersectRect(&rc, &rcE) || bJoined)) {
    const INT nSpaceLeft = std::max(0L, rcE.left - rcA.left);
    const INT nSpaceRight = std::max(0L, rcA.right - rcE.right);
    const INT nSpaceAbove = std::max(0L, rcE.top - rcA.top);
    const INT nSpaceBelow = std::max(0L, rcA.bottom - rcE.bottom);
    const INT nJointUsed = bJoined ? nJoint : 0;
    switch (nPlace) {
      case kPlaceRight:
        if (nSpaceRight > rc.Width()) rc.OffsetRect(rcE.right - nJointUsed - rc.left, 0);
        break;
      case kPlaceLeft:
        if (nSpaceLeft > rc.Width()) rc.OffsetRect(rcE.left - nJointUsed - rc.right, 0);
        break;
      case kPlaceBelow:
        if (rc.Height() >= nSpaceBelow && bMayRestart) {
          // Not enough room below: the menu opens above the area.
          if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) {
            CRect rcOld;
            ::GetWindowRect(m_hWnd, &rcOld);
            ShowWindow(SW_HIDE);
            FreeGraphicResources();
            RepaintTopLevelUnder(rcOld);
          }
          m_dwTrackFlags = (m_dwTrackFlags & ~DWORD(TMF_ALIGN_MASK)) | kPlaceAbove;
          return CalcWindowPlacement(rcWindow);
        }
        rc.OffsetRect(0, rcE.bottom - nJointUsed - rc.top);
        break;
      case kPlaceAbove:
        if (nSpaceAbove > rc.Height()) rc.OffsetRect(0, rcE.top - nJointUsed - rc.bottom);
        break;
      default: break;
    }
  }

  // Final clamps; a top-level popup that had to move gives up the joint.
  auto Moved = [this]() {
    if (IsTopLevel()) m_nExcludeBits &= BYTE(~(EXCLUDE_AREA_GIVEN | EXCLUDE_AREA_JOINED));
  };
  if (rc.right > rcA.right) {
    rc.OffsetRect(rcA.right - rc.right, 0);
    Moved();
  }
  if (rc.left < rcA.left) {
    rc.OffsetRect(rcA.left - rc.left, 0);
    Moved();
  }
  if (rc.bottom > rcA.bottom) {
    rc.OffsetRect(0, rcA.bottom - rc.bottom);
    Moved();
  }
  if (rc.top < rcA.top) {
    rc.OffsetRect(0, rcA.top - rc.top);
    Moved();
  }
  // Too tall: cut at the area's bottom and scroll.
  if (rc.bottom > rcA.bottom) {
    rc.bottom = rcA.bottom;
    m_nPopupFlags |= POPUP_SCROLLING;
  }

  if ((m_nExcludeBits & EXCLUDE_AREA_JOINED) == 0) {
    m_rcContent.SetRect(0, 0, rc.Width() - nShadow, rc.Height() - nShadow);
    rcWindow = rc;
    return rc;
  }

  // The side on which the menu joins the exclude area; the last match wins.
  INT nSide = kJointNone;
  if (rc.bottom == rcE.top - nJoint) nSide = kJointAbove;
  if (rc.top == rcE.bottom - nJoint) nSide = kJointBelow;
  if (rc.left == rcE.right - nJoint) nSide = kJointRight;
  if (rc.right == rcE.left - nJoint) nSide = kJointLeft;
  auto WithoutJoint = [&]() {
    m_rgnWnd.DeleteObject();
    m_nExcludeBits &= BYTE(~EXCLUDE_AREA_JOINED);
    if (bMayRestart) return CalcWindowPlacement(rcWindow);
    m_rcContent.SetRect(0, 0, rc.Width() - nShadow, rc.Height() - nShadow);
    rcWindow = rc;
    return rc;
  };
  if (nSide == kJointNone) return WithoutJoint();

  // The window covers the menu and the exclude area with its shadow; its
  // region covers the menu and the exclude part.
  m_rgnWnd.DeleteObject();
  CRect rcExcludePart(rcE);
  rcExcludePart.right += nShadow;
  rcExcludePart.bottom += nShadow;
  if (!IsTopLevel()) {
    if (nSide == kJointBelow || nSide == kJointAbove)
      rcExcludePart.right -= nShadow;
    else
      rcExcludePart.bottom -= nShadow;
  }
  CRect rcExcludeShadowed(rcE);
  rcExcludeShadowed.right += nShadow;
  rcExcludeShadowed.bottom += nShadow;
  CRect rcUnion;
  rcUnion.UnionRect(&rc, &rcExcludeShadowed);
  CRgn rgnMenu, rgnExclude;
  if (!rgnMenu.CreateRectRgnIndirect(&rc) || !rgnExclude.CreateRectRgnIndirect(&rcExcludePart) ||
      !m_rgnWnd.CreateRectRgn(0, 0, 0, 0) ||
      m_rgnWnd.CombineRgn(&rgnMenu, &rgnExclude, RGN_OR) == ERROR ||
      m_rgnWnd.OffsetRgn(-rcUnion.left, -rcUnion.top) == ERROR)
    return WithoutJoint();
  m_nJointSide = nSide;
  m_rcContent = rc;
  m_rcContent.OffsetRect(-rcUnion.left, -rcUnion.top);
  m_rcContent.right -= nShadow;
  m_rcContent.bottom -= nShadow;
  if (!IsTopLevel()) {
    if (nSide == kJointLeft) rcUnion.OffsetRect(nShadow + 1, 0);
    if (nSide == kJointRight) rcUnion.OffsetRect(-2, 0);
  }
  rcWindow = rcUnion;
  return rcUnion;
}
