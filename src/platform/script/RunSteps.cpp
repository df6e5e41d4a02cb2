// Steps that wait on the run (a log line, a scene) or record it (a screenshot).
#include "platform/base/Json.h"
#include "platform/engine/SceneManager.h"
#include "platform/script/ScriptSteps.h"

namespace Engine {

namespace {

using Status = ScriptStep::Status;

// In seconds, for entries that give no "timeout".
constexpr double kDefaultTimeout = 120;

// Waits until a condition holds; past `timeout` unscaled seconds the run fails and ends.
class ConditionStep : public ScriptStep {
 public:
  ConditionStep(std::string subject, double timeout) : subject_(std::move(subject)), timeout_(timeout) {}
  Status Run(ScriptContext& context) override {
    // The condition is asked before the clock, so one that comes true on the very frame the
    // timeout is reached still passes.
    if (Holds(context)) return Status::Done;
    if (context.stepSeconds() >= timeout_) {
      context.Fail(Missing() + " within " + Seconds(timeout_) + " s", true);
      return Status::Done;
    }
    return Status::Running;
  }

 protected:
  virtual bool Holds(ScriptContext& context) const = 0;
  // The start of the failure message, which Run completes with the time, as in: scene "Menu" not
  // loaded within 120 s.
  virtual std::string Missing() const = 0;
  std::string subject_;

 private:
  // std::to_string writes six decimals, so 120 comes as "120.000000". Erasing zeros stops at the
  // point, which keeps the zero of 120 itself; the point then goes too. 2.5 ends as "2.5".
  static std::string Seconds(double s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  double timeout_;
};

// Also accepts a line logged while the step before it ran, so a line that step caused at once is
// not missed. AfterLogStep leaves such lines out.
class WaitLogStep final : public ConditionStep {
 public:
  using ConditionStep::ConditionStep;
  bool watchesLog() const override { return true; }

 private:
  bool Holds(ScriptContext& context) const override { return context.Logged(subject_); }
  std::string Missing() const override { return "no log line with \"" + subject_ + "\""; }
};

// Holds the entries after it until a line logged after it began has the text; frame-timed
// entries after it count their frames from that moment.
class AfterLogStep final : public ConditionStep {
 public:
  using ConditionStep::ConditionStep;
  bool watchesLog() const override { return true; }

 private:
  bool Holds(ScriptContext& context) const override { return context.LoggedSinceStepBegan(subject_); }
  std::string Missing() const override { return "no later log line with \"" + subject_ + "\""; }
};

// Asks for the scene by name on each run, so a scene already loaded ends the wait at once.
class WaitSceneStep final : public ConditionStep {
 public:
  using ConditionStep::ConditionStep;

 private:
  bool Holds(ScriptContext&) const override { return SceneManager::GetSceneByName(subject_).isLoaded(); }
  std::string Missing() const override { return "scene \"" + subject_ + "\" not loaded"; }
};

// Writes the frame it runs on, once drawn; the next step runs on the frame after.
class ScreenshotStep final : public ScriptStep {
 public:
  explicit ScreenshotStep(std::string fileName) : fileName_(std::move(fileName)) {}
  Status Run(ScriptContext& context) override {
    // The first run only asks for the picture, as the frame is not drawn yet. Staying Running
    // until the next frame keeps later steps from changing what is captured.
    if (context.stepFrames() > 0) return Status::Done;
    context.ScreenshotAtFrameEnd(fileName_);
    return Status::Running;
  }

 private:
  std::string fileName_;
};

// Shared by the three waiting kinds: `key` is the entry's own name for the step, and `Step` needs
// a constructor taking the text and the timeout.
template <typename Step>
std::unique_ptr<ScriptStep> ReadCondition(const Json& entry, const char* key, std::string& error) {
  const Json& value = entry.at(key);
  // Fetched as Json, not as a number, so that a timeout of the wrong type reaches the check below
  // and gives an error text instead of an exception from the conversion.
  const Json timeout = entry.value("timeout", Json(kDefaultTimeout));
  if (!value.is_string() || value.get<std::string>().empty()) {
    error = std::string("\"") + key + "\" needs a text";
    return nullptr;
  }
  if (!timeout.is_number() || timeout.get<double>() <= 0) {
    error = "\"timeout\" must be seconds, more than 0";
    return nullptr;
  }
  return std::make_unique<Step>(value.get<std::string>(), timeout.get<double>());
}

// A plain file name: screenshots land only in the run's screenshot folder.
std::unique_ptr<ScriptStep> ReadScreenshot(const Json& entry, std::string& error) {
  const Json& value = entry.at("screenshot");
  std::string name = value.is_string() ? value.get<std::string>() : "";
  // A value that is not a string has become "" and is refused here as well. The test for a leading
  // dot also turns away "..", which has no slash.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.front() == '.') {
    error = "\"screenshot\" is a file name, without folders";
    return nullptr;
  }
  // The length is tested first, since size() - 4 would wrap round for a shorter name. Case counts:
  // "shot" becomes "shot.png", "shot.png" stays, and "shot.PNG" becomes "shot.PNG.png".
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) name += ".png";
  return std::make_unique<ScreenshotStep>(std::move(name));
}

}  // namespace

// The waiting kinds go through lambdas because a factory receives only the entry and `error`,
// while ReadCondition must also be told the key and the step type.
void RegisterRunSteps() {
  ScriptSteps::Register({"waitLog",
                         [](const Json& entry, std::string& error) {
                           return ReadCondition<WaitLogStep>(entry, "waitLog", error);
                         },
                         {"timeout"},
                         false});
  ScriptSteps::Register({"after",
                         [](const Json& entry, std::string& error) {
                           return ReadCondition<AfterLogStep>(entry, "after", error);
                         },
                         {"timeout"},
                         false});
  ScriptSteps::Register({"waitScene",
                         [](const Json& entry, std::string& error) {
                           return ReadCondition<WaitSceneStep>(entry, "waitScene", error);
                         },
                         {"timeout"},
                         false});
  ScriptSteps::Register({"screenshot", ReadScreenshot, {}, false});
}

}  // namespace Engine
