// The least in-place text editor over a real grid window, driven by real
// keys: Enter verifies and stores, Esc drops, and a text the cell refuses
// keeps the editor open. The editor deletes itself with its window.

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/gridcells/CExtGridInplaceEdit.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Takes digits only.
class CDigitsCell : public CExtGridCellStringDM {
 public:
  HRESULT ParseText(LPCSTR sText) const override {
    if (sText == NULL) return E_INVALIDARG;
    for (const char* p = sText; *p; ++p) {
      if (*p < '0' || *p > '9') return E_INVALIDARG;
    }
    return S_OK;
  }
};

CString TextOf(const CExtGridCell& cell) {
  CString s;
  cell.GetText(s);
  return s;
}

HWND OpenEditor(CExtGridWnd& grid, CExtGridCell& cell) {
  CRect rc(10, 10, 110, 30);
  CExtGridInplaceEdit* pEdit = new CExtGridInplaceEdit(grid, cell, 0, 0, 0, 0, 0, 0, rc, rc, rc);
  if (!pEdit->Create()) {
    delete pEdit;
    return NULL;
  }
  HWND hWnd = pEdit->GetSafeHwnd();
  WaitFor([&] { return ::GetFocus() == hWnd; });
  return hWnd;
}

void Type(const char* keys) {
  for (const char* p = keys; *p; ++p) input::Tap((WORD)*p);
}

}  // namespace

TEST(CExtGridInplaceEdit, EnterStoresEscDropsRefusedTextStaysOpen) {
  grid_tests::CGridHost host(true);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 200, 0));
  host.SetForegroundWindow();
  WaitFor([&] { return ::GetForegroundWindow() == host.GetSafeHwnd(); });

  CExtGridCellStringDM cell;
  cell.SetText("old");
  HWND hEdit = OpenEditor(grid, cell);
  ASSERT_NE(nullptr, hEdit);
  ASSERT_EQ(hEdit, ::GetFocus());
  Type("NEW");
  input::Tap(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hEdit); }));
  EXPECT_STREQ("new", TextOf(cell));

  hEdit = OpenEditor(grid, cell);
  ASSERT_NE(nullptr, hEdit);
  Type("XY");
  input::Tap(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hEdit); }));
  EXPECT_STREQ("new", TextOf(cell));

  CDigitsCell digits;
  digits.SetText("12");
  hEdit = OpenEditor(grid, digits);
  ASSERT_NE(nullptr, hEdit);
  Type("AB");
  input::Tap(VK_RETURN);
  EXPECT_TRUE(::IsWindow(hEdit));
  EXPECT_STREQ("12", TextOf(digits));
  input::Tap(VK_BACK);
  input::Tap(VK_BACK);
  Type("34");
  input::Tap(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hEdit); }));
  EXPECT_STREQ("34", TextOf(digits));
}
