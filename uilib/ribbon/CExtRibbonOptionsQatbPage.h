#pragma once
// CExtRibbonOptionsPageCustomizeQATB: the quick access toolbar page of the
// ribbon options dialog. The user picks the commands of a tab page (or of
// all of them), adds them to, removes them from and orders them in an
// edited copy of the toolbar's commands, resets the copy to the default
// commands, chooses whether the toolbar sits below the ribbon and opens the
// keyboard shortcut editor. OK applies the copy to the ribbon bar; Cancel
// drops it.

#include "uilib/customize/CExtCustomizeCommandListBox.h"
#include "uilib/dialogs/CExtCheckBox.h"
#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/dialogs/CExtWFF.h"
#include "uilib/ribbon/CExtRibbonOptionsPage.h"

class CExtRibbonNode;
class CExtRibbonNodeQuickAccessButtonsCollection;

class CExtRibbonOptionsPageCustomizeQATB : public CExtRibbonOptionsPage {
  DECLARE_DYNCREATE(CExtRibbonOptionsPageCustomizeQATB)

 public:
  // The command list painted without flicker; the page reaches its rows'
  // nodes to delete and move them (the list keeps them protected).
  class CCommandList : public CExtWFF<CExtCustomizeCommandListBox, 1, 1, 1> {
   public:
    // Deletes the row and its node entry; false for a bad index.
    bool DeleteRow(int nRow);
    // Swaps two rows with their node entries.
    bool SwapRows(int nRowA, int nRowB);
  };

  enum : UINT {
    IDD = IDD_EXT_RIBBON_PAGE_QATB,
    IDC_ADD = IDC_EXT_RIBBON_QATB_ADD,
    IDC_REMOVE = IDC_EXT_RIBBON_QATB_REMOVE,
    IDC_CHOOSE_LABEL = IDC_EXT_RIBBON_QATB_CHOOSE_LABEL,
    IDC_TOOLBAR_LABEL = IDC_EXT_RIBBON_QATB_TOOLBAR_LABEL,
    IDC_CATEGORIES = IDC_EXT_RIBBON_QATB_CATEGORIES,
    IDC_TOOLBARS = IDC_EXT_RIBBON_QATB_TOOLBARS,
    IDC_COMMANDS = IDC_EXT_RIBBON_QATB_COMMANDS,
    IDC_TOOLBAR_COMMANDS = IDC_EXT_RIBBON_QATB_TOOLBAR_COMMANDS,
    IDC_RESET = IDC_EXT_RIBBON_QATB_RESET,
    IDC_MODIFY = IDC_EXT_RIBBON_QATB_MODIFY,
    IDC_BELOW = IDC_EXT_RIBBON_QATB_BELOW,
    IDC_KEYBOARD_LABEL = IDC_EXT_RIBBON_QATB_KEYBOARD_LABEL,
    IDC_KEYBOARD = IDC_EXT_RIBBON_QATB_KEYBOARD,
    IDC_MOVE_UP = IDC_EXT_RIBBON_QATB_MOVE_UP,
    IDC_MOVE_DOWN = IDC_EXT_RIBBON_QATB_MOVE_DOWN,
  };

  CExtRibbonOptionsPageCustomizeQATB();
  ~CExtRibbonOptionsPageCustomizeQATB() override;

// Attributes
  // The edited copy of the toolbar's commands (owned); null until
  // OnPageInit.
  CExtRibbonNodeQuickAccessButtonsCollection* m_pQatbList;
  CConsistentLabel m_labelChoose;
  CExtComboBoxBase m_comboCategories;
  CCommandList m_listCommands;
  CSimpleButton m_btnAdd, m_btnRemove;
  CConsistentLabel m_labelToolbar;
  CExtComboBoxBase m_comboToolbars;
  CCommandList m_listToolbar;
  CSimpleButton m_btnReset, m_btnModify;
  CSimpleMarlettButton m_btnMoveUp, m_btnMoveDown;
  CExtCheckBox m_checkBelow;
  CExtLabel m_labelKeyboard;
  CSimpleButton m_btnKeyboard;

// Overrideables
  // The commands of the chosen category ("All commands": every tab page's).
  virtual void OnCategoryChanged();
  // Enables the buttons for the selections and for the copy's difference
  // from the default commands.
  virtual void UpdateButtons();
  virtual void OnAddCommand();
  virtual void OnRemoveCommand();
  virtual void OnMoveUp();
  virtual void OnMoveDown();
  virtual void OnResetToolbar();
  virtual void OnCustomizeKeyboard();
  // The copy holds the default commands of the bar in their order.
  virtual bool IsEditedListDefault();

// CExtRibbonOptionsPage overrides
  UINT GetPageDialogId() const override { return IDD; }
  bool OnPageInit() override;
  void OnApplyPage() override;
  void OnCancelPage() override {}

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Moves the selected entry of the toolbar list by one place.
  void MoveSelected(int nStep);
  // Fills the toolbar list from the copy; a child without a row (its
  // command unknown to the profile) leaves the copy too.
  void FillToolbarList();
};
