#include "platform/script/ScriptSteps.h"

#include <algorithm>

namespace Engine {

std::vector<ScriptSteps::Kind>& ScriptSteps::kinds() {
  // Constant by design: the engine's kinds and the game's registration fill it alike every time,
  // and registering a kind again replaces it.
  static std::vector<Kind> all;
  // Set before the engine's kinds register, so that their Register calls find the list ready.
  // Constant by design, as the list.
  static bool builtIn = false;
  if (!builtIn) {
    builtIn = true;
    RegisterInputSteps();
    RegisterWidgetSteps();
    RegisterRunSteps();
  }
  return all;
}

void ScriptSteps::Register(Kind kind) {
  auto& all = kinds();
  const auto same = std::find_if(all.begin(), all.end(), [&](const Kind& k) { return k.key == kind.key; });
  if (same != all.end()) {
    *same = std::move(kind);
  } else {
    all.push_back(std::move(kind));
  }
}

const ScriptSteps::Kind* ScriptSteps::Find(std::string_view key) {
  const auto& all = kinds();
  const auto found = std::find_if(all.begin(), all.end(), [&](const Kind& k) { return k.key == key; });
  return found != all.end() ? &*found : nullptr;
}

std::vector<std::string> ScriptSteps::Keys() {
  std::vector<std::string> keys;
  for (const Kind& kind : kinds()) keys.push_back(kind.key);
  return keys;
}

}  // namespace Engine
