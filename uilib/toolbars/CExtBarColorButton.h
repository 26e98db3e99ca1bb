#pragma once
// CExtBarColorButton: a bar button that stands for a colour choice (a text
// or fill colour, say). Its icon is made from its current colour and
// registered as the command's icon; a click on its main part applies the
// current colour again, its drop-down opens the colour popup menu with a
// "Default Color" and a "Custom Color ..." button. The choice reaches the
// command target through the colour popup's registered messages; the
// application then stores the new colour in the button.
//
// With a command node the node keeps the button's options (flags 0x10000
// and 0x20000) and its notification value (the node's user data), and the
// bar's customize site may supply the colours, the popup's texts and the
// icon.
//
// Included at the end of CExtBarButton.h.

#include "classlib/CString.h"
#include "uilib/toolbars/CExtBarButton.h"

class CExtCmdIcon;
class CExtPopupColorMenuWnd;

class CExtBarColorButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtBarColorButton)

 public:
  // Option bits used without a command node.
  enum : BYTE { OPTION_DEFAULT_BUTTON = 0x01, OPTION_CUSTOM_BUTTON = 0x02 };
  // Icon kinds.
  enum : int { ICON_SWATCH = 0, ICON_FRAME = 1, ICON_LETTER = 2 };

  CExtBarColorButton();
  CExtBarColorButton(CExtToolControlBar* pBar, UINT nCmdID, UINT nStyle = 0,
                     COLORREF clrCurrent = 0, COLORREF clrDefault = 0, LPARAM lParamNotify = 0,
                     bool bShowDefaultButton = true, bool bShowCustomButton = true,
                     LPCTSTR lpszDefaultButtonText = NULL, LPCTSTR lpszCustomButtonText = NULL,
                     int nIconKind = ICON_SWATCH);
  ~CExtBarColorButton() override;

  int GetIconKind() const { return m_nIconKind; }

// Overrideables (in slot order)
  // Makes the icon from the current colour and registers a copy of it as
  // the icon of the effective command in the bar's profile.
  virtual void RefreshIcon();
  // The current (true) or default (false) colour; the site may answer.
  virtual COLORREF GetColor(bool bCurrent = true) const;
  // Stores the default colour (bSelector true) or the current colour
  // (false) after the site has seen it; the inverse of GetColor's flag.
  virtual void SetColor(COLORREF clr, bool bSelector = false);
  virtual LPARAM GetNotifyValue() const;
  virtual void SetNotifyValue(LPARAM lParam);
  virtual bool IsDefaultColorButtonShown() const;
  virtual void ShowDefaultColorButton(bool bShow = true);
  virtual bool IsCustomColorButtonShown() const;
  virtual void ShowCustomColorButton(bool bShow = true);
  virtual CString GetDefaultColorButtonText() const;
  virtual void SetDefaultColorButtonText(LPCTSTR lpszText);
  virtual CString GetCustomColorButtonText() const;
  virtual void SetCustomColorButtonText(LPCTSTR lpszText);
  virtual void GenerateIcon(CExtCmdIcon& icon);

// CExtBarButton overrides
  bool InsertIntoMenu(CExtPopupMenuWnd* pPopup) override;
  UINT OpenPopup(CPoint point, bool bSelectFirst, bool bNoAnimation) override;
  void ExecuteCommand() override;
  bool CanTrackMenu() const override { return false; }
  // Always a drop-down, but no command menu in customize mode.
  bool HasPopupMenu(bool bCustomizeMode = false) const override { return !bCustomizeMode; }
  int QueryHelpId(CPoint /*point*/) override { return int(m_nCmdIdEffective); }
  bool IsCustomizable() const override { return m_pNodeActive != NULL; }
  // The node made for the button is a colour node with the button's options
  // and notification value, so that a button made again from it is a colour
  // button like this one.
  CExtCustomizeCmdTreeNode* CreateCmdNodes(CExtCustomizeSite* pSite,
                                           CExtCustomizeCmdTreeNode* pParentNode) override;

 protected:
  // The bar's customize site when the button has a node and the bar a
  // window, else NULL.
  CExtCustomizeSite* SiteForNode() const;
  // A colour popup set up from the button, top level for hWndTarget.
  CExtPopupColorMenuWnd* CreateColorPopup(HWND hWndTarget) const;

  COLORREF m_clrCurrent;
  COLORREF m_clrDefault;
  LPARAM m_lParamNotify;
  BYTE m_nOptions;
  CString m_sDefaultButtonText;
  CString m_sCustomButtonText;
  int m_nIconKind;
};
