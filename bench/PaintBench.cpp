// Painting the elements of the classic looks against the platform's own
// drawing of the nearest element, on one 32-bpp memory surface: push buttons,
// check boxes and radio buttons and caption buttons against the frame-control
// drawing, edit and combo frames against the edge drawing. Each case paints
// its element kPaintsPerCall times. Run bench/paint.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CWnd.h"
#include "tools/painter_cases/PainterCases.h"
#include "uilib/painters/CExtPaintManager.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kPaintsPerCall = 100;
typedef CExtPaintManager PM;

// One 32-bpp surface for the whole run.
CDC& Surface() {
  static painter_cases::Surface surface(200, 100);
  return surface.dc();
}

struct Look {
  const char* name;
  std::function<PM*()> create;
};
PM* Ready(PM* pm) {
  pm->RefreshSystemResources();
  pm->BuildColorTable();
  pm->CreateHelperBrushes();
  return pm;
}

// A check box's source: a window object without a window.
CWnd& Source() {
  static CWnd wnd;
  return wnd;
}

const RECT kButton = {10, 10, 85, 33};
const RECT kGlyph = {10, 10, 23, 23};
const RECT kCaptionButton = {10, 10, 24, 24};
const RECT kEdit = {10, 10, 110, 32};

void PushButton(PM& pm, bool bHover, bool bPushed) {
  PM::PUSH_BUTTON_DRAW_INFO info;
  info.Init(NULL, true, kButton, NULL, NULL, false, bHover, bPushed, false, true, true, false,
            false, 1 | 8, NULL, false, 0, false);
  pm.DrawPushButton(Surface(), info);
}

void CheckControl(PM& pm, bool bRadio) {
  PM::CHECK_RADIO_DRAW_INFO info;
  info.Init(&Source(), 1, false, false, kGlyph, NULL, false, false, true, false, 8, NULL, false);
  if (bRadio) pm.DrawRadioBoxControl(Surface(), info);
  else pm.DrawCheckBoxControl(Surface(), info);
}

void CaptionButton(PM& pm) {
  PM::BAR_NC_BUTTON_DRAW_INFO info;
  info.Init(NULL, kCaptionButton, PM::STOCK_GLYPH_CLOSE, true, false, true, true, true, false);
  pm.DrawBarNcButton(Surface(), info);
}

void EditFrame(PM& pm) {
  CRect rc(kEdit);
  rc.DeflateRect(4, 4);
  PM::EDIT_FRAME_DRAW_INFO info;
  info.Init(NULL, rc, true, true, true, false, false);
  pm.DrawEditFrame(Surface(), info);
}

void ComboFrame(PM& pm) {
  PM::COMBO_FRAME_DRAW_INFO info;
  info.Init(NULL, kEdit, false, false, true);
  pm.DrawComboFrame(Surface(), info);
}

void FrameControl(RECT rc, UINT nType, UINT nState) {
  ::DrawFrameControl(Surface().GetSafeHdc(), &rc, nType, nState);
}

struct Element {
  const char* name;
  std::function<void(PM&)> ours;
  std::function<void()> platform;
};

const bool g_bRegistered = [] {
  static const Look looks[] = {
      {"Office 2000", [] { return Ready(new CExtPaintManager); }},
      {"Office XP", [] { return Ready(new CExtPaintManagerXP); }},
      {"Office 2003", [] { return Ready(new CExtPaintManagerOffice2003); }},
      {"Office 2003 classic", [] { return Ready(new CExtPaintManagerOffice2003NoThemes); }},
      {"Studio 2005", [] { return Ready(new CExtPaintManagerStudio2005); }},
  };
  static const Element elements[] = {
      {"push button", [](PM& pm) { PushButton(pm, false, false); },
       [] { FrameControl(kButton, DFC_BUTTON, DFCS_BUTTONPUSH); }},
      {"push button, hovered", [](PM& pm) { PushButton(pm, true, false); },
       [] { FrameControl(kButton, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_HOT); }},
      {"push button, pushed", [](PM& pm) { PushButton(pm, false, true); },
       [] { FrameControl(kButton, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED); }},
      {"check box", [](PM& pm) { CheckControl(pm, false); },
       [] { FrameControl(kGlyph, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED); }},
      {"radio button", [](PM& pm) { CheckControl(pm, true); },
       [] { FrameControl(kGlyph, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED); }},
      {"caption button", [](PM& pm) { CaptionButton(pm); },
       [] { FrameControl(kCaptionButton, DFC_CAPTION, DFCS_CAPTIONCLOSE); }},
      {"edit frame", [](PM& pm) { EditFrame(pm); },
       [] {
         RECT rc = kEdit;
         ::DrawEdge(Surface().GetSafeHdc(), &rc, EDGE_SUNKEN, BF_RECT);
       }},
      {"combo frame", [](PM& pm) { ComboFrame(pm); },
       [] {
         RECT rc = kEdit;
         ::DrawEdge(Surface().GetSafeHdc(), &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
         rc.left = rc.right - 15;
         ::DrawFrameControl(Surface().GetSafeHdc(), &rc, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
       }},
  };
  for (const Element& element : elements) {
    const Element* pElement = &element;
    bench::Registry().push_back({std::string("paint/platform/") + element.name, [pElement] {
                                   for (int i = 0; i < kPaintsPerCall; ++i) pElement->platform();
                                   ::GdiFlush();
                                 }});
    for (size_t nLook = 0; nLook < sizeof(looks) / sizeof(looks[0]); ++nLook) {
      bench::Registry().push_back(
          {std::string("paint/") + looks[nLook].name + "/" + element.name, [pElement, nLook] {
             // One painter per look, made on first use.
             static std::unique_ptr<PM> painters[sizeof(looks) / sizeof(looks[0])];
             if (!painters[nLook]) painters[nLook].reset(looks[nLook].create());
             for (int i = 0; i < kPaintsPerCall; ++i) pElement->ours(*painters[nLook]);
             ::GdiFlush();
           }});
    }
  }
  return true;
}();

}  // namespace
