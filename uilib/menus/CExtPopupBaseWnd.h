#pragma once
// CExtPopupBaseWnd: the window base of every popup of the library (popup
// menus and their descendants, the tip balloon).
//
// FIXME: only what the painters ask of a popup and what the plain popup menu
// and tip need stand yet (layout direction, content rectangle, paint cookie);
// the open animations and the shadows come with the popup-menu work.

#include "classlib/CRect.h"
#include "classlib/CWnd.h"

class CDC;

class CExtPopupBaseWnd : public CWnd {
  DECLARE_DYNCREATE(CExtPopupBaseWnd)

 public:
  // Paints what joins a popup to the area it dropped from: the cookie given
  // to tracking, the popup's device context, the popup, the exclude area in
  // screen coordinates and the side the popup joins it on (1-4).
  typedef void (*PFN_PAINT_COMBINED)(LPVOID pCookie, CDC& dc,
                                     CExtPopupBaseWnd& popup,
                                     const RECT& rcExcludeArea,
                                     INT nJointSide);

  CExtPopupBaseWnd();
  virtual ~CExtPopupBaseWnd();

// Overrideables
  // True when the popup lays out right to left: the resource manager's
  // answer here; a menu asks its parent popup first.
  virtual bool IsRightToLeft() const;
  // The paint cookie when tracking was told it is an object, else null.
  virtual CObject* GetPaintCookieObject() const;
  virtual bool HasDefaultPaintCallback() const;
  // In client coordinates: the client rectangle here; menus keep their own.
  virtual void GetContentRect(RECT& rcContent) const;
  // Width of the popup's shadow; 0 without a shadow.
  // FIXME: popups have no shadows yet; they come with the popup-menu work.
  virtual INT GetShadowSize() const;

// Implementation
  // Stored by tracking; the callback may be null.
  void SetPaintCookie(LPVOID pCookie, PFN_PAINT_COMBINED pfnCallback,
                      bool bCookieIsObject);

 protected:
  LPVOID m_pPaintCookie;
  PFN_PAINT_COMBINED m_pfnPaintCallback;
  bool m_bCookieIsObject;
};
