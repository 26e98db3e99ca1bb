// Backgrounds: inherited backgrounds asked of the parent chain, window and
// dialog backgrounds, the docking area and the dock bars round it, tool-bar
// backgrounds and the Office 2003 gradient band with the rounded row ends of
// floating tool bars.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtPanelControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using painter_detail::DeviceBitsPerPixel;
using painter_detail::IntersectClipRgnLogical;

namespace {

// The docking area shows its gradient over this many pixels from the leading
// edge; the rest is solid.
const INT kDockAreaGradientWidth = 686;

// The look an ancestor gives the window whose background is painted.
enum AncestorLook { kLookDockArea, kLookFloating, kLookGradient };

CWnd* LiveWindow(CObject* pObject) {
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CWnd))) return NULL;
  CWnd* pWnd = static_cast<CWnd*>(pObject);
  return ::IsWindow(pWnd->GetSafeHwnd()) ? pWnd : NULL;
}

CExtToolControlBar* ToolBarOf(CObject* pObject) {
  return pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CExtToolControlBar))
             ? static_cast<CExtToolControlBar*>(pObject)
             : NULL;
}

bool HasFlag(const CExtToolControlBar* pBar, BYTE nFlag) {
  return (pBar->m_nToolBarFlags & nFlag) != 0;
}

bool IsMenuOrPanelBar(const CObject* pObject) {
  return pObject->IsKindOf(RUNTIME_CLASS(CExtMenuControlBar)) ||
         pObject->IsKindOf(RUNTIME_CLASS(CExtPanelControlBar));
}

bool IsRightToLeftLayout(CDC& dc) { return (dc.GetLayout() & LAYOUT_RTL) != 0; }

// A rectangle of one window's client area in another window's client
// coordinates, or relative to its window rectangle.
CRect MapClientRect(HWND hWndFrom, HWND hWndTo, bool bToClient) {
  CRect rc;
  ::GetClientRect(hWndFrom, &rc);
  ::MapWindowPoints(hWndFrom, NULL, reinterpret_cast<POINT*>(&rc), 2);
  if (bToClient) {
    ::MapWindowPoints(NULL, hWndTo, reinterpret_cast<POINT*>(&rc), 2);
  } else {
    CRect rcTo;
    ::GetWindowRect(hWndTo, &rcTo);
    rc.OffsetRect(-rcTo.left, -rcTo.top);
  }
  return rc;
}

}  // namespace

// The inherited-background request ------------------------------------------------

bool CExtPaintManager::INHERITED_BACKGROUND_REQUEST::SendUpParentChain() {
  HWND hWnd = m_pWnd->GetSafeHwnd();
  if (hWnd == NULL || !::IsWindow(hWnd)) return false;
  // The child itself is asked first, then each parent in turn.
  for (;;) {
    ::SendMessage(hWnd, g_nMsgPaintInheritedBackground, reinterpret_cast<WPARAM>(this), 0);
    if (m_bCancel) {
      m_bPainted = false;
      m_hWndPaintedBy = NULL;
      return false;
    }
    if (m_bPainted) {
      if (m_hWndPaintedBy == NULL) m_hWndPaintedBy = hWnd;
      return true;
    }
    if ((::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) == 0) return false;
    hWnd = ::GetParent(hWnd);
    if (hWnd == NULL) return false;
  }
}

// Inherited backgrounds ----------------------------------------------------------------

bool CExtPaintManager::DrawInheritedBackground(bool bClientArea, CDC& dc,
                                               CObject* pHelperSrc, LPARAM lParam) {
  if (pHelperSrc == NULL || !IsInheritedBackgroundEnabledFor(pHelperSrc, lParam) ||
      dc.GetSafeHdc() == NULL)
    return false;
  CWnd* pWnd = LiveWindow(pHelperSrc);
  if (pWnd == NULL && pHelperSrc->IsKindOf(RUNTIME_CLASS(CExtBarButton)))
    pWnd = LiveWindow(static_cast<CExtBarButton*>(pHelperSrc)->OwnerBar());
  if (pWnd == NULL) return false;
  INHERITED_BACKGROUND_REQUEST request(bClientArea, &dc, pWnd, 0, lParam);
  return request.SendUpParentChain();
}

bool CExtPaintManager::IsInheritedBackgroundEnabled() { return m_bInheritedBackground; }

bool CExtPaintManager::IsInheritedBackgroundEnabledFor(CObject* /*pHelperSrc*/,
                                                       LPARAM /*lParam*/) {
  return IsInheritedBackgroundEnabled();
}

bool CExtPaintManager::IsWindowBackgroundThemed(CObject* pWnd, LPARAM lParam) {
  return IsInheritedBackgroundEnabledFor(pWnd, lParam);
}

bool CExtPaintManagerOffice2003::IsWindowBackgroundThemed(CObject* /*pWnd*/,
                                                          LPARAM /*lParam*/) {
  return GetScreenBitsPerPixel() > 8;
}

// Docking areas ----------------------------------------------------------------------

bool CExtPaintManager::DrawDockAreaBackground(bool /*bClientArea*/, CDC& dc,
                                              const RECT& rcDockArea,
                                              const RECT& /*rcSecond*/, LPARAM lParam) {
  dc.FillSolidRect(&rcDockArea, ColorByIndex(1000, NULL, lParam));
  return true;
}

bool CExtPaintManagerOffice2003::DrawDockAreaBackground(bool /*bClientArea*/, CDC& dc,
                                                        const RECT& rcDockArea,
                                                        const RECT& /*rcSecond*/,
                                                        LPARAM lParam) {
  const bool bRtl = IsRightToLeftLayout(dc);
  CRect rcGradient = rcDockArea, rcSolid(0, 0, 0, 0);
  if (rcGradient.Width() >= kDockAreaGradientWidth) {
    rcSolid = rcGradient;
    if (bRtl) {
      rcGradient.left = rcGradient.right - kDockAreaGradientWidth;
      rcSolid.right = rcGradient.left;
    } else {
      rcGradient.right = rcGradient.left + kDockAreaGradientWidth;
      rcSolid.left = rcGradient.right;
    }
  }
  const COLORREF clrEdge = ColorByIndex(3001, NULL, lParam);
  const COLORREF clrSolid = ColorByIndex(3000, NULL, lParam);
  FillGradientRect(dc, rcGradient, bRtl ? clrSolid : clrEdge, bRtl ? clrEdge : clrSolid,
                   false, 64);
  if (!rcSolid.IsRectEmpty()) dc.FillSolidRect(&rcSolid, clrSolid);
  return true;
}

// Window backgrounds -----------------------------------------------------------------

bool CExtPaintManager::DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                            LPARAM lParam) {
  if (DrawInheritedBackground(bClientArea, dc, pWnd, lParam)) return true;
  CWnd* pWindow = LiveWindow(pWnd);
  if (pWindow == NULL || dc.GetSafeHdc() == NULL) return false;
  CRect rc;
  if (bClientArea) {
    pWindow->GetClientRect(&rc);
  } else {
    pWindow->GetWindowRect(&rc);
    rc.OffsetRect(-rc.left, -rc.top);
  }
  dc.FillSolidRect(&rc, ColorByIndex(1000, pWnd, lParam));
  return true;
}

bool CExtPaintManagerXP::DrawWindowBackground(bool bClientArea, CDC& dc, CObject* pWnd,
                                              LPARAM lParam) {
  return DrawInheritedBackground(bClientArea, dc, pWnd, lParam);
}

bool CExtPaintManagerOffice2003::DrawWindowBackground(bool bClientArea, CDC& dc,
                                                      CObject* pWnd, LPARAM lParam) {
  if (DrawInheritedBackground(bClientArea, dc, pWnd, lParam)) return true;
  CWnd* pWindow = LiveWindow(pWnd);
  if (pWindow == NULL || dc.GetSafeHdc() == NULL || !IsWindowBackgroundThemed(pWnd, 0))
    return false;

  // Find the ancestor whose background shows through: the first non-child
  // window or frame, or a tool bar on the way that paints a gradient.
  AncestorLook eLook = kLookDockArea;
  bool bHorzLook = true;
  CWnd* pAncestor = pWindow;
  for (;;) {
    if ((pAncestor->GetStyle() & WS_CHILD) == 0 || pAncestor->IsFrameWnd()) break;
    CExtToolControlBar* pBar = pAncestor != pWindow ? ToolBarOf(pAncestor) : NULL;
    if (pBar != NULL) {
      const bool bUndockedGradient = HasFlag(pBar, CExtToolControlBar::FLAG_UNDOCKED_GRADIENT);
      const bool bPassOver =
          IsMenuOrPanelBar(pBar) || HasFlag(pBar, CExtToolControlBar::FLAG_PARENT_BACKGROUND);
      if (pBar->m_pDockSite == NULL || (!bPassOver && pBar->m_pDockBar == NULL)) {
        if (bUndockedGradient) {
          eLook = kLookGradient;
          bHorzLook = (pBar->m_dwStyle & CBRS_ORIENT_VERT) == 0;
          break;
        }
      } else if (!bPassOver) {
        if (pBar->IsInFloatingFrame()) {
          eLook = kLookFloating;
        } else {
          eLook = kLookGradient;
          bHorzLook = pBar->IsHorzDocked();
        }
        break;
      }
    }
    pAncestor = CWnd::FromHandlePermanent(::GetParent(pAncestor->GetSafeHwnd()));
    if (pAncestor == NULL) return false;
  }

  // A window hosted on a floating tool bar continues the bar's row ends.
  CExtToolControlBar::ChildBackgroundInfo_t childInfo;
  if (childInfo.Collect(pWindow->GetSafeHwnd())) {
    if (bClientArea)
      childInfo.MapToClient();
    else
      childInfo.MapToWindow();
    childInfo.Paint(dc);
    return true;
  }

  const CRect rc =
      MapClientRect(pAncestor->GetSafeHwnd(), pWindow->GetSafeHwnd(), bClientArea);
  if (rc.IsRectEmpty() || !dc.RectVisible(&rc)) return true;
  switch (eLook) {
    case kLookFloating: {
      COLORREF clrFirst = ColorByIndex(3001, pWnd, lParam);
      COLORREF clrSecond = ColorByIndex(3000, pWnd, lParam);
      if (IsRightToLeftLayout(dc)) {
        const COLORREF clrSwap = clrFirst;
        clrFirst = clrSecond;
        clrSecond = clrSwap;
      }
      FillGradientRect(dc, rc, clrFirst, clrSecond, true, 256);
      break;
    }
    case kLookGradient: {
      if (FillBaseColorGradient(dc, rc, 0.77, 0.58, -0.25, bHorzLook)) {
        // Done in the visual style's colours.
      } else if (bHorzLook) {
        FillGradientRect(dc, rc, ColorByIndex(3017, pWnd, lParam), ColorByIndex(3015, pWnd, lParam),
                         true, 256);
      } else {
        FillGradientRect(dc, rc, ColorByIndex(3015, pWnd, lParam), ColorByIndex(3017, pWnd, lParam),
                         false, 256);
      }
      break;
    }
    case kLookDockArea: {
      // The window shows its part of the ancestor's docking-area gradient.
      CRect rcSecond;
      pWindow->GetClientRect(&rcSecond);
      CRect rcAncestor;
      pAncestor->GetWindowRect(&rcAncestor);
      rcSecond.OffsetRect(rcAncestor.left, rcAncestor.top);
      DrawDockAreaBackground(bClientArea, dc, rc, rcSecond, 0);
      break;
    }
  }
  return true;
}

bool CExtPaintManager::DrawWindowBackgroundAt(CDC& dc, CObject* pWnd, LPARAM lParam) {
  return DrawWindowBackground(true, dc, pWnd, lParam);
}

// Tool bars and dock bars ------------------------------------------------------------

void CExtPaintManager::DrawToolBarBackground(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                             LPARAM lParam) {
  if (::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  CExtToolControlBar* pBar = ToolBarOf(pHelperSrc);
  if (pBar != NULL && HasFlag(pBar, CExtToolControlBar::FLAG_PARENT_BACKGROUND) &&
      DrawInheritedBackground(true, dc, pHelperSrc, lParam))
    return;
  dc.FillSolidRect(&rc, ColorByIndex(1000, pHelperSrc, lParam));
}

void CExtPaintManagerOffice2003::DrawToolBarBackground(CDC& dc, const RECT& rc,
                                                       CObject* pHelperSrc, LPARAM lParam) {
  HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL || ::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;

  // Does the bar take the gradient look, and which frame does it align to?
  CExtToolControlBar* pBar = ToolBarOf(pHelperSrc);
  bool bGradient = false;
  CWnd* pFrame = NULL;
  if (pBar != NULL) {
    const bool bUndockedGradient = HasFlag(pBar, CExtToolControlBar::FLAG_UNDOCKED_GRADIENT);
    if (IsMenuOrPanelBar(pBar)) {
      bGradient = true;
    } else if (pBar->m_pDockSite != NULL) {
      const bool bFloating = pBar->IsInFloatingFrame();
      if (HasFlag(pBar, CExtToolControlBar::FLAG_PARENT_BACKGROUND) && !bFloating)
        bGradient = false;
      else
        bGradient = (pBar->m_pDockBar != NULL && !bFloating) || bUndockedGradient;
    } else {
      CWnd* pOwner = pBar->GetOwner();
      if (pOwner != NULL) {
        if (pOwner->IsFrameWnd())
          pFrame = pOwner;
        else if ((pOwner->GetStyle() & WS_CHILD) != 0)
          pFrame = reinterpret_cast<CWnd*>(pOwner->GetParentFrame());
      }
      if (pOwner == NULL || pFrame == NULL || bUndockedGradient ||
          pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) {
        bGradient = true;
      } else {
        CWnd* pTopDockBar = pFrame->GetDlgItem(AFX_IDW_DOCKBAR_TOP);
        bGradient = pTopDockBar != NULL && pTopDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar));
      }
    }
  }

  if (!bGradient || DeviceBitsPerPixel(hDC) <= 8) {
    if (LiveWindow(pHelperSrc) != NULL && IsWindowBackgroundThemed(pHelperSrc, 0) &&
        DrawWindowBackground(true, dc, pHelperSrc, 0))
      return;
    CExtPaintManager::DrawToolBarBackground(dc, rc, pHelperSrc, lParam);
    return;
  }

  if (pFrame == NULL)
    pFrame = pBar->m_pDockSite != NULL ? reinterpret_cast<CWnd*>(pBar->GetParentFrame())
                                       : pBar->GetParent();
  if (pFrame == NULL || !::IsWindow(pBar->GetSafeHwnd())) return;
  const CRect rcFrame = MapClientRect(pFrame->GetSafeHwnd(), pBar->GetSafeHwnd(), true);
  if (rcFrame.IsRectEmpty() || !dc.RectVisible(&rcFrame)) return;
  const bool bHorz = !(pBar->IsSideDocked() && pBar->IsVertDocked());

  // The bar's own background first, then its gradient band.
  DrawWindowBackground(true, dc, pBar, 0);
  if (IsMenuOrPanelBar(pBar)) return;
  if ((pBar->m_pDockSite == NULL || pBar->IsFixedMode()) &&
      !HasFlag(pBar, CExtToolControlBar::FLAG_UNDOCKED_GRADIENT))
    return;

  CRect rcBar;
  pBar->GetWindowRect(&rcBar);
  pBar->ScreenToClient(&rcBar);
  CSize sizeCorner(0, 0);
  GetToolBarPadding(sizeCorner);
  if (g_PaintManagerHolder.m_bIsWin9x) {
    if (sizeCorner.cx >= 1 && sizeCorner.cx <= 4) sizeCorner.cx += 3;
    if (sizeCorner.cy >= 1 && sizeCorner.cy <= 4) sizeCorner.cy += 3;
  }

  INT nLineColorId = -1;
  CRgn rgnRound, rgnGripEnd;
  CExtDcClipScope clip(hDC);
  if (sizeCorner.cx > 0 && sizeCorner.cy > 0 && pBar->IsSideDocked()) {
    nLineColorId = m_nChevronColorId;
    const INT w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (pBar->QueryGripper(NULL, NULL)) {
      // The grip end stays square.
      if (rgnRound.CreateRoundRectRgn(0, 0, w, h, sizeCorner.cx, sizeCorner.cy) &&
          (bHorz ? rgnGripEnd.CreateRectRgn(0, 0, sizeCorner.cx + 2, h - 1)
                 : rgnGripEnd.CreateRectRgn(0, 0, w - 1, sizeCorner.cy + 2)) &&
          rgnRound.CombineRgn(&rgnRound, &rgnGripEnd, RGN_OR) != ERROR)
        IntersectClipRgnLogical(hDC, (HRGN)rgnRound.GetSafeHandle());
    } else if (rgnRound.CreateRoundRectRgn(0, 0, w - 1, h - 1, sizeCorner.cx, sizeCorner.cy)) {
      IntersectClipRgnLogical(hDC, (HRGN)rgnRound.GetSafeHandle());
    }
  }
  DrawGradientBar(dc, rcBar, bHorz, pHelperSrc, lParam, COLORREF(-1), COLORREF(-1));
  if (nLineColorId >= 0) {
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    const COLORREF clrLine = ColorByIndex(nLineColorId, pHelperSrc, lParam);
    if (bHorz)
      dc.FillSolidRect(rcClient.left, rcClient.bottom - 2, rcClient.Width(), 1, clrLine);
    else
      dc.FillSolidRect(rcClient.right - 2, rcClient.top, 1, rcClient.Height(), clrLine);
  }
}

void CExtPaintManager::DrawDockBarBackground(CDC& dc, const RECT& rc, CObject* pHelperSrc,
                                             LPARAM lParam) {
  if (::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  if (DrawInheritedBackground(true, dc, pHelperSrc, lParam)) return;
  dc.FillSolidRect(&rc, ColorByIndex(COLOR_BTNFACE, pHelperSrc, lParam));
}

void CExtPaintManagerOffice2003::DrawDockBarBackground(CDC& dc, const RECT& rc,
                                                       CObject* pHelperSrc, LPARAM lParam) {
  if (::IsRectEmpty(&rc) || !dc.RectVisible(&rc)) return;
  CWnd* pDockBar = LiveWindow(pHelperSrc);
  CWnd* pFrame = pDockBar != NULL && pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar))
                     ? reinterpret_cast<CWnd*>(pDockBar->GetParentFrame())
                     : NULL;
  if (pFrame == NULL) {
    CExtPaintManager::DrawDockBarBackground(dc, rc, pHelperSrc, lParam);
    return;
  }
  // The dock bar shows its part of the frame's docking area.
  const CRect rcFrame = MapClientRect(pFrame->GetSafeHwnd(), pDockBar->GetSafeHwnd(), true);
  if (rcFrame.IsRectEmpty() || !dc.RectVisible(&rcFrame)) return;
  if (DeviceBitsPerPixel(dc.GetSafeHdc()) <= 8) {
    CExtPaintManager::DrawDockBarBackground(dc, rc, pHelperSrc, lParam);
    return;
  }
  if (DrawInheritedBackground(true, dc, pHelperSrc, lParam)) return;
  DrawDockAreaBackground(true, dc, rcFrame, rc, 0);
}

// The Office 2003 gradient band ---------------------------------------------------------

bool CExtPaintManagerStudio2005::GetVisualStyleBaseColors(COLORREF* pclrFillBase,
                                                          COLORREF* pclrAccent) {
  if (UsesVisualStyleColors() && GetVisualStyleColorScheme() == 1) {
    if (pclrFillBase != NULL) *pclrFillBase = RGB(225, 225, 210);
    if (pclrAccent != NULL) *pclrAccent = RGB(49, 106, 197);
    return true;
  }
  return CExtPaintManagerOffice2003::GetVisualStyleBaseColors(pclrFillBase, pclrAccent);
}

bool CExtPaintManagerOffice2003::FillBaseColorGradient(CDC& dc, const RECT& rc,
                                                       double lfLight1, double lfLight2,
                                                       double lfDark, bool bVertical) {
  COLORREF clrBase = 0;
  if (!UsesVisualStyleColors() || !GetVisualStyleBaseColors(&clrBase, NULL)) return false;
  const COLORREF clr1 = CExtBitmap::AdjustColorHls(clrBase, 0, lfLight1, 0.15);
  const COLORREF clr2 = CExtBitmap::AdjustColorHls(clrBase, 0, lfLight2, 0.15);
  COLORREF clr3 = CExtBitmap::AdjustColorHls(clrBase, 0, lfDark, -0.25);
  // The metallic scheme's dark end is a little warmer.
  if (GetVisualStyleColorScheme() == 3) clr3 = CExtBitmap::AdjustColorHls(clr3, 0.05, 0, 0.05);
  FillGradientRectEx(dc, rc, clr1, clr2, clr3, bVertical, 2, 5, 256);
  return true;
}

void CExtPaintManagerOffice2003::DrawGradientBar(CDC& dc, CRect rcBar, bool bHorzBar,
                                                 CObject* pHelperSrc, LPARAM lParam,
                                                 COLORREF clrFirst, COLORREF clrSecond) {
  if (clrFirst != COLORREF(-1) && clrSecond != COLORREF(-1)) {
    FillGradientRect(dc, rcBar, clrFirst, clrSecond, bHorzBar, 256);
    return;
  }
  if (FillBaseColorGradient(dc, rcBar, 0.75, 0.65, -0.22, bHorzBar)) return;
  const COLORREF clr3017 = ColorByIndex(3017, pHelperSrc, lParam);
  const COLORREF clr3015 = ColorByIndex(3015, pHelperSrc, lParam);
  if (bHorzBar)
    FillGradientRect(dc, rcBar, clr3017, clr3015, true, 256);
  else
    FillGradientRect(dc, rcBar, clr3015, clr3017, false, 256);
}

// Rounded row ends of floating tool bars -----------------------------------------------

bool CExtPaintManager::HasToolBarRightEdge(CExtToolControlBar* /*pBar*/) { return false; }

// Only floating bars: their rows get these gradients where a docked bar gets
// the whole-bar gradient and the chevron's end, which both skip floating bars.
bool CExtPaintManagerOffice2003::HasToolBarRightEdge(CExtToolControlBar* pBar) {
  if (pBar == NULL || HasFlag(pBar, CExtToolControlBar::FLAG_PANEL_LAYOUT) ||
      pBar->m_pDockBar == NULL || IsMenuOrPanelBar(pBar) || !pBar->IsInFloatingFrame() ||
      GetScreenBitsPerPixel() <= 8)
    return false;
  return (pBar->m_pDockSite != NULL && !pBar->IsFixedMode()) ||
         HasFlag(pBar, CExtToolControlBar::FLAG_UNDOCKED_GRADIENT);
}

void CExtPaintManager::DrawToolBarRightEdge(CDC& /*dc*/, CExtToolControlBar* /*pBar*/,
                                            INT /*nRowIndex*/, const RECT& /*rcEdge*/) {}

void CExtPaintManagerOffice2003::DrawToolBarRightEdge(CDC& dc, CExtToolControlBar* pBar,
                                                      INT /*nRowIndex*/, const RECT& rcEdge) {
  FillGradientRect(dc, rcEdge, ColorByIndex(3017, pBar, 0), ColorByIndex(3010, pBar, 0), true,
                   256);
}
