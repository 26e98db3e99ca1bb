#pragma once
// CExtRedirectOleDropTarget: the drop target of a popup that covers part of
// a window. It hands every drag event to the covered window's own drop
// target, so that dragging over the popup behaves as dragging over the
// window beneath it. The window reported to that target is the given
// window, or the popup itself when none is given; points pass unchanged.

#include "classlib/COleDropTarget.h"

class CExtRedirectOleDropTarget : public COleDropTarget {
 public:
  // Registers the object as the drop target of pWndToRegister; a failed
  // registration leaves the object unregistered (GetRegisteredWindow is
  // then null). pTarget is not owned.
  CExtRedirectOleDropTarget(COleDropTarget* pTarget, CWnd* pWndPassed, CWnd* pWndToRegister);

  COleDropTarget* GetTarget() const { return m_pTarget; }

// COleDropTarget overrides
  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                         CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                        CPoint point) override;
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
              CPoint point) override;
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                      DROPEFFECT dropList, CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

 private:
  CWnd* Passed(CWnd* pWnd) const { return m_pWndPassed != NULL ? m_pWndPassed : pWnd; }

  COleDropTarget* m_pTarget;
  CWnd* m_pWndPassed;
  CWnd* m_pWndRegistered;
};
