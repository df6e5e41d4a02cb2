/*
 * Checks that registration can be repeated and that a restart clears what a run has left behind.
 * The restart test changes static state in several layers, runs EndRun and then StartFresh, and
 * compares each value with what it was before or with its starting state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameRegistration.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "control/NGHealthBar.h"
#include "core/CoroutineHelper.h"
#include "core/ObjectExtensions.h"
#include "core/VantiryClass.h"
#include "flow/FlowHooks.h"
#include "localization/LanguageOption.h"
#include "localization/Strings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameFixture.h"
#include "units/UnitServices.h"

namespace {

using Vantiry::Internal::VantiryClass;

class GameRegistrationTest : public GameFixture {};

TEST_F(GameRegistrationTest, RegisteringAgainChangesNothing) {
  auto& registry = Engine::ComponentRegistry::instance();
  const size_t types = registry.types().size();
  // The type is there already, so both calls below are repeats and the count taken above is the
  // full one.
  ASSERT_NE(registry.Find("AttributesController"), nullptr);
  Brightmarch::RegisterGameComponents();
  Brightmarch::RegisterGameComponents();
  EXPECT_EQ(registry.types().size(), types);
  EXPECT_NE(registry.Find("SplashScreen"), nullptr);
  // The class attribute must be held once; a registration that appended again would give more.
  EXPECT_EQ(Vantiry::ObjectExtensions::GetClassAttributes<VantiryClass>(typeid(Vantiry::CoroutineHelper), false).size(), 1u);
}

// What one test leaves behind in every layer, the next start no longer sees; the services come back.
TEST_F(GameRegistrationTest, ARestartPutsEveryLayerBackAndInstallsTheServicesAgain) {
  // The starting values are read, not written out, so the test survives a change of price or hero
  // list.
  const int price = Constants::HERO_PRICE_CRYSTAL;
  const size_t enemies = MapInfoLoader::enemyHeroes->size();
  Constants::HERO_PRICE_CRYSTAL = price + 1;
  Constants::remoteFetched = true;
  MapInfoLoader::enemyHeroes->push_back(nullptr);
  Strings::ABOUT = Text("about");
  LanguageOption::changedLanguage = true;
  NGHealthBar::deactiveBar = true;  // a match quit from its pause menu left the bars hidden
  // The two services test opposite directions: a message hook is set here and must be gone
  // afterwards, while the ladder's hooks are blanked on the next line and must be back.
  UnitServices::Install(HudServices{[](const std::string&) {}});
  FlowHooks::Install(ArenaLadderServices{});
  Engine::PlayerPrefs::SetInt("left behind", 1);
  Engine::GameObject::Create("Left behind");

  // The run has to end before the fresh start, so that the checks see only what the new start set
  // up.
  EndRun();
  StartFresh();
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, price);
  EXPECT_FALSE(Constants::remoteFetched);
  EXPECT_EQ(MapInfoLoader::enemyHeroes->size(), enemies);
  EXPECT_TRUE(Strings::ABOUT.isNull());
  EXPECT_FALSE(LanguageOption::changedLanguage);
  EXPECT_FALSE(NGHealthBar::deactiveBar);
  EXPECT_FALSE(UnitServices::hud().showMessage);
  EXPECT_TRUE(FlowHooks::arenaLadder().onMatchFinish);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("left behind"));
  EXPECT_EQ(Engine::GameObject::Find("Left behind"), nullptr);
}

}  // namespace
