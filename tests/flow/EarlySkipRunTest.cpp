#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FlowFixture.h"
#include "flow/PostMatch.h"
#include "flow/SceneTransitionEffect.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptedRun.h"
#include "platform/ui/UISystem.h"

namespace {

// A fresh save's first start into the tutorial match, whose skip button a script presses every
// frame from the welcome on: the first press that reaches it is the earliest a finger can skip,
// while the screen still fades in from the loading screen.
class EarlySkipRunTest : public FlowFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    FlowFixture::AddSubsystems(loop);
    if (script_.empty()) return;
    std::string error;
    auto run = Engine::ScriptedRun::Load(script_.string(), {"", {}, "InitialScene"}, error);
    loadError_ = error;
    run_ = run.get();
    if (run) loop.AddSubsystem(std::move(run));
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
  }

  void WriteScript() {
    script_ = dataDir_ / "early-skip.json";
    std::ofstream out(script_);
    out << "[{\"after\": \"[TUTO] WELCOME STARTED\", \"timeout\": 60}";
    for (int frame = 1; frame <= 120; ++frame) out << ", {\"frame\": " << frame << ", \"press\": \"BtnSkipTutorial\"}";
    out << "]";
  }

  std::filesystem::path script_;
  std::string loadError_;
  Engine::ScriptedRun* run_ = nullptr;
};

TEST_F(EarlySkipRunTest, TheResultsOfASkipDuringTheFadeInAreNotLeftDim) {
  WriteScript();
  Restart();
  ASSERT_NE(run_, nullptr) << loadError_;
  Engine::SceneManager::LoadScene("LogoScene");
  // The fade as the frame before the skip left it.
  float alphaBeforeSkip = 0;
  ASSERT_TRUE(FramesUntil([&] {
    const SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>();
    if (!log_->Contains("[TUTO] SKIPPED")) alphaBeforeSkip = fade ? fade->alpha() : 0;
    return PostMatch::inScreen;
  }, 20000)) << log_->text();
  EXPECT_GT(alphaBeforeSkip, 0) << "the skip came while the screen faded in";
  EXPECT_EQ(Engine::Time::timeScale(), 0) << "the results pause the game";
  Frames(60);
  const SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->alpha(), 0) << "the fade is not held over the results";
  EXPECT_FALSE(fade->isFading());
}

}  // namespace
