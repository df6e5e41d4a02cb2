/*
 * Turns marked-up text into glyphs, icons and underlines placed in pixels. The text is parsed into
 * runs, split into paragraphs and shaped once in ems; since that result does not depend on the
 * font size, line breaking can be tried at many sizes without shaping again. Once a size is
 * chosen, the lines are broken at that size, and each is reordered for display and placed from the
 * top down. The placed data refers to fonts and the pieces of a line point into the shaped
 * paragraphs, so those must outlive the placing.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/LineBreaker.h"
#include "platform/text/Utf8.h"

namespace Engine {

namespace {
// In pixels; keeps rounding in the em-to-pixel conversion from rejecting a text that fills its box
// exactly.
constexpr float kFitTolerance = 0.01f;

// The label's runs cut at line breaks into paragraphs.
std::vector<std::vector<ParagraphPiece>> SplitParagraphs(const std::vector<TextRun>& runs) {
  // A break always opens a new paragraph, even an empty one: "a\n\nb" gives three, the middle one
  // without pieces. A paragraph may hold pieces of several runs, and a run may reach over several
  // paragraphs.
  std::vector<std::vector<ParagraphPiece>> paragraphs;
  if (runs.empty()) return paragraphs;
  paragraphs.emplace_back();
  for (size_t r = 0; r < runs.size(); ++r) {
    const int run = static_cast<int>(r);
    if (runs[r].kind != TextRunKind::Text) {
      paragraphs.back().push_back({run, std::u32string(1, ShapedParagraph::kIconCharacter)});
      continue;
    }
    std::u32string piece;
    for (const char32_t c : Utf8::Decode(runs[r].text)) {
      // Dropped so that "\r\n" counts as one break.
      if (c == U'\r') continue;
      if (c != U'\n') {
        piece.push_back(c);
        continue;
      }
      if (!piece.empty()) paragraphs.back().push_back({run, std::move(piece)});
      // The string may just have been moved from, which leaves its content unspecified; clearing
      // makes it empty for the next paragraph.
      piece.clear();
      paragraphs.emplace_back();
    }
    if (!piece.empty()) paragraphs.back().push_back({run, std::move(piece)});
  }
  return paragraphs;
}

// Everything about a text that does not depend on its pixel size; metrics are in ems.
struct Block {
  std::vector<TextRun> runs;
  std::vector<ShapedParagraph> paragraphs;
  FontMetrics metrics;
};

// The part of an item that falls on one line. It only points into the paragraph's items, which
// must stay in place while it is used.
struct Piece {
  const ShapedItem* item;
  std::vector<const ShapedGlyph*> glyphs;
};

// Rule L2 of the bidirectional algorithm on the pieces of one line: from the highest level down
// to the lowest odd one, reverse every stretch at that level or above.
void ReorderPieces(std::vector<Piece>& pieces) {
  // 1000 lies above any bidi level, so a line without odd levels never enters the loop below and
  // keeps its order.
  int highest = 0, lowestOdd = 1000;
  for (const Piece& piece : pieces) {
    highest = std::max(highest, piece.item->level);
    if (piece.item->level % 2 == 1) lowestOdd = std::min(lowestOdd, piece.item->level);
  }
  // For levels 0 1 2 1 0, level 2 reverses a single piece and changes nothing, then level 1
  // reverses the middle three, giving the order 0 3 2 1 4. Glyphs inside a piece are not touched,
  // as they are in visual order already.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < pieces.size();) {
      if (pieces[i].item->level < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < pieces.size() && pieces[end].item->level >= level) ++end;
      std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(end));
      i = end;
    }
  }
}

std::vector<Piece> VisualPieces(const ShapedParagraph& paragraph, const LineRange& line) {
  std::vector<Piece> pieces;
  for (const ShapedItem& item : paragraph.items) {
    // Both ranges are half open, so an item that ends where the line starts is not on it.
    if (item.end <= line.start || item.start >= line.end) continue;
    Piece piece{&item, {}};
    // An item may be cut by a line end. For a line [0,5) and an item [3,9), the glyphs of clusters
    // 3 and 4 go here and the rest to a later line.
    for (const ShapedGlyph& glyph : item.glyphs)
      if (glyph.cluster >= line.start && glyph.cluster < line.end) piece.glyphs.push_back(&glyph);
    // A stretch that draws nothing (the isolate marks around shaped text) still holds its level.
    pieces.push_back(std::move(piece));
  }
  ReorderPieces(pieces);
  return pieces;
}

class Placer {
 public:
  Placer(const Block& block, const TextSettings& settings, float size, LaidOutText& out)
      : block_(block), settings_(settings), size_(size), out_(out) {}

  // Expects top, baseline and width to be filled in; sets `left` unless the line is justified,
  // which keeps it at 0.
  void PlaceLine(const ShapedParagraph& paragraph, const LineRange& line, PlacedLine& geometry,
                 float boxWidth) {
    const std::vector<Piece> pieces = VisualPieces(paragraph, line);
    const bool justify =
        settings_.alignment == TextAlignment::Justified && !line.endsParagraph && settings_.maxWidth > 0;
    float extraPerBlank = 0;
    if (justify) {
      const auto blanks =
          std::count_if(paragraph.chars.begin() + line.start, paragraph.chars.begin() + line.end,
                        [](char32_t c) { return LineBreaker::IsBlank(c); });
      // Shares the free room equally: a 180 pixel line with 4 blanks in a 200 pixel box gets 5
      // more pixels per blank. The last line of a paragraph is not stretched.
      if (blanks > 0) extraPerBlank = (settings_.maxWidth - geometry.width) / static_cast<float>(blanks);
    }
    if (!justify) geometry.left = AlignmentOffset(boxWidth - geometry.width);
    float x = geometry.left;
    for (const Piece& piece : pieces) {
      const TextRun& run = block_.runs[piece.item->run];
      for (const ShapedGlyph* glyph : piece.glyphs) {
        const float advance = glyph->advance * size_;
        if (glyph->font == nullptr) {
          PlaceIcon(run, x, geometry);
        } else {
          // The shaper's y offsets grow upwards and the layout's y grows downwards, hence the
          // minus.
          out_.glyphs.push_back({glyph->font,
                                 glyph->glyph,
                                 {x + glyph->xOffset * size_, geometry.baseline - glyph->yOffset * size_},
                                 size_,
                                 glyph->syntheticBold,
                                 run.color});
        }
        float step = advance;
        // The extra room is part of the step, so an underline runs on through a stretched blank.
        if (extraPerBlank > 0 && LineBreaker::IsBlank(paragraph.chars[glyph->cluster])) step += extraPerBlank;
        if (run.underline) Underline(x, step, geometry, run.color);
        x += step;
      }
    }
  }

 private:
  float AlignmentOffset(float room) const {
    switch (settings_.alignment) {
      case TextAlignment::Center:
        return room * 0.5f;
      case TextAlignment::Right:
        return room;
      default:
        return 0;
    }
  }

  void PlaceIcon(const TextRun& run, float x, const PlacedLine& geometry) {
    // The side equals the advance that Layout gave icons when shaping, one line height, so the
    // square exactly fills its place in the line.
    const float side = block_.metrics.lineHeight() * size_;
    out_.icons.push_back({run.kind, {x, geometry.top, side, side}, run.color});
  }

  void Underline(float x, float width, const PlacedLine& geometry, Color color) {
    const float y = geometry.baseline - block_.metrics.underlinePosition * size_;
    const float thickness = std::max(1.0f, block_.metrics.underlineThickness * size_);
    if (!out_.underlines.empty()) {
      PlacedUnderline& last = out_.underlines.back();
      // Called once per glyph; touching parts of the same colour and height grow into one
      // rectangle. The small tolerance absorbs rounding in the summed pen positions.
      if (last.color == color && last.rect.y == y && std::fabs(last.rect.xMax() - x) < 0.01f) {
        last.rect.width += width;
        return;
      }
    }
    out_.underlines.push_back({{x, y, width, thickness}, color});
  }

  const Block& block_;
  const TextSettings& settings_;
  const float size_;
  LaidOutText& out_;
};

struct Broken {
  std::vector<std::vector<LineRange>> lines;  // per paragraph
  Vector2 size;
  int lineCount = 0;
  bool splitsWord = false;
};

// Breaks every paragraph at one font size and measures the result. It runs once for each size
// tried, so it only reads the block.
Broken BreakAll(const Block& block, const TextSettings& settings, float size) {
  Broken broken;
  // Paragraph widths are in ems, so the limit is converted instead: 200 pixels at size 20 is 10
  // ems. 0 stays 0 and means no limit.
  const float maxWidth = settings.maxWidth > 0 ? settings.maxWidth / size : 0;
  float widest = 0;
  for (const ShapedParagraph& paragraph : block.paragraphs) {
    broken.lines.push_back(LineBreaker::Break(paragraph, maxWidth));
    broken.splitsWord = broken.splitsWord || LineBreaker::SplitsWord(broken.lines.back());
    for (const LineRange& line : broken.lines.back())
      widest = std::max(widest, LineBreaker::Width(paragraph, line.start, line.end));
    broken.lineCount += static_cast<int>(broken.lines.back().size());
  }
  const float lineHeight = block.metrics.lineHeight() * size;
  broken.size.x = widest * size;
  // Spacing lies only between lines: 3 lines of 24 pixels with a spacing of 2 make 76. Without
  // lines the formula would give minus one spacing, hence the separate case.
  broken.size.y = broken.lineCount == 0
                      ? 0
                      : broken.lineCount * lineHeight + (broken.lineCount - 1) * settings.lineSpacing;
  return broken;
}

bool Fits(const Broken& broken, const TextSettings& settings) {
  return (settings.maxWidth <= 0 || broken.size.x <= settings.maxWidth + kFitTolerance) &&
         (settings.maxHeight <= 0 || broken.size.y <= settings.maxHeight + kFitTolerance);
}

// A text that may shrink keeps its words whole: splitting one counts as not fitting while a smaller
// size would wrap it at its blanks.
bool FitsWithWholeWords(const Broken& broken, const TextSettings& settings) {
  return Fits(broken, settings) && !broken.splitsWord;
}

// The asked size if the text fits, else the largest whole pixel size below it that fits (found by
// halving: a smaller size never needs a larger box), else the minimum. Sizes that keep every word
// whole come first; a word wider than the box at the smallest size still splits.
float ChooseSize(const Block& block, const TextSettings& settings) {
  // Kept above zero because BreakAll divides by the size.
  const float asked = std::max(settings.fontSize, 0.01f);
  if (!settings.shrinkToFit) return asked;
  const int smallest = static_cast<int>(std::max(1.0f, std::min(std::floor(settings.minFontSize), asked)));
  // The first round insists on whole words and the second accepts split ones, so a smaller size
  // with whole words wins over a larger one that splits.
  for (bool (*fits)(const Broken&, const TextSettings&) : {&FitsWithWholeWords, &Fits}) {
    if (fits(BreakAll(block, settings, asked), settings)) return asked;
    if (!fits(BreakAll(block, settings, static_cast<float>(smallest)), settings)) continue;
    int low = smallest, high = static_cast<int>(std::ceil(asked)) - 1;  // the answer lies in [low, high]
    while (low < high) {
      // Rounds up so that the search ends: with low 10 and high 11 it tries 11, and either outcome
      // closes the range. Rounding down would try 10 again and again. `low` is always a size known
      // to fit.
      const int middle = low + (high - low + 1) / 2;
      if (fits(BreakAll(block, settings, static_cast<float>(middle)), settings))
        low = middle;
      else
        high = middle - 1;
    }
    return static_cast<float>(low);
  }
  // Even with split words the text does not fit at the smallest size, so it is laid out there
  // anyway and Layout reports `fits` as false.
  return static_cast<float>(smallest);
}
}  // namespace

LaidOutText TextLayout::Layout(std::string_view text, const TextSettings& settings) const {
  Block block;
  MarkupOptions markup;
  markup.baseColor = settings.color;
  markup.icons = settings.icons;
  block.runs = LabelMarkup::Parse(text, markup);
  const std::vector<ChainFont> chain = fonts_.Chain(settings.font);
  // Line height and baseline come from the first regular font alone, so a fallback font or bold
  // text does not change the line spacing.
  if (!chain.empty()) block.metrics = chain.front().font->metrics();
  for (const std::vector<ParagraphPiece>& pieces : SplitParagraphs(block.runs))
    block.paragraphs.push_back(ShapedParagraph::Shape(pieces, block.runs, fonts_, settings.font,
                                                      settings.bidi, block.metrics.lineHeight()));

  LaidOutText out;
  out.fontSize = ChooseSize(block, settings);
  const Broken broken = BreakAll(block, settings, out.fontSize);
  out.size = broken.size;
  out.fits = Fits(broken, settings);
  out.splitsWord = broken.splitsWord;

  const float size = out.fontSize;
  const float lineHeight = block.metrics.lineHeight() * size;
  // Without a wrap width, shorter lines are aligned against the widest line.
  const float boxWidth = settings.maxWidth > 0 ? settings.maxWidth : broken.size.x;
  Placer placer(block, settings, size, out);
  float top = 0;
  for (size_t p = 0; p < block.paragraphs.size(); ++p) {
    for (const LineRange& line : broken.lines[p]) {
      PlacedLine geometry;
      geometry.top = top;
      geometry.baseline = top + block.metrics.ascender * size;
      geometry.width = LineBreaker::Width(block.paragraphs[p], line.start, line.end) * size;
      placer.PlaceLine(block.paragraphs[p], line, geometry, boxWidth);
      out.lines.push_back(geometry);
      // This also adds spacing after the last line, which does no harm because the reported size
      // comes from BreakAll.
      top += lineHeight + settings.lineSpacing;
    }
  }
  return out;
}

}  // namespace Engine
