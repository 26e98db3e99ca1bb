// Panel bar cases: a panel bar hosting an edit, docked at the top and
// floating: the bar's background with the child printed over it.
//
// The bars are hidden windows like those of the tool bar cases: a frame
// with a top dock bar and a floating frame, each with a panel bar whose
// first child is an edit.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/toolbars/CExtPanelControlBar.h"

#include <algorithm>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

class FrameWnd : public CFrameWnd {};

HWND NewWindow(HWND hWndParent, UINT nID, DWORD dwStyle) {
  return ::CreateWindowExA(0, "STATIC", "", dwStyle, 0, 0, 200, 60, hWndParent,
                           (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL, NULL, NULL);
}

struct PanelBarWindows {
  FrameWnd frame;
  CExtDockOuterBar top;
  CExtPanelControlBar topBar;
  CExtMiniDockFrameWnd mini;
  CDockBar floatDockBar{TRUE};
  CExtPanelControlBar floatBar;

  PanelBarWindows() {
    frame.Attach(NewWindow(NULL, 0, WS_POPUP));
    top.Attach(NewWindow(frame.m_hWnd, AFX_IDW_DOCKBAR_TOP, WS_CHILD | WS_VISIBLE));
    Dock(topBar, top, 1, CBRS_ALIGN_TOP | CBRS_GRIPPER);
    mini.Attach(NewWindow(frame.m_hWnd, 0, WS_POPUP));
    floatDockBar.Attach(NewWindow(mini.m_hWnd, AFX_IDW_DOCKBAR_FLOAT, WS_CHILD | WS_VISIBLE));
    Dock(floatBar, floatDockBar, 2, CBRS_ALIGN_TOP | CBRS_FLOATING);
  }
  void Dock(CExtPanelControlBar& bar, CDockBar& dockBar, UINT nID, DWORD dwStyle) {
    bar.Attach(NewWindow(dockBar.m_hWnd, nID, WS_CHILD | WS_VISIBLE));
    bar.m_pDockSite = &frame;
    bar.m_pDockBar = &dockBar;
    bar.m_dwStyle = dwStyle;
    const HWND hWndEdit =
        ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "Find what", WS_CHILD | WS_VISIBLE, 0, 0, 120,
                          22, bar.m_hWnd, (HMENU)(UINT_PTR)100, NULL, NULL);
    ::SendMessageA(hWndEdit, WM_SETFONT,
                   reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), 0);
  }
  bool IsMade() const {
    return frame.m_hWnd != NULL && top.m_hWnd != NULL && topBar.GetChildHwnd() != NULL &&
           mini.m_hWnd != NULL && floatDockBar.m_hWnd != NULL && floatBar.GetChildHwnd() != NULL;
  }
};

PanelBarWindows& Windows() {
  static PanelBarWindows* s_pWindows = new PanelBarWindows;  // lives as long as the program
  return *s_pWindows;
}

}  // namespace

PAINTER_CASES(PanelBars) {
  AddCase({"Tool bars", "panel bar", "DoPaint", {"docked at the top", "floating"},
           CSize(170, 50), [](const Paint& p) {
             PanelBarWindows& w = Windows();
             if (!w.IsMade()) return p.CouldNotMake("the panel bars' windows");
             CExtPanelControlBar& bar = p.nState == 0 ? w.topBar : w.floatBar;
             CRect rc(p.rc);
             rc.NormalizeRect();
             const int cx = std::max<int>(rc.Width(), 1), cy = std::max<int>(rc.Height(), 1);
             const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
             ::SetWindowPos(w.frame.m_hWnd, NULL, 0, 0, cx * 2, cy * 2, nFlags);
             ::SetWindowPos(bar.m_pDockBar->m_hWnd, NULL, 0, 0, cx, cy, nFlags);
             painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect& rcCell) {
               CSize size = bar.CalcFixedLayout(FALSE, TRUE);
               size.cx = std::max<LONG>(1, std::min<LONG>(size.cx, rcCell.Width()));
               size.cy = std::max<LONG>(1, std::min<LONG>(size.cy, rcCell.Height()));
               ::SetWindowPos(bar.m_hWnd, NULL, 0, 0, size.cx, size.cy, nFlags);
               bar.RepositionChild(false);
               bar.DoPaint(&p.dc);
               // The child over the background, where the bar put it.
               const HWND hWndChild = bar.GetChildHwnd();
               CRect rcChild;
               ::GetWindowRect(hWndChild, &rcChild);
               bar.ScreenToClient(&rcChild);
               const HDC hDC = p.dc.GetSafeHdc();
               const int nSaved = ::SaveDC(hDC);
               ::OffsetViewportOrgEx(hDC, rcChild.left, rcChild.top, NULL);
               ::SendMessageA(hWndChild, WM_PRINT, reinterpret_cast<WPARAM>(hDC),
                              PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
               ::RestoreDC(hDC, nSaved);
             });
           }});
}
