/*
 * Reads files through asynchronous requests and checks that names are confined to the
 * StreamingAssets folder under the content path. Each test gets a small temporary tree, with one
 * file inside that folder and one just outside it. The content path is global to the application,
 * so the fixture saves it and puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Application.h"
#include "platform/net/FileRequest.h"

namespace Engine {
namespace {

class FileRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Application::contentPath();
    root_ = std::filesystem::temp_directory_path() / "brightmarch-filerequest";
    std::filesystem::create_directories(root_ / "StreamingAssets" / "sub");
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // request reads it.
    std::ofstream(root_ / "StreamingAssets" / "sub" / "a.json") << "{\"x\": 1}";
    std::ofstream(root_ / "secret.txt") << "outside";
    Application::SetContentPath(root_.string());
  }
  void TearDown() override {
    Application::SetContentPath(previous_);
    std::filesystem::remove_all(root_);
  }
  static void Wait(const FileRequest& request) {
    // The deadline turns a request that never finishes into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(request.isDone());
  }

  std::string previous_;
  std::filesystem::path root_;
};

TEST_F(FileRequestTest, ReadsAFileOfTheStreamingFolder) {
  const auto request = FileRequest::Get("sub/a.json");
  Wait(*request);
  EXPECT_EQ(request->text(), "{\"x\": 1}");
  EXPECT_FALSE(request->isConnectionError());
}

TEST_F(FileRequestTest, AMissingFileOrAPathLeavingTheFolderFailsWithItsReason) {
  // The outside file really exists: sub/../../secret.txt climbs from sub to the root folder and
  // finds it. Its failure therefore comes from the path being refused, not from a missing file.
  for (const char* path : {"missing.json", "../secret.txt", "sub/../../secret.txt", "/etc/hostname", "sub\\a.json", ""}) {
    const auto request = FileRequest::Get(path);
    Wait(*request);
    EXPECT_TRUE(request->isConnectionError()) << path;
    EXPECT_TRUE(request->text().empty()) << path;
    EXPECT_FALSE(request->error().empty()) << path;
  }
}

}  // namespace
}  // namespace Engine
