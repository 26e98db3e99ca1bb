#pragma once
// CExtCustomizePageKeyboard: the Keyboard page of the customize form. The
// user picks a command set ("Show accelerator:"), a category and a command,
// sees its shortcuts, presses a new combination in the hot-key field, sees
// which command uses it already, assigns or removes shortcuts, and resets
// the set's shortcuts to the initial ones. Changes go straight into the
// command set.

#include "classlib/CStdControls.h"
#include "classlib/CString.h"
#include "uilib/customize/CExtCustomizeCommandListBox.h"
#include "uilib/customize/CExtCustomizeHotKeyWnd.h"
#include "uilib/customize/CExtCustomizeSiteCmdSet.h"
#include "uilib/customize/CExtCustomizeSiteKeys.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtCustomizePageKeyboard : public CExtResPP,
                                  public CExtCustomizeSite::ICustomizeCategoryEnumSite {
  DECLARE_DYNCREATE(CExtCustomizePageKeyboard)

 public:
  // The page's hot-key field: a change runs the page's control update.
  class CInternalHotKeyWnd : public CExtCustomizeHotKeyWnd {
   public:
    void OnChordChanged() override;
  };

  CExtCustomizePageKeyboard();

// Attributes
  CStatic m_wndUsedBy;
  CStatic m_wndDescription;
  CStatic m_wndCmdSetLabel;
  CExtCustomizeCommandListBox m_wndCommands;
  CListBox m_wndCurrentKeys;
  CInternalHotKeyWnd m_wndHotKey;
  CComboBox m_wndCmdSets;
  CComboBox m_wndCategories;
  CButton m_btnResetAll;
  CButton m_btnRemove;
  CButton m_btnAssign;
  CExtCustomizeCmdTreeNode* m_pShownRoot;
  CString m_strProfileName;
  // The chosen set (not owned) and command, the command's chords (the
  // page's copy) and the chord last shown in "used by".
  CExtCustomizeSite::CCmdSet* m_pCmdSet;
  UINT m_nCmdID;
  CExtCustomizeSite::CCmdKeySet m_keysOfCmd;
  CExtCustomizeSite::CCmdKeyInfo m_keyLastShown;

// Operations
  void OnCmdSetSelEndOk();
  void OnCategorySelEndOk();
  void OnCommandSelChange();
  void OnAssign();
  void OnRemove();
  void OnResetAll();
  // "Used by" and the buttons follow the field and the selections.
  void UpdateControls();
  LRESULT OnSyncContent(WPARAM wParam, LPARAM lParam);

// ICustomizeCategoryEnumSite overrides
  bool OnEnumCategory(int nIndex, CExtCustomizeCmdTreeNode* pRoot, bool bListed) override;

// CExtResPP overrides
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  CExtCustomizeSite* GetSite() const;
  // The field's chord as a key chord (empty without a key).
  CExtCustomizeSite::CCmdKeyInfo FieldChord() const;
};
