#pragma once
// A drop target that records each drag event it is given and answers a
// distinct value per event, for the tests of windows that pass drag events
// on.

#include <string>
#include <vector>

#include "classlib/COleDropTarget.h"
#include "classlib/CWnd.h"

namespace themed_control_tests {

// A drop target that records each event and answers a distinct value.
class CRecordingDropTarget : public COleDropTarget {
 public:
  struct Event {
    std::string name;
    CWnd* pWnd;
    COleDataObject* pData;
    DWORD dwArg;   // key state, effect or default effect
    DWORD dwList;  // drop-effect list of the extended drop
    CPoint point;
  };
  std::vector<Event> m_events;
  DROPEFFECT m_dropScroll = DROPEFFECT_SCROLL | DROPEFFECT_COPY;  // answered to a scroll

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pData, DWORD dwKeyState,
                         CPoint point) override {
    m_events.push_back({"enter", pWnd, pData, dwKeyState, 0, point});
    return DROPEFFECT_COPY;
  }
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pData, DWORD dwKeyState,
                        CPoint point) override {
    m_events.push_back({"over", pWnd, pData, dwKeyState, 0, point});
    return DROPEFFECT_MOVE;
  }
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override {
    m_events.push_back({"drop", pWnd, pData, dropEffect, 0, point});
    return TRUE;
  }
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pData, DROPEFFECT dropDefault,
                      DROPEFFECT dropList, CPoint point) override {
    m_events.push_back({"drop-ex", pWnd, pData, dropDefault, dropList, point});
    return DROPEFFECT_LINK;
  }
  void OnDragLeave(CWnd* pWnd) override {
    m_events.push_back({"leave", pWnd, NULL, 0, 0, CPoint(0, 0)});
  }
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override {
    m_events.push_back({"scroll", pWnd, NULL, dwKeyState, 0, point});
    return m_dropScroll;
  }
};

}  // namespace themed_control_tests
