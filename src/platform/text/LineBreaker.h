#pragma once

#include <vector>

#include "platform/text/ShapedParagraph.h"

namespace Engine {

// A line of a paragraph as a range of its characters; `end` leaves out the blanks that end it.
struct LineRange {
  int start = 0, end = 0;
  bool endsParagraph = false;
  // The line ends inside a word too wide for any line: no blank nor CJK break was left to take.
  bool splitsWord = false;
};

// Greedy line breaking of a shaped paragraph: breaks after blanks and between CJK characters
// (not before closing or after opening punctuation); a word wider than the line breaks between
// its clusters.
class LineBreaker {
 public:
  // maxWidth in ems; 0 or less keeps the paragraph on one line. An empty paragraph is one empty line.
  static std::vector<LineRange> Break(const ShapedParagraph& paragraph, float maxWidth);
  static float Width(const ShapedParagraph& paragraph, int start, int end);
  static bool IsBlank(char32_t c);
  // Some line of the breaking splits a word.
  static bool SplitsWord(const std::vector<LineRange>& lines);
};

}  // namespace Engine
