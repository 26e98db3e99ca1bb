#include "uilib/customize/CExtImageEditWnd.h"

#include <algorithm>

#include "classlib/CException.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtImageEditWnd, CExtScrollWnd)

const char* const CExtImageEditWnd::g_lpszClassName = "Vantrex-ImageEditWindow";

namespace {

// The handles of a selection are squares of this side.
const int kHandleSide = 7;
const int kMaxZoom = 16;

// Floor division: points left of or above the image map to negative pixels.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// CSurfaceDC -----------------------------------------------------------------------------------

CExtImageEditWnd::CSurfaceDC::CSurfaceDC(HBITMAP hBitmap) : m_hOld(NULL) {
  HDC hScreen = ::GetDC(NULL);
  HDC hDC = hScreen != NULL ? ::CreateCompatibleDC(hScreen) : NULL;
  if (hScreen != NULL) ::ReleaseDC(NULL, hScreen);
  if (hDC == NULL) return;
  Attach(hDC);
  if (hBitmap != NULL) m_hOld = ::SelectObject(hDC, hBitmap);
}

CExtImageEditWnd::CSurfaceDC::~CSurfaceDC() {
  if (m_hDC == NULL) return;
  if (m_hOld != NULL) ::SelectObject(m_hDC, m_hOld);
  ::DeleteDC(Detach());
}

// Construction ---------------------------------------------------------------------------------

CExtImageEditWnd::CExtImageEditWnd()
    : m_nBackgroundOptions(0x03),
      m_pfnRandom(NULL),
      m_dwImageEditStyle(STYLE_DEFAULT),
      m_nCurrentTool(TOOL_SELECT),
      m_nPreviousTool(TOOL_SELECT),
      m_nTrackedTool(-1),
      m_nHistoryLimit(64),
      m_nCurrentIndex(0),
      m_nZoom(1),
      m_nTrackingDepth(0),
      m_rcTracking(0, 0, 0, 0),
      m_clrPrimary(RGB(0, 0, 0)),
      m_clrSecondary(RGB(255, 255, 255)),
      m_nHandleInDrag(HANDLE_NONE),
      m_nDragAnchorX(0),
      m_nDragAnchorY(0),
      m_clrSelectionTransparent(COLORREF(-1)),
      m_nFlags(0x01),
      m_bInitialized(0),
      m_bTrackRight(false),
      m_bImageHandleDrag(false),
      m_bCancelling(false),
      m_bCreating(false),
      m_bFrameShown(false) {
  RegisterImageEditWndClass();
  m_arrHistory.Add(new IMAGEEDITDATA);
}

CExtImageEditWnd::~CExtImageEditWnd() { DeleteHistory(); }

void CExtImageEditWnd::DeleteHistory() {
  for (INT_PTR i = 0; i < m_arrHistory.GetSize(); ++i) delete m_arrHistory[i];
  m_arrHistory.RemoveAll();
}

bool CExtImageEditWnd::RegisterImageEditWndClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

HBRUSH CExtImageEditWnd::CreatePatternBrushOfKind(int nKind) {
  static const WORD kRows[3][8] = {
      {0, 0x2222, 0, 0x8888, 0, 0x2222, 0, 0x8888},
      {0x1111, 0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444, 0x8888},
      {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA},
  };
  if (nKind < 0 || nKind > 2) return NULL;
  HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, kRows[nKind]);
  if (hBitmap == NULL) return NULL;
  HBRUSH hBrush = ::CreatePatternBrush(hBitmap);
  ::DeleteObject(hBitmap);
  return hBrush;
}

// Styles, colours, tools -----------------------------------------------------------------------

DWORD CExtImageEditWnd::GetImageEditStyle() const { return m_dwImageEditStyle; }

DWORD CExtImageEditWnd::ModifyImageEditStyle(DWORD dwRemove, DWORD dwAdd, bool bRedraw) {
  const DWORD dwOld = m_dwImageEditStyle;
  m_dwImageEditStyle = (dwOld & ~dwRemove) | dwAdd;
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
  return dwOld;
}

COLORREF CExtImageEditWnd::SetPrimaryColor(COLORREF clr) {
  const COLORREF clrOld = m_clrPrimary;
  if (clr != clrOld) OnColorChanged(true, clrOld, clr);
  return clrOld;
}

COLORREF CExtImageEditWnd::GetPrimaryColor() const { return m_clrPrimary; }

COLORREF CExtImageEditWnd::SetSecondaryColor(COLORREF clr) {
  const COLORREF clrOld = m_clrSecondary;
  if (clr != clrOld) OnColorChanged(false, clrOld, clr);
  return clrOld;
}

COLORREF CExtImageEditWnd::GetSecondaryColor() const { return m_clrSecondary; }

void CExtImageEditWnd::OnColorChanged(bool bPrimary, COLORREF, COLORREF clrNew) {
  (bPrimary ? m_clrPrimary : m_clrSecondary) = clrNew;
}

void CExtImageEditWnd::OnSelectionChanged(const RECT&, bool) {}

CRect CExtImageEditWnd::MakeNormalizedRect(int x0, int y0, int x1, int y1) {
  const CRect rc(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1,
                 std::max(y0, y1) + 1);
  OnSelectionChanged(rc, true);
  return rc;
}

int CExtImageEditWnd::SetCurrentTool(int nTool) {
  const int nOld = m_nCurrentTool;
  if (GetSafeHwnd() != NULL) SendMessage(WM_CANCELMODE);
  if (nTool == m_nCurrentTool) return nOld;
  if (nTool != TOOL_ZOOM && HasSelection()) {
    ApplyFloatingSelection();
    if (GetSafeHwnd() != NULL) Invalidate();
  }
  m_nPreviousTool = m_nCurrentTool;
  m_nCurrentTool = (nTool < 0 || nTool > TOOL_LAST) ? TOOL_SELECT : nTool;
  UpdateCursorNow();
  return nOld;
}

void CExtImageEditWnd::SetZoom(int nZoom, bool bRedraw) {
  nZoom = std::min(std::max(nZoom, 1), kMaxZoom);
  if (nZoom == m_nZoom) return;
  m_nZoom = nZoom;
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
}

void CExtImageEditWnd::FocusIfAllowed() {
  if ((m_dwImageEditStyle & STYLE_FOCUS_ON_CLICK) == 0 || GetSafeHwnd() == NULL) return;
  const HWND hWndFocus = ::GetFocus();
  if (hWndFocus == m_hWnd || (hWndFocus != NULL && ::IsChild(m_hWnd, hWndFocus))) return;
  SetFocus();
}

void CExtImageEditWnd::RedrawNow() {
  if (GetSafeHwnd() == NULL) return;
  Invalidate(TRUE);
  UpdateScrollBars();
  UpdateWindow();
}

// Images ---------------------------------------------------------------------------------------

CExtImageEditWnd::IMAGEEDITDATA* CExtImageEditWnd::GetCurrentData() const {
  if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_arrHistory.GetSize()) return NULL;
  return m_arrHistory[m_nCurrentIndex];
}

HBITMAP CExtImageEditWnd::GetCurrentBitmap() const {
  IMAGEEDITDATA* pData = GetCurrentData();
  return pData != NULL && !pData->IsImageEmpty() ? pData->GetImage() : NULL;
}

CSize CExtImageEditWnd::GetImageSize() const {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return CSize(0, 0);
  return CSize(pData->m_nWidth, pData->m_nHeight);
}

CRect CExtImageEditWnd::ImageRect() const {
  const CSize size = GetImageSize();
  return CRect(0, 0, size.cx, size.cy);
}

CRect CExtImageEditWnd::GetSelection() const {
  IMAGEEDITDATA* pData = GetCurrentData();
  return pData != NULL ? pData->m_rcSelection : CRect(0, 0, 0, 0);
}

int CExtImageEditWnd::GetActionType(int nIndex) const {
  if (nIndex < 0) nIndex = m_nCurrentIndex;
  if (nIndex >= m_arrHistory.GetSize()) return ACTION_NONE;
  return m_arrHistory[nIndex]->m_nActionType;
}

void CExtImageEditWnd::SetImage(HBITMAP hBitmap, bool bRedraw) {
  if (hBitmap == NULL) return;
  CommitPendingEdits(false);
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL) {
    ::DeleteObject(hBitmap);
    return;
  }
  pData->AttachImage(hBitmap);
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
}

bool CExtImageEditWnd::ReplaceImageFromBitmap(const CExtBitmap& source, bool bRedraw) {
  if (source.IsEmpty()) return false;
  HBITMAP hBitmap = source.CreateDeviceBitmap(true);
  if (hBitmap == NULL) return false;
  SetImage(hBitmap, bRedraw);
  return true;
}

bool CExtImageEditWnd::ResizeImage(int nWidth, int nHeight, HBRUSH hBrush, bool bRedraw) {
  const CSize sizeOld = GetImageSize();
  if (sizeOld == CSize(nWidth, nHeight)) return true;
  if (nWidth <= 0 || nHeight <= 0 || GetCurrentBitmap() == NULL) return false;
  HBITMAP hNew = NULL;
  {
    CSurfaceDC dcOld(GetCurrentBitmap());
    if (!dcOld.IsReady()) return false;
    hNew = ::CreateCompatibleBitmap(dcOld.m_hDC, nWidth, nHeight);
    if (hNew == NULL) return false;
    CSurfaceDC dcNew(hNew);
    if (!dcNew.IsReady()) {
      ::DeleteObject(hNew);
      return false;
    }
    const RECT rcAll = {0, 0, nWidth, nHeight};
    ::FillRect(dcNew.m_hDC, &rcAll,
               hBrush != NULL ? hBrush : static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::BitBlt(dcNew.m_hDC, 0, 0, std::min(nWidth, int(sizeOld.cx)),
             std::min(nHeight, int(sizeOld.cy)), dcOld.m_hDC, 0, 0, SRCCOPY);
  }
  RecordAction(ACTION_IMAGE_RESIZE);
  IMAGEEDITDATA* pData = GetCurrentData();
  pData->AttachImage(hNew);
  pData->m_rcSelection.IntersectRect(&pData->m_rcSelection, CRect(0, 0, nWidth, nHeight));
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
  return true;
}

void CExtImageEditWnd::SetTransparentColor(COLORREF clr) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL) return;
  if (!pData->IsImageEmpty()) {
    RecordAction(ACTION_TRANSPARENCY);
    pData = GetCurrentData();
  }
  pData->m_clrTransparent = clr;
  if (GetSafeHwnd() != NULL) Invalidate();
}

// Coordinates ----------------------------------------------------------------------------------

CSize CExtImageEditWnd::GetSelectionHandleSize() const { return CSize(kHandleSide, kHandleSide); }

int CExtImageEditWnd::HandleMargin() const {
  return (m_dwImageEditStyle & STYLE_HANDLE_MARGIN) != 0 ? GetSelectionHandleSize().cx : 0;
}

CRect CExtImageEditWnd::ViewRect() const {
  if (GetSafeHwnd() == NULL) return CRect(0, 0, 0, 0);
  return const_cast<CExtImageEditWnd*>(this)->GetViewRect();
}

CSize CExtImageEditWnd::CenteringOffset() const {
  if ((m_dwImageEditStyle & STYLE_CENTER) == 0) return CSize(0, 0);
  const CSize sizeView = ViewRect().Size();
  const CSize sizeImage = GetImageSize();
  const int m = HandleMargin();
  const int cx = sizeImage.cx * m_nZoom + 2 * m, cy = sizeImage.cy * m_nZoom + 2 * m;
  return CSize(cx < sizeView.cx ? (sizeView.cx - cx) / 2 : 0,
               cy < sizeView.cy ? (sizeView.cy - cy) / 2 : 0);
}

CPoint CExtImageEditWnd::GetPaintOffset() { return GetScrollPosition(); }

CSize CExtImageEditWnd::ClientToImageSize(CSize size) const {
  return CSize(size.cx / m_nZoom, size.cy / m_nZoom);
}

CSize CExtImageEditWnd::ImageToClientSize(CSize size) const {
  return CSize(size.cx * m_nZoom, size.cy * m_nZoom);
}

CPoint CExtImageEditWnd::ClientToImagePoint(CPoint pt, bool bClamp) const {
  const CPoint ptScroll =
      GetSafeHwnd() != NULL ? const_cast<CExtImageEditWnd*>(this)->GetScrollPosition()
                            : CPoint(0, 0);
  const CSize off = CenteringOffset();
  const int m = HandleMargin();
  CPoint ptImage(FloorDiv(pt.x + ptScroll.x - m - off.cx, m_nZoom),
                 FloorDiv(pt.y + ptScroll.y - m - off.cy, m_nZoom));
  if (bClamp) {
    const CSize size = GetImageSize();
    ptImage.x = std::max(0, std::min(int(ptImage.x), int(size.cx) - 1));
    ptImage.y = std::max(0, std::min(int(ptImage.y), int(size.cy) - 1));
  }
  return ptImage;
}

CPoint CExtImageEditWnd::ImageToClientPoint(CPoint pt) const {
  const CPoint ptScroll =
      GetSafeHwnd() != NULL ? const_cast<CExtImageEditWnd*>(this)->GetScrollPosition()
                            : CPoint(0, 0);
  const CSize off = CenteringOffset();
  const int m = HandleMargin();
  return CPoint(pt.x * m_nZoom + m + off.cx - ptScroll.x, pt.y * m_nZoom + m + off.cy - ptScroll.y);
}

CRect CExtImageEditWnd::ClientToImageRect(const RECT& rc) const {
  const CPoint pt0 = ClientToImagePoint(CPoint(rc.left, rc.top), false);
  const CPoint pt1 = ClientToImagePoint(CPoint(rc.right, rc.bottom), false);
  return CRect(pt0, pt1);
}

CRect CExtImageEditWnd::ImageToClientRect(const RECT& rc) const {
  const CPoint pt0 = ImageToClientPoint(CPoint(rc.left, rc.top));
  const CPoint pt1 = ImageToClientPoint(CPoint(rc.right, rc.bottom));
  return CRect(pt0, pt1);
}

// Scrolling ------------------------------------------------------------------------------------

CSize CExtImageEditWnd::GetScrollTotalSize() {
  const CSize size = ImageToClientSize(GetImageSize());
  const int m = HandleMargin();
  return CSize(size.cx + 2 * m, size.cy + 2 * m);
}

CSize CExtImageEditWnd::GetScrollPageSize(int) {
  const CSize sizeView = GetViewRect().Size();
  const CSize sizeTotal = GetScrollTotalSize();
  return CSize(sizeTotal.cx <= sizeView.cx ? 0 : sizeView.cx / m_nZoom * m_nZoom,
               sizeTotal.cy <= sizeView.cy ? 0 : sizeView.cy / m_nZoom * m_nZoom);
}

CSize CExtImageEditWnd::GetScrollLineSize(int) { return CSize(m_nZoom, m_nZoom); }

CScrollBar* CExtImageEditWnd::GetScrollBarCtrl(int nBar) const {
  if (GetSafeHwnd() == NULL) return NULL;
  const CExtScrollBar& bar = nBar == SB_HORZ ? m_wndScrollBarH : m_wndScrollBarV;
  if (bar.GetSafeHwnd() == NULL) return NULL;
  return const_cast<CExtScrollBar*>(&bar);
}

bool CExtImageEditWnd::CreateScrollBars() {
  if (GetSafeHwnd() == NULL) return false;
  if (m_wndScrollBarV.GetSafeHwnd() == NULL &&
      !m_wndScrollBarV.Create(WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0), this,
                              ID_VERT_BAR))
    return false;
  if (m_wndScrollBarH.GetSafeHwnd() == NULL &&
      !m_wndScrollBarH.Create(WS_CHILD | SBS_HORZ | SBS_BOTTOMALIGN, CRect(0, 0, 0, 0), this,
                              ID_HORZ_BAR))
    return false;
  m_bInitialized = 1;
  CalcViewRect(true, NULL);
  UpdateScrollBars();
  return true;
}

bool CExtImageEditWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  if ((m_dwImageEditStyle & STYLE_NO_WHEEL) != 0 || IsTracking()) return true;
  CancelToolTips();
  if (CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.GetSharedTip()) pTip->Hide();
  if ((nFlags & MK_CONTROL) == 0) return CExtScrollWnd::HandleMouseWheel(nFlags, zDelta, point);
  if (zDelta < 0)
    SetZoom(m_nZoom + 1, true);
  else if (zDelta > 0)
    SetZoom(m_nZoom - 1, true);
  return true;
}

// Painting -------------------------------------------------------------------------------------

void CExtImageEditWnd::PaintImageBackground(CDC&) {}

void CExtImageEditWnd::PaintPixelGrid(CDC& dc) {
  if ((m_dwImageEditStyle & STYLE_GRID) == 0 || m_nZoom < 4) return;
  const CSize size = ImageToClientSize(GetImageSize());
  if (size.cx <= 0 || size.cy <= 0) return;
  if ((m_dwImageEditStyle & STYLE_SOLID_GRID) != 0) {
    HGDIOBJ hOldPen = ::SelectObject(dc.m_hDC, ::GetStockObject(BLACK_PEN));
    for (int x = 0; x <= size.cx; x += m_nZoom) {
      ::MoveToEx(dc.m_hDC, x, 0, NULL);
      ::LineTo(dc.m_hDC, x, size.cy);
    }
    for (int y = 0; y <= size.cy; y += m_nZoom) {
      ::MoveToEx(dc.m_hDC, 0, y, NULL);
      ::LineTo(dc.m_hDC, size.cx, y);
    }
    ::SelectObject(dc.m_hDC, hOldPen);
    return;
  }
  // The 50 % dots darken every other pixel of the strip and leave the
  // others showing the image: the pattern is ANDed in.
  HBRUSH hBrush = CreatePatternBrushOfKind(PATTERN_GRID);
  if (hBrush == NULL) return;
  const int nOldMode = ::SetBkMode(dc.m_hDC, TRANSPARENT);
  const COLORREF clrOldText = ::SetTextColor(dc.m_hDC, RGB(0, 0, 0));
  const COLORREF clrOldBk = ::SetBkColor(dc.m_hDC, RGB(255, 255, 255));
  HGDIOBJ hOldBrush = ::SelectObject(dc.m_hDC, hBrush);
  const DWORD kPatAnd = 0x00A000C9;
  for (int x = 0; x <= size.cx; x += m_nZoom) ::PatBlt(dc.m_hDC, x, 0, 1, size.cy, kPatAnd);
  for (int y = 0; y <= size.cy; y += m_nZoom) ::PatBlt(dc.m_hDC, 0, y, size.cx, 1, kPatAnd);
  ::SelectObject(dc.m_hDC, hOldBrush);
  ::SetBkColor(dc.m_hDC, clrOldBk);
  ::SetTextColor(dc.m_hDC, clrOldText);
  ::SetBkMode(dc.m_hDC, nOldMode);
  ::DeleteObject(hBrush);
}

void CExtImageEditWnd::GetSelectionHandleRects(const RECT& rcSel, CRect* pRects) const {
  if (pRects == NULL) return;
  const CRect rc(rcSel);
  if (rc.IsRectEmpty()) {
    for (int i = 0; i < 8; ++i) pRects[i].SetRectEmpty();
    return;
  }
  const CSize s = GetSelectionHandleSize();
  const int cx = (rc.left + rc.right) / 2 - s.cx / 2, cy = (rc.top + rc.bottom) / 2 - s.cy / 2;
  const int xs[8] = {rc.left - s.cx, cx, rc.right, rc.right, rc.right, cx, rc.left - s.cx,
                     rc.left - s.cx};
  const int ys[8] = {rc.top - s.cy, rc.top - s.cy, rc.top - s.cy, cy, rc.bottom, rc.bottom,
                     rc.bottom, cy};
  for (int i = 0; i < 8; ++i) pRects[i].SetRect(xs[i], ys[i], xs[i] + s.cx, ys[i] + s.cy);
}

bool CExtImageEditWnd::ImageResizeHandlesShown() const {
  const DWORD dwNeed = STYLE_HANDLE_MARGIN | STYLE_REPAINT_ON_CUT | STYLE_IMAGE_RESIZE;
  return (m_dwImageEditStyle & dwNeed) == dwNeed &&
         (m_dwImageEditStyle & STYLE_READ_ONLY) == 0 && !HasSelection() &&
         GetCurrentBitmap() != NULL;
}

void CExtImageEditWnd::PaintSelection(CDC& dc) {
  // Content coordinates with the image's top-left corner at the origin.
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const CRect rcSelection = GetSelection();
  CRect rcFrame;
  bool bHandles = false;
  if (!rcSelection.IsRectEmpty()) {
    rcFrame.SetRect(rcSelection.left * m_nZoom, rcSelection.top * m_nZoom,
                    rcSelection.right * m_nZoom, rcSelection.bottom * m_nZoom);
    HBRUSH hBrush = CreatePatternBrushOfKind(PATTERN_GRID);
    if (hBrush != NULL) {
      const COLORREF clrOldText = ::SetTextColor(dc.m_hDC, RGB(0, 0, 0));
      const COLORREF clrOldBk = ::SetBkColor(dc.m_hDC, RGB(255, 255, 255));
      CRect rcOuter(rcFrame);
      rcOuter.InflateRect(1, 1);
      ::FrameRect(dc.m_hDC, &rcOuter, hBrush);
      ::SetBkColor(dc.m_hDC, clrOldBk);
      ::SetTextColor(dc.m_hDC, clrOldText);
      ::DeleteObject(hBrush);
    }
    bHandles = true;
  } else {
    const DWORD dwFrame = STYLE_HANDLE_MARGIN | STYLE_REPAINT_ON_CUT;
    if ((m_dwImageEditStyle & dwFrame) != dwFrame || GetCurrentBitmap() == NULL) return;
    const CSize size = ImageToClientSize(GetImageSize());
    rcFrame.SetRect(0, 0, size.cx, size.cy);
    CRect rcOuter(rcFrame);
    rcOuter.InflateRect(1, 1);
    if ((m_dwImageEditStyle & STYLE_3D_FRAME) != 0) {
      dc.Draw3dRect(&rcOuter, pPM->ColorByIndex(COLOR_3DSHADOW, this),
                    pPM->ColorByIndex(COLOR_3DHILIGHT, this));
      rcOuter.InflateRect(1, 1);
      dc.Draw3dRect(&rcOuter, pPM->ColorByIndex(COLOR_3DDKSHADOW, this),
                    pPM->ColorByIndex(COLOR_3DFACE, this));
    } else if (HBRUSH hBrush = CreatePatternBrushOfKind(PATTERN_IMAGE_FRAME)) {
      const COLORREF clrOldText = ::SetTextColor(dc.m_hDC, pPM->ColorByIndex(COLOR_3DSHADOW, this));
      const COLORREF clrOldBk = ::SetBkColor(dc.m_hDC, pPM->ColorByIndex(COLOR_3DFACE, this));
      ::FrameRect(dc.m_hDC, &rcOuter, hBrush);
      ::SetBkColor(dc.m_hDC, clrOldBk);
      ::SetTextColor(dc.m_hDC, clrOldText);
      ::DeleteObject(hBrush);
    }
    bHandles = ImageResizeHandlesShown();
  }
  if (!bHandles) return;
  CRect rcHandles[8];
  GetSelectionHandleRects(rcFrame, rcHandles);
  const COLORREF clrFill = pPM->ColorByIndex(COLOR_HIGHLIGHT, this);
  const COLORREF clrBorder = pPM->ColorByIndex(COLOR_3DDKSHADOW, this);
  const bool bImage = rcSelection.IsRectEmpty();
  for (int i = 0; i < 8; ++i) {
    CRect rc(rcHandles[i]);
    rc.DeflateRect(1, 1);
    // Handles that do nothing are drawn hollow.
    const bool bActive = !bImage || i == 3 || i == 4 || i == 5;
    dc.FillSolidRect(&rc, bActive ? clrFill : pPM->ColorByIndex(COLOR_WINDOW, this));
    dc.Draw3dRect(&rc, clrBorder, clrBorder);
  }
}

void CExtImageEditWnd::OnPaintScrollContent(CDC& dc) {
  CRect rcClient;
  GetClientRect(&rcClient);
  const CPoint ptScroll = GetScrollPosition();
  rcClient.OffsetRect(ptScroll);
  PaintBackground(dc, rcClient);
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return;

  const int m = HandleMargin();
  const CSize off = CenteringOffset();
  const CSize sizeZoomed = ImageToClientSize(GetImageSize());
  const int nSaved = dc.SaveDC();
  dc.OffsetViewportOrg(m + off.cx, m + off.cy);
  dc.IntersectClipRect(0, 0, sizeZoomed.cx + 1, sizeZoomed.cy + 1);
  if (pData->m_clrTransparent != COLORREF(-1)) PaintImageBackground(dc);
  {
    CSurfaceDC dcImage(pData->GetImage());
    if (dcImage.IsReady()) {
      if (pData->m_clrTransparent == COLORREF(-1)) {
        ::StretchBlt(dc.m_hDC, 0, 0, sizeZoomed.cx, sizeZoomed.cy, dcImage.m_hDC, 0, 0,
                     pData->m_nWidth, pData->m_nHeight, SRCCOPY);
      } else {
        ::TransparentBlt(dc.m_hDC, 0, 0, sizeZoomed.cx, sizeZoomed.cy, dcImage.m_hDC, 0, 0,
                         pData->m_nWidth, pData->m_nHeight, UINT(pData->m_clrTransparent));
      }
    }
  }
  if (pData->HasFloating() && !pData->m_rcSelection.IsRectEmpty()) {
    CSurfaceDC dcFloat(static_cast<HBITMAP>(pData->m_bmpFloating.m_hObject));
    if (dcFloat.IsReady()) {
      const CRect& rcSel = pData->m_rcSelection;
      const int x = rcSel.left * m_nZoom, y = rcSel.top * m_nZoom;
      const int cx = rcSel.Width() * m_nZoom, cy = rcSel.Height() * m_nZoom;
      if (m_clrSelectionTransparent == COLORREF(-1))
        ::StretchBlt(dc.m_hDC, x, y, cx, cy, dcFloat.m_hDC, 0, 0, pData->m_nFloatingWidth,
                     pData->m_nFloatingHeight, SRCCOPY);
      else
        ::TransparentBlt(dc.m_hDC, x, y, cx, cy, dcFloat.m_hDC, 0, 0, pData->m_nFloatingWidth,
                         pData->m_nFloatingHeight, UINT(m_clrSelectionTransparent));
    }
  }
  PaintPixelGrid(dc);
  dc.RestoreDC(nSaved);
  const bool bRubberBand = IsTracking() && m_nTrackedTool == TOOL_SELECT &&
                           m_nHandleInDrag == HANDLE_NONE;
  if (!bRubberBand) {
    const int nSaved2 = dc.SaveDC();
    dc.OffsetViewportOrg(m + off.cx, m + off.cy);
    PaintSelection(dc);
    dc.RestoreDC(nSaved2);
  }
}

// Keys and messages ----------------------------------------------------------------------------

bool CExtImageEditWnd::HandleKey(UINT nVirtKey) {
  if (nVirtKey == VK_ESCAPE) return DropSelection();
  if (nVirtKey == VK_DELETE && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_SHIFT) >= 0 &&
      ::GetKeyState(VK_MENU) >= 0)
    return DeleteSelection();
  return false;
}

BOOL CExtImageEditWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && GetSafeHwnd() != NULL &&
      HandleKey(UINT(pMsg->wParam)))
    return TRUE;
  return CExtScrollWnd::PreTranslateMessage(pMsg);
}

BOOL CExtImageEditWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterImageEditWndClass()) return FALSE;
  if (cs.lpszClass == NULL) cs.lpszClass = g_lpszClassName;
  m_bCreating = true;
  return CExtScrollWnd::PreCreateWindow(cs);
}

void CExtImageEditWnd::PreSubclassWindow() {
  CExtScrollWnd::PreSubclassWindow();
  const DWORD dwStyle = DWORD(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
  if ((m_nFlags & 0x01) != 0) {
    m_dwImageEditStyle = dwStyle & 0xFFFF;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, LONG_PTR(dwStyle & ~DWORD(0xFFFF)));
    m_nFlags &= ~BYTE(0x01);
  }
  if ((m_dwImageEditStyle & STYLE_FOCUS_ON_CLICK) == 0 && (dwStyle & WS_TABSTOP) != 0)
    m_dwImageEditStyle |= STYLE_FOCUS_ON_CLICK;
  const DWORD dwExStyle = DWORD(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
  if ((dwExStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) != 0)
    ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE,
                        LONG_PTR(dwExStyle & ~DWORD(WS_EX_LAYOUTRTL | WS_EX_RTLREADING)));
  // A window this class creates gets its bars with WM_CREATE: children made
  // inside the creation hook would nest window creation.
  if (m_bCreating) return;
  if (!m_bInitialized && !CreateScrollBars()) AfxThrowMemoryException();
}

void CExtImageEditWnd::PostNcDestroy() {
  while (m_arrHistory.GetSize() > 1) {
    delete m_arrHistory[m_arrHistory.GetSize() - 1];
    m_arrHistory.RemoveAt(m_arrHistory.GetSize() - 1);
  }
  if (m_arrHistory.GetSize() == 0) m_arrHistory.Add(new IMAGEEDITDATA);
  m_arrHistory[0]->DeleteImage();
  m_arrHistory[0]->AttachFloating(NULL);
  m_arrHistory[0]->m_rcSelection.SetRectEmpty();
  m_nCurrentTool = m_nPreviousTool = TOOL_SELECT;
  m_nTrackedTool = -1;
  m_nZoom = 1;
  m_nTrackingDepth = 0;
  m_arrDragPoints.RemoveAll();
  m_nCurrentIndex = 0;
  m_nHandleInDrag = HANDLE_NONE;
  m_nFlags |= 0x01;
  m_bInitialized = 0;
  m_bCreating = false;
  CExtScrollWnd::PostNcDestroy();
}

LRESULT CExtImageEditWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      m_bCreating = false;
      if (lResult == -1) return lResult;
      if (!m_bInitialized && !CreateScrollBars()) return -1;
      return lResult;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      FocusIfAllowed();
      OnMouseButton(true, UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_LBUTTONUP:
      OnMouseButton(false, UINT(wParam) | MK_LBUTTON, short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_RBUTTONUP:
      OnMouseButton(false, UINT(wParam) | MK_RBUTTON, short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_MBUTTONUP:
      OnMouseButton(false, UINT(wParam) | MK_MBUTTON, short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseDrag(UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && UpdateToolCursor()) return TRUE;
      break;
    case WM_TIMER: {
      UINT nTimer = 0, nInterval = 0;
      int nRadius = 0, nDots = 0;
      GetAirbrushSettings(nTimer, nInterval, TOOL_AIRBRUSH, nRadius, nDots);
      if (wParam == nTimer) {
        OnAirbrushTimer();
        return 0;
      }
      break;
    }
    case WM_CANCELMODE: {
      const LRESULT lResult = CExtScrollWnd::WindowProc(message, wParam, lParam);
      CancelTracking(true);
      return lResult;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != m_hWnd) CancelTracking(false);
      break;
    case WM_CONTEXTMENU:
    case WM_KILLFOCUS:
      CancelTracking(false);
      break;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      if (IsTracking()) CancelTracking(false);
      break;
    case WM_KEYDOWN:
      if (HandleKey(UINT(wParam))) return 0;
      break;
    default:
      break;
  }
  return CExtScrollWnd::WindowProc(message, wParam, lParam);
}
