#pragma once
// CShowcaseApp: the showcase's application object.
//
//   showcase.exe                        both frames, until the docking frame closes
//   showcase.exe --screenshots FOLDER   saves pictures of both frames in every look, then ends

#include "classlib/CWinApp.h"

class CShowcaseApp : public CWinApp {
 public:
  CShowcaseApp();

// CWinApp overrides
  BOOL InitInstance() override;
  int ExitInstance() override;

 private:
  // Ends the start without the message loop; the program ends with the code.
  BOOL EndWith(int nExitCode);
  // -1 while the message loop decides the result.
  int m_nExitCode = -1;
};
