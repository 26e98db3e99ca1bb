// Laying out and painting a tool bar of 40 buttons (icons on all, a text on
// some, drop-down buttons and separators) at twenty widths from 100 to 1050
// pixels, in every look, against the platform's tool bar control with the
// same buttons and images in the same run. One call measures the bar, sizes
// its window to each width in turn and paints it there. Run
// bench/toolbar.sh for the ratios.

#include "bench/support/Bench.h"
#include "classlib/CFrameWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const UINT kFirstCmdID = 0x6100;
const int kButtons = 40;
const char* const kProfile = "ToolBarBench";

// Button i: a separator every eighth place, a drop-down part on the third of
// each group, a text on the fifth.
bool IsSeparator(int i) { return i % 8 == 7; }
bool HasDropDown(int i) { return i % 8 == 2; }
bool HasText(int i) { return i % 8 == 4; }

COLORREF ImageColour(int i) {
  return RGB(40 + (i * 53) % 200, 40 + (i * 97) % 200, 40 + (i * 31) % 200);
}

// 16 x 16, 32 bits: a filled square with a darker frame.
HBITMAP MakeImage(int i) {
  std::vector<DWORD> bits(16 * 16);
  const COLORREF c = ImageColour(i);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool bEdge = x == 0 || y == 0 || x == 15 || y == 15;
      const int r = GetRValue(c) / (bEdge ? 2 : 1), g = GetGValue(c) / (bEdge ? 2 : 1),
                b = GetBValue(c) / (bEdge ? 2 : 1);
      bits[y * 16 + x] = 0xFF000000u | DWORD(r) << 16 | DWORD(g) << 8 | DWORD(b);
    }
  return ::CreateBitmap(16, 16, 1, 32, bits.data());
}

struct Host {
  CFrameWnd* pFrame = NULL;
  CWnd* pHost = NULL;  // a plain window: tool bars in it are in fixed mode
  CExtToolControlBar* pBar = NULL;
  HWND hWndPlatform = NULL;
  HIMAGELIST hImages = NULL;
};

void Fail(const char* pszWhat) {
  std::fprintf(stderr, "toolbar bench: %s\n", pszWhat);
  std::exit(1);
}

Host& TheHost() {
  static Host* pHost = [] {
    Host* h = new Host;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    h->pFrame = new CFrameWnd;
    if (!h->pFrame->Create(NULL, "Tool bar bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CRect(0, 0, 1200, 300)) ||
        !g_CmdManager->EnsureProfile(kProfile, h->pFrame->m_hWnd))
      Fail("the frame could not be made");
    h->pHost = new CWnd;
    if (!h->pHost->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                            "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 1180, 260),
                            h->pFrame, 1))
      Fail("the host window could not be made");

    std::vector<UINT> ids;
    h->hImages = ::ImageList_Create(16, 16, ILC_COLOR32, kButtons, 0);
    for (int i = 0; i < kButtons; ++i) {
      if (IsSeparator(i)) {
        ids.push_back(0);
        continue;
      }
      const UINT nCmdID = kFirstCmdID + UINT(i);
      ids.push_back(nCmdID);
      CExtCmdItem* pCmd = g_CmdManager->CreateCommand(kProfile, nCmdID);
      if (pCmd == NULL) Fail("no command");
      pCmd->m_sMenuText.Format("Command &%d", i + 1);
      if (HasText(i)) pCmd->m_sToolbarText.Format("Text %d", i + 1);
      HBITMAP hBmp = MakeImage(i);
      CExtCmdIcon icon;
      icon.AssignFromBitmapHandle(hBmp, COLORREF(-1), NULL, false);
      if (!g_CmdManager->AssignCommandIcon(kProfile, nCmdID, icon)) Fail("no icon");
      ::ImageList_Add(h->hImages, hBmp, NULL);
      ::DeleteObject(hBmp);
    }

    h->pBar = new CExtToolControlBar;
    if (!h->pBar->Create("bench", h->pHost, 0xE910, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !h->pBar->InitButtonsFromIds(ids.data(), int(ids.size())))
      Fail("the tool bar could not be made");
    for (int i = 0; i < kButtons; ++i)
      if (HasDropDown(i)) h->pBar->ButtonAt(i)->AttachMenu(::CreatePopupMenu(), false, true);

    h->hWndPlatform = ::CreateWindowExA(
        0, TOOLBARCLASSNAMEA, "",
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NOPARENTALIGN |
            CCS_NODIVIDER,
        0, 100, 1000, 30, h->pHost->m_hWnd, reinterpret_cast<HMENU>(2), NULL, NULL);
    if (h->hWndPlatform == NULL) Fail("the platform's tool bar could not be made");
    ::SendMessageA(h->hWndPlatform, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageA(h->hWndPlatform, TB_SETEXTENDEDSTYLE, 0,
                   TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS);
    ::SendMessageA(h->hWndPlatform, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(h->hImages));
    std::vector<TBBUTTON> buttons(kButtons);
    std::vector<std::string> texts(kButtons);
    int nImage = 0;
    for (int i = 0; i < kButtons; ++i) {
      TBBUTTON& b = buttons[i];
      b = TBBUTTON();
      if (IsSeparator(i)) {
        b.fsStyle = BTNS_SEP;
        continue;
      }
      b.iBitmap = nImage++;
      b.idCommand = int(kFirstCmdID) + i;
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = BTNS_BUTTON | (HasDropDown(i) ? BTNS_DROPDOWN : 0);
      if (HasText(i)) {
        texts[i] = "Text " + std::to_string(i + 1);
        b.fsStyle |= BTNS_SHOWTEXT;
        b.iString = reinterpret_cast<INT_PTR>(texts[i].c_str());
      } else {
        b.iString = -1;
      }
    }
    ::SendMessageA(h->hWndPlatform, TB_ADDBUTTONSA, buttons.size(),
                   reinterpret_cast<LPARAM>(buttons.data()));
    ::SetForegroundWindow(h->pFrame->m_hWnd);
    return h;
  }();
  return *pHost;
}

int Width(int k) { return 100 + 50 * k; }

void LayOutAndPaintLibrary() {
  Host& h = TheHost();
  for (int k = 0; k < 20; ++k) {
    const CSize size = h.pBar->CalcFixedLayout(FALSE, TRUE);
    h.pBar->SetWindowPos(NULL, 0, 0, Width(k), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    h.pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  ::GdiFlush();
}

void LayOutAndPaintPlatform() {
  Host& h = TheHost();
  for (int k = 0; k < 20; ++k) {
    SIZE size = {0, 0};
    ::SendMessageA(h.hWndPlatform, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    ::SetWindowPos(h.hWndPlatform, NULL, 0, 100, Width(k), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(h.hWndPlatform, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  ::GdiFlush();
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
  bench::Registry().push_back({"toolbar/platform", [] { LayOutAndPaintPlatform(); }});
  for (const Look& look : kLooks) {
    const Look* pLook = &look;
    bench::Registry().push_back({std::string("toolbar/") + look.name, [pLook] {
                                   // Installed once for its case's run.
                                   static const Look* s_pInstalled = NULL;
                                   if (s_pInstalled != pLook) {
                                     if (!g_PaintManagerHolder.SelectPainter(pLook->create()))
                                       Fail("a look could not be installed");
                                     s_pInstalled = pLook;
                                   }
                                   LayOutAndPaintLibrary();
                                 }});
  }
  return true;
}();

}  // namespace
