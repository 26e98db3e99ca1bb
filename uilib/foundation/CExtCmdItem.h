#pragma once
// Command items: everything the library knows about one command id inside
// one command profile.
//
//   CExtCmdItem     texts, icon index, state bits, field sizes and the usage
//                   counter of one command
//   CExtCmdItemUI   the command-UI object through which an item asks the
//                   application's handlers for its enable, check and text state

#include "classlib/AfxCore.h"

#include <tchar.h>
#include "classlib/CCmdTarget.h"
#include "classlib/CString.h"

class CExtCmdProfile;
class CExtPaintManager;
class CWnd;

class CExtCmdItem {
 public:
  // State bits. The field kinds share bit 0x400: a combo or date field is
  // also a text field.
  enum : DWORD {
    STATE_DISABLED = 0x00000001,
    STATE_CHECK = 0x00000002,
    STATE_RADIO = 0x00000004,
    STATE_INDETERMINATE = 0x00000008,
    STATE_ALWAYS_VISIBLE = 0x00000010,
    STATE_USAGE_TRACKING_OFF = 0x00000020,
    STATE_NOT_PERSISTENT = 0x00000040,
    STATE_TEXT_FIELD = 0x00000400,
    STATE_COMBO_FIELD = 0x00001400,
    STATE_DATE_FIELD = 0x10000400,
    STATE_FIELD_KIND_BITS = 0x00000400 | 0x00001000 | 0x10000000,
    STATE_UNDO_REDO = 0x20000000,
    STATE_CHECK_BOX = 0x40000000,
    STATE_RADIO_BOX = 0x80000000,
    STATE_CHECK_BITS = STATE_CHECK | STATE_RADIO | STATE_INDETERMINATE,
  };

  // Attributes
  CExtCmdProfile* m_pProfile;  // not owned
  UINT m_nCmdID;
  int m_nIconIdx;  // into the profile's icon list; -1 = none
  DWORD m_dwStateFlags;
  DWORD m_dwExtraFlags;
  CString m_sMenuText;
  CString m_sToolbarText;
  CString m_sTipTool;
  CString m_sTipStatus;
  CString m_sAccelText;
  // Stored and copied only: the customization and field buttons read them.
  LONG m_nUserData;
  INT m_nFieldWidth;
  INT m_nDropDownWidth;
  INT m_nDropDownHeight;
  UINT m_nUsageCounter;

  explicit CExtCmdItem(UINT nCmdID = 0);
  CExtCmdItem(const CExtCmdItem& other);
  CExtCmdItem& operator=(const CExtCmdItem& other);

  // Operations
  virtual void AssignFrom(const CExtCmdItem& other);
  // Registration again with replacement: the other's icon and non-empty texts win.
  virtual void MergeFrom(const CExtCmdItem& other);
  // Halves the profile's total and every counter once the total nears the
  // top of its range.
  virtual void OnUsageCounterOverflow();
  virtual ~CExtCmdItem();
  virtual void ClearHintTexts();
  // Tooltip and status texts from the string resource of the command id.
  virtual bool LoadHintTexts();
  // Registration again without replacement: fills only what is missing.
  virtual void FillEmptyFrom(const CExtCmdItem& other);

  virtual void SetAlwaysVisible(bool bOn = true);
  virtual bool IsAlwaysVisible() const;
  virtual bool IsRarelyUsed() const;
  virtual void SetUsageTrackingOff(bool bOn = true);
  virtual bool IsUsageTrackingOff() const;

  virtual void SetEnabled(bool bOn = true);
  virtual bool IsEnabled() const;
  virtual void SetChecked(bool bOn = true);
  virtual bool IsChecked() const;
  virtual void SetRadioChecked(bool bOn = true);
  virtual bool IsRadioChecked() const;
  virtual void SetIndeterminate(bool bOn = true);
  virtual bool IsIndeterminate() const;
  virtual void SetStateFlag0x40(bool bOn = true);
  virtual bool GetStateFlag0x40() const;
  virtual void SetStateFlag0x80(bool bOn = true);
  virtual bool GetStateFlag0x80() const;
  virtual void SetStateFlag0x100(bool bOn = true);
  virtual bool GetStateFlag0x100() const;
  virtual void SetStateFlag0x200(bool bOn = true);
  virtual bool GetStateFlag0x200() const;
  virtual void SetTextFieldKind(bool bOn = true);
  virtual bool IsTextFieldKind() const;
  virtual void SetStateFlag0x800(bool bOn = true);
  virtual bool GetStateFlag0x800() const;
  virtual void SetComboFieldKind(bool bOn = true);
  virtual bool IsComboFieldKind() const;
  virtual void SetDateFieldKind(bool bOn = true);
  virtual bool IsDateFieldKind() const;
  virtual void SetStateFlag0x2000(bool bOn = true);
  virtual bool GetStateFlag0x2000() const;
  virtual void SetStateFlag0x4000(bool bOn = true);
  virtual bool GetStateFlag0x4000() const;
  virtual void SetUndoRedoKind(bool bOn = true);
  virtual bool IsUndoRedoKind() const;
  virtual void SetCheckBoxKind(bool bOn = true);
  virtual bool IsCheckBoxKind() const;
  virtual void SetRadioBoxKind(bool bOn = true);
  virtual bool IsRadioBoxKind() const;
  virtual void SetStateFlag0x8000(bool bOn = true);
  virtual bool GetStateFlag0x8000() const;
  virtual void SetStateFlag0x10000(bool bOn = true);
  virtual bool GetStateFlag0x10000() const;
  virtual void SetStateFlag0x20000(bool bOn = true);
  virtual bool GetStateFlag0x20000() const;
  virtual void SetStateFlag0x40000(bool bOn = true);
  virtual bool GetStateFlag0x40000() const;
  virtual void SetStateFlag0x80000(bool bOn = true);
  virtual bool GetStateFlag0x80000() const;
  virtual void SetStateFlag0x100000(bool bOn = true);
  virtual bool GetStateFlag0x100000() const;
  virtual void SetStateFlag0x200000(bool bOn = true);
  virtual bool GetStateFlag0x200000() const;
  virtual void SetExtraFlag0x1(bool bOn = true);
  virtual bool GetExtraFlag0x1() const;

  // Asks the command handlers of the target for the current state; true when
  // a handler answered.
  virtual bool UpdateFromHandlers(CCmdTarget* pCmdTarget, int nIndex = 0);
  virtual bool ExecuteInOwnerOf(CWnd* pWnd, bool bSend = false);
  virtual bool ExecuteInWindow(CWnd* pWnd, bool bSend = false);
  virtual bool ExecuteInHwnd(HWND hWnd, bool bSend = false);

  virtual UINT GetUsageCount() const;
  // Share of the profile's total usage in percent, 0 to 100.
  virtual UINT GetUsagePercent() const;
  virtual void CountUse();
  virtual void ClearUsageCount();
  virtual UINT GetProfileTotalUsage() const;
  virtual UINT GetProfileRarelyUsedPercent() const;
  virtual void SetProfileRarelyUsedPercent(UINT nPercent);

  // Painter and system changes, passed on to the command's icon.
  virtual void HandlePaintManagerChanged();
  virtual void HandleSysColorChange(CExtPaintManager* pPM);
  virtual void HandleSettingChange(CExtPaintManager* pPM, UINT uFlags,
                                   LPCTSTR lpszSection);
  virtual void HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP,
                                   INT nResolutionX, INT nResolutionY);
  virtual void HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam,
                                  LPARAM lParam);

  virtual void GetDisplayTextCopy(CString& sText) const;
  // Menu text, else tooltip, else toolbar text.
  virtual CString GetDisplayText() const;
  virtual CString GetStatusText() const;
  // True for the items whose usage the profile archive stores.
  virtual bool IsRecentlyUsed() const;

 private:
  void SetStateBit(DWORD dwBit, bool bOn);
  bool GetStateBit(DWORD dwBit) const { return (m_dwStateFlags & dwBit) != 0; }
};

class CExtCmdItemUI : public CCmdUI {
 public:
  CExtCmdItem* m_pCmdItem;  // the target item, not owned

  explicit CExtCmdItemUI(CExtCmdItem* pCmdItem);

  // CCmdUI overrides
  void Enable(BOOL bOn = TRUE) override;
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  void SetText(LPCTSTR lpszText) override;
};
