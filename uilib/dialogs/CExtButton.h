#pragma once
// CExtButton: the library's push button. It subclasses an ordinary dialog
// button, makes it owner-drawn and paints every state itself through the
// installed painter's push-button operation. It keeps its own check state
// and button type instead of the system's, tracks hover and press with the
// mouse capture, animates state changes (under the looks that ask for it),
// drops a popup menu (optionally as a split button with a separate arrow
// part), answers mnemonics and the Enter and Space keys, and shows a tool tip
// or the shared balloon tip.
//
// The state machine (m_dwButtonState): idle; hover while the mouse is over
// the button; hover, pushed and tracking while the left button is down over
// it (leaving clears hover and pushed but keeps tracking and the capture);
// a click on release over the part where the press began. Space down gives
// pushed, tracking and keyboard-pressed, Space up clicks. Cancel mode, loss
// of the capture or of the focus and deactivation return to idle.
//
// Every visual change is bracketed for the animation site: the look before
// and after is captured with a kind (ANIM_*), and looks that give buttons
// animation steps cross-fade between them.

#include "classlib/CCommonControls.h"
#include "classlib/CMenu.h"
#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/menus/CExtPopupBaseWnd.h"

class CExtPopupMenuTipWnd;
class CExtPopupMenuWnd;

// The button painting itself into a popup menu's surface while its drop-down
// paint callback runs; null otherwise. Looks read it to join the menu.
extern CWnd* g_pButtonPaintedIntoMenu;

class CExtButton : public CButton, public CExtMouseCaptureSink, public CExtAnimationSingleton {
  DECLARE_DYNCREATE(CExtButton)

 public:
  // Bits of m_dwButtonState.
  enum e_ButtonState : BYTE {
    STATE_FOCUS_RECT = 0x01,      // draw the focus rectangle when focused
    STATE_BORDER = 0x02,          // draw the border even when flat
    STATE_HOVER = 0x04,
    STATE_PUSHED = 0x08,
    STATE_TRACKING = 0x10,        // a press began here; the mouse is captured
    STATE_KEY_PRESSED = 0x20,     // pressed by Space; the mouse is ignored
    STATE_SPLIT = 0x40,           // the rightmost part is a drop-down arrow
    STATE_SELECT_COMMAND = 0x80,  // the menu chooses the button's command
  };
  // Bits of m_dwButtonOptions.
  enum e_ButtonOptions : BYTE {
    OPTION_MNEMONIC = 0x01,           // the mnemonic key clicks the button
    OPTION_MNEMONIC_DROP_DOWN = 0x02, // ... on its drop-down part
  };
  // Bits of m_dwMenuOptions.
  enum e_MenuOptions : BYTE {
    // A command chosen in select-command mode gives the button its text and
    // icon.
    MENU_OPTION_TAKE_COMMAND_LOOK = 0x01,
  };
  // m_dwContentAlignment: one horizontal value OR-ed with one vertical.
  enum e_ContentAlignment : DWORD {
    ALIGN_LEFT = 0,
    ALIGN_HCENTER = 1,
    ALIGN_RIGHT = 2,
    ALIGN_TOP = 4,
    ALIGN_VCENTER = 8,
    ALIGN_BOTTOM = 16,
  };
  // Parts under a point.
  enum e_Part : int { PART_NONE = 0, PART_MAIN = 1, PART_DROP_DOWN = 2 };
  // Kinds of state changes for the animation.
  enum e_AnimationKind : int {
    ANIM_HOVER_BEGIN = 0,
    ANIM_HOVER_END = 1,
    ANIM_PRESSED = 2,
    ANIM_RELEASED = 3,
  };
  // Space the drop-down part of a split button adds round its arrow glyph.
  enum { DROP_DOWN_GLYPH_MARGIN = 6 };

// Construction
  CExtButton();
  ~CExtButton() override;

// Attributes
  CMenu m_menu;  // its first sub-menu is the drop-down menu
  DWORD m_nMenuAlignment;  // placement code of the drop-down popup (low nibble)
  int m_nMenuItemsLeftOffset;
  int m_nTipStyle;  // balloon style of the shared tip; 0: the standard tool tip
  BYTE m_dwButtonOptions;
  DWORD m_dwContentAlignment;
  int m_nButtonType;  // style & 0xF as subclassed or set by BM_SETSTYLE
  int m_nCheck;       // answered to BM_GETCHECK
  BYTE m_dwButtonState;
  BYTE m_dwMenuOptions;
  int m_nPressedPart;  // e_Part under the cursor when the press began
  HCURSOR m_hCursor;   // null: the window class cursor
  CToolTipCtrl m_wndToolTip;
  CExtCmdIcon m_icon;
  COLORREF m_clrBackground;    // -1: the theme's, for each colour
  COLORREF m_clrTextDisabled;
  COLORREF m_clrTextNormal;
  COLORREF m_clrTextHover;
  COLORREF m_clrTextPressed;
  CString m_strToolTipText;
  bool m_bToolTipActive;

  // The button types that keep a check state.
  static bool IsCheckType(int nButtonType);
  static bool IsRadioType(int nButtonType);

// Overrideables
  virtual bool IsEffectivelyEnabled();
  virtual void HandleClick(bool bByKeyboard, bool bDropDownPart);
  // False when the button has no menu.
  virtual bool TrackDropDownMenu(bool bByKeyboard);
  virtual bool HasDropDownMenu() const;
  // Puts the button's menu as a sub-menu into a popup (a tool-bar chevron
  // menu); false without a menu.
  virtual bool InsertIntoPopupMenu(CExtPopupMenuWnd* pPopup);
  // A visible press, then the click of the mnemonic.
  virtual bool PlayClick();
  virtual bool MatchesMnemonic(UINT nChar);
  virtual int GetTipMaxWidth(LPCTSTR lpszText);
  // Starts a mouse press when the cursor is over a part.
  virtual bool BeginPressTracking();
  virtual void PaintBuffered(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft);
  virtual void PaintButton(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft);
  virtual void GetButtonText(CString& strText);
  virtual HFONT GetButtonFont();
  // The shared balloon tip when the tip style is not 0, else null.
  virtual CExtPopupMenuTipWnd* GetTipWnd();
  virtual void ShowTip(CExtPopupMenuTipWnd* pTip, const RECT& rcScreen);

// Operations
  void SetTooltipText(LPCTSTR lpszText, bool bActivate = true);
  void ActivateTooltip(bool bActivate = true);
  // The main part and the drop-down part (empty unless split), in client
  // coordinates.
  void GetPartRects(RECT& rcMain, RECT& rcDropDown);
  int PartFromPoint(POINT ptClient);
  // PART_NONE unless the window under the cursor is the button.
  int PartFromCursor();
  // Paints the button into a popup menu joined to it.
  static void PaintButtonIntoMenuCallback(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                          const RECT& rcExcludeArea, INT nJointSide);

// CExtAnimationClient overrides
  bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                              int eAnimationKind) override;
  const CExtAnimationParameters* QueryAnimationParameters(int eAnimationKind) const override;

// CExtAnimationSite overrides
  void RefreshForPaintManager(CExtPaintManager* pPM) override;
  HWND GetSiteWindow() const override;

// CWnd overrides
  void PreSubclassWindow() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CButton overrides
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  void CreateToolTipIfNeeded();
  // Hides the shared balloon tip when this button showed it.
  void HideTip();
  // The command receiver of the drop-down menu and the dock code of the bar
  // the button sits on (0 outside bars).
  HWND FindMenuReceiver(DWORD& dwAlignment) const;
  // The generated image of a check-type button without an image of its
  // own, made anew whenever the check state it shows changes.
  CExtCmdIcon* PrepareCheckImage(bool bChecked);

  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnCancelMode();
  void OnCaptureChanged(CWnd* pWnd);
  void OnKillFocus(CWnd* pNewWnd);
  void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnEnable(BOOL bEnable);
  void OnSize(UINT nType, int cx, int cy);
  void OnSysColorChange();
  void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
  void OnDisplayChange(UINT nDepthBPP, int cx, int cy);
  LRESULT OnThemeChanged();
  LRESULT OnPutToPopupMenu(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bBalloonShown;  // this button showed the shared balloon tip
  CExtCmdIcon m_iconCheckState;
  // What m_iconCheckState shows: -1 nothing yet, 0 unchecked (transparent),
  // 1 a check mark, 2 a radio dot.
  int m_nCheckStateImage;
  // The mnemonic key whose press the dialog manager has already turned into
  // a click (BM_CLICK while the key was down); 0 when none. The key's
  // release then gives no second click.
  UINT m_nKeyClicked;
  UINT GetMnemonicKey();
};
