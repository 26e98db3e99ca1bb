// The arithmetic of dock rows.
#include "uilib/docking/CExtBarRowMath.h"

#include <algorithm>
#include <cstdlib>

namespace BarRowMath {

int FindOverflow(std::vector<Bar>& bars, int nAvail, int nStartSum) {
  int nSum = nStartSum;
  for (size_t i = 0; i < bars.size(); ++i) {
    Bar& bar = bars[i];
    if (bar.bResizable) {
      bar.nLength = std::max(bar.nLength, bar.nMin);
      nSum += bar.nMin;
    } else {
      nSum += bar.nLength;
    }
    if (nSum > nAvail) return static_cast<int>(i);
  }
  return -1;
}

void SpreadLength(std::vector<Bar>& bars, int nAvail) {
  int nStored = 0;
  int nLastResizable = -1;
  bool bAllAtMin = true;
  for (size_t i = 0; i < bars.size(); ++i) {
    const Bar& bar = bars[i];
    if (!bar.bResizable) {
      nAvail -= bar.nLength;
      continue;
    }
    nStored += bar.nLength;
    nLastResizable = static_cast<int>(i);
    if (bar.nLength != bar.nMin) bAllAtMin = false;
  }
  if (nLastResizable < 0) return;
  int nDiff = nAvail - nStored;
  if (nDiff == 0) return;
  if (bAllAtMin) {
    bars[static_cast<size_t>(nLastResizable)].nLength += nDiff;
    return;
  }
  const int nStep = nDiff > 0 ? 1 : -1;
  const int nPassLimit = 2 * std::abs(nDiff);
  for (int nPass = 0; nPass < nPassLimit && nDiff != 0; ++nPass) {
    bool bAnyMoved = false;
    for (Bar& bar : bars) {
      if (!bar.bResizable || bar.nLength == bar.nMin) continue;
      bar.nLength += nStep;
      nDiff -= nStep;
      bAnyMoved = true;
      if (nDiff == 0) break;
    }
    if (!bAnyMoved) break;  // every resizable bar at its minimum
  }
}

int TakeInTurn(std::vector<Bar>& bars, int n) {
  std::vector<size_t> left;
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i].bResizable) left.push_back(i);
  size_t nAt = 0;
  while (n > 0 && !left.empty()) {
    if (nAt >= left.size()) nAt = 0;
    Bar& bar = bars[left[nAt]];
    if (bar.nLength > bar.nMin) {
      --bar.nLength;
      --n;
      ++nAt;
    } else {
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(nAt));
    }
  }
  return n;
}

void MoveSplitter(Bar& bar, Bar& neighbour, int v) {
  int nNeighbour = neighbour.nLength + v;
  if (nNeighbour < neighbour.nMin) {
    v += neighbour.nMin - nNeighbour;
    nNeighbour = neighbour.nMin;
  }
  neighbour.nLength = nNeighbour;
  bar.nLength = std::max(bar.nLength - v, bar.nMin);
}

}  // namespace BarRowMath
