/*
 * Plays the tutorial with simulated touches and reads back what it logged and reported. Touches
 * pass through one queue shared by the fixture and a loop subsystem, which hands at most one to
 * the input per frame. The touch helpers therefore queue a change and then run a frame to deliver
 * it. The readers scan the captured log and the analytics file from the start on each call.
 */
#include "TutorialFixture.h"

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/Subsystem.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "config/ArenaInfoLoader.h"
#include "config/MapInformation.h"
#include "config/LiveProfile.h"
#include "services/FirebaseController.h"
#include "tutorial/TutorialManager.h"

namespace {

// Outlives each test because it is a static, so SetUp and TearDown both clear it.
std::deque<Engine::InputEvent::Type>& PendingTouches() {
  static std::deque<Engine::InputEvent::Type> pending;
  return pending;
}

// After the frame's input has begun: one pending touch change a frame, as a finger makes them.
class FingerFrames final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Finger"; }
  void OnFrameBegin() override {
    if (PendingTouches().empty()) return;
    Engine::InputEvent event;
    event.type = PendingTouches().front();
    event.button = 0;
    event.position = {640, 420};
    PendingTouches().pop_front();
    Engine::Input::HandleEvent(event);
  }
};

}  // namespace

void TutorialFixture::AddSubsystems(Engine::EngineLoop& loop) {
  MatchFixture::AddSubsystems(loop);
  loop.AddSubsystem(std::make_unique<FingerFrames>());
  // The trigger volumes of the lessons need contacts.
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

void TutorialFixture::SetUp() {
  PendingTouches().clear();
  MatchFixture::SetUp();
  FirebaseController::InitAsync({});
}

void TutorialFixture::RestartFresh() {
  Restart();
  // The analytics readers scan the whole file, so removing it leaves them only events written
  // after the restart.
  std::filesystem::remove(dataDir_ / "analytics-events.jsonl");
  ASSERT_TRUE(MapInformation::LoadStages(false));
  ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
  FirebaseController::InitAsync({});
}

void TutorialFixture::TearDown() {
  PendingTouches().clear();
  MatchFixture::TearDown();
}

bool TutorialFixture::StartTutorial() {
  UseStage(-1);
  // Stops at the first failure, so the manager is asked whether it has awakened only once it
  // exists.
  return StartMatch() && TutorialManager::instance() && TutorialManager::instance()->awakened();
}

// Needs a live manager, which a true result from StartTutorial confirms.
TutorialManager& TutorialFixture::Director() { return *TutorialManager::instance(); }

void TutorialFixture::TouchDown() {
  PendingTouches().push_back(Engine::InputEvent::Type::MouseDown);
  Frames(1);
}

void TutorialFixture::TouchUp() {
  PendingTouches().push_back(Engine::InputEvent::Type::MouseUp);
  Frames(1);
}

// Tap(300) runs 302 frames: one for the press, 300 held and one for the release.
void TutorialFixture::Tap(int heldFrames) {
  TouchDown();
  Frames(heldFrames);
  TouchUp();
}

std::vector<std::string> TutorialFixture::LessonLines() const {
  std::vector<std::string> lines;
  std::istringstream text(log_->text());
  for (std::string line; std::getline(text, line);) {
    const size_t at = line.find("[TUTO] ");
    // The marker is seven characters long with its trailing space, so "x [TUTO] Move" yields
    // "Move".
    if (at != std::string::npos) lines.push_back(line.substr(at + 7));
  }
  return lines;
}

std::vector<std::string> TutorialFixture::ReportedSteps() const {
  std::vector<std::string> steps;
  std::ifstream file(dataDir_ / "analytics-events.jsonl");
  // The quotes and the two digits must all match: "v3tutorial 07" yields "07".
  const std::regex step(R"re("v3tutorial (\d\d)")re");
  for (std::string line; std::getline(file, line);) {
    if (line.find("v3tutorialStepComplete") == std::string::npos) continue;
    if (line.find("\"service\":\"engine\"") == std::string::npos) continue;  // each event goes to two services
    std::smatch found;
    if (std::regex_search(line, found, step)) steps.push_back(found[1]);
  }
  return steps;
}

int TutorialFixture::AnalyticsLines(const std::string& event) const {
  std::ifstream file(dataDir_ / "analytics-events.jsonl");
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    // Quoting the event matches a whole name, not a prefix of a longer one.
    if (line.find("\"service\":\"engine\"") != std::string::npos && line.find("\"" + event + "\"") != std::string::npos) ++count;
  }
  return count;
}
