#include "uilib/menus/CExtPopupBaseWnd.h"

#include "classlib/AfxCore.h"
#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtPopupBaseWnd, CWnd)

BEGIN_MESSAGE_MAP(CExtPopupBaseWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_NCCALCSIZE()
  ON_WM_NCPAINT()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_MOUSEACTIVATE()
  ON_WM_SETCURSOR()
  ON_MESSAGE(WM_PRINT, OnPrintClient)
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CExtPopupBaseWnd::CExtPopupBaseWnd()
    : m_rcExcludeArea(0, 0, 0, 0),
      m_ptTrack(0, 0),
      m_nExcludeBits(0),
      m_pPaintCookie(NULL),
      m_pfnPaintCallback(NULL),
      m_bCookieIsObject(false),
      m_nAnimationType(g_nDefaultAnimationType),
      m_nSoundEvent(0),
      m_pBeforeBits(NULL),
      m_pAfterBits(NULL),
      m_pFrameBits(NULL),
      m_nAnimationPercent(0),
      m_nAnimationPercentOld(0),
      m_bAnimationFinished(false),
      m_sizeContent(1, 1),
      m_bPrinting(false) {
  // The finished flag starts as preparing leaves it: set for no effect.
  m_bAnimationFinished = m_nAnimationType == ANIMATION_NONE;
  RegisterBridge();
}

CExtPopupBaseWnd::~CExtPopupBaseWnd() {
  UnregisterBridge();
  FreeAnimationFrames();
  if (m_ShadowLayered.GetSafeHwnd() != NULL) m_ShadowLayered.DestroyWindow();
  m_ShadowMain.Reset();
  m_ShadowExcludeArea.Reset();
}

// CExtPmBridge ---------------------------------------------------------------

void CExtPopupBaseWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtPopupBaseWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtPopupBaseWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtPopupBaseWnd::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

// Attributes and operations ------------------------------------------------------

CString CExtPopupBaseWnd::GetAnimationTypeName(INT nAnimationType) {
  // The English texts stand in when no language has the string.
  static const char* const kEnglishNames[] = {
      "(none)", "Random select",     "Roll",  "Slide", "Fade",  "Roll and stretch",
      "Slide and stretch", "Noise", "Boxes", "Circles", "Holes"};
  CString strName;
  if (nAnimationType < ANIMATION_NONE || nAnimationType > ANIMATION_LAST_NAMED)
    return strName;
  if (!g_ResourceManager->LoadStringById(strName, IDS_EXT_ANIMATION_NONE + UINT(nAnimationType)) ||
      strName.IsEmpty())
    strName = kEnglishNames[nAnimationType];
  return strName;
}

BOOL CExtPopupBaseWnd::DestroyWindow() {
  if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd)) return TRUE;
  return CWnd::DestroyWindow();
}

void CExtPopupBaseWnd::SetPaintCookie(LPVOID pCookie,
                                      PFN_PAINT_COMBINED pfnCallback,
                                      bool bCookieIsObject) {
  m_pPaintCookie = pCookie;
  m_pfnPaintCallback = pfnCallback;
  m_bCookieIsObject = bCookieIsObject;
}

// Overrideables ------------------------------------------------------------------

bool CExtPopupBaseWnd::IsFadeOutEnabled() const { return false; }

bool CExtPopupBaseWnd::IsRightToLeft() const {
  return g_ResourceManager->IsRightToLeft();
}

CObject* CExtPopupBaseWnd::GetPaintCookieObject() const {
  return m_bCookieIsObject ? static_cast<CObject*>(m_pPaintCookie) : NULL;
}

bool CExtPopupBaseWnd::HasDefaultPaintCallback() const { return false; }

bool CExtPopupBaseWnd::IsCustomizeMode() const { return false; }

bool CExtPopupBaseWnd::IsSnapshotShadowEnabled() const {
  return CExtPopupMenuWnd::g_bShowMenuShadows != 0 &&
         !m_ShadowLayered.IsLayeredShadowAvailable();
}

bool CExtPopupBaseWnd::IsLayeredShadowEnabled() const {
  return CExtPopupMenuWnd::g_bShowMenuShadows != 0 &&
         m_ShadowLayered.IsLayeredShadowAvailable();
}

void CExtPopupBaseWnd::PaintWithAnimation(CDC& dc) { PaintContent(dc, true); }

INT CExtPopupBaseWnd::GetShadowSize() const {
  if (!IsSnapshotShadowEnabled()) return 0;
  return g_PaintManager->GetMenuShadowSize();
}

void CExtPopupBaseWnd::PaintContent(CDC& /*dc*/, bool /*bUseBuffer*/) {}

void CExtPopupBaseWnd::PostDeferredRepaint() {
  if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd))
    ::PostMessage(m_hWnd, WM_TIMER, ID_TIMER_DEFERRED_REPAINT, 0);
}

void CExtPopupBaseWnd::GetContentRect(RECT& rcContent) const {
  ::SetRectEmpty(&rcContent);
  if (GetSafeHwnd() != NULL) ::GetClientRect(m_hWnd, &rcContent);
}

bool CExtPopupBaseWnd::IsContextHelpMode() const { return false; }

INT CExtPopupBaseWnd::GetJointSide() const { return 0; }

void CExtPopupBaseWnd::CollectExpandEffectItems(ExpandEffectItemArray_t& arrItems) {
  arrItems.RemoveAll();
}

// Message handlers ---------------------------------------------------------------

void CExtPopupBaseWnd::OnPaint() {
  CPaintDC dc(this);
  // Deviation: the child windows are kept off by the menus' content paint and by the animation frame (PaintAnimationFrame), not here as well: each walk over the children is a round trip to the window system per child.
  if (m_bAnimationFinished)
    PaintContent(dc, true);
  else
    PaintWithAnimation(dc);
}

// The screen under a new popup stays on its pixels until the first paint,
// which the animation takes as its starting picture.
BOOL CExtPopupBaseWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CExtPopupBaseWnd::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* /*lpncsp*/) {}

void CExtPopupBaseWnd::OnNcPaint() {}

void CExtPopupBaseWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Invalidate(FALSE);
}

void CExtPopupBaseWnd::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case ID_TIMER_ANIMATION:
      OnAnimationTimer();
      return;
    case ID_TIMER_DELAYED_SHOW:
      KillTimer(ID_TIMER_DELAYED_SHOW);
      ShowWindow(SW_SHOWNA);
      Invalidate(FALSE);
      UpdateWindow();
      return;
    case ID_TIMER_DEFERRED_REPAINT: {
      KillTimer(ID_TIMER_DEFERRED_REPAINT);
      CClientDC dc(this);
      PaintContent(dc, true);
      return;
    }
    case ID_TIMER_TIP_AUTO_HIDE:
      return;
    default:
      CWnd::OnTimer(nIDEvent);
      return;
  }
}

int CExtPopupBaseWnd::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/,
                                      UINT /*message*/) {
  if (IsCustomizeMode()) {
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return MA_NOACTIVATE;
  }
  POINT ptCursor;
  if (::GetWindow(m_hWnd, GW_CHILD) == NULL || !::GetCursorPos(&ptCursor))
    return MA_NOACTIVATEANDEAT;
  // In-place controls of the popup may take the focus.
  HWND hWndUnder = ::WindowFromPoint(ptCursor);
  if (hWndUnder != NULL && (::GetWindowLongPtrA(hWndUnder, GWL_STYLE) & WS_CHILD) != 0 &&
      ::GetParent(hWndUnder) == m_hWnd)
    return MA_ACTIVATE;
  return MA_NOACTIVATEANDEAT;
}

BOOL CExtPopupBaseWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (IsContextHelpMode()) {
    // The class library has no cursor of its own for help mode.
    ::SetCursor(::LoadCursor(NULL, IDC_HELP));
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CExtPopupBaseWnd::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  HDC hDC = reinterpret_cast<HDC>(wParam);
  if (hDC == NULL) return 0;
  struct PrintingScope {
    bool& m_bFlag;
    explicit PrintingScope(bool& bFlag) : m_bFlag(bFlag) { m_bFlag = true; }
    ~PrintingScope() { m_bFlag = false; }
  } printing(m_bPrinting);
  PaintContent(*CDC::FromHandle(hDC), true);
  return 0;
}
