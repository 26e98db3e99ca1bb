// Ribbon buttons in the Office 2007 looks: small, medium and large buttons
// with their split parts and arrows, collapsed and expanded groups, group
// menu buttons, the items of the application menu, the round file button,
// the buttons at the ribbon's right end and the dialog launcher.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRibbonDetail.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <algorithm>

using ribbon_detail::BarFontOf;
using ribbon_detail::FlattenCaption;
using ribbon_detail::GroupCaptionTextWidth;
using ribbon_detail::IsPopupCopy;
using ribbon_detail::IsToolGroup;

namespace {

enum : UINT { kThemeR1 = 29907, kThemeR2Obsidian = 29909 };

// How a ribbon button lays out its icon and text, and which skin group it
// takes.
enum RibbonKind : INT { kSmall = 0, kMedium = 1, kLarge = 2 };
// Frame-group states.
enum : INT { kStateNormal = 0, kStateHot = 1, kStatePressed = 2, kStateSelectedTab = 4 };

const UINT kLargeTextFormat = 1;    // DT_CENTER
const UINT kSmallTextFormat = 37;   // DT_CENTER | DT_VCENTER | DT_SINGLELINE
const INT kLargeIconTop = 4;
const INT kFileItemInset = 10;
const INT kFileItemGap = 3;
const INT kR1IconSize = 32;
const SIZE kRightButtonDefault = {13, 22};
const SIZE kLauncherDefault = {17, 15};

bool IsCollectionNode(const CObject* pNode) {
  if (pNode == NULL || !pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) return false;
  const CExtCustomizeCmdTreeNode* pParent = static_cast<const CExtRibbonNode*>(pNode)->GetParentNode();
  return pParent != NULL &&
         (pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeRightButtonsCollection)) ||
          pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection)));
}

// The kind of a ribbon button; bCheckLike is set for bar buttons that are
// not ribbon buttons outside tool groups.
RibbonKind KindOf(const CExtBarButton* pTBB, bool& bCheckLike) {
  bCheckLike = false;
  const CExtBarButton* pParent = pTBB->GetParentButton();
  if (!pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) {
    if (IsToolGroup(pParent)) return kSmall;
    bCheckLike = true;
    return kMedium;
  }
  if (pParent != NULL) {
    if (IsToolGroup(pParent)) return kSmall;
    return pTBB->GetRibbonLevelValue(0) == 2 ? kLarge : kMedium;
  }
  return IsCollectionNode(pTBB->GetRibbonNode()) ? kMedium : kSmall;
}

// Where a small button sits among its tool group's children: 0 alone,
// 1 first, 2 middle, 3 last.
INT PositionInGroup(const CExtBarButton* pTBB) {
  const CExtBarButton* pParent = pTBB->GetParentButton();
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pParent == NULL || pBar == NULL) return 0;
  INT nIndex = -1, nCount = 0;
  for (INT i = 0; i < pBar->CountButtons(); ++i) {
    const CExtBarButton* pChild = pBar->ButtonAt(i);
    if (pChild == NULL || pChild->GetParentButton() != pParent) continue;
    if (pChild == pTBB) nIndex = nCount;
    ++nCount;
  }
  if (nCount <= 1 || nIndex < 0) return 0;
  return nIndex == 0 ? 1 : nIndex == nCount - 1 ? 3 : 2;
}

// The icon painted centred in rc at its own size.
void PaintIconCentred(CExtPaintManager& pm, CDC& dc, CExtCmdIcon* pIcon, const RECT& rc,
                      INT nState) {
  if (pIcon == NULL || pIcon->IsEmpty()) return;
  const CSize size = pIcon->GetSize();
  pIcon->PaintState(&pm, dc.GetSafeHdc(), rc.left + (rc.right - rc.left - size.cx) / 2,
                    rc.top + (rc.bottom - rc.top - size.cy) / 2, size.cx, size.cy, nState);
}

// Hot for group buttons: enabled, hot, and no button of the bar pressed
// (its menu open).
bool IsGroupHot(const CExtBarButton* pTBB) {
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  return pTBB->IsEnabledItem() && pTBB->IsHotState() &&
         (pBar == NULL || pBar->m_nBtnIdxMenuTracking < 0);
}

CRect WholeImage(CExtBitmap& bmp) {
  const CSize size = bmp.GetSize();
  return CRect(0, 0, size.cx, size.cy);
}

}  // namespace

// Icons and texts ---------------------------------------------------------------------

CExtCmdIcon* CExtPaintManagerOffice2007_R1::GetRibbonButtonIcon(CExtBarButton* pTBB,
                                                                LPARAM lParam) {
  CExtCmdIcon* pIcon = CExtPaintManagerOffice2007_Impl::GetRibbonButtonIcon(pTBB, lParam);
  if (pIcon != NULL && !pIcon->IsEmpty() &&
      (pIcon->GetSize().cx != kR1IconSize || pIcon->GetSize().cy != kR1IconSize))
    pIcon->Scale(CSize(kR1IconSize, kR1IconSize));
  return pIcon;
}

void CExtPaintManagerOffice2007_Impl::DrawRibbonButtonText(
    CDC& dc, LPCTSTR lpszText, const RECT& rc, UINT nDrawTextFlags, bool bDropDownArrow,
    CExtBitmap* pArrowImage, CExtBarButton* pTBB, LPARAM lParam) {
  if (bDropDownArrow && pArrowImage == NULL) pArrowImage = &m_bmpRibbonDropArrow;
  CExtPaintManagerOffice2003::DrawRibbonButtonText(dc, lpszText, rc, nDrawTextFlags,
                                                   bDropDownArrow, pArrowImage, pTBB, lParam);
}

// Buttons --------------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawRibbonButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (info.m_rcButton.IsRectEmpty() || !dc.RectVisible(&info.m_rcButton)) return;
  if (info.m_pSource == NULL || !info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) {
    CExtPaintManagerOffice2003::DrawRibbonButton(dc, info);
    return;
  }
  CExtBarButton* pTBB = static_cast<CExtBarButton*>(info.m_pSource);
  bool bCheckLike = false;
  const RibbonKind eKind = KindOf(pTBB, bCheckLike);
  const INT nLevel = pTBB->GetRibbonLevelValue(0);
  const CRect rcButton = info.m_rcButton;

  // Icon and text areas.
  CRect rcMargins(0, 0, 0, 0);
  pTBB->CalcRibbonContentRect(rcMargins);
  CRect rcInner = rcButton;
  rcInner.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  CRect rcIcon = rcInner, rcText = rcInner;
  const bool bHasText = info.m_pszText[0] != '\0';
  CExtCmdIcon* pIcon = pTBB->FindIcon();
  if (pIcon == NULL || pIcon->IsEmpty()) pIcon = info.m_pIcon;
  const bool bHasIcon = pIcon != NULL && !pIcon->IsEmpty();
  const bool bPopup = pTBB->HasPopupMenu();
  const INT nDropWidth = GetTextFieldDropButtonWidth(pTBB, info.m_lParam);
  if (bHasIcon) {
    CSize sizeIcon(0, 0);
    GetRibbonIconSize(sizeIcon, pTBB, nLevel, info.m_lParam);
    const INT nGap = bHasText ? GetRibbonButtonGap(dc, nLevel, pTBB, info.m_lParam) : 0;
    if (eKind == kLarge) {
      rcIcon.SetRect(0, 0, sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(rcInner.left + (rcInner.Width() - sizeIcon.cx) / 2,
                        rcInner.top + kLargeIconTop);
      rcText.top = rcIcon.bottom + nGap;
    } else if (bHasText) {
      rcIcon.SetRect(rcInner.left, 0, rcInner.left + sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(0, rcInner.top + (rcInner.Height() - sizeIcon.cy) / 2);
      rcText.left = rcIcon.right + nGap;
    } else {
      CRect rcPlace = rcButton;
      if (bPopup && !pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)))
        rcPlace.right -= nDropWidth + 1;
      rcIcon.SetRect(0, 0, sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(rcPlace.left + (rcPlace.Width() - sizeIcon.cx) / 2,
                        rcPlace.top + (rcPlace.Height() - sizeIcon.cy) / 2);
    }
  }

  // State and skins.
  const bool bEnabled = info.m_bEnabled;
  INT nState = kStateNormal;
  if (IsSelectedTabPage(pTBB))
    nState = kStateSelectedTab;
  else if (bEnabled && info.m_bPushed)
    nState = kStatePressed;
  else if (bEnabled && info.m_bHover)
    nState = kStateHot;
  const bool bSplit = info.m_bSeparatedDropDown || pTBB->IsSplitDropDown();
  const bool bHotOrPressed = nState == kStateHot || nState == kStatePressed;
  const CRect rcDrop(rcButton.right - nDropWidth, rcButton.top, rcButton.right, rcButton.bottom);
  switch (eKind) {
    case kSmall: {
      if (bPopup && bHasIcon) rcIcon.OffsetRect(rcButton.left + 3 - rcIcon.left, 0);
      CExtBitmap& bmp = m_arrBmpRibbonButton[PositionInGroup(pTBB)];
      DrawSkinFrame(dc, bmp, m_arrRibbonButtonFrames[nState], m_arrRibbonButtonHeights[0],
                    rcButton, m_arrRcRibbonButtonPadding[0]);
      if (bSplit && bHotOrPressed && m_arrRibbonButtonFrames[nState] >= 0) {
        CExtBitmap& bmpSep = m_arrBmpRibbonSeparatorH[nState == kStatePressed ? 1 : 0];
        const LONG cx = bmpSep.GetSize().cx;
        DrawSkinPart(dc, bmpSep, WholeImage(bmpSep),
                     CRect(rcDrop.left - cx, rcButton.top, rcDrop.left, rcButton.bottom),
                     m_arrRcRibbonButtonPadding[3]);
      }
      if (bPopup && !m_bmpRibbonDropArrow.IsEmpty() && bHasText == false) {
        const CSize size = m_bmpRibbonDropArrow.GetSize();
        m_bmpRibbonDropArrow.AlphaDrawAt(dc.GetSafeHdc(),
                                         rcDrop.left + (rcDrop.Width() - size.cx) / 2,
                                         rcDrop.top + (rcDrop.Height() - size.cy) / 2, size.cx,
                                         size.cy, 0xFF);
      }
      break;
    }
    case kMedium: {
      const INT nFrame = m_arrRibbonButtonFrames[5 + nState];
      const INT nHeight = m_arrRibbonButtonHeights[1];
      const CRect& rcPadding = m_arrRcRibbonButtonPadding[1];
      if (bSplit) {
        const LONG nArrow = nDropWidth - 1 - rcPadding.right;
        const CRect rcArrow(rcButton.right - nArrow, rcButton.top, rcButton.right,
                            rcButton.bottom);
        DrawSkinFrame(dc, m_arrBmpRibbonButtonSplit[0], nFrame, nHeight,
                      CRect(rcButton.left, rcButton.top, rcArrow.left, rcButton.bottom),
                      rcPadding);
        DrawSkinFrame(dc, m_arrBmpRibbonButtonSplit[1], nFrame, nHeight, rcArrow, rcPadding);
      } else {
        DrawSkinFrame(dc, m_bmpRibbonButtonSplitMirror, nFrame, nHeight, rcButton, rcPadding);
      }
      break;
    }
    case kLarge: {
      GetRibbonGroupCaptionRect(rcText, pTBB, info.m_lParam);
      const INT nFrame = m_arrRibbonButtonFrames[10 + nState];
      DrawSkinFrame(dc, m_bmpRibbonButtonLarge, nFrame, m_nRibbonButtonLargeMetric, rcButton,
                    m_arrRcRibbonButtonPadding[2]);
      if (bSplit && bHotOrPressed && nFrame >= 0) {
        CExtBitmap& bmpSep = m_arrBmpRibbonSeparatorV[nState == kStatePressed ? 1 : 0];
        const LONG cy = bmpSep.GetSize().cy;
        const CRect rcPadding(m_arrRibbonButtonMetrics[0], m_arrRibbonButtonMetrics[1],
                              m_arrRibbonButtonMetrics[2], m_arrRibbonButtonMetrics[3]);
        DrawSkinPart(dc, bmpSep, WholeImage(bmpSep),
                     CRect(rcButton.left, rcText.top - cy, rcButton.right, rcText.top),
                     rcPadding);
      }
      break;
    }
  }

  if (bHasIcon)
    PaintIconCentred(*this, dc, pIcon, rcIcon,
                     !bEnabled ? 1 : info.m_bPushed ? 3 : info.m_bHover ? 2 : 0);

  const bool bArrow = info.m_bDropDown || bPopup;
  if (!bHasText && !bArrow) return;
  CString sText = info.m_pszText;
  UINT nFormat = kLargeTextFormat;
  if (eKind != kLarge) {
    sText = FlattenCaption(sText);
    nFormat = kSmallTextFormat;
  }
  COLORREF clrText = bEnabled ? m_clrRibbonButtonTextHover : m_clrRibbonButtonTextDisabled;
  if (bCheckLike && bEnabled && !info.m_bHover && !info.m_bPushed &&
      GetThemeNameStringId() == kThemeR2Obsidian)
    clrText = RGB(255, 255, 255);
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), BarFontOf(*this, pTBB));
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), clrText);
  DrawRibbonButtonText(dc, sText, rcText, nFormat, bArrow, &m_bmpRibbonDropArrow, pTBB,
                       info.m_lParam);
}

// Groups and group menu buttons ---------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawRibbonButtonGroup(CDC& dc, const RECT& rcGroup,
                                                            CExtBarButton* pGroup,
                                                            LPARAM lParam) {
  if (pGroup == NULL || pGroup->GetParentButton() != NULL) return;
  if (::IsRectEmpty(&rcGroup) || !dc.RectVisible(&rcGroup)) return;
  const CRect rc = rcGroup;
  const bool bHot = IsGroupHot(pGroup);
  const bool bCollapsed = pGroup->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
                          static_cast<CExtRibbonButtonGroup*>(pGroup)->IsCollapsed();
  const bool bRelease1 = GetThemeNameStringId() == kThemeR1;

  if (bCollapsed) {
    const INT nState = IsSelectedTabPage(pGroup)         ? 3
                       : pGroup->IsCheckedOrPressed()   ? 2
                       : bHot                           ? 1
                                                        : 0;
    CExtBitmap& bmp = m_arrBmpRibbonGroupCollapsed[nState];
    DrawSkinPart(dc, bmp, WholeImage(bmp), rc, m_rcRibbonGroupCollapsedPadding);
    CExtCmdIcon* pIcon = GetRibbonButtonIcon(pGroup, lParam);
    const bool bIcon = pIcon != NULL && !pIcon->IsEmpty();
    CRect rcText = rc;
    if (!m_bmpRibbonGroupCollapsedIconFrame.IsEmpty()) {
      const CSize size = m_bmpRibbonGroupCollapsedIconFrame.GetSize();
      const CRect rcFrame(CPoint(rc.left + (rc.Width() - size.cx) / 2,
                                 rc.top + m_arrRibbonGroupMetrics[0]),
                          size);
      m_bmpRibbonGroupCollapsedIconFrame.AlphaDrawAt(dc.GetSafeHdc(), rcFrame.left, rcFrame.top,
                                                     size.cx, size.cy, 0xFF);
      if (bIcon) {
        // Centred 8 pixels above the frame's centre line, but never above the
        // frame: a large icon would reach over the group into the tab row.
        const INT nRise = std::min<INT>(8, std::max<INT>(0, (size.cy - pIcon->GetSize().cy) / 2));
        PaintIconCentred(*this, dc, pIcon,
                         CRect(rcFrame.left, rcFrame.top - nRise, rcFrame.right, rcFrame.bottom - nRise),
                         pGroup->IsEnabledItem() ? 0 : 1);
      }
      rcText.top = rcFrame.bottom;
    } else if (bIcon) {
      const CRect rcPlace(rc.left, rc.top - 6, rc.right, rc.bottom - 6);
      PaintIconCentred(*this, dc, pIcon, rcPlace, pGroup->IsEnabledItem() ? 0 : 1);
      rcText.top = rc.top + (rc.Height() + pIcon->GetSize().cy) / 2 - 6;
    }
    if (!bIcon) rcText.top += 16;
    if (bRelease1) rcText.OffsetRect(0, -5);
    if (g_PaintManagerHolder.m_nDpiY > 96) rcText.OffsetRect(0, 10);
    CExtDcSelectScope fontScope(dc.GetSafeHdc(), m_FontClearType2.GetSafeHandle());
    CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope colorScope(dc.GetSafeHdc(), m_clrRibbonButtonText);
    DrawRibbonButtonText(dc, pGroup->CaptionText(), rcText, DT_CENTER, true,
                         &m_bmpRibbonDropArrow, pGroup, lParam);
    return;
  }

  // Expanded: no caption in the popup of one group unless the look keeps
  // captions there (release 1 does not).
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pGroup);
  CString sCaption;
  if (!(IsPopupCopy(pPage) && !IsRibbonGroupCollapsed(pPage))) sCaption = FlattenCaption(pGroup->CaptionText());
  CExtBitmap& bmp = m_arrBmpRibbonGroup[bHot ? 1 : 0];
  if (bmp.IsEmpty()) return;
  const CSize sizeSkin = bmp.GetSize();
  const INT nSplit = std::min<INT>(m_arrRibbonGroupMetrics[1], sizeSkin.cy);
  // The band lies where the layout reserved it (at the top with the quick
  // access toolbar below).
  const bool bBelow = IsRibbonGroupCaptionAtTop(pGroup, lParam);
  const INT nBand = sCaption.IsEmpty() ? 0 : GetRibbonButtonTextHeight(pGroup, lParam);
  if (nBand <= 0) {
    CRect rcSrc(0, 0, sizeSkin.cx, sizeSkin.cy);
    if (bBelow)
      rcSrc.top += nSplit;
    else
      rcSrc.bottom -= nSplit;
    rcSrc.DeflateRect(2, 2);
    DrawSkinPart(dc, bmp, rcSrc, rc, m_rcRibbonGroupPadding);
    return;
  }
  CRect rcSrcBody(0, 0, sizeSkin.cx, sizeSkin.cy - nSplit);
  CRect rcSrcBand(0, sizeSkin.cy - nSplit, sizeSkin.cx, sizeSkin.cy);
  CRect rcBody(rc.left, rc.top, rc.right, rc.bottom - nBand);
  CRect rcBand(rc.left, rc.bottom - nBand, rc.right, rc.bottom);
  if (bBelow) {
    rcSrcBand.SetRect(0, 0, sizeSkin.cx, nSplit);
    rcSrcBody.SetRect(0, nSplit, sizeSkin.cx, sizeSkin.cy);
    rcBand.SetRect(rc.left, rc.top, rc.right, rc.top + nBand);
    rcBody.SetRect(rc.left, rc.top + nBand, rc.right, rc.bottom);
  }
  DrawSkinPart(dc, bmp, rcSrcBody, rcBody, m_rcRibbonGroupPadding);
  DrawSkinPart(dc, bmp, rcSrcBand, rcBand, m_rcRibbonGroupPadding);

  CRect rcText = rcBand;
  rcText.DeflateRect(m_rcRibbonGroupPadding.left, 2, m_rcRibbonGroupPadding.right, 2);
  if (!bBelow) rcText.OffsetRect(0, -1);
  if (pGroup->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    // The text keeps clear of the dialog launchers: the laid-out caption
    // text rectangle when there is one, else the whole caption strip.
    const CExtRibbonButtonGroup* pRibbonGroup = static_cast<CExtRibbonButtonGroup*>(pGroup);
    CRect rcLimit = pRibbonGroup->GetCaptionTextRect();
    if (rcLimit.IsRectEmpty()) rcLimit = pRibbonGroup->GetCaptionRect();
    if (!rcLimit.IsRectEmpty()) {
      rcText.left = std::max(rcText.left, rcLimit.left);
      rcText.right = std::min(rcText.right, rcLimit.right);
    }
  }
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), m_FontClearType2.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  if (m_clrRibbonGroupCaptionShadow != COLORREF(-1)) {
    CExtDcTextColorScope colorScope(dc.GetSafeHdc(), m_clrRibbonGroupCaptionShadow);
    CRect rcShadow = rcText;
    rcShadow.OffsetRect(m_nRibbonGroupCaptionShadowDx, m_nRibbonGroupCaptionShadowDy);
    dc.DrawText(sCaption, &rcShadow, m_dwRibbonGroupCaptionShadowFormat);
  }
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), m_clrRibbonGroupCaptionText);
  dc.DrawText(sCaption, &rcText, m_dwRibbonGroupCaptionFormat);
}

INT CExtPaintManagerOffice2007_Impl::MeasureRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                                               INT nLaunchersWidth,
                                                               LPARAM lParam) {
  const INT nText = GroupCaptionTextWidth(*this, dc, pGroup, lParam);
  if (nText <= 0) return 0;
  // The text lies inside the skin's padding and inside the caption strip
  // (the group inside its margins) left of the launchers, whichever is
  // narrower on each side; its shadow copy reaches further by its offset.
  CRect m(0, 0, 0, 0);
  CalcRibbonGroupMargins(m, pGroup, lParam);
  const INT nLeft = std::max<INT>(m_rcRibbonGroupPadding.left, m.left);
  const INT nRight = std::max<INT>(m_rcRibbonGroupPadding.right, m.right + nLaunchersWidth);
  const INT nShadow = m_clrRibbonGroupCaptionShadow != COLORREF(-1)
                          ? std::max<INT>(0, m_nRibbonGroupCaptionShadowDx)
                          : 0;
  return nLeft + nText + nShadow + nRight;
}

bool CExtPaintManagerOffice2007_Impl::DrawRibbonMenuButton(CDC& dc, const RECT& rc,
                                                           CExtBarButton* pTBB,
                                                           LPARAM lParam) {
  if (pTBB == NULL) return false;
  const INT nState = IsSelectedTabPage(pTBB)         ? 3
                     : pTBB->IsCheckedOrPressed()   ? 2
                     : IsGroupHot(pTBB)             ? 1
                                                    : 0;
  CExtBitmap& bmp = m_arrBmpRibbonGroupCollapsed[nState];
  if (bmp.IsEmpty()) return false;
  DrawSkinPart(dc, bmp, WholeImage(bmp), rc, CRect(3, 3, 3, 3));
  PaintIconCentred(*this, dc, GetRibbonButtonIcon(pTBB, lParam), rc,
                   pTBB->IsEnabledItem() ? 0 : 1);
  return true;
}

// The application menu's items -------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawRibbonFileButtonCaption(void* pCaptionRecord,
                                                                  CExtCmdIcon* pIcon,
                                                                  LPCTSTR lpszText,
                                                                  LPARAM /*lParam*/) {
  if (pCaptionRecord == NULL) return;
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY Query;
  Query& query = *static_cast<Query*>(pCaptionRecord);
  query.m_nFlags |= Query::FLAG_ANSWERED;
  if (lpszText == NULL) lpszText = _T("");
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty();
  const CSize sizeIcon = bIcon ? pIcon->GetSize() : CSize(0, 0);
  if (query.m_pDC == NULL) {
    INT nTextWidth = 0;
    HDC hScreen = ::GetDC(NULL);
    if (hScreen != NULL) {
      CDC dcScreen;
      dcScreen.Attach(hScreen);
      nTextWidth = MeasureTextWidth(dcScreen, (HFONT)m_FontNormal.GetSafeHandle(), lpszText);
      dcScreen.Detach();
      ::ReleaseDC(NULL, hScreen);
    }
    query.m_nWidth = nTextWidth + sizeIcon.cx + 2 * kFileItemInset + (bIcon ? kFileItemGap : 0);
    return;
  }
  CDC& dc = *query.m_pDC;
  const bool bPressed = (query.m_nFlags & Query::FLAG_PRESSED) != 0;
  const bool bHover = (query.m_nFlags & Query::FLAG_HOVER) != 0;
  const INT nState = bPressed ? kStatePressed : bHover ? kStateHot : kStateNormal;
  const CRect rcItem = query.m_rcButton;
  DrawSkinFrame(dc, m_arrBmpRibbonButton[0], m_arrRibbonButtonFrames[nState],
                m_arrRibbonButtonHeights[0], rcItem, m_arrRcRibbonButtonPadding[0]);
  CRect rcContent = rcItem;
  rcContent.DeflateRect(kFileItemInset, 0);
  if (bIcon) {
    pIcon->PaintState(this, dc.GetSafeHdc(), rcContent.left,
                      rcContent.top + (rcContent.Height() - sizeIcon.cy) / 2, sizeIcon.cx,
                      sizeIcon.cy, bPressed ? 3 : bHover ? 2 : 0);
    rcContent.left += sizeIcon.cx + kFileItemGap;
  }
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), m_FontNormal.GetSafeHandle());
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), m_clrRibbonButtonTextHover);
  dc.DrawText(lpszText, -1, &rcContent, DT_SINGLELINE | DT_VCENTER);
}

// The file button -----------------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::CalcRibbonFileButtonSize(CExtBarButton* pTBB,
                                                               LPARAM /*lParam*/) {
  if (m_bmpRibbonFileButton.IsEmpty()) return false;
  if (pTBB != NULL)
    pTBB->SetCustomSize(CSize(ScaleForDpi(m_bmpRibbonFileButton.GetSize().cx, 0),
                              ScaleForDpi(m_nRibbonFileButtonSize, 1)));
  return true;
}

bool CExtPaintManagerOffice2007_R1::CalcRibbonFileButtonSize(CExtBarButton* /*pTBB*/,
                                                             LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManagerOffice2007_R1::GetRibbonGroupSpacing(CExtRibbonButtonGroup* /*pGroup*/,
                                                         INT /*nValue*/, LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManagerOffice2007_R1::GetRibbonToolGroupRowGap(
    CExtRibbonButtonToolGroup* /*pGroup*/, LPARAM /*lParam*/) {
  return 0;
}

bool CExtPaintManagerOffice2007_Impl::DrawRibbonFileButton(CDC& dc, const RECT& /*rc*/,
                                                           CExtBarButton* pTBB,
                                                           LPARAM /*lParam*/) {
  if (m_bmpRibbonFileButton.IsEmpty()) return false;
  if (pTBB == NULL) return true;
  const CRect rcPaint = pTBB->CalcPaintRect();
  if (rcPaint.IsRectEmpty() || !dc.RectVisible(&rcPaint)) return true;
  const bool bEnabled = pTBB->IsEnabledItem();
  INT nFrame = 0, nIconState = bEnabled ? 0 : 1;
  if (bEnabled && pTBB->IsCheckedOrPressed()) {
    nFrame = 2;
    nIconState = 3;
  } else if (IsSelectedTabPage(pTBB) || (bEnabled && pTBB->IsHotState())) {
    nFrame = 1;
    nIconState = 2;
  }
  const INT nFrameHeight = m_nRibbonFileButtonSize;
  const CSize sizeSkin = m_bmpRibbonFileButton.GetSize();
  const CRect rcSrc(0, nFrame * nFrameHeight, sizeSkin.cx, (nFrame + 1) * nFrameHeight);
  if (nFrameHeight <= 0 || rcSrc.bottom > sizeSkin.cy) return true;
  if (rcPaint.Width() == rcSrc.Width() && rcPaint.Height() == rcSrc.Height()) {
    m_bmpRibbonFileButton.AlphaDrawRect(dc.GetSafeHdc(), rcPaint, rcSrc);
  } else {
    // Resampled to the button's size: the round button must not show
    // the blocky edges of a plain stretch.
    CExtBitmap bmpFrame;
    CExtBitmap::Filter gaussian(CExtBitmap::Filter::gaussian);
    gaussian.SetSupportWidth(2.0);
    if (bmpFrame.CopyAreaFrom(m_bmpRibbonFileButton, &rcSrc) &&
        bmpFrame.Scale(rcPaint.Width(), rcPaint.Height(), gaussian))
      bmpFrame.AlphaDrawWhole(dc.GetSafeHdc(), rcPaint);
  }
  PaintIconCentred(*this, dc, pTBB->FindIcon(), rcPaint, nIconState);
  return true;
}

// The buttons at the ribbon's right end ---------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::MeasureRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                                                    LPARAM lParam) {
  if (pTBB == NULL) return false;
  CSize size = kRightButtonDefault;
  if (!m_bmpRibbonRightButton.IsEmpty() && m_nRibbonRightButtonHeight > 0) {
    size.cx = ScaleForDpi(m_bmpRibbonRightButton.GetSize().cx, 0);
    size.cy = ScaleForDpi(m_nRibbonRightButtonHeight, 1);
    CSize sizeExpand(0, 0);
    GetQuickAccessExpandButtonSize(sizeExpand, &dc, pTBB, lParam);
    size += sizeExpand;
  }
  pTBB->SetCustomSize(size);
  return true;
}

void CExtPaintManagerOffice2007_Impl::DrawRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB,
                                                                 LPARAM lParam) {
  if (pTBB == NULL) return;
  if (m_bmpRibbonRightButton.IsEmpty() || m_nRibbonRightButtonHeight <= 0) {
    CExtPaintManagerOffice2003::DrawRibbonQatbExpandButton(dc, pTBB, lParam);
    return;
  }
  CRect rc = pTBB->CalcPaintRect();
  CSize sizeExpand(0, 0);
  GetQuickAccessExpandButtonSize(sizeExpand, &dc, pTBB, lParam);
  rc.InflateRect(0, 0, sizeExpand.cx, sizeExpand.cy);
  const bool bEnabled = pTBB->IsEnabledItem();
  INT nIndex = 0;
  if (IsSelectedTabPage(pTBB))
    nIndex = 1;
  else if (bEnabled && pTBB->IsCheckedOrPressed())
    nIndex = 2;
  else if (bEnabled && pTBB->IsHotState())
    nIndex = 1;
  DrawSkinFrame(dc, m_bmpRibbonRightButton, m_arrRibbonRightButtonFrames[nIndex],
                m_nRibbonRightButtonHeight, rc, m_rcRibbonRightButtonPadding);
}

void CExtPaintManagerOffice2007_Impl::GetQuickAccessExpandButtonSize(SIZE& size, CDC* /*pDC*/,
                                                                     CExtBarButton* pTBB,
                                                                     LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
  CExtToolControlBar* pBar = pTBB != NULL ? pTBB->OwnerBar() : NULL;
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonBar))) return;
  CExtRibbonBar* pRibbon = static_cast<CExtRibbonBar*>(pBar);
  if (!pRibbon->IsQatbBelowRibbon() || pRibbon->GetCaptionHeight() <= 0 ||
      !IsRibbonIntegratedInFrame(pRibbon))
    return;
  size.cx = ScaleForDpi(m_sizeQuickAccessExpandButton.cx, 0);
  size.cy = ScaleForDpi(m_sizeQuickAccessExpandButton.cy, 1);
}

// The dialog launcher ---------------------------------------------------------------------------

namespace {

bool LauncherUsable(CExtBitmap& bmp, const INT* pMetrics) {
  return !bmp.IsEmpty() && pMetrics[0] > 0 && pMetrics[1] >= 0 && pMetrics[2] >= 0 &&
         pMetrics[3] >= 0 && pMetrics[4] >= 0;
}

}  // namespace

void CExtPaintManagerOffice2007_Impl::GetDialogLauncherSize(SIZE& size, CDC* /*pDC*/,
                                                            CExtBarButton* /*pTBB*/,
                                                            LPARAM /*lParam*/) {
  if (LauncherUsable(m_bmpDialogLauncher, m_arrDialogLauncherMetrics)) {
    size.cx = ScaleForDpi(m_bmpDialogLauncher.GetSize().cx, 0);
    size.cy = ScaleForDpi(m_arrDialogLauncherMetrics[0], 1);
  } else {
    size.cx = ScaleForDpi(kLauncherDefault.cx, 0);
    size.cy = ScaleForDpi(kLauncherDefault.cy, 1);
  }
}

void CExtPaintManagerOffice2007_Impl::DrawDialogLauncher(CDC& dc, CExtBarButton* pTBB,
                                                         LPARAM lParam) {
  if (pTBB == NULL) return;
  if (!LauncherUsable(m_bmpDialogLauncher, m_arrDialogLauncherMetrics)) {
    CExtPaintManagerOffice2003::DrawDialogLauncher(dc, pTBB, lParam);
    return;
  }
  // Frames: disabled, normal, hot, pressed.
  INT nFrame = m_arrDialogLauncherMetrics[2];
  if (!pTBB->IsEnabledItem())
    nFrame = m_arrDialogLauncherMetrics[1];
  else if (pTBB->IsCheckedOrPressed())
    nFrame = m_arrDialogLauncherMetrics[4];
  else if (pTBB->IsHotState())
    nFrame = m_arrDialogLauncherMetrics[3];
  DrawSkinFrame(dc, m_bmpDialogLauncher, nFrame, m_arrDialogLauncherMetrics[0],
                pTBB->CalcPaintRect(), m_rcDialogLauncherPadding);
}
