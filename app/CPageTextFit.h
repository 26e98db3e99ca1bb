#pragma once
// CPageTextFit: grows the texts of a page that the machine's fonts would cut,
// without touching the templates. A wrapped text (a label) grows in height,
// taking, in this order, the free room below the controls under it (which
// move down together), the spare height of a one-line link right under it,
// and the free room above it; when that is not enough it is widened to the
// page's margins and placed again. A one-line link grows in width about its
// centre. Everything stays inside the page.
//
// Layout works on rectangles only, with a measuring callback, so that it is
// tested without windows; FitPage applies it to a live page's labels and
// links.

#include <functional>
#include <vector>

#include "classlib/CWnd.h"

class CPageTextFit {
 public:
  enum e_Kind_t {
    KIND_FIXED,        // moves, never grows
    KIND_WRAPPED,      // a text that wraps: grows in height
    KIND_SINGLE_LINE,  // a one-line link: grows in width
  };
  struct Item {
    CRect rc;  // in the page's client coordinates
    e_Kind_t kind;
  };
  // For KIND_WRAPPED the height the text needs at the width; for
  // KIND_SINGLE_LINE the width it needs (nWidth is ignored) and, through
  // pnHeight when not null, the height it needs.
  typedef std::function<int(size_t nItem, int nWidth, int* pnHeight)> Measure;

  enum { kMargin = 6, kMinGap = 2 };

  // Fits the items into rcPage (their rectangles change in place).
  static void Layout(std::vector<Item>& items, const CRect& rcPage, const Measure& measure);

  // Fits the labels and links among the page's child windows; other
  // children only move. Safe to call again: a fitted page stays as it is.
  static void FitPage(CWnd* pPage);

  // The width (one-line link) or height (label) the control's text needs, at
  // the control's width; -1 for a control that is neither.
  static int MeasureControl(CWnd* pCtrl, int nWidth, int* pnHeight = NULL);
  static e_Kind_t KindOf(CWnd* pCtrl);

 private:
  static bool FitWrapped(std::vector<Item>& items, size_t nItem, const CRect& rcPage,
                         const Measure& measure);
};
