#pragma once
// The tool bar and the bars built on it that other parts of the library
// recognise by run-time class.
//
//   CExtToolControlBar    the tool bar: its buttons and the flags the painters read
//   CExtMenuControlBar    the menu bar
//   CExtPanelControlBar   a bar laid out as a panel
//
// FIXME: only the state the painters read stands yet; layout, wrapping, the
// chevron and docking come with the tool-bar work.

#include "classlib/CArray.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "uilib/docking/CExtControlBar.h"

class CDC;
class CExtBarButton;
class CExtMiniDockFrameWnd;

class CExtToolControlBar : public CExtControlBar {
  DECLARE_DYNCREATE(CExtToolControlBar)

 public:
  // Bits of m_nToolBarFlags the painters read.
  enum : BYTE {
    FLAG_PANEL_LAYOUT = 0x02,
    FLAG_UNDOCKED_GRADIENT = 0x04,
    FLAG_PARENT_BACKGROUND = 0x08,
  };

  // The tool-bar background behind one child window hosted on a bar that
  // floats in a mini frame: one part per button row, so that a painter can
  // continue the row background of the bar behind the child.
  struct ChildBackgroundInfo_t {
    // Row rectangles, in the bar's client coordinates until mapped.
    CArray<CRect, CRect> m_arrRects;
    // Per row: the index of the button that ends it (the button count for
    // the last row).
    CArray<INT, INT> m_arrCodes;
    CExtToolControlBar* m_pBar;  // not owned
    CExtMiniDockFrameWnd* m_pFrame;  // not owned
    HWND m_hWndTarget;

    ChildBackgroundInfo_t();
    ~ChildBackgroundInfo_t();
    // True when a tool bar floating in a mini frame hosts the window and
    // paints row backgrounds; false for a window that is gone.
    bool Collect(HWND hWnd);
    // Part rectangles into the target's client coordinates, or relative to
    // its window rectangle.
    void MapToClient();
    void MapToWindow();
    // Paints the parts visible in the device context.
    void Paint(CDC& dc);

   private:
    ChildBackgroundInfo_t(const ChildBackgroundInfo_t&) = delete;
    ChildBackgroundInfo_t& operator=(const ChildBackgroundInfo_t&) = delete;
    void Empty();
    void MapThroughScreen(bool bClient);
  };

  CExtToolControlBar();
  ~CExtToolControlBar() override;

  // Sent to a control hosted on a bar to open its drop-down menu while the
  // bar moves from one open menu to the next; LPARAM non-zero when the
  // keyboard moved. Registered once under its class-qualified name.
  static const UINT g_nMsgContinueTrackMenu;
  // True while the menu of one of the bars' buttons is open.
  static bool g_bButtonMenuOpen;

  // A popup menu has closed: every tool bar of the thread lets its pressed
  // menu button go. A call made while one runs does nothing.
  static void BroadcastMenuClosed();
  // Clears g_bButtonMenuOpen, takes every tool bar of the thread out of its
  // menu tracking, asks the tracked popup menu to close (WM_CANCELMODE) and
  // cancels the tool tips.
  static void CancelAllButtonTracking();
  // The point (screen) lies over the button whose menu a tool bar of the
  // thread tracks: a menu released there stays open.
  static bool IsPointOverTrackedButton(POINT ptScreen);

  // Attributes
  BYTE m_nToolBarFlags;
  // The button whose menu is open, or negative.
  INT m_nBtnIdxMenuTracking;

  INT GetButtonsCount() const { return static_cast<INT>(m_buttons.GetSize()); }
  CExtBarButton* ButtonAt(INT nIndex) const;
  // The button's position in the bar's list; -1 when the bar does not hold
  // it.
  INT GetButtonIndex(const CExtBarButton* pTBB) const;
  // The font the bar's buttons are measured and drawn with: null when not
  // asked to create one; else the painter's tool-bar font when it gives
  // one, else its vertical or normal font. The painter owns the font.
  virtual CFont* GetBarFont(bool bVert = false, bool bCreate = true);

  // Operations
  // The bar owns the button from now on.
  INT InsertButton(CExtBarButton* pTBB, INT nPos = -1);
  void RemoveAllButtons();
  void SetTrackedButton(INT nIndex) { m_nBtnIdxMenuTracking = nIndex; }
  // The row end areas the installed painter gives the bar
  // (CExtPaintManager::HasToolBarRightEdge): appended to the record, or
  // painted into the device context; false when the painter wants none.
  bool CollectRowBackgrounds(ChildBackgroundInfo_t* pInfo, CDC* pDC);

  // CExtControlBar overrides
  bool IsFixedSizeBar() const override;

 private:
  CArray<CExtBarButton*, CExtBarButton*> m_buttons;
};

class CExtMenuControlBar : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtMenuControlBar)

 public:
  // Bits of m_nMenuBarFlags: the menu of the pending-track button is shown,
  // tracked with the mouse (0x01) or from the keyboard (0x02). A ribbon,
  // whose pages are menu bars, reads either bit as "the page or popup of
  // that button is the selected one".
  enum : BYTE {
    MENU_BAR_TRACKING = 0x01,
    MENU_BAR_FLAT_TRACKING = 0x02,
  };

  CExtMenuControlBar();

  // Attributes
  BYTE m_nMenuBarFlags;
  // FIXME: set by the caller until the menu bar tracks its menus.
  INT m_nPendingTrackIndex;

  // Overrideables
  // The button whose menu is pending or open; -1 for none.
  virtual INT GetPendingTrackIndex() const { return m_nPendingTrackIndex; }
};

class CExtPanelControlBar : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtPanelControlBar)

 public:
  CExtPanelControlBar();
};
