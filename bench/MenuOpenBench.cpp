// Opening a popup menu of 30 and of 300 commands, from the tracking call to
// the menu shown and painted and closed again, in every look, against the
// platform's own popup menu with the same items in the same run. The
// library's menu is built from a command tree and runs the update pass
// (the owner's update handler enables every command); it opens without
// animation. The platform's menu is ended as soon as it waits for input.
// Then a frame menu's first top-level menu (30 commands) opened by Alt and
// its access key: from the menu bar of one frame, against the platform's
// own menu bar of the same menu in another frame.
// Run bench/menu_open.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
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

void OpenPlatformMenu(int nSize) {
  OwnerFrame& owner = Owner();
  HMENU hMenu = ::CreatePopupMenu();
  for (int i = 0; i < nSize; ++i) {
    if (i > 0 && i % 10 == 0) ::AppendMenuA(hMenu, MF_SEPARATOR, 0, NULL);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "Command &%d\tCtrl+%d", i + 1, i + 1);
    ::AppendMenuA(hMenu, MF_STRING, kFirstCmdID + UINT(i), szText);
  }
  ::PostMessageA(owner.m_hWnd, kMsgEndMenu, 0, 0);
  ::TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, 20, 20, 0, owner.m_hWnd,
                   NULL);
  ::DestroyMenu(hMenu);
  ::GdiFlush();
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

const bool g_registered = [] {
  // The menu-bar figures first: the look of each case is installed anew.
  bench::Registry().push_back({"menu_open/platform/bar", [] { OpenNativeMenuBarMenu(); }});
  for (const Look& look : kLooks) {
    const Look* pLook = &look;
    bench::Registry().push_back({std::string("menu_open/") + look.name + "/bar", [pLook] {
                                   static const Look* s_pInstalled = NULL;
                                   if (s_pInstalled != pLook) {
                                     if (!g_PaintManagerHolder.SelectPainter(pLook->create())) {
                                       std::fprintf(stderr, "menu bench: no look %s\n",
                                                    pLook->name);
                                       std::exit(1);
                                     }
                                     s_pInstalled = pLook;
                                   }
                                   OpenMenuBarMenu();
                                 }});
  }
  for (int nSize : kSizes) {
    const std::string sSize = std::to_string(nSize);
    bench::Registry().push_back(
        {"menu_open/platform/" + sSize, [nSize] { OpenPlatformMenu(nSize); }});
    for (const Look& look : kLooks) {
      const Look* pLook = &look;
      bench::Registry().push_back({std::string("menu_open/") + look.name + "/" + sSize,
                                   [pLook, nSize] {
                                     // Installed once for its case's run.
                                     static const Look* s_pInstalled = NULL;
                                     if (s_pInstalled != pLook) {
                                       if (!g_PaintManagerHolder.SelectPainter(pLook->create())) {
                                         std::fprintf(stderr, "menu bench: no look %s\n",
                                                      pLook->name);
                                         std::exit(1);
                                       }
                                       s_pInstalled = pLook;
                                     }
                                     OpenLibraryMenu(nSize);
                                   }});
    }
  }
  return true;
}();

}  // namespace
