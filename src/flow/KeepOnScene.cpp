/*
 * Fills the loading overlay from the map settings, brings in the target scene and keeps the
 * overlay alive across that load. Awake lets one object register, fills the labels and mutes the
 * listener; the loading manager then calls BringIn, whose flag tells OnSceneLoaded which arrival
 * is the target's. The registered overlay does not remove itself: the manager destroys its object,
 * and OnDestroy undoes the mute and the registration. Labels are set through helpers that skip a
 * part left unset.
 */
#include "flow/KeepOnScene.h"

#include <algorithm>

#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "flow/LoadingManager.h"
#include "flow/TimeManager.h"
#include "localization/Strings.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;
using Secondary = MapInfoLoader::SecondaryObjective;

Engine::Ref<KeepOnScene>& Registered() {
  static Engine::Ref<KeepOnScene> registered;
  return registered;
}

std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const Engine::Ref<Engine::UILabel>& label, bool show) {
  if (label) label->SetEnabled(show);
}

std::string MissionText() {
  switch (MapInfoLoader::primaryObjective) {
    case Objective::survival: return Strings::LOADING_MISSION_SURVIVAL.str();
    case Objective::timeAttack: return Strings::LOADING_MISSION_TIMEATTACK.str();
    case Objective::tutorial:
    case Objective::tryHero: return Strings::LOADING_MISSION_TUTORIAL.str();
    case Objective::source:
    case Objective::timedSource: return Strings::LOADING_MISSION_SOURCE.str();
  }
  // Reached only by a value outside the listed cases, which then reads as a source mission.
  return Strings::LOADING_MISSION_SOURCE.str();
}

}  // namespace

KeepOnScene* KeepOnScene::instance() { return Registered().get(); }

const std::vector<const char*>& KeepOnScene::MapTipKeys() {
  static const std::vector<const char*> keys = {
      "MAP_01_DESCRIPTION", "MAP_07_DESCRIPTION", "MAP_09_DESCRIPTION", "MAP_11_DESCRIPTION", "MAP_14_DESCRIPTION",
      "MAP_15_DESCRIPTION", "MAP_16_DESCRIPTION", "MAP_17_DESCRIPTION", "MAP_20_DESCRIPTION", "MAP_21_DESCRIPTION",
      "MAP_22_DESCRIPTION", "MAP_23_DESCRIPTION", "MAP_24_DESCRIPTION", "MAP_25_DESCRIPTION", "MAP_26_DESCRIPTION",
      "MAP_27_DESCRIPTION", "MAP_29_DESCRIPTION", "MAP_30_DESCRIPTION", "MAP_31_DESCRIPTION", "MAP_32_DESCRIPTION"};
  return keys;
}

void KeepOnScene::Reflect(Engine::Reflector& r) {
  r.Field("loadingCamera", loadingCamera);
  r.Field("titleYourMission", titleYourMission);
  r.Field("titleSubMissions", titleSubMissions);
  r.Field("titleHint", titleHint);
  r.Field("yourMission", yourMission);
  r.Field("subMissions", subMissions);
  r.Field("hint", hint);
  r.Field("showItems", showItems);
  r.Field("itemsParent", itemsParent);
  r.Field("itemTitle", itemTitle);
  r.Field("itemsTitle", itemsTitle);
  r.Field("itemName1", itemName1);
  r.Field("itemDesc1", itemDesc1);
  r.Field("itemIcon1", itemIcon1);
  r.Field("itemName2", itemName2);
  r.Field("itemDesc2", itemDesc2);
  r.Field("itemIcon2", itemIcon2);
  r.Field("yourMissionTitle", yourMissionTitle);
  r.Field("subMissionsTitle", subMissionsTitle);
  r.Field("hintTitle", hintTitle);
  r.Field("loadingText", loadingText);
  r.Field("tapText", tapText);
}

// A second overlay destroys its object and returns with bInstance_ still false, so its Start and
// OnDestroy leave the listener, the volume and the registered overlay alone.
void KeepOnScene::Awake() {
  if (KeepOnScene* registered = instance(); registered && registered != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  Registered() = this;
  bInstance_ = true;
  Engine::Object::DontDestroyOnLoad(gameObject());
  sceneLoadedListener_ =
      Engine::SceneManager::AddSceneLoaded([this](Engine::Scene, Engine::LoadSceneMode) { OnSceneLoaded(); });

  SetUpTexts();
  SetUpSubMissions();
  SetUpHint();
  SetUpMission();
  SetUpItems();
  const LoadingManager* manager = LoadingManager::instance();
  if (manager && !manager->showLabels()) HideLabels();
  Engine::AudioListener::SetVolume(0);
}

void KeepOnScene::Start() {
  if (bInstance_) StartCoroutine(AnimateDots());
}

void KeepOnScene::OnDestroy() {
  if (!bInstance_) return;
  Engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
  Engine::AudioListener::SetVolume(1);
  if (Registered().get() == this) Registered() = nullptr;
}

void KeepOnScene::SetUpTexts() {
  SetText(loadingText, Strings::LOADING.str() + "...");
  Show(loadingText, true);
  SetText(tapText, Strings::LOADING_TAPTOCONTINUE.str());
  Show(tapText, false);
  SetText(itemTitle, Engine::CaseMapping::Upper(Strings::LOADING_ITEMS_TITLE.str()));
  SetText(itemsTitle, Engine::CaseMapping::Upper(Strings::LOADING_ITEMS_TITLE.str()));
  SetText(hintTitle, Strings::PAUSE_HINT.str());
  SetText(yourMissionTitle, Strings::PAUSE_YOUR_MISSION.str());
}

// The three labels are hidden when neither secondary objective is set, and also in timed-source
// matches. The line break is added in either case below, so a missing second description leaves
// the first one followed by an empty line.
void KeepOnScene::SetUpSubMissions() {
  const bool none = MapInfoLoader::secondaryObjectiveOne == Secondary::none &&
                    MapInfoLoader::secondaryObjectiveTwo == Secondary::none;
  if (none || MapInfoLoader::primaryObjective == Objective::timedSource) {
    for (const auto* label : {&titleSubMissions, &subMissionsTitle, &subMissions}) Show(*label, false);
    return;
  }
  SetText(subMissionsTitle, Strings::MENU_SUBMISSIONS.str());
  SetText(subMissions,
          OrEmpty(MapInfoLoader::secondaryBigDescription1) + "\n" + OrEmpty(MapInfoLoader::secondaryBigDescription2));
}

void KeepOnScene::SetUpHint() {
  std::string tip;
  if (MapInfoLoader::primaryObjective == Objective::timedSource) {
    const std::vector<const char*>& keys = MapTipKeys();
    // The index must stay below the key count, so this counts on Range leaving out its upper
    // bound: twenty keys give 0 to 19.
    const int index = Engine::Random::Range(0, static_cast<int>(keys.size()));
    tip = Strings::Get(keys[static_cast<size_t>(index)]).str();
  } else {
    tip = OrEmpty(MapInfoLoader::hint);
  }
  SetText(hint, "- " + tip);
}

void KeepOnScene::SetUpMission() { SetText(yourMission, "- " + MissionText()); }

void KeepOnScene::SetUpItems() {
  const LoadingManager* manager = LoadingManager::instance();
  const bool managerShowsItems = manager && manager->showItems();
  // The first winning item name decides for both outcomes: when it is missing or empty the items
  // are hidden, even after a lost battle.
  if (!managerShowsItems || OrEmpty(MapInfoLoader::itemWinName1).empty()) {
    HideItems();
    return;
  }
  const Profile* profile = Profile::instance();
  // Without a profile the battle counts as not lost, and the winning texts are used.
  const bool lost = profile && profile->RestoreInt(SaveKey::GAMEFLOW_LOSE_LASTBATTLE) != 0;
  using Engine::CaseMapping;
  SetText(itemName1, CaseMapping::Upper(OrEmpty(lost ? MapInfoLoader::itemLoseName1 : MapInfoLoader::itemWinName1)));
  SetText(itemName2, CaseMapping::Upper(OrEmpty(lost ? MapInfoLoader::itemLoseName2 : MapInfoLoader::itemWinName2)));
  SetText(itemDesc1, OrEmpty(lost ? MapInfoLoader::itemLoseDesc1 : MapInfoLoader::itemWinDesc1));
  SetText(itemDesc2, OrEmpty(lost ? MapInfoLoader::itemLoseDesc2 : MapInfoLoader::itemWinDesc2));
}

// Leaves loadingText and tapText alone, so the progress text and the tap prompt work without the
// other labels.
void KeepOnScene::HideLabels() {
  for (const auto* label : {&yourMission, &subMissions, &hint, &titleYourMission, &titleSubMissions, &titleHint,
                            &yourMissionTitle, &subMissionsTitle, &hintTitle})
    Show(*label, false);
}

void KeepOnScene::HideItems() {
  if (itemsParent) itemsParent->SetActive(false);
}

// The loading text goes off for either value, so ShowTapPrompt(false) leaves neither text on
// screen.
void KeepOnScene::ShowTapPrompt(bool show) {
  Show(loadingText, false);
  Show(tapText, show);
}

// Only game time is resumed here; the overlay's object is destroyed in
// LoadingManager::DismissLoadingRoutine.
void KeepOnScene::Dismiss() { TimeManager::Resume(); }
void KeepOnScene::MoveAway() { TimeManager::Resume(); }

void KeepOnScene::BringIn(const std::string& sceneName) {
  sceneName_ = sceneName;
  // Set before the load is asked for, so that the listener takes the next arrival as the target's.
  m_afterLoad = true;
  Engine::SceneManager::LoadScene(sceneName_);
}

// Acts once for each BringIn. Clearing the flag lets later arrivals, such as the menu's additively
// loaded widget scene, pass without effect.
void KeepOnScene::OnSceneLoaded() {
  if (!m_afterLoad) return;
  m_afterLoad = false;
  TimeManager::Pause();
  LoadingManager::ResumeGameTime();
  if (Vantiry::DebugU::enabled()) {
    Vantiry::DebugU::Log("LOADED SCENE " + sceneName_ + " " + std::to_string(Engine::Time::timeScale()) + " " +
                              Engine::SceneManager::GetActiveScene().name());
  }
}

Engine::Routine KeepOnScene::AnimateDots() {
  while (enabled()) {
    // Real time keeps the dots moving while game time is paused.
    co_await Engine::WaitForSecondsRealtime{kDotSeconds};
    // The overlay may have been disabled during the wait, as TapToContinue does before it shows
    // the tap prompt; the text is then left as it was.
    if (!enabled()) break;
    std::string dots;
    // Spaces fill up to three characters, so the text keeps its length: a count of 2 gives two
    // dots and one space.
    for (int i = 0; i < 3; ++i) dots += i < loadingDots_ ? "." : " ";
    SetText(loadingText, Strings::LOADING.str() + dots);
    // Runs 0, 1, 2, 3 and back to 0, so a full round takes 4 * 0.21 = 0.84 seconds.
    loadingDots_ = static_cast<uint8_t>((loadingDots_ + 1) % 4);
  }
}
