#pragma once
// The ribbon's model nodes. A ribbon is a tree of these, a branch of the
// customizable command tree; a node's kind is its class:
//   CExtRibbonNode                               a plain command of a group
//   CExtRibbonNodeGroup                          a group of a tab page
//   CExtRibbonNodeToolGroup                      a row-wise group of tools
//   CExtRibbonNodeToolButton                     a tool of a tool group
//   CExtRibbonNodeDialogLauncher                 a group's dialog launcher
//   CExtRibbonNodeTabPage                        a tab page
//   CExtRibbonNodeTabPageCollection              the tab pages and the
//                                                selected one
//   CExtRibbonNodeQuickAccessButtonsCollection   the quick access commands
//   CExtRibbonNodeRightButtonsCollection         the buttons at the right
//                                                end of the tab row
//   CExtRibbonNodeGallery                        a gallery, with its popup's
//                                                sizes
//   CExtRibbonNodeFile                           the File button's menu
//
// A level rule packs a visual level (bits 0-4), a button size (bits 5-30:
// 0 small, 1 medium, 2 large; galleries give larger sizes a meaning) and a
// row-break flag (bit 15, which lies inside the size field). The default
// rules {73, 40, 7} give large at level 9 and above, medium at 8 and small
// at 7 and below.

#include "classlib/CArray.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdIcon.h"

class CExtBarButton;
class CExtRibbonPage;

class CExtRibbonNode : public CExtCustomizeCmdTreeNode {
  DECLARE_SERIAL(CExtRibbonNode)

 public:
  typedef CArray<DWORD, DWORD> CLayoutRules;

  enum : DWORD {
    // Display bits the ribbon keeps in the node flags.
    FLAG_RIBBON_CENTER_ITEMS = 0x00200000,     // centre across a column or row
    FLAG_RIBBON_SPREAD_ITEMS = 0x00400000,     // spread over the content height
    FLAG_RIBBON_CENTER_IN_ROW = 0x00800000,    // centre inside a tool-group row
    // The ribbon style word of a new node, and what a File node adds.
    RIBBON_STYLE_DEFAULT = 0x00100000,
    RIBBON_STYLE_FILE = 0x00E00000,
    // The row-break flag of a level rule.
    RULE_ROW_BREAK = 0x00008000,
  };

  // Zero ids take each other's value. Both icons start empty and the
  // layout rules are the defaults.
  explicit CExtRibbonNode(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                          CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                          LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                          LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0,
                          const CExtCmdIcon* pIcon = NULL, int nFieldWidth = 100,
                          int nDropDownWidth = -2, int nDropDownHeight = 250);
  ~CExtRibbonNode() override;

// Rule words
  // The level and the size of a rule; the size never includes the
  // row-break flag.
  static INT RuleLevel(DWORD dwRule) { return INT(dwRule & 0x1F); }
  static INT RuleSize(DWORD dwRule) {
    return INT(((dwRule >> 5) & 0x3FFFFFF) & ~(RULE_ROW_BREAK >> 5));
  }
  static bool RuleRowBreak(DWORD dwRule) { return (dwRule & RULE_ROW_BREAK) != 0; }

// Attributes
  DWORD GetRibbonStyle() const { return m_dwRibbonStyle; }
  void SetRibbonStyle(DWORD dwStyle) { m_dwRibbonStyle = dwStyle; }
  CExtCmdIcon m_iconLarge;
  CExtCmdIcon m_iconSmall;

// Overrideables
  // Flags + 0xC00000, style word, level values -1/0/1 := 0/2/2, visual
  // level and layout parameter 10, rules {73, 40, 7}.
  virtual void ResetLayoutRules();
  // The size the rules give at a visual level (rules in descending level
  // order); the row-break flag of the rule that applied goes to pnFlag.
  virtual INT GetSizeForLevel(INT nLevel, BYTE* pnFlag = NULL) const;
  // nWhich < 0: level value -1 (kept, not interpreted); 0: the current
  // size; > 0: the size when no rule applies.
  virtual INT GetLevelValue(INT nWhich) const;
  virtual void SetLevelValue(INT nValue, INT nWhich);
  virtual INT GetVisualLevel() const { return m_nVisualLevel; }
  // True when the current size (or the row-break flag) changed.
  virtual bool SetVisualLevel(INT nLevel);
  // For a group: the level below which the page collapses it.
  virtual INT GetLayoutParam() const { return m_nLayoutParam; }
  virtual void SetLayoutParam(INT nParam) { m_nLayoutParam = nParam; }
  virtual const CLayoutRules& GetLayoutRulesConst() const;
  virtual CLayoutRules& GetLayoutRules() { return m_arrLayoutRules; }
  virtual void SetLayoutRules(const CLayoutRules& arrRules);
  // The button class made for this node; null lets the customize site
  // decide.
  virtual CRuntimeClass* GetButtonRuntimeClass();
  // The node's button on the page, appended to the parent button's
  // children when given; null on failure.
  virtual CExtBarButton* CreateButton(CExtRibbonPage* pPage, CExtBarButton* pParentTBB);
  // The buttons of the node and its ribbon children, children inserted into
  // the page before their parent; false on failure.
  virtual bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                                bool bCreateOwnButton);

// CExtCustomizeCmdTreeNode overrides
  void Serialize(CArchive& ar) override;
  void AssignFrom(const CExtCustomizeCmdTreeNode* pOther) override;
  const CExtCmdIcon* GetMenuIcon(const CExtCmdItem* pCmdItem,
                                 bool bCommandIconFirst = false) const override;
  bool GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite, const CExtCmdItem* pCmdItem,
                        CString* pText, CExtCmdIcon* pIcon, int cx, int cy) const override;
  bool SyncIconWithProfile(CExtCmdProfile* pProfile, bool bRegister = true) override;

 protected:
  // The ribbon fields of the archive, after the command node's; derived
  // kinds append theirs.
  virtual void SerializeRibbonData(CArchive& ar);
  // The button trees of the ribbon children, their buttons appended to
  // pTBB's children when given; hidden children are left out with
  // bSkipHidden. False as soon as one fails.
  bool CreateChildButtonTrees(CExtRibbonPage* pPage, CExtBarButton* pTBB, bool bSkipHidden);
  // Deletes a button whose tree could not be finished: it leaves its
  // parent's children, and its own children (already on the page) lose it.
  static void DeleteUnfinishedButton(CExtBarButton* pTBB);
  // Reads the command node's part and the ribbon fields; another
  // class-library exception than the archive's becomes the archive's.
  void LoadNodeAndRibbonData(CArchive& ar);
  // The same for a node that is not another's child: a failed load puts
  // its state back.
  void LoadKeepingState(CArchive& ar);

 private:
  INT m_nLevelValueKept;     // level value -1
  INT m_nLevelValueCurrent;  // level value 0
  INT m_nLevelValueDefault;  // level value 1
  INT m_nVisualLevel;
  INT m_nLayoutParam;
  CLayoutRules m_arrLayoutRules;
  DWORD m_dwRibbonStyle;
};

class CExtRibbonNodeGroup : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeGroup)

 public:
  explicit CExtRibbonNodeGroup(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                               CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                               LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                               LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  CRuntimeClass* GetButtonRuntimeClass() override;
  // No tip without a parent node or under a group.
  bool GetScreenTipInfo(CWnd* pTipOwner, CExtCustomizeSite* pSite, const CExtCmdItem* pCmdItem,
                        CString* pText, CExtCmdIcon* pIcon, int cx, int cy) const override;
};

// Derives from the group, but its run-time class record names the plain
// node as its base: kind checks for groups treat a tool group as a plain
// node.
class CExtRibbonNodeToolGroup : public CExtRibbonNodeGroup {
  DECLARE_SERIAL(CExtRibbonNodeToolGroup)

 public:
  explicit CExtRibbonNodeToolGroup(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                   CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                                   LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                                   LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  CRuntimeClass* GetButtonRuntimeClass() override;
};

// Always small (level value 0); one rule {10} once its button is made.
class CExtRibbonNodeToolButton : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeToolButton)

 public:
  explicit CExtRibbonNodeToolButton(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                    CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                                    LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                                    LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  void ResetLayoutRules() override;
  INT GetLevelValue(INT nWhich) const override;
  CRuntimeClass* GetButtonRuntimeClass() override;
};

class CExtRibbonNodeDialogLauncher : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeDialogLauncher)

 public:
  explicit CExtRibbonNodeDialogLauncher(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                        CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                                        LPCTSTR lpszTextToolbar = NULL,
                                        LPCTSTR lpszTextMenu = NULL,
                                        LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  void ResetLayoutRules() override;
  INT GetLevelValue(INT nWhich) const override;
  CRuntimeClass* GetButtonRuntimeClass() override;
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }
};

class CExtRibbonNodeTabPage : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeTabPage)

 public:
  explicit CExtRibbonNodeTabPage(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                 CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                                 LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                                 LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  CRuntimeClass* GetButtonRuntimeClass() override;
  // Needs a parent; the children get buttons only while this is the
  // collection's selected page. Without bCreateOwnButton only the children
  // are made (the tab exists).
  bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                        bool bCreateOwnButton) override;
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }
  // This page is its parent collection's selected page.
  bool IsSelectedPage() const;
};

// The three collections make no button of their own; their children do.
class CExtRibbonNodeTabPageCollection : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeTabPageCollection)

 public:
  explicit CExtRibbonNodeTabPageCollection(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                           CExtRibbonNode* pParentNode = NULL,
                                           DWORD dwFlags = 0, LPCTSTR lpszTextToolbar = NULL,
                                           LPCTSTR lpszTextMenu = NULL,
                                           LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  // -1 when no page is selected.
  INT GetSelectedPageIndex() const { return m_nSelectedPageIndex; }
  // An index outside the children stores -1.
  void SetSelectedPageIndex(INT nIndex);

  void AssignFrom(const CExtCustomizeCmdTreeNode* pOther) override;
  CExtBarButton* CreateButton(CExtRibbonPage*, CExtBarButton*) override { return NULL; }
  bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                        bool bCreateOwnButton) override;
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }

 protected:
  void SerializeRibbonData(CArchive& ar) override;

 private:
  INT m_nSelectedPageIndex;
};

class CExtRibbonNodeQuickAccessButtonsCollection : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeQuickAccessButtonsCollection)

 public:
  explicit CExtRibbonNodeQuickAccessButtonsCollection(
      UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0, CExtRibbonNode* pParentNode = NULL,
      DWORD dwFlags = 0, LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
      LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  CExtBarButton* CreateButton(CExtRibbonPage*, CExtBarButton*) override { return NULL; }
  bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                        bool bCreateOwnButton) override;
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }
};

class CExtRibbonNodeRightButtonsCollection : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeRightButtonsCollection)

 public:
  explicit CExtRibbonNodeRightButtonsCollection(
      UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0, CExtRibbonNode* pParentNode = NULL,
      DWORD dwFlags = 0, LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
      LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);
  CExtBarButton* CreateButton(CExtRibbonPage*, CExtBarButton*) override { return NULL; }
  bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                        bool bCreateOwnButton) override;
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }
};

// A gallery's node: the rules plus the popup's inner size and its limits
// (-1: no limit).
class CExtRibbonNodeGallery : public CExtRibbonNode {
  DECLARE_SERIAL(CExtRibbonNodeGallery)

 public:
  explicit CExtRibbonNodeGallery(UINT nCmdIdBasic = 0, UINT nCmdIdEffective = 0,
                                 CExtRibbonNode* pParentNode = NULL, DWORD dwFlags = 0,
                                 LPCTSTR lpszTextToolbar = NULL, LPCTSTR lpszTextMenu = NULL,
                                 LPCTSTR lpszTextName = NULL, DWORD dwUserData = 0);

  CSize m_sizePopupGalleryControl;     // 382 x 315
  CSize m_sizePopupGalleryControlMin;  // 40 x 60
  CSize m_sizePopupGalleryControlMax;  // -1 x -1

  // The rules, then the popup sizes to their defaults.
  void ResetLayoutRules() override;
  void AssignFrom(const CExtCustomizeCmdTreeNode* pOther) override;
  CRuntimeClass* GetButtonRuntimeClass() override;
  // Only the node's own button: the children are the popup's content.
  bool CreateButtonTree(CExtRibbonPage* pPage, CExtBarButton* pParentTBB,
                        bool bCreateOwnButton) override;

 protected:
  void SerializeRibbonData(CArchive& ar) override;
};

// The File button's menu; the bar makes the File button itself.
class CExtRibbonNodeFile : public CExtRibbonNodeGallery {
  DECLARE_SERIAL(CExtRibbonNodeFile)

 public:
  // The popup sizes are all 350 x 330, scaled for the screen.
  explicit CExtRibbonNodeFile(UINT nCmdId = 0);
  CRuntimeClass* GetButtonRuntimeClass() override { return NULL; }
  CExtBarButton* CreateButton(CExtRibbonPage*, CExtBarButton*) override { return NULL; }
  bool CreateButtonTree(CExtRibbonPage*, CExtBarButton*, bool) override { return true; }
  bool GetScreenTipInfo(CWnd*, CExtCustomizeSite*, const CExtCmdItem*, CString*, CExtCmdIcon*,
                        int, int) const override {
    return false;
  }
};
