// The Office 2007 looks: a popup's rounded corners under a shadow, and the
// Obsidian label colours of a themed button.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "tests/uilib/painters_native/Office2007TestSupport.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <gtest/gtest.h>

using testing_support::DibSurface;
using office2007_test::kBack;
using office2007_test::Paint;

namespace {

// A popup in the Office 2007 look whose shadow is the test's to switch.
class ShadowedMenu : public CExtPopupMenuWnd {
 public:
  explicit ShadowedMenu(bool bShadow) : m_bShadow(bShadow) {
    SetTrackFlags(TMF_FORCE_EXPAND_EFFECT);
    m_rcContent.SetRect(2, 2, 38, 28);
  }
  bool IsSnapshotShadowEnabled() const override { return m_bShadow; }
  bool IsLayeredShadowEnabled() const override { return false; }

 private:
  bool m_bShadow;
};

}  // namespace

TEST(Office2007MenuCorners, ThreeCornersAreCutAndTheFourthIsRoundedUnderAShadow) {
  CExtPaintManagerOffice2007_R2_LunaBlue pm;
  const COLORREF kFill = RGB(255, 0, 0), kGrey = RGB(164, 164, 164);
  for (bool bShadow : {false, true}) {
    SCOPED_TRACE(bShadow ? "shadow" : "no shadow");
    ShadowedMenu menu(bShadow);
    DibSurface surface(40, 30);
    Paint(surface, [&](CDC& dc) {
      pm.DrawMenuBorderExtra(dc, CRect(0, 0, 40, 30), &menu);
      // Whatever is painted afterwards leaves the cut pixels alone.
      dc.FillSolidRect(0, 0, 40, 30, kFill);
    });
    for (POINT pt : {POINT{2, 2}, POINT{2, 27}, POINT{37, 2}}) EXPECT_EQ(kBack, surface.Pixel(pt.x, pt.y));
    for (POINT pt : {POINT{37, 27}, POINT{36, 27}, POINT{37, 26}})
      EXPECT_EQ(bShadow ? kGrey : kFill, surface.Pixel(pt.x, pt.y));
    EXPECT_EQ(kFill, surface.Pixel(36, 26));
  }
}

TEST(Office2007ObsidianTest, AThemedButtonsLabelTakesItsOwnTextColours) {
  CExtPaintManagerOffice2007_R2_Obsidian pm;
  DibSurface surface(1, 1);
  CDC* pDC = CDC::FromHandle(surface.dc());
  CExtButton button;
  const COLORREF kWhite = RGB(255, 255, 255), kGreyText = RGB(140, 142, 140);
  const COLORREF kNormal = RGB(1, 2, 3), kHover = RGB(4, 5, 6), kPressed = RGB(7, 8, 9),
                 kDisabled = RGB(10, 11, 12), kNone = COLORREF(-1);
  struct Case {
    const char* name;
    COLORREF normal, hover, pressed, disabled;
    bool bEnabled, bHover, bPushed;
    COLORREF expected;
  };
  const Case kCases[] = {
      {"no colours, enabled", kNone, kNone, kNone, kNone, true, false, false, kWhite},
      {"no colours, disabled", kNone, kNone, kNone, kNone, false, false, false, kGreyText},
      {"normal", kNormal, kHover, kPressed, kDisabled, true, false, false, kNormal},
      {"hover", kNormal, kHover, kPressed, kDisabled, true, true, false, kHover},
      {"pressed wins", kNormal, kHover, kPressed, kDisabled, true, true, true, kPressed},
      {"pressed without its colour", kNormal, kHover, kNone, kDisabled, true, true, true, kHover},
      {"hover without its colour", kNormal, kNone, kNone, kDisabled, true, true, false, kNormal},
      {"disabled", kNormal, kHover, kPressed, kDisabled, false, true, true, kDisabled},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    button.m_clrTextNormal = c.normal;
    button.m_clrTextHover = c.hover;
    button.m_clrTextPressed = c.pressed;
    button.m_clrTextDisabled = c.disabled;
    EXPECT_EQ(c.expected,
              pm.QueryStaticTextColor(*pDC, c.bEnabled, c.bHover, c.bPushed, false, &button));
  }
}
