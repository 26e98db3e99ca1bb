#pragma once
// A look that records the push buttons it is asked to draw (and draws
// nothing for them), so that a test sees which button an element painter
// built and with what record; and a plain source object.

#include "tests/uilib/painters/ColourTestSupport.h"

#include <vector>

namespace colours_test {

// A plain object to pass as the source of a painter operation.
class SourceObject : public CObject {};

struct RecordedButton {
  CObject* pSource;
  CRect rcButton;
  CString sText;
  UINT nAlignFlags;
  bool bHorizontal, bFlat, bHover, bPushed, bEnabled, bDrawBorder, bDropDown,
      bTransparentBackground, bNoDropDownArrow;
  LPARAM lParam;
};

template <class TLook>
class RecordingLook : public PinnedStyleLook<TLook> {
 public:
  std::vector<RecordedButton> m_buttons;
  void DrawPushButton(CDC& /*dc*/, CExtPaintManager::PUSH_BUTTON_DRAW_INFO& info) override {
    m_buttons.push_back({info.m_pSource, info.m_rcButton, info.m_pszText, info.m_nAlignFlags,
                         info.m_bHorizontal, info.m_bFlat, info.m_bHover, info.m_bPushed,
                         info.m_bEnabled, info.m_bDrawBorder, info.m_bDropDown,
                         info.m_bTransparentBackground, info.m_bNoDropDownArrow,
                         info.m_lParam});
  }
};

}  // namespace colours_test
