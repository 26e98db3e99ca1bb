#pragma once
// CExtDynamicControlBar: a resizable bar whose placement the user picks from
// a state menu on its caption: floating, docked ("Dockable"), a document of
// the main window (an MDI child frame or a page of the frame's tab page
// container), auto-hidden, or hidden in any of these. The bar belongs to the
// frame's dynamic bar site (CExtDynamicBarSite) and saves its state as four
// values in an archive.
//
// Also here: its caption buttons (close hides the bar in its state, auto-hide
// switches between docked and auto-hidden, the menu button opens the state
// menu).

#include "classlib/CArchive.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CExtDynamicBarSite;
class CExtPopupMenuWnd;
class CMDIChildWnd;

class CExtDynamicControlBar : public CExtControlBar {
  DECLARE_SERIAL(CExtDynamicControlBar)

 public:
  CExtDynamicControlBar();
  ~CExtDynamicControlBar() override;

  enum : int {
    STATE_FLOATING = 0,
    STATE_DOCKED = 1,
    STATE_DOCUMENT = 2,
    STATE_AUTO_HIDDEN = 3,
  };
  // Bits of m_nDynamicFlags.
  enum : BYTE { DYN_FLAG_NO_DETACH_NOTIFY = 0x01 };
  // Bits of m_nVisibilityFlags.
  enum : int { VISIBILITY_HIDDEN = 0x01 };
  // The state menu and its commands.
  enum : UINT {
    ID_STATE_MENU = 30378,
    ID_DOCKABLE = 30379,
    ID_FLOATING = 30380,
    ID_TABBED_DOCUMENT = 30381,
    ID_MDI_DOCUMENT = 30382,
    ID_AUTO_HIDE = 30383,
    ID_HIDE = 30384,
  };

// Attributes
  // Found on first need.
  CExtDynamicBarSite* m_pDynamicSite;
  BYTE m_nDynamicFlags;
  // The menu (and, with m_nMdiAccelTableFlag, accelerators) of the bar's
  // MDI document frame; 0: the frame's own.
  UINT m_nMdiMenuResourceID;
  UINT m_nMdiAccelTableFlag;
  // When not empty, the caption and the document window's title.
  CString m_strCaptionText;
  CExtCmdIcon m_icon;
  int m_nVisibilityFlags;
  int m_nDynamicState;
  // The bar's first child window, cached when first found.
  HWND m_hWndContent;
  int m_nRequestedState;
  BYTE m_nRequestedVisibility;

  CExtDynamicBarSite* GetSite();

// Overrideables
  // The state; pbShown (optional) tells whether the bar shows in it.
  virtual int GetDynamicState(bool* pbShown = NULL) const;
  // Moves the bar into the state and shows or hides it there; false for a
  // state outside 0-3 and for the document state without content.
  virtual bool SetDynamicState(int nState, bool bShow);
  virtual bool BuildStateMenu(CExtPopupMenuWnd* pPopup, HWND hWndOwner,
                              CExtBarNcAreaButton* pButton, LPARAM lParam = 0);
  virtual CMDIChildWnd* CreateDocumentFrame();
  virtual void EnterDocumentMode();
  virtual void LeaveDocumentMode();
  virtual HWND GetContentWindow();
  // Four 32-bit values: state, visibility flags, menu resource id,
  // accelerators flag. Loading checks all of them before it changes
  // anything, then moves the bar into the loaded state as SetDynamicState
  // does; bad data raises the archive exception.
  virtual void SerializeState(CArchive& ar);
  virtual bool InsertIntoMenu(CExtPopupMenuWnd* pPopup, int nPos);
  // The state field of every dynamic page of the container (documents
  // left alone with bSkipDocuments).
  static void SetPagesState(CExtDynTabControlBar* pContainer, int nState, bool bSkipDocuments);

// CExtControlBar overrides
  void OnBarStateApplied(bool bStoring) override;
  void UpdateDrag(const POINT& ptScreen, bool bNoDocking) override;
  bool CanTabWith(const CExtControlBar* pOther) const override;
  bool CanDockBeside(const CExtControlBar* pOther) const override;
  bool ShowsAutoHideTab() const override;
  bool ShowsContainerTab() const override;
  CString GetCaptionText() const override;
  void InitNcButtons() override;
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

// Implementation
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The state field only (pages of one container share their state).
  void SetStateField(int nState, bool bShow);
};

// Caption buttons -----------------------------------------------------------------------

class CExtDynamicBarNcAreaButtonClose : public CExtBarNcAreaButtonClose {
  DECLARE_DYNCREATE(CExtDynamicBarNcAreaButtonClose)

 public:
  explicit CExtDynamicBarNcAreaButtonClose(CExtControlBar* pBar = NULL);
  bool HandleClick(int x, int y) override;
};

class CExtDynamicBarNcAreaButtonAutoHide : public CExtBarNcAreaButtonAutoHide {
  DECLARE_DYNCREATE(CExtDynamicBarNcAreaButtonAutoHide)

 public:
  explicit CExtDynamicBarNcAreaButtonAutoHide(CExtControlBar* pBar = NULL);
  bool HandleClick(int x, int y) override;
};

class CExtDynamicBarNcAreaButtonMenu : public CExtBarNcAreaButtonMenu {
  DECLARE_DYNCREATE(CExtDynamicBarNcAreaButtonMenu)

 public:
  explicit CExtDynamicBarNcAreaButtonMenu(CExtControlBar* pBar = NULL);
  bool IsDisplayed() const override;
  bool QueryOption() const override;
  bool HandleClick(int x, int y) override;
};
