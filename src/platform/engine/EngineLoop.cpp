/*
 * Drives the engine frame by frame and owns the subsystems hooked into it. Run repeats RunFrame,
 * which takes a stretch of real time, caps it, splits it into one or more engine frames and hands
 * each to RunOneFrame; RunFixedSteps brings the fixed clock up to date inside each of those. What
 * the caps cut off goes into running totals that ReportDrops logs, and PaceFrame sleeps off spare
 * time. Objects, routines and delayed calls live in shared instances outside the loop, so Shutdown
 * clears them explicitly.
 */
#include "platform/engine/EngineLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {
double WallSeconds() {
  using Clock = std::chrono::steady_clock;
  // Set by the first call. Results are never negative, so -1 in lastFrameStart_ can mean that no
  // frame has been timed yet.
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

EngineLoop::EngineLoop(bool headless) : headless_(headless) { Time::UseWallClock(!headless); }

EngineLoop::~EngineLoop() { Shutdown(); }

void EngineLoop::SetFixedStep(bool fixed) {
  fixedStep_ = fixed;
  Time::UseWallClock(!headless_ && !fixed);
}

void EngineLoop::AddSubsystem(std::unique_ptr<Subsystem> subsystem) {
  Subsystem* added = subsystem.get();
  subsystems_.push_back(std::move(subsystem));
  // A subsystem added late has missed Startup's pass over the list, so it is started here.
  if (started_) added->OnStartup();
}

void EngineLoop::Startup() {
  if (started_) return;
  started_ = true;
  for (auto& subsystem : subsystems_) subsystem->OnStartup();
}

double EngineLoop::NextFrameSeconds() {
  if (headless_ || fixedStep_) return kHeadlessFrameSeconds;
  const double now = WallSeconds();
  // The first timed frame has no earlier start to measure from and counts as 1/60 s.
  const double elapsed = lastFrameStart_ < 0 ? kHeadlessFrameSeconds : now - lastFrameStart_;
  lastFrameStart_ = now;
  return elapsed;
}

void EngineLoop::RunFrame() { RunFrame(NextFrameSeconds()); }

void EngineLoop::RunFrame(double unscaledSeconds) {
  Startup();
  const double real = unscaledSeconds;
  const double unscaled = std::min(real, static_cast<double>(Time::maximumDeltaTime()));
  const double scale = Time::timeScale();
  const double wanted = unscaled > 0 ? unscaled * scale : 0;
  // With a limit of 0.2 game seconds a frame, 0.1 s at scale 5 wants 0.5 s: ceil(2.5) gives 3
  // frames of about 0.033 unscaled seconds each.
  int frames = 1;
  if (wanted > Time::kMaxGameSecondsPerFrame)
    frames = static_cast<int>(std::min(std::ceil(wanted / Time::kMaxGameSecondsPerFrame),
                                       static_cast<double>(kMaxFramesPerShownFrame)));
  if (real > unscaled && scale > 0) droppedGameSeconds_ += (real - unscaled) * scale;
  // Above zero only when the frame cap bites: 30 s wanted against 100 frames of 0.2 s drops 10 s.
  droppedGameSeconds_ += std::max(0.0, wanted - frames * static_cast<double>(Time::kMaxGameSecondsPerFrame));
  const double piece = unscaled / frames;
  // The real times handed out add up to the whole: 0.5 s real, capped to 0.3 s in 3 frames, gives
  // 0.3 s to the first and 0.1 s to each of the others.
  for (int frame = 0; frame < frames; ++frame) {
    // The first frame takes what real time there is beyond the frames' own.
    RunOneFrame(piece, frame == 0 ? real - piece * (frames - 1) : piece, frame == frames - 1);
  }
  ReportDrops();
  PaceFrame();
}

// The order of one frame. Everything the game sees happens here, in this order.
void EngineLoop::RunOneFrame(double unscaledSeconds, double realSeconds, bool shown) {
  World& world = World::instance();
  RoutineRunner& routines = RoutineRunner::instance();
  world.SetInFrame(true);
  Time::BeginFrame(unscaledSeconds, realSeconds);
  for (auto& subsystem : subsystems_) subsystem->OnFrameBegin();
  SceneManager::StepLoads();      // background loads advance
  world.RunStarts();              // Start before each behaviour's first step
  RunFixedSteps();                // zero or more FixedUpdate, 0.02 s of scaled time each
  world.RunUpdate();
  world.RunLateUpdate();
  InvokeScheduler::instance().Run();  // delayed and repeated calls
  world.RunTimedDestroys();
  routines.Run(RoutineRunner::Phase::Update);
  if (shown)
    for (auto& subsystem : subsystems_) subsystem->OnRender();
  // Not tied to `shown`, so routines waiting for the end of a frame also advance in frames that
  // are not drawn.
  routines.Run(RoutineRunner::Phase::EndOfFrame);
  world.RunPendingDestroys();     // OnDisable, OnDestroy; handles read null from here on
  SceneManager::RunRequestedLoads();  // scene changes asked for during the frame
  for (auto& subsystem : subsystems_) subsystem->OnFrameEnd();
  world.SetInFrame(false);
}

void EngineLoop::RunFixedSteps() {
  World& world = World::instance();
  // Read once, so a change made during a step affects this loop's test only from the next frame.
  // At 0.02 s, a fixed clock at 1.00 and game time at 1.05 give steps to 1.02 and 1.04; the last
  // 0.01 s waits.
  const double fixed = Time::fixedDeltaTime();
  // A tiny tolerance keeps float drift from dropping a step that is due.
  for (int steps = 0; Time::fixedTimeAsDouble() + fixed <= Time::timeAsDouble() + 1e-9; ++steps) {
    // Reached only when a step beyond the cap is still due: at 0.02 s a step, more than 0.32 s of
    // backlog.
    if (steps == kMaxFixedStepsPerFrame) {
      droppedFixedSteps_ += Time::DropFixedBacklog();
      return;
    }
    Time::BeginFixedStep();
    for (auto& subsystem : subsystems_) subsystem->OnFixedStep();
    world.RunFixedUpdate();
    RoutineRunner::instance().Run(RoutineRunner::Phase::FixedStep);
    for (auto& subsystem : subsystems_) subsystem->OnAfterFixedStep();
    Time::EndFixedStep();
  }
}

void EngineLoop::ReportDrops() {
  // Both marks start at 0, so the first drop is logged at once. After a report at 1.5 s, lost game
  // time speaks again only above 3 s, which keeps a slow run from flooding the log.
  if (droppedGameSeconds_ <= 2 * reportedGameSeconds_ && droppedFixedSteps_ <= 2 * reportedFixedSteps_) return;
  reportedGameSeconds_ = droppedGameSeconds_;
  reportedFixedSteps_ = droppedFixedSteps_;
  char text[256];
  std::snprintf(text, sizeof text,
                "Running behind: %.3g s of game time dropped in all (frames longer than %.3g s, or more game time "
                "than %d frames of %.3g s), and %lld fixed steps past the cap of %d a frame",
                droppedGameSeconds_, static_cast<double>(Time::maximumDeltaTime()), kMaxFramesPerShownFrame,
                static_cast<double>(Time::kMaxGameSecondsPerFrame), droppedFixedSteps_, kMaxFixedStepsPerFrame);
  Debug::LogWarning(text, "EngineLoop");
}

void EngineLoop::PaceFrame() {
  if (headless_ || lastFrameStart_ < 0) return;
  // A swap that does not wait for the display (no vsync, a virtual screen) returns at once: the
  // rest of the frame is slept, so windowed runs keep to their rate, the default one too.
  const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
  // Measured from this frame's own start: at 60 a second, 5 ms of work leaves about 11.7 ms to
  // sleep. An overlong frame just skips the sleep and leaves no debt for the next.
  const double frameEnd = lastFrameStart_ + 1.0 / rate;
  const double wait = frameEnd - WallSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int EngineLoop::Run(int maxFrames) {
  Startup();
  for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame) {
    // Checked ahead of the frame, so a quit requested before Run means no frame runs at all.
    if (Application::quitRequested()) break;
    bool quit = false;
    for (auto& subsystem : subsystems_) quit = quit || subsystem->wantsQuit();
    if (quit) break;
    RunFrame();
  }
  return Application::exitCode();
}

void EngineLoop::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  // Objects go first, while the subsystems are still up for whatever their teardown calls.
  // Routines and delayed calls are cleared after that, so any that the teardown started are
  // dropped too.
  World::instance().DestroyAll();
  RoutineRunner::instance().StopEverything();
  InvokeScheduler::instance().Clear();
  // Last added, first shut down, so a subsystem can rely on those added before it until its own
  // end.
  for (auto it = subsystems_.rbegin(); it != subsystems_.rend(); ++it) (*it)->OnShutdown();
}

void EngineLoop::ResetAll() {
  SceneManager::Reset();
  RoutineRunner::instance().StopEverything();
  InvokeScheduler::instance().Clear();
  // Clears the mark in case the last frame was cut short before its closing line, for instance by
  // an exception.
  World::instance().SetInFrame(false);
  Time::Reset();
}

}  // namespace Engine
