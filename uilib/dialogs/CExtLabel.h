#pragma once
// CExtLabel: the library's static text control. It paints itself through the
// painter on its dialog's themed background, in theme-chosen or
// caller-chosen text colours, and keeps its text in the object: from the
// first text message on, the platform's static control keeps the template's
// text and never paints.
//
// The static types it paints are the text types (SS_LEFT, SS_CENTER,
// SS_RIGHT, SS_SIMPLE, SS_LEFTNOWORDWRAP and the undefined values 19-31) and
// SS_ICON; every other type (frames, rectangles, bitmaps, owner-drawn) is
// left to the platform.

#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtControlPaint.h"

class CExtLabel : public CStatic, public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtLabel)

 public:
  // Bits of m_nFontStyle.
  enum FONT_STYLE : BYTE {
    FONT_BOLD = 0x01,
    FONT_ITALIC = 0x02,
    FONT_UNDERLINE = 0x04,
    FONT_STRIKEOUT = 0x08,
  };

// Construction
  CExtLabel();
  ~CExtLabel() override;

// Attributes
  BYTE m_nFontStyle;
  COLORREF m_clrTextEnabled;   // -1: from the theme
  COLORREF m_clrTextDisabled;  // -1: from the theme
  COLORREF m_clrBackground;    // -1: the themed background
  CString m_strText;           // the label's text once it holds it
  // Bit 0: the object holds the text (set by the first text message).
  BYTE m_nTextHeld;

  // The static type of a style (its low five bits).
  static bool IsTextType(DWORD dwStyle);
  static bool IsPaintedType(DWORD dwStyle);

// Operations
  // -1 returns the state's colour to the theme; the window is repainted.
  void SetTextColor(bool bEnabledState, COLORREF clr);
  void SetBkColor(COLORREF clr);
  void SetFontStyle(BYTE nFontStyle);

// Overrideables
  virtual void PaintBackground(CDC& dc, const RECT& rc);
  virtual void PaintLabelText(CDC& dc, RECT& rc, LPCTSTR lpszText, UINT nDtFlags, bool bEnabled);
  // The stored colour of the state; else the painter's static text colour;
  // else its button text (enabled) or button shadow (disabled) colour.
  virtual COLORREF GetTextColor(bool bEnabled);
  virtual void PaintLabel(CDC& dc, const RECT& rc);

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  // The DrawText flags of a text of the style.
  static UINT CalcTextFormat(DWORD dwStyle, const CString& strText);

 protected:
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void Repaint();
};
