#pragma once
// The ribbon's group buttons:
//   CExtRibbonButtonGroup      the framed block of a tab page: its child
//                              buttons in columns that fill the page body's
//                              height, a caption strip with the dialog
//                              launchers, and the one-button collapsed form
//                              whose popup holds a copy of the group
//   CExtRibbonButtonToolGroup  the same with its tools in rows
//
// The children are the group's child buttons and buttons of the page as
// well. A group asks its page for margins, spacing, body and caption
// heights, and the display flags of its node (centre, spread, centre in
// rows).

#include "uilib/ribbon/CExtRibbonButton.h"

class CExtRibbonButtonGroup : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonGroup)

 public:
  enum : BYTE {
    STATE_COLLAPSED = 0x01,
    // A placement of the group runs: CalcLayout does not place the group.
    STATE_PLACING = 0x02,
    STATE_POPUP_OPEN = 0x04,
  };

  explicit CExtRibbonButtonGroup(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                 UINT nStyle = 0);
  ~CExtRibbonButtonGroup() override;

  BYTE GetGroupState() const { return m_nGroupState; }

// Overrideables
  // Shown as one button that opens the group in a popup: when set so, or
  // when the group sits in the quick access toolbar.
  virtual bool IsCollapsed() const;
  // Expanding also forgets an open popup.
  virtual void SetCollapsed(bool bCollapsed);
  // The page's answer whether the group shows a caption.
  virtual bool HasCaption() const;
  // The group's caption strip (the page's; empty off a page).
  virtual CRect GetCaptionRect() const;
  // The gap beside the group: 0 inside another button, else the page's.
  virtual INT GetSpacing(bool bLeft) const;
  // The size of the one-button form.
  virtual CSize MeasureCollapsedButton(CDC& dc);
  // Measures the group from a start point (the group's rectangle begins at
  // start.x + left spacing) and, with bPlace, places it and its children.
  // The size includes the spacing on both sides.
  virtual void CalcLayout(CSize& size, CDC& dc, const POINT& ptStart, bool bPlace);
  // The paint rectangle without caption strip and margins (the page's).
  virtual CRect GetContentRect() const;
  virtual void GetDisplayFlags(CDC& dc, bool& bCenter, bool& bSpread) const;
  // Places the dialog launchers in the caption strip from its right end and
  // keeps what is left as the caption text rectangle.
  virtual void LayoutGroupCaption(CDC& dc);
  virtual void SetPopupOpen(bool bOpen);
  virtual CRect GetCaptionTextRect() const { return m_rcCaptionText; }

// CExtBarButton overrides
  bool HasPopupMenu(bool bCustomizeMode = false) const override;
  bool IsCheckedOrPressed() const override;
  bool IsRibbonLeaf() const override;
  // 0 x 0 hidden or without a node; a plain ribbon button's size in the
  // quick access toolbar; else the measured layout.
  CSize CalcRibbonSize(CDC& dc, INT nLevel = -1) override;
  // Places the group and lays out its children from the rectangle's corner.
  void PlaceAtWithHint(int nHint, const RECT& rc) override;
  // The page's collapse request: collapsed at and below the node's layout
  // parameter; true when the state changed.
  bool SetRibbonLayoutParam(INT nLevel) override;
  // The alignment pass over the placed children, then the caption.
  void LayoutRibbonContent(CDC& dc) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  // Only the disabled bit goes; groups show no command state.
  void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) override;
  // The collapsed group's popup: a ribbon popup with a copy of the group.
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  // No animation of its own inside another button.
  bool IsAnimating(int eAnimationKind) const override;

 protected:
  // The node's parent is the quick access collection.
  bool IsInQuickAccess() const;
  // The margins with the caption height added where the caption lies; a
  // tool group adds only a caption at the top.
  CRect LayoutMargins(bool bBottomCaption) const;
  // Placement of the group with the running bit set.
  void PlaceGroup(CDC& dc, const RECT& rc);

  BYTE m_nGroupState;
  CRect m_rcCaptionText;
};

class CExtRibbonButtonToolGroup : public CExtRibbonButtonGroup {
  DECLARE_DYNCREATE(CExtRibbonButtonToolGroup)

 public:
  explicit CExtRibbonButtonToolGroup(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                     UINT nStyle = 0);
  ~CExtRibbonButtonToolGroup() override;

// Overrideables
  virtual void GetDisplayFlags3(CDC& dc, bool& bCenter, bool& bSpread, bool& bCenterInRows) const;

// CExtRibbonButtonGroup overrides
  // Rows instead of columns; a button whose level rule carries the
  // row-break flag ends its row.
  void CalcLayout(CSize& size, CDC& dc, const POINT& ptStart, bool bPlace) override;
  void LayoutRibbonContent(CDC& dc) override;
};
