// The double-buffered drawing surface: drawing through it lands where drawing
// straight into the target would (layouts, mapping modes, origins), nothing
// reaches the target before the commit, the fall-backs draw directly, and a
// surface reused for the same size starts as a new one.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtMemoryDC.h"

using testing_support::DibSurface;

namespace {

const COLORREF kPaper = RGB(250, 250, 250);
const COLORREF kBack = RGB(10, 200, 30);

// A class-library DC over a handle the test keeps.
class BorrowedDC : public CDC {
 public:
  explicit BorrowedDC(HDC hDC, bool bPrinting = false) {
    Attach(hDC);
    m_bPrinting = bPrinting;
  }
  ~BorrowedDC() override { Detach(); }
};

// An asymmetric picture inside the logical rectangle, so that a mirrored,
// shifted or scaled copy shows: a red left third, a blue block in the top
// half of the middle, a black line from corner to corner.
void DrawPicture(HDC hDC, const RECT& rc) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HBRUSH red = ::CreateSolidBrush(RGB(220, 0, 0));
  HBRUSH blue = ::CreateSolidBrush(RGB(0, 0, 220));
  const RECT rcRed = {rc.left, rc.top, rc.left + w / 3, rc.bottom};
  const RECT rcBlue = {rc.left + w / 3, rc.top, rc.left + 2 * w / 3, rc.top + h / 2};
  ::FillRect(hDC, &rcRed, red);
  ::FillRect(hDC, &rcBlue, blue);
  ::MoveToEx(hDC, rc.left, rc.top, NULL);
  ::LineTo(hDC, rc.right, rc.bottom);
  ::DeleteObject(red);
  ::DeleteObject(blue);
}

int CountDifferentPixels(const DibSurface& a, const DibSurface& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) ++n;
  return n;
}

DWORD GdiObjects() { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); }

}  // namespace

// Drawing straight into a target and drawing through a surface over a part of
// it give the same pixels, whatever the target's layout and mapping.
TEST(MemoryDC, DrawsWhereTheTargetWould) {
  struct Row {
    const char* name;
    std::function<void(HDC)> setUp;
    RECT rc;  // logical
  } rows[] = {
      {"plain", [](HDC) {}, {20, 10, 110, 70}},
      {"right-to-left layout", [](HDC h) { ::SetLayout(h, LAYOUT_RTL); }, {20, 10, 110, 70}},
      {"shifted viewport", [](HDC h) { ::SetViewportOrgEx(h, 15, 9, NULL); }, {5, 5, 95, 65}},
      {"shifted window origin", [](HDC h) { ::SetWindowOrgEx(h, -30, -20, NULL); }, {0, 0, 80, 50}},
      {"scaled anisotropic",
       [](HDC h) {
         ::SetMapMode(h, MM_ANISOTROPIC);
         ::SetWindowExtEx(h, 1, 1, NULL);
         ::SetViewportExtEx(h, 2, 2, NULL);
       },
       {10, 5, 55, 35}},
      {"y-up anisotropic",
       [](HDC h) {
         ::SetMapMode(h, MM_ANISOTROPIC);
         ::SetWindowExtEx(h, 1, 1, NULL);
         ::SetViewportExtEx(h, 1, -1, NULL);
         ::SetViewportOrgEx(h, 0, 100, NULL);
       },
       {10, 90, 120, 20}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DibSurface direct(160, 100), buffered(160, 100);
    direct.Fill(kPaper);
    buffered.Fill(kPaper);
    r.setUp(direct.dc());
    r.setUp(buffered.dc());
    DrawPicture(direct.dc(), r.rc);
    {
      BorrowedDC target(buffered.dc());
      CExtMemoryDC dc(&target, &r.rc,
                      CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_COPY_TARGET);
      ASSERT_TRUE(dc.IsBuffered());
      DrawPicture(dc.m_hDC, r.rc);
    }
    EXPECT_EQ(0, CountDifferentPixels(direct, buffered));
  }
}

TEST(MemoryDC, NothingReachesTheTargetBeforeTheCommit) {
  DibSurface surface(60, 40);
  surface.Fill(kPaper);
  ::SetBkColor(surface.dc(), kBack);
  BorrowedDC target(surface.dc());
  const RECT rc = {10, 10, 50, 30};
  {
    CExtMemoryDC dc(&target, &rc);  // buffered, filled with the background
    ASSERT_TRUE(dc.IsBuffered());
    EXPECT_EQ(kBack, dc.GetBkColor());
    dc.FillSolidRect(20, 15, 5, 5, RGB(0, 0, 255));
    EXPECT_EQ(kPaper, surface.Pixel(20, 15));
  }
  EXPECT_EQ(RGB(0, 0, 255), surface.Pixel(22, 17));
  EXPECT_EQ(kBack, surface.Pixel(10, 10));
  EXPECT_EQ(kBack, surface.Pixel(49, 29));
  EXPECT_EQ(kPaper, surface.Pixel(9, 10));
  EXPECT_EQ(kPaper, surface.Pixel(50, 29));
}

TEST(MemoryDC, CommitWithoutCopyLeavesTheTargetUntouched) {
  DibSurface surface(40, 40);
  surface.Fill(kPaper);
  ::SetBkColor(surface.dc(), kBack);
  BorrowedDC target(surface.dc());
  const RECT rc = {0, 0, 40, 40};
  // The surfaces kept for reuse are counted out.
  CExtMemoryDC::DropSpareSurfaces();
  const DWORD nBefore = GdiObjects();
  {
    CExtMemoryDC dc(&target, &rc);
    dc.FillSolidRect(0, 0, 40, 40, RGB(0, 0, 0));
    dc.CommitToTarget(false);
    EXPECT_FALSE(dc.IsAttached());
    EXPECT_TRUE(dc.GetTargetRect().IsRectEmpty());
  }
  EXPECT_EQ(kPaper, surface.Pixel(20, 20));
  CExtMemoryDC::DropSpareSurfaces();
  EXPECT_EQ(nBefore, GdiObjects());
}

TEST(MemoryDC, WithoutARectangleTheSurfaceCoversTheClipBox) {
  DibSurface surface(80, 60);
  surface.Fill(kPaper);
  HRGN hClip = ::CreateRectRgn(12, 8, 40, 30);
  ::SelectClipRgn(surface.dc(), hClip);
  ::DeleteObject(hClip);
  BorrowedDC target(surface.dc());
  {
    CExtMemoryDC dc(&target, NULL, CExtMemoryDC::MEMDC_BUFFERED);
    EXPECT_EQ(CRect(12, 8, 40, 30), dc.GetTargetRect());
    dc.FillSolidRect(0, 0, 80, 60, RGB(0, 0, 0));
  }
  ::SelectClipRgn(surface.dc(), NULL);
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(12, 8));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(39, 29));
  EXPECT_EQ(kPaper, surface.Pixel(11, 8));
  EXPECT_EQ(kPaper, surface.Pixel(40, 29));
}

// Unbuffered surfaces draw straight into the target: without the flag, on a
// printing target, and when the 32-bit bitmap cannot be made (a surface
// without a bitmap would copy its stock 1 x 1 bitmap over the target).
TEST(MemoryDC, FallsBackToDrawingDirectly) {
  struct Row {
    const char* name;
    DWORD flags;
    bool printing;
    RECT rc;
  } rows[] = {
      {"no buffer flag", CExtMemoryDC::MEMDC_FILL_BKCOLOR, false, {0, 0, 30, 20}},
      {"printing target", CExtMemoryDC::MEMDC_BUFFERED, true, {0, 0, 30, 20}},
      {"32-bit bitmap too large",
       CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_DIB32, false, {0, 0, 60000, 60000}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DibSurface surface(30, 20);
    surface.Fill(kPaper);
    ::SetBkColor(surface.dc(), kBack);
    BorrowedDC target(surface.dc(), r.printing);
    const DWORD nBefore = GdiObjects();
    {
      CExtMemoryDC dc(&target, &r.rc, r.flags);
      EXPECT_FALSE(dc.IsBuffered());
      EXPECT_EQ(target.m_hDC, dc.m_hDC);
      EXPECT_EQ(nullptr, dc.GetDibBits());
      dc.FillSolidRect(5, 5, 4, 4, RGB(0, 0, 255));
      EXPECT_EQ(RGB(0, 0, 255), surface.Pixel(6, 6));
    }
    // The borrowed handle survives the surface.
    EXPECT_NE(0, ::GetDeviceCaps(target.m_hDC, BITSPIXEL));
    EXPECT_EQ(nBefore, GdiObjects());
    const COLORREF corner = r.flags & CExtMemoryDC::MEMDC_FILL_BKCOLOR ? kBack : kPaper;
    EXPECT_EQ(corner, surface.Pixel(0, 0));
  }
}

TEST(MemoryDC, BitmapKinds) {
  DibSurface surface(20, 10);
  BorrowedDC target(surface.dc());
  const RECT rc = {2, 2, 18, 8};
  {
    CExtMemoryDC dc(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_DIB32);
    ASSERT_TRUE(dc.IsBuffered());
    ASSERT_NE(nullptr, dc.GetDibBits());
    BITMAP bm = {};
    ::GetObject(::GetCurrentObject(dc.m_hDC, OBJ_BITMAP), sizeof(bm), &bm);
    EXPECT_EQ(32, bm.bmBitsPixel);
    EXPECT_EQ(16, bm.bmWidth);
    EXPECT_EQ(6, bm.bmHeight);
    // Bottom-up: the first row in memory is the bottom one.
    dc.SetPixelV(2, 7, RGB(1, 2, 3));
    ::GdiFlush();
    EXPECT_EQ(0x010203u, static_cast<const DWORD*>(dc.GetDibBits())[0] & 0xFFFFFF);
  }
  {
    CExtMemoryDC dc(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_MONOCHROME);
    BITMAP bm = {};
    ::GetObject(::GetCurrentObject(dc.m_hDC, OBJ_BITMAP), sizeof(bm), &bm);
    EXPECT_EQ(1, bm.bmBitsPixel);
    EXPECT_EQ(nullptr, dc.GetDibBits());
  }
}

TEST(MemoryDC, CopyTargetStartsFromTheTargetsPixels) {
  DibSurface surface(40, 30);
  surface.Fill(kPaper);
  ::SetPixelV(surface.dc(), 12, 11, RGB(0, 200, 0));
  BorrowedDC target(surface.dc());
  const RECT rc = {10, 10, 30, 20};
  {
    CExtMemoryDC dc(&target, &rc,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR |
                        CExtMemoryDC::MEMDC_COPY_TARGET);
    EXPECT_EQ(RGB(0, 200, 0), dc.GetPixel(12, 11));
    EXPECT_EQ(kPaper, dc.GetPixel(20, 15));
  }
  EXPECT_EQ(RGB(0, 200, 0), surface.Pixel(12, 11));
}

TEST(MemoryDC, EmptyRectangleShowsNothing) {
  DibSurface surface(20, 20);
  surface.Fill(kPaper);
  ::SetBkColor(surface.dc(), kBack);
  BorrowedDC target(surface.dc());
  for (DWORD flags : {DWORD(CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR),
                      DWORD(CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_DIB32)}) {
    const RECT rc = {5, 5, 5, 15};
    CExtMemoryDC dc(&target, &rc, flags);
    EXPECT_TRUE(dc.IsBuffered());
    dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 0));
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(kPaper, surface.Pixel(x, y)) << x << "," << y;
}

TEST(MemoryDC, DetachedSurfaceAndLateAttachment) {
  CExtMemoryDC dc;
  EXPECT_FALSE(dc.IsAttached());
  EXPECT_EQ(nullptr, dc.m_hDC);
  dc.CommitToTarget(true);  // nothing to do
  DibSurface surface(10, 10);
  surface.Fill(kPaper);
  BorrowedDC target(surface.dc());
  const RECT rc = {0, 0, 10, 10};
  dc.AttachToTarget(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED);
  ASSERT_TRUE(dc.IsBuffered());
  dc.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0));
  dc.CommitToTarget(true);
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(5, 5));
}


// A surface of a size painted before is reused, and starts as a new one:
// black unless filled, with the context's state of a new one whatever the
// last user selected or set; one in use is never handed out twice.
TEST(MemoryDC, ReusedSurfaceStartsAsANewOne) {
  DibSurface surface(50, 30);
  surface.Fill(kPaper);
  BorrowedDC target(surface.dc());
  const RECT rc = {0, 0, 50, 30};
  HDC hFirst = NULL;
  // No surface of another test is at hand.
  CExtMemoryDC::DropSpareSurfaces();
  HFONT hFont = ::CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  {
    CExtMemoryDC dc(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED);
    hFirst = dc.m_hDC;
    // A user that leaves its changes behind.
    ::SelectObject(dc.m_hDC, hFont);
    ::SelectObject(dc.m_hDC, ::GetStockObject(WHITE_BRUSH));
    ::SetTextColor(dc.m_hDC, RGB(255, 0, 0));
    ::SetBkMode(dc.m_hDC, TRANSPARENT);
    ::SetROP2(dc.m_hDC, R2_XORPEN);
    ::SetMapMode(dc.m_hDC, MM_LOMETRIC);
    HRGN hClip = ::CreateRectRgn(0, 0, 5, 5);
    ::SelectClipRgn(dc.m_hDC, hClip);
    ::DeleteObject(hClip);
    dc.FillSolidRect(0, 0, 50, 30, RGB(0, 0, 255));
  }
  HDC hFresh = ::CreateCompatibleDC(surface.dc());
  for (DWORD flags : {DWORD(CExtMemoryDC::MEMDC_BUFFERED),
                      DWORD(CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_NO_MAPPING)}) {
    CExtMemoryDC dc(&target, &rc, flags);
    ASSERT_EQ(hFirst, dc.m_hDC) << "the surface of the same size is reused";
    CExtMemoryDC nested(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED);
    EXPECT_NE(dc.m_hDC, nested.m_hDC);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(0, 0));
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(49, 29));
    EXPECT_EQ(::GetCurrentObject(hFresh, OBJ_FONT), ::GetCurrentObject(dc.m_hDC, OBJ_FONT));
    EXPECT_EQ(::GetCurrentObject(hFresh, OBJ_BRUSH), ::GetCurrentObject(dc.m_hDC, OBJ_BRUSH));
    EXPECT_EQ(::GetTextColor(hFresh), ::GetTextColor(dc.m_hDC));
    EXPECT_EQ(::GetBkMode(hFresh), ::GetBkMode(dc.m_hDC));
    EXPECT_EQ(::GetROP2(hFresh), ::GetROP2(dc.m_hDC));
    EXPECT_EQ(MM_TEXT, ::GetMapMode(dc.m_hDC));
    RECT rcBox = {};
    ::GetClipBox(dc.m_hDC, &rcBox);
    EXPECT_EQ(CRect(0, 0, 50, 30), CRect(rcBox));
    dc.FillSolidRect(10, 10, 3, 3, RGB(0, 200, 0));
    nested.CommitToTarget(false);
  }
  EXPECT_EQ(RGB(0, 200, 0), surface.Pixel(11, 11));
  EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(0, 0));
  ::DeleteDC(hFresh);
  ::DeleteObject(hFont);
}

// A window being resized asks for a slightly different size at every step:
// a kept surface a little larger serves it, and shows only the rectangle.
TEST(MemoryDC, ASlightlySmallerSurfaceReusesAKeptOneAndShowsOnlyItsRectangle) {
  DibSurface surface(200, 100);
  surface.Fill(kPaper);
  BorrowedDC target(surface.dc());
  ::SetBkColor(surface.dc(), kBack);
  CExtMemoryDC::DropSpareSurfaces();
  HDC hKept = NULL;
  {
    const RECT rc = {0, 0, 150, 60};
    CExtMemoryDC dc(&target, &rc, CExtMemoryDC::MEMDC_BUFFERED);
    hKept = dc.m_hDC;
    dc.CommitToTarget(false);
  }
  const RECT rc = {20, 10, 160, 60};
  for (bool bDraw : {false, true}) {
    SCOPED_TRACE(bDraw ? "drawn over" : "filled");
    surface.Fill(kPaper);
    {
      CExtMemoryDC dc(&target, &rc);
      EXPECT_EQ(hKept, dc.m_hDC) << "the kept surface serves the smaller size";
      RECT rcBox = {};
      ::GetClipBox(dc.m_hDC, &rcBox);
      EXPECT_EQ(CRect(rc), CRect(rcBox));
      // Drawing beyond the rectangle stays out of the target.
      if (bDraw) dc.FillSolidRect(0, 0, 200, 100, RGB(0, 0, 220));
    }
    const COLORREF clrInside = bDraw ? RGB(0, 0, 220) : kBack;
    int nWrong = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        const bool bInside = x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
        nWrong += surface.Pixel(x, y) != (bInside ? clrInside : kPaper);
      }
    EXPECT_EQ(0, nWrong);
  }
  // A window widened step by step, as a drag of its edge does, keeps
  // painting into one surface for several steps.
  for (LONG cx : {LONG(170), LONG(180), LONG(190)}) {
    const RECT rcStep = {0, 0, cx, 60};
    CExtMemoryDC dc(&target, &rcStep);
    EXPECT_EQ(hKept, dc.m_hDC) << cx;
  }
  // A mirrored target mirrors against the whole bitmap: it is not served by
  // a larger one.
  ::SetLayout(surface.dc(), LAYOUT_RTL);
  {
    CExtMemoryDC dc(&target, &rc);
    EXPECT_NE(hKept, dc.m_hDC);
  }
  ::SetLayout(surface.dc(), 0);
}
