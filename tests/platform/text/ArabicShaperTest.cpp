#include <gtest/gtest.h>

#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {
std::u32string Shaped(const char* logical) { return Utf8::Decode(ArabicShaper::Shape(logical)); }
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
  for (const auto& c : cases) EXPECT_EQ(Shaped(c.word), c.visual) << c.word;
}

TEST(ArabicShaper, DigitsAndLatinKeepTheirOrderInsideTheReversedLine) {
  EXPECT_EQ(Shaped("سلام 123"), U"123 \uFEE1\uFEFC\uFEB3");
  EXPECT_EQ(Shaped("سلام R77 لا"), U"\uFEFB R77 \uFEE1\uFEFC\uFEB3");
  // brackets are mirrored so that they still enclose the placeholder's number
  EXPECT_EQ(Shaped("لا {0}"), U"{0} \uFEFB");
}

TEST(ArabicShaper, KeepsLineBreaksAndLeavesOtherTextAlone) {
  EXPECT_EQ(Shaped("سلام\nلا"), U"\uFEE1\uFEFC\uFEB3\n\uFEFB");
  EXPECT_EQ(Shaped("لا\r\nلا"), U"\uFEFB\r\n\uFEFB");
  EXPECT_EQ(ArabicShaper::Shape(" Level 5\n\n"), " Level 5\n\n");
  EXPECT_EQ(ArabicShaper::Shape("[#00FF00]R77[#FFFFFF] +5 [b]#[-]"), "[#00FF00]R77[#FFFFFF] +5 [b]#[-]");
  EXPECT_EQ(ArabicShaper::Shape(""), "");
  EXPECT_EQ(Shaped("\xFFلا"), U"\uFEFB\uFFFD");
}

TEST(ArabicShaper, MarkupKeepsEnclosingTheSameLetters) {
  EXPECT_EQ(ArabicShaper::Shape("[00FF00]سلام[-] ok"),
            "ok [00FF00FF]" + Utf8::Encode(U"\uFEE1\uFEFC\uFEB3") + "[-]");
  EXPECT_EQ(ArabicShaper::Shape("[b]لا[-] [x]"), "[x] [b]" + Utf8::Encode(U"\uFEFB") + "[-]");
  // a colour change inside a word does not break the joining
  EXPECT_EQ(ArabicShaper::Shape("س[FF0000]لام[-]"),
            "[FF0000FF]" + Utf8::Encode(U"\uFEE1\uFEFC") + "[-]" + Utf8::Encode(U"\uFEB3"));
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
