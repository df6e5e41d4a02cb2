#pragma once

#include "platform/base/Vector.h"

// The single-touch primitives every player input of a match reads: on a touch screen the one
// finger (a second finger is a pinch, not a touch), elsewhere mouse button 0.
namespace TouchQueries {

// The touch began this frame.
bool Started();
// The touch ended this frame.
bool Ended();
// Where it is; on a touch screen, while not exactly one finger touches, the last position kept in
// `kept`.
Engine::Vector2 Position(Engine::Vector2& kept);

}  // namespace TouchQueries
