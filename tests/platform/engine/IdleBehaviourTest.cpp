#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAreArray;

// Has work only while busy: otherwise it leaves the frame passes until roused.
class Napper : public Engine::Behaviour {
 public:
  void FixedUpdate() override {
    if (busy) Calls().push_back(name() + ":FixedUpdate");
  }
  void Update() override {
    if (!busy) {
      Idle();
      return;
    }
    Calls().push_back(name() + ":Update");
  }
  void LateUpdate() override {
    if (busy) Calls().push_back(name() + ":LateUpdate");
  }
  void Rouse() {
    busy = true;
    Wake();
  }
  bool busy = false;
};

// In its Update, rouses, disables or destroys the napper it is given, once.
class Nudger : public Engine::Behaviour {
 public:
  enum class Act { Rouse, RouseThenDestroy, Disable, Destroy };
  void Update() override {
    Calls().push_back(name() + ":Update");
    if (!target) return;
    Napper* napper = target.get();
    target = nullptr;
    switch (act) {
      case Act::Rouse: napper->Rouse(); break;
      case Act::RouseThenDestroy:
        napper->Rouse();
        Engine::Object::DestroyImmediate(napper->gameObject());
        break;
      case Act::Disable: napper->SetEnabled(false); break;
      case Act::Destroy: Engine::Object::DestroyImmediate(napper->gameObject()); break;
    }
  }
  Engine::Ref<Napper> target;
  Act act = Act::Rouse;
};

class IdleBehaviourTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& registry = Engine::ComponentRegistry::instance();
    registry.Register<Napper>("Napper");
    registry.Register<Nudger>("Nudger");
  }
  Napper* AddNapper(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Napper>(); }
  Nudger* AddNudger(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Nudger>(); }
  // One frame with only the per-frame calls noted (no fixed step unless the clock asks for one).
  std::vector<std::string> Frame() {
    Calls().clear();
    Frames(1);
    std::vector<std::string> calls;
    for (const std::string& call : Calls())
      if (call.find("FixedUpdate") == std::string::npos) calls.push_back(call);
    return calls;
  }
};

// Woken by a behaviour called before it, a napper is called in that same pass at its own place;
// woken by one after it, its turn has gone and it comes the next frame, still at its own place.
TEST_F(IdleBehaviourTest, WokenDuringAPassIsCalledWhereItWouldHaveBeen) {
  struct Case {
    const char* name;
    bool nudgerFirst;
    std::vector<std::string> wakingFrame, nextFrame;
  };
  const Case cases[] = {
      {"woken before its turn", true,
       {"nudger:Update", "napper:Update", "tail:Update", "napper:LateUpdate"},
       {"nudger:Update", "napper:Update", "tail:Update", "napper:LateUpdate"}},
      {"woken after its turn", false,
       {"nudger:Update", "tail:Update", "napper:LateUpdate"},
       {"napper:Update", "nudger:Update", "tail:Update", "napper:LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::EngineLoop::ResetAll();
    Nudger* nudger = c.nudgerFirst ? AddNudger("nudger") : nullptr;
    Napper* napper = AddNapper("napper");
    if (!nudger) nudger = AddNudger("nudger");
    AddNudger("tail");
    Frames(2);  // the napper finds nothing to do and goes idle
    ASSERT_TRUE(napper->idle());
    nudger->target = napper;
    EXPECT_THAT(Frame(), ElementsAreArray(c.wakingFrame));
    EXPECT_THAT(Frame(), ElementsAreArray(c.nextFrame));
  }
}

// Going idle and waking again many times keeps the order of enabling among those that run.
TEST_F(IdleBehaviourTest, OrderOfCallsIsKeptAcrossIdleAndWake) {
  Napper* a = AddNapper("a");
  Napper* b = AddNapper("b");
  Napper* c = AddNapper("c");
  for (Napper* napper : {a, b, c}) napper->busy = true;
  Frames(1);
  b->busy = false;
  Frame();  // b goes idle
  EXPECT_THAT(Frame(), ElementsAreArray({"a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate"}));
  c->busy = false;
  a->busy = false;
  Frame();
  b->Rouse();
  c->Rouse();
  a->Rouse();
  EXPECT_THAT(Frame(), ElementsAreArray({"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate",
                                         "c:LateUpdate"}));
}

// Gone or switched off while idle or as it wakes, it is never called; enabled again it is awake,
// last in the order of enabling.
TEST_F(IdleBehaviourTest, DestroyedOrDisabledDuringThePassIsLeftOut) {
  struct Case {
    const char* name;
    Nudger::Act act;
    std::vector<std::string> frame;
  };
  const Case cases[] = {
      {"destroyed while idle", Nudger::Act::Destroy, {"nudger:Update", "other:Update", "other:LateUpdate"}},
      {"woken then destroyed", Nudger::Act::RouseThenDestroy, {"nudger:Update", "other:Update", "other:LateUpdate"}},
      {"disabled while idle", Nudger::Act::Disable, {"nudger:Update", "other:Update", "other:LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::EngineLoop::ResetAll();
    Nudger* nudger = AddNudger("nudger");
    Napper* napper = AddNapper("napper");
    Napper* other = AddNapper("other");
    other->busy = true;
    Frames(2);
    nudger->target = napper;
    nudger->act = c.act;
    EXPECT_THAT(Frame(), ElementsAreArray(c.frame));
    EXPECT_THAT(Frame(), ElementsAreArray(c.frame));
  }
  Engine::EngineLoop::ResetAll();
  Napper* napper = AddNapper("napper");
  Napper* other = AddNapper("other");
  other->busy = true;
  Frames(2);
  napper->SetEnabled(false);
  napper->busy = true;
  napper->SetEnabled(true);
  EXPECT_FALSE(napper->idle());
  EXPECT_THAT(Frame(), ElementsAreArray({"other:Update", "napper:Update", "other:LateUpdate", "napper:LateUpdate"}));
}

}  // namespace
}  // namespace EngineTest
