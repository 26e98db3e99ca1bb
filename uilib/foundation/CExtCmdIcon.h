#pragma once
// CExtCmdIcon: the picture of a command in four states (0 normal,
// 1 disabled, 2 hover, 3 pressed; any other value means normal). The owner
// supplies the normal image and optionally the others; a missing disabled
// image is generated from the normal one in the installed painter's look
// and dropped again when the painter or the system's settings change.

#include <windows.h>

#include <vector>

#include "classlib/CRect.h"
#include "uilib/foundation/CExtBitmap.h"

class CArchive;
class CExtPaintManager;

class CExtCmdIcon {
 public:
  // Flag bits: which state images the owner supplied. Other bits are kept
  // and stored as they are.
  enum : DWORD {
    __ECIF_DISABLED = 0x00000001,
    __ECIF_HOVER = 0x00000002,
    __ECIF_PRESSED = 0x00000004,
  };
  enum e_paint_type_t : int {
    __PAINT_NORMAL = 0,
    __PAINT_DISABLED = 1,
    __PAINT_HOVER = 2,
    __PAINT_PRESSED = 3,
  };

  // Lifetime
  CExtCmdIcon();
  CExtCmdIcon(const CExtCmdIcon& other);
  CExtCmdIcon& operator=(const CExtCmdIcon& other) { return AssignCopyOf(other); }
  CExtCmdIcon& AssignCopyOf(const CExtCmdIcon& other);
  virtual ~CExtCmdIcon();

  // Overrideables, in the order the library's subclasses rely on.
  virtual void AssignFrom(const CExtCmdIcon& other);
  virtual void AssignFromIconHandle(HICON hIcon, bool bKeepHandle);
  virtual bool AssignFromBitmapHandle(HBITMAP hBitmap, COLORREF clrTransparent = COLORREF(-1),
                                      const RECT* pRect = nullptr, bool bKeepHandle = true);
  virtual bool IsEmpty() const;
  virtual void Empty();
  virtual void Serialize(CArchive& ar);
  virtual CSize GetSize() const;
  virtual void HandlePaintManagerChanged();
  virtual void DiscardGeneratedImages();
  virtual void OnImagesChanged();
  virtual void GenerateDisabledImage(CExtPaintManager* pPM);
  virtual void RefreshGeneratedImages(CExtPaintManager* pPM);
  virtual void HandleSettingChange(CExtPaintManager* pPM, WPARAM wParam, LPARAM lParam);
  virtual void HandleDisplayChange(CExtPaintManager* pPM, INT nDepthBPP, INT nResolutionX,
                                   INT nResolutionY);
  virtual void HandleThemeChanged(CExtPaintManager* pPM, WPARAM wParam, LPARAM lParam);
  virtual bool Scale(const SIZE& size);
  virtual bool AssignScaled(const CExtCmdIcon& other, const SIZE& size);
  virtual bool CreateCheckMarkIcon(CExtPaintManager* pPM, COLORREF clrGlyph = COLORREF(-1),
                                   COLORREF clrBackground = COLORREF(-1), INT nWidth = 16,
                                   INT nHeight = 16);
  virtual bool CreateRadioDotIcon(CExtPaintManager* pPM, COLORREF clrGlyph = COLORREF(-1),
                                  COLORREF clrBackground = COLORREF(-1), INT nWidth = 16,
                                  INT nHeight = 16);
  virtual bool CreateTransparentIcon(CExtPaintManager* pPM, COLORREF clrTransparent = COLORREF(-1),
                                     INT nWidth = 16, INT nHeight = 16);
  virtual HICON CreateIconHandle(bool bReplaceSysColors = true,
                                 COLORREF clrTransparent = COLORREF(-1)) const;
  virtual CExtBitmap& GetStateImage(int nState, CExtPaintManager* pPM = nullptr);
  virtual void PaintState(CExtPaintManager* pPM, HDC hDC, int x, int y, int nWidth = -1,
                          int nHeight = -1, int nState = __PAINT_NORMAL);
  virtual void PaintEmbossed(CExtPaintManager* pPM, HDC hDC, COLORREF clr, int x, int y,
                             int nWidth = -1, int nHeight = -1);
  virtual void PaintDimmedTint(CExtPaintManager* pPM, HDC hDC, COLORREF clr, int x, int y,
                               int nWidth = -1, int nHeight = -1);
  virtual void PaintTinted(CExtPaintManager* pPM, HDC hDC, COLORREF clr, int x, int y,
                           int nWidth = -1, int nHeight = -1);
  virtual bool CreateKeyedBitmap(HBITMAP* phBitmap, COLORREF* pclrKey,
                                 std::vector<COLORREF>* pColors = nullptr,
                                 void** ppBits = nullptr) const;

  // Operations
  void PaintStateInRect(CExtPaintManager* pPM, HDC hDC, const RECT& rc,
                        int nState = __PAINT_NORMAL);

  // Attributes: the four images and the flags word.
  CExtBitmap m_imageNormal;
  CExtBitmap m_bmpDisabled;
  CExtBitmap m_bmpHover;
  CExtBitmap m_bmpPressed;
  DWORD m_dwFlags;

 protected:
  // Implementation
  bool CreateGlyphIcon(CExtPaintManager* pPM, COLORREF clrGlyph, COLORREF clrBackground,
                       INT nWidth, INT nHeight, int nGlyph);
  // False when there is nothing to paint; otherwise a negative width or
  // height becomes the icon's own.
  bool ResolvePaintSize(HDC hDC, int& nWidth, int& nHeight) const;
  void PaintCopy(HDC hDC, CExtBitmap& copy, int x, int y, int nWidth, int nHeight);
};
