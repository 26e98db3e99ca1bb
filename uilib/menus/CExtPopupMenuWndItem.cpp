// CExtPopupMenuWnd::MENUITEMDATA: the item record, its command binding, its
// texts and mnemonic, and measuring one item with the painter.

#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManager.h"

namespace {

// The one empty icon handed out where an item or index has none.
CExtCmdIcon& SharedEmptyIcon() {
  static CExtCmdIcon icon;
  if (!icon.IsEmpty()) icon.Empty();  // a caller may have painted into it
  return icon;
}

// Upper case through the system's character upper-casing.
INT UpperChar(TCHAR ch) {
  // CharUpper takes a single character in the low word of the pointer.
  const UINT_PTR nChar = static_cast<BYTE>(ch);
  return static_cast<INT>(
      static_cast<BYTE>(reinterpret_cast<UINT_PTR>(::CharUpperA(reinterpret_cast<LPSTR>(nChar)))));
}

CString WithoutAmpersands(const CString& sText) {
  CString sResult(sText);
  sResult.Remove('&');
  return sResult;
}

// DrawText's measure of a text in the font on a screen DC.
// The context items are measured in: one memory context of the screen's
// kind per thread, which measures text as the screen's own does; getting and
// giving back the screen's context for every item costs far more than the
// measuring (null when none can be made).
HDC MeasuringDC() {
  struct Holder {
    HDC hDC = NULL;
    ~Holder() {
      if (hDC != NULL) ::DeleteDC(hDC);
    }
  };
  static thread_local Holder holder;
  if (holder.hDC == NULL) holder.hDC = ::CreateCompatibleDC(NULL);
  return holder.hDC;
}

CSize MeasureText(HDC hDC, const CString& sText, UINT nFormat) {
  RECT rc = {0, 0, 0, 0};
  if (nFormat & DT_SINGLELINE) {
    ::DrawTextA(hDC, sText.IsEmpty() ? " " : LPCSTR(sText), -1, &rc,
                nFormat | DT_CALCRECT | DT_NOPREFIX);
    if (sText.IsEmpty()) rc.right = 0;
  } else {
    rc.right = 0x7FFF;
    ::DrawTextA(hDC, sText, -1, &rc, nFormat | DT_CALCRECT | DT_NOPREFIX);
  }
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

}  // namespace

// Construction and copying

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(CExtPopupMenuWnd* pOwner)
    : m_pCmdNode(NULL),
      m_pSubMenu(NULL),
      m_nIndex(INDEX_NOT_PLACED),
      m_nCmdID(0),
      m_nWidth(0),
      m_nHeight(0),
      m_rcOuter{0, 0, 0, 0},
      m_rcInner{0, 0, 0, 0},
      m_nIconAreaWidth(0),
      m_nIndentLeft(-1),
      m_nIndentTop(-1),
      m_nIndentRight(-1),
      m_nIndentBottom(-1),
      m_nFlags1(0),
      m_nFlags2(F2_ENABLED),
      m_nFlags3(0),
      m_pfnCommandCallback(NULL),
      m_pfnClickCallback(NULL),
      m_nMnemonic(0),
      m_hWndCmdReceiver(NULL),
      m_pInplaceWnd(NULL),
      m_pInplaceText(NULL),
      m_pfnInplaceValidate(NULL),
      m_pfnInplaceCommit(NULL),
      m_pfnInplaceHook(NULL),
      m_lParamInplaceCookie(0),
      m_nInplaceWidth(0),
      m_nInplaceFlags(FI_ENABLED),
      m_nOwnerValue(0),
      m_pOwner(pOwner) {}

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(const MENUITEMDATA& other) : MENUITEMDATA() {
  CopyFrom(other, true);
}

CExtPopupMenuWnd::MENUITEMDATA::MENUITEMDATA(MENUITEMDATA&& other) : MENUITEMDATA() {
  CopyFrom(other, true);
}

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::MENUITEMDATA::operator=(
    const MENUITEMDATA& other) {
  if (this != &other) CopyFrom(other, false);
  return *this;
}

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::MENUITEMDATA::operator=(MENUITEMDATA&& other) {
  if (this != &other) CopyFrom(other, true);
  return *this;
}

CExtPopupMenuWnd::MENUITEMDATA::~MENUITEMDATA() {}

void CExtPopupMenuWnd::MENUITEMDATA::CopyFrom(const MENUITEMDATA& other, bool bAll) {
  m_pCmdNode = other.m_pCmdNode;
  m_pSubMenu = other.m_pSubMenu;
  m_nIndex = other.m_nIndex;
  m_nCmdID = other.m_nCmdID;
  m_sText = other.m_sText;
  m_sAccelText = other.m_sAccelText;
  m_sDescription = other.m_sDescription;
  m_icon.AssignFrom(other.m_icon);
  m_nWidth = other.m_nWidth;
  m_nHeight = other.m_nHeight;
  m_rcOuter = other.m_rcOuter;
  m_rcInner = other.m_rcInner;
  m_nIconAreaWidth = other.m_nIconAreaWidth;
  if (bAll) {
    m_sTipText = other.m_sTipText;
    m_nIndentLeft = other.m_nIndentLeft;
    m_nIndentTop = other.m_nIndentTop;
    m_nIndentRight = other.m_nIndentRight;
    m_nIndentBottom = other.m_nIndentBottom;
  }
  m_nFlags1 = other.m_nFlags1;
  m_nFlags2 = other.m_nFlags2;
  m_nFlags3 = BYTE((m_nFlags3 & ~F3_RECORD_BITS) | (other.m_nFlags3 & F3_RECORD_BITS));
  m_pfnCommandCallback = other.m_pfnCommandCallback;
  m_pfnClickCallback = other.m_pfnClickCallback;
  m_nMnemonic = other.m_nMnemonic;
  m_hWndCmdReceiver = other.m_hWndCmdReceiver;
  m_pInplaceWnd = other.m_pInplaceWnd;
  m_pInplaceText = other.m_pInplaceText;
  m_pfnInplaceValidate = other.m_pfnInplaceValidate;
  m_pfnInplaceCommit = other.m_pfnInplaceCommit;
  m_pfnInplaceHook = other.m_pfnInplaceHook;
  m_lParamInplaceCookie = other.m_lParamInplaceCookie;
  m_nInplaceWidth = other.m_nInplaceWidth;
  m_nInplaceFlags = other.m_nInplaceFlags;
  m_sInplaceText = other.m_sInplaceText;
  m_nOwnerValue = other.m_nOwnerValue;
  m_pOwner = other.m_pOwner;
}

// Command binding

LPCTSTR CExtPopupMenuWnd::MENUITEMDATA::GetProfileName() const {
  return g_CmdManager->FindProfileNameOfWindow(m_hWndCmdReceiver);
}

CExtCmdItem* CExtPopupMenuWnd::MENUITEMDATA::GetCmdItem() const {
  if (IsSeparator() || IsUnbound()) return NULL;
  if ((m_pCmdNode != NULL &&
       (m_pCmdNode->GetFlags() &
        (CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN | CExtCustomizeCmdTreeNode::FLAG_COLOR |
         CExtCustomizeCmdTreeNode::FLAG_UNDO_REDO)) != 0) ||
      IsInplaceEdit()) {
    if (m_pCmdNode == NULL) return NULL;
    const bool bEffective =
        (m_pCmdNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) != 0;
    return g_CmdManager->FindCommand(GetProfileName(), m_pCmdNode->GetCmdId(bEffective));
  }
  if (IsPopup()) return NULL;
  return g_CmdManager->FindCommand(GetProfileName(), m_nCmdID);
}

UINT CExtPopupMenuWnd::MENUITEMDATA::GetCmdID() const {
  if (!IsPopup()) return m_nCmdID;
  if (m_pCmdNode == NULL) return 0;
  const DWORD dwFlags = m_pCmdNode->GetFlags();
  if ((dwFlags & CExtCustomizeCmdTreeNode::FLAG_COLOR) != 0) return 0;
  if ((dwFlags & CExtCustomizeCmdTreeNode::FLAG_UNDO_REDO) != 0) return m_pCmdNode->GetCmdId(true);
  if ((dwFlags & CExtCustomizeCmdTreeNode::FLAG_DROP_DOWN) == 0) return 0;
  const CExtCmdItem* pCmdItem =
      g_CmdManager->FindCommand(GetProfileName(), m_pCmdNode->GetCmdId(true));
  return pCmdItem != NULL ? pCmdItem->m_nCmdID : ID_SUBMENU;
}

bool CExtPopupMenuWnd::MENUITEMDATA::IsEnabled() const {
  if (IsPopup()) {
    if (IsPopupDisabled()) return false;
    if (GetCmdItem() == NULL) return true;
  } else if (IsSeparator()) {
    return false;
  }
  return (m_nFlags2 & (F2_ENABLED_ALWAYS | F2_ENABLED)) != 0;
}

bool CExtPopupMenuWnd::MENUITEMDATA::IsExecutable() const {
  if (IsSeparator() || IsInplaceEdit()) return false;
  if (!IsPopup()) return true;
  if (m_pCmdNode == NULL || (m_pCmdNode->GetFlags() & CExtCustomizeCmdTreeNode::FLAG_COLOR) != 0)
    return false;
  return g_CmdManager->FindCommand(GetProfileName(), m_pCmdNode->GetCmdId(true)) != NULL;
}

bool CExtPopupMenuWnd::MENUITEMDATA::AreAllSubItemsHidden() const {
  if (IsUnbound() || m_pSubMenu == NULL) return false;
  return m_pSubMenu->AreAllItemsHidden();
}

// Flags with a previous value

bool CExtPopupMenuWnd::MENUITEMDATA::Enable(bool bOn) {
  const bool bOld = IsEnabledBit();
  if (!IsSeparator()) SetFlag(m_nFlags2, F2_ENABLED, bOn);
  return bOld;
}

bool CExtPopupMenuWnd::MENUITEMDATA::Check(bool bOn) {
  const bool bOld = IsChecked();
  SetFlag(m_nFlags2, F2_CHECKED, bOn);
  return bOld;
}

bool CExtPopupMenuWnd::MENUITEMDATA::SetRadio(bool bOn) {
  const bool bOld = IsRadio();
  SetFlag(m_nFlags2, F2_RADIO, bOn);
  return bOld;
}

bool CExtPopupMenuWnd::MENUITEMDATA::SetIndeterminate(bool bOn) {
  const bool bOld = IsIndeterminate();
  SetFlag(m_nFlags2, F2_INDETERMINATE, bOn);
  return bOld;
}

void CExtPopupMenuWnd::MENUITEMDATA::SetCompact(bool bOn) {
  if (IsCompact() == bOn) return;
  SetFlag(m_nFlags1, F1_COMPACT, bOn);
  MeasureItem();
}

void CExtPopupMenuWnd::MENUITEMDATA::SetDefault(bool bOn) {
  if (IsDefault() == bOn) return;
  SetFlag(m_nFlags1, F1_DEFAULT, bOn);
  MeasureItem();
}

// Texts

bool CExtPopupMenuWnd::MENUITEMDATA::SetText(LPCTSTR lpszText) {
  if (IsSeparator()) return true;
  m_sText = lpszText != NULL ? lpszText : "";
  const int nTab = m_sText.Find('\t');
  if (nTab >= 0) {
    m_sAccelText = m_sText.Mid(nTab + 1);
    m_sText = m_sText.Left(nTab);
  }
  return true;
}

void CExtPopupMenuWnd::MENUITEMDATA::SetTextOnly(LPCTSTR lpszText) {
  if (!IsSeparator()) m_sText = lpszText != NULL ? lpszText : "";
}

void CExtPopupMenuWnd::MENUITEMDATA::SetAccelText(LPCTSTR lpszText) {
  if (!IsSeparator()) m_sAccelText = lpszText != NULL ? lpszText : "";
}

bool CExtPopupMenuWnd::MENUITEMDATA::SetAccelTextAlways(LPCTSTR lpszText) {
  m_sAccelText = lpszText != NULL ? lpszText : "";
  return true;
}

void CExtPopupMenuWnd::MENUITEMDATA::SetDescriptionText(LPCTSTR lpszText) {
  m_sDescription = lpszText != NULL ? lpszText : "";
}

void CExtPopupMenuWnd::MENUITEMDATA::GetTipText(CString& sTipText) const {
  sTipText.Empty();
  if (IsSeparator() || IsPopup()) return;
  if (!m_sTipText.IsEmpty()) {
    sTipText = m_sTipText;
    return;
  }
  const CExtCmdItem* pCmdItem = GetCmdItem();
  if (pCmdItem == NULL) return;
  const UINT nStringId = CExtPopupMenuWnd::SystemCommandPromptId(pCmdItem->m_nCmdID);
  if (nStringId != 0 && g_ResourceManager->LoadStringById(sTipText, nStringId)) {
    const int nLineFeed = sTipText.ReverseFind('\n');
    if (nLineFeed >= 0) sTipText = sTipText.Left(nLineFeed);
    return;
  }
  sTipText = pCmdItem->m_sTipStatus;
}

void CExtPopupMenuWnd::MENUITEMDATA::UpdateMnemonic() {
  m_nMnemonic = 0;
  if (IsSeparator() || m_sText.IsEmpty()) return;
  const int nAmp = m_sText.Find('&');
  if (nAmp < 0) {
    if (g_bFirstLetterMnemonic) m_nMnemonic = UpperChar(m_sText[0]);
    return;
  }
  if (nAmp == m_sText.GetLength() - 1) return;
  m_nMnemonic = UpperChar(m_sText[nAmp + 1]);
}

// Icons

CExtCmdIcon* CExtPopupMenuWnd::MENUITEMDATA::GetIconPtr() const {
  if (IsSeparator()) return NULL;
  if (!m_icon.IsEmpty()) return const_cast<CExtCmdIcon*>(&m_icon);
  // A node chooses its own menu picture: a ribbon node its large one, which
  // the profile (holding the small one) does not know.
  if (m_pCmdNode != NULL)
    return const_cast<CExtCmdIcon*>(
        m_pCmdNode->GetMenuIcon(g_CmdManager->FindCommand(GetProfileName(), m_pCmdNode->GetCmdId(true))));
  if (IsPopup() || IsUnbound()) return NULL;
  return g_CmdManager->FindCommandIcon(GetProfileName(), m_nCmdID);
}

CExtCmdIcon& CExtPopupMenuWnd::MENUITEMDATA::GetIcon() const {
  CExtCmdIcon* pIcon = GetIconPtr();
  return pIcon != NULL ? *pIcon : SharedEmptyIcon();
}

bool CExtPopupMenuWnd::MENUITEMDATA::SetIcon(const CExtCmdIcon& icon) {
  if (!IsPopup() && !IsUnbound()) return false;
  if (icon.IsEmpty())
    m_icon.Empty();
  else
    m_icon.AssignFrom(icon);
  return true;
}

// Kinds

void CExtPopupMenuWnd::MENUITEMDATA::SetSeparator(INT nIndex) {
  if (IsSeparator()) return;
  if (IsPopup()) DestroySubMenu();
  m_sText.Empty();
  m_nCmdID = 0;
  m_nIndex = nIndex;
  MeasureItem();
}

void CExtPopupMenuWnd::MENUITEMDATA::SetPopup(INT nIndex, LPCTSTR lpszText, const CExtCmdIcon& icon,
                                              CExtPopupMenuWnd* pPopup) {
  m_nIndex = nIndex;
  if (pPopup != NULL) {
    m_pSubMenu = pPopup;
    pPopup->m_hWndCmdReceiver = m_hWndCmdReceiver;
  } else {
    CreateSubMenu();
  }
  m_nCmdID = ID_SUBMENU;
  m_sText.Empty();
  m_sAccelText.Empty();
  SetText(lpszText);
  if (icon.IsEmpty())
    m_icon.Empty();
  else
    m_icon.AssignFrom(icon);
  MeasureItem();
}

void CExtPopupMenuWnd::MENUITEMDATA::CreateSubMenu() {
  m_pSubMenu = new CExtPopupMenuWnd;
  m_pSubMenu->m_hWndCmdReceiver = m_hWndCmdReceiver;
}

void CExtPopupMenuWnd::MENUITEMDATA::DestroySubMenu() {
  if (IsPopup() || IsUnbound()) m_icon.Empty();
  if (m_pSubMenu == NULL) return;
  CExtPopupMenuWnd* pSubMenu = m_pSubMenu;
  m_pSubMenu = NULL;
  if (pSubMenu->GetSafeHwnd() != NULL && ::IsWindow(pSubMenu->GetSafeHwnd()))
    pSubMenu->DestroyWindow();
  delete pSubMenu;
}

bool CExtPopupMenuWnd::MENUITEMDATA::UpdateFromCmdItem(const CExtCmdItem* pCmdItem, INT nIndex) {
  const UINT nCmdID = pCmdItem != NULL ? pCmdItem->m_nCmdID : 0;
  if (nCmdID == 0 || (nCmdID & 0x80000000) != 0) {
    m_nCmdID = 0;
    m_sText.Empty();
    m_nIndex = INDEX_NOT_PLACED;
    MeasureItem();
    return false;
  }
  m_nCmdID = nCmdID;
  if (nIndex >= 0) m_nIndex = nIndex;
  m_sText = pCmdItem->m_sMenuText;
  m_sAccelText = pCmdItem->m_sAccelText;
  UpdateMnemonic();
  MeasureItem();
  return true;
}

bool CExtPopupMenuWnd::MENUITEMDATA::UpdateFromMenuItem(HWND hWndCmdReceiver, HMENU hMenu, INT nPos,
                                                        bool bNoRefToCmdMngr) {
  char szText[1025] = "";
  MENUITEMINFOA mii = {};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
  mii.dwTypeData = szText;
  mii.cch = sizeof(szText) - 1;
  if (hMenu == NULL || !::GetMenuItemInfoA(hMenu, UINT(nPos), TRUE, &mii)) return false;
  m_nIndex = nPos;
  if ((mii.fType & MFT_SEPARATOR) != 0) {
    m_sText.Empty();
    m_nCmdID = 0;
    MeasureItem();
    return true;
  }
  SetDefault((mii.fState & MFS_DEFAULT) != 0);
  CString sText(szText);
  if (mii.hSubMenu == NULL) {
    if (INT(mii.wID) <= 0) return false;
    m_nCmdID = mii.wID;
    if (bNoRefToCmdMngr) {
      SetUnbound(true);
      Enable((mii.fState & (MFS_GRAYED | MFS_DISABLED)) == 0);
      Check((mii.fState & MFS_CHECKED) != 0);
    } else {
      const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(
          g_CmdManager->FindProfileNameOfWindow(hWndCmdReceiver), m_nCmdID);
      if (pCmdItem == NULL) return false;
      if (!pCmdItem->m_sMenuText.IsEmpty())
        sText = pCmdItem->m_sMenuText;
      else if (!pCmdItem->m_sToolbarText.IsEmpty())
        sText = pCmdItem->m_sToolbarText;
      m_sAccelText = pCmdItem->m_sAccelText;
    }
  } else {
    CreateSubMenu();
    m_nCmdID = ID_SUBMENU;
  }
  SetText(sText);
  MeasureItem();
  return true;
}

// In-place field

void CExtPopupMenuWnd::MENUITEMDATA::SetInplaceEdit(CString* pText,
                                                    PFN_INPLACE_VALIDATE pfnValidate,
                                                    PFN_INPLACE_COMMIT pfnCommit,
                                                    PFN_INPLACE_HOOK pfnHook, LPARAM lParamCookie,
                                                    INT nFieldWidth) {
  m_pInplaceText = pText;
  m_pfnInplaceValidate = pfnValidate;
  m_pfnInplaceCommit = pfnCommit;
  m_pfnInplaceHook = pfnHook;
  m_lParamInplaceCookie = lParamCookie;
  m_nInplaceWidth = nFieldWidth;
}

CString CExtPopupMenuWnd::MENUITEMDATA::GetInplaceText() const {
  if (!IsInplaceEdit()) return CString();
  if ((m_nInplaceFlags & FI_OWN_TEXT) != 0) return m_sInplaceText;
  return *m_pInplaceText;
}

void CExtPopupMenuWnd::MENUITEMDATA::SetInplaceEditText(LPCTSTR lpszText) {
  SetFlag(m_nInplaceFlags, FI_OWN_TEXT, false);
  m_sInplaceText.Empty();
  if (!IsInplaceEdit() || lpszText == NULL) return;
  m_sInplaceText = lpszText;
  SetFlag(m_nInplaceFlags, FI_OWN_TEXT, true);
}

CRect CExtPopupMenuWnd::MENUITEMDATA::CalcInplaceEditRect(const RECT& rcItem,
                                                          bool bRightToLeft) const {
  CRect rc(rcItem);
  rc.DeflateRect(0, 2);
  if (bRightToLeft) {
    rc.left += 1;
    rc.right = rc.left + m_nInplaceWidth;
  } else {
    rc.right -= 1;
    rc.left = rc.right - m_nInplaceWidth;
  }
  if (IsPopup()) {
    const INT nButton = g_PaintManager.GetManager()->GetTextFieldDropButtonWidth(m_pOwner);
    if (bRightToLeft)
      rc.OffsetRect(nButton, 0);
    else
      rc.OffsetRect(-nButton, 0);
  }
  return rc;
}

// Geometry

INT CExtPopupMenuWnd::MENUITEMDATA::GetWidthWithIndents() const {
  RECT rcIndents;
  GetEffectiveIndents(rcIndents);
  return m_nWidth + rcIndents.left + rcIndents.right;
}

void CExtPopupMenuWnd::MENUITEMDATA::GetIndents(RECT& rcIndents) const {
  ::SetRect(&rcIndents, m_nIndentLeft, m_nIndentTop, m_nIndentRight, m_nIndentBottom);
}

void CExtPopupMenuWnd::MENUITEMDATA::SetIndents(INT nLeft, INT nTop, INT nRight, INT nBottom) {
  m_nIndentLeft = nLeft;
  m_nIndentTop = nTop;
  m_nIndentRight = nRight;
  m_nIndentBottom = nBottom;
}

void CExtPopupMenuWnd::MENUITEMDATA::GetEffectiveIndents(RECT& rcIndents) const {
  rcIndents.left = m_nIndentLeft < 0 ? 1 : m_nIndentLeft;
  rcIndents.top = m_nIndentTop < 0 ? 0 : m_nIndentTop;
  rcIndents.right = m_nIndentRight < 0 ? 1 : m_nIndentRight;
  rcIndents.bottom = m_nIndentBottom < 0 ? 1 : m_nIndentBottom;
}

CExtPopupMenuWnd::MENUITEMDATA::PFN_COMMAND_CALLBACK
CExtPopupMenuWnd::MENUITEMDATA::GetCommandCallback() const {
  return IsSeparator() ? NULL : m_pfnCommandCallback;
}

// Measuring

void CExtPopupMenuWnd::MENUITEMDATA::MeasureItem(CExtPaintManager* pPM) {
  if (pPM == NULL) pPM = g_PaintManager.GetManager();
  const bool bCompact = IsCompact();
  auto Scale = [pPM](INT nValue) { return pPM->ScaleForDpi(nValue, 0); };
  m_nIconAreaWidth = bCompact ? 0 : Scale(16);
  if (IsSeparator()) {
    m_nWidth = 0;
    m_nHeight = pPM->GetSeparatorExtraHeight();
    return;
  }
  CExtCmdIcon* pIcon = GetIconPtr();
  if (pIcon != NULL && pIcon->IsEmpty()) pIcon = NULL;
  bool bTextMeasured = false;
  if (pIcon != NULL && IsIconOnly()) {
    m_nWidth = 0;
    m_nHeight = 0;
  } else {
    // Text, description and the tall style.
    UpdateMnemonic();
    CString sMeasured(m_sText);
    if (!IsInplaceEdit() && !bCompact) sMeasured += m_sAccelText;
    sMeasured = WithoutAmpersands(sMeasured);
    bTextMeasured = !sMeasured.IsEmpty();
    HDC hMeasuringDC = MeasuringDC();
    HDC hDC = hMeasuringDC != NULL ? hMeasuringDC : ::GetDC(NULL);
    CFont& font = IsDefault() ? pPM->m_FontBold : pPM->m_FontNormal;
    HGDIOBJ hOldFont =
        ::SelectObject(hDC, font.GetSafeHandle() != NULL ? font.GetSafeHandle()
                                                         : ::GetStockObject(DEFAULT_GUI_FONT));
    const CSize sizeText = MeasureText(hDC, sMeasured, DT_SINGLELINE | DT_LEFT);
    m_nWidth = sizeText.cx;
    m_nHeight = sizeText.cy;
    if (!m_sDescription.IsEmpty()) {
      const CSize sizeDescription = MeasureText(hDC, m_sDescription, DT_LEFT);
      m_nWidth = std::max(m_nWidth, INT(sizeDescription.cx));
      m_nHeight += sizeDescription.cy + 2;
    } else if (IsTall()) {
      m_nHeight *= 2;
    }
    ::SelectObject(hDC, hOldFont);
    if (hMeasuringDC == NULL) ::ReleaseDC(NULL, hDC);
    m_nWidth += 4;
    m_nHeight += 4;
  }
  if (IsDefault()) m_nWidth += 5;

  // Icon column.
  INT cxIcon = 0, cyIcon = 0;
  if (pIcon != NULL && !(bCompact && IsInplaceEdit())) {
    const CSize sizeIcon = pIcon->GetSize();
    cxIcon = Scale(sizeIcon.cx);
    cyIcon = Scale(sizeIcon.cy);
    if (g_bUseLargeIcons) {
      cxIcon *= 2;
      cyIcon *= 2;
    }
    cxIcon = std::max(cxIcon, Scale(16));
    cyIcon = std::max(cyIcon, Scale(16));
    if (cxIcon <= Scale(18) && cyIcon < cxIcon) cyIcon = cxIcon;
    if (bCompact)
      m_nWidth += cxIcon + Scale(4);
    else
      m_nIconAreaWidth = std::max(m_nIconAreaWidth, cxIcon);
    m_nHeight = std::max(m_nHeight, cyIcon + Scale(4));
  }
  m_nHeight = std::max(m_nHeight, Scale(22));
  if (!bCompact) {
    // A square column at least as tall as the item; with a click callback
    // room for the icon and the check box side by side.
    m_nIconAreaWidth = std::max(cxIcon, m_nHeight);
    if (HasClickCallback()) m_nIconAreaWidth = m_nIconAreaWidth * 2 + Scale(4);
    m_nIconAreaWidth += Scale(2);
    m_nWidth += 26;
  } else if (cxIcon == 0) {
    m_nHeight -= 2;
  }

  if (IsInplaceEdit()) {
    m_nWidth += m_nInplaceWidth;
    if (!bCompact) {
      m_nWidth += 12;
      if (g_bUseLargeIcons)
        m_nWidth += m_nIconAreaWidth;
      else
        m_nHeight -= 2;
    }
  } else if (bCompact) {
    if (IsPopup()) m_nWidth += bTextMeasured ? 15 : 12;
    m_nWidth += 2;
  } else {
    m_nWidth += m_nIconAreaWidth + 16;
  }
  if (bCompact) {
    SIZE sizeExtra = {0, 0};
    pPM->GetBarButtonExtraSize(sizeExtra, NULL);
    m_nHeight = std::max(m_nHeight, INT(sizeExtra.cy));
    if (pPM->GetThemeNameStringId() == 29914)
      m_nWidth += sizeExtra.cx;
    else
      m_nWidth = std::max(m_nWidth, INT(sizeExtra.cx));
  }
}

// CExtPopupMenuWnd: the items by index ------------------------------------------

BYTE CExtPopupMenuWnd::g_bFirstLetterMnemonic = 0;
BYTE CExtPopupMenuWnd::g_bUseLargeIcons = 0;

INT CExtPopupMenuWnd::GetItemCount() const { return static_cast<INT>(m_arrItems.GetSize()); }

CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::GetItemAt(INT nIndex) {
  if (nIndex < 0 || nIndex >= GetItemCount()) AfxThrowInvalidArgException();
  return m_arrItems[nIndex];
}

const CExtPopupMenuWnd::MENUITEMDATA& CExtPopupMenuWnd::GetItemAt(INT nIndex) const {
  return const_cast<CExtPopupMenuWnd*>(this)->GetItemAt(nIndex);
}

CExtPopupMenuWnd::MENUITEMDATA* CExtPopupMenuWnd::ItemOrNull(INT nIndex) {
  return nIndex >= 0 && nIndex < GetItemCount() ? &m_arrItems[nIndex] : NULL;
}

const CExtPopupMenuWnd::MENUITEMDATA* CExtPopupMenuWnd::ItemOrNull(INT nIndex) const {
  return nIndex >= 0 && nIndex < GetItemCount() ? &m_arrItems[nIndex] : NULL;
}

UINT CExtPopupMenuWnd::GetItemCmdID(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL ? pItem->GetCmdID() : 0;
}

CExtCmdIcon& CExtPopupMenuWnd::GetItemIcon(INT nIndex) {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL ? pItem->GetIcon() : SharedEmptyIcon();
}

CString CExtPopupMenuWnd::GetItemText(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL ? CString(pItem->GetText()) : CString();
}

CString CExtPopupMenuWnd::GetItemAccelText(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && !pItem->IsSeparator() ? CString(pItem->GetAccelText()) : CString();
}

bool CExtPopupMenuWnd::SetItemText(INT nIndex, LPCTSTR lpszText) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return false;
  pItem->SetText(lpszText);
  pItem->MeasureItem();
  return true;
}

bool CExtPopupMenuWnd::SetItemAccelText(INT nIndex, LPCTSTR lpszText) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->SetAccelTextAlways(lpszText);
}

bool CExtPopupMenuWnd::SetItemIcon(INT nIndex, const CExtCmdIcon& icon) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->SetIcon(icon);
}

CExtPopupMenuWnd* CExtPopupMenuWnd::GetItemSubMenu(INT nIndex) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsPopup() ? pItem->GetSubMenu() : NULL;
}

const CExtPopupMenuWnd* CExtPopupMenuWnd::GetItemSubMenuConst(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsPopup() ? pItem->GetSubMenu() : NULL;
}

bool CExtPopupMenuWnd::IsItemRowEnd(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsRowEnd();
}

void CExtPopupMenuWnd::SetItemRowEnd(INT nIndex, bool bOn) {
  if (MENUITEMDATA* pItem = ItemOrNull(nIndex)) pItem->SetRowEnd(bOn);
}

bool CExtPopupMenuWnd::IsItemCompact(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsCompact();
}

void CExtPopupMenuWnd::SetItemCompact(INT nIndex, bool bOn) {
  if (MENUITEMDATA* pItem = ItemOrNull(nIndex)) pItem->SetCompact(bOn);
}

bool CExtPopupMenuWnd::IsItemEnabled(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsEnabled();
}

void CExtPopupMenuWnd::EnableItem(INT nIndex, bool bEnable) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL || pItem->IsSeparator()) return;
  pItem->Enable(bEnable);
  if (GetSafeHwnd() != NULL) Invalidate();
}

bool CExtPopupMenuWnd::IsItemDefault(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsDefault();
}

void CExtPopupMenuWnd::SetItemDefault(INT nIndex, bool bOn) {
  if (MENUITEMDATA* pItem = ItemOrNull(nIndex)) pItem->SetDefault(bOn);
}

bool CExtPopupMenuWnd::IsItemForcedDefault(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsForcedDefault();
}

void CExtPopupMenuWnd::SetItemForcedDefault(INT nIndex, bool bOn) {
  MENUITEMDATA* pItem = ItemOrNull(nIndex);
  if (pItem == NULL) return;
  pItem->SetForcedDefaultBit(bOn);
  pItem->SetDefault(bOn);
}

bool CExtPopupMenuWnd::IsItemForceEnabled(INT nIndex) const {
  const MENUITEMDATA* pItem = ItemOrNull(nIndex);
  return pItem != NULL && pItem->IsForceEnabled();
}

void CExtPopupMenuWnd::SetItemForceEnabled(INT nIndex, bool bOn) {
  if (MENUITEMDATA* pItem = ItemOrNull(nIndex)) pItem->SetForceEnabled(bOn);
}

void CExtPopupMenuWnd::SetItemsCmdReceiver(HWND hWndCmdReceiver, bool bNoRecursion) {
  for (INT i = 0; i < GetItemCount(); ++i) {
    MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsSeparator()) continue;
    mi.SetCmdReceiver(hWndCmdReceiver);
    if (mi.IsPopup() && mi.GetSubMenu() != NULL && !bNoRecursion)
      mi.GetSubMenu()->SetItemsCmdReceiver(hWndCmdReceiver, true);
  }
}

INT CExtPopupMenuWnd::FindItemByCmdID(UINT nCmdID, INT nStartIndex) const {
  for (INT i = nStartIndex < 0 ? 0 : nStartIndex + 1; i < GetItemCount(); ++i)
    if (GetItemCmdID(i) == nCmdID) return i;
  return -1;
}

INT CExtPopupMenuWnd::FindItemByText(LPCTSTR lpszText, INT nAfter) const {
  if (lpszText == NULL || lpszText[0] == '\0') return -1;
  auto Matches = [this, lpszText, nAfter](INT i) {
    return i != nAfter && ::lstrcmpA(m_arrItems[i].GetText(), lpszText) == 0;
  };
  for (INT i = nAfter < 0 ? 0 : nAfter + 1; i < GetItemCount(); ++i)
    if (Matches(i)) return i;
  if (nAfter > 0)
    for (INT i = 0; i < nAfter && i < GetItemCount(); ++i)
      if (Matches(i)) return i;
  return -1;
}

INT CExtPopupMenuWnd::FindItemByMnemonic(TCHAR chrMnemonic, INT nAfter) const {
  if (chrMnemonic == '0') return -1;
  const INT nMnemonic = UpperChar(chrMnemonic);
  if (nMnemonic == 0) return -1;
  for (INT i = nAfter < 0 ? 0 : nAfter + 1; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (i != nAfter && mi.GetMnemonic() == nMnemonic && mi.IsDisplayed() && mi.IsEnabled())
      return i;
  }
  for (INT i = 0; i < nAfter && i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.GetMnemonic() == nMnemonic && mi.IsDisplayed() && mi.IsEnabled()) return i;
  }
  return -1;
}

bool CExtPopupMenuWnd::AreAllItemsHidden() const {
  for (INT i = 0; i < GetItemCount(); ++i) {
    const MENUITEMDATA& mi = m_arrItems[i];
    if (mi.IsDisplayed()) return false;
    if (!mi.IsSeparator() && !mi.IsPopup() && mi.HasClickCallback()) return false;
  }
  return true;
}
