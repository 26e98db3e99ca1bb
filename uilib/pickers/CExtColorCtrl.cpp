#include "uilib/pickers/CExtColorCtrl.h"

#include "classlib/CDC.h"
#include "classlib/CRect.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtColorCtrl, CWnd)

const UINT CExtColorCtrl::g_nMsgColorChanged =
    ::RegisterWindowMessageA("CExtColorCtrl::g_nMsgColorChanged");

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

bool IsPaletteDevice(HDC hDC) { return (::GetDeviceCaps(hDC, RASTERCAPS) & RC_PALETTE) != 0; }

}  // namespace

CExtColorCtrl::CExtColorCtrl(int nMode)
    : m_nMode(nMode),
      m_bTracking(false),
      m_selClrs{kWhite, kWhite, kWhite},
      m_pickerAxisRed(xyz_plain_data_t::AXIS_RED),
      m_pickerAxisGreen(xyz_plain_data_t::AXIS_GREEN),
      m_pickerAxisBlue(xyz_plain_data_t::AXIS_BLUE),
      m_pickerAxisCyan(xyz_plain_data_t::AXIS_CYAN),
      m_pickerAxisMagenta(xyz_plain_data_t::AXIS_MAGENTA),
      m_pickerAxisYellow(xyz_plain_data_t::AXIS_YELLOW) {
  m_arrPickers[0] = &m_pickerBasicColors;
  m_arrPickers[1] = &m_pickerHslPanel;
  m_arrPickers[2] = &m_pickerHslBasicHue;
  m_arrPickers[3] = &m_pickerHslRoller;
  m_arrPickers[4] = &m_pickerRgbCube;
  m_arrPickers[5] = &m_pickerRgbMixer;
  m_arrPickers[6] = &m_pickerGrayscaleMixer;
  m_arrPickers[7] = &m_pickerCmyCube;
  m_arrPickers[8] = &m_pickerCmyMixer;
  m_arrPickers[9] = &m_pickerAxisRed;
  m_arrPickers[10] = &m_pickerAxisGreen;
  m_arrPickers[11] = &m_pickerAxisBlue;
  m_arrPickers[12] = &m_pickerAxisCyan;
  m_arrPickers[13] = &m_pickerAxisMagenta;
  m_arrPickers[14] = &m_pickerAxisYellow;
  m_arrPickers[15] = &m_pickerDiff;
  RegisterBridge();
}

CExtColorCtrl::~CExtColorCtrl() { UnregisterBridge(); }

void CExtColorCtrl::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtColorCtrl::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtColorCtrl::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtColorCtrl::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

CString CExtColorCtrl::GetModeName(int nMode) {
  static const char* const kNames[15] = {
      " basic colors",
      " hue, saturation and luminance - mixer",
      " hue, saturation and luminance - basic hue",
      " hue, saturation and luminance - roller",
      " red, green and blue - cube",
      " red, green and blue - mixer",
      " gray scale mixer",
      " cyan, magenta and yellow - cube",
      " cyan, magenta and yellow - mixer",
      " red axis",
      " green axis",
      " blue axis",
      " cyan axis",
      " magenta axis",
      " yellow axis",
  };
  CString strName;
  if (nMode < 0 || nMode >= 15)
    return strName;
  if (!g_ResourceManager->LoadStringById(strName, UINT(IDS_EXT_COLOR_MODE_BASIC_COLORS + nMode)))
    strName = kNames[nMode];
  return strName;
}

CExtColorCtrl::any_picker_data_t* CExtColorCtrl::GetActivePicker() const {
  // A mode set out of range by an owner paints and picks nothing.
  if (m_nMode < 0 || m_nMode >= MODE_COUNT)
    return nullptr;
  return m_arrPickers[m_nMode];
}

void CExtColorCtrl::Repaint() {
  if (GetSafeHwnd() == NULL)
    return;
  Invalidate(TRUE);
  UpdateWindow();
}

void CExtColorCtrl::SetNewColor(COLORREF clr, bool bNotify) {
  if (clr != m_selClrs.m_clrNew) {
    m_selClrs.m_clrNew = clr;
    if (bNotify)
      NotifyColorChanged();
  }
  if (any_picker_data_t* pPicker = GetActivePicker())
    pPicker->SetColorRGB(m_selClrs.m_clrNew);
  Repaint();
}

void CExtColorCtrl::UpdateLayout(bool bSizeOnly) {
  if (!bSizeOnly)
    ResetPickers();
  any_picker_data_t* pPicker = GetActivePicker();
  if (pPicker == nullptr)
    return;
  if (GetSafeHwnd() != NULL) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CClientDC dc(this);
    CExtPaintManager* pPM = GetBridgePaintManager();
    CPalette* pPalette = pPM != nullptr ? &pPM->m_PaletteWide : nullptr;
    pPicker->RecalcLayout(&dc, pPalette, rcClient.Width(), rcClient.Height(), bSizeOnly);
  }
  pPicker->SetColorRGB(m_selClrs.m_clrNew);
  pPicker->SetCurrentColor(m_selClrs.m_clrCurrent);
}

void CExtColorCtrl::ResetPickers() {
  for (any_picker_data_t* pPicker : m_arrPickers)
    pPicker->ResetLayout();
}

void CExtColorCtrl::NotifyColorChanged() {
  if (GetSafeHwnd() == NULL)
    return;
  const HWND hWndParent = ::GetParent(m_hWnd);
  if (hWndParent == NULL)
    return;
  ::SendMessage(hWndParent, g_nMsgColorChanged, WPARAM(m_hWnd),
                reinterpret_cast<LPARAM>(&m_selClrs));
}

void CExtColorCtrl::PaintControl(CDC* pDC, const RECT& rc) {
  if (pDC == nullptr || ::IsRectEmpty(&rc) || !pDC->RectVisible(&rc))
    return;
  CExtPaintManager* pPM = GetBridgePaintManager();
  if (pPM == nullptr)
    return;
  const HPALETTE hPalette = HPALETTE(pPM->m_PaletteWide.GetSafeHandle());
  CExtDcPaletteScope paletteTarget(pDC->GetSafeHdc(), hPalette);
  CExtMemoryDC dc(pDC, &rc);
  bool bBackground = false;
  if (pPM->IsWindowBackgroundThemed(this)) {
    CExtDcClipScope clip(dc.GetSafeHdc());
    if (GetSafeHwnd() != NULL)
      CExtPaintManager::ExcludeChildrenFromClip(dc.GetSafeHdc(), m_hWnd);
    bBackground = pPM->DrawWindowBackground(true, dc, this);
  }
  if (!bBackground)
    dc.FillSolidRect(&rc, pPM->ColorByIndex(1000, this));
  const bool bPalette = hPalette != NULL && IsPaletteDevice(dc.GetSafeHdc());
  CExtDcPaletteScope paletteSurface(dc.GetSafeHdc(), hPalette);
  if (any_picker_data_t* pPicker = GetActivePicker())
    pPicker->Paint(&dc, bPalette ? &pPM->m_PaletteWide : nullptr);
}

void CExtColorCtrl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  UpdateLayout(false);
}

void CExtColorCtrl::TakeModelColor() {
  any_picker_data_t* pPicker = GetActivePicker();
  if (pPicker == nullptr || pPicker->m_clr == m_selClrs.m_clrNew)
    return;
  m_selClrs.m_clrPrev = m_selClrs.m_clrNew;
  m_selClrs.m_clrNew = pPicker->m_clr;
  NotifyColorChanged();
  Repaint();
}

void CExtColorCtrl::StopTracking() {
  if (!m_bTracking)
    return;
  m_bTracking = false;
  if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd)
    ::ReleaseCapture();
}

LRESULT CExtColorCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  switch (message) {
    case WM_SIZE: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      UpdateLayout(true);
      Repaint();
      return lResult;
    }
    case WM_PAINT: {
      CPaintDC dcPaint(this);
      CRect rcClient;
      GetClientRect(&rcClient);
      PaintControl(&dcPaint, rcClient);
      return 0;
    }
    case WM_PRINTCLIENT: {
      CRect rcClient;
      GetClientRect(&rcClient);
      PaintControl(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rcClient);
      return 1;
    }
    case WM_ENABLE:
    case WM_SETTEXT: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      Repaint();
      return lResult;
    }
    case WM_UPDATEUISTATE:
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_QUERYNEWPALETTE:
      Invalidate(TRUE);
      break;
    case WM_PALETTECHANGED: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      Invalidate(TRUE);
      return lResult;
    }
    case WM_LBUTTONDOWN: {
      any_picker_data_t* pPicker = GetActivePicker();
      if (pPicker == nullptr)
        return 0;
      if (!m_bTracking) {
        m_bTracking = true;
        CExtMouseCaptureSink::SetCapture(m_hWnd);
      }
      if (pPicker->m_clr != m_selClrs.m_clrNew) {
        pPicker->SetColorRGB(m_selClrs.m_clrNew);
        Repaint();
      }
      const int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
      pPicker->OnButtonDown(UINT(wParam), x, y);
      if (m_bTracking)
        pPicker->OnTrackMove(0, x, y);
      TakeModelColor();
      return 0;
    }
    case WM_MOUSEMOVE:
      if (m_bTracking) {
        if (any_picker_data_t* pPicker = GetActivePicker()) {
          pPicker->OnTrackMove(UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
          TakeModelColor();
        }
      }
      return 0;
    case WM_LBUTTONUP:
      StopTracking();
      if (any_picker_data_t* pPicker = GetActivePicker())
        pPicker->OnButtonUp(UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
      return 0;
    case WM_KEYDOWN:
      // The colour reached so far stays.
      StopTracking();
      break;
    case WM_CANCELMODE:
    case WM_KILLFOCUS: {
      const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      StopTracking();
      return lResult;
    }
    case WM_KEYUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return 0;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
