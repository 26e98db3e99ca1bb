// Screenshots of the customize form's pages and of a frame in customize mode
// with a selected tool bar button, in three looks.

#include <gtest/gtest.h>

#include <string>

#include "tests/classlib/Watchdog.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/toolbars/CExtBarButton.h"

namespace {

using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using Site = CExtCustomizeSite;

void Save(HWND hWnd, const std::string& name) {
  RECT rc = {};
  ::GetWindowRect(hWnd, &rc);
  ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  testing_support::PumpMessages(60);
  testing_support::DibSurface surface(rc.right - rc.left, rc.bottom - rc.top);
  testing_support::CaptureScreen(hWnd, surface);
  surface.SavePng(name);
}

}  // namespace

TEST(CustomizeScreenshots, EveryPageAndASelectedButtonInThreeLooks) {
  const struct {
    const char* name;
    CExtPaintManager* (*make)();
  } looks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-luna",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
  };
  const struct {
    const char* name;
    CRuntimeClass* pClass;
  } pages[] = {
      {"toolbars", RUNTIME_CLASS(CExtCustomizePageToolbars)},
      {"commands", RUNTIME_CLASS(CExtCustomizePageCommands)},
      {"keyboard", RUNTIME_CLASS(CExtCustomizePageKeyboard)},
      {"options", RUNTIME_CLASS(CExtCustomizePageParms)},
  };
  CRuntimeClass* pOldLook = g_PaintManager.GetManager()->GetRuntimeClass();
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.make());
    CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE |
                         Site::OPTION_USER_TOOLBARS | Site::OPTION_KEYBOARD_PAGE |
                         Site::OPTION_OPTIONS_PAGE);
    ASSERT_TRUE(world.m_bOk);
    const HMENU hMenu = ::CreateMenu();
    ::AppendMenuA(hMenu, MF_STRING, CustomizeWorld::kA, "&A");
    world.m_pSite->AddCmdSet(hMenu, "Main", true);
    world.m_pSite->AddCmdSet(hMenu, "Viewer", false);
    ::DestroyMenu(hMenu);
    const UINT ids[] = {CustomizeWorld::kA, CustomizeWorld::kB, CustomizeWorld::kC};
    world.m_pSite->CategoryAppendCommands("Edit", ids, 3);
    int nShown = 0;
    std::string stuck;
    const Watchdog watchdog("customize mode does not end");
    world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
                [&] {
                  for (const auto& page : pages) {
                    CPropertyPage* pPage = world.ShowPage(page.pClass);
                    if (pPage == nullptr) continue;
                    if (page.pClass == RUNTIME_CLASS(CExtCustomizePageCommands))
                      static_cast<CExtCustomizePageCommands*>(pPage)->m_wndCommands.SetCurSel(1);
                    ++nShown;
                    Save(world.FormHwnd(),
                         std::string("customize-page-") + page.name + "-" + look.name + ".png");
                  }
                  CExtBarButton* pButton = world.m_pBar->ButtonAt(0);
                  world.m_pSite->SetSelectedButton(pButton, world.m_pBar->m_hWnd);
                  ::ShowWindow(world.FormHwnd(), SW_HIDE);
                  world.m_pBar->RedrawWindow();
                  Save(world.m_pFrame->m_hWnd, std::string("customize-mode-selected-button-") +
                                                   look.name + ".png");
                  EXPECT_TRUE(pButton->IsCustomizeSelected());
                  world.m_pSite->EndCustomize();
                }}},
              &stuck);
    EXPECT_EQ("", stuck);
    EXPECT_EQ(4, nShown);
  }
  g_PaintManager.SelectPainterByClass(pOldLook);
}
