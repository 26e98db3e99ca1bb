// The program's own results renderer on a page of 1 MB and one of 20 MB, for
// two kinds of page: one very long paragraph of short lines (as a data file
// with a long entry gives), and the program's whole results page (head,
// sections, tail) repeated (as a data file whose text holds such pages
// gives). The text is read, laid out for the pane's width and painted at
// the top and in the middle. Each size is timed alone (the best of a few
// runs) and one ratio per kind printed, the kind named on its line; a
// renderer linear in the page gives about 20. A size that gives no figure
// ends the run with an error. Run bench/results_renderer.sh.

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/CSimpleHtmlView.h"
#include "app/CVorlekDlg.h"
#include "classlib/CDC.h"
#include "classlib/CString.h"

namespace {

double Now() {
  LARGE_INTEGER f, t;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

const char* const kLines[] = {"The subject feels the need to be appreciated &amp; admired.",
                              "Wants to be the centre of attention, and is sensitive to it.",
                              "A restless search for new experience and for contact."};

// A results page of about nBytes: a heading, then one paragraph.
CString MakeParagraphPage(size_t nBytes) {
  std::string page =
      "<html>\r\n<body background=\"res://Zandrelquist.exe/#2/#140\"> \r\n<p><h3>Your Stress "
      "Sources</h3>";
  for (size_t i = 0; page.size() < nBytes; ++i) page += std::string(kLines[i % 3]) + "<br>\n";
  page += "<br></p>\r\n</body>\r\n</html>";
  return CString(page.c_str());
}

// About nBytes of the program's whole results page, over and over: the
// head, a section per heading the program writes, the tail.
CString MakeRepeatedPage(size_t nBytes) {
  std::string body;
  for (int i = 0; i < 6; ++i) body += std::string(kLines[i % 3]) + "<br>\n";
  std::string page;
  while (page.size() < nBytes) {
    page += page.empty() ? CVorlekDlg::g_pszFirstHead : CVorlekDlg::g_pszLaterHead;
    for (const char* pszHeading : {" ", "General Characteristics (gray table) ", "Your Desired Objective",
                                   "Existing Situation", "Your Restrained Characteristics",
                                   "Your Stress Sources", "Your Actual Problem"})
      page += std::string(CVorlekDlg::MakeSection(pszHeading, body.c_str()));
    page += CVorlekDlg::g_pszTail;
  }
  return CString(page.c_str());
}

// Seconds to show the page: read, lay out, paint the top and the middle.
double ShowOnce(CWnd& host, const CString& strPage) {
  CSimpleHtmlView view;
  if (!view.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 380, 260), &host, 1))
    return -1.0;
  CClientDC dcClient(&view);
  CDC dc;
  dc.CreateCompatibleDC(&dcClient);
  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dcClient, 380, 260);
  CGdiObject* pOld = dc.SelectObject(&bmp);
  const double t0 = Now();
  view.SetHtml(strPage);
  CRect rcClient;
  view.GetClientRect(&rcClient);
  view.Paint(dc, rcClient);
  view.ScrollTo(view.GetMaxScroll() / 2);
  view.Paint(dc, rcClient);
  const double seconds = Now() - t0;
  dc.SelectObject(pOld);
  view.DestroyWindow();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int nRuns = argc > 1 ? std::atoi(argv[1]) : 3;
  CWnd host;
  if (!host.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, 0, 0, 400, 300, NULL, NULL)) {
    std::fprintf(stderr, "results_renderer: no window, no figures\n");
    return 1;
  }
  const struct {
    const char* name;
    CString (*make)(size_t);
  } kTargets[] = {{"paragraphs", MakeParagraphPage}, {"repeated results pages", MakeRepeatedPage}};
  const size_t kSizes[2] = {1u << 20, 20u << 20};
  int nFailed = 0;
  for (const auto& target : kTargets) {
    double best[2] = {-1.0, -1.0};
    for (int i = 0; i < 2; ++i) {
      const CString strPage = target.make(kSizes[i]);
      for (int run = 0; run < (nRuns > 0 ? nRuns : 1); ++run) {
        const double seconds = ShowOnce(host, strPage);
        if (seconds < 0) break;
        if (best[i] < 0 || seconds < best[i]) best[i] = seconds;
      }
      if (best[i] < 0) {
        std::fprintf(stderr, "results_renderer: %s at %zu MB gave no figure\n", target.name, kSizes[i] >> 20);
        continue;
      }
      std::printf("results_renderer/%s/%zu MB %12.1f ms\n", target.name, kSizes[i] >> 20, best[i] * 1e3);
      std::fflush(stdout);
    }
    if (best[0] <= 0 || best[1] < 0) {
      std::printf("ratio %s: no figure\n", target.name);
      ++nFailed;
      continue;
    }
    std::printf("ratio %s = %.1f (20 MB / 1 MB; target at most 25)\n", target.name, best[1] / best[0]);
    std::fflush(stdout);
  }
  host.DestroyWindow();
  return nFailed == 0 ? 0 : 1;
}
