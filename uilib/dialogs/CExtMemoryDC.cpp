#include "uilib/dialogs/CExtMemoryDC.h"

CExtMemoryDC::CExtMemoryDC(CDC* pDC, const RECT* pRect, DWORD nFlags)
    : m_pDC(pDC), m_bMemoryBitmap(false), m_hBitmap(NULL), m_hOldBitmap(NULL) {
  ::SetRectEmpty(&m_rect);
  if (m_pDC == NULL || m_pDC->GetSafeHdc() == NULL) {
    m_pDC = NULL;
    return;
  }
  if (pRect != NULL)
    m_rect = *pRect;
  else
    m_pDC->GetClipBox(&m_rect);
  const int nWidth = m_rect.right - m_rect.left;
  const int nHeight = m_rect.bottom - m_rect.top;
  if ((nFlags & MDCOPT_TO_MEMORY) != 0 && nWidth > 0 && nHeight > 0) {
    HDC hDC = ::CreateCompatibleDC(m_pDC->GetSafeHdc());
    if (hDC != NULL) {
      if ((nFlags & MDCOPT_FORCE_BLACK_AND_WHITE) != 0)
        m_hBitmap = ::CreateBitmap(nWidth, nHeight, 1, 1, NULL);
      else
        m_hBitmap =
            ::CreateCompatibleBitmap(m_pDC->GetSafeHdc(), nWidth, nHeight);
      if (m_hBitmap != NULL) {
        m_hOldBitmap = ::SelectObject(hDC, m_hBitmap);
        // The memory bitmap's origin is the rectangle's top-left corner.
        ::SetWindowOrgEx(hDC, m_rect.left, m_rect.top, NULL);
        if ((nFlags & MDCOPT_FILL_BITS) != 0) {
          const COLORREF clrBack = ::GetBkColor(m_pDC->GetSafeHdc());
          const COLORREF clrOld = ::SetBkColor(hDC, clrBack);
          ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &m_rect, NULL, 0, NULL);
          ::SetBkColor(hDC, clrOld);
        }
        Attach(hDC);
        m_bMemoryBitmap = true;
        return;
      }
      ::DeleteDC(hDC);
    }
  }
  // Unbuffered: draw straight into the target.
  Attach(m_pDC->GetSafeHdc());
}

CExtMemoryDC::~CExtMemoryDC() { CommitToTarget(true); }

void CExtMemoryDC::CommitToTarget(bool bCopy) {
  if (m_pDC == NULL) return;
  if (m_bMemoryBitmap) {
    HDC hDC = Detach();
    if (bCopy)
      ::BitBlt(m_pDC->GetSafeHdc(), m_rect.left, m_rect.top,
               m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, hDC,
               m_rect.left, m_rect.top, SRCCOPY);
    ::SelectObject(hDC, m_hOldBitmap);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(hDC);
    m_hBitmap = NULL;
    m_hOldBitmap = NULL;
    m_bMemoryBitmap = false;
  } else {
    Detach();
  }
  m_pDC = NULL;
}
