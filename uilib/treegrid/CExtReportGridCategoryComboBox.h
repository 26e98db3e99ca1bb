#pragma once
// CExtReportGridCategoryComboBox: the drop-down list of categories at the
// top of a report grid's field chooser. Picking a category refills the
// chooser list with that category's hidden columns. The report grid adds
// and removes the entries as categories come and go.

#include "uilib/dialogs/CExtComboBox.h"

class CExtReportGridWnd;

class CExtReportGridCategoryComboBox : public CExtComboBoxBase {
  DECLARE_DYNAMIC(CExtReportGridCategoryComboBox)

 public:
  // The control id of the box inside the chooser list.
  enum : UINT { IDC_CATEGORY_COMBO = 257 };

  explicit CExtReportGridCategoryComboBox(CExtReportGridWnd* pReportGrid = NULL);
  ~CExtReportGridCategoryComboBox() override;

  CExtReportGridWnd* m_pReportGrid;

  // Overrideables, in slot order
  // A sorted drop-down list child of pParent; false when it cannot be made.
  virtual bool Create(CWnd* pParent, bool bVisible);
  // Refills the grid's chooser list from the selected entry (or empties it
  // when nothing is selected).
  virtual void OnCategorySelected();

  // CWnd overrides
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void PostNcDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
