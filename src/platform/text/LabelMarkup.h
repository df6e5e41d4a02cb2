#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace Engine {

enum class TextRunKind { Text, GoldIcon, CrystalIcon };

// A stretch of a label's text with one style, markup removed.
struct TextRun {
  std::string text;  // UTF-8; empty for an icon
  Color color;
  bool colored = false;  // a colour tag chose `color`; otherwise it is the base colour
  bool bold = false;
  bool underline = false;
  TextRunKind kind = TextRunKind::Text;
  bool operator==(const TextRun&) const = default;
};

struct MarkupOptions {
  Color baseColor = Color::white();
  // "#" and "@" become the gold and crystal icons; off for labels that show the characters.
  bool icons = true;
};

// The label markup of the game's texts:
//   "[RRGGBB]" / "[RRGGBBAA]"  push a colour;   "[b]" / "[u]"  push bold / underline;
//   "[-]"                      pops the last push;
//   "[#RRGGBB]"                replaces the current colour until the next colour (no closing tag).
// Any other bracketed text stays literal.
class LabelMarkup {
 public:
  static std::vector<TextRun> Parse(std::string_view text, const MarkupOptions& options = {});
  static std::string Strip(std::string_view text);
};

}  // namespace Engine
