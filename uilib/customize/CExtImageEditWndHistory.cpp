// The image edit window's snapshots and history, the floating selection,
// clearing, and the clipboard.

#include <algorithm>

#include "uilib/customize/CExtImageEditWnd.h"
#include "uilib/foundation/CExtBitmap.h"

typedef CExtImageEditWnd::IMAGEEDITDATA IMAGEEDITDATA;

namespace {

HBITMAP CopyWhole(const CGdiObject& bitmap) {
  return bitmap.m_hObject != NULL ? CopyBitmapArea(static_cast<HBITMAP>(bitmap.m_hObject))
                                  : NULL;
}

CSize BitmapSize(HBITMAP hBitmap) {
  BITMAP bm = {};
  if (hBitmap == NULL || !::GetObject(hBitmap, sizeof(bm), &bm)) return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

// Opens the clipboard for the scope.
class ClipboardScope {
 public:
  explicit ClipboardScope(HWND hWnd) : m_bOpen(hWnd != NULL && ::OpenClipboard(hWnd)) {}
  ~ClipboardScope() {
    if (m_bOpen) ::CloseClipboard();
  }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  bool IsOpen() const { return m_bOpen; }

 private:
  bool m_bOpen;
};

// The clipboard's bitmap as a device bitmap, read through the checked
// reader; NULL for anything it refuses.
HBITMAP ReadClipboardBitmap() {
  CExtBitmap bitmap;
  return ReadClipboardDib(bitmap) ? bitmap.CreateDeviceBitmap(true) : NULL;
}

}  // namespace

// IMAGEEDITDATA --------------------------------------------------------------------------------

IMAGEEDITDATA::IMAGEEDITDATA()
    : m_nWidth(0),
      m_nHeight(0),
      m_nFlags(0x01),
      m_clrTransparent(COLORREF(-1)),
      m_nActionType(0),
      m_nFloatingWidth(0),
      m_nFloatingHeight(0),
      m_nFloatingFlags(0),
      m_pReserved(NULL),
      m_rcSelection(0, 0, 0, 0),
      m_rcResizeSource(0, 0, 0, 0) {}

IMAGEEDITDATA::IMAGEEDITDATA(const IMAGEEDITDATA& other, bool bCopyAction) : IMAGEEDITDATA() {
  AssignFrom(other, bCopyAction);
}

IMAGEEDITDATA& IMAGEEDITDATA::AssignFrom(const IMAGEEDITDATA& other, bool bCopyAction) {
  if (&other == this) return *this;
  DeleteImage();
  if (!other.IsImageEmpty()) {
    AttachImage(CopyWhole(other));
  }
  m_nWidth = other.m_nWidth;
  m_nHeight = other.m_nHeight;
  m_clrTransparent = other.m_clrTransparent;
  if (bCopyAction) m_nActionType = other.m_nActionType;
  AttachFloating(NULL);
  if (other.m_bmpFloating.m_hObject != NULL) m_bmpFloating.Attach(CopyWhole(other.m_bmpFloating));
  m_nFloatingWidth = other.m_nFloatingWidth;
  m_nFloatingHeight = other.m_nFloatingHeight;
  m_nFloatingFlags = BYTE(other.m_nFloatingFlags & FLOATING_PRESENT);
  m_pReserved = NULL;
  m_rcSelection = other.m_rcSelection;
  m_rcResizeSource = other.m_rcResizeSource;
  return *this;
}

IMAGEEDITDATA::~IMAGEEDITDATA() {
  AttachFloating(NULL);
  DeleteImage();
}

bool IMAGEEDITDATA::AttachImage(HBITMAP hBitmap) {
  DeleteImage();
  if (hBitmap == NULL) return false;
  const CSize size = BitmapSize(hBitmap);
  Attach(hBitmap);
  m_nWidth = size.cx;
  m_nHeight = size.cy;
  m_nFlags &= ~BYTE(0x01);
  return true;
}

void IMAGEEDITDATA::DeleteImage() {
  if (m_hObject != NULL) DeleteObject();
  m_nFlags |= 0x01;
}

void IMAGEEDITDATA::AttachFloating(HBITMAP hBitmap) {
  if (m_bmpFloating.m_hObject != NULL) m_bmpFloating.DeleteObject();
  if (hBitmap == NULL) {
    m_nFloatingWidth = m_nFloatingHeight = 0;
    m_nFloatingFlags = 0;
    return;
  }
  const CSize size = BitmapSize(hBitmap);
  m_bmpFloating.Attach(hBitmap);
  m_nFloatingWidth = size.cx;
  m_nFloatingHeight = size.cy;
  m_nFloatingFlags |= FLOATING_PRESENT;
}

// History --------------------------------------------------------------------------------------

void CExtImageEditWnd::RecordAction(int nActionType) {
  // The snapshots newer than the current one go.
  while (m_nCurrentIndex > 0) {
    delete m_arrHistory[0];
    m_arrHistory.RemoveAt(0);
    --m_nCurrentIndex;
  }
  if (m_arrHistory.GetSize() == 0) m_arrHistory.Add(new IMAGEEDITDATA);
  const INT_PTR nCount = m_arrHistory.GetSize();
  if (nCount >= m_nHistoryLimit && m_nHistoryLimit > 1) {
    delete m_arrHistory[nCount - 1];
    m_arrHistory.RemoveAt(nCount - 1);
  }
  IMAGEEDITDATA* pData = new IMAGEEDITDATA(*m_arrHistory[0]);
  pData->m_nActionType = nActionType;
  m_arrHistory.InsertAt(0, pData);
  m_nCurrentIndex = 0;
  if (m_nHistoryLimit <= 1 && m_arrHistory.GetSize() > 1) {
    delete m_arrHistory[1];
    m_arrHistory.RemoveAt(1);
  }
  pData->m_rcResizeSource.SetRectEmpty();
}

void CExtImageEditWnd::StepHistory(int nSteps) {
  if (nSteps == 0) return;
  if (GetSafeHwnd() != NULL) SendMessage(WM_CANCELMODE);
  const int nOld = m_nCurrentIndex;
  if (nSteps > 0)
    m_nCurrentIndex += std::min(nSteps, GetUndoCount());
  else
    m_nCurrentIndex -= std::min(-nSteps, GetRedoCount());
  if (m_nCurrentIndex != nOld && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawNow();
  }
}

void CExtImageEditWnd::SetUndoLimit(int nSteps) {
  nSteps = std::max(nSteps, 1);
  m_nHistoryLimit = nSteps + 1;
  while (m_arrHistory.GetSize() > m_nHistoryLimit) {
    delete m_arrHistory[m_arrHistory.GetSize() - 1];
    m_arrHistory.RemoveAt(m_arrHistory.GetSize() - 1);
  }
  if (m_nCurrentIndex >= m_nHistoryLimit) m_nCurrentIndex = m_nHistoryLimit - 1;
}

void CExtImageEditWnd::ClearHistory() {
  // The current snapshot is the one kept: clearing must not change the
  // image shown (the newest one may be a redo step).
  if (m_nCurrentIndex > 0 && m_nCurrentIndex < m_arrHistory.GetSize()) {
    IMAGEEDITDATA* pCurrent = m_arrHistory[m_nCurrentIndex];
    m_arrHistory.RemoveAt(m_nCurrentIndex);
    m_arrHistory.InsertAt(0, pCurrent);
  }
  while (m_arrHistory.GetSize() > 1) {
    delete m_arrHistory[m_arrHistory.GetSize() - 1];
    m_arrHistory.RemoveAt(m_arrHistory.GetSize() - 1);
  }
  if (m_arrHistory.GetSize() == 0) m_arrHistory.Add(new IMAGEEDITDATA);
  m_nCurrentIndex = 0;
}

void CExtImageEditWnd::CommitPendingEdits(bool bRedraw) {
  ApplyFloatingSelection();
  ClearHistory();
  IMAGEEDITDATA* pData = GetCurrentData();
  pData->DeleteImage();
  pData->m_rcSelection.SetRectEmpty();
  pData->m_nActionType = ACTION_NONE;
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
}

// Selection ------------------------------------------------------------------------------------

void CExtImageEditWnd::ApplyFloatingSelection() {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL) return;
  if (pData->HasFloating() && !pData->m_rcSelection.IsRectEmpty() && !pData->IsImageEmpty()) {
    CSurfaceDC dcImage(pData->GetImage());
    CSurfaceDC dcFloat(static_cast<HBITMAP>(pData->m_bmpFloating.m_hObject));
    if (dcImage.IsReady() && dcFloat.IsReady()) {
      const CRect& rc = pData->m_rcSelection;
      if (m_clrSelectionTransparent == COLORREF(-1))
        ::StretchBlt(dcImage.m_hDC, rc.left, rc.top, rc.Width(), rc.Height(), dcFloat.m_hDC, 0, 0,
                     pData->m_nFloatingWidth, pData->m_nFloatingHeight, SRCCOPY);
      else
        ::TransparentBlt(dcImage.m_hDC, rc.left, rc.top, rc.Width(), rc.Height(), dcFloat.m_hDC,
                         0, 0, pData->m_nFloatingWidth, pData->m_nFloatingHeight,
                         UINT(m_clrSelectionTransparent));
    }
    if (GetSafeHwnd() != NULL) Invalidate();
  }
  pData->AttachFloating(NULL);
  if (!pData->m_rcSelection.IsRectEmpty()) {
    pData->m_rcSelection.SetRectEmpty();
    OnSelectionChanged(pData->m_rcSelection, false);
    if (GetSafeHwnd() != NULL) Invalidate();
  }
  pData->m_nFloatingFlags = 0;
  pData->m_rcResizeSource.SetRectEmpty();
}

bool CExtImageEditWnd::DropSelection() {
  CancelTracking(true);
  if (!HasSelection()) return false;
  ApplyFloatingSelection();
  if (GetSafeHwnd() != NULL) {
    Invalidate();
    UpdateWindow();
  }
  return true;
}

void CExtImageEditWnd::SelectArea(const RECT* pRect, bool bRedraw) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return;
  CRect rc = pRect != NULL ? CRect(*pRect) : ImageRect();
  rc.NormalizeRect();
  rc.IntersectRect(&rc, ImageRect());
  pData->m_rcSelection = rc;
  OnSelectionChanged(rc, false);
  if (bRedraw && GetSafeHwnd() != NULL) RedrawNow();
}

void CExtImageEditWnd::FillImageArea(const RECT& rc, COLORREF clr) {
  IMAGEEDITDATA* pData = GetCurrentData();
  if (pData == NULL || pData->IsImageEmpty()) return;
  CSurfaceDC dc(pData->GetImage());
  if (!dc.IsReady()) return;
  dc.FillSolidRect(&rc, clr);
}

void CExtImageEditWnd::RedrawClearedArea(const RECT& rcImage) {
  if (GetSafeHwnd() == NULL) return;
  if ((m_dwImageEditStyle & STYLE_REPAINT_ON_CUT) != 0) {
    RedrawNow();
    return;
  }
  CRect rc = ImageToClientRect(rcImage);
  const CSize s = GetSelectionHandleSize();
  rc.InflateRect(s.cx + 2, s.cy + 2);
  InvalidateRect(&rc, TRUE);
  UpdateWindow();
}

bool CExtImageEditWnd::ClearArea(bool bSelectionOnly, bool bRedraw, bool* pbDone) {
  bool bDone = IsTracking();
  if (pbDone != NULL) *pbDone = bDone;
  if ((m_dwImageEditStyle & STYLE_READ_ONLY) != 0) {
    CancelTracking(false);
    return bDone;
  }
  CancelTracking(true);
  if (GetCurrentBitmap() == NULL) return bDone;
  CRect rcArea = GetSelection();
  if (rcArea.IsRectEmpty()) {
    if (bSelectionOnly) return bDone;
    rcArea = ImageRect();
  }
  RecordAction(ACTION_SELECTION_DELETE);
  // The cleared part goes, floating or not: merging first would put the
  // floating bitmap back under the area cleared.
  GetCurrentData()->AttachFloating(NULL);
  ApplyFloatingSelection();
  FillImageArea(rcArea, m_clrSecondary);
  bDone = true;
  if (pbDone != NULL) *pbDone = true;
  if (bRedraw) RedrawClearedArea(rcArea);
  return bDone;
}

bool CExtImageEditWnd::DeleteSelection() { return ClearArea(true, true); }

// Clipboard ------------------------------------------------------------------------------------

bool CExtImageEditWnd::CanCopy(bool bSelectionOnly) const {
  return GetCurrentBitmap() != NULL && (!bSelectionOnly || HasSelection());
}

bool CExtImageEditWnd::CanCut(bool bSelectionOnly) const {
  return (m_dwImageEditStyle & STYLE_READ_ONLY) == 0 && CanCopy(bSelectionOnly);
}

bool CExtImageEditWnd::CanPaste() const {
  return (m_dwImageEditStyle & STYLE_READ_ONLY) == 0 &&
         (::IsClipboardFormatAvailable(CF_BITMAP) || ::IsClipboardFormatAvailable(CF_DIB));
}

bool CExtImageEditWnd::CopyToClipboard(bool bSelectionOnly) {
  if (!CanCopy(bSelectionOnly) || GetSafeHwnd() == NULL) return false;
  IMAGEEDITDATA* pData = GetCurrentData();
  HBITMAP hImage = NULL;
  if (pData->HasFloating()) {
    hImage = static_cast<HBITMAP>(pData->m_bmpFloating.m_hObject);
  } else if (!pData->m_rcSelection.IsRectEmpty()) {
    HBITMAP hPart = CopyBitmapArea(pData->GetImage(), &pData->m_rcSelection);
    if (hPart == NULL) return false;
    pData->AttachFloating(hPart);
    hImage = hPart;
  } else {
    hImage = pData->GetImage();
  }
  HGLOBAL hDib = DeviceBitmapToDib(hImage);
  if (hDib == NULL) return false;
  ClipboardScope clipboard(m_hWnd);
  if (!clipboard.IsOpen() || !::EmptyClipboard() || ::SetClipboardData(CF_DIB, hDib) == NULL) {
    ::GlobalFree(hDib);
    return false;
  }
  return true;
}

bool CExtImageEditWnd::CutToClipboard(bool bSelectionOnly, bool bRedraw) {
  if (!CanCut(bSelectionOnly)) return false;
  if (!CopyToClipboard(bSelectionOnly)) return false;
  const CRect rcSelection = GetSelection();
  const bool bSelection = !rcSelection.IsRectEmpty();
  const CRect rcArea = bSelection ? rcSelection : ImageRect();
  RecordAction(bSelection ? ACTION_SELECTION_CUT : ACTION_IMAGE_CUT);
  // What was cut leaves the image: the floating part is not merged back.
  GetCurrentData()->AttachFloating(NULL);
  ApplyFloatingSelection();
  FillImageArea(rcArea, m_clrSecondary);
  if (bRedraw) RedrawClearedArea(rcArea);
  return true;
}

bool CExtImageEditWnd::PasteFromClipboard(bool bRedraw) {
  if (!CanPaste() || GetSafeHwnd() == NULL || GetCurrentBitmap() == NULL) return false;
  SendMessage(WM_CANCELMODE);
  if (m_nCurrentTool != TOOL_SELECT) {
    SetCurrentTool(TOOL_SELECT);
    if (m_nCurrentTool != TOOL_SELECT) return false;
  }
  HBITMAP hPasted = NULL;
  {
    ClipboardScope clipboard(m_hWnd);
    if (!clipboard.IsOpen()) return false;
    hPasted = ReadClipboardBitmap();
  }
  if (hPasted == NULL) return false;
  RecordAction(ACTION_PASTE);
  ApplyFloatingSelection();
  IMAGEEDITDATA* pData = GetCurrentData();
  pData->AttachFloating(hPasted);
  const CPoint ptTopLeft = ClientToImagePoint(ViewRect().TopLeft(), false);
  const CPoint ptAt(std::max(0, int(ptTopLeft.x)), std::max(0, int(ptTopLeft.y)));
  pData->m_rcSelection.SetRect(ptAt.x, ptAt.y, ptAt.x + pData->m_nFloatingWidth,
                               ptAt.y + pData->m_nFloatingHeight);
  if (pData->m_clrTransparent != COLORREF(-1))
    m_clrSelectionTransparent = pData->m_clrTransparent;
  else if (m_clrSecondary != COLORREF(-1))
    m_clrSelectionTransparent = m_clrSecondary;
  OnSelectionChanged(pData->m_rcSelection, false);
  if (bRedraw) RedrawNow();
  return true;
}
