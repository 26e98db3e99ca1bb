// The device-context members and classes that need a window.
#include "classlib/CDC.h"

#include "classlib/CException.h"
#include "classlib/CWnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWnd* CDC::GetWindow() const {
  return m_hDC != NULL ? CWnd::FromHandle(::WindowFromDC(m_hDC)) : NULL;
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd) {
  return ::ExcludeUpdateRgn(m_hDC, pWnd != NULL ? pWnd->GetSafeHwnd() : NULL);
}

// CPaintDC, CClientDC, CWindowDC -------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
  ZeroMemory(&m_ps, sizeof(m_ps));
  if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
    AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->GetSafeHwnd() : NULL) {
  if (!Attach(::GetDC(m_hWnd)))
    AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->GetSafeHwnd() : NULL) {
  if (!Attach(::GetWindowDC(m_hWnd)))
    AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
