#pragma once
// The anchoring layer of the resizable dialog:
//   CExtWABase  the layer's state and steps, and the anchoring geometry as
//               functions from rectangles to rectangles
//   CExtWA<>    the layer itself, a class template over the window-state
//               layer
//
// A child is anchored by its two corners, each a percentage of the dialog's
// client width and height plus a fixed offset in pixels. Whenever the client
// area changes size every anchored child moves in one deferred batch. The
// dialog cannot be made smaller than its window was at its first WM_SIZE
// (the size its template gives).

#include "classlib/CMap.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtAnchorPresets.h"

class CExtWABase {
 public:
  // One anchored child: percentages of the client size and offsets in
  // pixels of its top-left (1) and bottom-right (2) corners.
  struct RDI_t {
    int m_nX1Percent, m_nY1Percent, m_nX1Offset, m_nY1Offset;
    int m_nX2Percent, m_nY2Percent, m_nX2Offset, m_nY2Offset;
  };

  // Anchoring flags.
  enum e_WaFlags_t : BYTE {
    __EWAF_MIN_TRACK_CAPTURED = 0x01,
    __EWAF_APPLY_MAX_TRACK = 0x02,
    __EWAF_APPLY_MIN_TRACK = 0x04,
    __EWAF_APPLY_MAX_POSITION = 0x08,
  };

  CExtWABase();
  virtual ~CExtWABase();

// Attributes
  BYTE m_nWaFlags;
  CSize m_sizeMinTrack, m_sizeMaxTrack, m_ptMaxPos, m_sizeMaxSize;
  CMap<HWND, HWND, RDI_t, const RDI_t&> m_mapAnchors;

// Geometry (no window involved)
  // The record of a child at rcChild (client coordinates, left < right) in
  // a client area of cx by cy. The offsets divide truncating toward zero.
  static RDI_t MakeAnchor(const RECT& rcChild, int cx, int cy, int x1Percent, int y1Percent,
                          int x2Percent, int y2Percent);
  // Where the child goes in a client area of cx by cy (MulDiv rounds).
  static RECT PlaceAnchor(const RDI_t& rdi, int cx, int cy);

// Steps of the layer
  bool AnchorChildImpl(CWnd* pWnd, HWND hWndChild, int x1Percent, int y1Percent, int x2Percent,
                       int y2Percent);
  // The child with the id: through the dialog's OLE control container when
  // it has one, else GetDlgItem; NULL when there is no live window.
  static HWND FindChildById(CWnd* pWnd, UINT nIdChild);
  void RepositionImpl(CWnd* pWnd, int cx, int cy);
  void ApplyTrackingSizes(MINMAXINFO* pMmi) const;
  // After the lower layers handled WM_SIZE: true when the children are to be
  // placed for (*pcx, *pcy) (negative: the current client size).
  bool OnSizeAfter(CWnd* pWnd, WPARAM nType, LPARAM lParam, int* pcx, int* pcy);

  // A child's window rectangle in the parent's client coordinates, left <
  // right also under a right-to-left layout.
  static RECT ChildRectInClient(HWND hWndParent, HWND hWndChild);
};

// TBase is the window-state layer (CExtWS<>).
template <class TBase>
class CExtWA : public TBase, public CExtWABase {
 public:
  CExtWA() {}
  CExtWA(UINT nIDTemplate, CWnd* pParentWnd) : TBase(nIDTemplate, pParentWnd) {}

// Overrideables
  // False for a top-left pair of (-1, -1), a dialog without a window, or a
  // child that is not a live child of the dialog. A bottom-right pair of
  // (-1, -1) takes the top-left pair.
  virtual bool AnchorChild(HWND hWndChild, int x1Percent, int y1Percent, int x2Percent = -1,
                           int y2Percent = -1) {
    return AnchorChildImpl(this, hWndChild, x1Percent, y1Percent, x2Percent, y2Percent);
  }
  // Places every anchored child for a client area of cx by cy; a negative
  // value takes the current client size.
  virtual void RepositionAnchoredChildren(int cx = -1, int cy = -1) { RepositionImpl(this, cx, cy); }

// Operations
  bool AnchorChildById(UINT nIdChild, CSize anchorTopLeft, CSize anchorBottomRight = CSize(-1, -1)) {
    if (anchorTopLeft.cx == -1 && anchorTopLeft.cy == -1) return false;
    if (this->GetSafeHwnd() == NULL || !::IsWindow(this->GetSafeHwnd())) return false;
    HWND hWndChild = FindChildById(this, nIdChild);
    if (hWndChild == NULL) return false;
    return AnchorChild(hWndChild, anchorTopLeft.cx, anchorTopLeft.cy, anchorBottomRight.cx,
                       anchorBottomRight.cy);
  }

// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_GETMINMAXINFO:
        // Answered here: the layers below never see it.
        ApplyTrackingSizes(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
      case WM_SIZE: {
        const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
        int cx = -1, cy = -1;
        if (OnSizeAfter(this, wParam, lParam, &cx, &cy)) RepositionAnchoredChildren(cx, cy);
        return lResult;
      }
      case WM_DESTROY:
      case WM_NCDESTROY: {
        const HWND hWnd = this->GetSafeHwnd();
        const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
        if (hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
          m_mapAnchors.RemoveAll();
        return lResult;
      }
      default:
        return TBase::WindowProc(message, wParam, lParam);
    }
  }
};
