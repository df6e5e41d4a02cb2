#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SkillScriptFixture.h"
#include "config/Constants.h"
#include "localization/Strings.h"
#include "localization/tables/StringsEN.h"
#include "skills/SkillScript.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"

namespace {

// Every hero template that carries its skills: each slot's cooldowns are the ones its skill's
// Cooldown line tells the player, one per level (8, and 6 for the ultimate), and an aimed skill
// has its aiming marker.
class SkillCooldownDataTest : public SkillScriptFixture {
 protected:
  // The fifteen heroes' templates; the bosses beside them share their heroes' skills and texts.
  static std::vector<std::string> HeroTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedContentDir() + "/resources/Heroes")) {
      const std::string name = entry.path().stem().string();
      if (std::stoi(name.substr(0, 2)) <= static_cast<int>(Constants::heroNames.size())) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<float> Seconds(const SkillStatsStrings& line) {
    std::vector<float> values;
    for (const Text& text : *line.SkillStatValues) values.push_back(std::stof(text.str()));
    return values;
  }
};

TEST_F(SkillCooldownDataTest, EverySlotCoolsDownAsItsCooldownLineSays) {
  StringsEN::LoadLanguage();
  int heroesWithKits = 0;
  for (const std::string& name : HeroTemplates()) {
    AttributesController* hero = SpawnUnit("Heroes/" + name, "", {});
    ASSERT_TRUE(hero);
    if (!hero->GetComponent<SkillController>()) continue;
    ++heroesWithKits;
    hero->characterType = CharacterType::Hero;
    hero->AwakeCharacter();
    const int id = std::stoi(name.substr(0, 2)) - 1;
    const auto& record = Strings::HERO_STRINGS_ID->at(id);
    auto* skills = hero->GetComponent<SkillController>();
    for (int slot = 0; slot < 4; ++slot) {
      SCOPED_TRACE(name + " slot " + std::to_string(slot));
      if (!skills->skillTemplates[slot]) continue;  // a hero whose kit is still being filled
      ASSERT_TRUE(skills->skillObjects[slot]);
      auto* script = skills->skillObjects[slot]->GetComponent<SkillScript>();
      ASSERT_TRUE(script);
      const auto& lines = *record->SkillsDescriptions[slot].SkillStats;
      EXPECT_EQ(lines.front().SkillStatName.str(), Strings::SKILL_EFFECT_COOLDOWN.str());
      EXPECT_EQ(script->cooldown, Seconds(lines.front()));
      EXPECT_EQ(script->cooldown.size(), slot == 3 ? 6u : 8u);
      // An aimed skill shows the player where it lands.
      EXPECT_TRUE(!skills->skillScripts[slot]->isAimable() || skills->skillScripts[slot]->feedbackArea);
    }
  }
  EXPECT_GE(heroesWithKits, 1);
}

}  // namespace
