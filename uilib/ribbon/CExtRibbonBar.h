#pragma once
// CExtRibbonBar: the ribbon bar, the page that also holds the tab row, the
// quick access toolbar and the File button. An application docks it at the
// top of its frame; the File button stands first in the tab row.
//
// FIXME: the caption row (File button, quick access toolbar above or below),
// the bridge into the skinned frame's caption with the relay of its mouse
// messages and the cover window, the File menu's bottom buttons, the quick
// access commands and context menus, and the tab pages with the collapsed
// ribbon and its keyboard come with the rest of the bar.

#include "uilib/ribbon/CExtRibbonPage.h"

class CExtRibbonNode;

class CExtRibbonBar : public CExtRibbonPage {
  DECLARE_DYNCREATE(CExtRibbonBar)

 public:
  // Bar flag bits.
  enum : BYTE {
    // Painting on behalf of the frame's non-client painting.
    BAR_FLAG_NC_PAINTING = 0x01,
    // A tab of a collapsed ribbon shows its page in a popup.
    BAR_FLAG_TAB_POPUP_MODE = 0x02,
  };

  CExtRibbonBar();
  ~CExtRibbonBar() override;

// Attributes
  // Cached height of the caption strip; -1 until computed.
  INT m_nCaptionHeightCache;
  // Passed to the painter with the caption text.
  CString m_sCaptionSeparator;
  // The button whose context menu opened last; -1 none.
  INT m_nContextButtonIndex;
  BYTE m_nBarFlags;
  // Where the quick access buttons lie; empty when none.
  CRect m_rcQatb;
  // The frame caption's text rectangle once the quick access toolbar has
  // taken its place.
  CRect m_rcCaptionText;
  // Not owned (the toolbar deletes its buttons); null without a File button.
  CExtRibbonButtonFile* m_pFileButton;

  // The first child of the ribbon root of each kind; null without a root or
  // without such a child.
  CExtRibbonNode* FindFileNode() const;
  CExtRibbonNode* FindQatbCollectionNode() const;
  CExtRibbonNode* FindTabPageCollectionNode() const;

// Overrideables
  virtual bool IsTabPopupMode() const { return (m_nBarFlags & BAR_FLAG_TAB_POPUP_MODE) != 0; }
  // Returns the old mode.
  virtual bool SetTabPopupMode(bool bTabPopupMode);
  // Creates the File button at toolbar index 0 (no relayout); false, with
  // no button, when it cannot be inserted.
  virtual bool CreateFileButton();
  virtual CExtRibbonButtonFile* GetFileButton() const { return m_pFileButton; }

// CExtRibbonPage overrides
  // Will append the quick access toolbar page's class; until that page exists the bar registers none.
  void RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& arr) override { CExtRibbonPage::RegisterOptionsPages(arr); }

// CExtToolControlBar overrides
  // Both forget the File button when it goes.
  void ClearButtons() override;
  bool DeleteButtonAt(int nIndex, bool bRecalc = true) override;

 protected:
  void PostNcDestroy() override;
};
