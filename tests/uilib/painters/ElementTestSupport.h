#pragma once
// Shared by the element painter tests:
//   SourceObject     a plain object to pass as the source of an operation
//   RecordingLook    a look that records the push buttons it is asked to
//                    draw (and draws nothing for them)
//   Canvas           a 32-bpp surface with a CDC, filled with kBackdrop
//   Near             colours equal within a tolerance per channel
//   ClassicDrawingPin  visual styles count as unusable while it lives

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <stdlib.h>

#include <vector>

namespace colours_test {

class SourceObject : public CObject {};

const COLORREF kBackdrop = RGB(1, 2, 3);

class Canvas {
 public:
  Canvas(int cx, int cy) : m_surface(cx, cy) {
    m_surface.Fill(kBackdrop);
    m_dc.Attach(m_surface.dc());
  }
  ~Canvas() { m_dc.Detach(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  CDC& dc() { return m_dc; }
  COLORREF Pixel(int x, int y) const { return m_surface.Pixel(x, y); }
  int Count(COLORREF clr) const {
    int n = 0;
    for (int y = 0; y < m_surface.height(); ++y)
      for (int x = 0; x < m_surface.width(); ++x)
        if (m_surface.Pixel(x, y) == clr) ++n;
    return n;
  }
  // Whether the pixels inside rc equal those of another canvas.
  bool SameIn(const Canvas& other, const CRect& rc) const {
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (Pixel(x, y) != other.Pixel(x, y)) return false;
    return true;
  }

 private:
  testing_support::DibSurface m_surface;
  CDC m_dc;
};

inline bool Near(COLORREF a, COLORREF b, int nTolerance = 4) {
  return abs(GetRValue(a) - GetRValue(b)) <= nTolerance &&
         abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

struct RecordedButton {
  CObject* pSource;
  CRect rcButton;
  CString sText;
  UINT nAlignFlags;
  bool bHorizontal, bFlat, bHover, bPushed, bEnabled, bDrawBorder, bDropDown,
      bTransparentBackground, bNoDropDownArrow;
  LPARAM lParam;
};

template <class TLook>
class RecordingLook : public PinnedStyleLook<TLook> {
 public:
  std::vector<RecordedButton> m_buttons;
  void DrawPushButton(CDC& /*dc*/, CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info) override {
    m_buttons.push_back({info.m_pSource, info.m_rcButton, info.m_pszText, info.m_nAlignFlags,
                         info.m_bHorizontal, info.m_bFlat, info.m_bHover, info.m_bPushed,
                         info.m_bEnabled, info.m_bDrawBorder, info.m_bDropDown,
                         info.m_bTransparentBackground, info.m_bNoDropDownArrow,
                         info.m_lParam});
  }
};

// The painters draw classically while it lives, even where the system's
// visual styles are usable.
class ClassicDrawingPin {
 public:
  ClassicDrawingPin() : m_pfnOld(g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive) {
    g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive = &NotThemed;
  }
  ~ClassicDrawingPin() { g_PaintManagerHolder.m_UxTheme.m_pfnIsThemeActive = m_pfnOld; }
  ClassicDrawingPin(const ClassicDrawingPin&) = delete;
  ClassicDrawingPin& operator=(const ClassicDrawingPin&) = delete;

 private:
  static BOOL WINAPI NotThemed() { return FALSE; }
  CExtThemeApiTable::PFN_IsThemeActive m_pfnOld;
};

inline bool ThemingInUse() { return g_PaintManagerHolder.m_UxTheme.IsThemingUsable(true); }

}  // namespace colours_test
