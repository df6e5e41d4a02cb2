#pragma once

#include <string>

#include "platform/graph/GraphAction.h"
#include "platform/graph/GraphDefinition.h"

namespace Engine {

// Sends an event to this graph, or to the graphs of the object in a variable (all of them, or
// those named `fsmName`), at once or after `delay` seconds of scaled time.
class SendEventAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;

  std::string event;
  bool toOtherObject = false;
  ObjectParam target;
  std::string fsmName;
  FloatParam delay{0.0f};
};

// A line in the log, at level "log", "warning" or "error".
class LogAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;

  StringParam text;
  std::string level = "log";
};

// Waits `seconds` (of scaled time unless realTime), then finishes and sends `finishEvent`
// ("FINISHED" unless the file names another, or "" for none).
class WaitAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override;

  FloatParam seconds{1.0f};
  std::string finishEvent = kFinishedEvent;
  bool realTime = false;

 private:
  void Done();
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
};

}  // namespace Engine
