#pragma once
// The window-state layer of the resizable dialog, and what it is made of:
//   CExtWSGripper  the size-gripper child window in the client area's
//                  bottom-right corner
//   CExtWSBase     the layer's state and every step that does not depend on
//                  the dialog class: placement in the application profile,
//                  the themed system menu, the themed background and the
//                  control colours
//   CExtWS<>       the layer itself, a class template over the dialog base
//
// Saved placement: the application profile string "%d,%d,%d,%d,%d,%d" holds
// the normal rectangle (workspace coordinates), the show command and the
// placement flags. It is untrusted registry text: numbers are range-checked,
// a minimised or hidden state opens normal (maximised when the
// restore-to-maximised flag is set), reversed and empty rectangles are
// refused, and the window is kept within its size limits with its caption on
// a monitor's work area.

#include "classlib/CDialog.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"

class CExtPaintManager;

// CExtWSGripper ---------------------------------------------------------------------

class CExtWSGripper : public CWnd {
  DECLARE_DYNAMIC(CExtWSGripper)

 public:
  CExtWSGripper();
  ~CExtWSGripper() override;

// Overrideables
  virtual CExtPaintManager* GetGripperPaintManager();
  virtual void DrawSizeGripper(CDC& dc);

// Operations
  // Creates the gripper once in the parent's bottom-right corner, shown or
  // hidden; false when the class or the window cannot be made.
  bool CreateInParent(CWnd* pWndParent, bool bShow);
  // Moves it (not resizing it) back into the parent's corner and repaints it.
  void MoveToCorner();

// Implementation
  static const char* const g_szClassName;  // "Vantrex-SizeGripper"

 protected:
// CWnd overrides
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// CExtWSBase ------------------------------------------------------------------------

class CExtWSBase {
 public:
  // Window-state flags.
  enum e_WsFlags_t : BYTE {
    __EWSF_SAVE_PLACEMENT = 0x02,   // save the placement on WM_DESTROY
    __EWSF_SYSMENU_TRACKING = 0x04, // the themed system menu is up
    __EWSF_GRIPPER_VISIBLE = 0x08,  // the gripper is to be shown
  };
  static const char* const PLACEMENT_FORMAT;  // "%d,%d,%d,%d,%d,%d"

  CExtWSBase();
  virtual ~CExtWSBase();

// Attributes
  CString m_strPlacementSection;
  CString m_strPlacementEntry;
  BYTE m_nWsFlags;
  CExtWSGripper m_wndGripper;

// Placement text (no window involved)
  // The six fields of a placement; false when it cannot be formatted.
  static CString FormatPlacement(const WINDOWPLACEMENT& wp);
  // Reads the six fields into wp (the other fields stay): false for fewer
  // than six numbers, a number out of the int range, or a rectangle with
  // right <= left or bottom <= top. Text after the sixth field is ignored.
  // A saved state other than normal or maximised is turned into normal, or
  // maximised when the restore-to-maximised flag is set.
  static bool ParsePlacement(LPCTSTR lpszText, WINDOWPLACEMENT& wp);
  // A window rectangle (screen coordinates) made reachable: its size at
  // least szMin and at most the nearest work area (the one it overlaps most,
  // else the closest); its place kept while its caption band (the top
  // nCaption pixels) lies on the work areas, else moved, not resized, into
  // the nearest one.
  static CRect FitPlacementRect(const RECT& rcWindow, SIZE szMin, int nCaption,
                                const RECT* pWorkAreas, int nWorkAreas);
  // FitPlacementRect for the normal rectangle (workspace coordinates) over
  // the work areas of every monitor.
  static void KeepPlacementOnMonitor(WINDOWPLACEMENT& wp, SIZE szMin, int nCaption);

// Steps of the layer
  void SavePlacement(CWnd* pWnd);
  void LoadPlacement(CWnd* pWnd, bool bHide);
  bool TrackSystemMenu(CWnd* pWnd, const POINT* pptScreen, bool bSelectFirst, UINT nTimerId);
  void OnSystemMenuTimer(CWnd* pWnd, UINT nTimerId);

  // What Alt+Space in pre-translation does: __ESMK_NONE for other messages,
  // else __ESMK_EAT (a popup dialog eats it) or __ESMK_PASS, with
  // __ESMK_OPEN added when the menu is to open.
  enum e_SysMenuKey_t { __ESMK_NONE = 0, __ESMK_PASS = 1, __ESMK_EAT = 2, __ESMK_OPEN = 4 };
  static int ClassifySystemMenuKey(CWnd* pWnd, const MSG* pMsg);
  // What a non-client button message does to the themed system menu: not
  // the layer's (__ENCB_NONE), eaten, or opened below the caption's left end
  // or at the cursor (*pptCursor).
  enum e_NcButton_t {
    __ENCB_NONE,
    __ENCB_EAT,
    __ENCB_OPEN_BELOW_CAPTION,
    __ENCB_OPEN_AT_CURSOR,
  };
  static int ClassifyNcButton(CWnd* pWnd, UINT message, WPARAM wParam, POINT* pptCursor);
  void SetGripperVisible(CWnd* pWnd, bool bShow);
  void CreateSizeGripper(CWnd* pWnd);
  void OnWindowPosChanged(CWnd* pWnd, const WINDOWPOS* pPos);

  // The themed background and control colours (the message rows of the
  // layer); pfnBase runs the class library's window procedure.
  typedef LRESULT (*PFN_BASE_PROC)(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT HandlePaint(CWnd* pWnd);
  static LRESULT HandleEraseBkgnd(CWnd* pWnd, WPARAM wParam, LPARAM lParam, PFN_BASE_PROC pfnBase);
  static LRESULT HandleCtlColor(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                LRESULT lBaseResult);
  static void HandlePrint(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Helpers
  // The handler of the message in the class's own message map (not in the
  // maps of its bases), or NULL.
  static const AFX_MSGMAP_ENTRY* FindOwnMapHandler(CWnd* pWnd, UINT message);
  static LRESULT CallOwnMapHandler(CWnd* pWnd, const AFX_MSGMAP_ENTRY* pEntry, WPARAM wParam,
                                   LPARAM lParam);
  // The one solid brush of logical colour 1000 shared by every dialog; NULL
  // when it cannot be made (the next use tries again).
  static HBRUSH GetSharedDialogBrush(CWnd* pWnd);
  static bool IsBackgroundThemed(CWnd* pWnd);
};

// CExtWS<> --------------------------------------------------------------------------

// TBase is a class-library dialog; nTimerId the id of the timer that polls
// the themed system menu.
template <class TBase, UINT nTimerId>
class CExtWS : public TBase, public CExtWSBase {
 public:
  enum { ID_TIMER_SYSMENU = nTimerId };

  CExtWS() {}
  CExtWS(UINT nIDTemplate, CWnd* pParentWnd) : TBase(nIDTemplate, pParentWnd) {}

// Overrideables
  virtual void SetGripperVisible(bool bShow) { CExtWSBase::SetGripperVisible(this, bShow); }
  virtual void SavePlacementToProfile() { SavePlacement(this); }
  virtual void LoadPlacementFromProfile(bool bHide) { LoadPlacement(this, bHide); }
  virtual void EnablePlacementPersistence(LPCTSTR lpszSection, LPCTSTR lpszEntry,
                                          bool bHide = false) {
    m_strPlacementSection = lpszSection != NULL ? lpszSection : "";
    m_strPlacementEntry = lpszEntry != NULL ? lpszEntry : "";
    m_nWsFlags |= __EWSF_SAVE_PLACEMENT;
    if (this->GetSafeHwnd() != NULL && ::IsWindow(this->GetSafeHwnd()))
      LoadPlacementFromProfile(bHide);
  }
  virtual void DisablePlacementPersistence() { m_nWsFlags &= BYTE(~__EWSF_SAVE_PLACEMENT); }
  virtual bool TrackSystemMenu(const POINT* pptScreen, bool bSelectFirst) {
    return CExtWSBase::TrackSystemMenu(this, pptScreen, bSelectFirst, nTimerId);
  }
  virtual void CreateSizeGripper() { CExtWSBase::CreateSizeGripper(this); }

// CWnd overrides
  BOOL PreTranslateMessage(MSG* pMsg) override {
    const int nKey = ClassifySystemMenuKey(this, pMsg);
    if (nKey == __ESMK_NONE) return TBase::PreTranslateMessage(pMsg);
    if ((nKey & __ESMK_OPEN) != 0) TrackSystemMenu(NULL, true);
    return (nKey & __ESMK_EAT) != 0;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CREATE:
      case WM_INITDIALOG: {
        const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
        CreateSizeGripper();
        return lResult;
      }
      case WM_DESTROY:
        if ((m_nWsFlags & __EWSF_SAVE_PLACEMENT) != 0) SavePlacementToProfile();
        return TBase::WindowProc(message, wParam, lParam);
      case WM_WINDOWPOSCHANGED: {
        const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
        if (this->GetSafeHwnd() != NULL)
          OnWindowPosChanged(this, reinterpret_cast<const WINDOWPOS*>(lParam));
        return lResult;
      }
      case WM_PAINT:
        return HandlePaint(this);
      case WM_ERASEBKGND:
        return HandleEraseBkgnd(this, wParam, lParam, &CallBase);
      case WM_CTLCOLORMSGBOX:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORDLG:
      case WM_CTLCOLORSCROLLBAR:
      case WM_CTLCOLORSTATIC:
        return HandleCtlColor(this, message, wParam, lParam,
                              TBase::WindowProc(message, wParam, lParam));
      case WM_PRINT:
      case WM_PRINTCLIENT:
        TBase::WindowProc(message, wParam, lParam);
        HandlePrint(this, message, wParam, lParam);
        return 1;
      case WM_TIMER:
        if (wParam == nTimerId) {
          OnSystemMenuTimer(this, nTimerId);
          return 0;
        }
        break;
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCLBUTTONUP:
      case WM_NCRBUTTONUP: {
        POINT ptCursor = {0, 0};
        switch (ClassifyNcButton(this, message, wParam, &ptCursor)) {
          case __ENCB_NONE:
            break;
          case __ENCB_EAT:
            return 0;
          case __ENCB_OPEN_BELOW_CAPTION:
            TrackSystemMenu(NULL, false);
            return 0;
          case __ENCB_OPEN_AT_CURSOR:
            TrackSystemMenu(&ptCursor, false);
            return 0;
        }
        break;
      }
      default:
        break;
    }
    return TBase::WindowProc(message, wParam, lParam);
  }

  void PostNcDestroy() override { TBase::PostNcDestroy(); }

 private:
  static LRESULT CallBase(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<CExtWS*>(pWnd)->TBase::WindowProc(message, wParam, lParam);
  }
};
