#pragma once
// CExtStatusControlBar: the library's status bar. In a frame that has one it
// is the one window that relays system colour, setting, display and theme
// changes to the paint-manager holder.
//
// FIXME: only the run-time class, the panes' ids, rectangles and kinds and
// the options the painters read stand yet; the bar (the native status
// control, pane layout, extra pane data, tips) comes with the control-bar
// work.

#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"

class CExtStatusControlBar : public CWnd {
  DECLARE_DYNAMIC(CExtStatusControlBar)

 public:
  // Bits of m_nStatusBarOptions.
  enum : BYTE {
    OPTION_BORDER_PANE_0 = 0x01,      // pane 0 gets a border too
    OPTION_PAINTER_DRAWING = 0x02,    // the bar paints itself through the painter
    OPTION_PANE_SEPARATORS = 0x04,    // separators between panes instead of borders
    OPTION_HIDE_DISABLED_TEXT = 0x08, // disabled panes show no text
    OPTION_NO_PANE_ICONS = 0x10,      // the native control is not asked for icons
  };
  // Pane kinds: the status bar's main part and its right part, which the
  // Office 2007 looks draw on different backgrounds.
  enum : INT { PANE_KIND_MAIN = 1, PANE_KIND_RIGHT = 2 };

  CExtStatusControlBar();
  virtual ~CExtStatusControlBar();

// Attributes
  BYTE m_nStatusBarOptions;

  // The last pane carries the size gripper.
  INT GetPaneCount() const { return static_cast<INT>(m_arrPanes.GetSize()); }
  UINT GetItemID(INT nIndex) const;
  // The pane's rectangle in client coordinates; empty for a bad index.
  // FIXME: stored by the caller (SetPaneRect) until the bar lays its panes
  // out.
  void GetItemRect(INT nIndex, LPRECT lpRect) const;
  void SetPaneRect(INT nIndex, const RECT& rc);
  // The kind a caller gave the pane; 0: not set.
  void SetPaneKind(INT nIndex, INT nKind);

// Operations
  // One pane per command id, in order; false (the panes unchanged) for a
  // negative count or a null array with a positive count.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

// Overrideables
  // The part the pane belongs to: PANE_KIND_RIGHT without a window or for a
  // bad index; else the kind set for the pane, or PANE_KIND_MAIN for a
  // separator pane (id 0) and PANE_KIND_RIGHT for any other.
  virtual INT GetPaneKind(INT nIndex) const;

 private:
  struct PANE_t {
    UINT m_nID;
    CRect m_rc;
    INT m_nKind;
    PANE_t() : m_nID(0), m_rc(0, 0, 0, 0), m_nKind(0) {}
  };
  CArray<PANE_t, const PANE_t&> m_arrPanes;
};
