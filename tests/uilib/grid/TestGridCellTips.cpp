// Cell tips and expanded content on a shown grid with the real pointer: the
// content-expand popup over clipped texts (not over fitting ones, not while
// an editor is open), its painting, the shared tip window and the grid's
// tooltip control, and the styles that turn them off.

#include "tests/uilib/grid/GridLoopTestSupport.h"

#include "classlib/CDC.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <gtest/gtest.h>

namespace {

using grid_loop_tests::CLoopFixture;
using grid_loop_tests::RawMouse;
using testing_support::WaitFor;
namespace input = testing_support::input;
typedef CExtGridBaseWnd G;
typedef CExtGridCell C;
typedef CExtGridHitTestInfo HT;

const char kLongText[] = "a text far too long for its narrow column";

// The fixture's grid cut to 270 pixels, so that column 3 (240-320) is half
// out of view; long texts in row 1, the middle one right-aligned.
void Prepare(CLoopFixture& fx, DWORD dwStyleEx) {
  fx.m_grid.MoveWindow(0, 0, 270, 300);
  fx.m_grid.ModifyScrollItemWndStyleEx(dwStyleEx, G::GRID_EX_TIPS_MASK | G::GRID_EX_HOVER_INNER, false);
  fx.Cell(1, 1).SetText(kLongText);
  fx.Cell(2, 1).SetText(kLongText);
  fx.Cell(2, 1).ModifyStyle(C::__EGCS_TA_HORZ_RIGHT, C::__EGCS_TA_HORZ_MASK);
  fx.Cell(3, 1).SetText("abcdefghijk");
  fx.Cell(3, 3).SetText("");
  fx.m_grid.UpdateScrollBars();
  fx.m_grid.RedrawAfterLayout();
}

POINT OffGrid(CLoopFixture& fx) { return grid_tests::ScreenPt(*fx.m_pHost, 340, 280); }

CSize TextSize(CLoopFixture& fx, const char* pText) {
  CClientDC dc(&fx.m_grid);
  CFont* pFont = fx.m_grid.GetDefaultFont();
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle());
  SIZE size = {};
  ::GetTextExtentPoint32A(dc.GetSafeHdc(), pText, int(strlen(pText)), &size);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  return size;
}

// The hit record (with its part) at a screen point of the grid.
HT HitAt(CLoopFixture& fx, POINT screen) {
  ::ScreenToClient(fx.m_grid.GetSafeHwnd(), &screen);
  HT ht(screen);
  fx.m_grid.HitTest(ht, false, true);
  return ht;
}

TEST(GridCellTips, ClippedTextsExpandOverTheirTextAndFittingOnesDoNot) {
  CLoopFixture fx;
  Prepare(fx, G::GRID_EX_EXPAND_INNER);
  const INT nExtra = fx.m_grid.m_nContentExpandOption;
  const CSize sizeLong = TextSize(fx, kLongText);
  const struct {
    const char* name;
    LONG c, r;
    bool bShown;
    bool bRight;
  } kCases[] = {
      {"a fitting text in view", 0, 1, false, false},
      {"a clipped text", 1, 1, true, false},
      {"a clipped right-aligned text expands to the left", 2, 1, true, true},
      {"a fitting text half out of view", 3, 1, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    input::MoveTo(OffGrid(fx));
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_wndContentExpand.GetSafeHwnd() == NULL; }));
    const int nAsked = fx.m_grid.m_nExpandAsked;
    const POINT pt = fx.At(c.c, c.r);
    input::MoveTo(pt);
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nExpandAsked > nAsked; }));
    const HT ht = HitAt(fx, pt);
    ASSERT_NE(0u, ht.m_dwAreaFlags & HT::PART_TEXT);
    if (!c.bShown) {
      EXPECT_EQ(NULL, fx.m_grid.m_wndContentExpand.GetSafeHwnd());
      EXPECT_TRUE(fx.m_grid.m_htContentExpand.IsEmpty());
      continue;
    }
    ASSERT_NE(HWND(NULL), fx.m_grid.m_wndContentExpand.GetSafeHwnd());
    EXPECT_EQ(c.c, fx.m_grid.m_htContentExpand.m_nColNo);
    CRect rcWnd, rcPart = ht.m_rcPart;
    fx.m_grid.m_wndContentExpand.GetWindowRect(&rcWnd);
    fx.m_grid.ClientToScreen(&rcPart);
    if (c.bRight) {
      EXPECT_EQ(rcPart.right + 2 + nExtra, rcWnd.right);
      EXPECT_LT(rcWnd.left, rcPart.left);
    } else {
      EXPECT_EQ(rcPart.left - 2, rcWnd.left);
    }
    if (c.c != 3) {
      EXPECT_GE(rcWnd.Width(), sizeLong.cx + 4 + nExtra);
    }
    // Over the text's rows, with room for the shadow below.
    EXPECT_LE(rcWnd.top, rcPart.top + (rcPart.Height() - sizeLong.cy) / 2);
    EXPECT_GE(rcWnd.bottom, rcPart.top + (rcPart.Height() + sizeLong.cy) / 2 + nExtra);
  }
  input::MoveTo(OffGrid(fx));
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.m_wndContentExpand.GetSafeHwnd() == NULL; }));
}

TEST(GridCellTips, NothingExpandsWhileAnEditorIsOpen) {
  CLoopFixture fx;
  Prepare(fx, G::GRID_EX_EXPAND_INNER);
  int nStep = 0;
  bool bWindowWhileEditing = false;
  int nShownWhileEditing = -1;
  fx.Cell(0, 3).m_fnIdle = [&](HWND hWnd, LONG) {
    if (nStep == 0) {
      RawMouse(fx.At(1, 1), 0);
      ++nStep;
    } else if (nStep == 1 && fx.m_grid.m_nExpandAsked > 0) {
      bWindowWhileEditing = fx.m_grid.m_wndContentExpand.GetSafeHwnd() != NULL;
      nShownWhileEditing = fx.m_grid.m_nExpandShown;
      ::PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
      ++nStep;
    }
    return false;
  };
  input::MoveTo(OffGrid(fx));
  fx.m_grid.SetFocusedCell(CPoint(0, 3), false, false, true, false);
  input::Tap(VK_F2);
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTextApplied == 1; }));
  EXPECT_EQ(2, nStep);
  EXPECT_FALSE(bWindowWhileEditing);
  EXPECT_EQ(0, nShownWhileEditing);
  // With the editor gone the same text expands.
  input::MoveTo(OffGrid(fx));
  input::MoveTo(fx.At(1, 1));
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.m_wndContentExpand.GetSafeHwnd() != NULL; }));
  input::MoveTo(OffGrid(fx));
  EXPECT_TRUE(WaitFor([&] { return fx.m_grid.m_wndContentExpand.GetSafeHwnd() == NULL; }));
}

// The cell paints its whole text on the tip colours inside a frame, with a
// shadow in the extra margin.
TEST(GridCellTips, TheExpandedContentShowsTheWholeTextWithAShadow) {
  CLoopFixture fx;
  Prepare(fx, 0);
  const CSize sizeText = TextSize(fx, kLongText);
  const INT nExtra = 3;
  const HT ht = HitAt(fx, fx.At(1, 1));
  ASSERT_NE(0u, ht.m_dwAreaFlags & HT::PART_TEXT);
  const int cx = sizeText.cx + 4 + nExtra + 8, cy = ht.m_rcPart.Height() + 4 + nExtra;
  CClientDC dcScreen(&fx.m_grid);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(&dcScreen));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dcScreen, cx, cy));
  CBitmap* pOld = dc.SelectObject(&bmp);
  dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
  CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA data(&dc, CRect(0, 0, cx, cy));
  ASSERT_TRUE(fx.Cell(1, 1).PaintExpandedContent(data, fx.m_grid, ht, NULL, nExtra));
  const COLORREF clrBack = fx.m_grid.GetItemColor(COLOR_INFOBK);
  const COLORREF clrFrame = fx.m_grid.GetItemColor(COLOR_3DDKSHADOW);
  const int cxBox = cx - nExtra, cyBox = cy - nExtra;
  EXPECT_EQ(clrFrame, dc.GetPixel(0, 0));
  EXPECT_EQ(clrFrame, dc.GetPixel(cxBox - 1, cyBox / 2));
  EXPECT_EQ(clrBack, dc.GetPixel(1, 1));
  // Text past the cell's own width: the text was not clipped to its cell.
  int nTextPixels = 0;
  for (int x = ht.m_rcPart.Width() + 4; x < cxBox - 2; ++x)
    for (int y = 2; y < cyBox - 2; ++y)
      if (dc.GetPixel(x, y) != clrBack) ++nTextPixels;
  EXPECT_GT(nTextPixels, 0);
  // The margin beside the box is shaded, not filled or left white.
  const COLORREF clrShadow = dc.GetPixel(cx - nExtra + 1, cyBox / 2);
  EXPECT_NE(clrBack, clrShadow);
  EXPECT_LT(GetRValue(clrShadow), 255);
  dc.SelectObject(pOld);
}

// With the tip bit only: the shared tip shows the cell's text (or the
// grid's hook's) under the cell and goes when the pointer leaves; an empty
// text shows nothing; nothing expands. Without tip or expand bits the
// hover schedules neither.
TEST(GridCellTips, TheTipWindowShowsTheCellTextAndGoesWhenThePointerLeaves) {
  CLoopFixture fx;
  Prepare(fx, G::GRID_EX_HOVER_INNER);
  CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.GetSharedTip();
  ASSERT_NE(nullptr, pTip);
  input::MoveTo(fx.At(1, 1));
  ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_htHover.m_nColNo == 1; }));
  EXPECT_TRUE(fx.m_grid.m_htContentExpand.IsEmpty());
  EXPECT_EQ(0, fx.m_grid.m_nTipAsked);

  fx.m_grid.ModifyScrollItemWndStyleEx(G::GRID_EX_TIP_INNER, G::GRID_EX_HOVER_INNER, false);
  fx.m_grid.ResetHover(true);
  fx.m_grid.m_fnTooltipText = [](const HT& ht, CString& s) {
    if (ht.m_nRowNo != 2) return false;
    s = "from the hook";
    return true;
  };
  const struct {
    LONG c, r;
    const char* text;
  } kCases[] = {{1, 1, kLongText}, {0, 2, "from the hook"}, {3, 3, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    input::MoveTo(OffGrid(fx));
    ASSERT_TRUE(WaitFor([&] { return !pTip->IsShown(); }));
    const int nAsked = fx.m_grid.m_nTipAsked, nShown = fx.m_grid.m_nTipShown;
    input::MoveTo(fx.At(c.c, c.r));
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTipAsked > nAsked; }));
    if (*c.text == '\0') {
      EXPECT_EQ(nShown, fx.m_grid.m_nTipShown);
      continue;
    }
    ASSERT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
    EXPECT_STREQ(c.text, pTip->GetText());
    EXPECT_EQ(fx.m_grid.m_nTipOption, pTip->GetStyle());
    const HT ht = HitAt(fx, fx.At(c.c, c.r));
    CRect rcTarget = ht.m_rcInner;
    fx.m_grid.ClientToScreen(&rcTarget);
    EXPECT_EQ(rcTarget, pTip->GetTarget());
  }
  EXPECT_EQ(0, fx.m_grid.m_nExpandAsked);
  input::MoveTo(fx.At(1, 1));
  ASSERT_TRUE(WaitFor([&] { return pTip->IsShown(); }));
  input::MoveTo(OffGrid(fx));
  EXPECT_TRUE(WaitFor([&] { return !pTip->IsShown(); }));
}

// Tip option 0: the grid's tooltip control holds one tool, the hovered
// cell's text; a cell with an empty text removes it.
TEST(GridCellTips, TheTooltipControlHoldsTheHoveredTextAndAnEmptyTextRemovesIt) {
  CLoopFixture fx;
  Prepare(fx, G::GRID_EX_TIP_INNER);
  fx.m_grid.m_nTipOption = 0;
  ASSERT_TRUE(fx.m_grid.RefreshScrolling());
  CToolTipCtrl& tip = fx.m_grid.m_wndToolTip;
  ASSERT_NE(HWND(NULL), tip.GetSafeHwnd());
  const struct {
    LONG c, r;
    const char* text;
  } kCases[] = {{1, 1, kLongText}, {0, 4, "c0r4"}, {3, 3, ""}, {0, 5, "c0r5"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const int nAsked = fx.m_grid.m_nTipAsked;
    input::MoveTo(fx.At(c.c, c.r));
    ASSERT_TRUE(WaitFor([&] { return fx.m_grid.m_nTipAsked > nAsked; }));
    if (*c.text == '\0') {
      EXPECT_EQ(0, tip.GetToolCount());
      continue;
    }
    ASSERT_EQ(1, tip.GetToolCount());
    CString s;
    tip.GetText(s, &fx.m_grid, 1);
    EXPECT_STREQ(c.text, s);
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ASSERT_TRUE(tip.GetToolInfo(&ti, &fx.m_grid, 1));
    const HT ht = HitAt(fx, fx.At(c.c, c.r));
    EXPECT_EQ(ht.m_rcInner, CRect(ti.rect));
  }
}

}  // namespace
