#include "uilib/foundation/CExtWndClass.h"

#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"

bool ExtRegisterWndClass(LPCSTR lpszClassName, UINT nClassStyle) {
  WNDCLASSA wndcls = {};
  const HINSTANCE hInst = AfxGetInstanceHandle();
  if (::GetClassInfoA(hInst, lpszClassName, &wndcls)) return true;
  wndcls = WNDCLASSA{};
  wndcls.style = nClassStyle;
  wndcls.lpfnWndProc = ::DefWindowProcA;
  wndcls.hInstance = hInst;
  wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);
  wndcls.lpszClassName = lpszClassName;
  return AfxRegisterClass(&wndcls) != FALSE;
}
