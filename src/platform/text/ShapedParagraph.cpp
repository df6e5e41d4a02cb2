/*
 * Joins the pieces of one paragraph into a single character array, settles their order and fonts,
 * and cuts them into items that HarfBuzz shapes into glyphs measured in ems. Text held in display
 * order may first be turned back to reading order, then FriBidi gives each character a level and
 * the font chain gives it a font. The arrays for run, level and font are all indexed by character,
 * so the steps that change the text must finish before levels, fonts and items are worked out.
 * Glyphs point back to characters through their cluster, which is how their widths end up in the
 * paragraph's advances.
 */
#include "platform/text/ShapedParagraph.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "platform/text/ArabicShaper.h"

namespace Engine {

namespace {
// Letters only: the shaper leaves digits and Arabic punctuation (the comma, the question mark) as they
// are, so a shaped text may hold them.
bool IsBaseArabicLetter(char32_t c) {
  // The gaps between the ranges leave out combining marks (0x064B and up), the digits at 0x0660
  // and 0x06F0, and the full stop 0x06D4. None of these changes form by position, so they say
  // nothing about whether the text was shaped.
  return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
         (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF;
}

// The second range stops at 0xFEFC so that 0xFEFF, the zero width no-break space, does not count
// as a shaped letter.
bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

// Takes at least one presentation form and not a single base letter. A text that mixes both counts
// as reading order and is left as it is; so does a text with no Arabic at all.
bool IsAlreadyVisual(const std::u32string& chars) {
  return std::any_of(chars.begin(), chars.end(), IsPresentationForm) &&
         std::none_of(chars.begin(), chars.end(), IsBaseArabicLetter);
}

// Characters that belong with their neighbour's font when it has them: marks, joiners,
// variation selectors, and the blanks and punctuation common to all scripts.
bool FollowsPrevious(char32_t c) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
  if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
      category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
      category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
    return true;
  if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return true;
  // Spaces, European digits and most punctuation have the Common script, so a "1" after a Chinese
  // character stays in the Chinese font if that font has it, instead of jumping to the head of the
  // chain.
  const hb_script_t script = hb_unicode_script(unicode, c);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

// Returns an index into `chain`, or -1 when the chain is empty. `previous` must be -1 or an index
// into this same chain.
int PickFont(const std::vector<ChainFont>& chain, char32_t c, int previous) {
  if (chain.empty()) return -1;
  if (previous >= 0 && FollowsPrevious(c) && chain[previous].font->HasGlyph(c)) return previous;
  for (size_t i = 0; i < chain.size(); ++i)
    if (chain[i].font->HasGlyph(c)) return static_cast<int>(i);
  // No font has the character. A mark or joiner stays with its neighbour so that the item is not
  // cut in two; anything else goes to the first font, which then draws its missing-glyph shape.
  return previous >= 0 && FollowsPrevious(c) ? previous : 0;
}

// `direction` is a request: FRIBIDI_PAR_ON lets the first strong character decide, and FriBidi
// writes the direction it settled on back into it. If FriBidi fails, every level stays 0 and the
// paragraph counts as left to right.
std::vector<int> ResolveLevels(const std::u32string& chars, FriBidiParType direction, bool& rightToLeft) {
  std::vector<int> levels(chars.size(), 0);
  rightToLeft = false;
  if (chars.empty()) return levels;
  const auto length = static_cast<FriBidiStrIndex>(chars.size());
  const std::vector<FriBidiChar> text(chars.begin(), chars.end());
  std::vector<FriBidiCharType> types(chars.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  std::vector<FriBidiBracketType> brackets(chars.size());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  std::vector<FriBidiLevel> resolved(chars.size());
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          resolved.data()) == 0)
    return levels;
  rightToLeft = FRIBIDI_IS_RTL(direction);
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = resolved[i];
  return levels;
}

// Text the Persian pass already put in display order goes back to reading order (the same
// reordering undoes itself, brackets mirrored back), so that it wraps with its first words on the
// first line and is then laid out right to left like any other.
void RestoreWholeReadingOrder(std::u32string& chars, std::vector<int>& runOf) {
  // With capitals for Arabic letters, a stored "12 CBA" gets level 2 for the digits and 1 for the
  // rest. Reversing level 2 and then the whole line gives "ABC 12": the words are in reading order
  // and the number still reads forwards.
  const auto length = static_cast<FriBidiStrIndex>(chars.size());
  const std::vector<FriBidiChar> text(chars.begin(), chars.end());
  std::vector<FriBidiCharType> types(chars.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  std::vector<FriBidiBracketType> brackets(chars.size());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  std::vector<FriBidiLevel> levels(chars.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ==
      0)
    return;
  // fribidi_reorder_line may change the levels it is given, so the mirroring below works from this
  // copy.
  const std::vector<FriBidiLevel> resolved = levels;
  std::vector<FriBidiStrIndex> map(chars.size());
  // Starts as the identity and is permuted along with the line, so afterwards map[i] is the old
  // index of the character that belongs at i.
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), length, 0, direction, levels.data(),
                           nullptr, map.data()) == 0)
    return;
  std::u32string reading(chars.size(), U' ');
  std::vector<int> readingRuns(chars.size());
  for (size_t i = 0; i < map.size(); ++i) {
    FriBidiChar c = text[map[i]];
    FriBidiChar mirrored = c;
    if (resolved[map[i]] % 2 == 1 && fribidi_get_mirror_char(c, &mirrored)) c = mirrored;
    reading[i] = c;
    // The run moves with its character; otherwise colours and fonts would stick to the old
    // positions.
    readingRuns[i] = runOf[map[i]];
  }
  chars = std::move(reading);
  runOf = std::move(readingRuns);
}

// Only the isolated stretches the shaper put in display order go back to reading order: what a
// composition added around them (a number, a colon) is in reading order already and keeps its place.
// Text shaped without isolates goes back whole.
void RestoreReadingOrder(std::u32string& chars, std::vector<int>& runOf) {
  if (chars.find(ArabicShaper::kIsolateStart) == std::u32string::npos) {
    RestoreWholeReadingOrder(chars, runOf);
    return;
  }
  size_t at = 0;
  while ((at = chars.find(ArabicShaper::kIsolateStart, at)) != std::u32string::npos) {
    const size_t first = at + 1;
    size_t last = chars.find(ArabicShaper::kIsolateEnd, first);
    // A stretch without an end mark runs to the end of the text.
    if (last == std::u32string::npos) last = chars.size();
    std::u32string stretch = chars.substr(first, last - first);
    std::vector<int> stretchRuns(runOf.begin() + static_cast<std::ptrdiff_t>(first),
                                 runOf.begin() + static_cast<std::ptrdiff_t>(last));
    RestoreWholeReadingOrder(stretch, stretchRuns);
    // Reordering keeps the length, so the stretch fits back exactly between its marks and the
    // indices after it stay valid.
    std::copy(stretch.begin(), stretch.end(), chars.begin() + static_cast<std::ptrdiff_t>(first));
    std::copy(stretchRuns.begin(), stretchRuns.end(), runOf.begin() + static_cast<std::ptrdiff_t>(first));
    at = last;
  }
}

// Owns one HarfBuzz buffer and uses it again for each item of a paragraph; copying is disabled
// because the destructor frees the buffer. It keeps a reference to the paragraph, whose characters
// must not change while items are being shaped.
class ItemShaper {
 public:
  ItemShaper(const ShapedParagraph& paragraph, bool visual) : paragraph_(paragraph), visual_(visual) {
    buffer_ = hb_buffer_create();
  }
  ~ItemShaper() { hb_buffer_destroy(buffer_); }
  ItemShaper(const ItemShaper&) = delete;
  ItemShaper& operator=(const ItemShaper&) = delete;

  void Shape(ShapedItem& item, const ChainFont& chainFont) {
    hb_buffer_clear_contents(buffer_);
    // The whole paragraph goes in as context so that letters join across a colour change.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(paragraph_.chars.data()),
                        static_cast<int>(paragraph_.chars.size()), static_cast<unsigned>(item.start),
                        item.end - item.start);
    // Fills in script and language from the text. The direction is set afterwards, because the
    // item's level decides it and not the guess.
    hb_buffer_guess_segment_properties(buffer_);
    // The isolates around shaped stretches take no room and draw nothing.
    hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(hb_buffer_get_flags(buffer_) |
                                                                HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    // Text in display order must not be joined or rearranged again by the rules of its script;
    // Common selects plain shaping.
    if (visual_) hb_buffer_set_script(buffer_, HB_SCRIPT_COMMON);
    // Odd levels run right to left. HarfBuzz returns such glyphs already in left-to-right visual
    // order, so their clusters count downwards.
    hb_buffer_set_direction(buffer_, item.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_shape(chainFont.font->shaper(), buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    const float em = static_cast<float>(chainFont.font->unitsPerEm());
    item.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
      ShapedGlyph glyph;
      glyph.font = chainFont.font;
      // After shaping, `codepoint` holds a glyph index of the font and no longer a character.
      glyph.glyph = infos[i].codepoint;
      // The cluster is an index into the whole paragraph, not into the item, because the full text
      // was passed in with an offset.
      glyph.cluster = static_cast<int>(infos[i].cluster);
      glyph.advance = positions[i].x_advance / em;
      glyph.xOffset = positions[i].x_offset / em;
      glyph.yOffset = positions[i].y_offset / em;
      glyph.syntheticBold = chainFont.syntheticBold;
      item.glyphs.push_back(glyph);
    }
  }

 private:
  const ShapedParagraph& paragraph_;
  const bool visual_;
  hb_buffer_t* buffer_;
};
}  // namespace

ShapedParagraph ShapedParagraph::Shape(const std::vector<ParagraphPiece>& pieces,
                                       const std::vector<TextRun>& runs, FontLibrary& fonts,
                                       const std::string& fontName, BidiMode bidi, float iconAdvance) {
  ShapedParagraph paragraph;
  for (const ParagraphPiece& piece : pieces) {
    paragraph.chars += piece.text;
    paragraph.runOf.insert(paragraph.runOf.end(), piece.text.size(), piece.run);
  }
  // Stays correct after the text is put back in reading order, which moves characters but neither
  // adds nor removes any.
  const size_t length = paragraph.chars.size();
  paragraph.advance.assign(length, 0.0f);
  const bool restored = bidi == BidiMode::Auto && IsAlreadyVisual(paragraph.chars);
  if (restored) RestoreReadingOrder(paragraph.chars, paragraph.runOf);
  const bool visual = bidi == BidiMode::Visual;
  std::vector<int> levels(length, 0);
  // Restored text is forced right to left; for other text the first strong character decides. In
  // Visual mode all levels stay 0, so nothing is reordered later.
  if (!visual)
    levels =
        ResolveLevels(paragraph.chars, restored ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON, paragraph.rightToLeft);

  const std::vector<ChainFont> chains[2] = {fonts.Chain(fontName, false), fonts.Chain(fontName, true)};
  // Per character: the chain font it uses, -1 for none, -2 for an icon.
  std::vector<int> fontOf(length, -1);
  int previous = -1;
  for (size_t i = 0; i < length; ++i) {
    const TextRun& run = runs[paragraph.runOf[i]];
    // An index into the regular chain means nothing in the bold one, so the memory of the last
    // font is dropped where boldness changes.
    if (i > 0 && run.bold != runs[paragraph.runOf[i - 1]].bold) previous = -1;
    if (run.kind != TextRunKind::Text) {
      fontOf[i] = -2;
      continue;
    }
    fontOf[i] = PickFont(chains[run.bold ? 1 : 0], paragraph.chars[i], previous);
    previous = fontOf[i];
  }

  ItemShaper shaper(paragraph, visual);
  size_t start = 0;
  while (start < length) {
    size_t end = start + 1;
    const bool icon = fontOf[start] == -2;
    // An item ends where font, level or run changes, and an icon is always an item of its own.
    // With fonts 0 0 1 1 and levels 0 0 0 1, the items are [0,2), [2,3) and [3,4).
    while (!icon && end < length && fontOf[end] == fontOf[start] && levels[end] == levels[start] &&
           paragraph.runOf[end] == paragraph.runOf[start])
      ++end;
    ShapedItem item;
    item.start = static_cast<int>(start);
    item.end = static_cast<int>(end);
    item.level = levels[start];
    item.run = paragraph.runOf[start];
    if (icon) {
      ShapedGlyph glyph;
      glyph.cluster = item.start;
      glyph.advance = iconAdvance;
      item.glyphs.push_back(glyph);
    } else if (fontOf[start] >= 0) {
      shaper.Shape(item, chains[runs[item.run].bold ? 1 : 0][fontOf[start]]);
    }
    // A ligature of three characters puts its whole width on the first and leaves the other two at
    // 0; several glyphs of one cluster add up.
    for (const ShapedGlyph& glyph : item.glyphs)
      if (glyph.cluster >= item.start && glyph.cluster < item.end)
        paragraph.advance[glyph.cluster] += glyph.advance;
    paragraph.items.push_back(std::move(item));
    start = end;
  }
  return paragraph;
}

}  // namespace Engine
