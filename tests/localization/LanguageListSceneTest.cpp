/*
 * Plays the language list as a user would, in a small scene loaded with English texts. Taps go
 * through the UI camera's touch handling, so an option first notes the choice and the OK button
 * then applies it. A changed language reloads the scene, after which objects must be looked up
 * again; an unchanged one leaves the scene standing.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"

namespace {

using Engine::GameObject;

constexpr const char* kScene = "LocalizationTest";

// Presses and releases at the object's place on the screen.
void Tap(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  // A fatal check ends only Tap; the calling test goes on.
  ASSERT_NE(object, nullptr) << path;
  // The world position is handed on as the screen position unconverted, so the scene has to keep
  // the two equal.
  const Engine::Vector3 at = object->transform()->position();
  Engine::UICamera::ProcessTouch(0, Engine::TouchPhase::Began, {at.x, at.y});
  Engine::UICamera::ProcessTouch(0, Engine::TouchPhase::Ended, {at.x, at.y});
}

class LanguageListSceneTest : public LocalizationTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // English is loaded before the scene, so its labels and the marked option start from known
    // texts.
    SplashLanguage()->LoadEnglish();
    Engine::SceneManager::LoadScene(kScene);
    Frames(1);
  }
};

TEST_F(LanguageListSceneTest, TheListHoldsTheTenLanguagesInTheOptionsOrder) {
  Engine::GameObject* list = GameObject::Find("UI Root/Languages");
  ASSERT_NE(list, nullptr);
  auto* scroll = list->GetComponent<Engine::UIScrollList>();
  ASSERT_EQ(scroll->Count(), kLanguageCount);
  for (int index = 0; index < kLanguageCount; ++index) {
    auto* option = scroll->GetItem(index)->GetComponent<LanguageOption>();
    ASSERT_NE(option, nullptr) << index;
    EXPECT_EQ(option->myIndex, index);
    EXPECT_EQ(option->language, LanguageOption::kListOrder[index]);
    // Exactly one switch may be on, and English is first in the list.
    EXPECT_EQ(option->switchShownOn(), index == 0) << "English is active";
  }
  EXPECT_EQ(LabelText("UI Root/Paragraph"), Strings::HEROES_RAVAGER_DESCRIPTION.str());
}

TEST_F(LanguageListSceneTest, PickingSpanishAndConfirmingReloadsTheSceneInSpanish) {
  Tap("UI Root/Languages/Items/SPANISH");
  EXPECT_TRUE(LanguageOption::changedLanguage);
  Tap("UI Root/OkButton");
  // Leaves time for the reload before anything is looked up in the new scene.
  Frames(2);

  EXPECT_EQ(LanguageLoader::language(), Language::SPANISH);
  EXPECT_EQ(Strings::CULTURE_NAME, "es-ES");
  EXPECT_EQ(LabelText("UI Root/PlayNow"), Strings::MENU_PLAY_NOW.str());
  EXPECT_NE(LabelText("UI Root/PlayNow"), "Play Now");
  EXPECT_EQ(LabelText("UI Root/Paragraph"), Strings::HEROES_RAVAGER_DESCRIPTION.str());
  auto* spanish = GameObject::Find("UI Root/Languages/Items/SPANISH")->GetComponent<LanguageOption>();
  EXPECT_TRUE(spanish->switchShownOn()) << "the reloaded list marks the new language";
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(LanguageLoader::ProfileKey("_spanishLanguage")), 1);
}

TEST_F(LanguageListSceneTest, ConfirmWithoutAChangeKeepsTheScene) {
  // The Ref would turn false if a reload destroyed the label, even if an identical one replaced
  // it.
  Engine::Ref<Engine::UILabel> before = Label("UI Root/PlayNow");
  Tap("UI Root/OkButton");
  Frames(2);
  EXPECT_TRUE(before) << "nothing was reloaded";
  EXPECT_EQ(LanguageLoader::language(), Language::ENGLISH);
}

}  // namespace
