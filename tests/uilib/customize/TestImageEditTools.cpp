// The image edit window's tools on small images: the mouse handlers are
// called directly (or real input is sent where the button state matters)
// and the pixels are read back.

#include <gtest/gtest.h>

#include <set>

#include "resources/ResourceIds.h"
#include "tests/uilib/customize/ImageEditFixtures.h"

namespace input = testing_support::input;
using testing_support::WaitFor;
using namespace image_edit_test;

namespace {

class ToolsTest : public EditorTest {
 protected:
  void SetUp() override { Make(Editor::STYLE_DEFAULT); }
};

// The airbrush's random source in the tests: pairs of (distance, angle
// step of 1024) taken in turn.
const int kAirbrushSequence[] = {3, 0, 2, 256, 1, 512, 3, 768, 0, 5};
int g_nAirbrushNext = 0;
int AirbrushRandom() {
  const int n = kAirbrushSequence[g_nAirbrushNext];
  g_nAirbrushNext = (g_nAirbrushNext + 1) % int(sizeof(kAirbrushSequence) / sizeof(int));
  return n;
}

}  // namespace

TEST_F(ToolsTest, ShapesDrawBetweenTheDraggedCornersOnly) {
  m_editor.SetSecondaryColor(RGB(255, 0, 0));
  const std::vector<std::string> blank(5, ".......");
  struct Case {
    int nTool;
    bool bRight;
    int nAction;
    std::vector<std::string> expected;
  } cases[] = {
      {Editor::TOOL_RECT, false, Editor::ACTION_RECT,
       {".......", ".####..", ".#..#..", ".####..", "......."}},
      {Editor::TOOL_RECT_FILLED, false, Editor::ACTION_RECT + 1,
       {".......", ".####..", ".#rr#..", ".####..", "......."}},
      {Editor::TOOL_RECT_FILLED, true, Editor::ACTION_RECT + 1,
       {".......", ".rrrr..", ".r##r..", ".rrrr..", "......."}},
      {Editor::TOOL_RECT_SOLID, false, Editor::ACTION_RECT + 2,
       {".......", ".####..", ".####..", ".####..", "......."}},
      {Editor::TOOL_RECT + 1, false, Editor::ACTION_RECT,  // pen width 2
       {".......", ".####..", ".####..", ".####..", "......."}},
      {Editor::TOOL_LINE_CIRCLE, false, Editor::ACTION_LINE,
       {".......", ".......", ".......", ".####..", "......."}},
  };
  for (const Case& c : cases) {
    SetMap(blank, 4);
    m_editor.SetCurrentTool(c.nTool);
    // Through a far corner first: only the final shape remains.
    if (c.nTool == Editor::TOOL_LINE_CIRCLE)
      Drag({{1, 3}, {6, 0}, {4, 3}}, c.bRight);
    else
      Drag({{1, 1}, {6, 4}, {4, 3}}, c.bRight);
    EXPECT_EQ(Join(c.expected), Map()) << "tool " << c.nTool << (c.bRight ? " right" : "");
    EXPECT_EQ(c.nAction, m_editor.GetActionType()) << c.nTool;
    EXPECT_EQ(2, m_editor.GetHistoryCount()) << "one snapshot per drag";
    EXPECT_FALSE(m_editor.IsTracking());
  }
}

TEST_F(ToolsTest, EllipsesAndRoundedRectanglesKeepTheirCornersClear) {
  struct Case {
    int nTool;
    bool bCentreFilled;
  } cases[] = {
      {Editor::TOOL_ELLIPSE, false},
      {Editor::TOOL_ELLIPSE_SOLID, true},
      {Editor::TOOL_ROUND_RECT, false},
      {Editor::TOOL_ROUND_RECT_FILLED, true},
  };
  m_editor.SetSecondaryColor(RGB(0, 0, 0));
  for (const Case& c : cases) {
    SetMap(std::vector<std::string>(11, "..........."), 4);
    m_editor.SetCurrentTool(c.nTool);
    Drag({{0, 0}, {10, 10}});
    const HBITMAP hImage = m_editor.GetCurrentBitmap();
    for (CPoint pt : {CPoint(0, 0), CPoint(10, 0), CPoint(0, 10), CPoint(10, 10)})
      EXPECT_EQ(RGB(255, 255, 255), PixelOf(hImage, pt.x, pt.y)) << c.nTool << " corner";
    for (CPoint pt : {CPoint(5, 0), CPoint(0, 5), CPoint(10, 5), CPoint(5, 10)})
      EXPECT_EQ(RGB(0, 0, 0), PixelOf(hImage, pt.x, pt.y)) << c.nTool << " edge " << pt.x << ","
                                                           << pt.y;
    EXPECT_EQ(c.bCentreFilled ? RGB(0, 0, 0) : RGB(255, 255, 255), PixelOf(hImage, 5, 5))
        << c.nTool;
  }
}

TEST_F(ToolsTest, BrushesLeaveContinuousStrokes) {
  struct Case {
    int nTool;
    std::vector<CPoint> points;
    std::vector<std::string> expected;
  } cases[] = {
      // A square brush of 2 moved straight down in jumps.
      {Editor::TOOL_BRUSH_SQUARE,
       {{3, 1}, {3, 4}, {3, 6}},
       {"..##...", "..##...", "..##...", "..##...", "..##...", "..##...", "..##...",
        "......."}},
      // A small left diagonal brush, clicked once: a short slant.
      {Editor::TOOL_BRUSH_LEFT_DIAG,
       {{3, 3}},
       {".......", ".......", "....#..", "...#...", "..#....", ".......", ".......",
        "......."}},
      {Editor::TOOL_PENCIL,
       {{1, 1}, {5, 1}, {5, 4}},
       {".......", ".#####.", ".....#.", ".....#.", ".....#.", ".......", ".......",
        "......."}},
  };
  for (const Case& c : cases) {
    SetMap(std::vector<std::string>(8, "......."), 4);
    m_editor.SetCurrentTool(c.nTool);
    Drag(c.points);
    EXPECT_EQ(Join(c.expected), Map()) << "tool " << c.nTool;
  }
}

TEST_F(ToolsTest, FillTakesTheConnectedAreaInTheButtonsColour) {
  const std::vector<std::string> box = {".....", ".###.", ".#.#.", ".###.", "....."};
  m_editor.SetPrimaryColor(RGB(255, 0, 0));
  m_editor.SetSecondaryColor(RGB(0, 255, 0));
  m_editor.SetCurrentTool(Editor::TOOL_FILL);
  SetMap(box, 4);
  const CPoint ptInside = ClientOf(2, 2), ptOutside = ClientOf(0, 4);
  m_editor.OnMouseButton(true, MK_LBUTTON, ptInside.x, ptInside.y);
  m_editor.OnMouseButton(false, MK_LBUTTON, ptInside.x, ptInside.y);
  EXPECT_EQ(Join({".....", ".###.", ".#r#.", ".###.", "....."}), Map());
  EXPECT_EQ(Editor::ACTION_FILL, m_editor.GetActionType());
  m_editor.OnMouseButton(true, MK_RBUTTON, ptOutside.x, ptOutside.y);
  m_editor.OnMouseButton(false, MK_RBUTTON, ptOutside.x, ptOutside.y);
  EXPECT_EQ(Join({"ggggg", "g###g", "g#r#g", "g###g", "ggggg"}), Map());
  EXPECT_EQ(3, m_editor.GetHistoryCount());
  EXPECT_FALSE(m_editor.IsTracking()) << "a fill is no drag";
}

TEST_F(ToolsTest, PickerTakesAColourAndGoesBackToTheToolBefore) {
  SetMap({"rg", ".."}, 4);
  m_editor.SetCurrentTool(Editor::TOOL_BRUSH_SQUARE);
  for (bool bRight : {false, true}) {
    m_editor.SetCurrentTool(Editor::TOOL_PICKER);
    const CPoint pt = ClientOf(bRight ? 1 : 0, 0);
    const UINT nButton = bRight ? MK_RBUTTON : MK_LBUTTON;
    m_editor.OnMouseButton(true, nButton, pt.x, pt.y);
    m_editor.OnMouseButton(false, nButton, pt.x, pt.y);
    EXPECT_EQ(Editor::TOOL_BRUSH_SQUARE, m_editor.GetCurrentTool());
  }
  EXPECT_EQ(RGB(255, 0, 0), m_editor.GetPrimaryColor());
  EXPECT_EQ(RGB(0, 255, 0), m_editor.GetSecondaryColor());
  EXPECT_EQ(1, m_editor.GetHistoryCount());
}

TEST_F(ToolsTest, ZoomToolZoomsOutOnARightClickAndFitsADraggedRectangle) {
  SetMap(std::vector<std::string>(40, std::string(40, '.')), 1);
  m_editor.SetCurrentTool(Editor::TOOL_ZOOM);
  const CPoint pt = ClientOf(3, 3);
  m_editor.OnMouseButton(true, MK_RBUTTON, pt.x, pt.y);
  m_editor.OnMouseButton(false, MK_RBUTTON, pt.x, pt.y);
  EXPECT_EQ(1, m_editor.GetZoom()) << "zoom 1 is the floor";
  EXPECT_FALSE(m_editor.IsTracking());
  EXPECT_TRUE(::GetCapture() == NULL);
  EXPECT_EQ(1, m_editor.GetHistoryCount());

  // A 10 x 10 rectangle in a 200 x 150 view with 7-pixel margins fits up
  // to zoom 13 (13 x 10 + 14 = 144).
  Drag({{2, 2}, {11, 11}});
  EXPECT_EQ(13, m_editor.GetZoom());
  const CPoint ptRight = ClientOf(3, 3);
  m_editor.OnMouseButton(true, MK_RBUTTON, ptRight.x, ptRight.y);
  EXPECT_EQ(12, m_editor.GetZoom());
  EXPECT_EQ(1, m_editor.GetHistoryCount());
}

TEST_F(ToolsTest, SelectionDragsSelectOnlyWhatIsWiderAndTallerThanOnePixel) {
  SetMap(std::vector<std::string>(6, "......"), 4);
  struct Case {
    std::vector<CPoint> points;
    CRect expected;
  } cases[] = {
      {{{2, 2}}, CRect(0, 0, 0, 0)},
      {{{2, 2}, {2, 5}}, CRect(0, 0, 0, 0)},
      {{{3, 2}, {1, 1}}, CRect(1, 1, 4, 3)},
      {{{4, 4}, {9, 9}}, CRect(4, 4, 6, 6)},  // clamped into the image
  };
  for (const Case& c : cases) {
    m_editor.DropSelection();
    Drag(c.points);
    EXPECT_EQ(c.expected, m_editor.GetSelection()) << c.points.back().x;
    EXPECT_FALSE(m_editor.IsTracking());
  }
  EXPECT_EQ(1, m_editor.GetHistoryCount()) << "selecting records nothing";
}

TEST_F(ToolsTest, EscDuringARectangleDragLeavesItAsARedoStep) {
  SetMap(std::vector<std::string>(5, "......."), 4);
  m_editor.SetCurrentTool(Editor::TOOL_RECT);
  const CPoint pt0 = ClientOf(1, 1), pt1 = ClientOf(4, 3);
  m_editor.OnMouseButton(true, MK_LBUTTON, pt0.x, pt0.y);
  m_editor.OnMouseDrag(MK_LBUTTON, pt1.x, pt1.y);
  ASSERT_TRUE(m_editor.IsTracking());
  m_editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(m_editor.IsTracking());
  EXPECT_EQ(Join(std::vector<std::string>(5, ".......")), Map());
  EXPECT_EQ(1, m_editor.GetRedoCount());
  m_editor.StepHistory(-1);
  EXPECT_EQ(Join({".......", ".####..", ".#..#..", ".####..", "......."}), Map());
}

TEST_F(ToolsTest, ImageResizeHandlesWorkOnlyOnTheRightAndBottom) {
  SetMap(std::vector<std::string>(4, "rrrr"), 4);
  m_editor.SetSecondaryColor(RGB(0, 0, 255));
  CRect rcHandles[8];
  m_editor.GetSelectionHandleRects(m_editor.ImageToClientRect(CRect(0, 0, 4, 4)), rcHandles);
  for (int i : {0, 1, 2, 6, 7}) {
    const CPoint pt = rcHandles[i].CenterPoint();
    m_editor.OnMouseButton(true, MK_LBUTTON, pt.x, pt.y);
    EXPECT_EQ(Editor::HANDLE_NONE, m_editor.GetHandleInDrag()) << i;
    m_editor.OnMouseDrag(MK_LBUTTON, pt.x - 20, pt.y - 20);
    m_editor.OnMouseButton(false, MK_LBUTTON, pt.x - 20, pt.y - 20);
    EXPECT_EQ(CSize(4, 4), m_editor.GetImageSize()) << i;
    EXPECT_EQ(1, m_editor.GetHistoryCount()) << i;
  }
  // The bottom-right handle grows the image, filled with the secondary colour.
  const CPoint pt = rcHandles[4].CenterPoint();
  m_editor.OnMouseButton(true, MK_LBUTTON, pt.x, pt.y);
  EXPECT_EQ(4, m_editor.GetHandleInDrag());
  const CPoint ptTo = ClientOf(6, 5);
  m_editor.OnMouseDrag(MK_LBUTTON, ptTo.x, ptTo.y);
  m_editor.OnMouseButton(false, MK_LBUTTON, ptTo.x, ptTo.y);
  EXPECT_EQ(Editor::ACTION_IMAGE_RESIZE, m_editor.GetActionType());
  EXPECT_EQ(Join({"rrrrbb", "rrrrbb", "rrrrbb", "rrrrbb", "bbbbbb"}), Map());
  m_editor.StepHistory(1);
  EXPECT_EQ(CSize(4, 4), m_editor.GetImageSize());
}

TEST_F(ToolsTest, ASelectionMovesAndResizesThroughItsBodyAndHandles) {
  SetMap({"rg....", "gr....", "......", "......", "......", "......"}, 4);
  m_editor.SetSecondaryColor(RGB(0, 0, 255));
  Drag({{0, 0}, {1, 1}});
  ASSERT_EQ(CRect(0, 0, 2, 2), m_editor.GetSelection());
  // The body moves it by whole pixels.
  Drag({{0, 0}, {2, 1}});
  EXPECT_EQ(CRect(2, 1, 4, 3), m_editor.GetSelection());
  EXPECT_EQ(Editor::ACTION_SELECTION_MOVE, m_editor.GetActionType());
  // The bottom-right handle stretches it; its old place takes the
  // secondary colour.
  CRect rcHandles[8];
  m_editor.GetSelectionHandleRects(m_editor.ImageToClientRect(m_editor.GetSelection()),
                                   rcHandles);
  const CPoint pt = rcHandles[4].CenterPoint(), ptTo = ClientOf(6, 5);
  m_editor.OnMouseButton(true, MK_LBUTTON, pt.x, pt.y);
  m_editor.OnMouseDrag(MK_LBUTTON, ptTo.x, ptTo.y);
  m_editor.OnMouseButton(false, MK_LBUTTON, ptTo.x, ptTo.y);
  EXPECT_EQ(Editor::ACTION_SELECTION_RESIZE, m_editor.GetActionType());
  EXPECT_EQ(CRect(2, 1, 6, 5), m_editor.GetSelection());
  ASSERT_TRUE(m_editor.DropSelection());
  EXPECT_EQ(Join({"rg....", "grrrgg", "..rrgg", "..ggrr", "..ggrr", "......"}), Map());
}

TEST_F(ToolsTest, AirbrushSpraysOnItsTimerWhileTheButtonIsDown) {
  SetMap(std::vector<std::string>(9, "........."), 8);
  m_editor.m_pfnRandom = &AirbrushRandom;
  g_nAirbrushNext = 0;
  m_editor.SetCurrentTool(Editor::TOOL_AIRBRUSH);
  UINT nTimer = 0, nInterval = 0;
  int nRadius = 0, nDots = 0;
  m_editor.GetAirbrushSettings(nTimer, nInterval, Editor::TOOL_AIRBRUSH + 1, nRadius, nDots);
  EXPECT_EQ(13u, nTimer);
  EXPECT_EQ(50u, nInterval);
  EXPECT_EQ(7, nRadius);
  EXPECT_EQ(10, nDots);

  input::ButtonDown(ScreenOf(4, 4));
  ASSERT_TRUE(m_editor.IsTracking());
  EXPECT_EQ(Editor::ACTION_AIRBRUSH, m_editor.GetActionType());
  // Each tick puts five dots: 3 right, 2 down, 1 left, 3 up, and the centre.
  ASSERT_TRUE(WaitFor([&] { return PixelOf(m_editor.GetCurrentBitmap(), 4, 4) == 0; }));
  input::ButtonUp(ScreenOf(4, 4));
  ASSERT_TRUE(WaitFor([&] { return !m_editor.IsTracking(); }));
  EXPECT_EQ(Join({".........", "....#....", ".........", ".........", "...##..#.", ".........",
                  "....#....", ".........", "........."}),
            Map());
  EXPECT_EQ(2, m_editor.GetHistoryCount());
}

TEST_F(ToolsTest, PencilFollowsARealMouseDrag) {
  m_editor.ModifyImageEditStyle(0, Editor::STYLE_FOCUS_ON_CLICK, false);
  SetMap(std::vector<std::string>(8, "........"), 8);
  m_editor.SetCurrentTool(Editor::TOOL_PENCIL);
  input::ButtonDown(ScreenOf(1, 1));
  ASSERT_TRUE(WaitFor([&] { return m_editor.IsTracking(); }));
  EXPECT_EQ(m_editor.m_hWnd, ::GetCapture());
  EXPECT_EQ(m_editor.m_hWnd, ::GetFocus());
  input::MoveTo(ScreenOf(1, 6));
  input::MoveTo(ScreenOf(5, 6));
  input::ButtonUp(ScreenOf(5, 6));
  ASSERT_TRUE(WaitFor([&] { return !m_editor.IsTracking(); }));
  EXPECT_EQ(Join({"........", ".#......", ".#......", ".#......", ".#......", ".#......",
                  ".#####..", "........"}),
            Map());
  EXPECT_EQ(Editor::ACTION_PENCIL, m_editor.GetActionType());
  EXPECT_TRUE(::GetCapture() == NULL);
}

TEST_F(ToolsTest, EachToolShowsItsOwnCursorOverTheImage) {
  struct Case {
    int nTool;
    UINT nCursor;
  } cases[] = {
      {Editor::TOOL_SELECT, IDC_EXT_IMAGE_EDIT_SELECT},
      {Editor::TOOL_PICKER, IDC_EXT_IMAGE_EDIT_PICKER},
      {Editor::TOOL_FILL, IDC_EXT_IMAGE_EDIT_FILL},
      {Editor::TOOL_ZOOM, IDC_EXT_IMAGE_EDIT_ZOOM},
      {Editor::TOOL_PENCIL, IDC_EXT_IMAGE_EDIT_PENCIL},
      {Editor::TOOL_BRUSH_RIGHT_DIAG + 2, IDC_EXT_IMAGE_EDIT_BRUSH},
      {Editor::TOOL_AIRBRUSH + 1, IDC_EXT_IMAGE_EDIT_AIRBRUSH},
      {Editor::TOOL_LINE_SQUARE, IDC_EXT_IMAGE_EDIT_LINE},
      {Editor::TOOL_RECT_FILLED + 4, IDC_EXT_IMAGE_EDIT_RECT},
      {Editor::TOOL_RECT_SOLID, IDC_EXT_IMAGE_EDIT_RECT},
      {Editor::TOOL_ROUND_RECT, IDC_EXT_IMAGE_EDIT_ROUND_RECT},
      {Editor::TOOL_ROUND_RECT_SOLID, IDC_EXT_IMAGE_EDIT_ROUND_RECT},
      {Editor::TOOL_ELLIPSE_FILLED, IDC_EXT_IMAGE_EDIT_ELLIPSE},
      {Editor::TOOL_ELLIPSE_SOLID, IDC_EXT_IMAGE_EDIT_ELLIPSE},
  };
  SetMap(std::vector<std::string>(8, "........"), 8);
  std::set<HCURSOR> shapes;
  int nStep = 0;
  for (const Case& c : cases) {
    const HCURSOR hExpected = static_cast<HCURSOR>(
        ::LoadImageA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(c.nCursor), IMAGE_CURSOR, 0, 0,
                     LR_DEFAULTSIZE | LR_SHARED));
    ASSERT_TRUE(hExpected != NULL) << c.nCursor;
    shapes.insert(hExpected);
    m_editor.SetCurrentTool(c.nTool);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // The window sets the cursor when the real mouse moves over the image.
    input::MoveTo(ScreenOf(3 + nStep % 2, 4));
    ++nStep;
    EXPECT_TRUE(WaitFor([&] { return ::GetCursor() == hExpected; })) << c.nTool;
  }
  EXPECT_EQ(size_t(11), shapes.size());
  // Over a selection's handle the handle's sizing cursor wins over the tool.
  m_editor.SetCurrentTool(Editor::TOOL_SELECT);
  Drag({{2, 2}, {5, 5}});
  ASSERT_TRUE(m_editor.HasSelection());
  const CPoint ptHandle = m_editor.ImageToClientPoint(CPoint(6, 4)) + CSize(3, 0);
  POINT pt = {ptHandle.x, ptHandle.y};
  m_editor.ClientToScreen(&pt);
  input::MoveTo(pt);
  EXPECT_TRUE(WaitFor([&] { return ::GetCursor() == ::LoadCursor(NULL, IDC_SIZEWE); }));
}
