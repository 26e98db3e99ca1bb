// A full repaint of a 40-row view and a one-page scroll of a grid window
// over 1,000, 100,000 and 1,000,000 rows: a grid on the memory provider
// (four text columns and one number column), a virtual grid whose cells a
// hook fills, and the platform's list view in virtual report mode showing
// the same rows and columns. Painting must cost what is visible, not what
// is stored: run bench/grid_paint.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

const int kRowHeight = 18;
const int kViewRows = 40;
const int kWidth = 560;
const int kHeight = kRowHeight * (kViewRows + 1) + 2;
const int kColumns = 5;

void Fail(const char* what) {
  std::fprintf(stderr, "grid paint bench: %s\n", what);
  std::exit(1);
}

// A provider with endless rows for the virtual grid.
class CEndlessProvider : public CExtGridDataProviderMemory {
 public:
  ULONG GetVirtualRowCount() const override { return 0x7FFFFFFF; }
};

// Inner cells come from a hook: one scratch cell per column, filled with
// the row's values when asked.
class CHookedGrid : public CExtGridWnd {
 public:
  CExtGridCellStringDM m_arrScratch[kColumns];
  CExtGridCell* GetCell(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, CRuntimeClass* pInitRTC,
                        bool bAutoFindValue, bool bUseColumnDefaultValue) override {
    if (nColType != 0 || nRowType != 0 || nColNo < 0 || nColNo >= kColumns || nRowNo < 0)
      return CExtGridWnd::GetCell(nColNo, nRowNo, nColType, nRowType, pInitRTC, bAutoFindValue,
                                  bUseColumnDefaultValue);
    char sz[32];
    if (nColNo == kColumns - 1)
      std::snprintf(sz, sizeof(sz), "%ld", long(nRowNo) * 7);
    else
      std::snprintf(sz, sizeof(sz), "Row %ld col %ld", long(nRowNo), long(nColNo));
    m_arrScratch[nColNo].SetText(sz);
    return &m_arrScratch[nColNo];
  }
};

// The list view's parent answers its display requests.
class CListHost : public CWnd {
 public:
  char m_sz[32];
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NOTIFY) {
      NMHDR* pHdr = reinterpret_cast<NMHDR*>(lParam);
      if (pHdr->code == LVN_GETDISPINFOA) {
        LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(lParam)->item;
        if ((item.mask & LVIF_TEXT) != 0) {
          if (item.iSubItem == kColumns - 1)
            std::snprintf(m_sz, sizeof(m_sz), "%d", item.iItem * 7);
          else
            std::snprintf(m_sz, sizeof(m_sz), "Row %d col %d", item.iItem, item.iSubItem);
          item.pszText = m_sz;
        }
        return 0;
      }
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct Surface {
  CDC dcMem;
  CBitmap bmp;
  CBitmap* pOld = nullptr;
  void Make(CWnd& wnd) {
    CClientDC dcScreen(&wnd);
    dcMem.CreateCompatibleDC(&dcScreen);
    bmp.CreateCompatibleBitmap(&dcScreen, kWidth, kHeight);
    pOld = dcMem.SelectObject(&bmp);
  }
  ~Surface() {
    if (pOld != nullptr) dcMem.SelectObject(pOld);
  }
};

enum Kind { kMemory, kVirtual, kListView };

struct Site {
  const int nRows;
  const Kind eKind;
  CListHost frame;
  std::unique_ptr<CExtGridWnd> pGrid;
  HWND hList = NULL;
  Surface surface;
  bool bDown = true;

  Site(int nRowCount, Kind kind) : nRows(nRowCount), eKind(kind) {
    frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, kWidth + 40,
                   kHeight + 40, NULL, NULL);
    if (eKind == kListView)
      MakeList();
    else
      MakeGrid();
  }
  ~Site() {
    if (frame.m_hWnd != NULL) frame.DestroyWindow();
  }

  void MakeGrid() {
    CExtGridWnd* pGridWnd = eKind == kVirtual ? new CHookedGrid : new CExtGridWnd;
    pGrid.reset(pGridWnd);
    CExtGridWnd& grid = *pGridWnd;
    if (eKind == kVirtual) grid.SetDataProvider(new CEndlessProvider);
    const SIW::SCROLL_TYPE eVert = eKind == kVirtual ? SIW::SCROLL_TYPE_VIRTUAL : SIW::SCROLL_TYPE_ITEM;
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (DWORD(eVert) << 2) | G::GRID_UNIFORM_ROWS | G::GRID_FOCUS_CELLS |
                          G::GRID_HORZ_LINES | G::GRID_VERT_LINES;
    if (!grid.Create(&frame, CRect(0, 0, kWidth, kHeight), 100, dwStyle)) Fail("no grid");
    grid.SetDefaultRowHeight(kRowHeight, false);
    grid.SetDefaultColumnWidth(100, false);
    grid.SetColumnCount(kColumns, false);
    grid.SetOuterRowCountTop(1, false);
    if (eKind == kMemory) {
      grid.SetRowCount(nRows, false);
      // Every row holds its own cells; the texts repeat per block of rows.
      CExtGridCellStringDM cell;
      for (int c = 0; c < kColumns; ++c) {
        cell.SetText(c == kColumns - 1 ? "12345" : "Some text of a cell");
        if (!grid.SetCellRange(c, 0, &cell, 1, nRows, 0, 0, false)) Fail("cells not stored");
      }
    } else {
      grid.SetRowCount(-1, false);
    }
    grid.UpdateScrollBars();
    grid.ScrollToItemPosition(0, nRows / 2, true);
    surface.Make(grid);
  }

  void MakeList() {
    hList = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, kWidth,
                              kHeight, frame.m_hWnd, NULL, ::GetModuleHandle(NULL), NULL);
    if (hList == NULL) Fail("no list view");
    for (int c = 0; c < kColumns; ++c) {
      LVCOLUMNA col = {};
      col.mask = LVCF_TEXT | LVCF_WIDTH;
      col.cx = 100;
      col.pszText = const_cast<char*>("Column");
      ::SendMessageA(hList, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    ::SendMessageA(hList, LVM_SETITEMCOUNT, nRows, LVSICF_NOINVALIDATEALL);
    ::SendMessageA(hList, LVM_ENSUREVISIBLE, nRows / 2, FALSE);
    CWnd* pList = CWnd::FromHandle(hList);
    surface.Make(*pList);
  }

  void Step() {
    // One page on, alternately down and up, then a full repaint.
    if (pGrid) {
      CExtGridWnd& grid = *pGrid;
      grid.SendMessage(WM_VSCROLL, bDown ? SB_PAGEDOWN : SB_PAGEUP, 0);
      grid.PaintVisibleItems(surface.dcMem, false);
      if (grid.GetVisibleRange().top < 0) Fail("nothing visible");
    } else {
      ::SendMessageA(hList, LVM_SCROLL, 0, (bDown ? 1 : -1) * kRowHeight * kViewRows);
      ::SendMessageA(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.dcMem.GetSafeHdc()),
                     PRF_CLIENT | PRF_ERASEBKGND);
    }
    bDown = !bDown;
    ::GdiFlush();
  }
};

const bool registered = [] {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  const struct {
    const char* name;
    Kind eKind;
  } kKinds[] = {{"memory", kMemory}, {"virtual", kVirtual}, {"listview", kListView}};
  for (const auto& kind : kKinds) {
    for (int nRows : {1000, 100000, 1000000}) {
      const Kind eKind = kind.eKind;
      bench::Registry().push_back({std::string("grid_paint/") + kind.name + "/" + std::to_string(nRows) + " rows",
                                   [nRows, eKind] {
                                     // One site at a time: the previous case's site goes when
                                     // the next case starts.
                                     static std::unique_ptr<Site> site;
                                     if (!site || site->nRows != nRows || site->eKind != eKind) {
                                       site.reset();
                                       site.reset(new Site(nRows, eKind));
                                     }
                                     site->Step();
                                   }});
    }
  }
  return true;
}();

}  // namespace
