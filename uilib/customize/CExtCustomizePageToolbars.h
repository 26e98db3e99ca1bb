#pragma once
// CExtCustomizePageToolbars: the Toolbars page of the customize form. It
// lists the frame's tool bars with a check each (checking shows the bar),
// creates, renames, deletes and resets them through the customize site, and
// chooses the command set of the menu bar ("Show menu:", shown with two or
// more sets). Without the site's OPTION_USER_TOOLBARS only Reset is offered,
// in Create's place; without OPTION_COMMANDS_PAGE not even Reset.

#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeToolbarsListBox.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtControlBar;
class CExtCustomizeSite;

class CExtCustomizePageToolbars : public CExtResPP {
  DECLARE_DYNCREATE(CExtCustomizePageToolbars)

 public:
  CExtCustomizePageToolbars();

// Attributes
  CButton m_btnReset;
  CButton m_btnRename;
  CButton m_btnDelete;
  CButton m_btnCreate;
  CComboBox m_wndShowMenu;
  CExtCustomizeToolbarsListBox m_wndList;
  // The selected tool bar, its name and whether the user made it.
  CString m_strSelectedName;
  int m_bSelectedUserBar;
  CExtControlBar* m_pSelectedBar;

// Operations
  // The selection fields and the buttons follow the list's selection.
  void UpdateSelection();
  void OnShowMenuSelEndOk();
  void OnCreate();
  void OnRename();
  void OnDelete();
  void OnReset();
  // Rebuilds the combo and the list from the site; answers 1.
  LRESULT OnSyncContent(WPARAM wParam, LPARAM lParam);

// CExtResPP overrides
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  CExtCustomizeSite* GetSite() const;
};
