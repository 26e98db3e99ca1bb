#pragma once
// The two buttons a menu bar shows for a maximized MDI document, whose own
// caption is then out of sight:
//   CExtBarMdiDocButton    at the left end: the document's icon; opens its
//                          system menu, a double click closes it
//   CExtBarMdiRightButton  at the right end: the document's caption buttons
//                          (help, minimize, restore, close) in one button
// The menu bar makes and removes them (CExtMenuControlBar::
// SyncMdiChildButtons) and keeps the right button at the far end.

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/toolbars/CExtBarButton.h"

class CExtBarMdiDocButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarMdiDocButton)

 public:
  enum : DWORD {
    // A double click closes the document; the menu opens unattached.
    FLAG_DBLCLK_CLOSES = 0x01,
  };

  explicit CExtBarMdiDocButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0, UINT nStyle = 0);

// Attributes
  DWORD m_dwMdiFlags;

  // The document window: the stored one while it is a window, else the MDI
  // client's active child; NULL when none.
  HWND GetMdiChild() const;
  // Stores the window; another window than before empties the cached icon.
  void SetMdiChild(HWND hWnd);

// CExtBarButton overrides
  // The button is never disabled.
  UINT StyleBits() const override { return m_nStyle & ~UINT(STYLE_DISABLED); }
  void AssignStyleBits(UINT nStyle) override;
  void ChangeStyleBits(UINT nAdd, UINT nRemove) override;
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  CExtCmdIcon* FindIcon() const override;
  CWnd* CommandTarget() const override;
  bool OnDblClick(CPoint point) override;
  // On a menu bar: the document's system menu at the button (attached to
  // it unless a double click closes the document).
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  // An "Active document" sub-menu with the document's system menu, then a
  // separator; false without a system menu.
  bool InsertIntoMenu(CExtPopupMenuWnd* pPopup) override;
  bool IsCustomizable() const override { return false; }
  CExtCustomizeCmdTreeNode* CommandNode(bool /*bBasic*/ = false) const override { return NULL; }
  void AssignBasicNode(CExtCustomizeCmdTreeNode* /*pNode*/) override {}
  void AssignActiveNode(CExtCustomizeCmdTreeNode* /*pNode*/) override {}

 protected:
  // The icon of the window: its answer to the icon query, its small or big
  // icon, else its class icons; scaled to 16 x 16.
  void LoadWindowIcon(HWND hWnd) const;

  mutable CExtCmdIcon m_icon;
  mutable HWND m_hWndMdiChild;
};

class CExtBarMdiRightButton : public CExtBarMdiDocButton {
  DECLARE_DYNCREATE(CExtBarMdiRightButton)

 public:
  explicit CExtBarMdiRightButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                 UINT nStyle = 0);

// CExtBarButton overrides
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  CExtCmdIcon* FindIcon() const override { return NULL; }
  bool OnDblClick(CPoint /*point*/) override { return false; }
  bool IsRibbonLeaf() const override { return false; }
  // A release runs the caption button under the point (ClickCaptionButton);
  // presses do nothing.
  void HandleClick(CPoint point, bool bDown) override;
  UINT OpenPopup(CPoint /*point*/, bool /*bSelectFirst*/, bool /*bNoAnimation*/) override {
    return UINT(-1);
  }
  // The caption button under the point: its tool id (context help 0xE145,
  // restore 0xEF12, minimize 0xEF02, maximize-only 0xEF03, close 0xEF06),
  // rectangle and text; -1 when none.
  INT_PTR QueryTip(CPoint point, TOOLINFO* pTI) const override;
  int QueryHelpId(CPoint point) override;
  // A separator, then the document's caption commands.
  bool InsertIntoMenu(CExtPopupMenuWnd* pPopup) override;

// Operations
  // The system command of the caption button under the client point of the
  // bar (help, restore, minimize, maximize-only, close in that order); 0
  // when none. prc receives its rectangle.
  UINT CaptionCommandAt(CPoint point, CRect* prc = NULL) const;
  // The release of a click at the client point: the document gets the
  // command under it (the maximize-only button restores through the MDI
  // client); after restoring or minimizing the right and document buttons
  // hide at once.
  void ClickCaptionButton(CPoint point);
};
