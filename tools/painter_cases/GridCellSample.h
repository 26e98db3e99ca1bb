#pragma once
// What the grid cell cases share: a cell painted as the one inner cell of a
// hidden one-cell grid.

#include "tools/painter_cases/PainterCases.h"

#include <windows.h>

#include <functional>

class CExtGridCell;
class CExtGridWnd;

namespace painter_cases {

// Paints cell as the inner cell of a hidden grid, kept for the whole run,
// into p's rectangle: under the mouse when bHovered, with fnState setting
// the grid's selection or focus first (it may be empty). Nothing for a
// rectangle that is empty or wider or taller than 1000 pixels. The grid
// lets go of the cell before the answer.
void PaintOneCellGrid(const Paint& p, CExtGridCell& cell, bool bHovered,
                      const std::function<void(CExtGridWnd&)>& fnState);

// Tells p (Paint::DisabledPart) the buttons of a cell that the cell itself
// reports disabled (a read-only cell's, an up button with nothing to count
// up to), where the cell lays them out in rcCell of grid as the cell's own
// hit test finds them, moved by ptOffset; but for those that reach under
// rcCovered (where an editor's window shows instead). Nothing when p
// collects no parts.
void TellDisabledCellButtons(const Paint& p, const CExtGridWnd& grid, const CExtGridCell& cell,
                             LONG nColNo, LONG nRowNo, DWORD dwAreaFlags, const CRect& rcCell,
                             const CRect& rcCovered, CPoint ptOffset);
// The same for every cell grid keeps, as grid lays it out, moved to p's
// rectangle.
void TellStoredCellButtons(const Paint& p, CExtGridWnd& grid, const CRect& rcCovered);

}  // namespace painter_cases
