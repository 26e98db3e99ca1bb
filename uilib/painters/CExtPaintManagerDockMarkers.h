#pragma once
// The marker images a painter builds while a bar is dragged in marker mode:
// the arrows round a frame, the compass over a bar and its centre marker.
// A marker object lives only while a marker set is built
// (CExtPaintManager::GetDockMarkerSet): it loads and places its images, and
// its windows (CExtDynDockMarkerWnd) take its region and copies of the
// images. What a marker loads from the resources (its images, tinted, and
// their region; a plate and its region) the installed painter keeps, so that
// the next set of a drag copies it instead of building it again.
//
//   CExtPaintManager::DockMarkerBase        the first look (outline dragging)
//   CExtPaintManager::DockMarkerBeta2       the second look: smaller arrows
//                                           on plates round the frame
//   CExtPaintManager::DockMarkerImageCache  the images and regions a
//                                           painter's marker sets share
//
// Marker types: 0-3 the top, bottom, left and right arrows, 4 the compass
// background, 5 the four arrows together, 6 the compass (background and four
// arrows), 7 the compass with the centre marker, 8 the centre (tabbed)
// marker, -1 empty.
//
// Included at the end of CExtPaintManager.h; do not include it directly.

#include "classlib/CArray.h"
#include "classlib/CGdiObject.h"
#include "classlib/CRect.h"
#include "uilib/foundation/CExtBitmap.h"

class CExtPaintManager::DockMarkerImageCache {
 public:
  DockMarkerImageCache();
  ~DockMarkerImageCache();

  // What an entry was built from: the resources, the key colour, the marker
  // type the tint was chosen for (kPlate for a plate, which is not tinted)
  // and the painter state the tint reads.
  enum : INT { kPlate = -2 };
  struct Key {
    UINT nNormalID;
    UINT nHoverID;
    UINT_PTR nNormalResType;
    UINT_PTR nHoverResType;
    HINSTANCE hNormalModule;
    HINSTANCE hHoverModule;
    COLORREF clrKey;
    INT nType;
    INT nDragStyle;
    INT nBitsPerPixel;
    INT nColorScheme;
    bool operator==(const Key& other) const;
  };
  // The normal and hover images as a marker keeps them (tinted), and the
  // region of the normal image's non-key pixels; a plate entry has the plate
  // as its normal image and no hover image.
  struct Entry {
    Key key;
    CExtBitmap bmpNormal;
    CExtBitmap bmpHover;
    CRgn rgn;
  };

  // A key with the tint state of the painter for the marker type.
  static Key MakeKey(CExtPaintManager* pPM, INT nType, COLORREF clrKey, UINT nNormalID,
                     UINT nHoverID, LPCTSTR lpszNormalResType, LPCTSTR lpszHoverResType,
                     HINSTANCE hNormalModule, HINSTANCE hHoverModule);
  // Only resources named by number can be keyed.
  static bool IsCacheable(LPCTSTR lpszNormalResType, LPCTSTR lpszHoverResType);
  const Entry* Find(const Key& key) const;
  // Takes the entry (built by the caller) and counts a build.
  void Add(Entry* pEntry);
  void Empty();
  INT_PTR GetSize() const;
  // Entries built since the cache was made; a set that only copied what
  // the cache held adds nothing.
  LONG GetBuildCount() const;

 private:
  CArray<Entry*, Entry*> m_arrEntries;
  LONG m_nBuilds;

  DockMarkerImageCache(const DockMarkerImageCache&) = delete;
  DockMarkerImageCache& operator=(const DockMarkerImageCache&) = delete;
};

class CExtPaintManager::DockMarkerBase {
 public:
  // Bits of m_nFlags.
  enum : BYTE {
    // One of the four arrows round a frame; the second look puts it on a
    // plate.
    FLAG_FRAME_MARKER = 0x01,
  };
  // The transparent key colour of every marker image.
  static const COLORREF g_clrKey;

  // For a type other than -1 the constructor runs Create(false, type, rc).
  explicit DockMarkerBase(INT nType = -1, const RECT& rc = CRect(0, 0, 0, 0));

// Attributes
  INT m_nType;
  CExtBitmap m_bmpNormal;
  CExtBitmap m_bmpHover;
  // The plate under a frame arrow (second look only).
  CExtBitmap m_bmpPlate;
  // Where the arrow sits on its plate; 0 without a plate.
  INT m_nPlateOffsetX;
  INT m_nPlateOffsetY;
  // The non-key pixels of the image (or of the plate).
  CRgn m_rgn;
  // The image (or plate) size.
  INT m_nWidth;
  INT m_nHeight;
  // Owned.
  CArray<DockMarkerBase*, DockMarkerBase*> m_arrChildren;
  // In screen coordinates.
  CRect m_rcPosition;
  BYTE m_nFlags;

// Overrideables
  virtual void DeleteChildren();
  // Empties the images and lets go of the region handle, which now belongs
  // to a marker window; the plate stays.
  virtual void DetachAll();
  virtual ~DockMarkerBase();
  virtual bool IsEmpty() const;
  // Empties the images, deletes the region and the children; the plate and
  // the flags stay.
  virtual void Reset();
  // Loads both images (a hover id of 0 takes the normal image again); no
  // module means the library's resource lookup.
  virtual bool LoadFromResources(const RECT& rcPosition, INT nType, COLORREF clrKey,
                                 UINT nNormalID, UINT nHoverID = 0,
                                 LPCTSTR lpszNormalResType = RT_BITMAP,
                                 LPCTSTR lpszHoverResType = RT_BITMAP,
                                 HINSTANCE hNormalModule = NULL,
                                 HINSTANCE hHoverModule = NULL);
  // False when the images differ in size or have no pixel other than the
  // key colour.
  virtual bool LoadFromBitmaps(const RECT& rcPosition, INT nType, COLORREF clrKey,
                               const CExtBitmap& bmpNormal, const CExtBitmap& bmpHover);
  // The compass-part flag marks the arrows of a compass, which are never
  // frame markers.
  virtual bool Create(bool bCompassPart, INT nType, const RECT& rc);
  // Creates the windows of this marker and of its children, appending those
  // that have a window; false when any of them could not be made.
  virtual bool CreateWindows(CWnd* pWnd, CExtDockMarkerWndArray& arrMarkerWnds);
  // Places the marker of the type in the rectangle; pCentre is the compass
  // background when the marker is a compass part.
  virtual void Place(INT nType, const RECT& rc, DockMarkerBase* pCentre);

  // The images of one look, indexed by marker type 0-4 and 8 (0 elsewhere).
  typedef UINT ImageIds[9];

// Implementation
 protected:
  bool CreateFromImages(bool bCompassPart, INT nType, const RECT& rc, const ImageIds& ids);
  // Takes copies of what LoadFromBitmaps made once for the same images and
  // places the marker; false when a copy could not be made.
  bool LoadFromCacheEntry(const RECT& rcPosition, INT nType,
                          const DockMarkerImageCache::Entry& entry);
  // Places the marker in the rectangle keeping its size (both looks).
  void PlaceInRect(INT nType, const RECT& rc);

 private:
  DockMarkerBase(const DockMarkerBase&) = delete;
  DockMarkerBase& operator=(const DockMarkerBase&) = delete;
};

class CExtPaintManager::DockMarkerBeta2 : public CExtPaintManager::DockMarkerBase {
 public:
  explicit DockMarkerBeta2(INT nType = -1, const RECT& rc = CRect(0, 0, 0, 0));
  virtual ~DockMarkerBeta2();

// DockMarkerBase overrides
  virtual bool Create(bool bCompassPart, INT nType, const RECT& rc);
  virtual void Place(INT nType, const RECT& rc, DockMarkerBase* pCentre);
};
