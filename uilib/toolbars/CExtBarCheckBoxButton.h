#pragma once
// CExtBarCheckBoxButton and CExtBarRadioBoxButton: bar buttons that show a
// check-box or radio glyph in front of their icon and caption, the way a
// dialog's check box looks. Their check state comes from the command-UI
// updates (SetCheck, SetRadio) and a click runs the command as any button
// does. The glyph alone shows hover and press; the button's frame never
// does.
//
// Glyph state codes (the painter's): 0 unchecked, 1 checked, 2
// indeterminate; 3 to 5 the same pressed, 6 to 8 hovered, 9 to 11 disabled.

#include "uilib/toolbars/CExtBarButton.h"

class CExtBarCheckBoxButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarCheckBoxButton)

 public:
  explicit CExtBarCheckBoxButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                 UINT nStyle = 0);

// Overrideables (in slot order)
  virtual INT GetBoxState() const;
  virtual CSize CalcBoxSize(CDC* pDC) const;
  virtual void DrawBox(CDC* pDC, const RECT& rcBox);

// CExtBarButton overrides
  // The plain button's measure (kept as the button's size) with the glyph
  // and 4 pixels added along the layout.
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  bool IsCheckStyleButton() const override { return true; }
  INT GetRibbonLevelValue(INT /*nLevel*/ = 0) const override { return 1; }

 protected:
  // The state code; bIndeterminateChecks: indeterminate shows as checked.
  INT CalcBoxState(bool bIndeterminateChecks) const;
  // The menu bar's keyboard selection is on this button.
  bool IsPendingTrackButton() const;
};

class CExtBarRadioBoxButton : public CExtBarCheckBoxButton {
  DECLARE_DYNCREATE(CExtBarRadioBoxButton)

 public:
  explicit CExtBarRadioBoxButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                 UINT nStyle = 0);

  // As the check box's, indeterminate counting as checked.
  INT GetBoxState() const override { return CalcBoxState(true); }
  CSize CalcBoxSize(CDC* pDC) const override;
  void DrawBox(CDC* pDC, const RECT& rcBox) override;
};
