#pragma once
// Arithmetic shared by the scrolling windows' sources; not for other
// folders. Scroll ranges may use the whole 32-bit span, so sums are made in
// 64 bits and brought back here.

#include <windows.h>

#include <climits>

namespace scroll_detail {

inline int ClampToInt(LONGLONG n) {
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return int(n);
}

// 0 .. nLimit; 0 wins over a negative limit (a page longer than the range).
inline int ClampPosition(LONGLONG nPos, int nLimit) {
  if (nPos > nLimit) nPos = nLimit;
  if (nPos < 0) nPos = 0;
  return int(nPos);
}

// Counts one nesting level for the time of a scope.
class DepthScope {
 public:
  explicit DepthScope(INT& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
  ~DepthScope() { --m_nDepth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  INT& m_nDepth;
};

}  // namespace scroll_detail
