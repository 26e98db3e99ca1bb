#pragma once
// OLE drag and drop, receiving side:
//   COleDataObject  the data of a drag (or any IDataObject) read by format
//   COleDropTarget  a window's drop target: register it, then override
//                   the drag-enter/over/leave/drop/drop-ex/drag-scroll
//                   operations
//
// Points given to the operations are in the client coordinates of the
// registered window. OLE is initialised on the thread when a target is
// registered.

#include <ole2.h>

#include "classlib/CCmdTarget.h"
#include "classlib/CRect.h"

class CFile;
class CWnd;

typedef DWORD DROPEFFECT;

// COleDataObject ----------------------------------------------------------------

class COleDataObject {
 public:
  COleDataObject();
  ~COleDataObject();
  COleDataObject(const COleDataObject&) = delete;
  COleDataObject& operator=(const COleDataObject&) = delete;

// Operations
  // With bAutoRelease the object releases the interface when it lets go.
  void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
  LPDATAOBJECT Detach();
  void Release();
  LPDATAOBJECT GetIDataObject(BOOL bAddRef);

// Reading
  BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
  // The medium the caller releases (ReleaseStgMedium).
  BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = NULL);
  // A copy in global memory the caller frees, NULL when not available.
  HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
  // The data as a file in memory, positioned at its start; the caller
  // deletes it. NULL when the format is not available.
  CFile* GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);

 protected:
  LPDATAOBJECT m_lpDataObject;
  BOOL m_bAutoRelease;
};

// COleDropTarget ----------------------------------------------------------------

class COleDropTarget : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropTarget)

 public:
  COleDropTarget();
  // Revokes a registration that is still in place.
  ~COleDropTarget() override;

// Operations
  // Makes this object the drop target of the window until Revoke or the
  // window's destruction; FALSE when OLE is not available or the window
  // already has a target.
  BOOL Register(CWnd* pWnd);
  virtual void Revoke();
  HWND GetRegisteredWindow() const { return m_hWnd; }

// Overridables
  // Effects are DROPEFFECT_* values; the bases refuse every drop.
  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                 CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                CPoint point);
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                      CPoint point);
  // (DROPEFFECT)-1: not handled here, OnDrop decides with dropDefault.
  virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                              DROPEFFECT dropList, CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);
  // DROPEFFECT_SCROLL (with an effect) while the window scrolls under the
  // drag; the enter and over operations are then skipped.
  virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

// Implementation
  class CDropTargetObject;
  friend class CDropTargetObject;

 protected:
  HWND m_hWnd;
  CDropTargetObject* m_pDropTarget;  // the COM face while registered
  COleDataObject m_dataObject;       // the data of the drag in progress
  DROPEFFECT m_dropEffectLast;       // the last effect answered
};
