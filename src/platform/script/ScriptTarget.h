#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"

namespace Engine {

// The active object a script step names: "BtnPlay" (the first active object of that name) or a
// path "Message/Button1" (an object named Button1 whose parent is named Message), "/UIRoot/..."
// anchoring the path at a scene's top level.
GameObject* FindScriptTarget(std::string_view nameOrPath);

// The object name a step kind's value gives ("click": "BtnPlay"); none, with `error` set, when
// the value is not a name.
std::optional<std::string> ReadTargetName(const nlohmann::json& entry, const std::string& key, std::string& error);

}  // namespace Engine
