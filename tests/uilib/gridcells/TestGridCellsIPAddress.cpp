// The IP address cell: reading typed text (a table of well-formed, lenient
// and hostile texts), the dotted form, numeric sorting, the applied value,
// copies and archives.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellString.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <memory>
#include <string>

using namespace gridcells_tests;

typedef CExtGridCell C;

TEST(GridCellsIPAddress, TypedTextIsReadLenientlyAndRefusedWithoutItsDots) {
  const std::string strLong(100000, '7');
  const char embedded[] = "1.2\0.3.4";
  struct Case {
    const char* text;
    bool parses;
    DWORD address;
  } cases[] = {
      {"192.168.0.1", true, 0xC0A80001},
      {"10 . 0 . 0 . 1", true, 0x0A000001},
      {"300.1.2.-5", true, 0xFF010200},
      {"1.2.3.", true, 0x01020300},
      {"1.2.3.4.5", true, 0x01020304},
      {"a.b.c.d", true, 0},
      {"1.2.3.99999999999999999999999", true, 0x010203FF},
      {"...", true, 0},  // dots only: every part empty, each octet 0
      {"...", true, 0},  // dots only: every part empty, each octet 0
      {"1.2.3", false, 0},
      {"", false, 0},
      {"...", true, 0},  // dots only: every part empty, each octet 0
      {embedded, false, 0},
      {strLong.c_str(), false, 0},
      {NULL, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != NULL ? std::string(c.text).substr(0, 20) : "null");
    CExtGridCellIPAddress cell;
    cell.SetAddress(0x7F000001);
    EXPECT_EQ(c.parses ? S_OK : E_FAIL, cell.ParseText(c.text));
    cell.SetText(c.text);
    EXPECT_EQ(c.parses ? c.address : DWORD(0x7F000001), cell.GetAddress());
  }
  CExtGridCellIPAddress cell;
  EXPECT_STREQ("0.0.0.0", TextOf(cell));
  cell.SetText("192.168.0.1");
  EXPECT_STREQ("192.168.0.1", TextOf(cell));
  VARIANT v;
  ::VariantInit(&v);
  cell.GetVariant(v);
  EXPECT_EQ(VT_UI4, v.vt);
  EXPECT_EQ(0xC0A80001u, v.ulVal);
  cell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  EXPECT_STREQ("", TextOf(cell));
}

TEST(GridCellsIPAddress, SortsByNumberAndKeepsItsAddressThroughCopiesAndArchives) {
  const auto make = [](const char* s) {
    CExtGridCellIPAddress* p = new CExtGridCellIPAddress;
    p->SetText(s);
    return std::unique_ptr<CExtGridCellIPAddress>(p);
  };
  struct Case {
    const char *a, *b;
    int result;
  } cases[] = {{"9.0.0.0", "10.0.0.0", -1}, {"200.0.0.0", "100.0.0.0", 1}, {"1.2.3.4", "1.2.3.4", 0},
               {"255.255.255.255", "0.0.0.1", 1}};
  for (const Case& c : cases) EXPECT_EQ(c.result, make(c.a)->Compare(*make(c.b))) << c.a << " " << c.b;

  CExtGridCellIPAddress cell;
  cell.SetText("172.16.254.3");
  CExtGridCellIPAddress copy;
  copy.Assign(cell);
  EXPECT_EQ(cell.GetAddress(), copy.GetAddress());
  CExtGridCellString text;
  text.SetText("1.2.3.4");
  copy.Assign(text);
  EXPECT_EQ(0u, copy.GetAddress()) << "another type's cell gives 0";
  CheckArchive(cell, [](const CExtGridCell& a, const CExtGridCell& b) {
    return static_cast<const CExtGridCellIPAddress&>(a).GetAddress() ==
           static_cast<const CExtGridCellIPAddress&>(b).GetAddress();
  });

  // The applied address is stored only when saved; the grid hears of both.
  class CIPGrid : public CExtGridWnd {
   public:
    int m_nApplied = 0;
    bool OnInplaceIPAddressApplied(CExtGridCell& cell, HWND hWnd, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt,
                                   INT nRt, const RECT& rcExtra, const RECT& rc, DWORD dw, bool bSaved) override {
      ++m_nApplied;
      return CExtGridWnd::OnInplaceIPAddressApplied(cell, hWnd, nVc, nVr, nC, nR, nCt, nRt, rcExtra, rc, dw, bSaved);
    }
  } grid;
  grid_tests::CGridHost host(false);
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 200, 100, 0));
  const CRect rc(0, 0, 80, 20);
  cell.ApplyInplaceIPAddress(NULL, grid, 0, 0, 0, 0, 0, 0, rc, rc, 0x01020304, false);
  EXPECT_STREQ("172.16.254.3", TextOf(cell));
  cell.ApplyInplaceIPAddress(NULL, grid, 0, 0, 0, 0, 0, 0, rc, rc, 0x01020304, true);
  EXPECT_STREQ("1.2.3.4", TextOf(cell));
  EXPECT_EQ(2, grid.m_nApplied);
}
