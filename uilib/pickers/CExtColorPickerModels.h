#pragma once
// The colour control's picker models as geometry and colour arithmetic: each
// model knows its layout in a client area of a given size, the colour it
// shows at every point, what a press and a drag do, and where its markers
// stand. Geometry, colours and input need no window or device context, so
// the models can be driven and checked on their own; the colour control
// wraps them. Painting (CExtColorPickerPaint.cpp) renders the expensive
// pictures once into cached images and copies them on every paint.
//
// This header holds (namespace ExtColorPickers):
//   picker_image_t          a cached picture: 32-bit DIB section in a memory DC
//   any_picker_data_t       the common model: colour, current colour, HSL
//   cell_t                  one hexagon or rectangle cell
//   cell_based_data_t       honeycomb of basic colours (and the cell base)
//   grayscale_mixer_data_t  one column of 256 greys
//   rgb_mixer_data_t        red, green and blue columns
//   cmy_mixer_data_t        cyan, magenta and yellow columns
//   diff_data_t             new colour over current colour
//   hsl_panel_data_t        plane-and-bar family; itself the HSL mixer
//   hsl_basic_hue_data_t    lightness/saturation plane of one hue
//   xyz_plain_data_t        single-axis pickers (red .. yellow)
//   hsl_roller_data_t       colour wheel with a lightness bar
//   rgb_cube_data_t         three faces of the RGB cube with axis handles
//   cmy_cube_data_t         the same in cyan, magenta and yellow

#include <windows.h>

#include <vector>

class CDC;
class CPalette;

namespace ExtColorPickers {

// True on displays of 8 bits per pixel or less, where gradients are painted
// in 4 x 4 blocks and the cubes pick no faces.
bool IsLowColorDisplay();

// A cached picture: a top-down 32-bit DIB section selected into its own
// memory DC. A DIB section rather than a display-compatible bitmap, so that
// renders write pixels directly instead of one GDI call per pixel.
class picker_image_t {
 public:
  picker_image_t() = default;
  ~picker_image_t() { Drop(); }
  picker_image_t(const picker_image_t&) = delete;
  picker_image_t& operator=(const picker_image_t&) = delete;

  // A cx x cy picture (at least 1 x 1) filled with clrFill; false, with
  // nothing left behind, when the system gives no bitmap.
  bool Create(int cx, int cy, COLORREF clrFill);
  void Drop();
  bool Exists() const { return m_hDC != nullptr; }
  HDC GetDC() const { return m_hDC; }
  int Width() const { return m_cx; }
  int Height() const { return m_cy; }
  void SetPixel(int x, int y, COLORREF clr);
  // Fills the rectangle's part that lies inside the picture.
  void FillBlock(int x, int y, int cx, int cy, COLORREF clr);
  COLORREF GetPixel(int x, int y) const;

 private:
  HDC m_hDC = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
  DWORD* m_pBits = nullptr;
  int m_cx = 0, m_cy = 0;
};

// Tracking states of a model.
enum {
  TRACK_NONE = 0,
  TRACK_BAR = 4,
  TRACK_PLANE = 5,
  TRACK_CELLS = 6,
};

class any_picker_data_t {
 public:
  any_picker_data_t() = default;
  virtual ~any_picker_data_t() = default;
  any_picker_data_t(const any_picker_data_t&) = delete;
  any_picker_data_t& operator=(const any_picker_data_t&) = delete;

  // Stores the size (0 or less becomes 1) and rebuilds the geometry;
  // keepColors moves cells without recolouring them.
  virtual bool RecalcLayout(int cx, int cy, bool keepColors);
  // The same, then the cached images rendered for pDC's display; the
  // palette (may be null) is selected into them while they are drawn.
  bool RecalcLayout(CDC* pDC, CPalette* pPalette, int cx, int cy, bool keepColors);
  virtual void ResetLayout() = 0;
  // Draws the picker at its own coordinates (the control's client area);
  // missing or stale images are rendered first.
  virtual void Paint(CDC* pDC, CPalette* pPalette) = 0;
  virtual void OnButtonDown(UINT nFlags, int x, int y) = 0;
  virtual void OnButtonUp(UINT nFlags, int x, int y);
  virtual void OnTrackMove(UINT nFlags, int x, int y) = 0;
  virtual void SetCurrentColor(COLORREF clr);
  virtual void SetColorRGB(COLORREF clr);
  virtual void SetColorHSL(double hue, double lightness, double saturation);

  int m_nTrackingState = TRACK_NONE;
  int m_cx = 50, m_cy = 50;
  COLORREF m_clr = RGB(255, 255, 255);
  COLORREF m_clrCurrent = RGB(255, 255, 255);
  double m_lightness = 1.0, m_saturation = 0.0, m_hue = 0.0;

 protected:
  // Renders the images that are missing or stale.
  virtual void RenderImages(HPALETTE /*hPalette*/) {}
};

struct cell_t {
  COLORREF m_clr = RGB(255, 255, 255);
  RECT m_rc = {0, 0, 0, 0};
  POINT m_pts[6] = {};
  bool m_bHexagon = true;

  // Hexagon of size c centred at (x, y).
  void SetHexagon(int x, int y, int c);
  void SetRect(int left, int top, int right, int bottom);
  bool HitTest(int x, int y) const;
  // Draws the cell plain or selected (framed) into hDC.
  void Draw(HDC hDC, bool bSelected, bool bPalette) const;
};

class cell_based_data_t : public any_picker_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  enum { HONEYCOMB_CELLS = 144 };

  bool RecalcLayout(int cx, int cy, bool keepColors) override;  // honeycomb
  void ResetLayout() override;
  void OnButtonDown(UINT nFlags, int x, int y) override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
  // Every cell unselected, then SelectedCells() selected.
  void Paint(CDC* pDC, CPalette* pPalette) override;

  // Index of the first cell hit by the point, or -1.
  int HitTestCell(int x, int y) const;
  // Cells drawn selected, in array order: the first two whose colour is
  // the model colour.
  virtual std::vector<int> SelectedCells() const;

  // A standard vector: the models stay usable without the class library.
  std::vector<cell_t> m_arrCells;

 protected:
  // Rectangle of cell i of a 256-cell mixer column starting at left.
  void MixerCellRect(int i, int left, int d, RECT& rc) const;
  void BuildMixerColumn(int first, int left, int d, bool keepColors,
                        COLORREF (*colorOf)(int));
};

class grayscale_mixer_data_t : public cell_based_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  std::vector<int> SelectedCells() const override;
};

class rgb_mixer_data_t : public cell_based_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  std::vector<int> SelectedCells() const override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
};

class cmy_mixer_data_t : public cell_based_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  std::vector<int> SelectedCells() const override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
};

class diff_data_t : public grayscale_mixer_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  std::vector<int> SelectedCells() const override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;

 private:
  void Recolor();
};

// The plane-and-bar family. By itself this is the HSL mixer: hue across
// the plane, saturation up it, lightness along the bar.
class hsl_panel_data_t : public any_picker_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  enum { MARGIN = 4, BAR_HEIGHT = 20 };

  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  void ResetLayout() override;
  void OnButtonDown(UINT nFlags, int x, int y) override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;
  // Plane and bar images, then the plane and bar markers.
  void Paint(CDC* pDC, CPalette* pPalette) override;

  // Colours of the cached images at image coordinates.
  virtual COLORREF PlaneColorAt(int x, int y) const;
  virtual COLORREF BarColorAt(int x) const;
  // Marker centres in client coordinates.
  virtual POINT PlaneMarker() const;
  virtual int BarMarkerX() const;

  RECT PlaneRect() const;  // client rectangle of the plane
  RECT BarRect() const;    // client rectangle of the bar

  bool m_bImagesExist = false;  // laid out since the last reset
  bool m_bPlaneValid = false, m_bBarValid = false;
  int m_nMarkerX = 0, m_nMarkerY = 0;  // plane image coordinates
  int m_nBarMarkerX = 0;               // bar image coordinates
  int m_nPlaneWidth = 1, m_nPlaneHeight = 1;
  int m_nBarWidth = 1, m_nBarHeight = BAR_HEIGHT;
  picker_image_t m_imagePlane, m_imageBar;

 protected:
  void RenderImages(HPALETTE hPalette) override;
  virtual void RenderBarBitmap(HPALETTE hPalette);
  virtual void RenderPlaneBitmap(HPALETTE hPalette);
  // Low-colour plane gradients: true paints a 4 x 4 block centred on every
  // pixel, false one block per 4 x 4 step.
  virtual bool LowColorBlockPerPixel() const { return true; }
  // The plane image at the plane rectangle.
  virtual void PaintPlane(HDC hDC);
  void PaintBarMarker(HDC hDC) const;
  // Largest plane coordinate a drag may reach.
  virtual int PlaneLimitX() const { return m_nPlaneWidth - 1; }
  virtual int PlaneLimitY() const { return m_nPlaneHeight - 1; }
  virtual void OnPlaneDrag(int px, int py);
  virtual void OnBarDrag(int bx);
  // Stores the plane and bar markers that the colour's values give.
  virtual void SyncMarkerFromHsl();
};

class hsl_basic_hue_data_t : public hsl_panel_data_t {
 public:
  COLORREF PlaneColorAt(int x, int y) const override;
  COLORREF BarColorAt(int x) const override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;

 protected:
  void OnPlaneDrag(int px, int py) override;
  void OnBarDrag(int bx) override;
  void SyncMarkerFromHsl() override;
  bool LowColorBlockPerPixel() const override { return false; }
};

class xyz_plain_data_t : public hsl_panel_data_t {
 public:
  enum { AXIS_RED, AXIS_GREEN, AXIS_BLUE, AXIS_CYAN, AXIS_MAGENTA, AXIS_YELLOW };
  explicit xyz_plain_data_t(int nAxis = AXIS_RED) : m_nAxis(nAxis) {}

  COLORREF PlaneColorAt(int x, int y) const override;
  COLORREF BarColorAt(int x) const override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;

  int m_nAxis;

 protected:
  int PlaneLimitX() const override { return m_nPlaneWidth; }
  int PlaneLimitY() const override { return m_nPlaneHeight; }
  void OnPlaneDrag(int px, int py) override;
  void OnBarDrag(int bx) override;
  void SyncMarkerFromHsl() override;
  bool LowColorBlockPerPixel() const override { return false; }

 private:
  bool IsCmy() const { return m_nAxis >= AXIS_CYAN; }
  // Channels in the axis's own space (RGB or CMY) of a colour and back.
  void Channels(COLORREF clr, int v[3]) const;
  COLORREF FromChannels(const int v[3]) const;
  int AxisChannel() const { return m_nAxis % 3; }
  void PlaneChannels(int& u, int& w) const;
};

class hsl_roller_data_t : public hsl_panel_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  enum { GRAB_EXTRA = 18 };
  ~hsl_roller_data_t() override;

  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  void ResetLayout() override;
  void OnButtonDown(UINT nFlags, int x, int y) override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;

  // White outside the wheel.
  COLORREF PlaneColorAt(int x, int y) const override;
  POINT PlaneMarker() const override;

  int m_nWheelX = 0, m_nWheelY = 0;  // centre, image coordinates
  HRGN m_hWheelRgn = nullptr, m_hGrabRgn = nullptr;
  int m_nRadius = 1;

 protected:
  void RenderPlaneBitmap(HPALETTE hPalette) override;
  // The wheel, its white corners transparent.
  void PaintPlane(HDC hDC) override;

 private:
  void DropRegions();
};

// Three visible faces of a colour cube: the channels P, Q and T (red,
// green, blue or cyan, magenta, yellow) grow from the centre up, down-left
// and down-right; a handle on each axis drags that channel alone.
class rgb_cube_data_t : public any_picker_data_t {
 public:
  using any_picker_data_t::RecalcLayout;
  enum { HANDLE_HALF = 4, INSET = 5 };
  enum { TRACK_P = 1, TRACK_Q = 2, TRACK_T = 3 };
  enum { PT_P, PT_Q, PT_T, PT_PQ, PT_PT, PT_QT, PT_PQT, PT_COUNT };

  bool RecalcLayout(int cx, int cy, bool keepColors) override;
  void ResetLayout() override;
  void OnButtonDown(UINT nFlags, int x, int y) override;
  void OnTrackMove(UINT nFlags, int x, int y) override;
  void SetColorRGB(COLORREF clr) override;
  void SetColorHSL(double hue, double lightness, double saturation) override;
  // Faces (white is transparent), axis lines, marker lines, handles.
  void Paint(CDC* pDC, CPalette* pPalette) override;

  // The cached face image (square-relative); white is background.
  COLORREF ImageColorAt(int x, int y) const;
  // Channel values P, Q, T of the model colour.
  void Channels(int v[3]) const;

  bool m_bImageValid = false;
  // Pixels, not a memory DC: face picking then works without a display.
  std::vector<COLORREF> m_image;
  RECT m_rcSquare = {0, 0, 0, 0};
  POINT m_ptTop = {}, m_ptLeft = {}, m_ptRight = {}, m_ptCentre = {};
  POINT m_pts[PT_COUNT] = {};
  // The face image as a picture for painting; the same pixels as m_image.
  picker_image_t m_imageFaces;

 protected:
  void RenderImages(HPALETTE hPalette) override;
  virtual bool IsCmy() const { return false; }
  COLORREF FromChannels(int p, int q, int t) const;

 private:
  void LayOut();
  void RenderImage();
  void RecalcMarkers();
  bool FaceContains(const POINT (&face)[4], int x, int y) const;
};

class cmy_cube_data_t : public rgb_cube_data_t {
 protected:
  bool IsCmy() const override { return true; }
};

}  // namespace ExtColorPickers
