#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ButtonSweep.h"
#include "MenuFixture.h"
#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "config/SaveKey.h"
#include "config/LootTag.h"
#include "control/BackButtonManager.h"
#include "core/DateTimeServerU.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "flow/StartupTimers.h"
#include "platform/net/Http.h"
#include "support/LocalHttpServer.h"
#include "config/LiveProfile.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Geometry.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIWidget.h"
#include "platform/rendering/Camera.h"
#include "platform/script/PressAim.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/HeroModelAltar.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "tutorial/InterfaceTutorial.h"
#include "core/UIPopup.h"

namespace {

using Type = InterfaceTutorial::TutorialType;

// The menu scene with its tour controller, entered from a save the test prepares.
class MenuTourTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST,
                                    SaveKey::TUTORIAL_MENU_CHEST, SaveKey::TUTORIAL_UPGRADEHOROES})
      Store(tour, 0);  // a save before the tours
    // The analytics log the reported steps go to.
    ASSERT_TRUE(AnalyticsController::OpenEventLog());
    FirebaseController::InitAsync({});
  }
  static void Store(const std::string& key, int value) { LiveProfile().Save(key, value, true); }
  static int Stored(const std::string& key) { return LiveProfile().RestoreInt(key); }
  static InterfaceTutorial* Tour() { return InterfaceTutorial::hasInstance() ? InterfaceTutorial::instance() : nullptr; }
  static Engine::GameObject* Overlay(const std::string& child) {
    return Engine::GameObject::Find("UI Root/InterfaceTutorial/" + child);
  }
  // A click on a part of the tour's overlay, as a release over it does.
  void ClickOverlay(const std::string& child) {
    Engine::GameObject* object = Overlay(child);
    ASSERT_NE(object, nullptr) << child;
    ASSERT_TRUE(object->activeInHierarchy()) << child;
    Engine::UICamera::Notify(object, "OnClick");
    Frames(2);
  }
  bool WaitForTour(Type type, int pass) {
    return FramesUntil([&] { return Tour() && Tour()->curType() == type && Tour()->currPass() == pass; }, 300);
  }
  int StepsReported(int step) const {
    std::ifstream file(dataDir_ / "analytics-events.jsonl");
    const std::string text = "\"v3tutorial " + std::to_string(step) + "\"";
    int count = 0;
    // Each step goes to two services: the engine's line counts.
    for (std::string line; std::getline(file, line);)
      count += line.find(text) != std::string::npos && line.find("\"service\":\"engine\"") != std::string::npos ? 1 : 0;
    return count;
  }
  // The cards of the starting hero, in the saved inventory.
  static void GiveStartingHeroCards(int count) {
    LiveProfile().AddCard(Constants::defaultCharacterId(), static_cast<int16_t>(count));
    LiveProfile().SaveCardData();
  }
  static Engine::UIWidget* NextWidget() { return NGSetupMatch::instance()->nextBtn()->gameObject()->GetComponent<Engine::UIWidget>(); }
  // The trusted clock, synchronised to a time server on this machine (reached without a proxy).
  void SyncClockToLocalServer() {
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
    server_.On("/date", [](const auto&) {
      return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", "Sat, 26 Dec 2026 09:00:00 GMT"}}, ""};
    });
    SyncClock(server_.Url("/date"));
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  TestSupport::LocalHttpServer server_;
};

TEST_F(MenuTourTest, TheOldStepCounterMapsOntoTheTourFlagsOnce) {
  struct Case {
    int oldStep;
    std::vector<std::pair<std::string, int>> flags;
  };
  const std::vector<Case> cases = {
      {2, {{SaveKey::TUTORIAL_MENU_MAPS, 0}, {SaveKey::TUTORIAL_MENU_HEROES, 0}}},
      {9,
       {{SaveKey::TUTORIAL_MENU_MAPS, 1}, {SaveKey::TUTORIAL_MENU_HEROES, 1}, {SaveKey::TUTORIAL_MENU_RANGED, 1},
        {SaveKey::TUTORIAL_MENU_SKINS, 1}, {SaveKey::TUTORIAL_MENU_ITEM, 0}}},
      {12, {{SaveKey::TUTORIAL_MENU_SKINS, 1}, {SaveKey::TUTORIAL_MENU_ITEM, 1}}},
  };
  for (const Case& c : cases) {
    for (const std::string& key : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_RANGED,
                                   SaveKey::TUTORIAL_MENU_SKINS, SaveKey::TUTORIAL_MENU_ITEM})
      Store(key, 0);
    Store(SaveKey::TUTORIAL_MENU_STEP, c.oldStep);
    EnterMenu();
    for (const auto& [key, value] : c.flags) EXPECT_EQ(Stored(key), value) << "old step " << c.oldStep << " " << key;
    EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_STEP), 13);
  }
  // Migrated once: flags cleared afterwards stay cleared on the next visit.
  Store(SaveKey::TUTORIAL_MENU_SKINS, 0);
  EnterMenu();
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_SKINS), 0);
}

TEST_F(MenuTourTest, TheRemovalRuleTakesTheControllerAwayOnlyWithFewChestTours) {
  for (const std::string& key : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_FREECHEST, SaveKey::TUTORIAL_MENU_ARENAPVP,
                                 SaveKey::TUTORIAL_MENU_HEROES})
    Store(key, 1);
  EnterMenu();
  EXPECT_EQ(Tour(), nullptr);
  EXPECT_TRUE(Logged("Menu tour: every tour done, removed"));
  Store(SaveKey::TUTORIAL_MENU_CHEST, 3);
  EnterMenu();
  EXPECT_NE(Tour(), nullptr);
}

TEST_F(MenuTourTest, TheMapTourRingsNextAndOnlyAClickInTheHoleLeadsOnToTheHeroTour) {
  EnterMenu();
  ASSERT_TRUE(WaitForTour(Type::Maps, 0)) << log_->text();
  ASSERT_TRUE(Tour()->showingTutorial());
  EXPECT_TRUE(BackButtonManager::services().tutorialStepShowing());
  // The hole and the marker sit on Next, the hole sized to it.
  Engine::GameObject* mask = Overlay("Mask");
  ASSERT_NE(mask, nullptr);
  const Engine::UIWidget* hole = mask->GetComponent<Engine::UIWidget>();
  EXPECT_EQ(hole->width(), NextWidget()->width());
  EXPECT_NEAR(mask->transform()->position().x, NextWidget()->transform()->position().x, 0.01f);
  EXPECT_TRUE(Overlay("Marker")->activeSelf());
  EXPECT_FALSE(NGSetupMatch::instance()->arenaSelectionUI->m_scroll->enabled());
  // The older cards take no press while it shows; only the hero tour is the hero lesson.
  EXPECT_TRUE(SelectionHooks::tour().showingTutorial());
  EXPECT_FALSE(SelectionHooks::tour().showingHeroLesson());

  ClickOverlay("AnywhereTrigger");
  EXPECT_EQ(Tour()->curType(), Type::Maps);
  EXPECT_EQ(StepsReported(11), 0);

  ClickOverlay("Mask");
  EXPECT_EQ(StepsReported(11), 1);
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_MAPS), 1);
  EXPECT_TRUE(Logged("Menu tour: Maps done"));
  // Next went on to the hero panel, whose first showing starts the hero tour (at Next: the new
  // player's hero has no cards for a level-up).
  ASSERT_TRUE(WaitForTour(Type::Heroes, 2)) << log_->text();
}

// The marker points at Next from outside, whole on screen: in the map tour (turned 45 degrees) and
// in the hero tour (level, where the side asked for is past the screen's right edge). Nothing of
// it is drawn over the button's caption or off the screen.
TEST_F(MenuTourTest, TheMarkerPointsAtNextWholeOnScreenWithoutCoveringItsCaption) {
  const auto expectMarkerBesideCaption = [this] {
    auto* caption = Engine::GameObject::Find("UI Root/Hub/ButtonsArea/NextLabel")->GetComponent<Engine::UILabel>();
    ASSERT_TRUE(caption && !caption->text().empty());
    const Engine::Vector2 printed = caption->printedSize();
    const Engine::Vector3 centre = caption->transform()->position();
    const float scale = caption->transform()->lossyScale().x;
    const Engine::Rect text{centre.x - printed.x * scale / 2, centre.y - printed.y * scale / 2, printed.x * scale,
                            printed.y * scale};
    const auto screenWidth = static_cast<float>(Engine::Input::screenWidth());
    const auto screenHeight = static_cast<float>(Engine::Input::screenHeight());
    int drawn = 0;
    for (const Engine::UIWidget* part : Overlay("Marker")->GetComponentsInChildren<Engine::UIWidget>()) {
      if (!part->isActiveAndEnabled() || part->finalAlpha() <= 0) continue;
      ++drawn;
      const auto corners = part->worldCorners();
      float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
      for (const auto& corner : corners) {
        x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y), y1 = std::max(y1, corner.y);
      }
      const bool overlaps = x0 < text.x + text.width && x1 > text.x && y0 < text.y + text.height && y1 > text.y;
      EXPECT_FALSE(overlaps) << part->gameObject()->name() << " lies over \"" << caption->text() << "\"";
      EXPECT_TRUE(x0 >= 0 && x1 <= screenWidth && y0 >= 0 && y1 <= screenHeight)
          << part->gameObject()->name() << " runs off the screen: x " << x0 << " to " << x1;
    }
    EXPECT_GT(drawn, 0);
  };
  EnterMenu();
  ASSERT_TRUE(WaitForTour(Type::Maps, 0)) << log_->text();
  Frames(2);
  {
    SCOPED_TRACE("map tour");
    expectMarkerBesideCaption();
  }
  ClickOverlay("Mask");  // Next: the hero tour, at Next (the new player's hero has no cards to level)
  ASSERT_TRUE(WaitForTour(Type::Heroes, 2)) << log_->text();
  Frames(2);
  {
    SCOPED_TRACE("hero tour");
    expectMarkerBesideCaption();
  }
}

// The tour's shade lies over the whole menu and takes its presses, but the player sees the menu
// through it: the stage's enemy models show under it. The skin panel still hides the hero card's
// model, with the shade over both.
TEST_F(MenuTourTest, TheTourShadeLeavesTheAltarModelsShowingAndTheSkinPanelStillHidesTheHeroCard) {
  Store(SaveKey::GAMEFLOW_FROM_TUTORIAL, 1);  // the first visit, from the tutorial: the campaign
  EnterMenu();
  ASSERT_TRUE(WaitForTour(Type::Maps, 0)) << log_->text();
  Frames(2);
  Engine::GameObject* stagePanel = Engine::GameObject::Find("UI Root/StagePanel");
  ASSERT_NE(stagePanel, nullptr);
  int shown = 0;
  for (HeroModelAltar* altar : stagePanel->GetComponentsInChildren<HeroModelAltar>()) {
    if (!altar->gameObject()->activeInHierarchy() || !altar->modelOf(altar->heroId())) continue;
    const std::optional<Engine::PressAim> aim = Engine::AimPress(*altar->gameObject());
    ASSERT_TRUE(aim && aim->landing);
    EXPECT_EQ(aim->landing->name(), "AnywhereTrigger") << "the shade lies over " << altar->gameObject()->name();
    EXPECT_TRUE(altar->camera()->enabled()) << altar->gameObject()->name() << " shows through the shade";
    ++shown;
  }
  EXPECT_GT(shown, 0) << "the stage shows its enemies";

  ClickOverlay("Mask");  // Next: the hero panel and its tour, the shade still up
  ASSERT_TRUE(WaitForTour(Type::Heroes, 2)) << log_->text();
  ASSERT_TRUE(Overlay("AnywhereTrigger")->activeInHierarchy());
  Seconds(0.5f);
  auto* heroes = dynamic_cast<NGCharacterSelectionUI*>(AbsWidgetPanel::current());
  ASSERT_NE(heroes, nullptr);
  ASSERT_TRUE(heroes->m_altar && heroes->m_altar->gameObject()->activeInHierarchy());
  ASSERT_TRUE(heroes->m_altar->camera()->enabled()) << "the hero card's model shows through the shade";
  Engine::UICamera::Notify(Engine::GameObject::Find("UI Root/HeroPanel/HeroCard/HeroSkins"), "OnClick");
  Seconds(0.5f);
  EXPECT_FALSE(heroes->m_altar->camera()->enabled()) << "the skin panel covers the hero card";
}

TEST_F(MenuTourTest, TheHeroTourLevelsTheStartingHeroAndEndsOnTheSecondNext) {
  Store(SaveKey::TUTORIAL_MENU_MAPS, 1);
  Store(SaveKey::TUTORIAL_MENU_CHEST, 3);
  // Two owned items: the first in the list (the Nexus Sword) would take slot 0 but for the lesson.
  Store(SaveKey::ITEMV2_QUANTITY_PREFIX + std::string("01_id01_NexusSword"), 1);
  Store(SaveKey::ITEMV2_QUANTITY_PREFIX + std::string("06_id08_MinorHealingPotion"), 1);
  Store(SaveKey::GOLD, 1000);
  GiveStartingHeroCards(2);
  EnterMenu();
  SetUpMatch::instance()->Next();
  // Pass 0 rang the level button; a click anywhere levels the hero up.
  ASSERT_TRUE(WaitForTour(Type::Heroes, 1)) << log_->text();
  EXPECT_FALSE(Overlay("Mask") && Overlay("Mask")->activeSelf());
  ClickOverlay("AnywhereTrigger");
  const HeroStatsPtr starting = HeroSelectionTemplate::GetHeroStats(Constants::defaultCharacterId());
  ASSERT_NE(starting, nullptr);
  EXPECT_FALSE(Vantiry::UIPopup::inScreen());
  EXPECT_EQ(starting->levelCurrent, 2) << "the lesson's level-up";
  EXPECT_EQ(Stored(SaveKey::GOLD), 1000) << "and its gift";
  EXPECT_EQ(Stored(starting->sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + "1"), 1);
  ASSERT_EQ(Tour()->currPass(), 2);
  // Clicks outside the Next hole are swallowed.
  ClickOverlay("AnywhereTrigger");
  EXPECT_EQ(Tour()->currPass(), 2);
  ClickOverlay("Mask");  // Next: on to the item panel, which opens on item 8 for the lesson
  ASSERT_TRUE(SelectionHooks::tour().showingHeroLesson());
  auto* items = dynamic_cast<NGItemSelectionUI*>(AbsWidgetPanel::current());
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->selectedItemAutoID(), 8);
  // The lesson's item goes into the first slot; the others fill as usual.
  EXPECT_EQ(SetUpMatch::instance()->selectedItems()[0]->ItemAutoID, 8);
  EXPECT_EQ(SetUpMatch::instance()->selectedItems()[1]->ItemAutoID, 1);
  ClickOverlay("Mask");  // Next again: the tour ends
  EXPECT_FALSE(SelectionHooks::tour().showingTutorial());
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_HEROES), 1);
  EXPECT_EQ(StepsReported(12), 1);
  EXPECT_FALSE(Tour() && Tour()->showingTutorial());
  EXPECT_TRUE(Logged("Menu tour: Heroes done"));
}

// A new player's starting hero without the cards of its next level: the lesson shows no shortage,
// rings Next at once and goes through the item panel to the match.
TEST_F(MenuTourTest, AStartingHeroWithoutCardsSkipsTheLevelUpAndTheLessonEndsOnTheItemPanel) {
  Store(SaveKey::TUTORIAL_MENU_MAPS, 1);
  Store(SaveKey::TUTORIAL_MENU_CHEST, 3);
  Store(SaveKey::GOLD, 1000);
  EnterMenu();
  SetUpMatch::instance()->Next();
  ASSERT_TRUE(WaitForTour(Type::Heroes, 2)) << log_->text();
  EXPECT_FALSE(Vantiry::UIPopup::inScreen());
  ClickOverlay("Mask");
  EXPECT_FALSE(Vantiry::UIPopup::inScreen());
  ASSERT_NE(dynamic_cast<NGItemSelectionUI*>(AbsWidgetPanel::current()), nullptr) << "Next led to the item panel";
  ClickOverlay("Mask");
  EXPECT_TRUE(Logged("Menu tour: Heroes done"));
  EXPECT_TRUE(Logged("Match launch:")) << log_->text();
  EXPECT_EQ(Stored(SaveKey::GOLD), 1000);
}

TEST_F(MenuTourTest, AHeroAboveLevelOneGoesStraightToNextAndTheTriggerFiresOncePerVisit) {
  Store(SaveKey::TUTORIAL_MENU_MAPS, 1);
  Store(SaveKey::TUTORIAL_MENU_CHEST, 3);
  EnterMenu();
  NGCharacterSelectionUI* heroes = NGSetupMatch::instance()->charSelectionUI.get();
  ASSERT_NE(heroes, nullptr);
  const HeroStatsPtr starting = HeroSelectionTemplate::GetHeroStats(Constants::defaultCharacterId());
  ASSERT_NE(starting, nullptr);
  starting->levelCurrent = 3;
  SetUpMatch::instance()->Next();
  ASSERT_TRUE(WaitForTour(Type::Heroes, 2)) << log_->text();
  EXPECT_TRUE(Overlay("Mask")->activeSelf());
  EXPECT_EQ(Stored(starting->sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + "1"), 0);

  // Left without finishing; the next showing of the hero panel in this scene starts nothing.
  Tour()->SetShowingTutorial(false);
  EXPECT_TRUE(NGSetupMatch::instance()->arenaSelectionUI->m_scroll->enabled()) << "scrolling is back with no tour";
  SetUpMatch::instance()->Back();
  Frames(5);
  SetUpMatch::instance()->Next();
  Frames(60);
  EXPECT_EQ(Tour()->curType(), Type::None);
}

// The chest tour needs the trusted clock: synchronised to a server on this machine, with the chest
// slots' timers of the start-up.
class ChestTourTest : public MenuTourTest {
 protected:
  void SetUp() override {
    MenuTourTest::SetUp();
    using Vantiry::Game::GameTimerManager;
    Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create("Timers")->AddComponent<GameTimerManager>()->gameObject());
    StartupTimers::CreateChestTimers();
    SyncClockToLocalServer();
    Store(SaveKey::TUTORIAL_MENU_MAPS, 1);  // no map tour after the chest's
  }
};

// Three chest tours each open a crystal chest at no cost; only the first reports its step, and a
// fourth chest gets no tour.
TEST_F(ChestTourTest, CrystalChestsOpenForFreeThreeTimesAndOnlyTheFirstTourReportsItsStep) {
  for (int chest = 1; chest <= 4; ++chest) {
    ASSERT_GE(LiveProfile().AddChest(1, static_cast<int>(Loot::LootTag::Arena_01), "tour" + std::to_string(chest)), 0);
    const int crystals = Stored(SaveKey::CRYSTALS);
    EnterMenu();
    if (chest == 4) {
      Frames(60);
      EXPECT_NE(Tour()->curType(), Type::Chest) << "a fourth chest";
      break;
    }
    ASSERT_TRUE(WaitForTour(Type::Chest, 0)) << "chest " << chest << log_->text();
    ClickOverlay("Mask");  // the slot: the chest screen, then the unlock-now button
    ASSERT_TRUE(ChestUI::instance()->inScreen());
    Seconds(0.3f);
    ClickOverlay("Mask");
    int won = 0;  // crystals the chest itself gave
    for (const auto& [id, amount] : ChestUI::instance()->rewards()) won += id == ChestUI::kCrystalReward ? amount : 0;
    EXPECT_EQ(Stored(SaveKey::CRYSTALS), crystals + won) << "chest " << chest << ": the tour paid the opening";
    EXPECT_FALSE(LiveProfile().GetChest(0)) << "chest " << chest << " opened";
    EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_CHEST), chest);
    EXPECT_EQ(StepsReported(10), 1) << "chest " << chest;
    EXPECT_FALSE(Tour()->showingTutorial());
  }
}

// The tours of the set-up's later screens: items, the ranged hero, skins and the arena ladder.
class SetUpTourTest : public MenuTourTest {
 protected:
  void SetUp() override {
    MenuTourTest::SetUp();
    // Past the map, hero, free-chest, upgrade and chest tours, which would otherwise come first.
    for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST})
      Store(tour, 1);
    Store(SaveKey::TUTORIAL_MENU_CHEST, 3);
    Store(SaveKey::TUTORIAL_UPGRADEHOROES, 2);
  }
  static NGCharacterSelectionUI* Heroes() { return NGSetupMatch::instance()->charSelectionUI.get(); }
  static bool HeroScreenShown() { return Heroes() && Heroes()->inScreen(); }
  static int Purse() { return Stored(SaveKey::GOLD) + Stored(SaveKey::CRYSTALS); }
};

TEST_F(SetUpTourTest, ThePlusIconToursTheItemsThreeForFreeAndHandsOverToTheRangedHero) {
  EnterMenu();
  SetUpMatch::instance()->Next();  // heroes
  Frames(5);
  SetUpMatch::instance()->Next();  // items
  Frames(5);
  NGItemSelectionUI* items = NGSetupMatch::instance()->itemSelectionUI.get();
  ASSERT_TRUE(items && items->inScreen());
  Click("UI Root/ItemSlots/Plus");
  ASSERT_TRUE(WaitForTour(Type::Item, 0)) << log_->text();
  EXPECT_TRUE(Overlay("TutorialPopup")->activeSelf());
  const MenuItemPtr freeItem = items->FindItem(8);
  ASSERT_NE(freeItem, nullptr);
  const int stock = freeItem->itemQuantity;
  const int purse = Purse();

  ClickOverlay("Mask");  // the list, item 8 chosen, then the hole on Buy
  Seconds(0.6f);
  EXPECT_EQ(items->selectedItemAutoID(), 8);
  ClickOverlay("Mask");  // Buy: three for nothing
  EXPECT_EQ(freeItem->itemQuantity, stock + 3);
  EXPECT_EQ(Purse(), purse);
  ClickOverlay("Mask");  // Back: the tour ends on the hero screen
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_ITEM), 1);
  EXPECT_EQ(StepsReported(14), 1);
  EXPECT_TRUE(Logged("Menu tour: Item done"));

  // The ranged hero is chosen and Next ringed; its press ends that tour too.
  ASSERT_TRUE(FramesUntil([] { return Tour()->curType() == Type::Ranged && Overlay("Marker"); }, 120));
  ASSERT_TRUE(HeroScreenShown());
  EXPECT_EQ(Heroes()->selectedHeroAutoID()[static_cast<size_t>(Heroes()->currentSlot())], 2);
  ClickOverlay("Mask");
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_RANGED), 1);
  EXPECT_EQ(StepsReported(15), 1);
  EXPECT_FALSE(Tour()->showingTutorial());

  // Done once: the plus icon starts nothing more.
  SetUpMatch::instance()->Next();
  Frames(5);
  Click("UI Root/ItemSlots/Plus");
  Frames(5);
  EXPECT_EQ(Tour()->curType(), Type::None);
}

TEST_F(SetUpTourTest, AnItemScreenWithoutItsPlusIconStartsNoItemTour) {
  EnterMenu();
  NGSetupMatch::instance()->itemSelectionUI->m_plusIcon = {};
  Tour()->StartItemTutorial();
  EXPECT_FALSE(Tour()->showingTutorial());
  EXPECT_TRUE(Logged("Menu tour: Item not started, the item screen shows no plus icon"));
}

// Started from the stage panel's Skins button, which goes once the tour is done, there and on the
// next entry to the menu.
TEST_F(SetUpTourTest, TheSkinsTourGivesTheSecondSkinForNothing) {
  EnterMenu();
  const auto skinsButton = [] {
    Engine::Transform* button = Engine::GameObject::Find("UI Root/StagePanel")->transform()->Find("SkinsTour");
    return button ? button->gameObject() : nullptr;
  };
  Engine::GameObject* shown = skinsButton();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->activeInHierarchy());
  Click("UI Root/StagePanel/SkinsTour");
  ASSERT_TRUE(FramesUntil([] { return Tour()->curType() == Type::Skins && Overlay("Marker"); }, 120))
      << log_->text();
  ASSERT_TRUE(HeroScreenShown());
  const int purse = Purse();
  ClickOverlay("Mask");  // the skins, then the second card
  Seconds(0.6f);
  ASSERT_TRUE(Heroes()->skinSelectionInScreen());
  ClickOverlay("Mask");  // the second skin focused, Next ringed
  ClickOverlay("Mask");  // bought for nothing
  EXPECT_EQ(Purse(), purse);
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_SKINS), 1);
  EXPECT_EQ(StepsReported(16), 1);
  EXPECT_FALSE(Tour()->showingTutorial());
  EXPECT_TRUE(Logged("Menu tour: Skins done"));
  EXPECT_FALSE(shown->activeSelf());
  EnterMenu();
  ASSERT_NE(skinsButton(), nullptr);
  EXPECT_FALSE(skinsButton()->activeSelf());
}

// The arena-ladder tour once the map panel's popups end: with the ladder mode on and enough stages
// cleared it rings the ladder control on screen (the hub's ladder tab: the campaign entry shows the
// stage panel, not the main menu), leads through the hero screen's Next or the rules to the middle
// opponent, and ends on that opponent's press; each step is a tap hit-tested as a finger's, which
// the tour's hole takes. Without the mode, or with too few stages, it stays away.
// The ladder draws its opponents only on the trusted clock: synchronised to a server on this machine.
class ArenaTourTest : public SetUpTourTest {
 protected:
  void SetUp() override {
    SetUpTourTest::SetUp();
    SyncClockToLocalServer();
  }
};

TEST_F(ArenaTourTest, TheArenaTourLeadsByTapsFromTheLadderTabToTheMiddleOpponent) {
  Constants::arenaPVPConfig = RemoteConfig::ArenaPVPConfig::BuiltIn();
  const int needed = Constants::arenaPVPConfig->unlockedAt;
  const auto clear = [](int stages) {
    for (int stage = 1; stage <= 30; ++stage)
      Store(SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE, stage <= stages ? 1 : 0);
  };
  struct Case {
    int cleared;
    bool ladderMode;
  };
  for (const Case& c : {Case{needed, false}, Case{needed - 1, true}}) {
    SCOPED_TRACE(testing::Message() << "cleared " << c.cleared << " ladder mode " << c.ladderMode);
    clear(c.cleared);
    if (c.ladderMode) Constants::AddGameMode(Constants::GameModes::ARENA_PVP);
    else Constants::RemoveGameMode(Constants::GameModes::ARENA_PVP);
    EnterMenu();
    Frames(60);
    EXPECT_NE(Tour()->curType(), Type::ArenaPVP);
  }

  clear(needed);
  Constants::AddGameMode(Constants::GameModes::ARENA_PVP);
  EnterMenu();
  ASSERT_TRUE(WaitForTour(Type::ArenaPVP, 0)) << log_->text();
  EXPECT_TRUE(Overlay("Marker")->activeSelf());
  // A tap on a control through the tour's hole: the hole takes it, and it is the only place that does.
  const auto tapThroughHole = [this](const std::string& path) {
    const std::string missed = Press(path);
    EXPECT_THAT(missed, testing::HasSubstr("lands on \"Mask\"")) << "the hole lies on " << path;
  };
  NGSetupMatch* hub = NGSetupMatch::instance();
  ASSERT_TRUE(hub->arenaPVPUI && hub->arenaPVPUI->m_arenaPVPTab);
  const std::string tab = ObjectPath(*hub->arenaPVPUI->m_arenaPVPTab->gameObject());
  const std::vector<Engine::GameObject*> visible = VisibleButtons();
  EXPECT_NE(std::find(visible.begin(), visible.end(), hub->arenaPVPUI->m_arenaPVPTab->gameObject()), visible.end())
      << "the ringed tab is on screen";
  EXPECT_THAT(Press(ObjectPath(*hub->nextBtn()->gameObject())), testing::HasSubstr("lands on \"AnywhereTrigger\""))
      << "the rest of the screen waits for the ringed control";
  tapThroughHole(tab);  // the ladder opens
  Seconds(0.6f);
  ASSERT_TRUE(hub->arenaPVPUI->inScreen());
  if (Tour()->currPass() == 1) tapThroughHole(ObjectPath(*hub->nextBtn()->gameObject()));  // Next on the hero screen
  ASSERT_EQ(Tour()->currPass(), 2);
  tapThroughHole(ObjectPath(*hub->m_rulesBtn->gameObject()));  // the rules show
  EXPECT_TRUE(hub->arenaPVPUI->rulesInScreen());
  EXPECT_EQ(Press("UI Root/LadderPanel/Rules/BtnClose"), "");
  // The opponents are drawn for up to two seconds: the hole waits for their cards.
  ASSERT_TRUE(FramesUntil([] { return Tour()->currPass() == 3 && Overlay("Mask") && Overlay("Mask")->activeSelf(); }, 600));
  // The tour runs the opponent's click handlers as its press would.
  Engine::UIButton* opponent = hub->arenaPVPUI->middleOpponentBtn();
  ASSERT_NE(opponent, nullptr);
  int pressed = 0;
  Engine::EventDelegate::Add(opponent->onClick, [&pressed] { ++pressed; });
  tapThroughHole(ObjectPath(*opponent->gameObject()));
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Stored(SaveKey::TUTORIAL_MENU_ARENAPVP), 1);
  EXPECT_EQ(StepsReported(17), 1);
  EXPECT_FALSE(Tour()->showingTutorial());
  EXPECT_TRUE(Logged("Menu tour: ArenaPVP done"));
}

}  // namespace
