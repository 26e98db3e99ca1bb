#pragma once
// CVorlekDlg: the program's main dialog. It shows one page at a time inside
// its group box and runs the test as a fixed sequence of steps: the start
// page; "Start the test" makes the grey page, the two colour pages and the
// results page; each page reports its finished step; after the last step
// the dialog looks the picks up in the data files and shows the results
// page. "New test" destroys the test pages and shows the start page again.
//
// The flow is in CVorlekDlg.cpp; the data files, the keys and the results
// page's text in CVorlekDlgResults.cpp.

#include "classlib/CString.h"
#include "uilib/dialogs/CExtButton.h"
#include "uilib/dialogs/CExtGroupBox.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/dialogs/CExtResizableDialog.h"

class CEightPage;
class CFivePage;
class CResultsPage;
class CStartPage;

class CVorlekDlg : public CExtNCW<CExtResizableDialog> {
 public:
  enum {
    kStepSlots = 8,
    kGreyPicks = 5,
    kColourPicks = 8,
    kDataFiles = 6,
  };
  // The data files in the order of the results page's sections.
  static const char* const g_pszDataFileNames[kDataFiles];
  static const char* const g_pszProfileName;  // the command profile
  static const char* const g_pszFirstHead;    // page text of the first test
  static const char* const g_pszLaterHead;    // page text of every later test
  static const char* const g_pszTail;
  static const char* const g_pszMissText;     // the body of a key not found

  explicit CVorlekDlg(CWnd* pParent = NULL);
  ~CVorlekDlg() override;

// Attributes
  CExtGroupBox m_wndPageFrame;
  CExtButton m_btnNewTest;
  CExtHyperLinkButton m_wndForumLink;
  HICON m_hIcon;
  bool m_bStepEnabled[kStepSlots];
  int m_nCurrentStep;
  CString m_strDataFolder;
  CString m_strDataFiles[kDataFiles];
  int m_nGreyPicks[kGreyPicks];
  int m_nColourPicks[kColourPicks];
  // The pages of the running test, null while none runs; cleared whenever
  // the pages are destroyed.
  CWnd* m_pStepPages[kStepSlots];
  CFivePage* m_pGreyPage;
  CEightPage* m_pColourPage1;
  CEightPage* m_pColourPage2;
  CResultsPage* m_pResultsPage;
  CStartPage* m_pStartPage;
  CString m_strPage;  // the results page's HTML text while it is built

// Operations: the flow
  void ResetSteps();
  void NextStep();
  void CreatePages();
  void PlacePages();
  void CreateStartPage();
  // The rectangle every page takes, in the dialog's client coordinates.
  CRect PageRect() const;

// Operations: data files and results (CVorlekDlgResults.cpp)
  void ComputeDataPaths();
  // The body found for colour pair nIndex (0 to 3: picks 2n+1 and 2n+2;
  // 4 and above: picks 1 and 8) in the pair file at lpszPath. Raises
  // CFileException when the file cannot be opened or read.
  CString LookupPair(int nIndex, LPCTSTR lpszSign1, LPCTSTR lpszSign2, LPCTSTR lpszPath);
  // The body found for the greys in the grey file.
  CString LookupGrey();
  static CString MakeSection(LPCTSTR lpszHeading, LPCTSTR lpszBody);
  void AddGreySection();
  void AddColourSections();
  void ShowResults();
  // The search of one data file: the paragraph after the first line that
  // contains lpszKey, up to an empty line (or, in a pair file, a line of a
  // single CR), the end line or the end of the file; each line followed by
  // "<br>" and LF. The miss text when the key is not met before the end
  // line or the end of the file.
  static CString SearchDataFile(LPCTSTR lpszPath, LPCTSTR lpszKey, bool bPairFile);

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;

  // Forgets the test pages (their windows are gone or going).
  void ForgetTestPages();
  void ShowStepPage(int nSlot, bool bShow);

  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnDestroy();
  LRESULT OnStepDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnStartTest(WPARAM wParam, LPARAM lParam);
  void OnNewTest();

  DECLARE_MESSAGE_MAP()
};
