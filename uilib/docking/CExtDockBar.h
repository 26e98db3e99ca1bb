#pragma once
// The library's dock bars:
//   CExtDockBar        the dock bar of one frame side and one ring
//   CExtDockDynBar     the dock bar inside a container bar, which shares the
//                      container's area among its bars pixel by pixel
//   CExtDockDynTabBar  the dock bar of a tabbed container (run-time class)
//   DynLayout          the sharing arithmetic of CExtDockDynBar on sizes only
//
// Rings. Each frame side holds a chain of dock bars: ring 0 is the frame's
// outer dock bar (CExtDockOuterBar), rings 1, 2, ... are CExtDockBar windows
// made on demand, each inside the one before, four sides at a time, so that
// bars docked into a deeper ring stand closer to the client area. Every ring's
// dock bar of a side carries the side's id; the ring number tells them apart.
// Sources: CExtDockBar.cpp (window, layout, painting), CExtDockBarRings.cpp
// (rings), CExtDockDynBar.cpp (containers and the arithmetic).

#include <vector>

#include "classlib/CDockBar.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtControlBar;
class CExtDynAutoHideArea;
class CExtDynTabControlBar;
class CExtPopupMenuWnd;

class CExtDockBar : public CDockBar, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtDockBar)

 public:
  explicit CExtDockBar(int nRing = 0);
  ~CExtDockBar() override;

  // Registers "Vantrex-DockBar" once per process; false when it cannot.
  static bool RegisterDockBarClass();

// Attributes
  int GetRing() const { return m_nRing; }
  CExtDockBar* GetOuterNeighbour() const { return m_pOuter; }
  CExtDockBar* GetInnerNeighbour() const { return m_pInner; }
  // The client-side edge of the dock bar (screen, zero thickness) as of the
  // last layout.
  CRect GetInnerEdge() const { return m_rcInnerEdge; }
  bool IsDynamicLayoutSuspended() const { return (m_nLayoutFlags & 0x01) != 0; }
  // No entry at all: placeholders count as entries.
  bool HasNoEntries() const;
  bool IsHorz() const;
  // The auto-hide strip of the side (the strip enters itself in every ring).
  void SetAutoHideArea(CExtDynAutoHideArea* pArea) { m_pAutoHideArea = pArea; }

// Operations: rings
  // A new ring of four dock bars inside the innermost one; its number.
  static int CreateNextRing(CFrameWnd* pFrame);
  // The dock bar of the side and ring; with bCreate, one more ring is made
  // when it does not exist.
  static CExtDockBar* FindRingDockBar(CFrameWnd* pFrame, int nRing, UINT nSideID, bool bCreate);
  // An empty ring at nRing, pushing that ring and the inner ones inward;
  // nothing when the four dock bars there hold no entry.
  static void InsertDockRing(CFrameWnd* pFrame, int nRing);
  // Removes the rings whose four dock bars hold no entry, renumbering the
  // inner ones.
  static void CompactRings(CFrameWnd* pFrame);
  CExtDockBar* GetRingDockBar(int nRing);
  CExtDockBar* GetSideDockBar(UINT nSideID, bool bCreate);
  void InsertRingInside();
  // Links the neighbours to each other, leaves the frame's list and goes.
  void UnlinkAndDestroy();

// Operations: rows (CExtDockBarRows.cpp)
  // Docks the bar at the place of lpRect (screen; a new last row without
  // one), or moves it within this dock bar; bApplyRect places it at the
  // rectangle once more at the end.
  void DockControlBarAt(CControlBar* pBar, LPCRECT lpRect = NULL, bool bApplyRect = false);
  // Docks the bar alone in a new row just before or after the neighbour's.
  void DockInNewRowBeside(CControlBar* pNeighbour, CControlBar* pBar, bool bBefore);
  // Docks the bar into a new first row (right and bottom dock bars, with
  // bFirst) or into the last row.
  void DockIntoFirstOrLastRow(CControlBar* pBar, bool bFirst);
  // Moves the bar along its row by nDelta among the row's other bars (in
  // the order to try them); false when it does not fit or finds no place.
  bool MoveBarInRow(CControlBar* pBar, const CArray<CControlBar*, CControlBar*>& arrRow,
                    int nDelta);
  // Removes the bar's entry (skipping nPosExclude): nMode 1 leaves a
  // placeholder (fixed-size layouts only), 0 also drops its placeholder,
  // -1 only the entry. bAdjustFrame asks the frame for a delayed layout.
  bool RemoveBarFromRows(CControlBar* pBar, int nPosExclude, int nMode, bool bAdjustFrame);
  // Removes the placeholder of a bar (or of an id given as the pointer);
  // with bEverywhere, in the frame's other dock bars when not here.
  bool RemovePlaceholder(CControlBar* pBarOrId, bool bEverywhere, bool* pbFound);
  void RemoveAllPlaceholders(bool bEverywhere);
  static bool RemovePlaceholderEverywhere(CFrameWnd* pFrame, CControlBar* pBarOrId, bool* pbFound);

// Operations: menus
  // Fills the bars menu of the frame, telling the frame before and after
  // (the record's type, source, message and object): one item per listed
  // bar, separators between tool-bar-like and resizable bars, and for the
  // context menus of bars, dock bars, the status bar and floating frames
  // "&Customize ..." when the source has a customize site. True (false only
  // without a popup); the caller checks whether items came.
  static bool FillBarsPopupMenu(CFrameWnd* pFrame, CExtPopupMenuWnd* pPopup, SHORT nType,
                                CWnd* pWndSrc, UINT nMsgID, CObject* pObjectSrc);
  // Appends the "Add or Remove Buttons" sub-menu of a tool bar registered
  // with its customize site: "&Customize ...", and unless the user made the
  // bar, one visibility sub-menu per tool bar of its row (the bar alone when
  // it floats), each with "Reset Toolbar". False when the bar is no tool bar.
  static bool AppendAddRemoveButtonsMenu(CExtPopupMenuWnd* pPopup, CExtControlBar* pBar);

// Overrideables (slot order)
  virtual void ForwardToAutoHideAreaA();
  virtual void ForwardToAutoHideAreaB();
  virtual CExtDynAutoHideArea* AutoHideAreaOfSide();
  virtual void SuspendDynamicLayout(bool bSuspend);
  virtual void PropagateDynamicLayout();
  virtual void RecalcDynamicLayout();

// CDockBar overrides
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void DoPaint(CDC* pDC) override;
  void DrawBorders(CDC* pDC, CRect& rect) override;
  void DrawGripper(CDC* pDC, const CRect& rect) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  BOOL DestroyWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Implementation
  LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

 protected:
  int GetBarMinLength(CControlBar* pBar, bool bHorz) override;
  bool CanWrapBar(CControlBar* pBar) override;
  // Removes the bar from another dock bar holding it; that dock bar or NULL.
  CDockBar* LeaveFormerDockBar(CControlBar* pBar);
  // WM_CONTEXTMENU: the frame's bars menu at the point.
  void OnContextMenu(CPoint ptScreen);
  // Hands the docked bars back to the dock-site frame before the window goes.
  void ReleaseBars();
  void Unlink();
  static void LinkInnerEdgeFrom(CExtDockBar* pNew, CExtDockBar* pFrom);

  BYTE m_nLayoutFlags;  // bit 0: dynamic layout suspended
  int m_nRing;
  CExtDockBar* m_pOuter;
  CExtDockBar* m_pInner;
  CRect m_rcInnerEdge;
  CExtDynAutoHideArea* m_pAutoHideArea;
  BYTE m_nPropagationGuard;

  friend class CExtDockDynBar;
  DECLARE_MESSAGE_MAP()
};

// Sharing a container's area among the bars of its inner dock bar, on sizes
// only (no windows): rows across the dock bar's orientation, bars along.
namespace DynLayout {
struct Bar {
  int nAlong;        // the bar's docked size along the row
  int nAcross;       // and across it
  int nMinAlong;
  int nMinAcross;
  bool bResetPending;  // just shown: keeps its size while others can give
};
struct Row {
  std::vector<Bar> bars;
  int nExtent;     // the first bar's size across the row
  int nMinExtent;  // the first bar's minimum across the row
};
// Brings the rows' total extent to nTarget one pixel per row per sweep;
// shrinking rows stop at their minimum. Answers the pixels left.
int DistributeAcross(std::vector<Row>& rows, int nTarget);
// Brings the row's length to nTarget one pixel per bar per sweep (at most
// two passes; flagged bars hold back in the first). Answers the pixels left.
int DistributeAlong(Row& row, int nTarget);
}  // namespace DynLayout

class CExtDockDynBar : public CExtDockBar {
  DECLARE_DYNCREATE(CExtDockDynBar)

 public:
  CExtDockDynBar();
  ~CExtDockDynBar() override;

  // The row layout of the visible bars (distribution input).
  struct VisibleLayoutItem_t {
    CArray<CExtControlBar*, CExtControlBar*&> m_arrBars;
    int m_nRowExtent;
    int m_nRowMinExtent;
    int m_nRowLength;
    VisibleLayoutItem_t() : m_nRowExtent(0), m_nRowMinExtent(0), m_nRowLength(0) {}
  };
  struct VisibleLayout_t {
    CArray<VisibleLayoutItem_t*, VisibleLayoutItem_t*&> m_arrRows;
    int m_nTotalExtent;
    int m_nTotalMinExtent;
    int m_nMaxMinLength;
    int m_nVisibleBars;
    VisibleLayout_t() : m_nTotalExtent(0), m_nTotalMinExtent(0), m_nMaxMinLength(0), m_nVisibleBars(0) {}
    ~VisibleLayout_t();
  };

// Overrideables
  virtual void CollectVisibleLayoutRows(CArray<CExtControlBar*, CExtControlBar*>& arrBars);

// Operations
  void BuildVisibleLayout(VisibleLayout_t& layout);
  // Shares the client size among the rows and bars and moves them.
  void DistributeLayout(VisibleLayout_t& layout);

// CExtDockBar overrides
  void SuspendDynamicLayout(bool bSuspend) override;
  void PropagateDynamicLayout() override;
  CExtDynAutoHideArea* AutoHideAreaOfSide() override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  // Dissolves the container when one bar or none is left.
  void RecalcDynamicLayout() override;
  // Takes the dock bar out of the frame's bar list (once).
  void LeaveFrameBarList();

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BYTE m_nDynFlags;  // bit 0: out of the frame's bar list
};

// The inner dock bar of a tabbed container: every page covers the whole
// area; the container shows the selected one (CExtDynControlBar.h).
class CExtDockDynTabBar : public CExtDockDynBar {
  DECLARE_DYNCREATE(CExtDockDynTabBar)

 public:
  CExtDockDynTabBar();

  CExtDynTabControlBar* GetContainer() const;
  // Places every page on the whole client area; with bReposition the pages
  // lay out their child windows. Answers the window size.
  CSize LayoutPages(bool bReposition);
  // bCopySizes: every page takes the container's three sizes; bEnsure:
  // the container makes sure a page is selected.
  void SyncPageSizes(bool bCopySizes, bool bEnsureSelection);

// CExtDockDynBar overrides
  void CollectVisibleLayoutRows(CArray<CExtControlBar*, CExtControlBar*>& arrBars) override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void PropagateDynamicLayout() override;
  void RecalcDynamicLayout() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
};
