// Grid cells whose values come from choosers and links: hyperlink cells
// (normal, hovered, visited), colour cells in several text forms and the
// "?" box, font, face name and font weight cells, folder, file and file image cells,
// and picture cells in their three modes. Each is painted as the one inner
// cell of a grid, in the state its columns name.

#include "tools/painter_cases/GridCellSample.h"

#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellColor.h"
#include "uilib/gridcells/CExtGridCellFile.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellPicture.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// Makes the cell of a column (state); bHovered: paint it under the mouse.
typedef std::function<CExtGridCell*(int nState, bool& bHovered)> MakeCell;

void PaintChooserCell(const Paint& p, const MakeCell& make) {
  bool bHovered = false;
  std::unique_ptr<CExtGridCell> pCell(make(p.nState, bHovered));
  if (!pCell) return;
  painter_cases::PaintOneCellGrid(p, *pCell, bHovered, [&](CExtGridWnd& grid) {
    // The grid keeps a copy, and a copied link starts unvisited.
    auto* pLink = dynamic_cast<CExtGridCellHyperLink*>(pCell.get());
    auto* pStoredLink = dynamic_cast<CExtGridCellHyperLink*>(grid.GetCell(0, 0));
    if (pLink != NULL && pStoredLink != NULL) pStoredLink->m_nStateFlags = pLink->m_nStateFlags;
  });
}

CExtGridCell* Link(int nState, bool& bHovered) {
  CExtGridCellHyperLink* p = new CExtGridCellHyperLink;
  p->SetText("www.example.org");
  bHovered = nState == 1;
  if (nState == 2) p->m_nStateFlags |= CExtGridCellHyperLink::STATE_VISITED;
  return p;
}

CExtGridCell* ColorIn(INT nMode, COLORREF clr) {
  CExtGridCellColor* p = new CExtGridCellColor(NULL, clr);
  p->m_nTextMode = nMode;
  return p;
}

CExtGridCell* FontCell(const char* sFace, LONG nHeight, LONG nWeight) {
  CExtGridCellFont* p = new CExtGridCellFont;
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  std::strncpy(lf.lfFaceName, sFace, LF_FACESIZE - 1);
  lf.lfHeight = nHeight;
  lf.lfWeight = nWeight;
  p->SetLogFont(lf);
  return p;
}

// A 12 x 10 picture: a blue frame around a yellow field with a red dot.
void MakePicture(CExtBitmap& bmp) {
  const HDC hScreen = ::GetDC(NULL);
  const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 12, 10);
  const HDC hDC = ::CreateCompatibleDC(hScreen);
  const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  CDC* pDC = CDC::FromHandle(hDC);
  pDC->FillSolidRect(0, 0, 12, 10, RGB(0, 64, 192));
  pDC->FillSolidRect(1, 1, 10, 8, RGB(255, 224, 64));
  pDC->FillSolidRect(5, 4, 2, 2, RGB(192, 0, 0));
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(NULL, hScreen);
  bmp.AssignFromBitmapHandle(hBitmap);
  ::DeleteObject(hBitmap);
}

}  // namespace

PAINTER_CASES(GridCellChoosers) {
  const CSize kCell(150, 22);
  AddCase({"Grid cells", "hyperlink cell", "PaintContent", {"normal", "hovered", "visited"}, kCell,
           [](const Paint& p) { PaintChooserCell(p, &Link); }});
  AddCase({"Grid cells", "colour cell", "PaintContent", {"name", "numbers", "hexadecimal", "with alpha", "?"}, kCell,
           [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               typedef CExtGridCellColor C;
               switch (nState) {
                 case 0: return ColorIn(C::TEXT_NAME, RGB(0x64, 0x95, 0xED));
                 case 1: return ColorIn(C::TEXT_RGB, RGB(255, 128, 0));
                 case 2: return ColorIn(C::TEXT_HEX, RGB(0x2E, 0x8B, 0x57));
                 case 3: return ColorIn(C::TEXT_NAME_ALPHA, RGB(255, 0, 0) | 0x80000000);
                 default: {
                   CExtGridCell* pCell = ColorIn(C::TEXT_NAME, RGB(255, 0, 0));
                   pCell->ModifyStyleEx(CExtGridCell::__EGCS_EX_UNDEFINED_ROLE);
                   return pCell;
                 }
               }
             });
           }});
  AddCase({"Grid cells", "font cell", "PaintContent", {"Arial 12 pt", "Courier New bold", "empty"}, kCell,
           [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               if (nState == 0) return FontCell("Arial", -16, FW_NORMAL);
               if (nState == 1) return FontCell("Courier New", -13, FW_BOLD);
               return new CExtGridCellFont;
             });
           }});
  AddCase({"Grid cells", "folder, file and file image cells", "PaintContent", {"folder", "file", "file image"},
           kCell, [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               CExtGridCellString* pCell = NULL;
               if (nState == 0) pCell = new CExtGridCellFolder;
               if (nState == 1) pCell = new CExtGridCellFile;
               if (nState == 2) pCell = new CExtGridCellFileImage;
               if (pCell != NULL) pCell->SetText(nState == 0 ? "C:\\Projects" : "C:\\docs\\report.ico");
               return pCell;
             });
           }});
  AddCase({"Grid cells", "picture cell", "PaintText", {"natural, centred", "tiled", "stretched"}, CSize(60, 30),
           [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               CExtGridCellPicture* pCell = new CExtGridCellPicture;
               MakePicture(*pCell->GetBitmap());
               pCell->m_nDrawMode = nState;
               pCell->ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_CENTER | CExtGridCell::__EGCS_TA_VERT_MASK);
               return pCell;
             });
           }});
  AddCase({"Grid cells", "font face name cell", "PaintContent", {"a face", "no face"}, kCell, [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               CExtGridCellFontFaceName* pCell = new CExtGridCellFontFaceName;
               if (nState == 0 && pCell->GetCount() > 0) pCell->SetCurSel(0, true);
               return pCell;
             });
           }});
  AddCase({"Grid cells", "font weight cell", "PaintContent", {"400", "700"}, kCell, [](const Paint& p) {
             PaintChooserCell(p, [](int nState, bool&) -> CExtGridCell* {
               CExtGridCellUpDownFontWeight* pCell = new CExtGridCellUpDownFontWeight;
               if (nState == 1) pCell->SetText("700");
               return pCell;
             });
           }});
}
