#include "app/CCard.h"

#include "classlib/CDC.h"

IMPLEMENT_DYNAMIC(CCard, CStatic)

BEGIN_MESSAGE_MAP(CCard, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CCard::CCard() : m_clrCard(RGB(255, 255, 255)), m_nColourIndex(kNoIndex), m_bSelectable(false) {}

BOOL CCard::Create(LPCTSTR /*lpszText*/, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID) {
  m_clrCard = RGB(255, 255, 255);
  m_bSelectable = true;
  return CStatic::Create("", dwStyle, rect, pParentWnd, nID);
}

void CCard::SetColour(COLORREF clr, int nIndex) {
  m_clrCard = clr;
  m_nColourIndex = nIndex;
  if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CCard::Clear() {
  m_bSelectable = false;
  m_clrCard = RGB(255, 255, 255);
  if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CCard::OnPaint() {
  // The card paints itself whole: the static control's own painting would
  // fill it with whatever brush the parent dialog answers for statics.
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, RGB(255, 255, 255));
  HRGN hRgn = ::CreateRoundRectRgn(rcClient.left, rcClient.top, rcClient.right, rcClient.bottom,
                                   3, 3);
  if (hRgn == NULL) return;
  HBRUSH hBrush = ::CreateSolidBrush(m_clrCard);
  if (hBrush != NULL) {
    ::FillRgn(dc.GetSafeHdc(), hRgn, hBrush);
    ::DeleteObject(hBrush);
  }
  ::DeleteObject(hRgn);
}
