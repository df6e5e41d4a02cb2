// Every scripted run the project keeps (tests/*/input, tests/*/scripts, scripts/scenario) is played
// by some test, which names it: a script nothing plays goes stale unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsKeptScript(const fs::path& path) {
  if (path.extension() != ".json") return false;
  const std::string folder = path.parent_path().filename().string();
  return folder == "input" || folder == "scripts" || folder == "scenario";
}

TEST(ScriptsPlayedTest, EveryKeptScriptIsNamedByATest) {
  const fs::path root = fs::path(ShippedContentDir()).parent_path();
  std::vector<fs::path> scripts;
  std::string tests;  // the sources of every test, where a played script is named
  for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
    if (!entry.is_regular_file()) continue;
    const fs::path& path = entry.path();
    if (IsKeptScript(path)) scripts.push_back(path);
    if (path.extension() == ".cpp" || path.extension() == ".h" || path.extension() == ".py") tests += ReadFile(path);
  }
  for (const auto& entry : fs::directory_iterator(root / "scripts" / "scenario"))
    if (IsKeptScript(entry.path())) scripts.push_back(entry.path());
  ASSERT_GE(scripts.size(), 30u) << "the scripts were not found under " << root;
  for (const fs::path& script : scripts) {
    // Named at the end of a string, or of a quoted path inside one (a command line's).
    const std::string name = script.filename().string();
    EXPECT_TRUE(tests.find(name + '"') != std::string::npos || tests.find(name + '\'') != std::string::npos)
        << fs::relative(script, root) << " is played by no test";
  }
}

}  // namespace
