#pragma once
// CExtCustomizePageCommands: the Commands page of the customize form. The
// site's categories on the left, the commands of the chosen one on the
// right (a command list whose rows are dragged out into bars and menus),
// the chosen command's status text below.

#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeCommandListBox.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtCustomizePageCommands : public CExtResPP,
                                  public CExtCustomizeSite::ICustomizeCategoryEnumSite {
  DECLARE_DYNCREATE(CExtCustomizePageCommands)

 public:
  CExtCustomizePageCommands();

// Attributes
  CListBox m_wndCategories;
  CExtCustomizeCommandListBox m_wndCommands;
  CStatic m_wndDescription;
  // The root of the category shown (not owned).
  CExtCustomizeCmdTreeNode* m_pShownRoot;
  CString m_strProfileName;

// Operations
  // The commands of the selected category.
  void OnCategorySelChange();
  // The status text of the selected command.
  void OnCommandSelChange();
  // Refills the categories and the commands from the site; answers 1.
  LRESULT OnSyncContent(WPARAM wParam, LPARAM lParam);

// ICustomizeCategoryEnumSite overrides
  // The category's name joins the list at the index, its root as the row's
  // value.
  bool OnEnumCategory(int nIndex, CExtCustomizeCmdTreeNode* pRoot, bool bListed) override;

// CExtResPP overrides
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
