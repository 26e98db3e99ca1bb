#pragma once
// The message boxes of the customize subsystem (the site's questions, the
// customize form's pages and the dialogs they open): the library's message
// box, read right to left when the library's resources are, and centred on
// the window it is asked over, as the customize form is centred on its
// frame.

#include <windows.h>

namespace customize_questions {

// Shows the box over the active window and answers the button that closed
// it (IDYES, IDNO, IDOK...). The window system would put it in the middle
// of the screen, where it may lie half outside the form.
int MessageBoxCentred(LPCSTR lpszText, UINT nType);

}  // namespace customize_questions
