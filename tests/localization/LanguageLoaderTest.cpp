/*
 * Follows a language from its source to the loaded texts: locale names map to system languages,
 * those to text tables, and the start-up stores the result as a flag in the profile. Once a
 * start-up has completed, the saved flags decide instead of the system. The later tests replace
 * registered tables and the Persian shaper with small ones, to watch the fallback to English and
 * the shaping pass. Preferences, current language and texts are shared static state, so tests that
 * load several times reset what they need in between.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LocalizationFixture.h"
#include "localization/FontSelector.h"
#include "localization/LanguageLoader.h"
#include "localization/LanguageTables.h"
#include "localization/StringsFieldTable.h"
#include "localization/tables/StringsEN.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameFixture.h"

namespace {

// A missing flag reads as 0, the same as one that is switched off.
int Flag(std::string_view key) { return Engine::PlayerPrefs::GetInt(LanguageLoader::ProfileKey(key)); }
void SetFlag(std::string_view key, int value) {
  Engine::PlayerPrefs::SetInt(LanguageLoader::ProfileKey(key), value);
}

// The start-up scene's language component, alone in the scene.
class LanguageLoaderTest : public LocalizationTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Installed before any load, so that fontSwitches_ counts each switch from the start.
    LanguageLoader::SetFontSwitch([this] { ++fontSwitches_; });
    splash_ = SplashLanguage();
  }
  // Runs the start-up's first load to its end.
  void FirstLoad(SystemLanguage system) {
    splash_->StartCoroutine(splash_->FirstLoad(system));
    // FirstLoad is a coroutine; frames must pass before its results can be checked.
    Frames(2);
  }
  SplashLoadLanguage* splash_ = nullptr;
  int fontSwitches_ = 0;
};

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
  // Encoding and modifier suffixes are ignored, and so is case. A real but unsupported language
  // gives Other, while "C", "POSIX" and an empty name say nothing about language and give Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"ar_EG.UTF-8", SystemLanguage::Arabic},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"de_DE@euro", SystemLanguage::German},
      {"en_US.UTF-8", SystemLanguage::English},
      {"it_IT.UTF-8", SystemLanguage::Other},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"JA_jp", SystemLanguage::Japanese},
  };
  for (const auto& [locale, expected] : cases)
    EXPECT_EQ(SystemLanguageFromLocale(locale), expected) << locale;
}

// Arabic shares the Persian table and both Chinese scripts share one language. Other and Unknown
// both end at English.
TEST(SystemLanguageTest, SystemLanguagesPickTables) {
  EXPECT_EQ(LanguageForSystem(SystemLanguage::Portuguese), Language::PTBR);
  EXPECT_EQ(LanguageForSystem(SystemLanguage::Arabic), Language::PERSIAN);
  EXPECT_EQ(LanguageForSystem(SystemLanguage::ChineseTraditional), Language::CHINESE);
  EXPECT_EQ(LanguageForSystem(SystemLanguage::Other), Language::ENGLISH);
  EXPECT_EQ(LanguageForSystem(SystemLanguage::Unknown), Language::ENGLISH);
}

TEST(SystemLanguageTest, EnvironmentOrderIsLcAllThenLcMessagesThenLang) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  // Kept apart from the value, because a variable set to an empty string must be restored as
  // empty, not removed.
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (value) saved[i] = value;
  }
  // An empty LC_ALL counts as unset, so LC_MESSAGES gives Russian ahead of LANG's Portuguese. Once
  // LC_ALL holds a value, it wins.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::Russian);
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::Korean);
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      setenv(names[i], saved[i].c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

TEST_F(LanguageLoaderTest, FreshInstallFollowsTheSystemLanguage) {
  const std::pair<SystemLanguage, Language> cases[] = {
      {SystemLanguage::Portuguese, Language::PTBR},
      {SystemLanguage::Arabic, Language::PERSIAN},
      {SystemLanguage::Other, Language::ENGLISH},
  };
  for (const auto& [system, expected] : cases) {
    // Clears the flags and the completed-start mark left by the previous case; with them, the
    // saved language would be taken instead of the system's.
    Engine::PlayerPrefs::DeleteAll();
    LanguageLoader::SetLanguage(Language::ENGLISH);
    FirstLoad(system);
    EXPECT_EQ(LanguageLoader::language(), expected);
    EXPECT_EQ(Flag(InfoOf(expected).flagKey), 1);
    EXPECT_EQ(Strings::CULTURE_NAME, InfoOf(expected).cultureCode);
  }
  // One font switch for each of the three loads.
  EXPECT_EQ(fontSwitches_, 3);
}

TEST_F(LanguageLoaderTest, LanguageWithoutTableLoadsEnglishAndSaysSo) {
  // An empty registration takes the Korean table away, which leads to the English texts and a log
  // message.
  LanguageTables::Register(Language::KOREAN, {});
  Engine::LogCapture log;
  FirstLoad(SystemLanguage::Korean);
  EXPECT_TRUE(log.Contains("no text table for KOREAN"));
  EXPECT_EQ(Strings::CULTURE_NAME, "en-US");
}

TEST_F(LanguageLoaderTest, SavedFlagsDecideOnceAStartUpHasCompleted) {
  // This mark makes the start-up read the saved flags, so the Japanese system language is neither
  // loaded nor written as a flag.
  SetFlag(kChosenLanguageKey, 1);
  SetFlag("_germanLanguage", 1);
  FirstLoad(SystemLanguage::Japanese);
  EXPECT_EQ(LanguageLoader::language(), Language::GERMAN);
  EXPECT_EQ(Flag("_japaneseLanguage"), 0);

  // German's flag is still set, so two flags now compete.
  SetFlag("_englishLanguage", 1);
  SplashLoadLanguage::LoadLanguage();
  EXPECT_EQ(LanguageLoader::language(), Language::ENGLISH);  // first flag in reading order wins
}

TEST_F(LanguageLoaderTest, NoFlagKeepsTheCurrentLanguage) {
  // The mark is set but no language flag is, so neither the flags nor the French system language
  // can replace Korean. Its table is still loaded.
  SetFlag(kChosenLanguageKey, 1);
  LanguageLoader::SetLanguage(Language::KOREAN);
  FirstLoad(SystemLanguage::French);
  EXPECT_EQ(LanguageLoader::language(), Language::KOREAN);
  EXPECT_EQ(Strings::CULTURE_NAME, "ko-KR");
}

TEST_F(LanguageLoaderTest, HandlersLeaveTheOtherFlagsAndSwitchClearsThem) {
  SetFlag("_frenchLanguage", 1);
  // The handler sets its own flag and leaves French's, then loads by the flags. With both set, the
  // order of reading decides, not the latest choice.
  splash_->LoadSpanish();
  EXPECT_EQ(Flag("_spanishLanguage"), 1);
  EXPECT_EQ(Flag("_frenchLanguage"), 1);
  EXPECT_EQ(LanguageLoader::language(), Language::FRENCH);  // French is read before Spanish

  LanguageLoader::SwitchLanguage(Language::SPANISH);
  EXPECT_EQ(LanguageLoader::language(), Language::SPANISH);
  // After a switch exactly one flag remains, so the reading order no longer matters.
  for (const LanguageInfo& info : kLanguagesInFlagOrder) {
    EXPECT_EQ(Flag(info.flagKey), info.language == Language::SPANISH ? 1 : 0) << info.name;
  }
}

TEST_F(LanguageLoaderTest, WithoutTheComponentInTheSceneNothingIsLoaded) {
  Engine::Object::DestroyImmediate(splash_->gameObject());
  SetFlag("_germanLanguage", 1);
  // A marker text that a table load would overwrite.
  Strings::POPUP_OK = Text("kept");
  SplashLoadLanguage::LoadLanguage();
  EXPECT_EQ(LanguageLoader::language(), Language::ENGLISH);
  EXPECT_EQ(Strings::POPUP_OK, "kept");
  EXPECT_EQ(fontSwitches_, 0);
}

// A run that starts in a later scene has no start-up component, yet gets the start-up's language.
TEST_F(LanguageLoaderTest, AStartPastTheStartUpSceneLoadsTheSavedOrTheSystemLanguage) {
  Engine::Object::DestroyImmediate(splash_->gameObject());
  // Unlike LoadLanguage, this call works without the component.
  SplashLoadLanguage::LoadStartLanguage(SystemLanguage::Portuguese);
  EXPECT_EQ(LanguageLoader::language(), Language::PTBR);
  EXPECT_EQ(Flag("_portugueseLanguage"), 1);
  EXPECT_EQ(Strings::CULTURE_NAME, "pt-BR");
  EXPECT_FALSE(Strings::MENU_TOWER.str().empty());

  // Starts the second half like a later run: the Portuguese flag is gone, a completed start is
  // marked and only German is saved.
  Engine::PlayerPrefs::DeleteAll();
  SetFlag(kChosenLanguageKey, 1);
  SetFlag("_germanLanguage", 1);
  SplashLoadLanguage::LoadStartLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(LanguageLoader::language(), Language::GERMAN);
  EXPECT_EQ(Flag("_japaneseLanguage"), 0);
  EXPECT_EQ(fontSwitches_, 2);
}

TEST_F(LanguageLoaderTest, FirstLoadHidesTheLanguageChoiceAndShowsTheLoadingLabelInItsFont) {
  auto* group = Engine::GameObject::Create("MultiLanguage");
  auto* cover = Engine::GameObject::Create("BlackScreenMultiLanguage");
  auto* labelObject = Engine::GameObject::Create("LoadingText");
  auto* label = labelObject->AddComponent<Engine::UILabel>();
  // Label and selector start switched off, so the checks can tell when FirstLoad turns each one
  // on.
  label->SetEnabled(false);
  auto* selector = labelObject->AddComponent<FontSelector>();
  selector->SetEnabled(false);
  splash_->multilanguageGroup = group;
  splash_->blackScreenMultiLanguage = cover;
  splash_->loadingText = label;
  splash_->loadingTextFontSelector = selector;

  splash_->StartCoroutine(splash_->FirstLoad(SystemLanguage::English));
  // No frame has been run by the test yet: hiding the choice and enabling the selector happen as
  // soon as the coroutine starts, while the label waits until its font can be set.
  EXPECT_FALSE(group->activeSelf());
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_TRUE(selector->enabled());
  EXPECT_FALSE(label->enabled());
  // Stops at the first frame that shows the label, and after 30 at the latest, so a label that
  // stays hidden fails the check below instead of hanging the test.
  for (int frame = 0; frame < 30 && !label->enabled(); ++frame) Frames(1);  // 0.1 s of real time first
  EXPECT_EQ(label->text(), Strings::LOADING.str() + "...");
  EXPECT_TRUE(label->enabled());
}

// A stand-in Persian table: English texts with one record rebuild, to watch the pass.
int persianResets = 0;
void LoadFakePersian() {
  StringsEN::LoadLanguage();
  Strings::CULTURE_NAME = "fa-IR";
  // A null text, to check that the pass passes over it instead of shaping it into "<>".
  Strings::MENU_OPEN = Text();
}
// Its second step rebuilds the hero records, as the Persian table's does.
void ResetFakePersianArrays() {
  ++persianResets;
  Strings::SetHeroStrings();
}

// The order is load, shape, rebuild. The hero records are built from the text fields, so only a
// rebuild after shaping brings the shaped names into them.
TEST_F(LanguageLoaderTest, PersianPassShapesEveryTextAndRebuildsTheRecords) {
  persianResets = 0;
  LanguageTables::Register(Language::PERSIAN, {&LoadFakePersian, &ResetFakePersianArrays});
  // Brackets make the shaping visible, and a text shaped twice would show as "<<Ok>>".
  LanguageLoader::SetPersianShaper([](std::string_view text) { return "<" + std::string(text) + ">"; });

  FirstLoad(SystemLanguage::Arabic);

  EXPECT_EQ(Flag("_persianLanguage"), 1);
  EXPECT_EQ(persianResets, 1);
  EXPECT_EQ(Strings::CULTURE_NAME, "<fa-IR>");
  EXPECT_EQ(Strings::POPUP_OK, "<Ok>");
  EXPECT_TRUE(Strings::MENU_OPEN.isNull());
  EXPECT_EQ(Strings::HERO_STRINGS->at("Ravager")->HeroName, "<Ravager>");
  EXPECT_EQ(Strings::HERO_STRINGS->at("Ravager")->SkillsDescriptions[0].SkillName, "<Vicious Swing>");
  EXPECT_EQ(Strings::CHEST_NAMES->at("GOLD_CHEST"), "Gold Chest");  // the chest names are not shaped
  for (const StringsField& field : StringsFieldTable::fields()) {
    // Fields that are not single texts have no text pointer, and null texts stay null; neither can
    // be checked for a bracket.
    if (field.text && !field.text->isNull()) {
      EXPECT_TRUE(field.text->str().starts_with("<")) << field.name;
    }
  }
}

TEST_F(LanguageLoaderTest, PersianDebugOutputCountsTheFields) {
  // No second step is given, so this also covers a table without a record rebuild.
  LanguageTables::Register(Language::PERSIAN, {&LoadFakePersian, nullptr});
  LanguageLoader::SetPersianShaper([](std::string_view text) { return std::string(text); });
  LanguageLoader::SetDebugOutput(true);
  Engine::LogCapture log;
  splash_->LoadPersian();
  // The setting belongs to the class, not to this test's component, so it is switched off again
  // for the tests after it.
  LanguageLoader::SetDebugOutput(false);
  // The totals are exact: a change in the number of counted fields has to be followed here.
  EXPECT_TRUE(
      log.Contains("persians strings: 854 others: 68\n{ [0]SkillStatsStrings[], [1]map<Text, HeroStrings>"));
  EXPECT_TRUE(log.Contains("Language Loaded: PERSIAN"));
}

TEST_F(LanguageLoaderTest, EnglishFallbackForPersianSkipsTheShapingPass) {
  // With no Persian table the texts are English, which must not go through the shaper even though
  // Persian was asked for.
  LanguageTables::Register(Language::PERSIAN, {});
  bool shaped = false;
  LanguageLoader::SetPersianShaper([&shaped](std::string_view text) {
    shaped = true;
    return std::string(text);
  });
  splash_->LoadPersian();
  EXPECT_FALSE(shaped);
  EXPECT_EQ(Strings::POPUP_OK, "Ok");
}

}  // namespace
