#pragma once
// CExtColorCtrl: a child window in which the user picks a colour through one
// of fifteen colour spaces and layouts, or compares the new colour with the
// current one (mode 15). The window is thin: it keeps the colour record,
// forwards size, paint and the left-button drag to the picker model of the
// active mode (CExtColorPickerModels.h) and sends the parent
// g_nMsgColorChanged for every colour the user reaches.
//
// Owners create it as a child window or subclass a dialog item with it; it
// registers no window class of its own. The owner changes the mode by
// storing m_nMode, calling UpdateLayout(false) and repainting.

#include "classlib/CString.h"
#include "classlib/CWnd.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/foundation/CExtPmBridge.h"
#include "uilib/pickers/CExtColorPickerModels.h"

class CDC;
class CExtPaintManager;

class CExtColorCtrl : public CWnd, public CExtMouseCaptureSink, public CExtPmBridge {
  DECLARE_DYNCREATE(CExtColorCtrl)

 public:
  typedef ExtColorPickers::any_picker_data_t any_picker_data_t;
  typedef ExtColorPickers::cell_t cell_t;
  typedef ExtColorPickers::cell_based_data_t cell_based_data_t;
  typedef ExtColorPickers::grayscale_mixer_data_t grayscale_mixer_data_t;
  typedef ExtColorPickers::rgb_mixer_data_t rgb_mixer_data_t;
  typedef ExtColorPickers::cmy_mixer_data_t cmy_mixer_data_t;
  typedef ExtColorPickers::diff_data_t diff_data_t;
  typedef ExtColorPickers::hsl_panel_data_t hsl_panel_data_t;
  typedef ExtColorPickers::hsl_basic_hue_data_t hsl_basic_hue_data_t;
  typedef ExtColorPickers::hsl_roller_data_t hsl_roller_data_t;
  typedef ExtColorPickers::xyz_plain_data_t xyz_plain_data_t;
  typedef ExtColorPickers::rgb_cube_data_t rgb_cube_data_t;
  typedef ExtColorPickers::cmy_cube_data_t cmy_cube_data_t;

  enum { MODE_COUNT = 16, MODE_COMPARISON = 15 };

  // The colour record; its address travels in the notification's LPARAM
  // and the receiver reads it during the send.
  struct selection_colors_t {
    COLORREF m_clrCurrent;  // the reference colour the owner started from
    COLORREF m_clrNew;      // the colour picked so far
    COLORREF m_clrPrev;     // the new colour before the latest change
  };

  // Sent to the parent: WPARAM the control's window, LPARAM the record.
  static const UINT g_nMsgColorChanged;

  explicit CExtColorCtrl(int nMode = 0);
  ~CExtColorCtrl() override;

// Operations
  // The mode's display text (it starts with a blank); empty for mode 15
  // and for values outside 0 to 15.
  static CString GetModeName(int nMode);
  // Stores a differing colour as the new colour (notifying when asked),
  // then in every case gives it to the active model and repaints at once.
  void SetNewColor(COLORREF clr, bool bNotify);
  // Resets every model unless bSizeOnly, lays the active model out over the
  // client area and gives it the new and the current colour.
  void UpdateLayout(bool bSizeOnly);
  // Drops every model's cached images and tracking.
  void ResetPickers();
  any_picker_data_t* GetActivePicker() const;

// Attributes
  int m_nMode;
  bool m_bTracking;
  selection_colors_t m_selClrs;

  cell_based_data_t m_pickerBasicColors;
  grayscale_mixer_data_t m_pickerGrayscaleMixer;
  rgb_mixer_data_t m_pickerRgbMixer;
  rgb_cube_data_t m_pickerRgbCube;
  cmy_mixer_data_t m_pickerCmyMixer;
  cmy_cube_data_t m_pickerCmyCube;
  hsl_panel_data_t m_pickerHslPanel;
  hsl_basic_hue_data_t m_pickerHslBasicHue;
  hsl_roller_data_t m_pickerHslRoller;
  xyz_plain_data_t m_pickerAxisRed;
  xyz_plain_data_t m_pickerAxisGreen;
  xyz_plain_data_t m_pickerAxisBlue;
  xyz_plain_data_t m_pickerAxisCyan;
  xyz_plain_data_t m_pickerAxisMagenta;
  xyz_plain_data_t m_pickerAxisYellow;
  diff_data_t m_pickerDiff;
  // The model of each mode, indexed by mode.
  any_picker_data_t* m_arrPickers[MODE_COUNT];

// Overrideables
  // Sends g_nMsgColorChanged to the parent with the colour record.
  virtual void NotifyColorChanged();
  // The whole drawing of the control: background, then the active model.
  virtual void PaintControl(CDC* pDC, const RECT& rc);

// CExtPmBridge overrides
  void RegisterBridge() override;
  void UnregisterBridge() override;
  HWND GetBridgeHwnd() override;
  CExtPaintManager* GetBridgePaintManager() override;

// CWnd overrides
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
 protected:
  // Takes the active model's colour as the new colour when it differs:
  // notifies and repaints.
  void TakeModelColor();
  void StopTracking();
  void Repaint();
};
