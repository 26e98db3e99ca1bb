#pragma once
// CExtRibbonPopupMenuWnd: the ribbon popup that holds a popup copy of a
// ribbon page. A collapsed group opens one with a copy of the group; the
// popup tells the group while it is open, so the group draws pressed.
//
// FIXME: the thread input spy (outside clicks and wheels close the popup,
// keys reach the page) and the whole-page popup of a collapsed ribbon come
// with the ribbon popups.

#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

class CExtRibbonButtonGroup;

class CExtRibbonPopupMenuWnd : public CExtPopupControlMenuWnd {
  DECLARE_DYNCREATE(CExtRibbonPopupMenuWnd)

 public:
  // The embedded page is a popup copy whose owner is the given page.
  explicit CExtRibbonPopupMenuWnd(HWND hWndOwnerPage = NULL, CExtBarButton* pGroupButton = NULL,
                                  CExtBarButton* pTabButton = NULL);
  ~CExtRibbonPopupMenuWnd() override;

// Attributes
  // The collapsed group shown, or null.
  CExtBarButton* m_pGroupButton;
  // The tab whose page is shown, or null.
  CExtBarButton* m_pTabButton;
  // The owner page's index of the button whose menu was open when the
  // popup was made.
  INT m_nOpeningIndex;
  // The popup copy shown.
  CExtRibbonPage m_page;

  // The page that opened the popup; null once it is gone.
  CExtRibbonPage* GetOwnerPage() const;
  // The page whose group popup this is lets it go (it closes, or the page
  // goes): the popup keeps no link to the page or its buttons.
  void ForgetOwnerPage(CExtRibbonPage* pPage);

// Operations
  // Opens the popup of a collapsed group on its page (the page keeps it as
  // its group popup); always -1.
  static UINT OpenGroupPopup(CExtRibbonButtonGroup* pGroup, CPoint point, bool bSelectFirst,
                             bool bNoAnimation);

// CExtPopupControlMenuWnd overrides
  // The page window as the popup's child, its buttons placed.
  HWND CreateInnerControl(const RECT* prcControl) override;
  // The painter's ribbon popup margins.
  void GetContentMargins(RECT& rcMargins) const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The group still is the owner page's button at the opening index.
  CExtRibbonButtonGroup* OpeningGroup() const;
};
