#pragma once
// CExtReportGridColumnChooserMiniFrameWnd: the small tool frame the field
// chooser list floats in. The list fills its client area; closing the frame
// only hides it (the grid shows the same frame and list again). Owned by
// the report grid's window.

#include "classlib/CFrameWnd.h"

class CExtReportGridWnd;

class CExtReportGridColumnChooserMiniFrameWnd : public CMiniFrameWnd {
  DECLARE_DYNAMIC(CExtReportGridColumnChooserMiniFrameWnd)

 public:
  explicit CExtReportGridColumnChooserMiniFrameWnd(CExtReportGridWnd* pReportGrid = NULL);
  ~CExtReportGridColumnChooserMiniFrameWnd() override;

  CExtReportGridWnd* m_pReportGrid;

  // Registers "Vantrex-ColumnChooser-MiniFrame" once per process (an
  // existing registration is reused); false when it cannot be registered.
  static bool RegisterChooserFrameClass();

  // Makes the frame over the grid and moves the grid's chooser list into
  // it; false when the grid, its list or the window is missing.
  virtual bool CreateChooserFrame();

  // CFrameWnd overrides
  // The chooser list fills the client area.
  void RecalcLayout(BOOL bNotify = TRUE) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
