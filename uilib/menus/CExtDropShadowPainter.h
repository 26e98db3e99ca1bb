#pragma once
// CExtDropShadowPainter: the snapshot shadow of a popup that has no layered
// shadow window. The popup's window is made larger by the shadow depth and
// the painter darkens the strips right of and below the popup rectangle,
// from a snapshot of the screen taken on the first paint, before the popup
// covered it. Above 8 bits per pixel it darkens pixel by pixel with a
// brightness ramp and rounded ends; at 8 bits or fewer it darkens with a
// 50 percent dither, at most 4 pixels deep.
//
// A plain object that a popup owns; it keeps the saved background and, when
// asked, the shadowed strips until Reset, so that repaints copy two small
// bitmaps instead of computing the shadow again.

#include <windows.h>

#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"

class CDC;
class CWnd;
class CExtPaintManager;

class CExtDropShadowPainter {
 public:
  enum : BYTE {
    FLAG_CACHE = 0x01,  // keep the painted strips for later repaints
    FLAG_TINT = 0x02,   // tint with the painter's menu shadow colour
  };

  CExtDropShadowPainter();
  ~CExtDropShadowPainter();
  CExtDropShadowPainter(const CExtDropShadowPainter&) = delete;
  CExtDropShadowPainter& operator=(const CExtDropShadowPainter&) = delete;

// Operations
  // Draws the shadow of rcWnd (in dc's coordinates). rcExclude is an area
  // joined to it and rcCompanion the rectangle that area is measured
  // against; both empty for a stand-alone rectangle. The brightness goes
  // from nInnerPercent next to the rectangle to nOuterPercent at the outer
  // edge. With bPrepareOnly and caching the strips are computed into the
  // cache without drawing on dc. pWndCoord is the window in whose client
  // coordinates rcWnd is given; hWndBeneath, when visible, lies under the
  // shadow and is printed into the snapshot at prcBeneath (screen
  // coordinates; its window rectangle when null). A null painter means the
  // installed one. False when a bitmap or DC could not be made.
  bool Paint(CExtPaintManager* pPM, CDC& dc, const RECT& rcWnd,
             const RECT& rcExclude, const RECT& rcCompanion, UINT nShadowSize,
             INT nInnerPercent, INT nOuterPercent, bool bEnableCaching,
             bool bTintMode, bool bPrepareOnly = false, CWnd* pWndCoord = NULL,
             HWND hWndBeneath = NULL, const RECT* prcBeneath = NULL);
  // Forgets the snapshot, the cached strips, the rectangles, the region and
  // the flags: the next paint takes a new snapshot. Popups call it whenever
  // they move, resize, expand or hide.
  void Reset();

// Attributes
  bool HasSavedBackground() const { return m_bmpSaveRight.GetSafeHandle() != NULL; }
  bool HasCachedStrips() const { return m_bmpCacheRight.GetSafeHandle() != NULL; }
  const CRect& GetWindowRect() const { return m_rcWnd; }
  UINT GetShadowSize() const { return m_nShadowSize; }

// Implementation
 private:
  struct JOINED_OUTLINE_t;

  bool PaintTo(CExtPaintManager* pPM, CDC& dc, HWND hWndCoord,
               HWND hWndBeneath, const RECT* prcBeneath);
  bool SaveBackground(CDC& dc);
  bool RestoreCachedStrips(CDC& dc);
  bool CacheStrips(CDC& dc);
  // Fills a working image of the shadow box with the target's pixels, the
  // saved background and the window beneath.
  bool FillWorkingImage(HDC hDcWork, CDC& dc, HWND hWndCoord,
                        HWND hWndBeneath, const RECT* prcBeneath);
  bool PaintDithered(CExtPaintManager* pPM, CDC& dc, HWND hWndCoord,
                     HWND hWndBeneath, const RECT* prcBeneath);
  bool PaintAlpha(CExtPaintManager* pPM, CDC& dc, HWND hWndCoord,
                  HWND hWndBeneath, const RECT* prcBeneath);
  void DarkenStrips(RGBQUAD* pBits, INT nBoxWidth, INT nBoxHeight,
                    COLORREF clrTint) const;
  // Copies the working image to the target round the rectangle, clipped to
  // the region, then refreshes the cache.
  bool CommitWorkingImage(CDC& dc, HDC hDcWork);
  CRect GetRightStripRect() const;
  CRect GetBottomStripRect() const;

  CBitmap m_bmpCacheRight;
  CBitmap m_bmpCacheBottom;
  CBitmap m_bmpSaveRight;
  CBitmap m_bmpSaveBottom;
  // The working DIB's pixels while the alpha path runs.
  RGBQUAD* m_pBits;
  CRect m_rcWnd;
  CRect m_rcExclude;
  CRect m_rcCompanion;
  UINT m_nShadowSize;
  INT m_nInnerPercent;
  INT m_nOuterPercent;
  BYTE m_nFlags;
  CRgn m_rgn;
};
