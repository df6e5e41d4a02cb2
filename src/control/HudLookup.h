#pragma once

#include <string>

namespace Engine {
class Transform;
}

// How a match input finds the HUD's objects by the names the HUD is built with: a plain name
// anywhere in the loaded scenes; a path ("_PlayerSlot1/HeroIcon") by its first name anywhere and
// the rest below that object, since the HUD is not a scene root; under `under` when one is given.
// Null when there is none.
namespace HudLookup {

Engine::Transform* Find(const std::string& path, Engine::Transform* under = nullptr);

}  // namespace HudLookup
