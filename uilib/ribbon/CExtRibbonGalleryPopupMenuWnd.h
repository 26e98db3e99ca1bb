#pragma once
// CExtRibbonGalleryPopupMenuWnd: the popup that shows a ribbon gallery above
// (or beside) ordinary menu items: a popup control menu whose inner control
// is a gallery window. While its window exists it spies on the thread's
// input: the wheel scrolls the gallery wherever it is turned.
//
// As a ribbon application menu it holds the gallery as a content window of
// a fixed size, which its sub-menus cover.

#include "uilib/foundation/CExtHookSpy.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/toolbars/CExtPopupControlMenuWnd.h"

class CExtRibbonButtonGallery;
class CExtRibbonPage;

class CExtRibbonGalleryPopupMenuWnd : public CExtPopupControlMenuWnd, public CExtHookSpy {
  DECLARE_DYNCREATE(CExtRibbonGalleryPopupMenuWnd)

 public:
  enum : BYTE {
    GALLERY_HAS_FOCUS = 0x01,      // keys go to the gallery (set at start)
    GALLERY_AT_RIGHT = 0x02,       // beside the menu items, else above them
    GALLERY_KEY_INPUT = 0x04,      // the last input was a key
  };
  // The inner control's id.
  enum : UINT { GALLERY_ID = 0xE805 };

  // hWndPage: the ribbon page that holds the gallery button (a main page or
  // a popup copy); pButton: the button that opens the popup, or null.
  explicit CExtRibbonGalleryPopupMenuWnd(HWND hWndPage = NULL,
                                         CExtRibbonButtonGallery* pButton = NULL);
  ~CExtRibbonGalleryPopupMenuWnd() override;

// Attributes
  HWND m_hWndPage;
  BYTE m_nGalleryFlags;
  CExtRibbonButtonGallery* m_pGalleryButton;
  // The main page's tracked button when the popup was made; -1 before.
  INT m_nOpeningIndex;
  CExtRibbonGalleryWnd m_wndGallery;

  // The page behind m_hWndPage when it is a main page; for a popup copy
  // its main page; null when a link is dead or of another class.
  CExtRibbonPage* GetGalleryMainPage() const;

// CExtPopupControlMenuWnd overrides
  // The gallery window, filled by the gallery button or the main page.
  HWND CreateInnerControl(const RECT* prcControl) override;
  CRect GetControlRect() const override;
  void GetContentMargins(RECT& rcMargins) const override;
  CSize CalcWindowSize() const override;
  void RecalcClientLayout() override;
  BOOL DestroyWindow() override;
  bool OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) override;
  bool OnHookMouseWheel(UINT nMessage, const MOUSEHOOKSTRUCT* pMHS, bool& bNoEat) override;
  bool OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags, bool& bNoEat) override;
  // An application menu's content: the gallery and its size.
  bool QueryFixedContent(CSize& sizeContent, HWND& hWndContent) const override;

// CExtHookSpy overrides
  // Scrolls the gallery; eaten when it scrolled.
  bool FilterWheelMessage(MSG& msg) override;
  bool FilterMoveMessage(MSG& msg) override;
  // Key presses while this popup has the keyboard: Up and Down hand the
  // focus between the menu items and the gallery.
  bool FilterKeyMessage(MSG& msg) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Tells the gallery button its popup closed, once, when it still is the
  // main page's button at the opening index.
  void NotifyButtonClosed();
  // The gallery's layout, its scroll bar and the reveal of its selection,
  // now, whether the popup shows yet or not; bFirst for a gallery just made.
  void LayOutGallery(bool bFirst);
  bool IsOverGallery(INT x, INT y) const;
  // A left press (x, y in this popup's client coordinates) on the page's
  // button that opened the popup.
  bool IsPressOnOpeningButton(UINT nMessage, INT x, INT y) const;
  // One key press; true when it was used.
  bool HandleGalleryPopupKey(UINT nVirtualKey, UINT nRepeatCount, UINT nKeyFlags);
  // The gallery takes the focus with its first or last item selected.
  void MoveFocusIntoGallery(bool bFirst);
  // The menu items take the focus back, the first or the last current.
  void MoveFocusToItems(bool bFirst);
};
