// One full paint walk and 1,000 hit tests of a grid base window with a
// 30-row view, over 1,000, 100,000 and 1,000,000 rows, with the rows
// scrolling by pixel, by item and virtually, and of a grid window whose rows
// scroll by pixel and take their own heights from a header column
// ("heights"). The walk must cost in proportion to what is visible, not to
// the data: run bench/grid_walk.sh for the ratio of the largest row count to
// the smallest in each mode.

#include "bench/support/Bench.h"
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridBaseWnd.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;

const int kRowHeight = 20;
const int kViewRows = 30;

struct GridSite {
  const int nRows;
  const SIW::SCROLL_TYPE eVert;
  CWnd frame;
  G grid;
  CDC dcMem;
  CBitmap bmp;
  CBitmap* pOldBmp = nullptr;
  CRect rcClient;

  GridSite(int nRowCount, SIW::SCROLL_TYPE eType) : nRows(nRowCount), eVert(eType) {
    frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0,
                   600, 700, NULL, NULL);
    // Uniform rows keep a pixel axis's extents arithmetic.
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (DWORD(eVert) << 2) | G::GRID_UNIFORM_ROWS |
                          G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES | G::GRID_VERT_LINES;
    if (!grid.Create(&frame, CRect(0, 0, 560, kRowHeight * (kViewRows + 1) + 20), 100, dwStyle)) {
      std::fprintf(stderr, "grid walk bench: no grid\n");
      std::exit(1);
    }
    grid.SetDefaultRowHeight(kRowHeight, false);
    grid.SetColumnCount(8, false);
    grid.SetRowCount(eVert == SIW::SCROLL_TYPE_VIRTUAL ? -1 : nRows, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.UpdateScrollBars();
    if (eVert == SIW::SCROLL_TYPE_PIXEL) grid.ScrollByOffset(0, nRows / 2 * kRowHeight, true);
    if (eVert == SIW::SCROLL_TYPE_ITEM) grid.ScrollToItemPosition(0, nRows / 2, true);
    grid.SelectRange(CRect(1, 1, 3, 5), true, false, false);
    grid.GetClientRect(&rcClient);
    CClientDC dcScreen(&grid);
    dcMem.CreateCompatibleDC(&dcScreen);
    bmp.CreateCompatibleBitmap(&dcScreen, rcClient.Width(), rcClient.Height());
    pOldBmp = dcMem.SelectObject(&bmp);
  }
  ~GridSite() {
    dcMem.SelectObject(pOldBmp);
    if (frame.m_hWnd != NULL) frame.DestroyWindow();
  }

  void Step() {
    grid.PaintVisibleItems(dcMem, false);
    LONG nHits = 0;
    for (int i = 0; i < 1000; ++i) {
      const CPoint pt(5 + (i * 37) % (rcClient.Width() - 10),
                      5 + (i * 53) % (rcClient.Height() - 10));
      CExtGridHitTestInfo ht(pt);
      grid.HitTest(ht, true, true);
      nHits += ht.m_nRowNo >= 0 ? 1 : 0;
    }
    if (nHits == 0) {
      std::fprintf(stderr, "grid walk bench: nothing was hit\n");
      std::exit(1);
    }
    ::GdiFlush();
  }
};

// A grid window over a memory provider: a header row, a header column whose
// cells give each row its own height (10 to 29 pixels), eight columns of
// text cells in the rows around the middle, scrolled by pixel to the middle.
struct HeightsSite {
  const int nRows;
  CWnd frame;
  CExtGridWnd grid;
  CDC dcMem;
  CBitmap bmp;
  CBitmap* pOldBmp = nullptr;
  CRect rcClient;

  explicit HeightsSite(int nRowCount) : nRows(nRowCount) {
    frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, 600, 700, NULL,
                   NULL);
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (DWORD(SIW::SCROLL_TYPE_PIXEL) << 2) | G::GRID_FOCUS_CELLS |
                          G::GRID_HORZ_LINES | G::GRID_VERT_LINES;
    if (!grid.Create(&frame, CRect(0, 0, 560, kRowHeight * (kViewRows + 1) + 20), 100, dwStyle)) {
      std::fprintf(stderr, "grid walk bench: no grid window\n");
      std::exit(1);
    }
    grid.SetColumnCount(8, false);
    grid.SetRowCount(nRows, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    CExtGridCellHeader header;
    grid.SetCellRange(0, 0, &header, 8, 1, 0, -1, false);
    LONGLONG nMiddle = 0;
    for (int r = 0; r < nRows; ++r) {
      CExtGridCell* pCell = grid.GetCell(0, r, -1, 0, RUNTIME_CLASS(CExtGridCellHeader));
      if (pCell == NULL) {
        std::fprintf(stderr, "grid walk bench: no header cell\n");
        std::exit(1);
      }
      pCell->SetExtent(10 + (r * 7) % 20, 0);
      if (r < nRows / 2) nMiddle += 10 + (r * 7) % 20;
    }
    for (int r = nRows / 2 - 50; r < nRows / 2 + 50; ++r)
      for (int c = 0; c < 8; ++c) grid.GetCell(c, r, 0, 0, RUNTIME_CLASS(CExtGridCellStringDM))->SetText("Cell");
    grid.UpdateScrollBars();
    grid.ScrollByOffset(0, int(nMiddle), true);
    grid.SelectRange(CRect(1, nRows / 2 + 1, 3, nRows / 2 + 5), true, false, false);
    grid.GetClientRect(&rcClient);
    CClientDC dcScreen(&grid);
    dcMem.CreateCompatibleDC(&dcScreen);
    bmp.CreateCompatibleBitmap(&dcScreen, rcClient.Width(), rcClient.Height());
    pOldBmp = dcMem.SelectObject(&bmp);
  }
  ~HeightsSite() {
    dcMem.SelectObject(pOldBmp);
    if (frame.m_hWnd != NULL) frame.DestroyWindow();
  }

  void Step() {
    grid.PaintVisibleItems(dcMem, false);
    LONG nHits = 0;
    for (int i = 0; i < 1000; ++i) {
      const CPoint pt(5 + (i * 37) % (rcClient.Width() - 10), 5 + (i * 53) % (rcClient.Height() - 10));
      CExtGridHitTestInfo ht(pt);
      grid.HitTest(ht, true, true);
      nHits += ht.m_nRowNo >= nRows / 2 - 50 ? 1 : 0;
    }
    if (nHits == 0) {
      std::fprintf(stderr, "grid walk bench: no row of the middle was hit\n");
      std::exit(1);
    }
    ::GdiFlush();
  }
};

const bool heightsRegistered = [] {
  for (int nRows : {1000, 100000, 1000000}) {
    bench::Registry().push_back({"grid_walk/heights/" + std::to_string(nRows) + " rows", [nRows] {
                                   static std::unique_ptr<HeightsSite> site;
                                   if (!site || site->nRows != nRows) {
                                     site.reset();
                                     site.reset(new HeightsSite(nRows));
                                   }
                                   site->Step();
                                 }});
  }
  return true;
}();

const bool registered = [] {
  const struct {
    const char* name;
    SIW::SCROLL_TYPE eType;
  } kModes[] = {{"pixel", SIW::SCROLL_TYPE_PIXEL},
                {"item", SIW::SCROLL_TYPE_ITEM},
                {"virtual", SIW::SCROLL_TYPE_VIRTUAL}};
  for (const auto& mode : kModes) {
    for (int nRows : {1000, 100000, 1000000}) {
      const SIW::SCROLL_TYPE eType = mode.eType;
      bench::Registry().push_back(
          {std::string("grid_walk/") + mode.name + "/" + std::to_string(nRows) + " rows",
           [nRows, eType] {
             static std::unique_ptr<GridSite> site;
             if (!site || site->nRows != nRows || site->eVert != eType) {
               site.reset();
               site.reset(new GridSite(nRows, eType));
             }
             site->Step();
           }});
    }
  }
  return true;
}();

}  // namespace
