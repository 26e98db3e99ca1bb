#include "tests/support/ScreenWatch.h"

#include <atomic>
#include <cstdio>

#include "tests/support/TestSupport.h"

namespace testing_support {

namespace {

// The watcher is built beside the tests; its path comes as the build
// wrote it, a path of the host's file system, which the window system
// reaches through its drive for the root.
std::string WatcherCommandLine(const std::string& strMapping) {
  std::string strPath = VANTREX_SCREEN_WATCH_EXE;
  if (!strPath.empty() && strPath[0] == '/') strPath = "Z:" + strPath;
  for (char& ch : strPath)
    if (ch == '/') ch = '\\';
  return "\"" + strPath + "\" " + strMapping;
}

// How long the watcher may take to start (a new process of the window
// system) or to leave once told.
const DWORD kWatcherMs = 60000;

}  // namespace

ScreenWatch::ScreenWatch(const RECT& rc, const Options& options) : m_rc(rc) {
  static std::atomic<int> s_nWatch{0};
  char szName[96];
  std::snprintf(szName, sizeof szName, "Local\\screen-watch-%lu-%d", ::GetCurrentProcessId(), ++s_nWatch);
  const size_t nBytes = ScreenWatchShared::Bytes(rc, options.nSlots);
  m_hMapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, DWORD(uint64_t(nBytes) >> 32),
                                    DWORD(nBytes & 0xFFFFFFFFu), szName);
  if (m_hMapping == NULL) {
    m_strProblem = "no shared memory for the watch: error " + std::to_string(::GetLastError());
    return;
  }
  m_pShared = static_cast<ScreenWatchShared*>(::MapViewOfFile(m_hMapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  if (m_pShared == nullptr) {
    m_strProblem = "the watch's shared memory does not map: error " + std::to_string(::GetLastError());
    return;
  }
  m_pShared->dwMagic = ScreenWatchShared::kMagic;
  m_pShared->rc = rc;
  m_pShared->dwPauseProcess = options.dwPauseProcess;
  m_pShared->dwCaretThread = options.dwCaretThread;
  m_pShared->nSlots = options.nSlots;

  std::string strCommand = WatcherCommandLine(szName);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessA(NULL, &strCommand[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
    m_strProblem = "the watcher does not start (" + strCommand + "): error " + std::to_string(::GetLastError());
    return;
  }
  ::CloseHandle(pi.hThread);
  m_hProcess = pi.hProcess;
}

bool ScreenWatch::Started() {
  if (m_hProcess == NULL) return false;
  // Its first copy shows it at work; a watcher that leaves first failed.
  WaitFor([&] { return Copies() > 0 || ::WaitForSingleObject(m_hProcess, 0) == WAIT_OBJECT_0; }, kWatcherMs);
  if (Copies() > 0) return true;
  DWORD dwExit = 0;
  ::GetExitCodeProcess(m_hProcess, &dwExit);
  if (m_strProblem.empty()) m_strProblem = "the watcher took no copy (exit code " + std::to_string(dwExit) + ")";
  return false;
}

ScreenWatch::~ScreenWatch() {
  Stop();
  if (m_pShared != nullptr) ::UnmapViewOfFile(m_pShared);
  if (m_hMapping != NULL) ::CloseHandle(m_hMapping);
}

int ScreenWatch::Copies() const { return m_pShared != nullptr ? int(m_pShared->nCopies) : 0; }

bool ScreenWatch::Stop() {
  if (m_bStopped) return m_strProblem.empty();
  m_bStopped = true;
  if (m_hProcess == NULL) return false;
  ::InterlockedExchange(&m_pShared->bStop, 1);
  const bool bLeft = ::WaitForSingleObject(m_hProcess, kWatcherMs) == WAIT_OBJECT_0;
  if (!bLeft) {
    m_strProblem = "the watcher did not stop";
    ::TerminateProcess(m_hProcess, 1);
    ::WaitForSingleObject(m_hProcess, kWatcherMs);
  }
  ::CloseHandle(m_hProcess);
  m_hProcess = NULL;
  if (!bLeft) return false;
  const size_t nPixels = size_t(m_rc.right - m_rc.left) * size_t(m_rc.bottom - m_rc.top);
  const DWORD nKept = DWORD(m_pShared->nKept);
  for (DWORD i = 0; i < nKept && i < m_pShared->nSlots; ++i) {
    const uint32_t* pPixels = m_pShared->Pixels(i);
    m_pictures.push_back({std::vector<uint32_t>(pPixels, pPixels + nPixels), m_pShared->Picture(i)->rcCaret,
                          m_pShared->Picture(i)->dwTicks});
  }
  m_nDropped = int(m_pShared->nDropped);
  return true;
}

}  // namespace testing_support
