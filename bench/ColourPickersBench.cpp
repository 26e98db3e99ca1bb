// Dragging in a colour picker repaints it on every mouse move: each case is
// one drag step of one of the sixteen picker models at 300 x 300 pixels (a
// new colour, which re-renders whatever pictures the colour changes, then
// the paint into a 32-bit surface), and, for comparison, one paint with the
// pictures still valid. Run bench/colour_pickers.sh for each time as a
// fraction of a 60 Hz frame.

#include "bench/support/Bench.h"
#include "classlib/CDC.h"
#include "uilib/pickers/CExtColorCtrl.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const int kSize = 300;
const COLORREF kFill = RGB(255, 0, 255);

// The names of the modes, in mode order.
const char* const kModeNames[CExtColorCtrl::MODE_COUNT] = {
    "honeycomb",  "hsl-mixer", "basic-hue", "roller", "rgb-cube",    "rgb-mixer",
    "grey-mixer", "cmy-cube",  "cmy-mixer", "red",    "green",       "blue",
    "cyan",       "magenta",   "yellow",    "comparison"};

// Colours a drag passes through: hue, saturation and lightness all change
// from one to the next.
const COLORREF kDragColors[] = {RGB(200, 40, 40),  RGB(40, 180, 90),  RGB(30, 60, 220),
                                RGB(240, 220, 60), RGB(120, 20, 160), RGB(90, 200, 210),
                                RGB(250, 150, 30)};

// A 32-bit DIB section of the picker's size in its own memory DC, and the
// control whose models are painted into it.
struct PickerSite {
  CExtColorCtrl ctrl;
  HDC hDC = NULL;
  HBITMAP hBitmap = NULL;
  HGDIOBJ hOld = NULL;
  const DWORD* pBits = nullptr;
  CDC dc;
  size_t nStep = 0;

  PickerSite() {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kSize;
    bmi.bmiHeader.biHeight = -kSize;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pvBits = nullptr;
    hDC = ::CreateCompatibleDC(NULL);
    hBitmap = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
    if (hDC == NULL || hBitmap == NULL) {
      std::fprintf(stderr, "colour pickers bench: no 32-bit surface\n");
      std::exit(1);
    }
    pBits = static_cast<const DWORD*>(pvBits);
    hOld = ::SelectObject(hDC, hBitmap);
    dc.Attach(hDC);
  }
  ~PickerSite() {
    dc.Detach();
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
  }

  // Lays the mode's model out over the surface and paints it once; a model
  // that paints nothing gives no figure, and the run fails.
  void Prepare(int nMode) {
    CExtColorCtrl::any_picker_data_t* pPicker = ctrl.m_arrPickers[nMode];
    const RECT rc = {0, 0, kSize, kSize};
    ::SetBkColor(hDC, kFill);
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
    pPicker->RecalcLayout(&dc, NULL, kSize, kSize, false);
    pPicker->SetCurrentColor(RGB(128, 128, 128));
    pPicker->SetColorRGB(kDragColors[0]);
    pPicker->Paint(&dc, NULL);
    ::GdiFlush();
    const DWORD dwFill = (DWORD(GetRValue(kFill)) << 16) | (DWORD(GetGValue(kFill)) << 8) |
                         DWORD(GetBValue(kFill));
    int nPainted = 0;
    for (int i = 0; i < kSize * kSize; ++i) nPainted += (pBits[i] & 0xFFFFFF) != dwFill ? 1 : 0;
    if (nPainted == 0) {
      std::fprintf(stderr, "colour pickers bench: %s painted nothing\n", kModeNames[nMode]);
      std::exit(1);
    }
  }

  void DragStep(int nMode) {
    CExtColorCtrl::any_picker_data_t* pPicker = ctrl.m_arrPickers[nMode];
    nStep = (nStep + 1) % (sizeof(kDragColors) / sizeof(kDragColors[0]));
    pPicker->SetColorRGB(kDragColors[nStep]);
    pPicker->Paint(&dc, NULL);
    ::GdiFlush();
  }

  void PaintOnly(int nMode) {
    ctrl.m_arrPickers[nMode]->Paint(&dc, NULL);
    ::GdiFlush();
  }
};

const bool registered = [] {
  for (int nMode = 0; nMode < CExtColorCtrl::MODE_COUNT; ++nMode) {
    for (bool bDrag : {true, false}) {
      bench::Registry().push_back(
          {std::string("colour_pickers/") + kModeNames[nMode] + (bDrag ? "/drag" : "/paint"),
           [nMode, bDrag] {
             static std::unique_ptr<PickerSite> site;
             static int nPrepared = -1;
             if (!site) site.reset(new PickerSite);
             if (nPrepared != nMode) {
               site->Prepare(nMode);
               nPrepared = nMode;
             }
             if (bDrag)
               site->DragStep(nMode);
             else
               site->PaintOnly(nMode);
           }});
    }
  }
  return true;
}();

}  // namespace
