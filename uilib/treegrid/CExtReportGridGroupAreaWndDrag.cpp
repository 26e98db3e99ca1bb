// CExtReportGridGroupAreaWnd: the press on a group item. The library's
// modal loop runs it in two phases: waiting until the pointer moves past
// the grid's drag threshold (a release before that is a click, which
// reverses the item's direction), then dragging the item's image with a
// drop marker. The drop goes through the grid's column drop step: along
// the band it regroups, onto the header it shows the column there, and
// anywhere else it stops grouping by the column, which stays hidden.
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"

#include <algorithm>
#include <cstdlib>

#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

CExtReportGridColumn* CExtReportGridGroupAreaWnd::g_pDraggedColumn = NULL;

namespace {

typedef CExtReportGridWnd::COLUMN_DROP Drop;

// The image's flags: the content painted by the group area, no capture.
const DWORD kImageFlags = 0x03EFE05F;

bool IsMenuOrAcceleratorCommand(const MSG& msg) {
  return msg.message == WM_COMMAND && HIWORD(msg.wParam) <= 1 && msg.lParam == 0;
}

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

bool IsKeyMessage(UINT m) { return m >= WM_KEYFIRST && m <= WM_SYSDEADCHAR; }

bool IsShiftOrCtrl(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return false;
  return msg.wParam == VK_SHIFT || msg.wParam == VK_CONTROL;
}

// System events that end a press or a drag with nothing done; they stay
// queued for the loop outside.
// On purpose they cancel a drag too: none of them is the user's drop, and Alt+Tab must never regroup.
const CExtModalLoop::CANCEL_RULE kCancelRules[] = {
    {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, false},
    {WM_SETTINGCHANGE, WM_SETTINGCHANGE, false},
    {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
    {WM_CANCELMODE, WM_CANCELMODE, false},
    {WM_CONTEXTMENU, WM_CONTEXTMENU, false},
    {WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK, false},
    {WM_SYSCOMMAND, WM_SYSCOMMAND, false},
    {WM_CAPTURECHANGED, WM_CAPTURECHANGED, false},
};

// The foreground window when it is one of this thread's, else null.
HWND OwnForegroundWindow() {
  const HWND hWnd = ::GetForegroundWindow();
  return hWnd != NULL && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId() ? hWnd : NULL;
}

// Whether another program's window came to the foreground since the press
// began in a foreground window of this thread.
// On purpose: Alt+Tab sends the box nothing, so losing the foreground cancels as WM_ACTIVATEAPP does.
bool ApplicationDeactivated(HWND hWndForegroundAtStart) {
  if (hWndForegroundAtStart == NULL) return false;
  const HWND hWndNow = ::GetForegroundWindow();
  if (hWndNow == hWndForegroundAtStart) return false;
  return hWndNow == NULL || ::GetWindowThreadProcessId(hWndNow, NULL) != ::GetCurrentThreadId();
}

}  // namespace

void CExtReportGridGroupAreaWnd::OnDragCancelMessage(UINT message, LPARAM lParam) {
  if (m_nDragPhase != DRAG_WAITING && m_nDragPhase != DRAG_MOVING) return;
  // Taking the capture at the start tells the window that loses it.
  if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) == m_hWnd) return;
  m_nDragPhase = DRAG_CANCELLED;
}

bool CExtReportGridGroupAreaWnd::TrackItemPress(CPoint ptClient) {
  if (g_pDraggedColumn != NULL || m_nDragPhase != DRAG_NONE || !IsLive()) return false;
  CRect rcItem;
  const INT nItem = HitTestItem(ptClient, &rcItem);
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  CExtReportGridColumn* pColumn = nItem >= 0 && pOrder != NULL ? pOrder->GetAt(nItem) : NULL;
  if (pColumn == NULL || !pColumn->UsesGridDrag()) return false;
  CExtReportGridWnd* const pGrid = m_pReportGrid;
  const HWND hWndArea = m_hWnd, hWndGrid = pGrid->GetSafeHwnd();

  // The image: the item at the column's full width, hanging from the
  // pointer.
  CRect rcImage(rcItem);
  INT nExtent = 0;
  if (!pColumn->GetExtent(nExtent, 0)) nExtent = 0;
  const INT nWidth = std::max<INT>(nExtent, pColumn->MeasureContentInGrid(pGrid).cx);
  if (nWidth > 0) rcImage.right = rcImage.left + nWidth;
  if (pGrid->CanDropOnGroupArea())
    rcImage.OffsetRect(ptClient.x - rcImage.CenterPoint().x, ptClient.y + 4 - rcImage.bottom);
  else
    rcImage.OffsetRect(ptClient.x - rcImage.CenterPoint().x, 0);
  CSize sizeThreshold(4, 4);
  pGrid->QueryOuterDragThreshold(sizeThreshold, CExtGridHitTestInfo());

  CExtContentExpandWnd wndImage, wndMarker;
  CPoint ptImageStart(0, 0), ptOffsetLast(0, 0);
  bool bFirstMove = true;
  Drop dropTarget;
  enum { OUTCOME_NONE, OUTCOME_CLICK, OUTCOME_DROP } nOutcome = OUTCOME_NONE;
  const HWND hWndForegroundAtStart = OwnForegroundWindow();

  // The column may be unregistered (and deleted) by a message the loop
  // pumps: it is looked up by address only.
  auto isRegistered = [&]() {
    void* pValue = NULL;
    return ::IsWindow(hWndGrid) && pGrid->m_setColumns.Lookup(pColumn, pValue) != FALSE;
  };
  // Whether this object still stands behind the window.
  auto isAlive = [&]() { return ::IsWindow(hWndArea) && CWnd::FromHandlePermanent(hWndArea) == this; };

  // Every way out of the press runs this once, exceptions included.
  struct EndGuard {
    CExtReportGridGroupAreaWnd* pArea;
    HWND hWndArea;
    CExtContentExpandWnd &wndImage, &wndMarker;
    ~EndGuard() {
      g_pDraggedColumn = NULL;
      wndMarker.Dismiss();
      wndImage.Dismiss();
      if (::GetCapture() == hWndArea) ::ReleaseCapture();
      if (::IsWindow(hWndArea) && CWnd::FromHandlePermanent(hWndArea) == pArea) {
        pArea->m_nDragPhase = DRAG_NONE;
        pArea->m_pPaintedColumn = NULL;
      }
    }
  } guard{this, hWndArea, wndImage, wndMarker};

  g_pDraggedColumn = pColumn;
  m_pPaintedColumn = pColumn;
  m_nDragPhase = DRAG_WAITING;
  ::SetCursor(pGrid->GetColumnDragCursor(false));

  auto onMove = [&](CPoint pt) {
    const CPoint ptOffset(pt.x - ptClient.x, pt.y - ptClient.y);
    if (!bFirstMove && ptOffset == ptOffsetLast) return;
    bFirstMove = false;
    ptOffsetLast = ptOffset;
    CPoint ptScreen(pt);
    ClientToScreen(&ptScreen);
    Drop dropNew;
    pGrid->HitTestColumnDrop(pColumn, ptScreen, dropNew);
    if (!dropNew.IsSameTarget(dropTarget) || (dropNew.HasMarker() && !wndMarker.IsShown())) {
      dropTarget = dropNew;
      if (dropTarget.HasMarker())
        pGrid->ShowColumnDropMarker(wndMarker, this, dropTarget, wndImage.GetSafeHwnd());
      else
        wndMarker.Dismiss();
    }
    ::SetCursor(pGrid->GetColumnDragCursor(dropTarget.m_nKind == Drop::DROP_NOWHERE));
    if (wndImage.GetSafeHwnd() != NULL) {
      ::SetWindowPos(wndImage.GetSafeHwnd(), NULL, ptImageStart.x + ptOffset.x, ptImageStart.y + ptOffset.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      wndImage.UpdateWindow();
    }
    if (wndMarker.GetSafeHwnd() != NULL) wndMarker.UpdateWindow();
    UpdateWindow();
    pGrid->UpdateWindow();
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  };
  auto startDrag = [&](CPoint pt) {
    m_nDragPhase = DRAG_MOVING;
    if (wndImage.ShowOverItem(rcImage, this, kImageFlags)) {
      CRect rcWnd;
      wndImage.GetWindowRect(&rcWnd);
      ptImageStart = rcWnd.TopLeft();
    }
    onMove(pt);
  };
  auto end = [&](bool bDone) {
    if (bDone) nOutcome = OUTCOME_DROP;
    if (m_nDragPhase == DRAG_WAITING || m_nDragPhase == DRAG_MOVING) m_nDragPhase = DRAG_ENDED;
    return CExtModalLoop::VERDICT_END;
  };

  CExtModalLoop loop;
  loop.m_hWndCapture = hWndArea;
  loop.m_pCancelRules = kCancelRules;
  loop.m_nCancelRules = _countof(kCancelRules);
  loop.m_bRunIdle = CExtGridWnd::g_GridModalLoopIdle;
  loop.m_fnTracking = [&]() {
    if (!isAlive() || !isRegistered() || ApplicationDeactivated(hWndForegroundAtStart)) return false;
    return m_nDragPhase == DRAG_WAITING || m_nDragPhase == DRAG_MOVING;
  };
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    const UINT m = msg.message;
    const bool bWaiting = m_nDragPhase == DRAG_WAITING;
    if (IsKeyMessage(m)) {
      if (IsShiftOrCtrl(msg)) return CExtModalLoop::VERDICT_REMOVE;
      // Any other key cancels: while waiting it goes on to its window.
      m_nDragPhase = DRAG_CANCELLED;
      return bWaiting ? CExtModalLoop::VERDICT_END_KEEP : CExtModalLoop::VERDICT_END;
    }
    if (IsMenuOrAcceleratorCommand(msg) || (m == WM_KILLFOCUS && msg.hwnd == hWndArea)) {
      m_nDragPhase = DRAG_CANCELLED;
      return CExtModalLoop::VERDICT_END_KEEP;
    }
    if (msg.hwnd != hWndArea) return CExtModalLoop::VERDICT_PUMP;
    const CPoint pt(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
    if (m == WM_MOUSEWHEEL) return CExtModalLoop::VERDICT_REMOVE;
    if (bWaiting) {
      if (m == WM_MOUSEMOVE) {
        MSG msgTaken;
        CExtModalLoop::PeekRemove(&msgTaken, hWndArea, WM_MOUSEMOVE, WM_MOUSEMOVE);
        if (std::abs(pt.x - ptClient.x) >= sizeThreshold.cx || std::abs(pt.y - ptClient.y) >= sizeThreshold.cy)
          startDrag(pt);
        return CExtModalLoop::VERDICT_TAKEN;
      }
      if (m == WM_LBUTTONUP) {
        if (HitTestItem(pt) == nItem) nOutcome = OUTCOME_CLICK;
        return end(false);
      }
      if (m == WM_RBUTTONUP || m == WM_MBUTTONUP) return end(false);
      // On purpose another button's press is swallowed, not an end: its release then ends the press with
      // nothing done, where it would otherwise open the item's menu.
      if (m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK)
        return CExtModalLoop::VERDICT_REMOVE;
      if (IsButtonDown(m)) {
        m_nDragPhase = DRAG_CANCELLED;
        return CExtModalLoop::VERDICT_END_KEEP;
      }
      return CExtModalLoop::VERDICT_PUMP;
    }
    if (m == WM_MOUSEMOVE) {
      MSG msgTaken;
      CExtModalLoop::PeekRemove(&msgTaken, hWndArea, WM_MOUSEMOVE, WM_MOUSEMOVE);
      onMove(pt);
      return CExtModalLoop::VERDICT_TAKEN;
    }
    // A release drops, and so does a press of any button: both are the
    // user's. The point counts as the last move.
    if (IsButtonUp(m) || IsButtonDown(m)) {
      onMove(pt);
      return end(true);
    }
    return CExtModalLoop::VERDICT_PUMP;
  };
  // WM_QUIT: nothing is done.
  loop.m_fnCancel = [&]() { m_nDragPhase = DRAG_CANCELLED; };
  const CExtModalLoop::Result nResult = loop.Run();

  if (!isAlive()) return true;
  // The cancelling messages, a lost capture, another application's window
  // and the end of the program all end the press with nothing done.
  const bool bCancelled = m_nDragPhase == DRAG_CANCELLED || nResult == CExtModalLoop::RESULT_QUIT ||
                          nResult == CExtModalLoop::RESULT_CAPTURE_LOST || nResult == CExtModalLoop::RESULT_CANCELLED ||
                          !isRegistered();
  m_nDragPhase = DRAG_ENDED;
  g_pDraggedColumn = NULL;
  m_pPaintedColumn = NULL;
  wndMarker.Dismiss();
  wndImage.Dismiss();
  if (::GetCapture() == hWndArea) ::ReleaseCapture();
  ::SetCursor(pGrid->GetColumnDragCursor(false));
  if (bCancelled || nOutcome == OUTCOME_NONE) return true;

  if (nOutcome == OUTCOME_CLICK) {
    CExtReportGridSortOrder copy(pGrid->GetReportSortOrder());
    const INT nPos = copy.Find(pColumn);
    bool bAscending = true;
    if (nPos >= 0 && copy.GetAt(nPos, &bAscending) != NULL && copy.SetAt(pColumn, nPos, !bAscending))
      pGrid->SetReportSortOrder(copy, true, true);
  } else {
    Drop drop = dropTarget;
    if (drop.m_nKind == Drop::DROP_NOWHERE) drop.m_nKind = Drop::DROP_UNGROUP;
    pGrid->DropColumn(pColumn, drop);
  }
  if (isAlive()) {
    Invalidate();
    UpdateWindow();
  }
  return true;
}
