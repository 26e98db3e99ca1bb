#pragma once
// Shared by the menu and tab-strip painter tests: the five classic looks
// built with pinned classic colours, pixel counting, and a popup menu whose
// layout direction a test chooses.

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"

#include <functional>
#include <memory>
#include <string>

namespace menutab_test {

using testing_support::DibSurface;

enum class LookId { kOffice2000, kOfficeXP, kOffice2003, kOffice2003NoThemes, kStudio2005 };

const LookId kAllLooks[] = {LookId::kOffice2000, LookId::kOfficeXP, LookId::kOffice2003,
                            LookId::kOffice2003NoThemes, LookId::kStudio2005};

inline const char* LookName(LookId id) {
  switch (id) {
    case LookId::kOffice2000: return "Office 2000";
    case LookId::kOfficeXP: return "Office XP";
    case LookId::kOffice2003: return "Office 2003";
    case LookId::kOffice2003NoThemes: return "Office 2003 without visual-style colours";
    case LookId::kStudio2005: return "Visual Studio 2005";
  }
  return "";
}

inline bool IsXpFamily(LookId id) { return id != LookId::kOffice2000; }

// A look ready to paint, with the classic colour tables (no visual style).
inline std::unique_ptr<CExtPaintManager> MakeLook(LookId id) {
  using colours_test::PinnedStyleLook;
  CExtPaintManager* pm = nullptr;
  switch (id) {
    case LookId::kOffice2000: {
      auto* p = new PinnedStyleLook<CExtPaintManager>;
      p->Prepare();
      pm = p;
      break;
    }
    case LookId::kOfficeXP: {
      auto* p = new PinnedStyleLook<CExtPaintManagerXP>;
      p->Prepare();
      pm = p;
      break;
    }
    case LookId::kOffice2003: {
      auto* p = new PinnedStyleLook<CExtPaintManagerOffice2003>;
      p->Prepare();
      pm = p;
      break;
    }
    case LookId::kOffice2003NoThemes: {
      auto* p = new PinnedStyleLook<CExtPaintManagerOffice2003NoThemes>;
      p->Prepare();
      pm = p;
      break;
    }
    case LookId::kStudio2005: {
      auto* p = new PinnedStyleLook<CExtPaintManagerStudio2005>;
      p->Prepare();
      pm = p;
      break;
    }
  }
  return std::unique_ptr<CExtPaintManager>(pm);
}

const COLORREF kMagenta = RGB(255, 0, 255);

// How many pixels of the rectangle have the colour.
inline int CountColor(const DibSurface& s, const RECT& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (s.Pixel(x, y) == clr) ++n;
  return n;
}

// How many pixels of the rectangle differ from the colour.
inline int CountOther(const DibSurface& s, const RECT& rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (s.Pixel(x, y) != clr) ++n;
  return n;
}

// Sets the resource manager's right-to-left mode, which popup menus follow,
// for one test.
class RtlModePin {
 public:
  explicit RtlModePin(bool bRightToLeft)
      : m_nOld(g_ResourceManager->SetRightToLeftMode(bRightToLeft ? 1 : 0)) {}
  ~RtlModePin() { g_ResourceManager->SetRightToLeftMode(m_nOld); }
  RtlModePin(const RtlModePin&) = delete;
  RtlModePin& operator=(const RtlModePin&) = delete;

 private:
  int m_nOld;
};

// A top-level popup menu whose track flags and content a test sets.
class TestPopupMenu : public CExtPopupMenuWnd {
 public:
  TestPopupMenu() { InitTopLevel(NULL); }
  void SetContent(const RECT& rc) { m_rcContent = rc; }
};

}  // namespace menutab_test
