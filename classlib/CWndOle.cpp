// The window members of OLE control hosting: a CWnd becomes the window of
// a control hosted in place in its parent.
#include "classlib/COleControlContainer.h"

BOOL CWnd::CreateControl(REFCLSID clsid, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID, CFile* pPersist, BOOL bStorage,
                         BSTR bstrLicKey) {
  ASSERT(m_hWnd == NULL);
  if (m_hWnd != NULL || pParentWnd->GetSafeHwnd() == NULL)
    return FALSE;
  COleControlContainer* pCont = COleControlContainer::ForWindow(pParentWnd);
  if (pCont == NULL)
    return FALSE;
  return pCont->CreateControl(this, clsid, lpszWindowName, dwStyle, rect, nID, pPersist, bStorage,
                              bstrLicKey);
}

BOOL CWnd::CreateControl(LPCSTR pszClass, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID, CFile* pPersist, BOOL bStorage,
                         BSTR bstrLicKey) {
  if (pszClass == NULL || !AfxOleInit())
    return FALSE;
  // A class id in braces, else a program id.
  WCHAR szClass[256];
  if (::MultiByteToWideChar(CP_ACP, 0, pszClass, -1, szClass, 256) == 0)
    return FALSE;
  CLSID clsid;
  const HRESULT hr = szClass[0] == L'{' ? ::CLSIDFromString(szClass, &clsid)
                                        : ::CLSIDFromProgID(szClass, &clsid);
  if (FAILED(hr))
    return FALSE;
  return CreateControl(clsid, lpszWindowName, dwStyle, rect, pParentWnd, nID, pPersist, bStorage,
                       bstrLicKey);
}

LPUNKNOWN CWnd::GetControlUnknown() {
  if (m_pCtrlSite != NULL)
    return m_pCtrlSite->GetControlUnknown();
  // A control made from a dialog template has no window object of its
  // own: its container knows it by its window.
  if (m_hWnd == NULL)
    return NULL;
  COleControlContainer* pCont = COleControlContainer::FromHandle(::GetParent(m_hWnd));
  COleControlSite* pSite = pCont != NULL ? pCont->FindSite(m_hWnd) : NULL;
  return pSite != NULL ? pSite->GetControlUnknown() : NULL;
}
