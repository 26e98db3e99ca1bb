// The ribbon options dialog: its page list, the pages the bar registers,
// showing a page by clicking its item, OK and Cancel on every page, the
// minimum size and the header band of a page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonOptionsTestIds.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonOptionsDialog.h"
#include "uilib/ribbon/CExtRibbonOptionsPage.h"

using testing_support::WaitFor;

// A page that counts the calls of its dialog.
class OptTestPageBase : public CExtRibbonOptionsPage {
 public:
  explicit OptTestPageBase(UINT nId) : CExtRibbonOptionsPage(nId), m_nId(nId) {}
  UINT GetPageDialogId() const override { return m_nId; }
  bool OnPageInit() override {
    ++m_nInit;
    return true;
  }
  void OnApplyPage() override { ++m_nApply; }
  void OnCancelPage() override { ++m_nCancel; }
  UINT m_nId;
  INT m_nInit = 0, m_nApply = 0, m_nCancel = 0;
};

class OptTestPageAlpha : public OptTestPageBase {
  DECLARE_DYNCREATE(OptTestPageAlpha)
 public:
  OptTestPageAlpha() : OptTestPageBase(IDD_OPTT_PAGE_ALPHA) {}
};
IMPLEMENT_DYNCREATE(OptTestPageAlpha, CExtRibbonOptionsPage)

class OptTestPageBeta : public OptTestPageBase {
  DECLARE_DYNCREATE(OptTestPageBeta)
 public:
  OptTestPageBeta() : OptTestPageBase(IDD_OPTT_PAGE_BETA) {}
};
IMPLEMENT_DYNCREATE(OptTestPageBeta, CExtRibbonOptionsPage)

class OptTestPageBlank : public OptTestPageBase {
  DECLARE_DYNCREATE(OptTestPageBlank)
 public:
  OptTestPageBlank() : OptTestPageBase(IDD_OPTT_PAGE_BLANK) {}
};
IMPLEMENT_DYNCREATE(OptTestPageBlank, CExtRibbonOptionsPage)

namespace {

// A bar that registers the given page classes only (the library's own
// page needs a ribbon tree, which these tests' bar has not).
class PagesBar : public CExtRibbonBar {
 public:
  std::vector<CRuntimeClass*> m_classes;
  void RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& arr) override {
    CExtRibbonPage::RegisterOptionsPages(arr);
    for (CRuntimeClass* p : m_classes) arr.Add(p);
  }
};

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

class RibbonOptionsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
    m_host.ShowAndWait();
    // The bar only needs a window under the host frame.
    m_hWndBar = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 40,
                                  m_host.hwnd(), NULL, NULL, NULL);
    ASSERT_NE(HWND(NULL), m_hWndBar);
    ASSERT_TRUE(m_bar.Attach(m_hWndBar));
  }
  void TearDown() override {
    if (m_pDlg != NULL && m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
    delete m_pDlg;
    m_bar.Detach();
    if (m_hWndBar != NULL) ::DestroyWindow(m_hWndBar);
  }
  // Opens the dialog modeless; the result of its start is not its window's.
  CExtRibbonOptionsDialog& Open(UINT nIdInitial, std::vector<CRuntimeClass*> classes) {
    if (m_pDlg != NULL) {
      if (m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
      delete m_pDlg;
    }
    m_bar.m_classes = std::move(classes);
    m_pDlg = new CExtRibbonOptionsDialog(nIdInitial, &m_bar, CWnd::FromHandle(m_host.hwnd()));
    EXPECT_TRUE(m_pDlg->Create(CExtRibbonOptionsDialog::IDD, CWnd::FromHandle(m_host.hwnd())));
    m_pDlg->ShowWindow(SW_SHOW);
    m_pDlg->UpdateWindow();
    return *m_pDlg;
  }
  std::vector<OptTestPageBase*> Pages() {
    std::vector<OptTestPageBase*> pages;
    for (CWnd* p = m_pDlg->GetWindow(GW_CHILD); p != NULL; p = p->GetWindow(GW_HWNDNEXT)) {
      CWnd* pPermanent = CWnd::FromHandlePermanent(p->GetSafeHwnd());
      if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage)))
        pages.push_back(static_cast<OptTestPageBase*>(pPermanent));
    }
    return pages;
  }
  // The dialog ids of the visible pages, in Z order.
  std::vector<UINT> ShownPages() {
    std::vector<UINT> ids;
    for (OptTestPageBase* p : Pages())
      if (p->IsWindowVisible()) ids.push_back(p->GetPageDialogId());
    return ids;
  }
  Item* ListItem(INT i) {
    Item* pGroup = m_pDlg->m_wndTabs.GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
    return pGroup != NULL ? pGroup->GetRelatedItem(Item::RELATION_CHILD, i) : NULL;
  }
  // The list item's page.
  UINT SelectedPage() {
    Item* pGroup = m_pDlg->m_wndTabs.GetRootItem()->GetRelatedItem(Item::RELATION_FIRST_CHILD);
    Item* pSel = pGroup != NULL ? pGroup->GetSelectedChild() : NULL;
    return pSel != NULL ? reinterpret_cast<OptTestPageBase*>(pSel->GetUserData())->GetPageDialogId()
                        : 0;
  }

  testing_support::TestWindow m_host{RECT{60, 60, 760, 600}, nullptr,
                                     WS_OVERLAPPEDWINDOW | WS_VISIBLE};
  HWND m_hWndBar = NULL;
  PagesBar m_bar;
  CExtRibbonOptionsDialog* m_pDlg = NULL;
};

TEST_F(RibbonOptionsDialogTest, WithoutPageClassesOnlyTheEmptyListAndTheEmptyLabel) {
  CExtRibbonOptionsDialog& dlg = Open(0, {});
  ASSERT_TRUE(dlg.m_wndTabs.GetSafeHwnd() != NULL);
  EXPECT_EQ(0, dlg.m_wndTabs.GetRootItem()->GetChildCount());
  EXPECT_TRUE(dlg.m_labelEmpty.IsWindowVisible());
  CString strEmpty;
  dlg.m_labelEmpty.GetWindowText(strEmpty);
  EXPECT_STREQ("Empty", strEmpty);
  CString strCaption;
  dlg.GetWindowText(strCaption);
  EXPECT_STREQ("Options", strCaption);
  EXPECT_TRUE(Pages().empty());
  // The list took the options style and a border.
  EXPECT_EQ(DWORD(CExtRibbonOptionsTabsWnd::STYLE_OPTIONS_TABS),
            dlg.m_wndTabs.GetToolBoxStyle() & CExtRibbonOptionsTabsWnd::STYLE_OPTIONS_TABS);
  EXPECT_NE(0u, dlg.m_wndTabs.GetStyle() & WS_BORDER);
}

TEST_F(RibbonOptionsDialogTest, TheInitialPageIdPicksThePageShownAndSelected) {
  const struct {
    UINT nInitial;
    UINT nShown;
  } kCases[] = {
      {0, IDD_OPTT_PAGE_ALPHA},  // no quick access toolbar page: the first
      {IDD_OPTT_PAGE_ALPHA, IDD_OPTT_PAGE_ALPHA},
      {IDD_OPTT_PAGE_BETA, IDD_OPTT_PAGE_BETA},
      {IDD_OPTT_PAGE_BLANK, IDD_OPTT_PAGE_BLANK},
      {4242, IDD_OPTT_PAGE_ALPHA},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nInitial);
    CExtRibbonOptionsDialog& dlg = Open(c.nInitial, {RUNTIME_CLASS(OptTestPageAlpha),
                                                     RUNTIME_CLASS(OptTestPageBeta),
                                                     RUNTIME_CLASS(OptTestPageBlank)});
    ASSERT_EQ(3u, Pages().size());
    EXPECT_EQ(std::vector<UINT>{c.nShown}, ShownPages());
    EXPECT_EQ(c.nShown, SelectedPage());
    EXPECT_FALSE(dlg.m_labelEmpty.IsWindowVisible());
    // Items in the order of the classes, titled by the header texts; the
    // pages cover the "Empty" label's place.
    ASSERT_NE(nullptr, ListItem(1));
    EXPECT_STREQ("Alpha settings", ListItem(0)->GetText());
    EXPECT_STREQ("Beta settings", ListItem(1)->GetText());
    CRect rcEmpty, rcPage;
    dlg.m_labelEmpty.GetWindowRect(&rcEmpty);
    for (OptTestPageBase* p : Pages()) {
      EXPECT_EQ(1, p->m_nInit);
      p->GetWindowRect(&rcPage);
      EXPECT_EQ(rcEmpty, rcPage);
    }
  }
}

TEST_F(RibbonOptionsDialogTest, ClickingAnItemShowsThatPageOnly) {
  CExtRibbonOptionsDialog& dlg =
      Open(0, {RUNTIME_CLASS(OptTestPageAlpha), RUNTIME_CLASS(OptTestPageBeta),
               RUNTIME_CLASS(OptTestPageBlank)});
  ::SetForegroundWindow(dlg.GetSafeHwnd());
  const UINT kOrder[] = {IDD_OPTT_PAGE_BETA, IDD_OPTT_PAGE_BLANK, IDD_OPTT_PAGE_ALPHA,
                         IDD_OPTT_PAGE_BETA};
  const INT kIndex[] = {1, 2, 0, 1};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    dlg.m_wndTabs.UpdateWindow();
    CRect rc = dlg.m_wndTabs.GetItemRect(ListItem(kIndex[i]));
    ASSERT_FALSE(rc.IsRectEmpty());
    POINT pt = {rc.CenterPoint().x, rc.CenterPoint().y};
    dlg.m_wndTabs.ClientToScreen(&pt);
    testing_support::input::Click(pt);
    EXPECT_TRUE(WaitFor([&] { return ShownPages() == std::vector<UINT>{kOrder[i]}; }));
    EXPECT_EQ(kOrder[i], SelectedPage());
  }
}

TEST_F(RibbonOptionsDialogTest, OkAndCancelReachEveryPageOnce) {
  for (const UINT nCommand : {UINT(IDOK), UINT(IDCANCEL)}) {
    SCOPED_TRACE(nCommand);
    CExtRibbonOptionsDialog& dlg =
        Open(0, {RUNTIME_CLASS(OptTestPageAlpha), RUNTIME_CLASS(OptTestPageBeta)});
    const std::vector<OptTestPageBase*> pages = Pages();
    ASSERT_EQ(2u, pages.size());
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, BN_CLICKED), 0);
    for (OptTestPageBase* p : pages) {
      EXPECT_EQ(nCommand == IDOK ? 1 : 0, p->m_nApply);
      EXPECT_EQ(nCommand == IDCANCEL ? 1 : 0, p->m_nCancel);
    }
  }
}

TEST_F(RibbonOptionsDialogTest, TheDialogKeepsFiveSixthsOfItsWidthAndSevenEighthsOfItsHeight) {
  CExtRibbonOptionsDialog& dlg = Open(0, {RUNTIME_CLASS(OptTestPageAlpha)});
  CRect rcFirst;
  dlg.GetWindowRect(&rcFirst);
  // What the window system's sizing loop asks before it clamps a drag.
  const CSize sizeMin(::MulDiv(rcFirst.Width(), 5, 6), ::MulDiv(rcFirst.Height(), 7, 8));
  MINMAXINFO mmi = {};
  dlg.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  EXPECT_EQ(sizeMin, CSize(mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y));
  dlg.SetWindowPos(NULL, 0, 0, sizeMin.cx, sizeMin.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rcNow;
  dlg.GetWindowRect(&rcNow);
  // The page list kept its width and the page its place beside it.
  CRect rcList, rcPage;
  dlg.m_wndTabs.GetWindowRect(&rcList);
  Pages()[0]->GetWindowRect(&rcPage);
  EXPECT_LT(rcList.right, rcPage.left);
  EXPECT_LE(rcPage.right, rcNow.right);
}

TEST_F(RibbonOptionsDialogTest, APageWithAnEmptyHeaderTextPaintsTheBandOnly) {
  CExtRibbonOptionsDialog& dlg =
      Open(0, {RUNTIME_CLASS(OptTestPageAlpha), RUNTIME_CLASS(OptTestPageBlank)});
  (void)dlg;
  const std::vector<OptTestPageBase*> pages = Pages();
  ASSERT_EQ(2u, pages.size());
  OptTestPageBase* pTitled = pages[0]->GetPageDialogId() == IDD_OPTT_PAGE_ALPHA ? pages[0] : pages[1];
  OptTestPageBase* pBlank = pages[0] == pTitled ? pages[1] : pages[0];
  ASSERT_FALSE(pBlank->m_bmpHeader.IsEmpty());
  EXPECT_EQ(CSize(664, 89), pBlank->m_bmpHeader.GetSize());
  EXPECT_TRUE(pBlank->m_strHeaderText.IsEmpty());
  const int cx = 700, cy = 140;
  // What the band alone on white looks like.
  testing_support::DibSurface expected(cx, cy);
  expected.Fill(RGB(255, 255, 255));
  const RECT rcBand = {0, 0, 664, 89};
  pBlank->m_bmpHeader.DrawRect(expected.dc(), rcBand, rcBand, SRCCOPY);
  const RECT rcAll = {0, 0, cx, cy};
  auto Paint = [&](OptTestPageBase* pPage, testing_support::DibSurface& surface) {
    surface.Fill(RGB(255, 0, 255));
    CDC dc;
    dc.Attach(surface.dc());
    pPage->PaintPageBackground(dc, rcAll);
    dc.Detach();
  };
  testing_support::DibSurface blank(cx, cy), titled(cx, cy);
  Paint(pBlank, blank);
  Paint(pTitled, titled);
  int nDiffBlank = 0, nDiffTitled = 0, nDark = 0;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      const COLORREF e = expected.Pixel(x, y);
      if (blank.Pixel(x, y) != e) ++nDiffBlank;
      if (titled.Pixel(x, y) != e) ++nDiffTitled;
      const COLORREF t = titled.Pixel(x, y);
      if (GetRValue(t) < 80 && GetGValue(t) < 80 && GetBValue(t) < 80) ++nDark;
    }
  EXPECT_EQ(0, nDiffBlank);
  // The same band with a header text differs by the text's black pixels.
  EXPECT_GT(nDiffTitled, 20);
  EXPECT_GT(nDark, 20);
  // The band is not white itself: at its top left it is drawn.
  EXPECT_NE(RGB(255, 255, 255), blank.Pixel(2, 2));
  EXPECT_EQ(RGB(255, 255, 255), blank.Pixel(680, 120));
}

TEST_F(RibbonOptionsDialogTest, ScreenshotsInThreeLooks) {
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.make());
    CExtRibbonOptionsDialog& dlg =
        Open(IDD_OPTT_PAGE_BETA, {RUNTIME_CLASS(OptTestPageAlpha), RUNTIME_CLASS(OptTestPageBeta)});
    ::RedrawWindow(dlg.GetSafeHwnd(), NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rc;
    dlg.GetWindowRect(&rc);
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    ASSERT_TRUE(WaitFor([&] {
      testing_support::CaptureScreen(dlg.GetSafeHwnd(), surface);
      // The shown page's band is on the screen.
      CRect rcPage;
      Pages()[1]->GetWindowRect(&rcPage);
      RGBQUAD q = {};
      return Pages()[1]->m_bmpHeader.GetPixelColor(3, 3, q) &&
             surface.Pixel(rcPage.left - rc.left + 4, rcPage.top - rc.top + 4) ==
                 RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }));
    surface.SavePng(std::string("ribbon-options-") + look.name + ".png");
  }
  g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager));
}

}  // namespace
