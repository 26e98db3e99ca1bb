// Every store the library loads, fed from a fixed seed with cut, bit-flipped,
// boundary-valued and spliced copies of what it saves, and with deep chains
// of nodes, each into a fresh object. A load either succeeds, and the object
// then saves and loads back to the same bytes, or fails with its failure
// result (an archive, file or memory exception turned into one) and saves as
// it did before. GDI objects and the grid allocator's items end where they
// began. VANTREX_STORE_FUZZ_COUNT sets the number of inputs per store for
// long runs.

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "tests/uilib/ribbon/TestRibbonQatSupport.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDynamicControlBar.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/grid/CExtAlloc.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridDataSortOrder.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellVariant.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using ribbon_tests::MakeIcon;

namespace {

using Bytes = std::vector<BYTE>;

// Inputs per store; the environment raises it for long runs.
int InputCount() {
  const char* psz = std::getenv("VANTREX_STORE_FUZZ_COUNT");
  const int n = psz != NULL ? std::atoi(psz) : 0;
  return n > 0 ? n : 200;
}

// Nodes in the deepest chain: far past the readers' depth limit.
const size_t kDeepChain = 10000;

DWORD GdiObjects() { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); }

Bytes Saved(const std::function<void(CArchive&)>& store) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
  }
  Bytes bytes(size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

// Runs a load over the bytes; false when it raised an archive, file or
// memory exception. Any other exception fails the test.
bool Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& load) {
  Bytes copy(bytes);
  copy.push_back(0);  // never a zero-length buffer
  CMemFile file(copy.data(), UINT(copy.size() - 1));
  CArchive ar(&file, CArchive::load);
  try {
    load(ar);
    ar.Close();
    return true;
  } catch (CException* e) {
    const bool bExpected = e->IsKindOf(RUNTIME_CLASS(CArchiveException)) ||
                           e->IsKindOf(RUNTIME_CLASS(CFileException)) ||
                           e->IsKindOf(RUNTIME_CLASS(CMemoryException));
    if (!bExpected) ADD_FAILURE() << "unexpected " << e->GetRuntimeClass()->m_lpszClassName;
    e->Delete();
    ar.Abort();
    return false;
  }
}

// Equal bytes, or where they part.
::testing::AssertionResult SameBytes(const Bytes& expected, const Bytes& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  size_t n = 0;
  while (n < expected.size() && n < actual.size() && expected[n] == actual[n]) ++n;
  return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size()
                                       << ", first difference at " << n;
}

// One fresh object of a store.
class Subject {
 public:
  virtual ~Subject() {}
  virtual Bytes Save() = 0;
  // False: refused with the failure result.
  virtual bool Load(const Bytes& bytes) = 0;
  // Loads what Save wrote (the clipboard reader saves in another form).
  virtual bool LoadSaved(const Bytes& bytes) { return Load(bytes); }
};
using Factory = std::function<std::unique_ptr<Subject>()>;

// The invariant of one input; whether it loaded.
bool CheckInput(const Factory& make, const Bytes& input, const std::string& what) {
  std::unique_ptr<Subject> p = make();
  const Bytes before = p->Save();
  if (p->Load(input)) {
    const Bytes saved = p->Save();
    std::unique_ptr<Subject> q = make();
    EXPECT_TRUE(q->LoadSaved(saved)) << what << ": what a load saved does not load";
    EXPECT_TRUE(SameBytes(saved, q->Save())) << what << ": not the same bytes after a round trip";
    return true;
  }
  EXPECT_TRUE(SameBytes(before, p->Save())) << what << ": a refused load changed the object";
  return false;
}

// A mutated copy of one seed, or two seeds spliced.
Bytes Mutate(std::mt19937& rng, const std::vector<Bytes>& seeds, std::string& what) {
  const Bytes& a = seeds[rng() % seeds.size()];
  Bytes bytes = a;
  auto At = [&](size_t nSize) { return bytes.size() > nSize ? rng() % (bytes.size() - nSize + 1) : 0; };
  switch (rng() % 5) {
    case 0:
      bytes.resize(bytes.empty() ? 0 : rng() % bytes.size());
      what = "cut at " + std::to_string(bytes.size());
      break;
    case 1: {
      const int nFlips = 1 + int(rng() % 4);
      what = "flips";
      for (int i = 0; i < nFlips && !bytes.empty(); ++i) {
        const size_t n = rng() % bytes.size();
        bytes[n] ^= BYTE(1u << (rng() % 8));
        what += " " + std::to_string(n);
      }
      break;
    }
    case 2: {
      // Boundary values of a byte, a word (class tags among them) and a
      // double word.
      static const std::vector<Bytes> kValues = {
          {0x00}, {0xFF}, {0x80}, {0x00, 0x00}, {0xFF, 0xFF}, {0xFF, 0x7F}, {0x01, 0x80},
          {0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0x7F}, {0x00, 0x00, 0x00, 0x80},
          {0x01, 0x00, 0x00, 0x00}, {0xFE, 0xFF, 0xFF, 0x7F}};
      const Bytes& value = kValues[rng() % kValues.size()];
      if (bytes.size() < value.size()) break;
      const size_t n = At(value.size());
      std::memcpy(&bytes[n], value.data(), value.size());
      what = "boundary value at " + std::to_string(n);
      break;
    }
    case 3: {
      const Bytes& b = seeds[rng() % seeds.size()];
      const size_t nHead = a.empty() ? 0 : rng() % (a.size() + 1);
      const size_t nTail = b.empty() ? 0 : rng() % (b.size() + 1);
      bytes.assign(a.begin(), a.begin() + ptrdiff_t(nHead));
      bytes.insert(bytes.end(), b.begin() + ptrdiff_t(nTail), b.end());
      what = "spliced " + std::to_string(nHead) + "+" + std::to_string(nTail);
      break;
    }
    default: {
      // A repeated stretch: counts and nesting meet more data than they say.
      if (bytes.empty()) break;
      const size_t n = rng() % bytes.size();
      const size_t nLength = 1 + rng() % (bytes.size() - n);
      const Bytes stretch(bytes.begin() + ptrdiff_t(n), bytes.begin() + ptrdiff_t(n + nLength));
      bytes.insert(bytes.begin() + ptrdiff_t(n), stretch.begin(), stretch.end());
      what = "repeated " + std::to_string(n) + "+" + std::to_string(nLength);
      break;
    }
  }
  return bytes;
}

// Every seed loads; then the mutated inputs; GDI objects
// end where they began.
void FuzzStore(const char* pszStore, const std::vector<Bytes>& seeds, const Factory& make) {
  ASSERT_FALSE(seeds.empty());
  for (size_t i = 0; i < seeds.size(); ++i) {
    CheckInput(make, seeds[i], std::string(pszStore) + " seed " + std::to_string(i));
    std::unique_ptr<Subject> p = make();
    ASSERT_TRUE(p->Load(seeds[i])) << pszStore << " seed " << i;
  }
  const DWORD nGdi = GdiObjects();
  std::mt19937 rng(0x5EED0071u ^ std::hash<std::string>()(pszStore));
  const int nCount = InputCount();
  int nLoaded = 0;
  for (int i = 0; i < nCount; ++i) {
    std::string what;
    const Bytes input = Mutate(rng, seeds, what);
    if (CheckInput(make, input, std::string(pszStore) + " input " + std::to_string(i) + " (" + what + ")"))
      ++nLoaded;
    if (::testing::Test::HasFailure()) return;
  }
  // Both ways out were taken: the damage reaches the reader's checks.
  EXPECT_GT(nCount, nLoaded) << pszStore << ": no input was refused";
  EXPECT_EQ(nGdi, GdiObjects()) << pszStore << ": GDI objects";
}

// A chain of nodes, each the only child of the one before, as bytes, made
// from the saved chains of one, two and three like nodes: a node's fields,
// its child count, the class reference of its child (the class itself the
// first time, its index after), and the node's tail after its children.
Bytes DeepChain(const Bytes& one, const Bytes& two, const Bytes& three, size_t nDepth) {
  size_t nFields = 0;
  while (nFields < one.size() && nFields < two.size() && one[nFields] == two[nFields]) ++nFields;
  const Bytes fields(one.begin(), one.begin() + ptrdiff_t(nFields));
  const Bytes tail(one.begin() + ptrdiff_t(nFields + 4), one.end());
  const size_t nNew = two.size() - 2 * nFields - 8 - 2 * tail.size();
  const Bytes classNew(two.begin() + ptrdiff_t(nFields + 4), two.begin() + ptrdiff_t(nFields + 4 + nNew));
  const size_t nIndexAt = 2 * nFields + 8 + nNew;
  const size_t nIndex = three.size() - 3 * nFields - 12 - nNew - 3 * tail.size();
  const Bytes classIndex(three.begin() + ptrdiff_t(nIndexAt), three.begin() + ptrdiff_t(nIndexAt + nIndex));
  const BYTE countOne[4] = {1, 0, 0, 0}, countNone[4] = {0, 0, 0, 0};
  Bytes bytes(fields);
  for (size_t k = 1; k < nDepth; ++k) {
    bytes.insert(bytes.end(), countOne, countOne + 4);
    const Bytes& ref = k == 1 ? classNew : classIndex;
    bytes.insert(bytes.end(), ref.begin(), ref.end());
    bytes.insert(bytes.end(), fields.begin(), fields.end());
  }
  bytes.insert(bytes.end(), countNone, countNone + 4);
  for (size_t k = 0; k < nDepth; ++k) bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// A chain and whether it is within the readers' depth limit.
struct ChainRow {
  size_t nDepth;
  Bytes bytes;
  bool bLoads;
};

// Chains at, just past and far past the depth limit, made from the chains
// of one to three nodes that DeepChain takes apart (checked by building
// them again).
template <class TNode>
std::vector<ChainRow> DeepChainRows() {
  auto Chain = [](size_t nDepth) {
    TNode root(77, 77, NULL, 0, "Deep", "Deep");
    std::vector<TNode*> nodes = {&root};
    for (size_t k = 1; k < nDepth; ++k) {
      TNode* pChild = new TNode(77, 77, NULL, 0, "Deep", "Deep");
      nodes.back()->InsertChild(NULL, pChild);
      nodes.push_back(pChild);
    }
    // A parent gains flags by its child: every node, the last too, carries
    // a parent's flags, so that the nodes differ in their children alone.
    TNode parent(77, 77, NULL, 0, "Deep", "Deep");
    parent.InsertChild(NULL, new TNode(77, 77, NULL, 0, "Deep", "Deep"));
    const DWORD dwFlags = parent.GetFlags();
    for (TNode* p : nodes) p->ModifyFlags(dwFlags, ~dwFlags);
    return Saved([&](CArchive& ar) { root.Serialize(ar); });
  };
  const Bytes one = Chain(1), two = Chain(2), three = Chain(3);
  EXPECT_EQ(two, DeepChain(one, two, three, 2));
  EXPECT_EQ(three, DeepChain(one, two, three, 3));
  const size_t nLimit = CExtCustomizeCmdTreeNode::ARCHIVE_DEPTH_LIMIT;
  std::vector<ChainRow> rows;
  for (size_t nDepth : {size_t(64), nLimit, nLimit + 1, kDeepChain})
    rows.push_back({nDepth, DeepChain(one, two, three, nDepth), nDepth <= nLimit});
  return rows;
}

// Command tree nodes -------------------------------------------------------------------------

template <class TNode>
class NodeSubject : public Subject {
 public:
  Bytes Save() override {
    return Saved([&](CArchive& ar) { m_node.Serialize(ar); });
  }
  bool Load(const Bytes& bytes) override {
    return Loaded(bytes, [&](CArchive& ar) { m_node.Serialize(ar); });
  }
  TNode m_node;
};

// The deep chains come back whole within the depth limit and are refused
// past it.
template <class TNode>
void CheckChains(const std::string& strStore) {
  for (const ChainRow& row : DeepChainRows<TNode>()) {
    const std::string what = strStore + ", a chain of " + std::to_string(row.nDepth);
    EXPECT_EQ(row.bLoads, CheckInput([] { return std::unique_ptr<Subject>(new NodeSubject<TNode>); }, row.bytes,
                                     what))
        << what;
  }
}

template <class TNode>
std::vector<Bytes> NodeSeeds() {
  TNode root(1, 1, NULL, 0, "Root", "&Root", "root");
  auto* pFile = new TNode(100, 100, NULL, 0, "File", "&File");
  root.InsertChild(NULL, pFile);
  auto* pOpen = new TNode(101, 101, NULL, 0, "Open", "&Open...", "open", 7);
  MakeIcon(pOpen->GetIcon(), RGB(200, 40, 40));
  pFile->InsertChild(NULL, pOpen);
  pFile->InsertChild(NULL, new TNode(0, 0, NULL, 0));
  root.InsertChild(NULL, new TNode(200, 201, NULL, 0x11, "Edit", "&Edit", NULL, 0, NULL, 80, 120, 300));
  const Bytes whole = Saved([&](CArchive& ar) { root.Serialize(ar); });
  TNode leaf(5, 5, NULL, 0, "Leaf");
  return {whole, Saved([&](CArchive& ar) { leaf.Serialize(ar); })};
}

TEST(StoreFuzz, CommandTreeNodes) {
  typedef CExtCustomizeCmdTreeNode Node;
  FuzzStore("command tree node", NodeSeeds<Node>(), [] { return std::unique_ptr<Subject>(new NodeSubject<Node>); });
  CheckChains<Node>("command tree node");
}

TEST(StoreFuzz, RibbonNodes) {
  // The ribbon's own node classes under a root, with their ribbon data.
  CExtRibbonNode root(1, 1, NULL, 0, "Root");
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  root.InsertChild(NULL, pTabs);
  auto* pHome = new CExtRibbonNodeTabPage(10, 0, NULL, 0, "Home");
  pTabs->InsertChild(NULL, pHome);
  auto* pGroup = new CExtRibbonNodeGroup(11, 0, NULL, 0, "Clipboard");
  pHome->InsertChild(NULL, pGroup);
  auto* pPaste = new CExtRibbonNode(12, 0, NULL, 0, "Paste");
  MakeIcon(pPaste->m_iconSmall, RGB(0, 0, 200));
  pGroup->InsertChild(NULL, pPaste);
  auto* pTools = new CExtRibbonNodeToolGroup(13, 0, NULL, 0, "Tools");
  pGroup->InsertChild(NULL, pTools);
  pTools->InsertChild(NULL, new CExtRibbonNodeToolButton(14, 0, NULL, 0, "Bold"));
  pGroup->InsertChild(NULL, new CExtRibbonNodeDialogLauncher(15, 0, NULL, 0, "More"));
  pGroup->InsertChild(NULL, new CExtRibbonNodeGallery(16, 0, NULL, 0, "Styles"));
  root.InsertChild(NULL, new CExtRibbonNodeFile(20));
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  root.InsertChild(NULL, pQatb);
  pQatb->InsertChild(NULL, new CExtRibbonNode(21, 0, NULL, 0, "Save"));
  root.InsertChild(NULL, new CExtRibbonNodeRightButtonsCollection);
  const std::vector<Bytes> seeds = {Saved([&](CArchive& ar) { root.Serialize(ar); }),
                                    Saved([&](CArchive& ar) { pPaste->Serialize(ar); })};
  FuzzStore("ribbon node", seeds, [] { return std::unique_ptr<Subject>(new NodeSubject<CExtRibbonNode>); });
  CheckChains<CExtRibbonNode>("ribbon node");
}

struct DeepChainWork {
  bool bDone = false;
};

DWORD WINAPI LoadDeepChains(LPVOID pv) {
  DeepChainWork& work = *static_cast<DeepChainWork*>(pv);
  // Nothing may leave the thread's entry.
  try {
    CheckChains<CExtCustomizeCmdTreeNode>("command tree node on a worker thread");
    CheckChains<CExtRibbonNode>("ribbon node on a worker thread");
    work.bDone = true;
  } catch (...) {
  }
  return 0;
}

// The deep chains again on a worker thread whose stack is a quarter of the
// least a thread is given.
TEST(StoreFuzz, DeepChainsOnAWorkerThread) {
  DeepChainWork work;
  const HANDLE hThread =
      ::CreateThread(NULL, 256 * 1024, &LoadDeepChains, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, NULL);
  ASSERT_NE(nullptr, hThread);
  // A generous deadline: a reader that hangs fails here.
  ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hThread, 120000));
  ::CloseHandle(hThread);
  EXPECT_TRUE(work.bDone);
}

// Grid cells, their VARIANT values and sort orders -------------------------------------------

// A block allocator that counts its live items.
class CountingAlloc : public CExtAlloc {
 public:
  CountingAlloc() : CExtAlloc(256, false, NULL, true) {}
  STDMETHOD_(void*, Alloc)(SIZE_T cb) override {
    void* p = CExtAlloc::Alloc(cb);
    if (p != NULL) ++m_nItems;
    return p;
  }
  STDMETHOD_(void, Free)(void* pv) override {
    if (pv != NULL && DidAlloc(pv) == 1) --m_nItems;
    CExtAlloc::Free(pv);
  }
  LONG m_nItems = 0;
};

// A cell made by loading, in an allocator of its own; nothing before a
// load.
class CellSubject : public Subject {
 public:
  ~CellSubject() override {
    if (m_pCell != NULL) CExtGridCell::DestroyInAllocator(m_pCell, m_pAlloc);
    EXPECT_EQ(0, m_pAlloc->m_nItems) << "cells left in the allocator";
    m_pAlloc->Release();
  }
  Bytes Save() override {
    if (m_pCell == NULL) return Bytes();
    return Saved([&](CArchive& ar) { CExtGridCell::SaveToArchive(m_pCell, ar, true); });
  }
  bool Load(const Bytes& bytes) override {
    CExtGridCell* pCell = NULL;
    // The cell reader turns every failure into a null cell.
    EXPECT_TRUE(Loaded(bytes, [&](CArchive& ar) { pCell = CExtGridCell::LoadFromArchive(ar, m_pAlloc, false); }));
    if (pCell == NULL) {
      EXPECT_EQ(m_pCell != NULL ? 1 : 0, m_pAlloc->m_nItems) << "a refused cell stayed in the allocator";
      return false;
    }
    if (m_pCell != NULL) CExtGridCell::DestroyInAllocator(m_pCell, m_pAlloc);
    m_pCell = pCell;
    return true;
  }
  CountingAlloc* m_pAlloc = new CountingAlloc;
  CExtGridCell* m_pCell = NULL;
};

// Every serial cell class of the library.
const char* const kCellClasses[] = {
    "CExtGridCell", "CExtGridCellEx", "CExtGridCellStringDM", "CExtGridCellHeader", "CExtGridCellString",
    "CExtGridCellPassword", "CExtGridCellVariant", "CExtGridCellNumberBase", "CExtGridCellNumber",
    "CExtGridCellCurrency", "CExtGridCellPercentage", "CExtGridCellFraction", "CExtGridCellScientific",
    "CExtGridCellUpDown", "CExtGridCellUpDownFontWeight", "CExtGridCellUpDownRectPart",
    "CExtGridCellUpDownColorPart", "CExtGridCellSlider", "CExtGridCellComboBox",
    "CExtGridCellDropListComboBox", "CExtGridCellCheckListComboBox", "CExtGridCellFontFaceName",
    "CExtGridCellDuration", "CExtGridCellDateTime", "CExtGridCellFolder", "CExtGridCellFile",
    "CExtGridCellFileImage", "CExtGridCellBool", "CExtGridCellCheckBox", "CExtGridCellRadioButton",
    "CExtGridCellFont", "CExtGridCellHyperLink", "CExtGridCellIPAddress", "CExtGridCellProgress",
    "CExtGridCellPictureBase", "CExtGridCellPicture", "CExtGridCellPictureRef", "CExtGridCellColor",
    "CExtReportGridColumn"};

TEST(StoreFuzz, GridCellsAndTheirValues) {
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(NULL)));
  std::vector<Bytes> seeds;
  for (const char* pszClass : kCellClasses) {
    CRuntimeClass* pClass = CRuntimeClass::FromName(pszClass);
    ASSERT_NE(nullptr, pClass) << pszClass;
    ASSERT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CExtGridCell))) << pszClass;
    std::unique_ptr<CExtGridCell> pCell(static_cast<CExtGridCell*>(pClass->CreateObject()));
    ASSERT_NE(nullptr, pCell) << pszClass;
    pCell->SetText("12");
    pCell->ModifyStyle(CExtGridCell::__EGCS_READ_ONLY);
    seeds.push_back(Saved([&](CArchive& ar) { CExtGridCell::SaveToArchive(pCell.get(), ar, true); }));
  }
  // A combo box with items, a text that is none of them, and one of each
  // value type a variant cell saves.
  CExtGridCellComboBox combo;
  combo.InsertString("Abc", 1);
  combo.InsertString("Bcd", 2);
  combo.SetText("typed");
  seeds.push_back(Saved([&](CArchive& ar) { CExtGridCell::SaveToArchive(&combo, ar, true); }));
  std::vector<VARIANT> values(12);
  for (VARIANT& v : values) ::VariantInit(&v);
  values[0].vt = VT_NULL;
  values[1].vt = VT_I4;
  values[1].lVal = -5;
  values[2].vt = VT_R8;
  values[2].dblVal = 2.5;
  values[3].vt = VT_BSTR;
  values[3].bstrVal = ::SysAllocString(L"text");
  values[4].vt = VT_DATE;
  values[4].date = 45000.25;
  values[5].vt = VT_BOOL;
  values[5].boolVal = VARIANT_TRUE;
  ::VarDecFromR8(-1.5, &values[6].decVal);
  values[6].vt = VT_DECIMAL;
  values[7].vt = VT_CY;
  values[7].cyVal.int64 = 12345;
  values[8].vt = VT_I8;
  values[8].llVal = -(1ll << 40);
  values[9].vt = VT_UNKNOWN;
  values[10].vt = VT_UI1;
  values[10].bVal = 200;
  values[11].vt = VT_ERROR;
  values[11].scode = E_FAIL;
  for (VARIANT& v : values) {
    CExtGridCellVariant cell(v);
    seeds.push_back(Saved([&](CArchive& ar) { CExtGridCell::SaveToArchive(&cell, ar, true); }));
    ::VariantClear(&v);
  }
  FuzzStore("grid cell", seeds, [] { return std::unique_ptr<Subject>(new CellSubject); });
  ::CoUninitialize();
}

class SortOrderSubject : public Subject {
 public:
  Bytes Save() override {
    return Saved([&](CArchive& ar) { m_order.Serialize(ar); });
  }
  bool Load(const Bytes& bytes) override {
    return Loaded(bytes, [&](CArchive& ar) { m_order.Serialize(ar); });
  }
  CExtGridDataSortOrder m_order;
};

TEST(StoreFuzz, SortOrders) {
  CExtGridDataSortOrder order;
  order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(3, true));
  order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, false));
  order.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(7, true));
  FuzzStore("sort order", {Saved([&](CArchive& ar) { order.Serialize(ar); })},
            [] { return std::unique_ptr<Subject>(new SortOrderSubject); });
}

// The report grid's state --------------------------------------------------------------------

class ReportStateSubject : public Subject {
 public:
  ReportStateSubject() {
    m_pA = m_grid.RegisterColumn("A", "One", true, false);
    m_pB = m_grid.RegisterColumn("B", "One", true, false);
    m_pC = m_grid.RegisterColumn("C", "Two", false, false);
    m_grid.RegisterColumn("D", "Two", false, false);
  }
  Bytes Save() override {
    return Saved([&](CArchive& ar) { EXPECT_TRUE(m_grid.SerializeReportState(ar, true, true)); });
  }
  bool Load(const Bytes& bytes) override {
    bool bLoaded = false;
    const bool bNoException =
        Loaded(bytes, [&](CArchive& ar) { bLoaded = m_grid.SerializeReportState(ar, true, true, false, NULL); });
    EXPECT_TRUE(bNoException) << "the report state reader turns failures into false";
    return bLoaded;
  }
  CExtReportGridWnd m_grid;
  CExtReportGridColumn *m_pA, *m_pB, *m_pC;
};

TEST(StoreFuzz, ReportState) {
  ReportStateSubject plain;
  ReportStateSubject arranged;
  arranged.m_grid.ActivateColumnCell(arranged.m_pB, false, -1, false);
  arranged.m_grid.ActivateColumnCell(arranged.m_pC, true, 0, false);
  arranged.m_pA->SetExtent(140, 0);
  arranged.m_pA->SetProportionalExtent(0.25);
  FuzzStore("report state", {plain.Save(), arranged.Save()},
            [] { return std::unique_ptr<Subject>(new ReportStateSubject); });
}

// The dynamic bar's state --------------------------------------------------------------------

class DynamicBarSubject : public Subject {
 public:
  Bytes Save() override {
    return Saved([&](CArchive& ar) { m_bar.SerializeState(ar); });
  }
  bool Load(const Bytes& bytes) override {
    return Loaded(bytes, [&](CArchive& ar) { m_bar.SerializeState(ar); });
  }
  CExtDynamicControlBar m_bar;
};

TEST(StoreFuzz, DynamicBarState) {
  DynamicBarSubject docked, floating;
  floating.m_bar.m_nDynamicState = CExtDynamicControlBar::STATE_FLOATING;
  floating.m_bar.m_nVisibilityFlags = CExtDynamicControlBar::VISIBILITY_HIDDEN;
  floating.m_bar.m_nMdiMenuResourceID = 4242;
  FuzzStore("dynamic bar state", {docked.Save(), floating.Save()},
            [] { return std::unique_ptr<Subject>(new DynamicBarSubject); });
}

// The clipboard's bitmap reader --------------------------------------------------------------

// Saves the bitmap in its archive form; loads packed DIBs from the
// clipboard.
class ClipboardSubject : public Subject {
 public:
  explicit ClipboardSubject(HWND hWndOwner) : m_hWndOwner(hWndOwner) {}
  Bytes Save() override {
    return Saved([&](CArchive& ar) { m_bitmap.Serialize(ar); });
  }
  bool Load(const Bytes& bytes) override {
    bool bPut = false;
    if (::OpenClipboard(m_hWndOwner)) {
      ::EmptyClipboard();
      HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
      if (hMem != NULL) {
        if (!bytes.empty()) std::memcpy(::GlobalLock(hMem), bytes.data(), bytes.size());
        if (!bytes.empty()) ::GlobalUnlock(hMem);
        bPut = ::SetClipboardData(CF_DIB, hMem) != NULL;
        if (!bPut) ::GlobalFree(hMem);
      }
      ::CloseClipboard();
    }
    EXPECT_TRUE(bPut) << "the clipboard took no bitmap";
    bool bRead = false;
    if (::OpenClipboard(m_hWndOwner)) {
      CExtBitmap bitmap;
      bRead = ReadClipboardDib(bitmap);
      ::CloseClipboard();
      if (bRead) m_bitmap = bitmap;
    }
    return bRead;
  }
  bool LoadSaved(const Bytes& bytes) override {
    return Loaded(bytes, [&](CArchive& ar) { m_bitmap.Serialize(ar); });
  }
  HWND m_hWndOwner;
  CExtBitmap m_bitmap;
};

// A packed DIB of a small bitmap of the given depth.
Bytes PackedDib(int nBitCount, int cx, int cy) {
  HDC hDC = ::GetDC(NULL);
  HBITMAP hBitmap = NULL;
  if (nBitCount == 0) {
    hBitmap = ::CreateCompatibleBitmap(hDC, cx, cy);
  } else {
    struct {
      BITMAPINFOHEADER bih;
      RGBQUAD colors[256];
    } info = {};
    info.bih.biSize = sizeof(BITMAPINFOHEADER);
    info.bih.biWidth = cx;
    info.bih.biHeight = cy;
    info.bih.biPlanes = 1;
    info.bih.biBitCount = WORD(nBitCount);
    for (int i = 0; i < 256; ++i) info.colors[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 7), 0};
    void* pBits = NULL;
    hBitmap = ::CreateDIBSection(hDC, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, NULL, 0);
    if (pBits != NULL) {
      BYTE* p = static_cast<BYTE*>(pBits);
      const int nStride = (cx * nBitCount + 31) / 32 * 4;
      for (int i = 0; i < nStride * cy; ++i) p[i] = BYTE(i * 37 + 11);
    }
  }
  ::ReleaseDC(NULL, hDC);
  Bytes bytes;
  HGLOBAL hDib = DeviceBitmapToDib(hBitmap);
  ::DeleteObject(hBitmap);
  if (hDib == NULL) return bytes;
  const BYTE* p = static_cast<const BYTE*>(::GlobalLock(hDib));
  bytes.assign(p, p + ::GlobalSize(hDib));
  ::GlobalUnlock(hDib);
  ::GlobalFree(hDib);
  return bytes;
}

TEST(StoreFuzz, ClipboardBitmapReader) {
  HWND hWndOwner = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, NULL, NULL, NULL);
  ASSERT_NE(nullptr, hWndOwner);
  std::vector<Bytes> seeds;
  for (int nBits : {1, 4, 8, 24, 32, 0}) {
    seeds.push_back(PackedDib(nBits, 5, 3));
    ASSERT_FALSE(seeds.back().empty()) << nBits;
  }
  FuzzStore("clipboard bitmap", seeds,
            [hWndOwner] { return std::unique_ptr<Subject>(new ClipboardSubject(hWndOwner)); });
  if (::OpenClipboard(hWndOwner)) {
    ::EmptyClipboard();
    ::CloseClipboard();
  }
  ::DestroyWindow(hWndOwner);
}

// The process-wide options a customization state carries, put back after
// every load.
class SavedOptions {
 public:
  SavedOptions()
      : m_bytes{CExtPopupMenuWnd::g_bHideRarelyUsedItems, CExtPopupMenuWnd::g_bExpandAfterDelay,
                CExtPopupMenuWnd::g_bHighlightRarelyUsedItems, CExtPopupMenuWnd::g_bAnimateMenuExpanding,
                CExtPopupMenuWnd::g_bShowMenuShadows, CExtPopupMenuWnd::g_bUseLargeIcons, g_bLargeToolbarIcons,
                CExtPopupMenuWnd::g_bShowMenuScreenTips, g_bToolbarTips, g_bTipsWithShortcuts},
        m_nAnimation(CExtPopupBaseWnd::g_nDefaultAnimationType) {}
  ~SavedOptions() {
    BYTE* targets[] = {&CExtPopupMenuWnd::g_bHideRarelyUsedItems, &CExtPopupMenuWnd::g_bExpandAfterDelay,
                       &CExtPopupMenuWnd::g_bHighlightRarelyUsedItems, &CExtPopupMenuWnd::g_bAnimateMenuExpanding,
                       &CExtPopupMenuWnd::g_bShowMenuShadows, &CExtPopupMenuWnd::g_bUseLargeIcons,
                       &g_bLargeToolbarIcons, &CExtPopupMenuWnd::g_bShowMenuScreenTips, &g_bToolbarTips,
                       &g_bTipsWithShortcuts};
    for (size_t i = 0; i < m_bytes.size(); ++i) *targets[i] = m_bytes[i];
    CExtPopupBaseWnd::g_nDefaultAnimationType = m_nAnimation;
  }

 private:
  std::vector<BYTE> m_bytes;
  INT m_nAnimation;
};

// The customization state ---------------------------------------------------------------------

const UINT kCmdA = 0x6701, kCmdB = 0x6702, kCmdC = 0x6703;

// A frame with a built-in tool bar, a customize site over it and two
// command sets.
class CustomizeStateSubject : public Subject {
 public:
  CustomizeStateSubject() {
    static int s_nWorld = 0;
    m_strProfile.Format("store-fuzz-profile-%d", ++s_nWorld);
    m_pFrame = new CFrameWnd;
    bool bOk = m_pFrame->Create(NULL, "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 240)) &&
               CExtControlBar::FrameEnableDocking(m_pFrame) &&
               g_CmdManager->EnsureProfile(m_strProfile, m_pFrame->m_hWnd);
    for (UINT nID : {kCmdA, kCmdB, kCmdC})
      if (CExtCmdItem* pCmd = g_CmdManager->CreateCommand(m_strProfile, nID)) pCmd->m_sMenuText.Format("Cmd %X", nID);
    m_pBar = new CExtToolControlBar;
    m_pBar->m_bAutoDelete = TRUE;
    const UINT ids[] = {kCmdA, 0, kCmdB};
    bOk = bOk && m_pBar->Create("Standard", m_pFrame, 0xE920) && m_pBar->InitButtonsFromIds(ids, 3);
    EXPECT_TRUE(bOk);
    if (!bOk) return;
    m_pBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(m_pBar, AFX_IDW_DOCKBAR_TOP);
    const HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu();
    ::AppendMenuA(hFile, MF_STRING, kCmdA, "&A");
    ::AppendMenuA(hFile, MF_STRING, kCmdB, "&B");
    ::AppendMenuA(hMenu, MF_POPUP, UINT_PTR(hFile), "&File");
    ::AppendMenuA(hMenu, MF_STRING, kCmdC, "&C");
    EXPECT_TRUE(m_site.EnableCustomization(m_pFrame, CExtCustomizeSite::OPTION_TOOLBARS_PAGE) &&
                m_site.AddCmdSet(hMenu, "Main", true) && m_site.AddCmdSet(hMenu, "Viewer", false));
    ::DestroyMenu(hMenu);
  }
  ~CustomizeStateSubject() override {
    m_site.ReleaseCustomization();
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    g_CmdManager->DeleteProfile(m_strProfile);
  }
  Bytes Save() override {
    return Saved([&](CArchive& ar) { EXPECT_TRUE(m_site.ArchiveCustomizationState(ar)); });
  }
  bool Load(const Bytes& bytes) override {
    bool bLoaded = false;
    const bool bNoException = Loaded(bytes, [&](CArchive& ar) { bLoaded = m_site.ArchiveCustomizationState(ar); });
    EXPECT_TRUE(bNoException) << "the state reader turns failures into false";
    return bLoaded;
  }
  // Keys in both sets, a user tool bar and other options.
  void Customize() {
    typedef CExtCustomizeSite::CCmdKeyInfo Key;
    m_site.GetCmdSetAt(0)->AssignKeyChord(kCmdA, Key(Key::KEY_VIRTUAL | Key::KEY_CTRL, WORD('A')));
    m_site.GetCmdSetAt(1)->AssignKeyChord(kCmdC, Key(Key::KEY_ALT, WORD('c')));
    CExtCustomizeCmdTreeNode* pMenu = m_site.GetCmdSetAt(0)->GetMenuTree(false);
    pMenu->GetChildAt(0)->InsertChildAt(NULL, new CExtCustomizeCmdTreeNode(kCmdC, kCmdC, NULL, 0, "C"), 1);
    m_site.CreateUserToolbar("Mine", 0x7F31);
    CExtPopupMenuWnd::g_bHideRarelyUsedItems = 1;
    g_bLargeToolbarIcons = 1;
    CExtPopupBaseWnd::g_nDefaultAnimationType = 3;
  }

  CString m_strProfile;
  CFrameWnd* m_pFrame = NULL;
  CExtToolControlBar* m_pBar = NULL;
  CExtCustomizeSite m_site;
  SavedOptions m_options;
};

TEST(StoreFuzz, CustomizationState) {
  SavedOptions options;
  std::vector<Bytes> seeds;
  {
    CustomizeStateSubject plain;
    seeds.push_back(plain.Save());
  }
  {
    CustomizeStateSubject customized;
    customized.Customize();
    seeds.push_back(customized.Save());
  }
  FuzzStore("customization state", seeds, [] { return std::unique_ptr<Subject>(new CustomizeStateSubject); });
}

// The ribbon bar's state with its quick access part -----------------------------------------

class StoreFuzzRibbonBar : public ribbon_qat::RibbonQatFixture {};

class RibbonBarSubject : public Subject {
 public:
  explicit RibbonBarSubject(const std::function<CExtRibbonBar*(CFrameWnd*)>& make) {
    m_pFrame = new CFrameWnd;
    EXPECT_TRUE(m_pFrame->Create(NULL, "ribbon fuzz frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 760, 400)));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    EXPECT_TRUE(g_CmdManager->EnsureProfile(ribbon_qat::Profile(), m_pFrame->m_hWnd));
    m_pBar = make(m_pFrame);
    EXPECT_NE(nullptr, m_pBar);
  }
  ~RibbonBarSubject() override {
    if (::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
  }
  Bytes Save() override {
    return Saved([&](CArchive& ar) { EXPECT_TRUE(m_pBar->ArchiveCustomizationState(ar)); });
  }
  bool Load(const Bytes& bytes) override {
    bool bLoaded = false;
    const bool bNoException = Loaded(bytes, [&](CArchive& ar) { bLoaded = m_pBar->ArchiveCustomizationState(ar); });
    EXPECT_TRUE(bNoException) << "the state reader turns failures into false";
    return bLoaded;
  }
  CFrameWnd* m_pFrame = NULL;
  CExtRibbonBar* m_pBar = NULL;
  SavedOptions m_options;
};

TEST_F(StoreFuzzRibbonBar, RibbonBarStateWithItsQuickAccessPart) {
  SavedOptions options;
  auto make = [this](CFrameWnd* pFrame) {
    CExtRibbonNode* pRoot = NULL;
    return MakeBar(pFrame, pRoot);
  };
  std::vector<Bytes> seeds;
  {
    RibbonBarSubject plain(make);
    seeds.push_back(plain.Save());
  }
  {
    RibbonBarSubject changed(make);
    changed.m_pBar->SetQatbAboveRibbon(false, false);
    changed.m_pBar->SetRibbonExpanded(false, false);
    CExtPopupMenuWnd::g_bShowMenuScreenTips = 0;
    CExtPopupMenuWnd::g_bUseLargeIcons = 1;
    seeds.push_back(changed.Save());
  }
  FuzzStore("ribbon bar state", seeds, [make] { return std::unique_ptr<Subject>(new RibbonBarSubject(make)); });
}

}  // namespace
