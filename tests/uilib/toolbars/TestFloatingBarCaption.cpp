// A floating tool bar's title as a user sees it: a bar of few buttons with a
// long title floats wide enough for its frame's caption to show the whole
// title beside the caption buttons, in every look. The title's ink is found
// on the screen (the frame painted with and without its texts).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tools/painter_cases/Ink.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::WaitFor;

namespace {

const char* const kCaptionProfile = "floating-caption-profile";
const UINT kIdCommand = 0x6401;
const char* const kTitle = "Formatting and Drawing";

// The window's pixels as the screen shows them, with the kinds of ink
// named left out.
std::vector<COLORREF> Shown(HWND hWnd, const CRect& rcWnd, int nLeftOut) {
  {
    painter_cases::InkLeftOut leftOut(nLeftOut);
    ::RedrawWindow(hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::GdiFlush();
  }
  testing_support::DibSurface surface(rcWnd.Width(), rcWnd.Height());
  testing_support::CaptureScreen(hWnd, surface);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < rcWnd.Height(); ++y)
    for (int x = 0; x < rcWnd.Width(); ++x) pixels.push_back(surface.Pixel(x, y));
  return pixels;
}

std::string Text(const CRect& rc) {
  return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom) + ")";
}

// The bounds of the pixels of a band (window coordinates) that the ink left
// out changes; empty when it changes none.
CRect InkBounds(HWND hWnd, const CRect& rcBand, int nKind) {
  CRect rcWnd;
  ::GetWindowRect(hWnd, &rcWnd);
  const std::vector<COLORREF> with = Shown(hWnd, rcWnd, 0), without = Shown(hWnd, rcWnd, nKind);
  CRect rcInk(0, 0, 0, 0);
  for (int y = std::max(0L, rcBand.top); y < std::min(rcBand.bottom, LONG(rcWnd.Height())); ++y)
    for (int x = std::max(0L, rcBand.left); x < std::min(rcBand.right, LONG(rcWnd.Width())); ++x) {
      const size_t i = size_t(y) * rcWnd.Width() + x;
      if (with[i] == without[i]) continue;
      rcInk = rcInk.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                  : CRect(std::min(rcInk.left, LONG(x)), std::min(rcInk.top, LONG(y)),
                                          std::max(rcInk.right, LONG(x + 1)),
                                          std::max(rcInk.bottom, LONG(y + 1)));
    }
  return rcInk;
}

class FloatingBarCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(painter_cases::InkHooksReady());
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kCaptionProfile, m_pFrame->m_hWnd));
    CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kCaptionProfile, kIdCommand);
    ASSERT_NE(nullptr, pCmd);
    pCmd->m_sMenuText = "Command";
    CExtCmdIcon icon;
    icon.AssignFromIconHandle(CExtPaintManager::CreateColorSwatchIcon(RGB(200, 40, 40)), false);
    g_CmdManager->AssignCommandIcon(kCaptionProfile, kIdCommand, icon);
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kCaptionProfile);
    g_PaintManager.SelectPainter(NULL);
  }

  // The title's and the caption buttons' ink in the caption of a bar of
  // nButtons buttons floated alone (window coordinates of its frame);
  // false when the frame did not show. bHidden: the bar floats hidden and
  // shows afterwards, as a torn-off menu's bar does. The ink is looked for
  // again until the title and the caption buttons show (a frame the window
  // system has not yet put on the screen shows neither) and, with
  // rcAwaited, until the title's lies there, or the deadline passes: the
  // frame may lay its bar out once more after it showed.
  bool FloatAndFindInk(int nButtons, bool bHidden, CRect& rcTitle, CRect& rcGlyphs,
                       const CRect* prcAwaited = nullptr) {
    CExtToolControlBar* pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    if (!pBar->Create(kTitle, m_pFrame, m_nNextBarId++,
                      WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC))
      return false;
    const std::vector<UINT> ids(size_t(nButtons), kIdCommand);
    if (!pBar->InitButtonsFromIds(ids.data(), nButtons)) return false;
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    if (bHidden) m_pFrame->ShowControlBar(pBar, FALSE, FALSE);
    pBar->FloatAt(300, 240, CBRS_ALIGN_TOP);
    if (bHidden) m_pFrame->ShowControlBar(pBar, TRUE, FALSE);
    m_pFrame->RecalcLayout();
    CExtMiniDockFrameWnd* pMiniFrame = CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(pBar);
    if (pMiniFrame == NULL) return false;
    const HWND hWndMini = pMiniFrame->m_hWnd;
    if (!WaitFor([&] {
          return ::IsWindowVisible(hWndMini) && !pMiniFrame->GetCaptionRect().IsRectEmpty();
        }))
      return false;
    WaitFor([&] {
      const CRect rcCaption = pMiniFrame->GetCaptionRect();
      rcTitle = InkBounds(hWndMini, rcCaption, painter_cases::kInkTexts);
      rcGlyphs = InkBounds(hWndMini, rcCaption, painter_cases::kInkGlyphs);
      return !rcTitle.IsRectEmpty() && !rcGlyphs.IsRectEmpty() &&
             (prcAwaited == nullptr || rcTitle == *prcAwaited);
    });
    m_pFrame->ShowControlBar(pBar, FALSE, FALSE);
    return WaitFor([&] { return !::IsWindowVisible(hWndMini); });
  }

  CFrameWnd* m_pFrame = NULL;
  UINT m_nNextBarId = 0xE960;
};

}  // namespace

TEST_F(FloatingBarCaptionTest, ABarOfOneButtonShowsItsWholeTitleBesideTheCaptionButtons) {
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2000", [] { return new CExtPaintManager; }},
      {"xp", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerXP); }},
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.make());
    // The whole title as the look draws it: in the caption of a bar whose
    // ten buttons make it wider than the title.
    CRect rcWholeTitle, rcWideGlyphs;
    ASSERT_TRUE(FloatAndFindInk(10, false, rcWholeTitle, rcWideGlyphs));
    ASSERT_FALSE(rcWholeTitle.IsRectEmpty()) << "the title is drawn";
    // Floated shown, the bar measures against its frame's caption; floated
    // hidden, its new frame lays the caption out only when it shows.
    for (const bool bHidden : {false, true}) {
      SCOPED_TRACE(bHidden ? "floated hidden" : "floated shown");
      CRect rcTitle, rcGlyphs;
      ASSERT_TRUE(FloatAndFindInk(1, bHidden, rcTitle, rcGlyphs, &rcWholeTitle));
      ASSERT_FALSE(rcGlyphs.IsRectEmpty()) << "the caption buttons are drawn";
      // A title cut by a letter, or ended by an ellipsis, leaves other ink.
      EXPECT_EQ(Text(rcWholeTitle), Text(rcTitle)) << "the title shows whole";
      EXPECT_LT(rcTitle.right, rcGlyphs.left) << "the title ends before the caption buttons";
    }
  }
}
