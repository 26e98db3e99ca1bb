// The content-expand window: the shape of its window (compared region by
// region with what the layout function builds), the owner painting the
// content or the button face showing, mouse messages passed to the owner in
// its coordinates with the dismiss and default-processing bits, the
// activation answer, re-showing, and drags handed to the owner's target.

#include <gtest/gtest.h>

#include <vector>

#include "tests/uilib/dialogs/DropTargetTestSupport.h"
#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/dialogs/CExtRedirectOleDropTarget.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using themed_control_tests::CRecordingDropTarget;
using themed_control_tests::CRecordingPainter;
using testing_support::DibSurface;

namespace {

typedef CExtContentExpandWnd CEW;

// The window that shows the popup over its items: it records the mouse
// messages it gets and paints the item content when asked, if it paints.
class COwnerWnd : public CWnd {
 public:
  struct MouseMessage {
    UINT message;
    WPARAM wParam;
    CPoint point;
  };
  std::vector<MouseMessage> m_mouse;
  std::vector<RECT> m_paintRequests;
  bool m_bPaints = true;
  COLORREF m_clrContent = RGB(0, 160, 0);
  LRESULT m_lMouseResult = 0x55;

  explicit COwnerWnd(RECT rc = {100, 100, 500, 400}) {
    CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                    static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))),
             "Owner", WS_POPUP | WS_VISIBLE, rc.left, rc.top, rc.right - rc.left,
             rc.bottom - rc.top, NULL, NULL);
  }
  ~COwnerWnd() override {
    if (m_hWnd != NULL) DestroyWindow();
  }
  bool Activate() {
    ::SetForegroundWindow(m_hWnd);
    return WaitFor([&] { return ::GetActiveWindow() == m_hWnd; });
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CEW::g_nMsgPaintItemContent) {
      CEW::PAINT_ITEM_CONTENT_DATA* pData = reinterpret_cast<CEW::PAINT_ITEM_CONTENT_DATA*>(wParam);
      m_paintRequests.push_back(pData->m_rcItem);
      if (!m_bPaints) return 0;
      pData->m_pDC->FillSolidRect(&pData->m_rcItem, m_clrContent);
      return 1;
    }
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) && message != WM_MOUSEMOVE) {
      m_mouse.push_back({message, wParam, CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)))});
      return m_lMouseResult;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The bytes of a region as the system describes it.
std::vector<BYTE> RegionBytes(HRGN hRgn) {
  const DWORD nSize = ::GetRegionData(hRgn, 0, NULL);
  std::vector<BYTE> bytes(nSize);
  if (nSize != 0) ::GetRegionData(hRgn, nSize, reinterpret_cast<RGNDATA*>(bytes.data()));
  return bytes;
}

// How many pixels the glyph's cells cover.
int CellCount(UINT nStockGlyph) {
  const CExtPaintManager::INDEXED_GLYPH& glyph = *CExtPaintManager::g_StockGlyphs[nStockGlyph];
  int n = 0;
  for (int y = 0; y < glyph.m_nHeight; ++y)
    for (int x = 0; x < glyph.m_nWidth; ++x) n += glyph.GetCell(x, y) != 0;
  return n;
}

int RegionArea(HRGN hRgn) {
  const std::vector<BYTE> bytes = RegionBytes(hRgn);
  if (bytes.empty()) return 0;
  const RGNDATA* pData = reinterpret_cast<const RGNDATA*>(bytes.data());
  const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
  int n = 0;
  for (DWORD i = 0; i < pData->rdh.nCount; ++i)
    n += (pRects[i].right - pRects[i].left) * (pRects[i].bottom - pRects[i].top);
  return n;
}

}  // namespace

TEST(ContentExpandWndTest, LayoutGrowsTheWindowByTheShapesMargins) {
  const int kDropArrows = CEW::FLAG_ARROWS | CEW::FLAG_DOTS | CEW::FLAG_MARKER_ONLY;
  const struct {
    const char* name;
    RECT rcItem;
    DWORD dwFlags;
    RECT rcWindow, rcContent;
    bool bVertical;
    // Points (window coordinates) inside and outside the window region. A
    // dot round (x, y) is the platform's 4 x 4 ellipse: centred on
    // (x - 1, y - 1).
    POINT ptIn, ptOut;
  } rows[] = {
      {"vertical line, arrows", {100, 50, 100, 150}, CEW::FLAG_ARROWS,
       {94, 38, 106, 162}, {6, 12, 6, 112}, true, {6, 5}, {6, 60}},
      {"vertical line, arrows and dots", {100, 50, 100, 150}, DWORD(kDropArrows),
       {94, 38, 106, 162}, {6, 12, 6, 112}, true, {5, 13}, {0, 60}},
      {"horizontal line, dots", {50, 100, 150, 100}, CEW::FLAG_DOTS,
       {50, 99, 150, 102}, {0, 1, 100, 1}, false, {1, 0}, {6, 1}},
      {"horizontal line, arrows", {50, 100, 150, 100}, CEW::FLAG_ARROWS,
       {38, 94, 162, 106}, {12, 6, 112, 6}, false, {5, 6}, {60, 6}},
      {"box, dots", {10, 10, 60, 40}, CEW::FLAG_BOX | CEW::FLAG_DOTS,
       {8, 8, 62, 42}, {2, 2, 52, 32}, false, {25, 15}, {0, 0}},
      {"box, arrows, marker only", {10, 10, 60, 40},
       CEW::FLAG_BOX | CEW::FLAG_ARROWS | CEW::FLAG_MARKER_ONLY,
       {-2, -2, 72, 52}, {12, 12, 62, 42}, false, {11, 11}, {37, 27}},
      {"box, no marker", {10, 10, 60, 40}, CEW::FLAG_BOX,
       {10, 10, 60, 40}, {0, 0, 50, 30}, false, {0, 0}, {50, 30}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CEW::LAYOUT layout;
    CEW::CalcLayout(layout, row.rcItem, row.dwFlags);
    EXPECT_EQ(CRect(row.rcWindow), CRect(layout.m_rcWindow));
    EXPECT_EQ(CRect(row.rcContent), CRect(layout.m_rcContent));
    EXPECT_EQ(row.bVertical, layout.m_bVertical);
    ASSERT_NE(nullptr, layout.m_rgnWindow.GetSafeHandle());
    EXPECT_TRUE(layout.m_rgnWindow.PtInRegion(row.ptIn));
    EXPECT_FALSE(layout.m_rgnWindow.PtInRegion(row.ptOut));
    // Nothing of the window lies outside the window.
    RECT rcBox;
    layout.m_rgnWindow.GetRgnBox(&rcBox);
    const CRect rcLocal(0, 0, row.rcWindow.right - row.rcWindow.left,
                        row.rcWindow.bottom - row.rcWindow.top);
    EXPECT_EQ(rcLocal, CRect(rcLocal) | CRect(rcBox));
  }
}

TEST(ContentExpandWndTest, LineArrowsAreTwoGlyphsAndTheBoxAddsItsDots) {
  CEW::LAYOUT layout;
  CEW::CalcLayout(layout, CRect(100, 50, 100, 150), CEW::FLAG_ARROWS);
  EXPECT_EQ(CellCount(CExtPaintManager::STOCK_GLYPH_LARGE_ARROW_DOWN) +
                CellCount(CExtPaintManager::STOCK_GLYPH_LARGE_ARROW_UP),
            RegionArea(static_cast<HRGN>(layout.m_rgnWindow.GetSafeHandle())));
  EXPECT_TRUE(layout.m_rgnWindow.EqualRgn(&layout.m_rgnMarker));

  // A box window is its content and, outside it, the dots: with the marker
  // cut out again only the dots stay.
  CEW::LAYOUT box, boxMarker;
  CEW::CalcLayout(box, CRect(10, 10, 60, 40), CEW::FLAG_BOX | CEW::FLAG_DOTS);
  CEW::CalcLayout(boxMarker, CRect(10, 10, 60, 40),
                  CEW::FLAG_BOX | CEW::FLAG_DOTS | CEW::FLAG_MARKER_ONLY);
  CRgn rgnExpected;
  rgnExpected.CreateRectRgn(0, 0, 0, 0);
  rgnExpected.CombineRgn(&box.m_rgnContent, &box.m_rgnMarker, RGN_OR);
  EXPECT_TRUE(box.m_rgnWindow.EqualRgn(&rgnExpected));
  EXPECT_TRUE(boxMarker.m_rgnWindow.EqualRgn(&boxMarker.m_rgnMarker));
  // Dots every 8 pixels: along the top from x = 4 of the content.
  EXPECT_TRUE(box.m_rgnMarker.PtInRegion(2 + 4, 1));
  EXPECT_TRUE(box.m_rgnMarker.PtInRegion(2 + 12, 1));
  EXPECT_FALSE(box.m_rgnMarker.PtInRegion(2 + 8, 0));
}

TEST(ContentExpandWndTest, ShownWindowTakesTheLayoutsRegionAndPlace) {
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd owner;
  const DWORD dwFlags = CEW::kFlagsDropMarker;
  CEW popup;
  const RECT rcItem = {40, 30, 40, 130};  // between two columns
  ASSERT_TRUE(popup.ShowOverItem(rcItem, &owner, dwFlags));
  ASSERT_TRUE(::IsWindow(popup.m_hWnd));
  EXPECT_TRUE(popup.IsWindowVisible());
  EXPECT_TRUE((popup.GetExStyle() & WS_EX_TOPMOST) != 0);
  EXPECT_TRUE((popup.GetStateBits() & CEW::STATE_VERTICAL) != 0);
  EXPECT_EQ(NULL, ::GetCapture()) << "the drop marker never takes the mouse";

  CEW::LAYOUT expected;
  CEW::CalcLayout(expected, CRect(140, 130, 140, 230), dwFlags);
  CRect rcWindow;
  popup.GetWindowRect(&rcWindow);
  EXPECT_EQ(CRect(expected.m_rcWindow), rcWindow);
  CRgn rgnWindow;
  rgnWindow.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(popup.m_hWnd, static_cast<HRGN>(rgnWindow.GetSafeHandle())));
  EXPECT_EQ(RegionBytes(static_cast<HRGN>(expected.m_rgnWindow.GetSafeHandle())),
            RegionBytes(static_cast<HRGN>(rgnWindow.GetSafeHandle())));

  popup.Dismiss();
  EXPECT_EQ(NULL, popup.m_hWnd);
  EXPECT_FALSE(popup.IsShown());
  EXPECT_EQ(DWORD(CEW::FLAGS_NOT_SHOWN), popup.GetFlags());
  EXPECT_EQ(nullptr, popup.GetMarkerRegion().GetSafeHandle());
}

TEST(ContentExpandWndTest, TheOwnerPaintsTheContentElseTheButtonFaceShows) {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter(pPainter);
  const COLORREF clrFace = pPainter->ColorByIndex(COLOR_BTNFACE);
  for (bool bOwnerPaints : {true, false}) {
    SCOPED_TRACE(bOwnerPaints ? "the owner paints" : "the owner does not paint");
    COwnerWnd owner;
    owner.m_bPaints = bOwnerPaints;
    CEW popup;
    const DWORD dwFlags = CEW::FLAG_BOX | CEW::FLAG_DOTS | CEW::FLAG_NO_CAPTURE;
    ASSERT_TRUE(popup.ShowOverItem(CRect(20, 20, 120, 50), &owner, dwFlags));
    DibSurface surface(104, 34);
    surface.Fill(RGB(1, 2, 3));
    owner.m_paintRequests.clear();
    popup.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()), PRF_CLIENT);
    ::GdiFlush();
    ASSERT_EQ(1u, owner.m_paintRequests.size());
    EXPECT_EQ(CRect(2, 2, 102, 32), CRect(owner.m_paintRequests[0]));
    EXPECT_EQ(bOwnerPaints ? owner.m_clrContent : clrFace, surface.Pixel(50, 16));
    // The dots are the marker colour.
    EXPECT_EQ(RGB(255, 0, 0), surface.Pixel(2 + 4, 1));
  }
}

TEST(ContentExpandWndTest, ClickGoesToTheOwnerAtTheSamePlaceAndThePopupStays) {
  namespace input = testing_support::input;
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd owner;
  ASSERT_TRUE(owner.Activate());
  CEW popup;
  ASSERT_TRUE(popup.ShowOverItem(CRect(50, 60, 200, 80), &owner, CEW::kFlagsGridCell));
  const POINT ptScreen = {100 + 80, 100 + 70};
  input::Click(ptScreen);
  ASSERT_TRUE(WaitFor([&] { return owner.m_mouse.size() >= 2; }));
  EXPECT_EQ(UINT(WM_LBUTTONDOWN), owner.m_mouse[0].message);
  EXPECT_EQ(UINT(WM_LBUTTONUP), owner.m_mouse[1].message);
  EXPECT_EQ(CPoint(80, 70), owner.m_mouse[0].point);
  EXPECT_TRUE(popup.IsShown());
  EXPECT_TRUE(::IsWindow(popup.m_hWnd));
  EXPECT_EQ(owner.m_hWnd, ::GetActiveWindow()) << "the popup never takes the activation";
}

TEST(ContentExpandWndTest, PassedMessageDismissesOrNotAndAnswersAsTheFlagsSay) {
  ScopedPainter painter(new CRecordingPainter);
  const DWORD dwBox = CEW::FLAG_BOX | CEW::FLAG_NO_CAPTURE | CEW::FLAG_PASS_RBUTTONDOWN;
  const struct {
    const char* name;
    DWORD dwFlags;
    LRESULT lExpected;
    bool bStays;
  } rows[] = {
      {"pass and dismiss", dwBox, 0, false},
      {"the owner's answer", dwBox | CEW::FLAG_RETURN_OWNER_RESULT, 0x55, false},
      {"stays", dwBox | CEW::FLAG_NO_DISMISS_ON_PASS, 0, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    COwnerWnd owner;
    CEW popup;
    ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 110, 40), &owner, row.dwFlags));
    EXPECT_EQ(row.lExpected, popup.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6)));
    ASSERT_EQ(1u, owner.m_mouse.size());
    EXPECT_EQ(CPoint(15, 16), owner.m_mouse[0].point);
    EXPECT_EQ(WPARAM(MK_RBUTTON), owner.m_mouse[0].wParam);
    EXPECT_EQ(row.bStays, popup.IsShown());
    // A message without its pass bit stays with the popup.
    if (row.bStays) popup.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 6));
    EXPECT_EQ(1u, owner.m_mouse.size());
  }
}

TEST(ContentExpandWndTest, MouseActivateIsAnsweredFromTheFlagBits) {
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd owner;
  const struct {
    DWORD dwCode;
    LRESULT lExpected;
  } rows[] = {{1, MA_ACTIVATE}, {2, MA_ACTIVATEANDEAT}, {3, MA_NOACTIVATE}, {4, MA_NOACTIVATEANDEAT}};
  for (const auto& row : rows) {
    CEW popup;
    const DWORD dwFlags =
        CEW::FLAG_BOX | CEW::FLAG_NO_CAPTURE | CEW::FLAG_MOUSE_ACTIVATE | (row.dwCode << 24);
    ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 60, 30), &owner, dwFlags));
    EXPECT_EQ(row.lExpected, popup.SendMessage(WM_MOUSEACTIVATE, WPARAM(owner.m_hWnd),
                                               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)))
        << row.dwCode;
  }
}

TEST(ContentExpandWndTest, ToolBoxPopupCapturesAndAClickAnywhereDismissesIt) {
  namespace input = testing_support::input;
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd owner;
  ASSERT_TRUE(owner.Activate());
  CEW popup;
  ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 110, 40), &owner, CEW::kFlagsToolBoxItem));
  EXPECT_EQ(popup.m_hWnd, ::GetCapture());
  // Outside the popup, in the owner: the capture brings it to the popup.
  input::Click({100 + 200, 100 + 200});
  ASSERT_TRUE(WaitFor([&] { return !popup.IsShown(); }));
  ASSERT_FALSE(owner.m_mouse.empty());
  EXPECT_EQ(UINT(WM_LBUTTONDOWN), owner.m_mouse[0].message);
  EXPECT_EQ(CPoint(200, 200), owner.m_mouse[0].point);
  EXPECT_EQ(NULL, ::GetCapture());
}

TEST(ContentExpandWndTest, ShowingAgainDismissesTheOldPopupAndInvalidatesItsOwner) {
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd first, second({520, 100, 700, 300});
  CEW popup;
  const DWORD dwFlags = CEW::FLAG_BOX | CEW::FLAG_NO_CAPTURE | CEW::FLAG_INVALIDATE_OWNER;
  ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 60, 30), &first, dwFlags));
  const HWND hWndOld = popup.m_hWnd;
  first.UpdateWindow();
  first.ValidateRect(NULL);
  ASSERT_TRUE(popup.ShowOverItem(CRect(5, 5, 50, 25), &second, dwFlags));
  EXPECT_FALSE(::IsWindow(hWndOld));
  EXPECT_EQ(&second, popup.GetOwnerWnd());
  RECT rcUpdate;
  EXPECT_TRUE(::GetUpdateRect(first.m_hWnd, &rcUpdate, FALSE)) << "the old owner was invalidated";
}

TEST(ContentExpandWndTest, DragsOverThePopupGoToTheOwnersTargetAsTheWindowGiven) {
  ScopedPainter painter(new CRecordingPainter);
  COwnerWnd owner;
  CRecordingDropTarget target;
  COleDataObject data;
  CEW popup;
  const DWORD dwFlags = CEW::FLAG_BOX | CEW::FLAG_NO_CAPTURE;
  ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 110, 40), &owner, dwFlags, &target, &owner));
  CExtRedirectOleDropTarget* pRedirect = popup.GetDropRedirector();
  ASSERT_NE(nullptr, pRedirect);
  EXPECT_EQ(popup.m_hWnd, pRedirect->GetRegisteredWindow());
  COleDropTarget& base = *pRedirect;
  EXPECT_EQ(DROPEFFECT_MOVE, base.OnDragOver(&popup, &data, MK_LBUTTON, CPoint(3, 4)));
  ASSERT_EQ(1u, target.m_events.size());
  EXPECT_EQ(&owner, target.m_events[0].pWnd);
  EXPECT_EQ(CPoint(3, 4), target.m_events[0].point);

  // Without a window to report, the popup is the window of the events.
  ASSERT_TRUE(popup.ShowOverItem(CRect(10, 10, 110, 40), &owner, dwFlags, &target, NULL));
  COleDropTarget& second = *popup.GetDropRedirector();
  second.OnDragLeave(&popup);
  ASSERT_EQ(2u, target.m_events.size());
  EXPECT_EQ(&popup, target.m_events[1].pWnd);
  popup.Dismiss();
  EXPECT_EQ(nullptr, popup.GetDropRedirector());
}
