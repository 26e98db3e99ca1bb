// The tool bar: its button array, its buttons' flags, measuring through the
// painter, layout by docking mode with the chevron, painting in a frame, and
// a real click running a button's command.
#include "uilib/toolbars/CExtToolControlBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/SceneLegibility.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/toolbars/ToolbarsTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"

using testing_support::PumpMessages;
using testing_support::WaitFor;
using toolbars_tests::Center;
using toolbars_tests::kKnownUnreadableScenes;
namespace input = testing_support::input;

namespace {

const UINT kIdToolBarA = 0x6101, kIdToolBarB = 0x6102, kIdToolBarC = 0x6103;

class CRtlOrderBar : public CExtToolControlBar {
 public:
  bool IsRtlButtonOrder() const override { return true; }
};

std::vector<UINT> CommandIds(const CExtToolControlBar& bar) {
  std::vector<UINT> ids;
  for (int i = 0; i < bar.CountButtons(); ++i) ids.push_back(bar.ButtonAt(i)->CommandId());
  return ids;
}

// Records the buttons and separators the bar asks the painter for.
class CRecordingBarPainter : public CExtPaintManagerXP {
 public:
  struct Push {
    CRect rc;
    std::string text;
    bool hover, pushed, enabled, dropDown, indeterminate;
  };
  std::vector<Push> pushes;
  std::vector<CRect> separators;
  std::vector<CRect> selectionFrames;
  int gap = -1;  // the painter's own gap when negative
  INT GetToolBarButtonGap(CExtToolControlBar* pBar) override {
    return gap >= 0 ? gap : CExtPaintManagerXP::GetToolBarButtonGap(pBar);
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    // The chevron's own drawing may use push buttons too.
    if (info.m_pSource == NULL || !info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarContentExpandButton)))
      pushes.push_back({info.m_rcButton, info.m_pszText != NULL ? info.m_pszText : "", info.m_bHover,
                      info.m_bPushed, info.m_bEnabled, info.m_bDropDown, info.m_bIndeterminate});
    CExtPaintManagerXP::DrawPushButton(dc, info);
  }
  void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine, bool bNoBackground,
                     CObject* pHelperSrc, LPARAM lParam) override {
    separators.push_back(rc);
    CExtPaintManagerXP::DrawSeparator(dc, rc, bVerticalLine, bNoBackground, pHelperSrc, lParam);
  }
  void DrawCustomizeSelectionFrame(CDC& dc, const RECT& rc) override {
    selectionFrames.push_back(rc);
    CExtPaintManagerXP::DrawCustomizeSelectionFrame(dc, rc);
  }
};

// A site whose customize mode and shown customize popup the test sets
// without a customize form.
class CPopupModeSite : public CExtCustomizeSite {
 public:
  CExtCustomizeCmdTreeNode* m_pPopupNode = NULL;
  void SetMode(bool bOn) {
    m_nState = BYTE(bOn ? (m_nState | STATE_CUSTOMIZE_MODE) : (m_nState & ~STATE_CUSTOMIZE_MODE));
  }
  CExtCustomizeCmdTreeNode* GetCustomizePopupNode(bool bPrimary) const override {
    return bPrimary ? m_pPopupNode : NULL;
  }
};

// A bar whose dragged button the test sets.
class CMarkBar : public CExtToolControlBar {
 public:
  void SetDragged(CExtBarButton* pTBB) { m_pDraggedButton = pTBB; }
};

// A frame that counts the commands it receives.
class CCountingFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The test's own command ids; buttons send them without a control.
    if (message == WM_COMMAND && (LOWORD(wParam) & 0xFF00) == 0x6100) {
      commands.push_back(LOWORD(wParam));
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A frame with library docking, a command profile with three commands
// (icons on A and B, a text on C) and tool bars docked in it.
class ToolBarFrameTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "toolbar-test-profile";
  void SetUp() override {
    m_pFrame = new CCountingFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    // The frame takes commands in its window procedure, without update
    // handlers: the command-UI update must not disable them.
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    const COLORREF colors[] = {RGB(200, 30, 30), RGB(30, 150, 30), RGB(30, 30, 200)};
    const UINT ids[] = {kIdToolBarA, kIdToolBarB, kIdToolBarC};
    for (int i = 0; i < 3; ++i) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, ids[i]);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Command &%c", 'A' + i);
      if (i == 2) {
        pCmd->m_sToolbarText = "Text";
        continue;
      }
      std::vector<DWORD> bits(16 * 16, 0xFF000000u | DWORD(GetRValue(colors[i])) << 16 |
                                           DWORD(GetGValue(colors[i])) << 8 | GetBValue(colors[i]));
      HBITMAP hBmp = ::CreateBitmap(16, 16, 1, 32, bits.data());
      CExtCmdIcon icon;
      icon.AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
      ::DeleteObject(hBmp);
      ASSERT_TRUE(g_CmdManager->AssignCommandIcon(kProfile, ids[i], icon));
    }
  }
  void TearDown() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
    g_PaintManager.SelectPainter(NULL);
    CExtToolControlBar::g_bButtonMenuOpen = 0;
  }
  CExtToolControlBar* NewBar(UINT nID, UINT nDockBarID, const std::vector<UINT>& ids,
                             CExtToolControlBar* pBar = NULL) {
    if (pBar == NULL) pBar = new CExtToolControlBar;
    pBar->m_bAutoDelete = TRUE;
    const DWORD dwAlign = nDockBarID == AFX_IDW_DOCKBAR_LEFT ? CBRS_LEFT : CBRS_TOP;
    EXPECT_TRUE(pBar->Create("tool bar", m_pFrame, nID,
                             WS_CHILD | WS_VISIBLE | dwAlign | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
    EXPECT_TRUE(pBar->InitButtonsFromIds(ids.data(), int(ids.size())));
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(pBar, nDockBarID);
    Layout();
    return pBar;
  }
  void Layout() {
    m_pFrame->RecalcLayout();
    PumpMessages(30);
  }
  CCountingFrame* m_pFrame = NULL;
};

}  // namespace

// Button array --------------------------------------------------------------

TEST(ToolBarButtons, IdsMakeButtonsSeparatorsAndALastChevron) {
  const UINT ids[] = {kIdToolBarA, 0, kIdToolBarB};
  CExtToolControlBar bar;
  ASSERT_TRUE(bar.InitButtonsFromIds(ids, 3));
  ASSERT_EQ(4, bar.CountButtons());
  EXPECT_TRUE(bar.ButtonAt(1)->IsSeparatorItem());
  EXPECT_EQ(bar.GetChevronButton(), bar.ButtonAt(3));
  EXPECT_EQ(CExtBarContentExpandButton::g_nChevronCmdId, bar.ButtonAt(3)->CommandId());
  EXPECT_EQ(UINT(-66), bar.ButtonAt(3)->CommandId(false));
  EXPECT_FALSE(bar.ButtonAt(3)->IsSeparatorItem());

  CRtlOrderBar rtl;
  ASSERT_TRUE(rtl.InitButtonsFromIds(ids, 3));
  EXPECT_EQ((std::vector<UINT>{kIdToolBarB, 0, kIdToolBarA, CExtBarContentExpandButton::g_nChevronCmdId}),
            CommandIds(rtl));

  // Appending goes before the chevron; past the end fails; the chevron stays.
  EXPECT_TRUE(bar.AddButtonAt(-1, kIdToolBarC, false));
  EXPECT_EQ((std::vector<UINT>{kIdToolBarA, 0, kIdToolBarB, kIdToolBarC, CExtBarContentExpandButton::g_nChevronCmdId}),
            CommandIds(bar));
  EXPECT_FALSE(bar.AddButtonAt(bar.CountButtons() + 1, kIdToolBarC, false));
  EXPECT_FALSE(bar.DeleteButtonAt(4, false)) << "the chevron";
  EXPECT_EQ(5, bar.CountButtons());
  EXPECT_TRUE(bar.DeleteButtonAt(0, false));
  EXPECT_EQ(0u, bar.ButtonAt(0)->CommandId());
  EXPECT_EQ(1, bar.FindButtonByCommand(kIdToolBarB));

  // Empty input: an empty bar without a chevron.
  EXPECT_TRUE(bar.InitButtonsFromIds(NULL, 0));
  EXPECT_EQ(0, bar.CountButtons());
  EXPECT_EQ(nullptr, bar.GetChevronButton());
  CExtPanelControlBar panel;
  ASSERT_TRUE(panel.InitButtonsFromIds(ids, 3));
  EXPECT_EQ(3, panel.CountButtons()) << "fixed content has no chevron";
}

TEST(ToolBarButtons, NewBarFlagsAndTheSiteAPanelRefuses) {
  CExtToolControlBar bar;
  CExtPanelControlBar panel;
  EXPECT_EQ(CExtToolControlBar::FLAG_BAR_MENU, bar.m_nToolBarFlags);
  EXPECT_EQ(CExtToolControlBar::CUSTOMIZE_ALLOWED, bar.m_nCustomizeFlags);
  EXPECT_TRUE(bar.IsFixedSizeBar());
  EXPECT_EQ(CSize(23, 22), bar.GetDefaultButtonSize());
  CExtCustomizeSite* pSite = reinterpret_cast<CExtCustomizeSite*>(&bar);  // any non-null value
  EXPECT_TRUE(bar.SetOwnerCustomizeSite(pSite));
  EXPECT_FALSE(panel.SetOwnerCustomizeSite(pSite));
  EXPECT_EQ(pSite, panel.GetOwnerCustomizeSite()) << "stored all the same";
  panel.SetOwnerCustomizeSite(NULL);
  bar.SetOwnerCustomizeSite(NULL);
}

TEST(ToolBarButtons, DisplayNameFallsBackToTheFormattedId) {
  CExtToolControlBar bar;
  CExtToolControlBar::BarNameRecord_t record;
  EXPECT_EQ(0, bar.BarDisplayName(record));
  EXPECT_STREQ("Toolbar #00000000", record.m_strName);
}

TEST(ToolBarButtons, ClearingWhileButtonZerosMenuIsOpenCancelsTheTracking) {
  const UINT ids[] = {kIdToolBarA, kIdToolBarB};
  for (int nTracked : {0, 1}) {
    CExtToolControlBar bar;
    ASSERT_TRUE(bar.InitButtonsFromIds(ids, 2));
    bar.SetTrackedButton(nTracked);
    CExtToolControlBar::g_bButtonMenuOpen = 1;
    bar.ClearButtons();
    EXPECT_EQ(0, CExtToolControlBar::g_bButtonMenuOpen) << "tracked button " << nTracked;
    EXPECT_EQ(-1, bar.m_nBtnIdxMenuTracking);
    EXPECT_EQ(0, bar.CountButtons());
  }
}

TEST(ToolBarButtons, MnemonicsIgnoreATrailingAmpersand) {
  CExtToolControlBar bar;
  CExtCustomizeCmdTreeNode nodes[2] = {CExtCustomizeCmdTreeNode(kIdToolBarA, kIdToolBarA),
                                       CExtCustomizeCmdTreeNode(kIdToolBarB, kIdToolBarB)};
  nodes[0].SetToolbarText("Trailing&");
  nodes[1].SetToolbarText("&Bold");
  for (int i = 0; i < 2; ++i) {
    CExtBarButton* pTBB = new CExtBarButton(&bar, nodes[i].GetCmdId());
    pTBB->AssignActiveNode(&nodes[i]);
    ASSERT_TRUE(bar.InsertButtonObject(-1, pTBB, false));
  }
  EXPECT_EQ(1, bar.FindButtonByMnemonic('B'));
  EXPECT_EQ(-1, bar.FindButtonByMnemonic('G'));
  EXPECT_EQ(-1, bar.FindButtonByMnemonic(0));
  bar.ClearButtons();
}

// Button flags ---------------------------------------------------------------

TEST(BarButtonFlags, IdsStylesWrapsChildrenAndNodeFlags) {
  CExtBarButton button(NULL, kIdToolBarA);
  button.AssignCommandId(0);
  EXPECT_TRUE(button.IsSeparatorItem());
  button.AssignCommandId(kIdToolBarB);
  EXPECT_FALSE(button.IsSeparatorItem());
  button.AssignCommandId(kIdToolBarC, true);
  EXPECT_EQ(kIdToolBarC, button.CommandId(true));
  EXPECT_EQ(kIdToolBarB, button.CommandId(false));
  button.AssignCommandId(0, true);
  EXPECT_FALSE(button.IsSeparatorItem()) << "effective only keeps the separator bit";
  button.AssignStyleBits(CExtBarButton::STYLE_SEPARATOR);
  EXPECT_EQ(0u, button.CommandId(true));
  EXPECT_EQ(0u, button.CommandId(false));

  CExtBarButton wrap(NULL, kIdToolBarA);
  wrap.SetWrap(5, true);
  EXPECT_TRUE(wrap.GetWrap(2));
  EXPECT_TRUE(wrap.GetWrap(7));
  EXPECT_FALSE(wrap.GetWrap(0));
  EXPECT_FALSE(wrap.GetWrap(1));

  CExtBarButton group(NULL, kIdToolBarA);
  for (int i = 0; i < 5; ++i) group.AppendChildButton(new CExtBarButton(NULL, kIdToolBarB + i));
  CExtBarButton* pFirst = group.GetChild(0);
  EXPECT_EQ(&group, pFirst->GetParentButton());
  EXPECT_TRUE(group.IsAncestorOf(pFirst));
  EXPECT_EQ(0, group.RemoveChildren(5, -1, true));
  EXPECT_EQ(3, group.RemoveChildren(2, -1, true));
  EXPECT_EQ(2, group.GetChildCount());
  EXPECT_EQ(nullptr, group.GetChild(2));
  EXPECT_FALSE(group.SetChild(2, NULL));
  EXPECT_EQ(2, group.RemoveChildren(0, 9, true));

  // A node's flags win over the button's own bits.
  CExtCustomizeCmdTreeNode node(kIdToolBarA, kIdToolBarA, NULL, 0x40 | 0x100);
  CExtBarButton nodeButton(NULL, kIdToolBarA);
  EXPECT_FALSE(nodeButton.IsSplitDropDown());
  nodeButton.AssignActiveNode(&node);
  EXPECT_TRUE(nodeButton.IsSplitDropDown());
  EXPECT_TRUE(nodeButton.KeepsHorizontalLayout());
  EXPECT_FALSE(nodeButton.IsAutoChangeCommand());
  nodeButton.SetAutoChangeCommand(true);
  EXPECT_NE(0u, node.GetFlags() & 0x80) << "the setter changes the node";

  // Attaching a menu enables a disabled button.
  CExtBarButton menuButton(NULL, kIdToolBarA, CExtBarButton::STYLE_DISABLED);
  menuButton.AttachMenu(::CreatePopupMenu(), false, true);
  EXPECT_TRUE(menuButton.IsEnabledItem());
  EXPECT_TRUE(menuButton.HasPopupMenu());
}

// Keyboard navigation ---------------------------------------------------------------

namespace {

// A bar whose confirmation of a navigation step the test sets.
class CNavBar : public CExtToolControlBar {
 public:
  bool m_bConfirm = true;
  bool m_bInLine = false;  // whether buttons in line with the current one count as such
  bool QueryKeyNavOptionA(UINT, int, CExtBarButton*, CExtBarButton*) override { return m_bConfirm; }
  bool QueryKeyNavOptionB(CExtBarButton*, UINT) override { return m_bInLine; }
};

}  // namespace

TEST(ToolBarKeyNavigation, ArrowsMoveToTheNeighbourAndTabWalksTheLeafButtons) {
  // Two rows: A B | separator, then C D below A and B.
  CNavBar bar;
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, 0, kIdToolBarC, kIdToolBarA};
  const CRect rects[] = {CRect(0, 0, 23, 22), CRect(23, 0, 46, 22), CRect(46, 0, 52, 22),
                         CRect(0, 22, 23, 44), CRect(23, 22, 46, 44)};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(bar.InsertButtonObject(-1, new CExtBarButton(&bar, ids[i]), false));
    bar.ButtonAt(i)->PlaceAt(rects[i]);
  }
  ASSERT_TRUE(bar.ButtonAt(2)->IsSeparatorItem());
  ASSERT_FALSE(::GetAsyncKeyState(VK_SHIFT) & 0x8000);
  const BYTE kHorz = CExtToolControlBar::FLAG_KEY_NAV_HORZ;
  const BYTE kVert = CExtToolControlBar::FLAG_KEY_NAV_VERT;
  const struct {
    BYTE flags;
    UINT key;
    int current, expected;
    bool confirm;
  } rows[] = {
      {kHorz | kVert, VK_RIGHT, 0, 1, true},
      {kHorz | kVert, VK_DOWN, 0, 3, true},
      {kHorz | kVert, VK_LEFT, 1, 0, true},
      {kHorz | kVert, VK_UP, 4, 1, true},
      {kHorz | kVert, VK_LEFT, 0, -1, true},   // nothing there
      {kHorz | kVert, VK_RIGHT, 1, -1, true},  // a separator is no leaf
      {kHorz | kVert, VK_TAB, 1, 3, true},
      {kHorz | kVert, VK_TAB, 4, 0, true},     // wraps
      {kHorz | kVert, VK_TAB, -1, 0, true},    // no current: the top-left leaf
      {kHorz | kVert, VK_DOWN, 2, 0, true},    // the current is no leaf
      {kHorz | kVert, VK_RETURN, 0, -1, true},
      {kHorz, VK_DOWN, 0, 0, true},            // the direction is off: stays
      {kVert, VK_RIGHT, 0, 0, true},
      {0, VK_RIGHT, 0, -1, true},
      {kHorz | kVert, VK_RIGHT, 0, -1, false},  // the bar refuses the step
  };
  for (const auto& row : rows) {
    bar.m_nToolBarFlags = row.flags;
    bar.m_bConfirm = row.confirm;
    EXPECT_EQ(row.expected, bar.OnKeyNavigate(row.key, row.current))
        << &row - rows << ": key " << row.key << " from " << row.current;
  }
  bar.ClearButtons();
}

TEST(ToolBarKeyNavigation, ANeighbourInLineWinsOverANearerEdgeOffTheLineThatLiesFartherAway) {
  // The current button 0; button 1 above the line to its right, its left
  // edge nearer than button 2's but its centre farther; button 2 in line.
  CNavBar bar;
  const CRect rects[] = {CRect(0, 40, 20, 60), CRect(30, 0, 50, 20), CRect(40, 40, 60, 60)};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(bar.InsertButtonObject(-1, new CExtBarButton(&bar, kIdToolBarA), false));
    bar.ButtonAt(i)->PlaceAt(rects[i]);
  }
  bar.m_nToolBarFlags = CExtToolControlBar::FLAG_KEY_NAV_HORZ | CExtToolControlBar::FLAG_KEY_NAV_VERT;
  const struct {
    bool bInLine;
    UINT key;
    int current, expected;
  } rows[] = {
      {true, VK_RIGHT, 0, 2},
      {false, VK_RIGHT, 0, 1},  // nothing counts as in line: the nearest edge
  };
  for (const auto& row : rows) {
    bar.m_bInLine = row.bInLine;
    EXPECT_EQ(row.expected, bar.OnKeyNavigate(row.key, row.current))
        << &row - rows << ": key " << row.key << " from " << row.current;
  }
  bar.ClearButtons();
}

// Measuring -------------------------------------------------------------------

TEST_F(ToolBarFrameTest, ButtonsMeasureFromTheirContent) {
  const CSize d = CExtToolControlBar::g_sizeDefaultButton;
  const UINT ids[] = {kIdToolBarA, 0, 0x6199, kIdToolBarC};
  CExtToolControlBar* pBar = NewBar(0xE900, AFX_IDW_DOCKBAR_TOP, {ids, ids + 4});
  CClientDC dc(pBar);
  CFont* pFont = pBar->GetBarFont(false, true);
  ASSERT_NE(nullptr, pFont);
  CFont* pOldFont = dc.SelectObject(pFont);
  CExtBarButton* pIcon = pBar->ButtonAt(0);
  CExtBarButton* pSeparator = pBar->ButtonAt(1);
  CExtBarButton* pUnknown = pBar->ButtonAt(2);
  CExtBarButton* pText = pBar->ButtonAt(3);
  EXPECT_EQ(CSize(6, d.cy), pSeparator->MeasureButton(dc, d, true));
  EXPECT_EQ(CSize(d.cx, 6), pSeparator->MeasureButton(dc, d, false));
  EXPECT_EQ(d, pUnknown->MeasureButton(dc, d, true)) << "no command, no node";
  pUnknown->AttachMenu(::CreatePopupMenu(), false, true);
  EXPECT_EQ(d, pUnknown->MeasureButton(dc, d, true)) << "and no drop-down part either";
  // A 16 x 16 icon keeps the default size; large icons count 32 x 32.
  EXPECT_EQ(d, pIcon->MeasureButton(dc, d, true));
  // The caption text: "&&" stays one "&", a single "&" goes.
  CExtCmdItem* pCmdC = g_CmdManager->FindCommand(kProfile, kIdToolBarC);
  CRect rcExpected(0, 0, 0, 0);
  dc.DrawText(CString("Save & Close"), &rcExpected, DT_CALCRECT | DT_SINGLELINE);
  pCmdC->m_sToolbarText = "Save && &Close";
  const CSize sizeText = pText->MeasureButton(dc, d, true);
  EXPECT_EQ(std::max<LONG>(d.cx, rcExpected.Width() + 6 + 6), sizeText.cx);
  // A drop-down part adds 11 across, except in the menu bar.
  pText->AttachMenu(::CreatePopupMenu(), false, true);
  EXPECT_EQ(sizeText.cx + 11, pText->MeasureButton(dc, d, true).cx);
  EXPECT_EQ(sizeText.cy, pText->GetCustomSize().cy);
  dc.SelectObject(pOldFont);
}

TEST_F(ToolBarFrameTest, LargeIconsAndTheMenuBarsHiddenArrows) {
  const CSize d = CExtToolControlBar::g_sizeDefaultButton;
  const UINT ids[] = {kIdToolBarA};
  class CLargeBar : public CExtToolControlBar {
   public:
    bool AreIconsLarge() const override { return true; }
  };
  CExtToolControlBar* pLarge = NewBar(0xE901, AFX_IDW_DOCKBAR_TOP, {ids, ids + 1}, new CLargeBar);
  CExtToolControlBar* pMenuBar = NewBar(0xE902, AFX_IDW_DOCKBAR_TOP, {ids, ids + 1}, new CExtMenuControlBar);
  CClientDC dc(pLarge);
  EXPECT_EQ(CSize(38, 38), pLarge->ButtonAt(0)->MeasureButton(dc, d, true));
  const CSize sizePlain = pMenuBar->ButtonAt(0)->MeasureButton(dc, d, true);
  pMenuBar->ButtonAt(0)->AttachMenu(::CreatePopupMenu(), false, true);
  EXPECT_EQ(sizePlain, pMenuBar->ButtonAt(0)->MeasureButton(dc, d, true));
}

// Layout ----------------------------------------------------------------------

TEST(ToolBarLayout, AnEmptyBarIsOneDefaultButtonPlusFourInFixedMode) {
  CExtToolControlBar bar;
  bar.m_dwStyle = CBRS_ALIGN_TOP;
  EXPECT_EQ(CSize(23, 22 + 4), bar.CalcFixedLayout(FALSE, TRUE));
  bar.m_dwStyle = CBRS_ALIGN_LEFT;
  EXPECT_EQ(CSize(23 + 4, 22), bar.CalcFixedLayout(FALSE, FALSE));
}

TEST_F(ToolBarFrameTest, DockedBarsLayOutAlongTheirSideAndCollapseSeparators) {
  const UINT ids[] = {0, kIdToolBarA, 0, 0, kIdToolBarB, kIdToolBarC};
  CExtToolControlBar* pTop = NewBar(0xE903, AFX_IDW_DOCKBAR_TOP, {ids, ids + 6});
  CExtToolControlBar* pLeft = NewBar(0xE904, AFX_IDW_DOCKBAR_LEFT, {ids, ids + 6});
  ASSERT_TRUE(pTop->IsHorzDocked());
  ASSERT_TRUE(pLeft->IsVertDocked());
  EXPECT_EQ(0, pTop->GetWrapMode());
  EXPECT_EQ(1, pLeft->GetWrapMode());
  for (CExtToolControlBar* pBar : {pTop, pLeft}) {
    const bool bHorz = pBar == pTop;
    // Leading separator hidden, the second of two adjacent ones too.
    EXPECT_FALSE(pBar->ButtonAt(0)->HasVisibleBit());
    EXPECT_TRUE(pBar->ButtonAt(2)->HasVisibleBit());
    EXPECT_FALSE(pBar->ButtonAt(3)->HasVisibleBit());
    // Buttons follow each other along the bar, in one row.
    const CRect rcA = pBar->ButtonAt(1)->CalcPaintRect();
    const CRect rcSep = pBar->ButtonAt(2)->CalcPaintRect();
    const CRect rcB = pBar->ButtonAt(4)->CalcPaintRect();
    EXPECT_EQ(bHorz ? rcA.right : rcA.bottom, bHorz ? rcSep.left : rcSep.top);
    EXPECT_EQ(6, bHorz ? rcSep.Width() : rcSep.Height());
    EXPECT_EQ(bHorz ? rcSep.right : rcSep.bottom, bHorz ? rcB.left : rcB.top);
    EXPECT_EQ(bHorz ? rcA.top : rcA.left, bHorz ? rcB.top : rcB.left);
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    EXPECT_TRUE(CRect().IntersectRect(rcClient, rcA)) << "inside the bar";
    EXPECT_EQ(0, pBar->GetChevronButton()->HiddenButtons().GetSize());
  }
  // The vertical bar turns the text button's caption downwards.
  EXPECT_GT(pLeft->ButtonAt(5)->CalcPaintRect().Height(), 22);
  EXPECT_GT(pTop->ButtonAt(5)->CalcPaintRect().Width(), 23);
}

TEST_F(ToolBarFrameTest, AShortDockedBarListsItsOverflowInTheChevronInBarOrder) {
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, 0, kIdToolBarC, kIdToolBarA, kIdToolBarB};
  CExtToolControlBar* pBar = NewBar(0xE905, AFX_IDW_DOCKBAR_TOP, {ids, ids + 6});
  // The frame is made narrow: the dock row is about 120 pixels long.
  CRect rcFrame(0, 0, 120, 200);
  ::AdjustWindowRectEx(&rcFrame, m_pFrame->GetStyle(), FALSE, m_pFrame->GetExStyle());
  m_pFrame->SetWindowPos(NULL, 0, 0, rcFrame.Width(), rcFrame.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  CRect rcWnd;
  pBar->GetWindowRect(&rcWnd);
  ASSERT_LT(rcWnd.Width(), 150);
  CExtBarContentExpandButton* pChevron = pBar->GetChevronButton();
  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  const CRect rcChevron = pChevron->CalcPaintRect();
  EXPECT_EQ(rcClient.right, rcChevron.right);
  int nShown = 0;
  for (int i = 0; i < 6; ++i) {
    const CExtBarButton* pTBB = pBar->ButtonAt(i);
    if (!pTBB->HasVisibleBit()) continue;
    ++nShown;
    EXPECT_LE(pTBB->CalcPaintRect().right, rcChevron.left) << i;
  }
  const CArray<CExtBarButton*, CExtBarButton*>& hidden = pChevron->HiddenButtons();
  ASSERT_GT(hidden.GetSize(), 0);
  EXPECT_GT(nShown, 0);
  int nLast = -1;
  for (INT_PTR k = 0; k < hidden.GetSize(); ++k) {
    const int nIndex = pBar->FindButtonIndex(hidden[k]);
    EXPECT_GT(nIndex, nLast) << "bar order";
    EXPECT_FALSE(hidden[k]->HasVisibleBit());
    nLast = nIndex;
  }
}

TEST(ToolBarLayout, UnboundedWrappingGivesOneRowAndClearsTheFlags) {
  const UINT ids[] = {kIdToolBarA, 0, kIdToolBarB, kIdToolBarC, kIdToolBarA};
  CExtToolControlBar bar;
  ASSERT_TRUE(bar.InitButtonsFromIds(ids, 5));
  for (int i = 0; i < 5; ++i) bar.ButtonAt(i)->SetWrap(2, true);
  ASSERT_EQ(2, bar.GetWrapMode()) << "no window";
  EXPECT_EQ(1, bar.WrapToWidth(0x7FFF, 0x7FFF));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(bar.ButtonAt(i)->GetWrap(2)) << i;
  // Two default buttons per 50 pixels: five buttons of 23 (and a separator
  // of 6 that never starts a row) make rows of two.
  // The row breaks after the button before the one that does not fit (the
  // separator), then after the fourth.
  EXPECT_EQ(3, bar.WrapToWidth(50, 0x7FFF));
  EXPECT_TRUE(bar.ButtonAt(1)->GetWrap(2));
  EXPECT_FALSE(bar.ButtonAt(2)->GetWrap(2));
  EXPECT_TRUE(bar.ButtonAt(3)->GetWrap(2));
  const int nGap = g_PaintManager->GetToolBarButtonGap(&bar);
  const CSize size = bar.CalcButtonsSize(false);
  const int nChevron = bar.GetChevronButton()->GetCustomSize().cx;
  EXPECT_EQ(std::max(46, 23 + nChevron) + nGap / 2, size.cx);
  EXPECT_EQ(3 * 22 + 2 * nGap, size.cy) << "a row-ending separator takes no room";
}

// Painting and input ---------------------------------------------------------------

TEST_F(ToolBarFrameTest, PaintingDrawsEveryVisibleButtonAndSeparatorWithItsState) {
  CRecordingBarPainter* pPainter = new CRecordingBarPainter;
  g_PaintManager.SelectPainter(pPainter);
  const UINT ids[] = {kIdToolBarA, 0, kIdToolBarB, kIdToolBarC};
  CExtToolControlBar* pBar = NewBar(0xE906, AFX_IDW_DOCKBAR_TOP, {ids, ids + 4});
  pBar->ButtonAt(0)->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
  pBar->ButtonAt(2)->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
  pBar->ButtonAt(3)->SetHotState(true);
  pPainter->pushes.clear();
  pPainter->separators.clear();
  pBar->RedrawBar();
  ASSERT_EQ(3u, pPainter->pushes.size());
  EXPECT_TRUE(pPainter->pushes[0].pushed);
  EXPECT_TRUE(pPainter->pushes[0].enabled);
  EXPECT_FALSE(pPainter->pushes[1].enabled);
  EXPECT_TRUE(pPainter->pushes[2].hover);
  EXPECT_EQ("Text", pPainter->pushes[2].text);
  ASSERT_EQ(1u, pPainter->separators.size());
  const CRect rcSep = pBar->ButtonAt(1)->CalcPaintRect();
  EXPECT_EQ(rcSep.left, pPainter->separators[0].left);
  EXPECT_EQ(rcSep.top + 2, pPainter->separators[0].top) << "deflated across its line";

  // While a button menu is open no button is hot, and the tracked one is.
  CExtToolControlBar::g_bButtonMenuOpen = 1;
  pPainter->pushes.clear();
  pBar->RedrawBar();
  ASSERT_EQ(3u, pPainter->pushes.size());
  EXPECT_FALSE(pPainter->pushes[2].hover);
  CExtToolControlBar::g_bButtonMenuOpen = 0;
  pBar->SetTrackedButton(2);
  pPainter->pushes.clear();
  pBar->RedrawBar();
  EXPECT_TRUE(pPainter->pushes[1].hover) << "the tracking mark";
  pBar->SetTrackedButton(-1);

  // A button with an attached control paints nothing of its own.
  CWnd* pEdit = new CWnd;
  // Deleted by the button when it is replaced.
  ASSERT_TRUE(pEdit->CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), pBar, 77));
  pBar->ButtonAt(3)->AttachControl(pEdit);
  pPainter->pushes.clear();
  pBar->RedrawBar();
  EXPECT_EQ(2u, pPainter->pushes.size());
  const HWND hWndEdit = pEdit->GetSafeHwnd();
  pBar->ButtonAt(3)->AttachControl(NULL);
  EXPECT_FALSE(::IsWindow(hWndEdit)) << "replacing the control destroys it";
}

TEST_F(ToolBarFrameTest, ARowEndingSeparatorSpansTheRowGapAndWithoutAGapIsNotDrawn) {
  CRecordingBarPainter* pPainter = new CRecordingBarPainter;
  g_PaintManager.SelectPainter(pPainter);
  const UINT ids[] = {kIdToolBarA, 0, kIdToolBarB};
  CExtToolControlBar* pBar = NewBar(0xE911, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3});
  ASSERT_EQ(0, pBar->GetWrapMode());
  // Two rows by hand: A and the separator that ends the row, then B.
  pBar->ButtonAt(0)->PlaceAt(CRect(0, 0, 23, 22));
  pBar->ButtonAt(1)->PlaceAt(CRect(23, 0, 29, 22));
  pBar->ButtonAt(1)->SetWrap(0, true);
  pBar->ButtonAt(2)->PlaceAt(CRect(0, 22, 23, 44));
  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  for (const int nGap : {0, 4}) {
    pPainter->gap = nGap;
    pPainter->separators.clear();
    pBar->RedrawBar();
    if (nGap == 0) {
      EXPECT_TRUE(pPainter->separators.empty());
      continue;
    }
    // Across the bar below the row, deflated at its ends.
    ASSERT_EQ(1u, pPainter->separators.size());
    EXPECT_EQ(CRect(rcClient.left + 2, 22, rcClient.right - 2, 22 + nGap),
              pPainter->separators[0]);
  }
  pPainter->gap = -1;
}

TEST_F(ToolBarFrameTest, InCustomizeModeButtonsPaintEnabledAndUnpushedAndTheMarkedOnesFramed) {
  CRecordingBarPainter* pPainter = new CRecordingBarPainter;
  g_PaintManager.SelectPainter(pPainter);
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, kIdToolBarC};
  CMarkBar* pBar = static_cast<CMarkBar*>(
      NewBar(0xE910, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3}, new CMarkBar));
  // The site rebuilds its registered bars when it is enabled: first the
  // site, then the test's nodes and states.
  CPopupModeSite site;
  ASSERT_TRUE(site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  ASSERT_EQ(&site, pBar->GetOwnerCustomizeSite());
  CExtCustomizeCmdTreeNode nodeB(kIdToolBarB, kIdToolBarB), nodeC(kIdToolBarC, kIdToolBarC);
  pBar->ButtonAt(1)->AssignActiveNode(&nodeB);
  pBar->ButtonAt(2)->AssignActiveNode(&nodeC);
  pBar->ButtonAt(2)->AssignBasicNode(&nodeC);
  pBar->ButtonAt(0)->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
  pBar->ButtonAt(1)->ChangeStyleBits(
      CExtBarButton::STYLE_DISABLED | CExtBarButton::STYLE_INDETERMINATE, 0);
  pBar->ButtonAt(2)->SetHotState(true);
  // Outside customize mode the states show; in it every button is enabled,
  // nothing pushed, hot or indeterminate.
  for (const bool bCustomizing : {false, true}) {
    site.SetMode(bCustomizing);
    pPainter->pushes.clear();
    pBar->RedrawBar();
    ASSERT_EQ(3u, pPainter->pushes.size()) << bCustomizing;
    EXPECT_EQ(!bCustomizing, pPainter->pushes[0].pushed) << bCustomizing;
    EXPECT_EQ(bCustomizing, pPainter->pushes[1].enabled) << bCustomizing;
    EXPECT_EQ(!bCustomizing, pPainter->pushes[1].indeterminate) << bCustomizing;
    EXPECT_EQ(!bCustomizing, pPainter->pushes[2].hover) << bCustomizing;
  }
  // Framed in customize mode: the button of the site's exclusive node; the
  // selected button, else the dragged one; the button whose customize popup
  // the site shows.
  const struct {
    CExtCustomizeCmdTreeNode* exclusive;
    int selected, dragged;
    CExtCustomizeCmdTreeNode* popup;
    std::vector<int> framed;
  } rows[] = {
      {NULL, -1, -1, NULL, {}},
      {&nodeB, -1, -1, NULL, {1}},
      {NULL, 0, 2, NULL, {0}},
      {NULL, -1, 2, NULL, {2}},
      {NULL, -1, -1, &nodeC, {2}},
      {&nodeB, 0, -1, &nodeC, {1, 0, 2}},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(site.TrySetExclusiveContext(row.exclusive));
    site.SetSelectedButton(pBar->ButtonAt(row.selected), pBar->m_hWnd);
    pBar->SetDragged(pBar->ButtonAt(row.dragged));
    site.m_pPopupNode = row.popup;
    pPainter->selectionFrames.clear();
    pBar->RedrawBar();
    std::vector<CRect> expected;
    for (int nIndex : row.framed) expected.push_back(pBar->ButtonAt(nIndex)->CalcPaintRect());
    EXPECT_EQ(expected, pPainter->selectionFrames) << &row - rows;
    site.TrySetExclusiveContext(NULL);
  }
  site.SetSelectedButton(NULL, NULL);
  pBar->SetDragged(NULL);
  site.m_pPopupNode = NULL;
  site.SetMode(false);
  for (int i = 1; i < 3; ++i) {
    pBar->ButtonAt(i)->AssignActiveNode(NULL);
    pBar->ButtonAt(i)->AssignBasicNode(NULL);
  }
  site.ReleaseCustomization();
}

TEST_F(ToolBarFrameTest, ARealClickOnAButtonSendsItsCommandToTheFrame) {
  const UINT ids[] = {kIdToolBarA, 0, kIdToolBarB};
  CExtToolControlBar* pBar = NewBar(0xE907, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3});
  CRect rcB = pBar->ButtonAt(2)->CalcPaintRect();
  pBar->ClientToScreen(&rcB);
  testing_support::input::Click(rcB.CenterPoint());
  ASSERT_TRUE(WaitFor([&] { return !m_pFrame->commands.empty(); }));
  EXPECT_EQ(std::vector<UINT>{kIdToolBarB}, m_pFrame->commands);
  EXPECT_FALSE(pBar->ButtonAt(2)->IsCheckedOrPressed()) << "released";
  // A disabled button runs nothing.
  pBar->ButtonAt(0)->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
  CRect rcA = pBar->ButtonAt(0)->CalcPaintRect();
  pBar->ClientToScreen(&rcA);
  testing_support::input::Click(rcA.CenterPoint());
  PumpMessages(100);
  EXPECT_EQ(std::vector<UINT>{kIdToolBarB}, m_pFrame->commands);
}

// The frame with tool bars in three looks, as a user sees it; the checked
// button's face differs from the bar's background.
namespace {

// The places of the bars' disabled buttons on the screen, for the
// legibility check to leave out.
std::vector<RECT> DisabledButtons(std::initializer_list<CExtToolControlBar*> bars) {
  std::vector<RECT> places;
  for (CExtToolControlBar* pBar : bars)
    for (int i = 0; i < pBar->CountButtons(); ++i) {
      if (!pBar->ButtonAt(i)->IsDisabledItem()) continue;
      CRect rc = pBar->ButtonAt(i)->CalcPaintRect();
      pBar->ClientToScreen(&rc);
      places.push_back(rc);
    }
  return places;
}

// The largest difference (summed over the channels) between a pixel of the
// rectangle and its top-left pixel: how much a drawing stands out there.
int Contrast(const testing_support::DibSurface& surface, const CRect& rc) {
  const COLORREF clrBase = surface.Pixel(rc.left, rc.top);
  int nMax = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) {
      const COLORREF clr = surface.Pixel(x, y);
      nMax = std::max(nMax, std::abs(GetRValue(clr) - GetRValue(clrBase)) +
                                std::abs(GetGValue(clr) - GetGValue(clrBase)) +
                                std::abs(GetBValue(clr) - GetBValue(clrBase)));
    }
  return nMax;
}

}  // namespace

TEST_F(ToolBarFrameTest, ScreenshotsOfDockedToolBarsInThreeLooks) {
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, 0, kIdToolBarC, kIdToolBarA};
  CExtToolControlBar* pTop1 = NewBar(0xE908, AFX_IDW_DOCKBAR_TOP, {ids, ids + 5});
  CExtToolControlBar* pTop2 = NewBar(0xE909, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3});
  CExtToolControlBar* pLeft = NewBar(0xE90A, AFX_IDW_DOCKBAR_LEFT, {ids, ids + 5});
  pTop1->ButtonAt(1)->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
  pTop2->ButtonAt(0)->AttachMenu(::CreatePopupMenu(), false, true);
  pLeft->ButtonAt(3)->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"xp", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerXP); }},
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"office2007-obsidian",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  // A button's rectangle on the captured surface.
  auto onSurface = [&](CExtToolControlBar* pBar, const CRect& rcClient) {
    CRect rc = rcClient;
    pBar->ClientToScreen(&rc);
    rc.OffsetRect(-rcFrame.left, -rcFrame.top);
    return rc;
  };
  auto capture = [&](testing_support::DibSurface& surface) {
    for (CExtToolControlBar* pBar : {pTop1, pTop2, pLeft}) pBar->RedrawBar();
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(50);
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
  };
  auto noHover = [&] {
    return pTop1->m_nBtnIdxHover < 0 && pTop2->m_nBtnIdxHover < 0 && pLeft->m_nBtnIdxHover < 0;
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.make());
    Layout();
    // The pointer is parked away from the frame: no button is hot.
    input::MoveTo({rcFrame.right + 40, rcFrame.CenterPoint().y});
    ASSERT_TRUE(WaitFor(noHover));
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    capture(surface);
    surface.SavePng(std::string("toolbars-docked-") + look.name + ".png");
    testing_support::ExpectReadableScene(m_pFrame->m_hWnd, std::string("toolbars-docked-") + look.name,
                                         kKnownUnreadableScenes, DisabledButtons({pTop1, pTop2, pLeft}));
    // Decisive pixels: inside the checked button, away from its icon, and
    // in the bar's background just past the last button.
    const CRect rcChecked = onSurface(pTop1, pTop1->ButtonAt(1)->CalcPaintRect());
    const CRect rcLast = onSurface(pTop1, pTop1->ButtonAt(4)->CalcPaintRect());
    const COLORREF clrFace = surface.Pixel(rcChecked.left + 2, rcChecked.top + 2);
    const COLORREF clrIcon = surface.Pixel(rcChecked.CenterPoint().x, rcChecked.CenterPoint().y);
    EXPECT_EQ(RGB(30, 150, 30), clrIcon);
    const COLORREF clrBack = surface.Pixel(rcLast.right + 4, rcLast.top + 2);
    EXPECT_NE(clrBack, clrFace);
    const CRect rcPlain = onSurface(pTop1, pTop1->ButtonAt(0)->CalcPaintRect());
    // Between the button's edge and its icon.
    const CPoint ptPlainFace(rcPlain.left + 1, rcPlain.CenterPoint().y);
    // The drop-down arrow stands out of its part of the button.
    CRect rcArrow = onSurface(pTop2, pTop2->ButtonAt(0)->DropDownArea());
    rcArrow.DeflateRect(1, 1);
    EXPECT_GT(Contrast(surface, rcArrow), 150) << "the drop-down arrow is drawn";

    // The same frame with the disabled button enabled and the pointer on
    // the first button.
    CRect rcDisabled = onSurface(pLeft, pLeft->ButtonAt(3)->CalcPaintRect());
    rcDisabled.DeflateRect(2, 2);
    pLeft->ButtonAt(3)->ChangeStyleBits(0, CExtBarButton::STYLE_DISABLED);
    input::MoveTo(Center(pTop1, 0));
    ASSERT_TRUE(WaitFor([&] { return pTop1->m_nBtnIdxHover == 0; }));
    testing_support::DibSurface hot(rcFrame.Width(), rcFrame.Height());
    capture(hot);
    pLeft->ButtonAt(3)->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
    // The disabled caption is drawn, in the look's disabled colours.
    int nCaption = 0, nRecoloured = 0;
    for (int y = rcDisabled.top; y < rcDisabled.bottom; ++y)
      for (int x = rcDisabled.left; x < rcDisabled.right; ++x) {
        const COLORREF clr = surface.Pixel(x, y), clrBase = surface.Pixel(x, rcDisabled.top);
        if (std::abs(GetRValue(clr) - GetRValue(clrBase)) + std::abs(GetGValue(clr) - GetGValue(clrBase)) +
                std::abs(GetBValue(clr) - GetBValue(clrBase)) > 40)
          ++nCaption;
        if (clr != hot.Pixel(x, y)) ++nRecoloured;
      }
    EXPECT_GT(nCaption, 10) << "the disabled caption shows";
    EXPECT_GT(nRecoloured, 10) << "and differs from the enabled one";
    EXPECT_NE(surface.Pixel(ptPlainFace.x, ptPlainFace.y), hot.Pixel(ptPlainFace.x, ptPlainFace.y))
        << "the hovered button shows its hot face; parked, it showed none";
    EXPECT_EQ(RGB(200, 30, 30), hot.Pixel(rcPlain.CenterPoint().x, rcPlain.CenterPoint().y))
        << "with its icon";
    input::MoveTo({rcFrame.right + 40, rcFrame.CenterPoint().y});
    ASSERT_TRUE(WaitFor(noHover));
  }
}

TEST_F(ToolBarFrameTest, AButtonShowsItsNodesIconByTheNodesStyle) {
  const UINT ids[] = {kIdToolBarA};
  CExtToolControlBar* pBar = NewBar(0xE90C, AFX_IDW_DOCKBAR_TOP, {ids, ids + 1});
  CExtBarButton* pTBB = pBar->ButtonAt(0);
  CExtCmdIcon* pCommandIcon = g_CmdManager->FindCommandIcon(kProfile, kIdToolBarA);
  ASSERT_NE(nullptr, pCommandIcon);
  EXPECT_EQ(pCommandIcon, pTBB->FindIcon()) << "no node: the command's icon";

  CExtCustomizeCmdTreeNode node(kIdToolBarA, kIdToolBarA);
  pTBB->AssignActiveNode(&node);
  EXPECT_EQ(pCommandIcon, pTBB->FindIcon()) << "a node without its own icon";
  HBITMAP hBmp = ::CreateBitmap(16, 16, 1, 32, std::vector<DWORD>(256, 0xFF804020u).data());
  node.GetIcon().AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
  ::DeleteObject(hBmp);
  ASSERT_FALSE(node.GetIcon().IsEmpty());
  struct Row {
    DWORD flags;
    LPCTSTR toolbarText;
    const CExtCmdIcon* expected;
  } rows[] = {
      {0, "", &node.GetIcon()},
      {3, "Text", &node.GetIcon()},  // image and text
      {2, "Text", NULL},              // text only
      {CExtCustomizeCmdTreeNode::FLAG_AUTO_CHANGE, "", pCommandIcon},
  };
  for (const Row& row : rows) {
    node.ModifyFlags(row.flags, ~row.flags);
    node.SetToolbarText(row.toolbarText);
    EXPECT_EQ(row.expected, pTBB->FindIcon()) << std::hex << row.flags;
  }
  pTBB->AssignCommandId(0, true, false);
  EXPECT_EQ(nullptr, pTBB->FindIcon()) << "no command";
  pTBB->AssignActiveNode(NULL);
}

// Row backgrounds ----------------------------------------------------------------

namespace {

// Wants row ends and records them, with the rendering marker of the moment.
class CRowEndPainter : public CExtPaintManagerXP {
 public:
  struct Edge {
    int code;
    CRect rc;
    CObject* marker;
  };
  std::vector<Edge> edges;
  bool HasToolBarRightEdge(CExtToolControlBar*) override { return true; }
  void DrawToolBarRightEdge(CDC&, CExtToolControlBar*, INT nCode, const RECT& rc) override {
    edges.push_back({nCode, rc, g_pRenderingParentBackground});
  }
};

}  // namespace

TEST_F(ToolBarFrameTest, EveryRowOfAWrappedBarGetsItsBackgroundAndAChildIsPaintedMarked) {
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, kIdToolBarA, kIdToolBarB, kIdToolBarA};
  CExtToolControlBar* pBar = NewBar(0xE90B, AFX_IDW_DOCKBAR_TOP, {ids, ids + 5});
  CRowEndPainter* pPainter = new CRowEndPainter;
  g_PaintManager.SelectPainter(pPainter);
  // Three rows by hand: buttons 0-1, 2-3 and 4, 22 pixels apart.
  ASSERT_EQ(0, pBar->GetWrapMode());
  for (int i = 0; i < 5; ++i) {
    const int nRow = i / 2;
    pBar->ButtonAt(i)->PlaceAt(CRect(23 * (i % 2), 22 * nRow, 23 * (i % 2) + 23, 22 * nRow + 22));
    pBar->ButtonAt(i)->SetWrap(0, i == 1 || i == 3);
  }
  CExtToolControlBar::ChildBackgroundInfo_t info;
  ASSERT_TRUE(pBar->CollectRowBackgrounds(&info, NULL));
  ASSERT_EQ(3, info.m_arrRects.GetSize());
  EXPECT_EQ(1, info.m_arrCodes[0]);
  EXPECT_EQ(3, info.m_arrCodes[1]);
  EXPECT_EQ(pBar->CountButtons(), info.m_arrCodes[2]);
  EXPECT_EQ(0, info.m_arrRects[0].top);
  EXPECT_EQ(22, info.m_arrRects[0].bottom);
  EXPECT_EQ(22, info.m_arrRects[1].top);
  EXPECT_EQ(44, info.m_arrRects[1].bottom);
  EXPECT_EQ(66, info.m_arrRects[2].bottom);

  // Painting the rows into a child marks the bar for the time of it.
  const HWND hWndChild = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                           pBar->m_hWnd, NULL, NULL, NULL);
  info.m_pBar = pBar;
  info.m_hWndTarget = hWndChild;
  info.MapToClient();
  testing_support::DibSurface surface(200, 100);
  CDC dc;
  dc.Attach(surface.dc());
  pPainter->edges.clear();
  info.Paint(dc);
  dc.Detach();
  ASSERT_EQ(3u, pPainter->edges.size());
  for (const auto& edge : pPainter->edges) EXPECT_EQ(static_cast<CObject*>(pBar), edge.marker);
  EXPECT_EQ(nullptr, CExtPaintManager::g_pRenderingParentBackground) << "cleared after";

  // A control on a docked bar is no floating bar's child: nothing collected.
  CExtToolControlBar::ChildBackgroundInfo_t docked;
  EXPECT_FALSE(docked.Collect(hWndChild));
  g_PaintManager.SelectPainter(new CExtPaintManager);
  EXPECT_FALSE(pBar->CollectRowBackgrounds(&docked, NULL)) << "the base painter wants no row ends";
}

// Animation on checking -----------------------------------------------------------

namespace {

// Animates in four steps and records what it is asked to animate.
class CAnimKindButton : public CExtBarButton {
 public:
  CAnimKindButton(CExtToolControlBar* pBar, UINT nCmdID) : CExtBarButton(pBar, nCmdID) {}
  std::vector<std::pair<int, bool>> calls;
  CExtAnimationParameters params{4, 10};
  const CExtAnimationParameters* QueryAnimationParameters(int) const override { return &params; }
  bool TakeSnapshotAndAnimate(CDC*, const RECT*, bool bStart, int nKind) override {
    calls.push_back({nKind, bStart});
    return true;
  }
};

// Records the widths the bar is wrapped to.
class CWrapSpyBar : public CExtToolControlBar {
 public:
  std::vector<int> widths;
  int WrapToWidth(int nWidth, int nHeight) override {
    widths.push_back(nWidth);
    return CExtToolControlBar::WrapToWidth(nWidth, nHeight);
  }
};

}  // namespace

TEST_F(ToolBarFrameTest, CheckingAnimatesPressedThenReleasedAndADisabledOnlyChangeDoesNot) {
  const UINT ids[] = {kIdToolBarA};
  CExtToolControlBar* pBar = NewBar(0xE90C, AFX_IDW_DOCKBAR_TOP, {ids, ids + 1});
  CAnimKindButton* pButton = new CAnimKindButton(pBar, kIdToolBarB);
  ASSERT_TRUE(pBar->InsertButtonObject(-1, pButton, true));
  Layout();
  typedef std::vector<std::pair<int, bool>> Calls;
  const int kPressed = CExtBarButton::ANIMATION_PRESSED, kReleased = CExtBarButton::ANIMATION_RELEASED;
  const struct {
    UINT add, remove;
    Calls expected;
  } rows[] = {
      {CExtBarButton::STYLE_CHECKED, 0, {{kPressed, false}, {kPressed, true}}},
      {CExtBarButton::STYLE_DISABLED, 0, {}},  // still checked: the look of pushing stays
      {0, CExtBarButton::STYLE_DISABLED, {}},
      {0, CExtBarButton::STYLE_CHECKED, {{kReleased, false}, {kReleased, true}}},
      {CExtBarButton::STYLE_DISABLED, 0, {}},
      {CExtBarButton::STYLE_PRESSED, CExtBarButton::STYLE_DISABLED,
       {{kPressed, false}, {kPressed, true}}},
  };
  for (const auto& row : rows) {
    pButton->calls.clear();
    pButton->ChangeStyleBits(row.add, row.remove);
    EXPECT_EQ(row.expected, pButton->calls) << std::hex << row.add << " " << row.remove;
  }
}

TEST_F(ToolBarFrameTest, AFloatingBarIsTwoButtonsWideAtLeastAndItsWidthSearchFindsTheNarrowest) {
  const UINT one[] = {kIdToolBarA};
  CExtToolControlBar* pSmall = NewBar(0xE90D, AFX_IDW_DOCKBAR_TOP, {one, one + 1});
  // Without a title, which would widen the bar to show it whole.
  pSmall->SetWindowText("");
  pSmall->FloatAt(420, 260, CBRS_ALIGN_TOP);
  Layout();
  ASSERT_TRUE(pSmall->IsInFloatingFrame());
  const CSize d = pSmall->GetDefaultButtonSize();
  EXPECT_EQ(2 * d.cx, pSmall->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH).cx);

  const UINT six[] = {kIdToolBarA, kIdToolBarB, kIdToolBarA, kIdToolBarB, kIdToolBarA, kIdToolBarB};
  CWrapSpyBar* pBar = new CWrapSpyBar;
  NewBar(0xE90E, AFX_IDW_DOCKBAR_TOP, {six, six + 6}, pBar);
  pBar->FloatAt(300, 300, CBRS_ALIGN_TOP);
  Layout();
  ASSERT_TRUE(pBar->IsInFloatingFrame());
  ASSERT_EQ(d.cx, pBar->ButtonAt(0)->MeasureButton(*CDC::FromHandle(::GetDC(NULL)), d, true).cx);
  // 100 pixels give two rows (four and two); the narrowest width with two
  // rows holds three buttons a row.
  pBar->widths.clear();
  pBar->FitToLength(100, false);
  const int nMode = pBar->GetWrapMode();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(i == 2, pBar->ButtonAt(i)->GetWrap(nMode)) << i;
  ASSERT_FALSE(pBar->widths.empty());
  EXPECT_EQ(d.cx / 2, *std::min_element(pBar->widths.begin(), pBar->widths.end()))
      << "the search starts at half a button and never goes below";
}

TEST_F(ToolBarFrameTest, AThemedControlOnAFloatingBarGetsTheBarsRowsBehindItInOffice2007) {
  // The pointer stays off the bar: a hovered button would paint otherwise.
  testing_support::input::MoveTo({5, 5});
  const UINT ids[] = {kIdToolBarC, 0, kIdToolBarC};
  CExtToolControlBar* pBar = NewBar(0xE90F, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3});
  g_PaintManager.SelectPainter(new CExtPaintManagerOffice2007_R2_LunaBlue);
  pBar->FloatAt(300, 240, CBRS_ALIGN_TOP);
  Layout();
  ASSERT_TRUE(pBar->IsInFloatingFrame());
  CExtButton* pButton = new CExtButton;
  const CRect rcCtrl(2, 2, 40, 18);
  ASSERT_TRUE(pButton->Create("OK", WS_CHILD | BS_PUSHBUTTON, rcCtrl, pBar, 901));
  CExtToolControlBar::ChildBackgroundInfo_t info;
  ASSERT_TRUE(info.Collect(pButton->m_hWnd));
  EXPECT_EQ(pBar, info.m_pBar);
  ASSERT_GT(info.m_arrRects.GetSize(), 0);

  // The bar as it looks without the control, and the rows painted into the
  // control's place: the same pixels.
  CRect rcWindow, rcClient;
  pBar->GetWindowRect(&rcWindow);
  testing_support::DibSurface bar(rcWindow.Width(), rcWindow.Height());
  testing_support::RenderWindow(pBar->m_hWnd, bar);
  rcClient = rcCtrl;
  pBar->ClientToScreen(&rcClient);
  const CPoint ptOffset(rcClient.left - rcWindow.left, rcClient.top - rcWindow.top);
  info.MapToClient();
  testing_support::DibSurface behind(rcCtrl.Width(), rcCtrl.Height());
  behind.Fill(RGB(255, 0, 255));
  CDC dc;
  dc.Attach(behind.dc());
  info.Paint(dc);
  dc.Detach();
  EXPECT_EQ(nullptr, CExtPaintManager::g_pRenderingParentBackground);
  int nSame = 0, nMagenta = 0, nSamples = 0;
  for (int y = 0; y < rcCtrl.Height(); y += 3)
    for (int x = 0; x < rcCtrl.Width(); x += 3) {
      ++nSamples;
      const COLORREF c = behind.Pixel(x, y);
      if (c == RGB(255, 0, 255)) ++nMagenta;
      if (c == bar.Pixel(ptOffset.x + x, ptOffset.y + y)) ++nSame;
    }
  EXPECT_EQ(0, nMagenta);
  // Button texts aside, the bar's own pixels.
  EXPECT_GT(nSame * 3, nSamples * 2) << nSame << " of " << nSamples;
}

// A frame as a user sees it: two rows of tool bars at the top (the first
// with a themed edit on it), one at the left and one floating over the
// frame, in three looks.
TEST_F(ToolBarFrameTest, ScreenshotsOfRowsALeftBarAFloatingBarAndAControlInThreeLooks) {
  const UINT ids[] = {kIdToolBarA, kIdToolBarB, 0, kIdToolBarC, kIdToolBarA, kIdToolBarB};
  CExtToolControlBar* pTop1 = NewBar(0xE920, AFX_IDW_DOCKBAR_TOP, {ids, ids + 6});
  CExtToolControlBar* pTop2 = NewBar(0xE921, AFX_IDW_DOCKBAR_TOP, {ids, ids + 3});
  CExtToolControlBar* pTop3 = NewBar(0xE922, AFX_IDW_DOCKBAR_TOP, {ids + 3, ids + 6});
  CExtToolControlBar* pLeft = NewBar(0xE923, AFX_IDW_DOCKBAR_LEFT, {ids, ids + 5});
  CExtToolControlBar* pFloat = NewBar(0xE924, AFX_IDW_DOCKBAR_TOP, {ids, ids + 6});
  // Rows: pTop1 | pTop2 pTop3 (the outer dock bar keeps pTop3 after pTop2).
  CDockBar* pTop = static_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
  pTop->m_arrBars.RemoveAll();
  for (void* p : {static_cast<void*>(NULL), static_cast<void*>(pTop1), static_cast<void*>(NULL),
                  static_cast<void*>(pTop2), static_cast<void*>(pTop3), static_cast<void*>(NULL)})
    pTop->m_arrBars.Add(p);
  pTop->m_arrBars.Add(pFloat);
  pTop->m_arrBars.Add(NULL);
  CExtEdit* pEdit = new CExtEdit;
  ASSERT_TRUE(pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 70, 18), pTop1, 0x6180));
  pEdit->SetWindowText("Find");
  pTop1->ButtonAt(3)->AttachControl(pEdit);
  pTop1->ButtonAt(1)->ChangeStyleBits(CExtBarButton::STYLE_CHECKED, 0);
  pTop2->ButtonAt(0)->AttachMenu(::CreatePopupMenu(), false, true);
  pLeft->ButtonAt(3)->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  pFloat->FloatAt(rcFrame.left + 260, rcFrame.top + 200, CBRS_ALIGN_TOP);
  Layout();
  ASSERT_TRUE(pFloat->IsInFloatingFrame());
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  for (const auto& look : looks) {
    g_PaintManager.SelectPainter(look.make());
    Layout();
    for (CExtToolControlBar* pBar : {pTop1, pTop2, pTop3, pLeft, pFloat}) pBar->RedrawBar();
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CWnd* pFloatFrame = pFloat->GetParentFrame();
    pFloatFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pFloatFrame->RedrawWindow(NULL, NULL,
                              RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages(80);
    testing_support::DibSurface surface(rcFrame.Width(), rcFrame.Height());
    testing_support::CaptureScreen(m_pFrame->m_hWnd, surface);
    surface.SavePng(std::string("toolbars-rows-floating-") + look.name + ".png");
    // Decisive: the two top rows stand one below the other, the second row
    // holds two bars side by side, the control sits inside its bar, and the
    // floating bar's first icon shows where the bar floats.
    CRect rc1, rc2, rc3, rcEdit;
    pTop1->GetWindowRect(&rc1);
    pTop2->GetWindowRect(&rc2);
    pTop3->GetWindowRect(&rc3);
    pEdit->GetWindowRect(&rcEdit);
    EXPECT_LE(rc1.bottom, rc2.top + 1) << look.name;
    EXPECT_EQ(rc2.top, rc3.top) << look.name;
    EXPECT_LE(rc2.right, rc3.left) << look.name;
    EXPECT_TRUE(pEdit->IsWindowVisible()) << look.name;
    EXPECT_EQ(70, rcEdit.Width()) << look.name << ": the control keeps its own size";
    EXPECT_TRUE(rc1.PtInRect(rcEdit.CenterPoint())) << look.name;
    CRect rcIcon = pFloat->ButtonAt(0)->CalcPaintRect();
    pFloat->ClientToScreen(&rcIcon);
    const CPoint ptIcon(rcIcon.CenterPoint().x - rcFrame.left, rcIcon.CenterPoint().y - rcFrame.top);
    EXPECT_EQ(RGB(200, 30, 30), surface.Pixel(ptIcon.x, ptIcon.y)) << look.name;
  }
}
