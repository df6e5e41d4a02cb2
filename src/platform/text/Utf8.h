#pragma once

#include <string>
#include <string_view>

namespace Engine {

// UTF-8 at the API, UTF-32 inside the text code. Malformed input (bad lead bytes, truncated or
// overlong sequences, surrogates, values past U+10FFFF) decodes to U+FFFD, one per bad byte run.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t codePoint);
};

}  // namespace Engine
