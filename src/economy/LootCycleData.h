#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/AbsGameData.h"

namespace Loot {

// A rotation of chest ids; its position lives in the profile ("profileChestCycle").
class LootCycleData : public Vantiry::AbsGameData {
 public:
  static constexpr const char* kClassName = "LootCycleData";

  std::vector<uint8_t> m_cycleChestId;

  void Reflect(Engine::Reflector& reflector) override;
  // The chest at the stored position, which then advances (back to 0 after the last). An empty
  // rotation gives none, logged; a stored position past the end starts again at 0.
  std::optional<uint8_t> Next();
};

}  // namespace Loot
