#pragma once

#include "items/ItemAreaScript.h"

// The item's effects on the units of the area around the user 0.2 s after use and then every
// second until the use ends, with a visual on the user and on each admitted unit.
class ItemAreaHealthOverTime : public ItemAreaScript {};
