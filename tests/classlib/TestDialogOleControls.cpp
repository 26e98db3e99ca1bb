// OLE controls declared in dialog templates: made through the dialog's
// control container before OnInitDialog, at their place and in tab order,
// with the persisted state of the dialog-init data; events reach the
// dialog's sink map; bad templates and unknown classes fail cleanly.
#include "classlib/CDataExchange.h"
#include "classlib/CHandleMap.h"
#include "classlib/CDialog.h"
#include "classlib/CDialogTemplate.h"
#include "classlib/COleControlContainer.h"

#include <gtest/gtest.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/classlib/DialogOleTests.h"
#include "tests/classlib/FakeOleControl.h"
#include "tests/support/TestSupport.h"

namespace {

// {6C1D7A20-2B5E-4E27-9C61-4F0A8E1B3D01}, the class named by the templates
const CLSID CLSID_DialogProbe = {0x6c1d7a20, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};
// {6C1D7A21-2B5E-4E27-9C61-4F0A8E1B3D01}: its event interface
const IID DIID_DialogProbeEvents = {0x6c1d7a21, 0x2b5e, 0x4e27, {0x9c, 0x61, 0x4f, 0x0a, 0x8e, 0x1b, 0x3d, 0x01}};
const DISPID kChanged = 1;
const UINT WM_FIRE = WM_APP + 40;

// The probe control -------------------------------------------------------------

// The fake control whose persisted state is a tag and a long; one event,
// Changed (long by reference).
class DialogProbe : public FakeOleControl {
 public:
  static DialogProbe* s_pLast;
  static int s_nCreated;

  long m_state = 0;

  DialogProbe() : FakeOleControl(CLSID_DialogProbe, DIID_DialogProbeEvents) {
    s_pLast = this;
    ++s_nCreated;
  }
  ~DialogProbe() override {
    if (s_pLast == this)
      s_pLast = NULL;
  }

  // Fires Changed(value by reference); the value the container left.
  long FireChanged(long value) {
    VARIANTARG arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_BYREF | VT_I4;
    V_I4REF(&arg) = &value;
    Fire(kChanged, &arg, 1);
    return value;
  }

  HRESULT ReadState(IStream* pStream, const char* pszHow) override {
    WORD tag = 0;
    long value = 0;
    ULONG n1 = 0, n2 = 0;
    pStream->Read(&tag, sizeof(tag), &n1);
    pStream->Read(&value, sizeof(value), &n2);
    if (n1 != sizeof(tag) || n2 != sizeof(value) || tag != OLE_PROBE_TAG)
      return E_FAIL;
    m_state = value;
    m_strInit = pszHow;
    return S_OK;
  }
};

DialogProbe* DialogProbe::s_pLast = NULL;
int DialogProbe::s_nCreated = 0;

// The dialog ------------------------------------------------------------------

// Records what it finds of the control when OnInitDialog runs, fires the
// control's event once the dialog runs, and ends with OK.
class ProbeDialog : public CDialog {
 public:
  explicit ProbeDialog(UINT nIDTemplate = 0)
      : CDialog(nIDTemplate != 0 ? MAKEINTRESOURCEA(nIDTemplate) : NULL) {}

  CWnd m_wndProbe;
  IUnknown* m_pUnkBound = NULL;    // through the DDX_Control window
  IUnknown* m_pUnkDlgItem = NULL;  // through GetDlgItem
  bool m_bDlgItemIsBound = false;
  CRect m_rectControl;
  CRect m_rectExpected;
  std::vector<int> m_childIds;  // in Z order
  long m_valueSeen = 0;
  long m_valueReturned = 0;
  std::string m_strInit;  // how the control got its state

  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OLE_PROBE, m_wndProbe);
  }
  BOOL OnInitDialog() override {
    const BOOL bResult = CDialog::OnInitDialog();
    CWnd* pItem = GetDlgItem(IDC_OLE_PROBE);
    if (pItem != NULL) {
      m_bDlgItemIsBound = pItem == &m_wndProbe;
      m_pUnkDlgItem = pItem->GetControlUnknown();
      pItem->GetWindowRect(&m_rectControl);
      ScreenToClient(&m_rectControl);
    }
    m_pUnkBound = m_wndProbe.GetControlUnknown();
    if (DialogProbe::s_pLast != NULL)
      m_strInit = DialogProbe::s_pLast->m_strInit;
    m_rectExpected.SetRect(OLE_PROBE_X, OLE_PROBE_Y, OLE_PROBE_X + OLE_PROBE_CX,
                           OLE_PROBE_Y + OLE_PROBE_CY);
    MapDialogRect(&m_rectExpected);
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
      m_childIds.push_back(::GetDlgCtrlID(h));
    PostMessage(WM_FIRE);
    return bResult;
  }
  LRESULT OnFire(WPARAM, LPARAM) {
    if (DialogProbe::s_pLast != NULL)
      m_valueReturned = DialogProbe::s_pLast->FireChanged(DialogProbe::s_pLast->m_state);
    PostMessage(WM_COMMAND, IDOK);
    return 0;
  }
  void OnChanged(long* pValue) {
    m_valueSeen = *pValue;
    *pValue = -*pValue;  // the control sees the handler's answer
  }

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_MESSAGE(WM_FIRE, OnFire)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(ProbeDialog, CDialog)
  ON_EVENT(ProbeDialog, IDC_OLE_PROBE, kChanged, OnChanged, VTS_PI4)
END_EVENTSINK_MAP()

// Helpers -----------------------------------------------------------------------

// A resource's bytes.
std::vector<BYTE> ResourceBytes(UINT nID, UINT nType) {
  HINSTANCE hInst = GetModuleHandleA(NULL);
  HRSRC hRes = FindResourceA(hInst, MAKEINTRESOURCEA(nID), MAKEINTRESOURCEA(nType));
  if (hRes == NULL)
    return {};
  const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(hInst, hRes)));
  return std::vector<BYTE>(p, p + SizeofResource(hInst, hRes));
}

void AppendWord(std::vector<BYTE>& v, WORD w) { v.insert(v.end(), (BYTE*)&w, (BYTE*)&w + 2); }
void AppendDword(std::vector<BYTE>& v, DWORD dw) { v.insert(v.end(), (BYTE*)&dw, (BYTE*)&dw + 4); }

// Dialog-init data with one record for the probe.
std::vector<BYTE> DlgInit(WORD nMsg, const std::vector<BYTE>& data) {
  std::vector<BYTE> init;
  AppendWord(init, IDC_OLE_PROBE);
  AppendWord(init, nMsg);
  AppendDword(init, (DWORD)data.size());
  init.insert(init.end(), data.begin(), data.end());
  AppendWord(init, 0);
  return init;
}

// A compound file whose "Contents" stream holds the probe's state.
std::vector<BYTE> StorageBytes(long state) {
  std::vector<BYTE> result;
  ILockBytes* pBytes = NULL;
  IStorage* pStorage = NULL;
  IStream* pStream = NULL;
  if (SUCCEEDED(CreateILockBytesOnHGlobal(NULL, TRUE, &pBytes)) &&
      SUCCEEDED(StgCreateDocfileOnILockBytes(
          pBytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &pStorage)) &&
      SUCCEEDED(pStorage->CreateStream(L"Contents", STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE,
                                       0, 0, &pStream))) {
    const WORD tag = OLE_PROBE_TAG;
    pStream->Write(&tag, sizeof(tag), NULL);
    pStream->Write(&state, sizeof(state), NULL);
    pStream->Release();
    pStorage->Commit(STGC_DEFAULT);
    pStorage->Release();
    pStorage = NULL;
    STATSTG stat = {};
    HGLOBAL hGlobal = NULL;
    if (SUCCEEDED(pBytes->Stat(&stat, STATFLAG_NONAME)) &&
        SUCCEEDED(GetHGlobalFromILockBytes(pBytes, &hGlobal))) {
      const BYTE* p = static_cast<const BYTE*>(GlobalLock(hGlobal));
      result.assign(p, p + stat.cbSize.QuadPart);
      GlobalUnlock(hGlobal);
    }
  }
  if (pStorage != NULL)
    pStorage->Release();
  if (pBytes != NULL)
    pBytes->Release();
  return result;
}

// The probe's program id, registered in the classes root while it lives
// (the program id lookup reads only that root here).
class ProgIdRegistration {
 public:
  static constexpr const char* kProgId = "DialogProbe.Control.1";
  ProgIdRegistration() {
    HKEY hKey = NULL;
    m_bOk = RegCreateKeyExA(HKEY_CLASSES_ROOT, Path().c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hKey,
                            NULL) == ERROR_SUCCESS;
    if (m_bOk) {
      const char szClsid[] = "{6C1D7A20-2B5E-4E27-9C61-4F0A8E1B3D01}";
      m_bOk = RegSetValueExA(hKey, NULL, 0, REG_SZ, (const BYTE*)szClsid, sizeof(szClsid)) ==
              ERROR_SUCCESS;
      RegCloseKey(hKey);
    }
  }
  ~ProgIdRegistration() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kProgId);
  }
  bool m_bOk;

 private:
  static std::string Path() { return std::string(kProgId) + "\\CLSID"; }
};

class DialogOleControlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxEnableControlContainer();
    static FakeClassFactory<DialogProbe> factory;
    ASSERT_EQ(S_OK, CoRegisterClassObject(CLSID_DialogProbe, &factory, CLSCTX_INPROC_SERVER,
                                          REGCLS_MULTIPLEUSE, &s_dwCookie));
  }
  static void TearDownTestSuite() { CoRevokeClassObject(s_dwCookie); }
  void TearDown() override { AfxDeleteTempMaps(); }

  static DWORD s_dwCookie;
};

DWORD DialogOleControlTest::s_dwCookie = 0;

// Tests -------------------------------------------------------------------------

TEST_F(DialogOleControlTest, TemplateControlsAreMadeInPlaceWithTheirStateAndEvents) {
  const long kStorageState = 0x00C0FFEE;
  struct Case {
    const char* name;
    UINT nTemplate;       // resource template run by name
    std::vector<BYTE> init;  // else the extended template with this data in memory
    long state;
    std::string how;
  } cases[] = {
      {"extended template, stream", IDD_OLE_DIALOGEX, {}, OLE_PROBE_STATE_EX, "stream"},
      {"classic template, extended stream", IDD_OLE_DIALOG, {}, OLE_PROBE_STATE, "stream"},
      {"storage in memory", 0, DlgInit(0x0377, StorageBytes(kStorageState)), kStorageState,
       "storage"},
      {"new state", 0, DlgInit(0x0378, {}), 0, "new"},
      {"program id", IDD_OLE_PROGID, {}, OLE_PROBE_STATE_EX, "stream"},
  };
  ProgIdRegistration progId;
  ASSERT_TRUE(progId.m_bOk);
  const std::vector<BYTE> templ = ResourceBytes(IDD_OLE_DIALOGEX, 5);
  ASSERT_FALSE(templ.empty());
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeDialog dlg(c.nTemplate);
    if (c.nTemplate == 0) {
      ASSERT_TRUE(dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(templ.data()), NULL,
                                        c.init.data()));
    }
    DialogProbe::s_pLast = NULL;
    EXPECT_EQ(IDOK, dlg.DoModal());

    ASSERT_NE(nullptr, dlg.m_pUnkBound);
    EXPECT_EQ(dlg.m_pUnkBound, dlg.m_pUnkDlgItem);
    EXPECT_EQ(c.how, dlg.m_strInit);
    EXPECT_TRUE(dlg.m_bDlgItemIsBound);
    EXPECT_EQ(dlg.m_rectExpected, dlg.m_rectControl);
    EXPECT_EQ((std::vector<int>{IDC_OLE_LABEL, IDC_OLE_PROBE, IDOK}), dlg.m_childIds);
    // The event went to the sink map, which answered through the reference.
    EXPECT_EQ(c.state, dlg.m_valueSeen);
    EXPECT_EQ(-c.state, dlg.m_valueReturned);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    // The control is closed with the dialog and released.
    EXPECT_EQ(nullptr, DialogProbe::s_pLast);
  }
}

TEST_F(DialogOleControlTest, BadTemplatesAndClassesFailCleanly) {
  // Classes that cannot be made: the run ends with -1 and no window.
  for (UINT nTemplate : {IDD_OLE_UNKNOWN_CLASS, IDD_OLE_BAD_CLASS}) {
    SCOPED_TRACE(nTemplate);
    CDialog dlg(nTemplate);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(nTemplate));
    EXPECT_EQ(nullptr, modeless.m_hWnd);
  }
  // A stream the control refuses.
  {
    const std::vector<BYTE> init = DlgInit(0x0376, {1, 2, 3});
    const std::vector<BYTE> templ = ResourceBytes(IDD_OLE_DIALOGEX, 5);
    CDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(templ.data()), NULL,
                                      const_cast<BYTE*>(init.data())));
    EXPECT_EQ(-1, dlg.DoModal());
  }
  // Truncated templates: the header, the middle of the control's class
  // name, the last item's end. Nothing is made from them.
  const std::vector<BYTE> templ = ResourceBytes(IDD_OLE_DIALOGEX, 5);
  const UINT cbFull = CDialogTemplate::GetTemplateSize(
      reinterpret_cast<const DLGTEMPLATE*>(templ.data()), (UINT)templ.size());
  ASSERT_GT(cbFull, 100u);
  const std::wstring strClass = L"{6C1D7A20";
  const BYTE* pClassText = reinterpret_cast<const BYTE*>(strClass.c_str());
  const auto itClass = std::search(templ.begin(), templ.end(), pClassText,
                                   pClassText + strClass.size() * sizeof(wchar_t));
  ASSERT_TRUE(itClass != templ.end());
  const BYTE* pClass = &*itClass;
  const UINT cbMidClass = (UINT)(pClass - templ.data()) + 6;
  const int nCreated = DialogProbe::s_nCreated;
  for (UINT cb : {10u, cbMidClass, cbFull - 1}) {
    SCOPED_TRACE(cb);
    HGLOBAL hTemplate = GlobalAlloc(GMEM_MOVEABLE, cb);
    ASSERT_NE(nullptr, hTemplate);
    std::memcpy(GlobalLock(hTemplate), templ.data(), cb);
    GlobalUnlock(hTemplate);
    ASSERT_EQ((SIZE_T)cb, GlobalSize(hTemplate));
    CDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(hTemplate));
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    GlobalFree(hTemplate);
  }
  EXPECT_EQ(nCreated, DialogProbe::s_nCreated);
}

// Creation data ---------------------------------------------------------------------

// A window class that keeps the creation data its window was made with.
std::vector<BYTE> g_creationData;
LRESULT CALLBACK CreationDataProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const BYTE* pData =
        static_cast<const BYTE*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    g_creationData.clear();
    if (pData != NULL) {
      WORD cb;
      std::memcpy(&cb, pData, 2);
      g_creationData.assign(pData, pData + 2 + cb);
    }
  }
  return DefWindowProcA(hWnd, message, wParam, lParam);
}

const int IDC_CREATION_DATA_PROBE = 3520;

// Three items in either form: a window of the probe class with six bytes of
// creation data, the OLE control, and an OK button.
std::vector<BYTE> CreationDataTemplate(bool bExtended) {
  std::vector<BYTE> t;
  auto align = [&t]() { t.resize((t.size() + 3) & ~size_t(3)); };
  auto text = [&t](const wchar_t* psz) {
    for (; *psz != 0; ++psz) AppendWord(t, (WORD)*psz);
    AppendWord(t, 0);
  };
  const DWORD dwStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  if (bExtended) {
    AppendWord(t, 1);
    AppendWord(t, 0xFFFF);
    AppendDword(t, 0);  // help id
    AppendDword(t, 0);  // extended style
    AppendDword(t, dwStyle);
  } else {
    AppendDword(t, dwStyle);
    AppendDword(t, 0);
  }
  AppendWord(t, 3);
  for (WORD w : {0, 0, 200, 120}) AppendWord(t, w);
  AppendWord(t, 0);  // menu
  AppendWord(t, 0);  // class
  text(L"Creation data");
  struct Item {
    const wchar_t* cls;
    WORD ordinal;
    const wchar_t* title;
    DWORD id;
    WORD x, y, cx, cy;
    std::vector<BYTE> data;
  } items[] = {
      {L"CreationDataProbe", 0, L"", IDC_CREATION_DATA_PROBE, 4, 4, 20, 10, {1, 2, 3, 4, 5, 6}},
      {L"{6C1D7A20-2B5E-4E27-9C61-4F0A8E1B3D01}", 0, L"", IDC_OLE_PROBE, OLE_PROBE_X, OLE_PROBE_Y,
       OLE_PROBE_CX, OLE_PROBE_CY, {}},
      {NULL, 0x0080, L"OK", IDOK, 150, 100, 40, 14, {}},
  };
  for (const Item& item : items) {
    align();
    const DWORD dwItemStyle = WS_CHILD | WS_VISIBLE;
    if (bExtended) {
      AppendDword(t, 0);
      AppendDword(t, 0);
      AppendDword(t, dwItemStyle);
    } else {
      AppendDword(t, dwItemStyle);
      AppendDword(t, 0);
    }
    for (WORD w : {item.x, item.y, item.cx, item.cy}) AppendWord(t, w);
    if (bExtended)
      AppendDword(t, item.id);
    else
      AppendWord(t, (WORD)item.id);
    if (item.cls != NULL) {
      text(item.cls);
    } else {
      AppendWord(t, 0xFFFF);
      AppendWord(t, item.ordinal);
    }
    text(item.title);
    // The size word does not count itself.
    AppendWord(t, (WORD)item.data.size());
    t.insert(t.end(), item.data.begin(), item.data.end());
  }
  return t;
}

// The template walker, the OLE split and the system's dialog manager read the
// creation data of classic and extended items alike: the items after one
// that carries data are made, and it gets its data whole.
TEST_F(DialogOleControlTest, CreationDataIsReadAsTheDialogManagerReadsIt) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CreationDataProbeProc;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.lpszClassName = "CreationDataProbe";
  RegisterClassA(&wc);
  const std::vector<BYTE> expectedData = {6, 0, 1, 2, 3, 4, 5, 6};
  for (bool bExtended : {false, true}) {
    SCOPED_TRACE(bExtended ? "extended" : "classic");
    const std::vector<BYTE> templ = CreationDataTemplate(bExtended);
    const DLGTEMPLATE* pTemplate = reinterpret_cast<const DLGTEMPLATE*>(templ.data());

    CDialogTemplateLayout layout;
    ASSERT_TRUE(layout.Parse(templ.data(), templ.size()));
    ASSERT_EQ(3u, layout.GetItems().size());
    EXPECT_EQ(6, layout.GetItems()[0].cbData);
    EXPECT_EQ((DWORD)IDC_OLE_PROBE, layout.GetItems()[1].nID);
    EXPECT_EQ(0x0080, layout.GetItems()[2].nClassOrdinal);
    EXPECT_EQ(L"OK", layout.GetItems()[2].strTitle);
    EXPECT_EQ(templ.size(), layout.GetTotalSize());
    EXPECT_EQ((UINT)templ.size(), CDialogTemplate::GetTemplateSize(pTemplate, (UINT)templ.size()));

    // The system alone, from a copy without the OLE control's item.
    {
      std::vector<BYTE> plain(templ.begin(), templ.begin() + layout.GetHeaderSize());
      for (size_t i : {size_t(0), size_t(2)}) {
        plain.resize((plain.size() + 3) & ~size_t(3));
        const CDialogTemplateLayout::ITEM& item = layout.GetItems()[i];
        plain.insert(plain.end(), templ.begin() + item.nOffset,
                     templ.begin() + item.nOffset + item.nSize);
      }
      const WORD nTwo = 2;
      std::memcpy(plain.data() + layout.GetItemCountOffset(), &nTwo, 2);
      g_creationData.clear();
      HWND hWnd = CreateDialogIndirectParamA(GetModuleHandleA(NULL),
                                             reinterpret_cast<LPCDLGTEMPLATE>(plain.data()), NULL,
                                             NULL, 0);
      ASSERT_NE(nullptr, hWnd);
      EXPECT_NE(nullptr, GetDlgItem(hWnd, IDC_CREATION_DATA_PROBE));
      char szText[16] = "";
      GetDlgItemTextA(hWnd, IDOK, szText, sizeof(szText));
      EXPECT_STREQ("OK", szText);
      EXPECT_EQ(expectedData, g_creationData);
      DestroyWindow(hWnd);
    }

    // The class library's dialog: the OLE item is split off, the others go
    // to the system in the copy.
    g_creationData.clear();
    ProbeDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(pTemplate));
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ((std::vector<int>{IDC_CREATION_DATA_PROBE, IDC_OLE_PROBE, IDOK}), dlg.m_childIds);
    EXPECT_EQ(expectedData, g_creationData);
  }
}

}  // namespace
