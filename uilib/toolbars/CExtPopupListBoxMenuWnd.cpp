#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtPopupInplaceListBox, CListBox)
IMPLEMENT_DYNCREATE(CExtPopupListBoxMenuWnd, CExtPopupControlMenuWnd)

const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxInitContent =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxInitContent");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxItemMeasure =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxItemMeasure");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxItemDraw =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxItemDraw");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxSelEndOK =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxSelEndOK");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxSelEndCancel =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxSelEndCancel");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxSelChange =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxSelChange");
const UINT CExtPopupInplaceListBox::g_nMsgPopupListBoxItemClick =
    ::RegisterWindowMessageA("CExtPopupInplaceListBox::g_nMsgPopupListBoxItemClick");

// The list ---------------------------------------------------------------------------------------

CExtPopupInplaceListBox::CExtPopupInplaceListBox()
    : m_pCbListBoxSelection(NULL),
      m_pSelectionCookie(NULL),
      m_pCbListBoxItemClick(NULL),
      m_pItemClickCookie(NULL),
      m_pCbInitListBoxContent(NULL),
      m_pInitListBoxCookie(NULL),
      m_pCbListBoxItemDraw(NULL),
      m_pCbListBoxItemMeasure(NULL),
      m_pListBoxItemCookie(NULL),
      m_lParamCookie(0),
      m_nFlags(0) {}

CExtPopupInplaceListBox::~CExtPopupInplaceListBox() {}

void CExtPopupInplaceListBox::PostNcDestroy() { delete this; }

CExtPopupControlMenuWnd* CExtPopupInplaceListBox::GetPopup() const {
  if (m_hWnd == NULL) return NULL;
  return dynamic_cast<CExtPopupControlMenuWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

HWND CExtPopupInplaceListBox::GetReceiver() const {
  CExtPopupControlMenuWnd* pPopup = GetPopup();
  const HWND hWnd = pPopup != NULL ? pPopup->GetCmdReceiverHWND() : NULL;
  return hWnd != NULL && ::IsWindow(hWnd) ? hWnd : NULL;
}

bool CExtPopupInplaceListBox::IsOwnerDrawn() const {
  return m_hWnd != NULL && (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

CExtPopupInplaceListBox::SELECTION_NOTIFICATION CExtPopupInplaceListBox::MakeSelection() {
  SELECTION_NOTIFICATION sn = {this, m_hWnd != NULL ? GetCurSel() : LB_ERR};
  return sn;
}

void CExtPopupInplaceListBox::DrawItem(LPDRAWITEMSTRUCT pDIS) {
  if (m_pCbListBoxItemDraw != NULL && m_pCbListBoxItemDraw(this, m_pListBoxItemCookie, pDIS)) return;
  ITEM_NOTIFICATION in = {this, pDIS};
  if (const HWND hWnd = GetReceiver()) ::SendMessageA(hWnd, g_nMsgPopupListBoxItemDraw, WPARAM(&in), m_lParamCookie);
}

void CExtPopupInplaceListBox::MeasureItem(LPMEASUREITEMSTRUCT pMIS) {
  if (m_pCbListBoxItemMeasure != NULL && m_pCbListBoxItemMeasure(this, m_pListBoxItemCookie, pMIS)) return;
  ITEM_NOTIFICATION in = {this, pMIS};
  if (const HWND hWnd = GetReceiver())
    ::SendMessageA(hWnd, g_nMsgPopupListBoxItemMeasure, WPARAM(&in), m_lParamCookie);
}

void CExtPopupInplaceListBox::OnSelEndOK() {
  if ((m_nFlags & FLAG_SELECTION_ENDED) != 0) return;
  m_nFlags |= FLAG_SELECTION_ENDED;
  if (m_pCbListBoxSelection != NULL && m_pCbListBoxSelection(this, m_pSelectionCookie, SEL_END_OK)) return;
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) {
    SELECTION_NOTIFICATION sn = MakeSelection();
    CExtPopupControlMenuWnd* pPopup = GetPopup();
    if (const HWND hWnd = GetReceiver())
      ::SendMessageA(hWnd, g_nMsgPopupListBoxSelEndOK, WPARAM(&sn), m_lParamCookie);
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) {
      if (pPopup->IsFadeOutEnabled())
        pPopup->DestroyWindow();
      else
        pPopup->SendMessage(WM_CANCELMODE);
    }
  }
  CExtToolControlBar::CancelAllButtonTracking();
}

void CExtPopupInplaceListBox::OnSelEndCancel(bool bDestroying) {
  if ((m_nFlags & FLAG_SELECTION_ENDED) != 0) return;
  m_nFlags |= FLAG_SELECTION_ENDED;
  if (bDestroying) {
    if (m_pCbListBoxSelection != NULL) m_pCbListBoxSelection(this, m_pSelectionCookie, SEL_DESTROY);
    return;
  }
  if (m_pCbListBoxSelection != NULL && m_pCbListBoxSelection(this, m_pSelectionCookie, SEL_END_CANCEL)) return;
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) {
    SELECTION_NOTIFICATION sn = MakeSelection();
    CExtPopupControlMenuWnd* pPopup = GetPopup();
    if (const HWND hWnd = GetReceiver())
      ::SendMessageA(hWnd, g_nMsgPopupListBoxSelEndCancel, WPARAM(&sn), m_lParamCookie);
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_CANCELMODE);
  }
  CExtToolControlBar::CancelAllButtonTracking();
}

LRESULT CExtPopupInplaceListBox::OnSelChange() {
  if (m_pCbListBoxSelection != NULL && m_pCbListBoxSelection(this, m_pSelectionCookie, SEL_CHANGE)) return 1;
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return 0;
  CExtPopupControlMenuWnd* pPopup = GetPopup();
  CExtPopupMenuWnd* pParentMenu = pPopup != NULL ? pPopup->GetParentPopup() : NULL;
  if (pParentMenu != NULL && pParentMenu->GetSafeHwnd() != NULL) {
    const INT nItem = pParentMenu->GetCurrentItemIndex();
    if (nItem >= 0 && nItem < pParentMenu->GetItemCount()) {
      CExtPopupMenuWnd::MENUITEMDATA& mi = pParentMenu->GetItemAt(nItem);
      CString strText;
      const INT nSel = GetCurSel();
      if ((GetStyle() & LBS_HASSTRINGS) != 0 && nSel >= 0) GetText(nSel, strText);
      mi.SetInplaceEditText(strText.IsEmpty() ? NULL : LPCTSTR(strText));
      CClientDC dc(pParentMenu);
      pParentMenu->PaintContent(dc, true);
    }
  }
  SELECTION_NOTIFICATION sn = MakeSelection();
  const HWND hWnd = GetReceiver();
  return hWnd != NULL ? ::SendMessageA(hWnd, g_nMsgPopupListBoxSelChange, WPARAM(&sn), m_lParamCookie) : 0;
}

bool CExtPopupInplaceListBox::OnItemClick() {
  if (m_pCbListBoxItemClick != NULL) return m_pCbListBoxItemClick(this, m_pItemClickCookie);
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return false;
  SELECTION_NOTIFICATION sn = MakeSelection();
  const HWND hWnd = GetReceiver();
  return hWnd != NULL && ::SendMessageA(hWnd, g_nMsgPopupListBoxItemClick, WPARAM(&sn), m_lParamCookie) > 0;
}

void CExtPopupInplaceListBox::PaintItems() {
  PAINTSTRUCT ps;
  CDC dcPaint;
  dcPaint.Attach(::BeginPaint(m_hWnd, &ps));
  CRect rcClient;
  GetClientRect(&rcClient);
  {
    CExtMemoryDC dc(&dcPaint, &rcClient);
    dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_WINDOW));
    const HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    const HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(dc.GetSafeHdc(), hFont) : NULL;
    const INT nCount = GetCount(), nCurSel = GetCurSel();
    for (INT i = std::max(0, GetTopIndex()); i < nCount; ++i) {
      CRect rcItem;
      if (GetItemRect(i, &rcItem) == LB_ERR || rcItem.top > rcClient.bottom) break;
      DRAWITEMSTRUCT dis = {};
      dis.CtlType = ODT_LISTBOX;
      dis.CtlID = UINT(::GetDlgCtrlID(m_hWnd));
      dis.itemID = UINT(i);
      dis.itemAction = ODA_DRAWENTIRE;
      if (GetSel(i) > 0) dis.itemState |= ODS_SELECTED;
      if (i == nCurSel) dis.itemState |= ODS_FOCUS;
      dis.hwndItem = m_hWnd;
      dis.hDC = dc.GetSafeHdc();
      dis.rcItem = rcItem;
      dis.itemData = GetItemData(i);
      SendMessage(WM_DRAWITEM, WPARAM(dis.CtlID), LPARAM(&dis));
    }
    if (hOldFont != NULL) ::SelectObject(dc.GetSafeHdc(), hOldFont);
  }
  dcPaint.Detach();
  ::EndPaint(m_hWnd, &ps);
}

void CExtPopupInplaceListBox::HoverAt(CPoint ptClient, bool bOutside) {
  const INT nCount = GetCount();
  if (nCount <= 0) return;
  BOOL bNotOnItem = FALSE;
  INT nItem = INT(ItemFromPoint(ptClient, bNotOnItem));
  if (bOutside) {
    // Beyond the client area only while the button is held: the list
    // scrolls one item towards the pointer.
    if (::GetCapture() != m_hWnd) return;
    const INT nTop = GetTopIndex();
    if (nItem > nTop) {
      if (nItem >= nCount - 2 && nItem < nCount - 1) ++nItem;
    } else if (nTop > 0) {
      nItem = nTop - 1;
    }
  }
  if (nItem < 0 || nItem >= nCount || nItem == GetCurSel()) return;
  SetCurSel(nItem);
  OnSelChange();
}

LRESULT CExtPopupInplaceListBox::OnControlInput(CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO& info) {
  switch (info.m_nKind) {
    case CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::KIND_MOUSE_MOVE: {
      POINT pt = {info.m_x, info.m_y};
      ::ClientToScreen(m_hWnd, &pt);
      if (::WindowFromPoint(pt) != m_hWnd) return 0;
      if (info.m_pbNoEat != NULL) *info.m_pbNoEat = false;
      CPoint ptClient(info.m_x, info.m_y);
      CRect rcClient;
      GetClientRect(&rcClient);
      if (rcClient.PtInRect(ptClient))
        SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptClient.x, ptClient.y));
      else
        SendMessage(WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(pt.x, pt.y));
      return 1;
    }
    case CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::KIND_MOUSE_CLICK:
      return 0;
    case CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO::KIND_WHEEL: {
      const INT nCount = GetCount();
      const MOUSEHOOKSTRUCTEX* pMHS = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(info.m_lParamHook);
      const short nDelta = pMHS != NULL ? short(HIWORD(pMHS->mouseData)) : 0;
      if ((GetStyle() & WS_VSCROLL) == 0 || nCount <= 0 || nDelta == 0) return 1;
      // Every supported system has the wheel: no system version check.
      UINT nLines = 3;
      ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
      INT nStep = INT(nLines);
      if (nStep > 2) --nStep;
      const INT nTop = GetTopIndex();
      const INT nNewTop = std::max(0, std::min(nCount - 1, nDelta > 0 ? nTop - nStep : nTop + nStep));
      if (nNewTop != nTop) {
        SetTopIndex(nNewTop);
        if (info.m_pbNoEat != NULL) *info.m_pbNoEat = true;
      }
      return 0;
    }
    default:
      break;
  }
  // Keys
  if ((::GetKeyState(VK_MENU) & 0x8000) != 0) {
    OnSelEndCancel(false);
    return 1;
  }
  if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0) return 0;
  UINT nChar = info.m_nChar;
  const bool bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (bShift && nChar != VK_TAB) return 0;
  switch (nChar) {
    case VK_RETURN:
      OnSelEndOK();
      return 1;
    case VK_ESCAPE:
      OnSelEndCancel(false);
      return 1;
    case VK_SPACE:
      OnItemClick();
      return 1;
    case VK_LEFT: {
      CExtPopupControlMenuWnd* pPopup = GetPopup();
      CExtPopupMenuWnd* pParent = pPopup != NULL ? pPopup->GetParentPopup() : NULL;
      if (pParent != NULL && pParent->GetSafeHwnd() != NULL) {
        const INT nItem = pParent->GetCurrentItemIndex();
        pParent->ClearCurrentItem(true, true);
        pParent->SetCurrentItem(nItem, false, true);
        pParent->MakeKeyboardFocus();
      }
      return 1;
    }
    case VK_RIGHT:
      return 1;
    case VK_TAB:
      nChar = bShift ? VK_UP : VK_DOWN;
      break;
    default:
      break;
  }
  const INT nOldSel = GetCurSel();
  CListBox::WindowProc(WM_KEYDOWN, WPARAM(nChar), MAKELPARAM(info.m_nRepCnt, info.m_nFlagsOrMessage));
  if (m_hWnd != NULL && ::IsWindow(m_hWnd) && GetCurSel() != nOldSel) OnSelChange();
  return 0;
}

LRESULT CExtPopupInplaceListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == CExtPopupControlMenuWnd::g_nMsgControlInputRetranslate && message != 0) {
      auto* pInfo = reinterpret_cast<CExtPopupControlMenuWnd::CONTROLINPUTRETRANSLATEINFO*>(wParam);
      return pInfo != NULL ? OnControlInput(*pInfo) : 0;
    }
    switch (message) {
      case WM_ERASEBKGND:
        if (IsOwnerDrawn()) return 0;
        break;
      case WM_PAINT:
        if (!IsOwnerDrawn()) break;
        PaintItems();
        return 0;
      // The list's own paint sends the item records to itself.
      case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
      case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
      case WM_CREATE: {
        m_nFlags &= BYTE(~FLAG_SELECTION_ENDED);
        const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
        if (lResult == -1) return lResult;
        SendMessage(WM_SETFONT, WPARAM(HFONT(g_PaintManager->m_FontNormal)), TRUE);
        if (m_pCbInitListBoxContent == NULL || !m_pCbInitListBoxContent(this, m_pInitListBoxCookie)) {
          if (const HWND hWnd = GetReceiver())
            ::SendMessageA(hWnd, g_nMsgPopupListBoxInitContent, WPARAM(this), m_lParamCookie);
        }
        return lResult;
      }
      case WM_DESTROY:
        OnSelEndCancel(true);
        break;
      case WM_CANCELMODE:
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        OnSelEndCancel(false);
        return 0;
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      case WM_MOUSEMOVE: {
        const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        CRect rcClient;
        GetClientRect(&rcClient);
        HoverAt(pt, !rcClient.PtInRect(pt));
        return 0;
      }
      case WM_LBUTTONDOWN:
        if (GetCount() > 0) SetCapture();
        return 0;
      case WM_LBUTTONUP: {
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        if (GetCount() <= 0) return 0;
        const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        BOOL bOutside = TRUE;
        const UINT nItem = ItemFromPoint(pt, bOutside);
        CRect rcClient;
        GetClientRect(&rcClient);
        if (!bOutside && rcClient.PtInRect(pt) && INT(nItem) < GetCount()) {
          const HWND hWndOwn = m_hWnd;
          if (!OnItemClick() && ::IsWindow(hWndOwn)) OnSelEndOK();
        }
        return 0;
      }
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_MBUTTONDBLCLK:
        return 0;
      default:
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return 0;
}

// The popup ---------------------------------------------------------------------------------------

CExtPopupListBoxMenuWnd::CExtPopupListBoxMenuWnd(LPARAM lParamCookie, DWORD dwListBoxStyles)
    : m_lParamCookie(lParamCookie),
      m_dwListBoxStyles(dwListBoxStyles),
      m_pCbListBoxSelection(NULL),
      m_pSelectionCookie(NULL),
      m_pCbListBoxItemClick(NULL),
      m_pItemClickCookie(NULL),
      m_pCbInitListBoxContent(NULL),
      m_pInitListBoxCookie(NULL),
      m_pCbListBoxItemDraw(NULL),
      m_pCbListBoxItemMeasure(NULL),
      m_pListBoxItemCookie(NULL) {}

CExtPopupListBoxMenuWnd::~CExtPopupListBoxMenuWnd() {}

HWND CExtPopupListBoxMenuWnd::CreateInnerControl(const RECT* prcControl) {
  if (prcControl == NULL || GetSafeHwnd() == NULL) return NULL;
  CExtPopupInplaceListBox* pList = new CExtPopupInplaceListBox;
  pList->m_pCbListBoxSelection = m_pCbListBoxSelection;
  pList->m_pSelectionCookie = m_pSelectionCookie;
  pList->m_pCbListBoxItemClick = m_pCbListBoxItemClick;
  pList->m_pItemClickCookie = m_pItemClickCookie;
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
  if (IsRightToLeft()) pList->ModifyStyleEx(0, WS_EX_LAYOUTRTL, SWP_FRAMECHANGED);
  return pList->GetSafeHwnd();
}

bool CExtPopupListBoxMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) {
  if (nVirtualKey != VK_F4 || GetSafeHwnd() == NULL)
    return CExtPopupControlMenuWnd::OnHookKeyboard(nVirtualKey, nRepeatCount, nKeyFlags, bNoEat);
  if (IsChainAnimating()) return true;
  if (IsResizing()) {
    bNoEat = true;
    return false;
  }
  INPUT_EVENT_NOTIFICATION notification(this, nVirtualKey, INT(nRepeatCount), INT(nKeyFlags), bNoEat);
  if (notification.NotifyKeyboard()) {
    bNoEat = notification.IsPassOn();
    return true;
  }
  bNoEat = false;
  EndTracking(0);
  return true;
}
