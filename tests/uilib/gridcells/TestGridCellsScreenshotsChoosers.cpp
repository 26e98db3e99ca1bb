// A grid with a column of each chooser and link cell type (hyperlink,
// colour, font, face name, weight, folder, file, file image, picture), saved
// in three looks for people to look at with a colour cell's popup open
// (gridcells-colour-<look>.png) and a face name cell's list open
// (gridcells-faces-<look>.png).

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "tests/uilib/gridcells/ShotGridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellFile.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellPicture.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"
#include "uilib/menus/CExtPopupColorMenuWnd.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace gridcells_tests;
using testing_support::WaitFor;

typedef CExtGridCell C;

namespace {

CExtBitmap& SharedPicture() {
  static CExtBitmap bmp;
  if (bmp.IsEmpty()) {
    const HDC hScreen = ::GetDC(NULL);
    const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 14, 12);
    const HDC hDC = ::CreateCompatibleDC(hScreen);
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    CDC* pDC = CDC::FromHandle(hDC);
    pDC->FillSolidRect(0, 0, 14, 12, RGB(0, 96, 160));
    pDC->FillSolidRect(2, 2, 10, 8, RGB(255, 210, 0));
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    ::ReleaseDC(NULL, hScreen);
    bmp.AssignFromBitmapHandle(hBitmap);
    ::DeleteObject(hBitmap);
  }
  return bmp;
}

const int kColorColumn = 1, kFaceColumn = 3;

std::vector<Column> Columns() {
  return {
      {"Link", [](int nRow) {
         std::unique_ptr<CExtGridCellHyperLink> p(new CExtGridCellHyperLink);
         if (nRow < 3) p->SetText(nRow == 1 ? "mailto:team@example.org" : "www.example.org");
         if (nRow == 1) p->m_nStateFlags |= CExtGridCellHyperLink::STATE_VISITED;
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Colour", [](int nRow) {
         std::unique_ptr<CExtGridCellColor> p(new CExtGridCellColor(NULL, RGB(0x64, 0x95, 0xED), 20, 13, true));
         if (nRow == 1) {
           p->m_nTextMode = CExtGridCellColor::TEXT_RGB;
           p->SetColor(RGB(255, 128, 0));
         }
         if (nRow == 3) p->ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Font", [](int nRow) {
         std::unique_ptr<CExtGridCellFont> p(new CExtGridCellFont);
         if (nRow < 3) {
           LOGFONTA lf;
           std::memset(&lf, 0, sizeof lf);
           std::strcpy(lf.lfFaceName, nRow == 1 ? "Courier New" : "Arial");
           lf.lfHeight = nRow == 1 ? -13 : -16;
           p->SetLogFont(lf);
         }
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Face", [](int nRow) {
         std::unique_ptr<CExtGridCellFontFaceName> p(new CExtGridCellFontFaceName);
         if (nRow < 3 && p->GetCount() > nRow) p->SetCurSel(nRow, true);
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
      {"Weight", Texts<CExtGridCellUpDownFontWeight>("400", "700")},
      {"Folder", Texts<CExtGridCellFolder>("C:\\Projects", "C:\\Windows")},
      {"File", Texts<CExtGridCellFile>("C:\\docs\\report.txt", "C:\\a.txt")},
      {"Image", Texts<CExtGridCellFileImage>("C:\\no\\such.ico", "C:\\x.ico")},
      {"Picture", [](int nRow) {
         std::unique_ptr<CExtGridCellPictureRef> p(new CExtGridCellPictureRef);
         if (nRow < 3) p->SetBitmap(&SharedPicture());
         p->m_nDrawMode = nRow % 3;
         p->ModifyStyle(C::__EGCS_TA_HORZ_CENTER | C::__EGCS_TA_VERT_MASK);
         return std::unique_ptr<CExtGridCell>(p.release());
       }},
  };
}

// Opens the drop-down of a cell by Alt+Down and saves the picture while it
// shows as NAME.png; fnPopupOk checks the popup that is open.
void ShootOpenDropDown(CShotGrid& shot, LONG nColumn, const std::string& strName,
                       const std::function<bool(CExtPopupMenuWnd*)>& fnPopupOk, bool& bShot) {
  int nTicks = 0;
  bool bPopupOk = false;
  StartShot(
      [&] {
        CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
        return C::g_GridCellWithOpenPopup != NULL && pPopup != NULL && pPopup->IsAnimationFinished() &&
               ++nTicks > 5;
      },
      [&] {
        bPopupOk = fnPopupOk(CExtPopupMenuWnd::GetTrackedMenu());
        bShot = shot.Save(strName, 220);  // the popup hangs below the grid's rows
        CExtPopupMenuWnd::CancelMenuTracking();
      });
  shot.grid.SetFocusedCell(CPoint(nColumn, 0), false, false, true, false);
  testing_support::input::QueueChord({VK_MENU}, testing_support::input::Keys({VK_DOWN}));
  EXPECT_TRUE(WaitFor([&] { return IsShotTaken() && !CExtPopupMenuWnd::IsMenuTracking(); }));
  EXPECT_TRUE(bPopupOk) << strName;
  StopShot();
}

}  // namespace

TEST(GridCellsScreenshots, ChooserAndLinkCellsWithTheColourPopupAndTheFaceListInThreeLooks) {
  ScopedEnglishLanguage language;
  const std::vector<Column> columns = Columns();
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CShotGrid shot(columns, 118, 130, 24);
      ASSERT_TRUE(shot.bShown);
      grid_loop_tests::CLoopGrid& grid = shot.grid;

      bool bColourShot = false, bFacesShot = false;
      ShootOpenDropDown(shot, kColorColumn, "gridcells-colour-" + std::string(look.name),
                        [](CExtPopupMenuWnd* p) { return dynamic_cast<CExtPopupColorMenuWnd*>(p) != nullptr; },
                        bColourShot);
      EXPECT_TRUE(bColourShot);
      ShootOpenDropDown(shot, kFaceColumn, "gridcells-faces-" + std::string(look.name),
                        [](CExtPopupMenuWnd* p) {
                          auto* pList = dynamic_cast<CExtPopupListBoxMenuWnd*>(p);
                          return pList != nullptr && pList->GetInnerControl() != NULL &&
                                 ::SendMessageA(pList->GetInnerControl(), LB_GETCOUNT, 0, 0) > 0;
                        },
                        bFacesShot);
      EXPECT_TRUE(bFacesShot);
      EXPECT_EQ(RGB(0x64, 0x95, 0xED),
                static_cast<CExtGridCellColor*>(grid.GetCell(kColorColumn, 0))->GetColorData().GetValue())
          << "a closed popup changes nothing";
    }
    g_PaintManager.SelectPainter(NULL);
  }
}
