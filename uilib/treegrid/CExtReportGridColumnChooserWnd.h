#pragma once
// CExtReportGridColumnChooserWnd: the field chooser of a report grid, a
// one-column grid listing the hidden columns of the category its category
// combo box shows. The user drags a field onto the grid's header to show it
// there, or onto the group-by box to group by it.
//
// The list floats in a CExtReportGridColumnChooserMiniFrameWnd, or docks
// inside the grid at one side (m_nDockSide), taking a band of the size its
// docked extents give for that side through WM_SIZEPARENT.
//
// The rows are copies of the registered columns, owned by the list's own
// provider; a drop finds the registered column again by name and category.

#include "classlib/CControlBar.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/grid/CExtGridWnd.h"

class CExtReportGridWnd;
class CExtReportGridColumn;

class CExtReportGridColumnChooserWnd : public CExtGridWnd {
  DECLARE_DYNAMIC(CExtReportGridColumnChooserWnd)

 public:
  explicit CExtReportGridColumnChooserWnd(CExtReportGridWnd* pReportGrid = NULL);
  ~CExtReportGridColumnChooserWnd() override;

  // Attributes
  CExtReportGridWnd* m_pReportGrid;
  // Band sizes when docked at the left, top, right and bottom side.
  CRect m_rcDockedExtents;
  // AFX_IDW_DOCKBAR_TOP, _LEFT, _RIGHT, _BOTTOM, or _FLOAT.
  int m_nDockSide;
  CExtScrollBar m_wndScrollBarV;

  // The column being dragged out of any chooser list of the process; null
  // outside a drag.
  static CExtReportGridColumn* g_pDraggedColumn;

  // Overrideables, in slot order
  virtual RECT GetDockedExtents() const;
  // Members below 1 are stored as 1.
  virtual bool SetDockedExtents(const RECT& rcExtents);
  virtual int GetDockSide() const;
  // A change re-docks or floats the list through the grid's
  // CreateColumnChooserFrame.
  virtual void SetDockSide(int nDockSide);

  // Operations
  // Lists the hidden columns of the category sorted by name; a null
  // category empties the list.
  void FillFromCategory(LPCSTR sCategory);

  // Grid overrides
  bool RefreshScrolling() override;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  int GetColumnExtent(int nColumn, int* pExtraBefore, int* pExtraAfter) override;
  bool CalcCellPartRects(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, RECT* prcCellExtra = NULL,
                         RECT* prcCell = NULL, RECT* prcCellRest = NULL, RECT* prcCellText = NULL,
                         RECT* prcFocusArrow = NULL, RECT* prcIcon = NULL, RECT* prcCheck = NULL,
                         RECT* prcSortArrow = NULL, RECT* prcUpdownButtonTop = NULL,
                         RECT* prcUpdownButtonBottom = NULL, RECT* prcDropdownButton = NULL,
                         RECT* prcEllipsisButton = NULL) override;
  void PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags) override;
  void PaintVisibleItems(CDC& dc, bool bFocus) override;
  CSize QueryDragThreshold() override;
  bool PrepareItemDrag(const CExtGridHitTestInfo& htInfo) override;
  void DoItemDrag(const CExtGridHitTestInfo& htStart) override;
  bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) override;
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnSizeParent(AFX_SIZEPARENTPARAMS* pParams);
  // The cell whose picture the drag image paints; null outside a drag.
  CExtReportGridColumn* m_pDragCell;
};
