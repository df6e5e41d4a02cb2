#include "flow/DeveloperMatch.h"

#include <string>

#include "config/Constants.h"
#include "config/MapInformation.h"
#include "flow/LoadingManager.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "DeveloperMatch";

}  // namespace

void DeveloperMatch::Request(std::optional<int> stageId, std::optional<int> arenaId) {
  stageId_ = stageId;
  arenaId_ = arenaId;
}

void DeveloperMatch::Forget() { Request(std::nullopt, std::nullopt); }

bool DeveloperMatch::Start() {
  if (stageId_) {
    const MapInformation::StagePtr* stage = MapInformation::campaining.Find(static_cast<int8_t>(*stageId_));
    if (!stage || !*stage) {
      Engine::Debug::LogError("--stage " + std::to_string(*stageId_) + ": the stage table has no such stage", kLogContext);
      return false;
    }
    (*stage)->LoadMap();
  } else if (arenaId_) {
    const MapInformation::ArenaPtr* arena = MapInformation::arenas.Find(static_cast<int8_t>(*arenaId_));
    if (!arena || !*arena) {
      Engine::Debug::LogError("--arena " + std::to_string(*arenaId_) + ": the arena table has no such arena", kLogContext);
      return false;
    }
    (*arena)->ToStage().LoadMap();
  } else {
    return false;
  }
  Engine::Debug::Log(std::string("Developer match: ") + (stageId_ ? "stage " : "arena ") +
                         std::to_string(stageId_ ? *stageId_ : *arenaId_),
                     kLogContext);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_INITIAL_SCENE, false, false, false, false);
  return true;
}
