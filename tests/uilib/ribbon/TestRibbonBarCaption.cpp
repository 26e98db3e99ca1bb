// The ribbon bar's caption row and its place in a skinned frame: where the
// File button and the quick access buttons go with and without the frame's
// caption, the frame parts the bar hides or moves, the relay of the caption
// strip's right clicks to the frame, and the cover window over the frame
// while the bar changes its geometry.

#include "uilib/ribbon/CExtRibbonBar.h"

#include "classlib/CFrameWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using ribbon_tests::ClientRectOf;
using ribbon_tests::SkinnedFrame;
using testing_support::WaitFor;

namespace {

// Quick access buttons of one width for all, 22 pixels high.
class FixedQatbButton : public CExtRibbonButton {
  DECLARE_DYNCREATE(FixedQatbButton)

 public:
  static INT s_nWidth;
  CSize MeasureButton(CDC&, const SIZE&, bool) override { return CSize(s_nWidth, 22); }
};
IMPLEMENT_DYNCREATE(FixedQatbButton, CExtRibbonButton)
INT FixedQatbButton::s_nWidth = 22;

class FixedQatbNode : public CExtRibbonNode {
 public:
  explicit FixedQatbNode(UINT nCmdId) : CExtRibbonNode(nCmdId, 0, NULL, 0, "Command") {}
  CRuntimeClass* GetButtonRuntimeClass() override { return RUNTIME_CLASS(FixedQatbButton); }
};

// A tab of a fixed width.
class FixedTab : public CExtRibbonButtonTabPage {
 public:
  explicit FixedTab(CExtToolControlBar* pBar) : CExtRibbonButtonTabPage(pBar, 0) {}
  CSize MeasureButton(CDC&, const SIZE& sizeDefault, bool) override {
    return CSize(40, sizeDefault.cy);
  }
};

// A bar whose quick access alignment below the ribbon is chosen.
class TestBar : public CExtRibbonBar {
 public:
  INT m_nAlign = 0;
  INT GetQatbAlignment() const override { return m_nAlign; }
};

// Records the non-client mouse buttons a window receives, in front of every
// other handler of the window (the menu bar hooks its frame too), and keeps
// the right button's from opening the system menu.
class NcButtonRecorder {
 public:
  std::vector<std::pair<UINT, WPARAM>> m_ncButtons;
  explicit NcButtonRecorder(HWND hWnd) : m_hWnd(hWnd) {
    s_pCurrent = this;
    m_pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
  }
  ~NcButtonRecorder() {
    if (::IsWindow(m_hWnd))
      ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
    s_pCurrent = NULL;
  }

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NcButtonRecorder* p = s_pCurrent;
    if (message > WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) {
      p->m_ncButtons.push_back({message, wParam});
      if (message == WM_NCRBUTTONDOWN || message == WM_NCRBUTTONUP) return 0;
    }
    return ::CallWindowProcA(p->m_pfnOld, hWnd, message, wParam, lParam);
  }
  static NcButtonRecorder* s_pCurrent;
  HWND m_hWnd;
  WNDPROC m_pfnOld = NULL;
};
NcButtonRecorder* NcButtonRecorder::s_pCurrent = NULL;

class RibbonBarCaptionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CExtPopupMenuWnd::CancelMenuTracking();
    if (m_pFrame != NULL && ::IsWindow(m_pFrame->GetSafeHwnd())) m_pFrame->DestroyWindow();
    FixedQatbButton::s_nWidth = 22;
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  }

  // A frame (skinned or plain) holding a bar with a File button, nQatb quick
  // access buttons (the expand button hidden) and one tab, nWidth wide.
  void Open(CRuntimeClass* pLook, bool bSkinned, int nQatb, bool bQatbAbove, INT nAlign = 0,
            int nWidth = 500, bool bVisible = true) {
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(pLook));
    const DWORD dwStyle = WS_OVERLAPPEDWINDOW | (bVisible ? WS_VISIBLE : 0);
    const CRect rcFrame(80, 80, 80 + nWidth + 40, 80 + 320);
    if (bSkinned) {
      m_pSkinned = new SkinnedFrame;
      m_pFrame = m_pSkinned;
    } else {
      m_pFrame = new CFrameWnd;
    }
    ASSERT_TRUE(m_pFrame->Create(NULL, "Ribbon frame", dwStyle, rcFrame));
    m_pFrame->m_bAutoMenuEnable = FALSE;
    // The frame docks the bar across its client area: nWidth wide.
    const CRect rcFrameClient = ClientRectOf(m_pFrame);
    m_pFrame->SetWindowPos(NULL, 0, 0, rcFrame.Width() + nWidth - rcFrameClient.Width(), rcFrame.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBar = new TestBar;
    m_pBar->m_bAutoDelete = TRUE;
    m_pBar->m_nAlign = nAlign;
    ASSERT_TRUE(m_pBar->Create("ribbon", m_pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    m_root.reset(new CExtRibbonNode);
    auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
    m_root->InsertChild(NULL, pQatb);
    for (int i = 0; i < nQatb; ++i) pQatb->InsertChild(NULL, new FixedQatbNode(3101 + i));
    ASSERT_TRUE(m_pBar->SetButtonsFromNode(m_root.get()));
    if (CExtBarButton* pExpand = m_pBar->GetQatbExpandButton())
      pExpand->ChangeStyleBits(CExtBarButton::STYLE_HIDDEN, 0);
    ASSERT_EQ(nQatb + (nQatb > 0 ? 1 : 0), m_pBar->GetQatbButtonCount());
    ASSERT_TRUE(m_pBar->CreateFileButton());
    m_pTab = new FixedTab(m_pBar);
    ASSERT_TRUE(m_pBar->InsertButtonObject(m_pBar->CountButtons(), m_pTab, false));
    m_pBar->SetQatbAboveRibbon(bQatbAbove, false);
    const CSize size = m_pBar->CalcLayoutByMode(0, nWidth);
    m_pBar->SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBar->PlaceButtons();
  }

  CRect Qatb(int i) const { return m_pBar->GetQatbButtonAt(i)->CalcPaintRect(); }
  CRect File() const { return m_pBar->GetFileButton()->CalcPaintRect(); }

  std::unique_ptr<CExtRibbonNode> m_root;
  CFrameWnd* m_pFrame = NULL;
  SkinnedFrame* m_pSkinned = NULL;
  TestBar* m_pBar = NULL;
  FixedTab* m_pTab = NULL;
};

}  // namespace

TEST_F(RibbonBarCaptionTest, WithoutASkinnedFrameTheTabRowLeadsWithTheFileButtonAndTheQuickAccessButtons) {
  const struct {
    const char* name;
    CRuntimeClass* pLook;
  } kLooks[] = {{"classic", RUNTIME_CLASS(CExtPaintManager)},
                {"Office 2007 in a plain frame", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)}};
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Open(look.pLook, false, 2, true);
    EXPECT_FALSE(m_pBar->IsInFrameCaption());
    EXPECT_EQ(0, m_pBar->GetCaptionHeight());
    EXPECT_EQ(g_PaintManagerHolder.GetManager()->GetRibbonTabHeight(m_pBar), m_pBar->GetTabRowHeight());
    const CRect rcRow(0, 0, 500, m_pBar->GetTabRowHeight());
    EXPECT_EQ(5, File().left);
    EXPECT_EQ(rcRow.top + (rcRow.Height() - File().Height()) / 2, File().top);
    EXPECT_EQ(File().right + 5, Qatb(0).left);
    EXPECT_EQ(Qatb(0).right, Qatb(1).left);
    EXPECT_EQ(22, Qatb(1).Width());
    // Centred in the tab row.
    EXPECT_EQ((rcRow.Height() - 22) / 2, Qatb(0).top);
    EXPECT_EQ(Qatb(1).right + 2, m_pTab->CalcPaintRect().left);
    EXPECT_TRUE(m_pBar->m_rcQatb.IsRectEmpty());
    m_pFrame->DestroyWindow();
  }
}

TEST_F(RibbonBarCaptionTest, BelowTheRibbonTheQuickAccessRowAlignsItsButtons) {
  const struct {
    const char* name;
    INT nAlign;
    LONG nFirstLeft;  // in a row of 300 pixels, three buttons of 22
  } kRows[] = {
      {"centred: moved right by (300 - 66) / 2", 0, 117},
      {"right: the last button ends 2 pixels from the right", 1, 300 - 2 - 66},
      {"left: the first button starts 2 pixels from the left", 2, 2},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Open(RUNTIME_CLASS(CExtPaintManager), false, 3, false, row.nAlign, 300);
    ASSERT_EQ(300, ClientRectOf(m_pBar).Width());
    const CRect rcClient = ClientRectOf(m_pBar);
    const INT nBelow = m_pBar->GetQatbBelowHeight();
    ASSERT_GT(nBelow, 0);
    EXPECT_EQ(CRect(0, rcClient.bottom - nBelow, 300, rcClient.bottom), m_pBar->m_rcQatb);
    EXPECT_EQ(row.nFirstLeft, Qatb(0).left);
    for (int i = 1; i < 3; ++i) EXPECT_EQ(Qatb(i - 1).right, Qatb(i).left) << i;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m_pBar->m_rcQatb.top + (nBelow - 22) / 2, Qatb(i).top) << i;
    // The tab row keeps only the File button before the tabs.
    EXPECT_EQ(File().right + 5, m_pTab->CalcPaintRect().left);
    m_pFrame->DestroyWindow();
  }
}

TEST_F(RibbonBarCaptionTest, InTheCaptionTheBarJoinsTheFrameHidesItsIconAndKeepsItsButtons) {
  const CRuntimeClass* kLook = RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue);
  Open(const_cast<CRuntimeClass*>(kLook), true, 2, true);
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(m_pBar->IsInFrameCaption());
  EXPECT_EQ(static_cast<CExtNcFrameImpl*>(m_pSkinned), m_pBar->GetNcFrameImpl());
  EXPECT_EQ(static_cast<CExtNcFrameImpl::IExtNcFrameImplBridge*>(m_pBar), m_pSkinned->m_pNcFrameBridge);
  const INT nCaption = m_pBar->GetCaptionHeight();
  EXPECT_EQ(g_PaintManagerHolder.GetManager()->GetNcFrameCaptionHeight(m_pSkinned->IsHostActive(), m_pFrame),
            nCaption);
  ASSERT_GT(nCaption, 0);

  // The frame's client area reaches up over the caption band: only the
  // border lies above it.
  RECT rcBorders, rcBordersAndCaption;
  g_PaintManagerHolder.GetManager()->GetNcFrameBorderMetrics(rcBorders, rcBordersAndCaption, m_pFrame);
  CPoint ptClient(0, 0);
  m_pFrame->ClientToScreen(&ptClient);
  CRect rcWindow;
  m_pFrame->GetWindowRect(&rcWindow);
  EXPECT_EQ(rcBordersAndCaption.top - nCaption, ptClient.y - rcWindow.top);

  // The File button and the quick access buttons lie in the caption strip.
  EXPECT_LT(File().top, nCaption);
  const CRect rcQatb = m_pBar->m_rcQatb;
  EXPECT_EQ(File().right + 2, rcQatb.left);
  EXPECT_EQ(-1, rcQatb.top);
  EXPECT_EQ(Qatb(1).right + 2, rcQatb.right);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(rcQatb.PtInRect(Qatb(i).CenterPoint())) << i;
  EXPECT_EQ(File().right + 5, m_pTab->CalcPaintRect().left);

  // No icon and no system menu place while the ribbon is in the caption.
  RECT rcIcon = {0, 0, 16, 16};
  EXPECT_FALSE(m_pBar->IsCaptionIconVisible(&rcIcon));
  RECT rcSysMenu;
  m_pSkinned->QueryNcRect(rcSysMenu, HTSYSMENU, true, false, false, NULL);
  EXPECT_EQ(-32761, rcSysMenu.left);

  // The caption text goes right of the quick access toolbar. The frame's
  // buttons stay where the frame puts them however wide the toolbar is: a
  // quick access button that would reach them, or leave no caption to grab
  // the frame by, is left out instead.
  const struct {
    const char* name;
    INT nWidth;
    bool bLeftOut;
  } kRows[] = {{"room for the text", 22, false}, {"no room", 220, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    FixedQatbButton::s_nWidth = row.nWidth;
    m_pBar->PlaceButtons();
    m_pFrame->SendMessage(WM_NCPAINT, 0, 0);
    RECT rcText = m_pSkinned->m_rcNcText;
    UINT nFormat = 0;
    EXPECT_FALSE(m_pBar->LayoutCaption(&rcText, &nFormat));
    EXPECT_EQ(UINT(g_PaintManagerHolder.GetManager()->GetRibbonCaptionMetric(m_pBar)), nFormat);
    EXPECT_LE(m_pBar->m_rcCaptionText.left, m_pBar->m_rcCaptionText.right)
        << m_pBar->m_rcQatb.left << "," << m_pBar->m_rcQatb.right << " text " << rcText.left << ","
        << rcText.right;
    m_pSkinned->LayoutCaptionButtons();
    LONG nButtonsLeft = rcWindow.Width();
    for (UINT nSC : {UINT(SC_CLOSE), UINT(SC_MAXIMIZE), UINT(SC_MINIMIZE)}) {
      RECT rc;
      m_pSkinned->GetCaptionButtonRect(rc, nSC);
      EXPECT_GT(rc.left, 0) << nSC;
      EXPECT_LE(rc.right, rcWindow.Width()) << nSC;
      nButtonsLeft = std::min<LONG>(nButtonsLeft, rc.left);
    }
    for (int nHit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE, HTHELP}) {
      RECT rc = {0, 0, 0, 0};
      EXPECT_FALSE(m_pBar->GetNcPartRect(&rc, nHit, true, false, false, NULL)) << nHit;
    }
    // The quick access buttons shown end a grip's width before the frame's
    // buttons (the bar's client origin lies where the frame's does).
    CPoint ptOrigin(0, 0);
    m_pBar->ClientToScreen(&ptOrigin);
    ptOrigin.Offset(-rcWindow.left, -rcWindow.top);
    int nLeftOut = 0;
    for (int i = 0; i < 2; ++i) {
      if (Qatb(i).IsRectEmpty()) {
        ++nLeftOut;
        continue;
      }
      EXPECT_LE(Qatb(i).right + ptOrigin.x + 24, nButtonsLeft) << i;
    }
    EXPECT_EQ(row.bLeftOut, nLeftOut > 0);
    EXPECT_LT(nLeftOut, 2) << "the first button fits";
  }

  // A bar that goes leaves the frame without a partner: the frame paints
  // and hit-tests on its own.
  m_pBar->DestroyWindow();
  EXPECT_EQ(nullptr, m_pSkinned->m_pNcFrameBridge);
  m_pFrame->SendMessage(WM_NCPAINT, 0, 0);
  m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rcWindow.left + 60, rcWindow.top + 8));
}

TEST_F(RibbonBarCaptionTest, ARightClickInTheCaptionStripReachesTheFrameOutsideTheQuickAccessButtons) {
  Open(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, 2, true);
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(m_pBar->IsInFrameCaption());
  const INT nCaption = m_pBar->GetCaptionHeight();
  const CRect rcQatb = m_pBar->m_rcQatb;
  ASSERT_FALSE(rcQatb.IsRectEmpty());
  const struct {
    const char* name;
    CPoint pt;  // bar client coordinates
    bool bRelayed;
  } kRows[] = {
      {"in the caption right of the quick access toolbar", CPoint(rcQatb.right + 60, nCaption / 2), true},
      {"over a quick access button", Qatb(0).CenterPoint(), false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    CPoint ptScreen = row.pt;
    m_pBar->ClientToScreen(&ptScreen);
    ASSERT_EQ(m_pBar->GetSafeHwnd(), ::WindowFromPoint(ptScreen));
    NcButtonRecorder recorder(m_pFrame->GetSafeHwnd());
    testing_support::input::Click(ptScreen, true);
    const auto received = [&](UINT nMessage) {
      for (const auto& m : recorder.m_ncButtons)
        if (m.first == nMessage) return true;
      return false;
    };
    if (row.bRelayed) {
      ASSERT_TRUE(WaitFor([&] { return received(WM_NCRBUTTONDOWN); }));
      // The frame's own hit code for the point.
      const LRESULT nHit = m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
      EXPECT_EQ(HTCAPTION, nHit);
      for (const auto& m : recorder.m_ncButtons) EXPECT_EQ(WPARAM(nHit), m.second);
    } else {
      testing_support::PumpMessages(200);
      EXPECT_FALSE(received(WM_NCRBUTTONDOWN));
      EXPECT_FALSE(received(WM_NCRBUTTONUP));
    }
    // The bar handles the click after the relay in every case.
    EXPECT_FALSE(m_pBar->RelayCaptionMouseMessage(WM_RBUTTONDOWN, MK_RBUTTON, row.pt.x, row.pt.y));
    CExtPopupMenuWnd::CancelMenuTracking();
    WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); });
  }
}

TEST_F(RibbonBarCaptionTest, AGeometryChangeRunsUnderACoverOverTheFrameOnlyInTheCaptionOfAVisibleFrame) {
  const struct {
    const char* name;
    CRuntimeClass* pLook;
    bool bSkinned, bVisible, bCover;
  } kRows[] = {
      {"caption of a visible frame", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, true, true},
      {"caption of a hidden frame", RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, false, false},
      {"classic look", RUNTIME_CLASS(CExtPaintManager), true, true, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    Open(row.pLook, row.bSkinned, 2, true, 0, 500, row.bVisible);
    const HWND hWndFrame = m_pFrame->GetSafeHwnd();
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    // The popups of this thread that the frame owns.
    const auto coversNow = [&] {
      std::vector<HWND> v;
      struct Ctx {
        HWND hWndFrame;
        std::vector<HWND>* pv;
      } ctx = {hWndFrame, &v};
      ::EnumThreadWindows(
          ::GetCurrentThreadId(),
          [](HWND hWnd, LPARAM lParam) -> BOOL {
            Ctx* p = reinterpret_cast<Ctx*>(lParam);
            char szClass[32] = {};
            ::GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (::GetWindow(hWnd, GW_OWNER) == p->hWndFrame && lstrcmpiA(szClass, "Static") == 0)
              p->pv->push_back(hWnd);
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&ctx));
      return v;
    };
    bool bRan = false;
    std::vector<HWND> during;
    const HWND hWndActive = ::GetActiveWindow();
    m_pBar->RecalcUnderCover([&] {
      bRan = true;
      during = coversNow();
      for (HWND hWnd : during) {
        // Disabled, shown, without a title, exactly over the frame.
        EXPECT_FALSE(::IsWindowEnabled(hWnd));
        EXPECT_TRUE(::IsWindowVisible(hWnd));
        EXPECT_EQ(0, ::GetWindowTextLengthA(hWnd));
        EXPECT_NE(0, ::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_POPUP);
        CRect rcCover;
        ::GetWindowRect(hWnd, &rcCover);
        EXPECT_EQ(rcFrame, rcCover);
      }
      m_pBar->SetQatbAboveRibbon(false, false);
    });
    EXPECT_TRUE(bRan);
    ASSERT_EQ(row.bCover ? 1u : 0u, during.size());
    if (row.bCover) {
      // The cover left no trace and took no activation.
      EXPECT_FALSE(::IsWindow(during[0]));
      EXPECT_EQ(hWndActive, ::GetActiveWindow());
    }
    EXPECT_TRUE(coversNow().empty());
    // The change was laid out: the quick access buttons went below.
    EXPECT_FALSE(m_pBar->m_rcQatb.IsRectEmpty());
    EXPECT_TRUE(m_pBar->m_rcQatb.PtInRect(Qatb(0).CenterPoint()));
    EXPECT_EQ(ClientRectOf(m_pBar).bottom, m_pBar->m_rcQatb.bottom);
    m_pFrame->DestroyWindow();
  }
}

TEST_F(RibbonBarCaptionTest, UnderItsCoverTheFrameShowsAsItWasAndAWindowOverItStaysInSight) {
  Open(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, 2, true);
  CRect rcFrame;
  m_pFrame->GetWindowRect(&rcFrame);
  // A window of the program over the frame's right part, in front.
  testing_support::TestWindow over({rcFrame.right - 160, rcFrame.top + 100, rcFrame.right + 40, rcFrame.top + 240});
  over.ShowAndWait();
  const auto screenAt = [](POINT pt) {
    testing_support::FlushToScreen();
    const HDC hScreen = ::GetDC(NULL);
    const COLORREF clr = ::GetPixel(hScreen, pt.x, pt.y);
    ::ReleaseDC(NULL, hScreen);
    return clr;
  };
  const POINT ptOver = {rcFrame.right - 80, rcFrame.top + 170};
  const POINT ptCaption = {rcFrame.left + 200, rcFrame.top + 10};
  const COLORREF clrOver = ::GetSysColor(COLOR_WINDOW);
  ASSERT_TRUE(WaitFor([&] { return screenAt(ptOver) == clrOver; }));
  const COLORREF clrCaption = screenAt(ptCaption);
  ASSERT_NE(clrOver, clrCaption);
  bool bRan = false;
  m_pBar->RecalcUnderCover([&] {
    bRan = true;
    EXPECT_EQ(clrOver, screenAt(ptOver)) << "the window over the frame";
    EXPECT_EQ(clrCaption, screenAt(ptCaption)) << "the frame's caption as it was";
    m_pBar->SetQatbAboveRibbon(false, false);
  });
  EXPECT_TRUE(bRan);
  EXPECT_EQ(clrOver, screenAt(ptOver));
}

TEST_F(RibbonBarCaptionTest, TheFileMenusBottomButtonsGetTheLibrarysPicturesAndTextsUnlessGiven) {
  Open(RUNTIME_CLASS(CExtPaintManager), false, 0, true);
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY Query;
  const struct {
    const char* name;
    UINT nButton;
    const char* preset;  // the text the query brings, or null
    const char* expected;
  } kRows[] = {
      {"options", Query::BUTTON_OPTIONS, NULL, "Options"},
      {"exit", Query::BUTTON_EXIT, NULL, "Exit"},
      {"a text of the application stays", Query::BUTTON_EXIT, "Quit", "Quit"},
  };
  CExtPopupMenuWnd menu;
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    // Measured: no device context.
    Query query(&menu, row.nButton, NULL, CRect(0, 0, 0, 0), false, false);
    if (row.preset != NULL) query.m_sText = row.preset;
    m_pBar->SendMessage(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery,
                        reinterpret_cast<WPARAM>(&query), 0);
    EXPECT_NE(0, query.m_nFlags & Query::FLAG_ANSWERED);
    EXPECT_STREQ(row.expected, LPCTSTR(query.m_sText));
    // The pictures are drawn at the size of the menu's small icons.
    EXPECT_EQ(CSize(16, 16), query.m_icon.GetSize());
    // Wide enough for the picture and the text.
    EXPECT_GT(query.m_nWidth, 16 + 10);
  }
  // A File button that takes the bottom buttons over gets them with the
  // library's picture and text, and the look measures nothing.
  class PreparingFileButton : public CExtRibbonButtonFile {
   public:
    explicit PreparingFileButton(CExtToolControlBar* pBar) : CExtRibbonButtonFile(pBar) {}
    bool PrepareFileMenuItem(Query* pQuery, CExtCmdIcon& icon, CString& sText) override {
      m_sSeen = sText;
      m_bIcon = !icon.IsEmpty();
      pQuery->m_nWidth = 77;
      return true;
    }
    CString m_sSeen;
    bool m_bIcon = false;
  };
  auto* pTaking = new PreparingFileButton(m_pBar);
  ASSERT_TRUE(m_pBar->InsertButtonObject(m_pBar->CountButtons(), pTaking, false));
  CExtRibbonButtonFile* pOwnFile = m_pBar->m_pFileButton;
  m_pBar->m_pFileButton = pTaking;
  Query taken(&menu, Query::BUTTON_OPTIONS, NULL, CRect(0, 0, 0, 0), false, false);
  m_pBar->SendMessage(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery, reinterpret_cast<WPARAM>(&taken), 0);
  EXPECT_EQ(77, taken.m_nWidth);
  EXPECT_EQ(0, taken.m_nFlags & Query::FLAG_ANSWERED);
  EXPECT_STREQ("Options", LPCTSTR(pTaking->m_sSeen));
  EXPECT_TRUE(pTaking->m_bIcon);
  m_pBar->m_pFileButton = pOwnFile;

  // The two pictures differ.
  Query options(&menu, Query::BUTTON_OPTIONS, NULL, CRect(0, 0, 0, 0), false, false);
  Query exit(&menu, Query::BUTTON_EXIT, NULL, CRect(0, 0, 0, 0), false, false);
  m_pBar->SendMessage(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery, reinterpret_cast<WPARAM>(&options), 0);
  m_pBar->SendMessage(CExtPopupMenuWnd::g_nMsgRibbonFileMenuButtonQuery, reinterpret_cast<WPARAM>(&exit), 0);
  testing_support::DibSurface a(16, 16), b(16, 16);
  a.Fill(RGB(255, 255, 255));
  b.Fill(RGB(255, 255, 255));
  options.m_icon.PaintStateInRect(g_PaintManagerHolder.GetManager(), a.dc(), CRect(0, 0, 16, 16));
  exit.m_icon.PaintStateInRect(g_PaintManagerHolder.GetManager(), b.dc(), CRect(0, 0, 16, 16));
  // The exit picture is a red disc, the options picture a blue-grey wheel;
  // both leave the corners to the background.
  EXPECT_EQ(RGB(255, 255, 255), a.Pixel(0, 0));
  EXPECT_EQ(RGB(255, 255, 255), b.Pixel(0, 0));
  const COLORREF clrExit = b.Pixel(3, 8), clrOptions = a.Pixel(4, 8);
  EXPECT_GT(GetRValue(clrExit), GetBValue(clrExit) + 80);
  EXPECT_GT(GetBValue(clrOptions), GetRValue(clrOptions) + 20);
}

TEST_F(RibbonBarCaptionTest, APainterChangeMovesTheBarIntoTheCaptionAndOutAgain) {
  Open(RUNTIME_CLASS(CExtPaintManager), true, 2, true);
  EXPECT_FALSE(m_pBar->IsInFrameCaption());
  const auto captionOffset = [&] {
    CPoint pt(0, 0);
    m_pFrame->ClientToScreen(&pt);
    CRect rc;
    m_pFrame->GetWindowRect(&rc);
    return pt.y - rc.top;
  };
  const LONG nClassicOffset = captionOffset();

  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)));
  ASSERT_TRUE(m_pBar->IsInFrameCaption());
  EXPECT_EQ(static_cast<CExtNcFrameImpl::IExtNcFrameImplBridge*>(m_pBar), m_pSkinned->m_pNcFrameBridge);
  RECT rcBorders, rcBordersAndCaption;
  g_PaintManagerHolder.GetManager()->GetNcFrameBorderMetrics(rcBorders, rcBordersAndCaption, m_pFrame);
  EXPECT_EQ(rcBordersAndCaption.top - m_pBar->GetCaptionHeight(), captionOffset());
  // The caption row is laid out for the caption at the next placement.
  m_pBar->PlaceButtons();
  EXPECT_FALSE(m_pBar->m_rcQatb.IsRectEmpty());

  ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManager)));
  EXPECT_FALSE(m_pBar->IsInFrameCaption());
  EXPECT_EQ(0, m_pBar->GetCaptionHeight());
  EXPECT_EQ(nClassicOffset, captionOffset());
  // The frame that no longer skins itself keeps no link to the bar.
  EXPECT_EQ(nullptr, m_pSkinned->m_pNcFrameBridge);
}

TEST_F(RibbonBarCaptionTest, TheSystemMenuOfAFrameWithTheRibbonInItsCaptionOpensBelowTheCaptionSquare) {
  Open(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), true, 2, true);
  m_pFrame->SetForegroundWindow();
  ASSERT_TRUE(m_pBar->IsInFrameCaption());
  const INT nCaption = m_pBar->GetCaptionHeight();
  CRect rcSquare(0, 0, nCaption, nCaption);
  m_pBar->ClientToScreen(&rcSquare);
  ASSERT_TRUE(m_pBar->OpenSystemMenu(m_pFrame, NULL, true, NULL, DWORD(-1), false));
  CExtPopupMenuWnd* pMenu = NULL;
  ASSERT_TRUE(WaitFor([&] {
    pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    return pMenu != NULL && pMenu->GetSafeHwnd() != NULL && pMenu->IsWindowVisible();
  }));
  CRect rcMenu;
  pMenu->GetWindowRect(&rcMenu);
  // Opened at the top of the client area, which the caption strip now is,
  // the menu keeps clear of the square: it starts below or beside it.
  EXPECT_FALSE(CRect().IntersectRect(&rcMenu, &rcSquare)) << rcMenu.top << " " << rcSquare.bottom;
  CExtPopupMenuWnd::CancelMenuTracking();
  ASSERT_TRUE(WaitFor([] { return !CExtPopupMenuWnd::IsMenuTracking(); }));
}

// The bar has one File button; the round button shows the application's
// picture for it, and nothing from the command's icons.
TEST_F(RibbonBarCaptionTest, TheRoundFileButtonIsOneAndShowsItsOwnPicture) {
  Open(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue), false, 0, true);
  CExtRibbonButtonFile* pFile = m_pBar->GetFileButton();
  ASSERT_NE(nullptr, pFile);
  EXPECT_EQ(nullptr, pFile->FindIcon()) << "no picture yet";
  // Asked again, the bar keeps its one File button.
  const int nButtons = m_pBar->CountButtons();
  EXPECT_TRUE(m_pBar->CreateFileButton());
  EXPECT_EQ(nButtons, m_pBar->CountButtons());
  EXPECT_EQ(pFile, m_pBar->GetFileButton());

  const COLORREF kOwn = RGB(0, 250, 0);
  const auto Shown = [&](COLORREF clr) {
    const CRect rc = File();
    testing_support::DibSurface surface(rc.right + 1, rc.bottom + 1);
    CDC dc;
    dc.Attach(surface.dc());
    EXPECT_TRUE(g_PaintManagerHolder.GetManager()->DrawRibbonFileButton(dc, rc, pFile));
    dc.Detach();
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  };
  ASSERT_FALSE(File().IsRectEmpty());
  EXPECT_EQ(0, Shown(kOwn));
  HICON hIcon = CExtPaintManager::CreateColorSwatchIcon(kOwn);
  ASSERT_NE(nullptr, hIcon);
  pFile->m_iconFile.AssignFromIconHandle(hIcon, false);
  ::DestroyIcon(hIcon);
  EXPECT_EQ(&pFile->m_iconFile, pFile->FindIcon());
  EXPECT_GT(Shown(kOwn), 0);
}
