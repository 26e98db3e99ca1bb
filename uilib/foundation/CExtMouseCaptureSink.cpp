#include "uilib/foundation/CExtMouseCaptureSink.h"

HWND CExtMouseCaptureSink::SetCapture(HWND hWnd) { return ::SetCapture(hWnd); }
