// Docking's own windows that could not be made: dock bars of every kind, the
// inner dock of a bar container and the markers' hidden owner each delete
// themselves with their windows, so a failed creation frees each once and
// its maker neither deletes it again nor keeps it.
#include <gtest/gtest.h>

#include <cstring>

#include "classlib/CFrameWnd.h"
#include "tests/support/RefuseWindowCreation.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"

namespace {

using testing_support::ExpectFailedWindowsFreedOnce;
using testing_support::RefuseWindowCreation;

// A frame that goes with its windows at the end of the scope.
struct Frame {
  CFrameWnd* pFrame = new CFrameWnd;
  HWND hWnd = NULL;
  Frame() {
    if (pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(60, 60, 560, 460))) hWnd = pFrame->m_hWnd;
  }
  ~Frame() {
    if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
  }
};

TEST(DockingCreationFailures, ADockBarThatCouldNotBeMadeIsFreedOnce) {
  {
    SCOPED_TRACE("the frame's outer dock bars");
    ExpectFailedWindowsFreedOnce<CExtDockOuterBar>([](const RefuseWindowCreation&) {
      Frame frame;
      ASSERT_NE(frame.hWnd, nullptr);
      EXPECT_FALSE(CExtControlBar::FrameEnableDocking(frame.pFrame));
    });
  }
  {
    SCOPED_TRACE("a new ring inside the last");
    Frame frame;
    ASSERT_NE(frame.hWnd, nullptr);
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(frame.pFrame));
    ExpectFailedWindowsFreedOnce<CExtDockBar>([&](const RefuseWindowCreation& refuse) {
      CExtDockBar::CreateNextRing(frame.pFrame);
      EXPECT_EQ(refuse.Objects().size(), 4u);
    });
  }
  {
    SCOPED_TRACE("a ring put in before a ring with bars");
    // Only the dock bars of the new ring fail; the frame's are made first.
    bool bArmed = false;
    const auto pickNewRing = [&bArmed](CWnd* pWnd, const CREATESTRUCTA&) {
      return bArmed && dynamic_cast<CExtDockBar*>(pWnd) != NULL;
    };
    ExpectFailedWindowsFreedOnce(pickNewRing, [&bArmed](const RefuseWindowCreation& refuse) {
      Frame frame;
      ASSERT_NE(frame.hWnd, nullptr);
      ASSERT_TRUE(CExtControlBar::FrameEnableDocking(frame.pFrame));
      auto* pBar = new CExtControlBar;
      pBar->m_bAutoDelete = TRUE;
      ASSERT_TRUE(pBar->Create("bar", frame.pFrame, 0xE951, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
      pBar->EnableDocking(CBRS_ALIGN_ANY);
      ASSERT_TRUE(pBar->DockIntoFrameSide(AFX_IDW_DOCKBAR_LEFT, false));
      bArmed = true;
      CExtDockBar::InsertDockRing(frame.pFrame, 1);
      bArmed = false;
      EXPECT_EQ(refuse.Objects().size(), 4u);
    });
  }
}

TEST(DockingCreationFailures, AContainersInnerDockThatCouldNotBeMadeIsFreedOnceWithTheContainer) {
  Frame frame;
  ASSERT_NE(frame.hWnd, nullptr);
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(frame.pFrame));
  ExpectFailedWindowsFreedOnce<CExtDockDynBar>([&](const RefuseWindowCreation&) {
    auto* pContainer = new CExtDynControlBar;
    EXPECT_FALSE(AfxCreateOrDelete(pContainer, [&] {
      return pContainer->Create("container", frame.pFrame, 0xE952, WS_CHILD | CBRS_LEFT);
    }));
  });
}

TEST(DockingCreationFailures, TheMarkersOwnerThatCouldNotBeMadeIsFreedOnce) {
  if (const HWND hWndOld = CExtDynDockMarkerWnd::GetSharedOwner(false)) ::DestroyWindow(hWndOld);
  ASSERT_EQ(CExtDynDockMarkerWnd::GetSharedOwner(false), nullptr);
  // The owner is the one marker window of the desktop.
  const auto pickOwner = [](CWnd* pWnd, const CREATESTRUCTA& cs) {
    char szClass[64] = "";
    return pWnd != NULL && cs.hwndParent == ::GetDesktopWindow() &&
           ::GetClassNameA(pWnd->m_hWnd, szClass, sizeof szClass) > 0 &&
           std::strcmp(szClass, "Vantrex-DynDockMarker") == 0;
  };
  ExpectFailedWindowsFreedOnce(pickOwner, [](const RefuseWindowCreation&) {
    EXPECT_EQ(CExtDynDockMarkerWnd::GetSharedOwner(true), nullptr);
  });
}

}  // namespace
