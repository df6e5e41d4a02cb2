#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Turns logical Arabic-script text into what a plain left-to-right label can show: each letter
// replaced by its contextual presentation form (lam-alef as one ligature), each line reordered
// into visual order. Digits and Latin keep their reading order inside the reversed line, line
// breaks stay where they are, and label markup keeps enclosing the same letters. A line without
// right-to-left letters is left exactly as it is.
//
// Each shaped stretch is isolated: it stands between kIsolateStart and kIsolateEnd (the Unicode
// right-to-left isolate, invisible when drawn), so a text composed of it and of values added later
// ("level" + a number) keeps each value where the composition put it, and shaping the composed
// text again changes only what was not shaped yet.
class ArabicShaper {
 public:
  static constexpr char32_t kIsolateStart = 0x2067;  // RIGHT-TO-LEFT ISOLATE
  static constexpr char32_t kIsolateEnd = 0x2069;    // POP DIRECTIONAL ISOLATE

  static std::string Shape(std::string_view logicalText);
  // One line, no markup.
  static std::u32string ShapeLine(std::u32string_view line);

  // The letter table: a letter with its isolated, final, initial and medial forms (a form the
  // letter lacks repeats the isolated one).
  struct LetterForms {
    char32_t letter;
    char32_t isolated, final, initial, medial;
  };
  static const std::vector<LetterForms>& FormsTable();
  // One line per letter: "<letter> <-> <form>, <form>, ...".
  static std::string DescribeFormsTable();
};

}  // namespace Engine
