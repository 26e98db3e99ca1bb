#pragma once
// The caption buttons of a control bar:
//   CExtBarNcAreaButton          the base of every caption button
//   CExtBarNcAreaButtonClose     hides the bar
//   CExtBarNcAreaButtonAutoHide  switches auto-hide
//   CExtBarNcAreaButtonMenu      the options menu
// A button builds a BAR_NC_BUTTON_DRAW_INFO record and asks the installed
// painter's DrawBarNcButton to paint it.
//
// FIXME: layout, hit testing, tracking and painting come with the caption
// band of the bars.

#include "classlib/CObject.h"
#include "classlib/CRect.h"

class CExtControlBar;

class CExtBarNcAreaButton : public CObject {
  DECLARE_DYNCREATE(CExtBarNcAreaButton)

 public:
  explicit CExtBarNcAreaButton(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButton();

  // Bits of m_nState.
  enum : BYTE { STATE_HOVER = 0x01, STATE_PRESSED = 0x02, STATE_DISABLED = 0x04, STATE_IN_MENU = 0x08 };

// Attributes
  CExtControlBar* GetBar() const { return m_pBar; }
  CRect m_rc;     // window coordinates of the window showing the caption
  BYTE m_nState;

// Overrideables
  // Deletes the button.
  virtual void Destroy();
  // True here and in the options-menu button; the dynamic bar's menu button
  // answers false.
  virtual bool QueryOption() const;

 protected:
  CExtControlBar* m_pBar;
};

class CExtBarNcAreaButtonClose : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonClose)

 public:
  explicit CExtBarNcAreaButtonClose(CExtControlBar* pBar = NULL);
};

class CExtBarNcAreaButtonAutoHide : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonAutoHide)

 public:
  explicit CExtBarNcAreaButtonAutoHide(CExtControlBar* pBar = NULL);
};

class CExtBarNcAreaButtonMenu : public CExtBarNcAreaButton {
  DECLARE_DYNCREATE(CExtBarNcAreaButtonMenu)

 public:
  explicit CExtBarNcAreaButtonMenu(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButtonMenu();
};
