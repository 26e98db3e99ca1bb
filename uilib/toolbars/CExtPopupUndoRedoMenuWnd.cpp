#include "uilib/toolbars/CExtPopupUndoRedoMenuWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtPopupUndoRedoListBox, CExtPopupInplaceListBox)
IMPLEMENT_DYNCREATE(CExtPopupUndoRedoMenuWnd, CExtPopupControlMenuWnd)

namespace {

typedef CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO InputInfo;

}  // namespace

// The list ---------------------------------------------------------------------------------------

CExtPopupUndoRedoListBox::CExtPopupUndoRedoListBox()
    : m_nAutoScroll(0), m_nPeriodUp(0), m_nPeriodDown(0), m_nTracking(0) {}

CExtPopupUndoRedoListBox::~CExtPopupUndoRedoListBox() {}

CExtPopupUndoRedoMenuWnd* CExtPopupUndoRedoListBox::GetUndoRedoPopup() const {
  return dynamic_cast<CExtPopupUndoRedoMenuWnd*>(GetPopup());
}

void CExtPopupUndoRedoListBox::SelectUpTo(INT nItem) {
  if (m_hWnd == NULL) return;
  const INT nCount = GetCount();
  if (nCount <= 0) return;
  // A range whose first index is the larger one is deselected.
  SendMessage(LB_SELITEMRANGEEX, WPARAM(nCount - 1), 0);
  if (nItem > 0)
    SendMessage(LB_SELITEMRANGEEX, 0, LPARAM(nItem));
  else if (nItem == 0)
    SendMessage(LB_SETSEL, TRUE, 0);
  OnSelChange();
}

LRESULT CExtPopupUndoRedoListBox::OnSelChange() {
  if (m_pCbListBoxSelection != NULL && m_pCbListBoxSelection(this, m_pSelectionCookie, SEL_CHANGE))
    return 1;
  if (!::IsWindow(m_hWnd)) return 0;
  if (CExtPopupUndoRedoMenuWnd* pPopup = GetUndoRedoPopup())
    pPopup->SetSelectedCount(INT(SendMessage(LB_GETSELCOUNT)));
  SELECTION_NOTIFICATION sn = {this, GetCurSel()};
  const HWND hWnd = GetReceiver();
  return hWnd != NULL
             ? ::SendMessageA(hWnd, g_nMsgPopupListBoxSelChange, WPARAM(&sn), m_lParamCookie)
             : 0;
}

void CExtPopupUndoRedoListBox::StopTimers() {
  if (m_hWnd != NULL) {
    if ((m_nAutoScroll & AUTO_SCROLL_UP) != 0) KillTimer(TIMER_SCROLL_UP);
    if ((m_nAutoScroll & AUTO_SCROLL_DOWN) != 0) KillTimer(TIMER_SCROLL_DOWN);
  }
  m_nAutoScroll = 0;
  m_nPeriodUp = m_nPeriodDown = 0;
}

void CExtPopupUndoRedoListBox::RunTimer(BYTE nBit, INT nPeriod) {
  const UINT_PTR nTimer = nBit == AUTO_SCROLL_UP ? TIMER_SCROLL_UP : TIMER_SCROLL_DOWN;
  INT& nCurrent = nBit == AUTO_SCROLL_UP ? m_nPeriodUp : m_nPeriodDown;
  if (nPeriod <= 0) {
    if ((m_nAutoScroll & nBit) != 0) KillTimer(nTimer);
    m_nAutoScroll &= BYTE(~nBit);
    nCurrent = 0;
    return;
  }
  if ((m_nAutoScroll & nBit) != 0 && nCurrent == nPeriod) return;
  SetTimer(nTimer, UINT(nPeriod), NULL);
  m_nAutoScroll |= nBit;
  nCurrent = nPeriod;
}

INT CExtPopupUndoRedoListBox::GetLastFullyVisible() const {
  const INT nCount = GetCount();
  const INT nTop = GetTopIndex();
  CRect rcClient;
  GetClientRect(&rcClient);
  INT nLast = nTop;
  for (INT i = nTop; i < nCount; ++i) {
    CRect rcItem;
    if (GetItemRect(i, &rcItem) == LB_ERR || rcItem.bottom > rcClient.bottom) break;
    nLast = i;
  }
  return nLast;
}

void CExtPopupUndoRedoListBox::OnMouseMoveInList(CPoint point) {
  const INT nCount = GetCount();
  if (nCount <= 0) return;
  BOOL bOutside = TRUE;
  const INT nItem = INT(ItemFromPoint(point, bOutside));
  CRect rcClient;
  GetClientRect(&rcClient);
  const bool bInside = rcClient.PtInRect(point) != FALSE;
  if (bInside && !bOutside && nItem >= 0 && nItem < nCount) {
    CExtPopupUndoRedoMenuWnd* pPopup = GetUndoRedoPopup();
    const INT nSelCount = pPopup != NULL ? pPopup->m_nSelCount : INT(SendMessage(LB_GETSELCOUNT));
    if (nItem + 1 != nSelCount) SelectUpTo(nItem);
  }
  if ((m_nTracking & TRACKING_BUTTON_DOWN) == 0 || !::IsWindow(m_hWnd)) return;
  if (point.y < rcClient.top) {
    RunTimer(AUTO_SCROLL_DOWN, 0);
    RunTimer(AUTO_SCROLL_UP, CalcAutoScrollPeriod(rcClient.top - point.y));
  } else if (point.y >= rcClient.bottom) {
    RunTimer(AUTO_SCROLL_UP, 0);
    RunTimer(AUTO_SCROLL_DOWN, CalcAutoScrollPeriod(point.y - rcClient.bottom));
  } else {
    StopTimers();
  }
}

void CExtPopupUndoRedoListBox::OnScrollTimer(UINT_PTR nTimer) {
  const INT nCount = GetCount();
  if (nTimer == TIMER_SCROLL_UP) {
    const INT nItem = GetTopIndex() - 1;
    if (nItem < 0) return;
    SelectUpTo(nItem);
    if (::IsWindow(m_hWnd)) SetTopIndex(nItem);
    return;
  }
  const INT nItem = GetLastFullyVisible() + 1;
  if (nItem >= nCount) return;
  const INT nTop = GetTopIndex();
  SelectUpTo(nItem);
  if (::IsWindow(m_hWnd)) SetTopIndex(nTop + 1);
}

LRESULT CExtPopupUndoRedoListBox::ScrollAndFollow(bool bWheel, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
  const HWND hWndOwn = m_hWnd;
  const INT nPosBefore = GetScrollPos(SB_VERT);
  SetRedraw(FALSE);
  const LRESULT lResult = CExtPopupInplaceListBox::WindowProc(message, wParam, lParam);
  if (!::IsWindow(hWndOwn)) return lResult;
  const INT nPosAfter = GetScrollPos(SB_VERT);
  int nDirection = 0;  // -1 up, 1 down
  if (!bWheel) {
    switch (LOWORD(wParam)) {
      case SB_LINEUP:
      case SB_PAGEUP:
      case SB_TOP:
        nDirection = -1;
        break;
      case SB_LINEDOWN:
      case SB_PAGEDOWN:
      case SB_BOTTOM:
        nDirection = 1;
        break;
      default:
        break;
    }
  }
  if (nPosAfter == nPosBefore) nDirection = 0;
  else if (nDirection == 0) nDirection = nPosAfter < nPosBefore ? -1 : 1;
  if (nDirection != 0) {
    const INT nItem = nDirection < 0 ? GetTopIndex() : GetLastFullyVisible();
    if (nItem + 1 != INT(SendMessage(LB_GETSELCOUNT))) SelectUpTo(nItem);
  }
  if (::IsWindow(hWndOwn)) {
    SetRedraw(TRUE);
    Invalidate();
  }
  return lResult;
}

bool CExtPopupUndoRedoListBox::OnNavigationKey(UINT nChar) {
  const INT c = GetCount();
  const INT s = INT(SendMessage(LB_GETSELCOUNT));
  const INT t = GetTopIndex();
  switch (nChar) {
    case VK_PRIOR:
      if (s >= 2) {
        const INT v = GetLastFullyVisible();
        const INT n = std::max(0, s + t - v - 1);
        SelectUpTo(n);
        if (n < t && ::IsWindow(m_hWnd)) SetTopIndex(n);
      }
      return true;
    case VK_NEXT:
      if (s < c) {
        const INT v = GetLastFullyVisible();
        const INT n = std::min(c - 1, s + v - t - 1);
        SelectUpTo(n);
        if (v < n && ::IsWindow(m_hWnd)) SetTopIndex(t + n - v);
      }
      return true;
    case VK_END:
      if (s < c) {
        SelectUpTo(c - 1);
        if (::IsWindow(m_hWnd)) SetTopIndex(c - 1);
      }
      return true;
    case VK_HOME:
      SelectUpTo(0);
      if (::IsWindow(m_hWnd)) SetTopIndex(0);
      return true;
    case VK_UP:
      if (s >= 2) {
        SelectUpTo(s - 2);
        if (s - 2 < t && ::IsWindow(m_hWnd)) SetTopIndex(s - 2);
      }
      return true;
    case VK_DOWN:
      if (s < c) {
        const INT v = GetLastFullyVisible();
        SelectUpTo(s);
        if (v < s && ::IsWindow(m_hWnd)) SetTopIndex(t + s - v);
      }
      return true;
    default:
      return false;
  }
}

LRESULT CExtPopupUndoRedoListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate && message != 0 &&
        wParam != 0) {
      auto* pInfo = reinterpret_cast<InputInfo*>(wParam);
      if (pInfo->m_nKind == InputInfo::KIND_KEYBOARD && OnNavigationKey(pInfo->m_nChar))
        return 0;
      if (pInfo->m_nKind == InputInfo::KIND_WHEEL)
        return ScrollAndFollow(true, message, wParam, lParam);
      return CExtPopupInplaceListBox::WindowProc(message, wParam, lParam);
    }
    switch (message) {
      case WM_MOUSEMOVE:
        OnMouseMoveInList(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        return 0;
      case WM_TIMER:
        if (wParam == TIMER_SCROLL_UP || wParam == TIMER_SCROLL_DOWN) {
          OnScrollTimer(wParam);
          return 0;
        }
        break;
      case WM_LBUTTONDOWN:
        if (GetCount() > 0) {
          SetCapture();
          m_nTracking |= TRACKING_BUTTON_DOWN;
        }
        return 0;
      case WM_LBUTTONUP: {
        StopTimers();
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        const bool bTracking = (m_nTracking & TRACKING_BUTTON_DOWN) != 0;
        m_nTracking &= BYTE(~TRACKING_BUTTON_DOWN);
        if (GetCount() > 0 && bTracking) OnSelEndOK();
        return 0;
      }
      case WM_CANCELMODE:
        StopTimers();
        m_nTracking &= BYTE(~TRACKING_BUTTON_DOWN);
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        OnSelEndCancel(false);
        return 0;
      case WM_DESTROY:
        StopTimers();
        OnSelEndCancel(true);
        break;
      case WM_VSCROLL:
        return ScrollAndFollow(false, message, wParam, lParam);
      default:
        break;
    }
    return CExtPopupInplaceListBox::WindowProc(message, wParam, lParam);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return 0;
}

// The popup ---------------------------------------------------------------------------------------

CExtPopupUndoRedoMenuWnd::CExtPopupUndoRedoMenuWnd(LPARAM lParamCookie, DWORD dwListBoxStyles)
    : m_lParamCookie(lParamCookie),
      m_dwListBoxStyles(dwListBoxStyles),
      m_pCbFormatInfoText(NULL),
      m_pFormatInfoCookie(NULL),
      m_pCbListBoxSelection(NULL),
      m_pSelectionCookie(NULL),
      m_pCbInitListBoxContent(NULL),
      m_pInitListBoxCookie(NULL),
      m_pCbListBoxItemDraw(NULL),
      m_pCbListBoxItemMeasure(NULL),
      m_pListBoxItemCookie(NULL),
      m_rcInfo(0, 0, 0, 0),
      m_nSelCount(0) {}

CExtPopupUndoRedoMenuWnd::~CExtPopupUndoRedoMenuWnd() {}

CRect CExtPopupUndoRedoMenuWnd::GetControlRect() const {
  CRect rc = CExtPopupControlMenuWnd::GetControlRect();
  rc.OffsetRect(1, 1);
  return rc;
}

CSize CExtPopupUndoRedoMenuWnd::CalcWindowSize() const {
  CSize size = CExtPopupControlMenuWnd::CalcWindowSize();
  size.cx += 2;
  size.cy += GetInfoLineHeight() + 2;
  return size;
}

void CExtPopupUndoRedoMenuWnd::RecalcClientLayout() {
  CExtPopupMenuWnd::RecalcClientLayout();
  const CRect rc = GetControlRect();
  if (rc == m_rcControl && !m_rcInfo.IsRectEmpty()) return;
  m_rcControl = rc;
  m_rcInfo.SetRect(rc.left, rc.bottom, rc.right, rc.bottom + GetInfoLineHeight());
  if (const HWND hWndCtrl = GetInnerControl())
    ::SetWindowPos(hWndCtrl, NULL, rc.left, rc.top, rc.Width(), rc.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  if (GetSafeHwnd() != NULL && IsWindowVisible()) Invalidate(FALSE);
}

CString CExtPopupUndoRedoMenuWnd::GetInfoText() {
  CString sText;
  if (m_pCbFormatInfoText != NULL && m_pCbFormatInfoText(sText, this, m_pFormatInfoCookie))
    return sText;
  return FormatDefaultInfoText(m_nSelCount);
}

CString CExtPopupUndoRedoMenuWnd::FormatDefaultInfoText(INT nCount) {
  CString sText;
  sText.Format("Undo %d Actions", nCount);
  return sText;
}

void CExtPopupUndoRedoMenuWnd::PaintInfoLine(CDC& dc, const RECT& rcInfo) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const CString sText = GetInfoText();
  pPM->DrawUndoRedoListInfo(dc, rcInfo, sText, this);
}

void CExtPopupUndoRedoMenuWnd::PaintContent(CDC& dc, bool bUseBuffer) {
  CExtPopupControlMenuWnd::PaintContent(dc, bUseBuffer);
  if (!m_rcInfo.IsRectEmpty()) PaintInfoLine(dc, m_rcInfo);
}

void CExtPopupUndoRedoMenuWnd::SetSelectedCount(INT nCount) {
  m_nSelCount = nCount;
  if (GetSafeHwnd() == NULL || m_rcInfo.IsRectEmpty()) return;
  CClientDC dc(this);
  PaintInfoLine(dc, m_rcInfo);
}

HWND CExtPopupUndoRedoMenuWnd::CreateInnerControl(const RECT* prcControl) {
  if (prcControl == NULL || GetSafeHwnd() == NULL) return NULL;
  m_rcInfo.SetRect(prcControl->left, prcControl->bottom, prcControl->right,
                   prcControl->bottom + GetInfoLineHeight());
  auto* pList = new CExtPopupUndoRedoListBox;
  pList->m_pCbListBoxSelection = m_pCbListBoxSelection;
  pList->m_pSelectionCookie = m_pSelectionCookie;
  pList->m_pCbInitListBoxContent = m_pCbInitListBoxContent;
  pList->m_pInitListBoxCookie = m_pInitListBoxCookie;
  pList->m_pCbListBoxItemDraw = m_pCbListBoxItemDraw;
  pList->m_pCbListBoxItemMeasure = m_pCbListBoxItemMeasure;
  pList->m_pListBoxItemCookie = m_pListBoxItemCookie;
  pList->m_lParamCookie = m_lParamCookie;
  if (!AfxCreateOrDelete(pList, [&] {
        return pList->Create(m_dwListBoxStyles, *prcControl, this, UINT(-1));
      }))
    return NULL;
  m_nSelCount = INT(pList->SendMessage(LB_GETSELCOUNT));
  if (IsRightToLeft()) pList->ModifyStyleEx(0, WS_EX_LAYOUTRTL, SWP_FRAMECHANGED);
  return pList->GetSafeHwnd();
}
