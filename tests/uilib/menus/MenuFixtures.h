#pragma once
// Fixtures of the popup menu tests: icons of a given size, option and
// right-to-left pins and a popup whose placement inputs the test sets
// without tracking it.

#include <windows.h>

#include "uilib/foundation/CExtCmdIcon.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

namespace menu_test {

// A command icon of the size, one colour.
inline CExtCmdIcon SolidIcon(int cx, int cy) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = cx;
  bi.bmiHeader.biHeight = -cy;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  HBITMAP hBitmap = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
  for (int i = 0; pBits != NULL && i < cx * cy; ++i)
    static_cast<DWORD*>(pBits)[i] = 0xFF2050A0;
  CExtCmdIcon icon;
  icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), NULL, false);
  return icon;
}

// Sets the resource manager's right-to-left mode for the scope.
class RtlModePin {
 public:
  explicit RtlModePin(int nMode) : m_nOld(g_ResourceManager->SetRightToLeftMode(nMode)) {}
  ~RtlModePin() { g_ResourceManager->SetRightToLeftMode(m_nOld); }
  RtlModePin(const RtlModePin&) = delete;
  RtlModePin& operator=(const RtlModePin&) = delete;

 private:
  int m_nOld;
};

// Sets a byte option for the scope.
class OptionPin {
 public:
  OptionPin(BYTE& bOption, BYTE bValue) : m_bOption(bOption), m_bOld(bOption) {
    m_bOption = bValue;
  }
  ~OptionPin() { m_bOption = m_bOld; }
  OptionPin(const OptionPin&) = delete;
  OptionPin& operator=(const OptionPin&) = delete;

 private:
  BYTE& m_bOption;
  BYTE m_bOld;
};

// A popup that is placed without being tracked: the test gives the track
// point, the exclude area and whether the menu is joined to it.
class PlacedPopup : public CExtPopupMenuWnd {
 public:
  void PlaceAt(POINT ptTrack, DWORD dwTrackFlags, const RECT* prcExclude = NULL,
               bool bJoined = false) {
    m_ptTrack = ptTrack;
    m_dwTrackFlags = dwTrackFlags;
    m_nExcludeBits = 0;
    m_rcExcludeArea.SetRectEmpty();
    if (prcExclude != NULL) {
      m_rcExcludeArea = *prcExclude;
      m_nExcludeBits |= EXCLUDE_AREA_GIVEN;
      if (bJoined) m_nExcludeBits |= EXCLUDE_AREA_JOINED;
    }
  }
  DWORD TrackFlags() const { return m_dwTrackFlags; }
  const CRect& Content() const { return m_rcContent; }
  HRGN Region() const { return static_cast<HRGN>(m_rgnWnd.GetSafeHandle()); }
  void SetScrollPosition(INT nPos) { m_nScrollPos = nPos; }
  using CExtPopupMenuWnd::m_nExcludeBits;
};

}  // namespace menu_test
