#pragma once
// Container bars:
//   CExtDynControlBar     a resizable bar holding other bars beside one
//                         another in the rows of its inner dock bar
//   CExtDynTabControlBar  a container whose bars are pages stacked on one
//                         area, one shown at a time, chosen by a tab strip
//
// The docking operations create containers (DockBesideBar,
// DockIntoTabbedContainer); their inner dock bars dissolve them again when
// one bar or none is left. Containers nest.
// Sources: CExtDynControlBar.cpp, CExtDynTabControlBar.cpp.

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynTabWnd.h"

class CExtDynControlBar : public CExtControlBar {
  DECLARE_DYNCREATE(CExtDynControlBar)

 public:
  CExtDynControlBar();
  ~CExtDynControlBar() override;

  CExtDockDynBar* GetInnerDockBar() const { return m_pWndDynDockBar; }
  // The library bars docked in the inner dock bar, in entry order.
  void CollectInnerBars(CArray<CExtControlBar*, CExtControlBar*>& arrBars) const;

// Overrideables (slot order)
  // The size below which the floating container is not made smaller.
  virtual CSize CalcInnerLayoutSize();
  // Row redistribution leaves containers alone.
  virtual bool AllowsRowRedistribution() const { return false; }
  virtual CExtDockDynBar* CreateInnerDockBar();

// CExtControlBar overrides
  bool CanToggleDocking() const override;
  bool IsNcMenuButtonAllowed() const override;
  bool IsCloseAllowed() const override;
  bool IsAutoHideAllowed() const override;
  bool IsDragAllowed() const override;
  bool IsRowResizeAllowed() const override;
  bool IsSplitterMoveAllowed() const override;
  bool CanTabWith(const CExtControlBar* pOther) const override;
  int GetMinWidth() const override;
  int GetMinHeight() const override;
  CSize GetFloatingMinSize() const override;
  bool QueryGripper(bool* pbCaptionOnTop = NULL, bool* pbSecond = NULL) const override;
  bool IsLayoutResetPending() const override;
  void SetLayoutResetPending(bool bPending) override;
  void ShowBarViaFrame(bool bShow, bool bDelay, bool bActiveTabOnly) override;
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  void RedistributeRowSpace() override;
  void PaintNcArea(CDC& dc) override;
  void DoPaint(CDC* pDC) override;
  void PaintClientBackground(CDC& dc) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 protected:
  // True while the container is docked in a library dock bar (not the
  // content of a floating frame).
  bool IsInLibraryDockBar() const;
  int OnCreateContainer();
  // Whether every library bar inside answers true.
  template <typename F>
  bool AllInnerBars(F fn) const;

  BYTE m_nDynFlags;  // bit 0 cleared by the constructor
  CExtDockDynBar* m_pWndDynDockBar;
  int m_nDynReserved;
};

class CExtDynTabControlBar : public CExtDynControlBar {
  DECLARE_DYNCREATE(CExtDynTabControlBar)

 public:
  CExtDynTabControlBar();
  ~CExtDynTabControlBar() override;

  CExtDynTabWnd* GetTabStrip() { return &m_wndTabs; }
  CExtDockDynTabBar* GetInnerTabBar() const;

// Overrideables
  // Before (bQuery) and after a selection change; false in the query
  // vetoes it.
  virtual bool OnTabSelectionChange(int nOldIndex, int nNewIndex, bool bQuery);

// Operations: pages
  // Docks the bar (all bars of a container) as pages from nIndex on (out of
  // range: at the end).
  void InsertBar(CExtControlBar* pBar, int nIndex, bool bUpdate);
  // Preview tabs for the bar (the visible bars of a container).
  void InsertTemporaryBar(CExtControlBar* pBar, int nIndex, bool bUpdate);
  void InsertBarTab(CExtControlBar* pBar, int nIndex, bool bTemporary, bool bUpdate);
  void RemoveTemporaryTabs(bool bUpdate);
  void RemoveSelectedTab();
  void RemoveBarTab(CExtControlBar* pBar);
  // The tab's bar; NULL for a temporary tab with bSkipTemporary.
  CExtControlBar* GetPageBar(int nIndex, bool bSkipTemporary) const;
  int SelectPage(CExtControlBar* pBar);
  void EnsureSelection();
  void OnPageVisibilityChanged(CExtControlBar* pBar);
  int GetTabStripHeight();
  int GetBarTabIndex(CExtControlBar* pBar) const;
  int GetTabCount() const { return m_wndTabs.GetSafeHwnd() != NULL ? m_wndTabs.GetItemCount() : 0; }
  // Selects the n-th visible tab (the tab with index n when fewer show).
  void SelectVisibleTab(int n, bool bEnsureVisible, bool bUpdate);

// CExtDynControlBar overrides
  CSize CalcInnerLayoutSize() override;
  CExtDockDynBar* CreateInnerDockBar() override;

// CExtControlBar overrides
  bool QueryGripper(bool* pbCaptionOnTop = NULL, bool* pbSecond = NULL) const override;
  int GetMinWidth() const override;
  int GetMinHeight() const override;
  // One form of the text here: the caption of the selected page.
  CString GetCaptionText() const override;
  bool IsCloseActiveTabOnly() const override;
  void ShowBarViaFrame(bool bShow, bool bDelay, bool bActiveTabOnly) override;
  void RepositionChildWindow(int cx = -1, int cy = -1, bool bRepaint = true) override;
  CExtDynTabControlBar* GetTabbedContainer() const override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The orientation the strip takes from g_bTabsOnTopDefault.
  void SyncStripOrientation();

  CExtDynTabWnd m_wndTabs;
};

// CreateTabbedBarQuery_t is sent by address with g_nMsgCreateTabbedBar; a
// frame that wants its own class of tabbed container stores a new, not yet
// created object in m_pBar.
struct CExtControlBar::CreateTabbedBarQuery_t {
  CExtDynTabControlBar* m_pBar;
  int m_nIndex;  // internal
  CFrameWnd* m_pFrame;
  bool m_bRecalc;
  CreateTabbedBarQuery_t(CFrameWnd* pFrame, bool bRecalc)
      : m_pBar(NULL), m_nIndex(0), m_pFrame(pFrame), m_bRecalc(bRecalc) {}
};
#if !defined(_WIN64)
static_assert(sizeof(CExtControlBar::CreateTabbedBarQuery_t) == 16,
              "the query is four 32-bit fields");
#endif
