#pragma once
// CResultsPage: the last page of a test. It hosts the browser pane in place
// of a placeholder control, shows the HTML text the main dialog assembled,
// and carries a link that opens the link dialog. It deletes its own object
// after its window is destroyed.

#include "app/CBrowserPane.h"
#include "classlib/CGdiObject.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtResizableDialog.h"

class CResultsPage : public CExtResizableDialog {
 public:
  explicit CResultsPage(CWnd* pParent);
  ~CResultsPage() override;

// Attributes
  CBrowserPane m_wndBrowser;
  CExtHyperLinkButton m_wndLink;
  CFont m_fontLink;
  LOGFONT m_lfLink;
  CExtLabel m_wndNote;

// Operations
  // Writes the whole text into the browser's document, then gives the pane
  // the keyboard focus so that the page scrolls by keys and wheel.
  void ShowHtml(const CString& strHtml);

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;

  void OnBlogLink();

  DECLARE_MESSAGE_MAP()
};
