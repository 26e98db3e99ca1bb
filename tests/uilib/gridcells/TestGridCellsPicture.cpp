// Picture cells on a memory surface: natural size placed by the alignment
// and clipped (scaled into what shows), tiled and stretched; their sizes,
// comparison by the picture's diagonal, copies (a cloned reference keeps its
// picture and mode) and archives between owning and referencing cells,
// damaged ones included.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellPicture.h"
#include "uilib/gridcells/CExtGridCellString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

using namespace gridcells_tests;

typedef CExtGridCell C;
typedef CExtGridCellPictureBase Base;
typedef CExtGridCellPicture Picture;
typedef CExtGridCellPictureRef Ref;

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// An image of cx x cy: the left half (cxLeft columns) one colour, the rest
// another.
void MakeImage(CExtBitmap& bmp, int cx, int cy, COLORREF clrLeft, COLORREF clrRight, int cxLeft = -1) {
  if (cxLeft < 0) cxLeft = cx;
  const HDC hScreen = ::GetDC(NULL);
  const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
  const HDC hDC = ::CreateCompatibleDC(hScreen);
  const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  CDC* pDC = CDC::FromHandle(hDC);
  pDC->FillSolidRect(0, 0, cxLeft, cy, clrLeft);
  if (cxLeft < cx) pDC->FillSolidRect(cxLeft, 0, cx - cxLeft, cy, clrRight);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(NULL, hScreen);
  ASSERT_TRUE(bmp.AssignFromBitmapHandle(hBitmap));
  ::DeleteObject(hBitmap);
}

struct CPaintFixture {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  testing_support::DibSurface surface{120, 40};
  CPaintFixture() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
  void Paint(const Base& cell, const CRect& rcText) {
    surface.Fill(kWhite);
    const CRect rc(0, 0, 120, 40);
    cell.PaintText(rcText, grid, *CDC::FromHandle(surface.dc()), 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0);
  }
  // The painted rectangle of a colour: its bounds on the surface.
  CRect Bounds(COLORREF clr) const {
    CRect rc(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x)
        if (surface.Pixel(x, y) == clr) {
          rc.left = std::min<LONG>(rc.left, x);
          rc.top = std::min<LONG>(rc.top, y);
          rc.right = std::max<LONG>(rc.right, x + 1);
          rc.bottom = std::max<LONG>(rc.bottom, y + 1);
        }
    return rc.left == INT_MAX ? CRect(0, 0, 0, 0) : rc;
  }
  int Count(COLORREF clr) const {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 120; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  }
};

}  // namespace

TEST(GridCellsPicture, NaturalSizeIsPlacedByTheAlignmentAndScaledIntoWhatShows) {
  CPaintFixture fx;
  struct Case {
    const char* name;
    int cx, cy;
    DWORD style;
    CRect text, drawn;
  } cases[] = {
      {"32 x 32 in 20 x 20", 32, 32, 0, {5, 5, 25, 25}, {5, 5, 25, 25}},
      {"right aligned", 32, 32, C::__EGCS_TA_HORZ_RIGHT, {5, 5, 25, 25}, {5, 5, 25, 25}},
      {"centred", 32, 32, C::__EGCS_TA_HORZ_CENTER | C::__EGCS_TA_VERT_MASK, {5, 5, 25, 25}, {5, 5, 25, 25}},
      {"16 centred in 100", 16, 16, C::__EGCS_TA_HORZ_CENTER, {0, 0, 100, 30}, {42, 0, 58, 16}},
      {"16 bottom right", 16, 16, C::__EGCS_TA_HORZ_RIGHT | C::__EGCS_TA_VERT_BOTTOM, {0, 0, 100, 30},
       {84, 14, 100, 30}},
      {"16 top left", 16, 16, 0, {10, 2, 100, 30}, {10, 2, 26, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture cell;
    MakeImage(*cell.GetBitmap(), c.cx, c.cy, kRed, kRed);
    cell.ModifyStyle(c.style);
    fx.Paint(cell, c.text);
    EXPECT_EQ(c.drawn, fx.Bounds(kRed));
    EXPECT_EQ(c.drawn.Width() * c.drawn.Height(), fx.Count(kRed));
  }
}

TEST(GridCellsPicture, TiledRepeatsTheImageAndStretchedScalesIt) {
  CPaintFixture fx;
  Picture cell;
  MakeImage(*cell.GetBitmap(), 10, 10, kRed, kBlue, 5);  // red columns 0..4, blue 5..9
  const CRect rcText(0, 0, 40, 20);
  struct Case {
    INT mode;
    COLORREF at2, at7, at12, at22;
  } cases[] = {
      {Base::MODE_TILED, kRed, kBlue, kRed, kRed},
      {Base::MODE_STRETCHED, kRed, kRed, kRed, kBlue},
      {7, kWhite, kWhite, kWhite, kWhite},  // unknown modes draw nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    cell.m_nDrawMode = c.mode;
    fx.Paint(cell, rcText);
    EXPECT_EQ(c.at2, fx.surface.Pixel(2, 10));
    EXPECT_EQ(c.at7, fx.surface.Pixel(7, 10));
    EXPECT_EQ(c.at12, fx.surface.Pixel(12, 10));
    EXPECT_EQ(c.at22, fx.surface.Pixel(22, 10));
    EXPECT_EQ(kWhite, fx.surface.Pixel(45, 10)) << "nothing outside the text area";
  }
  // Without an image, or with an empty one, nothing is painted.
  Picture empty;
  fx.Paint(empty, rcText);
  EXPECT_EQ(120 * 40, fx.Count(kWhite));
}

TEST(GridCellsPicture, SizesFollowTheImageAndTheMode) {
  CPaintFixture fx;
  CClientDC dc(&fx.grid);
  const CRect rc(0, 0, 10, 10);
  Picture cell;
  CSize size;
  EXPECT_EQ(CSize(4, 4), cell.MeasureContentSize(size, &fx.grid, dc));
  EXPECT_EQ(CSize(0, 0), cell.MeasureTextSize(fx.grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0));
  MakeImage(*cell.GetBitmap(), 30, 12, kRed, kRed);
  EXPECT_EQ(CSize(34, 16), cell.MeasureContentSize(size, &fx.grid, dc));
  for (const INT nMode : {0, 1, 2}) {
    cell.m_nDrawMode = nMode;
    EXPECT_EQ(nMode == 2 ? CSize(0, 0) : CSize(30, 12),
              cell.MeasureTextSize(fx.grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0))
        << nMode;
  }
  EXPECT_NE(0u, cell.GetStyle() & C::__EGCS_NO_INPLACE_CONTROL);
  EXPECT_EQ(nullptr, cell.CreateInplaceEditor(fx.grid, 0, 0, 0, 0, 0, 0, rc, rc, rc, -1, -1));
}

TEST(GridCellsPicture, PicturesCompareByTheirDiagonal) {
  Picture a, b, c, none;
  MakeImage(*a.GetBitmap(), 3, 4, kRed, kRed);
  MakeImage(*b.GetBitmap(), 4, 3, kRed, kRed);
  MakeImage(*c.GetBitmap(), 5, 5, kRed, kRed);
  Ref ref;
  ref.SetBitmap(c.GetBitmap());
  EXPECT_EQ(0, a.Compare(b));
  EXPECT_EQ(-1, a.Compare(c));
  EXPECT_EQ(1, c.Compare(b));
  EXPECT_EQ(0, c.Compare(ref)) << "a reference compares by its picture too";
  EXPECT_EQ(-1, none.Compare(a));
  EXPECT_EQ(1, a.Compare(none));
}

TEST(GridCellsPicture, CopiesOwnTheirPictureAndAClonedReferenceKeepsItsPictureAndMode) {
  CExtBitmap shared;
  MakeImage(shared, 6, 7, kBlue, kBlue);
  Ref ref;
  ref.SetBitmap(&shared);
  ref.m_nDrawMode = Base::MODE_STRETCHED;
  // Regression: the clone of a reference cell showed nothing.
  std::unique_ptr<C> pClone(ref.Clone());
  const Ref* pRef = dynamic_cast<const Ref*>(pClone.get());
  ASSERT_NE(nullptr, pRef);
  EXPECT_EQ(&shared, pRef->GetBitmap());
  EXPECT_EQ(Base::MODE_STRETCHED, pRef->m_nDrawMode);

  Picture own;
  own.Assign(ref);
  EXPECT_EQ(Base::MODE_STRETCHED, own.m_nDrawMode);
  ASSERT_NE(&shared, own.GetBitmap());
  EXPECT_EQ(CSize(6, 7), own.GetBitmap()->GetSize()) << "a deep copy";
  CExtGridCellString text;
  own.Assign(text);
  EXPECT_EQ(Base::MODE_NATURAL, own.m_nDrawMode);
  EXPECT_TRUE(own.GetBitmap()->IsEmpty());
}

TEST(GridCellsPicture, ArchivesMoveBetweenOwningAndReferencingCells) {
  Picture own;
  MakeImage(*own.GetBitmap(), 8, 5, kRed, kBlue, 3);
  own.m_nDrawMode = Base::MODE_TILED;
  CheckArchive(own, [](const C& a, const C& b) {
    const Picture& x = static_cast<const Picture&>(a);
    const Picture& y = static_cast<const Picture&>(b);
    return x.m_nDrawMode == y.m_nDrawMode && y.GetBitmap()->GetSize() == CSize(8, 5);
  });

  // An owning cell's archive into a reference cell: the mode, and the
  // referenced image left alone.
  CExtBitmap shared;
  MakeImage(shared, 2, 2, kBlue, kBlue);
  const Bytes ownBytes = Store([&](CArchive& ar) { own.Serialize(ar); });
  Ref ref;
  ref.SetBitmap(&shared);
  Load(ownBytes, [&](CArchive& ar) { ref.Serialize(ar); });
  EXPECT_EQ(Base::MODE_TILED, ref.m_nDrawMode);
  EXPECT_EQ(&shared, ref.GetBitmap());
  EXPECT_EQ(CSize(2, 2), shared.GetSize());

  // A reference cell's archive holds the mode and no image: an owning cell
  // loads it as empty.
  ref.m_nDrawMode = Base::MODE_STRETCHED;
  const Bytes refBytes = Store([&](CArchive& ar) { ref.Serialize(ar); });
  Picture loaded;
  MakeImage(*loaded.GetBitmap(), 3, 3, kRed, kRed);
  Load(refBytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Base::MODE_STRETCHED, loaded.m_nDrawMode);
  EXPECT_TRUE(loaded.GetBitmap()->IsEmpty());

  // Damaged picture data: a clean failure, the cell as it was.
  for (size_t n = 0; n < ownBytes.size(); n += 7) {
    Bytes bad(ownBytes.begin(), ownBytes.begin() + ptrdiff_t(n));
    Picture target;
    MakeImage(*target.GetBitmap(), 3, 3, kRed, kRed);
    target.m_nDrawMode = Base::MODE_NATURAL;
    bool bThrown = false;
    Load(bad, [&](CArchive& ar) {
      try {
        target.Serialize(ar);
      } catch (CException* e) {
        bThrown = true;
        e->Delete();
      }
    });
    EXPECT_TRUE(bThrown) << "cut at " << n;
    EXPECT_EQ(CSize(3, 3), target.GetBitmap()->GetSize()) << "cut at " << n;
    EXPECT_EQ(Base::MODE_NATURAL, target.m_nDrawMode) << "cut at " << n;
  }
}
