#pragma once
// CExtRibbonPopupMenuWnd: the ribbon popup that holds a popup copy of a
// ribbon page. A collapsed group opens one with a copy of the group; the
// popup tells the group while it is open, so the group draws pressed. A
// collapsed ribbon shows a whole tab page in one.
//
// While its window exists the popup spies on the thread's input: a click or
// a wheel outside closes it, a press on the group button that opened it
// closes it without opening it again, and keys go to its page.

#include "uilib/foundation/CExtHookSpy.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

class CExtRibbonButtonGroup;

class CExtRibbonPopupMenuWnd : public CExtPopupControlMenuWnd, public CExtHookSpy {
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
  // The popup shows a whole tab page (else one collapsed group).
  bool IsWholePagePopup() const {
    return (m_page.m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) != 0;
  }
  // The page whose group popup this is lets it go (it closes, or the page
  // goes): the popup keeps no link to the page or its buttons.
  void ForgetOwnerPage(CExtRibbonPage* pPage);
  // A page popup over which a group popup opens leaves the menu tracking
  // (the group popup is tracked instead) and stays shown under it; its
  // page then owns it (CExtRibbonPage::LetGoOfPagePopup) and it closes with
  // its group popup.
  void ReleaseFromTracking();
  bool IsReleasedFromTracking() const { return m_bReleasedFromTracking; }

// Operations
  // Keyboard selection on the popup's page starts at the button Tab reaches
  // first (its first leaf when the page has no navigation options); the
  // button's index, or -1 without one.
  int SelectFirstPageButton();
  // Opens the popup of a collapsed group on its page (the page keeps it as
  // its group popup); always -1.
  static UINT OpenGroupPopup(CExtRibbonButtonGroup* pGroup, CPoint point, bool bSelectFirst,
                             bool bNoAnimation);

// CExtPopupControlMenuWnd overrides
  // The page window as the popup's child, its buttons placed.
  HWND CreateInnerControl(const RECT* prcControl) override;
  // The painter's ribbon popup margins.
  void GetContentMargins(RECT& rcMargins) const override;
  // Unregisters the spy and tells the group its popup closed.
  BOOL DestroyWindow() override;
  // The menu's hooks may run before the spy's: what they catch is offered
  // to the spy's filters first.
  bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) override;
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) override;

// CExtHookSpy overrides
  // A wheel outside the popup closes it.
  bool FilterWheelMessage(MSG& msg) override;
  // A click outside the popup closes it; a press on the opening group
  // button also is eaten.
  bool FilterClickMessage(MSG& msg) override;
  // Escape closes the popup chain; other keys go to the page.
  bool FilterKeyMessage(MSG& msg) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The group still is the owner page's button at the opening index.
  CExtRibbonButtonGroup* OpeningGroup() const;

 private:
  // The message is aimed at the popup or one of its children.
  bool IsOwnMessage(const MSG& msg) const;
  // A whole-page popup whose page has its group popup open.
  bool HasOpenGroupPopup() const;
  // A page up the parent links of the embedded page shows a whole tab page.
  bool IsInsideWholePagePopup() const;
  // A wheel message that closes the popup.
  bool IsClosingWheel(const MSG& msg) const;
  // The popup that holds the page, when it is a page popup released from
  // the menu tracking; null otherwise.
  static CExtRibbonPopupMenuWnd* ReleasedHolderOf(CExtRibbonPage* pPage);

  bool m_bReleasedFromTracking;
  // Closes the popup and cancels all button tracking. The tracking state
  // may delete this popup with its window: nothing of it is used after.
  void CloseFromSpy();
};
