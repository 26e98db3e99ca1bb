// The hyperlink button: the order in which it tries the three ways of
// opening a link (replaced here by test doubles, so that no browser
// starts), the command line it builds from the registered HTML command, its
// colours and what its click does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"

using dialog_tests::ScopedPainter;
using testing_support::DibSurface;
using themed_control_tests::CountPixels;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;
using themed_control_tests::PrintClient;

namespace {

const UINT kLinkId = 500;

// Records each opening attempt and answers as told.
class CTestLink : public CExtHyperLinkButton {
 public:
  std::vector<std::string> m_attempts;  // "command", "shortcut", "shell" with the link
  std::vector<bool> m_showErrors;
  bool m_bCommandWorks = false, m_bShortcutWorks = false, m_bShellWorks = false;

  bool OpenUrlViaShortcut(LPCTSTR lpszUrl, int, bool bShowErrors) override {
    return Record("shortcut", lpszUrl, bShowErrors, m_bShortcutWorks);
  }
  bool OpenUrlViaShell(LPCTSTR lpszUrl, int, bool bShowErrors) override {
    return Record("shell", lpszUrl, bShowErrors, m_bShellWorks);
  }
  bool OpenUrlViaBrowserCommand(LPCTSTR lpszUrl, int, bool bShowErrors) override {
    return Record("command", lpszUrl, bShowErrors, m_bCommandWorks);
  }

 private:
  bool Record(const char* how, LPCTSTR lpszUrl, bool bShowErrors, bool bWorks) {
    m_attempts.push_back(std::string(how) + " " + lpszUrl);
    m_showErrors.push_back(bShowErrors);
    return bWorks;
  }
};

struct LinkFixture {
  CRecordingPainter* pPainter = new CRecordingPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CTestLink link;
  explicit LinkFixture(LPCSTR lpszText = "  www.example.com \t") {
    link.SubclassWindow(
        MakeChild(host, "BUTTON", lpszText, BS_PUSHBUTTON, {20, 20, 220, 40}, kLinkId));
  }
};

// HKEY_CLASSES_ROOT of this process redirected into a registry sandbox.
class ScopedClassesRoot {
 public:
  ScopedClassesRoot() { ::RegOverridePredefKey(HKEY_CLASSES_ROOT, m_sandbox.key()); }
  ~ScopedClassesRoot() { ::RegOverridePredefKey(HKEY_CLASSES_ROOT, NULL); }
  // Stores the default value exactly as given, without a terminator.
  void SetDefault(const char* lpszSubKey, const std::string& value) {
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(m_sandbox.key(), lpszSubKey, 0, NULL, 0,
                                               KEY_ALL_ACCESS, NULL, &hKey, NULL));
    ::RegSetValueExA(hKey, NULL, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data()),
                     DWORD(value.size()));
    ::RegCloseKey(hKey);
  }

 private:
  testing_support::RegistrySandbox m_sandbox;
};

}  // namespace

TEST(HyperLinkTest, OpeningOrderDependsOnTheLink) {
  const struct {
    const char* name;
    const char* url;
    bool bCommand, bShortcut, bShell;
    std::vector<std::string> attempts;
    bool bVisited;
  } rows[] = {
      {"web link: the browser command first", "http://example.com/a", false, false, true,
       {"command", "shortcut", "shell"}, true},
      {"www in capitals", "WWW.EXAMPLE.COM", true, false, false, {"command"}, true},
      {"web. prefix, the shortcut works", "web.example.com", false, true, false,
       {"command", "shortcut"}, true},
      {"file link", "file://c:/a.txt", false, false, false, {"command", "shortcut", "shell"},
       false},
      {"other links: the shortcut first", "mailto:a@example.com", false, false, true,
       {"shortcut", "shell"}, true},
      {"other links, none works", "notes.txt", false, false, false,
       {"shortcut", "shell", "command"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LinkFixture f;
    f.link.m_bCommandWorks = row.bCommand;
    f.link.m_bShortcutWorks = row.bShortcut;
    f.link.m_bShellWorks = row.bShell;
    EXPECT_EQ(row.bVisited, f.link.OpenUrl(row.url, CExtHyperLinkButton::VERB_OPEN, true));
    ASSERT_EQ(row.attempts.size(), f.link.m_attempts.size());
    for (size_t i = 0; i < row.attempts.size(); ++i)
      EXPECT_EQ(row.attempts[i] + " " + row.url, f.link.m_attempts[i]);
    EXPECT_EQ(row.bVisited, f.link.IsVisited());
  }
}

TEST(HyperLinkTest, ErrorsAreShownOnlyForWebLinksAndNeverFromAClick) {
  LinkFixture f;
  f.link.OpenUrl("notes.txt", CExtHyperLinkButton::VERB_OPEN, true);
  for (bool b : f.link.m_showErrors) EXPECT_FALSE(b);
  f.link.m_showErrors.clear();
  f.link.OpenUrl("http://example.com", CExtHyperLinkButton::VERB_OPEN, true);
  for (bool b : f.link.m_showErrors) EXPECT_TRUE(b);
  f.link.m_showErrors.clear();
  f.link.HandleClick(false, false);
  ASSERT_FALSE(f.link.m_showErrors.empty());
  for (bool b : f.link.m_showErrors) EXPECT_FALSE(b);
}

TEST(HyperLinkTest, ClickOpensTheUrlOrTheTrimmedText) {
  LinkFixture f;
  f.link.m_bShortcutWorks = true;
  MSG msg = {f.link.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  f.link.PreTranslateMessage(&msg);
  ASSERT_EQ(2u, f.link.m_attempts.size());
  EXPECT_EQ("command www.example.com", f.link.m_attempts[0]);
  EXPECT_EQ("shortcut www.example.com", f.link.m_attempts[1]);
  EXPECT_TRUE(f.link.IsVisited());
  EXPECT_EQ(0, f.host.CountClicks(kLinkId)) << "a link sends no command";

  f.link.m_attempts.clear();
  f.link.m_strURL = "https://example.com/page";
  f.link.HandleClick(false, false);
  ASSERT_FALSE(f.link.m_attempts.empty());
  EXPECT_EQ("shortcut https://example.com/page", f.link.m_attempts[0]);
}

TEST(HyperLinkTest, PushButtonOptionSendsTheCommandAndMarksTheLinkVisited) {
  LinkFixture f;
  f.link.m_dwLinkOptions |= CExtHyperLinkButton::LINK_OPTION_PUSH_BUTTON;
  f.link.HandleClick(true, false);
  EXPECT_EQ(1, f.host.CountClicks(kLinkId));
  EXPECT_TRUE(f.link.m_attempts.empty());
  EXPECT_TRUE(f.link.IsVisited());
}

TEST(HyperLinkTest, BrowserCommandLineKeepsTheTailAndQuotesTheLink) {
  const struct {
    const char* name;
    const char* registered;
    const char* url;
    const char* expected;
  } rows[] = {
      {"quoted %1", "\"C:\\b.exe\" \"%1\"", "http://a/", "\"C:\\b.exe\" \"http://a/\""},
      {"quoted %1 with a tail", "\"C:\\b.exe\" -url \"%1\" -new", "http://a/",
       "\"C:\\b.exe\" -url \"http://a/\" -new"},
      {"unquoted %1 with a tail", "b.exe %1 -nohome", "http://a/",
       "b.exe \"http://a/\" -nohome"},
      {"no %1: appended after one space", "b.exe -nohome", "http://a/",
       "b.exe -nohome \"http://a/\""},
      {"only the first %1", "b.exe %1 %1", "x", "b.exe \"x\" %1"},
      {"a quote in the link is encoded", "b.exe \"%1\"", "http://a/\" & calc \"",
       "b.exe \"http://a/%22 & calc %22\""},
      {"a line break in the link is encoded", "b.exe %1", "a\r\nb", "b.exe \"a%0D%0Ab\""},
      {"backslashes before the closing quote doubled", "b.exe %1", "C:\\dir\\",
       "b.exe \"C:\\dir\\\\\""},
      {"inner backslashes kept", "b.exe %1", "C:\\dir\\a.htm", "b.exe \"C:\\dir\\a.htm\""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(row.expected,
                 CExtHyperLinkButton::BuildBrowserCommandLine(CString(row.registered), row.url));
  }
}

TEST(HyperLinkTest, RegisteredCommandIsReadAtItsRealSize) {
  ScopedClassesRoot classes;
  CString strCommand;
  EXPECT_FALSE(CExtHyperLinkButton::QueryBrowserCommand(0, strCommand)) << "nothing registered";
  classes.SetDefault(".htm", "TestHtmlFile");
  EXPECT_FALSE(CExtHyperLinkButton::QueryBrowserCommand(0, strCommand)) << "no command key";
  // Longer than a path, and stored without its terminator.
  const std::string strLong = "\"C:\\" + std::string(300, 'p') + "\\browser.exe\" \"%1\" -tail";
  classes.SetDefault("TestHtmlFile\\shell\\open\\command", strLong);
  classes.SetDefault("TestHtmlFile\\shell\\print\\command", "printer.exe %1");
  ASSERT_TRUE(CExtHyperLinkButton::QueryBrowserCommand(CExtHyperLinkButton::VERB_OPEN, strCommand));
  EXPECT_EQ(strLong, std::string((LPCSTR)strCommand));
  ASSERT_TRUE(CExtHyperLinkButton::QueryBrowserCommand(CExtHyperLinkButton::VERB_PRINT, strCommand));
  EXPECT_STREQ("printer.exe %1", strCommand);
  EXPECT_FALSE(CExtHyperLinkButton::QueryBrowserCommand(CExtHyperLinkButton::VERB_EDIT, strCommand));
}

TEST(HyperLinkTest, OpenErrorTexts) {
  EXPECT_STREQ("Unable to open hyper link:\nFile was not found.",
               CExtHyperLinkButton::FormatOpenError(2));
  EXPECT_STREQ("Unable to open hyper link:\nThere is no application associated with the given "
               "filename extension.",
               CExtHyperLinkButton::FormatOpenError(31));
  EXPECT_STREQ("Unable to open hyper link:\nUnknown Error (17=0x11) occurred.",
               CExtHyperLinkButton::FormatOpenError(17));
}

TEST(HyperLinkTest, LinkColoursByState) {
  LinkFixture f;
  CTestLink& link = f.link;
  EXPECT_EQ(RGB(0, 0, 255), link.GetLinkTextColor(false, true, true, false, false, false));
  EXPECT_EQ(RGB(255, 0, 0), link.GetLinkTextColor(false, true, true, true, false, false))
      << "a focused link takes the hover colour";
  EXPECT_EQ(RGB(255, 0, 0), link.GetLinkTextColor(true, true, true, false, true, false));
  EXPECT_EQ(RGB(128, 0, 128), link.GetLinkTextColor(true, true, true, false, false, false));
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_BTNSHADOW),
            link.GetLinkTextColor(false, false, true, false, false, false));
  link.m_clrTextNormal = COLORREF(-1);
  EXPECT_EQ(f.pPainter->ColorByIndex(COLOR_BTNTEXT),
            link.GetLinkTextColor(false, true, true, false, false, false));
  f.pPainter->m_clrStaticText = RGB(7, 7, 7);
  EXPECT_EQ(RGB(7, 7, 7), link.GetLinkTextColor(false, true, true, true, true, true))
      << "the painter's colour wins";
}

TEST(HyperLinkTest, PaintsTheTextInTheLinkColourWithTheLinkCursor) {
  LinkFixture f("WWWWWW");
  EXPECT_NE(nullptr, f.link.m_hCursor) << "the library's link cursor";
  DibSurface surface(200, 20);
  PrintClient(f.link.m_hWnd, surface);
  const RECT rcAll = {0, 0, 200, 20};
  EXPECT_GT(CountPixels(surface, rcAll, RGB(0, 0, 255)), 10);
  EXPECT_EQ(f.pPainter->ColorByIndex(1000), surface.Pixel(199, 0)) << "no button face";
  f.link.m_dwLinkOptions |= CExtHyperLinkButton::LINK_OPTION_VISITED;
  PrintClient(f.link.m_hWnd, surface);
  EXPECT_EQ(0, CountPixels(surface, rcAll, RGB(0, 0, 255)));
  EXPECT_GT(CountPixels(surface, rcAll, RGB(128, 0, 128)), 10);
  EXPECT_TRUE(f.pPainter->m_pushButtons.empty());
}

TEST(HyperLinkTest, UnderlinedWhileHoveredWithTheOptionAndFramedWhileFocused) {
  LinkFixture f("Link text");
  DibSurface surface(200, 20);
  const RECT rcAll = {0, 0, 200, 20};
  const COLORREF clrHover = RGB(255, 0, 0);
  auto hoverPixels = [&](BYTE dwUnderline) {
    f.link.m_dwUnderlineOptions = dwUnderline;
    PrintClient(f.link.m_hWnd, surface);
    return CountPixels(surface, rcAll, clrHover);
  };
  f.link.m_dwButtonState |= CExtButton::STATE_HOVER;
  const int nPlain = hoverPixels(0);
  const int nUnderlined = hoverPixels(CExtHyperLinkButton::UNDERLINE_HOVER);
  EXPECT_GT(nPlain, 10);
  EXPECT_GE(nUnderlined - nPlain, 20) << "a line under the text";
  f.link.m_dwButtonState &= BYTE(~CExtButton::STATE_HOVER);
  EXPECT_EQ(0, hoverPixels(CExtHyperLinkButton::UNDERLINE_HOVER)) << "not hovered: not red";

  // The focus rectangle starts at the client's left edge for left-aligned
  // text; without the focus-rectangle bit there is none.
  const COLORREF clrBackground = f.pPainter->ColorByIndex(1000);
  auto leftEdgeMarked = [&] {
    PrintClient(f.link.m_hWnd, surface);
    const RECT rcEdge = {0, 0, 1, 20};
    return 20 - CountPixels(surface, rcEdge, clrBackground);
  };
  EXPECT_EQ(0, leftEdgeMarked());
  ASSERT_TRUE(f.host.Activate());
  f.link.SetFocus();
  ASSERT_EQ(f.link.m_hWnd, ::GetFocus());
  EXPECT_GT(leftEdgeMarked(), 2);
  f.link.m_dwButtonState &= BYTE(~CExtButton::STATE_FOCUS_RECT);
  EXPECT_EQ(0, leftEdgeMarked());
}
