// One set of checks over the Portuguese, Spanish, French and German tables, each against the English
// table: every key set, placeholders and markup as in English, English only where the table keeps it,
// the quoted texts to the letter, the shared stat values and record layouts, and reloads that leave
// nothing of the previous language. A language whose table has not landed yet loads English; its
// cases are skipped.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/AboutInfo.h"
#include "localization/LanguageTables.h"
#include "localization/StoreReset.h"
#include "localization/TextStoreDump.h"
#include "localization/tables/StringsEN.h"

namespace {

using Engine::OrderedJson;
using Quoted = std::pair<std::string_view, std::string_view>;  // a key (or chest key) and its exact text

struct TableCase {
  Language language;
  // Keys whose text is the English table's; unset while the table's list is not written down here.
  std::optional<std::set<std::string_view>> englishKeys;
  std::vector<Quoted> quoted;
  // Keys whose line breaks, edge blanks or tags the table changes on purpose.
  std::set<std::string_view> ownMarkup;
  const char* otherTable;  // loaded between two loads of this one
};

const std::set<std::string_view> kHeroNamesKeptInEnglish = {
    "HEROES_RAVAGER_NAME",   "HEROES_CRUSADER_NAME",       "HEROES_SOULTAKER_NAME",      "HEROES_SAND_QUEEN_NAME",
    "HEROES_MIND_EATER_NAME", "HEROES_SUNBIRD_NAME",        "HEROES_PILL_BUG_NAME",       "HEROES_RED_STORM_NAME",
    "HEROES_GHOST_EMPEROR_NAME", "HEROES_SHADE_COUNTESS_NAME", "HEROES_ELECTRIC_DEMON_NAME", "HEROES_R77_NAME",
    "HEROES_ALICE_NAME",     "HEROES_ALICE_DESCRIPTION",   "ETECETERA_ASK_REVIEW_MESSAGE"};

std::set<std::string_view> With(std::set<std::string_view> keys) {
  keys.insert(kHeroNamesKeptInEnglish.begin(), kHeroNamesKeptInEnglish.end());
  return keys;
}

const std::vector<TableCase>& Cases() {
  static const std::vector<TableCase> cases = {
      {Language::PTBR,
       With({"SKILL_EFFECT_HP", "SKILL_EFFECT_MAX_HP", "SKILL_PILL_BUG_CHAKRAM_NAME", "SKILL_RED_STORM_CALADBOLG_NAME",
             "LOADING_MISSION_TUTORIAL", "MENU_WEBSITE", "MENU_MENU", "MENU_ARENAS", "MENU_ARENA", "MENU_POWERUPS",
             "POSTMATCH_XP", "POSTMATCH_TOTAL", "ACHIEVEMENT_BLITZKRIEG", "ACHIEVEMENT_MINIONS_4", "POPUP_OK",
             "MULTIPLAYER_MAX", "MAP_QUICKMATCH_NAME", "MAP_TUTORIAL_NAME", "ITEM_FIRE_STAFF_NAME"}),
       {{"CULTURE_NAME", "pt-BR"},
        {"GOLD", "ouro"},
        {"CRYSTALS", "Cristais"},
        {"MENU_STAGE", "Fase {0}"},
        {"POPUP_RECEIVED", "Você recebeu {0}!"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Obtenha {0}-{1} cartas para {2} heróis:"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Bônus de velocidade de ressurgimento: {0}s"},
        {"MENU_GET_MORE", "Mais\n# @"},
        {"MENU_GET_MORE_PREMIUM", "Mais\n#"},
        {"POPUP_FREE_CRYSTAL", "Grátis @"},
        {"MENU_HERO_UNLOCKED", "PARABÉNS!\nHERÓI DESBLOQUEADO"},
        {"TUTO_INTERFACE_SKIN2", "Desbloqueie a sua primeira aparência de [00FF00]Graça[-]!"},
        {"TUTO_WELCOME", "Bem vindo ao [#00FF00]Brightmarch[#FFFFFF]!"},
        {"FEEDBACK_SUCCESS_REVIEW",
         "[b]Por favor nos ajude a manter as atualizações, [F3BF19FF]avalie {0}[-] na [F3BF19FF]{1}![-]"},
        {"SKILL_EFFECT_COOLDOWN", "Recarga"},
        {"SKILL_EFFECT_SKILL_COOLDOWNS", "Recarga"},
        {"FREE_CHEST", "Baú Gratuito"},
        {"BASIC_CHEST", "Baú Básico"},
        {"GOLD_CHEST", "Baú de Ouro"},
        {"BADGE_CHEST", "Baú de Emblemas"},
        {"GEM_GOLD_CHEST", "Baú Dourado"}},
       {},
       "SPANISH"},
      {Language::SPANISH,
       With({"SKILL_EFFECT_HP", "SKILL_EFFECT_MAX_HP", "SKILL_PILL_BUG_CHAKRAM_NAME", "SKILL_RED_STORM_CALADBOLG_NAME",
             "SKILL_BARBARIAN_SKILL1_NAME", "SKILL_BARBARIAN_SKILL2_NAME", "SKILL_R77_SKILL3_NAME", "SKILL_R77_SKILL3",
             "SKILL_R77_SKILL4", "HEROES_GIANT_NAME", "MENU_MINION", "LOADING_MISSION_TUTORIAL", "MENU_UNLOCKNOW",
             "MENU_ARENAS", "MENU_POWERUPS", "POSTMATCH_XP", "POSTMATCH_TOTAL", "ACHIEVEMENT_BLITZKRIEG",
             "ACHIEVEMENT_MINIONS_4", "POPUP_OK", "POPUP_SEND", "MULTIPLAYER_MAX", "ANDROID_DATE_TIME_WARN_NO",
             "MAP_QUICKMATCH_NAME", "MENU_ARENA", "MENU_RANKING", "SYNERGY_NEUTRAL"}),
       {{"CULTURE_NAME", "es-ES"},
        {"MENU_STAGE", "Fase {0}"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Obtener {0}-{1} tarjetas de {2} héroes:"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Bonus de velocidad de resurgimiento: {0}s"},
        {"MENU_GET_MORE", "Más\n# @"},
        {"MENU_GET_MORE_PREMIUM", "Más\n#"},
        {"POPUP_FREE_CRYSTAL", "Gratis @"},
        {"TUTO_LESSON_WALK", "[#00FF00]Haz clic y arrastra[#FFFFFF] para mover a tu Héroe."},
        {"MENU_EVOLVE_YOUR_TEAM", "[F5AF00]Evolucionar su equipo![-]"},
        {"FEEDBACK_SUCCESS_REVIEW",
         "[b]Por favor ayúdanos a mantener las actualizaciones, [F3BF19FF]evalúa {0}[-] en [F3BF19FF]{1}![-]"},
        {"PM_MINIONS_KILLED", " Soldados muertos"},
        {"MENU_LEVEL", "Nivel "},
        {"SKILL_EFFECT_COOLDOWN", "Recarga"},
        {"SKILL_EFFECT_SKILL_COOLDOWNS", "Recarga"},
        {"SKILL_EFFECT_DAMAGE", "Daño"},
        {"FREE_CHEST", "Cofre Gratis"},
        {"BASIC_CHEST", "Cofre Básico"},
        {"GOLD_CHEST", "Cofre de Oro"},
        {"BADGE_CHEST", "Coffre de Insignias"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {},
       "PTBR"},
      {Language::FRENCH,
       std::nullopt,
       {{"CULTURE_NAME", "fr-FR"},
        {"MENU_STAGE", "Phase {0}"},
        {"HUD_LV", "Niv."},
        {"MENU_LEVEL", "Niveau "},
        {"MENU_OFF", "{0}% de réduction!"},
        {"IAP_DISCOUNT", "% de remise"},
        {"MENU_GET_MORE", "Obtenir\n# @"},
        {"POPUP_LEVELUPFASTER", "Niveau Up Faster"},
        {"STATS_PERMANENT_EQUIPMENT", "Permanent pendant le match"},
        {"MAP_QUICKMATCH_NAME", "parties rapides"},
        {"MAP_TUTORIAL_NAME", "didacticiel"},
        {"MAP_14_NAME", "14.  Tanks"},
        {"FREE_CHEST", "Coffre Libre"},
        {"BASIC_CHEST", "Coffre de Base"},
        {"GOLD_CHEST", "Coffre Doré"},
        {"BADGE_CHEST", "Coffre Badge"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {"FEEDBACK_DESC", "TUTO_LESSON_SYNERGY"},
       "GERMAN"},
      {Language::GERMAN,
       std::nullopt,
       {{"CULTURE_NAME", "de-DE"},
        {"MENU_STAGE", "Phase {0}"},
        {"HUD_LV", "Lvl"},
        {"MENU_OFF", "{0}% Rabatt!"},
        {"IAP_DISCOUNT", " % Rabatt"},
        {"STATS_PERMANENT_EQUIPMENT", "Permanent während des Spiels"},
        {"MAP_14_NAME", "14.  Tanks"},
        {"MAP_15_NAME", "15.  Boss: Revolution"},
        {"MAP_24_NAME", "24. Invasion"}},
       {"IAP_DISCOUNT"},
       "FRENCH"},
  };
  return cases;
}

std::optional<Language> LanguageNamed(std::string_view name) {
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    if (info.name == name) return info.language;
  return std::nullopt;
}

void Load(Language language) { LanguageTables::Find(language)->load(); }

OrderedJson FreshLoad(Language language) {
  ResetStore();
  Load(language);
  return TextStoreDump::ToJson();
}

// What a text carries besides its words.
struct Markup {
  std::vector<std::string> placeholders;
  int unclosedColours = 0;  // [RRGGBB] and [RRGGBBAA] tags minus "[-]"
  bool spriteColours = false;  // "[#RRGGBB]"
  int bold = 0, underline = 0, gold = 0, crystal = 0, breaks = 0;
  bool leadingBlank = false, trailingBlank = false;

  bool operator==(const Markup&) const = default;
};

int Count(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

Markup MarkupOf(const std::string& text) {
  static const std::regex placeholder(R"(\{[0-9]\})"), colour(R"(\[([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\])"),
      sprite(R"(\[#[0-9A-Fa-f]{6}\])"), gold(R"((^|[^\[])#)");
  Markup markup;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    markup.placeholders.push_back(it->str());
  markup.unclosedColours = Count(text, colour) - Count(text, std::regex(R"(\[-\])"));
  markup.spriteColours = Count(text, sprite) > 0;
  markup.bold = Count(text, std::regex(R"(\[b\])"));
  markup.underline = Count(text, std::regex(R"(\[u\])"));
  markup.gold = Count(text, gold);
  markup.crystal = Count(text, std::regex("@"));
  markup.breaks = Count(text, std::regex("\n"));
  markup.leadingBlank = !text.empty() && text.front() == ' ';
  markup.trailingBlank = !text.empty() && text.back() == ' ';
  return markup;
}

std::string Describe(const Markup& m) {
  std::string placeholders;
  for (const std::string& p : m.placeholders) placeholders += p;
  return "placeholders " + placeholders + ", unclosed " + std::to_string(m.unclosedColours) + ", [# " +
         std::to_string(m.spriteColours) + ", [b] " + std::to_string(m.bold) + ", [u] " + std::to_string(m.underline) +
         ", # " + std::to_string(m.gold) + ", @ " + std::to_string(m.crystal) + ", breaks " +
         std::to_string(m.breaks) + ", edges " + std::to_string(m.leadingBlank) + std::to_string(m.trailingBlank);
}

class LanguageTablesTest : public ::testing::TestWithParam<TableCase> {
 protected:
  void SetUp() override {
    const LanguageTable* table = LanguageTables::Find(GetParam().language);
    if (!table || table->load == LanguageTables::English().load)
      GTEST_SKIP() << InfoOf(GetParam().language).name << " has no table of its own yet";
    english_ = FreshLoad(Language::ENGLISH);
    loaded_ = FreshLoad(GetParam().language);
  }
  void TearDown() override {
    AboutInfo::SetStagesVersionSource(nullptr);
    AboutInfo::SetGameRevisionSource(nullptr);
    ResetStore();
  }

  OrderedJson english_;
  OrderedJson loaded_;
};

TEST_P(LanguageTablesTest, FirstLoadSetsEveryKeyAndBuildsEveryContainer) {
  for (const auto& [key, text] : loaded_["texts"].items()) {
    ASSERT_FALSE(text.is_null()) << key;
    if (key == "ETECETERA_ASK_REVIEW_MESSAGE") {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text, "") << key;
    EXPECT_NE(text, key);
  }
  for (const auto& [key, stats] : loaded_["stats"].items()) EXPECT_FALSE(stats.is_null()) << key;
  EXPECT_EQ(loaded_["maps"].size(), 42u);
  EXPECT_EQ(loaded_["itemsV2"].size(), 24u);
  EXPECT_EQ(loaded_["items"].size(), 54u);
  EXPECT_EQ(loaded_["equipment"].size(), 21u);
  EXPECT_EQ(loaded_["chests"].size(), 5u);
  EXPECT_EQ(loaded_["arenas"].size(), 9u);
  ASSERT_NE(Strings::HERO_STRINGS, nullptr);
  EXPECT_EQ(Strings::HERO_STRINGS->size(), 15u);
}

TEST_P(LanguageTablesTest, PlaceholdersGlyphsTagsAndEdgesAreTheEnglishOnes) {
  for (const auto& [key, text] : loaded_["texts"].items()) {
    if (GetParam().ownMarkup.contains(key)) continue;
    const Markup expected = MarkupOf(english_["texts"][key]);
    const Markup actual = MarkupOf(text);
    EXPECT_EQ(actual, expected) << key << ": " << Describe(actual) << " where English has " << Describe(expected)
                                << "\n  " << text;
  }
}

TEST_P(LanguageTablesTest, EnglishStaysOnlyWhereTheTableKeepsIt) {
  if (!GetParam().englishKeys) GTEST_SKIP() << "the table's English keys are not listed here yet";
  std::set<std::string> same;
  for (const auto& [key, text] : loaded_["texts"].items())
    if (text == english_["texts"][key] && key != "ABOUT") same.insert(key);
  const std::set<std::string> expected(GetParam().englishKeys->begin(), GetParam().englishKeys->end());
  EXPECT_EQ(same, expected);
}

TEST_P(LanguageTablesTest, QuotedTextsAreExact) {
  for (const auto& [key, text] : GetParam().quoted) EXPECT_EQ(Strings::Get(key), text) << key;
}

// Every stat line of the skills, items and equipment has the English line's values and the table's text of
// the English line's label field.
TEST_P(LanguageTablesTest, StatLinesKeepTheEnglishValuesUnderTheTablesLabels) {
  std::map<std::string, std::string> labelKeyOfEnglish;
  for (const auto& [key, text] : english_["texts"].items())
    if (key.starts_with("SKILL_EFFECT_")) labelKeyOfEnglish.emplace(text.get<std::string>(), key);
  const auto compare = [&](const OrderedJson& expected, const OrderedJson& actual, const std::string& where) {
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t line = 0; line < expected.size(); ++line) {
      EXPECT_EQ(actual[line][1], expected[line][0 + 1]) << where << " line " << line;
      const std::string& labelKey = labelKeyOfEnglish.at(expected[line][0].get<std::string>());
      EXPECT_EQ(actual[line][0], loaded_["texts"][labelKey]) << where << " line " << line;
    }
  };
  for (const auto& [key, stats] : english_["stats"].items()) compare(stats, loaded_["stats"][key], key);
  for (const auto& [id, item] : english_["itemsV2"].items())
    compare(item["stats"], loaded_["itemsV2"][id]["stats"], "itemsV2 " + id);
  for (std::size_t i = 4; i < english_["items"].size(); ++i)
    compare(english_["items"][i]["stats"], loaded_["items"][i]["stats"], "items " + std::to_string(i));
  for (std::size_t i = 0; i < english_["equipment"].size(); ++i)
    compare(english_["equipment"][i]["stats"], loaded_["equipment"][i]["stats"], "equipment " + std::to_string(i));
}

TEST_P(LanguageTablesTest, SharedAndSeparateStatArrays) {
  using S = Strings;
  const std::pair<const SkillStatsArray*, const SkillStatsArray*> shared[] = {
      {&S::SKILL_ALICE_SKILL1_STATS, &S::SKILL_SAND_QUEEN_CURSE_STATS},
      {&S::SKILL_ALICE_SKILL2_STATS, &S::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS},
      {&S::SKILL_ALICE_SKILL3_STATS, &S::SKILL_SUNBIRD_FIREWALL_STATS},
      {&S::SKILL_ALICE_SKILL4_STATS, &S::SKILL_MIND_EATER_DEVOUR_MIND_STATS}};
  for (const auto& [alice, source] : shared) EXPECT_EQ(*alice, *source);
  EXPECT_EQ(S::SKILL_ALICE_SKILL3_NAME, S::SKILL_SUNBIRD_FIREWALL_NAME);
  EXPECT_EQ(S::SKILL_ALICE_SKILL4, S::SKILL_MIND_EATER_DEVOUR_MIND);
  EXPECT_EQ(S::HERO_STRINGS->at("Alice")->SkillsDescriptions[0].SkillName, S::SKILL_SAND_QUEEN_CURSE_NAME);

  EXPECT_NE(S::SKILL_BARBARIAN_SKILL4_STATS, S::SKILL_RAVAGER_POSSESSION_STATS);
  EXPECT_NE(S::SKILL_R77_SKILL4_STATS, S::SKILL_RAVAGER_POSSESSION_STATS);
  EXPECT_NE(S::SKILL_R77_SKILL4_STATS, S::SKILL_BARBARIAN_SKILL4_STATS);
  EXPECT_EQ(loaded_["stats"]["SKILL_BARBARIAN_SKILL4_STATS"], loaded_["stats"]["SKILL_RAVAGER_POSSESSION_STATS"]);
  EXPECT_EQ(loaded_["stats"]["SKILL_R77_SKILL4_STATS"], loaded_["stats"]["SKILL_RAVAGER_POSSESSION_STATS"]);
}

TEST_P(LanguageTablesTest, ItemRecordsAreComposedFromTheTablesLabels) {
  using S = Strings;
  std::vector<int> keys;
  for (const auto& [id, item] : *S::ITEM_DESCRIPTIONV2) keys.push_back(id);
  std::vector<int> expected = {1, 2};
  for (int id = 4; id <= 25; ++id) expected.push_back(id);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(S::ITEM_DESCRIPTIONV2->at(2).ItemDescription->at(0),
            S::SKILL_EFFECT_DURATION.str() + ": 45s\n" + S::SKILL_EFFECT_ATTACK.str() + ": +3 " +
                S::SKILL_EFFECT_USER.str());
  const std::string upgrade = S::ITEM_DESCRIPTION->at(0).ItemUpgradeDescription->at(0).str();
  EXPECT_TRUE(upgrade.ends_with(": N/A(45s)")) << upgrade;
  EXPECT_TRUE(upgrade.starts_with(S::STATS_PERMANENT_EQUIPMENT.str() + "\n")) << upgrade;
  EXPECT_EQ(S::ITEM_DESCRIPTION->at(10).ItemUpgradeDescription, nullptr);
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(0).MapName, S::MAP_QUICKMATCH_NAME);
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(41).MapHint, S::MAP_40_DESCRIPTION);
  EXPECT_FALSE(S::ARENA_NAMES->contains(0));
  EXPECT_EQ(S::ARENA_NAMES->at(-2), S::ARENA_NAMES->at(1));
}

TEST_P(LanguageTablesTest, LoadingAgainAfterAnotherTableGivesTheSameStore) {
  Load(*LanguageNamed(GetParam().otherTable));
  Load(GetParam().language);
  EXPECT_EQ(TextStoreDump::ToJson(), loaded_);
}

TEST_P(LanguageTablesTest, AboutTakesTheStageVersionOnlyOnceItIsKnown) {
  AboutInfo::SetGameRevisionSource([] { return std::string("\n\n\nRevision 5072 - 30/01/2017 \n\n\n"); });
  Load(GetParam().language);
  const std::string before = Strings::ABOUT.str();
  const std::string version = " " + AboutInfo::ApplicationVersion() + " - ";
  EXPECT_TRUE(before.starts_with("[FFA500]Brightmarch[FFFFFF] \n")) << before;
  EXPECT_NE(before.find(version + "\n"), std::string::npos) << before;
  EXPECT_TRUE(before.ends_with("\n\n\nRevision 5072 - 30/01/2017 \n\n\n")) << before;

  AboutInfo::SetStagesVersionSource([] { return std::string("1.4"); });
  Load(GetParam().language);
  EXPECT_NE(Strings::ABOUT.str().find(version + "1.4\n"), std::string::npos) << Strings::ABOUT;
}

INSTANTIATE_TEST_SUITE_P(Tables, LanguageTablesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return std::string(InfoOf(info.param.language).name);
                         });

TEST(PortugueseTable, AboutAndStatLabelsAsGiven) {
  ResetStore();
  LanguageTables::Find(Language::PTBR)->load();
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVersão "));
  const SkillStatsStrings& cooldown = Strings::SKILL_RAVAGER_VICIOUS_SWING_STATS->at(0);
  EXPECT_EQ(cooldown.SkillStatName, "Recarga");
  EXPECT_EQ(cooldown.SkillStatValues->front(), "15s");
  EXPECT_EQ(cooldown.SkillStatValues->back(), "8s");
  EXPECT_EQ(Strings::SKILL_BARBARIAN_SKILL4, Strings::SKILL_RAVAGER_POSSESSION);
  EXPECT_EQ(Strings::HEROES_R77_DESCRIPTION, Strings::HEROES_BARBARIAN_DESCRIPTION);
  // Rows 0 to 3 of the older item array carry the Nexus Sword's attack row.
  EXPECT_EQ(TextStoreDump::ToJson()["items"][0]["stats"], TextStoreDump::ToJson()["items"][4]["stats"]);
  ResetStore();
}

TEST(SpanishTable, OwnBerserkAndSharedRepairText) {
  ResetStore();
  LanguageTables::Find(Language::SPANISH)->load();
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVersión "));
  EXPECT_EQ(Strings::SKILL_RAVAGER_VICIOUS_SWING_STATS->at(1).SkillStatName, "Daño");
  EXPECT_NE(Strings::SKILL_BARBARIAN_SKILL4, Strings::SKILL_RAVAGER_POSSESSION);
  EXPECT_EQ(Strings::ITEM_GREATER_REPAIR_DESCRIPTION, Strings::ITEM_REPAIR_SPELL_DESCRIPTION);
  EXPECT_EQ(Strings::ADCOLONY_NOTREADY, Strings::ADCOLONY_NOTAVAILABLE);
  EXPECT_EQ(Strings::GOLD_NOTENOUGH.str() + Strings::BUY_MORE.str(),
            "No tienes suficiente oro. ¿Quieres comprar más ahora?");
  ResetStore();
}

}  // namespace
