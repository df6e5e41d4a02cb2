#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {
namespace {

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Rigidbody;
using Engine::SphereCollider;
using Engine::Vector3;
using Strings = std::vector<std::string>;

class ContactTest : public PhysicsFixture {
 protected:
  SphereCollider* Sphere(GameObject* object, float radius, bool trigger) {
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
  }
  // A unit: a kinematic body with a solid sphere.
  GameObject* Unit(const std::string& name, Vector3 position, const std::string& layer = "Default") {
    GameObject* unit = Probed(name, position, layer);
    unit->AddComponent<Rigidbody>()->isKinematic = true;
    Sphere(unit, 0.5f, false);
    return unit;
  }
  GameObject* Zone(const std::string& name, Vector3 position, const std::string& layer = "Default") {
    GameObject* zone = Probed(name, position, layer);
    Sphere(zone, 1.0f, true);
    return zone;
  }
};

// A zone whose stays act only on the layers it names, as the game's range volumes do; `onStay`
// runs in each stay it hears.
class PickyZone : public ContactProbe {
 public:
  uint32_t TriggerStayLayers() const override { return layers; }
  void OnTriggerStay(Engine::Collider* other) override {
    ContactProbe::OnTriggerStay(other);
    if (onStay) onStay(other);
  }
  uint32_t layers = ~uint32_t{0};
  std::function<void(Engine::Collider*)> onStay;
};

TEST_F(ContactTest, TriggerEntersStaysAndExitsAsABodyMovesThrough) {
  Zone("Zone", {0, 0, 0});
  GameObject* unit = Probed("Unit", {-5, 0, 0});
  unit->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* body = Probed("Body", {-5, 0, 0});
  body->transform()->SetParent(unit->transform());
  auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 2.0f;

  Step();
  EXPECT_TRUE(Contacts().empty());
  unit->transform()->SetPosition({-1, 0, 0});
  Step(2);
  unit->transform()->SetPosition({5, 0, 0});
  Step(2);

  const Strings zoneSaw{"TriggerEnter:Body", "TriggerStay:Body", "TriggerExit:Body"};
  const Strings bodySaw{"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"};
  EXPECT_EQ(ContactsOf("Zone"), zoneSaw);
  EXPECT_EQ(ContactsOf("Body"), bodySaw);
  // The body's object hears what its child collider touches.
  EXPECT_EQ(ContactsOf("Unit"), bodySaw);
}

TEST_F(ContactTest, DeactivationEndsContactsOnBothSidesAndDestructionOnTheOther) {
  Zone("Zone", {0, 0, 0});
  GameObject* unit = Unit("Unit", {0.5f, 0, 0});
  Step();
  unit->SetActive(false);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "TriggerExit:Unit"}));
  EXPECT_EQ(ContactsOf("Unit"), (Strings{"TriggerEnter:Zone", "TriggerExit:Zone"}));

  Contacts().clear();
  unit->SetActive(true);
  Step();
  Engine::Object::Destroy(unit);
  Step();  // a last stay, then the exit at the end of the frame
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "TriggerStay:Unit", "TriggerExit:Unit"}));
  EXPECT_EQ(ContactsOf("Unit"), (Strings{"TriggerEnter:Zone", "TriggerStay:Zone"}));
  EXPECT_EQ(Engine::PhysicsWorld::instance().contactCount(), 0u);
}

TEST_F(ContactTest, AChildColliderSwitchedOffEndsItsContactsWithTheBodyItHad) {
  Zone("Zone", {0, 0, 0});
  GameObject* unit = Probed("Unit", {0.5f, 0, 0});
  auto* body = unit->AddComponent<Rigidbody>();
  body->isKinematic = true;
  GameObject* part = Probed("Part", {0.5f, 0, 0});
  part->transform()->SetParent(unit->transform());
  SphereCollider* collider = Sphere(part, 0.5f, false);
  Step();
  collider->SetEnabled(false);
  Step();
  // The body's object hears the exit of a collider that no longer takes part.
  const Strings saw{"TriggerEnter:Zone", "TriggerExit:Zone"};
  EXPECT_EQ(ContactsOf("Part"), saw);
  EXPECT_EQ(ContactsOf("Unit"), saw);

  Contacts().clear();
  collider->SetEnabled(true);
  Step();
  // Its body gone in the same step, the exit reaches only the collider's own object.
  collider->SetEnabled(false);
  Engine::Object::DestroyImmediate(body);
  Step();
  EXPECT_EQ(ContactsOf("Part"), saw);
  EXPECT_EQ(ContactsOf("Unit"), (Strings{"TriggerEnter:Zone"}));
}

// Destroys whatever it meets at once, then fails, as a careless handler might.
class Crusher : public Engine::Behaviour {
 public:
  void OnTriggerEnter(Engine::Collider* other) override {
    Engine::Object::DestroyImmediate(other->gameObject());
    throw std::runtime_error("crushed");
  }
};

TEST_F(ContactTest, HandlersMayDestroyTheOtherSideAtOnceOrThrow) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  zone->AddComponent<Crusher>();
  Unit("First", {0.5f, 0, 0});
  Unit("Second", {-0.5f, 0, 0});
  Engine::LogCapture log;
  Step(2);
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:First", "TriggerExit:First", "TriggerEnter:Second",
                                         "TriggerExit:Second"}));
  EXPECT_TRUE(ContactsOf("First").empty());
  EXPECT_EQ(log.Count("OnTriggerEnter failed: crushed"), 2);
  EXPECT_FALSE(GameObject::Find("First") || GameObject::Find("Second"));
}

// Contact calls go only to the components whose types handle them, wherever the handler is
// declared: in the type, in a base the registry does not list, or out of the check's sight.
class EnterNoter : public Engine::Behaviour {
 public:
  void OnTriggerEnter(Engine::Collider* other) override { Contacts().push_back(name() + ":EnterNoter"); }
};
class InheritedEnter : public EnterNoter {};
class HiddenExit : public Engine::Behaviour {
 private:
  void OnTriggerExit(Engine::Collider* other) override { Contacts().push_back(name() + ":HiddenExit"); }
};

static_assert(Engine::ContactsOf<InheritedEnter>() == Engine::ComponentKind::TriggerEnter);
static_assert(Engine::ContactsOf<HiddenExit>() == Engine::ComponentKind::TriggerExit);
static_assert(Engine::ContactsOf<Engine::Behaviour>() == 0);

TEST_F(ContactTest, CallsReachTheRegisteredTypesThatHandleThem) {
  auto& registry = Engine::ComponentRegistry::instance();
  registry.Register<InheritedEnter>("TestInheritedEnter");
  registry.Register<HiddenExit>("TestHiddenExit");
  GameObject* zone = Zone("Zone", {0, 0, 0});
  zone->AddComponent<InheritedEnter>();
  zone->AddComponent<HiddenExit>();
  GameObject* unit = Unit("Unit", {0.5f, 0, 0});
  Step(2);
  unit->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "EnterNoter", "TriggerStay:Unit", "TriggerExit:Unit",
                                         "HiddenExit"}));
}

class StayNoter : public Engine::Behaviour {
 public:
  void OnTriggerStay(Engine::Collider* other) override { Contacts().push_back(name() + ":StayNoter"); }
};

// Who hears a contact is kept between steps: it must follow components attached and destroyed.
TEST_F(ContactTest, ComponentsAttachedOrDestroyedDuringAContactHearItFromTheNextStep) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  Unit("Unit", {0.5f, 0, 0});
  Step(2);
  auto* noter = zone->AddComponent<StayNoter>();
  Step();
  Engine::Object::DestroyImmediate(noter);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "TriggerStay:Unit", "TriggerStay:Unit", "StayNoter",
                                         "TriggerStay:Unit"}));
}

class ListenerAttacher : public Engine::Behaviour {
 public:
  void OnTriggerStay(Engine::Collider*) override {
    if (target && !target->GetComponent<StayNoter>()) target->AddComponent<StayNoter>();
  }
  Engine::Ref<GameObject> target;
};

// A pair whose sides handle nothing is passed over, unless a handler earlier in the same step
// attached a listener to it: that listener hears the pair at once, in its place among the pairs
// (before a later pair's), whether the step kept its contacts or found them anew.
TEST_F(ContactTest, AListenerAttachedDuringAStepHearsALaterPairOfThatStep) {
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "found anew" : "kept");
    const std::string tag = moving ? "2" : "1";
    const float x = moving ? 100.0f : 0.0f;
    GameObject* zone = Zone("Zone" + tag, {x, 0, 0});
    GameObject* unit = Unit("Unit" + tag, {x + 0.5f, 0, 0});
    GameObject* quiet = GameObject::Create("Quiet" + tag);
    quiet->transform()->SetPosition({x + 50, 0, 0});
    Sphere(quiet, 1.0f, true);
    GameObject* body = GameObject::Create("Body" + tag);
    body->transform()->SetPosition({x + 50.5f, 0, 0});
    body->AddComponent<Rigidbody>()->isKinematic = true;
    Sphere(body, 0.5f, false);
    Zone("Far" + tag, {x + 60, 0, 0});
    Unit("FarUnit" + tag, {x + 60.5f, 0, 0});
    Step(2);
    Contacts().clear();
    zone->AddComponent<ListenerAttacher>()->target = quiet;
    if (moving) unit->transform()->SetPosition({x + 0.4f, 0, 0});
    Step();
    Strings heard;  // this round's pairs: the first round's still go on beside them
    for (const std::string& call : Contacts())
      if (call.find(tag + ":") != std::string::npos) heard.push_back(call);
    EXPECT_EQ(heard, (Strings{"Zone" + tag + ":TriggerStay:Unit" + tag, "Unit" + tag + ":TriggerStay:Zone" + tag,
                                   "Quiet" + tag + ":StayNoter", "Far" + tag + ":TriggerStay:FarUnit" + tag,
                                   "FarUnit" + tag + ":TriggerStay:Far" + tag}));
  }
}

class NoterRemover : public Engine::Behaviour {
 public:
  void OnTriggerStay(Engine::Collider*) override {
    if (!target) return;
    if (auto* noter = target->GetComponent<StayNoter>()) Engine::Object::DestroyImmediate(noter);
  }
  Engine::Ref<GameObject> target;
};

// A listener destroyed by a handler earlier in the same step hears nothing more of that step.
TEST_F(ContactTest, AListenerDestroyedDuringAStepMissesTheLaterPairsOfThatStep) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  Unit("Unit", {0.5f, 0, 0});
  GameObject* far = Zone("Far", {50, 0, 0});
  far->AddComponent<StayNoter>();
  Unit("FarUnit", {50.5f, 0, 0});
  zone->AddComponent<NoterRemover>()->target = far;
  Step();  // the enters
  Contacts().clear();
  Step();
  EXPECT_EQ(Contacts(), (Strings{"Zone:TriggerStay:Unit", "Unit:TriggerStay:Zone", "Far:TriggerStay:FarUnit",
                                 "FarUnit:TriggerStay:Far"}));
}

class OtherProbeRemover : public Engine::Behaviour {
 public:
  void OnTriggerStay(Engine::Collider* other) override {
    if (auto* probe = other->gameObject()->GetComponent<ContactProbe>()) Engine::Object::DestroyImmediate(probe);
  }
};

// The first side of a pair destroys the second side's only listener: the second side of that very
// call hears nothing, whether the step found its contacts anew or kept them.
TEST_F(ContactTest, AHandlerThatDestroysTheOtherSidesListenerSilencesItInTheSameCall) {
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "found anew" : "kept");
    const std::string tag = moving ? "2" : "1";
    const float x = moving ? 100.0f : 0.0f;
    GameObject* zone = Zone("Zone" + tag, {x, 0, 0});
    GameObject* unit = Unit("Unit" + tag, {x + 0.5f, 0, 0});
    Step(2);
    Contacts().clear();
    zone->AddComponent<OtherProbeRemover>();  // the zone's handlers are found again before the calls
    if (moving) unit->transform()->SetPosition({x + 0.4f, 0, 0});
    Step();
    EXPECT_EQ(ContactsOf("Zone" + tag), Strings{"TriggerStay:Unit" + tag});
    EXPECT_TRUE(ContactsOf("Unit" + tag).empty());
  }
}

// The first of a zone's two stay handlers, which may take away the second or the other side.
class StayBreaker : public Engine::Behaviour {
 public:
  enum class Breaks { Nothing, TheNoter, TheOtherSide };
  void OnTriggerStay(Engine::Collider* other) override {
    Contacts().push_back(name() + ":StayBreaker");
    if (breaks == Breaks::TheNoter) Engine::Object::DestroyImmediate(gameObject()->GetComponent<StayNoter>());
    if (breaks == Breaks::TheOtherSide) Engine::Object::DestroyImmediate(other->gameObject());
  }
  Breaks breaks = Breaks::Nothing;
};

// A side with two stay handlers calls both in their order, the second only while it and the other
// side are still there after the first.
TEST_F(ContactTest, TheSecondStayHandlerOfASideIsPassedOverOnceTheFirstTookItOrTheOtherSideAway) {
  using Breaks = StayBreaker::Breaks;
  const struct {
    Breaks breaks;
    Strings heard;
  } cases[] = {
      {Breaks::Nothing, {"Zone:StayBreaker", "Zone:StayNoter", "Unit:TriggerStay:Zone"}},
      {Breaks::TheNoter, {"Zone:StayBreaker", "Unit:TriggerStay:Zone"}},
      {Breaks::TheOtherSide, {"Zone:StayBreaker"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.breaks));
    GameObject* zone = GameObject::Create("Zone");
    Sphere(zone, 1.0f, true);
    zone->AddComponent<StayBreaker>()->breaks = test.breaks;
    zone->AddComponent<StayNoter>();
    GameObject* unit = Unit("Unit", {0.5f, 0, 0});
    Step();  // the enters
    Contacts().clear();
    Step();
    EXPECT_EQ(Contacts(), test.heard);
    Engine::Object::DestroyImmediate(zone);
    if (GameObject::Find("Unit")) Engine::Object::DestroyImmediate(unit);
    Step();
    Contacts().clear();
  }
}

// Nothing moves, yet each pair changes: a solid sphere without a body meets a unit, and the change
// is met on the next step.
TEST_F(ContactTest, APairStandingStillFollowsChangesToItsShapesKindAndBody) {
  struct Case {
    const char* change;
    void (*apply)(GameObject& unit);
    Strings heard;
  };
  const Case cases[] = {
      {"smaller", [](GameObject& unit) { unit.GetComponent<SphereCollider>()->radius = 0.1f; },
       {"CollisionExit:U0"}},
      {"a trigger", [](GameObject& unit) { unit.GetComponent<SphereCollider>()->isTrigger = true; },
       {"CollisionExit:U1", "TriggerEnter:U1"}},
      {"no body", [](GameObject& unit) { Engine::Object::DestroyImmediate(unit.GetComponent<Rigidbody>()); },
       {"CollisionExit:U2"}},
      {"none", [](GameObject&) {}, {"CollisionStay:U3"}},
      {"centre moved off", [](GameObject& unit) { unit.GetComponent<SphereCollider>()->center = {0, 0, 3}; },
       {"CollisionExit:U4"}},
      {"carried off by its parent", [](GameObject& unit) { unit.transform()->parent()->SetPosition({0, 0, 3}); },
       {"CollisionExit:U5"}},
      // Switching a collider off attaches, moves and releases nothing.
      {"switched off", [](GameObject& unit) { unit.GetComponent<SphereCollider>()->SetEnabled(false); },
       {"CollisionExit:U6"}},
  };
  std::vector<GameObject*> units;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x = 20.0f * static_cast<float>(i);
    Sphere(Probed("A" + std::to_string(i), {x, 0, 0}), 0.5f, false);
    units.push_back(Unit("U" + std::to_string(i), {x + 0.8f, 0, 0}));
    units.back()->transform()->SetParent(Probed("H" + std::to_string(i), {0, 0, 0})->transform());
  }
  Step(2);
  // One change a step, so that the others' pairs stand as they were.
  for (size_t i = 0; i < std::size(cases); ++i) {
    Contacts().clear();
    cases[i].apply(*units[i]);
    Step();
    EXPECT_EQ(ContactsOf("A" + std::to_string(i)), cases[i].heard) << cases[i].change;
  }
}

// A crowd gives hundreds of candidate pairs, which are sorted another way than a handful.
TEST_F(ContactTest, ACrowdMeetsInTheOrderOfItsColliders) {
  constexpr int kUnits = 24;  // 276 pairs
  std::vector<std::string> names;
  for (int i = 0; i < kUnits; ++i) {
    names.push_back("U" + std::to_string(100 + i));
    Unit(names.back(), {0.01f * static_cast<float>(i % 5), 0, 0.01f * static_cast<float>(i / 5)});
  }
  Step();
  Strings expected;
  for (int a = 0; a < kUnits; ++a)
    for (int b = a + 1; b < kUnits; ++b) {
      expected.push_back(names[a] + ":CollisionEnter:" + names[b]);
      expected.push_back(names[b] + ":CollisionEnter:" + names[a]);
    }
  EXPECT_EQ(Contacts(), expected);
}

// A range wider than a broad-phase cell meets each unit of the other layer once, a unit lying
// across several cells too, in the order of the colliders; units standing still stay, one walked
// off leaves and one walked in from afar enters.
TEST_F(ContactTest, AWideRangeMeetsEachUnitOnceWhereverItStands) {
  GameObject* range = Zone("BlueRange", {0, 0, 0}, "TriggerBlue");
  range->GetComponent<SphereCollider>()->radius = 20;
  range->AddComponent<Rigidbody>()->isKinematic = true;
  std::vector<GameObject*> units;
  for (int i = 0; i < 4; ++i)  // on cell corners: each unit reaches eight cells
    units.push_back(Unit("U" + std::to_string(i), {8.0f * static_cast<float>(i) - 16.0f, 0, 0}, "RedSide"));
  GameObject* far = Unit("Far", {100, 0, 0}, "RedSide");
  Step(2);
  units[3]->transform()->SetPosition({100, 0, 8});
  far->transform()->SetPosition({4, 0, 4});
  Step();
  EXPECT_EQ(ContactsOf("BlueRange"),
            (Strings{"TriggerEnter:U0", "TriggerEnter:U1", "TriggerEnter:U2", "TriggerEnter:U3",
                     "TriggerStay:U0", "TriggerStay:U1", "TriggerStay:U2", "TriggerStay:U3",
                     "TriggerStay:U0", "TriggerStay:U1", "TriggerStay:U2", "TriggerExit:U3", "TriggerEnter:Far"}));
}

// Nothing moves between these steps: only the layer changes, and the contact must follow it.
TEST_F(ContactTest, AUnitStandingStillMeetsRangesByItsLayerOfTheMoment) {
  Zone("RedRange", {0, 0, 0}, "TriggerRed");
  GameObject* unit = Unit("Unit", {0.5f, 0, 0}, "RedSide");
  Step(2);
  unit->SetLayer(LayerMask::NameToLayer("TriggerBlue"));
  Step(2);
  unit->SetLayer(LayerMask::NameToLayer("RedSide"));
  Step();
  EXPECT_EQ(ContactsOf("RedRange"), (Strings{"TriggerEnter:Unit", "TriggerStay:Unit", "TriggerExit:Unit",
                                             "TriggerEnter:Unit"}));
}

TEST_F(ContactTest, DisablingTheColliderEndsItsContacts) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  Unit("Unit", {0.5f, 0, 0});
  Step();
  zone->GetComponent<SphereCollider>()->SetEnabled(false);
  Step(2);
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "TriggerExit:Unit"}));
}

TEST_F(ContactTest, DisabledBehavioursStillReceiveContacts) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  zone->GetComponent<ContactProbe>()->SetEnabled(false);
  Unit("Unit", {0.5f, 0, 0});
  Step();
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerEnter:Unit"});
}

TEST_F(ContactTest, LayerMatrixFromContentSeparatesTheTriggerLayers) {
  const int blue = LayerMask::NameToLayer("TriggerBlue");
  const int red = LayerMask::NameToLayer("TriggerRed");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(blue, red));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(blue, LayerMask::NameToLayer("RedSide")));

  GameObject* blueRange = Zone("BlueRange", {0, 0, 0}, "TriggerBlue");
  blueRange->AddComponent<Rigidbody>()->isKinematic = true;
  Zone("RedRange", {0.5f, 0, 0}, "TriggerRed");
  Unit("RedHero", {-0.5f, 0, 0}, "RedSide");
  Step();
  EXPECT_EQ(ContactsOf("BlueRange"), Strings{"TriggerEnter:RedHero"});

  Physics::IgnoreLayerCollision(blue, LayerMask::NameToLayer("RedSide"));
  Step(2);
  EXPECT_EQ(ContactsOf("BlueRange"), (Strings{"TriggerEnter:RedHero", "TriggerExit:RedHero"}));
}

// A stay from a layer the zone does not name may be passed over, but never one the zone would act
// on: a unit moved onto a named layer by an earlier stay of the same step, or one on a layer named
// after a step in which nothing moved. Enters and exits come from every layer.
TEST_F(ContactTest, AZoneHearsTheStaysOfTheLayersItNamesEvenWhenTheyChangeWithinTheStep) {
  Engine::ComponentRegistry::instance().Register<PickyZone>("PickyZone");
  GameObject* zoneObject = GameObject::Create("Zone");
  auto* zone = zoneObject->AddComponent<PickyZone>();
  Sphere(zoneObject, 1.0f, true);
  const int red = LayerMask::NameToLayer("RedSide");
  zone->layers = uint32_t{1} << red;
  GameObject* redUnit = Unit("Red", {0.5f, 0, 0}, "RedSide");
  GameObject* blueUnit = Unit("Blue", {-0.5f, 0, 0}, "BlueSide");
  int moves = 0;
  const auto stepMoving = [&](int count) {  // a moving unit keeps every step off the still path
    for (int i = 0; i < count; ++i) {
      redUnit->transform()->SetPosition({0.5f - 0.01f * static_cast<float>(++moves), 0, 0});
      Step();
    }
  };
  stepMoving(2);
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Red", "TriggerEnter:Blue", "TriggerStay:Red"}));

  Contacts().clear();
  zone->onStay = [&](Engine::Collider* other) {
    if (other->gameObject() == redUnit) blueUnit->SetLayer(red);
  };
  stepMoving(1);
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerStay:Red", "TriggerStay:Blue"}));

  // Nothing moves: the stays of the step before are kept, then the zone names every layer.
  zone->onStay = nullptr;
  blueUnit->SetLayer(LayerMask::NameToLayer("BlueSide"));
  Step(3);
  Contacts().clear();
  zone->layers = ~uint32_t{0};
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerStay:Red", "TriggerStay:Blue"}));

  Contacts().clear();
  blueUnit->transform()->SetPosition({-5, 0, 0});
  zone->layers = uint32_t{1} << red;
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerStay:Red", "TriggerExit:Blue"}));
}

// A zone that names one side's layer while it stands on its own, and every layer once it is moved
// onto another, as a unit's marker does when it falls.
class LayeredZone : public ContactProbe {
 public:
  uint32_t TriggerStayLayers() const override {
    return gameObject()->layer() == fallenLayer ? ~uint32_t{0} : uint32_t{1} << namedLayer;
  }
  int namedLayer = 0;
  int fallenLayer = 0;
};

// The handlers of a step are checked again once something they may depend on changed, however
// many steps went by unchanged before: the zone's own layer, a listener attached, a listener gone.
TEST_F(ContactTest, HandlersAreCheckedAgainAfterQuietStepsOnceALayerOrAComponentChanges) {
  Engine::ComponentRegistry::instance().Register<LayeredZone>("LayeredZone");
  GameObject* zoneObject = GameObject::Create("Zone");
  auto* zone = zoneObject->AddComponent<LayeredZone>();
  Sphere(zoneObject, 1.0f, true);
  zone->namedLayer = LayerMask::NameToLayer("RedSide");
  zone->fallenLayer = LayerMask::NameToLayer("TransparentFX");
  GameObject* redUnit = Unit("Red", {0.5f, 0, 0}, "RedSide");
  Unit("Blue", {-0.5f, 0, 0}, "BlueSide");
  int moves = 0;
  const auto stepMoving = [&](int count) {  // a moving unit keeps every step off the still path
    for (int i = 0; i < count; ++i) {
      redUnit->transform()->SetPosition({0.5f - 0.001f * static_cast<float>(++moves), 0, 0});
      Step();
    }
  };
  stepMoving(5);
  Contacts().clear();
  stepMoving(1);
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerStay:Red"});

  zoneObject->SetLayer(zone->fallenLayer);
  Contacts().clear();
  stepMoving(1);
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerStay:Red", "TriggerStay:Blue"}));

  zoneObject->SetLayer(LayerMask::NameToLayer("Default"));
  stepMoving(3);
  Contacts().clear();
  auto* listener = zoneObject->AddComponent<ContactProbe>();
  stepMoving(1);
  // Two stay handlers: neither names layers for the other, so both hear every stay.
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerStay:Red", "TriggerStay:Red", "TriggerStay:Blue", "TriggerStay:Blue"}));

  stepMoving(3);
  Engine::Object::DestroyImmediate(listener);
  Contacts().clear();
  stepMoving(1);
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerStay:Red"});
}

// A zone that names no layer until it has learnt its side, as the minimap's volume does in its
// first fixed update, hears the layers it names from the next step, though nothing else changed.
TEST_F(ContactTest, AZoneThatLearnsItsLayersLaterHearsThemFromTheNextStep) {
  Engine::ComponentRegistry::instance().Register<PickyZone>("PickyZone");
  GameObject* zoneObject = GameObject::Create("Zone");
  auto* zone = zoneObject->AddComponent<PickyZone>();
  Sphere(zoneObject, 1.0f, true);
  zone->layers = 0;
  GameObject* redUnit = Unit("Red", {0.5f, 0, 0}, "RedSide");
  Unit("Blue", {-0.5f, 0, 0}, "BlueSide");
  for (int i = 1; i <= 4; ++i) {  // a moving unit keeps every step off the still path
    if (i == 4) {
      Contacts().clear();
      zone->layers = uint32_t{1} << LayerMask::NameToLayer("RedSide");
    }
    redUnit->transform()->SetPosition({0.5f - 0.001f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerStay:Red"});
}

TEST_F(ContactTest, IgnoredPairMakesNoContactUntilReleased) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  GameObject* unit = Unit("Unit", {0.5f, 0, 0});
  Unit("Other", {-0.5f, 0, 0});
  const auto* zoneCollider = zone->GetComponent<SphereCollider>();
  const auto* unitCollider = unit->GetComponent<SphereCollider>();
  Step();
  Physics::IgnoreCollision(zoneCollider, unitCollider);
  EXPECT_TRUE(Physics::GetIgnoreCollision(unitCollider, zoneCollider));
  Step(2);
  Physics::IgnoreCollision(zoneCollider, unitCollider, false);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), (Strings{"TriggerEnter:Unit", "TriggerEnter:Other", "TriggerExit:Unit",
                                         "TriggerStay:Other", "TriggerStay:Other", "TriggerEnter:Unit",
                                         "TriggerStay:Other"}));
}

// A unit waiting switched off in a pool, its collider not yet woken, is told to ignore a zone: once
// it wakes the pair makes no contact, until the pair is released.
TEST_F(ContactTest, PairIgnoredBeforeTheColliderWokeStaysIgnoredOnceItWakes) {
  GameObject* zone = Zone("Zone", {0, 0, 0});
  GameObject* pool = Probed("Pool", {0, 0, 0});
  pool->SetActive(false);
  GameObject* pooled = Probed("Pooled", {0.5f, 0, 0});
  pooled->transform()->SetParent(pool->transform());
  pooled->AddComponent<Rigidbody>()->isKinematic = true;
  Sphere(pooled, 0.5f, false);
  const auto* zoneCollider = zone->GetComponent<SphereCollider>();
  const auto* pooledCollider = pooled->GetComponent<SphereCollider>();
  Physics::IgnoreCollision(zoneCollider, pooledCollider);
  Step();
  pool->SetActive(true);
  Step(2);
  EXPECT_TRUE(ContactsOf("Zone").empty());
  Physics::IgnoreCollision(zoneCollider, pooledCollider, false);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerEnter:Pooled"});
}

TEST_F(ContactTest, ContactsNeedARigidBodyOnOneSideAndNeverJoinPartsOfOneBody) {
  Zone("Zone", {0, 0, 0});
  GameObject* wall = Probed("Wall", {0.5f, 0, 0});
  Sphere(wall, 0.5f, false);
  GameObject* unit = Unit("Unit", {10, 0, 0});
  GameObject* range = Probed("Range", {10, 0, 0});
  range->transform()->SetParent(unit->transform());
  Sphere(range, 3.0f, true);
  Step();
  EXPECT_TRUE(Contacts().empty());

  Physics::SetContactsNeedRigidbody(false);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerEnter:Wall"});
  EXPECT_TRUE(ContactsOf("Range").empty());

  // Taken off the unit where it stands, the range is a part of no body: it meets the unit.
  Physics::SetContactsNeedRigidbody(true);
  range->transform()->SetParent(nullptr);
  range->transform()->SetPosition({10, 0, 0});
  Contacts().clear();
  Step();
  EXPECT_EQ(ContactsOf("Range"), Strings{"TriggerEnter:Unit"});
  // Put back under it, the range is a part of the unit's body again: the contact ends.
  range->transform()->SetParent(unit->transform());
  Contacts().clear();
  Step();
  EXPECT_EQ(ContactsOf("Range"), Strings{"TriggerExit:Unit"});
}

TEST_F(ContactTest, SolidPairsReportCollisionsAndDynamicBodiesDriftApart) {
  GameObject* wall = Probed("Wall", {0, 0, 0});
  wall->AddComponent<Engine::BoxCollider>()->size = {1, 2, 1};
  GameObject* a = Probed("A", {0.9f, 0, 0});
  GameObject* b = Probed("B", {1.3f, 0, 0});
  for (GameObject* unit : {a, b}) {
    unit->AddComponent<Rigidbody>();
    Sphere(unit, 0.5f, false);
  }
  Step();
  EXPECT_EQ(ContactsOf("Wall"), (Strings{"CollisionEnter:A"}));
  EXPECT_EQ(ContactsOf("A"), (Strings{"CollisionEnter:Wall", "CollisionEnter:B"}));
  Step(30);
  const float apart = b->transform()->position().x - a->transform()->position().x;
  EXPECT_GT(apart, 0.95f);
  EXPECT_LE(apart, 1.0f + 1e-4f);
}

TEST_F(ContactTest, BodiesMoveByVelocityOrByMovePositionAfterTheStep) {
  GameObject* walker = Probed("Walker", {0, 0, 0});
  auto* dynamic = walker->AddComponent<Rigidbody>();
  dynamic->velocity = {1, 0, 0};
  GameObject* carried = Probed("Carried", {0, 0, 0});
  auto* kinematic = carried->AddComponent<Rigidbody>();
  kinematic->isKinematic = true;
  kinematic->velocity = {1, 0, 0};
  kinematic->MovePosition({3, 0, 3});
  kinematic->MoveRotation(Engine::Quaternion::Euler({0, 90, 0}));
  EXPECT_EQ(carried->transform()->position(), Vector3(0, 0, 0));
  Step(10);
  EXPECT_NEAR(walker->transform()->position().x, 0.2f, 1e-5f);
  EXPECT_EQ(carried->transform()->position(), Vector3(3, 0, 3));
  EXPECT_NEAR(carried->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ContactTest, ColliderWorldSizeFollowsTheTransform) {
  GameObject* object = GameObject::Create("Scaled");
  object->transform()->SetPosition({1, 0, 0});
  object->transform()->SetLocalScale({2, 3, 1});
  object->transform()->SetEulerAngles({0, 90, 0});
  auto* sphere = object->AddComponent<SphereCollider>();
  sphere->radius = 1.0f;
  sphere->center = {0, 1, 0};
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->size = {1, 1, 3};
  auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 2.0f;
  capsule->direction = 0;

  struct Case {
    const Engine::Collider* collider;
    Vector3 center, size;
  };
  const Case cases[] = {
      {sphere, {1, 3, 0}, {6, 6, 6}},  // radius times the largest scale
      {box, {1, 0, 0}, {3, 3, 2}},     // x 1*2 and z 3*1, turned a quarter about y
      {capsule, {1, 0, 0}, {3, 3, 4}}, // length 2*2 along world z, radius 0.5*3
  };
  for (const Case& c : cases) {
    const Engine::Bounds bounds = c.collider->bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.center[axis], c.center[axis], 1e-4f) << c.collider->GetInstanceID() << " axis " << axis;
      EXPECT_NEAR(bounds.size[axis], c.size[axis], 1e-4f) << c.collider->GetInstanceID() << " axis " << axis;
    }
  }
}

TEST_F(ContactTest, SceneFileMakesCollidersAndBodiesWithTheirFields) {
  Engine::SceneManager::LoadScene("PhysicsTestContacts");
  GameObject* zone = GameObject::Find("Zone");
  GameObject* unit = GameObject::Find("Unit");
  ASSERT_TRUE(zone && unit);
  const auto* sphere = zone->GetComponent<SphereCollider>();
  ASSERT_TRUE(sphere);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_FLOAT_EQ(sphere->radius, 2.0f);
  EXPECT_EQ(sphere->center, Vector3(0, 1, 0));
  const auto* body = unit->GetComponent<Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FLOAT_EQ(body->mass, 3.0f);
  const auto* capsule = unit->GetComponent<Engine::CapsuleCollider>();
  ASSERT_TRUE(capsule);
  EXPECT_EQ(capsule->direction, 2);
  Step();
  EXPECT_EQ(ContactsOf("Zone"), Strings{"TriggerEnter:Unit"});

  const GameObject* copy = Engine::Object::Instantiate(zone);
  const auto* copied = copy->GetComponent<SphereCollider>();
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->isTrigger);
  EXPECT_FLOAT_EQ(copied->radius, 2.0f);
}

}  // namespace
}  // namespace PhysicsTest
