#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/AbsGameData.h"

// Cards and gold per hero level: entry 0 unlocks the hero, entry L (L >= 1) buys level L + 1.
// A data asset of the registry ("GameData/HeroesCardsAmount"), overwritten at start-up from the
// remote "heroCardsAmount".
class HeroesCardsAmount : public Vantiry::AbsGameData {
 public:
  struct CardsAmount {
    uint16_t cards = 0;
    uint32_t gold = 0;
    bool operator==(const CardsAmount&) const = default;
    void Reflect(Engine::Reflector& reflector);
  };

  static constexpr const char* kClassName = "HeroesCardsAmount";

  std::vector<CardsAmount> m_cardsAmount;

  void Reflect(Engine::Reflector& reflector) override;
  using Vantiry::AbsGameData::FromJson;
  // Overwrites the fields the JSON names ({"m_cardsAmount":[{"cards":80,"gold":0},...]}); false,
  // with the reason, for text of the wrong form.
  bool FromJson(const std::string& json, std::string& error);

  // The registered table; the compiled table, with an error logged once, when the registry has
  // none (a missing or broken asset).
  static HeroesCardsAmount& Registered();
  static std::vector<CardsAmount> DefaultTable();
  // Puts the registered table back to the packaged asset's values (test fixtures).
  static void ResetRegistered();

  // A level past the table reads its last entry, so a short remote table is never read past its
  // end; an empty table reads zero cards and gold.
  CardsAmount GetCardsAmount(uint8_t level) const;
};
