#pragma once

#include <cstdint>
#include <vector>

#include "core/AbsGameData.h"

// Drops of the free chest; a data asset of the registry ("GameData/FreeChestDropData") that no
// game code reads yet.
class FreeChestDropData : public Vantiry::AbsGameData {
 public:
  struct FreeChestDrop {
    uint8_t type = 0;
    int16_t min = 0;
    int16_t max = 0;
    uint8_t id = 0;
    int32_t rate = 0;
    void Reflect(Engine::Reflector& reflector);
  };

  static constexpr const char* kClassName = "FreeChestDropData";

  std::vector<FreeChestDrop> data;
  uint8_t amount = 0;

  void Reflect(Engine::Reflector& reflector) override;
};
