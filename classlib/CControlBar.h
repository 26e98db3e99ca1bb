#pragma once
// Control bars of a frame:
//   CBRS_* / LM_*  bar styles and the modes of CalcDynamicLayout
//   AFX_IDW_*      control ids of the frame's bars and dock bars
//   CControlBar    a child window that takes a side of its parent's client
//                  area in the parent's layout (WM_SIZEPARENT)
//
// A bar keeps two styles: the window style (WS_*) and its bar style
// (m_dwStyle, CBRS_*), which says where it aligns and which borders it
// draws. A bar whose parent is a frame is that frame's bar (m_pDockSite) and
// is listed in the frame's m_listControlBars from WM_CREATE to WM_DESTROY.
// Showing and hiding may be delayed (DelayShow): the change is applied at
// the next layout or idle update, and IsVisible already answers with it.

#include "classlib/CRect.h"
#include "classlib/CWnd.h"

// Bar styles (m_dwStyle).
#ifndef CBRS_ALIGN_LEFT
#define CBRS_NOALIGN 0x00000000L
#define CBRS_FLOATING 0x0001L      // floats in a mini frame
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_HIDE_INPLACE 0x0008L  // hidden while an OLE item is active in place
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L   // a floating frame may hold several bars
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
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_GRIPPER 0x00400000L   // shares its bit with WS_DLGFRAME
#define CBRS_ALL 0x0040FFFFL
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#endif

// Tool-bar button states.
#ifndef TBBS_SEPARATOR
#define TBBS_SEPARATOR 0x00000001
#define TBBS_CHECKBOX 0x00000002
#define TBBS_CHECKED 0x00010000
#define TBBS_PRESSED 0x00020000
#define TBBS_DISABLED 0x00040000
#define TBBS_HIDDEN 0x00080000
#define TBBS_INDETERMINATE 0x00100000
#endif

// Modes of CalcDynamicLayout.
#ifndef LM_STRETCH
#define LM_STRETCH 0x01    // fill the length asked for
#define LM_HORZ 0x02       // horizontal layout
#define LM_MRUWIDTH 0x04   // the most recently used width of a floating bar
#define LM_HORZDOCK 0x08   // docked along a horizontal side
#define LM_VERTDOCK 0x10   // docked along a vertical side
#define LM_LENGTHY 0x20    // nLength is a height, not a width
#define LM_COMMIT 0x40     // remember the size
#endif

// Control ids of the frame's bars.
#ifndef AFX_IDW_CONTROLBAR_FIRST
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#endif
#ifndef AFX_IDW_DOCKBAR_TOP
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#endif

// Offsets of help ids answered to WM_HELPHITTEST.
#ifndef HID_BASE_COMMAND
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_CONTROL 0x00050000UL
#endif

class CDockBar;
class CDockContext;

// Twice the system border widths: the overlap of neighbouring bars' borders.
int AFXAPI AfxGetBorder2X();
int AFXAPI AfxGetBorder2Y();

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

 public:
  // m_nStateFlags.
  enum StateFlags : UINT {
    delayHide = 0x01,  // hide at the next layout or idle update
    delayShow = 0x02,  // show at the next layout or idle update
    tempHide = 0x04,   // hidden for the time of an OLE in-place activation
    statusSet = 0x08,  // the bar put a prompt into the status bar
  };

  CControlBar();
  ~CControlBar() override;

// Attributes
  // Borders inside the bar around its content.
  int m_cxLeftBorder, m_cxRightBorder;
  int m_cyTopBorder, m_cyBottomBorder;
  int m_cxDefaultGap;
  UINT m_nMRUWidth;       // width a dynamic floating bar was last given
  BOOL m_bAutoDelete;     // the object is deleted after its window
  DWORD m_dwStyle;        // CBRS_* bar style
  DWORD m_dwDockStyle;    // the sides the bar may dock at (EnableDocking)
  CFrameWnd* m_pDockSite; // the frame whose bar this is; NULL outside a frame
  CDockBar* m_pDockBar;   // the dock bar holding the bar, or NULL
  CDockContext* m_pDockContext;  // made by EnableDocking; owned
  UINT m_nStateFlags;     // StateFlags

  DWORD GetBarStyle() const { return m_dwStyle; }
  virtual void SetBarStyle(DWORD dwStyle);
  BOOL IsFloating() const;
  virtual BOOL IsDockBar() const;
  // The frame the bar belongs to: the dock site, else the parent frame.
  CFrameWnd* GetDockingFrame() const;
  // Visible, or about to be shown by a delayed show (and not about to be
  // hidden by a delayed hide).
  virtual BOOL IsVisible() const;

// Operations
  void EnableDocking(DWORD dwDockStyle);
  // Records a show or hide for the next layout or idle update; nothing is
  // pending when the window already is in that state.
  virtual void DelayShow(BOOL bShow);

// Overrideables
  // The bar's size: a stretched bar fills the layout's length.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
  // The client rectangle less the borders (and the gripper) the bar draws.
  virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
  virtual void DoPaint(CDC* pDC);
  virtual void DrawBorders(CDC* pDC, CRect& rect);
  virtual void DrawGripper(CDC* pDC, const CRect& rect);
  // The idle command-UI update of the bar's items.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
  // The bar's style as the layout applies it: the pending delayed show or
  // hide decides WS_VISIBLE, and outside a query (hDWP set) it is carried
  // out now.
  virtual DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout);

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

// Implementation
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnPaint();
  LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

 protected:
  // Places the bar in the parent's layout by its alignment: the bar takes a
  // strip at its side of lpLayout->rect and adds its size to sizeTotal.
  // bMirror exchanges left and right (a right-to-left parent).
  void PlaceInParentLayout(AFX_SIZEPARENTPARAMS* lpLayout, bool bMirror);

  DECLARE_MESSAGE_MAP()
};
