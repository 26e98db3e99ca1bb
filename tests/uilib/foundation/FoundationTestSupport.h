#pragma once
// What several command tests ask of a profile.

#include "uilib/foundation/CExtCmdItem.h"
#include "uilib/foundation/CExtCmdProfile.h"

#include <gtest/gtest.h>

namespace foundation_tests {

// A registered item of a fresh profile; usage needs the owning profile.
inline CExtCmdItem* Register(CExtCmdProfile& profile, UINT nCmdID) {
  CExtCmdItem item(nCmdID);
  EXPECT_TRUE(profile.RegisterCommand(&item));
  return profile.FindCommand(nCmdID);
}

}  // namespace foundation_tests
