/*
 * Defines the static text fields, answers look-ups by key name and assembles the hero records. The
 * fields are expanded from the same key list as their declarations, so a key added there is
 * declared and defined together. The hero list holds the addresses of fields rather than texts, so
 * it is built once and stays valid when a language table overwrites them. SetHeroStrings must
 * therefore run after the fields are filled, and again after each change to them, or the records
 * keep the earlier language.
 */
#include "localization/Strings.h"

#include <array>

#include "localization/StringsFieldTable.h"

// The key list is expanded by whatever these two macros mean at the include, so both must be
// defined before it and removed after it.
#define STRINGS_TEXT(name) Text Strings::name;
#define STRINGS_STAT_ARRAY(name) SkillStatsArray Strings::name;
#include "localization/StringKeys.inc"
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY

std::shared_ptr<const HeroStringsByKey> Strings::HERO_STRINGS;
std::shared_ptr<const HeroStringsById> Strings::HERO_STRINGS_ID;
std::shared_ptr<const MapStringsArray> Strings::MAP_DESCRIPTIONS;
std::shared_ptr<const ItemStringsByNumber> Strings::ITEM_DESCRIPTIONV2;
std::shared_ptr<const ItemStringsArray> Strings::ITEM_DESCRIPTION;
std::shared_ptr<const EquipmentStringsArray> Strings::EQUIPMENT_DESCRIPTION;
std::shared_ptr<const ChestNames> Strings::CHEST_NAMES;
std::shared_ptr<const ArenaNames> Strings::ARENA_NAMES;

namespace {

// Addresses of one skill's three fields, dereferenced when a record is built and not when the list
// is.
struct SkillFields {
  const Text* name;
  const Text* description;
  const SkillStatsArray* stats;
};

struct HeroFields {
  // Serves as the key in HERO_STRINGS and as the first text of the record. It is a literal, so it
  // stays the same in every language.
  std::string_view displayKey;
  const Text* name;
  const Text* description;
  std::array<SkillFields, 4> skills;  // record order; index 3 is the ultimate
};

// SKILL_FIELDS(RAVAGER_LEAP) gives the addresses of SKILL_RAVAGER_LEAP_NAME, SKILL_RAVAGER_LEAP
// and SKILL_RAVAGER_LEAP_STATS; the description is the field without a suffix.
#define SKILL_FIELDS(stem) \
  SkillFields { &Strings::SKILL_##stem##_NAME, &Strings::SKILL_##stem, &Strings::SKILL_##stem##_STATS }
#define HERO_FIELDS(stem) &Strings::HEROES_##stem##_NAME, &Strings::HEROES_##stem##_DESCRIPTION

// Heroes 0 to 14 by number. The Crusader lists Blinding Light before Sweep, the reverse of field order.
const std::array<HeroFields, 15>& Heroes() {
  // A hero's position is its number in HERO_STRINGS_ID, so an entry inserted in the middle
  // renumbers those after it. Skill stems need not match the hero's stem: the Ghost Emperor's
  // begin with EMPEROR and the Shade Countess's with DARK_ELF.
  static const std::array<HeroFields, 15> heroes = {{
      {"Ravager",
       HERO_FIELDS(RAVAGER),
       {SKILL_FIELDS(RAVAGER_VICIOUS_SWING), SKILL_FIELDS(RAVAGER_LEAP), SKILL_FIELDS(RAVAGER_REGENERATION),
        SKILL_FIELDS(RAVAGER_POSSESSION)}},
      {"Crusader",
       HERO_FIELDS(CRUSADER),
       {SKILL_FIELDS(CRUSADER_BLINDING_LIGHT), SKILL_FIELDS(CRUSADER_SWEEP),
        SKILL_FIELDS(CRUSADER_LAY_ON_HANDS), SKILL_FIELDS(CRUSADER_EAGLE_FLIGHT)}},
      {"Soultaker",
       HERO_FIELDS(SOULTAKER),
       {SKILL_FIELDS(SOULTAKER_CALLED_SHOT), SKILL_FIELDS(SOULTAKER_HORNET_NEST),
        SKILL_FIELDS(SOULTAKER_RENDING_DASH), SKILL_FIELDS(SOULTAKER_SACRIFICIAL_DAGGER)}},
      {"Sand Queen",
       HERO_FIELDS(SAND_QUEEN),
       {SKILL_FIELDS(SAND_QUEEN_CLAIM_LIFE), SKILL_FIELDS(SAND_QUEEN_CURSE), SKILL_FIELDS(SAND_QUEEN_SUMMON),
        SKILL_FIELDS(SAND_QUEEN_BREATH_OF_THE_SANDS)}},
      {"Mind-Eater",
       HERO_FIELDS(MIND_EATER),
       {SKILL_FIELDS(MIND_EATER_PARASITE), SKILL_FIELDS(MIND_EATER_BLACK_HOLE),
        SKILL_FIELDS(MIND_EATER_HIVE_MIND), SKILL_FIELDS(MIND_EATER_DEVOUR_MIND)}},
      {"Sunbird",
       HERO_FIELDS(SUNBIRD),
       {SKILL_FIELDS(SUNBIRD_ENFLAME), SKILL_FIELDS(SUNBIRD_FIREWALL), SKILL_FIELDS(SUNBIRD_FLAME_OF_HOPE),
        SKILL_FIELDS(SUNBIRD_REBIRTH)}},
      {"Pill Bug",
       HERO_FIELDS(PILL_BUG),
       {SKILL_FIELDS(PILL_BUG_CHAKRAM), SKILL_FIELDS(PILL_BUG_FLASH_BOMB), SKILL_FIELDS(PILL_BUG_BURROW),
        SKILL_FIELDS(PILL_BUG_DWARVEN_FIREBOMB)}},
      {"Red Storm",
       HERO_FIELDS(RED_STORM),
       {SKILL_FIELDS(RED_STORM_CHARGE), SKILL_FIELDS(RED_STORM_CALADBOLG),
        SKILL_FIELDS(RED_STORM_PUSH_THROUGH), SKILL_FIELDS(RED_STORM_SHATTER_BLOW)}},
      {"Ghost Emperor",
       HERO_FIELDS(GHOST_EMPEROR),
       {SKILL_FIELDS(EMPEROR_CHI_BLAST), SKILL_FIELDS(EMPEROR_SPIRITFORM), SKILL_FIELDS(EMPEROR_INSPIRE),
        SKILL_FIELDS(EMPEROR_ETERNAL_ARMY)}},
      {"Shade Countess",
       HERO_FIELDS(SHADE_COUNTESS),
       {SKILL_FIELDS(DARK_ELF_POISON_BOLT), SKILL_FIELDS(DARK_ELF_HAIL_OF_ARROWS),
        SKILL_FIELDS(DARK_ELF_GHOST_STEP), SKILL_FIELDS(DARK_ELF_VOID_PORTAL)}},
      {"Electric Demon",
       HERO_FIELDS(ELECTRIC_DEMON),
       {SKILL_FIELDS(ELECTRIC_DEMON_CALL_LIGHTNING), SKILL_FIELDS(ELECTRIC_DEMON_STATIC_FIELD),
        SKILL_FIELDS(ELECTRIC_DEMON_DUST_DEVIL), SKILL_FIELDS(ELECTRIC_DEMON_REAP_THE_WHIRLWIND)}},
      {"Giant",
       HERO_FIELDS(GIANT),
       {SKILL_FIELDS(GIANT_SKILL1), SKILL_FIELDS(GIANT_SKILL2), SKILL_FIELDS(GIANT_SKILL3),
        SKILL_FIELDS(GIANT_SKILL4)}},
      {"Barbarian",
       HERO_FIELDS(BARBARIAN),
       {SKILL_FIELDS(BARBARIAN_SKILL1), SKILL_FIELDS(BARBARIAN_SKILL2), SKILL_FIELDS(BARBARIAN_SKILL3),
        SKILL_FIELDS(BARBARIAN_SKILL4)}},
      {"R77",
       HERO_FIELDS(R77),
       {SKILL_FIELDS(R77_SKILL1), SKILL_FIELDS(R77_SKILL2), SKILL_FIELDS(R77_SKILL3),
        SKILL_FIELDS(R77_SKILL4)}},
      {"Alice",
       HERO_FIELDS(ALICE),
       {SKILL_FIELDS(ALICE_SKILL1), SKILL_FIELDS(ALICE_SKILL2), SKILL_FIELDS(ALICE_SKILL3),
        SKILL_FIELDS(ALICE_SKILL4)}},
  }};
  return heroes;
}

#undef SKILL_FIELDS
#undef HERO_FIELDS

HeroStringsRef BuildHeroRecord(const HeroFields& hero) {
  std::vector<SkillStrings> skills;
  skills.reserve(hero.skills.size());
  for (const SkillFields& skill : hero.skills)
    skills.emplace_back(*skill.name, *skill.description, *skill.stats);
  return std::make_shared<const HeroStrings>(Text(hero.displayKey), *hero.name, *hero.description,
                                             std::move(skills));
}

}  // namespace

Text Strings::Get(std::string_view key) {
  // Chest names come first, so a chest key would hide a field of the same name. Before a table has
  // built the map this step is skipped.
  if (CHEST_NAMES) {
    const auto chest = CHEST_NAMES->find(key);
    if (chest != CHEST_NAMES->end()) return chest->second;
  }
  const StringsField* field = StringsFieldTable::Find(key);
  if (!field) return Text(key);
  // A known field that is not a text gives a null Text, while an unknown key comes back as itself:
  // "HERO_STRINGS" yields null, "NO_SUCH_KEY" yields "NO_SUCH_KEY".
  if (!field->text) return Text();
  return *field->text;
}

void Strings::SetHeroStrings() {
  auto byKey = std::make_shared<HeroStringsByKey>();
  for (const HeroFields& hero : Heroes()) (*byKey)[std::string(hero.displayKey)] = BuildHeroRecord(hero);
  // Must be assigned before the second map is filled, since that loop looks its records up through
  // HERO_STRINGS. Code that still holds the earlier pointer keeps the earlier records alive.
  HERO_STRINGS = byKey;

  auto byId = std::make_shared<HeroStringsById>();
  const auto& heroes = Heroes();
  // The look-up cannot miss, because the first map was filled from the same list. Number 3 finds
  // "Sand Queen", and both maps then share that one record.
  for (int number = 0; number < static_cast<int>(heroes.size()); ++number) {
    (*byId)[number] = HERO_STRINGS->find(heroes[number].displayKey)->second;
  }
  HERO_STRINGS_ID = byId;
}
