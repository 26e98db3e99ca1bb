#include "uilib/menus/CExtPopupBaseWnd.h"

#include "uilib/foundation/CExtResourceManager.h"

IMPLEMENT_DYNCREATE(CExtPopupBaseWnd, CWnd)

CExtPopupBaseWnd::CExtPopupBaseWnd()
    : m_pPaintCookie(NULL), m_pfnPaintCallback(NULL), m_bCookieIsObject(false) {}

CExtPopupBaseWnd::~CExtPopupBaseWnd() {}

bool CExtPopupBaseWnd::IsRightToLeft() const {
  return g_ResourceManager->IsRightToLeft();
}

CObject* CExtPopupBaseWnd::GetPaintCookieObject() const {
  return m_bCookieIsObject ? static_cast<CObject*>(m_pPaintCookie) : NULL;
}

bool CExtPopupBaseWnd::HasDefaultPaintCallback() const { return false; }

void CExtPopupBaseWnd::GetContentRect(RECT& rcContent) const {
  ::SetRectEmpty(&rcContent);
  if (GetSafeHwnd() != NULL) ::GetClientRect(m_hWnd, &rcContent);
}

INT CExtPopupBaseWnd::GetShadowSize() const { return 0; }

void CExtPopupBaseWnd::SetPaintCookie(LPVOID pCookie,
                                      PFN_PAINT_COMBINED pfnCallback,
                                      bool bCookieIsObject) {
  m_pPaintCookie = pCookie;
  m_pfnPaintCallback = pfnCallback;
  m_bCookieIsObject = bCookieIsObject;
}
