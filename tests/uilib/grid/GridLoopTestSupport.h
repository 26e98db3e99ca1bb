#pragma once
// Fixtures of the tests of the grid's modal loops (editing, cell buttons,
// outer press and drag). A loop runs inside the message handler that
// starts it, so a test sends its input script first (SendInput without
// pumping) and then pumps until the loop's effect shows; steps that must
// happen while a loop runs are taken from callbacks the loop calls.
//   RawMouse, RawKey   real input, queued without pumping
//   CLoopGrid          a grid window whose hooks count and call back (also
//                      the tips and expanded content it shows)
//   CLoopTextCell      a text cell whose idle, spin and drop-down steps call back
//   CLoopFixture       a shown host with a 4 x 6 grid and a header row
//   HasPainted, ShowsInk  what a picture of an open editor waits for

#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"

#include <functional>
#include <memory>
#include <string>

namespace grid_loop_tests {

inline void RawMouse(POINT screen, DWORD dwFlags) {
  const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (screen.x * 65535 + cx / 2) / (cx - 1);
  in.mi.dy = (screen.y * 65535 + cy / 2) / (cy - 1);
  in.mi.dwFlags = dwFlags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

inline void RawKey(WORD vk, bool bDown) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &in, sizeof in);
}

inline void RawTap(WORD vk) {
  RawKey(vk, true);
  RawKey(vk, false);
}

// The window shows and has painted what it was last told to show (the
// system keeps no part of it waiting for a paint): what a picture of it
// must wait for.
inline bool HasPainted(HWND hWnd) {
  return hWnd != NULL && ::IsWindowVisible(hWnd) && !::GetUpdateRect(hWnd, NULL, FALSE);
}

// The pixels of the window's inside (its frame left out) that differ from
// its background there (its text), as the screen shows them now.
inline int ShowsInk(HWND hWnd) {
  RECT rc;
  if (hWnd == NULL || !::GetWindowRect(hWnd, &rc)) return 0;
  ::InflateRect(&rc, -2, -2);
  if (rc.right <= rc.left || rc.bottom <= rc.top) return 0;
  testing_support::DibSurface surface(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::FlushToScreen();
  HDC hScreen = ::GetDC(NULL);
  ::BitBlt(surface.dc(), 0, 0, surface.width(), surface.height(), hScreen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
  ::GdiFlush();
  const COLORREF clrBack = surface.Pixel(0, 0);
  int nInked = 0;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) nInked += surface.Pixel(x, y) != clrBack;
  return nInked;
}

// A text cell with callbacks for the steps the loops call.
class CLoopTextCell : public CExtGridCellStringDM {
 public:
  explicit CLoopTextCell(CExtGridDataProvider* pDP = NULL) : CExtGridCellStringDM(pDP) {}
  std::function<bool(HWND, LONG)> m_fnIdle;
  std::function<bool()> m_fnIncrement;
  std::function<bool(TrackCellStateInfo_t&)> m_fnTrackDropDown;
  bool m_bSpin = false;

  bool OnInplaceEditorIdle(HWND hWnd, CExtGridWnd& wndGrid, LONG nCount) override {
    if (m_fnIdle) return m_fnIdle(hWnd, nCount);
    return CExtGridCellStringDM::OnInplaceEditorIdle(hWnd, wndGrid, nCount);
  }
  bool CanIncrement() override { return m_bSpin; }
  bool CanDecrement() override { return m_bSpin; }
  bool Increment() override { return m_fnIncrement ? m_fnIncrement() : false; }
  bool TrackDropDown(TrackCellStateInfo_t& tcsi) override {
    if (m_fnTrackDropDown) return m_fnTrackDropDown(tcsi);
    return CExtGridCellStringDM::TrackDropDown(tcsi);
  }
  // Free-standing cells (the provider's cells are clones): the callbacks
  // are set on the stored cell, found through the grid.
  CExtGridCell* Clone(IMalloc* pMalloc) const override { return CloneAs(*this, pMalloc); }
  void Assign(const CExtGridCell& other) override {
    CExtGridCellStringDM::Assign(other);
    if (const CLoopTextCell* p = dynamic_cast<const CLoopTextCell*>(&other)) m_bSpin = p->m_bSpin;
  }
};

class CLoopGrid : public CExtGridWnd {
 public:
  int m_nButtonPressed = 0, m_nCheckChanged = 0, m_nTextApplied = 0, m_nDoubleClicks = 0;
  std::string m_strApplied;
  bool m_bAppliedSaved = false;
  std::function<void(LONG)> m_fnDropAt;
  // Tips and expanded content: how often the cell was asked, and how often
  // it showed something.
  int m_nTipAsked = 0, m_nTipShown = 0, m_nExpandAsked = 0, m_nExpandShown = 0;
  std::function<bool(const CExtGridHitTestInfo&, CString&)> m_fnTooltipText;

  bool OnCellButtonPressedHook(CExtGridCell&, INT, const RECT&, const RECT&, LONG, LONG, LONG, LONG, INT,
                               INT) override {
    ++m_nButtonPressed;
    return false;
  }
  bool OnCellCheckChanged(CExtGridCell& cell, INT nCheck, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                          const RECT& rcCellExtra, const RECT& rcCell) override {
    ++m_nCheckChanged;
    return CExtGridWnd::OnCellCheckChanged(cell, nCheck, nColNo, nRowNo, nColType, nRowType, rcCellExtra, rcCell);
  }
  bool OnInplaceTextApplied(CExtGridCell& cell, HWND hWnd, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                            LONG nRowNo, INT nColType, INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                            LPCSTR sTextNew, bool bSaved) override {
    ++m_nTextApplied;
    m_strApplied = sTextNew != NULL ? sTextNew : "";
    m_bAppliedSaved = bSaved;
    return CExtGridWnd::OnInplaceTextApplied(cell, hWnd, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                             nRowType, rcCellExtra, rcCell, sTextNew, bSaved);
  }
  bool OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) override {
    if (nEvent == 2) ++m_nDoubleClicks;
    return CExtGridWnd::OnOuterCellClick(nButton, nEvent, nFlags, point);
  }
  bool ShowCellTooltip(const CExtGridHitTestInfo& ht) override {
    ++m_nTipAsked;
    const bool bShown = CExtGridWnd::ShowCellTooltip(ht);
    if (bShown) ++m_nTipShown;
    return bShown;
  }
  bool ShowCellContentExpand(const CExtGridHitTestInfo& ht, INT nDelayMs) override {
    if (nDelayMs != 0) return CExtGridWnd::ShowCellContentExpand(ht, nDelayMs);
    ++m_nExpandAsked;
    const bool bShown = CExtGridWnd::ShowCellContentExpand(ht, 0);
    if (bShown) ++m_nExpandShown;
    return bShown;
  }
  bool OnQueryCellTooltipHook(const CExtGridCell& cell, const CExtGridHitTestInfo& ht, CString& strText) override {
    if (m_fnTooltipText) return m_fnTooltipText(ht, strText);
    return CExtGridWnd::OnQueryCellTooltipHook(cell, ht, strText);
  }
  LONG OnOuterCellDropAt(bool bPerform, LONG nPrevPos, CPoint pt, CExtGridCell* pCell,
                         const CExtGridHitTestInfo& ht, CExtContentExpandWnd& wndMarker,
                         CExtContentExpandWnd& wndImage) override {
    if (!bPerform && m_fnDropAt) m_fnDropAt(nPrevPos);
    return CExtGridWnd::OnOuterCellDropAt(bPerform, nPrevPos, pt, pCell, ht, wndMarker, wndImage);
  }
};

// A shown host with a grid of 4 columns x 6 rows of text cells "c<col>r<row>"
// (80 x 20 pixels each) under one header row "h<col>".
class CLoopFixture {
 public:
  CLoopFixture(DWORD dwBehaviorAdd = 0, DWORD dwBehaviorRemove = 0, DWORD dwBehaviorExAdd = 0) {
    m_pHost.reset(new grid_tests::CGridHost(true, {60, 60, 460, 360}));
    m_grid.SetDefaultColumnWidth(80, false);
    m_grid.SetDefaultRowHeight(20, false);
    m_grid.ModifyBehaviorStyle(dwBehaviorAdd, dwBehaviorRemove, false);
    m_grid.ModifyBehaviorStyleEx(dwBehaviorExAdd, 0, false);
    grid_tests::MakeGrid(m_grid, *m_pHost, 400, 300,
                         CExtGridBaseWnd::GRID_FOCUS_CELLS | CExtGridBaseWnd::GRID_HORZ_LINES |
                             CExtGridBaseWnd::GRID_VERT_LINES);
    m_grid.SetColumnCount(4, false);
    m_grid.SetRowCount(6, false);
    m_grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < 4; ++c) {
      CExtGridCellHeader header;
      header.SetText(("h" + std::to_string(c)).c_str());
      header.SetExtent(80);
      m_grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
      for (LONG r = 0; r < 6; ++r) {
        CLoopTextCell cell;
        cell.SetText(("c" + std::to_string(c) + "r" + std::to_string(r)).c_str());
        m_grid.SetCellRange(c, r, &cell, 1, 1, 0, 0, false);
      }
    }
    m_grid.UpdateScrollBars();
    m_grid.RedrawAfterLayout();
    // Keys reach this thread only while its window is the foreground one.
    testing_support::WaitFor([&] {
      ::SetForegroundWindow(m_pHost->GetSafeHwnd());
      return ::GetForegroundWindow() == m_pHost->GetSafeHwnd();
    });
    m_grid.SetFocus();
    testing_support::WaitFor([&] { return ::GetFocus() == m_grid.GetSafeHwnd(); });
  }
  ~CLoopFixture() {
    if (m_grid.GetSafeHwnd() != NULL) m_grid.DestroyWindow();
  }
  CLoopTextCell& Cell(LONG c, LONG r) { return *static_cast<CLoopTextCell*>(m_grid.GetCell(c, r)); }
  std::string Text(LONG c, LONG r, INT nRowType = 0) {
    CString s;
    m_grid.GetCell(c, r, 0, nRowType)->GetText(s);
    return std::string(s);
  }
  // The screen point of a spot inside a cell (its text, by default).
  POINT At(LONG c, LONG r, INT nRowType = 0, LONG dx = 20, LONG dy = 10) {
    CRect rc;
    m_grid.CalcCellRects(c, r, 0, nRowType, &rc, NULL, NULL, NULL);
    return grid_tests::ScreenPt(m_grid, rc.left + dx, rc.top + dy);
  }
  std::unique_ptr<grid_tests::CGridHost> m_pHost;
  CLoopGrid m_grid;
};

}  // namespace grid_loop_tests
