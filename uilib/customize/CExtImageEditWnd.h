#pragma once
// CExtImageEditWnd: a scrolling child window that shows one bitmap enlarged
// by an integer zoom (1-16) and lets the user paint on it with a set of
// tools, select, move and resize rectangular parts of it, cut, copy and
// paste through the clipboard, pick colours from it and undo or redo every
// change.
//
// The image lives in a history of whole-image snapshots, index 0 the
// newest. Every editing operation first records a snapshot tagged with an
// action type and then changes that newest snapshot, so undo and redo only
// move the index of the current snapshot. A selection lives in the current
// snapshot as a rectangle and, once lifted, moved, resized or pasted, as a
// floating bitmap merged into the image when the selection ends.
//
// The implementation is spread over one source file per concern:
//   CExtImageEditWnd.cpp         window, styles, coordinates, painting
//   CExtImageEditWndHistory.cpp  snapshots, history, selection, clipboard
//   CExtImageEditWndTools.cpp    tools and mouse tracking

#include "classlib/CArray.h"
#include "classlib/CDC.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/dialogs/CExtScrollWnd.h"

class CExtImageEditWnd : public CExtScrollWnd {
  DECLARE_DYNCREATE(CExtImageEditWnd)

 public:
  static const char* const g_lpszClassName;  // "Vantrex-ImageEditWindow"

  // Edit style bits (GetImageEditStyle, ModifyImageEditStyle).
  enum : DWORD {
    STYLE_CENTER = 0x01,           // centre an image smaller than the view
    STYLE_READ_ONLY = 0x02,        // no tool works; Cut and Paste are refused
    STYLE_HANDLE_MARGIN = 0x04,    // a handle-size margin around the image
    STYLE_REPAINT_ON_CUT = 0x08,   // Cut repaints the whole window; image frame
    STYLE_IMAGE_RESIZE = 0x10,     // the image's own resize handles
    STYLE_FOCUS_ON_CLICK = 0x20,   // a click takes the focus
    STYLE_GRID = 0x40,             // the pixel grid from zoom 4 on
    STYLE_SOLID_GRID = 0x80,       // the grid in solid black lines
    STYLE_NO_WHEEL = 0x100,        // the wheel neither zooms nor scrolls
    STYLE_3D_FRAME = 0x200,        // the image frame is a 3D frame
    STYLE_DEFAULT = 0x5D,
  };

  // Tool ids (SetCurrentTool); ids outside 0..64 become TOOL_SELECT.
  enum : int {
    TOOL_SELECT = 0,
    TOOL_PICKER = 1,
    TOOL_FILL = 2,
    TOOL_ZOOM = 3,
    TOOL_PENCIL = 4,
    TOOL_BRUSH_CIRCLE = 5,      // 5-7 small, medium, large
    TOOL_BRUSH_SQUARE = 8,      // 8-10
    TOOL_BRUSH_LEFT_DIAG = 11,  // 11-13
    TOOL_BRUSH_RIGHT_DIAG = 14, // 14-16
    TOOL_AIRBRUSH = 17,         // 17-19
    TOOL_LINE_CIRCLE = 20,      // 20-22
    TOOL_LINE_SQUARE = 23,      // 23-25
    TOOL_LINE_LEFT_DIAG = 26,   // 26-28
    TOOL_LINE_RIGHT_DIAG = 29,  // 29-31
    TOOL_RECT = 32,             // 32-36 outline, pen width 1-5
    TOOL_RECT_FILLED = 37,      // 37-41 border and fill
    TOOL_ROUND_RECT = 42,       // 42-46
    TOOL_ROUND_RECT_FILLED = 47,  // 47-51
    TOOL_ELLIPSE = 52,          // 52-56
    TOOL_ELLIPSE_FILLED = 57,   // 57-61
    TOOL_RECT_SOLID = 62,       // fill without border
    TOOL_ROUND_RECT_SOLID = 63,
    TOOL_ELLIPSE_SOLID = 64,
    TOOL_LAST = 64,
  };

  // Action types of the snapshots.
  enum : int {
    ACTION_NONE = 0,
    ACTION_TRANSPARENCY = 1,
    ACTION_IMAGE_RESIZE = 2,
    ACTION_SELECTION_RESIZE = 3,
    ACTION_FILL = 4,
    ACTION_PENCIL = 5,
    ACTION_BRUSH = 6,
    ACTION_AIRBRUSH = 7,
    ACTION_LINE = 8,
    ACTION_RECT = 9,             // 9-11 outline, border and fill, fill only
    ACTION_ROUND_RECT = 12,      // 12-14
    ACTION_ELLIPSE = 15,         // 15-17
    ACTION_SELECTION_MOVE = 18,
    ACTION_SELECTION_DELETE = 19,
    ACTION_IMAGE_CUT = 20,
    ACTION_SELECTION_CUT = 21,
    ACTION_PASTE = 22,
    ACTION_LAST = 22,
  };

  // The selection handle being dragged: 0-7 resize handles, 8 the body.
  enum : int { HANDLE_NONE = -1, HANDLE_BODY = 8 };
  // FindSelectionHandleAt beside the handle indexes.
  enum : int { HIT_NOTHING = -1, HIT_BODY = -2 };
  // Pattern brush kinds.
  enum : int { PATTERN_FRAME = 0, PATTERN_IMAGE_FRAME = 1, PATTERN_GRID = 2 };
  // The scroll bar ids.
  enum : UINT { ID_VERT_BAR = 1, ID_HORZ_BAR = 2 };

  // One snapshot of the history: the full image (the bitmap object itself),
  // and the selection with its floating bitmap.
  class IMAGEEDITDATA : public CBitmap {
   public:
    enum : BYTE {
      FLOATING_PRESENT = 0x01,
      FLOATING_FRESH = 0x06,  // a freshly made selection not moved yet
    };

    IMAGEEDITDATA();
    // Duplicates both bitmaps; the action type only with bCopyAction.
    IMAGEEDITDATA(const IMAGEEDITDATA& other, bool bCopyAction = false);
    IMAGEEDITDATA& operator=(const IMAGEEDITDATA& other) { return AssignFrom(other, false); }
    IMAGEEDITDATA& AssignFrom(const IMAGEEDITDATA& other, bool bCopyAction);
    ~IMAGEEDITDATA() override;

    // Takes ownership of the bitmap and reads its size.
    bool AttachImage(HBITMAP hBitmap);
    void DeleteImage();
    bool IsImageEmpty() const { return (m_nFlags & 0x01) != 0 || m_hObject == NULL; }
    HBITMAP GetImage() const { return static_cast<HBITMAP>(m_hObject); }
    // Takes ownership of the floating bitmap (NULL deletes it).
    void AttachFloating(HBITMAP hBitmap);
    bool HasFloating() const {
      return (m_nFloatingFlags & FLOATING_PRESENT) != 0 && m_bmpFloating.m_hObject != NULL;
    }

    int m_nWidth;
    int m_nHeight;
    BYTE m_nFlags;  // bit 0: empty
    COLORREF m_clrTransparent;
    int m_nActionType;
    CBitmap m_bmpFloating;
    int m_nFloatingWidth;
    int m_nFloatingHeight;
    BYTE m_nFloatingFlags;
    void* m_pReserved;
    CRect m_rcSelection;
    CRect m_rcResizeSource;
  };

  // A memory DC compatible with the screen with a snapshot's bitmap (or any
  // bitmap) selected into it.
  class CSurfaceDC : public CDC {
   public:
    explicit CSurfaceDC(HBITMAP hBitmap);
    ~CSurfaceDC() override;
    CSurfaceDC(const CSurfaceDC&) = delete;
    CSurfaceDC& operator=(const CSurfaceDC&) = delete;
    bool IsReady() const { return m_hDC != NULL && m_hOld != NULL; }

   private:
    HGDIOBJ m_hOld;
  };

  CExtImageEditWnd();
  ~CExtImageEditWnd() override;

  static bool RegisterImageEditWndClass();
  // An 8 x 8 monochrome pattern brush of the kind (caller deletes it).
  static HBRUSH CreatePatternBrushOfKind(int nKind);

// Virtual operations
  virtual bool CreateScrollBars();
  virtual int SetCurrentTool(int nTool);
  virtual bool ResizeImage(int nWidth, int nHeight, HBRUSH hBrush, bool bRedraw);
  virtual void SetTransparentColor(COLORREF clr);
  virtual DWORD GetImageEditStyle() const;
  virtual DWORD ModifyImageEditStyle(DWORD dwRemove, DWORD dwAdd, bool bRedraw);
  virtual void CommitPendingEdits(bool bRedraw);
  virtual void SetUndoLimit(int nSteps);
  virtual void StepHistory(int nSteps);
  virtual void ClearHistory();
  virtual COLORREF SetPrimaryColor(COLORREF clr);
  virtual COLORREF GetPrimaryColor() const;
  virtual COLORREF SetSecondaryColor(COLORREF clr);
  virtual COLORREF GetSecondaryColor() const;
  virtual void RecordAction(int nActionType);
  virtual HBITMAP GetCurrentBitmap() const;
  virtual void SetImage(HBITMAP hBitmap, bool bRedraw);
  virtual bool ReplaceImageFromBitmap(const class CExtBitmap& source, bool bRedraw);
  virtual void SetZoom(int nZoom, bool bRedraw);
  virtual bool CopyToClipboard(bool bSelectionOnly);
  virtual bool CutToClipboard(bool bSelectionOnly, bool bRedraw);
  virtual bool PasteFromClipboard(bool bRedraw);
  virtual bool CanCopy(bool bSelectionOnly) const;
  virtual bool CanCut(bool bSelectionOnly) const;
  virtual bool CanPaste() const;
  virtual void PaintPixelGrid(CDC& dc);
  virtual void PaintImageBackground(CDC& dc);
  virtual void CancelTracking(bool bRevert);
  virtual void GetAirbrushSettings(UINT& nTimerID, UINT& nInterval, int nTool, int& nRadius,
                                   int& nDots) const;
  virtual CSize ClientToImageSize(CSize size) const;
  virtual CRect ClientToImageRect(const RECT& rc) const;
  virtual CPoint ClientToImagePoint(CPoint pt, bool bClamp) const;
  virtual CSize ImageToClientSize(CSize size) const;
  virtual CRect ImageToClientRect(const RECT& rc) const;
  virtual CPoint ImageToClientPoint(CPoint pt) const;
  virtual void InvertTrackingFrame();
  virtual void PaintSelection(CDC& dc);
  virtual CSize GetSelectionHandleSize() const;
  virtual bool UpdateToolCursor();
  virtual void OnMouseButton(bool bDown, UINT nFlags, int x, int y);
  virtual void OnMouseDrag(UINT nFlags, int x, int y);
  virtual void QueryToolInfo(UINT nFlags, bool bImageResize, bool& bStretch, bool& bHalftone,
                             COLORREF& clrTransparent, COLORREF& clrFill);
  virtual void OnColorChanged(bool bPrimary, COLORREF clrOld, COLORREF clrNew);
  virtual void OnSelectionChanged(const RECT& rcSelection, bool bFlag);
  virtual CRect MakeNormalizedRect(int x0, int y0, int x1, int y1);
  virtual void FocusIfAllowed();
  virtual void RedrawNow();
  virtual int FindSelectionHandleAt(CPoint ptClient, const RECT& rcSelectionClient,
                                    LPCSTR* ppCursorId);
  virtual void GetSelectionHandleRects(const RECT& rcSelectionClient, CRect* pRects) const;
  virtual void ApplyFloatingSelection();
  virtual bool DropSelection();
  virtual bool DeleteSelection();

// Other operations
  // Clears the selection (or, when it is empty and not only the selection
  // is asked for, the whole image) to the secondary colour.
  bool ClearArea(bool bSelectionOnly, bool bRedraw, bool* pbDone = NULL);
  // Makes the rectangle (the whole image for NULL), normalised and clipped
  // to the image, the current selection.
  void SelectArea(const RECT* pRect, bool bRedraw);

// Attributes
  int GetCurrentTool() const { return m_nCurrentTool; }
  int GetPreviousTool() const { return m_nPreviousTool; }
  int GetTrackedTool() const { return m_nTrackedTool; }
  int GetZoom() const { return m_nZoom; }
  int GetUndoLimit() const { return m_nHistoryLimit; }
  int GetHistoryCount() const { return int(m_arrHistory.GetSize()); }
  int GetCurrentIndex() const { return m_nCurrentIndex; }
  int GetUndoCount() const { return GetHistoryCount() - m_nCurrentIndex - 1; }
  int GetRedoCount() const { return m_nCurrentIndex; }
  int GetActionType(int nIndex = -1) const;
  bool IsTracking() const { return m_nTrackingDepth != 0; }
  int GetHandleInDrag() const { return m_nHandleInDrag; }
  COLORREF GetSelectionTransparentColor() const { return m_clrSelectionTransparent; }
  void SetSelectionTransparentColor(COLORREF clr) { m_clrSelectionTransparent = clr; }
  BYTE m_nBackgroundOptions;  // bit 1: a resized selection leaves its area cleared
  // The current snapshot, NULL when there is none.
  IMAGEEDITDATA* GetCurrentData() const;
  CSize GetImageSize() const;
  CRect GetSelection() const;
  bool HasSelection() const { return !GetSelection().IsRectEmpty(); }
  // The random source of the airbrush (rand when NULL).
  int (*m_pfnRandom)();

// CExtScrollWnd overrides
  CSize GetScrollTotalSize() override;
  CSize GetScrollPageSize(int nDirection) override;
  CSize GetScrollLineSize(int nDirection) override;
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  CPoint GetPaintOffset() override;
  bool HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
  void OnPaintScrollContent(CDC& dc) override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  int HandleMargin() const;
  // The offset that centres a small image (STYLE_CENTER).
  CSize CenteringOffset() const;
  CRect ViewRect() const;
  // Handles a key for WM_KEYDOWN and PreTranslateMessage; true when the
  // operation did something.
  bool HandleKey(UINT nVirtKey);
  // Deletes every snapshot.
  void DeleteHistory();
  // Fills an image rectangle of the current snapshot with a colour.
  void FillImageArea(const RECT& rc, COLORREF clr);
  // Repaints after a cut or clear of an image rectangle.
  void RedrawClearedArea(const RECT& rcImage);
  // The rectangle of the image, (0, 0, width, height).
  CRect ImageRect() const;
  // The image resize handles apply (style and nothing selected).
  bool ImageResizeHandlesShown() const;
  // Tools.
  void StartDrag(int nTool, CPoint ptImage, bool bRight);
  void DragStep(CPoint ptImage, CPoint ptImageUnclamped);
  void EndDrag(CPoint ptImage);
  bool BeginHandleDrag(int nHit, CPoint ptImage, bool bImageHandles);
  void HandleDragStep(CPoint ptImage, UINT nFlags);
  void OnAirbrushTimer();
  // Rebuilds the current image, selected into the DC, from the snapshot
  // before it.
  bool RestoreFromPrevious(CDC& dcCurrent);
  void DrawStroke(CDC& dc, int nTool, COLORREF clr, CPoint ptFrom, CPoint ptTo);
  void DrawShape(CDC& dc, int nTool, CPoint pt0, CPoint pt1, bool bSwap);
  void InvalidateImageRect(const RECT& rcImage, int nGrow);
  void UpdateCursorNow();
  bool DrawingButtonDown() const;

  DWORD m_dwImageEditStyle;
  CArray<IMAGEEDITDATA*, IMAGEEDITDATA*> m_arrHistory;
  int m_nCurrentTool;
  int m_nPreviousTool;
  int m_nTrackedTool;
  int m_nHistoryLimit;
  int m_nCurrentIndex;
  int m_nZoom;
  int m_nTrackingDepth;
  CArray<CPoint, CPoint> m_arrDragPoints;
  CRect m_rcTracking;
  COLORREF m_clrPrimary;
  COLORREF m_clrSecondary;
  int m_nHandleInDrag;
  int m_nDragAnchorX;
  int m_nDragAnchorY;
  COLORREF m_clrSelectionTransparent;
  BYTE m_nFlags;  // bit 0: take the edit style from the window style
  CExtScrollBar m_wndScrollBarH;
  CExtScrollBar m_wndScrollBarV;
  BYTE m_bInitialized;
  // The button of the drag in progress, and whether the drag draws.
  bool m_bTrackRight;
  bool m_bImageHandleDrag;
  bool m_bCancelling;
  bool m_bCreating;
  // The frame shown on screen by InvertTrackingFrame.
  bool m_bFrameShown;
};
