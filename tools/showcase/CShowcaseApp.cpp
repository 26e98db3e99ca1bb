#include "tools/showcase/CShowcaseApp.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "tools/showcase/CMainFrame.h"
#include "tools/showcase/CRibbonFrame.h"
#include "tools/showcase/ShowcaseLooks.h"
#include "tools/showcase/ShowcaseScreenshots.h"
#include "tools/showcase/ShowcaseStart.h"

CShowcaseApp::CShowcaseApp() : CWinApp(NULL) {}

BOOL CShowcaseApp::InitInstance() {
  ::InitCommonControls();
  CWinApp::InitInstance();
  // The library's options and look come before its first window.
  showcase::ConfigureLibrary();
  showcase::InstallLook(showcase::kStartLook);

  // "--screenshots FOLDER": the pictures, then the end.
  std::string strFolder;
  const char* pszSwitch = m_lpCmdLine != NULL ? std::strstr(m_lpCmdLine, "--screenshots") : NULL;
  if (pszSwitch != NULL) {
    strFolder = pszSwitch + std::strlen("--screenshots");
    strFolder.erase(0, strFolder.find_first_not_of(" \t\""));
    strFolder.erase(strFolder.find_last_not_of(" \t\"") + 1);
    if (strFolder.empty()) {
      ::MessageBoxA(NULL, "--screenshots needs a folder", "Showcase", MB_OK | MB_ICONERROR);
      return EndWith(2);
    }
  }

  const showcase::Frames frames = showcase::CreateFrames();
  if (frames.pMain == nullptr || frames.pRibbon == nullptr) {
    if (frames.pMain != nullptr) frames.pMain->DestroyWindow();
    if (frames.pRibbon != nullptr) frames.pRibbon->DestroyWindow();
    return EndWith(1);
  }
  // The docking frame is the main window: the program ends when it closes.
  m_pMainWnd = frames.pMain;
  if (strFolder.empty()) return TRUE;

  const bool bSaved = showcase::SaveScreenshots(strFolder, frames);
  frames.pMain->DestroyWindow();
  m_pMainWnd = NULL;
  return EndWith(bSaved ? 0 : 1);
}

BOOL CShowcaseApp::EndWith(int nExitCode) {
  m_nExitCode = nExitCode;
  return FALSE;
}

int CShowcaseApp::ExitInstance() {
  const int nLoopResult = CWinApp::ExitInstance();
  // Without the message loop (the pictures saved, or a failed start) the
  // result is the program's own.
  return m_nExitCode >= 0 ? m_nExitCode : nLoopResult;
}
