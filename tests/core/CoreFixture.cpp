#include "CoreFixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/DateTimeServerU.h"
#include "core/DebugU.h"
#include "core/ServerTimeSettings.h"
#include "platform/base/Application.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"

namespace CoreTest {

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "core-test-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

namespace {
void UseShippedContent() {
  if (const char* content = std::getenv("BRIGHTMARCH_CONTENT_DIR")) Engine::Application::SetContentPath(content);
  Vantiry::ServerTimeSettings::Reload();
}
}  // namespace

void CoreFixture::SetUp() {
  UseShippedContent();
  Engine::EngineLoop::ResetAll();
  Vantiry::DateTimeServerU::Reset();
  dataDir_ = MakeTempDir();
  Engine::PlayerPrefs::Open(dataDir_);
  loop_ = std::make_unique<Engine::EngineLoop>(true);
}

void CoreFixture::TearDown() {
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::Http::Shutdown();
  Engine::PlayerPrefs::Close();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  Vantiry::DateTimeServerU::Reset();
  UseShippedContent();
}

void CoreFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Engine::Http::Poll();
    loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  }
}

}  // namespace CoreTest
