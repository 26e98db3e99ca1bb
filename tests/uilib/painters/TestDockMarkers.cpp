// Dock markers: where both looks place their markers (no device context
// involved), the marker sets a painter turns into windows, the hover
// decoration of the second look, the tint of the first look's images and the
// pixels of the docking preview.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/foundation/TestBitmapSupport.h"
#include "tests/uilib/painters/BarTestSupport.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace bars_test;
using colours_test::SysColorPin;
using DockMarkerBase = CExtPaintManager::DockMarkerBase;
using DockMarkerBeta2 = CExtPaintManager::DockMarkerBeta2;

namespace {

const COLORREF kKey = RGB(0, 255, 0);

// Sets the drag style of the installed painter for one test.
class DragStylePin {
 public:
  explicit DragStylePin(INT nStyle) : m_nOld(g_PaintManagerHolder->m_nDragStyle) {
    g_PaintManagerHolder->m_nDragStyle = nStyle;
  }
  ~DragStylePin() { g_PaintManagerHolder->m_nDragStyle = m_nOld; }

 private:
  INT m_nOld;
};

CRect Pos(const DockMarkerBase* pMarker) { return pMarker->m_rcPosition; }

// A 32-bit image of one colour with a key-coloured left column.
bool MakeImage(bitmap_test::TestBitmap& bmp, int w, int h, COLORREF clr) {
  if (!bmp.Create32(w, h, false)) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = x == 0 ? kKey : clr;
      bmp.SetPixelColor(x, y, bitmap_test::Quad(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  return true;
}

COLORREF PixelOf(const CExtBitmap& bmp, int x, int y) {
  RGBQUAD q;
  EXPECT_TRUE(bmp.GetPixelColor(x, y, q));
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

}  // namespace

// Placement ---------------------------------------------------------------------------

TEST(DockMarkerPlacement, SecondLookCompassIsA100PixelSquareOnTheTarget) {
  DragStylePin style(3);
  // A 200 x 200 target: the 88-pixel background plus 12 makes a 100-pixel
  // square at (250, 350); each arrow sits on its edge, centred, and moves
  // onto the background's arm.
  DockMarkerBeta2 compass(7, CRect(200, 300, 400, 500));
  ASSERT_EQ(7, compass.m_nType);
  ASSERT_EQ(6, compass.m_arrChildren.GetSize());
  const struct {
    const char* name;
    INT nType;
    CRect rc;
  } kRows[] = {
      {"background, centred", 4, CRect(256, 356, 344, 444)},
      {"top arrow: square top, centred, then (1, 10)", 0, CRect(289, 360, 312, 386)},
      {"bottom arrow: square bottom, then (1, -8)", 1, CRect(289, 416, 312, 442)},
      {"left arrow: square left, then (10, 1)", 2, CRect(260, 389, 286, 412)},
      {"right arrow: square right, then (-8, 1)", 3, CRect(316, 389, 342, 412)},
      {"centre marker, then (1, 1)", 8, CRect(288, 388, 313, 413)},
  };
  for (INT i = 0; i < 6; ++i) {
    SCOPED_TRACE(kRows[i].name);
    const DockMarkerBase* pChild = compass.m_arrChildren[i];
    EXPECT_EQ(kRows[i].nType, pChild->m_nType);
    EXPECT_EQ(Str(kRows[i].rc), Str(Pos(pChild)));
    EXPECT_EQ(0, pChild->m_nFlags & DockMarkerBase::FLAG_FRAME_MARKER);
    EXPECT_TRUE(pChild->m_bmpPlate.IsEmpty());
  }
}

TEST(DockMarkerPlacement, FirstLookCompassKeepsItsArrowsOnTheSquare) {
  DragStylePin style(1);
  // 83 + 12 = 95 pixels, at (252, 352); no moves in this look.
  DockMarkerBase compass(6, CRect(200, 300, 400, 500));
  ASSERT_EQ(5, compass.m_arrChildren.GetSize());
  EXPECT_EQ(Str(CRect(258, 358, 341, 441)), Str(Pos(compass.m_arrChildren[0])));
  EXPECT_EQ(Str(CRect(278, 352, 321, 382)), Str(Pos(compass.m_arrChildren[1])));
  EXPECT_EQ(Str(CRect(278, 417, 321, 447)), Str(Pos(compass.m_arrChildren[2])));
  EXPECT_EQ(Str(CRect(252, 378, 282, 421)), Str(Pos(compass.m_arrChildren[3])));
  EXPECT_EQ(Str(CRect(317, 378, 347, 421)), Str(Pos(compass.m_arrChildren[4])));
}

TEST(DockMarkerPlacement, SecondLookFrameArrowsSitOnPlatesInsideTheMargins) {
  DragStylePin style(3);
  // The frame's docking area from y = 100; dragging-frame margins of 5.
  DockMarkerBeta2 frame(5, CRect(0, 100, 400, 500));
  ASSERT_EQ(4, frame.m_arrChildren.GetSize());
  const struct {
    const char* name;
    CRect rc;
    INT nOffsetX, nOffsetY;
  } kRows[] = {
      {"top: 29 x 31 plate, 5 below the top", CRect(185, 105, 214, 136), 4, 4},
      {"bottom: 5 above the bottom", CRect(185, 464, 214, 495), 4, 3},
      {"left: 31 x 29, 5 right of the left edge", CRect(5, 285, 36, 314), 4, 4},
      {"right: 5 left of the right edge", CRect(364, 285, 395, 314), 3, 4},
  };
  for (INT i = 0; i < 4; ++i) {
    SCOPED_TRACE(kRows[i].name);
    const DockMarkerBase* pArrow = frame.m_arrChildren[i];
    EXPECT_EQ(i, pArrow->m_nType);
    EXPECT_NE(0, pArrow->m_nFlags & DockMarkerBase::FLAG_FRAME_MARKER);
    EXPECT_EQ(Str(kRows[i].rc), Str(Pos(pArrow)));
    EXPECT_EQ(kRows[i].nOffsetX, pArrow->m_nPlateOffsetX);
    EXPECT_EQ(kRows[i].nOffsetY, pArrow->m_nPlateOffsetY);
    EXPECT_EQ(kRows[i].rc.Width(), pArrow->m_nWidth);
    // The window region is the plate's shape, in the plate's coordinates.
    CRect rcBox;
    ASSERT_NE(ERROR, pArrow->m_rgn.GetRgnBox(&rcBox));
    EXPECT_LE(rcBox.right, kRows[i].rc.Width());
    EXPECT_LE(rcBox.bottom, kRows[i].rc.Height());
  }
}

TEST(DockMarkerPlacement, EmptyUnknownAndBadImages) {
  DockMarkerBeta2 marker;
  EXPECT_TRUE(marker.Create(false, -1, CRect(0, 0, 100, 100)));
  EXPECT_TRUE(marker.IsEmpty());
  EXPECT_FALSE(marker.Create(false, 9, CRect(0, 0, 100, 100)));
  EXPECT_FALSE(marker.LoadFromResources(CRect(0, 0, 10, 10), 0, kKey, 1));

  bitmap_test::TestBitmap small, large, allKey;
  ASSERT_TRUE(MakeImage(small, 4, 4, RGB(10, 20, 30)));
  ASSERT_TRUE(MakeImage(large, 5, 4, RGB(10, 20, 30)));
  ASSERT_TRUE(MakeImage(allKey, 1, 4, RGB(10, 20, 30)));
  EXPECT_FALSE(marker.LoadFromBitmaps(CRect(0, 0, 10, 10), 0, kKey, small, large))
      << "images of two sizes";
  EXPECT_FALSE(marker.LoadFromBitmaps(CRect(0, 0, 10, 10), 0, kKey, allKey, allKey))
      << "nothing but the key colour";
  EXPECT_TRUE(marker.IsEmpty());
  EXPECT_TRUE(marker.LoadFromBitmaps(CRect(0, 0, 10, 10), 8, kKey, small, small));
  EXPECT_EQ(8, marker.m_nType);
  EXPECT_EQ(4, marker.m_nWidth);
  // The region leaves out the key-coloured column.
  CRect rcBox;
  ASSERT_NE(ERROR, marker.m_rgn.GetRgnBox(&rcBox));
  EXPECT_EQ(Str(CRect(1, 0, 4, 4)), Str(rcBox));
}

TEST(DockMarkerPlacement, EveryImageHasItsSizeAndAShape) {
  const struct {
    UINT nID;
    LONG cx, cy;
  } kImages[] = {
      {30347, 43, 30}, {30343, 43, 30}, {30344, 30, 43}, {30345, 30, 43}, {30348, 83, 83},
      {30346, 33, 33}, {30392, 23, 26}, {30393, 23, 26}, {30390, 26, 23}, {30391, 26, 23},
      {30394, 88, 88}, {30395, 25, 25}, {30398, 29, 31}, {30399, 29, 31}, {30396, 31, 29},
      {30397, 31, 29},
  };
  for (const auto& image : kImages) {
    SCOPED_TRACE(image.nID);
    CExtBitmap bmp;
    ASSERT_TRUE(bmp.LoadBmpResource(MAKEINTRESOURCE(image.nID)));
    EXPECT_EQ(image.cx, bmp.GetSize().cx);
    EXPECT_EQ(image.cy, bmp.GetSize().cy);
    HRGN hRgn = bmp.CreateColorKeyRegion(kKey, 0);
    ASSERT_NE(nullptr, hRgn);
    RECT rcBox;
    EXPECT_EQ(COMPLEXREGION, ::GetRgnBox(hRgn, &rcBox)) << "a shape, not a block";
    ::DeleteObject(hRgn);
  }
}

// Marker sets and windows ----------------------------------------------------------------

TEST(DockMarkerSets, PainterBuildsWindowsOfTheSetAndEmptiesTheArray) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  CExtDockMarkerWndArray arrWnds;

  EXPECT_TRUE(pPM->GetDockMarkerSet(NULL, 5, CRect(0, 100, 400, 500), arrWnds));
  ASSERT_EQ(4, arrWnds.GetSize());
  std::vector<HWND> frameWnds;
  for (INT i = 0; i < 4; ++i) {
    CExtDynDockMarkerWnd* pWnd = arrWnds[i];
    frameWnds.push_back(pWnd->GetSafeHwnd());
    EXPECT_TRUE(::IsWindow(pWnd->GetSafeHwnd()));
    EXPECT_FALSE(::IsWindowVisible(pWnd->GetSafeHwnd())) << "created hidden";
    EXPECT_EQ(i, pWnd->m_nMarkerType);
    EXPECT_TRUE(pWnd->m_bFrameMarker);
  }
  CRect rcTop;
  ::GetWindowRect(frameWnds[0], &rcTop);
  EXPECT_EQ(Str(CRect(185, 105, 214, 136)), Str(rcTop));

  // A new set replaces the old windows.
  EXPECT_TRUE(pPM->GetDockMarkerSet(NULL, 7, CRect(200, 300, 400, 500), arrWnds));
  ASSERT_EQ(6, arrWnds.GetSize());
  for (HWND hWnd : frameWnds) EXPECT_FALSE(::IsWindow(hWnd));
  const INT kTypes[] = {4, 0, 1, 2, 3, 8};
  for (INT i = 0; i < 6; ++i) {
    EXPECT_EQ(kTypes[i], arrWnds[i]->m_nMarkerType);
    EXPECT_FALSE(arrWnds[i]->m_bFrameMarker);
  }
  HWND hWndCompass = arrWnds[0]->GetSafeHwnd();

  // Type -1: no windows, and the old ones are gone.
  EXPECT_TRUE(pPM->GetDockMarkerSet(NULL, -1, CRect(0, 0, 10, 10), arrWnds));
  EXPECT_EQ(0, arrWnds.GetSize());
  EXPECT_FALSE(::IsWindow(hWndCompass));

  EXPECT_FALSE(pPM->GetDockMarkerSet(NULL, 42, CRect(0, 0, 10, 10), arrWnds));
  EXPECT_EQ(0, arrWnds.GetSize());
}

TEST(DockMarkerSets, MarkerObjectsFollowTheDragStyle) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  for (INT nStyle = 1; nStyle <= 3; ++nStyle) {
    DragStylePin style(nStyle);
    std::unique_ptr<DockMarkerBase> pMarker(pPM->CreateDockMarker());
    ASSERT_NE(nullptr, pMarker);
    EXPECT_TRUE(pMarker->IsEmpty());
    EXPECT_EQ(nStyle != 1, dynamic_cast<DockMarkerBeta2*>(pMarker.get()) != nullptr) << nStyle;
    CRect rcMargins;
    pPM->GetDraggingFrameMargins(rcMargins);
    const LONG n = nStyle == 1 ? 0 : 5;
    EXPECT_EQ(Str(CRect(n, n, n, n)), Str(rcMargins)) << nStyle;
    EXPECT_EQ(nStyle == 1, pPM->IsDragStyleOutline());
  }
  DragStylePin style(4);
  bool bThrown = false;
  try {
    delete pPM->CreateDockMarker();
  } catch (CNotSupportedException* e) {
    bThrown = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
}

TEST(DockMarkerSets, SecondLookOutlinesTheHoveredArmOrPlate) {
  CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
  DragStylePin style(3);
  CExtDockMarkerWndArray arrWnds;
  ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 7, CRect(200, 300, 400, 500), arrWnds));
  CExtDynDockMarkerWnd* pCompass = arrWnds[0];
  const COLORREF kBlue = RGB(0, 96, 196);
  const COLORREF kBack = RGB(1, 2, 3);
  DibSurface surface(88, 88);

  struct Probe {
    INT x, y;
    bool bOutlined;
  };
  const struct {
    const char* name;
    HWND hWndHot;
    std::vector<Probe> probes;
  } kRows[] = {
      {"no arm under the mouse", NULL, {{29, 0, false}, {57, 10, false}}},
      {"top arm", arrWnds[1]->GetSafeHwnd(),
       {{29, 0, true}, {57, 0, true}, {29, 22, true}, {57, 22, true}, {40, 10, false},
        {29, 23, false}}},
      {"right arm", arrWnds[4]->GetSafeHwnd(),
       {{64, 29, true}, {87, 29, true}, {87, 57, true}, {70, 40, false}, {29, 0, false}}},
      {"centre", arrWnds[5]->GetSafeHwnd(), {{23, 28, true}, {26, 25, true}, {40, 40, false}}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    surface.Fill(kBack);
    pCompass->m_hWndHotChild = row.hWndHot;
    pPM->DrawDockMarker(*CDC::FromHandle(surface.dc()), CRect(0, 0, 88, 88), 4, false, pCompass,
                        0);
    for (const Probe& p : row.probes)
      EXPECT_EQ(Hex(p.bOutlined ? kBlue : kBack), Hex(surface.Pixel(p.x, p.y)))
          << p.x << "," << p.y;
  }

  // A hovered top frame marker: its plate's top, left and right edges.
  ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 5, CRect(0, 100, 400, 500), arrWnds));
  surface.Fill(kBack);
  pPM->DrawDockMarker(*CDC::FromHandle(surface.dc()), CRect(0, 0, 29, 31), 0, true, arrWnds[0], 0);
  EXPECT_EQ(Hex(kBlue), Hex(surface.Pixel(10, 0)));
  EXPECT_EQ(Hex(kBlue), Hex(surface.Pixel(0, 10)));
  EXPECT_EQ(Hex(kBlue), Hex(surface.Pixel(28, 10)));
  EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(10, 30))) << "open toward the frame's inside";

  // The outline look draws nothing of its own.
  DragStylePin outline(1);
  surface.Fill(kBack);
  pPM->DrawDockMarker(*CDC::FromHandle(surface.dc()), CRect(0, 0, 29, 31), 0, true, arrWnds[0], 0);
  EXPECT_EQ(Hex(kBack), Hex(surface.Pixel(10, 0)));
  CExtDynDockMarkerWnd::DestroyMarkers(arrWnds, false);
}

// The painter's cache of marker images -------------------------------------------------------

namespace {

typedef CExtPaintManager::DockMarkerImageCache ImageCache;

bool SameImage(const CExtBitmap& a, const CExtBitmap& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
  const CSize size = a.GetSize();
  if (size != b.GetSize()) return false;
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD qa, qb;
      if (!a.GetPixelColor(x, y, qa) || !b.GetPixelColor(x, y, qb) ||
          memcmp(&qa, &qb, sizeof(qa)) != 0)
        return false;
    }
  return true;
}

// Whether the windows of two sets show the same markers: kinds, images,
// plates, shapes and places (the second set's places moved by the offset).
void ExpectSameSets(const CExtDockMarkerWndArray& arrA, const CExtDockMarkerWndArray& arrB,
                    CSize sizeOffset) {
  ASSERT_EQ(arrA.GetSize(), arrB.GetSize());
  for (INT_PTR i = 0; i < arrA.GetSize(); ++i) {
    const CExtDynDockMarkerWnd* pA = arrA[i];
    const CExtDynDockMarkerWnd* pB = arrB[i];
    SCOPED_TRACE(testing::Message() << "window " << i << ", kind " << pA->m_nMarkerType);
    EXPECT_EQ(pA->m_nMarkerType, pB->m_nMarkerType);
    EXPECT_EQ(pA->m_bFrameMarker, pB->m_bFrameMarker);
    EXPECT_TRUE(SameImage(pA->m_bmpNormal, pB->m_bmpNormal));
    EXPECT_TRUE(SameImage(pA->m_bmpHover, pB->m_bmpHover)) << "tinted once, not twice";
    EXPECT_TRUE(SameImage(pA->m_bmpBack, pB->m_bmpBack));
    EXPECT_EQ(pA->m_nImageOffsetX, pB->m_nImageOffsetX);
    EXPECT_EQ(pA->m_nImageOffsetY, pB->m_nImageOffsetY);
    CRect rcA, rcB;
    ::GetWindowRect(pA->m_hWnd, &rcA);
    ::GetWindowRect(pB->m_hWnd, &rcB);
    rcA.OffsetRect(sizeOffset);
    EXPECT_EQ(Str(rcA), Str(rcB));
    HRGN hA = ::CreateRectRgn(0, 0, 0, 0), hB = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(COMPLEXREGION, ::GetWindowRgn(pA->m_hWnd, hA)) << "a shape of its own";
    EXPECT_EQ(COMPLEXREGION, ::GetWindowRgn(pB->m_hWnd, hB));
    EXPECT_TRUE(::EqualRgn(hA, hB));
    ::DeleteObject(hA);
    ::DeleteObject(hB);
  }
}

}  // namespace

TEST(DockMarkerImageCache, LaterSetsCopyWhatTheFirstBuiltAndShowTheSame) {
  // Per look: set 7 builds its six images (compass, four arrows, centre);
  // the frame set then builds only the plates the second look puts its
  // arrows on, as its arrows are the compass's.
  const struct {
    const char* name;
    INT nStyle;
    LONG nPlates;
  } kRows[] = {{"first look (outline)", 1, 0}, {"second look", 3, 4}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    InstalledLook look(new CExtPaintManagerOffice2003);
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    pPM->m_nDragStyle = row.nStyle;
    ImageCache& cache = pPM->GetDockMarkerImageCache();
    ASSERT_EQ(0, cache.GetBuildCount());

    const CRect rcTarget(200, 300, 400, 500);
    const CSize sizeMove(40, -30);
    CExtDockMarkerWndArray arrFirst, arrSecond, arrAnew;
    ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 7, rcTarget, arrFirst));
    EXPECT_EQ(6, cache.GetBuildCount());
    ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 7, rcTarget + sizeMove, arrSecond));
    EXPECT_EQ(6, cache.GetBuildCount()) << "the second set builds nothing";
    ExpectSameSets(arrFirst, arrSecond, sizeMove);

    CExtDockMarkerWndArray arrFrame, arrFrameAgain;
    ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 5, CRect(0, 100, 400, 500), arrFrame));
    EXPECT_EQ(6 + row.nPlates, cache.GetBuildCount());
    ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 5, CRect(0, 100, 400, 500) + sizeMove, arrFrameAgain));
    EXPECT_EQ(6 + row.nPlates, cache.GetBuildCount());
    ExpectSameSets(arrFrame, arrFrameAgain, sizeMove);

    // Emptied, the cache builds anew, and what it builds is what it held.
    cache.Empty();
    ASSERT_TRUE(pPM->GetDockMarkerSet(NULL, 7, rcTarget, arrAnew));
    EXPECT_EQ(12 + row.nPlates, cache.GetBuildCount());
    ExpectSameSets(arrSecond, arrAnew, -sizeMove);

    for (CExtDockMarkerWndArray* pArr : {&arrFirst, &arrSecond, &arrAnew, &arrFrame, &arrFrameAgain})
      CExtDynDockMarkerWnd::DestroyMarkers(*pArr, false);
  }
}

TEST(DockMarkerImageCache, ALookChangeOrWhatTheTintReadsBuildsAnew) {
  InstalledLook look(new CExtPaintManagerOffice2003);
  CExtDockMarkerWndArray arrWnds;
  // Builds set 7 with the installed painter: how many images it built, and
  // a copy of the top arrow's hover image (the one the first look tints).
  auto buildSet = [&](CExtBitmap& bmpHover) -> LONG {
    CExtPaintManager* pPM = g_PaintManagerHolder.GetManager();
    const LONG nBefore = pPM->GetDockMarkerImageCache().GetBuildCount();
    EXPECT_TRUE(pPM->GetDockMarkerSet(NULL, 7, CRect(200, 300, 400, 500), arrWnds));
    bmpHover.Empty();
    if (arrWnds.GetSize() == 6) bmpHover.AssignFrom(arrWnds[1]->m_bmpHover);
    return pPM->GetDockMarkerImageCache().GetBuildCount() - nBefore;
  };
  g_PaintManagerHolder->m_nDragStyle = 1;
  CExtBitmap bmpFirst, bmp;
  EXPECT_EQ(6, buildSet(bmpFirst));
  EXPECT_EQ(0, buildSet(bmp));
  EXPECT_TRUE(SameImage(bmpFirst, bmp));

  enum { kSameTint, kOtherTint, kEitherTint };
  const struct {
    const char* name;
    std::function<void()> change;
    int nTint;
  } kRows[] = {
      {"a system colour change", [] { g_PaintManagerHolder->HandleSysColorChange(); }, kSameTint},
      {"a palette screen", [] { CExtPaintManager::g_nBitsPerPixelOverride = 8; }, kOtherTint},
      {"the marker drag style", [] { g_PaintManagerHolder->m_nDragStyle = 2; }, kOtherTint},
      // The tint of another look may or may not differ, by the colour scheme.
      {"another look",
       [] {
         g_PaintManagerHolder.SelectPainter(new CExtPaintManagerXP);
         g_PaintManagerHolder->m_nDragStyle = 1;
       },
       kEitherTint},
  };
  const INT nOldDepth = CExtPaintManager::g_nBitsPerPixelOverride;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    row.change();
    EXPECT_EQ(6, buildSet(bmp)) << "built anew";
    if (row.nTint != kEitherTint) {
      EXPECT_EQ(row.nTint == kSameTint, SameImage(bmpFirst, bmp));
    }
    // Back to the first state, which the cache still holds unless it was
    // emptied.
    CExtPaintManager::g_nBitsPerPixelOverride = nOldDepth;
    g_PaintManagerHolder->m_nDragStyle = 1;
    buildSet(bmp);
    EXPECT_EQ(0, buildSet(bmp));
  }
  CExtDynDockMarkerWnd::DestroyMarkers(arrWnds, false);
}

// Image tints --------------------------------------------------------------------------------

TEST(DockMarkerTint, OnlyTheOutlineStyleTintsAndTheCompassNever) {
  const COLORREF kBlueish = RGB(40, 90, 180);
  const COLORREF kLighter = CExtBitmap::AdjustColorHls(kBlueish, 0, 0.35, 0);
  const struct {
    const char* name;
    bool bOffice2003;
    INT nStyle, nBits, nScheme, nType;
    bool bResult;
    COLORREF clrNormal, clrHover;
  } kRows[] = {
      {"outline: the hover image lightens", false, 1, 32, 0, 0, true, kBlueish, kLighter},
      {"outline at 8 bits: both greyed", false, 1, 8, 0, 0, true,
       CExtBitmap::AdjustColorHls(kBlueish, 0, -0.15, -1.0),
       CExtBitmap::AdjustColorHls(kBlueish, 0, 0.3, -1.0)},
      {"outline: the compass stays", false, 1, 32, 0, 4, true, kBlueish, kBlueish},
      {"marker style 3: untouched", false, 3, 32, 0, 0, false, kBlueish, kBlueish},
      {"marker style 2: untouched", true, 2, 32, 1, 0, false, kBlueish, kBlueish},
      {"2003 olive: hue and saturation", true, 1, 32, 2, 0, true,
       CExtBitmap::AdjustColorHls(kBlueish, 0.6, 0, -0.45),
       CExtBitmap::AdjustColorHls(kLighter, 0.6, 0, -0.45)},
      {"2003 silver: saturation", true, 1, 32, 3, 0, true,
       CExtBitmap::AdjustColorHls(kBlueish, 0, 0, -0.85),
       CExtBitmap::AdjustColorHls(kLighter, 0, 0, -0.85)},
      {"2003 blue: lightened only", true, 1, 32, 1, 0, true, kBlueish, kLighter},
      {"2003 without a scheme: the base tint", true, 1, 32, 0, 0, true, kBlueish, kLighter},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DepthPin depth(row.nBits);
    std::unique_ptr<CExtPaintManager> pm;
    if (row.bOffice2003)
      pm = BuildPinnedLook<CExtPaintManagerOffice2003>(row.nBits, row.nScheme != 0, row.nScheme);
    else
      pm = BuildPinnedLook<CExtPaintManager>(row.nBits);
    pm->m_nDragStyle = row.nStyle;
    bitmap_test::TestBitmap normal, hover;
    ASSERT_TRUE(MakeImage(normal, 3, 2, kBlueish));
    ASSERT_TRUE(MakeImage(hover, 3, 2, kBlueish));
    EXPECT_EQ(row.bResult, pm->AdjustBitmapColors(row.nType, normal, kKey, hover, kKey));
    EXPECT_EQ(Hex(row.clrNormal), Hex(PixelOf(normal, 1, 1)));
    EXPECT_EQ(Hex(row.clrHover), Hex(PixelOf(hover, 1, 1)));
    EXPECT_EQ(Hex(kKey), Hex(PixelOf(hover, 0, 1))) << "the key colour stays";
  }
}

// The docking preview ------------------------------------------------------------------------

namespace {

const DWORD kOld = 0x00204060;  // RGB(32, 64, 96) as blue, green, red bytes

COLORREF OldColor() { return RGB(0x20, 0x40, 0x60); }

// The tint of one pixel: halfway to the colour, then lighter.
DWORD Tinted(COLORREF clr) {
  const COLORREF old = OldColor();
  const COLORREF mixed = RGB(GetRValue(old) + (GetRValue(clr) - GetRValue(old)) / 2,
                             GetGValue(old) + (GetGValue(clr) - GetGValue(old)) / 2,
                             GetBValue(old) + (GetBValue(clr) - GetBValue(old)) / 2);
  const COLORREF c = CExtBitmap::AdjustColorHls(mixed, 0, 0.1, 0);
  return (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}

// Buffer rows run bottom-up.
DWORD At(const std::vector<DWORD>& pixels, int w, int h, int x, int y) {
  return pixels[size_t(h - 1 - y) * w + x];
}

}  // namespace

TEST(DockPreview, PaletteDepthMarksACheckerboard) {
  SysColorPin pin({{COLOR_BTNSHADOW, RGB(128, 128, 128)}});
  DepthPin depth(8);
  auto pm = BuildPinnedLook<CExtPaintManager>(8);
  const int w = 4, h = 3;
  std::vector<DWORD> pixels(w * h, kOld);
  pm->RenderDockPreviewPixels(pixels.data(), w, h, false, true, CRect(), CRect(), RGB(255, 0, 0),
                              COLORREF(-1), 2);
  int nMarked = 0;
  for (int k = 0; k < h; ++k)
    for (int x = 0; x < w; ++x) {
      const bool bMarked = pixels[k * w + x] == 0x00808080;
      EXPECT_EQ((k % 2 == 1) == (x % 2 == 0), bMarked) << "row " << k << " column " << x;
      if (!bMarked) {
        EXPECT_EQ(kOld, pixels[k * w + x]);
      }
      nMarked += bMarked;
    }
  EXPECT_EQ(w * h / 2, nMarked);
}

TEST(DockPreview, FillColourByLookStyleAndScheme) {
  SysColorPin pin({{COLOR_HIGHLIGHT, RGB(10, 36, 106)}});
  DepthPin depth(32);
  const struct {
    const char* name;
    bool bOffice2003;
    INT nStyle, nScheme;
    COLORREF clrGiven, clrUsed;
  } kRows[] = {
      {"outline style, given colour", false, 1, 0, RGB(200, 0, 0), RGB(200, 0, 0)},
      {"outline style, default: the highlight", false, 1, 0, COLORREF(-1), RGB(10, 36, 106)},
      {"marker style ignores the colour given", false, 2, 0, RGB(200, 0, 0), RGB(0, 64, 196)},
      {"2003 blue scheme default", true, 1, 1, COLORREF(-1), RGB(0, 0, 128)},
      {"2003 olive scheme default", true, 1, 2, COLORREF(-1), RGB(170, 187, 131)},
      {"2003 silver scheme default", true, 1, 3, COLORREF(-1), RGB(96, 96, 144)},
      {"2003 blue scheme, marker style", true, 3, 1, COLORREF(-1), RGB(0, 64, 196)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<CExtPaintManager> pm;
    if (row.bOffice2003)
      pm = BuildPinnedLook<CExtPaintManagerOffice2003>(32, true, row.nScheme);
    else
      pm = BuildPinnedLook<CExtPaintManager>(32);
    pm->m_nDragStyle = row.nStyle;
    std::vector<DWORD> pixels(6 * 5, kOld);
    // A border width of 0 paints the whole area in the fill colour.
    pm->RenderDockPreviewPixels(pixels.data(), 6, 5, false, true, CRect(), CRect(), row.clrGiven,
                                RGB(255, 255, 255), 0);
    for (DWORD dw : pixels) ASSERT_EQ(Tinted(row.clrUsed), dw);
  }
}

TEST(DockPreview, TabbedShapeBordersAndOpenings) {
  DepthPin depth(32);
  auto pm = BuildPinnedLook<CExtPaintManager>(32);
  pm->m_nDragStyle = 1;
  const COLORREF kFill = RGB(200, 0, 0), kBorder = RGB(0, 0, 200);
  const int w = 20, h = 32, d = 2;
  enum Kind { kUntouched, kFillPixel, kBorderPixel };
  struct Probe {
    const char* name;
    int x, y;
    Kind kind;
  };

  {
    SCOPED_TRACE("tab on top");
    const CRect rcTab(2, 0, 10, 10), rcMain(0, 10, 20, 30);
    std::vector<DWORD> pixels(w * h, kOld);
    pm->RenderDockPreviewPixels(pixels.data(), w, h, true, true, rcMain, rcTab, kFill, kBorder,
                                d);
    const Probe kProbes[] = {
        {"outside both rectangles", 15, 5, kUntouched},
        {"below the body", 5, 31, kUntouched},
        {"tab top band, d + 1 rows", 5, 2, kBorderPixel},
        {"tab inside", 5, 5, kFillPixel},
        {"tab left band", 3, 5, kBorderPixel},
        {"tab right band", 8, 5, kBorderPixel},
        {"body top under the tab stays open", 5, 11, kFillPixel},
        {"body top band beside the tab", 12, 11, kBorderPixel},
        {"body top band, third row", 12, 12, kBorderPixel},
        {"body inside", 12, 13, kFillPixel},
        {"body bottom band is d - 1 rows", 12, 28, kFillPixel},
        {"body bottom row", 12, 29, kBorderPixel},
        {"body left band", 1, 20, kBorderPixel},
        {"body right band", 18, 20, kBorderPixel},
        {"body inside the right band", 17, 20, kFillPixel},
    };
    for (const Probe& p : kProbes) {
      const DWORD dw = At(pixels, w, h, p.x, p.y);
      const DWORD expected = p.kind == kUntouched ? kOld : Tinted(p.kind == kFillPixel ? kFill : kBorder);
      EXPECT_EQ(expected, dw) << p.name;
    }
  }
  {
    SCOPED_TRACE("tab below, whole buffer");
    std::vector<DWORD> pixels(w * h, kOld);
    pm->RenderDockPreviewPixels(pixels.data(), w, h, false, false, CRect(), CRect(), kFill,
                                kBorder, d);
    const Probe kProbes[] = {
        {"top band, d rows", 10, 1, kBorderPixel},
        {"below the top band", 10, 2, kFillPixel},
        {"bottom band, d rows", 10, 30, kBorderPixel},
        {"above the bottom band", 10, 29, kFillPixel},
        {"left band", 1, 15, kBorderPixel},
        {"right band", 18, 15, kBorderPixel},
        {"inside", 10, 15, kFillPixel},
    };
    for (const Probe& p : kProbes)
      EXPECT_EQ(Tinted(p.kind == kFillPixel ? kFill : kBorder), At(pixels, w, h, p.x, p.y))
          << p.name;
  }
}
