// Push-button cases: plain, flat, with an icon, drop-down and split buttons,
// vertical buttons, system-command glyph buttons, and the icon placement
// that buttons, menu rows and tab items share.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/foundation/CExtCmdIcon.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager::PUSH_BUTTON_DRAW_INFO ButtonInfo;

// The states of most button rows, in column order.
enum ButtonState {
  kNormal,
  kHovered,
  kPushed,
  kHoveredPushed,
  kDisabled,
  kDefault,
  kFocused,
  kNoText,
  kRightToLeft,
  kStateCount
};
const std::vector<std::string> kButtonStates = {
    "normal", "hovered", "pushed", "hovered, pushed", "disabled",
    "default", "focused", "no text", "right to left"};

struct Variant {
  bool bFlat, bIcon, bDropDown, bHorizontal;
};

void PaintButton(const Paint& p, const Variant& v) {
  const int s = p.nState;
  ButtonInfo info;
  info.Init(NULL, v.bHorizontal, p.rc, s == kNoText ? NULL : "&Button",
            v.bIcon ? &painter_cases::SampleIcon() : NULL, v.bFlat,
            s == kHovered || s == kHoveredPushed,
            s == kPushed || s == kHoveredPushed, false, s != kDisabled, true,
            s == kFocused || s == kDisabled, s == kDefault, v.bHorizontal ? 1 | 8 : 1 | 8, NULL,
            v.bDropDown, 0, false);
  info.m_bForceRightToLeft = s == kRightToLeft;
  p.pm.DrawPushButton(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

void AddButtonRow(const char* element, const Variant& v, CSize cell) {
  AddCase({"Buttons", element, "DrawPushButton", kButtonStates, cell,
           [v](const Paint& p) { PaintButton(p, v); }});
}

}  // namespace

PAINTER_CASES(Buttons) {
  AddButtonRow("push button", {false, false, false, true}, CSize(72, 24));
  AddButtonRow("flat button with border", {true, false, false, true}, CSize(72, 24));
  AddButtonRow("button with icon", {false, true, false, true}, CSize(84, 26));
  AddButtonRow("drop-down button", {false, false, true, true}, CSize(84, 24));
  AddButtonRow("vertical button", {false, false, false, false}, CSize(24, 72));

  AddCase({"Buttons", "split button", "DrawPushButton",
           {"normal", "hovered", "face pushed", "part pushed", "disabled", "flat, hovered",
            "right to left"},
           CSize(84, 24), [](const Paint& p) {
             const int s = p.nState;
             ButtonInfo info;
             info.Init(NULL, true, p.rc, "Split", &painter_cases::SampleIcon(), s == 5,
                       s == 1 || s == 3 || s == 5, s == 2, false, s != 4, true, false, false,
                       1 | 8, NULL, true, 0, false);
             info.m_bSeparatedDropDown = true;
             info.m_bDropDownPushed = s == 3;
             info.m_bForceRightToLeft = s == 6;
             p.pm.DrawPushButton(p.dc, info);
             if (!info.m_bEnabled) p.DisabledPart(p.rc);
           }});

  AddCase({"Buttons", "system-command buttons", "DrawPushButton",
           {"close", "minimize", "maximize", "restore", "help", "close, hovered",
            "close, pushed", "close, disabled", "no glyph (move)"},
           CSize(22, 20), [](const Paint& p) {
             static const UINT kCommands[] = {SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE,
                                              SC_CONTEXTHELP, SC_CLOSE, SC_CLOSE, SC_CLOSE,
                                              SC_MOVE};
             const int s = p.nState;
             ButtonInfo info;
             info.Init(NULL, true, p.rc, NULL, NULL, true, s == 5, s == 6, false, s != 7, true,
                       false, false, 1 | 8, NULL, false, kCommands[s], false);
             p.pm.DrawPushButton(p.dc, info);
             if (!info.m_bEnabled) p.DisabledPart(p.rc);
           }});

  // The icon's place, and a dotted frame where the text would go.
  AddCase({"Buttons", "icon beside text", "DrawItemIconAndText",
           {"left", "centre", "end", "end, right to left", "no text", "vertical", "vertical end",
            "pushed", "hovered", "disabled", "disabled, effect"},
           CSize(64, 40), [](const Paint& p) {
             static const UINT kAlign[] = {8, 1 | 8, 2 | 8, 2 | 8, 1 | 8, 1 | 8, 2 | 8,
                                           8, 8,     8,     8};
             const int s = p.nState;
             const bool bHorizontal = s != 5 && s != 6;
             RECT rcText;
             p.pm.DrawItemIconAndText(p.dc, bHorizontal, s == 4 ? CString() : CString("Text"),
                                      &painter_cases::SampleIcon(), p.rc, rcText, s == 7,
                                      s != 9 && s != 10, s == 8, kAlign[s], s == 3,
                                      s == 10 ? RGB(128, 128, 128) : COLORREF(-1));
             if (!::IsRectEmpty(&rcText) && s != 4) p.dc.DrawFocusRect(&rcText);
           }});
}
