// The image edit window's tools: mouse tracking, the drawing routines of
// the pencil, brushes, airbrush, lines and shapes, flood fill, the colour
// picker, the zoom tool, and the rubber-band selection with its moving and
// resizing.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "resources/ResourceIds.h"
#include "uilib/customize/CExtImageEditWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtResourceManager.h"

namespace {

const UINT kAirbrushTimer = 13;
const UINT kAirbrushInterval = 50;
const int kInvalidateGrow = 30;

bool IsBrushTool(int nTool) { return nTool >= 5 && nTool <= 16; }
bool IsAirbrushTool(int nTool) { return nTool >= 17 && nTool <= 19; }
bool IsLineTool(int nTool) { return nTool >= 20 && nTool <= 31; }
bool IsShapeTool(int nTool) { return nTool >= 32 && nTool <= 64; }

// The action a drawing drag of the tool records.
int ShapeAction(int nTool) {
  switch (nTool) {
    case CExtImageEditWnd::TOOL_RECT_SOLID:
      return CExtImageEditWnd::ACTION_RECT + 2;
    case CExtImageEditWnd::TOOL_ROUND_RECT_SOLID:
      return CExtImageEditWnd::ACTION_ROUND_RECT + 2;
    case CExtImageEditWnd::TOOL_ELLIPSE_SOLID:
      return CExtImageEditWnd::ACTION_ELLIPSE + 2;
    default:
      // Groups of five from 32: outline, border and fill, per shape.
      return CExtImageEditWnd::ACTION_RECT + ((nTool - 32) / 10) * 3 + ((nTool - 32) / 5) % 2;
  }
}

// The tool's cursor resource.
UINT ToolCursorId(int nTool) {
  if (nTool == CExtImageEditWnd::TOOL_SELECT) return IDC_EXT_IMAGE_EDIT_SELECT;
  if (nTool == CExtImageEditWnd::TOOL_PICKER) return IDC_EXT_IMAGE_EDIT_PICKER;
  if (nTool == CExtImageEditWnd::TOOL_FILL) return IDC_EXT_IMAGE_EDIT_FILL;
  if (nTool == CExtImageEditWnd::TOOL_ZOOM) return IDC_EXT_IMAGE_EDIT_ZOOM;
  if (nTool == CExtImageEditWnd::TOOL_PENCIL) return IDC_EXT_IMAGE_EDIT_PENCIL;
  if (IsBrushTool(nTool)) return IDC_EXT_IMAGE_EDIT_BRUSH;
  if (IsAirbrushTool(nTool)) return IDC_EXT_IMAGE_EDIT_AIRBRUSH;
  if (IsLineTool(nTool)) return IDC_EXT_IMAGE_EDIT_LINE;
  if ((nTool >= 32 && nTool <= 41) || nTool == 62) return IDC_EXT_IMAGE_EDIT_RECT;
  if ((nTool >= 42 && nTool <= 51) || nTool == 63) return IDC_EXT_IMAGE_EDIT_ROUND_RECT;
  return IDC_EXT_IMAGE_EDIT_ELLIPSE;
}

HCURSOR LoadToolCursor(UINT nID) {
  LPCSTR lpszName = MAKEINTRESOURCEA(nID);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  HCURSOR hCursor = static_cast<HCURSOR>(
      ::LoadImageA(hInst, lpszName, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  return hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW);
}

LPCSTR HandleCursor(int nHandle) {
  switch (nHandle) {
    case 0:
    case 4:
      return IDC_SIZENWSE;
    case 1:
    case 5:
      return IDC_SIZENS;
    case 2:
    case 6:
      return IDC_SIZENESW;
    case 3:
    case 7:
      return IDC_SIZEWE;
    default:
      return IDC_SIZEALL;
  }
}

// A pen or brush selected into a DC for the scope.
class Selected {
 public:
  Selected(HDC hDC, HGDIOBJ hObject, bool bOwned)
      : m_hDC(hDC), m_hObject(hObject), m_hOld(::SelectObject(hDC, hObject)), m_bOwned(bOwned) {}
  ~Selected() {
    ::SelectObject(m_hDC, m_hOld);
    if (m_bOwned) ::DeleteObject(m_hObject);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hObject;
  HGDIOBJ m_hOld;
  bool m_bOwned;
};

// Visits every point of the walk from one point to another along the longer
// axis, one pixel at a time.
template <typename Visit>
void WalkLine(CPoint ptFrom, CPoint ptTo, Visit visit) {
  const int dx = ptTo.x - ptFrom.x, dy = ptTo.y - ptFrom.y;
  const int nLong = std::max(std::abs(dx), std::abs(dy));
  if (nLong == 0) {
    visit(ptFrom);
    return;
  }
  const bool bHorz = std::abs(dx) >= std::abs(dy);
  for (int i = 0; i <= nLong; ++i) {
    const int nStep = bHorz ? (dx > 0 ? i : -i) : (dy > 0 ? i : -i);
    const int nOther = ::MulDiv(i, bHorz ? dy : dx, nLong);
    visit(bHorz ? CPoint(ptFrom.x + nStep, ptFrom.y + nOther)
                : CPoint(ptFrom.x + nOther, ptFrom.y + nStep));
  }
}

void OnePixelLine(HDC hDC, CPoint pt0, CPoint pt1, COLORREF clr) {
  ::MoveToEx(hDC, pt0.x, pt0.y, NULL);
  ::LineTo(hDC, pt1.x, pt1.y);
  ::SetPixel(hDC, pt1.x, pt1.y, clr);
}

}  // namespace

// Settings and queries -------------------------------------------------------------------------

void CExtImageEditWnd::GetAirbrushSettings(UINT& nTimerID, UINT& nInterval, int nTool,
                                           int& nRadius, int& nDots) const {
  nTimerID = kAirbrushTimer;
  nInterval = kAirbrushInterval;
  switch (nTool) {
    case 17:
      nRadius = 4, nDots = 5;
      break;
    case 18:
      nRadius = 7, nDots = 10;
      break;
    case 19:
      nRadius = 13, nDots = 20;
      break;
    default:
      nRadius = 0, nDots = 0;
      break;
  }
}

void CExtImageEditWnd::QueryToolInfo(UINT nFlags, bool bImageResize, bool& bStretch,
                                     bool& bHalftone, COLORREF& clrTransparent,
                                     COLORREF& clrFill) {
  bStretch = false;
  bHalftone = (nFlags & MK_SHIFT) != 0;
  clrTransparent = COLORREF(-1);
  clrFill = m_clrSecondary;
  if ((nFlags & MK_CONTROL) != 0) {
    if (bImageResize)
      bStretch = true;
    else
      clrTransparent = m_clrSecondary;
  }
}

int CExtImageEditWnd::FindSelectionHandleAt(CPoint ptClient, const RECT& rcSelectionClient,
                                            LPCSTR* ppCursorId) {
  CRect rcSelection(rcSelectionClient);
  bool bImage = false;
  if (rcSelection.IsRectEmpty()) {
    const DWORD dwNeed = STYLE_HANDLE_MARGIN | STYLE_REPAINT_ON_CUT | STYLE_IMAGE_RESIZE;
    if ((m_dwImageEditStyle & dwNeed) != dwNeed || (m_dwImageEditStyle & STYLE_READ_ONLY) != 0 ||
        GetCurrentBitmap() == NULL)
      return HIT_NOTHING;
    rcSelection = ImageToClientRect(ImageRect());
    bImage = true;
  }
  CRect rcHandles[8];
  GetSelectionHandleRects(rcSelection, rcHandles);
  for (int i = 0; i < 8; ++i) {
    if (rcHandles[i].PtInRect(ptClient)) {
      if (ppCursorId != NULL) *ppCursorId = HandleCursor(i);
      return i;
    }
  }
  if (!bImage && rcSelection.PtInRect(ptClient)) {
    if (ppCursorId != NULL) *ppCursorId = IDC_SIZEALL;
    return HIT_BODY;
  }
  return HIT_NOTHING;
}

bool CExtImageEditWnd::UpdateToolCursor() {
  if (GetSafeHwnd() == NULL) return false;
  CPoint pt;
  if (!::GetCursorPos(&pt) || ::WindowFromPoint(pt) != m_hWnd) return false;
  ScreenToClient(&pt);
  if (!ViewRect().PtInRect(pt)) return false;
  if ((m_dwImageEditStyle & STYLE_READ_ONLY) != 0 || GetCurrentBitmap() == NULL) return false;
  if (m_nHandleInDrag != HANDLE_NONE) {
    ::SetCursor(::LoadCursor(NULL, HandleCursor(m_nHandleInDrag)));
    return true;
  }
  if (!IsTracking()) {
    LPCSTR lpszCursor = NULL;
    const int nHit = FindSelectionHandleAt(pt, ImageToClientRect(GetSelection()), &lpszCursor);
    if (nHit >= 0 || nHit == HIT_BODY) {
      ::SetCursor(::LoadCursor(NULL, lpszCursor));
      return true;
    }
  }
  ::SetCursor(LoadToolCursor(ToolCursorId(m_nTrackedTool >= 0 ? m_nTrackedTool : m_nCurrentTool)));
  return true;
}

void CExtImageEditWnd::UpdateCursorNow() {
  if (GetSafeHwnd() != NULL) UpdateToolCursor();
}

// Helpers ---------------------------------------------------------------------------------------

void CExtImageEditWnd::InvalidateImageRect(const RECT& rcImage, int nGrow) {
  if (GetSafeHwnd() == NULL) return;
  CRect rc(rcImage);
  rc.NormalizeRect();
  rc.InflateRect(nGrow, nGrow);
  CRect rcClient = ImageToClientRect(rc);
  InvalidateRect(&rcClient, FALSE);
}

bool CExtImageEditWnd::RestoreFromPrevious(CDC& dcCurrent) {
  const int nPrevious = m_nCurrentIndex + 1;
  if (dcCurrent.m_hDC == NULL || nPrevious >= m_arrHistory.GetSize()) return false;
  IMAGEEDITDATA* pPrevious = m_arrHistory[nPrevious];
  if (pPrevious->IsImageEmpty()) return false;
  CSurfaceDC dcFrom(pPrevious->GetImage());
  if (!dcFrom.IsReady()) return false;
  return ::BitBlt(dcCurrent.m_hDC, 0, 0, pPrevious->m_nWidth, pPrevious->m_nHeight,
                  dcFrom.m_hDC, 0, 0, SRCCOPY) != FALSE;
}

bool CExtImageEditWnd::DrawingButtonDown() const {
  return ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0;
}

// Drawing routines -----------------------------------------------------------------------------

void CExtImageEditWnd::DrawStroke(CDC& dc, int nTool, COLORREF clr, CPoint ptFrom, CPoint ptTo) {
  int d = 6;
  if (nTool == 5 || nTool == 8 || nTool == 20 || nTool == 23)
    d = 2;
  else if (nTool == 6 || nTool == 9 || nTool == 21 || nTool == 24)
    d = 4;
  if (nTool >= 20 && nTool <= 22) d /= 2;
  const HDC hDC = dc.m_hDC;
  if ((nTool >= 5 && nTool <= 7) || (nTool >= 20 && nTool <= 22)) {
    Selected pen(hDC, ::CreatePen(PS_SOLID, d, clr), true);
    ::MoveToEx(hDC, ptFrom.x, ptFrom.y, NULL);
    ::LineTo(hDC, ptTo.x, ptTo.y);
    if (nTool == 20) ::SetPixel(hDC, ptTo.x, ptTo.y, clr);
    return;
  }
  if ((nTool >= 8 && nTool <= 10) || (nTool >= 23 && nTool <= 25)) {
    WalkLine(ptFrom, ptTo, [&](CPoint pt) {
      const RECT rc = {pt.x - d / 2, pt.y - d / 2, pt.x - d / 2 + d, pt.y - d / 2 + d};
      dc.FillSolidRect(&rc, clr);
    });
    return;
  }
  // Diagonal brushes: a short slanted segment at every point of the walk.
  const int nSize = (nTool - (nTool >= 26 ? 26 : 11)) % 3 + 1;
  const bool bLeft = (nTool >= 11 && nTool <= 13) || (nTool >= 26 && nTool <= 28);
  const int h = bLeft ? nSize : -nSize, l = -nSize;
  Selected pen(hDC, ::CreatePen(PS_SOLID, 1, clr), true);
  bool bFirst = true;
  CPoint ptLast;
  WalkLine(ptFrom, ptTo, [&](CPoint pt) {
    OnePixelLine(hDC, CPoint(pt.x - h, pt.y - l), CPoint(pt.x + h, pt.y + l), clr);
    // A diagonal step leaves holes between two slanted segments: a second
    // segment at the neighbouring point closes them.
    if (!bFirst && std::abs(pt.x - ptLast.x) == 1 && std::abs(pt.y - ptLast.y) == 1) {
      const CPoint ptNear(pt.x, ptLast.y);
      OnePixelLine(hDC, CPoint(ptNear.x - h, ptNear.y - l), CPoint(ptNear.x + h, ptNear.y + l),
                   clr);
    }
    bFirst = false;
    ptLast = pt;
  });
}

void CExtImageEditWnd::DrawShape(CDC& dc, int nTool, CPoint pt0, CPoint pt1, bool bSwap) {
  const bool bSolid = nTool >= TOOL_RECT_SOLID;
  // Without a pen the platform leaves out the last column and row: one more
  // keeps a borderless shape as large as the bordered ones.
  const int nPenless = bSolid ? 1 : 0;
  const int l = std::min(pt0.x, pt1.x), r = std::max(pt0.x, pt1.x) + 1 + nPenless;
  const int t = std::min(pt0.y, pt1.y), b = std::max(pt0.y, pt1.y) + 1 + nPenless;
  const bool bFilled = bSolid || ((nTool - 32) / 5) % 2 == 1;
  const int nWidth = bSolid ? 0 : (nTool - 32) % 5 + 1;
  const COLORREF clrPen = bSwap ? m_clrSecondary : m_clrPrimary;
  COLORREF clrFill = bSwap ? m_clrPrimary : m_clrSecondary;
  if (bSolid) clrFill = bSwap ? m_clrSecondary : m_clrPrimary;
  const HDC hDC = dc.m_hDC;
  // The border grows inwards, so a wide pen stays between the corners.
  Selected pen(hDC,
               bSolid ? ::GetStockObject(NULL_PEN) : ::CreatePen(PS_INSIDEFRAME, nWidth, clrPen),
               !bSolid);
  Selected brush(hDC, bFilled ? ::CreateSolidBrush(clrFill) : ::GetStockObject(NULL_BRUSH),
                 bFilled);
  const bool bRect = (nTool >= 32 && nTool <= 41) || nTool == TOOL_RECT_SOLID;
  const bool bRound = (nTool >= 42 && nTool <= 51) || nTool == TOOL_ROUND_RECT_SOLID;
  if (bRect) {
    ::Rectangle(hDC, l, t, r, b);
  } else if (bRound) {
    for (int i = 0; i < 2; ++i) ::RoundRect(hDC, l, t, r, b, (r - l) / 2, (b - t) / 2);
  } else {
    ::Ellipse(hDC, l, t, r, b);
  }
}

// Mouse -----------------------------------------------------------------------------------------

void CExtImageEditWnd::OnMouseButton(bool bDown, UINT nFlags, int x, int y) {
  if (!bDown) {
    if (m_nHandleInDrag != HANDLE_NONE) {
      CancelTracking(false);
      return;
    }
    if (IsTracking()) EndDrag(ClientToImagePoint(CPoint(x, y), true));
    return;
  }
  if ((m_dwImageEditStyle & STYLE_READ_ONLY) != 0) {
    CancelTracking(false);
    return;
  }
  if ((nFlags & (MK_LBUTTON | MK_RBUTTON)) == 0 || IsTracking() ||
      m_nHandleInDrag != HANDLE_NONE || GetCurrentBitmap() == NULL)
    return;
  const bool bRight = (nFlags & MK_LBUTTON) == 0;
  const CPoint ptClient(x, y);
  const CPoint ptImage = ClientToImagePoint(ptClient, false);
  // The handles lie outside the selection, in the margin when it touches
  // the border, so they are looked for before a press outside the image is
  // turned away.
  const CRect rcSelection = GetSelection();
  const int nHit = FindSelectionHandleAt(ptClient, ImageToClientRect(rcSelection), NULL);
  if (nHit != HIT_NOTHING && !(m_nCurrentTool == TOOL_ZOOM && bRight)) {
    FocusIfAllowed();
    BeginHandleDrag(nHit, ptImage, rcSelection.IsRectEmpty());
    return;
  }
  if (!ImageRect().PtInRect(ptImage)) return;
  if (m_nCurrentTool == TOOL_ZOOM && bRight) {
    if (m_nZoom > 1) SetZoom(m_nZoom - 1, true);
    return;
  }
  FocusIfAllowed();
  if (m_nCurrentTool == TOOL_FILL) {
    RecordAction(ACTION_FILL);
    CSurfaceDC dc(GetCurrentBitmap());
    if (dc.IsReady()) {
      Selected brush(dc.m_hDC, ::CreateSolidBrush(bRight ? m_clrSecondary : m_clrPrimary), true);
      dc.ExtFloodFill(ptImage.x, ptImage.y, dc.GetPixel(ptImage.x, ptImage.y), FLOODFILLSURFACE);
    }
    Invalidate(FALSE);
    return;
  }
  if (m_nCurrentTool == TOOL_PICKER) {
    COLORREF clr = COLORREF(-1);
    {
      CSurfaceDC dc(GetCurrentBitmap());
      if (dc.IsReady()) clr = dc.GetPixel(ptImage.x, ptImage.y);
    }
    if (clr != CLR_INVALID) {
      if (bRight)
        SetSecondaryColor(clr);
      else
        SetPrimaryColor(clr);
    }
    m_nCurrentTool = m_nPreviousTool;
    UpdateCursorNow();
    return;
  }
  StartDrag(m_nCurrentTool, ptImage, bRight);
}

void CExtImageEditWnd::StartDrag(int nTool, CPoint ptImage, bool bRight) {
  if (IsTracking()) CancelTracking(false);
  if (nTool == TOOL_SELECT) ApplyFloatingSelection();
  CWnd::SetCapture();
  m_arrDragPoints.RemoveAll();
  m_arrDragPoints.Add(ptImage);
  m_arrDragPoints.Add(ptImage);
  m_nTrackedTool = nTool;
  m_bTrackRight = bRight;
  ++m_nTrackingDepth;
  if (nTool == TOOL_SELECT || nTool == TOOL_ZOOM) {
    Invalidate(FALSE);
    UpdateWindow();
    m_bFrameShown = false;
    InvertTrackingFrame();
    return;
  }
  if (nTool == TOOL_PENCIL)
    RecordAction(ACTION_PENCIL);
  else if (IsBrushTool(nTool))
    RecordAction(ACTION_BRUSH);
  else if (IsLineTool(nTool))
    RecordAction(ACTION_LINE);
  else if (IsShapeTool(nTool))
    RecordAction(ShapeAction(nTool));
  else if (IsAirbrushTool(nTool)) {
    RecordAction(ACTION_AIRBRUSH);
    UINT nTimer = 0, nInterval = 0;
    int nRadius = 0, nDots = 0;
    GetAirbrushSettings(nTimer, nInterval, nTool, nRadius, nDots);
    SetTimer(nTimer, nInterval, NULL);
  }
  DragStep(ptImage, ptImage);
  UpdateCursorNow();
}

void CExtImageEditWnd::OnMouseDrag(UINT nFlags, int x, int y) {
  if (!IsTracking() && m_nHandleInDrag == HANDLE_NONE) return;
  if ((nFlags & (MK_LBUTTON | MK_RBUTTON)) == 0) return;
  if ((m_dwImageEditStyle & STYLE_READ_ONLY) != 0) {
    CancelTracking(false);
    return;
  }
  const CPoint ptClient(x, y);
  if (m_nHandleInDrag != HANDLE_NONE) {
    HandleDragStep(ClientToImagePoint(ptClient, false), nFlags);
    return;
  }
  DragStep(ClientToImagePoint(ptClient, true), ClientToImagePoint(ptClient, false));
}

void CExtImageEditWnd::DragStep(CPoint ptImage, CPoint ptUnclamped) {
  if (m_arrDragPoints.GetSize() < 2) return;
  const int nTool = m_nTrackedTool;
  const COLORREF clr = m_bTrackRight ? m_clrSecondary : m_clrPrimary;
  const CPoint ptStart = m_arrDragPoints[0], ptLast = m_arrDragPoints[1];
  if (nTool == TOOL_SELECT || nTool == TOOL_ZOOM) {
    if (ptImage == ptLast) return;
    InvertTrackingFrame();
    m_arrDragPoints[1] = ptImage;
    InvertTrackingFrame();
    return;
  }
  if (IsAirbrushTool(nTool)) {
    m_arrDragPoints[1] = ptUnclamped;
    return;
  }
  CSurfaceDC dc(GetCurrentBitmap());
  if (!dc.IsReady()) return;
  const CPoint ptNew = ptUnclamped;
  if (nTool == TOOL_PENCIL) {
    Selected pen(dc.m_hDC, ::CreatePen(PS_SOLID, 1, clr), true);
    OnePixelLine(dc.m_hDC, ptLast, ptNew, clr);
    InvalidateImageRect(CRect(ptLast, ptNew), 1);
    m_arrDragPoints[1] = ptNew;
  } else if (IsBrushTool(nTool)) {
    DrawStroke(dc, nTool, clr, ptLast, ptNew);
    InvalidateImageRect(CRect(ptLast, ptNew), kInvalidateGrow);
    m_arrDragPoints[1] = ptNew;
  } else if (IsLineTool(nTool)) {
    RestoreFromPrevious(dc);
    DrawStroke(dc, nTool, clr, ptStart, ptNew);
    InvalidateImageRect(CRect(ptStart, ptLast), kInvalidateGrow);
    InvalidateImageRect(CRect(ptStart, ptNew), kInvalidateGrow);
    m_arrDragPoints[1] = ptNew;
  } else if (IsShapeTool(nTool)) {
    RestoreFromPrevious(dc);
    DrawShape(dc, nTool, ptStart, ptNew, m_bTrackRight);
    InvalidateImageRect(CRect(ptStart, ptLast), kInvalidateGrow);
    InvalidateImageRect(CRect(ptStart, ptNew), kInvalidateGrow);
    m_arrDragPoints[1] = ptNew;
  }
}

void CExtImageEditWnd::EndDrag(CPoint ptImage) {
  const int nTool = m_nTrackedTool;
  if ((nTool == TOOL_SELECT || nTool == TOOL_ZOOM) && m_arrDragPoints.GetSize() >= 2) {
    if (ptImage != m_arrDragPoints[1]) DragStep(ptImage, ptImage);
    if (m_bFrameShown) InvertTrackingFrame();
    const CPoint pt0 = m_arrDragPoints[0], pt1 = m_arrDragPoints[1];
    const CRect rc(std::min(pt0.x, pt1.x), std::min(pt0.y, pt1.y), std::max(pt0.x, pt1.x) + 1,
                   std::max(pt0.y, pt1.y) + 1);
    const bool bLarger = rc.Width() > 1 && rc.Height() > 1;
    if (nTool == TOOL_SELECT) {
      ApplyFloatingSelection();
      if (bLarger) {
        IMAGEEDITDATA* pData = GetCurrentData();
        pData->m_rcSelection = rc;
        pData->m_nFloatingFlags |= 0x04;
        OnSelectionChanged(rc, false);
      }
    } else if (bLarger) {
      // The largest zoom at which the rectangle still fits the view.
      const CSize sizeView = ViewRect().Size();
      const int m = HandleMargin();
      auto fits = [&](int z) {
        return rc.Width() * z + 2 * m <= sizeView.cx && rc.Height() * z + 2 * m <= sizeView.cy;
      };
      int nZoom = m_nZoom;
      while (nZoom > 1 && !fits(nZoom)) --nZoom;
      while (nZoom < 16 && fits(nZoom + 1)) ++nZoom;
      SetRedraw(FALSE);
      SetZoom(nZoom, false);
      UpdateScrollBars();
      ScrollToPosition(rc.left * nZoom, rc.top * nZoom);
      SetRedraw(TRUE);
      RedrawNow();
    }
  }
  CancelTracking(false);
}

bool CExtImageEditWnd::BeginHandleDrag(int nHit, CPoint ptImage, bool bImageHandles) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (nHit == HIT_BODY) {
    RecordAction(ACTION_SELECTION_MOVE);
    pData = GetCurrentData();
    const CRect rcSel = pData->m_rcSelection;
    HBITMAP hFloating = NULL;
    if (pData->HasFloating()) {
      if (pData->m_nFloatingWidth != rcSel.Width() || pData->m_nFloatingHeight != rcSel.Height()) {
        // A resized floating bitmap is fixed at its shown size first.
        CSurfaceDC dcFrom(static_cast<HBITMAP>(pData->m_bmpFloating.m_hObject));
        hFloating = dcFrom.IsReady()
                        ? ::CreateCompatibleBitmap(dcFrom.m_hDC, rcSel.Width(), rcSel.Height())
                        : NULL;
        if (hFloating != NULL) {
          CSurfaceDC dcTo(hFloating);
          ::StretchBlt(dcTo.m_hDC, 0, 0, rcSel.Width(), rcSel.Height(), dcFrom.m_hDC, 0, 0,
                       pData->m_nFloatingWidth, pData->m_nFloatingHeight, SRCCOPY);
        }
        if (hFloating == NULL) {
          CancelTracking(true);
          return false;
        }
        pData->AttachFloating(hFloating);
      }
    } else {
      hFloating = CopyBitmapArea(pData->GetImage(), &rcSel);
      if (hFloating == NULL) {
        CancelTracking(true);
        return false;
      }
      pData->AttachFloating(hFloating);
    }
    m_nDragAnchorX = ptImage.x;
    m_nDragAnchorY = ptImage.y;
    m_nHandleInDrag = HANDLE_BODY;
    m_bImageHandleDrag = false;
    m_nTrackedTool = TOOL_SELECT;
    ++m_nTrackingDepth;
    CWnd::SetCapture();
    return true;
  }
  // The image resize handles work only on the right and bottom edges.
  if (bImageHandles && nHit != 3 && nHit != 4 && nHit != 5) return false;
  RecordAction(bImageHandles ? ACTION_IMAGE_RESIZE : ACTION_SELECTION_RESIZE);
  pData = GetCurrentData();
  if (!bImageHandles && !pData->HasFloating()) {
    HBITMAP hFloating = CopyBitmapArea(pData->GetImage(), &pData->m_rcSelection);
    if (hFloating == NULL) {
      CancelTracking(true);
      return false;
    }
    pData->AttachFloating(hFloating);
  }
  m_nHandleInDrag = nHit;
  m_bImageHandleDrag = bImageHandles;
  m_nTrackedTool = TOOL_SELECT;
  ++m_nTrackingDepth;
  CWnd::SetCapture();
  return true;
}

void CExtImageEditWnd::HandleDragStep(CPoint ptImage, UINT nFlags) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return;
  if (m_nHandleInDrag == HANDLE_BODY) {
    const int dx = ptImage.x - m_nDragAnchorX, dy = ptImage.y - m_nDragAnchorY;
    if (dx == 0 && dy == 0) return;
    InvalidateImageRect(pData->m_rcSelection, 2);
    pData->m_rcSelection.OffsetRect(dx, dy);
    pData->m_nFloatingFlags &= ~BYTE(IMAGEEDITDATA::FLOATING_FRESH);
    m_nDragAnchorX = ptImage.x;
    m_nDragAnchorY = ptImage.y;
    InvalidateImageRect(pData->m_rcSelection, 2);
    OnSelectionChanged(pData->m_rcSelection, false);
    return;
  }
  // The resize source is the rectangle when the resize began.
  if (pData->m_rcResizeSource.IsRectEmpty())
    pData->m_rcResizeSource = m_bImageHandleDrag ? ImageRect() : pData->m_rcSelection;
  const CRect rcSource = pData->m_rcResizeSource;
  CRect rc = m_bImageHandleDrag ? ImageRect() : pData->m_rcSelection;
  const int h = m_nHandleInDrag;
  if (h == 0 || h == 6 || h == 7) rc.left = std::min(int(ptImage.x) + 1, int(rc.right) - 1);
  if (h == 0 || h == 1 || h == 2) rc.top = std::min(int(ptImage.y) + 1, int(rc.bottom) - 1);
  if (h == 2 || h == 3 || h == 4) rc.right = std::max(int(ptImage.x), int(rc.left) + 1);
  if (h == 4 || h == 5 || h == 6) rc.bottom = std::max(int(ptImage.y), int(rc.top) + 1);
  m_clrSelectionTransparent = COLORREF(-1);
  bool bStretch = false, bHalftone = false;
  COLORREF clrTransparent = COLORREF(-1), clrFill = m_clrSecondary;
  QueryToolInfo(nFlags, m_bImageHandleDrag, bStretch, bHalftone, clrTransparent, clrFill);
  const int nStretchMode = bHalftone ? HALFTONE : COLORONCOLOR;
  if (m_bImageHandleDrag) {
    if (rc.Size() == CSize(pData->m_nWidth, pData->m_nHeight)) return;
    const int nPrevious = m_nCurrentIndex + 1;
    if (nPrevious >= m_arrHistory.GetSize()) return;
    IMAGEEDITDATA* pSource = m_arrHistory[nPrevious];
    CSurfaceDC dcFrom(pSource->GetImage());
    if (!dcFrom.IsReady()) return;
    HBITMAP hNew = ::CreateCompatibleBitmap(dcFrom.m_hDC, rc.Width(), rc.Height());
    if (hNew == NULL) return;
    {
      CSurfaceDC dcTo(hNew);
      if (bStretch) {
        ::SetStretchBltMode(dcTo.m_hDC, nStretchMode);
        ::StretchBlt(dcTo.m_hDC, 0, 0, rc.Width(), rc.Height(), dcFrom.m_hDC, 0, 0,
                     pSource->m_nWidth, pSource->m_nHeight, SRCCOPY);
      } else {
        dcTo.FillSolidRect(0, 0, rc.Width(), rc.Height(), clrFill);
        ::BitBlt(dcTo.m_hDC, 0, 0, pSource->m_nWidth, pSource->m_nHeight, dcFrom.m_hDC, 0, 0,
                 SRCCOPY);
      }
    }
    pData->AttachImage(hNew);
    RedrawNow();
    return;
  }
  m_clrSelectionTransparent = clrTransparent;
  {
    CSurfaceDC dc(pData->GetImage());
    RestoreFromPrevious(dc);
    if ((m_nBackgroundOptions & 0x02) != 0 && dc.IsReady()) {
      COLORREF clrArea = m_bTrackRight ? m_clrPrimary : m_clrSecondary;
      if (clrArea == COLORREF(-1)) clrArea = m_bTrackRight ? m_clrSecondary : m_clrPrimary;
      dc.FillSolidRect(&rcSource, clrArea);
    }
  }
  // The floating bitmap keeps its size: it is stretched into the selection
  // whenever it is drawn or merged.
  pData->m_rcSelection = rc;
  pData->m_nFloatingFlags &= ~BYTE(IMAGEEDITDATA::FLOATING_FRESH);
  OnSelectionChanged(rc, false);
  Invalidate(FALSE);
}

// Airbrush -------------------------------------------------------------------------------------

void CExtImageEditWnd::OnAirbrushTimer() {
  UINT nTimer = 0, nInterval = 0;
  int nRadius = 0, nDots = 0;
  GetAirbrushSettings(nTimer, nInterval, m_nTrackedTool, nRadius, nDots);
  if (!IsAirbrushTool(m_nTrackedTool) || m_arrDragPoints.GetSize() < 2 || !DrawingButtonDown()) {
    KillTimer(kAirbrushTimer);
    if (IsTracking()) CancelTracking(false);
    return;
  }
  const CPoint pt = m_arrDragPoints[1];
  const COLORREF clr = m_bTrackRight ? m_clrSecondary : m_clrPrimary;
  int (*pfnRandom)() = m_pfnRandom != NULL ? m_pfnRandom : &std::rand;
  {
    CSurfaceDC dc(GetCurrentBitmap());
    if (!dc.IsReady()) return;
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i < nDots; ++i) {
      const int r = nRadius > 0 ? pfnRandom() % nRadius : 0;
      const double a = double(pfnRandom() % 1024) * 2.0 * kPi / 1024.0;
      const int x = pt.x + int(std::lround(r * std::cos(a)));
      const int y = pt.y + int(std::lround(r * std::sin(a)));
      ::SetPixel(dc.m_hDC, x, y, clr);
    }
  }
  InvalidateImageRect(CRect(pt.x - nRadius - 1, pt.y - nRadius - 1, pt.x + nRadius + 1,
                            pt.y + nRadius + 1),
                      0);
}

// Tracking -------------------------------------------------------------------------------------

void CExtImageEditWnd::InvertTrackingFrame() {
  if (m_arrDragPoints.GetSize() < 2) return;
  const CPoint pt0 = m_arrDragPoints[0], pt1 = m_arrDragPoints[1];
  m_rcTracking = MakeNormalizedRect(pt0.x, pt0.y, pt1.x, pt1.y);
  if (GetSafeHwnd() != NULL) {
    CRect rcClient = ImageToClientRect(m_rcTracking);
    rcClient.IntersectRect(&rcClient, ViewRect());
    if (!rcClient.IsRectEmpty()) {
      HBRUSH hBrush = CreatePatternBrushOfKind(PATTERN_FRAME);
      HDC hDC = ::GetDC(m_hWnd);
      if (hDC != NULL && hBrush != NULL) {
        const COLORREF clrOldText = ::SetTextColor(hDC, RGB(0, 0, 0));
        const COLORREF clrOldBk = ::SetBkColor(hDC, RGB(255, 255, 255));
        HGDIOBJ hOld = ::SelectObject(hDC, hBrush);
        ::PatBlt(hDC, rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), PATINVERT);
        ::SelectObject(hDC, hOld);
        ::SetBkColor(hDC, clrOldBk);
        ::SetTextColor(hDC, clrOldText);
      }
      if (hDC != NULL) ::ReleaseDC(m_hWnd, hDC);
      if (hBrush != NULL) ::DeleteObject(hBrush);
    }
  }
  m_bFrameShown = !m_bFrameShown;
  OnSelectionChanged(m_rcTracking, true);
}

void CExtImageEditWnd::CancelTracking(bool bRevert) {
  if (m_bCancelling) return;
  m_bCancelling = true;
  const bool bWasTracking = IsTracking() || m_nHandleInDrag != HANDLE_NONE;
  const int nTool = m_nTrackedTool;
  const bool bHandleDrag = m_nHandleInDrag != HANDLE_NONE;
  if (GetSafeHwnd() != NULL) KillTimer(kAirbrushTimer);
  m_arrDragPoints.RemoveAll();
  m_nTrackingDepth = 0;
  m_nTrackedTool = -1;
  m_nHandleInDrag = HANDLE_NONE;
  m_bImageHandleDrag = false;
  m_nDragAnchorX = m_nDragAnchorY = 0;
  m_bFrameShown = false;
  if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (bRevert && bWasTracking && !bHandleDrag && nTool != TOOL_SELECT && nTool != TOOL_PICKER &&
      nTool != TOOL_ZOOM && GetUndoCount() > 0) {
    ++m_nCurrentIndex;
    if (GetSafeHwnd() != NULL) UpdateScrollBars();
  }
  if (bWasTracking && GetSafeHwnd() != NULL) {
    Invalidate(TRUE);
    UpdateWindow();
  }
  if (m_nCurrentTool == TOOL_PICKER) m_nCurrentTool = m_nPreviousTool;
  UpdateCursorNow();
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData != NULL) {
    OnSelectionChanged(pData->m_rcSelection, false);
    pData->m_rcResizeSource.SetRectEmpty();
  }
  m_bCancelling = false;
}
