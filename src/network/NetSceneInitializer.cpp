/*
 * Runs a networked match scene from loading to leaving. Start names the role's map scene and
 * launches LoadingLevel, a coroutine that waits for the load and passes on to UpdateScene, which
 * wakes the units, or goes back to the menu if the load failed. While the match runs, Update fades
 * whatever ShowMessage put on the label, steered by hideMessage and messageAlpha. The end entries
 * set matchOver and, on a win, write the stage objectives to the profile from the figures in
 * aiStats. QuitMatch books the result and the best time before it loads the menu.
 */
#include "network/NetSceneInitializer.h"

#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthBar.h"
#include "network/NetInputController.h"
#include "network/NetNexus.h"
#include "network/NetSpawnMinion.h"
#include "network/NetText.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpriteText.h"
#include "tutorial/TutorialManager.h"
#include "units/AudioManager.h"

namespace {

constexpr const char* kLogContext = "NetSceneInitializer";

using Primary = MapInfoLoader::PrimaryObjective;
using Secondary = MapInfoLoader::SecondaryObjective;

}  // namespace

void NetSceneInitializer::Reflect(Engine::Reflector& r) {
  r.Field("isClient", isClient);
  r.Field("TotalMinionsPerTeam", TotalMinionsPerTeam);
  r.Field("hudCamera", hudCamera);
  r.Field("feedbackMessagesLabel", feedbackMessagesLabel);
  r.Field("totalHeroesLevel", totalHeroesLevel);
}

// A second controller destroys its own object and leaves bInstance false, which later makes its
// Start and OnDestroy do nothing.
void NetSceneInitializer::Awake() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  bInstance = true;
}

void NetSceneInitializer::OnDestroy() {
  // Only the registered controller clears the pointer; without the test, a destroyed duplicate
  // would unregister the surviving one.
  if (bInstance) instance = nullptr;
}

// The same on client and server: role scene named, input off, wave size, the quick match's bonus,
// the map loaded and then every unit woken.
void NetSceneInitializer::Start() {
  if (!bInstance) return;
  // LoadingLevel reads unityMap to know which scene to load, so this has to happen before the
  // coroutine starts.
  MapInfoLoader::stageName = MapInfoLoader::unityMap = std::string(isClient ? kClientScene : kServerScene);
  if (feedbackMessagesLabel) {
    // Alpha 0 hides any text the label starts with until ShowMessage gives it a colour.
    Engine::Color clear = Engine::Color::white();
    clear.a = 0;
    feedbackMessagesLabel->SetColor(clear);
  }
  CameraBuffer = Engine::GameObject::Find("CameraBuffer");
  // Nothing in this class sets the flag back to true, so input stays off until other code enables
  // it.
  if (NetInputController* input = NetInputController::instance.get()) input->EnableInputs = false;
  aiStats = sceneObjects_.FindComponent<NetAIStats>("AIStats");
  const std::string map = MapInfoLoader::unityMap.value_or("");
  // The role scene's name set above matches here, so the total becomes 12 and UpdateScene gives
  // the spawner 12 / 2 = 6.
  TotalMinionsPerTeam = map == "Map1" || map == kServerScene || map == kClientScene ? 12 : 8;
  // The field is divided in place and the bonus is cut to a whole number: 30 becomes 10 and gives
  // 50, while 10 becomes 3.33 and gives 16.
  totalHeroesLevel /= 3;
  if (MapInfoLoader::isQuickMatch) MapInfoLoader::victoryBonus = static_cast<int>(totalHeroesLevel * 5);
  // Comes last because the coroutine ends in UpdateScene, which uses sizes and references set
  // above.
  StartCoroutine(LoadingLevel());
}

Engine::Routine NetSceneInitializer::LoadingLevel() {
  const std::string map = MapInfoLoader::unityMap.value_or("");
  // Additive loading keeps this scene, and so this controller, alive beside the map.
  loading_ = Engine::SceneManager::LoadSceneAsync(map, Engine::LoadSceneMode::Additive);
  // A null operation also ends the wait, so a load that never began reaches the check below
  // instead of hanging here.
  co_await Engine::WaitUntil{[this] { return !loading_ || loading_->isDone(); }};
  co_await Engine::EndOfFrame{};
  if (!Engine::SceneManager::GetSceneByName(map).isLoaded()) {
    // Returning after this keeps UpdateScene from waking units that have no map.
    LeaveForMenu("the role scene \"" + map + "\" did not load");
    co_return;
  }
  UpdateScene();
}

// Without its map a networked match has nothing to play on: it leaves as the single-player
// bootstrap does.
void NetSceneInitializer::LeaveForMenu(const std::string& reason) {
  Engine::Debug::LogError("The networked match cannot start: " + reason + "; back to " + kMenuScene, kLogContext);
  LoadingManager::Ensure().SetLoadingLevel(kMenuScene);
}

// Has to run after the map is loaded, since the search reaches only units that exist at this
// moment; units created later are not woken here.
void NetSceneInitializer::UpdateScene() {
  NetHealthBar::deactiveBar = false;
  if (NetSpawnMinion* spawner = sceneObjects_.FindComponent<NetSpawnMinion>("SpawnController")) {
    spawner->maxMinions = TotalMinionsPerTeam / 2;
  }
  for (NetAttributesController* unit : Engine::Object::FindObjectsOfType<NetAttributesController>()) {
    Engine::GameObject* object = unit->gameObject();
    // This message goes out before AwakeCharacter for the same unit, and a unit without a receiver
    // for either one is no error.
    object->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    object->BroadcastMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (CameraBuffer) Engine::Object::Destroy(CameraBuffer.get());
}

// A later call for the same side replaces the base registered before.
void NetSceneInitializer::SetNexus(NetNexus* nexus, int layer) {
  if (layer == Engine::LayerMask::NameToLayer("BlueStructures")) blueNexus = nexus;
  else redNexus = nexus;
}

void NetSceneInitializer::ShowMessage(std::string Message) { ShowMessage(Message, Engine::Color::white()); }

void NetSceneInitializer::ShowMessage(const std::string& Message, Engine::Color MessageColor) {
  // Stops a fade still running from the previous message; messageColor then holds the base colour
  // that Update fades.
  hideMessage = false;
  messageColor = MessageColor;
  messageAlpha = 1;
  if (feedbackMessagesLabel) {
    feedbackMessagesLabel->SetColor(MessageColor);
    feedbackMessagesLabel->SetText(NetText::Upper(Message));
  }
  Invoke("HideMessage", kMessageSeconds);
}

// Without the flag this only starts the fade and Update does the rest. With it the label is
// cleared at once, and the next Update finds alpha at 0 and ends the fade.
void NetSceneInitializer::HideMessage(bool HideImmediatly) {
  hideMessage = true;
  if (!HideImmediatly) return;
  messageAlpha = 0;
  if (!feedbackMessagesLabel) return;
  feedbackMessagesLabel->SetText("");
  Engine::Color clear = messageColor;
  clear.a = 0;
  feedbackMessagesLabel->SetColor(clear);
}

void NetSceneInitializer::Update() {
  if (!hideMessage) return;
  // Each frame removes a share of what is left: at 0.02 s the share is 0.04, so alpha goes 1,
  // 0.96, 0.9216. The clamp stops a frame longer than half a second from overshooting zero.
  messageAlpha = Engine::Mathf::Lerp(messageAlpha, 0, Engine::Mathf::Clamp01(2 * Engine::Time::smoothDeltaTime()));
  if (feedbackMessagesLabel) {
    Engine::Color faded = messageColor;
    faded.a = messageAlpha;
    feedbackMessagesLabel->SetColor(faded);
  }
  if (messageAlpha == 0) hideMessage = false;
}

// A loss only sets the flag. A win first copies the statistics into the fields, because
// SaveSecondaryObjectives tests those.
void NetSceneInitializer::OnMatchOver(bool Victorious) {
  matchOver = true;
  if (!Victorious) return;
  if (NetAIStats* stats = aiStats.get()) {
    KillingSpree = stats->GetKillingSpreeBonus();
    dominance = stats->GetDominance();
    specificHero = stats->GetSpecificHero();
    intactNexus = stats->GetIntactNexus();
    intactTower = stats->GetIntactTower();
    intactAllTowers = stats->GetAllTowersIntact();
  } else {
    Engine::Debug::LogWarning("no statistics: the secondary objectives are not tested", kLogContext);
    // Leaving here is required: SaveSecondaryObjectives reads aiStats without testing it.
    return;
  }
  SaveSecondaryObjectives();
}

void NetSceneInitializer::SaveSecondaryObjectives() {
  // Tells whether one objective was met. The spree needs at least the stage's number, so with 3
  // asked, 3 holds and 2 does not; an objective not listed here never holds.
  const auto holds = [this](Secondary objective) {
    switch (objective) {
      case Secondary::killingSpree: return KillingSpree >= MapInfoLoader::killsSpreeQuantityObjective;
      case Secondary::dominance: return dominance;
      case Secondary::invencibility: return aiStats->GetBonusInvincibility() > 0;
      case Secondary::killHero: return specificHero;
      case Secondary::keepTowers: return aiStats->matchDeadBlueTower == 0;
      case Secondary::sourceNoDamage: return intactNexus;
      case Secondary::oneTowerNoDamage: return intactTower;
      case Secondary::allTowersNoDamage: return intactAllTowers;
      default: return false;
    }
  };
  Profile& profile = LiveProfile();
  // The two objectives are tested independently, so a win can save both, one or neither. One that
  // fails writes nothing, which leaves an earlier success in place.
  if (holds(MapInfoLoader::secondaryObjectiveOne))
    profile.Save(SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_SECONDARY_OBJECTIVE_ONE), 1, true);
  if (holds(MapInfoLoader::secondaryObjectiveTwo))
    profile.Save(SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_SECONDARY_OBJECTIVE_TWO), 1, true);
}

void NetSceneInitializer::SaveMainObjective() {
  LiveProfile().Save(SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_MAIN_OBJECTIVE), 1, true);
}

// Does not check the stage's primary objective or matchOver; the caller decides that the survival
// goal was reached.
void NetSceneInitializer::OnSurvive() {
  OnMatchOver(true);
  SaveMainObjective();
}

void NetSceneInitializer::OnDestroyNexus(int layer) {
  const Primary objective = MapInfoLoader::primaryObjective;
  // In the tutorial the TutorialManager handles the fall alone: matchOver stays as it is and no
  // objective is saved.
  if (objective == Primary::tutorial) {
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->OnDestroyNexus();
    else Engine::Debug::LogWarning("no first-match tutorial to tell of the fallen base", kLogContext);
    return;
  }
  // The first decisive fall settles the match, so a second base falling later cannot change the
  // result.
  if (matchOver) return;
  // Without statistics the timer counts as 0, so a time attack is not won below, while a survival
  // match is still lost when the blue base falls.
  const int timer = aiStats ? aiStats->matchTimer : 0;
  if (layer == Engine::LayerMask::NameToLayer("RedStructures")) {
    // For a time attack the timer must still be above zero: 1 wins, 0 does not. In a survival
    // match the fall of the red base changes nothing.
    if (objective == Primary::source || objective == Primary::timedSource || (objective == Primary::timeAttack && timer > 0)) {
      OnMatchOver(true);
      SaveMainObjective();
    }
  } else if (layer == Engine::LayerMask::NameToLayer("BlueStructures")) {
    if (objective == Primary::source || objective == Primary::timedSource || objective == Primary::timeAttack ||
        (objective == Primary::survival && timer >= 0)) {
      // A lost match saves no objective, so the flag is all that is set.
      matchOver = true;
    }
  }
}

void NetSceneInitializer::StartXPOrbPerSecond() {
  if (aiStats) aiStats->StartXpOrbOvertime();
  else Engine::Debug::LogWarning("no statistics: no experience and orb ticks", kLogContext);
}

void NetSceneInitializer::CleanScene() {
  if (NetInputController* input = NetInputController::instance.get()) Engine::Object::Destroy(input->gameObject());
  if (hudCamera) Engine::Object::Destroy(hudCamera.get());
  Engine::Object::Destroy(gameObject());
}

void NetSceneInitializer::QuitMatch() {
  Profile& profile = LiveProfile();
  lastTimeSaved = profile.RestoreFloat(SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_BEST_TIME));
  // Missing statistics count as a defeat.
  if (aiStats && aiStats->winThisMatch) {
    profile.Save(SaveKey::WINS, 1, false);
    // A stored time of zero or less means there is no best time yet. Otherwise only a shorter one
    // replaces it: against 120, a match of 95 is saved and one of 130 is not.
    if (lastTimeSaved <= 0 || lastTimeSaved > aiStats->timeMatch)
      profile.Save(SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_BEST_TIME), aiStats->timeMatch, true);
  } else {
    profile.Save(SaveKey::DEFEATS, 1, false);
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->StopMusic();
  Engine::AudioListener::SetVolume(0);
  LoadingManager::Ensure().SetLoadingLevel(kMenuScene, false, true, true, false);
}
