#include "tools/showcase/CMailReportGrid.h"

#include <algorithm>

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtReportGridSortOrder.h"

bool CMailReportGrid::CreateInPane(CWnd* pPane, UINT nID) {
  if (!Create(pPane, CRect(0, 0, 300, 200), nID, 0,
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS))
    return false;
  // The columns, each in the "Mail" category of the column chooser.
  const struct {
    const char* pszName;
    int cxWidth;
  } kColumns[] = {{"From", 90}, {"Subject", 140}, {"Received", 90}, {"Size", 50}};
  const int nColumns = int(sizeof(kColumns) / sizeof(kColumns[0]));
  CExtReportGridColumn* columns[nColumns] = {};
  for (int c = 0; c < nColumns; ++c) {
    columns[c] = RegisterColumn(kColumns[c].pszName, "Mail", true, false);
    if (columns[c] == NULL) return false;
    columns[c]->SetExtent(kColumns[c].cxWidth);
  }

  const char* const kMessages[][4] = {
      {"Ada", "Ribbon layout notes", "Mon 09:12", "14 KB"},
      {"Ada", "Re: docking markers", "Mon 11:40", "6 KB"},
      {"Ben", "Grid cell pictures", "Tue 08:05", "120 KB"},
      {"Ben", "Lunch on Friday?", "Tue 12:30", "2 KB"},
      {"Cleo", "Customize form texts", "Wed 15:21", "9 KB"},
      {"Cleo", "Look switching", "Thu 10:02", "4 KB"},
      {"Cleo", "Status bar progress", "Fri 16:45", "3 KB"},
  };
  const int nItems = int(sizeof(kMessages) / sizeof(kMessages[0]));
  CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
  items.SetSize(nItems);
  if (!InsertItems(items, false, false)) return false;
  for (int r = 0; r < nItems; ++r)
    for (int c = 0; c < nColumns; ++c)
      GetItemCell(columns[c], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(kMessages[r][c]);

  // Grouped by sender, newest first within each group; the group-by box
  // shows the grouping column.
  CExtReportGridSortOrder order;
  if (!order.InsertAt(columns[0], 0, true) || !order.InsertAt(columns[2], 1, false) ||
      !order.SetGroupCount(1) || !SetReportSortOrder(order, false, false))
    return false;
  ShowGroupArea(true);
  // Sizes are short and must be read whole, however narrow the pane.
  KeepColumnWhole(columns[3], items);
  UpdateScrollBars();
  return true;
}

void CMailReportGrid::KeepColumnWhole(CExtReportGridColumn* pColumn,
                                      const CTypedPtrArray<CPtrArray, CExtReportGridItem*>& items) {
  // The report shares the pane's width out among its columns; a column's
  // least width is the one share it never goes below.
  CClientDC dc(this);
  CExtDcSelectScope font(dc.GetSafeHdc(), g_PaintManager->m_FontNormal.GetSafeHandle());
  INT cxWidest = pColumn->MeasureContentExtent(this, dc, true);
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    const CExtGridCell* pCell = GetItemCell(pColumn, items[i]);
    if (pCell != NULL) cxWidest = std::max(cxWidest, pCell->MeasureContentExtent(this, dc, true));
  }
  INT cxNow = 0;
  pColumn->GetExtent(cxNow, 0);
  pColumn->SetExtent(cxWidest, -1);
  pColumn->SetExtent(std::max(cxNow, cxWidest), 0);
}
