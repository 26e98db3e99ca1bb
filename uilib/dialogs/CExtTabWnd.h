#pragma once
// CExtTabWnd: the self-drawn tab strip, and CExtTabMdiWnd, the document tab
// strip of an MDI frame (which relays system changes for a frame that has
// neither a status bar nor an outer dock bar).
//
// FIXME: only the run-time classes and the MDI-strip query stand yet; the tab
// strip comes with the tab-strip work.

#include "classlib/CWnd.h"

class CExtTabWnd : public CWnd {
  DECLARE_DYNAMIC(CExtTabWnd)

 public:
  CExtTabWnd();
  virtual ~CExtTabWnd();

// Attributes
  virtual bool IsMdiTabStrip() const;
};

class CExtTabMdiWnd : public CExtTabWnd {
  DECLARE_DYNAMIC(CExtTabMdiWnd)

 public:
  CExtTabMdiWnd();
  virtual ~CExtTabMdiWnd();

// CExtTabWnd overrides
  virtual bool IsMdiTabStrip() const;
};
