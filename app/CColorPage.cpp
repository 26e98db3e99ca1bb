#include "app/CColorPage.h"

#include "app/AppResourceIds.h"
#include "app/CCardRandom.h"
#include "classlib/CDC.h"
#include "classlib/CDataExchange.h"
#include "classlib/CString.h"
#include "uilib/painters/CExtDcScopes.h"

// CColorPage ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CColorPage, CExtResizableDialog)
  ON_WM_PAINT()
  ON_WM_MOVE()
END_MESSAGE_MAP()

CColorPage::CColorPage(UINT nIDTemplate, CWnd* pParent)
    : CExtResizableDialog(nIDTemplate, pParent) {
  ::SetRectEmpty(&m_rcCardArea);
}

CColorPage::~CColorPage() {}

void CColorPage::DoDataExchange(CDataExchange* pDX) {
  CExtResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TEXT, m_wndLabel);
}

BOOL CColorPage::OnInitDialog() {
  CExtResizableDialog::OnInitDialog();
  if (m_fontLabel.CreateFont(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial"))
    m_wndLabel.SetFont(&m_fontLabel, TRUE);
  SetGripperVisible(false);
  return TRUE;
}

void CColorPage::PostNcDestroy() {
  m_fontLabel.DeleteObject();
  CExtResizableDialog::PostNcDestroy();
  delete this;
}

void CColorPage::OnPaint() {
  // The themed background is painted and validated already; the white card
  // area goes over it with a client device context.
  CClientDC dc(this);
  dc.FillSolidRect(&m_rcCardArea, RGB(255, 255, 255));
}

void CColorPage::OnMove(int /*x*/, int /*y*/) {
  Default();
  CRect rcClient;
  GetClientRect(&rcClient);
  ::SetRect(&m_rcCardArea, rcClient.left + 10, rcClient.top + 20, rcClient.right - 10,
            rcClient.bottom - 40);
}

void CColorPage::ShowStepText(int nStep) {
  m_wndLabel.Invalidate(TRUE);
  CString strText;
  strText.Format("Step %d. Pick next color you like the best:", nStep);
  m_wndLabel.SetWindowText(strText);
}

void CColorPage::FitLabelToText() {
  if (m_wndLabel.GetSafeHwnd() == NULL) return;
  CString strText;
  m_wndLabel.GetWindowText(strText);
  CRect rcLabel;
  m_wndLabel.GetWindowRect(&rcLabel);
  ScreenToClient(&rcLabel);
  CRect rcText(0, 0, rcLabel.Width(), 0);
  {
    CClientDC dc(&m_wndLabel);
    CExtDcSelectScope fontScope(dc.GetSafeHdc(),
                                reinterpret_cast<HFONT>(m_wndLabel.SendMessage(WM_GETFONT)));
    ::DrawTextA(dc.GetSafeHdc(), strText, strText.GetLength(), &rcText,
                DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_CENTER);
  }
  if (rcText.Height() > rcLabel.Height())
    m_wndLabel.SetWindowPos(NULL, 0, 0, rcLabel.Width(), rcText.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CColorPage::HandleClick(CPoint point, CCard* pCards, int nCount, int* pnPicks,
                             int& nPickCount) {
  const HWND hWndPage = m_hWnd;
  CWnd* pChild = ChildWindowFromPoint(point);
  const HWND hWndChild = pChild != NULL ? pChild->GetSafeHwnd() : NULL;
  for (int i = 0; i < nCount && hWndChild != NULL; ++i) {
    CCard& card = pCards[i];
    if (card.GetSafeHwnd() != hWndChild || !card.m_bSelectable) continue;
    // The count cannot pass nCount - 1: the step is complete there.
    if (nPickCount >= nCount - 1) break;
    card.Clear();
    pnPicks[nPickCount++] = card.m_nColourIndex;
    ShowStepText(nPickCount + 1);
    break;
  }
  if (nPickCount == nCount - 1) {
    for (int i = 0; i < nCount; ++i) {
      if (!pCards[i].m_bSelectable) continue;
      pnPicks[nCount - 1] = pCards[i].m_nColourIndex;
      // The main dialog handles the message before this call returns.
      CWnd* pParent = GetParent();
      if (pParent != NULL)
        ::SendNotifyMessage(pParent->GetSafeHwnd(), WM_VORLEK_STEP_DONE, 0, 0);
      break;
    }
  }
  return ::IsWindow(hWndPage) && CWnd::FromHandlePermanent(hWndPage) == this;
}

// CEightPage ----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CEightPage, CDialog)

// The themed background looks for the paint handler in the page's own map.
BEGIN_MESSAGE_MAP(CEightPage, CColorPage)
  ON_WM_PAINT()
  ON_WM_MOVE()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// grey, dark blue, blue-green, red, yellow, violet, brown, black
const COLORREF CEightPage::g_clrColours[kCards] = {
    0x00667175, 0x005B1B1B, 0x00424924, 0x002345DE,
    0x003BDAF4, 0x004E239C, 0x00295EAF, 0x00000000};

CEightPage::CEightPage(int nPass, CWnd* pParent)
    : CColorPage(IDD_COLOR_PAGE, pParent), m_nPickCount(0), m_nPass(nPass),
      m_bCardsCreated(false) {
  for (int& nPick : m_nPicks) nPick = 0;
}

BOOL CEightPage::OnInitDialog() {
  CColorPage::OnInitDialog();
  if (m_nPass == 2)
    m_wndLabel.SetWindowText(
        "One more time. Don't try to duplicate the choices you made in the first part- just "
        "click the colors in the order that they make you feel the best at the moment.");
  FitLabelToText();
  CreateCards();
  return TRUE;
}

CRect CEightPage::CardRect(int nSlot) const {
  const RECT& rc = m_rcCardArea;
  const int x0 = rc.left + (rc.right - rc.left - 280) / 2 - 30;
  const int y0 = rc.top + (rc.bottom - rc.top - 210) / 2 + 55;
  const int nColumn = nSlot < 4 ? nSlot : nSlot - 4;
  const int left = x0 + 90 * nColumn;
  const int top = nSlot < 4 ? y0 : y0 + 110;
  return CRect(left, top, left + kCardSize, top + kCardSize);
}

void CEightPage::ShuffleColours(CCardRandom& random, int (&anOrder)[kCards]) {
  bool bUsed[kCards] = {};
  for (int nSlot = 0; nSlot < kCards; ++nSlot) {
    int r = random.Next() % kCards;
    while (bUsed[r]) r = random.Next() % kCards;
    bUsed[r] = true;
    anOrder[nSlot] = r;
  }
}

void CEightPage::CreateCards() {
  for (int nSlot = 0; nSlot < kCards; ++nSlot)
    m_cards[nSlot].Create("", WS_CHILD | WS_VISIBLE, CardRect(nSlot), this, 0xFFFF);
  int anOrder[kCards];
  ShuffleColours(CCardRandom::Shared(), anOrder);
  for (int nSlot = 0; nSlot < kCards; ++nSlot)
    m_cards[nSlot].SetColour(g_clrColours[anOrder[nSlot]], anOrder[nSlot]);
  m_bCardsCreated = true;
}

void CEightPage::ArrangeCards() {
  for (int nSlot = 0; nSlot < kCards; ++nSlot)
    if (m_cards[nSlot].GetSafeHwnd() != NULL) m_cards[nSlot].MoveWindow(CardRect(nSlot), TRUE);
}

void CEightPage::OnMove(int x, int y) {
  CColorPage::OnMove(x, y);
  if (m_bCardsCreated) ArrangeCards();
}

void CEightPage::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  if (HandleClick(point, m_cards, kCards, m_nPicks, m_nPickCount)) Default();
}

// CFivePage -----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFivePage, CDialog)

BEGIN_MESSAGE_MAP(CFivePage, CColorPage)
  ON_WM_PAINT()
  ON_WM_MOVE()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

const COLORREF CFivePage::g_clrGreys[kCards] = {0x00595959, 0x00484848, 0x00000000, 0x00AEAEAE,
                                                0x00DEDEDE};

CFivePage::CFivePage(CWnd* pParent)
    : CColorPage(IDD_COLOR_PAGE, pParent), m_nPickCount(0), m_bCardsCreated(false) {
  for (int& nPick : m_nPicks) nPick = 0;
}

BOOL CFivePage::OnInitDialog() {
  CColorPage::OnInitDialog();
  CreateCards();
  return TRUE;
}

void CFivePage::CreateCards() {
  const RECT& rc = m_rcCardArea;
  const int x0 = rc.left + (rc.right - rc.left - 210) / 2 - 30;
  const int y0 = rc.top + (rc.bottom - rc.top - 210) / 2 + 15;
  static const struct {
    int dx, dy, nGrey;
  } kSlots[kCards] = {{0, 0, 0}, {140, 0, 1}, {70, 70, 4}, {0, 140, 2}, {140, 140, 3}};
  for (int nSlot = 0; nSlot < kCards; ++nSlot) {
    const int left = x0 + kSlots[nSlot].dx, top = y0 + kSlots[nSlot].dy;
    m_cards[nSlot].Create("", WS_CHILD | WS_VISIBLE,
                          CRect(left, top, left + kCardSize, top + kCardSize), this, 0xFFFF);
    m_cards[nSlot].SetColour(g_clrGreys[kSlots[nSlot].nGrey], kSlots[nSlot].nGrey);
  }
  m_bCardsCreated = true;
}

void CFivePage::ArrangeCards() {
  const RECT& rc = m_rcCardArea;
  const int a = rc.left + (rc.right - rc.left - 210) / 2 - 15;
  const int b = rc.top + (rc.bottom - rc.top - 210) / 2 + 35;
  static const POINT kOffsets[kCards] = {{0, 0}, {170, 0}, {85, 70}, {0, 140}, {170, 140}};
  for (int nSlot = 0; nSlot < kCards; ++nSlot) {
    const int left = a + kOffsets[nSlot].x, top = b + kOffsets[nSlot].y;
    if (m_cards[nSlot].GetSafeHwnd() != NULL)
      m_cards[nSlot].MoveWindow(CRect(left, top, left + kCardSize, top + kCardSize), TRUE);
  }
}

void CFivePage::OnMove(int x, int y) {
  CColorPage::OnMove(x, y);
  if (m_bCardsCreated) ArrangeCards();
}

void CFivePage::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  if (HandleClick(point, m_cards, kCards, m_nPicks, m_nPickCount)) Default();
}
