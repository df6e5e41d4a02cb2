#pragma once

// JSON documents for records, scene files and saved values. Game code reaches the JSON library
// only through this header.
#include <nlohmann/json.hpp>

namespace Engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace Engine
