#pragma once
// CExtControlBar: the base of every dockable bar.
//
// FIXME: only the run-time class and the docking state the painters read
// stand yet (dock site, dock bar, style bits, fixed mode and the dock-side
// queries); the bar itself (docking, layout, caption buttons) comes with the
// control-bar work, which also moves its base to the class library's control
// bar.

#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "classlib/CWnd.h"

class CFrameWnd;

// Control-bar style bits and the dock bars' control ids of the class library.
#ifndef CBRS_ALIGN_LEFT
#define CBRS_BORDER_3D 0x0080L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_GRIPPER 0x00400000L
#endif
#ifndef AFX_IDW_DOCKBAR_TOP
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#endif

class CExtControlBar : public CWnd {
  DECLARE_DYNAMIC(CExtControlBar)

 public:
  CExtControlBar();
  virtual ~CExtControlBar();

  // Sent to a control hosted by a tool-bar button when the button goes into
  // the chevron menu; WPARAM the popup menu, a non-zero result means the
  // control put itself in. Registered once under its class-qualified name.
  static const UINT g_nMsgPutToPopupMenu;

// Attributes
  // The frame whose docking system holds the bar; null outside a frame's
  // docking (a plain child of a dialog, for instance).
  CWnd* m_pDockSite;
  // The dock bar that holds the bar; null when it is not in a dock bar.
  CWnd* m_pDockBar;
  // Control-bar style bits (CBRS_*).
  DWORD m_dwStyle;
  // The bar's parent is neither a frame nor a control bar: it lays itself out
  // as a plain child window.
  bool m_bFixedMode;

  // The control id of the dock bar holding the bar (its dock bar, else its
  // parent): one of the four side ids, or AFX_IDW_DOCKBAR_FLOAT when the
  // holder is no side dock bar or has no live window.
  UINT GetDockSideId() const;
  // Without a dock site these follow the alignment style bits.
  bool IsHorzDocked() const;
  bool IsVertDocked() const;
  bool IsSideDocked() const;
  bool IsInFloatingFrame() const;

// Overrideables
  // True when the bar shows a caption or gripper band; the outputs tell
  // whether the band runs across the top and carry a second flag.
  virtual bool QueryGripper(bool* pbCaptionOnTop = NULL,
                            bool* pbSecond = NULL) const;
  // Bars laid out by their content (tool-bar-like) answer true, resizable
  // bars false.
  virtual bool IsFixedSizeBar() const;

// Shared settings and frame queries (CExtControlBarQueries.cpp), also used by
// the windows that take part in a frame's layout beside the bars.
  // Bars and tab strips show their tips in the shared tip balloon (1) or in
  // tool tip controls of their own (0).
  static BYTE g_bShowBarTooltips;
  // Asked of the frame's children while the frame measures what its layout
  // would do; wParam: RepositionQuery_t*.
  static const UINT g_nMsgQueryRepositionCalcEffect;
  // Lets a frame fill or veto a context menu; wParam: POPUP_MENU_EVENT_DATA*;
  // a non-zero result means the frame answered.
  static const UINT g_nMsgConstructPopupMenu;

  struct RepositionQuery_t {
    CWnd* m_pWndParent;  // the window being laid out
    bool m_bQueryPass;   // measuring only: nothing moves
    bool m_bExclude;     // the asked window wants to be left out

    RepositionQuery_t(CWnd* pWndParent, bool bQueryPass)
        : m_pWndParent(pWndParent), m_bQueryPass(bQueryPass), m_bExclude(false) {}
    bool IsQueryPass() const { return m_bQueryPass; }
    bool IsQueryExclusion() const { return m_bExclude; }
    void SetQueryExclusion(bool bExclude) { m_bExclude = bExclude; }
  };

  // A context menu on its way to the user: the frame hears of it before it
  // is filled (m_bPostNotification false) and, when it answered, after.
  struct POPUP_MENU_EVENT_DATA {
    enum : SHORT {
      TYPE_MDI_TABS = 7,             // the document tab strip of an MDI frame
      TYPE_TAB_PAGE_CONTAINER = 16,  // the strip of a tab page container
    };
    SHORT m_nHelperNotificationType;
    CWnd* m_pPopupMenuWnd;  // the library's popup menu, still empty
    CWnd* m_pWndEventSrc;
    CPoint m_ptScreen;
    UINT m_nMsgID;          // the message that asked for the menu
    CObject* m_pNcAreaButton;
    bool m_bPostNotification;

    POPUP_MENU_EVENT_DATA(SHORT nHelperNotificationType, CWnd* pPopupMenuWnd,
                          CWnd* pWndEventSrc, const POINT& ptScreen, UINT nMsgID,
                          CObject* pNcAreaButton = NULL);
    // The frame of the event source: its parent frame (the one above a
    // floating mini frame), else its top-level window.
    HWND GetFrameHwnd() const;
    // Sends the record to that frame; true when the frame answered.
    bool SendToFrame(bool bPostNotification);
  };

  // Every bar, from its construction to its destruction.
  static CArray<CExtControlBar*, CExtControlBar*> g_arrAllBars;

  // The status prompt of a string (or command) id for the window's frame:
  // WM_SETMESSAGESTRING to the window when it is a frame, else to the parent
  // frame of a child window, else to the window itself; in customize mode
  // the idle prompt (AFX_IDS_IDLEMESSAGE). 0 for a missing window.
  static LRESULT SendStatusMessage(HWND hWnd, UINT nStringId);
  // Whether the frame of the window is in context-help mode (Shift+F1).
  static bool IsInContextHelpMode(HWND hWnd);
  // The bar being dragged, null when none.
  static CExtControlBar* GetDraggedBar();

  static bool IsFrameInPrintPreview(CFrameWnd* pFrame);
  // The frame's document has an OLE item active in place.
  static bool HasInPlaceActiveItem(CFrameWnd* pFrame);
};

// The window that slides an auto-hidden bar out of a frame edge; the painters
// test its type only.
//
// FIXME: only the run-time class stands yet; the slider comes with the
// auto-hide work.
class CExtDynAutoHideSlider : public CWnd {
  DECLARE_DYNAMIC(CExtDynAutoHideSlider)

 public:
  CExtDynAutoHideSlider();
  virtual ~CExtDynAutoHideSlider();
};
