/*
 * Drives the skin panel of the hero screen, partly by button clicks and partly by direct calls,
 * and checks the crystals, the profile keys and the buttons that result. Each test opens with
 * OpenSkins, which fills the profile, opens the hero panel and goes on to the skins. FocusSkin1
 * and FocusSkin2 then choose the skin that buying and renting act on. Prices, cards and renting
 * hang on shared Constants, so a test sets those it needs before the panel opens.
 */
#include <string>

#include "SelectionFixture.h"
#include "core/UIPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSkinSelectionUI.h"
#include "services/AdsManager.h"
#include "services/ServicesSettings.h"

namespace {

using Skins = NGCharacterSkinSelectionUI;

// Mind-Eater (4): skin 1 "mindeater_cyborg" at 250 crystals, skin card 41.
class SkinPanelTest : public SelectionFixture {
 protected:
  static constexpr uint8_t kHero = 4;
  static constexpr const char* kSkin = "mindeater_cyborg";

  // Leaves the test with 1000 crystals, so one purchase at 250 leaves 750 and one rent at 25
  // leaves 975. The function must return void for the ASSERT lines to compile, and a failed one
  // ends this helper only.
  void OpenSkins(bool owned = true) {
    if (owned) Own("Mind-Eater", 5);
    profile().Save(SaveKey::CRYSTALS, 1000, true);
    Open();
    panel_->SelectHero(kHero);
    Frames(2);
    Click("HeroSkins");
    skins_ = panel_->skinUI();
    ASSERT_NE(skins_, nullptr);
    ASSERT_TRUE(panel_->skinSelectionInScreen());
  }
  // The enum value is the index into m_buttons, so the order of ButtonType and of that array must
  // agree.
  Engine::UIButton* Button(Skins::ButtonType type) const { return skins_->m_buttons[static_cast<size_t>(type)].get(); }
  bool Shown(Skins::ButtonType type) const { return Button(type)->gameObject()->activeSelf(); }
  std::string LabelText(Skins::Label label) const { return skins_->m_labels[label]->text(); }
  static int Crystals() { return profile().RestoreInt(SaveKey::CRYSTALS); }

  Skins* skins_ = nullptr;
};

// The skin in focus keeps its selected frame while the mouse passes over its card and off it again:
// the card's button put its plain frame back on the first hover.
TEST_F(SkinPanelTest, TheSkinInFocusKeepsItsFrameUnderTheMouse) {
  OpenSkins();
  Frames(5);
  const Engine::UISprite& frame = *skins_->m_skinsUI[skins_->focused()].frame;
  ASSERT_EQ(frame.spriteName(), "big_selected_frame");
  // The mean of two opposite corners is the middle of the frame, so the pointer surely lands on
  // the card. The script then moves it to (2, 2), away from the card.
  const auto corners = frame.worldCorners();
  const int x = static_cast<int>((corners[0].x + corners[2].x) / 2), y = static_cast<int>((corners[0].y + corners[2].y) / 2);
  EXPECT_EQ(Play("[{\"event\": \"mousemove\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
                 "}, {\"frame\": 2, \"event\": \"mousemove\", \"x\": 2, \"y\": 2}]"),
            "");
  Frames(2);
  EXPECT_EQ(frame.spriteName(), "big_selected_frame");
}

TEST_F(SkinPanelTest, WithoutARentRatioNothingRentsAndTheBasicSkinNeverDoes) {
  // A ratio of zero turns renting off as a whole: the same skin shows its rent button in the next
  // test, where the ratio is 0.1.
  Constants::RENT_SKIN_PRICE_RATIO = 0;
  OpenSkins();
  EXPECT_FALSE(skins_->useRent());
  skins_->FocusSkin2();
  EXPECT_FALSE(skins_->m_rentButton->activeSelf());
  EXPECT_EQ(LabelText(Skins::RentTooltip), "");
  EXPECT_TRUE(Shown(Skins::ButtonType::Unlock)) << "skins are bought outright while chests give no skins";
  skins_->FocusSkin1();
  EXPECT_TRUE(Shown(Skins::ButtonType::Selected));
  EXPECT_FALSE(skins_->SkinRentable());
  // A hidden background or a hidden first icon is enough to pass; the check does not tell which of
  // the two it was.
  EXPECT_FALSE(skins_->m_skinsUI[0].statsBG->activeSelf() && skins_->m_skinsUI[0].statsIcons[0]->gameObject()->activeSelf())
      << "the basic skin shows no bonuses";
  // Skin 0 has the focus here, yet skin 1 still has its bonus filled in: the bonuses belong to
  // each card and do not follow the focus.
  EXPECT_EQ(skins_->m_skinsUI[1].statsIcons[0]->spriteName(), "icon_attribute_hp");
  EXPECT_EQ(skins_->m_skinsUI[1].statsLabels[0]->text(), "+4");
}

TEST_F(SkinPanelTest, ARentForCrystalsChargesTheRatioAndMarksTheSkinRented) {
  Constants::RENT_SKIN_PRICE_RATIO = 0.1f;
  OpenSkins();
  ASSERT_TRUE(skins_->useRent());
  // 250 crystals at a ratio of 0.1 come to 25.
  EXPECT_EQ(Skins::RentCost(250), 25);
  skins_->FocusSkin2();
  EXPECT_TRUE(skins_->m_rentButton->activeSelf());
  EXPECT_EQ(LabelText(Skins::RentPrice), "[FFFFFF]25");
  EXPECT_NE(LabelText(Skins::RentTooltip), "");
  Click("RentSkin");
  EXPECT_EQ(Crystals(), 1000 - 25);
  // Three keys tell the states apart: hero name plus SKIN_ID holds the index of the chosen skin,
  // skin name plus RENTED_SKIN the rent, and the bare skin name the ownership.
  EXPECT_EQ(profile().RestoreInt("Mind-Eater" + std::string(SaveKey::SKIN_ID)), 1);
  EXPECT_EQ(profile().RestoreInt(kSkin + std::string(SaveKey::RENTED_SKIN)), 1);
  EXPECT_EQ(profile().RestoreInt(kSkin), 0) << "rented, not owned";
  EXPECT_TRUE(Shown(Skins::ButtonType::Selected));
  EXPECT_EQ(panel_->m_altar->m_lastSkin, 1) << "the hero card wears the chosen skin";
}

TEST_F(SkinPanelTest, SkinCardsShowProgressAndUnlockFromTwoHundred) {
  Constants::CARDS_SYSTEM = true;
  Constants::CHEST_NO_SKINS = false;
  // Skin cards are kept under their number plus kSkinCardBase, so card 41 has to be shifted before
  // it is added.
  Cards(41 + Skins::kSkinCardBase, 150);
  OpenSkins();
  skins_->FocusSkin2();
  const Skins::SkinUI& card = skins_->m_skinsUI[1];
  EXPECT_EQ(card.progressLabel->text(), "150/200");
  EXPECT_EQ(card.progressFill->color(), Engine::Color::white());
  EXPECT_TRUE(Shown(Skins::ButtonType::NotEnoughtCards));
  EXPECT_FALSE(Button(Skins::ButtonType::NotEnoughtCards)->isEnabled());
  // AddCard adds to the stock: 150 + 80 = 230, past the 200 needed, and the label stops at
  // 200/200. The panel is already open, so it is refreshed by hand.
  Cards(41 + Skins::kSkinCardBase, 80);
  skins_->UpdateSkinsUI();
  EXPECT_EQ(card.progressLabel->text(), "200/200");
  EXPECT_EQ(card.progressFill->color(), (Engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(Shown(Skins::ButtonType::Unlock));
  EXPECT_TRUE(Button(Skins::ButtonType::Unlock)->isEnabled());
}

TEST_F(SkinPanelTest, BuyingChargesOnceOwnsAndChoosesTheSkinAndANotOwnedHeroPaysNothing) {
  OpenSkins();
  skins_->FocusSkin2();
  Click("PurchaseSkin");
  EXPECT_EQ(Crystals(), 1000 - 250);
  EXPECT_EQ(profile().RestoreInt(kSkin), 1);
  EXPECT_EQ(profile().RestoreInt("Mind-Eater" + std::string(SaveKey::SKIN_ID)), 1);
  EXPECT_TRUE(Shown(Skins::ButtonType::Selected));
  // Called directly because the Unlock button has given way to Selected; the method itself has to
  // refuse the second charge.
  skins_->PurchaseSkin();
  EXPECT_EQ(Crystals(), 1000 - 250) << "an owned skin is not bought twice";

  panel_->Back();
  EXPECT_FALSE(panel_->skinSelectionInScreen());
  panel_->SelectHero(2);  // Soultaker, not owned
  panel_->HeroSkins();
  skins_->FocusSkin2();
  // Both calls bypass the buttons, so the refusal is that of the methods: the balance stays at 750
  // and no ownership is written.
  skins_->PurchaseSkin();
  skins_->RentSkin();
  EXPECT_EQ(Crystals(), 1000 - 250);
  EXPECT_EQ(profile().RestoreInt("soultaker_steampunk"), 0);
  EXPECT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::Message);
}

// The panel rents on its own "skin_rent" video only: another video, or one it did not ask for, rents nothing.
TEST_F(SkinPanelTest, OnlyTheRentVideoThePanelAskedForRents) {
  Constants::RENT_SKIN_PRICE_RATIO = 0.1f;
  AdsManager::Init();
  OpenSkins();
  skins_->FocusSkin2();
  const std::string rented = kSkin + std::string(SaveKey::RENTED_SKIN);
  // The last argument grants the reward without playing a video. The first grant has the right tag
  // but no request from the panel, the second has another tag as well.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_SKIN_RENT, nullptr, true);
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_CARD_VIDEO, nullptr, true);
  EXPECT_FALSE(profile().HasKey(rented));
  ASSERT_TRUE(skins_->m_skinsUI[1].rentButton->activeSelf());
  skins_->RentSkinByAd();
  // The reward comes when the video's count ends, so the clock runs one second past it.
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  EXPECT_EQ(profile().RestoreInt(rented), 1);
  EXPECT_EQ(Crystals(), 1000) << "a video rent costs nothing";
}

}  // namespace
