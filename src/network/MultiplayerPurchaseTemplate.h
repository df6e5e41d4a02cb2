#pragma once

#include <cstdint>
#include <string>

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class UIScrollList;
class UITexture;
}  // namespace Engine
class MultiplayerSetupMatch;

// One card of the networked lobby's promotion list: a single match paid in crystals, or a hero
// the player lacks, paid in crystals when it has a crystal price, else in gold.
class MultiplayerPurchaseTemplate : public Engine::Behaviour {
 public:
  enum class KIND : int32_t { SINGLE_MATCH = 0, HERO_CARD = 3 };
  static constexpr const char* kGoldMarkup = "[#F6B502]";
  static constexpr const char* kGoldGlyph = "  [#FFFFFF]#";
  static constexpr const char* kCrystalGlyph = "  [#FFFFFF]@";

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void SetHeroStats(const HeroStatsPtr& heroStats, const HeroStatsPtr& singleHeroStats);
  void UpdateHeroInfo();
  void SetIcons();
  void BuyHero();
  void PlayNow();
  void RemoveFromList();
  void UpdateMatchPrice();
  // What the hero card charges: crystals when the hero has a crystal price, else gold.
  static bool PaysInCrystals(const HeroStats& hero) { return hero.crystals >= 1; }
  static int StoredMatchPrice();

  KIND kind = KIND::SINGLE_MATCH;
  Engine::Ref<Engine::SpriteText> titleText, buyNowText, price;
  Engine::Ref<Engine::UITexture> heroIcon;
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  HeroStatsPtr myHeroStats, mySingleHeroStats;
  bool started = false;
  Engine::Ref<Engine::UIScrollList> myList;
};

template <>
struct Engine::EnumNames<MultiplayerPurchaseTemplate::KIND> {
  using T = MultiplayerPurchaseTemplate::KIND;
  static constexpr std::pair<std::string_view, T> values[] = {{"SINGLE_MATCH", T::SINGLE_MATCH}, {"HERO_CARD", T::HERO_CARD}};
};
