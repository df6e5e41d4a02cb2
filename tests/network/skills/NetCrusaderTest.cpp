// The Crusader's networked scripts: the light's growth, parts and end, the eagle's flight, the
// healing copies hung on the allies, and the sweep's blade and trails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPaladinBlindingLight.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

class NetCrusaderTest : public NetScriptFixture {
 protected:
  NetAttributesController* Crusader(bool isPlayer = true) {
    return MakeHero({.model = "Heroes/02Paladin", .name = isPlayer ? "Crusader" : "OtherCrusader", .isPlayer = isPlayer});
  }
  NetPaladinBlindingLight* Light(NetAttributesController& hero, float lasts) {
    return Equip<NetPaladinBlindingLight>(hero, 0, {.name = "BlindingLight"},
                                          [=](NetPaladinBlindingLight& s, NetSkill& skill) {
                                            s.cooldown = {14, 13};
                                            s.timeToFinish = {lasts};
                                            skill.sounds = {Tone(880)};
                                          });
  }
  static bool LightShown(const NetPaladinBlindingLight& light) {
    return light.FX[0] && light.FX[0]->enabled();
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetCrusaderTest, BlindingLightGrowsItsBallShowsItsPartsAndEndsOnTheFrameAfterItsDuration) {
  struct Row {
    bool isPlayer;
    int slotAfter;
  };
  for (const Row row : {Row{true, static_cast<int>(State::Using)}, Row{false, static_cast<int>(State::Ready)}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* crusader = Crusader(row.isPlayer);
    NetPaladinBlindingLight* light = Light(*crusader, 3);
    const int calls = CooldownCalls();
    ASSERT_TRUE(light->FxTransform);
    const Engine::Vector3 full = light->finalScale;
    Activate(*light, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1) << "a cooldown call at activation";
    EXPECT_FALSE(LightShown(*light));
    EXPECT_EQ(light->FxTransform->localScale(), full);
    crusader->transform()->SetEulerAngles({0, 90, 0});
    StepTo(0.48f);
    EXPECT_FALSE(light->didPass1);
    StepTo(0.52f);
    ASSERT_TRUE(light->didPass1);
    for (const auto& part : light->FX) EXPECT_TRUE(part && part->enabled());
    EXPECT_LT(light->FxTransform->localScale().x, full.x * 0.2f) << "the growth starts from nothing";
    EXPECT_FALSE(Playing(*light->skill, AimSourceOf(*light->skill), 0));
    StepTo(0.64f);
    EXPECT_TRUE(Playing(*light->skill, AimSourceOf(*light->skill), 0)) << "0.1 s after pass 1";
    StepTo(1.05f);
    EXPECT_EQ(light->FxTransform->localScale(), full);
    EXPECT_LT(Engine::Quaternion::Angle(light->blindingBall->rotation(), Engine::Quaternion::identity()), 0.01f);
    StepTo(1.27f);
    EXPECT_TRUE(light->didPass2);
    EXPECT_FALSE(light->FX[3]->enabled()) << "the sky goes at pass 2";
    EXPECT_TRUE(LightShown(*light));
    StepTo(3.0f);
    EXPECT_TRUE(light->isUsed);
    StepTo(3.04f);
    EXPECT_FALSE(light->isUsed) << "the frame after the one whose timer passed 3 s";
    EXPECT_FALSE(LightShown(*light));
    EXPECT_EQ(light->transform()->position(), NetSkillScript::kFarPark);
    EXPECT_EQ(CooldownCalls(), calls + 2) << "and one at the reset";
    EXPECT_EQ(static_cast<int>(crusader->skillController->skillState[0]), row.slotAfter);
  }
}

TEST_F(NetCrusaderTest, BlindingLightsShortDurationsEndBeforeTheLightOrBeforeTheHeroIsLetGo) {
  struct Row {
    float lasts;
    bool lightSeen;
    bool heroLetGo;
  };
  for (const Row row : {Row{0.3f, false, false}, Row{1.0f, true, false}}) {
    SCOPED_TRACE(row.lasts);
    NetPaladinBlindingLight* light = Light(*Crusader(), row.lasts);
    Activate(*light, 0);
    bool seen = false, letGo = false;
    while (light->isUsed && elapsed() < 2) {
      StepTo(elapsed() + 1.0f / 60.0f);
      seen = seen || LightShown(*light);
      letGo = letGo || light->skill->exitSkillState || light->didPass2;
    }
    EXPECT_FALSE(light->isUsed);
    EXPECT_EQ(seen, row.lightSeen);
    EXPECT_EQ(letGo, row.heroLetGo);
  }
}

TEST_F(NetCrusaderTest, AResetSoonAfterTheLightAppearsLetsTheGrowthRunOnToTheFullScale) {
  NetPaladinBlindingLight* light = Light(*Crusader(), 3);
  const Engine::Vector3 full = light->finalScale;
  Activate(*light, 0);
  StepTo(0.55f);
  ASSERT_TRUE(light->didPass1);
  light->ResetScript();
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_FALSE(LightShown(*light));
  StepTo(0.7f);
  EXPECT_LT(light->FxTransform->localScale().x, full.x) << "the growth still runs";
  StepTo(1.2f);
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_FALSE(Playing(*light->skill, AimSourceOf(*light->skill), 0)) << "the late sound finds the use over";
}

}  // namespace
}  // namespace NetTest
