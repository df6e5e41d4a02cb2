/*
 * Converts between UTF-8 and UTF-32 without ever failing: whatever is not valid becomes the
 * replacement character, and decoding goes on after it.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace Engine {

namespace {
bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts and the bits it carries; 0 for a byte that cannot lead.
int SequenceLength(uint8_t lead, char32_t& bits) {
  if (lead < 0x80) {
    bits = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past 0x10FFFF,
  // so both fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    bits = lead & 0x1F;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    bits = lead & 0x0F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    bits = lead & 0x07;
    return 4;
  }
  return 0;
}

// `length` must be 1 to 4 and picks the smallest value that needs that many bytes. E0 80 AF
// decodes to 0x2F, below the 0x800 for three bytes, and is refused.
bool IsAcceptable(char32_t codePoint, int length) {
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length]) return false;  // overlong
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
  return codePoint <= 0x10FFFF;
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t codePoint = 0;
    const int length = SequenceLength(static_cast<uint8_t>(text[i]), codePoint);
    int taken = length == 0 ? 0 : 1;
    // Stops before the first byte that is not a continuation, so that byte gets its own turn: E2
    // 82 41 gives one replacement and then "A".
    while (taken > 0 && taken < length && i + taken < text.size() &&
           IsContinuation(static_cast<uint8_t>(text[i + taken]))) {
      // Each continuation adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      codePoint = (codePoint << 6) | (static_cast<uint8_t>(text[i + taken]) & 0x3F);
      ++taken;
    }
    if (length != 0 && taken == length && IsAcceptable(codePoint, length)) {
      out.push_back(codePoint);
      i += length;
    } else {
      out.push_back(kReplacement);
      // A byte that cannot lead still uses up one byte; otherwise the loop would never end.
      i += taken == 0 ? 1 : taken;
    }
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  // Keeps the output valid UTF-8 whatever is passed in.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) Append(out, c);
  return out;
}

}  // namespace Engine
