// Ribbon page cases: a whole page painting itself (its background, tab row
// and groups) at the four widths its layout knows (every group at its
// fullest, groups reduced, some groups collapsed, every group collapsed),
// and its tab row (as high as the tallest look's tabs) narrowed until the
// separators between the tabs show.
//
// The page is a hidden window in a hidden frame. Its tree has the tab pages
// Home, Insert, Page Layout, References, Review and View; Home shows four
// groups of three or four commands with the sample icon, which go from large
// to medium and keep their text, so that a reduced group is wider than its
// collapsed button. The widths are found from the page's own measurements,
// so every look shows the same four states.

#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/RibbonSamples.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <algorithm>
#include <functional>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const char* const kProfile = "painter-cases-ribbon-page";

// A page with a tab row as high as the look's tabs.
class SamplePage : public CExtRibbonPage {
 public:
  INT GetTabRowHeight() const override {
    return g_PaintManagerHolder.GetManager()->GetRibbonTabHeight(const_cast<SamplePage*>(this));
  }
};

struct PageWindows {
  CFrameWnd* pFrame = NULL;
  SamplePage* pPage = NULL;
  CExtRibbonNode root;

  PageWindows() {
    pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, "ribbon page cases", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300))) return;
    g_CmdManager->EnsureProfile(kProfile, pFrame->m_hWnd);
    pPage = new SamplePage;
    if (!pPage->Create("ribbon page", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP)) {
      delete pPage;
      pPage = NULL;
      return;
    }
    UINT nId = 0x7B00;
    CExtRibbonNodeTabPageCollection* pTabs = painter_cases::AddRibbonSampleTabPages(
        root, nId, {"Home", "Insert", "Page Layout", "References", "Review", "View"},
        {{"Edit", {"Paste", "Cut", "Copy", "Find"}},
         {"Font", {"Bold", "Italic", "Grow", "Clear"}},
         {"Lines", {"Left", "Centre", "Right", "Indent"}},
         {"Styles", {"Normal", "Heading", "Title"}}});
    // Large down to level 9, then medium with the text: a group of small
    // buttons (icons alone, one or two narrow columns) is hardly wider than
    // its collapsed button, and a row of them is narrower than the row with
    // one group collapsed, so no width would show some groups collapsed.
    CExtRibbonNode::CLayoutRules arrRules;
    arrRules.Add(DWORD(9) | (DWORD(2) << 5));
    arrRules.Add(DWORD(8) | (DWORD(1) << 5));
    CExtCustomizeCmdTreeNode* pHome = pTabs->GetChildAt(0);
    for (int g = 0; g < pHome->GetChildCount(); ++g)
      for (int c = 0; c < pHome->GetChildAt(g)->GetChildCount(); ++c)
        static_cast<CExtRibbonNode*>(pHome->GetChildAt(g)->GetChildAt(c))->SetLayoutRules(arrRules);
    pPage->SetButtonsFromNode(&root);
  }
};

PageWindows& Windows() {
  static PageWindows* s_pWindows = new PageWindows;  // lives as long as the program
  return *s_pWindows;
}

// Sizes the page and lets it lay itself out.
void Place(SamplePage& page, INT nWidth, INT nHeight) {
  ::SetWindowPos(page.m_hWnd, NULL, 0, 0, std::max<INT>(nWidth, 1), std::max<INT>(nHeight, 1),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  page.PlaceButtons();
}

// The width of the row of groups with every group expanded at the level.
INT RowWidthAt(SamplePage& page, INT nLevel) {
  page.ApplyVisualLevel(NULL, nLevel, true, false, true);
  CClientDC dc(&page);
  return page.MeasureGroupRow(dc, 0, 0, false).cx;
}

// Where the four states of the layout lie: every group at its fullest, some
// reduced, some collapsed, all collapsed.
INT WidthForState(SamplePage& page, int nState, INT nHeight) {
  const INT nFull = RowWidthAt(page, 10);
  const INT nReduced = RowWidthAt(page, page.GetLowerVisualLevel());
  switch (nState) {
    case 0:
      return nFull;
    case 1:
      return (nFull + nReduced) / 2;
    case 2:
      return nReduced - 1;
    default:
      break;
  }
  // Everything collapsed: as wide as the collapsed row, which the groups
  // reach last.
  Place(page, 1, nHeight);
  CClientDC dc(&page);
  return page.MeasureGroupRow(dc, 0, 0, false).cx;
}

// The sum of the tabs' widths when they all fit.
INT TabsWidth(SamplePage& page, INT nHeight) {
  Place(page, 4000, nHeight);
  INT nSum = 0;
  for (int i = 0; i < page.GetTabPageButtonCount(); ++i) nSum += page.GetTabPageButtonAt(i)->CalcPaintRect().Width();
  return nSum;
}

void PaintPage(const Paint& p, const std::function<INT(SamplePage&, INT)>& width) {
  SamplePage* pPage = Windows().pPage;
  if (pPage == NULL) return p.CouldNotMake("the ribbon page");
  const INT nHeight = pPage->CalcLayoutByMode(0, 100).cy;
  const INT nWidth = width(*pPage, nHeight);
  painter_cases::PaintAtWindowOrigin(p, pPage->m_hWnd, [&](const CRect&) {
    Place(*pPage, nWidth, nHeight);
    pPage->DoPaint(&p.dc);
  });
}

}  // namespace

CExtRibbonPage* painter_cases::PlaceRibbonSamplePage(int nState) {
  SamplePage* pPage = Windows().pPage;
  if (pPage == NULL) return NULL;
  const INT nHeight = pPage->CalcLayoutByMode(0, 100).cy;
  Place(*pPage, WidthForState(*pPage, nState, nHeight), nHeight);
  return pPage;
}

PAINTER_CASES(RibbonPage) {
  AddCase({"Ribbon page", "page at four widths", "CExtRibbonPage::PlaceButtons, DoPaint",
           {"full", "reduced", "partly collapsed", "collapsed"}, CSize(760, 150), [](const Paint& p) {
             PaintPage(p, [&](SamplePage& page, INT nHeight) { return WidthForState(page, p.nState, nHeight); });
           }});
  AddCase({"Ribbon page", "tab row narrowed", "CExtRibbonPage::PlaceTabRow, DoPaint",
           {"fits", "narrowed", "with separators"}, CSize(400, 26), [](const Paint& p) {
             PaintPage(p, [&](SamplePage& page, INT nHeight) {
               // Narrowed by a fifth the separators stay hidden; by half they
               // show.
               const INT nTabs = TabsWidth(page, nHeight);
               const INT kPercent[] = {100, 80, 50};
               return ::MulDiv(nTabs, kPercent[std::min(p.nState, 2)], 100);
             });
           }});
}
