// Entry point of every test executable: no crash or error dialogs (nobody is
// there to close them), a crash that fails the run, then GoogleTest.
#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// Under Wine a crashing process would otherwise end through the debugger
// with exit code 0, and the crash would pass for success.
LONG WINAPI FailOnCrash(EXCEPTION_POINTERS* pInfo) {
  const EXCEPTION_RECORD* pRecord = pInfo != NULL ? pInfo->ExceptionRecord : NULL;
  std::fprintf(stderr, "\nUnhandled exception 0x%08lX at %p: the test run fails.\n",
               pRecord != NULL ? static_cast<unsigned long>(pRecord->ExceptionCode) : 0ul,
               pRecord != NULL ? pRecord->ExceptionAddress : NULL);
  std::fflush(stderr);
  std::fflush(stdout);
  ::TerminateProcess(::GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(&FailOnCrash);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
