#pragma once
// CRibbonFrame: the ribbon frame. In the Office 2007 looks the ribbon bar
// takes over the frame's caption: the File button and the quick access
// toolbar sit in it beside the title; in the other looks the frame keeps
// its caption and the ribbon lies below it. Narrowing the frame shrinks the
// ribbon's groups step by step and at last collapses them into single
// buttons that open the group in a popup.

#include <memory>

#include "classlib/CFrameWnd.h"
#include "tools/showcase/CShowcaseRibbonBar.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtEdit.h"

class CExtRibbonNode;

class CRibbonFrame : public CExtNCW<CFrameWnd> {
 public:
  // The name of the frame's command profile.
  static const char kProfile[];

  CRibbonFrame();
  ~CRibbonFrame() override;

  // Makes the frame window with its ribbon and view, shown at the rectangle.
  bool CreateFrame(const RECT& rc);

  CShowcaseRibbonBar& RibbonBar() { return m_wndRibbonBar; }
  CExtEdit& Document() { return m_wndDocument; }

  // The document's text takes the style's font; the name of the style last
  // applied ("Normal" at start).
  void ApplyStyle(const CShowcaseRibbonBar::DocumentStyle& style);
  const CString& StyleName() const { return m_sStyleName; }
  // A document picked from the File menu's recent documents: the showcase
  // has no files, so it says which one it would open.
  void OpenDocument(const CString& sName);

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  void OnRibbonCommand(UINT nID);
  DECLARE_MESSAGE_MAP()

 private:
  bool CreateRibbonBar();
  bool CreateFileButtonPicture();

  CShowcaseRibbonBar m_wndRibbonBar;
  // The node tree the ribbon was built from, kept as long as the bar.
  std::unique_ptr<CExtRibbonNode> m_pRibbonTree;
  CExtEdit m_wndDocument;
  CFont m_fontStyle;
  CString m_sStyleName;
};
