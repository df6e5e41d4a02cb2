// The hero panel's altar as the game draws it in a window: every hero pressed on the roster of a
// save past the tutorial, each shot, and the model inside the altar's frame measured.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Image.h"
#include "platform/storage/PrefsDatabase.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// A save past the tutorial and every tour of the menus (a tour would take the presses).
fs::path SavePastTheTutorial(const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(data);
  Engine::PrefMap values;
  std::set<std::string, std::less<>> keys;
  const auto put = [&](const std::string& key, int value) {
    values["Profile00" + key] = value;
    keys.insert("Profile00" + key);
  };
  put("_tutorialCompleted", 1);
  for (const char* tour : {"Item", "Ranged", "FreeChest", "Maps", "Heroes", "Synergy", "Skins", "ArenaPVP"})
    put(std::string("_tutorialMenu") + tour, 1);
  put("_tutorialMenuChest", 3);
  put("_tutorialUpgradeHeroes", 2);
  Engine::PrefsDatabase prefs;
  EXPECT_EQ(prefs.Open((data / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
  EXPECT_TRUE(prefs.Write(true, keys, values));
  return data;
}

// Runs the game on `data` until its log holds `until` (or three minutes pass), then ends it.
std::string RunUntil(const fs::path& data, std::vector<std::string> arguments, const std::string& until) {
  const fs::path log = data / "out.log";
  arguments.insert(arguments.begin(), {"--data-dir", data.string()});
  const pid_t pid = TestSupport::LaunchGame(arguments, log);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  int status = 0;
  bool exited = false;
  while (!exited && std::chrono::steady_clock::now() < deadline) {
    exited = waitpid(pid, &status, WNOHANG) == pid;
    if (exited || TestSupport::ReadText(log).find(until) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  if (!exited) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  return TestSupport::ReadText(log);
}

// The altar's frame on a 1280x720 screen: 180 pixels square, from its top left; its lock sits in
// the top right corner.
constexpr int kLeft = 730, kTop = 150, kSide = 180, kLockLeft = 140, kLockBottom = 30;

struct Model {
  int pixels = 0, top = kSide, bottom = -1, left = kSide, right = -1;
  double brightness = 0;  // mean of the model's pixels, 0 to 255
  bool touchesEdge = false;
  int height() const { return bottom - top + 1; }
};

// The pixels of the frame unlike its plain backdrop (its bottom left corner) are the model's.
Model Measure(const Engine::Image& image) {
  const auto at = [&](int x, int y) { return image.At(kLeft + x, image.height - 1 - (kTop + y)); };
  const Engine::Color32 ground = at(3, kSide - 3);
  Model model;
  double sum = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (x >= kLockLeft && y < kLockBottom) continue;
      const Engine::Color32 c = at(x, y);
      if (std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) <= 45) continue;
      ++model.pixels;
      sum += (c.r + c.g + c.b) / 3.0;
      model.top = std::min(model.top, y), model.bottom = std::max(model.bottom, y);
      model.left = std::min(model.left, x), model.right = std::max(model.right, x);
      if (x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2) model.touchesEdge = true;
    }
  if (model.pixels > 0) model.brightness = sum / model.pixels;
  return model;
}

// Every hero, from the small beetle to the giant, stands lit in its altar, fills most of its
// height and stays inside it. A model lit by the ambient light alone (the menu had no light of its
// own) stays under the brightness; one framed for the tallest hero leaves the small ones short.
TEST(AltarPreviewRunTest, EveryHeroFillsTheAltarLitAsInTheMatch) {
  const char* tmp = std::getenv("TMPDIR");
  const fs::path folder = (tmp ? fs::path(tmp) : fs::temp_directory_path()) / "brightmarch-altar-previews";
  const fs::path data = SavePastTheTutorial(folder / "data");
  const fs::path shots = folder / "shots";
  fs::remove_all(shots);
  const std::string log = RunUntil(data,
                                   {"--fixed-step", "--menu-script", std::string(SELECTION_SCRIPTS) + "/altar-previews.json",
                                    "--screenshot-dir", shots.string()},
                                   "Screenshot written to " + (shots / "skins.png").string());
  for (int hero = 0; hero < 15; ++hero) {
    const std::string name = (hero < 10 ? "altar0" : "altar") + std::to_string(hero) + ".png";
    std::string error;
    const auto image = Engine::ReadPng((shots / name).string(), &error);
    ASSERT_TRUE(image) << name << ": " << error << "\n" << log;
    const Model model = Measure(*image);
    SCOPED_TRACE("hero " + std::to_string(hero));
    EXPECT_GT(model.pixels, 1500);
    EXPECT_GE(model.height(), kSide * 7 / 10) << "rows " << model.top << " to " << model.bottom;
    EXPECT_GE(model.brightness, 60);
    EXPECT_FALSE(model.touchesEdge) << "columns " << model.left << " to " << model.right << ", rows " << model.top
                                    << " to " << model.bottom;
  }
}

}  // namespace
