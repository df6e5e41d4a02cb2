/*
 * Checks how scene files on disk get their build numbers. The fixture points the application's
 * content path at a temporary folder with three empty scenes, and Order reads the numbering back
 * through SceneManager. Tests write build.json and ask again, so the numbering has to follow files
 * changed between calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// Scene numbers: the build list's scenes in its order, then every other scene file by name.
class BuildListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Engine::Application::contentPath();
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("brightmarch-build-list-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "scenes");
    for (const char* name : {"Alpha", "Bravo", "Charlie"}) Write("scenes/" + std::string(name) + ".json", "{}");
    Engine::Application::SetContentPath(root_.string());
  }
  void TearDown() override {
    // The content path is global, so later tests need the old one back.
    Engine::Application::SetContentPath(saved_);
    fs::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (int i = 0; i < Engine::SceneManager::sceneCountInBuildSettings(); ++i)
      names.push_back(Engine::SceneManager::GetSceneNameByBuildIndex(i));
    return names;
  }

  std::string saved_;
  fs::path root_;
};

TEST_F(BuildListTest, ListedScenesComeFirstInTheListsOrder) {
  EXPECT_EQ(Order(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  Write("scenes/build.json", R"({"scenes": ["Charlie", "Alpha", "../Escape"]})");
  EXPECT_EQ(Order(), (std::vector<std::string>{"Charlie", "Alpha", "Bravo"}));
  // The path leading out of the folder took no number: three scenes fill 0 to 2, so 3 is out of
  // range.
  EXPECT_EQ(Engine::SceneManager::GetSceneNameByBuildIndex(3), "");
  EXPECT_EQ(Engine::SceneManager::GetSceneNameByBuildIndex(-1), "");
}

TEST_F(BuildListTest, ABrokenListIsReportedAndScenesAreNumberedByName) {
  // Valid JSON, but an array where an object with a scenes list is expected.
  Write("scenes/build.json", R"(["Charlie"])");
  Engine::LogCapture log;
  EXPECT_EQ(Order(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
  EXPECT_TRUE(log.Contains("build.json"));
}

}  // namespace
