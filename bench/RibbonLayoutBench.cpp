// Relayout of a ribbon page while the user drags the frame's edge: a page of
// 8 tab pages, each with 6 groups of 8 buttons, laid out at every width from
// 300 to 1,600 pixels in steps of 20 (the selected page's groups lose levels
// and collapse as the page narrows). One call sizes the page's frame to all
// 66 widths, in the classic and Office 2007 looks. Run bench/ribbon_layout.sh
// for the time per layout as a share of a 60 Hz frame.
// The bar cases size a skinned frame with the whole bar in its caption to
// the same widths and repaint it at each step; the floor cases do the same
// with a plain frame and a skinned frame that hold no bar. With --first the
// page and bar cases time their first sweep after the page or the shown
// frame is made: the cold cost of a person's first drag.

#include "bench/support/Bench.h"
#include "classlib/CFrameWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

const int kTabs = 8, kGroups = 6, kButtons = 8;
const int kFirstWidth = 300, kLastWidth = 1600, kWidthStep = 20;

void Fail(const char* pszWhat) {
  std::fprintf(stderr, "ribbon layout bench: %s\n", pszWhat);
  std::exit(1);
}

// Tab pages of groups; in each group the buttons fall from large to medium
// to small with the default rules, and later groups collapse earlier. The
// first page is selected.
CExtRibbonNodeTabPageCollection* BuildTabPages() {
  UINT nId = 0x7000;
  auto* pTabs = new CExtRibbonNodeTabPageCollection;
  for (int t = 0; t < kTabs; ++t) {
    CString strTab;
    strTab.Format("Tab %d", t + 1);
    auto* pTab = new CExtRibbonNodeTabPage(++nId, 0, NULL, 0, strTab);
    pTabs->InsertChild(NULL, pTab);
    for (int g = 0; g < kGroups; ++g) {
      CString strGroup;
      strGroup.Format("Group %d", g + 1);
      auto* pGroup = new CExtRibbonNodeGroup(++nId, 0, NULL, 0, strGroup);
      pGroup->SetLayoutParam(10 - g % 3);
      pTab->InsertChild(NULL, pGroup);
      for (int b = 0; b < kButtons; ++b) {
        CString strButton;
        strButton.Format("Command %d", b + 1);
        pGroup->InsertChild(NULL, new CExtRibbonNode(++nId, 0, NULL, 0, strButton));
      }
    }
  }
  pTabs->SetSelectedPageIndex(0);
  return pTabs;
}

struct Host {
  // The frame is a child of a plain window: sizing it runs its layout, which
  // sizes the page, without the costs of sizing a top-level window (the
  // whole bar in a top-level frame is measured by the bar cases).
  CWnd* pTop = NULL;
  CFrameWnd* pFrame = NULL;
  CExtRibbonPage* pPage = NULL;
  CExtRibbonNode root;
};

Host& TheHost() {
  static Host* pHost = [] {
    Host* h = new Host;
    h->pTop = new CWnd;
    if (!h->pTop->CreateEx(0, AfxRegisterWndClass(0), "Ribbon layout bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(0, 0, 1700, 300), NULL, 0))
      Fail("the window could not be made");
    h->pFrame = new CFrameWnd;
    if (!h->pFrame->Create(NULL, "Ribbon layout frame", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                           CRect(0, 0, 1600, 250), h->pTop))
      Fail("the frame could not be made");
    h->pPage = new CExtRibbonPage;
    if (!h->pPage->Create("ribbon", h->pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP))
      Fail("the page could not be made");
    h->root.InsertChild(NULL, BuildTabPages());
    if (!h->pPage->SetButtonsFromNode(&h->root) || h->pPage->GetGroupButtonCount() != kGroups ||
        h->pPage->GetTabPageButtonCount() != kTabs)
      Fail("the page's buttons could not be made");
    return h;
  }();
  return *pHost;
}

// Each width as a drag step gives it: the frame is sized to the width, and
// its layout sizes the page, which lays itself out.
void LayOutAtEveryWidth() {
  Host& h = TheHost();
  for (int cx = kFirstWidth; cx <= kLastWidth; cx += kWidthStep) {
    h.pFrame->SetWindowPos(NULL, 0, 0, cx, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    CRect rcPage;
    h.pPage->GetClientRect(&rcPage);
    if (rcPage.Width() != cx) Fail("the page did not follow the frame's width");
  }
}

struct Look {
  const char* name;
  std::function<CExtPaintManager*()> create;
};

const Look kLooks[] = {
    {"Office 2000", [] { return new CExtPaintManager; }},
    {"Office 2007 R2 Luna Blue", [] { return new CExtPaintManagerOffice2007_R2_LunaBlue; }},
};
const Look kBarLooks[] = {
    {"Office 2007 R2 Luna Blue", [] { return new CExtPaintManagerOffice2007_R2_LunaBlue; }},
};

// Installs the look unless it is the one installed last.
void Install(const Look* pLook) {
  static const Look* s_pInstalled = NULL;
  if (s_pInstalled == pLook) return;
  if (!g_PaintManagerHolder.SelectPainter(pLook->create())) Fail("a look could not be installed");
  s_pInstalled = pLook;
}

// A frame that can be sized wider than the screen.
template <class TBase>
class WideFrame : public TBase {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
    if (message == WM_GETMINMAXINFO) {
      MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
      pInfo->ptMaxTrackSize.x = pInfo->ptMaxSize.x = 4000;
    }
    return lResult;
  }
};
using SkinnedFrame = WideFrame<CExtNCW<CFrameWnd>>;
using PlainFrame = WideFrame<CFrameWnd>;

struct BarHost {
  CFrameWnd* pFrame = NULL;
  CExtRibbonBar* pBar = NULL;
  CExtRibbonNode root;
  INT cxBorders = 0;
};

// Made under the look of the first bar case.
BarHost& TheBarHost() {
  static BarHost* pHost = [] {
    BarHost* h = new BarHost;
    h->pFrame = new SkinnedFrame;
    if (!h->pFrame->Create(NULL, "Document - Ribbon layout bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                           CRect(0, 0, 1700, 400)))
      Fail("the bar's frame could not be made");
    h->pFrame->m_bAutoMenuEnable = FALSE;
    h->pBar = new CExtRibbonBar;
    if (!h->pBar->Create("ribbon", h->pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP))
      Fail("the bar could not be made");
    h->root.InsertChild(NULL, new CExtRibbonNodeFile(0x6F00));
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    h->root.InsertChild(NULL, pQatb);
    for (UINT n = 0; n < 3; ++n) pQatb->InsertChild(NULL, new CExtRibbonNode(0x6F10 + n, 0, NULL, 0, "Quick"));
    h->root.InsertChild(NULL, BuildTabPages());
    if (!h->pBar->SetButtonsFromNode(&h->root) || h->pBar->GetGroupButtonCount() != kGroups ||
        h->pBar->GetTabPageButtonCount() != kTabs || h->pBar->GetFileButton() == NULL)
      Fail("the bar's buttons could not be made");
    h->pFrame->RecalcLayout();
    if (!h->pBar->IsInFrameCaption() || h->pBar->GetCaptionHeight() <= 0)
      Fail("the bar is not in the frame's caption");
    CRect rcWindow, rcClient;
    h->pFrame->GetWindowRect(&rcWindow);
    h->pFrame->GetClientRect(&rcClient);
    h->cxBorders = rcWindow.Width() - rcClient.Width();
    return h;
  }();
  return *pHost;
}

// The floor under the bar's figure: the same frames without a ribbon, a
// plain one and one skinned by the look.
BarHost& TheFloorHost(bool bSkinned) {
  static BarHost* s_pHosts[2] = {NULL, NULL};
  BarHost*& pHost = s_pHosts[bSkinned ? 1 : 0];
  if (pHost == NULL) {
    pHost = new BarHost;
    pHost->pFrame = bSkinned ? static_cast<CFrameWnd*>(new SkinnedFrame) : new PlainFrame;
    // Below the bar's frame: the two take turns on top, and neither uncovers
    // the other when it does.
    if (!pHost->pFrame->Create(NULL, "Document - Ribbon layout bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                               CRect(0, 500, 1700, 900)))
      Fail("the floor's frame could not be made");
    pHost->pFrame->m_bAutoMenuEnable = FALSE;
    CRect rcWindow, rcClient;
    pHost->pFrame->GetWindowRect(&rcWindow);
    pHost->pFrame->GetClientRect(&rcClient);
    pHost->cxBorders = rcWindow.Width() - rcClient.Width();
  }
  return *pHost;
}

// Each width as a drag step of the frame's edge gives it: the frame is
// sized so that its client area is the width wide, and it is repainted at
// once with its non-client area and its children. The frame is brought on
// top first, so that no other case's frame hides part of it.
void ResizeFrameToEveryWidth(BarHost& h) {
  h.pFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (int cx = kFirstWidth; cx <= kLastWidth; cx += kWidthStep) {
    h.pFrame->SetWindowPos(NULL, 0, 0, cx + h.cxBorders, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    h.pFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rc;
    if (h.pBar != NULL)
      h.pBar->GetClientRect(&rc);
    else
      h.pFrame->GetClientRect(&rc);
    if (rc.Width() != cx) Fail("the bar did not follow the frame's width");
  }
}

const bool g_registered = [] {
  for (const Look& look : kLooks) {
    const Look* pLook = &look;
    // Prepared as a person finds it before the first drag: the look
    // installed and the page made at its first width.
    bench::Registry().push_back({std::string("ribbon_layout/") + look.name,
                                 [pLook] {
                                   Install(pLook);
                                   LayOutAtEveryWidth();
                                 },
                                 std::string(), [pLook] {
                                   Install(pLook);
                                   TheHost();
                                 }});
  }
  for (const Look& look : kBarLooks) {
    const Look* pLook = &look;
    // Timed in turns with the skinned frame of its look: the multiple
    // compares the two at one speed of the machine.
    // Prepared as a person finds it before the first drag: the frame
    // shown and painted once.
    bench::Registry().push_back({std::string("ribbon_bar/") + look.name,
                                 [pLook] {
                                   Install(pLook);
                                   ResizeFrameToEveryWidth(TheBarHost());
                                 },
                                 std::string("ribbon_bar_floor/skinned ") + look.name, [pLook] {
                                   Install(pLook);
                                   TheBarHost().pFrame->RedrawWindow(
                                       NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                 }});
  }
  // Not held to the bar's target: what a step costs without the ribbon.
  bench::Registry().push_back({"ribbon_bar_floor/plain frame", [] {
                                 Install(&kBarLooks[0]);
                                 ResizeFrameToEveryWidth(TheFloorHost(false));
                               }});
  for (const Look& look : kBarLooks) {
    const Look* pLook = &look;
    bench::Registry().push_back({std::string("ribbon_bar_floor/skinned ") + look.name, [pLook] {
                                   Install(pLook);
                                   ResizeFrameToEveryWidth(TheFloorHost(true));
                                 }});
  }
  return true;
}();

}  // namespace
