// A cell's tips and expanded content: the text it gives the grid's tooltip
// control or the library's tip window, and the content-expand popup laid
// over a clipped text and painted by the cell on the popup's request.

#include "classlib/CCommonControls.h"
#include "classlib/CDC.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/menus/CExtDropShadowPainter.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"

// The content-expand popup draws no shadow of its own, so the extra size
// always enlarges the popup and the cell paints a soft shadow into that
// margin itself.

namespace {

typedef CExtGridHitTestInfo HT;

}  // namespace

bool CExtGridCell::QueryTooltipText(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                    CString& strToolTipText) const {
  if (wndGrid.OnQueryCellTooltipHook(*this, htInfo, strToolTipText)) return true;
  strToolTipText.Empty();
  GetText(strToolTipText);
  return true;
}

bool CExtGridCell::ShowTipWindow(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                 CExtPopupMenuTipWnd* pTipWnd) const {
  if (pTipWnd == NULL) return false;
  CString strText;
  QueryTooltipText(wndGrid, htInfo, strText);
  if (strText.IsEmpty()) return false;
  CWnd::CancelToolTips();
  pTipWnd->SetText(strText);
  pTipWnd->SetStyle(wndGrid.m_nTipOption);
  return true;
}

bool CExtGridCell::SetupTooltip(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, CToolTipCtrl* pToolTip,
                                const RECT& rcTool, UINT_PTR nToolId) const {
  if (pToolTip == NULL || pToolTip->GetSafeHwnd() == NULL) return false;
  CString strText;
  QueryTooltipText(wndGrid, htInfo, strText);
  // The tool is removed first in both cases: adding an id the control
  // already holds would leave the old text and rectangle beside the new.
  pToolTip->DelTool(&wndGrid, nToolId);
  if (strText.IsEmpty()) {
    CWnd::CancelToolTips();
    return false;
  }
  return pToolTip->AddTool(&wndGrid, strText, &rcTool, nToolId) != FALSE;
}

bool CExtGridCell::ShowContentExpand(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                     CExtContentExpandWnd& wndContentExpand, INT nSizeExtra) const {
  if ((GetStyleEx() & __EGCS_EX_UNDEFINED_ROLE) != 0) return false;
  if (wndGrid.m_hWndInplaceEditor != NULL && ::IsWindow(wndGrid.m_hWndInplaceEditor)) return false;
  if ((htInfo.m_dwAreaFlags & HT::PART_TEXT) == 0 || htInfo.m_rcPart.IsRectEmpty()) return false;
  if (wndGrid.GetSafeHwnd() == NULL) return false;
  if (nSizeExtra < 0) nSizeExtra = 0;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  CSize sizeText(0, 0);
  UINT nFormat = 0;
  {
    CClientDC dc(&wndGrid);
    sizeText = MeasureTextSize(wndGrid, dc, htInfo.m_nVisibleColNo, htInfo.m_nVisibleRowNo, htInfo.m_nColNo,
                               htInfo.m_nRowNo, nColType, nRowType, htInfo.m_rcCell, htInfo.m_rcInner,
                               htInfo.m_rcInner, htInfo.m_dwAreaFlags, 0);
    nFormat = QueryDrawTextFlags(htInfo.m_nVisibleColNo, htInfo.m_nVisibleRowNo, htInfo.m_nColNo, htInfo.m_nRowNo,
                                 nColType, nRowType, htInfo.m_dwAreaFlags, true, true, true);
  }
  const CRect& rcPart = htInfo.m_rcPart;
  CRect rc(0, 0, sizeText.cx, sizeText.cy);
  if ((nFormat & DT_RIGHT) != 0)
    rc.OffsetRect(rcPart.right - rc.right, 0);
  else if ((nFormat & DT_CENTER) != 0)
    rc.OffsetRect(rcPart.left + (rcPart.Width() - rc.Width()) / 2, 0);
  else
    rc.OffsetRect(rcPart.left, 0);
  if ((nFormat & DT_BOTTOM) != 0)
    rc.OffsetRect(0, rcPart.bottom - rc.bottom);
  else if ((nFormat & DT_VCENTER) != 0)
    rc.OffsetRect(0, rcPart.top + (rcPart.Height() - rc.Height()) / 2);
  else
    rc.OffsetRect(0, rcPart.top);
  const bool bFits = rcPart.Width() >= sizeText.cx && rcPart.Height() >= sizeText.cy;
  const CRect rcView = wndGrid.GetViewRect();
  const bool bInView = rc.left >= rcView.left && rc.top >= rcView.top && rc.right <= rcView.right &&
                       rc.bottom <= rcView.bottom;
  if (bFits && bInView) return false;
  rc.InflateRect(2, 2);
  rc.right += nSizeExtra;
  rc.bottom += nSizeExtra;
  wndGrid.ClientToScreen(&rc);
  rc = CExtPaintManager::FitRectToMonitor(rc, true, true);
  wndGrid.ScreenToClient(&rc);
  return wndContentExpand.ShowOverItem(rc, &wndGrid, CExtContentExpandWnd::kFlagsGridCell, NULL, NULL);
}

bool CExtGridCell::PaintExpandedContent(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data,
                                        const CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                        const CExtContentExpandWnd*, INT nSizeExtra) const {
  if (data.m_pDC == NULL || data.m_pDC->GetSafeHdc() == NULL) return false;
  CDC& dc = *data.m_pDC;
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  CRect rc = data.m_rcItem;
  // The popup (or none) has no shadow of its own: the margin gets one here.
  if (nSizeExtra > 0) {
    rc.right -= nSizeExtra;
    rc.bottom -= nSizeExtra;
    if (!rc.IsRectEmpty()) {
      CExtDropShadowPainter shadow;
      const CRect rcEmpty(0, 0, 0, 0);
      shadow.Paint(NULL, dc, rc, rcEmpty, rcEmpty, UINT(nSizeExtra), 75, 100, false, false);
    }
  }
  if (rc.IsRectEmpty()) return true;
  dc.FillSolidRect(&rc, grid.GetItemColor(COLOR_INFOBK));
  const COLORREF clrFrame = grid.GetItemColor(COLOR_3DDKSHADOW);
  dc.Draw3dRect(&rc, clrFrame, clrFrame);
  const HDC hDC = dc.GetSafeHdc();
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CFont* pFont = grid.GetDefaultFont();
  CExtDcSelectScope font(hDC, pFont != NULL ? HGDIOBJ(pFont->GetSafeHandle()) : NULL);
  rc.DeflateRect(2, 2);
  const CRect rcRange(htInfo.m_nColNo, htInfo.m_nRowNo, htInfo.m_nColNo, htInfo.m_nRowNo);
  PaintText(rc, wndGrid, dc, htInfo.m_nVisibleColNo, htInfo.m_nVisibleRowNo, htInfo.m_nColNo, htInfo.m_nRowNo,
            htInfo.GetColumnType(), htInfo.GetRowType(), htInfo.m_rcCell, htInfo.m_rcInner, rcRange,
            htInfo.m_dwAreaFlags, 0);
  return true;
}
