#pragma once

#include "platform/base/Vector.h"

class AttributesController;

namespace TestSupport {

// Enough of a red minion for a skill or an item to hit: a 0.45 sphere on "RedSide", tagged
// "Minion", with a valid, stunnable graph and `hitPoints`; awakened.
AttributesController* PlaceRedMinion(Engine::Vector3 at, int hitPoints = 300);

}  // namespace TestSupport
