#pragma once
// CExtHookSink: lets any number of objects see the messages of a window that
// is not their own.
//
// The first sink hooked to a window subclasses it once; the window then has a
// chain of sinks in one process-wide map, and every message is offered to the
// chain's sinks in order until one handles it. The chain removes itself, and
// gives the window its previous procedure back, on WM_NCDESTROY.
//
// A sink that goes away while still hooked leaves every chain it is in, so a
// chain never holds a pointer to a destroyed sink.

#include "classlib/ClassLib.h"

class CExtHookSink {
 public:
  // Flags of a sink (m_nHookSinkFlags) and of a chain (HookChains_t::m_nFlags).
  enum e_HookSinkFlags_t {
    // Six message kinds go to the dedicated OnHooked... handlers.
    __EHSF_ROUTE_MESSAGES = 0x01,
    // The window's previous procedure does not get WM_NCDESTROY.
    __EHSF_SWALLOW_NCDESTROY = 0x02,
  };

  typedef CArray<CExtHookSink*, CExtHookSink*> HookSinkArray_t;

  // One per hooked window; owned by the chain map.
  struct HookChains_t {
    BYTE m_nFlags;               // __EHSF_SWALLOW_NCDESTROY for the whole chain
    HookSinkArray_t m_arrSinks;  // in dispatch order, a sink at most once
    HWND m_hWnd;
    WNDPROC m_pWndProcPrev;  // the procedure installed before the chain
    // Dispatches of this chain in progress on the stack, and whether the
    // chain was torn down by one of them: a chain torn down by a nested
    // WM_NCDESTROY is freed only when the outermost dispatch ends.
    int m_nDispatchDepth;
    bool m_bTornDown;

    HookChains_t(HWND hWnd, WNDPROC pWndProcPrev);
    INT_PTR FindSink(const CExtHookSink* pSink) const;
  };

  explicit CExtHookSink(bool bEnableMessageRouting = false);
  // Leaves every chain the sink is still in (without OnDetached: the derived
  // parts are gone by now).
  virtual ~CExtHookSink();

  // Overrideables
  virtual bool IsSelfDeleting() const;

  // Calls to the hooked window's previous procedure; valid only while a
  // hooked message is being dispatched, and aimed at the innermost one.
  virtual LRESULT CallOriginalProcWithParams(WPARAM wParam, LPARAM lParam);
  virtual LRESULT CallOriginalProcWithMessage(UINT nMessage, WPARAM wParam,
                                              LPARAM lParam);
  virtual LRESULT CallOriginalProc();

  // Returns true when the message is handled: later sinks and the previous
  // procedure do not see it. A sink may change wParam and lParam for those
  // after it.
  virtual bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                               WPARAM& wParam, LPARAM& lParam);
  virtual bool OnHookedCommand(LRESULT& lResult, HWND hWndHooked,
                               WORD wNotifyCode, WORD wID, HWND hWndCtrl);
  virtual bool OnHookedNotify(LRESULT& lResult, HWND hWndHooked, INT nIdCtrl,
                              LPNMHDR pNMHDR);
  virtual bool OnHookedPaint(LRESULT& lResult, HWND hWndHooked, WPARAM wParam);
  virtual bool OnHookedEraseBackground(LRESULT& lResult, HWND hWndHooked,
                                       HDC hDC);
  virtual bool OnHookedPrint(LRESULT& lResult, HWND hWndHooked, HDC hDC);
  virtual bool OnHookedNcPaint(LRESULT& lResult, HWND hWndHooked,
                               HRGN hRgnUpdate);
  // Every sink of the chain hears WM_NCDESTROY; none can stop it.
  virtual void OnHookedNcDestroy();
  virtual void OnAttached(HWND hWnd);
  virtual void OnDetached(HWND hWnd);

  // Operations
  // Hooks the sink to the window (first or last in its chain), or unhooks
  // it. Hooking fails for a null handle or one that is not a window;
  // unhooking never fails and the window need not exist any more.
  virtual bool HookWindow(HWND hWnd, bool bUnhook = false,
                          bool bAddFirst = false);
  virtual void UnhookAllWindows();

  // Attributes
  bool IsWindowHooked(HWND hWnd) const;
  // Empties the list, then fills it with the windows whose chains hold the
  // sink, in map order.
  void CollectHookedWindows(CList<HWND, HWND>& listHwnd) const;

  bool IsMessageRoutingEnabled() const {
    return (m_nHookSinkFlags & __EHSF_ROUTE_MESSAGES) != 0;
  }
  bool IsNcDestroySwallowed() const {
    return (m_nHookSinkFlags & __EHSF_SWALLOW_NCDESTROY) != 0;
  }

 protected:
  BYTE m_nHookSinkFlags;

 private:
  CExtHookSink(const CExtHookSink&) = delete;
  CExtHookSink& operator=(const CExtHookSink&) = delete;
};
