#pragma once
// The pages on which the test is taken, placed by the main dialog inside its
// group box:
//   CColorPage  the common base: the white card area and the instruction line
//   CEightPage  eight colours in two rows, shuffled when the page is made
//   CFivePage   five greys in a fixed pattern
// A click on a card that can still be picked records its colour index,
// whitens it and updates the instruction line; when one card is left it is
// recorded by itself and the page sends its parent WM_VORLEK_STEP_DONE. Each
// page deletes its own object after its window is destroyed.

#include "app/CCard.h"
#include "app/CWhiteStatic.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "uilib/dialogs/CExtResizableDialog.h"

class CCardRandom;

// Sent (SendNotifyMessage, both parameters 0) to the page's parent when its
// step is complete.
#define WM_VORLEK_STEP_DONE (WM_APP + 1)

// CColorPage ---------------------------------------------------------------------

class CColorPage : public CExtResizableDialog {
 public:
  CColorPage(UINT nIDTemplate, CWnd* pParent);
  ~CColorPage() override;

// Attributes
  RECT m_rcCardArea;  // client coordinates; all zero until the first move
  CWhiteStatic m_wndLabel;
  CFont m_fontLabel;

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
// CWnd overrides
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;

  // Sets the instruction line to the text of the next step: nStep is its
  // number, one more than the cards picked so far.
  void ShowStepText(int nStep);
  // Lets the instruction line grow downwards until its text fits: a long
  // text in a wide font would lose its last line.
  void FitLabelToText();
  // The picking common to both pages: a click on a selectable card records
  // it; once nCount - 1 cards are picked the last one is recorded too and the
  // parent hears that the step is complete. False when the page was
  // destroyed meanwhile.
  bool HandleClick(CPoint point, CCard* pCards, int nCount, int* pnPicks, int& nPickCount);

  void OnPaint();
  void OnMove(int x, int y);

  DECLARE_MESSAGE_MAP()
};

// CEightPage ----------------------------------------------------------------------

class CEightPage : public CColorPage {
  DECLARE_DYNAMIC(CEightPage)

 public:
  enum { kCards = 8, kCardSize = 70 };
  // The eight colours, by colour index.
  static const COLORREF g_clrColours[kCards];

  // nPass is 1 or 2.
  CEightPage(int nPass, CWnd* pParent);

// Attributes
  int m_nPicks[kCards];  // colour indices in the order picked
  int m_nPickCount;      // cards picked by a click
  int m_nPass;
  CCard m_cards[kCards];
  bool m_bCardsCreated;

// Operations
  CRect CardRect(int nSlot) const;
  void CreateCards();
  void ArrangeCards();
  // The colour index of each slot: for each slot in turn, values are drawn
  // until one gives (value modulo 8) a colour not yet used.
  static void ShuffleColours(CCardRandom& random, int (&anOrder)[kCards]);

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
  void OnMove(int x, int y);
  void OnLButtonDown(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

// CFivePage -----------------------------------------------------------------------

class CFivePage : public CColorPage {
  DECLARE_DYNAMIC(CFivePage)

 public:
  enum { kCards = 5, kCardSize = 70 };
  // The five greys, by grey index.
  static const COLORREF g_clrGreys[kCards];

  explicit CFivePage(CWnd* pParent);

// Attributes
  int m_nPicks[kCards];  // grey indices in the order picked
  CCard m_cards[kCards];
  int m_nPickCount;
  bool m_bCardsCreated;

// Operations
  void CreateCards();
  // A wider pattern than the one the cards are made in; the move that
  // places the page brings the cards here.
  void ArrangeCards();

// CDialog overrides
  BOOL OnInitDialog() override;

 protected:
  void OnMove(int x, int y);
  void OnLButtonDown(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()
};
