#pragma once
// Fixtures of the combo-box tests:
//   CComboPainter         the recording painter, also recording combo frames
//   ComboFixture          a library combo box in a host window
//   PumpPreTranslated     pumps as the class library's loop does, offering
//                         each message to the windows' pre-translation first
//   TypeKey               real key input, pumped that way

#include <functional>
#include <string>
#include <vector>

#include "tests/uilib/dialogs/ThemedControlTestSupport.h"
#include "uilib/dialogs/CExtComboBox.h"

namespace combo_tests {

using dialog_tests::ScopedPainter;
using dialog_tests::WaitFor;
using themed_control_tests::CRecordingPainter;
using themed_control_tests::CTestHost;
using themed_control_tests::MakeChild;

const UINT kComboId = 910;

class CComboPainter : public CRecordingPainter {
 public:
  struct ComboFrameCall {
    RECT rc;
    bool bHover, bPushed, bEnabled;
  };
  std::vector<ComboFrameCall> m_comboFrames;

  void DrawComboFrame(CDC& dc, COMBO_FRAME_DRAW_INFO& info) override {
    m_comboFrames.push_back({info.m_rcItem, info.m_bHover, info.m_bPushed, info.m_bEnabled});
    CExtPaintManager::DrawComboFrame(dc, info);
  }
};

struct ComboFixture {
  CComboPainter* pPainter = new CComboPainter;
  ScopedPainter painter{pPainter};
  CTestHost host;
  CExtComboBox combo;
  explicit ComboFixture(DWORD dwStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL) {
    combo.SubclassWindow(
        MakeChild(host, "COMBOBOX", "", dwStyle | WS_VSCROLL, {10, 10, 210, 200}, kComboId));
  }
  void AddItems(std::initializer_list<const char*> items) {
    for (const char* psz : items) combo.AddString(psz);
  }
  int CountCommands(UINT nCode) const {
    int n = 0;
    for (const auto& c : host.m_commands) n += c.nID == kComboId && c.nCode == nCode;
    return n;
  }
  CString EditText() {
    CString str;
    combo.m_wndEdit.GetWindowText(str);
    return str;
  }
  CPoint EditSelection() {
    int nStart = 0, nEnd = 0;
    combo.m_wndEdit.GetSelection(nStart, nEnd);
    return CPoint(nStart, nEnd);
  }
  // The host active and the focus in the edit part.
  bool FocusEdit() {
    if (!host.Activate()) return false;
    combo.m_wndEdit.SetFocus();
    return WaitFor([&] { return ::GetFocus() == combo.m_wndEdit.m_hWnd; });
  }
};

// Each message retrieved is shown to pfnSeen (when given) first.
inline void PumpPreTranslated(DWORD ms, const std::function<bool()>& until = nullptr,
                              const std::function<void(const MSG&)>& seen = nullptr) {
  const DWORD dwStart = ::GetTickCount();
  do {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (seen) seen(msg);
      if (CWnd::WalkPreTranslateTree(NULL, &msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (until && until()) return;
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
  } while (::GetTickCount() - dwStart < ms);
}

inline bool WaitPreTranslated(const std::function<bool()>& condition, DWORD ms = 5000) {
  PumpPreTranslated(ms, condition);
  return condition();
}

// Pumps through the pre-translation until this thread has retrieved the
// key's message and its input queue is empty. (The system's key state is
// no witness here: a popup that appears may make it forget a key sent as
// input.)
inline void PumpUntilKeyRetrieved(WORD vk, bool bDown) {
  bool bRetrieved = false;
  PumpPreTranslated(
      5000, [&] { return bRetrieved && HIWORD(::GetQueueStatus(QS_INPUT)) == 0; },
      [&](const MSG& msg) {
        const bool bKey = msg.message == (bDown ? WM_KEYDOWN : WM_KEYUP) ||
                          msg.message == (bDown ? WM_SYSKEYDOWN : WM_SYSKEYUP);
        if (bKey && msg.wParam == vk) bRetrieved = true;
      });
}
// Real key input, pumped until it has been retrieved.
inline void SendKeyPreTranslated(WORD vk, bool bDown) {
  testing_support::RawKey(vk, bDown);
  PumpUntilKeyRetrieved(vk, bDown);
}

// Presses and releases a key, with Ctrl held when asked (a chord).
inline void TypeKey(WORD vk, bool bControl = false) {
  if (bControl) {
    testing_support::input::QueueChord({VK_CONTROL}, testing_support::input::Keys({vk}));
    PumpUntilKeyRetrieved(VK_CONTROL, false);
    return;
  }
  SendKeyPreTranslated(vk, true);
  SendKeyPreTranslated(vk, false);
}

}  // namespace combo_tests
