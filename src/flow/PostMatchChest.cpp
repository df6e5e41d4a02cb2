// What the results screen puts aside for the menu: the match chest in a free slot, shown with its
// picture and name, and the stage's first-clear and repeated rewards queued as pending cards.
#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "economy/ChestUI.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/NGBadge.h"
#include "economy/NGChest.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "services/Notification.h"

namespace {

constexpr const char* kLogContext = "PostMatch";
constexpr const char* kRewardSeparator = "||";
// Chests that open within this many seconds get no reminder notification.
constexpr int kNotifiedOpeningSeconds = 30;
constexpr uint8_t kTutorialArenaSecondChest = 5;
constexpr uint8_t kLadderArenaChest = 4;
constexpr int kLadderArenaId = -2;

// The catalogue name is the key into the translated names; with no table or no entry, that raw
// name is shown instead.
std::string ChestName(const Loot::LootChest& chest) {
  if (!Strings::CHEST_NAMES) return chest.name;
  const auto it = Strings::CHEST_NAMES->find(chest.name);
  return it != Strings::CHEST_NAMES->end() ? it->second.str() : chest.name;
}

// GAME_MODES is a bit mask, so several modes can be on at once and an equality test would miss
// them.
bool HasMode(Constants::GameModes mode) {
  return (static_cast<int>(Constants::GAME_MODES) & static_cast<int>(mode)) != 0;
}

}  // namespace

// The free slot and the catalogue entry are both checked before anything is changed, so these two
// refusals leave profile, notifications and panel as they were.
bool PostMatch::GiveChest(uint8_t chestId, Loot::LootTag tag, const std::string& name) {
  Profile& profile = LiveProfile();
  if (profile.GetFreeChestSlot() < 0) return false;
  Loot::LootChestData* chests = Loot::Find<Loot::LootChestData>();
  const Loot::LootChest* chest = chests ? chests->GetChest(chestId) : nullptr;
  if (!chest) {
    Engine::Debug::LogWarning("no chest " + std::to_string(chestId) + " to give: the match gives none", kLogContext);
    return false;
  }
  // The reminder is set four hours ahead, passed as 4 * 3600 = 14400 seconds. It is skipped while
  // another chest is already being unlocked.
  if (chest->openSecconds > kNotifiedOpeningSeconds && !ChestUI::isOtherUnlocking()) {
    Notification::SetNotification(kChestNotificationId, kChestNotificationHours * 3600.0,
                                  Strings::NOTIFICATION_CHEST_REMINDER.str(), "");
  }
  // AddChest picks the slot itself and answers with a negative number when it could not store the
  // chest; the panel is then left alone.
  const int8_t slot = profile.AddChest(chestId, static_cast<int>(tag), name);
  if (slot < 0) return false;
  if (m_widgetChest) {
    m_widgetChest->gameObject()->SetActive(true);
    m_widgetChest->SetChestSprite(chest->spriteId);
    m_widgetChest->SetOpenable(true);
  }
  // Two names are in play: the panel shows the chest's own translated name, while `name`, stored
  // with the chest, says which match it came from.
  SetLabel(2, ChestName(*chest));
  ChestUI::SetNewChest(slot);
  Engine::Debug::Log("Chest " + std::to_string(chestId) + " in slot " + std::to_string(slot) + ": " + name, kLogContext);
  return true;
}

// Label 2 is the chest's name and is emptied too, or the name would stand without its picture.
void PostMatch::HideChest() {
  if (m_widgetChest) m_widgetChest->gameObject()->SetActive(false);
  SetLabel(2, "");
}

// A defeat gives a chest as well. The result only changes the loot tag and the title; the chest id
// is 1 either way.
void PostMatch::CampainingChestStuff() {
  if (MapInfoLoader::TutorialOrTryHero()) return;
  const std::string title = won ? Strings::POSTMATCH_VICTORY.str() : Strings::POSTMATCH_DEFEAT.str();
  const std::string id = std::to_string(MapInfoLoader::id);
  // The stage id fills the placeholder in the joined text, so a victory on stage 12 is titled with
  // the stage text, 12 in it, followed by the victory word.
  GiveChest(1, CampainingChest(MapInfoLoader::id, won), FormatText(Strings::MENU_STAGE.str() + " " + title, {id}));
}

// ArenaPostMatchLogic calls this only after a win, and only when the arena is in the table.
void PostMatch::ArenaChestStuff(const ArenaInfoLoader& arena) {
  Profile& profile = LiveProfile();
  const bool tutorial = MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::tutorial;
  // The first tutorial run is told from a replay by the completed flag in the profile, so the flag
  // must not be set before this point.
  const bool firstTutorial = tutorial && profile.RestoreInt(SaveKey::TUTORIAL_COMPLETED) != 1;
  const auto& rewards = arena.rewards.chestReward;
  // A replayed tutorial gives no chest. The check for an empty list also protects the front() call
  // below.
  if ((tutorial && !firstTutorial) || profile.GetFreeChestSlot() < 0 || rewards.empty()) return;
  // The first tutorial run is let past this test, which would otherwise turn away every tutorial.
  if (!firstTutorial && MapInfoLoader::TutorialOrTryHero()) return;
  uint8_t chestId = rewards.front().id;
  if (arena.id == kLadderArenaId) {
    // ArenaPostMatchLogic has already counted this win, so 2 here means the second counted win.
    // The win that brings the count up to PREMATCH_AMOUNT already takes the other branch.
    if (profile.prematchCount() < Constants::PREMATCH_AMOUNT) {
      if (profile.prematchCount() == 2) chestId = kTutorialArenaSecondChest;
    } else {
      chestId = kLadderArenaChest;
      if (HasMode(Constants::GameModes::CAMPAINING)) profile.Save(SaveKey::GAMEFLOW_FROM_CAMPAIGN, 1, true);
    }
  }
  GiveChest(chestId, arena.lootTag, arena.localizedName());
}

void PostMatch::StageRewards() {
  const auto grant = [](const std::string& text, const char* what) {
    Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
    // False tells the caller that nothing was queued.
    if (!catalogue) return false;
    // This check only reports. The valid entries of a partly bad text are still granted below.
    if (!catalogue->CheckDrops(text, kRewardSeparator)) {
      Engine::Debug::LogWarning("stage " + std::to_string(MapInfoLoader::id) + " " + what + " \"" + text +
                                    "\": an entry is malformed or not in the catalogue; it is skipped",
                                kLogContext);
    }
    const auto drops = catalogue->GetDrops(text, kRewardSeparator);
    if (drops.empty()) return false;
    // A plain line: a paid reward is no error, and a match's log holds none of them.
    Engine::Debug::Log("Set rewards " + text, kLogContext);
    for (const auto& drop : drops)
      Engine::Debug::Log(std::to_string(drop->absoluteId()) + " x" + std::to_string(drop->quantity), kLogContext);
    ChestUI::SetRewardedVideoCard(drops);
    return true;
  };
  Profile& profile = LiveProfile();
  const std::string firstKey = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_FIRST_REWARDED);
  if (MapInfoLoader::firstRewards && !MapInfoLoader::firstRewards->empty() && !profile.HasKey(firstKey)) {
    // The key is written only once something was really queued. If the catalogue is missing or no
    // entry is valid, the stage keeps its first-clear reward for a later match.
    if (grant(*MapInfoLoader::firstRewards, "first-clear rewards")) profile.Save(firstKey, 1, true);
  }
  // No key guards these, so one match can queue both sets, the first-clear one before this one.
  if (MapInfoLoader::rewards && !MapInfoLoader::rewards->empty()) grant(*MapInfoLoader::rewards, "rewards");
}

void PostMatch::PlayResultBadge() {
  // Element 0 is the victory badge and element 1 the defeat badge.
  const size_t shown = won ? 0 : 1;
  if (shown >= m_widgetBadge.size() || !m_widgetBadge[shown]) return;
  if (auto* badge = m_widgetBadge[shown]->GetComponent<NGBadge>()) badge->Play(nullptr);
}
