#include "uilib/ribbon/CExtRibbonPage.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonButtonGroup.h"
#include "uilib/ribbon/CExtRibbonNode.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtRibbonPage, CExtMenuControlBar)

namespace {

CExtPaintManager* Painter() { return g_PaintManagerHolder.GetManager(); }

bool IsShown(const CExtBarButton* pTBB) {
  return pTBB->HasVisibleBit() && (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) == 0;
}

}  // namespace

CExtRibbonPage::CExtRibbonPage()
    : m_nRibbonPageFlags(0),
      m_hWndOwnerPage(NULL),
      m_hWndParentPage(NULL),
      m_pGroupPopup(NULL),
      m_bQatbBelowRibbon(false),
      m_nCaptionHeight(0),
      m_pRibbonRoot(NULL) {
  m_nToolBarFlags = BYTE((m_nToolBarFlags | FLAG_PARENT_BACKGROUND | 0x40) & ~FLAG_UNDOCKED_GRADIENT);
  m_nCustomizeFlags &= BYTE(~CUSTOMIZE_ALLOWED);
  m_nMenuBarOptions2 |= OPTION2_RIBBON_MODE;
}

CExtRibbonPage::~CExtRibbonPage() {
  // The popup outlives no page: it is closed, and forgets the page.
  if (m_pGroupPopup != NULL) m_pGroupPopup->ForgetOwnerPage(this);
  m_pGroupPopup = NULL;
  m_arrGroups.RemoveAll();
  ClearButtons();
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) delete m_pRibbonRoot;
  m_pRibbonRoot = NULL;
}

CExtRibbonButtonGroup* CExtRibbonPage::GetGroupButtonAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetGroupButtonCount()) return NULL;
  return m_arrGroups[nIndex];
}

int CExtRibbonPage::FindGroupButton(const CExtBarButton* pTBB) const {
  for (int i = 0; i < GetGroupButtonCount(); ++i)
    if (m_arrGroups[i] == pTBB) return i;
  return -1;
}

INT CExtRibbonPage::GetPageBodyHeight(CExtBarButton* pTBB) {
  CObject* pHelper = pTBB;
  return Painter()->GetRibbonPageBodyHeight(pHelper);
}

CRect CExtRibbonPage::GetGroupMargins(CExtBarButton* pTBB) {
  CRect rc(0, 0, 0, 0);
  Painter()->CalcRibbonGroupMargins(rc, pTBB);
  return rc;
}

INT CExtRibbonPage::GetGroupSpacing(CExtRibbonButtonGroup* pGroup, INT nSide) {
  return Painter()->GetRibbonGroupSpacing(pGroup, nSide);
}

INT CExtRibbonPage::GetButtonSpacing(CExtBarButton*, INT) { return 2; }

bool CExtRibbonPage::HasGroupCaption(CExtBarButton* pGroup) {
  if ((m_nRibbonPageFlags & FLAG_POPUP_FULL_LAYOUT) != 0) return true;
  return pGroup != NULL && pGroup->GetParentButton() == NULL;
}

INT CExtRibbonPage::GetGroupCaptionHeight(CExtBarButton* pGroup) {
  if (pGroup == NULL || pGroup->GetParentButton() != NULL) return 0;
  return Painter()->GetRibbonButtonTextHeight(pGroup);
}

bool CExtRibbonPage::IsGroupCaptionAtTop(CExtBarButton* pGroup) {
  return Painter()->IsRibbonGroupCaptionAtTop(pGroup);
}

CRect CExtRibbonPage::GetGroupCaptionRect(CExtBarButton* pGroup) {
  if (pGroup == NULL || !HasGroupCaption(pGroup)) return CRect(0, 0, 0, 0);
  CRect rc = pGroup->CalcPaintRect();
  const INT nHeight = GetGroupCaptionHeight(pGroup);
  if (IsGroupCaptionAtTop(pGroup))
    rc.bottom = rc.top + nHeight;
  else
    rc.top = rc.bottom - nHeight;
  return rc;
}

CRect CExtRibbonPage::GetGroupContentRect(CExtBarButton* pGroup) {
  if (pGroup == NULL) return CRect(0, 0, 0, 0);
  CRect rc = pGroup->CalcPaintRect();
  if (HasGroupCaption(pGroup)) {
    const INT nHeight = GetGroupCaptionHeight(pGroup);
    if (IsGroupCaptionAtTop(pGroup))
      rc.top += nHeight;
    else
      rc.bottom -= nHeight;
  }
  const CRect m = GetGroupMargins(pGroup);
  rc.DeflateRect(m.left, m.top, m.right, m.bottom);
  return rc;
}

void CExtRibbonPage::GetButtonDisplayFlags(CExtBarButton* pTBB, bool* pbCenter, bool* pbSpread,
                                           bool* pbCenterInRows) {
  const CExtCustomizeCmdTreeNode* pNode = pTBB != NULL ? pTBB->CommandNode(false) : NULL;
  const DWORD dwFlags = pNode != NULL ? pNode->GetFlags() : 0;
  if (pbCenter != NULL) *pbCenter = (dwFlags & CExtRibbonNode::FLAG_RIBBON_CENTER_ITEMS) != 0;
  if (pbSpread != NULL) *pbSpread = (dwFlags & CExtRibbonNode::FLAG_RIBBON_SPREAD_ITEMS) != 0;
  if (pbCenterInRows != NULL)
    *pbCenterInRows = (dwFlags & CExtRibbonNode::FLAG_RIBBON_CENTER_IN_ROW) != 0;
}

void CExtRibbonPage::ApplyVisualLevel(CExtBarButton* pParent, INT nLevel, bool bShow, bool bHide,
                                      bool bUncollapse) {
  LockButtonCtrls();
  const int nCount = pParent != NULL ? pParent->GetChildCount() : GetGroupButtonCount();
  for (int i = 0; i < nCount; ++i) {
    CExtBarButton* pTBB = pParent != NULL ? pParent->GetChild(i) : GetGroupButtonAt(i);
    if (pTBB == NULL || (pTBB->StyleBits() & CExtBarButton::STYLE_HIDDEN) != 0) continue;
    pTBB->SetRibbonVisualLevel(nLevel);
    if (pParent != NULL) {
      if (bShow)
        pTBB->SetVisibleBit(true);
      else if (bHide)
        pTBB->SetVisibleBit(false);
    } else if (bUncollapse && pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup))) {
      static_cast<CExtRibbonButtonGroup*>(pTBB)->SetCollapsed(false);
    }
    ApplyVisualLevel(pTBB, nLevel, bShow, bHide, false);
  }
  UnlockButtonCtrls();
}

CSize CExtRibbonPage::MeasureGroupRow(CDC& dc, INT x, INT y, bool bPlace, INT* pnCount) {
  LockButtonCtrls();
  INT nCount = 0;
  CSize size(0, 0);
  // FIXME: a collapsed ribbon measures no groups; the expanded state comes
  // with the collapsed ribbon.
  CRect rcMargins(0, 0, 0, 0);
  Painter()->GetRibbonPageMargins(rcMargins, this);
  CPoint pt(x + rcMargins.left, y + rcMargins.top);
  for (int i = 0; i < GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
    if (!IsShown(pGroup)) continue;
    CSize sizeGroup(0, 0);
    pGroup->CalcLayout(sizeGroup, dc, pt, bPlace);
    ++nCount;
    pt.x += sizeGroup.cx;
    size.cx += sizeGroup.cx;
    size.cy = std::max(size.cy, sizeGroup.cy);
  }
  size.cx += rcMargins.left + rcMargins.right;
  size.cy += rcMargins.top + rcMargins.bottom;
  if (pnCount != NULL) *pnCount = nCount;
  UnlockButtonCtrls();
  return size;
}

void CExtRibbonPage::PlaceGroups(CDC& dc, const RECT& rcGroupArea) {
  LockButtonCtrls();
  CRect rcMargins(0, 0, 0, 0);
  Painter()->GetRibbonPageMargins(rcMargins, this);
  for (int i = 0; i < GetGroupButtonCount(); ++i) {
    CExtRibbonButtonGroup* pGroup = GetGroupButtonAt(i);
    if (!IsShown(pGroup)) continue;
    CRect rc = pGroup->CalcPaintRect();
    rc.top = rcGroupArea.top + rcMargins.top;
    rc.bottom = rcGroupArea.bottom - rcMargins.bottom;
    pGroup->PlaceAt(rc);
    pGroup->LayoutRibbonContent(dc);
  }
  UnlockButtonCtrls();
  SyncButtonCtrls();
}

bool CExtRibbonPage::SetButtonsFromNode(CExtCustomizeCmdTreeNode* pNode) {
  m_arrGroups.RemoveAll();
  InitButtonsFromIds(NULL, 0);
  if (pNode == m_pRibbonRoot && pNode != NULL) return true;
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) delete m_pRibbonRoot;
  m_pRibbonRoot = NULL;
  if (pNode == NULL) return true;
  if (!pNode->IsKindOf(RUNTIME_CLASS(CExtRibbonNode))) return false;
  m_pRibbonRoot = static_cast<CExtRibbonNode*>(pNode);
  const bool bDone = m_pRibbonRoot->CreateButtonTree(this, NULL, false);
  // The top-level groups, in order.
  for (int i = 0; i < CountButtons(); ++i) {
    CExtBarButton* pTBB = ButtonAt(i);
    if (pTBB != NULL && pTBB->GetParentButton() == NULL &&
        pTBB->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGroup)))
      m_arrGroups.Add(static_cast<CExtRibbonButtonGroup*>(pTBB));
  }
  return bDone;
}

void CExtRibbonPage::PlaceButtons() {
  if (GetSafeHwnd() == NULL) return;
  if (GetGroupButtonCount() == 0) {
    CExtMenuControlBar::PlaceButtons();
    return;
  }
  // FIXME: the level and collapse passes that fit the row into the width
  // come with the page layout; until then a main page keeps the levels and
  // collapsed states its groups have.
  if ((m_nRibbonPageFlags & FLAG_POPUP_COPY) != 0) ApplyVisualLevel(NULL, 10, true, false, true);
  CRect rcGroups;
  GetClientRect(&rcGroups);
  rcGroups.top += std::max<INT>(0, GetCaptionHeight());
  CClientDC dc(this);
  INT nCount = 0;
  const CSize size = MeasureGroupRow(dc, 0, 0, true, &nCount);
  if (nCount == 0) return;
  rcGroups.bottom = std::max<LONG>(rcGroups.bottom, rcGroups.top + size.cy);
  PlaceGroups(dc, rcGroups);
}
