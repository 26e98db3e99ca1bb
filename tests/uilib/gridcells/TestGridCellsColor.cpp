// The colour cell: its nine text forms written and read (tables of forms,
// names with their quirks, lenient and hostile texts), the defaults of the
// constructor and of a copy from another type, byte-wise sorting, archives,
// the colour box and the "?" box in pixels, and the popup and the dialog
// driven on a shown grid.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/pickers/CExtColorDlg.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <functional>
#include <string>

using namespace gridcells_tests;
using testing_support::WaitFor;

typedef CExtGridCell C;
typedef CExtGridCellColor Color;

namespace {

// The list separator pinned, so that texts do not depend on the locale.
class CSemicolonColor : public Color {
 public:
  explicit CSemicolonColor(INT nMode = TEXT_NAME) { m_nTextMode = nMode; }
  void GetListSeparator(CString& strSeparator) const override { strSeparator = ";"; }
};

const COLORREF kRed = RGB(255, 0, 0);

std::string ColorText(const Color& cell) {
  CString s;
  cell.GetText(s);
  return std::string(s);
}

}  // namespace

TEST(GridCellsColor, EachTextFormShowsTheColourAndReadsItBack) {
  struct Case {
    INT mode;
    COLORREF clr;
    const char* text;
    COLORREF readBack;  // 0: the colour itself
  } cases[] = {
      {Color::TEXT_NAME, kRed, "Red"},
      {Color::TEXT_RGB, kRed, "255; 0; 0"},
      {Color::TEXT_HEX, kRed, "FF0000"},
      {Color::TEXT_RGBA, kRed | 0x80000000, "255; 0; 0; 128"},
      {Color::TEXT_NAME_ALPHA, kRed | 0x80000000, "Red; 128"},
      {Color::TEXT_HEX_ALPHA, RGB(0x12, 0x34, 0x56) | 0x78000000, "12345678"},
      {Color::TEXT_HSL, kRed, "0; 255; 128"},
      {Color::TEXT_CMY, RGB(255, 0, 10), "0; 255; 245"},
      // The first name of a colour is shown: FloralWhite before Bisque, the
      // palette's LightBlue for 7D9EC0, which the first table lacks.
      {Color::TEXT_NAME, RGB(0xFF, 0xFA, 0xF0), "FloralWhite"},
      // A name reads as its first colour: LightBlue is ADD8E6.
      {Color::TEXT_NAME, RGB(0x7D, 0x9E, 0xC0), "LightBlue", RGB(0xAD, 0xD8, 0xE6)},
      {Color::TEXT_NAME, RGB(0x00, 0x00, 0x5E), "DarkTeal"},
      {Color::TEXT_NAME, RGB(1, 2, 3), "1; 2; 3"},
      {Color::TEXT_NAME, kRed | 0x01000000, "255; 0; 0", kRed},  // a top byte: no name
      {Color::TEXT_NAME_ALPHA, RGB(1, 2, 3) | 0x05000000, "1; 2; 3; 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.text);
    CSemicolonColor cell(c.mode);
    cell.SetColor(c.clr);
    EXPECT_EQ(c.text, ColorText(cell));
    CSemicolonColor back(c.mode);
    EXPECT_EQ(S_OK, back.ParseText(c.text));
    back.SetText(c.text);
    if (c.mode == Color::TEXT_HSL) {
      // Hue, saturation and lightness in bytes lose a little.
      const COLORREF clr = back.GetColorData().GetValue();
      EXPECT_GE(GetRValue(clr), 250);
      EXPECT_LE(GetGValue(clr) + GetBValue(clr), 8);
    } else {
      EXPECT_EQ(c.readBack == 0 ? c.clr : c.readBack, back.GetColorData().GetValue());
    }
  }
  CSemicolonColor none(Color::TEXT_NONE);
  none.SetColor(kRed);
  EXPECT_EQ("", ColorText(none));
}

TEST(GridCellsColor, TypedTextsAreReadLenientlyAndBadOnesChangeNothing) {
  const std::string strLong(100000, '7');
  const COLORREF kBefore = RGB(9, 9, 9);
  struct Case {
    INT mode;
    const char* text;
    bool ok;
    COLORREF clr;
  } cases[] = {
      {Color::TEXT_NAME, "lightblue", true, RGB(0xAD, 0xD8, 0xE6)},  // the named colour wins over the palette's
      {Color::TEXT_NAME, " Light Blue ", true, RGB(0xAD, 0xD8, 0xE6)},
      {Color::TEXT_NAME, "GREEN", true, RGB(0, 0xFF, 0)},
      {Color::TEXT_NAME, "bisque", true, RGB(0xFF, 0xFA, 0xF0)},
      {Color::TEXT_NAME, "LtGoldenrodYello", true, RGB(0xFA, 0xFA, 0xD2)},
      {Color::TEXT_NAME, "teal", true, RGB(0x38, 0x8E, 0x8E)},
      {Color::TEXT_NAME, "7; 8; 9", true, RGB(7, 8, 9)},
      {Color::TEXT_NAME, "nosuchcolour", false, 0},
      {Color::TEXT_NAME_ALPHA, "Red; 128", true, kRed | 0x80000000},
      {Color::TEXT_NAME_ALPHA, "255; 0; 0; 128", true, kRed | 0x80000000},
      {Color::TEXT_NAME_ALPHA, "red", true, kRed},
      {Color::TEXT_NAME_ALPHA, "Red; 999", true, kRed | 0xFF000000},
      {Color::TEXT_RGB, "300; -1; 7", true, RGB(255, 255, 7)},
      {Color::TEXT_RGB, "1; 2;", true, RGB(1, 2, 0)},  // an empty last part is 0
      {Color::TEXT_RGB, "1; 2; 3; 4", true, RGB(1, 2, 3)},
      {Color::TEXT_RGB, "99999999999999999999; -99999999999999999999; 0", true, RGB(255, 0, 0)},
      {Color::TEXT_RGB, "10; 20", false, 0},
      {Color::TEXT_RGB, "; 1; 2", false, 0},
      {Color::TEXT_RGB, "1; ; 2", false, 0},
      {Color::TEXT_RGB, "", false, 0},
      {Color::TEXT_RGB, "\"1\"; 2; 3", true, RGB(0, 2, 3)},
      {Color::TEXT_RGB, strLong.c_str(), false, 0},
      {Color::TEXT_RGBA, "1; 2; 3", false, 0},
      {Color::TEXT_RGBA, "1; 2; ; 4", false, 0},
      {Color::TEXT_RGBA, "1; 2; 3;", true, RGB(1, 2, 3)},
      {Color::TEXT_HEX, "FF0000", true, kRed},
      {Color::TEXT_HEX, "ff;00;00", true, kRed},  // separators go
      {Color::TEXT_HEX, "12345678", true, RGB(0x34, 0x56, 0x78)},  // the low 24 bits
      {Color::TEXT_HEX, "FG0000", false, 0},
      {Color::TEXT_HEX, "", false, 0},
      {Color::TEXT_HEX, strLong.c_str(), true, RGB(0xFF, 0xFF, 0xFF)},  // saturates
      {Color::TEXT_HEX_ALPHA, "FF000080", true, kRed | 0x80000000},
      {Color::TEXT_HEX_ALPHA, "FF00008Z", false, 0},
      {Color::TEXT_CMY, "0; 255; 255", true, kRed},
      {Color::TEXT_NONE, "Red", false, 0},
      {Color::TEXT_NAME, NULL, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + (c.text != NULL ? std::string(c.text).substr(0, 24) : "null"));
    CSemicolonColor cell(c.mode);
    cell.SetColor(kBefore);
    EXPECT_EQ(c.ok ? S_OK : E_FAIL, cell.ParseText(c.text));
    cell.SetText(c.text);
    EXPECT_EQ(c.ok ? c.clr : kBefore, cell.GetColorData().GetValue());
  }
}

TEST(GridCellsColor, SystemColoursResolveAndAnyNewColourClearsTheFlag) {
  CSemicolonColor cell(Color::TEXT_RGB);
  cell.SetSysColorIndex(COLOR_WINDOW);
  EXPECT_EQ(::GetSysColor(COLOR_WINDOW), cell.GetColor());
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  EXPECT_EQ(VT_UINT, v.vt);
  EXPECT_EQ(UINT(::GetSysColor(COLOR_WINDOW)), v.uintVal);
  cell.SetText("1; 2; 3");
  EXPECT_EQ(0, cell.GetColorData().m_nFlags);
  EXPECT_EQ(RGB(1, 2, 3), cell.GetColor());
  CString strSep;
  Color plain;
  plain.GetListSeparator(strSep);
  EXPECT_FALSE(strSep.IsEmpty());
}

// The constructor's defaults and those of a copy from another cell type
// differ (text form 2 against 1); both are pinned.
TEST(GridCellsColor, DefaultsOfTheConstructorAndOfACopyFromAnotherType) {
  struct Case {
    bool random, custom, def;
    BYTE buttons;
  } cases[] = {
      {false, true, false, Color::BUTTON_CUSTOM},
      {true, false, false, Color::BUTTON_RANDOM},
      {true, true, true, Color::BUTTON_CUSTOM | Color::BUTTON_DEFAULT},  // the random button is dropped
      {false, false, true, Color::BUTTON_DEFAULT},
  };
  for (const Case& c : cases) {
    Color cell(NULL, kRed, 20, 13, c.random, c.custom, c.def);
    EXPECT_EQ(c.buttons, cell.m_nButtons);
  }
  Color cell(NULL, kRed | 0x11000000, 30, 15, true);
  EXPECT_EQ(Color::TEXT_NAME, cell.m_nTextMode);
  EXPECT_EQ(kRed | 0x11000000, cell.GetColorData().GetValue()) << "the constructor keeps the top byte";
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_BUTTON_DROPDOWN);
  EXPECT_EQ(CSize(30, 15), cell.GetIconSize());
  EXPECT_STREQ("Random Color", cell.m_sRandomButtonText);
  EXPECT_EQ(COLORREF(-1), cell.m_clrDefault);

  cell.m_sCustomButtonText = "More...";
  cell.m_clrDefault = RGB(1, 1, 1);
  Color copy;
  copy.Assign(cell);
  EXPECT_EQ(cell.GetColorData().GetValue(), copy.GetColorData().GetValue());
  EXPECT_EQ(CSize(30, 15), copy.m_sizeBox);
  EXPECT_EQ(cell.m_nButtons, copy.m_nButtons);
  EXPECT_STREQ("More...", copy.m_sCustomButtonText);
  EXPECT_EQ(RGB(1, 1, 1), copy.m_clrDefault);

  CExtGridCellString text;
  text.SetText("Red");
  copy.Assign(text);
  EXPECT_EQ(Color::TEXT_RGB, copy.m_nTextMode);
  EXPECT_EQ(0u, copy.GetColorData().GetValue());
  EXPECT_EQ(CSize(20, 13), copy.m_sizeBox);
  EXPECT_EQ(Color::BUTTON_CUSTOM, copy.m_nButtons);
  EXPECT_STREQ("", copy.m_sCustomButtonText);
  EXPECT_EQ(COLORREF(-1), copy.m_clrDefault);
}

// The value's bytes compare from the top byte down, then the flag.
TEST(GridCellsColor, ColoursSortByTheirBytesFromTheTop) {
  const COLORREF order[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 1, 0), RGB(0, 0, 1), RGB(0, 0, 0) | 0x01000000};
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = 0; j < 5; ++j) {
      Color a(NULL, order[i]), b(NULL, order[j]);
      EXPECT_EQ(i < j ? -1 : (i > j ? 1 : 0), a.Compare(b)) << i << " " << j;
    }
  Color plain(NULL, COLORREF(5)), system;
  system.SetSysColorIndex(5);
  ASSERT_EQ(plain.GetColorData().GetValue(), system.GetColorData().GetValue());
  EXPECT_EQ(-1, plain.Compare(system));
}

TEST(GridCellsColor, ArchivesKeepEverythingAndDamageChangesNothing) {
  Color cell(NULL, RGB(1, 2, 3) | 0x44000000, 24, 11, false, true, true);
  cell.SetSysColorIndex(7);
  cell.m_nTextMode = Color::TEXT_HEX;
  cell.m_sRandomButtonText = "Any";
  cell.m_sCustomButtonText = "More";
  cell.m_sDefaultButtonText = "Auto";
  cell.m_clrDefault = RGB(9, 8, 7);
  CheckArchive(cell, [](const C& a, const C& b) {
    const Color& x = static_cast<const Color&>(a);
    const Color& y = static_cast<const Color&>(b);
    return x.Compare(y) == 0 && x.GetColorData().m_nFlags == y.GetColorData().m_nFlags &&
           x.m_sizeBox == y.m_sizeBox && x.m_nButtons == y.m_nButtons &&
           x.m_sRandomButtonText == y.m_sRandomButtonText && x.m_sCustomButtonText == y.m_sCustomButtonText &&
           x.m_sDefaultButtonText == y.m_sDefaultButtonText && x.m_clrDefault == y.m_clrDefault &&
           x.m_nTextMode == y.m_nTextMode;
  });
  // A cut archive throws and leaves the cell's colour as it was.
  const Bytes good = Store([&](CArchive& ar) { cell.Serialize(ar); });
  for (size_t n = 0; n < good.size(); ++n) {
    Color loaded(NULL, RGB(5, 5, 5));
    bool bThrown = false;
    Load(Bytes(good.begin(), good.begin() + ptrdiff_t(n)), [&](CArchive& ar) {
      try {
        loaded.Serialize(ar);
      } catch (CArchiveException* e) {
        bThrown = true;
        e->Delete();
      }
    });
    EXPECT_TRUE(bThrown) << "cut at " << n;
    EXPECT_EQ(RGB(5, 5, 5), loaded.GetColorData().GetValue()) << "cut at " << n;
    EXPECT_EQ(Color::TEXT_NAME, loaded.m_nTextMode) << "cut at " << n;
  }
}

namespace {

// The cell's icon area (20 x 13 at 4, 4) painted on a white surface.
struct CBoxFixture {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  testing_support::DibSurface surface{40, 30};
  const CRect rcIcon{4, 4, 24, 17};
  CBoxFixture() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
  void Paint(const Color& cell) {
    surface.Fill(RGB(255, 255, 255));
    const CRect rc(0, 0, 40, 30);
    cell.PaintIcon(NULL, rcIcon, grid, *CDC::FromHandle(surface.dc()), 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0);
  }
  int Count(COLORREF clr) const {
    int n = 0;
    for (int y = rcIcon.top + 1; y < rcIcon.bottom - 1; ++y)
      for (int x = rcIcon.left + 1; x < rcIcon.right - 1; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  }
  bool Framed() const {
    for (int x = rcIcon.left; x < rcIcon.right; ++x)
      if (surface.Pixel(x, rcIcon.top) != 0 || surface.Pixel(x, rcIcon.bottom - 1) != 0) return false;
    for (int y = rcIcon.top; y < rcIcon.bottom; ++y)
      if (surface.Pixel(rcIcon.left, y) != 0 || surface.Pixel(rcIcon.right - 1, y) != 0) return false;
    return surface.Pixel(rcIcon.left - 1, rcIcon.top) == RGB(255, 255, 255);
  }
};

}  // namespace

TEST(GridCellsColor, TheBoxShowsTheColourOrAGreyQuestionMarkInABlackFrame) {
  CBoxFixture fx;
  Color cell(NULL, RGB(0, 128, 255) | 0x7F000000);
  fx.Paint(cell);
  const int nInner = (fx.rcIcon.Width() - 2) * (fx.rcIcon.Height() - 2);
  EXPECT_EQ(nInner, fx.Count(RGB(0, 128, 255))) << "the top byte is not painted";
  EXPECT_TRUE(fx.Framed());

  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  EXPECT_EQ("", ColorText(cell));
  fx.Paint(cell);
  const COLORREF clrFace = fx.grid.GetItemColor(COLOR_BTNFACE);
  const int nFace = fx.Count(clrFace), nBlack = fx.Count(RGB(0, 0, 0));
  EXPECT_GT(nBlack, 4) << "the question mark";
  EXPECT_LT(nBlack, nInner / 2);
  EXPECT_EQ(nInner, nFace + nBlack);
  EXPECT_TRUE(fx.Framed());
}

// The popup and the dialog, driven on a shown grid -----------------------------------------------

namespace {

using grid_loop_tests::CLoopFixture;

int g_nTicks = 0;
std::function<bool()> g_fnStep;  // true once done

// Runs the step from a thread timer while a modal loop runs; a loop that
// does not end in time is cancelled, so that the test fails instead of
// hanging.
void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (++g_nTicks > 300) {
    if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
    const HWND hWndDialog = ::GetActiveWindow();
    if (hWndDialog != NULL) ::PostMessageA(hWndDialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  if (g_fnStep && g_fnStep()) g_fnStep = nullptr;
}

CExtPopupColorMenuWnd* OpenColorPopup() {
  if (!CExtPopupMenuWnd::IsMenuTracking()) return NULL;
  auto* pPopup = dynamic_cast<CExtPopupColorMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
  if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL || !pPopup->IsAnimationFinished()) return NULL;
  return pPopup;
}

POINT ScreenCentre(CWnd& wnd, const CRect& rcClient) {
  POINT pt = rcClient.CenterPoint();
  wnd.ClientToScreen(&pt);
  return pt;
}

// The dialog shown over the grid, once it is up.
CExtColorDlg* ShownDialog() {
  const HWND hWnd = ::GetActiveWindow();
  auto* pDlg = hWnd != NULL ? dynamic_cast<CExtColorDlg*>(CWnd::FromHandlePermanent(hWnd)) : NULL;
  return pDlg != NULL && pDlg->m_bDialogInitComplete && ::IsWindowVisible(hWnd) ? pDlg : NULL;
}

struct CColorGrid {
  CLoopFixture fx;
  CColorGrid(const Color& cell) {
    fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
    fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
    fx.m_grid.RedrawAfterLayout();
    g_nTicks = 0;
  }
  Color& Cell() { return *static_cast<Color*>(fx.m_grid.GetCell(1, 1)); }
  // Presses and releases a button of the cell (0 ellipsis, 1 drop-down)
  // with real input; the button's loop runs the popup or the dialog.
  void PressButton(INT nButton) {
    CRect rcDrop, rcEllipsis;
    ASSERT_TRUE(fx.m_grid.CalcCellPartRects(1, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                            NULL, &rcDrop, &rcEllipsis));
    const CRect& rc = nButton == 0 ? rcEllipsis : rcDrop;
    ASSERT_FALSE(rc.IsRectEmpty());
    const POINT pt = grid_tests::ScreenPt(fx.m_grid, rc.CenterPoint().x, rc.CenterPoint().y);
    grid_loop_tests::RawMouse(pt, 0);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
    grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTUP);
  }
};

}  // namespace

TEST(GridCellsColor, ThePopupSetsTheChosenRandomOrCustomColour) {
  struct Case {
    const char* name;
    bool random;
    int cell;  // a colour cell of the popup, or a button code
    COLORREF expected;
  } cases[] = {
      {"a colour", false, 16, RGB(255, 0, 0)},  // the popup's red
      {"random", true, CExtPopupColorMenuWnd::CELL_DEFAULT_BUTTON, RGB(32 + 7, 32 + 7, 32 + 7)},
      {"custom", false, CExtPopupColorMenuWnd::CELL_CUSTOM_BUTTON, RGB(10, 20, 30)},
  };
  const auto pfnRandomWas = Color::g_pfnRandom;
  Color::g_pfnRandom = [] { return 7 + 212 * 3; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Color cell(NULL, RGB(0, 0, 5) | 0x22000000, 20, 13, c.random, true, false);
    CColorGrid g(cell);
    ASSERT_EQ(RGB(255, 0, 0), CExtPopupColorMenuWnd::g_DefaultColorTable[16].m_clr);
    bool bClicked = false, bAnswered = false;
    g_fnStep = [&] {
      if (!bClicked) {
        CExtPopupColorMenuWnd* pPopup = OpenColorPopup();
        if (pPopup == NULL) return false;
        EXPECT_EQ(RGB(0, 0, 5), pPopup->m_clrInitial);
        const CRect rc = c.cell >= 0 ? pPopup->GetCellRect(c.cell)
                                     : (c.cell == CExtPopupColorMenuWnd::CELL_DEFAULT_BUTTON
                                            ? pPopup->GetDefaultButtonRect()
                                            : pPopup->GetCustomButtonRect());
        if (rc.IsRectEmpty()) return false;
        const POINT pt = ScreenCentre(*pPopup, rc);
        grid_loop_tests::RawMouse(pt, 0);
        grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        grid_loop_tests::RawMouse(pt, MOUSEEVENTF_LEFTUP);
        bClicked = true;
        return c.cell != CExtPopupColorMenuWnd::CELL_CUSTOM_BUTTON;
      }
      CExtColorDlg* pDlg = ShownDialog();
      if (pDlg == NULL) return false;
      EXPECT_EQ(RGB(0, 0, 5), pDlg->m_clrInit);
      pDlg->SyncToColor(RGB(10, 20, 30), true, true, true);
      pDlg->m_btnOK.SendMessage(BM_CLICK);
      bAnswered = true;
      return true;
    };
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
    g.PressButton(1);
    EXPECT_TRUE(WaitFor([&] {
      return bClicked && !g_fnStep && !CExtPopupMenuWnd::IsMenuTracking() &&
             C::g_GridCellWithOpenPopup == NULL && ShownDialog() == NULL;
    }));
    ::KillTimer(NULL, nTimer);
    g_fnStep = nullptr;
    EXPECT_EQ(c.cell == CExtPopupColorMenuWnd::CELL_CUSTOM_BUTTON, bAnswered);
    const COLORREF clrTop = c.random ? 0 : 0x22000000;  // a random colour has no top byte
    EXPECT_EQ(c.expected | clrTop, g.Cell().GetColorData().GetValue());
    EXPECT_EQ(CPoint(1, 1), g.fx.m_grid.GetFocusedCell());
  }
  Color::g_pfnRandom = pfnRandomWas;
}

// The ellipsis opens the dialog directly; a cancelled dialog changes
// nothing.
TEST(GridCellsColor, TheEllipsisRunsTheDialogAndACancelKeepsTheColour) {
  for (const bool bOK : {true, false}) {
    SCOPED_TRACE(bOK);
    Color cell(NULL, RGB(1, 2, 3));
    cell.ModifyStyle(C::__EGCS_BUTTON_ELLIPSIS, C::__EGCS_BUTTON_DROPDOWN);
    CColorGrid g(cell);
    bool bAnswered = false;
    g_fnStep = [&] {
      CExtColorDlg* pDlg = ShownDialog();
      if (pDlg == NULL) return false;
      pDlg->SyncToColor(RGB(200, 100, 50), true, true, true);
      (bOK ? pDlg->m_btnOK : pDlg->m_btnCancel).SendMessage(BM_CLICK);
      bAnswered = true;
      return true;
    };
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &StepTimer);
    g.PressButton(0);
    EXPECT_TRUE(WaitFor([&] { return bAnswered && ShownDialog() == NULL; }));
    ::KillTimer(NULL, nTimer);
    g_fnStep = nullptr;
    EXPECT_EQ(bOK ? RGB(200, 100, 50) : RGB(1, 2, 3), g.Cell().GetColorData().GetValue());
  }
}
