/*
 * Checks that a Hook forwards a call to the callable it holds, and that an empty one can still be
 * called, giving a value-initialised result or, for void, doing nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/Hook.h"

namespace {

int Twice(int value) { return value * 2; }

TEST(HookTest, AnAbsentProviderAnswersWithTheDefaultValue) {
  const Engine::Hook<int(int)> number;
  const Engine::Hook<std::optional<float>()> aim;
  const Engine::Hook<std::string(const std::string&)> text;
  const Engine::Hook<void(int)> action;
  EXPECT_FALSE(number);
  EXPECT_EQ(number(4), 0);
  EXPECT_FALSE(aim().has_value());
  EXPECT_EQ(text("key"), "");
  action(3);

  // A typed null pointer must count as no provider, not as a callable to jump through.
  int (*none)(int) = nullptr;
  EXPECT_FALSE(Engine::Hook<int(int)>(none));
}

TEST(HookTest, AnInstalledProviderGetsTheArgumentsAndGivesTheAnswer) {
  EXPECT_EQ(Engine::Hook<int(int)>(&Twice)(21), 42);
  std::string seen;
  const Engine::Hook<void(const std::string&)> show = [&seen](const std::string& text) { seen = text; };
  EXPECT_TRUE(show);
  show("banner");
  EXPECT_EQ(seen, "banner");
}

}  // namespace
