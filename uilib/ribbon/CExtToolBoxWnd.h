#pragma once
// CExtToolBoxWnd: a scrolling palette of tools in groups, and the base of the
// ribbon gallery window. Its groups and their items are records of one
// class, TOOLBOX_ITEM_DATA, under an invisible root record the window owns:
// the root's children are the groups, theirs the items.
//
// FIXME: only what the painters read stands yet: the record tree with its
// links, icons, texts and flags, the tool box style, the item fonts and the
// expand glyph a group caption shows at its left end. Layout, painting of
// the items, scrolling, the accordion, tips, the mouse and the keyboard
// come with the tool box work.

#include "classlib/CString.h"
#include "uilib/dialogs/CExtScrollWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CDC;

class CExtToolBoxWnd : public CExtScrollWnd {
  DECLARE_DYNCREATE(CExtToolBoxWnd)

 public:
  // Tool box style bits (GetToolBoxStyle).
  enum : DWORD {
    STYLE_TIP_CAPTION = 0x00000001,         // tip on a clipped group caption
    STYLE_TIP_ICON_ITEM = 0x00000002,       // tip on every icon item
    STYLE_TIP_LIST_ITEM = 0x00000004,       // tip on a clipped list item
    STYLE_EXPAND_LIST_ITEM = 0x00000008,    // content-expand popup, list item
    STYLE_EXPAND_CAPTION = 0x00000010,      // content-expand popup, caption
    STYLE_TREE_MODE = 0x00000080,           // else the accordion
    STYLE_CAPTION_GLYPH = 0x00000100,       // plus/minus glyph left on captions
    STYLE_BOLD_CAPTIONS = 0x00000400,
    STYLE_BOLD_ITEMS = 0x00000800,
    STYLE_FLAT_CAPTIONS = 0x00001000,       // captions without a frame
    STYLE_BUTTON_ITEMS = 0x00004000,        // items drawn as push buttons
    STYLE_HIDDEN_CAPTIONS = 0x00010000,     // captions measured as 0 x 0
    STYLE_DEFAULT = 0x0000001F,
  };

  // One group or item. Records are made by the window (InsertItem) and own
  // their children.
  class TOOLBOX_ITEM_DATA {
   public:
    // Flag bits (GetFlags).
    enum : DWORD {
      FLAG_VISIBLE = 0x0001,
      FLAG_ENABLED = 0x0002,
      FLAG_HOT = 0x0004,
      FLAG_SELECTED = 0x0008,
      FLAG_EXPANDED = 0x0010,        // the expanded group in the accordion
      FLAG_PRESSED = 0x0040,
      FLAG_LIST_VIEW = 0x0200,       // a group showing its items as a list
      FLAG_TREE_EXPANDED = 0x4000,   // a group expanded in the tree mode
      FLAGS_DEFAULT = FLAG_VISIBLE | FLAG_ENABLED | FLAG_LIST_VIEW,
    };
    // Relation codes of GetRelatedItem.
    enum : INT { RELATION_SIBLING = 1, RELATION_CHILD = 2, RELATION_PARENT = 3 };

    TOOLBOX_ITEM_DATA(CExtToolBoxWnd* pWnd, TOOLBOX_ITEM_DATA* pParent);
    virtual ~TOOLBOX_ITEM_DATA();

    virtual CExtCmdIcon* GetIcon();
    virtual void SetIcon(const CExtCmdIcon& icon);
    virtual LPCTSTR GetText() const;
    virtual void SetText(LPCTSTR lpszText);
    // RELATION_SIBLING: the nCount-th (visible) sibling after this record,
    // before it for a negative count, the record itself for 0, null when
    // the list ends first; RELATION_CHILD: the same from the first (visible)
    // child; RELATION_PARENT: the parent. Other codes: null.
    // FIXME: the row, page and edge relations come with the tool box's
    // keyboard navigation.
    virtual TOOLBOX_ITEM_DATA* GetRelatedItem(INT nRelation, INT nCount = 0,
                                              bool bVisibleOnly = false);
    virtual DWORD GetFlags() const;
    // The flags become (old & ~dwRemove) | dwAdd; returns the old flags.
    // FIXME: the selection and expansion stay exclusive among siblings,
    // notify the window and animate once the tool box tracks them.
    virtual DWORD ModifyFlags(DWORD dwAdd, DWORD dwRemove);
    virtual INT GetChildCount(bool bVisibleOnly = false) const;
    virtual CExtToolBoxWnd* GetToolBoxWnd() const;
    // The window's font for the record (CExtToolBoxWnd::GetItemFont).
    virtual HFONT GetFont();
    virtual LPARAM GetUserData() const;
    virtual void SetUserData(LPARAM lParam);

   private:
    friend class CExtToolBoxWnd;
    TOOLBOX_ITEM_DATA(const TOOLBOX_ITEM_DATA&) = delete;
    TOOLBOX_ITEM_DATA& operator=(const TOOLBOX_ITEM_DATA&) = delete;

    CExtToolBoxWnd* m_pWnd;  // not owned
    TOOLBOX_ITEM_DATA* m_pParent;
    TOOLBOX_ITEM_DATA* m_pFirstChild;
    TOOLBOX_ITEM_DATA* m_pNext;
    TOOLBOX_ITEM_DATA* m_pPrev;
    CExtCmdIcon m_icon;
    CString m_sText;
    LPARAM m_lParam;
    DWORD m_dwFlags;
  };

  CExtToolBoxWnd();
  ~CExtToolBoxWnd() override;

// Overrideables
  virtual DWORD GetToolBoxStyle() const;
  // The style becomes (old | dwAdd) & ~dwRemove; returns the old style.
  virtual DWORD ModifyToolBoxStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate = false);
  virtual TOOLBOX_ITEM_DATA* GetRootItem();
  // A new record under pParent (null: a group under the root), inserted
  // before the nPos-th child, or appended for a negative or too large nPos.
  virtual TOOLBOX_ITEM_DATA* InsertItem(TOOLBOX_ITEM_DATA* pParent, LPCTSTR lpszText,
                                        const CExtCmdIcon* pIcon = NULL, INT nPos = -1,
                                        bool bUpdate = false);
  virtual void RemoveAllItems(bool bUpdate = false);
  // The painter's bold font for a group caption with STYLE_BOLD_CAPTIONS or
  // an item with STYLE_BOLD_ITEMS, else its base font. The painter owns it.
  virtual HFONT GetItemFont(TOOLBOX_ITEM_DATA* pItem);
  // The expand glyph at the left end of a group caption: the painter's 9 x 9
  // plus box for a collapsed group, the minus box for an expanded one,
  // centred in rc.
  virtual void PaintItemBackground(CDC& dc, TOOLBOX_ITEM_DATA* pItem, const RECT& rc);

 protected:
  DWORD m_dwToolBoxStyle;
  TOOLBOX_ITEM_DATA* m_pRoot;
};
