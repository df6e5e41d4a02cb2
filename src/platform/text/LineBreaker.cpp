/*
 * Cuts a paragraph into lines in one forward pass. Break opportunities divide the characters into
 * segments, each a word with the blanks after it, and Breaker adds them to the current line until
 * one doesn't fit. Widths are sums of the per-character advances, and positions are indices into
 * the paragraph's characters, with ends exclusive.
 */
#include "platform/text/LineBreaker.h"

#include <string_view>

namespace Engine {

namespace {
// Keeps float rounding in the summed advances from wrapping text that fits exactly.
constexpr float kTolerance = 1e-4f;

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Characters that may not start or end a line in CJK text.
bool NoLineStart(char32_t c) {
  // With the set below, this keeps "「日」" whole: no break follows the opening bracket or precedes
  // the closing one.
  return In(U"、。，．・：；？！ーぁぃぅぇぉっゃゅょァィゥェォッャュョ）」』】〉》〕］｝,.!?:;)]}%", c);
}
bool NoLineEnd(char32_t c) { return In(U"（「『【〈《〔［｛([{", c); }

std::vector<bool> BreakOpportunities(const std::u32string& chars) {
  std::vector<bool> breakBefore(chars.size() + 1, false);
  for (size_t i = 1; i < chars.size(); ++i) {
    const char32_t previous = chars[i - 1], current = chars[i];
    // A blank never begins a segment, so it stays with the word before it: "ab cd" can break only
    // before index 3.
    if (LineBreaker::IsBlank(current)) continue;
    if (LineBreaker::IsBlank(previous))
      breakBefore[i] = true;
    else if ((IsCjk(previous) || IsCjk(current)) && !NoLineStart(current) && !NoLineEnd(previous))
      breakBefore[i] = true;
  }
  return breakBefore;
}

std::vector<bool> ClusterStarts(const ShapedParagraph& paragraph) {
  std::vector<bool> starts(paragraph.chars.size(), true);
  for (const ShapedItem& item : paragraph.items) {
    // Without glyphs there are no clusters to go by, so each character remains a start. Otherwise
    // only characters named by a glyph are: an "fi" ligature with cluster 0 leaves index 1
    // unbreakable.
    if (item.glyphs.empty()) continue;
    for (int i = item.start; i < item.end; ++i) starts[i] = false;
    for (const ShapedGlyph& glyph : item.glyphs)
      if (glyph.cluster >= item.start && glyph.cluster < item.end) starts[glyph.cluster] = true;
  }
  return starts;
}

class Breaker {
 public:
  Breaker(const ShapedParagraph& paragraph, float maxWidth)
      : p_(paragraph), maxWidth_(maxWidth), clusterStarts_(ClusterStarts(paragraph)) {}

  std::vector<LineRange> Run() {
    const int length = static_cast<int>(p_.chars.size());
    const std::vector<bool> breakBefore = BreakOpportunities(p_.chars);
    int segmentStart = 0;
    // Runs up to and including length, so the last segment is flushed too.
    for (int i = 1; i <= length; ++i) {
      if (i < length && !breakBefore[i]) continue;
      AddSegment(segmentStart, i);
      segmentStart = i;
    }
    EndLine(length, true);
    return std::move(lines_);
  }

 private:
  void AddSegment(int start, int end) {
    int contentEnd = end;
    while (contentEnd > start && LineBreaker::IsBlank(p_.chars[contentEnd - 1])) --contentEnd;
    const float content = LineBreaker::Width(p_, start, contentEnd);
    // Trailing blanks don't count towards the fit. With advances of 1 and a limit of 5, "ab cd "
    // stays on one line although it measures 6. Requiring start to lie past lineStart_ avoids an
    // empty line before an overlong word.
    if (maxWidth_ > 0 && start > lineStart_ && lineWidth_ + content > maxWidth_ + kTolerance) {
      EndLine(start, false);
    }
    if (maxWidth_ > 0 && content > maxWidth_ + kTolerance)
      AddByClusters(start, contentEnd);
    else
      lineWidth_ += content;
    lineWidth_ += LineBreaker::Width(p_, contentEnd, end);
  }

  void AddByClusters(int start, int end) {
    for (int i = start; i < end;) {
      int next = i + 1;
      while (next < end && !clusterStarts_[next]) ++next;
      const float width = LineBreaker::Width(p_, i, next);
      // A cluster that begins a line is placed even if it is too wide, so the loop always
      // advances. Eight characters of width 1 under a limit of 3 give lines of 3, 3 and 2.
      if (i > lineStart_ && lineWidth_ + width > maxWidth_ + kTolerance) EndLine(i, false, i > start);
      lineWidth_ += width;
      i = next;
    }
  }

  void EndLine(int end, bool endsParagraph, bool splitsWord = false) {
    int trimmed = end;
    while (trimmed > lineStart_ && LineBreaker::IsBlank(p_.chars[trimmed - 1])) --trimmed;
    lines_.push_back({lineStart_, trimmed, endsParagraph, splitsWord});
    // The next line starts at the untrimmed end, so the blanks dropped above belong to neither
    // line.
    lineStart_ = end;
    lineWidth_ = 0;
  }

  const ShapedParagraph& p_;
  const float maxWidth_;
  const std::vector<bool> clusterStarts_;
  std::vector<LineRange> lines_;
  int lineStart_ = 0;
  float lineWidth_ = 0;
};
}  // namespace

bool LineBreaker::IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool LineBreaker::SplitsWord(const std::vector<LineRange>& lines) {
  for (const LineRange& line : lines)
    if (line.splitsWord) return true;
  return false;
}

std::vector<LineRange> LineBreaker::Break(const ShapedParagraph& paragraph, float maxWidth) {
  return Breaker(paragraph, maxWidth).Run();
}

float LineBreaker::Width(const ShapedParagraph& paragraph, int start, int end) {
  float width = 0;
  for (int i = start; i < end; ++i) width += paragraph.advance[i];
  return width;
}

}  // namespace Engine
