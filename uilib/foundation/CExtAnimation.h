#pragma once
// State-change animation of controls:
//   CExtAnimationClient     one animated element: the look before and after
//                           a change, blended over each other step by step
//   CExtAnimationSite       the window hosting clients: window timers in the
//                           range 8700-9699, one per distinct step time
//   CExtAnimationSingleton  a site that is its own only client, with the
//                           bracket its control puts round a state change
// The number of steps and their length come from the installed painter per
// animation kind (CExtAnimationParameters), else from the client's own values.

#include "classlib/ClassLib.h"
#include "uilib/foundation/CExtAnimationParameters.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/foundation/CExtPmBridge.h"

class CExtAnimationSite;

class CExtAnimationClient {
 public:
  enum e_Flags_t {
    __EACF_ENABLED = 0x01,
    // Frames are painted through the window device context, outside the
    // client area.
    __EACF_NON_CLIENT = 0x02,
  };

  // Joins pAcs (when given) at the end of its clients.
  CExtAnimationClient(CExtAnimationSite* pAcs, bool bEnabled, bool bNonClient,
                      int nStepIndex, int nStepCount, int nStepTime,
                      const RECT* pRcTarget = NULL);
  // Leaves the site.
  virtual ~CExtAnimationClient();

  // Attributes and operations
  virtual void LockSnapshots();
  virtual void UnlockSnapshots();
  virtual bool IsSnapshotLocked() const;
  virtual CExtAnimationSite* GetSite();
  virtual void SetSite(CExtAnimationSite* pAcs);
  // The end snapshot when bEnd, else the start snapshot.
  virtual CExtBitmap& GetSnapshot(bool bEnd);
  virtual bool AreSnapshotsEmpty() const;
  virtual void ClearSnapshots();
  virtual int GetStepIndex() const;
  virtual void SetStepIndex(int nStepIndex);
  virtual int GetStepCount() const;
  virtual void SetStepCount(int nStepCount);
  virtual int GetStepTime() const;
  virtual void SetStepTime(int nStepTime);
  virtual bool IsNonClientAnimation() const;
  virtual void SetNonClientAnimation(bool bNonClient);
  virtual bool IsAnimationEnabled() const;
  virtual void EnableAnimation(bool bEnable);
  virtual bool IsAnimating(int eAnimationKind) const;
  virtual RECT GetTargetRect() const;
  virtual void SetTargetRect(const RECT* pRcTarget);

  // Overrideables
  // Takes the end snapshot from pDC (the previous end snapshot becomes the
  // start snapshot) and starts the fade, or with bStart false shows the new
  // look at once. Controls override it to paint their new look into pDC
  // first, then call this.
  virtual bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                                      int eAnimationKind);
  virtual void AdvanceStep();
  // Called by a control's painting: true means the frame was painted (or is
  // not visible) and the control must not paint itself.
  virtual bool PaintFrame(CDC* pDC);
  virtual void ResetStep();
  virtual void FinishAnimation(int eAnimationKind);
  virtual int GetStepCountForKind(int eAnimationKind) const;
  virtual int GetStepTimeForKind(int eAnimationKind) const;
  virtual const CExtAnimationParameters* QueryAnimationParameters(
      int eAnimationKind) const;
  virtual int GetAnimationKind() const;
  virtual void SetAnimationKind(int eAnimationKind);

  // Operations
  // The entry points controls call when their look changes.
  bool CaptureWindowAndAnimate(HWND hWnd, const RECT* pRect, bool bStart,
                               int eAnimationKind);
  bool CaptureSiteAndAnimate(bool bStart, int eAnimationKind);

 protected:
  // Site, membership, enabled, steps: what every entry point needs.
  bool CanStartAnimation(int eAnimationKind) const;

  CExtAnimationSite* m_pAcs;
  CExtBitmap m_bmpSnapshotStart;
  CExtBitmap m_bmpSnapshotEnd;
  int m_nStepIndex;
  int m_nStepCount;
  int m_nStepTime;
  BYTE m_nFlags;
  RECT m_rcTarget;
  int m_nLockCounter;
  int m_eAnimationKind;

  friend class CExtAnimationSite;

 private:
  CExtAnimationClient(const CExtAnimationClient&) = delete;
  CExtAnimationClient& operator=(const CExtAnimationClient&) = delete;
};

class CExtAnimationSite : public CExtPmBridge {
 public:
  // Feeds the site its window's messages; routing on.
  class AnimationHookSink : public CExtHookSink {
   public:
    AnimationHookSink();

    // CExtHookSink overrides
    bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage,
                         WPARAM& wParam, LPARAM& lParam) override;

    enum { __EAHS_HOOK_REQUESTED = 0x01 };
    BYTE m_nFlags;
    CExtAnimationSite* m_pAS;  // null while detached
  };

  explicit CExtAnimationSite(bool bEnabled = true);
  // Leaves the bridge map, stops and removes every client (without
  // deleting them) and unhooks the embedded sink from every window.
  virtual ~CExtAnimationSite();

  // CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;
  // Stops every client and empties its snapshots, then refreshes the window.
  void RefreshForPaintManager(CExtPaintManager* pPM) override;

  // Overrideables
  virtual bool IsSiteAnimationEnabled() const;
  virtual void EnableSiteAnimation(bool bEnable = true);
  // Enabled and a site window exists.
  virtual bool CanAnimate() const;
  // The number of clients when both arguments are true, else 0.
  virtual INT_PTR GetClientCount(bool bVisible = true,
                                 bool bEnabled = true) const;
  virtual CExtAnimationClient* GetClientAt(INT_PTR nIndex);
  virtual bool InsertClient(INT_PTR nIndex, CExtAnimationClient* pAC);
  virtual INT_PTR FindClient(const CExtAnimationClient* pAC) const;
  // Removes count clients from index (all from index when count is
  // negative), stopping each; the number removed.
  virtual INT_PTR RemoveClients(INT_PTR nIndex, INT_PTR nCount, bool bDelete);
  // The window whose timers and painting the site uses.
  virtual HWND GetSiteWindow() const = 0;
  virtual UINT GetFirstTimerId() const;
  virtual UINT GetLastTimerId() const;
  virtual bool StartClientAnimation(CExtAnimationClient* pAC,
                                    int eAnimationKind);
  virtual void StopClientAnimation(CExtAnimationClient* pAC);
  virtual bool OnSiteMessage(LRESULT* pResult, HWND hWnd, UINT nMessage,
                             WPARAM* pWParam, LPARAM* pLParam);
  virtual bool OnAnimationTimer(UINT nTimerId);
  virtual void OnSiteHookIdle();
  virtual void OnSiteWindowDestroying();
  virtual bool HookSiteWindow(bool bHook = true);
  virtual void UnhookSiteWindow();
  virtual bool RequestClientAnimation(CExtAnimationClient* pAC,
                                      int eAnimationKind);
  virtual void PumpPendingMessages();
  virtual void OnClientTimerReleased(UINT nTimerId);

  // Operations
  // True when exactly one client was removed.
  bool RemoveClient(CExtAnimationClient* pAC, bool bDelete = false);

 protected:
  // The site window, or null once the object is being destroyed: its
  // derived parts (which answer GetSiteWindow) are gone by then.
  HWND SiteWindowSafe() const;
  void OnSiteDestructionStarts();

  enum { __EASF_ENABLED = 0x01 };

  CArray<CExtAnimationClient*, CExtAnimationClient*> m_arrClients;
  CMap<CExtAnimationClient*, CExtAnimationClient*, WORD, WORD>
      m_mapClientTimers;
  CMap<WORD, WORD, WORD, WORD> m_mapStepTimeTimers;
  BYTE m_nSiteFlags;
  AnimationHookSink m_hookSink;

  friend class CExtAnimationClient;

 private:
  bool m_bDestructing;

  CExtAnimationSite(const CExtAnimationSite&) = delete;
  CExtAnimationSite& operator=(const CExtAnimationSite&) = delete;
};

class CExtAnimationSingleton : public CExtAnimationSite,
                               public CExtAnimationClient {
 public:
  CExtAnimationSingleton(bool bEnabled, int nStepIndex, int nStepCount,
                         int nStepTime, const RECT* pRcTarget = NULL);
  // Removes its client part from its site first.
  virtual ~CExtAnimationSingleton();

 protected:
  // The animation bracket of a state change: the look before is captured
  // when the bracket starts, the look after (which starts the cross-fade)
  // when it ends. Only the outermost of nested brackets captures.
  class AnimationBracket {
   public:
    AnimationBracket(CExtAnimationSingleton& singleton, int eKindBefore);
    ~AnimationBracket();
    void SetKindAfter(int eKindAfter) { m_eKindAfter = eKindAfter; }

   private:
    CExtAnimationSingleton& m_singleton;
    bool m_bOwner;
    int m_eKindAfter;

    AnimationBracket(const AnimationBracket&) = delete;
    AnimationBracket& operator=(const AnimationBracket&) = delete;
  };

  // Stops the animation and drops both snapshots.
  void StopAnimation();
  // StopAnimation, and aims the next animation at the site window's client
  // area.
  void ResetAnimation();
};
