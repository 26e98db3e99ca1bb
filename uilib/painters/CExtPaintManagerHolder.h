#pragma once
// CExtPaintManagerHolder: the one global object through which the whole
// library reaches the installed painter.
//
// It owns the painter and replaces it on request, keeps the process-wide map
// of paint-manager bridges and passes painter and system changes to the
// painter and to every bridge. It also holds what painters need to know
// about the machine: the operating-system version flags, the screen
// resolution, the detected visual-style colour scheme and the drawing,
// layered-window, visual-style and composition entry points bound at run
// time (each null where the system lacks it; callers then fall back).
//
// Used on the user-interface thread only; nothing is locked.

#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "uilib/painters_native/CExtDwmApiTable.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

class CExtPaintManager;
class CExtPmBridge;
class CWnd;

class CExtPaintManagerHolder {
 public:
  CExtPaintManagerHolder();
  ~CExtPaintManagerHolder();
  CExtPaintManagerHolder(const CExtPaintManagerHolder&) = delete;
  CExtPaintManagerHolder& operator=(const CExtPaintManagerHolder&) = delete;

// Operations
  // The installed painter; the first request installs the Office XP look
  // when none was chosen. Never keep the pointer across an installation.
  CExtPaintManager* GetManager();
  CExtPaintManager* operator->() { return GetManager(); }
  operator CExtPaintManager*() { return GetManager(); }

  // Installs a painter and takes ownership of it (null: the Office XP look).
  // The old painter is deleted first; the new one is refreshed, then the
  // command manager and every bridge hear of it.
  bool SelectPainter(CExtPaintManager* pPaintManager);
  // Creates the painter through its run-time class; false when the class
  // creates nothing or creates something that is not a painter. A null
  // class keeps an installed painter.
  bool SelectPainterByClass(CRuntimeClass* pRtcPaintManager);

  void AddBridge(CExtPmBridge* pBridge);
  void RemoveBridge(CExtPmBridge* pBridge);
  bool IsBridgeRegistered(CExtPmBridge* pBridge) const;

  // Relays of WM_SYSCOLORCHANGE, WM_SETTINGCHANGE, WM_DISPLAYCHANGE and
  // WM_THEMECHANGED; each acts only for the one relaying window of a frame.
  void BroadcastSysColorChange(CWnd* pWndNotifySrc);
  void BroadcastSettingChange(CWnd* pWndNotifySrc, UINT uFlags,
                              LPCTSTR lpszSection);
  void BroadcastDisplayChange(CWnd* pWndNotifySrc, INT nDepthBPP,
                              INT nResolutionX, INT nResolutionY);
  void BroadcastThemeChange(CWnd* pWndNotifySrc, WPARAM wParam, LPARAM lParam);
  // Relays one of the four messages above for a window that paints with
  // pPM: the bridges hear of it as through the Broadcast operations, then the
  // command manager. False, doing nothing, for any other message.
  bool RelaySystemChange(CWnd* pWndNotifySrc, CExtPaintManager* pPM, UINT message,
                         WPARAM wParam, LPARAM lParam);
  // Whether this window relays system changes for its frame: the frame's
  // extended status bar, else its first outer dock bar, else its document
  // tab strip; a window outside any frame always relays for itself.
  bool IsTopLevelEventSource(CWnd* pWndNotifySrc);

  // Lines one wheel notch scrolls: at least 2, cached until the next
  // setting, display or theme change.
  UINT GetWheelScrollLines();

  // Detects the visual-style colour scheme and reads the task-band colours.
  void DetectVisualStyle();

  // Who hears of a new painter before every bridge does: by default the
  // command manager (g_CmdManager), which passes it on to its profiles,
  // items and icons. Returns the previous hook.
  typedef void (*PFN_PAINTER_CHANGED_HOOK)();
  static PFN_PAINTER_CHANGED_HOOK SetPainterChangedHook(
      PFN_PAINTER_CHANGED_HOOK pfnHook);

// Entry points bound at run time
  typedef BOOL(WINAPI* PFN_GradientFill)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG,
                                         ULONG);
  typedef BOOL(WINAPI* PFN_AlphaBlend)(HDC, int, int, int, int, HDC, int, int,
                                       int, int, BLENDFUNCTION);
  typedef BOOL(WINAPI* PFN_AlphaDIBBlend)(HDC, int, int, int, int, const void*,
                                          const BITMAPINFO*, UINT, int, int,
                                          int, int, BLENDFUNCTION);
  typedef BOOL(WINAPI* PFN_TransparentBlt)(HDC, int, int, int, int, HDC, int,
                                           int, int, int, UINT);
  typedef BOOL(WINAPI* PFN_TransparentDIBits)(HDC, int, int, int, int,
                                              const void*, const BITMAPINFO*,
                                              UINT, int, int, int, int, UINT);
  typedef BOOL(WINAPI* PFN_AnimateWindow)(HWND, DWORD, DWORD);
  typedef BOOL(WINAPI* PFN_SetLayeredWindowAttributes)(HWND, COLORREF, BYTE,
                                                       DWORD);
  typedef BOOL(WINAPI* PFN_UpdateLayeredWindow)(HWND, HDC, POINT*, SIZE*, HDC,
                                                POINT*, COLORREF,
                                                BLENDFUNCTION*, DWORD);

// Attributes
  CExtPaintManager* m_pPaintManager;
  // Every registered bridge; the value is always 0.
  CMapPtrToWord m_mapBridges;
  bool m_bWheelScrollLinesValid;
  UINT m_nWheelScrollLines;
  CString m_strOsVer;
  OSVERSIONINFOA m_osVerData;
  bool m_bIsWin32s : 1, m_bIsWin9x : 1, m_bIsWin95 : 1, m_bIsWin98 : 1,
      m_bIsWin98orLater : 1, m_bIsWinNT : 1, m_bIsWinNT4 : 1,
      m_bIsWin2000 : 1, m_bIsWinXP : 1, m_bIsWinNT4orLater : 1,
      m_bIsWin2000orLater : 1, m_bIsWinXPorLater : 1, m_bIsWinVista : 1,
      m_bIsWinVistaOrLater : 1;
  // Screen resolution in dots per inch and the mean of both axes.
  INT m_nDpiX, m_nDpiY, m_nDpiAvg;
  // Bits 0-2: the three global painter options; bit 3: the task-band colours
  // were read by DetectVisualStyle.
  BYTE m_nOptions;
  COLORREF m_clrTaskBand[7];
  CExtThemeApiTable m_UxTheme;
  CExtDwmApiTable m_DWM;
  // 0 none, 1 "normalcolor" (blue), 2 "homestead" (olive), 3 "metallic".
  INT m_nXpColorScheme;

  HMODULE m_hInstMsImg32;
  PFN_GradientFill m_pfnGradientFill;
  PFN_AlphaBlend m_pfnAlphaBlend;
  PFN_AlphaDIBBlend m_pfnAlphaDIBBlend;
  PFN_TransparentBlt m_pfnTransparentBlt;
  PFN_TransparentDIBits m_pfnTransparentDIBits;

  HMODULE m_hInstUser32;
  PFN_AnimateWindow m_pfnAnimateWindow;
  PFN_SetLayeredWindowAttributes m_pfnSetLayeredWindowAttributes;
  PFN_UpdateLayeredWindow m_pfnUpdateLayeredWindow;

// Implementation
  // Loads the two libraries by the given names and looks up their entry
  // points; a missing library or name leaves the pointers null. Pass null
  // to skip a library.
  void LoadEntryPoints(LPCSTR lpszImageLibrary, LPCSTR lpszWindowLibrary);
  void FreeEntryPoints();
  // Sets the version record, the OS flags and the description text.
  void ApplyOsVersion(const OSVERSIONINFOA& osvi);

 private:
  void DetectOsVersion();
  // The registered bridges as they are now: a broadcast walks this copy so
  // that reactions may add or remove bridges (a window destroyed while it
  // redraws) without invalidating the walk.
  void SnapshotBridges(CArray<CExtPmBridge*, CExtPmBridge*>& arrBridges) const;
  // Whether a bridge of the snapshot is still to be told: still registered,
  // and not registered anew during the walk (a new object may take the
  // address of one destroyed by an earlier reaction).
  bool IsBridgeToTell(CExtPmBridge* pBridge) const;
  // Walks a snapshot of the bridges inside a broadcast scope and calls
  // fnTell(pBridge) for each one that is still to be told.
  template <typename F>
  void TellBridges(F fnTell);
  struct BroadcastScope;

  // Nesting depth of broadcasts, and the bridges registered while one runs.
  INT m_nBroadcastDepth;
  CMapPtrToWord m_mapBridgesAddedDuringBroadcast;
};

// The global holder, constructed by the runtime's static initialisation.
extern CExtPaintManagerHolder g_PaintManagerHolder;
// The library's shorter name for the same object.
extern CExtPaintManagerHolder& g_PaintManager;
