#pragma once
// CStartPage: the first page of the main dialog, with a title, an
// introduction, "Start the test" and a link that offers the program's link
// text (the link dialog). The main dialog makes it once; it deletes its own
// object after its window is destroyed.

#include "classlib/CGdiObject.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/dialogs/CExtResizableDialog.h"

// Sent (SendNotifyMessage, both parameters 0) to the start page's parent to
// start the test.
#define WM_VORLEK_START_TEST (WM_APP + 2)

class CStartPage : public CExtResizableDialog {
 public:
  static const char* const g_pszIntroduction;

  explicit CStartPage(CWnd* pParent);
  ~CStartPage() override;

// Attributes
  CExtButton m_btnStart;
  CExtLabel m_wndIntroduction;
  CExtLabel m_wndTitle;
  CFont m_fontLink;
  CFont m_fontTitle;
  LOGFONT m_lfFont;  // what both fonts are made from
  CExtHyperLinkButton m_wndLink;

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;

  void OnStartTest();
  void OnBlogLink();

  DECLARE_MESSAGE_MAP()
};
