// The resource manager against the test executable's own resources
// (ResourceTests.rc): German is the test language, U.S. English the fallback.

#include "uilib/foundation/CExtResourceManager.h"

#include "uilib/foundation/CExtBitmap.h"

#include "tests/support/TestSupport.h"
#include "tests/uilib/foundation/ResourceTestIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WORD kGerman = 0x0407;
constexpr WORD kFrench = 0x040C;  // no test resources in this language

HINSTANCE ExeModule() { return ::GetModuleHandle(NULL); }

// Makes another module the class library's resource module for a while.
class ScopedResourceHandle {
 public:
  explicit ScopedResourceHandle(HINSTANCE h) : m_old(AfxGetResourceHandle()) {
    AfxSetResourceHandle(h);
  }
  ~ScopedResourceHandle() { AfxSetResourceHandle(m_old); }

 private:
  HINSTANCE m_old;
};

// Strings ---------------------------------------------------------------------

struct StringCase {
  const char* name;
  bool selection;
  WORD language;
  UINT id;
  bool found;
  const char* text;    // expected text when found
};

TEST(ResourceManagerStrings, LooksUpSelectedLanguageThenEnglish) {
  const StringCase cases[] = {
      {"selected language has the string", true, kGerman, IDS_RT_ONE, true, "Eins"},
      {"entry 0 of the block", true, kGerman, IDS_RT_ZERO, true, "Null"},
      {"entry 2 of the block", true, kGerman, IDS_RT_TWO, true, "Zwei"},
      {"English selected", true, 0x0409, IDS_RT_ONE, true, "One"},
      {"block missing in German falls back", true, kGerman, IDS_RT_ENGLISH_ONLY, true,
       "Only in English"},
      {"language without resources falls back", true, kFrench, IDS_RT_TWO, true, "Two"},
      {"empty entry of an existing block", true, kGerman, IDS_RT_EMPTY, true, ""},
      {"in no language", true, kGerman, IDS_RT_NOWHERE, false, ""},
      {"selection off, English only string", false, kGerman, IDS_RT_ENGLISH_ONLY, true,
       "Only in English"},
      {"selection off, missing string", false, kGerman, IDS_RT_NOWHERE, false, ""},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    CExtResourceManager manager(c.selection, c.language);
    CString text = "stale";
    WORD outLanguage = 0;
    HINSTANCE outModule = NULL;
    EXPECT_EQ(c.found, manager.LoadStringById(text, c.id, &outLanguage, &outModule));
    if (c.found) {
      EXPECT_STREQ(c.text, text);
      EXPECT_EQ(ExeModule(), outModule);
    } else {
      EXPECT_TRUE(text.IsEmpty());
    }
    // Data loaded from the resource module reports the fallback language,
    // whichever table supplied it.
    EXPECT_EQ(0x0409, outLanguage);
  }
}

// With selection off the platform picks the table; the manager still reports
// the fallback language and the resource module.
TEST(ResourceManagerStrings, SelectionOffReportsFallbackLanguageAndResourceModule) {
  CExtResourceManager manager(false, kGerman);
  CString text;
  WORD outLanguage = 0;
  HINSTANCE outModule = NULL;
  ASSERT_TRUE(manager.LoadStringById(text, IDS_RT_ONE, &outLanguage, &outModule));
  EXPECT_TRUE(text == "One" || text == "Eins") << static_cast<LPCTSTR>(text);
  EXPECT_EQ(0x0409, outLanguage);
  EXPECT_EQ(AfxGetResourceHandle(), outModule);
}

// Builds one string-table block: 16 entries of (length, UTF-16 units).
std::vector<BYTE> Block(const std::vector<std::wstring>& entries) {
  std::vector<BYTE> bytes;
  auto put = [&](WORD w) {
    bytes.push_back(LOBYTE(w));
    bytes.push_back(HIBYTE(w));
  };
  for (const std::wstring& e : entries) {
    put(static_cast<WORD>(e.size()));
    for (wchar_t ch : e) put(static_cast<WORD>(ch));
  }
  return bytes;
}

// Blocks from other modules are untrusted: a short or lying block fails
// without reading past its end.
TEST(ResourceManagerStrings, ReadsEntriesOfWellFormedBlocksAndRejectsBrokenOnes) {
  std::vector<std::wstring> sixteen(16);
  sixteen[1] = L"one";
  sixteen[15] = L"last";
  const std::vector<BYTE> full = Block(sixteen);
  std::vector<BYTE> lying = Block({L"", L"abc"});
  lying[2] = 50;  // entry 1 claims 50 units
  const std::vector<BYTE> shortBlock = Block({L"a", L"b"});

  struct Row {
    const char* name;
    const std::vector<BYTE>* block;
    size_t size;
    UINT id;
    bool ok;
    const char* text;
  } rows[] = {
      {"entry 1", &full, full.size(), 30001, true, "one"},
      {"entry 15 at the very end", &full, full.size(), 30015, true, "last"},
      {"empty entry", &full, full.size(), 30002, true, ""},
      {"length beyond the block", &lying, lying.size(), 30001, false, ""},
      {"block ends before the entry", &shortBlock, shortBlock.size(), 30005, false, ""},
      {"cut inside the entry", &full, 5, 30001, false, ""},
      {"odd byte count", &full, 3, 30001, false, ""},
      {"no bytes", &full, 0, 30000, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CString text = "stale";
    EXPECT_EQ(r.ok, CExtResourceManager::ReadStringTableEntry(
                        r.block->data(), static_cast<DWORD>(r.size), r.id, text));
    EXPECT_STREQ(r.text, text);
  }
}

// Extra modules are searched before the resource module.
TEST(ResourceManagerModules, ExtraModulesComeBeforeTheResourceModule) {
  // A resource module without the test resources.
  ScopedResourceHandle scoped(::GetModuleHandle("kernel32.dll"));
  CExtResourceManager manager(true, kGerman);
  CString text;
  EXPECT_FALSE(manager.LoadStringById(text, IDS_RT_ONE));

  manager.GetExtraModules().Add(new CExtResourceManager::RscInstEntry(ExeModule()));
  WORD outLanguage = 0;
  HINSTANCE outModule = NULL;
  ASSERT_TRUE(manager.LoadStringById(text, IDS_RT_ONE, &outLanguage, &outModule));
  EXPECT_STREQ("Eins", text);
  EXPECT_EQ(ExeModule(), outModule);
  EXPECT_EQ(kGerman, outLanguage) << "a hit in an extra module reports its language";

  HRSRC hResource = NULL;
  EXPECT_EQ(ExeModule(), manager.LocateResource(RT_DIALOG, MAKEINTRESOURCE(IDD_RT_DIALOG),
                                                &outLanguage, &hResource));
  EXPECT_EQ(kGerman, outLanguage);
  EXPECT_NE(nullptr, hResource);
}

// Right-to-left -----------------------------------------------------------------

TEST(ResourceManagerRightToLeft, DecidesByModeThenLanguage) {
  const WORD rtl[] = {0x0401, 0x040D, 0x0420, 0x0429, 0x0446, 0x0459, 0x0460, 0x0801,
                      0x0820, 0x0860, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001,
                      0x2401, 0x2801, 0x2C01, 0x3001, 0x3401, 0x3801, 0x3C01, 0x4001};
  for (WORD lang : rtl) {
    SCOPED_TRACE(lang);
    EXPECT_TRUE(CExtResourceManager(true, lang, -1).IsRightToLeft());
    EXPECT_FALSE(CExtResourceManager(true, lang, 0).IsRightToLeft());
  }
  for (WORD lang : {WORD(0x0409), kGerman, WORD(0x0411), WORD(0x0C0D), WORD(0x0402)}) {
    SCOPED_TRACE(lang);
    EXPECT_FALSE(CExtResourceManager(true, lang, -1).IsRightToLeft());
    EXPECT_TRUE(CExtResourceManager(true, lang, 1).IsRightToLeft());
  }
  // With selection off the selected language does not count.
  EXPECT_EQ(CExtResourceManager::IsRightToLeftLanguage(::GetUserDefaultLangID()),
            CExtResourceManager(false, 0x040D, -1).IsRightToLeft());

  CExtResourceManager manager;
  EXPECT_EQ(-1, manager.SetRightToLeftMode(1));
  EXPECT_EQ(1, manager.SetRightToLeftMode(-1));
}

// Menus and accelerators --------------------------------------------------------

CString PopupText(CMenu& menu) {
  CString text;
  menu.GetMenuString(0, text, MF_BYPOSITION);
  return text;
}

TEST(ResourceManagerMenus, LoadsTheSelectedLanguageAndReplacesAHeldMenu) {
  CMenu menu;
  CExtResourceManager german(true, kGerman);
  WORD outLanguage = 0;
  ASSERT_TRUE(german.LoadMenuById(&menu, IDR_RT_MENU, &outLanguage));
  EXPECT_STREQ("&Datei", PopupText(menu));
  EXPECT_EQ(0x0409, outLanguage) << "menu data reports the fallback language";
  const HMENU first = menu.GetSafeHmenu();

  CExtResourceManager french(true, kFrench);
  ASSERT_TRUE(french.LoadMenuById(&menu, IDR_RT_MENU, &outLanguage));
  EXPECT_STREQ("&File", PopupText(menu));
  EXPECT_EQ(0x0409, outLanguage);
  EXPECT_FALSE(::IsMenu(first));  // the held menu was destroyed

  CExtResourceManager off(false);
  EXPECT_TRUE(off.LoadMenuById(&menu, IDR_RT_MENU));
  EXPECT_FALSE(off.LoadMenuById(&menu, IDD_RT_MISSING));
  EXPECT_FALSE(german.LoadMenuById(&menu, IDD_RT_MISSING));
  EXPECT_EQ(nullptr, menu.GetSafeHmenu());
}

std::vector<BYTE> ResourceBytes(LPCTSTR type, UINT id, WORD language) {
  HRSRC hResource = ::FindResourceEx(ExeModule(), type, MAKEINTRESOURCE(id), language);
  if (hResource == NULL) return {};
  const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(ExeModule(), hResource)));
  return std::vector<BYTE>(p, p + ::SizeofResource(ExeModule(), hResource));
}

// Menu data is checked before the system reads it without a size: every
// truncation of a real menu fails, plain and extended.
TEST(ResourceManagerMenus, RejectsEveryTruncatedMenuTemplate) {
  const std::vector<BYTE> menus[] = {ResourceBytes(RT_MENU, IDR_RT_MENU, 0x0409),
                                     ResourceBytes(RT_MENU, IDR_RT_MENU, kGerman),
                                     ResourceBytes(RT_MENU, IDR_RT_MENUEX, 0x0409)};
  for (const std::vector<BYTE>& menu : menus) {
    ASSERT_FALSE(menu.empty());
    EXPECT_TRUE(CExtResourceManager::IsMenuTemplateWellFormed(menu.data(), menu.size()));
    // The extended form may end with alignment padding the walk never needs.
    size_t needed = menu.size();
    while (needed > 0 && CExtResourceManager::IsMenuTemplateWellFormed(menu.data(), needed - 1))
      --needed;
    EXPECT_GE(menu.size(), needed);
    EXPECT_LE(menu.size() - needed, 3u);
    for (size_t n = 0; n < needed; ++n)
      EXPECT_FALSE(CExtResourceManager::IsMenuTemplateWellFormed(menu.data(), n)) << n;
  }
  CMenu menu;
  CExtResourceManager manager(true, kGerman);
  ASSERT_TRUE(manager.LoadMenuById(&menu, IDR_RT_MENUEX));
  EXPECT_STREQ("&Edit", PopupText(menu));
}

std::vector<ACCEL> Entries(HACCEL hAccel) {
  std::vector<ACCEL> entries(::CopyAcceleratorTable(hAccel, NULL, 0));
  if (!entries.empty()) ::CopyAcceleratorTable(hAccel, entries.data(), int(entries.size()));
  return entries;
}

// The table built from the resource bytes matches the platform's own loading.
TEST(ResourceManagerAccelerators, BuildsTheSameTableAsThePlatform) {
  HACCEL hPlatform = ::LoadAccelerators(ExeModule(), MAKEINTRESOURCE(IDR_RT_ACCEL));
  ASSERT_NE(nullptr, hPlatform);
  const std::vector<ACCEL> expected = Entries(hPlatform);
  ::DestroyAcceleratorTable(hPlatform);
  ASSERT_EQ(2u, expected.size());

  for (bool selection : {true, false}) {
    SCOPED_TRACE(selection);
    CExtResourceManager manager(selection, kGerman);
    HACCEL hAccel = manager.LoadAcceleratorsById(IDR_RT_ACCEL);
    ASSERT_NE(nullptr, hAccel);
    const std::vector<ACCEL> actual = Entries(hAccel);
    ::DestroyAcceleratorTable(hAccel);
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_EQ(expected[i].fVirt, actual[i].fVirt);
      EXPECT_EQ(expected[i].key, actual[i].key);
      EXPECT_EQ(expected[i].cmd, actual[i].cmd);
    }
    EXPECT_EQ(nullptr, manager.LoadAcceleratorsById(IDD_RT_MISSING));
  }
}

// Bitmaps ------------------------------------------------------------------------

// The English flag is red, the German one blue.
TEST(ResourceManagerBitmaps, LoadsTheSelectedLanguageWithFallback) {
  struct Row {
    const char* name;
    bool selection;
    WORD language;
    UINT id;
    bool found;
    BYTE red, blue;
    WORD outLanguage;
  } rows[] = {
      {"German selected", true, kGerman, IDB_RT_FLAG, true, 0, 255, kGerman},
      {"no French bitmap: English", true, kFrench, IDB_RT_FLAG, true, 255, 0, 0x0409},
      {"missing everywhere", true, kGerman, IDD_RT_MISSING, false, 0, 0, 0x0409},
      {"missing with selection off", false, kGerman, IDD_RT_MISSING, false, 0, 0, 0x0409},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CExtResourceManager manager(r.selection, r.language);
    CExtBitmap bmp;
    WORD outLanguage = 0;
    EXPECT_EQ(r.found, manager.LoadBitmapById(bmp, r.id, &outLanguage));
    EXPECT_EQ(r.outLanguage, outLanguage);
    EXPECT_EQ(!r.found, bmp.IsEmpty());
    if (!r.found) continue;
    RGBQUAD pixel = {};
    ASSERT_TRUE(bmp.GetPixelColor(1, 1, pixel));
    EXPECT_EQ(r.red, pixel.rgbRed);
    EXPECT_EQ(r.blue, pixel.rgbBlue);
  }
  // With selection off the platform picks one of the two.
  CExtResourceManager off(false, kGerman);
  CExtBitmap bmp;
  ASSERT_TRUE(off.LoadBitmapById(bmp, IDB_RT_FLAG));
  EXPECT_EQ(CSize(2, 2), bmp.GetSize());
}

// Locale formatting ---------------------------------------------------------------

std::string PlatformNumber(LCID lcid) {
  char buffer[64] = {};
  ::GetNumberFormat(lcid, 0, "1234.5", NULL, buffer, sizeof(buffer));
  return buffer;
}

TEST(ResourceManagerLocale, FormatsInTheSelectedLanguageWithFallbacks) {
  ASSERT_NE(PlatformNumber(MAKELCID(kGerman, SORT_DEFAULT)), PlatformNumber(0x0409))
      << "the test needs two locales that format numbers differently";
  struct Row {
    const char* name;
    bool selection;
    WORD language;
    LCID expectedLocale;
  } rows[] = {
      {"selected language", true, kGerman, MAKELCID(kGerman, SORT_DEFAULT)},
      {"unknown language falls back to English", true, 0x5FFF, 0x0409},
      {"selection off uses the user's default", false, kGerman, LOCALE_USER_DEFAULT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CExtResourceManager manager(r.selection, r.language);
    char buffer[64] = {};
    EXPECT_LT(0, manager.FormatNumberText(0, "1234.5", NULL, buffer, sizeof(buffer)));
    EXPECT_EQ(PlatformNumber(r.expectedLocale), buffer);
  }
  // An answer no locale can give: the buffer is too small everywhere.
  CExtResourceManager manager(true, kGerman);
  char tiny[2] = {};
  EXPECT_EQ(0, manager.FormatNumberText(0, "1234.5", NULL, tiny, sizeof(tiny)));
}

// Window font -----------------------------------------------------------------------

std::string FaceOf(HFONT hFont) {
  LOGFONT lf = {};
  ::GetObject(hFont, sizeof(lf), &lf);
  return lf.lfFaceName;
}

TEST(ResourceManagerWindowFont, CachesPerFaceNameAndCutsLongNames) {
  CExtResourceManager manager;
  EXPECT_EQ(nullptr, manager.GetWindowFont());
  EXPECT_EQ(nullptr, manager.GetWindowFontFaceName());

  manager.SetWindowFontFaceName("Tahoma");
  HFONT hTahoma = manager.GetWindowFont();
  ASSERT_NE(nullptr, hTahoma);
  EXPECT_EQ("Tahoma", FaceOf(hTahoma));
  manager.SetWindowFontFaceName("Tahoma");
  EXPECT_EQ(hTahoma, manager.GetWindowFont());

  manager.SetWindowFontFaceName("Arial");
  HFONT hArial = manager.GetWindowFont();
  ASSERT_NE(nullptr, hArial);
  EXPECT_EQ("Arial", FaceOf(hArial));

  const std::string longName(45, 'x');
  manager.SetWindowFontFaceName(longName.c_str());
  EXPECT_STREQ(longName.c_str(), manager.GetWindowFontFaceName());
  HFONT hLong = manager.GetWindowFont();
  ASSERT_NE(nullptr, hLong);
  EXPECT_EQ(std::string(LF_FACESIZE - 1, 'x'), FaceOf(hLong));

  manager.SetWindowFontFaceName(NULL);
  EXPECT_EQ(nullptr, manager.GetWindowFont());
}

TEST(ResourceManagerWindowFont, AppliesDownToTheGivenDepth) {
  testing_support::TestWindow parent;
  HWND child = ::CreateWindowEx(0, "STATIC", "child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                parent.hwnd(), NULL, NULL, NULL);
  HWND sibling = ::CreateWindowEx(0, "STATIC", "sibling", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20,
                                  parent.hwnd(), NULL, NULL, NULL);
  HWND grandchild = ::CreateWindowEx(0, "STATIC", "grandchild", WS_CHILD | WS_VISIBLE, 0, 0, 20,
                                     10, child, NULL, NULL, NULL);
  CExtResourceManager manager;
  manager.ApplyWindowFont(parent.hwnd(), 1, false);  // no face name: nothing
  EXPECT_EQ(0, ::SendMessage(child, WM_GETFONT, 0, 0));

  manager.SetWindowFontFaceName("Tahoma");
  HFONT hFont = manager.GetWindowFont();
  manager.ApplyWindowFont(parent.hwnd(), 1, false);
  EXPECT_EQ(LRESULT(hFont), ::SendMessage(child, WM_GETFONT, 0, 0));
  EXPECT_EQ(LRESULT(hFont), ::SendMessage(sibling, WM_GETFONT, 0, 0));
  EXPECT_NE(LRESULT(hFont), ::SendMessage(grandchild, WM_GETFONT, 0, 0));

  manager.ApplyWindowFont(parent.hwnd(), 0x7FFE, false);
  EXPECT_EQ(LRESULT(hFont), ::SendMessage(grandchild, WM_GETFONT, 0, 0));
  manager.ApplyWindowFont(NULL, 1, false);  // a null window is ignored
}

// Holder ------------------------------------------------------------------------------

class CountingManager : public CExtResourceManager {
 public:
  explicit CountingManager(int* pDeleted) : CExtResourceManager(true, 0x0407), m_pDeleted(pDeleted) {}
  ~CountingManager() override { ++*m_pDeleted; }

 private:
  int* m_pDeleted;
};

TEST(ResourceManagerHolder, InstallsDefaultAndReplacesManagers) {
  CExtResourceManager* pDefault = CExtResourceManagerHolder::GetManager();
  ASSERT_NE(nullptr, pDefault);
  EXPECT_EQ(pDefault, CExtResourceManagerHolder::GetManager());
  EXPECT_EQ(pDefault, g_ResourceManager.operator->());

  int deleted = 0;
  CExtResourceManagerHolder::Install(new CountingManager(&deleted));
  EXPECT_TRUE(CExtResourceManagerHolder::GetManager()->IsLanguageSelectionEnabled());
  EXPECT_EQ(0, deleted);

  CExtResourceManagerHolder::Install(NULL);
  EXPECT_EQ(1, deleted);
  CExtResourceManager* pNew = CExtResourceManagerHolder::GetManager();
  EXPECT_FALSE(pNew->IsLanguageSelectionEnabled());
  EXPECT_EQ(0x0409, pNew->GetSelectedLanguage());
  EXPECT_EQ(-1, pNew->GetRightToLeftMode());
}

}  // namespace
