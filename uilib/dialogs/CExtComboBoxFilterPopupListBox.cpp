#include "uilib/dialogs/CExtComboBoxFilterPopupListBox.h"

#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNAMIC(CExtComboBoxFilterPopupListBox, CListBox)

CExtComboBoxFilterPopupListBox::CExtComboBoxFilterPopupListBox(CExtComboBoxBase* pOwner)
    : m_pRecordBeingAdded(NULL),
      m_pOwner(pOwner),
      m_nResizeState(RESIZE_NONE),
      m_ptLast(0, 0),
      m_hCursorSizeWE(::LoadCursor(NULL, IDC_SIZEWE)),
      m_hCursorSizeNS(::LoadCursor(NULL, IDC_SIZENS)),
      m_hCursorSizeNWSE(::LoadCursor(NULL, IDC_SIZENWSE)) {}

CExtComboBoxFilterPopupListBox::~CExtComboBoxFilterPopupListBox() {
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) DestroyWindow();
}

bool CExtComboBoxFilterPopupListBox::IsOwnerDrawn() const {
  return m_hWnd != NULL && (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// Items -------------------------------------------------------------------------------

void CExtComboBoxFilterPopupListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  if (lpMIS == NULL || m_pOwner == NULL) return;
  if (lpMIS->itemData == 0) lpMIS->itemData = reinterpret_cast<ULONG_PTR>(m_pRecordBeingAdded);
  m_pOwner->MeasureItemRecord(lpMIS);
}

void CExtComboBoxFilterPopupListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS == NULL || m_pOwner == NULL) return;
  const int nItem = int(lpDIS->itemID);
  if (nItem < 0 || nItem >= GetCount()) return;
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  if (pDC == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clrWindow =
      pPM != NULL ? pPM->ColorByIndex(COLOR_WINDOW, this) : ::GetSysColor(COLOR_WINDOW);
  const CRect rcItem(lpDIS->rcItem);
  if ((lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    CRect rcFill(rcItem);
    if (nItem == GetCount() - 1) {
      RECT rcClient;
      GetClientRect(&rcClient);
      if (rcClient.bottom > rcFill.bottom) rcFill.bottom = rcClient.bottom;
    }
    pDC->FillSolidRect(&rcFill, clrWindow);
  }
  // Only a record the combo still holds is drawn.
  CExtComboBoxBase::LB_ITEM* pRecord = m_pOwner->OwnedRecord(lpDIS->itemData);
  if (pRecord == NULL) return;
  m_pOwner->DrawItemRecord(pDC, &rcItem, m_pOwner->GetCellTextMargin(nItem), lpDIS->itemState,
                           pRecord);
}

// Hit testing and resizing ----------------------------------------------------------

UINT CExtComboBoxFilterPopupListBox::HitTest(CPoint ptClient) const {
  if (m_hWnd == NULL) return HTNOWHERE;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CPoint pt(ptClient);
  ClientToScreen(&pt);
  if (!rcWindow.PtInRect(pt)) return HTNOWHERE;
  const int cxGrip = ::GetSystemMetrics(SM_CXVSCROLL), cyGrip = ::GetSystemMetrics(SM_CYVSCROLL);
  if (pt.x >= rcWindow.right - cxGrip && pt.y >= rcWindow.bottom - cyGrip) return HTBOTTOMRIGHT;
  if (pt.y >= rcWindow.bottom - ::GetSystemMetrics(SM_CYEDGE)) return HTBOTTOM;
  if (pt.x >= rcWindow.right - ::GetSystemMetrics(SM_CXEDGE)) return HTRIGHT;
  return HTCLIENT;
}

void CExtComboBoxFilterPopupListBox::ResizeBy(CPoint point) {
  if (point == m_ptLast) return;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  const CRect rcBefore(rcWindow);
  const CSize sizeMin = m_pOwner != NULL ? m_pOwner->GetFilterPopupMinSize() : CSize(0, 0);
  const CSize sizeMax = m_pOwner != NULL ? m_pOwner->GetFilterPopupMaxSize() : CSize(-1, -1);
  if ((m_nResizeState & RESIZE_RIGHT) != 0 && point.x > sizeMin.cx &&
      (sizeMax.cx < 0 || point.x < sizeMax.cx)) {
    rcWindow.right += point.x - m_ptLast.x;
    m_ptLast.x = point.x;
  }
  if ((m_nResizeState & RESIZE_BOTTOM) != 0 && point.y > sizeMin.cy &&
      (sizeMax.cy < 0 || point.y < sizeMax.cy)) {
    rcWindow.bottom += point.y - m_ptLast.y;
    m_ptLast.y = point.y;
  }
  if (rcWindow == rcBefore) return;
  SetWindowPos(NULL, 0, 0, rcWindow.Width(), rcWindow.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_NOERASE);
}

bool CExtComboBoxFilterPopupListBox::HandleMouseMove(CPoint point) {
  if (CExtPopupMenuWnd::IsMenuTracking()) return false;
  if (!CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, ::GetActiveWindow(), true, true)) return false;
  if (m_nResizeState != RESIZE_NONE) {
    ResizeBy(point);
    return true;
  }
  if (HitTest(point) != HTCLIENT || point == m_ptLast) return true;
  const int nCount = GetCount();
  if (nCount <= 0) return true;
  BOOL bOutside = FALSE;
  int nItem = int(ItemFromPoint(point, bOutside));
  const int nTop = GetTopIndex();
  // Below the last visible item the hover moves on to the next one, above
  // the first back to the previous one, so that the list can be walked by
  // the mouse alone.
  if (bOutside && nItem > nTop && nItem >= LastVisibleItem() - 1 && nItem + 1 < nCount)
    ++nItem;
  else if (bOutside && nItem == nTop && nTop != 0)
    --nItem;
  m_ptLast = point;
  if (nItem != GetCurSel()) {
    SetCurSel(nItem);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return true;
}

bool CExtComboBoxFilterPopupListBox::HandleMouseButton(CPoint point, bool bDown, int nButton) {
  if (nButton != 1) return false;
  if (bDown || m_nResizeState != RESIZE_NONE) {
    const UINT nHit = HitTest(point);
    m_nResizeState = RESIZE_NONE;
    m_ptLast = CPoint(0, 0);
    if (!bDown) {
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
      return nHit == HTCLIENT;
    }
    BYTE nResize = RESIZE_NONE;
    if (nHit == HTBOTTOMRIGHT) nResize = RESIZE_CORNER;
    else if (nHit == HTRIGHT) nResize = RESIZE_RIGHT;
    else if (nHit == HTBOTTOM) nResize = RESIZE_BOTTOM;
    if (nResize != RESIZE_NONE) {
      m_nResizeState = nResize;
      m_ptLast = point;
      CExtMouseCaptureSink::SetCapture(m_hWnd);
      return true;
    }
    // The list never takes a press: it would take the focus from the edit.
    return nHit == HTCLIENT;
  }
  if (GetCount() > 0) {
    BOOL bOutside = TRUE;
    const int nItem = int(ItemFromPoint(point, bOutside));
    if (!bOutside && m_pOwner != NULL) {
      SetCurSel(nItem);
      // The commit destroys this popup.
      m_pOwner->CommitFilterSelection();
    }
  }
  return true;
}

int CExtComboBoxFilterPopupListBox::LastVisibleItem() const {
  RECT rcClient;
  GetClientRect(&rcClient);
  const int nCount = GetCount();
  int nLast = GetTopIndex();
  for (int i = nLast; i >= 0 && i < nCount; ++i) {
    RECT rcItem;
    if (GetItemRect(i, &rcItem) == LB_ERR || rcItem.top >= rcClient.bottom) break;
    nLast = i;
  }
  return nLast;
}

// Painting ----------------------------------------------------------------------------

void CExtComboBoxFilterPopupListBox::PaintItems(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  dc.FillSolidRect(&rcClient, pPM != NULL ? pPM->ColorByIndex(COLOR_WINDOW, this)
                                          : ::GetSysColor(COLOR_WINDOW));
  CExtDcSelectScope font(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
  const int nCount = GetCount(), nCurSel = GetCurSel(), nCaret = GetCaretIndex();
  for (int i = GetTopIndex(); i >= 0 && i < nCount; ++i) {
    DRAWITEMSTRUCT dis = {};
    if (GetItemRect(i, &dis.rcItem) == LB_ERR || dis.rcItem.top >= rcClient.bottom) break;
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemID = UINT(i);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (i == nCurSel ? ODS_SELECTED : 0) | (i == nCaret ? ODS_FOCUS : 0);
    dis.hwndItem = m_hWnd;
    dis.hDC = dc.GetSafeHdc();
    dis.itemData = ULONG_PTR(GetItemData(i));
    SendMessage(WM_DRAWITEM, WPARAM(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
  }
}

void CExtComboBoxFilterPopupListBox::OnPaint() {
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  if (hDC == NULL) return;
  {
    CRect rcClient;
    GetClientRect(&rcClient);
    CExtMemoryDC dc(CDC::FromHandle(hDC), &rcClient,
                    CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
    PaintItems(dc);
  }
  ::EndPaint(m_hWnd, &ps);
}

void CExtComboBoxFilterPopupListBox::PaintNonClient(CDC& dc) {
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  if (rcWindow.Width() <= rcClient.Width() && rcWindow.Height() <= rcClient.Height()) return;
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const COLORREF clrWindow =
      pPM != NULL ? pPM->ColorByIndex(COLOR_WINDOW, this) : ::GetSysColor(COLOR_WINDOW);
  CExtDcClipScope clip(dc.GetSafeHdc());
  const DWORD dwStyle = GetStyle();
  const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL), cyScroll = ::GetSystemMetrics(SM_CYHSCROLL);
  CRect rcVScroll(rcClient.right, rcClient.top, rcClient.right + cxScroll, rcClient.bottom);
  CRect rcHScroll(rcClient.left, rcClient.bottom, rcClient.right, rcClient.bottom + cyScroll);
  const bool bVScroll = (dwStyle & WS_VSCROLL) != 0, bHScroll = (dwStyle & WS_HSCROLL) != 0;
  if (bVScroll && bHScroll) {
    const CRect rcSquare(rcVScroll.left, rcHScroll.top, rcVScroll.right, rcHScroll.bottom);
    dc.FillSolidRect(&rcSquare, clrWindow);
  }
  dc.ExcludeClipRect(&rcClient);
  if (bVScroll) dc.ExcludeClipRect(&rcVScroll);
  if (bHScroll) dc.ExcludeClipRect(&rcHScroll);
  CRect rcFill(rcWindow);
  rcFill.DeflateRect(1, 1);
  dc.FillSolidRect(&rcFill, clrWindow);
  if (pPM != NULL) pPM->DrawSizeGripper(dc, rcWindow, this);
}

// Messages ----------------------------------------------------------------------------

LRESULT CExtComboBoxFilterPopupListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleMessage(message, wParam, lParam);
}

LRESULT CExtComboBoxFilterPopupListBox::HandleMessage(UINT message, WPARAM wParam,
                                                      LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      // The platform asks the owner's owner to measure a popup's items:
      // the list measures its records itself.
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      if (lResult >= 0 && IsOwnerDrawn()) {
        MEASUREITEMSTRUCT mis = {};
        mis.CtlType = ODT_LISTBOX;
        mis.itemID = UINT(lResult);
        MeasureItem(&mis);
        CListBox::WindowProc(LB_SETITEMHEIGHT, WPARAM(lResult), LPARAM(mis.itemHeight));
      }
      return lResult;
    }
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return TRUE;
    case WM_MOUSEACTIVATE:
      // The edit of the combo keeps the activation and the focus.
      return MA_NOACTIVATE;
    case WM_NCCALCSIZE: {
      RECT* pRect = reinterpret_cast<RECT*>(lParam);
      if (pRect != NULL) {
        pRect->bottom -= GRIPPER_HEIGHT;
        if (pRect->bottom < pRect->top) pRect->bottom = pRect->top;
      }
      break;
    }
    case WM_NCHITTEST: {
      CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      ScreenToClient(&pt);
      if (HitTest(pt) != HTCLIENT) return HTCLIENT;
      // The gripper band below the items counts as the list's, so that
      // hovering there walks on to the next item.
      const LRESULT lHit = CListBox::WindowProc(message, wParam, lParam);
      return lHit == HTNOWHERE ? HTCLIENT : lHit;
    }
    case WM_SETCURSOR: {
      CPoint pt;
      ::GetCursorPos(&pt);
      ScreenToClient(&pt);
      const UINT nHit = HitTest(pt);
      const HCURSOR hCursor = nHit == HTBOTTOMRIGHT ? m_hCursorSizeNWSE
                              : nHit == HTRIGHT     ? m_hCursorSizeWE
                              : nHit == HTBOTTOM    ? m_hCursorSizeNS
                                                    : NULL;
      if (hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
      }
      break;
    }
    case WM_NCPAINT: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      CWindowDC dc(this);
      PaintNonClient(dc);
      return lResult;
    }
    case WM_PRINT: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if ((lParam & PRF_NONCLIENT) != 0 && pDC != NULL) PaintNonClient(*pDC);
      return lResult;
    }
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (!IsOwnerDrawn() || pDC == NULL) break;
      PaintItems(*pDC);
      return 0;
    }
    case WM_PAINT:
      if (!IsOwnerDrawn()) break;
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      if (!IsOwnerDrawn()) break;
      return TRUE;
    case WM_MOUSEMOVE:
      if (HandleMouseMove(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))))) return 0;
      break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCLBUTTONUP:
      // The scroll bar works as usual.
      if (wParam == HTVSCROLL || wParam == HTHSCROLL) break;
      // fall through
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: {
      CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      const bool bNonClient =
          message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK || message == WM_NCLBUTTONUP;
      if (bNonClient) ScreenToClient(&pt);
      const bool bDown = message != WM_LBUTTONUP && message != WM_NCLBUTTONUP;
      // A handled release may have destroyed this popup: nothing follows.
      if (HandleMouseButton(pt, bDown, 1)) return 0;
      break;
    }
    case WM_CANCELMODE: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
      m_nResizeState = RESIZE_NONE;
      m_ptLast = CPoint(0, 0);
      RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
      return lResult;
    }
    case WM_CAPTURECHANGED: {
      const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
      if (::GetCapture() != m_hWnd) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    default:
      break;
  }
  return CListBox::WindowProc(message, wParam, lParam);
}
