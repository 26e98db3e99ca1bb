#pragma once
// CExtRibbonBar: the ribbon bar, the page that also holds the tab row, the
// quick access toolbar and the file button.

#include "uilib/ribbon/CExtRibbonPage.h"

// FIXME: only the run-time class and the file button stand yet.
class CExtRibbonBar : public CExtRibbonPage {
  DECLARE_DYNCREATE(CExtRibbonBar)

 public:
  CExtRibbonBar();
  ~CExtRibbonBar() override;

  // Not owned; null without a file button.
  CExtRibbonButtonFile* m_pFileButton;
  CExtRibbonButtonFile* GetFileButton() const { return m_pFileButton; }
  // Will append the quick access toolbar page's class; until that page exists the bar registers none.
  void RegisterOptionsPages(CArray<CRuntimeClass*, CRuntimeClass*>& arr) override { CExtRibbonPage::RegisterOptionsPages(arr); }
};
