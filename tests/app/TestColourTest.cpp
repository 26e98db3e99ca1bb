// The whole test as a user takes it, with real clicks on the virtual
// display: the start page, five greys, eight colours twice, the results
// page; "New test" in the middle of a test; a data file that cannot be
// opened; the dialog's placement on the next start. Screenshots of each step
// are saved beside the test executable.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/AppResourceIds.h"
#include "app/CCardRandom.h"
#include "app/CColorPage.h"
#include "app/CResultsPage.h"
#include "app/CStartPage.h"
#include "app/CVorlekDlg.h"
#include "tests/app/AppTestSupport.h"

namespace {

using app_tests::CentreOf;
using app_tests::ReportedMessages;
using app_tests::ScopedVorlekApp;
using app_tests::TempFolder;
using app_tests::WaitFor;

const char kFirstHead[] = "<html>\r\n<body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n";
const char kLaterHead[] = "<html> <body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n";
const char kTail[] = "\r\n</body>\r\n</html>";
const char kIntro[] =
    "<p><h3> </h3>Some of the descriptions below are written in the third person, others- in "
    "the second; it is all about you.<br></p>";

// The picks every full test below makes, and the keys they give.
const int kGreySlotClicks[4] = {0, 1, 2, 3};  // greys 0, 1, 4, 2; then 3 by itself
const int kPass2Colours[7] = {3, 5, 1, 0, 7, 6, 2};  // then 4 by itself

// Fixture files with one entry for each key of the picks above, among
// entries for other keys.
struct FixtureFile {
  const char* name;
  const char* bytes;
  const char* section;  // what the results page shows for it
};
const FixtureFile kFixtures[6] = {
    {"epgroup.dll", "+ 5 + 3\r\nwrong order\r\n\r\n+ 3 + 5\r\nAim one.\r\nAim two.\r\n\r\nfinishfinish\r\n",
     "<p><h3>Your Desired Objective</h3>Aim one.<br>\nAim two.<br>\n<br></p>"},
    {"exgroup.dll", "x 1 x 0\r\nNow.\r\n\r\nfinishfinish\r\n",
     "<p><h3>Existing Situation</h3>Now.<br>\n<br></p>"},
    {"eegroup.dll", "= 6 = 7\r\nno\r\n\r\n= 7 = 6\r\nHeld back.\r\n\r\n",
     "<p><h3>Your Restrained Characteristics</h3>Held back.<br>\n<br></p>"},
    {"emgroup.dll", "- 1 - 2\r\nno\r\n\r\nfinishfinish\r\n- 2 - 4\r\nafter the end\r\n",
     "<p><h3>Your Stress Sources</h3>Cannot automatically transcript results<br></p>"},
    {"epmgroup.dll", "+ 3 - 4\r\nThe knot.\r\n\r\r\nnot shown\r\n\r\nfinishfinish\r\n",
     "<p><h3>Your Actual Problem </h3>The knot.<br>\n<br></p>"},
    {"fgroup.dll", "+ 0 + 1 - 3\r\nGrey one.\r\n\r\r\nGrey two.\r\n\r\nfinishfinish\r\n",
     "<p><h3>General Characteristics (gray table) </h3>Grey one.<br>\n\r<br>\nGrey two.<br>\n<br></p>"},
};

std::string ExpectedPage(const char* pszHead) {
  std::string page = std::string(pszHead) + kIntro + kFixtures[5].section;
  for (int i = 0; i < 5; ++i) page += kFixtures[i].section;
  return page + kTail;
}

bool Visible(CWnd* pWnd) { return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible(); }

// Clicks with one batch of real input and no pumping in between: a press on
// a scroll bar starts the platform's tracking loop, which must find the
// release already queued.
void ClickRaw(POINT screen) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3] = {};
  const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  for (int i = 0; i < 3; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
    in[i].mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
    in[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  ::SendInput(3, in, sizeof(INPUT));
}

void Wheel(int nDelta) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.mouseData = DWORD(nDelta);
  in.mi.dwFlags = MOUSEEVENTF_WHEEL;
  ::SendInput(1, &in, sizeof(INPUT));
}

class ColourTestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The orders of a fresh run of the program.
    CCardRandom::Shared() = CCardRandom();
  }
  void TearDown() override { Close(); }

  CVorlekDlg* Open() {
    m_pDlg = new CVorlekDlg(NULL);
    if (!m_pDlg->Create(IDD_VORLEK_DIALOG, NULL)) return NULL;
    m_pDlg->ShowWindow(SW_SHOW);
    m_pDlg->SetForegroundWindow();
    WaitFor([this] { return ::GetForegroundWindow() == m_pDlg->m_hWnd && Visible(m_pDlg->m_pStartPage); });
    return m_pDlg;
  }
  void Close() {
    if (m_pDlg == NULL) return;
    if (m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
    delete m_pDlg;
    m_pDlg = NULL;
  }
  void UseFixtures(bool bWithStressFile = true) {
    for (int i = 0; i < 6; ++i) {
      const std::string path = m_folder.path() + kFixtures[i].name;
      if (bWithStressFile || i != 3) m_folder.Write(kFixtures[i].name, kFixtures[i].bytes);
      m_pDlg->m_strDataFiles[i] = path.c_str();
    }
  }
  void Shot(const char* pszFile) {
    m_pDlg->RedrawWindow(NULL, NULL,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testing_support::PumpMessages(100);
    CRect rc;
    m_pDlg->GetWindowRect(&rc);
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    testing_support::CaptureScreen(m_pDlg->m_hWnd, surface);
    surface.SavePng(pszFile);
  }
  // The colour on screen at the centre of a window.
  static COLORREF ScreenColour(HWND hWnd) {
    const POINT pt = CentreOf(hWnd);
    HDC hDC = ::GetDC(NULL);
    const COLORREF clr = ::GetPixel(hDC, pt.x, pt.y);
    ::ReleaseDC(NULL, hDC);
    return clr;
  }

  void StartTest() {
    ASSERT_TRUE(Visible(m_pDlg->m_pStartPage));
    testing_support::input::Click(CentreOf(m_pDlg->m_pStartPage->m_btnStart.m_hWnd));
    ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pGreyPage); }));
    EXPECT_FALSE(Visible(m_pDlg->m_pStartPage));
    EXPECT_TRUE(Visible(&m_pDlg->m_btnNewTest));
    EXPECT_TRUE(m_pDlg->m_btnNewTest.IsWindowEnabled());
  }
  // Clicks the card of slot nSlot on the page and waits until it was taken.
  template <class TPage>
  void PickSlot(TPage* pPage, int nSlot) {
    const HWND hPage = pPage->m_hWnd;
    const int nBefore = pPage->m_nPickCount;
    testing_support::input::Click(CentreOf(pPage->m_cards[nSlot].m_hWnd));
    ASSERT_TRUE(WaitFor([&] {
      return !::IsWindowVisible(hPage) || pPage->m_nPickCount == nBefore + 1;
    }));
    EXPECT_FALSE(pPage->m_cards[nSlot].m_bSelectable);
  }
  void PickGreys() {
    CFivePage* pPage = m_pDlg->m_pGreyPage;
    for (int i = 0; i < 4; ++i) {
      ASSERT_NO_FATAL_FAILURE(PickSlot(pPage, kGreySlotClicks[i]));
      if (i == 0) {
        char szText[200] = "";
        pPage->m_wndLabel.GetWindowText(szText, sizeof(szText));
        EXPECT_STREQ("Step 2. Pick next color you like the best:", szText);
      }
    }
    ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage1); }));
    EXPECT_FALSE(pPage->IsWindowVisible());
    const int kPicks[5] = {0, 1, 4, 2, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kPicks[i], pPage->m_nPicks[i]) << i;
    EXPECT_EQ(4, pPage->m_nPickCount);
    char szText[200] = "";
    pPage->m_wndLabel.GetWindowText(szText, sizeof(szText));
    EXPECT_STREQ("Step 5. Pick next color you like the best:", szText);
  }
  // Picks the colours in the order given (seven of them); the eighth goes
  // by itself.
  void PickColours(CEightPage* pPage, const int (&anColours)[7]) {
    for (int nColour : anColours) {
      int nSlot = -1;
      for (int i = 0; i < 8; ++i)
        if (pPage->m_cards[i].m_nColourIndex == nColour) nSlot = i;
      ASSERT_GE(nSlot, 0);
      ASSERT_NO_FATAL_FAILURE(PickSlot(pPage, nSlot));
    }
    EXPECT_FALSE(pPage->IsWindowVisible());
    char szText[200] = "";
    pPage->m_wndLabel.GetWindowText(szText, sizeof(szText));
    EXPECT_STREQ("Step 8. Pick next color you like the best:", szText);
  }
  static void ExpectOrder(CEightPage* pPage, const int (&anOrder)[8]) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(anOrder[i], pPage->m_cards[i].m_nColourIndex) << i;
  }
  void NewTest() {
    testing_support::input::Click(CentreOf(m_pDlg->m_btnNewTest.m_hWnd));
    ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pStartPage); }));
    // No page of the test that ended is remembered.
    EXPECT_EQ(nullptr, m_pDlg->m_pGreyPage);
    EXPECT_EQ(nullptr, m_pDlg->m_pColourPage1);
    EXPECT_EQ(nullptr, m_pDlg->m_pColourPage2);
    EXPECT_EQ(nullptr, m_pDlg->m_pResultsPage);
    for (CWnd* pPage : m_pDlg->m_pStepPages) EXPECT_EQ(nullptr, pPage);
    EXPECT_FALSE(Visible(&m_pDlg->m_btnNewTest));
    EXPECT_FALSE(m_pDlg->m_btnNewTest.IsWindowEnabled());
    EXPECT_EQ(0, m_pDlg->m_nCurrentStep);
  }

  ScopedVorlekApp m_app;
  TempFolder m_folder;
  CVorlekDlg* m_pDlg = NULL;
};

TEST_F(ColourTestRun, ThreeTestsWithNewTestInTheMiddle) {
  ASSERT_NE(nullptr, Open());
  UseFixtures();
  EXPECT_EQ(61u, std::strlen(kFirstHead));
  EXPECT_EQ(60u, std::strlen(kLaterHead));
  EXPECT_EQ(18u, std::strlen(kTail));
  // The title takes the link's face, 18 units high, bold and underlined.
  LOGFONT lfTitle = {}, lfLink = {};
  CStartPage* pStart = m_pDlg->m_pStartPage;
  ASSERT_NE(0, ::GetObjectA(reinterpret_cast<HFONT>(pStart->m_wndTitle.SendMessage(WM_GETFONT)),
                            sizeof(lfTitle), &lfTitle));
  ASSERT_NE(0, ::GetObjectA(reinterpret_cast<HFONT>(pStart->m_wndLink.SendMessage(WM_GETFONT)),
                            sizeof(lfLink), &lfLink));
  EXPECT_EQ(18, lfTitle.lfHeight);
  EXPECT_EQ(FW_BOLD, lfTitle.lfWeight);
  EXPECT_TRUE(lfTitle.lfUnderline);
  EXPECT_TRUE(lfLink.lfUnderline);
  EXPECT_STREQ(lfLink.lfFaceName, lfTitle.lfFaceName);
  Shot("colour-test-1-start.png");

  // First test, through to the results.
  ASSERT_NO_FATAL_FAILURE(StartTest());
  Shot("colour-test-2-greys.png");
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  CEightPage* pPass1 = m_pDlg->m_pColourPage1;
  ExpectOrder(pPass1, {1, 3, 6, 4, 2, 0, 7, 5});
  ExpectOrder(m_pDlg->m_pColourPage2, {4, 6, 7, 3, 2, 5, 0, 1});
  // What the user sees: dark blue, red, brown, yellow in the upper row;
  // the colours by index are the test's own, not the program's table.
  const COLORREF kColours[8] = {RGB(117, 113, 102), RGB(27, 27, 91), RGB(36, 73, 66),
                                RGB(222, 69, 35),   RGB(244, 218, 59), RGB(156, 35, 78),
                                RGB(175, 94, 41),   RGB(0, 0, 0)};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(kColours[pPass1->m_cards[i].m_nColourIndex], ScreenColour(pPass1->m_cards[i].m_hWnd))
        << i;
  EXPECT_EQ(RGB(27, 27, 91), ScreenColour(pPass1->m_cards[0].m_hWnd)) << "dark blue first";
  Shot("colour-test-3-colours-pass1.png");
  ASSERT_NO_FATAL_FAILURE(PickColours(pPass1, {0, 1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage2); }));
  Shot("colour-test-4-colours-pass2.png");
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage2, kPass2Colours));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pResultsPage); }));
  EXPECT_EQ(ExpectedPage(kFirstHead), std::string(m_pDlg->m_strPage));
  EXPECT_TRUE(ReportedMessages().empty());
  Shot("colour-test-5-results.png");

  // Second test, left after the first colour pick.
  ASSERT_NO_FATAL_FAILURE(NewTest());
  ASSERT_NO_FATAL_FAILURE(StartTest());
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  ExpectOrder(m_pDlg->m_pColourPage1, {0, 5, 7, 4, 3, 6, 1, 2});
  ExpectOrder(m_pDlg->m_pColourPage2, {4, 3, 6, 2, 0, 5, 1, 7});
  ASSERT_NO_FATAL_FAILURE(PickSlot(m_pDlg->m_pColourPage1, 2));
  ASSERT_NO_FATAL_FAILURE(NewTest());
  EXPECT_EQ(std::string(kLaterHead), std::string(m_pDlg->m_strPage));

  // Third test: the next orders, and a page that opens with the later head.
  ASSERT_NO_FATAL_FAILURE(StartTest());
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  ExpectOrder(m_pDlg->m_pColourPage1, {4, 2, 0, 6, 3, 7, 1, 5});
  ExpectOrder(m_pDlg->m_pColourPage2, {1, 3, 7, 2, 0, 5, 4, 6});
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage1, {7, 6, 5, 4, 3, 2, 1}));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage2); }));
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage2, kPass2Colours));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pResultsPage); }));
  const std::string page(m_pDlg->m_strPage);
  EXPECT_EQ(ExpectedPage(kLaterHead), page);
  EXPECT_EQ(ExpectedPage(kFirstHead).size() - 1, page.size());
  EXPECT_TRUE(ReportedMessages().empty());
}

// The results page shows the text of the six shipped files; where the
// platform's browser gives no document, the pane's own view shows it and
// scrolls by wheel, keys and scroll bar.
TEST_F(ColourTestRun, ResultsFromTheShippedFilesAreReadableAndScroll) {
  ASSERT_NE(nullptr, Open());
  ASSERT_NO_FATAL_FAILURE(StartTest());
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage1, {0, 1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage2); }));
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage2, kPass2Colours));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pResultsPage); }));
  EXPECT_TRUE(ReportedMessages().empty());

  // Six sections after the introduction, in order, none of them a miss.
  const std::string page(m_pDlg->m_strPage);
  EXPECT_EQ(std::string::npos, page.find("Cannot automatically transcript results"));
  const char* const kHeadings[] = {"<h3> </h3>",
                                   "<h3>General Characteristics (gray table) </h3>",
                                   "<h3>Your Desired Objective</h3>",
                                   "<h3>Existing Situation</h3>",
                                   "<h3>Your Restrained Characteristics</h3>",
                                   "<h3>Your Stress Sources</h3>",
                                   "<h3>Your Actual Problem </h3>"};
  size_t nAt = 0;
  for (const char* pszHeading : kHeadings) {
    const size_t nNext = page.find(pszHeading, nAt);
    ASSERT_NE(std::string::npos, nNext) << pszHeading;
    nAt = nNext + 1;
  }

  CBrowserPane& pane = m_pDlg->m_pResultsPage->m_wndBrowser;
  ASSERT_NE(nullptr, pane.GetSafeHwnd());
  if (!pane.IsShowingFallback()) {
    // A working browser has the page in its document.
    IHTMLDocument2* pDocument = pane.GetHtmlDocument();
    ASSERT_NE(nullptr, pDocument);
    pDocument->Release();
    Shot("colour-test-6-results-shipped.png");
    return;
  }
  CSimpleHtmlView& view = pane.m_wndFallback;
  const std::string text = view.m_document.GetText();
  EXPECT_NE(std::string::npos, text.find("Your Stress Sources")) << text;
  EXPECT_NE(std::string::npos, text.find("it is all about you.")) << text;
  Shot("colour-test-6-results-shipped.png");

  // The page is longer than the pane.
  ASSERT_GT(view.GetMaxScroll(), 0);
  EXPECT_EQ(0, view.m_nScrollY);
  EXPECT_EQ(view.m_hWnd, ::GetFocus());
  testing_support::input::MoveTo(CentreOf(view.m_hWnd));
  Wheel(-WHEEL_DELTA);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY > 0; }));
  Wheel(WHEEL_DELTA);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY == 0; }));

  testing_support::input::Tap(VK_END);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY == view.GetMaxScroll(); }));
  Shot("colour-test-7-results-end.png");
  testing_support::input::Tap(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY == 0; }));
  testing_support::input::Tap(VK_NEXT);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY > view.GetLineHeight(); }));
  testing_support::input::Tap(VK_HOME);
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY == 0; }));

  // The down arrow of the scroll bar moves one line.
  CRect rcView;
  view.GetWindowRect(&rcView);
  ClickRaw(POINT{rcView.right - ::GetSystemMetrics(SM_CXVSCROLL) / 2,
                 rcView.bottom - ::GetSystemMetrics(SM_CYHSCROLL) / 2});
  ASSERT_TRUE(WaitFor([&] { return view.m_nScrollY == view.GetLineHeight(); }));
}

TEST_F(ColourTestRun, AMissingDataFileIsReportedAndThePageStaysHidden) {
  ASSERT_NE(nullptr, Open());
  UseFixtures(/*bWithStressFile=*/false);
  ASSERT_NO_FATAL_FAILURE(StartTest());
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage1, {0, 1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage2); }));
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage2, kPass2Colours));
  ASSERT_TRUE(WaitFor([] { return !ReportedMessages().empty(); }));
  ASSERT_EQ(1u, ReportedMessages().size());
  EXPECT_NE(std::string::npos, ReportedMessages()[0].find("emgroup.dll")) << ReportedMessages()[0];
  // The group box shows no page; the sections before the failure stay in the
  // text; "New test" starts over.
  EXPECT_FALSE(Visible(m_pDlg->m_pResultsPage));
  EXPECT_FALSE(Visible(m_pDlg->m_pColourPage2));
  EXPECT_EQ(std::string(kFirstHead) + kIntro + kFixtures[5].section + kFixtures[0].section +
                kFixtures[1].section + kFixtures[2].section,
            std::string(m_pDlg->m_strPage));
  Shot("colour-test-missing-file.png");
  ASSERT_NO_FATAL_FAILURE(NewTest());
  ASSERT_NO_FATAL_FAILURE(StartTest());
}

// What the link dialog showed while it was open; it is closed with the
// button given.
struct LinkDialogWatch {
  static std::string s_caption, s_anchor;
  static int s_nSeen;
  static WPARAM s_nClose;
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    HWND hDlg = ::FindWindowA(NULL, "Link to the program's page");
    if (hDlg == NULL || !::IsWindowVisible(hDlg)) return;
    DWORD dwProcess = 0;
    ::GetWindowThreadProcessId(hDlg, &dwProcess);
    if (dwProcess != ::GetCurrentProcessId() || ::GetDlgItem(hDlg, 1021) == NULL) return;
    char szText[300] = "";
    ::GetWindowTextA(hDlg, szText, sizeof(szText));
    s_caption = szText;
    ::GetDlgItemTextA(hDlg, 1021, szText, sizeof(szText));
    s_anchor = szText;
    ++s_nSeen;
    ::PostMessageA(hDlg, WM_COMMAND, s_nClose, 0);
  }
};
std::string LinkDialogWatch::s_caption, LinkDialogWatch::s_anchor;
int LinkDialogWatch::s_nSeen = 0;
WPARAM LinkDialogWatch::s_nClose = IDOK;

TEST_F(ColourTestRun, BlogLinksOpenTheLinkDialog) {
  ASSERT_NE(nullptr, Open());
  UseFixtures();
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, &LinkDialogWatch::OnTimer);
  // From the start page, closed with OK.
  LinkDialogWatch::s_nClose = IDOK;
  testing_support::input::Click(CentreOf(m_pDlg->m_pStartPage->m_wndLink.m_hWnd));
  ASSERT_TRUE(WaitFor([] { return LinkDialogWatch::s_nSeen == 1; }));
  EXPECT_EQ("Link to the program's page", LinkDialogWatch::s_caption);
  EXPECT_EQ("<a href=\"http://www.orvandel.example/\">Orvandel</a>", LinkDialogWatch::s_anchor);
  EXPECT_TRUE(Visible(m_pDlg->m_pStartPage));
  EXPECT_EQ(nullptr, m_pDlg->m_pGreyPage);

  // From the results page, closed with Cancel: the results stay as they were.
  ASSERT_NO_FATAL_FAILURE(StartTest());
  ASSERT_NO_FATAL_FAILURE(PickGreys());
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage1, {0, 1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pColourPage2); }));
  ASSERT_NO_FATAL_FAILURE(PickColours(m_pDlg->m_pColourPage2, kPass2Colours));
  ASSERT_TRUE(WaitFor([this] { return Visible(m_pDlg->m_pResultsPage); }));
  LinkDialogWatch::s_nClose = IDCANCEL;
  testing_support::input::Click(CentreOf(m_pDlg->m_pResultsPage->m_wndLink.m_hWnd));
  ASSERT_TRUE(WaitFor([] { return LinkDialogWatch::s_nSeen == 2; }));
  ::KillTimer(NULL, nTimer);
  EXPECT_EQ("<a href=\"http://www.orvandel.example/\">Orvandel</a>", LinkDialogWatch::s_anchor);
  EXPECT_TRUE(Visible(m_pDlg->m_pResultsPage));
  EXPECT_EQ(ExpectedPage(kFirstHead), std::string(m_pDlg->m_strPage));
}

TEST_F(ColourTestRun, PlacementIsRestoredOnTheNextStart) {
  // A first start with an empty profile: the template's place, nothing stored.
  ASSERT_NE(nullptr, Open());
  EXPECT_TRUE(std::string(m_app.app().GetProfileString("CVorlekApp-resizable-dialog-positions",
                                                       "CVorlekDlg-Saved-Position"))
                  .empty());
  CRect rcFirst;
  m_pDlg->GetWindowRect(&rcFirst);
  m_pDlg->SetWindowPos(NULL, 140, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Close();
  const std::string stored(m_app.app().GetProfileString("CVorlekApp-resizable-dialog-positions",
                                                        "CVorlekDlg-Saved-Position"));
  EXPECT_EQ(0u, stored.find("140,90,")) << stored;

  ASSERT_NE(nullptr, Open());
  CRect rcAgain;
  m_pDlg->GetWindowRect(&rcAgain);
  EXPECT_EQ(CPoint(140, 90), rcAgain.TopLeft());
  EXPECT_EQ(rcFirst.Size(), rcAgain.Size());
}

}  // namespace
