// Colour buttons of tool bars: the icon registered for the command by kind
// and colour, the colour setters, the main part's notification, the colour
// popup opened and chosen from with real input, the options a command node
// rules, the customize site's colours, and the button put into a menu.
#include "uilib/toolbars/CExtBarColorButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using testing_support::DibSurface;
using testing_support::WaitFor;
namespace input = testing_support::input;

namespace {

const UINT kIdColorA = 0x6601, kIdColor = 0x6602;
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 128, 0);
const COLORREF kBack = RGB(0x12, 0x34, 0x56);
typedef CExtCustomizeCmdTreeNode Node;

// A frame that records the colour notifications it is sent or posted.
class CColorFrame : public CFrameWnd {
 public:
  struct Note {
    UINT message;
    COLORREF clr;
    LPARAM lParam;
  };
  std::vector<Note> notes;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally ||
        message == CExtPopupColorMenuWnd::g_nMsgNotifyColorChanged)
      notes.push_back({message, COLORREF(wParam), lParam});
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A site that supplies colours and texts and may take a colour itself.
class CColorSite : public CExtCustomizeSite {
 public:
  COLORREF clrCurrent = COLORREF(-1), clrDefault = COLORREF(-1);  // -1: not supplied
  bool bTakeChoice = false;
  int nChanged = 0;
  bool GetColorItemColor(CExtBarButton*, Node*, COLORREF& clr, int nWhich) override {
    const COLORREF clrOwn = nWhich == 0 ? clrCurrent : clrDefault;
    if (clrOwn == COLORREF(-1)) return false;
    clr = clrOwn;
    return true;
  }
  bool GetColorDefaultButtonText(CExtBarButton*, Node*, CString& sText) override {
    sText = "Site default";
    return true;
  }
  bool OnColorItemChanged(Node*, COLORREF) override {
    ++nChanged;
    return bTakeChoice;
  }
};

// The command's registered icon drawn on kBack; false without an icon.
bool DrawIcon(LPCTSTR strProfile, UINT nCmdID, DibSurface& surface) {
  CExtCmdIcon* pIcon = g_CmdManager->FindCommandIcon(strProfile, nCmdID);
  if (pIcon == NULL || pIcon->IsEmpty()) return false;
  surface.Fill(kBack);
  const HICON hIcon = pIcon->CreateIconHandle(false);
  ::DrawIconEx(surface.dc(), 0, 0, hIcon, 16, 16, 0, NULL, DI_NORMAL);
  ::DestroyIcon(hIcon);
  return true;
}

COLORREF IconPixel(LPCTSTR strProfile, UINT nCmdID, int x, int y) {
  DibSurface surface(16, 16);
  return DrawIcon(strProfile, nCmdID, surface) ? surface.Pixel(x, y) : COLORREF(-2);
}

int CountIconPixels(LPCTSTR strProfile, UINT nCmdID, COLORREF clr) {
  DibSurface surface(16, 16);
  if (!DrawIcon(strProfile, nCmdID, surface)) return 0;
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) n += surface.Pixel(x, y) == clr ? 1 : 0;
  return n;
}

bool ColorMenuReady() {
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  return pMenu != NULL && pMenu->GetSafeHwnd() != NULL && pMenu->IsAnimationFinished();
}

class ColorButtonTest : public ::testing::Test {
 protected:
  static constexpr const char* kProfile = "color-button-profile";
  void SetUp() override {
    m_pFrame = new CColorFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(40, 40, 640, 440)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    ASSERT_TRUE(CExtControlBar::FrameEnableDocking(m_pFrame));
    ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, m_pFrame->m_hWnd));
    for (UINT nID : {kIdColorA, kIdColor}) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nID);
      ASSERT_NE(nullptr, pCmd);
      pCmd->m_sMenuText.Format("Colour %X", nID & 0xF);
    }
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(m_pBar->Create("tool bar", m_pFrame, 0xE907,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    const UINT ids[] = {kIdColorA};
    ASSERT_TRUE(m_pBar->InitButtonsFromIds(ids, 1));
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->RecalcLayout();
  }
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(m_pBar->GetSafeHwnd())) m_pBar->SetOwnerCustomizeSite(NULL);
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(kProfile);
  }
  // Adds a split colour button to the bar and lays the bar out.
  CExtBarColorButton* AddButton(CExtBarColorButton* pButton) {
    pButton->SetSplitDropDown(true);
    EXPECT_TRUE(m_pBar->InsertButtonObject(-1, pButton, false));
    m_pFrame->RecalcLayout();
    m_pBar->UpdateWindow();
    return pButton;
  }
  POINT ScreenPoint(POINT ptClient) {
    m_pBar->ClientToScreen(&ptClient);
    return ptClient;
  }
  // Points of the main part near its two ends: clicks at both are never
  // taken for a double click.
  POINT MainPart(CExtBarButton* pButton, bool bNearArrow) {
    const CRect rc = pButton->CalcPaintRect(), rcArrow = pButton->DropDownArea();
    return ScreenPoint(CPoint(bNearArrow ? rcArrow.left - 3 : rc.left + 3, rc.CenterPoint().y));
  }
  POINT Arrow(CExtBarButton* pButton) { return ScreenPoint(pButton->DropDownArea().CenterPoint()); }

  CColorSite m_site;
  CColorFrame* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
};

}  // namespace

TEST_F(ColorButtonTest, TheIconFollowsTheKindAndTheCurrentColour) {
  // Swatch: coloured inside a black frame. Frame: coloured ring, see-through
  // centre. Letter: a coloured glyph on a see-through ground.
  const struct {
    int nKind;
    POINT ptColour, ptOther;
    COLORREF clrOther;
  } kRows[] = {
      {CExtBarColorButton::ICON_SWATCH, {8, 8}, {0, 8}, RGB(0, 0, 0)},
      {CExtBarColorButton::ICON_FRAME, {1, 8}, {8, 8}, kBack},
      {CExtBarColorButton::ICON_LETTER, {-1, -1}, {0, 15}, kBack},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.nKind);
    CExtBarColorButton button(m_pBar, kIdColor, 0, kRed, kGreen, 0, true, true, NULL, NULL,
                              row.nKind);
    auto colourShown = [&](COLORREF clr) {
      if (row.ptColour.x >= 0) return IconPixel(kProfile, kIdColor, row.ptColour.x, row.ptColour.y) == clr;
      return CountIconPixels(kProfile, kIdColor, clr) > 10;
    };
    EXPECT_TRUE(colourShown(kRed));
    EXPECT_EQ(row.clrOther, IconPixel(kProfile, kIdColor, row.ptOther.x, row.ptOther.y));
    // The current colour changes the icon; the default colour does not.
    button.SetColor(kBlue, false);
    EXPECT_EQ(kBlue, button.GetColor(true));
    EXPECT_TRUE(colourShown(kBlue));
    EXPECT_FALSE(colourShown(kRed));
    button.SetColor(kRed, true);
    EXPECT_EQ(kRed, button.GetColor(false));
    EXPECT_EQ(kBlue, button.GetColor(true));
    EXPECT_TRUE(colourShown(kBlue));
    EXPECT_FALSE(colourShown(kRed));
  }
}

TEST_F(ColorButtonTest, TheMainPartAppliesTheCurrentColourEveryTime) {
  // Without a node the frame hears the button's own value; with one, the
  // node's user data, unless the site takes the colour.
  const struct {
    const char* name;
    bool bNode, bSiteTakes;
    LPARAM lExpected;  // -1: nothing reaches the frame
  } kRows[] = {
      {"own value", false, false, 0x77},
      {"node's value", true, false, 0x5151},
      {"the site takes it", true, true, -1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    m_pBar->SetOwnerCustomizeSite(&m_site);
    m_site.bTakeChoice = row.bSiteTakes;
    m_site.nChanged = 0;
    Node node(kIdColor, kIdColor, NULL, Node::FLAG_COLOR);
    node.SetUserData(0x5151);
    auto* pButton = AddButton(new CExtBarColorButton(m_pBar, kIdColor, 0, kGreen, kRed, 0x77));
    if (row.bNode) {
      pButton->AssignActiveNode(&node);
      pButton->SetSplitDropDown(true);  // the node keeps it now
    }
    m_pFrame->notes.clear();
    for (bool bNearArrow : {false, true}) input::Click(MainPart(pButton, bNearArrow));
    if (row.lExpected < 0) {
      EXPECT_EQ(2, m_site.nChanged);
      EXPECT_TRUE(m_pFrame->notes.empty());
    } else {
      ASSERT_EQ(2u, m_pFrame->notes.size()) << "once per click, the colour unchanged";
      for (const auto& note : m_pFrame->notes) {
        EXPECT_EQ(CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally, note.message);
        EXPECT_EQ(kGreen, note.clr);
        EXPECT_EQ(row.lExpected, note.lParam);
      }
    }
    EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
    m_pBar->DeleteButtonAt(m_pBar->FindButtonIndex(pButton));
  }
}

TEST_F(ColorButtonTest, TheArrowOpensThePopupAndACellIsChosen) {
  auto* pButton = AddButton(new CExtBarColorButton(m_pBar, kIdColor, 0, kGreen, kRed, 0x99, true,
                                                   false, "None", NULL));
  // Disabled: no popup.
  pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0);
  m_pBar->Invalidate();
  input::Click(Arrow(pButton));
  EXPECT_FALSE(CExtPopupMenuWnd::IsMenuTracking());
  pButton->ChangeStyleBits(0, CExtBarButton::STYLE_DISABLED);
  m_pBar->Invalidate();

  input::Click(Arrow(pButton));
  ASSERT_TRUE(WaitFor(ColorMenuReady));
  auto* pPopup = dynamic_cast<CExtPopupColorMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
  ASSERT_NE(nullptr, pPopup);
  EXPECT_EQ(kGreen, pPopup->m_clrInitial);
  EXPECT_EQ(kRed, pPopup->m_clrDefault);
  EXPECT_EQ(0x99, pPopup->m_lParamCookie);
  EXPECT_EQ(CExtPopupColorMenuWnd::BUTTON_DEFAULT, pPopup->m_nButtonFlags);
  EXPECT_EQ(CString("None"), pPopup->m_sDefaultButtonText);
  EXPECT_EQ(m_pFrame->GetSafeHwnd(), pPopup->m_hWndNotifyColorChanged);
  EXPECT_EQ(m_pBar->FindButtonIndex(pButton), m_pBar->m_nBtnIdxMenuTracking);

  // A click on a cell sends the final choice with the button's value.
  const INT nCell = 12;
  const COLORREF clrCell = pPopup->GetColorAt(nCell);
  CPoint ptCell = pPopup->GetCellRect(nCell).CenterPoint();
  pPopup->ClientToScreen(&ptCell);
  m_pFrame->notes.clear();
  input::Click(ptCell);
  const CColorFrame::Note* pFinal = NULL;
  ASSERT_TRUE(WaitFor([&] {
    for (const auto& note : m_pFrame->notes)
      if (note.message == CExtPopupColorMenuWnd::g_nMsgNotifyColorChangedFinally) pFinal = &note;
    return pFinal != NULL;
  }));
  EXPECT_EQ(clrCell, pFinal->clr);
  EXPECT_EQ(0x99, pFinal->lParam);
  EXPECT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  // The application stores the choice; the button keeps its own until then.
  EXPECT_EQ(kGreen, pButton->GetColor(true));
}

TEST_F(ColorButtonTest, ANodeRulesTheOptionsAndTheValue) {
  CExtBarColorButton button(m_pBar, kIdColor, 0, kGreen, kRed, 0x10, false, true);
  EXPECT_FALSE(button.IsDefaultColorButtonShown());
  EXPECT_TRUE(button.IsCustomColorButtonShown());
  const struct {
    DWORD dwFlags;
    bool bDefault, bCustom;
  } kRows[] = {
      {0, false, false},
      {Node::FLAG_COLOR_OPTION_1, true, false},
      {Node::FLAG_COLOR_OPTION_2, false, true},
      {Node::FLAG_COLOR_OPTION_1 | Node::FLAG_COLOR_OPTION_2, true, true},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.dwFlags);
    Node node(kIdColor, kIdColor, NULL, Node::FLAG_COLOR | row.dwFlags);
    node.SetUserData(0x4242);
    button.AssignActiveNode(&node);
    EXPECT_EQ(row.bDefault, button.IsDefaultColorButtonShown());
    EXPECT_EQ(row.bCustom, button.IsCustomColorButtonShown());
    EXPECT_EQ(0x4242, button.GetNotifyValue());
    // The setters write the node and the button's own bits.
    button.ShowDefaultColorButton(!row.bDefault);
    button.SetNotifyValue(0x4343);
    EXPECT_EQ(!row.bDefault, (node.GetFlags() & Node::FLAG_COLOR_OPTION_1) != 0);
    EXPECT_EQ(DWORD(0x4343), node.GetUserData());
    button.AssignActiveNode(NULL);
    EXPECT_EQ(!row.bDefault, button.IsDefaultColorButtonShown());
    EXPECT_EQ(0x4343, button.GetNotifyValue());
    button.ShowDefaultColorButton(false);
  }
}

TEST_F(ColorButtonTest, TheSiteMakesColourButtonsWithItsColours) {
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  m_pBar->SetOwnerCustomizeSite(&m_site);
  m_site.clrCurrent = kBlue;
  m_site.clrDefault = kGreen;
  Node node(kIdColor, kIdColor, NULL, Node::FLAG_COLOR | Node::FLAG_COLOR_OPTION_2);
  node.SetUserData(0x3131);
  std::unique_ptr<CExtBarButton> pTBB(m_site.CreateButtonForNode(m_pBar, NULL, &node));
  auto* pButton = dynamic_cast<CExtBarColorButton*>(pTBB.get());
  ASSERT_NE(nullptr, pButton);
  EXPECT_EQ(&node, pButton->CommandNode());
  EXPECT_EQ(0x3131, pButton->GetNotifyValue());
  EXPECT_FALSE(pButton->IsDefaultColorButtonShown());
  EXPECT_TRUE(pButton->IsCustomColorButtonShown());
  EXPECT_EQ(CString("Site default"), pButton->GetDefaultColorButtonText());
  // The stored colours came from the site: they stay when it stops
  // answering.
  m_site.clrCurrent = m_site.clrDefault = COLORREF(-1);
  EXPECT_EQ(kBlue, pButton->GetColor(true));
  EXPECT_EQ(kGreen, pButton->GetColor(false));
  // A changed colour is shown to the site before it is stored.
  pButton->SetColor(kRed, false);
  EXPECT_EQ(1, m_site.nChanged);
  EXPECT_EQ(kRed, pButton->GetColor(true));
}

TEST_F(ColorButtonTest, InAMenuTheButtonIsItsColourPopupOrItsNodesItem) {
  auto* pButton = AddButton(new CExtBarColorButton(m_pBar, kIdColor, 0, kGreen, kRed, 0x21));
  // Outside a frame's docking: a sub-menu that is the colour popup.
  CFrameWnd* pDockSite = m_pBar->m_pDockSite;
  m_pBar->m_pDockSite = NULL;
  for (bool bDisabled : {false, true}) {
    SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
    const UINT D = CExtBarButton::STYLE_DISABLED;
    pButton->ChangeStyleBits(bDisabled ? D : 0, bDisabled ? 0 : D);
    std::unique_ptr<CExtPopupMenuWnd> pMenu(new CExtPopupMenuWnd);
    ASSERT_TRUE(pMenu->InitTopLevel(m_pFrame->GetSafeHwnd()));
    ASSERT_TRUE(pButton->InsertIntoMenu(pMenu.get()));
    ASSERT_EQ(1, pMenu->GetItemCount());
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(0);
    EXPECT_EQ(CString("Colour 2"), CString(mi.GetText()));
    EXPECT_EQ(!bDisabled, mi.IsEnabled());
    auto* pSub = dynamic_cast<CExtPopupColorMenuWnd*>(pMenu->GetItemSubMenu(0));
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(kGreen, pSub->m_clrInitial);
    EXPECT_EQ(kRed, pSub->m_clrDefault);
    EXPECT_EQ(0x21, pSub->m_lParamCookie);
  }
  m_pBar->m_pDockSite = pDockSite;
  // In the docking: the command's own item.
  std::unique_ptr<CExtPopupMenuWnd> pMenu(new CExtPopupMenuWnd);
  ASSERT_TRUE(pMenu->InitTopLevel(m_pFrame->GetSafeHwnd()));
  ASSERT_TRUE(pButton->InsertIntoMenu(pMenu.get()));
  ASSERT_EQ(1, pMenu->GetItemCount());
  EXPECT_EQ(kIdColor, pMenu->GetItemAt(0).GetCmdID());
  EXPECT_EQ(nullptr, pMenu->GetItemSubMenu(0));
}

// In a frame's docking the button becomes its node's colour item, whose
// picture shows the colour the button applies now, as the button itself
// does: not the colour the popup's default button picks, unless the site
// gives no current one.
TEST_F(ColorButtonTest, InAMenuTheNodesColourItemShowsTheCurrentColour) {
  ASSERT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE));
  m_pBar->SetOwnerCustomizeSite(&m_site);
  Node node(kIdColor, kIdColor, NULL, Node::FLAG_COLOR | Node::FLAG_COLOR_OPTION_1);
  auto* pButton = AddButton(new CExtBarColorButton(m_pBar, kIdColor, 0, kGreen, kRed));
  pButton->AssignActiveNode(&node);
  // The node is this test's: the button lets go of it however the test ends.
  struct Release {
    CExtBarButton* pButton;
    ~Release() { pButton->AssignActiveNode(NULL); }
  } release{pButton};
  const struct {
    const char* pszCase;
    COLORREF clrCurrent, clrDefault, clrShown;
  } kRows[] = {
      {"the site gives both colours", kGreen, kRed, kGreen},
      {"the site gives the default colour only", COLORREF(-1), kBlue, kBlue},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.pszCase);
    m_site.clrCurrent = row.clrCurrent;
    m_site.clrDefault = row.clrDefault;
    std::unique_ptr<CExtPopupMenuWnd> pMenu(new CExtPopupMenuWnd);
    ASSERT_TRUE(pMenu->InitTopLevel(m_pFrame->GetSafeHwnd()));
    ASSERT_TRUE(pButton->InsertIntoMenu(pMenu.get()));
    ASSERT_EQ(1, pMenu->GetItemCount());
    auto* pSub = dynamic_cast<CExtPopupColorMenuWnd*>(pMenu->GetItemSubMenu(0));
    ASSERT_NE(nullptr, pSub) << "the node's colour item";
    EXPECT_EQ(row.clrDefault, pSub->m_clrDefault) << "what the default button picks";
    // The item's swatch drawn: its inside is the colour shown, nothing of
    // it the other one.
    const CExtCmdIcon& icon = pMenu->GetItemAt(0).GetIcon();
    ASSERT_FALSE(icon.IsEmpty());
    DibSurface surface(16, 16);
    surface.Fill(kBack);
    const HICON hIcon = const_cast<CExtCmdIcon&>(icon).CreateIconHandle(false);
    ::DrawIconEx(surface.dc(), 0, 0, hIcon, 16, 16, 0, NULL, DI_NORMAL);
    ::DestroyIcon(hIcon);
    int nShown = 0, nOther = 0;
    const COLORREF clrOther = row.clrShown == row.clrDefault ? kGreen : row.clrDefault;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        nShown += surface.Pixel(x, y) == row.clrShown ? 1 : 0;
        nOther += surface.Pixel(x, y) == clrOther ? 1 : 0;
      }
    EXPECT_GE(nShown, 100);
    EXPECT_EQ(0, nOther);
  }
}
