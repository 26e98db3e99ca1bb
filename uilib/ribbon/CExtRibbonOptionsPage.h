#pragma once
// The base of the pages of the ribbon options dialog and the small controls
// they use:
//   CExtRibbonOptionsPage                   a child dialog with a white
//                                           background, the header band
//                                           bitmap at its top left and the
//                                           header text in its control 30543
//   CExtRibbonOptionsPage::CSimpleButton    a button painted over the page
//                                           background
//   CExtRibbonOptionsPage::CSimpleMarlettButton  the same with a glyph font
//   CExtRibbonOptionsPage::CConsistentLabel a label whose background is the
//                                           page's

#include "classlib/CString.h"
#include "resources/ResourceIds.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/foundation/CExtBitmap.h"

class CExtRibbonBar;
class CExtRibbonOptionsDialog;

class CExtRibbonOptionsPage : public CExtResizableDialog {
  DECLARE_DYNAMIC(CExtRibbonOptionsPage)

 public:
  // A button that paints its face without filling its own background, so
  // the page shows around it.
  class CSimpleButton : public CExtButton {
   public:
    CSimpleButton();
    ~CSimpleButton() override;
    void PaintBuffered(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) override;
  };
  // A simple button whose captions are glyphs of the "Marlett" font, sized
  // to two thirds of its smaller side (6 points at the least).
  class CSimpleMarlettButton : public CSimpleButton {
   public:
    CSimpleMarlettButton();
    ~CSimpleMarlettButton() override;
    // The point size the font gets for a client area of cx by cy.
    static INT GlyphSize(INT cx, INT cy);
    CFont m_fontMarlett;

   protected:
    void PreSubclassWindow() override;
  };
  // A label whose background is the options page it sits on.
  class CConsistentLabel : public CExtLabel {
   public:
    CConsistentLabel();
    ~CConsistentLabel() override;
    void PaintBackground(CDC& dc, const RECT& rc) override;
  };

  enum : UINT { IDC_HEADER_TEXT = IDC_EXT_RIBBON_OPTIONS_HEADER_TEXT };

  explicit CExtRibbonOptionsPage(UINT nIDTemplate);
  ~CExtRibbonOptionsPage() override;

// Attributes
  CFont m_fontHeader;       // the painter's base font, 5/4 as wide and tall
  CExtBitmap m_bmpHeader;   // bitmap 29514
  COLORREF m_clrText;       // black
  COLORREF m_clrBackground; // white
  CString m_strPageTitle;   // the text of the page's item in the list
  CString m_strHeaderText;  // painted over control 30543

// Overrideables
  // The options dialog's bar; null outside one.
  virtual CExtRibbonBar* GetRibbonBar();
  // The parent window when it is an options dialog, else null.
  virtual CExtRibbonOptionsDialog* GetOptionsDialog();
  virtual UINT GetPageDialogId() const = 0;
  // After every page of the dialog exists; false stops the dialog's start.
  virtual bool OnPageInit();
  virtual void OnApplyPage();
  virtual void OnCancelPage();
  // The background colour over rc, the header bitmap at (0, 0) in its own
  // size, then the header text in control 30543's rectangle.
  virtual void PaintPageBackground(CDC& dc, const RECT& rc);

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
