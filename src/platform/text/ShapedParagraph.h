#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/LabelMarkup.h"

namespace Engine {

enum class BidiMode {
  // Logical; text already in presentation forms (ArabicShaper's output) is first put back into
  // reading order, so that it wraps line by line from the top right.
  Auto,
  Logical,  // the text is in reading order; right-to-left stretches are reordered per line
  Visual,   // the text is already in display order, left to right
};

// One glyph as the shaper placed it, in ems of the font size.
struct ShapedGlyph {
  const Font* font = nullptr;  // null for an icon
  uint32_t glyph = 0;
  int cluster = 0;  // index of the first character it draws
  float advance = 0, xOffset = 0, yOffset = 0;
  bool syntheticBold = false;
};

// A stretch of one run, one font and one bidi level, shaped as a whole; glyphs in visual order.
struct ShapedItem {
  int start = 0, end = 0;
  int level = 0;
  int run = 0;
  std::vector<ShapedGlyph> glyphs;
};

// A piece of one run's text inside a paragraph; an icon run is one kIconCharacter.
struct ParagraphPiece {
  int run = 0;
  std::u32string text;
};

// One paragraph (no line breaks) of styled runs, shaped once at a nominal size of one em; line
// breaking and placement scale it to any pixel size.
struct ShapedParagraph {
  std::u32string chars;
  std::vector<int> runOf;      // the run of each character
  std::vector<float> advance;  // width each character adds, in ems (a cluster counts at its start)
  std::vector<ShapedItem> items;
  bool rightToLeft = false;  // resolved paragraph direction

  static constexpr char32_t kIconCharacter = 0xFFFC;

  // `runs` gives each piece its style; `iconAdvance` is the width an icon takes, in ems.
  static ShapedParagraph Shape(const std::vector<ParagraphPiece>& pieces, const std::vector<TextRun>& runs,
                               FontLibrary& fonts, const std::string& fontName, BidiMode bidi,
                               float iconAdvance);
};

}  // namespace Engine
