// CExtPaintManagerNativeXP: popup menus. Under a visual style the platform's
// menus are flat: highlight-coloured selection, menu-text colours and a
// one-pixel border; the style itself frames only checked icons and the icon
// of a selected item ("TOOLBAR" buttons).

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

using namespace native_detail;

namespace {

// Width of the sub-menu arrow column, and the gap between the accelerator
// text and the far edge of the item.
const INT kArrowColumnWidth = 16;
const INT kAcceleratorGap = 16;
// The bottom border of a ribbon application menu holds its button row.
const INT kRibbonAppMenuBottomBorder = 29;

bool IsRibbonAppMenuWithButtons(CObject* pHelperSrc) {
  CExtPopupMenuWnd* pPopup = NATIVE_DOWNCAST(CExtPopupMenuWnd, pHelperSrc);
  return pPopup != NULL &&
         (pPopup->GetTrackFlags() & CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) != 0 &&
         pPopup->IsExpandEffectForced();
}

}  // namespace

// Colours, border and separator -------------------------------------------------------

COLORREF CExtPaintManagerNativeXP::GetMenuBackgroundColor(CObject* pHelperSrc,
                                                          LPARAM lParam) {
  return ColorByIndex(IsThemed() ? COLOR_MENU : 1000, pHelperSrc, lParam);
}

void CExtPaintManagerNativeXP::GetMenuBorderMetrics(RECT& rcBorders,
                                                    CObject* pHelperSrc,
                                                    LPARAM lParam) {
  if (!IsThemed()) {
    CExtPaintManager::GetMenuBorderMetrics(rcBorders, pHelperSrc, lParam);
    return;
  }
  ::SetRect(&rcBorders, 1, 1, 1,
            IsRibbonAppMenuWithButtons(pHelperSrc) ? kRibbonAppMenuBottomBorder : 1);
}

void CExtPaintManagerNativeXP::DrawMenuBorder(CDC& dc, const RECT& rc,
                                              CObject* pHelperSrc, LPARAM lParam) {
  if (::IsRectEmpty(&rc)) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawMenuBorder(dc, rc, pHelperSrc, lParam);
    return;
  }
  const COLORREF clr = ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam);
  dc.Draw3dRect(&rc, clr, clr);
}

void CExtPaintManagerNativeXP::DrawMenuSeparator(CDC& dc, const RECT& rcItem,
                                                 INT nIconAreaWidth, bool bRarelyUsed,
                                                 bool bIsRibbonAppMenu,
                                                 CObject* pHelperSrc, LPARAM lParam) {
  if (::IsRectEmpty(&rcItem)) return;
  if (!IsThemed()) {
    CExtPaintManager::DrawMenuSeparator(dc, rcItem, nIconAreaWidth, bRarelyUsed,
                                        bIsRibbonAppMenu, pHelperSrc, lParam);
    return;
  }
  CRect rcLine(rcItem.left + 3, 0, rcItem.right - 3, 0);
  // A gallery popup's separator spans its content.
  CExtPopupMenuWnd* pGallery = NATIVE_DOWNCAST(CExtRibbonGalleryPopupMenuWnd, pHelperSrc);
  if (pGallery != NULL &&
      (pGallery->GetTrackFlags() & CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) == 0 &&
      pGallery->GetItemCount() > 0) {
    CRect rcContent;
    pGallery->GetContentRect(rcContent);
    rcLine.left = rcContent.left + 1;
    rcLine.right = rcContent.right - 1;
  }
  rcLine.top = rcItem.top + (rcItem.bottom - rcItem.top) / 2;
  rcLine.bottom = rcLine.top + 1;
  dc.FillSolidRect(rcLine, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
}

void CExtPaintManagerNativeXP::DrawMenuExpandButton(CDC& dc, const RECT& rcButton,
                                                    bool bHover, bool bPushed,
                                                    CObject* pHelperSrc, LPARAM lParam) {
  if (!IsThemed()) {
    CExtPaintManager::DrawMenuExpandButton(dc, rcButton, bHover, bPushed, pHelperSrc,
                                           lParam);
    return;
  }
  CRect rc = rcButton;
  rc.DeflateRect(1, 0);
  {
    ThemeScope theme(WindowOf(pHelperSrc), L"TOOLBAR");
    theme.Draw(dc, TP_BUTTON, bHover ? TS_HOT : bPushed ? TS_PRESSED : TS_NORMAL, rc);
  }
  DrawGlyphCentered(*this, dc, rc, &g_GlyphSet[GLYPH_CHEVRON_DOWN],
                    ColorByIndex(COLOR_BTNTEXT, pHelperSrc, lParam));
}

// Menu item -----------------------------------------------------------------------------

namespace {

// Draws one text of an item the way its layout wants it: left to right with
// the platform's state drawing (disabled in the painter's disabled style),
// right to left as text, embossed when disabled.
void DrawItemText(CExtPaintManager& pm, CDC& dc, const CString& sText,
                  const CRect& rcText, bool bRtl, bool bEnabled, CObject* pHelperSrc,
                  LPARAM lParam) {
  if (!bRtl) {
    dc.DrawState(rcText.TopLeft(), rcText.Size(), sText,
                 DST_PREFIXTEXT | (bEnabled ? DSS_NORMAL : UINT(pm.m_nDisabledTextState)),
                 TRUE, 0, (HBRUSH)NULL);
    return;
  }
  const UINT nFormat = DT_SINGLELINE | DT_RIGHT | DT_RTLREADING;
  if (bEnabled) {
    CRect rc = rcText;
    dc.DrawText(sText, rc, nFormat);
    return;
  }
  const COLORREF clrOld = dc.GetTextColor();
  CRect rc = rcText;
  rc.OffsetRect(1, 1);
  dc.SetTextColor(pm.ColorByIndex(COLOR_3DHILIGHT, pHelperSrc, lParam));
  dc.DrawText(sText, rc, nFormat);
  rc = rcText;
  dc.SetTextColor(pm.ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
  dc.DrawText(sText, rc, nFormat);
  dc.SetTextColor(clrOld);
}

CSize MeasureItemText(CDC& dc, const CString& sText, bool bRtl) {
  CRect rc(0, 0, 0, 0);
  dc.DrawText(sText, rc,
              DT_CALCRECT | DT_SINGLELINE | (bRtl ? DT_RIGHT | DT_RTLREADING : 0));
  return rc.Size();
}

}  // namespace

void CExtPaintManagerNativeXP::DrawMenuItem(CDC& dc, MENU_ITEM_DRAW_INFO& info) {
  if (!IsThemed()) {
    CExtPaintManager::DrawMenuItem(dc, info);
    return;
  }
  const CRect rcItem = info.m_rcItem;
  if (rcItem.IsRectEmpty()) return;
  auto color = [&](INT nIndex) { return ColorByIndex(nIndex, info.m_pSource, info.m_lParam); };
  const HWND hWnd = WindowOf(info.m_pSource);
  CExtPopupMenuWnd* pPopup = NATIVE_DOWNCAST(CExtPopupMenuWnd, info.m_pSource);
  const bool bRtl = pPopup != NULL && pPopup->IsRightToLeft();
  const bool bUsableIcon = info.m_pIcon != NULL && !info.m_pIcon->IsEmpty();
  const INT nIconAreaWidth = info.m_nIconAreaWidth;

  // The work rectangle loses the icon column before the highlight when the
  // column shows something (the highlight leaves it alone), after it when not.
  CRect rcWork = rcItem;
  auto cutIconColumn = [&]() {
    if (bRtl)
      rcWork.right -= nIconAreaWidth;
    else
      rcWork.left += nIconAreaWidth;
  };
  const bool bColumnShows = bUsableIcon || info.m_bChecked || info.m_bRadio;
  if (bColumnShows) cutIconColumn();
  rcWork.DeflateRect(1, info.m_rcInPlaceEdit.IsRectEmpty() ? 1 : 0);

  if (info.m_bSelected) dc.FillSolidRect(rcWork, color(COLOR_HIGHLIGHT));
  if (!bColumnShows) cutIconColumn();
  rcWork.DeflateRect(6, 3);

  // Texts.
  const HFONT hFont = info.m_hFont != NULL ? info.m_hFont : (HFONT)m_FontNormal;
  CExtDcTextColorScope textColorScope(
      dc, info.m_clrText != COLORREF(-1)
              ? info.m_clrText
              : color(info.m_bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  CExtDcBkModeScope bkModeScope(dc, TRANSPARENT);
  CExtDcSelectScope fontScope(dc, hFont);
  const CString sText(info.m_pszText != NULL ? info.m_pszText : "");
  const CString sDescription(info.m_pszDescription != NULL ? info.m_pszDescription : "");
  const CSize sizeText = MeasureItemText(dc, sText, bRtl);
  CRect rcText = rcWork;
  if (!sDescription.IsEmpty())
    rcText.bottom = rcText.top + sizeText.cy;
  else {
    rcText.top = rcWork.top + (rcWork.Height() - sizeText.cy) / 2;
    rcText.bottom = rcText.top + sizeText.cy;
  }
  DrawItemText(*this, dc, sText, rcText, bRtl, info.m_bEnabled, info.m_pSource,
               info.m_lParam);
  if (!sDescription.IsEmpty()) {
    CExtDcSelectScope descriptionFontScope(dc, m_FontNormal);
    CExtDcTextColorScope descriptionColorScope(
        dc, info.m_bEnabled ? dc.GetTextColor() : color(COLOR_BTNSHADOW));
    CRect rcDescription = rcWork;
    rcDescription.top = rcText.bottom;
    dc.DrawText(sDescription, rcDescription, bRtl ? DT_RIGHT | DT_RTLREADING : DT_LEFT);
  }
  const CString sAccel(info.m_pszAccelText != NULL ? info.m_pszAccelText : "");
  if (!sAccel.IsEmpty()) {
    const CSize sizeAccel = MeasureItemText(dc, sAccel, bRtl);
    CRect rcAccel = rcWork;
    if (bRtl) {
      rcAccel.left = rcWork.left + kAcceleratorGap;
      rcAccel.right = rcAccel.left + sizeAccel.cx;
    } else {
      rcAccel.right = rcWork.right - kAcceleratorGap;
      rcAccel.left = rcAccel.right - sizeAccel.cx;
    }
    rcAccel.top = rcWork.top + (rcWork.Height() - sizeAccel.cy) / 2;
    rcAccel.bottom = rcAccel.top + sizeAccel.cy;
    DrawItemText(*this, dc, sAccel, rcAccel, bRtl, info.m_bEnabled, info.m_pSource,
                 info.m_lParam);
  }

  // Sub-menu arrow.
  if (info.m_bPopup) {
    CRect rcColumn = rcItem;
    rcColumn.DeflateRect(3, 3);
    if (bRtl)
      rcColumn.right = rcColumn.left + kArrowColumnWidth;
    else
      rcColumn.left = rcColumn.right - kArrowColumnWidth;
    if (info.m_bPopupArrowAsGlyph) {
      DrawGlyphCentered(*this, dc, rcColumn,
                        &g_GlyphSet[info.m_bSplitPopup ? GLYPH_MENU_SPLIT_ARROW : GLYPH_MENU_ARROW],
                        color(info.m_bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    } else {
      COLORREF clrArrow = color(info.m_bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
      if (info.m_bSplitPopup) {
        if (!info.m_bSelected) {
          const INT x = bRtl ? rcColumn.right : rcColumn.left;
          DrawSeparator(dc, CRect(x - 2, rcColumn.top, x + 2, rcColumn.bottom), true, true,
                        info.m_pSource, info.m_lParam);
        } else {
          clrArrow = color(COLOR_BTNTEXT);
        }
      }
      CRect rcGlyph = rcColumn;
      if (bRtl)
        rcGlyph.right -= 2;
      else
        rcGlyph.left += 2;
      CExtDcSelectScope arrowFontScope(dc, m_FontMarlett);
      CExtDcTextColorScope arrowColorScope(dc, clrArrow);
      dc.DrawText(bRtl ? "3" : "4", 1, rcGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }

  // Icon area.
  {
    ThemeScope theme(hWnd, L"TOOLBAR");
    const int nCheckedState = info.m_bSelected ? TS_HOTCHECKED : TS_CHECKED;
    CSize sizeIcon(16, 16);
    if (bUsableIcon) {
      sizeIcon = info.m_pIcon->GetSize();
      if (sizeIcon.cx <= 18 && sizeIcon.cy < sizeIcon.cx) sizeIcon.cy = sizeIcon.cx;
    }
    INT nOffset = (nIconAreaWidth - sizeIcon.cx) / 2;
    if (info.m_bIconAreaCheckBox)
      nOffset = (nIconAreaWidth / 2 - sizeIcon.cx) / 2 + nIconAreaWidth / 2 - 2;
    CRect rcIcon;
    rcIcon.top = rcItem.top + (rcItem.Height() - sizeIcon.cy) / 2;
    rcIcon.bottom = rcIcon.top + sizeIcon.cy;
    if (bRtl) {
      rcIcon.right = rcItem.right - nOffset;
      rcIcon.left = rcIcon.right - sizeIcon.cx;
    } else {
      rcIcon.left = rcItem.left + nOffset;
      rcIcon.right = rcIcon.left + sizeIcon.cx;
    }
    const COLORREF clrMark = color(COLOR_BTNTEXT);
    if (info.m_bIconAreaCheckBox && info.m_bIconAreaCheckBoxChecked) {
      const INT nSide = rcItem.Height();
      CRect rcCheck(rcItem.left + 1, rcItem.top + 1, rcItem.left + nSide - 1,
                    rcItem.bottom - 1);
      if (bRtl) rcCheck.OffsetRect(rcItem.right - nSide - rcItem.left, 0);
      theme.Draw(dc, TP_BUTTON, nCheckedState, rcCheck);
      DrawMenuCheckMark(dc, rcCheck.CenterPoint().x - 3, rcCheck.CenterPoint().y - 3,
                        clrMark);
    }
    CRect rcFrame = rcIcon;
    rcFrame.InflateRect(2, 2);
    if (info.m_bChecked || info.m_bRadio) {
      theme.Draw(dc, TP_BUTTON, nCheckedState, rcFrame);
      if (!bUsableIcon) {
        const CPoint pt = rcIcon.CenterPoint();
        if (info.m_bChecked)
          DrawMenuCheckMark(dc, pt.x - 3, pt.y - 3, clrMark);
        else
          DrawMenuRadioBullet(dc, pt.x - 3, pt.y - 3, clrMark);
      }
    }
    if (bUsableIcon) {
      if (info.m_bSelected && info.m_bEnabled && !info.m_bChecked && !info.m_bRadio)
        theme.Draw(dc, TP_BUTTON, TS_HOT, rcFrame);
      info.m_pIcon->PaintState(this, dc.GetSafeHdc(), rcIcon.left, rcIcon.top, -1, -1,
                               info.m_bEnabled ? CExtCmdIcon::__PAINT_NORMAL
                                               : CExtCmdIcon::__PAINT_DISABLED);
    } else {
      DrawSysCommandGlyph(dc, info.m_nCmdID, rcIcon, info.m_bSelected, false,
                          info.m_bEnabled);
    }
  }

  // In-place field.
  if (!info.m_rcInPlaceEdit.IsRectEmpty()) {
    CRect rcField = info.m_rcInPlaceEdit;
    rcField.InflateRect(2, 2, 1, 2);
    const INT nButtonWidth = GetTextFieldDropButtonWidth(info.m_pSource, info.m_lParam);
    CRect rcFill = rcField;
    if (info.m_bPopup) rcFill.right += nButtonWidth;
    dc.FillSolidRect(rcFill, color(info.m_bEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
    if (info.m_bPopup) {
      if (info.m_bEnabled) {
        COMBO_FRAME_DRAW_INFO frame;
        frame.Init(info.m_pSource, rcFill, info.m_bSelected,
                   info.m_bSelected && info.m_bPopupOpen, true);
        DrawComboFrame(dc, frame);
      } else {
        CRect rcFrame = rcFill;
        rcFrame.DeflateRect(2, 2);
        dc.Draw3dRect(rcFrame, color(COLOR_WINDOW), color(COLOR_WINDOW));
        DrawGlyphCentered(*this, dc,
                          CRect(rcFill.right - nButtonWidth, rcFill.top, rcFill.right,
                                rcFill.bottom),
                          g_StockGlyphs[STOCK_GLYPH_SMALL_ARROW_DOWN], color(COLOR_BTNTEXT));
      }
    } else if (info.m_bEnabled) {
      EDIT_FRAME_DRAW_INFO frame;
      CRect rcEdit = rcField;
      rcEdit.DeflateRect(3, 3);
      frame.Init(info.m_pSource, rcEdit, true, info.m_bSelected, true, false, false);
      DrawEditFrame(dc, frame);
    } else {
      CRect rcFrame = rcField;
      rcFrame.DeflateRect(2, 2);
      dc.Draw3dRect(rcFrame, color(COLOR_WINDOW), color(COLOR_WINDOW));
    }
    if (!info.m_sInPlaceEditText.IsEmpty()) {
      CRect rcFieldText = rcField;
      rcFieldText.DeflateRect(5, 2, 2, 2);
      CExtDcTextColorScope fieldColorScope(
          dc, color(info.m_bEnabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
      dc.DrawText(info.m_sInPlaceEditText, rcFieldText,
                  DT_SINGLELINE | DT_NOPREFIX | (bRtl ? DT_RIGHT | DT_RTLREADING : 0));
    }
  }
}
