/*
 * Fills one arena card and decides from the player's trophies and a stored flag whether it is
 * open. Init comes first: it copies the arena, hooks the buttons, writes the texts, settles the
 * lock and offers the card to SetUpMatch as the one to start on. After that a press selects the
 * card, which deselects the one held in the shared current_ reference, and passes its stage to
 * SetUpMatch.
 */
#include "menus/NGArenaCard.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/Constants.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "menus/MenuText.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Positions in m_labels; the order must match the labels wired into the card.
enum Label : size_t { kName = 0, kTrophies = 1, kInfo = 2, kDescription = 3, kSelect = 4, kSelectedText = 5 };

// The unsigned char parameter matters, as std::tolower is undefined for most negative values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Lanes(uint8_t lanes) { return lanes == 1 ? "1 lane" : std::to_string(lanes) + " lanes"; }

}  // namespace

std::string NGArenaCard::UnlockKey(int8_t arenaId) {
  char key[32];
  std::snprintf(key, sizeof key, "arena%03dUnlocked", static_cast<int>(arenaId));
  return key;
}

// Builds the sprite name from lanes, weather, illumination and scene. A two-lane winter arena in
// scene Map3 gives 2_lanes_winter_, the illumination, then _map3_small; scenes whose name contains
// map1 or map2 add no scene part.
std::string NGArenaCard::SplashName(const ArenaInfoLoader& arena) {
  const ArenaInfoLoader::MapInfo& map = arena.mapInfo;
  std::string name = arena.lanesCount() == 1 ? "1_lane_" : "2_lanes_";
  if (map.weather == MapInfoLoader::Weather::winter) name += "winter_";
  name += Lower(std::string(MapInfoLoader::NameOf(map.illumination)));
  const std::string scene = Lower(map.sceneName);
  if (scene.find("map1") == std::string::npos && scene.find("map2") == std::string::npos) name += "_" + scene;
  return name + "_small";
}

std::string NGArenaCard::Description(const ArenaInfoLoader& arena) {
  const std::string heroes = std::to_string(arena.mapInfo.heroesPerTeam);
  return heroes + " VS " + heroes + "\n" + Lanes(arena.lanesCount()) + " - " + std::to_string(arena.towersCount()) + " towers";
}

void NGArenaCard::Reflect(Engine::Reflector& r) {
  r.Field("m_splash", m_splash);
  r.Field("m_labels", m_labels);
  r.Field("m_selectButton", m_selectButton);
  r.Field("m_infoButton", m_infoButton);
  r.Field("m_selected", m_selected);
  r.Field("m_lock", m_lock);
  r.Field("m_fxGO", m_fxGO);
  r.Field("m_trophySprite", m_trophySprite);
}

void NGArenaCard::SetLabel(size_t index, const std::string& text) const {
  if (index < m_labels.size() && m_labels[index]) m_labels[index]->SetText(text);
}

NGArenaCard* NGArenaCard::Init(const ArenaInfoLoader& arenaInfo) {
  // A private copy, so the trophy threshold set below does not reach the arena passed in.
  m_arenaInfo = std::make_shared<ArenaInfoLoader>(arenaInfo);
  ArenaInfoLoader& arena = *m_arenaInfo;
  if (const auto it = Constants::ARENA_UNLOCK_TROPHIES.find(arena.id); it != Constants::ARENA_UNLOCK_TROPHIES.end()) {
    arena.minTrophies = it->second;
  }
  newUnlocked_ = false;
  if (m_selectButton) Engine::EventDelegate::Add(m_selectButton->onClick, [this] { OnButtonClick(); });
  if (m_infoButton) Engine::EventDelegate::Add(m_infoButton->onClick, [this] { ShowInfo(); });
  SetLabel(kName, arena.localizedName());
  SetLabel(kTrophies, MenuText::Number(arena.minTrophies));
  SetLabel(kInfo, Strings::MENU_CARD_INFO.str());
  SetLabel(kDescription, MenuText::Shaped(Description(arena)));
  SetLabel(kSelectedText, Strings::MENU_SELECTED.str());
  if (m_splash) m_splash->SetSpriteName(SplashName(arena));
  Selected(false);

  const int trophies = LiveProfile().GetTrophies();
  const std::string key = UnlockKey(arena.id);
  const bool before = Engine::PlayerPrefs::GetInt(key) == 1;
  // A card open before keeps a margin: with a threshold of 400 and an allowed drop of 50 it stays
  // open at 350 and locks at 349. Locking stores 0 below, so reopening then takes the full 400.
  unlocked_ = trophies >= arena.minTrophies || (before && trophies >= arena.minTrophies - Constants::ARENA_UNLOCK_DIFF);
  if (SetUpMatch* setUp = SetUpMatch::instance()) {
    const NGArenaCard* best = setUp->firstArenaCard.get();
    // The first card is taken even when locked, then open ones with a higher id replace it.
    if (!best || (unlocked_ && arena.id > best->arenaInfo()->id)) setUp->firstArenaCard = this;
  }
  ShowLock(!unlocked_, arena.minTrophies - trophies);
  // Compares with the flag as it was read before the new value is stored.
  if (unlocked_ && !before) newUnlocked_ = true;
  Engine::PlayerPrefs::SetInt(key, unlocked_ ? 1 : 0);
  Engine::PlayerPrefs::Save();
  return this;
}

// When locked, missing is positive, since reaching the threshold always unlocks.
void NGArenaCard::ShowLock(bool locked, int missing) {
  if (m_lock) m_lock->SetActive(locked);
  if (m_trophySprite) m_trophySprite->gameObject()->SetActive(locked);
  if (kTrophies < m_labels.size() && m_labels[kTrophies]) m_labels[kTrophies]->gameObject()->SetActive(locked);
  SetLabel(kSelect, locked ? "+" + MenuText::Number(missing) : Strings::MENU_SELECT_MAP.str());
  if (m_selectButton) m_selectButton->SetIsEnabled(!locked);
}

void NGArenaCard::Selected(bool value) {
  // Deselecting does not clear current_, so the Selected(false) in Init leaves the shared
  // selection alone.
  if (value && current_.get() != this) {
    if (NGArenaCard* previous = current_.get()) previous->Selected(false);
    current_ = this;
  }
  if (m_selectButton) m_selectButton->gameObject()->SetActive(!value);
  if (m_selected) m_selected->SetActive(value);
}

void NGArenaCard::OnButtonClick() {
  Selected(true);
  SetUpMatch* setUp = SetUpMatch::instance();
  if (!setUp || !m_arenaInfo) return;
  setUp->PlayClickSound();
  setUp->OnSelectMap(m_arenaInfo->ToStage());
}

void NGArenaCard::SetNew() {
  if (!newUnlocked_) return;
  // Cleared on first use, so the effect is started once per unlock.
  newUnlocked_ = false;
  if (m_fxGO) m_fxGO->SetActive(true);
}

void NGArenaCard::ShowInfo() {
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->PlayClickSound();
  if (!m_arenaInfo) return;
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->AreanStatsDetails({m_arenaInfo->localizedName(), static_cast<uint32_t>(m_arenaInfo->lootTag)});
  }
}
