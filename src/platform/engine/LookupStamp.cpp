/*
 * Take records three engine counters and Holds compares them with the current ones; a change in
 * one of them, or a stamp never taken, makes it false.
 */
#include "platform/engine/LookupStamp.h"

#include "platform/engine/ObjectTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

bool LookupStamp::Holds() const {
  return taken_ && structure_ == World::structureStamp() && hierarchy_ == Transform::hierarchyStamp() &&
         releases_ == ObjectTable::releases();
}

void LookupStamp::Take() {
  structure_ = World::structureStamp();
  hierarchy_ = Transform::hierarchyStamp();
  releases_ = ObjectTable::releases();
  taken_ = true;
}

}  // namespace Engine
