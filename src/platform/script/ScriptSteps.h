#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/script/ScriptStep.h"

namespace Engine {

// The step kinds a script may use, by the key that names them in an entry ("click", "waitLog").
// The engine's own kinds are there from the start; game code adds its kinds (a unit killed by
// name) before the script is loaded. Registering a key again replaces the kind.
class ScriptSteps {
 public:
  struct Kind {
    std::string key;
    ScriptStepFactory factory;
    std::vector<std::string> fields;  // the other keys the kind reads, besides "wait" and "frame"
    bool byFrame = false;             // timed by "frame" unless it says "wait" (input events)
  };

  static void Register(Kind kind);
  static const Kind* Find(std::string_view key);
  static std::vector<std::string> Keys();

 private:
  static std::vector<Kind>& kinds();
};

// The engine's kinds, registered by ScriptSteps itself.
void RegisterInputSteps();
void RegisterWidgetSteps();
void RegisterRunSteps();

}  // namespace Engine
