#pragma once
// The ribbon gallery window and the three-button scroller of an in-place
// gallery, as far as the painters read them:
//   CExtRibbonGalleryWnd                the gallery: in-place or in a popup
//   CExtRibbonGalleryInplaceScrollBar   up, down and menu buttons of an
//                                       in-place gallery, with their states
//
// FIXME: only what the painters read stands yet; the gallery's layout,
// scrolling, measuring and popup come with the ribbon work.

#include "uilib/dialogs/CExtScrollBar.h"
#include "uilib/ribbon/CExtToolBoxWnd.h"

// A tool box whose groups are the gallery's categories and whose items are
// its choices.
class CExtRibbonGalleryWnd : public CExtToolBoxWnd {
  DECLARE_DYNAMIC(CExtRibbonGalleryWnd)

 public:
  enum : DWORD {
    // The gallery sits inside a ribbon button (else it fills a popup).
    FLAG_INPLACE = 0x00000001,
  };

  CExtRibbonGalleryWnd();
  ~CExtRibbonGalleryWnd() override;

// Attributes
  DWORD m_dwGalleryFlags;
  // Set while the popup of an in-place gallery is open.
  // FIXME: answered from the gallery button's page once the ribbon exists.
  bool m_bPopupOpen;

// Overrideables
  // An in-place gallery whose popup is open.
  virtual bool IsPopupOpenFromRibbon() const;
  virtual bool IsInplaceGallery() const;

// CExtToolBoxWnd overrides
  // The painter's gallery item font (GetGalleryItemStyle) when it gives
  // one, else the tool box's.
  HFONT GetItemFont(TOOLBOX_ITEM_DATA* pItem) override;
};

class CExtRibbonGalleryInplaceScrollBar : public CExtScrollBar {
  DECLARE_DYNAMIC(CExtRibbonGalleryInplaceScrollBar)

 public:
  enum : INT { BUTTON_UP = 0, BUTTON_DOWN = 1, BUTTON_MENU = 2, BUTTON_COUNT = 3 };
  enum : INT { STATE_DISABLED = 0, STATE_NORMAL = 1, STATE_HOVER = 2, STATE_PRESSED = 3 };

  CExtRibbonGalleryInplaceScrollBar();
  ~CExtRibbonGalleryInplaceScrollBar() override;

// Attributes
  INT m_arrButtonStates[BUTTON_COUNT];

  // The client area in three equal bands from the top (the last one
  // reaching the bottom); empty for any other index.
  CRect GetButtonRect(INT nButton) const;
  // The gallery the bar scrolls (its parent window), or null.
  CExtRibbonGalleryWnd* GetGallery() const;
};
