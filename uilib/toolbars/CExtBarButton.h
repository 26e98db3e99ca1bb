#pragma once
// The button object of every toolbar-like bar, and the button kinds that
// other parts of the library recognise by run-time class.
//
//   CExtBarButton                the plain button (and the separator)
//   CExtBarContentExpandButton   the chevron at the end of a bar
//   CExtBarColorButton           a button with a colour drop-down
//   CExtBarTextFieldButton       a text, combo or date field
//   CExtBarSliderButton          a button that hosts a slider
//
// FIXME: only the state the painters and the command manager read stands
// yet; measuring, painting, tracking and menus come with the tool-bar work.

#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"

class CExtCmdIcon;
class CExtCmdItem;
class CExtToolControlBar;

class CExtBarButton : public CObject {
  DECLARE_DYNCREATE(CExtBarButton)

 public:
  // Style bits: the button states of the system's tool bar, shifted into
  // the high word.
  enum : UINT {
    STYLE_SEPARATOR = 0x00000001,
    STYLE_CHECKED = 0x00010000,
    STYLE_PRESSED = 0x00020000,
    STYLE_DISABLED = 0x00040000,
  };

  explicit CExtBarButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                         UINT nStyle = 0);
  ~CExtBarButton() override;

  // Attributes
  CExtToolControlBar* OwnerBar() const { return m_pBar; }
  CExtToolControlBar* GetBarOf() const { return m_pBar; }
  CExtBarButton* GetParentButton() const { return m_pParentButton; }
  void SetParentButton(CExtBarButton* pParent) { m_pParentButton = pParent; }
  UINT GetCmdID() const { return m_nCmdID; }
  UINT GetStyle() const { return m_nStyle; }
  void SetStyle(UINT nStyle) { m_nStyle = nStyle; }
  void SetHover(bool bHover) { m_bHover = bHover; }
  void SetMenu(HMENU hMenu, bool bSplitDropDown = false);
  void SetRect(const RECT& rc) { m_rcButton = rc; }
  // The measured size becomes this one.
  void SetCustomSize(const SIZE& size);

  // Overrideables
  // True when the owning bar is a ribbon page.
  virtual bool IsOnRibbon() const;
  virtual bool IsCheckStyleButton() const;
  virtual bool IsEnabledItem() const;
  virtual bool IsSeparatorItem() const;
  virtual bool IsHotState() const;
  virtual bool IsCheckedOrPressed() const;
  virtual bool HasPopupMenu() const;
  virtual bool IsSplitDropDown() const;
  // The command's toolbar text from the profile of the bar's frame.
  virtual CString CaptionText() const;
  virtual CExtCmdIcon* FindIcon() const;
  virtual CRect CalcPaintRect() const;
  virtual CObject* GetRibbonNode() const;
  // 2 (large) without a ribbon node.
  virtual INT GetRibbonLevelValue(INT nLevel = 0) const;
  // The insets of the button's ribbon content: the painter's ribbon group
  // margins for it.
  virtual void CalcRibbonContentRect(RECT& rcMargins) const;

  // The command item of the button in the profile of the bar's window.
  CExtCmdItem* FindCmdItem() const;

 protected:
  CExtToolControlBar* m_pBar;
  CExtBarButton* m_pParentButton;
  UINT m_nCmdID;
  UINT m_nStyle;
  bool m_bHover;
  bool m_bSplitDropDown;
  HMENU m_hMenu;
  CRect m_rcButton;
};

class CExtBarContentExpandButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarContentExpandButton)

 public:
  explicit CExtBarContentExpandButton(CExtToolControlBar* pBar = NULL);
};

class CExtBarColorButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarColorButton)

 public:
  explicit CExtBarColorButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                              UINT nStyle = 0);
};

class CExtBarTextFieldButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarTextFieldButton)

 public:
  explicit CExtBarTextFieldButton(CExtToolControlBar* pBar = NULL,
                                  UINT nCmdID = 0, UINT nStyle = 0);
};

class CExtBarSliderButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarSliderButton)

 public:
  explicit CExtBarSliderButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                               UINT nStyle = 0);
};
