#include "uilib/foundation/CExtMenuGlyphs.h"

void ExtDrawMenuCheckMarkGlyph(HDC hDC, int x, int y, COLORREF clr) {
  // X the colour, o its nearest inverse, dots untouched.
  static const char* const kRows[7] = {"......X", ".....XX", "X...XXo", "XX.XXo.",
                                       "oXXXo..", ".oXo...", "..o...."};
  const COLORREF clrInverse =
      ::GetNearestColor(hDC, RGB(255 - GetRValue(clr), 255 - GetGValue(clr), 255 - GetBValue(clr)));
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col) {
      const char c = kRows[row][col];
      if (c != '.') ::SetPixel(hDC, x + col, y + row, c == 'X' ? clr : clrInverse);
    }
}
