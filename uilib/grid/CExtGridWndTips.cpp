// The grid window's side of tips and expanded content: the base window
// decides when (hover and timers); the cells decide what and paint it.

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"

namespace {

// The one tool the grid keeps in its tooltip control: the hovered cell.
const UINT_PTR kCellToolId = 1;

}  // namespace

// GetCellFromHit answers null for a record that addresses no cell.

bool CExtGridWnd::ShowCellTooltip(const CExtGridHitTestInfo& htInfo) {
  if (GetSafeHwnd() == NULL) return false;
  CExtGridCell* pCell = GetCellFromHit(htInfo, NULL, true, true);
  if (pCell == NULL) return false;
  if (CExtPopupMenuTipWnd* pTip = GetTipWindow()) {
    if (!pCell->ShowTipWindow(*this, htInfo, pTip)) return false;
    CRect rcTip = htInfo.m_rcInner;
    ClientToScreen(&rcTip);
    if (pTip->IsShown() && pTip->GetTarget() == rcTip) return true;
    return pTip->Show(this, rcTip);
  }
  if (m_wndToolTip.GetSafeHwnd() == NULL) return false;
  if (!pCell->SetupTooltip(*this, htInfo, &m_wndToolTip, htInfo.m_rcInner, kCellToolId)) return false;
  // Closing the tips deactivates the control; a new tool makes it live again.
  m_wndToolTip.Activate(TRUE);
  return true;
}

bool CExtGridWnd::ShowCellContentExpand(const CExtGridHitTestInfo& htInfo, INT nDelayMs) {
  if (nDelayMs != 0) return CExtGridBaseWnd::ShowCellContentExpand(htInfo, nDelayMs);
  CExtGridCell* pCell = GetSafeHwnd() != NULL ? GetCellFromHit(htInfo, NULL, true, true) : NULL;
  if (pCell != NULL && pCell->ShowContentExpand(*this, htInfo, m_wndContentExpand, m_nContentExpandOption))
    return true;
  m_wndContentExpand.Dismiss();
  m_htContentExpand.Empty();
  return false;
}

bool CExtGridWnd::PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) {
  if (data.m_pDC == NULL) return false;
  const CExtGridHitTestInfo& htPressed = GetPressedOuterHit();
  if (GetCellFromHit(htPressed, NULL, true, true) != NULL) {
    PaintCellBackground(*data.m_pDC, htPressed.m_nVisibleColNo, htPressed.m_nVisibleRowNo, htPressed.m_nColNo,
                        htPressed.m_nRowNo, data.m_rcItem, htPressed.m_dwAreaFlags);
    return true;
  }
  if (m_wndContentExpand.GetSafeHwnd() == NULL || m_htContentExpand.m_rcInner.IsRectEmpty()) return false;
  CExtGridCell* pCell = GetCellFromHit(m_htContentExpand, NULL, true, true);
  if (pCell == NULL) return false;
  return pCell->PaintExpandedContent(data, *this, m_htContentExpand, &m_wndContentExpand, m_nContentExpandOption);
}
