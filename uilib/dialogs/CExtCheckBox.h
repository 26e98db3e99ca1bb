#pragma once
// CExtCheckBox: the library's check box. It is a push button (CExtButton)
// that keeps the button's state machine, keys, tips and animation and
// changes two things: a click cycles the check state (0 unchecked, 1 checked,
// 2 indeterminate for the three-state types), and the face is a check-box
// glyph with its text, drawn by the painter's check-box operation. With
// BS_PUSHLIKE it looks like a push button. Every check and radio type is
// drawn with the check-box glyph; clearing the other radio buttons of a
// group is left to the parent, on the click notification.

#include "uilib/dialogs/CExtButton.h"

class CExtCheckBox : public CExtButton {
  DECLARE_DYNCREATE(CExtCheckBox)

 public:
  // The glyph state passed to the painter: the check state plus 3 times
  // the visual state.
  enum e_BoxState : int {
    BOX_NORMAL = 0,
    BOX_PRESSED = 3,
    BOX_HOT = 6,
    BOX_DISABLED = 9,
  };

  CExtCheckBox();
  ~CExtCheckBox() override;

  // The glyph state of a check value in the button state bits.
  static int CalcBoxState(int nCheck, BYTE dwButtonState, bool bEnabled);

// Overrideables
  // Called after the painter drew the control, with the glyph rectangle it
  // laid out; false and nothing done by default.
  virtual bool AfterPaintCheckBox(CDC& dc, const RECT& rcBox, int nBoxState);

// CExtButton overrides
  void HandleClick(bool bByKeyboard, bool bDropDownPart) override;
  void PaintButton(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) override;
};
