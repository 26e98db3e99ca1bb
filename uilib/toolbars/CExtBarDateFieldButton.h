#pragma once
// CExtBarDateFieldButton: a combo text field whose drop-down is a calendar
// (CExtPopupDatePickerMenuWnd) in place of a list. Text and editing are the
// text field's; what is picked in the calendar reaches the owner through
// the customize site's date hooks, or, without a site, as the calendar's
// selection records sent to the popup's command receiver.

#include "uilib/pickers/CExtDatePickerWnd.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"

class CExtPopupInplaceDatePicker;

class CExtBarDateFieldButton : public CExtBarTextFieldButton {
  DECLARE_DYNCREATE(CExtBarDateFieldButton)

 public:
  explicit CExtBarDateFieldButton(int nFieldWidth = 100, CExtToolControlBar* pBar = NULL,
                                  UINT nCmdID = 0, UINT nStyle = 0);

  // The calendar popup's notification cookie; the owner sets it.
  LPARAM m_lParamDateCookie;

// Overrideables (in slot order)
  // The site fills the calendar; always true, so that the calendar's init
  // message is never sent.
  virtual bool InitDatePicker(CExtPopupInplaceDatePicker* pPicker);
  // The site's answer; false without a site (the record then goes to the
  // popup's command receiver).
  virtual bool OnDatePickerSelection(const CExtDatePickerWnd::SELECTION_NOTIFICATION* pRecord);

// CExtBarTextFieldButton overrides
  CExtPopupMenuWnd* CreateDropDownPopup(bool bForTracking) override;
  // The calendar sizes itself.
  CSize GetDropDownSize() override { return CSize(0, 0); }
  CSize GetListItemTextMargins() override { return CSize(0, 0); }
  // No list.
  bool InitListBoxContent(CExtPopupInplaceListBox&) override { return false; }
  bool OnListBoxSelChange(CExtPopupInplaceListBox&) override { return false; }
  bool OnListBoxSelAccept(CExtPopupInplaceListBox&) override { return false; }
  bool OnListBoxSelCancel(CExtPopupInplaceListBox&) override { return false; }
  bool DrawListBoxItem(CExtPopupInplaceListBox&, LPDRAWITEMSTRUCT) override { return false; }
  bool MeasureListBoxItem(CExtPopupInplaceListBox&, LPMEASUREITEMSTRUCT) override {
    return false;
  }
};
