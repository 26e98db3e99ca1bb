// The ribbon in the classic looks: metrics and button sizes, the large
// icon made from the small one, and which push buttons, separators and tab
// items the ribbon painters ask for.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters/ElementTestSupport.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>

using namespace colours_test;

namespace {

// A ribbon button with a caption and an icon of the test's choosing.
template <class TButton>
class Captioned : public TButton {
 public:
  explicit Captioned(CExtToolControlBar* pBar = nullptr, UINT nCmdID = 1)
      : TButton(pBar, nCmdID) {}
  CString m_sCaption;
  CExtCmdIcon* m_pIcon = nullptr;
  CString CaptionText() const override { return m_sCaption; }
  CExtCmdIcon* FindIcon() const override { return m_pIcon; }
};
typedef Captioned<CExtRibbonButton> TestButton;
typedef Captioned<CExtRibbonButtonGroup> TestGroup;

struct RecordedSeparator {
  CRect rc;
  bool bVertical, bNoBackground;
};
struct RecordedTab {
  CRect rcItem;
  bool bSelected, bHorizontal;
  COLORREF clrText;
};

// Also records separators and tab items.
class RibbonLook : public RecordingLook<CExtPaintManager> {
 public:
  std::vector<RecordedSeparator> m_separators;
  std::vector<RecordedTab> m_tabs;
  void DrawSeparator(CDC&, const RECT& rc, bool bVertical, bool bNoBackground, CObject*,
                     LPARAM) override {
    m_separators.push_back({rc, bVertical, bNoBackground});
  }
  void DrawTabItem(CDC&, const RECT&, bool, bool bHorizontal, bool bSelected, bool, bool, bool,
                   bool, const RECT& rcItem, INT, INT, HFONT, LPCTSTR, CExtCmdIcon*, CObject*,
                   LPARAM, COLORREF clrText, COLORREF, COLORREF, COLORREF, COLORREF) override {
    m_tabs.push_back({rcItem, bSelected, bHorizontal, clrText});
  }
};

// A 16 x 16 icon of one colour.
void MakeIcon(CExtCmdIcon& icon, COLORREF clr) {
  HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(clr);
  ASSERT_NE(nullptr, hIcon);
  icon.AssignFromIconHandle(hIcon, false);
  ::DestroyIcon(hIcon);
}

}  // namespace

// Metrics --------------------------------------------------------------------------------------

TEST(RibbonMetricsTest, ConstantAnswersAtNinetySixDpi) {
  ASSERT_EQ(96, g_PaintManagerHolder.m_nDpiY);
  CExtPaintManager base;
  CExtPaintManagerXP xp;
  CExtPaintManagerOffice2003 office;
  for (CExtPaintManager* pm : {static_cast<CExtPaintManager*>(&base),
                               static_cast<CExtPaintManager*>(&xp),
                               static_cast<CExtPaintManager*>(&office)}) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(24, pm->GetRibbonTabHeight(nullptr));
    EXPECT_EQ(24, pm->GetRibbonQuickAccessHeight(nullptr));
    EXPECT_EQ(36, pm->GetRibbonCaptionMetric(nullptr));
    EXPECT_EQ(-1, pm->GetRibbonGroupCaptionHeight(nullptr));
    EXPECT_TRUE(pm->IsRibbonGroupCaptionAtTop(nullptr));
    EXPECT_FALSE(pm->IsRibbonIntegratedInFrame(nullptr));
    CRect rc;
    pm->GetRibbonPageMargins(rc, nullptr);
    EXPECT_EQ(CRect(3, 3, 3, 3), rc);
    pm->GetRibbonPopupMargins(rc, nullptr);
    EXPECT_EQ(pm == &base ? CRect(2, 2, 2, 2) : CRect(1, 1, 1, 1), rc);
    CSize size;
    pm->GetRibbonIconSize(size, nullptr, 2);
    EXPECT_EQ(CSize(32, 32), size);
    pm->GetRibbonIconSize(size, nullptr, -1);
    EXPECT_EQ(CSize(32, 32), size);
    pm->GetRibbonIconSize(size, nullptr, 1);
    EXPECT_EQ(CSize(16, 16), size);
    pm->GetDialogLauncherSize(size, nullptr, nullptr);
    EXPECT_EQ(CSize(17, 15), size);
    pm->GetGalleryItemSpacing(size, nullptr, 0, 0);
    EXPECT_EQ(CSize(-1, -1), size);
    EXPECT_TRUE(pm->GetGalleryItemStyle(nullptr) == NULL);
  }
}

TEST(RibbonMetricsTest, GroupMarginsByPlace) {
  CExtPaintManager pm;
  CExtRibbonPage page;
  // Command 0 would make separators of them.
  CExtRibbonButtonGroup group(&page, 1), nestedGroup(&page, 1);
  CExtRibbonButtonToolGroup toolGroup(&page, 1);
  CExtRibbonButton inToolGroup(&page, 1), inGroup(&page, 1), loose(&page, 1), inNested(&page, 1);
  CExtBarButton plain(&page, 1), separator(&page, 0);
  nestedGroup.SetParentButton(&group);
  toolGroup.SetParentButton(&group);
  inToolGroup.SetParentButton(&toolGroup);
  inGroup.SetParentButton(&group);
  inNested.SetParentButton(&nestedGroup);
  const struct {
    const char* name;
    CExtBarButton* pTBB;
    CRect rcExpected;
  } kRows[] = {
      {"separator", &separator, {1, 1, 1, 1}},
      {"top group", &group, {2, 2, 2, 2}},
      {"tool group in a group", &toolGroup, {1, 0, 1, 0}},
      {"group in a group", &nestedGroup, {0, 0, 0, 0}},
      {"button in a tool group", &inToolGroup, {0, 0, 0, 0}},
      {"button in a top group", &inGroup, {2, 0, 2, 0}},
      {"button in a nested group", &inNested, {3, 0, 3, 0}},
      {"button without group", &loose, {3, 0, 3, 0}},
      {"plain bar button", &plain, {0, 0, 0, 0}},
  };
  for (const auto& row : kRows) {
    CRect rc(9, 9, 9, 9);
    pm.CalcRibbonGroupMargins(rc, row.pTBB);
    EXPECT_EQ(row.rcExpected, rc) << row.name;
  }
}

TEST(RibbonMetricsTest, ButtonSizes) {
  ASSERT_EQ(96, g_PaintManagerHolder.m_nDpiX);
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  CExtPaintManager* pm = g_PaintManagerHolder.GetManager();
  Canvas canvas(10, 10);
  CExtRibbonNode node;
  TestButton button;
  button.AssignActiveNode(&node);
  CSize size;

  // The smallest large and small buttons.
  button.m_sCaption = "A";
  pm->CalcRibbonButtonSize(size, canvas.dc(), 2, &button);
  EXPECT_EQ(CSize(42, 66), size);
  CExtCmdIcon icon;
  MakeIcon(icon, RGB(200, 0, 0));
  button.m_pIcon = &icon;
  pm->CalcRibbonButtonSize(size, canvas.dc(), 0, &button);
  EXPECT_EQ(CSize(22, 22), size);

  // Line feeds make one line below the large size, two lines at it.
  button.m_pIcon = nullptr;
  CSize sizeOneLine, sizeTwoLines;
  button.m_sCaption = "Paste  Special";
  pm->CalcRibbonButtonSize(sizeOneLine, canvas.dc(), 1, &button);
  button.m_sCaption = "Paste\r\nSpecial";
  pm->CalcRibbonButtonSize(sizeTwoLines, canvas.dc(), 1, &button);
  EXPECT_EQ(sizeOneLine, sizeTwoLines);
  button.m_sCaption = "Paste Special Very Long Caption";
  CSize sizeLargeOne, sizeLargeThree;
  pm->CalcRibbonButtonSize(sizeLargeOne, canvas.dc(), 2, &button);
  button.m_sCaption = "Paste\nSpecial Very\nLong Caption";
  pm->CalcRibbonButtonSize(sizeLargeThree, canvas.dc(), 2, &button);
  EXPECT_GT(sizeLargeThree.cy, sizeLargeOne.cy);
  EXPECT_LT(sizeLargeThree.cx, sizeLargeOne.cx);

  // The button's own level: medium here.
  node.SetLevelValue(1, 0);
  pm->CalcRibbonButtonSize(size, canvas.dc(), -1, &button);
  EXPECT_EQ(sizeOneLine.cy, size.cy);
  EXPECT_GE(size.cy, 22);

  // Separators and buttons without a node.
  CExtBarButton separator(nullptr, 0);
  pm->CalcRibbonButtonSize(size, canvas.dc(), 2, &separator);
  EXPECT_EQ(CSize(2, 2), size);
  TestButton noNode;
  noNode.m_sCaption = "A";
  pm->CalcRibbonButtonSize(size, canvas.dc(), 2, &noNode);
  EXPECT_EQ(CSize(0, 0), size);
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
}

TEST(RibbonMetricsTest, TextAndPageBodyHeights) {
  ASSERT_EQ(96, g_PaintManagerHolder.m_nDpiY);
  PinnedStyleLook<CExtPaintManager> pm;
  pm.Prepare();
  // The caption font's height, 4 pixels taller at 96 dots per inch.
  HDC hDC = ::GetDC(NULL);
  HGDIOBJ hOld = ::SelectObject(hDC, pm.m_FontClearType2.GetSafeHandle());
  TEXTMETRICA tm = {};
  ::GetTextMetricsA(hDC, &tm);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(NULL, hDC);
  const INT nTextHeight = tm.tmHeight + 4;
  EXPECT_EQ(nTextHeight, pm.GetRibbonButtonTextHeight(nullptr));

  CExtRibbonPage page;
  CExtRibbonButton button(&page, 1);
  EXPECT_EQ(95, pm.GetRibbonPageBodyHeight(&page));
  EXPECT_EQ(nTextHeight, pm.GetRibbonButtonTextHeight(&button));
  EXPECT_TRUE(pm.IsDialogLauncherVisible(&button));
  // A popup copy of the page has no caption band.
  page.m_nRibbonPageFlags = CExtRibbonPage::FLAG_POPUP_COPY;
  EXPECT_EQ(95 - nTextHeight, pm.GetRibbonPageBodyHeight(&page));
  EXPECT_EQ(95 - nTextHeight, pm.GetRibbonPageBodyHeight(&button));
  EXPECT_EQ(0, pm.GetRibbonButtonTextHeight(&button));
  EXPECT_FALSE(pm.IsDialogLauncherVisible(&button));
  // ... unless it keeps the full layout.
  page.m_nRibbonPageFlags |= CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT;
  EXPECT_EQ(95, pm.GetRibbonPageBodyHeight(&page));
  EXPECT_TRUE(pm.IsDialogLauncherVisible(&button));
  CExtBarButton offPage(nullptr, 1);
  EXPECT_FALSE(pm.IsDialogLauncherVisible(&offPage));
}

TEST(RibbonMetricsTest, LargeIconMadeOnceFromTheSmallOne) {
  CExtPaintManager pm;
  CExtRibbonNode node;
  TestButton button;
  EXPECT_EQ(nullptr, pm.GetRibbonButtonIcon(&button));
  EXPECT_EQ(nullptr, pm.GetRibbonButtonIcon(nullptr));
  button.AssignActiveNode(&node);
  EXPECT_EQ(nullptr, pm.GetRibbonButtonIcon(&button));  // both icons empty
  MakeIcon(node.m_iconSmall, RGB(0, 160, 0));
  CExtCmdIcon* pIcon = pm.GetRibbonButtonIcon(&button);
  ASSERT_EQ(&node.m_iconLarge, pIcon);
  EXPECT_EQ(CSize(32, 32), pIcon->GetSize());
  EXPECT_EQ(CSize(16, 16), node.m_iconSmall.GetSize());
  // Once made it stays: a changed small icon is not scaled again.
  node.m_iconSmall.Empty();
  EXPECT_EQ(&node.m_iconLarge, pm.GetRibbonButtonIcon(&button));
  EXPECT_EQ(CSize(32, 32), node.m_iconLarge.GetSize());
}

// Painting ---------------------------------------------------------------------------------------

TEST(RibbonPaintTest, PageBackgroundPerLook) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  PinnedStyleLook<CExtPaintManager> base;
  base.Prepare();
  Canvas canvas(40, 30);
  base.DrawRibbonPageBackground(canvas.dc(), CRect(0, 0, 40, 30), nullptr);
  EXPECT_EQ(kBackdrop, canvas.Pixel(1, 10));
  EXPECT_EQ(kH, canvas.Pixel(2, 0));
  EXPECT_EQ(kS, canvas.Pixel(37, 29));
  EXPECT_TRUE(Near(kF, canvas.Pixel(20, 1)));
  EXPECT_TRUE(Near(kH, canvas.Pixel(20, 28)));

  PinnedStyleLook<CExtPaintManagerStudio2005> studio;
  studio.Prepare();
  Canvas reversed(40, 30);
  studio.DrawRibbonPageBackground(reversed.dc(), CRect(0, 0, 40, 30), nullptr);
  const COLORREF clrShadow = studio.ColorByIndex(COLOR_BTNSHADOW);
  EXPECT_EQ(clrShadow, reversed.Pixel(2, 0));
  EXPECT_EQ(clrShadow, reversed.Pixel(37, 29));
  EXPECT_TRUE(Near(studio.ColorByIndex(COLOR_BTNHIGHLIGHT), reversed.Pixel(20, 1)));
  EXPECT_TRUE(Near(studio.ColorByIndex(COLOR_BTNFACE), reversed.Pixel(20, 28)));
}

TEST(RibbonPaintTest, SeparatorsAreWidenedToThreePixels) {
  RibbonLook pm;
  pm.Prepare();
  Canvas canvas(40, 40);
  CExtBarButton separator(nullptr, 0);
  separator.PlaceAt(CRect(10, 5, 11, 35));
  pm.DrawRibbonSeparator(canvas.dc(), &separator);
  separator.PlaceAt(CRect(5, 20, 35, 20));
  pm.DrawRibbonSeparator(canvas.dc(), &separator);
  ASSERT_EQ(2u, pm.m_separators.size());
  EXPECT_EQ(CRect(9, 5, 12, 35), pm.m_separators[0].rc);
  EXPECT_TRUE(pm.m_separators[0].bVertical);
  EXPECT_EQ(CRect(5, 18, 35, 22), pm.m_separators[1].rc);
  EXPECT_FALSE(pm.m_separators[1].bVertical);
  EXPECT_TRUE(pm.m_separators[0].bNoBackground && pm.m_separators[1].bNoBackground);
}

TEST(RibbonPaintTest, GroupsCollapsedExpandedAndNested) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  RibbonLook pm;
  pm.Prepare();
  CExtRibbonPage page;
  TestGroup group(&page);
  group.m_sCaption = "Clipboard";
  const CRect rc(0, 0, 80, 90);

  // A group inside a group is not drawn.
  TestGroup outer(&page), inner(&page);
  inner.SetParentButton(&outer);
  Canvas nested(81, 91);
  pm.DrawRibbonButtonGroup(nested.dc(), rc, &inner);
  EXPECT_EQ(81 * 91, nested.Count(kBackdrop));

  // Expanded and hovered: the light fill and a caption band at the top.
  group.SetHotState(true);
  Canvas expanded(81, 91);
  pm.DrawRibbonButtonGroup(expanded.dc(), rc, &group);
  EXPECT_TRUE(pm.m_buttons.empty());
  const INT nBand = pm.GetRibbonButtonTextHeight(&group);
  EXPECT_EQ(kD, expanded.Pixel(0, 0));            // the band's frame, hovered
  EXPECT_EQ(kD, expanded.Pixel(80, nBand - 1));
  EXPECT_EQ(kS, expanded.Pixel(1, nBand - 2));    // the band itself
  EXPECT_NE(kBackdrop, expanded.Pixel(40, 80));   // the light fill
  EXPECT_NE(kS, expanded.Pixel(40, 80));
  // With a menu of the bar open the group is not hovered.
  page.SetTrackedButton(0);
  Canvas tracked(81, 91);
  pm.DrawRibbonButtonGroup(tracked.dc(), rc, &group);
  EXPECT_EQ(kS, tracked.Pixel(0, 0));
  EXPECT_EQ(kBackdrop, tracked.Pixel(40, 80));
  page.SetTrackedButton(-1);

  // Collapsed: one push button for the whole group.
  group.SetCollapsed(true);
  Canvas collapsed(81, 91);
  pm.DrawRibbonButtonGroup(collapsed.dc(), rc, &group);
  ASSERT_EQ(1u, pm.m_buttons.size());
  EXPECT_EQ(static_cast<CObject*>(&group), pm.m_buttons[0].pSource);
  EXPECT_EQ(CRect(0, 0, 81, 91), pm.m_buttons[0].rcButton);
  EXPECT_TRUE(pm.m_buttons[0].bHover && pm.m_buttons[0].bEnabled);
}

TEST(RibbonPaintTest, ButtonFacesByLayoutKind) {
  RibbonLook pm;
  pm.Prepare();
  CExtRibbonPage page;
  TestGroup group(&page);
  CExtRibbonButtonToolGroup toolGroup(&page, 1);
  CExtRibbonNode node;
  TestButton large(&page), medium(&page), small(&page);
  large.SetParentButton(&group);
  large.AssignActiveNode(&node);  // size 2
  medium.SetParentButton(&group);
  small.SetParentButton(&toolGroup);
  CExtRibbonNode mediumNode;
  mediumNode.SetLevelValue(1, 0);
  medium.AssignActiveNode(&mediumNode);
  Canvas canvas(80, 80);
  auto draw = [&](CExtBarButton& button, bool bHover, bool bDropDown) {
    pm.m_buttons.clear();
    pm.m_separators.clear();
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(&button, true, CRect(0, 0, 60, 70), "Paste", nullptr, true, bHover, false, false,
              true, true, false, false, 9, NULL, bDropDown, 0, true);
    info.m_bSeparatedDropDown = bDropDown;
    pm.DrawRibbonButton(canvas.dc(), info);
  };

  // Small buttons always have a face, neither flat nor transparent.
  draw(small, false, false);
  ASSERT_EQ(1u, pm.m_buttons.size());
  EXPECT_FALSE(pm.m_buttons[0].bFlat || pm.m_buttons[0].bTransparentBackground);
  EXPECT_EQ(nullptr, pm.m_buttons[0].pSource);
  EXPECT_STREQ("", pm.m_buttons[0].sText);
  // Medium and large ones only while hovered or pushed, flat, with no arrow.
  draw(medium, false, false);
  EXPECT_TRUE(pm.m_buttons.empty());
  draw(medium, true, true);
  ASSERT_EQ(1u, pm.m_buttons.size());
  EXPECT_TRUE(pm.m_buttons[0].bFlat && pm.m_buttons[0].bNoDropDownArrow);
  EXPECT_TRUE(pm.m_buttons[0].bDropDown);
  EXPECT_TRUE(pm.m_separators.empty());
  // A large split button: no drop-down in its face, a line over its caption.
  draw(large, true, true);
  ASSERT_EQ(1u, pm.m_buttons.size());
  EXPECT_FALSE(pm.m_buttons[0].bDropDown);
  ASSERT_EQ(1u, pm.m_separators.size());
  CRect rcCaption;
  pm.GetRibbonGroupCaptionRect(rcCaption, &large);
  EXPECT_EQ(CRect(rcCaption.left + 3, rcCaption.top, rcCaption.right - 2, rcCaption.top + 3),
            pm.m_separators[0].rc);
  EXPECT_FALSE(pm.m_separators[0].bVertical);
}

TEST(RibbonPaintTest, TabsQuickAccessLauncherAndFileButtons) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  RibbonLook pm;
  pm.Prepare();
  Canvas canvas(80, 40);
  SourceObject tabs;

  // Tabs: tab items moved in at the top, and at the bottom unless selected.
  pm.DrawRibbonTabButton(canvas.dc(), &tabs, false, CRect(0, 0, 60, 24), NULL, "Home", nullptr,
                         nullptr, false, false, true, COLORREF(-1), COLORREF(-1));
  pm.DrawRibbonTabButton(canvas.dc(), &tabs, true, CRect(0, 0, 60, 24), NULL, "Home", nullptr,
                         nullptr, true, false, true, RGB(1, 1, 1), RGB(9, 9, 9));
  ASSERT_EQ(2u, pm.m_tabs.size());
  EXPECT_EQ(CRect(0, 2, 60, 22), pm.m_tabs[0].rcItem);
  EXPECT_EQ(kT, pm.m_tabs[0].clrText);
  EXPECT_EQ(CRect(0, 2, 60, 24), pm.m_tabs[1].rcItem);
  EXPECT_EQ(RGB(9, 9, 9), pm.m_tabs[1].clrText);
  EXPECT_TRUE(pm.m_tabs[1].bSelected && pm.m_tabs[1].bHorizontal);

  // The quick access chevron: measured 13 x 22, a flat drop-down button.
  CExtRibbonButtonQuickAccessContentExpand expand;
  expand.PlaceAt(CRect(5, 5, 5, 5));
  EXPECT_TRUE(pm.MeasureRibbonQatbExpandButton(canvas.dc(), &expand));
  EXPECT_EQ(CSize(13, 22), expand.GetCustomSize()) << "the measured size";
  expand.AssignStyleBits(CExtBarButton::STYLE_PRESSED);
  pm.DrawRibbonQatbExpandButton(canvas.dc(), &expand, 4);
  ASSERT_EQ(1u, pm.m_buttons.size());
  EXPECT_EQ(static_cast<CObject*>(&expand), pm.m_buttons[0].pSource);
  EXPECT_TRUE(pm.m_buttons[0].bFlat && pm.m_buttons[0].bDropDown &&
              pm.m_buttons[0].bTransparentBackground && pm.m_buttons[0].bPushed);
  EXPECT_EQ(4, pm.m_buttons[0].lParam);

  // The dialog launcher: "..." on a raised button of the painter.
  CExtRibbonButtonDialogLauncher launcher;
  launcher.PlaceAt(CRect(60, 20, 77, 35));
  launcher.SetHotState(true);
  pm.DrawDialogLauncher(canvas.dc(), &launcher);
  ASSERT_EQ(2u, pm.m_buttons.size());
  EXPECT_EQ(static_cast<CObject*>(&pm), pm.m_buttons[1].pSource);
  EXPECT_STREQ("...", pm.m_buttons[1].sText);
  EXPECT_EQ(CRect(60, 20, 77, 35), pm.m_buttons[1].rcButton);
  EXPECT_TRUE(pm.m_buttons[1].bHover && !pm.m_buttons[1].bFlat);

  // The application menu's buttons: measured without a DC, painted with one.
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY Query;
  Query measure(nullptr, Query::BUTTON_EXIT, nullptr, CRect(0, 0, 0, 0), false, false);
  pm.DrawRibbonFileButtonCaption(&measure, nullptr, "Exit");
  EXPECT_TRUE((measure.m_nFlags & Query::FLAG_ANSWERED) != 0);
  CDC dcScreen;
  dcScreen.Attach(::GetDC(NULL));
  const INT nTextWidth =
      CExtPaintManager::MeasureTextWidth(dcScreen, (HFONT)pm.m_FontNormal.GetSafeHandle(), "Exit");
  ::ReleaseDC(NULL, dcScreen.Detach());
  EXPECT_EQ(nTextWidth + 10, measure.m_nWidth);
  CExtCmdIcon icon;
  MakeIcon(icon, RGB(0, 0, 200));
  pm.DrawRibbonFileButtonCaption(&measure, &icon, "Exit");
  EXPECT_EQ(nTextWidth + 16 + 15, measure.m_nWidth);
  Query paint(nullptr, Query::BUTTON_OPTIONS, &canvas.dc(), CRect(2, 2, 70, 24), true, true);
  pm.DrawRibbonFileButtonCaption(&paint, nullptr, "Options");
  ASSERT_EQ(3u, pm.m_buttons.size());
  EXPECT_STREQ("Options", pm.m_buttons[2].sText);
  EXPECT_TRUE(pm.m_buttons[2].bHover && pm.m_buttons[2].bPushed && !pm.m_buttons[2].bFlat);
  EXPECT_EQ(CRect(2, 2, 70, 24), pm.m_buttons[2].rcButton);
}

// Galleries: real windows, since the scroller splits its client area.
namespace {

// A parent that says it is a frame, so that the gallery finds its frame.
// An in-place gallery whose popup the test opens and closes (the ribbon
// answers it from the gallery button's page).
class OpenableGallery : public CExtRibbonGalleryWnd {
 public:
  bool m_bPopupOpen = false;
  bool IsPopupOpenFromRibbon() const override { return IsInplaceGallery() && m_bPopupOpen; }
};

class FrameLike : public CWnd {
 public:
  BOOL IsFrameWnd() const override { return TRUE; }
};

}  // namespace

TEST(RibbonPaintTest, GalleryBackgroundLayoutAndScrollButtons) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  RibbonLook pm;
  pm.Prepare();
  FrameLike frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP | WS_VISIBLE,
                             CRect(40, 40, 300, 200), NULL, 0));
  OpenableGallery gallery;
  ASSERT_TRUE(gallery.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE,
                               CRect(0, 0, 120, 60), &frame, 1));
  CExtRibbonGalleryInplaceScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(105, 0, 120, 60), &gallery, 2));

  // The view rectangle of an in-place gallery leaves room for its border.
  CRect rcView(0, 0, 100, 60);
  pm.AdjustGalleryLayout(rcView, &gallery);
  EXPECT_EQ(CRect(0, 0, 100, 60), rcView);
  gallery.m_dwGalleryFlags = CExtRibbonGalleryWnd::FLAG_INPLACE;
  pm.AdjustGalleryLayout(rcView, &gallery);
  EXPECT_EQ(CRect(1, 1, 99, 60), rcView);

  // Background: the window colour, the highlight while the popup is open.
  Canvas canvas(120, 60);
  pm.DrawGalleryBackground(canvas.dc(), CRect(0, 0, 10, 10), false, &gallery);
  EXPECT_EQ(kW, canvas.Pixel(119, 59));
  gallery.m_bPopupOpen = true;
  pm.DrawGalleryBackground(canvas.dc(), CRect(0, 0, 10, 10), false, &gallery);
  EXPECT_EQ(kHL, canvas.Pixel(119, 59));

  // Scroll buttons: three symbol-font buttons in three bands; the menu
  // button looks hovered while the popup is open.
  bar.m_arrButtonStates[0] = CExtRibbonGalleryInplaceScrollBar::STATE_DISABLED;
  bar.m_arrButtonStates[1] = CExtRibbonGalleryInplaceScrollBar::STATE_PRESSED;
  bar.m_arrButtonStates[2] = CExtRibbonGalleryInplaceScrollBar::STATE_NORMAL;
  pm.DrawGalleryScrollButton(canvas.dc(), &bar);
  ASSERT_EQ(3u, pm.m_buttons.size());
  const char* kSymbols[] = {"t", "u", "7"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(kSymbols[i], pm.m_buttons[i].sText) << i;
    EXPECT_EQ(CRect(0, 20 * i, 15, 20 * i + 20), pm.m_buttons[i].rcButton) << i;
    EXPECT_TRUE(pm.m_buttons[i].bFlat && pm.m_buttons[i].bDrawBorder) << i;
  }
  EXPECT_FALSE(pm.m_buttons[0].bEnabled);
  EXPECT_TRUE(pm.m_buttons[1].bPushed && pm.m_buttons[1].bEnabled);
  EXPECT_TRUE(pm.m_buttons[2].bHover);
  bar.DestroyWindow();
  gallery.DestroyWindow();
  frame.DestroyWindow();
}
