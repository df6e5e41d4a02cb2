/*
 * Exercises the layout step that turns marked-up text and settings into placed lines, glyphs,
 * icons and underlines. Expected sizes are mostly measured with the same layout object and then
 * compared, so the tests depend on relations between results more than on exact font metrics.
 * Positions run rightward in x and downward in y. Persian is tried both in reading order and after
 * ArabicShaper has put it in display order, since the two must end up looking alike.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/TextLayout.h"

using namespace Engine;

namespace {
// Each test gets a TextLayout of its own, but all of them draw on the one shared font library.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout layout_{TextTest::ContentFonts()};

  // A width of 0 means no wrapping; whatever is not set here keeps its TextSettings default.
  static TextSettings Settings(float size = 20, float maxWidth = 0) {
    TextSettings settings;
    settings.fontSize = size;
    settings.maxWidth = maxWidth;
    return settings;
  }

  // Glyph ids of a laid-out text, left to right.
  static std::vector<uint32_t> VisualGlyphs(const LaidOutText& text) {
    std::vector<PlacedGlyph> glyphs = text.glyphs;
    // Glyphs need not be stored in display order, so a copy is sorted by pen position. The stable
    // sort keeps glyphs that share an x in layout order.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const auto& a, const auto& b) { return a.pen.x < b.pen.x; });
    std::vector<uint32_t> ids;
    for (const PlacedGlyph& g : glyphs) ids.push_back(g.glyph);
    return ids;
  }
};
}  // namespace

TEST_F(TextLayoutTest, WrapsWordsToTheWidth) {
  // Measuring the pair keeps the test independent of the font. One unit more lets two words share
  // a line, so six words take 3 lines; one unit less forces each onto its own, which takes 6.
  const float twoWords = layout_.Measure("word word", Settings()).x;
  const struct {
    const char* text;
    float width;
    size_t lines;
  } cases[] = {
      {"word word word word word word", twoWords + 1, 3},
      {"word word word word word word", twoWords - 1, 6},
      {"word word word word word word", 0, 1},
      {"word word\nword", twoWords + 1, 2},
      {"word word\n\nword", twoWords + 1, 3},
      {"word word     word", twoWords + 1, 2},  // blanks at a break take no room
  };
  for (const auto& c : cases) {
    const LaidOutText text = layout_.Layout(c.text, Settings(20, c.width));
    EXPECT_EQ(text.lines.size(), c.lines) << c.text << " in " << c.width;
    for (const PlacedLine& line : text.lines) {
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width);
      }
    }
  }
}

TEST_F(TextLayoutTest, BreaksCjkBetweenCharactersAndLongWordsBetweenLetters) {
  TextSettings chinese = Settings();
  chinese.font = "Chinese";
  const float twoCharacters = layout_.Measure("一二", chinese).x;
  chinese.maxWidth = twoCharacters + 1;
  EXPECT_EQ(layout_.Layout("一二三四五六", chinese).lines.size(), 3u);
  // closing punctuation stays on the line of the character before it
  const LaidOutText punctuated = layout_.Layout("一二。三", chinese);
  // Two characters fit, but the full stop may not begin a line, so it takes its neighbour along:
  // 一, then 二。, then 三. That is why the second line has to be clearly wider than the first.
  ASSERT_EQ(punctuated.lines.size(), 3u);
  EXPECT_GT(punctuated.lines[1].width, punctuated.lines[0].width * 1.5f);

  const LaidOutText word = layout_.Layout("Supercalifragilistic", Settings(20, 60));
  EXPECT_GT(word.lines.size(), 2u);
  for (const PlacedLine& line : word.lines) EXPECT_LE(line.width, 60.0f);
}

TEST_F(TextLayoutTest, MeasureGrowsWithTextAndSize) {
  const Vector2 short_ = layout_.Measure("Play", Settings());
  const Vector2 longer = layout_.Measure("Play now", Settings());
  const Vector2 bigger = layout_.Measure("Play", Settings(40));
  const Vector2 twoLines = layout_.Measure("Play\nPlay", Settings());
  EXPECT_GT(short_.x, 0);
  EXPECT_GT(longer.x, short_.x);
  // Doubling the size should double the width; the tolerance of one unit leaves room for rounding.
  EXPECT_NEAR(bigger.x, short_.x * 2, 1.0f);
  EXPECT_FLOAT_EQ(twoLines.x, short_.x);
  EXPECT_NEAR(twoLines.y, short_.y * 2, 0.01f);
  TextSettings spaced = Settings();
  spaced.lineSpacing = 5;
  // Spacing goes between lines, so two lines gain 5 once, not twice.
  EXPECT_NEAR(layout_.Measure("Play\nPlay", spaced).y, twoLines.y + 5, 0.01f);
  EXPECT_EQ(layout_.Measure("", Settings()).y, 0);
  // markup takes no room
  EXPECT_FLOAT_EQ(layout_.Measure("[FF0000]Play[-]", Settings()).x, short_.x);
}

TEST_F(TextLayoutTest, ShrinkToFitPicksTheLargestSizeThatFits) {
  const std::string text = "Every match has a primary objective - which you do in order to win.";
  TextSettings settings = Settings(30, 200);
  settings.maxHeight = 60;
  settings.shrinkToFit = true;
  const LaidOutText fitted = layout_.Layout(text, settings);
  EXPECT_LT(fitted.fontSize, 30);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LE(fitted.size.y, 60.01f);
  // Fitting alone would not show that the size is the largest possible. Laying the text out one
  // size up, with shrinking off, must fail to fit.
  TextSettings oneLarger = settings;
  oneLarger.fontSize = fitted.fontSize + 1;
  oneLarger.shrinkToFit = false;
  EXPECT_FALSE(layout_.Layout(text, oneLarger).fits);

  // With ample height the requested size stays; fitting does not enlarge the text.
  settings.maxHeight = 1000;
  EXPECT_EQ(layout_.Layout(text, settings).fontSize, 30);
  settings.maxHeight = 1;
  // No size fits a height of 1, so the search ends at size 1 and reports the failure through fits,
  // still returning a layout.
  const LaidOutText hopeless = layout_.Layout(text, settings);
  EXPECT_EQ(hopeless.fontSize, 1);
  EXPECT_FALSE(hopeless.fits);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  const struct {
    TextAlignment alignment;
    float expectedRoom;  // fraction of the free room left of the line
  } cases[] = {{TextAlignment::Left, 0}, {TextAlignment::Center, 0.5f}, {TextAlignment::Right, 1}};
  for (const auto& c : cases) {
    TextSettings settings = Settings(20, 300);
    settings.alignment = c.alignment;
    const LaidOutText text = layout_.Layout("Short", settings);
    ASSERT_EQ(text.lines.size(), 1u);
    EXPECT_NEAR(text.lines[0].left, (300 - text.lines[0].width) * c.expectedRoom, 0.01f);
    EXPECT_NEAR(text.glyphs.front().pen.x, text.lines[0].left, 2.0f);
  }
  // The box is 10 wider than the first three words, so "dd" wraps and the first line has slack to
  // spread over its blanks.
  TextSettings justified = Settings(20, layout_.Measure("aa bb cc", Settings()).x + 10);
  justified.alignment = TextAlignment::Justified;
  const LaidOutText text = layout_.Layout("aa bb cc dd", justified);
  ASSERT_EQ(text.lines.size(), 2u);
  float rightmost = 0;
  for (const PlacedGlyph& glyph : text.glyphs)
    if (glyph.pen.y == text.lines[0].baseline) rightmost = std::max(rightmost, glyph.pen.x);
  // The pen marks where the last letter starts, not where it ends, so 12 is added for the letter
  // itself.
  EXPECT_GT(rightmost + 12, justified.maxWidth) << "first line stretched to the width";
}

TEST_F(TextLayoutTest, IconsReserveRoomAndReportWhereTheyGo) {
  const LaidOutText text = layout_.Layout("Get\n# @", Settings());
  ASSERT_EQ(text.icons.size(), 2u);
  EXPECT_EQ(text.icons[0].kind, TextRunKind::GoldIcon);
  EXPECT_EQ(text.icons[1].kind, TextRunKind::CrystalIcon);
  // Two lines without extra spacing, so half the total height is one line. An icon is expected to
  // be as wide as that.
  const float lineHeight = text.size.y / 2;
  EXPECT_NEAR(text.icons[0].rect.width, lineHeight, 0.01f);
  EXPECT_NEAR(text.icons[0].rect.y, text.lines[1].top, 0.01f);
  EXPECT_GT(text.icons[1].rect.x, text.icons[0].rect.xMax());
  // The line break produces no glyph, and the icons are listed separately from the glyphs.
  EXPECT_EQ(text.glyphs.size(), 3u + 1u) << "Get and the blank";

  TextSettings literal = Settings();
  literal.icons = false;
  const LaidOutText plain = layout_.Layout("Rank #1", literal);
  EXPECT_TRUE(plain.icons.empty());
  EXPECT_EQ(plain.glyphs.size(), 7u);
}

TEST_F(TextLayoutTest, ColoursAndUnderlinesFollowTheMarkup) {
  TextSettings settings = Settings();
  settings.color = Color::gray();
  const LaidOutText text = layout_.Layout("a[FF0000]b[-][u]c[-]", settings);
  ASSERT_EQ(text.glyphs.size(), 3u);
  // Untagged text takes the color from the settings, while the tag overrides it for its own
  // letter.
  EXPECT_EQ(text.glyphs[0].color, Color::gray());
  EXPECT_EQ(text.glyphs[1].color, Color::red());
  ASSERT_EQ(text.underlines.size(), 1u);
  EXPECT_NEAR(text.underlines[0].rect.x, text.glyphs[2].pen.x, 0.01f);
  // Since y grows downward, a larger value puts the line below the baseline.
  EXPECT_GT(text.underlines[0].rect.y, text.lines[0].baseline);
}

TEST_F(TextLayoutTest, RightToLeftParagraphsReadFromTheRight) {
  TextSettings persian = Settings();
  persian.font = "Persian";
  const Font* latin = TextTest::ContentFonts().Get("Latin");
  // a right-to-left paragraph: the Latin word at its end is drawn at the left
  const LaidOutText mixed = layout_.Layout("سلام abc", persian);
  // Both start beyond any real pen position. Should no Latin glyph turn up, latinX stays huge and
  // the comparison fails instead of passing by accident.
  float latinX = 1e9f, arabicX = -1;
  for (const PlacedGlyph& g : mixed.glyphs) {
    if (g.font == latin)
      latinX = std::min(latinX, g.pen.x);
    else
      arabicX = std::max(arabicX, g.pen.x);
  }
  EXPECT_LT(latinX, arabicX);

  // text the Persian pass already put in display order is not reversed a second time
  const Font* naskh = TextTest::ContentFonts().Get("Persian");
  // Listed from left to right: final letter meem, the joined lam-alef, then initial seen. These
  // are Unicode presentation forms, so the check covers joining as well as order.
  const std::vector<uint32_t> expected = {naskh->GlyphIndex(0xFEE1), naskh->GlyphIndex(0xFEFC),
                                          naskh->GlyphIndex(0xFEB3)};
  // The default mode has to notice for itself that the text is already in display order. Visual
  // gives the same result by instruction, and Logical reorders it, which must come out different.
  EXPECT_EQ(VisualGlyphs(layout_.Layout(ArabicShaper::Shape("سلام"), persian)), expected);
  TextSettings asGiven = persian;
  asGiven.bidi = BidiMode::Visual;
  EXPECT_EQ(VisualGlyphs(layout_.Layout(ArabicShaper::Shape("سلام"), asGiven)), expected);
  TextSettings reordering = persian;
  reordering.bidi = BidiMode::Logical;
  EXPECT_NE(VisualGlyphs(layout_.Layout(ArabicShaper::Shape("سلام"), reordering)), expected);
}

TEST_F(TextLayoutTest, ShapedPersianWrapsFromItsFirstWord) {
  TextSettings persian = Settings();
  persian.font = "Persian";
  // Room for the longer word and hardly more, so each of the two words gets its own line.
  persian.maxWidth = layout_.Measure("سلام", persian).x + 2;
  const Font* naskh = TextTest::ContentFonts().Get("Persian");
  const LaidOutText text = layout_.Layout(ArabicShaper::Shape("سلام لا"), persian);
  ASSERT_EQ(text.lines.size(), 2u);
  std::vector<uint32_t> firstLine, secondLine;
  for (const PlacedGlyph& g : text.glyphs)
    (g.pen.y == text.lines[0].baseline ? firstLine : secondLine).push_back(g.glyph);
  // Four letters give three glyphs because lam and alef join into one; the blank at the break adds
  // none.
  EXPECT_EQ(firstLine.size(), 3u);
  EXPECT_EQ(secondLine, std::vector<uint32_t>{naskh->GlyphIndex(0xFEFB)});
}

TEST_F(TextLayoutTest, ALongPersianParagraphWrapsInsideItsBox) {
  const std::string paragraph = "یک تیر سمی به اولین دشمنی که میبیند صدمه میزند و مدتی به صدمه زدن ادامه میدهد.";
  constexpr float kBox = 200;
  const struct {
    std::string text;
    TextAlignment alignment;
  } cases[] = {
      {paragraph, TextAlignment::Left},          {paragraph, TextAlignment::Center},
      {paragraph, TextAlignment::Right},         {ArabicShaper::Shape(paragraph), TextAlignment::Center},
      {ArabicShaper::Shape(paragraph), TextAlignment::Right}, {ArabicShaper::Shape(paragraph), TextAlignment::Justified},
  };
  for (const auto& c : cases) {
    TextSettings persian = Settings(18, kBox);
    persian.font = "Persian";
    persian.alignment = c.alignment;
    const LaidOutText text = layout_.Layout(c.text, persian);
    // Names the failing case by alignment number and by whether the text went through the shaper.
    const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment)) +
                             (c.text == paragraph ? ", in reading order" : ", shaped");
    EXPECT_GE(text.lines.size(), 3u) << what;
    EXPECT_TRUE(text.fits) << what;
    for (const PlacedLine& line : text.lines) {
      // Right-to-left lines must not spill over either edge; the small tolerance on the right
      // absorbs float rounding.
      EXPECT_GE(line.left, 0) << what;
      EXPECT_LE(line.left + line.width, kBox + 0.01f) << what;
    }
    for (const PlacedGlyph& glyph : text.glyphs) {
      EXPECT_GE(glyph.pen.x, -0.01f) << what;
      EXPECT_LT(glyph.pen.x, kBox) << what;
    }
  }
}

TEST_F(TextLayoutTest, AValueAddedAfterAShapedPersianTextIsReadAfterIt) {
  TextSettings persian = Settings();
  persian.font = "Persian";
  // "level" then the number: read from the right, the number comes last, at the left
  const auto numberLeftOfWord = [&](const std::string& text, char32_t digit) {
    const LaidOutText laidOut = layout_.Layout(text, persian);
    // The starting values make a missing digit return false. Glyphs are compared through their own
    // font, since digits and letters may come from different faces.
    float digitX = -1, wordX = 1e9f;
    for (const PlacedGlyph& g : laidOut.glyphs) {
      if (g.glyph == g.font->GlyphIndex(digit))
        digitX = std::max(digitX, g.pen.x);
      else if (g.glyph != g.font->GlyphIndex(U' ') && g.glyph != g.font->GlyphIndex(U':') &&
               g.glyph != g.font->GlyphIndex(U's'))
        wordX = std::min(wordX, g.pen.x);
    }
    // In ": 45s" the digit looked for is 4, while 5 counts with the word. The result is therefore
    // true only if 4 also stands left of 5, so the number itself must not be reversed.
    return digitX >= 0 && digitX < wordX;
  };
  EXPECT_TRUE(numberLeftOfWord(ArabicShaper::Shape("سطح.") + "5", U'5'));
  EXPECT_TRUE(numberLeftOfWord(ArabicShaper::Shape("مدت زمان") + ": 45s", U'4'));
  // shaping the composed text again changes nothing
  const std::string composed = ArabicShaper::Shape("سطح.") + "5";
  EXPECT_EQ(ArabicShaper::Shape(composed), composed);
  // the isolates draw nothing
  EXPECT_EQ(layout_.Layout(ArabicShaper::Shape("لا"), persian).glyphs.size(), 1u);
}

TEST_F(TextLayoutTest, ShrinkingKeepsWordsWholeWhenASmallerSizeWrapsThemAtBlanks) {
  TextSettings settings = Settings(20);
  const float longWord = layout_.Measure("Бесплатные", settings).x;
  const float lineHeight = layout_.Measure("Бесплатные", settings).y;
  // The long word is a quarter too wide at size 20 and needs about size 16 to stay whole.
  settings.maxWidth = longWord * 0.8f;
  settings.maxHeight = lineHeight * 3;  // room for the long word split over two lines and the next
  settings.shrinkToFit = true;
  const LaidOutText text = layout_.Layout("Бесплатные герои", settings);
  EXPECT_FALSE(text.splitsWord);
  EXPECT_EQ(text.lines.size(), 2u);
  // The height has room for three lines at size 20, so it is the avoided split that drives the
  // size down.
  EXPECT_LT(text.fontSize, 20);
  EXPECT_TRUE(text.fits);

  // a word too wide even at the smallest size still splits, at the smallest size
  settings.minFontSize = 18;
  const LaidOutText tooWide = layout_.Layout("Бесплатные герои", settings);
  EXPECT_TRUE(tooWide.splitsWord);
  EXPECT_TRUE(tooWide.fits);
  // The word would need about 16 and the minimum is 18, so shrinking cannot save it. The requested
  // size is then kept, because the split text fits the height at 20.
  EXPECT_EQ(tooWide.fontSize, 20);
  // without shrinking the text keeps its size and splits the word
  settings.shrinkToFit = false;
  EXPECT_TRUE(layout_.Layout("Бесплатные", settings).splitsWord);
  // Breaking at the blank between two words does not count as splitting a word.
  EXPECT_FALSE(layout_.Layout("Бесплатные герои", Settings(20, longWord + 1)).splitsWord);
}

TEST_F(TextLayoutTest, MalformedTextStillLaysOut) {
  // The length is given explicitly: two letters, two bytes that are not valid UTF-8, and an
  // unfinished tag make six. The width of 5 is less than a letter needs, so a line must accept a
  // character that does not fit or layout could not advance.
  const LaidOutText text = layout_.Layout(std::string("ok\xFF\xC0[#", 6), Settings(20, 5));
  EXPECT_FALSE(text.glyphs.empty());
  EXPECT_TRUE(layout_.Layout("", Settings()).lines.empty());
  // A font size of zero must still yield the glyph.
  EXPECT_EQ(layout_.Layout("x", Settings(0)).glyphs.size(), 1u);
}
