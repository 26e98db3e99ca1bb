// Tool box records cross-fade their hot, selected and pressed changes
// through the window's animation site, in the steps the painter answers for
// the window; other flag changes take no snapshots, and a record the layout
// moves stops its fade.

#include "tests/uilib/ribbon/TestToolBoxSupport.h"

#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

using testing_support::WaitFor;

namespace {

using toolbox_test::ToolBoxFixture;
typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// The classic look with tool boxes animating in 10 steps of 20 ms; it
// remembers the record the last query was about.
class AnimatingPainter : public CExtPaintManager {
 public:
  const void* m_pLastRecord = NULL;
  const CExtAnimationParameters* GetAnimationParameters(INT nKind, CObject* pAnimated,
                                                        const void* pReserved,
                                                        LPARAM lParam) override {
    if (pAnimated != NULL && pAnimated->IsKindOf(RUNTIME_CLASS(CExtToolBoxWnd))) {
      m_pLastRecord = pReserved;
      return &g_AnimationParamsFast;
    }
    return CExtPaintManager::GetAnimationParameters(nKind, pAnimated, pReserved, lParam);
  }
};

DWORD PixelOf(const CExtBitmap& bmp, int x, int y) {
  RGBQUAD q = {0, 0, 0, 0};
  if (!bmp.GetPixelColor(x, y, q)) return DWORD(-1);
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

class ToolBoxAnimationTest : public ToolBoxFixture {
 protected:
  void SetUp() override {
    m_pPainter = new AnimatingPainter;
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(m_pPainter));
  }
  void TearDown() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }
  AnimatingPainter* m_pPainter = NULL;
};

}  // namespace

TEST_F(ToolBoxAnimationTest, HotSelectedAndPressedChangesCrossFadeOthersTakeNoSnapshots) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_TREE_MODE);
  Fill(2, 6);
  m_box.SetGroupExpanded(Group(0), CExtToolBoxWnd::EXPAND_EXPAND);
  Lay();
  const struct {
    const char* name;
    Item* pItem;
    DWORD dwAdd, dwRemove;
    bool bFades;
    int eKind;
  } kCases[] = {
      {"hot", Child(0, 0), Item::FLAG_HOT, 0, true, 0},
      {"selected", Child(0, 1), Item::FLAG_SELECTED, 0, true, 0},
      // Pressed alone counts as leaving the hover look.
      {"pressed", Child(0, 2), Item::FLAG_PRESSED, 0, true, 1},
      {"expanded", Group(1), Item::FLAG_EXPANDED, 0, false, 0},
      {"disabled", Child(0, 3), 0, Item::FLAG_ENABLED, false, 0},
      {"editable", Child(0, 4), Item::FLAG_EDITABLE, 0, false, 0},
  };
  for (const auto& c : kCases) {
    ASSERT_NE(nullptr, c.pItem) << c.name;
    ASSERT_FALSE(m_box.GetItemRect(c.pItem).IsRectEmpty()) << c.name;
    c.pItem->ClearSnapshots();
    c.pItem->ModifyFlags(c.dwAdd, c.dwRemove);
    EXPECT_EQ(c.bFades, !c.pItem->AreSnapshotsEmpty()) << c.name;
    EXPECT_EQ(c.bFades, c.pItem->IsAnimating(c.pItem->GetAnimationKind())) << c.name;
    EXPECT_FALSE(c.pItem->IsSnapshotLocked()) << c.name;
    if (!c.bFades) continue;
    EXPECT_EQ(c.eKind, c.pItem->GetAnimationKind()) << c.name;
    EXPECT_EQ(m_box.GetItemRect(c.pItem), CRect(c.pItem->GetTargetRect())) << c.name;
    EXPECT_EQ(c.pItem, m_pPainter->m_pLastRecord) << c.name;
    // The hover look differs from the look before it: the snapshots are
    // of the window painted before and after the change.
    if (c.dwAdd != Item::FLAG_HOT) {
      EXPECT_TRUE(WaitFor([&] { return !c.pItem->IsAnimating(c.pItem->GetAnimationKind()); })) << c.name;
      continue;
    }
    const CExtBitmap& before = c.pItem->GetSnapshot(false);
    const CExtBitmap& after = c.pItem->GetSnapshot(true);
    ASSERT_EQ(before.GetSize(), after.GetSize()) << c.name;
    bool bDiffers = false;
    const CSize size = before.GetSize();
    for (int y = 0; y < size.cy && !bDiffers; ++y)
      for (int x = 0; x < size.cx && !bDiffers; ++x)
        bDiffers = PixelOf(before, x, y) != PixelOf(after, x, y);
    EXPECT_TRUE(bDiffers) << c.name;
    // The window's timer runs the fade to its end.
    EXPECT_TRUE(WaitFor([&] { return !c.pItem->IsAnimating(c.pItem->GetAnimationKind()); })) << c.name;
    EXPECT_EQ(10, c.pItem->GetStepIndex()) << c.name;
  }
}

TEST_F(ToolBoxAnimationTest, ARecordTheLayoutMovesStopsItsFade) {
  Make(CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_TREE_MODE);
  Fill(1, 3);
  m_box.SetGroupExpanded(Group(0), CExtToolBoxWnd::EXPAND_EXPAND);
  Lay();
  Item* pItem = Child(0, 2);
  const CRect rcBefore = m_box.GetItemRect(pItem);
  pItem->ModifyFlags(Item::FLAG_SELECTED, 0);
  ASSERT_TRUE(pItem->IsAnimating(pItem->GetAnimationKind()));
  // A record inserted above pushes it down while it fades.
  m_box.InsertItem(Group(0), _T("new"), static_cast<const CExtCmdIcon*>(NULL), 0);
  Lay();
  ASSERT_NE(rcBefore, m_box.GetItemRect(pItem));
  EXPECT_FALSE(pItem->IsAnimating(pItem->GetAnimationKind()));
  EXPECT_TRUE(pItem->AreSnapshotsEmpty());
}

TEST(ToolBoxAnimationLooksTest, ThePainterGivesTheStepsPerWindowClass) {
  CExtToolBoxWnd box;
  CExtRibbonGalleryWnd gallery;
  Item* pBoxItem = box.InsertItem(box.InsertItem(NULL, _T("G")), _T("a"));
  Item* pGalleryItem = gallery.InsertItem(gallery.InsertItem(NULL, _T("G")), _T("a"));
  const struct {
    const char* name;
    CRuntimeClass* pLook;
    int nBoxSteps, nGallerySteps;
  } kLooks[] = {
      {"classic", RUNTIME_CLASS(CExtPaintManager), 0, 0},
      {"office 2003", RUNTIME_CLASS(CExtPaintManagerOffice2003), 0, 0},
      {"office 2007 r2", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), 0, 10},
  };
  for (const auto& c : kLooks) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(c.pLook)) << c.name;
    for (int eKind : {0, 1}) {
      EXPECT_EQ(c.nBoxSteps, pBoxItem->GetStepCountForKind(eKind)) << c.name;
      EXPECT_EQ(c.nGallerySteps, pGalleryItem->GetStepCountForKind(eKind)) << c.name;
    }
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}
