#include "flow/FlowRegistration.h"

#include "flow/AIStats.h"
#include "flow/MatchScriptSteps.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "items/InGameStoreHooks.h"
#include "platform/audio/AudioListener.h"
#include "services/AdsManager.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

// Runs `action` on the match's set-up, while a match runs.
template <typename F>
void OnMatch(F&& action) {
  if (SceneInitializer* match = SceneInitializer::instance()) action(*match);
}

}  // namespace

void InstallFlowServices() {
  // A full-screen advert holds the game's clock and sound.
  AdsManager::Install(AdDisplayServices{[](bool displaying) {
    if (displaying) TimeManager::Pause();
    else TimeManager::Resume();
    Engine::AudioListener::SetPause(displaying);
  }});
  // A dying minion leaves its lane list in the match statistics.
  UnitServices::Install(MatchStatisticsServices{[](AttributesController& minion) {
    if (AIStats* stats = AIStats::Current()) stats->RemoveFromLanes(minion);
  }});
  UnitServices::Install(MatchPauseServices{[] { return TimeManager::paused(); }});
  UnitServices::Install(MatchSetupServices{
      [](Engine::Collider* collider) { OnMatch([=](SceneInitializer& match) { match.AddIgnoreCollision(collider); }); },
      [](Engine::GameObject* unit) { OnMatch([=](SceneInitializer& match) { match.ApplyGlobalBuff(unit); }); }});
  InGameStoreHooks::Install(InGameStoreFlowServices{&TimeManager::Pause, &TimeManager::Resume, [](bool immediately) {
    OnMatch([=](SceneInitializer& match) { match.HideMessage(immediately); });
  }});
  RegisterMatchScriptSteps();
}
