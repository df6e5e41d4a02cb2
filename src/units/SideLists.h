#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// The two side lists of units inside a skill's area (blue and red), as every skill's trigger
// volume keeps them and hands them to its skill.
namespace SideLists {

using UnitList = std::vector<Engine::Ref<Engine::GameObject>>;

// By handle: a live object has one handle, and a handle left by a destroyed object names none.
bool Holds(const UnitList& list, const Engine::GameObject* object);
void Remove(UnitList& list, const Engine::GameObject* object);

// The list of a unit's side: blue for the blue layer, red for the red one, none for any other.
UnitList* ListOfSide(int layer, int blueSide, int redSide, UnitList& blueTeam, UnitList& redTeam);
// A requester on the blue side has the red list for enemies; any other the blue one.
UnitList& Enemies(int requesterLayer, int blueSide, UnitList& blueTeam, UnitList& redTeam);
// A requester on the red side has the red list for allies; any other the blue one.
UnitList& Allies(int requesterLayer, int redSide, UnitList& blueTeam, UnitList& redTeam);
// A unit leaving a standing area: out of the red list when the skill's red list holds it, else out
// of the blue list when the skill's blue list does.
void RemoveLeaving(const Engine::GameObject* object, const UnitList& skillRed, const UnitList& skillBlue,
                   UnitList& redTeam, UnitList& blueTeam);

}  // namespace SideLists
