/*
 * Supplies the card and gold cost table, from the registry when it has one and otherwise from
 * compiled values. Registered hands out a mutable table, and ResetRegistered writes the compiled
 * values and then the packaged ones into that same object. Reflect names the fields that JSON may
 * overwrite.
 */
#include "config/HeroesCardsAmount.h"

#include <stdexcept>

#include "core/GameDataManager.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"

void HeroesCardsAmount::CardsAmount::Reflect(Engine::Reflector& r) {
  r.Field("cards", cards);
  r.Field("gold", gold);
}

void HeroesCardsAmount::Reflect(Engine::Reflector& r) { r.Field("m_cardsAmount", m_cardsAmount); }

std::vector<HeroesCardsAmount::CardsAmount> HeroesCardsAmount::DefaultTable() {
  static const uint16_t kCards[] = {80, 2,  4,  5,  6,  7,  8,  9,   10,  14,  21,  28,  35,  42,  49,
                                    56, 63, 70, 77, 84, 91, 99, 106, 113, 120, 127, 134, 141, 149, 156};
  std::vector<CardsAmount> table;
  for (size_t level = 0; level < std::size(kCards); ++level)
    table.push_back({kCards[level], level == 0 ? 0u : 200u * kCards[level]});
  return table;
}

HeroesCardsAmount& HeroesCardsAmount::Registered() {
  // The class is registered before the lookup, which throws out_of_range when there is no table to
  // return.
  Vantiry::Game::GameDataManager::RegisterClass<HeroesCardsAmount>(kClassName);
  try {
    return Vantiry::Game::GameDataManager::GetDataBase<HeroesCardsAmount>();
  } catch (const std::out_of_range& e) {
    // Constant by design: the compiled table, or the content's over it.
    static HeroesCardsAmount fallback = [] {
      HeroesCardsAmount table;
      table.m_cardsAmount = DefaultTable();
      return table;
    }();
    static bool reported = false;  // kept by design: reported once per process
    if (!reported) {
      reported = true;
      Engine::Debug::LogError(std::string(e.what()) + ": using the compiled card table", kClassName);
    }
    return fallback;
  }
}

void HeroesCardsAmount::ResetRegistered() {
  HeroesCardsAmount& table = Registered();
  // Compiled values go in first, so they remain when the asset is absent or its fields are refused
  // before being read.
  table.m_cardsAmount = DefaultTable();
  const auto asset = Engine::Resources::LoadText(std::string(Vantiry::Game::GameDataManager::RESOURCE_PATH) +
                                                 "/" + kClassName);
  if (!asset) return;
  const Engine::Json json = Engine::ParseJson(asset->text, kClassName);
  if (json.is_object() && json.contains("fields")) {
    std::string error;
    if (!table.FromJson(json["fields"].dump(), error)) Engine::Debug::LogError(error, kClassName);
  }
}

bool HeroesCardsAmount::FromJson(const std::string& json, std::string& error) {
  try {
    Vantiry::AbsGameData::FromJson(json);
    return true;
  } catch (const std::invalid_argument& e) {
    // Only invalid_argument becomes a false result; other exceptions pass on to the caller.
    error = e.what();
    return false;
  }
}

HeroesCardsAmount::CardsAmount HeroesCardsAmount::GetCardsAmount(uint8_t level) const {
  if (m_cardsAmount.empty()) return {};
  return level < m_cardsAmount.size() ? m_cardsAmount[level] : m_cardsAmount.back();
}
