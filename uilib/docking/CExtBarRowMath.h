#pragma once
// The arithmetic of a dock row of bars, on lengths only (no windows): how
// the first resizable bar of a row fits the row into the dock bar's length,
// how rows and splitters hand pixels to their neighbours, and how a bar
// coming back into a row takes room from the others.

#include <vector>

namespace BarRowMath {

struct Bar {
  int nLength;      // along the row: stored length, or window extent of others
  int nMin;         // minimum length of a resizable bar
  bool bResizable;  // a resizable library bar; others keep their extent
};

// The first bar (index) at which the running sum of minimum lengths (window
// extents for others) exceeds nAvail, starting from nStartSum; -1 when the
// row fits. Resizable bars' lengths below their minimum are raised to it.
int FindOverflow(std::vector<Bar>& bars, int nAvail, int nStartSum);

// Fits the resizable bars into nAvail less the others' extents: the
// difference is spread one pixel per bar per pass; bars at their minimum
// neither grow nor shrink; when every resizable bar is at its minimum the
// last one takes the whole difference.
void SpreadLength(std::vector<Bar>& bars, int nAvail);

// Takes n pixels from the bars above their minimum, one pixel per bar in
// turn, back to the first after the last; answers the pixels not found.
int TakeInTurn(std::vector<Bar>& bars, int n);

// A splitter moved by v: the bar loses v and its neighbour gains it, neither
// below its minimum; what the neighbour cannot give goes back to the bar.
void MoveSplitter(Bar& bar, Bar& neighbour, int v);

// A row resized from nOld to nNew thickness: the neighbouring row's
// thickness takes the difference so the boundary between them moves.
inline int NeighbourAfterRowResize(int nNeighbour, int nOld, int nNew) {
  return nNeighbour + (nOld - nNew);
}

// The two parts of a resizer strip around the tracker position: the half
// before rounds down, the rest after, so both add up to the whole.
inline int LeadingHalf(int nThickness) { return nThickness / 2; }
inline int TrailingHalf(int nThickness) { return nThickness - nThickness / 2; }

}  // namespace BarRowMath
