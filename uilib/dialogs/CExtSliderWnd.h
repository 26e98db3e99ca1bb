#pragma once
// CExtSliderWnd: the library's track bar. The system control keeps its value
// logic and is themed through its own custom-draw notifications: the
// background comes from the brush the slider answers to the reflected
// control-colour request (a solid colour, or a pattern brush holding the
// painter's themed window background), the tick marks are drawn by the
// painter and, in the themed style, the channel and the thumb too.

#include "classlib/CCommonControls.h"
#include "classlib/CGdiObject.h"
#include "uilib/dialogs/CExtControlPaint.h"

class CExtSliderWnd : public CSliderCtrl, public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtSliderWnd)

 public:
  // m_nSliderStyle values.
  enum e_SliderStyle : int {
    STYLE_SYSTEM = 0,   // the system draws channel and thumb
    STYLE_THEMED = 1,   // the painter draws them
  };

  CExtSliderWnd();
  ~CExtSliderWnd() override;

// Attributes
  COLORREF m_clrBackground;  // -1: the theme's
  COLORREF m_clrBackBrush;   // colour of the cached solid brush; -1 for a pattern
  CBrush m_brushBack;
  int m_nSliderStyle;

// Overrideables: true when they painted
  virtual bool PaintChannel(CDC& dc, const RECT& rc, UINT uItemState);
  virtual bool PaintThumb(CDC& dc, const RECT& rc, UINT uItemState);
  virtual bool PaintTics(CDC& dc, const RECT& rcClient, UINT uItemState);

// Operations
  // Stores the colour and refreshes the window; the old colour.
  COLORREF SetBackgroundColor(COLORREF clr);
  // The same under the name the grid's slider editor uses.
  COLORREF SetBkColor(COLORREF clr) { return SetBackgroundColor(clr); }
  // Moves the focus away and back so that the system control asks again for
  // its background brush, then redraws at once.
  void UpdateSliderWindow();
  // The brush answered to the control-colour request.
  HBRUSH GetBackgroundBrush();

// CExtPmBridge overrides
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 protected:
  LRESULT OnCustomDraw(NMCUSTOMDRAW* pDraw);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
};
