// Construction of the painter parameter records, and the record operations
// that need no painter.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CWnd.h"
#include "uilib/painters/CExtPaintManagerDetail.h"

#include <tchar.h>

using painter_detail::kNoColor;

namespace {
LPCTSTR NeverNull(LPCTSTR psz) { return psz != NULL ? psz : _T(""); }
}  // namespace

// PUSH_BUTTON_DRAW_INFO -----------------------------------------------------------

CExtPaintManager::PUSH_BUTTON_DRAW_INFO::PUSH_BUTTON_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_rcButton(0, 0, 0, 0), m_pszText(_T("")),
      m_pIcon(NULL), m_nAlignFlags(8), m_hFont(NULL), m_nSysCommand(0),
      m_bHorizontal(false), m_bFlat(false), m_bHover(false), m_bPushed(false),
      m_bChecked(false), m_bIndeterminate(false), m_bEnabled(false),
      m_bDrawBorder(false), m_bFocus(false), m_bDefault(false),
      m_bDropDown(false), m_bTransparentBackground(false),
      m_bSeparatedDropDown(false), m_bNoDropDownArrow(false),
      m_bDropDownPushed(false), m_bMultiLine(false),
      m_clrTextDisabled(kNoColor), m_clrTextNormal(kNoColor),
      m_clrTextHover(kNoColor), m_clrTextPushed(kNoColor),
      m_clrIconEffect(kNoColor), m_clrBackground(kNoColor),
      // The default content alignment is not derived from the alignment
      // flags: centre both ways.
      m_nContentAlign(5), m_bPlainDisabledText(false),
      m_bForceRightToLeft(false), m_bRtlReading(false) {}

void CExtPaintManager::PUSH_BUTTON_DRAW_INFO::Init(
    CObject* pSource, bool bHorizontal, const RECT& rcButton, LPCTSTR pszText,
    CExtCmdIcon* pIcon, bool bFlat, bool bHover, bool bPushed,
    bool bIndeterminate, bool bEnabled, bool bDrawBorder, bool bFocus,
    bool bDefault, UINT nAlignFlags, HFONT hFont, bool bDropDown,
    UINT nSysCommand, bool bTransparentBackground) {
  m_pSource = pSource;
  m_lParam = 0;
  m_rcButton = rcButton;
  m_pszText = NeverNull(pszText);
  m_pIcon = pIcon;
  m_nAlignFlags = nAlignFlags;
  m_hFont = hFont;
  m_nSysCommand = nSysCommand;
  m_bHorizontal = bHorizontal;
  m_bFlat = bFlat;
  m_bHover = bHover;
  m_bPushed = bPushed;
  m_bChecked = false;
  m_bIndeterminate = bIndeterminate;
  m_bEnabled = bEnabled;
  m_bDrawBorder = bDrawBorder;
  m_bFocus = bFocus;
  m_bDefault = bDefault;
  m_bDropDown = bDropDown;
  m_bTransparentBackground = bTransparentBackground;
  m_bSeparatedDropDown = false;
  m_bNoDropDownArrow = false;
  m_bDropDownPushed = false;
  m_bMultiLine = false;
  m_clrTextDisabled = m_clrTextNormal = m_clrTextHover = m_clrTextPushed =
      kNoColor;
  m_clrIconEffect = m_clrBackground = kNoColor;
  // Centre along the button wins over end alignment; centre across adds the
  // vertical centring bit.
  m_nContentAlign = (nAlignFlags & 1) != 0 ? 1 : (nAlignFlags & 2);
  if ((nAlignFlags & 8) != 0) m_nContentAlign |= 4;
  m_bPlainDisabledText = false;
  m_bForceRightToLeft = false;
  m_bRtlReading = false;
}

// CHECK_RADIO_DRAW_INFO -----------------------------------------------------------

CExtPaintManager::CHECK_RADIO_DRAW_INFO::CHECK_RADIO_DRAW_INFO()
    : m_nGlyphState(0), m_pSource(NULL), m_lParam(0), m_rcItem(0, 0, 0, 0),
      m_pszText(_T("")), m_nAlignFlags(8), m_hFont(NULL),
      m_bGlyphOnRight(false), m_bMultiLine(false), m_bHover(false),
      m_bPushed(false), m_bEnabled(false), m_bFocus(false),
      m_bBackgroundPainted(false), m_clrTextDisabled(kNoColor),
      m_clrTextNormal(kNoColor), m_clrTextHover(kNoColor),
      m_clrTextPushed(kNoColor), m_clrBackground(kNoColor),
      m_rcGlyph(0, 0, 0, 0) {}

void CExtPaintManager::CHECK_RADIO_DRAW_INFO::Init(
    CObject* pSource, INT nGlyphState, bool bGlyphOnRight, bool bMultiLine,
    const RECT& rcItem, LPCTSTR pszText, bool bHover, bool bPushed,
    bool bEnabled, bool bFocus, UINT nAlignFlags, HFONT hFont,
    bool bBackgroundPainted) {
  m_nGlyphState = nGlyphState;
  m_pSource = pSource;
  m_lParam = 0;
  m_rcItem = rcItem;
  m_pszText = NeverNull(pszText);
  m_nAlignFlags = nAlignFlags;
  m_hFont = hFont;
  m_bGlyphOnRight = bGlyphOnRight;
  m_bMultiLine = bMultiLine;
  m_bHover = bHover;
  m_bPushed = bPushed;
  m_bEnabled = bEnabled;
  m_bFocus = bFocus;
  m_bBackgroundPainted = bBackgroundPainted;
  m_clrTextDisabled = m_clrTextNormal = m_clrTextHover = m_clrTextPushed =
      m_clrBackground = kNoColor;
}

// BAR_NC_BUTTON_DRAW_INFO ---------------------------------------------------------

CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO::BAR_NC_BUTTON_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_rcItem(0, 0, 0, 0), m_nGlyph(0),
      m_bHover(false), m_bPushed(false), m_bEnabled(false),
      m_bResizableBar(false), m_bBarActive(false), m_bFloating(false) {}

void CExtPaintManager::BAR_NC_BUTTON_DRAW_INFO::Init(
    CExtBarNcAreaButton* pSource, const RECT& rcItem, UINT nGlyph, bool bHover,
    bool bPushed, bool bEnabled, bool bResizableBar, bool bBarActive,
    bool bFloating) {
  m_pSource = pSource;
  m_lParam = 0;
  m_rcItem = rcItem;
  m_nGlyph = nGlyph;
  m_bHover = bHover;
  m_bPushed = bPushed;
  m_bEnabled = bEnabled;
  m_bResizableBar = bResizableBar;
  m_bBarActive = bBarActive;
  m_bFloating = bFloating;
}

// EDIT_FRAME_DRAW_INFO and COMBO_FRAME_DRAW_INFO ---------------------------------

CExtPaintManager::EDIT_FRAME_DRAW_INFO::EDIT_FRAME_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_rcItem(0, 0, 0, 0), m_bEditFrame(false),
      m_bHover(false), m_bEnabled(false), m_bFocus(false),
      m_bReadOnly(false) {}

void CExtPaintManager::EDIT_FRAME_DRAW_INFO::Init(CObject* pSource,
                                                  const RECT& rcItem,
                                                  bool bEditFrame, bool bHover,
                                                  bool bEnabled, bool bFocus,
                                                  bool bReadOnly) {
  m_pSource = pSource;
  m_lParam = 0;
  m_rcItem = rcItem;
  m_bEditFrame = bEditFrame;
  m_bHover = bHover;
  m_bEnabled = bEnabled;
  m_bFocus = bFocus;
  m_bReadOnly = bReadOnly;
}

CExtPaintManager::COMBO_FRAME_DRAW_INFO::COMBO_FRAME_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_rcItem(0, 0, 0, 0), m_bHover(false),
      m_bPushed(false), m_bEnabled(false), m_clrInner(kNoColor),
      m_clrBorder(kNoColor), m_clrBorderHot(kNoColor),
      m_bNoOuterBorder(false) {}

void CExtPaintManager::COMBO_FRAME_DRAW_INFO::Init(CObject* pSource,
                                                   const RECT& rcItem,
                                                   bool bHover, bool bPushed,
                                                   bool bEnabled) {
  m_pSource = pSource;
  m_lParam = 0;
  m_rcItem = rcItem;
  m_bHover = bHover;
  m_bPushed = bPushed;
  m_bEnabled = bEnabled;
  m_clrInner = m_clrBorder = m_clrBorderHot = kNoColor;
  m_bNoOuterBorder = false;
}

// MENU_ITEM_DRAW_INFO and MENU_ICON_AREA_DRAW_INFO --------------------------------

CExtPaintManager::MENU_ITEM_DRAW_INFO::MENU_ITEM_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_rcItem(0, 0, 0, 0),
      m_rcBackground(0, 0, 0, 0), m_nIconAreaWidth(0), m_pszText(_T("")),
      m_pszAccelText(_T("")), m_pszDescription(_T("")), m_pIcon(NULL),
      m_nCmdID(0), m_hFont(NULL), m_bPopup(false), m_bSelected(false),
      m_bChecked(false), m_bRadio(false), m_bExtraState(false),
      m_bEnabled(false), m_bRarelyUsed(false), m_bRarelyUsedPrev(false),
      m_bRarelyUsedNext(false), m_bRibbonAppMenu(false),
      m_bPopupArrowAsGlyph(false), m_bSplitPopup(false),
      m_bIconAreaCheckBox(false), m_bIconAreaCheckBoxChecked(false),
      m_rcInPlaceEdit(0, 0, 0, 0), m_bPopupOpen(false),
      m_clrIconEffect(kNoColor), m_clrText(kNoColor) {}

CExtPaintManager::MENU_ITEM_DRAW_INFO::MENU_ITEM_DRAW_INFO(
    CObject* pSource, const RECT& rcItem, const RECT& rcBackground,
    INT nIconAreaWidth, LPCTSTR pszText, LPCTSTR pszAccelText,
    CExtCmdIcon* pIcon, bool bPopup, bool bSelected, bool bChecked,
    bool bRadio, bool bExtraState, bool bEnabled, bool bRarelyUsed,
    bool bRarelyUsedPrev, bool bRarelyUsedNext, UINT nCmdID, HFONT hFont)
    : m_pSource(pSource), m_lParam(0), m_rcItem(rcItem),
      m_rcBackground(rcBackground), m_nIconAreaWidth(nIconAreaWidth),
      m_pszText(NeverNull(pszText)), m_pszAccelText(NeverNull(pszAccelText)),
      m_pszDescription(_T("")), m_pIcon(pIcon), m_nCmdID(nCmdID),
      m_hFont(hFont), m_bPopup(bPopup), m_bSelected(bSelected),
      m_bChecked(bChecked), m_bRadio(bRadio), m_bExtraState(bExtraState),
      m_bEnabled(bEnabled), m_bRarelyUsed(bRarelyUsed),
      m_bRarelyUsedPrev(bRarelyUsedPrev), m_bRarelyUsedNext(bRarelyUsedNext),
      m_bRibbonAppMenu(false), m_bPopupArrowAsGlyph(false),
      m_bSplitPopup(false), m_bIconAreaCheckBox(false),
      m_bIconAreaCheckBoxChecked(false), m_rcInPlaceEdit(0, 0, 0, 0),
      m_bPopupOpen(false), m_clrIconEffect(kNoColor), m_clrText(kNoColor) {}

CExtPaintManager::MENU_ICON_AREA_DRAW_INFO::MENU_ICON_AREA_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_pIcon1(NULL), m_pIcon2(NULL),
      m_rcCell(0, 0, 0, 0), m_rcIcon(0, 0, 0, 0), m_rcCaption(0, 0, 0, 0),
      m_rcCaptionClip(0, 0, 0, 0), m_bHot(false), m_bPushed(false),
      m_bTipStyle(false), m_bVerticalCaption(false),
      m_bPreferFirstIcon(false), m_bTipFrameOnly(false),
      m_bCaptionBottomToTop(false), m_hCaptionFont(NULL) {}

// Bar records ---------------------------------------------------------------------

CExtPaintManager::GRIPPER_DRAW_INFO::GRIPPER_DRAW_INFO(
    CObject* pSource, const RECT& rcGripper, const RECT& rcText, bool bActive,
    bool bFloating, bool bHorz, bool bCaptionBar, LPCTSTR pszCaption,
    bool bRtlReading)
    : m_pSource(pSource), m_lParam(0), m_rcGripper(rcGripper),
      m_rcText(rcText), m_bActive(bActive), m_bFloating(bFloating),
      m_bHorz(bHorz), m_bCaptionBar(bCaptionBar),
      m_pszCaption(NeverNull(pszCaption)), m_bBackgroundPainted(false),
      m_bRtlReading(bRtlReading) {}

CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO::CONTROL_BAR_FRAME_DRAW_INFO(
    CObject* pSource, const RECT& rcOuter, const RECT& rcInner, bool bActive,
    bool bFloatingFrame, bool bResizable, bool bResizableDocked)
    : m_pSource(pSource), m_lParam(0), m_rcOuter(rcOuter), m_rcInner(rcInner),
      m_bActive(bActive), m_bFloatingFrame(bFloatingFrame),
      m_bResizable(bResizable), m_bResizableDocked(bResizableDocked) {}

CExtPaintManager::CONTROL_BAR_BORDERS_DRAW_INFO::CONTROL_BAR_BORDERS_DRAW_INFO(
    CControlBar* pBar, INT eKind, DWORD dwStyle, const RECT& rc)
    : m_pBar(pBar), m_lParam(0), m_eKind(eKind), m_dwStyle(dwStyle), m_rc(rc) {}

// INHERITED_BACKGROUND_REQUEST ------------------------------------------------------

CExtPaintManager::INHERITED_BACKGROUND_REQUEST::INHERITED_BACKGROUND_REQUEST(
    bool bClientArea, CDC* pDC, CWnd* pWnd, INT_PTR nReserved, LPARAM lParam)
    : m_bClientArea(bClientArea), m_bPainted(false), m_bCancel(false),
      m_hWndPaintedBy(NULL), m_pDC(pDC), m_pWnd(pWnd), m_nReserved(nReserved),
      m_lParam(lParam) {}

CRect CExtPaintManager::INHERITED_BACKGROUND_REQUEST::GetTargetRect() const {
  CRect rc(0, 0, 0, 0);
  HWND hWnd = m_pWnd->GetSafeHwnd();
  if (hWnd == NULL || !::IsWindow(hWnd)) return rc;
  if (m_bClientArea) {
    ::GetClientRect(hWnd, &rc);
  } else {
    ::GetWindowRect(hWnd, &rc);
    rc.OffsetRect(-rc.left, -rc.top);
  }
  return rc;
}

// PAINTSCROLLBARDATA ---------------------------------------------------------------

CExtPaintManager::PAINTSCROLLBARDATA::~PAINTSCROLLBARDATA() {}

INT CExtPaintManager::PAINTSCROLLBARDATA::HitTest(const POINT& pt) const {
  if (m_rcBar.IsRectEmpty()) return -1;
  static const INT kHitOrder[] = {1, 2, 3, 4, 5};
  for (INT nPart : kHitOrder) {
    const CRect rc = GetPartRect(nPart);
    if (!rc.IsRectEmpty() && rc.PtInRect(pt)) return nPart;
  }
  return -1;
}

INT CExtPaintManager::PAINTSCROLLBARDATA::HitTestAndStore(const POINT& pt) {
  m_nHotPart = HitTest(pt);
  return m_nHotPart;
}

CRect CExtPaintManager::PAINTSCROLLBARDATA::GetPartRect(INT nPart) const {
  switch (nPart) {
    case 1:
      return m_rcButtonFirst;
    case 2:
      return m_rcButtonSecond;
    case 3:
      return m_rcThumb;
    case 4:
      return m_rcPageBefore;
    case 5:
      return m_rcPageAfter;
    default:
      return CRect(0, 0, 0, 0);
  }
}

CRect CExtPaintManager::PAINTSCROLLBARDATA::GetCurrentPartRect() const {
  return GetPartRect(m_nHotPart);
}

// SCROLLBARSKINDATA ----------------------------------------------------------------

CExtPaintManager::SCROLLBARSKINDATA::SCROLLBARSKINDATA() { Empty(); }

CExtPaintManager::SCROLLBARSKINDATA::~SCROLLBARSKINDATA() { Empty(); }

void CExtPaintManager::SCROLLBARSKINDATA::Empty() {
  m_bmpBackground.Empty();
  m_rcBackgroundPadding.SetRectEmpty();
  m_rcContentMargins.SetRectEmpty();
  for (INT i = 0; i < ENTRY_COUNT; ++i) {
    m_arrPartPadding[i].SetRectEmpty();
    m_arrPartBmp[i].Empty();
    m_arrPartColor[i] = kNoColor;
  }
}

const CExtBitmapCache& CExtPaintManager::SCROLLBARSKINDATA::GetPartBitmap(
    INT nState, INT nPart, RECT* pPadding, COLORREF* pColor) const {
  // Out-of-range codes fall back to the first entry rather than reading
  // outside the tables.
  if (nState < 0 || nState >= STATE_COUNT) nState = 0;
  if (nPart < 0 || nPart >= PART_COUNT) nPart = 0;
  for (;;) {
    const INT nIndex = EntryIndex(nState, nPart);
    if (pColor != NULL) *pColor = m_arrPartColor[nIndex];
    if (pPadding != NULL) *pPadding = m_arrPartPadding[nIndex];
    if (!m_arrPartBmp[nIndex].IsEmpty() || nState == 0)
      return m_arrPartBmp[nIndex];
    // Keep the colour found so far; look further down only for a missing one.
    if (pColor != NULL && *pColor != kNoColor) pColor = NULL;
    --nState;
  }
}

// TEXT_FIELD_DRAW_INFO ---------------------------------------------------------------

CExtPaintManager::TEXT_FIELD_DRAW_INFO::TEXT_FIELD_DRAW_INFO()
    : m_pSource(NULL), m_lParam(0), m_nDrawTextFlags(DT_SINGLELINE | DT_NOPREFIX),
      m_rcButton(0, 0, 0, 0), m_rcTextField(0, 0, 0, 0), m_bComboField(false),
      m_bHighlighted(false), m_bPushed(false), m_bEnabled(false) {}

void CExtPaintManager::TEXT_FIELD_DRAW_INFO::Init(
    CExtBarButton* pSource, LPCTSTR pszText, const RECT& rcButton,
    const RECT& rcTextField, bool bComboField, bool bHighlighted, bool bPushed,
    bool bEnabled) {
  m_pSource = pSource;
  m_lParam = 0;
  m_nDrawTextFlags = DT_SINGLELINE | DT_NOPREFIX;
  m_sText = NeverNull(pszText);
  m_rcButton = rcButton;
  m_rcTextField = rcTextField;
  m_bComboField = bComboField;
  m_bHighlighted = bHighlighted;
  m_bPushed = bPushed;
  m_bEnabled = bEnabled;
}
