#include "classlib/AfxCore.h"

#include "classlib/CObject.h"
#include "classlib/CString.h"

#include <cstdio>

// Diagnostics ----------------------------------------------------------------

void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpr) {
  char text[1024];
  std::snprintf(text, sizeof(text), "%s(%d): assertion failed: %s\n",
                lpszFileName ? lpszFileName : "?", nLine, lpszExpr ? lpszExpr : "");
  ::OutputDebugStringA(text);
  std::fputs(text, stderr);
}

void AFXAPI AfxTrace(LPCSTR lpszFormat, ...) {
  if (lpszFormat == NULL) return;
  va_list args;
  va_start(args, lpszFormat);
  CString text;
  text.FormatV(lpszFormat, args);
  va_end(args);
  ::OutputDebugStringA(text);
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine) {
  if (pOb == NULL) {
    AfxAssertFailedLine(lpszFileName, nLine, "object pointer is null");
    return;
  }
  pOb->AssertValid();
}

BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL /*bReadWrite*/) {
  return p != NULL || nBytes == 0;
}

BOOL AFXAPI AfxIsValidString(LPCSTR psz, int /*nLength*/) {
  return psz != NULL;
}

// Resources ------------------------------------------------------------------

namespace {
HINSTANCE g_resourceHandle = NULL;

int DefaultMessageBox(LPCSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
  char title[MAX_PATH] = "";
  char path[MAX_PATH];
  if (::GetModuleFileNameA(NULL, path, MAX_PATH) != 0) {
    const char* name = std::strrchr(path, '\\');
    name = name ? name + 1 : path;
    lstrcpynA(title, name, MAX_PATH);
    char* dot = std::strrchr(title, '.');
    if (dot != NULL) *dot = '\0';
  }
  return ::MessageBoxA(::GetActiveWindow(), lpszText, title, nType);
}

AFX_MESSAGE_BOX_PROC g_messageBoxProc = &DefaultMessageBox;
}  // namespace

HINSTANCE AFXAPI AfxGetResourceHandle() {
  return g_resourceHandle != NULL ? g_resourceHandle : ::GetModuleHandleA(NULL);
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
  g_resourceHandle = hInstResource;
}

AFX_MESSAGE_BOX_PROC AFXAPI AfxSetMessageBoxProc(AFX_MESSAGE_BOX_PROC pfn) {
  AFX_MESSAGE_BOX_PROC old = g_messageBoxProc;
  g_messageBoxProc = pfn != NULL ? pfn : &DefaultMessageBox;
  return old;
}

int AFXAPI AfxCoreMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
  return g_messageBoxProc(lpszText, nType, nIDHelp);
}
