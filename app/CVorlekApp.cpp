#include "app/CVorlekApp.h"

#include <cstdlib>
#include <cstring>

#include <commctrl.h>

#include "app/CVorlekDlg.h"
#include "classlib/COleControlContainer.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

const char* const CVorlekApp::g_pszRegistryKey = "Vorlek";

BEGIN_MESSAGE_MAP(CVorlekApp, CWinApp)
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CVorlekApp::CVorlekApp() : CWinApp(NULL) {}

void CVorlekApp::ConfigureUiLibrary() {
  g_CmdManager->EnsureProfile(CVorlekDlg::g_pszProfileName, NULL);
  g_PaintManager.SelectPainterByClass(RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue));
  // The popup menus (the dialogs' system menu): shadows, screen tips, rarely
  // used items hidden until the menu expands and highlighted, animated
  // expanding, the monitor's work area and the fade effect.
  CExtPopupMenuWnd::g_bShowMenuShadows = true;
  CExtPopupMenuWnd::g_bShowMenuScreenTips = true;
  CExtPopupMenuWnd::g_bHideRarelyUsedItems = true;
  CExtPopupMenuWnd::g_bHighlightRarelyUsedItems = true;
  CExtPopupMenuWnd::g_bAnimateMenuExpanding = true;
  CExtPopupMenuWnd::g_bUseMonitorWorkArea = true;
  CExtPopupBaseWnd::g_nDefaultAnimationType = CExtPopupBaseWnd::ANIMATION_FADE;
}

BOOL CVorlekApp::InitInstance() {
  ConfigureUiLibrary();
  ::InitCommonControls();
  CWinApp::InitInstance();
  AfxEnableControlContainer();
  // Settings go under HKEY_CURRENT_USER\Software\Vorlek\Vorlek.
  SetRegistryKey(g_pszRegistryKey);
  std::free(const_cast<char*>(m_pszProfileName));
  m_pszProfileName = _strdup(g_pszRegistryKey);

  CVorlekDlg* pDlg = new CVorlekDlg(NULL);
  m_pMainWnd = pDlg;
  pDlg->DoModal();
  m_pMainWnd = NULL;
  delete pDlg;
  return FALSE;
}
