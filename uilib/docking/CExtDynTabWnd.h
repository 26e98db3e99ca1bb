#pragma once
// The tab strips of the docking engine:
//   CExtDynTabWnd        the strip of a tabbed bar container
//   CExtDynAutoHideArea  the strip of auto-hidden bars along a frame side
//
// FIXME: only the run-time classes stand yet, for the type tests of the tab
// painters; the containers and the auto-hide areas come with the docking
// work.

#include "uilib/dialogs/CExtTabWnd.h"

class CExtDynTabWnd : public CExtTabWnd {
  DECLARE_DYNAMIC(CExtDynTabWnd)

 public:
  CExtDynTabWnd();
  virtual ~CExtDynTabWnd();
};

class CExtDynAutoHideArea : public CExtTabWnd {
  DECLARE_DYNAMIC(CExtDynAutoHideArea)

 public:
  CExtDynAutoHideArea();
  virtual ~CExtDynAutoHideArea();
};
