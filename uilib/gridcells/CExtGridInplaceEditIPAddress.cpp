#include "uilib/gridcells/CExtGridInplaceEditIPAddress.h"

#include "uilib/gridcells/CExtGridCellCatalogue.h"
#include "uilib/gridcells/CExtGridCellIPAddress.h"

#include <algorithm>

// The run-time class names the frame's control class as its base.
IMPLEMENT_DYNAMIC(CExtGridInplaceEditIPAddress, CIPAddressCtrl)

CExtGridInplaceEditIPAddress* CExtGridInplaceEditIPAddress::g_pActiveEditor = NULL;

namespace {

// The field layout's measures: the control's sunken edge inside its client
// area, the room for the caret after a field's last digit (a field scrolls
// digits that leave it none) and the clearance on either side of a dot.
enum { kIPControlEdge = 2, kIPCaretRoom = 1, kIPDotClearance = 1 };

}  // namespace

CExtGridInplaceEditIPAddress::CExtGridInplaceEditIPAddress(CExtGridWnd& wndGrid, CExtGridCell& cell,
                                                           LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo,
                                                           LONG nRowNo, INT nColType, INT nRowType,
                                                           const RECT& rcCellExtra, const RECT& rcCell,
                                                           const RECT& rcInplaceControl, LONG nLastEditedColNo,
                                                           LONG nLastEditedRowNo)
    : CExtGIE<CIPAddressCtrl>(wndGrid, cell, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                              rcCellExtra, rcCell, rcInplaceControl, nLastEditedColNo, nLastEditedRowNo),
      m_dwAddressLastValid(0),
      m_dwAddressInitial(0),
      m_arrFieldProcs{NULL, NULL, NULL, NULL},
      m_arrFieldWnds{NULL, NULL, NULL, NULL},
      m_hFontControl(NULL) {
  CExtGridCellCatalogue::EnsureLinked();
}

CExtGridInplaceEditIPAddress::~CExtGridInplaceEditIPAddress() {
  if (g_pActiveEditor == this) g_pActiveEditor = NULL;
}

COLORREF CExtGridInplaceEditIPAddress::GetEditorBackColor() const { return COLORREF(-1); }

bool CExtGridInplaceEditIPAddress::CreateEditorWindow() {
  CExtGridCell::InplaceEditOptions_t options;
  if (!BeginEditorWindow(options)) return false;
  CExtGridWnd* pGrid = m_pWndGrid;
  CExtGridCell& cell = *m_pCell;
  m_nFrameFlags |= GIE_FRAME_CREATING;
  if (!Create(WS_CHILD | WS_VISIBLE, m_rcInplaceControl, pGrid, 0xFFFF)) {
    delete this;
    return false;
  }
  const HWND hWnd = m_hWnd;
  // Read before the editor's own font is handed to the control.
  if (const HWND hWndFirst = ::GetWindow(hWnd, GW_CHILD))
    m_hFontControl = reinterpret_cast<HFONT>(::SendMessageA(hWndFirst, WM_GETFONT, 0, 0));
  SendMessage(WM_SETFONT, WPARAM(m_fontEditor.GetSafeHandle()), TRUE);
  if ((cell.GetStyle() & CExtGridCell::__EGCS_READ_ONLY) != 0 || options.m_bReadOnly) EnableWindow(FALSE);
  if (const CExtGridCellIPAddress* pCell =
          cell.IsKindOf(RUNTIME_CLASS(CExtGridCellIPAddress))
              ? static_cast<const CExtGridCellIPAddress*>(&cell)
              : NULL)
    m_dwAddressInitial = pCell->GetAddress();
  m_dwAddressLastValid = m_dwAddressInitial;
  SendMessage(IPM_SETADDRESS, 0, LPARAM(m_dwAddressInitial));
  LayoutFields();
  if (!ShowEditorWindow()) return false;
  g_pActiveEditor = this;
  HWND hWndField = ::GetWindow(hWnd, GW_CHILD);
  for (int i = 0; i < 4 && hWndField != NULL; ++i, hWndField = ::GetWindow(hWndField, GW_HWNDNEXT)) {
    m_arrFieldWnds[i] = hWndField;
    m_arrFieldProcs[i] = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWndField, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldWindowProc)));
  }
  return true;
}

bool CExtGridInplaceEditIPAddress::VerifyAddress(DWORD, DWORD, DWORD& dwNew, bool bEndEdit) {
  return m_pCell->VerifyInplaceIPAddress(m_hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo,
                                         m_nRowNo, m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, dwNew,
                                         bEndEdit);
}

bool CExtGridInplaceEditIPAddress::VerifyCurrentAddress(bool bEndEdit) {
  const HWND hWnd = m_hWnd;
  if (hWnd == NULL) return false;
  DWORD dwAddress = 0;
  SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&dwAddress));
  const bool bAccepted = VerifyAddress(m_dwAddressInitial, m_dwAddressLastValid, dwAddress, bEndEdit);
  // A hook that destroyed the window took the object with it.
  if (!::IsWindow(hWnd)) return false;
  if (bAccepted) m_dwAddressLastValid = dwAddress;
  return bAccepted;
}

void CExtGridInplaceEditIPAddress::EndEdit(bool bSave) {
  const HWND hWnd = m_hWnd;
  m_pCell->ApplyInplaceIPAddress(hWnd, *m_pWndGrid, m_nVisibleColNo, m_nVisibleRowNo, m_nColNo, m_nRowNo,
                                 m_nColType, m_nRowType, m_rcCellExtra, m_rcCell, m_dwAddressLastValid, bSave);
  // From here on the object may be gone with its window.
  if (hWnd != NULL && ::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

void CExtGridInplaceEditIPAddress::CalcFieldRects(const RECT& rcClient, LONG nTop, LONG nBottom, int cxDigit,
                                                  int cxDot, RECT (&arrFields)[4]) {
  const int cxInside = std::max(0, int(rcClient.right - rcClient.left) - 2 * kIPControlEdge);
  const int cxDigits = 3 * std::max(cxDigit, 0) + kIPCaretRoom;
  cxDot = std::max(cxDot, 0);
  int cxGap = cxDot + 2 * kIPDotClearance;
  if (4 * cxDigits + 3 * cxGap > cxInside) cxGap = cxDot;
  const int cxField = std::max(0, (cxInside - 3 * cxGap) / 4);
  // What the division leaves is shared by the two ends.
  LONG x = rcClient.left + kIPControlEdge + std::max(0, cxInside - 4 * cxField - 3 * cxGap) / 2;
  for (RECT& rc : arrFields) {
    rc.left = x;
    rc.top = nTop;
    rc.right = x + cxField;
    rc.bottom = nBottom;
    x += cxField + cxGap;
  }
}

void CExtGridInplaceEditIPAddress::LayoutFields() {
  HWND arrFields[4] = {NULL, NULL, NULL, NULL};
  HWND hWndField = ::GetWindow(m_hWnd, GW_CHILD);
  for (int i = 0; i < 4; ++i, hWndField = hWndField != NULL ? ::GetWindow(hWndField, GW_HWNDNEXT) : NULL) {
    if (hWndField == NULL) return;
    arrFields[i] = hWndField;
  }
  const HFONT hFont = static_cast<HFONT>(m_fontEditor.GetSafeHandle());
  for (HWND hWndEach : arrFields) {
    ::SendMessageA(hWndEach, WM_SETFONT, WPARAM(hFont), FALSE);
    ::SendMessageA(hWndEach, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  }
  int cxDigit = 0, cxDot = 0;
  {
    CClientDC dc(this);
    // The control draws its dots in the font its paint DC starts with.
    CSize sizeDot = dc.GetTextExtent(".", 1);
    cxDot = sizeDot.cx;
    CFont* pOldFont = dc.SelectObject(&m_fontEditor);
    INT arrWidths[10] = {0};
    if (::GetCharWidth32A(dc.GetSafeHdc(), '0', '9', arrWidths))
      cxDigit = *std::max_element(arrWidths, arrWidths + 10);
    sizeDot = dc.GetTextExtent(".", 1);
    cxDot = std::max<int>(cxDot, sizeDot.cx);
    dc.SelectObject(pOldFont);
  }
  // The control's own band for its fields, from top to bottom, is kept.
  CRect rcBand;
  ::GetWindowRect(arrFields[0], &rcBand);
  ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&rcBand), 2);
  CRect rcClient;
  GetClientRect(&rcClient);
  RECT arrRects[4];
  CalcFieldRects(rcClient, rcBand.top, rcBand.bottom, cxDigit, cxDot, arrRects);
  // The moves repaint what they uncover, the dots' new places among it. No
  // more: the control does not clip its children, and a repaint of all of
  // it after the fields' own would paint over their digits.
  for (int i = 0; i < 4; ++i)
    ::SetWindowPos(arrFields[i], NULL, arrRects[i].left, arrRects[i].top, arrRects[i].right - arrRects[i].left,
                   arrRects[i].bottom - arrRects[i].top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CExtGridInplaceEditIPAddress::IsOwnWindow(HWND hWnd) const {
  return hWnd != NULL && (hWnd == m_hWnd || ::IsChild(m_hWnd, hWnd));
}

void CExtGridInplaceEditIPAddress::ReleaseControlFont(HFONT hFont, HFONT hFontEditor) {
  if (hFont == NULL || hFont == hFontEditor) return;
  // A control that frees its font itself leaves nothing to free here.
  if (::GetObjectType(hFont) != OBJ_FONT) return;
  static const int kStockFonts[] = {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT,     SYSTEM_FONT,
                                    DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
  for (int nStock : kStockFonts)
    if (hFont == ::GetStockObject(nStock)) return;
  ::DeleteObject(hFont);
}

void CExtGridInplaceEditIPAddress::UnsubclassFields() {
  for (int i = 0; i < 4; ++i) {
    if (m_arrFieldWnds[i] != NULL && m_arrFieldProcs[i] != NULL && ::IsWindow(m_arrFieldWnds[i]))
      ::SetWindowLongPtrA(m_arrFieldWnds[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_arrFieldProcs[i]));
    m_arrFieldWnds[i] = NULL;
    m_arrFieldProcs[i] = NULL;
  }
}

LRESULT CALLBACK CExtGridInplaceEditIPAddress::FieldWindowProc(HWND hWnd, UINT message, WPARAM wParam,
                                                               LPARAM lParam) {
  // A window procedure: no exception may leave it.
  try {
    CExtGridInplaceEditIPAddress* pEditor = g_pActiveEditor;
    if (pEditor == NULL || !::IsWindow(pEditor->m_hWnd)) return 0;
    for (int i = 0; i < 4; ++i)
      if (pEditor->m_arrFieldWnds[i] == hWnd) return pEditor->HandleFieldMessage(i, message, wParam, lParam);
  } catch (CException* e) {
    MSG msg = {hWnd, message, wParam, lParam, 0, {0, 0}};
    const LRESULT lResult = AfxProcessWndProcException(e, &msg);
    e->Delete();
    return lResult;
  } catch (...) {
  }
  return 0;
}

LRESULT CExtGridInplaceEditIPAddress::HandleFieldMessage(int nField, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWndField = m_arrFieldWnds[nField];
  // Saved first: the editor may be gone after the messages below.
  const WNDPROC pfnPrevious = m_arrFieldProcs[nField];
  switch (message) {
    case WM_KILLFOCUS:
      if (!IsOwnWindow(reinterpret_cast<HWND>(wParam))) {
        EndEditOnce(true);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      ::SendMessageA(m_hWnd, WM_KEYDOWN, wParam, lParam);
      if (!::IsWindow(hWndField)) return 0;
      break;
    default:
      break;
  }
  return ::CallWindowProcA(pfnPrevious, hWndField, message, wParam, lParam);
}

LRESULT CExtGridInplaceEditIPAddress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The cell is asked first, also while the edit ends.
  LRESULT lResult = 0;
  if (CellWindowProc(lResult, message, wParam, lParam)) return lResult;
  switch (message) {
    case WM_DESTROY:
      UnsubclassFields();
      // The fields go with the control's own font, which a control may free
      // with them; the editor's font is the editor's to free.
      for (HWND hWndField = ::GetWindow(m_hWnd, GW_CHILD); hWndField != NULL;
           hWndField = ::GetWindow(hWndField, GW_HWNDNEXT))
        ::SendMessageA(hWndField, WM_SETFONT, WPARAM(m_hFontControl), FALSE);
      break;
    case WM_NCDESTROY: {
      // The fields are gone by now; the object goes with this message.
      const HFONT hFont = m_hFontControl;
      const HFONT hFontEditor = static_cast<HFONT>(m_fontEditor.GetSafeHandle());
      m_hFontControl = NULL;
      const LRESULT lDone = CExtGIE<CIPAddressCtrl>::WindowProc(message, wParam, lParam);
      ReleaseControlFont(hFont, hFontEditor);
      return lDone;
    }
    case WM_KILLFOCUS:
      // The focus going to one of the fields keeps the edit open.
      if (::IsWindow(m_hWnd) && !IsOwnWindow(reinterpret_cast<HWND>(wParam))) EndEditOnce(true);
      return 0;
    default:
      if (HandleEndMessage(lResult, message, wParam, lParam)) return lResult;
      break;
  }
  return CExtGIE<CIPAddressCtrl>::WindowProc(message, wParam, lParam);
}
