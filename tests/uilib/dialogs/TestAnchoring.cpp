// The anchoring layer: the geometry of an anchor, children placed in one batch
// when the dialog changes size, refused anchors, dead children, and the
// minimum tracking size taken from the template.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestIds.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/dialogs/CExtResizableDialog.h"

using dialog_tests::WaitFor;

namespace {

CRect ChildRect(HWND hWndParent, HWND hWndChild) {
  return CExtWABase::ChildRectInClient(hWndParent, hWndChild);
}

CSize ClientSize(HWND hWnd) {
  RECT rc;
  ::GetClientRect(hWnd, &rc);
  return CSize(rc.right, rc.bottom);
}

CSize WindowSize(HWND hWnd) {
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

// Grows or shrinks the window so that its client area is cx by cy.
void SetClientSize(HWND hWnd, int cx, int cy) {
  const CSize client = ClientSize(hWnd), window = WindowSize(hWnd);
  ::SetWindowPos(hWnd, NULL, 0, 0, window.cx + cx - client.cx, window.cy + cy - client.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A modeless resizable dialog made from the test template.
std::unique_ptr<CExtResizableDialog> MakeDialog() {
  std::unique_ptr<CExtResizableDialog> pDlg(new CExtResizableDialog(IDD_DT_RESIZABLE));
  if (!pDlg->Create(IDD_DT_RESIZABLE)) return nullptr;
  pDlg->ShowWindow(SW_SHOWNOACTIVATE);
  return pDlg;
}

}  // namespace

// Geometry -----------------------------------------------------------------------

TEST(AnchorGeometry, CornersFollowTheClientArea) {
  const RECT rcChild = {20, 30, 120, 60};  // in a 300 x 200 client area
  struct Row {
    const char* name;
    CSize tl, br;
    int cx, cy;
    RECT expected;
  } rows[] = {
      {"top-left keeps place and size", ANCHOR_TOP_LEFT, ANCHOR_TOP_LEFT, 340, 230, {20, 30, 120, 60}},
      {"stretch grows with the dialog", ANCHOR_TOP_LEFT, ANCHOR_STRETCH, 340, 230, {20, 30, 160, 90}},
      {"bottom-right moves with the corner", ANCHOR_BOTTOM_RIGHT, ANCHOR_BOTTOM_RIGHT, 340, 230,
       {60, 60, 160, 90}},
      {"top-right moves right only", ANCHOR_TOP_RIGHT, ANCHOR_TOP_RIGHT, 340, 230, {60, 30, 160, 60}},
      {"bottom-left moves down only", ANCHOR_BOTTOM_LEFT, ANCHOR_BOTTOM_LEFT, 340, 230,
       {20, 60, 120, 90}},
      {"shrinking stretches the other way", ANCHOR_TOP_LEFT, ANCHOR_STRETCH, 280, 190,
       {20, 30, 100, 50}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const CExtWABase::RDI_t rdi =
        CExtWABase::MakeAnchor(rcChild, 300, 200, r.tl.cx, r.tl.cy, r.br.cx, r.br.cy);
    EXPECT_EQ(CRect(r.expected), CRect(CExtWABase::PlaceAnchor(rdi, r.cx, r.cy)));
    // Back at the size it was anchored at, the child is where it was.
    EXPECT_EQ(CRect(rcChild), CRect(CExtWABase::PlaceAnchor(rdi, 300, 200)));
  }
}

// The offsets truncate and the placement rounds: at 50 % of 201 pixels the
// offset takes 100 and the placement 101.
TEST(AnchorGeometry, HalfOfAnOddWidthLandsOnePixelRight) {
  const RECT rcChild = {90, 10, 110, 30};
  const CExtWABase::RDI_t rdi = CExtWABase::MakeAnchor(rcChild, 201, 100, 50, 0, 50, 0);
  EXPECT_EQ(-10, rdi.m_nX1Offset);
  EXPECT_EQ(10, rdi.m_nX2Offset);
  EXPECT_EQ(CRect(91, 10, 111, 30), CRect(CExtWABase::PlaceAnchor(rdi, 201, 100)));
}

// Real windows ---------------------------------------------------------------------

TEST(Anchoring, ChildrenFollowTheDialogsSize) {
  std::unique_ptr<CExtResizableDialog> pDlg = MakeDialog();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  HWND hEdit = ::GetDlgItem(hDlg, IDC_DT_EDIT);
  HWND hOk = ::GetDlgItem(hDlg, IDOK);
  HWND hText = ::GetDlgItem(hDlg, IDC_DT_TEXT);
  ASSERT_TRUE(pDlg->AnchorChildById(IDC_DT_EDIT, ANCHOR_TOP_LEFT, ANCHOR_STRETCH));
  ASSERT_TRUE(pDlg->AnchorChildById(IDOK, ANCHOR_BOTTOM_RIGHT));
  ASSERT_TRUE(pDlg->AnchorChild(hText, 0, 0));
  const CRect rcEdit = ChildRect(hDlg, hEdit), rcOk = ChildRect(hDlg, hOk),
              rcText = ChildRect(hDlg, hText);
  const CSize client = ClientSize(hDlg);

  SetClientSize(hDlg, client.cx + 40, client.cy + 30);
  ASSERT_EQ(CSize(client.cx + 40, client.cy + 30), ClientSize(hDlg));
  CRect rc = ChildRect(hDlg, hEdit);
  EXPECT_EQ(rcEdit.TopLeft(), rc.TopLeft());
  EXPECT_EQ(rcEdit.Width() + 40, rc.Width());
  EXPECT_EQ(rcEdit.Height() + 30, rc.Height());
  rc = rcOk;
  rc.OffsetRect(40, 30);
  EXPECT_EQ(rc, ChildRect(hDlg, hOk));
  EXPECT_EQ(rcText, ChildRect(hDlg, hText));

  // Minimised, nothing moves; restored, everything is where it belongs.
  pDlg->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(WaitFor([&] { return ::IsIconic(hDlg) != FALSE; }));
  EXPECT_EQ(rc, ChildRect(hDlg, hOk));
  pDlg->ShowWindow(SW_RESTORE);
  ASSERT_TRUE(WaitFor([&] { return !::IsIconic(hDlg); }));
  EXPECT_EQ(rc, ChildRect(hDlg, hOk));
  pDlg->DestroyWindow();
}

TEST(Anchoring, HalfOfA201PixelClientMovesTheChildOnePixelRight) {
  std::unique_ptr<CExtResizableDialog> pDlg = MakeDialog();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  // The template is wider than 201 pixels: its minimum is lifted here.
  pDlg->m_nWaFlags &= BYTE(~CExtWABase::__EWAF_APPLY_MIN_TRACK);
  SetClientSize(hDlg, 201, ClientSize(hDlg).cy);
  ASSERT_EQ(201, ClientSize(hDlg).cx);
  HWND hEdit = ::GetDlgItem(hDlg, IDC_DT_EDIT);
  const CRect before = ChildRect(hDlg, hEdit);
  ASSERT_TRUE(pDlg->AnchorChild(hEdit, 50, 0, 50, 0));
  pDlg->RepositionAnchoredChildren(-1, -1);
  CRect expected(before);
  expected.OffsetRect(1, 0);
  EXPECT_EQ(expected, ChildRect(hDlg, hEdit));
  pDlg->DestroyWindow();
}

TEST(Anchoring, RefusedAnchorsStoreNothing) {
  std::unique_ptr<CExtResizableDialog> pDlg = MakeDialog();
  ASSERT_NE(nullptr, pDlg);
  testing_support::TestWindow other;
  HWND hDead = ::CreateWindowA("Static", "", WS_CHILD, 0, 0, 10, 10, pDlg->m_hWnd, NULL, NULL, NULL);
  ::DestroyWindow(hDead);
  HWND hEdit = ::GetDlgItem(pDlg->m_hWnd, IDC_DT_EDIT);
  EXPECT_FALSE(pDlg->AnchorChild(hEdit, -1, -1));
  EXPECT_FALSE(pDlg->AnchorChild(other.hwnd(), 0, 0));
  EXPECT_FALSE(pDlg->AnchorChild(hDead, 0, 0));
  EXPECT_FALSE(pDlg->AnchorChild(NULL, 0, 0));
  EXPECT_FALSE(pDlg->AnchorChildById(IDC_DT_EDIT, CSize(-1, -1)));
  EXPECT_FALSE(pDlg->AnchorChildById(4999, ANCHOR_TOP_LEFT));
  EXPECT_EQ(0, pDlg->m_mapAnchors.GetCount());
  // Without a window nothing can be anchored.
  CExtResizableDialog unmade(IDD_DT_RESIZABLE);
  EXPECT_FALSE(unmade.AnchorChildById(IDC_DT_EDIT, ANCHOR_TOP_LEFT));
  pDlg->DestroyWindow();
}

TEST(Anchoring, DeadChildrenLeaveTheMapAtTheNextSizeChange) {
  std::unique_ptr<CExtResizableDialog> pDlg = MakeDialog();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  HWND hExtra = ::CreateWindowA("Static", "extra", WS_CHILD | WS_VISIBLE, 5, 5, 30, 12, hDlg, NULL,
                                NULL, NULL);
  ASSERT_TRUE(pDlg->AnchorChild(hExtra, 100, 100));
  ASSERT_TRUE(pDlg->AnchorChildById(IDOK, ANCHOR_BOTTOM_RIGHT));
  // Anchoring again replaces the record.
  ASSERT_TRUE(pDlg->AnchorChild(hExtra, 0, 0));
  EXPECT_EQ(2, pDlg->m_mapAnchors.GetCount());
  ::DestroyWindow(hExtra);
  const CSize client = ClientSize(hDlg);
  SetClientSize(hDlg, client.cx + 20, client.cy + 20);
  EXPECT_EQ(1, pDlg->m_mapAnchors.GetCount());
  CExtWABase::RDI_t rdi;
  EXPECT_TRUE(pDlg->m_mapAnchors.Lookup(::GetDlgItem(hDlg, IDOK), rdi));
  pDlg->DestroyWindow();
  EXPECT_EQ(0, pDlg->m_mapAnchors.GetCount());
}

// The dialog cannot be made smaller than its template; maximising is free, and
// a restored placement does not change the minimum.
TEST(Anchoring, MinimumTrackingSizeIsTheTemplateSize) {
  std::unique_ptr<CExtResizableDialog> pDlg = MakeDialog();
  ASSERT_NE(nullptr, pDlg);
  HWND hDlg = pDlg->m_hWnd;
  const CSize initial = WindowSize(hDlg);
  EXPECT_EQ(initial, pDlg->m_sizeMinTrack);
  MINMAXINFO mmi = {};
  mmi.ptMinTrackSize.x = mmi.ptMinTrackSize.y = 1;
  mmi.ptMaxTrackSize.x = mmi.ptMaxTrackSize.y = 5000;
  EXPECT_EQ(0, ::SendMessage(hDlg, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi)));
  EXPECT_EQ(initial.cx, mmi.ptMinTrackSize.x);
  EXPECT_EQ(initial.cy, mmi.ptMinTrackSize.y);
  EXPECT_EQ(5000, mmi.ptMaxTrackSize.x);  // only the minimum is applied

  ::SetWindowPos(hDlg, NULL, 0, 0, initial.cx - 50, initial.cy - 40,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(initial, WindowSize(hDlg));
  ::SetWindowPos(hDlg, NULL, 0, 0, initial.cx + 50, initial.cy + 40,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(CSize(initial.cx + 50, initial.cy + 40), WindowSize(hDlg));
  pDlg->ShowWindow(SW_MAXIMIZE);
  ASSERT_TRUE(WaitFor([&] { return ::IsZoomed(hDlg) != FALSE; }));
  EXPECT_GT(WindowSize(hDlg).cx, initial.cx + 50);
  pDlg->ShowWindow(SW_RESTORE);
  EXPECT_EQ(initial, pDlg->m_sizeMinTrack);
  pDlg->DestroyWindow();
}
