/*
 * Scans a label once, byte by byte, keeping a stack of complete styles whose top applies to the
 * next character. Tags change the stack; other bytes extend the last run while its style matches,
 * or open a new one.
 */
#include "platform/text/LabelMarkup.h"

namespace Engine {

namespace {
struct Style {
  Color color;
  bool colored = false;
  bool bold = false;
  bool underline = false;
};

bool IsHex(std::string_view text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool IsColorCode(std::string_view code) { return (code.size() == 6 || code.size() == 8) && IsHex(code); }

class Parser {
 public:
  explicit Parser(const MarkupOptions& options) : options_(options) {
    // The bottom entry is the base style. It is never popped, so a surplus "[-]" is consumed
    // without effect.
    stack_.push_back(Style{options.baseColor});
  }

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '[') {
        // Takes the nearest closing bracket. In "[x[b]" the tag "x[b" is refused, so "[x" stays
        // text and the scan then meets "[b]" as a tag.
        const size_t close = text.find(']', i + 1);
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      if (options_.icons && (c == '#' || c == '@')) {
        AddIcon(c == '#' ? TextRunKind::GoldIcon : TextRunKind::CrystalIcon);
      } else {
        AddChar(c);
      }
      ++i;
    }
    return std::move(runs_);
  }

 private:
  // True when the tag was markup (and is consumed).
  bool ApplyTag(std::string_view tag) {
    if (tag == "-") {
      if (stack_.size() > 1) stack_.pop_back();
      return true;
    }
    if (tag == "b" || tag == "u") {
      // Copying the top lets styles nest: bold inside a colour keeps the colour, and one pop
      // restores both as they were.
      Style style = stack_.back();
      (tag == "b" ? style.bold : style.underline) = true;
      stack_.push_back(style);
      return true;
    }
    const bool replaces = !tag.empty() && tag.front() == '#';
    const std::string_view code = replaces ? tag.substr(1) : tag;
    if (!IsColorCode(code)) return false;
    Style style = stack_.back();
    // The dereference relies on IsColorCode having accepted the code just above.
    style.color = *Color::FromHex(code);
    style.colored = true;
    // In "[FF0000]a[#00FF00]b[-]c", green takes the place of red on the stack, so the single pop
    // returns c to the base colour.
    if (replaces)
      stack_.back() = style;
    else
      stack_.push_back(style);
    return true;
  }

  void AddChar(char c) {
    const Style& style = stack_.back();
    // Tags that cancel out don't split text: "a[b][-]c" gives one run, "ac".
    if (runs_.empty() || runs_.back().kind != TextRunKind::Text || !SameStyle(runs_.back(), style))
      runs_.push_back(MakeRun(style, TextRunKind::Text));
    runs_.back().text.push_back(c);
  }

  void AddIcon(TextRunKind kind) { runs_.push_back(MakeRun(stack_.back(), kind)); }

  static TextRun MakeRun(const Style& style, TextRunKind kind) {
    TextRun run;
    run.color = style.color;
    run.colored = style.colored;
    run.bold = style.bold;
    run.underline = style.underline;
    run.kind = kind;
    return run;
  }

  static bool SameStyle(const TextRun& run, const Style& style) {
    return run.color == style.color && run.colored == style.colored && run.bold == style.bold &&
           run.underline == style.underline;
  }

  const MarkupOptions& options_;
  std::vector<Style> stack_;
  std::vector<TextRun> runs_;
};
}  // namespace

std::vector<TextRun> LabelMarkup::Parse(std::string_view text, const MarkupOptions& options) {
  return Parser(options).Run(text);
}

std::string LabelMarkup::Strip(std::string_view text) {
  MarkupOptions options;
  // With icons off, "#" and "@" stay in the text instead of becoming runs without any.
  options.icons = false;
  std::string plain;
  for (const TextRun& run : Parse(text, options)) plain += run.text;
  return plain;
}

}  // namespace Engine
