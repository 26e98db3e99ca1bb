// Popup menus in customize mode as the menu window paints them: the
// insertion mark before an item, after an item and after the last one, the
// frame of the item the site works on, and a menu with its tear-off bar.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

typedef CExtCustomizeCmdTreeNode Node;

enum : int { kMarkBefore, kMarkAfter, kMarkAtEnd, kFramed, kTearOff, kStateCount };

const UINT kFirstCmdID = 0xE7C0;

// A customize-mode popup built from a small command tree of the default
// profile, painted into a rectangle of the surface without a window.
class GalleryCustomizePopup : public CExtPopupMenuWnd {
 public:
  GalleryCustomizePopup() {
    static const char* const texts[] = {"&Cut", "C&opy", "&Paste", "Select &all"};
    for (UINT i = 0; i < 4; ++i) {
      const UINT nCmdID = kFirstCmdID + i;
      CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, nCmdID);
      if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, nCmdID);
      if (pCmdItem != NULL) pCmdItem->m_sMenuText = texts[i];
      m_root.InsertChildAt(NULL, new Node(nCmdID, nCmdID, NULL,
                                          i == 3 ? DWORD(Node::FLAG_BEGIN_GROUP) : 0));
    }
  }

  void PaintState(const Paint& p) {
    InitTopLevel(NULL);
    BuildFromCmdTree(NULL, &m_root);
    SetTrackFlags(TMF_CUSTOMIZE | (p.nState == kTearOff ? DWORD(TMF_TEAR_OFF) : 0));
    m_nPopupFlags |= POPUP_EXPANDED;
    RecalcItemsLayout();
    CSize sizeWnd = CalcWindowSize();
    // The window is placed with room for the tear-off bar above the items.
    if (HasTearOffBar()) sizeWnd.cy += GetTearOffBarHeight();
    m_rcContent.SetRect(p.rc.left, p.rc.top, p.rc.left + sizeWnd.cx - GetShadowSize(),
                        p.rc.top + sizeWnd.cy - GetShadowSize());
    RecalcClientLayout();
    m_nDropInsertIndex = p.nState == kMarkBefore ? 1
                         : p.nState == kMarkAfter ? 3
                         : p.nState == kMarkAtEnd ? GetItemCount()
                                                  : -1;
    m_pNodeCustomizeSelected = p.nState == kFramed ? m_root.GetChildAt(1) : NULL;
    PaintContent(p.dc, false);
    m_nDropInsertIndex = -1;
    m_pNodeCustomizeSelected = NULL;
  }

 private:
  Node m_root;
};

}  // namespace

PAINTER_CASES(PopupMenusCustomize) {
  AddCase({"Popup menus",
           "customize mode",
           "CExtPopupMenuWnd::PaintContent",
           {"mark before", "mark after", "mark at the end", "selection frame", "tear-off bar"},
           CSize(150, 120),
           [](const Paint& p) {
             static GalleryCustomizePopup popup;
             popup.PaintState(p);
           }});
}
