#include "uilib/foundation/CExtPmBridge.h"

void CExtPmBridge::RefreshForPaintManager(CExtPaintManager* pPM) {
  if (pPM == nullptr || pPM != GetBridgePaintManager()) return;
  HWND hWnd = GetBridgeHwnd();
  if (hWnd == nullptr || !::IsWindow(hWnd)) return;
  // A new painter may change non-client metrics (skinned frames, borders),
  // so the frame is recalculated before everything is repainted.
  ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  ::RedrawWindow(hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CExtPmBridge::HandleSysColorChange(CExtPaintManager*, CWnd*) {}

void CExtPmBridge::HandleSettingChange(CExtPaintManager*, CWnd*, UINT, LPCTSTR) {}

void CExtPmBridge::HandleDisplayChange(CExtPaintManager*, CWnd*, INT, INT, INT) {}

void CExtPmBridge::HandleThemeChanged(CExtPaintManager*, CWnd*, WPARAM, LPARAM) {}
