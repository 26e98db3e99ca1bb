#pragma once
// CExtBarContentExpandButton: the chevron, the last button of a tool bar. It
// holds the buttons that did not fit into the bar's length (the layout fills
// the list) and shows them in a popup menu together with the bar-management
// entries: the frame's bars under "&Show or Hide Panels" and, for a bar of a
// customize site, the "Add or Remove Buttons" sub-menu. The frame hears of
// the menu before and after it is built (types 12 and, around the bars
// sub-menu, 13) and may fill it itself.
//
// The chevron has no command of its own (id -66), no command node, is never
// put into another menu and never animates.
//
// Included at the end of CExtBarButton.h.

#include "uilib/toolbars/CExtBarButton.h"

class CExtBarContentExpandButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarContentExpandButton)

 public:
  // The chevron's command id (-66).
  static constexpr UINT g_nChevronCmdId = 0xFFFFFFBEu;

  explicit CExtBarContentExpandButton(CExtToolControlBar* pBar = NULL);

  // The buttons that did not fit, in bar order; not owned.
  CArray<CExtBarButton*, CExtBarButton*>& HiddenButtons() { return m_arrHidden; }
  const CArray<CExtBarButton*, CExtBarButton*>& HiddenButtons() const { return m_arrHidden; }
  // Nothing is hidden and the bar offers no bar-management entries: the
  // chevron then opens nothing and is painted idle.
  bool IsEmptyChevron() const;

// CExtBarButton overrides
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  void ExecuteCommand() override {}
  // The base alignment with the row-layout flag when the bar asks for it,
  // joined to the chevron when the painter draws it so.
  UINT GetTrackAlignment() const override;
  void HandleHover(CPoint point, bool bEnter, BYTE& bSuppressTips) override;
  // A press opens the popup; a release does nothing.
  void HandleClick(CPoint point, bool bDown) override;
  // The chevron popup; always -1.
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  // The "Toolbar Options" tip over the whole chevron (id 0xE001).
  INT_PTR QueryTip(CPoint point, TOOLINFO* pTI) const override;
  bool InsertIntoMenu(CExtPopupMenuWnd* /*pPopup*/) override { return false; }
  bool IsCustomizable() const override { return false; }
  CExtCustomizeCmdTreeNode* CommandNode(bool /*bBasic*/ = false) const override { return NULL; }
  void AssignBasicNode(CExtCustomizeCmdTreeNode* /*pNode*/) override {}
  void AssignActiveNode(CExtCustomizeCmdTreeNode* /*pNode*/) override {}

 private:
  // The hidden buttons, the bars sub-menu and the "Add or Remove Buttons"
  // sub-menu.
  void FillPopup(CExtPopupMenuWnd* pPopup, CExtToolControlBar* pBar);

  CArray<CExtBarButton*, CExtBarButton*> m_arrHidden;
};
