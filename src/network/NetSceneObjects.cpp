/*
 * Looks up scene objects through HudLookup and turns a miss into a null result and a warning,
 * logged once for each path and owner.
 */
#include "network/NetSceneObjects.h"

#include <algorithm>

#include "control/HudLookup.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

Engine::Transform* NetSceneObjects::Find(const std::string& path, Engine::Transform* under) {
  Engine::Transform* found = HudLookup::Find(path, under);
  // The parent's name goes in front, so "Bar" missing under "Hero" is reported as "Hero/Bar".
  if (!found) ReportMissing(under ? under->gameObject()->name() + "/" + path : path);
  return found;
}

Engine::GameObject* NetSceneObjects::FindObject(const std::string& path, Engine::Transform* under) {
  Engine::Transform* found = Find(path, under);
  return found ? found->gameObject() : nullptr;
}

void NetSceneObjects::ReportMissing(const std::string& path) {
  if (std::find(reported_.begin(), reported_.end(), path) != reported_.end()) return;
  reported_.push_back(path);
  Engine::Debug::LogWarning("no object \"" + path + "\": the step that needs it is skipped", owner_);
}
