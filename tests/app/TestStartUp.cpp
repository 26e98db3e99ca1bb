// The program's start: the library is configured before the main dialog
// exists (the command profile, the look, the popup-menu options, the
// registry key and profile name), the dialog runs modally with its profile
// bound to it, and the start ends with false so that the program ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/CVorlekApp.h"
#include "app/CVorlekDlg.h"
#include "classlib/AfxCore.h"
#include "tests/app/AppTestSupport.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

namespace {

const char kProfile[] = "CVorlekApp-command-manager-profile";

struct StartUpSeen {
  bool bDialog = false;     // the main window was the visible main dialog
  bool bLook = false;       // Office 2007 release 2 Luna Blue installed
  bool bOptions = false;    // every popup-menu option as the program sets it
  bool bRegistry = false;   // key and profile name "Vorlek"
  bool bBound = false;      // the dialog bound to the program's profile
};
StartUpSeen g_seen;
CVorlekApp* g_pApp = NULL;

// Runs inside the dialog's modal loop: looks, then closes the dialog.
void CALLBACK LookAndClose(HWND, UINT, UINT_PTR nId, DWORD) {
  CWnd* pMain = g_pApp->m_pMainWnd;
  if (pMain == NULL || pMain->GetSafeHwnd() == NULL || !pMain->IsWindowVisible()) return;
  ::KillTimer(NULL, nId);
  g_seen.bDialog = pMain->IsKindOf(RUNTIME_CLASS(CDialog)) &&
                   dynamic_cast<CVorlekDlg*>(pMain) != NULL;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  g_seen.bLook = pPM != NULL && pPM->IsKindOf(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue));
  g_seen.bOptions = CExtPopupMenuWnd::g_bShowMenuShadows && CExtPopupMenuWnd::g_bShowMenuScreenTips &&
                    CExtPopupMenuWnd::g_bHideRarelyUsedItems &&
                    CExtPopupMenuWnd::g_bHighlightRarelyUsedItems &&
                    CExtPopupMenuWnd::g_bAnimateMenuExpanding &&
                    CExtPopupMenuWnd::g_bUseMonitorWorkArea &&
                    CExtPopupBaseWnd::g_nDefaultAnimationType == CExtPopupBaseWnd::ANIMATION_FADE;
  g_seen.bRegistry = g_pApp->m_pszRegistryKey != NULL &&
                     std::string(g_pApp->m_pszRegistryKey) == "Vorlek" &&
                     g_pApp->m_pszProfileName != NULL &&
                     std::string(g_pApp->m_pszProfileName) == "Vorlek";
  LPCTSTR pszBound = g_CmdManager->FindProfileNameOfWindow(pMain->m_hWnd);
  g_seen.bBound = pszBound != NULL && std::string(pszBound) == kProfile;
  pMain->PostMessage(WM_COMMAND, IDCANCEL, 0);
}

// Runs the program's start and ends the process with one bit per check that
// failed (0: all held).
[[noreturn]] void RunStartAndExit() {
  // The opposite of what the program sets, so that each setting shows.
  CExtPopupMenuWnd::g_bShowMenuShadows = false;
  CExtPopupMenuWnd::g_bShowMenuScreenTips = false;
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = false;
  CExtPopupMenuWnd::g_bHighlightRarelyUsedItems = false;
  CExtPopupMenuWnd::g_bAnimateMenuExpanding = false;
  CExtPopupMenuWnd::g_bUseMonitorWorkArea = false;
  CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_NONE;
  g_PaintManager.SelectPainter(NULL);
  HKEY hKey = NULL;
  const bool bKeyExisted =
      ::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Vorlek", 0, KEY_READ, &hKey) == ERROR_SUCCESS;
  if (hKey != NULL) ::RegCloseKey(hKey);

  g_seen = StartUpSeen();
  int nFailed = 0;
  {
    CVorlekApp app;
    g_pApp = &app;
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, &LookAndClose);
    if (app.InitInstance()) nFailed |= 1;  // the program ends when its dialog closes
    ::KillTimer(NULL, nTimer);
    if (app.m_pMainWnd != NULL) nFailed |= 2;
    g_pApp = NULL;
  }
  if (!g_seen.bDialog) nFailed |= 4;
  if (!g_seen.bLook) nFailed |= 8;
  if (!g_seen.bOptions) nFailed |= 16;
  if (!g_seen.bRegistry) nFailed |= 32;
  if (!g_seen.bBound) nFailed |= 64;
  if (g_CmdManager->FindProfile(kProfile) == NULL) nFailed |= 128;
  if (!bKeyExisted) ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Vorlek");
  std::fflush(stdout);
  ::ExitProcess(UINT(nFailed));
}

}  // namespace

// The start enables the control container and other process-wide settings
// for good: it runs in a process of its own. The exit code names the checks
// that failed: 1 the start did not end with false, 2 the main window was
// still set, 4 no visible main dialog, 8 another look, 16 a popup-menu
// option not as the program sets it, 32 another registry key or profile
// name, 64 the dialog not bound to the program's profile, 128 no profile.
TEST(StartUpDeathTest, TheLibraryIsSetUpBeforeTheMainDialogRunsAndTheStartEndsWithFalse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunStartAndExit(), ::testing::ExitedWithCode(0), "");
}
