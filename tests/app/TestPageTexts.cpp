// The program's texts fit on this machine's fonts: the layout that grows a
// page's labels and links (on rectangles), and every page of the program
// with nothing cut and nothing overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppResourceIds.h"
#include "app/CColorPage.h"
#include "app/CLinkDlg.h"
#include "app/CPageTextFit.h"
#include "app/CResultsPage.h"
#include "app/CStartPage.h"
#include "app/CVorlekDlg.h"
#include "tests/app/AppTestSupport.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"

using app_tests::ScopedVorlekApp;

namespace {

// Layout on rectangles ---------------------------------------------------------------

// A wrapped item of nChars characters 7 pixels wide on lines 13 pixels high;
// a link nWidth wide and 17 high.
struct FakeItem {
  CPageTextFit::Item item;
  int nChars;
  int nLinkWidth;
};

std::vector<CRect> RunLayout(const std::vector<FakeItem>& fakes, const CRect& rcPage) {
  std::vector<CPageTextFit::Item> items;
  for (const FakeItem& f : fakes) items.push_back(f.item);
  CPageTextFit::Layout(items, rcPage, [&fakes](size_t i, int nWidth, int* pnHeight) {
    if (fakes[i].item.kind == CPageTextFit::KIND_SINGLE_LINE) {
      if (pnHeight != NULL) *pnHeight = 17;
      return fakes[i].nLinkWidth;
    }
    const int nLines = (fakes[i].nChars * 7 + nWidth - 1) / nWidth;
    if (pnHeight != NULL) *pnHeight = nLines * 13;
    return nLines * 13;
  });
  std::vector<CRect> rects;
  for (const CPageTextFit::Item& item : items) rects.push_back(item.rc);
  return rects;
}

const CPageTextFit::e_Kind_t kFixed = CPageTextFit::KIND_FIXED;
const CPageTextFit::e_Kind_t kWrapped = CPageTextFit::KIND_WRAPPED;
const CPageTextFit::e_Kind_t kLink = CPageTextFit::KIND_SINGLE_LINE;

}  // namespace

TEST(PageTextFit, TextsGrowIntoTheRoomThePageHas) {
  struct Row {
    const char* name;
    CRect rcPage;
    std::vector<FakeItem> items;
    std::vector<CRect> expected;
  };
  // 160 characters take 4 lines (52) at 360 pixels and 3 lines (39) at 388.
  const std::vector<Row> rows = {
      {"what is below moves down, the gap kept",
       CRect(0, 0, 400, 300),
       {{{CRect(20, 20, 380, 60), kWrapped}, 160, 0},
        {{CRect(150, 70, 250, 90), kLink}, 0, 80},
        {{CRect(150, 100, 250, 120), kFixed}, 0, 0}},
       {CRect(20, 20, 380, 72), CRect(150, 82, 250, 102), CRect(150, 112, 250, 132)}},
      {"the link under it gives its spare height",
       CRect(0, 0, 400, 200),
       {{{CRect(10, 10, 390, 100), kFixed}, 0, 0},
        {{CRect(20, 110, 380, 140), kWrapped}, 160, 0},
        {{CRect(100, 140, 300, 190), kLink}, 0, 80}},
       {CRect(10, 10, 390, 100), CRect(20, 110, 380, 162), CRect(100, 164, 300, 194)}},
      {"too little room: widened to the margins, then raised",
       CRect(0, 0, 400, 170),
       {{{CRect(10, 10, 390, 100), kFixed}, 0, 0},
        {{CRect(20, 110, 380, 140), kWrapped}, 160, 0},
        {{CRect(100, 145, 300, 162), kLink}, 0, 80}},
       {CRect(10, 10, 390, 100), CRect(6, 103, 394, 142), CRect(100, 147, 300, 164)}},
      {"a link grows about its centre and stays on the page",
       CRect(0, 0, 400, 100),
       {{{CRect(300, 10, 380, 30), kLink}, 0, 150}, {{CRect(100, 40, 200, 60), kLink}, 0, 140}},
       {CRect(244, 10, 394, 30), CRect(80, 40, 220, 60)}},
      {"texts that fit stay",
       CRect(0, 0, 400, 100),
       {{{CRect(20, 20, 380, 60), kWrapped}, 100, 0}, {{CRect(100, 70, 200, 90), kLink}, 0, 90}},
       {CRect(20, 20, 380, 60), CRect(100, 70, 200, 90)}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.expected, RunLayout(row.items, row.rcPage)) << row.name;
    // Fitted once, a page stays as it is.
    std::vector<FakeItem> again = row.items;
    const std::vector<CRect> first = RunLayout(row.items, row.rcPage);
    for (size_t i = 0; i < again.size(); ++i) again[i].item.rc = first[i];
    EXPECT_EQ(first, RunLayout(again, row.rcPage)) << row.name;
  }
}

// The program's pages -----------------------------------------------------------------

namespace {

// What a label or link needs, measured as it paints: the label's format and
// font style, the link on one line inside its client less 2 on each side.
bool TextIsCut(HWND hCtrl, std::string* pWhy) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hCtrl);
  const bool bLink = pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtHyperLinkButton));
  char szClass[16] = "";
  ::GetClassNameA(hCtrl, szClass, sizeof(szClass));
  const DWORD dwType = DWORD(::GetWindowLongPtr(hCtrl, GWL_STYLE)) & SS_TYPEMASK;
  const bool bLabel = pWnd != NULL && ::lstrcmpiA(szClass, "Static") == 0 &&
                      (dwType == SS_LEFT || dwType == SS_CENTER || dwType == SS_RIGHT ||
                       dwType == SS_LEFTNOWORDWRAP);
  if (!bLink && !bLabel) return false;
  CString strText;
  if (bLink)
    static_cast<CExtHyperLinkButton*>(pWnd)->GetLinkText(strText, true);
  else
    pWnd->GetWindowText(strText);
  if (strText.IsEmpty()) return false;
  RECT rcClient;
  ::GetClientRect(hCtrl, &rcClient);
  HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hCtrl, WM_GETFONT, 0, 0));
  if (hFont == NULL) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTA lf = {};
  ::GetObjectA(hFont, sizeof(lf), &lf);
  if (bLabel && pWnd->IsKindOf(RUNTIME_CLASS(CExtLabel)) &&
      (static_cast<CExtLabel*>(pWnd)->m_nFontStyle & CExtLabel::FONT_BOLD) != 0)
    lf.lfWeight = FW_BOLD;
  HFONT hMeasure = ::CreateFontIndirectA(&lf);
  HDC hDC = ::GetDC(hCtrl);
  HGDIOBJ hOld = ::SelectObject(hDC, hMeasure);
  RECT rcText = {0, 0, rcClient.right - (bLink ? 4 : 0), 0};
  UINT nFormat = DT_CALCRECT | DT_NOCLIP;
  if (bLink) {
    nFormat |= DT_SINGLELINE;
  } else if (dwType != SS_LEFTNOWORDWRAP) {
    nFormat |= DT_WORDBREAK;
  }
  ::DrawTextA(hDC, strText, -1, &rcText, nFormat);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(hCtrl, hDC);
  ::DeleteObject(hMeasure);
  const int nRoomX = rcClient.right - (bLink ? 4 : 0), nRoomY = rcClient.bottom;
  const bool bCut = rcText.right > nRoomX || rcText.bottom > nRoomY;
  if (bCut && pWhy != NULL)
    *pWhy = std::string(strText.Left(30)) + "... needs " + std::to_string(rcText.right) + " x " +
            std::to_string(rcText.bottom) + ", has " + std::to_string(nRoomX) + " x " +
            std::to_string(nRoomY);
  return bCut;
}

// Checks every visible child of a page: its text is not cut, it lies inside
// the page and overlaps no other child.
void ExpectPageFits(CWnd* pPage, const char* pszPage) {
  ASSERT_NE(nullptr, pPage) << pszPage;
  HWND hPage = pPage->GetSafeHwnd();
  ASSERT_NE(nullptr, hPage) << pszPage;
  RECT rcPage;
  ::GetClientRect(hPage, &rcPage);
  std::vector<std::pair<HWND, CRect>> children;
  int nTexts = 0;
  for (HWND hChild = ::GetWindow(hPage, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    if ((::GetWindowLongPtr(hChild, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    RECT rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(NULL, hPage, reinterpret_cast<POINT*>(&rc), 2);
    children.push_back({hChild, CRect(rc)});
    std::string why;
    EXPECT_FALSE(TextIsCut(hChild, &why)) << pszPage << ": " << why;
    char szText[8] = "";
    nTexts += ::GetWindowTextA(hChild, szText, sizeof(szText)) > 0;
    RECT rcInside;
    ::IntersectRect(&rcInside, &rc, &rcPage);
    EXPECT_TRUE(::EqualRect(&rcInside, &rc)) << pszPage << ": control " << ::GetDlgCtrlID(hChild)
                                             << " leaves the page";
  }
  EXPECT_GT(nTexts, 0) << pszPage;
  for (size_t i = 0; i < children.size(); ++i)
    for (size_t j = i + 1; j < children.size(); ++j) {
      RECT rcBoth;
      EXPECT_FALSE(::IntersectRect(&rcBoth, &children[i].second, &children[j].second))
          << pszPage << ": controls " << ::GetDlgCtrlID(children[i].first) << " and "
          << ::GetDlgCtrlID(children[j].first) << " overlap";
    }
}

}  // namespace

TEST(PageTexts, NoTextOfAnyPageIsCut) {
  ScopedVorlekApp app;
  CVorlekDlg* pDlg = new CVorlekDlg(NULL);
  ASSERT_TRUE(pDlg->Create(IDD_VORLEK_DIALOG, NULL));
  pDlg->ShowWindow(SW_SHOWNOACTIVATE);
  ExpectPageFits(pDlg->m_pStartPage, "start page");
  // The test pages come with "Start the test".
  pDlg->SendMessage(WM_VORLEK_START_TEST, 0, 0);
  ExpectPageFits(pDlg->m_pGreyPage, "grey page");
  ExpectPageFits(pDlg->m_pColourPage1, "first colour page");
  ExpectPageFits(pDlg->m_pColourPage2, "second colour page");
  ExpectPageFits(pDlg->m_pResultsPage, "results page");
  pDlg->DestroyWindow();
  delete pDlg;

  CLinkDlg link(NULL);
  ASSERT_TRUE(link.Create(IDD_LINK_DIALOG, NULL));
  ExpectPageFits(&link, "link dialog");
  link.DestroyWindow();
}
