#pragma once
// Shared by the colour, font and helper tests of the painters: pinned system
// colours, a pinned colour depth and a painter whose visual-style answers a
// test chooses.

#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace colours_test {

// Sets system colours for one test with the platform call and puts the
// previous values back afterwards.
class SysColorPin {
 public:
  explicit SysColorPin(std::initializer_list<std::pair<int, COLORREF>> pins) {
    for (const auto& pin : pins) {
      m_ids.push_back(pin.first);
      m_old.push_back(::GetSysColor(pin.first));
      m_new.push_back(pin.second);
    }
    Apply(m_new);
  }
  ~SysColorPin() { Apply(m_old); }
  SysColorPin(const SysColorPin&) = delete;
  SysColorPin& operator=(const SysColorPin&) = delete;

  // Pins one more colour, or changes a pinned one; the destructor restores
  // it too (a colour set and not restored changed every later test's look).
  void Set(int nIndex, COLORREF clr) {
    if (std::find(m_ids.begin(), m_ids.end(), nIndex) == m_ids.end()) {
      m_ids.push_back(nIndex);
      m_old.push_back(::GetSysColor(nIndex));
      m_new.push_back(clr);
    }
    ::SetSysColors(1, &nIndex, &clr);
  }

 private:
  void Apply(const std::vector<COLORREF>& colors) {
    ::SetSysColors((int)m_ids.size(), m_ids.data(), colors.data());
  }
  std::vector<int> m_ids;
  std::vector<COLORREF> m_old, m_new;
};

// Pins the colour depth every helper and colour build assumes.
class DepthPin {
 public:
  explicit DepthPin(INT nBits) : m_nOld(CExtPaintManager::g_nBitsPerPixelOverride) {
    CExtPaintManager::g_nBitsPerPixelOverride = nBits;
  }
  ~DepthPin() { CExtPaintManager::g_nBitsPerPixelOverride = m_nOld; }
  DepthPin(const DepthPin&) = delete;
  DepthPin& operator=(const DepthPin&) = delete;

 private:
  INT m_nOld;
};

// Distinct classic colours, so that a wrong mapping shows.
const COLORREF kF = RGB(212, 208, 200);
const COLORREF kW = RGB(255, 255, 255);
const COLORREF kS = RGB(128, 128, 120);
const COLORREF kD = RGB(64, 60, 56);
const COLORREF kH = RGB(250, 249, 245);
const COLORREF kL = RGB(223, 222, 220);
const COLORREF kT = RGB(10, 20, 30);
const COLORREF kWT = RGB(30, 20, 10);
const COLORREF kHL = RGB(10, 36, 106);
const COLORREF kHT = RGB(240, 250, 254);
const COLORREF kAC = RGB(0, 84, 227);
const COLORREF kIC = RGB(122, 150, 223);

inline SysColorPin* NewClassicPin() {
  return new SysColorPin({{COLOR_BTNFACE, kF},
                          {COLOR_WINDOW, kW},
                          {COLOR_BTNSHADOW, kS},
                          {COLOR_3DDKSHADOW, kD},
                          {COLOR_BTNHIGHLIGHT, kH},
                          {COLOR_3DLIGHT, kL},
                          {COLOR_BTNTEXT, kT},
                          {COLOR_WINDOWTEXT, kWT},
                          {COLOR_HIGHLIGHT, kHL},
                          {COLOR_HIGHLIGHTTEXT, kHT},
                          {COLOR_ACTIVECAPTION, kAC},
                          {COLOR_INACTIVECAPTION, kIC}});
}

inline COLORREF Mix(COLORREF a, COLORREF b, int k) {
  return CExtBitmap::MixColorsPercent(a, b, k);
}
inline COLORREF Hls(COLORREF c, double dh, double dl, double ds) {
  return CExtBitmap::AdjustColorHls(c, dh, dl, ds);
}

// A look whose visual-style answers the test sets, so that the themed
// tables can be built without a visual style on the machine.
template <class TLook>
class PinnedStyleLook : public TLook {
 public:
  bool m_bThemed = false;
  INT m_nScheme = 0;
  bool UsesVisualStyleColors() override { return m_bThemed; }
  INT GetVisualStyleColorScheme() override { return m_nScheme; }
  // The painter is ready as the holder would leave it.
  void Prepare() {
    this->RefreshSystemResources();
    this->BuildColorTable();
    this->CreateHelperBrushes();
  }
};

// A look built at a pinned depth with the given visual-style answers.
template <class TLook>
std::unique_ptr<PinnedStyleLook<TLook>> BuildPinnedLook(INT nBits, bool bThemed = false,
                                                        INT nScheme = 0) {
  DepthPin depth(nBits);
  std::unique_ptr<PinnedStyleLook<TLook>> pm(new PinnedStyleLook<TLook>);
  pm->m_bThemed = bThemed;
  pm->m_nScheme = nScheme;
  pm->Prepare();
  return pm;
}

// Pins the holder's task-band colours the visual-style base colours come from.
class TaskBandPin {
 public:
  explicit TaskBandPin(COLORREF clrFillHint = RGB(100, 150, 220)) {
    memcpy(m_old, g_PaintManagerHolder.m_clrTaskBand, sizeof(m_old));
    COLORREF* p = g_PaintManagerHolder.m_clrTaskBand;
    p[0] = RGB(200, 220, 250);  // edge light
    p[2] = RGB(40, 80, 160);    // edge shadow
    p[5] = clrFillHint;
    p[6] = RGB(255, 160, 60);   // accent hint
  }
  ~TaskBandPin() { memcpy(g_PaintManagerHolder.m_clrTaskBand, m_old, sizeof(m_old)); }

  // The fill base: hue and saturation of the fill hint, lightness halfway
  // between edge light and edge shadow.
  static COLORREF B1() {
    const COLORREF* p = g_PaintManagerHolder.m_clrTaskBand;
    double h, s, l, h0, s0, l0, h2, s2, l2;
    CExtBitmap::RgbToHls(p[5], &h, &s, &l);
    CExtBitmap::RgbToHls(p[0], &h0, &s0, &l0);
    CExtBitmap::RgbToHls(p[2], &h2, &s2, &l2);
    return CExtBitmap::HlsToRgb(h, (l0 + l2) / 2, s);
  }
  static COLORREF B2() {
    return Hls(g_PaintManagerHolder.m_clrTaskBand[6], 0.01, 0, 0);
  }

 private:
  COLORREF m_old[7];
};

}  // namespace colours_test
