// Every text whole: the customize form with each of its pages, the two
// toolbar name dialogs and the icon editor are made from the library's
// templates at the test machine's fonts, and no static text, check box or
// push button may need more room than its control has.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ResourceIds.h"
#include "tests/support/TestScript.h"
#include "tests/support/TextFitCheck.h"
#include "tests/uilib/customize/CustomizeFixtures.h"
#include "uilib/customize/CExtCustomizeDlgToolbarName.h"
#include "uilib/customize/CExtCustomizePageCommands.h"
#include "uilib/customize/CExtCustomizePageKeyboard.h"
#include "uilib/customize/CExtCustomizePageParms.h"
#include "uilib/customize/CExtCustomizePageToolbars.h"
#include "uilib/customize/CExtIconEditDlg.h"
#include "uilib/painters/CExtPaintManager.h"

using customize_fixtures::CustomizeWorld;
using customize_fixtures::IsShown;
using testing_support::FindCutTexts;
using testing_support::Script;

namespace {

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\n";
  return s;
}

// Runs a modal dialog until the step has looked at it; a script that gives
// up ends the dialog.
template <class TDialog>
bool RunAndLook(TDialog& dlg, const std::function<void()>& look) {
  Script script({
      [&] { return dlg.GetSafeHwnd() != NULL && ::IsWindowVisible(dlg.m_hWnd); },
      [&] {
        look();
        dlg.PostMessage(WM_COMMAND, IDCANCEL);
        return true;
      },
  });
  static Script* s_pScript = nullptr;
  static CWnd* s_pDlg = nullptr;
  s_pScript = &script;
  s_pDlg = &dlg;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    if (s_pScript->Done() && !s_pScript->Succeeded() && s_pDlg->GetSafeHwnd() != NULL)
      ::EndDialog(s_pDlg->m_hWnd, -1);
  });
  dlg.DoModal();
  ::KillTimer(NULL, nTimer);
  return script.Succeeded();
}

}  // namespace

TEST(DialogTextsWhole, TheCustomizeFormAndEachOfItsPages) {
  using Site = CExtCustomizeSite;
  const struct {
    const char* name;
    CRuntimeClass* pClass;
  } pages[] = {
      {"Toolbars", RUNTIME_CLASS(CExtCustomizePageToolbars)},
      {"Commands", RUNTIME_CLASS(CExtCustomizePageCommands)},
      {"Keyboard", RUNTIME_CLASS(CExtCustomizePageKeyboard)},
      {"Options", RUNTIME_CLASS(CExtCustomizePageParms)},
  };
  CustomizeWorld world(Site::OPTION_TOOLBARS_PAGE | Site::OPTION_COMMANDS_PAGE |
                       Site::OPTION_USER_TOOLBARS | Site::OPTION_KEYBOARD_PAGE |
                       Site::OPTION_OPTIONS_PAGE);
  ASSERT_TRUE(world.m_bOk);
  std::vector<std::string> cut;
  int nSeen = 0;
  std::string stuck;
  world.Run({{"the form opens", [&] { return IsShown(world.FormHwnd()); },
              [&] {
                for (const auto& page : pages) {
                  CPropertyPage* pPage = world.ShowPage(page.pClass);
                  if (pPage == nullptr) continue;
                  ++nSeen;
                  for (const std::string& line : FindCutTexts(
                           world.FormHwnd(), std::string("customize form, ") + page.name))
                    cut.push_back(line);
                }
                world.m_pSite->EndCustomize();
              }}},
            &stuck);
  EXPECT_EQ("", stuck);
  EXPECT_EQ(4, nSeen);
  EXPECT_EQ("", JoinedLines(cut));
}

TEST(DialogTextsWhole, TheToolbarNameDialogsAndTheIconEditor) {
  std::vector<std::string> cut;
  const struct {
    UINT nTemplate;
    const char* name;
  } names[] = {{IDD_EXT_TOOLBAR_NAME_NEW, "new toolbar"},
               {IDD_EXT_TOOLBAR_NAME_RENAME, "rename toolbar"}};
  for (const auto& name : names) {
    CExtCustomizeDlgToolbarName dlg(name.nTemplate, NULL);
    EXPECT_TRUE(RunAndLook(dlg, [&] {
      for (const std::string& line : FindCutTexts(dlg.m_hWnd, name.name)) cut.push_back(line);
    })) << name.name;
  }
  CExtIconEditDlg editor;
  editor.m_icon.AssignFromIconHandle(CExtPaintManager::CreateColorSwatchIcon(RGB(200, 40, 40)),
                                     false);
  EXPECT_TRUE(RunAndLook(editor, [&] {
    for (const std::string& line : FindCutTexts(editor.m_hWnd, "icon editor")) cut.push_back(line);
  }));
  EXPECT_EQ("", JoinedLines(cut));
}
