// Ribbon gallery cases: group captions and items of a gallery (icon items
// in their states and list items), and the three scroll buttons of an
// in-place gallery.
//
// The painters read the gallery's items and style, and the scroll buttons
// their bar's window, so the cases share one hidden gallery with a scroll
// bar, sized to the cell.

#include "tools/painter_cases/PainterCases.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"


namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// An in-place gallery whose popup the case opens (the ribbon answers it
// from the gallery button's page).
class OpenableGallery : public CExtRibbonGalleryWnd {
 public:
  bool m_bPopupOpen = false;
  bool IsPopupOpenFromRibbon() const override { return IsInplaceGallery() && m_bPopupOpen; }
};

struct SampleGallery {
  OpenableGallery gallery;
  CExtRibbonGalleryInplaceScrollBar bar;
  Item* pIconGroup = NULL;
  Item* pIconItem = NULL;
  Item* pListGroup = NULL;
  Item* pListItem = NULL;

  SampleGallery() {
    HWND hFrame = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, NULL, NULL, NULL,
                                    NULL);
    gallery.Attach(::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60,
                                     hFrame, (HMENU)1, NULL, NULL));
    bar.Attach(::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 85, 0, 15, 60,
                                 gallery.m_hWnd, (HMENU)2, NULL, NULL));
    gallery.m_dwGalleryFlags = CExtRibbonGalleryWnd::FLAG_INPLACE;
    pIconGroup = gallery.InsertItem(NULL, _T("Quick Styles"));
    pIconGroup->ModifyFlags(0, Item::FLAG_LIST_VIEW);
    pIconItem = gallery.InsertItem(pIconGroup, _T("Heading"), &painter_cases::SampleIcon());
    pListGroup = gallery.InsertItem(NULL, _T("Recent Documents"));
    pListItem = gallery.InsertItem(pListGroup, _T("Preferences.txt"), &painter_cases::SampleIcon());
  }
  bool IsMade() const { return gallery.m_hWnd != NULL && bar.m_hWnd != NULL; }
};

SampleGallery& Sample() {
  static SampleGallery* s_pSample = new SampleGallery;  // lives as long as the program
  return *s_pSample;
}

const DWORD kShown = Item::FLAG_VISIBLE | Item::FLAG_ENABLED;

void PaintItem(const Paint& p) {
  SampleGallery& s = Sample();
  if (!s.IsMade()) return p.CouldNotMake("the gallery's windows");
  const int n = p.nState;
  Item* pItem = n <= 1 ? s.pIconGroup : n <= 5 ? s.pIconItem : s.pListItem;
  const DWORD arrFlags[] = {kShown,
                            kShown,
                            kShown,
                            kShown | Item::FLAG_HOT,
                            kShown | Item::FLAG_SELECTED,
                            kShown | Item::FLAG_HOT | Item::FLAG_SELECTED,
                            kShown,
                            Item::FLAG_VISIBLE};
  const DWORD dwOld = pItem->ModifyFlags(arrFlags[n], ~DWORD(0));
  const DWORD dwStyle = n == 1 ? DWORD(CExtToolBoxWnd::STYLE_CAPTION_GLYPH) : 0;
  const DWORD dwOldStyle =
      s.gallery.ModifyToolBoxStyle(dwStyle, CExtToolBoxWnd::STYLE_CAPTION_GLYPH & ~dwStyle);
  p.pm.DrawGalleryItem(p.dc, p.rc, &s.gallery, LPARAM(pItem));
  s.gallery.ModifyToolBoxStyle(dwOldStyle, ~dwOldStyle);
  pItem->ModifyFlags(dwOld, ~DWORD(0));
}

// The painter takes the buttons' places from the bar's window.
void PaintScrollButtons(const Paint& p) {
  SampleGallery& s = Sample();
  if (!s.IsMade()) return p.CouldNotMake("the gallery's windows");
  typedef CExtRibbonGalleryInplaceScrollBar Bar;
  const INT arrStates[][Bar::BUTTON_COUNT] = {
      {Bar::STATE_NORMAL, Bar::STATE_NORMAL, Bar::STATE_NORMAL},
      {Bar::STATE_HOVER, Bar::STATE_NORMAL, Bar::STATE_NORMAL},
      {Bar::STATE_NORMAL, Bar::STATE_PRESSED, Bar::STATE_NORMAL},
      {Bar::STATE_DISABLED, Bar::STATE_NORMAL, Bar::STATE_NORMAL},
      {Bar::STATE_NORMAL, Bar::STATE_NORMAL, Bar::STATE_NORMAL},
  };
  for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) s.bar.m_arrButtonStates[i] = arrStates[p.nState][i];
  s.gallery.m_bPopupOpen = p.nState == 4;
  painter_cases::PaintAtWindowOrigin(p, s.bar.m_hWnd, [&](const CRect&) {
    p.pm.DrawGalleryScrollButton(p.dc, &s.bar);
    for (INT i = 0; i < Bar::BUTTON_COUNT; ++i) {
      if (s.bar.m_arrButtonStates[i] != Bar::STATE_DISABLED) continue;
      CRect rcPart = s.bar.GetButtonRect(i);
      rcPart.OffsetRect(p.rc.TopLeft());
      p.DisabledPart(rcPart);
    }
  });
  s.gallery.m_bPopupOpen = false;
}

}  // namespace

PAINTER_CASES(Galleries) {
  AddCase({"Ribbon galleries", "gallery captions and items", "DrawGalleryItem",
           {"caption", "caption, expand glyph", "item", "item, hovered", "item, selected",
            "item, hovered and selected", "list item", "list item, disabled"},
           CSize(96, 28), &PaintItem});
  AddCase({"Ribbon galleries", "in-place scroll buttons", "DrawGalleryScrollButton",
           {"normal", "up, hovered", "down, pressed", "up, disabled", "popup open"},
           CSize(15, 60), &PaintScrollButtons});
}
