// Whole popup menus as the menu window paints them through the painter:
// items normal, hot, disabled, checked, with a radio bullet, an icon, a
// sub-menu arrow, accelerator texts and a default item, separators, the
// rarely used band, the expand row, the scroll buttons, right to left and
// the row layout.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// A command of the default profile that nobody has used: rarely used.
const UINT kRarelyUsedCmdID = 0xE7F0;

enum : int { kExpanded, kCollapsed, kScrolling, kRightToLeft, kStateCount };

// A popup menu painted into a rectangle of the surface: its content
// rectangle is the case's rectangle, no window needed.
class GalleryPopup : public CExtPopupMenuWnd {
 public:
  explicit GalleryPopup(bool bRows) {
    InitTopLevel(NULL);
    if (bRows) {
      SetTrackFlags(TMF_ROW_LAYOUT);
      for (int i = 0; i < 8; ++i)
        InsertItemDirect(0xE800 + i, -1, NULL, NULL, &painter_cases::SampleIcon());
      InsertCommand(0, 4);
      return;
    }
    CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, kRarelyUsedCmdID);
    if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, kRarelyUsedCmdID);
    if (pCmdItem != NULL) pCmdItem->m_sMenuText = "Rarely &used";
    InsertItemDirect(0xE801, -1, "&New", "Ctrl+N", &painter_cases::SampleIcon());
    InsertItemDirect(0xE802, -1, "&Open...", "Ctrl+O");
    InsertItemDirect(0xE803, -1, "&Save", "Ctrl+S");
    EnableItem(2, false);
    InsertCommand(0, -1);
    InsertItemDirect(0xE804, -1, "&Word wrap", NULL, NULL, 1);
    InsertItemDirect(0xE805, -1, "&Left aligned", NULL, NULL, 3);
    InsertItemDirect(MENUITEMDATA::ID_SUBMENU, -1, "&Recent files");
    InsertCommand(kRarelyUsedCmdID, -1);
    InsertCommand(0, -1);
    InsertItemDirect(0xE806, -1, "E&xit", "Alt+F4");
    SetItemDefault(GetItemCount() - 1, true);
  }

  void PaintState(const Paint& p) {
    const BYTE bOldHighlight = g_bHighlightRarelyUsedItems;
    g_bHighlightRarelyUsedItems = 1;
    const int nOldRtl = g_ResourceManager->SetRightToLeftMode(p.nState == kRightToLeft ? 1 : 0);
    m_nPopupFlags =
        BYTE((m_nPopupFlags & POPUP_TOP_LEVEL) | (p.nState == kCollapsed ? 0 : POPUP_EXPANDED));
    m_nScrollPos = 0;
    RecalcItemsLayout();
    // The size its window would have, at the case's corner.
    const CSize sizeWnd = CalcWindowSize();
    m_rcContent.SetRect(p.rc.left, p.rc.top, p.rc.left + sizeWnd.cx - GetShadowSize(),
                        p.rc.top + sizeWnd.cy - GetShadowSize());
    if (p.nState == kScrolling && !IsRowLayout()) {
      // Cut short and scrolled a little: both scroll buttons show.
      m_rcContent.bottom = m_rcContent.top + m_rcContent.Height() / 2;
      m_nPopupFlags |= POPUP_SCROLLING;
      m_nScrollPos = -20;
    }
    for (INT i = 0; i < GetItemCount(); ++i) GetItemAt(i).SetSelected(false);
    if (!IsRowLayout()) GetItemAt(1).SetSelected(true);
    RecalcClientLayout();
    for (INT i = 0; i < GetItemCount(); ++i) {
      const RECT rcEmpty = {0, 0, 0, 0};
      GetItemAt(i).SetCachedRect(rcEmpty, true);
      GetItemAt(i).SetCachedRect(rcEmpty, false);
    }
    PaintContent(p.dc, false);
    // The items the menu paints disabled by their own state ("Save").
    for (INT i = 0; i < GetItemCount(); ++i) {
      const MENUITEMDATA& item = GetItemAt(i);
      if (item.IsSeparator() || item.IsEnabled()) continue;
      CRect rcItem;
      GetItemRect(i, rcItem);
      p.DisabledPart(rcItem);
    }
    g_ResourceManager->SetRightToLeftMode(nOldRtl);
    g_bHighlightRarelyUsedItems = bOldHighlight;
  }
};

}  // namespace

PAINTER_CASES(PopupMenus) {
  AddCase({"Popup menus",
           "popup menu",
           "CExtPopupMenuWnd::PaintContent",
           {"expanded", "collapsed", "scrolling", "right to left"},
           CSize(190, 250),
           [](const Paint& p) {
             static GalleryPopup popup(false);
             popup.PaintState(p);
           }});
  AddCase({"Popup menus",
           "row layout",
           "CExtPopupMenuWnd::PaintContent",
           {"palette"},
           CSize(120, 70),
           [](const Paint& p) {
             static GalleryPopup rows(true);
             rows.PaintState(p);
           }});
}
