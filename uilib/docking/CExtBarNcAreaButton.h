#pragma once
// The caption buttons of a control bar:
//   CExtBarNcAreaButton          the base of every caption button
//   CExtBarNcAreaButtonClose     hides the bar
//   CExtBarNcAreaButtonAutoHide  switches auto-hide
//   CExtBarNcAreaButtonMenu      the options menu
// A button lives in the caption band of its bar (rectangles in the bar's
// window coordinates), keeps its hover and press state, builds a
// BAR_NC_BUTTON_DRAW_INFO record and asks the installed painter's
// DrawBarNcButton to paint it.

#include <windows.h>
#include <commctrl.h>

#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"

class CDC;
class CWnd;
class CExtControlBar;
class CExtPopupBaseWnd;

class CExtBarNcAreaButton : public CObject {
  DECLARE_DYNCREATE(CExtBarNcAreaButton)

 public:
  explicit CExtBarNcAreaButton(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButton();

  // Bits of m_nState.
  enum : BYTE { STATE_HOVER = 0x01, STATE_PRESSED = 0x02, STATE_DISABLED = 0x04, STATE_IN_MENU = 0x08 };

// Attributes
  CExtControlBar* GetBar() const { return m_pBar; }
  CRect m_rc;     // window coordinates of the window showing the caption
  BYTE m_nState;

// Overrideables (slot order)
  // Deletes the button.
  virtual void Destroy();
  // True here and in the options-menu button; the dynamic bar's menu button
  // answers false.
  virtual bool QueryOption() const;
  // Places the button in the caption: against the far end, or 3 pixels
  // before the previous displayed button.
  virtual void Layout(CExtBarNcAreaButton* pPrevious);
  virtual bool IsDisplayed() const;
  virtual void Paint(CDC* pDC);
  // Hover and press from the point (window coordinates): HTCLIENT outside.
  virtual UINT UpdateHoverState(int x, int y);
  virtual HCURSOR GetCursorAt(int x, int y) const;
  // True when the point is inside (and the click was taken).
  virtual bool HandleClick(int x, int y);
  // The bar's control id with the tip filled (text allocated with malloc),
  // -1 outside.
  virtual INT_PTR QueryTip(int x, int y, TOOLINFO* pTI) const;

// Operations
  // The paint callback of a menu the button opens (the cookie is the
  // button): paints the button into the menu's joint with the caption, with
  // STATE_IN_MENU set meanwhile.
  static void PaintForMenuCallback(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                   const RECT& rcExcludeArea, INT nJointSide);
  // The caption the button stands in, and whether it runs across the top.
  bool GetCaptionArea(CRect& rcArea, bool& bOnTop) const;
  bool IsBarActive() const;

 protected:
  void PaintDefault(CDC* pDC, UINT nGlyph);
  INT_PTR FillToolInfo(TOOLINFO* pTI, const CString& strText) const;

  CExtControlBar* m_pBar;
};

class CExtBarNcAreaButtonClose : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonClose)

 public:
  explicit CExtBarNcAreaButtonClose(CExtControlBar* pBar = NULL);

// CExtBarNcAreaButton overrides
  bool IsDisplayed() const override;
  void Paint(CDC* pDC) override;
  UINT UpdateHoverState(int x, int y) override;
  bool HandleClick(int x, int y) override;
  INT_PTR QueryTip(int x, int y, TOOLINFO* pTI) const override;
};

class CExtBarNcAreaButtonAutoHide : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonAutoHide)

 public:
  explicit CExtBarNcAreaButtonAutoHide(CExtControlBar* pBar = NULL);

// CExtBarNcAreaButton overrides
  void Layout(CExtBarNcAreaButton* pPrevious) override;
  bool IsDisplayed() const override;
  void Paint(CDC* pDC) override;
  UINT UpdateHoverState(int x, int y) override;
  bool HandleClick(int x, int y) override;
  INT_PTR QueryTip(int x, int y, TOOLINFO* pTI) const override;
};

class CExtBarNcAreaButtonMenu : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonMenu)

 public:
  explicit CExtBarNcAreaButtonMenu(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButtonMenu();

  // The frame that owns the options menu.
  CWnd* GetOwnerFrame() const;

// CExtBarNcAreaButton overrides
  bool IsDisplayed() const override;
  void Paint(CDC* pDC) override;
  UINT UpdateHoverState(int x, int y) override;
  bool HandleClick(int x, int y) override;
  INT_PTR QueryTip(int x, int y, TOOLINFO* pTI) const override;
};
