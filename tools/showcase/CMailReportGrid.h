#pragma once
// CMailReportGrid: the Mail Report pane's content, a report grid of
// messages grouped by their sender, with the group-by box above the header
// where the user drags columns to group by them. A report grid keeps a
// record per item and a column per field; sorting and grouping are one sort
// order whose first columns group.

#include "uilib/treegrid/CExtReportGridWnd.h"

class CMailReportGrid : public CExtReportGridWnd {
 public:
  CMailReportGrid() = default;

  // Creates the report as a child of the pane, fills it and groups it.
  bool CreateInPane(CWnd* pPane, UINT nID);

 private:
  // Gives the column the width its widest text needs as its least width.
  void KeepColumnWhole(CExtReportGridColumn* pColumn,
                       const CTypedPtrArray<CPtrArray, CExtReportGridItem*>& items);
};
