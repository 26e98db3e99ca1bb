#pragma once
// CExtCustomizeCmdTreeNode: one node of the customizable command tree that
// menus, tool bars and the ribbon are built from: a command id (the basic
// id it was created with and the effective id it runs), flag bits, the
// texts shown for it, a user value, the sizes and text of a field, and its
// children, which it owns.
//
// Nodes are serializable: the customization state stores the trees, and a
// child comes back as the class it was stored as.

#include "classlib/CArray.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtCmdIcon.h"
// The menu item record the two menu hooks take.
#include "uilib/menus/CExtPopupMenuWnd.h"

class CExtCmdItem;
class CExtCmdProfile;
class CArchive;
class CWnd;
class CExtCustomizeSite;
class CExtCustomizeCommandListBox;

class CExtCustomizeCmdTreeNode : public CObject {
  DECLARE_SERIAL(CExtCustomizeCmdTreeNode)

 public:
  // Flag bits; the two lowest bits hold the display style.
  enum : DWORD {
    FLAG_DISPLAY_STYLE_MASK = 0x00000003,
    FLAG_CONTAINER = 0x00000004,
    FLAG_POPUP = 0x00000008,        // opens a sub-menu made of its children
    FLAG_BEGIN_GROUP = 0x00000010,
    FLAG_MDI_WINDOW_LIST = 0x00000020,
    FLAG_DROP_DOWN = 0x00000040,    // a command with a drop-down part
    FLAG_AUTO_CHANGE = 0x00000080,  // the drop-down's last choice becomes the command
    FLAG_KEEP_HORIZONTAL = 0x00000100,
    FLAG_STATE_100000 = 0x00000200,
    FLAG_HIDDEN = 0x00000400,
    FLAG_TEXT_FIELD = 0x00000800,
    FLAG_FIELD_READ_ONLY = 0x00001000,
    FLAG_COMBO_FIELD = 0x00002000,
    FLAG_RESIZABLE_FIELD = 0x00004000,
    FLAG_COLOR_OPTION_1 = 0x00010000,
    FLAG_COLOR_OPTION_2 = 0x00020000,
    FLAG_STATE_4000 = 0x00008000,
    FLAG_CTRL_WHEN_VERTICAL = 0x00040000,
    FLAG_DATE_FIELD = 0x00080000,
    FLAG_UNDO_REDO = 0x00100000,
    FLAG_CHECK_BOX = 0x02000000,
    FLAG_RADIO_BOX = 0x04000000,
    // Menu bits: a menu item drawn as the default one, and a tall one.
    FLAG_DEFAULT_ITEM = 0x08000000,
    FLAG_TALL_ITEM = 0x10000000,
    // The colour button keeps the node's top bit; 0x8000 mirrors a command
    // state bit, so menus read the colour kind only through this name.
    FLAG_COLOR = 0x80000000,
    // Any field kind.
    FLAG_ANY_FIELD = FLAG_TEXT_FIELD | FLAG_COMBO_FIELD | FLAG_DATE_FIELD,
  };

  // A null text is empty; a null or empty icon gives no own icon.
  explicit CExtCustomizeCmdTreeNode(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                    CExtCustomizeCmdTreeNode* pParentNode = NULL,
                                    DWORD dwFlags = 0, LPCTSTR lpszTextToolbar = NULL,
                                    LPCTSTR lpszTextMenu = NULL, LPCTSTR lpszTextName = NULL,
                                    DWORD dwUserData = 0, const CExtCmdIcon* pIcon = NULL,
                                    int nFieldWidth = 100, int nDropDownWidth = -2,
                                    int nDropDownHeight = 250);
  // Deletes the children.
  ~CExtCustomizeCmdTreeNode() override;
  CExtCustomizeCmdTreeNode(const CExtCustomizeCmdTreeNode&) = delete;
  CExtCustomizeCmdTreeNode& operator=(const CExtCustomizeCmdTreeNode&) = delete;

// Attributes: ids and flags
  UINT GetCmdId(bool bEffective = true) const {
    return bEffective ? m_nCmdIdEffective : m_nCmdIdBasic;
  }
  // Sets the effective id, and the basic id too unless bEffectiveOnly;
  // returns the old effective id.
  UINT SetCmdId(UINT nCmdId, bool bEffectiveOnly = true);
  DWORD GetFlags() const { return m_dwFlags; }
  // The flags become (flags | dwAdd) & ~dwRemove; returns the old flags.
  DWORD ModifyFlags(DWORD dwAdd, DWORD dwRemove = 0);

// Attributes: texts (getters never answer NULL)
  // The first non-empty of the own menu text, the own toolbar text, the
  // command's menu text and the command's toolbar text; else "".
  virtual CString GetMenuText(const CExtCmdItem* pCmdItem = NULL) const;
  // The first non-empty of the own toolbar text, the own menu text, the
  // command's toolbar text and the command's menu text; else "".
  // Display styles 0 and 1 answer "" when the node shows a toolbar icon,
  // unless told to skip that check.
  virtual CString GetToolbarText(const CExtCmdItem* pCmdItem = NULL,
                                 bool bSkipIconCheck = false) const;
  // NULL empties the text.
  virtual void SetMenuText(LPCTSTR lpszText);
  virtual void SetToolbarText(LPCTSTR lpszText);
  LPCTSTR GetNameText() const { return m_sTextName; }
  void SetNameText(LPCTSTR lpszText) { m_sTextName = lpszText != NULL ? lpszText : ""; }
  // The description text of a menu item.
  LPCTSTR GetAuxText() const { return m_sTextAux; }
  void SetAuxText(LPCTSTR lpszText) { m_sTextAux = lpszText != NULL ? lpszText : ""; }
  // The caption of a child popup.
  LPCTSTR GetAuxText2() const { return m_sTextAux2; }
  void SetAuxText2(LPCTSTR lpszText) { m_sTextAux2 = lpszText != NULL ? lpszText : ""; }

// Attributes: icons
  const CExtCmdIcon& GetIcon() const { return m_icon; }
  CExtCmdIcon& GetIcon() { return m_icon; }
  // A field has no toolbar image; others when the icon look-up finds one.
  virtual bool HasToolbarImage(const CExtCmdItem* pCmdItem) const;
  virtual const CExtCmdIcon* GetToolbarIconForDraw(bool bAllowOwnEmpty,
                                                   const CExtCmdItem* pCmdItem) const;
  virtual const CExtCmdIcon* GetToolbarIcon(const CExtCmdItem* pCmdItem,
                                            bool bCommandIconFirst = false) const;
  virtual const CExtCmdIcon* GetMenuIcon(const CExtCmdItem* pCmdItem,
                                         bool bCommandIconFirst = false) const;
  virtual void ResetIcon() { m_icon.Empty(); }

// Attributes: user value and field
  DWORD GetUserData() const { return m_dwUserData; }
  // Returns the old value.
  DWORD SetUserData(DWORD dwUserData);
  int GetFieldWidth() const { return m_nFieldWidth; }
  void SetFieldWidth(int nWidth) { m_nFieldWidth = nWidth; }
  int GetDropDownWidth() const { return m_nDropDownWidth; }
  void SetDropDownWidth(int nWidth) { m_nDropDownWidth = nWidth; }
  int GetDropDownHeight() const { return m_nDropDownHeight; }
  void SetDropDownHeight(int nHeight) { m_nDropDownHeight = nHeight; }
  // The current text of a text or combo field; menu fields edit it in
  // place through a pointer to it.
  CString& GetFieldText() { return m_sFieldText; }
  const CString& GetFieldText() const { return m_sFieldText; }

// Attributes: the tree
  CExtCustomizeCmdTreeNode* GetParentNode() const { return m_pParentNode; }
  // Returns the old parent.
  CExtCustomizeCmdTreeNode* SetParentNode(CExtCustomizeCmdTreeNode* pParentNode);
  int GetChildCount() const { return int(m_arrChildren.GetSize()); }
  // Throws the invalid-argument exception for an index out of range.
  CExtCustomizeCmdTreeNode* GetChildAt(int nIndex) const;
  // The index of a direct child; -1 when pNode is not one.
  int GetChildIndex(const CExtCustomizeCmdTreeNode* pNode) const;

  // A container: flag 0x4, a field-like or colour kind, or children.
  virtual bool IsContainer() const;
  // This node lies on the other's parent chain (false for NULL or itself).
  virtual bool IsAncestorOf(const CExtCustomizeCmdTreeNode* pNode) const;
  // The node's index in its parent; -1 for a root.
  int GetOwnIndex() const;

// Operations
  // The deepest tree an archive may hold, the root being level 1. Loading
  // or storing a deeper tree raises the archive exception before the next
  // level is entered, so that a hostile archive (a long chain of only
  // children) cannot exhaust a thread's stack; a loaded node stays as it
  // was. Far above any real menu; a load this deep takes about 100 KB of
  // stack in a debug build, a tenth of the least a thread is given (1 MB).
  enum : int { ARCHIVE_DEPTH_LIMIT = 256 };
  // Stores or loads the node and its subtree; a refused load changes nothing.
  void Serialize(CArchive& ar) override;
  // Copies ids, flags, texts, user data, icon, field sizes and field text,
  // and deep copies of the other node's children; the parent stays.
  virtual void AssignFrom(const CExtCustomizeCmdTreeNode* pOther);
  virtual void InitFromCmdItem(const CExtCmdItem* pCmdItem, const CExtCmdIcon* pIcon = NULL);
  // Replaces the children by deep clones of the other node's; returns the
  // other's child count.
  virtual int CopyChildrenFrom(CExtCustomizeSite* pSite, const CExtCustomizeCmdTreeNode* pOther);
  // Ids, flags, the three main texts, user data, icon and field sizes; no
  // aux texts, no field text, no parent. Made by the site when given.
  virtual CExtCustomizeCmdTreeNode* CloneNode(CExtCustomizeSite* pSite = NULL,
                                              bool bDeep = false) const;
  // The children become the menu's items, registered in the frame's
  // profile; false when an item cannot be read or has no valid command.
  virtual bool BuildFromMenu(CWnd* pFrame, CExtCustomizeSite* pSite, HMENU hMenu,
                             bool bFromFirstSubMenu = false);
  virtual void InsertChild(CExtCustomizeSite* pSite, CExtCustomizeCmdTreeNode* pNode,
                           int nIndex = -1) {
    InsertChildAt(pSite, pNode, nIndex);
  }
  // Takes the child at the index (negative or past the end: appended),
  // becomes its parent and a container, and tells the site when given.
  virtual void InsertChildAt(CExtCustomizeSite* pSite, CExtCustomizeCmdTreeNode* pNode,
                             int nIndex = -1);
  // Deletes the children from nStart, nCount of them (negative: to the
  // end); returns how many went.
  virtual int RemoveChildren(int nStart = 0, int nCount = -1);
  // Deletes this node from its parent; with the flag the node after it
  // loses its group flag.
  virtual void RemoveFromParent(bool bClearNextGroup = false);
  // The flags in the mask stay with the positions. An index out of range
  // throws the invalid-argument exception.
  virtual void SwapChildren(int nIndexA, int nIndexB, DWORD dwPositionMask = 0);
  virtual int RemoveChildrenByCmdRange(UINT nFirst, UINT nLast, bool bEffective = true,
                                       bool bRecursive = false);
  // Mode 0 the toolbar text, 1 the menu text, 2 the name text. Searches
  // start after (forward) or before (backward) the start index; -1 when
  // none.
  virtual int FindChildByTextForward(LPCTSTR lpszText, int nMode = 0, int nStart = -1) const;
  virtual int FindChildByCmdIdForward(UINT nCmdID, int nStart = -1, bool bEffective = true) const;
  virtual int FindChildByTextBackward(LPCTSTR lpszText, int nMode = 0, int nStart = -1) const;
  virtual int FindChildByCmdIdBackward(UINT nCmdID, int nStart = -1, bool bEffective = true) const;
  virtual bool RegisterCommandsInProfile(CExtCmdProfile* pProfile, bool bRegister = true);
  virtual bool SyncIconWithProfile(CExtCmdProfile* pProfile, bool bRegister = true);

  // A deep copy of any node class through an archive; NULL on failure.
  static CExtCustomizeCmdTreeNode* CloneBySerialization(const CExtCustomizeCmdTreeNode* pNode);
  CExtCustomizeCmdTreeNode* SearchNodeByCmdId(UINT nCmdID, int nStart = -1, bool bEffective = true,
                                              bool bRecursive = true);
  bool RegisterCommandsForWindow(HWND hWnd, bool bRegister = true);
  // A row of the command list for this node (bAddSelf) at the index
  // (negative: appended), then, with bRecurse, rows for every descendant,
  // appended in tree order.
  void AddToCommandListBox(CExtCustomizeCommandListBox* pList, int nIndex = -1,
                           bool bAddSelf = true, bool bRecurse = false);
  // The text and icon a tip or a command row shows for the node. False when
  // the site refuses to customize the command. The text (when asked for) is
  // the command's display text, else the node's toolbar or menu text, with
  // line breaks and tabs made blanks and every "&" removed; the icon (when
  // asked for) is the command's icon in the tip owner's profile, scaled to
  // cx by cy when both are positive.
  virtual bool GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite,
                                const CExtCmdItem* pCmdItem, CString* pText, CExtCmdIcon* pIcon,
                                int cx, int cy) const;

// Overrideables
  // Asked first when a popup menu item is made for the node; true means the
  // node filled the item itself. Nothing by default.
  virtual bool OnQueryNodeOption(CExtPopupMenuWnd::MENUITEMDATA* pItem, HWND hWndCmdReceiver, int nIndex,
                                 CExtPopupMenuWnd* pParentPopup);
  // Called while a popup menu command item is made for the node; nothing by
  // default (a gallery node makes its popup here).
  virtual void OnPrepareItemPopup(CExtPopupMenuWnd::MENUITEMDATA* pItem, HWND hWndCmdReceiver, int nIndex,
                                  CExtPopupMenuWnd* pParentPopup);

 protected:
// Implementation
  // How many node levels this thread is storing or loading now: more than 0
  // while a node's Serialize runs for the child of another, which a refused
  // load discards whole.
  static int GetArchiveDepth();

 private:
  UINT m_nCmdIdBasic;
  UINT m_nCmdIdEffective;
  DWORD m_dwFlags;
  CExtCustomizeCmdTreeNode* m_pParentNode;
  CArray<CExtCustomizeCmdTreeNode*, CExtCustomizeCmdTreeNode*> m_arrChildren;
  CString m_sTextToolbar;
  CString m_sTextMenu;
  CString m_sTextName;
  CString m_sTextAux;
  CString m_sTextAux2;
  DWORD m_dwUserData;
  int m_nFieldWidth;
  int m_nDropDownWidth;
  int m_nDropDownHeight;
  CString m_sFieldText;
  CExtCmdIcon m_icon;
};
