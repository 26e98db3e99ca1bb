// CExtComboBox: the combo box whose frame and drop-down button the painter
// draws over the platform's own painting, hot while the pointer is over it
// or the focus is in it, pressed while its list is dropped down.

#include "uilib/dialogs/CExtComboBox.h"

#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

// Logical colour of dialog backgrounds.
const INT kDialogColor = 1000;

bool IsEditClass(HWND hWnd) {
  char szClass[16] = "";
  ::GetClassNameA(hWnd, szClass, int(sizeof(szClass)));
  return _stricmp(szClass, "edit") == 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CExtComboBox, CExtComboBoxBase)

CExtComboBox::CExtComboBox() : m_nComboState(0), m_wLastPaintedState(0) {}

CExtComboBox::~CExtComboBox() {}

const CExtAnimationParameters* CExtComboBox::QueryAnimationParameters(int) const {
  return &CExtPaintManager::g_AnimationParamsNone;
}

bool CExtComboBox::IsPointerOver() const {
  if (m_hWnd == NULL) return false;
  POINT pt;
  RECT rcWindow;
  return ::GetCursorPos(&pt) && ::GetWindowRect(m_hWnd, &rcWindow) && ::PtInRect(&rcWindow, pt);
}

CRect CExtComboBox::GetButtonRect() const {
  CRect rc(0, 0, 0, 0);
  if (m_hWnd == NULL) return rc;
  GetClientRect(&rc);
  const int nWidth = ::GetSystemMetrics(SM_CXHTHUMB) + 2;
  if (rc.right - nWidth > rc.left) rc.left = rc.right - nWidth;
  return rc;
}

// Painting ----------------------------------------------------------------------------

void CExtComboBox::PaintCombo(bool bPressed, bool bHover, CDC* pDC) {
  if (m_hWnd == NULL) return;
  if (pDC != NULL && PaintFrame(pDC)) return;
  const DWORD dwStyle = GetStyle();
  if ((dwStyle & 0x3) == CBS_SIMPLE) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  CClientDC dcClient(pDC == NULL ? this : NULL);
  CDC& dc = pDC != NULL ? *pDC : dcClient;

  const bool bEnabled = IsWindowEnabled() != FALSE;
  bool bPushed = bPressed || GetDroppedState() != FALSE;
  bool bHot = bHover;
  if (!bEnabled) bPushed = bHot = false;
  if (CExtPopupMenuWnd::IsMenuTracking()) bHot = false;
  if (bEnabled && !bHover && HasFocusWithin()) bHot = true;

  CObject* pSource = static_cast<CComboBox*>(this);
  const COLORREF clrBack = m_clrBack != COLORREF(-1)
                               ? m_clrBack
                               : pPM->ColorByIndex(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE, pSource);
  CRect rcClient;
  GetClientRect(&rcClient);
  const CRect rcButton = GetButtonRect();
  dc.FillSolidRect(&rcButton, clrBack);
  const HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD);
  const DWORD dwType = dwStyle & 0x3;
  if (!bEnabled && (dwType == CBS_DROPDOWN || dwType == CBS_DROPDOWNLIST) && hWndChild != NULL &&
      IsEditClass(hWndChild)) {
    CRect rcEdit;
    ::GetWindowRect(hWndChild, &rcEdit);
    ScreenToClient(&rcEdit);
    rcEdit.InflateRect(1, 1);
    dc.Draw3dRect(&rcEdit, clrBack, clrBack);
  }
  CExtPaintManager::COMBO_FRAME_DRAW_INFO info;
  info.Init(pSource, rcClient, bHot, bPushed, bEnabled);
  pPM->DrawComboFrame(dc, info);

  WORD wState = 0;
  if ((m_nComboState & COMBO_STATE_LBUTTON_DOWN) != 0) wState |= PAINTED_LBUTTON_DOWN;
  if (IsPointerOver()) wState |= PAINTED_POINTER_OVER;
  if (HasFocusWithin()) wState |= PAINTED_FOCUS;
  if (bPressed) wState |= PAINTED_PRESSED;
  if (wState == m_wLastPaintedState) return;
  // The new look ends the fade from the one painted before.
  CExtBitmap bmpNow;
  if (bmpNow.CaptureFromDc(dc.GetSafeHdc(), rcClient)) {
    bmpNow.Make32BitsPerPixel();
    GetSnapshot(true) = bmpNow;
    if (GetSnapshot(false).IsEmpty())
      GetSnapshot(false) = bmpNow;
    else
      RequestClientAnimation(this, 0);
  }
  m_wLastPaintedState = wState;
}

void CExtComboBox::PaintSimpleBackground(CDC& dc, const CRect& rcClient) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CObject* pSource = static_cast<CComboBox*>(this);
  if (pPM != NULL && pPM->IsWindowBackgroundThemed(pSource) &&
      pPM->DrawWindowBackground(true, dc, pSource))
    return;
  dc.FillSolidRect(&rcClient, pPM != NULL ? pPM->ColorByIndex(kDialogColor, pSource)
                                          : ::GetSysColor(COLOR_BTNFACE));
}

void CExtComboBox::RemoveClientEdges() {
  const DWORD dwEdges = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME;
  if ((GetExStyle() & dwEdges) != 0) ModifyStyleEx(dwEdges, 0, SWP_FRAMECHANGED);
}

void CExtComboBox::OnPaint() {
  RemoveClientEdges();
  const DWORD dwStyle = GetStyle();
  const bool bOwnerDrawn = (dwStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
  const bool bHover = (m_nComboState & COMBO_STATE_HOT) != 0 || IsPointerOver();
  if (bOwnerDrawn && (dwStyle & 0x3) == CBS_DROPDOWNLIST) {
    // The platform draws the selected item through the owner; the frame
    // goes over it.
    CComboBox::WindowProc(WM_PAINT, 0, 0);
    PaintCombo(GetDroppedState() != FALSE, bHover, NULL);
    return;
  }
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  if (hDC == NULL) return;
  {
    CDC* pDC = CDC::FromHandle(hDC);
    CExtPaintManager::ExcludeChildrenFromClip(hDC, m_hWnd);
    CRect rcClient;
    GetClientRect(&rcClient);
    CExtMemoryDC surface(pDC, &rcClient);
    // A combo box paints into the context it is given.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(surface.GetSafeHdc()), 0);
    if ((dwStyle & 0x3) == CBS_SIMPLE) PaintSimpleBackground(surface, rcClient);
    PaintCombo(GetDroppedState() != FALSE, bHover, &surface);
  }
  ::EndPaint(m_hWnd, &ps);
}

// Hover -------------------------------------------------------------------------------

void CExtComboBox::OnHoverTimer() {
  const bool bHot = (m_nComboState & COMBO_STATE_HOT) != 0;
  if ((m_nComboState & COMBO_STATE_LBUTTON_DOWN) != 0) {
    KillTimer(ID_TIMER_HOVER);
    if (bHot) {
      PaintCombo(GetDroppedState() != FALSE, IsPointerOver(), NULL);
      m_nComboState &= BYTE(~COMBO_STATE_HOT);
    }
    return;
  }
  if (IsPointerOver() || HasFocusWithin()) {
    if (!bHot) {
      m_nComboState |= COMBO_STATE_HOT;
      PaintCombo(GetDroppedState() != FALSE, true, NULL);
    }
    return;
  }
  KillTimer(ID_TIMER_HOVER);
  if (bHot) {
    PaintCombo(false, false, NULL);
    m_nComboState &= BYTE(~COMBO_STATE_HOT);
  }
}

// Messages ----------------------------------------------------------------------------

BOOL CExtComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    const UINT nCode = HIWORD(wParam);
    // The frame shows the closed list and where the focus went.
    if (nCode == CBN_CLOSEUP || nCode == CBN_SETFOCUS || nCode == CBN_KILLFOCUS) Invalidate();
  }
  return CExtComboBoxBase::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CExtComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      m_nComboState |= COMBO_STATE_LBUTTON_DOWN;
      break;
    case WM_LBUTTONUP:
      m_nComboState &= BYTE(~COMBO_STATE_LBUTTON_DOWN);
      Invalidate();
      break;
    case WM_SETCURSOR:
      if (HIWORD(lParam) == WM_MOUSEMOVE && IsPointerOver()) {
        SetTimer(ID_TIMER_HOVER, HOVER_PERIOD, NULL);
        OnHoverTimer();
      }
      break;
    case WM_TIMER:
      if (wParam == ID_TIMER_HOVER) {
        OnHoverTimer();
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT lResult = CExtComboBoxBase::HandleMessage(message, wParam, lParam);
      if (::IsWindow(m_hWnd)) Invalidate();
      return lResult;
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (pDC == NULL) return 0;
      CRect rcClient;
      GetClientRect(&rcClient);
      {
        CExtMemoryDC surface(pDC, &rcClient);
        // The platform's own look (the selected text of a drop-down list)
        // comes first, as on the screen; a combo box paints into the
        // context it is given.
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(surface.GetSafeHdc()), 0);
        if ((GetStyle() & 0x3) == CBS_SIMPLE) PaintSimpleBackground(surface, rcClient);
        PaintCombo(GetDroppedState() != FALSE, IsPointerOver(), &surface);
        if ((lParam & PRF_CHILDREN) != 0)
          CExtPaintManager::RenderWindowToDc(m_hWnd, WM_PRINT, surface.GetSafeHdc(),
                                             PRF_CLIENT | PRF_CHILDREN, true);
      }
      return 1;
    }
    default:
      break;
  }
  return CExtComboBoxBase::HandleMessage(message, wParam, lParam);
}
