// The results screen as the game draws it in a window: stage 3 won by its script, the screen shot
// once the count-up has run, and chosen pixels of the panel checked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Image.h"
#include "support/TempFolder.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the game on a fresh data folder until its log holds `until` (or four minutes pass), then
// ends it: a windowed match runs on after its script. The log's text.
std::string RunUntil(const std::filesystem::path& data, std::vector<std::string> arguments, const std::string& until) {
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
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

struct Pixel {
  int r, g, b;
  int sum() const { return r + g + b; }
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
  for (float x = left; x < right; x += 0.004f)
    for (float y = top; y < bottom; y += 0.004f)
      if (test(At(image, x, y))) ++count;
  return count;
}

TEST(ResultsScreenshotTest, AVictoryShowsItsTitleGoldChestBadgeAndButton) {
  const TestSupport::TempFolder folder("brightmarch-results-shots");
  ASSERT_FALSE(folder.path().empty()) << "no temporary folder";
  const std::string dir = (folder.path() / "shots").string();
  const std::string script = std::string(FLOW_SCRIPTS) + "/stage3-results-screenshot.json";
  const std::string log = RunUntil(folder.path() / "run",
                                   {"--stage", "3", "--seed", "7", "--fixed-step", "--match-script", script, "--screenshot-dir", dir},
                                   "Screenshot written to");
  ASSERT_NE(log.find("Match over: victory stage 3 gold "), std::string::npos) << log;
  ASSERT_NE(log.find("Chest 1 in slot 0: Stage 3 Victory!"), std::string::npos) << log;
  std::string error;
  const auto image = Engine::ReadPng(dir + "/results.png", &error);
  ASSERT_TRUE(image) << error << "\n" << log;

  const auto light = [](Pixel p) { return p.sum() > 600; };
  const auto yellow = [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; };
  const auto chest = [](Pixel p) { return p.r > 100 && p.g > 100 && p.b < 90; };
  const auto green = [](Pixel p) { return p.g > 150 && p.g > p.r + 30 && p.b < 150; };
  // The title "Victory!", the gold rows and their total.
  EXPECT_GT(Count(*image, 0.42f, 0.10f, 0.58f, 0.17f, yellow), 40);
  EXPECT_GT(Count(*image, 0.30f, 0.27f, 0.55f, 0.58f, light), 100);
  EXPECT_GT(Count(*image, 0.33f, 0.59f, 0.43f, 0.645f, yellow), 10);
  // The chest won, its name under it, the victory badge, the OK button.
  EXPECT_GT(Count(*image, 0.46f, 0.66f, 0.54f, 0.78f, chest), 60);
  EXPECT_GT(Count(*image, 0.44f, 0.795f, 0.56f, 0.83f, light), 15);
  EXPECT_GT(Count(*image, 0.645f, 0.68f, 0.695f, 0.76f, yellow), 15);
  EXPECT_GT(Count(*image, 0.42f, 0.84f, 0.58f, 0.91f, green), 200);
  // The panel's right side stays dark: the match's skill buttons are not drawn over it.
  const auto lit = [](Pixel p) { return p.sum() > 300; };
  EXPECT_LT(Count(*image, 0.74f, 0.65f, 0.81f, 0.71f, lit), 5);
  EXPECT_LT(Count(*image, 0.72f, 0.80f, 0.78f, 0.90f, lit), 5);
}

}  // namespace
