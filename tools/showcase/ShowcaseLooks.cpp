#include "tools/showcase/ShowcaseLooks.h"

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

namespace showcase {

const Look* Looks() {
  // Built on first use: the run-time class records are globals of the
  // library, made before any code of the program runs.
  static const Look kLooks[kLookCount] = {
      {"Office 2000", "office2000", RUNTIME_CLASS(CExtPaintManager)},
      {"Office XP", "officexp", RUNTIME_CLASS(CExtPaintManagerXP)},
      {"Office 2003", "office2003", RUNTIME_CLASS(CExtPaintManagerOffice2003)},
      {"Office 2003 (no visual-style colours)", "office2003-nothemes",
       RUNTIME_CLASS(CExtPaintManagerOffice2003NoThemes)},
      {"Visual Studio 2005", "studio2005", RUNTIME_CLASS(CExtPaintManagerStudio2005)},
      {"Native Windows XP", "native-xp", RUNTIME_CLASS(CExtPaintManagerNativeXP)},
      {"Office 2007 R1", "office2007-r1", RUNTIME_CLASS(CExtPaintManagerOffice2007_R1)},
      {"Office 2007 R2 Luna Blue", "office2007-r2-luna-blue",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_LunaBlue)},
      {"Office 2007 R2 Silver", "office2007-r2-silver",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Silver)},
      {"Office 2007 R2 Obsidian", "office2007-r2-obsidian",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R2_Obsidian)},
      {"Office 2007 R3 Luna Blue", "office2007-r3-luna-blue",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_LunaBlue)},
      {"Office 2007 R3 Silver", "office2007-r3-silver",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Silver)},
      {"Office 2007 R3 Obsidian", "office2007-r3-obsidian",
       RUNTIME_CLASS(CExtPaintManagerOffice2007_R3_Obsidian)},
  };
  return kLooks;
}

bool InstallLook(int nIndex) {
  if (nIndex < 0 || nIndex >= kLookCount) return false;
  return g_PaintManager.SelectPainterByClass(Looks()[nIndex].pClass);
}

int InstalledLook() {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM == NULL) return -1;
  // The exact class: the looks derive from one another.
  for (int i = 0; i < kLookCount; ++i)
    if (pPM->GetRuntimeClass() == Looks()[i].pClass) return i;
  return -1;
}

}  // namespace showcase
