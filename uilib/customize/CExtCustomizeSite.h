#pragma once
// CExtCustomizeSite: the customization host that a frame mixes in. Menus,
// bars and the ribbon find the site of a window through the registered
// query g_nMsgQueryCustomizeSite and ask it whether customize mode is on.
//
// Field, list, date and colour buttons and menu items call the site's field
// hooks; each default below is what a site that does not override it does.
// The first argument of a hook is the bar button that asks, NULL for a
// popup menu item.
//
// A frame enables customization once it and its bars exist; the site then
// hooks the frame (and an MDI frame's client), registers the frame's tool
// bars and answers the query for every window below the frame. The owner
// window of a frame that is a child window (a frame in a dialog) is found
// through g_mapHwndToCustomizeSite.
//
// Enabling registers the site's private clipboard format for command drag
// and drop and loads the library's two customization menus (the site's own
// commands and the button context menu) into the frame's command profile.
//
// Customize mode (CExtCustomizeSiteMode.cpp) runs a message loop while the
// customize form (CExtCustomizeForm) is open; bars and menus ask
// IsCustomizeMode and stop running commands meanwhile.
//
// The button context menu (CExtCustomizeSiteButtonMenu.cpp) resets, deletes,
// renames and restyles the node of a bar button or menu item, copies and
// pastes its image through the clipboard and offers the stock button images.

#include <windows.h>

#include <memory>

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/foundation/CExtHookSink.h"
#include "uilib/foundation/CExtPmBridge.h"
// The selection record a date field's calendar reports.
#include "uilib/pickers/CExtDatePickerWnd.h"

class CExtBarButton;
class CExtCmdItem;
class CExtCmdIcon;
class CExtCustomizeForm;
class CExtControlBar;
class CExtCustomizeCmdTreeNode;
class CExtPopupMenuWnd;
class CArchive;
class CExtToolControlBar;
class CListBox;
class CObject;
class CWnd;

class CExtCustomizeSite : public CExtHookSink, public CExtPmBridge {
 public:
  // Options of EnableCustomization.
  enum : DWORD {
    OPTION_TOOLBARS_PAGE = 0x01,
    OPTION_COMMANDS_PAGE = 0x02,
    // The Toolbars page offers creating, renaming and deleting tool bars of
    // the user (without it only resetting the built-in ones).
    OPTION_USER_TOOLBARS = 0x04,
    OPTION_KEYBOARD_PAGE = 0x08,
    OPTION_HOTKEY_FIELD = 0x10,
    OPTION_OPTIONS_PAGE = 0x20,
    // The menu options and the bar options are left out of the options page
    // and of the saved state.
    OPTION_LOCK_MENU_OPTIONS = 0x40,
    OPTION_LOCK_BAR_OPTIONS = 0x80,
  };
  // Behaviour bits: hook the frame; bind a child frame's top-level owner to
  // the frame's command profile.
  enum : BYTE {
    BEHAVIOUR_HOOK_FRAME = 0x01,
    BEHAVIOUR_BIND_OWNER = 0x02,
  };
  // State bits.
  enum : BYTE {
    STATE_ENABLED = 0x01,
    STATE_CUSTOMIZE_MODE = 0x02,
  };

  // A command set: the menu tree and key map a frame shows for a kind of
  // view; a category: a named group of commands to drag from
  // (CExtCustomizeSiteCmdSet.h).
  class CCmdSet;
  class CCategory;
  class ICustomizeCategoryEnumSite;
  // Key chords and key maps (CExtCustomizeSiteKeys.h).
  class CCmdKeyInfo;
  class CCmdKeySet;
  class CMapKey2Cmd;
  class CMapCmd2KeySet;

  // What a drop target is told about the command dragged over it: the
  // dragged node and, for a drag out of a tool bar button, that button's
  // basic node (NULL otherwise). Both live only while the drag runs.
  struct CCmdDragInfo {
    CExtCustomizeCmdTreeNode* m_pNodeBasic;
    CExtCustomizeCmdTreeNode* m_pNode;
    CCmdDragInfo(CExtCustomizeCmdTreeNode* pNodeBasic = NULL,
                 CExtCustomizeCmdTreeNode* pNode = NULL)
        : m_pNodeBasic(pNodeBasic), m_pNode(pNode) {}
    bool IsEmpty() const { return m_pNode == NULL; }
  };

  // Effect codes of the drop target interface (the same values as the
  // platform's DROPEFFECT_NONE, _COPY and _MOVE).
  enum : DWORD {
    DRAG_EFFECT_NONE = 0,
    DRAG_EFFECT_COPY = 1,
    DRAG_EFFECT_MOVE = 2,
  };

  // A window that takes dropped commands (tool bars, the menu bar, popup
  // menus). Points are in the client coordinates of the window the target
  // was registered for. The defaults refuse every drop.
  class ICustomizeDropTarget {
   public:
    virtual ~ICustomizeDropTarget() {}
    // Answers like the drag-over operation.
    virtual DWORD OnCustomizeDragEnter(CCmdDragInfo& _dragInfo, CPoint point, DWORD dwKeyState) {
      return OnCustomizeDragOver(_dragInfo, point, dwKeyState);
    }
    // 0 refuses, 1 copies, 2 moves.
    virtual DWORD OnCustomizeDragOver(CCmdDragInfo& _dragInfo, CPoint point, DWORD dwKeyState) {
      (void)_dragInfo, (void)point, (void)dwKeyState;
      return DRAG_EFFECT_NONE;
    }
    virtual void OnCustomizeDragLeave() {}
    // True when the command was taken.
    virtual bool OnCustomizeDrop(CCmdDragInfo& _dragInfo, CPoint point, DWORD dropEffect) {
      (void)_dragInfo, (void)point, (void)dropEffect;
      return false;
    }
  };

  // A window that starts command drags through DoDragCommand.
  class ICustomizeDropSource {
   public:
    virtual ~ICustomizeDropSource() {}
    // Whether a drag from here may move as well as copy. True by default,
    // since bars and menus rely on the default to move their buttons; a
    // source that only lends its commands (the command list) answers false.
    virtual bool IsMoveAllowed() { return true; }
    // Called once when a drag from here ends, before DoDragCommand returns;
    // bKeepSelection (false on entry) keeps the site's selected button.
    virtual void OnCustomizeDragEnd(DWORD dropEffect, bool bCanceled, bool& bKeepSelection) {
      (void)dropEffect, (void)bCanceled, (void)bKeepSelection;
    }
  };

  // The site's OLE drop target for one registered window and its OLE drop
  // source while a drag runs (CExtCustomizeSiteDrag.cpp).
  class CCmdDropTarget;
  class CCmdDropSource;

  CExtCustomizeSite();
  ~CExtCustomizeSite() override;
  CExtCustomizeSite(const CExtCustomizeSite&) = delete;
  CExtCustomizeSite& operator=(const CExtCustomizeSite&) = delete;

  // Sent to a window to ask for its site: WPARAM is the address of a
  // CExtCustomizeSite* that the answering site fills; the answer is 1.
  static const UINT g_nMsgQueryCustomizeSite;
  // WPARAM the accelerator table for the frame.
  static const UINT g_nMsgAssignAccelTable;
  // Posted to the frame: rebuild the accelerators.
  static const UINT g_nMsgSyncAccelTable;
  // Sent to the customize form: refresh the pages.
  static const UINT g_nMsgSyncContent;
  // Posted to the frame: start customize mode now.
  static const UINT g_nMsgDelayCustomization;
  // The top-level owners of frames that are child windows.
  static CMap<HWND, HWND, CExtCustomizeSite*, CExtCustomizeSite*> g_mapHwndToCustomizeSite;

// Operations
  // The site of the window or the nearest parent that has one: the window
  // map first, then the query. A window without a class-library object is
  // believed only by the site that customizes it; control bars and
  // floating mini frames are never asked (their parents answer). NULL when
  // none; a reply that is no live site is not taken.
  static CExtCustomizeSite* LookupSiteForWindow(HWND hWnd);
  // Whether the pointer is a site that exists now.
  static bool IsLiveSite(const CExtCustomizeSite* pSite);
  // Undoes what enabling did: the owner window's entry and binding, the
  // registered bars.
  void ReleaseCustomization();

// Attributes
  BYTE m_nBehaviour;

// Overrideables
  // Fails when enabled already, for options 0 or a frame without a window.
  virtual bool EnableCustomization(CWnd* pFrame, DWORD dwOptions);
  virtual bool IsCustomizationEnabled() const;
  virtual CWnd* GetCustomizedWnd() const { return m_pFrame; }
  // Called when the frame's bars are registered; nothing by default.
  virtual void OnCustomizationEnabled() {}
  // The frame's tool bars join the site: each gets a record with its
  // initial and current button trees (the menu bar has none of its own),
  // its display name and a drop target, and rebuilds its buttons from its
  // current tree. A bar registered already is left alone; false when the
  // bar refuses to be customized.
  virtual bool RegisterBar(CExtToolControlBar* pBar);
  // True while the customize form runs.
  virtual bool IsCustomizeMode() const;
  // Ends customize mode (enabled sites) and wakes the customize loop.
  virtual void EndCustomize();
  DWORD GetCustomizeOptions() const { return m_dwOptions; }

// Customize mode (CExtCustomizeSiteMode.cpp)
  // Runs customize mode: the form opens and a message loop runs until the
  // form is closed or destroyed, EndCustomize is called or WM_QUIT comes
  // (posted again once). False for a site that is not enabled, while
  // customizing, or when the form cannot be made. bDeferred posts
  // g_nMsgDelayCustomization to the frame and answers true.
  virtual bool DoCustomize(bool bDeferred = false);
  // Begin: categories refreshed, child windows of the bars disabled, the
  // Toolbars page's bars collected, the menu bar's command set forced, bars
  // with CUSTOMIZE_SHOW_WHILE_CUSTOMIZING shown.
  virtual void OnBeginCustomize();
  // End: the forced set and the selection cleared, bars with
  // CUSTOMIZE_HIDE_AFTER_CUSTOMIZING hidden, child windows enabled again.
  virtual void OnEndCustomize();
  // The customize form with the pages the options ask for (Toolbars,
  // Commands, Keyboard, Options); NULL when it cannot be made.
  virtual HWND CreateCustomizeForm();
  // The form's pages refill themselves; false outside customize mode or
  // without a form.
  virtual bool SyncCustomizeForm();
  // A bar was shown or hidden: the Toolbars page's checks follow.
  virtual void NotifyBarStateChanged(CExtControlBar* pBar);
  // The form's window while it exists, else NULL.
  HWND GetCustomizeFormHwnd() const;
  // The bars the Toolbars page lists, collected when customize mode began.
  const CArray<CExtControlBar*, CExtControlBar*>& GetCustomizeStateBars() const {
    return m_arrCustomizeStateBars;
  }
  // The registered bars (the menu bar among them), in registration order.
  const CArray<CExtToolControlBar*, CExtToolControlBar*>& GetRegisteredBars() const {
    return m_arrBars;
  }
  // Lays the customized frame out again.
  virtual void RecalcFrameLayout();
  // The bar last activated in customize mode or by its "Reset Toolbar"
  // item; only registered bars become active, any other clears it. Returns
  // the previous one.
  virtual CExtToolControlBar* GetActiveBar() const { return m_pActiveBar; }
  virtual CExtToolControlBar* SetActiveBar(CExtToolControlBar* pBar);
  // The menu bar or a bar that registered with the site.
  virtual bool IsBarRegistered(const CExtControlBar* pBar) const;

  // The record of a registered bar.
  class CBarInfo {
   public:
    enum : BYTE { FLAG_USER_BAR = 0x01 };
    BYTE m_nFlags = 0;
    CExtCustomizeCmdTreeNode* m_pNodeInitial = NULL;
    CExtCustomizeCmdTreeNode* m_pNodeCurrent = NULL;
    CString m_strName;
    bool IsUserBar() const { return (m_nFlags & FLAG_USER_BAR) != 0; }
  };
  // The trees and the name of a registered bar (outputs may be NULL; all
  // are cleared first); false for a bar that is not registered or has no
  // trees.
  virtual bool GetBarInfo(CExtToolControlBar* pBar, CExtCustomizeCmdTreeNode** ppNodeCurrent,
                          CExtCustomizeCmdTreeNode** ppNodeInitial, CString* pStrName = NULL,
                          bool* pbUserBar = NULL);
  // The registered customizable bars: built-in ones and user ones (either
  // array may be NULL).
  virtual void CollectCustomizableBars(CArray<CExtToolControlBar*, CExtToolControlBar*>* pArrBuiltIn,
                                       CArray<CExtToolControlBar*, CExtToolControlBar*>* pArrUser);
  // Repaints the visible buttons of the command on the visible registered
  // bars; returns how many.
  virtual int InvalidateButtonsOfNode(UINT nCmdID, bool bUpdateNow);
  // Runs the command-UI update of every visible registered bar; returns how
  // many bars.
  virtual int RecalcRegisteredBars();
  // Inserts a deep clone of the dragged node into the bar's current tree
  // and a button for it at the button index (with the group separator it
  // needs).
  virtual bool InsertNodeIntoBar(CCmdDragInfo& _dragInfo, CExtToolControlBar* pBar, int nBtnIdx,
                                 bool bRecalc);
  // Brings a registered bar back to its initial buttons (a user bar: to its
  // current tree). Closes the customize popups.
  virtual bool ResetBar(CExtToolControlBar* pBar, bool bRedraw = true);
  // Asks whether to reset the bar; true on Yes.
  virtual bool ResetBarAsk(CExtToolControlBar* pBar);

// User tool bars
  // Creates (or takes pBar and creates) a tool bar of the user docked at the
  // top of the frame, with a new command nCmdID named lpszName; NULL when
  // the frame, the command or the window cannot be made.
  virtual CExtToolControlBar* CreateUserToolbar(LPCTSTR lpszName, UINT nCmdID = 0,
                                                bool bHidden = false,
                                                CExtToolControlBar* pBar = NULL);
  virtual bool RenameUserToolbar(CExtToolControlBar* pBar, LPCTSTR lpszName);
  // Deletes a user bar with its command and nodes; bAsk asks first (No:
  // false), bKeepWindow leaves the window to the caller.
  virtual bool DeleteUserToolbar(CExtToolControlBar* pBar, bool bAsk = false,
                                 bool bKeepWindow = false);
  virtual void DeleteAllUserBars();
  // The bars of the user, in creation order.
  const CArray<CExtToolControlBar*, CExtToolControlBar*>& GetUserBars() const {
    return m_arrUserBars;
  }
  // False for system commands, the window list, the MDI window items and the
  // recent-file list; true otherwise.
  virtual bool IsCommandCustomizable(const CExtCmdItem* pCmdItem) const;
  // The one node the site's context menu works on, NULL when none.
  virtual CExtCustomizeCmdTreeNode* GetExclusiveContext() const;
  // Takes the node as the exclusive context; refused while another node is
  // held. NULL always clears it.
  virtual bool TrySetExclusiveContext(CExtCustomizeCmdTreeNode* pNode);
  // The field button whose width is being dragged, NULL when none (a menu
  // item's field resizes with no button).
  virtual CExtBarButton* GetResizingButton() const;

// Field resizing (CExtCustomizeSiteResizer.cpp)
  // The frame-shaped window that shows the new extent of a field while its
  // edge is dragged.
  class CResizerWnd;
  // The width limits of a field resized in customize mode (pButton NULL for
  // a menu item): twice the scroll thumb's width, and 0x7FFF.
  virtual void GetFieldResizeLimits(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                    INT& nMin, INT& nMax);
  // The modal width drag of a field whose rectangle rcField (pWnd's client
  // coordinates) moves its left (nEdge -1) or right (1) edge with the mouse.
  // pButton (NULL for a menu item) is the resizing button meanwhile. On
  // success the node's field width grows by the change of the width,
  // clamped to [nMin, nMax]. False when cancelled, when the width did not
  // change, and while another field resize runs.
  virtual bool TrackFieldResize(INT nEdge, CWnd* pWnd, CExtBarButton* pButton,
                                CExtCustomizeCmdTreeNode* pNode, INT nMin, INT nMax,
                                const RECT& rcField);
  // A field resize runs now.
  bool IsFieldResizing() const { return m_bFieldResizing; }
  // A node was inserted into pParent; nothing by default.
  virtual void OnNodeInserted(CExtCustomizeCmdTreeNode* pParent);

// Command drag and drop
  // Makes the target the OLE drop target of the window (alive, not yet
  // registered); false when that fails.
  virtual bool RegisterDropTarget(ICustomizeDropTarget* pTarget, CWnd* pWnd);
  // Revokes the target's registration (enabled sites).
  virtual void UnregisterDropTarget(ICustomizeDropTarget* pTarget);
  virtual void UnregisterAllDropTargets();
  // Whether the target is registered now.
  bool IsDropTargetRegistered(const ICustomizeDropTarget* pTarget) const;
  // Runs the modal OLE drag of pNode (pNodeBasic: a tool bar button's basic
  // node, or NULL) from the source; only in an enabled site with the
  // commands option, for a known command that may be customized. True when
  // a target took the command.
  virtual bool DoDragCommand(ICustomizeDropSource* pSource, CExtCustomizeCmdTreeNode* pNodeBasic,
                             CExtCustomizeCmdTreeNode* pNode, const RECT& rcItem);
  // The node and the source of the drag that runs now; NULL outside a drag
  // and on a site that is not enabled.
  virtual CExtCustomizeCmdTreeNode* GetDraggedNode() const;
  virtual void SetDraggedNode(CExtCustomizeCmdTreeNode* pNode);
  virtual ICustomizeDropSource* GetDragSource() const;
  // The private clipboard format of the drag payload (0 until registered).
  WORD GetCommandClipboardFormat() const { return m_cfCmdFormat; }
  // Reads the 8-byte payload of a drag: the drag info of the drag this site
  // runs now, or an empty one for anything else (a foreign, stale, zero or
  // unreadable payload).
  CCmdDragInfo DecodeDragPayload(const void* pData, SIZE_T nSize) const;

// Command sets (CExtCustomizeSiteCmdSets.cpp)
  // Adds a set named lpszName (not empty) for the given classes (each may
  // be NULL); its initial tree is built from the menu when one is given
  // (in the frame's profile), its current tree is a copy. A default set
  // goes first; a second default set, like an empty name or a menu that
  // cannot be read, is refused.
  virtual bool AddCmdSet(HMENU hMenu, LPCTSTR lpszName, bool bDefault = false,
                         CRuntimeClass* pFrameClass = NULL, CRuntimeClass* pViewClass = NULL,
                         CRuntimeClass* pDocClass = NULL);
  // Deletes nCount sets from nFirst (negative: to the end); how many went.
  int RemoveCmdSets(int nFirst = 0, int nCount = -1);
  int GetCmdSetCount() const { return int(m_arrCmdSets.GetSize()); }
  // NULL out of range.
  CCmdSet* GetCmdSetAt(int nIndex) const;
  // Set 0 when it is the default one, else NULL.
  virtual CCmdSet* GetDefaultCmdSet() const;
  // Exact comparison; NULL for an empty name or none.
  virtual CCmdSet* FindCmdSetByName(LPCTSTR lpszName) const;
  // The forced set; else the first set whose document, view, child frame
  // or frame class matches the active MDI child; else the default set.
  virtual CCmdSet* FindCmdSetForActiveView();
  virtual CCmdSet* GetForcedCmdSet() const { return m_pCmdSetForced; }
  // Forces the set (NULL: chosen by the active view again); the menu bar
  // rebuilds and the customize popups close. Returns the previous one.
  virtual CCmdSet* SetForcedCmdSet(CCmdSet* pCmdSet);
  // The first popup node (flag 0x8) of the basic id in the sets' initial
  // menu trees, then in the initial tool bar trees; NULL when none.
  virtual CExtCustomizeCmdTreeNode* FindPopupNodeByCmdId(UINT nCmdID);

// Categories (CExtCustomizeSiteCategories.cpp)
  int GetCategoryCount() const { return int(m_arrCategories.GetSize()); }
  // NULL out of range or when absent.
  CExtCustomizeCmdTreeNode* GetCategoryRootByIndex(int nIndex) const;
  CExtCustomizeCmdTreeNode* GetCategoryRootByName(LPCTSTR lpszName) const;
  // Visits the categories until the visitor says stop; how many it saw.
  int EnumCategories(ICustomizeCategoryEnumSite* pEnumSite);
  // The commands of a category (or of all) once duplicates went.
  int GetCategoryCommandCount(LPCTSTR lpszName);
  int GetAllCategoriesCommandCount();
  // The category (named lpszName, else by the node's name text) holds
  // copies of the node's children; returns the node's child count.
  int CategoryFromNode(CExtCustomizeCmdTreeNode* pNode, LPCTSTR lpszName = NULL);
  // A category per top-level sub-menu (of the first sub-menu when asked),
  // named by its text without "&", with the draggable commands below it;
  // returns how many commands were added.
  int CategoriesFromMenu(HMENU hMenu, bool bFromFirstSubMenu = false);
  // Appends the draggable commands among the ids to the category (made on
  // demand); 0, or -1 for bad arguments or a frame without a profile.
  int CategoryAppendCommands(LPCTSTR lpszName, const UINT* pIDs, int nCount);
  bool RemoveCategory(LPCTSTR lpszName);
  void RemoveAllCategories();
  // "All commands": every draggable command of the frame's profile, those
  // with a text sorted by it, then those without.
  virtual bool BuildAllCommandsCategory();
  // "New Menu": one container node that drags in as an empty sub-menu.
  virtual bool BuildNewMenuCategory();
  // False for commands that may not be customized, for commands with state
  // bit 0x40, 0x80 or 0x100, and for the site's own commands.
  virtual bool IsCommandDraggable(const CExtCmdItem* pCmdItem) const;

// Keys (CExtCustomizeSiteKeys.cpp)
  // The modifiers (Ctrl, Shift, Alt, each with "+") and the key, by the
  // names of the thread's keyboard layout.
  virtual void FormatKeyChord(CString& strText, const CCmdKeyInfo& key) const;
  // The default text of FormatKeyChord, for callers without a site.
  static void FormatKeyChordText(CString& strText, const CCmdKeyInfo& key);
  // The index of the chord a command shows (negative: none); 0.
  virtual int ChooseDisplayedKeyChord(const CExtCmdItem* pCmdItem, const CCmdKeySet& set);
  // With OPTION_KEYBOARD_PAGE and at least one command set: the frame is
  // offered the accelerator table of the set for the active view (else the
  // default set) through g_nMsgAssignAccelTable, and the commands of the
  // frame's profile show that set's shortcuts (system commands keep their
  // texts). A class-library frame first loses its table, the document
  // templates and an MDI frame's active child theirs; when it does not
  // take the offered table (answers 0) it gets a copy as its own, which
  // the site destroys with the next install or when it lets the frame go.
  // A frame of another kind is offered the default set's table. Deferred:
  // posts g_nMsgSyncAccelTable to the frame, whose hook installs them then;
  // the MDI client's creating, destroying and activating children does so.
  virtual void InstallAccelerators(bool bDeferred = true);

// The saved state (CExtCustomizeSiteState.cpp)
  // Stores or loads (by the archive's direction) the menu trees and key
  // maps of the command sets, the button trees of the registered tool bars,
  // the user's tool bars and, with OPTION_OPTIONS_PAGE, the menu and bar
  // options. A load reads and checks everything before it changes
  // anything: a state that does not fit (another version, set count or bar,
  // damaged data) leaves menus, bars, keys and options as they were. A
  // class-library exception gives false, or is thrown again with bRethrow.
  virtual bool ArchiveCustomizationState(CArchive& ar, bool bRethrow = false);

  // A loaded state kept until it is applied (CExtCustomizeSiteState.cpp).
  class CLoadedState;
  struct CLoadedStateDeleter {
    void operator()(CLoadedState* pState) const;
  };
  typedef std::unique_ptr<CLoadedState, CLoadedStateDeleter> CLoadedStatePtr;

// Customize popups: the menus of nodes opened in customize mode, a primary
// one and the secondary one it was opened from.
  // Opens the node's children as a customize-mode popup at (x, y) (screen)
  // beside the exclude rectangle; nothing for the open primary node, the
  // dragged node or nodes below them.
  virtual void ShowNodePopupInCustomizeMode(CExtCustomizeCmdTreeNode* pNode, CWnd* pWndOwner,
                                            int x, int y, DWORD dwTrackFlags,
                                            const RECT* prcExclude = NULL);
  // -3 closes the secondary popup, -2 both, a positive code makes the
  // primary the secondary, 0 closes the primary, another negative code
  // closes the primary and makes the secondary the primary.
  virtual void SetCustomizePopupsState(int nCode);
  // Closes the primary popup (keeping a secondary one as the primary when
  // both exist); none open: nothing.
  virtual void DropCustomizePopup();
  virtual CExtCustomizeCmdTreeNode* GetCustomizePopupNode(bool bPrimary = true) const;
  virtual CExtPopupMenuWnd* GetCustomizePopupMenu(bool bPrimary = true) const;

// Overrideables: bars
  // The command toggles the visibility of a bar (false by default), and that
  // bar (NULL by default).
  virtual bool IsBarToggleCommand(UINT nCmdID) const;
  virtual CExtControlBar* GetBarByToggleCommand(UINT nCmdID) const;

  // The button selected in customize mode (with its bar's window), NULL
  // when none.
  virtual CExtBarButton* GetSelectedButton() const { return m_pSelectedButton; }
  // Records the button and its bar's window and repaints the previous bar
  // window when it is visible, so that its selection frame goes.
  virtual void SetSelectedButton(CExtBarButton* pButton, HWND hWndBar);
  // A new button of the bar for a node, of the kind the node's command and
  // flags ask for; pNodeBasic (the node itself when none is given) becomes
  // its basic node, the node its active one.
  virtual CExtBarButton* CreateButtonForNode(CExtToolControlBar* pBar,
                                             CExtCustomizeCmdTreeNode* pNodeBasic,
                                             CExtCustomizeCmdTreeNode* pNode);
  // The context menu of a bar button or a menu item in customize mode
  // (CExtCustomizeSiteButtonMenu.cpp): true when a command ran or the name
  // changed, false when the menu was dismissed; bDeleted tells that the
  // button or item is to go. pOwner is the tool bar, the bar button or the
  // popup menu window the node belongs to. A bar button passes the node it
  // shows (its active node) and the node it was made from (its basic node,
  // what "Reset" brings back); a menu item passes only its node, as the
  // second.
  virtual bool OnButtonContextCommand(CExtCustomizeCmdTreeNode* pNodeActive,
                                      CExtCustomizeCmdTreeNode* pNodeBasic, CExtCmdItem* pCmdItem,
                                      bool& bDeleted, bool bCanBeginGroup, CObject* pOwner);
  // The stock button images the context menu offers: the id of the first
  // (10000; image i is first id + i), a copy of the bitmap strip (image i
  // at x = cell width * i), the columns and rows (6 x 7), the cell size
  // (16 x 16) and the transparent colour (magenta). The strip is loaded
  // from the library's bitmap 30400 on first use; when that fails the copy
  // is empty.
  virtual void GetButtonImagePalette(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                     CExtCmdItem* pCmdItem, CExtToolControlBar* pBar,
                                     UINT& nFirstID, CExtBitmap& bmpPalette, CSize& sizeCount,
                                     CSize& sizeCell, COLORREF& clrTransparent);
  // Edits a button's image in the icon editor titled lpszCaption, a modal
  // child of pParent; IDOK when the icon was changed, IDCANCEL otherwise.
  virtual INT_PTR EditButtonImage(CExtCmdIcon& icon, CWnd* pParent, LPCTSTR lpszCaption);

  // The node factory: a new node with these values (by default a plain
  // CExtCustomizeCmdTreeNode).
  virtual CExtCustomizeCmdTreeNode* CreateCmdTreeNode(
      UINT nCmdIdBasic, UINT nCmdIdEffective, CExtCustomizeCmdTreeNode* pParentNode, DWORD dwFlags,
      LPCTSTR lpszTextToolbar, LPCTSTR lpszTextMenu, LPCTSTR lpszTextName, DWORD dwUserData,
      const CExtCmdIcon* pIcon, int nFieldWidth, int nDropDownWidth, int nDropDownHeight);

// Overrideables: fields
  // Accepts (true, the default) or refuses a change typed into a field.
  virtual bool VerifyFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                               const CString& sTextBefore, const CString& sTextAfter);
  // Before a field's text is shown; nothing by default.
  virtual void PrepareFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                CString& sFieldText);
  // Stores the new text (NULL: empty) into sFieldText and posts
  // WM_CANCELMODE to the tracked popup menu's window when there is one.
  virtual void SetFieldText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                            CString& sFieldText, LPCTSTR lpszNewText);
  // Sees the messages of a field's editor; true: handled, lResult is the
  // answer. False by default.
  virtual bool HookFieldEditorMessage(LRESULT& lResult, UINT message, WPARAM wParam,
                                      LPARAM lParam, CWnd* pEditor, CExtCustomizeCmdTreeNode* pNode,
                                      CExtBarButton* pButton);
  // A custom drop-down popup for a field node; NULL (the default) means the
  // built-in one.
  virtual CExtPopupMenuWnd* CreateFieldDropDown(CExtBarButton* pButton,
                                                CExtCustomizeCmdTreeNode* pNode,
                                                HWND hWndCmdReceiver);

// Overrideables: drop-down lists (events 0 changed, 1 accepted, 2 cancelled,
// 3 closed)
  // May change the list's style; false by default.
  virtual bool AdjustPopupListBoxStyle(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       DWORD& dwListBoxStyle);
  // The list's size; (0, 0) (the default) means the node's field width and
  // drop-down height.
  virtual void GetPopupListBoxSize(CSize& sizeListBox, CExtBarButton* pButton,
                                   CExtCustomizeCmdTreeNode* pNode);
  // Fills the list; false (not handled) by default.
  virtual bool InitPopupListBoxContent(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       CListBox& wndListBox);
  virtual bool OnPopupListBoxSelChange(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       CListBox& wndListBox);
  // For a menu item's list that keeps strings and has a selection, the
  // selected row becomes the node's field text; answers false.
  virtual bool OnPopupListBoxSelAccept(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       CListBox& wndListBox);
  virtual bool OnPopupListBoxSelCancel(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       CListBox& wndListBox);
  virtual bool OnPopupListBoxClosed(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                    CListBox& wndListBox);
  // Owner-draw and measuring of a list row; false (built-in) by default.
  virtual bool DrawPopupListBoxItem(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                    CListBox& wndListBox, LPDRAWITEMSTRUCT pDIS);
  virtual bool MeasurePopupListBoxItem(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                       CListBox& wndListBox, LPMEASUREITEMSTRUCT pMIS);
  // Text margins of a built-in list row: (2, 1).
  virtual CSize GetListItemTextMargins(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode);

// Overrideables: date fields
  // May change the month grid (1 x 1) and the picker style; false by default.
  virtual bool GetDatePickerPopupLayout(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                        CSize& sizeCalendarGrid, DWORD& dwDatePickerStyle);
  // When a date field's calendar fills itself; false by default.
  virtual bool InitDatePickerPopup(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                   CExtDatePickerWnd* pDatePicker);
  // A selection in a date field's calendar; false by default.
  virtual bool OnDatePickerSelection(
      CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
      const CExtDatePickerWnd::SELECTION_NOTIFICATION* pSelection);
  // A field's general question, for what the hooks above do not ask (an
  // undo list's information line asks for its text in sText, pSource the
  // popup); false (not answered) by default.
  virtual bool QueryFieldHook(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                              CString& sText, CObject* pSource);

// Overrideables: colour items
  // The current (nWhich 0) or default (1) colour of a colour item; false
  // (none supplied) by default.
  virtual bool GetColorItemColor(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                 COLORREF& clr, int nWhich);
  // Texts of a colour popup's two buttons; false (built-in) by default.
  virtual bool GetColorDefaultButtonText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                         CString& sText);
  virtual bool GetColorCustomButtonText(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                        CString& sText);
  // The item's icon: a 16 x 16 swatch of the colour.
  virtual void MakeColorItemIcon(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                 COLORREF clr, CExtCmdIcon& icon);
  // A colour was chosen for a colour item; false by default.
  virtual bool OnColorItemChanged(CExtCustomizeCmdTreeNode* pNode, COLORREF clr);
  // A colour menu's preview (bNotify false) or choice (true) of a colour
  // item; true when the site handled it and the menu posts nothing. By
  // default a choice is handed to OnColorItemChanged and a preview is
  // answered as handled.
  virtual bool NotifyColorItemChanged(CExtBarButton* pButton, CExtCustomizeCmdTreeNode* pNode,
                                      bool bNotify, COLORREF clr, LPARAM lParam);
  // True when the site handles a colour item's custom-colour button itself;
  // false by default.
  virtual bool QueryColorItemHook(CExtCustomizeCmdTreeNode* pNode);

 protected:
  CExtCustomizeCmdTreeNode* m_pNodeExclusiveContext;
  CExtBarButton* m_pResizingButton;
  CExtBarButton* m_pSelectedButton;
  HWND m_hWndSelectedBar;
  DWORD m_dwOptions;
  BYTE m_nState;
  CWnd* m_pFrame;
  HWND m_hWndMdiClient;
  HWND m_hWndOwner;
  CArray<CExtToolControlBar*, CExtToolControlBar*> m_arrBars;
  // The record of each registered bar (the same order as m_arrBars).
  CArray<CBarInfo*, CBarInfo*> m_arrBarInfo;
  CExtToolControlBar* m_pMenuBar;
  // The roots of the tool bars' initial and current trees.
  CExtCustomizeCmdTreeNode* m_pNodeToolbarsInitial;
  CExtCustomizeCmdTreeNode* m_pNodeToolbarsCurrent;
  // The user bars, and their toggle commands.
  CArray<CExtToolControlBar*, CExtToolControlBar*> m_arrUserBars;
  CMap<UINT, UINT, CExtToolControlBar*, CExtToolControlBar*> m_mapToggleCmds;
  CBarInfo* FindBarInfo(const CExtControlBar* pBar) const;
  // Revokes and deletes every drop target, whatever the state.
  void RevokeDropTargets();
  // Closes and deletes both customize popups, whatever the state.
  void CloseCustomizePopups();
  // Reloads the "New Menu" command into the frame's profile and refills the
  // category (found or made by the command's text when NULL) with its node.
  bool FillNewMenuCategory(CCategory* pCategory);

 public:
  // A registered bar is going away: its drop target, record, nodes and
  // entries go with it.
  void ForgetBar(CExtControlBar* pBar);

 protected:
  CExtToolControlBar* m_pActiveBar;
  // The copy of a set's table the frame keeps as its own, NULL when none,
  // and the frame's window that got it.
  HACCEL m_hAccelFrameCopy = NULL;
  HWND m_hWndAccelFrameCopy = NULL;
  // Takes the copy from the frame (when it still holds it) and destroys it.
  void ReleaseFrameAccelCopy();
  bool m_bFieldResizing = false;
  // The customize form while customize mode runs, with its window.
  CExtCustomizeForm* m_pCustomizeForm = NULL;
  HWND m_hWndCustomizeForm = NULL;
  CArray<CExtControlBar*, CExtControlBar*> m_arrCustomizeStateBars;
  // The command sets (the default one first) and the forced one.
  CArray<CCmdSet*, CCmdSet*> m_arrCmdSets;
  CCmdSet* m_pCmdSetForced;
  CArray<CCategory*, CCategory*> m_arrCategories;
  // The category of the name (made on demand when asked).
  CCategory* FindCategory(LPCTSTR lpszName, bool bCreate, BYTE nKind = 0);
  // The private format of command drag and drop, 0 until registered.
  WORD m_cfCmdFormat;
  // The drop targets registered now, each with its OLE wrapper.
  CArray<CCmdDropTarget*, CCmdDropTarget*> m_arrDropTargets;
  // The drag that runs now: its source, its nodes and the token its payload
  // carries in their place (0 outside a drag).
  ICustomizeDropSource* m_pDragSource;
  CExtCustomizeCmdTreeNode* m_pDragNode;
  CExtCustomizeCmdTreeNode* m_pDragNodeBasic;
  DWORD m_dwDragToken;
  // The customize popups with their nodes and windows (a popup whose window
  // is gone counts as closed).
  CExtPopupMenuWnd* m_pPopupPrimary;
  CExtPopupMenuWnd* m_pPopupSecondary;
  CExtCustomizeCmdTreeNode* m_pNodePopupPrimary;
  CExtCustomizeCmdTreeNode* m_pNodePopupSecondary;
  HWND m_hWndPopupPrimary;
  HWND m_hWndPopupSecondary;
  // The stock button images, loaded on first use.
  CExtBitmap m_bmpButtonImagePalette;

  // Registers the clipboard format on first use; false when that fails.
  bool RegisterCommandClipboardFormat();
  // A popup menu of the frame is being torn off (WPARAM of
  // CExtPopupMenuWnd::g_nMsgTearOff, the tracker): names the frame's docked
  // bar whose lookup key is the menu node's basic command, or refuses
  // (CExtCustomizeSiteTearOff.cpp).
  void AnswerTearOff(WPARAM wParamTracker);
  // A load in two steps, for a derived site that keeps a part of its own
  // after the site's: the whole archive is read and checked before any of
  // it is applied, so that a refused state changes nothing. Reading throws
  // the archive exception for a state that does not fit; applying answers
  // false when a user bar's window could not be made (the rest applied).
  CLoadedStatePtr ReadCustomizationState(CArchive& ar);
  bool ApplyCustomizationState(CLoadedState& state);

// CExtHookSink overrides
  bool OnHookedMessage(LRESULT& lResult, HWND hWndHooked, UINT nMessage, WPARAM& wParam,
                       LPARAM& lParam) override;
  void OnHookedNcDestroy() override;

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override { return NULL; }
  CExtPaintManager* GetBridgePaintManager() override;
};
