// Windows of the tool bars' popups and fields that could not be made: each
// deletes itself with its window, so the failed creation frees it once and
// its maker neither deletes it again nor reads it afterwards.

#include <gtest/gtest.h>

#include "classlib/CFrameWnd.h"
#include "tests/support/RefuseWindowCreation.h"
#include "tests/support/TestSupport.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"
#include "uilib/toolbars/CExtPopupDatePickerMenuWnd.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"
#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using testing_support::ExpectFailedWindowsFreedOnce;
using testing_support::RefuseWindowCreation;
using testing_support::TestWindow;
using testing_support::WaitFor;

// Tracks the popup over the host until its inner control was refused, then
// ends the tracking.
void TrackUntilRefused(CExtPopupControlMenuWnd* pPopup, const TestWindow& host,
                       const RefuseWindowCreation& refuse) {
  ASSERT_TRUE(pPopup->InitTopLevel(host.hwnd()));
  ASSERT_TRUE(pPopup->TrackAtPoint(0, 150, 150, NULL));
  EXPECT_TRUE(WaitFor([&] { return !refuse.Objects().empty(); }));
  CExtPopupMenuWnd::CancelMenuTracking();
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

TEST(CreationFailures, APopupsListThatCouldNotBeMadeIsFreedOnce) {
  TestWindow host({100, 100, 400, 300});
  host.ShowAndWait();
  testing_support::input::MoveTo({0, 0});
  {
    SCOPED_TRACE("list box popup");
    ExpectFailedWindowsFreedOnce<CExtPopupInplaceListBox>([&](const RefuseWindowCreation& refuse) {
      TrackUntilRefused(new CExtPopupListBoxMenuWnd, host, refuse);
    });
  }
  {
    SCOPED_TRACE("undo list popup");
    ExpectFailedWindowsFreedOnce<CExtPopupUndoRedoListBox>([&](const RefuseWindowCreation& refuse) {
      TrackUntilRefused(new CExtPopupUndoRedoMenuWnd, host, refuse);
    });
  }
  {
    SCOPED_TRACE("date picker popup");
    ExpectFailedWindowsFreedOnce<CExtPopupInplaceDatePicker>([&](const RefuseWindowCreation& refuse) {
      TrackUntilRefused(new CExtPopupDatePickerMenuWnd, host, refuse);
    });
  }
}

// A menu whose window could not be made ends tracking and is its caller's to
// delete: its clean-up with the failed window deleted it neither through a
// reset nor otherwise.
TEST(CreationFailures, AMenuWhoseWindowCouldNotBeMadeIsFreedOnceAndTrackingEnds) {
  TestWindow host({100, 100, 400, 300});
  host.ShowAndWait();
  ExpectFailedWindowsFreedOnce<CExtPopupMenuWnd>([&](const RefuseWindowCreation&) {
    auto* pPopup = new CExtPopupMenuWnd;
    ASSERT_TRUE(pPopup->InitTopLevel(host.hwnd()));
    ASSERT_TRUE(pPopup->InsertItemDirect(0x6501, -1, "&Open"));
    EXPECT_FALSE(pPopup->TrackAtPoint(0, 150, 150, NULL));
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
    delete pPopup;
  });
}

TEST(CreationFailures, ATextFieldsEditorThatCouldNotBeMadeIsFreedOnce) {
  constexpr const char* kProfile = "creation-failures-profile";
  const UINT kIdField = 0x6402;
  CFrameWnd* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
  const HWND hWndFrame = pFrame->m_hWnd;
  ASSERT_TRUE(CExtControlBar::FrameEnableDocking(pFrame));
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, hWndFrame));
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand(kProfile, kIdField));
  auto* pBar = new CExtToolControlBar;
  pBar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(pBar->Create("tool bar", pFrame, 0xE907, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  auto* pField = new CExtBarTextFieldButton(false, 120, pBar, kIdField, 0);
  ASSERT_TRUE(pBar->InsertButtonObject(0, pField));
  pFrame->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
  pFrame->RecalcLayout();
  ExpectFailedWindowsFreedOnce<CExtBarTextFieldButton::CInPlaceEditWnd>(
      [&](const RefuseWindowCreation&) { EXPECT_EQ(pField->CreateEditor(), nullptr); });
  ::DestroyWindow(hWndFrame);
  g_CmdManager->DeleteProfile(kProfile);
}

}  // namespace
