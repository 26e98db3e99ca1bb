// CExtRibbonPage painting: the background of the group area, the tab row
// and the quick access row through the painter, then the listed buttons.

#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"

void CExtRibbonPage::PaintClientBackground(CDC& dc) {
  CExtMenuControlBar::PaintClientBackground(dc);
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL || GetSafeHwnd() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const INT nCaption = GetCaptionHeight(), nTabRow = GetTabRowHeight();
  const INT nQatbBelow = GetQatbBelowHeight();

  // Group area
  CRect rcGroups = rcClient;
  rcGroups.top += nCaption + nTabRow;
  rcGroups.bottom -= nQatbBelow;
  if (IsRibbonExpanded() && !rcGroups.IsRectEmpty() && dc.RectVisible(&rcGroups))
    pPM->DrawRibbonPageBackground(dc, rcGroups, this);

  // Tab row: the painter gets the client rectangle and, through lParam, the
  // tab row; the tabs reach below it by the tab extra height.
  CRect rcTabRow(rcClient.left, rcClient.top + nCaption, rcClient.right, rcClient.top + nCaption + nTabRow);
  AdjustTabRowRect(&rcTabRow);
  CRect rcTabs = rcTabRow;
  rcTabs.bottom += GetTabExtraHeight();
  if (dc.RectVisible(&rcTabRow) || dc.RectVisible(&rcTabs) || dc.RectVisible(&rcClient))
    pPM->DrawRibbonContextTabs(dc, rcClient, this, reinterpret_cast<LPARAM>(&rcTabRow));

  // Quick access row below the ribbon
  if (IsQatbBelowRibbon() && nQatbBelow > 0) {
    const CRect rcRow(rcClient.left, rcClient.bottom - nQatbBelow, rcClient.right, rcClient.bottom);
    pPM->DrawRibbonPageSeparator(dc, rcRow, this);
  }
}

void CExtRibbonPage::DoPaint(CDC* pDC) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  if (pDC == NULL || pPM == NULL || GetSafeHwnd() == NULL) return;
  ProfileScope profileScope(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  // Every button asks whether a popup holds the page: once per paint.
  struct HeldByPopupScope {
    signed char& nSlot;
    const signed char nOld;
    HeldByPopupScope(signed char& slot, bool bHeld) : nSlot(slot), nOld(slot) { nSlot = bHeld ? 1 : 0; }
    ~HeldByPopupScope() { nSlot = nOld; }
  } heldByPopup(m_nPaintHeldByPopup, IsHeldByPopup());
  CExtPaintManager::ExcludeChildrenFromClip(pDC->GetSafeHdc(), m_hWnd);
  // Only what the target can show is drawn: the frame's caption paint asks
  // the bar for its caption strip alone, and the groups, the page background
  // and the tabs below it would be drawn into the surface only to be clipped
  // away when it is copied.
  CRect rcPaint(rcClient), rcTargetBox;
  if (pDC->GetClipBox(&rcTargetBox) != ERROR) rcPaint.IntersectRect(&rcClient, &rcTargetBox);
  if (!rcPaint.IsRectEmpty()) {
    CExtMemoryDC dc(pDC, &rcPaint, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    // The parts ask the surface what is visible and skip the rest.
    dc.IntersectClipRect(&rcPaint);
    PaintClientBackground(dc);
    CExtDcTextColorScope textColor(dc.GetSafeHdc(), pPM->ColorByIndex(1010, this));
    CExtDcBkModeScope bkMode(dc.GetSafeHdc(), TRANSPARENT);
    CFont* pFont = GetBarFont(!IsHorizontalStyle(), false);
    HFONT hFont = pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL;
    if (hFont == NULL) hFont = HFONT(pPM->m_FontNormal.GetSafeHandle());
    CExtDcSelectScope font(dc.GetSafeHdc(), hFont);

    auto Render = [&dc](CExtBarButton* pTBB) {
      if (pTBB != NULL && pTBB->IsShownItem()) pTBB->RenderButton(dc, false, true, false);
    };
    if (IsRibbonExpanded()) {
      for (int i = 0; i < GetGroupButtonCount(); ++i) Render(GetGroupButtonAt(i));
      PaintGroupScrollButtons(dc);
    }
    for (int i = 0; i < GetTabPageButtonCount(); ++i) Render(GetTabPageButtonAt(i));
    for (int i = 0; i < GetRightButtonCount(); ++i) Render(GetRightButtonAt(i));
    if (!IsInFrameCaption())
      for (int i = 0; i < GetQatbButtonCount(); ++i) Render(GetQatbButtonAt(i));
  }
  pPM->OnPaintSessionComplete(this);
}
