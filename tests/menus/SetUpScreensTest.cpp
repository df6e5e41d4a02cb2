// The set-up screens as a new player presses them, with the scripted run's "press" step: the hero
// panel's stats popup, the locked modes' buttons, the ladder's tab and an arena card's details.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "config/ArenaPVPConfig.h"
#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/HelpIndonesiaConfig.h"
#include "config/LiveProfile.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "core/UIPopupParameters.h"
#include "economy/LootData.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/LootDropData.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"

namespace {

class SetUpScreensTest : public ScreensFixture {
 protected:
  // The text of a label of the popup kind on screen, by its name under the kind's root.
  static std::string PopupText(const std::string& name) {
    const auto& element = Vantiry::UIPopup::instance()->popupElements()[static_cast<size_t>(Vantiry::UIPopup::type())];
    Engine::Transform* child = element.container ? element.container->transform()->Find(name) : nullptr;
    Engine::UILabel* label = child ? child->gameObject()->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : "(no label " + name + ")";
  }
};

// The stats popup beside each stat name gives the hero's value, as the hero card shows it, and what
// a level adds: it listed the five names alone.
TEST_F(SetUpScreensTest, TheStatsPopupGivesTheHerosValueBesideEachStatName) {
  EnterWith(Save::FirstDay);
  ASSERT_EQ(Press("BtnCampaign"), "");
  Frames(5);
  ASSERT_EQ(Press("BtnNewNext"), "");
  Frames(30);
  ASSERT_EQ(Press("StatsInfo"), "");
  Frames(5);
  ASSERT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::StatsDetails);
  const NGCharacterSelectionUI& card = *hub().charSelectionUI;
  const NGCharacterSelectionUI::Label values[] = {NGCharacterSelectionUI::Armor, NGCharacterSelectionUI::Damage,
                                                  NGCharacterSelectionUI::HitPoints, NGCharacterSelectionUI::Movement,
                                                  NGCharacterSelectionUI::AttackRange};
  const NGCharacterSelectionUI::Label gains[] = {NGCharacterSelectionUI::GainArmor, NGCharacterSelectionUI::GainDamage,
                                                 NGCharacterSelectionUI::GainHitPoints,
                                                 NGCharacterSelectionUI::GainMovement,
                                                 NGCharacterSelectionUI::GainAttackRange};
  const char* names[] = {"Armor", "Damage", "HP", "Movement", "Range"};
  for (int i = 0; i < 5; ++i) {
    const std::string value = card.m_labels[values[i]]->text(), gain = card.m_labels[gains[i]]->text();
    ASSERT_FALSE(value.empty()) << names[i];
    EXPECT_EQ(PopupText("Stat" + std::to_string(i)), names[i]);
    EXPECT_EQ(PopupText("Value" + std::to_string(i)), gain.empty() ? value : value + "  " + gain)
        << names[i];
  }
}

// The title of the arena's hero and item screens ("Event!") stands clear of the top bar's gold,
// crystals and trophies, above the card it names: it stood in the middle of the bar, over the trophies.
TEST_F(SetUpScreensTest, TheArenaScreensTitleStandsClearOfTheTopBar) {
  EnterWith(Save::FirstDay);
  Home();
  const auto box = [](const Engine::UIWidget& widget) {
    const auto corners = widget.worldCorners();
    return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  };
  const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  };
  for (const char* press : {"BtnCampaign", "TabArena", "BtnNewNext", "BtnNext"}) {
    ASSERT_EQ(Press(press), "") << press;
    Frames(20);
    if (std::string(press) != "BtnNewNext" && std::string(press) != "BtnNext") continue;
    const char* panel = std::string(press) == "BtnNext" ? "UI Root/ItemPanel/Banner" : "UI Root/HeroPanel/Banner";
    const Engine::GameObject* banner = Engine::GameObject::Find(panel);
    ASSERT_TRUE(banner && banner->activeInHierarchy()) << panel;
    const Engine::GameObject* bar = Engine::GameObject::Find("UI Root/Hub/CurrencyBar");
    ASSERT_NE(bar, nullptr);
    const auto* title = banner->GetComponent<Engine::UILabel>();
    EXPECT_EQ(title->text(), "Event!") << panel;
    for (const auto* part : bar->GetComponentsInChildren<Engine::UIWidget>()) {
      EXPECT_FALSE(overlap(box(*title), box(*part))) << panel << " lies over " << part->gameObject()->name();
    }
  }
}

// The item screen's back button, with or without an item focused, returns to the hero screen with
// the team's hero in its slot and on the card, and the match still takes it: the slot came back
// empty and the card gone.
TEST_F(SetUpScreensTest, BackFromTheItemScreenKeepsTheHeroChosen) {
  EnterWith(Save::FirstDay);
  OpenHeroScreenFromCampaign();
  NGCharacterSelectionUI& panel = *hub().charSelectionUI;
  const int8_t hero = panel.selectedHeroAutoID()[0];
  ASSERT_GE(hero, 0);
  struct Case {
    const char* name;
    std::string onItems;
  } cases[] = {{"nothing focused", ""}, {"an item focused", R"([{"click": "ItemIcon02"}])"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Press("BtnNext"), "");
    Frames(20);
    ASSERT_TRUE(hub().itemSelectionUI->inScreen());
    if (!c.onItems.empty()) {
      ASSERT_EQ(Play(c.onItems), "");
      Frames(5);
    }
    ASSERT_EQ(Press("BtnBackTop"), "");
    Frames(20);
    ASSERT_TRUE(panel.inScreen());
    EXPECT_EQ(panel.selectedHeroAutoID()[0], hero);
    EXPECT_TRUE(panel.m_heroCard->activeSelf());
    ASSERT_NE(setUp().selectedHeroes[0], nullptr);
    EXPECT_EQ(setUp().selectedHeroes[0]->AutoID, hero);
  }
}

// Once the stages are cleared the tab opens the ladder: it only turned orange.
TEST_F(SetUpScreensTest, TheOpenLadderTabOpensTheLadder) {
  for (int stage = 1; stage <= Constants::arenaPVPConfig->unlockedAt; ++stage)
    LiveProfile().Save(SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE, 1, true);
  LiveProfile().Save(SaveKey::TUTORIAL_MENU_ARENAPVP, 1, true);
  // No notice comes up over the tab: the heroes those stages unlock are had already, and there is
  // no daily-reward plan (whose popup would come with the time server's answer).
  for (const char* hero : {"Crusader", "Red Storm"}) LiveProfile().Save(hero + SaveKey::HERO_UNLOCKED, 1, true);
  Constants::dailyRewardConfig.reset();
  EnterWith(Save::FirstDay);
  ASSERT_EQ(Press("BtnCampaign"), "");
  Frames(5);
  ASSERT_EQ(Press("TabLadder"), "");
  Frames(10);
  EXPECT_EQ(setUp().matchType, SetUpMatch::MatchType::ArenaPVPOffline);
  EXPECT_TRUE(hub().arenaPVPUI->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Vantiry::UIPopup::inScreen());
}

// An arena card's info button lists the portraits of the hero cards that the arena is the first to
// drop: the list came up empty, the popup service having no drop catalogue to read. (The packaged
// catalogue gives every hero card every tag, the free one first, so this fixture tags three.)
TEST_F(SetUpScreensTest, AnArenaCardsInfoListsTheHeroCardsTheArenaIsTheFirstToDrop) {
  Loot::LootDropData* catalogue = Loot::Find<Loot::LootDropData>();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_GE(catalogue->m_heroCards.size(), 3u);
  using Loot::LootTag;
  const auto tag = [](std::initializer_list<LootTag> tags) {
    int32_t all = 0;
    for (LootTag t : tags) all |= static_cast<int32_t>(t);
    return static_cast<LootTag>(all);
  };
  catalogue->m_heroCards[0].tags = tag({LootTag::Arena_01, LootTag::Arena_02});
  catalogue->m_heroCards[1].tags = tag({LootTag::Arena_02});
  catalogue->m_heroCards[2].tags = tag({LootTag::Arena_01});
  EnterWith(Save::FirstDay);
  ASSERT_EQ(Press("BtnArena"), "");
  Frames(10);
  ASSERT_EQ(Press("BtnInfo"), "");  // the first card's: Arena 01
  Frames(3);
  ASSERT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::ArenaDetail);
  EXPECT_EQ(PopupText("Title").find("Arena 01"), 0u) << PopupText("Title");
  const Engine::UIGrid* grid = Vantiry::UIPopup::instance()->parameters()->arenaCardGrid.get();
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> portraits;
  for (const Engine::Transform* card : grid->transform()->children())
    if (const auto* sprite = card->gameObject()->GetComponentInChildren<Engine::UISprite>(true))
      portraits.push_back(sprite->spriteName());
  EXPECT_EQ(portraits, (std::vector<std::string>{"portrait000", "portrait002"}));
}

// A charity event the configuration enables comes up when the stages open, with its dates, and is
// stored as shown so that it waits its interval: it never came up, the popup having no dates.
TEST_F(SetUpScreensTest, AConfiguredCharityEventComesUpOnceWhenTheStagesOpen) {
  using RemoteConfig::HelpIndonesiaConfig;
  const auto at = [](int64_t unixSeconds) {
    return std::to_string(BinaryDateTime::FromUnixSeconds(unixSeconds).ToBinary());
  };
  // Stage 1 won unlocks a hero, whose notice comes up first.
  for (const char* hero : {"Crusader", "Red Storm"}) LiveProfile().Save(hero + SaveKey::HERO_UNLOCKED, 1, true);
  EnterWith(Save::SecondDay);
  Constants::dailyRewardConfig.reset();  // the daily reward, ready on this save, would come first
  NGDailyRewardPopup::SetCachedConfigs(std::nullopt);
  // Ends 15 January 2027, announced until 1 February 2027, at noon UTC; six hours between showings.
  Constants::helpIndonesiaConfig = HelpIndonesiaConfig::Build("1," + at(1800014400) + "," + at(1801483200) + ",6");
  ASSERT_TRUE(Constants::helpIndonesiaConfig);
  ASSERT_EQ(Press("BtnCampaign"), "");
  ASSERT_TRUE(FramesUntil([] { return Vantiry::UIPopup::type() == Vantiry::UIPopup::PopupType::HelpIndonesia; }, 60));
  EXPECT_NE(PopupText("Description").find("1/15/2027"), std::string::npos) << PopupText("Description");
  EXPECT_NE(PopupText("SubText").find("Feb 2027"), std::string::npos) << PopupText("SubText");
  EXPECT_FALSE(Engine::PlayerPrefs::GetString(HelpIndonesiaConfig::kShownAtKey).empty());
  Home();
  ASSERT_EQ(Press("BtnCampaign"), "");
  Frames(30);
  EXPECT_NE(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::HelpIndonesia);
}

}  // namespace
