#pragma once
// Message maps, command targets and command user-interface updates.
//
// A class that handles messages declares DECLARE_MESSAGE_MAP() and defines
// its table between BEGIN_MESSAGE_MAP(theClass, baseClass) and
// END_MESSAGE_MAP() with the ON_* entry macros (CWndMessageMap.h holds the
// window-message entries). A table is plain data: each entry names the
// message, the notification code, the control-id range, the handler's
// signature and the handler; the table ends with an entry whose signature
// is AfxSig_end and points at the map of the base class. Dispatch scans the
// tables from the most derived class down to CCmdTarget.
//
// Index: AFX_MSGMAP_ENTRY, AFX_MSGMAP, AfxSig, the map macros, command
// entries, CCmdTarget, CCmdUI.

#include "classlib/CObject.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CMenu;

typedef void (CCmdTarget::*AFX_PMSG)();

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, or WM_COMMAND / WM_NOTIFY
  UINT nCode;     // notification code, CN_UPDATE_COMMAND_UI, or 0
  UINT nID;       // first control or command id (0 for window messages)
  UINT nLastID;   // last id of a range, equal to nID otherwise
  UINT_PTR nSig;  // AfxSig: how to call pfn
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root map
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Handler signatures. The letters after the first underscore are the
// result, the rest the arguments: v void, b BOOL, i int, u UINT, l LRESULT,
// w WPARAM, h handle/pointer record, W CWnd*, D CDC*, M CMenu*, pt CPoint.
enum AfxSig : UINT_PTR {
  AfxSig_end = 0,
  // Commands and notifications
  AfxSig_cmd_v,        // void ()                      ON_COMMAND, ON_CONTROL
  AfxSig_cmd_b,        // BOOL ()                      ON_CONTROL_REFLECT_EX (FALSE lets the parent see it)
  AfxSig_cmd_range,    // void (UINT nID)              ON_COMMAND_RANGE, ON_CONTROL_RANGE
  AfxSig_cmd_ex,       // BOOL (UINT nID)              ON_COMMAND_EX, ON_CONTROL_REFLECT_EX
  AfxSig_cmdui,        // void (CCmdUI*)               ON_UPDATE_COMMAND_UI
  AfxSig_cmdui_range,  // void (CCmdUI*, UINT nID)     ON_UPDATE_COMMAND_UI_RANGE
  AfxSig_notify_v,     // void (NMHDR*, LRESULT*)      ON_NOTIFY, ON_NOTIFY_REFLECT
  AfxSig_notify_b,     // BOOL (NMHDR*, LRESULT*)      ON_NOTIFY_REFLECT_EX
  AfxSig_notify_range, // void (UINT, NMHDR*, LRESULT*) ON_NOTIFY_RANGE
  AfxSig_notify_ex,    // BOOL (UINT, NMHDR*, LRESULT*) ON_NOTIFY_EX(_RANGE)
  // Generic messages
  AfxSig_l_w_l,        // LRESULT (WPARAM, LPARAM)     ON_MESSAGE, ON_REGISTERED_MESSAGE
  // Window messages
  AfxSig_v_v,          // void ()
  AfxSig_b_v,          // BOOL ()
  AfxSig_u_v,          // UINT ()
  AfxSig_l_v,          // LRESULT ()
  AfxSig_h_v,          // a handle ()                   OnQueryDragIcon
  AfxSig_i_CS,         // int (LPCREATESTRUCT)          OnCreate
  AfxSig_b_CS,         // BOOL (LPCREATESTRUCT)         OnNcCreate
  AfxSig_b_D,          // BOOL (CDC*)                   OnEraseBkgnd
  AfxSig_v_D,          // void (CDC*)                   reflected erase helpers
  AfxSig_v_u_ii,       // void (UINT, int, int)         OnSize, OnDisplayChange
  AfxSig_v_ii,         // void (int, int)               OnMove
  AfxSig_v_up,         // void (UINT_PTR)               OnTimer
  AfxSig_v_u_pt,       // void (UINT, CPoint)           mouse buttons, OnMouseMove, non-client mouse
  AfxSig_b_u_s_pt,     // BOOL (UINT, short, CPoint)    OnMouseWheel
  AfxSig_b_W_u_u,      // BOOL (CWnd*, UINT, UINT)      OnSetCursor
  AfxSig_i_W_u_u,      // int (CWnd*, UINT, UINT)       OnMouseActivate
  AfxSig_l_pt,         // LRESULT (CPoint)              OnNcHitTest
  AfxSig_v_b_NCCALC,   // void (BOOL, NCCALCSIZE_PARAMS*) OnNcCalcSize
  AfxSig_b_b,          // BOOL (BOOL)                   OnNcActivate
  AfxSig_v_b,          // void (BOOL)                   OnEnable, OnEndSession
  AfxSig_v_u_W_b,      // void (UINT, CWnd*, BOOL)      OnActivate
  AfxSig_v_b_h,        // void (BOOL, DWORD)            OnActivateApp
  AfxSig_v_W,          // void (CWnd*)                  OnSetFocus, OnKillFocus (window in wParam)
  AfxSig_v_Wl,         // void (CWnd*)                  OnCaptureChanged (window in lParam)
  AfxSig_v_u_Wl,       // void (UINT, CWnd*)            OnEnterIdle
  AfxSig_l_u_u_M,      // LRESULT (UINT, UINT, CMenu*)  OnMenuChar
  AfxSig_v_u_u_u,      // void (UINT, UINT, UINT)       keys and characters
  AfxSig_v_MMI,        // void (MINMAXINFO*)            OnGetMinMaxInfo
  AfxSig_v_POS,        // void (WINDOWPOS*)             OnWindowPosChanging/Changed
  AfxSig_v_b_u,        // void (BOOL, UINT)             OnShowWindow
  AfxSig_hbr_D_W_u,    // HBRUSH (CDC*, CWnd*, UINT)    OnCtlColor
  AfxSig_hbr_D_u,      // HBRUSH (CDC*, UINT)           ON_WM_CTLCOLOR_REFLECT
  AfxSig_v_i_DRAW,     // void (int, LPDRAWITEMSTRUCT)  OnDrawItem
  AfxSig_v_DRAW,       // void (LPDRAWITEMSTRUCT)       DrawItem reflected
  AfxSig_v_i_MEASURE,  // void (int, LPMEASUREITEMSTRUCT) OnMeasureItem
  AfxSig_v_MEASURE,    // void (LPMEASUREITEMSTRUCT)    MeasureItem reflected
  AfxSig_i_i_COMPARE,  // int (int, LPCOMPAREITEMSTRUCT) OnCompareItem
  AfxSig_i_COMPARE,    // int (LPCOMPAREITEMSTRUCT)     CompareItem reflected
  AfxSig_v_i_DELETE,   // void (int, LPDELETEITEMSTRUCT) OnDeleteItem
  AfxSig_v_DELETE,     // void (LPDELETEITEMSTRUCT)     DeleteItem reflected
  AfxSig_v_W_pt,       // void (CWnd*, CPoint)          OnContextMenu
  AfxSig_v_u_l,        // void (UINT, LPARAM)           OnSysCommand, OnParentNotify
  AfxSig_v_M,          // void (CMenu*)                 OnInitMenu
  AfxSig_v_M_u_b,      // void (CMenu*, UINT, BOOL)     OnInitMenuPopup
  AfxSig_v_u_u_hm,     // void (UINT, UINT, HMENU)      OnMenuSelect
  AfxSig_v_u_u_SB,     // void (UINT, UINT, CScrollBar*) OnHScroll, OnVScroll
  AfxSig_v_u_u,        // void (UINT, UINT)             reflected OnHScroll/OnVScroll
  AfxSig_v_u_sz,       // void (UINT, LPCTSTR)          OnSettingChange
  AfxSig_v_i_STYLE,    // void (int, LPSTYLESTRUCT)     OnStyleChanged/Changing
  AfxSig_v_u_pr,       // void (UINT, LPRECT)           OnSizing, OnMoving
  AfxSig_b_HELPINFO,   // BOOL (HELPINFO*)              OnHelpInfo
  AfxSig_v_u_l_PARENT, // void (UINT, LPARAM)           reflected WM_PARENTNOTIFY
  AfxSig_v_hd,         // void (HDROP)                  OnDropFiles
};

// Map declaration ------------------------------------------------------------

// The map accessors are public: layers look up a class's own entries.
#define DECLARE_MESSAGE_MAP()                    \
 public:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();  \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const {                   \
    return GetThisMessageMap();                                         \
  }                                                                     \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                     \
    typedef theClass ThisClass;                                         \
    typedef baseClass TheBaseClass;                                     \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// For class templates: BEGIN_TEMPLATE_MESSAGE_MAP(CMyT, T, CBase<T>).
#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)      \
  template <typename type_name>                                         \
  const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const {        \
    return GetThisMessageMap();                                         \
  }                                                                     \
  template <typename type_name>                                         \
  const AFX_MSGMAP* theClass<type_name>::GetThisMessageMap() {          \
    typedef theClass<type_name> ThisClass;                              \
    typedef baseClass TheBaseClass;                                     \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                               \
      {0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}                             \
    };                                                                  \
    static_assert(sizeof(ThisClass) > 0, "complete class");             \
    static const AFX_MSGMAP messageMap = {                              \
        &TheBaseClass::GetThisMessageMap, &_messageEntries[0]};         \
    return &messageMap;                                                 \
  }

// Handler casts --------------------------------------------------------------

// The entry macros first convert the handler to the exact member type of
// its signature (so a handler of the wrong type does not compile), then to
// the generic AFX_PMSG stored in the table. Dispatch converts it back with
// the signature recorded beside it.
template <class TMember>
struct AfxMemberClass;
template <class TClass, class TResult, class... TArgs>
struct AfxMemberClass<TResult (TClass::*)(TArgs...)> {
  typedef TClass Class;
};

template <class TMember>
inline AFX_PMSG AfxMsgCast(TMember pfn) {
  typedef typename AfxMemberClass<TMember>::Class TClass;
  typedef void (TClass::*TGeneric)();
  return static_cast<AFX_PMSG>(reinterpret_cast<TGeneric>(pfn));
}

// The member type of a handler of function type F, for calls at dispatch.
template <class F>
using AfxMemberOf = F CCmdTarget::*;

#define AFX_MSG_ENTRY(msg, code, id, lastId, sig, type, memberFxn) \
  {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId), (sig),    \
   AfxMsgCast(static_cast<type>(&ThisClass::memberFxn))},

// Command and notification entries -------------------------------------------

// Codes of OnCmdMsg's nCode besides the control notification codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_EVENT ((UINT)(-2))
#define CN_OLEEVENT CN_EVENT
// nCode of OnCmdMsg for WM_NOTIFY: MAKELONG(notification code, WM_NOTIFY).
#define WM_REFLECT_BASE 0xBC00

typedef void (CCmdTarget::*AFX_PMSG_CMDUI)(CCmdUI*);

#define ON_COMMAND(id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSig_cmd_v, void (ThisClass::*)(), memberFxn)
#define ON_COMMAND_EX(id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSig_cmd_ex, BOOL (ThisClass::*)(UINT), memberFxn)
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSig_cmd_range, void (ThisClass::*)(UINT), memberFxn)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSig_cmd_ex, BOOL (ThisClass::*)(UINT), memberFxn)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, AfxSig_cmdui, void (ThisClass::*)(CCmdUI*), memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, AfxSig_cmdui_range, void (ThisClass::*)(CCmdUI*, UINT), memberFxn)

#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, wNotifyCode, id, id, AfxSig_cmd_v, void (ThisClass::*)(), memberFxn)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, wNotifyCode, id, idLast, AfxSig_cmd_range, void (ThisClass::*)(UINT), memberFxn)
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
  AFX_MSG_ENTRY(WM_NOTIFY, wNotifyCode, id, id, AfxSig_notify_v, void (ThisClass::*)(NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast, AfxSig_notify_range, void (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
  AFX_MSG_ENTRY(WM_NOTIFY, wNotifyCode, id, id, AfxSig_notify_ex, BOOL (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
  AFX_MSG_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast, AfxSig_notify_ex, BOOL (ThisClass::*)(UINT, NMHDR*, LRESULT*), memberFxn)

// Reflected notifications: handled by the control's own object.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, AfxSig_cmd_v, void (ThisClass::*)(), memberFxn)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, AfxSig_cmd_b, BOOL (ThisClass::*)(), memberFxn)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, AfxSig_notify_v, void (ThisClass::*)(NMHDR*, LRESULT*), memberFxn)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, AfxSig_notify_b, BOOL (ThisClass::*)(NMHDR*, LRESULT*), memberFxn)

// Button, edit, combo box and list box notifications.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// Generic messages.
#define ON_MESSAGE(message, memberFxn) \
  AFX_MSG_ENTRY(message, 0, 0, 0, AfxSig_l_w_l, LRESULT (ThisClass::*)(WPARAM, LPARAM), memberFxn)
// The registered message's number is read at dispatch from the UINT the
// entry points at (registered numbers are only known at run time).
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                      \
  {0xC000, 0, 0, 0, (UINT_PTR)(&nMessageVariable),                              \
   AfxMsgCast(static_cast<LRESULT (ThisClass::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn))},

// Command targets ------------------------------------------------------------

// Extra information of OnCmdMsg for the two routing uses: finding out
// whether a handler exists (without calling it).
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSG pmf;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget();
  ~CCmdTarget() override;

// Overrideables
  // Routes a command (nCode CN_COMMAND or a control notification, pExtra
  // NULL), an update (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI*) or a
  // notification (nCode MAKELONG(code, WM_NOTIFY), pExtra an
  // AFX_NOTIFY*) through this object's tables. With pHandlerInfo, only
  // reports the handler found. TRUE when handled.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                        AFX_CMDHANDLERINFO* pHandlerInfo);

  // Map of the object's class; entries of base maps follow pfnGetBaseMap.
  virtual const AFX_MSGMAP* GetMessageMap() const;
  static const AFX_MSGMAP* GetThisMessageMap();

// Implementation
  // First entry of one map (not its bases) for a message, code and id;
  // nID matches an entry whose range contains it.
  static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry,
                                                  UINT nMsg, UINT nCode, UINT nID);
  // First matching entry in the map and its bases, most derived first.
  static const AFX_MSGMAP_ENTRY* FindMessageEntryInMaps(const AFX_MSGMAP* pMap,
                                                        UINT nMsg, UINT nCode, UINT nID);

 protected:
  // Calls a command, update or notify handler of the kinds above.
  static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn,
                             void* pExtra, UINT_PTR nSig,
                             AFX_CMDHANDLERINFO* pHandlerInfo);
};

// pExtra of OnCmdMsg for WM_NOTIFY.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Command user-interface updates ---------------------------------------------

// One menu item, tool button or control whose state a command's update
// handler sets. The owner fills m_nID (and the menu fields or m_pOther) and
// calls DoUpdate.
class CCmdUI {
 public:
  CCmdUI();
  virtual ~CCmdUI() {}

// Attributes
  UINT m_nID;
  UINT m_nIndex;        // menu item or button index
  CMenu* m_pMenu;       // the menu being updated, or NULL
  CMenu* m_pSubMenu;    // sub-menu of the item, or NULL
  CWnd* m_pOther;       // the window being updated (not a menu), or NULL
  BOOL m_bEnableChanged;    // Enable was called
  BOOL m_bContinueRouting;  // a handler asked to route further
  UINT m_nIndexMax;     // menu item count, for iteration
  CMenu* m_pParentMenu; // the menu holding a popup's item, or NULL

// Overrideables
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(LPCSTR lpszText);

// Operations
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Routes the update to pTarget. When no handler exists and
  // bDisableIfNoHndler is set, the item is disabled (except system
  // commands, which the system handles itself). TRUE when a handler ran.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
