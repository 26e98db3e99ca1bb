// Opening a popup menu of 30 and of 300 commands, from the tracking call to
// the menu shown and painted and closed again, in every look, against the
// platform's own popup menu with the same items in the same run. The
// library's menu is built from a command tree and runs the update pass
// (the owner's update handler enables every command); it opens without
// animation. The platform's menu is ended as soon as it waits for input.
// Then a frame menu's first top-level menu (30 commands) opened by Alt and
// its access key: from the menu bar of one frame, against the platform's
// own menu bar of the same menu in another frame.
// Then the ribbon popups, opened as a click on their ribbon button opens
// them: a collapsed group of 30 commands shown as its popup, and a gallery
// popup of 30 and of 300 gallery items above 3 menu commands; each against
// the platform's popup menu with as many items (the gallery's items, a
// separator and the 3 commands). Each look's gallery popups are then opened
// once more in a case of their own that prints where a call's time went
// (menu_parts/<look>/gallery<n>): the popup's window made with its tool box,
// the layout, the window shown, the rest of the opening, the first paint,
// the shadow window made on the popup's first animation tick (which the
// timed cases leave out on both sides: the platform's menus have none
// here), and closing.
// Run bench/menu_open.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/menus/CExtPopupOpenTimes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"
#include "uilib/toolbars/CExtMenuControlBar.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

const UINT kFirstCmdID = 0x6000;
const int kSizes[] = {30, 300};
const char* const kProfile = "MenuOpenBench";
// Posted before the platform's menu is tracked: it ends the menu should
// the menu loop not report itself idle.
const UINT kMsgEndMenu = WM_APP + 1;
// The same for the platform's menu bar, whose keyboard entry posts itself
// the key that opens the menu: a timer, not a message ahead of that key.
const UINT_PTR kEndMenuTimer = 0x4D45;

// The menus' owner: a frame whose update handler enables every command.
class OwnerFrame : public CFrameWnd {
 public:
  int m_nMenusOpened = 0;  // the platform's drop-down menus
  void OnUpdateAny(CCmdUI* pCmdUI, UINT) { pCmdUI->Enable(TRUE); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITMENUPOPUP) ++m_nMenusOpened;
    if (message == WM_TIMER && wParam == kEndMenuTimer) ::KillTimer(m_hWnd, kEndMenuTimer);
    if ((message == WM_ENTERIDLE && wParam == MSGF_MENU) || message == kMsgEndMenu ||
        (message == WM_TIMER && wParam == kEndMenuTimer)) {
      ::EndMenu();
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerFrame, CFrameWnd)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstCmdID, kFirstCmdID + 299, OnUpdateAny)
END_MESSAGE_MAP()

OwnerFrame& Owner() {
  static OwnerFrame* pFrame = [] {
    OwnerFrame* p = new OwnerFrame;
    if (!p->Create(NULL, "Menu bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480)) ||
        !g_CmdManager->EnsureProfile(kProfile, p->m_hWnd)) {
      std::fprintf(stderr, "menu bench: the owner window could not be made\n");
      std::exit(1);
    }
    for (UINT i = 0; i < 300; ++i) {
      CExtCmdItem* pCmdItem = g_CmdManager->CreateCommand(kProfile, kFirstCmdID + i);
      if (pCmdItem == NULL) std::exit(1);
      pCmdItem->m_sMenuText.Format("Command &%u", i + 1);
      pCmdItem->m_sAccelText.Format("Ctrl+%u", i + 1);
      pCmdItem->SetAlwaysVisible(true);
    }
    ::SetForegroundWindow(p->m_hWnd);
    return p;
  }();
  return *pFrame;
}

// The command tree of n commands with a group every ten.
CExtCustomizeCmdTreeNode& Tree(int nSize) {
  static std::unique_ptr<CExtCustomizeCmdTreeNode> trees[2];
  std::unique_ptr<CExtCustomizeCmdTreeNode>& tree = trees[nSize == kSizes[0] ? 0 : 1];
  if (!tree) {
    tree.reset(new CExtCustomizeCmdTreeNode);
    for (int i = 0; i < nSize; ++i) {
      const UINT nCmdID = kFirstCmdID + UINT(i);
      tree->InsertChildAt(NULL, new CExtCustomizeCmdTreeNode(
                                    nCmdID, nCmdID, NULL,
                                    i > 0 && i % 10 == 0 ? DWORD(CExtCustomizeCmdTreeNode::FLAG_BEGIN_GROUP)
                                                         : DWORD(0)));
    }
  }
  return *tree;
}

void PumpWhile(bool (*pfnCondition)()) {
  while (pfnCondition()) {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (pfnCondition()) ::MsgWaitForMultipleObjects(0, NULL, FALSE, 1, QS_ALLINPUT);
  }
}

void OpenLibraryMenu(int nSize) {
  OwnerFrame& owner = Owner();
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(owner.m_hWnd) || !pPopup->BuildFromCmdTree(NULL, &Tree(nSize)) ||
      !pPopup->TrackAtPoint(CExtPopupMenuWnd::TMF_NO_ANIMATION, 20, 20)) {
    delete pPopup;
    std::fprintf(stderr, "menu bench: the menu did not open\n");
    std::exit(1);
  }
  // Shown by the call; painted now. (Without animation the popup still
  // takes the keyboard on its animation timer's first tick, which is no
  // part of opening it.)
  if (CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu()) ::UpdateWindow(pMenu->m_hWnd);
  ::GdiFlush();
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpWhile([] { return CExtPopupMenuWnd::IsMenuTracking(); });
}

// Tracks the platform's popup menu until it waits for input.
void TrackPlatformMenu(HMENU hMenu) {
  OwnerFrame& owner = Owner();
  ::PostMessageA(owner.m_hWnd, kMsgEndMenu, 0, 0);
  ::TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, 20, 20, 0, owner.m_hWnd,
                   NULL);
  ::DestroyMenu(hMenu);
  ::GdiFlush();
}

void OpenPlatformMenu(int nSize) {
  HMENU hMenu = ::CreatePopupMenu();
  for (int i = 0; i < nSize; ++i) {
    if (i > 0 && i % 10 == 0) ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "Command &%d\tCtrl+%d", i + 1, i + 1);
    ::AppendMenuA(hMenu, MF_STRING, kFirstCmdID + UINT(i), szText);
  }
  TrackPlatformMenu(hMenu);
}

// The frame menu: "&File" with the first 30 commands, then "&Edit" and
// "&View" with ten each.
HMENU FrameMenu() {
  HMENU hMenu = ::CreateMenu();
  const struct {
    const char* caption;
    int nFirst, nCount;
  } popups[] = {{"&File", 0, 30}, {"&Edit", 30, 10}, {"&View", 40, 10}};
  for (const auto& popup : popups) {
    HMENU hPopup = ::CreatePopupMenu();
    for (int i = popup.nFirst; i < popup.nFirst + popup.nCount; ++i) {
      char szText[64];
      std::snprintf(szText, sizeof(szText), "Command %d\tCtrl+%d", i + 1, i + 1);
      ::AppendMenuA(hPopup, MF_STRING, kFirstCmdID + UINT(i), szText);
    }
    ::AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hPopup), popup.caption);
  }
  return hMenu;
}

OwnerFrame* NewMenuFrame(const char* lpszTitle, int x) {
  OwnerFrame* p = new OwnerFrame;
  if (!p->Create(NULL, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(x, 0, x + 640, 480)) ||
      !g_CmdManager->EnsureProfile(kProfile, p->m_hWnd)) {
    std::fprintf(stderr, "menu bench: a menu frame could not be made\n");
    std::exit(1);
  }
  ::SetMenu(p->m_hWnd, FrameMenu());
  return p;
}

// A frame whose menu is shown by a menu bar.
OwnerFrame& MenuBarFrame() {
  static OwnerFrame* pFrame = [] {
    Owner();
    OwnerFrame* p = NewMenuFrame("Menu bar bench", 20);
    CExtMenuControlBar* pBar = new CExtMenuControlBar;
    pBar->m_bAutoDelete = TRUE;
    if (!CExtControlBar::FrameEnableDocking(p) ||
        !pBar->Create("menu bar", p, 0xE8FF,
                      WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC)) {
      std::fprintf(stderr, "menu bench: the menu bar could not be made\n");
      std::exit(1);
    }
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    p->DockControlBar(pBar, AFX_IDW_DOCKBAR_TOP);
    p->RecalcLayout();
    return p;
  }();
  return *pFrame;
}

// A frame with the same menu as its own native menu bar.
OwnerFrame& NativeMenuFrame() {
  static OwnerFrame* pFrame = [] {
    Owner();
    return NewMenuFrame("Native menu bench", 40);
  }();
  return *pFrame;
}

// Alt+F as the frame's window procedure gets it: the key with the Alt bit.
const LPARAM kAltF = LPARAM(1) | (LPARAM(::MapVirtualKeyA('F', 0)) << 16) | (LPARAM(1) << 29);

void OpenMenuBarMenu() {
  OwnerFrame& frame = MenuBarFrame();
  CExtMenuControlBar::g_bIgnoreAltUp = false;
  frame.SendMessage(WM_SYSKEYDOWN, 'F', kAltF);
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  if (pMenu == NULL) {
    std::fprintf(stderr, "menu bench: Alt+F opened no menu-bar menu\n");
    std::exit(1);
  }
  ::UpdateWindow(pMenu->m_hWnd);
  ::GdiFlush();
  CExtToolControlBar::CancelAllButtonTracking();
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpWhile([] { return CExtPopupMenuWnd::IsMenuTracking(); });
}

// The system's Alt+F path ends in SC_KEYMENU with the character: the
// platform's menu loop opens File's menu, and is ended once it waits.
void OpenNativeMenuBarMenu() {
  OwnerFrame& frame = NativeMenuFrame();
  const int nOpenedBefore = frame.m_nMenusOpened;
  if (::GetForegroundWindow() != frame.m_hWnd) {
    ::SetForegroundWindow(frame.m_hWnd);
    PumpWhile([] { return false; });
  }
  ::SetFocus(frame.m_hWnd);
  ::SetTimer(frame.m_hWnd, kEndMenuTimer, 1000, NULL);
  frame.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 'f');
  ::KillTimer(frame.m_hWnd, kEndMenuTimer);
  ::GdiFlush();
  if (frame.m_nMenusOpened == nOpenedBefore) {
    std::fprintf(stderr, "menu bench: Alt+F opened no menu of the platform's menu bar\n");
    std::exit(1);
  }
}

// The ribbon popups ---------------------------------------------------------------------------

const int kGroupButtons = 30;
const int kGallerySizes[] = {30, 300};
const int kGalleryCommands = 3;
// The group's and the gallery's own commands, enabled like the others.
const UINT kGroupCmdID = kFirstCmdID + 296, kGalleryCmdID = kFirstCmdID + 297;

// A rule giving a ribbon button the same size at every visual level.
DWORD RuleOfSize(INT nSize) { return DWORD(nSize) << 5; }

CExtRibbonNode* NewRibbonButtonNode(UINT nCmdID, const char* lpszText, INT nSize) {
  auto* pNode = new CExtRibbonNode(nCmdID, 0, NULL, 0, lpszText);
  CExtRibbonNode::CLayoutRules arrRules;
  arrRules.Add(RuleOfSize(nSize));
  pNode->SetLayoutRules(arrRules);
  // The size follows the rules once the level changes, as in a layout pass.
  pNode->SetVisualLevel(0);
  pNode->SetVisualLevel(10);
  return pNode;
}

// A ribbon page whose galleries hold m_nGalleryItems text items, in one
// group, like a list of styles.
class BenchRibbonPage : public CExtRibbonPage {
 public:
  int m_nGalleryItems = 0;
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd*,
                            CExtRibbonButtonGallery*) override {
    GalleryItem* pGroup = wndGallery.InsertItem(NULL, "Styles");
    for (int i = 0; i < m_nGalleryItems; ++i) {
      char szText[32];
      std::snprintf(szText, sizeof(szText), "Style %d", i + 1);
      wndGallery.InsertItem(pGroup, szText);
    }
    wndGallery.SetAllGroupsExpanded(CExtToolBoxWnd::EXPAND_EXPAND, false, false);
  }
};

// A frame with two ribbon pages, each in a plain window where no frame
// layout changes its width: one with a collapsed group of 30 commands (its
// buttons the medium size, three to a column), one with a group whose
// gallery is a large button that drops the gallery popup down.
struct RibbonHost {
  OwnerFrame* pFrame = NULL;
  CWnd groupHost, galleryHost;
  BenchRibbonPage* pGroupPage = NULL;
  BenchRibbonPage* pGalleryPage = NULL;
  CExtRibbonNode groupRoot, galleryRoot;
  CExtRibbonNodeGroup* pGroupNode = NULL;
  const CExtPaintManager* pLaidOutFor = NULL;
};

[[noreturn]] void RibbonFail(const char* lpszWhat) {
  std::fprintf(stderr, "menu bench: %s\n", lpszWhat);
  std::exit(1);
}

BenchRibbonPage* NewRibbonPage(RibbonHost& h, CWnd& host, int y, CExtRibbonNode& root) {
  if (!host.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, y, 620, y + 150),
                     h.pFrame, 1))
    RibbonFail("a ribbon page's host could not be made");
  auto* pPage = new BenchRibbonPage;
  pPage->m_bAutoDelete = TRUE;
  if (!pPage->Create("ribbon page", &host, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP))
    RibbonFail("a ribbon page could not be made");
  // The frame's update handler enables the page's commands.
  pPage->SetOwner(h.pFrame);
  if (!pPage->SetButtonsFromNode(&root) || pPage->GetGroupButtonCount() != 1)
    RibbonFail("a ribbon page's buttons could not be made");
  return pPage;
}

RibbonHost& TheRibbonHost() {
  static RibbonHost* pHost = [] {
    Owner();
    auto* h = new RibbonHost;
    h->pFrame = new OwnerFrame;
    if (!h->pFrame->Create(NULL, "Ribbon popup bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(60, 0, 700, 400)) ||
        !g_CmdManager->EnsureProfile(kProfile, h->pFrame->m_hWnd))
      RibbonFail("the ribbon frame could not be made");
    h->pGroupNode = new CExtRibbonNodeGroup(kGroupCmdID, 0, NULL, 0, "Commands");
    h->groupRoot.InsertChild(NULL, h->pGroupNode);
    for (int i = 0; i < kGroupButtons; ++i) {
      char szText[32];
      std::snprintf(szText, sizeof(szText), "Command %d", i + 1);
      h->pGroupNode->InsertChild(NULL, NewRibbonButtonNode(kFirstCmdID + UINT(i), szText, 1));
    }
    // The page may collapse the group at its fullest level.
    h->pGroupNode->SetLayoutParam(11);
    auto* pGalleryGroup = new CExtRibbonNodeGroup(kGroupCmdID, 0, NULL, 0, "Styles");
    h->galleryRoot.InsertChild(NULL, pGalleryGroup);
    auto* pGallery = new CExtRibbonNodeGallery(kGalleryCmdID, 0, NULL, 0, "Quick Styles");
    CExtRibbonNode::CLayoutRules arrRules;
    arrRules.Add(RuleOfSize(2));
    pGallery->SetLayoutRules(arrRules);
    pGallery->SetVisualLevel(0);
    pGallery->SetVisualLevel(10);
    for (int i = 0; i < kGalleryCommands; ++i)
      pGallery->InsertChild(NULL, NewRibbonButtonNode(kFirstCmdID + UINT(i), NULL, 1));
    pGalleryGroup->InsertChild(NULL, pGallery);
    h->pGroupPage = NewRibbonPage(*h, h->groupHost, 0, h->groupRoot);
    h->pGalleryPage = NewRibbonPage(*h, h->galleryHost, 160, h->galleryRoot);
    return h;
  }();
  return *pHost;
}

// Lays both pages out for the installed look: the group page is as wide as
// its collapsed group, the gallery page shows its group at its fullest.
void LayOutRibbonPages(RibbonHost& h) {
  if (h.pLaidOutFor == g_PaintManagerHolder.GetManager()) return;
  CExtRibbonButtonGroup* pGroup = h.pGroupPage->GetGroupButtonAt(0);
  h.pGroupPage->ComputeVisualLevelRange();
  {
    CClientDC dc(h.pGroupPage);
    if (pGroup != NULL) pGroup->SetRibbonLayoutParam(10);
    const LONG cxCollapsed = h.pGroupPage->MeasureGroupRow(dc, 0, 0, false).cx;
    h.pGroupPage->SetWindowPos(NULL, 0, 0, cxCollapsed, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  h.pGroupPage->PlaceButtons();
  if (pGroup == NULL || !pGroup->IsCollapsed()) RibbonFail("the ribbon group did not collapse");
  h.pGalleryPage->SetWindowPos(NULL, 0, 0, 560, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  h.pGalleryPage->ApplyVisualLevel(NULL, 10, true, false, true);
  h.pGalleryPage->PlaceButtons();
  h.pLaidOutFor = g_PaintManagerHolder.GetManager();
}

// Where one opening of a popup went, in seconds: the opening call with its
// parts (the popup's record), the first paint, the shadow and closing.
struct PopupParts {
  double fOpen = 0, fPaint = 0, fShadowTick = 0, fClose = 0;
  CExtPopupOpenTimes times = {};
};

// Opens the page button's popup as a press on it does, paints it with its
// children, and closes it again. With parts, the popup's first animation
// tick runs after the paint, making the shadow as it does on screen.
void OpenRibbonPopup(CExtBarButton* pButton, CRuntimeClass* pPopupClass,
                     PopupParts* pParts = NULL) {
  CExtPopupOpenTimes::Last().Reset();
  LONGLONG nStart = CExtPopupOpenTimes::Now();
  pButton->HandleClick(pButton->CalcPaintRect().CenterPoint(), true);
  CExtPopupMenuWnd* pMenu = CExtPopupMenuWnd::GetTrackedMenu();
  if (pMenu == NULL || !pMenu->IsKindOf(pPopupClass) || !::IsWindowVisible(pMenu->m_hWnd)) {
    std::fprintf(stderr, "menu bench: the %s did not open\n", pPopupClass->m_lpszClassName);
    std::exit(1);
  }
  if (pParts != NULL) {
    pParts->fOpen = CExtPopupOpenTimes::SecondsSince(nStart);
    nStart = CExtPopupOpenTimes::Now();
  }
  // The ribbon popups fade out as they close: that animation is off here,
  // as the menus of the other rows open without theirs.
  pMenu->SetFadeOutStepCount(0);
  ::RedrawWindow(pMenu->m_hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
  if (pParts != NULL) {
    pParts->fPaint = CExtPopupOpenTimes::SecondsSince(nStart);
    nStart = CExtPopupOpenTimes::Now();
    pMenu->SendMessage(WM_TIMER, CExtPopupBaseWnd::ID_TIMER_ANIMATION);
    ::GdiFlush();
    pParts->fShadowTick = CExtPopupOpenTimes::SecondsSince(nStart);
    pParts->times = CExtPopupOpenTimes::Last();
    nStart = CExtPopupOpenTimes::Now();
  }
  CExtToolControlBar::CancelAllButtonTracking();
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpWhile([] { return CExtPopupMenuWnd::IsMenuTracking(); });
  if (pParts != NULL) pParts->fClose = CExtPopupOpenTimes::SecondsSince(nStart);
}

void OpenGroupPopup() {
  RibbonHost& h = TheRibbonHost();
  LayOutRibbonPages(h);
  OpenRibbonPopup(h.pGroupPage->GetGroupButtonAt(0), RUNTIME_CLASS(CExtRibbonPopupMenuWnd));
  if (h.pGroupPage->m_pGroupPopup != NULL) RibbonFail("the group popup stayed after closing");
}

void OpenGalleryPopup(int nItems, PopupParts* pParts = NULL) {
  RibbonHost& h = TheRibbonHost();
  LayOutRibbonPages(h);
  h.pGalleryPage->m_nGalleryItems = nItems;
  CExtRibbonButtonGroup* pGroup = h.pGalleryPage->GetGroupButtonAt(0);
  CExtBarButton* pButton = pGroup != NULL && pGroup->GetChildCount() == 1 ? pGroup->GetChild(0) : NULL;
  if (pButton == NULL || !pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)))
    RibbonFail("the gallery button is missing");
  OpenRibbonPopup(pButton, RUNTIME_CLASS(CExtRibbonGalleryPopupMenuWnd), pParts);
}

// One gallery popup opened with its parts, printed as
// menu_parts/<look>/gallery<n> <open> <create> <layout> <show> <paint>
// <shadow tick> <shadow window> <close> us; the parts of the opening are
// the popup's record, the rest of the opening is what they leave.
void PrintGalleryPopupParts(const char* lpszLook, int nItems) {
  PopupParts parts;
  OpenGalleryPopup(nItems, &parts);
  const double* f = parts.times.m_arrSeconds;
  std::printf("menu_parts/%s/gallery%d %.1f %.1f %.1f %.1f %.1f %.1f %.1f %.1f us\n", lpszLook, nItems,
              parts.fOpen * 1e6, f[CExtPopupOpenTimes::PART_CREATE] * 1e6,
              f[CExtPopupOpenTimes::PART_LAYOUT] * 1e6, f[CExtPopupOpenTimes::PART_SHOW] * 1e6,
              parts.fPaint * 1e6, parts.fShadowTick * 1e6, f[CExtPopupOpenTimes::PART_SHADOW] * 1e6,
              parts.fClose * 1e6);
}

// The platform's menus of as many items: the group's commands as they are
// shown in its popup; the gallery's items, a separator, its commands.
void OpenPlatformGroupMenu() {
  HMENU hMenu = ::CreatePopupMenu();
  for (int i = 0; i < kGroupButtons; ++i) {
    char szText[32];
    std::snprintf(szText, sizeof(szText), "Command %d", i + 1);
    ::AppendMenuA(hMenu, MF_STRING, kFirstCmdID + UINT(i), szText);
  }
  TrackPlatformMenu(hMenu);
}

void OpenPlatformGalleryMenu(int nItems) {
  HMENU hMenu = ::CreatePopupMenu();
  for (int i = 0; i < nItems; ++i) {
    char szText[32];
    std::snprintf(szText, sizeof(szText), "Style %d", i + 1);
    ::AppendMenuA(hMenu, MF_STRING, kFirstCmdID + UINT(kGalleryCommands + i), szText);
  }
  ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
  for (int i = 0; i < kGalleryCommands; ++i) {
    char szText[64];
    std::snprintf(szText, sizeof(szText), "Command &%d\tCtrl+%d", i + 1, i + 1);
    ::AppendMenuA(hMenu, MF_STRING, kFirstCmdID + UINT(i), szText);
  }
  TrackPlatformMenu(hMenu);
}

struct Look {
  const char* name;
  std::function<CExtPaintManager*()> create;
};

const Look kLooks[] = {
    {"Office 2000", [] { return new CExtPaintManager; }},
    {"Office XP", [] { return new CExtPaintManagerXP; }},
    {"Office 2003", [] { return new CExtPaintManagerOffice2003; }},
    {"Office 2003 classic", [] { return new CExtPaintManagerOffice2003NoThemes; }},
    {"Studio 2005", [] { return new CExtPaintManagerStudio2005; }},
    {"Native XP", [] { return new CExtPaintManagerNativeXP; }},
    {"Office 2007 R1", [] { return new CExtPaintManagerOffice2007_R1; }},
    {"Office 2007 R2 Luna Blue", [] { return new CExtPaintManagerOffice2007_R2_LunaBlue; }},
    {"Office 2007 R2 Silver", [] { return new CExtPaintManagerOffice2007_R2_Silver; }},
    {"Office 2007 R2 Obsidian", [] { return new CExtPaintManagerOffice2007_R2_Obsidian; }},
    {"Office 2007 R3 Luna Blue", [] { return new CExtPaintManagerOffice2007_R3_LunaBlue; }},
    {"Office 2007 R3 Silver", [] { return new CExtPaintManagerOffice2007_R3_Silver; }},
    {"Office 2007 R3 Obsidian", [] { return new CExtPaintManagerOffice2007_R3_Obsidian; }},
};

// Installs the look unless it is installed already (each case's runs
// follow one another).
void Install(const Look* pLook) {
  static const Look* s_pInstalled = NULL;
  if (s_pInstalled == pLook) return;
  if (!g_PaintManagerHolder.SelectPainter(pLook->create())) {
    std::fprintf(stderr, "menu bench: no look %s\n", pLook->name);
    std::exit(1);
  }
  s_pInstalled = pLook;
}

const bool g_registered = [] {
  // Each look's case is timed in turns with the platform's case of its
  // table, so that a ratio compares the two at one speed of the machine.
  // The menu-bar figures first: the look of each case is installed anew.
  bench::Registry().push_back({"menu_open/platform/bar", [] { OpenNativeMenuBarMenu(); }});
  for (const Look& look : kLooks) {
    const Look* pLook = &look;
    bench::Registry().push_back({std::string("menu_open/") + look.name + "/bar",
                                 [pLook] {
                                   Install(pLook);
                                   OpenMenuBarMenu();
                                 },
                                 "menu_open/platform/bar"});
  }
  for (int nSize : kSizes) {
    const std::string sSize = std::to_string(nSize);
    bench::Registry().push_back(
        {"menu_open/platform/" + sSize, [nSize] { OpenPlatformMenu(nSize); }});
    for (const Look& look : kLooks) {
      const Look* pLook = &look;
      bench::Registry().push_back({std::string("menu_open/") + look.name + "/" + sSize,
                                   [pLook, nSize] {
                                     Install(pLook);
                                     OpenLibraryMenu(nSize);
                                   },
                                   "menu_open/platform/" + sSize});
    }
  }
  // The ribbon popups: the collapsed group, then the gallery popups.
  const std::string sGroup = "group" + std::to_string(kGroupButtons);
  bench::Registry().push_back({"menu_open/platform/" + sGroup, [] { OpenPlatformGroupMenu(); }});
  for (const Look& look : kLooks) {
    const Look* pLook = &look;
    bench::Registry().push_back({std::string("menu_open/") + look.name + "/" + sGroup,
                                 [pLook] {
                                   Install(pLook);
                                   OpenGroupPopup();
                                 },
                                 "menu_open/platform/" + sGroup});
  }
  for (int nItems : kGallerySizes) {
    const std::string sGallery = "gallery" + std::to_string(nItems);
    bench::Registry().push_back(
        {"menu_open/platform/" + sGallery, [nItems] { OpenPlatformGalleryMenu(nItems); }});
    for (const Look& look : kLooks) {
      const Look* pLook = &look;
      bench::Registry().push_back({std::string("menu_open/") + look.name + "/" + sGallery,
                                   [pLook, nItems] {
                                     Install(pLook);
                                     OpenGalleryPopup(nItems);
                                   },
                                   "menu_open/platform/" + sGallery});
    }
  }
  // Where the gallery popups' time goes, look by look.
  for (int nItems : kGallerySizes) {
    for (const Look& look : kLooks) {
      const Look* pLook = &look;
      bench::Registry().push_back(
          {std::string("menu_open/") + look.name + "/gallery" + std::to_string(nItems) + "/parts",
           [pLook, nItems] {
             Install(pLook);
             PrintGalleryPopupParts(pLook->name, nItems);
           }});
    }
  }
  return true;
}();

}  // namespace
