// A command picked in a collapsed group's popup, by real clicks, reaches the
// program as it does from the group at full width: the ribbon frame
// narrowed until Font and Paragraph collapse, Bold picked in the Font
// group's popup and Center in the Paragraph group's popup, each closing its
// popup and telling the frame, whose document says which command ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "tests/tools/showcase/ShowcaseRibbonHelpers.h"
#include "tools/showcase/CShowcaseRibbonBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

using showcase_fixtures::ShowcaseTest;
using showcase_ribbon::BringToFront;
using showcase_ribbon::ButtonCenter;
using testing_support::WaitFor;
namespace raw = customize_fixtures::raw;

namespace {

// The group of that caption on the page; null when there is none.
CExtRibbonButtonGroup* GroupNamed(CExtRibbonPage& page, const char* pszCaption) {
  for (int i = 0; i < page.GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = page.GetGroupButtonAt(i);
    if (pGroup != NULL && std::string(pGroup->CaptionText()) == pszCaption) return pGroup;
  }
  return NULL;
}

// The button of the command on the page (not a group); null when none.
CExtBarButton* CommandButton(CExtRibbonPage& page, UINT nCmdID) {
  for (int i = 0; i < page.CountButtons(); ++i) {
    CExtBarButton* pButton = page.GetButton(i);
    if (pButton != NULL && pButton->CommandId(false) == nCmdID &&
        !pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)))
      return pButton;
  }
  return NULL;
}

// What the frame's document says once the command ran: its status text.
std::string StatusText(UINT nCmdID) {
  const CExtCmdItem* pCmd = g_CmdManager->FindCommand(CRibbonFrame::kProfile, nCmdID);
  return pCmd != NULL ? static_cast<const char*>(pCmd->m_sTipStatus) : "";
}

std::string WindowText(CWnd& wnd) {
  CString s;
  wnd.GetWindowText(s);
  return static_cast<const char*>(s);
}

class ShowcaseGroupPopupCommandTest : public ShowcaseTest, public ::testing::WithParamInterface<int> {
 protected:
  CShowcaseRibbonBar& Bar() { return m_frames.pRibbon->RibbonBar(); }

  // The group's popup shows, its opening effect over.
  bool GroupPopupShows() {
    CExtRibbonPopupMenuWnd* pPopup = Bar().m_pGroupPopup;
    return pPopup != NULL && ::IsWindowVisible(pPopup->GetSafeHwnd()) && pPopup->IsAnimationFinished();
  }

  // Opens the collapsed group by a click and clicks the command in its
  // popup; the document then names the command, the popup and the menu
  // tracking are gone.
  void PickInGroupPopup(const char* pszGroup, UINT nCmdID) {
    SCOPED_TRACE(pszGroup);
    CExtRibbonButtonGroup* pGroup = GroupNamed(Bar(), pszGroup);
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->IsCollapsed());
    raw::Click(ButtonCenter(Bar(), pGroup));
    ASSERT_TRUE(WaitFor([&] { return GroupPopupShows(); }));
    CExtRibbonPage& page = Bar().m_pGroupPopup->m_page;
    CExtBarButton* pCommand = CommandButton(page, nCmdID);
    ASSERT_NE(nullptr, pCommand);
    EXPECT_FALSE(pCommand->IsDisabledItem()) << "the popup shows the command enabled";
    raw::Click(ButtonCenter(page, pCommand));
    const std::string sExpected = StatusText(nCmdID);
    ASSERT_FALSE(sExpected.empty());
    EXPECT_TRUE(WaitFor([&] { return WindowText(m_frames.pRibbon->Document()) == sExpected; }))
        << "the document says \"" << WindowText(m_frames.pRibbon->Document()) << "\"";
    EXPECT_TRUE(WaitFor([&] {
      return (Bar().m_pGroupPopup == NULL || !::IsWindow(Bar().m_pGroupPopup->GetSafeHwnd())) &&
             !CExtPopupMenuWnd::IsMenuTracking();
    })) << "the popup closes with its command";
  }
};

}  // namespace

TEST_P(ShowcaseGroupPopupCommandTest, CommandPickedInACollapsedGroupsPopupReachesTheDocument) {
  ASSERT_TRUE(showcase::InstallLook(GetParam()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(m_hWndRibbon) != FALSE; }));
  ASSERT_TRUE(BringToFront(m_hWndRibbon));
  // Narrowed as a person drags the edge, until both groups collapsed.
  CRect rcFrame;
  m_frames.pRibbon->GetWindowRect(&rcFrame);
  for (int cx = rcFrame.Width(); cx > 300; cx -= 20) {
    CExtRibbonButtonGroup* pFont = GroupNamed(Bar(), "Font");
    CExtRibbonButtonGroup* pParagraph = GroupNamed(Bar(), "Paragraph");
    ASSERT_TRUE(pFont != NULL && pParagraph != NULL);
    if (pFont->IsCollapsed() && pParagraph->IsCollapsed()) break;
    showcase_fixtures::SetWidth(m_frames.pRibbon, cx);
  }
  ::RedrawWindow(m_hWndRibbon, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Two picks one after the other: the first leaves nothing that holds up
  // the second.
  PickInGroupPopup("Font", ID_SC_BOLD);
  PickInGroupPopup("Paragraph", ID_SC_ALIGN_CENTER);
  EXPECT_TRUE(Close());
}

// A classic look (the ribbon below the frame's caption) and the start look
// (Office 2007, the ribbon in the caption).
INSTANTIATE_TEST_SUITE_P(Looks, ShowcaseGroupPopupCommandTest, ::testing::Values(0, int(showcase::kStartLook)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string sName = showcase::Looks()[info.param].pszFileName;
                           sName.erase(std::remove(sName.begin(), sName.end(), '-'), sName.end());
                           return sName;
                         });
