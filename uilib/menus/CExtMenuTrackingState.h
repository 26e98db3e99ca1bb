#pragma once
// CExtMenuTrackingState: the one process-wide record of the popup menu being
// tracked (CExtPopupMenuWnd::g_TrackingState).
//
// While a menu is shown the library does not capture the mouse. The state
// names the tracked top-level popup and the popup of its chain that takes
// the input (the keyboard-focus popup, normally the deepest open sub-menu),
// and holds a thread WH_MOUSE and a thread WH_KEYBOARD hook
// (CExtPopupMenuWnd::MouseHookProc and KeyboardHookProc) that hand every
// mouse and keyboard message of the user-interface thread to that popup
// before it reaches its window.
//
// Ownership: the state owns the top menu from SetTrackedMenu on; Reset
// destroys its window and deletes it (a menu that fades out deletes itself
// when its fade ends). It also owns the tip balloon that popup menus, bars,
// tab strips and buttons share.

#include <windows.h>

class CExtPopupMenuTipWnd;
class CExtPopupMenuWnd;

class CExtMenuTrackingState {
 public:
  CExtMenuTrackingState();
  // At program exit: resets the state and deletes the shared tip.
  ~CExtMenuTrackingState();
  CExtMenuTrackingState(const CExtMenuTrackingState&) = delete;
  CExtMenuTrackingState& operator=(const CExtMenuTrackingState&) = delete;

// Attributes
  // No top menu: nothing is tracked.
  bool IsVacant() const { return m_pTopMenu == NULL; }
  bool IsResetting() const { return (m_nFlags & FLAG_RESETTING) != 0; }
  // The tracked top-level popup, whatever the state of its window.
  CExtPopupMenuWnd* GetTopMenu() const { return m_pTopMenu; }
  // NULL while nothing is tracked.
  CExtPopupMenuWnd* GetKeyboardFocusPopup() const;
  CExtPopupMenuWnd* GetAnimatingPopup() const;
  bool AreHooksInstalled() const { return m_hHookMouse != NULL || m_hHookKeyboard != NULL; }
  // One of the two hooks is handling a message now.
  bool IsInsideHook() const { return m_nHookDepth > 0; }
  // The shared tip balloon, made on the first call; never NULL.
  CExtPopupMenuTipWnd* GetSharedTip();
  // The shared tip when it has been made, else NULL; makes nothing.
  CExtPopupMenuTipWnd* PeekSharedTip() const { return m_pSharedTip; }

// Operations
  // Makes the popup the tracked menu and installs the hooks. The popup that
  // is tracked already is kept as it is; another one ends tracking first.
  // NULL only ends tracking.
  void SetTrackedMenu(CExtPopupMenuWnd* pPopup);
  // Ends tracking: hides the shared tip, closes and deletes the top menu
  // (or leaves a fading one to its fade) and removes the hooks. A reset
  // asked for while one runs does nothing.
  void Reset();

// Implementation: set by the popups of the tracked chain
  void SetKeyboardFocusPopup(CExtPopupMenuWnd* pPopup) { m_pKeyboardFocusPopup = pPopup; }
  void SetAnimatingPopup(CExtPopupMenuWnd* pPopup) { m_pAnimatingPopup = pPopup; }
  // Where the command that ends the menu is written; NULL: nobody asked.
  UINT* GetResultPtr() const { return m_pResultCmdID; }
  void SetResultPtr(UINT* pResultCmdID) { m_pResultCmdID = pResultCmdID; }
  // Lets go of every pointer to a popup that is being deleted.
  void ForgetPopup(const CExtPopupMenuWnd* pPopup);
  // A press outside the menu closed it and goes on to hWndPressed: its
  // release (nReleaseMessage, the client button-up of the same button) is
  // to be eaten when it comes. Tracking ends before that release arrives,
  // so the mouse hook stays until it has come (or a new press or menu
  // makes the wait pointless).
  void ExpectClosingRelease(UINT nReleaseMessage, HWND hWndPressed);
  // The awaited release: its client button-up, 0 when none is awaited.
  UINT GetClosingRelease() const { return m_nClosingRelease; }
  HWND GetClosingPressWindow() const { return m_hWndClosingPress; }
  // Stops waiting; removes the mouse hook when nothing is tracked.
  void ForgetClosingRelease();

 private:
  enum : BYTE { FLAG_RESETTING = 0x01 };
  friend class CExtPopupMenuWnd;  // its hook procedures

  void InstallHooks();
  void RemoveHooks();

  BYTE m_nFlags;
  CExtPopupMenuTipWnd* m_pSharedTip;
  CExtPopupMenuWnd* m_pTopMenu;
  CExtPopupMenuWnd* m_pKeyboardFocusPopup;
  CExtPopupMenuWnd* m_pAnimatingPopup;
  HHOOK m_hHookMouse;
  HHOOK m_hHookKeyboard;
  UINT* m_pResultCmdID;
  INT m_nHookDepth;
  UINT m_nClosingRelease;
  HWND m_hWndClosingPress;
};
