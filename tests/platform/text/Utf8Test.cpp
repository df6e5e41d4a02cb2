/*
 * Converts text between UTF-32 and UTF-8 in both directions, with bad input expected to come out
 * as U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

using Engine::Utf8;

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u32string text = U"a\u00e9\u0633\u4e16\U0001F600";
  EXPECT_EQ(Utf8::Decode(Utf8::Encode(text)), text);
  EXPECT_EQ(Utf8::Encode(U"\u0633"), "\xD8\xB3");
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  // How many U+FFFD come out matters too: C0 AF gives two, while E0 80 AF, ED A0 80 and F4 90 80
  // 80 each collapse into one.
  const struct {
    const char* name;
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"stray continuation", "a\x80z", U"a\uFFFDz"},     {"bad lead byte", "\xFFz", U"\uFFFDz"},
      {"truncated at the end", "a\xE4\xB8", U"a\uFFFD"}, {"truncated before ASCII", "\xE4\xB8z", U"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},   {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},          {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.name;
  EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
}
