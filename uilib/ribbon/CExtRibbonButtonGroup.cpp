#include "uilib/ribbon/CExtRibbonButtonGroup.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CExtRibbonButtonGroup, CExtRibbonButton)
IMPLEMENT_DYNCREATE(CExtRibbonButtonToolGroup, CExtRibbonButtonGroup)

namespace {

bool IsLauncher(const CExtBarButton* pTBB) {
  return pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonDialogLauncher));
}

CRect MarginsOf(const CExtBarButton* pTBB) {
  CRect rc(0, 0, 0, 0);
  pTBB->CalcRibbonContentRect(rc);
  return rc;
}

// A launcher takes no room in the layout: placed at the origin, hidden
// until the caption strip shows it.
// Answers the launcher's width, which the caption strip gives it.
INT SetLauncherAside(CExtBarButton* pLauncher, CDC& dc, bool bPlace) {
  pLauncher->SetWrap(2, true);
  const CSize size = pLauncher->CalcRibbonSize(dc);
  if (!bPlace) return size.cx;
  pLauncher->PlaceAt(CRect(0, 0, size.cx, size.cy));
  pLauncher->SetVisibleBit(false);
  return size.cx;
}

// A content button's size, from its page's measures where the page kept it.
CSize RibbonSizeOf(CExtBarButton* pChild, CDC& dc) {
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pChild);
  return pPage != NULL ? pPage->MeasureContentButton(pChild, dc) : pChild->CalcRibbonSize(dc);
}

// Moves a placed button and lets it lay out its content.
void MoveAndLayout(CExtBarButton* pTBB, CDC& dc, const CRect& rc) {
  if (rc != pTBB->CalcPaintRect()) pTBB->PlaceAt(rc);
  pTBB->LayoutRibbonContent(dc);
}

}  // namespace

CExtRibbonButtonGroup::CExtRibbonButtonGroup(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtRibbonButton(pBar, nCmdID, nStyle), m_nGroupState(0), m_rcCaptionText(0, 0, 0, 0) {}
CExtRibbonButtonGroup::~CExtRibbonButtonGroup() {}

bool CExtRibbonButtonGroup::IsInQuickAccess() const {
  const CExtRibbonNode* pNode = RibbonNode();
  return pNode != NULL && pNode->GetParentNode() != NULL &&
         pNode->GetParentNode()->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection));
}

bool CExtRibbonButtonGroup::IsCollapsed() const {
  return (m_nGroupState & STATE_COLLAPSED) != 0 || IsInQuickAccess();
}

void CExtRibbonButtonGroup::SetCollapsed(bool bCollapsed) {
  if (bCollapsed)
    m_nGroupState |= STATE_COLLAPSED;
  else
    m_nGroupState &= BYTE(~(STATE_COLLAPSED | STATE_POPUP_OPEN));
}

bool CExtRibbonButtonGroup::HasCaption() const {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  return pPage != NULL && pPage->HasGroupCaption(const_cast<CExtRibbonButtonGroup*>(this));
}

CRect CExtRibbonButtonGroup::GetCaptionRect() const {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return CRect(0, 0, 0, 0);
  return pPage->GetGroupCaptionRect(const_cast<CExtRibbonButtonGroup*>(this));
}

INT CExtRibbonButtonGroup::GetSpacing(bool bLeft) const {
  if (GetParentButton() != NULL) return 0;
  CExtRibbonButtonGroup* pThis = const_cast<CExtRibbonButtonGroup*>(this);
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return g_PaintManager->GetRibbonGroupSpacing(pThis, bLeft ? 1 : 0);
  return pPage->GetGroupSpacing(pThis, bLeft ? 1 : 0);
}

CSize CExtRibbonButtonGroup::MeasureCollapsedButton(CDC& dc) {
  if (!IsShownItem()) return CSize(0, 0);
  INT nIconHeight = 0, nMinWidth = 0;
  const CExtCmdIcon* pIcon = g_PaintManager->GetRibbonButtonIcon(this);
  if (pIcon != NULL && !pIcon->IsEmpty()) {
    const CSize sizeIcon = pIcon->GetSize();
    nIconHeight = sizeIcon.cy < 33 ? 38 : sizeIcon.cy + 6;
    nMinWidth = sizeIcon.cx < 33 ? 36 : sizeIcon.cx + 4;
  }
  CSize sizeText(0, 0);
  MeasureTextExtent(sizeText, dc);
  sizeText.cx += 10;
  const CRect m = MarginsOf(this);
  const INT nWidth = std::max<INT>(std::max<INT>(sizeText.cx, nMinWidth) + m.left + m.right, 45);
  return CSize(nWidth, nIconHeight + sizeText.cy);
}

CRect CExtRibbonButtonGroup::LayoutMargins(bool bBottomCaption) const {
  CRect m = MarginsOf(this);
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return m;
  CExtRibbonButtonGroup* pThis = const_cast<CExtRibbonButtonGroup*>(this);
  const INT nCaption = pPage->GetGroupCaptionHeight(pThis);
  if (pPage->IsGroupCaptionAtTop(pThis))
    m.top += nCaption;
  else if (bBottomCaption)
    m.bottom += nCaption;
  return m;
}

void CExtRibbonButtonGroup::CalcLayout(CSize& size, CDC& dc, const POINT& ptStart, bool bPlace) {
  size = CSize(0, 0);
  if (!IsShownItem()) return;
  const INT sL = GetSpacing(true), sR = GetSpacing(false);
  const CRect m = LayoutMargins(true);
  const bool bPlaceSelf = bPlace && (m_nGroupState & STATE_PLACING) == 0;
  if (IsCollapsed()) {
    const CSize sizeButton = MeasureCollapsedButton(dc);
    if (bPlaceSelf) PlaceAt(CRect(CPoint(ptStart.x + sL, ptStart.y), sizeButton));
    size = CSize(sL + sizeButton.cx + sR, sizeButton.cy);
    return;
  }
  CExtRibbonPage* pPage = GetRibbonPage(this);
  const INT nBody = pPage != NULL ? pPage->GetPageBodyHeight(this) : g_PaintManager->GetRibbonPageBodyHeight(this);
  const INT H = nBody - m.top - m.bottom;
  CPoint cursor(m.left, m.top);
  INT nColumnWidth = 0, nColumnHeight = 0, nMaxHeight = 0, nTotalWidth = 0, nLaunchers = 0;
  CExtBarButton* pLastPlaced = NULL;
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtBarButton* pChild = GetChild(i);
    if (pChild == NULL) continue;
    if (bPlace) pChild->SetWrap(2, false);
    // A launcher is counted by its style: the last placement hid it until
    // the caption strip shows it, and a measure that skipped it sized the
    // group too narrow for its caption beside it.
    if (IsLauncher(pChild)) {
      if ((pChild->StyleBits() & STYLE_HIDDEN) == 0) nLaunchers += SetLauncherAside(pChild, dc, bPlace);
      continue;
    }
    if (!pChild->IsShownItem()) continue;
    if (pChild->IsSeparatorItem()) {
      const INT t = pChild->GetRibbonSpacing(true);
      const CRect sm = MarginsOf(pChild);
      nMaxHeight = std::max(nMaxHeight, nColumnHeight);
      nTotalWidth += nColumnWidth + sm.left + sm.right + t;
      if (bPlace) {
        pChild->SetWrap(2, true);
        if (pLastPlaced != NULL) pLastPlaced->SetWrap(2, true);
        const INT x = ptStart.x + cursor.x + nColumnWidth + sm.left;
        const INT y = ptStart.y + m.top + sm.top;
        pChild->PlaceAt(CRect(x, y, x + t, y + 100));
      }
      cursor.x += nColumnWidth + sm.left + sm.right + t;
      cursor.y = m.top;
      nColumnWidth = nColumnHeight = 0;
      continue;
    }
    const CSize sizeChild = RibbonSizeOf(pChild, dc);
    const CRect bm = MarginsOf(pChild);
    const INT h = bm.top + bm.bottom + sizeChild.cy;
    if (nColumnHeight + h > H) {
      nMaxHeight = std::max(nMaxHeight, nColumnHeight);
      nTotalWidth += nColumnWidth;
      cursor.x += nColumnWidth;
      cursor.y = m.top;
      nColumnWidth = bm.left + bm.right + sizeChild.cx;
      nColumnHeight = h;
      if (bPlace) (pLastPlaced != NULL ? pLastPlaced : pChild)->SetWrap(2, true);
    } else {
      nColumnWidth = std::max<INT>(nColumnWidth, bm.left + bm.right + sizeChild.cx);
      nColumnHeight += h;
      nMaxHeight = std::max(nMaxHeight, nColumnHeight);
    }
    if (bPlace) {
      const CPoint pt(ptStart.x + cursor.x + bm.left, ptStart.y + cursor.y + bm.top);
      pChild->PlaceAtWithHint(0, CRect(pt, sizeChild));
      pLastPlaced = pChild;
    }
    cursor.y += h;
  }
  if (bPlace && pLastPlaced != NULL) pLastPlaced->SetWrap(2, true);
  // A column begun by a button alone counts too: a button taller than the
  // content gives the group its height.
  nMaxHeight = std::max(nMaxHeight, nColumnHeight);
  INT nWidth = nTotalWidth + nColumnWidth + m.left + m.right;
  if (GetParentButton() == NULL) {
    nWidth = std::max(nWidth, 40);
    // Wide enough for the caption beside its launchers: a caption is cut
    // only where the group collapses (the layout's own rule sizes the group
    // by its buttons alone and cut "Paragraph" on a page with room to spare).
    nWidth = std::max(nWidth, g_PaintManager->MeasureRibbonGroupCaption(dc, this, nLaunchers));
  }
  const INT nHeight = nMaxHeight + m.top + m.bottom - 2;
  if (bPlaceSelf) PlaceAt(CRect(ptStart.x + sL, ptStart.y, ptStart.x + sL + nWidth, ptStart.y + nHeight));
  size = CSize(sL + nWidth + sR, nHeight);
}

CRect CExtRibbonButtonGroup::GetContentRect() const {
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) {
    CRect rc = CalcPaintRect();
    const CRect m = MarginsOf(this);
    rc.DeflateRect(m.left, m.top, m.right, m.bottom);
    return rc;
  }
  return pPage->GetGroupContentRect(const_cast<CExtRibbonButtonGroup*>(this));
}

void CExtRibbonButtonGroup::GetDisplayFlags(CDC&, bool& bCenter, bool& bSpread) const {
  bCenter = bSpread = false;
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->GetButtonDisplayFlags(const_cast<CExtRibbonButtonGroup*>(this), &bCenter, &bSpread);
}

void CExtRibbonButtonGroup::LayoutGroupCaption(CDC& dc) {
  m_rcCaptionText.SetRectEmpty();
  if (IsCollapsed()) return;
  CExtRibbonPage* pPage = GetRibbonPage(this);
  if (pPage == NULL) return;
  if (pPage->IsGroupPopupCopy() && !g_PaintManager->IsRibbonGroupCollapsed(pPage)) return;
  if (!pPage->HasGroupCaption(this)) return;
  CRect rcStrip = CalcPaintRect();
  const INT nCaption = pPage->GetGroupCaptionHeight(this);
  if (pPage->IsGroupCaptionAtTop(this))
    rcStrip.bottom = rcStrip.top + nCaption;
  else
    rcStrip.top = rcStrip.bottom - nCaption;
  const CRect m = MarginsOf(this);
  rcStrip.left += m.left;
  rcStrip.right -= m.right;
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtBarButton* pChild = GetChild(i);
    // The layout has hidden the launchers: only the style keeps one out.
    if (pChild == NULL || !IsLauncher(pChild) || (pChild->StyleBits() & STYLE_HIDDEN) != 0) continue;
    const CRect rcLauncher = pChild->CalcPaintRect();
    const INT nLeft = rcStrip.right - rcLauncher.Width();
    // One that does not fit stays hidden, and so do the ones after it.
    if (nLeft <= rcStrip.left) break;
    const INT nTop = rcStrip.top + (rcStrip.Height() - rcLauncher.Height()) / 2;
    pChild->SetVisibleBit(true);
    pChild->PlaceAt(CRect(nLeft, nTop, rcStrip.right, nTop + rcLauncher.Height()));
    pChild->LayoutRibbonContent(dc);
    rcStrip.right = nLeft;
  }
  m_rcCaptionText = rcStrip;
}

void CExtRibbonButtonGroup::SetPopupOpen(bool bOpen) {
  if (bOpen)
    m_nGroupState |= STATE_POPUP_OPEN;
  else
    m_nGroupState &= BYTE(~STATE_POPUP_OPEN);
  RepaintButton(false);
  if (!bOpen) SetHotState(false);
}

bool CExtRibbonButtonGroup::HasPopupMenu(bool) const { return IsCollapsed(); }

bool CExtRibbonButtonGroup::IsCheckedOrPressed() const {
  return (m_nGroupState & STATE_POPUP_OPEN) != 0 || CExtRibbonButton::IsCheckedOrPressed();
}

bool CExtRibbonButtonGroup::IsRibbonLeaf() const { return IsShownItem() && IsCollapsed(); }

CSize CExtRibbonButtonGroup::CalcRibbonSize(CDC& dc, INT nLevel) {
  if (!IsShownItem() || RibbonNode() == NULL) return CSize(0, 0);
  if (IsInQuickAccess()) return CExtRibbonButton::CalcRibbonSize(dc, nLevel);
  CSize size(0, 0);
  CalcLayout(size, dc, CPoint(0, 0), false);
  return size;
}

void CExtRibbonButtonGroup::PlaceGroup(CDC& dc, const RECT& rc) {
  if ((m_nGroupState & STATE_PLACING) != 0) return;
  m_nGroupState |= STATE_PLACING;
  PlaceAt(rc);
  CSize size(0, 0);
  CalcLayout(size, dc, CPoint(rc.left, rc.top), true);
  m_nGroupState &= BYTE(~STATE_PLACING);
}

void CExtRibbonButtonGroup::PlaceAtWithHint(int, const RECT& rc) {
  CExtToolControlBar* pBar = OwnerBar();
  if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
    CClientDC dc(pBar);
    PlaceGroup(dc, rc);
    return;
  }
  CClientDC dc(NULL);
  PlaceGroup(dc, rc);
}

bool CExtRibbonButtonGroup::SetRibbonLayoutParam(INT nLevel) {
  const bool bCollapse = nLevel <= GetRibbonLayoutParam();
  if (bCollapse == IsCollapsed()) return false;
  SetCollapsed(bCollapse);
  return true;
}

void CExtRibbonButtonGroup::LayoutRibbonContent(CDC& dc) {
  bool bCenter = false, bSpread = false;
  GetDisplayFlags(dc, bCenter, bSpread);
  const CRect rcContent = GetContentRect();
  std::vector<CExtBarButton*> column;
  INT nColumnWidth = 0, nColumnHeights = 0;
  auto FlushColumn = [&]() {
    INT nGap = 0, nTop = rcContent.top;
    if (bSpread) {
      nGap = std::max<INT>(0, (rcContent.Height() - nColumnHeights) / INT(column.size() + 1));
      nTop = rcContent.top + nGap;
    }
    for (CExtBarButton* pTBB : column) {
      CRect rc = pTBB->CalcPaintRect();
      if (bCenter) rc.OffsetRect((nColumnWidth - rc.Width()) / 2, 0);
      if (bSpread) {
        rc.OffsetRect(0, nTop - rc.top);
        nTop += rc.Height() + nGap;
      }
      MoveAndLayout(pTBB, dc, rc);
    }
    column.clear();
    nColumnWidth = nColumnHeights = 0;
  };
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtBarButton* pChild = GetChild(i);
    if (pChild == NULL || !pChild->IsShownItem() || IsLauncher(pChild)) continue;
    if (pChild->IsSeparatorItem()) {
      CRect rc = pChild->CalcPaintRect();
      rc.top = rcContent.top;
      rc.bottom = rcContent.bottom;
      pChild->PlaceAt(rc);
      FlushColumn();
      continue;
    }
    if (!bCenter && !bSpread) {
      pChild->LayoutRibbonContent(dc);
      continue;
    }
    const CRect rc = pChild->CalcPaintRect();
    column.push_back(pChild);
    nColumnWidth = std::max<INT>(nColumnWidth, rc.Width());
    nColumnHeights += rc.Height();
    if (pChild->GetWrap(2)) FlushColumn();
  }
  if (!column.empty()) FlushColumn();
  LayoutGroupCaption(dc);
}

void CExtRibbonButtonGroup::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                         bool bChildrenFlag) {
  if (!IsPaintNeeded(dc) || PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  const CRect rc = CalcPaintRect();
  if (IsInQuickAccess()) {
    if (!g_PaintManager->DrawRibbonMenuButton(dc, rc, this)) CExtBarButton::RenderButton(dc, false, false, false);
    return;
  }
  g_PaintManager->DrawRibbonButtonGroup(dc, rc, this);
  // The children of a collapsed group show in its popup only.
  if (bPaintChildren && !IsCollapsed()) DrawChildButtons(dc, bChildrenFlag);
}

void CExtRibbonButtonGroup::RefreshCmdUI(CWnd*, bool, int) {
  if ((StyleBits() & STYLE_DISABLED) != 0) ChangeStyleBits(0, STYLE_DISABLED);
}

bool CExtRibbonButtonGroup::IsAnimating(int eAnimationKind) const {
  if (GetParentButton() != NULL) return false;
  return CExtRibbonButton::IsAnimating(eAnimationKind);
}

UINT CExtRibbonButtonGroup::OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) {
  return CExtRibbonPopupMenuWnd::OpenGroupPopup(this, point, bSelectFirst, bNoAnimation);
}

// Tool groups ----------------------------------------------------------------------------------

CExtRibbonButtonToolGroup::CExtRibbonButtonToolGroup(CExtToolControlBar* pBar, UINT nCmdID,
                                                     UINT nStyle)
    : CExtRibbonButtonGroup(pBar, nCmdID, nStyle) {}
CExtRibbonButtonToolGroup::~CExtRibbonButtonToolGroup() {}

void CExtRibbonButtonToolGroup::GetDisplayFlags3(CDC&, bool& bCenter, bool& bSpread,
                                                 bool& bCenterInRows) const {
  bCenter = bSpread = bCenterInRows = false;
  if (CExtRibbonPage* pPage = GetRibbonPage(this))
    pPage->GetButtonDisplayFlags(const_cast<CExtRibbonButtonToolGroup*>(this), &bCenter, &bSpread,
                                 &bCenterInRows);
}

void CExtRibbonButtonToolGroup::CalcLayout(CSize& size, CDC& dc, const POINT& ptStart, bool bPlace) {
  size = CSize(0, 0);
  if (!IsShownItem()) return;
  const INT sL = GetSpacing(true), sR = GetSpacing(false);
  const CRect m = LayoutMargins(false);
  const bool bPlaceSelf = bPlace && (m_nGroupState & STATE_PLACING) == 0;
  if (IsCollapsed()) {
    const CSize sizeButton = MeasureCollapsedButton(dc);
    if (bPlaceSelf) PlaceAt(CRect(CPoint(ptStart.x + sL, ptStart.y), sizeButton));
    size = CSize(sL + sizeButton.cx + sR, sizeButton.cy);
    return;
  }
  // The first row starts after the left spacing, later rows and the
  // separators at the start point (inside another group both are 0).
  INT nRowStart = sL + m.left;
  INT nRowTop = m.top, nRowWidth = 0, nRowHeight = 0, nWidest = 0, nTotalHeight = 0, nLaunchers = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtBarButton* pChild = GetChild(i);
    if (pChild == NULL) continue;
    if (bPlace) pChild->SetWrap(2, false);
    // A launcher is counted by its style: the last placement hid it until
    // the caption strip shows it, and a measure that skipped it sized the
    // group too narrow for its caption beside it.
    if (IsLauncher(pChild)) {
      if ((pChild->StyleBits() & STYLE_HIDDEN) == 0) nLaunchers += SetLauncherAside(pChild, dc, bPlace);
      continue;
    }
    if (!pChild->IsShownItem()) continue;
    if (pChild->IsSeparatorItem()) {
      const INT t = pChild->GetRibbonSpacing(false);
      const CRect sm = MarginsOf(pChild);
      nTotalHeight += nRowHeight + sm.top + sm.bottom + t;
      if (bPlace) {
        const INT x = ptStart.x + m.left - sL + sm.left;
        const INT y = ptStart.y + nRowTop + nRowHeight + sm.top;
        pChild->PlaceAt(CRect(x, y, x + 100, y + t));
      }
      nRowTop += nRowHeight + sm.top + sm.bottom + t;
      nRowStart = m.left;
      nRowWidth = nRowHeight = 0;
      continue;
    }
    const CSize sizeChild = RibbonSizeOf(pChild, dc);
    const CRect bm = MarginsOf(pChild);
    if (bPlace) {
      const CPoint pt(ptStart.x + nRowStart + nRowWidth + bm.left, ptStart.y + nRowTop + bm.top);
      pChild->PlaceAtWithHint(0, CRect(pt, sizeChild));
    }
    nRowWidth += bm.left + bm.right + sizeChild.cx;
    nWidest = std::max(nWidest, nRowWidth);
    nRowHeight = std::max<INT>(nRowHeight, bm.top + bm.bottom + sizeChild.cy);
    const bool bBreak = pChild->RibbonSizeForLevelFlag(pChild->GetRibbonVisualLevel());
    if (bPlace) pChild->SetWrap(2, bBreak);
    if (bBreak) {
      nTotalHeight += nRowHeight;
      nRowTop += nRowHeight;
      nRowStart = m.left;
      nRowWidth = nRowHeight = 0;
    }
  }
  INT nWidth = nWidest + m.left + m.right;
  if (GetParentButton() == NULL) {
    nWidth = std::max(nWidth, 40);
    // As a group: wide enough for its caption beside its launchers.
    nWidth = std::max(nWidth, g_PaintManager->MeasureRibbonGroupCaption(dc, this, nLaunchers));
  }
  // An open last row (not ended by a flag or a separator) counts too.
  const INT nHeight = nTotalHeight + nRowHeight + m.top + m.bottom - 1;
  if (bPlaceSelf) PlaceAt(CRect(ptStart.x + sL, ptStart.y, ptStart.x + sL + nWidth, ptStart.y + nHeight));
  size = CSize(sL + nWidth + sR, nHeight);
}

void CExtRibbonButtonToolGroup::LayoutRibbonContent(CDC& dc) {
  bool bCenter = false, bSpread = false, bCenterInRows = false;
  GetDisplayFlags3(dc, bCenter, bSpread, bCenterInRows);
  const CRect rcContent = GetContentRect();
  // The rows (ended by wrap bit 2) and the separators between them.
  struct Row {
    std::vector<CExtBarButton*> buttons;
    CExtBarButton* pSeparator = NULL;
    CRect rcBounds = CRect(0, 0, 0, 0);
  };
  std::vector<Row> rows;
  bool bAllToolGroups = true;
  Row current;
  auto EndRow = [&]() {
    if (!current.buttons.empty()) rows.push_back(current);
    current = Row();
  };
  for (int i = 0; i < GetChildCount(); ++i) {
    CExtBarButton* pChild = GetChild(i);
    if (pChild == NULL || !pChild->IsShownItem() || IsLauncher(pChild)) continue;
    if (pChild->IsSeparatorItem()) {
      EndRow();
      Row separator;
      separator.pSeparator = pChild;
      separator.rcBounds = pChild->CalcPaintRect();
      rows.push_back(separator);
      continue;
    }
    if (!pChild->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup))) bAllToolGroups = false;
    const CRect rc = pChild->CalcPaintRect();
    if (current.buttons.empty())
      current.rcBounds = rc;
    else
      current.rcBounds.UnionRect(current.rcBounds, rc);
    current.buttons.push_back(pChild);
    if (pChild->GetWrap(2)) EndRow();
  }
  EndRow();

  INT nGap = 0, nTop = rcContent.top;
  if (bSpread) {
    INT nSum = 0, nRows = 0;
    for (const Row& row : rows) {
      nSum += row.rcBounds.Height();
      if (row.pSeparator == NULL) ++nRows;
    }
    nGap = (rcContent.Height() - nSum) / (nRows + 1);
    if (nGap > 0)
      nTop += nGap;
    else
      nGap = 0;
  }
  INT nRowGap = 0;
  if (GetParentButton() == NULL && !bAllToolGroups) {
    nTop += g_PaintManager->GetRibbonToolGroupTopOffset(this);
    nRowGap = g_PaintManager->GetRibbonToolGroupRowGap(this);
  }
  for (const Row& row : rows) {
    if (row.pSeparator != NULL) {
      CRect rc = row.pSeparator->CalcPaintRect();
      rc.left = rcContent.left;
      rc.right = rcContent.right;
      if (bSpread) rc.OffsetRect(0, nTop - rc.top);
      row.pSeparator->PlaceAt(rc);
      if (bSpread) nTop += rc.Height();
      continue;
    }
    const INT nRowHeight = row.rcBounds.Height();
    const INT dx = bCenter ? (rcContent.Width() - row.rcBounds.Width()) / 2 : 0;
    for (CExtBarButton* pTBB : row.buttons) {
      CRect rc = pTBB->CalcPaintRect();
      rc.OffsetRect(dx, 0);
      if (bSpread) rc.OffsetRect(0, nTop - rc.top);
      if (bCenterInRows) rc.OffsetRect(0, (nRowHeight - rc.Height()) / 2);
      MoveAndLayout(pTBB, dc, rc);
    }
    nTop += nGap + nRowGap + nRowHeight;
  }
  LayoutGroupCaption(dc);
}
