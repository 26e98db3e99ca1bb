// Panels in the Office 2007 looks: white caption and header bands with light
// gradients and thin border lines, items in a two-band gradient that follows
// the hover and pressed states, and bold Arial text in the look's colours.
// Every variant shares these bodies; they differ only in m_clrPanel and in
// their logical colours. With 256 colours or fewer the gradients give way
// to the Office 2003 bodies or to system colours.

#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtDcScopes.h"

#include <string.h>

namespace {

// Entries of m_clrPanel.
enum : INT {
  kPanelItemSets = 0,  // four sets of four: idle, pressed, hot, pressed and hot
  kPanelCaptionTop = 16,
  kPanelCaptionBottom = 17,
  kPanelGripperDots = 18,
  kPanelItemText = 19,
  kPanelTitlePressed = 20,
  kPanelTitle = 21,
  kPanelDropGlyph = 22,
};

const UINT kGradientSteps = 256;
const INT kGripperDots = 5;
const LONG kHeaderGlyphRightGap = 6;

// The icon-title font as bold Arial; the caller deletes it. Null when the
// system does not report the font.
HFONT CreateBoldArial() {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  if (!::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) return NULL;
  strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
  lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  lf.lfWeight = FW_BOLD;
  return ::CreateFontIndirectA(&lf);
}

// A vertical gradient from clrTop at the top to clrBottom at the bottom.
void FillTopToBottom(CDC& dc, const RECT& rc, COLORREF clrTop, COLORREF clrBottom) {
  if (::IsRectEmpty(&rc)) return;
  CExtPaintManager::FillGradientRect(dc, rc, clrBottom, clrTop, true, kGradientSteps);
}

}  // namespace

// Metrics --------------------------------------------------------------------------

INT CExtPaintManagerOffice2007_Impl::GetPanelItemSpacing() { return 8; }
INT CExtPaintManagerOffice2007_Impl::GetPanelCaptionHeight() { return 27; }
INT CExtPaintManagerOffice2007_Impl::GetPanelItemHeight() { return 20; }

// Border and items -----------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawPanelBorder(CDC& dc, const RECT& rc) {
  CExtPaintManagerOffice2003::DrawPanelBorder(dc, rc);
}

void CExtPaintManagerOffice2007_Impl::DrawPanelItem(CDC& dc, const RECT& rc,
                                                    LPCTSTR lpszText, CExtCmdIcon* pIcon,
                                                    bool bFramed, bool bPressed,
                                                    bool bHover) {
  if (!dc.RectVisible(&rc)) return;
  if (!IsHighColor()) {
    CExtPaintManagerOffice2003::DrawPanelItem(dc, rc, lpszText, pIcon, bFramed, bPressed,
                                              bHover);
    return;
  }
  CRect rcItem = rc;
  if (bFramed) {
    FrameSolid(dc, rcItem, ColorByIndex(3027, this, 0));
    rcItem.DeflateRect(1, 1);
  }
  const COLORREF* pSet =
      &m_clrPanel[kPanelItemSets + 4 * ((bPressed ? 1 : 0) + (bHover ? 2 : 0))];
  CRect rcUpper = rcItem, rcLower = rcItem;
  rcUpper.bottom = rcLower.top = rcItem.top + ::MulDiv(rcItem.Height(), 2, 5);
  FillTopToBottom(dc, rcUpper, pSet[0], pSet[1]);
  FillTopToBottom(dc, rcLower, pSet[2], pSet[3]);
  DrawPanelIconItem(dc, rc, lpszText, pIcon, bFramed, bPressed, bHover, false);
}

// Captions and headers -------------------------------------------------------------

void CExtPaintManagerOffice2007_Impl::DrawPanelCaption(CDC& dc, const RECT& rc,
                                                       LPCTSTR lpszText) {
  if (!dc.RectVisible(&rc)) return;
  const CRect rcBand = rc;
  FillSolid(dc, rcBand, RGB(255, 255, 255));
  FillSolid(dc, CRect(rcBand.left, rcBand.bottom - 1, rcBand.right, rcBand.bottom),
            ColorByIndex(3027, this, 0));
  // The top row and the left column stay white.
  const CRect rcInner(rcBand.left + 1, rcBand.top + 1, rcBand.right, rcBand.bottom - 1);
  if (IsHighColor())
    FillTopToBottom(dc, rcInner, ColorByIndex(3028, this, 0), ColorByIndex(3029, this, 0));
  else
    FillSolid(dc, rcInner, ColorByIndex(COLOR_BTNSHADOW, this, 0));
  DrawPanelCaptionText(dc, rcInner, lpszText);
}

void CExtPaintManagerOffice2007_Impl::DrawBoldItemText(CDC& dc, const RECT& rc,
                                                       LPCTSTR lpszText, bool bPressed,
                                                       bool /*bHover*/,
                                                       bool /*bLightText*/) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  CFont font;  // deselected by the scope below before it is deleted
  font.Attach(CreateBoldArial());
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(),
                                  m_clrPanel[bPressed ? kPanelTitlePressed : kPanelTitle]);
  DrawCenteredClippedText(dc, rc, lpszText);
}

void CExtPaintManagerOffice2007_Impl::DrawPanelItemText(CDC& dc, const RECT& rc,
                                                        LPCTSTR lpszText) {
  if (lpszText == NULL || !dc.RectVisible(&rc)) return;
  CFont font;  // deselected by the scope below before it is deleted
  font.Attach(CreateBoldArial());
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), font.GetSafeHandle());
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), m_clrPanel[kPanelItemText]);
  DrawClippedTextAlt(dc, rc, lpszText);
}

// nValue1: highlighted; lParam: with the top line. nValue2 is not read.
void CExtPaintManagerOffice2007_Impl::DrawPanelHeader(CDC& dc, const RECT& rc,
                                                      LPCTSTR lpszText, INT nValue1,
                                                      INT /*nValue2*/, bool bShowGlyph,
                                                      bool bExpanded, LPARAM lParam) {
  if (!dc.RectVisible(&rc)) return;
  CRect rcWork = rc;
  FillSolid(dc, rcWork, RGB(255, 255, 255));
  if (lParam != 0) {
    FillSolid(dc, CRect(rcWork.left, rcWork.top, rcWork.right, rcWork.top + 1),
              ColorByIndex(3027, this, 0));
    ++rcWork.top;
  }
  FillSolid(dc, CRect(rcWork.left, rcWork.bottom - 1, rcWork.right, rcWork.bottom),
            ColorByIndex(3034, this, 0));
  --rcWork.bottom;
  ++rcWork.top;
  ++rcWork.left;
  if (IsHighColor()) {
    const COLORREF clrEdge = ColorByIndex(nValue1 != 0 ? 3033 : 3031, this, 0);
    const COLORREF clrCentre = ColorByIndex(nValue1 != 0 ? 3032 : 3030, this, 0);
    if (!rcWork.IsRectEmpty())
      FillGradientRectEx(dc, rcWork, clrEdge, clrCentre, clrEdge, false, 1, 2, kGradientSteps);
  } else {
    FillSolid(dc, rcWork, ColorByIndex(COLOR_BTNSHADOW, this, 0));
  }
  CRect rcText = rcWork;
  if (bShowGlyph) {
    const INDEXED_GLYPH& glyph =
        g_GlyphSet[bExpanded ? GLYPH_DOUBLE_CHEVRON_UP : GLYPH_DOUBLE_CHEVRON_DOWN];
    const LONG nRight = rcWork.right - kHeaderGlyphRightGap;
    const CRect rcBox(nRight - (glyph.m_nWidth + 2), rcWork.top, nRight, rcWork.bottom);
    const COLORREF arrColors[2] = {0, ColorByIndex(COLOR_3DDKSHADOW, this, 0)};
    DrawIndexedGlyphCentered(dc, rcBox, glyph, arrColors);
    rcText.right = rcBox.left;
  }
  DrawPanelItemText(dc, rcText, lpszText);
}

void CExtPaintManagerOffice2007_Impl::DrawPanelGlyph(CDC& dc, const RECT& rc) {
  if (!dc.RectVisible(&rc)) return;
  const INDEXED_GLYPH& glyph = g_GlyphSet[GLYPH_DROP_ARROW];
  // The light copy first and the ink one pixel higher: an embossed look.
  const COLORREF arrLight[2] = {0, ColorByIndex(COLOR_WINDOW, this, 0)};
  DrawIndexedGlyphCentered(dc, rc, glyph, arrLight);
  CRect rcInk = rc;
  rcInk.OffsetRect(0, -1);
  const COLORREF arrInk[2] = {0, m_clrPanel[kPanelDropGlyph]};
  DrawIndexedGlyphCentered(dc, rcInk, glyph, arrInk);
}

void CExtPaintManagerOffice2007_Impl::DrawPanelCaptionBackground(CDC& dc, const RECT& rc,
                                                                 bool bDrawGripper) {
  if (!IsHighColor()) {
    // The Office 2003 low-colour band always shows its gripper.
    CExtPaintManagerOffice2003::DrawPanelCaptionBackground(dc, rc, true);
    return;
  }
  FillTopToBottom(dc, rc, m_clrPanel[kPanelCaptionTop], m_clrPanel[kPanelCaptionBottom]);
  FillSolid(dc, CRect(rc.left, rc.top, rc.right, rc.top + 1), ColorByIndex(3027, this, 0));
  if (bDrawGripper) DrawDotsGripperDefault(dc, rc, 0);
}

void CExtPaintManagerOffice2007_Impl::DrawDotsGripperDefault(CDC& dc, const RECT& rc,
                                                             INT nOffsetY) {
  DrawDotsGripper(dc, rc, m_clrPanel[kPanelGripperDots], ColorByIndex(COLOR_WINDOW, this, 0),
                  nOffsetY, kGripperDots);
}
