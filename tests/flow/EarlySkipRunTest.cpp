#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FlowFixture.h"
#include "config/Constants.h"
#include "config/LiveProfile.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/DeveloperMatch.h"
#include "flow/PostMatch.h"
#include "flow/SceneTransitionEffect.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/script/ScriptedRun.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace {

// A button a script presses every frame from a log line on: the first press that reaches it is the
// earliest a finger can, while the screen still fades in from the loading screen. The skip of a
// fresh save's tutorial match, and the pause of a campaign match; the tutorial's results after it.
class EarlySkipRunTest : public FlowFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override {
    FlowFixture::AddSubsystems(loop);
    if (script_.empty()) return;
    run_ = AddScriptedRun(loop, script_.string(), "InitialScene", loadError_);
    loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
  }

  void WriteScript(const std::string& after, const std::string& button, bool tapFirst = false) {
    script_ = dataDir_ / "early-press.json";
    std::ofstream out(script_);
    out << "[{\"after\": \"" << after << "\", \"timeout\": 60}";
    // The loading screen waits for a tap before the match fades in.
    if (tapFirst) out << ", {\"frame\": 1, \"tap\": true}";
    for (int frame = 1; frame <= 120; ++frame) out << ", {\"frame\": " << frame << ", \"press\": \"" << button << "\"}";
    out << "]";
  }

  // Runs until `done`, keeping the fade's alpha of the frames before the line `pressed` is logged.
  bool RunUntil(const std::function<bool()>& done, const std::string& pressed, float& alphaBefore) {
    return FramesUntil([&] {
      const SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>();
      if (!log_->Contains(pressed)) alphaBefore = fade ? fade->alpha() : 0;
      return done();
    }, 20000);
  }

  void ExpectTheFadeEnded() {
    Frames(60);
    const SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->alpha(), 0) << "the fade is not held over the results";
    EXPECT_FALSE(fade->isFading());
  }

  std::filesystem::path script_;
  std::string loadError_;
  Engine::ScriptedRun* run_ = nullptr;
};

TEST_F(EarlySkipRunTest, TheResultsOfASkipDuringTheFadeInAreNotLeftDim) {
  WriteScript("[TUTO] WELCOME STARTED", "BtnSkipTutorial");
  Restart();
  ASSERT_NE(run_, nullptr) << loadError_;
  Engine::SceneManager::LoadScene("LogoScene");
  float alphaBeforeSkip = 0;
  ASSERT_TRUE(RunUntil([] { return PostMatch::inScreen; }, "[TUTO] SKIPPED", alphaBeforeSkip)) << log_->text();
  EXPECT_GT(alphaBeforeSkip, 0) << "the skip came while the screen faded in";
  EXPECT_EQ(Engine::Time::timeScale(), 0) << "the results pause the game";
  ExpectTheFadeEnded();
}

// The tutorial is an arena match: its results pay the gold of the arena table's tutorial entry and
// put that entry's chest into the first slot, once.
TEST_F(EarlySkipRunTest, TheTutorialsResultsPayItsArenaGoldAndABasicChest) {
  WriteScript("[TUTO] WELCOME STARTED", "BtnSkipTutorial");
  Restart();
  ASSERT_NE(run_, nullptr) << loadError_;
  Engine::SceneManager::LoadScene("LogoScene");
  ASSERT_TRUE(FramesUntil([] { return PostMatch::inScreen; }, 20000)) << log_->text();
  EXPECT_FALSE(log_->Contains("no arena -1")) << log_->text();
  const int paid = LiveProfile().RestoreInt(SaveKey::GOLD) - Constants::INITIAL_GOLD;
  EXPECT_GE(paid, 30);
  EXPECT_LT(paid, 60);
  EXPECT_TRUE(log_->Contains("Match over: victory stage -1 gold " + std::to_string(paid) + " ")) << log_->text();
  const auto chest = LiveProfile().GetChest(0);
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->id, 1);
  EXPECT_FALSE(LiveProfile().GetChest(1));
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::TUTORIAL_COMPLETED), 1);

  // The screen tells what was paid: no rows by source reading 0 above it (nor the victory bonus's
  // empty tick), the total alone in the first row's place, counted up to the amount paid.
  const char* const kSourceRows[] = {"RowTowers", "RowHeroes", "RowMinions", "RowVictoryBonus", "RowObjective1",
                                     "RowObjective2"};
  const Engine::GameObject* rewards = Engine::GameObject::Find("UI Root/PostMatch/Window/Rewards");
  ASSERT_NE(rewards, nullptr);
  for (const char* row : kSourceRows) {
    const Engine::Transform* object = rewards->transform()->Find(row);
    ASSERT_NE(object, nullptr) << row;
    EXPECT_FALSE(object->gameObject()->activeInHierarchy()) << row << " shows in an arena's results";
  }
  const Engine::Transform* total = rewards->transform()->Find("RowTotal");
  const Engine::Transform* first = rewards->transform()->Find("RowTowers");
  ASSERT_TRUE(total && first && total->gameObject()->activeInHierarchy());
  EXPECT_EQ(total->localPosition().y, first->localPosition().y);
  const auto* totalLabel = total->Find("Gold")->GetComponent<Engine::SpriteText>();
  ASSERT_NE(totalLabel, nullptr);
  const std::string paidText = std::to_string(paid);
  EXPECT_TRUE(FramesUntil([&] { return totalLabel->text() == paidText; }, 2000)) << "total reads " << totalLabel->text();

  // The window closes up round the total: the reward cells stand under it at about a row's
  // spacing, not under the room the hidden rows had, and nothing shown leaves the window.
  const auto bounds = [](const Engine::Transform& part, bool self) {
    float low = 1e9f, high = -1e9f;
    for (const auto* widget : part.gameObject()->GetComponentsInChildren<Engine::UIWidget>()) {
      if ((!self && widget->transform() == &part) || !widget->isActiveAndEnabled()) continue;
      for (const Engine::Vector3& corner : widget->worldCorners()) low = std::min(low, corner.y), high = std::max(high, corner.y);
    }
    return std::pair{low, high};
  };
  const Engine::GameObject* cells = Engine::GameObject::Find("UI Root/PostMatch/Window/Grid");
  const Engine::GameObject* window = Engine::GameObject::Find("UI Root/PostMatch/Window");
  ASSERT_TRUE(cells && window);
  const float gap = bounds(*total, true).first - bounds(*cells->transform(), true).second;
  EXPECT_LT(gap, 60) << "room between TOTAL and the reward cells";
  const auto frame = window->GetComponent<Engine::UIWidget>()->worldCorners();
  const auto [low, high] = bounds(*window->transform(), false);
  EXPECT_GE(low, frame[0].y);
  EXPECT_LE(high, frame[2].y);
}

TEST_F(EarlySkipRunTest, APauseDuringTheFadeInDoesNotLeaveTheScreenDim) {
  WriteScript("Match started:", "PauseButton", true);
  LiveProfile().Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
  Restart();
  ASSERT_NE(run_, nullptr) << loadError_;
  DeveloperMatch::Request(1, std::nullopt);
  Engine::SceneManager::LoadScene("LogoScene");
  float alphaBeforePause = 0;
  ASSERT_TRUE(RunUntil([this] { return log_->Contains("Match paused"); }, "Match paused", alphaBeforePause))
      << log_->text();
  EXPECT_GT(alphaBeforePause, 0) << "the pause came while the screen faded in";
  // Seen on the frame of the pause: the script's next press resumes the match.
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  const SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->alpha(), 0) << "the fade is not held by the pause";
}

}  // namespace
