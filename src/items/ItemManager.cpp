#include "items/ItemManager.h"

#include <string>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/base/Log.h"

void ItemManager::AwakeMe() {
  items_.clear();
  initialized_ = false;
}

void ItemManager::Initialize() { initialized_ = true; }

void ItemManager::SetTutorial(bool isTutorial) {
  tutorial_ = isTutorial;
  if (isTutorial) items_.clear();
}

void ItemManager::StartMe() {
  items_.clear();
  Profile* profile = Profile::instance();
  if (tutorial_ || !profile) return;
  std::string taken;
  for (int place = 0; place < kLoadoutPlaces; ++place) {
    const int id = profile->RestoreInt(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(place));
    if (id <= 0) continue;
    items_.push_back(id);
    taken += (taken.empty() ? "" : ", ") + std::to_string(id);
  }
  Engine::Debug::Log("Items taken into the match: " + (taken.empty() ? std::string("none") : taken), "ItemManager");
}
