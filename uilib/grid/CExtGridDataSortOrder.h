#pragma once
// CExtGridDataSortOrder: by which series, and in which direction, the other
// axis of a grid is sorted (to sort rows it lists columns, and the other
// way round), first item first. A value: copied in and out of providers and
// grids, with no link to them.
//
// Archive: DWORD count, then per item a LONG series index and a BYTE whose
// bit 0 is set for ascending.

#include "classlib/CArchive.h"
#include "classlib/CArray.h"

class CExtGridDataSortOrder : public CObject {
  DECLARE_SERIAL(CExtGridDataSortOrder)

 public:
  struct ITEM_INFO {
    LONG m_nRowColNo;
    bool m_bAscending;
    ITEM_INFO(LONG nRowColNo = -1, bool bAscending = true) : m_nRowColNo(nRowColNo), m_bAscending(bAscending) {}
    bool operator==(const ITEM_INFO& other) const {
      return m_nRowColNo == other.m_nRowColNo && m_bAscending == other.m_bAscending;
    }
    bool operator!=(const ITEM_INFO& other) const { return !(*this == other); }
    void Serialize(CArchive& ar);
  };

  // Construction
  CExtGridDataSortOrder();
  CExtGridDataSortOrder(const CExtGridDataSortOrder& other);
  ~CExtGridDataSortOrder() override;
  CExtGridDataSortOrder& operator=(const CExtGridDataSortOrder& other);

  // Attributes
  bool operator==(const CExtGridDataSortOrder& other) const;
  bool operator!=(const CExtGridDataSortOrder& other) const { return !(*this == other); }
  INT_PTR GetCount() const { return m_arrItems.GetSize(); }
  bool IsEmpty() const { return m_arrItems.GetSize() == 0; }
  // Position of the first item with the index, or -1.
  INT_PTR FindItem(LONG nRowColNo) const;
  // False when two items are equal (same index, same direction).
  bool ItemsAreUnique() const;

  // Operations
  void Serialize(CArchive& ar) override;
  void RemoveAll() { m_arrItems.RemoveAll(); }
  // Merges the other order in: new indexes are appended; a known index
  // flips its direction with bToggle, else takes the other's direction.
  void MergeItems(const CExtGridDataSortOrder& other, bool bToggle);
  // After nCount series were inserted at (bInsert) or removed from nPos.
  void UpdateIndexes(LONG nPos, LONG nCount, bool bInsert);
  // After the series at nFrom moved before the one that stood at nTo.
  void UpdateIndexesOnMove(LONG nFrom, LONG nTo);

  CArray<ITEM_INFO, const ITEM_INFO&> m_arrItems;
};
