/*
 * Searches and edits the blue and red unit lists and picks the list a layer stands for. For a
 * layer on neither side, Enemies and Allies both give the blue list, while ListOfSide gives none.
 */
#include "units/SideLists.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace SideLists {

// The object must not be null, as its handle is read at once.
bool Holds(const UnitList& list, const Engine::GameObject* object) {
  const Engine::ObjectId id = object->objectId();
  return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.id() == id; });
}

void Remove(UnitList& list, const Engine::GameObject* object) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == object; }), list.end());
}

UnitList* ListOfSide(int layer, int blueSide, int redSide, UnitList& blueTeam, UnitList& redTeam) {
  if (layer == blueSide) return &blueTeam;
  if (layer == redSide) return &redTeam;
  return nullptr;
}

UnitList& Enemies(int requesterLayer, int blueSide, UnitList& blueTeam, UnitList& redTeam) {
  return requesterLayer == blueSide ? redTeam : blueTeam;
}

UnitList& Allies(int requesterLayer, int redSide, UnitList& blueTeam, UnitList& redTeam) {
  return requesterLayer == redSide ? redTeam : blueTeam;
}

void RemoveLeaving(const Engine::GameObject* object, const UnitList& skillRed, const UnitList& skillBlue,
                   UnitList& redTeam, UnitList& blueTeam) {
  // The skill's own lists decide, not the unit's layer; a unit held by both leaves only the red
  // list.
  if (Holds(skillRed, object)) Remove(redTeam, object);
  else if (Holds(skillBlue, object)) Remove(blueTeam, object);
}

}  // namespace SideLists
