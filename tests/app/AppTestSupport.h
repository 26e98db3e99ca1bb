#pragma once
// Fixtures of the colour test program's tests:
//   ScopedVorlekApp   the program's look and command profile, an application
//                     object with its profile in a registry sandbox, and the
//                     framework's message boxes recorded instead of shown
//   TempFolder        a fresh folder for data-file fixtures
//   WaitFor           pumps messages until a condition holds
//   CentreOf          the screen centre of a window, where a user clicks

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CVorlekApp.h"
#include "classlib/AfxCore.h"
#include "classlib/CWinApp.h"
#include "tests/support/TestSupport.h"

namespace app_tests {

using testing_support::WaitFor;

inline POINT CentreOf(HWND hWnd) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// The texts of the message boxes the framework would have shown.
inline std::vector<std::string>& ReportedMessages() {
  static std::vector<std::string> s_messages;
  return s_messages;
}

class ScopedVorlekApp {
 public:
  ScopedVorlekApp() : m_app("Vorlek") {
    static bool s_bConfigured = false;
    if (!s_bConfigured) CVorlekApp::ConfigureUiLibrary();
    s_bConfigured = true;
    // HKEY_CURRENT_USER\Software\<sandbox>\Vorlek, as the program's
    // Software\Vorlek\Vorlek.
    m_app.SetRegistryKey(m_sandbox.softwareRelativePath().c_str());
    ReportedMessages().clear();
    m_pOldProc = AfxSetMessageBoxProc(&Record);
  }
  ~ScopedVorlekApp() { AfxSetMessageBoxProc(m_pOldProc); }
  CWinApp& app() { return m_app; }

 private:
  static int Record(LPCSTR lpszText, UINT, UINT) {
    ReportedMessages().push_back(lpszText != NULL ? lpszText : "");
    return IDOK;
  }
  testing_support::RegistrySandbox m_sandbox;
  CWinApp m_app;
  AFX_MESSAGE_BOX_PROC m_pOldProc = NULL;
};

class TempFolder {
 public:
  TempFolder() {
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szTemp);
    for (unsigned n = ::GetTickCount();; ++n) {
      m_path = std::string(szTemp) + "vorlek-tests-" + std::to_string(::GetCurrentProcessId()) +
               "-" + std::to_string(n) + "\\";
      if (::CreateDirectoryA(m_path.c_str(), NULL)) break;
    }
  }
  ~TempFolder() {
    for (const std::string& file : m_files) ::DeleteFileA(file.c_str());
    ::RemoveDirectoryA(m_path.c_str());
  }
  const std::string& path() const { return m_path; }
  // Writes the bytes as they stand (no line-end translation).
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string file = m_path + name;
    HANDLE h = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, NULL);
    if (h != INVALID_HANDLE_VALUE) {
      DWORD nWritten = 0;
      ::WriteFile(h, bytes.data(), DWORD(bytes.size()), &nWritten, NULL);
      ::CloseHandle(h);
      m_files.push_back(file);
    }
    return file;
  }

 private:
  std::string m_path;
  std::vector<std::string> m_files;
};

}  // namespace app_tests
