// Menu bar cases: the top-level buttons of a menu bar (normal, hovered, with
// their menu open, disabled, highlighted by the keyboard), the document
// button of a maximized MDI document and its caption buttons with the
// document's styles and system menu.
//
// The bar is a hidden window docked in a hidden frame's top dock bar, like
// the tool bar cases. The document is a hidden captioned window with a
// system menu and the system's application icon; its styles change for some
// states and are restored after the paint.

#include "tools/painter_cases/DisabledButtons.h"
#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtBarMdiButtons.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

#include <algorithm>
#include <vector>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

const char* const kProfile = "painter-cases-menu-bars";
const UINT kFile = 0x7B00, kEdit = 0x7B01, kView = 0x7B02, kMdi = 0x7B03;

class FrameWnd : public CFrameWnd {};

HWND NewWindow(HWND hWndParent, UINT nID, DWORD dwStyle, DWORD dwExStyle = 0) {
  return ::CreateWindowExA(dwExStyle, "STATIC", "", dwStyle, 0, 0, 200, 60, hWndParent,
                           (dwStyle & WS_CHILD) ? (HMENU)(UINT_PTR)nID : NULL, NULL, NULL);
}

struct MenuBarWindows {
  FrameWnd frame;
  CExtDockOuterBar top;
  CExtMenuControlBar bar;
  HWND hWndDocument;

  MenuBarWindows() {
    frame.Attach(NewWindow(NULL, 0, WS_POPUP));
    top.Attach(NewWindow(frame.m_hWnd, AFX_IDW_DOCKBAR_TOP, WS_CHILD | WS_VISIBLE));
    bar.Attach(NewWindow(top.m_hWnd, 1, WS_CHILD | WS_VISIBLE));
    bar.m_pDockSite = &frame;
    bar.m_pDockBar = &top;
    bar.m_dwStyle = CBRS_ALIGN_TOP;
    hWndDocument = NewWindow(NULL, 0,
                             WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                 WS_MAXIMIZEBOX);
    ::SendMessageA(hWndDocument, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(::LoadIcon(NULL, IDI_APPLICATION)));
    g_CmdManager->EnsureProfile(kProfile, frame.m_hWnd);
    const struct {
      UINT nID;
      const char* text;
    } commands[] = {{kFile, "&File"}, {kEdit, "&Edit"}, {kView, "&View"}, {kMdi, ""}};
    for (const auto& c : commands) {
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, c.nID);
      if (pCmd == NULL) continue;
      pCmd->m_sMenuText = c.text;
      pCmd->m_sToolbarText = c.text;
    }
  }
  bool IsMade() const {
    return frame.m_hWnd != NULL && top.m_hWnd != NULL && bar.m_hWnd != NULL && hWndDocument != NULL;
  }
};

MenuBarWindows& Windows() {
  static MenuBarWindows* s_pWindows = new MenuBarWindows;  // lives as long as the program
  return *s_pWindows;
}

// Gives the bar its buttons (File, Edit, View, each with a menu; with
// bDocument the document button first and the caption buttons last), lets
// setup change them, lays the bar out along the cell and lets it paint
// itself; then takes the buttons and the keyboard state away again.
template <class F>
void PaintMenuBar(const Paint& p, bool bDocument, F setup) {
  MenuBarWindows& w = Windows();
  if (!w.IsMade()) return p.CouldNotMake("the menu bar's windows");
  CExtMenuControlBar& bar = w.bar;
  CRect rc(p.rc);
  rc.NormalizeRect();
  const int cx = std::max<int>(rc.Width(), 1), cy = std::max<int>(rc.Height(), 1);
  const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  ::SetWindowPos(w.frame.m_hWnd, NULL, 0, 0, cx * 2, cy * 2, nFlags);
  ::SetWindowPos(w.top.m_hWnd, NULL, 0, 0, cx, cy, nFlags);
  const UINT ids[] = {kFile, kEdit, kView};
  bar.InitButtonsFromIds(ids, 3);
  for (int i = 0; i < 3; ++i) bar.ButtonAt(i)->AttachMenu(::CreatePopupMenu(), false, true);
  if (bDocument) {
    CExtBarMdiDocButton* pDoc = new CExtBarMdiDocButton(&bar, kMdi);
    pDoc->SetMdiChild(w.hWndDocument);
    pDoc->AttachMenu(::GetSystemMenu(w.hWndDocument, FALSE), false, false);
    bar.InsertButtonObject(0, pDoc, false);
    CExtBarMdiRightButton* pRight = new CExtBarMdiRightButton(&bar, kMdi);
    pRight->SetMdiChild(w.hWndDocument);
    bar.InsertButtonObject(bar.CountButtons(), pRight, false);
  }
  setup(bar);
  painter_cases::PaintAtWindowOrigin(p, bar.m_hWnd, [&](const CRect& rcCell) {
    CSize size = bar.CalcFixedLayout(FALSE, TRUE);
    size.cx = std::max<LONG>(1, rcCell.Width());
    size.cy = std::max<LONG>(1, std::min<LONG>(size.cy, rcCell.Height()));
    ::SetWindowPos(bar.m_hWnd, NULL, 0, 0, size.cx, size.cy, nFlags);
    bar.PlaceButtons();
    bar.DoPaint(&p.dc);
    painter_cases::DeclareDisabledButtons(p, bar);
  });
  bar.m_nMenuTracking = 0;
  bar.SetPendingTrackIndex(-1);
  bar.ClearButtons();
}

void AddMenuBarCases() {
  AddCase({"Menu bars", "top-level buttons", "DoPaint",
           {"normal", "hovered", "menu open", "disabled", "keyboard highlight"}, CSize(150, 26),
           [](const Paint& p) {
             PaintMenuBar(p, false, [&](CExtMenuControlBar& bar) {
               CExtBarButton* pButton = bar.ButtonAt(1);
               switch (p.nState) {
                 case 1: pButton->SetHotState(true); break;
                 case 2:
                   pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
                   pButton->SetTrackingMark();
                   break;
                 case 3: pButton->ChangeStyleBits(CExtBarButton::STYLE_DISABLED, 0); break;
                 case 4:
                   // As keyboard selection mode leaves it: the hot button
                   // drawn pressed, no menu open.
                   bar.m_nMenuTracking |= CExtMenuControlBar::TRACKING_KEYBOARD_SELECTION;
                   bar.SetPendingTrackIndex(1);
                   pButton->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
                   break;
                 default: break;
               }
             });
           }});
  AddCase({"Menu bars", "MDI document button", "DoPaint", {"normal", "hovered", "menu open"},
           CSize(220, 26), [](const Paint& p) {
             PaintMenuBar(p, true, [&](CExtMenuControlBar& bar) {
               CExtBarButton* pDoc = bar.ButtonAt(0);
               if (p.nState == 1) pDoc->SetHotState(true);
               if (p.nState == 2) {
                 pDoc->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
                 pDoc->SetTrackingMark();
               }
             });
           }});
  AddCase({"Menu bars", "MDI caption buttons", "RenderButton",
           {"minimize, restore, close", "restore and close", "close greyed", "with help"},
           CSize(220, 26), [](const Paint& p) {
             const HWND hWnd = Windows().hWndDocument;
             const LONG dwStyle = ::GetWindowLongA(hWnd, GWL_STYLE);
             const LONG dwExStyle = ::GetWindowLongA(hWnd, GWL_EXSTYLE);
             const HMENU hSysMenu = ::GetSystemMenu(hWnd, FALSE);
             if (p.nState == 1) ::SetWindowLongA(hWnd, GWL_STYLE, dwStyle & ~WS_MINIMIZEBOX);
             if (p.nState == 2) ::EnableMenuItem(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
             if (p.nState == 3) ::SetWindowLongA(hWnd, GWL_EXSTYLE, dwExStyle | WS_EX_CONTEXTHELP);
             PaintMenuBar(p, true, [](CExtMenuControlBar&) {});
             ::SetWindowLongA(hWnd, GWL_STYLE, dwStyle);
             ::SetWindowLongA(hWnd, GWL_EXSTYLE, dwExStyle);
             ::EnableMenuItem(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
           }});
}

}  // namespace

PAINTER_CASES(MenuBars) { AddMenuBarCases(); }
