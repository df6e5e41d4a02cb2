// The built game on the services test scene, headless, driven by the scripted runs of
// tests/services/input: the rewarded video, the interstitial and the offer wall pay, an
// achievement unlocks, the achievement and leaderboard screens list what the id table holds and a
// notification goes out.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path Game() {
  const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
  return fs::path(bin ? bin : "") / "app" / "brightmarch";
}

TEST(ServicesRunsTest, EachScriptPlaysThroughOnTheServicesScene) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  for (const char* script : {"services-tour.json", "services-screens.json"}) {
    SCOPED_TRACE(script);
    const TestSupport::TempFolder data("bm-services-run");
    ASSERT_FALSE(data.path().empty());
    const fs::path log = data.path() / "out.log";
    const std::string command = "timeout 300 '" + Game().string() + "' --headless --seed 3 --scene ServicesTest" +
                                " --frames 20000 --data-dir '" + data.path().string() + "' --input-script '" +
                                SERVICES_INPUT_SCRIPTS + "/" + script + "' >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(status, 0) << text.str();
    EXPECT_NE(text.str().find("achievements: 1 of 39 unlocked"), std::string::npos) << text.str();
  }
}

}  // namespace
