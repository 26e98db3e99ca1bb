#pragma once
// CExtTabWnd: the self-drawn tab strip, and CExtTabMdiWnd, the document tab
// strip of an MDI frame (which relays system changes for a frame that has
// neither a status bar nor an outer dock bar).
//
// The item model stands: items with their styles and groups, insertion,
// selection and the strip style.
// FIXME: the window (creation, layout, painting, input, tips) comes with the
// tab-strip work.

#include "classlib/CArray.h"
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CExtTabWnd : public CWnd {
  DECLARE_DYNAMIC(CExtTabWnd)

 public:
  // Strip style bits the painters read.
  enum : DWORD {
    STYLE_ORIENT_MASK = 0x00000003,  // 0 top, 1 bottom, 2 left, 3 right
    STYLE_INVERT_VERT_FONT = 0x00000020,
    STYLE_GROUPED = 0x00000080,
    STYLE_CENTERED_TEXT = 0x00001000,
    STYLE_HIDE_ICONS = 0x02000000,
  };
  enum : DWORD {
    ORIENT_TOP = 0,
    ORIENT_BOTTOM = 1,
    ORIENT_LEFT = 2,
    ORIENT_RIGHT = 3,
  };
  // Item style bits.
  enum : DWORD {
    ITEM_HIDDEN = 0x01,
    ITEM_GROUP_START = 0x02,
    ITEM_SELECTED = 0x04,
    ITEM_IN_GROUP_ACTIVE = 0x08,
    ITEM_DISABLED = 0x20,
    ITEM_CENTERED_TEXT = 0x40,
  };
  // State flag: the strip answers its parent frame's layout message.
  enum : BYTE { STATE_FRAME_LAYOUT = 0x01 };

  // One tab item, owned by its strip.
  class TAB_ITEM_INFO : public CObject {
   public:
    TAB_ITEM_INFO(CExtTabWnd* pWndTab, TAB_ITEM_INFO* pPrev,
                  TAB_ITEM_INFO* pNext, LPCTSTR lpszText,
                  const CExtCmdIcon* pIcon, DWORD dwStyle, LPARAM lParam);
    virtual ~TAB_ITEM_INFO();

  // Attributes
    CExtTabWnd* GetTabWnd() const { return m_pWndTab; }
    // The effective style: the stored one after the strip's hook.
    DWORD GetItemStyle() const;
    // Returns the previous stored style.
    DWORD ModifyItemStyle(DWORD dwRemove, DWORD dwAdd);
    bool IsVisible() const { return (GetItemStyle() & ITEM_HIDDEN) == 0; }
    bool IsEnabled() const { return (GetItemStyle() & ITEM_DISABLED) == 0; }
    bool IsSelected() const { return (GetItemStyle() & ITEM_SELECTED) != 0; }
    bool IsGroupStart() const { return (GetItemStyle() & ITEM_GROUP_START) != 0; }
    bool IsInGroupActive() const {
      return (GetItemStyle() & ITEM_IN_GROUP_ACTIVE) != 0;
    }
    TAB_ITEM_INFO* GetPrev() const { return m_pPrev; }
    TAB_ITEM_INFO* GetNext() const { return m_pNext; }
    const TAB_ITEM_INFO* GetFirstInGroup() const;
    const TAB_ITEM_INFO* GetLastInGroup() const;
    INT GetIndex() const;
    LPCTSTR GetText() const { return m_sText; }
    CExtCmdIcon& GetIcon() { return m_icon; }
    LPARAM GetLParam() const { return m_lParam; }

   private:
    friend class CExtTabWnd;
    CExtTabWnd* m_pWndTab;
    DWORD m_dwItemStyle;
    CString m_sText;
    CExtCmdIcon m_icon;
    LPARAM m_lParam;
    TAB_ITEM_INFO* m_pPrev;
    TAB_ITEM_INFO* m_pNext;
  };

  CExtTabWnd();
  virtual ~CExtTabWnd();

// Attributes
  DWORD GetStripStyle() const { return m_dwTabWndStyle; }
  // Returns the previous style.
  DWORD ModifyStripStyle(DWORD dwRemove, DWORD dwAdd, bool bUpdate = false);
  DWORD GetOrientation() const { return m_dwTabWndStyle & STYLE_ORIENT_MASK; }
  bool IsHorizontal() const { return GetOrientation() <= ORIENT_BOTTOM; }
  bool IsVertical() const { return !IsHorizontal(); }
  // True while the strip takes part in its parent frame's layout.
  bool IsFrameLayoutMember() const {
    return (m_nStateFlags & STATE_FRAME_LAYOUT) != 0;
  }
  INT GetItemCount() const { return static_cast<INT>(m_arrItems.GetSize()); }
  // Null for an index out of range.
  TAB_ITEM_INFO* GetItem(INT nIndex) const;
  INT GetSelectedIndex() const { return m_nSelIndex; }
  TAB_ITEM_INFO* GetSelectedItem() const { return GetItem(m_nSelIndex); }
  // -1 when the strip does not hold the item.
  INT FindItemIndex(const TAB_ITEM_INFO* pTii) const;
  INT GetVisibleItemCount() const { return m_nVisibleItemCount; }
  // The hit codes of the item under the pointer and of the item being
  // pressed: an item index, or -1 for none.
  INT GetHoverHit() const { return m_nHoverHit; }
  INT GetPushedHit() const { return m_nPushedHit; }

// Operations
  // The update flags ask for a new layout and a repaint, which come with the
  // strip's window.
  // An index below 0 or above the count appends.
  TAB_ITEM_INFO* InsertItem(LPCTSTR lpszText, const CExtCmdIcon* pIcon = NULL,
                            DWORD dwItemStyle = 0, INT nIndex = -1,
                            LPARAM lParam = 0, bool bUpdate = false);
  void RemoveAllItems();
  // -1 clears the selection; returns the previous selection, or the
  // unchanged one when the change is refused.
  INT SelectItem(INT nIndex, bool bEnsureVisible = false, bool bUpdate = false);

// Overrideables
  virtual bool IsMdiTabStrip() const;
  // True for a strip drawn in the notebook style, whose items keep their
  // own frames in every look.
  virtual bool IsOneNoteTabStrip() const;
  // Turns an item's stored style into its effective style; no change here.
  virtual void AdjustEffectiveItemStyle(const TAB_ITEM_INFO* pTii,
                                        DWORD& dwStyle) const;
  virtual void BeforeItemStyleChange(TAB_ITEM_INFO* pTii, DWORD dwOldStyle,
                                     DWORD& dwRemove, DWORD& dwAdd);
  // Asked before (bQuery) and told after a selection change; refusing the
  // query keeps the old selection. Disabled items are refused here.
  virtual bool NotifySelectionChange(INT nOldIndex, INT nNewIndex, bool bQuery);

// Implementation
 protected:
  DWORD m_dwTabWndStyle;
  INT m_nSelIndex;
  INT m_nVisibleItemCount;
  BYTE m_nStateFlags;
  INT m_nHoverHit;
  INT m_nPushedHit;
  CArray<TAB_ITEM_INFO*, TAB_ITEM_INFO*> m_arrItems;
};

class CExtTabMdiWnd : public CExtTabWnd {
  DECLARE_DYNAMIC(CExtTabMdiWnd)

 public:
  CExtTabMdiWnd();
  virtual ~CExtTabMdiWnd();

// CExtTabWnd overrides
  virtual bool IsMdiTabStrip() const;
};
