#include "app/CPageTextFit.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "classlib/CString.h"
#include "uilib/dialogs/CExtControlPaint.h"
#include "uilib/dialogs/CExtHyperLinkButton.h"
#include "uilib/dialogs/CExtLabel.h"
#include "uilib/painters/CExtDcScopes.h"

namespace {

bool OverlapsHorizontally(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right;
}

// Room a link keeps around its text (it draws inside its client less 2 on
// each side, and its focus rectangle 2 further out).
const int kLinkPadding = 8;

}  // namespace

// Layout ----------------------------------------------------------------------------

void CPageTextFit::Layout(std::vector<Item>& items, const CRect& rcPage, const Measure& measure) {
  const int nLeft = rcPage.left + kMargin, nRight = rcPage.right - kMargin;
  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    if (item.kind != KIND_SINGLE_LINE) continue;
    const int nNeeded = measure(i, item.rc.Width(), NULL);
    if (nNeeded <= item.rc.Width()) continue;
    const int nGrow = std::min(nNeeded, nRight - nLeft) - item.rc.Width();
    if (nGrow <= 0) continue;
    item.rc.left -= nGrow / 2;
    item.rc.right += nGrow - nGrow / 2;
    if (item.rc.left < nLeft) item.rc.OffsetRect(nLeft - item.rc.left, 0);
    if (item.rc.right > nRight) item.rc.OffsetRect(nRight - item.rc.right, 0);
  }
  // Wrapped texts from the top down: a text lower down sees where the ones
  // above it went.
  std::vector<size_t> order;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].kind == KIND_WRAPPED) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&items](size_t a, size_t b) { return items[a].rc.top < items[b].rc.top; });
  for (size_t i : order) {
    if (measure(i, items[i].rc.Width(), NULL) <= items[i].rc.Height()) continue;
    const std::vector<Item> before = items;
    if (FitWrapped(items, i, rcPage, measure)) continue;
    // Wider, and placed again from where it was.
    std::vector<Item> widened = before;
    widened[i].rc.left = std::min<int>(widened[i].rc.left, nLeft);
    widened[i].rc.right = std::max<int>(widened[i].rc.right, nRight);
    FitWrapped(widened, i, rcPage, measure);
    items = widened;
  }
}

bool CPageTextFit::FitWrapped(std::vector<Item>& items, size_t nItem, const CRect& rcPage,
                              const Measure& measure) {
  CRect& rc = items[nItem].rc;
  const int nNeeded = measure(nItem, rc.Width(), NULL);
  if (nNeeded <= rc.Height()) return true;
  int nBottom = rc.top + nNeeded;  // where the text would end

  // The controls under the text move down together; the gap to the first of
  // them stays as it was, or at least kMinGap.
  std::vector<size_t> below;
  int nStackTop = rcPage.bottom, nStackBottom = rc.bottom;
  size_t nFirst = items.size();
  for (size_t j = 0; j < items.size(); ++j) {
    if (j == nItem || items[j].rc.top <= rc.top || !OverlapsHorizontally(items[j].rc, rc))
      continue;
    below.push_back(j);
    if (items[j].rc.top < nStackTop) {
      nStackTop = items[j].rc.top;
      nFirst = j;
    }
    nStackBottom = std::max<int>(nStackBottom, items[j].rc.bottom);
  }
  // Above: the lowest control over the text.
  int nCeiling = rcPage.top + kMargin;
  for (size_t j = 0; j < items.size(); ++j) {
    if (j == nItem || items[j].rc.bottom > rc.top || !OverlapsHorizontally(items[j].rc, rc))
      continue;
    nCeiling = std::max<int>(nCeiling, items[j].rc.bottom + kMinGap);
  }

  int nPush = 0, nShrink = 0, nRaise = 0;
  if (!below.empty()) {
    const int nGap = std::max<int>(kMinGap, nStackTop - rc.bottom);
    int nWanted = std::max(0, nBottom + nGap - nStackTop);
    // Free room under the controls below.
    nPush = std::min(nWanted, std::max(0, int(rcPage.bottom) - kMargin - nStackBottom));
    nWanted -= nPush;
    // The spare height of a link right under the text.
    if (nWanted > 0 && items[nFirst].kind == KIND_SINGLE_LINE) {
      int nLinkHeight = 0;
      measure(nFirst, items[nFirst].rc.Width(), &nLinkHeight);
      nShrink = std::min(nWanted, std::max(0, items[nFirst].rc.Height() - nLinkHeight));
      nWanted -= nShrink;
    }
    // What is still wanted comes from above the text.
    nRaise = std::min(nWanted, std::max(0, int(rc.top) - nCeiling));
    nWanted -= nRaise;
    if (nWanted > 0) {
      // Not enough room: the text gets what there is.
      nBottom -= nWanted;
    }
  } else {
    // Nothing under it: down to the page's margin, then up.
    const int nFloor = rcPage.bottom - kMargin;
    if (nBottom > nFloor) {
      nRaise = std::min(nBottom - nFloor, std::max(0, int(rc.top) - nCeiling));
      nBottom = std::min(nBottom, nFloor + nRaise);
    }
  }
  for (size_t j : below) items[j].rc.OffsetRect(0, nPush);
  if (nShrink > 0) items[nFirst].rc.top += nShrink;
  rc.top -= nRaise;
  rc.bottom = std::max<int>(rc.bottom, nBottom - nRaise);
  return measure(nItem, rc.Width(), NULL) <= rc.Height();
}

// Live pages ------------------------------------------------------------------------

CPageTextFit::e_Kind_t CPageTextFit::KindOf(CWnd* pCtrl) {
  HWND hCtrl = pCtrl->GetSafeHwnd();
  CWnd* pPermanent = CWnd::FromHandlePermanent(hCtrl);
  if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtHyperLinkButton)))
    return KIND_SINGLE_LINE;
  char szClass[16] = "";
  ::GetClassNameA(hCtrl, szClass, int(sizeof(szClass)));
  if (::lstrcmpiA(szClass, "Static") != 0) return KIND_FIXED;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(hCtrl, GWL_STYLE));
  switch (dwStyle & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
      // A centred single line is laid out by its own rules.
      return (dwStyle & SS_CENTERIMAGE) != 0 ? KIND_FIXED : KIND_WRAPPED;
    default:
      return KIND_FIXED;
  }
}

int CPageTextFit::MeasureControl(CWnd* pCtrl, int nWidth, int* pnHeight) {
  const e_Kind_t kind = KindOf(pCtrl);
  if (kind == KIND_FIXED) return -1;
  CWnd* pPermanent = CWnd::FromHandlePermanent(pCtrl->GetSafeHwnd());
  CString strText;
  HFONT hFont = CExtControlPaint::GetWindowFont(pCtrl->GetSafeHwnd());
  HFONT hDerived = NULL;
  UINT nFormat = DT_CALCRECT;
  if (kind == KIND_SINGLE_LINE) {
    static_cast<CExtHyperLinkButton*>(pPermanent)->GetLinkText(strText, true);
    nFormat |= DT_SINGLELINE;
  } else {
    pCtrl->GetWindowText(strText);
    const DWORD dwStyle = pCtrl->GetStyle();
    nFormat |= CExtLabel::CalcTextFormat(dwStyle, strText) & ~UINT(DT_END_ELLIPSIS | DT_VCENTER);
    // A label draws with the attributes its style names.
    if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CExtLabel))) {
      const BYTE nStyle = static_cast<CExtLabel*>(pPermanent)->m_nFontStyle;
      hDerived = CExtControlPaint::CreateDerivedFont(
          hFont, (nStyle & CExtLabel::FONT_BOLD) != 0 ? FW_BOLD : 0,
          (nStyle & CExtLabel::FONT_ITALIC) != 0, (nStyle & CExtLabel::FONT_UNDERLINE) != 0,
          (nStyle & CExtLabel::FONT_STRIKEOUT) != 0);
    }
  }
  CRect rcText(0, 0, std::max(1, nWidth), 0);
  {
    CClientDC dc(pCtrl);
    CExtDcSelectScope font(dc.GetSafeHdc(), hDerived != NULL ? hDerived : hFont);
    if (!strText.IsEmpty()) ::DrawTextA(dc.GetSafeHdc(), strText, -1, &rcText, nFormat);
  }
  if (hDerived != NULL) ::DeleteObject(hDerived);
  if (kind == KIND_SINGLE_LINE) {
    if (pnHeight != NULL) *pnHeight = rcText.Height() + kLinkPadding;
    return rcText.Width() + kLinkPadding;
  }
  if (pnHeight != NULL) *pnHeight = rcText.Height();
  return rcText.Height();
}

void CPageTextFit::FitPage(CWnd* pPage) {
  HWND hPage = pPage->GetSafeHwnd();
  if (hPage == NULL) return;
  std::vector<HWND> children;
  std::vector<Item> items;
  for (HWND hChild = ::GetWindow(hPage, GW_CHILD); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    // Hidden children (the gripper, a pane not shown) take no part.
    if ((::GetWindowLongPtr(hChild, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    RECT rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(NULL, hPage, reinterpret_cast<POINT*>(&rc), 2);
    children.push_back(hChild);
    items.push_back({CRect(rc), KindOf(CWnd::FromHandle(hChild))});
  }
  const std::vector<Item> before = items;
  CRect rcPage;
  ::GetClientRect(hPage, &rcPage);
  Layout(items, rcPage, [&children](size_t nItem, int nWidth, int* pnHeight) {
    return MeasureControl(CWnd::FromHandle(children[nItem]), nWidth, pnHeight);
  });
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].rc == before[i].rc) continue;
    ::SetWindowPos(children[i], NULL, items[i].rc.left, items[i].rc.top, items[i].rc.Width(),
                   items[i].rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(children[i], NULL, TRUE);
  }
}
