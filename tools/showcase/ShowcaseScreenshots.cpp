#include "tools/showcase/ShowcaseScreenshots.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "tools/png/PngWriter.h"
#include "tools/showcase/CMainFrame.h"
#include "tools/showcase/CRibbonFrame.h"
#include "tools/showcase/ShowcaseLooks.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"

namespace showcase {

namespace {

// The longest the program waits for its windows to settle or for a popup
// or a drag to show.
const DWORD kWaitMs = 20000;

// The pixels of a screen rectangle, top-down, 4 bytes each.
struct Picture {
  int cx = 0, cy = 0;
  std::vector<uint8_t> bits;
  bool operator==(const Picture& other) const {
    return cx == other.cx && cy == other.cy && bits == other.bits;
  }
};

Picture CaptureScreen(const RECT& rc) {
  Picture picture;
  picture.cx = rc.right - rc.left;
  picture.cy = rc.bottom - rc.top;
  BITMAPINFO bmi;
  std::memset(&bmi, 0, sizeof bmi);
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = picture.cx;
  bmi.bmiHeader.biHeight = -picture.cy;  // top-down
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  // The window system may keep what a window painted in a buffer of its own
  // until the thread finds its queue empty (Wine does): a look for a thread
  // message that is never posted passes the buffers on to the screen.
  MSG msg;
  ::PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0xBFFE, 0xBFFE, PM_NOREMOVE);
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  if (hBitmap != NULL) {
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    ::BitBlt(hDC, 0, 0, picture.cx, picture.cy, hScreen, rc.left, rc.top, SRCCOPY);
    ::GdiFlush();
    const uint8_t* p = static_cast<const uint8_t*>(pBits);
    picture.bits.assign(p, p + size_t(picture.cx) * size_t(picture.cy) * 4);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    ::DeleteObject(hBitmap);
  }
  ::ReleaseDC(NULL, hScreen);
  return picture;
}

// Runs the thread's messages until none waits. The frames' idle update
// runs too: it enables the bars' buttons whose commands have handlers.
void RunPendingMessages(const Frames& frames) {
  for (CFrameWnd* pFrame : {static_cast<CFrameWnd*>(frames.pMain), static_cast<CFrameWnd*>(frames.pRibbon)})
    if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd()))
      pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  MSG msg;
  while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
}

// Pumps until the condition holds; false when the wait gives up.
template <class Condition>
bool PumpUntil(const Frames& frames, Condition condition) {
  const DWORD dwStart = ::GetTickCount();
  while (!condition()) {
    if (::GetTickCount() - dwStart > kWaitMs) return false;
    RunPendingMessages(frames);
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 15, QS_ALLINPUT);
  }
  return true;
}

bool Save(const Picture& picture, const std::string& strPath) {
  return !picture.bits.empty() &&
         png::WriteBgra(strPath, picture.bits.data(), picture.cx, picture.cy, picture.cx * 4);
}

// The rectangle once it shows the same pixels twice in a row: the windows
// have painted and the display has shown their painting.
bool CaptureSettled(const Frames& frames, const RECT& rc, Picture& picture) {
  Picture previous;
  return PumpUntil(frames, [&] {
    previous = std::move(picture);
    picture = CaptureScreen(rc);
    return !previous.bits.empty() && picture == previous;
  });
}

// Brings the frame to the front with the windows it owns (its floating
// panes) above it: the display does not always raise them with it.
void BringToFront(const Frames& frames, CWnd* pWnd) {
  pWnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  pWnd->SetForegroundWindow();
  // Collected first: raising a window changes the order being walked.
  std::vector<HWND> owned;
  for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    if (::GetWindow(hWnd, GW_OWNER) == pWnd->m_hWnd && ::IsWindowVisible(hWnd)) owned.push_back(hWnd);
  for (HWND hWnd : owned) ::SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RunPendingMessages(frames);
}

// Brings the window to the front, repaints it and everything in it, and
// saves its rectangle once its pixels have settled.
bool SaveWindow(const Frames& frames, CWnd* pWnd, const std::string& strPath) {
  BringToFront(frames, pWnd);
  pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  CRect rc;
  pWnd->GetWindowRect(&rc);
  Picture picture;
  return CaptureSettled(frames, rc, picture) && Save(picture, strPath);
}

void ResizeFrame(CFrameWnd* pFrame, int cx) {
  CRect rc;
  pFrame->GetWindowRect(&rc);
  pFrame->SetWindowPos(NULL, 0, 0, cx, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  pFrame->RecalcLayout();
}

// Real input, as a user's hand makes it.
void SendMouse(POINT pt, DWORD dwFlags) {
  INPUT in;
  std::memset(&in, 0, sizeof in);
  in.type = INPUT_MOUSE;
  in.mi.dx = (pt.x * 65535 + ::GetSystemMetrics(SM_CXSCREEN) / 2) / (::GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = (pt.y * 65535 + ::GetSystemMetrics(SM_CYSCREEN) / 2) / (::GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | dwFlags;
  ::SendInput(1, &in, sizeof in);
}

void SendKey(WORD vk, bool bUp) {
  INPUT in;
  std::memset(&in, 0, sizeof in);
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
  ::SendInput(1, &in, sizeof in);
}

// Notes a visible docking marker window of the library.
BOOL CALLBACK NoteDockMarker(HWND hWnd, LPARAM lParam) {
  char szClass[64] = {};
  ::GetClassNameA(hWnd, szClass, sizeof szClass);
  if (::IsWindowVisible(hWnd) && std::strcmp(szClass, "Vantrex-DynDockMarker") == 0) {
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
  }
  return TRUE;
}

// A docking marker of the library shows on the screen.
bool AreDockMarkersShown() {
  bool bShown = false;
  ::EnumThreadWindows(::GetCurrentThreadId(), &NoteDockMarker, reinterpret_cast<LPARAM>(&bShown));
  return bShown;
}

// The dragged pane's floating window, caption and all, has followed the
// pointer to the point: the drag loop has taken the pointer's move there,
// and the markers shown are the point's.
bool DraggedPaneIsAt(const POINT& pt) {
  CExtControlBar* pBar = CExtControlBar::GetDraggedBar();
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
  CRect rc;
  ::GetWindowRect(::GetAncestor(pBar->GetSafeHwnd(), GA_ROOT), &rc);
  return rc.PtInRect(pt) != FALSE;
}

// The drag runs a loop of its own; the picture is taken from a thread
// timer, which that loop dispatches, once the markers show.
struct DragShot {
  static DragShot* s_pCurrent;
  Frames frames;
  std::string strPath;
  POINT ptTarget = {0, 0};
  Picture previous;
  DWORD dwStart = 0;
  int nStep = 0;
  bool bSaved = false;
  bool bDone = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR nTimer, DWORD) {
    DragShot* p = s_pCurrent;
    if (p == NULL || p->bDone) return;
    const bool bLate = ::GetTickCount() - p->dwStart > kWaitMs;
    if (p->nStep == 0) {
      // Once the drag has begun the pointer travels to the frame's middle,
      // over the markers.
      if (CExtControlBar::GetDraggedBar() == NULL && !bLate) return;
      SendMouse(p->ptTarget, 0);
      p->nStep = 1;
      return;
    }
    if (p->nStep == 1 && !(AreDockMarkersShown() && DraggedPaneIsAt(p->ptTarget)) && !bLate)
      return;
    if (p->nStep == 1 && !bLate) {
      // The picture once the screen shows the same pixels twice in a row:
      // the pane and the markers have been painted where they now are.
      CRect rc;
      p->frames.pMain->GetWindowRect(&rc);
      Picture picture = CaptureScreen(rc);
      if (!(picture == p->previous)) {
        p->previous = std::move(picture);
        return;
      }
      p->bSaved = Save(picture, p->strPath);
    }
    if (p->nStep == 1) {
      // Esc ends the drag.
      SendKey(VK_ESCAPE, false);
      SendKey(VK_ESCAPE, true);
      p->nStep = 2;
      return;
    }
    // The button comes up once the drag has ended.
    if (CExtControlBar::GetDraggedBar() != NULL && !bLate) return;
    SendMouse(p->ptTarget, MOUSEEVENTF_LEFTUP);
    p->bDone = true;
    ::KillTimer(NULL, nTimer);
  }
};
DragShot* DragShot::s_pCurrent = NULL;

bool SaveDockMarkersDrag(const Frames& frames, const std::string& strPath) {
  CMainFrame* pMain = frames.pMain;
  BringToFront(frames, pMain);
  // The Mail Report pane is dragged by its caption (in its window's
  // coordinates).
  CExtControlBar& pane = pMain->ReportPane();
  CRect rcBar, rcCaption = pane.GetCaptionRect();
  pane.GetWindowRect(&rcBar);
  POINT ptFrom = {rcBar.left + rcCaption.left + 30, rcBar.top + rcCaption.CenterPoint().y};
  CRect rcGrid;
  pMain->Grid().GetWindowRect(&rcGrid);
  DragShot shot;
  shot.frames = frames;
  shot.strPath = strPath;
  shot.ptTarget = rcGrid.CenterPoint();
  shot.dwStart = ::GetTickCount();
  DragShot::s_pCurrent = &shot;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 30, &DragShot::Tick);
  SendMouse(ptFrom, 0);
  SendMouse(ptFrom, MOUSEEVENTF_LEFTDOWN);
  SendMouse(POINT{ptFrom.x + 12, ptFrom.y - 12}, 0);
  SendMouse(POINT{ptFrom.x + 24, ptFrom.y - 24}, 0);
  PumpUntil(frames, [&] { return shot.bDone; });
  if (!shot.bDone) ::KillTimer(NULL, nTimer);
  DragShot::s_pCurrent = NULL;
  return shot.bSaved;
}

bool SaveOpenMenu(const Frames& frames, const std::string& strPath) {
  CMainFrame* pMain = frames.pMain;
  BringToFront(frames, pMain);
  // The File menu, opened by a click on the menu bar's first button.
  CExtMenuControlBar& bar = pMain->MenuBar();
  CRect rcFile = bar.ButtonAt(0)->CalcPaintRect();
  bar.ClientToScreen(&rcFile);
  SendMouse(rcFile.CenterPoint(), 0);
  SendMouse(rcFile.CenterPoint(), MOUSEEVENTF_LEFTDOWN);
  SendMouse(rcFile.CenterPoint(), MOUSEEVENTF_LEFTUP);
  const bool bOpen = PumpUntil(frames, [] {
    CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
    return pMenu != NULL && ::IsWindowVisible(pMenu->GetSafeHwnd()) && pMenu->IsAnimationFinished();
  });
  CRect rc;
  pMain->GetWindowRect(&rc);
  Picture picture;
  const bool bSaved = bOpen && CaptureSettled(frames, rc, picture) && Save(picture, strPath);
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpUntil(frames, [] { return !CExtPopupMenuWnd::IsMenuTracking(); });
  return bSaved;
}

}  // namespace

bool SaveScreenshots(const std::string& strFolder, const Frames& frames) {
  if (frames.pMain == NULL || frames.pRibbon == NULL) return false;
  ::CreateDirectoryA(strFolder.c_str(), NULL);
  const std::string strPrefix = strFolder + "\\";
  bool bAll = true;
  for (int i = 0; i < kLookCount; ++i) {
    if (!InstallLook(i)) {
      bAll = false;
      continue;
    }
    const std::string strLook = strPrefix + Looks()[i].pszFileName;
    frames.pMain->RecalcLayout();
    bAll = SaveWindow(frames, frames.pMain, strLook + "-docking.png") && bAll;
    const struct {
      int cx;
      const char* pszSuffix;
    } kWidths[] = {{kFrameWidth, "-ribbon.png"},
                   {kRibbonPartlyCollapsedWidth, "-ribbon-partly-collapsed.png"},
                   {kRibbonCollapsedWidth, "-ribbon-collapsed.png"}};
    for (const auto& width : kWidths) {
      ResizeFrame(frames.pRibbon, width.cx);
      bAll = SaveWindow(frames, frames.pRibbon, strLook + width.pszSuffix) && bAll;
    }
    ResizeFrame(frames.pRibbon, kFrameWidth);
  }
  InstallLook(kStartLook);
  // The menu first: a drag of this style ends with the pane where the
  // pointer left it, also when Esc ends it.
  const bool bMenu = SaveOpenMenu(frames, strPrefix + "menu-open.png");
  const bool bDrag = SaveDockMarkersDrag(frames, strPrefix + "docking-markers-drag.png");
  bAll = bMenu && bDrag && bAll;
  return bAll;
}

}  // namespace showcase
