// The grid window's editing, clicks, keys and cell buttons: opening an
// in-place editor and the loop that lives as long as it, handing keys to
// the focused cell, the cell's click and editing by click, and the press of
// a cell button with its repeat timer.

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

typedef CExtGridHitTestInfo HT;

using grid_cell_steps::IsGridAlive;

bool IsKeyDown(int nVirtualKey) { return (::GetKeyState(nVirtualKey) & 0x8000) != 0; }

bool IsWindowOrChildOf(HWND hWnd, HWND hWndParent) {
  return hWnd != NULL && hWndParent != NULL && (hWnd == hWndParent || ::IsChild(hWndParent, hWnd));
}

// A WM_COMMAND from a menu (0) or an accelerator (1).
bool IsMenuOrAcceleratorCommand(const MSG& msg) {
  return msg.message == WM_COMMAND && HIWORD(msg.wParam) <= 1 && msg.lParam == 0;
}

}  // namespace

CExtGridCell* CExtGridWnd::g_pCellInplaceEdit = NULL;
CExtGridCell* CExtGridWnd::g_pCellButtonTracking = NULL;
CExtGridCell* CExtGridWnd::g_pCellOuterPressTracking = NULL;
CExtGridCell* CExtGridWnd::g_pCellOuterDragTracking = NULL;
bool CExtGridWnd::g_GridModalLoopIdle = false;

bool CExtGridWnd::IsHitOnCell(const CExtGridHitTestInfo& htInfo) {
  if (htInfo.IsEmpty()) return false;
  const bool bAddresses = (htInfo.m_dwAreaFlags & HT::AREA_INNER) != 0 ? htInfo.m_nColNo >= 0 && htInfo.m_nRowNo >= 0
                                                                        : htInfo.IsValidOuterCell();
  return bAddresses && htInfo.IsRectValid(true);
}

// Hooks -----------------------------------------------------------------------------------------

bool CExtGridWnd::OnInplaceDateTimeApplied(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                           LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                           const RECT&, const COleDateTime&, bool bSaved) {
  if (bSaved) OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  return false;
}

bool CExtGridWnd::OnInplaceDurationApplied(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                           LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                           const RECT&, double, bool bSaved) {
  if (bSaved) OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  return false;
}

bool CExtGridWnd::OnInplaceSliderApplied(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                         LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                         const RECT&, INT, bool bSaved) {
  if (bSaved) OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  return false;
}

bool CExtGridWnd::OnInplaceIPAddressApplied(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                            const RECT&, DWORD, bool bSaved) {
  if (bSaved) OnCellDataChanged(cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType);
  return false;
}

HWND CExtGridWnd::OnCreateInplaceEditorHook(CExtGridCell&, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                                            const RECT&, const RECT&, LONG, LONG) {
  return NULL;
}

bool CExtGridWnd::OnInplacePreTranslateHook(MSG*, CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                            const RECT&, const RECT&, const RECT&) {
  return false;
}

bool CExtGridWnd::OnVerifyInplaceDateTimeHook(bool&, const CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                              const RECT&, const RECT&, const COleDateTime&, bool) const {
  return false;
}

bool CExtGridWnd::OnVerifyInplaceDurationHook(bool&, const CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                              const RECT&, const RECT&, double, bool) const {
  return false;
}

bool CExtGridWnd::OnVerifyInplaceSliderHook(bool&, const CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                            const RECT&, const RECT&, INT, bool) const {
  return false;
}

bool CExtGridWnd::OnVerifyInplaceIPAddressHook(bool&, const CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                               const RECT&, const RECT&, DWORD, bool) const {
  return false;
}

bool CExtGridWnd::OnInplaceWindowProcHook(LRESULT&, UINT, WPARAM, LPARAM, CExtGridCell&, HWND, LONG, LONG, LONG,
                                          LONG, INT, INT, const RECT&, const RECT&, const RECT&) {
  return false;
}

void CExtGridWnd::OnQueryInplaceEditOptions(CExtGridCell& cell, HWND, LONG nVisibleColNo, LONG nVisibleRowNo,
                                            LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, const RECT&,
                                            const RECT&, bool& bReadOnly, COLORREF& clrText) {
  CClientDC dc(this);
  const COLORREF clr = OnQueryCellTextColorHook(cell, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                nRowType, HT::GetAreaFlags(nColType, nRowType), 0x70);
  if (clr != COLORREF(-1)) clrText = clr;
  bReadOnly = (cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0;
}

// The base does nothing more: the answer tells SetCheck's caller the check
// went through.
bool CExtGridWnd::OnCellCheckChanged(CExtGridCell&, INT, LONG, LONG, INT, INT, const RECT&, const RECT&) {
  return true;
}

bool CExtGridWnd::OnCellButtonRepeatHook(CExtGridCell&, INT, bool, ULONG, const RECT&, const RECT&, const RECT&,
                                         LONG, LONG, INT, INT) {
  return false;
}

bool CExtGridWnd::OnCellButtonPressedHook(CExtGridCell&, INT, const RECT&, const RECT&, LONG, LONG, LONG, LONG,
                                          INT, INT) {
  return false;
}

bool CExtGridWnd::OnQueryCellTooltipHook(const CExtGridCell&, const CExtGridHitTestInfo&, CString&) {
  return false;
}

// Editing -----------------------------------------------------------------------------------------

bool CExtGridWnd::BeginInplaceEdit(LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                   INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                   const RECT& rcInplaceControl, bool bContinueMsgLoop, LPCSTR strStartEditText) {
  if (GetSafeHwnd() == NULL) return false;
  if (CExtPopupMenuWnd::IsMenuTracking()) CExtPopupMenuWnd::CancelMenuTracking();
  CWnd::CancelToolTips();
  const DWORD dwBehavior = GetBehaviorStyle();
  const DWORD dwColumnBit = nColType < 0 ? 0x4u : nColType > 0 ? 0x8u : 0x10u;
  const DWORD dwRowBit = nRowType < 0 ? 0x1u : nRowType > 0 ? 0x2u : 0x10u;
  if ((dwBehavior & dwColumnBit) == 0 || (dwBehavior & dwRowBit) == 0) return false;

  bool bStartLoop = true;
  const bool bEditorOpen = m_hWndInplaceEditor != NULL && ::IsWindow(m_hWndInplaceEditor);
  if (bEditorOpen) {
    if (!bContinueMsgLoop) return false;
    const HWND hWndOld = m_hWndInplaceEditor;
    m_hWndInplaceEditor = NULL;
    if (::IsWindow(hWndOld)) ::DestroyWindow(hWndOld);
    // The loop already running serves the new editor.
    bStartLoop = g_pCellInplaceEdit == NULL;
  } else if (g_pCellInplaceEdit != NULL) {
    // Another grid's editing loop runs: no second one. This grid's loop
    // still runs for an editor that has just ended (an arrow key moving the
    // edit on): the new editor joins that loop.
    if (!bContinueMsgLoop || m_hWndInplaceEditor == NULL) return false;
    bStartLoop = false;
  }

  CRect rcEditor = rcInplaceControl;
  if (rcEditor.IsRectEmpty()) {
    if (!CalcCellPartRects(nColNo, nRowNo, nColType, nRowType, NULL, NULL, NULL, &rcEditor) ||
        rcEditor.IsRectEmpty()) {
      if (bStartLoop) g_pCellInplaceEdit = NULL;
      return false;
    }
  }
  CExtGridCell* pCell = GetCell(nColNo, nRowNo, nColType, nRowType, NULL, true, true);
  if (pCell == NULL) return false;

  CExtGridCell* const pOldEditCell = g_pCellInplaceEdit;
  g_pCellInplaceEdit = pCell;
  HWND hWndEditor = pCell->CreateInplaceEditor(*this, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                               nRowType, rcCellExtra, rcCell, rcEditor, m_nLastEditedColNo,
                                               m_nLastEditedRowNo);
  if (GetSafeHwnd() == NULL) {
    g_pCellInplaceEdit = bStartLoop ? NULL : pOldEditCell;
    return false;
  }
  m_hWndInplaceEditor = hWndEditor;
  if (hWndEditor == NULL || !::IsWindow(hWndEditor)) {
    m_hWndInplaceEditor = NULL;
    g_pCellInplaceEdit = NULL;
    const DWORD dwStyle = pCell->GetStyle();
    if ((dwStyle & CExtGridCell::__EGCS_CHECK_MASK) != 0) return false;
    if ((dwStyle & CExtGridCell::__EGCS_BUTTON_DROPDOWN) != 0 && pCell->IsButtonEnabled(1)) {
      pCell->OnButtonPressed(*this, 1, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                             nRowType);
      return true;
    }
    if ((dwStyle & CExtGridCell::__EGCS_BUTTON_ELLIPSIS) != 0 && pCell->IsButtonEnabled(0)) {
      pCell->OnButtonPressed(*this, 0, rcCellExtra, rcCell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                             nRowType);
      return true;
    }
    return false;
  }
  m_nLastEditedColNo = nColNo;
  m_nLastEditedRowNo = nRowNo;
  if (!bStartLoop) return true;

  if (strStartEditText != NULL) {
    char szClass[513] = {0};
    ::GetClassNameA(hWndEditor, szClass, 512);
    std::string strClass(szClass);
    std::transform(strClass.begin(), strClass.end(), strClass.begin(),
                   [](char c) { return char(std::tolower((unsigned char)c)); });
    if (!strClass.empty() &&
        (strClass.find("edit") != std::string::npos || strClass.find("riched") != std::string::npos)) {
      ::SendMessageA(hWndEditor, EM_SETSEL, 0, -1);
      ::SendMessageA(hWndEditor, EM_REPLACESEL, TRUE, LPARAM(strStartEditText));
    } else {
      ::SetWindowTextA(hWndEditor, strStartEditText);
    }
  }

  const HWND hWndGrid = m_hWnd;
  RunInplaceEditLoop(hWndEditor);
  g_pCellInplaceEdit = NULL;
  if (!IsGridAlive(*this, hWndGrid)) return true;
  m_nLastEditedColNo = m_nLastEditedRowNo = -1;
  if (m_hWndInplaceEditor != NULL && ::IsWindow(m_hWndInplaceEditor)) {
    const HWND hWndLeft = m_hWndInplaceEditor;
    if (::GetCapture() == hWndLeft) ::ReleaseCapture();
    ::ShowWindow(hWndLeft, SW_HIDE);
    SetFocus();
  }
  m_hWndInplaceEditor = NULL;
  // An editor that closed itself (Enter, Esc) took the keyboard focus with it: the grid takes it back, so that
  // the next key reaches it; a focus the end gave to another window (Tab, a click) stays there.
  if (::GetFocus() == NULL && ::GetActiveWindow() == ::GetAncestor(hWndGrid, GA_ROOT)) SetFocus();
  return true;
}

void CExtGridWnd::RunInplaceEditLoop(HWND /*hWndFirstEditor*/) {
  const HWND hWndGrid = m_hWnd;
  // Checked after every message; a replaced editor is followed.
  auto editorOf = [this, hWndGrid]() -> HWND {
    if (!::IsWindow(hWndGrid)) return NULL;
    return m_hWndInplaceEditor;
  };
  static const CExtModalLoop::CANCEL_RULE kCancel[] = {
      {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, false}, {WM_SETTINGCHANGE, WM_SETTINGCHANGE, false},
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},       {WM_CANCELMODE, WM_CANCELMODE, false},
      {WM_SYSCOMMAND, WM_SYSCOMMAND, false},
  };
  CExtModalLoop loop;
  loop.m_hWndWatched = hWndGrid;
  loop.m_pCancelRules = kCancel;
  loop.m_nCancelRules = _countof(kCancel);
  loop.m_fnTracking = [&]() {
    const HWND hWndEditor = editorOf();
    return hWndEditor != NULL && ::IsWindow(hWndEditor) && ::IsWindowVisible(hWndEditor) &&
           g_pCellInplaceEdit != NULL;
  };
  loop.m_fnIdle = [&]() {
    const HWND hWndEditor = editorOf();
    CExtGridCell* pCell = g_pCellInplaceEdit;
    if (hWndEditor == NULL || pCell == NULL) return;
    for (LONG nCount = 0; pCell->OnInplaceEditorIdle(hWndEditor, *this, nCount); ++nCount) {
      MSG msgWaiting;
      if (::PeekMessageA(&msgWaiting, NULL, 0, 0, PM_NOREMOVE)) break;
      if (!::IsWindow(hWndGrid) || g_pCellInplaceEdit != pCell) return;
    }
  };
  loop.m_bRunIdle = g_GridModalLoopIdle;
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    const HWND hWndEditor = editorOf();
    if (msg.message == WM_KILLFOCUS && msg.hwnd == hWndEditor) return CExtModalLoop::VERDICT_END_KEEP;
    const bool bToEditor = IsWindowOrChildOf(msg.hwnd, hWndEditor);
    const bool bMouseButton = (msg.message >= WM_NCLBUTTONDOWN && msg.message <= WM_NCMBUTTONDBLCLK) ||
                              (msg.message >= WM_LBUTTONDOWN && msg.message <= WM_MBUTTONDBLCLK);
    if (msg.message == WM_CONTEXTMENU || bMouseButton)
      return bToEditor ? CExtModalLoop::VERDICT_PUMP : CExtModalLoop::VERDICT_END_KEEP;
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_SYSDEADCHAR) {
      if (!bToEditor) return msg.hwnd != hWndGrid ? CExtModalLoop::VERDICT_END : CExtModalLoop::VERDICT_REMOVE;
      // The cell (and through it the grid's hook) sees the editor's keys
      // before they are translated.
      CExtGridCell* pCell = g_pCellInplaceEdit;
      MSG msgCopy = msg;
      if (pCell != NULL && pCell->InplaceEditorPreTranslate(&msgCopy, hWndEditor, *this, -1, -1, m_nLastEditedColNo,
                                                            m_nLastEditedRowNo, 0, 0, CRect(0, 0, 0, 0),
                                                            CRect(0, 0, 0, 0), CRect(0, 0, 0, 0)))
        return CExtModalLoop::VERDICT_REMOVE;
      return CExtModalLoop::VERDICT_PUMP;
    }
    if (IsMenuOrAcceleratorCommand(msg)) return CExtModalLoop::VERDICT_END_KEEP;
    if (msg.message == WM_CAPTURECHANGED && HWND(msg.wParam) != hWndEditor) return CExtModalLoop::VERDICT_END_KEEP;
    return CExtModalLoop::VERDICT_PUMP;
  };
  // WM_QUIT: the editor ends without saving, as Esc would end it.
  loop.m_fnCancel = [&]() {
    const HWND hWndEditor = editorOf();
    if (::IsWindow(hWndGrid)) m_hWndInplaceEditor = NULL;
    g_pCellInplaceEdit = NULL;
    if (hWndEditor == NULL || !::IsWindow(hWndEditor)) return;
    ::SendMessageA(hWndEditor, WM_KEYDOWN, VK_ESCAPE, 0);
    if (::IsWindow(hWndEditor)) ::DestroyWindow(hWndEditor);
  };
  loop.Run();
}

bool CExtGridWnd::HandleEditStartKey(UINT nChar) {
  if (nChar != VK_F2 && !(nChar == VK_RETURN && (GetBehaviorStyle() & GRID_BSE_EDIT_F2_ENTER) != 0)) return false;
  const CPoint ptFocus = GetFocusedCell();
  if (ptFocus.x < 0 || ptFocus.y < 0) return true;
  if (!EnsureColumnVisible(ptFocus.x) || !EnsureRowVisible(ptFocus.y)) return true;
  CRect rcCellExtra, rcCell;
  LONG nVisibleCol = -1, nVisibleRow = -1;
  if (!CalcCellRects(ptFocus.x, ptFocus.y, 0, 0, &rcCellExtra, &rcCell, &nVisibleCol, &nVisibleRow)) return true;
  BeginInplaceEdit(nVisibleCol, nVisibleRow, ptFocus.x, ptFocus.y, 0, 0, rcCellExtra, rcCell, CRect(0, 0, 0, 0),
                   true, NULL);
  return true;
}

// Keys and clicks ----------------------------------------------------------------------------------

bool CExtGridWnd::OnGridKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndContentExpand.GetSafeHwnd() != NULL && m_wndContentExpand.IsWindowVisible()) SendMessage(WM_CANCELMODE);
  const CPoint ptFocus = GetFocusedCell();
  if (ptFocus.x < 0 || ptFocus.y < 0) return false;
  CExtGridCell* pCell = GetCell(ptFocus.x, ptFocus.y, 0, 0, NULL, true, true);
  if (pCell == NULL) return false;
  return pCell->OnKey(*this, bDown, nChar, nRepCnt, nFlags);
}

bool CExtGridWnd::OnGridSysKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndContentExpand.GetSafeHwnd() != NULL && m_wndContentExpand.IsWindowVisible()) SendMessage(WM_CANCELMODE);
  const CPoint ptFocus = GetFocusedCell();
  if (ptFocus.x < 0 || ptFocus.y < 0) return false;
  CExtGridCell* pCell = GetCell(ptFocus.x, ptFocus.y, 0, 0, NULL, true, true);
  if (pCell == NULL) return false;
  return pCell->OnSysKey(*this, bDown, nChar, nRepCnt, nFlags);
}

bool CExtGridWnd::OnCellClickAndEdit(INT nButton, INT nEvent, UINT nFlags, CPoint point,
                                     const CExtGridHitTestInfo& htFirst) {
  CExtGridCell* pCell = GetCellFromHit(htFirst, NULL, true, true);
  if (pCell != NULL && pCell->OnClick(*this, htFirst, UINT(nButton), UINT(nEvent), nFlags)) return true;
  if (GetSafeHwnd() == NULL || nButton != 1) return false;
  const DWORD dwBehavior = GetBehaviorStyle();
  if (nEvent == 2) {
    if ((dwBehavior & GRID_BSE_EDIT_DOUBLE_CLICK) == 0) return false;
  } else if (nEvent == 3) {
    if ((dwBehavior & GRID_BSE_EDIT_CELL_CLICK) == 0) return false;
  } else {
    return false;
  }
  CExtGridHitTestInfo ht(point);
  HitTest(ht, false, false);
  if (!IsHitOnCell(ht)) return false;
  if ((ht.m_dwAreaFlags & (HT::PART_CHECK | HT::PART_ICON | HT::PART_BUTTON | HT::PART_SORT_ARROW |
                           HT::PART_FOCUS_ARROW)) != 0 ||
      (ht.m_dwAreaFlags & (HT::PART_TEXT | HT::PART_CONTENT)) == 0)
    return false;
  if (nEvent == 3 && (dwBehavior & GRID_BSE_EDIT_FOCUSED_ONLY) != 0) {
    const CPoint ptFocus = GetFocusedCell();
    const bool bInnerColumn = ht.GetColumnType() == 0, bInnerRow = ht.GetRowType() == 0;
    switch (GetFocusMode()) {
      case GRID_FOCUS_CELLS:
        if (!(bInnerColumn && bInnerRow && ht.m_nColNo == ptFocus.x && ht.m_nRowNo == ptFocus.y)) return false;
        break;
      case GRID_FOCUS_ROWS:
        if (!(bInnerColumn && ht.m_nRowNo == ptFocus.y)) return false;
        break;
      case GRID_FOCUS_COLUMNS:
        if (!(bInnerRow && ht.m_nColNo == ptFocus.x)) return false;
        break;
      default:
        break;
    }
  }
  if (nEvent == 2 && (IsKeyDown(VK_MENU) || IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT))) return false;
  return BeginInplaceEdit(ht.m_nVisibleColNo, ht.m_nVisibleRowNo, ht.m_nColNo, ht.m_nRowNo, ht.GetColumnType(),
                          ht.GetRowType(), ht.m_rcCell, ht.m_rcInner, CRect(0, 0, 0, 0), true, NULL);
}

// Cell buttons ---------------------------------------------------------------------------------------

bool CExtGridWnd::TrackCellButtonPress(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo) {
  if (pCell == NULL || g_pCellButtonTracking != NULL || GetSafeHwnd() == NULL) return false;
  if (htInfo.m_rcPart.IsRectEmpty()) return false;
  const INT nButton = htInfo.m_nPartIndex;
  bool bEnabled = false, bStayPressed = false;
  UINT nRepeat = 0;
  if (!pCell->QueryButtonInfo(nButton, &bEnabled, NULL, &bStayPressed, &nRepeat) || !bEnabled) return false;

  const HWND hWndGrid = m_hWnd;
  const CRect rcPart = htInfo.m_rcPart;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  g_pCellButtonTracking = pCell;
  bool bPressed = true, bReleasedInside = false;
  pCell->SetButtonPressed(nButton, true);
  InvalidateRect(&rcPart);
  if (nRepeat != 0) SetTimer(m_nTimerButtonRepeat, nRepeat, NULL);
  ULONG nTicks = 0;

  static const CExtModalLoop::CANCEL_RULE kCancel[] = {
      {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, false},   {WM_SETTINGCHANGE, WM_SETTINGCHANGE, false},
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},         {WM_CANCELMODE, WM_CANCELMODE, false},
      {WM_CONTEXTMENU, WM_CONTEXTMENU, false},         {WM_NCLBUTTONDOWN, WM_NCMBUTTONDBLCLK, false},
      {WM_KEYFIRST, WM_SYSDEADCHAR, false},            {WM_SYSCOMMAND, WM_SYSCOMMAND, false},
      {WM_LBUTTONDOWN, WM_LBUTTONDOWN, false},         {WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, false},
  };
  CExtModalLoop loop;
  loop.m_hWndCapture = hWndGrid;
  loop.m_pCancelRules = kCancel;
  loop.m_nCancelRules = _countof(kCancel);
  loop.m_bRunIdle = g_GridModalLoopIdle;
  bool bEnded = false;
  loop.m_fnTracking = [&]() { return !bEnded; };
  auto showPressed = [&](bool bNow) {
    if (bNow == bPressed) return;
    bPressed = bNow;
    pCell->SetButtonPressed(nButton, bNow);
    InvalidateRect(&rcPart);
  };
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    if (IsMenuOrAcceleratorCommand(msg)) return CExtModalLoop::VERDICT_END_KEEP;
    if (msg.hwnd != hWndGrid) return CExtModalLoop::VERDICT_PUMP;
    switch (msg.message) {
      case WM_TIMER: {
        if (msg.wParam != m_nTimerButtonRepeat) return CExtModalLoop::VERDICT_PUMP;
        MSG msgTaken;
        CExtModalLoop::PeekRemove(&msgTaken, hWndGrid, WM_TIMER, WM_TIMER);
        pCell->OnButtonRepeat(*this, nButton, bPressed, nTicks++, rcPart, htInfo.m_rcCell, htInfo.m_rcInner,
                              htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType);
        return CExtModalLoop::VERDICT_TAKEN;
      }
      case WM_MOUSEMOVE: {
        const CPoint pt(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
        showPressed(rcPart.PtInRect(pt) != FALSE);
        return CExtModalLoop::VERDICT_REMOVE;
      }
      case WM_LBUTTONUP: {
        const CPoint pt(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
        if (rcPart.PtInRect(pt)) {
          bReleasedInside = true;
          showPressed(true);
        }
        return CExtModalLoop::VERDICT_END;
      }
      case WM_MOUSEWHEEL:
        return CExtModalLoop::VERDICT_REMOVE;
      default:
        return CExtModalLoop::VERDICT_PUMP;
    }
  };
  loop.m_fnCancel = [&]() { bReleasedInside = false; };
  loop.Run();

  g_pCellButtonTracking = NULL;
  if (!IsGridAlive(*this, hWndGrid)) return true;
  KillTimer(m_nTimerButtonRepeat);
  if (::GetCapture() == hWndGrid) ::ReleaseCapture();
  if (bReleasedInside) {
    if (!bStayPressed) showPressed(false);
    pCell->OnButtonPressed(*this, nButton, htInfo.m_rcCell, htInfo.m_rcInner, htInfo.m_nVisibleColNo,
                           htInfo.m_nVisibleRowNo, htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType);
    if (!IsGridAlive(*this, hWndGrid)) return true;
  }
  // The action may have replaced or freed the cell: it is asked again.
  CExtGridCell* pCellNow = GetCell(htInfo.m_nColNo, htInfo.m_nRowNo, nColType, nRowType, NULL, false, false);
  bool bStillPressed = false;
  if (pCellNow != NULL && pCellNow->QueryButtonInfo(nButton, NULL, &bStillPressed) && bStillPressed)
    pCellNow->SetButtonPressed(nButton, false);
  InvalidateRect(&rcPart);
  return true;
}
