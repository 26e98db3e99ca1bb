#pragma once
// What the grid cell cases share: a cell painted as the one inner cell of a
// hidden one-cell grid.

#include "tools/painter_cases/PainterCases.h"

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

}  // namespace painter_cases
