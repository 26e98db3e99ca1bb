#pragma once
// The library's windows register their own window classes on first use;
// this is the one place that does it.

#include <windows.h>

// Registers lpszClassName in the application's instance with the default
// window procedure, the arrow cursor and no background brush, unless a class
// of that name is registered there already (its attributes are then left as
// they are). True when the class exists afterwards.
bool ExtRegisterWndClass(LPCSTR lpszClassName, UINT nClassStyle);
