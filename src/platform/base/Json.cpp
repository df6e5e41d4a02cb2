/*
 * Parses JSON without exceptions, after a flat scan has refused text nested too deeply for
 * recursive readers.
 */
#include "platform/base/Json.h"

#include <istream>
#include <iterator>
#include <string>

#include "platform/base/Log.h"

namespace Engine {

int JsonNestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash shields the next character, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers cannot push the depth below zero; mismatched brackets are left to the
      // parser.
      --depth;
    }
  }
  return deepest;
}

Json ParseJson(std::string_view text, std::string_view source) {
  if (JsonNestingDepth(text) > kMaxJsonDepth) {
    Debug::LogError(std::string(source) + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                        " levels is refused",
                    "Json");
    return Json(Json::value_t::discarded);
  }
  // The last argument turns exceptions off, so bad text also returns a discarded document.
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

Json ParseJson(std::istream& in, std::string_view source) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseJson(text, source);
}

}  // namespace Engine
