#pragma once
// CExtDockOuterBar: the frame's outer dock bar, ring 0 of a side, carrying
// the side's dock-bar control id. Installed by
// CExtControlBar::FrameEnableDocking. Without a status bar, the first present
// of the top, bottom, left and right ones relays system changes for its
// frame to the painter and command-manager holders.
//
// Rows. The outer dock bar lays each row out like a tool bar row: bars keep
// the place the user gave them (the placement record a tool bar keeps,
// CExtControlBar::OuterDockPlacement_t), push each other along the row, give
// up length down to their minimum before the row wraps, and bars that fill
// whole rows take the whole length. The text below speaks of a horizontal
// dock bar; a vertical one swaps x with y and widths with heights.

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"

class CExtDockOuterBar : public CExtDockBar {
  DECLARE_DYNCREATE(CExtDockOuterBar)

 public:
  CExtDockOuterBar();
  ~CExtDockOuterBar() override;

  // One bar of a row during layout; rectangles in client coordinates.
  struct OuterLayoutItemData {
    CControlBar* m_pBar;
    DWORD m_dwFlags;  // bit 0: visible
    int m_nDesiredWidth, m_nDesiredHeight;
    int m_nMinWidth, m_nMinHeight;
    int m_nNewLeft, m_nNewTop, m_nNewRight, m_nNewBottom;
    int m_nCurLeft, m_nCurTop, m_nCurRight, m_nCurBottom;
    OuterLayoutItemData();
    bool IsVisible() const { return (m_dwFlags & 0x01) != 0; }
    CRect GetNew() const { return CRect(m_nNewLeft, m_nNewTop, m_nNewRight, m_nNewBottom); }
    void SetNew(const RECT& rc);
    CRect GetCurrent() const { return CRect(m_nCurLeft, m_nCurTop, m_nCurRight, m_nCurBottom); }
  };
  typedef CArray<OuterLayoutItemData, OuterLayoutItemData> ItemArray;

  enum : BYTE {
    OUTER_RECALCULATING = 0x01,  // the frame recalculation of timer 901 runs
    OUTER_TIMER_PENDING = 0x02,  // timer 901 is set
  };
  enum : UINT { TIMER_FRAME_RECALC = 901 };
  BYTE m_nOuterFlags;

// Operations
  // Moves the bar along its row while it is dragged: nDelta is the distance
  // from its current start to the start the pointer asks for. *pbChanged
  // tells whether the row had to change (it is full or had to shrink).
  void SlideBarInRow(CControlBar* pBar, int nDelta, bool* pbChanged);
  // Makes the bar first in its row's order.
  void SaveBarOrder(CControlBar* pBar);
  // Prepares the record of a fixed-size bar before a slide: a record that is
  // still fresh or spans the whole dock bar starts anew, and a bar without
  // an order heads its row.
  void PrepareSlideRecord(CControlBar* pBar);

// Row helpers (static where they work on items only)
  void LayoutRow(CSize& size, const CSize& sizeAvail, CPoint& pt, bool bHorz,
                 AFX_SIZEPARENTPARAMS& layout, ItemArray& items, int* pnRows, bool* pbChanged);
  static void EndRow(int& nThickness, CSize& size, CPoint& pt, bool bHorz);
  static void ComputeRowOrder(bool bHorz, CArray<int, int>& arrOrder, ItemArray& items,
                              bool bAssign, int nFirst, int nLast);
  static bool MakeRoom(ItemArray& items, int nFirst, int nLast, int nRowLength, bool bHorz,
                       bool* pbPlacements, bool* pbChanged);
  static void EqualizeRowThickness(bool bHorz, ItemArray& items, int nFirst, int nLast);
  static int PushItems(bool bHorz, ItemArray& items, int nFrom, int nTo, int nDelta,
                       int nRowLength);
  static void ShiftTowardPlacement(bool bHorz, ItemArray& items, int nIndex,
                                   const CExtControlBar::OuterDockPlacement_t& record,
                                   int nRowLength);
  static void SlideTowardPlacement(bool bHorz, ItemArray& items, int nIndex,
                                   const CExtControlBar::OuterDockPlacement_t& record,
                                   int nRowLength);
  // The two bars exchange their entries and their items.
  void SwapItems(ItemArray& items, int nA, int nB);
  // An item for the bar (only the bar and the flag for a hidden one).
  OuterLayoutItemData MakeItem(CControlBar* pBar, bool bHorz, const CSize& sizeAvail) const;
  // The layout rectangle's size, or the parent's client size without one.
  CSize GetAvailableSize() const;

// CExtDockBar overrides
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnTimer(UINT_PTR nIDEvent);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
};
