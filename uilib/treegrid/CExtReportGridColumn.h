#pragma once
// CExtReportGridColumn: a field of a report grid. A header cell that carries
// the field's name (its header text), its category, what the user may do
// with it (sort, group, drag, change alignment, pick it from the Columns
// menu) and whether it is shown. A report grid registers it by (name,
// category) and sets its grid pointer then; renaming a registered column
// re-keys the grid's registry.
//
// Cell style bits it uses: __EGCS_SORT_ARROW (in the sort order) and
// __EGCS_SORT_DESCENDING. Extended style: 0x1 sorting not allowed, 0x2 the
// column does not use the plain grid's header dragging.
//
// Archive, after the header cell's: the category as a class-library
// string, then a 32-bit value holding flag bits 0-4.

#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

class CExtReportGridColumn : public CExtGridCellHeader {
  DECLARE_SERIAL(CExtReportGridColumn)

 public:
  enum : BYTE {
    FLAG_ACTIVE = 0x01,
    FLAG_GROUPING_ALLOWED = 0x02,
    FLAG_SORT_ASCENDING = 0x04,
    FLAG_LISTED_IN_MENU = 0x08,
    FLAG_ALIGNMENT_CHANGEABLE = 0x10,
    FLAGS_MASK = 0x1F,
  };
  // Paint flags of a column header the painters read: hovered, and the
  // column's menu open; both show the hot header.
  enum : LPARAM { PAINT_HOVER = 0x001, PAINT_MENU_OPEN = 0x200 };

  explicit CExtReportGridColumn(CExtGridDataProvider* pDataProvider = NULL);
  ~CExtReportGridColumn() override;

  // Overrideables, in slot order
  virtual CString GetColumnName() const;
  virtual void SetColumnName(LPCSTR sName);
  virtual CString GetCategoryName() const;
  // Re-keys the grid's registry first when the column is registered.
  virtual void SetCategoryName(LPCSTR sCategory);
  // Both, without telling any grid (for columns not yet registered).
  virtual void SetNameAndCategory(LPCSTR sName, LPCSTR sCategory);
  virtual bool IsListedInColumnsMenu() const;
  virtual void SetListedInColumnsMenu(bool bListed);
  virtual bool IsAlignmentChangeable() const;
  virtual void SetAlignmentChangeable(bool bChangeable);
  // Sorting allowed and grouping allowed.
  virtual bool CanGroupBy() const;
  virtual bool SetGroupByAllowed(bool bAllowed);
  virtual bool CanSortBy() const;
  virtual DWORD SetSortByAllowed(bool bAllowed);
  virtual bool UsesGridDrag() const;
  virtual DWORD SetUsesGridDrag(bool bUses);
  virtual bool IsSortAscending() const;
  virtual void SetSortAscending(bool bAscending);
  virtual CSize CalcHeaderWidth();

  // CExtGridCell overrides
  void SetText(LPCSTR str, bool bAllowChangeDataType = false) override;
  void Assign(const CExtGridCell& other) override;
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override;
  // Loading is all or nothing: an archive exception leaves the column as
  // it was.
  void Serialize(CArchive& ar) override;
  bool PaintBackground(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                       LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                       const RECT& rcVisibleRange, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const override;
  bool PaintSortArrow(const RECT& rcSortArrow, const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                      LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                      const RECT& rcCellExtra, const RECT& rcCell, const RECT& rcVisibleRange, DWORD dwAreaFlags,
                      DWORD dwHelperPaintFlags) const override;
  COLORREF QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo,
                          LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, DWORD dwAreaFlags,
                          DWORD dwHelperPaintFlags) const override;
  bool OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton, UINT nClickCount,
               UINT nKeyFlags) override;
  bool OnOuterPressEnd(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                       UINT nMouseEventFlags, bool bReleasedInside, bool bMovedPastThreshold) override;

  // Attributes
  // The grid that registered the column; null for a column of no grid.
  CExtReportGridWnd* GetReportGrid() const { return m_pReportGrid; }
  bool IsActiveFlag() const { return (m_nFlags & FLAG_ACTIVE) != 0; }
  BYTE GetColumnFlags() const { return m_nFlags; }
  UINT GetMenuCommandId() const { return m_nMenuCommandId; }
  void SetMenuCommandId(UINT nId) { m_nMenuCommandId = nId; }

 protected:
  friend class CExtReportGridWnd;
  void SetFlag(BYTE nFlag, bool bSet) {
    if (bSet) {
      m_nFlags |= nFlag;
    } else {
      m_nFlags &= BYTE(~nFlag);
    }
  }

  UINT m_nMenuCommandId;
  BYTE m_nFlags;
  CString m_strCategory;
  CExtReportGridWnd* m_pReportGrid;
};
