// How the IP address editor lays out its four fields: the geometry as a
// table, and an editor opened by F2 on a shown grid with a column as narrow
// as a program's, in a classic and an Office 2007 look, read from its fields
// and from the screen.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/IPEditorCheck.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridInplaceEditIPAddress.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace gridcells_tests;
using grid_loop_tests::RawTap;
using testing_support::WaitFor;

TEST(GridInplaceEditIPAddressLayout, FieldsFitThreeDigitsAndTheDotsBetweenThemWhereTheWidthAllows) {
  // The control's sunken edge takes 2 pixels on each side; a field needs
  // three digits and a pixel for the caret.
  const struct Case {
    const char* name;
    LONG cxClient;
    int cxDigit, cxDot;
    int cxField, cxGap, xFirst;  // what the layout gives
  } cases[] = {
      // 96 inside: 4 x 19 and 3 x 6 leave 2, shared by the ends.
      {"a program's narrow column", 100, 6, 4, 19, 6, 3},
      // The room left widens the fields; 190 inside, 172 for fields.
      {"a wide column", 194, 6, 4, 43, 6, 2},
      // 3 x 7 + 1 = 22 digits wide: 88 and 3 x 6 do not fit into 100, the
      // dots lose their clearance.
      {"larger digits", 104, 7, 4, 22, 4, 2},
      // Too narrow for the digits: the fields share what there is.
      {"too narrow", 40, 6, 4, 6, 4, 2},
      {"nothing inside", 3, 6, 4, 0, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RECT rcClient = {10, 0, 10 + c.cxClient, 17};
    RECT rcFields[4];
    CExtGridInplaceEditIPAddress::CalcFieldRects(rcClient, 2, 15, c.cxDigit, c.cxDot, rcFields);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(10 + c.xFirst + i * (c.cxField + c.cxGap), rcFields[i].left);
      EXPECT_EQ(c.cxField, rcFields[i].right - rcFields[i].left);
      EXPECT_EQ(2, rcFields[i].top);
      EXPECT_EQ(15, rcFields[i].bottom);
      if (c.cxField > 0) {
        EXPECT_LE(rcFields[i].right, rcClient.right - 2) << "inside the edge";
      }
    }
  }
}

namespace {

// A grid with an IP address column as a program sets it up (110 pixels,
// rows of 22, lines between cells) and 192.168.0.10 in its first row.
std::vector<Column> AddressColumn() {
  return {{"IP address", Texts<CExtGridCellIPAddress>("192.168.0.10", "10.0.0.255")}};
}

}  // namespace

TEST(GridInplaceEditIPAddressLayout, F2ShowsEveryFieldWholeAndClearOfTheDotsInAClassicAndAnOffice2007Look) {
  const struct Look {
    const char* name;
    std::function<CExtPaintManager*()> create;
  } looks[] = {
      {"classic", [] { return new CExtPaintManager; }},
      {"office 2007", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CShotGrid shot(AddressColumn(), 110, 100, 22);
      ASSERT_TRUE(shot.bShown);
      grid_loop_tests::CLoopGrid& grid = shot.grid;
      CRect rcCell;
      ASSERT_TRUE(grid.CalcCellRects(0, 0, 0, 0, &rcCell, NULL, NULL, NULL));
      std::string strShown, strProblems = "not looked at";
      CRect rcEditor;
      StartShot(
          [&] {
            const HWND hEditor = grid.m_hWndInplaceEditor;
            return hEditor != NULL && IPFieldsOnScreen(hEditor);
          },
          [&] {
            const HWND hEditor = grid.m_hWndInplaceEditor;
            strShown = IPFieldTexts(hEditor);
            strProblems = CheckIPEditorFields(hEditor);
            ::GetWindowRect(hEditor, &rcEditor);
            grid.ScreenToClient(&rcEditor);
            ::PostMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
          });
      grid.SetFocusedCell(CPoint(0, 0), false, false, true, false);
      RawTap(VK_F2);
      ASSERT_TRUE(WaitFor([&] { return IsShotTaken() && grid.m_hWndInplaceEditor == NULL; }));
      EXPECT_EQ("192.168.0.10", strShown);
      EXPECT_EQ("", strProblems);
      // At the cell's size: the editor covers the cell and its frame's pixel.
      EXPECT_LE(rcEditor.Width(), rcCell.Width() + 2);
      EXPECT_LE(rcEditor.Height(), rcCell.Height() + 2);
    }
  }
  g_PaintManager.SelectPainter(NULL);
}
