// OLE control hosting: OLE start-up, the container of a window, the control
// site with its COM faces, and the dispatch of control events.
#include "classlib/COleControlContainer.h"

#include <commctrl.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "classlib/AfxComObject.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"

// OLE start-up -------------------------------------------------------------------

namespace {

bool g_bContainerEnabled = false;

// OLE stays initialised for the life of the thread: controls and drop
// targets may be in use until the very end.
struct ThreadOle {
  bool bTried = false;
  bool bOk = false;
};

ThreadOle& ThisThreadOle() {
  static thread_local ThreadOle state;
  return state;
}

}  // namespace

BOOL AFXAPI AfxOleInit() {
  ThreadOle& state = ThisThreadOle();
  if (!state.bTried) {
    state.bTried = true;
    const HRESULT hr = ::OleInitialize(NULL);
    // S_FALSE: already initialised on this thread by someone else.
    state.bOk = SUCCEEDED(hr);
  }
  return state.bOk;
}

void AFXAPI AfxEnableControlContainer() {
  g_bContainerEnabled = true;
  AfxOleInit();
}

BOOL AFXAPI AfxIsControlContainerEnabled() { return g_bContainerEnabled; }

// Helpers ------------------------------------------------------------------------

namespace {

// Pixels to HIMETRIC through the screen's resolution.
SIZEL PixelsToHimetric(int cx, int cy) {
  HDC hDC = ::GetDC(NULL);
  const int dpiX = ::GetDeviceCaps(hDC, LOGPIXELSX);
  const int dpiY = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(NULL, hDC);
  SIZEL size = {::MulDiv(cx, 2540, dpiX > 0 ? dpiX : 96), ::MulDiv(cy, 2540, dpiY > 0 ? dpiY : 96)};
  return size;
}

template <class T>
void SafeRelease(T*& p) {
  if (p != NULL) {
    T* pOld = p;
    p = NULL;
    pOld->Release();
  }
}

// A dispatch interface without type information: its callers know the
// dispatch ids (ambient properties, a control's events) and ask for no names.
class CDispatchWithoutTypes : public IDispatch {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override {
    if (pctinfo == NULL)
      return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (ppTInfo != NULL)
      *ppTInfo = NULL;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
};

// The default source (event) interface of a control, from its class
// information.
HRESULT GetDefaultEventIID(IUnknown* pUnk, IID* piid) {
  IProvideClassInfo2* pInfo2 = NULL;
  if (SUCCEEDED(pUnk->QueryInterface(IID_IProvideClassInfo2, (void**)&pInfo2))) {
    const HRESULT hr = pInfo2->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, piid);
    pInfo2->Release();
    if (SUCCEEDED(hr))
      return hr;
  }
  IProvideClassInfo* pInfo = NULL;
  HRESULT hr = pUnk->QueryInterface(IID_IProvideClassInfo, (void**)&pInfo);
  if (FAILED(hr))
    return hr;
  ITypeInfo* pClassInfo = NULL;
  hr = pInfo->GetClassInfo(&pClassInfo);
  pInfo->Release();
  if (FAILED(hr) || pClassInfo == NULL)
    return FAILED(hr) ? hr : E_FAIL;
  TYPEATTR* pAttr = NULL;
  hr = pClassInfo->GetTypeAttr(&pAttr);
  if (SUCCEEDED(hr)) {
    hr = E_FAIL;
    for (UINT i = 0; i < pAttr->cImplTypes && FAILED(hr); ++i) {
      INT flags = 0;
      HREFTYPE hRef = 0;
      ITypeInfo* pEventInfo = NULL;
      if (FAILED(pClassInfo->GetImplTypeFlags(i, &flags)) ||
          (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) !=
              (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) ||
          FAILED(pClassInfo->GetRefTypeOfImplType(i, &hRef)) ||
          FAILED(pClassInfo->GetRefTypeInfo(hRef, &pEventInfo)))
        continue;
      TYPEATTR* pEventAttr = NULL;
      if (SUCCEEDED(pEventInfo->GetTypeAttr(&pEventAttr))) {
        *piid = pEventAttr->guid;
        pEventInfo->ReleaseTypeAttr(pEventAttr);
        hr = S_OK;
      }
      pEventInfo->Release();
    }
    pClassInfo->ReleaseTypeAttr(pAttr);
  }
  pClassInfo->Release();
  return hr;
}

}  // namespace

// The site's COM face ------------------------------------------------------------

// One object answers for the site as client site, in-place site, control
// site and ambient-property dispatch. It is reference counted on its own:
// a control may hold it a little longer than the site lives, so it keeps a
// pointer back that the site clears when it goes.
class COleControlSite::CSiteObject : public IOleClientSite,
                                     public IOleInPlaceSiteEx,
                                     public IOleControlSite,
                                     public CDispatchWithoutTypes {
 public:
  explicit CSiteObject(COleControlSite* pSite) : m_pSite(pSite) {}
  virtual ~CSiteObject() {}
  COleControlSite* m_pSite;

  // IUnknown: one count for the four faces, kept by CAfxComObject
  STDMETHODIMP_(ULONG) AddRef() override = 0;
  STDMETHODIMP_(ULONG) Release() override = 0;
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL)
      return E_POINTER;
    *ppv = NULL;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
      *ppv = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite || iid == IID_IOleInPlaceSiteEx)
      *ppv = static_cast<IOleInPlaceSiteEx*>(this);
    else if (iid == IID_IOleControlSite)
      *ppv = static_cast<IOleControlSite*>(this);
    else if (iid == IID_IDispatch)
      *ppv = static_cast<IDispatch*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return S_OK; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** ppmk) override {
    if (ppmk != NULL)
      *ppmk = NULL;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetContainer(IOleContainer** ppContainer) override {
    if (ppContainer != NULL)
      *ppContainer = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* phwnd) override {
    if (phwnd == NULL)
      return E_POINTER;
    *phwnd = m_pSite != NULL ? m_pSite->m_pCtrlCont->m_hWnd : NULL;
    return *phwnd != NULL ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return m_pSite != NULL ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                LPRECT lprcPosRect, LPRECT lprcClipRect,
                                LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override {
    if (m_pSite != NULL && m_pSite->m_pInPlaceObject != NULL)
      m_pSite->m_pInPlaceObject->UIDeactivate();
    return S_OK;
  }
  STDMETHODIMP OnPosRectChange(LPCRECT lprcPosRect) override {
    if (m_pSite == NULL || lprcPosRect == NULL)
      return E_UNEXPECTED;
    m_pSite->m_rect = *lprcPosRect;
    if (m_pSite->m_pInPlaceObject != NULL)
      m_pSite->m_pInPlaceObject->SetObjectRects(lprcPosRect, lprcPosRect);
    return S_OK;
  }

  // IOleInPlaceSiteEx
  STDMETHODIMP OnInPlaceActivateEx(BOOL* pfNoRedraw, DWORD) override {
    if (pfNoRedraw != NULL)
      *pfNoRedraw = FALSE;
    return S_OK;
  }
  STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return S_OK; }
  STDMETHODIMP RequestUIActivate() override { return S_OK; }

  // IOleControlSite
  STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
  STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
  STDMETHODIMP GetExtendedControl(IDispatch** ppDisp) override {
    if (ppDisp != NULL)
      *ppDisp = NULL;
    return E_NOTIMPL;
  }
  STDMETHODIMP TransformCoords(POINTL* pPtlHimetric, POINTF* pPtfContainer,
                               DWORD dwFlags) override;
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
  STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

  // IDispatch: ambient properties
  STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID, WORD wFlags, DISPPARAMS*, VARIANT* pVarResult,
                      EXCEPINFO*, UINT*) override {
    if ((wFlags & DISPATCH_PROPERTYGET) == 0)
      return DISP_E_MEMBERNOTFOUND;
    if (pVarResult == NULL)
      return E_INVALIDARG;
    if (m_pSite == NULL)
      return DISP_E_MEMBERNOTFOUND;
    try {
      ::VariantInit(pVarResult);
      if (m_pSite->m_pCtrlCont->OnAmbientProperty(m_pSite, dispid, pVarResult))
        return S_OK;
    } catch (CException* e) {
      e->Delete();
      return DISP_E_EXCEPTION;
    } catch (...) {
      return DISP_E_EXCEPTION;
    }
    return DISP_E_MEMBERNOTFOUND;
  }
};

// The connection-point sink of the control's event interface: every event
// goes to the site and on to the container window's event sink map.
class COleControlSite::CEventSink : public CDispatchWithoutTypes {
 public:
  CEventSink(COleControlSite* pSite, REFIID iidEvents) : m_pSite(pSite), m_iid(iidEvents) {}
  virtual ~CEventSink() {}
  COleControlSite* m_pSite;
  IID m_iid;

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == m_iid) {
      *ppv = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* pDispParams, VARIANT*,
                      EXCEPINFO*, UINT*) override {
    if (m_pSite == NULL)
      return S_OK;  // the site is gone: nobody listens any more
    // No exception may leave a COM method: a handler's exception is
    // reported as the window procedures report theirs.
    try {
      return m_pSite->OnEvent(dispid, pDispParams);
    } catch (CException* e) {
      e->ReportError();
      e->Delete();
    } catch (...) {
      AfxCoreMessageBox("An unexpected error occurred while handling a control event.",
                        MB_OK | MB_ICONSTOP);
    }
    return DISP_E_EXCEPTION;
  }
};

// The in-place frame of a container's controls: the container window plays
// the frame; it offers no tool space and no menus.
class COleControlContainer::CFrameObject : public IOleInPlaceFrame {
 public:
  explicit CFrameObject(COleControlContainer* pCont) : m_pCont(pCont) {}
  virtual ~CFrameObject() { SafeRelease(m_pActiveObject); }
  COleControlContainer* m_pCont;
  IOleInPlaceActiveObject* m_pActiveObject = NULL;

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (ppv == NULL)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IOleWindow || iid == IID_IOleInPlaceUIWindow ||
        iid == IID_IOleInPlaceFrame) {
      *ppv = static_cast<IOleInPlaceFrame*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  STDMETHODIMP GetWindow(HWND* phwnd) override {
    if (phwnd == NULL)
      return E_POINTER;
    *phwnd = m_pCont != NULL ? m_pCont->m_hWnd : NULL;
    return *phwnd != NULL ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR) override {
    if (pActiveObject != NULL)
      pActiveObject->AddRef();
    SafeRelease(m_pActiveObject);
    m_pActiveObject = pActiveObject;
    return S_OK;
  }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
};

STDMETHODIMP COleControlSite::CSiteObject::GetWindowContext(IOleInPlaceFrame** ppFrame,
                                                            IOleInPlaceUIWindow** ppDoc,
                                                            LPRECT lprcPosRect,
                                                            LPRECT lprcClipRect,
                                                            LPOLEINPLACEFRAMEINFO lpFrameInfo) {
  if (ppFrame == NULL || ppDoc == NULL || lprcPosRect == NULL || lprcClipRect == NULL)
    return E_POINTER;
  *ppFrame = NULL;
  *ppDoc = NULL;
  if (m_pSite == NULL)
    return E_UNEXPECTED;
  COleControlContainer* pCont = m_pSite->m_pCtrlCont;
  *ppFrame = pCont->m_pFrameObject;
  pCont->m_pFrameObject->AddRef();
  *lprcPosRect = m_pSite->m_rect;
  *lprcClipRect = m_pSite->m_rect;
  if (lpFrameInfo != NULL) {
    lpFrameInfo->cb = sizeof(OLEINPLACEFRAMEINFO);
    lpFrameInfo->fMDIApp = FALSE;
    lpFrameInfo->hwndFrame = ::GetAncestor(pCont->m_hWnd, GA_ROOT);
    lpFrameInfo->haccel = NULL;
    lpFrameInfo->cAccelEntries = 0;
  }
  return S_OK;
}

STDMETHODIMP COleControlSite::CSiteObject::TransformCoords(POINTL* pPtlHimetric,
                                                           POINTF* pPtfContainer, DWORD dwFlags) {
  if (pPtlHimetric == NULL || pPtfContainer == NULL)
    return E_POINTER;
  HDC hDC = ::GetDC(NULL);
  const int dpiX = ::GetDeviceCaps(hDC, LOGPIXELSX);
  const int dpiY = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(NULL, hDC);
  if ((dwFlags & XFORMCOORDS_HIMETRICTOCONTAINER) != 0) {
    pPtfContainer->x = (float)pPtlHimetric->x * dpiX / 2540.0f;
    pPtfContainer->y = (float)pPtlHimetric->y * dpiY / 2540.0f;
  } else if ((dwFlags & XFORMCOORDS_CONTAINERTOHIMETRIC) != 0) {
    pPtlHimetric->x = (LONG)(pPtfContainer->x * 2540.0f / dpiX);
    pPtlHimetric->y = (LONG)(pPtfContainer->y * 2540.0f / dpiY);
  } else {
    return E_INVALIDARG;
  }
  return S_OK;
}

// Window watching ----------------------------------------------------------------

namespace {

// The control's window and the container's window are watched through a
// subclass of their own, independent of the CWnd objects that may also
// subclass them: the site learns when its window moves or goes, the
// container when its window is being destroyed (its controls are closed
// while their windows still exist).
const UINT_PTR kControlSubclassId = 0x4F43;    // per site
const UINT_PTR kContainerSubclassId = 0x4F4B;  // per container

// Closing a control runs its code: nothing it throws may leave the window
// procedure.
template <class F>
void GuardWindowStep(F&& step) {
  try {
    step();
  } catch (CException* e) {
    e->ReportError();
    e->Delete();
  } catch (...) {
    AfxCoreMessageBox("An unexpected error occurred while closing a control.",
                      MB_OK | MB_ICONSTOP);
  }
}

LRESULT CALLBACK ControlWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR uIdSubclass, DWORD_PTR dwRefData) {
  COleControlSite* pSite = reinterpret_cast<COleControlSite*>(dwRefData);
  switch (message) {
    case WM_WINDOWPOSCHANGED: {
      const LRESULT lResult = ::DefSubclassProc(hWnd, message, wParam, lParam);
      GuardWindowStep([pSite] { pSite->OnControlWindowMoved(); });
      return lResult;
    }
    case WM_NCDESTROY: {
      // The CWnd still stands for the window before the message goes on:
      // it stops pointing at the site now. The control is closed once the
      // window is gone.
      ::RemoveWindowSubclass(hWnd, ControlWindowProc, uIdSubclass);
      pSite->DetachFromWindowObject();
      const LRESULT lResult = ::DefSubclassProc(hWnd, message, wParam, lParam);
      GuardWindowStep([pSite] { pSite->OnControlWindowDestroyed(); });
      return lResult;
    }
    default:
      return ::DefSubclassProc(hWnd, message, wParam, lParam);
  }
}

typedef std::unordered_map<HWND, COleControlContainer*> ContainerMap;

ContainerMap& Containers() {
  static ContainerMap map;
  return map;
}

LRESULT CALLBACK ContainerWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR uIdSubclass, DWORD_PTR dwRefData) {
  if (message == WM_DESTROY) {
    ::RemoveWindowSubclass(hWnd, ContainerWindowProc, uIdSubclass);
    COleControlContainer* pCont = reinterpret_cast<COleControlContainer*>(dwRefData);
    GuardWindowStep([pCont] { pCont->OnWindowDestroy(); });
    delete pCont;
  }
  return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

}  // namespace

// COleControlSite ----------------------------------------------------------------

COleControlSite::COleControlSite(COleControlContainer* pCtrlCont)
    : m_pCtrlCont(pCtrlCont),
      m_nID(0),
      m_hWnd(NULL),
      m_pObject(NULL),
      m_pInPlaceObject(NULL),
      m_iidEvents(IID_NULL),
      m_dwEventSink(0),
      m_pSiteObject(NULL),
      m_pEventSink(NULL),
      m_bDestroying(false) {
  m_pSiteObject = new CAfxComObject<CSiteObject>(this);
}

COleControlSite::~COleControlSite() {
  ReleaseAll();
  if (m_pSiteObject != NULL) {
    m_pSiteObject->m_pSite = NULL;
    SafeRelease(m_pSiteObject);
  }
}

namespace {

// The rest of a persisted-state file as bytes.
HRESULT ReadRest(CFile* pFile, std::vector<BYTE>& bytes) {
  try {
    const ULONGLONG nLength = pFile->GetLength() - pFile->GetPosition();
    if (nLength > 0x7FFFFFFF)
      return E_OUTOFMEMORY;
    bytes.resize((size_t)nLength);
    const UINT nRead = bytes.empty() ? 0 : pFile->Read(bytes.data(), (UINT)nLength);
    bytes.resize(nRead);
  } catch (CException* e) {
    e->Delete();
    return STG_E_READFAULT;
  }
  return S_OK;
}

// A stream over a copy of the bytes, positioned at the start.
HRESULT StreamOnBytes(const std::vector<BYTE>& bytes, IStream** ppStream) {
  HRESULT hr = ::CreateStreamOnHGlobal(NULL, TRUE, ppStream);
  if (FAILED(hr))
    return hr;
  ULONG nWritten = 0;
  hr = (*ppStream)->Write(bytes.data(), (ULONG)bytes.size(), &nWritten);
  if (SUCCEEDED(hr) && nWritten != bytes.size())
    hr = STG_E_MEDIUMFULL;
  LARGE_INTEGER zero = {};
  if (SUCCEEDED(hr))
    hr = (*ppStream)->Seek(zero, STREAM_SEEK_SET, NULL);
  if (FAILED(hr))
    SafeRelease(*ppStream);
  return hr;
}

// A compound storage read from a copy of the bytes.
HRESULT LoadStorageFromBytes(IPersistStorage* pPersistStorage, const std::vector<BYTE>& bytes) {
  if (bytes.empty())
    return STG_E_INVALIDHEADER;
  HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (hCopy == NULL)
    return E_OUTOFMEMORY;
  if (void* p = ::GlobalLock(hCopy)) {
    std::memcpy(p, bytes.data(), bytes.size());
    ::GlobalUnlock(hCopy);
  }
  ILockBytes* pBytes = NULL;
  HRESULT hr = ::CreateILockBytesOnHGlobal(hCopy, TRUE, &pBytes);
  if (FAILED(hr)) {
    ::GlobalFree(hCopy);
    return hr;
  }
  IStorage* pStorage = NULL;
  hr = ::StgOpenStorageOnILockBytes(pBytes, NULL, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, NULL, 0,
                                    &pStorage);
  if (SUCCEEDED(hr))
    hr = pPersistStorage->Load(pStorage);
  SafeRelease(pStorage);
  SafeRelease(pBytes);
  return hr;
}

}  // namespace

HRESULT COleControlSite::InitControl(REFCLSID clsid, CFile* pPersist, BOOL bStorage,
                                     BSTR bstrLicKey) {
  HRESULT hr;
  if (bstrLicKey != NULL) {
    IClassFactory2* pFactory = NULL;
    hr = ::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, NULL,
                            IID_IClassFactory2, (void**)&pFactory);
    if (SUCCEEDED(hr)) {
      hr = pFactory->CreateInstanceLic(NULL, NULL, IID_IOleObject, bstrLicKey,
                                       (void**)&m_pObject);
      pFactory->Release();
    }
  } else {
    hr = ::CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                            IID_IOleObject, (void**)&m_pObject);
  }
  if (FAILED(hr))
    return hr;
  if (m_pObject == NULL)
    return E_NOINTERFACE;

  DWORD dwMiscStatus = 0;
  m_pObject->GetMiscStatus(DVASPECT_CONTENT, &dwMiscStatus);
  const bool bSiteFirst = (dwMiscStatus & OLEMISC_SETCLIENTSITEFIRST) != 0;
  if (bSiteFirst && FAILED(hr = m_pObject->SetClientSite(m_pSiteObject)))
    return hr;

  // Initial state: the persisted stream or storage when given, else a
  // new one.
  std::vector<BYTE> bytes;
  if (pPersist != NULL && FAILED(hr = ReadRest(pPersist, bytes)))
    return hr;
  IPersistStreamInit* pPersistStreamInit = NULL;
  IPersistStream* pPersistStream = NULL;
  IPersistStorage* pPersistStorage = NULL;
  if (pPersist != NULL && bStorage) {
    if (FAILED(hr = m_pObject->QueryInterface(IID_IPersistStorage, (void**)&pPersistStorage)))
      return hr;
    hr = LoadStorageFromBytes(pPersistStorage, bytes);
    pPersistStorage->Release();
  } else if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit,
                                                 (void**)&pPersistStreamInit))) {
    IStream* pStream = NULL;
    if (pPersist == NULL)
      hr = pPersistStreamInit->InitNew();
    else if (SUCCEEDED(hr = StreamOnBytes(bytes, &pStream)))
      hr = pPersistStreamInit->Load(pStream);
    SafeRelease(pStream);
    pPersistStreamInit->Release();
  } else if (pPersist != NULL) {
    // A control with a plain persisted stream and nothing to initialise.
    if (FAILED(hr = m_pObject->QueryInterface(IID_IPersistStream, (void**)&pPersistStream)))
      return hr;
    IStream* pStream = NULL;
    if (SUCCEEDED(hr = StreamOnBytes(bytes, &pStream)))
      hr = pPersistStream->Load(pStream);
    SafeRelease(pStream);
    pPersistStream->Release();
  } else if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStorage,
                                                 (void**)&pPersistStorage))) {
    ILockBytes* pBytes = NULL;
    IStorage* pStorage = NULL;
    hr = ::CreateILockBytesOnHGlobal(NULL, TRUE, &pBytes);
    if (SUCCEEDED(hr))
      hr = ::StgCreateDocfileOnILockBytes(
          pBytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, &pStorage);
    if (SUCCEEDED(hr))
      hr = pPersistStorage->InitNew(pStorage);
    SafeRelease(pStorage);
    SafeRelease(pBytes);
    pPersistStorage->Release();
  }
  if (FAILED(hr))
    return hr;

  if (!bSiteFirst && FAILED(hr = m_pObject->SetClientSite(m_pSiteObject)))
    return hr;
  return S_OK;
}

HRESULT COleControlSite::CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName,
                                       DWORD dwStyle, const RECT& rect, UINT nID,
                                       CFile* pPersist, BOOL bStorage, BSTR bstrLicKey) {
  m_nID = nID;
  m_rect = rect;
  m_strName = lpszWindowName != NULL ? lpszWindowName : "";

  HRESULT hr = InitControl(clsid, pPersist, bStorage, bstrLicKey);
  if (FAILED(hr))
    return hr;

  SIZEL size = PixelsToHimetric(m_rect.Width(), m_rect.Height());
  m_pObject->SetExtent(DVASPECT_CONTENT, &size);

  // In-place activation; the control makes its window as a child of the
  // container window through the in-place site.
  const LONG nVerb = (dwStyle & WS_VISIBLE) != 0 ? OLEIVERB_SHOW : OLEIVERB_INPLACEACTIVATE;
  hr = m_pObject->DoVerb(nVerb, NULL, m_pSiteObject, 0, m_pCtrlCont->m_hWnd, &m_rect);
  if (FAILED(hr))
    return hr;
  hr = m_pObject->QueryInterface(IID_IOleInPlaceObject, (void**)&m_pInPlaceObject);
  if (FAILED(hr))
    return hr;
  HWND hWnd = NULL;
  if (FAILED(hr = m_pInPlaceObject->GetWindow(&hWnd)) || hWnd == NULL ||
      !::IsWindow(hWnd))
    return FAILED(hr) ? hr : E_FAIL;  // windowless controls are not hosted

  // The control's window takes the id and the styles asked for.
  m_hWnd = hWnd;
  ::SetWindowLongPtrA(hWnd, GWLP_ID, (LONG_PTR)nID);
  if ((dwStyle & WS_TABSTOP) != 0)
    ::SetWindowLongPtrA(hWnd, GWL_STYLE, ::GetWindowLongPtrA(hWnd, GWL_STYLE) | WS_TABSTOP);
  // Without a window object (controls of a dialog template) the control
  // is found through its container.
  if (pWndCtrl != NULL && !pWndCtrl->SubclassWindow(hWnd)) {
    m_hWnd = NULL;
    return E_FAIL;
  }
  ::SetWindowSubclass(hWnd, ControlWindowProc, kControlSubclassId, (DWORD_PTR)this);
  if (pWndCtrl != NULL)
    pWndCtrl->m_pCtrlSite = this;

  ConnectEvents();
  return S_OK;
}

void COleControlSite::ConnectEvents() {
  if (m_pObject == NULL || FAILED(GetDefaultEventIID(m_pObject, &m_iidEvents)))
    return;
  IConnectionPointContainer* pContainer = NULL;
  if (FAILED(m_pObject->QueryInterface(IID_IConnectionPointContainer, (void**)&pContainer)))
    return;
  IConnectionPoint* pPoint = NULL;
  if (SUCCEEDED(pContainer->FindConnectionPoint(m_iidEvents, &pPoint))) {
    m_pEventSink = new CAfxComObject<CEventSink>(this, m_iidEvents);
    if (FAILED(pPoint->Advise(m_pEventSink, &m_dwEventSink))) {
      m_dwEventSink = 0;
      m_pEventSink->m_pSite = NULL;
      SafeRelease(m_pEventSink);
    }
    pPoint->Release();
  }
  pContainer->Release();
}

void COleControlSite::DisconnectEvents() {
  if (m_dwEventSink != 0 && m_pObject != NULL) {
    IConnectionPointContainer* pContainer = NULL;
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IConnectionPointContainer, (void**)&pContainer))) {
      IConnectionPoint* pPoint = NULL;
      if (SUCCEEDED(pContainer->FindConnectionPoint(m_iidEvents, &pPoint))) {
        pPoint->Unadvise(m_dwEventSink);
        pPoint->Release();
      }
      pContainer->Release();
    }
  }
  m_dwEventSink = 0;
  if (m_pEventSink != NULL) {
    m_pEventSink->m_pSite = NULL;
    SafeRelease(m_pEventSink);
  }
}

void COleControlSite::ReleaseAll() {
  DisconnectEvents();
  SafeRelease(m_pInPlaceObject);
  if (m_pObject != NULL) {
    m_pObject->Close(OLECLOSE_NOSAVE);
    m_pObject->SetClientSite(NULL);
    SafeRelease(m_pObject);
  }
}

void COleControlSite::DetachFromWindowObject() {
  if (m_hWnd == NULL)
    return;
  CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd);
  if (pWnd != NULL && pWnd->m_pCtrlSite == this)
    pWnd->m_pCtrlSite = NULL;
}

void COleControlSite::DestroyControl() {
  if (m_bDestroying)
    return;
  m_bDestroying = true;
  // The CWnd stops standing for the control (when it still exists).
  DetachFromWindowObject();
  DisconnectEvents();
  if (m_pInPlaceObject != NULL)
    m_pInPlaceObject->InPlaceDeactivate();
  ReleaseAll();
  // A control that left its window behind: the window goes too.
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) {
    ::RemoveWindowSubclass(m_hWnd, ControlWindowProc, kControlSubclassId);
    ::DestroyWindow(m_hWnd);
  }
  m_hWnd = NULL;
  m_pCtrlCont->RemoveSite(this);  // deletes this
}

void COleControlSite::OnControlWindowDestroyed() {
  if (m_bDestroying)
    return;
  // The window went first (destroyed directly): the control is closed
  // without a window to deactivate.
  m_hWnd = NULL;
  DestroyControl();
}

void COleControlSite::OnControlWindowMoved() {
  // A move of the control's window by the program (the host CWnd moved
  // like any child) becomes the control's new object rectangle.
  if (m_hWnd == NULL || m_pInPlaceObject == NULL || m_bDestroying)
    return;
  RECT rect;
  ::GetWindowRect(m_hWnd, &rect);
  ::MapWindowPoints(NULL, m_pCtrlCont->m_hWnd, reinterpret_cast<LPPOINT>(&rect), 2);
  if (::EqualRect(&rect, &m_rect))
    return;
  m_rect = rect;
  SIZEL size = PixelsToHimetric(m_rect.Width(), m_rect.Height());
  m_pObject->SetExtent(DVASPECT_CONTENT, &size);
  m_pInPlaceObject->SetObjectRects(&m_rect, &m_rect);
}

void COleControlSite::MoveControl(const RECT& rect) {
  if (m_hWnd != NULL)
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 TRUE);
}

HRESULT COleControlSite::OnEvent(DISPID dispid, DISPPARAMS* pDispParams) {
  CWnd* pWnd = CWnd::FromHandlePermanent(m_pCtrlCont->m_hWnd);
  if (pWnd == NULL)
    return S_OK;
  const HRESULT hr = AfxDispatchControlEvent(pWnd, m_nID, dispid, pDispParams);
  return hr == S_FALSE ? S_OK : hr;  // an event nobody handles is not an error
}

// COleControlContainer -----------------------------------------------------------

COleControlContainer::COleControlContainer(CWnd* pWnd)
    : m_hWnd(pWnd->GetSafeHwnd()), m_pFrameObject(new CAfxComObject<CFrameObject>(this)) {}

COleControlContainer::~COleControlContainer() {
  while (!m_sites.empty())
    m_sites.back()->DestroyControl();
  Containers().erase(m_hWnd);
  if (CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd)) {
    if (pWnd->m_pCtrlCont == this)
      pWnd->m_pCtrlCont = NULL;
  }
  m_pFrameObject->m_pCont = NULL;
  SafeRelease(m_pFrameObject);
}

COleControlContainer* PASCAL COleControlContainer::FromHandle(HWND hWnd) {
  ContainerMap::iterator it = Containers().find(hWnd);
  return it != Containers().end() ? it->second : NULL;
}

COleControlContainer* PASCAL COleControlContainer::ForWindow(CWnd* pWnd) {
  const HWND hWnd = pWnd->GetSafeHwnd();
  if (hWnd == NULL)
    return NULL;
  // The program must have switched the container on (its start-up does).
  if (!AfxIsControlContainerEnabled()) {
    TRACE("OLE control container: AfxEnableControlContainer was not called\n");
    return NULL;
  }
  if (!AfxOleInit())
    return NULL;
  COleControlContainer* pCont = FromHandle(hWnd);
  if (pCont == NULL) {
    pCont = new COleControlContainer(pWnd);
    Containers()[hWnd] = pCont;
    ::SetWindowSubclass(hWnd, ContainerWindowProc, kContainerSubclassId, (DWORD_PTR)pCont);
  }
  pWnd->m_pCtrlCont = pCont;
  return pCont;
}

COleControlSite* COleControlContainer::FindSite(HWND hWndCtrl) const {
  for (COleControlSite* pSite : m_sites)
    if (hWndCtrl != NULL && pSite->m_hWnd == hWndCtrl)
      return pSite;
  return NULL;
}

COleControlSite* COleControlContainer::FindItem(UINT nID) const {
  for (COleControlSite* pSite : m_sites)
    if (pSite->m_nID == nID)
      return pSite;
  return NULL;
}

BOOL COleControlContainer::CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName,
                                         DWORD dwStyle, const RECT& rect, UINT nID,
                                         CFile* pPersist, BOOL bStorage, BSTR bstrLicKey,
                                         COleControlSite** ppNewSite) {
  if (ppNewSite != NULL)
    *ppNewSite = NULL;
  COleControlSite* pSite = new COleControlSite(this);
  m_sites.push_back(pSite);
  HRESULT hr = E_FAIL;
  try {
    hr = pSite->CreateControl(pWndCtrl, clsid, lpszWindowName, dwStyle, rect, nID, pPersist,
                              bStorage, bstrLicKey);
  } catch (CException* e) {
    e->Delete();
  }
  if (FAILED(hr)) {
    TRACE("Control creation failed (0x%08lX)\n", (unsigned long)hr);
    pSite->DestroyControl();
    return FALSE;
  }
  if (ppNewSite != NULL)
    *ppNewSite = pSite;
  return TRUE;
}

void COleControlContainer::RemoveSite(COleControlSite* pSite) {
  m_sites.erase(std::remove(m_sites.begin(), m_sites.end(), pSite), m_sites.end());
  delete pSite;
}

void COleControlContainer::OnWindowDestroy() {
  // Close the controls while their windows still exist.
  while (!m_sites.empty())
    m_sites.back()->DestroyControl();
}

BOOL COleControlContainer::OnAmbientProperty(COleControlSite* pSite, DISPID dispid,
                                             VARIANT* pvar) {
  switch (dispid) {
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
    case DISPID_AMBIENT_AUTOCLIP:
      V_VT(pvar) = VT_BOOL;
      V_BOOL(pvar) = VARIANT_TRUE;
      return TRUE;
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
    case DISPID_AMBIENT_MESSAGEREFLECT:
      V_VT(pvar) = VT_BOOL;
      V_BOOL(pvar) = VARIANT_FALSE;
      return TRUE;
    case DISPID_AMBIENT_BACKCOLOR:
      V_VT(pvar) = VT_I4;
      V_I4(pvar) = (LONG)::GetSysColor(COLOR_BTNFACE);
      return TRUE;
    case DISPID_AMBIENT_FORECOLOR:
      V_VT(pvar) = VT_I4;
      V_I4(pvar) = (LONG)::GetSysColor(COLOR_BTNTEXT);
      return TRUE;
    case DISPID_AMBIENT_LOCALEID:
      V_VT(pvar) = VT_I4;
      V_I4(pvar) = (LONG)::GetThreadLocale();
      return TRUE;
    case DISPID_AMBIENT_APPEARANCE:
      V_VT(pvar) = VT_I2;
      V_I2(pvar) = 1;  // 3-D
      return TRUE;
    case DISPID_AMBIENT_DISPLAYNAME: {
      const int nChars = ::MultiByteToWideChar(CP_ACP, 0, pSite->m_strName, -1, NULL, 0);
      BSTR bstr = ::SysAllocStringLen(NULL, (UINT)std::max(nChars - 1, 0));
      if (bstr == NULL)
        return FALSE;
      ::MultiByteToWideChar(CP_ACP, 0, pSite->m_strName, -1, bstr, nChars);
      V_VT(pvar) = VT_BSTR;
      V_BSTR(pvar) = bstr;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Event sink maps ----------------------------------------------------------------

namespace {

struct SinkRegistry {
  std::mutex lock;
  std::unordered_map<const CCmdTarget*, const AFX_EVENTSINKMAP*> maps;
};

SinkRegistry& Registry() {
  static SinkRegistry registry;
  return registry;
}

}  // namespace

AfxEventSinkMapHook::AfxEventSinkMapHook(CCmdTarget* pTarget, const AFX_EVENTSINKMAP* pMap)
    : m_pTarget(pTarget), m_pMap(pMap), m_pPrevious(NULL) {
  SinkRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  auto it = registry.maps.find(pTarget);
  if (it != registry.maps.end())
    m_pPrevious = it->second;  // a base class's map, constructed before
  registry.maps[pTarget] = pMap;
}

AfxEventSinkMapHook::~AfxEventSinkMapHook() {
  SinkRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  auto it = registry.maps.find(m_pTarget);
  if (it == registry.maps.end() || it->second != m_pMap)
    return;
  // A derived part goes first: its base's map stands again until the base
  // part goes too.
  if (m_pPrevious != NULL)
    it->second = m_pPrevious;
  else
    registry.maps.erase(it);
}

const AFX_EVENTSINKMAP* AFXAPI AfxGetEventSinkMap(const CCmdTarget* pTarget) {
  SinkRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  auto it = registry.maps.find(pTarget);
  return it != registry.maps.end() ? it->second : NULL;
}

HRESULT AFXAPI AfxDispatchControlEvent(CCmdTarget* pTarget, UINT nCtrlID, DISPID dispid,
                                       DISPPARAMS* pDispParams) {
  if (pTarget == NULL)
    return S_FALSE;
  for (const AFX_EVENTSINKMAP* pMap = AfxGetEventSinkMap(pTarget); pMap != NULL;
       pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
    for (const AFX_EVENTSINKMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnInvoke != NULL;
         ++pEntry) {
      if (pEntry->nCtrlID != nCtrlID || pEntry->dispid != dispid)
        continue;
      BOOL bHandled = FALSE;
      const HRESULT hr = pEntry->pfnInvoke(pTarget, pEntry->pszParams, pDispParams, &bHandled);
      if (FAILED(hr))
        return hr;
      if (bHandled)
        return S_OK;
    }
  }
  return S_FALSE;
}

// Handler arguments --------------------------------------------------------------

namespace afx_event_detail {

VARIANT* AFXAPI ByRefTarget(VARIANTARG& source) {
  return V_VT(&source) == (VT_BYREF | VT_VARIANT) ? V_VARIANTREF(&source) : NULL;
}

HRESULT AFXAPI LoadValue(VARIANTARG& source, VARTYPE vtCode, VARIANT& value) {
  if ((vtCode & VT_AFXBYREF) != 0)
    return DISP_E_TYPEMISMATCH;  // a by-reference code needs a pointer parameter
  VARIANTARG* pSource = &source;
  if (VARIANT* pInner = ByRefTarget(source))
    pSource = pInner;
  // VariantChangeType also copies (and dereferences other by-reference
  // arguments); strings and interfaces are owned by the copy.
  return ::VariantChangeType(&value, pSource, 0, vtCode);
}

HRESULT Arg<LPCSTR>::Load(VARIANTARG& source, VARTYPE vtCode) {
  const HRESULT hr = LoadValue(source, vtCode, m_value);
  if (FAILED(hr))
    return hr;
  if (V_VT(&m_value) != VT_BSTR)
    return DISP_E_TYPEMISMATCH;
  const BSTR bstr = V_BSTR(&m_value);
  const int nWide = (int)::SysStringLen(bstr);
  if (nWide == 0) {
    m_text.Empty();
    return S_OK;
  }
  const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, bstr, nWide, NULL, 0, NULL, NULL);
  if (nBytes <= 0)
    return DISP_E_TYPEMISMATCH;
  LPSTR psz = m_text.GetBuffer(nBytes);
  ::WideCharToMultiByte(CP_ACP, 0, bstr, nWide, psz, nBytes, NULL, NULL);
  m_text.ReleaseBuffer(nBytes);
  return S_OK;
}

HRESULT Arg<const VARIANT&>::Load(VARIANTARG& source, VARTYPE vtCode) {
  if ((vtCode & VT_AFXBYREF) != 0)
    return DISP_E_TYPEMISMATCH;
  VARIANT* pInner = ByRefTarget(source);
  m_pVariant = pInner != NULL ? pInner : &source;
  return S_OK;
}

HRESULT Arg<VARIANT*>::Load(VARIANTARG& source, VARTYPE vtCode) {
  // VTS_PVARIANT: the control's own VARIANT, changes go back to it. A
  // by-value VTS_VARIANT argument is passed as it is.
  VARIANT* pInner = ByRefTarget(source);
  if ((vtCode & VT_AFXBYREF) != 0 && pInner == NULL)
    return DISP_E_TYPEMISMATCH;
  m_pVariant = pInner != NULL ? pInner : &source;
  return S_OK;
}

HRESULT Arg<int*>::Load(VARIANTARG& source, VARTYPE vtCode) {
  if ((vtCode & VT_AFXBYREF) == 0)
    return DISP_E_TYPEMISMATCH;
  VARIANT* pInner = ByRefTarget(source);
  if (V_VT(&source) == (VT_BYREF | VT_BOOL)) {
    m_pTarget = V_BOOLREF(&source);
  } else if (pInner != NULL && V_VT(pInner) == VT_BOOL) {
    m_pTarget = &V_BOOL(pInner);
  } else if (V_VT(&source) == (VT_BYREF | VT_I4)) {
    m_pLong = V_I4REF(&source);
    return S_OK;
  } else if (pInner != NULL && V_VT(pInner) == VT_I4) {
    m_pLong = &V_I4(pInner);
    return S_OK;
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  m_value = *m_pTarget != VARIANT_FALSE ? TRUE : FALSE;
  return S_OK;
}

}  // namespace afx_event_detail
