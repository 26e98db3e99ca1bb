// The program entry of applications built on the class library. It sits
// alone in its object file so that a program with its own entry (main)
// never links it.
#include "classlib/CWinApp.h"

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                              int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
