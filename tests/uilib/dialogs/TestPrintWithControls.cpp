// A dialog printed with its children into one surface: each child is
// clipped to its own rectangle. Platform buttons with visual styles ask
// their parent for the background under them and draw through a buffer the
// size of the context's clipping; unclipped, they print nothing usable and
// may cover what was printed before them.

#include <gtest/gtest.h>

#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "tests/uilib/dialogs/ThemedControlTestIds.h"
#include "uilib/dialogs/CExtResizableDialog.h"

using dialog_tests::CTestDialogPainter;
using dialog_tests::ScopedPainter;
using testing_support::DibSurface;

TEST(PrintWithControlsTest, EachChildPrintsIntoItsOwnRectangle) {
  CTestDialogPainter* pPainter = new CTestDialogPainter;
  pPainter->m_bThemedBackground = true;
  pPainter->m_bSkinFrames = false;
  ScopedPainter painter(pPainter);
  CExtResizableDialog dlg(IDD_TC_PRINT_BUTTONS);
  ASSERT_TRUE(dlg.Create(IDD_TC_PRINT_BUTTONS, NULL));
  dlg.ShowWindow(SW_SHOW);
  dlg.UpdateWindow();

  CRect rcClient;
  dlg.GetClientRect(&rcClient);
  DibSurface surface(rcClient.Width(), rcClient.Height());
  surface.Fill(RGB(1, 2, 3));
  dlg.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.dc()),
                  PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
  ::GdiFlush();

  CRect rcEdit;
  dlg.GetDlgItem(IDC_TC_EDIT)->GetWindowRect(&rcEdit);
  dlg.ScreenToClient(&rcEdit);
  const COLORREF clrEdit = surface.Pixel(rcEdit.CenterPoint().x, rcEdit.CenterPoint().y);
  EXPECT_NE(pPainter->m_clrBackground, clrEdit) << "the edit was painted over";
  EXPECT_NE(RGB(1, 2, 3), clrEdit) << "the edit was printed";
  EXPECT_EQ(pPainter->m_clrBackground, surface.Pixel(rcClient.right - 3, rcEdit.bottom + 3))
      << "the dialog's own background";
  CRect rcButton;
  dlg.GetDlgItem(IDC_TC_BUTTON1)->GetWindowRect(&rcButton);
  dlg.ScreenToClient(&rcButton);
  const COLORREF clrFace = surface.Pixel(rcButton.CenterPoint().x, rcButton.top + 3);
  EXPECT_NE(RGB(1, 2, 3), clrFace) << "the button printed its face";
  EXPECT_NE(pPainter->m_clrBackground, clrFace);
  dlg.DestroyWindow();
}
