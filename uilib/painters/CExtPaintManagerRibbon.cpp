// The ribbon in the classic looks: a plain, working look built from push
// buttons, separators, tab items and system colours. The metrics come
// first, then pages, groups, buttons and their texts, tabs, the quick
// access toolbar and the galleries.

#include "uilib/painters/CExtPaintManager.h"

#include <cstring>

#include "classlib/CWnd.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRibbonDetail.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/toolbars/CExtBarButton.h"
#include "uilib/toolbars/CExtToolControlBar.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <cstring>

using namespace ribbon_detail;

namespace {

// Ribbon metrics at 96 dots per inch; ScaleForDpi scales them.
enum : INT {
  kPageBodyHeight = 95,
  kIconLarge = 32,
  kIconSmall = 16,
  kTextMarginX = 10,
  kTextMarginY = 6,
  kButtonGapLarge = 1,
  kButtonGapSmall = 2,
  kLargeMinWidth = 42,
  kLargeMinHeight = 66,
  kSmallMinWidth = 22,
  kSmallMinHeight = 22,
  kGroupCaptionTop = 39,
  kTabHeight = 24,
  kCaptionMetric = 36,
  kQatbExpandWidth = 13,
  kQatbExpandHeight = 22,
  kLauncherWidth = 17,
  kLauncherHeight = 15,
  kFallbackTextHeight = 17,
  kDropDownTop = 39,
};
const RECT kPageMargins = {3, 3, 3, 3};
const RECT kPopupMargins = {2, 2, 2, 2};
const RECT kPopupMarginsXP = {1, 1, 1, 1};

// Push buttons of the ribbon centre their content both ways.
const UINT kCentredAlign = 9;
// Text-drawing flags of a ribbon button's caption: centred, or centred
// both ways on one line.
const UINT kLargeTextFlags = DT_CENTER;
const UINT kSmallTextFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// A push-button record for one of the ribbon's plain buttons.
CExtPaintManager::PUSH_BUTTON_DRAW_INFO PlainButton(CObject* pSource, const RECT& rc,
                                                    LPCTSTR pszText, CExtCmdIcon* pIcon,
                                                    bool bFlat, bool bHover, bool bPushed,
                                                    bool bEnabled, LPARAM lParam) {
  CExtPaintManager::PUSH_BUTTON_DRAW_INFO info;
  info.Init(pSource, true, rc, pszText, pIcon, bFlat, bHover, bPushed, false, bEnabled, true,
            false, false, kCentredAlign, NULL, false, 0, false);
  info.m_lParam = lParam;
  return info;
}

}  // namespace

namespace ribbon_detail {

// The ribbon page of a button or of a page itself.
CExtRibbonPage* RibbonPageOf(CObject* pObject) {
  if (pObject == NULL) return NULL;
  if (pObject->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) return static_cast<CExtRibbonPage*>(pObject);
  if (pObject->IsKindOf(RUNTIME_CLASS(CExtBarButton)))
    return CExtRibbonButton::GetRibbonPage(static_cast<CExtBarButton*>(pObject));
  return NULL;
}

bool IsPopupCopy(const CExtRibbonPage* pPage) {
  return pPage != NULL && (pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) != 0 &&
         (pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_FULL_LAYOUT) == 0;
}

INT GroupCaptionTextWidth(CExtPaintManager& pm, CDC& dc, CExtBarButton* pGroup, LPARAM lParam) {
  if (pGroup == NULL || pGroup->GetParentButton() != NULL) return 0;
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pGroup);
  if (IsPopupCopy(pPage) && !pm.IsRibbonGroupCollapsed(pPage)) return 0;
  const CString sCaption = FlattenCaption(pGroup->CaptionText());
  if (sCaption.IsEmpty() || pm.GetRibbonButtonTextHeight(pGroup, lParam) <= 0) return 0;
  return CExtPaintManager::MeasureTextRect(dc, static_cast<HFONT>(pm.m_FontClearType2.GetSafeHandle()),
                                           sCaption, DT_SINGLELINE | DT_NOPREFIX)
      .Width();
}

bool IsToolGroup(const CExtBarButton* pTBB) {
  return pTBB != NULL && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonToolGroup));
}

bool IsCollection(const CObject* pNode) {
  return pNode != NULL &&
         (pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeRightButtonsCollection)) ||
          pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection)));
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\r' || ch == '\t'; }

// Trims spaces, carriage returns and tabs at both ends.
CString TrimBlanks(const CString& s) {
  INT nStart = 0, nEnd = s.GetLength();
  while (nStart < nEnd && IsBlank(s[nStart])) ++nStart;
  while (nEnd > nStart && IsBlank(s[nEnd - 1])) --nEnd;
  return s.Mid(nStart, nEnd - nStart);
}

// A caption on one line: line breaks, tabs and double spaces become single
// spaces, and the ends are trimmed.
CString FlattenCaption(const CString& sCaption) {
  const char* pch = sCaption.GetString();
  const INT nLength = sCaption.GetLength();
  // Most captions are flat already: no line break, tab or double space,
  // and no space at either end.
  bool bFlat = nLength == 0 || (pch[0] != ' ' && pch[nLength - 1] != ' ');
  for (INT i = 0; bFlat && i < nLength; ++i)
    bFlat = pch[i] != '\r' && pch[i] != '\n' && pch[i] != '\t' && !(pch[i] == ' ' && pch[i + 1] == ' ');
  if (bFlat) return sCaption;
  std::string s;
  s.reserve(size_t(nLength));
  for (INT i = 0; i < nLength; ++i) {
    char ch = pch[i];
    if (ch == '\r' || ch == '\n' || ch == '\t') ch = ' ';
    if (ch == ' ' && (s.empty() || s.back() == ' ')) continue;
    s += ch;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return CString(s.c_str(), INT(s.size()));
}

HFONT BarFontOf(CExtPaintManager& pm, CExtBarButton* pTBB) {
  CExtToolControlBar* pBar = pTBB != NULL ? pTBB->OwnerBar() : NULL;
  CFont* pFont = pBar != NULL ? pBar->GetBarFont() : NULL;
  if (pFont != NULL && pFont->GetSafeHandle() != NULL) return (HFONT)pFont->GetSafeHandle();
  return (HFONT)pm.m_FontNormal.GetSafeHandle();
}

}  // namespace ribbon_detail

// Metrics ------------------------------------------------------------------------------

HBRUSH CExtPaintManager::GetRibbonPageFillBrush(CExtRibbonPage* /*pPage*/) { return NULL; }

INT CExtPaintManager::GetRibbonPageBodyHeight(CObject* pHelperSrc) {
  INT nHeight = ScaleForDpi(kPageBodyHeight, 1);
  CExtRibbonPage* pPage = RibbonPageOf(pHelperSrc);
  if (IsPopupCopy(pPage) && !IsRibbonGroupCollapsed(pPage))
    nHeight -= GetRibbonButtonTextHeight(NULL);
  return nHeight;
}

INT CExtPaintManager::GetRibbonGroupCaptionHeight(CExtBarButton* /*pGroup*/) { return -1; }

INT CExtPaintManager::GetRibbonLayoutFlag(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return 1;
}

INT CExtPaintManager::IsRibbonGroupCollapsible(CExtBarButton* /*pGroup*/,
                                               CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return 1;
}

void CExtPaintManager::CalcRibbonGroupMargins(RECT& rcMargins, CExtBarButton* pTBB,
                                              LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcMargins);
  if (pTBB == NULL) return;
  if (pTBB->IsSeparatorItem()) {
    ::SetRect(&rcMargins, 1, 1, 1, 1);
    return;
  }
  CExtBarButton* pParent = pTBB->GetParentButton();
  if (pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    if (pParent == NULL)
      ::SetRect(&rcMargins, 2, 2, 2, 2);
    else if (IsToolGroup(pTBB))
      ::SetRect(&rcMargins, 1, 0, 1, 0);
    return;
  }
  if (!pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) return;
  if (IsToolGroup(pParent)) return;
  if (pParent != NULL && pParent->GetParentButton() == NULL)
    ::SetRect(&rcMargins, 2, 0, 2, 0);
  else
    ::SetRect(&rcMargins, 3, 0, 3, 0);
}

void CExtPaintManager::GetRibbonIconSize(SIZE& sizeIcon, CExtBarButton* /*pTBB*/, INT nLevel,
                                         LPARAM /*lParam*/) {
  const INT nSize = (nLevel == 2 || nLevel < 0) ? kIconLarge : kIconSmall;
  sizeIcon.cx = ScaleForDpi(nSize, 0);
  sizeIcon.cy = ScaleForDpi(nSize, 1);
}

void CExtPaintManager::GetRibbonTextMargins(SIZE& sizeMargins, CDC& /*dc*/, INT /*nLevel*/,
                                            CExtBarButton* /*pTBB*/, LPARAM /*lParam*/) {
  sizeMargins.cx = ScaleForDpi(kTextMarginX, 0);
  sizeMargins.cy = ScaleForDpi(kTextMarginY, 1);
}

INT CExtPaintManager::GetRibbonButtonGap(CDC& /*dc*/, INT nLevel, CExtBarButton* /*pTBB*/,
                                         LPARAM /*lParam*/) {
  return nLevel == 2 ? ScaleForDpi(kButtonGapLarge, 1) : ScaleForDpi(kButtonGapSmall, 0);
}

void CExtPaintManager::CalcRibbonButtonSize(SIZE& size, CDC& dc, INT nLevel,
                                            CExtBarButton* pTBB, LPARAM lParam) {
  size.cx = size.cy = 0;
  if (pTBB == NULL) return;
  if (pTBB->IsSeparatorItem()) {
    size.cx = size.cy = 2;
    return;
  }
  if (pTBB->GetRibbonNode() == NULL) return;
  if (nLevel < 0) nLevel = pTBB->GetRibbonLevelValue(0);

  // Icon
  CSize sizeIcon(0, 0);
  GetRibbonIconSize(sizeIcon, pTBB, nLevel, lParam);
  CExtCmdIcon* pIcon = pTBB->FindIcon();
  const bool bHasIcon = pIcon != NULL && !pIcon->IsEmpty();
  if (pIcon == NULL && nLevel == 1) sizeIcon = CSize(0, 0);

  // Caption: one line below the large size
  CString sCaption;
  if (nLevel != 0 || !bHasIcon) sCaption = pTBB->CaptionText();
  if (nLevel < 2) sCaption = FlattenCaption(sCaption);
  CSize sizeText(0, 0);
  if (!sCaption.IsEmpty()) {
    const CRect rcText = MeasureTextRect(dc, BarFontOf(*this, pTBB), sCaption,
                                         nLevel < 2 ? DT_SINGLELINE : 0);
    sizeText.cx = ScaleForDpi(rcText.Width(), 0);
    if (sizeText.cx > 0) sizeText.cx += 4;
    sizeText.cy = ScaleForDpi(rcText.Height(), 1);
  }

  CSize sizeMargins(0, 0);
  if (pTBB->HasPopupMenu()) GetRibbonTextMargins(sizeMargins, dc, nLevel, pTBB, lParam);
  CRect rcContent(0, 0, 0, 0);
  pTBB->CalcRibbonContentRect(rcContent);
  rcContent.left = ScaleForDpi(rcContent.left, 0);
  rcContent.right = ScaleForDpi(rcContent.right, 0);
  rcContent.top = ScaleForDpi(rcContent.top, 1);
  rcContent.bottom = ScaleForDpi(rcContent.bottom, 1);
  const INT nGap = GetRibbonButtonGap(dc, nLevel, pTBB, lParam);
  CExtBarButton* pParent = pTBB->GetParentButton();

  if (nLevel == 2) {
    if (!sCaption.IsEmpty()) sizeText.cy = std::max(sizeText.cy, sizeMargins.cy) + nGap;
    size.cx = std::max(sizeIcon.cx, sizeMargins.cx + sizeText.cx) + rcContent.left +
              rcContent.right;
    size.cy = sizeIcon.cy + sizeText.cy + rcContent.top + rcContent.bottom;
    size.cx = std::max<LONG>(size.cx, ScaleForDpi(kLargeMinWidth, 0));
    size.cy = std::max<LONG>(size.cy, ScaleForDpi(kLargeMinHeight, 1));
    return;
  }

  INT nExtra = 0;
  if (!sCaption.IsEmpty()) {
    sizeText.cy = std::max(sizeText.cy, sizeMargins.cy);
    sizeText.cx += sizeMargins.cx;
    if (bHasIcon) sizeText.cx += nGap;
    nExtra = 4;
  } else if (IsToolGroup(pParent)) {
    nExtra = 8;
  } else if (pTBB->HasPopupMenu() && !pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) {
    nExtra = 7;
  }
  size.cx = sizeIcon.cx + sizeText.cx + rcContent.left + rcContent.right + nExtra;
  if (pTBB->HasPopupMenu() &&
      (IsToolGroup(pParent) || !pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))))
    size.cx += GetTextFieldDropButtonWidth(pTBB, lParam);
  size.cy = std::max(sizeIcon.cy, sizeText.cy) + rcContent.top + rcContent.bottom;
  size.cx = std::max<LONG>(size.cx, ScaleForDpi(kSmallMinWidth, 0));
  size.cy = std::max<LONG>(size.cy, ScaleForDpi(kSmallMinHeight, 1));
}

void CExtPaintManager::GetRibbonDropDownRect(RECT& rcDropDown, CExtBarButton* pTBB,
                                             LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcDropDown);
  if (pTBB == NULL) return;
  CRect rc = pTBB->CalcPaintRect();
  rc.top = std::min(rc.bottom, rc.top + ScaleForDpi(kDropDownTop, 1));
  rcDropDown = rc;
}

INT CExtPaintManager::GetRibbonGroupSpacing(CExtRibbonButtonGroup* /*pGroup*/, INT /*nValue*/,
                                            LPARAM /*lParam*/) {
  return 1;
}

INT CExtPaintManager::GetRibbonToolGroupTopOffset(CExtRibbonButtonToolGroup* /*pGroup*/,
                                                  LPARAM /*lParam*/) {
  return -1;
}

INT CExtPaintManager::GetRibbonToolGroupRowGap(CExtRibbonButtonToolGroup* /*pGroup*/,
                                               LPARAM /*lParam*/) {
  return 1;
}

INT CExtPaintManager::GetRibbonButtonTextHeight(CExtBarButton* pTBB, LPARAM /*lParam*/) {
  CExtRibbonPage* pPage = pTBB != NULL ? CExtRibbonButton::GetRibbonPage(pTBB) : NULL;
  if (IsPopupCopy(pPage) && !IsRibbonGroupCollapsed(pPage)) return 0;
  INT nHeight = kFallbackTextHeight;
  // The height of the last font asked about, known by its description: a
  // page's layout asks for every group, and a screen DC with the font
  // selected costs far more than the arithmetic around it.
  static LOGFONTA s_lfLast;
  static INT s_nLastHeight = -1;
  // Zeroed: the bytes after the face name's end are compared too.
  LOGFONTA lf = {};
  const HGDIOBJ hFont = m_FontClearType2.GetSafeHandle();
  const bool bDescribed = hFont != NULL && ::GetObjectA(hFont, sizeof(lf), &lf) == sizeof(lf);
  if (bDescribed && s_nLastHeight >= 0 && memcmp(&lf, &s_lfLast, sizeof(lf)) == 0) {
    nHeight = s_nLastHeight;
  } else if (HDC hDC = ::GetDC(NULL)) {
    HGDIOBJ hOld = hFont != NULL ? ::SelectObject(hDC, hFont) : NULL;
    TEXTMETRICA tm;
    if (::GetTextMetricsA(hDC, &tm)) {
      nHeight = tm.tmHeight;
      if (bDescribed) {
        s_lfLast = lf;
        s_nLastHeight = nHeight;
      }
    }
    if (hOld != NULL) ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
  }
  nHeight = ScaleForDpi(nHeight, 1);
  if (g_PaintManagerHolder.m_nDpiY <= 96) nHeight += 4;
  return nHeight;
}

bool CExtPaintManager::IsRibbonGroupCaptionAtTop(CExtBarButton* /*pGroup*/, LPARAM /*lParam*/) {
  return true;
}

CExtCmdIcon* CExtPaintManager::GetRibbonButtonIcon(CExtBarButton* pTBB, LPARAM lParam) {
  CObject* pObject = pTBB != NULL ? pTBB->GetRibbonNode() : NULL;
  if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) return NULL;
  CExtRibbonNode* pNode = static_cast<CExtRibbonNode*>(pObject);
  if (!pNode->m_iconLarge.IsEmpty()) return &pNode->m_iconLarge;
  if (pNode->m_iconSmall.IsEmpty()) return NULL;
  // Made once from the small icon; later calls find it.
  CSize sizeLarge(0, 0);
  GetRibbonIconSize(sizeLarge, pTBB, 2, lParam);
  pNode->m_iconLarge.AssignFrom(pNode->m_iconSmall);
  pNode->m_iconLarge.Scale(sizeLarge);
  return &pNode->m_iconLarge;
}

void CExtPaintManager::GetRibbonPageMargins(RECT& rcMargins, CObject* /*pHelperSrc*/,
                                            LPARAM /*lParam*/) {
  rcMargins = kPageMargins;
}

void CExtPaintManager::GetRibbonGroupCaptionRect(RECT& rcCaption, CExtBarButton* pGroup,
                                                 LPARAM /*lParam*/) {
  ::SetRectEmpty(&rcCaption);
  if (pGroup == NULL) return;
  rcCaption = pGroup->CalcPaintRect();
  rcCaption.top += ScaleForDpi(kGroupCaptionTop, 1);
}

void CExtPaintManager::GetRibbonPopupMargins(RECT& rcMargins, CObject* /*pHelperSrc*/,
                                             LPARAM /*lParam*/) {
  rcMargins = kPopupMargins;
}

void CExtPaintManagerXP::GetRibbonPopupMargins(RECT& rcMargins, CObject* /*pHelperSrc*/,
                                               LPARAM /*lParam*/) {
  rcMargins = kPopupMarginsXP;
}

bool CExtPaintManager::IsRibbonGroupCollapsed(CExtRibbonPage* /*pPage*/, LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManager::GetRibbonTabHeight(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return ScaleForDpi(kTabHeight, 1);
}

// The quick access toolbar is as high as a tab.
INT CExtPaintManager::GetRibbonQuickAccessHeight(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return ScaleForDpi(kTabHeight, 1);
}

// Centred.
INT CExtPaintManager::GetRibbonQuickAccessAlignment(CExtRibbonPage* /*pPage*/, LPARAM /*lParam*/) {
  return 0;
}

// No strip: a collapsed page is its tab row.
INT CExtPaintManager::GetRibbonCollapsedPageHeight(CExtRibbonPage* /*pPage*/, LPARAM /*lParam*/) {
  return 0;
}

INT CExtPaintManager::GetRibbonTabMetric(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) { return 0; }

INT CExtPaintManager::GetRibbonFileButtonMetric(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return 0;
}

HRGN CExtPaintManager::GetRibbonFrameRegionMetric(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return NULL;
}

HRGN CExtPaintManager::GetRibbonFrameBitmap(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return NULL;
}

bool CExtPaintManager::IsRibbonQuickAccessBelow(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManager::GetRibbonCaptionMetric(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return kCaptionMetric;
}

bool CExtPaintManager::IsRibbonIntegratedInFrame(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return false;
}

INT CExtPaintManager::GetRibbonFileButtonOffset(CObject* /*pHelperSrc*/, LPARAM /*lParam*/) {
  return 0;
}

bool CExtPaintManager::MeasureRibbonQatbExpandButton(CDC& /*dc*/, CExtBarButton* pTBB,
                                                     LPARAM /*lParam*/) {
  if (pTBB == NULL) return false;
  pTBB->SetCustomSize(CSize(kQatbExpandWidth, kQatbExpandHeight));
  return true;
}

void CExtPaintManager::GetQuickAccessExpandButtonSize(SIZE& size, CDC* /*pDC*/,
                                                      CExtBarButton* /*pTBB*/,
                                                      LPARAM /*lParam*/) {
  size.cx = size.cy = 0;
}

bool CExtPaintManager::IsDialogLauncherVisible(CExtBarButton* pTBB, LPARAM /*lParam*/) {
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pTBB);
  return pPage != NULL && !IsPopupCopy(pPage);
}

void CExtPaintManager::GetDialogLauncherSize(SIZE& size, CDC* /*pDC*/, CExtBarButton* /*pTBB*/,
                                             LPARAM /*lParam*/) {
  size.cx = ScaleForDpi(kLauncherWidth, 0);
  size.cy = ScaleForDpi(kLauncherHeight, 1);
}

HFONT CExtPaintManager::GetGalleryItemStyle(CObject* /*pGallery*/, LPARAM /*lParam*/) {
  return NULL;
}

void CExtPaintManager::GetGalleryItemSpacing(SIZE& size, CObject* /*pGallery*/, INT /*nValue1*/,
                                             INT /*nValue2*/, LPARAM /*lParam*/) {
  // The gallery's own spacing.
  size.cx = size.cy = -1;
}

void CExtPaintManager::AdjustGalleryLayout(RECT& rcView, CObject* pGallery, LPARAM /*lParam*/) {
  if (pGallery == NULL || !pGallery->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))) return;
  CExtRibbonGalleryWnd* pWnd = static_cast<CExtRibbonGalleryWnd*>(pGallery);
  if (!pWnd->IsInplaceGallery() || pWnd->GetSafeHwnd() == NULL ||
      pWnd->GetParentFrame() == NULL)
    return;
  // Room for the border an in-place gallery gets from its button.
  rcView.left += 1;
  rcView.top += 1;
  rcView.right -= 1;
}

// Painting that the classic looks leave to the ribbon ---------------------------------------

void CExtPaintManager::DrawRibbonBarBackground(CDC&, const RECT&, CObject*, LPARAM) {}
void CExtPaintManager::DrawRibbonPageSeparator(CDC&, const RECT&, CObject*, LPARAM) {}
void CExtPaintManager::DrawRibbonGroupCaption(CDC&, CExtBarButton*, LPARAM) {}
void CExtPaintManager::DrawRibbonContextTabs(CDC&, const RECT&, CObject*, LPARAM) {}
void CExtPaintManager::DrawRibbonCaptionText(CDC&, LPCTSTR, const RECT&, CObject*, LPARAM) {}
void CExtPaintManager::DrawRibbonFrameIntegration(CDC&, const RECT&, CObject*, LPARAM) {}
void CExtPaintManager::AdjustRibbonCaptionRect(RECT&, CObject*, LPARAM) {}

bool CExtPaintManager::DrawRibbonMenuButton(CDC&, const RECT&, CExtBarButton*, LPARAM) {
  return false;
}
bool CExtPaintManager::DrawRibbonQuickAccessBackground(CDC&, const RECT&, CObject*, LPARAM) {
  return false;
}
bool CExtPaintManager::DrawRibbonFileButton(CDC&, const RECT&, CExtBarButton*, LPARAM) {
  return false;
}
bool CExtPaintManager::CalcRibbonFileButtonSize(CExtBarButton*, LPARAM) { return false; }
bool CExtPaintManager::DrawGalleryItem(CDC&, const RECT&, CObject*, LPARAM) { return false; }

// Pages, separators and groups --------------------------------------------------------------

namespace {

// Nothing is drawn for a page shown inside a popup menu.
bool IsPageInPopup(CObject* pPageWnd) {
  if (pPageWnd == NULL || !pPageWnd->IsKindOf(RUNTIME_CLASS(CWnd))) return false;
  HWND hWnd = static_cast<CWnd*>(pPageWnd)->GetSafeHwnd();
  HWND hWndParent = hWnd != NULL ? ::GetParent(hWnd) : NULL;
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtPopupMenuWnd));
}

}  // namespace

void CExtPaintManager::DrawRibbonPageBackground(CDC& dc, const RECT& rc, CObject* pPageWnd,
                                                LPARAM lParam) {
  if (!dc.RectVisible(&rc) || IsPageInPopup(pPageWnd)) return;
  CRect rcPage = rc;
  rcPage.DeflateRect(2, 0);
  // Button face at the top, button highlight at the bottom.
  FillGradientRect(dc, rcPage, ColorByIndex(COLOR_BTNHIGHLIGHT, pPageWnd, lParam),
                   ColorByIndex(COLOR_BTNFACE, pPageWnd, lParam), true);
  dc.Draw3dRect(&rcPage, ColorByIndex(COLOR_BTNHIGHLIGHT, pPageWnd, lParam),
                ColorByIndex(COLOR_BTNSHADOW, pPageWnd, lParam));
}

void CExtPaintManagerStudio2005::DrawRibbonPageBackground(CDC& dc, const RECT& rc,
                                                          CObject* pPageWnd, LPARAM lParam) {
  if (!dc.RectVisible(&rc) || IsPageInPopup(pPageWnd)) return;
  CRect rcPage = rc;
  rcPage.DeflateRect(2, 0);
  // Button highlight at the top, button face at the bottom.
  FillGradientRect(dc, rcPage, ColorByIndex(COLOR_BTNFACE, pPageWnd, lParam),
                   ColorByIndex(COLOR_BTNHIGHLIGHT, pPageWnd, lParam), true);
  const COLORREF clrFrame = ColorByIndex(COLOR_BTNSHADOW, pPageWnd, lParam);
  dc.Draw3dRect(&rcPage, clrFrame, clrFrame);
}

void CExtPaintManager::DrawRibbonSeparator(CDC& dc, CExtBarButton* pSeparator, LPARAM lParam) {
  if (pSeparator == NULL) return;
  CRect rc = pSeparator->CalcPaintRect();
  while (rc.Width() < 3) rc.InflateRect(1, 0);
  while (rc.Height() < 3) rc.InflateRect(0, 1);
  DrawSeparator(dc, rc, rc.Width() < rc.Height(), true, pSeparator, lParam);
}

void CExtPaintManager::DrawRibbonButtonGroup(CDC& dc, const RECT& rcGroup,
                                             CExtBarButton* pGroup, LPARAM lParam) {
  if (pGroup == NULL || pGroup->GetParentButton() != NULL) return;
  if (::IsRectEmpty(&rcGroup) || !dc.RectVisible(&rcGroup)) return;
  CRect rc = rcGroup;
  rc.right += 1;
  rc.bottom += 1;
  const bool bEnabled = pGroup->IsEnabledItem();
  CExtToolControlBar* pBar = pGroup->OwnerBar();
  const bool bHover = bEnabled && pGroup->IsHotState() &&
                      (pBar == NULL || pBar->m_nBtnIdxMenuTracking < 0);
  const bool bCollapsed =
      pGroup->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)) &&
      static_cast<CExtRibbonButtonGroup*>(pGroup)->IsCollapsed();
  HFONT hCaptionFont = (HFONT)m_FontClearType2.GetSafeHandle();

  if (bCollapsed) {
    PUSH_BUTTON_DRAW_INFO info = PlainButton(pGroup, rc, _T(""), NULL, false, bHover,
                                             bEnabled && pGroup->IsCheckedOrPressed(),
                                             bEnabled, lParam);
    DrawPushButton(dc, info);
    // The icon sits above the middle, the caption with its arrow below it.
    CExtCmdIcon* pIcon = GetRibbonButtonIcon(pGroup, lParam);
    CRect rcText = rc;
    if (pIcon != NULL && !pIcon->IsEmpty()) {
      const CSize sizeIcon = pIcon->GetSize();
      CRect rcIcon(0, 0, sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(rc.left + (rc.Width() - sizeIcon.cx) / 2,
                        rc.top + (rc.Height() - sizeIcon.cy) / 2 - 6);
      pIcon->PaintState(this, dc.GetSafeHdc(), rcIcon.left, rcIcon.top - 10, sizeIcon.cx,
                        sizeIcon.cy, bEnabled ? 0 : 1);
      rcText.top = rcIcon.bottom + 7;
    } else {
      rcText.top = rc.top + 16;
    }
    rcText.OffsetRect(0, -5);
    CExtDcSelectScope fontScope(dc.GetSafeHdc(), hCaptionFont);
    CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
    CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(COLOR_BTNTEXT, pGroup, lParam));
    DrawRibbonButtonText(dc, pGroup->CaptionText(), rcText, DT_CENTER, true, NULL, pGroup,
                         lParam);
    return;
  }

  CString sCaption;
  CExtRibbonPage* pPage = CExtRibbonButton::GetRibbonPage(pGroup);
  if (!(IsPopupCopy(pPage) && !IsRibbonGroupCollapsed(pPage)))
    sCaption = FlattenCaption(pGroup->CaptionText());
  const INT nBandHeight = GetRibbonButtonTextHeight(pGroup, lParam);
  if (bHover) dc.FillRect(&rc, &m_brushLight60Default);
  if (nBandHeight <= 0 || sCaption.IsEmpty()) return;
  CRect rcBand = rc;
  if (IsRibbonGroupCaptionAtTop(pGroup, lParam))
    rcBand.bottom = rcBand.top + nBandHeight;
  else
    rcBand.top = rcBand.bottom - nBandHeight;
  // The text keeps clear of the dialog launchers the layout put in the band.
  CRect rcText = rcBand;
  if (pGroup->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
    const CExtRibbonButtonGroup* pRibbonGroup = static_cast<CExtRibbonButtonGroup*>(pGroup);
    const CRect rcCaption = pRibbonGroup->GetCaptionRect();
    if (!rcCaption.IsRectEmpty()) rcBand = rcText = rcCaption;
    const CRect rcCaptionText = pRibbonGroup->GetCaptionTextRect();
    if (!rcCaptionText.IsRectEmpty()) {
      rcText.left = rcCaptionText.left;
      rcText.right = rcCaptionText.right;
    }
  }
  // The band: the shadow, darkened where the light caption would not read on it (unreadable pair).
  const COLORREF clrBand =
      CExtColorContrast::ReadableInk(ColorByIndex(COLOR_BTNSHADOW, pGroup, lParam),
                                     ColorByIndex(COLOR_BTNHIGHLIGHT, pGroup, lParam));
  dc.FillSolidRect(&rcBand, clrBand);
  const COLORREF clrFrame = bHover ? ColorByIndex(COLOR_3DDKSHADOW, pGroup, lParam) : clrBand;
  dc.Draw3dRect(&rcBand, clrFrame, clrFrame);
  // An engraved caption: a dark copy one pixel lower right, then the light one.
  const UINT nFlags = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), hCaptionFont);
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(COLOR_3DDKSHADOW, pGroup, lParam));
  CRect rcShadow = rcText;
  rcShadow.OffsetRect(1, 1);
  dc.DrawText(sCaption, &rcShadow, nFlags);
  dc.SetTextColor(ColorByIndex(COLOR_BTNHIGHLIGHT, pGroup, lParam));
  dc.DrawText(sCaption, &rcText, nFlags);
}

INT CExtPaintManager::MeasureRibbonGroupCaption(CDC& dc, CExtBarButton* pGroup,
                                                INT nLaunchersWidth, LPARAM lParam) {
  const INT nText = GroupCaptionTextWidth(*this, dc, pGroup, lParam);
  if (nText <= 0) return 0;
  // The text lies in the caption strip (the group inside its margins) left
  // of the launchers; its engraved copy one pixel to the right.
  CRect m(0, 0, 0, 0);
  CalcRibbonGroupMargins(m, pGroup, lParam);
  return m.left + m.right + nLaunchersWidth + nText + 1;
}

// Button texts and buttons ------------------------------------------------------------------

void CExtPaintManager::DrawRibbonButtonText(CDC& dc, LPCTSTR lpszText, const RECT& rc,
                                            UINT nDrawTextFlags, bool bDropDownArrow,
                                            CExtBitmap* pArrowImage, CExtBarButton* pTBB,
                                            LPARAM lParam) {
  // The arrow: the given image, or the arrow-down glyph.
  const bool bImage = pArrowImage != NULL && !pArrowImage->IsEmpty();
  const INDEXED_GLYPH& glyph = *g_StockGlyphs[STOCK_GLYPH_ARROW_DOWN];
  CSize sizeArrow(0, 0);
  if (bDropDownArrow)
    sizeArrow = bImage ? pArrowImage->GetSize() : CSize(glyph.m_nWidth, glyph.m_nHeight);
  const bool bArrow = sizeArrow.cx > 0 && sizeArrow.cy > 0;
  const COLORREF arrLight[2] = {0, ColorByIndex(COLOR_BTNHIGHLIGHT, pTBB, lParam)};
  const COLORREF arrDark[2] = {0, ColorByIndex(COLOR_BTNTEXT, pTBB, lParam)};

  // One line beside the arrow: small and medium buttons.
  auto drawBeside = [&](LPCTSTR pszLine) {
    CRect rcText = rc;
    if ((pszLine != NULL || bDropDownArrow) && bArrow) {
      CRect rcArrow = rc;
      rcArrow.left = rc.right - sizeArrow.cx;
      rcText.right = rcArrow.left;
      if (!bImage) {
        DrawIndexedGlyphCentered(dc, rcArrow, glyph, arrLight);
        DrawIndexedGlyphCentered(dc, rcArrow, glyph, arrDark);
      } else {
        const INT x = rcArrow.left + (rcArrow.Width() - sizeArrow.cx) / 2;
        const INT y = rcArrow.top + (rcArrow.Height() - sizeArrow.cy) / 2 + (pszLine == NULL ? 1 : 0);
        pArrowImage->AlphaDrawAt(dc.GetSafeHdc(), x, y, sizeArrow.cx, sizeArrow.cy, 0xFF);
      }
    }
    if (pszLine != NULL) dc.DrawText(pszLine, -1, &rcText, nDrawTextFlags);
  };
  const bool bBeside = pTBB != NULL && pTBB->GetRibbonLevelValue(0) < 2;
  // Most captions are one line with nothing to trim: drawn as they are.
  const char* pszText = lpszText != NULL ? lpszText : "";
  const size_t nLength = std::strlen(pszText);
  if (bBeside && std::strchr(pszText, '\n') == NULL &&
      (nLength == 0 || (!IsBlank(pszText[0]) && !IsBlank(pszText[nLength - 1])))) {
    drawBeside(nLength > 0 ? pszText : NULL);
    return;
  }

  // Lines: trimmed, split at line feeds, empty ones dropped.
  CArray<CString, const CString&> arrLines;
  CArray<CSize, const CSize&> arrSizes;
  const CString sText = TrimBlanks(CString(pszText));
  for (INT nStart = 0; nStart <= sText.GetLength();) {
    INT nEnd = sText.Find('\n', nStart);
    if (nEnd < 0) nEnd = sText.GetLength();
    const CString sLine = TrimBlanks(sText.Mid(nStart, nEnd - nStart));
    if (!sLine.IsEmpty()) arrLines.Add(sLine);
    nStart = nEnd + 1;
  }
  const INT nLines = INT(arrLines.GetSize());
  if (nLines <= 1 && bBeside) {
    drawBeside(nLines == 1 ? LPCTSTR(arrLines[0]) : NULL);
    return;
  }

  // Lines under each other, the arrow after the last one or below them; only
  // these need the lines' sizes.
  for (INT i = 0; i < nLines; ++i) {
    CRect rcLine(0, 0, 0, 0);
    dc.DrawText(arrLines[i], &rcLine, DT_SINGLELINE | DT_CALCRECT | (nDrawTextFlags & DT_NOPREFIX));
    arrSizes.Add(rcLine.Size());
  }
  const UINT nFlags = nDrawTextFlags & ~UINT(DT_SINGLELINE);
  LONG y = rc.top;
  POINT ptArrow = {rc.left + (rc.right - rc.left - sizeArrow.cx) / 2, 0};
  for (INT i = 0; i < nLines; ++i) {
    CRect rcLine(rc.left, y, rc.right, y + arrSizes[i].cy);
    if (bArrow && nLines > 1 && i == nLines - 1) {
      const LONG nWidth = arrSizes[i].cx + 2 + sizeArrow.cx;
      if ((nFlags & DT_CENTER) != 0) {
        rcLine.left = rc.left + (rc.right - rc.left - nWidth) / 2;
        rcLine.right = rcLine.left + arrSizes[i].cx;
      } else {
        rcLine.right = std::min(rcLine.right, rcLine.left + arrSizes[i].cx);
      }
      ptArrow.x = rcLine.left + arrSizes[i].cx + 2;
      ptArrow.y = rcLine.top + (arrSizes[i].cy - sizeArrow.cy) / 2;
    }
    dc.DrawText(arrLines[i], &rcLine, nFlags);
    y += arrSizes[i].cy;
  }
  if (!bArrow) return;
  if (nLines <= 1) ptArrow.y = y + 4;
  if (bImage) {
    pArrowImage->AlphaDrawAt(dc.GetSafeHdc(), ptArrow.x, ptArrow.y, sizeArrow.cx, sizeArrow.cy,
                             0xFF);
  } else {
    DrawIndexedGlyph(dc, ptArrow.x, ptArrow.y - 3, glyph, arrLight);
    DrawIndexedGlyph(dc, ptArrow.x, ptArrow.y - 4, glyph, arrDark);
  }
}

namespace {

// How a ribbon button lays out its icon and text.
enum RibbonButtonKind { kKindSmall = 0, kKindMedium = 1, kKindLarge = 2 };

RibbonButtonKind KindOf(CExtBarButton* pTBB) {
  CExtBarButton* pParent = pTBB->GetParentButton();
  if (!pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton)))
    return IsToolGroup(pParent) ? kKindSmall : kKindMedium;
  if (pParent != NULL) {
    if (IsToolGroup(pParent)) return kKindSmall;
    return pTBB->GetRibbonLevelValue(0) == 2 ? kKindLarge : kKindMedium;
  }
  const CObject* pNode = pTBB->GetRibbonNode();
  const CObject* pParentNode =
      pNode != NULL && pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))
          ? static_cast<const CExtRibbonNode*>(pNode)->GetParentNode()
          : NULL;
  return IsCollection(pParentNode) ? kKindMedium : kKindSmall;
}

}  // namespace

void CExtPaintManager::DrawRibbonButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) {
  if (info.m_rcButton.IsRectEmpty() || !dc.RectVisible(&info.m_rcButton)) return;
  if (info.m_pSource == NULL || !info.m_pSource->IsKindOf(RUNTIME_CLASS(CExtBarButton))) return;
  CExtBarButton* pTBB = static_cast<CExtBarButton*>(info.m_pSource);
  const RibbonButtonKind eKind = KindOf(pTBB);
  const INT nLevel = pTBB->GetRibbonLevelValue(0);

  // Icon and text areas
  CRect rcMargins(0, 0, 0, 0);
  pTBB->CalcRibbonContentRect(rcMargins);
  CRect rcInner = info.m_rcButton;
  rcInner.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  CRect rcIcon = rcInner, rcText = rcInner;
  const bool bHasText = info.m_pszText[0] != '\0';
  CExtCmdIcon* pIcon = info.m_pIcon;
  const bool bHasIcon = pIcon != NULL && !pIcon->IsEmpty();
  const INT nGap = GetRibbonButtonGap(dc, nLevel, pTBB, info.m_lParam);
  if (bHasIcon) {
    CSize sizeIcon(0, 0);
    GetRibbonIconSize(sizeIcon, pTBB, nLevel, info.m_lParam);
    if (eKind == kKindLarge) {
      rcIcon.SetRect(0, 0, sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(rcInner.left + (rcInner.Width() - sizeIcon.cx) / 2, rcInner.top + 4);
      rcText.top = rcIcon.bottom + nGap;
    } else {
      CRect rcPlace = bHasText ? rcInner : CRect(info.m_rcButton);
      if (!bHasText && pTBB->HasPopupMenu() &&
          !pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)))
        rcPlace.right -= GetTextFieldDropButtonWidth(pTBB, info.m_lParam);
      const LONG x = bHasText ? rcInner.left
                              : rcPlace.left + (rcPlace.Width() - sizeIcon.cx) / 2 + 1;
      rcIcon.SetRect(x, 0, x + sizeIcon.cx, sizeIcon.cy);
      rcIcon.OffsetRect(0, rcPlace.top + (rcPlace.Height() - sizeIcon.cy) / 2);
      if (bHasText) rcText.left = rcIcon.right + nGap;
    }
  }

  // Face
  PUSH_BUTTON_DRAW_INFO face = info;
  face.m_pSource = NULL;
  face.m_pszText = _T("");
  face.m_pIcon = NULL;
  bool bDropDown = info.m_bDropDown;
  if (eKind == kKindSmall) {
    face.m_bFlat = false;
    face.m_bTransparentBackground = false;
    DrawPushButton(dc, face);
    if (info.m_bDropDown && bHasIcon) rcIcon.OffsetRect(info.m_rcButton.left + 5 - rcIcon.left, 0);
  } else {
    if (eKind == kKindLarge) {
      GetRibbonGroupCaptionRect(rcText, pTBB, info.m_lParam);
      if (!pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButton))) bDropDown = false;
    }
    if (info.m_bEnabled && (info.m_bHover || info.m_bPushed)) {
      face.m_bFlat = true;
      face.m_bNoDropDownArrow = true;
      face.m_bTransparentBackground = false;
      if (eKind == kKindLarge) {
        face.m_bDropDown = false;
        face.m_bSeparatedDropDown = false;
        face.m_bDropDownPushed = false;
      }
      DrawPushButton(dc, face);
    }
    if (eKind == kKindLarge && info.m_bDropDown && info.m_bSeparatedDropDown)
      DrawSeparator(dc, CRect(rcText.left + 3, rcText.top, rcText.right - 2, rcText.top + 3),
                    false, true, pTBB, info.m_lParam);
  }

  // Icon
  if (bHasIcon) {
    const CSize sizeOwn = pIcon->GetSize();
    const INT nState = !info.m_bEnabled ? 1 : info.m_bPushed ? 3 : info.m_bHover ? 2 : 0;
    pIcon->PaintState(this, dc.GetSafeHdc(), rcIcon.left + (rcIcon.Width() - sizeOwn.cx) / 2,
                      rcIcon.top + (rcIcon.Height() - sizeOwn.cy) / 2, sizeOwn.cx, sizeOwn.cy,
                      nState);
  }

  // Text and drop-down arrow
  if (!bHasText && !bDropDown) return;
  CString sText = info.m_pszText;
  UINT nFlags = kLargeTextFlags;
  if (eKind != kKindLarge) {
    sText = FlattenCaption(sText);
    nFlags = kSmallTextFlags;
  }
  CExtDcSelectScope fontScope(dc.GetSafeHdc(), BarFontOf(*this, pTBB));
  CExtDcBkModeScope modeScope(dc.GetSafeHdc(), TRANSPARENT);
  CExtDcTextColorScope colorScope(dc.GetSafeHdc(), ColorByIndex(info.m_bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW, pTBB,
                                                    info.m_lParam));
  DrawRibbonButtonText(dc, sText, rcText, nFlags, bDropDown, NULL, pTBB, info.m_lParam);
}

// Tabs, the file button, the quick access toolbar and the dialog launcher -----------------

void CExtPaintManager::DrawRibbonTabButton(CDC& dc, CObject* pTabSource, bool bSelected,
                                           const RECT& rcTab, HFONT hFont, LPCTSTR lpszText,
                                           CExtCmdIcon* pIcon, CObject* /*pOwner*/,
                                           bool bHover, bool /*bPushed*/, bool /*bEnabled*/,
                                           COLORREF clrText, COLORREF clrTextHover,
                                           LPARAM lParam) {
  if (!dc.RectVisible(&rcTab)) return;
  if (clrText == COLORREF(-1)) clrText = ColorByIndex(COLOR_BTNTEXT, pTabSource, lParam);
  if (clrTextHover == COLORREF(-1)) clrTextHover = ColorByIndex(COLOR_BTNTEXT, pTabSource, lParam);
  const CRect rcText = MeasureTextRect(dc, hFont, lpszText, DT_SINGLELINE);
  CRect rcItem = rcTab;
  rcItem.top += 2;
  if (!bSelected) rcItem.bottom -= 2;
  DrawTabItem(dc, rcTab, true, true, bSelected, true, false, false, false, rcItem,
              rcText.Width(), rcText.Height(), hFont, lpszText, pIcon, pTabSource, lParam,
              bHover ? clrTextHover : clrText, COLORREF(-1), COLORREF(-1), COLORREF(-1),
              COLORREF(-1));
}

void CExtPaintManager::DrawRibbonFileButtonCaption(void* pCaptionRecord, CExtCmdIcon* pIcon,
                                                   LPCTSTR lpszText, LPARAM lParam) {
  if (pCaptionRecord == NULL) return;
  typedef CExtPopupMenuWnd::RIBBON_FILE_BUTTON_QUERY Query;
  Query& query = *static_cast<Query*>(pCaptionRecord);
  query.m_nFlags |= Query::FLAG_ANSWERED;
  if (lpszText == NULL) lpszText = _T("");
  if (query.m_pDC != NULL) {
    PUSH_BUTTON_DRAW_INFO info =
        PlainButton(query.m_pPopup, query.m_rcButton, lpszText, pIcon, false,
                    (query.m_nFlags & Query::FLAG_HOVER) != 0,
                    (query.m_nFlags & Query::FLAG_PRESSED) != 0, true, lParam);
    DrawPushButton(*query.m_pDC, info);
    return;
  }
  const INT nIconWidth = pIcon != NULL && !pIcon->IsEmpty() ? pIcon->GetSize().cx : 0;
  INT nTextWidth = 0;
  HDC hScreen = ::GetDC(NULL);
  if (hScreen != NULL) {
    CDC dcScreen;
    dcScreen.Attach(hScreen);
    nTextWidth = MeasureTextWidth(dcScreen, (HFONT)m_FontNormal.GetSafeHandle(), lpszText);
    dcScreen.Detach();
    ::ReleaseDC(NULL, hScreen);
  }
  query.m_nWidth = nIconWidth + nTextWidth + 10 + (nIconWidth > 0 ? 5 : 0);
}

void CExtPaintManager::DrawRibbonQatbExpandButton(CDC& dc, CExtBarButton* pTBB, LPARAM lParam) {
  if (pTBB == NULL) return;
  PUSH_BUTTON_DRAW_INFO info = PlainButton(pTBB, pTBB->CalcPaintRect(), _T(""), NULL, true,
                                           pTBB->IsHotState(), pTBB->IsCheckedOrPressed(),
                                           true, lParam);
  info.m_bDropDown = true;
  info.m_bTransparentBackground = true;
  DrawPushButton(dc, info);
}

void CExtPaintManager::DrawDialogLauncher(CDC& dc, CExtBarButton* pTBB, LPARAM lParam) {
  if (pTBB == NULL) return;
  PUSH_BUTTON_DRAW_INFO info = PlainButton(this, pTBB->CalcPaintRect(), _T("..."), NULL, false,
                                           pTBB->IsHotState(), pTBB->IsCheckedOrPressed(),
                                           true, lParam);
  DrawPushButton(dc, info);
}

// Galleries -----------------------------------------------------------------------------------

void CExtPaintManager::DrawGalleryBackground(CDC& dc, const RECT& rc, bool /*bFlag*/,
                                             CObject* pGalleryWnd) {
  CRect rcFill = rc;
  INT nColor = COLOR_WINDOW;
  if (pGalleryWnd != NULL && pGalleryWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))) {
    CExtRibbonGalleryWnd* pWnd = static_cast<CExtRibbonGalleryWnd*>(pGalleryWnd);
    if (pWnd->GetSafeHwnd() != NULL) pWnd->GetClientRect(&rcFill);
    // An in-place gallery whose popup is open shows it as selected.
    if (pWnd->IsInplaceGallery() && pWnd->IsPopupOpenFromRibbon()) nColor = COLOR_HIGHLIGHT;
  }
  dc.FillSolidRect(&rcFill, ColorByIndex(nColor, pGalleryWnd, 0));
}

void CExtPaintManager::DrawGalleryScrollButton(CDC& dc, CObject* pGalleryScrollBar,
                                               LPARAM lParam) {
  if (pGalleryScrollBar == NULL ||
      !pGalleryScrollBar->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryInplaceScrollBar)))
    return;
  typedef CExtRibbonGalleryInplaceScrollBar Bar;
  Bar* pBar = static_cast<Bar*>(pGalleryScrollBar);
  CExtRibbonGalleryWnd* pGallery = pBar->GetGallery();
  const bool bPopupOpen = pGallery != NULL && pGallery->IsPopupOpenFromRibbon();
  // Marlett: up arrow, down arrow, and the arrow under a bar.
  static const LPCTSTR kSymbols[Bar::BUTTON_COUNT] = {_T("t"), _T("u"), _T("7")};
  for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) {
    const INT nState = pBar->m_arrButtonStates[i];
    const bool bHover = nState == Bar::STATE_HOVER || (i == Bar::BUTTON_MENU && bPopupOpen);
    PUSH_BUTTON_DRAW_INFO info =
        PlainButton(pBar, pBar->GetButtonRect(i), kSymbols[i], NULL, true, bHover,
                    nState == Bar::STATE_PRESSED, nState != Bar::STATE_DISABLED, lParam);
    info.m_hFont = (HFONT)m_FontMarlett.GetSafeHandle();
    DrawPushButton(dc, info);
  }
}
