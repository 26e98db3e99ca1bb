// Tab-strip cases: whole strips in each orientation (background and items,
// plain and in groups, and the Studio 2005 drag styles), strip buttons,
// borders and client frames.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtDcScopes.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const INT kItemCount = 4;
const INT kSelected = 1;
const INT kBand = 3;  // the band between the items and the strip's body
const COLORREF kDefault = COLORREF(-1);

// A strip of four items, the second selected; in group mode the first two
// and the last two items form groups.
void FillStrip(CExtTabWnd& strip, DWORD dwOrientation, bool bGrouped) {
  strip.ModifyStripStyle(CExtTabWnd::STYLE_ORIENT_MASK | CExtTabWnd::STYLE_GROUPED,
                         dwOrientation | (bGrouped ? DWORD(CExtTabWnd::STYLE_GROUPED) : 0));
  for (INT i = 0; i < kItemCount; ++i)
    strip.InsertItem(i == 0 ? _T("Icon") : _T("Tab"), i == 0 ? &painter_cases::SampleIcon() : NULL,
                     (bGrouped && i % 2 == 0) ? DWORD(CExtTabWnd::ITEM_GROUP_START) : 0);
  strip.SelectItem(kSelected);
  if (bGrouped) strip.GetItem(3)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
}

// Paints the strip's background and items the way a tab window does; a
// drag style other than -1 is the painter's while it paints.
void PaintStrip(const Paint& p, DWORD dwOrientation, bool bGrouped, INT nDragStyle) {
  CRect rcClient(p.rc);
  rcClient.NormalizeRect();
  const bool bHorizontal = dwOrientation <= CExtTabWnd::ORIENT_BOTTOM;
  const bool bTopLeft = dwOrientation == CExtTabWnd::ORIENT_TOP ||
                        dwOrientation == CExtTabWnd::ORIENT_LEFT;
  CExtTabWnd strip;
  FillStrip(strip, dwOrientation, bGrouped);

  CRect rcItems = rcClient, rcBand = rcClient;
  switch (dwOrientation) {
    case CExtTabWnd::ORIENT_TOP: rcItems.bottom -= kBand; rcBand.top = rcItems.bottom; break;
    case CExtTabWnd::ORIENT_BOTTOM: rcItems.top += kBand; rcBand.bottom = rcItems.top; break;
    case CExtTabWnd::ORIENT_LEFT: rcItems.right -= kBand; rcBand.left = rcItems.right; break;
    default: rcItems.left += kBand; rcBand.right = rcItems.left; break;
  }
  // Items start a little in along the strip and touch the band.
  rcItems.DeflateRect(bHorizontal ? 8 : 0, bHorizontal ? 0 : 8);
  switch (dwOrientation) {
    case CExtTabWnd::ORIENT_TOP: rcItems.top += 2; break;
    case CExtTabWnd::ORIENT_BOTTOM: rcItems.bottom -= 2; break;
    case CExtTabWnd::ORIENT_LEFT: rcItems.left += 2; break;
    default: rcItems.right -= 2; break;
  }

  const INT nOldDragStyle = p.pm.m_nDragStyle;
  if (nDragStyle > 0) p.pm.m_nDragStyle = nDragStyle;
  p.pm.DrawTabStripBackground(p.dc, rcClient, rcItems, rcBand, dwOrientation, bGrouped, &strip);
  HFONT hFont = (HFONT)(bHorizontal ? p.pm.m_FontNormal : p.pm.m_FontNormalVert).GetSafeHandle();
  const INT nLength = (bHorizontal ? rcItems.Width() : rcItems.Height()) / kItemCount;
  for (INT i = 0; i < kItemCount; ++i) {
    CExtTabWnd::TAB_ITEM_INFO* pItem = strip.GetItem(i);
    CRect rcItem = rcItems;
    if (bHorizontal) {
      rcItem.left += i * nLength;
      rcItem.right = rcItem.left + nLength;
    } else {
      rcItem.top += i * nLength;
      rcItem.bottom = rcItem.top + nLength;
    }
    const CRect rcText = CExtPaintManager::MeasureTextRect(
        p.dc, (HFONT)p.pm.m_FontNormal.GetSafeHandle(), pItem->GetText(), DT_SINGLELINE);
    // The strip selects its own clipping again after each item.
    CExtDcClipScope clip(p.dc.GetSafeHdc());
    p.pm.DrawTabItem(p.dc, rcItems, bTopLeft, bHorizontal, pItem->IsSelected(), false, bGrouped,
                     pItem->IsInGroupActive(), false, rcItem, rcText.Width(), rcText.Height(),
                     hFont, pItem->GetText(), &pItem->GetIcon(), &strip, i, kDefault, kDefault,
                     kDefault, kDefault, kDefault);
  }
  p.pm.m_nDragStyle = nOldDragStyle;
}

void AddStripCase(const char* pszElement, DWORD dwOrientation, const CSize& cell) {
  AddCase({"Tab strips", pszElement, "DrawTabStripBackground, DrawTabItem",
           {"items", "groups", "drag style 1", "drag style 2"}, cell,
           [dwOrientation](const Paint& p) {
             const INT kDragStyles[] = {-1, -1, 1, 2};
             PaintStrip(p, dwOrientation, p.nState == 1, kDragStyles[p.nState]);
           }});
}

}  // namespace

PAINTER_CASES(Tabs) {
  AddStripCase("strip at the top", CExtTabWnd::ORIENT_TOP, CSize(230, 26));
  AddStripCase("strip at the bottom", CExtTabWnd::ORIENT_BOTTOM, CSize(230, 26));
  AddStripCase("strip at the left", CExtTabWnd::ORIENT_LEFT, CSize(26, 200));
  AddStripCase("strip at the right", CExtTabWnd::ORIENT_RIGHT, CSize(26, 200));
  AddCase({"Tab strips", "strip buttons", "DrawTabStripButton",
           {"previous", "next", "home", "end", "help", "list", "close", "close, hovered",
            "close, pushed", "prev., disabled", "prev., vertical"},
           CSize(16, 16), [](const Paint& p) {
             const LONG kHits[] = {-4, -5, -9, -10, -6, -8, -7, -7, -7, -4, -4};
             const int s = p.nState;
             const bool bEnabled = s != 9;
             p.pm.DrawTabStripButton(p.dc, p.rc, kHits[s], true, s != 10, bEnabled, s == 7 || s == 9,
                                     s == 8, false, NULL, 0, false);
             if (!bEnabled) p.DisabledPart(p.rc);
           }});
  AddCase({"Tab strips", "strip border", "DrawTabStripBorder",
           {"top", "bottom", "left", "right"}, CSize(40, 30), [](const Paint& p) {
             CExtTabWnd strip;
             CRect rcReference(p.rc);
             rcReference.DeflateRect(6, 6);
             p.pm.DrawTabStripBorder(p.dc, p.rc, rcReference, p.rc, (DWORD)p.nState, false, &strip);
           }});
  AddCase({"Tab strips", "client frame, container border",
           "DrawTabClientFrame, DrawContainerBorder", {"client frame", "container"},
           CSize(40, 30), [](const Paint& p) {
             if (p.nState == 0)
               p.pm.DrawTabClientFrame(p.dc, p.rc, NULL);
             else
               p.pm.DrawContainerBorder(p.dc, p.rc, NULL);
           }});
}
