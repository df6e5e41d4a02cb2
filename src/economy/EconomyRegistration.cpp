#include "economy/EconomyRegistration.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/MapInformation.h"
#include "core/UIPopup.h"
#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/NGDailyRewardPopup.h"
#include "platform/engine/GameObject.h"
#include "units/AudioManager.h"

void InstallEconomyServices() {
  // The popup service's daily-reward questions, the hero cards an arena's details list and the
  // sounds its popups play (the claim of a day, a hero unlocked) on the scene's interface source;
  // its other hooks are other providers'.
  Vantiry::UIPopupServices& popup = Vantiry::UIPopup::services();
  popup.dailyRewardsValid = [] { return NGDailyRewardPopup::isValid(); };
  popup.dailyRewardReady = [] { return NGDailyRewardPopup::ReadyToClaim(); };
  popup.setDailyRewardsForcedOpen = [](bool forced) {
    if (auto* daily = Engine::GameObject::FindObjectOfType<NGDailyRewardPopup>(true)) daily->forcedOpen = forced;
  };
  popup.heroCardTags = [] {
    std::vector<uint32_t> tags;
    if (const Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>())
      for (const Loot::LootDrop& card : catalogue->m_heroCards) tags.push_back(static_cast<uint32_t>(card.tags));
    return tags;
  };
  popup.playSound = [](const std::string& clip) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(clip));
  };
  // The stage table keeps a stage's reward text only when the loot table can grant every entry
  // of it. Without a loot table there is nothing to check against: the text is kept as written.
  MapInformation::Install(StageLootServices{[](const std::string& drops, const std::string& separator) {
    const Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
    return !catalogue || catalogue->CheckDrops(drops, separator);
  }});
}
