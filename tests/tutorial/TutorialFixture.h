#pragma once

#include <deque>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "platform/input/InputEvent.h"

class TutorialManager;

// The first match as a fresh save meets it: stage -1 on "Map2_short" with the director awake, and
// a finger that the test puts down and lifts between frames; physics runs for the trigger volumes.
class TutorialFixture : public MatchFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override;
  void SetUp() override;
  void TearDown() override;

  bool StartTutorial();
  // The game started again on a fresh save.
  void RestartFresh();
  static TutorialManager& Director();

  // The primary touch goes down (or up) at the start of the next frame.
  void TouchDown();
  void TouchUp();
  // Down, held for `heldFrames`, up.
  void Tap(int heldFrames = 2);

  // The "[TUTO] ..." lines since the match started, without their prefix, in order.
  std::vector<std::string> LessonLines() const;
  // The tutorial steps the analytics log holds, in order.
  std::vector<std::string> ReportedSteps() const;
  // The engine service's lines of the analytics log that name `event`.
  int AnalyticsLines(const std::string& event) const;
};
