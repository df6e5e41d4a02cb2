#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/LabelMarkup.h"
#include "platform/text/ShapedParagraph.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right, Justified };

struct TextSettings {
  std::string font = "Latin";  // a name of the font table
  float fontSize = 20;         // pixels per em
  float lineSpacing = 0;       // extra pixels between lines
  float maxWidth = 0;          // wrap width in pixels; 0 keeps each paragraph on one line
  float maxHeight = 0;         // box height for shrinkToFit; 0 is unbounded
  TextAlignment alignment = TextAlignment::Left;
  // Use the largest size not above fontSize (whole pixels below it) at which the text fits the box.
  bool shrinkToFit = false;
  float minFontSize = 1;
  bool icons = true;  // "#" and "@" as the gold and crystal icons
  BidiMode bidi = BidiMode::Auto;
  Color color = Color::white();  // colour of text outside colour tags
};

// Positions are in pixels from the top-left corner of the text, y growing downwards.
struct PlacedGlyph {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  Vector2 pen;  // on the baseline
  float size = 0;
  bool syntheticBold = false;
  Color color;
};

struct PlacedIcon {
  TextRunKind kind = TextRunKind::GoldIcon;
  Rect rect;
  Color color;
};

struct PlacedUnderline {
  Rect rect;
  Color color;
};

struct PlacedLine {
  float top = 0, baseline = 0;
  float left = 0, width = 0;
};

struct LaidOutText {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedIcon> icons;
  std::vector<PlacedUnderline> underlines;
  std::vector<PlacedLine> lines;
  Vector2 size;        // the text's extent
  float fontSize = 0;  // the size used (smaller than asked after shrink-to-fit)
  bool fits = true;    // within maxWidth and maxHeight
  bool splitsWord = false;  // some line ends inside a word, with no blank to break at
};

// Lays out a label's text: markup, fallback fonts, shaping, bidirectional reordering per line,
// word wrap (CJK also between characters), alignment and shrink-to-fit.
class TextLayout {
 public:
  explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

  LaidOutText Layout(std::string_view text, const TextSettings& settings) const;
  Vector2 Measure(std::string_view text, const TextSettings& settings) const {
    return Layout(text, settings).size;
  }

 private:
  FontLibrary& fonts_;
};

}  // namespace Engine
