#pragma once

// JSON documents for records, scene files and saved values. Game code reaches the JSON library
// only through this header (and JsonFwd.h, which names the types without defining them).
#include <nlohmann/json.hpp>

#include "platform/base/JsonFwd.h"
