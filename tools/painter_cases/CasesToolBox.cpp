// The tool box window in both modes, printed from a box of its own in a
// hidden window: the accordion with its expanded group's items (normal, hot,
// pressed, selected, disabled) and scroll buttons, the tree with two
// expanded groups, one of icons, and the captions' expand glyphs.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

#include <vector>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// A box that notes, as it paints, the records and scroll buttons it paints
// disabled by its own account: a record without its enabled flag, the
// enabled state it paints a scroll button with (none to scroll to).
class CaseToolBox : public CExtToolBoxWnd {
 public:
  std::vector<CRect> disabled;  // client coordinates

  void PaintItemContent(TOOLBOX_ITEM_DATA* pItem, const RECT& rc, CDC& dc) override {
    if (pItem != NULL && (pItem->GetFlags() & Item::FLAG_ENABLED) == 0) disabled.push_back(rc);
    CExtToolBoxWnd::PaintItemContent(pItem, rc, dc);
  }

  void PaintScrollButton(CDC& dc, const RECT& rc, bool bUp, bool bEnabled,
                         bool bPressed) override {
    if (!bEnabled) disabled.push_back(rc);
    CExtToolBoxWnd::PaintScrollButton(dc, rc, bUp, bEnabled, bPressed);
  }
};

struct ToolBoxSample {
  CWnd frame;
  CaseToolBox box;
  Item* arrItems[5] = {};
  Item* pIcons = NULL;
  bool bReady = false;

  ToolBoxSample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0,
                        0, 200, 200, NULL, NULL))
      return;
    if (!box.Create(&frame, CRect(0, 0, 200, 200), 100, WS_CHILD | WS_VISIBLE,
                    CExtToolBoxWnd::STYLE_DEFAULT | CExtToolBoxWnd::STYLE_CAPTION_GLYPH))
      return;
    Item* pCommon = box.InsertItem(NULL, _T("Common Controls"));
    const LPCTSTR kTexts[] = {_T("Pointer"), _T("Button (hot)"), _T("Check box (pressed)"),
                              _T("Label (selected)"), _T("List (disabled)")};
    for (int i = 0; i < 5; ++i)
      arrItems[i] = box.InsertItem(pCommon, kTexts[i], &painter_cases::SampleIcon());
    for (int i = 0; i < 12; ++i) box.InsertItem(pCommon, _T("More controls"));
    pIcons = box.InsertItem(NULL, _T("Icons"));
    pIcons->ModifyFlags(0, Item::FLAG_LIST_VIEW);
    for (int i = 0; i < 9; ++i) box.InsertItem(pIcons, _T("Icon"), &painter_cases::SampleIcon());
    box.InsertItem(NULL, _T("Data"));
    box.InsertItem(NULL, _T("General"));
    bReady = box.ActivateItem(arrItems[3], false, false);
  }
};

// States: 0 the accordion, 1 the tree.
void PaintToolBox(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  static ToolBoxSample sample;
  if (!sample.bReady) return p.CouldNotMake("the tool box");
  CaseToolBox& box = sample.box;
  const DWORD dwTree = CExtToolBoxWnd::STYLE_TREE_MODE | CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR;
  box.ModifyToolBoxStyle(p.nState == 1 ? dwTree : 0, p.nState == 1 ? 0 : dwTree, false);
  if (p.nState == 1) {
    box.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_COLLAPSE, false, false);
    box.SetGroupExpanded(sample.arrItems[0]->GetRelatedItem(Item::RELATION_PARENT),
                         CExtToolBoxWnd::EXPAND_EXPAND, false, false);
    box.SetGroupExpanded(sample.pIcons, CExtToolBoxWnd::EXPAND_EXPAND, false, false);
  }
  box.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  // The states the mouse would give, set on the records for the picture.
  sample.arrItems[1]->ModifyFlags(Item::FLAG_HOT, 0);
  sample.arrItems[2]->ModifyFlags(Item::FLAG_PRESSED, 0);
  sample.arrItems[4]->ModifyFlags(0, Item::FLAG_ENABLED);
  box.UpdateToolBox(true, false);
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  box.disabled.clear();
  const HDC hSurface = surface.dc().GetSafeHdc();
  box.SendMessage(WM_PRINTCLIENT, WPARAM(hSurface), PRF_CLIENT);
  // The box prints only its own client area: the tree's scroll bar, a
  // child window, prints itself where it lies, or its place stays black.
  for (HWND hChild = ::GetWindow(box.m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    // The sample's frame is hidden: the child's own style says whether it shows.
    if ((::GetWindowLongPtr(hChild, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    CRect rcChild;
    ::GetWindowRect(hChild, &rcChild);
    ::MapWindowPoints(NULL, box.m_hWnd, reinterpret_cast<POINT*>(&rcChild), 2);
    const int nSaved = ::SaveDC(hSurface);
    ::OffsetViewportOrgEx(hSurface, rcChild.left, rcChild.top, NULL);
    ::SendMessage(hChild, WM_PRINTCLIENT, WPARAM(hSurface), PRF_CLIENT);
    ::RestoreDC(hSurface, nSaved);
  }
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), hSurface, 0, 0,
           SRCCOPY);
  for (CRect rcPart : box.disabled) {
    rcPart.OffsetRect(p.rc.TopLeft());
    p.DisabledPart(rcPart);
  }
  sample.arrItems[1]->ModifyFlags(0, Item::FLAG_HOT);
  sample.arrItems[2]->ModifyFlags(0, Item::FLAG_PRESSED);
}

}  // namespace

PAINTER_CASES(ToolBox) {
  // The cell is as tall as the sample's hidden frame: a box taller than its
  // frame printed nothing below the frame's bottom once a look had changed
  // (a black band across the bottom of the cell).
  AddCase({"Ribbon galleries", "tool box", "CExtToolBoxWnd::PaintItems",
           {"accordion", "tree"}, CSize(200, 200), [](const Paint& p) { PaintToolBox(p); }});
}
