#pragma once
// Helpers of the ribbon frame's tests: the ribbon frame brought to the
// front, a ribbon button's or a gallery item's centre on screen, the items
// of a gallery, the shown gallery popup, the document's font.

#include <windows.h>

#include <string>
#include <vector>

#include "tests/tools/showcase/ShowcaseFixture.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

namespace showcase_ribbon {

using testing_support::WaitFor;
typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA GalleryItem;

// The window in front, taking the keyboard and the mouse.
inline bool BringToFront(HWND hWnd) {
  return WaitFor([&] {
    ::SetForegroundWindow(hWnd);
    return ::GetForegroundWindow() == hWnd;
  });
}

inline POINT ScreenCenter(HWND hWnd, const RECT& rcClient) {
  POINT pt = {(rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2};
  ::ClientToScreen(hWnd, &pt);
  return pt;
}

inline POINT ButtonCenter(CExtToolControlBar& bar, CExtBarButton* pButton) {
  return ScreenCenter(bar.GetSafeHwnd(), pButton->CalcPaintRect());
}

// The gallery button of the command on the bar; null when there is none.
inline CExtRibbonButtonGallery* FindGalleryButton(CExtToolControlBar& bar, UINT nCmdID) {
  for (int i = 0; i < bar.CountButtons(); ++i) {
    CExtBarButton* pButton = bar.GetButton(i);
    if (pButton != NULL && pButton->CommandId(false) == nCmdID &&
        pButton->IsKindOf(RUNTIME_CLASS(CExtRibbonButtonGallery)))
      return static_cast<CExtRibbonButtonGallery*>(pButton);
  }
  return NULL;
}

// The items of a gallery (not its group captions), in order.
inline std::vector<GalleryItem*> GalleryItems(CExtToolBoxWnd& wndGallery) {
  std::vector<GalleryItem*> items;
  GalleryItem* pRoot = wndGallery.GetRootItem();
  for (GalleryItem* pGroup = pRoot->GetRelatedItem(GalleryItem::RELATION_FIRST_CHILD); pGroup != NULL;
       pGroup = pGroup->GetRelatedItem(GalleryItem::RELATION_SIBLING, 1))
    for (GalleryItem* pItem = pGroup->GetRelatedItem(GalleryItem::RELATION_FIRST_CHILD); pItem != NULL;
         pItem = pItem->GetRelatedItem(GalleryItem::RELATION_SIBLING, 1))
      items.push_back(pItem);
  return items;
}

inline std::vector<std::string> ItemTexts(CExtToolBoxWnd& wndGallery) {
  std::vector<std::string> texts;
  for (GalleryItem* pItem : GalleryItems(wndGallery))
    texts.push_back(pItem->GetText() != NULL ? pItem->GetText() : "");
  return texts;
}

// The item of that text, shown whole in the gallery's view; null otherwise.
inline GalleryItem* WholeItem(CExtRibbonGalleryWnd& wndGallery, const char* pszText) {
  CRect rcClient;
  wndGallery.GetClientRect(&rcClient);
  for (GalleryItem* pItem : GalleryItems(wndGallery)) {
    if (pItem->GetText() == NULL || std::string(pItem->GetText()) != pszText) continue;
    const CRect rc = wndGallery.GetItemRect(pItem);
    CRect rcCommon;
    return !rc.IsRectEmpty() && rcCommon.IntersectRect(rc, rcClient) && rcCommon == rc ? pItem : NULL;
  }
  return NULL;
}

inline POINT ItemCenter(CExtRibbonGalleryWnd& wndGallery, GalleryItem* pItem) {
  return ScreenCenter(wndGallery.GetSafeHwnd(), wndGallery.GetItemRect(pItem));
}

// The shown gallery popup (the File menu is one); null while there is none.
inline CExtRibbonGalleryPopupMenuWnd* ShownGalleryPopup() {
  return dynamic_cast<CExtRibbonGalleryPopupMenuWnd*>(showcase_fixtures::ShownMenu());
}

// The font the document's text is drawn in.
inline LOGFONT DocumentFont(CWnd& wndDocument) {
  LOGFONT lf = {};
  HFONT hFont = reinterpret_cast<HFONT>(wndDocument.SendMessage(WM_GETFONT));
  if (hFont != NULL) ::GetObject(hFont, sizeof lf, &lf);
  return lf;
}

}  // namespace showcase_ribbon
