#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/HeroStats.h"

// One skin entry of a hero record for the menus: number, price, currency, card and colour, and
// whether the player owns it (kept in the profile under skinID: 1 owned).
class SkinTemplate {
 public:
  enum class BACKGROUND_COLOR : uint8_t { BLUE = 0, GREEN = 1, RED = 2, PURPLE = 3, YELLOW = 4, NONE = 255 };

  bool unlocked();
  void SetUnlocked(bool value);
  // Adjusts the price to the edition: premium prices everything in gold, card mode in crystals.
  void SetSkin();
  // The menus' entry for a skin of a hero record, its price set for the edition.
  static SkinTemplate FromRecord(const HeroStats::SkinEntry& entry);

  int32_t intIndex = 0;
  int32_t intPosition = 0;
  BACKGROUND_COLOR backgroundColor = BACKGROUND_COLOR::NONE;
  std::string skinID;
  int32_t cardID = 0;
  int32_t price = 0;
  bool isGold = false;
  bool isFree = false;
  bool isSelected = false;

 private:
  std::optional<bool> m_unlocked;
};
