#include "uilib/customize/CExtCustomizeCommandListBox.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

IMPLEMENT_DYNCREATE(CExtCustomizeCommandListBox, CListBox)

namespace {

using Node = CExtCustomizeCmdTreeNode;

// The text's size in the painter's menu font, on a window DC of the list.
CSize MeasureMenuText(HWND hWnd, LPCTSTR lpszText) {
  HDC hDC = ::GetDC(hWnd);
  if (hDC == NULL) return CSize(0, 0);
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  HGDIOBJ hOldFont = pPM != NULL ? ::SelectObject(hDC, pPM->m_FontNormal.GetSafeHandle()) : NULL;
  RECT rc = {0, 0, 0, 0};
  ::DrawTextA(hDC, lpszText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
  if (hOldFont != NULL) ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(hWnd, hDC);
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

}  // namespace

CExtCustomizeCommandListBox::CExtCustomizeCommandListBox()
    : m_nListOptions(OPTION_DRAG_COMMANDS),
      m_nIconWidth(16),
      m_nIconHeight(16),
      m_nIconColumn(16),
      m_nTracking(0),
      m_ptPress(0, 0),
      m_nPressedRow(-1) {
  RegisterBridge();
}

CExtCustomizeCommandListBox::~CExtCustomizeCommandListBox() { UnregisterBridge(); }

void CExtCustomizeCommandListBox::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtCustomizeCommandListBox::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
CExtPaintManager* CExtCustomizeCommandListBox::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

CString CExtCustomizeCommandListBox::SeparatorText() {
  CString str;
  if (!g_ResourceManager->LoadStringById(str, IDS_EXT_COMMAND_SEPARATOR) || str.IsEmpty())
    str = "  <Separator>  ";
  return str;
}

LPCTSTR CExtCustomizeCommandListBox::ProfileName() {
  if (m_strProfileName.IsEmpty() && m_hWnd != NULL) {
    LPCTSTR strProfile = g_CmdManager->FindProfileNameOfWindow(m_hWnd);
    if (strProfile != NULL) m_strProfileName = strProfile;
  }
  return m_strProfileName;
}

void CExtCustomizeCommandListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  ProfileName();
}

Node* CExtCustomizeCommandListBox::GetRowNode(int nRow) const {
  return nRow >= 0 && nRow < m_arrNodes.GetSize() ? m_arrNodes[nRow] : NULL;
}

int CExtCustomizeCommandListBox::AddNode(Node* pNode, int nIndex) {
  if (m_hWnd == NULL) return -1;
  CString strText;
  if (pNode != NULL) {
    const UINT nCmdID = pNode->GetCmdId(false);
    if (nCmdID == 0 || int(nCmdID) < 0) return -1;
    const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(ProfileName(), nCmdID);
    if (pCmdItem == NULL) return -1;
    CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
    if (!pNode->GetScreenTipInfo(this, pSite, pCmdItem, &strText, NULL, 16, 16)) return -1;
    strText.Replace('\r', ' ');
    strText.Replace('\n', ' ');
    strText.Replace('\t', ' ');
  } else {
    strText = SeparatorText();
  }
  const int nCount = GetCount();
  if (nIndex < 0 || nIndex > nCount) nIndex = nCount;
  // The row's measuring asks for its node while the row is being inserted.
  m_arrNodes.InsertAt(nIndex, pNode);
  const int nRow = InsertString(nIndex, strText);
  if (nRow < 0) {
    m_arrNodes.RemoveAt(nIndex);
    return -1;
  }
  return nRow;
}

void CExtCustomizeCommandListBox::RemoveAllNodes() {
  if (m_hWnd != NULL) ResetContent();
  m_arrNodes.RemoveAll();
  m_nIconColumn = 16;
}

void CExtCustomizeCommandListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  if (lpMIS == NULL || m_hWnd == NULL) return;
  const int nRow = int(lpMIS->itemID);
  if (nRow < 0 || nRow >= m_arrNodes.GetSize()) return;
  Node* pNode = m_arrNodes[nRow];
  if (pNode == NULL) {
    const CSize sizeText = MeasureMenuText(m_hWnd, SeparatorText());
    const int nHeight = sizeText.cy + 4;
    m_nIconColumn = std::max(m_nIconColumn, nHeight);
    lpMIS->itemHeight = UINT(nHeight);
    lpMIS->itemWidth = UINT(m_nIconColumn + sizeText.cx + 37);
    return;
  }
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(ProfileName(), pNode->GetCmdId(false));
  CString strText;
  CExtCmdIcon icon;
  if (pCmdItem == NULL || !pNode->GetScreenTipInfo(this, CExtCustomizeSite::LookupSiteForWindow(m_hWnd),
                                                   pCmdItem, &strText, &icon, 16, 16))
    return;
  const CSize sizeText = MeasureMenuText(m_hWnd, strText);
  int nIconWidth = 0, nIconTerm = 0;
  if (!icon.IsEmpty()) {
    CSize sizeIcon = icon.GetSize();
    sizeIcon.cx = std::max(sizeIcon.cx, LONG(16));
    sizeIcon.cy = std::max(sizeIcon.cy, LONG(16));
    if (sizeIcon.cx <= 18 && sizeIcon.cy < sizeIcon.cx) sizeIcon.cy = sizeIcon.cx;
    m_nIconColumn = std::max(m_nIconColumn, int(sizeIcon.cx));
    nIconWidth = sizeIcon.cx;
    nIconTerm = sizeIcon.cy + 4;
  }
  const int nHeight = std::max({nIconTerm, int(sizeText.cy) + 4, 22});
  const int nArea = std::max(nIconWidth, nHeight);
  m_nIconColumn = std::max(m_nIconColumn, nArea);
  lpMIS->itemWidth = UINT(sizeText.cx + nArea + 37);
  lpMIS->itemHeight = UINT(nHeight);
}

void CExtCustomizeCommandListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (lpDIS == NULL || int(lpDIS->itemID) < 0 || m_hWnd == NULL) return;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
  if (pPM == NULL || pTarget == NULL) return;
  const CRect rcItem(lpDIS->rcItem);
  CExtMemoryDC dc(pTarget, &rcItem);
  // Only menu background shows inside the list: the border of the "menu"
  // lies outside the client area.
  CRect rcClient;
  GetClientRect(&rcClient);
  rcClient.InflateRect(20, 20);
  const COLORREF clrBack = pPM->GetMenuBackgroundColor(this);
  if (clrBack != COLORREF(-1)) dc.FillSolidRect(&rcClient, clrBack);
  pPM->DrawMenuBorder(dc, rcClient, this);
  CRect rcRow = rcItem;
  rcRow.DeflateRect(1, 0);
  const bool bSelected = (m_nListOptions & OPTION_HIGHLIGHT_SELECTED) != 0
                             ? (lpDIS->itemState & ODS_SELECTED) != 0
                             : (lpDIS->itemState & ODS_FOCUS) != 0;
  const int nRow = int(lpDIS->itemID);
  Node* pNode = GetRowNode(nRow);
  if (pNode == NULL) {
    if (nRow < m_arrNodes.GetSize()) {
      const CString strText = SeparatorText();
      CExtPaintManager::MENU_ITEM_DRAW_INFO info(this, rcRow, rcItem, m_nIconColumn + 2, strText,
                                                 "", NULL, false, bSelected, false, false, false,
                                                 true, false, false, false, 0, NULL);
      info.m_bPopupArrowAsGlyph = true;
      pPM->DrawMenuItem(dc, info);
    }
    return;
  }
  const CExtCmdItem* pCmdItem = g_CmdManager->FindCommand(ProfileName(), pNode->GetCmdId(false));
  CString strText;
  CExtCmdIcon icon;
  if (pCmdItem == NULL || !pNode->GetScreenTipInfo(this, CExtCustomizeSite::LookupSiteForWindow(m_hWnd),
                                                   pCmdItem, &strText, &icon, 16, 16))
    return;
  CExtPaintManager::MENU_ITEM_DRAW_INFO info(
      this, rcRow, rcItem, m_nIconColumn + 2, strText, "", icon.IsEmpty() ? NULL : &icon,
      pNode->IsContainer(), bSelected, false, false, false, true, false, false, false,
      pNode->GetCmdId(false), NULL);
  info.m_bPopupArrowAsGlyph = true;
  info.m_bSplitPopup = (pNode->GetFlags() & Node::FLAG_DROP_DOWN) != 0;
  if ((pNode->GetFlags() & Node::FLAG_TEXT_FIELD) != 0) {
    CRect rcField(rcRow.left + 1, rcRow.top + 2, rcRow.right - 1, rcRow.bottom - 2);
    const int nTextWidth = MeasureMenuText(m_hWnd, strText).cx;
    const int nSpace = (rcRow.right - 1) - nTextWidth - (rcRow.left + 1) - m_nIconColumn - 15;
    rcField.left = rcField.right - (nSpace < 30 ? 30 : nSpace);
    // A combo field keeps room for its drop-down button.
    if (pNode->IsContainer()) rcField.right -= ::GetSystemMetrics(SM_CXHTHUMB);
    info.m_rcInPlaceEdit = rcField;
  }
  pPM->DrawMenuItem(dc, info);
}

LRESULT CExtCustomizeCommandListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT lResult = CListBox::WindowProc(message, wParam, lParam);
  if (m_hWnd != NULL && ::IsWindow(m_hWnd)) OnMouseMessage(message, lParam);
  return lResult;
}

void CExtCustomizeCommandListBox::OnMouseMessage(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      if ((m_nListOptions & OPTION_DRAG_COMMANDS) == 0) return;
      const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      CRect rcClient;
      GetClientRect(&rcClient);
      if (!rcClient.PtInRect(pt)) return;
      const DWORD dwHit = DWORD(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
      // The high word is set for a point outside every row.
      if (HIWORD(dwHit) != 0) return;
      const int nRow = int(LOWORD(dwHit));
      if (nRow >= m_arrNodes.GetSize()) return;
      m_nTracking |= TRACK_PRESSED;
      m_ptPress = pt;
      m_nPressedRow = nRow;
      SetCapture();
      return;
    }
    case WM_MOUSEMOVE: {
      if ((m_nTracking & TRACK_PRESSED) == 0) return;
      const CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      if (std::abs(pt.x - m_ptPress.x) < DRAG_START_DISTANCE &&
          std::abs(pt.y - m_ptPress.y) < DRAG_START_DISTANCE)
        return;
      // Deviation: the pressed row is dragged, not the selected one: the
      // list's own handling of this move has already selected the row under
      // the pointer, which after a quick move is another one.
      const int nRow = m_nPressedRow;
      SendMessage(WM_CANCELMODE);
      Node* pNode = GetRowNode(nRow);
      if (pNode == NULL) return;
      if (GetCurSel() != nRow) SetCurSel(nRow);
      CRect rcRow;
      GetItemRect(nRow, &rcRow);
      ClientToScreen(&rcRow);
      if (CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd))
        pSite->DoDragCommand(this, NULL, pNode, rcRow);
      return;
    }
    case WM_LBUTTONUP: {
      if (GetCount() > 0)
        if (CWnd* pParent = GetParent())
          pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(m_hWnd));
      if ((m_nTracking & TRACK_PRESSED) != 0) SendMessage(WM_CANCELMODE);
      return;
    }
    case WM_CANCELMODE:
      if ((m_nTracking & TRACK_PRESSED) == 0) return;
      m_nTracking &= BYTE(~TRACK_PRESSED);
      m_nPressedRow = -1;
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
      return;
    case WM_CAPTURECHANGED:
      if (::GetCapture() != m_hWnd && (m_nTracking & TRACK_PRESSED) != 0) SendMessage(WM_CANCELMODE);
      return;
    default:
      return;
  }
}
