#pragma once
// CExtDynDockMarkerWnd: one dock-marker window, the small topmost popup that
// shows where a dragged bar can dock. The painter creates the windows of a
// marker set (CExtPaintManager::GetDockMarkerSet); this class owns their
// life: the two process-wide sets (round the frame and over the target under
// the pointer), the choice of that target, hover polling, fading and the
// preview of the drop (CExtDynDockHighlightWnd). A marker window deletes
// itself when it is destroyed.
//
// Marker kinds: 0-3 the top, bottom, left and right arrows, 4 the compass
// background, 8 the centre marker. Sets the painter builds: 5 the four
// arrows round the frame, 6 the compass over the client window, 7 the
// compass with its centre marker over a bar.

#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/painters/CExtPaintManager.h"

class CExtDynControlBar;
class CExtDynDockHighlightWnd;
class CFrameWnd;

class CExtDynDockMarkerWnd : public CWnd, public CExtPmBridge {
  DECLARE_DYNAMIC(CExtDynDockMarkerWnd)

 public:
  // Copies the images, takes the region (it becomes the window's region) and
  // creates the window hidden over the screen rectangle, owned by the shared
  // hidden owner window, whose timer 77 polls its hover while it shows. When
  // the window cannot be created the object has no window handle and the
  // caller deletes it.
  CExtDynDockMarkerWnd(HWND hWndTarget, int nMarkerType, const CExtBitmap& bmpHover,
                       const CExtBitmap& bmpNormal, HRGN hRgn, int nLeft, int nTop, int nRight,
                       int nBottom, const CExtBitmap* pBmpBack, int nImageOffsetX,
                       int nImageOffsetY, bool bFrameMarker);
  virtual ~CExtDynDockMarkerWnd();
  // A marker window for a set: a window of the same kind from the inner set
  // being replaced, moved to its new place; else, during a drag, a window
  // that an earlier set of the drag left behind, made over for this place
  // and image; else a new one. Same arguments and failure as the constructor.
  static CExtDynDockMarkerWnd* Make(HWND hWndTarget, int nMarkerType, const CExtBitmap& bmpHover,
                                    const CExtBitmap& bmpNormal, HRGN hRgn, int nLeft, int nTop,
                                    int nRight, int nBottom, const CExtBitmap* pBmpBack,
                                    int nImageOffsetX, int nImageOffsetY, bool bFrameMarker);
  // Windows left behind by the sets of the running drag, hidden.
  static INT_PTR GetParkedCount();

  enum : UINT_PTR { TIMER_HOVER = 77, TIMER_FADE = 88 };
  // Bits of m_nFadeFlags.
  enum : BYTE { FADE_DESTROY = 0x01, FADE_RUNNING = 0x02, FADE_IN = 0x04 };

// Attributes
  // The marker belongs to the outer set round the frame.
  bool m_bFrameMarker;
  int m_nMarkerType;
  // In a compass background: the arrow window under the pointer, else NULL.
  HWND m_hWndHotChild;
  // The preview shown for this marker; owned.
  CExtDynDockHighlightWnd* m_pHighlightWnd;
  // The window the inner set stands over; NULL for the outer set.
  HWND m_hWndTarget;
  CExtBitmap m_bmpHover;
  CExtBitmap m_bmpNormal;
  // Drawn first, stretched over the window (the plate of a frame arrow).
  CExtBitmap m_bmpBack;
  int m_nImageOffsetX;
  int m_nImageOffsetY;
  // 0 not polled yet, 1 hovered, 2 not hovered.
  int m_nHoverState;
  BYTE m_nFadeFlags;
  // Percent; the layered alpha is m_nOpacity * 255 / 100.
  int m_nOpacity;
  // When a fade step last set the window's alpha (g_pfnFadeClock), or -1
  // when no step of the running fade has.
  LONGLONG m_nAlphaSetAt;

  // The fades' clock in milliseconds: by default the performance counter's.
  static LONGLONG (*g_pfnFadeClock)();
  // A fade step this soon after the window's last alpha sets none of its
  // own (the last step of a fade always does).
  enum : LONGLONG { kFadeStepGapMs = 8 };

  static CExtDockMarkerWndArray g_arrFrameMarkers;
  static CExtDockMarkerWndArray g_arrBarMarkers;

  // Kinds 0-3 and 8 name a drop.
  bool IsDropMarker() const;
  // The drop code the marker stands for (14-26), 0 for none.
  int GetDropCode() const;
  // The window the current inner set stands over, or NULL.
  static HWND GetMarkedTarget();
  // The shared hidden owner of every marker and preview window, made on
  // demand (NULL when it cannot be made, or when bCreate is false and it
  // does not exist).
  static HWND GetSharedOwner(bool bCreate);
  // Whether markers of the painter can fade (layered windows available and
  // a painter without the outline drag style).
  static bool IsFadingPossible(CExtPaintManager* pPM);
  // The marker window under the screen point, or NULL. While a drag step's
  // scope is open the answer for its point is asked of the window system
  // once: the drop calculation and the inner set both want it, and nothing
  // in between shows, hides or moves a marker.
  static CExtDynDockMarkerWnd* MarkerAt(const POINT& pt);
  class CDragStepScope {
   public:
    CDragStepScope();
    ~CDragStepScope();
    CDragStepScope(const CDragStepScope&) = delete;
    CDragStepScope& operator=(const CDragStepScope&) = delete;
  };
  // The first resizable, visible entry of the container under the point
  // (screen coordinates) that offers a target, however deeply containers
  // nest; NULL when there is none.
  static HWND FindTargetBarInContainer(CExtDynControlBar* pContainer, const POINT& pt);

// Operations
  // Builds the outer set round the frame's docking area and shows or hides
  // it at once.
  static void ShowFrameMarkers(CFrameWnd* pFrame, bool bShow, CExtPaintManager* pPM = NULL);
  // Finds the target under the cursor (or under the drag step's point, when
  // given) and rebuilds the inner set when the target changed.
  static void UpdateBarMarkers(CFrameWnd* pFrame, bool bShow, CExtPaintManager* pPM = NULL,
                               const POINT* pPoint = NULL);
  static void ShowAllMarkers(bool bShow);
  static void ShowMarkers(CExtDockMarkerWndArray& arrMarkers, bool bShow, bool bAllowFade);
  // Hides the array's markers and empties it; markers still fading out go
  // when their fade ends, the others at once.
  static void DestroyMarkers(CExtDockMarkerWndArray& arrMarkers, bool bAllowFade);
  // Both sets, the shared owner window (and every marker still fading with
  // it) and the marked target; called when a drag stops.
  static void DestroyAllMarkers();
  static void UnhoverMarkers(CExtDockMarkerWndArray& arrMarkers, CExtDynDockMarkerWnd* pKeep,
                             bool bPump);
  static void UnhoverAllMarkers(CExtDynDockMarkerWnd* pKeep, bool bPump);
  // The drag's marker pass: when the point lies on a drop marker that names
  // a drop the dragged bar may make, fills the state's code and target and
  // answers true. A marker whose target went, or whose target refuses the
  // bar, sets bNoDocking.
  static bool CalcMarkerDrop(CExtControlBar::InternalDraggingState_t& state, int x, int y,
                             bool& bNoDocking);
  static CExtDynDockMarkerWnd* FindMarker(HWND hWndTarget, int nMarkerType, bool bFrameMarker);
  // Shows (a new) or removes the preview; false when it could not be shown.
  bool SetHighlight(bool bOn);
  void StartFade(bool bFadeIn);
  void FinishFade();
  static bool RegisterWindowClass();
  // The shared owner's timers: 88 steps every fading marker, 77 polls the
  // hover of every visible marker.
  static void OnSharedTimer(UINT_PTR nIDEvent);
  // Whether a timer of the markers may be due: a fade runs (its timer ticks
  // every millisecond), or the hover poll's period has passed since its
  // last tick.
  static bool MayHaveDueTimer();

// Overrideables
  // The background image, the normal or hover image and the painter's hover
  // decoration.
  virtual void OnDrawMarker(CDC* pDC);
  virtual void OnTimer(UINT_PTR nIDEvent);

// CWnd overrides
  BOOL DestroyWindow() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// Implementation
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  // One fade step (timer 88).
  void StepFade();
  // FinishFade; with bFadeFollows a shown window is left at the alpha it
  // has, which the fade that follows at once replaces.
  void EndFade(bool bFadeFollows);
  static void StepAllFades();
  // Sets the shared owner's fade timer while a marker fades, kills it after.
  static void SyncFadeTimer();
  void LeaveFadeList();
  // hWndUnder: the window under the pointer, NULL when it is not known.
  void PollHover(HWND hWndUnder);
  // A marker that leaves its set during a drag is hidden and kept for the
  // drag's next set (the shared owner takes it down after the drag).
  static bool IsParkingAllowed();
  void Park();
  // bHandedOver: the window comes from the set before and keeps showing (or
  // fading) as it did; otherwise it is hidden and starts as a new one.
  void MakeOver(HWND hWndTarget, int nMarkerType, const CExtBitmap& bmpHover,
                const CExtBitmap& bmpNormal, HRGN hRgn, int nLeft, int nTop, int nRight,
                int nBottom, const CExtBitmap* pBmpBack, int nImageOffsetX, int nImageOffsetY,
                bool bFrameMarker, bool bHandedOver);

 private:
  // Set once the window exists: from then on the window owns the object.
  bool m_bAutoDelete;
};
