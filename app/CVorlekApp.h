#pragma once
// CVorlekApp: the colour test program's application object. Its start-up
// sets the library up (command profile, the look, popup-menu options), then
// the class library (common controls, OLE control container, registry key),
// and runs the main dialog modally. It answers false, so the program ends
// when the main dialog closes without a message loop of its own.

#include "classlib/CWinApp.h"

class CVorlekApp : public CWinApp {
 public:
  static const char* const g_pszRegistryKey;  // also the profile name

  CVorlekApp();

// Operations
  // The library's settings, before the first window exists.
  static void ConfigureUiLibrary();

// CWinApp overrides
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
