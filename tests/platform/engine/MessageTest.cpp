/*
 * Sends messages by method name through a small tree of objects and checks which Recorder methods
 * ran, in which order and with what argument. A method that runs leaves a line such as "child:Hit
 * 12" in the list behind Calls(), so a test compares that list with the lines it expects. The list
 * is shared and keeps growing, which is why it is cleared between steps. Cases where nothing
 * should run look at the captured log as well. The last two tests go one level lower and ask
 * ComponentRegistry::Call directly, whose result tells a missing method from one that was called.
 */
#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;
using Engine::SendMessageOptions;

class MessageTest : public EngineFixture {
 protected:
  // root > child > grandchild, and an inactive child
  void SetUp() override {
    EngineFixture::SetUp();
    root = Engine::GameObject::Create("root");
    child = Engine::GameObject::Create("child", root->transform());
    grandchild = Engine::GameObject::Create("grandchild", child->transform());
    sleeper = Engine::GameObject::Create("sleeper", root->transform());
    for (auto* object : {root, child, grandchild, sleeper}) object->AddComponent<Recorder>();
    sleeper->SetActive(false);
    // Attaching the recorders can leave lines of its own, such as an Awake, so the list is emptied
    // last and the tests start from nothing.
    Calls().clear();
  }
  Engine::GameObject *root, *child, *grandchild, *sleeper;
};

TEST_F(MessageTest, ArgumentsReachTheNamedMethod) {
  auto* target = Engine::GameObject::Create("target");
  struct Case {
    std::string method;
    Engine::MessageArg arg;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Ping", {}, "child:Ping"},
      {"Ping", 5, "child:Ping"},  // a method without a parameter ignores the argument
      {"Hit", 12, "child:Hit 12"},
      {"Hit", {}, "child:Hit 0"},
      {"Scale", 2, "child:Scale 2.000000"},  // a whole number reads as a float
      {"Scale", 0.5f, "child:Scale 0.500000"},
      {"Say", "hello", "child:Say hello"},
      {"Aim", Engine::Vector3(1, 2, 3), "child:Aim " + Engine::Vector3(1, 2, 3).ToString()},
      {"Target", Engine::MessageArg(target), "child:Target target"},
  };
  for (const Case& c : cases) {
    // ElementsAre wants exactly one line per case, so the line of the case before has to go first.
    Calls().clear();
    child->SendMessage(c.method, c.arg);
    EXPECT_THAT(Calls(), ElementsAre(c.expected)) << c.method;
  }
}

TEST_F(MessageTest, BroadcastReachesActiveDescendantsAndUpwardsReachesAncestors) {
  root->BroadcastMessage("Ping");
  EXPECT_THAT(Calls(), ElementsAre("root:Ping", "child:Ping", "grandchild:Ping"));
  Calls().clear();
  // The walk upwards begins with the sender itself and ends at the root, the reverse of the
  // broadcast, and hands the same 3 to each of them.
  grandchild->SendMessageUpwards("Hit", 3);
  EXPECT_THAT(Calls(), ElementsAre("grandchild:Hit 3", "child:Hit 3", "root:Hit 3"));
}

TEST_F(MessageTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
  // An object without components has nothing that could take Ping, which makes it the plain case
  // of a missing receiver.
  auto* empty = Engine::GameObject::Create("empty");
  {
    Engine::LogCapture log;
    empty->SendMessage("Ping");
    EXPECT_TRUE(log.Contains("SendMessage Ping has no receiver!"));
  }
  {
    Engine::LogCapture log;
    empty->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver);
    // Here there are recorders to ask, but none has the method; the option silences that case too.
    root->BroadcastMessage("NoSuchMethod", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
  }
  Engine::LogCapture log;
  sleeper->SendMessage("Ping");  // inactive objects get nothing, and no report either
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0);
}

TEST_F(MessageTest, WrongArgumentTypeIsReportedAndNotCalled) {
  Engine::LogCapture log;
  // "many" is text where Hit takes a number. The mismatch is logged and the call skipped, rather
  // than Hit running with 0 as it does for an empty argument.
  child->SendMessage("Hit", "many");
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(log.Contains("Method Hit of Recorder does not take this argument"));
}

// Adds a routine to the Recorder's methods. It notes one line on each side of a frame's wait, so a
// test can tell that a message started it from the frames having carried it on.
class Heir : public Recorder {
 public:
  Engine::Routine Wake() {
    Note("Wake begins");
    co_await Engine::NextFrame{};
    Note("Wake ends");
  }
};

TEST_F(MessageTest, SubtypeInheritsNamedMethodsAndRoutinesStart) {
  // Only Wake is registered for Heir itself. Hit has to be found through Recorder, named here as
  // the base, so this must be done before the first message is sent.
  Engine::ComponentRegistry::instance().Register<Heir, Recorder>("Heir").Method("Wake", &Heir::Wake);
  auto* heir = Engine::GameObject::Create("heir");
  heir->AddComponent<Heir>();
  // Gives the new component a frame to get through its start-up, so that lines from it are cleared
  // below and do not mix with the messages.
  Frames(1);
  Calls().clear();
  heir->SendMessage("Hit", 1);
  // The routine runs up to its first wait inside this call, so "Wake begins" is there before
  // another frame has passed.
  heir->SendMessage("Wake");
  EXPECT_THAT(Calls(), ElementsAre("heir:Hit 1", "heir:Wake begins"));
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("heir:Hit 1", "heir:Wake begins", "heir:Wake ends"));
}

// Lookups pass over a type by its names' lengths first: a name of a method's length, or longer by
// 64, is still not that method.
TEST_F(MessageTest, OnlyTheExactNameFindsAMethod) {
  auto* recorder = child->GetComponent<Recorder>();
  // Pong has the right length but other letters, ping differs by case and Pin is one short. The
  // long name has 4 + 64 = 68 characters, and 68 modulo 64 is 4 again, so a length check that
  // wraps at 64 would let it through to the comparison of the text.
  for (const std::string& name : {std::string("Pong"), std::string("ping"), std::string("Pin"),
                                  std::string("Ping") + std::string(64, 'g'), std::string()}) {
    EXPECT_EQ(Engine::ComponentRegistry::Call(*recorder, name), Engine::CallResult::NoSuchMethod) << name;
  }
  EXPECT_EQ(Engine::ComponentRegistry::Call(*recorder, "Ping"), Engine::CallResult::Called);
  // A single line also shows that the five failed lookups ran nothing.
  EXPECT_THAT(Calls(), ElementsAre("child:Ping"));
}

TEST_F(MessageTest, RecordArgumentTravelsAsAny) {
  struct Damage {
    int amount;
  };
  class Target : public Engine::Behaviour {
   public:
    // Adds to the sum instead of setting it, so a second delivery of the same record would show as
    // 14 and not 7.
    void TakeDamage(Damage damage) { taken += damage.amount; }
    int taken = 0;
  };
  Engine::ComponentRegistry::instance().Register<Target>("Target").Method("TakeDamage", &Target::TakeDamage);
  auto* target = Engine::GameObject::Create("t")->AddComponent<Target>();
  EXPECT_EQ(Engine::ComponentRegistry::Call(*target, "TakeDamage", Engine::MessageArg::Record(Damage{7})),
            Engine::CallResult::Called);
  EXPECT_EQ(target->taken, 7);
  EXPECT_EQ(Engine::ComponentRegistry::Call(*target, "Nothing"), Engine::CallResult::NoSuchMethod);
}

}  // namespace
}  // namespace EngineTest
