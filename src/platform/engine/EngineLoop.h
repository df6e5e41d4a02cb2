#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Subsystem.h"

namespace Engine {

// The main loop: one frame of the engine in its fixed order (see RunFrame), with the platform's
// subsystems plugged in at their hooks. Headless runs step a simulated clock by 1/60 s a frame
// as fast as they can; windowed runs step by the wall clock, paced to targetFrameRate (60 when
// left at its default).
//
// A frame shown covers at most Time::maximumDeltaTime of real time. Where its scaled time is more
// than a frame may cover (Time::kMaxGameSecondsPerFrame), it runs several frames, up to
// kMaxFramesPerShownFrame, and draws only the last: a high time scale plays the same rules faster.
// Each frame runs at most kMaxFixedStepsPerFrame fixed steps. Game time beyond these caps is
// dropped, not caught up later, and the log says how much in all.
class EngineLoop {
 public:
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
  // Windowed runs whose targetFrameRate is the default (-1) keep to this.
  static constexpr int kDefaultFrameRate = 60;
  // 20 s of game time a frame shown: time scale 1,200 at 60 frames a second.
  static constexpr int kMaxFramesPerShownFrame = 100;
  static constexpr int kMaxFixedStepsPerFrame = 16;

  explicit EngineLoop(bool headless);
  ~EngineLoop();
  EngineLoop(const EngineLoop&) = delete;
  EngineLoop& operator=(const EngineLoop&) = delete;

  void AddSubsystem(std::unique_ptr<Subsystem> subsystem);
  template <typename T>
  T* FindSubsystem() const {
    for (const auto& subsystem : subsystems_) {
      if (auto* found = dynamic_cast<T*>(subsystem.get())) return found;
    }
    return nullptr;
  }

  void Startup();
  // Runs frames until Application::Quit, a subsystem's quit, or maxFrames (when above 0).
  // Returns the exit code.
  int Run(int maxFrames = 0);
  // One frame shown: `unscaledSeconds` of real time, in one frame or several.
  void RunFrame();
  void RunFrame(double unscaledSeconds);
  // OnShutdown for every subsystem and every object destroyed; called by the destructor too.
  void Shutdown();

  bool headless() const { return headless_; }
  // A window's frames advance by the headless step instead of the wall clock (still paced), and
  // so does the real-time clock, so that real-time waits and tweens replay exactly as well.
  void SetFixedStep(bool fixed);

  // Every object and scene destroyed, routines and delayed calls dropped, the clock back at 0:
  // a clean engine for the next test.
  static void ResetAll();

  // What the caps dropped since the loop began.
  double droppedGameSeconds() const { return droppedGameSeconds_; }
  long long droppedFixedSteps() const { return droppedFixedSteps_; }

 private:
  double NextFrameSeconds();
  void RunOneFrame(double unscaledSeconds, double realSeconds, bool shown);
  void RunFixedSteps();
  void ReportDrops();
  void PaceFrame();

  bool headless_;
  bool fixedStep_ = false;
  bool started_ = false;
  bool shutDown_ = false;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  double lastFrameStart_ = -1;
  double droppedGameSeconds_ = 0;
  long long droppedFixedSteps_ = 0;
  // What the log said last: it speaks again once either has doubled.
  double reportedGameSeconds_ = 0;
  long long reportedFixedSteps_ = 0;
};

}  // namespace Engine
