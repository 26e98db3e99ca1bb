// Ribbon galleries in the Office 2007 looks: the fonts and sizes of their
// group captions, their items (large ribbon button frames, or icon and text
// in list groups), their background in the ribbon, in popups and in the
// application menu, and the three scroll buttons of an in-place gallery.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

#include <algorithm>

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

const INT kGalleryScrollDefaults[3] = {21, 19, 20};
// A group caption's measured size is its text's plus this.
const SIZE kCaptionExtra = {20, 8};
// The caption's expand glyph takes a square as wide as the row is tall,
// at least this wide.
const INT kCaptionGlyphMin = 16;
const INT kListInsetX = 3, kListInsetY = 1, kListIconGap = 3;
// Style bits that narrow list items and captions.
const DWORD kNarrowStyles =
    CExtToolBoxWnd::STYLE_FLAT_CAPTIONS | CExtToolBoxWnd::STYLE_BUTTON_ITEMS;
const INT kListNarrowing = 2;
const COLORREF kAppMenuFill = RGB(233, 234, 238);
const COLORREF kAppMenuLineDark = RGB(197, 197, 197);
const COLORREF kAppMenuLineLight = RGB(245, 245, 245);

CExtToolBoxWnd* AsToolBox(CObject* pObject) {
  return pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CExtToolBoxWnd))
             ? static_cast<CExtToolBoxWnd*>(pObject)
             : NULL;
}

// A group caption is an item whose parent is the gallery's root.
bool IsGroupCaption(CExtToolBoxWnd* pBox, Item* pItem) {
  return pItem->GetRelatedItem(Item::RELATION_PARENT) == pBox->GetRootItem();
}

// A gallery shown in a ribbon application menu.
bool IsInAppMenu(CExtToolBoxWnd* pBox) {
  HWND hWnd = pBox->GetSafeHwnd();
  HWND hWndParent = hWnd != NULL ? ::GetParent(hWnd) : NULL;
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd)) &&
         (static_cast<CExtPopupMenuWnd*>(pParent)->GetTrackFlags() &
          CExtPopupMenuWnd::TMF_RIBBON_APP_MENU) != 0;
}

// The two lines that run down the left edge of an application menu's
// gallery.
void DrawAppMenuLines(CDC& dc, const RECT& rc) {
  CExtPaintManagerOffice2007_Impl::FillSolid(dc, CRect(rc.left, rc.top, rc.left + 1, rc.bottom),
                                             kAppMenuLineDark);
  CExtPaintManagerOffice2007_Impl::FillSolid(
      dc, CRect(rc.left + 1, rc.top, rc.left + 2, rc.bottom), kAppMenuLineLight);
}

// An item's icon at the left, vertically centred, and its text after it;
// the text only where more than 6 x 6 pixels remain.
void DrawListItem(CExtPaintManagerOffice2007_Impl& pm, CDC& dc, CExtToolBoxWnd* pBox,
                  Item* pItem, const RECT& rcItem) {
  CRect rc = rcItem;
  if ((pBox->GetToolBoxStyle() & kNarrowStyles) != 0) rc.DeflateRect(kListNarrowing, 0);
  CRect rcContent = rc;
  rcContent.DeflateRect(kListInsetX, kListInsetY);
  const bool bEnabled = (pItem->GetFlags() & Item::FLAG_ENABLED) != 0;
  CRect rcText = rcContent;
  CExtCmdIcon* pIcon = pItem->GetIcon();
  if (pIcon != NULL && !pIcon->IsEmpty()) {
    const CSize sizeIcon = pIcon->GetSize();
    const CSize size(pm.ScaleForDpi(sizeIcon.cx, 0), pm.ScaleForDpi(sizeIcon.cy, 1));
    pIcon->PaintState(&pm, dc.GetSafeHdc(), rcContent.left,
                      rcContent.top + (rcContent.Height() - size.cy) / 2, size.cx, size.cy,
                      bEnabled ? 0 : 1);
    rcText.left = rcContent.left + size.cx + kListIconGap;
  }
  const LPCTSTR lpszText = pItem->GetText();
  if (rcText.Width() <= 6 || rcText.Height() <= 6 || lpszText == NULL || lpszText[0] == '\0')
    return;
  rcText.OffsetRect(0, -1);
  HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope font(hDC, pItem->GetFont());
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CExtDcTextColorScope color(hDC, pm.m_clrMenuText != COLORREF(-1)
                                      ? pm.m_clrMenuText
                                      : pm.ColorByIndex(COLOR_MENUTEXT, pBox));
  ::DrawText(hDC, lpszText, -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace

// Item fonts and sizes -----------------------------------------------------------------

HFONT CExtPaintManagerOffice2007_Impl::GetGalleryItemStyle(CObject* pGallery, LPARAM lParam) {
  CExtToolBoxWnd* pBox = AsToolBox(pGallery);
  Item* pItem = reinterpret_cast<Item*>(lParam);
  if (pBox == NULL || pItem == NULL)
    return CExtPaintManagerOffice2003::GetGalleryItemStyle(pGallery, lParam);
  CFont& font = IsGroupCaption(pBox, pItem) ? m_FontBold : m_FontNormal;
  return static_cast<HFONT>(font.GetSafeHandle());
}

void CExtPaintManagerOffice2007_Impl::GetGalleryItemSpacing(SIZE& size, CObject* pGallery,
                                                            INT nValue1, INT nValue2,
                                                            LPARAM lParam) {
  CExtToolBoxWnd* pBox = AsToolBox(pGallery);
  Item* pItem = reinterpret_cast<Item*>(lParam);
  if (pBox == NULL || pItem == NULL || !IsGroupCaption(pBox, pItem)) {
    CExtPaintManagerOffice2003::GetGalleryItemSpacing(size, pGallery, nValue1, nValue2, lParam);
    return;
  }
  if ((pBox->GetToolBoxStyle() & CExtToolBoxWnd::STYLE_HIDDEN_CAPTIONS) != 0) {
    size.cx = size.cy = 0;
    return;
  }
  // A memory DC measures text as the screen's does, without the screen DC's
  // round trip to the window system at each caption of a gallery's layout.
  CDC dc;
  dc.CreateCompatibleDC(NULL);
  const CRect rcText =
      MeasureTextRect(dc, GetGalleryItemStyle(pGallery, lParam), pItem->GetText(), DT_SINGLELINE);
  size.cx = rcText.Width() + kCaptionExtra.cx;
  size.cy = rcText.Height() + kCaptionExtra.cy;
}

// Items ------------------------------------------------------------------------------

// lParam: the item (CExtToolBoxWnd::TOOLBOX_ITEM_DATA*).
bool CExtPaintManagerOffice2007_Impl::DrawGalleryItem(CDC& dc, const RECT& rc,
                                                      CObject* pGallery, LPARAM lParam) {
  CExtToolBoxWnd* pBox = AsToolBox(pGallery);
  Item* pItem = reinterpret_cast<Item*>(lParam);
  if (pBox == NULL || pItem == NULL)
    return CExtPaintManagerOffice2003::DrawGalleryItem(dc, rc, pGallery, lParam);
  const DWORD dwFlags = pItem->GetFlags();
  if ((dwFlags & Item::FLAG_VISIBLE) == 0 || ::IsRectEmpty(&rc) || !dc.RectVisible(&rc))
    return true;
  const CRect rcItem = rc;
  if (IsGroupCaption(pBox, pItem)) {
    // The tip skin's background reaches 2 pixels out of its text rectangle
    // at the left, the top and the right.
    CRect rcTip = rcItem;
    rcTip.DeflateRect(2, 2, 2, 0);
    DrawTipText(dc, rcTip, NULL, pGallery);
    CRect rcContent = rcItem;
    if ((pBox->GetToolBoxStyle() & CExtToolBoxWnd::STYLE_CAPTION_GLYPH) != 0) {
      const LONG nSquare = std::max<LONG>(rcItem.Height(), kCaptionGlyphMin);
      const CRect rcGlyph(rcItem.left, rcItem.top, rcItem.left + nSquare, rcItem.bottom);
      const DWORD dwExpanded =
          (pBox->GetToolBoxStyle() & CExtToolBoxWnd::STYLE_TREE_MODE) != 0
              ? DWORD(Item::FLAG_TREE_EXPANDED)
              : DWORD(Item::FLAG_EXPANDED);
      pBox->PaintExpandGlyph(pItem, rcGlyph, (pItem->GetFlags() & dwExpanded) != 0, dc);
      rcContent.left = rcGlyph.right;
    }
    DrawListItem(*this, dc, pBox, pItem, rcContent);
  } else {
    INT nState = 0;
    if ((dwFlags & Item::FLAG_ENABLED) != 0) {
      if ((dwFlags & Item::FLAG_HOT) != 0) nState += 1;
      if ((dwFlags & (Item::FLAG_PRESSED | Item::FLAG_SELECTED)) != 0) nState += 2;
    }
    DrawSkinFrame(dc, m_bmpRibbonButtonLarge, m_arrRibbonButtonFrames[10 + nState],
                  m_nRibbonButtonLargeMetric, rcItem, m_arrRcRibbonButtonPadding[2]);
    Item* pGroup = pItem->GetRelatedItem(Item::RELATION_PARENT);
    if (pGroup != NULL && (pGroup->GetFlags() & Item::FLAG_LIST_VIEW) != 0) {
      DrawListItem(*this, dc, pBox, pItem, rcItem);
    } else {
      CExtCmdIcon* pIcon = pItem->GetIcon();
      if (pIcon != NULL && !pIcon->IsEmpty()) {
        const CSize size = pIcon->GetSize();
        pIcon->PaintState(this, dc.GetSafeHdc(), rcItem.left + (rcItem.Width() - size.cx) / 2,
                          rcItem.top + (rcItem.Height() - size.cy) / 2, size.cx, size.cy,
                          (dwFlags & Item::FLAG_ENABLED) != 0 ? 0 : 1);
      }
    }
  }
  if (IsInAppMenu(pBox)) DrawAppMenuLines(dc, rcItem);
  return true;
}

// Backgrounds ---------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawGalleryBackground(CDC& dc, const RECT& rc, bool bFlag,
                                                            CObject* pGalleryWnd) {
  CExtRibbonGalleryWnd* pGallery =
      pGalleryWnd != NULL && pGalleryWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))
          ? static_cast<CExtRibbonGalleryWnd*>(pGalleryWnd)
          : NULL;
  if (pGallery == NULL || (pGallery->IsInplaceGallery() && m_clrGallery[0] == COLORREF(-1))) {
    CExtPaintManagerOffice2003::DrawGalleryBackground(dc, rc, bFlag, pGalleryWnd);
    return;
  }
  CRect rcFill = rc;
  if (pGallery->GetSafeHwnd() != NULL) pGallery->GetClientRect(&rcFill);
  if (!pGallery->IsInplaceGallery()) {
    if (IsInAppMenu(pGallery)) {
      FillSolid(dc, rcFill, kAppMenuFill);
      DrawAppMenuLines(dc, rcFill);
    } else {
      FillSolid(dc, rcFill, ColorByIndex(COLOR_WINDOW, pGallery));
    }
    return;
  }
  // Hot while the cursor is over the gallery or its scroll buttons.
  bool bHot = false;
  if (pGallery->GetSafeHwnd() != NULL) {
    POINT pt;
    if (::GetCursorPos(&pt)) {
      const HWND hOver = ::WindowFromPoint(pt);
      bHot = hOver != NULL && (hOver == pGallery->GetSafeHwnd() ||
                               ::GetParent(hOver) == pGallery->GetSafeHwnd());
    }
  }
  COLORREF clrFill = m_clrGallery[bHot ? 3 : 2];
  if (!bHot && pGallery->IsPopupOpenFromRibbon())
    clrFill = RGB((GetRValue(clrFill) + 255) / 2, (GetGValue(clrFill) + 255) / 2,
                  (GetBValue(clrFill) + 255) / 2);
  FillSolid(dc, rcFill, clrFill);
  FrameSolid(dc, rcFill, m_clrGallery[bHot ? 1 : 0]);
}

// Scroll buttons -------------------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawGalleryScrollButton(CDC& dc,
                                                              CObject* pGalleryScrollBar,
                                                              LPARAM lParam) {
  if (pGalleryScrollBar == NULL ||
      !pGalleryScrollBar->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryInplaceScrollBar)))
    return;
  typedef CExtRibbonGalleryInplaceScrollBar Bar;
  Bar* pBar = static_cast<Bar*>(pGalleryScrollBar);
  CRect rcClient(0, 0, 0, 0);
  if (pBar->GetSafeHwnd() != NULL) pBar->GetClientRect(&rcClient);
  if (m_clrGallery[4] != COLORREF(-1)) FillSolid(dc, rcClient, m_clrGallery[4]);
  CExtRibbonGalleryWnd* pGallery = pBar->GetGallery();
  const bool bMenuHot = pGallery != NULL && pGallery->IsInplaceGallery() &&
                        pGallery->IsPopupOpenFromRibbon();
  CExtBitmap* arrSkins[Bar::BUTTON_COUNT] = {&m_bmpGalleryScrollUp, &m_bmpGalleryScrollDown,
                                            &m_bmpGalleryScrollMenu};
  static const LPCTSTR kSymbols[Bar::BUTTON_COUNT] = {_T("t"), _T("u"), _T("7")};
  LONG y = rcClient.top;
  for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) {
    // A negative frame height gives each part its default height, which is
    // also the height of its skin's frames.
    const bool bOwnHeight = m_arrGalleryScrollButtonFrames[0] < 0;
    const INT nFrameHeight = bOwnHeight ? kGalleryScrollDefaults[i] : m_arrGalleryScrollButtonFrames[0];
    const INT nHeight = bOwnHeight ? nFrameHeight : ScaleForDpi(nFrameHeight, 0);
    const CRect rcPart(rcClient.left, y, rcClient.right, std::min(y + nHeight, rcClient.bottom));
    y += nHeight;
    INT nState = pBar->m_arrButtonStates[i];
    if (i == Bar::BUTTON_MENU && bMenuHot) nState = Bar::STATE_HOVER;
    if (!arrSkins[i]->IsEmpty() && nFrameHeight > 0) {
      // Frames: normal, hot, pressed, disabled.
      const INT nFrame = nState == Bar::STATE_DISABLED  ? m_arrGalleryScrollButtonFrames[4]
                         : nState == Bar::STATE_PRESSED ? m_arrGalleryScrollButtonFrames[3]
                         : nState == Bar::STATE_HOVER   ? m_arrGalleryScrollButtonFrames[2]
                                                        : m_arrGalleryScrollButtonFrames[1];
      DrawSkinFrame(dc, *arrSkins[i], nFrame, nFrameHeight, rcPart,
                    m_rcGalleryScrollButtonPadding);
      continue;
    }
    // The parts share the bar's background: no window background per part.
    PUSH_BUTTON_DRAW_INFO info;
    info.Init(pBar, true, rcPart, kSymbols[i], NULL, true, nState == Bar::STATE_HOVER,
              nState == Bar::STATE_PRESSED, false, nState != Bar::STATE_DISABLED, true, false,
              false, 5, (HFONT)m_FontMarlett.GetSafeHandle(), false, 0, true);
    info.m_lParam = lParam;
    DrawPushButton(dc, info);
  }
}
