#include "uilib/painters_native/CExtExceptionGuard.h"

namespace {

// The jump buffer of the guard open on a thread, in a slot of the system's
// thread-local storage: the handler runs in the middle of exception dispatch
// on any thread, where it must neither allocate nor take locks.
struct GuardFrame {
  void* jump[5];
};

DWORD GuardSlot() {
  static const DWORD s_dwSlot = ::TlsAlloc();
  return s_dwSlot;
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* pInfo) {
  const DWORD dwSlot = GuardSlot();
  if (dwSlot == TLS_OUT_OF_INDEXES) return EXCEPTION_CONTINUE_SEARCH;
  GuardFrame* pFrame = static_cast<GuardFrame*>(::TlsGetValue(dwSlot));
  if (pFrame == nullptr) return EXCEPTION_CONTINUE_SEARCH;
  switch (pInfo->ExceptionRecord->ExceptionCode) {
    // Debug output and thread naming are notifications, not failures.
    case DBG_PRINTEXCEPTION_C:
    case 0x406D1388:
      return EXCEPTION_CONTINUE_SEARCH;
    default:
      break;
  }
  ::TlsSetValue(dwSlot, nullptr);
  __builtin_longjmp(pFrame->jump, 1);
}

bool InstallHandler() {
  return GuardSlot() != TLS_OUT_OF_INDEXES &&
         ::AddVectoredExceptionHandler(1, &OnException) != nullptr;
}

}  // namespace

namespace ExtExceptionGuard {

__attribute__((noinline)) bool Run(PFN_GUARDED pfn, void* pCookie) {
  static const bool s_bInstalled = InstallHandler();
  const DWORD dwSlot = GuardSlot();
  if (!s_bInstalled || ::TlsGetValue(dwSlot) != nullptr) {
    pfn(pCookie);
    return true;
  }
  GuardFrame frame;
  if (__builtin_setjmp(frame.jump) != 0) return false;  // the handler jumped here
  ::TlsSetValue(dwSlot, &frame);
  pfn(pCookie);
  ::TlsSetValue(dwSlot, nullptr);
  return true;
}

}  // namespace ExtExceptionGuard
