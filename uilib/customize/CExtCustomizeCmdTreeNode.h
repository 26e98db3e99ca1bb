#pragma once
// CExtCustomizeCmdTreeNode: one node of the customizable command tree that
// menus, tool bars and the ribbon are built from: a command id (the basic
// id it was created with and the effective id it runs), flag bits, the
// texts shown for it, a user value, the sizes and text of a field, and its
// children, which it owns.
//
// FIXME: what popup menus read and build from stands (ids, flags, texts,
// user value, field sizes and text, the children); cloning, serialization,
// icons, searches and the command-profile registration come with the
// customization work.

#include "classlib/CArray.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"
// The menu item record the two menu hooks take.
#include "uilib/menus/CExtPopupMenuWnd.h"

class CExtCmdItem;
class CExtCustomizeSite;

class CExtCustomizeCmdTreeNode : public CObject {
  DECLARE_DYNCREATE(CExtCustomizeCmdTreeNode)

 public:
  // Flag bits; the two lowest bits hold the display style.
  enum : DWORD {
    FLAG_DISPLAY_STYLE_MASK = 0x00000003,
    FLAG_CONTAINER = 0x00000004,
    FLAG_BEGIN_GROUP = 0x00000010,
    FLAG_DROP_DOWN = 0x00000040,    // a command with a drop-down part
    FLAG_AUTO_CHANGE = 0x00000080,  // the drop-down's last choice becomes the command
    FLAG_TEXT_FIELD = 0x00000800,
    FLAG_FIELD_READ_ONLY = 0x00001000,
    FLAG_COMBO_FIELD = 0x00002000,
    FLAG_RESIZABLE_FIELD = 0x00004000,
    FLAG_COLOR_OPTION_1 = 0x00010000,
    FLAG_COLOR_OPTION_2 = 0x00020000,
    FLAG_DATE_FIELD = 0x00080000,
    FLAG_UNDO_REDO = 0x00100000,
    // Menu bits: a menu item drawn as the default one, and a tall one.
    FLAG_DEFAULT_ITEM = 0x08000000,
    FLAG_TALL_ITEM = 0x10000000,
    // The colour button keeps the node's top bit; 0x8000 mirrors a command
    // state bit, so menus read the colour kind only through this name.
    FLAG_COLOR = 0x80000000,
    // Any field kind.
    FLAG_ANY_FIELD = FLAG_TEXT_FIELD | FLAG_COMBO_FIELD | FLAG_DATE_FIELD,
  };

  explicit CExtCustomizeCmdTreeNode(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                    DWORD dwFlags = 0);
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
  // FIXME: display styles 0 and 1 answer "" when the node shows an icon,
  // once nodes have icons.
  virtual CString GetToolbarText(const CExtCmdItem* pCmdItem = NULL) const;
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

// Operations
  // Takes the child at the index (negative or past the end: appended),
  // becomes its parent and a container, and tells the site when given.
  virtual void InsertChildAt(CExtCustomizeSite* pSite, CExtCustomizeCmdTreeNode* pNode,
                             int nIndex = -1);
  // Deletes the children from nStart, nCount of them (negative: to the
  // end); returns how many went.
  virtual int RemoveChildren(int nStart = 0, int nCount = -1);

// Overrideables
  // Asked first when a popup menu item is made for the node; true means the
  // node filled the item itself. Nothing by default.
  virtual bool OnQueryNodeOption(CExtPopupMenuWnd::MENUITEMDATA* pItem, HWND hWndCmdReceiver, int nIndex,
                                 CExtPopupMenuWnd* pParentPopup);
  // Called while a popup menu command item is made for the node; nothing by
  // default (a gallery node makes its popup here).
  virtual void OnPrepareItemPopup(CExtPopupMenuWnd::MENUITEMDATA* pItem, HWND hWndCmdReceiver, int nIndex,
                                  CExtPopupMenuWnd* pParentPopup);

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
};
