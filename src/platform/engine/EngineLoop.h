#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Subsystem.h"

namespace Engine {

// The main loop: one frame of the engine in its fixed order (see RunFrame), with the platform's
// subsystems plugged in at their hooks. Headless runs step a simulated clock by 1/60 s a frame
// as fast as they can; windowed runs step by the wall clock, paced to targetFrameRate (60 when
// left at its default).
class EngineLoop {
 public:
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
  // Windowed runs whose targetFrameRate is the default (-1) keep to this.
  static constexpr int kDefaultFrameRate = 60;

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

 private:
  double NextFrameSeconds();
  void RunFixedSteps();
  void PaceFrame();

  bool headless_;
  bool fixedStep_ = false;
  bool started_ = false;
  bool shutDown_ = false;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  double lastFrameStart_ = -1;
};

}  // namespace Engine
