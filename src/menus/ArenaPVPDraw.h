#pragma once

#include "units/GameRandom.h"

namespace ArenaPVP {

// An integer draw from a (included) towards b (excluded), whichever is larger: a < b gives
// a..b-1, a > b gives b+1..a, a == b gives a. Rank bands store their levels high-to-low too.
inline int DrawBetween(int a, int b) {
  if (a <= b) return GameRandom::Range(a, b);
  return a - GameRandom::Range(0, a - b);
}

}  // namespace ArenaPVP
