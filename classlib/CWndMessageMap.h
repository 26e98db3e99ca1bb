#pragma once
// Entry macros of the window messages for message maps (see CCmdTarget.h).
// Each entry names the handler CWnd declares for the message, with its
// fixed signature; a derived class overrides the handler and adds the entry.
// Generated from one table with CWnd's handler declarations: keep in step.

#include "classlib/CCmdTarget.h"

// WM_CTLCOLOR* messages are all dispatched to the WM_CTLCOLOR entry.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

#define ON_WM_CREATE() \
  AFX_MSG_ENTRY(WM_CREATE, 0, 0, 0, AfxSig_i_CS, int (ThisClass::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE() \
  AFX_MSG_ENTRY(WM_NCCREATE, 0, 0, 0, AfxSig_b_CS, BOOL (ThisClass::*)(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY() \
  AFX_MSG_ENTRY(WM_DESTROY, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnDestroy)
#define ON_WM_NCDESTROY() \
  AFX_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnNcDestroy)
#define ON_WM_CLOSE() \
  AFX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnClose)
#define ON_WM_PAINT() \
  AFX_MSG_ENTRY(WM_PAINT, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnPaint)
#define ON_WM_NCPAINT() \
  AFX_MSG_ENTRY(WM_NCPAINT, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnNcPaint)
#define ON_WM_ERASEBKGND() \
  AFX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, AfxSig_b_D, BOOL (ThisClass::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() \
  AFX_MSG_ENTRY(WM_SIZE, 0, 0, 0, AfxSig_v_u_ii, void (ThisClass::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() \
  AFX_MSG_ENTRY(WM_MOVE, 0, 0, 0, AfxSig_v_ii, void (ThisClass::*)(int, int), OnMove)
#define ON_WM_SIZING() \
  AFX_MSG_ENTRY(WM_SIZING, 0, 0, 0, AfxSig_v_u_pr, void (ThisClass::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVING() \
  AFX_MSG_ENTRY(WM_MOVING, 0, 0, 0, AfxSig_v_u_pr, void (ThisClass::*)(UINT, LPRECT), OnMoving)
#define ON_WM_ENTERSIZEMOVE() \
  AFX_MSG_ENTRY(WM_ENTERSIZEMOVE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() \
  AFX_MSG_ENTRY(WM_EXITSIZEMOVE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnExitSizeMove)
#define ON_WM_TIMER() \
  AFX_MSG_ENTRY(WM_TIMER, 0, 0, 0, AfxSig_v_up, void (ThisClass::*)(UINT_PTR), OnTimer)
#define ON_WM_LBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() \
  AFX_MSG_ENTRY(WM_LBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() \
  AFX_MSG_ENTRY(WM_RBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_RBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_MBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() \
  AFX_MSG_ENTRY(WM_MBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_MBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() \
  AFX_MSG_ENTRY(WM_MOUSEMOVE, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSEHOVER() \
  AFX_MSG_ENTRY(WM_MOUSEHOVER, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnMouseHover)
#define ON_WM_MOUSELEAVE() \
  AFX_MSG_ENTRY(WM_MOUSELEAVE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnMouseLeave)
#define ON_WM_MOUSEWHEEL() \
  AFX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, AfxSig_b_u_s_pt, BOOL (ThisClass::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_SETCURSOR() \
  AFX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, AfxSig_b_W_u_u, BOOL (ThisClass::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_MOUSEACTIVATE() \
  AFX_MSG_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0, AfxSig_i_W_u_u, int (ThisClass::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_NCHITTEST() \
  AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, AfxSig_l_pt, LRESULT (ThisClass::*)(CPoint), OnNcHitTest)
#define ON_WM_NCLBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_NCLBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() \
  AFX_MSG_ENTRY(WM_NCLBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_NCLBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_NCRBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() \
  AFX_MSG_ENTRY(WM_NCRBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcRButtonUp)
#define ON_WM_NCRBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_NCRBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcRButtonDblClk)
#define ON_WM_NCMBUTTONDOWN() \
  AFX_MSG_ENTRY(WM_NCMBUTTONDOWN, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() \
  AFX_MSG_ENTRY(WM_NCMBUTTONUP, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcMButtonUp)
#define ON_WM_NCMBUTTONDBLCLK() \
  AFX_MSG_ENTRY(WM_NCMBUTTONDBLCLK, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcMButtonDblClk)
#define ON_WM_NCMOUSEMOVE() \
  AFX_MSG_ENTRY(WM_NCMOUSEMOVE, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcMouseMove)
#define ON_WM_NCMOUSEHOVER() \
  AFX_MSG_ENTRY(WM_NCMOUSEHOVER, 0, 0, 0, AfxSig_v_u_pt, void (ThisClass::*)(UINT, CPoint), OnNcMouseHover)
#define ON_WM_NCMOUSELEAVE() \
  AFX_MSG_ENTRY(WM_NCMOUSELEAVE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnNcMouseLeave)
#define ON_WM_NCCALCSIZE() \
  AFX_MSG_ENTRY(WM_NCCALCSIZE, 0, 0, 0, AfxSig_v_b_NCCALC, void (ThisClass::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_NCACTIVATE() \
  AFX_MSG_ENTRY(WM_NCACTIVATE, 0, 0, 0, AfxSig_b_b, BOOL (ThisClass::*)(BOOL), OnNcActivate)
#define ON_WM_ACTIVATE() \
  AFX_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0, AfxSig_v_u_W_b, void (ThisClass::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_ACTIVATEAPP() \
  AFX_MSG_ENTRY(WM_ACTIVATEAPP, 0, 0, 0, AfxSig_v_b_h, void (ThisClass::*)(BOOL, DWORD), OnActivateApp)
#define ON_WM_CHILDACTIVATE() \
  AFX_MSG_ENTRY(WM_CHILDACTIVATE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnChildActivate)
#define ON_WM_SETFOCUS() \
  AFX_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, AfxSig_v_W, void (ThisClass::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() \
  AFX_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, AfxSig_v_W, void (ThisClass::*)(CWnd*), OnKillFocus)
#define ON_WM_CAPTURECHANGED() \
  AFX_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, 0, AfxSig_v_Wl, void (ThisClass::*)(CWnd*), OnCaptureChanged)
#define ON_WM_KEYDOWN() \
  AFX_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() \
  AFX_MSG_ENTRY(WM_KEYUP, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SYSKEYDOWN() \
  AFX_MSG_ENTRY(WM_SYSKEYDOWN, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() \
  AFX_MSG_ENTRY(WM_SYSKEYUP, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_CHAR() \
  AFX_MSG_ENTRY(WM_CHAR, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCHAR() \
  AFX_MSG_ENTRY(WM_SYSCHAR, 0, 0, 0, AfxSig_v_u_u_u, void (ThisClass::*)(UINT, UINT, UINT), OnSysChar)
#define ON_WM_GETMINMAXINFO() \
  AFX_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, AfxSig_v_MMI, void (ThisClass::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_WINDOWPOSCHANGING() \
  AFX_MSG_ENTRY(WM_WINDOWPOSCHANGING, 0, 0, 0, AfxSig_v_POS, void (ThisClass::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() \
  AFX_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0, AfxSig_v_POS, void (ThisClass::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_SHOWWINDOW() \
  AFX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, AfxSig_v_b_u, void (ThisClass::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_CTLCOLOR() \
  AFX_MSG_ENTRY(WM_CTLCOLOR, 0, 0, 0, AfxSig_hbr_D_W_u, HBRUSH (ThisClass::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM() \
  AFX_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, AfxSig_v_i_DRAW, void (ThisClass::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
  AFX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0, AfxSig_v_i_MEASURE, void (ThisClass::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM() \
  AFX_MSG_ENTRY(WM_COMPAREITEM, 0, 0, 0, AfxSig_i_i_COMPARE, int (ThisClass::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM() \
  AFX_MSG_ENTRY(WM_DELETEITEM, 0, 0, 0, AfxSig_v_i_DELETE, void (ThisClass::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_CONTEXTMENU() \
  AFX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0, AfxSig_v_W_pt, void (ThisClass::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_SYSCOMMAND() \
  AFX_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, AfxSig_v_u_l, void (ThisClass::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_PARENTNOTIFY() \
  AFX_MSG_ENTRY(WM_PARENTNOTIFY, 0, 0, 0, AfxSig_v_u_l, void (ThisClass::*)(UINT, LPARAM), OnParentNotify)
#define ON_WM_INITMENU() \
  AFX_MSG_ENTRY(WM_INITMENU, 0, 0, 0, AfxSig_v_M, void (ThisClass::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP() \
  AFX_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0, AfxSig_v_M_u_b, void (ThisClass::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
  AFX_MSG_ENTRY(WM_MENUSELECT, 0, 0, 0, AfxSig_v_u_u_hm, void (ThisClass::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_MENUCHAR() \
  AFX_MSG_ENTRY(WM_MENUCHAR, 0, 0, 0, AfxSig_l_u_u_M, LRESULT (ThisClass::*)(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_ENTERIDLE() \
  AFX_MSG_ENTRY(WM_ENTERIDLE, 0, 0, 0, AfxSig_v_u_Wl, void (ThisClass::*)(UINT, CWnd*), OnEnterIdle)
#define ON_WM_HSCROLL() \
  AFX_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, AfxSig_v_u_u_SB, void (ThisClass::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
  AFX_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, AfxSig_v_u_u_SB, void (ThisClass::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_CANCELMODE() \
  AFX_MSG_ENTRY(WM_CANCELMODE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnCancelMode)
#define ON_WM_ENABLE() \
  AFX_MSG_ENTRY(WM_ENABLE, 0, 0, 0, AfxSig_v_b, void (ThisClass::*)(BOOL), OnEnable)
#define ON_WM_SETTINGCHANGE() \
  AFX_MSG_ENTRY(WM_SETTINGCHANGE, 0, 0, 0, AfxSig_v_u_sz, void (ThisClass::*)(UINT, LPCSTR), OnSettingChange)
#define ON_WM_SYSCOLORCHANGE() \
  AFX_MSG_ENTRY(WM_SYSCOLORCHANGE, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), OnSysColorChange)
#define ON_WM_DISPLAYCHANGE() \
  AFX_MSG_ENTRY(WM_DISPLAYCHANGE, 0, 0, 0, AfxSig_v_u_ii, void (ThisClass::*)(UINT, int, int), OnDisplayChange)
#define ON_WM_STYLECHANGED() \
  AFX_MSG_ENTRY(WM_STYLECHANGED, 0, 0, 0, AfxSig_v_i_STYLE, void (ThisClass::*)(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_STYLECHANGING() \
  AFX_MSG_ENTRY(WM_STYLECHANGING, 0, 0, 0, AfxSig_v_i_STYLE, void (ThisClass::*)(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_GETDLGCODE() \
  AFX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, AfxSig_u_v, UINT (ThisClass::*)(), OnGetDlgCode)
#define ON_WM_HELPINFO() \
  AFX_MSG_ENTRY(WM_HELPINFO, 0, 0, 0, AfxSig_b_HELPINFO, BOOL (ThisClass::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_DROPFILES() \
  AFX_MSG_ENTRY(WM_DROPFILES, 0, 0, 0, AfxSig_v_hd, void (ThisClass::*)(HDROP), OnDropFiles)
#define ON_WM_QUERYNEWPALETTE() \
  AFX_MSG_ENTRY(WM_QUERYNEWPALETTE, 0, 0, 0, AfxSig_b_v, BOOL (ThisClass::*)(), OnQueryNewPalette)
#define ON_WM_PALETTECHANGED() \
  AFX_MSG_ENTRY(WM_PALETTECHANGED, 0, 0, 0, AfxSig_v_W, void (ThisClass::*)(CWnd*), OnPaletteChanged)
#define ON_WM_QUERYENDSESSION() \
  AFX_MSG_ENTRY(WM_QUERYENDSESSION, 0, 0, 0, AfxSig_b_v, BOOL (ThisClass::*)(), OnQueryEndSession)
#define ON_WM_ENDSESSION() \
  AFX_MSG_ENTRY(WM_ENDSESSION, 0, 0, 0, AfxSig_v_b, void (ThisClass::*)(BOOL), OnEndSession)
#define ON_WM_THEMECHANGED() \
  AFX_MSG_ENTRY(WM_THEMECHANGED, 0, 0, 0, AfxSig_l_v, LRESULT (ThisClass::*)(), OnThemeChanged)
#define ON_WM_QUERYDRAGICON() \
  AFX_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, AfxSig_h_v, HCURSOR (ThisClass::*)(), OnQueryDragIcon)
#define ON_WM_ICONERASEBKGND() \
  AFX_MSG_ENTRY(WM_ICONERASEBKGND, 0, 0, 0, AfxSig_v_D, void (ThisClass::*)(CDC*), OnIconEraseBkgnd)

// Reflected messages, handled by the control that caused them.
#define ON_WM_CTLCOLOR_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_hbr_D_u, HBRUSH (ThisClass::*)(CDC*, UINT), CtlColor)
#define ON_WM_DRAWITEM_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, AfxSig_v_DRAW, void (ThisClass::*)(LPDRAWITEMSTRUCT), DrawItem)
#define ON_WM_MEASUREITEM_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, AfxSig_v_MEASURE, void (ThisClass::*)(LPMEASUREITEMSTRUCT), MeasureItem)
#define ON_WM_COMPAREITEM_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMPAREITEM, 0, 0, 0, AfxSig_i_COMPARE, int (ThisClass::*)(LPCOMPAREITEMSTRUCT), CompareItem)
#define ON_WM_DELETEITEM_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_DELETEITEM, 0, 0, 0, AfxSig_v_DELETE, void (ThisClass::*)(LPDELETEITEMSTRUCT), DeleteItem)
#define ON_WM_HSCROLL_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0, AfxSig_v_u_u, void (ThisClass::*)(UINT, UINT), HScroll)
#define ON_WM_VSCROLL_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0, AfxSig_v_u_u, void (ThisClass::*)(UINT, UINT), VScroll)
#define ON_WM_PARENTNOTIFY_REFLECT() \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_PARENTNOTIFY, 0, 0, 0, AfxSig_v_u_l_PARENT, void (ThisClass::*)(UINT, LPARAM), ParentNotify)

// A message whose handler takes and returns nothing; the result is 0.
#define ON_MESSAGE_VOID(message, memberFxn) \
  AFX_MSG_ENTRY(message, 0, 0, 0, AfxSig_v_v, void (ThisClass::*)(), memberFxn)
