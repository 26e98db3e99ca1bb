// The month list that a press on a month caption opens.

#include "uilib/pickers/CExtDatePickerWnd.h"

// FIXME: the month list opens here once it is built; a caption press does
// nothing meanwhile.
void CExtDatePickerWnd::TrackHeaderPopup(MONTH_INFO* /*pMonth*/) {}
