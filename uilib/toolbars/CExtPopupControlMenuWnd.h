#pragma once
// CExtPopupControlMenuWnd: a popup menu that shows one live child control.
// It is tracked like any popup menu; when its window is made it creates the
// control (CreateInnerControl) and keeps it at GetControlRect, and it passes
// the mouse, wheel and keyboard input that the menu hooks catch to the
// control through g_nMsgControlInputRetranslate (after offering it to the
// command receiver as every popup menu does). Input over the control itself
// (under the cursor, with the focus or the capture) is passed on to it.
//
// Also here: CalcAutoScrollPeriod, the auto-scroll timer period that lists
// and bars use while the cursor is held beyond their edge.

#include "classlib/CRect.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

// The timer period, in milliseconds, for a cursor held nDistance pixels
// beyond the edge of a scrolling list: 500, 300, 200, 100, then 50 for each
// further 10 pixels.
INT CalcAutoScrollPeriod(INT nDistance);

class CExtPopupControlMenuWnd : public CExtPopupMenuWnd {
  DECLARE_DYNCREATE(CExtPopupControlMenuWnd)

 public:
  // One input event passed to the inner control.
  struct CONTROLINPUTRETRANSLATEINFO {
    enum e_Kind : INT { KIND_MOUSE_MOVE = 0, KIND_MOUSE_CLICK = 1, KIND_WHEEL = 2, KIND_KEYBOARD = 3 };
    INT m_nKind;
    // Mouse kinds: the mouse message; keyboard: the key flags.
    UINT m_nFlagsOrMessage;
    INT m_x, m_y;  // mouse kinds: popup client coordinates
    // The receiver clears it when it used the event (set: pass it on).
    bool* m_pbNoEat;
    UINT m_nChar;       // keyboard: the virtual key
    UINT m_nRepCnt;     // keyboard: the repeat count
    WPARAM m_wParamHook;  // wheel: the mouse hook's WPARAM
    LPARAM m_lParamHook;  // wheel: the mouse hook's LPARAM
    CExtPopupControlMenuWnd* m_pPopup;

    // A keyboard event.
    CONTROLINPUTRETRANSLATEINFO(CExtPopupControlMenuWnd* pPopup, UINT nChar, UINT nRepCnt,
                                UINT nFlags, bool& bNoEat);
    // A mouse move or button (KIND_MOUSE_MOVE, KIND_MOUSE_CLICK).
    CONTROLINPUTRETRANSLATEINFO(CExtPopupControlMenuWnd* pPopup, INT nKind, UINT nMessage, INT x,
                                INT y, bool& bNoEat);
    // A wheel event.
    CONTROLINPUTRETRANSLATEINFO(CExtPopupControlMenuWnd* pPopup, WPARAM wParamHook,
                                LPARAM lParamHook, bool& bNoEat);
  };

  // Sent to the inner control with WPARAM a CONTROLINPUTRETRANSLATEINFO*;
  // a non-zero answer means the control used the event.
  static const UINT g_nMsgControlInputRetranslate;
  // False: control popups have no shadows.
  static bool g_bControlMenuWithShadows;

  CExtPopupControlMenuWnd();
  ~CExtPopupControlMenuWnd() override;

// Attributes
  CSize m_sizeControl;
  CSize m_sizeControlMin;
  CSize m_sizeControlMax;
  // Bit 0: Esc closes this popup rather than reaching the control.
  DWORD m_dwControlFlags;
  CRect m_rcControl;
  HWND m_hWndInnerCtrl;

// Overrideables
  // The control's minimum and maximum sizes as the popup's resize limits.
  virtual INT ApplyControlSizeLimits();
  virtual CRect GetControlRect() const;
  // Creates the control as the popup's child; NULL here.
  virtual HWND CreateInnerControl(const RECT* prcControl);
  // The control window when it is still a window.
  HWND GetInnerControl() const;
  // The window is the control or one of its child descendants.
  bool IsControlOrDescendant(HWND hWnd) const;

// CExtPopupMenuWnd overrides
  bool CreatePopupWindow() override;
  void RecalcClientLayout() override;
  CSize CalcWindowSize() const override;
  bool AreAllItemsHidden() const override;
  void AdjustAnimationType() override;
  bool IsSnapshotShadowEnabled() const override;
  bool IsLayeredShadowEnabled() const override;
  void OnResizedBy(INT dx, INT dy) override;
  bool CanOpenSubMenu() const override;
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) override;
  bool OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) override;
  // Also shows the control where the pointer rests: the moves that came
  // while the popup opened were the parent menu's (opened by a click, it
  // keeps the keyboard until then) and never reached the control.
  void FreeAnimationFrames() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The record to the live control; its answer (0 without a control).
  LRESULT SendToControl(CONTROLINPUTRETRANSLATEINFO& info) const;
  // The window under the point, the focus or the capture is the control or
  // one of its children: the event is the control's own.
  bool IsInputForControl(INT x, INT y) const;
  // A click at the point (parent's client) on the in-place edit part of the
  // parent's item that opened this popup: the parent edits the field and
  // this popup closes. True when the click is used up here (the item's
  // command is missing or not persistent).
  bool OnClickOnParentsEditPart(CExtPopupMenuWnd* pParent, POINT ptParent);
};

// The record stays in the process; the 32-bit build keeps its known size.
#if !defined(_WIN64)
static_assert(sizeof(CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO) == 40, "input record");
#endif
