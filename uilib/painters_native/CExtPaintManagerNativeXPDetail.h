#pragma once
// Internal helpers of the native painter's source files; not for callers
// outside them.
//
// Index:
//   Themes         the holder's one visual-style table
//   WindowOf       the window handle of an object that is a window
//   ThemeScope     one visual-style class opened for a scope, closed after it
//   NATIVE_DOWNCAST  the object as a class of the library, or null
//   DrawGlyph...   a two-colour glyph of the painter's set

#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters_native/CExtPaintManagerNativeXP.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <vsstyle.h>
#include <vssym32.h>

namespace native_detail {

CExtThemeApiTable& Themes();

// The handle of an object that is a window (CWnd), else null.
HWND WindowOf(const CObject* pObject);

// Opens one visual-style class through the table's one-handle cache and
// closes it when the scope ends, unless told to leave it cached. Painter
// operations open, draw and close one class at a time: opening another class
// inside the scope closes this one.
class ThemeScope {
 public:
  ThemeScope(HWND hWnd, LPCWSTR pszClassList);
  ~ThemeScope();
  ThemeScope(const ThemeScope&) = delete;
  ThemeScope& operator=(const ThemeScope&) = delete;

  bool IsOpen() const { return m_hTheme != NULL; }
  HWND Window() const { return m_hWnd; }
  // Draws the part over the rectangle, clipped to that rectangle.
  HRESULT Draw(HDC hDC, int nPartId, int nStateId, const RECT& rc) const;
  HRESULT DrawClipped(HDC hDC, int nPartId, int nStateId, const RECT& rc,
                      const RECT& rcClip) const;
  // The part's true size; false when the style cannot tell.
  bool PartSize(HDC hDC, int nPartId, int nStateId, SIZE& size) const;
  // The colour property; false when the style has none.
  bool Color(int nPartId, int nStateId, int nPropId, COLORREF& clr) const;
  // The handle stays cached after the scope, to be closed by the next open
  // of another class or by the table's unloading.
  void KeepCached() { m_bKeep = true; }

 private:
  HWND m_hWnd;
  HTHEME m_hTheme;
  bool m_bKeep;
};

// The object when it is an instance of the class (tested by its run-time
// class), else null.
#define NATIVE_DOWNCAST(class_name, pObject)                                   \
  static_cast<class_name*>(                                                     \
      ::native_detail::KindOf((pObject), RUNTIME_CLASS(class_name)))
inline CObject* KindOf(CObject* pObject, const CRuntimeClass* pClass) {
  return pObject != NULL && pObject->IsKindOf(pClass) ? pObject : NULL;
}

// Draws a two-colour glyph (index 0 transparent, index 1 in clrInk) centred
// in the rectangle, or with its top-left corner at a point, through the
// painter's virtual glyph drawing. Nothing for a missing glyph.
void DrawGlyphCentered(CExtPaintManager& pm, CDC& dc, const RECT& rc,
                       const CExtPaintManager::INDEXED_GLYPH* pGlyph,
                       COLORREF clrInk);
void DrawGlyphAt(CExtPaintManager& pm, CDC& dc, INT x, INT y,
                 const CExtPaintManager::INDEXED_GLYPH* pGlyph,
                 COLORREF clrInk);

}  // namespace native_detail
