// The report grid's saved state: column layout, extents, alignments, sort
// order, preview style and group area.

#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

enum : DWORD {
  STATE_SORT_ORDER = 0x1,
  STATE_STYLES = 0x2,
  STATE_PREVIEW = 0x4,
  STATE_GROUP_AREA = 0x8,
};
enum : DWORD {
  COLUMN_SORT = 0x01,
  COLUMN_GROUP = 0x02,
  COLUMN_GRID_DRAG = 0x04,
  COLUMN_IN_MENU = 0x08,
  COLUMN_ALIGNMENT = 0x10,
  COLUMN_IN_SORT_ORDER = 0x20,
};
const DWORD kStyleMask = 0x3333;

struct ColumnRecord {
  CString strCategory, strName;
  DWORD dwFlags = 0;
  bool bHasStyle = false;
  DWORD dwStyle = 0;
  LONG nExtent = 10, nMin = 10, nMax = 0x7FFF;
  double lfProportion = 0.5;
  CExtReportGridColumn* pColumn = NULL;
};

}  // namespace

bool CExtReportGridWnd::SerializeReportState(CArchive& ar, bool bSerializeStyles, bool bSerializeSortOrder,
                                             bool bEnableThrowExceptions, bool* pbMismatch) {
  if (pbMismatch != NULL) *pbMismatch = false;
  try {
    if (ar.IsStoring()) {
      SaveReportState(ar, bSerializeStyles, bSerializeSortOrder);
      return true;
    }
    if (LoadReportState(ar, bSerializeStyles, bSerializeSortOrder, pbMismatch)) return true;
    if (bEnableThrowExceptions) AfxThrowArchiveException(CArchiveException::genericException);
    return false;
  } catch (CException* e) {
    if (bEnableThrowExceptions) throw;
    e->Delete();
    return false;
  }
}

void CExtReportGridWnd::SaveReportState(CArchive& ar, bool bSerializeStyles, bool bSerializeSortOrder) {
  CExtReportGridDataProvider* pDP = GetReportDataProvider();
  CExtReportGridSortOrder& order = pDP->GetReportSortOrder();
  DWORD dwHeader = 0;
  if (bSerializeSortOrder) dwHeader |= STATE_SORT_ORDER;
  if (bSerializeStyles) dwHeader |= STATE_STYLES;
  if ((GetReportStyle() & REPORT_STYLE_ITEM_PREVIEW) != 0) dwHeader |= STATE_PREVIEW;
  if (IsGroupAreaVisible()) dwHeader |= STATE_GROUP_AREA;
  ColumnArray arrColumns;
  GetColumns(NULL, arrColumns, true, true);
  // The column set is ordered by address: the records go by category and
  // name, so that one state always saves as the same bytes.
  std::vector<CExtReportGridColumn*> arrSorted;
  for (INT_PTR i = 0; i < arrColumns.GetSize(); ++i) arrSorted.push_back(arrColumns[i]);
  std::sort(arrSorted.begin(), arrSorted.end(), [](CExtReportGridColumn* pA, CExtReportGridColumn* pB) {
    const int nCategory = pA->GetCategoryName().Compare(pB->GetCategoryName());
    return nCategory != 0 ? nCategory < 0 : pA->GetColumnName().Compare(pB->GetColumnName()) < 0;
  });
  for (size_t i = 0; i < arrSorted.size(); ++i) arrColumns[INT_PTR(i)] = arrSorted[i];
  ar << dwHeader << DWORD(arrColumns.GetSize());
  for (INT_PTR i = 0; i < arrColumns.GetSize(); ++i) {
    CExtReportGridColumn* pColumn = arrColumns[i];
    DWORD dwFlags = 0;
    if (pColumn->CanSortBy()) dwFlags |= COLUMN_SORT;
    if (pColumn->CanGroupBy()) dwFlags |= COLUMN_GROUP;
    if (pColumn->UsesGridDrag()) dwFlags |= COLUMN_GRID_DRAG;
    if (pColumn->IsListedInColumnsMenu()) dwFlags |= COLUMN_IN_MENU;
    if (pColumn->IsAlignmentChangeable()) dwFlags |= COLUMN_ALIGNMENT;
    if (bSerializeSortOrder && order.Find(pColumn) >= 0) dwFlags |= COLUMN_IN_SORT_ORDER;
    ar << pColumn->GetCategoryName() << pColumn->GetColumnName() << dwFlags;
    if (bSerializeStyles) ar << DWORD(pColumn->GetStyle() & kStyleMask);
    INT nExtent = 0, nMin = 0, nMax = 0;
    double lfProportion = 0.0;
    ar << LONG(pColumn->GetExtent(nExtent, 0) ? nExtent : 10) << LONG(pColumn->GetExtent(nMin, -1) ? nMin : 10)
       << LONG(pColumn->GetExtent(nMax, 1) ? nMax : 0x7FFF)
       << (pColumn->GetProportionalExtent(lfProportion) ? lfProportion : 0.5);
  }
  const INT nActive = pDP->GetActiveColumnCount();
  ar << DWORD(nActive);
  for (INT i = 0; i < nActive; ++i) {
    CExtReportGridColumn* pColumn = pDP->GetActiveColumnCell(i);
    ar << (pColumn != NULL ? pColumn->GetCategoryName() : CString()) << (pColumn != NULL ? pColumn->GetColumnName() : CString());
  }
  if (!bSerializeSortOrder) return;
  ar << DWORD(order.GetCount()) << DWORD(order.GetGroupCount());
  for (INT i = 0; i < order.GetCount(); ++i) {
    bool bAscending = true;
    CExtReportGridColumn* pColumn = order.GetAt(i, &bAscending);
    ar << (pColumn != NULL ? pColumn->GetCategoryName() : CString())
       << (pColumn != NULL ? pColumn->GetColumnName() : CString()) << BYTE(bAscending ? 1 : 0);
  }
}

bool CExtReportGridWnd::LoadReportState(CArchive& ar, bool bSerializeStyles, bool bSerializeSortOrder,
                                        bool* pbMismatch) {
  // 1. Everything is read and checked first; the grid changes only in the
  // apply step below.
  DWORD dwHeader = 0, nRecords = 0;
  ar >> dwHeader >> nRecords;
  bool bMismatch = false;
  // Grown record by record: a damaged count ends at the end of the data.
  std::vector<ColumnRecord> records;
  for (DWORD i = 0; i < nRecords; ++i) {
    ColumnRecord rec;
    ar >> rec.strCategory >> rec.strName >> rec.dwFlags;
    // The saved header says whether a style word is there, whatever the
    // caller asks for: reading by the caller's flag misreads every field after.
    if ((dwHeader & STATE_STYLES) != 0) {
      ar >> rec.dwStyle;
      rec.bHasStyle = true;
    }
    double lfProportion = 0.0;
    ar >> rec.nExtent >> rec.nMin >> rec.nMax >> lfProportion;
    rec.lfProportion = lfProportion;
    rec.pColumn = FindColumn(rec.strName, rec.strCategory);
    if (rec.pColumn != NULL) {
      if (((rec.dwFlags & COLUMN_SORT) != 0) != rec.pColumn->CanSortBy() ||
          ((rec.dwFlags & COLUMN_GROUP) != 0) != rec.pColumn->CanGroupBy())
        bMismatch = true;
    } else if (bSerializeSortOrder && (rec.dwFlags & COLUMN_IN_SORT_ORDER) != 0) {
      bMismatch = true;
    }
    records.push_back(rec);
  }
  DWORD nActive = 0;
  ar >> nActive;
  std::vector<CExtReportGridColumn*> arrActive;
  std::set<CExtReportGridColumn*> setActive;
  for (DWORD i = 0; i < nActive; ++i) {
    CString strCategory, strName;
    ar >> strCategory >> strName;
    CExtReportGridColumn* pColumn = FindColumn(strName, strCategory);
    // A column named twice is shown once, where it is first named.
    if (pColumn != NULL && IsOwnColumn(pColumn) && setActive.insert(pColumn).second) arrActive.push_back(pColumn);
  }
  // The scratch order keeps the directions read; the columns take them only
  // when the order is applied below.
  CExtReportGridSortOrder order;
  const bool bSortSection = (dwHeader & STATE_SORT_ORDER) != 0;
  if (bSortSection) {
    DWORD nEntries = 0, nGroups = 0;
    ar >> nEntries >> nGroups;
    for (DWORD i = 0; i < nEntries; ++i) {
      CString strCategory, strName;
      BYTE nAscending = 0;
      ar >> strCategory >> strName >> nAscending;
      if (bMismatch) continue;
      CExtReportGridColumn* pColumn = FindColumn(strName, strCategory);
      if (pColumn == NULL || order.Find(pColumn) >= 0) continue;
      order.InsertAt(pColumn, order.GetCount(), nAscending != 0);
    }
    if (nGroups <= DWORD(order.GetCount())) order.SetGroupCount(INT(nGroups));
  }
  const bool bApplyOrder = bSerializeSortOrder && bSortSection;
  // An order this grid would refuse fails the load here, before anything
  // changed, instead of half-way through applying it.
  if (!bMismatch && bApplyOrder &&
      (!order.IsValid(this, true, true) || !GetReportDataProvider()->IsReportSortOrderValid(order, NULL) ||
       order.GetGroupCount() > GetMaxGroupColumns()))
    bMismatch = true;
  if (pbMismatch != NULL) *pbMismatch = bMismatch;
  if (bMismatch) return false;

  // 2. Apply.
  ColumnArray arrShown;
  GetColumns(NULL, arrShown, true, false);
  for (INT_PTR i = 0; i < arrShown.GetSize(); ++i) ActivateColumnCell(arrShown[i], false, -1, false);
  for (const ColumnRecord& rec : records) {
    CExtReportGridColumn* pColumn = rec.pColumn;
    if (pColumn == NULL) continue;
    if (bSerializeStyles && rec.bHasStyle) {
      SetColumnCellsStyleBits300(pColumn, rec.dwStyle & 0x300, false);
      SetColumnCellsStyleBits3000(pColumn, rec.dwStyle & 0x3000, false);
      SetColumnCellsHorzAlign(pColumn, rec.dwStyle & 0x3, false);
      SetColumnCellsVertAlign(pColumn, rec.dwStyle & 0x30, false);
    }
    pColumn->SetExtent(INT(rec.nExtent), 0);
    pColumn->SetExtent(INT(rec.nMin), -1);
    pColumn->SetExtent(INT(rec.nMax), 1);
    pColumn->SetProportionalExtent(rec.lfProportion);
  }
  for (CExtReportGridColumn* pColumn : arrActive) ActivateColumnCell(pColumn, true, -1, false);
  if (bApplyOrder)
    SetReportSortOrder(order, false, true);
  else
    RebuildGroups(true);
  const bool bPreview = (dwHeader & STATE_PREVIEW) != 0;
  if (((GetReportStyle() & REPORT_STYLE_ITEM_PREVIEW) != 0) != bPreview) {
    const DWORD dwPreview = REPORT_STYLE_ITEM_PREVIEW;
    ModifyReportStyle(bPreview ? dwPreview : 0u, bPreview ? 0u : dwPreview, false);
    if (GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      const CPoint ptFocus = GetFocusedCell();
      if (ptFocus.y >= 0) EnsureRowVisible(ptFocus.y, false);
      RedrawAfterLayout();
    }
  }
  ShowGroupArea((dwHeader & STATE_GROUP_AREA) != 0);
  return true;
}
