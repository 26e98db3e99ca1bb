#pragma once
// What the cases of controls with a window of their own share: the control
// made in a hidden host of its own, and a window printed into a case's
// rectangle.

#include <windows.h>

#include "classlib/CWnd.h"
#include "tools/painter_cases/PainterCases.h"

namespace painter_cases {

// Makes the platform control in a hidden host of its own and subclasses it
// with the object; both live as long as the program. Null when either
// window cannot be made.
template <class TControl>
TControl* MakeHostedControl(LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle,
                            DWORD dwExStyle = 0, int cx = 100, int cy = 30) {
  CWnd* pHost = new CWnd;
  if (!pHost->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 300, 200, NULL, NULL))
    return NULL;
  HWND hWnd = ::CreateWindowExA(dwExStyle, lpszClass, lpszText, WS_CHILD | WS_VISIBLE | dwStyle,
                                0, 0, cx, cy, pHost->m_hWnd, NULL, ::GetModuleHandleA(NULL), NULL);
  if (hWnd == NULL) return NULL;
  ::SendMessageA(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 0);
  TControl* pControl = new TControl;
  pControl->SubclassWindow(hWnd);
  return pControl;
}

// Prints the window, sized to the rectangle, into it. A disabled window
// paints itself disabled as a whole, and says so (Paint::DisabledPart).
inline void PrintInto(const Paint& p, CWnd* pWnd, UINT nMessage = WM_PRINTCLIENT,
                      LPARAM lParamFlags = PRF_CLIENT) {
  const int cx = p.rc.Width(), cy = p.rc.Height();
  if (pWnd == NULL || cx <= 0 || cy <= 0) return;
  if (!pWnd->IsWindowEnabled()) p.DisabledPart(p.rc);
  pWnd->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const HDC hDC = p.dc.GetSafeHdc();
  const int nSaved = ::SaveDC(hDC);
  ::OffsetViewportOrgEx(hDC, p.rc.left, p.rc.top, NULL);
  ::IntersectClipRect(hDC, 0, 0, cx, cy);
  pWnd->SendMessage(nMessage, reinterpret_cast<WPARAM>(hDC), lParamFlags);
  ::RestoreDC(hDC, nSaved);
}

inline void SetEnabled(CWnd* pWnd, bool bEnabled) {
  if ((pWnd->IsWindowEnabled() != FALSE) != bEnabled) pWnd->EnableWindow(bEnabled);
}

}  // namespace painter_cases
