#pragma once
// Runs a call into a system library under a structured-exception guard: an
// access violation or any other exception raised inside the call ends it,
// and the caller is told, instead of the process going down. The compiler
// has no language support for this, so a vectored handler jumps back to the
// guard when the faulting thread has one open.
//
// Only for calls that do not rely on catching their own exceptions: the
// guard takes the first exception raised inside the call.

#include <windows.h>

namespace ExtExceptionGuard {

typedef void (*PFN_GUARDED)(void* pCookie);

// Calls pfn(pCookie); true when it returned, false when an exception was
// raised inside it. Guards may not nest on one thread (the inner one is
// then run unguarded).
bool Run(PFN_GUARDED pfn, void* pCookie);

}  // namespace ExtExceptionGuard
