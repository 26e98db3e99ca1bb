#pragma once
// A windowed in-process OLE control for the container tests, and the class
// object that makes it:
//   FakeOleControl       a static window while in place, one event
//                        interface with one connection, its state from a
//                        stream or a storage, and records of what its
//                        container did to it
//   FakeClassFactory<T>  makes T; the test registers it for T's class id
// A test derives its control from FakeOleControl, names the class and the
// event interface, and adds its events and the reading of its state.

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>

#include "tests/classlib/StaticUnknown.h"

class FakeOleControl : public IOleObject,
                       public IOleInPlaceObject,
                       public IPersistStreamInit,
                       public IPersistStorage,
                       public IConnectionPointContainer,
                       public IProvideClassInfo2 {
 public:
  FakeOleControl(REFCLSID clsid, REFIID iidEvents) : m_clsid(clsid), m_iidEvents(iidEvents) {
    m_point.m_pOwner = this;
  }
  virtual ~FakeOleControl() {}

  LONG m_nRefs = 1;
  IOleClientSite* m_pClientSite = NULL;
  IOleInPlaceSite* m_pInPlaceSite = NULL;
  IDispatch* m_pSink = NULL;
  HWND m_hWnd = NULL;
  HWND m_hWndParentSeen = NULL;  // the in-place site's window
  RECT m_rectObject = {};
  std::string m_strInit;  // how the state came: "new", "stream" or "storage"
  bool m_bActivated = false;
  bool m_bClosed = false;
  VARIANT_BOOL m_userMode = VARIANT_FALSE;  // the container's ambient property

  // Reads the persisted state; the default keeps none and takes any.
  virtual HRESULT ReadState(IStream*, const char* pszHow) {
    m_strInit = pszHow;
    return S_OK;
  }

  // Fires an event at the connected sink: what the sink answered, E_FAIL
  // when nobody is connected. The arguments are stored last first.
  HRESULT Fire(DISPID dispid, VARIANTARG* pArgs, UINT cArgs) {
    DISPPARAMS params = {pArgs, NULL, cArgs, 0};
    return m_pSink != NULL
               ? m_pSink->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, NULL, NULL, NULL)
               : E_FAIL;
  }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IOleObject)
      *ppv = static_cast<IOleObject*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
      *ppv = static_cast<IOleInPlaceObject*>(this);
    else if (iid == IID_IPersistStreamInit)
      *ppv = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IPersistStorage)
      *ppv = static_cast<IPersistStorage*>(this);
    else if (iid == IID_IConnectionPointContainer)
      *ppv = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
      *ppv = static_cast<IProvideClassInfo2*>(this);
    else {
      *ppv = NULL;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_nRefs); }
  STDMETHODIMP_(ULONG) Release() override {
    const LONG n = InterlockedDecrement(&m_nRefs);
    if (n == 0)
      delete this;
    return (ULONG)n;
  }

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* pSite) override {
    if (pSite != NULL)
      pSite->AddRef();
    if (m_pClientSite != NULL)
      m_pClientSite->Release();
    m_pClientSite = pSite;
    return S_OK;
  }
  STDMETHODIMP GetClientSite(IOleClientSite** ppSite) override {
    *ppSite = m_pClientSite;
    if (m_pClientSite != NULL)
      m_pClientSite->AddRef();
    return S_OK;
  }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Close(DWORD) override {
    InPlaceDeactivate();
    m_bClosed = true;
    return S_OK;
  }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  // Activates in place as a control does: through the in-place site, in
  // the site's window, with the ambient properties of the client site.
  STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite* pActiveSite, LONG, HWND,
                      LPCRECT lprcPosRect) override {
    if (m_hWnd != NULL)
      return S_OK;
    IOleClientSite* pSite = pActiveSite != NULL ? pActiveSite : m_pClientSite;
    if (pSite == NULL ||
        FAILED(pSite->QueryInterface(IID_IOleInPlaceSite, (void**)&m_pInPlaceSite)))
      return E_UNEXPECTED;
    if (m_pInPlaceSite->CanInPlaceActivate() != S_OK)
      return E_FAIL;
    m_pInPlaceSite->OnInPlaceActivate();
    m_pInPlaceSite->GetWindow(&m_hWndParentSeen);
    IOleInPlaceFrame* pFrame = NULL;
    IOleInPlaceUIWindow* pDoc = NULL;
    RECT pos, clip;
    OLEINPLACEFRAMEINFO info = {sizeof(info)};
    if (FAILED(m_pInPlaceSite->GetWindowContext(&pFrame, &pDoc, &pos, &clip, &info)))
      return E_FAIL;
    if (pFrame != NULL)
      pFrame->Release();
    if (pDoc != NULL)
      pDoc->Release();
    IDispatch* pAmbient = NULL;
    if (SUCCEEDED(pSite->QueryInterface(IID_IDispatch, (void**)&pAmbient))) {
      DISPPARAMS none = {NULL, NULL, 0, 0};
      VARIANT result;
      VariantInit(&result);
      if (SUCCEEDED(pAmbient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_PROPERTYGET,
                                     &none, &result, NULL, NULL)) &&
          V_VT(&result) == VT_BOOL)
        m_userMode = V_BOOL(&result);
      pAmbient->Release();
    }
    m_rectObject = lprcPosRect != NULL ? *lprcPosRect : pos;
    m_hWnd = CreateWindowExA(0, "STATIC", "probe", WS_CHILD | WS_VISIBLE, m_rectObject.left,
                             m_rectObject.top, m_rectObject.right - m_rectObject.left,
                             m_rectObject.bottom - m_rectObject.top, m_hWndParentSeen, NULL,
                             GetModuleHandle(NULL), NULL);
    m_bActivated = m_hWnd != NULL;
    return m_hWnd != NULL ? S_OK : E_FAIL;
  }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* pClsid) override {
    *pClsid = m_clsid;
    return S_OK;
  }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return S_OK; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* pdwStatus) override {
    *pdwStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
  }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleInPlaceObject
  STDMETHODIMP GetWindow(HWND* phwnd) override {
    *phwnd = m_hWnd;
    return m_hWnd != NULL ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP InPlaceDeactivate() override {
    if (m_hWnd != NULL && IsWindow(m_hWnd))
      DestroyWindow(m_hWnd);
    m_hWnd = NULL;
    if (m_pInPlaceSite != NULL) {
      m_pInPlaceSite->OnInPlaceDeactivate();
      m_pInPlaceSite->Release();
      m_pInPlaceSite = NULL;
    }
    return S_OK;
  }
  STDMETHODIMP UIDeactivate() override { return S_OK; }
  STDMETHODIMP SetObjectRects(LPCRECT lprcPosRect, LPCRECT) override {
    m_rectObject = *lprcPosRect;
    if (m_hWnd != NULL)
      MoveWindow(m_hWnd, lprcPosRect->left, lprcPosRect->top,
                 lprcPosRect->right - lprcPosRect->left, lprcPosRect->bottom - lprcPosRect->top,
                 TRUE);
    return S_OK;
  }
  STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

  // IPersistStreamInit and IPersistStorage: the state is read from a
  // stream, or from the "Contents" stream of a storage; it is never saved.
  STDMETHODIMP GetClassID(CLSID* pClsid) override { return GetUserClassID(pClsid); }
  STDMETHODIMP IsDirty() override { return S_FALSE; }
  STDMETHODIMP Load(LPSTREAM pStream) override { return ReadState(pStream, "stream"); }
  STDMETHODIMP Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  STDMETHODIMP InitNew() override {
    m_strInit = "new";
    return S_OK;
  }
  STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
  STDMETHODIMP Load(IStorage* pStorage) override {
    IStream* pStream = NULL;
    HRESULT hr = pStorage->OpenStream(L"Contents", NULL, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                      &pStream);
    if (FAILED(hr))
      return hr;
    hr = ReadState(pStream, "storage");
    pStream->Release();
    return hr;
  }
  STDMETHODIMP Save(IStorage*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
  STDMETHODIMP HandsOffStorage() override { return S_OK; }

  // IConnectionPointContainer and its one connection point
  class Point : public IConnectionPoint {
   public:
    FakeOleControl* m_pOwner = NULL;
    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
      if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
        *ppv = this;
        AddRef();
        return S_OK;
      }
      *ppv = NULL;
      return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_pOwner->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_pOwner->Release(); }
    STDMETHODIMP GetConnectionInterface(IID* pIID) override {
      *pIID = m_pOwner->m_iidEvents;
      return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override {
      *ppCPC = m_pOwner;
      m_pOwner->AddRef();
      return S_OK;
    }
    STDMETHODIMP Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override {
      if (m_pOwner->m_pSink != NULL)
        return CONNECT_E_ADVISELIMIT;
      if (FAILED(pUnkSink->QueryInterface(m_pOwner->m_iidEvents, (void**)&m_pOwner->m_pSink)))
        return CONNECT_E_CANNOTCONNECT;
      *pdwCookie = 1;
      return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD dwCookie) override {
      if (dwCookie != 1 || m_pOwner->m_pSink == NULL)
        return CONNECT_E_NOCONNECTION;
      m_pOwner->m_pSink->Release();
      m_pOwner->m_pSink = NULL;
      return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }
  };

  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override {
    if (riid != m_iidEvents) {
      *ppCP = NULL;
      return CONNECT_E_NOCONNECTION;
    }
    *ppCP = &m_point;
    AddRef();
    return S_OK;
  }

  // IProvideClassInfo2
  STDMETHODIMP GetClassInfo(ITypeInfo** ppTI) override {
    *ppTI = NULL;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetGUID(DWORD dwGuidKind, GUID* pGUID) override {
    if (dwGuidKind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
      return E_INVALIDARG;
    *pGUID = m_iidEvents;
    return S_OK;
  }

 private:
  const CLSID m_clsid;
  const IID m_iidEvents;
  Point m_point;
};

template <class TControl>
class FakeClassFactory : public StaticUnknown<IClassFactory, IID_IClassFactory> {
 public:
  STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID iid, void** ppv) override {
    if (pOuter != NULL)
      return CLASS_E_NOAGGREGATION;
    TControl* p = new TControl;
    const HRESULT hr = p->QueryInterface(iid, ppv);
    p->Release();
    return hr;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};
