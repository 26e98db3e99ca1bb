// The image edit window's history, floating selection and clipboard, the
// clipboard being the system's own.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/uilib/customize/ImageEditFixtures.h"

using namespace image_edit_test;

namespace {

// Puts raw bytes on the clipboard as a packed DIB.
bool PutDibBytes(HWND hWnd, const std::vector<BYTE>& bytes) {
  if (!::OpenClipboard(hWnd)) return false;
  ::EmptyClipboard();
  HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
  if (hData != NULL && !bytes.empty()) {
    std::memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
    ::GlobalUnlock(hData);
  }
  const bool bOk = hData != NULL && ::SetClipboardData(CF_DIB, hData) != NULL;
  ::CloseClipboard();
  return bOk;
}

// A packed 32-bpp DIB of the given header values, with nPixelBytes of
// pixel data filled with 0x40.
std::vector<BYTE> Dib(LONG nWidth, LONG nHeight, WORD nBits, size_t nPixelBytes,
                      DWORD nHeaderSize = sizeof(BITMAPINFOHEADER), DWORD nColorsUsed = 0) {
  BITMAPINFOHEADER bih = {};
  bih.biSize = nHeaderSize;
  bih.biWidth = nWidth;
  bih.biHeight = nHeight;
  bih.biPlanes = 1;
  bih.biBitCount = nBits;
  bih.biCompression = BI_RGB;
  bih.biClrUsed = nColorsUsed;
  std::vector<BYTE> bytes(sizeof(bih) + nPixelBytes, 0x40);
  std::memcpy(bytes.data(), &bih, sizeof(bih));
  return bytes;
}

class HistoryTest : public EditorTest {
 protected:
  void SetUp() override {
    Make(Editor::STYLE_DEFAULT);
    SetMap({"....", "....", "...."}, 1);
  }
  // Records an action that paints pixel (n, 0) black.
  void Act(int n) {
    m_editor.RecordAction(Editor::ACTION_PENCIL);
    Editor::CSurfaceDC dc(m_editor.GetCurrentBitmap());
    dc.SetPixel(n, 0, RGB(0, 0, 0));
  }
};

}  // namespace

TEST_F(HistoryTest, UndoLimitKeepsStepsPlusOneSnapshots) {
  struct Case {
    int nSteps;
    int nCountAfterFive;
    int nUndoAfterFive;
  } cases[] = {{0, 2, 1}, {1, 2, 1}, {3, 4, 3}, {64, 6, 5}};
  for (const Case& c : cases) {
    SetMap({"....", "....", "...."});
    m_editor.SetUndoLimit(c.nSteps);
    for (int i = 0; i < 4; ++i) Act(i);
    m_editor.RecordAction(Editor::ACTION_FILL);
    EXPECT_EQ(c.nCountAfterFive, m_editor.GetHistoryCount()) << c.nSteps;
    EXPECT_EQ(c.nUndoAfterFive, m_editor.GetUndoCount()) << c.nSteps;
    m_editor.StepHistory(100);
    EXPECT_EQ(c.nCountAfterFive - 1, m_editor.GetCurrentIndex()) << "undo stops at the oldest";
    m_editor.StepHistory(-100);
    EXPECT_EQ(0, m_editor.GetCurrentIndex());
  }
  // Lowering the limit drops old snapshots at once and keeps the index in.
  SetMap({"....", "....", "...."});
  m_editor.SetUndoLimit(10);
  for (int i = 0; i < 4; ++i) Act(i);
  m_editor.StepHistory(4);
  EXPECT_EQ(Join({"....", "....", "...."}), Map());
  m_editor.SetUndoLimit(2);
  EXPECT_EQ(3, m_editor.GetHistoryCount());
  EXPECT_EQ(2, m_editor.GetCurrentIndex());
  EXPECT_EQ(Join({"##..", "....", "...."}), Map());
}

TEST_F(HistoryTest, AnUndoLimitBelowOneKeepsOneStep) {
  m_editor.SetUndoLimit(-5);
  EXPECT_EQ(2, m_editor.GetUndoLimit()) << "one step and the current image";
  for (int i = 0; i < 3; ++i) Act(i);
  EXPECT_EQ(1, m_editor.GetUndoCount());
  m_editor.StepHistory(1);
  EXPECT_EQ(Join({"##..", "....", "...."}), Map());
  m_editor.StepHistory(1);
  EXPECT_EQ(Join({"##..", "....", "...."}), Map()) << "only one step back";
}

TEST_F(HistoryTest, ANewActionAfterTwoUndosDiscardsBothRedoSteps) {
  for (int i = 0; i < 3; ++i) Act(i);
  m_editor.StepHistory(2);
  EXPECT_EQ(2, m_editor.GetRedoCount());
  EXPECT_EQ(Join({"#...", "....", "...."}), Map());
  Act(3);
  EXPECT_EQ(0, m_editor.GetRedoCount());
  EXPECT_EQ(3, m_editor.GetHistoryCount());
  EXPECT_EQ(Join({"#..#", "....", "...."}), Map());
  m_editor.StepHistory(-1);
  EXPECT_EQ(Join({"#..#", "....", "...."}), Map()) << "nothing to redo";
}

TEST_F(HistoryTest, ClearingWorksOnTheSelectionOrTheWholeImage) {
  m_editor.SetSecondaryColor(RGB(0, 0, 255));
  bool bDone = true;
  // Delete without a selection changes nothing and records nothing.
  EXPECT_FALSE(m_editor.DeleteSelection());
  EXPECT_FALSE(m_editor.ClearArea(true, true, &bDone));
  EXPECT_FALSE(bDone);
  EXPECT_EQ(1, m_editor.GetHistoryCount());
  // The editor's clear without a selection clears everything.
  EXPECT_TRUE(m_editor.ClearArea(false, true, &bDone));
  EXPECT_TRUE(bDone);
  EXPECT_EQ(Join({"bbbb", "bbbb", "bbbb"}), Map());
  EXPECT_EQ(Editor::ACTION_SELECTION_DELETE, m_editor.GetActionType());
  // A read-only editor clears nothing.
  m_editor.StepHistory(1);
  m_editor.ModifyImageEditStyle(0, Editor::STYLE_READ_ONLY, false);
  EXPECT_FALSE(m_editor.ClearArea(false, true, &bDone));
  EXPECT_EQ(Join({"....", "....", "...."}), Map());
}

TEST_F(HistoryTest, CutWithoutASelectionTakesTheWholeImage) {
  SetMap({"r..g", "....", "b..#"});
  m_editor.SetSecondaryColor(RGB(0, 255, 0));
  ASSERT_TRUE(m_editor.CanCut(false));
  EXPECT_FALSE(m_editor.CanCut(true)) << "nothing selected";
  ASSERT_TRUE(m_editor.CutToClipboard(false, true));
  EXPECT_EQ(Editor::ACTION_IMAGE_CUT, m_editor.GetActionType());
  EXPECT_EQ(Join({"gggg", "gggg", "gggg"}), Map());
  // The clipboard holds the whole image: pasted back, it floats at 0, 0.
  m_editor.SetSecondaryColor(COLORREF(-1));
  ASSERT_TRUE(m_editor.PasteFromClipboard(true));
  EXPECT_EQ(CRect(0, 0, 4, 3), m_editor.GetSelection());
  m_editor.ApplyFloatingSelection();
  EXPECT_EQ(Join({"r..g", "....", "b..#"}), Map());
}

TEST_F(HistoryTest, CopyOfASelectionLiftsItAndCutLeavesTheSecondaryColour) {
  SetMap({"....", ".rg.", ".b#.", "...."});
  const CRect rc(1, 1, 3, 3);
  m_editor.SelectArea(&rc, true);
  ASSERT_TRUE(m_editor.CopyToClipboard(true));
  EXPECT_TRUE(m_editor.GetCurrentData()->HasFloating()) << "the copy became the floating part";
  ASSERT_TRUE(m_editor.CutToClipboard(true, true));
  EXPECT_EQ(Editor::ACTION_SELECTION_CUT, m_editor.GetActionType());
  EXPECT_EQ(Join({"....", "....", "....", "...."}), Map());
  m_editor.SetSecondaryColor(COLORREF(-1));
  ASSERT_TRUE(m_editor.PasteFromClipboard(true));
  const CRect rcMoved(2, 2, 4, 4);
  m_editor.GetCurrentData()->m_rcSelection = rcMoved;
  EXPECT_TRUE(m_editor.DropSelection());
  EXPECT_EQ(Join({"....", "....", "..rg", "..b#"}), Map());
}

TEST_F(HistoryTest, UndoAfterPasteHidesThePastedPartAndRedoBringsItBack) {
  // The clipboard gets a 2 x 2 red and green picture from another editor.
  {
    Editor source;
    ASSERT_TRUE(source.CreateEx(0, Editor::g_lpszClassName, "", WS_CHILD, CRect(0, 0, 50, 50),
                                CWnd::FromHandle(m_host.hwnd()), 102));
    source.SetImage(MakeImage({"rg", "gr"}), false);
    ASSERT_TRUE(source.CopyToClipboard(false));
  }
  m_editor.SetSecondaryColor(COLORREF(-1));
  m_editor.SetCurrentTool(Editor::TOOL_PENCIL);
  ASSERT_TRUE(m_editor.CanPaste());
  ASSERT_TRUE(m_editor.PasteFromClipboard(true));
  EXPECT_EQ(Editor::TOOL_SELECT, m_editor.GetCurrentTool()) << "paste switches to selection";
  EXPECT_EQ(Editor::ACTION_PASTE, m_editor.GetActionType());
  EXPECT_EQ(CRect(0, 0, 2, 2), m_editor.GetSelection());
  EXPECT_EQ(RGB(0, 255, 0), Painted(m_editor.ImageToClientPoint(CPoint(1, 0))));

  m_editor.StepHistory(1);
  EXPECT_FALSE(m_editor.HasSelection());
  EXPECT_EQ(RGB(255, 255, 255), Painted(m_editor.ImageToClientPoint(CPoint(1, 0))));
  EXPECT_EQ(Join({"....", "....", "...."}), Map());

  m_editor.StepHistory(-1);
  EXPECT_EQ(CRect(0, 0, 2, 2), m_editor.GetSelection());
  ASSERT_TRUE(m_editor.GetCurrentData()->HasFloating());
  EXPECT_EQ(RGB(0, 255, 0), Painted(m_editor.ImageToClientPoint(CPoint(1, 0))));
  EXPECT_EQ(Join({"....", "....", "...."}), Map()) << "still floating";
  m_editor.ApplyFloatingSelection();
  EXPECT_EQ(Join({"rg..", "gr..", "...."}), Map());
}

TEST_F(HistoryTest, PasteWhileScrolledLandsAtTheTopLeftOfTheVisiblePart) {
  Editor source;
  ASSERT_TRUE(source.CreateEx(0, Editor::g_lpszClassName, "", WS_CHILD, CRect(0, 0, 50, 50),
                              CWnd::FromHandle(m_host.hwnd()), 102));
  source.SetImage(MakeImage({"rr", "rr"}), false);
  ASSERT_TRUE(source.CopyToClipboard(false));

  m_editor.ModifyImageEditStyle(Editor::STYLE_CENTER | Editor::STYLE_HANDLE_MARGIN, 0, false);
  SetMap(std::vector<std::string>(64, std::string(64, '.')), 4);
  ASSERT_GT(m_editor.GetScrollLimitEx(SB_HORZ), 40);
  ASSERT_GT(m_editor.GetScrollLimitEx(SB_VERT), 80);
  m_editor.ScrollToPosition(40, 80);
  ASSERT_EQ(CPoint(40, 80), m_editor.GetScrollPosition());
  ASSERT_TRUE(m_editor.PasteFromClipboard(true));
  EXPECT_EQ(CRect(10, 20, 12, 22), m_editor.GetSelection());
}

TEST_F(HistoryTest, DamagedClipboardBitmapsPasteNothing) {
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"empty block", {}},
      {"header cut short", std::vector<BYTE>(20, 0x28)},
      {"pixels cut short", Dib(64, 64, 32, 100)},
      {"unknown depth", Dib(2, 2, 7, 64)},
      {"zero width", Dib(0, 2, 32, 16)},
      {"huge width", Dib(0x7FFFFFF0, 1, 32, 16)},
      {"colour table beyond the block", Dib(2, 2, 8, 16, sizeof(BITMAPINFOHEADER), 100000)},
  };
  m_editor.SetCurrentTool(Editor::TOOL_PENCIL);
  for (const Case& c : cases) {
    ASSERT_TRUE(PutDibBytes(m_editor.m_hWnd, c.bytes)) << c.name;
    EXPECT_FALSE(m_editor.PasteFromClipboard(true)) << c.name;
    EXPECT_EQ(1, m_editor.GetHistoryCount()) << c.name;
    EXPECT_FALSE(m_editor.HasSelection()) << c.name;
    EXPECT_EQ(Join({"....", "....", "...."}), Map()) << c.name;
  }
  // A sound one after them pastes, and so do headers whose size field the
  // reader overlooks as it reads them at their standard size.
  for (DWORD nHeaderSize : {DWORD(sizeof(BITMAPINFOHEADER)), DWORD(8), DWORD(4000)}) {
    m_editor.DropSelection();
    ASSERT_TRUE(PutDibBytes(m_editor.m_hWnd, Dib(2, 1, 32, 8, nHeaderSize)));
    EXPECT_TRUE(m_editor.PasteFromClipboard(true)) << nHeaderSize;
    EXPECT_EQ(CRect(0, 0, 2, 1), m_editor.GetSelection()) << nHeaderSize;
  }
}
