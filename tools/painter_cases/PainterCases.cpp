// The registry of painter cases and looks, the shared sample objects and
// the smoke run.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CHandleMap.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace painter_cases {

namespace {

struct Registry {
  std::vector<std::pair<std::string, void (*)()>> blocks;
  bool bBuilt = false;
  std::vector<Look> looks;
  std::vector<Case> cases;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

Registry& BuiltRegistry() {
  Registry& registry = TheRegistry();
  if (!registry.bBuilt) {
    registry.bBuilt = true;
    // Static initialisation runs the registrars in no fixed order.
    std::sort(registry.blocks.begin(), registry.blocks.end());
    for (const auto& block : registry.blocks) block.second();
  }
  return registry;
}

}  // namespace

Registrar::Registrar(const char* pszName, void (*pfnRegister)()) {
  TheRegistry().blocks.push_back({pszName, pfnRegister});
}

void AddLook(const Look& look) { TheRegistry().looks.push_back(look); }
void AddCase(const Case& c) { TheRegistry().cases.push_back(c); }
const std::vector<Look>& Looks() { return BuiltRegistry().looks; }
const std::vector<Case>& Cases() { return BuiltRegistry().cases; }

CExtPaintManager* Install(const Look& look) {
  CExtPaintManager* pPM = look.create ? look.create() : NULL;
  if (pPM == NULL || !g_PaintManagerHolder.SelectPainter(pPM)) return NULL;
  return g_PaintManagerHolder.GetManager();
}

HBITMAP CreateDib32(int nWidth, int nHeight, void** ppBits) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = nWidth;
  bi.bmiHeader.biHeight = -nHeight;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  *ppBits = NULL;
  return ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, ppBits, NULL, 0);
}

Surface::Surface(int nWidth, int nHeight)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_pBits(NULL),
      m_hBitmap(CreateDib32(nWidth, nHeight, &m_pBits)) {
  const HDC hDC = ::CreateCompatibleDC(NULL);
  m_hOld = ::SelectObject(hDC, m_hBitmap);
  m_dc.Attach(hDC);
}

Surface::~Surface() {
  const HDC hDC = m_dc.Detach();
  ::SelectObject(hDC, m_hOld);  // the bitmap goes back out before deletion
  ::DeleteObject(m_hBitmap);
  ::DeleteDC(hDC);
}

namespace {

// The most messages one drain takes: a window that keeps posting to itself
// never lets the queue empty, and a drain that waits for that never ends.
const int kDrainLimit = 10000;

}  // namespace

bool PumpRounds(int nRounds) {
  for (int i = 0; i < nRounds; ++i) {
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
    int nMessages = 0;
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
      if (++nMessages == kDrainLimit) return false;
    }
  }
  return true;
}

bool PumpPending() {
  for (int nMessage = 0; nMessage < kDrainLimit; ++nMessage) {
    if (HIWORD(::GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT)) == 0) return true;
    MSG msg;
    if (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return false;
}

namespace {

int g_nPictureGeneration = 0;
// Where the reason goes while a picture is made; null otherwise.
std::string* g_pMakingFailure = nullptr;

// Points PictureFailed at a picture's reason while it is made.
class MakingPicture {
 public:
  explicit MakingPicture(std::string* pFailure) : m_pOuter(g_pMakingFailure) { g_pMakingFailure = pFailure; }
  ~MakingPicture() { g_pMakingFailure = m_pOuter; }
  MakingPicture(const MakingPicture&) = delete;
  MakingPicture& operator=(const MakingPicture&) = delete;

 private:
  std::string* m_pOuter;
};

}  // namespace

void Paint::Failed(const std::string& strReason) const {
  if (pFailure == nullptr)
    std::fprintf(stderr, "painter cases: %s\n", strReason.c_str());
  else if (pFailure->empty())
    *pFailure = strReason;
}

void Paint::CouldNotMake(const char* pszWhat) const { Failed(std::string(pszWhat) + " could not be made"); }

void PictureFailed(const std::string& strReason) {
  if (g_pMakingFailure == nullptr)
    std::fprintf(stderr, "painter cases: %s\n", strReason.c_str());
  else if (g_pMakingFailure->empty())
    *g_pMakingFailure = strReason;
}

void ForgetPictures() { ++g_nPictureGeneration; }

void PaintPicture(const Paint& p, CSize size, MakePicture make) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  struct Picture {
    std::unique_ptr<Surface> pSurface;
    std::string strFailure;  // empty when it shows its state
  };
  typedef std::map<std::pair<MakePicture, int>, Picture> Pictures;
  static Pictures* s_pPictures = new Pictures;
  static std::string* s_pLook = new std::string;
  // A look is told apart by its class, its address and its face colour (a
  // colour theme of one class changes the last).
  const std::string strLook = std::string(typeid(p.pm).name()) + "@" +
                              std::to_string(reinterpret_cast<std::uintptr_t>(&p.pm)) + "/" +
                              std::to_string(p.pm.ColorByIndex(COLOR_3DFACE)) + "#" +
                              std::to_string(g_nPictureGeneration);
  if (strLook != *s_pLook) {
    s_pPictures->clear();
    *s_pLook = strLook;
  }
  Picture& picture = (*s_pPictures)[std::make_pair(make, p.nState)];
  if (!picture.pSurface) {
    picture.pSurface.reset(new Surface(size.cx, size.cy));
    if (!picture.pSurface->IsValid()) {
      picture.strFailure = "no surface for the picture";
    } else {
      picture.pSurface->dc().FillSolidRect(0, 0, size.cx, size.cy, p.pm.ColorByIndex(COLOR_3DFACE));
      const MakingPicture making(&picture.strFailure);
      make(picture.pSurface->dc(), size, p.nState);
    }
  }
  // A picture without its state is no picture of the case: nothing of it
  // is painted, so that no check measures it in the state's place.
  if (!picture.strFailure.empty()) {
    p.Failed(picture.strFailure);
    return;
  }
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, std::min<int>(p.rc.Width(), size.cx),
           std::min<int>(p.rc.Height(), size.cy), picture.pSurface->dc().GetSafeHdc(), 0, 0, SRCCOPY);
}

void PaintAtWindowOrigin(const Paint& p, HWND hWnd,
                         const std::function<void(const CRect&)>& paint) {
  CRect rc(p.rc);
  rc.NormalizeRect();
  ::SetWindowPos(hWnd, NULL, 0, 0, std::max<int>(rc.Width(), 1), std::max<int>(rc.Height(), 1),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HDC hDC = p.dc.GetSafeHdc();
  const int nSaved = ::SaveDC(hDC);
  ::IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
  ::OffsetViewportOrgEx(hDC, rc.left, rc.top, NULL);
  paint(CRect(0, 0, rc.Width(), rc.Height()));
  ::RestoreDC(hDC, nSaved);
}

CExtCmdIcon& SampleIcon() {
  static CExtCmdIcon icon;
  if (!icon.IsEmpty()) return icon;
  // A blue tile with a yellow diamond and a dark edge; the magenta corners
  // become transparent.
  const int kSize = 16;
  const COLORREF kKey = RGB(255, 0, 255);
  void* pBits = NULL;
  HBITMAP hBitmap = CreateDib32(kSize, kSize, &pBits);
  if (hBitmap == NULL) return icon;
  DWORD* pPixels = static_cast<DWORD*>(pBits);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int dx = x < 8 ? 7 - x : x - 8, dy = y < 8 ? 7 - y : y - 8;
      COLORREF clr = RGB(40, 90, 200);
      if (dx + dy >= 13) clr = kKey;
      else if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) clr = RGB(20, 40, 100);
      else if (dx + dy <= 4) clr = RGB(250, 210, 40);
      pPixels[y * kSize + x] = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) |
                               GetBValue(clr);
    }
  icon.AssignFromBitmapHandle(hBitmap, kKey, NULL, false);
  return icon;
}

// The smoke run ------------------------------------------------------------------

namespace {

// What a painter must leave as it found it.
struct DcState {
  COLORREF clrText, clrBk;
  int nBkMode, nRop2, nPolyFill, nStretch, nMapMode, nGraphicsMode;
  UINT nTextAlign;
  DWORD dwLayout;
  HGDIOBJ hFont, hPen, hBrush, hBitmap, hPalette;
  POINT ptViewportOrg, ptWindowOrg, ptBrushOrg;
  int nClip;  // GetClipRgn: 1 with a clipping region, 0 without
  RECT rcClipBox;

  explicit DcState(HDC hDC) {
    clrText = ::GetTextColor(hDC);
    clrBk = ::GetBkColor(hDC);
    nBkMode = ::GetBkMode(hDC);
    nRop2 = ::GetROP2(hDC);
    nPolyFill = ::GetPolyFillMode(hDC);
    nStretch = ::GetStretchBltMode(hDC);
    nMapMode = ::GetMapMode(hDC);
    nGraphicsMode = ::GetGraphicsMode(hDC);
    nTextAlign = ::GetTextAlign(hDC);
    dwLayout = ::GetLayout(hDC);
    hFont = ::GetCurrentObject(hDC, OBJ_FONT);
    hPen = ::GetCurrentObject(hDC, OBJ_PEN);
    hBrush = ::GetCurrentObject(hDC, OBJ_BRUSH);
    hBitmap = ::GetCurrentObject(hDC, OBJ_BITMAP);
    hPalette = ::GetCurrentObject(hDC, OBJ_PAL);
    ::GetViewportOrgEx(hDC, &ptViewportOrg);
    ::GetWindowOrgEx(hDC, &ptWindowOrg);
    ::GetBrushOrgEx(hDC, &ptBrushOrg);
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    nClip = ::GetClipRgn(hDC, hRgn);
    ::DeleteObject(hRgn);
    ::GetClipBox(hDC, &rcClipBox);
  }

  // The first attribute that differs, or null.
  const char* Differs(const DcState& o) const {
    if (clrText != o.clrText) return "text colour";
    if (clrBk != o.clrBk) return "background colour";
    if (nBkMode != o.nBkMode) return "background mode";
    if (nRop2 != o.nRop2) return "raster operation";
    if (nPolyFill != o.nPolyFill) return "polygon fill mode";
    if (nStretch != o.nStretch) return "stretch mode";
    if (nMapMode != o.nMapMode) return "mapping mode";
    if (nGraphicsMode != o.nGraphicsMode) return "graphics mode";
    if (nTextAlign != o.nTextAlign) return "text alignment";
    if (dwLayout != o.dwLayout) return "layout";
    if (hFont != o.hFont) return "selected font";
    if (hPen != o.hPen) return "selected pen";
    if (hBrush != o.hBrush) return "selected brush";
    if (hBitmap != o.hBitmap) return "selected bitmap";
    if (hPalette != o.hPalette) return "selected palette";
    if (ptViewportOrg.x != o.ptViewportOrg.x || ptViewportOrg.y != o.ptViewportOrg.y)
      return "viewport origin";
    if (ptWindowOrg.x != o.ptWindowOrg.x || ptWindowOrg.y != o.ptWindowOrg.y)
      return "window origin";
    if (ptBrushOrg.x != o.ptBrushOrg.x || ptBrushOrg.y != o.ptBrushOrg.y) return "brush origin";
    if (nClip != o.nClip || !::EqualRect(&rcClipBox, &o.rcClipBox)) return "clipping region";
    return NULL;
  }
};

struct Boundary {
  const char* name;
  CRect rc;
  bool bClipAway;  // a clipping region that excludes the whole surface
};

// A margin round the ordinary rectangle, so that painters that draw just
// outside their rectangle (edit frames) stay on the surface.
const int kMargin = 8;

std::vector<Boundary> BoundariesOf(const CSize& cell) {
  const int cx = cell.cx, cy = cell.cy;
  const CRect rc(kMargin, kMargin, kMargin + cx, kMargin + cy);
  return {
      {"ordinary", rc, false},
      {"zero width", CRect(rc.left, rc.top, rc.left, rc.bottom), false},
      {"zero height", CRect(rc.left, rc.top, rc.right, rc.top), false},
      {"reversed", CRect(rc.right, rc.bottom, rc.left, rc.top), false},
      {"one pixel", CRect(rc.left, rc.top, rc.left + 1, rc.top + 1), false},
      {"across the top-left corner", CRect(-cx / 2, -cy / 2, cx / 2, cy / 2), false},
      {"outside the surface", CRect(-2000, -2000, -2000 + cx, -2000 + cy), false},
      {"larger than the surface", CRect(-kMargin, -kMargin, cx + 3 * kMargin, cy + 3 * kMargin),
       false},
      {"clipped away", rc, true},
  };
}

struct GdiCounts {
  LONG nOwned;
  DWORD nSystem;  // 0 where the system does not count (Wine)
  GdiCounts()
      : nOwned(CGdiObject::GetOwnedHandleCount()),
        nSystem(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) {}
};

// Named in a crash report.
std::string g_strCurrent;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pInfo) {
  std::fprintf(stderr, "painter smoke test: exception 0x%08lX while painting %s\n",
               pInfo != NULL ? (unsigned long)pInfo->ExceptionRecord->ExceptionCode : 0ul,
               g_strCurrent.c_str());
  std::fflush(stderr);
  return EXCEPTION_CONTINUE_SEARCH;
}

std::string Describe(const std::string& strLook, const Case& c, size_t nState, const Boundary* pBoundary) {
  char sz[128];
  std::string s = strLook + " / " + c.family + ": " + c.element + " (" + c.operation + ")";
  if (nState < c.states.size()) s += " [" + c.states[nState] + "]";
  if (pBoundary != NULL) {
    std::snprintf(sz, sizeof(sz), " in %s (%ld,%ld,%ld,%ld)", pBoundary->name,
                  (long)pBoundary->rc.left, (long)pBoundary->rc.top, (long)pBoundary->rc.right,
                  (long)pBoundary->rc.bottom);
    s += sz;
  }
  return s;
}

// A state the case could not paint is one problem, however many of its
// rectangles said so.
void AddFailure(SmokeReport& report, const std::string& strLook, const Case& c, size_t nState,
                const std::string& strFailure) {
  if (strFailure.empty()) return;
  const std::string strProblem = Describe(strLook, c, nState, NULL) + ": not painted: " + strFailure;
  if (std::find(report.problems.begin(), report.problems.end(), strProblem) == report.problems.end())
    report.problems.push_back(strProblem);
}

}  // namespace

void SmokeCase(CExtPaintManager& pm, const std::string& strLook, const Case& c, SmokeReport& report) {
  ++report.nCases;
  const GdiCounts before;
  {
    const std::vector<Boundary> boundaries = BoundariesOf(c.cell);
    Surface surface(c.cell.cx + 4 * kMargin, c.cell.cy + 4 * kMargin);
    CDC& dc = surface.dc();
    for (size_t nState = 0; nState < c.states.size(); ++nState) {
      for (const Boundary& boundary : boundaries) {
        g_strCurrent = Describe(strLook, c, nState, &boundary);
        HRGN hClip = NULL;
        if (boundary.bClipAway) {
          hClip = ::CreateRectRgn(-4000, -4000, -3990, -3990);
          ::SelectClipRgn(dc.GetSafeHdc(), hClip);
        }
        const DcState stateBefore(dc.GetSafeHdc());
        std::string strFailure;
        c.paint(Paint{pm, dc, boundary.rc, int(nState), nullptr, &strFailure});
        ++report.nPaints;
        AddFailure(report, strLook, c, nState, strFailure);
        const char* pszChanged = DcState(dc.GetSafeHdc()).Differs(stateBefore);
        if (pszChanged != NULL)
          report.problems.push_back(g_strCurrent + ": " + pszChanged + " not restored");
        if (hClip != NULL) {
          ::SelectClipRgn(dc.GetSafeHdc(), NULL);
          ::DeleteObject(hClip);
        }
      }
    }
  }
  AfxDeleteTempMaps();
  const GdiCounts after;
  if (after.nOwned != before.nOwned)
    report.problems.push_back(Describe(strLook, c, size_t(-1), NULL) + ": " +
                              std::to_string(after.nOwned - before.nOwned) +
                              " GDI objects of the class library left");
  // The system's count moves a little with its own caches.
  if (before.nSystem != 0 && after.nSystem > before.nSystem + 2)
    report.problems.push_back(Describe(strLook, c, size_t(-1), NULL) + ": " +
                              std::to_string(after.nSystem - before.nSystem) + " GDI objects left");
}

SmokeReport RunSmoke(const std::string& group, int nLook) {
  SmokeReport report;
  LPTOP_LEVEL_EXCEPTION_FILTER pfnOldFilter = ::SetUnhandledExceptionFilter(&ReportCrash);
  int nInGroup = -1;
  for (const Look& look : Looks()) {
    if (look.group != group) continue;
    if (++nInGroup != nLook && nLook >= 0) continue;
    ++report.nLooks;
    g_strCurrent = look.name + " (installing)";
    CExtPaintManager* pPM = Install(look);
    if (pPM == NULL) {
      report.problems.push_back(look.name + ": the look could not be installed");
      continue;
    }
    // One pass first, so that whatever a painter creates once and keeps
    // (fonts, cached images) exists before the counting.
    for (const Case& c : Cases()) {
      const std::vector<Boundary> boundaries = BoundariesOf(c.cell);
      Surface surface(c.cell.cx + 4 * kMargin, c.cell.cy + 4 * kMargin);
      for (size_t nState = 0; nState < c.states.size(); ++nState) {
        g_strCurrent = Describe(look.name, c, nState, &boundaries[0]);
        std::string strFailure;
        c.paint(Paint{*pPM, surface.dc(), boundaries[0].rc, int(nState), nullptr, &strFailure});
        AddFailure(report, look.name, c, nState, strFailure);
      }
    }
    AfxDeleteTempMaps();
    for (const Case& c : Cases()) SmokeCase(*pPM, look.name, c, report);
  }
  g_strCurrent.clear();
  ::SetUnhandledExceptionFilter(pfnOldFilter);
  g_PaintManagerHolder.SelectPainter(NULL);
  return report;
}

}  // namespace painter_cases
