// The ribbon bar: its caption row, the bridge into the skinned frame's
// caption, the relay of the caption's mouse messages and the cover window.

#include "uilib/ribbon/CExtRibbonBar.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "resources/ResourceIds.h"
#include "classlib/CFrameWnd.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtWindowCover.h"
#include "uilib/ribbon/CExtRibbonButton.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <new>

IMPLEMENT_DYNCREATE(CExtRibbonBar, CExtRibbonPage)

namespace {

// The first child of the root that is of the class; null without one.
CExtRibbonNode* FindRootChild(const CExtRibbonNode* pRoot, CRuntimeClass* pClass) {
  if (pRoot == NULL) return NULL;
  for (int i = 0; i < pRoot->GetChildCount(); ++i) {
    CExtCustomizeCmdTreeNode* pChild = pRoot->GetChildAt(i);
    if (pChild != NULL && pChild->IsKindOf(pClass)) return static_cast<CExtRibbonNode*>(pChild);
  }
  return NULL;
}

// Gaps of the caption row: the File button stands this far from the row's
// left end and from what follows it.
const INT kFileButtonGap = 5;
// After the quick access buttons, and around them in the caption strip.
const INT kQatbGap = 2;
// A row below the ribbon that does not centre its buttons keeps them this
// far from its ends.
const INT kQatbBelowInset = 2;

// Measures the button, places it at x in the row, centred from top to
// bottom, and lays its content out; answers its width.
INT PlaceInRow(CDC& dc, CExtBarButton* pTBB, const CSize& sizeDefault, INT x, const CRect& rcRow) {
  const CSize size = pTBB->MeasureButton(dc, sizeDefault, true);
  CRect rc(x, rcRow.top, x + size.cx, rcRow.top + size.cy);
  rc.OffsetRect(0, (rcRow.Height() - size.cy) / 2);
  pTBB->PlaceAt(rc);
  pTBB->LayoutRibbonContent(dc);
  return size.cx;
}

}  // namespace

CExtRibbonBar::CExtRibbonBar()
    : m_nCaptionHeightCache(-1),
      m_pNcFrameImpl(NULL),
      m_sCaptionSeparator(" - "),
      m_nContextButtonIndex(-1),
      m_nBarFlags(BAR_FLAG_TAB_POPUP_MODE),
      m_rcQatb(0, 0, 0, 0),
      m_rcCaptionText(0, 0, 0, 0),
      m_pFileButton(NULL),
      m_rcCaptionTitle(0, 0, 0, 0) {}

CExtRibbonBar::~CExtRibbonBar() {}

CExtRibbonNode* CExtRibbonBar::FindFileNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeFile));
}

CExtRibbonNode* CExtRibbonBar::FindQatbCollectionNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeQuickAccessButtonsCollection));
}

CExtRibbonNode* CExtRibbonBar::FindTabPageCollectionNode() const {
  return FindRootChild(GetRibbonRoot(), RUNTIME_CLASS(CExtRibbonNodeTabPageCollection));
}

bool CExtRibbonBar::SetTabPopupMode(bool bTabPopupMode) {
  const bool bOld = IsTabPopupMode();
  if (bTabPopupMode)
    m_nBarFlags |= BAR_FLAG_TAB_POPUP_MODE;
  else
    m_nBarFlags &= BYTE(~BAR_FLAG_TAB_POPUP_MODE);
  return bOld;
}

bool CExtRibbonBar::CreateFileButton() {
  // One File button: a second call keeps the one the bar has (a second
  // would stand at index 0 unplaced, and the first would lose its link).
  if (m_pFileButton != NULL && FindButtonIndex(m_pFileButton) >= 0) return true;
  m_pFileButton = NULL;
  auto* pButton = new CExtRibbonButtonFile(this);
  if (!InsertButtonObject(0, pButton, false)) {
    delete pButton;
    return false;
  }
  m_pFileButton = pButton;
  return true;
}

void CExtRibbonBar::ClearButtons() {
  m_pFileButton = NULL;
  CExtRibbonPage::ClearButtons();
}

bool CExtRibbonBar::DeleteButtonAt(int nIndex, bool bRecalc) {
  if (m_pFileButton != NULL && ButtonAt(nIndex) == m_pFileButton) m_pFileButton = NULL;
  return CExtRibbonPage::DeleteButtonAt(nIndex, bRecalc);
}

// The cover window -----------------------------------------------------------------------

CExtRibbonBar::CoverScope::CoverScope(CExtRibbonBar& bar) : m_bSwitchCovered(false) {
  CExtNcFrameImpl* pImpl = bar.GetNcFrameImpl();
  if (pImpl == NULL || !bar.IsInFrameCaption()) return;
  const HWND hWndFrame = pImpl->GetHostHwnd();
  if (hWndFrame == NULL || !::IsWindowVisible(hWndFrame) ||
      (::GetWindowLongPtr(hWndFrame, GWL_STYLE) & WS_CHILD) != 0)
    return;
  // A painter switch covers the frame already and paints at its end.
  m_bSwitchCovered = CExtWindowCover::IsSwitchCovered(hWndFrame);
  if (m_bSwitchCovered) return;
  // Deviation: the cover shows the frame's picture from its first moment and lies directly above the frame, so that it neither flashes black nor shows over a window that lies over the frame.
  RECT rc;
  ::GetWindowRect(hWndFrame, &rc);
  if (m_cover.Cover(hWndFrame, rc)) m_hWndFrame = hWndFrame;
}

CExtRibbonBar::CoverScope::~CoverScope() {
  if (m_hWndFrame == NULL) return;
  // The frame owns the cover: it may have gone with a frame destroyed meanwhile.
  m_cover.Lift();
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

void CExtRibbonBar::RecalcUnderCover(const std::function<void()>& fnChange) {
  const HWND hWnd = GetSafeHwnd();
  CoverScope cover(*this);
  if (fnChange) fnChange();
  if (hWnd == NULL || !::IsWindow(hWnd)) return;
  PlaceButtons();
  if (CFrameWnd* pFrame = GetParentFrame())
    pFrame->RecalcLayout(TRUE);
  else if (CWnd* pParent = GetParent())
    pParent->RepositionBars(0, 0xFFFF, 0);
  Invalidate(TRUE);
}

// Geometry -------------------------------------------------------------------------------

bool CExtRibbonBar::IsInFrameCaption() const {
  if (m_pNcFrameImpl == NULL) return false;
  const HWND hWndHost = m_pNcFrameImpl->GetHostHwnd();
  return hWndHost != NULL && ::IsWindow(hWndHost) && m_pNcFrameImpl->IsNcFrameActive();
}

INT CExtRibbonBar::GetCaptionHeight() const {
  if (!IsInFrameCaption()) return 0;
  if (m_nCaptionHeightCache < 0) {
    CExtPaintManager* pPM = m_pNcFrameImpl->GetNcPaintManager();
    m_nCaptionHeightCache =
        pPM != NULL ? std::max(0, pPM->GetNcFrameCaptionHeight(m_pNcFrameImpl->IsHostActive(),
                                                               m_pNcFrameImpl->GetHostWnd()))
                    : 0;
  }
  return m_nCaptionHeightCache;
}

INT CExtRibbonBar::GetTabExtraHeight() const {
  return g_PaintManager->GetRibbonTabMetric(const_cast<CExtRibbonBar*>(this));
}

void CExtRibbonBar::CollectPlacedQatbButtons(CArray<CExtBarButton*, CExtBarButton*>& arr) const {
  arr.RemoveAll();
  for (int i = 0; i < GetQatbButtonCount(); ++i) {
    CExtBarButton* pTBB = GetQatbButtonAt(i);
    if (pTBB != NULL && pTBB->IsShownItem()) arr.Add(pTBB);
  }
}

void CExtRibbonBar::PlaceTabRow(CDC& dc, const RECT& rcTabRow) {
  const CRect rcRow(rcTabRow);
  INT x = rcRow.left;

  // File button
  if (m_pFileButton != NULL) {
    m_pFileButton->MeasureButton(dc, CSize(10, 10), true);
    // The caption layout tells whether the button lies in the caption; the
    // button's own measuring asks the same question.
    if (!IsInFrameCaption() || !LayoutFileButtonArea(dc)) {
      const CSize size = m_pFileButton->GetCustomSize();
      CRect rc(rcRow.left + kFileButtonGap, rcRow.top, rcRow.left + kFileButtonGap + size.cx,
               rcRow.top + size.cy);
      rc.OffsetRect(0, (rcRow.Height() - size.cy) / 2);
      m_pFileButton->PlaceAt(rc);
    }
    x = m_pFileButton->CalcPaintRect().right + kFileButtonGap;
  }

  // Quick access buttons
  const bool bAbove = IsQatbAboveRibbon();
  if (bAbove && IsInFrameCaption() && g_PaintManager->IsRibbonIntegratedInFrame(this)) {
    LayoutFileButtonArea(dc);
  } else {
    m_rcQatb.SetRectEmpty();
    m_rcCaptionText.SetRectEmpty();
    CRect rcBelow(0, 0, 0, 0);
    INT nAlign = 0;
    if (!bAbove) {
      CRect rcClient;
      GetClientRect(&rcClient);
      rcBelow.SetRect(rcClient.left, rcClient.bottom - GetQatbBelowHeight(), rcClient.right,
                      rcClient.bottom);
      m_rcQatb = rcBelow;
      nAlign = GetQatbAlignment();
      if (nAlign != 0) rcBelow.DeflateRect(kQatbBelowInset, 0);
    }
    CArray<CExtBarButton*, CExtBarButton*> arr;
    CollectPlacedQatbButtons(arr);
    const CSize sizeDefault = GetDefaultButtonSize();
    if (bAbove) {
      for (INT_PTR n = 0; n < arr.GetSize(); ++n) x += PlaceInRow(dc, arr[n], sizeDefault, x, rcRow);
      if (arr.GetSize() > 0) x += kQatbGap;
    } else {
      INT nTotal = 0;
      for (INT_PTR n = 0; n < arr.GetSize(); ++n)
        nTotal += PlaceInRow(dc, arr[n], sizeDefault, rcBelow.left + nTotal, rcBelow);
      // The look's alignment: at the right end (1), centred (0), else left;
      // a row too narrow for its buttons keeps their start in sight.
      const INT nFree = rcBelow.Width() - nTotal;
      const INT nShift = nAlign == 1 ? nFree : nAlign == 0 ? nFree / 2 : 0;
      for (INT_PTR n = 0; nShift > 0 && n < arr.GetSize(); ++n) {
        CRect rc = arr[n]->CalcPaintRect();
        rc.OffsetRect(nShift, 0);
        arr[n]->PlaceAt(rc);
        arr[n]->LayoutRibbonContent(dc);
      }
    }
  }

  CExtRibbonPage::PlaceTabRow(dc, CRect(x, rcRow.top, rcRow.right, rcRow.bottom));
}

bool CExtRibbonBar::LayoutFileButtonArea(CDC& dc) {
  if (m_pFileButton == NULL || !IsInFrameCaption()) return false;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  // The look gives the File button's size; the bar places it over the
  // caption and the tab row, against the client's left edge.
  if (!pPM->CalcRibbonFileButtonSize(m_pFileButton)) return false;
  CRect rcClient;
  GetClientRect(&rcClient);
  const CSize size = m_pFileButton->GetCustomSize();
  const INT nBand = GetCaptionHeight() + GetTabRowHeight();
  const INT yFile = rcClient.top + std::max<LONG>(0, (nBand - size.cy) / 2);
  m_pFileButton->PlaceAt(CRect(rcClient.left + kQatbGap, yFile, rcClient.left + kQatbGap + size.cx,
                               yFile + size.cy));
  if (!pPM->IsRibbonIntegratedInFrame(this) || !IsQatbAboveRibbon()) return true;

  // The quick access buttons in the caption strip, right of the File button.
  const INT nCaption = GetCaptionHeight();
  m_rcQatb.SetRect(m_pFileButton->CalcPaintRect().right + kQatbGap, rcClient.top - 1,
                   rcClient.right, rcClient.top - 1 + nCaption);
  CArray<CExtBarButton*, CExtBarButton*> arr;
  CollectPlacedQatbButtons(arr);
  const CSize sizeDefault = GetDefaultButtonSize();
  // The buttons that would reach the frame's caption buttons, or leave no
  // caption to grab the frame by, are left out while the frame is narrow.
  const LONG nLimit = CaptionQatbLimit();
  INT x = m_rcQatb.left;
  INT_PTR nPlaced = 0;
  for (INT_PTR n = 0; n < arr.GetSize(); ++n) {
    const INT cx = PlaceInRow(dc, arr[n], sizeDefault, x, m_rcQatb);
    if (nPlaced < n || x + cx > nLimit) {
      arr[n]->PlaceAt(CRect(0, 0, 0, 0));
      continue;
    }
    x += cx;
    ++nPlaced;
  }
  if (nPlaced > 0)
    m_rcQatb.right = x + kQatbGap;
  else
    m_rcQatb.SetRectEmpty();
  return true;
}

bool CExtRibbonBar::PaintFileButtonArea(CDC& dc) {
  if (m_pFileButton == NULL || !IsInFrameCaption()) return false;
  return g_PaintManager->DrawRibbonFileButton(dc, m_pFileButton->CalcPaintRect(), m_pFileButton);
}

bool CExtRibbonBar::MeasureQatbExpandButton(CDC& dc) {
  CExtBarButton* pExpand = GetQatbExpandButton();
  if (pExpand == NULL) return false;
  return g_PaintManager->MeasureRibbonQatbExpandButton(dc, pExpand);
}

bool CExtRibbonBar::PaintQatbExpandButton(CDC& dc) {
  CExtBarButton* pExpand = GetQatbExpandButton();
  if (pExpand == NULL) return false;
  g_PaintManager->DrawRibbonQatbExpandButton(dc, pExpand);
  return true;
}

// The File menu's bottom buttons ----------------------------------------------------------

void CExtRibbonBar::PrepareFileMenuItem(FileMenuQuery& query, CExtCmdIcon& icon, CString& sText) {
  typedef FileMenuQuery Query;
  UINT nBitmap = 0, nString = 0;
  LPCTSTR lpszDefault = NULL;
  switch (query.m_nButton) {
    case Query::BUTTON_OPTIONS:
      nBitmap = IDB_EXT_RIBBON_FILE_OPTIONS;
      nString = IDS_EXT_RIBBON_FILE_OPTIONS;
      lpszDefault = _T("Options");
      break;
    case Query::BUTTON_EXIT:
      nBitmap = IDB_EXT_RIBBON_FILE_EXIT;
      nString = IDS_EXT_RIBBON_FILE_EXIT;
      lpszDefault = _T("Exit");
      break;
    default:
      break;
  }
  if (nBitmap != 0) {
    if (icon.IsEmpty()) {
      // Read as a device-independent image: the pictures keep their alpha.
      HRSRC hResource = NULL;
      LPCTSTR lpszName = MAKEINTRESOURCE(nBitmap);
      HINSTANCE hModule = g_ResourceManager->FindResourceWithFallback(
          RT_BITMAP, lpszName, g_ResourceManager->GetSelectedLanguage(),
          g_ResourceManager->GetFallbackLanguage(), NULL, &hResource);
      if (hModule != NULL && hResource != NULL &&
          icon.m_imageNormal.LoadBmpFromResourceHandle(hModule, hResource, true))
        icon.OnImagesChanged();
    }
    if (sText.IsEmpty() && (!g_ResourceManager->LoadStringById(sText, nString) || sText.IsEmpty()))
      sText = lpszDefault;
  }
  // The File button may take the bottom button over.
  if (m_pFileButton != NULL && m_pFileButton->PrepareFileMenuItem(&query, icon, sText)) return;
  g_PaintManager->DrawRibbonFileButtonCaption(&query, icon.IsEmpty() ? NULL : &icon,
                                         sText.IsEmpty() ? NULL : LPCTSTR(sText));
}

bool CExtRibbonBar::OnFileMenuCommand(FileMenuInvocation& invocation) {
  if (m_pFileButton != NULL && m_pFileButton->OnFileMenuCommand(&invocation)) {
    // Handled: the menu passes it on to no further window.
    invocation.m_nFlags |= FileMenuInvocation::FLAG_HANDLED;
    return true;
  }
  return CExtRibbonPage::OnFileMenuCommand(invocation);
}
