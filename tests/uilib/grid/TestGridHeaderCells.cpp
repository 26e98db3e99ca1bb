// Outer (header) cells painted through the HEADER visual style, with the
// theme table forced usable or not: the item state follows the paint flags,
// and a table that is not usable leaves the cells to the grid's own look.

#include "tests/uilib/grid/GridTestSupport.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <gtest/gtest.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <tuple>
#include <vector>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::DibSurface;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;

struct ThemeCall {
  int nPart, nState;
};
std::vector<ThemeCall> g_calls;

// The painter's theme table answering from stand-ins while it lives; the
// stand-ins record every background they are asked to draw.
class ForcedThemeTable {
 public:
  explicit ForcedThemeTable(bool bUsable)
      : m_t(g_PaintManager.m_UxTheme),
        m_saved(m_t.m_pfnIsThemeActive, m_t.m_pfnGetThemeAppProperties, m_t.m_pfnOpenThemeData,
                m_t.m_pfnCloseThemeData, m_t.m_pfnDrawThemeBackground, m_t.m_dwComCtlVersion,
                m_t.m_hModule) {
    m_t.CloseCurrentTheme(false);
    m_t.m_pfnIsThemeActive = bUsable ? []() WINAPI -> BOOL { return TRUE; }
                                     : []() WINAPI -> BOOL { return FALSE; };
    m_t.m_pfnGetThemeAppProperties = []() WINAPI -> DWORD { return STAP_ALLOW_CONTROLS; };
    // The data opens either way: only the table decides whether it is used.
    m_t.m_pfnOpenThemeData = [](HWND, LPCWSTR) WINAPI -> HTHEME { return HTHEME(0x1234); };
    m_t.m_pfnCloseThemeData = [](HTHEME) WINAPI -> HRESULT { return S_OK; };
    m_t.m_pfnDrawThemeBackground = [](HTHEME, HDC, int nPart, int nState, const RECT*,
                                      const RECT*) WINAPI -> HRESULT {
      g_calls.push_back({nPart, nState});
      return S_OK;
    };
    m_t.m_dwComCtlVersion = MAKELONG(0, 6);
    if (m_t.m_hModule == nullptr) m_t.m_hModule = ::GetModuleHandleA(NULL);
    g_calls.clear();
  }
  ~ForcedThemeTable() {
    m_t.CloseCurrentTheme(false);
    std::tie(m_t.m_pfnIsThemeActive, m_t.m_pfnGetThemeAppProperties, m_t.m_pfnOpenThemeData,
             m_t.m_pfnCloseThemeData, m_t.m_pfnDrawThemeBackground, m_t.m_dwComCtlVersion,
             m_t.m_hModule) = m_saved;
  }

 private:
  typedef CExtThemeApiTable T;
  typedef std::tuple<decltype(T::m_pfnIsThemeActive), decltype(T::m_pfnGetThemeAppProperties),
                     decltype(T::m_pfnOpenThemeData), decltype(T::m_pfnCloseThemeData),
                     decltype(T::m_pfnDrawThemeBackground), decltype(T::m_dwComCtlVersion),
                     decltype(T::m_hModule)>
      Saved;
  T& m_t;
  Saved m_saved;
};

const COLORREF kSentinel = RGB(1, 2, 3);

// Paints the top outer cell of column 1 with the paint flags given.
void PaintHeaderCell(G& grid, DibSurface& surface, DWORD dwPaintFlags) {
  surface.Fill(kSentinel);
  CDC dc;
  dc.Attach(surface.dc());
  const CRect rc(0, 0, surface.width(), surface.height());
  grid.PaintCell(dc, 1, 0, 1, 0, rc, rc, CRect(0, 0, 3, 0), HT::OUTER_TOP, dwPaintFlags);
  dc.Detach();
}

TEST(GridHeaderCells, TheHeaderStyleDrawsTheItemStateOfThePaintFlags) {
  CGridHost host(false);
  G grid;
  ASSERT_TRUE(MakeGrid(grid, host, 300, 200, 0, G::GRID_EX_THEMED_HEADERS));
  grid.SetColumnCount(3, false);
  grid.SetRowCount(3, false);
  grid.SetOuterRowCountTop(1, true);
  const struct {
    const char* name;
    DWORD dwFlags;
    int nState;
  } kCases[] = {
      {"plain", 0, HIS_NORMAL},
      {"hot: hovered column and row", HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW, HIS_HOT},
      {"hovered column alone stays normal", HT::BG_HOVER_COLUMN, HIS_NORMAL},
      {"selected column stays normal", HT::BG_SELECTED_IN_COLUMN, HIS_NORMAL},
      {"pressed", HT::BG_PRESSED, HIS_PRESSED},
      {"pressed wins over hot", HT::BG_PRESSED | HT::BG_HIGHLIGHT_1, HIS_PRESSED},
  };
  DibSurface surface(30, 16);
  {
    ForcedThemeTable table(true);
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.name);
      g_calls.clear();
      PaintHeaderCell(grid, surface, c.dwFlags);
      ASSERT_EQ(1u, g_calls.size());
      EXPECT_EQ(HP_HEADERITEM, g_calls[0].nPart);
      EXPECT_EQ(c.nState, g_calls[0].nState);
      EXPECT_EQ(kSentinel, surface.Pixel(15, 8)) << "nothing drawn over the style";
    }
  }
  // A table that is not usable (an unthemed program) leaves the cell to the
  // grid: a 3D frame on a plain cell, as the corners get.
  {
    ForcedThemeTable table(false);
    PaintHeaderCell(grid, surface, 0);
    EXPECT_TRUE(g_calls.empty()) << g_calls.size() << " style calls";
    EXPECT_EQ(grid.GetItemColor(COLOR_3DHILIGHT), surface.Pixel(0, 8));
    EXPECT_EQ(grid.GetItemColor(COLOR_3DSHADOW), surface.Pixel(29, 8));
  }
  // Without the option the style is never asked.
  grid.ModifyScrollItemWndStyleEx(0, G::GRID_EX_THEMED_HEADERS, false);
  {
    ForcedThemeTable table(true);
    PaintHeaderCell(grid, surface, HT::BG_PRESSED);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(grid.GetItemColor(COLOR_3DDKSHADOW), surface.Pixel(10, 8)) << "pressed fill";
  }
}

}  // namespace
