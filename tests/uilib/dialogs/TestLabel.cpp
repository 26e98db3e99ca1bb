// The themed label: its text kept in the object, the text formats of the
// static styles, its colours and what it paints.

#include <gtest/gtest.h>

#include <string>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtLabel.h"

using dialog_tests::ScopedPainter;
using testing_support::DibSurface;
using themed_control_tests::CountPixels;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

// The text the platform's static control itself keeps (no message is sent).
std::wstring PlatformText(HWND hWnd) {
  wchar_t szText[256] = L"";
  ::InternalGetWindowText(hWnd, szText, 256);
  return szText;
}

struct LabelFixture {
  CTestHost host;
  CExtLabel label;
  explicit LabelFixture(LPCSTR lpszText = "Steps", DWORD dwStyle = SS_LEFT) {
    label.SubclassWindow(MakeChild(host, "STATIC", lpszText, dwStyle, {10, 10, 210, 40}, 100));
  }
};

}  // namespace

TEST(LabelTest, TextMessagesKeepTheTextInTheObject) {
  LabelFixture f;
  char szBuffer[8];
  memset(szBuffer, 'x', sizeof(szBuffer));
  // The first request takes the template's text.
  EXPECT_EQ(3, f.label.SendMessage(WM_GETTEXT, 4, reinterpret_cast<LPARAM>(szBuffer)));
  EXPECT_STREQ("Ste", szBuffer);
  memset(szBuffer, 'x', sizeof(szBuffer));
  EXPECT_EQ(3, f.label.SendMessage(WM_GETTEXT, 4, reinterpret_cast<LPARAM>(szBuffer)))
      << "once the object holds the text";
  EXPECT_STREQ("Ste", szBuffer);
  EXPECT_EQ('x', szBuffer[4]) << "nothing is written past the buffer's size";
  EXPECT_EQ(0, f.label.SendMessage(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(szBuffer)));
  EXPECT_EQ('S', szBuffer[0]) << "a buffer of no size gets nothing";

  f.label.SetWindowText("New text");
  CString strText;
  f.label.GetWindowText(strText);
  EXPECT_STREQ("New text", strText);
  EXPECT_EQ(8, f.label.SendMessage(WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(L"Steps", PlatformText(f.label.m_hWnd)) << "the platform keeps the template's text";
  EXPECT_EQ(0, f.label.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0));
}

TEST(LabelTest, TypesLeftToThePlatformKeepItsText) {
  LabelFixture f("Frame", SS_ETCHEDFRAME);
  f.label.SetWindowText("Changed");
  CString strText;
  f.label.GetWindowText(strText);
  EXPECT_EQ(0, f.label.m_nTextHeld & 1) << "the text messages went to the platform";
  EXPECT_TRUE(f.label.m_strText.IsEmpty());
  EXPECT_FALSE(CExtLabel::IsPaintedType(SS_ETCHEDFRAME));
  EXPECT_TRUE(CExtLabel::IsPaintedType(SS_ICON));
  EXPECT_TRUE(CExtLabel::IsTextType(SS_SIMPLE));
  EXPECT_TRUE(CExtLabel::IsTextType(19));
  EXPECT_FALSE(CExtLabel::IsTextType(SS_OWNERDRAW));
}

TEST(LabelTest, SetWindowTextRepaintsAtOnce) {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter(pPainter);
  LabelFixture f;
  f.label.UpdateWindow();
  const int nBefore = pPainter->m_nStaticTextQueries;
  f.label.SetWindowText("Step 2 of 3");
  EXPECT_GT(pPainter->m_nStaticTextQueries, nBefore) << "painted inside SetWindowText";
}

TEST(LabelTest, TextFormatOfEachStyle) {
  const struct {
    const char* name;
    DWORD dwStyle;
    const char* text;
    UINT nFormat;
  } rows[] = {
      {"left", SS_LEFT, "a", DT_LEFT | DT_WORDBREAK},
      {"centre", SS_CENTER, "a", DT_CENTER | DT_WORDBREAK},
      {"right", SS_RIGHT, "a", DT_RIGHT | DT_WORDBREAK},
      {"left without wrapping", SS_LEFTNOWORDWRAP, "a", DT_LEFT},
      {"simple", SS_SIMPLE, "a", DT_LEFT | DT_WORDBREAK},
      {"tab", SS_LEFT, "a\tb", DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
      {"centred image, one line", SS_CENTER | SS_CENTERIMAGE, "a",
       DT_CENTER | DT_WORDBREAK | DT_SINGLELINE},
      {"centred image, lone line feed", SS_LEFT | SS_CENTERIMAGE, "a\nb",
       DT_LEFT | DT_WORDBREAK | DT_SINGLELINE},
      {"centred image, line break", SS_LEFT | SS_CENTERIMAGE, "a\r\nb", DT_LEFT | DT_WORDBREAK},
      {"no prefix", SS_LEFT | SS_NOPREFIX, "a&b", DT_LEFT | DT_WORDBREAK | DT_NOPREFIX},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.nFormat | DT_END_ELLIPSIS | DT_VCENTER,
              CExtLabel::CalcTextFormat(row.dwStyle, CString(row.text)));
  }
}

TEST(LabelTest, TextColourComesFromTheObjectThenThePainterThenTheSystemColours) {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter(pPainter);
  CExtLabel label;
  EXPECT_EQ(pPainter->ColorByIndex(COLOR_BTNTEXT), label.GetTextColor(true));
  EXPECT_EQ(pPainter->ColorByIndex(COLOR_BTNSHADOW), label.GetTextColor(false))
      << "a disabled label without colours takes colour 16";
  pPainter->m_clrStaticText = RGB(1, 2, 3);
  EXPECT_EQ(RGB(1, 2, 3), label.GetTextColor(false)) << "the painter's static colour";
  label.SetTextColor(false, RGB(9, 8, 7));
  EXPECT_EQ(RGB(9, 8, 7), label.GetTextColor(false));
  EXPECT_EQ(RGB(1, 2, 3), label.GetTextColor(true));
  label.SetTextColor(false, COLORREF(-1));
  EXPECT_EQ(RGB(1, 2, 3), label.GetTextColor(false)) << "-1 returns it to the theme";
}

TEST(LabelTest, PaintsItsTextOnTheThemedBackgroundOrItsOwnColour) {
  CRecordingPainter* pPainter = new CRecordingPainter;
  pPainter->m_bThemedBackground = true;
  ScopedPainter painter(pPainter);
  LabelFixture f("WWWW");
  f.label.SetTextColor(true, RGB(255, 0, 0));
  f.label.SetTextColor(false, RGB(0, 0, 255));
  DibSurface surface(200, 30);
  const RECT rcAll = {0, 0, 200, 30};

  PrintClient(f.label.m_hWnd, surface);
  EXPECT_EQ(pPainter->m_clrThemedBackground, surface.Pixel(199, 29));
  EXPECT_GT(CountPixels(surface, rcAll, RGB(255, 0, 0)), 10);

  f.label.EnableWindow(FALSE);
  PrintClient(f.label.m_hWnd, surface);
  EXPECT_EQ(0, CountPixels(surface, rcAll, RGB(255, 0, 0)));
  EXPECT_GT(CountPixels(surface, rcAll, RGB(0, 0, 255)), 10);

  f.label.SetBkColor(RGB(10, 200, 10));
  PrintClient(f.label.m_hWnd, surface);
  EXPECT_EQ(RGB(10, 200, 10), surface.Pixel(199, 29)) << "a set colour wins over the theme";

  pPainter->m_bThemedBackground = false;
  f.label.SetBkColor(COLORREF(-1));
  PrintClient(f.label.m_hWnd, surface);
  EXPECT_EQ(pPainter->ColorByIndex(1000), surface.Pixel(199, 29));
}

TEST(LabelTest, IconLabelPaintsTheIconCentred) {
  ScopedPainter painter(new CRecordingPainter);
  LabelFixture f("", SS_ICON | SS_CENTERIMAGE);
  // A 16 x 16 icon that is red all over.
  BYTE andBits[16 * 16 / 8] = {};
  DWORD colorBits[16 * 16];
  for (DWORD& px : colorBits) px = 0xFFFF0000;
  HBITMAP hColor = ::CreateBitmap(16, 16, 1, 32, colorBits);
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, andBits);
  ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  f.label.SetWindowPos(NULL, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER);
  f.label.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
  DibSurface surface(40, 40);
  PrintClient(f.label.m_hWnd, surface);
  EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(12, 12));
  EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(27, 27));
  EXPECT_NE(RGB(255, 0, 0), surface.Pixel(11, 11));
  EXPECT_NE(RGB(255, 0, 0), surface.Pixel(28, 28));
  ::DestroyIcon(hIcon);
}
