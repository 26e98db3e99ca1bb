#pragma once
// CExtGroupBox: the library's group box. It paints its background, frame and
// caption through the painter on its dialog's themed background. Controls
// placed over it (above it in the z-order) are never painted over, and a
// size gripper beside them does not cut a hole into it.

#include "classlib/CStdControls.h"
#include "uilib/dialogs/CExtControlPaint.h"

class CExtGroupBox : public CButton, public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtGroupBox)

 public:
  enum CAPTION_ALIGN : int {
    CAPTION_ALIGN_FROM_STYLE = 0,  // BS_CENTER, BS_RIGHT, otherwise left
    CAPTION_ALIGN_LEFT = 1,
    CAPTION_ALIGN_RIGHT = 2,
    CAPTION_ALIGN_CENTER = 3,
  };
  enum FRAME_STYLE : int {
    FRAME_STYLE_THEMED = 0,
    FRAME_STYLE_ETCHED = 1,
    FRAME_STYLE_ROUNDED = 2,
    FRAME_STYLE_FLAT = 3,
    FRAME_STYLE_HEADER_BAND = 4,  // a filled band with the caption in it
  };
  // Margins of the caption, and the gap's extra width on each side of it.
  enum : int {
    CAPTION_MARGIN = 9,
    CAPTION_GAP = 2,
    NO_CAPTION_FRAME_TOP = 6,
  };

// Construction
  CExtGroupBox();
  ~CExtGroupBox() override;

// Attributes
  int m_eCaptionAlign;    // CAPTION_ALIGN
  int m_eFrameStyle;      // FRAME_STYLE
  int m_nHeaderHeight;    // of FRAME_STYLE_HEADER_BAND, in pixels
  COLORREF m_clrBackground;    // -1: the themed background
  COLORREF m_clrTextEnabled;   // -1: from the theme
  COLORREF m_clrTextDisabled;  // -1: from the theme

  // The alignment in effect: the stored one, or the style's when it is 0.
  int GetEffectiveCaptionAlign() const;

// Operations
  void SetCaptionAlignment(int eCaptionAlign);
  void SetFrameStyle(int eFrameStyle);
  void SetHeaderHeight(int nHeaderHeight);
  void SetBkColor(COLORREF clr);
  void SetTextColor(bool bEnabledState, COLORREF clr);

// Overrideables
  virtual void PaintGroupBox(CDC& dc, const RECT& rc);
  virtual HFONT GetCaptionFont();
  virtual void PaintCaption(CDC& dc, const RECT& rcText, LPCTSTR lpszText, UINT nDtFlags,
                            bool bEnabled);
  virtual void PaintFrame(CDC& dc, const RECT& rcFrame, bool bEnabled);
  // The stored caption colour of the state; -1 when not set.
  virtual COLORREF GetTextColor(bool bEnabled);

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void Repaint();
  // Cuts the siblings above the box out of the context's clip.
  void ExcludeSiblingsAbove(CDC& dc, const RECT& rc);
  void PaintHeaderBand(CDC& dc, const RECT& rcFrame, bool bEnabled);
};
