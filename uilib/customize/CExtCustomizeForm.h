#pragma once
// CExtCustomizeForm: the modeless property sheet that is open while a frame
// is in customize mode. The customize site makes it with the pages its
// options ask for and runs its own message loop while it is open. The form
// owns the pages it is given, shows one "Close" button in place of the
// sheet's buttons (Close, Esc and the close box end customize mode through
// the site) and passes the site's refresh message on to its pages.

#include "classlib/CArray.h"
#include "uilib/foundation/CExtResDlg.h"

class CExtCustomizeForm : public CExtResPS {
  DECLARE_DYNCREATE(CExtCustomizeForm)

 public:
  // Form flags.
  enum : BYTE {
    // The form deletes itself once its window is destroyed.
    FORM_AUTO_DELETE = 0x01,
  };

  // Caption "Customize"; no Apply button, modeless.
  CExtCustomizeForm();
  // Deletes every page handed to AddFormPage.
  ~CExtCustomizeForm() override;

// Overrideables
  // Adds the page to the sheet; the form owns it from now on.
  virtual void AddFormPage(CPropertyPage* pPage);
  // Posts WM_USER + 100 to the toolbar list of the form's Toolbars page;
  // nothing without such a page.
  virtual void RefreshToolbarsPage();
  // Asked before Close, Esc or the close box closes the form; true.
  virtual bool QueryClose();

// Attributes
  BYTE m_nFormFlags;
  const CArray<CPropertyPage*, CPropertyPage*>& GetFormPages() const { return m_arrFormPages; }

// CExtResPS overrides
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 protected:
  CArray<CPropertyPage*, CPropertyPage*> m_arrFormPages;
};
