/*
 * Converts logical text into presentation forms in visual order, with FriBidi doing the joining
 * and reordering. Shape cuts text into lines, ShapeIsolatedLine skips the stretches already
 * isolated, and ShapeMarkedLine separates the remaining ones into characters and styles.
 * VisualOrder works on the bare characters and returns indices into the logical text, by which
 * each character finds its style again after reordering. FormsTable is built by running letters
 * through the same ShapeLine, so it agrees with what shaping produces.
 */
#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>

#include "platform/text/LabelMarkup.h"
#include "platform/text/Utf8.h"

namespace Engine {

namespace {
constexpr char32_t kTatweel = 0x0640;

// False for an empty line, which therefore takes the unchanged path and does not reach the FriBidi
// calls below.
bool HasRightToLeft(const std::vector<FriBidiCharType>& types) {
  return std::any_of(types.begin(), types.end(), [](FriBidiCharType t) { return FRIBIDI_IS_RTL(t); });
}

// The fallback of VisualOrder: the same characters and the order 0, 1, 2 and so on, so callers
// need no separate failure case.
std::vector<int> Unchanged(std::u32string_view line, std::u32string& shaped) {
  shaped.assign(line);
  std::vector<int> identity(line.size());
  for (size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<int>(i);
  return identity;
}

// The visual order of a line as indices into it, with the slots that shaping emptied (the second
// half of a lam-alef ligature) removed; `shaped` receives the presentation forms.
std::vector<int> VisualOrder(std::u32string_view line, std::u32string& shaped) {
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(line.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  if (!HasRightToLeft(types)) return Unchanged(line, shaped);
  std::vector<FriBidiBracketType> brackets(line.size());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(line.size());
  // The base direction is fixed rather than taken from the first letter, so a line starting with a
  // Latin word still runs from the right.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ==
      0)
    return Unchanged(line, shaped);
  std::vector<FriBidiArabicProp> joining(line.size());
  fribidi_get_joining_types(chars.data(), length, joining.data());
  // Joining depends on logical neighbours, so it and the shaping below must come before the
  // reordering.
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  // Shaping works on a copy; the originals are needed below to recognise emptied slots.
  std::vector<FriBidiChar> forms = chars;
  fribidi_shape(FRIBIDI_FLAGS_ARABIC | FRIBIDI_FLAG_SHAPE_MIRRORING, levels.data(), length, joining.data(),
                forms.data());

  std::vector<FriBidiStrIndex> map(line.size());
  // Starts as the identity and is permuted along with the line, leaving the logical index at each
  // visual position: three Arabic letters give 2, 1, 0.
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), length, 0, direction, levels.data(),
                           nullptr, map.data()) == 0)
    return Unchanged(line, shaped);

  shaped.assign(forms.begin(), forms.end());
  std::vector<int> order;
  order.reserve(map.size());
  for (const FriBidiStrIndex logical : map) {
    // The fill character marks the slot a ligature freed. One that was already in the input is
    // kept, hence the comparison with the original.
    const bool emptiedByLigature = forms[logical] == FRIBIDI_CHAR_FILL && chars[logical] != FRIBIDI_CHAR_FILL;
    if (!emptiedByLigature) order.push_back(logical);
  }
  return order;
}

// Markup of one style, written as pushes so that a single "[-]" per push closes it.
void OpenStyle(std::string& out, const TextRun& style) {
  if (style.colored) out += "[" + style.color.ToHex(true) + "]";
  if (style.bold) out += "[b]";
  if (style.underline) out += "[u]";
}

// Must count the same pushes as OpenStyle writes: a coloured bold run needs two "[-]".
void CloseStyle(std::string& out, const TextRun& style) {
  const int pushes = int(style.colored) + int(style.bold) + int(style.underline);
  for (int i = 0; i < pushes; ++i) out += "[-]";
}

// Colours are compared only where they apply, so a differing colour value on uncoloured runs does
// not split them.
bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.colored == b.colored && (!a.colored || a.color == b.color) && a.bold == b.bold &&
         a.underline == b.underline;
}

bool IsPlain(const TextRun& run) { return !run.colored && !run.bold && !run.underline; }

std::string ShapeMarkedLine(std::string_view line) {
  MarkupOptions options;
  options.icons = false;
  const std::vector<TextRun> runs = LabelMarkup::Parse(line, options);
  if (runs.empty()) return std::string(line);
  // One plain run as long as the line means the parser took nothing as markup, so the styles can
  // be skipped.
  if (runs.size() == 1 && IsPlain(runs[0]) && runs[0].text.size() == line.size())
    return Utf8::Encode(ArabicShaper::ShapeLine(Utf8::Decode(line)));

  // The runs are joined before shaping, so letters connect across a style change and the line is
  // reordered as a whole. Runs of two and one characters give styleOf 0, 0, 1.
  std::u32string chars;
  std::vector<int> styleOf;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::u32string text = Utf8::Decode(runs[r].text);
    chars += text;
    styleOf.insert(styleOf.end(), text.size(), static_cast<int>(r));
  }
  std::u32string shaped;
  const std::vector<int> order = VisualOrder(chars, shaped);
  // If nothing changed, the original line is returned with its markup as written. The size check
  // catches slots dropped for ligatures.
  if (shaped == chars && std::is_sorted(order.begin(), order.end()) && order.size() == chars.size())
    return std::string(line);

  std::string out;
  int openStyle = -1;
  for (const int logical : order) {
    const int style = styleOf[logical];
    // Reordering can split a run or bring equal styles together, so markup is written only where
    // the style changes. The old style is closed before the new one opens, so they do not nest.
    if (openStyle < 0 || !SameStyle(runs[openStyle], runs[style])) {
      if (openStyle >= 0) CloseStyle(out, runs[openStyle]);
      OpenStyle(out, runs[style]);
      openStyle = style;
    }
    Utf8::Append(out, shaped[logical]);
  }
  if (openStyle >= 0) CloseStyle(out, runs[openStyle]);
  return out;
}

// Index 1 of two characters is read at 2 - 1 - 1 = 0. This holds only while shaping keeps the
// length, so the context must not form a ligature.
char32_t ShapeInContext(std::u32string_view context, size_t index) {
  return ArabicShaper::ShapeLine(context).at(context.size() - 1 - index);
}
}  // namespace

// The result can be shorter than the line: lam followed by alef goes in as two characters and
// comes out as one.
std::u32string ArabicShaper::ShapeLine(std::u32string_view line) {
  std::u32string shaped;
  const std::vector<int> order = VisualOrder(line, shaped);
  std::u32string out;
  out.reserve(order.size());
  for (const int logical : order) out.push_back(shaped[logical]);
  return out;
}

namespace {

// The shaped form of a line: its stretches already isolated stay as they are; each stretch between
// them that shaping changes is shaped and isolated.
std::string ShapeIsolatedLine(std::string_view line) {
  std::string start, end;
  Utf8::Append(start, ArabicShaper::kIsolateStart);
  Utf8::Append(end, ArabicShaper::kIsolateEnd);
  std::string out;
  size_t at = 0;
  while (at < line.size()) {
    const size_t isolate = line.find(start, at);
    const std::string_view open = line.substr(at, isolate == std::string_view::npos ? line.size() - at : isolate - at);
    const std::string shaped = ShapeMarkedLine(open);
    // An unchanged stretch gets no isolate marks, so left-to-right text stays byte for byte the
    // same.
    out += shaped == open ? std::string(open) : start + shaped + end;
    if (isolate == std::string_view::npos) break;
    const size_t close = line.find(end, isolate);
    // If the closing mark is missing, the rest of the line counts as isolated and is copied
    // untouched.
    const size_t after = close == std::string_view::npos ? line.size() : close + end.size();
    out += line.substr(isolate, after - isolate);
    at = after;
  }
  return out;
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view logicalText) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = logicalText.find('\n', start);
    std::string_view line = logicalText.substr(start, end == std::string_view::npos ? end : end - start);
    // A carriage return of a "\r\n" break would be reordered like any separator; it stays last.
    const bool carriageReturn = !line.empty() && line.back() == '\r';
    if (carriageReturn) line.remove_suffix(1);
    out += ShapeIsolatedLine(line);
    if (carriageReturn) out += '\r';
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

const std::vector<ArabicShaper::LetterForms>& ArabicShaper::FormsTable() {
  // Built once, on the first call; the returned reference stays valid afterwards.
  static const std::vector<LetterForms> table = [] {
    std::vector<char32_t> letters;
    for (char32_t c = 0x0621; c <= 0x064A; ++c)
      if (c != kTatweel && (c < 0x063B || c > 0x063F)) letters.push_back(c);
    for (const char32_t persian : {0x067E, 0x0686, 0x0698, 0x06A9, 0x06AF, 0x06CC})
      letters.push_back(persian);
    std::vector<LetterForms> forms;
    // Tatweel joins on both sides, so placing it before, after or around the letter brings out the
    // final, initial and medial forms.
    for (const char32_t c : letters) {
      // In visual order the text reverses, so the letter sits at the mirrored index.
      forms.push_back({c, ShapeInContext(std::u32string{c}, 0),
                       ShapeInContext(std::u32string{kTatweel, c}, 1),
                       ShapeInContext(std::u32string{c, kTatweel}, 0),
                       ShapeInContext(std::u32string{kTatweel, c, kTatweel}, 1)});
    }
    return forms;
  }();
  return table;
}

std::string ArabicShaper::DescribeFormsTable() {
  std::string out;
  for (const LetterForms& entry : FormsTable()) {
    Utf8::Append(out, entry.letter);
    out += " <-> ";
    const char32_t forms[] = {entry.isolated, entry.final, entry.initial, entry.medial};
    for (size_t i = 0; i < 4; ++i) {
      if (i > 0) out += ", ";
      Utf8::Append(out, forms[i]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace Engine
