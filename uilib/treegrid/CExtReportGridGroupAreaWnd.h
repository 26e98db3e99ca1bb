#pragma once
// CExtReportGridGroupAreaWnd: the band above a report grid's header that
// shows the grid's group columns as a cascade of column headers joined by
// connector lines, or a text inviting the user to drag a header there when
// nothing is grouped. The grid makes it as its child and lays it out
// through WM_SIZEPARENT; it takes the height of its cascade off the top of
// the grid's view.
//
// Geometry: item 0 stands at the top-left margin; each further item stands
// GetItemSpacing().cx right of the previous item's right edge and
// GetItemSpacing().cy below the previous item's top.

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"

class CExtReportGridWnd;
class CExtReportGridColumn;
class CExtReportGridSortOrder;
class CPen;

class CExtReportGridGroupAreaWnd : public CWnd, public CExtMouseCaptureSink {
  DECLARE_DYNAMIC(CExtReportGridGroupAreaWnd)

 public:
  explicit CExtReportGridGroupAreaWnd(CExtReportGridWnd* pReportGrid = NULL);
  ~CExtReportGridGroupAreaWnd() override;

  // Attributes
  CExtReportGridWnd* m_pReportGrid;
  // The group column whose picture the drag windows paint; null outside a
  // drag.
  CExtReportGridColumn* m_pPaintedColumn;
  BYTE m_bCreating;
  INT m_nMinHeight;
  INT m_nMaxItemWidth;
  CRect m_rcMargins;

  // The group column being dragged from any group-by box; null when none.
  // A new drag starts only while it is null.
  static CExtReportGridColumn* g_pDraggedColumn;

  // Registers "Vantrex-ReportGroupArea" once per process (an existing
  // registration is reused); false when it cannot be registered.
  static bool RegisterGroupAreaClass();

  // Creation; false when the window cannot be made.
  virtual bool Create(CWnd* pParent, const RECT& rc, UINT nID, DWORD dwStyle = WS_CHILD | WS_CLIPSIBLINGS);

  // Overrideables, in slot order
  virtual bool InitGroupArea();
  virtual INT GetMinHeight() const;
  virtual INT SetMinHeight(INT nHeight);
  virtual INT GetMaxItemWidth() const;
  virtual INT SetMaxItemWidth(INT nWidth);
  virtual void GetMargins(RECT& rcMargins) const;
  virtual void SetMargins(const RECT& rcMargins);
  virtual CExtReportGridSortOrder* GetSortOrder();
  virtual CSize CalcLayoutSize();
  virtual CSize CalcItemSize(CExtReportGridColumn* pColumn);
  virtual CSize GetItemSpacing();
  virtual void GetConnectorPen(CPen* pPen, INT* pdx, INT* pdy);
  virtual INT HitTestItem(POINT ptClient, RECT* prcItem = NULL);
  virtual INT HitTestDropIndex(POINT ptClient);
  virtual bool GetDropPosition(INT nIndex, POINT* pt, INT* pnHeight);

  // Operations
  // The rectangle of group item nIndex in client coordinates; false for an
  // index outside the group columns.
  bool GetItemRect(INT nIndex, RECT& rcItem);
  // Whether the window, the grid's window and the shown band all exist.
  bool IsLive();

  // CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaintArea();
  // The band's picture into any context (the window's paint and
  // WM_PRINTCLIENT).
  void PaintArea(CDC& dc, const CRect& rcClient);
  void OnSizeParent(AFX_SIZEPARENTPARAMS* pParams);
  bool OnRightButtonUp(POINT ptClient);
  LRESULT OnPaintItemContent(WPARAM wParam);

  // The press on a group item (CExtReportGridGroupAreaWndDrag.cpp): a click
  // reverses the item's direction; a drag regroups, shows the column in
  // the header or ungroups it; false when the press starts neither.
  bool TrackItemPress(CPoint ptClient);
  // While a press or a drag runs: the cancelling messages the window itself
  // receives end it with nothing done.
  void OnDragCancelMessage(UINT message, LPARAM lParam);
  enum : BYTE { DRAG_NONE, DRAG_WAITING, DRAG_MOVING, DRAG_ENDED, DRAG_CANCELLED };
  BYTE m_nDragPhase;
};
