#pragma once
// Shared by the native look's tests: a spy on the holder's visual-style
// table, a switch that turns themed drawing off for the application, painters
// made ready as the holder leaves them, and small record builders.
//
//   Draw, ThemeSpy      which class, part and state each drawing call used
//   ThemingOff          themed controls not allowed while it lives
//   Ready<TLook>        a look with its resources, colours and brushes built
//   NativeLook          the fixture of the tests under the platform's style
//   Button, MenuItem    records of a push button and a menu row
//   PaintCase           one painted element and the drawing calls it makes

#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace native_test {

inline CExtThemeApiTable& Themes() { return g_PaintManagerHolder.m_UxTheme; }

// One drawing call: the class the handle was opened for, part and state.
struct Draw {
  std::string cls;
  int part;
  int state;
  bool operator==(const Draw& o) const {
    return cls == o.cls && part == o.part && state == o.state;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Draw& d) {
  return os << d.cls << " " << d.part << "/" << d.state;
}

// Records every open, close and background drawing that goes through the
// holder's table, and forwards it to the platform. One spy at a time.
class ThemeSpy {
 public:
  ThemeSpy() {
    s_pSpy = this;
    m_pfnOpen = Themes().m_pfnOpenThemeData;
    m_pfnClose = Themes().m_pfnCloseThemeData;
    m_pfnDraw = Themes().m_pfnDrawThemeBackground;
    Themes().m_pfnOpenThemeData = &Open;
    Themes().m_pfnCloseThemeData = &Close;
    Themes().m_pfnDrawThemeBackground = &DrawBackground;
  }
  ~ThemeSpy() {
    Themes().CloseCurrentTheme(false);
    Themes().m_pfnOpenThemeData = m_pfnOpen;
    Themes().m_pfnCloseThemeData = m_pfnClose;
    Themes().m_pfnDrawThemeBackground = m_pfnDraw;
    s_pSpy = nullptr;
  }
  ThemeSpy(const ThemeSpy&) = delete;
  ThemeSpy& operator=(const ThemeSpy&) = delete;

  std::vector<Draw> TakeDraws() {
    std::vector<Draw> draws;
    draws.swap(m_draws);
    return draws;
  }
  // The rectangles the drawing calls drew over, in the same order.
  std::vector<CRect> TakeRects() {
    std::vector<CRect> rects;
    rects.swap(m_rects);
    return rects;
  }
  // Handles opened and not closed yet.
  int OpenHandles() const { return int(m_open.size()); }

 private:
  static HTHEME WINAPI Open(HWND hWnd, LPCWSTR pszClassList) {
    HTHEME hTheme = s_pSpy->m_pfnOpen(hWnd, pszClassList);
    if (hTheme != nullptr) {
      std::string cls;
      for (LPCWSTR p = pszClassList; p != nullptr && *p != 0; ++p) cls += char(*p);
      s_pSpy->m_open[hTheme] = cls;
      s_pSpy->m_classes[hTheme] = cls;
    }
    return hTheme;
  }
  static HRESULT WINAPI Close(HTHEME hTheme) {
    s_pSpy->m_open.erase(hTheme);
    return s_pSpy->m_pfnClose(hTheme);
  }
  static HRESULT WINAPI DrawBackground(HTHEME hTheme, HDC hDC, int nPart, int nState,
                                       const RECT* pRect, const RECT* pClip) {
    s_pSpy->m_draws.push_back({s_pSpy->m_classes[hTheme], nPart, nState});
    s_pSpy->m_rects.push_back(pRect != nullptr ? CRect(*pRect) : CRect(0, 0, 0, 0));
    return s_pSpy->m_pfnDraw(hTheme, hDC, nPart, nState, pRect, pClip);
  }

  static inline ThemeSpy* s_pSpy = nullptr;
  CExtThemeApiTable::PFN_OpenThemeData m_pfnOpen;
  CExtThemeApiTable::PFN_CloseThemeData m_pfnClose;
  CExtThemeApiTable::PFN_DrawThemeBackground m_pfnDraw;
  std::map<HTHEME, std::string> m_open, m_classes;
  std::vector<Draw> m_draws;
  std::vector<CRect> m_rects;
};

// Themed controls are not allowed for the application while it lives: the
// themed-drawing check fails at its third step.
class ThemingOff {
 public:
  ThemingOff() : m_dwOld(Themes().m_pfnGetThemeAppProperties()) {
    Themes().m_pfnSetThemeAppProperties(0);
  }
  ~ThemingOff() { Themes().m_pfnSetThemeAppProperties(m_dwOld); }
  ThemingOff(const ThemingOff&) = delete;
  ThemingOff& operator=(const ThemingOff&) = delete;

 private:
  DWORD m_dwOld;
};

template <class TLook>
struct Ready : TLook {
  Ready() {
    this->RefreshSystemResources();
    this->BuildColorTable();
    this->CreateHelperBrushes();
  }
};

// A horizontal, enabled, bordered push button with a caption.
inline CExtPaintManager::PUSH_BUTTON_DRAW_INFO Button(CObject* pSource) {
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(pSource, true, CRect(2, 2, 82, 26), "OK", nullptr, false, false, false, false,
            true, true, false, false, 0x01 | 0x08, nullptr, false, 0, false);
  return info;
}

// A selected-or-not row of a popup menu with a text and an accelerator.
inline CExtPaintManager::MENU_ITEM_DRAW_INFO MenuItem(CObject* pSource, CExtCmdIcon* pIcon,
                                               bool bSelected, bool bChecked, bool bRadio) {
  return CExtPaintManager::MENU_ITEM_DRAW_INFO(
      pSource, CRect(0, 0, 110, 22), CRect(0, 0, 110, 22), 24, "&Open", "Ctrl+O", pIcon,
      false, bSelected, bChecked, bRadio, false, true, false, false, false, 0, nullptr);
}

// One painted element and the drawing calls it must make.
struct PaintCase {
  const char* name;
  std::function<void(CExtPaintManagerNativeXP&, CDC&)> paint;
  std::vector<Draw> expected;
  // Handles the operation leaves in the table's cache on purpose.
  int nCachedAfter = 0;
};

inline void RunSpyCases(CExtPaintManagerNativeXP& pm, testing_support::DibSurface& surface,
                        const std::vector<PaintCase>& cases) {
  for (const PaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThemeSpy spy;
    c.paint(pm, *CDC::FromHandle(surface.dc()));
    EXPECT_EQ(c.expected, spy.TakeDraws());
    EXPECT_EQ(c.nCachedAfter, spy.OpenHandles());
  }
}

// The tests that need the platform's style: common controls 6 (the
// executables' manifest) and the prefix's visual style.
class NativeLook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Themes().IsThemingUsable(true))
        << "the test platform runs a visual style with common controls 6";
  }
  Ready<CExtPaintManagerNativeXP> m_native;
  testing_support::DibSurface m_surface{120, 60};
};

}  // namespace native_test
