#pragma once
// CExtToolBoxWnd: a scrolling palette of tools in groups, and the base of the
// ribbon gallery window. Its groups and their items are records of one
// class, TOOLBOX_ITEM_DATA, under an invisible root record the window owns:
// the root's children are the groups, theirs the items.
//
// The records keep their links, flags (with the exclusive selection and
// expansion and the window's hot record), relations and removal.
// FIXME: layout, painting of the items, scrolling, the accordion, tips, the
// mouse, the keyboard and the records' state animation come with the tool
// box work; until then the window paints the expand glyph of a caption.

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
    STYLE_KEYS_ACROSS_GROUPS = 0x00008000,  // up and down move across groups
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
      FLAG_HOT = 0x0004,             // under the mouse; one per window
      FLAG_SELECTED = 0x0008,        // one among siblings
      FLAG_EXPANDED = 0x0010,        // the expanded group in the accordion,
                                     // the active one in the tree; one
                                     // among siblings
      FLAG_COLLAPSING = 0x0020,      // while the accordion slides
      FLAG_PRESSED = 0x0040,
      FLAG_MARK_EXPANDED = 0x0080,   // layout: the expanded group
      FLAG_MARK_AFTER_EXPANDED = 0x0100,  // layout: the group after it
      FLAG_LIST_VIEW = 0x0200,       // a group showing its items as a list
      FLAG_ROW_END = 0x0400,         // layout: the item ends a row of icons
      FLAG_DARK_SHADOW = 0x0800,
      FLAG_SHADOW = 0x1000,
      FLAG_EDITABLE = 0x2000,        // the text can be edited in place
      FLAG_TREE_EXPANDED = 0x4000,   // a group expanded in the tree mode
      FLAGS_DEFAULT = FLAG_VISIBLE | FLAG_ENABLED | FLAG_LIST_VIEW,
    };
    // Relation codes of GetRelatedItem.
    enum : INT {
      RELATION_SIBLING = 1,       // the count-th sibling (back when negative)
      RELATION_CHILD = 2,         // the same from the first child
      RELATION_PARENT = 3,
      RELATION_FIRST_SIBLING = 4,
      RELATION_LAST_SIBLING = 5,
      RELATION_FIRST_CHILD = 6,
      RELATION_LAST_CHILD = 7,
      RELATION_VERTICAL = 8,      // the item above (count < 0) or below
      RELATION_ROW_START = 9,
      RELATION_ROW_END = 10,
      RELATION_PAGE_UP = 11,
      RELATION_PAGE_DOWN = 12,
    };

    TOOLBOX_ITEM_DATA(CExtToolBoxWnd* pWnd, TOOLBOX_ITEM_DATA* pParent);
    virtual ~TOOLBOX_ITEM_DATA();

    virtual CExtCmdIcon* GetIcon();
    virtual void SetIcon(const CExtCmdIcon& icon);
    virtual LPCTSTR GetText() const;
    virtual void SetText(LPCTSTR lpszText);
    // A record related to this one by a relation code; null when there is
    // none (see the codes). With bVisibleOnly only visible records count.
    // FIXME: page up and down (11, 12) need the items area of the tool
    // box's layout; they answer the record itself until it exists.
    virtual TOOLBOX_ITEM_DATA* GetRelatedItem(INT nRelation, INT nCount = 0,
                                              bool bVisibleOnly = false);
    // Siblings before this record in its row of icons; 0 for groups and in
    // list groups.
    virtual INT GetColumnInRow(bool bVisibleOnly = false);
    virtual INT GetIndexInParent(bool bVisibleOnly = false) const;
    virtual DWORD GetFlags() const;
    // The flags become (old & ~dwRemove) | dwAdd; returns the old flags.
    // The selection (0x8) and the expansion (0x10) stay exclusive among
    // siblings and are reported to the window; the window's hot record is
    // the one record with 0x4.
    // FIXME: hot, selected and pressed changes cross-fade through the
    // animation client once the tool box paints its items.
    virtual DWORD ModifyFlags(DWORD dwAdd, DWORD dwRemove);
    virtual INT GetChildCount(bool bVisibleOnly = false) const;
    virtual INT GetSiblingCount(bool bVisibleOnly = false) const;
    // Deletes the children, each reported to the window.
    virtual void RemoveAllChildren();
    // Deletes the record and its children: the window forgets it (hot,
    // pressed, expanded, collapsing) and hears of it; with bUnlink its
    // neighbours are linked to each other.
    virtual void Remove(bool bUnlink = true);
    virtual CExtToolBoxWnd* GetToolBoxWnd() const;
    // 0 with flag 0x10, -1 when an earlier sibling has it, else 1.
    virtual INT GetSideOfExpanded() const;
    // The first visible child with flag 0x8.
    virtual TOOLBOX_ITEM_DATA* GetSelectedChild();
    // Has a parent and flag 0x1, and the parent is the root or visible.
    virtual bool IsVisibleInTree() const;
    // The window's font for the record (CExtToolBoxWnd::GetItemFont).
    virtual HFONT GetFont();
    virtual LPARAM GetUserData() const;
    virtual void SetUserData(LPARAM lParam);

   private:
    friend class CExtToolBoxWnd;
    bool IsGroup() const { return m_pParent != NULL && m_pParent->m_pParent == NULL; }
    bool IsVisible(bool bVisibleOnly) const {
      return !bVisibleOnly || (m_dwFlags & FLAG_VISIBLE) != 0;
    }
    // An item of a group that shows its items as rows of icons.
    bool InIconGroup() const {
      return m_pParent != NULL && !IsGroup() && (m_pParent->m_dwFlags & FLAG_LIST_VIEW) == 0;
    }
    TOOLBOX_ITEM_DATA* RowStart();
    TOOLBOX_ITEM_DATA* RowEnd();
    // The item nColumn (visible) steps into the row starting at pStart,
    // clamped to the row's end.
    static TOOLBOX_ITEM_DATA* StepInRow(TOOLBOX_ITEM_DATA* pStart, INT nColumn,
                                        bool bVisibleOnly);
    TOOLBOX_ITEM_DATA* VerticalNeighbour(bool bDown, bool bVisibleOnly);
    // Clears the flag directly on the first other sibling that has it
    // (earlier siblings first, nearest first); that sibling or null.
    TOOLBOX_ITEM_DATA* ClearOnSiblings(DWORD dwFlag);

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
  // Removes a record (not the root) with its children.
  virtual void RemoveItem(TOOLBOX_ITEM_DATA* pItem, bool bUpdate = false);
  // The record with flag 0x4, the one the mouse button is held on, the
  // expanded and the collapsing group; null when none.
  TOOLBOX_ITEM_DATA* GetHotItem() const { return m_pItemHot; }
  TOOLBOX_ITEM_DATA* GetPressedItem() const { return m_pItemPressed; }
  void SetPressedItem(TOOLBOX_ITEM_DATA* pItem) { m_pItemPressed = pItem; }
  TOOLBOX_ITEM_DATA* GetExpandedItem() const { return m_pItemExpanded; }
  TOOLBOX_ITEM_DATA* GetCollapsingItem() const { return m_pItemCollapsing; }

// Notifications (nothing here; for subclasses)
  virtual void OnItemSelectionChanged(TOOLBOX_ITEM_DATA* /*pOld*/, TOOLBOX_ITEM_DATA* /*pNew*/) {}
  virtual void OnItemExpandedChanged(TOOLBOX_ITEM_DATA* /*pOld*/, TOOLBOX_ITEM_DATA* /*pNew*/) {}
  virtual void OnItemHoverChanged(TOOLBOX_ITEM_DATA* /*pOld*/, TOOLBOX_ITEM_DATA* /*pNew*/) {}
  virtual void OnItemRemoved(TOOLBOX_ITEM_DATA* /*pItem*/) {}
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
  TOOLBOX_ITEM_DATA* m_pItemHot;
  TOOLBOX_ITEM_DATA* m_pItemPressed;
  TOOLBOX_ITEM_DATA* m_pItemExpanded;
  TOOLBOX_ITEM_DATA* m_pItemCollapsing;
};
