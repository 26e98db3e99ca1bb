#pragma once
// Steps the tool-bar buttons with a drop-down list of strings share for its
// items (the text and combo fields, the undo/redo button):
//   ListItemText     the text of an item
//   MeasureLine      one line of text in a font
//   ListItemMargins  the site's text margins of an item, or the default
//   DrawTextItem     an item painted as a plain list paints it
//   MeasureTextItem  an item's size from its text and margins

#include "classlib/CString.h"
#include "classlib/CWnd.h"

class CExtBarButton;
class CExtCustomizeCmdTreeNode;
class CExtCustomizeSite;
class CExtPopupInplaceListBox;
class CFont;
class CListBox;

namespace bar_list_items {

// Empty for an index outside the list.
CString ListItemText(CListBox& wndListBox, int nItem);

// Measured on a screen DC; a null font measures in the DC's own.
CSize MeasureLine(CFont* pFont, const CString& sText);

// The margins the site gives the button's items, or 2 by 1 pixels.
CSize ListItemMargins(CExtCustomizeSite* pSite, CExtBarButton* pTBB,
                      CExtCustomizeCmdTreeNode* pNode);

// The window or highlight colour under the text, which stands inside the
// margins; the last item also clears the list below it. False without
// strings or a painter, as an owner-drawn list then draws nothing.
bool DrawTextItem(CExtPopupInplaceListBox& wndListBox, LPDRAWITEMSTRUCT pDIS,
                  CExtBarButton* pTBB, CSize sizeMargins, CFont* pFont, bool bFocusRect);

// 10 by 10 pixels for an item without text.
bool MeasureTextItem(CExtPopupInplaceListBox& wndListBox, LPMEASUREITEMSTRUCT pMIS,
                     CSize sizeMargins, CFont* pFont);

}  // namespace bar_list_items
