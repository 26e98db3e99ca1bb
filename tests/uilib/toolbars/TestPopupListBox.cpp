// The list-box popup: its callbacks before the registered messages, the
// selection that ends once, a list that goes with its popup, and an empty
// list that ignores the mouse.

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>
#include <vector>

using testing_support::TestWindow;
using testing_support::WaitFor;

namespace {

typedef CExtPopupInplaceListBox List;

struct ListHost {
  std::vector<UINT> received;  // registered messages that reached the receiver
  TestWindow window{RECT{100, 100, 400, 300},
                    [this](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
                      if (msg == List::g_nMsgPopupListBoxSelEndOK || msg == List::g_nMsgPopupListBoxSelEndCancel ||
                          msg == List::g_nMsgPopupListBoxSelChange || msg == List::g_nMsgPopupListBoxItemClick)
                        received.push_back(msg);
                      return false;
                    },
                    WS_POPUP | WS_VISIBLE};
  ListHost() { window.ShowAndWait(); }
  int Count(UINT msg) const {
    int n = 0;
    for (UINT m : received) n += m == msg ? 1 : 0;
    return n;
  }
};

std::vector<int> g_events;
bool g_bTakeEndOK = false;
bool Selection(List*, void*, int eSelEvent) {
  g_events.push_back(eSelEvent);
  return eSelEvent == List::SEL_END_OK && g_bTakeEndOK;
}
std::vector<const char*> g_items;
bool Fill(List* pList, void*) {
  for (const char* s : g_items) pList->AddString(s);
  return true;
}

// Tracks a list popup (not modally) and waits for its list.
CExtPopupListBoxMenuWnd* Open(ListHost& host, List*& pList) {
  auto* pPopup = new CExtPopupListBoxMenuWnd(7, 0x50200160 & ~DWORD(LBS_OWNERDRAWVARIABLE));
  pPopup->m_pCbListBoxSelection = &Selection;
  pPopup->m_pCbInitListBoxContent = &Fill;
  if (!pPopup->InitTopLevel(host.window.hwnd()) || !pPopup->TrackAtPoint(0, 150, 150, NULL)) return NULL;
  WaitFor([&] { return pPopup->GetInnerControl() != NULL; });
  pList = dynamic_cast<List*>(CWnd::FromHandlePermanent(pPopup->GetInnerControl()));
  return pPopup;
}

}  // namespace

TEST(PopupListBoxTest, TheDefaultControlAreaIs150By100) {
  CExtPopupListBoxMenuWnd popup;
  EXPECT_EQ(CSize(150, 100), popup.m_sizeControl);
  CRect rcMargins(0, 0, 0, 0);
  popup.GetContentMargins(rcMargins);
  const CSize size = popup.CalcWindowSize();
  EXPECT_EQ(150 + rcMargins.left + rcMargins.right + popup.GetShadowSize() + popup.GetItemsLeftOffset(), size.cx);
  EXPECT_EQ(100 + rcMargins.top + rcMargins.bottom + popup.GetShadowSize(), size.cy);
}

TEST(PopupListBoxTest, ACallbackThatTakesTheConfirmationKeepsTheMessageAndThePopup) {
  for (const bool bTake : {true, false}) {
    ListHost host;
    g_events.clear();
    g_bTakeEndOK = bTake;
    g_items = {"a", "b"};
    List* pList = NULL;
    CExtPopupListBoxMenuWnd* pPopup = Open(host, pList);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_NE(nullptr, pList);
    pList->SetCurSel(1);
    pList->OnSelEndOK();
    if (bTake) pList->OnSelEndOK();  // the selection ends once (the list lives on)
    EXPECT_EQ(bTake ? 0 : 1, host.Count(List::g_nMsgPopupListBoxSelEndOK)) << bTake;
    EXPECT_EQ(bTake, CExtPopupMenuWnd::IsMenuTracking()) << bTake;
    CExtPopupMenuWnd::CancelMenuTracking();
    ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
    // Closing after the end adds no cancel and no second end.
    EXPECT_EQ(0, host.Count(List::g_nMsgPopupListBoxSelEndCancel));
    EXPECT_EQ(std::vector<int>{List::SEL_END_OK}, g_events) << bTake;
  }
  g_bTakeEndOK = false;
}

TEST(PopupListBoxTest, DestroyingThePopupGivesOneCloseEventAndNoCancelMessage) {
  ListHost host;
  g_events.clear();
  g_items = {"a"};
  List* pList = NULL;
  ASSERT_NE(nullptr, Open(host, pList));
  ASSERT_NE(nullptr, pList);
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_EQ(std::vector<int>{List::SEL_DESTROY}, g_events);
  EXPECT_EQ(0, host.Count(List::g_nMsgPopupListBoxSelEndCancel));
}

TEST(PopupListBoxTest, AnEmptyListIgnoresTheMouse) {
  ListHost host;
  g_events.clear();
  g_items = {};
  List* pList = NULL;
  ASSERT_NE(nullptr, Open(host, pList));
  ASSERT_NE(nullptr, pList);
  pList->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_NE(pList->GetSafeHwnd(), ::GetCapture());
  pList->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(g_events.empty());
  EXPECT_TRUE(CExtPopupMenuWnd::IsMenuTracking());
  CExtPopupMenuWnd::CancelMenuTracking();
  WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
}
