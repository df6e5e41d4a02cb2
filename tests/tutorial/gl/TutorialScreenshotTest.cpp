// The tutorials as the game draws them in a window: the first match and the menu tour played by
// their touch scripts at a fixed step, their screenshots taken by the scripts, chosen pixels checked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Image.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

std::filesystem::path TempDir() {
  const char* dir = std::getenv("TMPDIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the game on `data` until its log holds `until` (or nine minutes pass), then ends it. The
// log's text.
std::string RunUntil(const std::filesystem::path& data, std::vector<std::string> arguments, const std::string& until) {
  const std::filesystem::path log = data / "out.log";
  arguments.insert(arguments.begin(), {BRIGHTMARCH_APP, "--data-dir", data.string()});
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(9);
  int status = 0;
  bool exited = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    if (ReadFile(log).find(until) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  if (!exited) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  return ReadFile(log);
}

std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path folder = TempDir() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "data");
  return folder;
}

struct Pixel {
  int r, g, b;
};

// `fx`, `fy` from the top left of the screen; the picture's rows run from the bottom.
Pixel At(const Engine::Image& image, float fx, float fy) {
  const Engine::Color32 c = image.At(static_cast<int>(fx * static_cast<float>(image.width - 1)),
                                     static_cast<int>((1 - fy) * static_cast<float>(image.height - 1)));
  return {c.r, c.g, c.b};
}

// The pixels of a box (fractions of the screen) that pass `test`.
template <typename Test>
int Count(const Engine::Image& image, float left, float top, float right, float bottom, Test test) {
  int count = 0;
  for (float x = left; x < right; x += 0.002f)
    for (float y = top; y < bottom; y += 0.002f)
      if (test(At(image, x, y))) ++count;
  return count;
}

const auto kYellow = [](Pixel p) { return p.r > 220 && p.g > 190 && p.b < 110; };
const auto kBlack = [](Pixel p) { return p.r + p.g + p.b < 40; };
const auto kWhite = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
const auto kAmber = [](Pixel p) { return p.r > 220 && p.g > 140 && p.b < 80; };
const auto kGreen = [](Pixel p) { return p.g > 200 && p.r < 150 && p.b < 150; };

std::optional<Engine::Image> Shot(const std::filesystem::path& folder, const std::string& name, const std::string& log) {
  std::string error;
  auto image = Engine::ReadPng((folder / name).string(), &error);
  EXPECT_TRUE(image) << name << ": " << error << "\n" << log;
  return image;
}

TEST(TutorialScreenshotTest, TheFirstMatchShowsItsTextsAndNoBlackQuadBesideTheHero) {
  const std::filesystem::path folder = FreshFolder("tutorial-shots");
  const std::string log = RunUntil(folder / "data",
                                   {"--seed", "1", "--fixed-step", "--input-script", std::string(TUTORIAL_SCRIPTS) + "/first-match.json",
                                    "--screenshot-dir", folder.string()},
                                   "tutorial-tower.png");
  const auto walk = Shot(folder, "tutorial-walk.png", log);
  ASSERT_TRUE(walk);
  // The lesson's text on its panel under the hero.
  EXPECT_GT(Count(*walk, 0.36f, 0.73f, 0.64f, 0.80f, kWhite), 40);
  // The hero's shadow lies flat under it: nothing black stands out beside the hero's feet. The match
  // camera frames the hero left of the middle (its lens shift of -0.2 across).
  EXPECT_EQ(Count(*walk, 0.345f, 0.59f, 0.365f, 0.67f, kBlack), 0);
  EXPECT_EQ(Count(*walk, 0.435f, 0.59f, 0.455f, 0.67f, kBlack), 0);
  // The cast lesson: its text, the ring on the skill button and the arrows over the two minions.
  const auto cast = Shot(folder, "tutorial-cast.png", log);
  ASSERT_TRUE(cast);
  EXPECT_GT(Count(*cast, 0.30f, 0.76f, 0.70f, 0.81f, kWhite), 40);
  EXPECT_GT(Count(*cast, 0.715f, 0.57f, 0.727f, 0.73f, kAmber), 20);
  EXPECT_GT(Count(*cast, 0.30f, 0.15f, 0.52f, 0.36f, kYellow), 100);
  const auto tower = Shot(folder, "tutorial-tower.png", log);
  ASSERT_TRUE(tower);
  // The tower lesson points the way with the green direction arrow beside the hero.
  EXPECT_GT(Count(*tower, 0.48f, 0.53f, 0.54f, 0.60f, kGreen), 40);
}

// Skipped in the walking lesson, the results show nothing of the lesson (the ring on the joystick
// lay over the window) and no rows by source, nor their room: the tutorial is an arena match, paid
// one drawn amount, and its rows would read 0 each above a total that is not.
TEST(TutorialScreenshotTest, TheResultsOfASkipShowNoLessonRingAndNoEmptyObjectiveRows) {
  const std::filesystem::path folder = FreshFolder("tutorial-skip-shots");
  const std::string log = RunUntil(folder / "data",
                                   {"--seed", "1", "--fixed-step", "--input-script", std::string(TUTORIAL_SCRIPTS) + "/skip-walking.json",
                                    "--screenshot-dir", folder.string()},
                                   "tutorial-skipped-results.png");
  const auto results = Shot(folder, "tutorial-skipped-results.png", log);
  ASSERT_TRUE(results);
  const auto ringOrange = [](Pixel p) { return p.r > 50 && p.r > p.g + 15 && p.g > p.b + 30; };
  EXPECT_EQ(Count(*results, 0.0f, 0.55f, 0.26f, 0.99f, ringOrange), 0) << "the joystick's ring";
  const auto gold = [](Pixel p) { return p.r > 220 && p.g > 170 && p.b < 110; };
  // TOTAL's amount stands in the first row's place, under the rewards title, and the window closes
  // up round it: no row by source under it, and the reward cells a row's spacing below it.
  EXPECT_GT(Count(*results, 0.67f, 0.40f, 0.72f, 0.46f, gold), 20) << "TOTAL's amount in the first row";
  EXPECT_EQ(Count(*results, 0.67f, 0.46f, 0.72f, 0.52f, gold), 0) << "a row by source under TOTAL";
  EXPECT_GT(Count(*results, 0.30f, 0.54f, 0.36f, 0.62f, gold), 20) << "the gold cell a row's spacing under TOTAL";
}

TEST(TutorialScreenshotTest, TheMapTourRingsNextWithItsHoleAndMarker) {
  const std::filesystem::path folder = FreshFolder("menu-tour-shots");
  ASSERT_TRUE(Engine::PlayerPrefs::Open((folder / "data").string()));
  Engine::PlayerPrefs::SetInt("Profile00_tutorialCompleted", 1);
  Engine::PlayerPrefs::Close();
  const std::string log = RunUntil(folder / "data",
                                   {"--seed", "1", "--fixed-step", "--input-script", std::string(TUTORIAL_SCRIPTS) + "/menu-tour.json",
                                    "--screenshot-dir", folder.string()},
                                   "menu-tour-done.png");
  const auto maps = Shot(folder, "menu-tour-maps.png", log);
  ASSERT_TRUE(maps);
  // The hole's frame along the left and top of Next, and the marker's pointer above its right end.
  EXPECT_GT(Count(*maps, 0.818f, 0.87f, 0.828f, 0.96f, kYellow), 10);
  EXPECT_GT(Count(*maps, 0.83f, 0.866f, 0.98f, 0.876f, kYellow), 30);
  EXPECT_GT(Count(*maps, 0.93f, 0.81f, 0.965f, 0.87f, kYellow), 20);
  // Elsewhere the menu shows through, not yellow.
  EXPECT_LT(Count(*maps, 0.30f, 0.40f, 0.70f, 0.60f, kYellow), 5);
}

}  // namespace
