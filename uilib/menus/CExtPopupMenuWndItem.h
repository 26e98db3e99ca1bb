#pragma once
// CExtPopupMenuWnd::MENUITEMDATA: one entry of a popup menu (a command, a
// separator, a sub-menu or an in-place edit field).
//
// A bound item takes its texts, icon, accelerator text and state from the
// command item of the same id in the command profile of its command
// receiver; an unbound item keeps its own. The record also carries what the
// last measuring found (size, icon column) and the flags that the layout,
// the painting and the tracking code read and write.
//
// The popup keeps its items by value. Assigning one record to another copies
// everything but the tip text and the indents, so a record inserted into a
// popup starts with an empty tip and the default indents; moving a record
// inside the array keeps everything.
//
// Included at the end of CExtPopupMenuWnd.h; do not include it directly.

class CExtCmdItem;
class CExtCustomizeCmdTreeNode;

class CExtPopupMenuWnd::MENUITEMDATA {
 public:
  // Command id of a sub-menu item; 0 is a separator.
  enum : UINT { ID_SUBMENU = 0xFFFFFFFF };
  // Index of an item that is not placed in a menu.
  enum : INT { INDEX_NOT_PLACED = -100 };

  // Called when the item is chosen; true means handled: the popup then
  // neither closes normally nor delivers the command.
  typedef bool (*PFN_COMMAND_CALLBACK)(CExtPopupMenuWnd* pPopup, MENUITEMDATA* pItem);
  // An item with this callback stays open when clicked; the result is not
  // used.
  typedef bool (*PFN_CLICK_CALLBACK)(CExtPopupMenuWnd* pPopup, MENUITEMDATA* pItem);
  // The three callbacks of an in-place field, handed to its edit window:
  // accepting a change of the text, committing the text, and seeing the
  // edit's messages first (true: handled, lResult is returned).
  typedef bool (*PFN_INPLACE_VALIDATE)(CWnd* pEdit, LPARAM lParamCookie,
                                       CString& sTextBefore, CString& sTextAfter);
  typedef void (*PFN_INPLACE_COMMIT)(CWnd* pEdit, LPARAM lParamCookie,
                                     const CString& sText);
  typedef bool (*PFN_INPLACE_HOOK)(LRESULT& lResult, UINT message, WPARAM wParam,
                                   LPARAM lParam, CWnd* pEdit, LPARAM lParamCookie);

  explicit MENUITEMDATA(CExtPopupMenuWnd* pOwner = NULL);
  MENUITEMDATA(const MENUITEMDATA& other);
  MENUITEMDATA(MENUITEMDATA&& other);
  // Copies everything but the tip text and the indents.
  MENUITEMDATA& operator=(const MENUITEMDATA& other);
  // Keeps everything (the array moving its records).
  MENUITEMDATA& operator=(MENUITEMDATA&& other);
  // Frees the strings and the icon only: the sub-menu belongs to the popup.
  ~MENUITEMDATA();

// Attributes: identity
  CExtPopupMenuWnd* GetOwner() const { return m_pOwner; }
  void SetOwner(CExtPopupMenuWnd* pOwner) { m_pOwner = pOwner; }
  HWND GetCmdReceiver() const { return m_hWndCmdReceiver; }
  void SetCmdReceiver(HWND hWnd) { m_hWndCmdReceiver = hWnd; }
  INT GetIndex() const { return m_nIndex; }
  void SetIndex(INT nIndex) { m_nIndex = nIndex; }
  bool IsSeparator() const { return m_nCmdID == 0; }
  bool IsPopup() const { return m_nCmdID == ID_SUBMENU; }
  // The command id; for a sub-menu the id of its customize node's command,
  // else 0.
  UINT GetCmdID() const;
  void SetCmdID(UINT nCmdID) { m_nCmdID = nCmdID; }
  CExtCustomizeCmdTreeNode* GetCmdNode() const { return m_pCmdNode; }
  void SetCmdNode(CExtCustomizeCmdTreeNode* pNode) { m_pCmdNode = pNode; }
  // The command item that drives the item, or null.
  CExtCmdItem* GetCmdItem() const;
  // The child popup of a sub-menu item.
  CExtPopupMenuWnd* GetSubMenu() const { return m_pSubMenu; }
  // A value for the item's owner, copied with the record.
  DWORD_PTR GetOwnerValue() const { return m_nOwnerValue; }
  void SetOwnerValue(DWORD_PTR nValue) { m_nOwnerValue = nValue; }

// Attributes: texts and icon
  LPCTSTR GetText() const { return m_sText; }
  LPCTSTR GetAccelText() const { return m_sAccelText; }
  // The second text drawn below the item text; it makes the item taller.
  LPCTSTR GetDescriptionText() const { return m_sDescription; }
  void SetDescriptionText(LPCTSTR lpszText);
  // The own tip text, or the one derived from the command: the system
  // commands' library strings, else the command's status-bar text.
  void GetTipText(CString& sTipText) const;
  void SetTipText(LPCTSTR lpszText) { m_sTipText = lpszText != NULL ? lpszText : ""; }
  // Upper-case mnemonic character, 0 for none.
  INT GetMnemonic() const { return m_nMnemonic; }
  // The icon to show: the own icon when not empty, else the command's; null
  // when there is none.
  CExtCmdIcon* GetIconPtr() const;
  // GetIconPtr, or one shared empty icon.
  CExtCmdIcon& GetIcon() const;
  // The text of an in-place field: its own text when it holds one, else the
  // bound text; empty for other items.
  CString GetInplaceText() const;

// Attributes: measuring and layout
  void GetMeasuredSize(RECT& rc) const { ::SetRect(&rc, 0, 0, m_nWidth, m_nHeight); }
  INT GetMeasuredWidth() const { return m_nWidth; }
  INT GetMeasuredHeight() const { return m_nHeight; }
  // The measured width with the left and right indents.
  INT GetWidthWithIndents() const;
  // Width of the icon and check column; the layout makes it equal over the
  // menu.
  INT GetIconAreaWidth() const { return m_nIconAreaWidth; }
  void SetIconAreaWidth(INT nWidth) { m_nIconAreaWidth = nWidth; }
  // Per-item indents; -1 stands for the default (left 1, top 0, right 1,
  // bottom 1).
  void GetIndents(RECT& rcIndents) const;
  void SetIndents(INT nLeft, INT nTop, INT nRight, INT nBottom);
  // The indents with the defaults filled in.
  void GetEffectiveIndents(RECT& rcIndents) const;
  // The item rectangle from the last layout, with (outer) or without the
  // indents, in client coordinates; empty when not computed.
  const RECT& GetCachedRect(bool bOuter) const { return bOuter ? m_rcOuter : m_rcInner; }
  void SetCachedRect(const RECT& rc, bool bOuter) { (bOuter ? m_rcOuter : m_rcInner) = rc; }

// Attributes: flags
  bool IsSelected() const { return !IsSeparator() && (m_nFlags1 & F1_SELECTED) != 0; }
  void SetSelected(bool bOn) { SetFlag(m_nFlags1, F1_SELECTED, bOn); }
  // Displayed by the current layout, or always displayed.
  bool IsDisplayed() const { return (m_nFlags1 & (F1_DISPLAYED | F1_FORCE_DISPLAYED)) != 0; }
  void SetDisplayed(bool bOn) { SetFlag(m_nFlags1, F1_DISPLAYED, bOn); }
  bool IsForceDisplayed() const { return (m_nFlags1 & F1_FORCE_DISPLAYED) != 0; }
  void SetForceDisplayed(bool bOn) { SetFlag(m_nFlags1, F1_FORCE_DISPLAYED, bOn); }
  // The sub-menu is tracked joined like the menu of a bar button.
  bool IsChildCombine() const { return (m_nFlags1 & F1_CHILD_COMBINE) != 0; }
  void SetChildCombine(bool bOn) { SetFlag(m_nFlags1, F1_CHILD_COMBINE, bOn); }
  // Drawn as a tool-bar-like button without the icon column.
  bool IsCompact() const { return (m_nFlags1 & F1_COMPACT) != 0; }
  bool IsRowEnd() const { return (m_nFlags1 & F1_ROW_END) != 0; }
  void SetRowEnd(bool bOn) { SetFlag(m_nFlags1, F1_ROW_END, bOn); }
  bool IsDefault() const { return (m_nFlags1 & F1_DEFAULT) != 0; }
  bool IsPopupDisabled() const { return (m_nFlags1 & F1_POPUP_DISABLED) != 0; }
  void SetPopupDisabled(bool bOn) { SetFlag(m_nFlags1, F1_POPUP_DISABLED, bOn); }
  // Enabled whatever the update handlers say.
  bool IsEnabledAlways() const { return (m_nFlags2 & F2_ENABLED_ALWAYS) != 0; }
  void SetEnabledAlways(bool bOn) { SetFlag(m_nFlags2, F2_ENABLED_ALWAYS, bOn); }
  // Drawn like an item of a ribbon application menu.
  bool IsLargeStyle() const { return (m_nFlags2 & F2_LARGE_STYLE) != 0; }
  void SetLargeStyle(bool bOn) { SetFlag(m_nFlags2, F2_LARGE_STYLE, bOn); }
  bool IsForceEnabled() const { return (m_nFlags2 & F2_FORCE_ENABLED) != 0; }
  void SetForceEnabled(bool bOn) { SetFlag(m_nFlags2, F2_FORCE_ENABLED, bOn); }
  // Twice the text height when there is no description text.
  bool IsTall() const { return (m_nFlags2 & F2_TALL) != 0; }
  void SetTall(bool bOn) { SetFlag(m_nFlags2, F2_TALL, bOn); }
  bool IsChecked() const { return (m_nFlags2 & F2_CHECKED) != 0; }
  bool IsRadio() const { return (m_nFlags2 & F2_RADIO) != 0; }
  bool IsIndeterminate() const { return (m_nFlags2 & F2_INDETERMINATE) != 0; }
  // The enabled bit alone, whatever the item is.
  bool IsEnabledBit() const { return (m_nFlags2 & F2_ENABLED) != 0; }
  // The check mark shown by an item with a click callback.
  bool IsCheckBoxChecked() const { return (m_nFlags3 & F3_CHECK_BOX_CHECKED) != 0; }
  void SetCheckBoxChecked(bool bOn) { SetFlag(m_nFlags3, F3_CHECK_BOX_CHECKED, bOn); }
  // Not bound to the command manager: the item keeps its own texts and state.
  bool IsUnbound() const { return (m_nFlags3 & F3_UNBOUND) != 0; }
  void SetUnbound(bool bOn) { SetFlag(m_nFlags3, F3_UNBOUND, bOn); }
  // A non-empty icon is shown without the text.
  bool IsIconOnly() const { return (m_nFlags3 & F3_ICON_ONLY) != 0; }
  void SetIconOnly(bool bOn) { SetFlag(m_nFlags3, F3_ICON_ONLY, bOn); }
  bool IsForcedDefault() const { return (m_nFlags3 & F3_FORCED_DEFAULT) != 0; }
  void SetForcedDefaultBit(bool bOn) { SetFlag(m_nFlags3, F3_FORCED_DEFAULT, bOn); }

// Attributes: callbacks and in-place field
  PFN_COMMAND_CALLBACK GetCommandCallback() const;
  void SetCommandCallback(PFN_COMMAND_CALLBACK pfn) { m_pfnCommandCallback = pfn; }
  PFN_CLICK_CALLBACK GetClickCallback() const { return m_pfnClickCallback; }
  void SetClickCallback(PFN_CLICK_CALLBACK pfn) { m_pfnClickCallback = pfn; }
  bool HasClickCallback() const { return !IsSeparator() && m_pfnClickCallback != NULL; }
  // A bound text makes the item an in-place field.
  bool IsInplaceEdit() const { return m_pInplaceText != NULL; }
  // Binds the field to the text (null: no field) with its callbacks, cookie
  // and width.
  void SetInplaceEdit(CString* pText, PFN_INPLACE_VALIDATE pfnValidate,
                      PFN_INPLACE_COMMIT pfnCommit, PFN_INPLACE_HOOK pfnHook,
                      LPARAM lParamCookie, INT nFieldWidth);
  CString* GetInplaceBoundText() const { return m_pInplaceText; }
  PFN_INPLACE_VALIDATE GetInplaceValidateCallback() const { return m_pfnInplaceValidate; }
  PFN_INPLACE_COMMIT GetInplaceCommitCallback() const { return m_pfnInplaceCommit; }
  PFN_INPLACE_HOOK GetInplaceHookCallback() const { return m_pfnInplaceHook; }
  LPARAM GetInplaceCookie() const { return m_lParamInplaceCookie; }
  INT GetInplaceEditWidth() const { return m_nInplaceWidth; }
  bool IsInplaceEditEnabled() const { return (m_nInplaceFlags & FI_ENABLED) != 0; }
  void EnableInplaceEdit(bool bOn) { SetFlag(m_nInplaceFlags, FI_ENABLED, bOn); }
  CWnd*& GetInplaceEditWndRef() { return m_pInplaceWnd; }
  CWnd* GetInplaceEditWnd() const { return m_pInplaceWnd; }
  // Drops the field's own uncommitted text, then, for an in-place item and
  // a non-null text, holds that text as its own.
  void SetInplaceEditText(LPCTSTR lpszText);
  // Where the edit goes inside the item rectangle: the field width at the
  // item's right end (left end right to left), inside by 1 pixel at the
  // side and 2 at top and bottom; a sub-menu keeps its drop-down button
  // beside it.
  CRect CalcInplaceEditRect(const RECT& rcItem, bool bRightToLeft) const;
  // Makes the item's edit in the popup at the rectangle (client): the
  // receiver's own control when it answers g_nMsgCreateInplaceEdit, else
  // the library's edit. False when neither came to be.
  bool CreateInplaceEdit(CExtPopupMenuWnd* pPopup, const RECT& rcEdit);

// Operations
  // A sub-menu item is enabled unless it is marked disabled or its command
  // says so; a separator never; a command by its enabled bits.
  bool IsEnabled() const;
  // Each returns the previous value.
  bool Enable(bool bOn);
  bool Check(bool bOn);
  bool SetRadio(bool bOn);
  bool SetIndeterminate(bool bOn);
  // Change the bit and re-measure, only when the value changes.
  void SetCompact(bool bOn);
  void SetDefault(bool bOn);
  // A command can be delivered; a sub-menu only through its customize node.
  bool IsExecutable() const;
  // False for unbound items, else whether the child shows nothing.
  bool AreAllSubItemsHidden() const;

  // Turns the item into a separator at the index (destroying a sub-menu).
  void SetSeparator(INT nIndex);
  // Turns the item into a sub-menu with the text and icon: pPopup, or a new
  // empty popup when null.
  void SetPopup(INT nIndex, LPCTSTR lpszText, const CExtCmdIcon& icon,
                CExtPopupMenuWnd* pPopup = NULL);
  // A new empty child popup with the item's receiver.
  void CreateSubMenu();
  // Closes and deletes the child popup.
  void DestroySubMenu();
  // Binds the item to the command item; false (and an unplaced separator)
  // for an id of 0 or with the top bit set.
  bool UpdateFromCmdItem(const CExtCmdItem* pCmdItem, INT nIndex);
  // Fills the item from the entry of the menu at the position; false when
  // the entry cannot be read or its command is not in the profile.
  bool UpdateFromMenuItem(HWND hWndCmdReceiver, HMENU hMenu, INT nPos, bool bNoRefToCmdMngr);
  // Fills the item from a command-tree node at the index: a field edited in
  // place, a sub-menu for a container, a separator for id 0 or a command;
  // the node's hook may fill it instead. False for a command id the command
  // manager refuses; the record stays as far as it was filled.
  bool UpdateFromCmdTreeNode(HWND hWndCmdReceiver, CExtCustomizeCmdTreeNode* pNode, INT nIndex,
                             CExtPopupMenuWnd* pParentPopup = NULL);
  // The command of the node as a plain item: separator for an effective id
  // of 0, false for an id the command manager refuses.
  bool UpdateFromCmdTreeNodeAsCommand(HWND hWndCmdReceiver, CExtCustomizeCmdTreeNode* pNode,
                                      CExtPopupMenuWnd* pParentPopup);
  // Makes the item the in-place field of the node's text (enabled unless the
  // node is read-only), shown, and measures it.
  void BindNodeField(CExtCustomizeCmdTreeNode* pNode);
  // Splits at the first TAB: what follows becomes the accelerator text.
  bool SetText(LPCTSTR lpszText);
  void SetTextOnly(LPCTSTR lpszText);
  void SetAccelText(LPCTSTR lpszText);
  bool SetAccelTextAlways(LPCTSTR lpszText);
  // Only for sub-menu and unbound items: an empty icon empties the own icon.
  bool SetIcon(const CExtCmdIcon& icon);
  void UpdateMnemonic();
  // Measures the item with the painter (null: the installed one).
  void MeasureItem(CExtPaintManager* pPM = NULL);

 private:
  friend class CExtPopupMenuWnd;
  enum : BYTE {
    F1_SELECTED = 0x01,
    F1_DISPLAYED = 0x02,
    F1_FORCE_DISPLAYED = 0x04,
    F1_CHILD_COMBINE = 0x08,
    F1_COMPACT = 0x10,
    F1_ROW_END = 0x20,
    F1_DEFAULT = 0x40,
    F1_POPUP_DISABLED = 0x80,
  };
  enum : BYTE {
    F2_ENABLED_ALWAYS = 0x01,
    F2_LARGE_STYLE = 0x02,
    F2_FORCE_ENABLED = 0x04,
    F2_TALL = 0x08,
    F2_CHECKED = 0x10,
    F2_RADIO = 0x20,
    F2_ENABLED = 0x40,
    F2_INDETERMINATE = 0x80,
  };
  enum : BYTE {
    F3_CHECK_BOX_CHECKED = 0x01,
    F3_UNBOUND = 0x02,
    F3_ICON_ONLY = 0x04,
    F3_FORCED_DEFAULT = 0x08,
    // The upper four bits are not part of the record.
    F3_RECORD_BITS = 0x0F,
  };
  enum : BYTE { FI_ENABLED = 0x01, FI_OWN_TEXT = 0x02 };

  static void SetFlag(BYTE& nFlags, BYTE nBit, bool bOn) {
    nFlags = bOn ? BYTE(nFlags | nBit) : BYTE(nFlags & ~nBit);
  }
  // Copies every field; the tip text and the indents only with bAll.
  void CopyFrom(const MENUITEMDATA& other, bool bAll);
  // The profile of the item's receiver, or null.
  LPCTSTR GetProfileName() const;

  CExtCustomizeCmdTreeNode* m_pCmdNode;
  CExtPopupMenuWnd* m_pSubMenu;
  INT m_nIndex;
  UINT m_nCmdID;
  CString m_sText;
  CString m_sAccelText;
  CString m_sTipText;
  CString m_sDescription;
  CExtCmdIcon m_icon;
  INT m_nWidth;
  INT m_nHeight;
  RECT m_rcOuter;
  RECT m_rcInner;
  INT m_nIconAreaWidth;
  INT m_nIndentLeft;
  INT m_nIndentTop;
  INT m_nIndentRight;
  INT m_nIndentBottom;
  BYTE m_nFlags1;
  BYTE m_nFlags2;
  BYTE m_nFlags3;
  PFN_COMMAND_CALLBACK m_pfnCommandCallback;
  PFN_CLICK_CALLBACK m_pfnClickCallback;
  INT m_nMnemonic;
  HWND m_hWndCmdReceiver;
  CWnd* m_pInplaceWnd;
  CString* m_pInplaceText;
  PFN_INPLACE_VALIDATE m_pfnInplaceValidate;
  PFN_INPLACE_COMMIT m_pfnInplaceCommit;
  PFN_INPLACE_HOOK m_pfnInplaceHook;
  LPARAM m_lParamInplaceCookie;
  INT m_nInplaceWidth;
  BYTE m_nInplaceFlags;
  CString m_sInplaceText;
  DWORD_PTR m_nOwnerValue;
  CExtPopupMenuWnd* m_pOwner;
};
