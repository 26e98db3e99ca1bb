// Colour tables of the Office 2007 looks: the Office 2003 table with the
// looks' own values entered over it, so that every element the Office XP and
// Office 2003 bodies draw takes the Office 2007 colours. The release 3
// classes use the table of their release 2 base.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

namespace {

enum : INT { R1 = 0, LB = 1, SV = 2, OB = 3 };

// Appends the colour and maps the id to it; an id entered twice maps to the
// later entry.
void Enter(CExtPaintManager& pm, INT nId, COLORREF clr) {
  pm.m_mapColorTranslate.SetAt(nId, pm.InstallColor(clr));
}

// A value of this kind is taken from a member at the time of the build.
const COLORREF kToolBarLight = 0xFF000001;
const COLORREF kToolBarDark = 0xFF000002;
const COLORREF kSkip = 0xFF000003;

struct ENTRY {
  INT nId;
  COLORREF arrValues[4];  // release 1, Luna Blue, Silver, Obsidian
};

const ENTRY kEntries[] = {
    {3030, {0xf2f1f0, 0xffefe2, 0xf5f5f3, 0xf2f1f0}},
    {3031, {0xe3e0dd, 0xffe8d6, 0xe7dbd5, 0xe3e0dd}},
    {3032, {0xffffff, 0xffffff, 0xffffff, 0xffffff}},
    {3033, {0xeceae8, 0xffefe3, 0xeeeae7, 0xeceae8}},
    {3034, {0xd1cbc7, 0xffd1ad, 0xc7c7c5, 0xd1cbc7}},
    {3035, {0xe5e2df, 0xffe9d8, 0xe5e2df, 0xe5e2df}},
    {3036, {0xe6e3e1, 0xffe9d8, 0xe6e3e1, 0xe6e3e1}},
    {3028, {0xf2f1f0, 0xffefe3, 0xf8f7f6, 0xf2f1f0}},
    {3029, {0xc9c2bd, 0xffd2af, 0xe7dfda, 0xc9c2bd}},
    {3027, {0x998277, 0xcf9365, 0x74706f, 0x5c534c}},
    {1024, {0x333333, 0x8b4215, 0x8b4215, 0x000000}},
    {3004, {0xcaa18b, 0xffe8d7, 0xbdb6b5, 0xbdb6b5}},
    {3005, {0x7d6053, 0xd99d6f, 0x635952, 0x635952}},
    {3002, {0xffffff, 0xffffff, 0xffffff, 0xffffff}},
    {3003, {0x928782, 0xd99d6f, 0x423c31, 0x423c31}},
    {3010, {0xffffff, 0xffffff, 0xe7edde, 0xe7edde}},
    {3011, {0x928782, 0xffc69a, 0xa59a94, 0xa59a94}},
    {3015, {0xefefef, 0xefefef, 0xefefef, 0xefefef}},
    {3016, {0xefefef, 0xefefef, 0xefefef, 0xefefef}},
    {3017, {0xefefef, 0xefefef, 0xefefef, 0xefefef}},
    {3018, {kToolBarLight, 0xefe3d6, 0xded7d6, 0xded7d6}},
    {3019, {kToolBarDark, 0xefe3d6, 0xc6c3bd, 0xc6c3bd}},
    {3020, {kToolBarLight, 0xefe3d6, 0xcecbc6, 0xcecbc6}},
    {3021, {0xcef7ff, 0xcef7ff, 0xcef7ff, 0xcef7ff}},
    {3022, {0x73dbff, 0x73dbff, 0x73dbff, 0x73dbff}},
    {3023, {0x3996ff, 0x3996ff, 0x3996ff, 0x3996ff}},
    {3024, {0x5abaff, 0x5abaff, 0x5abaff, 0x5abaff}},
    {3025, {0x3996ff, 0x3996ff, 0x3996ff, 0x3996ff}},
    {3026, {0x5abaff, 0x5abaff, 0x5abaff, 0x5abaff}},
    {2007, {0x7d6053, 0xce9263, 0xa59a94, 0xa59a94}},
    {2004, {0x7d6053, 0x6bbeff, 0x6bbeff, 0x6bbeff}},
    {3037, {0xcaa18b, 0xffefe7, 0xa59a94, 0xa59a94}},
    {3038, {0x7d6053, 0xefb68c, 0x7b6d63, 0x7b6d63}},
    {2010, {0x8c8e8c, 0x8c8e8c, 0x8c8e8c, 0x8c8e8c}},
    {16, {0x8c8e8c, 0x8c8e8c, 0x8c8e8c, 0x8c8e8c}},
    {2008, {kSkip, kSkip, 0xf4eeee, 0x8c8273}},
    {2009, {kSkip, kSkip, 0xf4eeee, 0x8c8273}},
};

}  // namespace

void CExtPaintManagerOffice2007_Impl::BuildColorTable() {
  CExtPaintManagerOffice2003::BuildColorTable();
  // The skinned looks keep their warm button faces (3021-3026 below) without a
  // system visual style too; the classic table would give pale, barely visible ones.
  for (INT i = 0; i < 6; ++i) m_arrHotColorIds[i] = 3021 + i;
  Enter(*this, 3006, 0xd6fbff);
  Enter(*this, 3007, 0x73c3ff);
  Enter(*this, 3008, 0x94dbff);
  Enter(*this, 3009, 0x5296ff);
  // Text on a hovered pushed button: the highlight text (white) on the orange
  // pushed face was an unreadable pair (2 : 1); the button text instead.
  Enter(*this, 2006, ColorByIndex(COLOR_BTNTEXT));
  m_clrContainerBorder = RGB(76, 76, 76);
}

namespace {

void BuildVariantTable(CExtPaintManagerOffice2007_Impl& pm, INT nVariant) {
  for (const ENTRY& entry : kEntries) {
    COLORREF clr = entry.arrValues[nVariant];
    if (clr == kSkip) continue;
    if (clr == kToolBarLight) clr = pm.m_clrToolBarGradientLight;
    if (clr == kToolBarDark) clr = pm.m_clrToolBarGradientDark;
    Enter(pm, entry.nId, clr);
  }
  // The edit borders replace the earlier 2010.
  Enter(pm, 2010, pm.m_clrEditBorder[0]);
  Enter(pm, 2011, pm.m_clrEditBorder[3]);
}

}  // namespace

void CExtPaintManagerOffice2007_R1::BuildColorTable() {
  CExtPaintManagerOffice2007_Impl::BuildColorTable();
  BuildVariantTable(*this, R1);
}

void CExtPaintManagerOffice2007_R2_LunaBlue::BuildColorTable() {
  CExtPaintManagerOffice2007_Impl::BuildColorTable();
  BuildVariantTable(*this, LB);
  m_clrContainerBorder = RGB(101, 147, 207);
}

void CExtPaintManagerOffice2007_R2_Silver::BuildColorTable() {
  CExtPaintManagerOffice2007_Impl::BuildColorTable();
  BuildVariantTable(*this, SV);
}

void CExtPaintManagerOffice2007_R2_Obsidian::BuildColorTable() {
  CExtPaintManagerOffice2007_Impl::BuildColorTable();
  BuildVariantTable(*this, OB);
}
