// The ribbon frame dragged to the narrowest width it allows keeps what a
// person needs to handle a window: its minimize, maximize and close buttons
// lie in its caption clear of the File button and the quick access
// toolbar, and work by real clicks (maximize and restore, close);
// a strip of caption is left to grab the frame by.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"

using showcase_fixtures::ShowcaseTest;
using showcase_ribbon::BringToFront;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

int NarrowestWidthOf(HWND hWnd) {
  MINMAXINFO mmi = {};
  mmi.ptMinTrackSize = {::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
  mmi.ptMaxTrackSize = {::GetSystemMetrics(SM_CXMAXTRACK), ::GetSystemMetrics(SM_CYMAXTRACK)};
  ::SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi.ptMinTrackSize.x;
}

CRect WindowRectOf(HWND hWnd) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  return rc;
}

// Presses on the frame's right edge and drags it to the screen's x.
void DragFrameEdgeTo(HWND hWnd, int x) {
  const CRect rc = WindowRectOf(hWnd);
  POINT pt = {rc.right - 1, rc.CenterPoint().y};
  for (int dx = 1; dx < 10; ++dx) {
    if (::SendMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(rc.right - dx, pt.y)) == HTRIGHT) {
      pt.x = rc.right - dx;
      break;
    }
  }
  raw::MoveTo(pt);
  raw::Down(pt);
  for (int i = 1; i <= 6; ++i) raw::MoveTo({pt.x + (x - pt.x) * i / 6, pt.y});
  raw::Up({x, pt.y});
}

// Where the frame's caption parts lie (screen coordinates), as a person
// finds them by pointing: a frame that draws its own caption (the ribbon's
// looks) places its buttons itself and answers the caption over them, so
// its buttons are where it draws them; a plain frame answers each part's
// hit code at the point asked. The caption strip is where the frame
// answers HTCAPTION clear of its buttons and of the ribbon's buttons.
std::map<LRESULT, CRect> CaptionPartsOf(CExtRibbonBar& bar, HWND hWnd) {
  std::map<LRESULT, CRect> parts;
  const CRect rc = WindowRectOf(hWnd);
  const bool bSkinned = bar.IsInFrameCaption();
  if (bSkinned) {
    // Where the frame draws them now.
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    bar.m_pNcFrameImpl->LayoutCaptionButtons();
    const struct {
      UINT nSC;
      LRESULT nHit;
    } kButtons[] = {{SC_MINIMIZE, HTMINBUTTON}, {SC_MAXIMIZE, HTMAXBUTTON}, {SC_CLOSE, HTCLOSE}};
    for (const auto& button : kButtons) {
      CRect rcButton;
      bar.m_pNcFrameImpl->GetCaptionButtonRect(rcButton, button.nSC);
      if (rcButton.IsRectEmpty() || rcButton.right < 0) continue;
      rcButton.OffsetRect(rc.TopLeft());
      parts[button.nHit] = rcButton;
    }
  }
  // A skinned caption strip is grabbed left of the frame's buttons.
  LONG nButtonsLeft = rc.right;
  for (const auto& part : parts) nButtonsLeft = std::min(nButtonsLeft, part.second.left);
  for (int y = rc.top + 1; y < rc.top + 48 && y < rc.bottom; ++y)
    for (int x = rc.left + 1; x < rc.right - 1; ++x) {
      LRESULT nHit = HTNOWHERE;
      if (bSkinned) {
        // The skinned frame answers for the pointer where it is.
        CRect rcGrip;
        if (x < nButtonsLeft && bar.GetNcPartRect(&rcGrip, HTCAPTION, true, false, false, NULL) &&
            rcGrip.PtInRect(CPoint(x, y)))
          nHit = HTCAPTION;
      } else {
        nHit = ::SendMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      }
      if (nHit != HTCLOSE && nHit != HTMAXBUTTON && nHit != HTMINBUTTON && nHit != HTCAPTION) continue;
      if (nHit == HTCAPTION) {
        bool bOverButton = false;
        for (const auto& part : parts)
          bOverButton = bOverButton || (part.first != HTCAPTION && part.second.PtInRect(CPoint(x, y)));
        CPoint ptBar(x, y);
        bar.ScreenToClient(&ptBar);
        const int nIndex = bar.ButtonIndexAt(ptBar.x, ptBar.y);
        if (bOverButton || (bSkinned && nIndex >= 0)) continue;
      }
      auto it = parts.find(nHit);
      if (it == parts.end())
        parts[nHit] = CRect(x, y, x + 1, y + 1);
      else
        it->second.UnionRect(it->second, CRect(x, y, x + 1, y + 1));
    }
  return parts;
}

// The centre of the part; (-1, -1) when there is none.
POINT CaptionPartCenter(CExtRibbonBar& bar, HWND hWnd, LRESULT nHit) {
  const std::map<LRESULT, CRect> parts = CaptionPartsOf(bar, hWnd);
  const auto it = parts.find(nHit);
  if (it == parts.end()) return {-1, -1};
  return it->second.CenterPoint();
}

class ShowcaseNarrowestFrameTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {
 protected:
  // The showcase in the look, its ribbon frame in front and dragged past
  // its left edge, so that it stops at its narrowest; that width.
  int StartAtTheNarrowest() {
    if (!showcase::InstallLook(GetParam()) || !Start() ||
        !WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }) || !BringToFront(m_hWndRibbon))
      return -1;
    const int nMin = NarrowestWidthOf(m_hWndRibbon);
    DragFrameEdgeTo(m_hWndRibbon, WindowRectOf(m_hWndRibbon).left + 10);
    if (!WaitFor([&] { return WindowRectOf(m_hWndRibbon).Width() == nMin && !raw::IsDown(VK_LBUTTON); })) return -1;
    ::RedrawWindow(m_hWndRibbon, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return nMin;
  }
};

}  // namespace

TEST_P(ShowcaseNarrowestFrameTest, AtTheNarrowestWidthTheCaptionButtonsShowClearOfTheRibbonAndMaximizeAndRestore) {
  const int nMin = StartAtTheNarrowest();
  ASSERT_GT(nMin, 0);
  CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
  // The three buttons lie in the caption, inside the frame, and the File
  // button and the quick access buttons lie clear of them.
  const std::map<LRESULT, CRect> parts = CaptionPartsOf(bar, m_hWndRibbon);
  const CRect rcFrame = WindowRectOf(m_hWndRibbon);
  for (const LRESULT nHit : {LRESULT(HTMINBUTTON), LRESULT(HTMAXBUTTON), LRESULT(HTCLOSE), LRESULT(HTCAPTION)}) {
    SCOPED_TRACE("hit code " + std::to_string(nHit));
    const auto it = parts.find(nHit);
    ASSERT_TRUE(it != parts.end()) << "the frame shows no such part at " << nMin << " pixels";
    CRect rcInside;
    EXPECT_TRUE(rcInside.IntersectRect(it->second, rcFrame) && rcInside == it->second);
  }
  std::vector<CExtBarButton*> captionButtons;
  if (CExtRibbonButtonFile* pFile = bar.GetFileButton()) captionButtons.push_back(pFile);
  for (int i = 0; i < bar.GetQatbButtonCount(); ++i) captionButtons.push_back(bar.GetQatbButtonAt(i));
  for (CExtBarButton* pButton : captionButtons) {
    CRect rc = pButton->CalcPaintRect();
    if (rc.IsRectEmpty() || !pButton->IsShownItem()) continue;
    bar.ClientToScreen(&rc);
    for (const LRESULT nHit : {LRESULT(HTMINBUTTON), LRESULT(HTMAXBUTTON), LRESULT(HTCLOSE)}) {
      CRect rcCommon;
      EXPECT_FALSE(rcCommon.IntersectRect(rc, parts.at(nHit))) << "a ribbon button lies over hit code " << nHit;
    }
  }

  // Maximized and restored by the same button, which moves with the
  // frame's edge; restored, the frame takes its narrow rectangle again.
  const CRect rcNormal = WindowRectOf(m_hWndRibbon);
  raw::Click(CaptionPartCenter(bar, m_hWndRibbon, HTMAXBUTTON));
  ASSERT_TRUE(WaitFor([&] { return ::IsZoomed(m_hWndRibbon) != FALSE; })) << "maximize did nothing";
  raw::Click(CaptionPartCenter(bar, m_hWndRibbon, HTMAXBUTTON));
  ASSERT_TRUE(WaitFor([&] { return !::IsZoomed(m_hWndRibbon) && WindowRectOf(m_hWndRibbon) == rcNormal; }))
      << "restore did nothing: " << WindowRectOf(m_hWndRibbon).Width() << " wide";

  EXPECT_TRUE(Close());
}

TEST_P(ShowcaseNarrowestFrameTest, AtTheNarrowestWidthTheCloseButtonCloses) {
  ASSERT_GT(StartAtTheNarrowest(), 0);
  CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
  // Closed: the showcase's ribbon frame hides as it closes.
  raw::Click(CaptionPartCenter(bar, m_hWndRibbon, HTCLOSE));
  EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(m_hWndRibbon); })) << "close did nothing";
  EXPECT_TRUE(Close());
}

// The start look (the ribbon in the caption) and a classic look.
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseNarrowestFrameTest, ::testing::Values(int(showcase::kStartLook), 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
