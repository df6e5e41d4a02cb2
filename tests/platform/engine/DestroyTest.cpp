/*
 * Runs small scenes frame by frame and checks when a destroyed object or component turns null,
 * which callbacks it gets on the way, and that old handles stay null. A test builds its objects,
 * asks for a destroy and then steps Frames(), because Destroy waits for a frame while
 * DestroyImmediate acts before it returns. Engine::Ref handles serve as the probes, and the shared
 * call list shows the callbacks. The last test changes the world from inside running callbacks.
 */
#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

class DestroyTest : public EngineFixture {};

// Destroys its victim from its own Update and reads the handle back at once, which shows whether
// the victim outlives the call.
class Destroyer : public Engine::Behaviour {
 public:
  void Update() override {
    // From the second frame on the victim reads null, so aliveRightAfter keeps the answer of the
    // first.
    if (!victim) return;
    Engine::Object::Destroy(victim);
    aliveRightAfter = static_cast<bool>(victim);
  }
  Engine::Ref<Engine::GameObject> victim;
  bool aliveRightAfter = false;
};

TEST_F(DestroyTest, HandlesReadNullFromTheEndOfTheFrame) {
  Engine::Ref<Engine::GameObject> parent = Engine::GameObject::Create("parent");
  Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create("child", parent->transform());
  Engine::Ref<Recorder> childRecorder = child->AddComponent<Recorder>();
  auto* destroyer = Engine::GameObject::Create("destroyer")->AddComponent<Destroyer>();
  destroyer->victim = parent;

  Frames(1);
  EXPECT_TRUE(destroyer->aliveRightAfter);  // still there for the rest of the frame
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);  // children go with their parent
  EXPECT_FALSE(Engine::IsAlive(childRecorder));
  EXPECT_EQ(childRecorder, nullptr);
  // Start is in the list because the destroy, though asked for in Update, takes effect after the
  // recorder has started in that same frame.
  EXPECT_THAT(Calls(), ElementsAre("child:Awake", "child:OnEnable", "child:Start", "child:OnDisable",
                                   "child:OnDestroy"));
  EXPECT_EQ(Engine::GameObject::Find("child"), nullptr);
}

TEST_F(DestroyTest, ImmediateFormAndAfterADelay) {
  Engine::Ref<Engine::GameObject> now = Engine::GameObject::Create("now");
  Engine::Object::DestroyImmediate(now.get());
  EXPECT_FALSE(now);

  Engine::Ref<Engine::GameObject> later = Engine::GameObject::Create("later");
  Engine::Object::Destroy(later, 0.5f);
  // 29 frames are 0.483 s and 31 are 0.517 s, so the 0.5 s delay lies between the two checks and
  // rounding at frame 30 cannot decide the result.
  Frames(29);
  EXPECT_TRUE(later);
  Frames(2);
  EXPECT_FALSE(later);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
  Engine::Ref<Engine::GameObject> unit = Engine::GameObject::Create("unit");
  Engine::Ref<Recorder> recorder = unit->AddComponent<Recorder>();
  Engine::Object::Destroy(recorder);
  Frames(1);
  EXPECT_TRUE(unit);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(unit->GetComponent<Recorder>(), nullptr);

  Engine::LogCapture log;
  // The request is refused with a log message and the object stays whole, so the capture must
  // exist before this call.
  Engine::Object::Destroy(unit->transform());
  Frames(1);
  EXPECT_TRUE(unit);
  EXPECT_TRUE(log.Contains("A Transform cannot be destroyed"));
}

TEST_F(DestroyTest, DestroyTwiceCallsOnDestroyOnce) {
  auto* unit = Engine::GameObject::Create("unit");
  unit->AddComponent<Recorder>();
  Engine::Object::Destroy(unit);
  // The raw pointer is still good here, since the first Destroy has not taken effect before a
  // frame runs.
  Engine::Object::Destroy(unit);
  Frames(1);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "unit:OnDestroy"), 1);
}

TEST_F(DestroyTest, SlotReuseNeverRevivesAnOldHandle) {
  Engine::Ref<Engine::GameObject> old = Engine::GameObject::Create("old");
  Engine::Object::DestroyImmediate(old.get());
  // These give the freed slot a chance to be taken again; the old handle must stay null even if a
  // new object lands there.
  for (int i = 0; i < 8; ++i) Engine::GameObject::Create("new");
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace EngineTest

namespace EngineTest {
namespace {

// Changes the world from inside every kind of callback; run under the sanitizer it catches any
// pass that keeps a pointer across a callback.
class Meddler : public Engine::Behaviour {
 public:
  void Awake() override {
    if (spawnInAwake) Engine::GameObject::Create("born in awake")->AddComponent<Recorder>();
  }
  void Update() override {
    if (victim) Engine::Object::DestroyImmediate(victim.get());
    // Flips on each Update: after three frames the sibling has gone off, on and off again.
    if (sibling) sibling->SetActive(!sibling->activeSelf());
    Engine::GameObject::Create("born in update")->AddComponent<Recorder>();
  }
  void OnDestroy() override {
    // In the test below the victim is gone by this time, so the branch is not taken there.
    if (victim) Engine::Object::Destroy(victim.get());
    Engine::GameObject::Create("born in destroy");
  }
  bool spawnInAwake = true;
  Engine::Ref<Engine::GameObject> victim;
  Engine::Ref<Engine::GameObject> sibling;
};

TEST_F(DestroyTest, CallbacksMayChangeTheWorldMidPass) {
  auto* meddler = Engine::GameObject::Create("meddler")->AddComponent<Meddler>();
  Engine::GameObject* victim = Engine::GameObject::Create("victim");
  victim->AddComponent<Recorder>();
  meddler->victim = victim;
  meddler->sibling = Engine::GameObject::Create("sibling");
  meddler->sibling->AddComponent<Recorder>();
  Frames(3);
  EXPECT_FALSE(meddler->victim);
  // meddler, one born in Awake, three in Update; the sibling ends switched off
  EXPECT_EQ(Engine::GameObject::FindGameObjectsWithTag("Untagged").size(), 5u);
  EXPECT_FALSE(meddler->sibling->activeSelf());
  // The object made in OnDestroy must outlast the destroy that was under way when it was made.
  Engine::Object::Destroy(meddler->gameObject());
  Frames(2);
  EXPECT_NE(Engine::GameObject::Find("born in destroy"), nullptr);
}

}  // namespace
}  // namespace EngineTest
