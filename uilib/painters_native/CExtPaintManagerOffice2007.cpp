// The Office 2007 skin model: run-time classes, the base constructor's
// defaults, skin preparation and the small per-class answers.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "resources/office2007/Office2007SkinIds.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <string.h>

// Run-time classes ---------------------------------------------------------------

IMPLEMENT_DYNAMIC(CExtPaintManagerOffice2007_Impl, CExtPaintManagerOffice2003)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R1, CExtPaintManagerOffice2007_Impl,
                 VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R2_LunaBlue,
                 CExtPaintManagerOffice2007_Impl, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R2_Silver,
                 CExtPaintManagerOffice2007_Impl, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R2_Obsidian,
                 CExtPaintManagerOffice2007_Impl, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R3_LunaBlue,
                 CExtPaintManagerOffice2007_R2_LunaBlue, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R3_Silver,
                 CExtPaintManagerOffice2007_R2_Silver, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CExtPaintManagerOffice2007_R3_Obsidian,
                 CExtPaintManagerOffice2007_R2_Obsidian, VERSIONABLE_SCHEMA | 1)

namespace {

// Display-name string ids.
enum : UINT {
  kThemeNameR1 = 29907,
  kThemeNameR2LunaBlue = 29908,
  kThemeNameR2Obsidian = 29909,
  kThemeNameR2Silver = 29910,
  kThemeNameR3LunaBlue = 29911,
  kThemeNameR3Obsidian = 29912,
  kThemeNameR3Silver = 29913,
};

const COLORREF kKeyColor = RGB(255, 0, 255);

}  // namespace

// Construction --------------------------------------------------------------------

CExtPaintManagerOffice2007_Impl::CExtPaintManagerOffice2007_Impl()
    : m_clrGridLines(COLORREF(-1)),
      m_lfShadeFactor(-0.5),
      m_clrFrameKeyActive(kKeyColor),
      m_clrFrameKeyInactive(kKeyColor),
      m_rcFramePaddingActive(0, 0, 0, 0),
      m_rcFramePaddingInactive(0, 0, 0, 0),
      m_nCaptionHeightActive(0),
      m_nCaptionHeightInactive(0),
      m_bDockAreaFrameSkin(false),
      m_clrCaptionTextActive(COLORREF(-1)),
      m_clrCaptionTextInactive(COLORREF(-1)),
      m_rcCaptionButtonPadding(3, 3, 3, 3),
      m_sizeCaptionGlyph(17, 16),
      m_nGlyphFrameDisabled(3),
      m_nGlyphFrameNormalActive(0),
      m_nGlyphFrameNormalInactive(4),
      m_nGlyphFrameHover(1),
      m_nGlyphFramePressed(2),
      m_clrStyleBase1(0),
      m_clrStyleBase2(RGB(255, 255, 255)),
      m_clrDockAreaBackground(0),
      m_clrToolBarGradientLight(RGB(255, 255, 255)),
      m_clrToolBarGradientDark(0),
      m_clrControlBarBorder(0),
      m_clrFloatingCaptionFill(COLORREF(-1)),
      m_clrCaptionTextActiveBar(0),
      m_clrCaptionTextInactiveBar(RGB(255, 255, 255)),
      m_clrCaptionTextFloatingBar(RGB(255, 255, 255)),
      m_clrWindowBackgroundTop(COLORREF(-1)),
      m_clrWindowBackgroundMiddle(COLORREF(-1)),
      m_clrWindowBackgroundBottom(COLORREF(-1)),
      m_bWindowBackgroundBitmap(false),
      m_rcStatusBarPadding(0, 0, 0, 0),
      m_clrStatusBarTextDisabled(RGB(128, 128, 128)),
      m_clrStatusBarText(0),
      m_rcTabStripOutset(0, 0, 0, 0),
      m_nTabFrameNormal(-1),
      m_nTabFrameHover(-1),
      m_nTabFrameSelected(-1),
      m_nTabFrameGroup(-1),
      m_nTabFrameGroupHover(-1),
      m_clrTabText(0),
      m_clrTabTextGroup(0),
      m_clrMenuGutterDark(COLORREF(-1)),
      m_clrMenuGutterLight(COLORREF(-1)),
      m_rcMenuItemHighlightPadding(0, 0, 0, 0),
      m_sizeMenuCheckFrame(0, 0),
      m_sizeMenuCheckFrameLarge(0, 0),
      m_clrContainerBorder(RGB(76, 76, 76)),
      m_sizeComboDropButton(15, 19),
      m_rcComboDropButtonPadding(3, 3, 3, 3),
      m_clrComboDropFill(COLORREF(-1)),
      m_rcRibbonPagePadding(0, 0, 0, 0),
      m_rcRibbonGroupPadding(0, 0, 0, 0),
      m_rcRibbonGroupCollapsedPadding(0, 0, 0, 0),
      m_bRibbonQuickAccessBelow(0),
      m_nRibbonPageFillBrush(0),
      m_clrRibbonBarBackgroundTop(COLORREF(-1)),
      m_clrRibbonBarBackgroundBottom(COLORREF(-1)),
      m_rcRibbonPageMargins(4, 3, 3, 4),
      m_rcRibbonGroupCaptionPadding(0, 0, 0, 0),
      m_rcRibbonGroupCaptionVertPadding(0, 0, 0, 0),
      m_sizeRibbonGroupCaptionOffset(0, 0),
      m_clrRibbonGroupCaptionText(RGB(255, 255, 255)),
      m_clrRibbonGroupCaptionShadow(COLORREF(-1)),
      m_clrRibbonButtonText(0),
      m_clrRibbonButtonTextHover(0),
      m_clrRibbonButtonTextDisabled(0),
      m_nRibbonGroupCaptionShadowDx(0),
      m_nRibbonGroupCaptionShadowDy(0),
      m_dwRibbonGroupCaptionFormat(0x8024),
      m_dwRibbonGroupCaptionShadowFormat(0x8024),
      m_nRibbonTabMetric(-1),
      m_nRibbonQuickAccessAlignment(2),
      m_nRibbonCollapsedPageHeight(4),
      m_rcRibbonPageSeparatorPadding(0, 0, 0, 0),
      m_nRibbonFileButtonMetric(0),
      m_rcRibbonFrameQatbLeftPadding(0, 0, 0, 0),
      m_rcRibbonFrameQatbRightPadding(0, 0, 0, 0),
      m_nRibbonFileButtonSize(45),
      m_clrRibbonCaptionText(RGB(80, 80, 80)),
      m_clrRibbonCaptionTextTitle(RGB(128, 128, 128)),
      m_nRibbonCaptionMetric(37),
      m_bRibbonIntegratedInFrame(true),
      m_nRibbonFileButtonOffset(0),
      m_rcRibbonRightButtonPadding(2, 2, 2, 2),
      m_nRibbonRightButtonHeight(18),
      m_sizeQuickAccessExpandButton(0, 0),
      m_rcDialogLauncherPadding(0, 0, 0, 0),
      m_rcGalleryScrollButtonPadding(0, 0, 0, 0),
      m_nRibbonButtonLargeMetric(56),
      m_clrMenuText(COLORREF(-1)),
      m_rcMenuBorderPadding(3, 3, 3, 3),
      m_rcMenuBorderMetrics(1, 1, 1, 1),
      m_rcMenuResizeGripPadding(0, 0, 0, 0),
      m_rcMenuResizeGripMetrics(0, 0, 0, 0),
      m_clrTipWindowText(0),
      m_rcTipWindowPadding(0, 0, 0, 0),
      m_rcTipBackgroundPadding(3, 3, 3, 3),
      m_rcTipGradientInset(1, 1, 1, 1),
      m_clrTipGradientTop(RGB(255, 255, 255)),
      m_clrTipGradientBottom(RGB(204, 219, 240)),
      m_clrTipText(RGB(64, 64, 64)),
      m_bTipCornersCut(true),
      m_rcRibbonMenuPadding(0, 0, 0, 0) {
  // The base painter's own background-inheritance option starts clear.
  m_bInheritedBackground = false;
  for (COLORREF& clr : m_clrBarNcButton) clr = 0;
  for (INT i = 0; i < 4; ++i) {
    m_arrSizeTabItem[i].SetSize(0, 0);
    m_arrSizeTabSeparator[i].SetSize(0, 0);
    m_arrRcTabItemPadding[i].SetRectEmpty();
    m_arrRcTabStripPadding[i].SetRectEmpty();
    m_arrRcTabSeparatorPadding[i].SetRectEmpty();
    m_clrEditBorder[i] = 0;
    m_arrRibbonGroupMetrics[i] = 0;
    m_arrRcRibbonButtonPadding[i].SetRect(3, 3, 3, 3);
  }
  m_arrRcRibbonButtonPadding[3].SetRect(0, 3, 0, 3);
  for (INT i = 0; i < 2; ++i) {
    m_arrRcMenuCheckFramePadding[i].SetRectEmpty();
    m_arrRcMenuCheckFrameLargePadding[i].SetRectEmpty();
  }
  for (COLORREF& clr : m_clrGrid) clr = 0;
  const INT kFrameHeights[6] = {22, 22, 22, 22, 22, 9};
  for (INT i = 0; i < 6; ++i) {
    m_arrPushButtonMetrics.m_arrFrameHeight[i] = kFrameHeights[i];
    m_arrPushButtonMetrics.m_arrPadding[i].SetRect(3, 3, 3, 3);
  }
  const INT kRightButtonFrames[4] = {0, 1, 2, 0};
  for (INT i = 0; i < 4; ++i) m_arrRibbonRightButtonFrames[i] = kRightButtonFrames[i];
  for (INT i = 0; i < 5; ++i) {
    m_arrDialogLauncherMetrics[i] = -1;
    m_clrGallery[i] = COLORREF(-1);
    m_arrGalleryScrollButtonFrames[i] = -1;
  }
  const INT kRibbonButtonMetrics[4] = {2, 0, 2, 0};
  for (INT i = 0; i < 4; ++i) m_arrRibbonButtonMetrics[i] = kRibbonButtonMetrics[i];
  m_arrRibbonButtonHeights[0] = m_arrRibbonButtonHeights[1] = 22;
  for (INT& nFrame : m_arrRibbonButtonFrames) nFrame = -1;

  static const COLORREF kPanel[23] = {
      RGB(248, 248, 249), RGB(223, 226, 229), RGB(199, 203, 209), RGB(220, 223, 226),
      RGB(255, 217, 170), RGB(255, 188, 111), RGB(255, 171, 63),  RGB(254, 225, 123),
      RGB(255, 254, 228), RGB(255, 233, 168), RGB(255, 215, 103), RGB(255, 230, 159),
      RGB(255, 189, 105), RGB(255, 173, 67),  RGB(251, 140, 60),  RGB(255, 187, 103),
      RGB(255, 255, 255), RGB(196, 200, 206), RGB(124, 124, 124), 0,
      0,                  RGB(55, 60, 67),    RGB(49, 52, 49)};
  for (INT i = 0; i < 23; ++i) m_clrPanel[i] = kPanel[i];

  LoadSkin(m_bmpTipBackground, IDB_EXT_2007_TIP_BACKGROUND,
           PREP_32BPP | PREP_KEY | PREP_PREMULTIPLY);
}

// Members go in reverse order of declaration; the images, regions and
// scroll-bar records free themselves.
CExtPaintManagerOffice2007_Impl::~CExtPaintManagerOffice2007_Impl() {}

CExtPaintManagerOffice2007_R1::CExtPaintManagerOffice2007_R1() {
  LoadVariant(0);
  LoadSkin(m_bmpRibbonFileButtonR1, IDB_EXT_2007_FILE_BUTTON_R1, PREP_AS_LOADED);
  LoadSkin(m_bmpRibbonFileButtonFrameR1, IDB_EXT_2007_FILE_BUTTON_FRAME_R1,
           PREP_32BPP | PREP_KEY);
}
CExtPaintManagerOffice2007_R1::~CExtPaintManagerOffice2007_R1() {
  m_bmpRibbonFileButtonFrameR1.Empty();
  m_bmpRibbonFileButtonR1.Empty();
}

CExtPaintManagerOffice2007_R2_LunaBlue::CExtPaintManagerOffice2007_R2_LunaBlue() {
  LoadVariant(1);
}
CExtPaintManagerOffice2007_R2_LunaBlue::~CExtPaintManagerOffice2007_R2_LunaBlue() {}
CExtPaintManagerOffice2007_R2_Silver::CExtPaintManagerOffice2007_R2_Silver() {
  LoadVariant(2);
}
CExtPaintManagerOffice2007_R2_Silver::~CExtPaintManagerOffice2007_R2_Silver() {}
CExtPaintManagerOffice2007_R2_Obsidian::CExtPaintManagerOffice2007_R2_Obsidian() {
  LoadVariant(3);
}
CExtPaintManagerOffice2007_R2_Obsidian::~CExtPaintManagerOffice2007_R2_Obsidian() {}

namespace {

// What release 3 replaces in the release 2 look of its scheme.
struct RELEASE3_SKINS {
  UINT nQatbLeftActive, nQatbLeftInactive, nQatbRightActive, nQatbRightInactive;
  UINT nFileButton, nRibbonMenuFrame;
};

void ApplyRelease3(CExtPaintManagerOffice2007_Impl& pm, const RELEASE3_SKINS& ids) {
  typedef CExtPaintManagerOffice2007_Impl Impl;
  const UINT nKeyed = Impl::PREP_32BPP | Impl::PREP_KEY;
  pm.m_rcRibbonFrameQatbLeftPadding.SetRect(53, 2, 2, 2);
  pm.m_rcRibbonFrameQatbRightPadding.SetRect(2, 2, 42, 2);
  Impl::LoadSkin(pm.m_bmpRibbonFrameQatbLeftActive, ids.nQatbLeftActive, nKeyed);
  Impl::LoadSkin(pm.m_bmpRibbonFrameQatbLeftInactive, ids.nQatbLeftInactive, nKeyed);
  Impl::LoadSkin(pm.m_bmpRibbonFrameQatbRightActive, ids.nQatbRightActive, nKeyed);
  Impl::LoadSkin(pm.m_bmpRibbonFrameQatbRightInactive, ids.nQatbRightInactive, nKeyed);
  pm.m_bmpRibbonFrameQatbMiddle.Empty();
  Impl::LoadSkin(pm.m_bmpRibbonFileButton, ids.nFileButton, nKeyed);
  // The file button of release 3 is a tab in the tab row: its frames are
  // a tab's height.
  pm.m_nRibbonFileButtonSize = 22;
  pm.m_rcRibbonMenuPadding.SetRect(6, 18, 6, 29);
  Impl::LoadSkin(pm.m_bmpRibbonMenuFrame, ids.nRibbonMenuFrame, nKeyed);
  pm.m_sizeQuickAccessExpandButton.SetSize(10, 0);
  pm.m_nRibbonFileButtonOffset = 20;
}

}  // namespace

CExtPaintManagerOffice2007_R3_LunaBlue::CExtPaintManagerOffice2007_R3_LunaBlue() {
  ApplyRelease3(*this, {IDB_EXT_2007_QATB_R3_LEFT_ACTIVE_LB, IDB_EXT_2007_QATB_R3_LEFT_INACTIVE_LB,
                        IDB_EXT_2007_QATB_R3_RIGHT_ACTIVE_LB, IDB_EXT_2007_QATB_R3_RIGHT_INACTIVE_LB,
                        IDB_EXT_2007_FILE_BUTTON_R3_LB, IDB_EXT_2007_RIBBON_MENU_R3_LB});
}
CExtPaintManagerOffice2007_R3_LunaBlue::~CExtPaintManagerOffice2007_R3_LunaBlue() {}
CExtPaintManagerOffice2007_R3_Silver::CExtPaintManagerOffice2007_R3_Silver() {
  ApplyRelease3(*this, {IDB_EXT_2007_QATB_R3_LEFT_ACTIVE_SV, IDB_EXT_2007_QATB_R3_LEFT_INACTIVE_SV,
                        IDB_EXT_2007_QATB_R3_RIGHT_ACTIVE_SV, IDB_EXT_2007_QATB_R3_RIGHT_INACTIVE_SV,
                        IDB_EXT_2007_FILE_BUTTON_R3_SV, IDB_EXT_2007_RIBBON_MENU_R3_SV});
}
CExtPaintManagerOffice2007_R3_Silver::~CExtPaintManagerOffice2007_R3_Silver() {}
CExtPaintManagerOffice2007_R3_Obsidian::CExtPaintManagerOffice2007_R3_Obsidian() {
  ApplyRelease3(*this, {IDB_EXT_2007_QATB_R3_LEFT_ACTIVE_OB, IDB_EXT_2007_QATB_R3_LEFT_INACTIVE_OB,
                        IDB_EXT_2007_QATB_R3_RIGHT_ACTIVE_OB, IDB_EXT_2007_QATB_R3_RIGHT_INACTIVE_OB,
                        IDB_EXT_2007_FILE_BUTTON_R3_OB, IDB_EXT_2007_RIBBON_MENU_R3_OB});
}
CExtPaintManagerOffice2007_R3_Obsidian::~CExtPaintManagerOffice2007_R3_Obsidian() {}

// Display names -------------------------------------------------------------------

UINT CExtPaintManagerOffice2007_Impl::GetThemeNameStringId() {
  return CExtPaintManagerOffice2003::GetThemeNameStringId();
}
UINT CExtPaintManagerOffice2007_R1::GetThemeNameStringId() { return kThemeNameR1; }
UINT CExtPaintManagerOffice2007_R2_LunaBlue::GetThemeNameStringId() {
  return kThemeNameR2LunaBlue;
}
UINT CExtPaintManagerOffice2007_R2_Silver::GetThemeNameStringId() {
  return kThemeNameR2Silver;
}
UINT CExtPaintManagerOffice2007_R2_Obsidian::GetThemeNameStringId() {
  return kThemeNameR2Obsidian;
}
UINT CExtPaintManagerOffice2007_R3_LunaBlue::GetThemeNameStringId() {
  return kThemeNameR3LunaBlue;
}
UINT CExtPaintManagerOffice2007_R3_Silver::GetThemeNameStringId() {
  return kThemeNameR3Silver;
}
UINT CExtPaintManagerOffice2007_R3_Obsidian::GetThemeNameStringId() {
  return kThemeNameR3Obsidian;
}

// Skin preparation ------------------------------------------------------------------

bool CExtPaintManagerOffice2007_Impl::LoadSkin(CExtBitmap& bmp, UINT nResourceId,
                                               UINT nPrep, COLORREF clrKey) {
  if (!bmp.LoadBmpResource(MAKEINTRESOURCE(nResourceId), RT_BITMAP, NULL, false, false)) {
    bmp.Empty();
    return false;
  }
  if ((nPrep & PREP_32BPP) != 0 && !bmp.Make32BitsPerPixel(false)) {
    bmp.Empty();
    return false;
  }
  if ((nPrep & PREP_KEY) != 0) bmp.ReplaceColorRange(clrKey, 0, 0);
  if ((nPrep & PREP_PREMULTIPLY) != 0) {
    bmp.PremultiplyAlpha(true);
    bmp.SetAlphaPremultiplied(true);
  }
  if ((nPrep & PREP_MARK) != 0) bmp.SetAlphaPremultiplied(true);
  if ((nPrep & PREP_UNMARK) != 0) bmp.PremultiplyAlpha(false);
  if ((nPrep & PREP_HLS) != 0) bmp.AdjustHls(clrKey, 0, 0.0, 0.0, -1.0);
  return true;
}

void CExtPaintManagerOffice2007_Impl::RotateOrientations(CExtBitmapCache* pArray,
                                                         INT nFrameCount,
                                                         const SIZE& sizeFrame) {
  static const INT kAngles[3] = {180, 270, 90};
  for (INT i = 0; i < 3; ++i) {
    pArray[i + 1].Empty();
    if (!pArray[0].IsEmpty())
      pArray[i + 1].CopyRotated(pArray[0], kAngles[i], nFrameCount, sizeFrame.cx,
                                sizeFrame.cy, false, false);
  }
}

void CExtPaintManagerOffice2007_Impl::MirrorRightHalf(CExtBitmap& bmp) {
  const BITMAPINFOHEADER* pBIH = bmp.GetImageBlock();
  BYTE* pBits = static_cast<BYTE*>(bmp.GetPixelBits());
  if (pBIH == NULL || pBits == NULL) return;
  const INT nWidth = pBIH->biWidth, nHeight = pBIH->biHeight < 0 ? -pBIH->biHeight
                                                                 : pBIH->biHeight;
  const INT nBpp = pBIH->biBitCount;
  if (nWidth <= 0 || nHeight <= 0) return;
  const INT nHalf = nWidth / 2;
  const INT nStart = nWidth - nHalf;  // an odd middle column stays
  if (nBpp < 8) {
    // Palette pictures below a byte per pixel: through the colour table.
    for (INT y = 0; y < nHeight; ++y)
      for (INT x = nStart; x < nWidth; ++x) {
        RGBQUAD q;
        if (bmp.GetPixelColor(nHalf - 1 - (x - nStart), y, q)) bmp.SetPixelColor(x, y, q);
      }
  } else {
    // The stored pixels are copied as they are: a colour read and write would
    // premultiply a marked picture's channels a second time.
    const INT nBytes = nBpp / 8;
    const SIZE_T nStride = ((SIZE_T(nWidth) * nBpp + 31) / 32) * 4;
    for (INT y = 0; y < nHeight; ++y) {
      BYTE* pRow = pBits + nStride * y;
      for (INT x = nStart; x < nWidth; ++x)
        memcpy(pRow + x * nBytes, pRow + (nHalf - 1 - (x - nStart)) * nBytes, nBytes);
    }
  }
  bmp.NotifyContentChanged();
}

bool CExtPaintManagerOffice2007_Impl::DrawSkinFrame(CDC& dc, CExtBitmap& bmp, INT nFrame,
                                                    INT nFrameHeight, const RECT& rc,
                                                    const RECT& rcPadding, BYTE nAlpha) {
  if (bmp.IsEmpty() || nFrame < 0 || nFrameHeight <= 0 || ::IsRectEmpty(&rc)) return false;
  const CSize size = bmp.GetSize();
  const RECT rcSrc = {0, nFrame * nFrameHeight, size.cx, (nFrame + 1) * nFrameHeight};
  if (rcSrc.bottom > size.cy) return false;
  return bmp.AlphaDrawNinePartTiled(dc.GetSafeHdc(), rc, rcSrc, rcPadding, 2, true, true,
                                    nAlpha);
}

void CExtPaintManagerOffice2007_Impl::ScaleCaptionQuickAccessParts() {
  const INT nActive = ScaleForDpi(m_nCaptionHeightActive, 1) + m_rcFramePaddingActive.top;
  const INT nInactive =
      ScaleForDpi(m_nCaptionHeightInactive, 1) + m_rcFramePaddingInactive.top;
  const CExtBitmap::Filter box(CExtBitmap::Filter::box);
  struct {
    CExtBitmap* pBmp;
    INT nHeight;
  } parts[] = {{&m_bmpRibbonFrameQatbLeftActive, nActive},
               {&m_bmpRibbonFrameQatbRightActive, nActive},
               {&m_bmpRibbonFrameQatbLeftInactive, nInactive},
               {&m_bmpRibbonFrameQatbRightInactive, nInactive},
               {&m_bmpRibbonFrameQatbMiddle, nActive}};
  for (const auto& part : parts)
    if (!part.pBmp->IsEmpty() && part.nHeight > 0)
      part.pBmp->Scale(part.pBmp->GetSize().cx, part.nHeight, box);
}

bool CExtPaintManagerOffice2007_Impl::IsHighColor() { return GetScreenBitsPerPixel() > 8; }

bool CExtPaintManagerOffice2007_Impl::IsKindOfClassName(const CObject* pObject,
                                                        const char* lpszClassName) {
  if (pObject == NULL) return false;
  for (const CRuntimeClass* pClass = pObject->GetRuntimeClass(); pClass != NULL;
       pClass = pClass->m_pBaseClass)
    if (strcmp(pClass->m_lpszClassName, lpszClassName) == 0) return true;
  return false;
}

void CExtPaintManagerOffice2007_Impl::FillSolid(CDC& dc, const RECT& rc, COLORREF clr) {
  if (::IsRectEmpty(&rc)) return;
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(dc.GetSafeHdc(), &rc, hBrush);
  ::DeleteObject(hBrush);
}

void CExtPaintManagerOffice2007_Impl::FrameSolid(CDC& dc, const RECT& rc, COLORREF clr) {
  if (::IsRectEmpty(&rc)) return;
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FrameRect(dc.GetSafeHdc(), &rc, hBrush);
  ::DeleteObject(hBrush);
}

// Release 1 ---------------------------------------------------------------------------

void CExtPaintManagerOffice2007_R1::RebuildDerivedFonts() {
  CExtPaintManagerOffice2007_Impl::RebuildDerivedFonts();
  LOGFONT lf;
  if (m_FontClearType3.GetSafeHandle() == NULL || !m_FontClearType3.GetLogFont(&lf)) return;
  m_FontClearType3.DeleteObject();
  lf.lfHeight = -13;
  lf.lfWidth = 0;
  m_FontClearType3.CreateFontIndirect(&lf);
}

// The file button of release 1 is a captioned tab-like button.
bool CExtPaintManagerOffice2007_R1::DrawRibbonFileButton(CDC& dc, const RECT& /*rc*/,
                                                         CExtBarButton* pTBB,
                                                         LPARAM /*lParam*/) {
  if (pTBB == NULL) return true;
  CRect rcDst = pTBB->CalcPaintRect();
  rcDst.left -= 2;
  rcDst.right += 1;
  INT nFrame = -1;
  CExtToolControlBar* pBar = pTBB->OwnerBar();
  if (IsSelectedTabPage(pTBB))
    nFrame = 0;
  else if (!pTBB->IsEnabledItem())
    return true;
  else if (pTBB->IsCheckedOrPressed())
    nFrame = 1;
  else if (pTBB->IsHotState())
    nFrame = 0;
  if (nFrame >= 0) {
    const CRect rcPadding(3, 3, 3, 3);
    DrawSkinFrame(dc, m_bmpRibbonFileButtonR1, nFrame, 22, rcDst, rcPadding);
  }
  const CString sCaption = pTBB->CaptionText();
  if (!sCaption.IsEmpty()) {
    HDC hDC = dc.GetSafeHdc();
    CExtDcSelectScope font(hDC, GetToolBarFontHandle(false, pBar));
    CExtDcBkModeScope mode(hDC, TRANSPARENT);
    CExtDcTextColorScope color(hDC, m_clrRibbonButtonText);
    rcDst.right -= 3;
    DrawRibbonButtonText(dc, sCaption, rcDst, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         pTBB->HasPopupMenu(), &m_bmpRibbonDropArrow, pTBB);
  }
  return true;
}
