// CExtDockOuterBar: ring 0 of a frame side and the relay of system changes.
#include "uilib/docking/CExtDockOuterBar.h"

#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDockOuterBar, CExtDockBar)

CExtDockOuterBar::CExtDockOuterBar() : CExtDockBar(0) {}
CExtDockOuterBar::~CExtDockOuterBar() {}

LRESULT CExtDockOuterBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CExtDockBar::WindowProc(message, wParam, lParam);
      // The holders let one window per frame speak.
      CExtPaintManager* pPM = g_PaintManager.GetManager();
      switch (message) {
        case WM_SYSCOLORCHANGE:
          g_PaintManagerHolder.BroadcastSysColorChange(this);
          g_CmdManager.HandleSysColorChange(pPM, this);
          break;
        case WM_SETTINGCHANGE:
          g_PaintManagerHolder.BroadcastSettingChange(this, static_cast<UINT>(wParam),
                                                      reinterpret_cast<LPCTSTR>(lParam));
          g_CmdManager.HandleSettingChange(pPM, this, static_cast<UINT>(wParam),
                                           reinterpret_cast<LPCTSTR>(lParam));
          break;
        case WM_DISPLAYCHANGE:
          g_PaintManagerHolder.BroadcastDisplayChange(this, static_cast<INT>(wParam),
                                                      LOWORD(lParam), HIWORD(lParam));
          g_CmdManager.HandleDisplayChange(pPM, this, static_cast<INT>(wParam), LOWORD(lParam),
                                           HIWORD(lParam));
          break;
        default:
          g_PaintManagerHolder.BroadcastThemeChange(this, wParam, lParam);
          g_CmdManager.HandleThemeChanged(pPM, this, wParam, lParam);
          break;
      }
      return lResult;
    }
    default:
      break;
  }
  return CExtDockBar::WindowProc(message, wParam, lParam);
}
