// The tool box's record tree as the painters read it: insertion, relations,
// flags, fonts by style, and the expand glyph of a group caption.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

std::string Texts(Item* pParent) {
  std::string s;
  for (Item* p = pParent->GetRelatedItem(Item::RELATION_CHILD); p != NULL;
       p = p->GetRelatedItem(Item::RELATION_SIBLING, 1))
    s += p->GetText();
  return s;
}

}  // namespace

TEST(ToolBoxItemsTest, InsertionPlacesItemsUnderTheirParent) {
  CExtToolBoxWnd box;
  Item* pRoot = box.GetRootItem();
  ASSERT_TRUE(pRoot != NULL);
  EXPECT_EQ(0u, pRoot->GetFlags() & Item::FLAG_VISIBLE);
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  EXPECT_EQ(pRoot, pGroup->GetRelatedItem(Item::RELATION_PARENT));
  EXPECT_EQ(0x203u, pGroup->GetFlags());
  EXPECT_EQ(&box, pGroup->GetToolBoxWnd());
  const struct {
    LPCTSTR lpszText;
    INT nPos;
    const char* expected;
  } kRows[] = {
      {_T("b"), -1, "b"},  {_T("d"), -1, "bd"}, {_T("a"), 0, "abd"},
      {_T("c"), 2, "abcd"}, {_T("e"), 9, "abcde"},
  };
  for (const auto& row : kRows) {
    box.InsertItem(pGroup, row.lpszText, NULL, row.nPos);
    EXPECT_EQ(row.expected, Texts(pGroup)) << row.lpszText;
  }
  EXPECT_EQ(5, pGroup->GetChildCount());
  EXPECT_EQ(1, pRoot->GetChildCount());
  box.RemoveAllItems();
  EXPECT_EQ(0, pRoot->GetChildCount());
}

TEST(ToolBoxItemsTest, SiblingRelationsCountVisibleItemsWhenAsked) {
  CExtToolBoxWnd box;
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  Item* arrItems[4];
  for (INT i = 0; i < 4; ++i) arrItems[i] = box.InsertItem(pGroup, _T("x"));
  arrItems[1]->ModifyFlags(0, Item::FLAG_VISIBLE);
  const struct {
    const char* name;
    INT nFrom, nRelation, nCount;
    bool bVisibleOnly;
    INT nExpected;  // index, -1 for null
  } kRows[] = {
      {"count 0 is the item itself", 2, Item::RELATION_SIBLING, 0, true, 2},
      {"next", 0, Item::RELATION_SIBLING, 1, false, 1},
      {"next visible", 0, Item::RELATION_SIBLING, 1, true, 2},
      {"two visible back", 3, Item::RELATION_SIBLING, -2, true, 0},
      {"past the end", 0, Item::RELATION_SIBLING, 3, true, -1},
      {"second visible child", -1, Item::RELATION_CHILD, 1, true, 2},
      {"unknown relation", 0, 42, 0, false, -1},
  };
  for (const auto& row : kRows) {
    Item* pFrom = row.nFrom < 0 ? pGroup : arrItems[row.nFrom];
    Item* pExpected = row.nExpected < 0 ? NULL : arrItems[row.nExpected];
    EXPECT_EQ(pExpected, pFrom->GetRelatedItem(row.nRelation, row.nCount, row.bVisibleOnly))
        << row.name;
  }
  EXPECT_EQ(3, pGroup->GetChildCount(true));
  EXPECT_EQ(0x203u, arrItems[0]->ModifyFlags(Item::FLAG_HOT, Item::FLAG_LIST_VIEW));
  EXPECT_EQ(0x007u, arrItems[0]->GetFlags());
  // A record's rule adds what it also removes (the window's rule removes it).
  arrItems[0]->ModifyFlags(Item::FLAG_LIST_VIEW, Item::FLAG_LIST_VIEW);
  EXPECT_EQ(0x207u, arrItems[0]->GetFlags());
}

TEST(ToolBoxItemsTest, FontsByStyleAndTheCaptionExpandGlyph) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  ASSERT_TRUE(pPM != NULL);
  CExtToolBoxWnd box;
  Item* pGroup = box.InsertItem(NULL, _T("G"));
  Item* pItem = box.InsertItem(pGroup, _T("i"));
  const HFONT hBold = (HFONT)pPM->m_FontBold.GetSafeHandle();
  const HFONT hNormal = (HFONT)pPM->m_FontNormal.GetSafeHandle();
  const struct {
    DWORD dwStyle;
    HFONT hCaption, hItem;
  } kFonts[] = {{0, hNormal, hNormal},
                {CExtToolBoxWnd::STYLE_BOLD_CAPTIONS, hBold, hNormal},
                {CExtToolBoxWnd::STYLE_BOLD_ITEMS, hNormal, hBold}};
  for (const auto& row : kFonts) {
    box.ModifyToolBoxStyle(row.dwStyle, ~row.dwStyle);
    EXPECT_EQ(row.hCaption, pGroup->GetFont()) << row.dwStyle;
    EXPECT_EQ(row.hItem, pItem->GetFont()) << row.dwStyle;
  }

  // The plus box of a collapsed group has the vertical bar of its sign; the
  // minus box of an expanded one (by the flag of the mode) has not.
  const COLORREF clrInk = pPM->ColorByIndex(1010);
  const COLORREF clrInside = pPM->ColorByIndex(COLOR_WINDOW);
  const struct {
    const char* name;
    DWORD dwStyle, dwGroupFlags;
    bool bPlus;
  } kGlyphs[] = {
      {"accordion, collapsed", 0, 0, true},
      {"accordion, expanded", 0, Item::FLAG_EXPANDED, false},
      {"tree, expanded in the accordion only", CExtToolBoxWnd::STYLE_TREE_MODE,
       Item::FLAG_EXPANDED, true},
      {"tree, expanded", CExtToolBoxWnd::STYLE_TREE_MODE, Item::FLAG_TREE_EXPANDED, false},
  };
  // A caption 19 pixels high puts its glyph in the 19 x 19 square at its
  // left end.
  const COLORREF clrCaption = pPM->ColorByIndex(1000, &box);
  for (const auto& row : kGlyphs) {
    const DWORD dwStyle = row.dwStyle | CExtToolBoxWnd::STYLE_CAPTION_GLYPH;
    box.ModifyToolBoxStyle(dwStyle, ~dwStyle);
    pGroup->ModifyFlags(row.dwGroupFlags, Item::FLAG_EXPANDED | Item::FLAG_TREE_EXPANDED);
    testing_support::DibSurface surface(60, 19);
    surface.Fill(RGB(1, 2, 3));
    CDC dc;
    dc.Attach(surface.dc());
    box.PaintItemContent(pGroup, CRect(0, 0, 60, 19), dc);
    dc.Detach();
    // The 9 x 9 box from (5, 5): border, inside, sign.
    EXPECT_EQ(clrInk, surface.Pixel(5, 9)) << row.name;
    EXPECT_EQ(clrInside, surface.Pixel(7, 7)) << row.name;
    EXPECT_EQ(clrInk, surface.Pixel(9, 9)) << row.name;
    EXPECT_EQ(row.bPlus ? clrInk : clrInside, surface.Pixel(9, 7)) << row.name;
    EXPECT_EQ(clrCaption, surface.Pixel(4, 9)) << row.name;
  }
}
