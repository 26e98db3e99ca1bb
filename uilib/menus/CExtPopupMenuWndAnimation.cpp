// CExtPopupMenuWnd: the menu's side of the popup base's effects and shadows:
// the tracking state's animating popup, the keyboard focus and the layered
// shadow window when an opening animation ends.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include "uilib/painters/CExtPaintManager.h"

namespace {

HMODULE WindowLibrary() { return ::GetModuleHandleA("user32.dll"); }

}  // namespace

BYTE CExtPopupMenuWnd::g_bShowMenuShadows = 1;

CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes
    CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes =
        reinterpret_cast<CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes>(
            reinterpret_cast<void*>(::GetProcAddress(WindowLibrary(),
                                                     "SetLayeredWindowAttributes")));
CExtPaintManagerHolder::PFN_UpdateLayeredWindow CExtPopupMenuWnd::g_pfnUpdateLayeredWindow =
    reinterpret_cast<CExtPaintManagerHolder::PFN_UpdateLayeredWindow>(
        reinterpret_cast<void*>(::GetProcAddress(WindowLibrary(), "UpdateLayeredWindow")));

void CExtPopupMenuWnd::AdjustAnimationType() {
  if (IsExpandEffectForced()) m_nAnimationType = ANIMATION_INSTANT;
}

bool CExtPopupMenuWnd::IsSnapshotShadowEnabled() const {
  return (GetTrackFlags() & TMF_NO_SNAPSHOT_SHADOW) == 0 &&
         CExtPopupBaseWnd::IsSnapshotShadowEnabled();
}

bool CExtPopupMenuWnd::IsLayeredShadowEnabled() const {
  return (GetTrackFlags() & TMF_NO_LAYERED_SHADOW) == 0 &&
         CExtPopupBaseWnd::IsLayeredShadowEnabled();
}

void CExtPopupMenuWnd::PaintWithAnimation(CDC& dc) {
  // Deviation: shown at once, the content is painted straight (same picture, no frame bitmaps).
  if (m_nAnimationType == ANIMATION_INSTANT) {
    PaintContent(dc, true);
    return;
  }
  PaintAnimationFrame(dc);
}

void CExtPopupMenuWnd::StartAnimation() {
  if (IsCustomizeMode()) {
    // A customized menu shows at once.
    SetAnimationType(ANIMATION_NONE);
    PrepareAnimation();
    return;
  }
  const HWND hWndOwn = m_hWnd;
  SetHoverItem(-1);
  if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return;
  HideTip(false);
  if (hWndOwn != NULL && !::IsWindow(hWndOwn)) return;
  CExtPopupBaseWnd::StartAnimation();
  if (IsMenuTracking())
    g_TrackingState.SetAnimatingPopup(IsAnimationFinished() ? NULL : this);
}

// An expansion that moved the window destroyed its shadow window: it is made
// again here.
void CExtPopupMenuWnd::FreeAnimationFrames() {
  CExtPopupBaseWnd::FreeAnimationFrames();
  if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd)) return;
  Invalidate(FALSE);
  MakeKeyboardFocus();
  if (IsLayeredShadowEnabled() && m_ShadowLayered.GetSafeHwnd() == NULL)
    m_ShadowLayered.Create(m_hWnd, g_PaintManager->GetMenuShadowSize());
}
