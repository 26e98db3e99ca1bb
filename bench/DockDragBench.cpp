// The drag engine's step (finding the drop target for a pointer position
// and drawing the outline feedback) along one pointer path across a frame
// with 4, 16 and 64 resizable bars docked on its four sides, in rows, along
// rows, in containers beside one another and in tabbed containers, in
// outline style and in marker style (the bar then floats under the pointer,
// the markers follow the target under it and the pointer really moves, as
// the markers look for it). The dragged bar floats outside the frame. The
// floor walks the same path with the marker style's live move of the
// floating frame alone, the dragged bar holding the mouse as in a drag, on
// a frame of its own with the same bars; it is timed in turns with the
// marker style (each walk on its frame brought to the front), so that
// their ratio holds on a machine whose load changes. Every step begins as
// the drag loop's handling of a move does, by taking the moves queued
// behind it. One call walks the whole path; the case name carries the
// style and the number of steps. After each walk of either style a line
// "dock_parts/<style>/<n> bars <step> <target> <feedback> <sets> <move>
// <timers> <paint> us" gives the step's time and where it went, per step
// (the drag step's record). Run bench/dock_drag.sh for the time per step
// as a fraction of a 60 Hz frame, as a multiple of the floor, the ratio of
// 64 bars to 4, and the parts.

#include "bench/support/Bench.h"
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDragStepTimes.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/painters/CExtPaintManager.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The path: strokes across the frame as a hand moves the pointer, 8 pixels
// a step; six horizontal strokes and six vertical ones, each from a little
// outside one edge of the frame's window to a little outside the other.
const int kStrokes = 6;
const int kStepPixels = 8;
const UINT kSides[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_BOTTOM,
                        AFX_IDW_DOCKBAR_RIGHT};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "dock drag bench: %s\n", what);
  std::fflush(stderr);
  // No static destructors: windows half made must not be torn down.
  std::_Exit(1);
}

std::vector<CPoint> PathAcross(const CRect& rc) {
  std::vector<CPoint> path;
  for (int r = 0; r < kStrokes; ++r) {
    const int y = rc.top + (2 * r + 1) * rc.Height() / (2 * kStrokes);
    for (int x = rc.left - 16; x <= rc.right + 16; x += kStepPixels)
      path.emplace_back(r % 2 == 0 ? x : rc.left + rc.right - x, y);
  }
  for (int c = 0; c < kStrokes; ++c) {
    const int x = rc.left + (2 * c + 1) * rc.Width() / (2 * kStrokes);
    for (int y = rc.top - 16; y <= rc.bottom + 16; y += kStepPixels)
      path.emplace_back(x, c % 2 == 0 ? y : rc.top + rc.bottom - y);
  }
  return path;
}

// The frame's window rectangle, which every site has the same.
const CRect kFrameRect(0, 0, 1000, 760);
const int kSteps = static_cast<int>(PathAcross(kFrameRect).size());

// A bar whose drag the benchmark starts and steps itself, as the drag loop
// does between its messages.
class CBenchBar : public CExtControlBar {
 public:
  void BeginDrag(CPoint ptScreen) {
    g_DragState = InternalDraggingState_t(this);
    g_DragStateCandidate = InternalDraggingState_t(this);
    g_DragStateCandidate.SetEmpty(false);
    // As the drag loop does before its first step: the bar holds the mouse.
    ::SetCapture(m_hWnd);
    m_nTrackingFlags |= TRACK_DRAG;
    SetFloatingOffset();
    m_nDragPos[0] = m_nDragPos[1] = -1;
    UpdateDrag(ptScreen, false);
    if (ResolveDockingStyle() == 1) {
      // As the drag loop starts a marker drag: the bar floats under the
      // pointer and both marker sets are built.
      if (g_DragStateCandidate.m_nCode == 0) ApplyDragState(g_DragStateCandidate, false);
      CExtDynDockMarkerWnd::ShowFrameMarkers(GetDockSiteFrame(), false);
      CExtDynDockMarkerWnd::UpdateBarMarkers(GetDockSiteFrame(), false);
    }
  }
  void EndDrag() { StopDrag(true); }
  // The floor's step: the floating frame moves to where a marker drag puts
  // it for the pointer (the caption's corner under it, as the drop target
  // for floating computes) and what the move uncovers is repainted, as the
  // drag's own step pumps paints before the move.
  void FloatUnder(CPoint ptScreen) {
    const CRect rcCaption = GetCaptionRect();
    const int c = std::min(rcCaption.Width(), rcCaption.Height());
    const CPoint ptOffset = GetDragOffset(0);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
    FloatAt(ptScreen.x - ptOffset.x - c, ptScreen.y - ptOffset.y - c / 2, CBRS_ALIGN_TOP);
  }
  void SetFloatingOffset() {
    const int c = ::GetSystemMetrics(SM_CYSMCAPTION);
    for (int i = 0; i < 3; ++i) {
      m_nDragData[2 * i] = c;
      m_nDragData[2 * i + 1] = c / 2;
    }
  }
};

CExtControlBar* NewBar(CFrameWnd* pFrame, UINT nID) {
  CExtControlBar* pBar = new CExtControlBar;
  pBar->m_bAutoDelete = TRUE;
  char szText[32];
  std::snprintf(szText, sizeof szText, "bar %u", nID);
  if (!pBar->Create(szText, pFrame, nID, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER))
    Fail("a bar was not created");
  pBar->m_sizeDockedH = CSize(160, 40);
  pBar->m_sizeDockedV = CSize(60, 160);
  return pBar;
}

// Outline style; marker style; and the floor of the marker style: the same
// pointer path with the floating frame's live move and nothing else (no
// drag, no markers, no drop target).
enum Mode { kOutline, kMarkers, kFloor };

struct DragSite {
  const int nBars;
  const Mode eMode;
  const bool bMarkers;
  CFrameWnd* pFrame = nullptr;
  CBenchBar* pDragged = nullptr;
  std::vector<CPoint> path;

  DragSite(int nBarCount, Mode eSiteMode)
      : nBars(nBarCount), eMode(eSiteMode), bMarkers(eSiteMode != kOutline) {
    // Outline style: no markers, no live drag; marker style: both.
    CExtControlBar::g_nDockingStyle = bMarkers ? 1 : 0;
    pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, "Dock drag bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        kFrameRect))
      Fail("no frame");
    if (!CExtControlBar::FrameEnableDocking(pFrame)) Fail("no docking");
    // Each side in turn: a bar as a row of its own, one along that row, one
    // beside it in a container and one tabbed with it.
    std::vector<CExtControlBar*> lastOfSide(4, nullptr);
    for (int i = 0; i < nBars; ++i) {
      const int nSide = i % 4;
      const int k = i / 4;
      CExtControlBar* pBar = NewBar(pFrame, static_cast<UINT>(0x7100 + i));
      CExtControlBar* pPrev = lastOfSide[nSide];
      bool bDocked = false;
      switch (k % 4) {
        case 0:
          bDocked = pBar->DockIntoFrameSide(kSides[nSide], false, NULL, false);
          break;
        case 1:
          bDocked = pPrev != nullptr && pPrev->DockIntoSide(pBar, true, false, NULL, false);
          break;
        case 2:
          bDocked = pPrev != nullptr && pPrev->DockBesideBar(pBar, kSides[(nSide + 1) % 4], 50);
          break;
        default:
          bDocked = pPrev != nullptr && pPrev->DockIntoTabbedContainer(pBar, -1, NULL, false);
          break;
      }
      if (!bDocked) Fail("a bar did not dock");
      lastOfSide[nSide] = pBar;
    }
    pFrame->RecalcLayout();
    pDragged = new CBenchBar;
    pDragged->m_bAutoDelete = TRUE;
    if (!pDragged->Create("dragged", pFrame, 0x7000,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER))
      Fail("no dragged bar");
    pDragged->EnableDocking(CBRS_ALIGN_ANY);
    pDragged->m_sizeDockedH = CSize(160, 40);
    pDragged->m_sizeDockedV = CSize(60, 160);
    pDragged->m_sizeFloated = CSize(180, 120);
    pDragged->FloatAt(1060, 40, CBRS_ALIGN_TOP);
    if (!pDragged->IsInFloatingFrame()) Fail("the dragged bar does not float");
    Pump();
    CRect rc;
    pFrame->GetWindowRect(&rc);
    if (rc != kFrameRect) Fail("the frame is not where it was put");
    path = PathAcross(rc);
    ::SetCursorPos(path.front().x, path.front().y);
    if (eMode == kFloor) {
      pDragged->SetFloatingOffset();
      pDragged->FloatUnder(path.front());
      Pump();
      // As in a drag, the dragged bar holds the mouse: pointer moves go to it
      // without asking the windows under the pointer where it is.
      ::SetCapture(pDragged->m_hWnd);
      return;
    }
    pDragged->BeginDrag(path.front());
    if (CExtControlBar::GetDraggedBar() != pDragged) Fail("the drag did not start");
  }
  ~DragSite() {
    if (pDragged != nullptr && ::IsWindow(pDragged->m_hWnd)) pDragged->EndDrag();
    if (::GetCapture() != NULL) ::ReleaseCapture();
    if (pFrame != nullptr && ::IsWindow(pFrame->m_hWnd)) pFrame->DestroyWindow();
    Pump();
  }
  // Before each walk: this site's docking style, its frame in front of the
  // other site's (the floor's and the markers' frames lie in one place),
  // the pointer at the path's start; the floor's bar takes the mouse back,
  // and the markers of the other site's drag leave the screen for the
  // floor's walk (its first step shows them again).
  void Front() {
    CExtControlBar::g_nDockingStyle = bMarkers ? 1 : 0;
    pFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetCursorPos(path.front().x, path.front().y);
    if (eMode == kFloor) {
      CExtDynDockMarkerWnd::ShowMarkers(CExtDynDockMarkerWnd::g_arrFrameMarkers, false, false);
      CExtDynDockMarkerWnd::ShowMarkers(CExtDynDockMarkerWnd::g_arrBarMarkers, false, false);
      ::SetCapture(pDragged->m_hWnd);
    }
    Pump();
  }
  // A hidden frame would move for nothing and flatter the figures.
  bool FloatingFrameShown() const {
    return pDragged->IsInFloatingFrame() && ::IsWindowVisible(pDragged->GetParentFrame()->m_hWnd);
  }
  // What the drag loop does with a move before it steps: it takes the moves
  // queued behind it, the last look finding none (which lets the platform
  // show what was drawn and read the display's events).
  static void TakePendingMoves() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
  }
  static void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }

  // One walk of the path; a drag's walk prints where its steps' time went.
  void Walk() {
    if (eMode == kFloor) {
      WalkFloor();
      return;
    }
    CExtDragStepTimes::Last().Reset();
    const LONGLONG nStart = CExtDragStepTimes::Now();
    WalkDrag();
    const double fStep = CExtDragStepTimes::SecondsSince(nStart) * 1e6 / double(path.size());
    const CExtDragStepTimes& times = CExtDragStepTimes::Last();
    std::printf("dock_parts/%s/%d bars %.1f", bMarkers ? "markers" : "outline", nBars, fStep);
    for (int i = 0; i < CExtDragStepTimes::PART_COUNT; ++i)
      std::printf(" %.1f", times.m_arrSeconds[i] * 1e6 / double(path.size()));
    std::printf(" us\n");
    std::fflush(stdout);
  }
  // The floor's walk: the floating frame follows the pointer.
  void WalkFloor() {
    for (const CPoint& pt : path) {
      ::SetCursorPos(pt.x, pt.y);
      TakePendingMoves();
      pDragged->FloatUnder(pt);
    }
    CRect rc;
    pDragged->GetParentFrame()->GetWindowRect(&rc);
    if (!rc.PtInRect(path.back() + CPoint(1, 1)) || !FloatingFrameShown())
      Fail("the floating frame did not follow the pointer");
    if (::GetCapture() != pDragged->m_hWnd) Fail("the dragged bar lost the mouse");
    ::GdiFlush();
  }
  // The drag's walk; the drop codes (marker style: the targets the markers
  // stand over) seen are counted so that a path that finds no docking
  // target fails instead of timing nothing.
  void WalkDrag() {
    int nDocking = 0;
    for (const CPoint& pt : path) {
      if (bMarkers) ::SetCursorPos(pt.x, pt.y);  // the markers follow the real pointer
      TakePendingMoves();
      pDragged->UpdateDrag(pt, false);
      if (CExtControlBar::g_DragState.m_nCode != 0 ||
          (bMarkers && CExtDynDockMarkerWnd::GetMarkedTarget() != NULL))
        ++nDocking;
    }
    if (nDocking == 0) Fail("the path found no docking target");
    if (bMarkers && !FloatingFrameShown()) Fail("the dragged bar's floating frame is not shown");
    ::GdiFlush();
  }
};

// The site of a style and bar count, made on first need. The markers' and
// the floor's sites of one bar count live together, as their walks take
// turns; any other site goes first.
DragSite* SiteFor(int nBars, Mode eMode) {
  // Left to the end of the process: windows outlive the library's statics
  // torn down at exit.
  static DragSite* sites[3] = {nullptr, nullptr, nullptr};
  if (sites[eMode] != nullptr && sites[eMode]->nBars == nBars) return sites[eMode];
  for (int m = 0; m < 3; ++m) {
    const bool bPartners = (m == kMarkers && eMode == kFloor) || (m == kFloor && eMode == kMarkers);
    if (sites[m] != nullptr && (m == eMode || sites[m]->nBars != nBars || !bPartners)) {
      delete sites[m];
      sites[m] = nullptr;
    }
  }
  sites[eMode] = new DragSite(nBars, eMode);
  return sites[eMode];
}

const bool registered = [] {
  const char* const names[3] = {"outline/", "markers/", "floor/"};
  auto name = [&](Mode eMode, int nBars) {
    return std::string("dock_drag/") + names[eMode] + std::to_string(nBars) + " bars/" +
           std::to_string(kSteps) + " steps";
  };
  for (Mode eMode : {kOutline, kMarkers, kFloor}) {
    for (int nBars : {4, 16, 64}) {
      bench::Case c;
      c.name = name(eMode, nBars);
      c.setup = [nBars, eMode] { SiteFor(nBars, eMode)->Front(); };
      c.body = [nBars, eMode] { SiteFor(nBars, eMode)->Walk(); };
      if (eMode == kMarkers) c.partner = name(kFloor, nBars);
      bench::Registry().push_back(c);
    }
  }
  return true;
}();

}  // namespace
