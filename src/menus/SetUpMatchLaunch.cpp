// The hand-off to the match: the profile keys and the current-match record, the launch reports
// and the load of the match scene through the loading screen; and the older item bookkeeping.
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/KeepOnScene.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "menus/GUIButtonState.h"
#include "menus/ItemTemplate.h"
#include "menus/ArenaPVPManager.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"

#include "control/BackButtonManager.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "selection/NGCharacterSelectionUI.h"
#include "services/Analytics.h"
#include "services/AnalyticsController.h"
#include "services/PlayEvents.h"
#include "units/AudioManager.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;
using Engine::PlayerPrefs;

// Saves at once, so the new count is stored before the match scene starts to load.
void AddToPreference(const std::string& key, int amount) {
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + amount);
  PlayerPrefs::Save();
}

// Puts a comma before a part only when there is text already: {"3", "7"} gives "3,7" and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

}  // namespace

void SetUpMatch::OnTutorial() {
  if (!canTouchSpriteGUI() || KeepOnScene::instance()) return;
  PlayClickSound();
  LoadLevel(true, false, std::nullopt);
}

void SetUpMatch::OnTryHero(int8_t heroAutoID) {
  if (!canTouchSpriteGUI() || KeepOnScene::instance()) return;
  PlayClickSound();
  // A hero trial uses the tutorial stage as well; the hero id is what tells LoadLevel the two
  // apart.
  LoadLevel(true, false, heroAutoID);
}

// Fills the current-match record, either from the tutorial stage or through LoadChosenStage, and
// then loads the match scene. If the stage is missing it returns before the music stops or loading
// begins, so the player stays in the menu. tryHeroId counts only when tutorial is true.
void SetUpMatch::LoadLevel(bool tutorial, bool /*skillz*/, std::optional<int8_t> tryHeroId) {
  // This flag is static and would carry over from an earlier ladder match; LoadChosenStage sets it
  // again for the ladder mode only.
  MapInfoLoader::isArenaPVPMatch = false;
  if (tutorial) {
    if (!tutorialMap) {
      Engine::Debug::LogWarning("the stage file has no tutorial stage of key -1: no match starts", kLogContext);
      return;
    }
    tutorialMap->isArenaMatch = true;
    if (tryHeroId) {
      tutorialMap->primaryObjective = Objective::tryHero;
      // Kept in the profile for later: on the next arena or campaign entry, ShowBanner selects
      // this hero and deletes the key.
      LiveProfile().Save(SaveKey::PLAYER_TRY_HERO, *tryHeroId, true);
    } else {
      tutorialMap->primaryObjective = Objective::tutorial;
      // Only the tutorial proper is reported as a level played; a hero trial sends neither of
      // these events.
      AnalyticsController::SendLevelPlayed(true, tutorialMap->id, LiveProfile().prematchCount());
      PlayEvents::IncrementLevelPlayEvent(tutorialMap->id);
    }
    // The objective is set on the stage above before the stage is loaded into the current-match
    // record, which the code below reads.
    tutorialMap->LoadMap();
    Engine::Debug::Log("Match launch: mode " + std::string(tryHeroId ? "TryHero" : "Tutorial") + " stage " +
                           std::to_string(MapInfoLoader::id) +
                           (tryHeroId ? " heroes " + std::to_string(*tryHeroId) : std::string()),
                       kLogContext);
  } else if (!LoadChosenStage()) {
    return;
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->StopMusic();
  LoadingManager& loading = LoadingManager::Ensure();
  // Asks the loaded record, not the tutorial argument, so it has to come after LoadMap.
  if (MapInfoLoader::TutorialOrTryHero()) {
    loading.SetLoadingLevel(LoadingManager::kMatchScene, false, false, true, false);
  } else {
    loading.SetLoadingLevelTutorial(LoadingManager::kMatchScene, true);
  }
}

// False, with the reason logged, when the mode's stage is missing: no match starts on an empty record.
bool SetUpMatch::LoadChosenStage() {
  // In the campaign the stage panel's current stage takes precedence over selectedMap. It is
  // cloned, so the launch does not hold the panel's own object; if the panel has no current stage,
  // selectedMap stays as it was.
  if (matchType == MatchType::Campaining && m_widgetUI && m_widgetUI->arenaSelectionUI &&
      m_widgetUI->arenaSelectionUI->campainingCurMap()) {
    selectedMap = std::make_shared<MapsAttributesController>(m_widgetUI->arenaSelectionUI->campainingCurMap()->Clone());
  }
  const Stage& stage = matchType == MatchType::QuickMatch ? quickMatchMap : selectedMap;
  // Tested before anything is counted or saved, so a refused launch leaves the play counter, team
  // and item keys unchanged.
  if (isEmpty(stage)) {
    Engine::Debug::LogWarning("no stage is chosen for a " + std::string(NameOf(matchType)) + " match: no match starts",
                              kLogContext);
    return false;
  }
  AddToPreference(SaveKey::GAMEFLOW_PLAYTIMES, 1);
  SaveTeam();
  SaveItems();
  // Must come before the switch and the reports, which read the stage's id, name and arena flag
  // from MapInfoLoader.
  stage->LoadMap();
  switch (matchType) {
    case MatchType::ArenaMatch:
      AnalyticsController::SendArenaProgression(static_cast<int8_t>(MapInfoLoader::id), AnalyticsController::LevelFinishStatus::start);
      break;
    case MatchType::Campaining:
      AnalyticsController::SendCampainingProgression(static_cast<int8_t>(MapInfoLoader::id), AnalyticsController::LevelFinishStatus::start);
      break;
    case MatchType::ArenaPVPOffline:
      // The ticket is used up only here, once a stage is known to exist, so a refused launch costs
      // none.
      ArenaPVPManager::ConsumeArenaPlayTicket();
      MapInfoLoader::isArenaPVPMatch = true;
      // Counted before it is reported, so the event includes this match: a stored count of 4 is
      // sent as 5.
      AddToPreference(SaveKey::GAMEFLOW_PVPPLAYTIMES, 1);
      AnalyticsController::SendArenaPVPOffline(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_PVPPLAYTIMES));
      break;
    // Quick and event matches send no progression event; ReportLaunch still reports them.
    default:
      break;
  }
  ReportLaunch();
  LiveProfile().Save(SaveKey::MAP_SELECTED, MapInfoLoader::stageName.value_or(""), true);
  LogLaunch();
  // The menu's back action captures this object, so it is dropped before the match scene loads.
  BackButtonManager::Ensure().ResetButtonFunction();
  return true;
}

// The team's keys follow the stage being launched: one hero per enemy hero, up to three.
void SetUpMatch::SaveTeam() {
  Profile& profile = LiveProfile();
  const Stage& stage = matchType == MatchType::QuickMatch ? quickMatchMap : selectedMap;
  // A stage without an enemy list counts as 0 enemies. The first hero is saved even then; with 2
  // enemies the first two keys are written and the third is not touched. An empty slot is saved as
  // the placeholder's -1.
  const size_t enemies = stage && stage->enemyHeroes ? stage->enemyHeroes->size() : 0;
  profile.Save(SaveKey::PLAYER_HERO_1, selectedHeroes[0]->AutoID, true);
  if (Constants::USE_MULTI_HEROES && enemies > 1) profile.Save(SaveKey::PLAYER_HERO_2, selectedHeroes[1]->AutoID, true);
  if (Constants::USE_MULTI_HEROES && enemies > 2) profile.Save(SaveKey::PLAYER_HERO_3, selectedHeroes[2]->AutoID, true);
  if (m_widgetUI && m_widgetUI->charSelectionUI) {
    // Unlike the keys above, this remembers the panel's whole choice, however many enemies the
    // stage has.
    const auto& chosen = m_widgetUI->charSelectionUI->selectedHeroAutoID();
    HeroSelectionTemplate::SetLastSelected({chosen.begin(), chosen.end()});
  }
}

void SetUpMatch::SaveItems() {
  Profile& profile = LiveProfile();
  for (int slot = 0; slot < 3; ++slot) {
    const MenuItemPtr& item = m_selectedItems[slot];
    // An empty slot is written as 0 and not skipped; otherwise the item taken into the previous
    // match would remain under its key.
    profile.Save(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(slot), isEmptyItem(item) ? 0 : item->ItemAutoID, true);
  }
}

// Needs slot 0 filled, if only with the placeholder, and the stage already loaded into
// MapInfoLoader.
void SetUpMatch::ReportLaunch() {
  const HeroStats& leader = *selectedHeroes[0];
  if (analytics) {
    // Hero, skin and map go out as three reports under one event name. The data is cleared before
    // each, or the later ones would repeat the earlier values.
    analytics->ClearData();
    analytics->AddData("Character Chosen", leader.sName);
    analytics->SendData(SaveKey::FLURRY_START_MATCH);
    analytics->ClearData();
    analytics->AddData("Skin Chosen", leader.sName + " " + std::to_string(LiveProfile().RestoreInt(leader.sName + SaveKey::SKIN_ID)));
    analytics->SendData(SaveKey::FLURRY_START_MATCH);
    analytics->ClearData();
    analytics->AddData("Map Chosen", MapInfoLoader::stageName.value_or(""));
    analytics->SendData(SaveKey::FLURRY_START_MATCH);
  }
  PlayEvents::IncrementHeroUseEvent(leader.sName);
  PlayEvents::IncrementLevelPlayEvent(selectedMap->id);
  AnalyticsController::SendLevelPlayed(MapInfoLoader::isArenaMatch, selectedMap->id, LiveProfile().prematchCount());
}

// Empty hero slots are left out, while empty items are written as 0. A team of hero 4 alone with
// item 8 in the first slot gives "heroes 4 items 8,0,0".
void SetUpMatch::LogLaunch() const {
  std::vector<std::string> heroes, items;
  for (const HeroStatsPtr& hero : selectedHeroes) {
    if (hero && hero->AutoID >= 0) heroes.push_back(std::to_string(hero->AutoID));
  }
  for (const MenuItemPtr& item : m_selectedItems) items.push_back(std::to_string(isEmptyItem(item) ? 0 : item->ItemAutoID));
  Engine::Debug::Log("Match launch: mode " + std::string(NameOf(matchType)) + " stage " + std::to_string(MapInfoLoader::id) +
                         " heroes " + Joined(heroes) + " items " + Joined(items),
                     kLogContext);
}

// Older items

MenuItemPtr SetUpMatch::GetItem(uint8_t autoId) {
  // Prefers the menu's own item, so the caller shares the object that carries the owned quantity.
  // Without a menu or a match in its list, it builds a new item holding just a name and id, which
  // equals no listed item by pointer. An id without a name gives null.
  if (const SetUpMatch* setUp = hasInstance() ? instance() : nullptr) {
    for (const MenuItemPtr& item : setUp->allItemsV2) {
      if (item && item->ItemAutoID == autoId) return item;
    }
  }
  const auto name = Constants::ItemName(autoId);
  if (!name) return nullptr;
  auto item = std::make_shared<MenuItem>();
  item->sName = std::string(*name);
  item->ItemAutoID = autoId;
  return item;
}

int SetUpMatch::GetItemsQuantity(const std::string& key) const {
  const auto it = alreadyBought.find(key);
  return it == alreadyBought.end() ? 0 : it->second;
}

// Keeps the bought count, the item's own quantity and the saved value in step. A first pack of 3
// sets them to 3, and a further pack of 2 makes them 5. An entry that has dropped to 0 is treated
// like a first purchase.
void SetUpMatch::BuyItemPack(const MenuItemPtr& item, int quantity) {
  if (!item) return;
  auto it = alreadyBought.find(item->sName);
  if (it != alreadyBought.end() && it->second != 0) {
    it->second += quantity;
    item->itemQuantity += quantity;
  } else {
    // On a first purchase the iterator may be end(), so it is pointed at the new entry for the
    // save below.
    it = alreadyBought.insert_or_assign(item->sName, quantity).first;
    item->itemQuantity = quantity;
  }
  // Stores the new total, not the size of this pack.
  LiveProfile().Save(SaveKey::ITEM_QUANTITY_PREFIX + item->sName, it->second, true);
  // The item may have no card on screen; the purchase is complete without one.
  if (SpriteMenus::ItemTemplate* card = SpriteMenus::ItemTemplate::CardOf(item.get())) {
    card->UpdateQuantity();
    if (card->buttonState) card->buttonState->ChangeState(GUIButtonState::State::Selected);
  }
}

// Adds up what the items in allItems cost, as {gold, crystals}, and forgets them: their saved
// quantities are deleted and the list is cleared, so a second call returns {0, 0}.
std::array<int, 2> SetUpMatch::CheckRefundItems() {
  std::array<int, 2> refund{0, 0};
  const bool premium = Constants::VERSION == Constants::VERSIONS::PREMIUM;
  const auto price = [](const std::vector<int32_t>& prices, size_t unit) {
    // A unit beyond the end of the price list is worth 0, which keeps the index in range when more
    // units are owned than have prices.
    return unit < prices.size() ? prices[unit] : 0;
  };
  Profile& profile = LiveProfile();
  for (const MenuItemPtr& item : allItems) {
    if (item->isPassive) {
      // Passive items have a price for each unit: gold prices {100, 200} with 2 owned refund 300.
      // A unit with no gold price is refunded in crystals instead.
      for (int unit = 0; unit < item->itemQuantity; ++unit) {
        if (premium) {
          refund[0] += price(item->itemPremiumGold, unit);
        } else if (price(item->itemGold, unit) >= 1) {
          refund[0] += price(item->itemGold, unit);
        } else {
          refund[1] += price(item->itemCrystal, unit);
        }
      }
    } else {
      // Other items have one price for all units: a gold price of 50 with 3 owned refunds 150.
      if (premium) {
        refund[0] += price(item->itemPremiumGold, 0) * item->itemQuantity;
      } else if (price(item->itemGold, 0) >= 1) {
        refund[0] += price(item->itemGold, 0) * item->itemQuantity;
      } else {
        refund[1] += price(item->itemCrystal, 0) * item->itemQuantity;
      }
      // Only the first price was used above, so a longer price list is logged.
      if (item->itemGold.size() > 1 || item->itemCrystal.size() > 1) {
        Engine::Debug::LogWarning("SOMETHING IS WRONG: " + item->sName, kLogContext);
      }
    }
    profile.DeleteKey(SaveKey::ITEM_QUANTITY_PREFIX + item->sName);
  }
  allItems.clear();
  return refund;
}
