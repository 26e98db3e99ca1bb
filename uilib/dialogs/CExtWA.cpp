#include "uilib/dialogs/CExtWA.h"

#include <ole2.h>

#include <utility>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/COleControlContainer.h"

CExtWABase::CExtWABase()
    : m_nWaFlags(__EWAF_APPLY_MIN_TRACK),
      m_sizeMinTrack(0, 0),
      m_sizeMaxTrack(0, 0),
      m_ptMaxPos(0, 0),
      m_sizeMaxSize(0, 0),
      m_mapAnchors(10) {
  m_mapAnchors.InitHashTable(17);
}

CExtWABase::~CExtWABase() {}

// Geometry ------------------------------------------------------------------------

CExtWABase::RDI_t CExtWABase::MakeAnchor(const RECT& rcChild, int cx, int cy, int x1Percent,
                                         int y1Percent, int x2Percent, int y2Percent) {
  RDI_t rdi;
  rdi.m_nX1Percent = x1Percent;
  rdi.m_nY1Percent = y1Percent;
  rdi.m_nX2Percent = x2Percent;
  rdi.m_nY2Percent = y2Percent;
  // Integer division truncating toward zero; PlaceAnchor rounds instead, so
  // a child at 50 % may land one pixel off its template position.
  rdi.m_nX1Offset = rcChild.left - (cx * x1Percent) / 100;
  rdi.m_nY1Offset = rcChild.top - (cy * y1Percent) / 100;
  rdi.m_nX2Offset = rcChild.right - (cx * x2Percent) / 100;
  rdi.m_nY2Offset = rcChild.bottom - (cy * y2Percent) / 100;
  return rdi;
}

RECT CExtWABase::PlaceAnchor(const RDI_t& rdi, int cx, int cy) {
  RECT rc;
  rc.left = ::MulDiv(cx, rdi.m_nX1Percent, 100) + rdi.m_nX1Offset;
  rc.top = ::MulDiv(cy, rdi.m_nY1Percent, 100) + rdi.m_nY1Offset;
  rc.right = ::MulDiv(cx, rdi.m_nX2Percent, 100) + rdi.m_nX2Offset;
  rc.bottom = ::MulDiv(cy, rdi.m_nY2Percent, 100) + rdi.m_nY2Offset;
  return rc;
}

RECT CExtWABase::ChildRectInClient(HWND hWndParent, HWND hWndChild) {
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(hWndChild, &rc);
  ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<POINT*>(&rc), 2);
  // A right-to-left parent mirrors the horizontal axis.
  if (rc.left > rc.right) std::swap(rc.left, rc.right);
  return rc;
}

// Steps ---------------------------------------------------------------------------

bool CExtWABase::AnchorChildImpl(CWnd* pWnd, HWND hWndChild, int x1Percent, int y1Percent,
                                 int x2Percent, int y2Percent) {
  if (x1Percent == -1 && y1Percent == -1) return false;
  HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL || !::IsWindow(hWnd) || hWndChild == NULL || !::IsWindow(hWndChild) ||
      !::IsChild(hWnd, hWndChild))
    return false;
  RECT rcClient;
  ::GetClientRect(hWnd, &rcClient);
  const RECT rcChild = ChildRectInClient(hWnd, hWndChild);
  if (x2Percent == -1 && y2Percent == -1) {
    x2Percent = x1Percent;
    y2Percent = y1Percent;
  }
  m_mapAnchors.SetAt(hWndChild, MakeAnchor(rcChild, rcClient.right - rcClient.left,
                                           rcClient.bottom - rcClient.top, x1Percent,
                                           y1Percent, x2Percent, y2Percent));
  return true;
}

HWND CExtWABase::FindChildById(CWnd* pWnd, UINT nIdChild) {
  HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL) return NULL;
  HWND hWndChild = NULL;
  if (pWnd->m_pCtrlCont != NULL) {
    COleControlSite* pSite = pWnd->m_pCtrlCont->FindItem(nIdChild);
    if (pSite != NULL) hWndChild = pSite->m_hWnd;
  }
  if (hWndChild == NULL) hWndChild = ::GetDlgItem(hWnd, int(nIdChild));
  return hWndChild != NULL && ::IsWindow(hWndChild) ? hWndChild : NULL;
}

void CExtWABase::RepositionImpl(CWnd* pWnd, int cx, int cy) {
  HWND hWnd = pWnd->GetSafeHwnd();
  if (m_mapAnchors.GetCount() == 0 || hWnd == NULL) return;
  if (cx < 0 || cy < 0) {
    RECT rcClient;
    ::GetClientRect(hWnd, &rcClient);
    cx = rcClient.right - rcClient.left;
    cy = rcClient.bottom - rcClient.top;
  }

  // All children move together; the ones that stay are left out.
  std::vector<HWND> dead;
  HDWP hDwp = ::BeginDeferWindowPos(int(m_mapAnchors.GetCount()));
  POSITION pos = m_mapAnchors.GetStartPosition();
  while (pos != NULL) {
    HWND hWndChild = NULL;
    RDI_t rdi;
    m_mapAnchors.GetNextAssoc(pos, hWndChild, rdi);
    if (!::IsWindow(hWndChild)) {
      dead.push_back(hWndChild);
      continue;
    }
    const RECT rcNew = PlaceAnchor(rdi, cx, cy);
    const RECT rcOld = ChildRectInClient(hWnd, hWndChild);
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (rcNew.left == rcOld.left && rcNew.top == rcOld.top) nFlags |= SWP_NOMOVE;
    if (rcOld.right - rcOld.left == rcNew.right - rcNew.left &&
        rcOld.bottom - rcOld.top == rcNew.bottom - rcNew.top)
      nFlags |= SWP_NOSIZE;
    if ((nFlags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) continue;
    if (hDwp != NULL)
      hDwp = ::DeferWindowPos(hDwp, hWndChild, NULL, rcNew.left, rcNew.top,
                              rcNew.right - rcNew.left, rcNew.bottom - rcNew.top, nFlags);
    else  // no batch could be had: each child moves on its own
      ::SetWindowPos(hWndChild, NULL, rcNew.left, rcNew.top, rcNew.right - rcNew.left,
                     rcNew.bottom - rcNew.top, nFlags);
  }
  if (hDwp != NULL) ::EndDeferWindowPos(hDwp);
  for (HWND hWndDead : dead) m_mapAnchors.RemoveKey(hWndDead);

  // Hosted OLE controls are also told their extent and clipping rectangle.
  if ((pWnd->m_nFlags & WF_OLECTLCONTAINER) == 0 && pWnd->m_pCtrlCont == NULL) return;
  pos = m_mapAnchors.GetStartPosition();
  while (pos != NULL) {
    HWND hWndChild = NULL;
    RDI_t rdi;
    m_mapAnchors.GetNextAssoc(pos, hWndChild, rdi);
    CWnd* pWndChild = CWnd::FromHandlePermanent(hWndChild);
    if (!::IsWindow(hWndChild) || pWndChild == NULL || pWndChild->m_pCtrlSite == NULL) continue;
    IUnknown* pUnknown = pWndChild->GetControlUnknown();
    if (pUnknown == NULL) continue;
    IOleObject* pObject = NULL;
    if (FAILED(pUnknown->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject))) ||
        pObject == NULL)
      continue;
    IOleInPlaceObject* pInPlace = NULL;
    if (SUCCEEDED(pUnknown->QueryInterface(IID_IOleInPlaceObject,
                                           reinterpret_cast<void**>(&pInPlace))) &&
        pInPlace != NULL) {
      RECT rcClient;
      ::GetClientRect(hWnd, &rcClient);
      const RECT rcChild = ChildRectInClient(hWnd, hWndChild);
      SIZE size = {rcChild.right - rcChild.left, rcChild.bottom - rcChild.top};
      {
        CClientDC dc(pWndChild);
        dc.DPtoHIMETRIC(&size);
      }
      pObject->SetExtent(DVASPECT_CONTENT, &size);
      pInPlace->SetObjectRects(&rcChild, &rcClient);
      pInPlace->Release();
    }
    pObject->Release();
  }
}

void CExtWABase::ApplyTrackingSizes(MINMAXINFO* pMmi) const {
  if (pMmi == NULL || (m_nWaFlags & __EWAF_MIN_TRACK_CAPTURED) == 0) return;
  if ((m_nWaFlags & __EWAF_APPLY_MIN_TRACK) != 0) {
    pMmi->ptMinTrackSize.x = m_sizeMinTrack.cx;
    pMmi->ptMinTrackSize.y = m_sizeMinTrack.cy;
  }
  if ((m_nWaFlags & __EWAF_APPLY_MAX_TRACK) != 0) {
    pMmi->ptMaxTrackSize.x = m_sizeMaxTrack.cx;
    pMmi->ptMaxTrackSize.y = m_sizeMaxTrack.cy;
  }
  if ((m_nWaFlags & __EWAF_APPLY_MAX_POSITION) != 0) {
    pMmi->ptMaxPosition.x = m_ptMaxPos.cx;
    pMmi->ptMaxPosition.y = m_ptMaxPos.cy;
    pMmi->ptMaxSize.x = m_sizeMaxSize.cx;
    pMmi->ptMaxSize.y = m_sizeMaxSize.cy;
  }
}

bool CExtWABase::OnSizeAfter(CWnd* pWnd, WPARAM nType, LPARAM lParam, int* pcx, int* pcy) {
  HWND hWnd = pWnd->GetSafeHwnd();
  if (nType == SIZE_MINIMIZED || hWnd == NULL || !::IsWindow(hWnd)) return false;
  if ((m_nWaFlags & __EWAF_MIN_TRACK_CAPTURED) == 0) {
    // The platform sends the first WM_SIZE while the dialog is made: its
    // window is then the size the template gives.
    RECT rcWnd;
    ::GetWindowRect(hWnd, &rcWnd);
    m_sizeMinTrack = CSize(rcWnd.right - rcWnd.left, rcWnd.bottom - rcWnd.top);
    m_nWaFlags |= __EWAF_MIN_TRACK_CAPTURED;
    *pcx = *pcy = -1;
    return true;
  }
  if (nType == SIZE_MAXSHOW || nType == SIZE_MAXHIDE) return false;
  *pcx = LOWORD(lParam);
  *pcy = HIWORD(lParam);
  return true;
}
