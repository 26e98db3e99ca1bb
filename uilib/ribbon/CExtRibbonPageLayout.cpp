// CExtRibbonPage layout: the range of visual levels, the reduction step,
// the row of groups, the tab row, the final placement and the page size.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <algorithm>

namespace {

bool IsHidden(const CExtBarButton* pTBB) {
  return (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0;
}

// Tabs are narrowed down to this width, and only tabs wider than it.
const INT kTabMinWidth = 20;

}  // namespace

void CExtRibbonPage::ComputeVisualLevelRange() {
  m_nVisualLevelUpper = m_nVisualLevelLower = 10;
  // Other groups: the row starts at its left end again.
  m_nGroupScrollPos = 0;
  for (int i = 0; i < GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
    if (pGroup == NULL || IsHidden(pGroup)) continue;
    pGroup->ScanRibbonSizeLevels(m_nVisualLevelLower, m_nVisualLevelUpper);
    const INT nParam = pGroup->GetRibbonLayoutParam();
    if (nParam >= 0) {
      m_nVisualLevelLower = std::min(m_nVisualLevelLower, nParam);
      m_nVisualLevelUpper = std::max(m_nVisualLevelUpper, nParam);
    }
  }
}

void CExtRibbonPage::ApplyVisualLevel(CExtBarButton* pParent, INT nLevel, bool bShow, bool bHide,
                                      bool bUncollapse) {
  LockButtonCtrls();
  const int nCount = pParent != NULL ? pParent->GetChildCount() : GetGroupButtonCount();
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = pParent != NULL ? pParent->GetChild(i) : GetGroupButtonAt(i);
    if (pTBB == NULL || IsHidden(pTBB)) continue;
    pTBB->SetRibbonVisualLevel(nLevel);
    if (pParent != NULL) {
      if (bShow)
        pTBB->SetVisibleBit(true);
      else if (bHide)
        pTBB->SetVisibleBit(false);
    } else if (bUncollapse && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
      static_cast<CExtRibbonButtonGroup*>(pTBB)->SetCollapsed(false);
    }
    ApplyVisualLevel(pTBB, nLevel, bShow, bHide, false);
  }
  UnlockButtonCtrls();
}

INT CExtRibbonPage::ReduceGroups(CExtBarButton* pParent, INT nLevel, INT nCount, bool bRaise,
                                 bool bCollapsePass) {
  INT nTotal = 0;
  const int nButtons = pParent != NULL ? pParent->GetChildCount() : GetGroupButtonCount();
  for (int i = nButtons - 1; i >= 0; --i) {
    CExtBarButton* pTBB = pParent != NULL ? pParent->GetChild(i) : GetGroupButtonAt(i);
    if (pTBB == NULL || IsHidden(pTBB)) continue;
    if (pParent == NULL && !bCollapsePass) {
      // A whole group per step: the first of its buttons that changes size
      // brings the rest of the group to the level.
      nTotal += ReduceGroups(pTBB, nLevel, nCount - nTotal, bRaise, false);
      if (nTotal >= nCount) {
        ApplyVisualLevel(pTBB, nLevel, false, false, false);
        return nTotal;
      }
      continue;
    }
    const INT nValue = bCollapsePass ? pTBB->GetRibbonLayoutParam() : pTBB->GetRibbonVisualLevel();
    if (bRaise ? nValue >= nLevel : nValue <= nLevel) continue;
    bool bChanged = false;
    if (bCollapsePass) {
      bChanged = pTBB->SetRibbonLayoutParam(nLevel);
      if (bChanged) ApplyVisualLevel(pTBB, nLevel, false, true, false);
    } else {
      // A button whose size stays keeps the new level without counting.
      bChanged = pTBB->SetRibbonVisualLevel(nLevel);
    }
    if (!bChanged) continue;
    if (++nTotal >= nCount) {
      if (!bCollapsePass) ApplyVisualLevel(pTBB, nLevel, false, false, false);
      return nTotal;
    }
  }
  return nTotal;
}

CSize CExtRibbonPage::MeasureGroupRow(CDC& dc, INT x, INT y, bool bPlace, INT* pnCount) {
  LockButtonCtrls();
  INT nCount = 0;
  CSize size(0, 0);
  if (IsRibbonExpanded()) {
    const CRect rcMargins = GetPageContentMargins();
    CPoint pt(x + rcMargins.left, y + rcMargins.top);
    for (int i = 0; i < GetGroupButtonCount(); ++i) {
      CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
      if (pGroup == NULL || !pGroup->IsShownItem()) continue;
      CSize sizeGroup(0, 0);
      MeasureGroup(pGroup, dc, pt, bPlace, sizeGroup);
      ++nCount;
      pt.x += sizeGroup.cx;
      size.cx += sizeGroup.cx;
      size.cy = std::max(size.cy, sizeGroup.cy);
    }
    size.cx += rcMargins.left + rcMargins.right;
    size.cy += rcMargins.top + rcMargins.bottom;
  }
  if (pnCount != NULL) *pnCount = nCount;
  UnlockButtonCtrls();
  return size;
}

void CExtRibbonPage::PlaceGroups(CDC& dc, const RECT& rcGroupArea) {
  LockButtonCtrls();
  if (!IsRibbonExpanded()) {
    for (int i = 0; i < GetGroupButtonCount(); ++i)
      if (CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i)) pGroup->SetVisibleBit(false);
  } else {
    const CRect rcMargins = GetPageContentMargins();
    for (int i = 0; i < GetGroupButtonCount(); ++i) {
      CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
      if (pGroup == NULL || !pGroup->IsShownItem()) continue;
      CRect rc = pGroup->CalcPaintRect();
      rc.top = rcGroupArea.top + rcMargins.top;
      rc.bottom = rcGroupArea.bottom - rcMargins.bottom;
      pGroup->PlaceAt(rc);
      pGroup->LayoutRibbonContent(dc);
    }
  }
  UnlockButtonCtrls();
  SyncButtonCtrls();
}

void CExtRibbonPage::PlaceTabRow(CDC& dc, const RECT& rcTabRow) {
  m_nTabSeparatorOpacity = 0;
  const CRect rcRow(rcTabRow);
  const INT nRowHeight = rcRow.Height();

  // Right buttons
  INT x = rcRow.right;
  const CSize sizeDefault = GetDefaultButtonSize();
  for (int i = GetRightButtonCount() - 1; i >= 0; --i) {
    CExtBarButton* pTBB = GetRightButtonAt(i);
    if (pTBB == NULL || !pTBB->IsShownItem()) continue;
    const CSize size = pTBB->MeasureButton(dc, sizeDefault, true);
    CRect rc(x - size.cx, rcRow.top, x, rcRow.top + size.cy);
    rc.OffsetRect(0, (nRowHeight - size.cy) / 2);
    pTBB->PlaceAt(rc);
    pTBB->LayoutRibbonContent(dc);
    x -= size.cx;
  }

  // Tabs at their measured widths
  const INT nExtra = GetTabExtraHeight();
  const INT nAvailable = x - rcRow.left;
  auto PlaceTab = [&](CExtBarButton* pTBB, INT xTab, INT nWidth) {
    pTBB->PlaceAt(CRect(xTab, rcRow.top, xTab + nWidth, rcRow.bottom + nExtra));
    pTBB->LayoutRibbonContent(dc);
  };
  INT nSum = 0, nWide = 0;
  for (int i = 0, xTab = rcRow.left; i < GetTabPageButtonCount(); ++i) {
    CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
    if (pTab == NULL || !pTab->IsShownItem()) continue;
    const INT nWidth = pTab->MeasureButton(dc, CSize(10, nRowHeight), true).cx;
    PlaceTab(pTab, xTab, nWidth);
    xTab += nWidth;
    nSum += nWidth;
    if (nWidth >= kTabMinWidth) ++nWide;
  }
  if (nWide == 0 || nSum <= nAvailable) return;

  // Narrowing: the excess is shared by the tabs still wider than the
  // minimum, the first ones taking the remainder.
  const INT nSumMeasured = nSum;
  do {
    const INT nExcess = nSum - nAvailable;
    const INT nShare = nExcess / nWide;
    INT nRemainder = nExcess % nWide;
    if (nShare == 0 && nRemainder == 0) break;
    nWide = nSum = 0;
    for (int i = 0, xTab = rcRow.left; i < GetTabPageButtonCount(); ++i) {
      CExtRibbonButtonTabPage* pTab = GetTabPageButtonAt(i);
      if (pTab == NULL || !pTab->IsShownItem()) continue;
      INT nWidth = pTab->CalcPaintRect().Width();
      if (nWidth > kTabMinWidth) {
        nWidth -= nShare;
        if (nRemainder > 0) {
          --nWidth;
          --nRemainder;
        }
        nWidth = std::max(nWidth, kTabMinWidth);
        if (nWidth > kTabMinWidth) ++nWide;
      }
      PlaceTab(pTab, xTab, nWidth);
      xTab += nWidth;
      nSum += nWidth;
    }
  } while (nSum > nAvailable && nWide > 0);

  // The separators show once the tabs lost more than about a quarter.
  if (nAvailable <= 0) {
    m_nTabSeparatorOpacity = 255;
  } else {
    const INT nOpacity = 255 - ::MulDiv(nAvailable, 255, nSumMeasured);
    if (nOpacity > 64) m_nTabSeparatorOpacity = BYTE(std::min(nOpacity, 255));
  }
}

BYTE CExtRibbonPage::GetTabSeparatorOpacity(const CExtBarButton* /*pTabButton*/) const {
  return m_nTabSeparatorOpacity;
}

void CExtRibbonPage::PlaceButtons() {
  if (GetSafeHwnd() == NULL) return;
  // Every button's caption and icon ask for the command profile.
  ProfileScope profileScope(this);
  BeginPlacement();
  // Asked by a size, a move or the frame's layout while every button lies
  // where this placement would put it again.
  if (m_nSizeDrivenPlacing > 0 && IsPlacementCurrent()) return;
  // Measuring asks for the screen's text metrics, not for the window's
  // visible region: a memory context costs the window server nothing.
  CDC dc;
  if (!dc.CreateCompatibleDC(NULL)) return;
  // Child windows follow their buttons once, to their final places.
  LockButtonCtrls();
  const INT nCaption = GetCaptionHeight(), nTabRow = GetTabRowHeight();
  const INT nQatbBelow = GetQatbBelowHeight();
  ApplyVisualLevel(NULL, 10, true, false, true);
  CRect rcClient;
  GetClientRect(&rcClient);
  CRect rcGroups = rcClient;
  rcGroups.top += nCaption + nTabRow;
  rcGroups.bottom -= nQatbBelow;
  CRect rcTabRow(rcClient.left, rcClient.top + nCaption, rcClient.right,
                 rcClient.top + nCaption + nTabRow);
  AdjustTabRowRect(&rcTabRow);

  const bool bPopupCopy = (m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0;
  const bool bWholePage = (m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0;
  BeginGroupMeasures();
  if ((!bPopupCopy && IsRibbonExpanded()) || bWholePage) {
    const INT nWidth = rcClient.Width();
    INT nRowWidth = 0;
    bool bFits = false;
    // Level pass: one group per step, rightmost first, re-measured after
    // each; the level drops when no group changes at it.
    for (INT i = m_nVisualLevelUpper; i >= m_nVisualLevelLower;) {
      const INT nChanged = ReduceGroups(NULL, i, 1, false, false);
      if (nChanged > 0 || i == m_nVisualLevelUpper) {
        const CSize size = MeasureGroupRow(dc, 0, 0, true);
        rcGroups.bottom = std::max(rcGroups.bottom, rcGroups.top + size.cy);
        nRowWidth = size.cx;
        if (size.cx <= nWidth) {
          bFits = true;
          break;
        }
      }
      if (nChanged == 0) --i;
    }
    // Collapse pass: groups become single buttons, rightmost first at the
    // highest level that collapses one.
    for (INT j = m_nVisualLevelUpper; !bFits && j >= m_nVisualLevelLower;) {
      const INT nChanged = ReduceGroups(NULL, j, 1, false, true);
      if (nChanged > 0 || j == m_nVisualLevelUpper) {
        nRowWidth = MeasureGroupRow(dc, 0, 0, true).cx;
        if (nRowWidth <= nWidth) break;
      }
      if (nChanged == 0) --j;
    }
    // Deviation: a row still too wide scrolls instead of running past the page's end, where its last groups could not be reached.
    ScrollGroupRow(dc, nRowWidth - nWidth);
  } else {
    ScrollGroupRow(dc, 0);
    // A group popup keeps its content at level 10, measured once so that
    // its groups have their extents.
    if (IsRibbonExpanded()) MeasureGroupRow(dc, 0, 0, true);
  }
  EndGroupMeasures();
  PlacePendingGroups(dc);
  // A page without a visible group goes on too: its galleries and tab row
  // are placed in every case.
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)))
      pTBB->LayoutRibbonContent(dc);
  }
  PlaceGroups(dc, rcGroups);
  PlaceGroupScrollButtons(rcGroups);
  PlaceTabRow(dc, rcTabRow);
  UnlockButtonCtrls();
  SyncButtonCtrls();
  RememberPlacement();
}

DWORD CExtRibbonPage::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout) {
  const HWND hWnd = m_hWnd;
  ++m_nSizeDrivenPlacing;
  const DWORD dwResult = CExtMenuControlBar::RecalcDelayShow(lpLayout);
  // A page that went meanwhile is not touched again.
  if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this) --m_nSizeDrivenPlacing;
  return dwResult;
}

CSize CExtRibbonPage::CalcLayoutByMode(DWORD /*dwMode*/, int nLength) {
  INT nWidth = nLength;
  if (nLength < 0) {
    CRect rcParent(0, 0, 0, 0);
    if (CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL) pParent->GetClientRect(&rcParent);
    nWidth = rcParent.Width();
  }
  return CSize(nWidth, GetPageBodyHeight(NULL) + GetTabRowHeight() + GetCaptionHeight() +
                           GetQatbBelowHeight());
}

void CExtRibbonPage::RecalcRibbonLayout() {
  if (GetSafeHwnd() == NULL) return;
  PlaceButtons();
  if (CFrameWnd* pFrame = GetParentFrame())
    pFrame->RecalcLayout(TRUE);
  else if (CWnd* pParent = GetParent())
    pParent->RepositionBars(0, 0xFFFF, 0);
  Invalidate(TRUE);
  CExtMenuControlBar::RefreshForPaintManager(g_PaintManager.GetManager());
}
