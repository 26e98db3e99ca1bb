#pragma once
// CExtRibbonPage: the ribbon page bar. The painters test a button's owning
// bar for this class (only buttons on a ribbon page animate).
//
// FIXME: only the run-time class and the flags the painters read stand yet;
// the page comes with the ribbon work.

#include "uilib/toolbars/CExtMenuControlBar.h"
#include "uilib/toolbars/CExtToolControlBar.h"

// The page is a menu bar: the button whose popup (a collapsed group's page,
// the file menu) is open is its pending-track button.
class CExtRibbonPage : public CExtMenuControlBar {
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
  // FIXME: stored until the ribbon lays itself out.
  bool m_bQatbBelowRibbon;
  INT m_nCaptionHeight;

// Overrideables
  // The quick access toolbar sits below the ribbon (else in or above the
  // caption).
  virtual bool IsQatbBelowRibbon() const { return m_bQatbBelowRibbon; }
  // Height of the caption band the ribbon draws into; 0 without one.
  virtual INT GetCaptionHeight() const { return m_nCaptionHeight; }
};

class CExtRibbonButtonFile;

// CExtRibbonBar: the ribbon bar, the page that also holds the tab row, the
// quick access toolbar and the file button.
// FIXME: only the run-time class and the file button stand yet.
class CExtRibbonBar : public CExtRibbonPage {
  DECLARE_DYNCREATE(CExtRibbonBar)

 public:
  CExtRibbonBar();
  ~CExtRibbonBar() override;

  // Not owned; null without a file button.
  CExtRibbonButtonFile* m_pFileButton;
  CExtRibbonButtonFile* GetFileButton() const { return m_pFileButton; }
};
