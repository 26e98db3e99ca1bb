// The quick access expand button's menu and the File button: the menu
// offers the placement away from where the toolbar is and Minimize checked
// while collapsed; the File button outside a ribbon bar measures its
// caption and paints as a push button.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestSupport.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupMenuWndItem.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::WaitFor;

namespace {

// The classic look, recording the push buttons it draws.
class PushButtonRecorder : public CExtPaintManager {
 public:
  struct Call {
    CRect rc;
    std::string text;
    bool bHover, bPushed, bEnabled;
  };
  static std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    Calls().push_back({info.m_rcButton, info.m_pszText, info.m_bHover, info.m_bPushed, info.m_bEnabled});
    CExtPaintManager::DrawPushButton(dc, info);
  }
};

// A frame with a control bar of the given class.
template <class TBar>
struct BarFrame {
  BarFrame() {
    pFrame = new CFrameWnd;
    pFrame->Create(NULL, "bar frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 400));
    pFrame->m_bAutoMenuEnable = FALSE;
    pBar = new TBar;
    pBar->m_bAutoDelete = TRUE;
    pBar->Create("bar", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP);
  }
  ~BarFrame() {
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
    if (::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
  }
  CFrameWnd* pFrame = NULL;
  TBar* pBar = NULL;
};

}  // namespace

TEST(RibbonButtonMenus, TheQuickAccessMenuOffersTheOtherPlacementAndMinimizeCheckedWhileCollapsed) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  BarFrame<CExtRibbonBar> f;
  CExtRibbonBar& bar = *f.pBar;
  CExtRibbonNode root;
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  pQatb->InsertChild(NULL, new CExtRibbonNode(4001, 0, NULL, 0, "Save"));
  root.InsertChild(NULL, pQatb);
  ASSERT_TRUE(bar.SetButtonsFromNode(&root));
  CExtRibbonButtonQuickAccessContentExpand* pExpand = bar.GetQatbExpandButton();
  ASSERT_NE(nullptr, pExpand);
  struct Row {
    const char* name;
    bool bAbove;
    bool bExpanded;
    UINT nPlacement;
  };
  const Row kRows[] = {
      {"above, expanded", true, true, ID_EXT_RIBBON_QATB_PLACE_BELOW},
      {"below, expanded", false, true, ID_EXT_RIBBON_QATB_PLACE_ABOVE},
      {"above, collapsed", true, false, ID_EXT_RIBBON_QATB_PLACE_BELOW},
      {"below, collapsed", false, false, ID_EXT_RIBBON_QATB_PLACE_ABOVE},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    bar.SetQatbAboveRibbon(row.bAbove, false);
    bar.SetRibbonExpanded(row.bExpanded, false);
    EXPECT_EQ(UINT(-1), pExpand->OpenPopup(CPoint(0, 0), false, true));
    ASSERT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ(bar.FindButtonIndex(pExpand), bar.m_nBtnIdxMenuTracking);
    // Customize, Reset, the other placement, a separator, Minimize.
    const UINT kExpected[] = {ID_EXT_RIBBON_QATB_CUSTOMIZE, ID_EXT_RIBBON_QATB_RESET, row.nPlacement, 0,
                              ID_EXT_RIBBON_MINIMIZE};
    ASSERT_EQ(INT(sizeof(kExpected) / sizeof(kExpected[0])), pMenu->GetItemCount());
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) EXPECT_EQ(kExpected[i], pMenu->GetItemCmdID(i)) << i;
    const CExtPopupMenuWnd::MENUITEMDATA& mi = pMenu->GetItemAt(4);
    EXPECT_TRUE(mi.IsUnbound());
    EXPECT_TRUE(mi.IsEnabledBit());
    EXPECT_EQ(!row.bExpanded, mi.IsChecked());
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
}

TEST(RibbonButtonMenus, TheFileButtonOutsideARibbonBarMeasuresItsCaptionAndPaintsAsAPushButton) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new PushButtonRecorder));
  BarFrame<CExtToolControlBar> f;
  CExtToolControlBar& bar = *f.pBar;
  auto* pFile = new CExtRibbonButtonFile(&bar);
  ASSERT_TRUE(bar.InsertButtonObject(-1, pFile, false));
  EXPECT_EQ(nullptr, pFile->CommandNode());
  EXPECT_FALSE(pFile->HasInplaceGallery());
  EXPECT_EQ(1, pFile->GetRibbonLevelValue(0));

  CClientDC dc(&bar);
  CFont* pFont = bar.GetBarFont(false, true);
  ASSERT_NE(nullptr, pFont);
  const HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle());
  CRect rcText(0, 0, 0, 0);
  dc.DrawText(pFile->CaptionText(), &rcText, DT_CALCRECT | DT_SINGLELINE);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  ASSERT_GT(rcText.Width(), 0);
  const CSize size = pFile->MeasureButton(dc, CSize(23, 22), true);
  EXPECT_EQ(CSize(rcText.Width() + 16, rcText.Height() + 8), size);
  EXPECT_EQ(size, pFile->GetCustomSize());
  EXPECT_EQ(0, pFile->m_nFileFlags & CExtRibbonButtonFile::FILE_MEASURED_BY_BAR);

  const CRect rcButton(4, 3, 4 + size.cx, 3 + size.cy);
  pFile->PlaceAt(rcButton);
  pFile->SetVisibleBit(true);
  PushButtonRecorder::Calls().clear();
  testing_support::DibSurface surface(200, 60);
  CDC* pDC = CDC::FromHandle(surface.dc());
  pFile->RenderButton(*pDC, false, false, false);
  // The look may draw its push button in more than one step: the first is
  // the button's own.
  ASSERT_GE(PushButtonRecorder::Calls().size(), 1u);
  const PushButtonRecorder::Call& call = PushButtonRecorder::Calls()[0];
  EXPECT_EQ(rcButton, call.rc);
  EXPECT_EQ(std::string(pFile->CaptionText()), call.text);
  EXPECT_TRUE(call.bEnabled);
  EXPECT_FALSE(call.bHover);
  EXPECT_FALSE(call.bPushed);
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
}

TEST(RibbonButtonMenus, OnARibbonBarTheFileButtonsNodeIsTheBarsFileNode) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  BarFrame<CExtRibbonBar> f;
  CExtRibbonBar& bar = *f.pBar;
  CExtRibbonNode root;
  auto* pFileNode = new CExtRibbonNodeFile(5000);
  pFileNode->InsertChild(NULL, new CExtRibbonNode(5001, 0, NULL, 0, "Open"));
  root.InsertChild(NULL, new CExtRibbonNodeTabPageCollection);
  root.InsertChild(NULL, pFileNode);
  ASSERT_TRUE(bar.SetButtonsFromNode(&root));
  CExtRibbonButtonFile* pFile = bar.GetFileButton();
  ASSERT_NE(nullptr, pFile);
  EXPECT_EQ(pFileNode, pFile->CommandNode());
  // The File menu opens from the node's items and makes the button the
  // bar's tracked one.
  EXPECT_EQ(UINT(-1), pFile->OpenPopup(CPoint(0, 0), false, true));
  ASSERT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  EXPECT_EQ(bar.FindButtonIndex(pFile), bar.m_nBtnIdxMenuTracking);
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
  ASSERT_NE(nullptr, pMenu);
  bool bFound = false;
  for (INT i = 0; i < pMenu->GetItemCount(); ++i) bFound = bFound || pMenu->GetItemCmdID(i) == 5001;
  EXPECT_TRUE(bFound);
  // A second opening while the menu is open does nothing.
  EXPECT_EQ(UINT(-1), pFile->OpenPopup(CPoint(0, 0), false, true));
  EXPECT_EQ(pMenu, CExtPopupMenuWnd::g_TrackingState.GetTopMenu());
}
