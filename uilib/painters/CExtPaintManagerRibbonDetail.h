#pragma once
// What the ribbon painters share; not for callers outside the painters and
// the ribbon bar.

#include "uilib/painters/CExtPaintManager.h"

class CExtBarButton;
class CExtRibbonPage;

namespace ribbon_detail {

// How far past the quick access toolbar's last button a look that draws the
// ribbon into the frame's caption draws the toolbar's band; the frame's
// title keeps clear of it.
constexpr LONG kQatbBandTail = 15;

// The ribbon page of a button or of a page itself; null for anything else.
CExtRibbonPage* RibbonPageOf(CObject* pObject);
// A page shown in a popup for one of its groups (not the whole page).
bool IsPopupCopy(const CExtRibbonPage* pPage);
bool IsToolGroup(const CExtBarButton* pTBB);
// A caption on one line: line breaks, tabs and double spaces become single
// spaces, and the ends are trimmed.
CString FlattenCaption(const CString& sCaption);
// The font of the button's bar, else the painter's normal font.
HFONT BarFontOf(CExtPaintManager& pm, CExtBarButton* pTBB);
// The width of the caption text an expanded group shows in its caption band
// (in the caption font, without any look's padding or shadow); 0 for a
// nested group, a group without caption or band, and a group in the popup of
// one group when the look keeps no captions there.
INT GroupCaptionTextWidth(CExtPaintManager& pm, CDC& dc, CExtBarButton* pGroup, LPARAM lParam);

}  // namespace ribbon_detail
