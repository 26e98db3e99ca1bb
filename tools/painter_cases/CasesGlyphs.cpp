// Glyph cases: the stock glyphs and the other glyphs of the set, the
// symbol-font arrows and the expand-button images.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/foundation/CExtCmdIcon.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

// Ink, shadow and light for colour indexes 1 to 3.
void GlyphColors(CExtPaintManager& pm, COLORREF (&colors)[4]) {
  colors[0] = 0;
  colors[1] = pm.ColorByIndex(COLOR_BTNTEXT);
  colors[2] = pm.ColorByIndex(COLOR_BTNSHADOW);
  colors[3] = pm.ColorByIndex(COLOR_BTNHIGHLIGHT);
}

void AddStockRow(UINT nFirst, UINT nLast) {
  std::vector<std::string> states;
  for (UINT nId = nFirst; nId <= nLast; ++nId) states.push_back(std::to_string(nId));
  AddCase({"Glyphs", "stock glyphs " + states.front() + "-" + states.back(),
           "DrawIndexedGlyphCentered", states, CSize(15, 15), [nFirst](const Paint& p) {
             const UINT nId = nFirst + p.nState;
             COLORREF colors[4];
             if (nId >= PM::STOCK_GLYPH_SORT_ARROW_UP && nId <= PM::STOCK_GLYPH_SORT_ARROW_RIGHT) {
               // The sort arrows' colour indexes mean shadow, light and dark shadow, not the
               // ink, shadow and light of the other glyphs; they take the colours every
               // caller gives them (DrawSortArrow).
               const COLORREF edges[4] = {0, p.pm.ColorByIndex(COLOR_BTNSHADOW),
                                          p.pm.ColorByIndex(COLOR_BTNHIGHLIGHT),
                                          p.pm.ColorByIndex(COLOR_3DDKSHADOW)};
               PM::ReadableSortArrowColors(edges, p.pm.ColorByIndex(COLOR_BTNFACE), colors);
             } else {
               GlyphColors(p.pm, colors);
             }
             p.pm.DrawIndexedGlyphCentered(p.dc, p.rc, *PM::g_StockGlyphs[nId], colors);
           }});
}

}  // namespace

PAINTER_CASES(Glyphs) {
  AddStockRow(0, 19);
  AddStockRow(20, 39);
  AddStockRow(40, 59);
  AddCase({"Glyphs", "glyphs without a stock id", "DrawIndexedGlyphCentered",
           {"drop", "drop, bar", "chevron", "small chevron", "drop left", "drop left, bar",
            "drop right", "drop right, bar", "chevron down", "small chevron down", "menu",
            "menu split", "double up", "double down"},
           CSize(16, 18), [](const Paint& p) {
             COLORREF colors[4];
             GlyphColors(p.pm, colors);
             p.pm.DrawIndexedGlyphCentered(p.dc, p.rc, PM::g_GlyphSet[p.nState], colors);
           }});
  AddCase({"Glyphs", "symbol-font arrows", "DrawMarlettGlyph",
           {"left", "right", "up", "down", "pushed", "hovered", "hovered, hot", "disabled"},
           CSize(16, 16), [](const Paint& p) {
             const int s = p.nState;
             const bool bHorz = s != 2 && s != 3;
             const bool bReversed = s == 0 || s == 2;
             const bool bEnabled = s != 7;
             p.pm.DrawMarlettGlyph(p.dc, p.rc, bReversed, bHorz, bEnabled, s == 4, s == 5 || s == 6,
                                   s == 6, NULL);
             if (!bEnabled) p.DisabledPart(p.rc);
           }});
  AddCase({"Glyphs", "expand buttons", "LoadExpandButtonGlyph",
           {"small plus", "small minus", "large plus", "large minus"}, CSize(15, 15),
           [](const Paint& p) {
             CExtCmdIcon icon;
             p.pm.LoadExpandButtonGlyph(icon, (p.nState & 1) != 0, p.nState >= 2);
             CRect rc(p.rc);
             rc.NormalizeRect();
             const CSize size = icon.GetSize();
             icon.PaintState(&p.pm, p.dc.GetSafeHdc(), rc.left + (rc.Width() - size.cx) / 2,
                             rc.top + (rc.Height() - size.cy) / 2);
           }});
}
