#pragma once
// CExtRibbonPage: the ribbon page bar. It holds the ribbon buttons (groups
// and their children are buttons of the one flat list) and answers the
// metrics every ribbon button asks of its page: body height, group margins,
// spacing and captions, display flags. A popup copy of a page shows one
// collapsed group in a ribbon popup.
// FIXME: the adaptive layout (lowering visual levels and collapsing groups
// to fit the width), the tab row, the quick access row, the customize site,
// the state archive and the page's mouse and keyboard come with the ribbon
// page and bar; the page places its row of groups as they are.

#include "classlib/CArray.h"
#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

class CExtRibbonButtonGroup;
class CExtRibbonButtonFile;
class CExtRibbonButtonGallery;
class CExtRibbonGalleryPopupMenuWnd;
class CExtRibbonGalleryWnd;
class CExtRibbonNode;
class CExtRibbonPopupMenuWnd;

// The page is a menu bar: the button whose popup (a collapsed group's page,
// the file menu) is open is its pending-track button.
class CExtRibbonPage : public CExtMenuControlBar {
  DECLARE_DYNCREATE(CExtRibbonPage)

 public:
  enum : BYTE {
    // The page is a popup copy of the ribbon's page.
    FLAG_POPUP_COPY = 0x01,
    // The popup copy shows a whole tab page (else one collapsed group).
    FLAG_POPUP_FULL_LAYOUT = 0x02,
  };

  CExtRibbonPage();
  ~CExtRibbonPage() override;

// Attributes
  BYTE m_nRibbonPageFlags;
  // For a popup copy: the page whose button opened the popup, and the page
  // its chain leads back to; NULL on a main page.
  HWND m_hWndOwnerPage;
  HWND m_hWndParentPage;
  // The popup of a collapsed group while it exists; the popup clears the
  // link when it goes.
  CExtRibbonPopupMenuWnd* m_pGroupPopup;
  // FIXME: stored until the ribbon lays itself out.
  bool m_bQatbBelowRibbon;
  INT m_nCaptionHeight;

  // A popup copy showing one collapsed group.
  bool IsGroupPopupCopy() const {
    return (m_nRibbonPageFlags & (FLAG_POPUP_COPY | FLAG_POPUP_FULL_LAYOUT)) == FLAG_POPUP_COPY;
  }
  CExtRibbonNode* GetRibbonRoot() const { return m_pRibbonRoot; }
  int GetGroupButtonCount() const { return int(m_arrGroups.GetSize()); }
  CExtRibbonButtonGroup* GetGroupButtonAt(int nIndex) const;
  int FindGroupButton(const CExtBarButton* pTBB) const;

// Overrideables
  // The quick access toolbar sits below the ribbon (else in or above the
  // caption).
  virtual bool IsQatbBelowRibbon() const { return m_bQatbBelowRibbon; }
  // Height of the caption band the ribbon draws into; 0 without one.
  virtual INT GetCaptionHeight() const { return m_nCaptionHeight; }
  // Height of the row of groups: the painter's page body height for the
  // button (or the page).
  virtual INT GetPageBodyHeight(CExtBarButton* pTBB);
  // Margins inside a group (or around a button): the painter's.
  virtual CRect GetGroupMargins(CExtBarButton* pTBB);
  // The gap beside a top-level group: the painter's group spacing.
  virtual INT GetGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nSide);
  // The gap of a ribbon button: 2.
  virtual INT GetButtonSpacing(CExtBarButton* pTBB, INT nSide);
  // A whole-page popup shows every caption; otherwise only groups without
  // a parent button have one.
  virtual bool HasGroupCaption(CExtBarButton* pGroup);
  // 0 for null or a group inside a group; else the painter's text height.
  virtual INT GetGroupCaptionHeight(CExtBarButton* pGroup);
  virtual bool IsGroupCaptionAtTop(CExtBarButton* pGroup);
  // The caption strip of the group's paint rectangle; empty without one.
  virtual CRect GetGroupCaptionRect(CExtBarButton* pGroup);
  // The group's paint rectangle without its caption strip, less margins.
  virtual CRect GetGroupContentRect(CExtBarButton* pGroup);
  // Node flag bits 21 (centre), 22 (spread) and 23 (centre in rows) of the
  // button's active node; all false without a node.
  virtual void GetButtonDisplayFlags(CExtBarButton* pTBB, bool* pbCenter, bool* pbSpread,
                                     bool* pbCenterInRows = NULL);
  // Sets a visual level on the children of the parent (the page's groups
  // for null), skipping hidden ones with their subtrees; under a parent
  // bShow shows and bHide hides; at the top bUncollapse expands groups.
  virtual void ApplyVisualLevel(CExtBarButton* pParent, INT nLevel, bool bShow, bool bHide,
                                bool bUncollapse);
  // The size of the row of visible groups from (x, y), placing them with
  // bPlace; the number of groups measured goes to pnCount.
  virtual CSize MeasureGroupRow(CDC& dc, INT x, INT y, bool bPlace, INT* pnCount = NULL);
  // Stretches every visible group over the group area and lets it lay out
  // its buttons.
  virtual void PlaceGroups(CDC& dc, const RECT& rcGroupArea);

// CExtToolControlBar overrides
  // Rebuilds the buttons from a ribbon node tree (null: no buttons); false
  // for a node that is no ribbon node. A popup copy owns its root.
  bool SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) override;
  // With groups: the row of groups over the client area below the caption
  // (a popup copy brings every group to level 10 first); without groups the
  // menu bar's placement.
  void PlaceButtons() override;

// Gallery hooks: gallery buttons and gallery popups report here (the
// button is null for a gallery of a popup without one). A main page does
// nothing; an application fills its galleries in OnInitGalleryContent.
  // FIXME: a popup copy passes these to its main page, and an invoked item
  // closes the menus, with the rest of the page behaviour.
  typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA GalleryItem;
  virtual void OnInitGalleryContent(CExtRibbonGalleryWnd& /*wndGallery*/,
                                    CExtRibbonGalleryPopupMenuWnd* /*pPopup*/,
                                    CExtRibbonButtonGallery* /*pButton*/) {}
  virtual void OnGalleryItemInvoked(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                    CExtRibbonButtonGallery*, GalleryItem*) {}
  virtual void OnGalleryItemInserted(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                     CExtRibbonButtonGallery*, GalleryItem*) {}
  virtual void OnGalleryItemRemoved(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                    CExtRibbonButtonGallery*, GalleryItem*) {}
  virtual void OnGalleryItemExpanded(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                     CExtRibbonButtonGallery*, GalleryItem* /*pOld*/,
                                     GalleryItem* /*pNew*/) {}
  virtual void OnGalleryItemSelected(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                     CExtRibbonButtonGallery*, GalleryItem* /*pOld*/,
                                     GalleryItem* /*pNew*/) {}
  virtual void OnGalleryItemHovered(CExtRibbonGalleryWnd*, CExtRibbonGalleryPopupMenuWnd*,
                                    CExtRibbonButtonGallery*, GalleryItem* /*pOld*/,
                                    GalleryItem* /*pNew*/) {}

 protected:
  CExtRibbonNode* m_pRibbonRoot;
  CArray<CExtRibbonButtonGroup*, CExtRibbonButtonGroup*> m_arrGroups;
};
