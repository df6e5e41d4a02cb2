// The team set-up of the match bootstrap: which heroes play on each side, where they are made,
// their slots, lanes and skins, and the levels and skill levels they enter the match with.
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "config/HeroStats.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "flow/AIStats.h"
#include "flow/Autoplay.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"
#include "units/SkillController.h"

namespace {

constexpr const char* kLogContext = "SceneInitializer";
constexpr const char* kTryHeroKey = "_TryHero";
// Serves as level and as skill points alike, and gives the six attribute steps from level 1 to 7.
constexpr int kTryHeroLevel = 7;
constexpr const char* kMarkerLayer = "Minimap";
using Objective = MapInfoLoader::PrimaryObjective;

// May be null, and the callers below test it: the team set-up then goes on with default values.
Profile* LiveProfileOrNull() { return Profile::instance(); }

// Hero numbers are indexes into Constants::heroNames, from 0 to its size less one.
bool ValidHeroNumber(int number) { return number >= 0 && number < static_cast<int>(Constants::heroNames.size()); }

// The unit name of a hero template: its record's sName, read from the record the template names.
std::string UnitNameOf(const Engine::Template& hero) {
  // The name is read from the template's description, so no unit has to be made to learn it. A
  // template without a readable record falls back to its own name.
  const Engine::Json& description = hero.description();
  const auto components = description.find("components");
  if (components == description.end() || !components->is_array()) return hero.name();
  for (const Engine::Json& component : *components) {
    if (component.value("type", "") != "AttributesController") continue;
    const Engine::Json fields = component.value("fields", Engine::Json::object());
    const std::string path = fields.value("heroStats", "");
    if (auto record = path.empty() ? nullptr : HeroStats::LoadPackaged(path)) return record->sName;
  }
  return hero.name();
}

}  // namespace

// Gathers the loader's global settings and the profile's figures into one value for TeamRules. The
// streak is signed: three wins in a row and no losses give 3, two losses give -2.
TeamRules::MatchKind SceneInitializer::CurrentMatchKind() const {
  TeamRules::MatchKind kind;
  kind.quick = MapInfoLoader::isQuickMatch;
  kind.arena = MapInfoLoader::isArenaMatch;
  kind.arenaLadder = MapInfoLoader::isArenaPVPMatch;
  kind.stageId = MapInfoLoader::id;
  kind.objective = MapInfoLoader::primaryObjective;
  kind.arenaProgression = arenaProgression_;
  if (Profile* profile = LiveProfileOrNull()) {
    kind.streak = profile->winStreak() - profile->loseStreak();
    kind.prematchCount = profile->prematchCount();
  }
  return kind;
}

// Reads blue hero 0, so it is meaningful only once that hero has been made and prepared. Before
// that the answer is 1.
int SceneInitializer::GetPlayerHeroLevel() const {
  if (!aiStats || aiStats->blueHeroes.empty() || !aiStats->blueHeroes.front()) return 1;
  return aiStats->blueHeroes.front()->levelCurrent;
}

int SceneInitializer::GetPlayerHeroRange(int lower, int higher) const {
  const int level = GetPlayerHeroLevel();
  const auto [low, high] = TeamRules::RangeBounds(level, lower, higher);
  // The two bounds can arrive in either order, so they are sorted before the draw.
  return TeamRules::RangeLevel(level, lower, higher, GameRandom::Range(std::min(low, high), std::max(low, high)));
}

// Slot 0 is the player's saved hero, or number 0 without a profile. With several heroes allowed,
// the red team's size decides the rest: three red entries give three slots. This must run before
// CheckAiHeroes, which adds allies to the list and avoids the numbers in it.
void SceneInitializer::BuildHeroSlots() {
  ClearSelections();
  HeroSlot.clear();
  Profile* profile = LiveProfileOrNull();
  auto saved = [profile](const std::string& key) { return profile ? profile->RestoreInt(key) : 0; };
  HeroSlot.push_back(static_cast<uint8_t>(saved(SaveKey::PLAYER_HERO_1)));
  if (!Constants::USE_MULTI_HEROES) return;
  const size_t red = MapInfoLoader::enemyHeroes ? MapInfoLoader::enemyHeroes->size() : 0;
  if (red > 1) HeroSlot.push_back(static_cast<uint8_t>(saved(SaveKey::PLAYER_HERO_2)));
  if (red > 2) HeroSlot.push_back(static_cast<uint8_t>(saved(SaveKey::PLAYER_HERO_3)));
}

// A missing template aborts the set-up and still returns null, so callers have to stop on null
// themselves.
SceneInitializer::TemplatePtr SceneInitializer::LoadHeroTemplate(const std::string& name) {
  TemplatePtr hero = Engine::Resources::LoadTemplate("Heroes/" + name);
  if (!hero) Abort("the hero template \"Heroes/" + name + "\"");
  return hero;
}

std::string SceneInitializer::DrawHeroName(bool boss, const std::vector<std::string>& taken) {
  const auto names = [boss](int index) {
    return std::string(boss ? Constants::bossNames[static_cast<size_t>(index)] : Constants::heroNames[static_cast<size_t>(index)]);
  };
  const int count = static_cast<int>(boss ? Constants::bossNames.size() : Constants::heroNames.size());
  // A draw is compared by unit name, because the taken list holds the names UnitNameOf gives and
  // not those of the templates. A number whose template does not load is refused too.
  auto accept = [&](int index) {
    const TemplatePtr hero = Engine::Resources::LoadTemplate("Heroes/" + names(index));
    return hero && std::find(taken.begin(), taken.end(), UnitNameOf(*hero)) == taken.end();
  };
  bool gaveUp = false;
  // DrawUntil can give up, and its index is then used all the same: a repeated hero is preferred
  // to an empty place.
  const int index = TeamRules::DrawUntil(count, [count] { return GameRandom::Range(0, count); }, accept, gaveUp);
  if (gaveUp) {
    Engine::Debug::Log("no other " + std::string(boss ? "boss" : "hero") + " left for a random entry: " + names(index) +
                           " plays twice",
                       kLogContext);
  }
  return names(index);
}

void SceneInitializer::CheckAiHeroes() {
  redTemplates_.clear();
  redNames_.clear();
  if (!MapInfoLoader::enemyHeroes) return;
  // Each entry adds one template and one name or ends the loop, so redTemplates_ keeps the order
  // of enemyHeroes. PrepareRedHero and SetTeamLevels rely on this when they look up an entry by
  // index.
  for (size_t i = 0; i < MapInfoLoader::enemyHeroes->size() && !aborted_; ++i) {
    const HeroConfig& entry = *(*MapInfoLoader::enemyHeroes)[i];
    const bool random = entry.id == "random", boss = entry.id == "randomboss";
    // The names gathered so far are passed along, so a random entry avoids the heroes of the
    // entries before it.
    const std::string name = random || boss ? DrawHeroName(boss, redNames_) : entry.id;
    const TemplatePtr hero = LoadHeroTemplate(name);
    if (!hero) return;
    redTemplates_.push_back(hero);
    redNames_.push_back(UnitNameOf(*hero));
    // Entry 0 faces the player's own hero and needs no ally. With three red entries, entries 1 and
    // 2 each draw one, filling the blue side to three.
    if (i == 0 || Constants::USE_MULTI_HEROES) continue;
    // One hero of the player's own: the computer fills the other blue slots.
    int count = static_cast<int>(Constants::heroNames.size());
    bool gaveUp = false;
    const int ally = TeamRules::DrawUntil(
        count, [count] { return GameRandom::Range(0, count); },
        [this](int number) { return std::find(HeroSlot.begin(), HeroSlot.end(), number) == HeroSlot.end(); }, gaveUp);
    HeroSlot.push_back(static_cast<uint8_t>(ally));
  }
}

// Turns hero numbers into templates. It follows CheckAiHeroes, whose allies are part of HeroSlot
// in the default case.
void SceneInitializer::CollectBlueTemplates() {
  blueTemplates_.clear();
  std::vector<int> numbers;
  switch (MapInfoLoader::primaryObjective) {
    case Objective::tutorial: {
      const int character = Constants::defaultCharacterId();
      // The tutorial keeps the default character only if it is 9 or 1. Any other becomes hero 0.
      numbers.push_back(character == 9 || character == 1 ? character : 0);
      break;
    }
    case Objective::tryHero: {
      Profile* profile = LiveProfileOrNull();
      // With no saved choice the number is -1, which fails the test below, leaves the list empty
      // and ends in Abort.
      numbers.push_back(profile ? profile->RestoreInt(kTryHeroKey, -1) : -1);
      break;
    }
    default:
      for (uint8_t number : HeroSlot) numbers.push_back(number);
  }
  // The slots keep their numbers so that each record takes its slot's hero number.
  HeroSlot.clear();
  // A template and its number are added together or not at all. If the middle one of 4, 200 and 2
  // is invalid, both lists hold two entries, for 4 and 2, and index 1 still means the same hero in
  // each.
  for (int number : numbers) {
    if (!ValidHeroNumber(number)) {
      Engine::Debug::LogError("ADICIONAR O PERSONAGEM NO SWITCH DE SELECAO", kLogContext);
      continue;
    }
    const TemplatePtr hero = LoadHeroTemplate(std::string(Constants::heroNames[static_cast<size_t>(number)]));
    if (!hero) return;
    blueTemplates_.push_back(hero);
    HeroSlot.push_back(static_cast<uint8_t>(number));
  }
  if (blueTemplates_.empty()) Abort("a hero for the player");
}

// Shared by heroes and minions. Only the "Graphics" child is scaled, so the scale of the root
// object stays as the template has it.
void SceneInitializer::PrepareUnitObject(Engine::GameObject& object) {
  if (Engine::Transform* graphics = object.transform()->Find("Graphics")) {
    graphics->SetLocalScale(graphics->localScale() * scaleModifier);
  }
  // The minimap marker is for the minimap's eyes only, not the match camera's.
  if (Engine::Transform* marker = object.transform()->Find("x_minimap")) {
    marker->gameObject()->SetLayer(Engine::LayerMask::NameToLayer(kMarkerLayer));
  }
  AddIgnoreCollision(object.GetComponent<Engine::Collider>());
}

// Makes one unit and enters it in both aiStats and the team list. The aiStats lists are written by
// index, so they must already be long enough.
AttributesController* SceneInitializer::CreateHero(const TemplatePtr& hero, Engine::Vector3 at, bool blue, size_t index) {
  Engine::GameObject* object = Engine::Object::Instantiate(hero.get(), at, Engine::Quaternion::identity());
  auto* unit = object ? object->GetComponent<AttributesController>() : nullptr;
  if (!unit) {
    // An object without the unit component is of no use to the match and is destroyed before the
    // abort.
    if (object) Engine::Object::Destroy(object);
    Abort("a unit in the hero template \"" + hero->path() + "\"");
    return nullptr;
  }
  PrepareUnitObject(*object);
  if (Engine::Transform* marker = object->transform()->Find("x_minimap")) {
    // xMap holds the blue side's colour first and the red side's second, so it is used only when
    // it has both.
    if (auto* renderer = marker->GetComponent<Engine::MeshRenderer>(); renderer && xMap.size() > 1) {
      renderer->material()->SetColor(xMap[blue ? 0 : 1]);
    }
  }
  // Heroes are made inactive, so their preparation is done on sleeping objects.
  object->SetActive(false);
  (blue ? aiStats->blueHeroes : aiStats->redHeroes)[index] = unit;
  (blue ? Heroes01 : Heroes02).emplace_back(object);
  ApplyGlobalBuff(object);
  return unit;
}

void SceneInitializer::CreateHeroes() {
  // Starts the sum of the blue levels that PrepareBlueHero adds to and SetTeamLevels divides into
  // an average.
  totalHeroesLevel = 0;
  for (size_t i = 0; i < blueTemplates_.size() && !aborted_; ++i) {
    AttributesController* blue = CreateHero(blueTemplates_[i], kBlueCreation, true, i);
    if (!blue) return;
    // The blue hero is prepared before its red counterpart is made: ChooseRedSkin looks at the
    // first blue hero.
    PrepareBlueHero(*blue, i);
    // Red heroes are made in pairs with blue ones, so a red entry without a blue hero of the same
    // index creates nothing.
    if (i >= redTemplates_.size()) continue;
    AttributesController* red = CreateHero(redTemplates_[i], kRedCreation, false, i);
    if (!red) return;
    PrepareRedHero(*red, i);
  }
}

void SceneInitializer::PrepareBlueHero(AttributesController& unit, size_t index) {
  const Objective objective = MapInfoLoader::primaryObjective;
  // The level is set before the stats are loaded, so that LoadHeroStats already finds level 1.
  if (objective == Objective::tutorial) unit.levelCurrent = 1;
  unit.LoadHeroStats(true);
  // The record takes the hero number of its slot, and SeedSkillLevels below compares that number
  // with the default character.
  if (unit.heroStats && objective != Objective::tutorial && index < HeroSlot.size()) unit.heroStats->AutoID = HeroSlot[index];
  unit.SetLayers("BlueSide");
  // Blue slots count 1, 2, 3 and red ones -1, -2, -3, so the sign tells the side and zero is not
  // used.
  unit.heroSlot = static_cast<int>(index) + 1;
  if (objective == Objective::tryHero) {
    unit.levelCurrent = kTryHeroLevel;
    // A level 7 hero has risen six times, hence one step fewer than the level.
    for (int step = 1; step < kTryHeroLevel; ++step) unit.IncreaseAttributes();
    unit.skillPoints = kTryHeroLevel;
    SpendByComputerCycle(unit);
  } else if (objective != Objective::tutorial) {
    const int level = unit.levelCurrent;
    SeedSkillLevels(unit);
    // The player's own heroes rise by their own level and take the saved skills: level 5 means
    // four attribute steps and five points. An ally run by the computer gets its level from the
    // stage entry and the player's level instead.
    if (index == 0 || Constants::USE_MULTI_HEROES) {
      for (int step = 1; step < level; ++step) unit.IncreaseAttributes();
      unit.skillPoints = unit.levelCurrent;
      TakeSavedSkillLevels(unit);
    } else {
      const auto& entry = *(*MapInfoLoader::enemyHeroes)[index];
      // GetPlayerHeroLevel reads blue hero 0, which the loop in CreateHeroes has prepared before
      // any ally.
      unit.SetLevel(TeamRules::BlueAllyLevel(CurrentMatchKind(), entry.level, GetPlayerHeroLevel(),
                                             [this](int a, int b) { return GetPlayerHeroRange(a, b); }));
      unit.skillPoints = unit.levelCurrent;
      SpendByComputerCycle(unit);
    }
  }
  // The draw decides which of heroes 1 and 2 takes lane 1. With 0 hero 1 does and hero 2 goes to
  // lane 2, and with 1 they change places. Hero 0 gets no lane here.
  if (index > 0) unit.LaneNumber = static_cast<int>(index) - 1 == blueLaneDraw_ ? 1 : 2;
  totalHeroesLevel += static_cast<float>(unit.levelCurrent);
}

void SceneInitializer::SeedSkillLevels(AttributesController& unit) const {
  Profile* profile = LiveProfileOrNull();
  const int level = unit.levelCurrent;
  // Nothing is seeded for a locked hero, for the default character, or without a record or
  // profile.
  if (!profile || !unit.heroStats || !unit.heroStats->unlocked() || level < 1 ||
      unit.heroStats->AutoID == Constants::defaultCharacterId())
    return;
  const std::string prefix = unit.sName + SaveKey::HERO_SKILL_LEVEL_PREFIX;
  bool seeded = false;
  // Only a missing key is written, so skills already raised by the player are not set back to 1.
  // The second skill is given from level 2 on.
  if (!profile->HasKey(prefix + "0")) {
    profile->Save(prefix + "0", 1, true);
    seeded = true;
  }
  if (level >= 2 && !profile->HasKey(prefix + "1")) {
    profile->Save(prefix + "1", 1, true);
    seeded = true;
  }
  if (seeded) unit.SaveXpLevel();
}

void SceneInitializer::TakeSavedSkillLevels(AttributesController& unit) const {
  auto* skills = unit.GetComponent<SkillController>();
  Profile* profile = LiveProfileOrNull();
  if (!skills || !profile) return;
  for (int slot = 0; slot < SkillSlots::kSlots; ++slot) {
    // Saved levels replace those of the template, and each is paid for from the points. At level 5
    // with saved levels adding up to 4, one point is left to spend.
    const int saved = profile->RestoreInt(unit.sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + std::to_string(slot));
    skills->skillLevels[static_cast<size_t>(slot)] = saved;
    unit.skillPoints -= saved;
  }
}

void SceneInitializer::SpendByComputerCycle(AttributesController& unit) {
  auto* skills = unit.GetComponent<SkillController>();
  if (!skills) return;
  // The points are not allowed below zero before they go to the cycle. What it buys is added to
  // the levels already there, and the points are then cleared, so nothing is left over.
  const auto bought = TeamRules::ComputerSkillCycle(std::max(0, unit.skillPoints));
  for (size_t slot = 0; slot < bought.size(); ++slot) skills->skillLevels[slot] += bought[slot];
  unit.skillPoints = 0;
}

// Sets up everything but the level, which SetTeamLevels gives later because it depends on the
// average of the whole blue team.
void SceneInitializer::PrepareRedHero(AttributesController& unit, size_t index) {
  const HeroConfig& entry = *(*MapInfoLoader::enemyHeroes)[index];
  unit.LoadHeroStats(false);
  unit.SetLayers("RedSide");
  unit.heroSlot = -(static_cast<int>(index) + 1);
  // A quick match uses the red heroes as their templates have them: the stage's extra attributes
  // and skills are left out.
  if (!MapInfoLoader::isQuickMatch) {
    if (entry.attributes) {
      const auto& bonus = *entry.attributes;
      unit.AddHeroAttributes({bonus.HP, bonus.Damage, bonus.Armor, bonus.Move, bonus.Ability, bonus.Range});
    }
    ReplaceSkills(unit, index);
  }
  ChooseRedSkin(unit, index);
  // Hero 0 gets a waypoint in place of a lane. The others share lanes 1 and 2 by the red draw, in
  // the same way as on the blue side.
  if (index == 0) unit.laneWayPoint = 1;
  else unit.LaneNumber = static_cast<int>(index) - 1 == redLaneDraw_ ? 1 : 2;
}

void SceneInitializer::ReplaceSkills(AttributesController& unit, size_t index) const {
  const HeroConfig& entry = *(*MapInfoLoader::enemyHeroes)[index];
  auto* skills = unit.GetComponent<SkillController>();
  if (!entry.newSkills || !skills) return;
  for (const auto& replacement : *entry.newSkills) {
    Engine::TemplateRef skill(Engine::Resources::LoadTemplate("Skills/" + replacement.prefabName));
    // An index outside the slots or a skill that does not load is skipped, and the hero keeps its
    // template's skill there.
    if (replacement.index < 0 || replacement.index >= SkillSlots::kSlots || !skill) {
      if (Vantiry::DebugU::enabled()) {
        for (int times = 0; times < 3; ++times)
          Engine::Debug::Log(unit.sName + " SKILL NO FOUND: Skills/" + replacement.prefabName, kLogContext);
      }
      continue;
    }
    skills->skillTemplates[static_cast<size_t>(replacement.index)] = skill;
  }
}

void SceneInitializer::ChooseRedSkin(AttributesController& unit, size_t index) const {
  const HeroConfig& entry = *(*MapInfoLoader::enemyHeroes)[index];
  // Outside the arena, and in its ladder, the entry names the skin. Only a plain arena match
  // leaves it to ArenaSkin.
  if (!MapInfoLoader::isArenaMatch || MapInfoLoader::isArenaPVPMatch) {
    unit.SetSkinIndex(entry.skinID);
    return;
  }
  const int skins = unit.heroStats ? unit.heroStats->numberOfSkins() : 1;
  std::optional<int> mirror;
  const auto* player = Heroes01.empty() || !Heroes01.front() ? nullptr : Heroes01.front()->GetComponent<AttributesController>();
  // When the player's hero and this one share a name, the player's saved skin goes to ArenaSkin as
  // well, so that it can take it into account.
  if (Profile* profile = LiveProfileOrNull(); player && profile && player->sName == unit.sName) {
    mirror = profile->RestoreInt(unit.sName + SaveKey::SKIN_ID);
  }
  unit.SetSkinIndex(TeamRules::ArenaSkin(skins, mirror, [](int min, int max) { return GameRandom::Range(min, max); }));
}

void SceneInitializer::SetTeamLevels() {
  // Turns the sum into an average in place: levels 7, 4 and 4 make 15 and then 5. It must run
  // once, after all blue heroes are prepared, as a second call would divide again.
  if (!Heroes01.empty()) totalHeroesLevel /= static_cast<float>(Heroes01.size());
  // Drawn once and kept, so the minions of both sides are levelled from the same value.
  minionsArenaLevel = GetPlayerHeroRange(3, -1);
  const TeamRules::MatchKind kind = CurrentMatchKind();
  // The fraction is dropped: an average of 5.67 counts as 5.
  const int average = static_cast<int>(totalHeroesLevel);
  const auto near = [this](int a, int b) { return GetPlayerHeroRange(a, b); };
  for (size_t i = 0; i < Heroes02.size(); ++i) {
    auto* unit = Heroes02[i] ? Heroes02[i]->GetComponent<AttributesController>() : nullptr;
    if (!unit) continue;
    const HeroConfig& entry = *(*MapInfoLoader::enemyHeroes)[i];
    // Red levels depend on the blue average and on the player's level, so they can be settled only
    // now. The points follow the level just set.
    unit->SetLevel(TeamRules::RedHeroLevel(kind, entry.level, average, GetPlayerHeroLevel(), near));
    unit->skillPoints = unit->levelCurrent;
  }
  // Under --autoplay the player leads nobody: blue hero 0 runs its brain like every other hero.
  if (!Heroes01.empty() && Heroes01.front() && !Autoplay::enabled()) {
    if (auto* player = Heroes01.front()->GetComponent<AttributesController>()) player->isPlayer = true;
  }
  // Uses the average with its fraction: 17 levels over three heroes give 5.67 and a bonus of 28,
  // where the whole number 5 would give 25.
  if (MapInfoLoader::isQuickMatch) MapInfoLoader::victoryBonus = static_cast<int>(totalHeroesLevel * 5);
}

// Makes all minions of the match in advance. It belongs after SetTeamLevels, since SetMinionLevel
// reads the average and minionsArenaLevel settled there.
bool SceneInitializer::CreateMinionPool() {
  const TemplatePtr red = Engine::Resources::LoadTemplate("Minions/" + MapInfoLoader::enemyMinionMeleeId);
  const TemplatePtr blue = Engine::Resources::LoadTemplate("Minions/" + MapInfoLoader::minionMeleeId);
  if (!red || !blue) {
    // Names the template that failed to load. If both did, the red one is named.
    Abort("the minion template \"Minions/" + (red ? MapInfoLoader::minionMeleeId : MapInfoLoader::enemyMinionMeleeId) + "\"");
    return false;
  }
  // A negative total gives an empty pool. Without the bound the cast to size_t would turn it into
  // a huge number.
  const size_t pool = static_cast<size_t>(std::max(0, TotalMinionsPerTeam));
  // The lists get their full length first, because CreateMinion writes into them by index.
  aiStats->redMinions.assign(pool, nullptr);
  aiStats->blueMinions.assign(pool, nullptr);
  for (size_t i = 0; i < pool; ++i) {
    if (!CreateMinion(red, true, i) || !CreateMinion(blue, false, i)) return false;
  }
  return true;
}

// Follows the same path as CreateHero, but the unit waits at kMinionPark and its object is not
// made inactive here.
AttributesController* SceneInitializer::CreateMinion(const TemplatePtr& minion, bool red, size_t index) {
  Engine::GameObject* object = Engine::Object::Instantiate(minion.get(), kMinionPark, Engine::Quaternion::identity());
  auto* unit = object ? object->GetComponent<AttributesController>() : nullptr;
  if (!unit) {
    if (object) Engine::Object::Destroy(object);
    Abort("a unit in the minion template \"" + minion->path() + "\"");
    return nullptr;
  }
  PrepareUnitObject(*object);
  object->SetName(red ? "MinionRed" : "MinionBlue");
  // Levelled before the match wakes its units, a pool unit is already a minion: as the default
  // kind it would rise as a hero, with the hero's effect and a nameless ally's level-up banner.
  unit->characterType = CharacterType::Minion;
  SetMinionLevel(*unit, red);
  (red ? aiStats->redMinions : aiStats->blueMinions)[index] = unit;
  ApplyGlobalBuff(object);
  return unit;
}

// Blue minions get a level in every case. For red ones the rule may return none, and the
// template's level then stands.
void SceneInitializer::SetMinionLevel(AttributesController& unit, bool red) const {
  const TeamRules::MatchKind kind = CurrentMatchKind();
  const int average = static_cast<int>(totalHeroesLevel);
  if (!red) {
    unit.SetLevel(TeamRules::BlueMinionLevel(kind, average, minionsArenaLevel, MapInfoLoader::minionLevel));
    return;
  }
  if (const auto level = TeamRules::RedMinionLevel(kind, average, minionsArenaLevel, MapInfoLoader::enemyMinionLevel)) {
    unit.SetLevel(*level);
    return;
  }
  // A negative stage level keeps the template's level and all but takes the minion's damage away.
  unit.damage = 0.1f;
  // The damage was written directly and not through SetLevel, so it has to be refreshed here.
  unit.RefreshDamage();
}
