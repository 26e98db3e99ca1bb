// CExtTabOneNoteWnd: coloured notebook tabs.
#include "uilib/dialogs/CExtTabOneNoteWnd.h"

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CExtTabOneNoteWnd, CExtTabWnd)

namespace {

const COLORREF kNoColor = COLORREF(-1);

// The look's colours by index.
const INT kColorFace = COLOR_BTNFACE;        // 15
const INT kColorShadow = COLOR_BTNSHADOW;    // 16
const INT kColorHilight = COLOR_3DHILIGHT;   // 20
const INT kColorLight = COLOR_3DLIGHT;       // 22
const INT kColorWindow = COLOR_WINDOW;       // 5

// Room the content keeps from the tab's outline.
const INT kContentInsetAlong = 2;
const INT kContentInsetAcross = 1;
const INT kTextInset = 4;
const INT kMinTextRoom = 16;

bool IsPaletteDevice(CDC& dc) { return dc.GetDeviceCaps(BITSPIXEL) <= 8; }

// Maps a point of a tab given along the strip (from the item's leading
// edge) and across it (from the edge facing the page) into the client.
class TabFrame {
 public:
  TabFrame(const CRect& rcItem, DWORD dwOrientation)
      : m_rc(rcItem), m_dwOrientation(dwOrientation) {}

  POINT Map(INT nAlong, INT nAcross) const {
    switch (m_dwOrientation) {
      case CExtTabWnd::ORIENT_TOP: return {m_rc.left + nAlong, m_rc.bottom - 1 - nAcross};
      case CExtTabWnd::ORIENT_BOTTOM: return {m_rc.left + nAlong, m_rc.top + nAcross};
      case CExtTabWnd::ORIENT_LEFT: return {m_rc.right - 1 - nAcross, m_rc.top + nAlong};
      case CExtTabWnd::ORIENT_RIGHT: return {m_rc.left + nAcross, m_rc.top + nAlong};
      default: return {m_rc.left + nAlong, m_rc.top + nAcross};
    }
  }

 private:
  CRect m_rc;
  DWORD m_dwOrientation;
};

struct TabPoint {
  INT nAlong, nAcross;
};

// The outline of a tab, open toward the page: the leading edge (slanted
// from nSlantStart to nSlantEnd, or straight when they are equal), the
// rounded outer corners and the trailing edge. nInset moves it inward.
std::vector<TabPoint> TabOutline(INT nSlantStart, INT nSlantEnd, INT nLength, INT nThick,
                                 INT nInset) {
  const INT top = nThick - 1 - nInset;
  const INT end = nLength - 1 - nInset;
  return {{nSlantStart + nInset, 0},  {nSlantEnd + nInset, top - 2},
          {nSlantEnd + nInset + 1, top - 1}, {nSlantEnd + nInset + 2, top},
          {end - 2, top},              {end - 1, top - 1},
          {end, top - 2},              {end, 0}};
}

void DrawOutline(CDC& dc, const TabFrame& frame, const std::vector<TabPoint>& pts,
                 COLORREF clr) {
  std::vector<POINT> dev;
  for (const TabPoint& pt : pts) dev.push_back(frame.Map(pt.nAlong, pt.nAcross));
  CPen pen(PS_SOLID, 1, clr);
  CExtDcSelectScope selectPen(dc.GetSafeHdc(), pen.GetSafeHandle());
  dc.Polyline(dev.data(), INT(dev.size()));
  // Polyline leaves its last point out.
  dc.SetPixel(dev.back(), clr);
}

}  // namespace

// Items -----------------------------------------------------------------------------------

CExtTabOneNoteWnd::TAB_ITEM_INFO_ONENOTE::TAB_ITEM_INFO_ONENOTE(
    CExtTabWnd* pWndTab, LPCTSTR lpszText, const CExtCmdIcon* pIcon, DWORD dwStyle,
    LPARAM lParam, COLORREF clrLight, COLORREF clrDark)
    : TAB_ITEM_INFO(pWndTab, NULL, NULL, lpszText, pIcon, dwStyle, lParam),
      m_clrLight(clrLight),
      m_clrDark(clrDark) {}

CExtTabOneNoteWnd::CExtTabOneNoteWnd() : m_nNextColorIndex(0) {}

CExtTabOneNoteWnd::~CExtTabOneNoteWnd() {}

void CExtTabOneNoteWnd::GetDefaultItemColors(INT nColorIndex, COLORREF* pclrLight,
                                             COLORREF* pclrDark) {
  static const COLORREF kLight[kDefaultColorCount] = {
      RGB(221, 230, 247), RGB(255, 244, 213), RGB(234, 240, 226), RGB(249, 225, 226),
      RGB(234, 227, 245), RGB(224, 236, 232), RGB(252, 233, 217)};
  static const COLORREF kDark[kDefaultColorCount] = {
      RGB(138, 168, 228), RGB(255, 216, 105), RGB(183, 201, 151), RGB(238, 149, 151),
      RGB(180, 158, 222), RGB(145, 186, 174), RGB(246, 176, 120)};
  COLORREF clrLight, clrDark;
  if (nColorIndex < 0) {
    clrLight = clrDark = g_PaintManager->ColorByIndex(kColorFace);
  } else {
    clrLight = kLight[nColorIndex % kDefaultColorCount];
    clrDark = kDark[nColorIndex % kDefaultColorCount];
  }
  if (pclrLight != NULL) *pclrLight = clrLight;
  if (pclrDark != NULL) *pclrDark = clrDark;
}

CExtTabWnd::TAB_ITEM_INFO* CExtTabOneNoteWnd::NewItem(LPCTSTR lpszText,
                                                    const CExtCmdIcon* pIcon,
                                                    DWORD dwItemStyle, LPARAM lParam) {
  COLORREF clrLight, clrDark;
  GetDefaultItemColors(m_nNextColorIndex++, &clrLight, &clrDark);
  return new TAB_ITEM_INFO_ONENOTE(this, lpszText, pIcon, dwItemStyle, lParam, clrLight,
                                   clrDark);
}

CExtTabOneNoteWnd::TAB_ITEM_INFO_ONENOTE* CExtTabOneNoteWnd::InsertItem(
    LPCTSTR lpszText, const CExtCmdIcon* pIcon, DWORD dwItemStyle, INT nIndex, LPARAM lParam,
    COLORREF clrLight, COLORREF clrDark, bool bUpdate) {
  if (clrLight == kNoColor || clrDark == kNoColor)
    GetDefaultItemColors(m_nNextColorIndex++, &clrLight, &clrDark);
  TAB_ITEM_INFO_ONENOTE* pTii = new TAB_ITEM_INFO_ONENOTE(this, lpszText, pIcon, dwItemStyle,
                                                          lParam, clrLight, clrDark);
  AddItem(pTii, nIndex, bUpdate);
  return pTii;
}

void CExtTabOneNoteWnd::GetItemColors(INT nIndex, bool bSelected, bool bHover, bool bEnabled,
                                      COLORREF* pclrBorderOuter, COLORREF* pclrBorderInner,
                                      COLORREF* pclrFillLight, COLORREF* pclrFillDark,
                                      COLORREF* pclrText) {
  COLORREF clrBorderOuter, clrBorderInner, clrLight, clrDark, clrText;
  g_PaintManager->GetOneNoteTabItemColors(bSelected, bHover, bEnabled, clrBorderOuter,
                                          clrBorderInner, clrLight, clrDark, clrText);
  if (!(bHover && bEnabled) && nIndex >= 0 && nIndex < GetItemCount()) {
    // Every item of this strip is made by NewItem or InsertItem.
    const TAB_ITEM_INFO_ONENOTE* pTii = static_cast<TAB_ITEM_INFO_ONENOTE*>(GetItem(nIndex));
    clrLight = pTii->GetColorLight();
    clrDark = pTii->GetColorDark();
  }
  if (pclrBorderOuter != NULL) *pclrBorderOuter = clrBorderOuter;
  if (pclrBorderInner != NULL) *pclrBorderInner = clrBorderInner;
  if (pclrFillLight != NULL) *pclrFillLight = clrLight;
  if (pclrFillDark != NULL) *pclrFillDark = clrDark;
  if (pclrText != NULL) *pclrText = clrText;
}

// Creation ------------------------------------------------------------------------------------

BOOL CExtTabOneNoteWnd::Create(CWnd* pParentWnd, const RECT& rcWnd, UINT nDlgCtrlID,
                               DWORD dwWindowStyle, DWORD dwTabStyle,
                               CCreateContext* pContext) {
  return CExtTabWnd::Create(pParentWnd, rcWnd, nDlgCtrlID, dwWindowStyle, dwTabStyle,
                            pContext);
}

void CExtTabOneNoteWnd::PreSubclassWindow() {
  CExtTabWnd::PreSubclassWindow();
  if ((m_nStateFlags & STATE_CREATED) != 0) return;
  m_dwTabWndStyle = kSubclassedStyle;
  m_nStateFlags |= STATE_LAYOUT_DIRTY;
}

// Metrics -------------------------------------------------------------------------------------

bool CExtTabOneNoteWnd::IsOneNoteTabStrip() const { return true; }

// Every hover change recolours a tab.
bool CExtTabOneNoteWnd::RepaintsOnItemHover() { return true; }

void CExtTabOneNoteWnd::GetStripMargins(INT& nMarginBefore, INT& nMarginAfter,
                                        INT& nMarginAcross) {
  nMarginBefore = 1;
  nMarginAfter = 2;
  nMarginAcross = 3;
}

void CExtTabOneNoteWnd::AdjustItemSize(TAB_ITEM_INFO* pTii, CDC* /*pDC*/, CSize& size) {
  // The first tab carries its whole slant.
  const INT nGrowth = kItemGrowth + (pTii->GetIndex() == 0 ? INT(kSlant) : 0);
  if (IsHorizontal()) {
    size.cx += nGrowth;
    size.cy = kItemThickness;
  } else {
    size.cy += nGrowth;
    size.cx = kItemThickness;
  }
}

// Painting ------------------------------------------------------------------------------------

void CExtTabOneNoteWnd::PaintStripBackground(CDC& dc, const CRect& rcClient,
                                             const CRect& /*rcTabItemsArea*/,
                                             const CRect& rcTabNearBorderArea,
                                             DWORD dwOrientation, bool /*bGroupedMode*/) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const bool bPalette = IsPaletteDevice(dc);
  const bool bHorz = dwOrientation <= ORIENT_BOTTOM;
  if (bPalette) {
    dc.FillSolidRect(&rcClient, pPM->ColorByIndex(kColorFace, this));
  } else {
    COLORREF clrA = pPM->ColorByIndex(kColorLight, this);
    COLORREF clrB = pPM->ColorByIndex(kColorHilight, this);
    if (dwOrientation == ORIENT_TOP || dwOrientation == ORIENT_RIGHT) std::swap(clrA, clrB);
    CExtPaintManager::FillGradientRect(dc, rcClient, clrA, clrB, bHorz);
  }
  if (rcTabNearBorderArea.IsRectEmpty()) return;

  // A line where the strip meets the page area, then the page area in the
  // selected tab's colour.
  CRect rcLine(rcTabNearBorderArea), rcPage(rcClient);
  switch (dwOrientation) {
    case ORIENT_TOP:
      rcLine.bottom = rcLine.top;
      --rcLine.top;
      rcPage.top = rcTabNearBorderArea.top;
      break;
    case ORIENT_BOTTOM:
      rcLine.top = rcLine.bottom;
      ++rcLine.bottom;
      rcPage.bottom = rcTabNearBorderArea.bottom;
      break;
    case ORIENT_LEFT:
      rcLine.right = rcLine.left;
      --rcLine.left;
      rcPage.left = rcTabNearBorderArea.left;
      break;
    case ORIENT_RIGHT:
      rcLine.left = rcLine.right;
      ++rcLine.right;
      rcPage.right = rcTabNearBorderArea.right;
      break;
  }
  dc.FillSolidRect(&rcLine, pPM->ColorByIndex(kColorShadow, this));
  COLORREF clrPage = kNoColor;
  const TAB_ITEM_INFO* pSelected = GetSelectedItem();
  if (pSelected != NULL) {
    if (bPalette)
      clrPage = pPM->ColorByIndex(kColorWindow, this);
    else
      GetItemColors(m_nSelIndex, false, false, pSelected->IsEnabled(), NULL, NULL, NULL,
                    &clrPage, NULL);
  }
  if (clrPage == kNoColor) clrPage = pPM->ColorByIndex(kColorFace, this);
  dc.FillSolidRect(&rcPage, clrPage);
}

void CExtTabOneNoteWnd::PaintItem(CDC& dc, const CRect& /*rcTabItemsArea*/, INT nIndex,
                                  TAB_ITEM_INFO* pTii, bool /*bTopLeft*/, bool bHorizontal,
                                  bool bSelected, bool bCenteredText, bool bGroupedMode,
                                  bool /*bInGroupActive*/, bool /*bInvertedVerticalText*/,
                                  const CRect& rcItem, const CSize& sizeText, CFont* pFont,
                                  LPCTSTR lpszText, CExtCmdIcon* pIcon) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  const DWORD dwOrientation = GetOrientation();
  const bool bEnabled = pTii->IsEnabled();
  COLORREF clrOuter, clrInner, clrLight, clrDark, clrText;
  GetItemColors(nIndex, bSelected, nIndex == m_nHoverHit, bEnabled, &clrOuter, &clrInner,
                &clrLight, &clrDark, &clrText);

  // The first tab holds its slant; a selected tab, or one that starts a
  // group, slants over the neighbour before it (or the gap of its group).
  const INT nLength = bHorizontal ? rcItem.Width() : rcItem.Height();
  const INT nThick = bHorizontal ? rcItem.Height() : rcItem.Width();
  if (nLength <= 4 || nThick <= 4) return;
  INT nSlantStart = 0, nSlantEnd = 0;
  if (nIndex == 0) {
    nSlantEnd = kSlant;
  } else if (bSelected || (bGroupedMode && pTii->IsGroupStart())) {
    nSlantStart = -kSlant;
  }
  const TabFrame frame(rcItem, dwOrientation);

  // The fill, clipped to the tab's shape.
  {
    std::vector<TabPoint> shape = TabOutline(nSlantStart, nSlantEnd, nLength, nThick, 0);
    std::vector<POINT> dev;
    for (const TabPoint& pt : shape) dev.push_back(frame.Map(pt.nAlong, pt.nAcross));
    // Close the shape one pixel beyond the page edge so that the fill
    // reaches it.
    dev.push_back(frame.Map(nLength, -1));
    dev.push_back(frame.Map(nSlantStart, -1));
    HDC hDC = dc.GetSafeHdc();
    std::vector<POINT> devLogical(dev);
    ::LPtoDP(hDC, dev.data(), INT(dev.size()));
    HRGN hRgn = ::CreatePolygonRgn(dev.data(), INT(dev.size()), WINDING);
    if (hRgn != NULL) {
      CExtDcClipScope scopeClip(hDC);
      ::ExtSelectClipRgn(hDC, hRgn, RGN_AND);
      ::DeleteObject(hRgn);
      CRect rcFill(rcItem);
      if (bHorizontal)
        rcFill.left += std::min(nSlantStart, 0);
      else
        rcFill.top += std::min(nSlantStart, 0);
      if (IsPaletteDevice(dc)) {
        dc.FillSolidRect(&rcFill, pPM->ColorByIndex(bSelected ? kColorWindow : kColorFace, this));
      } else {
        // Dark toward the page, so that the selected tab merges with it.
        COLORREF clrA = clrLight, clrB = clrDark;
        switch (dwOrientation) {
          case ORIENT_TOP:
            rcFill.top -= kGradientOvershoot;
            std::swap(clrA, clrB);
            break;
          case ORIENT_BOTTOM: rcFill.bottom += kGradientOvershoot; break;
          case ORIENT_LEFT: rcFill.left -= kGradientOvershoot; break;
          case ORIENT_RIGHT:
            rcFill.right += kGradientOvershoot;
            std::swap(clrA, clrB);
            break;
        }
        CExtPaintManager::FillGradientRect(dc, rcFill, clrA, clrB, bHorizontal);
      }
    }
  }
  DrawOutline(dc, frame, TabOutline(nSlantStart, nSlantEnd, nLength, nThick, 1), clrOuter);
  DrawOutline(dc, frame, TabOutline(nSlantStart, nSlantEnd, nLength, nThick, 0), clrInner);

  // The content: icon, then the text where room is left.
  CRect rcContent(rcItem);
  if (bHorizontal) {
    rcContent.DeflateRect(kContentInsetAlong, kContentInsetAcross);
    rcContent.left += nSlantEnd;
  } else {
    rcContent.DeflateRect(kContentInsetAcross, kContentInsetAlong);
    rcContent.top += nSlantEnd;
  }
  if ((pTii->GetItemStyle() & ITEM_CENTERED_TEXT) != 0) bCenteredText = true;
  const bool bIcon = pIcon != NULL && !pIcon->IsEmpty() &&
                     (m_dwTabWndStyle & STYLE_HIDE_ICONS) == 0;
  CRect rcText(rcContent);
  if (bIcon) {
    RECT rcAfterIcon = rcContent;
    pPM->DrawItemIconAndText(dc, bHorizontal, CString(lpszText), pIcon, rcContent, rcAfterIcon,
                             false, bEnabled, false, 1 | 8, false, kNoColor);
    rcText = rcAfterIcon;
  } else if (!bCenteredText) {
    if (bHorizontal)
      rcText.left += kTextInset;
    else
      rcText.top += kTextInset;
  }
  const INT nMinRoom = std::max<INT>(
      kMinTextRoom, bIcon ? (bHorizontal ? pIcon->GetSize().cx : pIcon->GetSize().cy) : 0);
  if (lpszText == NULL || *lpszText == '\0' ||
      (bHorizontal ? rcText.Width() : rcText.Height()) < nMinRoom)
    return;
  HDC hDC = dc.GetSafeHdc();
  CExtDcTextColorScope color(hDC, clrText);
  CExtDcBkModeScope mode(hDC, TRANSPARENT);
  CExtDcSelectScope font(hDC, pFont->GetSafeHandle());
  if (bHorizontal) {
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (bCenteredText) nFormat |= DT_CENTER;
    dc.DrawText(lpszText, -1, &rcText, nFormat);
    return;
  }
  // The vertical font turns the text around its baseline, which lies
  // half the text's height off the lane's middle.
  const bool bInverted = (m_dwTabWndStyle & STYLE_INVERT_VERT_FONT) != 0;
  const INT nShift = sizeText.cy / 2;
  rcText.OffsetRect(bInverted ? nShift : -nShift, 0);
  CExtDcTextAlignScope align(hDC, bCenteredText ? (TA_CENTER | TA_BASELINE) : TA_BASELINE);
  const INT y = bCenteredText ? rcText.CenterPoint().y
                : bInverted   ? rcText.top + sizeText.cx
                              : rcText.top;
  dc.ExtTextOut(rcText.CenterPoint().x, y, ETO_CLIPPED, &rcText, lpszText, lstrlen(lpszText),
                NULL);
}
