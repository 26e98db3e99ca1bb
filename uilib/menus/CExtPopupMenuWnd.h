#pragma once
// The library's popup menus:
//   CExtPopupBaseWnd       the popup window base (shadow size)
//   CExtPopupMenuWnd       a popup menu: items built from a menu handle or one
//                          by one, shown at a point and tracked through the
//                          thread's input hooks while the caller goes on
//   CExtMenuTrackingState  the one record of the menu being tracked
//
// A caller allocates the popup, names its command receiver (InitTopLevel),
// fills it (BuildFromMenu) and tracks it (TrackAtPoint). Once tracking has
// started the tracking state owns the popup: it deletes it when the menu
// closes. When TrackAtPoint fails the popup stays the caller's to delete.
//
// A chosen command reaches the receiver posted: WM_SYSCOMMAND with the cursor
// position for the window-menu commands (0xF000-0xF1EF), WM_COMMAND for the
// others.
//
// FIXME: this is the first, plain popup menu: one level of text items drawn in
// the system's menu colours, keyboard navigation (arrows, Home, End, Enter,
// Esc, mnemonics) and mouse selection, placement inside the monitor's work
// area. Sub-menus, icons, the painter's menu drawing, animation, shadows,
// interface sounds, tear-off and the menu notifications come with the
// popup-menu work.

#include <vector>

#include "classlib/CMenu.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"

class CExtPopupMenuWnd;

class CExtPopupBaseWnd : public CWnd {
  DECLARE_DYNAMIC(CExtPopupBaseWnd)

 public:
  CExtPopupBaseWnd();
  ~CExtPopupBaseWnd() override;

// Attributes
  // Width of the popup's shadow; 0 without a shadow.
  virtual int GetShadowSize() const;
};

class CExtMenuTrackingState {
 public:
  CExtMenuTrackingState();
  ~CExtMenuTrackingState();
  CExtMenuTrackingState(const CExtMenuTrackingState&) = delete;
  CExtMenuTrackingState& operator=(const CExtMenuTrackingState&) = delete;

// Attributes
  bool IsVacant() const { return m_pTopMenu == NULL; }
  bool IsResetting() const { return m_bResetting; }
  CExtPopupMenuWnd* GetTopMenu() const { return m_pTopMenu; }

// Operations
  // Makes pMenu the tracked menu (the state owns it from now on); the
  // previous one is reset first.
  void SetTopMenu(CExtPopupMenuWnd* pMenu, UINT* pResultCmdID);
  // Closes and deletes the tracked menu, if any.
  void Reset();
  // Writes the command that ended the menu for the caller who asked.
  void SetResult(UINT nCmdID);
  // Stops tracking pMenu without closing it (its window is going).
  void Forget(CExtPopupMenuWnd* pMenu);

 private:
  friend class CExtPopupMenuWnd;
  CExtPopupMenuWnd* m_pTopMenu;
  UINT* m_pResultCmdID;
  bool m_bResetting;
};

class CExtPopupMenuWnd : public CExtPopupBaseWnd {
  DECLARE_DYNCREATE(CExtPopupMenuWnd)

 public:
  // Track flags of TrackAtPoint (the low nibble places the menu against the
  // point: 1 to the right, 3 to the left, 4 below, 6 above).
  enum e_TrackFlags_t : DWORD {
    TMP_ALIGN_MASK = 0x0000000F,
    TMP_SELECT_ANY = 0x00000040,     // highlight the first selectable item
    TMP_DO_MODAL = 0x00000080,       // return only when the menu has closed
    TMP_NO_CMD_UI = 0x00000200,      // only write the chosen id, deliver nothing
  };

  CExtPopupMenuWnd();
  ~CExtPopupMenuWnd() override;

// Operations: building
  // Empties the menu and makes it a top-level popup for the receiver.
  virtual bool InitTopLevel(HWND hWndCmdReceiver);
  // Appends the items of pMenu (of its first sub-menu when bPopupMenu),
  // registering their commands in the command profile bound to the
  // receiver unless bNoRefToCmdMngr. False for a missing menu.
  virtual bool BuildFromMenu(HWND hWndCmdRecv, CMenu* pMenu, bool bPopupMenu = true,
                             bool bTopLevel = true, bool bNoRefToCmdMngr = false);
  // Appends (nPos -1) or inserts one command; a command id of 0 is a
  // separator.
  virtual bool InsertItemDirect(UINT nCmdID, int nPos = -1, LPCTSTR lpszText = NULL,
                                LPCTSTR lpszAccelText = NULL, bool bEnabled = true);

// Attributes
  virtual HWND GetCmdReceiverHWND() const { return m_hWndCmdReceiver; }
  virtual DWORD GetTrackFlags() const { return m_dwTrackFlags; }
  virtual int GetItemCount() const { return int(m_items.size()); }
  virtual UINT GetItemCmdID(int nPos) const;
  virtual CString GetItemText(int nPos) const;
  virtual bool IsItemEnabled(int nPos) const;
  virtual void EnableItem(int nPos, bool bEnable = true);
  // The highlighted item, -1 for none.
  virtual int GetCurrentItemIndex() const { return m_nCurIndex; }

// Operations: tracking
  // Shows the menu at the point (screen) and returns at once, unless
  // TMP_DO_MODAL is given; false when it could not be shown (the caller then
  // deletes the popup).
  virtual bool TrackAtPoint(DWORD dwTrackFlags, int x, int y, const RECT* prcExclude = NULL,
                            LPVOID pCbPaintCombinedCookie = NULL,
                            LPVOID pCbPaintCombinedContent = NULL, UINT* pResultCmdID = NULL,
                            bool bCookieIsObject = false);
  // Ends the menu with a command (0: none) and closes it.
  virtual void EndTracking(UINT nCmdID);

  static bool IsMenuTracking();
  static void CancelMenuTracking();

  static CExtMenuTrackingState g_TrackingState;

// Implementation
  // Input routed from the thread hooks while this menu is tracked; true eats.
  bool OnHookKey(UINT nVirtualKey, bool bKeyUp);
  bool OnHookMouseClick(UINT nMessage, POINT ptScreen);
  bool OnHookMouseMove(POINT ptScreen);

  // The item under a point of the client area, -1 for none.
  int ItemFromPoint(POINT ptClient) const;
  RECT GetItemRect(int nPos) const;

 protected:
  struct ITEM {
    UINT nCmdID;  // 0 for a separator
    CString strText;
    CString strAccelText;
    bool bEnabled;
    int nTop;     // laid out, client coordinates
    int nHeight;
  };

  void RefreshSystemCommandStates();
  CSize LayoutItems();
  void SetCurrentItem(int nPos);
  int NextSelectableItem(int nFrom, int nStep) const;
  void PaintMenu(CDC& dc);

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  friend class CExtMenuTrackingState;
  std::vector<ITEM> m_items;
  HWND m_hWndCmdReceiver;
  DWORD m_dwTrackFlags;
  int m_nCurIndex;
  bool m_bTopLevel;
  bool m_bEnded;
  bool m_bTracked;  // the tracking state owns this object
  int m_nTextWidth, m_nAccelWidth;
  HFONT m_hFont;
};
