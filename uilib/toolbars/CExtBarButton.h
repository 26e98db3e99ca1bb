#pragma once
// The button object of every toolbar-like bar, and the button kinds that
// other parts of the library recognise by run-time class.
//
//   CExtBarButton                the plain button (and the separator)
//   CExtBarContentExpandButton   the chevron at the end of a bar
//   CExtBarColorButton           a button with a colour drop-down (own file)
//   CExtBarTextFieldButton       a text, combo or date field (own file)
//   CExtBarSliderButton          a button that hosts a slider (own file)
//
// A button is no window: it keeps its command ids, its style (TBBS_*), its
// rectangle in the bar, layout and behaviour flags, optional command tree
// nodes, an attached menu or control and child buttons. It measures and
// paints itself through the installed painter and animates hover and press
// changes through the bar's animation site.
//
// Sources: CExtBarButton.cpp (state, measuring, painting),
// CExtBarButtonCommands.cpp (hover, clicks, the drop-down menu, running the
// command, command-UI updates, tips and help ids).
// CExtBarButtonCustomize.cpp (command nodes, customize selection, drop
// positions and the customize cursor).

#include "classlib/CArray.h"
#include "classlib/CControlBar.h"
#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "uilib/foundation/CExtAnimation.h"

#include <memory>

class CDC;
class CWnd;
class CExtCmdIcon;
class CExtCmdItem;
class CExtCustomizeCmdTreeNode;
class CExtCustomizeSite;
class CExtPaintManager;
class CExtPopupMenuWnd;
class CExtToolControlBar;

class CExtBarButton : public CObject, public CExtAnimationClient {
  DECLARE_DYNCREATE(CExtBarButton)

 public:
  // Style bits: the class library's tool-bar button states.
  enum : UINT {
    STYLE_SEPARATOR = TBBS_SEPARATOR,
    STYLE_CHECKBOX = TBBS_CHECKBOX,
    STYLE_CHECKED = TBBS_CHECKED,
    STYLE_PRESSED = TBBS_PRESSED,
    STYLE_DISABLED = TBBS_DISABLED,
    STYLE_HIDDEN = TBBS_HIDDEN,
    STYLE_INDETERMINATE = TBBS_INDETERMINATE,
  };
  // Layout flags: wrap per layout mode (0x01, 0x02, 0x04), then these.
  enum : BYTE {
    LAYOUT_VISIBLE = 0x08,
    LAYOUT_HOVER = 0x10,
    LAYOUT_CTRL_DELETES_ITSELF = 0x20,
    LAYOUT_VERTICAL = 0x40,
    LAYOUT_MENU_FROM_FIRST_SUB = 0x80,
  };
  // Behaviour flags.
  enum : BYTE {
    BEHAVIOUR_OWNS_MENU = 0x01,
    BEHAVIOUR_MDI_WINDOW_LIST = 0x02,
    BEHAVIOUR_SPLIT = 0x04,
    BEHAVIOUR_AUTO_CHANGE = 0x08,
    BEHAVIOUR_ARROW_PRESSED = 0x10,
    BEHAVIOUR_KEEP_HORIZONTAL = 0x20,
    BEHAVIOUR_CTRL_WHEN_VERTICAL = 0x40,
    BEHAVIOUR_TRACKING_MARK = 0x80,
  };
  // Animation kinds of a button.
  enum : int {
    ANIMATION_HOVER_ON = 0,
    ANIMATION_HOVER_OFF = 1,
    ANIMATION_PRESSED = 2,
    ANIMATION_RELEASED = 3,
  };
  // The width (horizontal) or height of the drop-down arrow part: the small
  // arrow glyph's extent 5 plus 6.
  static constexpr int g_nDropDownPartExtent = 11;

  explicit CExtBarButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                         UINT nStyle = 0);
  ~CExtBarButton() override;

  // The bar of a button pointer, NULL for NULL.
  static CExtToolControlBar* GetBarOf(const CExtBarButton* pTBB) {
    return pTBB != NULL ? pTBB->OwnerBar() : NULL;
  }
  CExtToolControlBar* GetBarOf() const { return OwnerBar(); }

// Overrideables (in declaration order)
  virtual bool CanShowCtrl() const;
  virtual void SyncCtrlWindow();
  virtual CExtToolControlBar* OwnerBar() const { return m_pBar; }
  virtual void AssignBar(CExtToolControlBar* pBar);
  virtual bool UsesLargeIcon() const;
  virtual bool IsScreenTipEnabled() const;
  virtual bool IsTipShortcutShown() const;
  virtual UINT CommandId(bool bEffective = true) const {
    return bEffective ? m_nCmdIdEffective : m_nCmdIdBasic;
  }
  virtual void AssignCommandId(UINT nCmdID, bool bEffectiveOnly = false, bool bRecalc = false);
  virtual bool IsSplitDropDown() const;
  virtual void SetSplitDropDown(bool bSet);
  virtual bool IsAutoChangeCommand() const;
  virtual void SetAutoChangeCommand(bool bSet);
  virtual bool KeepsHorizontalLayout() const;
  virtual void SetKeepsHorizontalLayout(bool bSet);
  virtual bool ShowsCtrlWhenVertical() const;
  virtual void SetShowsCtrlWhenVertical(bool bSet);
  virtual CWnd* AttachedControl() const { return m_pCtrl; }
  virtual void AttachControl(CWnd* pCtrl, bool bCtrlDeletesItself = false);
  virtual UINT StyleBits() const { return m_nStyle; }
  virtual void AssignStyleBits(UINT nStyle);
  virtual void ChangeStyleBits(UINT nAdd, UINT nRemove);
  virtual void OnStyleChanged() {}
  virtual bool IsInvalidateSuppressed() const { return false; }
  virtual void SetTrackingMark() { m_nBehaviourFlags |= BEHAVIOUR_TRACKING_MARK; }
  virtual void ClearTrackingMark() { m_nBehaviourFlags &= BYTE(~BEHAVIOUR_TRACKING_MARK); }
  virtual bool HasTrackingMark() const { return (m_nBehaviourFlags & BEHAVIOUR_TRACKING_MARK) != 0; }
  virtual void SetVerticalLayout(bool bVertical);
  virtual bool IsVerticalLayout() const { return (m_nLayoutFlags & LAYOUT_VERTICAL) != 0; }
  // Mode 0, 1 or 2; any other mode is mode 2.
  virtual bool GetWrap(int nMode) const;
  virtual void SetWrap(int nMode, bool bWrap = true);
  virtual bool IsSeparatorItem() const { return (m_nStyle & STYLE_SEPARATOR) != 0; }
  virtual bool IsDisabledItem() const { return (m_nStyle & STYLE_DISABLED) != 0; }
  virtual bool IsIndeterminateItem() const { return (m_nStyle & STYLE_INDETERMINATE) != 0; }
  virtual bool IsCheckedOrPressed() const {
    return (m_nStyle & (STYLE_CHECKED | STYLE_PRESSED)) != 0;
  }
  virtual void SetVisibleBit(bool bVisible);
  virtual bool HasVisibleBit() const { return (m_nLayoutFlags & LAYOUT_VISIBLE) != 0; }
  virtual void SetHotState(bool bHot);
  virtual bool IsHotState() const { return (m_nLayoutFlags & LAYOUT_HOVER) != 0; }
  // The command's toolbar text from the node or the profile of the bar's
  // frame.
  virtual CString CaptionText() const;
  virtual void PlaceAtWithHint(int /*nHint*/, const RECT& rc) { PlaceAt(rc); }
  virtual void PlaceAt(const RECT& rc);
  virtual CRect CalcPaintRect() const { return m_rcButton; }
  virtual CRect DropDownArea() const;
  virtual void SetCustomSize(const SIZE& size) { m_size = size; }
  virtual CSize GetCustomSize() const { return m_size; }
  virtual void AttachMenu(HMENU hMenu, bool bFromFirstSubMenu = false, bool bOwned = true);
  virtual HMENU AttachedMenu() const { return m_hMenu; }
  virtual void SetAppendMdiWindowList(bool bAppend);
  virtual bool IsMdiWindowListAppended() const {
    return (m_nBehaviourFlags & BEHAVIOUR_MDI_WINDOW_LIST) != 0;
  }
  virtual bool CanTrackMenu() const { return HasPopupMenu(); }
  virtual bool HasPopupMenu(bool bCustomizeMode = false) const;
  virtual bool IsPopupFromFirstSubMenu() const {
    return (m_nLayoutFlags & LAYOUT_MENU_FROM_FIRST_SUB) != 0;
  }
  virtual CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal);
  virtual CExtCmdIcon* FindIcon() const;
  virtual CWnd* CommandTarget() const;
  virtual bool IsHorizontalLayout() const;
  virtual bool IsPaintNeeded(CDC& dc) const;
  virtual void UpdateParentChain(CDC& dc);
  virtual void DrawChildButtons(CDC& dc, bool bChildrenOnly);
  virtual void DrawButtonDefault(CDC& dc);
  virtual void DrawButton(CDC& dc, bool /*bUnused*/ = false) { DrawButtonDefault(dc); }
  virtual void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                            bool bChildrenFlag);
  virtual int QueryPaintValue(CDC& dc) const;
  virtual bool IsBarAccepting() const;
  // True when the button takes the double click itself.
  virtual bool OnDblClick(CPoint /*point*/) { return false; }
  // Runs the command of the effective id in the bar's owner (WM_COMMAND,
  // or WM_SYSCOMMAND for system-menu ids), when its profile knows it.
  virtual void ExecuteCommand();
  // The mouse entered (bEnter) or left the button; bSuppressTips tells
  // whether the frame asked for no tips.
  virtual void HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips);
  // Press (bDown) or release of the left button at a client point.
  virtual void HandleClick(CPoint point, bool bDown);
  // Opens the button's drop-down menu at a client point; always -1.
  virtual UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation);
  // Updates the button's state through the command target's update
  // handlers (NULL: the bar's owner, else its parent).
  virtual void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex);
  // Fills the tool info (may be NULL): the command id, or -1 for no tip.
  virtual INT_PTR QueryTip(CPoint point, TOOLINFO* pTI) const;
  // The help id of the button, -1 without one, -3 when help mode did not
  // choose one.
  virtual int QueryHelpId(CPoint point);
  // Puts the button into a chevron or overflow menu as an item (a sub-menu
  // for a button with a menu); true when an item was added.
  virtual bool InsertIntoMenu(CExtPopupMenuWnd* pPopup);
  // The popup alignment code (1 right, 3 left, 4 below, 6 above) of the
  // button's menu, with a ribbon node's own flags.
  virtual UINT GetTrackAlignment() const;
  // Sets the sizing cursor over the edit area of the selected field button
  // whose node may be resized; false when the cursor was left alone.
  virtual bool SetCustomizeCursor(CPoint point);
  virtual bool IsCustomizable() const;
  virtual void SyncHiddenToNode();
  virtual CExtCustomizeCmdTreeNode* CommandNode(bool bBasic = false) const {
    return bBasic ? m_pNodeBasic : m_pNodeActive;
  }
  virtual void AssignBasicNode(CExtCustomizeCmdTreeNode* pNode) { m_pNodeBasic = pNode; }
  // Stores the node; an auto-change button on a bar with a window takes the
  // effective command's text into it.
  virtual void AssignActiveNode(CExtCustomizeCmdTreeNode* pNode);
  // A new node for this button under pParentNode (the basic node from now
  // on): ids, group, texts and kind flags from the button and its command
  // item; an attached menu becomes the node's children. NULL for a
  // separator.
  virtual CExtCustomizeCmdTreeNode* CreateCmdNodes(CExtCustomizeSite* pSite,
                                                   CExtCustomizeCmdTreeNode* pParentNode);
  // Takes the ids and the switch-on flags of the node (NULL: the basic node).
  virtual void ApplyCmdNode(CExtCustomizeCmdTreeNode* pNode = NULL);
  // Where a command dragged over the client point would go: -1 before, 1
  // after, -2 onto the button (its popup), 0 nowhere. With bShowPopup the
  // site opens the node's customize popup (or drops the open one).
  virtual int QueryCustomizeDropPosition(CPoint point, CExtCustomizeCmdTreeNode* pNodeDragged,
                                         bool bShowPopup);
  // The site's selected button is this one.
  virtual bool IsCustomizeSelected() const;
  virtual void SelectInCustomize();
  // -1 or 1 over the left or right edge band of a resizable field, else 0;
  // for -1 and 1 the site's resize limits of the field go to the pointers
  // given.
  virtual int IsInCustomizeEditArea(CPoint /*point*/, INT* /*pnMin*/ = NULL,
                                    INT* /*pnMax*/ = NULL) const {
    return 0;
  }
  virtual void RepaintButton(bool bUpdateNow);
  virtual bool IsAncestorOf(const CExtBarButton* pTBB, bool bDirectOnly = false) const;
  virtual CExtBarButton* GetParentButton() const { return m_pParentButton; }
  virtual void SetParentButton(CExtBarButton* pParent) { m_pParentButton = pParent; }
  virtual int GetChildCount() const { return int(m_arrChildren.GetSize()); }
  virtual CExtBarButton* GetChild(int nIndex) const;
  virtual bool SetChild(int nIndex, CExtBarButton* pChild);
  virtual void InsertChild(int nIndex, CExtBarButton* pChild);
  // Count negative: every child from the index on. Returns how many went.
  virtual int RemoveChildren(int nIndex = 0, int nCount = -1, bool bDelete = false);
  virtual int FindChild(const CExtBarButton* pChild) const;
  // True when the owning bar is a ribbon page.
  virtual bool IsOnRibbon() const;
  virtual bool IsCheckStyleButton() const { return false; }
  virtual CObject* GetRibbonNode() const;
  // GetDefaultRibbonLevelValue without a ribbon node.
  virtual INT GetRibbonLevelValue(INT nLevel = 0) const;
  // The level value of a button without a ribbon node: 2 (large).
  virtual INT GetDefaultRibbonLevelValue() const { return 2; }
  // Stores a level value (which: -1 kept, 0 current, 1 default) in the
  // ribbon node; nothing without one.
  virtual void SetRibbonLevelValue(INT nValue, INT nWhich = 0);
  // The ribbon node's size value at a visual level and its row-break flag;
  // 2 and no flag without a ribbon node.
  virtual INT GetRibbonSizeForLevel(INT nLevel, BYTE* pnFlag = NULL) const;
  // Widens [nLower, nUpper] by every level, 10 down to 0, at which the
  // button's size or row-break flag differs from the level above (level 10
  // always counts), then by its children's.
  virtual void ScanRibbonSizeLevels(INT& nLower, INT& nUpper) const;
  // The insets of the button's ribbon content: the painter's ribbon group
  // margins for it.
  virtual void CalcRibbonContentRect(RECT& rcMargins) const;
  virtual bool IsRibbonLeaf() const;
  // The rectangle key navigation measures from: the button's own, widened
  // for a leaf of a plain top-level ribbon group to the run of leaf
  // siblings around it (up to the leaves that carry the ribbon row-break
  // flag, which are left out).
  virtual CRect CalcRibbonLayoutRect() const;
  // The painter's ribbon size at a size code (-1: the current one) for a
  // visible, not hidden button; 0 x 0 otherwise.
  virtual CSize CalcRibbonSize(CDC& dc, INT nLevel = -1);
  // The row-break flag of the level rule that applies at a visual level;
  // false without a ribbon node.
  virtual bool RibbonSizeForLevelFlag(INT nVisualLevel) const;
  // The ribbon node's visual level; 10 without a node.
  virtual INT GetRibbonVisualLevel() const;
  // Stores the level in the node; true when the button's size changed.
  virtual bool SetRibbonVisualLevel(INT nVisualLevel);
  // The ribbon node's layout parameter; 10 without a node.
  virtual INT GetRibbonLayoutParam() const;
  // Stores the parameter in the node; false.
  virtual bool SetRibbonLayoutParam(INT nParam);
  // Called after the button was placed: the visible, not hidden children
  // lay out their content.
  virtual void LayoutRibbonContent(CDC& dc);
  // The thickness of a ribbon separator, the gap of a ribbon element: 2.
  virtual INT GetRibbonSpacing(bool bHorizontal) const;

// CExtAnimationClient overrides
  bool TakeSnapshotAndAnimate(CDC* pDC, const RECT* pRect, bool bStart,
                              int eAnimationKind) override;
  bool PaintFrame(CDC* pDC) override;
  const CExtAnimationParameters* QueryAnimationParameters(int eAnimationKind) const override;

// Operations
  bool IsEnabledItem() const { return !IsDisabledItem(); }
  // Laid out visible and not hidden by its style: the button takes part in
  // layouts and painting.
  bool IsShownItem() const { return HasVisibleBit() && (StyleBits() & STYLE_HIDDEN) == 0; }
  void AppendChildButton(CExtBarButton* pChild) { InsertChild(-1, pChild); }
  // The command item of the button's effective id in the profile of the
  // bar's window.
  CExtCmdItem* FindCmdItem() const;
  // The same for the basic id.
  CExtCmdItem* FindCmdItemOfBasicId() const;
  // FindIcon, or one shared empty icon.
  CExtCmdIcon* FindIconOrEmpty() const;
  BYTE GetLayoutFlags() const { return m_nLayoutFlags; }
  BYTE GetBehaviourFlags() const { return m_nBehaviourFlags; }
  void SetArrowPressed(bool bPressed);

 protected:
  // Changes a two-way flag: the node's flag and the button's own bit.
  bool ChangeTwoWayFlag(DWORD dwNodeFlag, BYTE nOwnBit, bool bSet);
  bool ReadTwoWayFlag(DWORD dwNodeFlag, BYTE nOwnBit) const;
  // The caption with "&&" kept as "&" and mnemonic "&" removed.
  static CString StripMnemonics(const CString& strText);
  // The icon to paint: FindIcon's, or a copy of it at twice its size kept
  // in pLarge when the button uses large icons.
  CExtCmdIcon* FindPaintIcon(std::unique_ptr<CExtCmdIcon>& pLarge) const;
  // In customize mode, the frame around a button whose node is the site's
  // selected one.
  void DrawCustomizeSelection(CDC& dc, CExtPaintManager* pPM) const;

  CExtToolControlBar* m_pBar;
  CExtBarButton* m_pParentButton;
  CArray<CExtBarButton*, CExtBarButton*> m_arrChildren;
  UINT m_nCmdIdBasic;
  UINT m_nCmdIdEffective;
  UINT m_nStyle;
  CSize m_size;
  CRect m_rcButton;
  BYTE m_nLayoutFlags;
  BYTE m_nBehaviourFlags;
  CExtCustomizeCmdTreeNode* m_pNodeBasic;
  CExtCustomizeCmdTreeNode* m_pNodeActive;
  CWnd* m_pCtrl;
  HMENU m_hMenu;
};

// Button kinds of their own files.
#include "uilib/toolbars/CExtBarColorButton.h"
#include "uilib/toolbars/CExtBarContentExpandButton.h"
#include "uilib/toolbars/CExtBarSliderButton.h"
#include "uilib/toolbars/CExtBarTextFieldButton.h"
