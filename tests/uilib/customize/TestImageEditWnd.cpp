// The image edit window as a real child window: its class and styles, the
// coordinate conversions with margins and centring, what it paints, the
// pixel grid, the wheel and its keys.

#include <gtest/gtest.h>

#include "tests/uilib/customize/ImageEditFixtures.h"

namespace input = testing_support::input;
using testing_support::WaitFor;
using namespace image_edit_test;

namespace {

void Wheel(int nDelta) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  in.mi.mouseData = DWORD(nDelta);
  ::SendInput(1, &in, sizeof(in));
}

}  // namespace

TEST_F(EditorTest, TakesItsStyleFromTheWindowStyleWhetherCreatedOrSubclassed) {
  struct Case {
    DWORD dwWindowStyle;
    DWORD dwExpected;
  } cases[] = {
      {WS_TABSTOP, 0x20},        // a dialog template's WS_TABSTOP alone
      {0x5D, 0x5D},              // the default
      {0x5D | WS_TABSTOP, 0x7D},
      {0x102, 0x102},
  };
  m_host.ShowAndWait();
  for (const Case& c : cases) {
    for (bool bSubclass : {false, true}) {
      Editor editor;
      HWND hWnd = NULL;
      const DWORD dwStyle = WS_CHILD | WS_VISIBLE | c.dwWindowStyle;
      if (bSubclass) {
        // As a dialog makes it: the class by name, subclassed afterwards.
        hWnd = ::CreateWindowExA(0, Editor::g_lpszClassName, "", dwStyle, 0, 0, 100, 80,
                                 m_host.hwnd(), HMENU(101), NULL, NULL);
        ASSERT_TRUE(hWnd != NULL);
        ASSERT_TRUE(editor.SubclassWindow(hWnd));
      } else {
        ASSERT_TRUE(editor.CreateEx(0, Editor::g_lpszClassName, "", dwStyle, CRect(0, 0, 100, 80),
                                    CWnd::FromHandle(m_host.hwnd()), 101));
        hWnd = editor.m_hWnd;
      }
      EXPECT_EQ(c.dwExpected, editor.GetImageEditStyle()) << std::hex << c.dwWindowStyle;
      EXPECT_EQ(0u, DWORD(::GetWindowLongPtrA(hWnd, GWL_STYLE)) & 0xFFFF);
      char szClass[64] = {};
      ::GetClassNameA(hWnd, szClass, sizeof(szClass));
      EXPECT_STREQ("Vantrex-ImageEditWindow", szClass);
      EXPECT_TRUE(editor.GetScrollBarCtrl(SB_VERT) != NULL);
      EXPECT_EQ(Editor::ID_VERT_BAR, UINT(editor.GetScrollBarCtrl(SB_VERT)->GetDlgCtrlID()));
      EXPECT_EQ(Editor::ID_HORZ_BAR, UINT(editor.GetScrollBarCtrl(SB_HORZ)->GetDlgCtrlID()));
      editor.DestroyWindow();
      // Destroyed, the editor is as new and takes its style again.
      EXPECT_EQ(1, editor.GetHistoryCount());
      EXPECT_TRUE(editor.GetCurrentBitmap() == NULL);
    }
  }
}

TEST_F(EditorTest, CentresASmallImageAndConvertsThroughTheOffset) {
  // A 10 x 6 image at zoom 3 with the handle margin (7) in a 200 x 150 view:
  // 44 x 32 with the margins, centred 78 and 59 pixels in.
  Make(Editor::STYLE_CENTER | Editor::STYLE_HANDLE_MARGIN);
  std::vector<std::string> rows(6, "..........");
  rows[2][4] = 'r';
  SetMap(rows, 3);
  ASSERT_EQ(CSize(200, 150), m_editor.GetViewRect().Size());
  const CPoint ptOrigin(78 + 7, 59 + 7);
  EXPECT_EQ(ptOrigin, m_editor.ImageToClientPoint(CPoint(0, 0)));
  EXPECT_EQ(CPoint(4, 2), m_editor.ClientToImagePoint(ptOrigin + CSize(12, 6), false));
  EXPECT_EQ(CPoint(4, 2), m_editor.ClientToImagePoint(ptOrigin + CSize(14, 8), false));
  // One pixel left of and above the image is outside it, not pixel 0.
  EXPECT_EQ(CPoint(-1, -1), m_editor.ClientToImagePoint(ptOrigin - CSize(1, 1), false));
  EXPECT_EQ(CPoint(0, 0), m_editor.ClientToImagePoint(ptOrigin - CSize(1, 1), true));
  EXPECT_EQ(CPoint(9, 5), m_editor.ClientToImagePoint(CPoint(199, 149), true));
  EXPECT_EQ(CRect(ptOrigin, CSize(30, 18)), m_editor.ImageToClientRect(CRect(0, 0, 10, 6)));

  // The red pixel is painted at its place, and the corner shows no image.
  EXPECT_EQ(RGB(255, 0, 0), Painted(ptOrigin + CSize(13, 7)));
  EXPECT_EQ(RGB(255, 255, 255), Painted(ptOrigin + CSize(10, 7)));
  EXPECT_NE(RGB(255, 255, 255), Painted(CPoint(2, 2)));

  // Without centring the image starts at the margin.
  m_editor.ModifyImageEditStyle(Editor::STYLE_CENTER, 0, true);
  EXPECT_EQ(CPoint(7, 7), m_editor.ImageToClientPoint(CPoint(0, 0)));
  EXPECT_EQ(RGB(255, 0, 0), Painted(CPoint(7 + 13, 7 + 7)));
}

TEST_F(EditorTest, PixelGridShowsFromZoomFourOn) {
  Make(Editor::STYLE_GRID);
  SetMap(std::vector<std::string>(6, "......"));
  enum { kNone, kDotted, kSolid };
  struct Case {
    int nZoom;
    DWORD dwSolid;
    int nLine;  // what the vertical grid line x = zoom shows in rows 1-3
  } cases[] = {
      {3, 0, kNone},
      {4, 0, kDotted},
      {8, 0, kDotted},
      {3, Editor::STYLE_SOLID_GRID, kNone},
      {4, Editor::STYLE_SOLID_GRID, kSolid},
  };
  for (const Case& c : cases) {
    m_editor.ModifyImageEditStyle(Editor::STYLE_SOLID_GRID, c.dwSolid, false);
    m_editor.SetZoom(c.nZoom, true);
    int nDark = 0, nDarkBetween = 0;
    for (int y = 1; y <= 3; ++y) {
      if (Painted(CPoint(c.nZoom, y)) == RGB(0, 0, 0)) ++nDark;
      if (Painted(CPoint(c.nZoom + 1, y)) == RGB(0, 0, 0)) ++nDarkBetween;
    }
    if (c.nLine == kNone) {
      EXPECT_EQ(0, nDark) << "zoom " << c.nZoom;
    }
    // Every other pixel of a dotted line: one or two of three.
    if (c.nLine == kDotted) {
      EXPECT_TRUE(nDark == 1 || nDark == 2) << "zoom " << c.nZoom << ": " << nDark;
    }
    if (c.nLine == kSolid) {
      EXPECT_EQ(3, nDark) << "zoom " << c.nZoom;
    }
    EXPECT_EQ(0, nDarkBetween) << "zoom " << c.nZoom;
  }
}

TEST_F(EditorTest, CtrlWheelZoomsWithinOneToSixteenAndNotDuringADrag) {
  Make(Editor::STYLE_DEFAULT, 200, 150, WS_TABSTOP);
  SetMap(std::vector<std::string>(40, std::string(40, '.')), 15);
  input::Click(ScreenOf(1, 1));
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_editor.m_hWnd; }));
  // Towards the user zooms in: 15, then 16, and there it stays.
  for (int nExpected : {16, 16}) {
    input::Chord({VK_CONTROL}, input::WheelTurn(-WHEEL_DELTA));
    EXPECT_TRUE(WaitFor([&] { return m_editor.GetZoom() == nExpected; })) << m_editor.GetZoom();
  }
  m_editor.SetZoom(2, true);
  for (int nExpected : {1, 1}) {
    input::Chord({VK_CONTROL}, input::WheelTurn(WHEEL_DELTA));
    EXPECT_TRUE(WaitFor([&] { return m_editor.GetZoom() == nExpected; })) << m_editor.GetZoom();
  }
  // During a drag (the selection tool's rubber band) the wheel is eaten.
  input::ButtonDown(ScreenOf(2, 2));
  ASSERT_TRUE(m_editor.IsTracking());
  input::Chord({VK_CONTROL}, input::WheelTurn(-WHEEL_DELTA));
  input::ButtonUp(ScreenOf(8, 8));
  ASSERT_TRUE(WaitFor([&] { return !m_editor.IsTracking(); }));
  EXPECT_EQ(1, m_editor.GetZoom());
  // Without Ctrl the wheel scrolls.
  m_editor.SetZoom(8, true);
  ASSERT_GT(m_editor.GetScrollLimitEx(SB_VERT), 0);
  Wheel(-WHEEL_DELTA);
  EXPECT_TRUE(WaitFor([&] { return m_editor.GetScrollPosition().y > 0; }));
  EXPECT_EQ(8, m_editor.GetZoom());
}

TEST_F(EditorTest, DeleteClearsTheSelectionButNotWithCtrlAndEscIsLeftAloneWithoutOne) {
  Make(Editor::STYLE_DEFAULT, 200, 150, WS_TABSTOP);
  SetMap({"rrrr", "rrrr", "rrrr"}, 4);
  input::Click(ScreenOf(0, 0));
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_editor.m_hWnd; }));

  // Esc without a selection: nothing to do, so not swallowed.
  MSG msg = {m_editor.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  EXPECT_FALSE(m_editor.PreTranslateMessage(&msg));
  msg.wParam = VK_DELETE;
  EXPECT_FALSE(m_editor.PreTranslateMessage(&msg)) << "Delete without a selection";
  EXPECT_EQ(1, m_editor.GetHistoryCount());

  const CRect rcSelection(1, 0, 3, 2);
  m_editor.SelectArea(&rcSelection, true);
  // The chord's keys have been handled when it returns: nothing is left to
  // wait for.
  input::Chord({VK_CONTROL}, VK_DELETE);
  EXPECT_EQ(Join({"rrrr", "rrrr", "rrrr"}), Map()) << "Ctrl+Delete";
  EXPECT_EQ(1, m_editor.GetHistoryCount());

  input::Tap(VK_DELETE);
  ASSERT_TRUE(WaitFor([&] { return m_editor.GetHistoryCount() == 2; }));
  EXPECT_EQ(Join({"r..r", "r..r", "rrrr"}), Map());
  EXPECT_EQ(Editor::ACTION_SELECTION_DELETE, m_editor.GetActionType());
  EXPECT_FALSE(m_editor.HasSelection());

  // Esc with a selection drops it and is swallowed.
  m_editor.SelectArea(&rcSelection, true);
  msg.wParam = VK_ESCAPE;
  EXPECT_TRUE(m_editor.PreTranslateMessage(&msg));
  EXPECT_FALSE(m_editor.HasSelection());
}
