#pragma once
// CShowcaseRibbonBar: the ribbon of the ribbon frame. The bar builds its
// File button, quick access toolbar, tabs and groups from a tree of ribbon
// nodes (BuildRibbonTree); what a program adds in code is the content of its
// galleries, which the bar asks for each time a gallery is shown, in the
// ribbon or in its popup, and the answer to a pick in one of them.

#include <memory>

#include "uilib/ribbon/CExtRibbonBar.h"

class CExtRibbonNode;

class CShowcaseRibbonBar : public CExtRibbonBar {
 public:
  // A style of the Quick Styles gallery: how the document's text looks.
  struct DocumentStyle {
    const char* pszName;
    int nWeight;
    bool bItalic;
    int nPoints;
  };
  // The styles in the order the gallery shows them, and their count.
  static const DocumentStyle* Styles();
  static int StyleCount();
  // The documents the File menu lists as recently opened, most recent first.
  static const char* const* RecentDocuments();
  static int RecentDocumentCount();

  CShowcaseRibbonBar() = default;

  // The node tree of the showcase's ribbon: the File menu, the quick access
  // commands and three tabs with their groups. The caller keeps the tree
  // while the bar shows it.
  static std::unique_ptr<CExtRibbonNode> BuildRibbonTree();

// CExtRibbonPage overrides
  // The File menu's panel lists the recent documents; every other gallery
  // shows the styles.
  void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                            CExtRibbonButtonGallery* pButton) override;
  // A style picked in place or in the popup goes to the frame's document; a
  // recent document picked in the File menu is opened.
  void OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery, CExtRibbonGalleryPopupMenuWnd* pPopup,
                            CExtRibbonButtonGallery* pButton, GalleryItem* pItem) override;
};
