/*
 * Carries a match from the loaded record to the first playable moment. Start prepares services and
 * hero slots with input off, then InitializeScene creates units while the map loads in the
 * background. LoadingLevel waits for that map, and UpdateScene then places and wakes the units,
 * turns input on and schedules the end of the loading screen. A missing essential piece goes
 * through Abort, which sets aborted_ and heads for the menu, and the calling step must return at
 * once. One live instance is kept, and its collider registry and speed buff serve the units during
 * play.
 */
#include "flow/SceneInitializer.h"

#include <cstdio>

#include "ai/Nexus.h"
#include "ai/SpawnMinion.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "core/DebugU.h"
#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "flow/AIStats.h"
#include "flow/Autoplay.h"
#include "flow/LoadingManager.h"
#include "flow/PostMatch.h"
#include "items/ItemManager.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "tutorial/PosTutorialManager.h"
#include "tutorial/TutorialManager.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/GameRandom.h"
#include "units/HealthBar.h"
#include "units/IndependentBuffApplier.h"
#include "units/SkillEffect.h"

namespace {

constexpr const char* kLogContext = "SceneInitializer";
using Objective = MapInfoLoader::PrimaryObjective;

// Pads to two digits: arena 3 gives "analyticsArena03Progression". Stored progress hangs on this
// exact key, so changing the format loses it.
std::string ArenaProgressionKey(int arenaId) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", arenaId);
  return std::string("analyticsArena") + digits + "Progression";
}

// The arena table is keyed by a signed byte, hence the cast. Null when the current id has no
// arena.
const ArenaInfoLoader* CurrentArena() {
  const auto* arena = MapInformation::arenas.Find(static_cast<int8_t>(MapInfoLoader::id));
  return arena ? arena->get() : nullptr;
}

}  // namespace

void SceneInitializer::Reflect(Engine::Reflector& r) {
  r.Field("TotalMinionsPerTeam", TotalMinionsPerTeam);
  r.Field("hudCamera", hudCamera);
  r.Field("speedBuffApplier", speedBuffApplier);
  r.Field("xMap", xMap);
  r.Field("feedbackMessagesLabel", feedbackMessagesLabel);
}

void SceneInitializer::Awake() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  // The first instance stays. A second one removes its object and never sets bInstance, which
  // keeps its Start and OnDestroy from touching the match.
  if (SceneInitializer* live = instance(); live && live != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  bInstance = true;
}

// The pointer is cleared by its owner alone, so the end of a duplicate leaves the live instance
// registered.
void SceneInitializer::OnDestroy() {
  if (bInstance && instance_.get() == this) instance_ = nullptr;
}

// Services come first and the hero slots are built before CheckAiHeroes. Input is turned off here
// and comes back in UpdateScene, once the units are awake.
void SceneInitializer::Start() {
  if (!bInstance) return;
  InstallMatchServices();
  if (speedBuffApplier && Constants::globalSpeedBuffConfig) {
    for (SkillEffect* effect : speedBuffApplier->gameObject()->GetComponentsInChildren<SkillEffect>(true)) {
      // The configured value goes to the first effect that has a buff type and a value to
      // overwrite; the break leaves later effects as they are.
      if (effect->buffType == BuffType::None || effect->effectBuffValue.empty()) continue;
      effect->effectBuffValue[0] = Constants::globalSpeedBuffConfig->m_value;
      break;
    }
  }
  BuildHeroSlots();
  CheckAiHeroes();
  // White with zero alpha: the label exists but stays invisible until a message is shown.
  if (feedbackMessagesLabel) feedbackMessagesLabel->SetColor({1, 1, 1, 0});
  if (InputController* input = InputController::instance()) input->EnableInputs = false;
  InitializeScene();
}

void SceneInitializer::InitializeScene() {
  arenaProgression_ = Engine::PlayerPrefs::GetInt(ArenaProgressionKey(MapInfoLoader::id), 0);
  CollectBlueTemplates();
  // Collecting the templates can already have aborted the match; going on would load a map while
  // the menu is being loaded.
  if (aborted_) return;
  Engine::GameObject* statsObject = Engine::GameObject::Find("AIStats");
  aiStats = statsObject ? statsObject->GetComponent<AIStats>() : nullptr;
  if (!aiStats) return Abort("the object \"AIStats\" with its statistics");

  const std::string map = MapInfoLoader::unityMap.value_or("");
  // Left empty outside arenas and for an unknown arena id, in which case the pool size follows
  // from the map alone.
  std::optional<int> arenaMinions;
  if (MapInfoLoader::isArenaMatch) {
    if (const ArenaInfoLoader* arena = CurrentArena()) {
      arenaMinions = arena->mapInfo.minionsPerTeam;
    } else {
      Engine::Debug::Log("no arena " + std::to_string(MapInfoLoader::id) + ": the minion pool follows the map", kLogContext);
    }
  }
  TotalMinionsPerTeam = TeamRules::MinionPool(map, arenaMinions);
  // Additive, so this scene and the units created below survive the load. It runs alongside the
  // set-up, and LoadingLevel waits for its end.
  loadingOperation = Engine::SceneManager::LoadSceneAsync(map, Engine::LoadSceneMode::Additive);
  blueLaneDraw_ = GameRandom::Range(0, 2);
  redLaneDraw_ = GameRandom::Range(0, 2);
  if (Vantiry::DebugU::enabled()) {
    Engine::Debug::Log("SCENE INI: heroes count: b" + std::to_string(blueTemplates_.size()) + " | r" +
                           std::to_string(redTemplates_.size()),
                       kLogContext);
  }
  aiStats->blueHeroes.assign(blueTemplates_.size(), nullptr);
  // Red slots are capped at the blue count: with 3 blue and 5 red templates there are 3. Both
  // lists are sized before CreateHeroes.
  aiStats->redHeroes.assign(std::min(redTemplates_.size(), blueTemplates_.size()), nullptr);
  CreateHeroes();
  SetTeamLevels();
  // Without minions the set-up ends here, and LoadingLevel is never started.
  if (!CreateMinionPool()) return;
  if (Engine::GameObject* snow = Engine::GameObject::Find("SnowInner")) {
    snow->SetActive(MapInfoLoader::weather == MapInfoLoader::Weather::winter);
  }
  if (InputController* input = InputController::instance()) {
    // Plain pointers for this one call, gathered after CreateHeroes has filled both teams.
    std::vector<Engine::GameObject*> blue, red;
    for (const auto& hero : Heroes01) blue.push_back(hero.get());
    for (const auto& hero : Heroes02) red.push_back(hero.get());
    input->AwakeButtons(blue, red);
  }
  if (ItemManager* items = ItemManager::instance()) items->AwakeMe();
  StartCoroutine(LoadingLevel());
}

// The second half of the set-up, split off because spawn points, bases and the minion spawner are
// looked up after the map has loaded.
Engine::Routine SceneInitializer::LoadingLevel() {
  // A null operation passes the wait at once; the loaded check below then decides, so a load that
  // never began ends in Abort rather than in endless waiting.
  co_await Engine::WaitUntil{[this] { return !loadingOperation || loadingOperation->isDone(); }};
  co_await Engine::EndOfFrame{};
  if (!Engine::SceneManager::GetSceneByName(MapInfoLoader::unityMap.value_or("")).isLoaded()) {
    Abort("the map scene \"" + MapInfoLoader::unityMap.value_or("") + "\"");
    co_return;
  }
  FindBases();
  UpdateScene();
}

// Needs the map in place. A base is known by its "Nexus" tag together with its structure layer.
// What is not found stays null without aborting, so users of these references must check them.
void SceneInitializer::FindBases() {
  const int blueStructures = Engine::LayerMask::NameToLayer("BlueStructures");
  const int redStructures = Engine::LayerMask::NameToLayer("RedStructures");
  for (Nexus* base : Engine::Object::FindObjectsOfType<Nexus>()) {
    Engine::GameObject* object = base->gameObject();
    if (!object->CompareTag("Nexus")) continue;
    if (object->layer() == blueStructures) Nexus01 = base;
    if (object->layer() == redStructures) Nexus02 = base;
  }
  m_targetCamera = Engine::Object::FindObjectOfType<SmoothFollow>();
  Engine::GameObject* pivot = Engine::GameObject::Find("AnimatedEndGame");
  m_animatedEndGameCamera = pivot ? pivot->transform() : nullptr;
  postMatch = Engine::Object::FindObjectOfType<PostMatch>();
}

// Heroes are activated and placed before the search for units, then items start, then input, and
// the objective's own set-up follows. Abort on a missing spawner leaves before any of those, with
// input still off.
void SceneInitializer::UpdateScene() {
  HealthBar::deactiveBar = false;
  // Spawn points are numbered from 1: hero 0 of the blue team goes to "BlueSpawn1".
  for (size_t i = 0; i < Heroes01.size(); ++i) WakeHero(Heroes01[i].get(), "BlueSpawn" + std::to_string(i + 1));
  for (size_t i = 0; i < Heroes02.size(); ++i) WakeHero(Heroes02[i].get(), "RedSpawn" + std::to_string(i + 1));
  Engine::GameObject* spawnObject = Engine::GameObject::Find("SpawnController");
  auto* spawner = spawnObject ? spawnObject->GetComponent<SpawnMinion>() : nullptr;
  if (!spawner) return Abort("the object \"SpawnController\" with its minion waves");
  spawner->SetMaxMinions(TotalMinionsPerTeam);
  for (AttributesController* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    Engine::GameObject* object = unit->gameObject();
    // Path lookup is sent to a unit before its wake-up message. Neither has to have a receiver, so
    // units lacking one of the handlers pass quietly.
    object->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    object->BroadcastMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (ItemManager* items = ItemManager::instance()) items->Initialize();
  if (InputController* input = InputController::instance()) {
    input->EnableInputs = true;
    if (Autoplay::enabled()) input->ShowTeamUnled();
  }
  StartByObjective();
  LogMatchStart();
  aiStats->OnStartMatch();
  // Called by name after 0.42 seconds, so renaming the method means changing this string too.
  Invoke("DismissLoading", kDismissDelay);
}

// A hero without a spawn point is still activated and woken, but stays where it was created, and
// its graphs get a null "SpawnPoint".
void SceneInitializer::WakeHero(Engine::GameObject* hero, const std::string& spawnName) {
  if (!hero) return;
  hero->SetActive(true);
  Engine::GameObject* spawn = Engine::GameObject::Find(spawnName);
  for (auto* graph : hero->GetComponentsInChildren<Engine::BehaviourGraph>(true)) {
    if (graph->HasVariable("SpawnPoint")) graph->SetObject("SpawnPoint", spawn);
  }
  // The graphs' stand-ins do not walk a hero from its creation point: it starts on its spawn point.
  if (spawn) hero->transform()->SetPosition(spawn->transform()->position());
  if (auto* unit = hero->GetComponent<AttributesController>()) {
    // Set before AwakeCharacter, so the unit wakes with its spawn point known.
    if (spawn) unit->spawnPoint = spawn->transform();
    unit->AwakeCharacter();
  }
}

// The tutorial and hero trial return early: they put items in tutorial mode and keep all towers.
// Other objectives drop the tutorial object, start the items normally and thin out the towers.
void SceneInitializer::StartByObjective() {
  ItemManager* items = ItemManager::instance();
  TutorialManager* tutorial = TutorialManager::instance();
  switch (MapInfoLoader::primaryObjective) {
    case Objective::tutorial:
      if (items) items->SetTutorial(true);
      if (tutorial) tutorial->AwakeTutorial();
      return;
    case Objective::tryHero:
      if (items) items->SetTutorial(true);
      if (Engine::GameObject* store = Engine::GameObject::Find("BtnStore")) store->SetActive(false);
      if (tutorial) Engine::Object::Destroy(tutorial->gameObject());
      return;
    default:
      break;
  }
  // The hints belong to stages 1 and 2 outside arenas and to arena id -2; the arena flag keeps the
  // two kinds of id apart.
  const bool firstStages = !MapInfoLoader::isArenaMatch && (MapInfoLoader::id == 1 || MapInfoLoader::id == 2);
  const bool hintArena = MapInfoLoader::isArenaMatch && MapInfoLoader::id == -2;
  InputController* input = InputController::instance();
  if ((firstStages || hintArena) && input && input->firstHero()) {
    if (PosTutorialManager* hints = PosTutorialManager::instance()) {
      AttributesController* hero = input->firstHero();
      // The handlers hold a reference instead of a raw pointer and look it up on each event, so a
      // hero outliving the hints object calls nothing.
      Engine::Ref<PosTutorialManager> hintsRef = hints;
      hero->onLevelUp.Add([hintsRef](int level) {
        if (PosTutorialManager* live = hintsRef.get()) live->OnLevelUp(level);
      });
      hero->onReceiveDamage.Add([hintsRef](int damage) {
        if (PosTutorialManager* live = hintsRef.get()) live->OnReceiveDamage(damage);
      });
    }
  }
  if (tutorial) Engine::Object::Destroy(tutorial->gameObject());
  if (items) items->StartMe();
  ConfigureTowers();
}

void SceneInitializer::LogMatchStart() const {
  for (size_t blue = 0; blue < 2; ++blue) {
    const auto& heroes = blue == 0 ? Heroes01 : Heroes02;
    for (size_t i = 0; i < heroes.size(); ++i) {
      const auto* unit = heroes[i] ? heroes[i]->GetComponent<AttributesController>() : nullptr;
      // An empty slot is skipped but keeps its number: with the first hero missing, the second is
      // still logged as 2.
      if (!unit) continue;
      Engine::Debug::Log(std::string("Team: ") + (blue == 0 ? "blue " : "red ") + std::to_string(i + 1) + " " +
                             unit->sName + " level " + std::to_string(unit->levelCurrent) + " skin " +
                             std::to_string(unit->skinIndex()),
                         kLogContext);
    }
  }
  Engine::Debug::Log("Match started: stage " + std::to_string(MapInfoLoader::id) + " " +
                         std::string(MapInfoLoader::NameOf(MapInfoLoader::primaryObjective)) + " on " +
                         MapInfoLoader::unityMap.value_or("") + ", minions " + std::to_string(TotalMinionsPerTeam) +
                         " a side",
                     kLogContext);
}

// TeamRules answers with object names, and a tower goes when its name matches exactly. Renaming
// towers in a map therefore changes which ones stay.
void SceneInitializer::ConfigureTowers() {
  const auto removed = TeamRules::TowersRemoved(MapInfoLoader::isArenaMatch, MapInfoLoader::isQuickMatch,
                                                MapInfoLoader::id, MapInfoLoader::towerAmount);
  if (removed.empty()) return;
  for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
    if (std::find(removed.begin(), removed.end(), tower->name()) != removed.end()) Engine::Object::Destroy(tower);
  }
}

void SceneInitializer::DismissLoading() {
  if (LoadingManager* manager = LoadingManager::instance()) manager->DismissOnClick();
  if (AudioManager* audio = AudioManager::instance.get()) {
    // The running track is stopped before the new one is asked for.
    audio->StopMusic();
    audio->PlayMusic(true);
  }
}

// Pairs the newcomer with every live collider registered so far, so the third one added makes two
// new pairs. It joins the list last, ready for those that follow. Null is ignored.
void SceneInitializer::AddIgnoreCollision(Engine::Collider* collider) {
  if (!collider) return;
  for (const auto& registered : m_ignoreColliders) {
    Engine::Collider* other = registered.get();
    // Entries whose collider has been destroyed stay in the list and are passed over here.
    if (!other || other == collider) continue;
    Engine::Physics::IgnoreCollision(collider, other);
    if (Vantiry::DebugU::enabled()) {
      Engine::Debug::Log("Ignored " + collider->gameObject()->name() + " " + other->gameObject()->name(), kLogContext);
    }
  }
  m_ignoreColliders.emplace_back(collider);
}

// Does nothing without an applier or a unit; the unit's own layer is passed along with it.
void SceneInitializer::ApplyGlobalBuff(Engine::GameObject* unit) {
  if (speedBuffApplier && unit) speedBuffApplier->ApplyEffectBuffAgent(unit, unit->layer());
}

// Drops the references alone; the hero objects are not destroyed here.
void SceneInitializer::ClearSelections() {
  Heroes01.clear();
  Heroes02.clear();
}

// Removes the input object, the HUD camera and finally this object, whose OnDestroy clears the
// instance pointer.
void SceneInitializer::CleanScene() {
  if (InputController* input = InputController::instance()) Engine::Object::Destroy(input->gameObject());
  if (hudCamera) Engine::Object::Destroy(hudCamera.get());
  Engine::Object::Destroy(gameObject());
}

// The first missing piece is reported and later calls do nothing, so the log names the original
// cause and the menu is requested once. It does not stop the caller, which has to return by
// itself.
void SceneInitializer::Abort(const std::string& missing) {
  if (aborted_) return;
  aborted_ = true;
  Engine::Debug::LogError("The match cannot start without " + missing + "; back to " + Constants::LEVEL_MENU, kLogContext);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU);
}
