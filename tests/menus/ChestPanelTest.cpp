// What the chest panel and the unlock popup show a player: which button costs crystals, what each
// loot line counts, and the hero a popup announces.
#include <algorithm>
#include <string>

#include "ScreensFixture.h"
#include "config/LiveProfile.h"
#include "config/HeroSelectionTemplate.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "menus/NGSetupMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

class ChestPanelTest : public ScreensFixture {
 protected:
  static std::string Text(const std::string& path) {
    const Engine::GameObject* object = Engine::GameObject::Find("UI Root/ChestUI/Popup/" + path);
    return object && object->activeInHierarchy() ? object->GetComponent<Engine::UILabel>()->text() : "";
  }
  static bool Shown(const std::string& path) {
    const Engine::GameObject* object = Engine::GameObject::Find("UI Root/ChestUI/Popup/" + path);
    return object && object->activeInHierarchy();
  }
};

// A chest to unlock: the timed unlock shows its time with no crystal glyph, the open-now button its
// crystal price with the glyph; each loot line carries its icon or its word.
TEST_F(ChestPanelTest, TheCrystalGlyphMarksTheOpenNowPriceAndEachLootLineSaysWhatItCounts) {
  EnterWith(Save::SecondDay);
  ChestUI::setUnlockingSlot(0, false);  // no other chest unlocking: the second one can be
  hub().chestUI->Show(1);
  Frames(5);
  const std::string timed = Text("UnlockChestButton/Caption");
  ASSERT_NE(timed, "");
  EXPECT_EQ(timed.find('@'), std::string::npos) << timed;
  const std::string price = Text("UnlockChestNowButton/Price");
  ASSERT_NE(price, "");
  EXPECT_TRUE(price.ends_with(" @")) << price;
  for (const char* line : {"OldContents/GoldLine", "OldContents/CrystalsLine", "OldContents/CardsLine"}) {
    if (!Shown(line)) continue;
    const std::string path = std::string(line);
    EXPECT_TRUE(Shown(path + "/Icon") || Text(path + "/Caption") != "") << line << " says nothing of what it counts";
    // An icon whose atlas lacks its sprite draws nothing: the gold and crystal lines showed bare numbers.
    if (!Shown(path + "/Icon")) continue;
    const auto* icon = Engine::GameObject::Find("UI Root/ChestUI/Popup/" + path + "/Icon")->GetComponent<Engine::UISprite>();
    ASSERT_TRUE(icon && icon->atlas()) << line;
    EXPECT_NE(icon->atlas()->GetSprite(icon->spriteName()), nullptr) << line << ": " << icon->spriteName();
  }
  EXPECT_TRUE(Shown("OldContents/GoldLine"));
  EXPECT_TRUE(Shown("OldContents/CardsLine"));
}

// The popup of an unlocked hero shows that hero's portrait where a hero without skin pictures of its
// own would leave an empty frame.
TEST_F(ChestPanelTest, TheUnlockedHeroPopupShowsTheHeroesPortrait) {
  EnterWith(Save::FirstDay);
  const HeroStatsPtr hero = HeroSelectionTemplate::GetHeroStats(7);
  ASSERT_NE(hero, nullptr);
  Vantiry::UIPopup::instance()->UnlockedHero(
      "unlocked", "Ok", {hero->displayName, hero->heroSkinsMaterial, HeroSelectionTemplate::GetWidgetHeroIconSpriteName(7)}, 0);
  Frames(2);
  const Engine::GameObject* picture = Engine::GameObject::Find("UI Root/UIPopup(Clone)/UnlockedHero/HeroSkin");
  ASSERT_NE(picture, nullptr);
  const Engine::UISprite* sprite = picture->GetComponent<Engine::UISprite>();
  ASSERT_NE(sprite->atlas(), nullptr) << "an empty frame";
  EXPECT_NE(sprite->atlas()->GetSprite(sprite->spriteName()), nullptr) << sprite->spriteName();
  EXPECT_EQ(sprite->spriteName(), "portrait007");
}

// A hero card drawn from a chest opened by the player's taps counts its cards in Persian digits in
// Persian, as every other number of the menus does.
TEST_F(ChestPanelTest, TheOpeningsCardCountIsWrittenInPersianDigits) {
  EnterWith(Save::SecondDay);
  SwitchLanguage(Language::PERSIAN);
  Home();
  ChestUI::setUnlockingSlot(0, false);
  LiveProfile().AddCrystals(500, false);
  EXPECT_EQ(Press("BtnCampaign"), "");
  Frames(20);
  if (Vantiry::UIPopup::inScreen()) Vantiry::UIPopup::instance()->Hide();  // the day's reward
  Frames(5);
  EXPECT_EQ(Press("ChestSlot2"), "");
  Frames(5);
  EXPECT_EQ(Press("UnlockChestNowButton"), "");
  std::string count;
  for (int tap = 0; tap < 12 && count.empty(); ++tap) {
    Frames(90);
    count = Text("Open/CardBar/Count");
    if (count.empty()) Press("Open");
  }
  ASSERT_NE(count, "") << "no hero card shown\n" << log_->text();
  EXPECT_FALSE(std::any_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) << count;
}

}  // namespace
