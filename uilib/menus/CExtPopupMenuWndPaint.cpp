// CExtPopupMenuWnd: painting the content. Every element is drawn by the
// installed painter from a record the menu fills; the command receiver may
// take over the background and border, single items and the left area
// through the registered paint messages.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

// Blend values of the snapshot shadow: the brightness kept next to the
// popup and at the shadow's outer edge, in percent.
const INT kShadowInnerPercent = 75;
const INT kShadowOuterPercent = 100;
// The logical colour of a row background when the window background is not
// painted.
const INT kColorMenuFace = 1000;
// DrawText flags of a compact item drawn as a button: centred across.
const UINT kCompactAlignFlags = 8;

// The band of the client area at the height of rc.
CRect FullWidthBand(const CRect& rcClient, const CRect& rc) {
  return CRect(rcClient.left, rc.top, rcClient.right, rc.bottom);
}

}  // namespace

// Records -------------------------------------------------------------------------------

CExtPopupMenuWnd::VisibleItemDefinition_t::VisibleItemDefinition_t()
    : m_nIndex(-1), m_nFlags(0), m_nCmdID(0), m_rcOuter(0, 0, 0, 0), m_rcInner(0, 0, 0, 0) {}

bool CExtPopupMenuWnd::ITEM_PAINT_REQUEST::Notify() {
  if ((m_nFlags & FLAG_OFFERED) == 0 || m_pPopup == NULL) return false;
  const HWND hWndReceiver = m_pPopup->GetCmdReceiverHWND();
  if (hWndReceiver == NULL || !::IsWindow(hWndReceiver)) return false;
  return ::SendMessage(hWndReceiver, g_nMsgPopupDrawItem, 0, reinterpret_cast<LPARAM>(this)) != 0;
}

void CExtPopupMenuWnd::ITEM_PAINT_REQUEST::Draw(bool bNoIcon, bool bNoText, bool bNoCheckMarks,
                                                bool bForceEnabled, bool bNeverSelected) const {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CDC& dc = *m_pDC;
  MENUITEMDATA& mi = *m_pItem;
  CExtPopupMenuWnd* pPopup = m_pPopup;
  const bool bCustomize = pPopup->IsCustomizeMode();
  if (bCustomize) {
    bNoCheckMarks = true;
    bForceEnabled = true;
  }
  const bool bPopupItem = mi.IsPopup();
  const bool bChildOpen = bPopupItem && mi.GetSubMenu() != NULL &&
                          mi.GetSubMenu()->GetSafeHwnd() != NULL &&
                          ::IsWindowVisible(mi.GetSubMenu()->m_hWnd);
  bool bCurrent = !bNeverSelected && mi.IsSelected();
  if (bCustomize && !bPopupItem) bCurrent = false;
  const bool bChecked = !bNoCheckMarks && !mi.IsSeparator() && mi.IsChecked();
  const bool bRadio = !bNoCheckMarks && !mi.IsSeparator() && mi.IsRadio();
  const bool bIndeterminate =
      !bNoCheckMarks && !bPopupItem && !mi.IsSeparator() && mi.IsIndeterminate();
  const CExtCustomizeCmdTreeNode* pNode = mi.GetCmdNode();
  const bool bSplit =
      pNode != NULL && (pNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) != 0;
  HFONT hFont = mi.IsDefault() ? static_cast<HFONT>(pPM->m_FontBold.GetSafeHandle()) : NULL;

  // The icon, at twice its size with large icons.
  CExtCmdIcon* pIcon = bNoIcon ? NULL : mi.GetIconPtr();
  if (pIcon != NULL && pIcon->IsEmpty()) pIcon = NULL;
  CExtCmdIcon iconLarge;
  if (pIcon != NULL && g_bUseLargeIcons) {
    const CSize sizeIcon = pIcon->GetSize();
    if (iconLarge.AssignScaled(*pIcon, CSize(sizeIcon.cx * 2, sizeIcon.cy * 2))) pIcon = &iconLarge;
  }

  if (mi.IsCompact() && !mi.IsInplaceEdit()) {
    // A tool-bar-like button.
    const bool bHover = bCurrent && !bChildOpen;
    bool bPushed = (bCurrent && bPopupItem && !bChildOpen) || bChecked || bRadio;
    const bool bEnabled =
        bForceEnabled || mi.IsEnabled() || mi.IsEnabledAlways() || mi.IsForceEnabled();
    CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
    info.Init(pPopup, true, *m_pRectItem, bNoText ? _T("") : mi.GetText(), pIcon, true, bHover,
              bPushed, false, bEnabled, false, false, false, kCompactAlignFlags, hFont, bPopupItem,
              0, false);
    info.m_bChecked = bChecked || bRadio;
    info.m_bSeparatedDropDown = bSplit;
    pPM->DrawPushButton(dc, info);
  } else {
    const bool bEnabled = bForceEnabled ||
                          (bPopupItem && !mi.IsPopupDisabled() && mi.GetCmdItem() == NULL) ||
                          mi.IsEnabledAlways() || mi.IsForceEnabled() ||
                          (mi.IsEnabledBit() && !(bPopupItem && mi.IsPopupDisabled()));
    CExtPaintManager::MENU_ITEM_DRAW_INFO info(
        pPopup, *m_pRectItemInner, *m_pRectItem, mi.GetIconAreaWidth(),
        bNoText || mi.IsSeparator() ? _T("") : mi.GetText(),
        bNoText || mi.IsSeparator() ? _T("") : mi.GetAccelText(), pIcon, bPopupItem, bCurrent,
        bChecked, bRadio, bIndeterminate, bEnabled, (m_nFlags & FLAG_RARELY_USED) != 0,
        (m_nFlags & FLAG_PREV_RARELY_USED) != 0, (m_nFlags & FLAG_NEXT_RARELY_USED) != 0,
        mi.GetCmdID(), hFont);
    info.m_bRibbonAppMenu = mi.IsLargeStyle() || pPopup->IsRibbonFileMenu();
    if (mi.IsInplaceEdit()) {
      info.m_rcInPlaceEdit = mi.CalcInplaceEditRect(*m_pRectItemInner, pPopup->IsRightToLeft());
      info.m_sInPlaceEditText = mi.GetInplaceText();
    }
    if (!mi.IsSeparator() && !bPopupItem && mi.HasClickCallback() && !pPopup->IsContextHelpMode()) {
      info.m_bIconAreaCheckBox = true;
      info.m_bIconAreaCheckBoxChecked = mi.IsCheckBoxChecked();
    }
    info.m_bPopupOpen = bChildOpen;
    info.m_bSplitPopup = bSplit;
    if (mi.GetDescriptionText()[0] != '\0') info.m_pszDescription = mi.GetDescriptionText();
    pPM->DrawMenuItem(dc, info);
  }

  // The customize insertion mark, at the top or the bottom of the item.
  const INT nDrop = pPopup->GetDropInsertIndex();
  if (nDrop >= 0) {
    const INT nIndex = mi.GetIndex();
    const INT nCount = pPopup->GetItemCount();
    const bool bBefore = nDrop == nIndex;
    const bool bAfter =
        (nDrop == nCount && nIndex == nCount - 1) ||
        (nDrop == nIndex + 1 && nIndex + 1 < nCount && pPopup->GetItemAt(nIndex + 1).IsSeparator());
    if (bBefore || bAfter) {
      // The painter centres the mark on the edge it is given: half a mark
      // inside the item, where the next item does not paint over it.
      CRect rcMark(*m_pRectItem);
      const INT nHalf = pPM->GetDropMarkerSize().cy / 2;
      if (bBefore)
        rcMark.top += nHalf;
      else
        rcMark.bottom -= nHalf;
      pPM->DrawDropMarker(dc, rcMark, bBefore, false);
    }
  }

  // In customize mode the item the site works on is framed: its context
  // menu's node, the field being resized, or the node last clicked here.
  if (bCustomize && pNode != NULL) {
    const CExtCustomizeSite* pSite = pPopup->GetCustomizeSite();
    const CExtBarButton* pResizing = pSite != NULL ? pSite->GetResizingButton() : NULL;
    if (pNode == pPopup->m_pNodeCustomizeSelected ||
        (pSite != NULL && pNode == pSite->GetExclusiveContext()) ||
        (pResizing != NULL && pNode == pResizing->CommandNode(false)))
      pPM->DrawCustomizeSelectionFrame(dc, *m_pRectItem);
  }
}

// Background, areas and the whole content -------------------------------------------------

void CExtPopupMenuWnd::PaintCaption(CDC& dc, const RECT& rcCaption) const {
  if (m_sizeCaption.cx <= 0 || m_sizeCaption.cy <= 0 || ::IsRectEmpty(&rcCaption) ||
      !dc.RectVisible(&rcCaption))
    return;
  g_PaintManager.GetManager()->DrawTipText(dc, rcCaption, m_sCaption,
                                           const_cast<CExtPopupMenuWnd*>(this));
}

void CExtPopupMenuWnd::SetDropInsertIndex(INT nIndex) {
  if (m_nDropInsertIndex == nIndex) return;
  m_nDropInsertIndex = nIndex;
  if (GetSafeHwnd() == NULL || !::IsWindow(m_hWnd)) return;
  CClientDC dc(this);
  PaintContent(dc, true);
}

void CExtPopupMenuWnd::ClipSpecialAreas(CDC& dc, const CRect& rcClient) {
  RECT rcM;
  GetContentMargins(rcM);
  if (HasHiddenItems()) dc.ExcludeClipRect(FullWidthBand(rcClient, AreaRect(AREA_EXPAND)));
  if (HasTearOffBar()) dc.ExcludeClipRect(FullWidthBand(rcClient, AreaRect(AREA_TEAR_OFF)));
  if (IsScrollMode()) {
    if (m_nScrollPos != 0) {
      CRect rc = FullWidthBand(rcClient, AreaRect(AREA_SCROLL_UP));
      rc.InflateRect(0, 1);
      dc.ExcludeClipRect(&rc);
    }
    if (m_nScrollPos > GetNegativeNonItemHeight()) {
      CRect rc = FullWidthBand(rcClient, AreaRect(AREA_SCROLL_DOWN));
      rc.InflateRect(0, 1);
      dc.ExcludeClipRect(&rc);
    }
  }
  dc.ExcludeClipRect(rcClient.left, rcClient.top, rcClient.right, m_rcContent.top + rcM.top);
  dc.ExcludeClipRect(rcClient.left, m_rcContent.bottom - rcM.bottom, rcClient.right,
                     rcClient.bottom);
}

void CExtPopupMenuWnd::PaintSpecialAreas(CDC& dc) {
  // The cursor is asked only when an area shows: the question is a round
  // trip to the window system.
  if (!HasHiddenItems() && !HasTearOffBar() && !IsScrollMode()) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CPoint ptCursor(-32000, -32000);
  // A tear-off drag owns the cursor: nothing under it is hot.
  if (GetSafeHwnd() != NULL && !IsTearOffInProgress() && ::GetCursorPos(&ptCursor))
    ScreenToClient(&ptCursor);
  if (HasHiddenItems()) {
    const CRect& rc = AreaRect(AREA_EXPAND);
    const bool bHover = rc.PtInRect(ptCursor) != FALSE;
    pPM->DrawMenuExpandButton(dc, rc, bHover, bHover, this);
  }
  if (HasTearOffBar()) {
    const CRect& rc = AreaRect(AREA_TEAR_OFF);
    const bool bHover = !IsCustomizeMode() && rc.PtInRect(ptCursor) != FALSE;
    pPM->DrawMenuGripBar(dc, rc, bHover, false, this);
  }
  if (IsScrollMode()) {
    if (m_nScrollPos != 0) {
      const CRect& rc = AreaRect(AREA_SCROLL_UP);
      pPM->DrawMenuScrollButton(dc, rc.PtInRect(ptCursor) != FALSE, m_nScrollDirection > 0, true,
                                rc, this);
    }
    if (m_nScrollPos > GetNegativeNonItemHeight()) {
      const CRect& rc = AreaRect(AREA_SCROLL_DOWN);
      pPM->DrawMenuScrollButton(dc, rc.PtInRect(ptCursor) != FALSE, m_nScrollDirection < 0, false,
                                rc, this);
    }
  }
}

void CExtPopupMenuWnd::PaintRibbonButtons(CDC& dc) {
  const bool bLeftDown =
      (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) !=
      0;
  const struct {
    UINT nButton;
    INT nArea;
  } buttons[] = {{TMF_RIBBON_EXIT_BUTTON, AREA_RIBBON_EXIT},
                 {TMF_RIBBON_OPTIONS_BUTTON, AREA_RIBBON_OPTIONS}};
  for (const auto& button : buttons) {
    if ((m_dwTrackFlags & button.nButton) == 0) continue;
    const bool bHot = m_nCurIndex == button.nArea;
    RIBBON_FILE_BUTTON_QUERY query(this, button.nButton, &dc, AreaRect(button.nArea), bHot,
                                   bHot && bLeftDown);
    query.Notify();
  }
}

void CExtPopupMenuWnd::PaintContent(CDC& dcTarget, bool bUseBuffer) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const CRect rcContent = m_rcContent;
  RECT rcM;
  GetContentMargins(rcM);
  const INT nShadow = GetShadowSize();
  const bool bWindow = GetSafeHwnd() != NULL && ::IsWindow(m_hWnd);
  CRect rcClient(rcContent);
  if (bWindow) GetClientRect(&rcClient);

  if (bWindow) CExtPaintManager::ExcludeChildrenFromClip(dcTarget.GetSafeHdc(), m_hWnd);
  CExtDcPaletteScope palette(dcTarget.GetSafeHdc(), HPALETTE(pPM->m_PaletteWide.GetSafeHandle()));
  pPM->DrawMenuBorderExtra(dcTarget, rcContent, this, 0);

  const CSize sizeCaption = MeasureCaption();
  // The exclude area of a joined popup, in client coordinates.
  CRect rcExclude(m_rcExcludeArea);
  if (bWindow) ScreenToClient(&rcExclude);
  const bool bJoint = IsExcludeAreaJoined() && m_nJointSide != 0;
  {
    CRect rcBuffer(rcContent);
    if (sizeCaption.cy > 0) rcBuffer.top -= sizeCaption.cy;
    // The joint is drawn over the exclude area, outside the content.
    if (bJoint) rcBuffer.UnionRect(&rcBuffer, &rcExclude);
    CExtMemoryDC dcBuffer(
        &dcTarget, &rcBuffer,
        bUseBuffer ? CExtMemoryDC::MEMDC_BUFFERED | CExtMemoryDC::MEMDC_FILL_BKCOLOR : 0);
    CDC& dc = bUseBuffer ? static_cast<CDC&>(dcBuffer) : dcTarget;
    CExtDcPaletteScope paletteBuffer(dc.GetSafeHdc(), HPALETTE(pPM->m_PaletteWide.GetSafeHandle()));
    if (bUseBuffer) pPM->DrawMenuBorderExtra(dcTarget, rcContent, this, 1);
    CExtDcSelectScope font(dc.GetSafeHdc(), pPM->m_FontNormal.GetSafeHandle());

    // Background and border, unless the receiver paints them.
    BACKGROUND_PAINT_REQUEST request(&dc, rcContent, this);
    if (m_hWndCmdReceiver != NULL && ::IsWindow(m_hWndCmdReceiver))
      ::SendMessage(m_hWndCmdReceiver, g_nMsgPopupDrawBackground, 0,
                    reinterpret_cast<LPARAM>(&request));
    if (!request.IsBackgroundPainted()) {
      if (IsRowLayout() && (m_dwTrackFlags & TMF_ROW_LAYOUT_THEMED) != 0) {
        CExtDcClipScope clip(dc.GetSafeHdc());
        dc.IntersectClipRect(&rcContent);
        if (!pPM->DrawWindowBackground(true, dc, this))
          dc.FillSolidRect(&rcContent, pPM->ColorByIndex(kColorMenuFace, this));
      } else {
        const COLORREF clrBack = pPM->GetMenuBackgroundColor(this);
        if (clrBack != COLORREF(-1)) dc.FillSolidRect(&rcContent, clrBack);
      }
    }
    if (!request.IsBorderPainted()) pPM->DrawMenuBorder(dc, rcContent, this);
    // The caption goes over the border, inside it where the content margins
    // leave it room: a skinned border fills its middle too and hid a caption
    // painted before it (the quick access menu showed an empty band).
    if (sizeCaption.cx > 0 && sizeCaption.cy > 0) {
      RECT rcBorders;
      pPM->GetMenuBorderMetrics(rcBorders, this);
      const INT nTop = rcContent.top + rcBorders.top;
      PaintCaption(dc, CRect(rcContent.left + rcBorders.left, nTop, rcContent.right - rcBorders.right,
                             nTop + sizeCaption.cy));
    }
    if ((m_dwTrackFlags & TMF_RESIZABLE) != 0) {
      RECT rcBorders;
      pPM->GetMenuBorderMetrics(rcBorders, this);
      INT nGripHeight = 0, nGripWidth = 0;
      pPM->GetMenuResizeGripMetrics(nGripHeight, nGripWidth, this);
      const CRect rcGrip(rcContent.left + rcBorders.left,
                         rcContent.bottom - rcBorders.bottom - nGripHeight,
                         rcContent.right - rcBorders.right, rcContent.bottom - rcBorders.bottom);
      pPM->DrawMenuResizeGrip(dc, rcGrip, this);
    }

    // The items, inside the margins and outside the special areas.
    {
      CExtDcClipScope clip(dc.GetSafeHdc());
      dc.IntersectClipRect(&rcContent);
      ClipSpecialAreas(dc, rcClient);
      PaintItems(dc);
    }
    PaintSpecialAreas(dc);

    if (m_nLeftAreaWidth > 0) {
      CRect rcLeft(rcContent.left, rcContent.top + rcM.top, rcContent.left + m_nLeftAreaWidth,
                   rcContent.bottom - rcM.bottom);
      rcLeft.OffsetRect(rcM.left, 0);
      LEFT_AREA_PAINT_REQUEST leftArea(&dc, &rcLeft, this);
      if (m_hWndCmdReceiver != NULL && ::IsWindow(m_hWndCmdReceiver))
        ::SendMessage(m_hWndCmdReceiver, g_nMsgPopupDrawLeftArea, 0,
                      reinterpret_cast<LPARAM>(&leftArea));
    }

    if (bJoint) {
      pPM->DrawMenuWindowFrame(dc, rcExclude, rcContent, m_nJointSide, this);
      if (m_pfnPaintCallback != NULL)
        m_pfnPaintCallback(m_pPaintCookie, dc, *this, m_rcExcludeArea, m_nJointSide);
    }
    if ((GetTrackFlags() & TMF_RIBBON_APP_MENU) != 0) PaintRibbonButtons(dc);
  }

  // The snapshot shadow, on the target itself.
  if (IsSnapshotShadowEnabled() && nShadow > 0) {
    const CRect rcEmpty(0, 0, 0, 0);
    CWnd* pWndCoord = bWindow ? this : NULL;
    if (bJoint && IsTopLevel()) {
      m_ShadowExcludeArea.Paint(pPM, dcTarget, rcExclude, rcContent, rcEmpty, UINT(nShadow),
                                kShadowInnerPercent, kShadowOuterPercent, true, true, false,
                                pWndCoord);
      dcTarget.ExcludeClipRect(&rcExclude);
    }
    m_ShadowMain.Paint(pPM, dcTarget, rcContent, rcEmpty, rcEmpty, UINT(nShadow),
                       kShadowInnerPercent, kShadowOuterPercent, true, true, false, pWndCoord);
    if (bJoint) {
      dcTarget.SelectClipRgn(NULL);
      CExtMemoryDC dcJoint(&dcTarget, &rcExclude);
      pPM->DrawMenuWindowFrame(dcJoint, rcExclude, rcContent, m_nJointSide, this);
      if (m_pfnPaintCallback != NULL)
        m_pfnPaintCallback(m_pPaintCookie, dcJoint, *this, m_rcExcludeArea, m_nJointSide);
    }
  }
}

// Items --------------------------------------------------------------------------------------

void CExtPopupMenuWnd::CollectVisibleItems(CDC* pDC, VisibleItemDefinitionArray_t& arr) {
  arr.RemoveAll();
  if (IsRowLayout()) {
    CollectVisibleItemsInRows(pDC, arr);
    return;
  }
  const bool bCustomize = IsCustomizeMode();
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    if (!mi.IsDisplayed()) continue;
    VisibleItemDefinition_t vi;
    GetItemRect(i, vi.m_rcOuter, true);
    GetItemRect(i, vi.m_rcInner, false);
    if (vi.m_rcOuter.IsRectEmpty() || vi.m_rcInner.IsRectEmpty()) continue;
    if (pDC != NULL) {
      // The looks draw the line of a separator one pixel high on the row
      // above it: a repaint of the item above paints the separator again.
      CRect rcOuter(vi.m_rcOuter), rcInner(vi.m_rcInner);
      if (mi.IsSeparator()) {
        rcOuter.top -= 1;
        rcInner.top -= 1;
      }
      if (!pDC->RectVisible(&rcOuter) || !pDC->RectVisible(&rcInner)) continue;
    }
    vi.m_nIndex = i;
    vi.m_nCmdID = mi.GetCmdID();
    if (mi.IsSeparator()) {
      vi.m_nFlags |= VisibleItemDefinition_t::SEPARATOR;
    } else if (mi.IsPopup()) {
      vi.m_nFlags |= VisibleItemDefinition_t::POPUP;
      const CExtCmdItem* pCmdItem = mi.GetCmdItem();
      bool bRarelyUsed = false;
      if (pCmdItem != NULL)
        bRarelyUsed = !bCustomize && pCmdItem->IsRarelyUsed();
      else
        bRarelyUsed = mi.AreAllSubItemsHidden() && !mi.IsForceDisplayed();
      if (bRarelyUsed) vi.m_nFlags |= VisibleItemDefinition_t::RARELY_USED;
    } else if (!mi.HasClickCallback() && !bCustomize) {
      const CExtCmdItem* pCmdItem = mi.GetCmdItem();
      if (pCmdItem != NULL && pCmdItem->IsRarelyUsed())
        vi.m_nFlags |= VisibleItemDefinition_t::RARELY_USED;
    }
    arr.Add(vi);
  }
  // Neighbours of rarely used entries; a separator between two of them
  // joins their band.
  const INT_PTR nCount = arr.GetSize();
  for (INT_PTR i = 0; i < nCount; ++i) {
    VisibleItemDefinition_t& vi = arr[i];
    if (i > 0 && (arr[i - 1].m_nFlags & VisibleItemDefinition_t::RARELY_USED) != 0)
      vi.m_nFlags |= VisibleItemDefinition_t::RARELY_USED_PREV;
    if (i + 1 < nCount && (arr[i + 1].m_nFlags & VisibleItemDefinition_t::RARELY_USED) != 0)
      vi.m_nFlags |= VisibleItemDefinition_t::RARELY_USED_NEXT;
    const BYTE nBoth =
        VisibleItemDefinition_t::RARELY_USED_PREV | VisibleItemDefinition_t::RARELY_USED_NEXT;
    if ((vi.m_nFlags & VisibleItemDefinition_t::SEPARATOR) != 0 && (vi.m_nFlags & nBoth) == nBoth &&
        !bCustomize) {
      vi.m_nFlags |= VisibleItemDefinition_t::RARELY_USED;
      arr[i - 1].m_nFlags |= VisibleItemDefinition_t::RARELY_USED_NEXT;
      arr[i + 1].m_nFlags |= VisibleItemDefinition_t::RARELY_USED_PREV;
    }
  }
}

void CExtPopupMenuWnd::CollectVisibleItemsInRows(CDC* pDC, VisibleItemDefinitionArray_t& arr) {
  arr.RemoveAll();
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    mi.SetDisplayed(true);
    VisibleItemDefinition_t vi;
    GetItemRect(i, vi.m_rcOuter, true);
    if (vi.m_rcOuter.IsRectEmpty() || (pDC != NULL && !pDC->RectVisible(&vi.m_rcOuter))) continue;
    vi.m_rcInner = vi.m_rcOuter;
    vi.m_nIndex = i;
    vi.m_nCmdID = mi.GetCmdID();
    if (mi.IsSeparator()) vi.m_nFlags |= VisibleItemDefinition_t::SEPARATOR;
    if (mi.IsPopup()) vi.m_nFlags |= VisibleItemDefinition_t::POPUP;
    arr.Add(vi);
  }
}

void CExtPopupMenuWnd::PaintItems(CDC& dc) {
  if (IsRowLayout()) {
    PaintItemsInRows(dc);
    return;
  }
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  VisibleItemDefinitionArray_t arr;
  CollectVisibleItems(&dc, arr);
  const bool bCustomize = IsCustomizeMode();
  const bool bOffer = (m_dwTrackFlags & TMF_OWNER_DRAW_ITEMS) != 0 && !bCustomize;
  bool bPrevCompact = false;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    const VisibleItemDefinition_t& vi = arr[i];
    MENUITEMDATA& mi = m_arrItems[vi.m_nIndex];
    if ((vi.m_nFlags & VisibleItemDefinition_t::SEPARATOR) != 0) {
      if (bPrevCompact)
        pPM->DrawSeparator(dc, vi.m_rcInner, false, true, this);
      else
        pPM->DrawMenuSeparator(dc, vi.m_rcInner, mi.GetIconAreaWidth(),
                               g_bHighlightRarelyUsedItems &&
                                   (vi.m_nFlags & VisibleItemDefinition_t::RARELY_USED) != 0,
                               mi.IsLargeStyle() || IsRibbonFileMenu(), this);
      bPrevCompact = false;
      continue;
    }
    BYTE nFlags = 0;
    if (bOffer) nFlags |= ITEM_PAINT_REQUEST::FLAG_OFFERED;
    if ((vi.m_nFlags & VisibleItemDefinition_t::POPUP) != 0)
      nFlags |= ITEM_PAINT_REQUEST::FLAG_SUBMENU;
    if (g_bHighlightRarelyUsedItems) {
      if (vi.m_nFlags & VisibleItemDefinition_t::RARELY_USED)
        nFlags |= ITEM_PAINT_REQUEST::FLAG_RARELY_USED;
      if (vi.m_nFlags & VisibleItemDefinition_t::RARELY_USED_PREV)
        nFlags |= ITEM_PAINT_REQUEST::FLAG_PREV_RARELY_USED;
      if (vi.m_nFlags & VisibleItemDefinition_t::RARELY_USED_NEXT)
        nFlags |= ITEM_PAINT_REQUEST::FLAG_NEXT_RARELY_USED;
    }
    ITEM_PAINT_REQUEST request(&dc, &vi.m_rcOuter, &vi.m_rcInner, &mi, this, nFlags);
    if (!request.Notify()) request.Draw();
    bPrevCompact = mi.IsCompact();
  }
}

void CExtPopupMenuWnd::PaintItemsInRows(CDC& dc) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  VisibleItemDefinitionArray_t arr;
  CollectVisibleItemsInRows(&dc, arr);
  const CExtPopupMenuWnd* pTop = g_TrackingState.GetTopMenu();
  const bool bOffer =
      pTop != NULL && (pTop->m_dwTrackFlags & TMF_OWNER_DRAW_ITEMS) != 0 && !IsCustomizeMode();
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    const VisibleItemDefinition_t& vi = arr[i];
    MENUITEMDATA& mi = m_arrItems[vi.m_nIndex];
    if ((vi.m_nFlags & VisibleItemDefinition_t::SEPARATOR) != 0) {
      pPM->DrawSeparator(dc, vi.m_rcInner, false, true, this);
      continue;
    }
    BYTE nFlags = 0;
    if (bOffer) nFlags |= ITEM_PAINT_REQUEST::FLAG_OFFERED;
    if ((vi.m_nFlags & VisibleItemDefinition_t::POPUP) != 0)
      nFlags |= ITEM_PAINT_REQUEST::FLAG_SUBMENU;
    ITEM_PAINT_REQUEST request(&dc, &vi.m_rcOuter, &vi.m_rcInner, &mi, this, nFlags);
    if (request.Notify()) continue;
    const bool bHasIcon = !mi.GetIcon().IsEmpty();
    request.Draw(mi.IsInplaceEdit(), mi.IsInplaceEdit() || (mi.IsIconOnly() && bHasIcon));
  }
}

// The joint with the parent's item -----------------------------------------------------

void CExtPopupMenuWnd::PaintCombinedItem(LPVOID pCookie, CDC& dc, CExtPopupBaseWnd& popup,
                                         const RECT& rcExcludeArea, INT /*nJointSide*/) {
  if (::IsRectEmpty(&rcExcludeArea) || !popup.IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd))) return;
  CExtPopupMenuWnd& child = static_cast<CExtPopupMenuWnd&>(popup);
  CExtPopupMenuWnd* pParent = child.GetParentPopup();
  const INT nIndex = static_cast<INT>(reinterpret_cast<INT_PTR>(pCookie));
  if (pParent == NULL || nIndex < 0 || nIndex >= pParent->GetItemCount()) return;
  CRect rcOuter, rcInner;
  pParent->GetItemRect(nIndex, rcOuter, true);
  pParent->GetItemRect(nIndex, rcInner, false);
  // The parent's item, moved to where the exclude area lies in the popup.
  CRect rcTarget(rcExcludeArea);
  if (child.GetSafeHwnd() != NULL) child.ScreenToClient(&rcTarget);
  const CSize sizeShift = rcTarget.TopLeft() - rcOuter.TopLeft();
  rcOuter.OffsetRect(sizeShift);
  rcInner.OffsetRect(sizeShift);
  CExtDcClipScope clip(dc.GetSafeHdc());
  dc.ExcludeClipRect(&child.m_rcContent);
  MENUITEMDATA& mi = pParent->GetItemAt(nIndex);
  const CExtPopupMenuWnd* pTop = g_TrackingState.GetTopMenu();
  BYTE nFlags = 0;
  if (mi.IsPopup()) nFlags |= ITEM_PAINT_REQUEST::FLAG_SUBMENU;
  if (pTop != NULL && (pTop->m_dwTrackFlags & TMF_OWNER_DRAW_ITEMS) != 0)
    nFlags |= ITEM_PAINT_REQUEST::FLAG_OFFERED;
  ITEM_PAINT_REQUEST request(&dc, &rcOuter, &rcInner, &mi, pParent, nFlags);
  if (request.Notify()) return;
  if (pParent->IsRowLayout()) {
    const bool bHasIcon = !mi.GetIcon().IsEmpty();
    request.Draw(mi.IsInplaceEdit(), mi.IsInplaceEdit() || (mi.IsIconOnly() && bHasIcon));
  } else {
    request.Draw();
  }
}
