#pragma once
// CExtImageList: the class library's image list under the library's own
// name; the image conversions use it as a temporary list.

#include "classlib/CImageList.h"

class CExtImageList : public CImageList {
 public:
  CExtImageList() = default;
};
