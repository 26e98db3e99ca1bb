#pragma once
// CExtColorDlg: the library's modal "Select color ..." dialog (template
// 30001). A colour control picks in one of fifteen modes chosen in a combo
// box, a second colour control in the comparison mode shows the new colour
// over the initial one, and nine numeric edits with spins show red, green,
// blue, cyan, magenta, yellow, hue, saturation and lightness. A change made
// in any of them is written into all the others. After IDOK the caller reads
// m_clrNew.

#include "classlib/CString.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtComboBox.h"
#include "uilib/dialogs/CExtEdit.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"
#include "uilib/dialogs/CExtSpinWnd.h"
#include "uilib/pickers/CExtColorCtrl.h"

class CExtColorDlg : public CExtNCW<CExtResizableDialog> {
 public:
  // The channel edits, in the order of their groups.
  enum e_channel_t {
    CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE,
    CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW,
    CHANNEL_HUE, CHANNEL_SATURATION, CHANNEL_LIGHTNESS,
    CHANNEL_COUNT
  };

  CExtColorDlg(COLORREF clrInit, COLORREF clrNew, CWnd* pParent = NULL);
  ~CExtColorDlg() override;

// Attributes
  COLORREF m_clrInit;  // shown as "Current"
  COLORREF m_clrNew;   // the colour chosen
  // An optional caption: the text after its last line feed, when it holds
  // one after its first character, else all of it.
  CString m_strCaption;
  CExtSpinWnd m_arrSpins[CHANNEL_COUNT];
  CExtEdit m_arrEdits[CHANNEL_COUNT];
  CExtComboBox m_wndComboMode;
  CExtButton m_btnOK, m_btnCancel;
  CExtLabel m_labelColors;
  CExtLabel m_arrLabels[CHANNEL_COUNT];
  CExtLabel m_labelNew, m_labelCurrent;
  bool m_bDialogInitComplete;
  bool m_bSyncingValues;
  HICON m_hIcon;
  CExtColorCtrl m_wndColorCtrl;  // the picker (item 30013)
  CExtColorCtrl m_wndColorDiff;  // the preview (item 30027)

// Operations
  // Writes the colour into the asked groups of edits and into both colour
  // controls (without their notifications), then takes the picker's new
  // colour as m_clrNew.
  void SyncToColor(COLORREF clr, bool bRgb, bool bCmy, bool bHsl);
  // The template ids of a channel's label, edit and spin.
  static UINT LabelId(int nChannel);
  static UINT EditId(int nChannel);
  static UINT SpinId(int nChannel);

// CDialog overrides
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// Implementation
  // Widens a right-aligned label whose text its font would cut to the left,
  // into the gap before the picker, which it never covers.
  void FitLabels();
  // EN_CHANGE of an edit of the group that starts at nFirst.
  void OnChannelEditChanged(int nFirst);
  void OnModeSelected();
};
