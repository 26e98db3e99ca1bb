// Ribbon cases: page, groups and their caption bands, buttons of each
// layout, tabs and the contextual tab row, the quick access chevron, the
// dialog launcher, the File button off a ribbon bar, an application menu
// button and the gallery background.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"

#include <algorithm>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::SampleIcon;

// A ribbon button with a fixed caption.
template <class TButton>
class Captioned : public TButton {
 public:
  Captioned(CExtToolControlBar* pBar, LPCTSTR pszCaption) : TButton(pBar, 1), m_sCaption(pszCaption) {}
  CString CaptionText() const override { return m_sCaption; }
  CExtCmdIcon* FindIcon() const override { return &SampleIcon(); }

 private:
  CString m_sCaption;
};

// One page with a group holding a large and a medium button and a tool
// group holding a small one.
struct SampleRibbon {
  CExtRibbonPage page;
  CExtRibbonNode nodeLarge, nodeMedium, nodeSmall;
  Captioned<CExtRibbonButtonGroup> group;
  Captioned<CExtRibbonButtonToolGroup> toolGroup;
  Captioned<CExtRibbonButton> large, medium, small;
  // Held by the page, which deletes it.
  CExtRibbonButtonTabPage& tab;
  SampleRibbon()
      : group(&page, "Clipboard"),
        toolGroup(&page, ""),
        large(&page, "Paste"),
        medium(&page, "Copy"),
        small(&page, ""),
        tab(*new CExtRibbonButtonTabPage(&page, 2)) {
    nodeMedium.SetLevelValue(1, 0);
    nodeSmall.SetLevelValue(0, 0);
    large.AssignActiveNode(&nodeLarge);
    medium.AssignActiveNode(&nodeMedium);
    small.AssignActiveNode(&nodeSmall);
    large.SetParentButton(&group);
    medium.SetParentButton(&group);
    toolGroup.SetParentButton(&group);
    small.SetParentButton(&toolGroup);
    page.InsertButtonObject(-1, &tab, false);
  }
};

SampleRibbon& Ribbon() {
  static SampleRibbon ribbon;
  return ribbon;
}

// A group of the page with three commands and a dialog launcher, laid out
// by the group itself at a visual level or collapsed.
struct SampleGroupRow {
  CExtRibbonNodeGroup node;
  CExtRibbonPage page;
  CExtRibbonButtonGroup* pGroup = NULL;
  SampleGroupRow() : node(3000, 0, NULL, 0, "Clipboard") {
    pGroup = new CExtRibbonButtonGroup(&page, 3000);
    Bind(pGroup, &node);
    const char* const kCommands[] = {"Paste", "Cut", "Copy"};
    UINT nId = 3001;
    for (const char* pszText : kCommands) {
      auto* pNode = new CExtRibbonNode(nId, nId, NULL, 0, pszText);
      pNode->m_iconSmall.AssignFrom(SampleIcon());
      node.InsertChild(NULL, pNode);
      Append(new CExtRibbonButton(&page, nId++), pNode);
    }
    auto* pLauncherNode = new CExtRibbonNodeDialogLauncher(nId, nId);
    node.InsertChild(NULL, pLauncherNode);
    Append(new CExtRibbonButtonDialogLauncher(&page, nId), pLauncherNode);
    page.InsertButtonObject(-1, pGroup, false);
  }
  static void Bind(CExtBarButton* pTBB, CExtRibbonNode* pNode) {
    pTBB->AssignBasicNode(pNode);
    pTBB->AssignActiveNode(pNode);
  }
  void Append(CExtBarButton* pTBB, CExtRibbonNode* pNode) {
    Bind(pTBB, pNode);
    pGroup->AppendChildButton(pTBB);
    page.InsertButtonObject(-1, pTBB, false);
  }
  // Lays the group out and stretches it over the rectangle's height, as the
  // page does with every group of its row (collapsed ones too), and paints
  // it.
  void Paint(const painter_cases::Paint& p, INT nLevel, bool bCollapsed) {
    page.ApplyVisualLevel(pGroup, nLevel, true, false, false);
    pGroup->SetCollapsed(bCollapsed);
    CSize size(0, 0);
    pGroup->CalcLayout(size, p.dc, p.rc.TopLeft(), true);
    CRect rc = pGroup->CalcPaintRect();
    rc.bottom = rc.top + std::max<LONG>(0, p.rc.Height());
    pGroup->PlaceAt(rc);
    pGroup->LayoutRibbonContent(p.dc);
    pGroup->RenderButton(p.dc, false, true, false);
    pGroup->SetCollapsed(false);
  }
};

SampleGroupRow& GroupRow() {
  static SampleGroupRow row;
  return row;
}

void PaintButton(const Paint& p, CExtBarButton& button) {
  const int s = p.nState;
  // The bar lays the button out where it is painted.
  button.PlaceAt(p.rc);
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(&button, true, p.rc, button.CaptionText(), &SampleIcon(), true, s == 1 || s == 3,
            s == 2, false, s != 4, true, false, false, 9, NULL, s == 3, 0, true);
  info.m_bSeparatedDropDown = s == 3;
  p.pm.DrawRibbonButton(p.dc, info);
  if (!info.m_bEnabled) p.DisabledPart(p.rc);
}

const std::vector<std::string> kButtonStates = {"normal", "hovered", "pushed", "split, hovered",
                                                "disabled"};

}  // namespace

PAINTER_CASES(Ribbon) {
  AddCase({"Ribbon", "page", "DrawRibbonPageBackground", {"page"}, CSize(120, 60),
           [](const Paint& p) { p.pm.DrawRibbonPageBackground(p.dc, p.rc, &Ribbon().page); }});
  AddCase({"Ribbon", "group", "DrawRibbonButtonGroup",
           {"normal", "hovered", "collapsed", "collapsed, hovered"}, CSize(90, 92),
           [](const Paint& p) {
             CExtRibbonButtonGroup& group = Ribbon().group;
             group.SetCollapsed(p.nState >= 2);
             group.SetHotState(p.nState % 2 == 1);
             p.pm.DrawRibbonButtonGroup(p.dc, p.rc, &group);
             group.SetCollapsed(false);
             group.SetHotState(false);
           }});
  AddCase({"Ribbon", "large button", "DrawRibbonButton", kButtonStates, CSize(48, 66),
           [](const Paint& p) { PaintButton(p, Ribbon().large); }});
  AddCase({"Ribbon", "medium button", "DrawRibbonButton", kButtonStates, CSize(70, 22),
           [](const Paint& p) { PaintButton(p, Ribbon().medium); }});
  AddCase({"Ribbon", "small button", "DrawRibbonButton", kButtonStates, CSize(34, 22),
           [](const Paint& p) { PaintButton(p, Ribbon().small); }});
  AddCase({"Ribbon", "separator", "DrawRibbonSeparator", {"vertical", "horizontal"},
           CSize(20, 40), [](const Paint& p) {
             CExtBarButton separator(NULL, 0);
             CRect rc(p.rc);
             if (p.nState == 0)
               separator.PlaceAt(CRect(rc.CenterPoint().x, rc.top, rc.CenterPoint().x + 1,
                                       rc.bottom));
             else
               separator.PlaceAt(CRect(rc.left, rc.CenterPoint().y, rc.right,
                                       rc.CenterPoint().y + 1));
             p.pm.DrawRibbonSeparator(p.dc, &separator);
           }});
  AddCase({"Ribbon", "tab", "DrawRibbonTabButton",
           {"normal", "hovered", "selected", "selected, hovered", "selected, page open"},
           CSize(60, 24), [](const Paint& p) {
             // The tab is the page's first button.
             SampleRibbon& r = Ribbon();
             const int s = p.nState;
             const bool bSelected = s >= 2;
             r.tab.m_bSelectedTab = bSelected;
             r.tab.SetHotState(s == 1 || s == 3);
             r.page.m_nMenuTracking = s == 4 ? BYTE(CExtMenuControlBar::TRACKING_KEYBOARD_SELECTION) : 0;
             r.page.SetPendingTrackIndex(s == 4 ? r.page.FindButtonIndex(&r.tab) : -1);
             r.tab.PlaceAt(p.rc);
             p.pm.DrawRibbonTabButton(p.dc, &r.tab, bSelected, p.rc,
                                      (HFONT)p.pm.m_FontNormal.GetSafeHandle(), "Home", NULL,
                                      NULL, s == 1 || s == 3, false, true, COLORREF(-1),
                                      COLORREF(-1));
             r.page.m_nMenuTracking = 0;
             r.page.SetPendingTrackIndex(-1);
             r.tab.SetHotState(false);
           }});
  AddCase({"Ribbon", "quick access chevron, dialog launcher", "DrawRibbonQatbExpandButton, "
           "DrawDialogLauncher",
           {"chevron", "chevron, pressed", "launcher", "launcher, hovered", "launcher, disabled"},
           CSize(17, 22),
           [](const Paint& p) {
             const int s = p.nState;
             if (s < 2) {
               const UINT nStyle = s == 1 ? UINT(CExtBarButton::STYLE_PRESSED) : 0u;
               CExtRibbonButtonQuickAccessContentExpand expand(NULL, 1, nStyle);
               expand.PlaceAt(p.rc);
               p.pm.DrawRibbonQatbExpandButton(p.dc, &expand);
             } else {
               CExtRibbonButtonDialogLauncher launcher(NULL, 1);
               launcher.PlaceAt(p.rc);
               launcher.SetHotState(s == 3);
               if (s == 4) launcher.AssignStyleBits(launcher.StyleBits() | CExtBarButton::STYLE_DISABLED);
               p.pm.DrawDialogLauncher(p.dc, &launcher);
               if (launcher.IsDisabledItem()) p.DisabledPart(p.rc);
             }
           }});
  AddCase({"Ribbon", "File button off a ribbon bar", "CExtRibbonButtonFile::RenderButton",
           {"normal", "hovered", "pressed", "disabled"}, CSize(44, 22), [](const Paint& p) {
             // Off a ribbon bar the File button is a push button with its caption.
             const int s = p.nState;
             UINT nStyle = 0;
             if (s == 2) nStyle = CExtBarButton::STYLE_PRESSED;
             if (s == 3) nStyle = CExtBarButton::STYLE_DISABLED;
             CExtRibbonButtonFile file(NULL, 1, nStyle);
             file.PlaceAt(p.rc);
             file.SetVisibleBit(true);
             file.SetHotState(s == 1);
             file.RenderButton(p.dc, false, false, false);
             if (file.IsDisabledItem()) p.DisabledPart(p.rc);
           }});
  AddCase({"Ribbon", "application menu button", "DrawRibbonFileButtonCaption",
           {"normal", "hovered", "pressed"}, CSize(80, 22), [](const Paint& p) {
             CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY query(
                 NULL, CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY::BUTTON_EXIT, &p.dc, p.rc,
                 p.nState >= 1, p.nState == 2);
             p.pm.DrawRibbonFileButtonCaption(&query, &SampleIcon(), "Exit");
           }});
  AddCase({"Ribbon", "bar bottom, page separator", "DrawRibbonBarBackground, "
           "DrawRibbonPageSeparator", {"bar bottom", "quick access row below"}, CSize(120, 26),
           [](const Paint& p) {
             if (p.nState == 0)
               p.pm.DrawRibbonBarBackground(p.dc, p.rc, &Ribbon().page);
             else
               p.pm.DrawRibbonPageSeparator(p.dc, p.rc, &Ribbon().page);
           }});
  AddCase({"Ribbon", "caption", "DrawRibbonFrameIntegration, DrawRibbonCaptionText",
           {"quick access, active", "quick access, inactive", "title", "title, narrow"},
           CSize(220, 30), [](const Paint& p) {
             const int s = p.nState;
             if (s < 2) {
               // The parts are placed from the window's left edge.
               const CPoint ptOld = p.dc.SetViewportOrg(p.rc.left, p.rc.top);
               p.pm.DrawRibbonFrameIntegration(p.dc, CRect(0, 0, 120, p.rc.Height()), NULL,
                                               s == 0 ? 1 : 0);
               p.dc.SetViewportOrg(ptOld);
               return;
             }
             CRect rc(p.rc);
             if (s == 3) rc.right = rc.left + 60;
             p.pm.DrawRibbonCaptionText(p.dc, "Document1 - Preferences", rc, NULL,
                                        LPARAM(" - "));
           }});
  AddCase({"Ribbon", "group menu button, file button", "DrawRibbonMenuButton, "
           "DrawRibbonFileButton",
           {"menu", "menu, hovered", "file", "file, hovered", "file, pressed"}, CSize(44, 44),
           [](const Paint& p) {
             const int s = p.nState;
             CExtRibbonButtonGroup& group = Ribbon().group;
             if (s < 2) {
               group.SetHotState(s == 1);
               p.pm.DrawRibbonMenuButton(p.dc, p.rc, &group);
               group.SetHotState(false);
               return;
             }
             CExtRibbonButtonFile file(NULL, 1, s == 4 ? UINT(CExtBarButton::STYLE_PRESSED) : 0u);
             file.PlaceAt(p.rc);
             file.SetHotState(s == 3);
             p.pm.DrawRibbonFileButton(p.dc, p.rc, &file);
           }});
  AddCase({"Ribbon", "group caption band", "DrawRibbonGroupCaption",
           {"across a wide group", "along a tall group"}, CSize(60, 60), [](const Paint& p) {
             CExtRibbonButtonGroup& group = Ribbon().group;
             CRect rc(p.rc);
             if (p.nState == 0)
               rc.bottom = rc.top + rc.Height() / 3;
             else
               rc.right = rc.left + rc.Width() / 3;
             group.PlaceAt(rc);
             p.pm.DrawRibbonGroupCaption(p.dc, &group);
           }});
  AddCase({"Ribbon", "contextual tab row", "DrawRibbonContextTabs", {"with the file button"},
           CSize(160, 26), [](const Paint& p) {
             static CExtRibbonBar ribbon;
             static CExtRibbonButtonFile file(&ribbon, 1);
             ribbon.m_pFileButton = &file;
             file.PlaceAt(CRect(p.rc.left + 4, p.rc.top, p.rc.left + 40, p.rc.bottom));
             const RECT rcCaption = p.rc;
             p.pm.DrawRibbonContextTabs(p.dc, p.rc, &ribbon, LPARAM(&rcCaption));
           }});
  AddCase({"Ribbon", "gallery", "DrawGalleryBackground", {"in place", "in a popup"},
           CSize(60, 60), [](const Paint& p) {
             static CExtRibbonGalleryWnd gallery;
             gallery.m_dwGalleryFlags = p.nState == 0 ? DWORD(CExtRibbonGalleryWnd::FLAG_INPLACE) : 0u;
             p.pm.DrawGalleryBackground(p.dc, p.rc, false, &gallery);
           }});
  AddCase({"Ribbon", "group as narrow as its caption", "MeasureRibbonGroupCaption, DrawRibbonButtonGroup",
           {"with a launcher", "without"}, CSize(110, 92), [](const Paint& p) {
             // The group's frame at the width the look asks for its caption
             // (beside a launcher's width, or none): the caption shows whole.
             CExtRibbonButtonGroup& group = Ribbon().group;
             const INT nLauncher = p.nState == 0 ? 17 : 0;
             const INT cx = p.pm.MeasureRibbonGroupCaption(p.dc, &group, nLauncher);
             CRect rc(p.rc);
             rc.right = rc.left + std::min<INT>(std::max<INT>(cx, 0), rc.Width());
             group.PlaceAt(rc);
             p.pm.DrawRibbonButtonGroup(p.dc, rc, &group);
           }});
  AddCase({"Ribbon", "group at visual levels", "CExtRibbonButtonGroup::CalcLayout, RenderButton",
           {"level 10", "level 8", "level 7", "collapsed"}, CSize(150, 95), [](const Paint& p) {
             const INT kLevels[] = {10, 8, 7, 10};
             GroupRow().Paint(p, kLevels[p.nState], p.nState == 3);
           }});
}
