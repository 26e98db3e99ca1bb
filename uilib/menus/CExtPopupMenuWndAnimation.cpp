// CExtPopupMenuWnd: the menu's side of the popup base's effects and shadows.
//
// FIXME: the menu's own steps around an animation come with its tracking:
// clearing the hover item and the tip before it starts, the keyboard focus
// and the layered shadow window when it ends, the tracking state's
// animating popup, and the answer to IsFadeOutEnabled.

#include "uilib/menus/CExtPopupMenuWnd.h"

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

void CExtPopupMenuWnd::PaintWithAnimation(CDC& dc) { PaintAnimationFrame(dc); }
