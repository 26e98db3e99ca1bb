// The themed group box printed into a memory surface: the frame styles, the
// gap under the caption, the caption's alignment and colours, the siblings
// it never paints over, and the caller's clipping it leaves alone.

#include <gtest/gtest.h>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtGroupBox.h"
#include "uilib/dialogs/CExtWS.h"
#include "uilib/painters/CExtColorContrast.h"

using dialog_tests::ScopedPainter;
using testing_support::DibSurface;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

const int kWidth = 200, kHeight = 100;

struct GroupBoxFixture {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CExtGroupBox box;
  DibSurface surface{kWidth, kHeight};
  COLORREF clrShadow, clrWindow, clrBackground;
  CSize sizeCaption;

  explicit GroupBoxFixture(LPCSTR lpszText = "Group", DWORD dwStyle = 0) {
    box.SubclassWindow(
        MakeChild(host, "BUTTON", lpszText, BS_GROUPBOX | dwStyle, {10, 10, 10 + kWidth, 10 + kHeight}, 200));
    clrShadow = pPainter->ColorByIndex(COLOR_BTNSHADOW);
    clrWindow = pPainter->ColorByIndex(COLOR_WINDOW);
    clrBackground = pPainter->ColorByIndex(1000);
    CClientDC dc(NULL);
    sizeCaption = CExtPaintManager::MeasureTextRect(dc, box.GetCaptionFont(), lpszText,
                                                    DT_CALCRECT | DT_SINGLELINE)
                      .Size();
  }
  void Print() { PrintClient(box.m_hWnd, surface); }
};

}  // namespace

TEST(GroupBoxTest, LeftCaptionLeavesAGapTwoPixelsWiderThanTheText) {
  GroupBoxFixture f;
  f.box.SetFrameStyle(CExtGroupBox::FRAME_STYLE_ETCHED);
  f.Print();
  const int yLine = f.sizeCaption.cy / 2;
  const int xTextEnd = CExtGroupBox::CAPTION_MARGIN + f.sizeCaption.cx;
  EXPECT_EQ(f.clrShadow, f.surface.Pixel(6, yLine)) << "the line up to the gap";
  EXPECT_EQ(f.clrBackground, f.surface.Pixel(7, yLine)) << "the gap starts 2 pixels early";
  EXPECT_EQ(f.clrBackground, f.surface.Pixel(xTextEnd + 1, yLine));
  EXPECT_EQ(f.clrShadow, f.surface.Pixel(xTextEnd + 2, yLine)) << "and ends 2 pixels late";
  EXPECT_EQ(f.clrShadow, f.surface.Pixel(0, kHeight / 2)) << "etched: shadow outside";
  EXPECT_EQ(f.clrWindow, f.surface.Pixel(1, kHeight / 2)) << "then the light line";
  EXPECT_EQ(f.clrWindow, f.surface.Pixel(kWidth - 1, kHeight / 2));
  EXPECT_EQ(f.clrShadow, f.surface.Pixel(kWidth - 2, kHeight / 2));
  ASSERT_EQ(1u, f.pPainter->m_groupCaptions.size());
  EXPECT_EQ(CExtGroupBox::CAPTION_MARGIN, f.pPainter->m_groupCaptions[0].rcText.left);
}

TEST(GroupBoxTest, EmptyCaptionDrawsTheFrameSixPixelsDownWithoutAGap) {
  GroupBoxFixture f("");
  f.box.SetFrameStyle(CExtGroupBox::FRAME_STYLE_FLAT);
  f.Print();
  for (int x : {0, 8, 50, kWidth - 1}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(f.clrShadow, f.surface.Pixel(x, 6));
    EXPECT_EQ(f.clrBackground, f.surface.Pixel(x, 5));
  }
  EXPECT_EQ(f.clrBackground, f.surface.Pixel(1, 7)) << "flat: one line only";
  EXPECT_TRUE(f.pPainter->m_groupCaptions.empty());
}

TEST(GroupBoxTest, FrameStyles) {
  // The themed style asks the painter, and a painter that draws nothing
  // leaves the etched frame.
  {
    GroupBoxFixture f("");
    f.pPainter->m_bDrawsGroupFrame = true;
    f.Print();
    ASSERT_EQ(1u, f.pPainter->m_groupFrames.size());
    EXPECT_EQ(CRect(0, 6, kWidth, kHeight), CRect(f.pPainter->m_groupFrames[0]));
    EXPECT_EQ(RGB(255, 0, 0), f.surface.Pixel(0, 50));
    f.pPainter->m_bDrawsGroupFrame = false;
    f.Print();
    EXPECT_EQ(f.clrShadow, f.surface.Pixel(0, 50));
    EXPECT_EQ(f.clrWindow, f.surface.Pixel(1, 50));
  }
  {
    GroupBoxFixture f("");
    f.box.SetFrameStyle(CExtGroupBox::FRAME_STYLE_ROUNDED);
    f.Print();
    EXPECT_EQ(f.clrShadow, f.surface.Pixel(0, 50));
    EXPECT_EQ(f.clrShadow, f.surface.Pixel(100, 6));
    EXPECT_EQ(f.clrBackground, f.surface.Pixel(0, 6)) << "the corner is rounded";
    EXPECT_EQ(f.clrBackground, f.surface.Pixel(100, 50)) << "not filled";
  }
  {
    GroupBoxFixture f("");
    f.box.SetFrameStyle(99);
    f.Print();
    EXPECT_EQ(f.clrBackground, f.surface.Pixel(0, 50)) << "an unknown style draws no frame";
  }
}

TEST(GroupBoxTest, HeaderBandFillsTheTopAndCarriesTheCaption) {
  GroupBoxFixture f("Header");
  f.box.SetFrameStyle(CExtGroupBox::FRAME_STYLE_HEADER_BAND);
  f.box.SetHeaderHeight(24);
  f.Print();
  // The band is the shadow, darkened where the caption would not read on it.
  const COLORREF clrBand = f.surface.Pixel(150, 2);
  EXPECT_GE(CExtColorContrast::Ratio(clrBand, f.clrWindow), CExtColorContrast::kMinReadable);
  EXPECT_EQ(CExtColorContrast::ReadableInk(f.clrShadow, f.clrWindow), clrBand) << "the band";
  EXPECT_EQ(clrBand, f.surface.Pixel(150, 23));
  EXPECT_EQ(f.clrBackground, f.surface.Pixel(150, 24)) << "below the band";
  EXPECT_EQ(clrBand, f.surface.Pixel(0, 60)) << "the frame round the client area";
  EXPECT_EQ(clrBand, f.surface.Pixel(kWidth - 1, kHeight - 1));
  const RECT rcCaption = {5, 0, 80, 24};
  EXPECT_GT(themed_control_tests::CountPixels(f.surface, rcCaption, f.clrWindow), 5)
      << "the caption in the window colour";
  EXPECT_TRUE(f.pPainter->m_groupCaptions.empty()) << "the band draws its own caption";
}

TEST(GroupBoxTest, CaptionAlignmentFromTheStyleAndFromTheObject) {
  const struct {
    const char* name;
    DWORD dwStyle;
    int eAlign;
    int nExpected;  // CAPTION_ALIGN_*
  } rows[] = {
      {"no bits", 0, 0, CExtGroupBox::CAPTION_ALIGN_LEFT},
      {"BS_LEFT", BS_LEFT, 0, CExtGroupBox::CAPTION_ALIGN_LEFT},
      {"BS_RIGHT", BS_RIGHT, 0, CExtGroupBox::CAPTION_ALIGN_RIGHT},
      {"BS_CENTER is both bits", BS_CENTER, 0, CExtGroupBox::CAPTION_ALIGN_CENTER},
      {"object overrides the style", BS_CENTER, CExtGroupBox::CAPTION_ALIGN_RIGHT,
       CExtGroupBox::CAPTION_ALIGN_RIGHT},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GroupBoxFixture f("Caption", row.dwStyle);
    f.box.SetCaptionAlignment(row.eAlign);
    EXPECT_EQ(row.nExpected, f.box.GetEffectiveCaptionAlign());
    f.Print();
    ASSERT_EQ(1u, f.pPainter->m_groupCaptions.size());
    const RECT rc = f.pPainter->m_groupCaptions[0].rcText;
    EXPECT_EQ(f.sizeCaption.cx, rc.right - rc.left);
    const int nRoom = kWidth - 2 * CExtGroupBox::CAPTION_MARGIN;
    switch (row.nExpected) {
      case CExtGroupBox::CAPTION_ALIGN_LEFT:
        EXPECT_EQ(CExtGroupBox::CAPTION_MARGIN, rc.left);
        break;
      case CExtGroupBox::CAPTION_ALIGN_RIGHT:
        EXPECT_EQ(kWidth - CExtGroupBox::CAPTION_MARGIN, rc.right);
        break;
      default:
        EXPECT_EQ(CExtGroupBox::CAPTION_MARGIN + (nRoom - f.sizeCaption.cx) / 2, rc.left);
        break;
    }
  }
}

TEST(GroupBoxTest, CaptionColourOfTheStateGoesToThePainter) {
  GroupBoxFixture f;
  f.box.EnableWindow(FALSE);
  f.Print();
  ASSERT_FALSE(f.pPainter->m_groupCaptions.empty());
  EXPECT_FALSE(f.pPainter->m_groupCaptions.back().bEnabled);
  EXPECT_EQ(COLORREF(-1), f.pPainter->m_groupCaptions.back().clrText) << "the painter chooses";
  f.box.SetTextColor(false, RGB(1, 2, 3));
  f.box.SetTextColor(true, RGB(4, 5, 6));
  f.Print();
  EXPECT_EQ(RGB(1, 2, 3), f.pPainter->m_groupCaptions.back().clrText);
  f.box.EnableWindow(TRUE);
  f.Print();
  EXPECT_EQ(RGB(4, 5, 6), f.pPainter->m_groupCaptions.back().clrText);
  EXPECT_TRUE(f.pPainter->m_groupCaptions.back().bEnabled);
}

TEST(GroupBoxTest, SiblingsAboveAreNeverPaintedOverButAGripperIsNoHole) {
  GroupBoxFixture f;
  // A page over the box's right part, above it in the z-order.
  HWND hPage = MakeChild(f.host, "STATIC", "", SS_BLACKRECT, {150, 40, 260, 90}, 201);
  ::SetWindowPos(hPage, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  CExtWSGripper gripper;
  ASSERT_TRUE(gripper.CreateInParent(&f.host, true));
  // The box reaches under the gripper in the host's corner.
  CRect rcHost;
  f.host.GetClientRect(&rcHost);
  f.box.SetWindowPos(NULL, rcHost.right - kWidth, rcHost.bottom - kHeight, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
  ::SetWindowPos(hPage, HWND_TOP, rcHost.right - kWidth + 140, rcHost.bottom - kHeight + 30, 0, 0,
                 SWP_NOSIZE);
  const COLORREF kMarker = RGB(1, 2, 3);
  f.Print();
  EXPECT_EQ(kMarker, f.surface.Pixel(145, 50)) << "under the page";
  EXPECT_EQ(kMarker, f.surface.Pixel(199, 59));
  EXPECT_NE(kMarker, f.surface.Pixel(139, 50)) << "beside it";
  EXPECT_NE(kMarker, f.surface.Pixel(kWidth - 2, kHeight - 2)) << "under the gripper";
}

TEST(GroupBoxTest, TheCallersClippingComesBackAfterPrinting) {
  GroupBoxFixture f;
  HWND hPage = MakeChild(f.host, "STATIC", "", SS_BLACKRECT, {50, 50, 100, 80}, 201);
  ::SetWindowPos(hPage, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const HDC hDC = f.surface.dc();
  {
    SCOPED_TRACE("no clipping");
    f.Print();
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(hDC, hRgn)) << "still none";
    ::DeleteObject(hRgn);
  }
  {
    SCOPED_TRACE("a clipping region of the caller");
    ::IntersectClipRect(hDC, 0, 0, 150, 90);
    f.Print();
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, ::GetClipRgn(hDC, hRgn));
    RECT rcBox;
    EXPECT_EQ(SIMPLEREGION, ::GetRgnBox(hRgn, &rcBox)) << "no hole where the page was";
    EXPECT_EQ(CRect(0, 0, 150, 90), CRect(rcBox));
    ::DeleteObject(hRgn);
    ::SelectClipRgn(hDC, NULL);
  }
}

TEST(GroupBoxTest, TheCaptionIsThePaintersAlone) {
  // The looks draw the caption and answer false; nothing is drawn over it.
  GroupBoxFixture f;
  f.Print();
  ASSERT_EQ(1u, f.pPainter->m_groupCaptions.size());
  const RECT rc = f.pPainter->m_groupCaptions[0].rcText;
  ASSERT_FALSE(::IsRectEmpty(&rc));
  EXPECT_EQ((rc.right - rc.left) * (rc.bottom - rc.top),
            themed_control_tests::CountPixels(f.surface, rc, f.pPainter->m_clrCaptionMark));
}
