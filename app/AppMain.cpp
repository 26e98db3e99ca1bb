// The program's one application object. It is made before the library's
// globals and so goes after all of them; the class library's entry runs it.
#include "app/CVorlekApp.h"

__attribute__((init_priority(101))) CVorlekApp theApp;
