// The tree and report grids at scale, three figures in one run:
// - expanding and collapsing (alternately) a node of 1,000 children in the
//   middle of trees of 10,000 and 1,000,000 rows (top-level nodes of 1,000
//   children each, all expanded), through the tree grid window;
// - one page of scrolling and a full repaint of a 40-row tree view over
//   1,000 and 1,000,000 rows of the same shape;
// - RegroupAndSort of 1,000,000 report items by two group columns and one
//   sort column (text cells), beside std::sort of the same composite keys
//   (the text collation the cells use). Every call starts from the records
//   in one fixed shuffled order on both sides: the report flattens, then
//   moves its rows into that order.
// Run bench/tree_grid.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridDataProvider.h"
#include "uilib/treegrid/CExtReportGridWnd.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"

#include <mbstring.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;
typedef CExtTreeGridCellNode Node;

const int kRowHeight = 18;
const int kViewRows = 40;
const int kWidth = 500;
const int kHeight = kRowHeight * kViewRows + 2;
const ULONG kChildren = 1000;

void Fail(const char* what) {
  std::fprintf(stderr, "tree grid bench: %s\n", what);
  std::exit(1);
}

// A tree of top-level nodes with kChildren children each, nRows rows in all
// counting only the children, every top-level node expanded; two text
// columns.
struct TreeSite {
  const ULONG nRows;
  CWnd frame;
  CExtTreeGridWnd grid;
  Node* pMiddle = NULL;
  CDC dcMem;
  CBitmap bmp;
  CBitmap* pOld = NULL;
  bool bDown = true;

  explicit TreeSite(ULONG nRowCount) : nRows(nRowCount) {
    frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, kWidth + 40,
                   kHeight + 40, NULL, NULL);
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (DWORD(SIW::SCROLL_TYPE_ITEM) << 2) | G::GRID_UNIFORM_ROWS |
                          G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES | G::GRID_VERT_LINES;
    if (!grid.Create(&frame, CRect(0, 0, kWidth, kHeight), 100, dwStyle)) Fail("no tree grid");
    grid.SetDefaultRowHeight(kRowHeight, false);
    grid.SetDefaultColumnWidth(200, false);
    grid.InsertColumns(0, 2, false);
    const ULONG nTop = nRows / kChildren;
    CExtGridCellStringDM text;
    for (ULONG t = 0; t < nTop; ++t) {
      Node* pTop = grid.InsertNodes(NULL, -1, 1, false);
      Node* pChild = grid.InsertNodes(pTop, -1, kChildren, false);
      if (pTop == NULL || pChild == NULL) Fail("nodes not inserted");
      for (Node* p = pTop; p != NULL; p = p == pTop ? pChild : p->GetNextSibling()) {
        for (LONG c = 0; c < 2; ++c) {
          CExtGridCell* pCell = grid.GetNodeCell(p, c, 0, RUNTIME_CLASS(CExtGridCellStringDM));
          if (pCell == NULL) Fail("no cell");
          pCell->SetText(c == 0 ? "Node of the tree" : "12345");
        }
      }
      grid.ExpandNode(pTop, CExtTreeGridDataProvider::EXPAND_EXPAND, false);
      if (t == nTop / 2) pMiddle = pTop;
    }
    if (pMiddle == NULL || grid.GetRowCount() != LONG(nTop * (kChildren + 1))) Fail("tree of the wrong size");
    grid.UpdateScrollBars();
    grid.ScrollToItemPosition(0, grid.GetRowCount() / 2, true);
    CClientDC dcScreen(&grid);
    dcMem.CreateCompatibleDC(&dcScreen);
    bmp.CreateCompatibleBitmap(&dcScreen, kWidth, kHeight);
    pOld = dcMem.SelectObject(&bmp);
  }
  ~TreeSite() {
    if (pOld != NULL) dcMem.SelectObject(pOld);
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
    if (frame.m_hWnd != NULL) frame.DestroyWindow();
  }

  void Toggle() {
    const bool bWas = pMiddle->IsExpanded();
    grid.ExpandNode(pMiddle, CExtTreeGridDataProvider::EXPAND_TOGGLE, false);
    if (pMiddle->IsExpanded() == bWas) Fail("the node did not toggle");
  }

  void PageAndPaint() {
    const LONG nBefore = grid.GetVisibleRange().top;
    grid.SendMessage(WM_VSCROLL, bDown ? SB_PAGEDOWN : SB_PAGEUP, 0);
    bDown = !bDown;
    grid.PaintVisibleItems(dcMem, false);
    ::GdiFlush();
    if (grid.GetVisibleRange().top == nBefore) Fail("a page did not scroll");
  }
};

TreeSite& Tree(ULONG nRows) {
  // One tree at a time: the previous case's tree goes when the next starts.
  static std::unique_ptr<TreeSite> site;
  if (!site || site->nRows != nRows) {
    site.reset();
    site.reset(new TreeSite(nRows));
  }
  return *site;
}

// Regrouping -------------------------------------------------------------------------------------

const ULONG kItems = 1000000;

// Flattens and moves the records into a given order, as they were before a
// regrouping.
class CBenchReportProvider : public CExtReportGridDataProvider {
 public:
  void FlattenInto(const std::vector<ULONG>& order) {
    if (!SetReportSortOrder(CExtReportGridSortOrder(), true, NULL)) Fail("did not flatten");
    const ULONG r = StorageReservedRows();
    std::vector<ULONG> source(order.size());
    for (size_t k = 0; k < order.size(); ++k) source[k] = r + order[k];
    if (!m_storage.RearrangeRows(r, source.data(), ULONG(source.size()))) Fail("did not shuffle");
    RelinkRecordsFlat();
  }
};

struct ReportData {
  std::vector<std::tuple<std::string, std::string, std::string>> keys;  // by record id
  std::vector<ULONG> shuffled;  // record ids in the order each call starts from
  CExtReportGridWnd grid;
  CBenchReportProvider* pProvider = NULL;
  CExtReportGridColumn *pA = NULL, *pB = NULL, *pC = NULL;
};

ReportData& Report() {
  static ReportData* pData = NULL;
  if (pData != NULL) return *pData;
  pData = new ReportData;
  ReportData& d = *pData;
  std::mt19937 random(52);
  d.keys.resize(kItems);
  for (ULONG i = 0; i < kItems; ++i) {
    char a[16], b[16], c[16];
    std::snprintf(a, sizeof(a), "Region %02u", unsigned(random() % 20));
    std::snprintf(b, sizeof(b), "Kind %02u", unsigned(random() % 50));
    std::snprintf(c, sizeof(c), "k%07u", unsigned(random() % 10000000));
    d.keys[i] = std::make_tuple(a, b, c);
  }
  d.shuffled.resize(kItems);
  for (ULONG i = 0; i < kItems; ++i) d.shuffled[i] = i;
  std::shuffle(d.shuffled.begin(), d.shuffled.end(), random);
  d.pProvider = new CBenchReportProvider;
  d.grid.SetDataProvider(d.pProvider);
  d.pA = d.grid.RegisterColumn("Region", "", true, false);
  d.pB = d.grid.RegisterColumn("Kind", "", true, false);
  d.pC = d.grid.RegisterColumn("Key", "", true, false);
  if (d.pA == NULL || d.pB == NULL || d.pC == NULL) Fail("columns not registered");
  CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
  items.SetSize(kItems);
  if (!d.grid.InsertItems(items, false, false)) Fail("items not inserted");
  // The records are flat and in id order: record i is storage row r + i.
  CExtGridDataProviderMemory& storage = d.pProvider->GetStorageProvider();
  ULONG r = 0;
  storage.GetReservedCounts(NULL, &r);
  const LONG cols[3] = {d.pProvider->FindStorageColumn(d.pA), d.pProvider->FindStorageColumn(d.pB),
                        d.pProvider->FindStorageColumn(d.pC)};
  for (ULONG i = 0; i < kItems; ++i) {
    const std::string* texts[3] = {&std::get<0>(d.keys[i]), &std::get<1>(d.keys[i]), &std::get<2>(d.keys[i])};
    for (int c = 0; c < 3; ++c) {
      CExtGridCell* pCell = storage.GetCell(ULONG(cols[c]), r + i, RUNTIME_CLASS(CExtGridCellStringDM));
      if (pCell == NULL) Fail("no item cell");
      pCell->SetText(texts[c]->c_str());
    }
  }
  return d;
}

int Collate(const std::string& a, const std::string& b) {
  return _mbscmp((const unsigned char*)a.c_str(), (const unsigned char*)b.c_str());
}

}  // namespace

BENCHMARK_CASE("tree_grid/expand/10000") { Tree(10000).Toggle(); }
BENCHMARK_CASE("tree_grid/expand/1000000") { Tree(1000000).Toggle(); }
BENCHMARK_CASE("tree_grid/paint/1000") { Tree(1000).PageAndPaint(); }
BENCHMARK_CASE("tree_grid/paint/1000000") { Tree(1000000).PageAndPaint(); }

BENCHMARK_CASE("tree_grid/regroup/report") {
  ReportData& d = Report();
  d.pProvider->FlattenInto(d.shuffled);
  CExtReportGridSortOrder order;
  if (!order.InsertAt(d.pA, 0, true) || !order.InsertAt(d.pB, 1, true) || !order.InsertAt(d.pC, 2, true) ||
      !order.SetGroupCount(2))
    Fail("order not built");
  if (!d.pProvider->SetReportSortOrder(order, true, NULL)) Fail("did not regroup");
  // 20 x 50 groups of the first level's 20 under the root.
  if (d.pProvider->GetRootNode()->GetChildCount() != 20) Fail("wrong groups");
  bench::DoNotOptimize(d.pProvider);
}

BENCHMARK_CASE("tree_grid/regroup/std") {
  ReportData& d = Report();
  typedef std::pair<const std::tuple<std::string, std::string, std::string>*, ULONG> Entry;
  std::vector<Entry> entries(kItems);
  for (ULONG k = 0; k < kItems; ++k) entries[k] = Entry(&d.keys[d.shuffled[k]], k);
  std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    int n = Collate(std::get<0>(*x.first), std::get<0>(*y.first));
    if (n == 0) n = Collate(std::get<1>(*x.first), std::get<1>(*y.first));
    if (n == 0) n = Collate(std::get<2>(*x.first), std::get<2>(*y.first));
    return n < 0;
  });
  bench::DoNotOptimize(entries.data());
}
