// OLE control hosting: a small in-process control of the test's own,
// registered through the class-object API, hosted in place with its events
// reaching the container's event sink map; event argument conversion; and
// the web browser object, which must create or fail without hanging.
#include "classlib/CHandleMap.h"
#include "classlib/COleControlContainer.h"

#include <exdisp.h>
#include <gtest/gtest.h>
#include <olectl.h>

#include <string>

#include "tests/classlib/FakeOleControl.h"
#include "tests/classlib/Watchdog.h"
#include "tests/support/TestSupport.h"

namespace {

// {6C1D7A10-2B5E-4E27-9C61-4F0A8E1B3D01}
const CLSID CLSID_ProbeControl = {0x6c1d7a10, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};
// {6C1D7A11-2B5E-4E27-9C61-4F0A8E1B3D01}: the probe's event interface
const IID DIID_ProbeEvents = {0x6c1d7a11, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};
const CLSID CLSID_Browser = {0x8856f961, 0x340a, 0x11d0, {0xa9, 0x6b, 0x00, 0xc0, 0x4f, 0xd7, 0x05, 0xa2}};
const IID IID_Browser2 = {0xd30c1661, 0xcdaf, 0x11d0, {0x8a, 0x3e, 0x00, 0xc0, 0x4f, 0xc9, 0xe2, 0x6e}};

const DISPID kValueChanged = 1;
const DISPID kPing = 2;
const UINT kProbeId = 77;

// The probe control ------------------------------------------------------------

// The fake control with two events: ValueChanged(name, value by reference,
// cancel by reference) and Ping.
class ProbeControl : public FakeOleControl {
 public:
  static ProbeControl* s_pLast;

  ProbeControl() : FakeOleControl(CLSID_ProbeControl, DIID_ProbeEvents) { s_pLast = this; }
  ~ProbeControl() override {
    if (s_pLast == this)
      s_pLast = NULL;
  }

  // Fires ValueChanged and answers what the container left in the two
  // references.
  void FireValueChanged(const wchar_t* name, long value, long* pNewValue, VARIANT_BOOL* pCancel) {
    VARIANT varValue;
    VariantInit(&varValue);
    V_VT(&varValue) = VT_I4;
    V_I4(&varValue) = value;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANTARG args[3];
    for (VARIANTARG& arg : args)
      VariantInit(&arg);
    V_VT(&args[2]) = VT_BSTR;  // arguments are stored last first
    V_BSTR(&args[2]) = SysAllocString(name);
    V_VT(&args[1]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&args[1]) = &varValue;
    V_VT(&args[0]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&args[0]) = &cancel;
    Fire(kValueChanged, args, 3);
    *pNewValue = V_VT(&varValue) == VT_I4 ? V_I4(&varValue) : -1;
    *pCancel = cancel;
    VariantClear(&args[2]);
    VariantClear(&varValue);
  }
  HRESULT FirePing() { return Fire(kPing, NULL, 0); }
};

ProbeControl* ProbeControl::s_pLast = NULL;

// The container window and its event sink map ---------------------------------

class HostWnd : public CWnd {
 public:
  std::string m_name;
  long m_valueSeen = 0;
  int m_nPings = 0;

  void OnValueChanged(LPCTSTR lpszName, VARIANT* pValue, BOOL* pCancel) {
    m_name = lpszName;
    m_valueSeen = V_I4(pValue);
    V_I4(pValue) = V_I4(pValue) * 10;  // the control sees the change
    *pCancel = TRUE;
  }
  void OnPing() { ++m_nPings; }

  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(HostWnd, CWnd)
  ON_EVENT(HostWnd, kProbeId, kValueChanged, OnValueChanged, VTS_BSTR VTS_PVARIANT VTS_PBOOL)
  ON_EVENT(HostWnd, kProbeId, kPing, OnPing, VTS_NONE)
END_EVENTSINK_MAP()

class OleControlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxEnableControlContainer();
    static FakeClassFactory<ProbeControl> factory;
    ASSERT_EQ(S_OK, CoRegisterClassObject(CLSID_ProbeControl, &factory, CLSCTX_INPROC_SERVER,
                                          REGCLS_MULTIPLEUSE, &s_dwCookie));
  }
  static void TearDownTestSuite() { CoRevokeClassObject(s_dwCookie); }

  void SetUp() override {
    ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, 100,
                                100, 400, 300, NULL, NULL));
  }
  void TearDown() override {
    if (m_host.m_hWnd != NULL)
      m_host.DestroyWindow();
    AfxDeleteTempMaps();
  }

  static DWORD s_dwCookie;
  HostWnd m_host;
};

DWORD OleControlTest::s_dwCookie = 0;

TEST_F(OleControlTest, HostsTheControlInPlaceAndRoutesItsEvents) {
  CWnd control;
  ASSERT_TRUE(control.CreateControl(CLSID_ProbeControl, "probe", WS_CHILD | WS_VISIBLE,
                                    CRect(10, 20, 110, 70), &m_host, kProbeId));
  ProbeControl* pProbe = ProbeControl::s_pLast;
  ASSERT_NE(nullptr, pProbe);
  pProbe->AddRef();

  // Initialised, sited and activated in place in the host window.
  EXPECT_EQ("new", pProbe->m_strInit);
  EXPECT_TRUE(pProbe->m_bActivated);
  EXPECT_EQ(m_host.m_hWnd, pProbe->m_hWndParentSeen);
  EXPECT_EQ(VARIANT_TRUE, pProbe->m_userMode);
  EXPECT_EQ(pProbe->m_hWnd, control.m_hWnd);
  EXPECT_EQ((int)kProbeId, control.GetDlgCtrlID());
  EXPECT_EQ(&control, CWnd::FromHandlePermanent(control.m_hWnd));
  EXPECT_EQ(static_cast<IOleObject*>(pProbe), control.GetControlUnknown());
  COleControlContainer* pCont = COleControlContainer::FromHandle(m_host.m_hWnd);
  ASSERT_NE(nullptr, pCont);
  EXPECT_EQ(pCont, m_host.m_pCtrlCont);
  EXPECT_EQ(control.m_pCtrlSite, pCont->FindItem(kProbeId));

  // An event with by-reference arguments: the sink map's handler sees the
  // values and the control sees what the handler changed.
  long newValue = 0;
  VARIANT_BOOL cancel = VARIANT_FALSE;
  pProbe->FireValueChanged(L"speed", 5, &newValue, &cancel);
  EXPECT_EQ("speed", m_host.m_name);
  EXPECT_EQ(5, m_host.m_valueSeen);
  EXPECT_EQ(50, newValue);
  EXPECT_EQ(VARIANT_TRUE, cancel);
  EXPECT_EQ(S_OK, pProbe->FirePing());
  EXPECT_EQ(1, m_host.m_nPings);

  // Moving the control's window moves the control's object rectangle.
  control.MoveWindow(30, 40, 200, 100);
  EXPECT_EQ(30, pProbe->m_rectObject.left);
  EXPECT_EQ(140, pProbe->m_rectObject.bottom);

  // Destroying the window closes the control and lets go of it.
  control.DestroyWindow();
  EXPECT_TRUE(pProbe->m_bClosed);
  EXPECT_EQ(nullptr, pProbe->m_pClientSite);
  EXPECT_EQ(nullptr, pProbe->m_pSink);
  EXPECT_EQ(nullptr, control.m_pCtrlSite);
  EXPECT_EQ(nullptr, control.GetControlUnknown());
  EXPECT_EQ(nullptr, pCont->FindItem(kProbeId));
  EXPECT_EQ(0, (int)pProbe->Release());  // the test held the last reference
}

TEST_F(OleControlTest, DestroyingTheContainerWindowClosesItsControls) {
  CWnd first, second;
  ASSERT_TRUE(first.CreateControl(CLSID_ProbeControl, NULL, WS_CHILD | WS_VISIBLE,
                                  CRect(0, 0, 50, 50), &m_host, 1));
  ProbeControl* pFirst = ProbeControl::s_pLast;
  pFirst->AddRef();
  ASSERT_TRUE(second.CreateControl(CLSID_ProbeControl, NULL, WS_CHILD, CRect(60, 0, 110, 50),
                                   &m_host, 2));
  ProbeControl* pSecond = ProbeControl::s_pLast;
  pSecond->AddRef();
  ASSERT_NE(pFirst, pSecond);

  m_host.DestroyWindow();
  EXPECT_EQ(nullptr, COleControlContainer::FromHandle(first.m_hWnd));
  for (ProbeControl* p : {pFirst, pSecond}) {
    EXPECT_TRUE(p->m_bClosed);
    EXPECT_EQ(nullptr, p->m_pClientSite);
    EXPECT_EQ(0, (int)p->Release());
  }
  EXPECT_EQ(nullptr, first.m_hWnd);
  EXPECT_EQ(nullptr, second.m_hWnd);
  EXPECT_EQ(nullptr, m_host.m_pCtrlCont);
}

TEST_F(OleControlTest, UnknownClassesFailCleanly) {
  const CLSID unknown = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
  CWnd control;
  EXPECT_FALSE(control.CreateControl(unknown, NULL, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 3));
  EXPECT_EQ(nullptr, control.m_hWnd);
  EXPECT_EQ(nullptr, control.m_pCtrlSite);
  EXPECT_FALSE(control.CreateControl("No.Such.ProgId", NULL, WS_CHILD, CRect(0, 0, 10, 10),
                                     &m_host, 3));
  COleControlContainer* pCont = COleControlContainer::FromHandle(m_host.m_hWnd);
  EXPECT_TRUE(pCont == NULL || pCont->m_sites.empty());
}

// A pane of the web browser with the browser's navigation event.
class BrowserPane : public CWnd {
 public:
  std::string m_url;
  int m_nBefore = 0;
  void OnBeforeNavigate2(LPDISPATCH, VARIANT* pURL, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                         BOOL* pCancel) {
    ++m_nBefore;
    if (V_VT(pURL) == VT_BSTR) {
      char szURL[256] = {0};
      WideCharToMultiByte(CP_ACP, 0, V_BSTR(pURL), -1, szURL, sizeof(szURL) - 1, NULL, NULL);
      m_url = szURL;
    }
    *pCancel = FALSE;
  }
  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(BrowserPane, CWnd)
  ON_EVENT(BrowserPane, 0xE900, 250, OnBeforeNavigate2,
           VTS_DISPATCH VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

// The web browser object: there is no HTML engine here, so creation may
// fail, but it must return, leave nothing half made, and let the program go
// on hosting other controls. Created, its navigation event reaches the
// pane's sink map.
TEST_F(OleControlTest, WebBrowserCreatesOrFailsWithoutHanging) {
  BrowserPane pane;
  ASSERT_TRUE(pane.CreateEx(0, AfxRegisterWndClass(0), "pane", WS_CHILD | WS_VISIBLE, 0, 0, 300,
                            200, m_host.m_hWnd, NULL));
  CWnd browser;
  BOOL bCreated = FALSE;
  {
    const Watchdog watchdog("web browser creation hangs");
    bCreated = browser.CreateControl(CLSID_Browser, NULL, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                     CRect(0, 0, 300, 200), &pane, 0xE900);
  }

  RecordProperty("web_browser_created", bCreated ? 1 : 0);
  if (bCreated) {
    ASSERT_NE(nullptr, browser.GetControlUnknown());
    IWebBrowser2* pBrowser = NULL;
    EXPECT_EQ(S_OK, browser.GetControlUnknown()->QueryInterface(IID_Browser2, (void**)&pBrowser));
    if (pBrowser != NULL) {
      VARIANT empty;
      VariantInit(&empty);
      BSTR url = SysAllocString(L"about:blank");
      pBrowser->Navigate(url, &empty, &empty, &empty, &empty);
      SysFreeString(url);
      testing_support::PumpMessages(10000, [&] { return pane.m_nBefore > 0; });
      EXPECT_EQ(1, pane.m_nBefore);
      EXPECT_EQ("about:blank", pane.m_url);
      pBrowser->Release();
    }
    EXPECT_TRUE(IsWindow(browser.m_hWnd));
    browser.DestroyWindow();
  } else {
    EXPECT_EQ(nullptr, browser.m_hWnd);
    EXPECT_EQ(nullptr, browser.m_pCtrlSite);
  }
  testing_support::PumpMessages(100);

  CWnd probe;  // the program goes on
  EXPECT_TRUE(probe.CreateControl(CLSID_ProbeControl, NULL, WS_CHILD, CRect(0, 0, 10, 10),
                                  &m_host, 4));
}

// Event argument conversion, straight through the sink map ---------------------

class ArgsWnd : public CWnd {
 public:
  long m_long = 0;
  short m_short = 0;
  BOOL m_bool = FALSE;
  std::string m_text;
  bool m_bBaseSaw = false;

  void OnLong(long n) { m_long = n; }
  void OnShortBool(short n, BOOL b) {
    m_short = n;
    m_bool = b;
  }
  void OnText(LPCTSTR lpsz) { m_text = lpsz; }
  void OnRefs(long* pn, BOOL* pb, BSTR* pbstr) {
    *pn += 1;
    *pb = !*pb;
    SysFreeString(*pbstr);
    *pbstr = SysAllocString(L"changed");
  }
  BOOL OnDeclined() {
    m_bBaseSaw = true;
    return TRUE;
  }

  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(ArgsWnd, CWnd)
  ON_EVENT(ArgsWnd, 5, 1, OnLong, VTS_I4)
  ON_EVENT(ArgsWnd, 5, 2, OnShortBool, VTS_I2 VTS_BOOL)
  ON_EVENT(ArgsWnd, 5, 3, OnText, VTS_BSTR)
  ON_EVENT(ArgsWnd, 5, 4, OnRefs, VTS_PI4 VTS_PBOOL VTS_PBSTR)
  ON_EVENT(ArgsWnd, 5, 5, OnDeclined, VTS_NONE)
END_EVENTSINK_MAP()

// A derived class with a map of its own that declines one event, and one
// without a map, which inherits its base's.
class DerivedArgsWnd : public ArgsWnd {
 public:
  bool m_bDerivedSaw = false;
  BOOL OnDeclinedHere() {
    m_bDerivedSaw = true;
    return FALSE;
  }
  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(DerivedArgsWnd, ArgsWnd)
  ON_EVENT(DerivedArgsWnd, 5, 5, OnDeclinedHere, VTS_NONE)
END_EVENTSINK_MAP()

class PlainDerivedWnd : public ArgsWnd {};

TEST(EventSinkMapTest, ArgumentsAreConvertedByTheirCodes) {
  ArgsWnd wnd;
  struct Variants {
    VARIANTARG args[3];
    Variants() {
      for (VARIANTARG& a : args)
        VariantInit(&a);
    }
    ~Variants() {
      for (VARIANTARG& a : args)
        VariantClear(&a);
    }
  };

  {  // a 16-bit integer for a VTS_I4 parameter is widened
    Variants v;
    V_VT(&v.args[0]) = VT_I2;
    V_I2(&v.args[0]) = -7;
    DISPPARAMS params = {v.args, NULL, 1, 0};
    EXPECT_EQ(S_OK, AfxDispatchControlEvent(&wnd, 5, 1, &params));
    EXPECT_EQ(-7, wnd.m_long);
  }
  {  // a text "12" for VTS_I2 and VARIANT_TRUE for VTS_BOOL
    Variants v;
    V_VT(&v.args[1]) = VT_BSTR;
    V_BSTR(&v.args[1]) = SysAllocString(L"12");
    V_VT(&v.args[0]) = VT_BOOL;
    V_BOOL(&v.args[0]) = VARIANT_TRUE;
    DISPPARAMS params = {v.args, NULL, 2, 0};
    EXPECT_EQ(S_OK, AfxDispatchControlEvent(&wnd, 5, 2, &params));
    EXPECT_EQ(12, wnd.m_short);
    EXPECT_EQ(TRUE, wnd.m_bool);
  }
  {  // VTS_BSTR arrives as text of the system code page
    Variants v;
    V_VT(&v.args[0]) = VT_BSTR;
    V_BSTR(&v.args[0]) = SysAllocString(L"about:blank");
    DISPPARAMS params = {v.args, NULL, 1, 0};
    EXPECT_EQ(S_OK, AfxDispatchControlEvent(&wnd, 5, 3, &params));
    EXPECT_EQ("about:blank", wnd.m_text);
  }
  {  // by-reference arguments are written back
    long n = 41;
    VARIANT_BOOL b = VARIANT_FALSE;
    BSTR bstr = SysAllocString(L"old");
    VARIANTARG args[3];
    V_VT(&args[2]) = VT_BYREF | VT_I4;
    V_I4REF(&args[2]) = &n;
    V_VT(&args[1]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&args[1]) = &b;
    V_VT(&args[0]) = VT_BYREF | VT_BSTR;
    V_BSTRREF(&args[0]) = &bstr;
    DISPPARAMS params = {args, NULL, 3, 0};
    EXPECT_EQ(S_OK, AfxDispatchControlEvent(&wnd, 5, 4, &params));
    EXPECT_EQ(42, n);
    EXPECT_EQ(VARIANT_TRUE, b);
    EXPECT_STREQ(L"changed", bstr);
    SysFreeString(bstr);
  }

  // Bad calls are refused without calling the handler.
  const struct {
    const char* name;
    DISPID dispid;
    UINT cArgs;
    VARTYPE vt;
    HRESULT expected;
  } refused[] = {
      {"too many arguments", 1, 2, VT_I4, DISP_E_BADPARAMCOUNT},
      {"too few arguments", 2, 1, VT_I2, DISP_E_BADPARAMCOUNT},
      {"by value for a reference", 4, 3, VT_I4, DISP_E_TYPEMISMATCH},
      {"an interface for a number", 1, 1, VT_DISPATCH, E_FAIL},  // any failure
      {"no handler for the event", 99, 0, VT_EMPTY, S_FALSE},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    wnd.m_long = 1234;
    Variants v;
    for (UINT i = 0; i < r.cArgs; ++i) {
      V_VT(&v.args[i]) = r.vt;
      V_I4(&v.args[i]) = 0;  // a null interface for VT_DISPATCH
    }
    DISPPARAMS params = {v.args, NULL, r.cArgs, 0};
    const HRESULT hr = AfxDispatchControlEvent(&wnd, 5, r.dispid, &params);
    if (r.expected == E_FAIL)
      EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
    else
      EXPECT_EQ(r.expected, hr);
    EXPECT_EQ(1234, wnd.m_long);
  }
}

TEST(EventSinkMapTest, DerivedMapsComeFirstAndBaseMapsAreInherited) {
  DISPPARAMS none = {NULL, NULL, 0, 0};
  DerivedArgsWnd derived;
  EXPECT_EQ(S_OK, AfxDispatchControlEvent(&derived, 5, 5, &none));
  EXPECT_TRUE(derived.m_bDerivedSaw);  // asked first, declined
  EXPECT_TRUE(derived.m_bBaseSaw);     // then the base's handler

  PlainDerivedWnd plain;
  EXPECT_EQ(AfxGetEventSinkMap(&plain), ArgsWnd::GetThisEventSinkMap());
  EXPECT_EQ(S_OK, AfxDispatchControlEvent(&plain, 5, 5, &none));
  EXPECT_TRUE(plain.m_bBaseSaw);

  const CCmdTarget* pGone = NULL;
  {
    ArgsWnd temporary;
    pGone = &temporary;
    EXPECT_NE(nullptr, AfxGetEventSinkMap(pGone));
  }
  EXPECT_EQ(nullptr, AfxGetEventSinkMap(pGone));  // forgotten with the object
}

}  // namespace
