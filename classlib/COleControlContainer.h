#pragma once
// Hosting of OLE controls in windows, and event sink maps.
//
//   AfxEnableControlContainer  the program's switch; initialises OLE on the
//                              calling (user-interface) thread
//   COleControlContainer       the controls hosted by one window
//   COleControlSite            one hosted control: client site, in-place
//                              site, control site and ambient properties
//   event sink maps            a window's table of control events by
//                              control id and dispatch id
//
// CWnd::CreateControl makes a control in place as a child of the parent
// window and attaches the control's own window to the CWnd. The control's
// events arrive at the parent's event sink map:
//
//   class CPane : public CWnd {
//     void OnTitleChange(LPCTSTR lpszText);
//     DECLARE_EVENTSINK_MAP()
//   };
//   BEGIN_EVENTSINK_MAP(CPane, CWnd)
//     ON_EVENT(CPane, 0xE900, 113, OnTitleChange, VTS_BSTR)
//   END_EVENTSINK_MAP()
//
// A handler's parameters follow the VTS_ codes: by-value codes give the
// value (VTS_BSTR as LPCTSTR or BSTR, VTS_DISPATCH as LPDISPATCH, VTS_VARIANT
// as const VARIANT& or VARIANT*), by-reference codes give a pointer whose
// target the handler may change and the control sees afterwards (VTS_PBOOL
// as BOOL*, VTS_PVARIANT as VARIANT*, VTS_PI4 as long* ...). A handler
// returns void (handled) or BOOL (FALSE: let a base class's map try).

#include <ocidl.h>
#include <oleauto.h>

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "classlib/CWnd.h"

class COleControlContainer;
class COleControlSite;

// OLE on this thread (OleInitialize once); TRUE when OLE is usable.
BOOL AFXAPI AfxOleInit();
// Allows CWnd::CreateControl and initialises OLE on the calling thread.
void AFXAPI AfxEnableControlContainer();
BOOL AFXAPI AfxIsControlContainerEnabled();

// COleControlSite -------------------------------------------------------------

class COleControlSite {
 public:
  explicit COleControlSite(COleControlContainer* pCtrlCont);
  virtual ~COleControlSite();
  COleControlSite(const COleControlSite&) = delete;
  COleControlSite& operator=(const COleControlSite&) = delete;

// Attributes
  COleControlContainer* m_pCtrlCont;
  UINT m_nID;
  HWND m_hWnd;               // the control's own window
  CRect m_rect;              // in the container window's client coordinates
  IOleObject* m_pObject;     // the control
  IOleInPlaceObject* m_pInPlaceObject;
  IID m_iidEvents;           // the control's default event interface
  DWORD m_dwEventSink;       // connection cookie, 0 when not connected
  CString m_strName;

  UINT GetID() const { return m_nID; }
  LPUNKNOWN GetControlUnknown() const { return m_pObject; }

// Operations
  // Creates, initialises and activates the control in place; attaches its
  // window to pWndCtrl (when not NULL). pPersist holds the persisted state:
  // a stream, or with bStorage a compound storage. An HRESULT of the step
  // that failed.
  virtual HRESULT CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName,
                                DWORD dwStyle, const RECT& rect, UINT nID, CFile* pPersist,
                                BOOL bStorage, BSTR bstrLicKey);
  // Closes the control and deletes the site (through its container).
  virtual void DestroyControl();
  // New position in the container window's client coordinates.
  void MoveControl(const RECT& rect);

  // An event of the control, to the container window's event sink map.
  virtual HRESULT OnEvent(DISPID dispid, DISPPARAMS* pDispParams);

// Implementation
  class CSiteObject;
  class CEventSink;
  CSiteObject* m_pSiteObject;  // the COM face of the site (ref-counted)
  CEventSink* m_pEventSink;
  bool m_bDestroying;

  void DetachFromWindowObject();
  void OnControlWindowDestroyed();
  void OnControlWindowMoved();

 protected:
  HRESULT InitControl(REFCLSID clsid, CFile* pPersist, BOOL bStorage, BSTR bstrLicKey);
  void ConnectEvents();
  void DisconnectEvents();
  void ReleaseAll();
};

// COleControlContainer ----------------------------------------------------------

class COleControlContainer {
 public:
  explicit COleControlContainer(CWnd* pWnd);
  virtual ~COleControlContainer();
  COleControlContainer(const COleControlContainer&) = delete;
  COleControlContainer& operator=(const COleControlContainer&) = delete;

  // The container of a window, made on first use and deleted when the
  // window is destroyed (its controls are closed first); NULL when the
  // program did not switch containers on or OLE cannot start.
  static COleControlContainer* PASCAL ForWindow(CWnd* pWnd);
  static COleControlContainer* PASCAL FromHandle(HWND hWnd);

// Attributes
  HWND m_hWnd;  // the hosting window
  std::vector<COleControlSite*> m_sites;

  COleControlSite* FindItem(UINT nID) const;
  COleControlSite* FindSite(HWND hWndCtrl) const;

// Operations
  BOOL CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle,
                     const RECT& rect, UINT nID, CFile* pPersist = NULL, BOOL bStorage = FALSE,
                     BSTR bstrLicKey = NULL, COleControlSite** ppNewSite = NULL);
  void RemoveSite(COleControlSite* pSite);

// Overridables
  // Answers the control's ambient property requests; FALSE: not supported.
  virtual BOOL OnAmbientProperty(COleControlSite* pSite, DISPID dispid, VARIANT* pvar);

// Implementation
  class CFrameObject;
  CFrameObject* m_pFrameObject;  // in-place frame (ref-counted)
  void OnWindowDestroy();
};

// Event sink maps -----------------------------------------------------------------

// Parameter codes: the VARTYPE, with 0x40 marking a by-reference parameter.
#define VT_AFXBYREF 0x40
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_CY "\x06"
#define VTS_DATE "\x07"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_UNKNOWN "\x0D"
#define VTS_UI1 "\x11"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_PSCODE "\x4A"
#define VTS_PBOOL "\x4B"
#define VTS_PVARIANT "\x4C"
#define VTS_PUNKNOWN "\x4D"
#define VTS_PUI1 "\x51"
#define VTS_NONE ""

// Calls one handler with the event's arguments; pHandled FALSE when a
// BOOL handler declined.
typedef HRESULT (*AFX_EVENT_INVOKER)(CCmdTarget* pTarget, LPCSTR pszParams,
                                     DISPPARAMS* pDispParams, BOOL* pHandled);

struct AFX_EVENTSINKMAP_ENTRY {
  UINT nCtrlID;
  DISPID dispid;
  LPCSTR pszParams;
  AFX_EVENT_INVOKER pfnInvoke;
};

struct AFX_EVENTSINKMAP {
  const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();
  const AFX_EVENTSINKMAP_ENTRY* lpEntries;  // ends with a null invoker
};

// Offers an event of control nCtrlID to the target's event sink map (the
// most derived map first). S_OK when a handler took it, S_FALSE when none
// did, a failure for bad arguments.
HRESULT AFXAPI AfxDispatchControlEvent(CCmdTarget* pTarget, UINT nCtrlID, DISPID dispid,
                                       DISPPARAMS* pDispParams);
// The sink map of the object, NULL when it has none.
const AFX_EVENTSINKMAP* AFXAPI AfxGetEventSinkMap(const CCmdTarget* pTarget);

// Registers the object's most derived map for as long as the object lives:
// a member of each class with a map, so that a class without a map of its
// own inherits its base's.
class AfxEventSinkMapHook {
 public:
  AfxEventSinkMapHook(CCmdTarget* pTarget, const AFX_EVENTSINKMAP* pMap);
  ~AfxEventSinkMapHook();
  AfxEventSinkMapHook(const AfxEventSinkMapHook&) = delete;
  AfxEventSinkMapHook& operator=(const AfxEventSinkMapHook&) = delete;

 private:
  CCmdTarget* m_pTarget;
  const AFX_EVENTSINKMAP* m_pMap;
  const AFX_EVENTSINKMAP* m_pPrevious;
};

namespace afx_event_detail {

// The base class's map when it has one.
template <class T, class = void>
struct BaseMap {
  static const AFX_EVENTSINKMAP* Get() { return NULL; }
};
template <class T>
struct BaseMap<T, std::void_t<decltype(T::GetThisEventSinkMap())>> {
  static const AFX_EVENTSINKMAP* Get() { return T::GetThisEventSinkMap(); }
};

// One argument of a handler: loaded from the event's VARIANTARG as the
// parameter code says, handed to the handler, written back afterwards for
// by-reference parameters that need a conversion.
template <class T>
struct Arg;

// Converts a by-value argument to the code's type (a copy the argument
// keeps); the by-reference argument's target for by-reference codes.
HRESULT AFXAPI LoadValue(VARIANTARG& source, VARTYPE vtCode, VARIANT& value);
VARIANT* AFXAPI ByRefTarget(VARIANTARG& source);

struct ValueArg {
  VARIANT m_value;
  ValueArg() { ::VariantInit(&m_value); }
  ~ValueArg() { ::VariantClear(&m_value); }
  ValueArg(const ValueArg&) = delete;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode) { return LoadValue(source, vtCode, m_value); }
};

template <>
struct Arg<short> : ValueArg {
  short Get() const { return V_VT(&m_value) == VT_BOOL ? (short)(V_BOOL(&m_value) != 0) : V_I2(&m_value); }
  void Store() {}
};
template <>
struct Arg<long> : ValueArg {
  long Get() const { return V_VT(&m_value) == VT_BOOL ? (long)(V_BOOL(&m_value) != 0) : V_I4(&m_value); }
  void Store() {}
};
// BOOL is int: VTS_BOOL gives TRUE or FALSE, other codes the integer.
template <>
struct Arg<int> : ValueArg {
  int Get() const {
    switch (V_VT(&m_value)) {
      case VT_BOOL: return V_BOOL(&m_value) != 0 ? TRUE : FALSE;
      case VT_I2: return V_I2(&m_value);
      case VT_UI1: return V_UI1(&m_value);
      default: return (int)V_I4(&m_value);
    }
  }
  void Store() {}
};
template <>
struct Arg<BYTE> : ValueArg {
  BYTE Get() const { return V_UI1(&m_value); }
  void Store() {}
};
template <>
struct Arg<float> : ValueArg {
  float Get() const { return V_R4(&m_value); }
  void Store() {}
};
template <>
struct Arg<double> : ValueArg {
  double Get() const { return V_VT(&m_value) == VT_DATE ? V_DATE(&m_value) : V_R8(&m_value); }
  void Store() {}
};
template <>
struct Arg<BSTR> : ValueArg {
  BSTR Get() const { return V_BSTR(&m_value); }
  void Store() {}
};
// Text in the system code page for VTS_BSTR.
template <>
struct Arg<LPCSTR> : ValueArg {
  CString m_text;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode);
  LPCSTR Get() const { return m_text; }
  void Store() {}
};
template <>
struct Arg<IDispatch*> : ValueArg {
  IDispatch* Get() const { return V_DISPATCH(&m_value); }
  void Store() {}
};
template <>
struct Arg<IUnknown*> : ValueArg {
  IUnknown* Get() const { return V_UNKNOWN(&m_value); }
  void Store() {}
};
template <>
struct Arg<const VARIANT&> {
  VARIANT* m_pVariant = NULL;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode);
  const VARIANT& Get() const { return *m_pVariant; }
  void Store() {}
};

// By-reference parameters point straight at the control's storage, except
// BOOL*, whose target is a VARIANT_BOOL and is converted both ways.
template <class T, VARTYPE vt>
struct RefArg {
  T* m_p = NULL;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode) {
    VARIANT* pTarget = ByRefTarget(source);
    if ((vtCode & VT_AFXBYREF) == 0)
      return DISP_E_TYPEMISMATCH;
    if (V_VT(&source) == (VT_BYREF | vt)) {
      m_p = reinterpret_cast<T*>(V_BYREF(&source));
      return S_OK;
    }
    if (pTarget != NULL && V_VT(pTarget) == vt) {  // a VARIANT by reference holding vt
      // Every member of the value union starts at the union's address.
      m_p = reinterpret_cast<T*>(&V_BYREF(pTarget));
      return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
  }
  T* Get() const { return m_p; }
  void Store() {}
};
template <> struct Arg<short*> : RefArg<short, VT_I2> {};
template <> struct Arg<long*> : RefArg<long, VT_I4> {};
template <> struct Arg<float*> : RefArg<float, VT_R4> {};
template <> struct Arg<double*> : RefArg<double, VT_R8> {};
template <> struct Arg<BSTR*> : RefArg<BSTR, VT_BSTR> {};
template <> struct Arg<IDispatch**> : RefArg<IDispatch*, VT_DISPATCH> {};
template <> struct Arg<IUnknown**> : RefArg<IUnknown*, VT_UNKNOWN> {};
template <> struct Arg<BYTE*> : RefArg<BYTE, VT_UI1> {};
template <>
struct Arg<int*> {  // BOOL*
  VARIANT_BOOL* m_pTarget = NULL;
  long* m_pLong = NULL;
  int m_value = 0;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode);
  int* Get() { return m_pLong != NULL ? reinterpret_cast<int*>(m_pLong) : &m_value; }
  void Store() {
    if (m_pTarget != NULL)
      *m_pTarget = m_value ? VARIANT_TRUE : VARIANT_FALSE;
  }
};
template <>
struct Arg<VARIANT*> {
  VARIANT* m_pVariant = NULL;
  HRESULT Load(VARIANTARG& source, VARTYPE vtCode);
  VARIANT* Get() const { return m_pVariant; }
  void Store() {}
};

template <class T>
struct Decayed {
  typedef typename std::conditional<std::is_same<T, const VARIANT&>::value, T,
                                    typename std::decay<T>::type>::type type;
};

template <class TClass, class TResult, class... TArgs>
struct InvokerBase {
  template <TResult (TClass::*pfn)(TArgs...), size_t... I>
  static HRESULT Call(CCmdTarget* pTarget, LPCSTR pszParams, DISPPARAMS* pDispParams,
                      BOOL* pHandled, std::index_sequence<I...>) {
    const UINT nArgs = (UINT)sizeof...(TArgs);
    if (pDispParams == NULL || pDispParams->cArgs != nArgs)
      return DISP_E_BADPARAMCOUNT;
    if (pszParams == NULL || ::lstrlenA(pszParams) != (int)nArgs)
      return DISP_E_BADPARAMCOUNT;
    std::tuple<Arg<typename Decayed<TArgs>::type>...> args;
    // The event's arguments come last first.
    HRESULT hr = S_OK;
    ((hr = SUCCEEDED(hr) ? std::get<I>(args).Load(pDispParams->rgvarg[nArgs - 1 - I],
                                                  (VARTYPE)(BYTE)pszParams[I])
                         : hr),
     ...);
    if (FAILED(hr))
      return hr;
    TClass* pObject = static_cast<TClass*>(pTarget);
    if constexpr (std::is_same<TResult, void>::value) {
      (pObject->*pfn)(std::get<I>(args).Get()...);
      *pHandled = TRUE;
    } else {
      *pHandled = (pObject->*pfn)(std::get<I>(args).Get()...) ? TRUE : FALSE;
    }
    (std::get<I>(args).Store(), ...);
    return S_OK;
  }
};

template <class TPmf, TPmf pfn>
struct Invoker;
template <class TClass, class TResult, class... TArgs, TResult (TClass::*pfn)(TArgs...)>
struct Invoker<TResult (TClass::*)(TArgs...), pfn> {
  static HRESULT Invoke(CCmdTarget* pTarget, LPCSTR pszParams, DISPPARAMS* pDispParams,
                        BOOL* pHandled) {
    return InvokerBase<TClass, TResult, TArgs...>::template Call<pfn>(
        pTarget, pszParams, pDispParams, pHandled, std::index_sequence_for<TArgs...>());
  }
};

}  // namespace afx_event_detail

#define DECLARE_EVENTSINK_MAP()                                                    \
 public:                                                                           \
  static const AFX_EVENTSINKMAP* GetThisEventSinkMap();                            \
                                                                                   \
 private:                                                                          \
  AfxEventSinkMapHook m_afxEventSinkMapHook{static_cast<CCmdTarget*>(this),        \
                                            GetThisEventSinkMap()};                \
                                                                                   \
 public:

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                 \
  const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap() {                      \
    typedef theClass ThisSinkClass;                                              \
    typedef baseClass ThisSinkBase;                                              \
    static const AFX_EVENTSINKMAP_ENTRY entries[] = {

#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams)                      \
  {(UINT)(id), (DISPID)(dispid), vtsParams,                                        \
   &afx_event_detail::Invoker<decltype(&theClass::pfnHandler),                     \
                              &theClass::pfnHandler>::Invoke},

#define END_EVENTSINK_MAP()                                                      \
      {0, 0, NULL, NULL}};                                                       \
    static_assert(sizeof(ThisSinkClass) > 0, "complete class");                  \
    static const AFX_EVENTSINKMAP map = {                                        \
        &afx_event_detail::BaseMap<ThisSinkBase>::Get, entries};                 \
    return &map;                                                                 \
  }
