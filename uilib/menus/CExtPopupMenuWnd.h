#pragma once
// CExtPopupMenuWnd: the library's popup menu, and MENUITEMDATA, one entry
// of it (a command, a separator or a sub-menu).
//
// FIXME: only the item records and the answers the painters read stand yet
// (track flags, parent chain, items, content rectangle); building, layout,
// painting and tracking come with the popup-menu work.

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "uilib/menus/CExtPopupBaseWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

class CExtPopupMenuWnd : public CExtPopupBaseWnd {
  DECLARE_DYNCREATE(CExtPopupMenuWnd)

 public:
  // Track flags the painters and the popup base read.
  enum : DWORD {
    TMF_NO_SNAPSHOT_SHADOW = 0x00001000,
    TMF_FORCE_EXPAND_EFFECT = 0x00100000,
    // A ribbon application menu; only a top-level popup reports it.
    TMF_RIBBON_APP_MENU = 0x00200000,
    TMF_RESIZABLE = 0x04000000,
    TMF_NO_LAYERED_SHADOW = 0x02000000,
    TMF_RESIZABLE_VERT_ONLY = 0x08000000,
  };

  // Shadows on popups at all (1 by default).
  static BYTE g_bShowMenuShadows;
  // The layered-window entry points, bound at program start; null where the
  // system lacks them (popups then fall back to snapshot shadows).
  static CExtPaintManagerHolder::PFN_SetLayeredWindowAttributes
      g_pfnSetLayeredWindowAttributes;
  static CExtPaintManagerHolder::PFN_UpdateLayeredWindow g_pfnUpdateLayeredWindow;

  // One menu entry; the popup keeps its items by value, in display order.
  class MENUITEMDATA {
   public:
    // Command id of a sub-menu item; 0 is a separator.
    enum : UINT { ID_SUBMENU = 0xFFFFFFFF };

    explicit MENUITEMDATA(CExtPopupMenuWnd* pOwner = NULL);
    MENUITEMDATA(const MENUITEMDATA& other);
    MENUITEMDATA& operator=(const MENUITEMDATA& other);
    ~MENUITEMDATA();

  // Attributes
    UINT GetCmdID() const { return m_nCmdID; }
    void SetCmdID(UINT nCmdID) { m_nCmdID = nCmdID; }
    bool IsSeparator() const { return m_nCmdID == 0; }
    bool IsPopup() const { return m_nCmdID == ID_SUBMENU; }
    LPCTSTR GetText() const { return m_sText; }
    void SetText(LPCTSTR lpszText) { m_sText = lpszText != NULL ? lpszText : ""; }
    // The child popup of a sub-menu item; the item's popup owns it.
    CExtPopupMenuWnd* GetSubMenu() const { return m_pSubMenu; }
    void SetSubMenu(CExtPopupMenuWnd* pSubMenu);
    // Width of the icon and check column; the layout makes it equal over the
    // menu.
    INT GetIconAreaWidth() const { return m_nIconAreaWidth; }
    void SetIconAreaWidth(INT nWidth) { m_nIconAreaWidth = nWidth; }
    // A compact item is drawn as a tool-bar-like button without the icon
    // column (row layout).
    bool IsCompact() const { return (m_nFlags1 & FLAG1_COMPACT) != 0; }
    void SetCompact(bool bCompact);
    CExtPopupMenuWnd* GetOwner() const { return m_pOwner; }

   private:
    enum : BYTE { FLAG1_COMPACT = 0x10 };
    friend class CExtPopupMenuWnd;

    CExtPopupMenuWnd* m_pSubMenu;
    UINT m_nCmdID;
    CString m_sText;
    INT m_nIconAreaWidth;
    BYTE m_nFlags1;
    CExtPopupMenuWnd* m_pOwner;
  };

  CExtPopupMenuWnd();
  virtual ~CExtPopupMenuWnd();

// Attributes
  CExtPopupMenuWnd* GetParentPopup() const { return m_pWndParentMenu; }
  bool IsTopLevel() const { return (m_nPopupFlags & POPUP_TOP_LEVEL) != 0; }

// Operations
  // Makes an empty top-level popup; false when it is a sub-menu.
  bool InitTopLevel(HWND hWndCmdReceiver);
  // Copies the record in at the position (negative: appended); a sub-menu
  // record's child gets this popup as parent.
  void InsertItemData(INT nPos, const MENUITEMDATA& mi);

// CExtPopupBaseWnd overrides
  virtual bool IsRightToLeft() const;
  virtual bool HasDefaultPaintCallback() const;
  // The forced expand effect replaces the chosen one.
  virtual void AdjustAnimationType();
  // Not with track flag 0x1000 (snapshot) or 0x2000000 (layered).
  virtual bool IsSnapshotShadowEnabled() const;
  virtual bool IsLayeredShadowEnabled() const;
  // Composes the frames of the opening and expanding effects.
  virtual void PaintWithAnimation(CDC& dc);
  virtual void GetContentRect(RECT& rcContent) const;

// Overrideables
  virtual DWORD GetTrackFlags() const;
  virtual void SetTrackFlags(DWORD dwTrackFlags);
  virtual INT GetItemCount() const;
  // Throws the invalid-argument exception for an index out of range.
  virtual MENUITEMDATA& GetItemAt(INT nIndex);
  // Track flag 0x100000 on this popup or on a parent popup.
  virtual bool IsExpandEffectForced() const;

  // The library's own paint callback for a popup joined to an item of its
  // parent popup.
  static void PaintCombinedItem(LPVOID pCookie, CDC& dc,
                                CExtPopupBaseWnd& popup,
                                const RECT& rcExcludeArea, INT nJointSide);

// Implementation
 protected:
  enum : BYTE { POPUP_TOP_LEVEL = 0x01 };

  // Deletes the sub-menus and the records.
  void RemoveAllItems();

  BYTE m_nPopupFlags;
  DWORD m_dwTrackFlags;
  HWND m_hWndCmdReceiver;
  CExtPopupMenuWnd* m_pWndParentMenu;
  // The client area the items are laid out in.
  CRect m_rcContent;
  CArray<MENUITEMDATA, const MENUITEMDATA&> m_arrItems;
};
