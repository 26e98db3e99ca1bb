#pragma once
// CExtDynamicTabbedControlBar: the tabbed container of dynamic bars. Its
// caption carries the dynamic bars' close, auto-hide and state-menu buttons,
// and it takes no dynamic bar beside it or as a page unless that bar is
// docked.

#include "uilib/docking/CExtDynControlBar.h"

class CExtDynamicTabbedControlBar : public CExtDynTabControlBar {
  DECLARE_DYNCREATE(CExtDynamicTabbedControlBar)

 public:
  CExtDynamicTabbedControlBar();
  ~CExtDynamicTabbedControlBar() override;

// CExtControlBar overrides
  void InitNcButtons() override;
  bool CanDockBeside(const CExtControlBar* pOther) const override;
  bool CanTabWith(const CExtControlBar* pOther) const override;

 protected:
  int m_nDynamicTabbedReserved;
};
