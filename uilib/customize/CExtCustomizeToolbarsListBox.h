#pragma once
// CExtCustomizeToolbarsListBox: the check list of the customize form's
// Toolbars page. A row per tool bar of the customized frame (its name, the
// bar as the row's value); a row's check shows or hides its bar.

#include "uilib/dialogs/CExtCheckListWnd.h"

class CExtControlBar;

class CExtCustomizeToolbarsListBox : public CExtCheckListWnd {
  DECLARE_DYNCREATE(CExtCustomizeToolbarsListBox)

 public:
  // Private message: every row's check follows its bar again; answers 0.
  enum : UINT { MSG_REFRESH_ROWS = WM_USER + 100 };

  CExtCustomizeToolbarsListBox();

// Overrideables
  // A row for the bar (name NULL or empty: the text of the bar's command,
  // else its window text; without "&"), or its existing row refreshed;
  // returns the row.
  virtual int AddBarRow(CExtControlBar* pBar, LPCTSTR lpszName);
  // The row's check follows the bar's visibility.
  virtual void RefreshRow(int nRow);
  // The bar's visibility follows the row's check: the frame is sent the
  // bar's command, which toggles it.
  virtual void OnRowCheckToggled(int nRow);
  // The row of the bar, -1 when none.
  virtual int FindBarRow(const CExtControlBar* pBar);

  CExtControlBar* GetRowBar(int nRow);

// CExtCheckListWnd overrides
  void GetCheckMargins(RECT* pMargins, int nIndex) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
