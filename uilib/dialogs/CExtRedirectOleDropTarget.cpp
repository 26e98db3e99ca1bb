#include "uilib/dialogs/CExtRedirectOleDropTarget.h"

CExtRedirectOleDropTarget::CExtRedirectOleDropTarget(COleDropTarget* pTarget, CWnd* pWndPassed,
                                                     CWnd* pWndToRegister)
    : m_pTarget(pTarget), m_pWndPassed(pWndPassed), m_pWndRegistered(pWndToRegister) {
  if (pWndToRegister != NULL) Register(pWndToRegister);
}

// Without a target every event is refused, as the base does.

DROPEFFECT CExtRedirectOleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject,
                                                  DWORD dwKeyState, CPoint point) {
  if (m_pTarget == NULL) return DROPEFFECT_NONE;
  return m_pTarget->OnDragEnter(Passed(pWnd), pDataObject, dwKeyState, point);
}

DROPEFFECT CExtRedirectOleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject,
                                                 DWORD dwKeyState, CPoint point) {
  if (m_pTarget == NULL) return DROPEFFECT_NONE;
  return m_pTarget->OnDragOver(Passed(pWnd), pDataObject, dwKeyState, point);
}

BOOL CExtRedirectOleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject,
                                       DROPEFFECT dropEffect, CPoint point) {
  if (m_pTarget == NULL) return FALSE;
  return m_pTarget->OnDrop(Passed(pWnd), pDataObject, dropEffect, point);
}

DROPEFFECT CExtRedirectOleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject,
                                               DROPEFFECT dropDefault, DROPEFFECT dropList,
                                               CPoint point) {
  if (m_pTarget == NULL) return DROPEFFECT(-1);
  return m_pTarget->OnDropEx(Passed(pWnd), pDataObject, dropDefault, dropList, point);
}

void CExtRedirectOleDropTarget::OnDragLeave(CWnd* pWnd) {
  if (m_pTarget != NULL) m_pTarget->OnDragLeave(Passed(pWnd));
}

DROPEFFECT CExtRedirectOleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
  if (m_pTarget == NULL) return DROPEFFECT_NONE;
  return m_pTarget->OnDragScroll(Passed(pWnd), dwKeyState, point);
}
