// The options page base: its header band, its background and its controls.

#include "uilib/ribbon/CExtRibbonOptionsPage.h"

#include "resources/ResourceIds.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/ribbon/CExtRibbonOptionsDialog.h"

IMPLEMENT_DYNAMIC(CExtRibbonOptionsPage, CExtResizableDialog)

// CSimpleButton -----------------------------------------------------------------------

CExtRibbonOptionsPage::CSimpleButton::CSimpleButton() {}

CExtRibbonOptionsPage::CSimpleButton::~CSimpleButton() {}

void CExtRibbonOptionsPage::CSimpleButton::PaintBuffered(CDC& dc, bool /*bTransparentBackground*/,
                                                         bool bHonourRightToLeft) {
  CExtButton::PaintBuffered(dc, true, bHonourRightToLeft);
}

// CSimpleMarlettButton ----------------------------------------------------------------

CExtRibbonOptionsPage::CSimpleMarlettButton::CSimpleMarlettButton() {}

CExtRibbonOptionsPage::CSimpleMarlettButton::~CSimpleMarlettButton() {}

INT CExtRibbonOptionsPage::CSimpleMarlettButton::GlyphSize(INT cx, INT cy) {
  const INT s = ::MulDiv(cx < cy ? cx : cy, 2, 3);
  return s <= 5 ? 6 : s;
}

void CExtRibbonOptionsPage::CSimpleMarlettButton::PreSubclassWindow() {
  CSimpleButton::PreSubclassWindow();
  if (m_fontMarlett.GetSafeHandle() != NULL) {
    SetFont(&m_fontMarlett);
    return;
  }
  RECT rc = {0, 0, 0, 0};
  GetClientRect(&rc);
  const INT s = GlyphSize(rc.right - rc.left, rc.bottom - rc.top);
  const HDC hDC = ::GetDC(NULL);
  const INT nLogPixels = hDC != NULL ? ::GetDeviceCaps(hDC, LOGPIXELSX) : 96;
  if (hDC != NULL) ::ReleaseDC(NULL, hDC);
  if (m_fontMarlett.CreatePointFont(::MulDiv(s * 10, 96, nLogPixels > 0 ? nLogPixels : 96),
                                    "Marlett"))
    SetFont(&m_fontMarlett);
}

// CConsistentLabel --------------------------------------------------------------------

CExtRibbonOptionsPage::CConsistentLabel::CConsistentLabel() {}

CExtRibbonOptionsPage::CConsistentLabel::~CConsistentLabel() {}

void CExtRibbonOptionsPage::CConsistentLabel::PaintBackground(CDC& dc, const RECT& rc) {
  CWnd* pParent = GetParent();
  CExtRibbonOptionsPage* pPage =
      pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsPage))
          ? static_cast<CExtRibbonOptionsPage*>(pParent)
          : NULL;
  if (pPage == NULL) {
    CExtLabel::PaintBackground(dc, rc);
    return;
  }
  // The page paints in its own coordinates: the label's origin moves to
  // the label's place in the page.
  RECT rcLabel = {0, 0, 0, 0};
  GetWindowRect(&rcLabel);
  pPage->ScreenToClient(&rcLabel);
  POINT ptOld = {0, 0};
  ::OffsetViewportOrgEx(dc.GetSafeHdc(), -rcLabel.left, -rcLabel.top, &ptOld);
  RECT rcInPage = rc;
  ::OffsetRect(&rcInPage, rcLabel.left, rcLabel.top);
  pPage->PaintPageBackground(dc, rcInPage);
  ::SetViewportOrgEx(dc.GetSafeHdc(), ptOld.x, ptOld.y, NULL);
}

// CExtRibbonOptionsPage ---------------------------------------------------------------

CExtRibbonOptionsPage::CExtRibbonOptionsPage(UINT nIDTemplate)
    : CExtResizableDialog(nIDTemplate, NULL), m_clrText(RGB(0, 0, 0)),
      m_clrBackground(RGB(255, 255, 255)) {
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  if (pPM != NULL && pPM->m_FontNormal.GetSafeHandle() != NULL) {
    LOGFONT lf;
    if (pPM->m_FontNormal.GetLogFont(&lf)) {
      lf.lfWidth = ::MulDiv(lf.lfWidth, 5, 4);
      lf.lfHeight = ::MulDiv(lf.lfHeight, 5, 4);
      m_fontHeader.CreateFontIndirect(&lf);
    }
  }
  g_ResourceManager->LoadBitmapById(m_bmpHeader, IDB_EXT_RIBBON_OPTIONS_HEADER);
}

CExtRibbonOptionsPage::~CExtRibbonOptionsPage() {}

CExtRibbonOptionsDialog* CExtRibbonOptionsPage::GetOptionsDialog() {
  if (GetSafeHwnd() == NULL) return NULL;
  CWnd* pParent = GetParent();
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonOptionsDialog))) return NULL;
  return static_cast<CExtRibbonOptionsDialog*>(pParent);
}

CExtRibbonBar* CExtRibbonOptionsPage::GetRibbonBar() {
  CExtRibbonOptionsDialog* pDialog = GetOptionsDialog();
  return pDialog != NULL ? pDialog->m_pRibbonBar : NULL;
}

bool CExtRibbonOptionsPage::OnPageInit() { return true; }

void CExtRibbonOptionsPage::OnApplyPage() {}

void CExtRibbonOptionsPage::OnCancelPage() {}

void CExtRibbonOptionsPage::PaintPageBackground(CDC& dc, const RECT& rc) {
  const HDC hDC = dc.GetSafeHdc();
  if (hDC == NULL) return;
  dc.FillSolidRect(&rc, m_clrBackground);
  if (!m_bmpHeader.IsEmpty()) {
    const CSize size = m_bmpHeader.GetSize();
    const RECT rcBitmap = {0, 0, size.cx, size.cy};
    if (dc.RectVisible(&rcBitmap))
      m_bmpHeader.DrawRect(hDC, rcBitmap, rcBitmap, SRCCOPY);
  }
  if (GetSafeHwnd() == NULL || m_strHeaderText.IsEmpty() || m_fontHeader.GetSafeHandle() == NULL)
    return;
  CWnd* pHeader = GetDlgItem(IDC_HEADER_TEXT);
  if (pHeader == NULL) return;
  RECT rcText = {0, 0, 0, 0};
  pHeader->GetWindowRect(&rcText);
  ScreenToClient(&rcText);
  // The platform may set the last glyph a pixel or two past the width it
  // measures; clipped at the control's edge, a header that fits loses the
  // right stroke of its last letter, so it may use two pixels of the band.
  rcText.right += 2;
  if (!dc.RectVisible(&rcText)) return;
  const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  const COLORREF clrOld = ::SetTextColor(hDC, m_clrText);
  const HGDIOBJ hOldFont = ::SelectObject(hDC, m_fontHeader.GetSafeHandle());
  ::DrawText(hDC, m_strHeaderText, m_strHeaderText.GetLength(), &rcText,
             DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  ::SelectObject(hDC, hOldFont);
  ::SetTextColor(hDC, clrOld);
  ::SetBkMode(hDC, nOldMode);
}

BOOL CExtRibbonOptionsPage::OnInitDialog() {
  CExtResizableDialog::OnInitDialog();
  SetGripperVisible(false);
  if (CWnd* pHeader = GetDlgItem(IDC_HEADER_TEXT)) {
    AnchorChildById(IDC_HEADER_TEXT, ANCHOR_TOP_LEFT, ANCHOR_TOP_RIGHT);
    CString strText;
    pHeader->GetWindowText(strText);
    if (!strText.IsEmpty()) {
      m_strHeaderText = strText;
      m_strPageTitle = strText;
    }
  }
  ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
  return TRUE;
}

LRESULT CExtRibbonOptionsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Errors go on to the framework's entry, which reports them.
  switch (message) {
    case WM_ERASEBKGND:
      return 0;
    case WM_PAINT: {
      CPaintDC dcPaint(this);
      RECT rcClient = {0, 0, 0, 0};
      GetClientRect(&rcClient);
      CExtMemoryDC dc(&dcPaint, &rcClient);
      PaintPageBackground(dc, rcClient);
      return 0;
    }
    default:
      return CExtResizableDialog::WindowProc(message, wParam, lParam);
  }
}
