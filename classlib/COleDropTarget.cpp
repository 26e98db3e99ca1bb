// OLE drag and drop, receiving side: data objects and drop targets.
#include "classlib/COleDropTarget.h"

#include <commctrl.h>

#include "classlib/AfxComObject.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "classlib/COleControlContainer.h"
#include "classlib/CWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {

void FillFormatEtc(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, FORMATETC& formatEtc) {
  if (lpFormatEtc != NULL) {
    formatEtc = *lpFormatEtc;
    formatEtc.cfFormat = cfFormat;
    return;
  }
  formatEtc.cfFormat = cfFormat;
  formatEtc.ptd = NULL;
  formatEtc.dwAspect = DVASPECT_CONTENT;
  formatEtc.lindex = -1;
  formatEtc.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
}

// Reads a whole stream; an unreadable or oversized stream fails.
bool ReadStream(IStream* pStream, std::vector<BYTE>& bytes) {
  const size_t kMaxBytes = 256u * 1024u * 1024u;
  BYTE buffer[4096];
  for (;;) {
    ULONG nRead = 0;
    const HRESULT hr = pStream->Read(buffer, sizeof(buffer), &nRead);
    if (FAILED(hr))
      return false;
    if (bytes.size() + nRead > kMaxBytes)
      return false;
    bytes.insert(bytes.end(), buffer, buffer + nRead);
    if (hr == S_FALSE || nRead == 0)
      return true;
  }
}

}  // namespace

// COleDataObject ----------------------------------------------------------------

COleDataObject::COleDataObject() : m_lpDataObject(NULL), m_bAutoRelease(TRUE) {}

COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
  Release();
  m_lpDataObject = lpDataObject;
  m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach() {
  LPDATAOBJECT lpDataObject = m_lpDataObject;
  m_lpDataObject = NULL;
  return lpDataObject;
}

void COleDataObject::Release() {
  if (m_lpDataObject != NULL && m_bAutoRelease)
    m_lpDataObject->Release();
  m_lpDataObject = NULL;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef) {
  if (bAddRef && m_lpDataObject != NULL)
    m_lpDataObject->AddRef();
  return m_lpDataObject;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == NULL)
    return FALSE;
  FORMATETC formatEtc;
  FillFormatEtc(cfFormat, lpFormatEtc, formatEtc);
  return m_lpDataObject->QueryGetData(&formatEtc) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium,
                             LPFORMATETC lpFormatEtc) {
  if (m_lpDataObject == NULL || lpStgMedium == NULL)
    return FALSE;
  FORMATETC formatEtc;
  FillFormatEtc(cfFormat, lpFormatEtc, formatEtc);
  ZeroMemory(lpStgMedium, sizeof(STGMEDIUM));
  return SUCCEEDED(m_lpDataObject->GetData(&formatEtc, lpStgMedium));
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  FORMATETC formatEtc;
  FillFormatEtc(cfFormat, lpFormatEtc, formatEtc);
  formatEtc.tymed = TYMED_HGLOBAL;
  STGMEDIUM medium;
  if (!GetData(cfFormat, &medium, &formatEtc))
    return NULL;
  if (medium.tymed != TYMED_HGLOBAL || medium.hGlobal == NULL) {
    ::ReleaseStgMedium(&medium);
    return NULL;
  }
  // The medium may belong to the source (pUnkForRelease): the caller gets
  // a copy of its own.
  const SIZE_T nSize = ::GlobalSize(medium.hGlobal);
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize != 0 ? nSize : 1);
  if (hCopy != NULL) {
    const void* pSource = ::GlobalLock(medium.hGlobal);
    void* pTarget = ::GlobalLock(hCopy);
    if (pSource != NULL && pTarget != NULL && nSize != 0)
      memcpy(pTarget, pSource, nSize);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(medium.hGlobal);
    if (pSource == NULL || pTarget == NULL) {
      ::GlobalFree(hCopy);
      hCopy = NULL;
    }
  }
  ::ReleaseStgMedium(&medium);
  return hCopy;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
  STGMEDIUM medium;
  if (!GetData(cfFormat, &medium, lpFormatEtc))
    return NULL;
  std::vector<BYTE> bytes;
  bool bOk = false;
  switch (medium.tymed) {
    case TYMED_HGLOBAL: {
      const SIZE_T nSize = ::GlobalSize(medium.hGlobal);
      const BYTE* p = static_cast<const BYTE*>(::GlobalLock(medium.hGlobal));
      if (p != NULL) {
        bytes.assign(p, p + nSize);
        ::GlobalUnlock(medium.hGlobal);
        bOk = true;
      }
      break;
    }
    case TYMED_ISTREAM:
      bOk = medium.pstm != NULL && ReadStream(medium.pstm, bytes);
      break;
    default:
      break;
  }
  ::ReleaseStgMedium(&medium);
  if (!bOk || bytes.size() > 0x7FFFFFFF)
    return NULL;
  CMemFile* pFile = new CMemFile;
  try {
    if (!bytes.empty())
      pFile->Write(bytes.data(), (UINT)bytes.size());
    pFile->SeekToBegin();
  } catch (CException* e) {
    e->Delete();
    delete pFile;
    return NULL;
  }
  return pFile;
}

// COleDropTarget's COM face -------------------------------------------------------

class COleDropTarget::CDropTargetObject : public IDropTarget {
 public:
  explicit CDropTargetObject(COleDropTarget* pOwner) : m_pOwner(pOwner) {}
  virtual ~CDropTargetObject() {}
  COleDropTarget* m_pOwner;  // NULL once revoked

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
      *ppv = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }

  STDMETHODIMP DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                         DWORD* pdwEffect) override {
    return AnswerEffect(pdwEffect, [&](DWORD dwAllowed) {
      HoldData(pDataObj);
      return m_pOwner->m_dropEffectLast = Filter(Hover(true, grfKeyState, pt), dwAllowed);
    });
  }
  STDMETHODIMP DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override {
    return AnswerEffect(pdwEffect, [&](DWORD dwAllowed) {
      return m_pOwner->m_dropEffectLast = Filter(Hover(false, grfKeyState, pt), dwAllowed);
    });
  }
  STDMETHODIMP DragLeave() override {
    if (m_pOwner == NULL)
      return S_OK;
    return Guard([&] {
      COleDropTarget* pOwner = m_pOwner;
      pOwner->OnDragLeave(CWnd::FromHandle(pOwner->m_hWnd));
      pOwner->m_dataObject.Release();
    });
  }
  STDMETHODIMP Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                    DWORD* pdwEffect) override {
    return AnswerEffect(pdwEffect, [&](DWORD dwAllowed) {
      COleDropTarget* pOwner = m_pOwner;
      HoldData(pDataObj);
      CWnd* pWnd = CWnd::FromHandle(pOwner->m_hWnd);
      const CPoint point = ClientPoint(pt);
      // The effect the target would answer here is the default of the drop.
      const DROPEFFECT dropDefault =
          Filter(pOwner->OnDragOver(pWnd, &pOwner->m_dataObject, grfKeyState, point), dwAllowed) &
          ~(DROPEFFECT)DROPEFFECT_SCROLL;
      DROPEFFECT result =
          pOwner->OnDropEx(pWnd, &pOwner->m_dataObject, dropDefault, dwAllowed, point);
      if (result == (DROPEFFECT)-1) {
        result = dropDefault != DROPEFFECT_NONE &&
                         pOwner->OnDrop(pWnd, &pOwner->m_dataObject, dropDefault, point)
                     ? dropDefault
                     : (DROPEFFECT)DROPEFFECT_NONE;
      }
      result &= dwAllowed;
      if (result == DROPEFFECT_NONE)
        pOwner->OnDragLeave(pWnd);  // the target clears its feedback
      pOwner->m_dataObject.Release();
      return result;
    });
  }

 private:
  CPoint ClientPoint(POINTL pt) const {
    POINT point = {pt.x, pt.y};
    ::ScreenToClient(m_pOwner->m_hWnd, &point);
    return CPoint(point);
  }
  // Scrolling first; the enter or over operation when the window does not
  // scroll.
  DROPEFFECT Hover(bool bEnter, DWORD grfKeyState, POINTL pt) {
    CWnd* pWnd = CWnd::FromHandle(m_pOwner->m_hWnd);
    const CPoint point = ClientPoint(pt);
    const DROPEFFECT scroll = m_pOwner->OnDragScroll(pWnd, grfKeyState, point);
    if ((scroll & DROPEFFECT_SCROLL) != 0)
      return scroll;
    return bEnter ? m_pOwner->OnDragEnter(pWnd, &m_pOwner->m_dataObject, grfKeyState, point)
                  : m_pOwner->OnDragOver(pWnd, &m_pOwner->m_dataObject, grfKeyState, point);
  }
  static DROPEFFECT Filter(DROPEFFECT effect, DWORD dwAllowed) {
    return effect & (dwAllowed | DROPEFFECT_SCROLL);
  }
  // The frame of the calls that answer an effect: the effect stays none
  // unless the owner, still registered, answers one from what the source
  // allows (passed to the answer).
  template <class F>
  HRESULT AnswerEffect(DWORD* pdwEffect, F&& answer) {
    if (pdwEffect == NULL)
      return E_INVALIDARG;
    const DWORD dwAllowed = *pdwEffect;
    *pdwEffect = DROPEFFECT_NONE;
    if (m_pOwner == NULL)
      return S_OK;
    return Guard([&] { *pdwEffect = answer(dwAllowed); });
  }
  // The owner holds the drag's data while the drag is over its window.
  void HoldData(IDataObject* pDataObj) {
    if (pDataObj != NULL)
      pDataObj->AddRef();
    m_pOwner->m_dataObject.Attach(pDataObj, TRUE);
  }
  // No exception leaves a COM method: it is reported and the drag refused.
  template <class F>
  HRESULT Guard(F&& body) {
    try {
      body();
      return S_OK;
    } catch (CException* e) {
      e->ReportError();
      e->Delete();
    } catch (...) {
      AfxCoreMessageBox("An unexpected error occurred during drag and drop.",
                        MB_OK | MB_ICONSTOP);
    }
    return E_UNEXPECTED;
  }
};

// COleDropTarget --------------------------------------------------------------------

namespace {

// A window being destroyed takes its registration with it: the target is
// revoked while the window still exists, so the system lets go of it.
const UINT_PTR kDropTargetSubclassId = 0x4F44;

LRESULT CALLBACK DropTargetWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR dwRefData) {
  if (message == WM_NCDESTROY)
    reinterpret_cast<COleDropTarget*>(dwRefData)->Revoke();
  return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

}  // namespace

COleDropTarget::COleDropTarget()
    : m_hWnd(NULL), m_pDropTarget(NULL), m_dropEffectLast(DROPEFFECT_NONE) {}

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd) {
  const HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL || m_hWnd != NULL || !AfxOleInit())
    return FALSE;
  CDropTargetObject* pObject = new CAfxComObject<CDropTargetObject>(this);
  const HRESULT hr = ::RegisterDragDrop(hWnd, pObject);
  if (FAILED(hr)) {
    pObject->m_pOwner = NULL;
    pObject->Release();
    return FALSE;
  }
  m_hWnd = hWnd;
  m_pDropTarget = pObject;
  ::SetWindowSubclass(hWnd, DropTargetWindowProc, kDropTargetSubclassId, (DWORD_PTR)this);
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (m_pDropTarget == NULL)
    return;
  if (::IsWindow(m_hWnd)) {
    ::RemoveWindowSubclass(m_hWnd, DropTargetWindowProc, kDropTargetSubclassId);
    ::RevokeDragDrop(m_hWnd);
  }
  m_pDropTarget->m_pOwner = NULL;
  m_pDropTarget->Release();
  m_pDropTarget = NULL;
  m_hWnd = NULL;
  m_dataObject.Release();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) {
  return (DROPEFFECT)-1;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }
