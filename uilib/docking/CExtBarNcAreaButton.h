#pragma once
// The caption buttons of a control bar:
//   CExtBarNcAreaButton      the base of every caption button (close, pin...)
//   CExtBarNcAreaButtonMenu  the options-menu button
// A button builds a BAR_NC_BUTTON_DRAW_INFO record and asks the installed
// painter's DrawBarNcButton to paint it.
//
// FIXME: only the run-time classes and the option query the painters make
// stand yet; layout, hit testing, tracking and painting come with the
// control-bar work.

#include "classlib/CObject.h"

class CExtControlBar;

class CExtBarNcAreaButton : public CObject {
  DECLARE_DYNAMIC(CExtBarNcAreaButton)

 public:
  explicit CExtBarNcAreaButton(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButton();

// Attributes
  CExtControlBar* GetBar() const { return m_pBar; }

// Overrideables
  // True here and in the options-menu button; the dynamic bar's menu button
  // answers false.
  virtual bool QueryOption() const;

 protected:
  CExtControlBar* m_pBar;
};

class CExtBarNcAreaButtonMenu : public CExtBarNcAreaButton {
  DECLARE_DYNAMIC(CExtBarNcAreaButtonMenu)

 public:
  explicit CExtBarNcAreaButtonMenu(CExtControlBar* pBar = NULL);
  virtual ~CExtBarNcAreaButtonMenu();
};
