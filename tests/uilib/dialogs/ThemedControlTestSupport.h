#pragma once
// Fixtures of the themed-control tests:
//   CRecordingPainter  a painter that records which control operation was
//                      called with which record, answers the queries the
//                      controls make with values a test sets, and draws
//                      simple shapes so that pictures can be checked
//   CTestHost          a class-library window that hosts controls (it
//                      reflects their draw requests) and records the
//                      command notifications it receives
//   MakeChild          a platform control made as a child of a host, for a
//                      control object to subclass
//   PrintClient        a window's client area printed into a surface

#include <windows.h>

#include <string>
#include <vector>

#include "classlib/CStdControls.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/dialogs/DialogTestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

namespace themed_control_tests {

using dialog_tests::WaitFor;

class CRecordingPainter : public CExtPaintManager {
 public:
  struct PushButtonCall {
    std::string text;
    bool bHover, bPushed, bEnabled, bFocus, bFlat, bDefault, bChecked, bDropDown;
    bool bDropDownPushed, bSeparatedDropDown, bTransparentBackground, bDrawBorder;
    bool bIconEmpty;
    bool bIconHasOpaquePixel;  // the image shows something
    UINT nContentAlign;
  };
  struct CheckBoxCall {
    int nGlyphState;
    bool bHover, bPushed, bEnabled, bFocus, bGlyphOnRight, bBackgroundPainted;
    UINT nAlignFlags;
    bool bRadio = false;  // drawn by DrawRadioBoxControl
  };
  struct GroupCaptionCall {
    std::string text;
    COLORREF clrText;
    bool bEnabled;
    RECT rcText;
  };
  struct EditFrameCall {
    RECT rc;
    bool bHover, bEnabled, bFocus, bReadOnly;
  };

  // Answers.
  COLORREF m_clrStaticText = COLORREF(-1);  // QueryStaticTextColor
  bool m_bThemedBackground = false;
  // The rendering marker seen by the last window background drawn.
  CObject* m_pMarkerAtBackground = NULL;
  COLORREF m_clrThemedBackground = RGB(200, 220, 240);
  bool m_bDrawsGroupFrame = false;
  COLORREF m_clrCaptionMark = RGB(0, 160, 0);  // what the group-box caption is drawn as
  CExtAnimationParameters* m_pButtonAnimation = NULL;  // null: no animation
  // What the push button face is filled with, by state.
  COLORREF m_clrFaceNormal = RGB(230, 230, 230), m_clrFaceHover = RGB(255, 240, 150),
           m_clrFacePushed = RGB(90, 120, 200);

  // Records.
  std::vector<PushButtonCall> m_pushButtons;
  std::vector<CheckBoxCall> m_checkBoxes;
  std::vector<GroupCaptionCall> m_groupCaptions;
  std::vector<RECT> m_groupFrames;
  std::vector<EditFrameCall> m_editFrames;
  int m_nStaticTextQueries = 0;
  // The system changes relayed to the painter, in order.
  std::vector<std::string> m_systemChanges;

  void ClearRecords() {
    m_pushButtons.clear();
    m_checkBoxes.clear();
    m_groupCaptions.clear();
    m_groupFrames.clear();
    m_editFrames.clear();
  }

// CExtPaintManager overrides
  void HandleSysColorChange() override { m_systemChanges.push_back("colours"); }
  void HandleSettingChange(UINT, LPCTSTR) override { m_systemChanges.push_back("settings"); }
  void HandleDisplayChange(INT, INT, INT) override { m_systemChanges.push_back("display"); }
  void HandleThemeChanged(WPARAM, LPARAM) override { m_systemChanges.push_back("theme"); }
  COLORREF QueryStaticTextColor(CDC&, bool, bool, bool, bool, CObject*, LPARAM) override {
    ++m_nStaticTextQueries;
    return m_clrStaticText;
  }
  bool IsWindowBackgroundThemed(CObject*, LPARAM) override { return m_bThemedBackground; }
  bool DrawWindowBackground(bool, CDC& dc, CObject* pWnd, LPARAM) override {
    m_pMarkerAtBackground = g_pRenderingParentBackground;
    RECT rc;
    ::GetClientRect(static_cast<CWnd*>(pWnd)->GetSafeHwnd(), &rc);
    dc.FillSolidRect(&rc, m_clrThemedBackground);
    return true;
  }
  const CExtAnimationParameters* GetAnimationParameters(INT nKind, CObject* pAnimated,
                                                        const void* pReserved,
                                                        LPARAM lParam) override {
    if (pAnimated != NULL && pAnimated->IsKindOf(RUNTIME_CLASS(CButton)))
      return m_pButtonAnimation != NULL ? m_pButtonAnimation : &g_AnimationParamsNone;
    return CExtPaintManager::GetAnimationParameters(nKind, pAnimated, pReserved, lParam);
  }
  void DrawPushButton(CDC& dc, PUSH_BUTTON_DRAW_INFO& info) override {
    PushButtonCall call = {};
    call.text = info.m_pszText;
    call.bHover = info.m_bHover;
    call.bPushed = info.m_bPushed;
    call.bEnabled = info.m_bEnabled;
    call.bFocus = info.m_bFocus;
    call.bFlat = info.m_bFlat;
    call.bDefault = info.m_bDefault;
    call.bChecked = info.m_bChecked;
    call.bDropDown = info.m_bDropDown;
    call.bDropDownPushed = info.m_bDropDownPushed;
    call.bSeparatedDropDown = info.m_bSeparatedDropDown;
    call.bTransparentBackground = info.m_bTransparentBackground;
    call.bDrawBorder = info.m_bDrawBorder;
    call.bIconEmpty = info.m_pIcon == NULL || info.m_pIcon->IsEmpty();
    call.bIconHasOpaquePixel = !call.bIconEmpty && HasOpaquePixel(*info.m_pIcon);
    call.nContentAlign = info.m_nContentAlign;
    m_pushButtons.push_back(call);
    const COLORREF clrFace = info.m_bPushed ? m_clrFacePushed
                             : info.m_bHover ? m_clrFaceHover
                                             : m_clrFaceNormal;
    dc.FillSolidRect(&info.m_rcButton, clrFace);
  }
  void DrawCheckBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info) override {
    m_checkBoxes.push_back({info.m_nGlyphState, info.m_bHover, info.m_bPushed, info.m_bEnabled,
                            info.m_bFocus, info.m_bGlyphOnRight, info.m_bBackgroundPainted,
                            info.m_nAlignFlags});
    CExtPaintManager::DrawCheckBoxControl(dc, info);
  }
  void DrawRadioBoxControl(CDC& dc, CHECK_RADIO_DRAW_INFO& info) override {
    m_checkBoxes.push_back({info.m_nGlyphState, info.m_bHover, info.m_bPushed, info.m_bEnabled,
                            info.m_bFocus, info.m_bGlyphOnRight, info.m_bBackgroundPainted,
                            info.m_nAlignFlags, true});
    CExtPaintManager::DrawRadioBoxControl(dc, info);
  }
  bool DrawGroupBoxFrame(CDC& dc, const RECT& rcFrame, CObject*, LPARAM) override {
    m_groupFrames.push_back(rcFrame);
    if (!m_bDrawsGroupFrame) return false;
    dc.Draw3dRect(&rcFrame, RGB(255, 0, 0), RGB(255, 0, 0));
    return true;
  }
  // Like the library's looks, marks the caption's place and answers false.
  bool DrawGroupBoxCaption(CDC& dc, LPCTSTR lpszText, COLORREF clrText, HFONT, UINT,
                           bool bEnabled, const RECT& rcText, CObject*, LPARAM) override {
    m_groupCaptions.push_back({lpszText != NULL ? lpszText : "", clrText, bEnabled, rcText});
    dc.FillSolidRect(&rcText, m_clrCaptionMark);
    return false;
  }
  void DrawEditFrame(CDC& dc, EDIT_FRAME_DRAW_INFO& info) override {
    m_editFrames.push_back({info.m_rcItem, info.m_bHover, info.m_bEnabled, info.m_bFocus,
                            info.m_bReadOnly});
    CRect rc(info.m_rcItem);
    rc.InflateRect(3, 3);
    dc.Draw3dRect(&rc, RGB(0, 128, 0), RGB(0, 128, 0));
  }

 private:
  static bool HasOpaquePixel(CExtCmdIcon& icon) {
    CExtBitmap& bmp = icon.m_imageNormal;
    const CSize size = icon.GetSize();
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) {
        RGBQUAD q = {};
        if (bmp.GetPixelColor(x, y, q) && q.rgbReserved != 0) return true;
      }
    return false;
  }
};

// A visible popup host window for controls.
class CTestHost : public CWnd {
 public:
  struct Command {
    UINT nID;
    UINT nCode;
    HWND hWndCtrl;
  };
  std::vector<Command> m_commands;
  std::vector<UINT> m_registeredMessages;  // 0xC000 and above, as received

  explicit CTestHost(RECT rcScreen = {120, 120, 520, 400}) {
    CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                    static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))),
             "Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rcScreen.left, rcScreen.top,
             rcScreen.right - rcScreen.left, rcScreen.bottom - rcScreen.top, NULL, NULL);
  }
  ~CTestHost() override {
    if (m_hWnd != NULL) DestroyWindow();
  }
  int CountClicks(UINT nID) const {
    int n = 0;
    for (const Command& c : m_commands) n += c.nID == nID && c.nCode == BN_CLICKED;
    return n;
  }
  // Shows and activates the host so that input and focus reach it.
  bool Activate() {
    ::SetForegroundWindow(m_hWnd);
    ::SetActiveWindow(m_hWnd);
    return WaitFor([&] { return ::GetActiveWindow() == m_hWnd; });
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND)
      m_commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    if (message >= 0xC000 && message <= 0xFFFF) {
      m_registeredMessages.push_back(message);
      return 0x1234;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A platform control in the host, in client coordinates.
inline HWND MakeChild(CWnd& host, LPCSTR lpszClass, LPCSTR lpszText, DWORD dwStyle, RECT rc,
                      UINT nID, DWORD dwExStyle = 0) {
  HWND hWnd = ::CreateWindowExA(dwExStyle, lpszClass, lpszText, WS_CHILD | WS_VISIBLE | dwStyle,
                                rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                                host.GetSafeHwnd(), reinterpret_cast<HMENU>(UINT_PTR(nID)),
                                ::GetModuleHandleA(NULL), NULL);
  ::SendMessageA(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 0);
  return hWnd;
}

// The window's client area printed into the surface (at its corner).
inline void PrintClient(HWND hWnd, testing_support::DibSurface& surface,
                        COLORREF clrFill = RGB(1, 2, 3)) {
  surface.Fill(clrFill);
  ::SendMessageA(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.dc()), PRF_CLIENT);
  ::GdiFlush();
}

// How many pixels of a rectangle of the surface have the colour.
inline int CountPixels(const testing_support::DibSurface& surface, RECT rc, COLORREF clr) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

}  // namespace themed_control_tests
