#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Subsystem.h"
#include "platform/script/ScriptStep.h"

namespace Engine {

// A scripted run: one JSON list of entries, read and checked whole when loaded, then played
// against the frames and the unscaled clock of the run. The format (see the README):
//   {"frame": N, "event": "touchdown", "x": X, "y": Y}  an input event, N frames after the start
//                                                       (or after the last step timed by "wait")
//   {"wait": S, "click": "BtnPlay"}                     a named step, S unscaled seconds after the
//                                                       previous entry finished
// Consecutive frame-timed entries run in frame order. Step kinds come from ScriptSteps.
class ScriptedRun final : public Subsystem, private ScriptContext {
 public:
  struct Settings {
    std::string screenshotDir;  // empty: the data folder, or without one the script's own folder
    // Writes the frame last drawn as a PNG; unset: the run draws nothing.
    std::function<bool(const std::string& path)> saveScreenshot;
    // The script starts once this scene is loaded (empty: at the first frame).
    std::string startScene;
  };

  ~ScriptedRun() override;

  // Null with `error` naming the file and, for a bad entry, the step (counted from 1).
  static std::unique_ptr<ScriptedRun> Load(const std::string& path, Settings settings, std::string& error);
  static std::unique_ptr<ScriptedRun> Parse(const std::string& text, const std::string& source, Settings settings,
                                            std::string& error);

  const char* name() const override { return "Script"; }
  void OnStartup() override;
  void OnFrameBegin() override;
  void OnRender() override { drawn_ = true; }
  void OnFrameEnd() override;
  void OnShutdown() override;

  bool finished() const { return next_ >= entries_.size(); }
  // A step failed (a screenshot that could not be written, a wait that timed out).
  bool failed() const { return failed_; }

 private:
  struct Entry {
    std::string kind;  // empty: a plain wait
    std::unique_ptr<ScriptStep> step;
    bool byFrame = false;
    double wait = 0;  // seconds after the previous entry, or frames after the anchor
    long long logMark = 0;  // the first log line logged after the entry began
  };

  ScriptedRun(std::string source, Settings settings) : source_(std::move(source)), settings_(std::move(settings)) {}
  static bool ReadEntry(const nlohmann::json& entry, Entry& out, std::string& error);
  void SortFrameRuns();
  bool Due(const Entry& entry) const;
  void Begin(Entry& entry);
  void Finish(const Entry& entry);
  bool RecordingLog() const;
  void OnLogLine(std::string_view line);
  std::string StepLabel(size_t index) const;
  std::string Where() const;

  // ScriptContext
  double stepSeconds() const override { return clock_ - dueClock_; }
  int stepFrames() const override { return frame_ - dueFrame_; }
  void Report(std::string_view message) override;
  void Fail(std::string_view reason, bool stopNow) override;
  bool Logged(std::string_view text) const override;
  bool LoggedSinceStepBegan(std::string_view text) const override;
  bool LoggedFrom(long long from, std::string_view text) const;
  void ScreenshotAtFrameEnd(std::string fileName) override;

  std::string source_;
  Settings settings_;
  std::vector<Entry> entries_;
  size_t next_ = 0;
  bool begun_ = false;   // the current entry's timing has elapsed and its step runs
  bool stopped_ = false;
  bool failed_ = false;
  int frame_ = -1;       // frames since the script started; 0 on its first frame
  double clock_ = 0;     // unscaled seconds since the script started
  int anchorFrame_ = 0;  // where frame-timed entries count from
  double lastDone_ = 0;  // when the previous entry finished
  int dueFrame_ = 0;
  double dueClock_ = 0;
  int logListener_ = -1;
  long long logCount_ = 0;
  std::deque<std::pair<long long, std::string>> logLines_;
  std::vector<std::string> screenshots_;  // to write at the end of this frame, or the next one drawn
  bool drawn_ = false;  // this frame
};

}  // namespace Engine
