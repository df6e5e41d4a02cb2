#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// What a step of a scripted run may use of the run it belongs to.
class ScriptContext {
 public:
  virtual ~ScriptContext() = default;

  // Unscaled seconds and frames since this step became due (after its "wait" or "frame").
  virtual double stepSeconds() const = 0;
  virtual int stepFrames() const = 0;
  // A step that finds nothing to act on says so; the script goes on.
  virtual void Report(std::string_view message) = 0;
  // The run ends with exit code 1; with `stopNow` the script stops and the run ends this frame.
  virtual void Fail(std::string_view reason, bool stopNow = false) = 0;
  // Whether a line logged since the previous step began contains `text` (for steps that watch the log).
  virtual bool Logged(std::string_view text) const = 0;
  // The same, for the lines logged since this step began only (a context without its own record
  // of when steps began answers as Logged does).
  virtual bool LoggedSinceStepBegan(std::string_view text) const { return Logged(text); }
  // Writes this frame, once drawn, as `fileName` into the run's screenshot folder; a run that draws
  // nothing (headless) logs it and skips it.
  virtual void ScreenshotAtFrameEnd(std::string fileName) = 0;
};

// One step of a scripted run, read once from its entry when the file is loaded.
class ScriptStep {
 public:
  enum class Status { Running, Done };

  virtual ~ScriptStep() = default;
  // Runs at the start of each frame from the one the step is due on (before the widgets see the
  // frame's touches) until it says Done; the next step may then run in the same frame.
  virtual Status Run(ScriptContext& context) = 0;
  // Steps that look for a log line see the lines from the start of the step before them.
  virtual bool watchesLog() const { return false; }
};

// Reads one entry of a step kind (the whole JSON object); null with `error` set when it is wrong.
using ScriptStepFactory =
    std::function<std::unique_ptr<ScriptStep>(const nlohmann::json& entry, std::string& error)>;

}  // namespace Engine
