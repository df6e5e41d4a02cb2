#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "MatchFixture.h"
#include "ai/Brain.h"
#include "ai/LaneWaypointController.h"
#include "flow/Autoplay.h"
#include "flow/SceneInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "units/AltarRegeneration.h"
#include "units/AttributesController.h"

namespace {

// A match played out with physics, so the computer heroes walk their lanes and reach their altar.
class HeroRetreatTest : public MatchFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    MatchFixture::AddSubsystems(loop);
    loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }

  // Blue hero 2 of stage 16, computer-controlled, out on its lane at `level`; its brain, or null.
  Brain* HeroOnItsLane(int level) {
    Autoplay::SetEnabled(true);
    UseStage(16);
    ChooseHeroes({7, 3, 11});
    SaveLevel("Sand Queen", level);
    if (!StartMatch()) return nullptr;
    hero_ = Unit(Scene().Heroes01.at(1));
    const bool out = FramesUntil([&] { return FromSpawn(*hero_) > 12; }, 60 * 40);
    return out ? hero_->GetComponent<Brain>() : nullptr;
  }

  static float FromSpawn(const AttributesController& hero) {
    return Engine::Vector3::Distance(hero.transform()->position(), hero.spawnPoint->position());
  }
  // Holds the hero at 30 % or below until `done`: it starts home only once no friend is beside it.
  bool WoundedUntil(AttributesController& hero, const std::function<bool()>& done, int maxFrames) {
    const int low = (hero.hpMax + hero.hpMaxBuff) * 3 / 10;
    return FramesUntil(
        [&] {
          if (hero.hpCurrent > low) hero.hpCurrent = low;
          return done();
        },
        maxFrames);
  }

  static const AltarRegeneration& BlueAltar() {
    return *Engine::GameObject::Find("AltarRegenerationBlue")->GetComponent<AltarRegeneration>();
  }
  // The hero's hit points in percent when it walks out of its altar's zone; -1 when it never does.
  float PercentWhenItLeavesItsAltar(int maxFrames) {
    const AltarRegeneration& altar = BlueAltar();
    const auto out = [&] {
      return Engine::Vector3::Distance(hero_->transform()->position(), altar.transform()->position()) > altar.radius;
    };
    if (!FramesUntil([&] { return !out(); }, maxFrames)) return -1;
    return FramesUntil(out, maxFrames) ? hero_->GetPercentualHP() : -1;
  }

  // What a failure needs to tell a missed heal pass from a flight started again.
  std::string Describe() const {
    const Brain* brain = hero_->GetComponent<Brain>();
    const auto* altar = Engine::GameObject::Find("AltarRegenerationBlue")->GetComponent<AltarRegeneration>();
    const bool member = std::any_of(altar->team.begin(), altar->team.end(),
                                    [this](const auto& entry) { return entry.get() == hero_->gameObject(); });
    return " returning " + std::to_string(brain->returningToAltar) + ", healing " + std::to_string(brain->healingOnAltar) +
           ", on the altar's list " + std::to_string(member) + ", " + std::to_string(FromSpawn(*hero_)) +
           " from its spawn point, hit points " + std::to_string(hero_->hpCurrent) + " of " +
           std::to_string(hero_->hpMax + hero_->hpMaxBuff);
  }

  AttributesController* hero_ = nullptr;
};

// Alone at 30 % a hero of level 5 or more walks home; on the altar its flight ends (the altar's
// heal pass idles it; one still below its flight threshold may start home again until a pass or
// two lifts it) and it heals. Below level 5 it never starts home.
TEST_F(HeroRetreatTest, AWoundedHeroFromLevelFiveWalksHomeAndStopsFleeingOnItsAltar) {
  Brain* brain = HeroOnItsLane(8);
  ASSERT_NE(brain, nullptr);
  AttributesController* hero = hero_;
  ASSERT_TRUE(WoundedUntil(*hero, [&] { return brain->returningToAltar; }, 60 * 60));
  EXPECT_EQ(hero->activeStateName(), "Flee");
  EXPECT_GE(brain->altarReturnsBegun, 1);
  const int wounded = hero->hpCurrent;
  ASSERT_TRUE(FramesUntil([&] { return FromSpawn(*hero) < 4; }, 60 * 40)) << hero->activeStateName();
  EXPECT_TRUE(FramesUntil([&] { return hero->activeStateName() != "Flee"; }, 60 * 6)) << "still fleeing on the altar:" << Describe();
  EXPECT_TRUE(FramesUntil([&] { return hero->hpCurrent > wounded; }, 60 * 2));
  EXPECT_GE(PercentWhenItLeavesItsAltar(60 * 30), 99) << Describe();
}

// Out of its depth, a hero falls back as its brain does (its marker on its lane's waypoint, then
// "Flee"); held low, its lane walks it home one waypoint at a time and then to its altar, which
// it leaves only once healed, whether the altar's heal pass caught it on the rim or not.
TEST_F(HeroRetreatTest, AHeroItsLaneSendsHomeLeavesItsAltarHealed) {
  Brain* brain = HeroOnItsLane(4);
  ASSERT_NE(brain, nullptr);
  AttributesController* hero = hero_;
  const LaneWaypointController* lane = LaneWaypointController::OfLane(hero->LaneNumber);
  ASSERT_NE(lane, nullptr);
  // Its brain falls back only from the states that allow it.
  ASSERT_TRUE(FramesUntil(
      [&] {
        hero->target->transform()->SetPosition(lane->Waypoint(true, hero->laneWayPoint)->transform()->position());
        brain->SetFlee();
        return hero->activeStateName() == "Flee";
      },
      60 * 20));
  ASSERT_TRUE(WoundedUntil(*hero, [&] { return FromSpawn(*hero) < 7; }, 60 * 60)) << hero->activeStateName();
  EXPECT_GE(PercentWhenItLeavesItsAltar(60 * 40), 99) << Describe();
}

TEST_F(HeroRetreatTest, AWoundedHeroBelowLevelFiveStaysOut) {
  Brain* brain = HeroOnItsLane(4);
  ASSERT_NE(brain, nullptr);
  EXPECT_FALSE(WoundedUntil(*hero_, [&] { return brain->returningToAltar; }, 60 * 30));
  // Its own count: a hero of the other side, of a higher level, may well be sent home meanwhile.
  EXPECT_EQ(brain->altarReturnsBegun, 0);
}

}  // namespace
