#pragma once
// What the themed controls of this folder share:
//   CExtWindowlessPmBridge  a paint-manager bridge that answers no window:
//                           its owner is repainted with its parent when the
//                           painter changes
//   CExtControlPaint        the font and the background every self-painting
//                           control uses, the tip a tool bar gives the
//                           control hosted on it, and the control's own tip

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtPaintManager;
class CToolTipCtrl;

// CExtWindowlessPmBridge -----------------------------------------------------------

class CExtWindowlessPmBridge : public CExtPmBridge {
 public:
  // Enters the bridge in the holder's map.
  CExtWindowlessPmBridge();
  // Removes it.
  ~CExtWindowlessPmBridge() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;
};

// CExtControlPaint -----------------------------------------------------------------

class CExtControlPaint {
 public:
  // The window's font, else its parent's, else the stock DEFAULT_GUI_FONT,
  // else SYSTEM_FONT. The handle is borrowed.
  static HFONT GetWindowFont(HWND hWnd);

  // The background of a control in rc: the painter's themed window
  // background (the control's visible children kept out of it) when the
  // painter themes the window, no background colour is set and nothing
  // forces a solid fill; else a fill with the background colour, or with
  // the dialog colour (logical colour 1000) when it is -1. True when the
  // painter drew the themed background. The device context's clipping is
  // the caller's again afterwards.
  static bool PaintBackground(CExtPaintManager* pPM, CDC& dc, CWnd* pWnd, const RECT& rc,
                              COLORREF clrBackground, bool bForceSolid = false);

  // A copy of the font with its weight raised to at least nMinWeight (0
  // keeps it) and the three attributes as given (-1 keeps the font's own);
  // null when the font cannot be read or the copy cannot be made. The caller
  // deletes it.
  static HFONT CreateDerivedFont(HFONT hFont, LONG nMinWeight, int nItalic = -1,
                                 int nUnderline = -1, int nStrikeOut = -1);

  // Asks the tool bar that hosts the control for its tip at the point (the
  // control's client coordinates): true, with the text, when the bar hits a
  // tool there and has a text for it. The bar's text is freed and the tool
  // record names the control again, so that the control shows the text with
  // its own tool tip.
  static bool QueryToolBarTip(const CWnd* pControl, const CWnd* pBar, CPoint point,
                              TOOLINFO* pTI, CString& strText);

  // Gives a control's tool tip (made already) the text as its one tool
  // (id 1) over the control's client area, wrapped at nWrapWidth when the
  // text has a carriage return and not wrapped otherwise, active as asked.
  static void SetSingleToolText(CToolTipCtrl& tip, CWnd* pControl, LPCTSTR lpszText,
                                int nWrapWidth, bool bActivate);
  // Answers TTN_SHOW of the control's own tip (lParam of WM_NOTIFY): the tip
  // comes to the top without taking the activation. False for other
  // notifications.
  static bool RaiseShownTip(const CToolTipCtrl& tip, LPARAM lParam);
};
