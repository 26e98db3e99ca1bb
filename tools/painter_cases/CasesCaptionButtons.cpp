// Caption buttons of control bars, system-command glyphs, and the marks of
// customize mode.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtBarNcAreaButton.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

const std::vector<std::string> kCaptionStates = {
    "close", "close, hovered", "close, pushed", "close, disabled", "pin",
    "pin sideways", "options", "inactive bar", "inactive, hovered"};

void PaintCaptionButton(const Paint& p, bool bResizable, bool bFloating,
                        CExtBarNcAreaButton* pSource) {
  static const UINT kGlyphs[] = {PM::STOCK_GLYPH_CLOSE,       PM::STOCK_GLYPH_CLOSE,
                                 PM::STOCK_GLYPH_CLOSE,       PM::STOCK_GLYPH_CLOSE,
                                 PM::STOCK_GLYPH_PIN,         PM::STOCK_GLYPH_PIN_SIDEWAYS,
                                 PM::STOCK_GLYPH_ARROW_DOWN,  PM::STOCK_GLYPH_CLOSE,
                                 PM::STOCK_GLYPH_CLOSE};
  const int s = p.nState;
  const bool bActive = s < 7;
  // A caption behind the button: the XP family's idle glyphs are light on
  // an active caption.
  CRect rcCaption(p.rc);
  rcCaption.InflateRect(3, 3);
  p.dc.FillSolidRect(&rcCaption, p.pm.ColorByIndex(bActive ? COLOR_HIGHLIGHT : COLOR_3DFACE));
  PM::BAR_NC_BUTTON_DRAW_INFO info;
  info.Init(pSource, p.rc, kGlyphs[s], s == 1 || s == 8, s == 2, s != 3, bResizable, bActive,
            bFloating);
  p.pm.DrawBarNcButton(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(CaptionButtons) {
  const char* kFamily = "Caption buttons and customize marks";
  AddCase({kFamily, "caption button, docked resizable bar", "DrawBarNcButton", kCaptionStates,
           CSize(15, 15), [](const Paint& p) { PaintCaptionButton(p, true, false, NULL); }});
  AddCase({kFamily, "caption button, floating resizable bar", "DrawBarNcButton",
           kCaptionStates, CSize(15, 15),
           [](const Paint& p) { PaintCaptionButton(p, true, true, NULL); }});
  AddCase({kFamily, "options button, floating resizable bar", "DrawBarNcButton",
           kCaptionStates, CSize(15, 15), [](const Paint& p) {
             static CExtBarNcAreaButtonMenu menuButton;
             PaintCaptionButton(p, true, true, &menuButton);
           }});
  AddCase({kFamily, "caption button, floating tool bar", "DrawBarNcButton", kCaptionStates,
           CSize(15, 15), [](const Paint& p) { PaintCaptionButton(p, false, true, NULL); }});

  AddCase({kFamily, "system-command glyphs", "DrawSysCommandGlyph",
           {"close", "minimize", "maximize", "restore", "help", "highlighted", "pushed",
            "disabled", "no glyph (move)"},
           CSize(15, 15), [](const Paint& p) {
             static const UINT kCommands[] = {SC_CLOSE,       SC_MINIMIZE, SC_MAXIMIZE,
                                              SC_RESTORE,     SC_CONTEXTHELP, SC_CLOSE,
                                              SC_CLOSE,       SC_CLOSE,    SC_MOVE};
             const int s = p.nState;
             // Highlighted glyphs sit on a highlighted row or button.
             if (s == 5) p.dc.FillSolidRect(&p.rc, p.pm.ColorByIndex(COLOR_HIGHLIGHT));
             const bool bEnabled = s != 7;
             p.pm.DrawSysCommandGlyph(p.dc, kCommands[s], p.rc, s == 5, s == 6, bEnabled);
             if (!bEnabled) p.DisabledPart(p.rc);
           }});

  // The item the marker refers to is the cell less a margin for the marker.
  AddCase({kFamily, "drop marker", "DrawDropMarker",
           {"before, vertical", "after, vertical", "before, horizontal", "after, horizontal"},
           CSize(40, 24), [](const Paint& p) {
             CRect rcItem(p.rc);
             rcItem.DeflateRect(6, 6);
             p.pm.DrawDropMarker(p.dc, rcItem, p.nState == 0 || p.nState == 2, p.nState < 2);
           }});
  AddCase({kFamily, "customize selection frame", "DrawCustomizeSelectionFrame", {"selected"},
           CSize(40, 24),
           [](const Paint& p) { p.pm.DrawCustomizeSelectionFrame(p.dc, p.rc); }});
}
