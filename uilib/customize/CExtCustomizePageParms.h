#pragma once
// CExtCustomizePageParms: the Options page of the customize form. Its check
// boxes mirror the process-wide switches of popup menus and tool bars and
// write a switch the moment it changes; the combo box chooses the menus'
// opening effect. OPTION_LOCK_MENU_OPTIONS locks the personalized-menu
// group (reset button included), OPTION_LOCK_BAR_OPTIONS the other group.

#include "classlib/CStdControls.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtCustomizePageParms : public CExtResPP {
  DECLARE_DYNCREATE(CExtCustomizePageParms)

 public:
  enum : BYTE {
    // The controls are live: while it is clear (during a refill) no
    // handler writes a switch.
    PARMS_LIVE = 0x01,
  };

  CExtCustomizePageParms();

// Attributes
  BYTE m_nParmsFlags;
  CButton m_chkAnimateExpanding;
  CButton m_chkMenuShadows;
  CButton m_chkHighlightRarelyUsed;
  CButton m_chkBarTipsShortcuts;
  CButton m_chkBarTips;
  CButton m_chkMenuTips;
  CButton m_chkMenuLargeIcons;
  CButton m_chkBarLargeIcons;
  CButton m_chkFullMenusDelay;
  CButton m_chkFullMenus;
  CComboBox m_wndAnimation;

// Operations
  // Enables and disables the controls by the locks and the switches.
  void UpdateControlStates();
  // Sets every control from its switch (writing none); answers 1.
  LRESULT OnSyncContent(WPARAM wParam, LPARAM lParam);
  // Asks, then clears the usage counters of the page's command profile.
  void OnResetUsageData();

// CExtResPP overrides
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The check box clicked: its switch is written when live.
  void OnCheckClicked(UINT nID);
};
