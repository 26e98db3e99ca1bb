#include "uilib/toolbars/BarListItemSteps.h"

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

namespace bar_list_items {

CString ListItemText(CListBox& wndListBox, int nItem) {
  CString sText;
  if (nItem >= 0 && nItem < wndListBox.GetCount()) wndListBox.GetText(nItem, sText);
  return sText;
}

CSize MeasureLine(CFont* pFont, const CString& sText) {
  CWindowDC dc(NULL);
  CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
  CRect rc(0, 0, 0, 0);
  dc.DrawText(sText, &rc, DT_CALCRECT | DT_SINGLELINE);
  if (pOld != NULL) dc.SelectObject(pOld);
  return rc.Size();
}

CSize ListItemMargins(CExtCustomizeSite* pSite, CExtBarButton* pTBB,
                      CExtCustomizeCmdTreeNode* pNode) {
  if (pSite != NULL) {
    const CSize size = pSite->GetListItemTextMargins(pTBB, pNode);
    if (size.cx > 0 && size.cy > 0) return size;
  }
  return CSize(2, 1);
}

bool DrawTextItem(CExtPopupInplaceListBox& wndListBox, LPDRAWITEMSTRUCT pDIS,
                  CExtBarButton* pTBB, CSize sizeMargins, CFont* pFont, bool bFocusRect) {
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || pDIS == NULL) return false;
  const int nItem = int(pDIS->itemID);
  const int nCount = wndListBox.GetCount();
  if (nItem < 0 || nItem >= nCount) return true;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return false;
  if ((pDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) return true;
  CDC* pDC = CDC::FromHandle(pDIS->hDC);
  const CRect rcItem(pDIS->rcItem);
  const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
  if (nItem == nCount - 1) {
    CRect rcClient;
    wndListBox.GetClientRect(&rcClient);
    const CRect rcRest(rcItem.left, rcItem.bottom, rcItem.right, rcClient.bottom);
    if (!rcRest.IsRectEmpty()) pDC->FillSolidRect(&rcRest, pPM->ColorByIndex(COLOR_WINDOW, pTBB));
  }
  pDC->FillSolidRect(&rcItem, pPM->ColorByIndex(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW, pTBB));
  const CString sText = ListItemText(wndListBox, nItem);
  if (!sText.IsEmpty()) {
    CRect rcText(rcItem);
    rcText.DeflateRect(sizeMargins.cx, sizeMargins.cy);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(
        pPM->ColorByIndex(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT, pTBB));
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->DrawText(sText, &rcText, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    if (pOld != NULL) pDC->SelectObject(pOld);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
  }
  if (bFocusRect && bSelected) pDC->DrawFocusRect(&rcItem);
  return true;
}

bool MeasureTextItem(CExtPopupInplaceListBox& wndListBox, LPMEASUREITEMSTRUCT pMIS,
                     CSize sizeMargins, CFont* pFont) {
  if ((wndListBox.GetStyle() & LBS_HASSTRINGS) == 0 || pMIS == NULL) return false;
  pMIS->itemWidth = pMIS->itemHeight = 10;
  const CString sText = ListItemText(wndListBox, int(pMIS->itemID));
  if (!sText.IsEmpty()) {
    const CSize size = MeasureLine(pFont, sText);
    pMIS->itemWidth = UINT(size.cx + 2 * sizeMargins.cx);
    pMIS->itemHeight = UINT(size.cy + 2 * sizeMargins.cy);
  }
  return true;
}

}  // namespace bar_list_items
