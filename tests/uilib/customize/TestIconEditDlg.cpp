// The icon editor dialog run modally with real keys and mouse input: the
// zoom it opens at, its keys, what OK and Cancel leave in the icon, and its
// state in the application profile, including damaged state text.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/CWinApp.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestScript.h"
#include "tests/support/TestSupport.h"
#include "uilib/customize/CExtIconEditDlg.h"

using testing_support::RawMouse;
using testing_support::Script;

namespace {

const COLORREF kKey = RGB(255, 0, 255);

// A square icon: white, a red pixel at (1, 1), the top-left pixel
// transparent (drawn in magenta).
void MakeIcon(CExtCmdIcon& icon, int nSide) {
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, nSide, nSide);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  ::ReleaseDC(NULL, hScreen);
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  const RECT rc = {0, 0, nSide, nSide};
  ::FillRect(hDC, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SetPixel(hDC, 1, 1, RGB(255, 0, 0));
  ::SetPixel(hDC, 0, 0, kKey);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  icon.AssignFromBitmapHandle(hBitmap, kKey, NULL, false);
}

// The icon's pixel, or -1 for a transparent one.
COLORREF IconPixel(const CExtCmdIcon& icon, int x, int y) {
  HBITMAP hBitmap = NULL;
  COLORREF clrKey = COLORREF(-1);
  if (!icon.CreateKeyedBitmap(&hBitmap, &clrKey, NULL) || hBitmap == NULL) return CLR_INVALID;
  HDC hDC = ::CreateCompatibleDC(NULL);
  HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
  const COLORREF clr = ::GetPixel(hDC, x, y);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::DeleteObject(hBitmap);
  return clr == clrKey ? COLORREF(-1) : clr;
}

void TapRaw(WORD vk, const std::vector<WORD>& modifiers = {}) {
  testing_support::input::QueueChord(modifiers, testing_support::input::Keys({vk}));
}

bool Ready(CExtIconEditDlg& dlg) {
  if (dlg.GetSafeHwnd() == NULL || !::IsWindowVisible(dlg.m_hWnd)) return false;
  if (::GetForegroundWindow() != dlg.m_hWnd) {
    dlg.SetForegroundWindow();
    return false;
  }
  if (::GetFocus() != dlg.m_wndEditor.m_hWnd) {
    dlg.m_wndEditor.SetFocus();
    return false;
  }
  return true;
}

POINT ScreenOfPixel(CExtIconEditDlg& dlg, int x, int y) {
  const int z = dlg.m_wndEditor.GetZoom();
  POINT pt = dlg.m_wndEditor.ImageToClientPoint(CPoint(x, y)) + CSize(z / 2, z / 2);
  ::ClientToScreen(dlg.m_wndEditor.m_hWnd, &pt);
  return pt;
}

// Runs the dialog with the script; a script that gives up ends the dialog.
INT_PTR RunScripted(CExtIconEditDlg& dlg, Script& script) {
  static Script* s_pScript = nullptr;
  static CExtIconEditDlg* s_pDlg = nullptr;
  s_pScript = &script;
  s_pDlg = &dlg;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    if (s_pScript->Done() && !s_pScript->Succeeded() && s_pDlg->GetSafeHwnd() != NULL)
      s_pDlg->EndDialog(-1);
  });
  const INT_PTR nResult = dlg.DoModal();
  ::KillTimer(NULL, nTimer);
  return nResult;
}

// An application whose profile lives in a registry sandbox.
class ScopedApp {
 public:
  ScopedApp() : m_app("IconEditTests") {
    m_app.SetRegistryKey(m_sandbox.softwareRelativePath().c_str());
  }
  CWinApp& app() { return m_app; }

 private:
  testing_support::RegistrySandbox m_sandbox;
  CWinApp m_app;
};

// The shown editor, NULL when none shows.
CExtIconEditDlg* ShownEditor() {
  const HWND hWnd = ::FindWindowA(NULL, "Icon Editor");
  return hWnd != NULL ? dynamic_cast<CExtIconEditDlg*>(CWnd::FromHandlePermanent(hWnd)) : NULL;
}

struct EditRun {
  INT_PTR nResult = 0;
  bool bScriptRan = false;
  size_t nStep = 0;
};

// Edits the icon as a person does: the editor opens, with bPaint the
// pencil paints the pixel blue, and Enter closes it. A script that gives
// up cancels the editor.
EditRun EditIconPainting(CExtCmdIcon& icon, bool bPaint, POINT pixel) {
  Script script({
      [&] {
        CExtIconEditDlg* pDlg = ShownEditor();
        if (pDlg == NULL || !Ready(*pDlg)) return false;
        if (bPaint) {
          pDlg->m_wndEditor.SetPrimaryColor(RGB(0, 0, 255));
          TapRaw('P');
        }
        return true;
      },
      [&] {
        if (!bPaint) return true;
        CExtIconEditDlg* pDlg = ShownEditor();
        if (pDlg == NULL || pDlg->m_wndEditor.GetCurrentTool() != CExtImageEditWnd::TOOL_PENCIL) return false;
        const POINT pt = ScreenOfPixel(*pDlg, pixel.x, pixel.y);
        RawMouse(pt, 0);
        RawMouse(pt, MOUSEEVENTF_LEFTDOWN);
        RawMouse(pt, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [&] {
        if (!bPaint) return true;
        CExtIconEditDlg* pDlg = ShownEditor();
        return pDlg != NULL && pDlg->m_wndEditor.GetUndoCount() > 0 && !pDlg->m_wndEditor.IsTracking();
      },
      [&] {
        TapRaw(VK_RETURN);
        return true;
      },
  });
  static Script* s_pScript = nullptr;
  s_pScript = &script;
  const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND hWnd = ::FindWindowA(NULL, "Icon Editor");
    if (s_pScript->Done() && !s_pScript->Succeeded() && hWnd != NULL)
      ::PostMessage(hWnd, WM_COMMAND, IDCANCEL, 0);
  });
  EditRun run;
  run.nResult = CExtIconEditDlg::EditIcon(icon, NULL);
  ::KillTimer(NULL, nTimer);
  run.bScriptRan = script.Succeeded();
  run.nStep = script.StepIndex();
  return run;
}

}  // namespace

TEST(IconEditDlgTest, OpensAtTheZoomOfItsImageSizeAndEscapeCancels) {
  struct Case {
    int nSide;
    int nZoom;
  } cases[] = {{16, 8}, {17, 4}, {48, 2}, {64, 2}, {128, 1}};
  for (const Case& c : cases) {
    CExtIconEditDlg dlg;
    MakeIcon(dlg.m_icon, c.nSide);
    int nZoom = 0;
    CSize sizeImage(0, 0);
    CString strSize;
    Script script({
        [&] { return Ready(dlg); },
        [&] {
          nZoom = dlg.m_wndEditor.GetZoom();
          sizeImage = dlg.m_wndEditor.GetImageSize();
          dlg.m_wndInfoSize.GetWindowText(strSize);
          TapRaw(VK_ESCAPE);
          return true;
        },
    });
    EXPECT_EQ(IDCANCEL, RunScripted(dlg, script)) << c.nSide;
    EXPECT_TRUE(script.Succeeded()) << c.nSide;
    EXPECT_EQ(c.nZoom, nZoom) << c.nSide;
    EXPECT_EQ(CSize(c.nSide, c.nSide), sizeImage);
    EXPECT_EQ(" " + std::to_string(c.nSide) + " x " + std::to_string(c.nSide) + " ",
              std::string(strSize));
  }
}

TEST(IconEditDlgTest, ZoomKeysEscapeSwitchesToSelectionThenCancels) {
  CExtIconEditDlg dlg;
  MakeIcon(dlg.m_icon, 16);
  std::vector<int> zooms;
  int nToolAfterFirstEsc = -1;
  Script script({
      [&] { return Ready(dlg); },
      [&] {
        TapRaw('0', {VK_CONTROL});
        return true;
      },
      [&] { return dlg.m_wndEditor.GetZoom() == 10; },
      [&] {
        zooms.push_back(dlg.m_wndEditor.GetZoom());
        TapRaw('5', {VK_CONTROL});
        return true;
      },
      [&] { return dlg.m_wndEditor.GetZoom() == 5; },
      [&] {
        zooms.push_back(dlg.m_wndEditor.GetZoom());
        dlg.m_wndEditor.SetZoom(15, true);
        TapRaw(VK_ADD);
        // A tool key after it shows that the keypad key was handled first.
        TapRaw('P');
        return true;
      },
      [&] { return dlg.m_wndEditor.GetCurrentTool() == CExtImageEditWnd::TOOL_PENCIL; },
      [&] {
        zooms.push_back(dlg.m_wndEditor.GetZoom());
        TapRaw(VK_SUBTRACT);
        return true;
      },
      [&] { return dlg.m_wndEditor.GetZoom() == 14; },
      [&] {
        zooms.push_back(dlg.m_wndEditor.GetZoom());
        TapRaw(VK_ESCAPE);
        return true;
      },
      [&] { return dlg.m_wndEditor.GetCurrentTool() == CExtImageEditWnd::TOOL_SELECT; },
      [&] {
        nToolAfterFirstEsc = dlg.m_wndEditor.GetCurrentTool();
        TapRaw(VK_ESCAPE);
        return true;
      },
  });
  EXPECT_EQ(IDCANCEL, RunScripted(dlg, script));
  EXPECT_TRUE(script.Succeeded()) << script.StepIndex();
  EXPECT_EQ((std::vector<int>{10, 5, 15, 14}), zooms);
  EXPECT_EQ(CExtImageEditWnd::TOOL_SELECT, nToolAfterFirstEsc);
}

TEST(IconEditDlgTest, OkWithoutAChangeAnswersCancelAndOkAfterDrawingWritesTheIcon) {
  for (bool bDraw : {false, true}) {
    CExtCmdIcon icon;
    MakeIcon(icon, 16);
    const EditRun run = EditIconPainting(icon, bDraw, POINT{5, 6});
    EXPECT_TRUE(run.bScriptRan) << bDraw << " " << run.nStep;
    EXPECT_EQ(bDraw ? IDOK : IDCANCEL, run.nResult);
    EXPECT_EQ(COLORREF(-1), IconPixel(icon, 0, 0)) << bDraw;
    EXPECT_EQ(RGB(255, 0, 0), IconPixel(icon, 1, 1)) << bDraw;
    EXPECT_EQ(bDraw ? RGB(0, 0, 255) : RGB(255, 255, 255), IconPixel(icon, 5, 6)) << bDraw;
  }
  // An empty icon opens nothing.
  CExtCmdIcon empty;
  EXPECT_EQ(IDCANCEL, CExtIconEditDlg::EditIcon(empty, NULL));
  EXPECT_TRUE(::FindWindowA(NULL, "Icon Editor") == NULL);
}

namespace {

// Every pixel of the icon's picture as alpha, red, green, blue.
std::vector<DWORD> IconArgb(const CExtCmdIcon& icon) {
  std::vector<DWORD> pixels;
  const CSize size = icon.GetSize();
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      RGBQUAD q = {};
      icon.m_imageNormal.GetPixelColor(x, y, q);
      pixels.push_back(DWORD(q.rgbReserved) << 24 | DWORD(q.rgbRed) << 16 | DWORD(q.rgbGreen) << 8 |
                       q.rgbBlue);
    }
  return pixels;
}

}  // namespace

// The editor shows the picture without alpha; what OK gives back keeps the
// alpha of every pixel the user did not paint, soft edges included.
TEST(IconEditDlgTest, OkAfterOnePaintedPixelLeavesEveryOtherPixelWithItsAlpha) {
  CExtCmdIcon icon;
  MakeIcon(icon, 16);
  ASSERT_TRUE(icon.m_imageNormal.Make32BitsPerPixel(false));
  // A soft edge: the last row and column fade from nearly clear to nearly
  // solid green.
  for (int i = 0; i < 16; ++i) {
    const RGBQUAD q = {0, 160, 0, BYTE(8 + 15 * i)};
    icon.m_imageNormal.SetPixelColor(i, 15, q);
    icon.m_imageNormal.SetPixelColor(15, i, q);
  }
  const std::vector<DWORD> before = IconArgb(icon);
  const EditRun run = EditIconPainting(icon, true, POINT{5, 6});
  EXPECT_TRUE(run.bScriptRan) << run.nStep;
  ASSERT_EQ(IDOK, run.nResult);
  const std::vector<DWORD> after = IconArgb(icon);
  ASSERT_EQ(before.size(), after.size());
  int nChanged = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const int x = int(i % 16), y = int(i / 16);
    if (x == 5 && y == 6) {
      EXPECT_EQ(0xFF0000FFu, after[i]) << "the painted pixel: solid blue";
    } else if (before[i] != after[i]) {
      ++nChanged;
      ADD_FAILURE() << "pixel " << x << "," << y << " was " << std::hex << before[i] << " and is "
                    << after[i];
    }
    if (nChanged > 8) break;
  }
}

TEST(IconEditDlgTest, EditorStateTextParsesOnlySixteenDecimalNumbers) {
  const long kAll[16] = {3, 0, 0, 0, 255, 4, 7, 18, 20, 32, 37, 42, 47, 52, 57, 1};
  long values[16] = {};
  EXPECT_EQ(std::string("3,0,0,0,255,4,7,18,20,32,37,42,47,52,57,1"),
            std::string(CExtIconEditDlg::FormatEditorState(kAll)));
  struct Row {
    const char* name;
    const char* text;
    bool bParses;
  } rows[] = {
      {"as written", "3,0,0,0,255,4,7,18,20,32,37,42,47,52,57,1", true},
      {"spaces and signs", " 3, +0,0 ,0,255,4,7,18,20,32,37,42,47,52,57,-1", true},
      {"fifteen numbers", "3,0,0,0,255,4,7,18,20,32,37,42,47,52,57", false},
      {"seventeen numbers", "3,0,0,0,255,4,7,18,20,32,37,42,47,52,57,1,1", false},
      {"a letter", "3,0,0,0,25x,4,7,18,20,32,37,42,47,52,57,1", false},
      {"hexadecimal", "3,0,0,0,0xFF,4,7,18,20,32,37,42,47,52,57,1", false},
      {"an empty field", "3,,0,0,255,4,7,18,20,32,37,42,47,52,57,1", false},
      {"beyond 32 bits", "3,0,0,0,99999999999,4,7,18,20,32,37,42,47,52,57,1", false},
      {"empty", "", false},
      {"a sign alone", "3,0,0,0,-,4,7,18,20,32,37,42,47,52,57,1", false},
  };
  for (const Row& r : rows) {
    for (long& v : values) v = 77;
    EXPECT_EQ(r.bParses, CExtIconEditDlg::ParseEditorState(r.text, values)) << r.name;
    // A refused text writes nothing.
    EXPECT_EQ(r.bParses ? 3 : 77, values[0]) << r.name;
  }
}

TEST(IconEditDlgTest, StateRoundTripsThroughTheProfileAndDamagedFieldsFallBackOneByOne) {
  ScopedApp app;
  const char* const kSection = "Editors";
  const char* const kPlacement = "IconEditPlacement";
  const char* const kState = "IconEditState";
  // Defaults of a 16 x 16 icon: zoom 8, black and white, selection, the
  // family defaults, the grid on (editor style 0xED).
  struct Row {
    const char* name;
    const char* stored;
    int nZoom;
    COLORREF clrPrimary;
    COLORREF clrSecondary;
    int nTool;
    int nBrush;
    bool bGrid;
  } rows[] = {
      {"nothing stored", NULL, 8, RGB(0, 0, 0), RGB(255, 255, 255), 0, 7, true},
      {"all valid", "3,0,0,255,16711680,4,9,18,20,32,37,42,47,52,57,0", 3, RGB(255, 0, 0),
       RGB(0, 0, 255), 4, 9, false},
      {"zoom out of range", "17,0,0,255,16711680,4,9,18,20,32,37,42,47,52,57,0", 8,
       RGB(255, 0, 0), RGB(0, 0, 255), 4, 9, false},
      {"colour not in the palette", "3,0,0,1193046,16711680,4,9,18,20,32,37,42,47,52,57,0", 3,
       RGB(0, 0, 0), RGB(0, 0, 255), 4, 9, false},
      {"colour beyond 24 bits", "3,0,0,16777216,-1,4,9,18,20,32,37,42,47,52,57,0", 3,
       RGB(0, 0, 0), RGB(255, 255, 255), 4, 9, false},
      {"tool out of range", "3,0,0,255,16711680,65,9,18,20,32,37,42,47,52,57,0", 3,
       RGB(255, 0, 0), RGB(0, 0, 255), 0, 9, false},
      {"brush of another family", "3,0,0,255,16711680,4,40,18,20,32,37,42,47,52,57,0", 3,
       RGB(255, 0, 0), RGB(0, 0, 255), 4, 7, false},
      {"fifteen numbers", "3,0,0,255,16711680,4,9,18,20,32,37,42,47,52,57", 8, RGB(0, 0, 0),
       RGB(255, 255, 255), 0, 7, true},
      {"a letter", "3,0,0,255,16711680,4,9,18,20,32,37,42,47,52,57,O", 8, RGB(0, 0, 0),
       RGB(255, 255, 255), 0, 7, true},
  };
  for (const Row& r : rows) {
    if (r.stored != NULL)
      app.app().WriteProfileString(kSection, kState, r.stored);
    else
      app.app().WriteProfileString(kSection, kState, NULL);
    CExtIconEditDlg dlg;
    MakeIcon(dlg.m_icon, 16);
    dlg.m_strProfileSection = kSection;
    dlg.m_strPlacementEntry = kPlacement;
    dlg.m_strEditorStateEntry = kState;
    long seen[16] = {};
    Script script({
        [&] { return Ready(dlg); },
        [&] {
          dlg.GetEditorState(seen);
          dlg.PostMessage(WM_COMMAND, IDCANCEL);
          return true;
        },
    });
    EXPECT_EQ(IDCANCEL, RunScripted(dlg, script)) << r.name;
    EXPECT_TRUE(script.Succeeded()) << r.name;
    EXPECT_EQ(r.nZoom, seen[0]) << r.name;
    EXPECT_EQ(long(r.clrPrimary), seen[3]) << r.name;
    EXPECT_EQ(long(r.clrSecondary), seen[4]) << r.name;
    EXPECT_EQ(r.nTool, seen[5]) << r.name;
    EXPECT_EQ(r.nBrush, seen[6]) << r.name;
    EXPECT_EQ(r.bGrid ? 1 : 0, seen[15]) << r.name;
    // Closing wrote the state the dialog had back.
    long stored[16] = {};
    ASSERT_TRUE(CExtIconEditDlg::ParseEditorState(
        app.app().GetProfileString(kSection, kState, ""), stored))
        << r.name;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(seen[i], stored[i]) << r.name << " " << i;
  }
}

namespace {

// The pixel's colour with straight alpha laid over the background.
COLORREF BlendedOver(const RGBQUAD& q, COLORREF clrBack) {
  const int a = q.rgbReserved;
  auto mix = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
  return RGB(mix(q.rgbRed, GetRValue(clrBack)), mix(q.rgbGreen, GetGValue(clrBack)),
             mix(q.rgbBlue, GetBValue(clrBack)));
}

bool NearColour(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

COLORREF ScreenColourAt(POINT pt) {
  HDC hScreen = ::GetDC(NULL);
  const COLORREF clr = ::GetPixel(hScreen, pt.x, pt.y);
  ::ReleaseDC(NULL, hScreen);
  return clr;
}

POINT PreviewScreenPoint(CExtIconEditDlg& dlg, int x, int y) {
  POINT pt = dlg.m_wndPreview.ImageToClientPoint(CPoint(x, y));
  ::ClientToScreen(dlg.m_wndPreview.m_hWnd, &pt);
  return pt;
}

}  // namespace

// A soft edge shows as the icon holds it: in the editor's grid blended over
// the transparent pattern (white and silver), in the preview over its
// background, never tinted by the colour that marks transparent pixels.
TEST(IconEditDlgTest, PartlyTransparentPixelsShowBlendedInTheGridAndThePreview) {
  CExtCmdIcon icon;
  MakeIcon(icon, 16);
  ASSERT_TRUE(icon.m_imageNormal.Make32BitsPerPixel(false));
  // The last column fades from nearly clear to nearly solid green.
  std::vector<RGBQUAD> column;
  for (int y = 0; y < 16; ++y) {
    const RGBQUAD q = {0, 160, 0, BYTE(8 + 15 * y)};
    icon.m_imageNormal.SetPixelColor(15, y, q);
    column.push_back(q);
  }
  std::vector<std::string> wrong;
  DWORD dwSeen = 0;
  Script script({
      [&] {
        CExtIconEditDlg* pDlg = ShownEditor();
        if (pDlg == NULL || !Ready(*pDlg)) return false;
        pDlg->m_wndEditor.UpdateWindow();
        pDlg->m_wndPreview.UpdateWindow();
        wrong.clear();
        for (int y = 0; y < 16; ++y) {
          const RGBQUAD& q = column[size_t(y)];
          const COLORREF clrGrid = ScreenColourAt(ScreenOfPixel(*pDlg, 15, y));
          if (!NearColour(clrGrid, BlendedOver(q, RGB(255, 255, 255))) &&
              !NearColour(clrGrid, BlendedOver(q, RGB(192, 192, 192))))
            wrong.push_back("grid row " + std::to_string(y));
          // The preview's background just right of the image.
          const COLORREF clrBack = ScreenColourAt(PreviewScreenPoint(*pDlg, 16, y));
          if (!NearColour(ScreenColourAt(PreviewScreenPoint(*pDlg, 15, y)), BlendedOver(q, clrBack)))
            wrong.push_back("preview row " + std::to_string(y));
        }
        // Looked at again until half the wait is over, then closed.
        if (dwSeen == 0) dwSeen = ::GetTickCount();
        if (!wrong.empty() && ::GetTickCount() - dwSeen < testing_support::kWaitMs / 2) return false;
        TapRaw(VK_ESCAPE);
        return true;
      },
  });
  const INT_PTR nResult = CExtIconEditDlg::EditIcon(icon, NULL);
  EXPECT_TRUE(script.Succeeded()) << script.StepIndex();
  EXPECT_EQ(IDCANCEL, nResult);
  std::string text;
  for (const std::string& line : wrong) text += "\n  " + line;
  EXPECT_TRUE(wrong.empty()) << text;
}
