#pragma once
// CExtContentExpandWnd: a top-most, non-activating popup that a window (its
// owner) lays over one of its items. As a content expander it shows a
// cut-off item whole: the owner paints the item into it on request
// (g_nMsgPaintItemContent) and gets the mouse messages over it back in its
// own coordinates. As a drop-position marker it shows no content, only
// arrows and dots in the marker colour, shaped by a window region: a line
// marker between items or four corner arrows round a box.
//
// One object is reused: ShowOverItem shows it (dismissing an earlier
// popup first), Dismiss destroys the window and resets the object.

#include "classlib/CGdiObject.h"
#include "classlib/CWnd.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"

class COleDropTarget;
class CExtRedirectOleDropTarget;

class CExtContentExpandWnd : public CWnd,
                             public CExtMouseCaptureSink,
                             public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtContentExpandWnd)

 public:
  // Behaviour bits of ShowOverItem.
  enum e_Flags : DWORD {
    FLAG_PASS_LBUTTONDOWN = 0x1,
    FLAG_PASS_MBUTTONDOWN = 0x2,
    FLAG_PASS_RBUTTONDOWN = 0x4,
    FLAG_PASS_MOUSEWHEEL = 0x8,
    FLAG_PASS_MOUSEMOVE = 0x10,
    FLAG_TRANSPARENT = 0x20,    // WS_EX_TRANSPARENT
    FLAG_BOX = 0x40,            // the item rectangle, painted by the owner; else a line
    FLAG_DOTS = 0x80,           // dotted outline or dotted line
    FLAG_ARROWS = 0x100,
    FLAG_INVALIDATE_OWNER = 0x400,  // when dismissed
    FLAG_SCREEN_COPY = 0x800,   // painting starts from the screen under the popup
    FLAG_MARKER_ONLY = 0x1000,  // no content area; the owner is not asked to paint
    FLAG_NO_CAPTURE = 0x2000,
    FLAG_PASS_LBUTTONUP = 0x4000,
    FLAG_PASS_MBUTTONUP = 0x8000,
    FLAG_PASS_RBUTTONUP = 0x10000,
    FLAG_PASS_LBUTTONDBLCLK = 0x20000,
    FLAG_PASS_MBUTTONDBLCLK = 0x40000,
    FLAG_PASS_RBUTTONDBLCLK = 0x80000,
    FLAG_RETURN_OWNER_RESULT = 0x100000,
    FLAG_NO_DISMISS_ON_PASS = 0x200000,
    FLAG_DEFAULT_AFTER_PASS = 0x400000,
    // WM_MOUSEACTIVATE is answered from bits 24-26: 1 MA_ACTIVATE,
    // 2 MA_ACTIVATEANDEAT, 3 MA_NOACTIVATE, 4 MA_NOACTIVATEANDEAT.
    FLAG_MOUSE_ACTIVATE = 0x800000,
    // What an object holds while nothing is shown.
    FLAGS_NOT_SHOWN = 0x4F,
  };
  // The callers' combinations: a grid cell's content, the grid's and the
  // report grid's drop markers, the tool box's item.
  static const DWORD kFlagsGridCell = 0x3EFE85F;
  static const DWORD kFlagsDropMarker = 0x3EFF11F;
  static const DWORD kFlagsToolBoxItem = 0x84F;

  // Margins round the item, by shape.
  enum e_Metrics : int {
    BOX_ARROW_MARGIN = 12,   // each corner arrow sits in a square this size
    BOX_DOT_MARGIN = 2,
    LINE_ARROW_ACROSS = 6,   // each side of a line with arrows
    LINE_ARROW_ALONG = 12,   // each end
    ARROW_GLYPH_SIZE = 11,
    DOT_STEP = 8,
    DOT_RADIUS = 2,
  };

  // State bits.
  enum e_State : BYTE {
    STATE_CREATING = 0x01,  // the window region is set once creation ends
    STATE_VERTICAL = 0x02,  // a vertical line marker
  };

  // Asks the owner to paint the item: WPARAM the address of this record,
  // LPARAM 0; the owner answers non-zero when it painted. Registered once
  // under its class-qualified name.
  static const UINT g_nMsgPaintItemContent;
  struct PAINT_ITEM_CONTENT_DATA {
    CDC* m_pDC;
    RECT m_rcItem;  // the content rectangle in the popup's window coordinates

    PAINT_ITEM_CONTENT_DATA(CDC* pDC, const RECT& rcItem) : m_pDC(pDC), m_rcItem(rcItem) {}
    // Sends the request when the rectangle is not empty and visible in the
    // context; true (nothing to paint) otherwise.
    bool SendToOwner(HWND hWndOwner);
  };

  // The shape of a popup: where its window goes and the three regions, in
  // window coordinates. A function of the item rectangle and the flags
  // alone, so that it can be checked without a window.
  struct LAYOUT {
    RECT m_rcWindow;   // screen
    RECT m_rcContent;  // window coordinates; the client area
    bool m_bVertical;  // a vertical line marker
    CRgn m_rgnMarker;  // no handle when there is no marker
    CRgn m_rgnContent;
    CRgn m_rgnWindow;
  };
  static void CalcLayout(LAYOUT& layout, const RECT& rcItemScreen, DWORD dwFlags);
  // Paints a popup into a context of its window (window coordinates): the
  // screen under it (FLAG_SCREEN_COPY) or the context's background colour,
  // with bContent the content painted by the owner or in the button face,
  // then the marker in the brush (solid red when null).
  static void PaintLayout(CDC& dcWindow, const RECT& rcWindowScreen, const RECT& rcContent,
                          const CRgn& rgnMarker, DWORD dwFlags, HWND hWndOwner,
                          HBRUSH hMarkerBrush, bool bContent, CObject* pHelperSrc);

  CExtContentExpandWnd();
  ~CExtContentExpandWnd() override;

// Attributes
  static const COLORREF kDefaultMarkerColor = RGB(255, 0, 0);
  CBrush m_brushMarker;  // made in kDefaultMarkerColor when none is set at painting

  bool IsShown() const { return m_pWndOwner != NULL; }
  CWnd* GetOwnerWnd() const { return m_pWndOwner; }
  DWORD GetFlags() const { return m_dwFlags; }
  BYTE GetStateBits() const { return m_nStateBits; }
  const RECT& GetWindowRectStored() const { return m_rcWnd; }
  const RECT& GetContentRect() const { return m_rcContent; }
  const CRgn& GetMarkerRegion() const { return m_rgnMarker; }
  const CRgn& GetWindowRegion() const { return m_rgnWindow; }
  CExtRedirectOleDropTarget* GetDropRedirector() const { return m_pDropRedirector; }

// Operations
  // Shows the popup over rcItem (the owner's client coordinates); false,
  // with the object reset, when the class cannot be registered or the
  // window cannot be made. With a drop target, drags over the popup go to
  // it, reported for pWndDropAs when given.
  bool ShowOverItem(const RECT& rcItem, CWnd* pWndOwner, DWORD dwFlags,
                    COleDropTarget* pDropTarget = NULL, CWnd* pWndDropAs = NULL);
  void Dismiss();
  static bool RegisterWindowClass();

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  static const char* const g_szClassName;

 protected:
  // The pass bit of a mouse message, 0 for other messages.
  static DWORD PassFlagOf(UINT message);
  // Passes a mouse message on to the owner; false when the popup's own
  // processing is to follow.
  bool PassMouseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  // The whole window in window coordinates: the marker, and the content
  // when bContent.
  void PaintWindow(CDC& dcWindow, bool bContent);
  void ApplyWindowRegion();
  void ReleaseDropRedirector();
  void Reset();

  BYTE m_nStateBits;
  RECT m_rcWnd;
  RECT m_rcContent;
  CWnd* m_pWndOwner;
  DWORD m_dwFlags;
  CRgn m_rgnMarker;
  CRgn m_rgnWindow;
  CRgn m_rgnContent;
  CExtRedirectOleDropTarget* m_pDropRedirector;  // owned
};
