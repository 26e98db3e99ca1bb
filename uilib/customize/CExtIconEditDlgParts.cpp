// The icon editor's children: the editing surface, the preview, the palette
// and the information panes.

#include <algorithm>

#include "classlib/CException.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtScopedResourceHandle.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtPaintManager.h"

typedef CExtIconEditDlg::CSurfaceEditor CSurfaceEditor;
typedef CExtIconEditDlg::CSurfaceViewer CSurfaceViewer;
typedef CExtIconEditDlg::CPaletteViewer CPaletteViewer;
typedef CExtIconEditDlg::CInfoWnd CInfoWnd;

// CSurfaceEditor -------------------------------------------------------------------------------

CSurfaceEditor::CSurfaceEditor()
    : m_nCursorX(-1),
      m_nCursorY(-1),
      m_nSelectionWidth(0),
      m_nSelectionHeight(0),
      m_nEchoGuard(0),
      m_hPatternBrush(NULL) {}

CExtIconEditDlg* CSurfaceEditor::GetDlg() const {
  if (GetSafeHwnd() == NULL) return NULL;
  return dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CSurfaceEditor::StepHistory(int nSteps) {
  CExtImageEditWnd::StepHistory(nSteps);
  if (CExtIconEditDlg* pDlg = GetDlg()) {
    pDlg->RefreshPreview();
    pDlg->UpdateInfoPanes();
  }
}

void CSurfaceEditor::SetImage(HBITMAP hBitmap, bool bRedraw) {
  CExtImageEditWnd::SetImage(hBitmap, bRedraw);
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->RefreshPreview();
}

bool CSurfaceEditor::PasteFromClipboard(bool bRedraw) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData != NULL && pData->m_clrTransparent != COLORREF(-1))
    SetSecondaryColor(pData->m_clrTransparent);
  const bool bPasted = CExtImageEditWnd::PasteFromClipboard(bRedraw);
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->RefreshPreview();
  return bPasted;
}

void CSurfaceEditor::PaintImageBackground(CDC& dc) {
  if (m_hPatternBrush != NULL) {
    const CSize size = ImageToClientSize(GetImageSize());
    const RECT rc = {0, 0, size.cx, size.cy};
    ::FillRect(dc.m_hDC, &rc, m_hPatternBrush);
  }
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->PaintPartlyTransparentPixels(*this, dc);
}

void CSurfaceEditor::CancelTracking(bool bRevert) {
  const bool bWasTracking = IsTracking() || GetHandleInDrag() != HANDLE_NONE;
  CExtImageEditWnd::CancelTracking(bRevert);
  if (!bWasTracking) return;
  if (CExtIconEditDlg* pDlg = GetDlg()) {
    pDlg->RefreshPreview();
    pDlg->UpdateInfoPanes();
  }
}

void CSurfaceEditor::QueryToolInfo(UINT nFlags, bool bImageResize, bool& bStretch,
                                   bool& bHalftone, COLORREF& clrTransparent,
                                   COLORREF& clrFill) {
  CExtImageEditWnd::QueryToolInfo(nFlags, bImageResize, bStretch, bHalftone, clrTransparent,
                                  clrFill);
  clrTransparent = GetSecondaryColor();
}

void CSurfaceEditor::OnColorChanged(bool bPrimary, COLORREF clrOld, COLORREF clrNew) {
  CExtImageEditWnd::OnColorChanged(bPrimary, clrOld, clrNew);
  const BYTE nBit = bPrimary ? 0x01 : 0x02;
  CExtIconEditDlg* pDlg = GetDlg();
  if (pDlg == NULL || (m_nEchoGuard & nBit) != 0 || pDlg->m_wndPalette.GetSafeHwnd() == NULL)
    return;
  m_nEchoGuard |= nBit;
  pDlg->m_wndPalette.m_nEchoGuard |= nBit;
  if (bPrimary)
    pDlg->m_wndPalette.SetSelectedColor(clrNew, true);
  else
    pDlg->m_wndPalette.SetHighlightedColor(clrNew, true);
  pDlg->m_wndPalette.m_nEchoGuard &= BYTE(~nBit);
  m_nEchoGuard &= BYTE(~nBit);
}

void CSurfaceEditor::OnSelectionChanged(const RECT& rcSelection, bool bFlag) {
  CExtImageEditWnd::OnSelectionChanged(rcSelection, bFlag);
  const CRect rc(rcSelection);
  m_nSelectionWidth = rc.IsRectEmpty() ? 0 : rc.Width();
  m_nSelectionHeight = rc.IsRectEmpty() ? 0 : rc.Height();
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->UpdateInfoPanes();
}

void CSurfaceEditor::TrackCursor() {
  if (GetSafeHwnd() == NULL) return;
  CPoint pt;
  ::GetCursorPos(&pt);
  ScreenToClient(&pt);
  CPoint ptImage(-1, -1);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.PtInRect(pt) && ::WindowFromPoint(CPoint(::GetMessagePos())) == m_hWnd) {
    ptImage = ClientToImagePoint(pt, false);
    if (!CRect(CPoint(0, 0), GetImageSize()).PtInRect(ptImage)) ptImage = CPoint(-1, -1);
  }
  if (ptImage.x == m_nCursorX && ptImage.y == m_nCursorY) return;
  const bool bWasInside = m_nCursorX >= 0;
  m_nCursorX = ptImage.x;
  m_nCursorY = ptImage.y;
  if (m_nCursorX >= 0 && !bWasInside)
    SetTimer(CExtIconEditDlg::TIMER_CURSOR, 50, NULL);
  else if (m_nCursorX < 0)
    KillTimer(CExtIconEditDlg::TIMER_CURSOR);
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->UpdateInfoPanes();
}

BOOL CSurfaceEditor::PreTranslateMessage(MSG* pMsg) {
  if (CExtImageEditWnd::PreTranslateMessage(pMsg)) return TRUE;
  if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd) return FALSE;
  CExtIconEditDlg* pDlg = GetDlg();
  return pDlg != NULL && pDlg->HandleEditorKey(UINT(pMsg->wParam)) ? TRUE : FALSE;
}

LRESULT CSurfaceEditor::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wParam == VK_TAB) {
        if (CWnd* pParent = GetParent())
          pParent->SendMessage(WM_NEXTDLGCTL, ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        return 0;
      }
      break;
    case WM_MOUSEMOVE: {
      const LRESULT lResult = CExtImageEditWnd::WindowProc(message, wParam, lParam);
      TrackCursor();
      return lResult;
    }
    case WM_TIMER:
      if (wParam == CExtIconEditDlg::TIMER_CURSOR) {
        TrackCursor();
        return 0;
      }
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const LRESULT lResult = CExtImageEditWnd::WindowProc(message, wParam, lParam);
      if (CExtIconEditDlg* pDlg = GetDlg()) {
        pDlg->RefreshPreview();
        // The picker may have given the tool before it back.
        CExtResizableDialog::UpdateChildBarsCmdUI(pDlg, true);
      }
      return lResult;
    }
    default:
      break;
  }
  return CExtImageEditWnd::WindowProc(message, wParam, lParam);
}

// CSurfaceViewer -------------------------------------------------------------------------------

CExtIconEditDlg* CSurfaceViewer::GetDlg() const {
  if (GetSafeHwnd() == NULL) return NULL;
  return dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CSurfaceViewer::PaintImageBackground(CDC& dc) {
  if (CExtIconEditDlg* pDlg = GetDlg()) pDlg->PaintPartlyTransparentPixels(*this, dc);
}

LRESULT CSurfaceViewer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The preview shows the image and takes no input.
  return CExtScrollWnd::WindowProc(message, wParam, lParam);
}

// CPaletteViewer -------------------------------------------------------------------------------

CPaletteViewer::CPaletteViewer()
    : m_hPatternBrush(NULL), m_nEchoGuard(0), m_clrTransparent(COLORREF(-1)) {}

CExtIconEditDlg* CPaletteViewer::GetDlg() const {
  if (GetSafeHwnd() == NULL) return NULL;
  return dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

CString CPaletteViewer::GetCellTipText(INT, CPoint, const RECT&, COLORREF clr) const {
  CString strText;
  if (clr == m_clrTransparent) {
    CExtScopedResourceHandle scope;
    if (!g_ResourceManager->LoadStringById(strText, IDS_EXT_ICONEDIT_TRANSPARENT))
      strText = "Transparent";
    return strText;
  }
  strText.Format("#%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return strText;
}

bool CPaletteViewer::RepaintCellChange(bool bSelected, COLORREF clrOld, COLORREF clrNew,
                                       bool bRepaint) {
  const bool bChanged = CExtColorPaletteWnd::RepaintCellChange(bSelected, clrOld, clrNew, bRepaint);
  const BYTE nBit = bSelected ? 0x01 : 0x02;
  CExtIconEditDlg* pDlg = GetDlg();
  if (!bChanged || pDlg == NULL || (m_nEchoGuard & nBit) != 0) return bChanged;
  m_nEchoGuard |= nBit;
  pDlg->m_wndEditor.m_nEchoGuard |= nBit;
  if (bSelected)
    pDlg->m_wndEditor.SetPrimaryColor(clrNew);
  else
    pDlg->m_wndEditor.SetSecondaryColor(clrNew);
  pDlg->m_wndEditor.m_nEchoGuard &= BYTE(~nBit);
  m_nEchoGuard &= BYTE(~nBit);
  return bChanged;
}

void CPaletteViewer::PaintCellSwatch(CDC* pDC, INT nIndex, const RECT& rcCell, COLORREF clrFill,
                                     COLORREF clrFrame) {
  if (pDC == NULL) return;
  if (clrFill == m_clrTransparent && m_hPatternBrush != NULL) {
    ::FillRect(pDC->m_hDC, &rcCell, m_hPatternBrush);
    pDC->Draw3dRect(&rcCell, clrFrame, clrFrame);
    return;
  }
  CExtColorPaletteWnd::PaintCellSwatch(pDC, nIndex, rcCell, clrFill, clrFrame);
}

// CIconToolsToolbar ----------------------------------------------------------------------------

LRESULT CExtIconEditDlg::CIconToolsToolbar::WindowProc(UINT message, WPARAM wParam,
                                                       LPARAM lParam) {
  if (message == WM_IDLEUPDATECMDUI) {
    if (IsWindowVisible()) OnUpdateCmdUI(NULL, BOOL(wParam));
    return 0;
  }
  return CExtToolControlBar::WindowProc(message, wParam, lParam);
}

// CInfoWnd -------------------------------------------------------------------------------------

const char* const CInfoWnd::g_lpszClassName = "Vantrex-IconEditDlg-InfoWnd";

void CInfoWnd::RegisterInfoWndClass() {
  if (!ExtRegisterWndClass(g_lpszClassName, CS_GLOBALCLASS)) AfxThrowResourceException();
}

CInfoWnd::CInfoWnd(UINT nIconId) {
  CExtScopedResourceHandle scope;
  HICON hIcon = static_cast<HICON>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIconId),
                                                IMAGE_ICON, 16, 16, 0));
  if (hIcon != NULL) m_icon.AssignFromIconHandle(hIcon, false);
}

void CInfoWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  GetWindowText(m_strFormat);
  SetWindowText("");
}

void CInfoWnd::SetInfo(bool bShow, int n1, int n2) {
  CString strText;
  if (bShow) strText.Format(m_strFormat, n1, n2);
  if (GetSafeHwnd() == NULL) return;
  SetWindowText(strText);
  Invalidate();
}

void CInfoWnd::Paint(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  // The parent's themed background where the painter has one, else colour 1000.
  CExtControlPaint::PaintBackground(pPM, dc, this, rcClient, COLORREF(-1));
  int x = rcClient.left;
  if (!m_icon.IsEmpty()) {
    const CSize sizeIcon = m_icon.GetSize();
    m_icon.PaintState(pPM, dc.m_hDC, x, rcClient.top + (rcClient.Height() - sizeIcon.cy) / 2);
    x += sizeIcon.cx + 3;
  }
  CString strText;
  GetWindowText(strText);
  if (strText.IsEmpty()) return;
  CRect rcText(x, rcClient.top, rcClient.right, rcClient.bottom);
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF clrOld = dc.SetTextColor(pPM->ColorByIndex(18, this));
  CFont* pOldFont = dc.SelectObject(&pPM->m_FontNormal);
  dc.DrawText(strText, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SelectObject(pOldFont);
  dc.SetTextColor(clrOld);
  dc.SetBkMode(nOldMode);
}

LRESULT CInfoWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      CPaintDC dcPaint(this);
      CRect rcClient;
      GetClientRect(&rcClient);
      CExtMemoryDC dc(&dcPaint, &rcClient);
      Paint(dc);
      return 0;
    }
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      Paint(*pDC);
      return 0;
    }
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The dialog's parts of them ----------------------------------------------------------------------

void CExtIconEditDlg::RefreshPreview() {
  if (m_wndPreview.GetSafeHwnd() == NULL) return;
  CExtImageEditWnd::IMAGEEDITDATA* pData = m_wndEditor.GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return;
  const int cx = pData->m_nWidth, cy = pData->m_nHeight;
  const COLORREF clrTransparent = pData->m_clrTransparent;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  HBITMAP hPreview = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  if (hPreview == NULL) return;
  {
    CExtImageEditWnd::CSurfaceDC dcTo(hPreview);
    CExtImageEditWnd::CSurfaceDC dcFrom(pData->GetImage());
    if (!dcTo.IsReady() || !dcFrom.IsReady()) {
      ::DeleteObject(hPreview);
      return;
    }
    if (clrTransparent != COLORREF(-1)) {
      dcTo.FillSolidRect(0, 0, cx, cy, clrTransparent);
      ::TransparentBlt(dcTo.m_hDC, 0, 0, cx, cy, dcFrom.m_hDC, 0, 0, cx, cy, UINT(clrTransparent));
    } else {
      ::BitBlt(dcTo.m_hDC, 0, 0, cx, cy, dcFrom.m_hDC, 0, 0, SRCCOPY);
    }
    if (pData->HasFloating() && !pData->m_rcSelection.IsRectEmpty()) {
      CExtImageEditWnd::CSurfaceDC dcFloat(static_cast<HBITMAP>(pData->m_bmpFloating.m_hObject));
      const CRect& rc = pData->m_rcSelection;
      const COLORREF clrLeaveOut = m_wndEditor.GetSelectionTransparentColor();
      if (dcFloat.IsReady() && clrLeaveOut != COLORREF(-1))
        ::TransparentBlt(dcTo.m_hDC, rc.left, rc.top, rc.Width(), rc.Height(), dcFloat.m_hDC, 0,
                         0, pData->m_nFloatingWidth, pData->m_nFloatingHeight, UINT(clrLeaveOut));
      else if (dcFloat.IsReady())
        ::StretchBlt(dcTo.m_hDC, rc.left, rc.top, rc.Width(), rc.Height(), dcFloat.m_hDC, 0, 0,
                     pData->m_nFloatingWidth, pData->m_nFloatingHeight, SRCCOPY);
    }
  }
  m_wndPreview.SetImage(hPreview, false);
  m_wndPreview.ClearHistory();
  m_wndPreview.Invalidate();
}

void CExtIconEditDlg::UpdateInfoPanes() {
  if (m_wndEditor.GetSafeHwnd() == NULL) return;
  int cx = 0, cy = 0;
  if (m_wndEditor.IsTracking() && m_wndEditor.GetTrackedTool() == CExtImageEditWnd::TOOL_SELECT) {
    cx = m_wndEditor.m_nSelectionWidth;
    cy = m_wndEditor.m_nSelectionHeight;
  } else if (m_wndEditor.HasSelection()) {
    const CRect rc = m_wndEditor.GetSelection();
    cx = rc.Width();
    cy = rc.Height();
  } else {
    const CSize size = m_wndEditor.GetImageSize();
    cx = size.cx;
    cy = size.cy;
  }
  m_wndInfoSize.SetInfo(true, cx, cy);
  m_wndInfoPosition.SetInfo(m_wndEditor.m_nCursorX >= 0, m_wndEditor.m_nCursorX,
                            m_wndEditor.m_nCursorY);
}
