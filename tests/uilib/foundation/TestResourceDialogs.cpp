// Resource dialogs, pages and sheets: templates and dialog-init data found
// through the resource manager, the template font fix-ups, and the bounded
// reading of templates and dialog-init data.

#include "uilib/foundation/CExtDialogTemplateLayout.h"
#include "uilib/foundation/CExtResDlg.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/ResourceTestIds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr WORD kGerman = 0x0407;
constexpr UINT kWmInitialUpdate = 0x0364;

// Installs a manager for the test and the default one afterwards.
class ScopedManager {
 public:
  explicit ScopedManager(CExtResourceManager* pManager) { CExtResourceManagerHolder::Install(pManager); }
  ~ScopedManager() { CExtResourceManagerHolder::Install(NULL); }
};

// Counts windows created on this thread while it lives.
class WindowCreationCounter {
 public:
  WindowCreationCounter() {
    s_count = 0;
    m_hHook = ::SetWindowsHookEx(WH_CBT, Proc, NULL, ::GetCurrentThreadId());
  }
  ~WindowCreationCounter() { ::UnhookWindowsHookEx(m_hHook); }
  int count() const { return s_count; }

 private:
  static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_CREATEWND) ++s_count;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
  }
  static int s_count;
  HHOOK m_hHook;
};
int WindowCreationCounter::s_count = 0;

// The probe control records WM_INITIALUPDATE and refuses CB_ADDSTRING.
int g_probeInitialUpdates = 0;

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kWmInitialUpdate) ++g_probeInitialUpdates;
  if (message == CB_ADDSTRING) return -1;
  return ::DefWindowProc(hWnd, message, wParam, lParam);
}

void RegisterProbeClass() {
  WNDCLASS wc = {};
  wc.lpfnWndProc = ProbeProc;
  wc.hInstance = ::GetModuleHandle(NULL);
  wc.lpszClassName = RT_PROBE_CLASS;
  ::RegisterClass(&wc);
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_USEREX_CLASSES};
  ::InitCommonControlsEx(&icc);
}

std::string ItemText(HWND hWnd, UINT getText, UINT getLen, int index) {
  const LRESULT n = ::SendMessage(hWnd, getLen, index, 0);
  if (n < 0) return "";
  std::string text(size_t(n) + 1, '\0');
  ::SendMessage(hWnd, getText, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(size_t(n));
  return text;
}

std::vector<std::string> ComboItems(HWND hCombo) {
  std::vector<std::string> items;
  const LRESULT n = ::SendMessage(hCombo, CB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) items.push_back(ItemText(hCombo, CB_GETLBTEXT, CB_GETLBTEXTLEN, i));
  return items;
}

std::vector<std::string> ListItems(HWND hList) {
  std::vector<std::string> items;
  const LRESULT n = ::SendMessage(hList, LB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) items.push_back(ItemText(hList, LB_GETTEXT, LB_GETTEXTLEN, i));
  return items;
}

std::string WindowText(HWND hWnd) {
  char text[256] = {};
  ::GetWindowText(hWnd, text, sizeof(text));
  return text;
}

// Dialog-init data as the resource compiler lays it out.
class DlgInit {
 public:
  DlgInit& Record(WORD id, WORD message, const std::string& text, bool terminate = true) {
    Word(id);
    Word(message);
    const DWORD length = DWORD(text.size() + (terminate ? 1 : 0));
    Dword(length);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    if (terminate) m_bytes.push_back(0);
    return *this;
  }
  DlgInit& Stop() {
    Word(0);
    return *this;
  }
  DlgInit& Raw(std::initializer_list<BYTE> bytes) {
    m_bytes.insert(m_bytes.end(), bytes);
    return *this;
  }
  const std::vector<BYTE>& bytes() const { return m_bytes; }

 private:
  void Word(WORD w) { Raw({LOBYTE(w), HIBYTE(w)}); }
  void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
  std::vector<BYTE> m_bytes;
};

// A modeless resource dialog for the tests; destroyed with the object.
class ProbeDialog : public CExtResDlg {
 public:
  ProbeDialog() {}
  ~ProbeDialog() override {
    if (m_hWnd != NULL) DestroyWindow();
  }
  HWND Item(int id) { return ::GetDlgItem(m_hWnd, id); }
};

TEST(ResourceDialogInit, WalksRecordsToTheStopMarker) {
  RegisterProbeClass();
  ProbeDialog dlg;
  ASSERT_TRUE(dlg.Create(IDD_RT_PROBE));
  const HWND combo = dlg.Item(IDC_RT_COMBO), list = dlg.Item(IDC_RT_LIST);
  const HWND comboEx = dlg.Item(IDC_RT_COMBOEX);
  ASSERT_NE(nullptr, comboEx);

  struct Row {
    const char* name;
    DlgInit data;
    bool ok;
    std::vector<std::string> combo, list, comboEx;
    bool initialUpdate;
  } rows[] = {
      {"16-bit combo and list additions",
       DlgInit().Record(IDC_RT_COMBO, 0x0403, "a").Record(IDC_RT_LIST, 0x0401, "b").Stop(), true,
       {"a"}, {"b"}, {}, true},
      {"32-bit additions", DlgInit().Record(IDC_RT_COMBO, CB_ADDSTRING, "c").Record(IDC_RT_LIST, LB_ADDSTRING, "d").Stop(),
       true, {"c"}, {"d"}, {}, true},
      {"combo box ex insertion", DlgInit().Record(IDC_RT_COMBOEX, 0x1234, "e").Stop(), true, {}, {}, {"e"}, true},
      {"other messages are skipped",
       DlgInit().Record(IDC_RT_COMBO, WM_SETTEXT, "x").Record(IDC_RT_LIST, 0x0401, "f").Stop(), true,
       {}, {"f"}, {}, true},
      {"records after the stop marker are not run",
       DlgInit().Record(IDC_RT_LIST, 0x0401, "g").Stop().Record(IDC_RT_LIST, 0x0401, "h").Stop(), true,
       {}, {"g"}, {}, true},
      {"a refused send stops the walk",
       DlgInit().Record(IDC_RT_LIST, 0x0401, "i").Record(IDC_RT_PROBE, 0x0403, "j")
           .Record(IDC_RT_COMBO, 0x0403, "k").Stop(),
       false, {}, {"i"}, {}, false},
      {"unterminated text is sent terminated",
       DlgInit().Record(IDC_RT_LIST, 0x0401, "lm", false).Stop(), true, {}, {"lm"}, {}, true},
      {"length beyond the data", DlgInit().Record(IDC_RT_LIST, 0x0401, "n").Raw({0x03, 0x00, 0x01, 0x04, 0xFF, 0xFF, 0, 0}),
       false, {}, {"n"}, {}, false},
      {"cut inside a record header", DlgInit().Record(IDC_RT_LIST, 0x0401, "o").Raw({0x02, 0x00, 0x01}),
       false, {}, {"o"}, {}, false},
      {"no stop marker", DlgInit().Record(IDC_RT_LIST, 0x0401, "p"), false, {}, {"p"}, {}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    ::SendMessage(list, LB_RESETCONTENT, 0, 0);
    ::SendMessage(comboEx, CB_RESETCONTENT, 0, 0);
    g_probeInitialUpdates = 0;
    EXPECT_EQ(r.ok, ExecuteDialogInitData(dlg.m_hWnd, r.data.bytes().data(), r.data.bytes().size()));
    EXPECT_EQ(r.combo, ComboItems(combo));
    EXPECT_EQ(r.list, ListItems(list));
    EXPECT_EQ(r.comboEx, ComboItems(comboEx));
    EXPECT_EQ(r.initialUpdate ? 1 : 0, g_probeInitialUpdates);
  }
  g_probeInitialUpdates = 0;
  EXPECT_TRUE(ExecuteDialogInitData(dlg.m_hWnd, NULL, 0));
  EXPECT_EQ(1, g_probeInitialUpdates);
}

// Template layout ------------------------------------------------------------------

std::vector<BYTE> ResourceBytes(LPCTSTR type, UINT id, WORD language) {
  HMODULE hModule = ::GetModuleHandle(NULL);
  HRSRC hResource = ::FindResourceEx(hModule, type, MAKEINTRESOURCE(id), language);
  if (hResource == NULL) return {};
  const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hResource)));
  return std::vector<BYTE>(p, p + ::SizeofResource(hModule, hResource));
}

// A DLGTEMPLATE (not extended) with one button, built by hand.
std::vector<BYTE> ClassicTemplate(const wchar_t* face, WORD pointSize, bool withFont) {
  std::vector<BYTE> t;
  auto word = [&](WORD w) { t.push_back(LOBYTE(w)), t.push_back(HIBYTE(w)); };
  auto dword = [&](DWORD d) { word(LOWORD(d)), word(HIWORD(d)); };
  auto text = [&](const wchar_t* s) {
    for (; *s; ++s) word(WORD(*s));
    word(0);
  };
  dword(WS_POPUP | WS_CAPTION | (withFont ? DS_SETFONT : 0));
  dword(0);
  word(1);  // one item
  word(0), word(0), word(100), word(50);
  word(0), word(0);  // no menu, default class
  text(L"Built");
  if (withFont) {
    word(pointSize);
    text(face);
  }
  while (t.size() % 4) t.push_back(0);
  dword(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
  dword(0);
  word(5), word(5), word(40), word(14);
  word(IDOK);
  word(0xFFFF), word(0x0080);  // button
  text(L"OK");
  word(0);  // no creation data
  return t;
}

TEST(ResourceDialogTemplates, ParseRejectsEveryTruncation) {
  const std::vector<std::vector<BYTE>> templates = {
      ResourceBytes(RT_DIALOG, IDD_RT_PROBE, 0x0409),
      ResourceBytes(RT_DIALOG, IDD_RT_DIALOG, kGerman),
      ClassicTemplate(L"Tahoma", 8, true),
      ClassicTemplate(L"", 0, false),
  };
  for (size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<BYTE>& t = templates[i];
    ASSERT_FALSE(t.empty());
    CExtDialogTemplateLayout layout;
    ASSERT_TRUE(layout.Parse(t.data(), t.size()));
    EXPECT_LE(layout.GetTotalSize(), t.size());
    for (size_t n = 0; n < layout.GetTotalSize(); ++n)
      EXPECT_FALSE(CExtDialogTemplateLayout().Parse(t.data(), n)) << "size " << n;
  }
  // An item count larger than the items present.
  std::vector<BYTE> lying = ClassicTemplate(L"Tahoma", 8, true);
  lying[8] = 3;
  EXPECT_FALSE(CExtDialogTemplateLayout().Parse(lying.data(), lying.size()));
}

// The copy keeps every item byte for byte, whatever the header's new length.
TEST(ResourceDialogTemplates, CopyWithFontKeepsTheItems) {
  for (const std::vector<BYTE>& t : {ResourceBytes(RT_DIALOG, IDD_RT_PROBE, 0x0409),
                                     ClassicTemplate(L"MS Sans Serif", 8, true),
                                     ClassicTemplate(L"", 0, false)}) {
    CExtDialogTemplateLayout before;
    ASSERT_TRUE(before.Parse(t.data(), t.size()));
    for (const wchar_t* face : {L"A", L"Longer Face Name"}) {
      HGLOBAL hCopy = before.CopyWithFont(t.data(), face, 11);
      ASSERT_NE(nullptr, hCopy);
      CExtDialogTemplateLayout after;
      ASSERT_TRUE(after.Parse(hCopy, ::GlobalSize(hCopy)));
      EXPECT_TRUE(after.HasFont());
      EXPECT_EQ(std::wstring(face), after.GetFontFace());
      EXPECT_EQ(11, after.GetFontPointSize());
      ASSERT_EQ(before.GetItems().size(), after.GetItems().size());
      for (size_t i = 0; i < before.GetItems().size(); ++i) {
        const auto& a = before.GetItems()[i];
        const auto& b = after.GetItems()[i];
        ASSERT_EQ(a.nSize, b.nSize);
        EXPECT_EQ(0, std::memcmp(t.data() + a.nOffset, static_cast<BYTE*>(hCopy) + b.nOffset, a.nSize));
      }
      ::GlobalFree(hCopy);
    }
  }
}

std::wstring Widen(const CString& s) {
  std::wstring out;
  for (const char* p = s; *p; ++p) out.push_back(wchar_t(BYTE(*p)));
  return out;
}

TEST(ResourceDialogTemplates, FontFixUpReplacesOnlyClassicFacesAtTheSheetSize) {
  CString sheetFaceText;
  WORD sheetSize = 0;
  ASSERT_TRUE(GetPropertySheetFont(sheetFaceText, sheetSize, false));
  const std::wstring sheetFace = Widen(sheetFaceText);
  const WORD otherSize = WORD(sheetSize + 2);

  struct Row {
    const char* name;
    const wchar_t* face;
    WORD size;
    bool withFont;
    bool dialogGetsSheetFace;  // FixDialogTemplateFont
    bool pageGetsSheetFont;    // FixPropertyPageTemplateFont
  } rows[] = {
      {"MS Shell Dlg at the sheet size", L"MS Shell Dlg", sheetSize, true, true, sheetFace != L"MS Shell Dlg"},
      {"MS Sans Serif at the sheet size", L"MS Sans Serif", sheetSize, true, true, sheetFace != L"MS Sans Serif"},
      {"Tahoma keeps its font", L"Tahoma", sheetSize, true, false, sheetFace != L"Tahoma"},
      {"MS Sans Serif at another size", L"MS Sans Serif", otherSize, true, false, true},
      {"the sheet font itself", sheetFace.c_str(), sheetSize, true, true, false},
      {"no font", L"", 0, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::vector<BYTE> t = ClassicTemplate(r.face, r.size, r.withFont);
    const auto* pTemplate = reinterpret_cast<LPCDLGTEMPLATE>(t.data());

    LPDLGTEMPLATE pFixed = FixDialogTemplateFont(pTemplate);
    ASSERT_NE(nullptr, pFixed);
    EXPECT_NE(static_cast<const void*>(pTemplate), pFixed);  // always a new block
    CExtDialogTemplateLayout fixed;
    ASSERT_TRUE(fixed.Parse(pFixed, ::GlobalSize(pFixed)));
    EXPECT_EQ(r.withFont, fixed.HasFont());
    EXPECT_EQ(r.dialogGetsSheetFace ? sheetFace : std::wstring(r.face), fixed.GetFontFace());
    EXPECT_EQ(r.size, fixed.GetFontPointSize());
    ::GlobalFree(pFixed);

    LPDLGTEMPLATE pPage = FixPropertyPageTemplateFont(pTemplate, false);
    EXPECT_EQ(r.pageGetsSheetFont, pPage != nullptr);
    if (pPage != nullptr) {
      CExtDialogTemplateLayout page;
      ASSERT_TRUE(page.Parse(pPage, ::GlobalSize(pPage)));
      EXPECT_EQ(sheetFace, page.GetFontFace());
      EXPECT_EQ(sheetSize, page.GetFontPointSize());
      ::GlobalFree(pPage);
    }
  }
}

// Modal run --------------------------------------------------------------------------

// Reads what the dialog shows when it is initialised, then closes it.
class RecordingDialog : public CExtResDlg {
 public:
  explicit RecordingDialog(UINT nIDTemplate) : CExtResDlg(nIDTemplate) {}
  BOOL OnInitDialog() override {
    const BOOL bResult = CExtResDlg::OnInitDialog();
    m_caption = WindowText(m_hWnd);
    m_combo = ComboItems(::GetDlgItem(m_hWnd, IDC_RT_COMBO));
    m_list = ListItems(::GetDlgItem(m_hWnd, IDC_RT_LIST));
    m_copiesDuringInit = CExtResDlg::GetHeldTemplateCopyCount();
    m_bRegistered = g_PaintManager.IsBridgeRegistered(this);
    PostMessage(WM_COMMAND, IDOK, 0);
    return bResult;
  }
  std::string m_caption;
  std::vector<std::string> m_combo, m_list;
  LONG m_copiesDuringInit = -1;
  bool m_bRegistered = false;
};

TEST(ResourceDialogModal, RunsTheTemplateOfTheSelectedLanguage) {
  ScopedManager scoped(new CExtResourceManager(true, kGerman));
  const LONG copiesBefore = CExtResDlg::GetHeldTemplateCopyCount();
  RecordingDialog dlg(IDD_RT_DIALOG);
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_EQ("Ressourcendialog", dlg.m_caption);
  // The dialog-init data exists in English only: the fallback supplies it.
  EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta"}), dlg.m_combo);
  EXPECT_EQ((std::vector<std::string>{"Gamma"}), dlg.m_list);
  EXPECT_TRUE(dlg.m_bRegistered);
  // The font fix-up's copy lives through the creation only.
  EXPECT_EQ(copiesBefore + 1, dlg.m_copiesDuringInit);
  EXPECT_EQ(copiesBefore, CExtResDlg::GetHeldTemplateCopyCount());
  EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(ResourceDialogModal, SelectionOffUsesTheResourceModule) {
  RecordingDialog dlg(IDD_RT_DIALOG);
  EXPECT_EQ(IDOK, dlg.DoModal());
  EXPECT_FALSE(dlg.m_caption.empty());
  EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta"}), dlg.m_combo);
}

TEST(ResourceDialogModal, MissingTemplateGivesMinusOneWithoutAWindow) {
  for (bool selection : {true, false}) {
    SCOPED_TRACE(selection);
    ScopedManager scoped(new CExtResourceManager(selection, kGerman));
    WindowCreationCounter counter;
    RecordingDialog dlg(IDD_RT_MISSING);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_FALSE(dlg.Create(IDD_RT_MISSING));
    EXPECT_EQ(0, counter.count());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
  }
}

class RtlDialog : public ProbeDialog {
 public:
  explicit RtlDialog(bool bOption) : m_bOption(bOption) {}
  bool QueryDialogOption() const override { return m_bOption; }
  bool m_bOption;
};

TEST(ResourceDialogModal, RightToLeftLayoutOnlyWhenTheDialogAsks) {
  RegisterProbeClass();
  struct Row {
    bool option;
    int mode;
    bool rtl;
  } rows[] = {{false, 1, false}, {true, 1, true}, {true, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.option << " " << r.mode);
    ScopedManager scoped(new CExtResourceManager(false, 0x0409, r.mode));
    RtlDialog dlg(r.option);
    ASSERT_TRUE(dlg.Create(IDD_RT_PROBE));
    EXPECT_EQ(r.rtl, (dlg.GetExStyle() & WS_EX_LAYOUTRTL) != 0);
  }
}

TEST(ResourceDialogModal, BridgeLeavesTheMapWithTheObject) {
  CExtPmBridge* pBridge = nullptr;
  {
    CExtResDlg dlg;
    pBridge = &dlg;
    EXPECT_TRUE(g_PaintManager.IsBridgeRegistered(pBridge));
    EXPECT_EQ(nullptr, dlg.GetBridgeHwnd());
  }
  EXPECT_FALSE(g_PaintManager.IsBridgeRegistered(pBridge));
}

// Property pages and sheets ------------------------------------------------------

class RecordingPage : public CExtResPP {
 public:
  RecordingPage(UINT nIDTemplate, UINT nIDCaption) : CExtResPP(nIDTemplate, nIDCaption) {}
  BOOL OnInitDialog() override {
    const BOOL bResult = CExtResPP::OnInitDialog();
    m_list = ListItems(::GetDlgItem(m_hWnd, IDC_RT_LIST));
    return bResult;
  }
  std::vector<std::string> m_list;
};

std::vector<std::string> TabTitles(HWND hSheet) {
  HWND hTab = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETTABCONTROL, 0, 0));
  std::vector<std::string> titles;
  const LRESULT n = ::SendMessage(hTab, TCM_GETITEMCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) {
    char text[64] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ::SendMessage(hTab, TCM_GETITEM, i, reinterpret_cast<LPARAM>(&item));
    titles.push_back(text);
  }
  return titles;
}

TEST(ResourcePropertySheet, ModelessSheetTakesTemplatesAndCaptionsFromTheManager) {
  ScopedManager scoped(new CExtResourceManager(true, kGerman));
  g_ResourceManager->SetWindowFontFaceName("Tahoma");
  const HFONT hWindowFont = g_ResourceManager->GetWindowFont();
  const LONG copiesBefore = CExtResDlg::GetHeldTemplateCopyCount();
  {
    RecordingPage one(IDD_RT_PAGE_ONE, IDS_RT_ONE);
    RecordingPage two(IDD_RT_PAGE_TWO, IDS_RT_TWO);
    CExtResPS sheet(IDS_RT_ZERO);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ASSERT_TRUE(sheet.Create());
    // A modeless sheet makes its first page while it initialises.
    testing_support::PumpMessages(10000, [&] { return one.m_hWnd != NULL && !one.m_list.empty(); });
    EXPECT_NE(std::string::npos, WindowText(sheet.m_hWnd).find("Null"));
    EXPECT_EQ((std::vector<std::string>{"Eins", "Zwei"}), TabTitles(sheet.m_hWnd));
    // The first page's dialog-init data exists in English only.
    EXPECT_EQ((std::vector<std::string>{"Page"}), one.m_list);
    EXPECT_EQ(LRESULT(hWindowFont), ::SendDlgItemMessage(one.m_hWnd, IDC_RT_LIST, WM_GETFONT, 0, 0));
    // The second page's template is in another font than the sheet's: its
    // fix-up copy is held while the sheet may still create the page.
    EXPECT_EQ(copiesBefore + 1, CExtResDlg::GetHeldTemplateCopyCount());
    ASSERT_TRUE(sheet.SetActivePage(1));
    testing_support::PumpMessages(10000, [&] { return two.m_hWnd != NULL; });
    ASSERT_NE(nullptr, two.m_hWnd);
    char text[64] = {};
    ::GetWindowText(::GetWindow(two.m_hWnd, GW_CHILD), text, sizeof(text));
    EXPECT_STREQ("Zweite Seite", text);
    EXPECT_TRUE(g_PaintManager.IsBridgeRegistered(&sheet));
    EXPECT_TRUE(g_PaintManager.IsBridgeRegistered(&two));
    sheet.DestroyWindow();
  }
  EXPECT_EQ(copiesBefore, CExtResDlg::GetHeldTemplateCopyCount());
}

// A page whose caption string is missing keeps an empty title.
TEST(ResourcePropertySheet, MissingCaptionLeavesAnEmptyTitle) {
  ScopedManager scoped(new CExtResourceManager(true, kGerman));
  CExtResPP page(IDD_RT_PAGE_ONE, IDS_RT_NOWHERE);
  EXPECT_TRUE(page.m_psp.dwFlags & PSP_USETITLE);
  EXPECT_STREQ("", page.m_psp.pszTitle);
  EXPECT_EQ(::GetModuleHandle(NULL), page.m_psp.hInstance);
  CExtResPP missing(IDD_RT_MISSING, 0);
  EXPECT_EQ(nullptr, missing.m_psp.hInstance);
}

}  // namespace
