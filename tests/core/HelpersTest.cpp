/*
 * Exercises the small helper classes: events, enum stepping and flags, easing, collection dumps,
 * colours, vectors and object cloning. Most tests call static functions with fixed inputs and
 * compare exact results, including the exception type for refused input. The enum tests depend on
 * the EnumNames specialisations near the top, which supply the declared members that C++ itself
 * cannot list at run time. The class attribute and clone tests likewise register or describe their
 * types by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/CollectionExtensions.h"
#include "core/ColorU.h"
#include "core/EnumExtension.h"
#include "core/MathU.h"
#include "core/ObjectExtensions.h"
#include "core/SceneObjectExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Reflector.h"

namespace CoreTest {
enum class Mode : uint32_t { None = 0, Campaign = 1, Arena = 2, Event = 4 };
enum class Single { Only = 5 };
}  // namespace CoreTest

// A specialisation must be declared in a namespace enclosing the template and before its first
// use, so CoreTest is closed here and reopened below.
template <>
struct Engine::EnumNames<CoreTest::Mode> {
  // The members are listed out of numeric order. Next must therefore sort by value: after None (0)
  // it gives Campaign (1), not Event, which follows None in this list.
  static constexpr std::pair<std::string_view, CoreTest::Mode> values[] = {
      {"None", CoreTest::Mode::None}, {"Event", CoreTest::Mode::Event},
      {"Campaign", CoreTest::Mode::Campaign}, {"Arena", CoreTest::Mode::Arena}};
};
template <>
struct Engine::EnumNames<CoreTest::Single> {
  static constexpr std::pair<std::string_view, CoreTest::Single> values[] = {{"Only", CoreTest::Single::Only}};
};

namespace CoreTest {
namespace {

using Vantiry::DamperType;
using Vantiry::EnumExtension;
using Vantiry::MathU;

// A scoped enum has no built-in | operator. The result may match no declared member: Campaign |
// Event is 1 | 4 = 5.
Mode operator|(Mode a, Mode b) { return static_cast<Mode>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b)); }

// A raise goes through the list as it was when it began; changes made meanwhile count from the
// next raise, and a copied event keeps its own list.
TEST(EventTest, ARaiseWorksOnTheListAsItBegan) {
  Vantiry::Event<> event;
  std::vector<std::string> calls;
  // Captured by reference, because the id is known only after the first handler has been created;
  // the handler reads it when the raise runs.
  int second = 0;
  event.Add([&] {
    calls.push_back("first");
    event.Remove(second);
    event.Add([&] { calls.push_back("added"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  const Vantiry::Event<> copy = event;

  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // The list now holds first and added. During this raise first appends another added, which has
  // to wait for the next raise, so just one is recorded.
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  EXPECT_EQ(copy.count(), 2u);
  event.Clear();
  EXPECT_TRUE(event.empty());
  EXPECT_EQ(copy.count(), 2u);
}

TEST(ActionExtensionsTest, FireCallsOnlyWhenSomeoneListens) {
  Vantiry::Event<int> event;
  EXPECT_NO_THROW(Vantiry::ActionExtensions::Fire(event, 1));
  int seen = 0;
  const int id = event.Add([&](int v) { seen += v; });
  Vantiry::ActionExtensions::Fire(event, 5);
  event.Remove(id);
  Vantiry::ActionExtensions::Fire(event, 5);
  EXPECT_EQ(seen, 5);

  std::function<void()> empty;
  // Calling an empty std::function directly throws std::bad_function_call, so Fire has to test it
  // first.
  EXPECT_NO_THROW(Vantiry::ActionExtensions::Fire(empty));
  // The only shared bit is the sign bit, so the bitwise and is negative and the expected answer is
  // false. With 6 and 2 the shared bits give 2, a positive number, and the answer is true.
  EXPECT_FALSE(Vantiry::ActionExtensions::BitwiseComparisson(INT32_MIN, INT32_MIN));
  EXPECT_TRUE(Vantiry::ActionExtensions::BitwiseComparisson(6, 2));
}

TEST(EnumExtensionTest, HasFlagTestsOneDeclaredMember) {
  const Mode flags = Mode::Campaign | Mode::Event;
  EXPECT_TRUE(EnumExtension::HasFlagVantiry<Mode>(flags, Mode::Event));
  EXPECT_FALSE(EnumExtension::HasFlagVantiry<Mode>(flags, Mode::Arena));
  // None is 0, and masking any value with 0 gives 0 again, so it counts as set in every
  // combination.
  EXPECT_TRUE(EnumExtension::HasFlagVantiry<Mode>(flags, Mode::None));
  EXPECT_TRUE(EnumExtension::HasFlagVantiry(flags, Mode::Campaign));
  // A missing value simply has no flags, while a missing flag is an error. The template argument
  // is spelled out because std::nullopt gives the compiler no enum type to deduce.
  EXPECT_FALSE(EnumExtension::HasFlagVantiry<Mode>(std::nullopt, Mode::Event));
  EXPECT_THROW(EnumExtension::HasFlagVantiry<Mode>(flags, std::nullopt), std::invalid_argument);
  try {
    // The combination is 5, which is no declared member, so it is refused even though both of its
    // bits are set in flags. The message names the type twice, and here both names are the same.
    EnumExtension::HasFlagVantiry<Mode>(flags, Mode::Campaign | Mode::Event);
    FAIL() << "a combination must be refused";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Enumeration type mismatch.  The flag is of type 'Mode', was expecting 'Mode'.");
  }
}

TEST(EnumExtensionTest, NextStepsInAscendingOrderAndWraps) {
  EXPECT_EQ(EnumExtension::Next(Mode::None), Mode::Campaign);
  EXPECT_EQ(EnumExtension::Next(Mode::Arena), Mode::Event);
  EXPECT_EQ(EnumExtension::Next(Mode::Event), Mode::None);
  // 3 is no declared member, and the expected result is the first one. A plain int compiles too
  // and is refused only at run time.
  EXPECT_EQ(EnumExtension::Next(static_cast<Mode>(3)), Mode::None);
  EXPECT_EQ(EnumExtension::Next(Single::Only), Single::Only);
  EXPECT_THROW(EnumExtension::Next(3), std::invalid_argument);
}

TEST(MathUTest, RandomRoundsHalfToEvenSoBothBoundsComeOut) {
  // The fixed seed makes the run repeatable. With 20000 draws the standard deviation of each share
  // is about 0.0035, so a tolerance of 0.03 is wide, yet it would still catch a bound that hardly
  // ever came out.
  Engine::Random::InitState(1234);
  int zeros = 0;
  int ones = 0;
  for (int i = 0; i < 20000; ++i) {
    const int value = MathU::Random(0, 1);
    ASSERT_TRUE(value == 0 || value == 1);
    (value == 0 ? zeros : ones)++;
  }
  EXPECT_NEAR(zeros / 20000.0, 0.5, 0.03);
  EXPECT_NEAR(ones / 20000.0, 0.5, 0.03);
}

// In each row lerp and damper add up to 1. SmootherInOut fits 6p^5 - 15p^4 + 10p^3: at 0.25 that
// is 0.005859375 - 0.05859375 + 0.15625 = 0.103515625. HalfOut stays at 0 for the first half and
// then follows 2p - 1, so 0.75 gives 0.5.
TEST(MathUTest, EasingTable) {
  const struct {
    DamperType type;
    float p;
    float lerp;
    float damper;
  } cases[] = {
      {DamperType::Linear, 0.3f, 0.3f, 0.7f},
      {DamperType::EasyIn, 1.0f, 1.0f, 0.0f},
      {DamperType::EasyOut, 0.5f, std::sin(0.5f * 3.1415927f / 2), 1 - std::sin(0.5f * 3.1415927f / 2)},
      {DamperType::EasyInOut, 0.5f, 0.5f, 0.5f},
      {DamperType::SmootherInOut, 0.25f, 0.103515625f, 0.896484375f},
      {DamperType::HalfOut, 0.25f, 0.0f, 1.0f},
      {DamperType::HalfOut, 0.75f, 0.5f, 0.5f},
      {DamperType::HalfOut, 1.5f, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MathU::LerpDamper(c.type, c.p), c.lerp, 1e-6f) << static_cast<int>(c.type) << " at " << c.p;
    EXPECT_NEAR(MathU::Damper(c.type, c.p), c.damper, 1e-6f) << static_cast<int>(c.type) << " at " << c.p;
  }
  EXPECT_FLOAT_EQ(MathU::LerpDamper(DamperType::Linear, 1.5f), 1.5f);  // only HalfOut clamps
  Engine::LogCapture log;
  // An undeclared type falls back to the linear curve and logs a message, so the capture has to
  // exist before these calls.
  EXPECT_FLOAT_EQ(MathU::LerpDamper(static_cast<DamperType>(9), 0.4f), 0.4f);
  EXPECT_FLOAT_EQ(MathU::Damper(static_cast<DamperType>(9), 0.4f), 0.6f);
  EXPECT_TRUE(log.Contains("LerpDamper: unhandled case"));
  EXPECT_TRUE(log.Contains("Damper: unhandled case"));
  EXPECT_FLOAT_EQ(MathU::CalcMultiplyFactor(1.7f), 0.0f);
}

TEST(CollectionExtensionsTest, DumpsShowIndexesAndEntries) {
  const std::vector<std::string> two = {"a", "b"};
  EXPECT_EQ(Vantiry::ArrayExtensions::ToStringFull(two, false), "{ [0]a, [1]b }");
  EXPECT_EQ(Vantiry::ListExtensions::ToStringFull(two, true), "{\n   [0]a,\n   [1]b\n}");
  EXPECT_EQ(Vantiry::ListExtensions::ToStringFull(std::vector<int>{}, false), "{ }");
  EXPECT_EQ(Vantiry::ListExtensions::ToStringFull(std::vector<int>{}, true), "{\n}");
  // Elements of std::vector<bool> are read through a proxy object, so this checks that they still
  // print as a bool and not as some other type.
  EXPECT_EQ(Vantiry::ListExtensions::ToStringFull(std::vector<bool>{true}, false), "{ [0]True }");
  const std::map<std::string, int> entries = {{"k", 1}, {"m", 2}};
  EXPECT_EQ(Vantiry::DictionaryExtensions::ToStringFull(entries, false), "{ {k, 1}, {m, 2} }");
}

TEST(CollectionExtensionsTest, MergeStopsAtTheFirstKeyAlreadyPresent) {
  // The map is walked in key order: 1 is inserted, 2 is already there and throws, and 3 is never
  // reached. What was merged before the throw stays, and the old value 20 is kept.
  std::map<int, int> target = {{2, 20}};
  const std::map<int, int> source = {{1, 10}, {2, 99}, {3, 30}};
  EXPECT_THROW(Vantiry::DictionaryExtensions::Merge(target, source), std::invalid_argument);
  EXPECT_EQ(target, (std::map<int, int>{{1, 10}, {2, 20}}));
}

TEST(ColorUTest, HexBothWays) {
  EXPECT_EQ(Vantiry::ColorU::ColorToHex({0x80, 0xC7, 0x4F, 0x00}), "80C74F");
  // A space counts as the digit 0, so the pairs read 0F, F0 and 08, or 15, 240 and 8. Six
  // characters are still required, and alpha comes out as 1.
  const Engine::Color color = Vantiry::ColorU::HexToColor(" fF0 8");
  EXPECT_FLOAT_EQ(color.r, 15 / 255.0f);
  EXPECT_FLOAT_EQ(color.g, 240 / 255.0f);
  EXPECT_FLOAT_EQ(color.b, 8 / 255.0f);
  EXPECT_FLOAT_EQ(color.a, 1.0f);
  EXPECT_THROW(Vantiry::ColorU::HexToColor("12345"), std::invalid_argument);
  EXPECT_THROW(Vantiry::ColorU::HexToColor("12G456"), std::invalid_argument);
}

TEST(VectorExtensionsTest, OppositeInfinitiesCountAsNotANumber) {
  const float inf = std::numeric_limits<float>::infinity();
  // Neither component is NaN, but infinity plus minus infinity is. That fits a check on the sum of
  // the components; infinity + 1 + 2 stays infinite and is not reported.
  EXPECT_TRUE(Vantiry::VectorExtensions::isNaN(Engine::Vector2(inf, -inf)));
  EXPECT_FALSE(Vantiry::VectorExtensions::isNaN(Engine::Vector3(inf, 1, 2)));
  EXPECT_TRUE(Vantiry::VectorExtensions::isNaN(Engine::Vector4(0, 0, 0, std::nanf(""))));
}

struct Tag {
  int level;
};
class BaseClass {};
class DerivedClass : public BaseClass {};

TEST(ObjectExtensionsTest, ClassAttributesAreFoundOnTheClassOrItsBasesWhenInherited) {
  // A function-local static is initialised once per process, so repeating the test does not attach
  // the attributes a second time. The base link is given by hand because a type_info does not
  // reveal base classes.
  static const bool described = [] {
    Vantiry::ClassAttributes::Attach(typeid(BaseClass), Tag{1});
    Vantiry::ClassAttributes::Attach(typeid(DerivedClass), std::string("not a tag"));
    Vantiry::ClassAttributes::SetBase(typeid(DerivedClass), typeid(BaseClass));
    return true;
  }();
  ASSERT_TRUE(described);
  EXPECT_FALSE(Vantiry::ObjectExtensions::GetClassAttribute<Tag>(typeid(DerivedClass), false));
  const auto inherited = Vantiry::ObjectExtensions::GetClassAttribute<Tag>(typeid(DerivedClass), true);
  ASSERT_TRUE(inherited);
  EXPECT_EQ(inherited->level, 1);
  EXPECT_EQ(Vantiry::ObjectExtensions::GetClassAttributes<std::string>(typeid(DerivedClass), true).size(), 1u);
}

struct Loadout {
  std::vector<int> items;
  std::string name;
  // Names the fields a Reflector gets to see. A new member has to be added here as well, or
  // reflection does not reach it.
  void Reflect(Engine::Reflector& r) {
    r.Field("items", items);
    r.Field("name", name);
  }
};

TEST(ObjectExtensionsTest, DeepCloneCopiesEveryReflectedField) {
  const Loadout original{{1, 2, 3}, "tank"};
  Loadout copy = Vantiry::ObjectExtensions::DeepClone(original);
  copy.items.push_back(4);
  EXPECT_EQ(original.items.size(), 3u);
  EXPECT_EQ(copy.name, "tank");
}

}  // namespace
}  // namespace CoreTest
