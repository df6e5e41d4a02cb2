// The same seed gives the same game: a quick match of computer heroes played twice, each on a fresh
// store, leaves every object of the match in the same place with the same hit points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioRun.h"

namespace {

std::string Digest(const std::string& name) {
  ScenarioRun run(name);
  run.SeedPastTutorial(1000);
  const std::string path = (run.dir / "digest.txt").string();
  const int exit = run.Play("--headless --seed 5 --time-scale " TIME_SCALE
                            " --stage -2 --autoplay --frames 2400 --state-digest '" + path + "'",
                            600);
  EXPECT_EQ(exit, 0) << run.Tail();
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

TEST(StateDigestTest, TwoRunsOfOneSeedLeaveTheSameMatch) {
  const std::string first = Digest("digest-a");
  const std::string second = Digest("digest-b");
  ASSERT_GT(Count(first, " hp "), 20) << "the digest holds no match:\n" << first.substr(0, 2000);
  EXPECT_EQ(first, second);
}

}  // namespace
