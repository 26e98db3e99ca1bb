#pragma once
// CExtDynamicBarSite: the per-frame keeper of dynamic bars. A frame answers
// the registered find message through its site (the site hooks the frame's
// window once installed), and the site provides the document windows a bar
// in the document state moves its content into: MDI child frames of an MDI
// frame, or pages of a tab page container that is the frame's main pane.
//
// Only what the bars call is here: finding the site, its document mode, its
// tab page container, the active MDI child, a new document frame, detaching
// a bar, and the container's button clicks.

#include "classlib/CMap.h"
#include "classlib/CMDIFrameWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtHookSink.h"

class CExtDynamicControlBar;
class CExtTabPageContainerWnd;

// The document frame of a dynamic bar in the MDI document mode. Its content
// window goes back into the bar before the frame is destroyed; closing it
// hides the bar in the document state.
class CExtDynamicMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CExtDynamicMDIChildWnd)

 public:
  explicit CExtDynamicMDIChildWnd(CExtDynamicControlBar* pBar = NULL);
  ~CExtDynamicMDIChildWnd() override;

// Attributes
  CExtDynamicControlBar* m_pBar;
  CExtCmdIcon m_icon;

// Operations
  // The menu and accelerator table loaded for this frame: destroyed with
  // it (or when others are taken). Either may be NULL.
  void TakeMenuAndKeys(HMENU hMenu, HACCEL hAccel);

// Implementation
 protected:
  HMENU m_hMenuOwned;
  HACCEL m_hAccelOwned;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
};

class CExtDynamicBarSite : public CExtHookSink {
 public:
  // Document modes.
  enum : int {
    DOC_MODE_NONE = 0,
    DOC_MODE_MDI = 1,
    DOC_MODE_TABBED_MDI = 2,
    DOC_MODE_TAB_PAGES = 3,
    DOC_MODE_QUERY = 4,  // determined on the next query
  };

  CExtDynamicBarSite();
  ~CExtDynamicBarSite() override;

  // "CExtDynamicBarSite::g_nMsgFindDynamicBarSite": WPARAM is the address of
  // a CExtDynamicBarSite* the window that owns a site fills in.
  static const UINT g_nMsgFindDynamicBarSite;

// Attributes
  CFrameWnd* m_pFrame;
  HWND m_hWndMdiClient;
  int m_nDocMode;
  CExtTabPageContainerWnd* m_pTabPageContainer;
  // Each dynamic bar of the site.
  CMap<CExtDynamicControlBar*, CExtDynamicControlBar*, BYTE, BYTE> m_mapBars;
  // The command ids told by bars that left the site, in order.
  CArray<UINT, UINT> m_arrLeftBarIds;

// Operations
  // Serves the frame: answers its find message. A tab page container given
  // here (or found as the frame's main pane) gives the tab-page mode; an MDI
  // frame the MDI mode. False when the frame has no window or already has
  // a site.
  bool Install(CFrameWnd* pFrame, CExtTabPageContainerWnd* pTabPageContainer = NULL);
  static CExtDynamicBarSite* FindSite(HWND hWnd);
  static CExtDynamicBarSite* FindForTabPageContainer(CExtTabPageContainerWnd* pContainer);
  CExtTabPageContainerWnd* GetTabPageContainer();
  HWND GetActiveMdiChild(bool* pbMaximized = NULL, CWnd** ppActiveFrame = NULL);
  void DetachBar(CExtDynamicControlBar* pBar, bool bDestroying, bool bNoRingCompaction);

// Overrideables
  // 0 none, 1 MDI documents, 2 tabbed documents in MDI child frames, 3 pages
  // of the site's tab page container.
  virtual int GetDocumentMode();
  // A new document frame object for the bar (not yet a window).
  virtual CMDIChildWnd* CreateDocumentFrameObject(CExtDynamicControlBar* pBar);
  // A bar left the site.
  virtual void OnBarDetached(UINT nBarCmdID);
  // A button of the site's tab page container was clicked; the close
  // button hides the dynamic bar whose content is the selected page. False
  // when handled.
  virtual bool OnTabPageContainerClickedButton(INT nHit, bool bPressed, UINT nMouseButton,
                                               UINT nKeyFlags);
  // The site's dynamic bar whose content window is hWnd, or NULL.
  CExtDynamicControlBar* FindBarByContent(HWND hWnd) const;

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;
};
