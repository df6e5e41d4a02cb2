/*
 * Checks two routes by which a language choice reaches the screen: labels and menu texts filled
 * from the text store, and the options list whose switches mark the active language. The label
 * tests load the English tables on top of the fixture's empty store, while the option tests build
 * a list and drive it by setting or tapping a language. Both depend on order: fields are set on a
 * component before the enable or frame that makes it read them.
 */
#include <gtest/gtest.h>

#include "localization/LanguageMenu.h"
#include "localization/QZLocalize.h"
#include "localization/tables/StringsEN.h"
#include "LocalizationFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIScrollList.h"

namespace {

using Engine::GameObject;

class LocalizedLabelTest : public LocalizationTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Has to follow the base set-up, which leaves the store empty; the literals expected below are
    // the English texts.
    StringsEN::LoadLanguage();
  }

  // A label with its scene text, and a localizer with the key, made while the object is off so the
  // key is set before the first enable.
  QZLocalize* LocalizedLabel(const std::string& key, const std::string& sceneText = "scene text") {
    GameObject* object = GameObject::Create("Label");
    object->SetActive(false);
    object->AddComponent<Engine::UILabel>()->SetText(sceneText);
    auto* localize = object->AddComponent<QZLocalize>();
    localize->m_key = key;
    object->SetActive(true);
    return localize;
  }
  // Goes through the localizer's own object. The objects made above share the name "Label", so a
  // search by path could return a different one.
  static const std::string& TextOf(QZLocalize* localize) {
    return localize->GetComponent<Engine::UILabel>()->text();
  }
};

TEST_F(LocalizedLabelTest, LabelFillsItselfByKeyWhenEnabled) {
  const struct {
    const char* key;
    const char* expected;
  } cases[] = {
      {"POPUP_OK", "Ok"},
      {"GOLD_CHEST", "Gold Chest"},          // a chest name, though no field has that name
      {"NO_SUCH_KEY", "NO_SUCH_KEY"},        // a key that names no field shows itself
      {"HERO_STRINGS", ""},                  // not a text field: no text
      {"", "scene text"},                    // no key keeps the scene's text
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(LocalizedLabel(c.key)), c.expected) << c.key;

  // A known field that is null differs from an unknown key: the label ends up empty instead of
  // showing the key.
  Strings::MENU_OPTIONS = Text();
  EXPECT_EQ(TextOf(LocalizedLabel("MENU_OPTIONS")), "") << "a null field leaves the label without text";
}

TEST_F(LocalizedLabelTest, LabelIsFilledOncePerKey) {
  QZLocalize* localize = LocalizedLabel("POPUP_CANCEL");
  Engine::UILabel* label = localize->GetComponent<Engine::UILabel>();
  ASSERT_EQ(label->text(), "Cancel");

  // The store changes behind the label. Enabling again finds the key unchanged since the last
  // fill, so "Cancel" stays.
  Strings::POPUP_CANCEL = "Changed";
  localize->gameObject()->SetActive(false);
  localize->gameObject()->SetActive(true);
  EXPECT_EQ(label->text(), "Cancel") << "enabling again with the same key does not ask the store";

  // Changing the key alone does nothing visible here; the next enable compares it with the
  // remembered key and fetches the new text.
  localize->m_key = "POPUP_OK";
  localize->gameObject()->SetActive(false);
  localize->gameObject()->SetActive(true);
  EXPECT_EQ(label->text(), "Ok");
  EXPECT_EQ(localize->m_lastKey, "POPUP_OK");
}

TEST_F(LocalizedLabelTest, LanguageMenuFillsItsTitleAndButtons) {
  auto make = [](const char* name) {
    return GameObject::Create(name)->AddComponent<Engine::SpriteText>();
  };
  Engine::SpriteText* title = make("Title");
  Engine::SpriteText* ok = make("Ok");
  Engine::SpriteText* cancel = make("Cancel");
  auto* menu = GameObject::Create("LanguageMenu")->AddComponent<LanguageMenu>();
  menu->tittleText = title;
  menu->okText = ok;
  menu->cancelText = cancel;
  // The three references must be in place before this frame, by the end of which the menu has
  // written its texts.
  Frames(1);
  EXPECT_EQ(title->Text(), Strings::MENU_CHANGE_LANGUAGE.str());
  EXPECT_EQ(ok->Text(), "Ok");
  EXPECT_EQ(cancel->Text(), "Cancel");
}

class LanguageOptionTest : public LocalizationTest::Fixture {
 protected:
  // The ten items of the options screen's list, in its order, each with its two switch sprites.
  void MakeList() {
    list_ = GameObject::Create("LanguagesList")->AddComponent<Engine::UIScrollList>();
    for (int index = 0; index < kLanguageCount; ++index) {
      GameObject* item = GameObject::Create("Item" + std::to_string(index));
      GameObject* on = GameObject::Create("On", item->transform());
      GameObject* off = GameObject::Create("Off", item->transform());
      // The two sprites start at different places so the tests can tell whose position was kept.
      on->transform()->SetLocalPosition({120, 4, 0});
      off->transform()->SetLocalPosition({-50, 9, 0});
      auto* option = item->AddComponent<LanguageOption>();
      option->languagesList = list_;
      option->myIndex = index;
      option->language = LanguageOption::kListOrder[index];
      option->switchOn = on;
      option->switchOff = off;
      list_->AddItem(item);
      options_.push_back(option);
    }
    // Lets the options place their switches and record the active index.
    Frames(1);
  }
  int SwitchesOn() const {
    int on = 0;
    for (LanguageOption* option : options_) on += option->switchShownOn() ? 1 : 0;
    return on;
  }

  Engine::UIScrollList* list_ = nullptr;
  // Filled in list order, so options_[i] is the option whose myIndex is i.
  std::vector<LanguageOption*> options_;
};

TEST_F(LanguageOptionTest, ActiveLanguageShowsOnAndSetsTheIndex) {
  // Chosen before the list exists, so the options find German active when they first run; it
  // stands at index 7 of kListOrder.
  LanguageLoader::SetLanguage(Language::GERMAN);
  MakeList();
  EXPECT_EQ(LanguageOption::indexOfActiveLanguage, 7);
  EXPECT_TRUE(options_[7]->switchShownOn());
  EXPECT_EQ(SwitchesOn(), 1);
  // Both sprites stand where the on sprite was; the hidden one far out of the camera's depth range.
  const Engine::Vector3 off = options_[7]->switchOff->transform()->localPosition();
  EXPECT_FLOAT_EQ(off.x, 120);
  EXPECT_FLOAT_EQ(off.y, 4);
  EXPECT_FLOAT_EQ(off.z, -2000);
  // Option 0 is not active, so its off sprite is the visible one, at depth -1 instead of -2000.
  EXPECT_FLOAT_EQ(options_[0]->switchOff->transform()->localPosition().z, -1);
}

TEST_F(LanguageOptionTest, TappingMovesTheSwitchAndTracksTheChange) {
  MakeList();
  // A tap only moves the selection. The loader's language stays English, and changedLanguage tells
  // whether the two differ.
  options_[9]->SelectLanguage();
  EXPECT_TRUE(LanguageOption::changedLanguage);
  EXPECT_EQ(LanguageOption::indexOfActiveLanguage, 9);
  EXPECT_TRUE(options_[9]->switchShownOn());
  EXPECT_FALSE(options_[0]->switchShownOn());
  EXPECT_EQ(SwitchesOn(), 1);

  options_[0]->SelectLanguage();  // back to the active language
  EXPECT_FALSE(LanguageOption::changedLanguage);
  EXPECT_EQ(SwitchesOn(), 1);
  EXPECT_FALSE(LanguageSwitch::ConfirmSelection("LocalizationTest")) << "confirm changes nothing";
  EXPECT_EQ(LanguageLoader::language(), Language::ENGLISH);
}

}  // namespace
