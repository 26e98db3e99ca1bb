#pragma once
// CShowcaseRibbonBar: the ribbon of the ribbon frame. The bar builds its
// File button, quick access toolbar, tabs and groups from a tree of ribbon
// nodes (BuildRibbonTree); the one thing a program adds in code is the
// content of its galleries, which the bar asks for each time a gallery is
// shown, in the ribbon or in its popup.

#include <memory>

#include "uilib/ribbon/CExtRibbonBar.h"

class CExtRibbonNode;

class CShowcaseRibbonBar : public CExtRibbonBar {
 public:
  CShowcaseRibbonBar() = default;

  // The node tree of the showcase's ribbon: the File menu, the quick access
  // commands and three tabs with their groups. The caller keeps the tree
  // while the bar shows it.
  static std::unique_ptr<CExtRibbonNode> BuildRibbonTree();

// CExtRibbonPage overrides
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                            CExtRibbonButtonGallery* pButton) override;
};
