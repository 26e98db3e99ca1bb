#include "app/CCardRandom.h"

CCardRandom& CCardRandom::Shared() {
  static CCardRandom s_random;
  return s_random;
}
