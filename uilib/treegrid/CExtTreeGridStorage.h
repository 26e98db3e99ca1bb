#pragma once
// CExtTreeGridStorage: the in-memory storage of a tree provider. Beside the
// memory provider's own operations it rebuilds a range of rows in one pass,
// so that regrouping a report moves every row once instead of shifting the
// column arrays for each inserted or removed group row.

#include "uilib/grid/CExtGridDataProviderMemory.h"

class CExtTreeGridStorage : public CExtGridDataProviderMemory {
 public:
  CExtTreeGridStorage() : CExtGridDataProviderMemory(NULL, NULL, NULL, 32) {}

  // Rows [nFirst, end) are replaced by nCount rows: new row nFirst + k takes
  // old row pSource[k], or is an empty row where pSource[k] is NO_ROW. The old
  // rows of the range that no entry names are released with their cells.
  // An entry outside the range, an old row named twice, or too little
  // memory answers false and changes nothing.
  enum : ULONG { NO_ROW = ULONG(-1) };
  bool RearrangeRows(ULONG nFirst, const ULONG* pSource, ULONG nCount);
};
