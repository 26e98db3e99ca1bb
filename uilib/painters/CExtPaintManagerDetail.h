#pragma once
// Internal helpers shared by the painter source files; not for callers
// outside the painters.
//
// Index:
//   DeviceBitsPerPixel   colour depth of a device context (or the pinned one)
//   DcStateSaver         saves the whole device-context state, restores it

#include <windows.h>

namespace painter_detail {

// The colour depth of the device context, or the depth pinned by
// CExtPaintManager::g_nBitsPerPixelOverride.
INT DeviceBitsPerPixel(HDC hDC);

// Saves everything an operation may change in a device context (objects,
// colours, modes, clip region, origins) and puts it back when it goes.
// Objects created for the operation must be declared before the saver, so
// that they are deselected before they are deleted.
class DcStateSaver {
 public:
  explicit DcStateSaver(HDC hDC) : m_hDC(hDC), m_nSaved(hDC != NULL ? ::SaveDC(hDC) : 0) {}
  ~DcStateSaver() {
    if (m_nSaved != 0) ::RestoreDC(m_hDC, m_nSaved);
  }
  DcStateSaver(const DcStateSaver&) = delete;
  DcStateSaver& operator=(const DcStateSaver&) = delete;

 private:
  HDC m_hDC;
  int m_nSaved;
};

}  // namespace painter_detail
