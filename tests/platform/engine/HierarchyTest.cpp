/*
 * Checks how poses combine through parents, how kept results follow later moves, and how objects
 * are found by name, path, tag, type and layer. The table tests apply their cases one after
 * another to the same objects, so each case starts from what the earlier ones left and the order
 * of the rows is part of the test. Expected poses are worked out by hand and compared with a small
 * tolerance.
 */
#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// The tolerance is per axis, since turning by quaternions leaves small float errors. A failure is
// reported at a line in here, so callers that loop add a SCOPED_TRACE to tell the cases apart.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class HierarchyTest : public EngineFixture {};

TEST_F(HierarchyTest, WorldPoseComposesThroughParents) {
  GameObject* base = GameObject::Create("base");
  base->transform()->SetPosition(Vector3(10, 0, 0));
  base->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  base->transform()->SetLocalScale(Vector3(2, 2, 2));
  GameObject* turret = GameObject::Create("turret", base->transform());
  turret->transform()->SetLocalPosition(Vector3(0, 0, 1));

  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0),
  // then moved by the base to (12, 0, 0).
  ExpectNear(turret->transform()->position(), Vector3(12, 0, 0));
  // A direction takes the parent's turn but not its scale, so the length stays 1.
  ExpectNear(turret->transform()->forward(), Vector3(1, 0, 0));
  ExpectNear(turret->transform()->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 0));
  turret->transform()->SetPosition(Vector3(10, 4, 0));
  // The turret is 4 above the base in the world; the turn about y leaves that alone and the scale
  // of 2 halves it.
  ExpectNear(turret->transform()->localPosition(), Vector3(0, 2, 0));

  // The target is a world point straight along +z from the turret, so the local rotation has to
  // undo the base's 90 degrees.
  turret->transform()->LookAt(Vector3(10, 4, 10));
  ExpectNear(turret->transform()->forward(), Vector3(0, 0, 1));
}

// The same point asked again, either way, must follow each move of the transform and of those
// above it.
TEST_F(HierarchyTest, APointAskedAgainFollowsEveryMoveAboveIt) {
  GameObject* base = GameObject::Create("base");
  GameObject* turret = GameObject::Create("turret", base->transform());
  Engine::Transform* t = turret->transform();
  const Vector3 point(0, 0, 1), worldPoint(10, 0, 1);
  // These first asks matter: they give a kept result the chance to go stale in the cases below.
  ExpectNear(t->TransformPoint(point), Vector3(0, 0, 1));
  ExpectNear(t->InverseTransformPoint(worldPoint), Vector3(10, 0, 1));
  ExpectNear(base->transform()->InverseTransformPoint(worldPoint), Vector3(10, 0, 1));
  struct Case {
    const char* move;
    // A plain function pointer, so the lambdas cannot capture and get the objects as arguments.
    void (*apply)(GameObject& base, GameObject& turret);
    Vector3 expected;
    Vector3 worldPointHere;  // worldPoint in the turret's own space
  };
  // The moves add up. In "turret turned" the point (0, 0, 1) turns to (1, 0, 0), doubles to (2, 0,
  // 0) and moves to (12, 0, 0); the other way, worldPoint lies (0, 0, 1) from the base, which
  // halves to (0, 0, 0.5) and turns back to (-0.5, 0, 0). Once taken off, the turret keeps its
  // local turn but loses the base's place and scale, hence (1, 0, 0).
  const Case cases[] = {
      {"base moved", [](GameObject& b, GameObject&) { b.transform()->SetPosition(Vector3(10, 0, 0)); }, {10, 0, 1},
       {0, 0, 1}},
      {"base scaled", [](GameObject& b, GameObject&) { b.transform()->SetLocalScale(Vector3(2, 2, 2)); }, {10, 0, 2},
       {0, 0, 0.5f}},
      {"turret turned", [](GameObject&, GameObject& u) { u.transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
       {12, 0, 0}, {-0.5f, 0, 0}},
      {"turret taken off", [](GameObject&, GameObject& u) { u.transform()->SetParent(nullptr, false); }, {1, 0, 0},
       {-1, 0, 10}},
  };
  for (const Case& c : cases) {
    c.apply(*base, *turret);
    SCOPED_TRACE(c.move);
    ExpectNear(t->TransformPoint(point), c.expected);
    ExpectNear(t->InverseTransformPoint(worldPoint), c.worldPointHere);
  }
}

// A move must reach a value kept three levels down, however it was asked (the middle asked for
// nothing), and again after a move that nobody looked at.
TEST_F(HierarchyTest, AMoveReachesValuesKeptDeepBelowAMiddleNobodyAsked) {
  GameObject* top = GameObject::Create("top");
  GameObject* middle = GameObject::Create("middle", top->transform());
  GameObject* leaf = GameObject::Create("leaf", middle->transform());
  leaf->transform()->SetLocalPosition(Vector3(0, 0, 1));
  ExpectNear(leaf->transform()->position(), Vector3(0, 0, 1));
  top->transform()->SetPosition(Vector3(5, 0, 0));
  ExpectNear(leaf->transform()->position(), Vector3(5, 0, 1));
  top->transform()->SetPosition(Vector3(6, 0, 0));  // nobody looks
  top->transform()->SetPosition(Vector3(7, 0, 0));
  ExpectNear(leaf->transform()->position(), Vector3(7, 0, 1));
  // The leaf stands at (7, 0, 1), so one unit along its own x gives (8, 0, 1).
  ExpectNear(leaf->transform()->TransformPoint(Vector3(1, 0, 0)), Vector3(8, 0, 1));
  middle->transform()->SetLocalPosition(Vector3(0, 2, 0));
  ExpectNear(leaf->transform()->TransformPoint(Vector3(1, 0, 0)), Vector3(8, 2, 1));
  // The matrix is another way to ask for the same pose: 7 comes from the top, 2 from the middle
  // and 1 from the leaf.
  ExpectNear(leaf->transform()->localToWorldMatrix().MultiplyPoint(Vector3::zero()), Vector3(7, 2, 1));
}

// The stamp must change with every move that could change the world pose below it, and only then:
// a set to the value held is no move, but -0 in place of 0 is.
TEST_F(HierarchyTest, MoveStampChangesWithEveryMoveHereOrAbove) {
  GameObject* top = GameObject::Create("top");
  GameObject* middle = GameObject::Create("middle", top->transform());
  GameObject* leaf = GameObject::Create("leaf", middle->transform());
  GameObject* other = GameObject::Create("other");
  struct Case {
    const char* change;
    void (*apply)(GameObject& top, GameObject& middle, GameObject& leaf, GameObject& other);
    bool moves;
  };
  // Rows depend on those before them. Setting {1, 0, 0} again is no move because the first row put
  // it there, and moving the other object counts only once the middle hangs under it. The -0 row
  // needs more than ==, since -0.0f and 0.0f compare equal.
  const Case cases[] = {
      {"top moved", [](GameObject& t, GameObject&, GameObject&, GameObject&) { t.transform()->SetPosition({1, 0, 0}); },
       true},
      {"top set where it is",
       [](GameObject& t, GameObject&, GameObject&, GameObject&) { t.transform()->SetPosition({1, 0, 0}); }, false},
      {"middle turned",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) {
         m.transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
       },
       true},
      {"middle turned as it is",
       [](GameObject&, GameObject& m, GameObject&, GameObject&) {
         m.transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
       },
       false},
      {"leaf scaled", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.transform()->SetLocalScale({2, 2, 2}); },
       true},
      {"leaf placed at -0",
       [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.transform()->SetLocalPosition({-0.0f, 0, 0}); },
       true},
      {"another object moved",
       [](GameObject&, GameObject&, GameObject&, GameObject& o) { o.transform()->SetPosition({5, 0, 0}); }, false},
      {"middle hung under another",
       [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.transform()->SetParent(o.transform(), false); },
       true},
      {"the new parent moved",
       [](GameObject&, GameObject&, GameObject&, GameObject& o) { o.transform()->SetPosition({6, 0, 0}); }, true},
  };
  uint32_t stamp = leaf->transform()->moveStamp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply(*top, *middle, *leaf, *other);
    const uint32_t now = leaf->transform()->moveStamp();
    // Only a difference counts; the test asks nothing of the stamp's size or direction.
    EXPECT_EQ(now != stamp, c.moves);
    // Each case is measured against the one before it, not against the start.
    stamp = now;
  }
}

TEST_F(HierarchyTest, ReparentKeepsWorldOrLocalPose) {
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition(Vector3(5, 0, 0));
  GameObject* kept = GameObject::Create("kept");
  kept->transform()->SetPosition(Vector3(1, 1, 1));
  GameObject* local = GameObject::Create("local");
  local->transform()->SetPosition(Vector3(1, 1, 1));

  // By default the world pose is kept, so the local position becomes (1, 1, 1) - (5, 0, 0) = (-4,
  // 1, 1). With false the local one is kept and the world position becomes (6, 1, 1).
  kept->transform()->SetParent(a->transform());
  local->transform()->SetParent(a->transform(), false);
  ExpectNear(kept->transform()->position(), Vector3(1, 1, 1));
  ExpectNear(kept->transform()->localPosition(), Vector3(-4, 1, 1));
  ExpectNear(local->transform()->position(), Vector3(6, 1, 1));

  Engine::LogCapture log;
  // This would close a loop, as kept already hangs under a. It is refused with a log message and a
  // stays a root.
  a->transform()->SetParent(kept->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_TRUE(log.Contains("child of its own descendant"));
}

TEST_F(HierarchyTest, FindByNamePathTagAndType) {
  GameObject* hero = GameObject::Create("Hero");
  hero->SetTag("Player");
  GameObject* graphics = GameObject::Create("Graphics", hero->transform());
  GameObject* high = GameObject::Create("_high", graphics->transform());
  GameObject* shadow = GameObject::Create("shadow", high->transform());
  GameObject* other = GameObject::Create("Other");
  other->SetTag("Player");
  // Added before the one on the hero, yet the searches below expect the hero's first: the order of
  // adding components does not decide.
  auto* deep = shadow->AddComponent<Recorder>();
  auto* top = hero->AddComponent<Recorder>();

  // A transform's Find takes a path that starts at its children, while GameObject::Find takes one
  // that starts at a root, or a bare name at any depth.
  EXPECT_EQ(hero->transform()->Find("Graphics/_high/shadow"), shadow->transform());
  EXPECT_EQ(hero->transform()->Find("Graphics/missing"), nullptr);
  EXPECT_EQ(GameObject::Find("Hero/Graphics/_high"), high);
  EXPECT_EQ(GameObject::Find("shadow"), shadow);
  EXPECT_EQ(GameObject::FindWithTag("Player"), hero);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), top);
  EXPECT_THAT(hero->GetComponentsInChildren<Recorder>(), ::testing::ElementsAre(top, deep));
  // The search upwards begins with the object itself; _high has no recorder, nor has Graphics, so
  // it ends at the hero.
  EXPECT_EQ(shadow->GetComponentInParent<Recorder>(), deep);
  EXPECT_EQ(high->GetComponentInParent<Recorder>(), top);

  // Switching off an object in the middle hides those below it from the searches, unless they are
  // asked to include inactive ones.
  graphics->SetActive(false);
  EXPECT_EQ(GameObject::Find("shadow"), nullptr);
  EXPECT_THAT(hero->GetComponentsInChildren<Recorder>(), ::testing::ElementsAre(top));
  EXPECT_THAT(hero->GetComponentsInChildren<Recorder>(true), ::testing::ElementsAre(top, deep));
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(HierarchyTest, LayersByNameAndNumber) {
  struct Case {
    const char* name;
    int number;
  };
  for (const Case& c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2},
                        Case{"BlueSide", 8}, Case{"HUD", 26}, Case{"Morto", 12}, Case{"GUI", 18}}) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer(c.name), c.number) << c.name;
    EXPECT_EQ(Engine::LayerMask::LayerToName(c.number), c.name);
  }
  EXPECT_EQ(Engine::LayerMask::NameToLayer("Nothing"), -1);
  EXPECT_EQ(Engine::LayerMask::LayerToName(40), "");
  // The unknown name adds no bit, although NameToLayer gives -1 for it: the mask is 1 + 256 = 257.
  EXPECT_EQ(Engine::LayerMask::GetMask({"Default", "BlueSide", "Nothing"}), (1 << 0) | (1 << 8));

  GameObject* unit = GameObject::Create("unit");
  GameObject::Create("part", unit->transform());
  // The part must already be a child here, since its layer is set by this walk down from the unit.
  unit->SetLayerRecursively(Engine::LayerMask::NameToLayer("Morto"));
  EXPECT_EQ(unit->transform()->GetChild(0)->gameObject()->layer(), 12);
}

}  // namespace
}  // namespace EngineTest
