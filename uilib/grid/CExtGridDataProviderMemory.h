#pragma once
// CExtGridDataProviderMemory: the in-memory data provider. Cells live in a
// block allocator and are kept per column: a column table whose entries
// point to arrays of row-count cell pointers (null where no cell exists).
// Two sort orders, one per axis, follow every structural change.
//
// Three allocators: general memory (strings and other variable data of
// cells, sizes rounded up to the granularity), cells, and the column table
// with its cell arrays. By default cells come from a block allocator of 256
// items per block, general memory shares it (granularity 32), and the
// arrays come from a one-item allocator.

#include "uilib/grid/CExtGridDataProvider.h"

namespace grid_sort_keys {
struct SortKeys;  // the keys of one sort, read once (GridSortKeys.h)
}

class CExtGridDataProviderMemory : public CExtGridDataProviderBL {
  DECLARE_DYNAMIC(CExtGridDataProviderMemory)

 public:
  // Raises the memory exception when an allocator cannot be created.
  CExtGridDataProviderMemory(IMalloc* pMallocGeneral = NULL, IMalloc* pMallocCells = NULL,
                             IMalloc* pMallocArrays = NULL, DWORD nGranularity = 32);
  ~CExtGridDataProviderMemory() override;

  // Attributes
  IMalloc* GetGeneralAllocator() const { return m_pMallocGeneral; }
  IMalloc* GetArrayAllocator() const { return m_pMallocArrays; }
  DWORD GetGranularity() const { return m_nGranularity; }

  // CExtGridDataProvider overrides
  void* AllocateMemory(DWORD nSize) override;
  void FreeMemory(void* pMemory) override;
  bool InsertColumns(ULONG nColNo, ULONG nInsertCount) override;
  bool InsertRows(ULONG nRowNo, ULONG nInsertCount) override;
  ULONG GetColumnCount() const override;
  ULONG GetRowCount() const override;
  bool RemoveColumns(ULONG nColNo, ULONG nRemoveCount) override;
  bool RemoveRows(ULONG nRowNo, ULONG nRemoveCount) override;
  void MinimizeMemory() override;
  CExtGridCell* GetCell(ULONG nColNo, ULONG nRowNo, CRuntimeClass* pInitRTC = NULL, bool bAutoFindValue = false,
                        bool bUseColumnDefaultValue = true) override;
  bool SetCellRange(ULONG nColNo, ULONG nRowNo, ULONG nColCount, ULONG nRowCount,
                    const CExtGridCell* pCellNewValue = NULL, bool bReplace = false, CRuntimeClass* pInitRTC = NULL,
                    bool bAutoFindValue = false, bool bUseColumnDefaultValue = true,
                    ULONG* p_nUpdatedCellsCount = NULL) override;
  bool SortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler = NULL) override;
  bool SetSortOrder(const CExtGridDataSortOrder& _gdso, bool bColumns,
                    IDataProviderEvents* pSortEventsHandler = NULL) override;
  bool GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const override;
  bool MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                  IDataProviderEvents* pEventsHandler = NULL) override;
  // CExtGridDataProviderBL overrides
  IMalloc* GetCellAllocator() override;

  // Overrideables used by sorting
  virtual bool IsSortOrderValid(const CExtGridDataSortOrder& _gdso, bool bColumns) const;
  virtual int CompareCells(const CExtGridCell* pCell1, const CExtGridCell* pCell2) const;
  virtual int CompareSeries(LONG nRowColNo1, LONG nRowColNo2, bool bColumns, const CExtGridDataSortOrder& _gdso);
  virtual bool SwapSeries(LONG nRowColNo1, LONG nRowColNo2, LONG& nSwapCounter,
                          IDataProviderEvents* pSortEventsHandler, bool bColumns);
  virtual bool QuickSortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler,
                               const CExtGridDataSortOrder& _gdso, LONG& nSwapCounter, LONG nLow, LONG nHigh);

 protected:
  typedef CExtGridCell** CellArray;
  // Sorts [nLow, nHigh] with each key cell read once: at once where the keys
  // order strictly (SortAtOnce), else by the same quicksort, comparison
  // outcomes and exchanges as QuickSortSeries (QuickSortRecords). Answers -1
  // when it does not apply (overridden comparisons, missing cells, no
  // memory), else whether the sort succeeded.
  int QuickSortByKeys(bool bColumns, IDataProviderEvents* pSortEventsHandler, const CExtGridDataSortOrder& _gdso,
                      LONG& nSwapCounter, LONG nLow, LONG nHigh);
  // Reads every key cell of [nLow, nHigh] once; false when a cell is
  // missing (the comparison that meets it makes it), compares through code
  // of its own, or there is no memory.
  bool ReadSortKeys(grid_sort_keys::SortKeys& sk, const CExtGridDataSortOrder& _gdso);
  // The quicksort of QuickSortSeries over the read keys, each exchange made
  // and reported as it happens.
  bool QuickSortRecords(grid_sort_keys::SortKeys& sk, IDataProviderEvents* pSortEventsHandler, LONG& nSwapCounter,
                        bool bOwnSwap);
  // Sorts keys that order strictly at once and moves each series to its
  // place once: the sink told of the whole move, or of one exchange per
  // series when it does not take the move at once. 1 when sorted; 0 when
  // memory ran out (the series are then where they were); -1 when a lone
  // integer key's words cannot be made (the keys read stay usable).
  int SortAtOnce(grid_sort_keys::SortKeys& sk, IDataProviderEvents* pSortEventsHandler, LONG& nSwapCounter);
  // A block of at least nWords 64-bit words for a sort, the kept one when
  // it is large enough; and the block handed back after the sort, kept when
  // it is at least as large as the one kept before.
  ULONGLONG* TakeSortBlock(size_t nWords, size_t& nCapacity);
  void KeepSortBlock(ULONGLONG* pBlock, size_t nCapacity);
  // Puts the series from nLow in the sorted order by exchanges, each one
  // reported before it is made; pPlaces is used up.
  bool ExchangeToOrder(bool bColumns, IDataProviderEvents* pSortEventsHandler, LONG& nSwapCounter, LONG nLow,
                       const ULONG* pOrder, ULONG* pPlaces, size_t nSeries);
  CellArray NewCellArray(ULONG nRowCount);
  void ReleaseColumn(ULONG nColNo);

  IMalloc* m_pMallocGeneral;
  IMalloc* m_pMallocCells;
  IMalloc* m_pMallocArrays;
  DWORD m_nGranularity;
  ULONG m_nColCount;
  ULONG m_nRowCount;
  CellArray* m_pColumns;
  CExtGridDataSortOrder m_gdsoColumns;  // items are rows; orders the columns
  CExtGridDataSortOrder m_gdsoRows;     // items are columns; orders the rows
  // Beside the store itself: the memory of the last sort by keys, kept for
  // the next one, because where fresh pages come slowly they cost more than
  // the sort itself. MinimizeMemory gives it back.
  ULONGLONG* m_pSortBlock;
  size_t m_nSortBlockWords;
};
