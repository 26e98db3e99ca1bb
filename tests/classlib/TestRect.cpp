// CPoint, CSize and CRect: the operations with rules of their own
// (normalising, intersection and union, packed coordinates).

#include "classlib/CRect.h"

#include <gtest/gtest.h>

namespace {

TEST(CRect, GeometryOperations) {
  const struct {
    const char* name;
    CRect actual;
    CRect expected;
  } cases[] = {
      {"normalize", [] { CRect r(10, 20, 0, 5); r.NormalizeRect(); return r; }(), CRect(0, 5, 10, 20)},
      {"intersect", CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20), CRect(5, 5, 10, 10)},
      {"disjoint intersect is null", CRect(0, 0, 1, 1) & CRect(5, 5, 6, 6), CRect(0, 0, 0, 0)},
      {"union", CRect(0, 0, 1, 1) | CRect(5, 5, 6, 6), CRect(0, 0, 6, 6)},
      {"union ignores empty", CRect(2, 2, 3, 3) | CRect(0, 0, 0, 0), CRect(2, 2, 3, 3)},
      {"deflate four", [] { CRect r(0, 0, 10, 10); r.DeflateRect(1, 2, 3, 4); return r; }(), CRect(1, 2, 7, 6)},
      {"inflate by rect", CRect(5, 5, 6, 6) + CRect(1, 1, 1, 1), CRect(4, 4, 7, 7)},
      {"offset by point", CRect(0, 0, 2, 2) + CPoint(3, -1), CRect(3, -1, 5, 1)},
      {"move to", [] { CRect r(1, 1, 4, 6); r.MoveToXY(10, 20); return r; }(), CRect(10, 20, 13, 25)},
      {"point and size", CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6)},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.actual == c.expected) << c.name;

  CRect r(0, 0, 10, 4);
  EXPECT_EQ(CPoint(5, 2), r.CenterPoint());
  EXPECT_EQ(CSize(10, 4), r.Size());
  EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
  EXPECT_FALSE(r.PtInRect(CPoint(10, 0)));  // right and bottom edges are outside
  r.BottomRight() = CPoint(1, 1);
  EXPECT_EQ(1, r.right);
  EXPECT_TRUE(CRect(3, 3, 3, 8).IsRectEmpty());
  EXPECT_FALSE(CRect(3, 3, 3, 8).IsRectNull());
}

TEST(CPoint, PackedCoordinatesAndDifferences) {
  // Mouse messages pack signed 16-bit coordinates.
  CPoint p((LPARAM)MAKELPARAM(-5, 7));
  EXPECT_EQ(-5, p.x);
  EXPECT_EQ(7, p.y);
  CSize d = CPoint(10, 10) - CPoint(4, 3);
  EXPECT_EQ(CSize(6, 7), d);
  EXPECT_EQ(CPoint(10, 10), CPoint(4, 3) + d);
  EXPECT_EQ(CPoint(-4, -3), -CPoint(4, 3));
}

}  // namespace
