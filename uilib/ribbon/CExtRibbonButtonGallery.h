#pragma once
// CExtRibbonButtonGallery: the ribbon button of a gallery node. It shows the
// gallery in place inside the ribbon when its size code is a width (above
// 2), else acts as a plain ribbon button that drops the gallery popup down.
// CExtRibbonButtonFile: the File button, a gallery button whose popup is the
// application menu (its code lives with the other ribbon buttons).

#include "uilib/ribbon/CExtRibbonButton.h"

class CExtRibbonButtonGallery : public CExtRibbonButton {
  DECLARE_DYNCREATE(CExtRibbonButtonGallery)

 public:
  explicit CExtRibbonButtonGallery(CExtToolControlBar* pBar = NULL, UINT nCmdID = 0,
                                   UINT nStyle = 0);
  ~CExtRibbonButtonGallery() override;
};

class CExtRibbonButtonFile : public CExtRibbonButtonGallery {
  DECLARE_DYNCREATE(CExtRibbonButtonFile)

 public:
  explicit CExtRibbonButtonFile(CExtToolControlBar* pBar = NULL,
                                UINT nCmdID = 0, UINT nStyle = 0);
  ~CExtRibbonButtonFile() override;

// CExtBarButton overrides
  // The library's "File" text.
  CString CaptionText() const override;
  INT GetRibbonLevelValue(INT) const override { return 1; }
  bool HasPopupMenu(bool) const override { return true; }
  bool IsSeparatorItem() const override { return false; }
  void RefreshCmdUI(CWnd* pTarget, bool bDisableIfNoHandler, int nIndex) override;
};

