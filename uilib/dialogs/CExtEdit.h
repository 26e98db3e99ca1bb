#pragma once
// The library's edit controls:
//   CExtEditBase  what every library edit shares: colours answered to the
//                 reflected control-colour request, a tool tip, the edit
//                 commands (undo, cut, copy, paste, clear, select all) with
//                 their enable rules, and a themed context menu built from
//                 the window's command profile
//   CExtEdit      the themed border: the non-client frame drawn by the
//                 painter, hover tracking with a 10 ms timer, repainting on
//                 focus changes, and one joined frame round the edit and an
//                 attached spin button

#include "classlib/CCommonControls.h"
#include "classlib/CGdiObject.h"
#include "classlib/CStdControls.h"
#include "uilib/dialogs/CExtControlPaint.h"

// The class library's edit commands.
#ifndef ID_EDIT_CLEAR
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#endif

// CExtEditBase ----------------------------------------------------------------------

class CExtEditBase : public CEdit, public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtEditBase)

 public:
  // Bits of m_dwEditOptions.
  enum e_EditOptions : BYTE {
    // Handle the edit commands and show the themed context menu.
    EDIT_OPTION_COMMANDS = 0x01,
  };

  CExtEditBase();
  ~CExtEditBase() override;

// Attributes
  BYTE m_dwEditOptions;
  CToolTipCtrl m_wndToolTip;
  COLORREF m_clrBack;       // -1: the theme's
  COLORREF m_clrBackBrush;  // the colour of m_brushBack
  CBrush m_brushBack;
  COLORREF m_clrText;       // -1: the theme's

  bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
  // The selection as full positions (not the 16-bit halves of the packed
  // answer).
  void GetSelection(int& nStart, int& nEnd) const;

// Overrideables
  virtual bool IsEffectivelyEnabled();
  virtual int GetTipMaxWidth();

// Operations
  void SetTooltipText(LPCTSTR lpszText, bool bActivate = true);
  void ActivateTooltip(bool bActivate = true);
  // Whether the edit command is enabled now; false for other ids.
  bool IsEditCommandEnabled(UINT nID);

// CCmdTarget overrides
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

// CWnd overrides
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  // Builds and tracks the themed menu; false when the system's menu is to
  // show instead.
  bool TrackContextMenu(CPoint ptScreen);
  void CreateToolTipIfNeeded();
  DECLARE_MESSAGE_MAP()
};

// CExtEdit --------------------------------------------------------------------------

class CExtEdit : public CExtEditBase {
  DECLARE_DYNCREATE(CExtEdit)

 public:
  enum { ID_TIMER_HOVER = 1, HOVER_PERIOD = 10 };

  CExtEdit();
  ~CExtEdit() override;

// Attributes
  bool m_bMouseOver;

// Overrideables
  virtual void PaintNcFrame(CDC* pWindowDC);
  virtual void RedrawNcFrame();
  // The painter's edit frame round rcFrame; into the window's client
  // context when pDC is null.
  virtual void PaintEditFrame(RECT rcFrame, CDC* pDC = NULL);

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  // The spin button joined to the edit (the next window in the z-order, an
  // up-down control with UDS_AUTOBUDDY aligned to a side), or null; bRight
  // tells its side.
  HWND FindJoinedSpin(bool& bRight) const;

 protected:
  // One step of hover tracking: the flag follows the cursor while it is in
  // the window rectangle; leaving the rectangle ends the tracking.
  void OnHoverTimer();
  // The window (WM_PRINT) or its client area (WM_PRINTCLIENT) into hDC.
  void PrintWindow(HDC hDC, bool bWindowCoordinates, LPARAM lParamFlags);

 private:
  bool m_bPrinting;  // PaintNcFrame paints into a printing context
};
