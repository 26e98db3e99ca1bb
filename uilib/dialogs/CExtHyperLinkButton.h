#pragma once
// CExtHyperLinkButton: a push button (CExtButton) drawn as link text: no
// button face, the text in a link colour that changes under the mouse and
// after a visit, the library's link cursor, and a click that opens the link
// with the system's default handler. It keeps the push button's state
// machine, keys, focus, tips and animation.
//
// Opening tries three ways in an order that depends on the link: the
// command line registered for HTML files, the shell's Internet shortcut
// object and ShellExecute. The link never reaches a command line unquoted.

#include "uilib/dialogs/CExtButton.h"

class CExtHyperLinkButton : public CExtButton {
  DECLARE_DYNCREATE(CExtHyperLinkButton)

 public:
  // Bits of m_dwLinkOptions.
  enum e_LinkOptions : BYTE {
    LINK_OPTION_PUSH_BUTTON = 0x01,   // click as a push button, then visited
    LINK_OPTION_SHOW_VISITED = 0x02,  // a visited link has its own colour
    LINK_OPTION_VISITED = 0x04,
  };
  // Bits of m_dwUnderlineOptions.
  enum e_UnderlineOptions : BYTE {
    UNDERLINE_HOVER = 0x01,  // underline while hovered or pressed
  };
  // Verbs of the opening operations.
  enum e_Verb : int { VERB_OPEN = 0, VERB_EDIT = 1, VERB_PRINT = 2 };

  CExtHyperLinkButton();
  ~CExtHyperLinkButton() override;

// Attributes
  CString m_strURL;  // empty: the trimmed button text is the link
  BYTE m_dwLinkOptions;
  int m_nTextAlignment;  // DT_LEFT, DT_CENTER or DT_RIGHT
  COLORREF m_clrTextVisited;
  BYTE m_dwUnderlineOptions;

  bool IsVisited() const { return (m_dwLinkOptions & LINK_OPTION_VISITED) != 0; }

// Overrideables
  virtual bool OpenUrlViaShortcut(LPCTSTR lpszUrl, int nVerb, bool bShowErrors);
  virtual bool OpenUrlViaShell(LPCTSTR lpszUrl, int nVerb, bool bShowErrors);
  virtual bool OpenUrlViaBrowserCommand(LPCTSTR lpszUrl, int nVerb, bool bShowErrors);
  virtual void PaintLinkText(CDC& dc, RECT rcClient, bool bVisited, bool bEnabled,
                             bool bDrawFocusRect, bool bFocus, bool bHover, bool bPushed);
  virtual COLORREF GetLinkTextColor(bool bVisited, bool bEnabled, bool bDrawFocusRect,
                                    bool bFocus, bool bHover, bool bPushed);
  virtual void GetLinkText(CString& strText, bool bForPainting);
  // Tries the three ways in turn; the link is visited when one succeeded.
  virtual bool OpenUrl(LPCTSTR lpszUrl, int nVerb, bool bShowErrors);

// Operations
  // The command line registered for HTML files and the verb, read at its
  // real size; false when HKEY_CLASSES_ROOT has none.
  static bool QueryBrowserCommand(int nVerb, CString& strCommand);
  // The registered command with the link in place of its first "%1" (a
  // quoted "%1" is replaced with its quotes), or appended after one space
  // when it has none; what follows "%1" stays. The link goes in double
  // quotes, with the characters that could end them or break the line
  // percent-encoded and backslashes before the closing quote doubled.
  static CString BuildBrowserCommandLine(const CString& strRegistered, LPCTSTR lpszUrl);
  // The link in double quotes, safe on a command line.
  static CString QuoteForCommandLine(LPCTSTR lpszUrl);
  // "Unable to open hyper link:\n" and the reason of a launching error code.
  static CString FormatOpenError(UINT nCode);
  // Opens lpszUrl with the verb through the shell's Internet shortcut
  // object, its protocol guessed; true when the object took the command.
  static bool InvokeInternetShortcut(LPCTSTR lpszUrl, int nVerb);
  // Starts lpszUrl with the verb through the shell; the shell's result,
  // above 32 on success.
  static UINT ShellExecuteVerb(LPCTSTR lpszUrl, int nVerb);

// CExtButton overrides
  void HandleClick(bool bByKeyboard, bool bDropDownPart) override;
  void PaintButton(CDC& dc, bool bTransparentBackground, bool bHonourRightToLeft) override;

 protected:
  void MarkVisited();
  void ShowOpenError(UINT nCode);

 private:
  bool m_bOwnCursor;  // m_hCursor was loaded here and is destroyed here
};
