#pragma once
// A tool box as a real child window of a test host, with what its tests
// read: the texts of records, measured text widths in the item font, client
// and screen points of records, and the notifications it raised.

#include "uilib/ribbon/CExtToolBoxWnd.h"

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ostream>

inline void PrintTo(const CRect& rc, std::ostream* os) {
  *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

inline void PrintTo(const CSize& size, std::ostream* os) {
  *os << size.cx << " x " << size.cy;
}

namespace toolbox_test {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

inline std::string TextOf(Item* pItem) { return pItem != NULL ? pItem->GetText() : "null"; }

// The width and height DrawText gives a text in a font.
inline CSize TextSize(HFONT hFont, LPCTSTR lpszText) {
  CClientDC dc(NULL);
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
  RECT rc = {0, 0, 0, 0};
  ::DrawText(dc.GetSafeHdc(), lpszText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

// Records what the window reports, and counts the accordion's frames
// without waiting them out.
class RecordingToolBox : public CExtToolBoxWnd {
 public:
  std::vector<std::string> m_events;
  std::vector<INT> m_frames;  // the progress of each slide frame
  void OnItemInvoked(Item* pItem) override { m_events.push_back("invoked " + TextOf(pItem)); }
  void OnItemDragStart(Item* pItem, INT, INT, INT, INT, UINT) override {
    m_events.push_back("drag " + TextOf(pItem));
  }
  void WaitSlideFrame(DWORD) override { m_frames.push_back(GetSlideProgress()); }
  INT LowerCaptionsTop() const { return m_nLowerCaptionsTop; }
  INT TreeContentHeight() const { return m_nTreeContentHeight; }
};

class ToolBoxFixture : public testing::Test {
 protected:
  // The tool box, nWidth x nHeight at (10, 10) of the host.
  void Make(DWORD dwStyle, INT nWidth = 160, INT nHeight = 240) {
    m_host.ShowAndWait();
    ASSERT_TRUE(m_box.Create(CWnd::FromHandle(m_host.hwnd()), CRect(10, 10, 10 + nWidth, 10 + nHeight),
                             100, WS_CHILD | WS_VISIBLE, dwStyle));
    m_box.UpdateWindow();
  }
  // nGroups groups "G0".., each with nItems items "<group><index>" (a0, a1,
  // b0...); bIcons makes icon groups.
  void Fill(INT nGroups, INT nItems, bool bIcons = false) {
    for (INT g = 0; g < nGroups; ++g) {
      const std::string sGroup = "G" + std::to_string(g);
      Item* pGroup = m_box.InsertItem(NULL, sGroup.c_str());
      if (bIcons) pGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);
      for (INT i = 0; i < nItems; ++i) {
        const std::string s = std::string(1, char('a' + g)) + std::to_string(i);
        m_box.InsertItem(pGroup, s.c_str());
      }
    }
    m_box.UpdateToolBox(true, false);
  }
  Item* Group(INT g) {
    return m_box.GetRootItem()->GetRelatedItem(Item::RELATION_CHILD, g);
  }
  Item* Child(INT g, INT i) { return Group(g)->GetRelatedItem(Item::RELATION_CHILD, i); }
  void Lay() {
    m_box.UpdateToolBox(true, false);
    m_box.UpdateWindow();
  }
  POINT Screen(const CRect& rcClient) {
    POINT pt = {(rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2};
    m_box.ClientToScreen(&pt);
    return pt;
  }
  // The middle of the record, nDx pixels to the right: two clicks that
  // should not make a double click land apart.
  POINT ScreenOf(Item* pItem, INT nDx = 0) {
    POINT pt = Screen(m_box.GetItemRect(pItem));
    pt.x += nDx;
    return pt;
  }
  HFONT Font() { return static_cast<HFONT>(g_PaintManagerHolder.GetManager()->m_FontNormal.GetSafeHandle()); }
  std::string Events() {
    std::string s;
    for (const auto& e : m_box.m_events) s += (s.empty() ? "" : ", ") + e;
    m_box.m_events.clear();
    return s;
  }

  testing_support::TestWindow m_host{RECT{100, 100, 420, 420}};
  RecordingToolBox m_box;
};

}  // namespace toolbox_test
