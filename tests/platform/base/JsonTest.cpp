/*
 * Checks the guard on JSON nesting: a depth count taken from the raw text, and a parser that
 * returns a discarded value for text that is too deep or malformed. The named source appears in
 * the logged refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, NestingIsCountedOutsideStrings) {
  const struct {
    const char* text;
    int depth;
  } cases[] = {
      {"1", 0},
      {R"({"a": [1, {"b": []}]})", 4},
      {R"(["[[[", "\"[[", "\\"])", 1},  // brackets, escaped quotes and a final backslash inside strings
      {"]]]][", 1},                      // stray closers never go below zero
  };
  for (const auto& c : cases) EXPECT_EQ(Engine::JsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(JsonTest, OutsideTextDeeperThanTheLimitIsRefusedWithItsSource) {
  // Exactly the limit still parses; only deeper text is refused.
  EXPECT_FALSE(Engine::ParseJson(Nested(Engine::kMaxJsonDepth), "fine.json").is_discarded());

  // The capture must exist before the parse that logs.
  Engine::LogCapture log;
  EXPECT_TRUE(Engine::ParseJson(Nested(100000), "deep.json").is_discarded());
  EXPECT_TRUE(log.Contains("deep.json: JSON nested deeper than 256 levels is refused")) << log.text();
  EXPECT_TRUE(Engine::ParseJson("{\"a\": ", "broken.json").is_discarded());
}

}  // namespace
