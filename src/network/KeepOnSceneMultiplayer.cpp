/*
 * Fills the loading overlay's two team lists from the loading manager's players and loads the
 * match scene named through BringIn. Awake claims the shared instance, lists names and heroes,
 * reports the chosen character and skin, mutes the sound and schedules Adjust, which adds the hero
 * icons and places the lists. Both passes walk the players in the same order with the same skips,
 * so a player's icon lands in the row that holds the name. OnDestroy releases the pause listener
 * and restores the sound.
 */
#include "network/KeepOnSceneMultiplayer.h"

#include "config/Constants.h"
#include "flow/LoadingManager.h"
#include "flow/TimeManager.h"
#include "menus/PauseCharacterStats.h"
#include "network/PlayerData.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"
#include "services/Analytics.h"

namespace {

constexpr const char* kLogContext = "KeepOnSceneMultiplayer";

// Answers null for an index outside the list, so a team larger than its row of widgets loses the
// extra lines without an out-of-range read.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

const LoadingManager* Loading() {
  const LoadingManager* loading = LoadingManager::instance();
  if (!loading) Engine::Debug::LogWarning("no loading manager: no players to list", kLogContext);
  return loading;
}

}  // namespace

void KeepOnSceneMultiplayer::Reflect(Engine::Reflector& r) {
  r.Field("charactersIconsParent", charactersIconsParent);
  r.Field("teamsGroup", teamsGroup);
  r.Field("pivot1", pivot1);
  r.Field("pivot2", pivot2);
  r.Field("pivot3", pivot3);
  r.Field("bluePlayers", bluePlayers);
  r.Field("redPlayers", redPlayers);
  r.Field("bluePlayersName", bluePlayersName);
  r.Field("redPlayersName", redPlayersName);
  r.Field("blueHeroes", blueHeroes);
  r.Field("redHeroes", redHeroes);
  r.Field("blueIcons", blueIcons);
  r.Field("redIcons", redIcons);
}

// A second copy returns before any set-up, so it neither mutes the sound nor registers a pause
// listener.
void KeepOnSceneMultiplayer::Awake() {
  if (instance && instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  bInstance = true;
  Engine::Object::DontDestroyOnLoad(gameObject());
  bluePlayersIndex = redPlayersIndex = 0;
  ListPlayers();
  SendChoiceAnalytics();
  Engine::AudioListener::SetVolume(0);
  Invoke("Adjust", kAdjustSeconds);
  // The callback captures this object by raw pointer, so the listener has to be removed before the
  // object goes; OnDestroy does that with the stored id.
  pauseListener_ = Engine::Application::AddPauseListener([this](bool paused) {
    if (paused) GameBackgrounded = true;
  });
}

void KeepOnSceneMultiplayer::OnDestroy() {
  // An id of -1 marks that nothing was registered, as in a copy that Awake turned away.
  if (pauseListener_ >= 0) Engine::Application::RemovePauseListener(pauseListener_);
  pauseListener_ = -1;
  Engine::AudioListener::SetVolume(1);
  if (bInstance && instance.get() == this) instance = nullptr;
}

void KeepOnSceneMultiplayer::ListPlayers() {
  const LoadingManager* loading = Loading();
  if (!loading || !loading->showItems()) return;
  for (const PlayerDataPtr& player : loading->players) {
    if (!player) continue;
    const bool red = player->TeamColor == PlayerData::TEAM_COLOR::RED;
    if (!red && player->TeamColor != PlayerData::TEAM_COLOR::BLUE) continue;
    // Each team counts its own rows: players in the order red, blue, red take red row 0, blue row
    // 0 and red row 1.
    int& row = red ? redPlayersIndex : bluePlayersIndex;
    if (Engine::GameObject* line = At(red ? redPlayers : bluePlayers, row)) line->SetActive(true);
    if (auto* name = At(red ? redPlayersName : bluePlayersName, row)) name->SetText(player->UserName);
    if (auto* hero = At(red ? redHeroes : blueHeroes, row)) hero->SetText(player->MyHeroStats ? player->MyHeroStats->displayName : "");
    // The row advances even when a widget or the hero stats are missing, so the index counts
    // players and not filled lines.
    ++row;
  }
}

// Both entries go out as the event "Multiplayer", the second without clearing the first.
void KeepOnSceneMultiplayer::SendChoiceAnalytics() {
  Engine::GameObject* object = Engine::GameObject::Find("Analytics");
  Analytics* analytics = object ? object->GetComponent<Analytics>() : nullptr;
  const LoadingManager* loading = LoadingManager::instance();
  if (!analytics || !loading) return;
  analytics->ClearData();
  analytics->AddData("Character Chosen", loading->multiplayerCharacterChosen);
  analytics->SendData("Multiplayer");
  analytics->AddData("Skin Chosen", loading->multiplayerSkinChosen);
  analytics->SendData("Multiplayer");
}

// Three players in a team put both lists at pivot3, two at pivot2, fewer at pivot1.
void KeepOnSceneMultiplayer::Adjust() {
  // Counting restarts here because ListPlayers has already raised both indexes; without it two
  // blue players would count as four, their icons would start at row 2 and the lists would go to
  // pivot3.
  bluePlayersIndex = redPlayersIndex = 0;
  const LoadingManager* loading = LoadingManager::instance();
  const bool shown = loading && loading->showItems();
  if (shown) {
    for (const PlayerDataPtr& player : loading->players) {
      if (!player) continue;
      const bool red = player->TeamColor == PlayerData::TEAM_COLOR::RED;
      if (!red && player->TeamColor != PlayerData::TEAM_COLOR::BLUE) continue;
      int& row = red ? redPlayersIndex : bluePlayersIndex;
      Engine::UITexture* icon = At(red ? redIcons : blueIcons, row);
      if (icon && player->MyHeroStats) PauseCharacterStats::ShowIcon(icon, player->MyHeroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
      ++row;
    }
  }
  // The larger team decides for both: one blue and two red give 2, hence pivot2. With no loading
  // manager or with items not shown the count is 0, hence pivot1.
  const int largest = shown ? std::max(bluePlayersIndex, redPlayersIndex) : 0;
  const Engine::Transform* pivot = largest > 2 ? pivot3.get() : largest == 2 ? pivot2.get() : pivot1.get();
  if (teamsGroup && pivot) teamsGroup->SetPosition(pivot->position());
}

void KeepOnSceneMultiplayer::BringIn(const std::string& scene) {
  TimeManager::Resume();
  // The name is stored first because ShowLoading takes no argument and loads whatever sceneName
  // holds.
  sceneName = scene;
  ShowLoading();
}

void KeepOnSceneMultiplayer::Dismiss() { TimeManager::Resume(); }

void KeepOnSceneMultiplayer::HideItems() {
  if (charactersIconsParent) charactersIconsParent->SetActive(false);
}

void KeepOnSceneMultiplayer::ShowLoading() { Engine::SceneManager::LoadScene(sceneName); }
