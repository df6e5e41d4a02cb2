/*
 * Plays a JSON list of steps against the frames and the unscaled clock. Load reads the file and
 * Parse turns the whole list into entries, so a bad step is refused before anything runs.
 * OnFrameBegin then takes the entries strictly in order: each becomes due, begins, runs until its
 * step is done and finishes, which sets the point the next one is timed from. A log listener
 * numbers the lines so that steps can ask what was logged since a given entry began. Screenshots
 * asked for by steps are queued and written at the end of a drawn frame.
 */
#include "platform/script/ScriptedRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptSteps.h"

namespace Engine {

namespace {

// Added frame times can fall just short of a round number: ten times 0.1 sums to
// 0.9999999999999999 in doubles, and a wait of 1 would come due a frame late without this.
constexpr double kClockTolerance = 1e-6;

bool IsTiming(const std::string& key) { return key == "wait" || key == "frame"; }

// The one key of the entry that names a registered kind; empty for a plain wait.
bool FindKind(const Json& entry, const ScriptSteps::Kind*& kind, std::string& error) {
  kind = nullptr;
  for (const auto& [key, value] : entry.items()) {
    if (IsTiming(key)) continue;
    const ScriptSteps::Kind* found = ScriptSteps::Find(key);
    // Not an error yet: the key may be a field of a kind found later in the loop, so the second
    // loop judges it.
    if (found == nullptr) continue;
    if (kind != nullptr) {
      error = "both \"" + kind->key + "\" and \"" + key + "\" in one step";
      kind = nullptr;
      return false;
    }
    kind = found;
  }
  for (const auto& [key, value] : entry.items()) {
    if (IsTiming(key) || (kind != nullptr && key == kind->key)) continue;
    if (kind != nullptr && std::find(kind->fields.begin(), kind->fields.end(), key) != kind->fields.end()) continue;
    error = kind != nullptr ? "unknown field \"" + key + "\" for \"" + kind->key + "\""
                            : "unknown step \"" + key + "\"";
    // The kind stays set here, so that ReadEntry can still name it in the message; only two kinds
    // in one step clear it.
    return false;
  }
  return true;
}

}  // namespace

ScriptedRun::~ScriptedRun() {
  // The listener holds a pointer to this run, so it must go before the run does. OnShutdown resets
  // the id, which keeps it from being removed twice.
  if (logListener_ >= 0) Debug::RemoveListener(logListener_);
}

std::unique_ptr<ScriptedRun> ScriptedRun::Load(const std::string& path, Settings settings, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "The script " + path + " could not be read: it cannot be opened";
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (settings.screenshotDir.empty()) settings.screenshotDir = Application::persistentDataPath();
  if (settings.screenshotDir.empty()) settings.screenshotDir = std::filesystem::path(path).parent_path().string();
  // A script given as a bare file name has an empty parent path, so the working folder is the last
  // resort.
  if (settings.screenshotDir.empty()) settings.screenshotDir = ".";
  return Parse(text.str(), path, std::move(settings), error);
}

std::unique_ptr<ScriptedRun> ScriptedRun::Parse(const std::string& text, const std::string& source,
                                                Settings settings, std::string& error) {
  std::unique_ptr<ScriptedRun> run(new ScriptedRun(source, std::move(settings)));
  Json document;
  try {
    // Thrown to share the catch below, and checked before the parser sees the text.
    if (JsonNestingDepth(text) > kMaxJsonDepth) throw std::runtime_error("nested too deep");
    document = Json::parse(text);
  } catch (const std::exception& e) {
    error = "The script " + source + " could not be read: it is not valid JSON (" + e.what() + ")";
    return nullptr;
  }
  if (!document.is_array()) {
    error = "The script " + source + " could not be read: it is not a list of steps";
    return nullptr;
  }
  if (!run->settings_.startScene.empty()) {
    Entry start;
    // The wait for the start scene is an ordinary entry at index 0. It shifts the file's steps up
    // by one, which StepLabel and OnShutdown account for.
    if (!ReadEntry(Json{{"waitScene", run->settings_.startScene}}, start, error)) return nullptr;
    run->entries_.push_back(std::move(start));
  }
  for (size_t i = 0; i < document.size(); ++i) {
    Entry entry;
    if (!ReadEntry(document[i], entry, error)) {
      const std::string kind = entry.kind.empty() ? "" : " (" + entry.kind + ")";
      error = "The script " + source + " could not be read: step " + std::to_string(i + 1) + kind + ": " + error;
      return nullptr;
    }
    run->entries_.push_back(std::move(entry));
  }
  run->SortFrameRuns();
  return run;
}

bool ScriptedRun::ReadEntry(const Json& json, Entry& out, std::string& error) {
  if (!json.is_object()) {
    error = "a step is a JSON object";
    return false;
  }
  const ScriptSteps::Kind* kind = nullptr;
  const bool known = FindKind(json, kind, error);
  // Set before the failure return because Parse puts it in the message, as in "step 3 (click):
  // ...".
  if (kind != nullptr) out.kind = kind->key;
  if (!known) return false;
  if (json.contains("wait") && json.contains("frame")) {
    error = "\"wait\" and \"frame\" in one step";
    return false;
  }
  const char* timing = json.contains("frame") ? "frame" : "wait";
  // An explicit key beats the kind's default. With neither key the wait stays 0: a clock-timed
  // entry is due as soon as its turn comes, a frame-timed one at the anchor frame.
  out.byFrame = json.contains("frame") || (kind != nullptr && kind->byFrame && !json.contains("wait"));
  if (json.contains(timing)) {
    const Json& value = json[timing];
    // Seconds may be fractional, frames may not: "wait": 0.5 passes, "frame": 2.5 is refused.
    if (!value.is_number() || value.get<double>() < 0 || (out.byFrame && !value.is_number_integer())) {
      error = std::string("\"") + timing + "\" must be " + (out.byFrame ? "a frame count" : "seconds") + ", 0 or more";
      return false;
    }
    out.wait = value.get<double>();
  }
  if (kind == nullptr) return true;
  std::string reason;
  // Factories read the entry with at() and get(), which throw on a missing key or a wrong type;
  // the catch turns that into a normal step error.
  try {
    out.step = kind->factory(json, reason);
  } catch (const Json::exception& e) {
    reason = e.what();
    out.step = nullptr;
  }
  if (!out.step) {
    error = reason.empty() ? "not understood" : reason;
    return false;
  }
  return true;
}

// OnFrameBegin looks at the current entry alone, so a frame 10 listed after a frame 30 would run
// late. Frames 30, 10, a wait, then frame 5 become 10, 30, the wait, 5: entries never move across
// a clock-timed one, as it sets a new anchor. The sort is stable, so events of the same frame keep
// the file's order.
void ScriptedRun::SortFrameRuns() {
  for (auto first = entries_.begin(); first != entries_.end();) {
    auto last = std::find_if(first, entries_.end(), [](const Entry& e) { return !e.byFrame; });
    std::stable_sort(first, last, [](const Entry& a, const Entry& b) { return a.wait < b.wait; });
    first = last == entries_.end() ? last : std::next(last);
  }
}

void ScriptedRun::OnStartup() {
  if (logListener_ < 0)
    logListener_ = Debug::AddListener([this](LogLevel, std::string_view line) { OnLogLine(line); });
}

void ScriptedRun::OnShutdown() {
  // A run stopped by Fail has already logged its error, so it gets no second message.
  if (!finished() && !stopped_) {
    const size_t steps = entries_.size() - (settings_.startScene.empty() ? 0 : 1);
    Debug::LogWarning("The script " + source_ + " did not finish: the run ended at " + StepLabel(next_) + " (it has " +
                      std::to_string(steps) + (steps == 1 ? " step)" : " steps)"));
  }
  if (logListener_ >= 0) Debug::RemoveListener(logListener_);
  logListener_ = -1;
}

bool ScriptedRun::Due(const Entry& entry) const {
  // With the anchor at frame 40, "frame": 10 is due from frame 50 on. Finishing other frame-timed
  // entries does not move that point.
  if (entry.byFrame) return frame_ - anchorFrame_ >= static_cast<int>(entry.wait);
  return clock_ - lastDone_ + kClockTolerance >= entry.wait;
}

void ScriptedRun::Begin(Entry& entry) {
  begun_ = true;
  dueFrame_ = frame_;
  dueClock_ = clock_;
  // The number the next log line will get: after 7 lines the mark is 8, so lines logged before the
  // step began do not count.
  entry.logMark = logCount_ + 1;
}

void ScriptedRun::Finish(const Entry& entry) {
  lastDone_ = clock_;
  // Frame-timed entries leave the anchor alone, so a run of them counts from one common frame.
  if (!entry.byFrame) anchorFrame_ = frame_;
  begun_ = false;
  // From here the finished entry is the previous one, and its logMark is the oldest line Logged
  // can reach.
  ++next_;
  // Only the lines from the start of the step before the current one can still be asked for.
  const long long keepFrom = next_ > 0 ? entries_[next_ - 1].logMark : 0;
  while (!logLines_.empty() && (logLines_.front().first < keepFrom || !RecordingLog())) logLines_.pop_front();
}

void ScriptedRun::OnFrameBegin() {
  // The first frame only moves frame_ from -1 to 0; its delta belongs to the time before the
  // script, so the clock starts at 0.
  if (frame_ >= 0) clock_ += Time::unscaledDeltaTime();
  ++frame_;
  // Several entries can finish in one frame: an entry with a wait of 0 follows the previous one at
  // once. The loop leaves at the first entry that is not due or still running.
  while (!stopped_ && next_ < entries_.size()) {
    Entry& entry = entries_[next_];
    // A step that returned Running comes back here each frame; begun_ keeps its start marks from
    // being set again.
    if (!begun_) {
      if (!Due(entry)) return;
      Begin(entry);
    }
    if (entry.step && entry.step->Run(*this) == ScriptStep::Status::Running) return;
    // The step called Fail with stopNow. It is not finished, so next_ still points at it.
    if (stopped_) return;
    Finish(entry);
  }
}

void ScriptedRun::OnFrameEnd() {
  // A screenshot waits for a frame that is drawn.
  if (!std::exchange(drawn_, false)) return;
  // Names are taken only on a drawn frame; until then they stay queued across frames.
  std::vector<std::string> names = std::move(screenshots_);
  screenshots_.clear();
  if (!names.empty() && settings_.saveScreenshot) {
    std::error_code ignored;  // a folder that cannot be made fails the save, which says so
    std::filesystem::create_directories(settings_.screenshotDir, ignored);
  }
  for (const std::string& fileName : names) {
    const std::string path = (std::filesystem::path(settings_.screenshotDir) / fileName).string();
    if (!settings_.saveScreenshot) {
      // A headless run plays the same script as a windowed one; only the pictures are missing.
      Debug::LogWarning("no screenshot " + fileName + ": a headless run draws nothing, skipped", path);
    } else if (!settings_.saveScreenshot(path)) {
      // The run goes on without the picture, but failed() reports true from now on.
      Fail("no screenshot " + fileName, false);
    }
  }
}

bool ScriptedRun::RecordingLog() const {
  // Looks one entry ahead because Logged reaches back to the start of the previous step: lines
  // must be kept while that step runs, before the watching one begins.
  for (size_t i = next_; i < entries_.size() && i <= next_ + 1; ++i) {
    if (entries_[i].step && entries_[i].step->watchesLog()) return true;
  }
  return false;
}

void ScriptedRun::OnLogLine(std::string_view line) {
  // Counts lines that are not kept as well, so that the numbers stay comparable with every
  // logMark.
  ++logCount_;
  if (RecordingLog()) logLines_.emplace_back(logCount_, std::string(line));
}

bool ScriptedRun::Logged(std::string_view text) const {
  return LoggedFrom(next_ > 0 ? entries_[next_ - 1].logMark : 0, text);
}

bool ScriptedRun::LoggedSinceStepBegan(std::string_view text) const {
  // Past the last entry the start lies beyond any line logged so far, so nothing matches.
  return LoggedFrom(next_ < entries_.size() ? entries_[next_].logMark : logCount_ + 1, text);
}

bool ScriptedRun::LoggedFrom(long long from, std::string_view text) const {
  return std::any_of(logLines_.begin(), logLines_.end(), [&](const auto& line) {
    return line.first >= from && line.second.find(text) != std::string::npos;
  });
}

// Steps are counted from 1 as the file lists them; the wait for the start scene comes before.
std::string ScriptedRun::StepLabel(size_t index) const {
  if (settings_.startScene.empty()) return "step " + std::to_string(index + 1);
  // The start scene's entry takes index 0, so index 3 is already the file's step 3 and needs no +
  // 1.
  return index == 0 ? "the wait for scene " + settings_.startScene : "step " + std::to_string(index);
}

std::string ScriptedRun::Where() const {
  std::string where = "Script " + source_;
  if (next_ < entries_.size()) {
    where += ", " + StepLabel(next_);
    if (!entries_[next_].kind.empty()) where += " (" + entries_[next_].kind + ")";
  }
  return where;
}

void ScriptedRun::Report(std::string_view message) { Debug::LogWarning(Where() + ": " + std::string(message)); }

// With stopNow false the failure is recorded and the script plays on. With true, stopped_ ends the
// loop in OnFrameBegin and the application is asked to quit with exit code 1.
void ScriptedRun::Fail(std::string_view reason, bool stopNow) {
  Debug::LogError(Where() + ": " + std::string(reason));
  failed_ = true;
  if (stopNow) {
    stopped_ = true;
    Application::Quit(1);
  }
}

void ScriptedRun::ScreenshotAtFrameEnd(std::string fileName) { screenshots_.push_back(std::move(fileName)); }

}  // namespace Engine
