// Each editing cell as a person uses it on a shown grid, by real input, in a
// classic look and an Office 2007 look: lists chosen from by the mouse, the
// key-driven editors opened by F2 and changed by keys, the font cell through
// its dialog and a link clicked, hovered and drawn visited. Each journey
// checks what the person sees and what the grid is told.

#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellTestSupport.h"
#include "tests/uilib/gridcells/EnglishLanguage.h"
#include "uilib/gridcells/CExtGridCellBool.h"
#include "uilib/gridcells/CExtGridCellCheckListComboBox.h"
#include "uilib/gridcells/CExtGridCellComboBox.h"
#include "uilib/gridcells/CExtGridCellDuration.h"
#include "uilib/gridcells/CExtGridCellFont.h"
#include "uilib/gridcells/CExtGridCellFontFaceName.h"
#include "uilib/gridcells/CExtGridCellHyperLink.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"
#include "uilib/gridcells/CExtGridCellUpDown.h"
#include "uilib/gridcells/CExtGridCellUpDownFontWeight.h"
#include "uilib/gridcells/CExtGridInplaceDuration.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <dlgs.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace gridcells_tests;
using grid_loop_tests::RawMouse;
using grid_loop_tests::RawTap;
using testing_support::WaitFor;
typedef CExtGridCell C;

namespace {

struct LookParam {
  const char* name;
  CExtPaintManager* (*create)();
};

const LookParam kLooks[] = {
    {"Classic", [] { return new CExtPaintManager; }},
    {"Office2007", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
};

// The grid of the journeys: it counts what it is told.
class CJourneyGrid : public grid_loop_tests::CLoopGrid {
 public:
  int m_nDataChanged = 0;
  void OnCellDataChanged(CExtGridCell& cell, LONG nVc, LONG nVr, LONG nC, LONG nR, INT nCt, INT nRt) override {
    ++m_nDataChanged;
    CLoopGrid::OnCellDataChanged(cell, nVc, nVr, nC, nR, nCt, nRt);
  }
};

// A script of steps run from a thread timer, which the grid's editing and
// button loops, the list's menu loop and the dialogs dispatch: each step
// acts once its condition holds. A script that stalls for long ends what
// is open (so the test fails instead of hanging).
class CScript {
 public:
  struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  CScript(CExtGridWnd& grid, std::vector<Step> steps) : m_grid(grid), m_steps(std::move(steps)) {
    s_pRunning = this;
    m_dwStart = ::GetTickCount();
    m_nTimer = ::SetTimer(NULL, 0, 30, &Tick);
  }
  ~CScript() {
    if (m_nTimer != 0) ::KillTimer(NULL, m_nTimer);
    s_pRunning = NULL;
  }
  bool Done() const { return m_nNext == m_steps.size(); }
  // The step waited for, for a failing test's message.
  std::string Stage() const { return Done() ? "done" : m_steps[m_nNext].name; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    CScript* p = s_pRunning;
    if (p == NULL || p->Done()) return;
    if (::GetTickCount() - p->m_dwStart > 30000) {
      if (p->m_bGaveUp) return;
      p->m_bGaveUp = true;
      if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
      if (p->m_grid.m_hWndInplaceEditor != NULL)
        ::PostMessageA(p->m_grid.m_hWndInplaceEditor, WM_KEYDOWN, VK_ESCAPE, 0);
      const HWND hActive = ::GetActiveWindow();
      char szClass[16] = {0};
      if (hActive != NULL && ::GetClassNameA(hActive, szClass, 15) != 0 && std::strcmp(szClass, "#32770") == 0)
        ::PostMessageA(hActive, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    Step& step = p->m_steps[p->m_nNext];
    if (!step.ready()) return;
    ++p->m_nNext;
    if (step.act) step.act();
  }
  static CScript* s_pRunning;
  CExtGridWnd& m_grid;
  std::vector<Step> m_steps;
  size_t m_nNext = 0;
  UINT_PTR m_nTimer = 0;
  DWORD m_dwStart = 0;
  bool m_bGaveUp = false;
};
CScript* CScript::s_pRunning = NULL;

// A shown grid in the look, focused, with a header row over three rows of two
// 140-pixel columns of text; the journey's cell goes to (1, 1).
class CellsByRealInput : public testing::TestWithParam<LookParam> {
 public:
  void SetUp() override {
    g_PaintManager.SelectPainter(GetParam().create());
    m_pHost.reset(new grid_tests::CGridHost(true, {60, 60, 400, 260}));
    m_grid.SetDefaultColumnWidth(140, false);
    m_grid.SetDefaultRowHeight(22, false);
    ASSERT_TRUE(grid_tests::MakeGrid(m_grid, *m_pHost, 340, 200,
                                     CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_HORZ_LINES |
                                         CExtGridBaseWnd::GRID_VERT_LINES));
    m_grid.SetColumnCount(2, false);
    m_grid.SetRowCount(3, false);
    m_grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < 2; ++c) {
      CExtGridCellHeader header;
      header.SetText(c == 0 ? "Name" : "Value");
      header.SetExtent(140);
      m_grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
      for (LONG r = 0; r < 3; ++r) {
        CExtGridCellString cell;
        cell.SetText(("r" + std::to_string(r)).c_str());
        m_grid.SetCellRange(c, r, &cell, 1, 1, 0, 0, false);
      }
    }
    m_grid.UpdateScrollBars();
    m_grid.RedrawAfterLayout();
    // Keys reach this thread only while its window is the foreground one.
    ASSERT_TRUE(WaitFor([&] {
      ::SetForegroundWindow(m_pHost->GetSafeHwnd());
      return ::GetForegroundWindow() == m_pHost->GetSafeHwnd();
    }));
    m_grid.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); }));
  }
  void TearDown() override {
    if (m_grid.GetSafeHwnd() != NULL) m_grid.DestroyWindow();
    m_pHost.reset();
    g_PaintManager.SelectPainter(NULL);
  }

  // Puts a copy of the cell at (1, 1), focuses it and waits until the grid
  // has painted it; the answer is the grid's copy.
  template <class TCell>
  TCell& Put(const TCell& proto) {
    m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
    m_grid.SetCellRange(1, 1, &proto, 1, 1, 0, 0, false);
    m_grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
    m_grid.RedrawAfterLayout();
    WaitFor([&] { return !::GetUpdateRect(m_grid.GetSafeHwnd(), NULL, FALSE); });
    return *static_cast<TCell*>(m_grid.GetCell(1, 1));
  }
  std::string Text() {
    CString s;
    m_grid.GetCell(1, 1)->GetText(s);
    return std::string(s);
  }
  CRect CellRect() {
    CRect rc;
    m_grid.CalcCellRects(1, 1, 0, 0, &rc, NULL, NULL, NULL);
    return rc;
  }
  // The middle of the cell's button (0 ellipsis, 1 drop-down) on the screen,
  // as the grid's hit test finds it; (-1, -1) when the cell shows none.
  POINT ButtonPoint(INT nButton) {
    const CRect rc = CellRect();
    for (LONG x = rc.right - 1; x >= rc.left; --x) {
      CExtGridHitTestInfo ht(CPoint(x, rc.CenterPoint().y));
      m_grid.HitTest(ht, false, true);
      if ((ht.m_dwAreaFlags & CExtGridHitTestInfo::PART_BUTTON) != 0 && ht.m_nPartIndex == nButton)
        return grid_tests::ScreenPt(m_grid, ht.m_rcPart.CenterPoint().x, ht.m_rcPart.CenterPoint().y);
    }
    return POINT{-1, -1};
  }
  // The editor the grid's loop has open, shown and focused; NULL until then.
  HWND FocusedEditor() {
    const HWND hEditor = m_grid.m_hWndInplaceEditor;
    if (hEditor == NULL || !::IsWindowVisible(hEditor)) return NULL;
    const HWND hFocus = ::GetFocus();
    return hFocus == hEditor || ::IsChild(hEditor, hFocus) ? hEditor : NULL;
  }
  bool EditorGone() { return m_grid.m_hWndInplaceEditor == NULL && ::GetFocus() == m_grid.GetSafeHwnd(); }
  // A point inside the cell (c, r) on the screen, clear of its text.
  POINT CellPoint(LONG c, LONG r) {
    CRect rc;
    m_grid.CalcCellRects(c, r, 0, 0, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(m_grid, rc.right - 6, rc.CenterPoint().y);
  }
  // The screen pixel at that point.
  COLORREF CellPixel(LONG c, LONG r) {
    const POINT pt = CellPoint(c, r);
    HDC hScreen = ::GetDC(NULL);
    const COLORREF clr = ::GetPixel(hScreen, pt.x, pt.y);
    ::ReleaseDC(NULL, hScreen);
    return clr;
  }
  // The pixels of the cell's inside, as the screen shows them, that have
  // the colour.
  int CellPixelsOf(LONG c, LONG r, COLORREF clr) {
    CRect rc;
    m_grid.CalcCellRects(c, r, 0, 0, &rc, NULL, NULL, NULL);
    rc.DeflateRect(1, 1);
    const POINT pt = grid_tests::ScreenPt(m_grid, rc.left, rc.top);
    testing_support::DibSurface surface(rc.Width(), rc.Height());
    testing_support::FlushToScreen();
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(surface.dc(), 0, 0, rc.Width(), rc.Height(), hScreen, pt.x, pt.y, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    ::GdiFlush();
    int n = 0;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) n += surface.Pixel(x, y) == clr;
    return n;
  }

  std::unique_ptr<grid_tests::CGridHost> m_pHost;
  CJourneyGrid m_grid;
};

INSTANTIATE_TEST_SUITE_P(Looks, CellsByRealInput, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<LookParam>& info) { return std::string(info.param.name); });

void RealClick(POINT pt) {
  RawMouse(pt, 0);
  RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
  RawMouse(pt, MOUSEEVENTF_LEFTUP);
}

// The list the grid's cell has open, once it shows and its opening effect
// is over (the menu's hook takes clicks meanwhile); NULL until then.
HWND ShownList() {
  if (C::g_GridCellWithOpenPopup == NULL || !CExtPopupMenuWnd::IsMenuTracking()) return NULL;
  CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
  auto* pList = pPopup != NULL ? dynamic_cast<CExtPopupListBoxMenuWnd*>(pPopup) : NULL;
  if (pList == NULL || pList->GetInnerControl() == NULL || !pList->IsAnimationFinished() ||
      !::IsWindowVisible(pList->GetSafeHwnd()))
    return NULL;
  return pList->GetInnerControl();
}

// Clicks item nIndex of the shown list box where it is on the screen; the
// answer is the item's text.
std::string ClickListItem(HWND hList, int nIndex) {
  char sz[256] = {0};
  if (::SendMessageA(hList, LB_GETTEXTLEN, nIndex, 0) < 255) ::SendMessageA(hList, LB_GETTEXT, nIndex, LPARAM(sz));
  RECT rc = {};
  ::SendMessageA(hList, LB_GETITEMRECT, nIndex, LPARAM(&rc));
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(hList, &pt);
  RealClick(pt);
  return sz;
}

class CCheckList : public CExtGridCellCheckListComboBox {
 public:
  using CExtGridCellCheckListComboBox::CExtGridCellCheckListComboBox;
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
};

}  // namespace

// A combo, a check-list combo and a face-name cell: the drop-down button
// clicked opens the list, a click on an item chooses it. The combo and the
// face list close on the click; the check list stays open for more checks
// and closes by Esc. Each tells the grid once that its data changed.
TEST_P(CellsByRealInput, ListItemsAreChosenByTheMouse) {
  ScopedEnglishLanguage language;
  struct Case {
    const char* name;
    std::function<C&(CellsByRealInput&)> put;
    bool staysOpen;
    std::function<int(HWND)> item;  // the list item to click
  };
  const Case cases[] = {
      {"combo",
       [](CellsByRealInput& t) -> C& {
         CExtGridCellComboBox proto;
         for (const char* s : {"Red", "Green", "Blue"}) proto.InsertString(s);
         proto.SetCurSel(0, true);
         return t.Put(proto);
       },
       false, [](HWND) { return 2; }},
      {"check list",
       [](CellsByRealInput& t) -> C& {
         CCheckList proto;
         for (const char* s : {"A", "B", "C"}) proto.InsertString(s);
         proto.SetText("A, C");
         return t.Put(proto);
       },
       true, [](HWND) { return 1; }},
      {"face name",
       [](CellsByRealInput& t) -> C& {
         CExtGridCellFontFaceName proto;
         proto.SetCurSel(0, true);
         return t.Put(proto);
       },
       false, [](HWND hList) { return int(::SendMessageA(hList, LB_GETTOPINDEX, 0, 0)) + 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    C& cell = c.put(*this);
    const std::string strBefore = Text();
    const POINT ptButton = ButtonPoint(1);
    ASSERT_NE(-1, ptButton.x) << "the cell shows its drop-down button";
    const int nChangedBefore = m_grid.m_nDataChanged;
    std::string strClicked;
    bool bOpenAfterClick = false;
    std::vector<CScript::Step> steps = {
        {"the list shows", [] { return ShownList() != NULL; },
         [&] { strClicked = ClickListItem(ShownList(), c.item(ShownList())); }},
    };
    if (c.staysOpen)
      steps.push_back({"the item checked", [&] { return Text() != strBefore; },
                       [&] {
                         bOpenAfterClick = ShownList() != NULL;
                         RawTap(VK_ESCAPE);
                       }});
    CScript script(m_grid, std::move(steps));
    RealClick(ptButton);
    EXPECT_TRUE(WaitFor([&] {
      return script.Done() && !CExtPopupMenuWnd::IsMenuTracking() && C::g_GridCellWithOpenPopup == NULL;
    })) << script.Stage();
    ASSERT_FALSE(strClicked.empty());
    if (c.staysOpen) {
      EXPECT_TRUE(bOpenAfterClick);
      EXPECT_EQ("A, B, C", Text());
      EXPECT_GT(static_cast<CCheckList&>(cell).GetItemCheck(1), 0);
    } else {
      EXPECT_EQ(strClicked, Text());
      EXPECT_NE(strBefore, Text());
      EXPECT_EQ(strClicked, static_cast<CExtGridCellComboBox&>(cell).GetItemString(
                                static_cast<CExtGridCellComboBox&>(cell).GetCurSel()));
    }
    EXPECT_EQ(1, m_grid.m_nDataChanged - nChangedBefore);
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); }));
  }
}

// The editors a person changes by keys: F2 opens the editor on the focused
// cell, the keys change what it shows, Enter gives the cell the value.
TEST_P(CellsByRealInput, KeyEditorsOpenByF2AndTakeTheKeys) {
  ScopedEnglishLanguage language;
  struct Case {
    const char* name;
    std::function<void(CellsByRealInput&)> put;
    std::vector<WORD> keys;
    std::function<bool(HWND)> shows;  // the editor shows the keys' effect
    const char* text;                 // the cell's text after Enter
  };
  auto windowText = [](HWND hWnd) {
    char sz[64] = {0};
    ::GetWindowTextA(hWnd, sz, 63);
    return std::string(sz);
  };
  const Case cases[] = {
      {"bool",
       [](CellsByRealInput& t) {
         CExtGridCellBool proto;
         proto.SetValue(false);
         t.Put(proto);
       },
       {VK_UP}, [&](HWND h) { return windowText(h) == "True"; }, "True"},
      {"up-down",
       [](CellsByRealInput& t) {
         CExtGridCellUpDown proto;
         proto.AssignValue(I4(5));
         t.Put(proto);
       },
       {VK_UP, VK_UP, VK_DOWN, VK_UP}, [&](HWND h) { return windowText(h) == "7"; }, "7"},
      {"font weight",
       [](CellsByRealInput& t) {
         CExtGridCellUpDownFontWeight proto;
         proto.SetText("400");
         t.Put(proto);
       },
       {VK_UP, VK_UP, VK_DOWN}, [&](HWND h) { return windowText(h) == "401"; }, "401"},
      {"IP address",
       [](CellsByRealInput& t) {
         CExtGridCellIPAddress proto;
         proto.SetAddress(MAKEIPADDRESS(192, 168, 1, 1));
         t.Put(proto);
       },
       {'1', '0'},
       [](HWND h) {
         DWORD dw = 0;
         ::SendMessageA(h, IPM_GETADDRESS, 0, LPARAM(&dw));
         return dw == MAKEIPADDRESS(10, 168, 1, 1);
       },
       "10.168.1.1"},
      {"slider",
       [](CellsByRealInput& t) {
         CExtGridCellSlider proto;
         proto.m_nLineSize = 5;
         proto.m_nRangeMin = 0;
         proto.m_nRangeMax = 100;
         proto.SetPos(50);
         t.Put(proto);
       },
       {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_RIGHT},
       [](HWND h) { return ::SendMessageA(h, TBM_GETPOS, 0, 0) == 60; }, "60"},
      {"duration",
       [](CellsByRealInput& t) {
         CExtGridCellDuration proto;
         proto.SetValue(COleDateTimeSpan(1.5));
         t.Put(proto);
       },
       {VK_UP},
       [](HWND h) {
         auto* p = dynamic_cast<CExtGridInplaceDuration*>(CWnd::FromHandlePermanent(h));
         return p != NULL && double(p->GetDuration()) == 2.5;
       },
       "2 Days 12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.put(*this);
    const int nChangedBefore = m_grid.m_nDataChanged, nAppliedBefore = m_grid.m_nTextApplied;
    HWND hEditor = NULL;
    // The keys are queued at once when the editor has the focus: they reach
    // it in their order.
    std::vector<CScript::Step> steps = {
        {"the editor opens focused", [&] { return (hEditor = FocusedEditor()) != NULL; },
         [&] {
           for (WORD vk : c.keys) RawTap(vk);
         }},
    };
    steps.push_back({"the editor shows the keys' effect", [&] { return FocusedEditor() != NULL && c.shows(hEditor); },
                     [] { RawTap(VK_RETURN); }});
    steps.push_back({"the editor closes", [&] { return EditorGone(); }, nullptr});
    CScript script(m_grid, std::move(steps));
    RawTap(VK_F2);
    EXPECT_TRUE(WaitFor([&] { return script.Done(); })) << script.Stage();
    EXPECT_EQ(c.text, Text());
    // The grid is told of the change (the stepping editors tell it of each
    // step, the text editors also apply their text once).
    EXPECT_GE(m_grid.m_nDataChanged - nChangedBefore, 1);
    EXPECT_LE(m_grid.m_nTextApplied - nAppliedBefore, 1);
  }
}

namespace {

// The active dialog, shown; NULL until then.
HWND ShownDialog() {
  const HWND hActive = ::GetActiveWindow();
  char szClass[16] = {0};
  if (hActive == NULL || ::GetClassNameA(hActive, szClass, 15) == 0 || std::strcmp(szClass, "#32770") != 0 ||
      !::IsWindowVisible(hActive))
    return NULL;
  return hActive;
}

// The list of a combo box of the dialog (the font dialog's combo boxes show
// theirs under the field).
HWND ComboList(HWND hDialog, int nId) {
  COMBOBOXINFO cbi = {};
  cbi.cbSize = sizeof cbi;
  const HWND hCombo = ::GetDlgItem(hDialog, nId);
  return hCombo != NULL && ::GetComboBoxInfo(hCombo, &cbi) ? cbi.hwndList : NULL;
}

std::string ComboSelection(HWND hDialog, int nId) {
  const HWND hCombo = ::GetDlgItem(hDialog, nId);
  const LRESULT nSel = ::SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
  char sz[LF_FACESIZE + 8] = {0};
  if (nSel >= 0 && ::SendMessageA(hCombo, CB_GETLBTEXTLEN, nSel, 0) < LRESULT(sizeof sz))
    ::SendMessageA(hCombo, CB_GETLBTEXT, nSel, LPARAM(sz));
  return sz;
}

// Clicks the item of the combo box's shown list next to its selection (the
// one above at the list's end); the answer is the item's text.
std::string ClickNextComboItem(HWND hDialog, int nId) {
  const HWND hList = ComboList(hDialog, nId);
  if (hList == NULL) return "";
  const int nCount = int(::SendMessageA(hList, LB_GETCOUNT, 0, 0));
  const int nSel = int(::SendMessageA(hList, LB_GETCURSEL, 0, 0));
  if (nCount < 2) return "";
  int nIndex = nSel + 1 < nCount ? nSel + 1 : nSel - 1;
  ::SendMessageA(hList, LB_SETTOPINDEX, nIndex, 0);  // scrolled to it, as a person would
  RECT rc = {};
  ::SendMessageA(hList, LB_GETITEMRECT, nIndex, LPARAM(&rc));
  POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(hList, &pt);
  char sz[LF_FACESIZE + 8] = {0};
  if (::SendMessageA(hList, LB_GETTEXTLEN, nIndex, 0) < LRESULT(sizeof sz))
    ::SendMessageA(hList, LB_GETTEXT, nIndex, LPARAM(sz));
  RealClick(pt);
  return sz;
}

POINT ControlCentre(HWND hDialog, int nId) {
  RECT rc = {};
  ::GetWindowRect(::GetDlgItem(hDialog, nId), &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

// The font cell's ellipsis clicked opens the font dialog on the cell's font;
// a face and a size clicked in its lists and OK clicked give the cell that
// face and size, and the grid is told once.
TEST_P(CellsByRealInput, TheFontCellTakesWhatTheDialogShowsChosen) {
  ScopedEnglishLanguage language;
  CExtGridCellFont proto;
  LOGFONTA lf = {};
  std::strcpy(lf.lfFaceName, "Tahoma");
  lf.lfHeight = -16;
  proto.SetLogFont(lf);
  CExtGridCellFont& cell = Put(proto);
  const POINT ptButton = ButtonPoint(0);
  ASSERT_NE(-1, ptButton.x) << "the cell shows its ellipsis";
  const int nChangedBefore = m_grid.m_nDataChanged;
  HWND hDialog = NULL;
  std::string strOpenFace, strFace, strSize, strShownFace, strShownSize;
  CScript script(m_grid, {
      {"the dialog shows", [&] { return (hDialog = ShownDialog()) != NULL && ComboList(hDialog, cmb1) != NULL; },
       [&] {
         strOpenFace = ComboSelection(hDialog, cmb1);
         strFace = ClickNextComboItem(hDialog, cmb1);
       }},
      {"the face chosen", [&] { return !strFace.empty() && ComboSelection(hDialog, cmb1) == strFace; },
       [&] { strSize = ClickNextComboItem(hDialog, cmb3); }},
      {"the size chosen", [&] { return !strSize.empty() && ComboSelection(hDialog, cmb3) == strSize; },
       [&] {
         strShownFace = ComboSelection(hDialog, cmb1);
         strShownSize = ComboSelection(hDialog, cmb3);
         RealClick(ControlCentre(hDialog, IDOK));
       }},
      {"the dialog closes", [&] { return !::IsWindow(hDialog) && ::GetActiveWindow() == m_pHost->GetSafeHwnd(); },
       nullptr},
  });
  RealClick(ptButton);
  ASSERT_TRUE(WaitFor([&] { return script.Done(); })) << script.Stage();
  EXPECT_EQ("Tahoma", strOpenFace) << "the dialog opens on the cell's font";
  EXPECT_NE("Tahoma", strShownFace);
  EXPECT_EQ(strShownFace, std::string(cell.GetLogFont().lfFaceName));
  const HDC hScreen = ::GetDC(NULL);
  const int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
  ::ReleaseDC(NULL, hScreen);
  EXPECT_EQ(std::atoi(strShownSize.c_str()), ::MulDiv(std::abs(cell.GetLogFont().lfHeight), 72, nDpi))
      << strShownSize << " against " << cell.GetLogFont().lfHeight;
  EXPECT_NE(std::string::npos, Text().find(strShownFace)) << Text();
  EXPECT_EQ(1, m_grid.m_nDataChanged - nChangedBefore);
}

namespace {

// A link whose opening is recorded instead of handed to the system.
class CRecordedLink : public CExtGridCellHyperLink {
 public:
  using CExtGridCellHyperLink::CExtGridCellHyperLink;
  static int s_nOpened;
  static std::string s_strTarget;
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  bool OpenUrlViaShortcut(LPCSTR sTarget, int, bool) override {
    ++s_nOpened;
    s_strTarget = sTarget;
    return true;
  }
};
int CRecordedLink::s_nOpened = 0;
std::string CRecordedLink::s_strTarget;

}  // namespace

// A link clicked on the shown grid opens its target once; the pointer over it
// is the hand, and once opened the link is drawn in the visited colour.
TEST_P(CellsByRealInput, ALinkIsHoveredClickedAndDrawnVisited) {
  const COLORREF kVisited = RGB(160, 0, 144);
  CRecordedLink proto;
  proto.SetText("mailto:team@example.org");
  proto.m_clrVisited = kVisited;
  CRecordedLink& cell = Put(proto);
  m_grid.SetFocusedCell(CPoint(0, 2), false, false, true, false);
  m_grid.RedrawAfterLayout();
  CRecordedLink::s_nOpened = 0;
  EXPECT_FALSE(cell.IsVisited());
  EXPECT_TRUE(WaitFor([&] { return !::GetUpdateRect(m_grid.GetSafeHwnd(), NULL, FALSE); }));
  EXPECT_EQ(0, CellPixelsOf(1, 1, kVisited));
  const CRect rc = CellRect();
  const POINT ptText = grid_tests::ScreenPt(m_grid, rc.left + 12, rc.CenterPoint().y);
  // From another cell onto the link, so that the grid sees the pointer come.
  RawMouse(grid_tests::ScreenPt(m_grid, 10, rc.bottom + 10), 0);
  RawMouse(ptText, 0);
  EXPECT_TRUE(WaitFor([&] { return ::GetCursor() == cell.GetCellCursor(); })) << "the hand over the link";
  RawMouse(ptText, MOUSEEVENTF_LEFTDOWN);
  RawMouse(ptText, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(WaitFor([&] { return CRecordedLink::s_nOpened == 1; }));
  EXPECT_EQ("mailto:team@example.org", CRecordedLink::s_strTarget);
  EXPECT_TRUE(cell.IsVisited());
  // Another cell clicked (the link neither hovered nor selected), the link
  // shows in the visited colour.
  RealClick(CellPoint(0, 2));
  EXPECT_TRUE(WaitFor([&] { return CellPixelsOf(1, 1, kVisited) > 15; })) << CellPixelsOf(1, 1, kVisited);
  EXPECT_EQ(1, CRecordedLink::s_nOpened);
}

// A click on a cell of a grid that does not scroll repaints the cell it
// leaves and the cell it reaches: the selection shows where the focus is.
TEST_P(CellsByRealInput, AClickMovesTheSelectionThePersonSees) {
  m_grid.SetFocusedCell(CPoint(1, 1), false, false, true, false);
  m_grid.RedrawAfterLayout();
  // The inside of an unselected cell and of the selected one, as shown.
  ASSERT_TRUE(WaitFor([&] { return CellPixel(0, 0) != CellPixel(1, 1); }));
  const COLORREF clrPlain = CellPixel(0, 0), clrSelected = CellPixel(1, 1);
  RealClick(CellPoint(0, 2));
  EXPECT_TRUE(WaitFor([&] { return CellPixel(0, 2) == clrSelected && CellPixel(1, 1) == clrPlain; }))
      << std::hex << CellPixel(0, 2) << " " << CellPixel(1, 1);
  EXPECT_EQ(CPoint(0, 2), m_grid.GetFocusedCell());
}


