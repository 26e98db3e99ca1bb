// Device contexts and GDI object wrappers: drawing read back from a 32-bpp
// surface, selection and restoration, ownership and leaks, regions, mapping.
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CHandleMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/TestSupport.h"

using testing_support::DibSurface;

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A CDC attached to a surface's memory context for the test's duration.
class SurfaceDC : public CDC {
 public:
  explicit SurfaceDC(DibSurface& surface) { Attach(surface.dc()); }
  ~SurfaceDC() override { Detach(); }
};

struct PixelCheck {
  int x, y;
  COLORREF expected;
};

struct DrawCase {
  const char* name;
  std::function<void(CDC&)> draw;
  std::vector<PixelCheck> checks;
};

// Drawing -------------------------------------------------------------------

TEST(DrawingTest, OperationsPaintTheirDecisivePixels) {
  const std::vector<DrawCase> cases = {
      {"solid fill", [](CDC& dc) { dc.FillSolidRect(10, 10, 20, 20, kRed); },
       {{10, 10, kRed}, {29, 29, kRed}, {30, 30, kWhite}, {9, 10, kWhite}}},
      {"brush fill",
       [](CDC& dc) {
         CBrush brush(kBlue);
         RECT rect = {5, 5, 15, 15};
         dc.FillRect(&rect, &brush);
       },
       {{5, 5, kBlue}, {14, 14, kBlue}, {15, 15, kWhite}}},
      {"frame",
       [](CDC& dc) {
         CBrush brush(kGreen);
         RECT rect = {10, 10, 30, 30};
         dc.FrameRect(&rect, &brush);
       },
       {{10, 10, kGreen}, {29, 20, kGreen}, {20, 29, kGreen}, {20, 20, kWhite}, {30, 30, kWhite}}},
      {"3-D rectangle",
       [](CDC& dc) {
         RECT rect = {10, 10, 30, 30};
         dc.Draw3dRect(&rect, kRed, kBlue);
       },
       {{10, 10, kRed}, {10, 28, kRed}, {28, 10, kRed}, {29, 10, kBlue}, {10, 29, kBlue},
        {29, 29, kBlue}, {20, 20, kWhite}}},
      {"clipped fill",
       [](CDC& dc) {
         dc.IntersectClipRect(20, 20, 40, 40);
         dc.FillSolidRect(0, 0, 64, 64, kRed);
         dc.SelectClipRgn(NULL);
       },
       {{20, 20, kRed}, {39, 39, kRed}, {19, 20, kWhite}, {40, 40, kWhite}}},
      {"excluded rectangle",
       [](CDC& dc) {
         dc.ExcludeClipRect(10, 10, 20, 20);
         dc.FillSolidRect(0, 0, 64, 64, kGreen);
         dc.SelectClipRgn(NULL);
       },
       {{5, 5, kGreen}, {15, 15, kWhite}, {25, 25, kGreen}}},
      {"region fill",
       [](CDC& dc) {
         CRgn left, right, both;
         left.CreateRectRgn(0, 0, 20, 20);
         right.CreateRectRgn(10, 10, 30, 30);
         both.CreateRectRgn(0, 0, 0, 0);
         both.CombineRgn(&left, &right, RGN_XOR);
         CBrush brush(kBlue);
         dc.FillRgn(&both, &brush);
       },
       {{5, 5, kBlue}, {15, 15, kWhite}, {25, 25, kBlue}, {35, 35, kWhite}}},
      {"region frame",
       [](CDC& dc) {
         CRgn rgn;
         rgn.CreateRectRgn(10, 10, 30, 30);
         CBrush brush(kRed);
         dc.FrameRgn(&rgn, &brush, 2, 2);
       },
       {{10, 10, kRed}, {11, 11, kRed}, {12, 12, kWhite}, {29, 29, kRed}}},
      {"right-to-left layout mirrors",
       [](CDC& dc) {
         dc.SetLayout(LAYOUT_RTL);
         dc.FillSolidRect(0, 0, 10, 10, kRed);
         dc.SetLayout(0);
       },
       {{63, 0, kRed}, {54, 9, kRed}, {53, 0, kWhite}, {0, 0, kWhite}}},
      {"viewport origin offset",
       [](CDC& dc) {
         dc.SetViewportOrg(20, 30);
         dc.OffsetViewportOrg(5, 5);
         dc.FillSolidRect(0, 0, 4, 4, kGreen);
         dc.SetViewportOrg(0, 0);
       },
       {{25, 35, kGreen}, {28, 38, kGreen}, {0, 0, kWhite}, {29, 39, kWhite}}},
      {"window origin offset",
       [](CDC& dc) {
         dc.SetWindowOrg(-10, -10);
         dc.FillSolidRect(0, 0, 4, 4, kBlue);
         dc.SetWindowOrg(0, 0);
       },
       {{10, 10, kBlue}, {13, 13, kBlue}, {0, 0, kWhite}}},
      {"rectangle with pen and brush",
       [](CDC& dc) {
         CPen pen(PS_SOLID, 1, kRed);
         CBrush brush(kGreen);
         CPen* pOldPen = dc.SelectObject(&pen);
         CBrush* pOldBrush = dc.SelectObject(&brush);
         dc.Rectangle(10, 10, 30, 30);
         dc.SelectObject(pOldPen);
         dc.SelectObject(pOldBrush);
       },
       {{10, 10, kRed}, {29, 29, kRed}, {20, 20, kGreen}, {30, 30, kWhite}}},
      {"ellipse",
       [](CDC& dc) {
         CBrush brush(kBlue);
         CBrush* pOld = dc.SelectObject(&brush);
         dc.SelectStockObject(NULL_PEN);
         dc.Ellipse(0, 0, 40, 40);
         dc.SelectObject(pOld);
         dc.SelectStockObject(BLACK_PEN);
       },
       {{20, 20, kBlue}, {1, 1, kWhite}, {38, 38, kWhite}}},
      {"polygon",
       [](CDC& dc) {
         CBrush brush(kRed);
         CBrush* pOld = dc.SelectObject(&brush);
         dc.SelectStockObject(NULL_PEN);
         const POINT points[] = {{0, 0}, {40, 0}, {0, 40}};
         dc.Polygon(points, 3);
         dc.SelectObject(pOld);
         dc.SelectStockObject(BLACK_PEN);
       },
       {{5, 5, kRed}, {35, 35, kWhite}}},
      {"line",
       [](CDC& dc) {
         CPen pen(PS_SOLID, 1, kBlue);
         CPen* pOld = dc.SelectObject(&pen);
         dc.MoveTo(0, 20);
         dc.LineTo(40, 20);
         dc.SelectObject(pOld);
       },
       {{0, 20, kBlue}, {39, 20, kBlue}, {40, 20, kWhite}, {20, 21, kWhite}}},
      {"sunken edge",
       [](CDC& dc) {
         RECT rect = {10, 10, 40, 40};
         dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
       },
       {{10, 10, GetSysColor(COLOR_BTNSHADOW)}, {39, 39, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {25, 25, kWhite}}},
      {"pixel",
       [](CDC& dc) { dc.SetPixel(7, 9, kGreen); },
       {{7, 9, kGreen}, {8, 9, kWhite}}},
      {"pattern blit",
       [](CDC& dc) {
         CBrush brush(kRed);
         CBrush* pOld = dc.SelectObject(&brush);
         dc.PatBlt(30, 30, 10, 10, PATCOPY);
         dc.SelectObject(pOld);
       },
       {{30, 30, kRed}, {39, 39, kRed}, {40, 40, kWhite}}},
      {"bit blit and stretch from a memory context",
       [](CDC& dc) {
         CDC memDC;
         memDC.CreateCompatibleDC(&dc);
         CBitmap bitmap;
         bitmap.CreateCompatibleBitmap(&dc, 4, 4);
         CBitmap* pOld = memDC.SelectObject(&bitmap);
         memDC.FillSolidRect(0, 0, 4, 4, kBlue);
         dc.BitBlt(0, 0, 4, 4, &memDC, 0, 0, SRCCOPY);
         dc.SetStretchBltMode(COLORONCOLOR);
         dc.StretchBlt(10, 10, 16, 16, &memDC, 0, 0, 4, 4, SRCCOPY);
         memDC.SelectObject(pOld);
       },
       {{3, 3, kBlue}, {4, 4, kWhite}, {25, 25, kBlue}, {26, 26, kWhite}}},
  };

  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    DibSurface surface(64, 64);
    surface.Fill(kWhite);
    {
      SurfaceDC dc(surface);
      c.draw(dc);
    }
    for (const PixelCheck& check : c.checks)
      EXPECT_EQ(check.expected, surface.Pixel(check.x, check.y))
          << "at (" << check.x << ", " << check.y << ")";
  }
}

TEST(DrawingTest, DrawTextMeasuresWhatItDraws) {
  DibSurface surface(200, 60);
  surface.Fill(kWhite);
  SurfaceDC dc(surface);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(100, "Tahoma", &dc));
  CFont* pOldFont = dc.SelectObject(&font);
  const CString text("Colour test");
  RECT calc = {0, 0, 0, 0};
  const int nHeight = dc.DrawText(text, &calc, DT_SINGLELINE | DT_CALCRECT);
  const CSize extent = dc.GetTextExtent(text);
  EXPECT_GT(extent.cx, 0);
  EXPECT_EQ(extent.cx, calc.right - calc.left);
  EXPECT_EQ(extent.cy, nHeight);

  // The drawn text lies inside the measured rectangle.
  dc.SetTextColor(kBlack);
  dc.SetBkMode(TRANSPARENT);
  RECT draw = {10, 10, 10 + calc.right, 10 + calc.bottom};
  dc.DrawText(text, &draw, DT_SINGLELINE);
  GdiFlush();
  int nInk = 0, nOutside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (surface.Pixel(x, y) != kWhite) {
        const bool inside = x >= draw.left && x < draw.right && y >= draw.top && y < draw.bottom;
        ++(inside ? nInk : nOutside);
      }
  EXPECT_GT(nInk, 0);
  EXPECT_EQ(0, nOutside);
  dc.SelectObject(pOldFont);
}

TEST(DrawingTest, ClippingQueriesAnswerForTheClipRegion) {
  DibSurface surface(64, 64);
  SurfaceDC dc(surface);
  RECT box;
  EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
  EXPECT_EQ(64, box.right);

  dc.IntersectClipRect(10, 10, 30, 30);
  EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
  EXPECT_EQ(10, box.left);
  EXPECT_EQ(30, box.bottom);
  const RECT outside = {0, 0, 5, 5}, across = {25, 25, 40, 40};
  EXPECT_FALSE(dc.RectVisible(&outside));
  EXPECT_TRUE(dc.RectVisible(&across));
  EXPECT_TRUE(dc.PtVisible(15, 15));
  EXPECT_FALSE(dc.PtVisible(35, 15));

  dc.ExcludeClipRect(12, 12, 28, 28);  // a frame is left
  EXPECT_EQ(COMPLEXREGION, dc.GetClipBox(&box));
  EXPECT_FALSE(dc.PtVisible(20, 20));
  EXPECT_TRUE(dc.PtVisible(11, 20));

  CRgn rgn;
  ASSERT_TRUE(rgn.CreateEllipticRgn(0, 0, 64, 64));
  EXPECT_NE(ERROR, dc.SelectClipRgn(&rgn));
  EXPECT_FALSE(dc.PtVisible(1, 1));
  EXPECT_TRUE(dc.PtVisible(32, 32));
  dc.SelectClipRgn(NULL);
  EXPECT_TRUE(dc.PtVisible(1, 1));
}

// Selection -----------------------------------------------------------------

TEST(DrawingTest, SelectionReturnsThePreviousObjectsAndRestoresThem) {
  DibSurface surface(16, 16);
  SurfaceDC dc(surface);
  const HGDIOBJ hPen0 = GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ hBrush0 = GetCurrentObject(dc, OBJ_BRUSH);
  const HGDIOBJ hFont0 = GetCurrentObject(dc, OBJ_FONT);
  const HGDIOBJ hBitmap0 = GetCurrentObject(dc, OBJ_BITMAP);

  CPen pen(PS_SOLID, 2, kRed);
  CBrush brush(kGreen);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, NULL));

  CPen* pOldPen = dc.SelectObject(&pen);
  CBrush* pOldBrush = dc.SelectObject(&brush);
  CFont* pOldFont = dc.SelectObject(&font);
  CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
  ASSERT_TRUE(pOldPen && pOldBrush && pOldFont && pOldBitmap);
  EXPECT_EQ(hPen0, pOldPen->m_hObject);
  EXPECT_EQ(hBrush0, pOldBrush->m_hObject);
  EXPECT_EQ(hFont0, pOldFont->m_hObject);
  EXPECT_EQ(hBitmap0, pOldBitmap->m_hObject);
  // The wrappers of the previous objects are of the matching class.
  EXPECT_TRUE(pOldPen->IsKindOf(RUNTIME_CLASS(CPen)));
  EXPECT_TRUE(pOldFont->IsKindOf(RUNTIME_CLASS(CFont)));
  EXPECT_EQ(&pen, dc.GetCurrentPen());
  EXPECT_EQ(&font, dc.GetCurrentFont());

  EXPECT_EQ(&pen, dc.SelectObject(pOldPen));
  EXPECT_EQ(&brush, dc.SelectObject(pOldBrush));
  EXPECT_EQ(&font, dc.SelectObject(pOldFont));
  EXPECT_EQ(&bitmap, dc.SelectObject(pOldBitmap));
  EXPECT_EQ(hPen0, GetCurrentObject(dc, OBJ_PEN));
  EXPECT_EQ(hBrush0, GetCurrentObject(dc, OBJ_BRUSH));
  EXPECT_EQ(hFont0, GetCurrentObject(dc, OBJ_FONT));
  EXPECT_EQ(hBitmap0, GetCurrentObject(dc, OBJ_BITMAP));

  // SaveDC/RestoreDC undo selections, colours and origins together.
  const int nSaved = dc.SaveDC();
  ASSERT_NE(0, nSaved);
  dc.SelectObject(&pen);
  dc.SetTextColor(kBlue);
  dc.SetViewportOrg(3, 4);
  ASSERT_TRUE(dc.RestoreDC(nSaved));
  EXPECT_EQ(hPen0, GetCurrentObject(dc, OBJ_PEN));
  EXPECT_NE(kBlue, dc.GetTextColor());
  EXPECT_EQ(0, dc.GetViewportOrg().x);
  AfxDeleteTempMaps();
}

// Ownership and leaks -------------------------------------------------------

TEST(DrawingTest, OwnedHandlesAreDeletedAndTemporaryWrappersNeverDelete) {
  HBRUSH hBrush = CreateSolidBrush(kRed);
  {
    CBrush* pTemp = CBrush::FromHandle(hBrush);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(pTemp, CBrush::FromHandle(hBrush));  // same wrapper until idle
    EXPECT_FALSE(pTemp->DeleteObject());           // borrowed: refused
    AfxDeleteTempMaps();
  }
  EXPECT_EQ(OBJ_BRUSH, (int)GetObjectType(hBrush));  // temporary wrapper left it alive

  {
    CBrush owner;
    ASSERT_TRUE(owner.Attach(hBrush));
    EXPECT_EQ(&owner, CGdiObject::FromHandle(hBrush));  // the permanent one wins
  }
  EXPECT_EQ(0, (int)GetObjectType(hBrush));  // deleted with its owner

  // The safe accessors answer NULL for a missing object (a window without
  // a font gives a NULL CFont*).
  CFont* pNoFont = NULL;
  CDC* pNoDC = NULL;
  EXPECT_EQ(nullptr, pNoFont->GetSafeHandle());
  EXPECT_EQ(nullptr, pNoDC->GetSafeHdc());

  CPen pen;
  ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, kBlue));
  HGDIOBJ hPen = pen.Detach();
  EXPECT_EQ(nullptr, pen.m_hObject);
  EXPECT_EQ(OBJ_PEN, (int)GetObjectType(hPen));  // detached: the caller owns it
  EXPECT_TRUE(DeleteObject(hPen));
}

TEST(DrawingTest, NoHandleLeaksOverAThousandCreateSelectDestroyCycles) {
  DibSurface surface(16, 16);
  SurfaceDC dc(surface);
  HANDLE hProcess = GetCurrentProcess();
  const DWORD nSystemBefore = GetGuiResources(hProcess, GR_GDIOBJECTS);
  const LONG nOwnedBefore = CGdiObject::GetOwnedHandleCount();
  std::vector<HGDIOBJ> made;

  for (int i = 0; i < 1000; ++i) {
    CPen pen(PS_SOLID, 1 + i % 3, RGB(i % 256, 0, 0));
    CBrush brush(RGB(0, i % 256, 0));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80 + i % 5 * 10, "Tahoma"));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 8, 8));
    CRgn rgn;
    ASSERT_TRUE(rgn.CreateEllipticRgn(0, 0, 8 + i % 4, 8));

    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CFont* pOldFont = dc.SelectObject(&font);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    dc.SelectClipRgn(&rgn);
    dc.Rectangle(0, 0, 8, 8);
    dc.SelectClipRgn(NULL);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
    if (i % 100 == 0) {
      made.push_back(pen.m_hObject);
      made.push_back(brush.m_hObject);
      made.push_back(font.m_hObject);
      made.push_back(bitmap.m_hObject);
      made.push_back(rgn.m_hObject);
    }
    AfxDeleteTempMaps();  // what the idle loop does between messages
  }

  EXPECT_EQ(nOwnedBefore, CGdiObject::GetOwnedHandleCount());
  // Handles are recycled by the system, so only the sampled ones that no
  // later object reuses can be asked; a leak would keep all of them alive.
  int nStillAlive = 0;
  for (HGDIOBJ h : made)
    nStillAlive += GetObjectType(h) != 0;
  EXPECT_LT(nStillAlive, (int)made.size());
  const DWORD nSystemAfter = GetGuiResources(hProcess, GR_GDIOBJECTS);
  if (nSystemBefore != 0) {  // the system reports counts: compare with a small margin
    EXPECT_LE(nSystemAfter, nSystemBefore + 5);
  }
}

// Bitmaps -------------------------------------------------------------------

TEST(DrawingTest, BitmapsOfEveryKindDescribeThemselves) {
  DibSurface surface(8, 8);
  SurfaceDC dc(surface);
  BITMAP bm;

  CBitmap loaded;  // 4x2, red then blue (the test's resources)
  ASSERT_TRUE(loaded.LoadBitmap(9301));
  ASSERT_EQ((int)sizeof(BITMAP), loaded.GetBitmap(&bm));
  EXPECT_EQ(4, bm.bmWidth);
  EXPECT_EQ(2, bm.bmHeight);
  CDC memDC;
  ASSERT_TRUE(memDC.CreateCompatibleDC(&dc));
  CBitmap* pOld = memDC.SelectObject(&loaded);
  EXPECT_EQ(kRed, memDC.GetPixel(0, 0));
  EXPECT_EQ(kBlue, memDC.GetPixel(3, 1));
  memDC.SelectObject(pOld);
  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(9399));
  EXPECT_EQ(nullptr, missing.m_hObject);

  CBitmap mono;
  ASSERT_TRUE(mono.CreateBitmap(8, 8, 1, 1, NULL));
  mono.GetBitmap(&bm);
  EXPECT_EQ(1, bm.bmBitsPixel);

  CBitmap compatible;
  ASSERT_TRUE(compatible.CreateCompatibleBitmap(&dc, 5, 3));
  compatible.GetBitmap(&bm);
  EXPECT_EQ(5, bm.bmWidth);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), bm.bmBitsPixel);

  HBITMAP hSection = NULL;
  {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 6;
    info.bmiHeader.biHeight = -6;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    hSection = CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    CBitmap section;
    ASSERT_TRUE(section.Attach(hSection));
    section.GetBitmap(&bm);
    EXPECT_EQ(32, bm.bmBitsPixel);
    EXPECT_EQ(pBits, bm.bmBits);
  }
  EXPECT_EQ(0, (int)GetObjectType(hSection));  // deleted with its owner
}

// Regions -------------------------------------------------------------------

TEST(DrawingTest, RegionOperations) {
  struct Case {
    const char* name;
    int mode;
    int expectedType;
    POINT inside, outside;
  } const cases[] = {
      {"and", RGN_AND, SIMPLEREGION, {15, 15}, {5, 5}},
      {"or", RGN_OR, COMPLEXREGION, {5, 5}, {25, 5}},
      {"xor", RGN_XOR, COMPLEXREGION, {5, 5}, {15, 15}},
      {"diff", RGN_DIFF, COMPLEXREGION, {5, 5}, {15, 15}},
  };
  CRgn a, b;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 20, 20));
  ASSERT_TRUE(b.CreateRectRgn(10, 10, 30, 30));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRgn result;
    ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(c.expectedType, result.CombineRgn(&a, &b, c.mode));
    EXPECT_TRUE(result.PtInRegion(c.inside));
    EXPECT_FALSE(result.PtInRegion(c.outside));
  }

  CRgn copy;
  copy.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(SIMPLEREGION, copy.CopyRgn(&b));
  EXPECT_TRUE(copy.EqualRgn(&b));
  RECT box;
  EXPECT_EQ(SIMPLEREGION, copy.GetRgnBox(&box));
  EXPECT_EQ(10, box.left);
  EXPECT_EQ(30, box.bottom);

  CRgn round;
  ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 40, 40, 20, 20));
  EXPECT_TRUE(round.PtInRegion(20, 20));
  EXPECT_FALSE(round.PtInRegion(0, 0));
  const POINT triangle[] = {{0, 0}, {40, 0}, {0, 40}};
  CRgn poly;
  ASSERT_TRUE(poly.CreatePolygonRgn(triangle, 3, ALTERNATE));
  EXPECT_TRUE(poly.PtInRegion(5, 5));
  EXPECT_FALSE(poly.PtInRegion(35, 35));
}

TEST(DrawingTest, RegionFromDataRoundTripsAndRejectsBadData) {
  CRgn source, a, b;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 20, 20));
  ASSERT_TRUE(b.CreateRectRgn(10, 10, 30, 30));
  ASSERT_TRUE(source.CreateRectRgn(0, 0, 0, 0));
  ASSERT_EQ(COMPLEXREGION, source.CombineRgn(&a, &b, RGN_XOR));
  const int nBytes = source.GetRegionData(NULL, 0);
  ASSERT_GT(nBytes, (int)sizeof(RGNDATAHEADER));
  std::vector<BYTE> data((size_t)nBytes);
  RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
  ASSERT_EQ(nBytes, source.GetRegionData(pData, nBytes));

  CRgn copy;
  ASSERT_TRUE(copy.CreateFromData(NULL, nBytes, pData));
  EXPECT_TRUE(copy.EqualRgn(&source));

  struct Bad {
    const char* name;
    std::function<void(RGNDATA&)> spoil;
    int nCount;
  } const bad[] = {
      {"too short for the header", [](RGNDATA&) {}, (int)sizeof(RGNDATAHEADER) - 1},
      {"more rectangles than bytes", [](RGNDATA& d) { d.rdh.nCount += 1000; }, nBytes},
      {"header size beyond the data", [](RGNDATA& d) { d.rdh.dwSize = 1u << 30; }, nBytes},
      {"wrong type", [](RGNDATA& d) { d.rdh.iType = 7; }, nBytes},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    std::vector<BYTE> spoilt = data;
    b.spoil(*reinterpret_cast<RGNDATA*>(spoilt.data()));
    CRgn rgn;
    EXPECT_FALSE(rgn.CreateFromData(NULL, b.nCount, reinterpret_cast<RGNDATA*>(spoilt.data())));
    EXPECT_EQ(nullptr, rgn.m_hObject);
  }
  EXPECT_FALSE(CRgn().CreateFromData(NULL, nBytes, NULL));
}

// Coordinates ---------------------------------------------------------------

TEST(DrawingTest, MappingBetweenLogicalDeviceAndHimetric) {
  DibSurface surface(16, 16);
  SurfaceDC dc(surface);
  dc.SetViewportOrg(10, 20);
  POINT point = {1, 2};
  dc.LPtoDP(&point);
  EXPECT_EQ(11, point.x);
  EXPECT_EQ(22, point.y);
  dc.DPtoLP(&point);
  EXPECT_EQ(1, point.x);
  EXPECT_EQ(2, point.y);
  SIZE size = {5, 6};
  dc.LPtoDP(&size);  // sizes ignore origins
  EXPECT_EQ(5, size.cx);
  EXPECT_EQ(6, size.cy);

  // One inch of pixels is 2540 HIMETRIC units, and back.
  const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
  ASSERT_GT(dpi, 0);
  SIZE inch = {dpi, dc.GetDeviceCaps(LOGPIXELSY)};
  dc.DPtoHIMETRIC(&inch);
  EXPECT_EQ(2540, inch.cx);
  EXPECT_EQ(2540, inch.cy);
  dc.HIMETRICtoDP(&inch);
  EXPECT_EQ(dpi, inch.cx);
}

TEST(DrawingTest, PointFontsScaleByTheContextResolution) {
  DibSurface surface(16, 16);
  SurfaceDC dc(surface);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, "Tahoma", &dc));
  LOGFONT logFont;
  ASSERT_EQ((int)sizeof(LOGFONT), font.GetLogFont(&logFont));
  EXPECT_EQ(-MulDiv(dc.GetDeviceCaps(LOGPIXELSY), 12, 72), logFont.lfHeight);
  EXPECT_STREQ("Tahoma", logFont.lfFaceName);
}

}  // namespace
