// Grids with a column of each cell type (values, other values, read-only
// and empty rows), saved in three looks for people to look at: the number
// column's text editor open (gridcells-<look>.png), and the list, up-down
// and progress cells with a combo cell's list open
// (gridcells-lists-<look>.png), and the cells with editors of their own
// with the date-time editor open (gridcells-editors-<look>.png).
// The cell types share these grids and the choosers' one: a single grid of
// every type would be far wider than the 1280-pixel test display.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckBox.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellCurrency.h"
#include "uilib/gridcells/CExtGridCellDateTime.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridCellFraction.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellNumber.h"
#include "uilib/gridcells/CExtGridCellPassword.h"
#include "uilib/gridcells/CExtGridCellPercentage.h"
#include "uilib/gridcells/CExtGridCellProgress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace gridcells_tests;
using grid_loop_tests::RawTap;
using testing_support::WaitFor;

typedef CExtGridCell C;

namespace {

template <class T>
std::function<std::unique_ptr<CExtGridCell>(int)> Numbers(double a, double b) {
  return [=](int nRow) {
    std::unique_ptr<T> p(new T);
    if (nRow < 3) p->AssignValue(R8(nRow == 1 ? b : a));
    return std::unique_ptr<CExtGridCell>(p.release());
  };
}


const int kNumberColumn = 3;

std::vector<Column> Columns() {
  return {
      {"String", Texts<CExtGridCellString>("Grid", "cells")},
      {"Password", Texts<CExtGridCellPassword>("secret", "pw")},
      {"Variant", [](int nRow) {
         std::unique_ptr<CExtGridCellVariant> p(new CExtGridCellVariant);
         if (nRow < 3) p->AssignString(nRow == 1 ? "text" : "variant");
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Number", Numbers<CExtGridCellNumber>(1234.5, -7)},
      {"Currency", Numbers<CExtGridCellCurrency>(19.99, -0.5)},
      {"Percent", Numbers<CExtGridCellPercentage>(0.25, 0.125)},
      {"Fraction", Numbers<CExtGridCellFraction>(2.75, 0.5)},
      {"Scientific", Numbers<CExtGridCellScientific>(1234.5, 0.001)},
      {"Bool", Texts<CExtGridCellBool>("True", "False")},
      {"Check", [](int nRow) {
         std::unique_ptr<CExtGridCellCheckBox> p(new CExtGridCellCheckBox);
         if (nRow < 3) {
           p->SetText(nRow == 1 ? "three" : "two");
           p->SetThreeState(nRow == 1);
           p->ApplyCheckState(nRow == 1 ? 2 : 1);
         }
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Radio", [](int nRow) {
         std::unique_ptr<CExtGridCellRadioButton> p(new CExtGridCellRadioButton);
         if (nRow < 3) p->SetText("radio");
         if (nRow == 0) p->ModifyStyle(C::__EGCS_CHECKED);
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
  };
}

}  // namespace

TEST(GridCellsScreenshots, AColumnOfEachTypeWithAnOpenEditorInThreeLooks) {
  ScopedEnglishLanguage language;
  const std::vector<Column> columns = Columns();
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CShotGrid shot(columns, 92, 130);
      ASSERT_TRUE(shot.bShown);
      grid_loop_tests::CLoopGrid& grid = shot.grid;

      // The number cell of row 1 edits its plain value; the picture is taken
      // while the editor shows, then Esc ends the edit.
      std::string strEditor;
      bool bPicture = false;
      int nEditorInked = 0;
      auto fnShot = [&] {
        const HWND hEditor = grid.m_hWndInplaceEditor;
        char sz[64] = {0};
        ::GetWindowTextA(hEditor, sz, 63);
        strEditor = sz;
        bPicture = shot.Save("gridcells-" + std::string(look.name), 0, hEditor, &nEditorInked);
        ::PostMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      };
      // Once the editor holds its text and the screen shows it painted, the
      // grid under it painted too.
      auto fnReady = [&] {
        const HWND hEditor = grid.m_hWndInplaceEditor;
        return hEditor != NULL && ::GetWindowTextLengthA(hEditor) > 0 && HasPainted(hEditor) &&
               HasPainted(grid.GetSafeHwnd()) && ShowsInk(hEditor) > 6;
      };
      StartShot(fnReady, fnShot);
      grid.SetFocusedCell(CPoint(kNumberColumn, 1), false, false, true, false);
      RawTap(VK_F2);
      ASSERT_TRUE(WaitFor([&] { return grid.m_nTextApplied == 1; }));
      EXPECT_TRUE(bPicture);
      EXPECT_GT(nEditorInked, 6) << "the editor's text is in the picture";
      EXPECT_EQ("-7", strEditor);
      EXPECT_FALSE(grid.m_bAppliedSaved);
      EXPECT_STREQ("-7.00", TextOf(*grid.GetCell(kNumberColumn, 1)));
    }
  }
  g_PaintManager.SelectPainter(NULL);
}

namespace {

template <class T>
std::function<std::unique_ptr<CExtGridCell>(int)> Listed(INT nCurrent) {
  return [=](int nRow) {
    std::unique_ptr<T> p(new T);
    if (nRow < 3) {
      for (const char* s : {"North", "East", "South", "West"}) p->InsertString(s);
      p->SetCurSel(nRow == 1 ? 3 : nCurrent, true);
    }
    return std::unique_ptr<CExtGridCell>(p.release());
  };
}

const int kComboColumn = 0;

std::vector<Column> ListColumns() {
  return {
      {"Combo", Listed<CExtGridCellComboBox>(1)},
      {"Drop list", Listed<CExtGridCellDropListComboBox>(2)},
      {"Check list", [](int nRow) {
         std::unique_ptr<CExtGridCellCheckListComboBox> p(new CExtGridCellCheckListComboBox);
         if (nRow < 3) {
           for (const char* s : {"Red", "Green", "Blue"}) p->InsertString(s);
           p->SetText(nRow == 1 ? "Green" : "Red, Blue");
         }
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Up-down", [](int nRow) {
         std::unique_ptr<CExtGridCellUpDown> p(new CExtGridCellUpDown);
         if (nRow < 3) p->AssignValue(R8(nRow == 1 ? -2.5 : 7));
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Side", [](int nRow) {
         std::unique_ptr<CExtGridCellUpDownRectPart> p(new CExtGridCellUpDownRectPart);
         p->m_nSide = 1 + nRow % 4;
         if (nRow < 3) p->SetText(nRow == 1 ? "4" : "12");
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Channel", [](int nRow) {
         std::unique_ptr<CExtGridCellUpDownColorPart> p(new CExtGridCellUpDownColorPart);
         p->m_nChannel = 1 + nRow % 3;
         if (nRow < 3) p->SetText(nRow == 1 ? "96" : "224");
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Progress", [](int nRow) {
         std::unique_ptr<CExtGridCellProgress> p(new CExtGridCellProgress);
         p->m_nPos = nRow == 3 ? 0 : 25 * (nRow + 1);
         p->m_nTextMode = CExtGridCellProgress::TEXT_PERCENT;
         p->ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_CENTER);
         if (nRow == 1) {
           p->m_nOrientationFlags = CExtGridCellProgress::PROGRESS_REVERSED;
           p->m_clrBar1 = RGB(0, 96, 0);
           p->m_clrBar2 = RGB(160, 224, 160);
           p->m_clrTextOverBar = RGB(255, 255, 255);
         }
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
  };
}

}  // namespace

TEST(GridCellsScreenshots, ListAndUpDownCellsWithAnOpenListInThreeLooks) {
  ScopedEnglishLanguage language;
  const std::vector<Column> columns = ListColumns();
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CShotGrid shot(columns, 110, 220);
      ASSERT_TRUE(shot.bShown);
      grid_loop_tests::CLoopGrid& grid = shot.grid;

      // The combo cell of row 0 opens its list by Alt+Down; the picture is
      // taken while the list shows, with the cell's item selected in it.
      INT nSelected = -2, nItems = -1;
      bool bPicture = false;
      int nTicks = 0;
      auto fnReady = [&] { return C::g_GridCellWithOpenPopup != NULL && CExtPopupMenuWnd::IsMenuTracking() && ++nTicks > 5; };
      auto fnShot = [&] {
        CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
        auto* pList = pPopup != NULL ? dynamic_cast<CExtPopupListBoxMenuWnd*>(pPopup) : NULL;
        if (pList != NULL && pList->GetInnerControl() != NULL) {
          nSelected = INT(::SendMessageA(pList->GetInnerControl(), LB_GETCURSEL, 0, 0));
          nItems = INT(::SendMessageA(pList->GetInnerControl(), LB_GETCOUNT, 0, 0));
        }
        // The list hangs below the grid's rows.
        bPicture = shot.Save("gridcells-lists-" + std::string(look.name), 120);
        CExtPopupMenuWnd::CancelMenuTracking();
      };
      StartShot(fnReady, fnShot);
      grid.SetFocusedCell(CPoint(kComboColumn, 0), false, false, true, false);
      testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_DOWN}));
      ASSERT_TRUE(WaitFor([&] { return nItems >= 0 && !CExtPopupMenuWnd::IsMenuTracking(); }));
      EXPECT_TRUE(bPicture);
      EXPECT_EQ(4, nItems);
      EXPECT_EQ(1, nSelected);
      EXPECT_STREQ("East", TextOf(*grid.GetCell(kComboColumn, 0)));
    }
  }
  g_PaintManager.SelectPainter(NULL);
}

namespace {

std::vector<Column> EditorColumns() {
  return {
      {"IP address", Texts<CExtGridCellIPAddress>("192.168.0.1", "10.0.0.255")},
      {"Slider", [](int nRow) {
         std::unique_ptr<CExtGridCellSlider> p(new CExtGridCellSlider);
         p->SetPos(nRow == 3 ? 0 : 30 * (nRow + 1));
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Date and time", [](int nRow) {
         std::unique_ptr<CExtGridCellDateTime> p(new CExtGridCellDateTime);
         if (nRow < 3) p->SetValue(COleDateTime(2026, 12, 13 - nRow, 11 + nRow, 20, 5));
         if (nRow == 1) p->SetMode(CExtGridCellDateTime::MODE_DATE);
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Duration", [](int nRow) {
         std::unique_ptr<CExtGridCellDuration> p(new CExtGridCellDuration);
         if (nRow < 3) p->SetValue(COleDateTimeSpan(nRow == 1 ? 0.25 : 1.5));
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
  };
}

const int kDateTimeColumn = 2;

}  // namespace

TEST(GridCellsScreenshots, CellsWithEditorsOfTheirOwnAndTheDateTimeEditorOpenInThreeLooks) {
  ScopedEnglishLanguage language;
  const std::vector<Column> columns = EditorColumns();
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CShotGrid shot(columns, 150, 130);
      ASSERT_TRUE(shot.bShown);
      grid_loop_tests::CLoopGrid& grid = shot.grid;
      bool bPicture = false;
      std::string strEditorClass;
      auto fnShot = [&] {
        const HWND hEditor = grid.m_hWndInplaceEditor;
        CWnd* pEditor = CWnd::FromHandlePermanent(hEditor);
        if (pEditor != NULL) strEditorClass = pEditor->GetRuntimeClass()->m_lpszClassName;
        bPicture = shot.Save("gridcells-editors-" + std::string(look.name));
        ::PostMessageA(hEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      };
      int nTicks = 0;
      auto fnReady = [&] {
        return grid.m_hWndInplaceEditor != NULL && ::IsWindowVisible(grid.m_hWndInplaceEditor) && ++nTicks > 5;
      };
      StartShot(fnReady, fnShot);
      grid.SetFocusedCell(CPoint(kDateTimeColumn, 0), false, false, true, false);
      RawTap(VK_F2);
      ASSERT_TRUE(WaitFor([&] { return !strEditorClass.empty() && grid.m_hWndInplaceEditor == NULL; }));
      EXPECT_TRUE(bPicture);
      EXPECT_EQ("CExtGridInplaceDateTime", strEditorClass);
      EXPECT_STREQ("12/13/2026 11:20:05 AM", TextOf(*grid.GetCell(kDateTimeColumn, 0)));
    }
  }
  g_PaintManager.SelectPainter(NULL);
}
