// The Sunbird's networked Firewall: the five launches 0.1 s apart, the landings raising columns and
// floors, the wall going down and ending by itself, a second cast in the same match, a pause, and a
// reset while the shots fly.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "NetScriptFixture.h"
#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/skills/NetPhoenixFirewall.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "skills/PhoenixScorchMark.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Follows a wall of five shots from launch to the last fading floor. didShots[i] is true only
// while shot i is in the air, so the tests read its rise as the launch and its fall as the
// landing. Each landing puts a column on its target and later brings a RemoveWall; the first of
// these sets dismissWall and makes all columns sink, and the use ends after the floors have faded.
// A reset ends the use but not the shots already flying, so their columns outlive it.
class NetSunbirdFirewallTest : public NetScriptFixture {
 protected:
  NetAttributesController* Sunbird(bool isPlayer = true) {
    return MakeHero({.model = "Heroes/06Phoenix", .name = isPlayer ? "Sunbird" : "OtherSunbird", .isPlayer = isPlayer});
  }
  // Five landing points in a row 6 ahead of the hero, shots with their trails, columns with their
  // one-second clip and floors that fade.
  NetPhoenixFirewall* Firewall(NetAttributesController& hero) {
    return Equip<NetPhoenixFirewall>(hero, 1, {.name = "Firewall"}, [](NetPhoenixFirewall& s, NetSkill& skill) {
      s.cooldown = {20};
      s.duration = {2};
      s.speed = 12;
      s.minDistance = 0.3f;
      // Entry i of targets, shots, fireplace and burnFloor belongs to the same shot, so the lists
      // must be filled in step.
      for (int i = 0; i < NetPhoenixFirewall::kShots; ++i) {
        const std::string n = std::to_string(i);
        auto* spot = Engine::GameObject::Create("Spot" + n);
        // Centres the row on x = 0: spot 0 stands at -2 and spot 4 at 2.
        spot->transform()->SetPosition({static_cast<float>(i - 2), 0, 6});
        s.targets.emplace_back(spot->transform());
        Engine::GameObject* shot = Engine::GameObject::Create("Shot" + n, skill.transform());
        // The trail sits three levels below the shot and is not assigned to the script. The test's
        // check for five trails shows that the script finds them through this hierarchy, so the
        // nesting and the names should stay as they are.
        Engine::GameObject* ball = Effect("phoenix_shot", Engine::GameObject::Create("ShotPivot", shot->transform())->transform());
        Effect("trail", ball->transform());
        s.shots.emplace_back(shot->transform());
        Engine::GameObject* fire = Effect("Fire" + n, skill.transform());
        Clips(*fire, {NetPhoenixFirewall::kFireClip});
        s.fireplace.emplace_back(fire->transform());
        Engine::GameObject* floor = Effect("Floor" + n, skill.transform());
        floor->AddComponent<PhoenixScorchMark>();
        s.burnFloor.emplace_back(floor->transform());
      }
      skill.sounds = {Tone(600), Tone(610), Tone(620), Tone(630)};
    });
  }
  static float ClipSpeed(const NetPhoenixFirewall& wall, int i) {
    // The sign of the speed tells the direction: 1 while the column rises, -1 while the same clip
    // runs backwards and it sinks.
    return wall.fireplace[i]->GetComponent<Engine::Animation>()->GetState(NetPhoenixFirewall::kFireClip)->speed;
  }
  // Frames until the wall has ended; the seconds since the activation, or -1.
  float UntilTheEnd(NetPhoenixFirewall& wall) {
    while (wall.isUsed && elapsed() < 15) StepTo(elapsed() + 1.0f / 60.0f);
    // Returns -1 when the wall is still up at 15 s, so a caller that expects a positive time fails
    // instead of waiting forever.
    return wall.isUsed ? -1 : elapsed();
  }
};

TEST_F(NetSunbirdFirewallTest, FiveShotsLeaveATenthApartLandAsAWallThatGoesDownAndEndsByItself) {
  struct Row {
    bool isPlayer;
    State slotAfter;
  };
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* sunbird = Sunbird(row.isPlayer);
    NetPhoenixFirewall* wall = Firewall(*sunbird);
    ASSERT_EQ(wall->trails.size(), 5u);
    const int calls = log_.Count("NetAttributesController: SetCoolDown;");
    Activate(*wall, 1);
    EXPECT_EQ(log_.Count("NetAttributesController: SetCoolDown;"), calls + 1) << "at activation";
    // -1 means not seen yet, which no real time can be mistaken for.
    std::array<float, 5> left{-1, -1, -1, -1, -1};
    std::array<float, 5> landed{-1, -1, -1, -1, -1};
    while (elapsed() < 2 && landed[4] < 0) {
      StepTo(elapsed() + 1.0f / 60.0f);
      for (int i = 0; i < 5; ++i) {
        if (left[i] < 0 && wall->didShots[i]) left[i] = elapsed();
        // The flag is false before the launch as well as after the landing, so a landing counts
        // only once the launch has been recorded.
        if (left[i] >= 0 && landed[i] < 0 && !wall->didShots[i]) landed[i] = elapsed();
      }
    }
    for (int i = 0; i < 5; ++i) {
      // The first launch is seen at frame 31, 31 / 60 = 0.517 s, and shot 4 follows at 0.917 s.
      EXPECT_NEAR(left[i], 0.517f + 0.1f * static_cast<float>(i), 0.02f) << "shot " << i;
      ASSERT_GT(landed[i], left[i]) << "shot " << i;
      EXPECT_LT(Engine::Vector3::Distance(wall->fireplace[i]->position(), wall->targets[i]->position()), 0.01f);
      EXPECT_EQ(ClipSpeed(*wall, i), 1) << "the column rises";
    }
    EXPECT_TRUE(Playing(*wall->skill, AimSourceOf(*wall->skill), 2));
    EXPECT_TRUE(AimSourceOf(*wall->skill)->loop);
    // Two seconds after the first landing plus 0.05 s of slack. Column 4 landed later, yet it must
    // sink as well, because the first RemoveWall brings down the whole wall.
    StepTo(landed[0] + 2.05f);
    EXPECT_TRUE(wall->dismissWall) << "the first RemoveWall, the level's duration after the first landing";
    EXPECT_EQ(ClipSpeed(*wall, 4), -1) << "every column sinks";
    EXPECT_TRUE(wall->isUsed);
    // The end counts from the last landing, not the first: if shot 4 landed at 1.4 s, the use
    // would end at 1.4 + 6 = 7.4 s.
    const float end = UntilTheEnd(*wall);
    // The last removal, the columns' one second to sink, then the floors' 1 s delay and 2 s fade.
    EXPECT_NEAR(end, landed[4] + 2 + 1 + 3, 0.1f);
    EXPECT_LE(wall->fireplace[0]->position().y, -5000) << "parked with the skill object";
    EXPECT_LE(wall->burnFloor[0]->position().y, -5000);
    EXPECT_FALSE(Playing(*wall->skill, AimSourceOf(*wall->skill), 2)) << "the loop is off";
    EXPECT_EQ(sunbird->skillController->skillState[1], row.slotAfter);
  }
}

TEST_F(NetSunbirdFirewallTest, TheNetworksDismissOnlySoundsWhileTheWallStandsAndEndsItOnceItGoesDown) {
  NetPhoenixFirewall* wall = Firewall(*Sunbird());
  Activate(*wall, 1);
  StepTo(1.5f);
  // The same call is made twice with different results. While dismissWall is false it only plays
  // sound 3; once the wall is going down it parks the columns and starts the final fade.
  wall->DismissFireplace();
  EXPECT_TRUE(Playing(*wall->skill, AimSourceOf(*wall->skill), 3));
  EXPECT_LT(Engine::Vector3::Distance(wall->fireplace[0]->position(), wall->targets[0]->position()), 0.01f)
      << "the wall still stands";
  ASSERT_TRUE(FramesUntil([&] { return wall->dismissWall; }, 240));
  wall->DismissFireplace();
  EXPECT_EQ(wall->fireplace[0]->position(), (Engine::Vector3{0, -5000, 0}));
  // 200 frames are about 3.3 s, enough for the fade of 3 s.
  EXPECT_TRUE(FramesUntil([&] { return !wall->isUsed; }, 200)) << "the floors' fade, 3 s after the call";
}

TEST_F(NetSunbirdFirewallTest, ASecondFirewallInTheSameMatchPlaysAgain) {
  NetPhoenixFirewall* wall = Firewall(*Sunbird());
  Activate(*wall, 1);
  ASSERT_GT(UntilTheEnd(*wall), 0);
  Activate(*wall, 1);
  EXPECT_TRUE(wall->isUsed);
  // Just past the first launch at 0.517 s. Anything the first wall left set, such as dismissWall,
  // must not keep the second from firing.
  StepTo(0.55f);
  EXPECT_TRUE(wall->didShots[0]) << "the first shot of the second wall";
  EXPECT_GT(UntilTheEnd(*wall), 0);
}

TEST_F(NetSunbirdFirewallTest, APauseHoldsTheShotsInTheAir) {
  NetPhoenixFirewall* wall = Firewall(*Sunbird());
  Activate(*wall, 1);
  StepTo(0.7f);
  ASSERT_TRUE(wall->didShots[0]);
  TimeManager::Pause();
  const Engine::Vector3 held = wall->shots[0]->position();
  // At 12 units a second, 60 unpaused frames would take the shot past a target only 6 ahead, so it
  // would have landed and cleared its flag.
  Frames(60);
  EXPECT_EQ(wall->shots[0]->position(), held);
  EXPECT_TRUE(wall->didShots[0]);
  TimeManager::Resume();
  Frames(60);
  EXPECT_FALSE(wall->didShots[0]);
}

TEST_F(NetSunbirdFirewallTest, AResetWhileShotsFlyLetsThemLandAndTheirColumnsStayUntilTheNextUse) {
  NetPhoenixFirewall* wall = Firewall(*Sunbird());
  Activate(*wall, 1);
  // Launches come at about 0.52, 0.62, 0.72 and 0.82 s, so at 0.75 s three shots are out and two
  // are not. That is why the wait below covers shots 0 to 2.
  StepTo(0.75f);
  ASSERT_TRUE(wall->didShots[0]);
  wall->gameObject()->SendMessage("ResetScript");
  ASSERT_FALSE(wall->isUsed);
  ASSERT_TRUE(FramesUntil([&] { return !wall->didShots[0] && !wall->didShots[1] && !wall->didShots[2]; }, 120));
  EXPECT_LT(Engine::Vector3::Distance(wall->fireplace[0]->position(), wall->targets[0]->position()), 0.01f);
  // Four seconds outlast the wall's duration of 2 s, so the RemoveWall of each landed shot has
  // come due while the script was idle.
  Frames(60 * 4);
  EXPECT_LT(Engine::Vector3::Distance(wall->fireplace[0]->position(), wall->targets[0]->position()), 0.01f)
      << "its RemoveWall found the script idle";
  Activate(*wall, 1);
  // The left-over columns are cleared by the next activation, before any new shot is thrown.
  EXPECT_EQ(wall->fireplace[0]->position(), (Engine::Vector3{0, -5000, 0}));
}

}  // namespace
}  // namespace NetTest
