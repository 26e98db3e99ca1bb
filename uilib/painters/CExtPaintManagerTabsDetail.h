#pragma once
// What the rectangular tab items and the Studio 2005 polygon tabs share;
// not for callers outside the tab painters.

#include "uilib/painters/CExtPaintManager.h"

class CExtCmdIcon;
class CExtTabWnd;

namespace tabs_detail {

// The tab strip a source is, or null.
CExtTabWnd* AsTabWnd(CObject* pSource);
bool IsBarButton(CObject* pSource);
// An item of a strip answers for itself (a missing item counts as enabled);
// a ribbon tab's bar button too; any other source is enabled.
bool IsTabItemEnabled(CObject* pSource, LPARAM lParam);
// Given, not empty, and not on a strip that hides its icons.
bool IsTabIconUsable(CExtCmdIcon* pIcon, CObject* pSource);

// The inside of a tab item: its icon and text.
struct TabItemContent {
  TabItemContent(bool bHorizontal_, bool bEnabled_, bool bCenteredText_, bool bGroupedMode_,
                 bool bInGroupActive_, bool bInvertedVerticalText_, INT nTextWidth_,
                 INT nTextHeight_, HFONT hFont_, LPCTSTR lpszText_, CExtCmdIcon* pIcon_,
                 COLORREF clrText_)
      : bHorizontal(bHorizontal_), bEnabled(bEnabled_), bCenteredText(bCenteredText_),
        bGroupedMode(bGroupedMode_), bInGroupActive(bInGroupActive_),
        bInvertedVerticalText(bInvertedVerticalText_), nTextWidth(nTextWidth_),
        nTextHeight(nTextHeight_), hFont(hFont_),
        lpszText(lpszText_ != NULL ? lpszText_ : _T("")), pIcon(pIcon_), clrText(clrText_) {}

  bool bHorizontal;
  bool bEnabled;
  bool bCenteredText;
  bool bGroupedMode;
  bool bInGroupActive;
  bool bInvertedVerticalText;
  INT nTextWidth;
  INT nTextHeight;
  HFONT hFont;
  LPCTSTR lpszText;
  CExtCmdIcon* pIcon;
  COLORREF clrText;
  // Centre the text only when it fits; otherwise centre it always.
  bool bMeasureCentredText = true;
  bool bIconUsable = false;
  bool bEndEllipsis = true;
};

// Places the icon and the text inside the content rectangle; pmIcons paints
// the icon.
void DrawTabItemContent(CExtPaintManager& pmIcons, CDC& dc, const CRect& rcContent,
                        const TabItemContent& item);

// The Office 2003 family's strip background for strips in a frame's layout;
// false when the strip is not one of them (the caller draws the XP one).
bool DrawOffice2003StripBackground(CExtPaintManager& pm, CDC& dc, const RECT& rcClient,
                                   const RECT& rcTabNearBorderArea, DWORD dwOrientation,
                                   bool bGroupedMode, CObject* pHelperSrc, COLORREF clrBand);

}  // namespace tabs_detail
