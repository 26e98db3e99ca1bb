#pragma once
// The looks a journey by real input runs in: one classic, Office 2003 and
// one Office 2007 look, each a painter of its own family with its own
// captions, metrics and markers. A parameterised fixture selects the look
// before it builds its frame.

#include <string>

#include <gtest/gtest.h>

#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

namespace journey_looks {

struct Look {
  const char* name;
  CExtPaintManager* (*create)();  // a new painter, for g_PaintManager to own
};

inline const Look kLooks[] = {
    {"classic", [] { return new CExtPaintManager; }},
    {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
    {"office2007",
     [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_LunaBlue); }},
};

inline std::string LookName(const ::testing::TestParamInfo<Look>& info) { return info.param.name; }

// A fixture of the base that runs in the look of its parameter.
template <class Base>
class InLook : public Base, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    g_PaintManager.SelectPainter(GetParam().create());
    Base::SetUp();
  }
  void TearDown() override {
    Base::TearDown();
    g_PaintManager.SelectPainter(NULL);
  }
};

}  // namespace journey_looks
