#pragma once
// The ribbon button classes the painters recognise by run-time class:
//   CExtRibbonButton                           a ribbon button
//   CExtRibbonButtonDialogLauncher             a group's dialog launcher
//   CExtRibbonButtonTabPage                    a page tab
//   CExtRibbonButtonFile                       the file button (declared with
//                                              the gallery button it derives from)
//   CExtRibbonButtonQuickAccessContentExpand   the quick access chevron
//
// The buttons answer from their node (size, caption, drop-down part, icon),
// leave metrics and drawing to the painter and act through their page or
// ribbon bar: a tab selects its page and collapses or expands the ribbon,
// the quick access chevron opens the quick access menu and the File button
// the application menu. The groups are CExtRibbonButtonGroup.h's.

#include "uilib/toolbars/CExtBarButton.h"

class CExtRibbonNode;
class CExtRibbonPage;
class CExtPopupMenuWnd;

class CExtRibbonButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtRibbonButton)

 public:
  explicit CExtRibbonButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                            UINT nStyle = 0);
  ~CExtRibbonButton() override;

  // The page that holds the button, or null when it is not on a page.
  static CExtRibbonPage* GetRibbonPage(const CExtBarButton* pTBB);

  // The button's node (its basic and active command node) as a ribbon
  // node; null without one.
  CExtRibbonNode* RibbonNode() const;

// CExtBarButton overrides
  // The node's level value; 0 for a button of the quick access or
  // right-end collections.
  INT GetRibbonLevelValue(INT nLevel = 0) const override;
  // Empty at size 0 (small).
  CString CaptionText() const override;
  // At size 2 the part below the large icon.
  CRect DropDownArea() const override;
  // The node's large icon at size 2, else its small one; a missing one is
  // made once by scaling the other and kept in the node.
  CExtCmdIcon* FindIcon() const override;
  // The basic node has children.
  bool HasPopupMenu(bool bCustomizeMode = false) const override;
  // The ribbon size at the current size code.
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  // The page's group margins for the button (the painter's off a page).
  void CalcRibbonContentRect(RECT& rcMargins) const override;
  // The page's button spacing (2 off a page).
  INT GetRibbonSpacing(bool bHorizontal) const override;
  // Ribbon buttons are drawn by the ribbon drawing wherever they stand.
  bool IsOnRibbon() const override { return true; }
  // A separator through the painter's ribbon separator; a button with
  // children paints only them (when asked); any other as a bar button.
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;

// Overrideables
  // The caption measured with the bar's font, the painter's large-size text
  // margin added to the width; 0 x 0 without a caption.
  virtual void MeasureTextExtent(SIZE& size, CDC& dc);
};

class CExtRibbonButtonDialogLauncher : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonDialogLauncher)

 public:
  explicit CExtRibbonButtonDialogLauncher(CExtToolControlBar* pBar = NULL,
                                          UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonDialogLauncher() override;

// CExtBarButton overrides
  bool IsCheckStyleButton() const override;
  // Hidden where the painter refuses it, off a ribbon page, in a group that
  // shows no caption, and in a popup of one group whose look drops the
  // group's caption; else the visible bit.
  bool HasVisibleBit() const override;
  // The painter's launcher size.
  CSize CalcRibbonSize(CDC& dc, INT nLevel = -1) override;
  // The launcher size, kept as the custom size.
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  CString CaptionText() const override { return CString(); }
  CExtCmdIcon* FindIcon() const override { return NULL; }
  bool IsSeparatorItem() const override { return false; }
  INT GetRibbonLevelValue(INT) const override { return 0; }
};

class CExtRibbonButtonTabPage : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonTabPage)

 public:
  explicit CExtRibbonButtonTabPage(CExtToolControlBar* pBar = NULL,
                                   UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonTabPage() override;

  // Answers IsSelectedTab only for a button without a tab page node.
  bool m_bSelectedTab;
  // Answers IsTabRowOverflowed only for a button off a ribbon page.
  BYTE m_nTabRowAlpha;

// CExtBarButton overrides
  // The node's toolbar, menu or name text, else the command's.
  CString CaptionText() const override;
  CExtCmdIcon* FindIcon() const override { return CExtBarButton::FindIcon(); }
  bool IsSeparatorItem() const override { return false; }
  bool HasPopupMenu(bool) const override { return false; }
  // Tabs show no command state: checked, pressed and disabled go.
  void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) override;
  // The bar button's measure, 4 scaled pixels wider.
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  // Runs the command (the page selects the tab's page) with the page's
  // ribbon flag raised.
  void ExecuteCommand() override;
  // A press runs the command (selecting the page) and, outside the bar's
  // tab popup mode, expands a collapsed ribbon; a keyboard activation (a
  // release at (0, 0)) in tab popup mode shows the page in a popup.
  void HandleClick(CPoint point, bool bDown) override;
  // In tab popup mode toggles the collapsed state, else collapses an
  // expanded ribbon. Always consumed.
  bool OnDblClick(CPoint point) override;
  // The painter's tab, selected as the page says; while the ribbon is
  // collapsed only in tab popup mode, for the pending tab or while the
  // page popup shows.
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;

// Overrideables
  // The tab of the page the ribbon shows: the tab page collection's
  // selected page is this button's node (the stored flag without one).
  virtual bool IsSelectedTab() const;
  // The opacity of the tab separators: the page's answer from its last
  // tab-row placement (0 while the tabs keep most of their width, up to
  // 255 when no room is left); the stored value off a page.
  virtual BYTE IsTabRowOverflowed() const;
};

class CExtRibbonButtonQuickAccessContentExpand : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonQuickAccessContentExpand)

 public:
  explicit CExtRibbonButtonQuickAccessContentExpand(
      CExtToolControlBar* pBar = NULL, UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonQuickAccessContentExpand() override;

// CExtBarButton overrides
  bool HasPopupMenu(bool) const override { return true; }
  bool IsSeparatorItem() const override { return false; }
  bool IsDisabledItem() const override { return false; }
  CString CaptionText() const override { return CString(); }
  INT GetRibbonLevelValue(INT) const override { return 0; }
  void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) override;
  // The bar's size for the button while the bar shows it; else 0 x 0.
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  // The bar paints the button.
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  // The quick access menu (menu 30510 filtered for the toolbar's placement
  // and the ribbon's state) below the button; its commands go to the bar.
  // Always -1.
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
};

// The gallery button and the File button that derives from it.
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
