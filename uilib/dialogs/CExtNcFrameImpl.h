#pragma once
// The skinned non-client frame: the installed painter draws a top-level
// window's whole non-client area (border, caption, icon, text and the
// minimize, maximize/restore and close buttons) with a window region cut to
// the skin's corners.
//   CExtPmBridgeNC   the frame's paint-manager bridge: switches the frame on
//                    and off when the painter changes
//   CExtNcFrameImpl  the frame, mixed into a window class; its hit areas,
//                    caption buttons and painting are in
//                    CExtNcFrameImplCaption.cpp
//   CExtNCW<>        the mix-in template (CExtNCW<CExtResizableDialog>)
//
// The frame is active only while the painter says it skins frames
// (CExtPaintManager::IsNcFrameSkinned); otherwise every message goes to the
// host's own processing and the window keeps the platform's frame. While
// active, the platform's caption is switched off (WS_BORDER removed) and the
// frame answers the non-client messages before the host sees them.

#include <vector>

#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/painters/CExtWindowCover.h"

class CExtNcFrameImpl;
class CExtPopupMenuTipWnd;

// CExtPmBridgeNC --------------------------------------------------------------------

class CExtPmBridgeNC : public CExtPmBridge {
 public:
  explicit CExtPmBridgeNC(CExtNcFrameImpl* pNcFrameImpl = NULL);
  ~CExtPmBridgeNC() override;

  CExtNcFrameImpl* NcFrameImpl_Get() const { return m_pNcFrameImpl; }

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;
  // Switches the frame to the new painter behind a cover window, so that the
  // intermediate frames never show.
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

 protected:
  CExtNcFrameImpl* m_pNcFrameImpl;
};

// CExtNcFrameImpl -------------------------------------------------------------------

class CExtNcFrameImpl {
 public:
  // A second window that takes part in the caption (a ribbon).
  class IExtNcFrameImplBridge {
   public:
    virtual ~IExtNcFrameImplBridge() {}
    virtual HWND GetBridgeHostHwnd() const = 0;
    virtual bool IsBridgeEnabled() const = 0;
    // The partner paints its part of the caption after the frame (window
    // and client rectangles of the host in window coordinates); by default
    // through PaintNcExtra, which partners written for it keep.
    virtual void PaintCaptionBackground(CDC& dc, CRect rcWnd, CRect rcClient) {
      PaintNcExtra(dc, rcWnd, rcClient);
    }
    virtual void PaintNcExtra(CDC& /*dc*/, CRect /*rcWnd*/, CRect /*rcClient*/) {}
    virtual void PaintCaptionText(CDC& dc, LPCTSTR lpszText, CRect rcText) = 0;
    // A region (window coordinates) cut out of the frame's region; it stays
    // the partner's.
    virtual HRGN AdjustWindowRegion() = 0;
    virtual HRGN GetTopLeftSizingRegion() = 0;
    virtual bool GetCaptionButtonRect(UINT nSC, RECT* pRect) = 0;
    virtual bool GetNcPartRect(RECT* pRect, int nHitTest, bool bScreen, bool bSizableH,
                               bool bSizableV, MINMAXINFO* pMmi) = 0;
    // Whether the frame fetches and draws its icon (the partner may move
    // its rectangle); by default through QueryIconRect.
    virtual bool IsCaptionIconVisible(RECT* pRectIcon) { return QueryIconRect(pRectIcon); }
    virtual bool QueryIconRect(RECT* /*pRect*/) { return true; }
    virtual bool LayoutCaption(RECT* pRectText, UINT* pnTextFormat) = 0;
  };

  // Frame state bits.
  enum e_NcFrameState_t : BYTE {
    __ENCS_ACTIVE = 0x01,             // drawn as active
    __ENCS_REGION_APPLIED = 0x02,     // a window region was applied
    __ENCS_BORDER_FOR_DBLCLK = 0x04,  // WS_BORDER added around a double click
    __ENCS_MINMAX_BY_PLACEMENT = 0x10,
  };

  CExtNcFrameImpl();
  virtual ~CExtNcFrameImpl();
  CExtNcFrameImpl(const CExtNcFrameImpl&) = delete;
  CExtNcFrameImpl& operator=(const CExtNcFrameImpl&) = delete;

// Attributes
  CExtPmBridgeNC m_BridgeNC;
  BYTE m_nNcFrameState;
  DWORD m_dwSavedStyle, m_dwSavedExStyle;
  int m_nNcLock;
  int m_nLastHoverHT;
  CPoint m_ptLastHover;
  CExtCmdIcon m_iconFrame;
  IExtNcFrameImplBridge* m_pNcFrameBridge;
  BYTE m_nNcFrameEnabled;  // bit 0: the frame may take over
  // The caption's layout; an empty close button means it is laid out again
  // at its next use.
  CRect m_rcNcIcon, m_rcNcText, m_rcNcHelp, m_rcNcClose, m_rcNcMaxRestore, m_rcNcMinimize;
  UINT m_nNcHoverSC, m_nNcPressedSC;
  CExtPopupMenuTipWnd* m_pWndNcTip;
  CString m_strTipMinimize, m_strTipMaximize, m_strTipRestore, m_strTipClose;
  // While the host is told it loses the activation: the window that takes
  // it, which may not be the active window yet.
  HWND m_hWndTakingActivation;

  // Registered once at program start: "CExtNcFrameImpl::g_nMsgFindExtNcFrameImpl".
  // wParam: the address of a CExtNcFrameImpl* slot; lParam: a bridge partner
  // or NULL. An active frame writes itself and takes the partner.
  static const UINT g_nMsgFindExtNcFrameImpl;
  // The frame of the first window without WS_CHILD from hWndStart up that
  // answers; NULL when none does.
  static CExtNcFrameImpl* FindNcFrameImpl(HWND hWndStart, IExtNcFrameImplBridge* pBridge = NULL);
  // Puts every shown window that hWndOwner owns, directly or through other
  // owned windows, that lies below it back above it, keeping their order
  // among themselves; none of them is activated. True when one was moved.
  static bool RaiseOwnedWindows(HWND hWndOwner);
  // The same, and then every shown window it owns goes on top of all
  // windows that are not topmost, the lowest first: those in lastActive
  // (the most recently active first) uppermost in that order, the others
  // below them in the order they had, each above the window that owns it.
  // Each is moved even where it stands already, so that a window system
  // that raised the owner without a word restacks them too; beside a shown
  // topmost window of this program (a menu, a tip) they go through the
  // topmost band, and this program's topmost windows are put on top again
  // after them. True when one was lifted.
  static bool LiftOwnedWindowsToTop(HWND hWndOwner, const std::vector<HWND>& lastActive = {});
  // Whether the host's watch of its owned windows runs (see
  // KeepOwnedWindowsAbove); it ends by itself after a bounded number of
  // looks.
  bool IsWatchingOwnedOrder() const { return m_nOwnedOrderLooks != 0; }

// Overrideables
  virtual int ChangeNcLock(bool bLock);
  virtual DWORD GetSavedStyle() const { return m_dwSavedStyle; }
  virtual DWORD GetSavedExStyle() const { return m_dwSavedExStyle; }
  virtual HWND GetHostHwnd() const = 0;
  virtual CWnd* GetHostWnd() const;
  virtual void QueryNcRect(RECT& rc, int nHitTest, bool bScreen, bool bSizableH, bool bSizableV,
                           MINMAXINFO* pMmi);
  virtual void GetCaptionButtonRect(RECT& rc, UINT nSC);
  virtual void GetFrameIcon(CExtCmdIcon& icon);
  virtual void LayoutCaptionButtons();
  virtual void ForgetWindowRegion();
  virtual void UpdateWindowRegion(const WINDOWPOS* pPos);
  virtual LPCTSTR GetCaptionButtonTipText(UINT nSC);
  virtual bool IsNcFrameActive() const;
  virtual bool QueryNcOption() const { return false; }
  virtual void GetNcExtraInsets(RECT& rc) const { ::SetRectEmpty(&rc); }
  virtual bool IsHostActive() const;
  virtual bool HandleMessageBefore(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam);
  virtual void HandleMessageAfter(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam);
  virtual bool IsMinMaxByPlacement() const {
    return (m_nNcFrameState & __ENCS_MINMAX_BY_PLACEMENT) != 0;
  }
  virtual bool RecalcNcFrame();
  virtual void AttachToHostStyles();
  virtual void DetachFromHost();
  virtual bool IsSysCommandAvailable(UINT nSC);
  virtual void UpdateHoverFromCursor(int x, int y, int nHitTest, bool bCheckWindowFromPoint);
  virtual CExtPaintManager* GetNcPaintManager() const;
  virtual void PaintNcArea(CDC& dc, bool bOnlyBorder);

// Implementation
  // The MINMAXINFO request of the host's monitor sent to the host; true when
  // the host answered 0 (processed it). Within one paint of the frame the
  // host is asked once and its answer given again.
  bool QueryStandardMinMaxInfo(MINMAXINFO& mmi);
  // The caption button (SC_CLOSE, SC_MAXIMIZE, SC_MINIMIZE) at a point in
  // window coordinates, or 0; the help button is not tracked.
  UINT CaptionButtonFromPoint(POINT ptWindow);
  // Has the caption laid out again at its next use.
  void ForgetCaptionLayout();
  // The cursor position in the host's window coordinates.
  bool GetCursorInWindow(POINT& ptWindow, POINT* pptScreen = NULL) const;
  void ShowCaptionButtonTip(UINT nSC);
  void HideCaptionButtonTip();
  CExtPopupMenuTipWnd* GetCaptionButtonTip() const { return m_pWndNcTip; }

 protected:
  // Open while the frame paints (outermost PaintNcArea): the host's
  // min/max answer, its text and the lack of an icon are kept for the paint.
  class PaintPassScope {
   public:
    explicit PaintPassScope(CExtNcFrameImpl& frame);
    ~PaintPassScope();
    PaintPassScope(const PaintPassScope&) = delete;
    PaintPassScope& operator=(const PaintPassScope&) = delete;

   private:
    CExtNcFrameImpl& m_frame;
    bool m_bOuter;
  };
  // The host's window text; within a paint asked once.
  void GetHostText(CString& strText);
  bool HandleNcHitTest(LRESULT& lResult);
  bool HandleButtonTracking(LRESULT& lResult, UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleSysCommand(LRESULT& lResult, WPARAM wParam);
  bool HandleNcCalcSize(LPARAM lParam);
  void HandleGetMinMaxInfoAfter(MINMAXINFO* pMmi);
  void ResetHover();
  // While the frame does not draw, it still follows the host's activation
  // (WM_ACTIVATE, WM_ACTIVATEAPP), so that a switch to a look that skins
  // frames draws the state the host has then.
  void FollowActivation(UINT message, WPARAM wParam);
  // Host style changes that leave the frame in place.
  void ModifyHostStyle(DWORD dwRemove, DWORD dwAdd);
  // Watches the host's showing, activation and stacking in every look,
  // whether the frame draws or not, and lifts the windows it owns back
  // above it after each, and again from a short watch while the window
  // system settles; true for the watch's timer, which it handles.
  bool KeepOwnedWindowsAbove(UINT message, WPARAM wParam, LPARAM lParam);
  // Starts (or starts again) that watch; bLiftToTop has its first look lift
  // the owned windows to the top (LiftOwnedWindowsToTop).
  void WatchOwnedOrder(bool bLiftToTop);
  // After the host's own handling of WM_SETFOCUS: the window system raised
  // the host as the focus came, and again as the host passed it on to one
  // of its windows; the owned windows go on top at once, before the host
  // goes on with work that would keep the watch's first look away.
  void LiftOwnedWindowsAfterFocus();
  // The host's timer of that watch.
  enum : UINT_PTR { OWNED_ORDER_TIMER_ID = 0x4E43 };

 private:
  enum e_PassMinMax_t : BYTE {
    PASS_NONE = 0,       // no paint open
    PASS_OPEN = 1,       // a paint open, the host not asked yet
    PASS_ANSWERED = 2,   // asked; the host processed the request
    PASS_UNANSWERED = 3  // asked; the host left it
  };
  enum e_PassFlags_t : BYTE {
    PASSF_NO_ICON = 0x01,  // the host was asked for an icon and has none
    PASSF_TEXT = 0x02,     // m_strPassText holds the host's text
  };
  BYTE m_nPassMinMax;
  BYTE m_nPassFlags;
  bool m_bRaisingOwned;      // while KeepOwnedWindowsAbove restacks
  BYTE m_nOwnedOrderTicks;  // quiet looks left before the watch ends
  BYTE m_nOwnedOrderLooks;  // looks left before the watch ends in any case
  bool m_bLiftOwnedToTop;   // the next look lifts the owned windows to the top
  bool m_bFocusWatched;     // entered in its thread's focus watch
  // The owned windows in the order of their last activation, the most
  // recent first: the order of the lift.
  std::vector<HWND> m_lastActiveOwned;
  void NoteOwnedWindowActivated(HWND hWndOwned);
  // The thread's focus watch: a focus change into the host's windows has
  // its owned windows lifted to the top (see CExtNcFrameImplOwned.cpp).
  void EnterFocusWatch();
  void LeaveFocusWatch();
  static LRESULT CALLBACK FocusWatchProc(int nCode, WPARAM wParam, LPARAM lParam);
  MINMAXINFO m_mmiPass;
  CString m_strPassText;
};

// CExtNCW<> -------------------------------------------------------------------------

// TBase is a window class (CExtResizableDialog in this system).
template <class TBase>
class CExtNCW : public TBase, public CExtNcFrameImpl {
 public:
  CExtNCW() {}
  CExtNCW(UINT nIDTemplate, CWnd* pParentWnd) : TBase(nIDTemplate, pParentWnd) {}
  ~CExtNCW() override {}

// CExtNcFrameImpl overrides
  HWND GetHostHwnd() const override { return this->GetSafeHwnd(); }
  void AttachToHostStyles() override { PreSubclassWindow(); }
  void DetachFromHost() override { PostNcDestroy(); }

// CWnd overrides
  void PreSubclassWindow() override {
    TBase::PreSubclassWindow();
    CExtNcFrameImpl::AttachToHostStyles();
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Ahead of the frame's own handling, in every look: the platform's rule
    // that owned windows stay above their owner, which some systems break.
    if (KeepOwnedWindowsAbove(message, wParam, lParam)) return 0;
    // Deviation: under a painter switch's cover the window lays itself out once, at the switch's end.
    if (message == WM_SIZE && CExtWindowCover::DeferSizeMessage(this->m_hWnd)) return 0;
    const HWND hWnd = this->m_hWnd;
    const LRESULT lResult = FrameWindowProc(message, wParam, lParam);
    // The focus came to the frame and went on to its window of choice.
    // Deviation: the owned windows go back on top once the host has handled WM_SETFOCUS.
    if (message == WM_SETFOCUS && hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
      LiftOwnedWindowsAfterFocus();
    return lResult;
  }

  void PostNcDestroy() override {
    CExtNcFrameImpl::DetachFromHost();
    TBase::PostNcDestroy();
  }

// Implementation
 private:
  // The frame's handling around the host's, while the painter skins frames.
  LRESULT FrameWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsNcFrameActive()) {
      // Deviation: the state bit follows the activation in every look, not only while the frame draws.
      FollowActivation(message, wParam);
      return TBase::WindowProc(message, wParam, lParam);
    }
    LRESULT lResult = 0;
    if (HandleMessageBefore(lResult, message, wParam, lParam)) return lResult;
    const HWND hWnd = this->m_hWnd;
    lResult = TBase::WindowProc(message, wParam, lParam);
    if (hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
      HandleMessageAfter(lResult, message, wParam, lParam);
    return lResult;
  }
};
