#pragma once
// The three looks, of three families, that screenshot tests save a picture
// in; a look's name is how its picture's file name ends.

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

namespace screenshot_looks {

struct Look {
  const char* name;
  CExtPaintManager* (*create)();  // a new painter, for g_PaintManager to own
};

const Look kThreeLooks[] = {
    {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
    {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
    {"office2007-luna-blue",
     [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
};

}  // namespace screenshot_looks
