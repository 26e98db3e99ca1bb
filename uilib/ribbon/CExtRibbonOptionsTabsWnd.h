#pragma once
// The page list of the ribbon options dialog: a gallery with one group whose
// items are the pages (each item's user data is its page window).

#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

class CExtRibbonOptionsPage;

class CExtRibbonOptionsTabsWnd : public CExtRibbonGalleryWnd {
  DECLARE_DYNCREATE(CExtRibbonOptionsTabsWnd)

 public:
  // The tool box style the list takes when its window is subclassed: tips,
  // content expansion, the tree with its bar, button items, one selection
  // across groups and hidden captions.
  enum : DWORD { STYLE_OPTIONS_TABS = 0x1C287 };

  CExtRibbonOptionsTabsWnd();
  ~CExtRibbonOptionsTabsWnd() override;

// Overrideables
  // Appends an item with the page's title and the icon to the list's first
  // group (a "Gallery group" is made when there is none); refuses null and
  // a page listed already.
  virtual bool AddPage(CExtRibbonOptionsPage* pPage, const CExtCmdIcon* pIcon = NULL,
                       bool bSelect = false);
  // The index of the page's item in the group; -1 when absent.
  virtual INT FindPage(const CExtRibbonOptionsPage* pPage);
  // Selects the page's item and reports the change; false when not listed.
  virtual bool SelectPage(CExtRibbonOptionsPage* pPage);
  virtual void RemoveAllPages();

// CExtToolBoxWnd overrides
  // Then the options dialog shows the newly selected item's page.
  void OnItemSelectionChanged(TOOLBOX_ITEM_DATA* pOld, TOOLBOX_ITEM_DATA* pNew) override;

// CWnd overrides
  void PreSubclassWindow() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TOOLBOX_ITEM_DATA* GetPagesGroup();
};
