#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/Image.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// Runs the game executable of this build and reads what it leaves in its data folder.
class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    ASSERT_NE(bin, nullptr) << "BRIGHTMARCH_BIN_DIR is not set";
    executable_ = fs::path(bin) / "app" / "brightmarch";
    ASSERT_TRUE(fs::exists(executable_)) << executable_ << " is not built";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart the runs of several checkouts testing at once.
    dataDir_ = fs::temp_directory_path() /
               ("brightmarch-app-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  // The exit code of the game run with `arguments` (and its own data folder).
  int Run(const std::string& arguments, bool windowed = false, const std::string& environment = "") {
    std::string command = "SDL_AUDIODRIVER=dummy " + environment + " ";
    // The GL driver's and the X libraries' own allocations at exit are none of the game's.
    if (windowed) command += "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 1280x720x24\" ";
    command += "'" + executable_.string() + "' --data-dir '" + dataDir_.string() + "' " + arguments +
               " > '" + (dataDir_ / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const {
    std::ifstream file(dataDir_ / "brightmarch.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string Output() const {
    std::ifstream file(dataDir_ / "output.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path executable_;
  fs::path dataDir_;
};

bool Near(Engine::Color32 pixel, Engine::Color32 expected, int tolerance = 24) {
  return std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
         std::abs(pixel.b - expected.b) <= tolerance;
}

std::string Describe(Engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST_F(AppRunTest, ScreenshotOfTheTestSceneHasItsColoursInPlace) {
  const fs::path shot = dataDir_ / "shot.png";
  ASSERT_EQ(Run("--frames 120 --screenshot '" + shot.string() + "' --scene RenderTestScene", true), 0) << Log();
  std::string error;
  const auto image = Engine::ReadPng(shot.string(), &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 1280);
  ASSERT_EQ(image->height, 720);

  struct Probe {
    const char* what;
    int x, y;  // pixels from the bottom-left
    Engine::Color32 colour;
  };
  const Probe probes[] = {
      {"the blue side's quad", 390, 360, {0, 0, 255}},
      {"the red side's quad", 890, 360, {255, 0, 0}},
      {"the world camera's background", 100, 650, {26, 204, 51}},
      {"the GUI camera's badge, drawn over the world", 60, 60, {255, 255, 255}},
      {"a GUI-layer quad the world camera must not draw, seen by the GUI camera", 5, 5, {255, 255, 0}},
  };
  for (const Probe& probe : probes) {
    const Engine::Color32 pixel = image->At(probe.x, probe.y);
    EXPECT_TRUE(Near(pixel, probe.colour)) << probe.what << " at " << probe.x << ", " << probe.y << " is "
                                           << Describe(pixel) << ", not " << Describe(probe.colour);
  }
  // The white box is lit from above: its top face is bright, the face turned from the sun dark.
  const Engine::Color32 top = image->At(620, 610), shaded = image->At(630, 540);
  EXPECT_GT(top.r + top.g + top.b, 600) << Describe(top);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, 300) << Describe(shaded);
  EXPECT_GT(shaded.r + shaded.g + shaded.b, 60) << "ambient light reaches the shaded face: " << Describe(shaded);
}

TEST_F(AppRunTest, SandboxShowsALitPlayfieldInBothSidesColours) {
  const fs::path shot = dataDir_ / "shot.png";
  ASSERT_EQ(Run("--frames 120 --scene Sandbox --screenshot '" + shot.string() + "'", true), 0) << Log();
  std::string error;
  const auto image = Engine::ReadPng(shot.string(), &error);
  ASSERT_TRUE(image) << error;
  int blue = 0, red = 0, grass = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const Engine::Color32 c = image->At(x, y);
      blue += c.b > 150 && c.r < 110 && c.b > c.g;
      red += c.r > 150 && c.g < 100 && c.b < 100;
      grass += c.g > c.r + 20 && c.g > c.b + 20;
    }
  const int pixels = image->width * image->height;
  EXPECT_GT(blue, pixels / 400) << "blue side";
  EXPECT_GT(red, pixels / 400) << "red side";
  EXPECT_GT(grass, pixels / 4) << "the lit ground";
}

TEST_F(AppRunTest, ScriptedTouchWalksTheTestObjectToTheTouchedGround) {
  const fs::path script = dataDir_ / "touch.json";
  std::ofstream(script) << R"([{"frame": 5, "event": "touchdown", "x": 960, "y": 540},
                               {"frame": 8, "event": "touchup", "x": 960, "y": 540}])";
  ASSERT_EQ(Run("--headless --frames 120 --scene RenderTestTouch --input-script '" + script.string() + "'"), 0)
      << Log();
  const std::string log = Log();
  std::smatch match;
  const std::regex ended(R"(TouchMover Walker ended at \(([-\d.]+), ([-\d.]+), ([-\d.]+)\))");
  ASSERT_TRUE(std::regex_search(log, match, ended)) << log;
  // Straight down from 20 units with a 60-degree view, the touch is half way to the top-right corner.
  const float halfHeight = 20 * std::tan(30.0f * 3.14159265f / 180.0f);
  EXPECT_NEAR(std::stof(match[1]), 0.5f * halfHeight * 1280 / 720, 0.05f);
  EXPECT_NEAR(std::stof(match[2]), 1.0f, 0.01f);
  EXPECT_NEAR(std::stof(match[3]), 0.5f * halfHeight, 0.05f);
}

TEST_F(AppRunTest, ScriptedScreenshotIsWrittenByNameAfterItsFrameIsDrawn) {
  const fs::path script = dataDir_ / "shots.json";
  std::ofstream(script) << R"([{"frame": 30, "screenshot": "scripted"}])";
  const fs::path shots = dataDir_ / "shots";
  ASSERT_EQ(Run("--frames 40 --scene RenderTestScene --input-script '" + script.string() + "' --screenshot-dir '" +
                    shots.string() + "'",
                true),
            0)
      << Log();
  std::string error;
  const auto image = Engine::ReadPng((shots / "scripted.png").string(), &error);
  ASSERT_TRUE(image) << error << "\n" << Log();
  EXPECT_EQ(image->width, 1280);
  EXPECT_TRUE(Near(image->At(390, 360), {0, 0, 255})) << "the blue side's quad: " << Describe(image->At(390, 360));
}

TEST_F(AppRunTest, RunsThatCannotDoWhatWasAskedSaySoAndFail) {
  struct Case {
    std::string arguments;
    std::string logged;
  };
  const fs::path bad = dataDir_ / "bad.json", shot = dataDir_ / "shot.json";
  std::ofstream(bad) << R"([{"wait": 1, "click": "BtnPlay"}, {"klik": "BtnPlay"}])";
  std::ofstream(shot) << R"([{"wait": 0.1, "screenshot": "headless"}])";
  const Case cases[] = {
      {"--headless --frames 3 --input-script /nonexistent/touch.json", "could not be read"},
      {"--headless --frames 3 --screenshot shot.png", "no screenshot: a headless run draws nothing"},
      {"--headless --frames 3 --input-script '" + bad.string() + "'",
       "The script " + bad.string() + " could not be read: step 2: unknown step \"klik\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.arguments), 1) << c.arguments;
    EXPECT_NE(Log().find(c.logged), std::string::npos) << c.arguments << "\n" << Log();
  }
  // A script's screenshot headless is skipped, so one script serves both kinds of run; the match
  // script's name for the reader starts it once its scene is loaded.
  for (const std::string& arguments : {"--headless --frames 30 --input-script '" + shot.string() + "'",
                                       "--headless --frames 30 --scene InitialScene --match-script '" + shot.string() + "'"}) {
    EXPECT_EQ(Run(arguments), 0) << arguments;
    EXPECT_NE(Log().find("no screenshot headless.png: a headless run draws nothing, skipped"), std::string::npos)
        << arguments << "\n" << Log();
  }
  EXPECT_EQ(Run("--headless --frames 30"), 0) << Log();
  EXPECT_EQ(Run("--headless --frames 30 --match-script '" + shot.string() + "'"), 0) << "no match, no script";
  EXPECT_NE(Log().find("did not finish: the run ended at the wait for scene InitialScene (it has 1 step)"),
            std::string::npos)
      << Log();

  // A remote configuration that cannot be read is a bad command line, as a bad option is.
  for (const std::string& path : {std::string("/nonexistent/remote.json"), dataDir_.string()}) {
    EXPECT_EQ(Run("--headless --frames 3 --remote-config '" + path + "'"), 2) << path;
    EXPECT_NE(Output().find("cannot read the remote configuration " + path), std::string::npos) << Output();
  }

  // No window to be had: the game says why and plays on headless.
  EXPECT_EQ(Run("--frames 30", false, "SDL_VIDEODRIVER=none"), 0) << Log();
  EXPECT_NE(Log().find("No game window ("), std::string::npos) << Log();
  EXPECT_NE(Log().find("running headless"), std::string::npos) << Log();
}

// Values past an option's limits are a bad command line, refused before anything starts with what
// the option takes; a stage id no table holds is the game's to report, and the start goes on.
TEST_F(AppRunTest, ValuesPastTheLimitsAreRefusedAndAStageIdNoTableHoldsIsPlayedPast) {
  const struct {
    std::string arguments;
    std::string said;
  } refused[] = {
      {"--time-scale 1e30", "bad value '1e30' for option --time-scale: a number from 0 to 1000"},
      {"--window-size 16384x16384", "bad value '16384x16384' for option --window-size: WxH, each side from 1 to 7680"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(Run("--headless --frames 3 " + c.arguments), 2) << c.arguments;
    EXPECT_NE(Output().find(c.said), std::string::npos) << Output();
  }
  EXPECT_EQ(Run("--headless --frames 1500 --stage 300"), 0) << Log();
  EXPECT_NE(Log().find("--stage 300: the stage table has no such stage"), std::string::npos) << Log();
  EXPECT_NE(Log().find("Scene loaded: InitialScene"), std::string::npos) << "the start went on to the tutorial\n" << Log();
}

// One run, one log: each run starts the data folder's log anew and keeps the one before beside it.
TEST_F(AppRunTest, EachRunStartsItsOwnLogAndKeepsThePreviousRunsBesideIt) {
  const auto read = [this](const std::string& name) {
    std::ifstream file(dataDir_ / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  for (const std::string scene : {"LogoScene", "Sandbox", "RenderTestScene"})
    ASSERT_EQ(Run("--headless --frames 3 --scene " + scene), 0) << Log();
  const std::string last = Log(), before = read("brightmarch.log.1");
  EXPECT_NE(last.find("Scene loaded: RenderTestScene"), std::string::npos) << last;
  EXPECT_EQ(last.find("Scene loaded: Sandbox"), std::string::npos) << last;
  EXPECT_EQ(last.find("starting"), last.rfind("starting")) << "one run's start in the log:\n" << last;
  EXPECT_NE(before.find("Scene loaded: Sandbox"), std::string::npos) << before;
  EXPECT_EQ(before.find("Scene loaded: LogoScene"), std::string::npos) << before;
  EXPECT_FALSE(fs::exists(dataDir_ / "brightmarch.log.2"));
}

// Ctrl-C or a stop request in the middle of a match ends the game through its shut-down: exit 0,
// the log closed with its last line, and a store that opens with the starting purse in it.
TEST_F(AppRunTest, InterruptAndTerminateEndAMatchCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    const std::string exe = executable_.string(), dir = dataDir_.string();
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"),
                            const_cast<char*>("--stage"), const_cast<char*>("3"),
                            const_cast<char*>("--data-dir"), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (Log().find("Match started") == std::string::npos && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(Log().find("Match started"), std::string::npos) << Log();
    kill(pid, signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed the game";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("Stopping on signal " + std::to_string(signal)), std::string::npos) << log;
    EXPECT_NE(log.find("Brightmarch stopped"), std::string::npos) << log;
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Profile00_crystals"), 20);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Profile00gameflow_firstGamePlay"), 1);
    Engine::PlayerPrefs::Close();
  }
}

}  // namespace
