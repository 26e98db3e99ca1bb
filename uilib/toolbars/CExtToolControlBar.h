#pragma once
// The tool bar and the bars built on it that other parts of the library
// recognise by run-time class.
//
//   CExtToolControlBar    the tool bar: its buttons and the flags the painters read
//   CExtMenuControlBar    the menu bar
//   CExtPanelControlBar   a bar laid out as a panel
//
// FIXME: only the state the painters read stands yet; layout, wrapping, the
// chevron and docking come with the tool-bar work.

#include "classlib/CArray.h"
#include "classlib/CGdiObject.h"
#include "uilib/docking/CExtControlBar.h"

class CExtBarButton;

class CExtToolControlBar : public CExtControlBar {
  DECLARE_DYNCREATE(CExtToolControlBar)

 public:
  // Bits of m_nToolBarFlags the painters read.
  enum : BYTE {
    FLAG_PANEL_LAYOUT = 0x02,
    FLAG_UNDOCKED_GRADIENT = 0x04,
    FLAG_PARENT_BACKGROUND = 0x08,
  };

  CExtToolControlBar();
  ~CExtToolControlBar() override;

  // Attributes
  BYTE m_nToolBarFlags;
  // The button whose menu is open, or negative.
  INT m_nBtnIdxMenuTracking;

  INT GetButtonsCount() const { return static_cast<INT>(m_buttons.GetSize()); }
  CExtBarButton* ButtonAt(INT nIndex) const;
  // The font the bar's buttons are measured and drawn with: null when not
  // asked to create one; else the painter's tool-bar font when it gives
  // one, else its vertical or normal font. The painter owns the font.
  virtual CFont* GetBarFont(bool bVert = false, bool bCreate = true);

  // Operations
  // The bar owns the button from now on.
  INT InsertButton(CExtBarButton* pTBB, INT nPos = -1);
  void RemoveAllButtons();
  void SetTrackedButton(INT nIndex) { m_nBtnIdxMenuTracking = nIndex; }

 private:
  CArray<CExtBarButton*, CExtBarButton*> m_buttons;
};

class CExtMenuControlBar : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtMenuControlBar)

 public:
  CExtMenuControlBar();
};

class CExtPanelControlBar : public CExtToolControlBar {
  DECLARE_DYNCREATE(CExtPanelControlBar)

 public:
  CExtPanelControlBar();
};
