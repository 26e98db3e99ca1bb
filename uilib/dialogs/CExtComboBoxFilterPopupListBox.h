#pragma once
// CExtComboBoxFilterPopupListBox: the auto-complete popup of a library combo
// box: a small top-most list under the combo with the items that match the
// typed text, resizable by its right edge, its bottom edge and the size
// gripper in its corner. It never takes the activation or the focus from
// the combo's edit; the combo feeds it the arrow, page and wheel input and
// commits its selection on Enter or a click.
//
// Its items' data are the combo's item records (not owned).

#include "classlib/CStdControls.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"

class CExtComboBoxBase;

class CExtComboBoxFilterPopupListBox : public CListBox, public CExtMouseCaptureSink {
  DECLARE_DYNAMIC(CExtComboBoxFilterPopupListBox)

 public:
  // Bits of the resize state.
  enum e_Resize : BYTE {
    RESIZE_NONE = 0,
    RESIZE_RIGHT = 1,
    RESIZE_BOTTOM = 2,
    RESIZE_CORNER = 3,
  };
  // Room for the size gripper below the items.
  enum { GRIPPER_HEIGHT = 14 };
  // The system's shared size cursors are loaded, never destroyed.

  explicit CExtComboBoxFilterPopupListBox(CExtComboBoxBase* pOwner);
  ~CExtComboBoxFilterPopupListBox() override;

// Attributes
  CExtComboBoxBase* GetOwnerCombo() const { return m_pOwner; }
  BYTE GetResizeState() const { return m_nResizeState; }
  // The record being added: measured before it becomes the item's data.
  void* m_pRecordBeingAdded;

  // The popup's own hit test of a point in client coordinates: the
  // gripper corner, the bottom and right edges, elsewhere inside HTCLIENT,
  // outside HTNOWHERE.
  UINT HitTest(CPoint ptClient) const;

// Overrideables
  virtual bool HandleMouseMove(CPoint point);
  // Only the left button (1) is handled.
  virtual bool HandleMouseButton(CPoint point, bool bDown, int nButton);

// CListBox overrides
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  // The items into a context of the client area.
  void PaintItems(CDC& dc);
  // The gripper band and the square between the scroll bars into a context
  // of the whole window.
  void PaintNonClient(CDC& dc);
  void ResizeBy(CPoint point);
  bool IsOwnerDrawn() const;
  int LastVisibleItem() const;

  CExtComboBoxBase* m_pOwner;
  BYTE m_nResizeState;
  CPoint m_ptLast;  // (0, 0) when cleared
  HCURSOR m_hCursorSizeWE;
  HCURSOR m_hCursorSizeNS;
  HCURSOR m_hCursorSizeNWSE;
};
