#include "app/CSimpleHtmlView.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtDcScopes.h"

namespace {

const int kPageMargin = 8;
const int kBodyHeight = 16;     // pixels, the usual reading size of a page
const int kHeadingHeight = 19;  // a level-three heading

}  // namespace

BEGIN_MESSAGE_MAP(CSimpleHtmlView, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_MOUSEWHEEL()
  ON_WM_KEYDOWN()
  ON_WM_LBUTTONDOWN()
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CSimpleHtmlView::CSimpleHtmlView()
    : m_nContentHeight(0), m_nScrollY(0), m_cxLayout(-1), m_hBackground(NULL) {}

CSimpleHtmlView::~CSimpleHtmlView() {
  if (m_hBackground != NULL) ::DeleteObject(m_hBackground);
}

BOOL CSimpleHtmlView::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) {
  if (m_fontBody.GetSafeHandle() == NULL)
    m_fontBody.CreateFont(-kBodyHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_ROMAN, "Times New Roman");
  if (m_fontHeading.GetSafeHandle() == NULL)
    m_fontHeading.CreateFont(-kHeadingHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "Times New Roman");
  if (m_fontBody.GetSafeHandle() == NULL || m_fontHeading.GetSafeHandle() == NULL) return FALSE;
  LPCTSTR lpszClass =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
  return CWnd::Create(lpszClass, NULL, dwStyle, rect, pParent, nID);
}

void CSimpleHtmlView::PostNcDestroy() {
  if (m_hBackground != NULL) ::DeleteObject(m_hBackground);
  m_hBackground = NULL;
  m_lines.clear();
}

int CSimpleHtmlView::GetLineHeight() const { return kBodyHeight + 3; }

void CSimpleHtmlView::SetHtml(const CString& strHtml) {
  m_document.Parse(strHtml, size_t(strHtml.GetLength()));
  LoadBackground();
  m_nScrollY = 0;
  m_cxLayout = -1;
  Relayout();
  if (GetSafeHwnd() != NULL) Invalidate(FALSE);
}

void CSimpleHtmlView::LoadBackground() {
  if (m_hBackground != NULL) ::DeleteObject(m_hBackground);
  m_hBackground = NULL;
  std::string strModule;
  UINT nId = 0;
  if (!CSimpleHtmlDocument::ParseBitmapAddress(m_document.m_strBackground, strModule, nId))
    return;
  // Only a module the process has loaded already: an address never loads code.
  HMODULE hModule = ::GetModuleHandleA(strModule.c_str());
  if (hModule == NULL) return;
  m_hBackground = static_cast<HBITMAP>(
      ::LoadImageA(hModule, MAKEINTRESOURCE(nId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

void CSimpleHtmlView::Relayout() {
  if (GetSafeHwnd() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.Width() != m_cxLayout) {
    CClientDC dc(this);
    const CSimpleHtmlDocument::Metrics metrics = {
        static_cast<HFONT>(m_fontBody.GetSafeHandle()),
        static_cast<HFONT>(m_fontHeading.GetSafeHandle()), kPageMargin};
    m_nContentHeight = m_document.Layout(dc.GetSafeHdc(), metrics, rcClient.Width(), m_lines);
    m_cxLayout = rcClient.Width();
  }
  UpdateScrollBar();
}

int CSimpleHtmlView::GetMaxScroll() const {
  if (GetSafeHwnd() == NULL) return 0;
  CRect rcClient;
  GetClientRect(&rcClient);
  return m_nContentHeight > rcClient.Height() ? m_nContentHeight - rcClient.Height() : 0;
}

void CSimpleHtmlView::UpdateScrollBar() {
  if (m_nScrollY > GetMaxScroll()) m_nScrollY = GetMaxScroll();
  CRect rcClient;
  GetClientRect(&rcClient);
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = m_nContentHeight > 0 ? m_nContentHeight - 1 : 0;
  si.nPage = UINT(rcClient.Height() > 0 ? rcClient.Height() : 0);
  si.nPos = m_nScrollY;
  ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
}

void CSimpleHtmlView::ScrollTo(int y) {
  const int nMax = GetMaxScroll();
  if (y > nMax) y = nMax;
  if (y < 0) y = 0;
  if (y == m_nScrollY) return;
  m_nScrollY = y;
  ::SetScrollPos(m_hWnd, SB_VERT, y, TRUE);
  Invalidate(FALSE);
}

// Painting ---------------------------------------------------------------------------------

BOOL CSimpleHtmlView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }  // painted whole

void CSimpleHtmlView::OnPaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CExtMemoryDC dc(&dcPaint, &rcClient, CExtMemoryDC::MEMDC_BUFFERED);
  Paint(dc, rcClient);
}

void CSimpleHtmlView::Paint(CDC& dc, const CRect& rcClient) {
  const HDC hDC = dc.GetSafeHdc();
  // The background scrolls with the page, as a browser's does.
  BITMAP bm = {};
  HBRUSH hBrush = NULL;
  if (m_hBackground != NULL && ::GetObjectA(m_hBackground, sizeof(bm), &bm) != 0 &&
      bm.bmHeight > 0)
    hBrush = ::CreatePatternBrush(m_hBackground);
  if (hBrush != NULL) {
    POINT ptOld;
    ::SetBrushOrgEx(hDC, 0, -(m_nScrollY % bm.bmHeight), &ptOld);
    ::FillRect(hDC, &rcClient, hBrush);
    ::SetBrushOrgEx(hDC, ptOld.x, ptOld.y, NULL);
    ::DeleteObject(hBrush);
  } else {
    dc.FillSolidRect(&rcClient, RGB(255, 255, 255));
  }
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  CExtDcTextColorScope colorScope(hDC, RGB(0, 0, 0));
  // Lines lie in document order: the first one the client shows is found by
  // halving, and painting stops after the last.
  const int yFirst = rcClient.top + m_nScrollY;
  auto it = std::lower_bound(m_lines.begin(), m_lines.end(), yFirst,
                             [](const CSimpleHtmlDocument::Line& line, int y) {
                               return line.y + line.cy <= y;
                             });
  // The words of a line are placed as it is painted: the layout keeps no
  // positions, only the lines' items.
  const CSimpleHtmlDocument::Metrics metrics = {static_cast<HFONT>(m_fontBody.GetSafeHandle()),
                                                static_cast<HFONT>(m_fontHeading.GetSafeHandle()),
                                                kPageMargin};
  std::vector<CSimpleHtmlDocument::Run> runs;
  for (; it != m_lines.end(); ++it) {
    const CSimpleHtmlDocument::Line& line = *it;
    const int yTop = line.y - m_nScrollY;
    if (yTop >= rcClient.bottom) break;
    if (yTop + line.cy <= rcClient.top) continue;
    m_document.GetLineRuns(hDC, metrics, line, runs);
    CExtDcSelectScope fontScope(hDC, line.bHeading ? m_fontHeading.GetSafeHandle()
                                                   : m_fontBody.GetSafeHandle());
    for (const CSimpleHtmlDocument::Run& run : runs)
      ::TextOutA(hDC, run.x, yTop, run.strText.c_str(), int(run.strText.size()));
  }
}

// Scrolling ----------------------------------------------------------------------------------

void CSimpleHtmlView::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Relayout();
  Invalidate(FALSE);
}

void CSimpleHtmlView::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
  CRect rcClient;
  GetClientRect(&rcClient);
  const int nPage = rcClient.Height() > GetLineHeight() ? rcClient.Height() - GetLineHeight()
                                                        : GetLineHeight();
  switch (nSBCode) {
    case SB_LINEUP: ScrollTo(m_nScrollY - GetLineHeight()); break;
    case SB_LINEDOWN: ScrollTo(m_nScrollY + GetLineHeight()); break;
    case SB_PAGEUP: ScrollTo(m_nScrollY - nPage); break;
    case SB_PAGEDOWN: ScrollTo(m_nScrollY + nPage); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(GetMaxScroll()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit position: the message's own is cut to 16 bits.
      SCROLLINFO si = {};
      si.cbSize = sizeof(si);
      si.fMask = SIF_TRACKPOS;
      if (::GetScrollInfo(m_hWnd, SB_VERT, &si)) ScrollTo(si.nTrackPos);
      break;
    }
    default: break;
  }
}

BOOL CSimpleHtmlView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  UINT nLines = 3;
  ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
  if (nLines == WHEEL_PAGESCROLL) {
    CRect rcClient;
    GetClientRect(&rcClient);
    ScrollTo(m_nScrollY - zDelta * rcClient.Height() / WHEEL_DELTA);
  } else {
    ScrollTo(m_nScrollY - zDelta * int(nLines) * GetLineHeight() / WHEEL_DELTA);
  }
  return TRUE;
}

void CSimpleHtmlView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_UP: OnVScroll(SB_LINEUP, 0, NULL); break;
    case VK_DOWN: OnVScroll(SB_LINEDOWN, 0, NULL); break;
    case VK_PRIOR: OnVScroll(SB_PAGEUP, 0, NULL); break;
    case VK_NEXT:
    case VK_SPACE: OnVScroll(SB_PAGEDOWN, 0, NULL); break;
    case VK_HOME: OnVScroll(SB_TOP, 0, NULL); break;
    case VK_END: OnVScroll(SB_BOTTOM, 0, NULL); break;
    default: CWnd::OnKeyDown(nChar, nRepCnt, nFlags); break;
  }
}

void CSimpleHtmlView::OnLButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  CWnd::OnLButtonDown(nFlags, point);
}

UINT CSimpleHtmlView::OnGetDlgCode() { return DLGC_WANTARROWS; }
