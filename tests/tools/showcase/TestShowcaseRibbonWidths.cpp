// The ribbon frame narrowed step by step to the narrowest width it allows
// and widened again, as a person does by dragging its edge: at every width
// each group shows its caption whole or is collapsed, each group in view is
// drawn on the screen, each collapsed group opens its popup by a click (the
// row of groups scrolled to it first where it lies beyond the page's end),
// and the frame's title, the File button, the quick access toolbar with its
// band and the caption buttons never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tools/showcase/ShowcaseScreenshots.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRibbonDetail.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

using showcase_fixtures::SetWidth;
using showcase_fixtures::ShowcaseTest;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

std::string Describe(const RECT& rc) {
  return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom) + ")";
}

POINT Center(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

// A rectangle of the bar's client area on the screen.
CRect BarToScreen(CExtRibbonBar& bar, CRect rc) {
  bar.ClientToScreen(&rc);
  return rc;
}

// The narrowest width the frame's edge can be dragged to.
int MinTrackWidth(HWND hWnd) {
  MINMAXINFO mmi = {};
  mmi.ptMinTrackSize = {::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
  mmi.ptMaxTrackSize = {::GetSystemMetrics(SM_CXMAXTRACK), ::GetSystemMetrics(SM_CYMAXTRACK)};
  ::SendMessage(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi.ptMinTrackSize.x;
}

int FrameWidth(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return rc.right - rc.left;
}

// The frame's layout has reached the bar: it spans the frame's client area.
bool BarFollowsFrame(CExtRibbonBar& bar, HWND hWndFrame) {
  RECT rcFrame, rcBar;
  ::GetClientRect(hWndFrame, &rcFrame);
  bar.GetClientRect(&rcBar);
  return rcBar.right == rcFrame.right;
}

// Drags the frame's right edge to the screen's x by real input, as a person
// resizes it; the frame's own sizing loop takes the moves.
void DragRightEdgeTo(HWND hWnd, int x) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  POINT pt = {rc.right - 1, (rc.top + rc.bottom) / 2};
  // The outermost point of the edge that the frame answers as its right edge.
  for (int dx = 1; dx < 10; ++dx) {
    const POINT ptTry = {rc.right - dx, pt.y};
    if (::SendMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptTry.x, ptTry.y)) == HTRIGHT) {
      pt = ptTry;
      break;
    }
  }
  raw::MoveTo(pt);
  raw::Down(pt);
  const int nSteps = 6;
  for (int i = 1; i <= nSteps; ++i) raw::MoveTo({pt.x + (x - pt.x) * i / nSteps, pt.y});
  raw::Up({x, pt.y});
}

struct CaptionPart {
  std::string name;
  CRect rc;  // the frame's window coordinates
};

// What a person sees in the caption strip, where it is: the title (when it
// shows), the File button, the quick access buttons and the caption buttons
// the frame shows.
std::vector<CaptionPart> CaptionParts(CExtRibbonBar& bar, HWND hWndFrame) {
  std::vector<CaptionPart> parts;
  RECT rcFrame;
  ::GetWindowRect(hWndFrame, &rcFrame);
  auto fromBar = [&](CRect rc) {
    rc = BarToScreen(bar, rc);
    rc.OffsetRect(-rcFrame.left, -rcFrame.top);
    return rc;
  };
  if (!bar.m_rcCaptionTitle.IsRectEmpty()) parts.push_back({"title", bar.m_rcCaptionTitle});
  if (CExtRibbonButtonFile* pFile = bar.GetFileButton())
    if (pFile->IsShownItem()) parts.push_back({"File button", fromBar(pFile->CalcPaintRect())});
  for (int i = 0; i < bar.GetQatbButtonCount(); ++i) {
    CExtBarButton* pTBB = bar.GetQatbButtonAt(i);
    if (pTBB == NULL || !pTBB->IsShownItem() || pTBB->CalcPaintRect().IsRectEmpty()) continue;
    parts.push_back({"quick access button " + std::to_string(i), fromBar(pTBB->CalcPaintRect())});
  }
  const struct {
    UINT nSC;
    const char* name;
  } kButtons[] = {{SC_CONTEXTHELP, "help button"},
                  {SC_MINIMIZE, "minimize button"},
                  {SC_MAXIMIZE, "maximize button"},
                  {SC_CLOSE, "close button"}};
  // Without the ribbon in the caption the frame lays its caption out alone.
  if (bar.m_pNcFrameImpl == NULL) return parts;
  for (const auto& button : kButtons) {
    RECT rc = {};
    bar.m_pNcFrameImpl->GetCaptionButtonRect(rc, button.nSC);
    // A button the bar hid lies off screen.
    if (!::IsRectEmpty(&rc) && rc.right > 0) parts.push_back({button.name, rc});
  }
  return parts;
}

// The first two caption parts that overlap; empty when none do.
std::string CaptionOverlap(const std::vector<CaptionPart>& parts) {
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      CRect rc;
      if (rc.IntersectRect(&parts[i].rc, &parts[j].rc))
        return parts[i].name + " " + Describe(parts[i].rc) + " overlaps " + parts[j].name + " " +
               Describe(parts[j].rc);
    }
  return "";
}

// The group's caption fits the room its group gives it, in the font the
// look draws group captions with.
bool IsCaptionWhole(CExtRibbonButtonGroup& group) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const CString sCaption = ribbon_detail::FlattenCaption(group.CaptionText());
  if (sCaption.IsEmpty()) return true;
  CRect rcRoom = group.GetCaptionTextRect();
  if (rcRoom.IsRectEmpty()) rcRoom = group.GetCaptionRect();
  HDC hDC = ::CreateCompatibleDC(NULL);
  HGDIOBJ hOld = ::SelectObject(hDC, pPM->m_FontClearType2.GetSafeHandle() != NULL
                                         ? pPM->m_FontClearType2.GetSafeHandle()
                                         : pPM->m_FontNormal.GetSafeHandle());
  SIZE size = {};
  ::GetTextExtentPoint32A(hDC, sCaption, sCaption.GetLength(), &size);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return size.cx <= rcRoom.Width();
}

// The groups that break the rule: a group shows its caption whole unless it
// is collapsed, and lies within the page unless the row scrolls to it.
std::string GroupFaults(CExtRibbonBar& bar) {
  std::string faults;
  CRect rcClient;
  bar.GetClientRect(&rcClient);
  for (int i = 0; i < bar.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = bar.GetGroupButtonAt(i);
    if (pGroup == NULL || !pGroup->IsShownItem()) continue;
    const std::string name(pGroup->CaptionText());
    if (!pGroup->IsCollapsed() && !IsCaptionWhole(*pGroup)) faults += name + ": caption cut; ";
    const CRect rc = pGroup->CalcPaintRect();
    if (bar.GetGroupScrollRange() == 0 && (rc.left < rcClient.left || rc.right > rcClient.right))
      faults += name + ": past the page's end " + Describe(rc) + " without scrolling; ";
  }
  return faults;
}

// Where the groups show unhidden by a scroll button, in the bar's client
// coordinates.
CRect GroupView(CExtRibbonBar& bar) {
  CRect rc;
  bar.GetClientRect(&rc);
  const CRect rcLeft = bar.GetGroupScrollButtonRect(false), rcRight = bar.GetGroupScrollButtonRect(true);
  if (!rcLeft.IsRectEmpty()) rc.left = rcLeft.right;
  if (!rcRight.IsRectEmpty()) rc.right = rcRight.left;
  return rc;
}

// Rows of the rectangle that hold more than one colour.
int MixedRows(const testing_support::DibSurface& shot, const CRect& rc) {
  int nRows = 0;
  for (int y = std::max(rc.top, 0L); y < std::min<LONG>(rc.bottom, shot.height()); ++y)
    for (int x = std::max(rc.left, 0L) + 1; x < std::min<LONG>(rc.right, shot.width()); ++x)
      if (shot.Pixel(x, y) != shot.Pixel(std::max(rc.left, 0L), y)) {
        ++nRows;
        break;
      }
  return nRows;
}

// The groups in view that the screen shows nothing of: a group draws its
// picture, its frame and its caption, while a page background drawn over
// it leaves every row of it one colour.
std::string UndrawnGroups(CExtRibbonBar& bar) {
  CRect rcBar;
  bar.GetWindowRect(&rcBar);
  testing_support::DibSurface shot(rcBar.Width(), rcBar.Height());
  testing_support::CaptureScreen(bar.GetSafeHwnd(), shot);
  const CRect rcView = GroupView(bar);
  std::string faults;
  for (int i = 0; i < bar.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = bar.GetGroupButtonAt(i);
    if (pGroup == NULL || !pGroup->IsShownItem()) continue;
    CRect rc = pGroup->CalcPaintRect();
    if (rc.left < rcView.left || rc.right > rcView.right) continue;
    rc = BarToScreen(bar, rc);
    rc.OffsetRect(-rcBar.left, -rcBar.top);
    if (MixedRows(shot, rc) < rc.Height() / 4)
      faults += std::string(pGroup->CaptionText()) + " " + Describe(rc) + ": not drawn; ";
  }
  return faults;
}

// Where the band the look draws for the quick access toolbar reaches into
// the frame's title: the band is drawn by the painter alone, as the bar
// draws it, into a surface of a colour it never uses; empty when it stays
// clear of the title.
std::string BandOverTitle(CExtRibbonBar& bar, HWND hWndFrame) {
  const CRect rcTitle = bar.m_rcCaptionTitle;
  if (rcTitle.IsRectEmpty() || bar.m_rcQatb.IsRectEmpty() || !bar.IsQatbAboveRibbon()) return "";
  POINT ptOrigin = {0, 0};
  ::ClientToScreen(bar.GetSafeHwnd(), &ptOrigin);
  RECT rcFrame;
  ::GetWindowRect(hWndFrame, &rcFrame);
  ptOrigin.x -= rcFrame.left;
  ptOrigin.y -= rcFrame.top;
  const COLORREF clrUnused = RGB(255, 0, 255);
  const int cy = bar.GetCaptionHeight() + ptOrigin.y;
  testing_support::DibSurface band(rcFrame.right - rcFrame.left, cy);
  band.Fill(clrUnused);
  const CRect rcBand(0, 0, bar.m_rcQatb.right + ptOrigin.x, cy);
  g_PaintManager->DrawRibbonFrameIntegration(*CDC::FromHandle(band.dc()), rcBand, &bar, 1);
  ::GdiFlush();
  for (int x = std::max(rcTitle.left, 0L); x < std::min<LONG>(rcTitle.right, band.width()); ++x)
    for (int y = std::max(rcTitle.top, 0L); y < std::min<LONG>(rcTitle.bottom, cy); ++y)
      if (band.Pixel(x, y) != clrUnused)
        return "the band at (" + std::to_string(x) + "," + std::to_string(y) + ") lies over the title " +
               Describe(rcTitle);
  return "";
}

bool GroupPopupShows(CExtRibbonBar& bar) {
  CExtRibbonPopupMenuWnd* pPopup = bar.m_pGroupPopup;
  return pPopup != NULL && ::IsWindowVisible(pPopup->GetSafeHwnd()) && pPopup->IsAnimationFinished();
}

// Clicks every collapsed group, scrolling the row to it first by clicks on
// the scroll button where it is hidden; the failures, empty when each
// opened its popup.
std::string OpenEachCollapsedGroup(CExtRibbonBar& bar) {
  std::string faults;
  for (int i = 0; i < bar.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = bar.GetGroupButtonAt(i);
    if (pGroup == NULL || !pGroup->IsShownItem() || !pGroup->IsCollapsed()) continue;
    const std::string name(pGroup->CaptionText());
    // Scrolled into view: each click on a scroll button moves the row.
    for (int nClicks = 0; nClicks < 20; ++nClicks) {
      const CRect rc = pGroup->CalcPaintRect(), rcView = GroupView(bar);
      if (rc.left >= rcView.left && rc.right <= rcView.right) break;
      const bool bRight = rc.right > rcView.right;
      const CRect rcButton = bar.GetGroupScrollButtonRect(bRight);
      if (rcButton.IsRectEmpty()) break;
      const int nPos = bar.GetGroupScrollPos();
      raw::Click(Center(BarToScreen(bar, rcButton)));
      if (!WaitFor([&] { return bar.GetGroupScrollPos() != nPos; })) break;
    }
    const CRect rc = pGroup->CalcPaintRect(), rcView = GroupView(bar);
    if (rc.left < rcView.left || rc.right > rcView.right) {
      faults += name + " " + Describe(rc) + ": out of reach; ";
      continue;
    }
    raw::Click(Center(BarToScreen(bar, rc)));
    if (!WaitFor([&] { return GroupPopupShows(bar); })) faults += name + ": no popup; ";
    CExtPopupMenuWnd::CancelMenuTracking();
    if (!WaitFor([&] { return bar.m_pGroupPopup == NULL && CExtPopupMenuWnd::GetTrackedMenu() == NULL; }))
      faults += name + ": popup stays; ";
  }
  return faults;
}

}  // namespace

// The look to narrow the frame in, by its index among the showcase's looks.
class ShowcaseNarrowingTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowcaseNarrowingTest, NarrowingTheRibbonFrameToItsMinimumKeepsEveryGroupTheTitleAndTheButtonsInReach) {
  ASSERT_TRUE(showcase::InstallLook(GetParam()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }));
  ASSERT_TRUE(WaitFor([&] {
    ::SetForegroundWindow(m_hWndRibbon);
    return ::GetForegroundWindow() == m_hWndRibbon;
  }));
  CExtRibbonBar& bar = m_frames.pRibbon->RibbonBar();
  // The Office 2007 looks draw the ribbon into the frame's caption, with
  // its title beside the quick access toolbar; the others leave the caption
  // to the frame.
  const bool bInCaption = bar.IsInFrameCaption();
  const int nMin = MinTrackWidth(m_hWndRibbon);
  ASSERT_LT(nMin, showcase::kRibbonCollapsedWidth);

  // Down in steps to just above the narrowest width, the last step a drag
  // of the edge to the narrowest, then up in the same steps.
  std::vector<int> widths;
  for (int cx = showcase::kFrameWidth; cx > nMin; cx -= 70) widths.push_back(cx);
  const size_t nDown = widths.size();
  widths.push_back(nMin);
  for (size_t i = nDown; i-- > 0;) widths.push_back(widths[i]);

  bool bTitleShown = false, bScrolled = false;
  for (size_t n = 0; n < widths.size(); ++n) {
    const int cx = widths[n];
    SCOPED_TRACE("width " + std::to_string(cx) + (n < nDown ? " narrowing" : " widening"));
    if (n == nDown) {
      // Dragged past the frame's left edge: the frame stops at its narrowest.
      RECT rc;
      ::GetWindowRect(m_hWndRibbon, &rc);
      DragRightEdgeTo(m_hWndRibbon, rc.left + 10);
      ASSERT_TRUE(WaitFor([&] { return FrameWidth(m_hWndRibbon) == nMin && !raw::IsDown(VK_LBUTTON); }))
          << FrameWidth(m_hWndRibbon);
    } else {
      SetWidth(m_frames.pRibbon, cx);
    }
    ASSERT_TRUE(WaitFor([&] { return BarFollowsFrame(bar, m_hWndRibbon); }));
    // Painted now, so that the title lies where this width puts it.
    ::RedrawWindow(m_hWndRibbon, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);

    EXPECT_EQ("", GroupFaults(bar));
    EXPECT_TRUE(WaitFor([&] { return UndrawnGroups(bar).empty(); })) << UndrawnGroups(bar);
    const std::vector<CaptionPart> parts = CaptionParts(bar, m_hWndRibbon);
    EXPECT_EQ("", CaptionOverlap(parts));
    EXPECT_EQ("", BandOverTitle(bar, m_hWndRibbon));
    bTitleShown = bTitleShown || (!parts.empty() && parts[0].name == "title");
    bScrolled = bScrolled || bar.GetGroupScrollRange() > 0;
    EXPECT_EQ("", OpenEachCollapsedGroup(bar));
  }
  // Both rules had something to decide.
  EXPECT_EQ(bInCaption, bTitleShown);
  EXPECT_TRUE(bScrolled) << "the narrowest width collapses every group and still scrolls the row";
  EXPECT_TRUE(Close());
}

// The start look, another Office 2007 look and two classic looks.
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseNarrowingTest, ::testing::Values(int(showcase::kStartLook), 6, 0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
