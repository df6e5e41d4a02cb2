// How a match ends: the rules by which a fallen base or the clock decides it, the camera's flight
// to the fallen base, the objectives saved in a victory, and quitting back to the menu.
#include "ai/Nexus.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "core/DebugU.h"
#include "flow/AIStats.h"
#include "flow/Autoplay.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "tutorial/TutorialManager.h"
#include "units/AudioManager.h"

namespace {

// Passed as the second argument of the log calls below, so that their lines can be told apart in
// the log.
constexpr const char* kLogContext = "SceneInitializer";
// One length for both the camera's flight and the base's fall. DestroyNexusAnimation hands it to
// each, so a change here keeps them ending together.
constexpr float kFlightSeconds = 0.84f;
using Objective = MapInfoLoader::PrimaryObjective;
using Secondary = MapInfoLoader::SecondaryObjective;

// The stage id is read from MapInfoLoader at the moment of the call, so a key must be built while
// the played stage is still the loaded one.
std::string StageKey(const std::string& part) { return SaveKey::StageKey(MapInfoLoader::id, part); }

// Flags are saved as 1 with the last argument true, as the best time is. The running counts in
// RecordMatchEnd pass false instead.
void SetFlag(const std::string& key) { LiveProfile().Save(key, 1, true); }

}  // namespace

// Applies the objective's rule to a fallen base. The layer must be one of the two structure
// layers, which is why the installed hook passes it through FallenBaseLayer first.
void SceneInitializer::OnDestroyNexus(int layer) {
  // Autoplay hears of the fall before any rule is applied, so it is told even when the fall ends
  // nothing, as with the red base in a survival match.
  if (!ending()) Autoplay::NexusDestroyed();
  // A base that falls while the clock's end flies to the other one changes nothing either.
  if (ending()) return;
  const Objective objective = MapInfoLoader::primaryObjective;
  // In the trial of a hero and in the tutorial the layer is not looked at: the fall of either base
  // is a victory.
  if (objective == Objective::tryHero) return OnMatchOver(true);
  if (objective == Objective::tutorial) {
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->OnDestroyNexus();
    return OnMatchOver(true);
  }
  if (layer == Engine::LayerMask::NameToLayer("RedStructures")) {
    // The flag is set before OnMatchOver, because that call saves the objectives and opens the
    // results at once.
    if (objective == Objective::timedSource && aiStats) aiStats->enemyNexusDestroyed = true;
    if (objective == Objective::source || objective == Objective::timedSource) return OnMatchOver(true);
    // In a time attack the red base counts only with at least 1 left on the timer: at 12 it wins,
    // at 0.5 this branch ends nothing. SubTimer is cancelled first so that the clock does not tick
    // on into the results.
    if (objective == Objective::timeAttack && aiStats && aiStats->matchTimer >= 1) {
      aiStats->CancelInvoke("SubTimer");
      OnMatchOver(true);
    }
    return;
  }
  if (layer == Engine::LayerMask::NameToLayer("BlueStructures")) {
    // A survival match is lost by the blue base only while its timer is not below zero. The other
    // three objectives lose by it whatever the clock says.
    const bool loses = objective == Objective::source || objective == Objective::timedSource ||
                       objective == Objective::timeAttack ||
                       (objective == Objective::survival && aiStats && aiStats->matchTimer >= 0);
    if (loses) OnMatchOver(false);
  }
}

// The clock's defeat. OnSurvive is its counterpart for a victory, and the ending() test in both
// lets the first end stand.
void SceneInitializer::OnTimeOver() {
  if (ending()) return;
  EndByClock(false);
}

void SceneInitializer::OnSurvive() {
  if (ending()) return;
  EndByClock(true);
}

// Tells the caller whether the match is decided. With trophies 3 to 2 blue wins and the answer is
// true. With 2 to 2, or without aiStats (0 to 0), nothing is marked as ending and the answer is
// false.
bool SceneInitializer::OnSourceTimeOver() {
  if (ending()) return true;
  const int blue = aiStats ? aiStats->GetBlueTrophies() : 0;
  const int red = aiStats ? aiStats->GetRedTrophies() : 0;
  if (Vantiry::DebugU::enabled() && aiStats) {
    Engine::Debug::Log("OnSourceTimeOver:\n    towers: " + std::to_string(aiStats->matchDeadRedTower) + " | " +
                           std::to_string(aiStats->matchDeadBlueTower) + "\n   heroes: " +
                           std::to_string(aiStats->matchDeadRedHero) + " | " + std::to_string(aiStats->matchDeadBlueHero) +
                           "\n   minions: " + std::to_string(aiStats->matchDeadRedMinion) + " | " +
                           std::to_string(aiStats->matchDeadBlueMinion),
                       kLogContext);
  }
  if (blue == red) return false;
  EndByClock(blue > red);
  return true;
}

void SceneInitializer::EndByClock(bool win) {
  // Set before the flight so that a base falling meanwhile is ignored. matchOver must stay false
  // here, since OnMatchOver returns at once when it is set and the callback below could not finish
  // the match.
  ending_ = true;
  if (InputController* input = InputController::instance()) input->EnableInputs = false;
  // The callback may run after the flight, so it holds a Ref and tests it before touching this
  // object.
  Engine::Ref<SceneInitializer> self = this;
  DestroyNexusAnimation(win, [self, win] {
    if (self) self->OnMatchOver(win);
  });
}

void SceneInitializer::DestroyNexusAnimation(bool win, std::function<void()> onAnimationFinish) {
  // The loser's base falls: Nexus02, the red one, after a victory and Nexus01, the blue one, after
  // a defeat.
  Nexus* fallen = (win ? Nexus02 : Nexus01).get();
  if (m_targetCamera && m_animatedEndGameCamera) {
    Engine::Transform* pivot = m_animatedEndGameCamera.get();
    // The pivot is moved to where the camera is looking before it becomes the target. In the other
    // order the view would jump to the pivot's old place.
    if (m_targetCamera->target) pivot->SetPosition(m_targetCamera->target->position());
    m_targetCamera->target = pivot;
    if (fallen) {
      Engine::ValueTween::ValueTo(gameObject(), pivot->position(), fallen->transform()->position(),
                                  Engine::TweenPlan::Over(kFlightSeconds)
                                      .Eased(Engine::TweenEase::EaseInOutQuad)
                                      .Updating("UpdateCameraPosition"));
    }
  }
  // A base that is missing or already falling would never call back: the match ends now.
  if (!fallen || fallen->destroying()) {
    Engine::Debug::Log(std::string("the ") + (win ? "red" : "blue") + " base " + (fallen ? "is already falling" : "is missing") +
                           "; the match ends without its fall",
                       kLogContext);
    // Here the callback runs inside this call, so OnMatchOver may be finished before EndByClock
    // returns.
    if (onAnimationFinish) onAnimationFinish();
    return;
  }
  fallen->DestroyNexusAnimation(kFlightSeconds, std::move(onAnimationFinish));
}

// The tween above finds this method by the string "UpdateCameraPosition", so a rename has to
// change both.
void SceneInitializer::UpdateCameraPosition(Engine::Vector3 newValue) {
  if (m_animatedEndGameCamera) m_animatedEndGameCamera->SetPosition(newValue);
}

// The single end of a match, reached at once from a fallen base or through the callback of the
// clock's end. The matchOver test lets only the first call pay and save.
void SceneInitializer::OnMatchOver(bool victorious, bool /*byTrophies*/) {
  if (matchOver) return;
  matchOver = true;
  Autoplay::Report();
  // Already set when the clock ended the match, but an end by a fallen base comes here without
  // passing EndByClock.
  ending_ = true;
  // The results' payment, the stage's objective and the hero's experience: one commit, so a stop
  // in between never pays a victory whose stage stays unbeaten.
  Profile::SaveScope commit;
  if (!postMatch) Engine::Debug::LogError("no results screen \"PostMatch\" in the match scene", kLogContext);
  if (victorious) {
    // The order matters: SecondaryMet reads the fields filled here, and secondaryMet_ has to be
    // settled before ShowPostMatch opens the results.
    PopulateObjectives();
    SetGoldBonus();
    if (aiStats) aiStats->SetMatchWin(blueSideLayer);
    SetSecundaryObjectivesBonus();
    if (postMatch) postMatch->ShowPostMatch(Heroes01, true);
    SetFlag(StageKey(SaveKey::MAP_MAIN_OBJECTIVE));
  } else if (postMatch) {
    postMatch->ShowPostMatch(Heroes01, false);
  }
  // Neither the tutorial nor the trial of a hero marks the first level as completed or saves
  // experience.
  if (MapInfoLoader::TutorialOrTryHero()) return;
  Profile& profile = LiveProfile();
  // A defeat counts as well, since this is reached on both outcomes. The flag is written once and
  // then left alone.
  if (profile.RestoreInt(SaveKey::GAMEFLOW_FIRST_LEVEL_COMPLETED) <= 0) SetFlag(SaveKey::GAMEFLOW_FIRST_LEVEL_COMPLETED);
  if (!Heroes01.empty() && Heroes01.front()) {
    if (auto* player = Heroes01.front()->GetComponent<AttributesController>()) player->SaveXpLevel();
  }
}

// Copies the figures from aiStats at the end of the match. Without aiStats the fields keep the
// values they had.
void SceneInitializer::PopulateObjectives() {
  if (!aiStats) return;
  KillingSpree = aiStats->GetKillingSpreeBonus();
  dominance = aiStats->GetDominance();
  specificHero = aiStats->GetSpecificHero();
  intactNexus = aiStats->GetIntactNexus();
  intactTower = aiStats->GetIntactTower();
  intactAllTowers = aiStats->GetAllTowersIntact();
}

// Most cases read the copies made by PopulateObjectives, while invincibility and kept towers ask
// aiStats directly and count as not met without it. A spree equal to the stage's quantity is
// enough.
bool SceneInitializer::SecondaryMet(int slotObjective) const {
  switch (static_cast<Secondary>(slotObjective)) {
    case Secondary::killingSpree:
      return KillingSpree >= MapInfoLoader::killsSpreeQuantityObjective;
    case Secondary::dominance:
      return dominance;
    case Secondary::invencibility:
      return aiStats && aiStats->GetBonusInvincibility() > 0;
    case Secondary::killHero:
      return specificHero;
    case Secondary::keepTowers:
      return aiStats && aiStats->matchDeadBlueTower == 0;
    case Secondary::sourceNoDamage:
      return intactNexus;
    case Secondary::oneTowerNoDamage:
      return intactTower;
    case Secondary::allTowersNoDamage:
      return intactAllTowers;
    case Secondary::none:
      break;
  }
  return false;
}

void SceneInitializer::SetSecundaryObjectivesBonus() {
  const Secondary slots[] = {MapInfoLoader::secondaryObjectiveOne, MapInfoLoader::secondaryObjectiveTwo};
  const std::string* keys[] = {&SaveKey::MAP_SECONDARY_OBJECTIVE_ONE, &SaveKey::MAP_SECONDARY_OBJECTIVE_TWO};
  for (size_t slot = 0; slot < 2; ++slot) {
    secondaryMet_[slot] = SecondaryMet(static_cast<int>(slots[slot]));
    // Only a met objective is written. One missed in this match therefore does not clear the flag
    // earned in an earlier one.
    if (secondaryMet_[slot]) SetFlag(StageKey(*keys[slot]));
  }
}

// Slots are 0 and 1, and another number answers false instead of reading past the array.
bool SceneInitializer::SecondaryObjectiveMet(int slot) const {
  return slot >= 0 && slot < 2 && secondaryMet_[static_cast<size_t>(slot)];
}

void SceneInitializer::QuitMatch() {
  Engine::Ref<SceneInitializer> self = this;
  // When the card is offered, quitting waits for its callback. Otherwise, or with no results
  // screen, the match is left at once.
  const bool offered = postMatch && postMatch->CheckRewardedVideoCard([self] {
    if (self) self->QuitMatchLogic();
  });
  if (!offered) QuitMatchLogic();
}

void SceneInitializer::QuitMatchLogic() {
  // RecordMatchEnd adds to running counts, so a second pass would count the same match twice.
  if (quitting_) return;
  quitting_ = true;
  RecordMatchEnd();
  if (AudioManager* audio = AudioManager::instance.get()) audio->StopMusic();
  Engine::AudioListener::SetVolume(0);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU, false, true, true, false);
}

// The match's records, its origin flag and the leaderboards: one commit, so a stop in between
// never counts a win without its match, or the other way round.
void SceneInitializer::RecordMatchEnd() {
  Profile::SaveScope commit;
  Profile& profile = LiveProfile();
  // The old best time is kept in lastTimeSaved before a better one can overwrite it.
  lastTimeSaved = profile.RestoreFloat(StageKey(SaveKey::MAP_BEST_TIME));
  // Without aiStats the match is recorded as a defeat.
  const bool won = aiStats && aiStats->winThisMatch;
  if (won) {
    profile.Save(SaveKey::WINS, 1, false);
    // Zero or less means no time is stored yet. With 300 stored, a win in 280 replaces it and a
    // win in 320 does not.
    if (lastTimeSaved <= 0 || lastTimeSaved > aiStats->timeMatch)
      profile.Save(StageKey(SaveKey::MAP_BEST_TIME), aiStats->timeMatch, true);
  } else {
    profile.Save(SaveKey::DEFEATS, 1, false);
  }
  profile.Save(StageKey(SaveKey::MAP_MATCHS_PLAYED), 1, false);
  profile.Save(StageKey(SaveKey::MAP_GAMEMODE),
               MapInfoLoader::isQuickMatch ? "quickmatch" : MapInfoLoader::isArenaMatch ? "arenamtach" : "campaign", true);
  if (aiStats) {
    // The three totals count the losses of the red side, whatever the outcome was.
    profile.Save(SaveKey::TOTAL_DESTROYED_HEROES, aiStats->matchDeadRedHero, false);
    profile.Save(SaveKey::TOTAL_DESTROYED_MINIONS, aiStats->matchDeadRedMinion, false);
    profile.Save(SaveKey::TOTAL_DESTROYED_TOWERS, aiStats->matchDeadRedTower, false);
  }
  const Objective objective = MapInfoLoader::primaryObjective;
  if (objective == Objective::tutorial) {
    SetFlag(SaveKey::GAMEFLOW_FROM_TUTORIAL);
  } else if (objective != Objective::tryHero) {
    // The ladder is tested before the plain arena, because a match with both flags set would
    // otherwise be marked as a plain arena match.
    SetFlag(MapInfoLoader::isQuickMatch      ? SaveKey::GAMEFLOW_FROM_QUICKMATCH
            : MapInfoLoader::isArenaPVPMatch ? SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP
            : MapInfoLoader::isArenaMatch    ? SaveKey::GAMEFLOW_FROM_ARENAMATCH
                                             : SaveKey::GAMEFLOW_FROM_CAMPAIGN);
    if (postMatch) postMatch->SendLeaderboards();
  }
}
