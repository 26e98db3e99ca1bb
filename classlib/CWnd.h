#pragma once
// CWnd: the object of one window. A window made through Create/CreateEx is
// subclassed by the creation hook before its first message, so the object
// sees WM_NCCREATE and WM_CREATE of its own creation; an existing window is
// taken over with SubclassWindow. Messages go through WindowProc ->
// OnWndMsg, which dispatches through the message maps, and DefWindowProc
// for what no entry handled.
//
// Index: window flags and private messages, AFX_SIZEPARENTPARAMS, CWnd,
// creation hook and window procedure, class registration.

#include "classlib/CCmdTarget.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CWndMessageMap.h"

#include <functional>

// A macro of the system headers that would hide the member of that name.
#ifdef GetNextWindow
#undef GetNextWindow
#endif

class CDC;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
class CFrameWnd;
class CDataExchange;
class CCreateContext;
class COleControlSite;
class COleControlContainer;
class CToolTipCtrl;
class CFile;
class CException;

// m_nFlags.
enum {
  WF_TOOLTIPS = 0x0001,       // tool tips enabled for this window
  WF_TEMPHIDE = 0x0002,       // hidden for the time of a modal state
  WF_STAYDISABLED = 0x0004,   // stays disabled after a modal state
  WF_MODALLOOP = 0x0008,      // inside RunModalLoop
  WF_CONTINUEMODAL = 0x0010,  // the modal loop goes on
  WF_OLECTLCONTAINER = 0x0100,  // hosts OLE controls
  WF_TRACKINGTOOLTIPS = 0x0400, // tool tips track the mouse
  WF_NOPOPMSG = 0x4000,       // ignore WM_POPMESSAGESTRING
  WF_NOWIN32ISDIALOGMSG = 0x8000,
  WF_ISWINFORMSVIEWWND = 0x00010000,
};

// Private messages of the layer.
#define WM_SIZEPARENT 0x0361       // lParam: AFX_SIZEPARENTPARAMS*
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363  // wParam: disable commands without handler
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365      // lParam: help id; TRUE when handled
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368     // a child asks the parent to lay out again
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A         // wParam MSGF_*, lParam idle count; TRUE for more
#define WM_QUERYCENTERWND 0x036B
#define WM_DISABLEMODAL 0x036C
#define WM_FLOATSTATUS 0x036D
#define WM_ACTIVATETOPLEVEL 0x036E
#define WM_POPMESSAGESTRING 0x0375
#define WM_HELPPROMPTADDR 0x0376

// RunModalLoop flags.
#define MLF_NOIDLEMSG 0x0001  // no WM_ENTERIDLE to the parent
#define MLF_NOKICKIDLE 0x0002 // no WM_KICKIDLE to the window
#define MLF_SHOWONIDLE 0x0004 // show the window when the queue first runs empty

// The parameter record of WM_SIZEPARENT: each bar takes its part of rect
// and adds to sizeTotal; hDWP is NULL in query mode (nothing moves).
struct AFX_SIZEPARENTPARAMS {
  HDWP hDWP;
  RECT rect;
  SIZE sizeTotal;
  BOOL bStretch;
};

// lParam of a reflected WM_CTLCOLOR.
struct AFX_CTLCOLOR {
  HWND hWnd;
  HDC hDC;
  UINT nCtlType;
};

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
// Construction
  CWnd();
  ~CWnd() override;

  // Placeholders of SetWindowPos's insert-after window.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

// Attributes
  HWND m_hWnd;
  // Owner for a window created with a child style but no parent.
  HWND m_hWndOwner;
  UINT m_nFlags;            // WF_*
  WNDPROC m_pfnSuper;       // procedure the window had before the layer's
  int m_nModalResult;       // result of RunModalLoop

  // OLE control hosting: the site when this window is a hosted control, the
  // container when it hosts controls. Owned by the control container code.
  COleControlSite* m_pCtrlSite;
  COleControlContainer* m_pCtrlCont;

  // Both accept a NULL object (answering NULL), as callers rely on; the
  // volatile copy keeps the compiler from assuming 'this' is never NULL.
  operator HWND() const { return GetSafeHwnd(); }
  HWND GetSafeHwnd() const {
    const CWnd* volatile pThis = this;
    return pThis == NULL ? NULL : pThis->m_hWnd;
  }
  BOOL operator==(const CWnd& wnd) const { return m_hWnd == wnd.m_hWnd; }
  BOOL operator!=(const CWnd& wnd) const { return m_hWnd != wnd.m_hWnd; }

  // The object of a window: the permanent one, else a temporary object
  // released at the next idle time. NULL for NULL.
  static CWnd* FromHandle(HWND hWnd);
  // The permanent object only, NULL when the window has none.
  static CWnd* FromHandlePermanent(HWND hWnd);
  static void DeleteTempMap();
  BOOL Attach(HWND hWndNew);
  HWND Detach();

  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  // nFlags other than 0 are SWP_* flags: the frame is then updated with
  // SetWindowPos(nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE).
  static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  CFrameWnd* GetParentFrame() const;
  CWnd* GetTopLevelParent() const;
  CWnd* GetTopLevelOwner() const;
  CWnd* GetParentOwner() const;
  CFrameWnd* GetTopLevelFrame() const;
  virtual BOOL IsFrameWnd() const;

  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
  CWnd* GetTopWindow() const;
  CWnd* GetLastActivePopup() const;
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* ChildWindowFromPoint(POINT point) const;
  CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const;
  static CWnd* PASCAL WindowFromPoint(POINT point);
  static CWnd* PASCAL FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName);
  static CWnd* PASCAL GetActiveWindow();
  static CWnd* PASCAL GetFocus();
  static CWnd* PASCAL GetCapture();
  static CWnd* PASCAL GetForegroundWindow();
  static CWnd* PASCAL GetDesktopWindow();
  static CWnd* PASCAL GetOpenClipboardWindow();

  // The message being handled by this thread's innermost window procedure.
  static const MSG* PASCAL GetCurrentMessage();

// Operations: creation and destruction
  // A creation that fails ends as a destroyed window ends: PostNcDestroy
  // runs exactly once, from WM_NCDESTROY when the window got that far, else
  // from the creation itself (PreCreateWindow refused, the system made no
  // window, a creation hook refused it). An object that deletes itself there
  // is gone when Create answers FALSE, and its creator never deletes it; any
  // other object is left without a handle, its creator's to create again or
  // delete. A Create of a derived class keeps to this. A creator that made
  // the object with new and cannot tell which it is hands the creation to
  // AfxCreateOrDelete.
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                      const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext* pContext = NULL);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle, int x, int y, int nWidth, int nHeight,
                        HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        LPVOID lpParam = NULL);
  // Hosts an OLE control in a new child window (the control container's
  // code defines these).
  BOOL CreateControl(REFCLSID clsid, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, UINT nID, CFile* pPersist = NULL,
                     BOOL bStorage = FALSE, BSTR bstrLicKey = NULL);
  BOOL CreateControl(LPCSTR pszClass, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, UINT nID, CFile* pPersist = NULL,
                     BOOL bStorage = FALSE, BSTR bstrLicKey = NULL);
  LPUNKNOWN GetControlUnknown();

  virtual BOOL DestroyWindow();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

// Operations: messages
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Sends to every child (every descendant with bDeep), to those with a
  // permanent object only with bOnlyPerm. Permanent children get the
  // message through their WindowProc directly.
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE);
  static void PASCAL SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam,
                                              LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm);
  // Offers the message to the permanent windows from pMsg->hwnd up to (and
  // including) hWndStop; TRUE when one translated it.
  static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  // Sends the thread's last sent message to the child's object as a child
  // notification (reflection). TRUE when the child handled it.
  static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = NULL);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = NULL);
  // Command UI of the child controls (dialog buttons) through pTarget.
  void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

// Operations: geometry
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
  enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
  virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
  void CenterWindow(CWnd* pAlternateOwner = NULL);
  void BringWindowToTop();
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
  int GetWindowRgn(HRGN hRgn) const;

  // Layout of control bars: every child with an id in [nIDFirst, nIDLast]
  // and a permanent object gets WM_SIZEPARENT and takes its part of the
  // client rectangle; the child nIDLeftOver gets what is left. reposQuery
  // moves nothing and reports the rectangle left (bStretch) or the total
  // size of the bars in lpRectParam.
  enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2, reposNoPosLeftOver = 0x8000 };
  void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver,
                      UINT nFlag = reposDefault, LPRECT lpRectParam = NULL,
                      LPCRECT lpRectClient = NULL, BOOL bStretch = TRUE);

// Operations: state
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  CWnd* SetFocus();
  CWnd* SetCapture();
  // Activates the top-level parent of a child window unless it is already
  // active or disabled.
  void ActivateTopParent();

// Operations: painting
  CDC* GetDC();
  CDC* GetWindowDC();
  CDC* GetDCEx(CRgn* prgnClip, DWORD flags);
  int ReleaseDC(CDC* pDC);
  CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
  void EndPaint(LPPAINTSTRUCT lpPaint);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void ValidateRgn(CRgn* pRgn);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
  int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
  void SetRedraw(BOOL bRedraw = TRUE);
  BOOL LockWindowUpdate();
  void UnlockWindowUpdate();
  void Print(CDC* pDC, DWORD dwFlags) const;
  void PrintClient(CDC* pDC, DWORD dwFlags) const;

// Operations: timers, text, fonts, icons, menus
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = NULL);
  BOOL KillTimer(UINT_PTR nIDEvent);
  void SetWindowText(LPCSTR lpszString);
  int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* pMenu);
  CMenu* GetSystemMenu(BOOL bRevert) const;
  void DrawMenuBar();
  int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = NULL, UINT nType = MB_OK);

// Operations: dialog items
  void SetDlgItemText(int nID, LPCSTR lpszString);
  int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  // Runs dialog-init data (resource type 240): list and combo box strings.
  BOOL ExecuteDlgInit(LPCSTR lpszResourceName);
  BOOL ExecuteDlgInit(LPVOID lpResource);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

// Operations: scrolling
  int GetScrollPos(int nBar) const;
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
  void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  // The largest position of the bar: nMax - nPage + 1 from its range and
  // page (nMin is not subtracted), nMax when the page cannot be read.
  int GetScrollLimit(int nBar);
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL);
  int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip,
                     CRgn* prgnUpdate, LPRECT lpRectUpdate, UINT flags);
  // The scroll bar control that stands for the window's own bar, or NULL.
  virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

// Operations: tool tips
  BOOL EnableToolTips(BOOL bEnable = TRUE);
  BOOL EnableTrackingToolTips(BOOL bEnable = TRUE);
  // Hides the thread's tool tip (bKeys: only when a key was pressed).
  static void PASCAL CancelToolTips(BOOL bKeys = FALSE);
  void FilterToolTipMessage(MSG* pMsg);

// Overrideables
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual WNDPROC* GetSuperWndProcAddr();
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void PostNcDestroy();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A message this control caused in its parent (WM_COMMAND, WM_NOTIFY,
  // WM_DRAWITEM, WM_CTLCOLOR*, ...), given to it first. TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void DoDataExchange(CDataExchange* pDX);
  // A tool the point is over (TOOLINFO filled, text allocated with malloc
  // or LPSTR_TEXTCALLBACK), or -1.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  virtual void OnFinalRelease();

// Implementation
  int RunModalLoop(DWORD dwFlags = 0);
  // The message being handled, to its default procedure.
  LRESULT Default();
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  static BOOL PASCAL GrayCtlColor(HDC hDC, HWND hWnd, UINT nCtlColor, HBRUSH hbrGray, COLORREF clrText);

// Message handlers: each passes its message to the default procedure
// unless stated otherwise.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnNcDestroy();
  void OnClose();
  void OnPaint();
  void OnNcPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnMove(int x, int y);
  void OnSizing(UINT fwSide, LPRECT pRect);
  void OnMoving(UINT fwSide, LPRECT pRect);
  void OnEnterSizeMove();
  void OnExitSizeMove();
  void OnTimer(UINT_PTR nIDEvent);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnRButtonDblClk(UINT nFlags, CPoint point);
  void OnMButtonDown(UINT nFlags, CPoint point);
  void OnMButtonUp(UINT nFlags, CPoint point);
  void OnMButtonDblClk(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseHover(UINT nFlags, CPoint point);
  void OnMouseLeave();
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  LRESULT OnNcHitTest(CPoint point);
  void OnNcLButtonDown(UINT nHitTest, CPoint point);
  void OnNcLButtonUp(UINT nHitTest, CPoint point);
  void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  void OnNcRButtonDown(UINT nHitTest, CPoint point);
  void OnNcRButtonUp(UINT nHitTest, CPoint point);
  void OnNcRButtonDblClk(UINT nHitTest, CPoint point);
  void OnNcMButtonDown(UINT nHitTest, CPoint point);
  void OnNcMButtonUp(UINT nHitTest, CPoint point);
  void OnNcMButtonDblClk(UINT nHitTest, CPoint point);
  void OnNcMouseMove(UINT nHitTest, CPoint point);
  void OnNcMouseHover(UINT nHitTest, CPoint point);
  void OnNcMouseLeave();
  void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  BOOL OnNcActivate(BOOL bActive);
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  void OnChildActivate();
  void OnSetFocus(CWnd* pOldWnd);
  void OnKillFocus(CWnd* pNewWnd);
  void OnCaptureChanged(CWnd* pWnd);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  void OnShowWindow(BOOL bShow, UINT nStatus);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
  void OnContextMenu(CWnd* pWnd, CPoint pos);
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnParentNotify(UINT message, LPARAM lParam);
  void OnInitMenu(CMenu* pMenu);
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
  LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
  void OnEnterIdle(UINT nWhy, CWnd* pWho);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnCancelMode();
  void OnEnable(BOOL bEnable);
  void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
  void OnSysColorChange();
  void OnDisplayChange(UINT nImageDepth, int cxScreen, int cyScreen);
  void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  UINT OnGetDlgCode();
  BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  void OnDropFiles(HDROP hDropInfo);
  BOOL OnQueryNewPalette();
  void OnPaletteChanged(CWnd* pFocusWnd);
  BOOL OnQueryEndSession();
  void OnEndSession(BOOL bEnding);
  LRESULT OnThemeChanged();
  HCURSOR OnQueryDragIcon();
  void OnIconEraseBkgnd(CDC* pDC);

  DECLARE_MESSAGE_MAP()
};

// Creation hook and window procedure -----------------------------------------

// The next window created on this thread is attached to pWnd and
// subclassed to the layer's procedure before its first message.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
// Removes the hook; FALSE when no window was created for it.
BOOL AFXAPI AfxUnhookWindowCreate();
// Makes pWnd's window through the hook: fnCreate asks the system for it
// and answers the window. When none comes of it, pWnd holds no handle and
// PostNcDestroy has run once, however the window was refused (see
// CWnd::Create).
HWND AFXAPI AfxCreateWindowThroughHook(CWnd* pWnd, const std::function<HWND()>& fnCreate);
// Makes the window of pWnd, an object its caller made with new, through
// fnCreate (one of its Create functions); TRUE when it was made. Otherwise,
// or when fnCreate throws, the object is gone, freed exactly once: by its
// own PostNcDestroy when it deletes itself there, else here, its window
// destroyed first when a Create of its own gave up after making it.
BOOL AFXAPI AfxCreateOrDelete(CWnd* pWnd, const std::function<BOOL()>& fnCreate);
// Tells, on this thread, whether an object was deleted while the watch
// lived: a creation that fails may take an object that deletes itself in
// PostNcDestroy with it, and the code after it must not touch it then.
// Watches nest.
class AFX_DELETION_WATCH {
 public:
  explicit AFX_DELETION_WATCH(const CWnd* pWnd);
  ~AFX_DELETION_WATCH();
  AFX_DELETION_WATCH(const AFX_DELETION_WATCH&) = delete;
  AFX_DELETION_WATCH& operator=(const AFX_DELETION_WATCH&) = delete;
  BOOL IsDeleted() const { return m_bDeleted; }

 private:
  friend class CWnd;
  static void NoteDeleted(const CWnd* pWnd);  // from the destructor
  const CWnd* const m_pWnd;
  BOOL m_bDeleted;
  AFX_DELETION_WATCH* const m_pOuter;
};
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
WNDPROC AFXAPI AfxGetAfxWndProc();
// Calls pWnd->WindowProc with the thread's last sent message set, catching
// every exception (reported, the message answered 0 or -1 for WM_CREATE).
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Reports an exception a window procedure caught; the message's result.
LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg);
void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);

// Window classes -------------------------------------------------------------

// A class of the layer's window procedure with these attributes; the name
// is made from them, so the same attributes give the same class.
LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0,
                                  HBRUSH hbrBackground = 0, HICON hIcon = 0);
// Registers the class unless it exists; FALSE on failure.
BOOL AFXAPI AfxRegisterClass(WNDCLASSA* lpWndClass);
