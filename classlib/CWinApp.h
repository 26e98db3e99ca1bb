#pragma once
// The application and its threads: CWinThread (message loop, idle
// processing), CWinApp (start-up, profile settings), the per-thread state
// of the window layer, and the layer's global accessors.
//
// The program entry (WinMain) lives in its own object file of the library
// and runs the one global CWinApp: InitInstance, then Run when it answers
// TRUE, else ExitInstance. A program with its own main() (tests) never
// pulls it in; it may construct a CWinApp where it wants one, and the layer
// works without any (AfxGetApp() is then NULL).
//
// Index: AFX_THREAD_STATE, CWinThread, CWinApp, accessors.

#include "classlib/CList.h"
#include "classlib/CWnd.h"

class CDocTemplate;
class CWinThread;
class CWinApp;

// Window-layer state of one thread.
struct AFX_THREAD_STATE {
  // The message the innermost window procedure of the layer is handling
  // (window, message, parameters); saved and restored around each dispatch.
  MSG m_lastSentMsg;
  // The message the thread's loop took last from the queue.
  MSG m_msgCur;
  // m_msgCur was taken off the queue by a nested loop that looked at it
  // first: the next PumpMessage pumps it instead of taking one
  // (AfxPumpTakenMessage).
  bool m_bMsgCurTaken;
  // Creation hook: the object the next window is attached to, and the
  // window it gave its object last (AfxCreateWindowThroughHook keeps it per
  // creation).
  CWnd* m_pWndInit;
  HWND m_hWndInitAttached;
  HHOOK m_hHookOldCbtFilter;
  // The thread's CWinThread, or NULL.
  CWinThread* m_pCurrentWinThread;
  // Last mouse position seen by IsIdleMessage, to skip repeated moves.
  POINT m_ptCursorLast;
  UINT m_nMsgLast;
  // Tool tips of the thread.
  HWND m_hWndToolTip;
  HWND m_hWndLastHit;
  INT_PTR m_nLastHit;
  TOOLINFO m_lastInfo;

  AFX_THREAD_STATE();
};

AFX_THREAD_STATE* AFXAPI AfxGetThreadState();

// Threads -------------------------------------------------------------------

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread();
  ~CWinThread() override;

// Attributes
  CWnd* m_pMainWnd;    // the main window; the message loop ends with it
  CWnd* m_pActiveWnd;
  BOOL m_bAutoDelete;
  HANDLE m_hThread;
  DWORD m_nThreadID;
  // The message being processed (the thread state's m_msgCur).
  MSG& GetCurrentMessageRef();
  virtual CWnd* GetMainWnd();

// Overrideables
  virtual BOOL InitInstance();
  // The message loop: idle processing while the queue is empty, then
  // messages until WM_QUIT; returns ExitInstance's result.
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // One message from the queue, translated and dispatched; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  // Idle work for the lCount-th idle pass: 0 updates the main window's
  // command UI, 1 and later release temporary objects. TRUE asks for
  // another pass.
  virtual BOOL OnIdle(LONG lCount);
  // FALSE for messages that do not start a new idle period (repeated
  // mouse moves at the same place, paint, caret blinks).
  virtual BOOL IsIdleMessage(MSG* pMsg);
  virtual int ExitInstance();
  virtual BOOL ProcessMessageFilter(int code, LPMSG lpMsg);
};

// The application -------------------------------------------------------------

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // Registers the object as the application (one at a time). Without a
  // name the executable's name is used.
  explicit CWinApp(LPCSTR lpszAppName = NULL);
  ~CWinApp() override;

// Attributes
  // Strings allocated with malloc and freed by the destructor; a program
  // may replace them (free the old one, store a malloc'ed copy).
  LPCSTR m_pszAppName;
  LPCSTR m_pszRegistryKey;  // set by SetRegistryKey, NULL for INI files
  LPCSTR m_pszProfileName;  // the registry key below the company, or the INI file
  LPCSTR m_pszExeName;
  LPCSTR m_pszHelpFilePath;
  HINSTANCE m_hInstance;
  LPSTR m_lpCmdLine;
  int m_nCmdShow;
  BOOL m_bHelpMode;  // context help mode (Shift+F1) is on
  DWORD m_dwPromptContext;

  // Recent files: the list's entries as the program last wrote them.
  UINT m_nMaxMRU;
  CString m_strRecentFiles[16];
  UINT m_nRecentFiles;

// Operations: settings
  // Settings then go under HKEY_CURRENT_USER\Software\<key>\<profile name>;
  // the profile name becomes the application name.
  void SetRegistryKey(LPCSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);
  // HKEY_CURRENT_USER\Software\<key>\<profile>, created on demand; the
  // caller closes it. NULL without a registry key.
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCSTR lpszSection);

  UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
  CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = NULL);
  // A NULL entry deletes the section, a NULL value deletes the entry.
  BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
  // *ppData is allocated with new[] and owned by the caller. FALSE (and
  // *ppData NULL) when the entry is missing or not binary.
  BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);

  // Recent files: loaded from and saved to the "Recent File List" section.
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  void SaveStdProfileSettings();
  virtual void AddToRecentFileList(LPCSTR lpszPathName);

// Operations: document templates
  // The application's kinds of documents; the application owns the
  // templates and deletes them with itself. AddDocTemplate loads what the
  // template shares (CDocTemplate::LoadTemplate).
  void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& rPos) const;

// Operations: messages
  // A message box titled with the application's name, owned by the main
  // window (or the active one).
  virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);

// Overrideables
  virtual BOOL InitApplication();
  BOOL InitInstance() override;
  int Run() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG lCount) override;
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

// Command handlers
  void OnHelp();

// Implementation
  // Sets the instance, command line and names; called by the program entry
  // (and by tests that want an initialised application).
  BOOL AfxWinInit(HINSTANCE hInstance, LPSTR lpCmdLine, int nCmdShow);

  AFX_MESSAGE_BOX_PROC m_pOldMessageBoxProc;

 protected:
  CPtrList m_templateList;

  DECLARE_MESSAGE_MAP()
};

// Global accessors -------------------------------------------------------------

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
// The main window of the current thread's object, else the application's.
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
// The module holding a resource: the resource module when it has it, else
// the executable; NULL when neither has it.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);
int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// One message of the current thread's loop (through its CWinThread when
// there is one); FALSE on WM_QUIT.
BOOL AFXAPI AfxPumpMessage();
// Pumps a message the caller took off the queue itself (a loop that must
// dispatch the very message it looked at, never the one that happens to be
// first by then) through the thread's PumpMessage, as if that pump had
// taken it: an application's override still runs round it. FALSE on
// WM_QUIT.
BOOL AFXAPI AfxPumpTakenMessage(const MSG& msg);
BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg);
void AFXAPI AfxPostQuitMessage(int nExitCode);
// The program entry's work: initialise the application object, run it,
// clean up. Returns the exit code.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxWinTerm();

#define ID_HELP 0xE146
#define ID_CONTEXT_HELP 0xE145
#define ID_DEFAULT_HELP 0xE147
#define ID_FILE_MRU_FIRST 0xE110
#define ID_FILE_MRU_LAST 0xE11F
#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDP_INTERNAL_FAILURE 0xF108
#define AFX_IDP_COMMAND_FAILURE 0xF109
