/*
 * Drives a language change through a running scene and checks what shows for it: the label texts,
 * the saved language flags, the default label font and the shaped Persian letters. The fixture
 * loads English and then the test scene, so tests start from known English labels. A scene loader
 * given to LanguageSwitch reveals which scene the switch asks for and may carry out the load
 * itself. Labels are read one frame after a switch, while the text store is read straight after a
 * load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "localization/FontManager.h"
#include "localization/StringsFieldTable.h"
#include "LocalizationFixture.h"
#include "platform/base/Log.h"
#include "platform/text/ArabicShaper.h"

namespace {

using Engine::GameObject;

constexpr const char* kScene = "LocalizationTest";

// The flag name is first mapped by ProfileKey, so the value read belongs to the mapped key and not
// to the bare flagKey.
int Flag(std::string_view key) { return Engine::PlayerPrefs::GetInt(LanguageLoader::ProfileKey(key)); }

class LanguageSwitchTest : public LocalizationTest::Fixture {
 protected:
  // English has to be in place before the scene loads, and one frame runs before a test reads a
  // label.
  void SetUp() override {
    Fixture::SetUp();
    SplashLanguage()->LoadEnglish();
    Engine::SceneManager::LoadScene(kScene);
    Frames(1);
  }
};

TEST_F(LanguageSwitchTest, SwitchReloadsTheSceneAndItsLabelsShowTheNewTexts) {
  ASSERT_EQ(LabelText("UI Root/PlayNow"), "Play Now");
  ASSERT_EQ(LabelText("UI Root/OkButton/OkLabel"), "Ok");
  // Held across the switch: a label of the old scene must be gone afterwards, so this reference
  // has to test false.
  Engine::Ref<Engine::UILabel> before = Label("UI Root/PlayNow");
  std::vector<std::string> reloads;
  // Records the scene name and still loads the scene, because the label checks below need it
  // rebuilt.
  LanguageSwitch::SetSceneLoader([&reloads](const std::string& scene) {
    reloads.push_back(scene);
    Engine::SceneManager::LoadScene(scene);
  });

  LanguageSwitch::SwitchTo(Language::PERSIAN, kScene);
  Frames(1);

  EXPECT_EQ(reloads, std::vector<std::string>{kScene});
  EXPECT_FALSE(before) << "the scene was loaded anew";
  EXPECT_EQ(LabelText("UI Root/PlayNow"), Engine::ArabicShaper::Shape("همین حالا بازی کن"));
  EXPECT_EQ(LabelText("UI Root/OkButton/OkLabel"), Engine::ArabicShaper::Shape("تایید"));
  EXPECT_EQ(LabelText("UI Root/Brand"), "Brightmarch") << "a label without a key keeps its scene text";
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    EXPECT_EQ(Flag(info.flagKey), info.language == Language::PERSIAN ? 1 : 0) << info.name;
  EXPECT_EQ(GameObject::FindObjectsOfType<FontManager>().size(), 1u) << "the first manager stays";
}

TEST_F(LanguageSwitchTest, SwitchTargetsTheMenuSceneByDefault) {
  std::string reloaded;
  // Records the name without loading anything, so the test sees the target while the current scene
  // stays.
  LanguageSwitch::SetSceneLoader([&reloaded](const std::string& scene) { reloaded = scene; });
  LanguageSwitch::SwitchTo(Language::GERMAN);
  EXPECT_EQ(reloaded, "MainMenu_03");

  // Imitates a choice in the language list: the index picks the language, and changedLanguage
  // marks it as pending until ConfirmSelection takes it and clears the mark.
  LanguageOption::indexOfActiveLanguage = 3;
  LanguageOption::changedLanguage = true;
  EXPECT_TRUE(LanguageSwitch::ConfirmSelection());
  EXPECT_EQ(LanguageLoader::language(), Language::CHINESE) << "list index 3 is Chinese";
  EXPECT_FALSE(LanguageOption::changedLanguage);
}

TEST_F(LanguageSwitchTest, LabelFontFollowsTheLanguage) {
  const std::pair<Language, const char*> cases[] = {
      {Language::CHINESE, "Chinese"}, {Language::PERSIAN, "Persian"}, {Language::JAPANESE, "Japanese"},
      {Language::RUSSIAN, "Latin"},   {Language::ENGLISH, "Latin"},
  };
  for (const auto& [language, font] : cases) {
    LanguageSwitch::SwitchTo(language, kScene);
    Frames(1);
    EXPECT_EQ(DefaultLabelFont(), font) << InfoOf(language).name;
  }
  // The laid-out Chinese text is drawn with the CJK face.
  LanguageSwitch::SwitchTo(Language::CHINESE, kScene);
  Engine::TextSettings settings;
  settings.font = DefaultLabelFont();
  const Engine::LaidOutText laidOut = Engine::UIFontSystem::instance().layout().Layout("选择英雄", settings);
  ASSERT_FALSE(laidOut.glyphs.empty());
  EXPECT_EQ(laidOut.glyphs[0].font, Engine::UIFontSystem::instance().fonts().Get("Chinese"));
}

TEST_F(LanguageSwitchTest, PersianShapingPassShapesEveryTextOnlyWhilePersian) {
  LanguageLoader::SwitchLanguage(Language::PERSIAN);
  EXPECT_EQ(Strings::POPUP_CANCEL, Engine::ArabicShaper::Shape("لغو"));
  EXPECT_NE(Strings::POPUP_CANCEL, "لغو") << "the letters were replaced by their display forms";
  EXPECT_EQ(Strings::POPUP_CANCEL, Strings::Get("POPUP_CANCEL"));
  // The two lines keep their break, each shaped on its own.
  const std::string title = Strings::MENU_CHANGE_LANGUAGE.str();
  EXPECT_EQ(std::count(title.begin(), title.end(), '\n'), 1);
  EXPECT_EQ(Strings::CULTURE_NAME, "fa-IR") << "Latin texts stay as they are";

  // Outside Persian the loader's shaper changes nothing.
  LanguageLoader::SetLanguage(Language::ENGLISH);
  LanguageLoader::SwitchLanguage(Language::ENGLISH);
  EXPECT_EQ(Strings::POPUP_CANCEL, "Cancel");
}

TEST_F(LanguageSwitchTest, PersianDebugOutputListsTheLetterForms) {
  Engine::PlayerPrefs::DeleteAll();  // no English flag to win over the Persian one
  LanguageLoader::SetDebugOutput(true);
  Engine::LogCapture log;
  SplashLanguage()->LoadPersian();
  LanguageLoader::SetDebugOutput(false);
  EXPECT_TRUE(log.Contains("persians strings: "));
  EXPECT_TRUE(log.Contains("\u0644 <-> ")) << "the shaper's letter table, one line per letter";
}

}  // namespace
