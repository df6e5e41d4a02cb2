/*
 * Fills the process's reset list with labelled functions that put the core library's static state
 * back. Most entries hand over a class's own reset, unload or clear function; the popup services
 * and orientation source are overwritten through the references their accessors return. Tunable
 * statics go through a saved set of start values instead.
 */
#include "core/CoreResets.h"

#include "core/CrossInputHandler.h"
#include "core/DateTimeServerU.h"
#include "core/DebugU.h"
#include "core/GameAchievements.h"
#include "core/GameDataManager.h"
#include "core/GameServices.h"
#include "core/GameValues.h"
#include "core/OrientationManager.h"
#include "core/SceneLoader.h"
#include "core/SceneObjectPool.h"
#include "core/ServerTimeSettings.h"
#include "core/TargetEnabled.h"
#include "core/UIPopup.h"

namespace {

// Built during static initialisation, before normal code can change the tunables. The three input
// delays and limits have constant initialisers, so they already hold their values then, whatever
// the order of the source files. A new tunable static needs its own Keep here to be restored by
// "Core.Statics".
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(CrossInputHandler::m_doubleTapMinDelay)
                        .Keep(CrossInputHandler::m_tapMinDelay)
                        .Keep(CrossInputHandler::m_minAxisInput)
                        .Keep(TargetEnabled::runningPlatform);

}  // namespace

void RegisterCoreResets(Engine::ProcessResets& resets) {
  resets.Register("Core.ServerClock", &Vantiry::DateTimeServerU::Reset)
      .Register("Core.ServerTimeSettings", &Vantiry::ServerTimeSettings::Reload)
      .Register("Core.GameData", &Vantiry::Game::GameDataManager::Unload)
      .Register("Core.Pools", &Vantiry::SceneObjectPool::DestroyPools)
      .Register("Core.GameValues", &Vantiry::Game::GameValues::Clear)
      .Register("Core.Achievements", &Vantiry::Game::GameAchievements::Clear)
      .Register("Core.GameServices", &Vantiry::Game::GameServices::Reset)
      .Register("Core.SceneLoader", &Vantiry::SceneLoader::ResetState)
      .Register("Core.PopupServices", [] { Vantiry::UIPopup::services() = {}; })
      .Register("Core.OrientationSource", [] { Vantiry::OrientationManager::source() = Vantiry::OrientationSource::Desktop(); })
      .Register("Core.WarningsSaid", &Vantiry::DebugU::ForgetWarnings)
      .Register("Core.Statics", [] { kStart.Restore(); });
}
