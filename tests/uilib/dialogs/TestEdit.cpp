// The themed edit: the colours it answers, the edit commands and their
// rules, the themed context menu, hover tracking, the frame joined with a
// spin button, and printing.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using testing_support::DibSurface;
using themed_control_tests::CountPixels;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

namespace {

const RECT kEditRect = {20, 20, 180, 44};

class CTestEdit : public CExtEdit {
 public:
  using CExtEditBase::TrackContextMenu;
};

struct EditFixture {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CTestEdit edit;
  explicit EditFixture(DWORD dwStyle = ES_AUTOHSCROLL, LPCSTR lpszText = "Some text") {
    edit.SubclassWindow(
        MakeChild(host, "EDIT", lpszText, dwStyle, kEditRect, 600, WS_EX_CLIENTEDGE));
  }
  // The brush and colours the edit answers to its parent's colour request.
  COLORREF BrushColor(UINT message, COLORREF* pclrText) {
    HDC hDC = ::GetDC(edit.m_hWnd);
    HBRUSH hBrush = reinterpret_cast<HBRUSH>(
        host.SendMessage(message, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(edit.m_hWnd)));
    *pclrText = ::GetTextColor(hDC);
    const COLORREF clrBack = ::GetBkColor(hDC);
    ::ReleaseDC(edit.m_hWnd, hDC);
    LOGBRUSH lb = {};
    ::GetObject(hBrush, sizeof(lb), &lb);
    EXPECT_EQ(clrBack, lb.lbColor);
    return lb.lbColor;
  }
};

// Records what an update handler enables.
class CRecordingCmdUI : public CCmdUI {
 public:
  BOOL m_bEnabled = -1;
  void Enable(BOOL bOn) override { m_bEnabled = bOn; }
};

BOOL CommandEnabled(CExtEditBase& edit, UINT nID) {
  CRecordingCmdUI state;
  state.m_nID = nID;
  EXPECT_TRUE(edit.OnCmdMsg(nID, int(CN_UPDATE_COMMAND_UI), &state, NULL));
  return state.m_bEnabled;
}

}  // namespace

TEST(EditTest, ColoursOfTheStates) {
  EditFixture f;
  COLORREF clrText = 0;
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_WINDOW), f.BrushColor(WM_CTLCOLOREDIT, &clrText));
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_WINDOWTEXT), clrText);

  f.edit.SetReadOnly(TRUE);
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_BTNFACE), f.BrushColor(WM_CTLCOLORSTATIC, &clrText))
      << "a read-only edit on a button face";
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_WINDOWTEXT), clrText);

  f.edit.SetReadOnly(FALSE);
  f.edit.EnableWindow(FALSE);
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_BTNFACE), f.BrushColor(WM_CTLCOLORSTATIC, &clrText));
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_GRAYTEXT), clrText);

  f.edit.m_clrBack = RGB(250, 240, 200);
  f.edit.m_clrText = RGB(1, 2, 3);
  EXPECT_EQ(RGB(250, 240, 200), f.BrushColor(WM_CTLCOLORSTATIC, &clrText));
  EXPECT_EQ(RGB(1, 2, 3), clrText);
}

TEST(EditTest, EditCommandRules) {
  const UINT kCommands[] = {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                            ID_EDIT_CLEAR, ID_EDIT_SELECT_ALL};
  const struct {
    const char* name;
    bool bReadOnly;
    const char* text;
    int nStart, nEnd;
    BOOL enabled[6];  // undo, cut, copy, paste, clear, select all
  } rows[] = {
      {"selection", false, "Some text", 0, 4, {FALSE, TRUE, TRUE, TRUE, TRUE, TRUE}},
      {"no selection", false, "Some text", 2, 2, {FALSE, FALSE, FALSE, TRUE, FALSE, TRUE}},
      {"read-only with a selection", true, "Some text", 0, 4,
       {FALSE, FALSE, TRUE, FALSE, FALSE, TRUE}},
      {"all selected", false, "Some text", 0, 9, {FALSE, TRUE, TRUE, TRUE, TRUE, FALSE}},
      {"empty text", false, "", 0, 0, {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}},
  };
  // Text on the clipboard for Paste.
  ASSERT_TRUE(::OpenClipboard(NULL));
  ::EmptyClipboard();
  HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 4);
  memcpy(::GlobalLock(hText), "abc", 4);
  ::GlobalUnlock(hText);
  ::SetClipboardData(CF_TEXT, hText);
  ::CloseClipboard();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EditFixture f(ES_AUTOHSCROLL | (row.bReadOnly ? ES_READONLY : 0), row.text);
    f.edit.SetSel(row.nStart, row.nEnd);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(row.enabled[i], CommandEnabled(f.edit, kCommands[i])) << "command " << i;
  }
  {
    SCOPED_TRACE("undo after typing");
    EditFixture f;
    f.edit.ReplaceSel("x", TRUE);
    EXPECT_TRUE(CommandEnabled(f.edit, ID_EDIT_UNDO));
    f.edit.SetReadOnly(TRUE);
    EXPECT_FALSE(CommandEnabled(f.edit, ID_EDIT_UNDO));
  }
}

TEST(EditTest, SelectionTestUsesFullPositions) {
  // Positions past 65,535: 1 and 65,537 share their low 16 bits.
  EditFixture f(ES_AUTOHSCROLL | ES_MULTILINE, "");
  f.edit.SetLimitText(0);
  const std::string strLong(70000, 'a');
  f.edit.SetWindowText(strLong.c_str());
  f.edit.SetSel(1, 65537);
  int nStart = 0, nEnd = 0;
  f.edit.GetSelection(nStart, nEnd);
  ASSERT_EQ(65537, nEnd);
  EXPECT_TRUE(CommandEnabled(f.edit, ID_EDIT_COPY)) << "the selection is not empty";
  f.edit.SetSel(0, 70000);
  EXPECT_FALSE(CommandEnabled(f.edit, ID_EDIT_SELECT_ALL)) << "all is selected";
}

TEST(EditTest, CommandsRunThroughTheCommandMessage) {
  EditFixture f;
  f.edit.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
  int nStart = -1, nEnd = -1;
  f.edit.GetSelection(nStart, nEnd);
  EXPECT_EQ(0, nStart);
  EXPECT_EQ(9, nEnd);
  f.edit.SetSel(0, 5);
  f.edit.SendMessage(WM_COMMAND, ID_EDIT_CLEAR, 0);
  CString strText;
  f.edit.GetWindowText(strText);
  EXPECT_STREQ("text", strText);
  f.edit.m_dwEditOptions = 0;
  f.edit.SetSel(0, 2);
  f.edit.SendMessage(WM_COMMAND, ID_EDIT_CLEAR, 0);
  f.edit.GetWindowText(strText);
  EXPECT_STREQ("text", strText) << "without the option the edit leaves the commands alone";
}

TEST(EditTest, ContextMenuComesFromTheBoundProfileOnly) {
  EditFixture f;
  EXPECT_FALSE(f.edit.TrackContextMenu(CPoint(-1, -1))) << "no profile bound anywhere";

  const char* kProfile = "EditTestProfile";
  ASSERT_TRUE(g_CmdManager->EnsureProfile(kProfile, f.host.m_hWnd));
  g_CmdManager->BindWindowToProfile(kProfile, f.host.m_hWnd);
  f.edit.SetSel(0, 4);
  // The menu is modal: a timer of the thread reads it and closes it.
  static std::vector<std::string> s_items;
  static std::vector<bool> s_enabled;
  s_items.clear();
  s_enabled.clear();
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::g_TrackingState.GetTopMenu();
    if (pMenu == NULL || !s_items.empty()) return;
    for (INT i = 0; i < pMenu->GetItemCount(); ++i) {
      s_items.push_back(std::string(pMenu->GetItemText(i)));
      s_enabled.push_back(pMenu->IsItemEnabled(i));
    }
    CExtPopupMenuWnd::CancelMenuTracking();
  });
  EXPECT_TRUE(f.edit.TrackContextMenu(CPoint(-1, -1)));
  ::KillTimer(NULL, nTimer);
  const std::vector<std::string> kTexts = {"&Undo", "", "Cu&t", "&Copy", "&Paste", "Cl&ear", "",
                                           "Select &All"};
  EXPECT_EQ(kTexts, s_items);
  ASSERT_EQ(8u, s_enabled.size());
  EXPECT_FALSE(s_enabled[0]) << "nothing to undo";
  EXPECT_TRUE(s_enabled[3]) << "copy of the selection";
  CExtCmdItem* pItem = g_CmdManager->FindCommand(kProfile, ID_EDIT_COPY);
  ASSERT_NE(nullptr, pItem);
  EXPECT_TRUE(pItem->IsAlwaysVisible());
  g_CmdManager->DeleteProfile(kProfile);
}

TEST(EditTest, HoverFollowsTheCursorAndKeepsItsValueUnderAnotherWindow) {
  EditFixture f;
  ASSERT_TRUE(f.host.Activate());
  using namespace testing_support::input;
  CRect rcEdit;
  f.edit.GetWindowRect(&rcEdit);
  MoveTo({rcEdit.left + 10, rcEdit.top + 10});
  ASSERT_TRUE(WaitFor([&] { return f.edit.m_bMouseOver; }));
  EXPECT_TRUE(f.pPainter->m_editFrames.back().bHover) << "the frame repainted hovered";

  // A window over the edit under the cursor: the flag keeps its value once
  // the move has reached that window.
  struct CCover : CTestHost {
    explicit CCover(RECT rc) : CTestHost(rc) {}
    int m_nMoves = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_MOUSEMOVE) ++m_nMoves;
      return CTestHost::WindowProc(message, wParam, lParam);
    }
  } cover({rcEdit.left + 5, rcEdit.top + 5, rcEdit.left + 40, rcEdit.top + 20});
  MoveTo({rcEdit.left + 12, rcEdit.top + 10});
  ASSERT_TRUE(WaitFor([&] { return cover.m_nMoves > 0; }));
  EXPECT_TRUE(f.edit.m_bMouseOver);

  MoveTo({rcEdit.right + 30, rcEdit.bottom + 30});
  EXPECT_TRUE(WaitFor([&] { return !f.edit.m_bMouseOver; }));
}

TEST(EditTest, FrameJoinsAnAutoBuddySpinButton) {
  for (DWORD dwSpinStyle : {DWORD(UDS_AUTOBUDDY | UDS_ALIGNRIGHT), DWORD(UDS_ALIGNRIGHT)}) {
    const bool bJoined = (dwSpinStyle & UDS_AUTOBUDDY) != 0;
    SCOPED_TRACE(bJoined ? "auto buddy" : "no auto buddy");
    EditFixture f;
    HWND hSpin = MakeChild(f.host, UPDOWN_CLASSA, "", dwSpinStyle, {0, 0, 16, 24}, 601);
    if (!bJoined) ::SendMessage(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(f.edit.m_hWnd), 0);
    bool bRight = false;
    EXPECT_EQ(bJoined ? hSpin : NULL, f.edit.FindJoinedSpin(bRight));
    EXPECT_EQ(bJoined, bRight);

    f.pPainter->ClearRecords();
    f.edit.RedrawNcFrame();
    ASSERT_FALSE(f.pPainter->m_editFrames.empty());
    CRect rcWindow;
    f.edit.GetWindowRect(&rcWindow);
    RECT rcSpinClient;
    ::GetClientRect(hSpin, &rcSpinClient);
    const CRect rcFrame(f.pPainter->m_editFrames[0].rc);
    EXPECT_EQ(3, rcFrame.left) << "the painter draws 3 pixels outside";
    EXPECT_EQ(rcWindow.Width() - 3 + (bJoined ? rcSpinClient.right : 0), rcFrame.right);
    EXPECT_EQ(bJoined ? 2u : 1u, f.pPainter->m_editFrames.size())
        << "the spin paints its part of the frame";
  }
}

TEST(EditTest, PrintsItsFrameAndText) {
  EditFixture f(ES_AUTOHSCROLL, "WWWWWW");
  CRect rcWindow;
  f.edit.GetWindowRect(&rcWindow);
  DibSurface surface(rcWindow.Width(), rcWindow.Height());
  surface.Fill(RGB(1, 2, 3));
  EXPECT_EQ(1, f.edit.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(surface.dc()),
                                  PRF_NONCLIENT | PRF_CLIENT));
  ::GdiFlush();
  EXPECT_EQ(RGB(0, 128, 0), surface.Pixel(0, 0)) << "the painter's frame";
  EXPECT_EQ(RGB(0, 128, 0), surface.Pixel(rcWindow.Width() - 1, rcWindow.Height() - 1));
  const RECT rcInside = {3, 3, rcWindow.Width() - 3, rcWindow.Height() - 3};
  EXPECT_GT(CountPixels(surface, rcInside, f.pPainter->ColorByIndex(COLOR_WINDOWTEXT)), 10)
      << "the text";
  EXPECT_EQ(0, CountPixels(surface, rcInside, RGB(1, 2, 3)));
}
