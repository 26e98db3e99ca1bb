#pragma once
// CExtStatusControlBar: the library's status bar. In a frame that has one it
// is the one window that relays system colour, setting, display and theme
// changes to the paint-manager holder.
//
// FIXME: only the run-time class and its panes' ids stand yet; the bar comes
// with the control-bar work.

#include "classlib/CArray.h"
#include "classlib/CWnd.h"

class CExtStatusControlBar : public CWnd {
  DECLARE_DYNAMIC(CExtStatusControlBar)

 public:
  CExtStatusControlBar();
  virtual ~CExtStatusControlBar();

// Attributes
  // The last pane carries the size gripper.
  INT GetPaneCount() const { return static_cast<INT>(m_arrPaneIds.GetSize()); }

// Operations
  // One pane per command id, in order; false (the panes unchanged) for a
  // negative count or a null array with a positive count.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == NULL)) return FALSE;
    m_arrPaneIds.SetSize(nIDCount);
    for (int i = 0; i < nIDCount; ++i) m_arrPaneIds[i] = lpIDArray[i];
    return TRUE;
  }

 private:
  CArray<UINT, UINT> m_arrPaneIds;
};
