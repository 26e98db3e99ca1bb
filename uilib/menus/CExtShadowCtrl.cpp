#include "uilib/menus/CExtShadowCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "classlib/AfxCore.h"
#include "classlib/CDC.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupOpenTimes.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtShadowCtrl, CWnd)

const char* const CExtShadowCtrl::g_lpszClassName = "Vantrex Shadow";

namespace {

// The shadow bands of each template size, alpha from the popup side
// outward, and the template's nine-part margin.
struct SHADOW_TEMPLATE_t {
  INT nMargin;
  BYTE arrRight[CExtShadowCtrl::MAX_SHADOW_SIZE];
  BYTE arrBottom[CExtShadowCtrl::MAX_SHADOW_SIZE];
};
const SHADOW_TEMPLATE_t kTemplates[CExtShadowCtrl::MAX_SHADOW_SIZE] = {
    {3, {58}, {58}},
    {4, {58, 19}, {77, 58}},
    {6, {69, 51, 26}, {77, 69, 51}},
    {8, {68, 59, 46, 31}, {74, 68, 59, 46}},
    {8, {68, 59, 46, 31, 18}, {74, 68, 59, 46, 31}},
    {10, {64, 56, 45, 32, 21, 13}, {75, 71, 64, 56, 45, 32}},
};
const INT kTemplateSide = 32;

INT ClampShadowSize(INT nShadowSize) {
  return std::min(nShadowSize, INT(CExtShadowCtrl::MAX_SHADOW_SIZE));
}

// A band fades in over its first pixels, inside the template's corner part
// so that stretching the edges never stretches the fade: nothing for the
// first pixels, then n + 1 even steps up to the band's value at the margin.
INT FadeIn(INT nValue, INT t, INT nSize, INT nMargin) {
  if (t >= nMargin) return nValue;
  const INT nSteps = std::min(nSize + 1, nMargin);
  const INT nFirst = nMargin - nSteps;
  if (t < nFirst) return 0;
  return nValue * (t - nFirst + 1) / (nSteps + 1);
}

// Alpha of a template pixel; x and y count from the top-left.
BYTE TemplateAlpha(const SHADOW_TEMPLATE_t& tpl, INT n, INT x, INT y) {
  const INT nBand = kTemplateSide - n;
  if (x >= nBand && y >= nBand) {
    // The rounded corner where the bands meet.
    const INT k = x - nBand, j = y - nBand;
    const double d = std::sqrt(double(k * k + j * j));
    if (d >= n) return 0;
    const INT i = INT(d);
    return BYTE((tpl.arrRight[i] + tpl.arrBottom[i]) / 2);
  }
  if (x >= nBand) return BYTE(FadeIn(tpl.arrRight[x - nBand], y, n, tpl.nMargin));
  if (y >= nBand) return BYTE(FadeIn(tpl.arrBottom[y - nBand], x, n, tpl.nMargin));
  return 0;
}

template <typename T>
void PutLE(BYTE*& p, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) *p++ = BYTE((UINT64(value) >> (8 * i)) & 0xFF);
}

}  // namespace

CExtShadowCtrl::CExtShadowCtrl()
    : CExtHookSink(false),
      m_rcExtension(0, 0, 0, 0),
      m_rcMargins(0, 0, 0, 0),
      m_hWndOwner(NULL) {}

CExtShadowCtrl::~CExtShadowCtrl() {
  if (GetSafeHwnd() != NULL) DestroyWindow();
}

INT CExtShadowCtrl::GetTemplateMargin(INT nShadowSize) {
  if (nShadowSize <= 0) return 0;
  return kTemplates[ClampShadowSize(nShadowSize) - 1].nMargin;
}

bool CExtShadowCtrl::BuildTemplateFile(INT nShadowSize, BYTE* pFile, size_t nFileSize) {
  if (nShadowSize < 1 || nShadowSize > MAX_SHADOW_SIZE || pFile == NULL ||
      nFileSize < TEMPLATE_FILE_SIZE)
    return false;
  const SHADOW_TEMPLATE_t& tpl = kTemplates[nShadowSize - 1];
  BYTE* p = pFile;
  // BITMAPFILEHEADER
  PutLE<WORD>(p, 0x4D42);  // "BM"
  PutLE<DWORD>(p, DWORD(TEMPLATE_FILE_SIZE));
  PutLE<DWORD>(p, 0);
  PutLE<DWORD>(p, 14 + 40);
  // BITMAPINFOHEADER: 32 x 32, bottom-up, 32 bits, uncompressed
  PutLE<DWORD>(p, 40);
  PutLE<LONG>(p, kTemplateSide);
  PutLE<LONG>(p, kTemplateSide);
  PutLE<WORD>(p, 1);
  PutLE<WORD>(p, 32);
  PutLE<DWORD>(p, BI_RGB);
  PutLE<DWORD>(p, kTemplateSide * kTemplateSide * 4);
  PutLE<LONG>(p, 0);
  PutLE<LONG>(p, 0);
  PutLE<DWORD>(p, 0);
  PutLE<DWORD>(p, 0);
  // Black pixels; the alpha holds the shadow. The last scan line comes first.
  for (INT nRow = 0; nRow < kTemplateSide; ++nRow) {
    const INT y = kTemplateSide - 1 - nRow;
    for (INT x = 0; x < kTemplateSide; ++x) {
      *p++ = 0;
      *p++ = 0;
      *p++ = 0;
      *p++ = TemplateAlpha(tpl, nShadowSize, x, y);
    }
  }
  return true;
}

bool CExtShadowCtrl::IsLayeredShadowAvailable() const {
  return g_PaintManager.m_bIsWin2000orLater &&
         CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes != NULL &&
         CExtPopupMenuWnd::g_pfnUpdateLayeredWindow != NULL;
}

bool CExtShadowCtrl::RegisterShadowClass() {
  return ExtRegisterWndClass(g_lpszClassName, CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS);
}

bool CExtShadowCtrl::Create(HWND hWndOwner, INT nShadowSize) {
  const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_SHADOW);
  if (!IsLayeredShadowAvailable() || nShadowSize <= 0 || hWndOwner == NULL ||
      !::IsWindow(hWndOwner) ||
      (::GetWindowLongPtrA(hWndOwner, GWL_STYLE) & WS_CHILD) != 0)
    return false;
  if (GetSafeHwnd() != NULL) return false;  // one window per control
  if (!RegisterShadowClass()) return false;
  const INT n = ClampShadowSize(nShadowSize);
  if (m_bmpTemplate.IsEmpty()) {
    BYTE arrFile[TEMPLATE_FILE_SIZE];
    if (!BuildTemplateFile(n, arrFile, sizeof(arrFile)) ||
        !m_bmpTemplate.LoadBmpFromMemory(arrFile, sizeof(arrFile)))
      return false;
    m_rcExtension.SetRect(0, 0, n, n);
    const INT nMargin = GetTemplateMargin(n);
    m_rcMargins.SetRect(nMargin, nMargin, nMargin, nMargin);
  }
  CRect rcWnd;
  ::GetWindowRect(hWndOwner, &rcWnd);
  rcWnd.left -= m_rcExtension.left;
  rcWnd.top -= m_rcExtension.top;
  rcWnd.right += m_rcExtension.right;
  rcWnd.bottom += m_rcExtension.bottom;
  if (m_bmpLayered.GetSafeHandle() == NULL &&
      !BuildLayeredBitmap(hWndOwner, rcWnd, m_rcExtension.right))
    return false;

  DWORD dwExStyle = 0x00480028;  // topmost, click-through, layered
  if (g_PaintManager.m_bIsWin2000orLater) dwExStyle |= WS_EX_NOINHERITLAYOUT;
  if (!CreateEx(dwExStyle, g_lpszClassName, NULL, WS_POPUP, rcWnd.left, rcWnd.top,
                rcWnd.Width(), rcWnd.Height(), hWndOwner, NULL, NULL))
    return false;
  if (UpdateLayeredBitmap(m_bmpLayered, 255))
    ::SetWindowPos(m_hWnd, hWndOwner, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  m_hWndOwner = hWndOwner;
  HookWindow(hWndOwner, false, false);
  return true;
}

bool CExtShadowCtrl::BuildLayeredBitmap(HWND hWndOwner, const CRect& rcWnd,
                                        INT nShadowSize) {
  if (m_bmpTemplate.IsEmpty() || rcWnd.IsRectEmpty()) return false;
  // The painter's shadow colour tints a lightened copy of the template.
  CExtBitmap bmpImage;
  if (!bmpImage.AssignFrom(m_bmpTemplate)) return false;
  const COLORREF clrShadow = g_PaintManager->GetMenuShadowColor();
  if (clrShadow != COLORREF(-1)) {
    bmpImage.AdjustHls(COLORREF(-1), 0, 0.0, 0.3, 0.5);
    bmpImage.ColorizeExceptKey(COLORREF(-1), clrShadow);
  }
  bmpImage.PremultiplyAlpha(true);
  bmpImage.SetAlphaPremultiplied(true);

  BITMAPINFO bmi;
  ::memset(&bmi, 0, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = rcWnd.Width();
  bmi.bmiHeader.biHeight = rcWnd.Height();
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = NULL;
  CBitmap bmpLayered;
  if (!bmpLayered.Attach(::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0)))
    return false;

  CRect rcMargins = m_rcMargins;
  if (rcMargins.left + rcMargins.right >= rcWnd.Width()) rcMargins.left = rcMargins.right = 0;
  if (rcMargins.top + rcMargins.bottom >= rcWnd.Height()) rcMargins.top = rcMargins.bottom = 0;

  HDC hDC = ::CreateCompatibleDC(NULL);
  if (hDC == NULL) return false;
  bool bResult = true;
  {
    CExtDcSelectScope select(hDC, bmpLayered);
    CWnd* pWndOwner = CWnd::FromHandlePermanent(hWndOwner);
    CExtPopupMenuWnd* pMenu =
        pWndOwner != NULL && pWndOwner->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))
            ? static_cast<CExtPopupMenuWnd*>(pWndOwner)
            : NULL;
    if (pMenu != NULL && pMenu->IsExcludeAreaJoined()) {
      // A menu joined to its exclude area casts one outline: the shadows of
      // the area and of the content, each kept off the other.
      CRect rcExclude = pMenu->GetExcludeArea();
      ::ScreenToClient(hWndOwner, reinterpret_cast<POINT*>(&rcExclude.left));
      ::ScreenToClient(hWndOwner, reinterpret_cast<POINT*>(&rcExclude.right));
      CRect rcContent;
      pMenu->GetContentRect(rcContent);
      ::ExcludeClipRect(hDC, rcExclude.left, rcExclude.top, rcExclude.right, rcExclude.bottom);
      ::ExcludeClipRect(hDC, rcContent.left, rcContent.top, rcContent.right, rcContent.bottom);
      for (CRect rc : {rcExclude, rcContent}) {
        rc.right += nShadowSize;
        rc.bottom += nShadowSize;
        bResult = bmpImage.AlphaDrawNinePartTiledWhole(hDC, rc, rcMargins, 2, true, false, 255) &&
                  bResult;
      }
    } else {
      bResult = bmpImage.AlphaDrawNinePartTiledWhole(
          hDC, CRect(0, 0, rcWnd.Width(), rcWnd.Height()), rcMargins, 2, true, false, 255);
    }
  }
  ::DeleteDC(hDC);
  if (!bResult) return false;
  m_bmpLayered.DeleteObject();
  m_bmpLayered.Attach(bmpLayered.Detach());
  return true;
}

bool CExtShadowCtrl::UpdateLayeredBitmap(HBITMAP hBitmap, BYTE nAlpha) {
  if (hBitmap == NULL || GetSafeHwnd() == NULL ||
      CExtPopupMenuWnd::g_pfnUpdateLayeredWindow == NULL)
    return false;
  HDC hDcScreen = ::GetDC(NULL);
  if (hDcScreen == NULL) return false;
  bool bResult = false;
  if (HDC hDcMem = ::CreateCompatibleDC(hDcScreen)) {
    {
      CExtDcSelectScope select(hDcMem, hBitmap);
      CRect rcWnd;
      ::GetWindowRect(m_hWnd, &rcWnd);
      POINT ptDst = {rcWnd.left, rcWnd.top};
      SIZE size = {rcWnd.Width(), rcWnd.Height()};
      POINT ptSrc = {0, 0};
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, AC_SRC_ALPHA};
      bResult = CExtPopupMenuWnd::g_pfnUpdateLayeredWindow(
                    m_hWnd, hDcScreen, &ptDst, &size, hDcMem, &ptSrc, 0, &blend,
                    ULW_ALPHA) != FALSE;
    }
    ::DeleteDC(hDcMem);
  }
  ::ReleaseDC(NULL, hDcScreen);
  return bResult;
}

bool CExtShadowCtrl::OnHookedMessage(LRESULT& lResult, HWND hWndHooked,
                                     UINT nMessage, WPARAM& wParam,
                                     LPARAM& lParam) {
  // The shadow goes with its owner; the owner still gets the message.
  if ((nMessage == WM_DESTROY || nMessage == WM_NCDESTROY) && hWndHooked == m_hWndOwner &&
      GetSafeHwnd() != NULL)
    DestroyWindow();
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam, lParam);
}

LRESULT CExtShadowCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      return 0;  // no non-client area
    case WM_DESTROY:
    case WM_NCDESTROY:
      // The next Create builds the image again for the owner's new size.
      m_hWndOwner = NULL;
      m_bmpLayered.DeleteObject();
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
