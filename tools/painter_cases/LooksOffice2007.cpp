// The seven Office 2007 looks: release 1, then releases 2 and 3 in their
// three colour schemes.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

PAINTER_CASES(LooksOffice2007) {
  using painter_cases::AddLook;
  AddLook({"Office 2007 R1", "office2007", [] { return new CExtPaintManagerOffice2007_R1; }});
  AddLook({"Office 2007 R2 Luna Blue", "office2007",
           [] { return new CExtPaintManagerOffice2007_R2_LunaBlue; }});
  AddLook({"Office 2007 R2 Silver", "office2007",
           [] { return new CExtPaintManagerOffice2007_R2_Silver; }});
  AddLook({"Office 2007 R2 Obsidian", "office2007",
           [] { return new CExtPaintManagerOffice2007_R2_Obsidian; }});
  AddLook({"Office 2007 R3 Luna Blue", "office2007",
           [] { return new CExtPaintManagerOffice2007_R3_LunaBlue; }});
  AddLook({"Office 2007 R3 Silver", "office2007",
           [] { return new CExtPaintManagerOffice2007_R3_Silver; }});
  AddLook({"Office 2007 R3 Obsidian", "office2007",
           [] { return new CExtPaintManagerOffice2007_R3_Obsidian; }});
}
