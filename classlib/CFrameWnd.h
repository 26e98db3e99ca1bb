#pragma once
// Frame windows:
//   CCreateContext  what a frame is made with: its document and the class
//                   of its view
//   CFrameWnd       a top-level window that lays out its control bars around
//                   one pane
//   CMiniFrameWnd   a small frame that floats over its owner
//
// Layout. RecalcLayout offers the client area to every child with a
// permanent object and an id below 0x10000 through WM_SIZEPARENT; each bar
// takes its side and the child AFX_IDW_PANE_FIRST gets what is left.
// DelayRecalcLayout only marks the frame; the layout then runs once when
// the frame handles its next idle command update (WM_IDLEUPDATECMDUI).
//
// Docking (CFrameWndDocking.cpp). EnableDocking gives the frame one dock
// bar per side asked for (AFX_IDW_DOCKBAR_TOP ... _BOTTOM); the frame lists
// its control bars, dock bars included, in m_listControlBars and shows the
// status prompts of WM_SETMESSAGESTRING in pane 0 of its status bar
// (AFX_IDW_STATUS_BAR).
//
// Menus and keys. The menu a frame is made with is its default menu
// (m_hMenuDefault), which the frame frees when it no longer holds it as its
// window menu at the end (a menu bar may have taken it off). Keys are
// offered to the frame's accelerator table (GetDefaultAccelerator) before
// they are dispatched; its WM_COMMAND goes to the frame. The table is not
// the frame's to destroy: a loaded table belongs to the module, and whoever
// sets a table of their own destroys it.
//
// Commands (OnCmdMsg) go to the frame's active view, which passes what it
// leaves to its document (CView.h); a frame without a view offers them to
// its document. Then the frame's own tables, then the application. An MDI
// frame routes through its active child frame first (CMDIFrameWnd.h).
//
// A frame deletes its object after its window is destroyed: frames are made
// with new and never deleted by their creator.

#include "classlib/CDocument.h"
#include "classlib/CList.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"

// Control ids of the frame's parts.
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900  // the pane, or the MDI client area
#define AFX_IDW_PANE_LAST 0xE9FF
#endif
// Command id of the first MDI child in the window menu.
#ifndef AFX_IDM_FIRST_MDICHILD
#define AFX_IDM_FIRST_MDICHILD 0xFF00
#endif

class CFrameWnd;
class CControlBar;
class CDocTemplate;
class CDockBar;
class CMiniDockFrameWnd;
class CView;

// CCreateContext -------------------------------------------------------------

struct CCreateContext {
  CDocument* m_pCurrentDoc;       // the document the new frame shows, or NULL
  CFrameWnd* m_pCurrentFrame;     // the frame the request came from, or NULL
  CRuntimeClass* m_pNewViewClass; // the class of the frame's view (a CView), or NULL
  // The template making the frame: an MDI child shares its menu and
  // accelerator table. NULL for frames a program makes itself.
  CDocTemplate* m_pNewDocTemplate;

  CCreateContext()
      : m_pCurrentDoc(NULL), m_pCurrentFrame(NULL), m_pNewViewClass(NULL), m_pNewDocTemplate(NULL) {}
};

// CFrameWnd ------------------------------------------------------------------

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  // Work waiting for the next idle command update (m_nIdleFlags).
  enum IdleFlags : UINT {
    idleMenu = 0x01,
    idleTitle = 0x02,
    idleNotify = 0x04,  // the delayed layout notifies the bars
    idleLayout = 0x08,  // the layout is to run again
  };
  // Lets the system place and size a new frame.
  static const CRect rectDefault;

  CFrameWnd();
  ~CFrameWnd() override;

  // A frame window; lpszMenuName names a menu resource to load, or is NULL.
  // The context's document becomes the frame's document.
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                      DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                      CWnd* pParentWnd = NULL, LPCSTR lpszMenuName = NULL,
                      DWORD dwExStyle = 0, CCreateContext* pContext = NULL);

// Attributes
  // Number of this frame among the frames of one document: above 0 when a
  // document has several frames (shown after the title), else -1 or 0.
  int m_nWindow;
  UINT m_nIdleFlags;  // IdleFlags
  // Space the pane leaves at each side of the client area.
  CRect m_rectBorder;
  // Context help mode (Shift+F1) of this frame: the help cursor shows over
  // it, and system commands chosen meanwhile are not carried out but asked
  // about (a modal help loop finds the WM_SYSCOMMAND in the queue).
  BOOL m_bHelpMode;
  // Commands without an update handler are disabled at idle time.
  BOOL m_bAutoMenuEnable;
  // The frame's control bars, dock bars included, in order of creation.
  CPtrList m_listControlBars;
  // The class of the floating frames EnableDocking's bars float in.
  CRuntimeClass* m_pFloatingFrameClass;
  // The menu the frame shows when no document frame gives its own: the menu
  // it was made with, or NULL.
  HMENU m_hMenuDefault;
  // The frame's accelerator table, or NULL.
  HACCEL m_hAccelTable;

  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle != NULL ? lpszTitle : ""; }
  // The active view's document; without a view, the document the frame
  // was made with. NULL when it shows none.
  virtual CDocument* GetActiveDocument();
  // The view commands go to first, or NULL.
  CView* GetActiveView() const { return m_pViewActive; }
  // Makes the view (one of this frame's, or NULL) the active one; the views
  // are told (CView::OnActivateView) when bNotify is set.
  virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  // The frame the user works in: this frame, or an MDI frame's active child.
  virtual CFrameWnd* GetActiveFrame();
  BOOL IsFrameWnd() const override;

// Operations
  // Loads the accelerator table resource as the frame's table; FALSE when
  // it is missing (the table the frame had stays).
  BOOL LoadAccelTable(LPCSTR lpszResourceName);
  // Enters or leaves context help mode.
  virtual void SetHelpMode(BOOL bOn);
  // Lays the bars and the pane out now. bNotify is kept for frames that
  // tell embedded items of a new layout; the base has none.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // Lays them out at the next idle command update.
  void DelayRecalcLayout(BOOL bNotify = TRUE);
  // The in-layout flag: while set, RecalcLayout returns at once.
  BOOL IsInRecalcLayout() const { return m_bInRecalcLayout; }
  void SetInRecalcLayout(BOOL bInRecalc) { m_bInRecalcLayout = bInRecalc; }

// Operations: docking
  // One dock bar for each side in dwDockStyle (CBRS_ALIGN_*), made when the
  // side has none yet; floating frames are CMiniDockFrameWnd.
  void EnableDocking(DWORD dwDockStyle);
  // Docks the bar into the dock bar with that id (0: the first side the
  // bar's dock style allows), at lpRect (screen) when given.
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
  void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = NULL);
  // Shows or hides the bar now, or at the next layout with bDelay.
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
  // The bar with the control id among the frame's bars, or NULL.
  CControlBar* GetControlBar(UINT nID);
  void AddControlBar(CControlBar* pBar);
  void RemoveControlBar(CControlBar* pBar);
  // A new floating frame of m_pFloatingFrameClass, or NULL.
  CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
  // Floats the bar in a new floating frame whose top-left is ptScreen;
  // dwStyle gives the bar's alignment in it (CBRS_ALIGN_*).
  void FloatControlBar(CControlBar* pBar, CPoint ptScreen, DWORD dwStyle = 0x2000L /* top */);
  // The bar that shows status prompts: the child AFX_IDW_STATUS_BAR.
  virtual CWnd* GetMessageBar();

// Overrideables
  // The table keys are translated with: the frame's own.
  virtual HACCEL GetDefaultAccelerator();
  // Puts the frame's menu up to date: hMenuAlt, else the default menu, when
  // the frame shows a window menu (a menu bar that took it away gets its
  // menus otherwise). An MDI frame shows its active document's menu.
  virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
  // Makes what fills the client area: the context's view, when it names a
  // view class, else nothing.
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  // A view of the context's class as the child nID, joined to the
  // context's document; NULL (and nothing left behind) when it cannot be
  // made.
  CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

// Command routing
  // The active view (and through it its document), else the frame's
  // document, then the frame's own tables: the routing inside one frame,
  // without the application.
  BOOL RouteCmdWithinFrame(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
  // Within the frame, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Keys through the frame's accelerator table.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void PostNcDestroy() override;

// Implementation
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // A document's menu still shown goes back to its owner: the frame shows
  // its default menu again before the window (and its menu) is destroyed.
  void OnDestroy();
  // The default menu no longer held by the window is freed.
  void OnNcDestroy();
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnClose();
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  // wParam a string id (0: none) or lParam the text; answers the id shown
  // before.
  LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

 protected:
  CString m_strTitle;
  UINT m_nIDLastMessage;
  CDocument* m_pDocument;
  CView* m_pViewActive;
  BOOL m_bInRecalcLayout;
  // A system command of help mode waits in the queue.
  BOOL m_bHelpSysCommandQueued;

  DECLARE_MESSAGE_MAP()
};

// CMiniFrameWnd --------------------------------------------------------------

// Frame styles of mini frames, in the low word of the window style (the
// class's own bits):
//   MFS_4THICKFRAME  a thin frame of its own instead of the sizing frame
//   MFS_MOVEFRAME    a press on the caption drags the floating bar (its dock
//                    context) instead of moving the window
//   FWS_SNAPTOBARS   the frame takes the size its dock bar's layout asks for
#define MFS_4THICKFRAME 0x0200L
#define MFS_MOVEFRAME 0x0800L
#define FWS_SNAPTOBARS 0x2000L

// A tool window with a small caption, owned by the window it floats over.
class CMiniFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMiniFrameWnd)

 public:
  CMiniFrameWnd();
  ~CMiniFrameWnd() override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
