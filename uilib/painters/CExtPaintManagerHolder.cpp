#include "uilib/painters/CExtPaintManagerHolder.h"

#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtTabMdiWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtWindowCover.h"

#include <string.h>
#include <wchar.h>

CExtPaintManagerHolder g_PaintManagerHolder;
CExtPaintManagerHolder& g_PaintManager = g_PaintManagerHolder;

// The control id of a frame's status bar (the dock bars' ids come with
// the control bars).
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 0xE801
#endif

namespace {

// The command manager passes a painter change on to its profiles, command
// items and icons.
void TellCommandManager() { g_CmdManager.HandlePaintManagerChanged(); }

// Constant-initialised, so it is set before any static initialiser runs.
CExtPaintManagerHolder::PFN_PAINTER_CHANGED_HOOK g_pfnPainterChangedHook =
    &TellCommandManager;

template <typename T>
void Bind(HMODULE hModule, T& pfn, const char* pszName) {
  pfn = hModule == nullptr
            ? nullptr
            : reinterpret_cast<T>(
                  reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
}

// Whether the object's class, or one of its bases, has this name. Used for
// the class library's mini frame, which the holder must recognise whether or
// not that class is linked in.
bool IsKindOfClassNamed(const CObject* pObject, LPCSTR lpszClassName) {
  for (const CRuntimeClass* pClass = pObject->GetRuntimeClass(); pClass != NULL;
       pClass = pClass->m_pBaseClass) {
    if (strcmp(pClass->m_lpszClassName, lpszClassName) == 0) return true;
  }
  return false;
}

// The nearest parent that is a frame window of the library; null outside
// any frame.
CWnd* FindParentFrameOf(CWnd* pWnd) {
  for (HWND hWnd = ::GetParent(pWnd->GetSafeHwnd()); hWnd != NULL;
       hWnd = ::GetParent(hWnd)) {
    CWnd* pParent = CWnd::FromHandlePermanent(hWnd);
    if (pParent != NULL && pParent->IsFrameWnd()) return pParent;
  }
  return NULL;
}

// The library object of the frame's direct child with this control id.
CWnd* FindFrameChild(CWnd* pFrame, UINT nID) {
  HWND hWnd = ::GetDlgItem(pFrame->GetSafeHwnd(), (int)nID);
  return hWnd != NULL ? CWnd::FromHandlePermanent(hWnd) : NULL;
}

// Option byte: bits 0-2 are the global painter options, bit 3 says that the
// task-band colours were read.
const BYTE kOptionsGlobalBits = 0x07;
const BYTE kOptionTaskBandColors = 0x08;

}  // namespace

CExtPaintManagerHolder::PFN_PAINTER_CHANGED_HOOK
CExtPaintManagerHolder::SetPainterChangedHook(PFN_PAINTER_CHANGED_HOOK pfnHook) {
  PFN_PAINTER_CHANGED_HOOK pfnOld = g_pfnPainterChangedHook;
  g_pfnPainterChangedHook = pfnHook;
  return pfnOld;
}

// Marks a broadcast walk; bridges registered meanwhile are remembered so
// that the walk leaves them out.
struct CExtPaintManagerHolder::BroadcastScope {
  CExtPaintManagerHolder& holder;
  explicit BroadcastScope(CExtPaintManagerHolder& h) : holder(h) {
    ++holder.m_nBroadcastDepth;
  }
  ~BroadcastScope() {
    if (--holder.m_nBroadcastDepth == 0)
      holder.m_mapBridgesAddedDuringBroadcast.RemoveAll();
  }
};

template <typename F>
void CExtPaintManagerHolder::TellBridges(F fnTell) {
  BroadcastScope scope(*this);
  CArray<CExtPmBridge*, CExtPmBridge*> arrBridges;
  SnapshotBridges(arrBridges);
  for (INT_PTR i = 0; i < arrBridges.GetSize(); ++i) {
    CExtPmBridge* pBridge = arrBridges[i];
    if (!IsBridgeToTell(pBridge)) continue;  // gone during the walk
    fnTell(pBridge);
  }
}

// Construction ----------------------------------------------------------------

CExtPaintManagerHolder::CExtPaintManagerHolder()
    : m_pPaintManager(nullptr),
      m_bWheelScrollLinesValid(false),
      m_nWheelScrollLines(0),
      m_strOsVer("Unknown"),
      m_bIsWin32s(false), m_bIsWin9x(false), m_bIsWin95(false),
      m_bIsWin98(false), m_bIsWin98orLater(false), m_bIsWinNT(false),
      m_bIsWinNT4(false), m_bIsWin2000(false), m_bIsWinXP(false),
      m_bIsWinNT4orLater(false), m_bIsWin2000orLater(false),
      m_bIsWinXPorLater(false), m_bIsWinVista(false),
      m_bIsWinVistaOrLater(false),
      m_nDpiX(96), m_nDpiY(96), m_nDpiAvg(96),
      m_nOptions(kOptionsGlobalBits),
      m_nXpColorScheme(0),
      m_hInstMsImg32(nullptr),
      m_pfnGradientFill(nullptr), m_pfnAlphaBlend(nullptr),
      m_pfnAlphaDIBBlend(nullptr), m_pfnTransparentBlt(nullptr),
      m_pfnTransparentDIBits(nullptr),
      m_hInstUser32(nullptr),
      m_pfnAnimateWindow(nullptr), m_pfnSetLayeredWindowAttributes(nullptr),
      m_pfnUpdateLayeredWindow(nullptr),
      m_nBroadcastDepth(0) {
  m_mapBridges.InitHashTable(17);
  memset(&m_osVerData, 0, sizeof(m_osVerData));
  memset(m_clrTaskBand, 0, sizeof(m_clrTaskBand));

  DetectOsVersion();
  DetectVisualStyle();
  // The image-blending library is taken only where it is known to work
  // (Windows 2000 and later).
  LoadEntryPoints(m_bIsWin2000orLater ? "msimg32.dll" : nullptr, "user32.dll");

  HDC hScreenDC = ::GetDC(nullptr);
  if (hScreenDC != nullptr) {
    m_nDpiX = ::GetDeviceCaps(hScreenDC, LOGPIXELSX);
    m_nDpiY = ::GetDeviceCaps(hScreenDC, LOGPIXELSY);
    ::ReleaseDC(nullptr, hScreenDC);
  }
  m_nDpiAvg = (m_nDpiX + m_nDpiY) / 2;
}

CExtPaintManagerHolder::~CExtPaintManagerHolder() {
  m_mapBridges.RemoveAll();
  FreeEntryPoints();
  delete m_pPaintManager;
  m_pPaintManager = nullptr;
  m_DWM.Unload();
  m_UxTheme.Unload();
}

void CExtPaintManagerHolder::DetectOsVersion() {
  OSVERSIONINFOA osvi;
  memset(&osvi, 0, sizeof(osvi));
  osvi.dwOSVersionInfoSize = sizeof(osvi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!::GetVersionExA(&osvi)) return;
#pragma GCC diagnostic pop
  ApplyOsVersion(osvi);
}

void CExtPaintManagerHolder::ApplyOsVersion(const OSVERSIONINFOA& osvi) {
  m_osVerData = osvi;
  m_bIsWin32s = m_bIsWin9x = m_bIsWin95 = m_bIsWin98 = m_bIsWin98orLater =
      false;
  m_bIsWinNT = m_bIsWinNT4 = m_bIsWin2000 = m_bIsWinXP = false;
  m_bIsWinNT4orLater = m_bIsWin2000orLater = m_bIsWinXPorLater = false;
  m_bIsWinVista = m_bIsWinVistaOrLater = false;
  const DWORD nMajor = m_osVerData.dwMajorVersion;
  const DWORD nMinor = m_osVerData.dwMinorVersion;
  CString strName;
  switch (m_osVerData.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
      m_bIsWin32s = true;
      strName = "Win32s";
      break;
    case VER_PLATFORM_WIN32_WINDOWS:
      m_bIsWin9x = true;
      m_bIsWin95 = nMajor == 4 && nMinor == 0;
      m_bIsWin98orLater = nMajor > 4 || (nMajor == 4 && nMinor > 0);
      strName = "Windows ";
      if (!m_bIsWin98orLater) {
        strName += "95";
      } else if (nMajor == 4 && nMinor > 0) {
        m_bIsWin98 = true;
        strName += "98";
      } else {
        strName += "98 or later";
      }
      break;
    case VER_PLATFORM_WIN32_NT:
      m_bIsWinNT = true;
      if (nMajor == 6) {
        m_bIsWinVista = true;
        strName = "Windows Vista";
      } else if (nMajor == 5) {
        if (nMinor == 0) {
          m_bIsWin2000 = true;
          strName = "Windows 2000";
        } else if (nMinor == 1) {
          m_bIsWinXP = true;
          strName = "Windows XP";
        }
      } else {
        strName = "Windows NT";
        m_bIsWinNT4 = nMajor == 4;
      }
      m_bIsWinNT4orLater = nMajor >= 4;
      m_bIsWin2000orLater = nMajor >= 5;
      m_bIsWinXPorLater = nMajor >= 5 && !(nMajor == 5 && nMinor == 0);
      m_bIsWinVistaOrLater = nMajor >= 6;
      break;
    default:
      break;
  }
  m_strOsVer.Format("%s v.%lu.%lu (build %lu) %s", (LPCTSTR)strName,
                    (unsigned long)nMajor, (unsigned long)nMinor,
                    (unsigned long)m_osVerData.dwBuildNumber,
                    m_osVerData.szCSDVersion);
}

void CExtPaintManagerHolder::LoadEntryPoints(LPCSTR lpszImageLibrary,
                                             LPCSTR lpszWindowLibrary) {
  FreeEntryPoints();
  if (lpszImageLibrary != nullptr)
    m_hInstMsImg32 = ::LoadLibraryA(lpszImageLibrary);
  Bind(m_hInstMsImg32, m_pfnGradientFill, "GradientFill");
  Bind(m_hInstMsImg32, m_pfnAlphaBlend, "AlphaBlend");
  Bind(m_hInstMsImg32, m_pfnAlphaDIBBlend, "AlphaDIBBlend");
  Bind(m_hInstMsImg32, m_pfnTransparentBlt, "TransparentBlt");
  Bind(m_hInstMsImg32, m_pfnTransparentDIBits, "TransparentDIBits");
  if (lpszWindowLibrary != nullptr)
    m_hInstUser32 = ::LoadLibraryA(lpszWindowLibrary);
  Bind(m_hInstUser32, m_pfnAnimateWindow, "AnimateWindow");
  Bind(m_hInstUser32, m_pfnSetLayeredWindowAttributes,
       "SetLayeredWindowAttributes");
  Bind(m_hInstUser32, m_pfnUpdateLayeredWindow, "UpdateLayeredWindow");
}

void CExtPaintManagerHolder::FreeEntryPoints() {
  m_pfnGradientFill = nullptr;
  m_pfnAlphaBlend = nullptr;
  m_pfnAlphaDIBBlend = nullptr;
  m_pfnTransparentBlt = nullptr;
  m_pfnTransparentDIBits = nullptr;
  m_pfnAnimateWindow = nullptr;
  m_pfnSetLayeredWindowAttributes = nullptr;
  m_pfnUpdateLayeredWindow = nullptr;
  if (m_hInstMsImg32 != nullptr) ::FreeLibrary(m_hInstMsImg32);
  if (m_hInstUser32 != nullptr) ::FreeLibrary(m_hInstUser32);
  m_hInstMsImg32 = nullptr;
  m_hInstUser32 = nullptr;
}

// Visual style ------------------------------------------------------------------

void CExtPaintManagerHolder::DetectVisualStyle() {
  m_nOptions &= ~kOptionTaskBandColors;
  m_nXpColorScheme = 0;
  if (!m_UxTheme.IsLoaded() || !m_UxTheme.IsAppThemedSafe()) return;

  if (m_UxTheme.m_pfnGetCurrentThemeName != nullptr) {
    WCHAR wszFileName[MAX_PATH] = {};
    WCHAR wszColor[MAX_PATH] = {};
    if (m_UxTheme.m_pfnGetCurrentThemeName(wszFileName, MAX_PATH, wszColor,
                                           MAX_PATH, nullptr, 0) == S_OK) {
      _wcslwr(wszFileName);
      if (wcsstr(wszFileName, L"luna.msstyles") != nullptr) {
        _wcslwr(wszColor);
        if (wcscmp(wszColor, L"normalcolor") == 0)
          m_nXpColorScheme = 1;
        else if (wcscmp(wszColor, L"homestead") == 0)
          m_nXpColorScheme = 2;
        else if (wcscmp(wszColor, L"metallic") == 0)
          m_nXpColorScheme = 3;
      }
    }
  }

  if (m_UxTheme.OpenThemeCached(::GetDesktopWindow(), L"TASKBAND") == nullptr)
    return;
  static const int kTaskBandProps[7] = {3804, 3805, 3806, 3807, 3808, 3821, 3823};
  bool bAllRead = true;
  for (int i = 0; i < 7 && bAllRead; ++i) {
    COLORREF clr = 0;
    if (m_UxTheme.CallGetThemeColor(2, 0, kTaskBandProps[i], &clr) == S_OK)
      m_clrTaskBand[i] = clr;
    else
      bAllRead = false;
  }
  if (bAllRead) m_nOptions |= kOptionTaskBandColors;
  m_UxTheme.CloseCurrentTheme();
}

// Painter installation -------------------------------------------------------------

CExtPaintManager* CExtPaintManagerHolder::GetManager() {
  if (m_pPaintManager == nullptr) SelectPainter(nullptr);
  return m_pPaintManager;
}

bool CExtPaintManagerHolder::SelectPainter(CExtPaintManager* pPaintManager) {
  if (m_pPaintManager != nullptr && m_pPaintManager == pPaintManager)
    return true;
  // Deviation: every shown window of the thread stays covered by its picture until all bridges were told, the windows laid out and painted, so that nothing between the two looks shows.
  CExtWindowCover::CSwitchScope covers;
  if (m_pPaintManager != nullptr) {
    CExtPaintManager* pOld = m_pPaintManager;
    m_pPaintManager = nullptr;
    delete pOld;
  }
  if (pPaintManager == nullptr) {
    CObject* pObject = RUNTIME_CLASS(CExtPaintManagerXP)->CreateObject();
    if (pObject == nullptr ||
        !pObject->IsKindOf(RUNTIME_CLASS(CExtPaintManager))) {
      delete pObject;
      return false;
    }
    pPaintManager = static_cast<CExtPaintManager*>(pObject);
  }
  m_pPaintManager = pPaintManager;
  m_pPaintManager->RefreshSystemResources();
  m_pPaintManager->BuildColorTable();
  m_pPaintManager->CreateHelperBrushes();

  // The command manager first: its icons rebuild their generated images
  // before any window repaints with them.
  if (g_pfnPainterChangedHook != nullptr) g_pfnPainterChangedHook();

  TellBridges([this](CExtPmBridge* pBridge) {
    pBridge->RefreshForPaintManager(m_pPaintManager);
  });
  return true;
}

bool CExtPaintManagerHolder::SelectPainterByClass(CRuntimeClass* pRtcPaintManager) {
  if (pRtcPaintManager == nullptr) {
    if (m_pPaintManager != nullptr) return true;
    return SelectPainter(nullptr);
  }
  CObject* pObject = pRtcPaintManager->CreateObject();
  if (pObject == nullptr) return false;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CExtPaintManager))) {
    delete pObject;
    return false;
  }
  return SelectPainter(static_cast<CExtPaintManager*>(pObject));
}

// Bridges ------------------------------------------------------------------------

void CExtPaintManagerHolder::AddBridge(CExtPmBridge* pBridge) {
  if (pBridge == nullptr) return;
  m_mapBridges.SetAt(pBridge, 0);
  if (m_nBroadcastDepth > 0) m_mapBridgesAddedDuringBroadcast.SetAt(pBridge, 0);
}

void CExtPaintManagerHolder::RemoveBridge(CExtPmBridge* pBridge) {
  if (pBridge == nullptr) return;
  m_mapBridges.RemoveKey(pBridge);
  m_mapBridgesAddedDuringBroadcast.RemoveKey(pBridge);
}

bool CExtPaintManagerHolder::IsBridgeToTell(CExtPmBridge* pBridge) const {
  WORD wValue = 0;
  return IsBridgeRegistered(pBridge) &&
         !m_mapBridgesAddedDuringBroadcast.Lookup(pBridge, wValue);
}

bool CExtPaintManagerHolder::IsBridgeRegistered(CExtPmBridge* pBridge) const {
  WORD wValue = 0;
  return pBridge != nullptr && m_mapBridges.Lookup(pBridge, wValue);
}

void CExtPaintManagerHolder::SnapshotBridges(
    CArray<CExtPmBridge*, CExtPmBridge*>& arrBridges) const {
  arrBridges.RemoveAll();
  arrBridges.SetSize(0, m_mapBridges.GetCount() + 1);
  POSITION pos = m_mapBridges.GetStartPosition();
  while (pos != nullptr) {
    void* pKey = nullptr;
    WORD wValue = 0;
    m_mapBridges.GetNextAssoc(pos, pKey, wValue);
    arrBridges.Add(static_cast<CExtPmBridge*>(pKey));
  }
}

// System changes ---------------------------------------------------------------------

void CExtPaintManagerHolder::BroadcastSysColorChange(CWnd* pWndNotifySrc) {
  if (!IsTopLevelEventSource(pWndNotifySrc)) return;
  // A broadcast never installs a painter: the relaying window asked its
  // bridge for one before it got here.
  CExtPaintManager* pPM = m_pPaintManager;
  if (pPM != nullptr) pPM->HandleSysColorChange();
  TellBridges([=](CExtPmBridge* pBridge) {
    pBridge->HandleSysColorChange(pPM, pWndNotifySrc);
  });
}

void CExtPaintManagerHolder::BroadcastSettingChange(CWnd* pWndNotifySrc,
                                                    UINT uFlags,
                                                    LPCTSTR lpszSection) {
  if (!IsTopLevelEventSource(pWndNotifySrc)) return;
  m_bWheelScrollLinesValid = false;
  CExtPaintManager* pPM = m_pPaintManager;
  if (pPM != nullptr) pPM->HandleSettingChange(uFlags, lpszSection);
  TellBridges([=](CExtPmBridge* pBridge) {
    pBridge->HandleSettingChange(pPM, pWndNotifySrc, uFlags, lpszSection);
  });
}

void CExtPaintManagerHolder::BroadcastDisplayChange(CWnd* pWndNotifySrc,
                                                    INT nDepthBPP,
                                                    INT nResolutionX,
                                                    INT nResolutionY) {
  if (!IsTopLevelEventSource(pWndNotifySrc)) return;
  m_bWheelScrollLinesValid = false;
  CExtPaintManager* pPM = m_pPaintManager;
  if (pPM != nullptr)
    pPM->HandleDisplayChange(nDepthBPP, nResolutionX, nResolutionY);
  TellBridges([=](CExtPmBridge* pBridge) {
    pBridge->HandleDisplayChange(pPM, pWndNotifySrc, nDepthBPP, nResolutionX,
                                 nResolutionY);
  });
}

void CExtPaintManagerHolder::BroadcastThemeChange(CWnd* pWndNotifySrc,
                                                  WPARAM wParam,
                                                  LPARAM lParam) {
  if (!IsTopLevelEventSource(pWndNotifySrc)) return;
  m_bWheelScrollLinesValid = false;
  CExtPaintManager* pPM = m_pPaintManager;
  if (pPM != nullptr) pPM->HandleThemeChanged(wParam, lParam);
  TellBridges([=](CExtPmBridge* pBridge) {
    pBridge->HandleThemeChanged(pPM, pWndNotifySrc, wParam, lParam);
  });
}

bool CExtPaintManagerHolder::RelaySystemChange(CWnd* pWndNotifySrc, CExtPaintManager* pPM,
                                               UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOLORCHANGE:
      BroadcastSysColorChange(pWndNotifySrc);
      g_CmdManager.HandleSysColorChange(pPM, pWndNotifySrc);
      return true;
    case WM_SETTINGCHANGE: {
      const LPCTSTR lpszSection = reinterpret_cast<LPCTSTR>(lParam);
      BroadcastSettingChange(pWndNotifySrc, UINT(wParam), lpszSection);
      g_CmdManager.HandleSettingChange(pPM, pWndNotifySrc, UINT(wParam), lpszSection);
      return true;
    }
    case WM_DISPLAYCHANGE: {
      painter_detail::ForgetScreenBitsPerPixel();
      CExtMemoryDC::DropSpareSurfaces();
      const INT cx = short(LOWORD(lParam)), cy = short(HIWORD(lParam));
      BroadcastDisplayChange(pWndNotifySrc, INT(wParam), cx, cy);
      g_CmdManager.HandleDisplayChange(pPM, pWndNotifySrc, INT(wParam), cx, cy);
      return true;
    }
    case WM_THEMECHANGED:
      BroadcastThemeChange(pWndNotifySrc, wParam, lParam);
      g_CmdManager.HandleThemeChanged(pPM, pWndNotifySrc, wParam, lParam);
      return true;
    default:
      return false;
  }
}

bool CExtPaintManagerHolder::IsTopLevelEventSource(CWnd* pWndNotifySrc) {
  if (pWndNotifySrc == NULL) return false;
  if (pWndNotifySrc->IsKindOf(RUNTIME_CLASS(CExtStatusControlBar))) return true;
  // A window outside any frame relays for itself.
  CWnd* pFrame = pWndNotifySrc->IsFrameWnd() ? pWndNotifySrc
                                            : FindParentFrameOf(pWndNotifySrc);
  if (pFrame == NULL) return true;
  if (pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) {
    pFrame = FindParentFrameOf(pFrame);
    if (pFrame == NULL) return true;
  }
  if (IsKindOfClassNamed(pFrame, "CMiniFrameWnd")) return true;

  // Exactly one window of a frame relays: its extended status bar, else its
  // first outer dock bar, else its document tab strip.
  CWnd* pStatusBar = FindFrameChild(pFrame, AFX_IDW_STATUS_BAR);
  if (pStatusBar != NULL &&
      pStatusBar->IsKindOf(RUNTIME_CLASS(CExtStatusControlBar)))
    return pStatusBar == pWndNotifySrc;
  static const UINT kDockBarIds[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM,
                                     AFX_IDW_DOCKBAR_LEFT,
                                     AFX_IDW_DOCKBAR_RIGHT};
  for (UINT nID : kDockBarIds) {
    CWnd* pDockBar = FindFrameChild(pFrame, nID);
    if (pDockBar != NULL && pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar)))
      return pDockBar == pWndNotifySrc;
  }
  for (HWND hWnd = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hWnd != NULL;
       hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
    CWnd* pChild = CWnd::FromHandlePermanent(hWnd);
    if (pChild != NULL && pChild->IsKindOf(RUNTIME_CLASS(CExtTabMdiWnd)) &&
        static_cast<CExtTabWnd*>(pChild)->IsMdiTabStrip())
      return pChild == pWndNotifySrc;
  }
  return true;
}

UINT CExtPaintManagerHolder::GetWheelScrollLines() {
  if (m_bWheelScrollLinesValid) return m_nWheelScrollLines;
  m_bWheelScrollLinesValid = true;
  m_nWheelScrollLines = 3;
  if (!m_bIsWin95) {
    UINT nLines = 3;
    if (::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0))
      m_nWheelScrollLines = nLines;
  }
  if (m_nWheelScrollLines < 2) m_nWheelScrollLines = 2;
  return m_nWheelScrollLines;
}
