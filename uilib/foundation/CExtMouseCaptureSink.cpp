#include "uilib/foundation/CExtMouseCaptureSink.h"

HWND CExtMouseCaptureSink::SetCapture(HWND hWnd) { return ::SetCapture(hWnd); }

void CExtMouseCaptureSink::WatchPointerLeave(HWND hWnd, bool bNonClient) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return;
  TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE | (bNonClient ? DWORD(TME_NONCLIENT) : 0), hWnd, 0};
  ::TrackMouseEvent(&tme);
}
