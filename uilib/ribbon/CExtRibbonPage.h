#pragma once
// CExtRibbonPage: the ribbon page bar. The painters test a button's owning
// bar for this class (only buttons on a ribbon page animate).
//
// FIXME: only the run-time class and the flags the painters read stand yet;
// the page comes with the ribbon work.

#include "uilib/toolbars/CExtToolControlBar.h"

class CExtRibbonPage : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtRibbonPage)

 public:
  enum : BYTE {
    // The page is a popup copy of the ribbon's page (ribbon minimized).
    FLAG_POPUP_COPY = 0x01,
    // A second popup flag that keeps the full layout.
    FLAG_POPUP_FULL_LAYOUT = 0x02,
  };

  CExtRibbonPage();
  ~CExtRibbonPage() override;

// Attributes
  BYTE m_nRibbonPageFlags;
};
