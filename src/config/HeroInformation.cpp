/*
 * Decides which hero ids are valid, rates the strength of a stage hero and picks the heroes that
 * get a card. The first two read unit data through replaceable hooks, with the default readers
 * above them used when none is installed. The id list and the hero total are shared static state.
 * The card path has a fixed order: filter the records, reprice them in card mode, count them,
 * filter again, then fill one HeroSelectionTemplate for each hero left.
 */
#include "config/HeroInformation.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/HeroSelectionTemplate.h"
#include "platform/base/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

namespace {

// The result points into the template's own description, so the template must be held while it is
// used. The search ends at the first AttributesController component: if that one has no "fields"
// object the result is null, even when a later one has it.
const Engine::Json* UnitFields(const Engine::Template& unit) {
  const Engine::Json& description = unit.description();
  const auto components = description.find("components");
  if (components == description.end() || !components->is_array()) return nullptr;
  for (const auto& component : *components) {
    if (component.is_object() && component.value("type", "") == "AttributesController") {
      const auto fields = component.find("fields");
      return fields != component.end() && fields->is_object() ? &*fields : nullptr;
    }
  }
  return nullptr;
}

HeroStatsPtr DefaultHeroRecordOf(const Engine::Template& unit) {
  const Engine::Json* fields = UnitFields(unit);
  if (!fields) return nullptr;
  const auto path = fields->find("heroStats");
  if (path == fields->end() || !path->is_string()) return nullptr;
  return HeroStats::LoadPackaged(path->get<std::string>());
}

// A missing template gives no value, but a template without usable fields gives all-zero stats, so
// GetPowerHero then adds up the bonuses alone.
std::optional<HeroInformation::UnitStats> DefaultUnitStatsOf(const std::string& path) {
  const auto unit = Engine::Resources::LoadTemplate(path);
  if (!unit) return std::nullopt;
  HeroInformation::UnitStats stats;
  const Engine::Json* fields = UnitFields(*unit);
  if (!fields) return stats;
  // The target member decides the type that is read. An absent or non-numeric field leaves the
  // zero default in place.
  const auto read = [fields](const char* name, auto& value) {
    const auto it = fields->find(name);
    if (it != fields->end() && it->is_number()) value = it->get<std::remove_reference_t<decltype(value)>>();
  };
  read("damage", stats.damage);
  read("damageIncreasePerLevel", stats.damageIncreasePerLevel);
  read("hpMax", stats.hpMax);
  read("hpMaxIncreasePerLevel", stats.hpMaxIncreasePerLevel);
  read("armor", stats.armor);
  read("armorIncreasePerLevel", stats.armorIncreasePerLevel);
  read("movement", stats.movement);
  read("movementIncreasePerLevel", stats.movementIncreasePerLevel);
  read("abilityRegeneration", stats.abilityRegeneration);
  read("abilityRegenerationIncreasePerLevel", stats.abilityRegenerationIncreasePerLevel);
  read("attackRange", stats.attackRange);
  read("attackIncreasePerLevel", stats.attackIncreasePerLevel);
  return stats;
}

}  // namespace

void HeroInformation::LoadValidHeroes() {
  std::vector<std::string> heroes = {"random", "randomboss"};
  const GameConfig* config = GameConfig::Instance();
  if (config && !config->AttributesController.empty()) {
    const auto recordOf = heroRecordOfUnit ? heroRecordOfUnit : DefaultHeroRecordOf;
    for (const Engine::TemplateRef& unit : config->AttributesController) {
      if (!unit) continue;
      const HeroStatsPtr record = recordOf(*unit.get());
      // A unit without a hero record still counts as valid; only a record marked staging keeps its
      // name out.
      if (!record || !record->staging) heroes.push_back(unit->name());
    }
  } else {
    for (const std::string_view name : Constants::heroNames) {
      const HeroStatsPtr record = HeroStats::LoadPackaged("HeroesStats/" + std::string(name) + "Stats");
      if (!record || !record->staging) heroes.emplace_back(name);
    }
  }
  // The list is replaced as a whole, so calling this again rebuilds it from the current GameConfig
  // and hook.
  validHeroes = std::move(heroes);
}

// The list is built on the first check and then reused. Later changes to GameConfig or
// heroRecordOfUnit show only after another call to LoadValidHeroes.
bool HeroInformation::CheckValidHeroID(const std::string& id) {
  if (!validHeroes) LoadValidHeroes();
  return std::find(validHeroes->begin(), validHeroes->end(), id) != validHeroes->end();
}

float HeroInformation::GetPowerHero(const XML::MapHeroXML& hero) {
  // "random" and "randomboss" name no unit of their own, so they are rated with the stats of
  // 01Orc.
  const std::string path =
      "Heroes/" + (hero.id.find("random") != std::string::npos ? std::string("01Orc") : hero.id);
  const auto stats = unitStatsOf ? unitStatsOf(path) : DefaultUnitStatsOf(path);
  if (!stats) return 0;
  const float level = static_cast<float>(hero.level);
  const XML::MapHeroXML::MapHeroAttributesXML bonus =
      hero.attributeBonus ? *hero.attributeBonus : XML::MapHeroXML::MapHeroAttributesXML{};
  // Each stat adds its base, its growth times the level and its bonus, with no weighting between
  // stats. Damage 10 growing by 2 at level 3 with a bonus of 4 adds 10 + 6 + 4 = 20.
  float power = stats->damage + stats->damageIncreasePerLevel * level + static_cast<float>(bonus.damage);
  power += static_cast<float>(stats->hpMax + hero.level * stats->hpMaxIncreasePerLevel + bonus.hp);
  power += stats->armor + stats->armorIncreasePerLevel * level + static_cast<float>(bonus.armor);
  power += stats->movement + stats->movementIncreasePerLevel * level + static_cast<float>(bonus.move);
  power += stats->abilityRegeneration + stats->abilityRegenerationIncreasePerLevel * level +
           static_cast<float>(bonus.ability);
  power += stats->attackRange + stats->attackIncreasePerLevel * level + static_cast<float>(bonus.range);
  return power;
}

namespace {

bool IsPremium() { return Constants::VERSION == Constants::VERSIONS::PREMIUM; }

bool IsListed(const HeroStats& hero) {
  if (IsPremium()) return hero.playable || hero.premiumGold > 0;
  return hero.playable || hero.crystals > 0 || hero.gold > 0;
}

// Staging heroes can pass IsListed, but they stop here and get no card.
bool GetsCard(const HeroStats& hero) {
  if (hero.staging) return false;
  if (IsPremium())
    return hero.premiumGold > 0 || hero.playable || hero.comingSoon || hero.unlockedAtLevel >= 0;
  return hero.crystals > 0 || hero.gold > 0 || hero.playable || hero.comingSoon;
}

void Reprice(HeroStats& hero) {
  const auto it = Constants::heroPrices.find(hero.AutoID);
  if (it == Constants::heroPrices.end()) {
    // Without an entry of its own, a hero takes the common price only if it already costs
    // crystals, so a hero with no crystal price does not gain one here.
    if (hero.crystals != 0 && Constants::HERO_PRICE_CRYSTAL > 0)
      hero.crystals = Constants::HERO_PRICE_CRYSTAL;
    return;
  }
  hero.crystals = it->second.price;
  const std::vector<int>& skinPrices = it->second.skinPrices;
  // Skin 0 keeps its price, as entry j belongs to skin j + 1. Prices {50, 80} on three skins give
  // skin 1 the 50 and skin 2 the 80; surplus prices or skins are left alone.
  for (size_t j = 0; j < skinPrices.size() && j + 1 < hero.skins.size(); ++j)
    hero.skins[j + 1].price = skinPrices[j];
}

}  // namespace

std::vector<HeroStatsPtr> HeroInformation::BuildHeroList(const std::vector<HeroStatsPtr>& records) {
  std::vector<HeroStatsPtr> listed;
  for (const HeroStatsPtr& hero : records) {
    if (!hero || !IsListed(*hero)) continue;
    listed.push_back(hero);
    // IsListed has already judged the hero by its old price, while GetsCard further down sees the
    // new one.
    if (Constants::CARDS_SYSTEM) Reprice(*hero);
  }
  totalHeroCount = static_cast<int>(
      std::count_if(listed.begin(), listed.end(), [](const HeroStatsPtr& hero) { return !hero->staging; }));
  std::vector<HeroStatsPtr> cards;
  for (const HeroStatsPtr& hero : listed) {
    if (GetsCard(*hero)) cards.push_back(hero);
  }
  return cards;
}

// The caller has to keep the whole returned vector, because destroying even one card drops the
// shared catalogue.
std::vector<std::unique_ptr<HeroSelectionTemplate>> HeroInformation::CreateOlderHeroList(const std::vector<HeroStatsPtr>& records) {
  std::vector<std::unique_ptr<HeroSelectionTemplate>> cards;
  const std::vector<HeroStatsPtr> heroes = BuildHeroList(records);
  for (size_t i = 0; i < heroes.size(); ++i) {
    cards.push_back(std::make_unique<HeroSelectionTemplate>());
    cards.back()->SetTemplate(heroes[i], static_cast<int>(i), false, heroes[i]->isNew);
  }
  // Each SetTemplate call above hands its hero to the lobby's lists, so the rows can be built only
  // after the loop.
  if (Constants::MULTIPLAYER_ON) {
    const NetworkedCatalogueServices& lobby = HeroSelectionTemplate::networked();
    lobby.createList(lobby.findLobbyScreen());
  }
  return cards;
}
