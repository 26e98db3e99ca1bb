// Bar cases: grippers and caption bands, bar frames and border lines, the
// chevron, the state frame box, the size gripper, the joined button, and the
// backgrounds of docking areas, dock bars, tool bars and windows.
//
// The painters read the geometry of the bar they paint from its window, so
// these cases share a few hidden windows: a frame with a top dock bar, a
// tool bar docked in it, a resizable bar and a floating frame with a tool
// bar. A case sizes the window to its cell and moves the origin to the cell
// while the painter works, as the bar's own non-client painting would.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager PM;

// Never destroyed while attached: the frame's object outlives the program's
// windows.
class FrameWnd : public CFrameWnd {};

HWND NewWindow(HWND hWndParent, UINT nID, DWORD dwStyle) {
  return ::CreateWindowExA(0, "STATIC", "", dwStyle, 0, 0, 200, 60, hWndParent,
                           (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL, NULL, NULL);
}

// The windows the bar cases paint for; made on first use, kept for the
// program's life.
struct BarWindows {
  FrameWnd frame;
  CExtDockOuterBar dockBar;
  CExtToolControlBar toolBar;
  CExtControlBar resizable;
  CExtMiniDockFrameWnd mini;
  CDockBar floatDockBar{TRUE};
  CExtToolControlBar floatingToolBar;
  CExtBarContentExpandButton* pChevron = NULL;

  BarWindows() {
    frame.Attach(NewWindow(NULL, 0, WS_POPUP));
    dockBar.Attach(NewWindow(frame.m_hWnd, AFX_IDW_DOCKBAR_TOP, WS_CHILD | WS_VISIBLE));
    toolBar.Attach(NewWindow(dockBar.m_hWnd, 1, WS_CHILD | WS_VISIBLE));
    toolBar.m_pDockSite = &frame;
    toolBar.m_pDockBar = &dockBar;
    toolBar.m_dwStyle = CBRS_ALIGN_TOP;
    pChevron = new CExtBarContentExpandButton(&toolBar);
    toolBar.InsertButtonObject(-1, pChevron, false);
    resizable.Attach(NewWindow(dockBar.m_hWnd, 2, WS_CHILD | WS_VISIBLE));
    resizable.m_pDockSite = &frame;
    resizable.m_pDockBar = &dockBar;
    // With a caption of its own, as a floating frame has: its client area
    // starts below the band the caption is painted into.
    mini.Attach(NewWindow(frame.m_hWnd, 0, WS_POPUP | WS_CAPTION));
    floatDockBar.Attach(NewWindow(mini.m_hWnd, AFX_IDW_DOCKBAR_FLOAT, WS_CHILD | WS_VISIBLE));
    floatingToolBar.Attach(NewWindow(floatDockBar.m_hWnd, 3, WS_CHILD | WS_VISIBLE));
    floatingToolBar.m_pDockSite = &frame;
    floatingToolBar.m_pDockBar = &floatDockBar;
  }
  bool IsMade() const {
    return frame.m_hWnd != NULL && dockBar.m_hWnd != NULL && toolBar.m_hWnd != NULL &&
           resizable.m_hWnd != NULL && mini.m_hWnd != NULL && floatDockBar.m_hWnd != NULL &&
           floatingToolBar.m_hWnd != NULL;
  }
};

BarWindows& Windows() {
  static BarWindows* s_pWindows = new BarWindows;  // lives as long as the program
  return *s_pWindows;
}

// The windows for a case to paint with, or null when they could not be
// made: the case then fails.
BarWindows* MadeWindows(const Paint& p) {
  BarWindows& w = Windows();
  if (w.IsMade()) return &w;
  p.CouldNotMake("the bars' windows");
  return NULL;
}

CRect Normalized(const CRect& rc) {
  CRect rcNorm(rc);
  rcNorm.NormalizeRect();
  return rcNorm;
}

// Sizes the frame, its dock bar and the window to the cell and paints with
// the origin at the cell's corner, clipped to the cell as the window's own
// device context would be; the painter gets the cell at (0, 0).
template <class F>
void AtCell(const Paint& p, CWnd& wnd, F paint) {
  const CRect rc = Normalized(p.rc);
  const int cx = std::max<int>(rc.Width(), 1), cy = std::max<int>(rc.Height(), 1);
  const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  const BarWindows* pW = MadeWindows(p);
  if (pW == NULL) return;
  ::SetWindowPos(pW->frame.m_hWnd, NULL, 0, 0, cx, cy * 4, nFlags);
  ::SetWindowPos(pW->dockBar.m_hWnd, NULL, 0, 0, cx, cy, nFlags);
  painter_cases::PaintAtWindowOrigin(p, wnd.m_hWnd, paint);
}

void AddGripperCases() {
  AddCase({"Bars", "tool-bar grip", "DrawGripper", {"horizontal bar", "vertical bar"},
           CSize(60, 26), [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.toolBar, [&](const CRect& rc) {
               const bool bHorz = p.nState == 0;
               const CRect rcGrip = bHorz ? CRect(0, 0, 8, rc.bottom) : CRect(0, 0, rc.right, 8);
               PM::GRIPPER_DRAW_INFO info(&w.toolBar, rcGrip, CRect(), false, false, bHorz, false,
                                          "", false);
               p.pm.DrawGripper(p.dc, info);
             });
           }});
  AddCase({"Bars", "caption band", "DrawGripper",
           {"active", "inactive", "floating", "right to left"}, CSize(110, 22),
           [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.resizable, [&](const CRect& rc) {
               const int s = p.nState;
               CRect rcText(rc);
               rcText.DeflateRect(4, 2);
               PM::GRIPPER_DRAW_INFO info(&w.resizable, rc, rcText, s == 0, s == 2, false, true,
                                          "Properties", s == 3);
               p.pm.DrawGripper(p.dc, info);
             });
           }});
  AddCase({"Bars", "caption band of a bar docked at the top", "DrawGripper",
           {"active", "inactive, right to left"}, CSize(20, 90), [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.resizable, [&](const CRect& rc) {
               CRect rcText(rc);
               rcText.DeflateRect(2, 4);
               PM::GRIPPER_DRAW_INFO info(&w.resizable, rc, rcText, p.nState == 0, false, true,
                                          true, "Properties", p.nState == 1);
               p.pm.DrawGripper(p.dc, info);
             });
           }});
  AddCase({"Bars", "floating tool bar caption, shortened", "DrawGripper", {"normal"},
           CSize(90, 18), [](const Paint& p) {
             BarWindows* pW = MadeWindows(p);
             if (pW == NULL) return;
             BarWindows& w = *pW;
             painter_cases::PaintAtWindowOrigin(p, w.mini.m_hWnd, [&](const CRect& rc) {
               CRect rcText(rc);
               rcText.DeflateRect(3, 1);
               PM::GRIPPER_DRAW_INFO info(&w.mini, rc, rcText, true, true, false, true,
                                          "Formatting and layout", false);
               p.pm.DrawGripper(p.dc, info);
             });
           }});
}

void AddFrameCases() {
  AddCase({"Bars", "bar frame", "DrawControlBarFrame",
           {"floating", "floating tool bar", "docked tool bar", "docked resizable"},
           CSize(60, 40), [](const Paint& p) {
             const int s = p.nState;
             CRect rcInner(p.rc);
             rcInner.DeflateRect(4, 4);
             PM::CONTROL_BAR_FRAME_DRAW_INFO info(NULL, p.rc, rcInner, true, s <= 1,
                                                  s == 0 || s == 3, s == 3);
             p.pm.DrawControlBarFrame(p.dc, info);
           }});
  AddCase({"Bars", "border lines and panes", "DrawControlBarBorders",
           {"dock bar, 3D", "status bar, flat", "status-bar pane"}, CSize(60, 22),
           [](const Paint& p) {
             const int s = p.nState;
             const DWORD dwStyle = s == 0   ? CBRS_BORDER_ANY | CBRS_BORDER_3D
                                   : s == 1 ? CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM
                                            : 0;
             // Border lines start at the device context's left edge.
             AtCell(p, Windows().dockBar, [&](const CRect& rc) {
               PM::CONTROL_BAR_BORDERS_DRAW_INFO info(NULL, s, dwStyle, rc);
               p.pm.DrawControlBarBorders(p.dc, info);
             });
           }});
}

void AddPartCases() {
  AddCase({"Bars", "chevron", "DrawContentExpandButton",
           {"normal", "hovered", "pushed", "disabled", "no hidden buttons", "vertical bar",
            "vertical, nothing hidden"},
           CSize(26, 26), [](const Paint& p) {
             BarWindows& w = Windows();
             const int s = p.nState;
             AtCell(p, w.toolBar, [&](const CRect& rc) {
               const bool bHorz = s < 5;
               w.toolBar.m_dwStyle = bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
               const CRect rcButton = bHorz ? CRect(rc.right - 13, 0, rc.right, rc.bottom)
                                            : CRect(0, rc.bottom - 13, rc.right, rc.bottom);
               const bool bEnabled = s != 3;
               p.pm.DrawContentExpandButton(p.dc, rcButton, bHorz, s == 4 || s == 6, bEnabled,
                                            s == 2, s == 1,
                                            w.pChevron, 0, false);
               if (!bEnabled) {
                 CRect rcPart(rcButton);
                 rcPart.OffsetRect(p.rc.TopLeft());
                 p.DisabledPart(rcPart);
               }
               w.toolBar.m_dwStyle = CBRS_ALIGN_TOP;
             });
           }});
  AddCase({"Bars", "state frame box", "DrawStateFrameBox",
           {"left", "right, hovered", "up, pushed", "down"}, CSize(16, 16), [](const Paint& p) {
             const int s = p.nState;
             p.pm.DrawStateFrameBox(p.dc, s <= 1, p.rc, s == 0 || s == 2, s == 1, s == 2, NULL);
           }});
  AddCase({"Bars", "size gripper", "DrawSizeGripper", {"normal"}, CSize(18, 18),
           [](const Paint& p) { p.pm.DrawSizeGripper(p.dc, p.rc, NULL); }});
  AddCase({"Bars", "button joined to its menu", "DrawJoinedButtonBackground",
           {"bar at the top", "bar at the left"}, CSize(30, 24), [](const Paint& p) {
             BarWindows* pW = MadeWindows(p);
             if (pW == NULL) return;
             CExtToolControlBar& bar = pW->toolBar;
             bar.m_dwStyle = p.nState == 0 ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
             // Docked by its style alone while it has no dock site.
             CFrameWnd* pDockSite = bar.m_pDockSite;
             bar.m_pDockSite = NULL;
             CExtBarButton button(&bar, 100);
             button.PlaceAt(p.rc);
             p.pm.DrawJoinedButtonBackground(p.dc, &button);
             bar.m_pDockSite = pDockSite;
             bar.m_dwStyle = CBRS_ALIGN_TOP;
           }});
}

void AddBackgroundCases() {
  AddCase({"Backgrounds", "docking area", "DrawDockAreaBackground", {"normal"}, CSize(160, 30),
           [](const Paint& p) { p.pm.DrawDockAreaBackground(true, p.dc, p.rc, p.rc); }});
  AddCase({"Backgrounds", "dock bar", "DrawDockBarBackground", {"top of the frame"},
           CSize(160, 30), [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.dockBar, [&](const CRect& rc) {
               p.pm.DrawDockBarBackground(p.dc, rc, &w.dockBar);
             });
           }});
  AddCase({"Backgrounds", "tool bar", "DrawToolBarBackground", {"docked at the top"},
           CSize(160, 26), [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.toolBar, [&](const CRect& rc) {
               p.pm.DrawToolBarBackground(p.dc, rc, &w.toolBar);
             });
           }});
  AddCase({"Backgrounds", "window on a docked tool bar", "DrawWindowBackground", {"client area"},
           CSize(160, 26), [](const Paint& p) {
             BarWindows& w = Windows();
             AtCell(p, w.toolBar, [&](const CRect&) {
               p.pm.DrawWindowBackground(true, p.dc, &w.toolBar);
             });
           }});
  AddCase({"Backgrounds", "gradient band", "DrawGradientBar", {"horizontal bar", "vertical bar"},
           CSize(60, 26), [](const Paint& p) {
             // An operation of the Office 2003 family only.
             if (p.pm.IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2003)))
               static_cast<CExtPaintManagerOffice2003&>(p.pm).DrawGradientBar(
                   p.dc, p.rc, p.nState == 0, NULL);
           }});
  AddCase({"Backgrounds", "row end of a floating tool bar", "DrawToolBarRightEdge", {"row"},
           CSize(60, 26), [](const Paint& p) {
             BarWindows* pW = MadeWindows(p);
             if (pW != NULL) p.pm.DrawToolBarRightEdge(p.dc, &pW->floatingToolBar, 0, p.rc);
           }});
}

}  // namespace

PAINTER_CASES(Bars) {
  AddGripperCases();
  AddFrameCases();
  AddPartCases();
  AddBackgroundCases();
}
