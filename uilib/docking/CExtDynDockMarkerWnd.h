#pragma once
// CExtDynDockMarkerWnd: one dock-marker window, the small topmost popup that
// shows where a dragged bar can dock. The painter creates the windows of a
// marker set (CExtPaintManager::GetDockMarkerSet) and the docking engine owns
// them; a marker window deletes itself when it is destroyed.
//
// FIXME: only creation, painting and destruction stand yet; hover polling,
// fading, the preview window and the marker sets of a drag come with the
// docking work.

#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtPaintManager.h"

class CExtDynDockMarkerWnd : public CWnd {
  DECLARE_DYNAMIC(CExtDynDockMarkerWnd)

 public:
  // Copies the images, takes the region (it becomes the window's region) and
  // creates the window hidden, owned by a shared hidden owner window, over
  // the given screen rectangle. When the window cannot be created the object
  // has no window handle and the caller deletes it.
  CExtDynDockMarkerWnd(HWND hWndTarget, INT nMarkerType,
                       const CExtBitmap& bmpHover, const CExtBitmap& bmpNormal,
                       HRGN hRgn, const RECT& rcScreen,
                       const CExtBitmap* pBmpPlate, INT nPlateOffsetX,
                       INT nPlateOffsetY, bool bFrameMarker);
  virtual ~CExtDynDockMarkerWnd();

// Attributes
  // Marker type: 0-3 the top, bottom, left and right arrows, 4 the compass
  // background, 8 the centre marker.
  INT m_nMarkerType;
  // The marker sits on a plate round the frame (the outer set).
  bool m_bFrameMarker;
  // In a compass background: the arrow window under the mouse, else null.
  HWND m_hWndHotChild;
  // The window the compass stands over; null for the frame markers.
  HWND m_hWndTarget;
  // 0 not polled yet, 1 hovered, 2 not hovered.
  INT m_nHoverState;

// Operations
  // Empties the array: every marker window in it is destroyed.
  // FIXME: with the fade flag, markers still fading should only be told to
  // go when faded; markers do not fade yet.
  static void DestroyMarkers(CExtDockMarkerWndArray& arrMarkerWnds,
                             bool bFade);
  static bool RegisterWindowClass();

// Overrideables
  // Paints the plate, the normal or hover image and the painter's hover
  // decoration.
  virtual void OnDrawMarker(CDC& dc);

// Implementation
 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy();

 private:
  CExtBitmap m_bmpHover;
  CExtBitmap m_bmpNormal;
  CExtBitmap m_bmpPlate;
  INT m_nPlateOffsetX;
  INT m_nPlateOffsetY;
  // Set once the window exists: from then on the window owns the object.
  bool m_bAutoDelete;
};
