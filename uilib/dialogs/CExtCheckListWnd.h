#pragma once
// CExtCheckListWnd: an owner-drawn list box with a check box (or radio mark)
// in front of every item. Each item keeps a small record as its list-box
// item data; the caller's own item data lives in the record, and the list's
// item-data messages read and write it, so callers see their values as
// with a plain list box. A click on the box, a double click on the item and
// Space toggle the check and tell the parent (CLBN_CHKCHANGE). The box is
// drawn with the visual style's button parts when they are usable, else
// with the classic frame control.
//
// Only records this list made are ever read or freed as records: an item
// datum the list did not make (set before the list was subclassed, say) is
// the caller's value, whatever it looks like.

#include <set>

#include "classlib/CStdControls.h"
#include "uilib/dialogs/CExtControlPaint.h"

// The notification code of a check change (WM_COMMAND high word).
#ifndef CLBN_CHKCHANGE
#define CLBN_CHKCHANGE 40
#endif

class CExtCheckListWnd : public CListBox, public CExtWindowlessPmBridge {
  DECLARE_DYNCREATE(CExtCheckListWnd)

 public:
  struct CHECK_ITEM_DATA {
    int m_nCheck = 0;     // 0 unchecked, 1 checked, 2 indeterminate
    int m_bEnabled = 1;   // the item can be toggled
    DWORD_PTR m_dwUserData = 0;
  };

  CExtCheckListWnd();
  ~CExtCheckListWnd() override;

// Attributes
  // The button type deciding the box kind and the number of states.
  int m_nCheckStyle;

  int GetCheck(int nIndex);
  bool IsItemEnabled(int nIndex);
  // A state 2 only for the three-state styles.
  void SetCheck(int nIndex, int nCheck);
  void EnableItem(int nIndex, bool bEnable);
  // SetCheck on every selected item that is enabled.
  void SetSelectedChecks(int nCheck);
  // The first visible item containing the point, or -1; *pbOnBox tells
  // whether the point is in the box column.
  int ItemFromPoint(CPoint pt, bool* pbOnBox);
  // How many records the list holds now.
  size_t GetRecordCount() const { return m_records.size(); }

  static bool IsRadioStyle(int nCheckStyle);
  static bool IsCheckBoxStyle(int nCheckStyle);
  // The visual-style part and state of the box.
  static void GetThemePartAndState(int nCheckStyle, int nCheck, bool bEnabled, int& nPart,
                                   int& nState);

// Overrideables
  virtual HFONT GetItemFont(int nIndex);
  virtual void GetItemTextMargins(RECT* pMargins, int nIndex);
  virtual void GetCheckMargins(RECT* pMargins, int nIndex);
  virtual void MeasureCheckBox(SIZE* pSize, CDC* pDC, int nIndex);
  virtual bool DrawCheckBox(CDC& dc, const RECT& rcBox, int nIndex);

// CListBox overrides
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
  int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override;
  void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override;

// CWnd overrides
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The record of an item datum when this list made it, else null.
  CHECK_ITEM_DATA* OwnedRecord(DWORD_PTR dwData) const;
  CHECK_ITEM_DATA* RecordOf(int nIndex) const;
  CHECK_ITEM_DATA* NewRecord(DWORD_PTR dwUserData);
  void FreeRecord(CHECK_ITEM_DATA* pRecord);
  // The record of the item, made (and stored) when missing; null for an
  // invalid index.
  CHECK_ITEM_DATA* EnsureRecord(int nIndex);
  DWORD_PTR RawItemData(int nIndex) const;
  int NextCheck(int nCheck) const;
  void NotifyCheckChange();
  // Toggles an enabled item; false when nothing changed.
  bool ToggleItem(int nIndex, bool bApplyToSelection);
  bool HasStyle(DWORD dwStyle) const { return (GetStyle() & dwStyle) != 0; }
  int FindUserData(int nStart, DWORD_PTR dwData) const;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnLButton(UINT message, WPARAM wParam, LPARAM lParam);
  void OnSpace();

 private:
  std::set<CHECK_ITEM_DATA*> m_records;
};
