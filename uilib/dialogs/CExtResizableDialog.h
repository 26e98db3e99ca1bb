#pragma once
// CExtResizableDialog: the dialog base of the library and of the
// application. It is a stack of layers, each adding one concern and passing
// every message it does not finish to the layer below (most derived last):
//
//   CExtResDlg                          template and strings through the
//                                       resource manager; paint-manager bridge
//   CExtADLG<CExtResDlg>                adaptor between the resource dialog
//                                       and the sizing layers
//   CExtWS<CExtADLG<CExtResDlg>, 301>   size gripper, saved placement, themed
//                                       system menu (timer 301), themed
//                                       background and control colours
//   CExtWA<...>                         anchored children, minimum size
//   CExtResizableDialog                 idle update of child control bars,
//                                       keys to control-bar parents, pages
//                                       that ignore Enter and Esc
//
// A message passes CExtResizableDialog, then CExtWA, then CExtWS, then the
// class library's window procedure with the class's message map. The
// skinned non-client frame (CExtNCW<>, CExtNcFrameImpl.h) goes on top.

#include "uilib/dialogs/CExtWA.h"
#include "uilib/dialogs/CExtWS.h"
#include "uilib/foundation/CExtResDlg.h"

// The adaptor adds no data and no behaviour.
template <class TBase>
class CExtADLG : public TBase {
 public:
  CExtADLG() {}
  CExtADLG(UINT nIDTemplate, CWnd* pParentWnd) : TBase(nIDTemplate, pParentWnd) {}
};

class CExtResizableDialog : public CExtWA<CExtWS<CExtADLG<CExtResDlg>, 301>> {
  DECLARE_DYNCREATE(CExtResizableDialog)

 public:
  // Dialog flags.
  enum e_DlgFlags_t : BYTE {
    __ERDF_IDLE_UPDATE = 0x01,     // child control bars get their idle update
    __ERDF_IDLE_UPDATING = 0x02,   // an idle update is running
  };

// Construction
  CExtResizableDialog();
  explicit CExtResizableDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  ~CExtResizableDialog() override;

// Attributes
  BYTE m_nDlgFlags;

// CExtResDlg overrides
  LPCTSTR GetTypeLabel() const override;

// CWnd overrides
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

// CDialog overrides
  // A dialog placed as a page (WS_CHILD) never closes itself.
  void OnOK() override;
  void OnCancel() override;

// Implementation
  // The control bars placed in a window: each may take the message first.
  static bool PreTranslateChildBars(CWnd* pWnd, MSG* pMsg);
  // Their command-UI update, as a frame gives its bars when idle.
  static void UpdateChildBarsCmdUI(CWnd* pWnd, bool bDisableIfNoHandler);

  DECLARE_MESSAGE_MAP()
};
