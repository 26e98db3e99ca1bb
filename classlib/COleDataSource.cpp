// OLE drag and drop, giving side: data sources and drop sources.
#include "classlib/COleDataSource.h"

#include "classlib/AfxComObject.h"
#include "classlib/CException.h"
#include "classlib/COleControlContainer.h"
#include "classlib/CWnd.h"

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// No exception leaves a COM method: it is reported and the call fails.
template <class F>
HRESULT GuardCom(F&& body) {
  try {
    return body();
  } catch (CException* e) {
    e->ReportError();
    e->Delete();
  } catch (...) {
    AfxCoreMessageBox("An unexpected error occurred during drag and drop.", MB_OK | MB_ICONSTOP);
  }
  return E_UNEXPECTED;
}

// A copy of a global memory block, NULL when it cannot be made.
HGLOBAL CopyGlobal(HGLOBAL hSource) {
  const SIZE_T nSize = ::GlobalSize(hSource);
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize != 0 ? nSize : 1);
  if (hCopy == NULL) return NULL;
  const void* pSource = ::GlobalLock(hSource);
  void* pTarget = ::GlobalLock(hCopy);
  if (pSource != NULL && pTarget != NULL && nSize != 0) memcpy(pTarget, pSource, nSize);
  if (pTarget != NULL) ::GlobalUnlock(hCopy);
  if (pSource != NULL) ::GlobalUnlock(hSource);
  if (pSource == NULL || pTarget == NULL) {
    ::GlobalFree(hCopy);
    return NULL;
  }
  return hCopy;
}

// The formats of a data source, in the order they were cached.
class CFormatEnum : public IEnumFORMATETC {
 public:
  CFormatEnum(std::vector<FORMATETC> formats, ULONG nNext)
      : m_formats(std::move(formats)), m_nNext(nNext) {}
  virtual ~CFormatEnum() {}

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IEnumFORMATETC) {
      *ppv = static_cast<IEnumFORMATETC*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP Next(ULONG celt, FORMATETC* rgelt, ULONG* pceltFetched) override {
    if (rgelt == NULL || (celt != 1 && pceltFetched == NULL)) return E_POINTER;
    ULONG nFetched = 0;
    while (nFetched < celt && m_nNext < m_formats.size()) rgelt[nFetched++] = m_formats[m_nNext++];
    if (pceltFetched != NULL) *pceltFetched = nFetched;
    return nFetched == celt ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG celt) override {
    const ULONG nLeft = ULONG(m_formats.size()) - m_nNext;
    m_nNext += celt < nLeft ? celt : nLeft;
    return celt <= nLeft ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    m_nNext = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumFORMATETC** ppEnum) override {
    if (ppEnum == NULL) return E_POINTER;
    return GuardCom([&] {
      *ppEnum = new CAfxComObject<CFormatEnum>(m_formats, m_nNext);
      return S_OK;
    });
  }

 private:
  std::vector<FORMATETC> m_formats;
  ULONG m_nNext;
};

}  // namespace

// COleDataSource's COM face ------------------------------------------------------

class COleDataSource::CDataObject : public IDataObject {
 public:
  explicit CDataObject(COleDataSource* pOwner) : m_pOwner(pOwner) {}
  virtual ~CDataObject() {}
  COleDataSource* m_pOwner;  // NULL once the source is gone

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
      *ppv = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP GetData(FORMATETC* pFormatEtc, STGMEDIUM* pMedium) override {
    if (pFormatEtc == NULL || pMedium == NULL) return E_INVALIDARG;
    ZeroMemory(pMedium, sizeof(STGMEDIUM));
    return GuardCom([&]() -> HRESULT {
      const CEntry* pEntry = Find(pFormatEtc);
      if (pEntry == NULL) return DV_E_FORMATETC;
      HGLOBAL hCopy = CopyGlobal(pEntry->m_hGlobal);
      if (hCopy == NULL) return E_OUTOFMEMORY;
      pMedium->tymed = TYMED_HGLOBAL;
      pMedium->hGlobal = hCopy;
      return S_OK;
    });
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP QueryGetData(FORMATETC* pFormatEtc) override {
    if (pFormatEtc == NULL) return E_INVALIDARG;
    return GuardCom([&]() -> HRESULT { return Find(pFormatEtc) != NULL ? S_OK : DV_E_FORMATETC; });
  }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override {
    if (pOut != NULL) pOut->ptd = NULL;
    return DATA_S_SAMEFORMATETC;
  }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override {
    if (ppEnum == NULL) return E_POINTER;
    *ppEnum = NULL;
    if (dwDirection != DATADIR_GET) return E_NOTIMPL;
    return GuardCom([&]() -> HRESULT {
      std::vector<FORMATETC> formats;
      if (m_pOwner != NULL)
        for (const CEntry& entry : m_pOwner->m_entries) formats.push_back(entry.m_formatEtc);
      *ppEnum = new CAfxComObject<CFormatEnum>(std::move(formats), 0);
      return S_OK;
    });
  }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  const CEntry* Find(const FORMATETC* pFormatEtc) const {
    if (m_pOwner == NULL) return NULL;
    if ((pFormatEtc->tymed & TYMED_HGLOBAL) == 0) return NULL;
    for (const CEntry& entry : m_pOwner->m_entries)
      if (entry.m_formatEtc.cfFormat == pFormatEtc->cfFormat &&
          entry.m_formatEtc.dwAspect == pFormatEtc->dwAspect)
        return &entry;
    return NULL;
  }
};

// COleDropSource's COM face --------------------------------------------------------

class COleDropSource::CDropSourceObject : public IDropSource {
 public:
  explicit CDropSourceObject(COleDropSource* pOwner) : m_pOwner(pOwner) {}
  virtual ~CDropSourceObject() {}
  COleDropSource* m_pOwner;

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropSource) {
      *ppv = static_cast<IDropSource*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override {
    HRESULT hr = DRAGDROP_S_CANCEL;  // a failing source ends the drag
    GuardCom([&]() -> HRESULT {
      hr = m_pOwner != NULL ? m_pOwner->QueryContinueDrag(fEscapePressed, grfKeyState)
                            : DRAGDROP_S_CANCEL;
      return S_OK;
    });
    return hr;
  }
  STDMETHODIMP GiveFeedback(DWORD dwEffect) override {
    HRESULT hr = DRAGDROP_S_USEDEFAULTCURSORS;
    GuardCom([&]() -> HRESULT {
      if (m_pOwner != NULL) hr = m_pOwner->GiveFeedback(dwEffect);
      return S_OK;
    });
    return hr;
  }
};

// COleDropSource ----------------------------------------------------------------------

COleDropSource::COleDropSource() : m_rectStartDrag(0, 0, 0, 0), m_bDragStarted(FALSE) {}

COleDropSource::~COleDropSource() {}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  if (bEscapePressed || (dwKeyState & MK_RBUTTON) != 0) return DRAGDROP_S_CANCEL;
  if ((dwKeyState & MK_LBUTTON) == 0) return m_bDragStarted ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
  return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd) {
  const HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL || m_rectStartDrag.IsRectEmpty()) return TRUE;
  ::SetCapture(hWnd);
  BOOL bStart = FALSE;
  bool bDone = false;
  const DWORD dwDelay = ::GetProfileIntA("windows", "DragDelay", DD_DEFDRAGDELAY);
  const DWORD dwStarted = ::GetTickCount();
  while (!bDone) {
    if (::GetCapture() != hWnd) break;
    MSG msg;
    if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      // The pointer held still inside the rectangle long enough starts too.
      if ((::GetKeyState(VK_LBUTTON) & 0x8000) != 0 && ::GetTickCount() - dwStarted >= dwDelay) {
        bStart = TRUE;
        break;
      }
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    switch (msg.message) {
      case WM_QUIT:
        ::PostQuitMessage(int(msg.wParam));
        bDone = true;
        break;
      case WM_MOUSEMOVE: {
        POINT pt;
        ::GetCursorPos(&pt);
        if (!m_rectStartDrag.PtInRect(pt)) {
          bStart = TRUE;
          bDone = true;
        }
        break;
      }
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_CANCELMODE:
        bDone = true;
        break;
      case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) bDone = true;
        break;
      default:
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
        break;
    }
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  return bStart;
}

// COleDataSource ---------------------------------------------------------------------

COleDataSource::COleDataSource() : m_pDataObject(NULL) {}

COleDataSource::~COleDataSource() {
  Empty();
  if (m_pDataObject != NULL) {
    m_pDataObject->m_pOwner = NULL;
    m_pDataObject->Release();
  }
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal,
                                     LPFORMATETC lpFormatEtc) {
  if (hGlobal == NULL) return;
  CEntry entry;
  if (lpFormatEtc != NULL) {
    entry.m_formatEtc = *lpFormatEtc;
  } else {
    entry.m_formatEtc.ptd = NULL;
    entry.m_formatEtc.dwAspect = DVASPECT_CONTENT;
    entry.m_formatEtc.lindex = -1;
  }
  entry.m_formatEtc.cfFormat = cfFormat;
  entry.m_formatEtc.tymed = TYMED_HGLOBAL;
  entry.m_hGlobal = hGlobal;
  for (CEntry& old : m_entries) {
    if (old.m_formatEtc.cfFormat == cfFormat && old.m_formatEtc.dwAspect == entry.m_formatEtc.dwAspect) {
      if (old.m_hGlobal != hGlobal) ::GlobalFree(old.m_hGlobal);
      old = entry;
      return;
    }
  }
  m_entries.push_back(entry);
}

void COleDataSource::Empty() {
  for (CEntry& entry : m_entries) ::GlobalFree(entry.m_hGlobal);
  m_entries.clear();
}

LPDATAOBJECT COleDataSource::GetDataObject(BOOL bAddRef) {
  if (m_pDataObject == NULL) m_pDataObject = new CAfxComObject<CDataObject>(this);
  if (bAddRef) m_pDataObject->AddRef();
  return m_pDataObject;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag,
                                      COleDropSource* pDropSource) {
  if (!AfxOleInit()) return DROPEFFECT_NONE;
  COleDropSource sourceDefault;
  if (pDropSource == NULL) pDropSource = &sourceDefault;
  pDropSource->m_bDragStarted = FALSE;
  pDropSource->m_rectStartDrag.SetRectEmpty();
  if (lpRectStartDrag != NULL) {
    pDropSource->m_rectStartDrag = *lpRectStartDrag;
    HWND hWndCapture = ::GetCapture();
    if (hWndCapture == NULL) hWndCapture = ::GetActiveWindow();
    if (!pDropSource->OnBeginDrag(CWnd::FromHandle(hWndCapture))) return DROPEFFECT_NONE;
  }
  pDropSource->m_bDragStarted = TRUE;
  COleDropSource::CDropSourceObject* pSourceObject =
      new CAfxComObject<COleDropSource::CDropSourceObject>(pDropSource);
  LPDATAOBJECT lpDataObject = GetDataObject(TRUE);
  DWORD dwEffect = DROPEFFECT_NONE;
  const HRESULT hr = ::DoDragDrop(lpDataObject, pSourceObject, dwEffects, &dwEffect);
  lpDataObject->Release();
  pSourceObject->m_pOwner = NULL;
  pSourceObject->Release();
  pDropSource->m_bDragStarted = FALSE;
  return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}
