#pragma once
// The ribbon button classes the painters recognise by run-time class:
//   CExtRibbonButton                           a ribbon button
//   CExtRibbonButtonGroup                      a group of buttons
//   CExtRibbonButtonToolGroup                  a tool group
//   CExtRibbonButtonDialogLauncher             a group's dialog launcher
//   CExtRibbonButtonTabPage                    a page tab
//   CExtRibbonButtonFile                       the file button
//   CExtRibbonButtonQuickAccessContentExpand   the quick access chevron
//
// FIXME: only the run-time classes and the queries the painters make stand
// yet; the buttons come with the ribbon work.

#include "uilib/toolbars/CExtBarButton.h"

class CExtRibbonPage;

class CExtRibbonButton : public CExtBarButton {
  DECLARE_DYNCREATE(CExtRibbonButton)

 public:
  explicit CExtRibbonButton(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                            UINT nStyle = 0);
  ~CExtRibbonButton() override;

  // The page that holds the button, or null when it is not on a page.
  static CExtRibbonPage* GetRibbonPage(const CExtBarButton* pTBB);
};

class CExtRibbonButtonGroup : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonGroup)

 public:
  explicit CExtRibbonButtonGroup(CExtToolControlBar* pBar = NULL,
                                 UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonGroup() override;
};

class CExtRibbonButtonToolGroup : public CExtRibbonButtonGroup {
  DECLARE_DYNCREATE(CExtRibbonButtonToolGroup)

 public:
  explicit CExtRibbonButtonToolGroup(CExtToolControlBar* pBar = NULL,
                                     UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonToolGroup() override;
};

class CExtRibbonButtonDialogLauncher : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonDialogLauncher)

 public:
  explicit CExtRibbonButtonDialogLauncher(CExtToolControlBar* pBar = NULL,
                                          UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonDialogLauncher() override;

// CExtBarButton overrides
  bool IsCheckStyleButton() const override;
};

class CExtRibbonButtonTabPage : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonTabPage)

 public:
  explicit CExtRibbonButtonTabPage(CExtToolControlBar* pBar = NULL,
                                   UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonTabPage() override;
};

class CExtRibbonButtonFile : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonFile)

 public:
  explicit CExtRibbonButtonFile(CExtToolControlBar* pBar = NULL,
                                UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonFile() override;
};

class CExtRibbonButtonQuickAccessContentExpand : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonQuickAccessContentExpand)

 public:
  explicit CExtRibbonButtonQuickAccessContentExpand(
      CExtToolControlBar* pBar = NULL, UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonQuickAccessContentExpand() override;
};
