#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"

#include "classlib/CDC.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

IMPLEMENT_DYNAMIC(CExtReportGridGroupAreaWnd, CWnd)

namespace {

const char g_lpszClassName[] = "Vantrex-ReportGroupArea";

// A group column's header picture, painted into the rectangle as the grid
// paints a header cell.
void PaintColumnPicture(CExtReportGridWnd& wndGrid, CDC& dc, CExtReportGridColumn* pColumn, const RECT& rc,
                        DWORD dwAreaFlags) {
  pColumn->PaintBackground(wndGrid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc, dwAreaFlags, 0);
  pColumn->PaintContent(wndGrid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc, dwAreaFlags, 0);
}

}  // namespace

CExtReportGridGroupAreaWnd::CExtReportGridGroupAreaWnd(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid),
      m_pPaintedColumn(NULL),
      m_bCreating(0),
      m_nMinHeight(34),
      m_nMaxItemWidth(200),
      m_rcMargins(10, 8, 10, 7),
      m_nDragPhase(DRAG_NONE) {
  RegisterGroupAreaClass();
}

CExtReportGridGroupAreaWnd::~CExtReportGridGroupAreaWnd() {}

bool CExtReportGridGroupAreaWnd::RegisterGroupAreaClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_GLOBALCLASS | CS_DBLCLKS);
}

bool CExtReportGridGroupAreaWnd::Create(CWnd* pParent, const RECT& rc, UINT nID, DWORD dwStyle) {
  if (!RegisterGroupAreaClass()) return false;
  m_bCreating = 1;
  // An area whose window failed deleted itself (PostNcDestroy).
  if (!CWnd::Create(g_lpszClassName, NULL, dwStyle, rc, pParent, nID, NULL)) return false;
  m_bCreating = 0;
  if (!InitGroupArea()) AfxThrowMemoryException();
  return true;
}

BOOL CExtReportGridGroupAreaWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterGroupAreaClass()) return FALSE;
  cs.lpszClass = g_lpszClassName;
  return CWnd::PreCreateWindow(cs);
}

void CExtReportGridGroupAreaWnd::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if (m_bCreating == 0) InitGroupArea();
}

void CExtReportGridGroupAreaWnd::PostNcDestroy() {
  if (m_pReportGrid != NULL && m_pReportGrid->m_pGroupArea == this) m_pReportGrid->m_pGroupArea = NULL;
  delete this;
}

bool CExtReportGridGroupAreaWnd::InitGroupArea() { return true; }

INT CExtReportGridGroupAreaWnd::GetMinHeight() const { return m_nMinHeight; }
INT CExtReportGridGroupAreaWnd::SetMinHeight(INT nHeight) { return m_nMinHeight = nHeight < 1 ? 1 : nHeight; }
INT CExtReportGridGroupAreaWnd::GetMaxItemWidth() const { return m_nMaxItemWidth; }
INT CExtReportGridGroupAreaWnd::SetMaxItemWidth(INT nWidth) { return m_nMaxItemWidth = nWidth < 1 ? 1 : nWidth; }
void CExtReportGridGroupAreaWnd::GetMargins(RECT& rcMargins) const { rcMargins = m_rcMargins; }
void CExtReportGridGroupAreaWnd::SetMargins(const RECT& rcMargins) {
  m_rcMargins.SetRect(rcMargins.left < 0 ? 0 : rcMargins.left, rcMargins.top < 0 ? 0 : rcMargins.top,
                      rcMargins.right < 0 ? 0 : rcMargins.right, rcMargins.bottom < 0 ? 0 : rcMargins.bottom);
}

CExtReportGridSortOrder* CExtReportGridGroupAreaWnd::GetSortOrder() {
  if (m_pReportGrid == NULL || m_pReportGrid->GetSafeHwnd() == NULL) return NULL;
  return &m_pReportGrid->GetReportSortOrder();
}

CSize CExtReportGridGroupAreaWnd::CalcItemSize(CExtReportGridColumn* pColumn) {
  CSize size = pColumn != NULL ? pColumn->CalcHeaderWidth() : CSize(0, 0);
  if (size.cx > GetMaxItemWidth()) size.cx = GetMaxItemWidth();
  return size;
}

CSize CExtReportGridGroupAreaWnd::GetItemSpacing() { return CSize(4, 9); }

void CExtReportGridGroupAreaWnd::GetConnectorPen(CPen* pPen, INT* pdx, INT* pdy) {
  if (pPen != NULL) {
    pPen->DeleteObject();
    pPen->CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT));
  }
  if (pdx != NULL) *pdx = 6;
  if (pdy != NULL) *pdy = 3;
}

bool CExtReportGridGroupAreaWnd::GetItemRect(INT nIndex, RECT& rcItem) {
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  if (pOrder == NULL || nIndex < 0 || nIndex >= pOrder->GetGroupCount()) return false;
  const CSize sizeSpacing = GetItemSpacing();
  CPoint pt(m_rcMargins.left, m_rcMargins.top);
  for (INT i = 0;; ++i) {
    const CSize size = CalcItemSize(pOrder->GetAt(i));
    if (i == nIndex) {
      rcItem = CRect(pt, size);
      return true;
    }
    pt.x += size.cx + sizeSpacing.cx;
    pt.y += sizeSpacing.cy;
  }
}

CSize CExtReportGridGroupAreaWnd::CalcLayoutSize() {
  CSize size(m_rcMargins.left + m_rcMargins.right, m_rcMargins.top + m_rcMargins.bottom);
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  const INT nCount = pOrder != NULL ? pOrder->GetGroupCount() : 0;
  const CSize sizeSpacing = GetItemSpacing();
  INT nPrevHeight = 0;
  for (INT i = 0; i < nCount; ++i) {
    const CSize sizeItem = CalcItemSize(pOrder->GetAt(i));
    size.cx += sizeItem.cx + (i > 0 ? sizeSpacing.cx : 0);
    size.cy += i == 0 ? sizeItem.cy : sizeSpacing.cy + sizeItem.cy - nPrevHeight;
    nPrevHeight = sizeItem.cy;
  }
  if (size.cy < GetMinHeight()) size.cy = GetMinHeight();
  return size;
}

bool CExtReportGridGroupAreaWnd::IsLive() {
  return GetSafeHwnd() != NULL && m_pReportGrid != NULL && m_pReportGrid->GetSafeHwnd() != NULL &&
         m_pReportGrid->IsGroupAreaVisible();
}

INT CExtReportGridGroupAreaWnd::HitTestItem(POINT ptClient, RECT* prcItem) {
  if (!IsLive()) return -1;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!rcClient.PtInRect(ptClient)) return -1;
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  const INT nCount = pOrder != NULL ? pOrder->GetGroupCount() : 0;
  for (INT i = 0; i < nCount; ++i) {
    CRect rcItem;
    if (GetItemRect(i, rcItem) && rcItem.PtInRect(ptClient)) {
      if (prcItem != NULL) *prcItem = rcItem;
      return i;
    }
  }
  return -1;
}

INT CExtReportGridGroupAreaWnd::HitTestDropIndex(POINT ptClient) {
  if (!IsLive()) return -1;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!rcClient.PtInRect(ptClient)) return -1;
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  const INT nCount = pOrder != NULL ? pOrder->GetGroupCount() : 0;
  for (INT i = 0; i < nCount; ++i) {
    CRect rcItem;
    if (GetItemRect(i, rcItem) && rcItem.left + rcItem.Width() / 2 > ptClient.x) return i;
  }
  return nCount;
}

bool CExtReportGridGroupAreaWnd::GetDropPosition(INT nIndex, POINT* pt, INT* pnHeight) {
  if (nIndex < 0 || !IsLive()) return false;
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  if (pOrder == NULL || nIndex > pOrder->GetGroupCount()) return false;
  CRect rcClient;
  GetClientRect(&rcClient);
  CPoint ptAt;
  INT nHeight = 0;
  const INT nCount = pOrder->GetGroupCount();
  if (nCount == 0) {
    ptAt.SetPoint(rcClient.left + m_rcMargins.left, rcClient.top + m_rcMargins.top);
    nHeight = rcClient.Height() - m_rcMargins.top - m_rcMargins.bottom;
    if (nHeight < 10) nHeight = 10;
  } else {
    CRect rcItem;
    GetItemRect(nIndex < nCount ? nIndex : nCount - 1, rcItem);
    ptAt.SetPoint(nIndex < nCount ? rcItem.left : rcItem.right, rcItem.top);
    nHeight = rcItem.Height();
  }
  if (pt != NULL) *pt = ptAt;
  if (pnHeight != NULL) *pnHeight = nHeight;
  return true;
}

void CExtReportGridGroupAreaWnd::OnSizeParent(AFX_SIZEPARENTPARAMS* pParams) {
  if (pParams == NULL || (GetStyle() & WS_VISIBLE) == 0) return;
  const INT nHeight = CalcLayoutSize().cy;
  const CRect rcBand(pParams->rect.left, pParams->rect.top, pParams->rect.right, pParams->rect.top + nHeight);
  pParams->rect.top += nHeight;
  pParams->sizeTotal.cy += nHeight;
  if (pParams->hDWP != NULL)
    pParams->hDWP = ::DeferWindowPos(pParams->hDWP, m_hWnd, NULL, rcBand.left, rcBand.top, rcBand.Width(),
                                     rcBand.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

void CExtReportGridGroupAreaWnd::OnPaintArea() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_pReportGrid == NULL || rcClient.IsRectEmpty()) return;
  CExtMemoryDC dc(&dcPaint, &rcClient, CExtMemoryDC::MEMDC_BUFFERED);
  PaintArea(dc, rcClient);
}

void CExtReportGridGroupAreaWnd::PaintArea(CDC& dc, const CRect& rcClient) {
  if (m_pReportGrid == NULL || rcClient.IsRectEmpty()) return;
  // The grid knows it paints its group area while this runs.
  struct PaintingFlag {
    BYTE& nFlags;
    explicit PaintingFlag(BYTE& n) : nFlags(n) { nFlags |= CExtReportGridWnd::REPORT_FLAG_PAINTING_GROUP_AREA; }
    ~PaintingFlag() { nFlags &= BYTE(~CExtReportGridWnd::REPORT_FLAG_PAINTING_GROUP_AREA); }
  } flag(m_pReportGrid->m_nReportGridFlags);
  dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_BTNSHADOW));
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF clrOldText = dc.SetTextColor(m_pReportGrid->GetItemColor(COLOR_BTNTEXT));
  CFont* pOldFont = dc.SelectObject(m_pReportGrid->GetDefaultFont());
  CExtReportGridSortOrder* pOrder = GetSortOrder();
  const INT nCount = pOrder != NULL ? pOrder->GetGroupCount() : 0;
  CString strEmpty;
  if (nCount == 0) m_pReportGrid->GetGroupAreaEmptyText(strEmpty);
  bool bPainted = false;
  if ((m_pReportGrid->GetScrollItemWndStyleEx() & CExtGridBaseWnd::GRID_EX_PAINTER_COLORS) != 0)
    bPainted = g_PaintManager->DrawReportGroupArea(dc, rcClient, m_pReportGrid,
                                                   nCount == 0 ? LPARAM(LPCSTR(strEmpty)) : 0);
  {
    CPen penConnector;
    INT dx = 0, dy = 0;
    GetConnectorPen(&penConnector, &dx, &dy);
    const INT nGapX = GetItemSpacing().cx;
    for (INT i = 0; i < nCount; ++i) {
      CRect rcItem;
      if (!GetItemRect(i, rcItem)) continue;
      if (i + 1 < nCount) {
        CPen* pOldPen = dc.SelectObject(&penConnector);
        dc.MoveTo(rcItem.right - dx, rcItem.bottom);
        dc.LineTo(rcItem.right - dx, rcItem.bottom + dy);
        dc.LineTo(rcItem.right + nGapX, rcItem.bottom + dy);
        dc.SelectObject(pOldPen);
      }
      PaintColumnPicture(*m_pReportGrid, dc, pOrder->GetAt(i), rcItem, 0);
    }
    // The painter drew the background and the empty text when it painted.
    if (!bPainted && nCount == 0 && !strEmpty.IsEmpty()) {
      CRect rcBox(m_rcMargins.left, m_rcMargins.top, rcClient.right - m_rcMargins.right,
                  rcClient.bottom - m_rcMargins.bottom);
      CRect rcMeasure(0, 0, 0, 0);
      dc.DrawText(strEmpty, &rcMeasure, DT_SINGLELINE | DT_CALCRECT);
      if (rcBox.Width() > rcMeasure.Width() + 8) rcBox.right = rcBox.left + rcMeasure.Width() + 8;
      dc.FillSolidRect(&rcBox, ::GetSysColor(COLOR_BTNFACE));
      // The prompt: the shadow, darkened where it would not read on the face (unreadable pair).
      dc.SetTextColor(
          CExtColorContrast::ReadableInk(::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNFACE)));
      rcBox.DeflateRect(4, 0);
      dc.DrawText(strEmpty, &rcBox, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
  }
  dc.SelectObject(pOldFont);
  dc.SetTextColor(clrOldText);
  dc.SetBkMode(nOldMode);
}

bool CExtReportGridGroupAreaWnd::OnRightButtonUp(POINT ptClient) {
  CRect rcItem;
  const INT nItem = HitTestItem(ptClient, &rcItem);
  if (nItem < 0) return false;
  CPoint ptScreen(ptClient);
  ClientToScreen(&ptScreen);
  ClientToScreen(&rcItem);
  m_pReportGrid->ShowHeaderContextMenu(this, GetSortOrder()->GetAt(nItem), ptScreen, &rcItem, &rcItem, 0);
  return true;
}

LRESULT CExtReportGridGroupAreaWnd::OnPaintItemContent(WPARAM wParam) {
  CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA* pData =
      reinterpret_cast<CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA*>(wParam);
  if (m_pPaintedColumn == NULL || pData == NULL || pData->m_pDC == NULL || m_pReportGrid == NULL) return 0;
  // A column unregistered while its image shows is gone.
  void* pValue = NULL;
  if (!m_pReportGrid->m_setColumns.Lookup(m_pPaintedColumn, pValue)) return 0;
  CDC& dc = *pData->m_pDC;
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF clrOldText = dc.SetTextColor(m_pReportGrid->GetItemColor(COLOR_BTNTEXT));
  CFont* pOldFont = dc.SelectObject(m_pReportGrid->GetDefaultFont());
  PaintColumnPicture(*m_pReportGrid, dc, m_pPaintedColumn, pData->m_rcItem, 0x101 | 0x200);
  dc.SelectObject(pOldFont);
  dc.SetTextColor(clrOldText);
  dc.SetBkMode(nOldMode);
  return 1;
}

LRESULT CExtReportGridGroupAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      return Default();
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaintArea();
      return 0;
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      CRect rcClient;
      GetClientRect(&rcClient);
      if (pDC != NULL) PaintArea(*pDC, rcClient);
      return 0;
    }
    case WM_SIZEPARENT:
      OnSizeParent(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
      return 0;
    case WM_RBUTTONUP:
      if (OnRightButtonUp(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))))) return 0;
      break;
    case WM_LBUTTONDOWN:
      if (TrackItemPress(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))))) return 0;
      break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS:
    case WM_ACTIVATEAPP:
    case WM_SYSCOMMAND:
      OnDragCancelMessage(message, lParam);
      break;
    default:
      if (message == CExtContentExpandWnd::g_nMsgPaintItemContent) return OnPaintItemContent(wParam);
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
