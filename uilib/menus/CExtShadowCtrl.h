#pragma once
// CExtShadowCtrl: the layered shadow window of a popup. A topmost,
// click-through window with per-pixel alpha, of window class
// "Vantrex Shadow", sits just below its owner in z-order, n pixels larger to
// the right and below, and shows a soft shadow image stretched from a
// 32 x 32 template as nine parts. It follows its owner's destruction and
// can fade with it (UpdateAlpha).
//
// Used where the system has layered windows (IsLayeredShadowAvailable);
// elsewhere popups paint a snapshot shadow (CExtDropShadowPainter).

#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtHookSink.h"

class CExtShadowCtrl : public CWnd, public CExtHookSink {
  DECLARE_DYNCREATE(CExtShadowCtrl)

 public:
  // Sizes above this count as this one.
  enum : INT { MAX_SHADOW_SIZE = 6 };
  // The window class, registered once per process on first use.
  static const char* const g_lpszClassName;

  CExtShadowCtrl();
  virtual ~CExtShadowCtrl();

// Overrideables
  // Windows 2000 or later with both layered-window entry points bound.
  virtual bool IsLayeredShadowAvailable() const;
  // Creates and shows the shadow of a top-level owner window with a shadow
  // of nShadowSize pixels (1-6; larger counts as 6). False when layered
  // windows are missing, the owner is not a top-level window, the size is 0
  // or the class, the template, the image or the window cannot be made.
  // When only the first push of the image fails the window stays hidden and
  // the call still succeeds.
  virtual bool Create(HWND hWndOwner, INT nShadowSize);
  // Pushes a 32-bit bitmap to the window at its current screen rectangle
  // with a constant alpha; false when the bitmap has no handle or the
  // system refuses.
  virtual bool UpdateLayeredBitmap(HBITMAP hBitmap, BYTE nAlpha);

// Operations
  // Re-pushes the window's own image with a new constant alpha (fade-out).
  bool UpdateAlpha(BYTE nAlpha) { return UpdateLayeredBitmap(m_bmpLayered, nAlpha); }
  // Writes the template of a size (1-6) as a complete 32 x 32, 32 bits per
  // pixel BMP file image of TEMPLATE_FILE_SIZE bytes; false for other sizes.
  enum : size_t { TEMPLATE_FILE_SIZE = 14 + 40 + 32 * 32 * 4 };
  static bool BuildTemplateFile(INT nShadowSize, BYTE* pFile, size_t nFileSize);
  // The nine-part margin of a size's template (the same on all four sides).
  static INT GetTemplateMargin(INT nShadowSize);

// Attributes
  HWND GetOwnerHwnd() const { return m_hWndOwner; }
  // The image pushed to the window; built on the first Create.
  HBITMAP GetLayeredBitmap() const { return HBITMAP(m_bmpLayered.GetSafeHandle()); }
  const CRect& GetExtension() const { return m_rcExtension; }

// CExtHookSink overrides
  virtual bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                               WPARAM& wParam, LPARAM& lParam);

// Implementation
 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  static bool RegisterShadowClass();
  // Builds the layered image for a window rectangle; false on failure.
  bool BuildLayeredBitmap(HWND hWndOwner, const CRect& rcWnd, INT nShadowSize);

  CExtBitmap m_bmpTemplate;
  CBitmap m_bmpLayered;
  // How far the window extends beyond its owner: (0, 0, n, n).
  CRect m_rcExtension;
  // The template's nine-part margins.
  CRect m_rcMargins;
  HWND m_hWndOwner;
};
