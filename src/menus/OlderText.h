#pragma once

// The older sprite menus give their texts' wrap widths in their toolkit's units, four GUI pixels
// each.
constexpr float OlderTextWidth(float olderUnits) { return olderUnits * 4; }
