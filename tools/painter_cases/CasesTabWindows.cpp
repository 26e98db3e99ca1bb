// Tab strip windows as they paint themselves: a real strip of each
// orientation laid out in the cell (plain items, a scrolled strip with all
// its buttons, groups), drawn through the strip's own painting; the same
// for the notebook-style strip.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/dialogs/CExtTabOneNoteWnd.h"
#include "uilib/dialogs/CExtTabWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"

#include <string>
#include <vector>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// The hidden window the strips of the cases live in; it stays for the
// program's life.
CWnd* CaseParent() {
  static CWnd* s_pParent = [] {
    CWnd* pWnd = new CWnd;
    pWnd->CreateEx(0, NULL, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    return pWnd;
  }();
  return s_pParent;
}

enum State { kItems, kScrolled, kGroups, kStateCount };

void FillStrip(CExtTabWnd& strip, State state) {
  CExtCmdIcon& icon = painter_cases::SampleIcon();
  switch (state) {
    case kItems:
      strip.InsertItem("Home", &icon);
      strip.InsertItem("Selected");
      strip.InsertItem("Off", NULL, CExtTabWnd::ITEM_DISABLED);
      strip.InsertItem("Last");
      strip.SelectItem(1);
      break;
    case kScrolled:
      for (int i = 0; i < 12; ++i) strip.InsertItem(("Page " + std::to_string(i + 1)).c_str());
      strip.SelectItem(3);
      break;
    case kGroups: {
      const DWORD G = CExtTabWnd::ITEM_GROUP_START;
      strip.InsertItem("One", &icon, G);
      strip.InsertItem("Two", &icon);
      strip.InsertItem("Three", &icon, G);
      strip.InsertItem("Four", &icon);
      strip.SelectItem(1);
      strip.GetItem(3)->ModifyItemStyle(0, CExtTabWnd::ITEM_IN_GROUP_ACTIVE);
      break;
    }
    case kStateCount:
      break;
  }
}

// A strip that notes, as it paints, the items and buttons it paints
// disabled by its own account: an item's disabled style, the enabled state
// the strip paints a button with (the scroll buttons at the strip's ends).
template <class TStrip>
class CaseStrip : public TStrip {
 public:
  typedef typename TStrip::TAB_ITEM_INFO TAB_ITEM_INFO;
  std::vector<CRect> disabled;  // client coordinates

  void PaintItem(CDC& dc, const CRect& rcTabItemsArea, INT nIndex, TAB_ITEM_INFO* pTii,
                 bool bTopLeft, bool bHorizontal, bool bSelected, bool bCenteredText,
                 bool bGroupedMode, bool bInGroupActive, bool bInvertedVerticalText,
                 const CRect& rcItem, const CSize& sizeText, CFont* pFont, LPCTSTR lpszText,
                 CExtCmdIcon* pIcon) override {
    if (pTii != NULL && !pTii->IsEnabled()) disabled.push_back(rcItem);
    TStrip::PaintItem(dc, rcTabItemsArea, nIndex, pTii, bTopLeft, bHorizontal, bSelected,
                      bCenteredText, bGroupedMode, bInGroupActive, bInvertedVerticalText, rcItem,
                      sizeText, pFont, lpszText, pIcon);
  }

  void PaintStripButton(CDC& dc, const CRect& rcButton, INT nHitCode, bool bTopLeft,
                        bool bHorizontal, bool bEnabled, bool bHover, bool bPushed,
                        bool bGroupedMode) override {
    if (!bEnabled) disabled.push_back(rcButton);
    TStrip::PaintStripButton(dc, rcButton, nHitCode, bTopLeft, bHorizontal, bEnabled, bHover,
                             bPushed, bGroupedMode);
  }
};

template <class TStrip>
void PaintStripWindow(const Paint& p, DWORD dwOrientation) {
  CRect rc(p.rc);
  rc.NormalizeRect();
  if (rc.IsRectEmpty()) return;
  const State state = State(p.nState);
  DWORD dwStyle = dwOrientation;
  if (state == kScrolled)
    dwStyle |= CExtTabWnd::STYLE_SHOW_HOME | CExtTabWnd::STYLE_SHOW_END |
               CExtTabWnd::STYLE_SHOW_HELP | CExtTabWnd::STYLE_SHOW_CLOSE |
               CExtTabWnd::STYLE_SHOW_TAB_LIST | CExtTabWnd::STYLE_ENABLED_CLOSE |
               CExtTabWnd::STYLE_ENABLED_TAB_LIST;
  if (state == kGroups) dwStyle |= CExtTabWnd::STYLE_GROUPED;
  // The host covers the strip as a real parent does: the looks that show
  // their window background paint the host's client area behind the strip.
  CWnd* pParent = CaseParent();
  if (pParent->GetSafeHwnd() == NULL) return p.CouldNotMake("the strips' parent window");
  pParent->SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CaseStrip<TStrip> strip;
  if (!strip.Create(pParent, CRect(0, 0, rc.Width(), rc.Height()), 1,
                    WS_CHILD | WS_VISIBLE, dwStyle))
    return p.CouldNotMake("the tab strip");
  FillStrip(strip, state);
  strip.RefreshStrip(true);
  if (state == kScrolled) strip.ScrollItems(strip.GetScrollMax() / 2, false);
  // The strip draws in its client coordinates.
  const int nSaved = p.dc.SaveDC();
  p.dc.OffsetViewportOrg(rc.left, rc.top);
  strip.disabled.clear();
  strip.DrawStrip(p.dc, CRect(0, 0, rc.Width(), rc.Height()));
  p.dc.RestoreDC(nSaved);
  for (CRect rcPart : strip.disabled) {
    rcPart.OffsetRect(rc.TopLeft());
    p.DisabledPart(rcPart);
  }
  strip.DestroyWindow();
}

template <class TStrip>
void AddStripWindowCase(const char* pszElement, const char* pszOperation, DWORD dwOrientation,
                        const CSize& cell) {
  AddCase({"Tab strip windows", pszElement, pszOperation,
           {"items", "scrolled, all buttons", "groups"}, cell,
           [dwOrientation](const Paint& p) { PaintStripWindow<TStrip>(p, dwOrientation); }});
}

}  // namespace

PAINTER_CASES(TabWindows) {
  struct Side {
    const char* pszPlain;
    const char* pszNotebook;
    DWORD dwOrientation;
    CSize cell;
  };
  static const Side kSides[] = {
      {"strip at the top", "notebook strip at the top", CExtTabWnd::ORIENT_TOP, CSize(300, 34)},
      {"strip at the bottom", "notebook strip at the bottom", CExtTabWnd::ORIENT_BOTTOM,
       CSize(300, 34)},
      {"strip at the left", "notebook strip at the left", CExtTabWnd::ORIENT_LEFT,
       CSize(34, 300)},
      {"strip at the right", "notebook strip at the right", CExtTabWnd::ORIENT_RIGHT,
       CSize(34, 300)},
  };
  for (const Side& side : kSides)
    AddStripWindowCase<CExtTabWnd>(side.pszPlain, "CExtTabWnd::DrawStrip", side.dwOrientation,
                                   side.cell);
  for (const Side& side : kSides)
    AddStripWindowCase<CExtTabOneNoteWnd>(side.pszNotebook, "CExtTabOneNoteWnd::DrawStrip",
                                          side.dwOrientation, side.cell);
}
