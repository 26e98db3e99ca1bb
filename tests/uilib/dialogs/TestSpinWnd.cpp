// The spin button: the non-client margins that join it to its buddy edit's
// frame, the background it takes from the edit, the parts it hands to the
// painter, and the hover, press and cancel states.

#include <gtest/gtest.h>

#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtSpinWnd.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using testing_support::DibSurface;
using themed_control_tests::CountPixels;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

// Records the spin parts and leaves the background visible.
class CSpinPainter : public CRecordingPainter {
 public:
  struct SpinCall {
    RECT rc;
    bool bUp, bHorz, bEnabled, bPushed, bHover;
  };
  std::vector<SpinCall> m_spins;
  void DrawSpinButton(CDC&, const RECT& rc, bool bUp, bool bHorz, bool bEnabled, bool, bool,
                      bool bPushed, bool bHover, bool, CObject*, LPARAM) override {
    m_spins.push_back({rc, bUp, bHorz, bEnabled, bPushed, bHover});
  }
};

struct SpinFixture {
  CSpinPainter* pPainter = new CSpinPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CExtEdit edit;
  CExtSpinWnd spin;

  // An edit with the spin made after it (so that an auto-buddy spin takes
  // it as buddy).
  explicit SpinFixture(DWORD dwSpinStyle, DWORD dwEditStyle = ES_AUTOHSCROLL) {
    edit.SubclassWindow(
        MakeChild(host, "EDIT", "12", dwEditStyle, {20, 20, 120, 44}, 700, WS_EX_CLIENTEDGE));
    spin.SubclassWindow(MakeChild(host, UPDOWN_CLASSA, "", dwSpinStyle, {200, 20, 218, 44}, 701));
    spin.SetWindowPos(NULL, 0, 0, 0, 0, CExtSpinWnd::kFrameChangeFlags);
  }
  CRect Margins() {
    CRect rcWindow, rcClient;
    spin.GetWindowRect(&rcWindow);
    spin.GetClientRect(&rcClient);
    spin.ClientToScreen(&rcClient);
    return CRect(rcClient.left - rcWindow.left, rcClient.top - rcWindow.top,
                 rcWindow.right - rcClient.right, rcWindow.bottom - rcClient.bottom);
  }
  CPoint FirstPartCentre() {
    RECT rcFirst, rcSecond;
    spin.GetPartRects(&rcFirst, &rcSecond);
    CPoint pt((rcFirst.left + rcFirst.right) / 2, (rcFirst.top + rcFirst.bottom) / 2);
    spin.ClientToScreen(&pt);
    return pt;
  }
};

}  // namespace

TEST(SpinWndTest, MarginsJoinOnlyAnAutoBuddyEdit) {
  const struct {
    const char* name;
    DWORD dwSpin, dwEdit;
    bool bAttached;
    RECT margins;  // left, top, right, bottom
  } rows[] = {
      {"right of the edit", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, ES_AUTOHSCROLL, true, {0, 3, 3, 3}},
      {"left of the edit", UDS_AUTOBUDDY | UDS_ALIGNLEFT, ES_AUTOHSCROLL, true, {3, 3, 0, 3}},
      {"edit with a scroll bar", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, ES_MULTILINE | WS_VSCROLL, true,
       {2, 3, 3, 3}},
      {"not aligned", UDS_AUTOBUDDY, ES_AUTOHSCROLL, false, {0, 0, 0, 0}},
      {"no auto buddy", UDS_ALIGNRIGHT, ES_AUTOHSCROLL, false, {0, 0, 0, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SpinFixture f(row.dwSpin, row.dwEdit);
    EXPECT_EQ(row.bAttached, f.spin.IsAttachedToEdit());
    EXPECT_EQ(CRect(row.margins), f.Margins());
    EXPECT_TRUE(f.spin.m_bNcCalculated);
  }
}

TEST(SpinWndTest, EditPaintsTheJoinedFrameRoundBoth) {
  SpinFixture f(UDS_AUTOBUDDY | UDS_ALIGNRIGHT);
  f.pPainter->ClearRecords();
  f.spin.SendMessage(WM_NCPAINT, 1, 0);
  ASSERT_FALSE(f.pPainter->m_editFrames.empty()) << "the spin asks its edit for the frame";
  CRect rcEdit, rcSpinClient;
  f.edit.GetWindowRect(&rcEdit);
  f.spin.GetClientRect(&rcSpinClient);
  EXPECT_EQ(rcEdit.Width() - 3 + rcSpinClient.Width(),
            f.pPainter->m_editFrames.front().rc.right);
}

TEST(SpinWndTest, BackgroundFollowsTheBuddyEditAndPartsSplitTheClient) {
  const struct {
    const char* name;
    DWORD dwSpin, dwEdit;
    bool bDisableEdit;
    int nSysColor;
    bool bEnabled;
  } rows[] = {
      {"editable", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, ES_AUTOHSCROLL, false, COLOR_WINDOW, true},
      {"read-only", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, ES_READONLY, false, COLOR_BTNFACE, true},
      {"disabled", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, ES_AUTOHSCROLL, true, COLOR_BTNFACE, false},
      {"horizontal", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_HORZ, ES_AUTOHSCROLL, false,
       COLOR_WINDOW, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SpinFixture f(row.dwSpin, row.dwEdit);
    if (row.bDisableEdit) f.edit.EnableWindow(FALSE);
    CRect rcClient;
    f.spin.GetClientRect(&rcClient);
    DibSurface surface(rcClient.Width(), rcClient.Height());
    f.pPainter->m_spins.clear();
    PrintClient(f.spin.m_hWnd, surface);
    const COLORREF clr = f.pPainter->ColorByIndex(row.nSysColor);
    EXPECT_EQ(rcClient.Width() * rcClient.Height(), CountPixels(surface, rcClient, clr));
    ASSERT_EQ(2u, f.pPainter->m_spins.size());
    const CSpinPainter::SpinCall& first = f.pPainter->m_spins[0];
    const CSpinPainter::SpinCall& second = f.pPainter->m_spins[1];
    EXPECT_TRUE(first.bUp);
    EXPECT_FALSE(second.bUp);
    EXPECT_EQ(row.bEnabled, first.bEnabled);
    const bool bHorz = (row.dwSpin & UDS_HORZ) != 0;
    EXPECT_EQ(bHorz, first.bHorz);
    CRect rcFirst(first.rc), rcSecond(second.rc);
    CRect rcUnion;
    rcUnion.UnionRect(&rcFirst, &rcSecond);
    EXPECT_EQ(rcClient, rcUnion);
    if (bHorz)
      EXPECT_EQ(rcFirst.right, rcSecond.left);
    else
      EXPECT_EQ(rcFirst.bottom, rcSecond.top);
  }
}

TEST(SpinWndTest, PressKeepsCaptureOutsideUntilReleasedAndOnlyAnotherCaptorCancels) {
  SpinFixture f(UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_HOTTRACK);
  ASSERT_TRUE(f.host.Activate());
  namespace input = testing_support::input;
  const CPoint ptFirst = f.FirstPartCentre();
  input::MoveTo(ptFirst);
  ASSERT_TRUE(WaitFor([&] { return f.spin.m_bHoverFirst; }));
  EXPECT_FALSE(f.spin.m_bHoverSecond);
  input::ButtonDown(ptFirst);
  ASSERT_TRUE(WaitFor([&] { return f.spin.m_bPressedFirst; }));
  EXPECT_EQ(f.spin.m_hWnd, ::GetCapture());

  // Out of the control the press and the capture stay.
  input::MoveTo({ptFirst.x + 150, ptFirst.y + 120});
  EXPECT_TRUE(WaitFor([&] { return !f.spin.m_bHoverFirst; }));
  EXPECT_TRUE(f.spin.m_bPressedFirst);
  EXPECT_EQ(f.spin.m_hWnd, ::GetCapture());
  input::ButtonUp({ptFirst.x + 150, ptFirst.y + 120});
  EXPECT_TRUE(WaitFor([&] { return !f.spin.m_bPressedFirst; }));
  EXPECT_NE(f.spin.m_hWnd, ::GetCapture());

  // Hover again, then lose the capture: to nothing keeps the state, to
  // another window cancels it.
  input::MoveTo(ptFirst);
  ASSERT_TRUE(WaitFor([&] { return f.spin.m_bHoverFirst && ::GetCapture() == f.spin.m_hWnd; }));
  f.spin.m_bPressedSecond = true;  // as if the second part were held
  ::ReleaseCapture();
  EXPECT_TRUE(f.spin.m_bPressedSecond) << "losing the capture to no window does not cancel";
  EXPECT_TRUE(f.spin.m_bHoverFirst);
  ::SetCapture(f.spin.m_hWnd);
  ::SetCapture(f.host.m_hWnd);
  EXPECT_FALSE(f.spin.m_bPressedSecond);
  EXPECT_FALSE(f.spin.m_bHoverFirst);
  ::ReleaseCapture();
}

TEST(SpinWndTest, OnlyTheLeftButtonIsHandled) {
  SpinFixture f(UDS_AUTOBUDDY | UDS_ALIGNRIGHT);
  RECT rcFirst;
  f.spin.GetPartRects(&rcFirst, NULL);
  const CPoint pt(rcFirst.left + 1, rcFirst.top + 1);
  EXPECT_FALSE(f.spin.HandleMouseButton(pt, true, 2));
  EXPECT_FALSE(f.spin.m_bPressedFirst);
  EXPECT_TRUE(f.spin.HandleMouseButton(pt, true, 1));
  EXPECT_TRUE(f.spin.m_bPressedFirst);
  EXPECT_TRUE(f.spin.HandleMouseButton(pt, false, 1));
  EXPECT_FALSE(f.spin.m_bPressedFirst);
  EXPECT_TRUE(f.spin.m_bHoverFirst);
  f.spin.SendMessage(WM_CANCELMODE);
  EXPECT_FALSE(f.spin.m_bHoverFirst);
  EXPECT_NE(f.spin.m_hWnd, ::GetCapture());
}
