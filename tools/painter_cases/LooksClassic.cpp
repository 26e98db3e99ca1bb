// The five classic looks, in the order of their class tree.

#include "tools/painter_cases/PainterCases.h"

PAINTER_CASES(LooksClassic) {
  using painter_cases::AddLook;
  AddLook({"Office 2000", "classic", [] { return new CExtPaintManager; }});
  AddLook({"Office XP", "classic", [] { return new CExtPaintManagerXP; }});
  AddLook({"Office 2003", "classic", [] { return new CExtPaintManagerOffice2003; }});
  AddLook({"Office 2003 without visual-style colours", "classic",
           [] { return new CExtPaintManagerOffice2003NoThemes; }});
  AddLook({"Visual Studio 2005", "classic", [] { return new CExtPaintManagerStudio2005; }});
}
