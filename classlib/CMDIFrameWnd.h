#pragma once
// The multiple-document frames:
//   CMDIFrameWnd  a frame whose pane is the system's MDI client window
//   CMDIChildWnd  a document frame living inside that client
//
// The MDI client has the pane's id, AFX_IDW_PANE_FIRST, so the frame's bar
// layout gives it what the bars leave. Children are made and destroyed
// through the client (WM_MDICREATE, WM_MDIDESTROY), so the client always
// knows its children; closing a child destroys it through the client too.
//
// Commands go to the active child frame first (its view, document and own
// tables), then to the MDI frame and the application. A command sent to a
// child goes on to its MDI frame's tables and the application likewise.
//
// Menus and keys. A child shows its shared menu (m_hMenuShared, from its
// document template, or set by whoever makes it) in the frame while it is
// the active child: activating it sends WM_MDISETMENU with that menu to the
// client, and the frame's default menu comes back when the last child
// stops being active. The shared menu belongs to whoever gave it. Keys go
// to the client's child keys (Ctrl+F4, Ctrl+F6) first, then to the active
// child's accelerator table, else its document template's, else the
// frame's; the command goes to the MDI frame, which routes it through the
// child.
//
// A pseudo-inactive child: the system's client keeps a hidden child as its
// active one when no other child can take over. Such a child is marked
// (m_bPseudoInactive) and counts as no active child (MDIGetActive answers
// NULL) until it is shown again or another child is activated.

#include "classlib/CFrameWnd.h"

class CMDIChildWnd;
class CMenu;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)

 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

// Attributes
  HWND m_hWndMDIClient;
  // Set once the frame is being destroyed: its client, gone with it, takes
  // no menus any more (its children are destroyed after it).
  BOOL m_bDestroying;

  // The active child, NULL when there is none or it is hidden and
  // pseudo-inactive; *pbMaximized tells whether it is maximized.
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;

// Operations
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  void MDIPrev();

// Operations: menus
  // Shows the menu in the frame through the client (WM_MDISETMENU); the
  // client lists the children in the menu's window menu (FindWindowMenu).
  // Answers the menu shown before.
  HMENU SetMDIMenu(HMENU hMenu);
  // The sub-menu of a frame menu that lists the children: the last but one.
  static HMENU FindWindowMenu(HMENU hMenu);

// Overrideables
  // Makes the MDI client; its window menu lists the children (NULL: none).
  virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);

// CFrameWnd overrides
  // The active child's menu (hMenuAlt in its place when given), else the
  // default menu.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;
  CFrameWnd* GetActiveFrame() override;
  // The active child's routing first.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The client with the frame menu's last but one sub-menu as window menu.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)

 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // A child of the frame's MDI client; pParentWnd NULL takes the main
  // window when it is an MDI frame.
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = NULL,
                      CCreateContext* pContext = NULL);

// Attributes
  CMDIFrameWnd* GetMDIFrame() const;
  // The menu the frame shows while this child is active; NULL: the frame's
  // default menu. Not owned.
  HMENU m_hMenuShared;
  // Hidden while it was the client's active child and no other child took
  // over: the client still reports it, but it is not the active one.
  BOOL m_bPseudoInactive;

// Operations
  void MDIActivate();
  void MDIDestroy();
  void MDIMaximize();
  void MDIRestore();

// Overrideables
  // The frame's menu follows the child's activation: activated, the shared
  // menu (hMenuAlt in its place when given); deactivated with no child
  // taking over (pActivateWnd NULL), the frame's default menu.
  virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);

// CFrameWnd overrides
  // Within this frame, then the MDI frame's own tables, then the
  // application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

// CWnd overrides
  // Keys are the MDI frame's to translate (the client's child keys first).
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Destroys the child through the MDI client; the object is gone after.
  BOOL DestroyWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  void OnSize(UINT nType, int cx, int cy);
  // Hiding the active child hands the activation on, or marks the child
  // pseudo-inactive; showing it again makes it active.
  void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
