/*
 * Exercises the parser that splits label text into styled runs, and the stripper that leaves the
 * bare text. Expected runs are written as short strings made by one helper, so a table row shows
 * text, color, style and run boundaries at once.
 */
#include <gtest/gtest.h>

#include "platform/text/LabelMarkup.h"

using namespace Engine;

namespace {
// A compact picture of the runs: text, then "|color" when a tag chose it, "|b", "|u", icons as <#>/<@>.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    // The separator makes run boundaries visible, so text split in two does not compare equal to
    // the same text in one run.
    if (!out.empty()) out += " + ";
    if (run.kind == TextRunKind::GoldIcon) out += "<#>";
    if (run.kind == TextRunKind::CrystalIcon) out += "<@>";
    out += run.text;
    // Alpha is written too, so a tag of six digits such as FFA500 shows up as FFA500FF.
    if (run.colored) out += "|" + run.color.ToHex(true);
    if (run.bold) out += "|b";
    if (run.underline) out += "|u";
  }
  return out;
}
}  // namespace

// A color written with # replaces the current one without opening a level: in the last row a
// single [-] after the blue b brings c back to the base. Any [-] closes the innermost open tag,
// and a surplus one is swallowed.
TEST(LabelMarkup, ParsesTheFourFormsAndNesting) {
  const struct {
    const char* text;
    const char* runs;
  } cases[] = {
      {"plain", "plain"},
      {"[FFA500]orange[-] after", "orange|FFA500FF +  after"},
      {"[F3BF19FF]rate {0}[-] at", "rate {0}|F3BF19FF +  at"},
      {"[f3bf1980]half[-]", "half|F3BF1980"},
      {"Welcome to [#00FF00]Brightmarch[#FFFFFF]!", "Welcome to  + Brightmarch|00FF00FF + !|FFFFFFFF"},
      {"[#00FF00]stays green", "stays green|00FF00FF"},
      {"[b]Please [F3BF19FF]rate[-] us[-] now", "Please |b + rate|F3BF19FF|b +  us|b +  now"},
      {"[FF0000]red [00FF00]green[-] red[-] base", "red |FF0000FF + green|00FF00FF +  red|FF0000FF +  base"},
      {"[u]under[-]", "under|u"},
      {"[-]extra close[-]", "extra close"},
      {"[FF0000]a[#0000FF]b[-]c", "a|FF0000FF + b|0000FFFF + c"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(LabelMarkup::Parse(c.text)), c.runs) << c.text;
}

TEST(LabelMarkup, UnknownBracketTextStaysLiteral) {
  const char* cases[] = {"[x]", "[GG0000]", "[12345]", "[1234567]", "[#12]",   "[#GG0000]",
                         "[]",  "[",        "a]b",     "[ b]",      "[FF0000", "[/b]"};
  MarkupOptions noIcons;
  // Icons are off because the # in "[#12]" would otherwise become a gold icon.
  noIcons.icons = false;
  for (const char* text : cases) EXPECT_EQ(Describe(LabelMarkup::Parse(text, noIcons)), text) << text;
  EXPECT_EQ(LabelMarkup::Strip("[x][b]y[-]"), "[x]y");
}

TEST(LabelMarkup, IconsAreRunsOfTheirOwnUnlessTurnedOff) {
  EXPECT_EQ(Describe(LabelMarkup::Parse("Get\n# @")), "Get\n + <#> +   + <@>");
  EXPECT_EQ(Describe(LabelMarkup::Parse("[#00FF00]5 #")), "5 |00FF00FF + <#>|00FF00FF");
  MarkupOptions literal;
  literal.icons = false;
  EXPECT_EQ(Describe(LabelMarkup::Parse("Rank #1 @home", literal)), "Rank #1 @home");
}

TEST(LabelMarkup, BaseColorColoursUntaggedText) {
  MarkupOptions options;
  options.baseColor = Color::red();
  const std::vector<TextRun> runs = LabelMarkup::Parse("a[00FF00]b[-]c", options);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, Color::red());
  EXPECT_EQ(runs[1].color, Color::green());
  EXPECT_EQ(runs[2].color, Color::red());
  // The base color fills in the run's color but does not count as chosen by a tag.
  EXPECT_FALSE(runs[2].colored);
}

TEST(LabelMarkup, StripRemovesOnlyMarkup) {
  EXPECT_EQ(LabelMarkup::Strip("[b]Please[-] [F3BF19FF]rate {0}[-] at [#00FF00]{1}![#FFFFFF] # @"),
            "Please rate {0} at {1}! # @");
  EXPECT_EQ(LabelMarkup::Strip(""), "");
}
