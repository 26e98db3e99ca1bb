// Popup menus with an in-place field item (empty, filled, being edited in
// its own edit window, disabled), and a menu built from a command tree whose
// rarely used items hide until it expands and are highlighted then.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

typedef CExtCustomizeCmdTreeNode Node;

enum : int { kFieldEmpty, kFieldFilled, kFieldFocused, kFieldDisabled };
enum : int { kTreeCollapsed, kTreeExpanded };

// Commands of the default profile for the command-tree menu; the even ones
// are always shown, the odd ones nobody has used count as rarely used.
const UINT kTreeFirstCmdID = 0xE7C0;
const int kTreeCommands = 6;

// A popup painted into the case's rectangle without being tracked.
class CasePopup : public CExtPopupMenuWnd {
 public:
  // Lays the items out at the case's corner; the item at nSelected (-1:
  // none) is highlighted.
  void Place(const Paint& p, INT nSelected, bool bExpanded) {
    m_nPopupFlags = BYTE((m_nPopupFlags & POPUP_TOP_LEVEL) | (bExpanded ? POPUP_EXPANDED : 0));
    m_nScrollPos = 0;
    RecalcItemsLayout();
    const CSize sizeWnd = CalcWindowSize();
    m_rcContent.SetRect(p.rc.left, p.rc.top, p.rc.left + sizeWnd.cx - GetShadowSize(),
                        p.rc.top + sizeWnd.cy - GetShadowSize());
    for (INT i = 0; i < GetItemCount(); ++i) {
      GetItemAt(i).SetSelected(i == nSelected);
      const RECT rcEmpty = {0, 0, 0, 0};
      GetItemAt(i).SetCachedRect(rcEmpty, true);
      GetItemAt(i).SetCachedRect(rcEmpty, false);
    }
    m_nCurIndex = nSelected;
    RecalcClientLayout();
  }
};

// "&Find" with a field over a plain command and a separator.
class FieldPopup : public CasePopup {
 public:
  enum : INT { kFieldItem = 2 };

  FieldPopup() {
    InitTopLevel(NULL);
    InsertItemDirect(0xE7B1, -1, "&Replace...", "Ctrl+H");
    InsertCommand(0, -1);
    InsertItemDirect(0xE7B2, -1, "&Find");
    MENUITEMDATA& mi = GetItemAt(kFieldItem);
    mi.SetInplaceEdit(&m_sText, NULL, NULL, NULL, 0, 90);
    mi.MeasureItem();
  }

  void PaintState(const Paint& p) {
    MENUITEMDATA& mi = GetItemAt(kFieldItem);
    m_sText = p.nState == kFieldEmpty ? "" : "needle";
    mi.Enable(p.nState != kFieldDisabled);
    mi.EnableInplaceEdit(p.nState != kFieldDisabled);
    Place(p, p.nState == kFieldFocused ? INT(kFieldItem) : -1, true);
    PaintContent(p.dc, false);
    if (!mi.IsEnabled()) {
      CRect rcItem;
      GetItemRect(kFieldItem, rcItem);
      p.DisabledPart(rcItem);
    }
    if (p.nState == kFieldFocused) PaintEdit(p);
  }

 private:
  // The edit as it shows over the item while the user types: a window of
  // its own, printed where it stands.
  void PaintEdit(const Paint& p) {
    if (GetSafeHwnd() == NULL &&
        !CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 300, 200, NULL, NULL))
      return p.CouldNotMake("the menu's window");
    RECT rcItem;
    GetItemRect(kFieldItem, rcItem, false);
    const CRect rcEdit = GetItemAt(kFieldItem).CalcInplaceEditRect(rcItem, false);
    CWnd* pEdit = GetItemAt(kFieldItem).GetInplaceEditWnd();
    if (pEdit == NULL) {
      if (!GetItemAt(kFieldItem).CreateInplaceEdit(this, rcEdit)) return p.CouldNotMake("the field's editor");
      pEdit = GetItemAt(kFieldItem).GetInplaceEditWnd();
    }
    // Each look has fonts of its own; the edit lives through all of them.
    pEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(p.pm.m_FontNormal.GetSafeHandle()));
    pEdit->SetWindowText(m_sText);
    pEdit->SetWindowPos(NULL, 0, 0, rcEdit.Width(), rcEdit.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    const HDC hDC = p.dc.GetSafeHdc();
    const int nSaved = ::SaveDC(hDC);
    ::OffsetViewportOrgEx(hDC, rcEdit.left, rcEdit.top, NULL);
    ::IntersectClipRect(hDC, 0, 0, rcEdit.Width(), rcEdit.Height());
    // The band around the client area, then the text with its caret place.
    RECT rcBand = {0, 0, rcEdit.Width(), rcEdit.Height()};
    ::SetBkColor(hDC, p.pm.ColorByIndex(COLOR_WINDOW));
    ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rcBand, NULL, 0, NULL);
    ::OffsetViewportOrgEx(hDC, 1, 1, NULL);
    pEdit->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT | PRF_ERASEBKGND);
    ::RestoreDC(hDC, nSaved);
  }

  CString m_sText;
};

// A command tree of six commands, a group and a sub-menu; in a fresh
// profile the never-used commands count as rarely used.
class TreePopup : public CasePopup {
 public:
  TreePopup() {
    for (int i = 0; i < kTreeCommands; ++i) {
      const UINT nCmdID = kTreeFirstCmdID + UINT(i);
      CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(NULL, nCmdID);
      if (pCmdItem == NULL) pCmdItem = g_CmdManager->CreateCommand(NULL, nCmdID);
      if (pCmdItem == NULL) continue;
      static const char* const kTexts[kTreeCommands] = {"&Cut", "Cop&y as picture", "&Paste",
                                                        "Paste &special...", "&Delete",
                                                        "&Select all"};
      pCmdItem->m_sMenuText = kTexts[i];
      if (i % 2 == 0) pCmdItem->SetAlwaysVisible(true);
      Node* pNode = new Node(nCmdID, nCmdID, NULL, i == 4 ? DWORD(Node::FLAG_BEGIN_GROUP) : DWORD(0));
      m_root.InsertChildAt(NULL, pNode);
    }
    Node* pSub = new Node(0, 0, NULL, Node::FLAG_CONTAINER | Node::FLAG_BEGIN_GROUP);
    pSub->SetMenuText("&Arrange");
    pSub->InsertChildAt(NULL, new Node(kTreeFirstCmdID, kTreeFirstCmdID));
    m_root.InsertChildAt(NULL, pSub);
    InitTopLevel(NULL);
    BuildFromCmdTree(NULL, &m_root);
  }

  void PaintState(const Paint& p) {
    const BYTE bOldHide = g_bHideRarelyUsedItems, bOldHighlight = g_bHighlightRarelyUsedItems;
    g_bHideRarelyUsedItems = 1;
    g_bHighlightRarelyUsedItems = 1;
    Place(p, -1, p.nState == kTreeExpanded);
    PaintContent(p.dc, false);
    g_bHideRarelyUsedItems = bOldHide;
    g_bHighlightRarelyUsedItems = bOldHighlight;
  }

 private:
  Node m_root;
};

}  // namespace

PAINTER_CASES(PopupMenuFields) {
  AddCase({"Popup menus",
           "in-place field item",
           "CExtPopupMenuWnd::PaintContent",
           {"empty", "filled", "focused", "disabled"},
           CSize(200, 80),
           [](const Paint& p) {
             static FieldPopup popup;
             popup.PaintState(p);
           }});
  AddCase({"Popup menus",
           "command-tree menu, rarely used items",
           "CExtPopupMenuWnd::PaintContent",
           {"collapsed", "expanded"},
           CSize(190, 200),
           [](const Paint& p) {
             static TreePopup popup;
             popup.PaintState(p);
           }});
}
