/*
 * Builds the world of a networked test in code: cameras, HUD, managers, units and skills, with no
 * scene to load. MakeMatch comes first, and units and skills are then added to the running match.
 * Units, skills and the scene initializer are put together on inactive objects and switched on
 * last, so that their components wake with everything in place. Input takes its own path:
 * QueueFrame stores batches of events in a queue shared by the whole process, and a subsystem
 * hands one batch to the input at the start of each frame.
 */
#include "NetFixtures.h"

#include <gtest/gtest.h>

#include <deque>

#include "control/SmoothFollow.h"
#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/PlayerOwner.h"
#include "network/PostMatchMP.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"

namespace NetTest {

// Parsed again for each unit, so units share no graph state. Events without a transition, such as
// "EndDead", are declared so that they can be fired, but they move the graph nowhere. Only
// "isValid" starts with a value; a test sets variables such as "Opponent" itself.
const char* const kNetUnitGraph = R"({
  "start": "Idle",
  "events": ["ZeroHP", "EndDead", "InvalidOpponent", "Target Set", "OnNavigationRequestSucceeded",
             "OnNavigationRequestFailed", "OnFinishedSkill", "OnFailSkill", "OnSkillCancel", "OnTapSkill",
             "FinishAnticipation", "OutOfSkillRange", "OnSkillRange", "SetChase"],
  "variables": [
    {"name": "isValid", "type": "bool", "value": true},
    {"name": "isDead", "type": "bool"},
    {"name": "damage", "type": "int"},
    {"name": "indexSkill", "type": "int"},
    {"name": "myLayer", "type": "int"},
    {"name": "statistics", "type": "object"},
    {"name": "target", "type": "object"},
    {"name": "characterModel", "type": "object"},
    {"name": "Opponent", "type": "object"},
    {"name": "currentSkill", "type": "object"}
  ],
  "globalTransitions": [{"event": "ZeroHP", "to": "ZeroHP"}],
  "states": [
    {"name": "Idle", "transitions": [{"event": "Target Set", "to": "Move To Target"}]},
    {"name": "Move To Target"}, {"name": "Attack"}, {"name": "Skill"}, {"name": "Skill Anticipation"},
    {"name": "ChaseSkill"}, {"name": "Stun"}, {"name": "ZeroHP"}, {"name": "Dead"}, {"name": "Disconnected"},
    {"name": "Follow Minions"}
  ]
})";

namespace {

// Takes the parent by reference and returns a pointer, so deeper paths are made by nesting calls,
// as with "HUDPanel" and its "HeroSlots".
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent.transform());
}

template <typename T>
T* ChildWith(Engine::GameObject& parent, const std::string& name) {
  return Child(parent, name)->AddComponent<T>();
}

Engine::SphereCollider* Volume(Engine::GameObject& parent, const std::string& name, float radius) {
  auto* sphere = ChildWith<Engine::SphereCollider>(parent, name);
  // A trigger reports what enters it without pushing it away, so a unit's ranges do not block
  // other units.
  sphere->isTrigger = true;
  sphere->radius = radius;
  return sphere;
}

// The outer queue holds frames, the front one being next, and each entry holds that frame's
// events. Being static, it outlives a test, which is why AddSubsystems clears it.
std::deque<std::vector<Engine::InputEvent>>& Queued() {
  static std::deque<std::vector<Engine::InputEvent>> queued;
  return queued;
}

// Starts each frame's input and hands it that frame's queued events.
class InputFeed final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override {
    // Runs even when nothing is queued, so that what was pressed in the last frame does not count
    // as new again. It must come before the events, which belong to the frame it opens. Unscaled
    // time keeps input timing independent of the game's time scale.
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    if (Queued().empty()) return;
    // The whole batch falls in one frame. To hold a press over several frames, queue the press,
    // then empty batches, then the release: an empty batch still uses up its frame.
    for (const Engine::InputEvent& event : Queued().front()) Engine::Input::HandleEvent(event);
    Queued().pop_front();
  }
};

}  // namespace

void NetworkFixture::QueueFrame(std::vector<Engine::InputEvent> events) { Queued().push_back(std::move(events)); }

Engine::InputEvent NetworkFixture::Mouse(Engine::InputEvent::Type type, Engine::Vector2 at) {
  Engine::InputEvent event;
  event.type = type;
  event.button = 0;
  event.position = at;
  return event;
}

Engine::InputEvent NetworkFixture::Finger(Engine::InputEvent::Type type, int id, Engine::Vector2 at) {
  Engine::InputEvent event;
  event.type = type;
  event.fingerId = id;
  event.position = at;
  return event;
}

Engine::Vector2 NetworkFixture::ScreenOf(Engine::Vector3 world) {
  // Needs a main camera, so MakeMatch has to run first. The depth in z is dropped, leaving a point
  // that Mouse and Finger can take.
  const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Engine::BehaviourGraph& GraphOf(NetAttributesController& unit) { return *unit.GetComponent<Engine::BehaviourGraph>(); }

void NetworkFixture::AddSubsystems(Engine::EngineLoop& loop) {
  // Events an earlier test queued but did not use would otherwise be played into this one.
  Queued().clear();
  loop.AddSubsystem(std::make_unique<InputFeed>());
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

NetAttributesController* NetworkFixture::MakeUnit(const UnitOptions& options) {
  auto* object = Engine::GameObject::Create(options.name);
  // Inactive until the end: the components would otherwise wake while the graph, the children and
  // the options are still incomplete.
  object->SetActive(false);
  object->SetTag(options.tag);
  object->SetLayer(Engine::LayerMask::NameToLayer(options.layer));
  object->transform()->SetPosition(options.at);
  auto* graph = object->AddComponent<Engine::BehaviourGraph>();
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(kNetUnitGraph, "networked unit test graph", error);
  // An ASSERT cannot be used in a function that returns a value, so a parse error is reported
  // through EXPECT with the loader's message.
  EXPECT_TRUE(definition) << error;
  graph->Load(definition);
  auto* unit = object->AddComponent<NetAttributesController>();
  unit->isPlayer = options.isPlayer;
  // Follows from the tag and not from isPlayer. The default tag is "Hero", so a minion or a tower
  // has to name its own.
  unit->isNetworkPlayer = options.tag == "Hero";
  unit->isRanged = options.isRanged;
  // The unit starts at full health; a test that needs a wounded one lowers hpCurrent afterwards.
  unit->hpMax = unit->hpCurrent = options.hp;
  unit->sName = options.name;
  object->AddComponent<NetSkillController>();
  unit->Wrapper = object->AddComponent<NetFSMWrapper>();
  object->AddComponent<PlayerOwner>()->Fsm = graph;
  Child(*object, "target");
  Volume(*object, "AttackRange", 2);
  Volume(*object, "ViewRange", 8);
  ChildWith<Engine::Animation>(*object, "Graphics");
  Engine::GameObject* feedback = Child(*object, "Feedback");
  for (const char* marker : {"SelectionRed", "SelectionRedTower", "SelectionRedSource", "SelectionBlue",
                             "SelectionBlueTower", "SelectionBlueSource"}) {
    Child(*feedback, marker);
  }
  ChildWith<Engine::AudioSource>(*object, "SoundEffect");
  Child(*object, "Skins");
  // The last moment before the components wake: what the test adds here is present when they do.
  if (options.beforeActive) options.beforeActive(*object);
  object->SetActive(true);
  // With awake off, the test calls AwakeCharacter itself, after filling in what that call reads,
  // such as an archer's ammunition. The object already has its layer, but SetLayers has not been
  // applied.
  if (options.awake) {
    unit->AwakeCharacter();
    unit->SetLayers(options.layer);
  }
  return unit;
}

NetSkill* NetworkFixture::MakeSkill(const SkillOptions& options) {
  auto* object = Engine::GameObject::Create(options.name);
  object->SetActive(false);
  auto* skill = object->AddComponent<NetSkill>();
  skill->positionType = options.type;
  skill->skillType = options.skillType;
  skill->isItem = options.isItem;
  Engine::GameObject* aim = Child(*object, "Aim");
  // Depth and offset are local to the skill object, so the aiming area turns and moves with it.
  aim->transform()->SetLocalScale({1, 1, options.aimDepth});
  aim->transform()->SetLocalPosition({0, 0, options.aimAhead});
  aim->AddComponent<NetSkillPosition>();
  aim->AddComponent<NetSkillTargets>();
  auto* area = aim->AddComponent<Engine::SphereCollider>();
  area->isTrigger = true;
  aim->AddComponent<Engine::AudioSource>();
  // The parent of the effects is made even when withEffect is off, so a skill without effects
  // differs just in having nothing under it.
  Engine::GameObject* effects = Child(*object, NetSkill::EFFECTS);
  if (options.withEffect) ChildWith<NetSkillEffect>(*effects, "Effect");
  object->SetActive(true);
  return skill;
}

NetSkillEffect* NetworkFixture::EffectOf(NetSkill& skill) {
  // The list is filled by the skill and not by MakeSkill. The fixture makes at most one effect, so
  // the first is the one; without any the result is null.
  return skill.effects.empty() ? nullptr : skill.effects.front().get();
}

void NetworkFixture::Slot(NetAttributesController& hero, NetSkill& skill, int slot) {
  // MakeUnit does not set skillController, so the unit must have found its controller before a
  // skill is slotted.
  NetSkillController* slots = hero.skillController.get();
  // The slot is filled before StartMe, so the skill starts already in its place.
  slots->SetSkillSlot(slot, skill.gameObject());
  skill.StartMe();
}

void NetworkFixture::MakeMatch() {
  // Input, interface and cameras each keep a screen size of their own. They must agree, or a point
  // from ScreenOf would mean another place to the input or the HUD.
  Engine::Input::SetScreenSize(1280, 720);
  Engine::UIRoot::SetScreenSize({1280, 720});
  Engine::Camera::SetScreenSize({1280, 720});
  auto* main = Engine::GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<Engine::Camera>();
  main->AddComponent<SmoothFollow>();
  // From 10 up and 10 back, a pitch of 45 degrees looks straight at the origin, where units stand
  // by default.
  main->transform()->SetPosition({0, 10, -10});
  main->transform()->SetRotation(Engine::Quaternion::Euler(45, 0, 0));
  auto* gui = Engine::GameObject::Create("GUICamera");
  gui->AddComponent<Engine::Camera>();
  gui->SetLayer(Engine::LayerMask::NameToLayer("GUI"));
  gui->transform()->SetPosition({0, 0, -100});

  auto* root = Engine::GameObject::Create("UI Root");
  root->AddComponent<Engine::UIRoot>();
  root->AddComponent<Engine::UIPanel>();
  Engine::GameObject& hud = *root;
  // Numbering starts at 1 and the zero is part of the text, giving "Skill01Slot" to "Skill04Slot".
  for (int i = 1; i <= 4; ++i) {
    Engine::GameObject* slot = Child(hud, "Skill0" + std::to_string(i) + "Slot");
    ChildWith<Engine::UIProgressBar>(*slot, "Cooldown");
    Child(*slot, "LevelUp");
    ChildWith<Engine::UIProgressBar>(*slot, "SkillLevelBar");
    ChildWith<Engine::UITexture>(*slot, "Icon");
    ChildWith<Engine::MeshRenderer>(*slot, "Cancel");
  }
  for (int i = 1; i <= 5; ++i) {
    Engine::GameObject* slot = Child(hud, "Item0" + std::to_string(i) + "Slot");
    ChildWith<Engine::UIProgressBar>(*slot, "Cooldown");
    ChildWith<Engine::SpriteText>(*slot, "Quantity");
    ChildWith<Engine::UITexture>(*slot, "Icon");
    ChildWith<Engine::MeshRenderer>(*slot, "Cancel");
  }
  for (int i = 1; i <= 3; ++i) {
    Engine::GameObject* slot = Child(hud, "_PlayerSlot" + std::to_string(i));
    ChildWith<Engine::UITexture>(*slot, "HeroIcon");
    ChildWith<Engine::SpriteText>(*Child(*slot, "BackgroundLevel"), "HeroLevel");
    ChildWith<Engine::MeshRenderer>(*slot, "FeedbackNearDeath");
    ChildWith<Engine::SpriteText>(*slot, "RespawnHero");
    ChildWith<Engine::MeshRenderer>(*slot, "RespawnBlackScreen");
  }
  for (const char* label : {"HeroHUDName", "HeroHUDHP", "HeroHUDXP"}) ChildWith<Engine::SpriteText>(hud, label);
  ChildWith<Engine::UIProgressBar>(hud, "HPBar");
  ChildWith<Engine::UIProgressBar>(hud, "XPBar");
  ChildWith<Engine::SpriteText>(*Child(hud, "OrbLabel"), "Text");
  ChildWith<Engine::MeshRenderer>(hud, "FeedbackDeath_Player");
  ChildWith<Engine::MeshRenderer>(hud, "FeedbackNearDeath_Player");
  Child(*Child(hud, "HUDPanel"), "HeroSlots");

  Engine::GameObject::Create("AIStats")->AddComponent<NetAIStats>();
  Engine::GameObject::Create("Targets");
  Engine::GameObject::Create("AudioListener");
  Engine::GameObject::Create("setas")->AddComponent<Engine::MeshRenderer>();
  auto* scene = Engine::GameObject::Create("NetSceneInitializer");
  // Inactive while it is built, so that the label is assigned and the component disabled before it
  // wakes.
  scene->SetActive(false);
  scene->AddComponent<NetSceneInitializer>()->feedbackMessagesLabel = ChildWith<Engine::SpriteText>(hud, "FeedbackMessages");
  // Awake only: the set-up (the role scene's load) is not run around units made in code.
  scene->GetComponent<NetSceneInitializer>()->SetEnabled(false);
  scene->SetActive(true);
  Engine::GameObject::Create("PostMatchMP")->AddComponent<PostMatchMP>();
  Engine::GameObject::Create("InputManager")->AddComponent<NetInputController>();
  // Lets the objects above go through their first frame before a test makes units. It also uses up
  // one batch of input, so queue events after MakeMatch.
  Frames(1);
}

void NetworkFixture::MakeGround() {
  auto* ground = Engine::GameObject::Create("Ground");
  // A box 0.2 high centred at -0.1 has its top at exactly 0, the height at which units are placed
  // by default. It reaches 100 to each side.
  ground->AddComponent<Engine::BoxCollider>()->size = {200, 0.2f, 200};
  ground->transform()->SetPosition({0, -0.1f, 0});
}

NetInputController* NetworkFixture::input() const { return NetInputController::instance.get(); }

void NetworkFixture::PhysicsSteps(int steps) {
  // A frame of the headless clock is 1/60 s, a physics step 1/50 s: six frames make five steps.
  Frames((steps * 6 + 4) / 5);
}

}  // namespace NetTest
