#pragma once
// Base of the class-library layer: the platform headers, the diagnostic
// macros (ASSERT, VERIFY, TRACE, ASSERT_VALID, ASSERT_KINDOF), iteration
// positions of the collections, and the process-wide resource handle.

#include <windows.h>
#include <commctrl.h>
#include <tchar.h>

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <new>

// Calling-convention marker of the layer's free functions. It is empty so
// that a declaration and its definition can never disagree.
#ifndef AFXAPI
#define AFXAPI
#endif

// Marks printf-style functions (the runtime's conventions: %I64d, %S ...)
// so that the compiler checks their arguments.
#if defined(__GNUC__)
#define VANTREX_PRINTF_FORMAT(fmt, first) __attribute__((format(ms_printf, fmt, first)))
#else
#define VANTREX_PRINTF_FORMAT(fmt, first)
#endif

// Opaque iteration position of lists and maps; BEFORE_START_POSITION starts
// a map walk.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

class CObject;

// Diagnostics ----------------------------------------------------------------

// Reports a failed assertion on the debugger output and on stderr and lets
// the program go on: assertions mark programmer errors, they do not stop
// tests that run unattended.
void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpr);
// printf-style text to the debugger output (the layer's own formatter).
void AFXAPI AfxTrace(LPCSTR lpszFormat, ...) VANTREX_PRINTF_FORMAT(1, 2);
void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine);

#ifdef _DEBUG
#define ASSERT(f) \
  do { if (!(f)) ::AfxAssertFailedLine(__FILE__, __LINE__, #f); } while (0)
#define VERIFY(f) ASSERT(f)
#define TRACE(...) ::AfxTrace(__VA_ARGS__)
#define ASSERT_VALID(pOb) ::AfxAssertValidObject((pOb), __FILE__, __LINE__)
#define ASSERT_KINDOF(class_name, object) \
  ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define DEBUG_ONLY(f) (f)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define TRACE(...) ((void)0)
#define ASSERT_VALID(pOb) ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#define DEBUG_ONLY(f) ((void)0)
#endif

#define TRACE0(sz) TRACE("%s", sz)
#define TRACE1(sz, p1) TRACE(sz, p1)
#define TRACE2(sz, p1, p2) TRACE(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3) TRACE(sz, p1, p2, p3)

#define DEBUG_NEW new
#define UNUSED_ALWAYS(x) ((void)(x))

// Cheap pointer checks used by ASSERTs: a null pointer is the only address
// the layer can reject without touching memory.
BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL bReadWrite = TRUE);
BOOL AFXAPI AfxIsValidString(LPCSTR psz, int nLength = -1);

// Resources ------------------------------------------------------------------

// The module whose resources (strings, dialogs, bitmaps) the layer loads;
// the executable itself until the application object sets another one.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);

// Message boxes raised from below the window layer (CException::ReportError)
// go through this procedure, so that the application layer can put its own
// owner window and title on them. The default is a plain MessageBox owned by
// the active window.
typedef int (*AFX_MESSAGE_BOX_PROC)(LPCSTR lpszText, UINT nType, UINT nIDHelp);
AFX_MESSAGE_BOX_PROC AFXAPI AfxSetMessageBoxProc(AFX_MESSAGE_BOX_PROC pfn);
int AFXAPI AfxCoreMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp = 0);
