/*
 * Checks the counters, properties and achievements reached through static calls on GameValues and
 * GameAchievements. The three build on one another: a counter holds a number, a property compares
 * one counter with a target, and an achievement names the properties it needs. A test therefore
 * defines these first, then sets values, then asks for completed achievements. The state under
 * test sits behind the static calls and is not held by an object in the test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameAchievements.h"
#include "core/GameServices.h"
#include "core/GameValues.h"
#include "platform/base/Log.h"
#include "support/GameFixture.h"

namespace CoreTest {
namespace {

using Vantiry::Game::GameAchievements;
using Vantiry::Game::GameValues;
using Vantiry::Game::GVOperationType;

class GameValuesTest : public GameFixture {};

TEST_F(GameValuesTest, CountersReadZeroUntilResetAndResetByTag) {
  // The second argument is the value a reset restores, not the starting value: kills reads 0 until
  // its tag, 3, is reset, and 5 afterwards.
  GameValues::DefineCounter("kills", 5, 3);
  GameValues::DefineCounter("wins", 2, 1);
  EXPECT_EQ(GameValues::GetValue("kills"), 0);
  GameValues::ResetValues(3);
  EXPECT_EQ(GameValues::GetValue("kills"), 5);
  EXPECT_EQ(GameValues::GetValue("wins"), 0);
  // The add makes kills 9 and wins 4. Tag 0 then resets both, although they were defined with tags
  // 3 and 1, whereas tag 3 above reached kills alone.
  GameValues::AddValue(4, {"kills", "wins"});
  GameValues::ResetValues(0);
  EXPECT_EQ(GameValues::GetValue("kills"), 5);
  EXPECT_EQ(GameValues::GetValue("wins"), 2);
  EXPECT_EQ(GameValues::ToString(), "properties:[counter(kills) [v:5g:3], counter(wins) [v:2g:1]]");
}

TEST_F(GameValuesTest, PropertiesCompareTheirCounterWithTheTarget) {
  const struct {
    GVOperationType operation;
    int value;
    bool achieved;
  } cases[] = {
      {GVOperationType::GreaterThan, 10, false}, {GVOperationType::GreaterOrEqual, 10, true},
      {GVOperationType::LesserThan, 10, false},  {GVOperationType::LesserOrEqual, 10, true},
      {GVOperationType::EqualsTo, 10, true},     {GVOperationType::EqualsTo, 11, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string id = "p" + std::to_string(n++);
    // Defining the property also creates its counter: p0c has no DefineCounter call, yet SetValue
    // on a missing id would throw.
    GameValues::DefineProperty(id, id + "c", 0, c.operation, 10, 0);
    GameValues::SetValue(id + "c", c.value);
    EXPECT_EQ(GameValues::GetPropertie(id).achieved(), c.achieved) << id;
  }
  GameValues::DefineProperty("ten", "score", 0, GVOperationType::GreaterOrEqual, 10, 0);
  // Progress is value over target, capped at 1: 15 of 10 gives 1.0, 5 of 10 gives 0.5.
  GameValues::SetValue("score", 15);
  EXPECT_FLOAT_EQ(GameValues::GetPropertie("ten").progress(), 1.0f);
  GameValues::SetValue("score", 5);
  EXPECT_FLOAT_EQ(GameValues::GetPropertie("ten").progress(), 0.5f);
  EXPECT_THROW(GameValues::DefineProperty("ten", "score", 0, GVOperationType::EqualsTo, 1, 0), std::invalid_argument);
}

TEST_F(GameValuesTest, MissingIdsRaiseTheirKeyErrors) {
  GameValues::DefineCounter("a", 0, 0);
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { GameValues::GetPropertie("x"); }, "GProperty key[x] was not found;"},
      {[] { GameValues::GetValue("x"); }, "GValue key[x] was not found;"},
      {[] { GameValues::SetValue("x", 1); }, "GValues key[x] was not found;"},
      {[] { GameValues::AddValue(1, {"a", "x"}); }, "GValues key[x] was not found;"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call returns without throwing; it records the failure and lets the
      // loop go on.
      ADD_FAILURE() << c.message;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(GameValues::GetValue("a"), 1);  // added before the missing one
}

TEST_F(GameValuesTest, DataRoundTripRestoresEveryValue) {
  GameValues::DefineCounter("a", 0, 0);
  GameValues::DefineCounter("b", 0, 0);
  GameValues::SetValue("a", 7);
  GameValues::SetValue("b", -2);
  const auto saved = GameValues::GetData();
  GameValues::ResetAllValues();
  // A null pointer must be accepted without throwing. The saved copy was taken before the reset,
  // so it still holds 7 and -2.
  GameValues::SetData(nullptr);
  GameValues::SetData(&saved);
  EXPECT_EQ(GameValues::GetValue("a"), 7);
  EXPECT_EQ(GameValues::GetValue("b"), -2);
}

TEST_F(GameValuesTest, AnAchievementReportsCompletionExactlyOnce) {
  GameValues::DefineProperty("three", "wins", 0, GVOperationType::GreaterOrEqual, 3, 1);
  GameAchievements::DefineAchievement("winner", "Winner", "Win three", 1, {"three"});
  GameValues::SetValue("wins", 3);
  int completions = 0;
  EXPECT_EQ(GameAchievements::CheckCompleteAchievements(0, [&](auto*) { ++completions; }).size(), 1u);
  EXPECT_TRUE(GameAchievements::CheckCompleteAchievements().empty());
  EXPECT_EQ(completions, 1);
  // The reset clears the completion but leaves wins at 3, so the next check reports the
  // achievement again.
  GameAchievements::ResetAchievements();
  EXPECT_EQ(GameAchievements::CheckCompleteAchievements().size(), 1u);
}

TEST_F(GameValuesTest, OtherTagsAreNeitherCheckedNorReturned) {
  // Counter c is 0 and the target is 0, so this condition already holds. The achievement using it
  // stays unachieved only because the check below asks for tag 2.
  GameValues::DefineProperty("one", "c", 0, GVOperationType::GreaterOrEqual, 0, 0);
  GameAchievements::DefineAchievement("tagged1", "ext-1", "T1", "", 1, {"one"});
  GameAchievements::DefineAchievement("empty", "Empty", "", 2, {});
  const auto done = GameAchievements::CheckCompleteAchievements(2);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]->id(), "empty");  // no conditions: complete at its first check
  EXPECT_TRUE(std::isnan(done[0]->GetProgress()));
  EXPECT_FALSE(GameAchievements::GetAchievements()[0]->achieved());
  EXPECT_THROW(GameAchievements::DefineAchievement("x", "X", "", 0, {"missing"}), std::out_of_range);
  EXPECT_THROW(GameAchievements::DefineAchievement("empty", "Again", "", 0, {}), std::invalid_argument);
}

TEST_F(GameValuesTest, AchievedFlagsRoundTripAndOnlyOneMeansAchieved) {
  GameAchievements::DefineAchievement("a", "A", "", 0, {});
  GameAchievements::DefineAchievement("b", "B", "", 0, {});
  GameAchievements::CheckCompleteAchievements();
  const auto saved = GameAchievements::GetData();
  EXPECT_EQ(saved[0].a, 1);
  GameAchievements::ResetAchievements();
  std::vector<GameAchievements::GAAchievementData> data = saved;
  // A stored flag of 1 means achieved. Changing the second one to 2 shows that another nonzero
  // number does not count.
  data[1].a = 2;
  GameAchievements::SetData(&data);
  EXPECT_TRUE(GameAchievements::GetAchievements()[0]->achieved());
  EXPECT_FALSE(GameAchievements::GetAchievements()[1]->achieved());
  const std::vector<GameAchievements::GAAchievementData> unknown = {{"zz", true}};
  EXPECT_THROW(GameAchievements::SetData(&unknown), std::out_of_range);
}

}  // namespace
}  // namespace CoreTest
