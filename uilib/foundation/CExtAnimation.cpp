#include "uilib/foundation/CExtAnimation.h"
#include "uilib/foundation/CExtModalLoop.h"

#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {

bool IsRectEmptyOrNull(const RECT& rc) {
  return rc.right <= rc.left || rc.bottom <= rc.top;
}

// The step time whose timer has the id; false when no timer has it.
bool FindStepTimeOfTimer(const CMap<WORD, WORD, WORD, WORD>& mapStepTimeTimers,
                         WORD nTimerId, WORD* pStepTime = NULL) {
  POSITION pos = mapStepTimeTimers.GetStartPosition();
  while (pos != NULL) {
    WORD nKey = 0, nValue = 0;
    mapStepTimeTimers.GetNextAssoc(pos, nKey, nValue);
    if (nValue == nTimerId) {
      if (pStepTime != NULL) *pStepTime = nKey;
      return true;
    }
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// CExtAnimationClient
// ---------------------------------------------------------------------------

CExtAnimationClient::CExtAnimationClient(CExtAnimationSite* pAcs, bool bEnabled,
                                         bool bNonClient, int nStepIndex,
                                         int nStepCount, int nStepTime,
                                         const RECT* pRcTarget)
    : m_pAcs(pAcs),
      m_nStepIndex(nStepIndex),
      m_nStepCount(nStepCount),
      m_nStepTime(nStepTime),
      m_nFlags(BYTE((bEnabled ? __EACF_ENABLED : 0) |
                    (bNonClient ? __EACF_NON_CLIENT : 0))),
      m_nLockCounter(0),
      m_eAnimationKind(0) {
  if (pRcTarget != NULL)
    m_rcTarget = *pRcTarget;
  else
    ::SetRectEmpty(&m_rcTarget);
  if (m_pAcs != NULL && m_pAcs->FindClient(this) < 0)
    m_pAcs->InsertClient(m_pAcs->GetClientCount(), this);
}

CExtAnimationClient::~CExtAnimationClient() {
  if (m_pAcs != NULL) m_pAcs->RemoveClient(this, false);
  m_pAcs = NULL;
  m_bmpSnapshotStart.Empty();
  m_bmpSnapshotEnd.Empty();
}

void CExtAnimationClient::LockSnapshots() { m_nLockCounter++; }

void CExtAnimationClient::UnlockSnapshots() { m_nLockCounter--; }

bool CExtAnimationClient::IsSnapshotLocked() const {
  return m_nLockCounter != 0;
}

CExtAnimationSite* CExtAnimationClient::GetSite() { return m_pAcs; }

void CExtAnimationClient::SetSite(CExtAnimationSite* pAcs) {
  if (m_pAcs == pAcs) return;
  if (m_pAcs != NULL) m_pAcs->RemoveClient(this, false);
  m_pAcs = pAcs;
  if (m_pAcs != NULL && m_pAcs->FindClient(this) < 0)
    m_pAcs->InsertClient(m_pAcs->GetClientCount(), this);
}

CExtBitmap& CExtAnimationClient::GetSnapshot(bool bEnd) {
  return bEnd ? m_bmpSnapshotEnd : m_bmpSnapshotStart;
}

bool CExtAnimationClient::AreSnapshotsEmpty() const {
  return m_bmpSnapshotStart.IsEmpty() && m_bmpSnapshotEnd.IsEmpty();
}

void CExtAnimationClient::ClearSnapshots() {
  m_bmpSnapshotStart.Empty();
  m_bmpSnapshotEnd.Empty();
  m_nStepIndex = 0;
}

int CExtAnimationClient::GetStepIndex() const { return m_nStepIndex; }

void CExtAnimationClient::SetStepIndex(int nStepIndex) {
  m_nStepIndex = nStepIndex;
}

int CExtAnimationClient::GetStepCount() const { return m_nStepCount; }

void CExtAnimationClient::SetStepCount(int nStepCount) {
  m_nStepCount = nStepCount;
}

int CExtAnimationClient::GetStepTime() const { return m_nStepTime; }

void CExtAnimationClient::SetStepTime(int nStepTime) {
  m_nStepTime = nStepTime;
}

bool CExtAnimationClient::IsNonClientAnimation() const {
  return (m_nFlags & __EACF_NON_CLIENT) != 0;
}

void CExtAnimationClient::SetNonClientAnimation(bool bNonClient) {
  if (bNonClient)
    m_nFlags |= __EACF_NON_CLIENT;
  else
    m_nFlags &= BYTE(~__EACF_NON_CLIENT);
}

bool CExtAnimationClient::IsAnimationEnabled() const {
  return (m_nFlags & __EACF_ENABLED) != 0;
}

void CExtAnimationClient::EnableAnimation(bool bEnable) {
  if (bEnable)
    m_nFlags |= __EACF_ENABLED;
  else
    m_nFlags &= BYTE(~__EACF_ENABLED);
}

bool CExtAnimationClient::IsAnimating(int eAnimationKind) const {
  if (m_pAcs == NULL || m_pAcs->FindClient(this) < 0) return false;
  if (!IsAnimationEnabled() || AreSnapshotsEmpty() ||
      IsRectEmptyOrNull(m_rcTarget))
    return false;
  const int nStepCount = GetStepCountForKind(eAnimationKind);
  return nStepCount != 0 && m_nStepIndex < nStepCount;
}

RECT CExtAnimationClient::GetTargetRect() const { return m_rcTarget; }

void CExtAnimationClient::SetTargetRect(const RECT* pRcTarget) {
  if (pRcTarget != NULL)
    m_rcTarget = *pRcTarget;
  else
    ::SetRectEmpty(&m_rcTarget);
}

bool CExtAnimationClient::CanStartAnimation(int eAnimationKind) const {
  return m_pAcs != NULL && m_pAcs->FindClient(this) >= 0 &&
         IsAnimationEnabled() && GetStepCountForKind(eAnimationKind) != 0;
}

bool CExtAnimationClient::TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect,
                                                 bool bStart,
                                                 int eAnimationKind) {
  if (!CanStartAnimation(eAnimationKind)) return false;
  // The look captured last time is where the fade starts.
  m_bmpSnapshotStart = m_bmpSnapshotEnd;
  m_bmpSnapshotEnd.Empty();
  RECT rcCapture;
  if (pRect != NULL)
    rcCapture = *pRect;
  else
    ::SetRectEmpty(&rcCapture);
  if (pDC != NULL && pDC->GetSafeHdc() != NULL &&
      !IsRectEmptyOrNull(rcCapture) &&
      m_bmpSnapshotEnd.CaptureFromDc(pDC->GetSafeHdc(), rcCapture))
    m_bmpSnapshotEnd.Make32BitsPerPixel();
  m_rcTarget = rcCapture;
  m_nStepIndex = 0;
  CExtAnimationSite* pAcs = m_pAcs;
  if (bStart) {
    pAcs->RequestClientAnimation(this, eAnimationKind);
  } else {
    pAcs->StopClientAnimation(this);
    // Not running, a stop leaves the step at 0: finishing here keeps the
    // new look from being drawn as a frozen first fade step.
    FinishAnimation(eAnimationKind);
  }
  return true;
}

void CExtAnimationClient::AdvanceStep() {
  if (m_pAcs == NULL) return;
  const HWND hWnd = m_pAcs->SiteWindowSafe();
  if (hWnd == NULL) return;
  m_nStepIndex++;
  if (IsNonClientAnimation())
    ::SendMessageA(hWnd, WM_NCPAINT, 0, 0);
  else
    ::InvalidateRect(hWnd, &m_rcTarget, TRUE);
}

bool CExtAnimationClient::PaintFrame(CDC* pDC) {
  if (pDC == NULL || pDC->GetSafeHdc() == NULL) return false;
  if (IsSnapshotLocked() || !IsAnimating(m_eAnimationKind)) return false;
  if (!pDC->RectVisible(&m_rcTarget)) return true;
  const int nStepCount = GetStepCountForKind(m_eAnimationKind);
  double lfRatio = double(m_nStepIndex + 1) / double(nStepCount);
  if (lfRatio > 1.0) lfRatio = 1.0;
  int nAlpha = int(lfRatio * 255.0);
  if (nAlpha > 255) nAlpha = 255;
  if (nAlpha < 0) nAlpha = 0;
  const int nStretchModeOld = pDC->SetStretchBltMode(
      g_PaintManager.m_bIsWinNT ? HALFTONE : COLORONCOLOR);
  m_bmpSnapshotStart.AlphaDrawWhole(pDC->GetSafeHdc(), m_rcTarget, 0xFF);
  if (nAlpha > 0)
    m_bmpSnapshotEnd.AlphaDrawWhole(pDC->GetSafeHdc(), m_rcTarget,
                                    BYTE(nAlpha));
  pDC->SetStretchBltMode(nStretchModeOld);
  return true;
}

void CExtAnimationClient::ResetStep() { m_nStepIndex = 0; }

void CExtAnimationClient::FinishAnimation(int eAnimationKind) {
  m_nStepIndex = GetStepCountForKind(eAnimationKind);
}

int CExtAnimationClient::GetStepCountForKind(int eAnimationKind) const {
  const CExtAnimationParameters* pParameters =
      QueryAnimationParameters(eAnimationKind);
  return pParameters != NULL ? pParameters->GetStepCount() : m_nStepCount;
}

int CExtAnimationClient::GetStepTimeForKind(int eAnimationKind) const {
  const CExtAnimationParameters* pParameters =
      QueryAnimationParameters(eAnimationKind);
  return pParameters != NULL ? pParameters->GetStepTime() : m_nStepTime;
}

const CExtAnimationParameters* CExtAnimationClient::QueryAnimationParameters(
    int eAnimationKind) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return NULL;
  return pPM->GetAnimationParameters(eAnimationKind, NULL, this, 0);
}

int CExtAnimationClient::GetAnimationKind() const { return m_eAnimationKind; }

void CExtAnimationClient::SetAnimationKind(int eAnimationKind) {
  m_eAnimationKind = eAnimationKind;
}

bool CExtAnimationClient::CaptureWindowAndAnimate(HWND hWnd, const RECT* pRect,
                                                  bool bStart,
                                                  int eAnimationKind) {
  if (hWnd == NULL || !::IsWindow(hWnd) || !CanStartAnimation(eAnimationKind))
    return false;
  const bool bNonClient = IsNonClientAnimation();
  HDC hDC = bNonClient ? ::GetWindowDC(hWnd) : ::GetDC(hWnd);
  if (hDC == NULL) return false;
  bool bResult = false;
  if (bNonClient) {
    // Frames of a non-client animation never cover the client area.
    RECT rcWindow, rcClient;
    POINT ptClient = {0, 0};
    if (::GetWindowRect(hWnd, &rcWindow) && ::GetClientRect(hWnd, &rcClient) &&
        ::ClientToScreen(hWnd, &ptClient)) {
      ::OffsetRect(&rcClient, ptClient.x - rcWindow.left,
                   ptClient.y - rcWindow.top);
      ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right,
                        rcClient.bottom);
      bResult = true;
    }
  } else {
    bResult = true;
  }
  if (bResult) {
    CDC dcWindow;
    dcWindow.Attach(hDC);
    {
      CExtMemoryDC dc(
          &dcWindow, pRect,
          CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR);
      bResult = TakeSnapshotAndAnimate(&dc, pRect, bStart, eAnimationKind);
      dc.CommitToTarget(false);
    }
    dcWindow.Detach();
  }
  ::ReleaseDC(hWnd, hDC);
  return bResult;
}

bool CExtAnimationClient::CaptureSiteAndAnimate(bool bStart,
                                                int eAnimationKind) {
  if (m_pAcs == NULL) return false;
  const HWND hWnd = m_pAcs->SiteWindowSafe();
  if (hWnd == NULL) return false;
  const RECT rcTarget = m_rcTarget;
  return CaptureWindowAndAnimate(hWnd, &rcTarget, bStart, eAnimationKind);
}

// ---------------------------------------------------------------------------
// CExtAnimationSite::AnimationHookSink
// ---------------------------------------------------------------------------

CExtAnimationSite::AnimationHookSink::AnimationHookSink()
    : CExtHookSink(true), m_nFlags(0), m_pAS(NULL) {}

bool CExtAnimationSite::AnimationHookSink::OnHookedMessage(LRESULT& lResult,
                                                           HWND hWndHooked,
                                                           UINT nMessage,
                                                           WPARAM& wParam,
                                                           LPARAM& lParam) {
  // A detached sink stays in the chain and passes every message on.
  if (m_pAS != NULL && hWndHooked == m_pAS->SiteWindowSafe()) {
    if (nMessage == WM_DESTROY || nMessage == WM_NCDESTROY) {
      m_pAS->OnSiteWindowDestroying();
    } else if (m_pAS->OnSiteMessage(&lResult, hWndHooked, nMessage, &wParam,
                                    &lParam)) {
      return true;
    }
  }
  return CExtHookSink::OnHookedMessage(lResult, hWndHooked, nMessage, wParam,
                                       lParam);
}

// ---------------------------------------------------------------------------
// CExtAnimationSite
// ---------------------------------------------------------------------------

CExtAnimationSite::CExtAnimationSite(bool bEnabled)
    : m_mapClientTimers(10),
      m_mapStepTimeTimers(10),
      m_nSiteFlags(bEnabled ? __EASF_ENABLED : 0),
      m_bDestructing(false) {
  m_mapStepTimeTimers.InitHashTable(17);
  RegisterBridge();
}

CExtAnimationSite::~CExtAnimationSite() {
  UnregisterBridge();
  OnSiteDestructionStarts();
  if (m_hookSink.m_pAS != NULL) {
    m_hookSink.m_pAS->OnSiteWindowDestroying();
    m_hookSink.m_pAS = NULL;
  }
  RemoveClients(0, -1, false);
  // No chain may keep a pointer to the embedded sink.
  m_hookSink.UnhookAllWindows();
}

void CExtAnimationSite::OnSiteDestructionStarts() { m_bDestructing = true; }

HWND CExtAnimationSite::SiteWindowSafe() const {
  if (m_bDestructing) return NULL;
  return GetSiteWindow();
}

void CExtAnimationSite::RegisterBridge() { g_PaintManager.AddBridge(this); }

void CExtAnimationSite::UnregisterBridge() {
  g_PaintManager.RemoveBridge(this);
}

HWND CExtAnimationSite::GetBridgeHwnd() { return SiteWindowSafe(); }

CExtPaintManager* CExtAnimationSite::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

void CExtAnimationSite::RefreshForPaintManager(CExtPaintManager* pPM) {
  // The snapshots show the old look: the next change starts afresh.
  for (INT_PTR i = 0; i < m_arrClients.GetSize(); i++) {
    CExtAnimationClient* pAC = m_arrClients[i];
    StopClientAnimation(pAC);
    pAC->GetSnapshot(false).Empty();
    pAC->GetSnapshot(true).Empty();
  }
  CExtPmBridge::RefreshForPaintManager(pPM);
}

bool CExtAnimationSite::IsSiteAnimationEnabled() const {
  return (m_nSiteFlags & __EASF_ENABLED) != 0;
}

void CExtAnimationSite::EnableSiteAnimation(bool bEnable) {
  if (bEnable)
    m_nSiteFlags |= __EASF_ENABLED;
  else
    m_nSiteFlags &= BYTE(~__EASF_ENABLED);
}

bool CExtAnimationSite::CanAnimate() const {
  return IsSiteAnimationEnabled() && SiteWindowSafe() != NULL;
}

INT_PTR CExtAnimationSite::GetClientCount(bool bVisible, bool bEnabled) const {
  return (bVisible && bEnabled) ? m_arrClients.GetSize() : 0;
}

CExtAnimationClient* CExtAnimationSite::GetClientAt(INT_PTR nIndex) {
  if (nIndex < 0 || nIndex >= m_arrClients.GetSize()) return NULL;
  return m_arrClients[nIndex];
}

bool CExtAnimationSite::InsertClient(INT_PTR nIndex, CExtAnimationClient* pAC) {
  if (pAC == NULL || nIndex < 0 || nIndex > m_arrClients.GetSize() ||
      FindClient(pAC) >= 0)
    return false;
  m_arrClients.InsertAt(nIndex, pAC);
  return true;
}

INT_PTR CExtAnimationSite::FindClient(const CExtAnimationClient* pAC) const {
  for (INT_PTR i = 0; i < m_arrClients.GetSize(); i++) {
    if (m_arrClients[i] == pAC) return i;
  }
  return -1;
}

INT_PTR CExtAnimationSite::RemoveClients(INT_PTR nIndex, INT_PTR nCount,
                                         bool bDelete) {
  if (nIndex < 0 || nCount == 0 || nIndex >= m_arrClients.GetSize()) return 0;
  INT_PTR nRemoved = 0;
  while ((nCount < 0 || nRemoved < nCount) && nIndex < m_arrClients.GetSize()) {
    CExtAnimationClient* pAC = m_arrClients[nIndex];
    m_arrClients.RemoveAt(nIndex);
    StopClientAnimation(pAC);
    // A removed client forgets the site, so that it never calls back into
    // a site that may be gone.
    if (pAC->m_pAcs == this) pAC->m_pAcs = NULL;
    if (bDelete) delete pAC;
    nRemoved++;
  }
  return nRemoved;
}

UINT CExtAnimationSite::GetFirstTimerId() const { return 8700; }

UINT CExtAnimationSite::GetLastTimerId() const { return 9699; }

bool CExtAnimationSite::StartClientAnimation(CExtAnimationClient* pAC,
                                             int eAnimationKind) {
  if (pAC == NULL) return false;
  StopClientAnimation(pAC);
  pAC->SetAnimationKind(eAnimationKind);
  const HWND hWnd = SiteWindowSafe();
  if (hWnd == NULL) return false;
  const WORD nElapse = WORD(pAC->GetStepTimeForKind(eAnimationKind));
  WORD nTimerId = 0;
  if (!m_mapStepTimeTimers.Lookup(nElapse, nTimerId)) {
    // The lowest id not in use.
    bool bFound = false;
    for (UINT nId = GetFirstTimerId(); nId <= GetLastTimerId() && !bFound;
         nId++) {
      if (!FindStepTimeOfTimer(m_mapStepTimeTimers, WORD(nId))) {
        nTimerId = WORD(nId);
        bFound = true;
      }
    }
    if (!bFound) return false;
    m_mapStepTimeTimers.SetAt(nElapse, nTimerId);
    ::SetTimer(hWnd, nTimerId, nElapse, NULL);
  }
  m_mapClientTimers.SetAt(pAC, nTimerId);
  pAC->ResetStep();
  return true;
}

void CExtAnimationSite::StopClientAnimation(CExtAnimationClient* pAC) {
  WORD nTimerId = 0;
  if (pAC == NULL || !m_mapClientTimers.Lookup(pAC, nTimerId)) return;
  m_mapClientTimers.RemoveKey(pAC);
  bool bShared = false;
  POSITION pos = m_mapClientTimers.GetStartPosition();
  while (pos != NULL && !bShared) {
    CExtAnimationClient* pOther = NULL;
    WORD nOtherId = 0;
    m_mapClientTimers.GetNextAssoc(pos, pOther, nOtherId);
    bShared = (nOtherId == nTimerId);
  }
  const HWND hWnd = SiteWindowSafe();
  if (!bShared) {
    // The entry is found by its timer id, not by the client's step time now:
    // the painter may answer another step time than when the timer started.
    WORD nElapseKey = 0;
    if (FindStepTimeOfTimer(m_mapStepTimeTimers, nTimerId, &nElapseKey))
      m_mapStepTimeTimers.RemoveKey(nElapseKey);
    if (hWnd != NULL) ::KillTimer(hWnd, nTimerId);
  }
  if (hWnd != NULL) {
    const RECT rcTarget = pAC->GetTargetRect();
    ::InvalidateRect(hWnd, &rcTarget, TRUE);
  }
  pAC->FinishAnimation(pAC->GetAnimationKind());
  if (!bShared) OnClientTimerReleased(nTimerId);
}

bool CExtAnimationSite::OnSiteMessage(LRESULT* pResult, HWND hWnd,
                                      UINT nMessage, WPARAM* pWParam, LPARAM*) {
  if (nMessage != WM_TIMER || hWnd != SiteWindowSafe() || pWParam == NULL)
    return false;
  if (!OnAnimationTimer(UINT(*pWParam))) return false;
  if (pResult != NULL) *pResult = 0;
  return true;
}

bool CExtAnimationSite::OnAnimationTimer(UINT nTimerId) {
  const HWND hWnd = SiteWindowSafe();
  if (hWnd == NULL) return false;
  if (nTimerId > 0xFFFF ||
      !FindStepTimeOfTimer(m_mapStepTimeTimers, WORD(nTimerId)))
    return false;
  // At most eleven clients stay running after one tick.
  int nRunning = 0;
  for (INT_PTR i = m_arrClients.GetSize() - 1; i >= 0; i--) {
    // A stopped client may have changed the list.
    if (i >= m_arrClients.GetSize()) continue;
    CExtAnimationClient* pAC = m_arrClients[i];
    WORD nClientTimerId = 0;
    if (!m_mapClientTimers.Lookup(pAC, nClientTimerId)) continue;
    const int eKind = pAC->GetAnimationKind();
    if (!pAC->IsAnimating(eKind)) {
      StopClientAnimation(pAC);
      continue;
    }
    const RECT rcTarget = pAC->GetTargetRect();
    if (nClientTimerId == nTimerId) {
      pAC->SetStepIndex(pAC->GetStepIndex() + 1);
      if (pAC->IsAnimating(eKind)) {
        if (nRunning <= 10)
          nRunning++;
        else
          StopClientAnimation(pAC);
      } else {
        StopClientAnimation(pAC);
      }
    }
    ::InvalidateRect(hWnd, &rcTarget, TRUE);
  }
  if (nRunning == 0) ::InvalidateRect(hWnd, NULL, TRUE);
  return true;
}

void CExtAnimationSite::OnSiteHookIdle() {}

void CExtAnimationSite::OnSiteWindowDestroying() {}

bool CExtAnimationSite::HookSiteWindow(bool bHook) {
  if (m_hookSink.m_pAS != NULL) {
    m_hookSink.m_pAS->OnSiteWindowDestroying();
    m_hookSink.m_pAS = NULL;
  }
  const HWND hWnd = SiteWindowSafe();
  if (hWnd == NULL) return false;
  m_hookSink.m_pAS = this;
  if (bHook)
    m_hookSink.m_nFlags |= AnimationHookSink::__EAHS_HOOK_REQUESTED;
  else
    m_hookSink.m_nFlags &= BYTE(~AnimationHookSink::__EAHS_HOOK_REQUESTED);
  if (bHook) m_hookSink.HookWindow(hWnd);
  OnSiteHookIdle();
  return m_hookSink.IsWindowHooked(hWnd);
}

void CExtAnimationSite::UnhookSiteWindow() {
  if (m_hookSink.m_pAS != NULL) m_hookSink.m_pAS->OnSiteWindowDestroying();
  m_hookSink.m_pAS = NULL;
}

bool CExtAnimationSite::RequestClientAnimation(CExtAnimationClient* pAC,
                                               int eAnimationKind) {
  return StartClientAnimation(pAC, eAnimationKind);
}

void CExtAnimationSite::PumpPendingMessages() {
  if (!IsSiteAnimationEnabled()) return;
  const HWND hWnd = SiteWindowSafe();
  if (hWnd == NULL) return;
  bool bDispatched = false;
  MSG msg;
  while (CExtModalLoop::PeekRemove(&msg, hWnd, WM_TIMER, WM_TIMER)) {
    ::DispatchMessageA(&msg);
    bDispatched = true;
  }
  while (CExtModalLoop::PeekRemove(&msg, hWnd, WM_MOUSEMOVE, WM_MOUSEWHEEL)) {
    ::DispatchMessageA(&msg);
    bDispatched = true;
  }
  if (bDispatched) CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

void CExtAnimationSite::OnClientTimerReleased(UINT) {}

bool CExtAnimationSite::RemoveClient(CExtAnimationClient* pAC, bool bDelete) {
  const INT_PTR nIndex = FindClient(pAC);
  if (nIndex < 0) return false;
  return RemoveClients(nIndex, 1, bDelete) == 1;
}

// ---------------------------------------------------------------------------
// CExtAnimationSingleton
// ---------------------------------------------------------------------------

CExtAnimationSingleton::CExtAnimationSingleton(bool bEnabled, int nStepIndex,
                                               int nStepCount, int nStepTime,
                                               const RECT* pRcTarget)
    : CExtAnimationSite(bEnabled),
      CExtAnimationClient(NULL, bEnabled, false, nStepIndex, nStepCount,
                          nStepTime, pRcTarget) {
  SetSite(this);
}

CExtAnimationSingleton::~CExtAnimationSingleton() {
  // The derived window class is gone: the site must not ask for its window.
  OnSiteDestructionStarts();
  CExtAnimationClient::SetSite(NULL);
}

void CExtAnimationSingleton::StopAnimation() {
  StopClientAnimation(this);
  GetSnapshot(false).Empty();
  GetSnapshot(true).Empty();
}

void CExtAnimationSingleton::ResetAnimation() {
  StopAnimation();
  RECT rc = {0, 0, 0, 0};
  const HWND hWnd = GetSiteWindow();
  if (hWnd != NULL) ::GetClientRect(hWnd, &rc);
  SetTargetRect(&rc);
}

CExtAnimationSingleton::AnimationBracket::AnimationBracket(CExtAnimationSingleton& singleton,
                                                           int eKindBefore)
    : m_singleton(singleton),
      m_bOwner(!singleton.IsSnapshotLocked()),
      m_eKindAfter(eKindBefore) {
  if (!m_bOwner) return;
  m_singleton.LockSnapshots();
  m_singleton.CaptureSiteAndAnimate(false, eKindBefore);
}

CExtAnimationSingleton::AnimationBracket::~AnimationBracket() {
  if (!m_bOwner) return;
  // A handler run by the change may have destroyed the window.
  if (::IsWindow(m_singleton.GetSiteWindow()))
    m_singleton.CaptureSiteAndAnimate(true, m_eKindAfter);
  m_singleton.UnlockSnapshots();
}
