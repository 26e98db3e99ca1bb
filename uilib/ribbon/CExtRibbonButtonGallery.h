#pragma once
// CExtRibbonButtonGallery: the ribbon button of a gallery node. A size code
// above 2 is the width of a gallery shown in place inside the ribbon (with
// its three-button scroll bar); sizes 0 to 2 make a plain ribbon button
// that drops the gallery popup down.
// CExtRibbonButtonFile: the File button, a gallery button whose popup is the
// application menu (its code lives with the other ribbon buttons).

#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

class CExtRibbonGalleryPopupMenuWnd;

class CExtRibbonButtonGallery : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonGallery)

 public:
  typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;
  enum : BYTE { FLAG_POPUP_OPEN = 0x01 };

  explicit CExtRibbonButtonGallery(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                   UINT nStyle = 0);
  ~CExtRibbonButtonGallery() override;

// Overrideables
  // Lets the page fill a gallery: the in-place one, or one in a popup.
  virtual void OnInitGalleryContent(CExtRibbonGalleryWnd& wndGallery,
                                    CExtRibbonGalleryPopupMenuWnd* pPopup = NULL);
  // The popup opened (drawn pressed) or closed (no longer hot).
  virtual void SetPopupOpen(bool bOpen);
  bool IsPopupOpen() const { return (m_nGalleryFlags & FLAG_POPUP_OPEN) != 0; }
  // A popup copy of one group shows the gallery when it exists or will be
  // made (its node has a width rule); elsewhere
  // the button and its parents are shown, the group is not collapsed and
  // the size code is a width.
  virtual bool HasInplaceGallery() const;
  virtual CExtRibbonGalleryWnd* GetGalleryWnd();
  // Creates the in-place gallery once, for a gallery node with a rule
  // whose size is a width, on a bar with a window.
  virtual bool CreateInplaceGallery();
  // Each passes its arguments with this button to the page.
  virtual void OnGalleryItemInvoked(CExtRibbonGalleryWnd* pGallery,
                                    CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pItem);
  virtual void OnGalleryItemInserted(CExtRibbonGalleryWnd* pGallery,
                                     CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pItem);
  virtual void OnGalleryItemRemoved(CExtRibbonGalleryWnd* pGallery,
                                    CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pItem);
  virtual void OnGalleryItemExpanded(CExtRibbonGalleryWnd* pGallery,
                                     CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pOld,
                                     Item* pNew);
  virtual void OnGalleryItemSelected(CExtRibbonGalleryWnd* pGallery,
                                     CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pOld,
                                     Item* pNew);
  virtual void OnGalleryItemHovered(CExtRibbonGalleryWnd* pGallery,
                                    CExtRibbonGalleryPopupMenuWnd* pPopup, Item* pOld,
                                    Item* pNew);

// CExtBarButton overrides
  // Then the in-place gallery, for a button with a command id.
  void AssignBar(CExtToolControlBar* pBar) override;
  // In place: the size code scaled wide, 52 scaled + 8 tall.
  CSize CalcRibbonSize(CDC& dc, INT nLevel = -1) override;
  // Nothing while the in-place gallery shows (it paints itself).
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  bool IsCheckedOrPressed() const override;
  // A gallery node always has its popup: the gallery itself, above the
  // node's children as menu items.
  bool HasPopupMenu(bool bCustomizeMode = false) const override;
  // The shown gallery window is invalidated instead.
  bool IsInvalidateSuppressed() const override;
  // Creates, shows or hides and places the in-place gallery.
  void LayoutRibbonContent(CDC& dc) override;
  // Opens the gallery popup; at (-32767, -32767) over a shown in-place
  // gallery, as wide as it. Always -1.
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;

 protected:
  // A level rule of the gallery node gives a width: the gallery shows in
  // place at that level.
  bool HasWidthRule() const;

  CExtRibbonGalleryWnd m_wndGallery;
  BYTE m_nGalleryFlags;
};

class CExtRibbonButtonFile : public CExtRibbonButtonGallery {
  DECLARE_DYNCREATE(CExtRibbonButtonFile)

 public:
  explicit CExtRibbonButtonFile(CExtToolControlBar* pBar = NULL,
                                UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonFile() override;

// CExtBarButton overrides
  // The library's "File" text.
  CString CaptionText() const override;
  INT GetRibbonLevelValue(INT) const override { return 1; }
  bool HasPopupMenu(bool) const override { return true; }
  bool IsSeparatorItem() const override { return false; }
  void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) override;
  // The ribbon bar's File node; null off a ribbon bar.
  CExtCustomizeCmdTreeNode* CommandNode(bool bBasic = false) const override;
  // The button's own picture; null while it is empty.
  CExtCmdIcon* FindIcon() const override;
  // The bar's layout of the File area when it places the button; else the
  // caption in the bar font, 16 wider and 8 higher (kept as custom size).
  CSize MeasureButton(CDC& dc, const SIZE& sizeDefault, bool bHorizontal) override;
  // The bar's File area, else a themed push button with the caption.
  void RenderButton(CDC& dc, bool bRepaintParents, bool bPaintChildren,
                    bool bChildrenFlag) override;
  // The application menu from the File node, over the button. Always -1.
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  // No gallery inside the ribbon.
  bool HasInplaceGallery() const override { return false; }
  bool CreateInplaceGallery() override { return false; }

// Overrideables
  // Let the button measure or paint a bottom button of the File menu, or
  // run a File menu command, before the bar does: false here.
  virtual bool PrepareFileMenuItem(CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY* /*pQuery*/,
                                   CExtCmdIcon& /*icon*/, CString& /*sText*/) {
    return false;
  }
  virtual bool OnFileMenuCommand(CExtPopupMenuWnd::RIBBON_FILE_BUTTON_INVOCATION* /*pInvocation*/) {
    return false;
  }

// Attributes
  // The picture on the button, set by the application.
  CExtCmdIcon m_iconFile;
  enum : BYTE { FILE_MEASURED_BY_BAR = 0x01 };
  // Bit 0: the bar measured the button.
  BYTE m_nFileFlags;
};

