/*
 * Gives each test its own preference folder, opened once the game is set up and deleted after the
 * game is torn down.
 */
#include "CoreFixture.h"

#include <filesystem>

#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"

namespace CoreTest {

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "core-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable string; on failure the
  // result is an empty path.
  const char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

void CoreFixture::SetUp() {
  GameFixture::SetUp();
  dataDir_ = MakeTempDir();
  Engine::PlayerPrefs::Open(dataDir_);
}

void CoreFixture::TearDown() {
  GameFixture::TearDown();
  std::error_code ignored;
  // With the error code argument a failed removal is not thrown out of the teardown.
  std::filesystem::remove_all(dataDir_, ignored);
}

void CoreFixture::BeforeFrame() { Engine::Http::Poll(); }

}  // namespace CoreTest
