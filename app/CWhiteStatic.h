#pragma once
// CWhiteStatic: a static text on a white ground, the instruction line of the
// colour pages.

#include "classlib/CStdControls.h"

class CWhiteStatic : public CStatic {
  DECLARE_DYNAMIC(CWhiteStatic)

 public:
  CWhiteStatic() {}

 protected:
  void OnPaint();

  DECLARE_MESSAGE_MAP()
};
