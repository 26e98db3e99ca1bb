// The showcase's one application object. It is made before the library's
// globals and so goes after all of them; the class library's entry runs it.
#include "tools/showcase/CShowcaseApp.h"

__attribute__((init_priority(101))) CShowcaseApp theApp;
