#pragma once
// CExtPmBridge: the mix-in through which an object hears that the installed
// painter changed, or that the system colours, settings, display mode or
// visual-style theme changed.
//
// The owning class enters its bridge in the paint-manager holder's bridge map
// at the end of its constructor (RegisterBridge) and removes it as the first
// step of its destructor (UnregisterBridge), before its own parts go. The
// holder then calls the bridge on the user-interface thread only.

#include <windows.h>

class CExtPaintManager;
class CWnd;

class CExtPmBridge {
 public:
  CExtPmBridge() {}
  virtual ~CExtPmBridge() {}

// Overrideables supplied by every owning class
  // Enters this bridge in the holder's map (CExtPaintManagerHolder::AddBridge).
  virtual void RegisterBridge() = 0;
  // Removes it (CExtPaintManagerHolder::RemoveBridge).
  virtual void UnregisterBridge() = 0;
  // The window that a painter change re-frames and redraws; null where the
  // owner refreshes itself in its own RefreshForPaintManager.
  virtual HWND GetBridgeHwnd() = 0;
  // The painter the owner draws with: the holder's installed painter.
  virtual CExtPaintManager* GetBridgePaintManager() = 0;

// Overrideables with a default reaction
  // When pPM is the painter this bridge reports and the bridge has a window,
  // re-frames the window and redraws it with all its children.
  virtual void RefreshForPaintManager(CExtPaintManager* pPM);
  // The four system changes do nothing by default; owners override them to
  // rebuild cached colours, fonts or metrics.
  virtual void HandleSysColorChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc);
  virtual void HandleSettingChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                                   UINT uFlags, LPCTSTR lpszSection);
  virtual void HandleDisplayChange(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                                   INT nDepthBPP, INT nResolutionX,
                                   INT nResolutionY);
  virtual void HandleThemeChanged(CExtPaintManager* pPM, CWnd* pWndNotifySrc,
                                  WPARAM wParam, LPARAM lParam);

 private:
  CExtPmBridge(const CExtPmBridge&) = delete;
  CExtPmBridge& operator=(const CExtPmBridge&) = delete;
};
