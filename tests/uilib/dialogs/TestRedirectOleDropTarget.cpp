// The drop-target redirector: it registers on the covering window and hands
// every drag event to the covered window's target, with the window it was
// given (or the covering window) and the point unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uilib/dialogs/DropTargetTestSupport.h"
#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtRedirectOleDropTarget.h"

using themed_control_tests::CRecordingDropTarget;
using themed_control_tests::CTestHost;

namespace {

// The redirector with the COM face the system calls while registered.
class CExposedRedirect : public CExtRedirectOleDropTarget {
 public:
  using CExtRedirectOleDropTarget::CExtRedirectOleDropTarget;
  // The face is an IDropTarget and nothing else, so the pointer is one.
  IDropTarget* ComFace() const { return reinterpret_cast<IDropTarget*>(m_pDropTarget); }
};

}  // namespace

TEST(RedirectOleDropTargetTest, ForwardsEveryEventWithTheWindowAndPointAsGiven) {
  CTestHost covered({100, 100, 400, 300});
  CTestHost popup({150, 150, 300, 250});
  CRecordingDropTarget target;
  COleDataObject data;
  for (CWnd* pWndPassed : {static_cast<CWnd*>(&covered), static_cast<CWnd*>(NULL)}) {
    SCOPED_TRACE(pWndPassed != NULL ? "window passed" : "no window passed");
    target.m_events.clear();
    {
      CExtRedirectOleDropTarget redirect(&target, pWndPassed, &popup);
      EXPECT_EQ(popup.m_hWnd, redirect.GetRegisteredWindow());
      // Called through the base, as the drop-target object calls it.
      COleDropTarget& base = redirect;
      const CPoint pt(7, -3);
      EXPECT_EQ(DROPEFFECT_COPY, base.OnDragEnter(&popup, &data, MK_CONTROL, pt));
      EXPECT_EQ(DROPEFFECT_MOVE, base.OnDragOver(&popup, &data, MK_SHIFT, pt + CPoint(1, 1)));
      EXPECT_EQ(DROPEFFECT_SCROLL | DROPEFFECT_COPY, base.OnDragScroll(&popup, MK_LBUTTON, pt));
      EXPECT_EQ(DROPEFFECT_LINK,
                base.OnDropEx(&popup, &data, DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, pt));
      EXPECT_TRUE(base.OnDrop(&popup, &data, DROPEFFECT_MOVE, CPoint(120, 80)));
      base.OnDragLeave(&popup);
    }
    CWnd* pExpected = pWndPassed != NULL ? pWndPassed : &popup;
    const struct {
      const char* name;
      DWORD dwArg, dwList;
      CPoint point;
    } expected[] = {
        {"enter", MK_CONTROL, 0, CPoint(7, -3)},
        {"over", MK_SHIFT, 0, CPoint(8, -2)},
        {"scroll", MK_LBUTTON, 0, CPoint(7, -3)},
        {"drop-ex", DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, CPoint(7, -3)},
        {"drop", DROPEFFECT_MOVE, 0, CPoint(120, 80)},
        {"leave", 0, 0, CPoint(0, 0)},
    };
    ASSERT_EQ(6u, target.m_events.size());
    for (size_t i = 0; i < 6; ++i) {
      const CRecordingDropTarget::Event& e = target.m_events[i];
      EXPECT_EQ(expected[i].name, e.name);
      EXPECT_EQ(pExpected, e.pWnd) << e.name;
      EXPECT_EQ(expected[i].dwArg, e.dwArg) << e.name;
      EXPECT_EQ(expected[i].dwList, e.dwList) << e.name;
      EXPECT_EQ(expected[i].point, e.point) << e.name;
      if (e.name != "leave" && e.name != "scroll") {
        EXPECT_EQ(&data, e.pData) << e.name;
      }
    }
    // Deleting the redirector revoked its registration: the popup takes a
    // new target.
    COleDropTarget other;
    EXPECT_TRUE(other.Register(&popup));
    other.Revoke();
  }
}

TEST(RedirectOleDropTargetTest, ARealDragOverThePopupReachesTheCoveredWindowsTarget) {
  CTestHost covered({100, 100, 400, 300});
  CTestHost popup({150, 150, 300, 250});
  CRecordingDropTarget target;
  target.m_dropScroll = DROPEFFECT_NONE;  // no scrolling: the enter is asked
  CExposedRedirect redirect(&target, &covered, &popup);
  ASSERT_EQ(popup.m_hWnd, redirect.GetRegisteredWindow());
  IDropTarget* pDropTarget = redirect.ComFace();
  ASSERT_NE(nullptr, pDropTarget);
  IDataObject* pData = NULL;
  ASSERT_EQ(S_OK, ::OleGetClipboard(&pData)) << "a data object to drag";
  DWORD dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  POINTL pt = {160, 170};  // screen: (10, 20) in the popup
  EXPECT_EQ(S_OK, pDropTarget->DragEnter(pData, MK_LBUTTON, pt, &dwEffect));
  EXPECT_EQ(DWORD(DROPEFFECT_COPY), dwEffect);
  EXPECT_EQ(S_OK, pDropTarget->DragLeave());
  pData->Release();
  ASSERT_GE(target.m_events.size(), 3u);
  EXPECT_EQ("scroll", target.m_events.front().name);
  EXPECT_EQ("enter", target.m_events[1].name);
  for (const auto& e : target.m_events) EXPECT_EQ(&covered, e.pWnd) << e.name;
  EXPECT_EQ(CPoint(10, 20), target.m_events[1].point);
  EXPECT_EQ("leave", target.m_events.back().name);
}
