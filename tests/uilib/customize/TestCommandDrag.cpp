// Command drag and drop through the site: the OLE drag with real input, the
// payload's token, refusals of foreign formats and of commands that are not
// customizable, and Esc.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "classlib/CFrameWnd.h"
#include "tests/classlib/Watchdog.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

namespace input = testing_support::input;
using Site = CExtCustomizeSite;

// A site whose mode a test switches and whose drag token it reads.
class CDragSite : public CExtCustomizeSite {
 public:
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
  DWORD Token() const { return m_dwDragToken; }
};

struct CRecordingTarget : Site::ICustomizeDropTarget {
  DWORD m_dwAnswer = Site::DRAG_EFFECT_MOVE;
  std::atomic<int> m_nEnters{0};
  std::atomic<int> m_nLeaves{0};
  int m_nDrops = 0;
  Site::CCmdDragInfo m_seen;
  DWORD m_dwDropEffect = 0;
  std::function<void()> m_onEnter;
  DWORD OnCustomizeDragOver(Site::CCmdDragInfo& info, CPoint, DWORD) override {
    m_seen = info;
    return m_dwAnswer;
  }
  DWORD OnCustomizeDragEnter(Site::CCmdDragInfo& info, CPoint point, DWORD dwKeyState) override {
    if (m_onEnter) m_onEnter();
    ++m_nEnters;
    return OnCustomizeDragOver(info, point, dwKeyState);
  }
  void OnCustomizeDragLeave() override { ++m_nLeaves; }
  bool OnCustomizeDrop(Site::CCmdDragInfo& info, CPoint, DWORD dropEffect) override {
    ++m_nDrops;
    m_seen = info;
    m_dwDropEffect = dropEffect;
    return true;
  }
};

struct CRecordingSource : Site::ICustomizeDropSource {
  int m_nEnds = 0;
  DWORD m_dwEffect = 0xFF;
  bool m_bCanceled = false;
  bool m_bKeep = false;
  void OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled, bool& bKeepSelection) override {
    ++m_nEnds;
    m_dwEffect = dropEffect;
    m_bCanceled = bCanceled;
    bKeepSelection = m_bKeep;
  }
};

const UINT kDragCmd = 0x9101;

class CommandDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pFrame = MakeFrame(CRect(40, 40, 600, 440), "drag-frame-profile");
    ASSERT_NE(nullptr, m_pFrame);
    ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, Site::OPTION_COMMANDS_PAGE));
    for (UINT nID : {kDragCmd, UINT(0xF060), UINT(0xE110), UINT(0xE211)})
      ASSERT_NE(nullptr, g_CmdManager->CreateCommand("drag-frame-profile", nID));
    m_node.SetCmdId(kDragCmd, false);
    m_basic.SetCmdId(kDragCmd, false);
    m_site.SetMode(true);
  }
  void TearDown() override {
    m_site.ReleaseCustomization();
    for (CFrameWnd* pFrame : m_frames)
      if (::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile("drag-frame-profile");
    g_CmdManager->DeleteProfile("other-frame-profile");
  }
  CFrameWnd* MakeFrame(const CRect& rc, const char* pszProfile) {
    CFrameWnd* pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, pszProfile, WS_POPUP | WS_VISIBLE, rc)) return NULL;
    if (!g_CmdManager->EnsureProfile(pszProfile, pFrame->m_hWnd)) return NULL;
    m_frames.push_back(pFrame);
    ::UpdateWindow(pFrame->m_hWnd);
    return pFrame;
  }
  // Presses the left button over the client point of the window, runs the
  // drag from there and lets `whileOver` act (on a helper thread) once the
  // target saw the drag come in.
  bool Drag(CWnd* pOver, CRecordingTarget& target, CRecordingSource& source,
            std::function<void()> whileOver, CExtCustomizeCmdTreeNode* pBasic) {
    CPoint pt(50, 40);
    pOver->ClientToScreen(&pt);
    input::MoveTo(pt);
    input::ButtonDown(pt);
    std::atomic<bool> bStop{false};
    std::thread helper([&] {
      testing_support::WaitFor([&] { return target.m_nEnters > 0 || bStop; }, 20000);
      whileOver();
    });
    const Watchdog watchdog("the command drag does not end");
    const bool bResult = m_site.DoDragCommand(&source, pBasic, &m_node, CRect(0, 0, 0, 0));
    bStop = true;
    helper.join();
    if ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) input::ButtonUp(pt);
    return bResult;
  }

  CDragSite m_site;
  std::vector<CFrameWnd*> m_frames;
  CFrameWnd* m_pFrame = NULL;
  CExtCustomizeCmdTreeNode m_node, m_basic;
};

}  // namespace

TEST_F(CommandDragTest, ADropHandsTheTargetTheDraggedNodesThroughATokenValidOnlyDuringTheDrag) {
  CRecordingTarget target;
  ASSERT_TRUE(m_site.RegisterDropTarget(&target, m_pFrame));
  EXPECT_FALSE(m_site.RegisterDropTarget(&target, m_pFrame)) << "once";
  EXPECT_TRUE(m_site.IsDropTargetRegistered(&target));

  // While the drag runs, only its own token decodes.
  DWORD dwToken = 0;
  Site::CCmdDragInfo own, ownWithoutBasic, zero, forged, shortened;
  target.m_onEnter = [&] {
    dwToken = m_site.Token();
    const DWORD payloads[][2] = {{dwToken, dwToken}, {0, dwToken}, {0, 0}, {dwToken + 1, dwToken + 1}};
    own = m_site.DecodeDragPayload(payloads[0], 8);
    ownWithoutBasic = m_site.DecodeDragPayload(payloads[1], 8);
    zero = m_site.DecodeDragPayload(payloads[2], 8);
    forged = m_site.DecodeDragPayload(payloads[3], 8);
    shortened = m_site.DecodeDragPayload(payloads[0], 4);
    EXPECT_EQ(&m_node, m_site.GetDraggedNode());
  };
  CRecordingSource source;
  CPoint ptUp;
  const bool bTaken = Drag(m_pFrame, target, source, [&] {
    CPoint pt(120, 90);
    m_pFrame->ClientToScreen(&pt);
    input::MoveTo(pt);
    input::ButtonUp(pt);
  }, &m_basic);

  EXPECT_TRUE(bTaken);
  EXPECT_EQ(1, target.m_nDrops);
  EXPECT_EQ(&m_node, target.m_seen.m_pNode);
  EXPECT_EQ(&m_basic, target.m_seen.m_pNodeBasic);
  EXPECT_EQ(DWORD(DROPEFFECT_MOVE), target.m_dwDropEffect);
  EXPECT_EQ(1, source.m_nEnds);
  EXPECT_EQ(DWORD(DROPEFFECT_MOVE), source.m_dwEffect);
  EXPECT_FALSE(source.m_bCanceled);

  ASSERT_NE(0u, dwToken);
  EXPECT_EQ(&m_node, own.m_pNode);
  EXPECT_EQ(&m_basic, own.m_pNodeBasic);
  EXPECT_EQ(&m_node, ownWithoutBasic.m_pNode);
  EXPECT_EQ(nullptr, ownWithoutBasic.m_pNodeBasic);
  EXPECT_TRUE(zero.IsEmpty());
  EXPECT_TRUE(forged.IsEmpty());
  EXPECT_TRUE(shortened.IsEmpty());
  // After the drag its token names nothing.
  const DWORD stale[2] = {dwToken, dwToken};
  EXPECT_TRUE(m_site.DecodeDragPayload(stale, 8).IsEmpty());
  EXPECT_EQ(nullptr, m_site.GetDraggedNode());
  EXPECT_EQ(nullptr, m_site.GetDragSource());

  m_site.UnregisterDropTarget(&target);
  EXPECT_FALSE(m_site.IsDropTargetRegistered(&target));
}

TEST_F(CommandDragTest, ATargetOfAnotherFramesSiteRefusesTheDragAndEscCancelsIt) {
  CDragSite other;
  CFrameWnd* pOther = MakeFrame(CRect(660, 40, 900, 300), "other-frame-profile");
  ASSERT_NE(nullptr, pOther);
  ASSERT_TRUE(other.EnableCustomization(pOther, Site::OPTION_COMMANDS_PAGE));
  ASSERT_NE(m_site.GetCommandClipboardFormat(), other.GetCommandClipboardFormat());
  CRecordingTarget foreign, own;
  ASSERT_TRUE(other.RegisterDropTarget(&foreign, pOther));
  ASSERT_TRUE(m_site.RegisterDropTarget(&own, m_pFrame));

  // The selected button and the customize popup go when the drag is
  // cancelled.
  CExtBarButton button(NULL, kDragCmd, 0);
  m_site.SetSelectedButton(&button, m_pFrame->m_hWnd);
  CExtCustomizeCmdTreeNode popupNode(0x9102, 0x9102, NULL, CExtCustomizeCmdTreeNode::FLAG_POPUP);
  popupNode.InsertChild(NULL, new CExtCustomizeCmdTreeNode(kDragCmd, kDragCmd));
  m_site.ShowNodePopupInCustomizeMode(&popupNode, m_pFrame, 400, 360, 0);
  ASSERT_NE(nullptr, m_site.GetCustomizePopupMenu(true));
  CRecordingSource source;
  const bool bTaken = Drag(m_pFrame, own, source, [&] {
    CPoint pt(100, 100);
    pOther->ClientToScreen(&pt);
    input::MoveTo(pt);
    // The drag loop saw the pointer leave this frame.
    testing_support::WaitFor([&] { return own.m_nLeaves > 0; }, 20000);
    input::Tap(VK_ESCAPE);
  }, NULL);

  EXPECT_FALSE(bTaken);
  EXPECT_EQ(0, foreign.m_nEnters) << "another site's format is not understood";
  EXPECT_EQ(0, foreign.m_nDrops);
  EXPECT_EQ(0, own.m_nDrops);
  EXPECT_EQ(1, source.m_nEnds);
  EXPECT_TRUE(source.m_bCanceled);
  EXPECT_EQ(nullptr, m_site.GetSelectedButton());
  EXPECT_EQ(nullptr, m_site.GetCustomizePopupMenu(true));
  other.ReleaseCustomization();
}

TEST_F(CommandDragTest, CommandsThatCannotBeCustomizedOrASiteWithoutTheCommandsOptionNeverDrag) {
  CRecordingSource source;
  const struct {
    UINT nCmd;
    const char* name;
  } cases[] = {{0xF060, "system command"}, {0xE110, "recent file"}, {0xE211, "window list"},
               {0x9999, "unknown command"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CExtCustomizeCmdTreeNode node(c.nCmd, c.nCmd);
    EXPECT_FALSE(m_site.DoDragCommand(&source, NULL, &node, CRect(0, 0, 0, 0)));
  }
  EXPECT_FALSE(m_site.DoDragCommand(NULL, NULL, &m_node, CRect(0, 0, 0, 0)));
  CDragSite toolbarsOnly;
  CFrameWnd* pOther = MakeFrame(CRect(660, 40, 900, 300), "other-frame-profile");
  ASSERT_TRUE(toolbarsOnly.EnableCustomization(pOther, Site::OPTION_TOOLBARS_PAGE));
  ASSERT_NE(nullptr, g_CmdManager->CreateCommand("other-frame-profile", kDragCmd));
  EXPECT_FALSE(toolbarsOnly.DoDragCommand(&source, NULL, &m_node, CRect(0, 0, 0, 0)));
  EXPECT_EQ(0, source.m_nEnds) << "a drag that never starts does not end";
  toolbarsOnly.ReleaseCustomization();
}
