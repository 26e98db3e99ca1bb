#pragma once
// Scope guards for the device-context state a painter changes. Each one sets
// one attribute when it is made and puts the previous value back when it
// goes, so that an operation restores everything on every return path.
// Guards made later are undone first: declare a guard that selects an object
// after the object itself, so that the object is deselected before it is
// deleted.
//
//   CExtDcTextColorScope   the text colour
//   CExtDcBkColorScope     the background colour
//   CExtDcBkModeScope      the background mode
//   CExtDcTextAlignScope   the text alignment
//   CExtDcSelectScope      a selected pen, brush, font or bitmap (borrowed)
//   CExtDcClipScope        the clipping region
//   CExtDcPaletteScope     a palette selected and realised on a palette device

#include <windows.h>

class CExtDcTextColorScope {
 public:
  CExtDcTextColorScope(HDC hDC, COLORREF clr)
      : m_hDC(hDC), m_clrOld(::SetTextColor(hDC, clr)) {}
  ~CExtDcTextColorScope() { ::SetTextColor(m_hDC, m_clrOld); }
  CExtDcTextColorScope(const CExtDcTextColorScope&) = delete;
  CExtDcTextColorScope& operator=(const CExtDcTextColorScope&) = delete;

 private:
  HDC m_hDC;
  COLORREF m_clrOld;
};

class CExtDcBkColorScope {
 public:
  CExtDcBkColorScope(HDC hDC, COLORREF clr)
      : m_hDC(hDC), m_clrOld(::SetBkColor(hDC, clr)) {}
  ~CExtDcBkColorScope() { ::SetBkColor(m_hDC, m_clrOld); }
  CExtDcBkColorScope(const CExtDcBkColorScope&) = delete;
  CExtDcBkColorScope& operator=(const CExtDcBkColorScope&) = delete;

 private:
  HDC m_hDC;
  COLORREF m_clrOld;
};

class CExtDcBkModeScope {
 public:
  CExtDcBkModeScope(HDC hDC, int nMode)
      : m_hDC(hDC), m_nOld(::SetBkMode(hDC, nMode)) {}
  ~CExtDcBkModeScope() {
    if (m_nOld != 0) ::SetBkMode(m_hDC, m_nOld);
  }
  CExtDcBkModeScope(const CExtDcBkModeScope&) = delete;
  CExtDcBkModeScope& operator=(const CExtDcBkModeScope&) = delete;

 private:
  HDC m_hDC;
  int m_nOld;
};

class CExtDcTextAlignScope {
 public:
  CExtDcTextAlignScope(HDC hDC, UINT nAlign)
      : m_hDC(hDC), m_nOld(::SetTextAlign(hDC, nAlign)) {}
  ~CExtDcTextAlignScope() {
    if (m_nOld != GDI_ERROR) ::SetTextAlign(m_hDC, m_nOld);
  }
  CExtDcTextAlignScope(const CExtDcTextAlignScope&) = delete;
  CExtDcTextAlignScope& operator=(const CExtDcTextAlignScope&) = delete;

 private:
  HDC m_hDC;
  UINT m_nOld;
};

// Selects a GDI object it does not own; a null handle selects nothing, and
// neither does a font, brush or pen the context holds already (selecting a
// font realises it again, which costs more than drawing a line of text).
class CExtDcSelectScope {
 public:
  CExtDcSelectScope(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(Select(hDC, hObject)) {}
  ~CExtDcSelectScope() {
    if (m_hOld != NULL && m_hOld != HGDI_ERROR) ::SelectObject(m_hDC, m_hOld);
  }
  CExtDcSelectScope(const CExtDcSelectScope&) = delete;
  CExtDcSelectScope& operator=(const CExtDcSelectScope&) = delete;

 private:
  static HGDIOBJ Select(HDC hDC, HGDIOBJ hObject) {
    if (hObject == NULL) return NULL;
    const DWORD nType = ::GetObjectType(hObject);
    if ((nType == OBJ_FONT || nType == OBJ_BRUSH || nType == OBJ_PEN) &&
        ::GetCurrentObject(hDC, nType) == hObject)
      return NULL;
    return ::SelectObject(hDC, hObject);
  }

  HDC m_hDC;
  HGDIOBJ m_hOld;
};

// Saves the clipping region (or its absence) and selects it back when the
// scope ends, whatever the painter clipped meanwhile.
class CExtDcClipScope {
 public:
  explicit CExtDcClipScope(HDC hDC) : m_hDC(hDC), m_hSaved(::CreateRectRgn(0, 0, 0, 0)) {
    if (m_hSaved != NULL && ::GetClipRgn(hDC, m_hSaved) != 1) {
      ::DeleteObject(m_hSaved);  // no clipping region: select none back
      m_hSaved = NULL;
    }
  }
  ~CExtDcClipScope() {
    Restore();
    if (m_hSaved != NULL) ::DeleteObject(m_hSaved);
  }
  // Puts the saved clipping back before the scope ends.
  void Restore() { ::SelectClipRgn(m_hDC, m_hSaved); }  // the DC keeps a copy
  CExtDcClipScope(const CExtDcClipScope&) = delete;
  CExtDcClipScope& operator=(const CExtDcClipScope&) = delete;

 private:
  HDC m_hDC;
  HRGN m_hSaved;
};

// Selects and realises a palette it does not own, only on a palette device
// (RC_PALETTE) and only for a palette that exists.
class CExtDcPaletteScope {
 public:
  CExtDcPaletteScope(HDC hDC, HPALETTE hPalette) : m_hDC(hDC), m_hOld(NULL) {
    if (hPalette == NULL || (::GetDeviceCaps(hDC, RASTERCAPS) & RC_PALETTE) == 0) return;
    m_hOld = ::SelectPalette(hDC, hPalette, FALSE);
    ::RealizePalette(hDC);
  }
  ~CExtDcPaletteScope() {
    if (m_hOld != NULL) ::SelectPalette(m_hDC, m_hOld, FALSE);
  }
  CExtDcPaletteScope(const CExtDcPaletteScope&) = delete;
  CExtDcPaletteScope& operator=(const CExtDcPaletteScope&) = delete;

 private:
  HDC m_hDC;
  HPALETTE m_hOld;
};
