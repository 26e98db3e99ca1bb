#include "uilib/toolbars/CExtBarCheckBoxButton.h"

#include "classlib/CDC.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerRecords.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CExtBarCheckBoxButton, CExtBarButton)
IMPLEMENT_DYNCREATE(CExtBarRadioBoxButton, CExtBarCheckBoxButton)

namespace {

// The painter's glyph record of a check or radio button of the bar.
CExtPaintManager::CHECK_RADIO_DRAW_INFO BoxInfo(CExtToolControlBar* pBar, INT nGlyphState) {
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info;
  info.m_pSource = pBar;
  info.m_nGlyphState = nGlyphState;
  return info;
}

}  // namespace

CExtBarCheckBoxButton::CExtBarCheckBoxButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarButton(pBar, nCmdID, nStyle) {}

bool CExtBarCheckBoxButton::IsPendingTrackButton() const {
  auto* pMenuBar = dynamic_cast<CExtMenuControlBar*>(m_pBar);
  return pMenuBar != NULL && pMenuBar->GetPendingTrackIndex() >= 0 &&
         pMenuBar->GetPendingTrackIndex() == pMenuBar->FindButtonIndex(this);
}

INT CExtBarCheckBoxButton::CalcBoxState(bool bIndeterminateChecks) const {
  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bEnabled = !IsDisabledItem() || bCustomizing;
  bool bHover = (IsHotState() && !bCustomizing) || IsPendingTrackButton();
  if (!bCustomizing && (m_pBar == NULL || !m_pBar->KeepsHoverWhileMenuOpen())) {
    if (CExtToolControlBar::g_bButtonMenuOpen || CExtPopupMenuWnd::IsMenuTracking())
      bHover = false;
    else if (HasTrackingMark())
      bHover = true;
  }
  const bool bPressed = HasTrackingMark();
  const bool bIndeterminate = IsIndeterminateItem() && !bCustomizing;
  INT nValue = 0;
  if (bIndeterminate)
    nValue = bIndeterminateChecks ? 1 : 2;
  else if ((m_nStyle & STYLE_CHECKED) != 0)
    nValue = 1;
  if (!bEnabled) return 9 + nValue;
  if (!bHover) return nValue;
  return (bPressed ? 3 : 6) + nValue;
}

INT CExtBarCheckBoxButton::GetBoxState() const { return CalcBoxState(false); }

CSize CExtBarCheckBoxButton::CalcBoxSize(CDC* pDC) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || pDC == NULL) return CSize(0, 0);
  return pPM->CalcCheckBoxGlyphSize(*pDC, BoxInfo(m_pBar, GetBoxState()));
}

void CExtBarCheckBoxButton::DrawBox(CDC* pDC, const RECT& rcBox) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || pDC == NULL) return;
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info = BoxInfo(m_pBar, GetBoxState());
  // The glyph fills the whole rectangle.
  info.m_rcItem = info.m_rcGlyph = rcBox;
  pPM->DrawCheckBoxGlyph(*pDC, info);
}

CSize CExtBarCheckBoxButton::MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) {
  const CSize sizeBase = CExtBarButton::MeasureButton(dc, sizeDefault, bHorizontal);
  if (KeepsHorizontalLayout()) bHorizontal = true;
  const CSize sizeBox = CalcBoxSize(&dc);
  CSize size(sizeBase);
  if (bHorizontal) {
    size.cx += sizeBox.cx + 4;
    size.cy = std::max<int>(size.cy, sizeBox.cy);
  } else {
    size.cy += sizeBox.cy + 4;
    size.cx = std::max<int>(size.cx, sizeBox.cx);
  }
  return size;
}

void CExtBarCheckBoxButton::RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                                         bool bChildrenFlag) {
  if (!IsPaintNeeded(dc)) return;
  if (PaintFrame(&dc)) return;
  if (bRepaintParents) UpdateParentChain(dc);
  if (m_pCtrl != NULL && !(IsVerticalLayout() && !ShowsCtrlWhenVertical())) return;
  if (m_rcButton.IsRectEmpty() || !HasVisibleBit() || (m_nStyle & STYLE_HIDDEN) != 0 ||
      !dc.RectVisible(&m_rcButton))
    return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return;
  const bool bHorizontal = IsHorizontalLayout();
  const CSize sizeBox = CalcBoxSize(&dc);
  CRect rcBox(m_rcButton.TopLeft(), sizeBox);
  CRect rcContent(m_rcButton);
  if (bHorizontal) {
    rcBox.OffsetRect(2, (m_rcButton.Height() - sizeBox.cy) / 2);
    rcContent.left += sizeBox.cx + 4;
  } else {
    rcBox.OffsetRect((m_rcButton.Width() - sizeBox.cx) / 2, 2);
    rcContent.top += sizeBox.cy + 4;
  }
  DrawBox(&dc, rcBox);

  const bool bCustomizing = m_pBar != NULL && m_pBar->IsCustomizeModeActive();
  const bool bEnabled = !IsDisabledItem() || bCustomizing;
  const bool bIndeterminate = IsIndeterminateItem() && !bCustomizing;
  const CString strCaption = CaptionText();
  std::unique_ptr<CExtCmdIcon> pLarge;
  CExtCmdIcon* pIcon = FindPaintIcon(pLarge);
  CFont* pFont = m_pBar != NULL ? m_pBar->GetBarFont(!bHorizontal, true) : NULL;
  const bool bDropDown = HasPopupMenu() && (m_pBar == NULL || !m_pBar->HidesDropDownArrows());
  // The frame is never drawn hovered or pushed: the glyph shows both.
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(this, bHorizontal, rcContent, strCaption, pIcon, true, false, false, bIndeterminate,
            bEnabled, false, IsPendingTrackButton(), false, 9,
            pFont != NULL ? HFONT(pFont->GetSafeHandle()) : NULL, bDropDown, 0, true);
  if ((m_nBehaviourFlags & BEHAVIOUR_SPLIT) != 0) info.m_bSeparatedDropDown = true;
  info.m_lParam = QueryPaintValue(dc);
  pPM->DrawPushButton(dc, info);
  DrawCustomizeSelection(dc, pPM);
  pLarge.reset();
  if (bPaintChildren) DrawChildButtons(dc, bChildrenFlag);
}

// CExtBarRadioBoxButton ------------------------------------------------------------------

CExtBarRadioBoxButton::CExtBarRadioBoxButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle)
    : CExtBarCheckBoxButton(pBar, nCmdID, nStyle) {}

CSize CExtBarRadioBoxButton::CalcBoxSize(CDC* pDC) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || pDC == NULL) return CSize(0, 0);
  return pPM->CalcRadioBoxGlyphSize(*pDC, BoxInfo(m_pBar, GetBoxState()));
}

void CExtBarRadioBoxButton::DrawBox(CDC* pDC, const RECT& rcBox) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL || pDC == NULL) return;
  CExtPaintManager::CHECK_RADIO_DRAW_INFO info = BoxInfo(m_pBar, GetBoxState());
  info.m_rcItem = info.m_rcGlyph = rcBox;
  pPM->DrawRadioBoxGlyph(*pDC, info);
}
