// Popup menu painting against a recording painter: which operations run for
// the items, separators and areas, with which states; the rarely used band;
// what the receiver takes over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/uilib/menus/MenuFixtures.h"
#include "tests/uilib/menus/MenuTestSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

using menu_test::OptionPin;
using menu_test::PlacedPopup;
using testing_support::DibSurface;
using testing_support::TestWindow;

namespace {

// One painter call: the operation and, for items, the text and state.
struct Call {
  std::string op;
  std::string text;
  bool bRarelyUsed = false, bPrev = false, bNext = false, bSelected = false;
  CRect rc;  // of a drop marker
};

class CRecordingMenuPainter : public CExtPaintManagerXP {
 public:
  std::vector<Call> m_calls;

  void DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info) override {
    Call call{"item", info.m_pszText};
    call.bRarelyUsed = info.m_bRarelyUsed;
    call.bPrev = info.m_bRarelyUsedPrev;
    call.bNext = info.m_bRarelyUsedNext;
    call.bSelected = info.m_bSelected;
    m_calls.push_back(call);
    CExtPaintManagerXP::DrawMenuItem(dc, info);
  }
  void DrawMenuSeparator(CDC& dc, const RECT& rcItem, INT nIconAreaWidth, bool bRarelyUsed,
                         bool bIsRibbonAppMenu, CObject* pHelperSrc, LPARAM lParam) override {
    Call call{"menu separator", ""};
    call.bRarelyUsed = bRarelyUsed;
    m_calls.push_back(call);
    CExtPaintManagerXP::DrawMenuSeparator(dc, rcItem, nIconAreaWidth, bRarelyUsed, bIsRibbonAppMenu,
                                          pHelperSrc, lParam);
  }
  void DrawSeparator(CDC& dc, const RECT& rc, bool bVerticalLine, bool bNoBackground,
                     CObject* pHelperSrc, LPARAM lParam) override {
    m_calls.push_back(Call{"separator line", ""});
    CExtPaintManagerXP::DrawSeparator(dc, rc, bVerticalLine, bNoBackground, pHelperSrc, lParam);
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    m_calls.push_back(Call{"button", info.m_pszText});
    CExtPaintManagerXP::DrawPushButton(dc, info);
  }
  void DrawCustomizeSelectionFrame(CDC& dc, const RECT& rc) override {
    m_calls.push_back(Call{"selection frame", ""});
    CExtPaintManagerXP::DrawCustomizeSelectionFrame(dc, rc);
  }
  void DrawMenuBorder(CDC& dc, const RECT& rc, CObject* pHelperSrc, LPARAM lParam) override {
    m_calls.push_back(Call{"border", ""});
    CExtPaintManagerXP::DrawMenuBorder(dc, rc, pHelperSrc, lParam);
  }
  void DrawMenuExpandButton(CDC& dc, const RECT& rcButton, bool bHover, bool bPushed,
                            CObject* pHelperSrc, LPARAM lParam) override {
    m_calls.push_back(Call{"expand row", ""});
    CExtPaintManagerXP::DrawMenuExpandButton(dc, rcButton, bHover, bPushed, pHelperSrc, lParam);
  }
  void DrawDropMarker(CDC& dc, const RECT& rcItem, bool bBefore, bool bVerticalMarker) override {
    Call call{bBefore ? "mark above" : "mark below", ""};
    call.rc = rcItem;
    m_calls.push_back(call);
    CExtPaintManagerXP::DrawDropMarker(dc, rcItem, bBefore, bVerticalMarker);
  }
};

// Installs a recording painter for the scope; the default look comes back.
class RecordingScope {
 public:
  RecordingScope() : m_pPainter(new CRecordingMenuPainter) {
    g_PaintManager.SelectPainter(m_pPainter);
  }
  ~RecordingScope() { g_PaintManager.SelectPainter(NULL); }
  CRecordingMenuPainter& painter() { return *m_pPainter; }

 private:
  CRecordingMenuPainter* m_pPainter;
};

CExtCmdItem* RareCommand(UINT nCmdID, const char* lpszText) {
  CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, nCmdID);
  if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, nCmdID);
  pCmdItem->m_sMenuText = lpszText;
  return pCmdItem;
}

// Lays the popup out with the track flags, places it at a point and paints
// its content into a surface of its window's size; the painter's calls are
// left in the recorder.
void PaintPopup(PlacedPopup& popup, CRecordingMenuPainter& painter, DWORD dwTrackFlags = 0) {
  popup.PlaceAt(CPoint(100, 100), dwTrackFlags);
  popup.RecalcItemsLayout();
  CRect rcWnd;
  popup.CalcWindowPlacement(rcWnd);
  popup.RecalcClientLayout();
  DibSurface surface(rcWnd.Width(), rcWnd.Height());
  painter.m_calls.clear();
  popup.PaintContent(*CDC::FromHandle(surface.dc()), false);
}

std::vector<std::string> Ops(const CRecordingMenuPainter& painter) {
  std::vector<std::string> ops;
  for (const Call& call : painter.m_calls)
    ops.push_back(call.text.empty() ? call.op : call.op + " " + call.text);
  return ops;
}

}  // namespace

TEST(PopupMenuPaint, RarelyUsedItemsFormOneBandThroughASeparator) {
  RecordingScope recording;
  ASSERT_NE(nullptr, RareCommand(0xE7B1, "RareA"));
  ASSERT_NE(nullptr, RareCommand(0xE7B2, "RareB"));
  ASSERT_NE(nullptr, RareCommand(0xE7B3, "RareC"));
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7501, -1, "Plain"));
  ASSERT_TRUE(popup.InsertCommand(0xE7B1, -1));
  ASSERT_TRUE(popup.InsertCommand(0xE7B2, -1));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertCommand(0xE7B3, -1));
  const DWORD dwShowAll = CExtPopupMenuWnd::TMF_SHOW_ALL;
  {
    OptionPin highlight(CExtPopupMenuWnd::g_bHighlightRarelyUsedItems, 1);
    PaintPopup(popup, recording.painter(), dwShowAll);
    const std::vector<Call>& calls = recording.painter().m_calls;
    ASSERT_EQ((std::vector<std::string>{"border", "item Plain", "item RareA", "item RareB",
                                        "menu separator", "item RareC"}),
              Ops(recording.painter()));
    EXPECT_FALSE(calls[1].bRarelyUsed);
    EXPECT_TRUE(calls[2].bRarelyUsed && !calls[2].bPrev && calls[2].bNext) << "band starts";
    EXPECT_TRUE(calls[3].bRarelyUsed && calls[3].bPrev && calls[3].bNext) << "inside the band";
    EXPECT_TRUE(calls[4].bRarelyUsed) << "the separator joins the band";
    EXPECT_TRUE(calls[5].bRarelyUsed && calls[5].bPrev && !calls[5].bNext) << "band ends";
  }
  OptionPin noHighlight(CExtPopupMenuWnd::g_bHighlightRarelyUsedItems, 0);
  PaintPopup(popup, recording.painter(), dwShowAll);
  for (const Call& call : recording.painter().m_calls)
    EXPECT_FALSE(call.bRarelyUsed || call.bPrev || call.bNext) << call.op << " " << call.text;
}

TEST(PopupMenuPaint, SeparatorAfterACompactItemIsAPlainLine) {
  RecordingScope recording;
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7511, -1, "Compact"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(7512, -1, "Normal"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(7513, -1, "Last"));
  popup.SetItemCompact(0, true);
  PaintPopup(popup, recording.painter());
  EXPECT_EQ((std::vector<std::string>{"border", "button Compact", "separator line", "item Normal",
                                      "menu separator", "item Last"}),
            Ops(recording.painter()));
}

// The look draws a thin separator's line on the row above it, the bottom
// indent of the item before: repainting that item alone repaints the
// separator after it.
TEST(PopupMenuPaint, RepaintingTheItemAboveASeparatorRepaintsTheSeparator) {
  RecordingScope recording;
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7561, -1, "Above"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(7562, -1, "Below"));
  ASSERT_TRUE(popup.InsertItemDirect(7563, -1, "Far"));
  PaintPopup(popup, recording.painter());
  CRect rcAbove, rcFar;
  popup.GetItemRect(0, rcAbove);
  popup.GetItemRect(3, rcFar);
  const struct {
    const char* name;
    CRect rcClip;
    std::vector<std::string> ops;
  } kRows[] = {
      {"the item above", rcAbove, {"item Above", "menu separator"}},
      {"an item far from it", rcFar, {"item Far"}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CRect rcWnd;
    popup.CalcWindowPlacement(rcWnd);
    DibSurface surface(rcWnd.Width(), rcWnd.Height());
    CDC* pDC = CDC::FromHandle(surface.dc());
    pDC->IntersectClipRect(&row.rcClip);
    recording.painter().m_calls.clear();
    popup.PaintContent(*pDC, false);
    std::vector<std::string> ops;
    for (const std::string& op : Ops(recording.painter()))
      if (op.compare(0, 4, "item") == 0 || op == "menu separator") ops.push_back(op);
    EXPECT_EQ(row.ops, ops);
  }
}

TEST(PopupMenuPaint, ReceiverTakesOverItemsAndTheBorder) {
  RecordingScope recording;
  int nOffered = 0;
  TestWindow receiver(
      {50, 50, 150, 150}, [&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) {
        if (message == CExtPopupMenuWnd::g_nMsgPopupDrawItem) {
          ++nOffered;
          const auto* pRequest = reinterpret_cast<CExtPopupMenuWnd::ITEM_PAINT_REQUEST*>(lParam);
          *pResult = std::string(pRequest->m_pItem->GetText()) == "Mine" ? 1 : 0;
          return true;
        }
        if (message == CExtPopupMenuWnd::g_nMsgPopupDrawBackground) {
          auto* pRequest = reinterpret_cast<CExtPopupMenuWnd::BACKGROUND_PAINT_REQUEST*>(lParam);
          pRequest->m_nFlags |= CExtPopupMenuWnd::BACKGROUND_PAINT_REQUEST::FLAG_BORDER_PAINTED;
          *pResult = 0;
          return true;
        }
        return false;
      });
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(receiver.hwnd()));
  ASSERT_TRUE(popup.InsertItemDirect(7521, -1, "Theirs"));
  ASSERT_TRUE(popup.InsertItemDirect(7522, -1, "Mine"));
  PaintPopup(popup, recording.painter());
  EXPECT_EQ(0, nOffered) << "items are offered only with the owner-draw flag";
  EXPECT_EQ((std::vector<std::string>{"item Theirs", "item Mine"}), Ops(recording.painter()))
      << "the receiver painted the border";

  PaintPopup(popup, recording.painter(), CExtPopupMenuWnd::TMF_OWNER_DRAW_ITEMS);
  EXPECT_EQ(2, nOffered);
  EXPECT_EQ((std::vector<std::string>{"item Theirs"}), Ops(recording.painter()))
      << "only the item the receiver painted is left out";
}

TEST(PopupMenuPaint, ExpandRowAndCurrentItem) {
  RecordingScope recording;
  ASSERT_NE(nullptr, RareCommand(0xE7B1, "RareA"));
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7531, -1, "One"));
  ASSERT_TRUE(popup.InsertItemDirect(7532, -1, "Two"));
  ASSERT_TRUE(popup.InsertCommand(0xE7B1, -1));
  popup.GetItemAt(1).SetSelected(true);
  PaintPopup(popup, recording.painter());
  std::vector<std::string> ops = Ops(recording.painter());
  // The look draws its expand row with an empty menu row of its own.
  ASSERT_GE(ops.size(), 4u);
  ops.resize(4);
  EXPECT_EQ((std::vector<std::string>{"border", "item One", "item Two", "expand row"}), ops);
  EXPECT_FALSE(recording.painter().m_calls[1].bSelected);
  EXPECT_TRUE(recording.painter().m_calls[2].bSelected);
}

TEST(PopupMenuPaint, TheInsertionMarkLiesInsideTheItemItBelongsTo) {
  RecordingScope recording;
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  ASSERT_TRUE(popup.InsertItemDirect(7551, -1, "A"));
  ASSERT_TRUE(popup.InsertItemDirect(7552, -1, "B"));
  ASSERT_TRUE(popup.InsertCommand(0, -1));
  ASSERT_TRUE(popup.InsertItemDirect(7553, -1, "C"));
  const INT nHalf = recording.painter().GetDropMarkerSize().cy / 2;
  const struct {
    const char* name;
    INT nDropIndex;
    INT nItem;  // whose rectangle holds the mark
    bool bAbove;
  } kRows[] = {
      {"before an item", 1, 1, true},
      {"before a separator: below the item above it", 2, 1, false},
      {"after the last item", 4, 3, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    popup.SetDropInsertIndex(row.nDropIndex);
    PaintPopup(popup, recording.painter(), CExtPopupMenuWnd::TMF_SHOW_ALL);
    std::vector<Call> marks;
    for (const Call& call : recording.painter().m_calls)
      if (call.op.compare(0, 4, "mark") == 0) marks.push_back(call);
    ASSERT_EQ(1u, marks.size());
    EXPECT_EQ(row.bAbove ? "mark above" : "mark below", marks[0].op);
    RECT rcItem;
    popup.GetItemRect(row.nItem, rcItem);
    // The painter centres the mark on the edge it is given: half a mark
    // inside the item, no following item paints over it.
    if (row.bAbove)
      EXPECT_EQ(rcItem.top + nHalf, marks[0].rc.top);
    else
      EXPECT_EQ(rcItem.bottom - nHalf, marks[0].rc.bottom);
  }
  popup.SetDropInsertIndex(-1);
  PaintPopup(popup, recording.painter(), CExtPopupMenuWnd::TMF_SHOW_ALL);
  for (const Call& call : recording.painter().m_calls) EXPECT_NE(0, call.op.compare(0, 4, "mark"));
}

namespace {
// A site whose resizing field button a test sets.
class CResizingSite : public CExtCustomizeSite {
 public:
  void SetResizing(CExtBarButton* pButton) { m_pResizingButton = pButton; }
};
}  // namespace

TEST(PopupMenuPaint, CustomizeModeFramesTheSitesNode) {
  RecordingScope recording;
  CExtCustomizeSite site;
  CExtCustomizeCmdTreeNode nodeA(7541, 7541), nodeB(7542, 7542);
  PlacedPopup popup;
  ASSERT_TRUE(popup.InitTopLevel(NULL));
  popup.SetCustomizeSite(&site);
  ASSERT_TRUE(popup.InsertItemDirect(7541, -1, "A"));
  ASSERT_TRUE(popup.InsertItemDirect(7542, -1, "B"));
  popup.GetItemAt(0).SetCmdNode(&nodeA);
  popup.GetItemAt(1).SetCmdNode(&nodeB);
  popup.GetItemAt(1).SetSelected(true);

  ASSERT_TRUE(site.TrySetExclusiveContext(&nodeB));
  EXPECT_FALSE(site.TrySetExclusiveContext(&nodeA)) << "another node is held";
  PaintPopup(popup, recording.painter(), CExtPopupMenuWnd::TMF_CUSTOMIZE);
  EXPECT_EQ((std::vector<std::string>{"border", "item A", "item B", "selection frame"}),
            Ops(recording.painter()));
  for (const Call& call : recording.painter().m_calls)
    EXPECT_FALSE(call.bSelected) << "customize mode highlights no command";

  // Outside customize mode nothing is framed.
  PaintPopup(popup, recording.painter());
  EXPECT_EQ((std::vector<std::string>{"border", "item A", "item B"}), Ops(recording.painter()));
  EXPECT_TRUE(recording.painter().m_calls[2].bSelected);
  EXPECT_TRUE(site.TrySetExclusiveContext(NULL));
  EXPECT_EQ(nullptr, site.GetExclusiveContext());

  // The item of the field button being resized is framed: its node.
  CResizingSite resizingSite;
  popup.SetCustomizeSite(&resizingSite);
  CExtBarButton field(NULL, 7541);
  field.AssignActiveNode(&nodeA);
  resizingSite.SetResizing(&field);
  PaintPopup(popup, recording.painter(), CExtPopupMenuWnd::TMF_CUSTOMIZE);
  EXPECT_EQ((std::vector<std::string>{"border", "item A", "selection frame", "item B"}),
            Ops(recording.painter()));
  resizingSite.SetResizing(NULL);
  popup.SetCustomizeSite(&site);
}

// A painter that fills the area a menu is joined to with one colour.
namespace {
class CJointMarkingPainter : public CExtPaintManagerXP {
 public:
  static constexpr COLORREF kJointColour = RGB(255, 0, 255);
  void DrawMenuWindowFrame(CDC& dc, const RECT& rcWnd, const RECT& /*rcJoint*/,
                           INT /*nJointSide*/, CObject* /*pHelperSrc*/,
                           LPARAM /*lParam*/) override {
    dc.FillSolidRect(&rcWnd, kJointColour);
  }
};
}  // namespace

TEST(PopupMenuPaint, AJoinedMenuPaintsTheJointOnTheScreenAndWhenPrinted) {
  CJointMarkingPainter* pPainter = new CJointMarkingPainter;
  g_PaintManager.SelectPainter(pPainter);
  {
    menu_test::Receiver receiver;
    testing_support::input::MoveTo(receiver.Inside(310, 230));
    const POINT ptButton = receiver.Inside(40, 30);
    const CRect rcButton(ptButton.x, ptButton.y, ptButton.x + 50, ptButton.y + 22);
    CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
    ASSERT_TRUE(menu_test::BuildMenu(pPopup, receiver.hwnd()));
    ASSERT_TRUE(pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_COMBINE | 4, rcButton.left,
                                     rcButton.bottom, &rcButton));
    ASSERT_TRUE(menu_test::WaitOpened());
    ASSERT_EQ(1, pPopup->GetJointSide()) << "below the button";
    // The middle of the button, on the screen and in the window.
    const CPoint ptMiddle = rcButton.CenterPoint();
    auto ScreenPixel = [&ptMiddle] {
      HDC hScreen = ::GetDC(NULL);
      const COLORREF clr = ::GetPixel(hScreen, ptMiddle.x, ptMiddle.y);
      ::ReleaseDC(NULL, hScreen);
      return clr;
    };
    EXPECT_TRUE(menu_test::WaitFor(
        [&] { return ScreenPixel() == CJointMarkingPainter::kJointColour; }))
        << std::hex << ScreenPixel();
    CPoint ptClient = ptMiddle;
    pPopup->ScreenToClient(&ptClient);
    CRect rcWnd;
    pPopup->GetWindowRect(&rcWnd);
    testing_support::DibSurface surface(rcWnd.Width(), rcWnd.Height());
    surface.Fill(RGB(0, 0, 0));
    testing_support::RenderWindow(pPopup->GetSafeHwnd(), surface);
    EXPECT_EQ(CJointMarkingPainter::kJointColour, surface.Pixel(ptClient.x, ptClient.y));
    CExtPopupMenuWnd::CancelMenuTracking();
    EXPECT_TRUE(menu_test::WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  }
  g_PaintManager.SelectPainter(NULL);
}
