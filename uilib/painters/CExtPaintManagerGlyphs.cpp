// Indexed glyphs: the glyph record's copy, turn and region, the glyph set
// every painter shares, the two glyph drawing operations, the expand-button
// images of tree views and the arrows drawn with the symbol font.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtDcScopes.h"

#include <tchar.h>

#include <algorithm>
#include <array>
#include <new>

namespace {

// Cell tables are written as rows of characters, top row first: '.' is
// colour index 0 (transparent), '#' 1, 'o' 2, '+' 3.
template <INT W, INT H>
constexpr std::array<UINT, W * H> Cells(const char (&rows)[W * H + 1]) {
  std::array<UINT, W * H> cells{};
  for (INT i = 0; i < W * H; ++i) {
    switch (rows[i]) {
      case '#': cells[i] = 1; break;
      case 'o': cells[i] = 2; break;
      case '+': cells[i] = 3; break;
      default: cells[i] = 0; break;
    }
  }
  return cells;
}

constexpr auto kDropArrow = Cells<5, 3>(
    "#####"
    ".###."
    "..#..");
constexpr auto kDropArrowUnderBar = Cells<5, 6>(
    "#####"
    "....."
    "....."
    "#####"
    ".###."
    "..#..");
constexpr auto kChevronRight = Cells<8, 5>(
    "##..##.."
    ".##..##."
    "..##..##"
    ".##..##."
    "##..##..");
constexpr auto kSmallChevronRight = Cells<6, 5>(
    "......"
    "#...#."
    "##..##"
    "#...#."
    "......");
constexpr auto kMenuArrow = Cells<12, 16>(
    "............"
    "............"
    "............"
    "......#....."
    "......##...."
    "......###..."
    "......####.."
    "......#####."
    "......######"
    "......#####."
    "......####.."
    "......###..."
    "......##...."
    "......#....."
    "............"
    "............");
constexpr auto kMenuSplitArrow = Cells<12, 16>(
    "#..........."
    "#..........."
    "#..........."
    "#.....#....."
    "#.....##...."
    "#.....###..."
    "#.....####.."
    "#.....#####."
    "#.....######"
    "#.....#####."
    "#.....####.."
    "#.....###..."
    "#.....##...."
    "#.....#....."
    "#..........."
    "#...........");
constexpr auto kDoubleChevronUp = Cells<7, 8>(
    "...#..."
    "..###.."
    ".##.##."
    "##...##"
    "...#..."
    "..###.."
    ".##.##."
    "##...##");
constexpr auto kDoubleChevronDown = Cells<7, 8>(
    "##...##"
    ".##.##."
    "..###.."
    "...#..."
    "##...##"
    ".##.##."
    "..###.."
    "...#...");

constexpr auto kEmpty = Cells<9, 9>(
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    ".........");
constexpr auto kClose = Cells<9, 9>(
    "........."
    ".##....##"
    "..##..##."
    "...####.."
    "....##..."
    "...####.."
    "..##..##."
    ".##....##"
    ".........");
constexpr auto kArrowUp = Cells<9, 9>(
    "........."
    "........."
    "....#...."
    "...###..."
    "..#####.."
    ".#######."
    "........."
    "........."
    ".........");
constexpr auto kMinimize = Cells<9, 9>(
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    ".#######."
    ".#######."
    ".........");
constexpr auto kRestore = Cells<9, 9>(
    "..######."
    "..#....#."
    "######.#."
    "######.#."
    "#....###."
    "#....#..."
    "#....#..."
    "######..."
    ".........");
constexpr auto kMaximize = Cells<9, 9>(
    "#########"
    "#########"
    "#.......#"
    "#.......#"
    "#.......#"
    "#.......#"
    "#.......#"
    "#.......#"
    "#########");
constexpr auto kHelp = Cells<9, 9>(
    "...####.."
    "..##..##."
    "..##..##."
    ".....##.."
    "....##..."
    "....##..."
    "........."
    "....##..."
    "....##...");
constexpr auto kPin = Cells<9, 9>(
    "..#####.."
    "..#..##.."
    "..#..##.."
    "..#..##.."
    "..#..##.."
    ".#######."
    "....#...."
    "....#...."
    ".........");
constexpr auto kBlockArrowUp = Cells<9, 9>(
    "....#...."
    "...###..."
    "..#####.."
    ".#######."
    "#########"
    "..#####.."
    "..#####.."
    "..#####.."
    ".........");
constexpr auto kCloseThin = Cells<9, 9>(
    "........."
    ".#.....#."
    "..#...#.."
    "...#.#..."
    "....#...."
    "...#.#..."
    "..#...#.."
    ".#.....#."
    ".........");
constexpr auto kHollowArrowUp = Cells<9, 9>(
    "........."
    "........."
    "....#...."
    "...#.#..."
    "..#...#.."
    ".#.....#."
    "#########"
    "........."
    ".........");
constexpr auto kCloseMedium = Cells<9, 9>(
    "........."
    ".##...##."
    "..##.##.."
    "...###..."
    "...###..."
    "..##.##.."
    ".##...##."
    "........."
    ".........");
constexpr auto kPlus = Cells<9, 9>(
    "........."
    "........."
    "....#...."
    "....#...."
    "..#####.."
    "....#...."
    "....#...."
    "........."
    ".........");
constexpr auto kMinus = Cells<9, 9>(
    "........."
    "........."
    "........."
    "........."
    "..#####.."
    "........."
    "........."
    "........."
    ".........");
constexpr auto kBoxedPlus = Cells<9, 9>(
    "#########"
    "#.......#"
    "#...#...#"
    "#...#...#"
    "#.#####.#"
    "#...#...#"
    "#...#...#"
    "#.......#"
    "#########");
constexpr auto kBoxedMinus = Cells<9, 9>(
    "#########"
    "#.......#"
    "#.......#"
    "#.......#"
    "#.#####.#"
    "#.......#"
    "#.......#"
    "#.......#"
    "#########");
constexpr auto kRoundedBoxedPlus = Cells<9, 9>(
    "..#####.."
    ".#.....#."
    "#...#...#"
    "#...#...#"
    "#.#####.#"
    "#...#...#"
    "#...#...#"
    ".#.....#."
    "..#####..");
constexpr auto kRoundedBoxedMinus = Cells<9, 9>(
    "..#####.."
    ".#.....#."
    "#.......#"
    "#.......#"
    "#.#####.#"
    "#.......#"
    "#.......#"
    ".#.....#."
    "..#####..");
constexpr auto kLargeArrowUp = Cells<11, 11>(
    ".....#....."
    "....###...."
    "...#####..."
    "..#######.."
    ".#########."
    "###########"
    "...#####..."
    "...#####..."
    "...#####..."
    "...#####..."
    "...........");
constexpr auto kCornerArrowTopLeft = Cells<11, 11>(
    "########..."
    "#######...."
    "######....."
    "######....."
    "#######...."
    "########..."
    "##..#####.."
    "#....###..."
    "......#...."
    "..........."
    "...........");
constexpr auto kSmallArrowUp = Cells<5, 3>(
    "..#.."
    ".###."
    "#####");
constexpr auto kEllipsis = Cells<9, 3>(
    "........."
    ".#..#..#."
    ".........");
constexpr auto kSortArrowUp = Cells<10, 10>(
    "....##...."
    "....##...."
    "...#+##..."
    "...+..#..."
    "..##..##.."
    "..+....#.."
    ".##....##."
    ".+......#."
    "##......##"
    "#ooooooooo");
constexpr auto kSortArrowDown = Cells<10, 10>(
    "+++++++++o"
    "##......oo"
    ".+......o."
    ".##....oo."
    "..+....o.."
    "..##..oo.."
    "...+..o..."
    "...#+oo..."
    "....#o...."
    "....#o....");
constexpr auto kOptionsArrow = Cells<7, 7>(
    "#######"
    "#######"
    "......."
    "#######"
    ".#####."
    "..###.."
    "...#...");
constexpr auto kChevronOptions = Cells<7, 12>(
    "##.##.."
    ".##.##."
    "..##.##"
    ".##.##."
    "##.##.."
    "......."
    "......."
    "......."
    "......."
    ".#####."
    "..###.."
    "...#...");
constexpr auto kFilledBoxedPlus = Cells<9, 9>(
    "#########"
    "#ooooooo#"
    "#ooo#ooo#"
    "#ooo#ooo#"
    "#o#####o#"
    "#ooo#ooo#"
    "#ooo#ooo#"
    "#ooooooo#"
    "#########");
constexpr auto kFilledBoxedMinus = Cells<9, 9>(
    "#########"
    "#ooooooo#"
    "#ooooooo#"
    "#ooooooo#"
    "#o#####o#"
    "#ooooooo#"
    "#ooooooo#"
    "#ooooooo#"
    "#########");
constexpr auto kScrollTop = Cells<7, 7>(
    "#######"
    "......."
    "...#..."
    "..###.."
    ".#####."
    "#######"
    ".......");
constexpr auto kScrollFirst = Cells<7, 7>(
    "#....#."
    "#...##."
    "#..###."
    "#.####."
    "#..###."
    "#...##."
    "#....#.");
constexpr auto kScrollBottom = Cells<7, 7>(
    "......."
    "#######"
    ".#####."
    "..###.."
    "...#..."
    "......."
    "#######");
constexpr auto kScrollLast = Cells<7, 7>(
    ".#....#"
    ".##...#"
    ".###..#"
    ".####.#"
    ".###..#"
    ".##...#"
    ".#....#");
constexpr auto kWideArrowDown = Cells<9, 5>(
    "#########"
    ".#######."
    "..#####.."
    "...###..."
    "....#....");

typedef CExtPaintManager::INDEXED_GLYPH Glyph;
typedef CExtPaintManager PM;

template <INT W, INT H>
constexpr Glyph Table(const std::array<UINT, W * H>& cells, INT nColors = 2) {
  return Glyph(W, H, nColors, cells.data());
}

// Where each stock glyph sits in the set: after the 14 glyphs without a
// stock id, in id order, except that the wide arrow down comes before the
// wide arrow up that is made from it.
constexpr INT kFirstStock = PM::GLYPH_DOUBLE_CHEVRON_DOWN + 1;
constexpr INT SetIndexOfStock(UINT nId) {
  return nId == PM::STOCK_GLYPH_WIDE_ARROW_DOWN  ? kFirstStock + 56
         : nId == PM::STOCK_GLYPH_WIDE_ARROW_UP ? kFirstStock + 57
                                                : kFirstStock + INT(nId);
}
static_assert(SetIndexOfStock(PM::STOCK_GLYPH_COUNT - 1) == PM::GLYPH_SET_COUNT - 1,
              "the stock glyphs end the set");

}  // namespace

// The glyph set ---------------------------------------------------------------------
// Glyphs made from another one follow it, so the source is complete when
// the set is initialised in order.

#define STOCK(nId) CExtPaintManager::g_GlyphSet[SetIndexOfStock(CExtPaintManager::nId)]
#define TURNED(source, nAngle) Glyph(source, nAngle)

CExtPaintManager::INDEXED_GLYPH CExtPaintManager::g_GlyphSet[GLYPH_SET_COUNT] = {
    // Glyphs without a stock id
    Table<5, 3>(kDropArrow),
    Table<5, 6>(kDropArrowUnderBar),
    Table<8, 5>(kChevronRight),
    Table<6, 5>(kSmallChevronRight),
    TURNED(g_GlyphSet[GLYPH_DROP_ARROW], 90),
    TURNED(g_GlyphSet[GLYPH_DROP_ARROW_UNDER_BAR], 90),
    TURNED(g_GlyphSet[GLYPH_DROP_ARROW], 270),
    TURNED(g_GlyphSet[GLYPH_DROP_ARROW_UNDER_BAR], 270),
    TURNED(g_GlyphSet[GLYPH_CHEVRON_RIGHT], 90),
    TURNED(g_GlyphSet[GLYPH_SMALL_CHEVRON_RIGHT], 90),
    Table<12, 16>(kMenuArrow),
    Table<12, 16>(kMenuSplitArrow),
    Table<7, 8>(kDoubleChevronUp),
    Table<7, 8>(kDoubleChevronDown),
    // Stock glyphs 0-9
    Table<9, 9>(kEmpty),
    Table<9, 9>(kClose),
    Table<9, 9>(kArrowUp),
    TURNED(STOCK(STOCK_GLYPH_ARROW_UP), 180),
    TURNED(STOCK(STOCK_GLYPH_ARROW_UP), 270),
    TURNED(STOCK(STOCK_GLYPH_ARROW_LEFT), 180),
    Table<9, 9>(kMinimize),
    Table<9, 9>(kRestore),
    Table<9, 9>(kMaximize),
    Table<9, 9>(kHelp),
    // 10-19
    Table<9, 9>(kPin),
    TURNED(STOCK(STOCK_GLYPH_PIN), 90),
    Table<9, 9>(kBlockArrowUp),
    TURNED(STOCK(STOCK_GLYPH_BLOCK_ARROW_UP), 180),
    TURNED(STOCK(STOCK_GLYPH_BLOCK_ARROW_UP), 270),
    TURNED(STOCK(STOCK_GLYPH_BLOCK_ARROW_LEFT), 180),
    Table<9, 9>(kCloseThin),
    Table<9, 9>(kHollowArrowUp),
    TURNED(STOCK(STOCK_GLYPH_HOLLOW_ARROW_UP), 180),
    TURNED(STOCK(STOCK_GLYPH_HOLLOW_ARROW_UP), 270),
    // 20-29
    TURNED(STOCK(STOCK_GLYPH_HOLLOW_ARROW_LEFT), 180),
    Table<9, 9>(kCloseMedium),
    Table<9, 9>(kPlus),
    Table<9, 9>(kMinus),
    Table<9, 9>(kBoxedPlus),
    Table<9, 9>(kBoxedMinus),
    Table<9, 9>(kRoundedBoxedPlus),
    Table<9, 9>(kRoundedBoxedMinus),
    Table<11, 11>(kLargeArrowUp),
    TURNED(STOCK(STOCK_GLYPH_LARGE_ARROW_UP), 180),
    // 30-39
    TURNED(STOCK(STOCK_GLYPH_LARGE_ARROW_UP), 270),
    TURNED(STOCK(STOCK_GLYPH_LARGE_ARROW_LEFT), 180),
    Table<11, 11>(kCornerArrowTopLeft),
    TURNED(STOCK(STOCK_GLYPH_CORNER_ARROW_TOP_LEFT), 90),
    TURNED(STOCK(STOCK_GLYPH_CORNER_ARROW_TOP_RIGHT), 90),
    TURNED(STOCK(STOCK_GLYPH_CORNER_ARROW_BOTTOM_RIGHT), 90),
    Table<5, 3>(kSmallArrowUp),
    TURNED(STOCK(STOCK_GLYPH_SMALL_ARROW_UP), 180),
    TURNED(STOCK(STOCK_GLYPH_SMALL_ARROW_UP), 270),
    TURNED(STOCK(STOCK_GLYPH_SMALL_ARROW_LEFT), 180),
    // 40-49
    Table<9, 3>(kEllipsis),
    Table<10, 10>(kSortArrowUp, 4),
    Table<10, 10>(kSortArrowDown, 4),
    TURNED(STOCK(STOCK_GLYPH_SORT_ARROW_DOWN), 90),
    TURNED(STOCK(STOCK_GLYPH_SORT_ARROW_UP), 90),
    Table<7, 7>(kOptionsArrow),
    Table<7, 12>(kChevronOptions),
    Table<5, 3>(kDropArrow),
    Table<7, 8>(kDoubleChevronUp),
    Table<7, 8>(kDoubleChevronDown),
    // 50-59, the wide arrow down before the wide arrow up
    Table<9, 9>(kFilledBoxedPlus, 3),
    Table<9, 9>(kFilledBoxedMinus, 3),
    Table<7, 7>(kScrollTop),
    Table<7, 7>(kScrollFirst),
    Table<7, 7>(kScrollBottom),
    Table<7, 7>(kScrollLast),
    Table<9, 5>(kWideArrowDown),
    TURNED(STOCK(STOCK_GLYPH_WIDE_ARROW_DOWN), 180),
    TURNED(STOCK(STOCK_GLYPH_WIDE_ARROW_DOWN), 90),
    TURNED(STOCK(STOCK_GLYPH_WIDE_ARROW_UP), 90),
};

#undef TURNED

const CExtPaintManager::INDEXED_GLYPH* const
    CExtPaintManager::g_StockGlyphs[STOCK_GLYPH_COUNT] = {
        &STOCK(STOCK_GLYPH_EMPTY),
        &STOCK(STOCK_GLYPH_CLOSE),
        &STOCK(STOCK_GLYPH_ARROW_UP),
        &STOCK(STOCK_GLYPH_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_MINIMIZE),
        &STOCK(STOCK_GLYPH_RESTORE),
        &STOCK(STOCK_GLYPH_MAXIMIZE),
        &STOCK(STOCK_GLYPH_HELP),
        &STOCK(STOCK_GLYPH_PIN),
        &STOCK(STOCK_GLYPH_PIN_SIDEWAYS),
        &STOCK(STOCK_GLYPH_BLOCK_ARROW_UP),
        &STOCK(STOCK_GLYPH_BLOCK_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_BLOCK_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_BLOCK_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_CLOSE_THIN),
        &STOCK(STOCK_GLYPH_HOLLOW_ARROW_UP),
        &STOCK(STOCK_GLYPH_HOLLOW_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_HOLLOW_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_HOLLOW_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_CLOSE_MEDIUM),
        &STOCK(STOCK_GLYPH_PLUS),
        &STOCK(STOCK_GLYPH_MINUS),
        &STOCK(STOCK_GLYPH_BOXED_PLUS),
        &STOCK(STOCK_GLYPH_BOXED_MINUS),
        &STOCK(STOCK_GLYPH_ROUNDED_BOXED_PLUS),
        &STOCK(STOCK_GLYPH_ROUNDED_BOXED_MINUS),
        &STOCK(STOCK_GLYPH_LARGE_ARROW_UP),
        &STOCK(STOCK_GLYPH_LARGE_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_LARGE_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_LARGE_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_CORNER_ARROW_TOP_LEFT),
        &STOCK(STOCK_GLYPH_CORNER_ARROW_TOP_RIGHT),
        &STOCK(STOCK_GLYPH_CORNER_ARROW_BOTTOM_RIGHT),
        &STOCK(STOCK_GLYPH_CORNER_ARROW_BOTTOM_LEFT),
        &STOCK(STOCK_GLYPH_SMALL_ARROW_UP),
        &STOCK(STOCK_GLYPH_SMALL_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_SMALL_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_SMALL_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_ELLIPSIS),
        &STOCK(STOCK_GLYPH_SORT_ARROW_UP),
        &STOCK(STOCK_GLYPH_SORT_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_SORT_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_SORT_ARROW_RIGHT),
        &STOCK(STOCK_GLYPH_OPTIONS_ARROW),
        &STOCK(STOCK_GLYPH_CHEVRON_OPTIONS),
        &STOCK(STOCK_GLYPH_DROP_ARROW),
        &STOCK(STOCK_GLYPH_DOUBLE_CHEVRON_UP),
        &STOCK(STOCK_GLYPH_DOUBLE_CHEVRON_DOWN),
        &STOCK(STOCK_GLYPH_FILLED_BOXED_PLUS),
        &STOCK(STOCK_GLYPH_FILLED_BOXED_MINUS),
        &STOCK(STOCK_GLYPH_SCROLL_TOP),
        &STOCK(STOCK_GLYPH_SCROLL_FIRST),
        &STOCK(STOCK_GLYPH_SCROLL_BOTTOM),
        &STOCK(STOCK_GLYPH_SCROLL_LAST),
        &STOCK(STOCK_GLYPH_WIDE_ARROW_UP),
        &STOCK(STOCK_GLYPH_WIDE_ARROW_DOWN),
        &STOCK(STOCK_GLYPH_TALL_ARROW_LEFT),
        &STOCK(STOCK_GLYPH_TALL_ARROW_RIGHT),
};

#undef STOCK

// The glyph record --------------------------------------------------------------------

CExtPaintManager::INDEXED_GLYPH::INDEXED_GLYPH(const INDEXED_GLYPH& source,
                                               INT nAngle)
    : INDEXED_GLYPH() {
  if (Assign(source)) Rotate(nAngle);
}

void CExtPaintManager::INDEXED_GLYPH::Empty() {
  if (m_bOwnsCells) delete[] m_pCells;
  m_nWidth = m_nHeight = 0;
  m_nColors = 1;
  m_pCells = NULL;
  m_bOwnsCells = false;
}

bool CExtPaintManager::INDEXED_GLYPH::Assign(const INDEXED_GLYPH& source) {
  if (&source == this) return true;
  Empty();
  if (source.m_pCells != NULL) {
    const size_t nCount = size_t(source.m_nWidth) * size_t(source.m_nHeight);
    UINT* pCells = new (std::nothrow) UINT[nCount];
    if (pCells == NULL) return false;
    for (size_t i = 0; i < nCount; ++i) pCells[i] = source.m_pCells[i];
    m_pCells = pCells;
    m_bOwnsCells = true;
  }
  m_nWidth = source.m_nWidth;
  m_nHeight = source.m_nHeight;
  m_nColors = source.m_nColors;
  return true;
}

void CExtPaintManager::INDEXED_GLYPH::Rotate(INT nAngle) {
  if (nAngle == 0) return;
  if (nAngle != 90 && nAngle != 180 && nAngle != 270) {
    ASSERT(!"glyphs turn by 0, 90, 180 or 270 degrees");
    return;
  }
  if (m_pCells == NULL) return;
  // Constant cell tables are shared by every copy: turn a copy only.
  ASSERT(m_bOwnsCells);
  if (!m_bOwnsCells) return;

  const INT w = m_nWidth, h = m_nHeight;
  const size_t nCount = size_t(w) * size_t(h);
  UINT* pTurned = new (std::nothrow) UINT[nCount];
  if (pTurned == NULL) return;
  for (INT i = 0; i < h; ++i) {
    for (INT j = 0; j < w; ++j) {
      const UINT nCell = m_pCells[i * w + j];
      switch (nAngle) {
        case 90:  // row j, column h - 1 - i of an h-wide glyph
          pTurned[j * h + (h - 1 - i)] = nCell;
          break;
        case 180:
          pTurned[(h - 1 - i) * w + (w - 1 - j)] = nCell;
          break;
        case 270:  // row w - 1 - j, column i of an h-wide glyph
          pTurned[(w - 1 - j) * h + i] = nCell;
          break;
      }
    }
  }
  UINT* pOwn = const_cast<UINT*>(m_pCells);
  for (size_t k = 0; k < nCount; ++k) pOwn[k] = pTurned[k];
  delete[] pTurned;
  if (nAngle != 180) {
    m_nWidth = h;
    m_nHeight = w;
  }
}

namespace {

// The inclusive bounds of a set of cells, reported through optional out
// values; a set that gets no cell reports zeros. Left and top are the true
// minimum, not clamped at 0, so that a shaped window can place its region.
class CellBounds {
 public:
  CellBounds(INT* pnLeft, INT* pnTop, INT* pnRight, INT* pnBottom)
      : m_pnLeft(pnLeft), m_pnTop(pnTop), m_pnRight(pnRight), m_pnBottom(pnBottom) {
    Report(0, 0, 0, 0);
  }
  void Add(INT x, INT y) {
    if (m_bAny) {
      if (x < m_rc.left) m_rc.left = x;
      if (y < m_rc.top) m_rc.top = y;
      if (x > m_rc.right) m_rc.right = x;
      if (y > m_rc.bottom) m_rc.bottom = y;
    } else {
      m_rc.SetRect(x, y, x, y);
      m_bAny = true;
    }
    Report(m_rc.left, m_rc.top, m_rc.right, m_rc.bottom);
  }

 private:
  void Report(INT l, INT t, INT r, INT b) {
    if (m_pnLeft != NULL) *m_pnLeft = l;
    if (m_pnTop != NULL) *m_pnTop = t;
    if (m_pnRight != NULL) *m_pnRight = r;
    if (m_pnBottom != NULL) *m_pnBottom = b;
  }
  INT *m_pnLeft, *m_pnTop, *m_pnRight, *m_pnBottom;
  CRect m_rc;
  bool m_bAny = false;
};

}  // namespace

CRgn& CExtPaintManager::INDEXED_GLYPH::BuildRegionFromCells(
    CRgn& rgn, PFN_CELL_FILTER pfnFilter, LPVOID pCookie, INT* pnKeptLeft,
    INT* pnKeptTop, INT* pnKeptRight, INT* pnKeptBottom, INT* pnSkippedLeft,
    INT* pnSkippedTop, INT* pnSkippedRight, INT* pnSkippedBottom) const {
  CellBounds kept(pnKeptLeft, pnKeptTop, pnKeptRight, pnKeptBottom);
  CellBounds skipped(pnSkippedLeft, pnSkippedTop, pnSkippedRight, pnSkippedBottom);
  rgn.DeleteObject();
  if (m_pCells == NULL || m_nWidth <= 0 || m_nHeight <= 0) return rgn;
  if (pfnFilter == NULL) pfnFilter = &CExtPaintManager::IsGlyphCellTransparent;
  if (!rgn.CreateRectRgn(0, 0, 0, 0)) return rgn;
  for (INT x = 0; x < m_nWidth; ++x) {
    for (INT y = 0; y < m_nHeight; ++y) {
      if (pfnFilter(*this, x, y, GetCell(x, y), pCookie)) {
        skipped.Add(x, y);
        continue;
      }
      kept.Add(x, y);
      CRgn rgnCell;
      if (!rgnCell.CreateRectRgn(x, y, x + 1, y + 1)) return rgn;
      rgn.CombineRgn(&rgn, &rgnCell, RGN_OR);
    }
  }
  return rgn;
}

// Drawing -----------------------------------------------------------------------------

void CExtPaintManager::DrawIndexedGlyph(CDC& dc, INT x, INT y,
                                        const INDEXED_GLYPH& glyph,
                                        const COLORREF* pColors) {
  if (glyph.m_pCells == NULL || glyph.m_nWidth <= 0 || glyph.m_nHeight <= 0)
    return;
  ASSERT(pColors != NULL);
  if (pColors == NULL) return;
  const CRect rcGlyph(x, y, x + glyph.m_nWidth, y + glyph.m_nHeight);
  if (!dc.RectVisible(&rcGlyph)) return;
  const HDC hDC = dc.GetSafeHdc();
  const UINT* pCell = glyph.m_pCells;
  for (INT row = 0; row < glyph.m_nHeight; ++row)
    for (INT col = 0; col < glyph.m_nWidth; ++col, ++pCell)
      if (*pCell != 0) ::SetPixelV(hDC, x + col, y + row, pColors[*pCell]);
}

void CExtPaintManager::DrawIndexedGlyphCentered(CDC& dc, const RECT& rc,
                                                const INDEXED_GLYPH& glyph,
                                                const COLORREF* pColors) {
  CRect rcArea(rc);
  rcArea.NormalizeRect();
  if (rcArea.IsRectEmpty() || glyph.m_nWidth > rcArea.Width() ||
      glyph.m_nHeight > rcArea.Height())
    return;
  DrawIndexedGlyph(dc, rcArea.left + (rcArea.Width() - glyph.m_nWidth) / 2,
                   rcArea.top + (rcArea.Height() - glyph.m_nHeight) / 2, glyph,
                   pColors);
}

// Expand-button images -----------------------------------------------------------------
// 24-bit BMP files: 9 x 9 (306 bytes) and 11 x 11 (450 bytes) plus and minus
// boxes of tree views.

namespace {
#include "uilib/painters/CExtPaintManagerExpandImages.inc"
}  // namespace

void CExtPaintManager::LoadExpandButtonGlyph(CExtCmdIcon& icon, bool bExpanded,
                                             bool bLarge) {
  icon.Empty();
  CExtBitmap& bmp = icon.m_imageNormal;
  if (bLarge) {
    const BYTE* pData = bExpanded ? kExpandMinus11 : kExpandPlus11;
    static_assert(sizeof(kExpandMinus11) == sizeof(kExpandPlus11), "one size");
    if (!bmp.LoadBmpFromMemory(pData, sizeof(kExpandPlus11), true)) return;
    // Soft corners.
    const CSize size = bmp.GetSize();
    const POINT corners[4] = {
        {0, 0}, {size.cx - 1, 0}, {0, size.cy - 1}, {size.cx - 1, size.cy - 1}};
    for (const POINT& pt : corners)
      bmp.SetAlphaInRect(CRect(pt.x, pt.y, pt.x + 1, pt.y + 1), 0x20);
  } else {
    const BYTE* pData = bExpanded ? kExpandMinus9 : kExpandPlus9;
    static_assert(sizeof(kExpandMinus9) == sizeof(kExpandPlus9), "one size");
    if (!bmp.LoadBmpFromMemory(pData, sizeof(kExpandPlus9), true)) return;
    bmp.ReplaceColorRange(RGB(255, 0, 255), 0, 0);
  }
  icon.OnImagesChanged();
}

// Symbol-font arrows --------------------------------------------------------------------

void CExtPaintManager::DrawMarlettGlyph(CDC& dc, const RECT& rc, bool bReversed,
                                        bool bHorz, bool bEnabled, bool bPushed,
                                        bool bHover, bool bHotTrack,
                                        CObject* pHelperSrc, LPARAM lParam) {
  CRect rcArea(rc);
  if (rcArea.IsRectEmpty() || !dc.RectVisible(&rcArea)) return;
  const INT nGlyphSize =
      std::max<INT>(6, ::MulDiv(std::min(rcArea.Width(), rcArea.Height()), 2, 3));
  // An enabled arrow is drawn without smoothing: at the size of a narrow spin
  // half a smoothed one has no pixel in the glyph colour, only greys that did
  // not read on the button face (unreadable pair). A disabled one, embossed,
  // is meant to recede and keeps its smoothing.
  LOGFONT lf;
  ::ZeroMemory(&lf, sizeof(lf));
  lf.lfHeight = ::MulDiv(nGlyphSize * 10, dc.GetDeviceCaps(LOGPIXELSX), 96);
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = bEnabled ? BYTE(NONANTIALIASED_QUALITY) : BYTE(DEFAULT_QUALITY);
  lstrcpyn(lf.lfFaceName, _T("Marlett"), LF_FACESIZE);
  CFont font;
  if (!font.CreatePointFontIndirect(&lf)) return;

  const HDC hDC = dc.GetSafeHdc();
  CExtDcBkModeScope bkMode(hDC, TRANSPARENT);
  CExtDcSelectScope selectFont(hDC, font.GetSafeHandle());  // after the font
  // Marlett: 3 and 4 point left and right, 5 and 6 up and down.
  const TCHAR szGlyph[2] = {bHorz ? (bReversed ? _T('3') : _T('4'))
                                  : (bReversed ? _T('5') : _T('6')),
                            0};

  CRect rcMeasured(0, 0, 0, 0);
  dc.DrawText(szGlyph, 1, &rcMeasured, DT_CALCRECT | DT_SINGLELINE);
  const INT cx = rcMeasured.Width(), cy = rcMeasured.Height();
  CRect rcText(rcArea);
  rcText.OffsetRect((rcArea.Width() - cx) / 2, (rcArea.Height() - cy) / 2);
  if ((cx & 1) == 0) rcText.OffsetRect(1, 0);
  if (bPushed) {
    SIZE sizeOffset = {0, 0};
    GetPressedContentOffset(sizeOffset);
    rcText.OffsetRect(sizeOffset.cx, sizeOffset.cy);
  }
  rcText.right = rcText.left + cx;
  rcText.bottom = rcText.top + cy;

  if (!bEnabled) {
    CRect rcLight(rcText);
    rcLight.OffsetRect(1, 1);
    {
      CExtDcTextColorScope color(hDC, ColorByIndex(COLOR_WINDOW, pHelperSrc, lParam));
      dc.DrawText(szGlyph, 1, &rcLight, DT_SINGLELINE);
    }
    CExtDcTextColorScope color(hDC, ColorByIndex(COLOR_BTNSHADOW, pHelperSrc, lParam));
    dc.DrawText(szGlyph, 1, &rcText, DT_SINGLELINE);
    return;
  }
  const COLORREF clrGlyph = (bHover && bHotTrack)
                                ? RGB(0, 0, 128)
                                : ColorByIndex(COLOR_BTNTEXT, pHelperSrc, lParam);
  CExtDcTextColorScope color(hDC, clrGlyph);
  dc.DrawText(szGlyph, 1, &rcText, DT_SINGLELINE);
}
