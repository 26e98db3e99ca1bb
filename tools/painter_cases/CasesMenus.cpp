// Popup-menu cases: rows in their states, separators, icon-and-caption
// cells, check marks, borders and window frames, separator lines of bars,
// expand and scroll rows, grips, tips and shadows.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/docking/CExtStatusControlBar.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/toolbars/CExtToolControlBar.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtPaintManager::MENU_ITEM_DRAW_INFO MenuItem;

const INT kIconArea = 24;

// A top-level popup with the track flags a case needs.
class CasePopup : public CExtPopupMenuWnd {
 public:
  explicit CasePopup(DWORD dwTrackFlags = 0) {
    InitTopLevel(NULL);
    SetTrackFlags(dwTrackFlags);
  }
};

CasePopup& PlainPopup() {
  static CasePopup popup;
  return popup;
}

// Popups lay out right to left while one of these lives.
class RightToLeftScope {
 public:
  explicit RightToLeftScope(bool bOn)
      : m_bOn(bOn), m_nOld(bOn ? g_ResourceManager->SetRightToLeftMode(1) : 0) {}
  ~RightToLeftScope() {
    if (m_bOn) g_ResourceManager->SetRightToLeftMode(m_nOld);
  }
  RightToLeftScope(const RightToLeftScope&) = delete;
  RightToLeftScope& operator=(const RightToLeftScope&) = delete;

 private:
  bool m_bOn;
  int m_nOld;
};

void PaintMenuRow(const Paint& p) {
  enum {
    kNormal, kSelected, kDisabled, kDisabledSelected, kChecked, kRadioSelected, kIcon,
    kIconSelected, kIconDisabled, kSubMenu, kSplitSelected, kRarelyUsed, kInPlace,
    kInPlaceCombo, kRightToLeft,
  };
  const int s = p.nState;
  const bool bSelected = s == kSelected || s == kDisabledSelected || s == kRadioSelected ||
                         s == kIconSelected || s == kSplitSelected || s == kInPlaceCombo;
  const bool bEnabled = s != kDisabled && s != kDisabledSelected && s != kIconDisabled;
  const bool bIcon = s == kIcon || s == kIconSelected || s == kIconDisabled;
  const bool bPopup = s == kSubMenu || s == kSplitSelected || s == kInPlaceCombo ||
                      s == kRightToLeft;
  RightToLeftScope rtl(s == kRightToLeft);
  MenuItem info(&PlainPopup(), p.rc, p.rc, kIconArea, _T("&Open file"),
                bPopup ? _T("") : _T("Ctrl+O"), bIcon ? &painter_cases::SampleIcon() : NULL,
                bPopup, bSelected, s == kChecked || s == kRightToLeft, s == kRadioSelected, false,
                bEnabled, s == kRarelyUsed, false, false, 0, NULL);
  info.m_bSplitPopup = s == kSplitSelected;
  if (s == kInPlace || s == kInPlaceCombo) {
    info.m_pszText = _T("Find:");
    info.m_pszAccelText = _T("");
    info.m_rcInPlaceEdit.SetRect(p.rc.left + 70, p.rc.top + 4, p.rc.right - 30, p.rc.bottom - 5);
    info.m_sInPlaceEditText = _T("text");
  }
  p.pm.DrawMenuItem(p.dc, info);
  if (!bEnabled) p.DisabledPart(p.rc);
}

}  // namespace

PAINTER_CASES(Menus) {
  AddCase({"Menus", "menu row", "DrawMenuItem",
           {"normal", "selected", "disabled", "disabled, sel.", "checked", "radio, sel.", "icon",
            "icon, sel.", "icon, disabled", "sub-menu", "split, sel.", "rarely used", "in-place",
            "combo, sel.", "right to left"},
           CSize(150, 22), &PaintMenuRow});
  AddCase({"Menus", "menu row, tall", "DrawMenuItem",
           {"description", "glyph arrow", "glyph split, sel.", "check box", "check box, sel."},
           CSize(150, 36), [](const Paint& p) {
             const int s = p.nState;
             // A check box takes the first half of a double-width icon column.
             MenuItem info(&PlainPopup(), p.rc, p.rc, s >= 3 ? 2 * p.rc.Height() : 40,
                           _T("Large item"), NULL,
                           &painter_cases::SampleIcon(), s == 1 || s == 2, s == 2 || s == 4,
                           false, false, false, true, false, false, false, 0, NULL);
             if (s == 0) info.m_pszDescription = _T("A second line");
             info.m_bPopupArrowAsGlyph = true;
             info.m_bSplitPopup = s == 2;
             info.m_bIconAreaCheckBox = s >= 3;
             info.m_bIconAreaCheckBoxChecked = s >= 3;
             p.pm.DrawMenuItem(p.dc, info);
           }});
  AddCase({"Menus", "rarely used block", "DrawMenuItem", {"three rows"}, CSize(150, 60),
           [](const Paint& p) {
             const int h = p.rc.Height() / 3;
             for (int i = 0; i < 3; ++i) {
               CRect rc(p.rc.left, p.rc.top + i * h, p.rc.right, p.rc.top + (i + 1) * h);
               MenuItem info(&PlainPopup(), rc, rc, kIconArea, _T("Rarely used"), NULL, NULL,
                             false, i == 1, false, false, false, true, true, i > 0, i < 2, 0,
                             NULL);
               p.pm.DrawMenuItem(p.dc, info);
             }
           }});
  AddCase({"Menus", "menu separator", "DrawMenuSeparator",
           {"normal", "rarely used", "right to left"}, CSize(150, 9), [](const Paint& p) {
             RightToLeftScope rtl(p.nState == 2);
             p.pm.DrawMenuSeparator(p.dc, p.rc, kIconArea, p.nState == 1, false, &PlainPopup());
           }});
  AddCase({"Menus", "icon and caption cell", "DrawMenuItemIconArea",
           {"normal", "hot", "pushed", "tip style", "tip frame"}, CSize(90, 26),
           [](const Paint& p) {
             CExtPaintManager::MENU_ICON_AREA_DRAW_INFO info;
             info.m_pIcon1 = &painter_cases::SampleIcon();
             info.m_rcCell = p.rc;
             info.m_rcIcon.SetRect(p.rc.left + 5, p.rc.top + 5, p.rc.left + 21, p.rc.top + 21);
             info.m_rcCaption.SetRect(p.rc.left + 26, p.rc.top + 4, p.rc.right - 4,
                                      p.rc.bottom - 4);
             info.m_rcCaptionClip = info.m_rcCaption;
             info.m_sCaption = _T("Caption");
             info.m_hCaptionFont = (HFONT)p.pm.m_FontNormal.GetSafeHandle();
             info.m_bHot = p.nState == 1;
             info.m_bPushed = p.nState == 2;
             info.m_bTipStyle = p.nState >= 3;
             info.m_bTipFrameOnly = p.nState == 4;
             p.pm.DrawMenuItemIconArea(p.dc, info);
           }});
  AddCase({"Menus", "check mark, bullet", "DrawMenuCheckMark", {"check", "bullet"},
           CSize(12, 12), [](const Paint& p) {
             const COLORREF clr = p.pm.ColorByIndex(COLOR_BTNTEXT);
             const CPoint pt = p.rc.CenterPoint() - CSize(3, 3);
             if (p.nState == 0)
               CExtPaintManager::DrawMenuCheckMark(p.dc, pt.x, pt.y, clr);
             else
               CExtPaintManager::DrawMenuRadioBullet(p.dc, pt.x, pt.y, clr);
           }});
  AddCase({"Menus", "menu border", "DrawMenuBorder", {"border"}, CSize(60, 40),
           [](const Paint& p) { p.pm.DrawMenuBorder(p.dc, p.rc, &PlainPopup()); }});
  AddCase({"Menus", "window frame, joint", "DrawMenuWindowFrame",
           {"none", "below", "above", "left", "right"}, CSize(80, 50), [](const Paint& p) {
             // The button the menu dropped from, on the joint side; the popup
             // selects its own clipping again afterwards.
             const CRect& rc = p.rc;
             CRect rcJoint(0, 0, 0, 0);
             switch (p.nState) {
               case 1:
                 rcJoint.SetRect(rc.left + 10, rc.bottom - 2, rc.left + 40, rc.bottom + 14);
                 break;
               case 2: rcJoint.SetRect(rc.left + 10, rc.top - 14, rc.left + 40, rc.top + 2); break;
               case 3: rcJoint.SetRect(rc.left - 14, rc.top + 10, rc.left + 2, rc.top + 30); break;
               case 4:
                 rcJoint.SetRect(rc.right - 2, rc.top + 10, rc.right + 14, rc.top + 30);
                 break;
               default: break;
             }
             CExtDcClipScope clip(p.dc.GetSafeHdc());
             p.pm.DrawMenuWindowFrame(p.dc, rc, rcJoint, p.nState, &PlainPopup());
           }});
  AddCase({"Menus", "separator line", "DrawSeparator",
           {"horizontal", "vertical", "tool bar", "tool bar, vert.", "status bar"},
           CSize(40, 20), [](const Paint& p) {
             static CExtToolControlBar toolBar;
             static CExtStatusControlBar statusBar;
             CObject* pSources[] = {NULL, NULL, &toolBar, &toolBar, &statusBar};
             const bool bVertical = p.nState == 1 || p.nState == 3;
             p.pm.DrawSeparator(p.dc, p.rc, bVertical, false, pSources[p.nState]);
           }});
  AddCase({"Menus", "expand row", "DrawMenuExpandButton", {"normal", "hovered"},
           CSize(120, 18), [](const Paint& p) {
             p.pm.DrawMenuExpandButton(p.dc, p.rc, p.nState == 1, false, &PlainPopup());
           }});
  AddCase({"Menus", "scroll buttons", "DrawMenuScrollButton",
           {"up", "down", "up, hovered", "down, pushed"}, CSize(100, 14), [](const Paint& p) {
             p.pm.DrawMenuScrollButton(p.dc, p.nState == 2, p.nState == 3, p.nState % 2 == 0,
                                       p.rc, &PlainPopup());
           }});
  AddCase({"Menus", "grip bar", "DrawMenuGripBar", {"normal", "hovered", "pushed"},
           CSize(100, 9), [](const Paint& p) {
             p.pm.DrawMenuGripBar(p.dc, p.rc, p.nState == 1, p.nState == 2, &PlainPopup());
           }});
  AddCase({"Menus", "resize grip", "DrawMenuResizeGrip", {"corner", "vertical only"},
           CSize(100, 10), [](const Paint& p) {
             static CasePopup corner(CExtPopupMenuWnd::TMF_RESIZABLE);
             static CasePopup vertical(CExtPopupMenuWnd::TMF_RESIZABLE |
                                       CExtPopupMenuWnd::TMF_RESIZABLE_VERT_ONLY);
             p.pm.DrawMenuResizeGrip(p.dc, p.rc, p.nState == 0 ? &corner : &vertical);
           }});
  AddCase({"Menus", "tip text", "DrawTipText", {"left to right", "right to left"},
           CSize(140, 22), [](const Paint& p) {
             RightToLeftScope rtl(p.nState == 1);
             p.pm.DrawTipText(p.dc, p.rc, _T("A tip for the item"), &PlainPopup());
           }});
  AddCase({"Menus", "shadow fill", "DrawShadowFill", {"shadow"}, CSize(40, 10),
           [](const Paint& p) { p.pm.DrawShadowFill(p.dc, p.rc, &PlainPopup()); }});
}
