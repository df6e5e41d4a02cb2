/*
 * Pins down how the three kinds of single instance are found, created and dropped: a component
 * placed in the scene, one that creates its own object on demand, and a plain object outside the
 * scene. The scene-bound tests run a frame after a destruction, since the object is gone only
 * then, and hold a reference that empties with it. The remaining tests cover the debug switch, the
 * class prefixes and colours used in the log, and the pair type used as a map key.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "CoreFixture.h"
#include "core/AutoSingleton.h"
#include "core/DebugU.h"
#include "core/Singleton.h"
#include "core/StaticInstance.h"
#include "core/Tuple.h"
#include "core/VantiryClass.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace CoreTest {
namespace {

using Vantiry::EnclosingType;
using Vantiry::Internal::ObjectExtensions;

class Manager : public Vantiry::Singleton<Manager> {};
// A second type beside Manager, to show that the warning for a missing instance is kept per type.
class Keeper : public Vantiry::Singleton<Keeper> {};
class Helper : public Vantiry::AutoSingleton<Helper> {};

// Opens the base's accessors to the tests and records what its creation hook saw.
class Registry : public Vantiry::StaticInstance<Registry> {
 public:
  static Registry& Get() { return instance(); }
  static bool Exists() { return hasInstance(); }
  int hooks = 0;
  // Set by its initialiser, so a hook that ran before construction was complete could not read 42.
  int field = 42;
  int fieldSeenByHook = 0;

 private:
  // The constructor is private, so the base needs friendship to create the object.
  friend class Vantiry::StaticInstance<Registry>;
  Registry() = default;
  void OnInstantiated() override {
    ++hooks;
    fieldSeenByHook = field;
  }
};

using SingletonTest = CoreFixture;

TEST_F(SingletonTest, SecondOfTwoDestroysItsWholeObjectAndFirstStaysRegistered) {
  Engine::GameObject* first = Engine::GameObject::Create("First");
  Manager* kept = first->AddComponent<Manager>();
  Engine::GameObject* second = Engine::GameObject::Create("Second");
  second->AddComponent<Manager>();
  // Taken before the frame, while the object still exists; afterwards the raw pointer must not be
  // used.
  Engine::Ref<Engine::GameObject> secondRef(second);
  Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Manager::instance(), kept);
}

TEST_F(SingletonTest, AskingBeforeTheCreationStepRegistersWithoutDestroying) {
  Engine::GameObject* object = nullptr;
  Manager* manager = nullptr;
  {
    // While the batch lives, new objects are not woken, so the manager exists but has not
    // registered itself.
    Engine::ActivationBatch batch;
    object = Engine::GameObject::Create("Early");
    manager = object->AddComponent<Manager>();
    EXPECT_FALSE(manager->awoken());
    // Asking finds the component although it is not awake, and puts it in the slot.
    EXPECT_EQ(Manager::instance(), manager);
  }
  // Now the manager wakes with the slot already filled by itself. It must recognise that and not
  // destroy its object as a duplicate.
  Engine::World::instance().RefreshActivation(object);
  EXPECT_TRUE(manager->awoken());
  Engine::Ref<Engine::GameObject> ref(object);
  // A destruction requested while waking would take effect in this frame.
  Frames(1);
  EXPECT_TRUE(ref);
  EXPECT_EQ(Manager::instance(), manager);
}

TEST_F(SingletonTest, DestroyingTheRegisteredOneEmptiesTheSlotButADuplicateDoesNot) {
  Engine::GameObject* first = Engine::GameObject::Create("First");
  Manager* kept = first->AddComponent<Manager>();
  Engine::GameObject::Create("Duplicate")->AddComponent<Manager>();
  Frames(1);
  // The duplicate is gone by now; its destruction must leave a slot it does not own untouched.
  EXPECT_TRUE(Manager::hasInstance());
  EXPECT_EQ(Manager::instance(), kept);
  Engine::Object::Destroy(first);
  Frames(1);
  EXPECT_FALSE(Manager::hasInstance());
}

// Some callers ask every frame: the missing one is said once for its type, not once a call.
TEST_F(SingletonTest, NoneInTheSceneWarnsOnceForTheTypeAndALateOneIsFound) {
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  // Six calls in turn for two types, but one warning for each type.
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Keeper::instance(), nullptr);
  }
  EXPECT_EQ(log.Count("[Singleton<Manager>] An instance of Manager is needed in the scene, but there is none."), 1);
  EXPECT_EQ(log.Count("An instance of Keeper is needed"), 1);
  // A new frame does not bring the warning back.
  Frames(1);
  EXPECT_EQ(Manager::instance(), nullptr);
  EXPECT_EQ(log.Count("An instance of Manager is needed"), 1);
  Manager* late = Engine::GameObject::Create("Late")->AddComponent<Manager>();
  EXPECT_EQ(Manager::instance(), late);
  Vantiry::DebugU::SetEnabled(false);
}

// After a search that found none, a change of the scene makes the next call look again: one
// attached while a scene is being built (not awake yet, so not registered) is found.
TEST_F(SingletonTest, OneAddedAfterAMissIsFoundBeforeItWakes) {
  EXPECT_EQ(Manager::instance(), nullptr);
  // Holds back waking for the whole world, so it must be matched by ResumeActivation below.
  Engine::World::instance().SuspendActivation();
  Manager* building = Engine::GameObject::Create("Building")->AddComponent<Manager>();
  EXPECT_EQ(Manager::instance(), building);
  Engine::World::instance().ResumeActivation();
}

TEST_F(SingletonTest, DuplicateWarningNamesTheRegisteredObjectOnlyWhenDebugging) {
  Engine::GameObject::Create("Original")->AddComponent<Manager>();
  {
    // In a scope of its own, so this capture ends before the one for the debug case begins.
    Engine::LogCapture quiet;
    Engine::GameObject::Create("Copy")->AddComponent<Manager>();
    EXPECT_FALSE(quiet.Contains("already exist"));
  }
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  Engine::GameObject::Create("Copy2")->AddComponent<Manager>();
  // Names the object that holds the slot, not the copy that is turned away.
  EXPECT_TRUE(log.Contains("[Singleton<Manager>] An instance of Manager already exist as Original;"));
  Vantiry::DebugU::SetEnabled(false);
}

TEST_F(SingletonTest, AutoSingletonCreatesItsKeptObjectOrAdoptsOneInTheScene) {
  Helper* made = Helper::instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "_Helper");
  EXPECT_EQ(Helper::instance(), made);

  // Removes the component but leaves its object, so after the next request there is one Helper and
  // two objects.
  made->Dispose();
  Frames(1);
  Helper* fresh = Helper::instance();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Helper>().size(), 1u);
  EXPECT_EQ(Engine::GameObject::AllObjects(true).size(), 2u);  // the emptied old object remains
}

TEST_F(SingletonTest, AutoSingletonAdoptsAComponentAlreadyInTheScene) {
  Helper* placed = Engine::GameObject::Create("Placed")->AddComponent<Helper>();
  EXPECT_EQ(Helper::instance(), placed);
  // An adopted component is used where it is; no object is created beside it.
  EXPECT_EQ(Engine::GameObject::Find("_Helper"), nullptr);
}

TEST_F(SingletonTest, StaticInstanceIsMadeOnceAndItsHookSeesTheWholeObject) {
  Registry& registry = Registry::Get();
  EXPECT_TRUE(Registry::Exists());
  EXPECT_EQ(&Registry::Get(), &registry);
  EXPECT_EQ(registry.hooks, 1);
  // The value 42 instead of 0 shows that the hook runs after the constructor. Called from the base
  // constructor, a virtual hook would not reach the derived override at all.
  EXPECT_EQ(registry.fieldSeenByHook, 42);
}

TEST_F(SingletonTest, DebugSwitchLogsEveryChange) {
  Engine::LogCapture log;
  Vantiry::DebugU::SetEnabled(true);
  EXPECT_TRUE(Vantiry::DebugU::enabled());
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_FALSE(Vantiry::DebugU::enabled());
  // Both directions are logged, so the message for switching off is not silenced by the switch
  // itself.
  EXPECT_TRUE(log.Contains("[DebugU] DebugU enabled;"));
  EXPECT_TRUE(log.Contains("[DebugU] DebugU disabled;"));
}

TEST(ClassLogPrefixTest, OutsideTheEditorTheBareNameIsEnclosedAsAsked) {
  const struct {
    EnclosingType enclosing;
    const char* expected;
  } cases[] = {
      {EnclosingType::None, "Manager"},       {EnclosingType::Brackets, "[Manager]"},
      {EnclosingType::Parentheses, "(Manager)"}, {EnclosingType::Braces, "{Manager}"},
      {EnclosingType::AngleBrackets, "<Manager>"}, {static_cast<EnclosingType>(7), "Manager"},
  };
  for (const auto& c : cases) EXPECT_EQ(ObjectExtensions::GetClassLogPrefix(typeid(Manager), c.enclosing), c.expected);
}

TEST(ClassLogPrefixTest, DefaultColoursFollowTheClassType) {
  using Vantiry::Internal::GeneralClassType;
  using Vantiry::Internal::VantiryClass;
  EXPECT_EQ(Vantiry::ColorU::ColorToHex(VantiryClass(GeneralClassType::InstantiatedManager).defaultLogColor()), "80C74F");
  EXPECT_EQ(Vantiry::ColorU::ColorToHex(VantiryClass(GeneralClassType::StaticController).defaultLogColor()), "FFCD22");
  EXPECT_EQ(Vantiry::ColorU::ColorToHex(VantiryClass(GeneralClassType::Internal).defaultLogColor()), "A082FF");
  EXPECT_EQ(Vantiry::ColorU::ColorToHex(VantiryClass(GeneralClassType::Interface).defaultLogColor()), "B8D7FF");
  // A class type without a default colour throws instead of returning some substitute.
  EXPECT_THROW(VantiryClass(static_cast<GeneralClassType>(3)).defaultLogColor(), std::logic_error);
}

// Explicit values, because the tuple hash is computed from them.
enum class LootTag : uint8_t { None = 0, Arena_01 = 4, Arena_02 = 8 };

TEST(TupleTest, PairKeyEqualsByBothFieldsAndHashesToTheSum) {
  const Tuple<uint8_t, LootTag> key(3, LootTag::Arena_01);
  EXPECT_EQ(key, (Tuple<uint8_t, LootTag>(3, LootTag::Arena_01)));
  EXPECT_FALSE(key == (Tuple<uint8_t, LootTag>(3, LootTag::Arena_02)));
  // The hash is the sum of both fields: 3 + 4 = 7.
  EXPECT_EQ(key.GetHashCode(), 7u);
  std::unordered_map<Tuple<uint8_t, LootTag>, int> table;
  table[key] = 1;
  table[Tuple<uint8_t, LootTag>(4, LootTag::None)] = 2;  // same hash, another key
  EXPECT_EQ(table.at(Tuple<uint8_t, LootTag>(3, LootTag::Arena_01)), 1);
  EXPECT_EQ(table.size(), 2u);
}

}  // namespace
}  // namespace CoreTest
