#pragma once

// JSON documents for records, scene files and saved values. Game code reaches the JSON library
// only through this header (and JsonFwd.h, which names the types without defining them).
#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/JsonFwd.h"

namespace Engine {

// Copies, dumps and our readers walk documents recursively, so text from outside nested deeper
// than this is refused before it is parsed. Our own content nests about twenty levels.
inline constexpr int kMaxJsonDepth = 256;

// Parses text that comes from a file, a download or a saved value. Text that is not JSON, or that
// nests deeper than kMaxJsonDepth, gives a discarded document (is_discarded()); a too-deep one is
// logged with the source named, and the caller reports the document as broken as for any other.
Json ParseJson(std::string_view text, std::string_view source);
Json ParseJson(std::istream& in, std::string_view source);

// The deepest nesting of arrays and objects in the text, counted outside strings.
int JsonNestingDepth(std::string_view text);

}  // namespace Engine
