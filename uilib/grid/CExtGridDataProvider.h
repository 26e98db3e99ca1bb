#pragma once
// The storage interface of grids and the layers that every provider shares:
//   CExtGridDataProvider      the interface: a two-dimensional store of cells
//                             addressed by storage column and row, memory for
//                             cells, default cells, icons, fonts, sorting
//   CExtGDPI<>                the icon list layer
//   CExtGDPF<>                the font list layer
//   CExtGridDataProviderBL    reserved (outer) series counts, default cells
// The in-memory implementation is CExtGridDataProviderMemory.
//
// Storage order, kept by every provider: columns left outer, right outer,
// inner; rows top outer, bottom outer, inner. bColumns is true where an
// operation works on columns.

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "uilib/dialogs/CExtScrollItemWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/grid/CExtGridDataSortOrder.h"

#include <objidl.h>

class CExtGridCell;

class CExtGridDataProvider : public CObject {
  DECLARE_DYNAMIC(CExtGridDataProvider)

 public:
  // What sorting and moving report to; the grid window implements it.
  class IDataProviderEvents {
   public:
    virtual ~IDataProviderEvents() {}
    virtual void OnSortEnter(bool bColumns) = 0;
    virtual void OnSortLeave(bool bColumns) = 0;
    // Two storage series are about to be exchanged; nSwapCounter swaps
    // were made before this one.
    virtual void OnSwapSeries(bool bColumns, LONG nRowColNo1, LONG nRowColNo2, LONG nSwapCounter) = 0;
    // A storage series was moved.
    virtual void OnMoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo) = 0;
    // A sort is about to put the nCount storage series from nFirst at once
    // where it sorted them: series nFirst + i goes to nFirst + pnSortedTo[i].
    // A sink that follows the series from this answers true and is told of
    // no exchange; false (as here) keeps the exchanges one by one. Telling
    // the whole move once lets a sink follow a sort at the sort's own pace,
    // where an exchange at a time cost as much again as sorting.
    virtual bool OnSeriesSorted(bool bColumns, LONG nFirst, LONG nCount, const ULONG* pnSortedTo) {
      (void)bColumns, (void)nFirst, (void)nCount, (void)pnSortedTo;
      return false;
    }
  };

  CExtGridDataProvider();
  ~CExtGridDataProvider() override;

  // Overrideables, in slot order
  virtual void* AllocateMemory(DWORD nSize) = 0;
  virtual void FreeMemory(void* pMemory) = 0;
  virtual bool InsertColumns(ULONG nColNo, ULONG nInsertCount) = 0;
  virtual bool InsertRows(ULONG nRowNo, ULONG nInsertCount) = 0;
  virtual ULONG GetColumnCount() const = 0;
  virtual ULONG GetRowCount() const = 0;
  virtual bool RemoveColumns(ULONG nColNo, ULONG nRemoveCount) = 0;
  virtual bool RemoveRows(ULONG nRowNo, ULONG nRemoveCount) = 0;
  virtual void MinimizeMemory() = 0;
  virtual bool SetRowDefaultCell(ULONG nRowNo, CExtGridCell* pCell) = 0;
  virtual bool SetColumnDefaultCell(ULONG nColNo, CExtGridCell* pCell) = 0;
  virtual void RemoveAllRowDefaultCells() = 0;
  virtual void RemoveAllColumnDefaultCells() = 0;
  virtual CExtGridCell* GetRowDefaultCell(ULONG nRowNo) = 0;
  virtual CExtGridCell* GetColumnDefaultCell(ULONG nColNo) = 0;
  virtual CExtGridCell* GetCell(ULONG nColNo, ULONG nRowNo, CRuntimeClass* pInitRTC = NULL,
                                bool bAutoFindValue = false, bool bUseColumnDefaultValue = true) = 0;
  virtual bool SetCellRange(ULONG nColNo, ULONG nRowNo, ULONG nColCount, ULONG nRowCount,
                            const CExtGridCell* pCellNewValue = NULL, bool bReplace = false,
                            CRuntimeClass* pInitRTC = NULL, bool bAutoFindValue = false,
                            bool bUseColumnDefaultValue = true, ULONG* p_nUpdatedCellsCount = NULL) = 0;
  // False: the provider did not adapt its storage; the caller inserts or
  // removes the reserved series itself.
  virtual bool SetReservedCounts(ULONG nReservedColumnCount, ULONG nReservedRowCount) = 0;
  virtual void GetReservedCounts(ULONG* p_nReservedColumnCount, ULONG* p_nReservedRowCount) const = 0;
  virtual bool PrepareVirtualRange(const CExtScrollItemWnd::VIRTUAL_RANGE& rangeNext,
                                   const CExtScrollItemWnd::VIRTUAL_RANGE& rangePrev) = 0;
  virtual bool IsBeginOfDataReached(bool bHorz) const { return IsBeginOfDataReachedDefault(bHorz); }
  virtual bool IsBeginOfDataReachedDefault(bool bHorz) const = 0;
  virtual bool IsEndOfDataReached(bool bHorz) const { return IsEndOfDataReachedDefault(bHorz); }
  virtual bool IsEndOfDataReachedDefault(bool bHorz) const = 0;
  virtual ULONG GetVirtualColumnCount() const = 0;
  virtual ULONG GetVirtualRowCount() const = 0;
  virtual LONG GetIconCount() const = 0;
  virtual CExtCmdIcon* GetIcon(LONG nIdx) = 0;
  virtual LONG InsertIcon(const CExtCmdIcon* pIcon, LONG nIdx = -1, bool bCopyIcon = true) = 0;
  virtual LONG RemoveIcons(LONG nIdx = 0, LONG nCountToRemove = -1) = 0;
  virtual LONG GetFontCount() const = 0;
  virtual HFONT GetFont(LONG nIdx) = 0;
  virtual LONG InsertFont(HFONT hFont, LONG nIdx = -1, bool bCopyFont = true) = 0;
  virtual LONG RemoveFonts(LONG nIdx = 0, LONG nCountToRemove = -1) = 0;
  virtual bool SortSeries(bool bColumns, IDataProviderEvents* pSortEventsHandler = NULL) = 0;
  virtual bool SetSortOrder(const CExtGridDataSortOrder& _gdso, bool bColumns,
                            IDataProviderEvents* pSortEventsHandler = NULL) = 0;
  virtual bool GetSortOrder(CExtGridDataSortOrder& _gdso, bool bColumns) const = 0;
  virtual bool MoveSeries(bool bColumns, LONG nRowColNoFrom, LONG nRowColNoTo,
                          IDataProviderEvents* pEventsHandler = NULL) = 0;

  // Operations
  // A copy of the text in provider memory (with its terminator), or null.
  LPSTR AllocString(LPCSTR lpszText);
};

// The icon list: the provider owns every icon in it.
template <class _BDP>
class CExtGDPI : public _BDP {
 public:
  CExtGDPI() {}
  ~CExtGDPI() override { RemoveIcons(0, -1); }

  LONG GetIconCount() const override { return (LONG)m_arrIcons.GetSize(); }
  CExtCmdIcon* GetIcon(LONG nIdx) override {
    if (nIdx < 0 || nIdx >= (LONG)m_arrIcons.GetSize()) return NULL;
    return m_arrIcons[nIdx];
  }
  LONG InsertIcon(const CExtCmdIcon* pIcon, LONG nIdx = -1, bool bCopyIcon = true) override {
    if (pIcon == NULL) return -1;
    LONG nCount = (LONG)m_arrIcons.GetSize();
    if (nIdx < 0 || nIdx > nCount) nIdx = nCount;
    CExtCmdIcon* pStored = bCopyIcon ? new CExtCmdIcon(*pIcon) : const_cast<CExtCmdIcon*>(pIcon);
    try {
      m_arrIcons.InsertAt(nIdx, pStored);
    } catch (...) {
      if (bCopyIcon) delete pStored;
      throw;
    }
    return nIdx;
  }
  LONG RemoveIcons(LONG nIdx = 0, LONG nCountToRemove = -1) override {
    LONG nCount = (LONG)m_arrIcons.GetSize();
    if (nIdx < 0 || nCountToRemove == 0 || nCount == 0 || nIdx >= nCount) return 0;
    if (nCountToRemove < 0 || nCountToRemove > nCount - nIdx) nCountToRemove = nCount - nIdx;
    for (LONG i = 0; i < nCountToRemove; ++i) delete m_arrIcons[nIdx + i];
    m_arrIcons.RemoveAt(nIdx, nCountToRemove);
    return nCountToRemove;
  }

 protected:
  CArray<CExtCmdIcon*, CExtCmdIcon*> m_arrIcons;
};

// The font list: owned fonts are deleted with their records.
template <class _BDP>
class CExtGDPF : public _BDP {
 public:
  struct CExtGDPFFont {
    HFONT m_hFont;
    BYTE m_nFlags;  // bit 0: the record owns the font
    CExtGDPFFont(HFONT hFont = NULL, bool bOwned = false) : m_hFont(hFont), m_nFlags(bOwned ? 1 : 0) {}
    ~CExtGDPFFont() {
      if ((m_nFlags & 1) != 0 && m_hFont != NULL) ::DeleteObject(m_hFont);
    }
  };

  CExtGDPF() {}
  ~CExtGDPF() override { RemoveFonts(0, -1); }

  LONG GetFontCount() const override { return (LONG)m_arrFonts.GetSize(); }
  HFONT GetFont(LONG nIdx) override {
    if (nIdx < 0 || nIdx >= (LONG)m_arrFonts.GetSize() || m_arrFonts[nIdx] == NULL) return NULL;
    return m_arrFonts[nIdx]->m_hFont;
  }
  LONG InsertFont(HFONT hFont, LONG nIdx = -1, bool bCopyFont = true) override {
    if (hFont == NULL) return -1;
    LONG nCount = (LONG)m_arrFonts.GetSize();
    if (nIdx < 0 || nIdx > nCount) nIdx = nCount;
    HFONT hStored = hFont;
    if (bCopyFont) {
      LOGFONT lf;
      if (::GetObject(hFont, sizeof(lf), &lf) != sizeof(lf)) return -1;
      hStored = ::CreateFontIndirect(&lf);
      if (hStored == NULL) return -1;
    }
    CExtGDPFFont* pRecord = new CExtGDPFFont(hStored, bCopyFont);
    try {
      m_arrFonts.InsertAt(nIdx, pRecord);
    } catch (...) {
      delete pRecord;
      throw;
    }
    return nIdx;
  }
  LONG RemoveFonts(LONG nIdx = 0, LONG nCountToRemove = -1) override {
    LONG nCount = (LONG)m_arrFonts.GetSize();
    if (nIdx < 0 || nCountToRemove == 0 || nCount == 0 || nIdx >= nCount) return 0;
    if (nCountToRemove < 0 || nCountToRemove > nCount - nIdx) nCountToRemove = nCount - nIdx;
    for (LONG i = 0; i < nCountToRemove; ++i) delete m_arrFonts[nIdx + i];
    m_arrFonts.RemoveAt(nIdx, nCountToRemove);
    return nCountToRemove;
  }

 protected:
  CArray<CExtGDPFFont*, CExtGDPFFont*> m_arrFonts;
};

// Reserved (outer) series counts and the default cells of rows and columns.
class CExtGridDataProviderBL : public CExtGDPF<CExtGDPI<CExtGridDataProvider>> {
  DECLARE_DYNAMIC(CExtGridDataProviderBL)

 public:
  CExtGridDataProviderBL();
  ~CExtGridDataProviderBL() override;

  // Attributes
  // The allocator cells of this provider live in.
  virtual IMalloc* GetCellAllocator() = 0;

  // Operations
  // Runs the cell's destructor in place and frees it in the cell allocator
  // when that allocator gave it out.
  void ReleaseCell(CExtGridCell* pCell);

  // CExtGridDataProvider overrides
  bool SetRowDefaultCell(ULONG nRowNo, CExtGridCell* pCell) override;
  bool SetColumnDefaultCell(ULONG nColNo, CExtGridCell* pCell) override;
  void RemoveAllRowDefaultCells() override;
  void RemoveAllColumnDefaultCells() override;
  CExtGridCell* GetRowDefaultCell(ULONG nRowNo) override;
  CExtGridCell* GetColumnDefaultCell(ULONG nColNo) override;
  bool SetReservedCounts(ULONG nReservedColumnCount, ULONG nReservedRowCount) override;
  void GetReservedCounts(ULONG* p_nReservedColumnCount, ULONG* p_nReservedRowCount) const override;
  bool PrepareVirtualRange(const CExtScrollItemWnd::VIRTUAL_RANGE& rangeNext,
                           const CExtScrollItemWnd::VIRTUAL_RANGE& rangePrev) override;
  bool IsBeginOfDataReachedDefault(bool bHorz) const override;
  bool IsEndOfDataReachedDefault(bool bHorz) const override;
  ULONG GetVirtualColumnCount() const override;
  ULONG GetVirtualRowCount() const override;

 protected:
  typedef CMap<ULONG, ULONG, CExtGridCell*, CExtGridCell*> DefaultCellMap;
  bool SetDefaultCell(DefaultCellMap& map, ULONG nIndex, CExtGridCell* pCell);
  void RemoveAllDefaultCells(DefaultCellMap& map);

  LONG m_nReservedColumnCount;
  LONG m_nReservedRowCount;
  DefaultCellMap m_mapDVX;  // column default cells
  DefaultCellMap m_mapDVY;  // row default cells
};
