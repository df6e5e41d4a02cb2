/*
 * Hands out chest ids in a repeating order and keeps its place in the player preferences, so the
 * rotation carries on between runs. The position is read straight from the preferences but written
 * through the profile when there is one.
 */
#include "economy/LootCycleData.h"

#include "config/Profile.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"

namespace Loot {

void LootCycleData::Reflect(Engine::Reflector& r) { r.Field("m_cycleChestId", m_cycleChestId); }

std::optional<uint8_t> LootCycleData::Next() {
  if (m_cycleChestId.empty()) {
    Engine::Debug::LogError("[LootCycleData] the chest rotation is empty; no chest");
    return std::nullopt;
  }
  int position = Engine::PlayerPrefs::GetInt(Profile::kChestCycleKey);
  if (position < 0 || position >= static_cast<int>(m_cycleChestId.size())) position = 0;
  const uint8_t chest = m_cycleChestId[static_cast<size_t>(position)];
  // With three chests, position 2 hands out the third and stores 0.
  const int next = position + 1 < static_cast<int>(m_cycleChestId.size()) ? position + 1 : 0;
  if (Profile* profile = Profile::instance()) {
    profile->SetChestCycle(next);
  } else {
    Engine::PlayerPrefs::SetInt(Profile::kChestCycleKey, next);
    Engine::PlayerPrefs::Save();
  }
  return chest;
}

}  // namespace Loot
