#pragma once
// CExtGridCellCatalogue: the start-up work of the cell types. Before the
// program's main code runs every cell class is made known to archive
// loading (so archives re-create cells by class name) and the module's
// shared texts and icons are made; after it they go in reverse order:
//   the true and false texts  "True" and "False", the defaults of the
//                             boolean cell and the check box's text mode
//   two font-type icons       empty until the font face cell fills them
//   four rectangle-side icons made the first time a rectangle-side cell
//                             shows its side

#include "classlib/CString.h"

class CExtCmdIcon;

class CExtGridCellCatalogue {
 public:
  static const CString& GetTrueText();
  static const CString& GetFalseText();
  // nIndex 0 or 1; null for other indexes.
  static CExtCmdIcon* GetFontTypeIcon(int nIndex);
  // nSide 1 left, 2 top, 3 right, 4 bottom: 16 x 16 pictures of a dotted
  // rectangle with that side solid and an arrow pointing at it; null for
  // other sides or when the picture cannot be made.
  static CExtCmdIcon* GetRectSideIcon(int nSide);
  // Whether two texts are equal ignoring case, multi-byte aware: how cells
  // match typed words against their own texts.
  static bool IsSameTextNoCase(LPCSTR a, LPCSTR b);
  // Referenced where grids edit cells, so the catalogue is linked whenever
  // a grid is.
  static void EnsureLinked();
};
