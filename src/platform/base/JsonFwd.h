#pragma once

// The JSON document types by name only, for headers that pass documents by reference. A file
// that reads or builds documents includes platform/base/Json.h instead.
#include <nlohmann/json_fwd.hpp>

namespace Engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace Engine
