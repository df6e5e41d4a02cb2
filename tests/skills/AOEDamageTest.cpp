#include <gtest/gtest.h>

#include <memory>

#include "config/Profile.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphComponents.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/storage/PlayerPrefs.h"
#include "skills/AOEDamage.h"
#include "skills/SkillsComponents.h"
#include "units/AttributesController.h"
#include "units/DamageTableData.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/UnitServices.h"
#include "units/UnitsComponents.h"

namespace {

const char* const kMinionGraph = R"({
  "start": "Idle",
  "events": ["ZeroHP", "ToStun"],
  "variables": [{"name": "isValid", "type": "bool", "value": true}, {"name": "myLayer", "type": "int"},
                {"name": "stunTime", "type": "float"}, {"name": "indexSkill", "type": "int"}],
  "states": [{"name": "Idle"}]
})";

class AOEDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      auto& registry = Engine::ComponentRegistry::instance();
      Engine::RegisterGraphComponents(registry);
      Engine::RegisterAnimationComponents(registry);
      Engine::RegisterPhysicsComponents(registry);
      Engine::RegisterNavComponents(registry);
      Engine::RegisterRenderingComponents(registry);
      RegisterUnitsComponents(registry);
      RegisterSkillsComponents(registry);
      return true;
    }();
    (void)registered;
    Engine::EngineLoop::ResetAll();
    Engine::PlayerPrefs::DeleteAll();
    Profile::Destroy();
    UnitServices::Reset();
    DamageTableData::ResetForTests();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    loop_->AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
  void TearDown() override {
    loop_.reset();
    Engine::EngineLoop::ResetAll();
    Engine::Resources::UnloadUnusedAssets();
    Engine::GraphLibrary::Clear();
    UnitServices::Reset();
    Profile::Destroy();
    Engine::PlayerPrefs::DeleteAll();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  }

  // A computer hero on the hero graph, with the generic area-damage skill learned at `level`.
  AttributesController* MakeHero(int level) {
    auto* object = Engine::GameObject::Create("Hero");
    object->SetTag("Hero");
    object->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    object->SetActive(false);
    auto* graph = object->AddComponent<Engine::BehaviourGraph>();
    graph->SetGraphName("HeroAI");
    graph->SetFsmName("AI");
    object->AddComponent<Engine::PathAgent>();
    auto* controller = object->AddComponent<SkillController>();
    controller->skillTemplates[0] = Engine::TemplateRef(Engine::Resources::LoadTemplate("Skills/AOEDamage"));
    controller->skillLevels[0] = level;
    auto* unit = object->AddComponent<AttributesController>();
    unit->characterType = CharacterType::Hero;
    unit->hpMax = unit->hpCurrent = 500;
    object->SetActive(true);
    unit->AwakeCharacter();
    unit->SetLayers("BlueSide");
    return unit;
  }

  AttributesController* MakeMinion(Engine::Vector3 at) {
    auto* object = Engine::GameObject::Create("RedMinion");
    object->SetTag("Minion");
    object->SetLayer(Engine::LayerMask::NameToLayer("RedSide"));
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::SphereCollider>()->radius = 0.45f;
    auto* graph = object->AddComponent<Engine::BehaviourGraph>();
    std::string error;
    graph->Load(Engine::GraphLoader::ParseText(kMinionGraph, "minion", error));
    auto* unit = object->AddComponent<AttributesController>();
    unit->characterType = CharacterType::Minion;
    unit->minionSide = 1;
    unit->hpMax = unit->hpCurrent = 300;
    unit->AwakeCharacter();
    return unit;
  }

  Engine::LogCapture log_;
  std::unique_ptr<Engine::EngineLoop> loop_;
};

TEST_F(AOEDamageTest, ComputerHeroHitsTheMinionsAroundItAndTheSlotCoolsDownToReady) {
  AttributesController* hero = MakeHero(3);
  auto* controller = hero->GetComponent<SkillController>();
  ASSERT_TRUE(controller->skillScripts[0]);
  Skill* skill = controller->skillScripts[0].get();
  EXPECT_EQ(skill->indexLevel, 2);
  EXPECT_EQ(skill->hero.get(), hero->gameObject());
  EXPECT_EQ(skill->transform()->position(), (Engine::Vector3{5000, 0, 0}));
  EXPECT_EQ(skill->transform()->parent()->parent(), nullptr);  // not a child of the hero
  auto* near1 = MakeMinion({1, 0, 0});
  auto* near2 = MakeMinion({0, 0, -1.5f});
  auto* far = MakeMinion({9, 0, 0});
  Frames(2);

  controller->UseSkill(0);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  EXPECT_EQ(controller->state(0), SkillSlotState::Using);
  EXPECT_EQ(skill->transform()->position(), hero->transform()->position());
  Frames(60);  // 1 s: not yet hit
  EXPECT_EQ(near1->hpCurrent, 300);
  Frames(40);
  EXPECT_EQ(near1->hpCurrent, 220);
  EXPECT_EQ(near2->hpCurrent, 220);
  EXPECT_EQ(far->hpCurrent, 300);
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(skill->transform()->position(), (Engine::Vector3{5000, 0, 0}));
  Frames(2);
  EXPECT_EQ(hero->activeStateName() == "Skill", false);
  EXPECT_FALSE(skill->didStartAnticipation);
  Frames(9 * 60);
  EXPECT_EQ(controller->state(0), SkillSlotState::Ready);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

TEST_F(AOEDamageTest, ActivationForAnotherSlotOrWhileRunningIsIgnoredAndIdleResetFails) {
  AttributesController* hero = MakeHero(1);
  auto* controller = hero->GetComponent<SkillController>();
  auto* script = controller->skillScripts[0]->GetComponent<AOEDamage>();
  Frames(1);
  controller->UseSkill(0);
  ASSERT_TRUE(script->isUsed);
  script->ActivateSkill(1);
  script->ActivateSkill(0);
  EXPECT_EQ(controller->state(0), SkillSlotState::Using);
  // An outside reset during the waits starts the cooldown at once; the later hit finds it idle.
  script->ResetScript();
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
  EXPECT_FALSE(script->isUsed);
  Frames(100);
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
}

}  // namespace
