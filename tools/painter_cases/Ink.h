#pragma once
// The ink of a painting: its texts and its pixel glyphs. To find the pixels
// a text or glyph covers, a check paints an element once as it is and once
// with that ink left out, and compares. Leaving ink out redirects the
// program's own imports of the text calls (DrawText, ExtTextOut, TextOut,
// TabbedTextOut, DrawState with a text, the visual style's DrawThemeText)
// and of the pixel calls the indexed glyphs are made of (SetPixel,
// SetPixelV); everything else paints as usual, and a text still measures.

namespace painter_cases {

enum InkKind {
  kInkTexts = 1,
  kInkGlyphs = 2,
};

// Redirects the imports on first use; false when they cannot be found.
bool InkHooksReady();

// While it lives, the kinds of ink named are left out.
class InkLeftOut {
 public:
  explicit InkLeftOut(int nKinds);
  ~InkLeftOut();
  InkLeftOut(const InkLeftOut&) = delete;
  InkLeftOut& operator=(const InkLeftOut&) = delete;

 private:
  int m_nPrevious;
};

}  // namespace painter_cases
