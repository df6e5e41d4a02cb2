#include <gtest/gtest.h>

#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {
std::u32string Shaped(const char* logical) { return Utf8::Decode(ArabicShaper::Shape(logical)); }
// A shaped stretch as the shaper isolates it.
std::u32string Isolated(const std::u32string& visual) {
  return ArabicShaper::kIsolateStart + visual + ArabicShaper::kIsolateEnd;
}
std::string Isolated(const std::string& visual) { return Utf8::Encode(Isolated(Utf8::Decode(visual))); }
}  // namespace

TEST(ArabicShaper, ShapesWordsToPresentationFormsInVisualOrder) {
  const struct {
    const char* word;
    std::u32string visual;
  } cases[] = {
      // seen initial, lam-alef final ligature, meem isolated; reversed for display
      {"سلام", U"\uFEE1\uFEFC\uFEB3"},
      // lam-alef at the start of a word: the isolated ligature
      {"لا", U"\uFEFB"},
      // gaf initial, reh final, beh initial, heh final
      {"گربه", U"\uFEEA\uFE91\uFEAE\uFB94"},
      // tcheh initial, alef final, farsi yeh isolated
      {"چای", U"\uFBFC\uFE8E\uFB7C"},
      // peh initial, alef final, keheh initial, farsi yeh final
      {"پاکی", U"\uFBFD\uFB90\uFE8E\uFB58"},
      // jeh isolated, heh isolated
      {"ژه", U"\uFEE9\uFB8A"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shaped(c.word), Isolated(c.visual)) << c.word;
}

TEST(ArabicShaper, DigitsAndLatinKeepTheirOrderInsideTheReversedLine) {
  EXPECT_EQ(Shaped("سلام 123"), Isolated(U"123 \uFEE1\uFEFC\uFEB3"));
  EXPECT_EQ(Shaped("سلام R77 لا"), Isolated(U"\uFEFB R77 \uFEE1\uFEFC\uFEB3"));
  // brackets are mirrored so that they still enclose the placeholder's number
  EXPECT_EQ(Shaped("لا {0}"), Isolated(U"{0} \uFEFB"));
}

TEST(ArabicShaper, KeepsLineBreaksAndLeavesOtherTextAlone) {
  EXPECT_EQ(Shaped("سلام\nلا"), Isolated(U"\uFEE1\uFEFC\uFEB3") + U"\n" + Isolated(U"\uFEFB"));
  EXPECT_EQ(Shaped("لا\r\nلا"), Isolated(U"\uFEFB") + U"\r\n" + Isolated(U"\uFEFB"));
  EXPECT_EQ(ArabicShaper::Shape(" Level 5\n\n"), " Level 5\n\n");
  EXPECT_EQ(ArabicShaper::Shape("[#00FF00]R77[#FFFFFF] +5 [b]#[-]"), "[#00FF00]R77[#FFFFFF] +5 [b]#[-]");
  EXPECT_EQ(ArabicShaper::Shape(""), "");
  EXPECT_EQ(Shaped("\xFFلا"), Isolated(U"\uFEFB\uFFFD"));
}

TEST(ArabicShaper, MarkupKeepsEnclosingTheSameLetters) {
  EXPECT_EQ(ArabicShaper::Shape("[00FF00]سلام[-] ok"),
            Isolated("ok [00FF00FF]" + Utf8::Encode(U"\uFEE1\uFEFC\uFEB3") + "[-]"));
  EXPECT_EQ(ArabicShaper::Shape("[b]لا[-] [x]"), Isolated("[x] [b]" + Utf8::Encode(U"\uFEFB") + "[-]"));
  // a colour change inside a word does not break the joining
  EXPECT_EQ(ArabicShaper::Shape("س[FF0000]لام[-]"),
            Isolated("[FF0000FF]" + Utf8::Encode(U"\uFEE1\uFEFC") + "[-]" + Utf8::Encode(U"\uFEB3")));
}

TEST(ArabicShaper, AValueAddedToAShapedTextStaysOutsideItsIsolateAndShapingAgainKeepsIt) {
  const std::string level = ArabicShaper::Shape("سطح.") + "5";
  EXPECT_EQ(Utf8::Decode(level), Isolated(U".\uFEA2\uFEC4\uFEB3") + U"5");
  EXPECT_EQ(ArabicShaper::Shape(level), level);
  const std::string composed = ArabicShaper::Shape("لا") + ": " + "سلام";
  EXPECT_EQ(Utf8::Decode(ArabicShaper::Shape(composed)),
            Isolated(U"\uFEFB") + Isolated(U"\uFEE1\uFEFC\uFEB3 :"));
}

TEST(ArabicShaper, ExposesItsLetterTable) {
  const auto& table = ArabicShaper::FormsTable();
  const auto gaf = std::find_if(table.begin(), table.end(), [](const auto& e) { return e.letter == 0x06AF; });
  ASSERT_NE(gaf, table.end());
  EXPECT_EQ(gaf->isolated, 0xFB92u);
  EXPECT_EQ(gaf->final, 0xFB93u);
  EXPECT_EQ(gaf->initial, 0xFB94u);
  EXPECT_EQ(gaf->medial, 0xFB95u);
  const std::string dump = ArabicShaper::DescribeFormsTable();
  EXPECT_NE(dump.find(Utf8::Encode(U"\u06AF <-> \uFB92, \uFB93, \uFB94, \uFB95\n")), std::string::npos);
}
