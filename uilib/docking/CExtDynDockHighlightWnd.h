#pragma once
// CExtDynDockHighlightWnd: the tinted preview of the place a dragged bar
// would take when it is dropped on the hovered dock marker. It copies the
// screen under it once, lets the painter tint the copy (with the outline of
// a tabbed group for the centre marker) and keeps showing that picture. Its
// marker creates, destroys and deletes it.

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtDynDockMarkerWnd;

class CExtDynDockHighlightWnd : public CWnd, public CExtPmBridge {
  DECLARE_DYNAMIC(CExtDynDockHighlightWnd)

 public:
  // Creates the window over the place the dragged bar would take at the
  // marker; no window when no bar is dragged, the marker names no drop, an
  // outer marker's set is incomplete or the window cannot be made.
  explicit CExtDynDockHighlightWnd(CExtDynDockMarkerWnd* pMarker);
  virtual ~CExtDynDockHighlightWnd();

  // The smallest height and width a preview along a frame side gets.
  enum { MIN_PREVIEW_EXTENT = 30 };

// Attributes
  CExtDynDockMarkerWnd* m_pMarker;
  // The tinted screen copy; empty until the first paint.
  CExtBitmap m_bmpCache;

// Operations
  // The preview rectangle for a marker kind from the target rectangle (a
  // bar target takes a half of it; other targets take the docked height or
  // width, at least MIN_PREVIEW_EXTENT); false for a kind without preview.
  static bool CalcPreviewRect(int nMarkerType, bool bBarTarget, int nDockedHeight,
                              int nDockedWidth, RECT& rc);
  // The body and tab of a tabbed group's outline in a client rectangle.
  static void CalcTabbedShape(const RECT& rcClient, bool bTabsOnTop, bool bRightToLeft,
                              RECT& rcBody, RECT& rcTab);
  static bool RegisterWindowClass();

// Overrideables
  virtual void OnPaint();

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Implementation
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Copies w x h pixels at (x, y) of the source into the cached picture and
  // lets the painter tint them; false when the copy could not be made.
  bool PreparePicture(HDC hDCSource, int x, int y, int w, int h);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
