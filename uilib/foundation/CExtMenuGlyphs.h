#pragma once
// The small glyphs that menus, command icons and painters draw alike, kept
// in the foundation so that every layer shows the same picture.

#include <windows.h>

// The menu check mark in a 7 x 7 cell at (x, y): the colour, with its
// nearest inverse on the device along its lower edge.
void ExtDrawMenuCheckMarkGlyph(HDC hDC, int x, int y, COLORREF clr);
