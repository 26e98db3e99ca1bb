// The stock button images of the customize site as the button context
// menu's "Change Button Image" sub-menu shows them: six to a row, magenta
// transparent, idle and with one image hot.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

enum : int { kIdle, kHot };

// The sub-menu painted into a rectangle of the surface, no window needed.
class PalettePopup : public CExtPopupMenuWnd {
 public:
  PalettePopup() {
    InitTopLevel(NULL);
    SetTrackFlags(TMF_ROW_LAYOUT);
    CExtCustomizeSite site;
    UINT nFirstID = 0;
    CExtBitmap bmp;
    CSize sizeCount(0, 0), sizeCell(0, 0);
    COLORREF clrTransparent = COLORREF(-1);
    site.GetButtonImagePalette(NULL, NULL, NULL, NULL, nFirstID, bmp, sizeCount, sizeCell,
                               clrTransparent);
    if (bmp.IsEmpty() || sizeCount.cx <= 0) return;
    for (int i = 0; i < sizeCount.cx * sizeCount.cy; ++i) {
      const CRect rcCell(i * sizeCell.cx, 0, (i + 1) * sizeCell.cx, sizeCell.cy);
      // The site hands the strip out with the transparent colour made clear.
      CExtCmdIcon icon;
      if (!icon.m_imageNormal.CopyAreaFrom(bmp, &rcCell) || icon.IsEmpty()) break;
      icon.OnImagesChanged();
      InsertItemDirect(nFirstID + UINT(i), -1, "", NULL, &icon);
      if ((i + 1) % sizeCount.cx == 0) SetItemRowEnd(GetItemCount() - 1);
    }
  }

  void PaintState(const Paint& p) {
    if (GetItemCount() == 0) return p.CouldNotMake("the stock button images");
    m_nPopupFlags = BYTE((m_nPopupFlags & POPUP_TOP_LEVEL) | POPUP_EXPANDED);
    m_nScrollPos = 0;
    RecalcItemsLayout();
    const CSize sizeWnd = CalcWindowSize();
    m_rcContent.SetRect(p.rc.left, p.rc.top, p.rc.left + sizeWnd.cx - GetShadowSize(),
                        p.rc.top + sizeWnd.cy - GetShadowSize());
    for (INT i = 0; i < GetItemCount(); ++i) GetItemAt(i).SetSelected(p.nState == kHot && i == 8);
    RecalcClientLayout();
    for (INT i = 0; i < GetItemCount(); ++i) {
      const RECT rcEmpty = {0, 0, 0, 0};
      GetItemAt(i).SetCachedRect(rcEmpty, true);
      GetItemAt(i).SetCachedRect(rcEmpty, false);
    }
    PaintContent(p.dc, false);
  }
};

}  // namespace

PAINTER_CASES(ButtonImagePalette) {
  AddCase({"Customize form",
           "stock button images",
           "CExtCustomizeSite::GetButtonImagePalette",
           {"idle", "one hot"},
           CSize(170, 175),
           [](const Paint& p) {
             static PalettePopup popup;
             popup.PaintState(p);
           }});
}
