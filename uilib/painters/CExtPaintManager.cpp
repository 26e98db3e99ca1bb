// CExtPaintManager: construction, run-time classes, the registered message,
// the general operations and the operations whose answer is the same
// constant in every classic look. Element painting lives in its own files.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <string.h>

// Run-time classes ---------------------------------------------------------------

IMPLEMENT_SERIAL(CExtPaintManager, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerXP, CExtPaintManager, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2003, CExtPaintManagerXP,
                 VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2003NoThemes, CExtPaintManagerOffice2003,
                 VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerStudio2005, CExtPaintManagerOffice2003,
                 VERSIONABLE_SCHEMA | 1)

// Statics ---------------------------------------------------------------------

CObject* CExtPaintManager::g_pRenderingParentBackground = NULL;
CObject* CExtPaintManager::g_pObjectPaintedUnderMenu = NULL;
const UINT CExtPaintManager::g_nMsgPaintInheritedBackground =
    ::RegisterWindowMessageA("CExtPaintManager::g_nMsgPaintInheritedBackground");

CExtAnimationParameters CExtPaintManager::g_AnimationParamsNone(0, 0);
CExtAnimationParameters CExtPaintManager::g_AnimationParamsFast(10, 20);
CExtAnimationParameters CExtPaintManager::g_AnimationParamsTabPage(12, 20);

namespace {

// Display-name string ids of the classic looks.
enum : UINT {
  kThemeNameOffice2000 = 29901,
  kThemeNameOfficeXP = 29902,
  kThemeNameOffice2003 = 29903,
  kThemeNameOffice2003NoThemes = 29904,
  kThemeNameStudio2005 = 29905,
};

// The 252-entry colour cube: 7 red levels x 6 green x 6 blue.
const int kPaletteEntries = 252;

}  // namespace

// Construction ----------------------------------------------------------------

CExtPaintManager::CExtPaintManager()
    : m_nDisabledTextState(DSS_DISABLED),
      m_bUseTahomaFont(g_PaintManagerHolder.m_bIsWin2000orLater),
      m_bInheritedBackground(false),
      m_nDragStyle(3),
      m_bFlatScrollBars(false),
      m_pDockMarkerImageCache(NULL) {
  m_mapColorTranslate.InitHashTable(17);

  struct {
    LOGPALETTE header;
    PALETTEENTRY more[kPaletteEntries - 1];
  } palette;
  memset(&palette, 0, sizeof(palette));
  palette.header.palVersion = 0x300;
  palette.header.palNumEntries = kPaletteEntries;
  PALETTEENTRY* pEntries = palette.header.palPalEntry;
  int k = 0;
  for (int r = 0; r <= 1530; r += 255)
    for (int g = 0; g <= 1275; g += 255)
      for (int b = 0; b <= 1275; b += 255) {
        pEntries[k].peRed = (BYTE)(r / 6);
        pEntries[k].peGreen = (BYTE)(g / 5);
        pEntries[k].peBlue = (BYTE)(b / 5);
        pEntries[k].peFlags = 0;
        ++k;
      }
  m_PaletteWide.CreatePalette(&palette.header);
}

CExtPaintManager::~CExtPaintManager() {
  m_arrColors.RemoveAll();
  m_arrBrushes.RemoveAll();  // system brushes: never deleted
  m_mapColorTranslate.RemoveAll();
  delete m_pDockMarkerImageCache;
  // Fonts, helper brushes and the palette delete their handles themselves.
}

// XP-style icons and a plain floating frame at palette depths; no gradients
// until a colour build sets them.
CExtPaintManagerXP::CExtPaintManagerXP() : m_nXpLookFlags(0x03) {
  m_arrGlyphs[0] = &g_GlyphSet[GLYPH_DROP_ARROW];
  m_arrGlyphs[1] = &g_GlyphSet[GLYPH_CHEVRON_RIGHT];
  m_arrGlyphs[2] = &g_GlyphSet[GLYPH_DROP_ARROW_LEFT];
  m_arrGlyphs[3] = &g_GlyphSet[GLYPH_CHEVRON_DOWN];
  for (INT& nId : m_arrGradientColorIds) nId = -1;
  for (INT& nValue : m_arrHotColorIds) nValue = -1;
}
CExtPaintManagerXP::~CExtPaintManagerXP() {}

// Chevron glyphs exchanged on vertical bars; icon-column gradients.
CExtPaintManagerOffice2003::CExtPaintManagerOffice2003() : m_nChevronColorId(-1) {
  m_nXpLookFlags = 0x04;
  m_arrGlyphs[0] = &g_GlyphSet[GLYPH_DROP_ARROW_UNDER_BAR];
  m_arrGlyphs[1] = &g_GlyphSet[GLYPH_SMALL_CHEVRON_RIGHT];
  m_arrGlyphs[2] = &g_GlyphSet[GLYPH_DROP_ARROW_UNDER_BAR_RIGHT];
  m_arrGlyphs[3] = &g_GlyphSet[GLYPH_SMALL_CHEVRON_DOWN];
  for (INT i = 0; i < 6; ++i) m_arrGradientColorIds[i] = 3015 + i;
}
CExtPaintManagerOffice2003::~CExtPaintManagerOffice2003() {}
CExtPaintManagerOffice2003NoThemes::CExtPaintManagerOffice2003NoThemes() {}
CExtPaintManagerOffice2003NoThemes::~CExtPaintManagerOffice2003NoThemes() {}
CExtPaintManagerStudio2005::CExtPaintManagerStudio2005() {}
CExtPaintManagerStudio2005::~CExtPaintManagerStudio2005() {}

// General operations ------------------------------------------------------------

bool CExtPaintManager::QueryGlobalOptionBit(INT nOptionIndex) {
  if (nOptionIndex < 0 || nOptionIndex > 2) return false;
  return (g_PaintManagerHolder.m_nOptions & (1 << nOptionIndex)) != 0;
}

INT CExtPaintManager::ScaleForDpi(INT nValue, INT nMode) {
  switch (nMode) {
    case 0:
      return ::MulDiv(nValue, g_PaintManagerHolder.m_nDpiX, 96);
    case 1:
      return ::MulDiv(nValue, g_PaintManagerHolder.m_nDpiY, 96);
    case 2:
      return ::MulDiv(nValue, g_PaintManagerHolder.m_nDpiAvg, 96);
    default:
      return nValue;
  }
}

UINT CExtPaintManager::GetThemeNameStringId() { return kThemeNameOffice2000; }
UINT CExtPaintManagerXP::GetThemeNameStringId() { return kThemeNameOfficeXP; }
UINT CExtPaintManagerOffice2003::GetThemeNameStringId() {
  return kThemeNameOffice2003;
}
UINT CExtPaintManagerOffice2003NoThemes::GetThemeNameStringId() {
  return kThemeNameOffice2003NoThemes;
}
UINT CExtPaintManagerStudio2005::GetThemeNameStringId() {
  return kThemeNameStudio2005;
}

INT CExtPaintManager::GetSeparatorExtraHeight() { return 6; }
INT CExtPaintManagerXP::GetSeparatorExtraHeight() { return 1; }

INT CExtPaintManager::GetVisualStyleColorScheme() {
  return g_PaintManagerHolder.m_nXpColorScheme;
}

bool CExtPaintManagerOffice2003NoThemes::UsesVisualStyleColors() { return false; }

// Only buttons on a ribbon page animate; the kind tells hover (0) from the
// other state changes.
const CExtAnimationParameters* CExtPaintManager::GetAnimationParameters(
    INT nAnimationKind, CObject* pAnimated, const void* /*pReserved*/,
    LPARAM /*lParam*/) {
  if (pAnimated == NULL || !pAnimated->IsKindOf(RUNTIME_CLASS(CExtBarButton)))
    return &g_AnimationParamsNone;
  CExtBarButton* pTBB = static_cast<CExtBarButton*>(pAnimated);
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (pBar == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CExtRibbonPage)))
    return &g_AnimationParamsNone;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonDialogLauncher)) &&
      (nAnimationKind == 0 || nAnimationKind == 1))
    return &g_AnimationParamsNone;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)))
    return pTBB->GetParentButton() != NULL ? &g_AnimationParamsNone
                                           : &g_AnimationParamsFast;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonTabPage)))
    return nAnimationKind != 0 ? &g_AnimationParamsTabPage
                               : &g_AnimationParamsNone;
  CExtBarButton* pParent = pTBB->GetParentButton();
  if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup)))
    return &g_AnimationParamsFast;
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonFile)) ||
      pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonQuickAccessContentExpand)) ||
      nAnimationKind != 0)
    return &g_AnimationParamsFast;
  return &g_AnimationParamsNone;
}

// Constant answers of the classic looks -------------------------------------------

void CExtPaintManager::OnPaintSessionComplete(CObject*, LPARAM) {}

bool CExtPaintManager::IsNcFrameSkinned(CWnd*, LPARAM) { return false; }

HRGN CExtPaintManager::CreateNcFrameRegion(const RECT&, CWnd*, LPARAM) {
  return NULL;
}

INT CExtPaintManager::GetNcFrameCaptionHeight(bool, CWnd*, LPARAM) { return 0; }

bool CExtPaintManager::OnMiniFrameNcCalcSize(RECT&, CWnd*, CExtPaintManager*,
                                             LPARAM) {
  return false;
}

void CExtPaintManager::DrawNcFrameExtra(CDC&, const RECT&, CWnd*, CObject*,
                                        LPARAM) {}

bool CExtPaintManager::CalcBarNcButtonRect(RECT&, const RECT&,
                                           CExtBarNcAreaButton*,
                                           const RECT*, CObject*, LPARAM) {
  return false;
}

INT CExtPaintManager::GetControlBarMinWidthHorz(CExtControlBar*, LPARAM) {
  return -1;
}
INT CExtPaintManager::GetControlBarMinHeightHorz(CExtControlBar*, LPARAM) {
  return -1;
}
INT CExtPaintManager::GetControlBarMinWidthVert(CExtControlBar*, LPARAM) {
  return -1;
}
INT CExtPaintManager::GetControlBarMinHeightVert(CExtControlBar*, LPARAM) {
  return -1;
}

LRESULT CExtPaintManager::QueryReservedValue(UINT, CObject*, LPARAM) {
  return 0;
}

void CExtPaintManager::AdjustBarButtonSize(CExtBarButton*, SIZE&) {}

HFONT CExtPaintManager::GetToolBarFontHandle(bool, CObject*, LPARAM) {
  return NULL;
}

bool CExtPaintManager::CalcToolBarMargins(RECT&, CExtToolControlBar*, bool,
                                          CObject*, LPARAM) {
  return false;
}

bool CExtPaintManager::GetContentExpandButtonSize(SIZE&, CExtBarButton*, bool,
                                                  CDC*, CObject*, LPARAM) {
  return false;
}

bool CExtPaintManager::StatusBarUsesPaneSeparators(CExtStatusControlBar*,
                                                   LPARAM) {
  return false;
}

bool CExtPaintManager::DrawStatusBarBackground(CDC&, const RECT&,
                                               CExtStatusControlBar*, LPARAM) {
  return false;
}

bool CExtPaintManager::DrawStatusBarPaneBorder(CDC&, const RECT&, INT,
                                               CExtStatusControlBar*, LPARAM) {
  return false;
}

bool CExtPaintManager::DrawStatusBarPaneSeparator(CDC&, const RECT&, INT, INT,
                                                  CExtStatusControlBar*,
                                                  LPARAM) {
  return false;
}

bool CExtPaintManager::QueryButtonTextFont(HFONT*, CObject*, LPARAM) {
  return false;
}

LPVOID CExtPaintManager::AdjustDialogTemplate(LPVOID, CObject*, bool, LPARAM) {
  return NULL;
}

bool CExtPaintManager::IsTabStripNativeThemed(CExtTabWnd*, LPARAM) {
  return false;
}

bool CExtPaintManager::GetTabStripOuterGap(INT&, DWORD, CExtTabWnd*) {
  return false;
}

INT CExtPaintManager::GetDefaultMetric8() { return 8; }

void CExtPaintManager::DrawReservedHook(CDC&, const RECT&, UINT, bool,
                                        CObject*, LPARAM) {}

void CExtPaintManager::DrawMenuBorderExtra(CDC&, const RECT&, CObject*,
                                           LPARAM) {}

bool CExtPaintManager::UsesMenuToButtonJoint(CObject*) { return false; }
bool CExtPaintManagerXP::UsesMenuToButtonJoint(CObject*) { return true; }

bool CExtPaintManager::IsContentExpandButtonJoined() { return false; }
bool CExtPaintManagerXP::IsContentExpandButtonJoined() { return true; }
bool CExtPaintManagerOffice2003::IsContentExpandButtonJoined() { return false; }

INT CExtPaintManager::GetDefaultDockingMode() { return 0; }
INT CExtPaintManagerStudio2005::GetDefaultDockingMode() { return 1; }

INT CExtPaintManager::GetDefaultAutoHideTabStyle() { return 0; }
INT CExtPaintManagerStudio2005::GetDefaultAutoHideTabStyle() { return 1; }

void CExtPaintManager::CombineFrameRegion(HRGN, const RECT&, bool, CWnd*,
                                          CObject*, LPARAM) {}

bool CExtPaintManager::DrawFrameSkinPart(CDC&, const RECT&, INT, CWnd*,
                                         LPARAM) {
  return false;
}

HFONT CExtPaintManager::GetTipBalloonStyle(CObject*, LPARAM) { return NULL; }

INT CExtPaintManager::GetTipBalloonMetric(INT, CObject*) { return -1; }

void CExtPaintManagerXP::DrawMenuItemSeparatorSkin(CDC&, MENU_ITEM_DRAW_INFO&,
                                                   const RECT&, const RECT&) {}

bool CExtPaintManagerXP::DrawMenuItemSkinPart(CDC&, MENU_ITEM_DRAW_INFO&,
                                              const RECT&) {
  return false;
}

bool CExtPaintManagerXP::DrawMenuItemHighlightSkin(CDC&, MENU_ITEM_DRAW_INFO&,
                                                   const RECT&, bool) {
  return false;
}
