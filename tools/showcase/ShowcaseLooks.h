#pragma once
// The thirteen looks a program can install, in the order the View > Look menu
// lists them. A look is installed by handing a new painter to the global
// paint-manager holder: it deletes the old painter and tells every window
// of the library to repaint, so switching looks at run time needs nothing
// more from the program.

#include "classlib/CObject.h"

namespace showcase {

struct Look {
  const char* pszName;       // as the menu shows it
  const char* pszFileName;   // as the saved pictures name it
  CRuntimeClass* pClass;     // the painter's class
};

// The looks, kLookCount of them.
const Look* Looks();
enum { kLookCount = 13 };

// Installs look nIndex; false for a bad index or when the holder refuses.
bool InstallLook(int nIndex);

// The index of the installed look, -1 when it is none of the thirteen.
int InstalledLook();

}  // namespace showcase
