/*
 * Checks two ways of bringing process-wide state back to its start. ProcessResets keeps named
 * steps and runs them in order, and StartValues keeps copies of statics and writes them back. The
 * test steps do nothing but note themselves in Ran(), which is cleared before each run that is
 * compared. The registry is a single instance, so the steps registered here stay in it after their
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ProcessResets.h"

namespace {

std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

struct Statics {
  static inline int level = 3;
  static inline std::string name = "start";
  // The arguments mean two elements of value 7, so the start value is {7, 7}.
  static inline std::shared_ptr<std::vector<int>> shared = std::make_shared<std::vector<int>>(2, 7);
};

// Copied before main, as every layer's list copies its statics.
const auto kStart = Engine::ProcessResets::StartValues().Keep(Statics::level).Keep(Statics::name).Keep(Statics::shared);

TEST(ProcessResetsTest, StepsRunInFirstRegistrationOrderAndARepeatedNameTakesTheNewStep) {
  auto& resets = Engine::ProcessResets::instance();
  resets.Register("Test.A", [] { Ran().push_back("a"); }).Register("Test.B", [] { Ran().push_back("b"); });
  // Replaces the step but keeps its old place ahead of Test.B, hence "a2" before "b" below.
  resets.Register("Test.A", [] { Ran().push_back("a2"); });
  const std::vector<std::string> names = resets.names();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "Engine.Scenes");  // the engine's own steps come first
  EXPECT_EQ(std::count(names.begin(), names.end(), "Test.A"), 1);
  EXPECT_LT(std::find(names.begin(), names.end(), "Test.A"), std::find(names.begin(), names.end(), "Test.B"));

  Ran().clear();
  resets.RunAll();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a2", "b"}));
  Ran().clear();
  EXPECT_TRUE(resets.Run("Test.B"));
  EXPECT_FALSE(resets.Run("Test.NoSuchStep"));
  EXPECT_EQ(Ran(), (std::vector<std::string>{"b"}));
}

TEST(ProcessResetsTest, StartValuesPutBackTheValuesOfTheProcessStartAndAFreshSharedCopy) {
  // Kept as an address to compare with later; it must not be read after Restore, which may have
  // released the vector.
  const std::vector<int>* before = Statics::shared.get();
  Statics::level = 9;
  Statics::name = "changed";
  Statics::shared->push_back(1);
  kStart.Restore();
  EXPECT_EQ(Statics::level, 3);
  EXPECT_EQ(Statics::name, "start");
  EXPECT_EQ(*Statics::shared, (std::vector<int>{7, 7}));
  EXPECT_NE(Statics::shared.get(), before);  // a change in place to the restored copy cannot reach the start
  // Had Restore handed out its kept vector itself, this push would change the start value and the
  // next Restore would give {7, 7, 2}.
  Statics::shared->push_back(2);
  kStart.Restore();
  EXPECT_EQ(*Statics::shared, (std::vector<int>{7, 7}));
}

}  // namespace
