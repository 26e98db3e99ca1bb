#pragma once
// CBrowserPane: a child window that hosts the platform's web browser control
// through the class library's OLE control container, loads an empty document
// and writes HTML text into it. Eight of the browser's events go to the
// parent as WM_NOTIFY with an NMBROWSEREVENT record.
//
// Where the platform's browser gives no document (or cannot be made at all),
// the pane shows the written text through CSimpleHtmlView, a small renderer
// of the markup the results page uses, so that the text is readable on every
// machine.

#include <exdisp.h>
#include <mshtml.h>

#include "app/CSimpleHtmlView.h"
#include "classlib/COleControlContainer.h"
#include "classlib/CString.h"
#include "classlib/CWnd.h"

// The record of a browser notification; it lives on the pane's stack for the
// duration of the send only.
struct NMBROWSEREVENT {
  NMHDR hdr;
  CString strURL;          // codes 0, 1, 5
  CString strTargetFrame;  // code 0
  BYTE* pPostData;         // code 0: a copy of the data to post, else null
  DWORD dwPostDataSize;
  CString strHeaders;      // code 0
  long nProgress;          // code 3
  long nProgressMax;       // code 3
  CString strText;         // status text (code 6) or title (code 7)

  NMBROWSEREVENT()
      : pPostData(NULL), dwPostDataSize(0), nProgress(0), nProgressMax(0) {
    ::ZeroMemory(&hdr, sizeof(hdr));
  }
};

class CBrowserPane : public CWnd {
 public:
  // Notification codes.
  enum e_BrowserNotify : UINT {
    BRN_BEFORE_NAVIGATE2 = 0,  // a non-zero answer cancels the navigation
    BRN_DOCUMENT_COMPLETE = 1,
    BRN_DOWNLOAD_BEGIN = 2,
    BRN_PROGRESS_CHANGE = 3,
    BRN_DOWNLOAD_COMPLETE = 4,
    BRN_NAVIGATE_COMPLETE2 = 5,
    BRN_STATUS_TEXT_CHANGE = 6,
    BRN_TITLE_CHANGE = 7,
  };
  enum { ID_BROWSER_HOST = 0xE900 };
  // How long creation waits for the browser's empty document.
  enum { kDocumentWaitMs = 3000 };

  CBrowserPane();
  ~CBrowserPane() override;

// Attributes
  CWnd m_wndBrowser;          // the hosted control's window
  IWebBrowser2* m_pBrowser;   // owned; null without a browser
  IDispatch* m_pBrowserDisp;  // owned; the top-level browser in events
  CSimpleHtmlView m_wndFallback;  // shows the text when there is no document

// Operations
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
  // Puts a pane of the same place and id in place of the parent's control.
  BOOL CreateFromControl(CWnd* pParent, UINT nID);
  void Navigate(LPCTSTR lpszURL);
  // Into the browser's document; without one, into the fallback view.
  void WriteHtml(const CString& strHtml);
  // One reference for the caller, or null.
  IHTMLDocument2* GetHtmlDocument();
  bool IsShowingFallback() const;

// Overrideables: each sends its notification to the parent
  // The send's result: non-zero cancels the navigation.
  virtual LRESULT OnBeforeNavigate2(LPCTSTR lpszURL, LPCTSTR lpszTargetFrame,
                                    const BYTE* pPostData, DWORD dwPostDataSize,
                                    LPCTSTR lpszHeaders);
  virtual void OnDocumentComplete(LPCTSTR lpszURL);
  virtual void OnDownloadBegin();
  virtual void OnProgressChange(long nProgress, long nProgressMax);
  virtual void OnDownloadComplete();
  virtual void OnNavigateComplete2(LPCTSTR lpszURL);
  virtual void OnStatusTextChange(LPCTSTR lpszText);
  virtual void OnTitleChange(LPCTSTR lpszText);

// Implementation: the browser's events as the event sink map delivers them
  void EventBeforeNavigate2(LPDISPATCH pDisp, VARIANT* pURL, VARIANT* pFlags,
                            VARIANT* pTargetFrame, VARIANT* pPostData, VARIANT* pHeaders,
                            BOOL* pbCancel);
  void EventDocumentComplete(LPDISPATCH pDisp, VARIANT* pURL);
  void EventDownloadBegin();
  void EventProgressChange(long nProgress, long nProgressMax);
  void EventDownloadComplete();
  void EventNavigateComplete2(LPDISPATCH pDisp, VARIANT* pURL);
  void EventStatusTextChange(LPCTSTR lpszText);
  void EventTitleChange(LPCTSTR lpszText);

 protected:
// CWnd overrides
  void PostNcDestroy() override;

  // Fills the header and sends the record; 0 without a parent.
  LRESULT Notify(UINT nCode, NMBROWSEREVENT& event);
  // Waits, within kDocumentWaitMs, until the browser has a document or
  // answers a failure; dispatches the thread's posted, sent, timer and paint
  // messages meanwhile (a browser may make its document only then), never
  // its input.
  void WaitForDocument();
  void ReleaseBrowser();

  void OnSize(UINT nType, int cx, int cy);
  void OnSetFocus(CWnd* pOldWnd);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
