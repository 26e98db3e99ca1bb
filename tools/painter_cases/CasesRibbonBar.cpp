// Ribbon bar cases: a frame holding a ribbon bar as a user meets it. The
// File button (normal, hovered, pressed), the quick access toolbar above
// the ribbon and below it, and the collapsed ribbon, whose tab row is all
// that is left of it. Looks that skin frames take the bar into the frame's
// caption (the File button, and above the ribbon the quick access buttons,
// in the caption strip); the others keep the platform's caption and lead
// the tab row with the File button.
//
// Each picture is a hidden frame of its own, made for the look and state:
// a skinned frame's non-client area printed (the platform's own caption of
// the other looks is left out: the picture starts at the client area), the
// client area as a document's window, the bar painted where it stands.

#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/RibbonSamples.h"

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonNode.h"

#include <memory>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::PaintPicture;
using painter_cases::PictureFailed;

const char* const kProfile = "painter-cases-ribbon-bar";

// A File node, three quick access commands and the tab pages Home, Insert
// and View; Home shows two groups of three commands.
std::unique_ptr<CExtRibbonNode> BuildRibbon() {
  std::unique_ptr<CExtRibbonNode> pRoot(new CExtRibbonNode);
  UINT nId = 0x7C00;
  pRoot->InsertChild(NULL, new CExtRibbonNodeFile(nId++));
  auto* pQatb = new CExtRibbonNodeQuickAccessButtonsCollection;
  pRoot->InsertChild(NULL, pQatb);
  for (const char* pszText : {"Save", "Undo", "Redo"})
    pQatb->InsertChild(NULL, painter_cases::NewRibbonSampleCommand(nId, pszText));
  painter_cases::AddRibbonSampleTabPages(*pRoot, nId, {"Home", "Insert", "View"},
                                         {{"Clipboard", {"Paste", "Cut", "Copy"}},
                                          {"Editing", {"Find", "Replace", "Select"}}});
  return pRoot;
}

class SkinnedFrame : public CExtNCW<CFrameWnd> {};

// How the bar of a picture stands.
struct Arrangement {
  bool bQatbAbove;
  bool bExpanded;
  int nFileState;  // 0 normal, 1 hovered, 2 pressed
};

// A hidden frame of the picture's width, as high as the bar needs and a
// strip of document below it, printed into (0, 0) of the context.
void PaintFrameWithBar(CDC& dc, CSize size, const Arrangement& a) {
  std::unique_ptr<CExtRibbonNode> pRoot = BuildRibbon();
  // Deletes itself with its window.
  auto* pFrame = new SkinnedFrame;
  if (!pFrame->Create(NULL, "Document1 - Ribbon", WS_OVERLAPPEDWINDOW, CRect(0, 0, size.cx, 400))) {
    PictureFailed("the ribbon's frame could not be made");
    return;
  }
  pFrame->m_bAutoMenuEnable = FALSE;
  g_CmdManager->EnsureProfile(kProfile, pFrame->m_hWnd);
  // A hidden frame is never activated; drawn as the active frame a user
  // works in.
  pFrame->m_nNcFrameState |= CExtNcFrameImpl::__ENCS_ACTIVE;
  auto* pBar = new CExtRibbonBar;
  pBar->m_bAutoDelete = TRUE;
  if (!pBar->Create("ribbon", pFrame, 0xE810, WS_CHILD | WS_VISIBLE | CBRS_TOP)) {
    PictureFailed("the ribbon bar could not be made");
  } else if (!pBar->SetButtonsFromNode(pRoot.get())) {
    PictureFailed("the ribbon bar's buttons could not be made");
  } else {
    // The bar made its File button from the File node; an application gives
    // it its picture, which the looks with a round or flat button show.
    if (CExtRibbonButtonFile* pFile = pBar->GetFileButton())
      pFile->m_iconFile.AssignFrom(painter_cases::SampleIcon());
    pBar->SetQatbAboveRibbon(a.bQatbAbove, false);
    pBar->SetRibbonExpanded(a.bExpanded, false);
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    const CSize sizeBar = pBar->CalcLayoutByMode(0, rcClient.Width());
    // The frame ends a document strip below the bar.
    CRect rcWindow;
    pFrame->GetWindowRect(&rcWindow);
    const INT nDocument = 24;
    pFrame->SetWindowPos(NULL, 0, 0, size.cx, rcWindow.Height() - rcClient.Height() + sizeBar.cy + nDocument,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->SetWindowPos(NULL, 0, 0, sizeBar.cx, sizeBar.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->PlaceButtons();
    if (CExtRibbonButtonFile* pFile = pBar->GetFileButton()) {
      pFile->SetHotState(a.nFileState == 1);
      if (a.nFileState == 2) pFile->ChangeStyleBits(CExtBarButton::STYLE_PRESSED, 0);
    }

    // The frame's own parts: its non-client area and the document.
    pFrame->GetWindowRect(&rcWindow);
    pFrame->GetClientRect(&rcClient);
    pFrame->ClientToScreen(&rcClient);
    CPoint ptOrigin = rcWindow.TopLeft();
    if (pFrame->IsNcFrameActive())
      pFrame->SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), PRF_NONCLIENT);
    else
      ptOrigin = rcClient.TopLeft();
    rcClient.OffsetRect(-ptOrigin);
    dc.FillSolidRect(&rcClient, g_PaintManagerHolder.GetManager()->ColorByIndex(COLOR_WINDOW));

    // The bar where it stands in the frame.
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    rcBar.OffsetRect(-ptOrigin);
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(&rcBar);
    dc.OffsetViewportOrg(rcBar.left, rcBar.top);
    pBar->DoPaint(&dc);
    dc.RestoreDC(nSaved);
  }
  pFrame->DestroyWindow();
}

void MakeFileButton(CDC& dc, CSize size, int nState) {
  // The File button's corner of a frame twice as wide as the picture.
  const int nSaved = dc.SaveDC();
  dc.IntersectClipRect(0, 0, size.cx, size.cy);
  PaintFrameWithBar(dc, CSize(size.cx * 2, size.cy), {true, true, nState});
  dc.RestoreDC(nSaved);
}

void MakeExpanded(CDC& dc, CSize size, int nState) {
  PaintFrameWithBar(dc, size, {nState == 0, true, 0});
}

void MakeCollapsed(CDC& dc, CSize size, int nState) {
  PaintFrameWithBar(dc, size, {nState == 0, false, 0});
}

}  // namespace

PAINTER_CASES(RibbonBar) {
  AddCase({"Ribbon bar", "File button", "CExtRibbonBar::DoPaint",
           {"normal", "hovered", "pressed"}, CSize(180, 64),
           [](const Paint& p) { PaintPicture(p, CSize(180, 64), &MakeFileButton); }});
  AddCase({"Ribbon bar", "quick access toolbar", "CExtRibbonBar::PlaceTabRow, DoPaint",
           {"above the ribbon", "below the ribbon"}, CSize(420, 220),
           [](const Paint& p) { PaintPicture(p, CSize(420, 220), &MakeExpanded); }});
  AddCase({"Ribbon bar", "collapsed ribbon's tab row", "CExtRibbonBar::PlaceTabRow, DoPaint",
           {"quick access above", "quick access below"}, CSize(420, 120),
           [](const Paint& p) { PaintPicture(p, CSize(420, 120), &MakeCollapsed); }});
}
