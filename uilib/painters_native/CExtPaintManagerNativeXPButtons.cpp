// CExtPaintManagerNativeXP: push buttons (dialog, tool-bar, menu-bar and
// popup-menu buttons), edit and combo frames, spin buttons, slider parts and
// the size gripper.

#include "uilib/painters_native/CExtPaintManagerNativeXP.h"

#include "classlib/CStdControls.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters_native/CExtPaintManagerNativeXPDetail.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

using namespace native_detail;

namespace {

// The drop-down part of a button: the arrow glyph (5 pixels across the
// button's length) and 6 pixels of space.
const INT kDropDownExtent = 6 + 5;
// Drop-button width of text fields without visual styles.
const INT kClassicDropButtonWidth = 15;

// Who a push button is drawn for: each kind has its own frame.
enum ButtonKind { kToolBarButton, kMenuBarButton, kPopupMenuButton, kDialogButton };

ButtonKind KindOf(const CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info) {
  if (CExtBarButton* pTBB = NATIVE_DOWNCAST(CExtBarButton, info.m_pSource)) {
    const bool bSliderSpecial =
        pTBB->IsKindOf(RUNTIME_CLASS(CExtBarSliderButton)) && info.m_lParam == 7;
    if (!bSliderSpecial) {
      const bool bMenuBar = NATIVE_DOWNCAST(CExtMenuControlBar, pTBB->OwnerBar()) != NULL;
      return bMenuBar ? kMenuBarButton : kToolBarButton;
    }
  }
  if (NATIVE_DOWNCAST(CExtPopupMenuWnd, info.m_pSource) != NULL) return kPopupMenuButton;
  return kDialogButton;
}

bool IsRibbonButton(CObject* pSource) {
  CExtBarButton* pTBB = NATIVE_DOWNCAST(CExtBarButton, pSource);
  if (pTBB == NULL) return false;
  return pTBB->IsOnRibbon() || (NATIVE_DOWNCAST(CExtRibbonPage, pTBB->OwnerBar()) != NULL &&
                                !pTBB->IsCheckStyleButton());
}

// The main state of a tool-bar frame; bHotToo lights it also when the
// drop-down part of a split button is pushed.
int ToolBarState(const CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info,
                 bool bPushedCounts, bool bHotToo) {
  if (!info.m_bEnabled) return TS_DISABLED;
  if (bPushedCounts && info.m_bPushed && !info.m_bChecked) return TS_PRESSED;
  const int nState = info.m_bHover || bHotToo ? TS_HOT : TS_NORMAL;
  return info.m_bChecked ? nState + 4 : nState;
}

// Draws the frame of a dialog-style button with "BUTTON" part 1; false when
// the style cannot draw it.
bool DrawDialogButtonFrame(CDC& dc, const CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info,
                           HWND hWnd) {
  const int nState = !info.m_bEnabled                          ? PBS_DISABLED
                     : info.m_bPushed || info.m_bDropDownPushed ? PBS_PRESSED
                     : info.m_bHover                           ? PBS_HOT
                     : info.m_bDefault                         ? PBS_DEFAULTED
                                                               : PBS_NORMAL;
  ThemeScope theme(hWnd, L"BUTTON");
  return theme.IsOpen() && SUCCEEDED(theme.Draw(dc, BP_PUSHBUTTON, nState, info.m_rcButton));
}

// The icon (or system-command glyph), the caption and the focus rectangle of
// a push button in its main part, placed as the base look places them, in
// the native look's colours and fonts.
void DrawPushButtonContent(CExtPaintManager& pm, CDC& dc,
                           CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info,
                           const CRect& rcMain, bool bMenuBarButton, bool bRtl) {
  if (rcMain.IsRectEmpty()) return;
  auto color = [&](INT nIndex) { return pm.ColorByIndex(nIndex, info.m_pSource, info.m_lParam); };
  const bool bPushedLook =
      (info.m_bPushed && !info.m_bSeparatedDropDown) || info.m_bDropDownPushed;
  const CString sText(info.m_pszText != NULL ? info.m_pszText : "");

  CRect rcContent = rcMain;
  if (info.m_pIcon != NULL && !info.m_pIcon->IsEmpty()) {
    RECT rcText = rcContent;
    pm.DrawItemIconAndText(dc, info.m_bHorizontal, sText, info.m_pIcon, rcMain, rcText,
                           bPushedLook, info.m_bEnabled, info.m_bHover,
                           info.m_nAlignFlags, bRtl && info.m_bHorizontal,
                           info.m_clrIconEffect);
    rcContent = rcText;
    if (info.m_bHorizontal && NATIVE_DOWNCAST(CExtPopupMenuWnd, info.m_pSource) != NULL) {
      if (bRtl)
        rcContent.right -= 3;
      else
        rcContent.left += 3;
    }
  } else {
    if (info.m_bHorizontal)
      rcContent.DeflateRect(2, 0);
    else
      rcContent.DeflateRect(0, 2);
    pm.DrawSysCommandGlyph(dc, info.m_nSysCommand, rcMain, false, bPushedLook,
                           info.m_bEnabled);
  }
  SIZE sizePushed = {0, 0};
  if (info.m_bPushed) pm.GetPressedContentOffset(sizePushed);

  if (!rcContent.IsRectEmpty() && !sText.IsEmpty()) {
    rcContent.OffsetRect(sizePushed.cx, sizePushed.cy);
    // Colour: the first colour the record gives for the state, else the
    // system's.
    COLORREF clrText = COLORREF(-1);
    if (info.m_bEnabled) {
      if (info.m_bPushed) clrText = info.m_clrTextPushed;
      if (clrText == COLORREF(-1) && (info.m_bHover || info.m_bPushed))
        clrText = info.m_clrTextHover;
      if (clrText == COLORREF(-1)) clrText = info.m_clrTextNormal;
      if (clrText == COLORREF(-1))
        clrText = color(bMenuBarButton && (info.m_bHover || info.m_bPushed)
                            ? COLOR_HIGHLIGHTTEXT
                            : COLOR_BTNTEXT);
    } else {
      clrText = info.m_clrTextDisabled;
    }
    // Font: the record's (turned for a vertical button), else the painter's.
    CFont fontTurned;
    HFONT hFont = info.m_hFont;
    if (hFont != NULL && !info.m_bHorizontal) {
      LOGFONT lf = {};
      if (::GetObject(hFont, sizeof(lf), &lf) != 0 && lf.lfEscapement == 0) {
        lf.lfEscapement = lf.lfOrientation = 2700;
        if (fontTurned.CreateFontIndirect(&lf)) hFont = fontTurned;
      }
    } else if (hFont == NULL) {
      hFont = info.m_bHorizontal ? (info.m_bDefault ? pm.m_FontBold : pm.m_FontNormal)
                                 : (info.m_bDefault ? pm.m_FontBoldVert : pm.m_FontNormalVert);
    }
    CExtDcSelectScope fontScope(dc, hFont);
    CExtDcBkModeScope bkModeScope(dc, TRANSPARENT);
    CExtDcTextColorScope textColorScope(dc, dc.GetTextColor());

    // Each pass draws the caption once in a colour, moved by an offset: an
    // enabled caption or one with its own disabled colour once; any other
    // disabled caption embossed.
    struct Pass {
      COLORREF clr;
      INT nShift;
    } arrPasses[2] = {{clrText, 0}, {0, 0}};
    INT nPasses = 1;
    if (clrText == COLORREF(-1)) {
      arrPasses[0] = {color(COLOR_3DHILIGHT), 1};
      arrPasses[1] = {color(COLOR_BTNSHADOW), 0};
      nPasses = 2;
    }
    if (info.m_bHorizontal) {
      UINT nFormat = info.m_bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
      if (bRtl || info.m_bRtlReading) nFormat |= DT_RTLREADING;
      CRect rcMeasure(0, 0, info.m_bMultiLine ? rcContent.Width() : 0, 0);
      dc.DrawText(sText, rcMeasure, nFormat | DT_CALCRECT);
      CRect rcText = rcContent;
      if (rcMeasure.Width() < rcContent.Width() && (info.m_nContentAlign & 1) != 0)
        rcText.OffsetRect((rcContent.Width() - rcMeasure.Width()) / 2, 0);
      if (rcMeasure.Height() < rcContent.Height() && (info.m_nContentAlign & 4) != 0)
        rcText.OffsetRect(0, (rcContent.Height() - rcMeasure.Height()) / 2);
      for (INT i = 0; i < nPasses; ++i) {
        CRect rc = rcText;
        rc.OffsetRect(arrPasses[i].nShift, arrPasses[i].nShift);
        dc.SetTextColor(arrPasses[i].clr);
        dc.DrawText(sText, rc, nFormat);
      }
    } else {
      // Turned text runs down from the top, its baseline on the right.
      CString sDisplay = sText;
      const int nAmp = sDisplay.Find('&');
      if (nAmp >= 0) sDisplay.Delete(nAmp);
      LOGFONT lf = {};
      ::GetObject(hFont, sizeof(lf), &lf);
      const INT h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
      const INT x = rcContent.right - (rcContent.Width() - h) / 2 + 1;
      const INT y = rcContent.top + 2;
      for (INT i = 0; i < nPasses; ++i) {
        CRect rc(x + arrPasses[i].nShift, y + arrPasses[i].nShift, rcContent.right,
                 rcContent.bottom);
        dc.SetTextColor(arrPasses[i].clr);
        dc.DrawText(sDisplay, rc, DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
      }
    }
  }

  if (info.m_bFocus) {
    CRect rcFocus = rcMain;
    rcFocus.OffsetRect(sizePushed.cx, sizePushed.cy);
    rcFocus.DeflateRect(3, 3);
    CExtDcTextColorScope textColorScope(dc, RGB(0, 0, 0));
    CExtDcBkColorScope bkColorScope(dc, RGB(255, 255, 255));
    dc.DrawFocusRect(rcFocus);
  }
}

}  // namespace

// Push button ------------------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (!IsThemed()) {
    CExtPaintManager::DrawPushButton(dc, info);
    return;
  }
  if (info.m_rcButton.IsRectEmpty()) return;
  if (IsRibbonButton(info.m_pSource)) {
    DrawRibbonButton(dc, info);
    return;
  }
  if (!info.m_bEnabled) {
    info.m_bFocus = false;
    info.m_bHover = false;
    info.m_bIndeterminate = false;
  }
  const ButtonKind eKind = KindOf(info);
  const HWND hWnd = WindowOf(info.m_pSource);
  if (eKind == kDialogButton && !DrawDialogButtonFrame(dc, info, hWnd)) {
    // The style cannot draw the frame: the whole button is drawn classically,
    // content included, so that nothing is drawn twice.
    CExtPaintManager::DrawPushButton(dc, info);
    return;
  }
  const bool bRtl = info.IsRightToLeft();

  // The drop-down part is cut from the end of the button; the rest is the
  // main part.
  const CRect rcButton = info.m_rcButton;
  CRect rcMain = rcButton, rcDrop(0, 0, 0, 0);
  if (info.m_bDropDown) {
    rcDrop = rcButton;
    if (!info.m_bHorizontal) {
      rcDrop.top = rcButton.bottom - kDropDownExtent;
      rcMain.bottom = rcDrop.top;
    } else if (bRtl) {
      rcDrop.right = rcButton.left + kDropDownExtent;
      rcMain.left = rcDrop.right;
    } else {
      rcDrop.left = rcButton.right - kDropDownExtent;
      rcMain.right = rcDrop.left;
    }
  }

  switch (eKind) {
    case kToolBarButton:
    case kPopupMenuButton: {
      ThemeScope theme(hWnd, L"TOOLBAR");
      if (!info.m_bDropDown) {
        theme.Draw(dc, TP_BUTTON, ToolBarState(info, true, false), rcButton);
      } else if (info.m_bNoDropDownArrow) {
        // The caller frames a button of this kind itself.
      } else if (!info.m_bSeparatedDropDown) {
        theme.Draw(dc, TP_DROPDOWNBUTTON, ToolBarState(info, true, false), rcButton);
        theme.Draw(dc, TP_SPLITBUTTONDROPDOWN,
                   info.m_bEnabled ? TS_NORMAL : TS_DISABLED, rcDrop);
      } else {
        theme.Draw(dc, TP_SPLITBUTTON, ToolBarState(info, true, info.m_bDropDownPushed),
                   rcMain);
        const int nDropState = !info.m_bEnabled        ? TS_DISABLED
                               : info.m_bDropDownPushed ? TS_PRESSED
                                                        : ToolBarState(info, false, false);
        theme.Draw(dc, TP_SPLITBUTTONDROPDOWN, nDropState, rcDrop);
      }
      break;
    }
    case kDialogButton:
      // The frame is drawn; a split button gets a sunken line before its
      // drop-down part.
      if (info.m_bDropDown && info.m_bSeparatedDropDown) {
        CRect rcLine = rcDrop;
        if (!info.m_bHorizontal) {
          rcLine.top -= 1;
          rcLine.bottom = rcLine.top + 2;
          rcLine.DeflateRect(4, 0);
        } else {
          const INT x = bRtl ? rcDrop.right - 1 : rcDrop.left - 1;
          rcLine.left = x;
          rcLine.right = x + 2;
          rcLine.DeflateRect(0, 4);
        }
        dc.Draw3dRect(rcLine, ColorByIndex(COLOR_BTNSHADOW, info.m_pSource, info.m_lParam),
                      ColorByIndex(COLOR_WINDOW, info.m_pSource, info.m_lParam));
      }
      break;
    case kMenuBarButton:
      if (info.m_bEnabled && (info.m_bHover || info.m_bPushed))
        dc.FillSolidRect(rcButton,
                         ColorByIndex(COLOR_HIGHLIGHT, info.m_pSource, info.m_lParam));
      break;
  }

  if (info.m_bDropDown && !info.m_bNoDropDownArrow) {
    const COLORREF clrArrow = ColorByIndex(
        info.m_bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, info.m_pSource, info.m_lParam);
    DrawGlyphCentered(*this, dc, rcDrop,
                      &g_GlyphSet[info.m_bHorizontal ? GLYPH_DROP_ARROW : GLYPH_DROP_ARROW_LEFT],
                      clrArrow);
  }
  DrawPushButtonContent(*this, dc, info, rcMain, eKind == kMenuBarButton, bRtl);
}

// Edit and combo frames -----------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) {
  if (!IsThemed()) {
    CExtPaintManager::DrawEditFrame(dc, info);
    return;
  }
  ThemeScope theme(WindowOf(info.m_pSource), L"EDIT");
  if (!theme.IsOpen()) return;
  const int nState = !info.m_bEnabled ? ETS_DISABLED
                     : info.m_bReadOnly ? ETS_READONLY
                     : info.m_bFocus    ? ETS_FOCUSED
                     : info.m_bHover    ? ETS_HOT
                                        : ETS_NORMAL;
  // The frame lies in the rings up to 3 pixels outside the edit's rectangle.
  CRect rc = info.m_rcItem;
  rc.InflateRect(3, 3);
  theme.Draw(dc, EP_EDITTEXT, nState, rc);
}

void CExtPaintManagerNativeXP::DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) {
  if (!IsThemed()) {
    CExtPaintManager::DrawComboFrame(dc, info);
    return;
  }
  const bool bComboBox = NATIVE_DOWNCAST(CComboBox, info.m_pSource) != NULL;
  ThemeScope theme(bComboBox ? WindowOf(info.m_pSource) : NULL, L"COMBOBOX");
  if (!theme.IsOpen()) return;
  const int nState = !info.m_bEnabled ? CBXS_DISABLED
                     : info.m_bPushed ? CBXS_PRESSED
                     : info.m_bHover  ? CBXS_HOT
                                      : CBXS_NORMAL;
  SIZE sizePart;
  if (!theme.PartSize(dc, 0, nState, sizePart)) return;
  const CRect rcItem = info.m_rcItem;
  const INT nButtonWidth = GetTextFieldDropButtonWidth(info.m_pSource, info.m_lParam);
  CRect rcButton = rcItem;
  rcButton.DeflateRect(1, 1);
  rcButton.left = rcButton.right - nButtonWidth;
  {
    // The whole-control part frames the field; its inside stays the edit's.
    CExtDcClipScope clipScope(dc);
    dc.ExcludeClipRect(rcItem.left + 3, rcItem.top + 3,
                       rcItem.right - nButtonWidth - 3, rcItem.bottom - 3);
    theme.Draw(dc, 0, nState, rcItem);  // the whole control
  }
  theme.Draw(dc, CP_DROPDOWNBUTTON, nState, rcButton);
}

INT CExtPaintManagerNativeXP::GetTextFieldDropButtonWidth(CObject* /*pHelperSrc*/,
                                                          LPARAM /*lParam*/) {
  const INT nWidth =
      IsThemed() ? ::GetSystemMetrics(SM_CXHTHUMB) : kClassicDropButtonWidth;
  // A width: scaled by the horizontal resolution, as every other look scales it.
  return ScaleForDpi(nWidth, 0);
}

// Spin buttons and sliders ---------------------------------------------------------------

void CExtPaintManagerNativeXP::CalcSpinNcMargins(RECT* pMargins, bool bAlignRight,
                                                 bool bAlignLeft,
                                                 bool bBuddyScrollBars) {
  if (!IsThemed()) {
    CExtPaintManager::CalcSpinNcMargins(pMargins, bAlignRight, bAlignLeft,
                                        bBuddyScrollBars);
    return;
  }
  if (pMargins == NULL) return;
  const INT nBuddySide = bBuddyScrollBars ? 2 : 0;
  pMargins->top = pMargins->bottom = 1;
  pMargins->left = bAlignRight ? nBuddySide : bAlignLeft ? 1 : 0;
  pMargins->right = bAlignRight ? 1 : bAlignLeft ? nBuddySide : 0;
}

void CExtPaintManagerNativeXP::DrawSpinButton(CDC& dc, const RECT& rc, bool bUp,
                                              bool bHorz, bool bEnabled, bool bFlat,
                                              bool bDrawBorder, bool bPushed,
                                              bool bHover, bool bHotTrack,
                                              CObject* pHelperSrc, LPARAM lParam) {
  if (!IsThemed()) {
    CExtPaintManager::DrawSpinButton(dc, rc, bUp, bHorz, bEnabled, bFlat, bDrawBorder,
                                     bPushed, bHover, bHotTrack, pHelperSrc, lParam);
    return;
  }
  ThemeScope theme(WindowOf(pHelperSrc), L"SPIN");
  if (!theme.IsOpen()) return;
  const int nPart = bUp ? (bHorz ? SPNP_UPHORZ : SPNP_UP) : (bHorz ? SPNP_DOWNHORZ : SPNP_DOWN);
  const int nState = !bEnabled ? UPS_DISABLED
                     : bPushed ? UPS_PRESSED
                     : bHover  ? UPS_HOT
                               : UPS_NORMAL;
  theme.Draw(dc, nPart, nState, rc);
}

bool CExtPaintManagerNativeXP::DrawSliderChannel(CDC& dc, const RECT& rcChannel,
                                                 bool bHorz, bool bEnabled,
                                                 CObject* pHelperSrc, LPARAM lParam) {
  if (!IsThemed())
    return CExtPaintManager::DrawSliderChannel(dc, rcChannel, bHorz, bEnabled, pHelperSrc,
                                               lParam);
  if (!dc.RectVisible(&rcChannel)) return false;
  ThemeScope theme(WindowOf(pHelperSrc), L"TRACKBAR");
  if (!theme.IsOpen()) return false;
  theme.Draw(dc, bHorz ? TKP_TRACK : TKP_TRACKVERT, TRS_NORMAL, rcChannel);
  return true;
}

bool CExtPaintManagerNativeXP::DrawSliderThumb(CDC& dc, const RECT& rcThumb, bool bHorz,
                                               bool bLeftTop, bool bRightBottom,
                                               bool bEnabled, bool bPushed, bool bFocus,
                                               bool bHover, CObject* pHelperSrc,
                                               LPARAM lParam) {
  if (!IsThemed())
    return CExtPaintManager::DrawSliderThumb(dc, rcThumb, bHorz, bLeftTop, bRightBottom,
                                             bEnabled, bPushed, bFocus, bHover,
                                             pHelperSrc, lParam);
  if (!dc.RectVisible(&rcThumb)) return false;
  ThemeScope theme(WindowOf(pHelperSrc), L"TRACKBAR");
  if (!theme.IsOpen()) return false;
  // Ticks on both sides give the plain thumb, ticks on one side the thumb
  // that points to them.
  const bool bBoth = bLeftTop && bRightBottom, bFirstOnly = bLeftTop && !bRightBottom;
  const int nPart = bHorz ? (bBoth ? TKP_THUMB : bFirstOnly ? TKP_THUMBTOP : TKP_THUMBBOTTOM)
                          : (bBoth ? TKP_THUMBVERT : bFirstOnly ? TKP_THUMBLEFT : TKP_THUMBRIGHT);
  const int nState = !bEnabled ? TUS_DISABLED
                     : bPushed ? TUS_PRESSED
                     : bHover  ? TUS_HOT
                     : bFocus  ? TUS_FOCUSED
                               : TUS_NORMAL;
  theme.Draw(dc, nPart, nState, rcThumb);
  return true;
}

// Size gripper ------------------------------------------------------------------------------

void CExtPaintManagerNativeXP::DrawSizeGripper(CDC& dc, const RECT& rc,
                                               CObject* pHelperSrc, LPARAM lParam) {
  if (rc.right < rc.left || rc.bottom < rc.top || !dc.RectVisible(&rc)) return;
  // Popup menus keep the look's own gripper.
  if (!IsThemed() || NATIVE_DOWNCAST(CExtPopupMenuWnd, pHelperSrc) != NULL) {
    CExtPaintManager::DrawSizeGripper(dc, rc, pHelperSrc, lParam);
    return;
  }
  ThemeScope theme(WindowOf(pHelperSrc), L"STATUS");
  theme.Draw(dc, SP_GRIPPER, 0, rc);
}
