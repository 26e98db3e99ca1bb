// The tool box's layout: measured sizes by kind and style, the accordion's
// captions around the expanded group's items area, icon rows, the smallest
// items area and the tree mode's scroll bar.

#include "tests/uilib/ribbon/TestToolBoxSupport.h"

#include "tests/uilib/painters/ScreenshotLooks.h"

#include <map>

using toolbox_test::RecordingToolBox;
using toolbox_test::TextSize;
using toolbox_test::ToolBoxFixture;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

}  // namespace

TEST(ToolBoxMeasureTest, SizesByKindAndStyle) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  CExtToolBoxWnd box;
  Item* pCaption = box.InsertItem(NULL, _T("Caption text"));
  Item* pList = box.InsertItem(pCaption, _T("List item"));
  Item* pIconGroup = box.InsertItem(NULL, _T("Icons"));
  pIconGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  Item* pIconItem = box.InsertItem(pIconGroup, _T("Tool"));
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateTransparentIcon(pPM, COLORREF(-1), 24, 24));
  const CSize sizeIcon(pPM->ScaleForDpi(24, 0), pPM->ScaleForDpi(24, 1));
  const INT nEmpty = pPM->ScaleForDpi(16, 1);  // an empty icon counts as 16 x 16
  const HFONT hFont = static_cast<HFONT>(pPM->m_FontNormal.GetSafeHandle());
  const CSize tCaption = TextSize(hFont, _T("Caption text"));
  const CSize tList = TextSize(hFont, _T("List item"));
  const INT hCaption = std::max(nEmpty, INT(tCaption.cy));
  const INT hGlyph = std::max(hCaption, 16);
  const struct {
    const char* name;
    Item* pItem;
    DWORD dwStyle;
    bool bIcon;
    CSize expected;
  } kRows[] = {
      {"caption", pCaption, 0, false, CSize(6 + tCaption.cx + 2, hCaption + 2)},
      {"caption with glyph", pCaption, CExtToolBoxWnd::STYLE_CAPTION_GLYPH, false,
       CSize(6 + tCaption.cx + 2 + hGlyph, hGlyph + 2)},
      {"flat caption", pCaption, CExtToolBoxWnd::STYLE_FLAT_CAPTIONS, false,
       CSize(6 + tCaption.cx + 2 + 4, hCaption + 2)},
      {"hidden caption", pCaption, CExtToolBoxWnd::STYLE_HIDDEN_CAPTIONS, false, CSize(0, 0)},
      {"list item with icon", pList, 0, true,
       CSize(sizeIcon.cx + 6 + tList.cx + 2 + 3, std::max(INT(sizeIcon.cy), INT(tList.cy)) + 2)},
      {"button list item", pList, CExtToolBoxWnd::STYLE_BUTTON_ITEMS, false,
       CSize(6 + tList.cx + 2 + 4, std::max(nEmpty, INT(tList.cy)) + 2)},
      {"icon item without icon", pIconItem, CExtToolBoxWnd::STYLE_BUTTON_ITEMS, false,
       CSize(0 + 6 + 2 * 6, nEmpty + 2 * 5 + 2)},
      {"icon item", pIconItem, 0, true, CSize(sizeIcon.cx + 6 + 12, sizeIcon.cy + 10 + 2)},
  };
  CClientDC dc(NULL);
  for (const auto& row : kRows) {
    box.ModifyToolBoxStyle(row.dwStyle, ~row.dwStyle);
    CExtCmdIcon none;
    row.pItem->SetIcon(row.bIcon ? icon : none);
    EXPECT_EQ(row.expected, row.pItem->Measure(dc)) << row.name;
    EXPECT_EQ(row.expected, row.pItem->GetMeasuredSize()) << row.name;
  }
}

class ToolBoxLayoutTest : public ToolBoxFixture {};

TEST_F(ToolBoxLayoutTest, EmptyBoxesAndAnAccordionWithoutAnExpandedGroup) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT);
  EXPECT_TRUE(m_box.GetItemsRect().IsRectEmpty());
  EXPECT_TRUE(m_box.GetScrollButtonRect(true).IsRectEmpty());
  EXPECT_EQ(NULL, m_box.HitTest(20, 20));
  Fill(3, 2);
  ASSERT_EQ(NULL, m_box.GetExpandedGroup());
  EXPECT_TRUE(m_box.GetItemsRect().IsRectEmpty());
  EXPECT_TRUE(m_box.GetScrollButtonRect(true).IsRectEmpty());
  EXPECT_TRUE(m_box.GetScrollButtonRect(false).IsRectEmpty());
  // The captions stack from the top; no item is shown.
  const INT ch = Group(0)->GetMeasuredSize().cy;
  ASSERT_GT(ch, 0);
  for (INT g = 0; g < 3; ++g) {
    EXPECT_EQ(CRect(0, g * (ch + 1), 160, g * (ch + 1) + ch), m_box.GetItemRect(Group(g))) << g;
    EXPECT_TRUE(m_box.GetItemRect(Child(g, 0)).IsRectEmpty()) << g;
    EXPECT_EQ(Group(g), m_box.HitTest(5, g * (ch + 1) + 2)) << g;
  }
  // The tree mode lays out nothing either without groups. The window's
  // style rule removes what it adds when both name a bit.
  m_box.RemoveAllItems(true);
  const DWORD dwTree = CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR;
  m_box.ModifyToolBoxStyle(dwTree, CExtToolBoxWnd::STYLE_TREE_MODE, true);
  EXPECT_EQ(CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR,
            m_box.GetToolBoxStyle());
  m_box.ModifyToolBoxStyle(dwTree, 0, true);
  EXPECT_EQ(0, m_box.TreeContentHeight());
  EXPECT_FALSE(m_box.IsScrollEnabled(false));
}

TEST_F(ToolBoxLayoutTest, AccordionCaptionsSurroundTheExpandedItemsArea) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 240);
  Fill(3, 3);
  ASSERT_TRUE(m_box.ActivateItem(Group(1), false, false));
  Lay();
  EXPECT_EQ(Group(1), m_box.GetExpandedGroup());
  const INT ch = Group(0)->GetMeasuredSize().cy, ih = Child(1, 0)->GetMeasuredSize().cy;
  const INT nUpper = 2 * (ch + 1), nLowerTop = 240 - (ch + 1);
  EXPECT_EQ(nLowerTop, m_box.LowerCaptionsTop());
  EXPECT_EQ(CRect(0, nUpper, 160, nLowerTop - 2), m_box.GetItemsRect());
  // The scroll buttons sit at the right end of the expanded caption and of
  // the caption after it, whose rows end before them.
  const CRect rcUp(160 - ch - 1, ch + 1, 160, 2 * ch + 1);
  EXPECT_EQ(rcUp, m_box.GetScrollButtonRect(true));
  EXPECT_EQ(CRect(rcUp.left, nLowerTop, 160, nLowerTop + ch), m_box.GetScrollButtonRect(false));
  EXPECT_EQ(CRect(0, 0, 160, ch), m_box.GetItemRect(Group(0)));
  EXPECT_EQ(CRect(0, ch + 1, 160 - rcUp.Width() - 2, 2 * ch + 1), m_box.GetItemRect(Group(1)));
  EXPECT_EQ(CRect(0, nLowerTop, 160 - rcUp.Width() - 2, nLowerTop + ch), m_box.GetItemRect(Group(2)));
  for (INT i = 0; i < 3; ++i) {
    EXPECT_EQ(CRect(0, nUpper + i * (ih + 1), 160, nUpper + i * (ih + 1) + ih),
              m_box.GetItemRect(Child(1, i)))
        << i;
    EXPECT_TRUE(m_box.GetItemRect(Child(0, i)).IsRectEmpty()) << "a collapsed group's item";
  }
  EXPECT_EQ(0, m_box.GetScrollLimit());
  EXPECT_EQ(NULL, m_box.HitTest(rcUp.left + 2, rcUp.top + 2)) << "the scroll button";
  EXPECT_EQ(Child(1, 2), m_box.HitTest(10, nUpper + 2 * (ih + 1) + 1));

  // Thirty items scroll inside the area, clamped to their limit.
  for (INT i = 3; i < 30; ++i) m_box.InsertItem(Group(1), _T("x"));
  Lay();
  const INT nArea = nLowerTop - nUpper;
  const INT nLimit = 30 * (ih + 1) - nArea + 2;
  EXPECT_EQ(nLimit, m_box.GetScrollLimit());
  m_box.SetScrollOffset(nLimit + 50, true);
  EXPECT_EQ(nLimit, m_box.GetScrollOffset());
  EXPECT_EQ(nUpper - nLimit, m_box.GetItemRect(Child(1, 0)).top);
  EXPECT_FALSE(m_box.CanScroll(false));
  EXPECT_TRUE(m_box.CanScroll(true));
}

TEST_F(ToolBoxLayoutTest, TheItemsAreaHoldsTheSelectedRowEvenPastTheBottom) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT, 160, 50);
  Fill(3, 4);
  ASSERT_TRUE(m_box.ActivateItem(Child(1, 2), false, false));
  m_box.UpdateToolBox(true, true);
  const INT ch = Group(0)->GetMeasuredSize().cy, ih = Child(1, 0)->GetMeasuredSize().cy;
  const INT nUpper = 2 * (ch + 1);
  ASSERT_LT(50 - (ch + 1) - nUpper, ih + 2) << "the window is too low for the row";
  EXPECT_EQ(nUpper + ih + 2, m_box.LowerCaptionsTop());
  EXPECT_EQ(CRect(0, nUpper, 160, nUpper + ih), m_box.GetItemsRect());
  // The selected item is revealed in it.
  EXPECT_EQ(CRect(0, nUpper, 160, nUpper + ih), m_box.GetItemRect(Child(1, 2)));
}

TEST_F(ToolBoxLayoutTest, IconRowsWrapAtTheWidthAndNeverStartEmpty) {
  const struct {
    INT nWidth;
    INT nPerRow;
  } kRows[] = {{160, 8}, {100, 5}, {40, 2}, {10, 1}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.nWidth);
    if (m_box.GetSafeHwnd() == NULL) {
      Make(CExtToolBoxWnd::STYLE_DEFAULT, row.nWidth, 200);
      Fill(1, 9, true);
      ASSERT_TRUE(m_box.ActivateItem(Group(0), false, false));
    } else {
      m_box.SetWindowPos(NULL, 0, 0, row.nWidth, 200, SWP_NOMOVE | SWP_NOZORDER);
    }
    Lay();
    const CSize size = Child(0, 0)->GetMeasuredSize();
    ASSERT_EQ(18, size.cx);
    const INT nTop = m_box.GetItemRect(Child(0, 0)).top;
    for (INT i = 0; i < 9; ++i) {
      const INT nRow = i / row.nPerRow, nColumn = i % row.nPerRow;
      EXPECT_EQ(CRect(CPoint(nColumn * size.cx, nTop + nRow * (size.cy + 1)), size),
                m_box.GetItemRect(Child(0, i)))
          << i;
      const bool bRowEnd = nColumn == row.nPerRow - 1 && i < 8;
      EXPECT_EQ(bRowEnd, (Child(0, i)->GetFlags() & Item::FLAG_ROW_END) != 0) << i;
      EXPECT_EQ(nColumn, Child(0, i)->GetColumnInRow(true)) << i;
    }
  }
}

TEST_F(ToolBoxLayoutTest, TheTreeScrollBarComesAndGoesWithTheContent) {
  const DWORD dwTree = CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR;
  Make(dwTree, 160, 240);
  Fill(3, 10);
  const INT ch = Group(0)->GetMeasuredSize().cy;
  {
    // The layout measures as a screen DC does.
    const CSize sizeLaidOut = Group(0)->GetMeasuredSize();
    CClientDC dcScreen(NULL);
    EXPECT_EQ(sizeLaidOut, Group(0)->Measure(dcScreen));
  }
  EXPECT_EQ(3 * (ch + 1), m_box.TreeContentHeight());
  EXPECT_FALSE(m_box.IsScrollEnabled(false));
  EXPECT_EQ(NULL, ::GetWindow(m_box.m_hWnd, GW_CHILD)) << "no bar window while the content fits";
  EXPECT_EQ(160, m_box.GetViewRect().Width());

  ASSERT_TRUE(m_box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false));
  m_box.UpdateWindow();
  const INT ih = Child(0, 0)->GetMeasuredSize().cy;
  EXPECT_EQ(3 * (ch + 1) + 30 * (ih + 1) + 3, m_box.TreeContentHeight());
  EXPECT_TRUE(m_box.IsScrollEnabled(false));
  EXPECT_TRUE(::IsWindowVisible(m_box.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()));
  const INT nView = m_box.GetViewRect().Width();
  EXPECT_LT(nView, 160);
  EXPECT_EQ(nView, m_box.GetItemRect(Child(2, 9)).Width()) << "items span the narrowed view";
  // Group by group down the content: G1 starts after G0's ten items.
  EXPECT_EQ((ch + 1) + 10 * (ih + 1) + 1, m_box.GetItemRect(Group(1)).top);
  // The bar keeps to the right edge of a box made wider, and the view grows.
  m_box.SetWindowPos(NULL, 0, 0, 200, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_box.UpdateWindow();
  CRect rcBar;
  m_box.GetScrollBarCtrl(SB_VERT)->GetWindowRect(&rcBar);
  m_box.ScreenToClient(&rcBar);
  EXPECT_EQ(CRect(nView + 40, 0, 200, 240), rcBar);
  EXPECT_EQ(nView + 40, m_box.GetViewRect().Width());
  m_box.SetWindowPos(NULL, 0, 0, 160, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_box.UpdateWindow();

  m_box.SendMessage(WM_VSCROLL, SB_BOTTOM, LPARAM(m_box.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()));
  m_box.UpdateWindow();
  const INT nPos = m_box.GetScrollPosEx(SB_VERT, false);
  EXPECT_GT(nPos, 0);
  EXPECT_EQ(-nPos, m_box.GetItemRect(Group(0)).top) << "the content moves with the bar";

  ASSERT_TRUE(m_box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_COLLAPSE, true, false));
  m_box.UpdateWindow();
  EXPECT_FALSE(m_box.IsScrollEnabled(false));
  EXPECT_EQ(0, m_box.GetScrollPosEx(SB_VERT, false));
  EXPECT_EQ(0, m_box.GetItemRect(Group(0)).top) << "back at the top";
  EXPECT_EQ(160, m_box.GetViewRect().Width());

  // Without the bar style the content is cut, never scrolled.
  m_box.ModifyToolBoxStyle(0, CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR, false);
  ASSERT_TRUE(m_box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false));
  m_box.UpdateWindow();
  EXPECT_FALSE(m_box.IsScrollEnabled(false));
  EXPECT_EQ(0, m_box.TreeContentHeight());
}

namespace {

// The WM_SIZEPARENT messages the children of one window get: each asking
// for the tool box's view sends one to every child.
int g_nSizeParentCount = 0;
HWND g_hWndSizeParentWatched = NULL;

LRESULT CALLBACK CountSizeParent(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode >= 0 && p->message == WM_SIZEPARENT && ::GetParent(p->hwnd) == g_hWndSizeParentWatched)
    ++g_nSizeParentCount;
  return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

}  // namespace

// A paint asks the child windows for the view once, however many items it
// paints (asking once an item made a long list slow to show), and after the
// paint the view follows the window again.
TEST_F(ToolBoxLayoutTest, APaintAsksForTheViewOnceAndTheViewFollowsTheWindowAfterIt) {
  Make(CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR, 160, 240);
  std::vector<int> asked;
  for (INT nItems : {20, 200}) {
    SCOPED_TRACE(nItems);
    m_box.RemoveAllItems(true);
    Fill(1, nItems);
    ASSERT_TRUE(m_box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, true, false));
    Lay();
    ASSERT_TRUE(m_box.IsScrollEnabled(false)) << "the items are taller than the box";
    g_nSizeParentCount = 0;
    g_hWndSizeParentWatched = m_box.GetSafeHwnd();
    HHOOK hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, &CountSizeParent, NULL, ::GetCurrentThreadId());
    ASSERT_TRUE(hHook != NULL);
    m_box.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ::UnhookWindowsHookEx(hHook);
    asked.push_back(g_nSizeParentCount);
  }
  EXPECT_GT(asked[0], 0) << "the paint asked for the view";
  EXPECT_EQ(asked[0], asked[1]) << "20 items: " << asked[0] << ", 200 items: " << asked[1];

  // Narrower, the view is the window's again, not the one the paint began with.
  const CRect rcPainted = m_box.GetViewRect();
  m_box.SetWindowPos(NULL, 0, 0, 120, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(m_box.CExtScrollWnd::GetViewRect(), m_box.GetViewRect());
  EXPECT_NE(rcPainted, m_box.GetViewRect());
}

namespace {

// A tree-mode tool box whose records measure from a rule of their own (a
// caption 50 x (18 + extra); item i of a group (3 * (i % 5) + 14) x (2 * (i %
// 3) + 16 + extra)), counting every measure by record.
class MeasureCountingToolBox : public RecordingToolBox {
 public:
  std::map<Item*, int> m_measures;
  INT m_nExtra = 0;
  static CSize SizeOf(bool bCaption, INT nIndex, INT nExtra) {
    return bCaption ? CSize(50, 18 + nExtra)
                    : CSize(3 * (nIndex % 5) + 14, 2 * (nIndex % 3) + 16 + nExtra);
  }
  CSize MeasureItem(Item* pItem, CDC&) override {
    ++m_measures[pItem];
    const bool bCaption = pItem->GetRelatedItem(Item::RELATION_PARENT) == GetRootItem();
    return SizeOf(bCaption, pItem->GetIndexInParent(), m_nExtra);
  }
};

}  // namespace

// A tree layout measures every record once, also when the scroll bar comes
// or goes and the layout runs again over the changed width (sizes do not
// depend on the width), and places the records as the sizes and the view
// say: a list group one item a row over the view, an icon group flowing.
// The same records measure anew in the next layout (the extra height).
TEST(ToolBoxTreeLayoutTest, EveryRecordIsMeasuredOnceALayoutAndPlacedByItsSize) {
  testing_support::TestWindow host(RECT{100, 100, 420, 420});
  host.ShowAndWait();
  MeasureCountingToolBox box;
  const INT nHeight = 240;
  ASSERT_TRUE(box.Create(CWnd::FromHandle(host.hwnd()), CRect(10, 10, 170, 10 + nHeight), 100,
                         WS_CHILD | WS_VISIBLE,
                         CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR));
  Item* pList = box.InsertItem(NULL, "list");
  Item* pIcons = box.InsertItem(NULL, "icons");
  pIcons->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  const struct {
    INT nWidth, nItems, nExtra;
    bool bBar;  // what the rows are for: the content is taller than the box
  } kRows[] = {{160, 30, 0, true}, {160, 30, 3, true}, {120, 60, 0, true},
               {90, 5, 0, false},  {90, 5, 2, false},  {200, 20, 1, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.nWidth << " wide, " << row.nItems << " items, extra "
                                    << row.nExtra);
    box.SetWindowPos(NULL, 0, 0, row.nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (Item* pGroup : {pList, pIcons}) {
      while (pGroup->GetChildCount() > row.nItems)
        box.RemoveItem(pGroup->GetRelatedItem(Item::RELATION_LAST_CHILD));
      while (pGroup->GetChildCount() < row.nItems) box.InsertItem(pGroup, "item");
    }
    ASSERT_TRUE(box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, false, false));
    box.m_nExtra = row.nExtra;
    box.m_measures.clear();
    box.UpdateToolBox(true, false);

    // Each visible record once.
    std::vector<Item*> records = {pList, pIcons};
    for (Item* pGroup : {pList, pIcons})
      for (INT i = 0; i < row.nItems; ++i)
        records.push_back(pGroup->GetRelatedItem(Item::RELATION_CHILD, i));
    ASSERT_EQ(records.size(), box.m_measures.size());
    for (Item* pItem : records) EXPECT_EQ(1, box.m_measures[pItem]) << pItem->GetIndexInParent();

    // The expected places, from the sizes and the view: the box's width less
    // the bar's when the content is taller than the box.
    CScrollBar* pBar = box.GetScrollBarCtrl(SB_VERT);
    ASSERT_TRUE(pBar != NULL);
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    auto layOut = [&](INT nView, std::map<Item*, CRect>& rects) {
      INT y = 0;
      for (Item* pGroup : {pList, pIcons}) {
        const CSize sizeCaption = MeasureCountingToolBox::SizeOf(true, 0, row.nExtra);
        rects[pGroup] = CRect(0, y, nView, y + sizeCaption.cy);
        y += sizeCaption.cy + 1;
        INT x = 0, nRow = 0;
        for (INT i = 0; i < row.nItems; ++i) {
          Item* pItem = pGroup->GetRelatedItem(Item::RELATION_CHILD, i);
          const CSize size = MeasureCountingToolBox::SizeOf(false, i, row.nExtra);
          if (pGroup == pList) {
            rects[pItem] = CRect(0, y, nView, y + size.cy);
            y += size.cy + 1;
            continue;
          }
          if (x > 0 && x + size.cx > nView) {
            y += nRow + 1;
            x = nRow = 0;
          }
          rects[pItem] = CRect(CPoint(x, y), size);
          x += size.cx;
          nRow = std::max(nRow, INT(size.cy));
        }
        if (x > 0) y += nRow + 1;
        y += 1;
      }
      return y;
    };
    std::map<Item*, CRect> expected;
    INT nContent = layOut(row.nWidth, expected);
    const bool bTaller = nContent > nHeight;
    ASSERT_EQ(row.bBar, bTaller);
    if (bTaller) {
      ASSERT_GT(rcBar.Width(), 0);
      expected.clear();
      nContent = layOut(row.nWidth - rcBar.Width(), expected);
    }
    EXPECT_EQ(bTaller, box.IsScrollEnabled(false));
    EXPECT_EQ(bTaller, ::IsWindowVisible(pBar->GetSafeHwnd()) != FALSE);
    EXPECT_EQ(nContent, box.TreeContentHeight());
    for (Item* pItem : records)
      EXPECT_EQ(expected[pItem], box.GetItemRect(pItem)) << pItem->GetIndexInParent();
    // Painting lays out nothing more.
    box.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (Item* pItem : records) EXPECT_EQ(1, box.m_measures[pItem]);
  }
  box.DestroyWindow();
}

// The tool box in both modes in three looks, with a hot, a pressed, a
// selected and a disabled item: captions wear a raised frame, the pressed
// item a sunken one. Screenshots are saved beside the test
// (toolbox-<mode>-<look>.png) for people to look at.
TEST_F(ToolBoxLayoutTest, BothModesInThreeLooks) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_CAPTION_GLYPH, 180, 240);
  Fill(3, 12);
  Group(1)->ModifyFlags(0, Item::FLAG_LIST_VIEW);
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.CreateCheckMarkIcon(g_PaintManagerHolder.GetManager()));
  for (INT i = 0; i < 12; ++i) Child(1, i)->SetIcon(icon);
  const struct {
    const char* name;
    DWORD dwStyle;
  } kModes[] = {{"accordion", 0},
                {"tree", CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR}};
  for (const auto& look : screenshot_looks::kThreeLooks) {
    g_PaintManager.SelectPainter(look.create());
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    for (const auto& mode : kModes) {
      SCOPED_TRACE(std::string(look.name) + " " + mode.name);
      m_box.ModifyToolBoxStyle(mode.dwStyle, CExtToolBoxWnd::STYLE_TREE_MODE & ~mode.dwStyle);
      m_box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, false, false);
      ASSERT_TRUE(m_box.ActivateItem(Child(0, 3), false, false));
      Child(0, 1)->ModifyFlags(Item::FLAG_HOT, 0);
      Child(0, 2)->ModifyFlags(Item::FLAG_PRESSED, 0);
      Child(0, 4)->ModifyFlags(0, Item::FLAG_ENABLED);
      Lay();
      ::RedrawWindow(m_box.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      testing_support::DibSurface surface(180, 240);
      testing_support::RenderWindow(m_box.m_hWnd, surface);
      const COLORREF clrLight = pPM->ColorByIndex(COLOR_3DHIGHLIGHT, &m_box);
      const COLORREF clrShadow = pPM->ColorByIndex(COLOR_3DSHADOW, &m_box);
      const CRect rcCaption = m_box.GetItemRect(Group(0));
      EXPECT_EQ(clrLight, surface.Pixel(rcCaption.left + 30, rcCaption.top));
      EXPECT_EQ(clrShadow, surface.Pixel(rcCaption.left + 30, rcCaption.bottom - 1));
      const CRect rcPressed = m_box.GetItemRect(Child(0, 2));
      EXPECT_EQ(clrShadow, surface.Pixel(rcPressed.left + 30, rcPressed.top));
      EXPECT_EQ(clrLight, surface.Pixel(rcPressed.left + 30, rcPressed.bottom - 1));
      surface.SavePng(std::string("toolbox-") + mode.name + "-" + look.name + ".png");
      Child(0, 1)->ModifyFlags(0, Item::FLAG_HOT);
      Child(0, 2)->ModifyFlags(0, Item::FLAG_PRESSED);
      Child(0, 4)->ModifyFlags(Item::FLAG_ENABLED, 0);
    }
  }
  g_PaintManager.SelectPainter(NULL);
}
